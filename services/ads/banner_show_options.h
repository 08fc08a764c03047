#pragma once
#include <string>

#include "engine/core/reflection.h"
#include "engine/device/ad_mediation.h"
#include "services/promotion/views/promot_banner_options.h"

// Where the ad network places its banner.
enum class AdBannerPosition : int { TOP = 1, BOTTOM = 2 };

inline std::string BannerPositionName(AdBannerPosition position) {
    return position == AdBannerPosition::TOP ? "TOP" : position == AdBannerPosition::BOTTOM ? "BOTTOM" : std::to_string(static_cast<int>(position));
}

// A request for the ad network's banner: where, and which size kind (the same kind as the
// promotion banner's, so the one can stand in for the other).
struct BannerShowOptions {
    AdBannerPosition Position = AdBannerPosition::TOP;
    Lumora::PromotBannerType Size = Lumora::PromotBannerType::SmartBanner;

    BannerShowOptions() = default;
    BannerShowOptions(AdBannerPosition position, Lumora::PromotBannerType size) : Position(position), Size(size) {}
    bool operator==(const BannerShowOptions&) const = default;
    static void Reflect(engine::RecordBuilder<BannerShowOptions>& b) {
        b.Field("Position", &BannerShowOptions::Position).Field("Size", &BannerShowOptions::Size);
    }

    // The service's fixed banner for Banner, its smart banner for every other value.
    engine::AdMediation::BannerSize GetBannerSize() const {
        return Size == Lumora::PromotBannerType::Banner ? engine::AdMediation::BannerSize::Banner
                                                        : engine::AdMediation::BannerSize::SmartBanner;
    }
    engine::AdMediation::BannerPosition GetServicePosition() const {
        return Position == AdBannerPosition::BOTTOM ? engine::AdMediation::BannerPosition::Bottom
                                                    : engine::AdMediation::BannerPosition::Top;
    }
};
