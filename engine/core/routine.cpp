/*
 * Runs routines cooperatively: awaiting stores a RoutineWait in the awaiting routine's promise,
 * and the scheduler resumes the routine once that wait is over. Each started routine has an Entry
 * owning its outermost frame, and nested routines hang off it as a chain of `child` handles. Start
 * drives a new routine to its first wait, and Resume drives the entries once per phase. Finished
 * or stopped entries only lose their root at first; Sweep erases them when `depth_` shows that no
 * drive is in progress.
 */
#include "engine/core/routine.h"

#include "engine/core/async_operation.h"
#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

// The exception goes no further: the routine counts as ended, and Drive resumes a routine awaiting
// it as after a normal end.
void Routine::promise_type::unhandled_exception() {
    Log::Error("A routine stopped on an exception it did not handle");
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) noexcept {
    // Control now returns to Drive, which follows `child` to find the nested routine and resumes
    // that instead of the parent.
    parent.promise().child = handle_;
    handle_.promise().wait = RoutineWait{};
    handle_.promise().wait.frame = -1;  // a nested routine runs at once, in the frame it is awaited
}

bool Coroutine::await_ready() const noexcept {
    // A coroutine that has ended or been stopped does not suspend its awaiter at all.
    return !World::Exists() || !World::Current().Routines().IsRunning(id);
}

void Coroutine::await_suspend(Routine::Handle parent) const noexcept {
    RoutineWait wait{RoutineWait::Kind::Coroutine};
    wait.coroutineId = id;
    detail::SuspendOn(parent, std::move(wait));
}

void AsyncOperation::Complete() {
    progress = 1;
    isDone = true;
    // The list is moved out first, so a callback may add to `completed` without disturbing this
    // loop. The flags are already set, so callbacks see a finished operation.
    auto callbacks = std::move(completed);
    completed.clear();
    for (auto& callback : callbacks) callback(*this);
}

namespace detail {

void SuspendOn(Routine::Handle handle, RoutineWait wait) {
    wait.frame = Time::frameCount;
    // Asked for during the update of frame 10, the wait stores 9 and ends at the close of frame
    // 10; asked for in the end-of-frame phase, it stores 10 and ends in frame 11.
    if (wait.kind == RoutineWait::Kind::EndOfFrame && World::Exists() &&
        World::Current().Routines().CurrentPhase() == RoutineScheduler::Phase::Update)
        wait.frame -= 1;  // asked for before this frame's end: that end is the one to wait for
    handle.promise().wait = std::move(wait);
}

double ScaledNow() { return Time::time; }
double RealNow() { return Time::realtimeSinceStartup; }

}  // namespace detail

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_)
        if (entry->root) entry->root.destroy();
}

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->root = handle;
    handle.promise().wait.frame = -1;
    // Entries are held by pointer, so this one stays put if the routine starts others and the
    // vector grows. It is listed before it runs so that Stop and IsRunning can already find it.
    Entry* raw = entry.get();
    entries_.push_back(std::move(entry));
    // The id is copied now because Sweep may delete the entry below, if the routine ends without
    // waiting.
    Coroutine result{raw->id};
    // Runs up to the first wait now, as callers expect.
    Drive(*raw);
    if (depth_ == 0) Sweep();
    return result;
}

void RoutineScheduler::Stop(int id) {
    for (auto& entry : entries_)
        if (entry->id == id && entry->root) Kill(*entry);
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    for (auto& entry : entries_)
        if (entry->root && entry->owner.Get() == owner) Kill(*entry);
    if (depth_ == 0) Sweep();
}

bool RoutineScheduler::IsRunning(int id) const {
    // A requested stop counts as ended at once, even while the frame still exists. Ids already
    // swept are not found and give false too, so waiting on an old id ends.
    for (auto& entry : entries_)
        if (entry->id == id) return entry->root && !entry->stopRequested;
    return false;
}

size_t RoutineScheduler::Count() const {
    size_t n = 0;
    for (auto& entry : entries_) n += entry->root && !entry->stopRequested ? 1 : 0;
    return n;
}

void RoutineScheduler::Kill(Entry& entry) {
    // A coroutine may only be destroyed while suspended, and this one may be the caller. Drive
    // destroys it when control comes back.
    if (entry.running) {
        entry.stopRequested = true;  // destroyed once it reaches its next wait
        return;
    }
    entry.root.destroy();
    entry.root = {};
}

bool RoutineScheduler::WaitOver(const RoutineWait& wait) const {
    // A negative frame means there is nothing to wait for, whatever the kind or phase.
    if (wait.frame < 0) return true;
    bool laterFrame = Time::frameCount > wait.frame;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame: return phase_ == Phase::Update && laterFrame;
        // Even if `until` has already been reached, the routine goes on in a later frame at the
        // earliest.
        case RoutineWait::Kind::ScaledSeconds: return phase_ == Phase::Update && laterFrame && Time::time >= wait.until;
        case RoutineWait::Kind::RealSeconds:
            return phase_ == Phase::Update && laterFrame && Time::realtimeSinceStartup >= wait.until;
        case RoutineWait::Kind::EndOfFrame: return phase_ == Phase::EndOfFrame && laterFrame;
        case RoutineWait::Kind::Until: return phase_ == Phase::Update && laterFrame && wait.predicate && wait.predicate();
        // Operations and coroutines need no later frame: a routine can go on in the same frame if
        // it is driven after they finish.
        case RoutineWait::Kind::AsyncOperation: return phase_ == Phase::Update && (!wait.operation || wait.operation->isDone);
        case RoutineWait::Kind::Coroutine: return phase_ == Phase::Update && !IsRunning(wait.coroutineId);
        case RoutineWait::Kind::Routine: return false;
    }
    return false;
}

void RoutineScheduler::Drive(Entry& entry) {
    ++depth_;
    entry.running = true;
    while (entry.root && !entry.stopRequested) {
        Behaviour* owner = entry.owner.Get();
        // Checked before every step: a routine whose owner is gone or inactive is ended, not
        // paused, and one started on such an owner never runs a line.
        if (!owner || !owner->IsActiveAndEnabled()) {
            entry.stopRequested = true;
            break;
        }
        Routine::Handle parent{};
        Routine::Handle leaf = entry.root;
        while (leaf.promise().child) {
            parent = leaf;
            leaf = leaf.promise().child;
        }
        if (leaf.done()) {
            if (!parent) break;  // the routine has ended
            // Cleared before resuming, because the parent may free the nested frame or await
            // another routine, which sets `child` anew. If A awaits B and B awaits C, the end of C
            // resumes B, and should B end too, the next turn resumes A.
            parent.promise().child = {};
            parent.resume();  // the nested routine is over: its caller goes on at once
            continue;
        }
        if (!WaitOver(leaf.promise().wait)) break;
        leaf.resume();
    }
    entry.running = false;
    if (entry.root && (entry.stopRequested || entry.root.done())) {
        entry.root.destroy();
        entry.root = {};
    }
    --depth_;
}

void RoutineScheduler::Resume(Phase phase) {
    phase_ = phase;
    // Keeps calls made by the routines from sweeping `entries_` while this loop indexes it.
    ++depth_;
    // Routines started during this pass wait for the next one.
    size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.root && !entry.running) Drive(entry);
    }
    --depth_;
    // Outside a pass the phase reads as Update, so an end-of-frame wait asked for there can end in
    // the current frame.
    phase_ = Phase::Update;
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::Sweep() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->root && !e->running; });
}

}  // namespace engine
