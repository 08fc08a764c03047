#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/async_operation.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/ui/image.h"

// The first scene's component: brings up the advertising and promotion services, plays the logos,
// loads the next scene in the background and lets it take over only once the logos are done and
// the load is complete, showing the more-games list page or asking for an interstitial on the way.
// The next scene is build scene 1, or on the very first start a configurable first scene.
class SplashScreen : public engine::Behaviour {
    ENGINE_COMPONENT(SplashScreen, engine::Behaviour)
public:
    // One logo.
    struct SplashImage {
        engine::Ref<engine::Sprite> splashSprite;
        engine::Color initColor{0, 0, 0, 0};
        engine::Color showColor{1, 1, 1, 1};
        float showDuration = 0.5f;
        float keepDuration = 0.5f;
        float hideDuration = 0.5f;
        engine::Color hideColor{0, 0, 0, 0};
        bool useScale = false;

        static void Reflect(engine::RecordBuilder<SplashImage>& b);
    };

    std::string menuAnalyticsName = "splashscreen";
    bool showPromotMoreGameList = true;
    bool showSplashLoadingAd = false;
    float additionPreloadSceneDelay = 1;
    std::string preloadScene;
    std::string firstStartUpScene;
    std::string prefsKey_hasStartUpBefore = "hasStartUpBefore";
    engine::Ref<engine::Image> splashImage;
    std::vector<SplashImage> splashAnims;
    std::shared_ptr<engine::AsyncOperation> async;
    bool hasFinishLogo = false;

    // 1 under the first-start key.
    bool HasStartUpBefore() const;
    void SetHasStartUpBefore(bool value);

    // Starts the loading routine (called by name after a delay).
    void Load_Scene();
    // Lets the next scene take over, then asks for an interstitial when so set.
    void CheckShowAd(bool ignoreMoreGameList);
    // Marks the logos as finished.
    void ChangeScene();
    // Plays the logo sequence, then calls `callback`.
    void ShowLogo(std::function<void()> callback);
    // A copy of `obj` under `parent`, active, with the original's local scale and position.
    static engine::GameObject* CopyObj(engine::GameObject* obj, engine::Transform* parent);

    void Awake() override;

private:
    engine::Routine LoadScene();
    void ReleaseActivation();
};
