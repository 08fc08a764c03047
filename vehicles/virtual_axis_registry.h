#pragma once
#include <string>

#include "engine/input/input.h"

// One named virtual axis, owned by the component that registers it and sets it every frame.
class VirtualAxis {
public:
    explicit VirtualAxis(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    float GetValue() const { return value_; }
    void Update(float value);

private:
    friend class VirtualAxisRegistry;
    std::string name_;
    float value_ = 0;
    bool registered_ = false;
    bool ownsPlatformAxis_ = false;
};

// The touch controls' axes. A registered axis that is away from rest also holds the engine's axis
// of its name, so the car-physics package (which reads the engine's axes) drives from the
// dashboard; at rest it leaves the keyboard, controller and input scripts in charge. Reading an
// axis gives the registered value when it is away from rest, otherwise the engine's axis. These
// axes never reach PlatformInput, and PlatformInput's never reach them.
class VirtualAxisRegistry {
public:
    // False (and a log line) when the name is taken: the first registration keeps the name.
    static bool RegisterVirtualAxis(VirtualAxis* axis);
    static void UnRegisterVirtualAxis(VirtualAxis* axis);
    static bool AxisExists(const std::string& name);
    static VirtualAxis* VirtualAxisReference(const std::string& name);
    // Per frame, read by resolved name (SRInput's): while no registered axis is away from rest,
    // no name is looked up.
    static float GetAxis(const engine::InputAxis& axis);
    static float GetAxis(const std::string& name) { return GetAxis(engine::InputAxis(name)); }
};
