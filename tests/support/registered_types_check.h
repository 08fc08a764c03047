#pragma once
#include <string>
#include <vector>

namespace testing_support {

// Makes one of every registered component type that has a factory and checks that the type-id
// look-ups agree with the classes: the made object reports its own type, and it counts as each
// registered type exactly when a cast to that type succeeds. Returns one line per disagreement.
std::vector<std::string> RegisteredTypesThatDisagreeWithTheirClasses();

}  // namespace testing_support
