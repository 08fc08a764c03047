#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Which panel the mode selection opens on by itself; kept for the whole run on its own object.
class ModeScelectSceneNowPanel : public engine::Behaviour {
    ENGINE_COMPONENT(ModeScelectSceneNowPanel, engine::Behaviour)
public:
    static constexpr const char* kObjectName = "ModeScelectSceneNowPanel";

    enum class NowPanel { ModeScelect = 0, CareerMode, SmallCarMode, TruckMode, ForkLiftMode, Plane, CraneMode, Shop };

    static inline engine::Ref<ModeScelectSceneNowPanel> sington;

    NowPanel nowPanel = NowPanel::ModeScelect;

    // The holder; made on first use.
    static ModeScelectSceneNowPanel* GetSington();
    void ResetState() { nowPanel = NowPanel::ModeScelect; }

    void Awake() override;
};
