/*
 * Advances an index through entries that a subclass supplies and fades each one in. Start picks a
 * random index and calls Change, which then keeps itself going by scheduling its next call. The
 * chain ends as soon as Change finds no entries or no fade target.
 */
#include "framework/ui/entry_rotator.h"

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

ENGINE_REGISTER(EntryRotator)
void EntryRotator::Reflect(engine::TypeBuilder<EntryRotator>& t) {
    t.Field("strs", &EntryRotator::strs)
        .Field("nowIndex", &EntryRotator::nowIndex)
        .Field("changetime", &EntryRotator::changetime)
        .Method("Change", &EntryRotator::Change);
}

void EntryRotator::Start() {
    nowIndex = engine::Random::Range(0, EntryCount());
    Change();
}

void EntryRotator::Change() {
    engine::Graphic* target = FadeTarget();
    if (EntryCount() == 0 || !target) {
        // Nothing to rotate: stop here rather than reschedule forever.
        if (!reportedMissing_) {
            reportedMissing_ = true;
            engine::Log::Warning(std::string(GetType()->name) + ": " +
                                     (target ? "no entries" : "nothing to show them in") + " on " + Name(),
                                 this);
        }
        return;
    }
    // With 4 entries, 1 becomes 2 and 3 wraps to 0. A negative result also becomes 0, so ShowEntry
    // gets an index within the list.
    nowIndex = nowIndex + 1 >= EntryCount() || nowIndex + 1 < 0 ? 0 : nowIndex + 1;
    ShowEntry(nowIndex);
    Invoke("Change", changetime);
    // Alpha drops to 0 only after the new entry is in place, so the half-second fade starts from
    // clear.
    engine::Color color = target->GetColor();
    color.a = 0;
    target->SetColor(color);
    engine::Tweens::Fade(target, 1, 0.5f);
}
