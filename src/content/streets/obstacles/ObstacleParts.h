#pragma once

#include "content/streets/obstacles/ObstacleModels.h"
#include "engine/render/MeshBuilder.h"

/// The paints and pieces that obstacle models share, and the models of each family.
namespace trevant::streets::parts {

inline constexpr Color signalRed = rgb(0xF0322E);
inline constexpr Color white = rgb(0xFFFFFF);
inline constexpr Color steel = rgb(0xB9C4D6);
inline constexpr Color darkSteel = rgb(0x46506B);
inline constexpr Color rubber = rgb(0x272B3D);
inline constexpr Color wood = rgb(0xC98A4B);
inline constexpr Color darkWood = rgb(0x8A5530);
inline constexpr Color lampLight = rgb(0xFFF6C8);

/// A cylinder's pose when it lies along x, or along z.
inline Pose lyingAcross(Vec3 at) { return {.at = at, .turn = {0, 0, 90}}; }
inline Pose lyingAlong(Vec3 at) { return {.at = at, .turn = {90, 0, 0}}; }

/// The red and white board that marks whatever stops the runner.
void stripedBoard(MeshBuilder& model, Vec3 size, Vec3 at);
/// The round blue sign with an arrow that points down.
void duckSign(MeshBuilder& model, Vec3 at);
/// A sheet that faces -z.
void panel(MeshBuilder& model, Vec2 size, Vec3 at);
/// A pair of wheels on an axle along x, their outer faces `halfTrack` from the middle.
void axle(MeshBuilder& model, float radius, float halfTrack, Vec3 at);
void lantern(MeshBuilder& model, float radius, Vec3 at);

// RoadObstacles.cpp
void roadHurdle(MeshBuilder& model);
void concreteHurdle(MeshBuilder& model);
void roadBar(MeshBuilder& model);
void kiosk(MeshBuilder& model);
void worksTrailer(MeshBuilder& model);
void pillar(MeshBuilder& model);
void ramp(MeshBuilder& model);
void planks(MeshBuilder& model);

// Vehicles.cpp
void parkedBus(MeshBuilder& model, int livery);
void oncomingBus(MeshBuilder& model);
void parkedTrain(MeshBuilder& model, int livery);
void oncomingTrain(MeshBuilder& model);
void monorailCar(MeshBuilder& model);
void taxi(MeshBuilder& model);

// MarketObstacles.cpp
void bench(MeshBuilder& model);
void lowBranch(MeshBuilder& model);
void iceCreamCart(MeshBuilder& model);
void hedge(MeshBuilder& model, int livery);
void fruitCart(MeshBuilder& model);
void lanternGate(MeshBuilder& model);
void stall(MeshBuilder& model);
void marketHall(MeshBuilder& model, int livery);

// SewerObstacles.cpp
void lowPipe(MeshBuilder& model);
void highPipes(MeshBuilder& model);
void boiler(MeshBuilder& model);
void mainPipe(MeshBuilder& model, int livery);
void sewerMarker(MeshBuilder& model);

}  // namespace trevant::streets::parts
