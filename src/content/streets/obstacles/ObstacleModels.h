#pragma once

#include "engine/render/Mesh.h"

/// What stands in the way. Every model stands on its origin, fills one lane and is met from -z.
namespace trevant::streets {

inline constexpr float obstacleWidth = 2.6F;
inline constexpr float hurdleHeight = 1;
/// The underside of a bar to duck under.
inline constexpr float barClearance = 1.3F;
/// The top of everything that cannot be jumped, and the level of a roof run.
inline constexpr float roofHeight = 3.8F;
inline constexpr float blockLength = 3;
inline constexpr float busLength = 12;
inline constexpr float rampLength = 16;
inline constexpr float pitLength = 8;
inline constexpr float wheelRadius = 0.6F;
inline constexpr float busAxleZ = 3.7F;
inline constexpr float monorailLength = 8;
/// The underside of the rail that the monorail hangs from: above the camera of a runner on a bus roof, and below
/// a flier.
inline constexpr float monorailHeight = 10.6F;
/// A taxi lies across the road.
inline constexpr Vec3 taxiSize{5.2F, 1.4F, 2.2F};
inline constexpr int liveryCount = 3;

/// A district's obstacles. They differ only in looks.
enum class Theme { town, works, park, china, monorail, sewer, subte };

MeshPtr hurdleMesh(Theme theme);
MeshPtr barMesh(Theme theme);
MeshPtr blockMesh(Theme theme);
/// Something as long as a bus, with a roof to run on; a vehicle where the theme has any.
MeshPtr parkedMesh(Theme theme, int livery);
bool hasVehicles(Theme theme);
/// A vehicle with its lights on that faces the runner. A bus's wheels are apart, as two `axleMesh`.
MeshPtr oncomingMesh(Theme theme);
MeshPtr axleMesh();
/// Faces +x.
MeshPtr taxiMesh();
/// Its origin is under its upper end.
MeshPtr rampMesh();
MeshPtr planksMesh();
MeshPtr puddleMesh();
MeshPtr sewerMarkerMesh();
/// A soft patch of shade under something `length` long.
MeshPtr shadowMesh(float length);

}  // namespace trevant::streets
