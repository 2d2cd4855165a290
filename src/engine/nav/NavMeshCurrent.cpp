// The scene's navmesh and the queries made on it by whoever is not an agent (the scripts' walk,
// the level start): the same for the desktop's Detour and the browser's, whose NavMesh.cpp and
// NavMesh.web.cpp answer Path and Nearest.
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"

namespace mv {

NavMesh* NavMesh::Current() {
  NavSystem* s = NavSystem::Current();
  return s ? s->mesh() : nullptr;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) {
  corners.clear();
  NavMesh* m = Current();
  return m && m->Path(from, to, corners, Who::kOther);
}

bool NavMesh::SamplePosition(const glm::vec3& p, float range, glm::vec3& out) {
  NavMesh* m = Current();
  return m && m->Nearest(p, range, out);
}

}  // namespace mv
