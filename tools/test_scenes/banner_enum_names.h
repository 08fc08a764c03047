/*
 * Specialises EnumNames for four enumerations, each with a type name and a table of value and name
 * pairs. NamedValues builds a table from a list of values and a naming function; Entries does this
 * on its first call and afterwards returns the same static table. Code that uses EnumNames with
 * one of these types must include this header first, so that the specialisation is known.
 */
#pragma once
// The names the test screens' drop-downs list for the banner and promotion enumerations: the
// services' own names of the values, in declaration order.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "framework/ui/enum_names.h"
#include "services/ads/banner_show_options.h"
#include "services/ads/sdk_banner_ad_component.h"
#include "services/promotion/net/promot_records.h"
#include "services/promotion/views/promot_banner_options.h"

namespace test_scenes {

// Takes any callable whose result can become a std::string. The entries keep the order of the
// list, and a value listed twice would appear twice.
template <typename E, typename NameOf>
std::vector<std::pair<E, std::string>> NamedValues(std::initializer_list<E> values, NameOf name) {
    std::vector<std::pair<E, std::string>> entries;
    for (E value : values) entries.emplace_back(value, name(value));
    return entries;
}

inline std::string PromotBannerOptionName(SDKBannerAdComponent::PromotBannerOption option) {
    // Every value other than ForcePromotBanner reads "None", so a new option needs its own case
    // here as well as a place in the Entries list below.
    return option == SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner ? "ForcePromotBanner" : "None";
}

}  // namespace test_scenes

template <>
struct EnumNames<Lumora::PromotPlatformType> {
    static const char* TypeName() { return "PromotPlatformType"; }
    static const std::vector<std::pair<Lumora::PromotPlatformType, std::string>>& Entries() {
        using P = Lumora::PromotPlatformType;
        // The values are listed by hand: one left out gets no entry, and the compiler does not
        // report it.
        static const auto entries =
            test_scenes::NamedValues({P::Unknown, P::Android, P::IOS, P::Android_TapTap}, Lumora::PlatformTypeName);
        // The reference stays valid until the program shuts down, because the table is a
        // function-local static.
        return entries;
    }
};

template <>
struct EnumNames<Lumora::PromotBannerType> {
    static const char* TypeName() { return "PromotBannerType"; }
    static const std::vector<std::pair<Lumora::PromotBannerType, std::string>>& Entries() {
        using T = Lumora::PromotBannerType;
        static const auto entries = test_scenes::NamedValues({T::SmartBanner, T::Banner}, Lumora::BannerTypeName);
        return entries;
    }
};

template <>
struct EnumNames<AdBannerPosition> {
    static const char* TypeName() { return "AdBannerPosition"; }
    static const std::vector<std::pair<AdBannerPosition, std::string>>& Entries() {
        static const auto entries = test_scenes::NamedValues(
            {AdBannerPosition::TOP, AdBannerPosition::BOTTOM}, [](AdBannerPosition p) { return BannerPositionName(p); });
        return entries;
    }
};

template <>
struct EnumNames<SDKBannerAdComponent::PromotBannerOption> {
    // The name is given without the enclosing class, although the type itself is nested in
    // SDKBannerAdComponent.
    static const char* TypeName() { return "PromotBannerOption"; }
    static const std::vector<std::pair<SDKBannerAdComponent::PromotBannerOption, std::string>>& Entries() {
        using O = SDKBannerAdComponent::PromotBannerOption;
        static const auto entries =
            test_scenes::NamedValues({O::None, O::ForcePromotBanner}, test_scenes::PromotBannerOptionName);
        return entries;
    }
};
