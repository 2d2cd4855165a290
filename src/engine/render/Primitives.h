// The built-in primitive meshes, all centred on the origin:
//   cube      1 x 1 x 1
//   sphere    diameter 1
//   capsule   height 2, diameter 1, along Y
//   cylinder  height 2, diameter 1, along Y
//   plane     10 x 10 in XZ, facing +Y, uv 0..1
//   quad      1 x 1 in XY, facing -Z (towards a camera that looks along +Z), uv 0..1
//   blob      disc of radius 1 in XZ, facing +Y; uv.x is a soft shadow's darkness (not a named mesh)
// The flat ones (cube, plane, quad) can split each face into a grid of cells along their local
// axes: the same shape and uv with more vertices, for lighting that is computed per vertex.
#pragma once

#include "engine/render/Mesh.h"

namespace mv {

MeshData MakeCube(glm::ivec3 cells = glm::ivec3(1));
MeshData MakeSphere(int rings = 12, int segments = 18);
MeshData MakeCapsule(int rings = 12, int segments = 18);
MeshData MakeCylinder(int segments = 18);
MeshData MakePlane(glm::ivec2 cells = glm::ivec2(1));  // cells along x, z
MeshData MakeQuad(glm::ivec2 cells = glm::ivec2(1));   // cells along x, y
// The darkness falls from 1 to 0 as 1 - smoothstep(0.15, 1, r) at a distance r from the centre,
// carried by rings of vertices so that drawing it needs no arithmetic per pixel.
MeshData MakeBlob(int segments = 16);

// How far inside its true surface (and so its outline) a round body of `rings` and `segments`
// lies at worst, in radii (rings 0 for the cylinder, whose caps are flat).
float RoundOutlineError(int rings, int segments);

// The round bodies' levels of detail: level 0 is the full mesh, each next one has fewer rings
// and segments, for a body that covers only a few pixels (see Meshes::FindDetail).
struct RoundDetail {
  int rings, segments;
};
inline constexpr RoundDetail kRoundDetails[] = {{12, 18}, {8, 12}, {6, 8}, {4, 6}};

}  // namespace mv
