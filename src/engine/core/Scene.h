// The scene-graph operations game code uses, on the current World (Unity-style free functions).
#pragma once

#include "engine/core/World.h"

namespace mv {

// An active object by name or path, or null.
inline GameObject* Find(std::string_view nameOrPath) {
  return World::Current()->Find(nameOrPath, true);
}
inline std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
  return World::Current()->FindWithTag(tag, true);
}
template <class T>
T* FindObjectOfType() {
  return World::Current()->FindComponent<T>(true);
}
inline void Destroy(GameObject* o) { World::Current()->Destroy(o); }
inline void Destroy(Component* c) { World::Current()->Destroy(c); }
inline void DestroyImmediate(GameObject* o) { World::Current()->DestroyImmediate(o); }
inline void DontDestroyOnLoad(GameObject* o) { World::Current()->DontDestroyOnLoad(o); }
inline void LoadScene(const std::string& name) { World::Current()->LoadScene(name); }
inline const std::string& ActiveSceneName() { return World::Current()->ActiveSceneName(); }

}  // namespace mv
