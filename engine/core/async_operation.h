#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

// Progress of work spread over frames (a scene load, a web request). Scene loads report progress
// up to 0.9 while loading, then hold there until allowSceneActivation is set.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    bool failed = false;
    std::vector<std::function<void(AsyncOperation&)>> completed;

    void Complete();  // sets done and progress 1, then calls `completed`
};

struct WaitForOperation : RoutineAwaiter<WaitForOperation> {
    std::shared_ptr<AsyncOperation> operation;
    explicit WaitForOperation(std::shared_ptr<AsyncOperation> op) : operation(std::move(op)) {}
    bool await_ready() const noexcept { return !operation || operation->isDone; }
    RoutineWait Wait() const {
        RoutineWait wait{RoutineWait::Kind::AsyncOperation};
        wait.operation = operation;
        return wait;
    }
};

}  // namespace engine
