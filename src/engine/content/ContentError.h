// A content error: broken scene or prefab files stop the load with
//   file: object path: Component.field: what is wrong
// and the program exits with that message; the game never starts on broken content.
#pragma once

#include <stdexcept>
#include <string>

namespace mv {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace mv
