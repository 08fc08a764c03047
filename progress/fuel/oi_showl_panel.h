#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The fuel gauge of the screens that show fuel: the percent, a fill bar and the time until the tank
// is full. An empty-tank announcement opens the refuel dialog ("OilAddCanvas") 0.1 s later in real
// time; every gauge that hears it opens one.
class OiShowlPanel : public engine::Behaviour {
    ENGINE_COMPONENT(OiShowlPanel, engine::Behaviour)
public:
    static constexpr const char* kDialogResource = "OilAddCanvas";

    engine::Ref<engine::Text> pesentText;
    engine::Ref<engine::Image> pesentImage;
    engine::Ref<engine::Text> remainText;

    void FreshData();
    void OnBuyOil();

    void Start() override;
    void Update() override { FreshData(); }
};
