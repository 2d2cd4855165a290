// AnimatorController: the states of an animator, read once from content/animators/<name>.json
// (format in Animator.h). A missing or malformed file is a content error.
#pragma once

#include <string>
#include <vector>

namespace mv {

struct AnimEvent {
  float time = 0.0f;
  std::string component;
  std::string method;
};

struct AnimState {
  std::string name;
  std::string flag;  // "" for a state only Play() enters
  std::string pose;
  bool loop = true;
  float length = 1.0f;
  std::vector<AnimEvent> events;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimState> states;
  int defaultState = 0;

  int Find(const std::string& state) const;
  static const AnimatorController& Get(const std::string& name);
};

}  // namespace mv
