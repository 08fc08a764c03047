#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The choice of the driving controls: one tick mark per scheme (0 to 2), the choice kept in the
// preference "CtrlType" that the in-level control display reads.
class CtrlChoose : public engine::Behaviour {
    ENGINE_COMPONENT(CtrlChoose, engine::Behaviour)
public:
    static constexpr const char* kCtrlTypeKey = "CtrlType";

    std::vector<engine::Ref<engine::GameObject>> yess;
    int nowChoose = 0;

    void Start() override;
    // Only the chosen scheme's mark shows; a stored scheme without a mark shows none (logged).
    void Freash();
    void Choose1() { Choose(0); }
    void Choose2() { Choose(1); }
    void Choose3() { Choose(2); }

private:
    void Choose(int scheme);
};
