#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;

// What a suspended routine waits for before it resumes.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledSeconds, RealSeconds, EndOfFrame, Until, AsyncOperation, Routine, Coroutine };
    Kind kind = Kind::NextFrame;
    double until = 0;                // for the two kinds of seconds: the clock value to reach
    std::function<bool()> predicate;  // Until: resume when true
    std::shared_ptr<AsyncOperation> operation;
    int coroutineId = 0;
    int frame = 0;  // the frame the wait began; no wait ends in that same frame
};

// A C++20 coroutine run by the engine: `Routine Fade() { co_await WaitForSeconds{1}; }`.
// Start it with Behaviour::StartCoroutine; co_await another Routine to run it to its end first.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;  // a nested routine being awaited
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() { return std::exchange(handle_, {}); }
    Handle GetHandle() const { return handle_; }

    // co_await of a nested routine.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// The handle StartCoroutine gives back; 0 means none.
struct Coroutine {
    int id = 0;
    explicit operator bool() const { return id != 0; }
    // co_await of a started routine: waits for it to end.
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle parent) const noexcept;
    void await_resume() const noexcept {}
};

namespace detail {
void SuspendOn(Routine::Handle handle, RoutineWait wait);
double ScaledNow();
double RealNow();
}  // namespace detail

template <typename Derived>
struct RoutineAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const { detail::SuspendOn(handle, static_cast<const Derived*>(this)->Wait()); }
    void await_resume() const noexcept {}
};

struct NextFrame : RoutineAwaiter<NextFrame> {
    RoutineWait Wait() const { return {}; }
};
struct WaitForEndOfFrame : RoutineAwaiter<WaitForEndOfFrame> {
    RoutineWait Wait() const { return {RoutineWait::Kind::EndOfFrame}; }
};
struct WaitForSeconds : RoutineAwaiter<WaitForSeconds> {
    float seconds = 0;
    explicit WaitForSeconds(float s) : seconds(s) {}
    RoutineWait Wait() const { return {RoutineWait::Kind::ScaledSeconds, detail::ScaledNow() + seconds}; }
};
struct WaitForSecondsRealtime : RoutineAwaiter<WaitForSecondsRealtime> {
    float seconds = 0;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    RoutineWait Wait() const { return {RoutineWait::Kind::RealSeconds, detail::RealNow() + seconds}; }
};
struct WaitUntil : RoutineAwaiter<WaitUntil> {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    RoutineWait Wait() const {
        RoutineWait wait{RoutineWait::Kind::Until};
        wait.predicate = predicate;
        return wait;
    }
};
struct WaitWhile : RoutineAwaiter<WaitWhile> {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    RoutineWait Wait() const {
        RoutineWait wait{RoutineWait::Kind::Until};
        wait.predicate = [p = predicate] { return !p(); };
        return wait;
    }
};

}  // namespace engine
