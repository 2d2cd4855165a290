// Renders the showcase scene for a number of frames without vsync and prints the frame rate.
//   showcase_fps [FRAMES [RENDER_SCALE]]
#include <cstdio>
#include <cstdlib>

#include "app/bootstrap/Engine.h"
#include "app/windowed/WindowedRun.h"

int main(int argc, char** argv) {
  mv::app::EngineOptions eo;
  eo.contentDir = MV_CONTENT_DIR;
  eo.headless = false;
  eo.seeded = true;
  eo.seed = 1;
  mv::app::Engine engine(eo);
  mv::app::WindowedOptions o;
  o.scene = "showcase";
  o.language = "English";
  o.frames = argc > 1 ? std::atoi(argv[1]) : 600;
  o.renderScale = argc > 2 ? float(std::atof(argv[2])) : 1.0f;
  o.vsync = false;
  mv::app::WindowedStats stats;
  const int code = mv::app::RunWindowed(engine, o, &stats);
  if (code != 0) return code;
  std::printf("showcase 1280x720, 3D view at %.2f: %d frames in %.2f s = %.1f fps, %d draw calls\n",
              o.renderScale, stats.frames, stats.seconds, stats.seconds > 0 ? stats.frames / stats.seconds : 0.0,
              stats.drawCalls);
  return 0;
}
