/*
 * Registers the fixture's shared components once, outside the header that several tests include.
 */
#include "PhysicsFixture.h"

namespace mv::test {
MV_REGISTER_COMPONENT(EventLog);
MV_REGISTER_COMPONENT(Walker);
}  // namespace mv::test
