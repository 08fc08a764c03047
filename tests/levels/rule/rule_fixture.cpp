/*
 * Reflects FreashCtrl by name so that notification posts reach RecordingDisplay's counter.
 */
#include "tests/levels/rule/rule_fixture.h"

ENGINE_REGISTER(RecordingDisplay)
void RecordingDisplay::Reflect(engine::TypeBuilder<RecordingDisplay>& t) {
    t.Method("FreashCtrl", &RecordingDisplay::FreashCtrl);
}
