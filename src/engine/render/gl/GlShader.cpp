/*
 * Compiles both stages behind a shared prologue and links them into one program, which the object
 * owns until its destructor deletes it.
 */
#include "engine/render/gl/GlShader.h"

#include <stdexcept>

namespace mv::gl {
namespace {

GLuint Compile(GLenum kind, const char* body, const std::string& defines) {
  const char* version = IsDesktopGl() ? "#version 330 core\n" : "#version 300 es\n";
  // GL joins these in order: GLSL wants the version line first, and the defines must precede the
  // body's #if LIGHTS tests.
  const char* sources[] = {version, "precision highp float;\n", defines.c_str(), body};
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 4, sources, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    glDeleteShader(s);
    throw std::runtime_error(std::string("render: shader does not compile: ") + log);
  }
  return s;
}

}  // namespace

Shader::~Shader() {
  if (program_) glDeleteProgram(program_);
}

void Shader::Build(const char* vertex, const char* fragment, const std::string& defines) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertex, defines);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, defines);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Still attached, the shaders are only marked for deletion here and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    // program_ keeps its handle, so the destructor still deletes a program that failed to link.
    throw std::runtime_error(std::string("render: shaders do not link: ") + log);
  }
}

}  // namespace mv::gl
