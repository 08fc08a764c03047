#pragma once
#include "engine/core/behaviour.h"

// A tip placed by level content: it stops the game when it starts and is destroyed by the first
// tap once it has been up for one real second, which resumes play.
class Tip : public engine::Behaviour {
    ENGINE_COMPONENT(Tip, engine::Behaviour)
public:
    static constexpr float kReadSeconds = 1;

    bool readOver = false;

    void ReadOver() { readOver = true; }

    void Start() override;
    void Update() override;

    // The first touch or the mouse button went down in this frame.
    static bool PrimaryPointerDown();
};
