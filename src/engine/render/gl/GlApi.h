// The GL entry points: libepoxy's loader on a desktop (OpenGL 3.3 core), the GL ES 3.0 headers
// in a browser (WebGL 2), where the browser itself provides every function.
#pragma once

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace mv::gl {

// True on a desktop GL context, false on GL ES (WebGL 2 or an ES driver): the shaders' version
// line follows it.
inline bool IsDesktopGl() {
#if defined(__EMSCRIPTEN__)
  return false;
#else
  return epoxy_is_desktop_gl();
#endif
}

}  // namespace mv::gl
