/*
 * Registers PaidCounter for reflection under its bare name, exposing no members.
 */
#include "tests/services/ads/reward_ad_fixture.h"

ENGINE_REGISTER_AS(testing_support::PaidCounter, "PaidCounter")
void testing_support::PaidCounter::Reflect(engine::TypeBuilder<PaidCounter>&) {}
