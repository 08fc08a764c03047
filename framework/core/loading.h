#pragma once
#include <memory>
#include <string>

#include "engine/core/async_operation.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// The component of the loading scene. Menus and levels go through it with
// Loading::LoadScene(target, "Loading"): the target is remembered, a covered change opens the
// loading scene, and this component loads the target in the background while it shows the
// progress (the asynchronous variant), or waits a set time and fades over (the timed variant).
class Loading : public engine::Behaviour {
    ENGINE_COMPONENT(Loading, engine::Behaviour)
public:
    // Remembers the target and opens the loading scene through a covered change at speed 2.
    static void LoadScene(const std::string& sceneName, const std::string& loadingScene);
    // The target of the next load; kept for the whole run.
    static inline std::string loadName;
    // The scene the player asked from, where a load that fails goes back to.
    static inline std::string returnName;

    // Starts the background load of loadName (called by name 1 s after creation).
    void StartLoadScene();

    std::shared_ptr<engine::AsyncOperation> async;
    int progress = 0;  // whole percent, truncated
    float value = 0;   // 0..1, for display components
    float keepTime = 0;
    bool isAsync = true;
    float totleTime = 0;
    bool isStart = false;
    engine::Ref<engine::Text> LoadingText;
    engine::Ref<engine::Image> LoadingImage;

    void Awake() override;
    void Update() override;

private:
    engine::Routine LoadTarget();
};
