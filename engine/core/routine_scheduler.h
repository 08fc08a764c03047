#pragma once
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Behaviour;

// Runs the routines started by behaviours: resumes each when its wait is over, in start order.
class RoutineScheduler {
public:
    enum class Phase { Update, EndOfFrame };

    ~RoutineScheduler();
    Coroutine Start(Behaviour* owner, Routine routine);
    void Stop(int id);
    void StopAll(const Behaviour* owner);
    bool IsRunning(int id) const;
    void Resume(Phase phase);
    size_t Count() const;

    // Where a wait that begins now was set, so that no wait ends in the phase it began.
    Phase CurrentPhase() const { return phase_; }

private:
    struct Entry {
        int id;
        Ref<Behaviour> owner;
        Routine::Handle root;
        bool running = false;
        bool stopRequested = false;
    };
    void Drive(Entry& entry);
    bool WaitOver(const RoutineWait& wait) const;
    void Kill(Entry& entry);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    int nextId_ = 1;
    Phase phase_ = Phase::Update;
    int depth_ = 0;
};

}  // namespace engine
