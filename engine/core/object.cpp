/*
 * Numbers objects from 1 and keeps the lifelines that tell handles when an object is gone.
 */
#include "engine/core/object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId++) {}

Object::~Object() {
    // Handles may keep the lifeline longer than the object exists, so its pointer must not remain.
    if (lifeline_) lifeline_->object = nullptr;
}

const std::shared_ptr<Lifeline>& Object::MakeLifeline() const {
    lifeline_ = std::make_shared<Lifeline>();
    if (!lifelineCleared_) lifeline_->object = const_cast<Object*>(this);
    return lifeline_;
}

void Object::ClearLifeline() {
    lifelineCleared_ = true;
    if (lifeline_) lifeline_->object = nullptr;
}

}  // namespace engine
