#pragma once
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "services/ads/sdk_component.h"

// The pop-up that offers to pay a shortfall with cash: its question, the cash price on the buy
// button, and the method its buy button calls on the object that opened it.
class ModeBuyPop : public SDKComponent {
    ENGINE_COMPONENT(ModeBuyPop, SDKComponent)
public:
    static constexpr const char* kResourceName = "ModeBuyPop";

    static inline engine::Ref<ModeBuyPop> sington;

    engine::Ref<engine::Text> info;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::GameObject> messTarget;
    std::string buyFunction;
    engine::Ref<engine::Text> cashText;

    // Opens the pop-up under "FWindow", closing one already open; none (logged) when the resource
    // cannot be made.
    static ModeBuyPop* AddInfo(engine::GameObject* target, const std::string& question, const std::string& cashPrice,
                               const std::string& cashBuyFunction);
    void OnBuy();
    void Close();
};
