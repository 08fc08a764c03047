#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace MobileScreenshot {

// The button that opens the gallery, with a badge counting the shots saved since it was last
// opened (kept in the preference store).
class MobileScreenshotBrowerButton : public engine::Behaviour {
    ENGINE_COMPONENT(MobileScreenshotBrowerButton, engine::Behaviour)
public:
    static constexpr const char* kElementCountKey = "MobileScreenshotBrowerButton_ElementCount";

    engine::Ref<engine::Transform> dotFlag;
    engine::Ref<engine::Text> targetElementCountText;
    engine::Ref<engine::RectTransform> rootTransform;

    // The registered button; never made or searched for.
    static MobileScreenshotBrowerButton* Instance() { return instance.Get(); }
    static void AddElementCount(int count) { FreshElementCount(elementCount + count); }
    // Stores max(count, 0) and refreshes the badge with animation.
    static void FreshElementCount(int count);
    static void ClearElementCount() { FreshElementCount(0); }
    static int GetElementCount();
    static void SetElementCount(int count);
    static int ElementCount() { return elementCount; }

    void ShowScreenshotBrowser();
    // Opens the gallery at the page of the unseen count (read before opening resets it).
    void ShowScreenshotBrowserWithIndex();

    void Start() override;
    void OnDestroy() override;

private:
    void Refresh(bool animate);

    static inline int elementCount = 0;
    static inline engine::Ref<MobileScreenshotBrowerButton> instance;
};

}  // namespace MobileScreenshot
