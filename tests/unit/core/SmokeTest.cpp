/*
 * Checks that a newly constructed world has no root objects.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

TEST(World, StartsEmpty) {
  mv::World world;
  EXPECT_TRUE(world.Roots().empty());
}
