// render_shot: opens the game window on a scene and writes a PNG after some frames.
//   render_shot CONTENT_DIR SCENE LANGUAGE FRAMES OUT.png
#include <cstdio>
#include <cstdlib>

#include "app/bootstrap/Engine.h"
#include "app/windowed/WindowedRun.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: render_shot CONTENT_DIR SCENE LANGUAGE FRAMES OUT.png\n");
    return 2;
  }
  mv::app::EngineOptions eo;
  eo.contentDir = argv[1];
  eo.headless = false;
  eo.seeded = true;
  eo.seed = 1;
  mv::app::Engine engine(eo);
  mv::app::WindowedOptions o;
  o.scene = argv[2];
  o.language = argv[3];
  o.frames = std::atoi(argv[4]);
  o.screenshot = argv[5];
  return mv::app::RunWindowed(engine, o);
}
