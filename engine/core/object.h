#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class TypeInfo;

// Shared between an object and the handles to it; cleared when the object is destroyed, so every
// handle sees the destruction at once.
struct Lifeline {
    class Object* object = nullptr;
};

// Base of everything that can be destroyed and looked up by name.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    std::uint64_t GetInstanceID() const { return instanceId_; }
    // Registered type of this object (most derived), or none for unregistered types.
    virtual const TypeInfo* GetType() const { return nullptr; }

    // Made when the first handle asks for it: most objects of a level never get one.
    const std::shared_ptr<Lifeline>& GetLifeline() const { return lifeline_ ? lifeline_ : MakeLifeline(); }
    // True once Destroy was asked for (the object still lives until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }
    void MarkDestroyRequested() { destroyRequested_ = true; }
    // Every handle reads none from now on (the memory may live a little longer).
    void ClearLifeline();

private:
    const std::shared_ptr<Lifeline>& MakeLifeline() const;

    std::string name_;
    std::uint64_t instanceId_;
    mutable std::shared_ptr<Lifeline> lifeline_;
    bool destroyRequested_ = false;
    bool lifelineCleared_ = false;  // a lifeline made from now on reads none at once
};

}  // namespace engine
