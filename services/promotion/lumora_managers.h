#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace Lumora {

// The cross-promotion facade: one persistent instance, brought up by the advertising facade. The
// promotion server is not reached in this build, so the catalogue stays empty and nothing of the
// promotion is ever ready or shown.
class LumoraManagers : public engine::Behaviour {
    ENGINE_COMPONENT(LumoraManagers, engine::Behaviour)
public:
    // An instance in the scenes, else one made once (from the resource "LumoraManagers" when the
    // content has it), kept across scene loads.
    static LumoraManagers* Instance();

    // The tabbed more-games window is displayed.
    bool InShowingPromotMoregames() const { return showingMoreGames; }
    // The house interstitials are ready to show.
    bool IsHouseInterstitialReady() const { return false; }
    bool IsFullScreenHouseInterstitialReady() const { return false; }
    // Only called when the matching interstitial is ready, which never happens without a catalogue.
    void ShowHouseInterstitial() {}
    void ShowFullScreenHouseInterstitial() {}
    // Opens the tabbed more-games window; with no catalogue it logs that there is nothing to show.
    void ShowMoreGames();

    void Awake() override;

private:
    static inline engine::Ref<LumoraManagers> instance;
    bool showingMoreGames = false;
};

}  // namespace Lumora
