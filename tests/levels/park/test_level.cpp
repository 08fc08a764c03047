/*
 * Registers the test components and binds their methods by name, so messages such as "ParkOK" find
 * them.
 */
#include "tests/levels/park/test_level.h"

namespace park_test {

ENGINE_REGISTER(ParkOkProbe)
void ParkOkProbe::Reflect(engine::TypeBuilder<ParkOkProbe>& t) {
    t.Method("ParkOK", &ParkOkProbe::ParkOK);
}

ENGINE_REGISTER(WinCounter)
void WinCounter::Reflect(engine::TypeBuilder<WinCounter>& t) {
    t.Method("OutSide", &WinCounter::OutSide).Method("MissionComplete", &WinCounter::MissionComplete);
}

// Binds no names: its MissionStart is a virtual override.
ENGINE_REGISTER(ChainProbe)
void ChainProbe::Reflect(engine::TypeBuilder<ChainProbe>&) {}

}  // namespace park_test
