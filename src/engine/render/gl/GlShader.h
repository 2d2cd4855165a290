// A linked GL program from vertex and fragment sources written in the GLSL ES 3.00 subset;
// the version line is chosen for the context (desktop 3.30 core or ES 3.00).
#pragma once

#include "engine/render/gl/GlApi.h"
#include <string>

namespace mv::gl {

class Shader {
 public:
  Shader() = default;
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  // Throws std::runtime_error with the driver's log when compiling or linking fails.
  // `defines` ("#define LIGHTS 3\n") goes after the version line of both stages.
  void Build(const char* vertex, const char* fragment, const std::string& defines = "");
  GLuint id() const { return program_; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace mv::gl
