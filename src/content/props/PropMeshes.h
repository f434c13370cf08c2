#pragma once

#include "engine/render/Mesh.h"

/// The bare models of the props, for stages and bonus items. Each is centred, 1 to 2 units large and faces -z.
namespace trevant::props {

MeshPtr coinMesh();
/// A heap that grows with `size`, 1 to 5.
MeshPtr coinPileMesh(int size);
/// The plain hoverboard of the stock; `count` of them fanned out, 1 to 5.
MeshPtr hoverboardMesh(int count = 1);
MeshPtr magnetMesh();
MeshPtr shoesMesh();
MeshPtr jetpackMesh();
MeshPtr multiplierMesh();
/// These stand on their origin.
MeshPtr pogoMesh();
MeshPtr chestBaseMesh(Color wood, Color trim);
/// Around its hinge, which belongs at `chestHinge` of the base; turning it by +x opens it.
MeshPtr chestLidMesh(Color wood, Color trim);
inline constexpr Vec3 chestHinge{0, 0.75F, 0.5F};

}  // namespace trevant::props
