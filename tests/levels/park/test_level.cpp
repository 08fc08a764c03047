#include "tests/levels/park/test_level.h"

namespace park_test {

ENGINE_REGISTER(ChainProbe)
void ChainProbe::Reflect(engine::TypeBuilder<ChainProbe>&) {}

}  // namespace park_test
