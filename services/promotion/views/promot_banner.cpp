/*
 * Lays out the promotion strip and passes its content questions on. Load gets the view through
 * Display, SetToTargetLayout records the wanted type and position, and FreshLayout turns them into
 * a size and a place on the screen edge. The preset list follows the screen's present orientation
 * and the width follows the canvas's reference resolution, so a change in either shows only when
 * FreshLayout runs again. Readiness and the choice of game go to LumoraManagers through AskReady
 * and AskPick.
 */
#include "services/promotion/views/promot_banner.h"

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "services/promotion/manager/lumora_managers.h"
#include "services/promotion/net/promot_debug.h"
#include "services/promotion/views/promot_canvas_orientation.h"

ENGINE_REGISTER_AS(Lumora::PromotBanner, "PromotBanner")
void Lumora::PromotBanner::Reflect(engine::TypeBuilder<PromotBanner>& t) {
    t.Field("_canvasScaler", &PromotBanner::_canvasScaler)
        .Field("nowType", &PromotBanner::nowType)
        .Field("nowPosition", &PromotBanner::nowPosition)
        .Field("bannerSizeLandscapePreset", &PromotBanner::bannerSizeLandscapePreset)
        .Field("bannerSizePortraitPreset", &PromotBanner::bannerSizePortraitPreset);
}

void Lumora::PromotBanner::PromotBannerSizePreset::Reflect(engine::RecordBuilder<PromotBannerSizePreset>& r) {
    r.Field("type", &PromotBannerSizePreset::type)
        .Field("lengthRation", &PromotBannerSizePreset::lengthRation)
        .Field("heightPreset", &PromotBannerSizePreset::heightPreset);
}

namespace Lumora {

// The first preset of the type wins, so a later duplicate is ignored. The result points into the
// list and is good only until that list changes; null means the type has no entry.
const PromotBanner::PromotBannerSizePreset* PromotBanner::PromotBannerSizePreset::GetSizePreset(
    const std::vector<PromotBannerSizePreset>& list, PromotBannerType type) {
    for (const auto& preset : list)
        if (preset.type == type) return &preset;
    return nullptr;
}

// The share is taken of the width without its fraction: with the defaults 0.6 and 100, a width of
// 1920.5 counts as 1920 and gives 1152 by 100.
engine::Vector2 PromotBanner::PromotBannerSizePreset::GetBannerSize(float canvasWidth) const {
    return {lengthRation * std::trunc(canvasWidth), heightPreset};
}

PromotBanner* PromotBanner::Load(engine::Ref<PromotBanner>& banner, PromotBannerType type, PromotBannerPosition position) {
    PromotBanner* shown = Display(banner, "PromotBanner");
    if (shown) shown->SetToTargetLayout(type, position);
    return shown;
}

void PromotBanner::SetToTargetLayout(PromotBannerType type, PromotBannerPosition position) {
    nowType = type;
    nowPosition = position;
    FreshLayout();
}

engine::CanvasScaler* PromotBanner::canvasScaler() {
    if (!_canvasScaler) _canvasScaler = gameObject->GetComponentInParent<engine::CanvasScaler>();
    return _canvasScaler.Get();
}

void PromotBanner::FreshLayout() {
    const auto& list = PromotCanvasOrientation::IsLandscape() ? bannerSizeLandscapePreset : bannerSizePortraitPreset;
    const PromotBannerSizePreset* preset = PromotBannerSizePreset::GetSizePreset(list, nowType);
    PromotDebug::Log("Type " + BannerTypeName(nowType) + ", Position " + BannerPositionName(nowPosition), this);
    // Without a preset the strip keeps its former size and place, though nowType and nowPosition
    // already hold the new request.
    if (!preset) {
        PromotDebug::Log("Not Such Type Banner:" + BannerTypeName(nowType), this);
        return;
    }
    engine::CanvasScaler* scaler = canvasScaler();
    if (!scaler || !detailItem) return;
    engine::Vector2 size = preset->GetBannerSize(scaler->referenceResolution.x);
    auto* rect = dynamic_cast<engine::RectTransform*>(detailItem->gameObject->transform);
    if (!rect) return;
    rect->SetPivot({0.5f, 0.5f});
    PromotDebug::Log(gameObject->Name() + " -> banner size :(" + std::to_string(size.x) + ", " + std::to_string(size.y) + ")",
                     detailItem.Get());
    bool top = nowPosition == PromotBannerPosition::Top;
    rect->SetAnchorMin({0.5f, top ? 1.0f : 0.0f});
    rect->SetAnchorMax({0.5f, top ? 1.0f : 0.0f});
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    // The pivot is the centre and both anchors lie on the edge, so half the height inward puts the
    // strip's outer side on the edge: height 100 gives y -50 at the top and 50 at the bottom.
    rect->SetAnchoredPosition({0, top ? -size.y / 2 : size.y / 2});
}

bool PromotBanner::IsPromotInfoReady() { return AskReady(&LumoraManagers::IsPromotBannerReady); }
PromotGame PromotBanner::GetPromotInfo(const PromotGame& cullItem) { return AskPick(&LumoraManagers::GetPromotBannerInfo, cullItem); }

}  // namespace Lumora
