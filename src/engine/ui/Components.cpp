/*
 * Registers the Canvas, Image and Text components with the engine.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"

namespace mv {

MV_REGISTER_COMPONENT(Canvas);
MV_REGISTER_COMPONENT(Image);
MV_REGISTER_COMPONENT(Text);

}  // namespace mv
