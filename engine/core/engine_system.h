#pragma once

namespace engine {

// A part of the engine that takes its turn in the frame (input, physics, tweens, ui, audio,
// rendering). Systems run in ascending `order` within each phase.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual int Order() const { return 0; }
    virtual void EarlyUpdate() {}   // before the fixed steps: input
    virtual void FixedStep() {}     // after each round of FixedUpdate: the physics step and contacts
    virtual void AfterUpdate() {}   // after Update and the due routines: tweens
    virtual void LateFrame() {}     // after LateUpdate: layout, audio, cameras
    virtual void Render() {}        // drawing; OnGUI runs inside the backend's render
    virtual void EndOfFrame() {}    // after the end-of-frame routines
};

}  // namespace engine
