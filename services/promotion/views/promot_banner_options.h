#pragma once
#include <string>

namespace Lumora {

enum class PromotBannerPosition : int { Top = 0, Botton = 1 };
// The size kind of either banner, network or promotion.
enum class PromotBannerType : int { SmartBanner = 0, Banner = 1 };

// A request for the promotion banner: where and which size kind.
struct PromotBannerShowOptions {
    PromotBannerPosition Position = PromotBannerPosition::Top;
    PromotBannerType Size = PromotBannerType::Banner;

    PromotBannerShowOptions() = default;
    PromotBannerShowOptions(PromotBannerPosition position, PromotBannerType size) : Position(position), Size(size) {}
    bool operator==(const PromotBannerShowOptions&) const = default;
};

inline std::string BannerPositionName(PromotBannerPosition position) {
    return position == PromotBannerPosition::Top ? "Top" : position == PromotBannerPosition::Botton ? "Botton" : std::to_string(static_cast<int>(position));
}
inline std::string BannerTypeName(PromotBannerType type) {
    return type == PromotBannerType::SmartBanner ? "SmartBanner" : type == PromotBannerType::Banner ? "Banner" : std::to_string(static_cast<int>(type));
}

}  // namespace Lumora
