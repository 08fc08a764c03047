#include "engine/core/object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId++), lifeline_(std::make_shared<Lifeline>()) { lifeline_->object = this; }

Object::~Object() { lifeline_->object = nullptr; }

void Object::ClearLifeline() { lifeline_->object = nullptr; }

}  // namespace engine
