#pragma once
#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "services/ads/sdk_component.h"

// An older banner-sized house advertisement: fetches a 300 x 250 picture and a click address from
// the house-ad server (the setting "ads.houseAdHost", over https) and opens the advertised page
// when tapped. It switches itself off at creation; only a caller that starts `loadbanner` shows it.
class houseadnew : public SDKComponent {
    ENGINE_COMPONENT(houseadnew, SDKComponent)
public:
    // The query after the unit id (`s=`) and the device id (`o=`, this install's id).
    static constexpr const char* kQuery =
        "&rt=android_app&u=Mozilla&o2=null&t=0&connection_type=null&listads=&c.mraid=1&sdk=banner&u_wv=MozillaAndroid";

    std::string analyticsKeyWord;
    bool sendAnalyticsEvnet = true;
    std::string bannerid = "UA-50973824-07";
    std::string bannerurl;
    std::shared_ptr<engine::Texture2D> bannerimg;

    // The request address (empty without a host).
    std::string RequestUrl() const;
    // This install's id, the one the analytics and the ad mediation send: the same on every request.
    static std::string DeviceId();
    engine::Routine loadbanner();
    void OnClick();
    void FreashData() override {}

    void Awake() override;

private:
    engine::Routine OpenClickTarget();
    std::unique_ptr<engine::Sprite> sprite_;
};
