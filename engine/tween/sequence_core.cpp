/*
 * Plays the entries of a sequence as its position moves. TweenCore::Goto turns a position into
 * play and time and calls MoveTo, which splits the move into stretches within single plays; Shown
 * maps each end to timeline seconds, and MoveEntries carries the entries along. Entries stay in
 * the order added, not sorted by time, and that order decides which of two tweens on one property
 * has the last word.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>

namespace engine::detail {
namespace {

// A frame that spans more plays than this (a tiny sequence on a long frame) walks only the last
// ones; the plays skipped would have been overwritten anyway.
constexpr long kMostPlaysWalked = 64;

}  // namespace

void SequenceCore::AddTween(double at, std::shared_ptr<TweenCore> tween) {
    at = std::max(0.0, at);
    tween->nested = true;
    // FullDuration is read once, with the child's delay and loops: a child with delay 0.5 and two
    // plays of 1 second, placed at 1, ends at 3.5. `nested` then blocks changes to either.
    duration_ = std::max(duration_, at + tween->FullDuration());
    lastStart_ = at;
    entries_.push_back({at, std::move(tween), {}, false});
}

void SequenceCore::AddCallback(double at, TweenCallback call) {
    at = std::max(0.0, at);
    duration_ = std::max(duration_, at);
    entries_.push_back({at, nullptr, std::move(call), false});
}

void SequenceCore::Shift(double seconds) {
    for (auto& entry : entries_) entry.start += seconds;
    duration_ += seconds;
    lastStart_ += seconds;
}

double SequenceCore::Shown(long loop, double time) const {
    double d = duration_;
    // Odd plays of a yoyo run mirrored: with d = 4, time 1 of play 1 shows 3. Easing comes after
    // mirroring, so the way back retraces the way out. The d > 0 test avoids a division by zero.
    double shown = (loopType == LoopType::Yoyo && loop % 2 != 0) ? d - time : time;
    if (d > 0 && (customEase || ease != Ease::Linear)) shown = d * EaseAt(shown / d);
    return shown;
}

void SequenceCore::MoveTo(long fromLoop, double fromTime, long toLoop, double toTime, bool callbacks) {
    double d = duration_;
    if (toLoop == fromLoop) {
        MoveEntries(Shown(fromLoop, fromTime), Shown(toLoop, toTime), callbacks);
        return;
    }
    bool restarts = loopType != LoopType::Yoyo;
    if (toLoop > fromLoop) {
        MoveEntries(Shown(fromLoop, fromTime), Shown(fromLoop, d), callbacks);
        long first = fromLoop + 1;
        long skipped = toLoop - first - kMostPlaysWalked;
        // From play 0 to play 100, `first` moves from 1 to 35 (35 skipped, made even as 34).
        if (skipped > 0) first += skipped - skipped % 2;  // an even skip keeps the yoyo's direction
        for (long loop = first; loop <= toLoop && !killed; ++loop) {
            if (restarts) RewindValues();
            MoveEntries(Shown(loop, 0), Shown(loop, loop == toLoop ? toTime : d), callbacks);
        }
        return;
    }
    // Backward across plays: only when a yoyo sequence above plays this one in reverse.
    MoveEntries(Shown(fromLoop, fromTime), Shown(fromLoop, 0), callbacks);
    for (long loop = fromLoop - 1; loop >= toLoop && !killed; --loop) {
        // Brings the entries to the end of the earlier play, without callbacks, so that there is
        // something to walk back from.
        if (restarts) MoveEntries(0, d, false);
        MoveEntries(Shown(loop, d), Shown(loop, loop == toLoop ? toTime : 0), callbacks);
    }
}

void SequenceCore::MoveEntries(double from, double to, bool callbacks) {
    // `from` only gives the direction. Equal times count as forward, so entries at 0 are reached
    // by a move from 0 to 0.
    if (to >= from) {
        for (size_t i = 0; i < entries_.size() && !killed; ++i) {
            Entry& entry = entries_[i];
            if (to < entry.start) continue;
            if (!entry.tween) {
                if (entry.fired) continue;
                // Marked before the call and even when callbacks are off, so one forward pass
                // fires it at most once.
                entry.fired = true;
                if (callbacks && entry.call && CallbacksLive()) entry.call();
                continue;
            }
            TweenCore& child = *entry.tween;
            if (child.killed || child.TargetLost()) continue;
            double span = child.FullDuration();
            double local = std::min(to - entry.start, span);
            // A finished child is left alone, or it would write its end value each frame over a
            // later tween of the same property. The next test needs `started`: a child first
            // reached at local time 0 must still take its start values.
            if (child.complete && local >= span) continue;
            if (child.started && local == child.Position()) continue;
            child.Goto(local, callbacks);
        }
        return;
    }
    for (size_t i = entries_.size(); i-- > 0 && !killed;) {
        Entry& entry = entries_[i];
        if (!entry.tween) {
            if (!entry.fired || to >= entry.start) continue;
            entry.fired = false;
            if (callbacks && entry.call && CallbacksLive()) entry.call();
            continue;
        }
        TweenCore& child = *entry.tween;
        if (child.killed || child.TargetLost()) continue;
        double local = std::clamp(to - entry.start, 0.0, child.FullDuration());
        // Going from 5 back to 3.5, a child spanning 1 to 3 clamps to 2, its present position, and
        // is left alone; at 2.5 it moves to 1.5.
        if (local >= child.Position()) continue;
        child.Goto(local, callbacks);
    }
}

void SequenceCore::RewindValues() {
    // Last to first, so that where several tweens share a property the earliest one's start value
    // is what remains.
    for (size_t i = entries_.size(); i-- > 0;) {
        Entry& entry = entries_[i];
        entry.fired = false;
        if (entry.tween && !entry.tween->killed && !entry.tween->TargetLost()) entry.tween->Rewind();
    }
}

void SequenceCore::KillChildren() {
    // Silent, so the children's own OnKill callbacks do not fire when the sequence is killed.
    for (auto& entry : entries_)
        if (entry.tween) entry.tween->Kill(true);
}

}  // namespace engine::detail
