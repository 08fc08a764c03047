// Every component type of the game (the menus link all the game's libraries below them) is
// registered with the bases of its class, which the type-id look-ups follow.
#include <gtest/gtest.h>

#include "tests/support/registered_types_check.h"

namespace {

TEST(RegisteredTypes, GameTypes_BasesMatchTheirClasses) {
    for (const std::string& fault : testing_support::RegisteredTypesThatDisagreeWithTheirClasses()) ADD_FAILURE() << fault;
}

}  // namespace
