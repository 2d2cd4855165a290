// The ceiling the game's frame rate is measured against: a window of the game's size and GL
// context that only clears and swaps, with vsync off. On a software rasteriser this is what the
// driver, the X server and the copy to the screen cost before any drawing.
//   clear_swap [SECONDS [WIDTHxHEIGHT]]
// Prints the same line as the game's --stats, measured after the first second.
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
  int width = 1280, height = 720;
  if (argc > 2) std::sscanf(argv[2], "%dx%d", &width, &height);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "clear_swap: %s\n", SDL_GetError());
    return 3;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("clear_swap", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                        height, SDL_WINDOW_OPENGL);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "clear_swap: %s\n", SDL_GetError());
    return 3;
  }
  SDL_GL_SetSwapInterval(0);
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto measuredFrom = start;
  int frames = 0;
  bool warm = false;
  for (;;) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    glViewport(0, 0, width, height);
    glClearColor(0.1f, 0.1f, 0.1f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    const auto now = Clock::now();
    const double since = std::chrono::duration<double>(now - start).count();
    if (!warm && since >= 1.0) {
      warm = true;
      measuredFrom = now;
      frames = 0;
      continue;
    }
    ++frames;
    if (since >= seconds + 1.0) break;
  }
  const double s = std::chrono::duration<double>(Clock::now() - measuredFrom).count();
  std::printf("frames %d, seconds %.2f, fps %.1f, draw calls 0, triangles 0\n", frames, s, frames / s);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
