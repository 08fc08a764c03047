#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "tools/screenshot/screenshot_data.h"

namespace engine {
class Button;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace MobileScreenshot {

class MobileScreenshotElement;
class MobileScreenshotManager;

// The gallery: one shot per page on a horizontal strip the player drags or steps through, looping
// over the shots by default. Only 2 x `preLoadCountInSidee` + 1 page objects exist; they move round
// the current page as the strip scrolls. Page k is centred when the strip's local x is -k x the
// page distance; page indices are unbounded and wrap into the shots.
class MobileScreenshotScrollView : public engine::Behaviour {
    ENGINE_COMPONENT(MobileScreenshotScrollView, engine::Behaviour)
public:
    bool setTimeScale = true;
    engine::Ref<MobileScreenshotManager> manager;
    int preLoadCountInSidee = 1;
    // -1 keeps every decoded shot; otherwise only this many round the current one (made odd).
    int preLoadDataLimit = -1;
    bool loop = true;
    std::vector<ScreenshotRecord> dataList;
    std::vector<engine::Ref<MobileScreenshotElement>> screenshotElementList;
    engine::Ref<MobileScreenshotElement> templateElement;
    engine::Color elementEmptyColor{0.5f, 0.5f, 0.5f, 1};
    engine::Ref<engine::RectTransform> showPosition;
    float pagesOffset = 10;
    engine::Ref<engine::RectTransform> pageRoot;
    engine::Vector3 pageLocalPositionVector;
    float targetPagePosition = 0;
    float pageMoveSpeed = 800;
    float pageMoveDuration = 1;
    int loopClampCount = 5;
    engine::Ref<engine::Transform> loadingFlag;
    float rotationSpeed = 0;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::GameObject> emptyListTip;
    engine::Ref<engine::Text> pageIndexText;
    std::string pageIndexFormat;
    engine::Ref<engine::ScrollRect> pageScrollRect;
    bool onDraging = false;

    void Load(const std::vector<ScreenshotRecord>& list, int showIndex);
    void PageStep(int step) { PageStep(step, false); }
    void PageStep(int step, bool withoutTween);
    void ShowPageElement(int targetIndex, bool withoutTween);
    void OnBeginDrag();
    void OnDrag() {}
    void OnEndDrag();

    int CurrentDataIndex();
    void SetCurrentDataIndex(int index);
    int TargetDataIndex() const;
    void SetTargetDataIndex(int index);
    MobileScreenshotElement* currentElement() { return Element(CurrentDataIndex()); }
    const ScreenshotRecord& currentData() { return Data(CurrentDataIndex()); }
    MobileScreenshotElement* Element(int index) const;
    const ScreenshotRecord& Data(int index) const;
    static int RepeatIndex(int index, int count);
    int DataIndex(const MobileScreenshotElement* page) const;
    int DataIndexOfPage(int pageIndex) const { return DataIndex(Element(pageIndex)); }
    float pageDistance() const;
    float PagePosition() const;
    void SetPagePosition(float x);
    float LimitPosition() const { return pageDistance() * preLoadCountInSidee; }
    // The nearest page to a strip position, halves toward page 0.
    int CaculatePageIndex(float position) const;

    void Start() override;
    void Update() override;

private:
    void Init();
    void FreshPagePosition();
    void FreshElementDatas(int targetIndex);
    void FreshIndexTextInfo(int index);
    int Count() const { return static_cast<int>(dataList.size()); }

    int currentDataIndex_ = 0;
    int targetDataIndex_ = 0;
};

}  // namespace MobileScreenshot
