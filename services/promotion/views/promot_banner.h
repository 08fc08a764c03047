#pragma once
#include <vector>

#include "engine/core/reflection.h"
#include "engine/ui/canvas_scaler.h"
#include "services/promotion/views/promot_banner_options.h"
#include "services/promotion/views/promot_item.h"

namespace Lumora {

// The promotion banner: a strip at the top or bottom edge, centred, whose main cell is sized from
// a preset of the current orientation (a share of the canvas's reference width, a height).
class PromotBanner : public PromotItem {
    ENGINE_COMPONENT(PromotBanner, PromotItem)
public:
    struct PromotBannerSizePreset {
        PromotBannerType type = PromotBannerType::Banner;
        float lengthRation = 0.6f;
        float heightPreset = 100;

        static const PromotBannerSizePreset* GetSizePreset(const std::vector<PromotBannerSizePreset>& list, PromotBannerType type);
        engine::Vector2 GetBannerSize(float canvasWidth) const;
        static void Reflect(engine::RecordBuilder<PromotBannerSizePreset>& r);
    };

    // The canvas scaler whose reference width sizes the strip: the template's, or the first
    // among the parents, found on first use and kept.
    engine::Ref<engine::CanvasScaler> _canvasScaler;
    PromotBannerType nowType = PromotBannerType::SmartBanner;
    PromotBannerPosition nowPosition = PromotBannerPosition::Top;
    std::vector<PromotBannerSizePreset> bannerSizeLandscapePreset;
    std::vector<PromotBannerSizePreset> bannerSizePortraitPreset;

    static PromotBanner* Load(engine::Ref<PromotBanner>& banner, PromotBannerType type, PromotBannerPosition position);
    void SetToTargetLayout(PromotBannerType type, PromotBannerPosition position);
    void FreshLayout();
    engine::CanvasScaler* canvasScaler();

    bool IsPromotInfoReady() override;
    PromotGame GetPromotInfo(const PromotGame& cullItem) override;
};

}  // namespace Lumora
