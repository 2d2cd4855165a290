// What a behaviour needs from the scene it is placed in, for the content validator.
//
// A component class that looks things up by name lists them once, next to the class:
//   static void Requires(Needs& n) { n.Object("FPSController"); n.Resource("UI/infobox"); }
// `--validate` builds every scene and reports each need that the scene or the content folder
// does not meet, so a renamed object is found before anyone plays the level. `scene()` tells
// the scene being checked, for needs that only one chapter has.
#pragma once

#include <string>
#include <vector>

namespace mv {

class Needs {
 public:
  enum class Kind { Object, Tag, Resource, Scene };
  struct Item {
    Kind kind;
    std::string name;
  };

  explicit Needs(std::string scene) : scene_(std::move(scene)) {}
  const std::string& scene() const { return scene_; }

  void Object(std::string name) { items_.push_back({Kind::Object, std::move(name)}); }
  void Tag(std::string tag) { items_.push_back({Kind::Tag, std::move(tag)}); }
  void Resource(std::string path) { items_.push_back({Kind::Resource, std::move(path)}); }
  void Scene(std::string name) { items_.push_back({Kind::Scene, std::move(name)}); }

  const std::vector<Item>& items() const { return items_; }

 private:
  std::string scene_;
  std::vector<Item> items_;
};

}  // namespace mv
