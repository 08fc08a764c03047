/*
 * Registers the recording level rule as an engine component with no reflected fields.
 */
#include "tests/vehicles/aircraft/plane_fixture.h"

ENGINE_REGISTER(RecordingLevelRule)
void RecordingLevelRule::Reflect(engine::TypeBuilder<RecordingLevelRule>&) {}
