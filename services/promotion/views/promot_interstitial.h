#pragma once
#include "services/promotion/views/promot_item.h"

namespace Lumora {

// The promotion's own interstitial: a game with downloaded interstitial resources, shown when no
// network interstitial is ready. Its template's close control deactivates the item's object.
class PromotInterstital : public PromotItem {
    ENGINE_COMPONENT(PromotInterstital, PromotItem)
public:
    bool IsPromotInfoReady() override;
    PromotGame GetPromotInfo(const PromotGame& cullItem) override;
    // The close control.
    void Close() { gameObject->SetActive(false); }
};

// The full-screen kind of the promotion interstitial.
class PromotFullScreenInterstital : public PromotItem {
    ENGINE_COMPONENT(PromotFullScreenInterstital, PromotItem)
public:
    bool IsPromotInfoReady() override;
    PromotGame GetPromotInfo(const PromotGame& cullItem) override;
    void Close() { gameObject->SetActive(false); }
};

// A promoted game's short video, placed inside other templates.
class PromotVideo : public PromotItem {
    ENGINE_COMPONENT(PromotVideo, PromotItem)
public:
    bool IsPromotInfoReady() override;
    PromotGame GetPromotInfo(const PromotGame& cullItem) override;
};

}  // namespace Lumora
