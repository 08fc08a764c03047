/*
 * Lays tweens, gaps and callbacks out on a sequence's timeline. Every adding method first asks
 * OpenSequence whether the layout may still change; tweens then go through Add, which checks the
 * child, works out its start time and moves it from its runner into the SequenceCore.
 */
#include "engine/tween/sequence.h"

#include "engine/core/log.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tween_runner.h"

namespace engine {
namespace {

// The sequence behind the handle while entries may still go in; none (and a log line) otherwise.
detail::SequenceCore* OpenSequence(detail::TweenCore* core) {
    // An empty or killed handle gives a null core, which the cast passes through, so that case is
    // silent; the warning is kept for sequences that exist but are closed.
    auto* sequence = dynamic_cast<detail::SequenceCore*>(core);
    if (!sequence) return nullptr;
    if (sequence->started || sequence->nested) {
        Log::Warning(
            "Sequence entry ignored: the sequence has already started or is inside another sequence");
        return nullptr;
    }
    return sequence;
}

}  // namespace

void Sequence::Add(Place place, float atSeconds, const Tween& tween) {
    auto* sequence = OpenSequence(Core());
    if (!sequence) return;
    auto child = tween.SharedCore();
    if (!child || child->killed) {
        Log::Warning("Sequence entry ignored: the tween is no longer active");
        return;
    }
    // Position() above 0 also catches a tween still waiting in its delay, which has moved but not
    // started. A sequence inside itself would own itself.
    if (child.get() == sequence || child->nested || child->started || child->Position() > 0 ||
        child->runner != sequence->runner) {
        Log::Warning(
            "Sequence entry ignored: the tween has started, is in a sequence already or belongs to another "
            "library");
        return;
    }
    // An endless child has an infinite FullDuration, which would make the sequence infinitely long
    // and leave no place to append after it.
    if (child->Endless()) {
        Log::Warning("An endless tween plays once inside a sequence");
        child->loops = 1;
    }
    double at = place == Place::End ? sequence->Duration()
                                    : (place == Place::WithLast ? sequence->LastStart() : atSeconds);
    // `child` is a shared pointer, so the core outlives the runner letting go of it.
    if (child->runner) child->runner->Release(child.get());
    sequence->AddTween(at, std::move(child));
}

Sequence& Sequence::Append(const Tween& tween) {
    Add(Place::End, 0, tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Add(Place::WithLast, 0, tween);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    Add(Place::At, atSeconds, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // An interval is no entry, it only lengthens the timeline: a Join after it still starts with
    // the last tween added.
    if (auto* sequence = OpenSequence(Core()); sequence && seconds > 0) sequence->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* sequence = OpenSequence(Core()); sequence && seconds > 0) sequence->Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    // A tween appended next starts at this same time, but the callback, added first, is visited
    // first when playing forward.
    if (auto* sequence = OpenSequence(Core()))
        sequence->AddCallback(sequence->Duration(), std::move(callback));
    return *this;
}

}  // namespace engine
