/*
 * Shows a list of any length with a small ring of reusable pages on one sliding strip. Index i
 * belongs to strip position -i * pageDistance(), and indexes may run past either end of the list
 * until RepeatIndex wraps them. Load fills the gallery, PageStep and the drag handlers choose a
 * target through ShowPageElement, and Update moves the strip towards it. After each move
 * FreshPagePosition carries pages round to the other end and FreshElementDatas gives them their
 * records.
 */
#include "tools/screenshot/mobile_screenshot_scroll_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/core/time_manager.h"
#include "tools/screenshot/mobile_screenshot_element.h"
#include "tools/screenshot/mobile_screenshot_manager.h"

namespace MobileScreenshot {

namespace {

// A negative number counts as 0, so the result is at least 1; 120 gives 3.
int Digits(int number) { return static_cast<int>(std::to_string(std::max(number, 0)).size()); }

// Fills up with zeros but does not cut: 7 with three digits gives "007", and 1234 stays "1234".
std::string Padded(int number, int digits) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", digits, number);
    return text;
}

}  // namespace

ENGINE_REGISTER(MobileScreenshotScrollView)
void MobileScreenshotScrollView::Reflect(engine::TypeBuilder<MobileScreenshotScrollView>& t) {
    t.Field("setTimeScale", &MobileScreenshotScrollView::setTimeScale)
        .Field("manager", &MobileScreenshotScrollView::manager)
        .Field("preLoadCountInSidee", &MobileScreenshotScrollView::preLoadCountInSidee)
        .Field("preLoadDataLimit", &MobileScreenshotScrollView::preLoadDataLimit)
        .Field("loop", &MobileScreenshotScrollView::loop)
        .Field("templateElement", &MobileScreenshotScrollView::templateElement)
        .Field("elementEmptyColor", &MobileScreenshotScrollView::elementEmptyColor)
        .Field("showPosition", &MobileScreenshotScrollView::showPosition)
        .Field("pagesOffset", &MobileScreenshotScrollView::pagesOffset)
        .Field("pageRoot", &MobileScreenshotScrollView::pageRoot)
        .Field("pageMoveSpeed", &MobileScreenshotScrollView::pageMoveSpeed)
        .Field("pageMoveDuration", &MobileScreenshotScrollView::pageMoveDuration)
        .Field("loopClampCount", &MobileScreenshotScrollView::loopClampCount)
        .Field("loadingFlag", &MobileScreenshotScrollView::loadingFlag)
        .Field("rotationSpeed", &MobileScreenshotScrollView::rotationSpeed)
        .Field("leftButton", &MobileScreenshotScrollView::leftButton)
        .Field("rightButton", &MobileScreenshotScrollView::rightButton)
        .Field("emptyListTip", &MobileScreenshotScrollView::emptyListTip)
        .Field("pageIndexText", &MobileScreenshotScrollView::pageIndexText)
        .Field("pageScrollRect", &MobileScreenshotScrollView::pageScrollRect)
        .Method("PageStep", static_cast<void (MobileScreenshotScrollView::*)(int)>(&MobileScreenshotScrollView::PageStep))
        .Method("OnBeginDrag", &MobileScreenshotScrollView::OnBeginDrag)
        .Method("OnDrag", &MobileScreenshotScrollView::OnDrag)
        .Method("OnEndDrag", &MobileScreenshotScrollView::OnEndDrag);
}

void MobileScreenshotScrollView::Start() {
    if (templateElement) templateElement->gameObject->SetActive(false);
}

// The remainder keeps the sign of the index in C++, so -1 of 5 gives -1 and needs the added 5 to
// become 4. A count of 0 also returns 0, so callers must rule out an empty list before indexing.
int MobileScreenshotScrollView::RepeatIndex(int index, int count) {
    if (count <= 0) return 0;
    int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

float MobileScreenshotScrollView::pageDistance() const {
    return (templateElement ? templateElement->Width() : 0) + pagesOffset;
}

// The strip is a user-interface rect (the scroll view drags it the same way).
float MobileScreenshotScrollView::PagePosition() const { return pageRoot ? pageRoot->anchoredPosition.x : 0; }

void MobileScreenshotScrollView::SetPagePosition(float x) {
    if (!pageRoot) return;
    pageRoot->anchoredPosition.x = x;
    pageLocalPositionVector = {x, pageRoot->anchoredPosition.y, 0};
}

// Rounds to the nearest page, with an exact half going towards zero. At a distance of 100,
// position -260 gives 2.6 and so page 3, -250 gives page 2, and 160 gives page -2.
int MobileScreenshotScrollView::CaculatePageIndex(float position) const {
    float d = pageDistance();
    if (d <= 0) return 0;
    float q = -position / d;
    float magnitude = std::fabs(q);
    int whole = static_cast<int>(std::floor(magnitude));
    if (magnitude - whole > 0.5f) ++whole;
    return q < 0 ? -whole : whole;
}

// Also stores the result. It follows the strip's live position, so it changes halfway through a
// move, while TargetDataIndex already names the destination.
int MobileScreenshotScrollView::CurrentDataIndex() {
    currentDataIndex_ = CaculatePageIndex(PagePosition());
    return currentDataIndex_;
}

void MobileScreenshotScrollView::SetCurrentDataIndex(int index) {
    currentDataIndex_ = index;
    SetPagePosition(-index * pageDistance());
}

int MobileScreenshotScrollView::TargetDataIndex() const { return CaculatePageIndex(targetPagePosition); }

// The speed comes from the distance still to go, so a long jump takes as long as a single step:
// 300 units in 0.5 seconds gives 600 per second.
void MobileScreenshotScrollView::SetTargetDataIndex(int index) {
    targetPagePosition = -index * pageDistance();
    pageMoveSpeed = pageMoveDuration > 0 ? std::fabs(targetPagePosition - PagePosition()) / pageMoveDuration : 0;
}

// Wraps by the number of pages, whereas Data wraps by the number of shots. In a ring of 5, indexes
// 3 and -2 share a page.
MobileScreenshotElement* MobileScreenshotScrollView::Element(int index) const {
    if (screenshotElementList.empty()) return nullptr;
    return screenshotElementList[RepeatIndex(index, static_cast<int>(screenshotElementList.size()))].Get();
}

// An empty list yields the shared empty record, so the returned reference is valid then too.
const ScreenshotRecord& MobileScreenshotScrollView::Data(int index) const {
    if (dataList.empty()) return ScreenshotData::Empty();
    return dataList[RepeatIndex(index, Count())];
}

// Searches from the end, so of several equal records the last index is returned; -1 means a null
// page or a record not in the list.
int MobileScreenshotScrollView::DataIndex(const MobileScreenshotElement* page) const {
    if (!page) return -1;
    for (int i = Count() - 1; i >= 0; --i)
        if (ScreenshotData::Same(dataList[i].get(), page->data.get())) return i;
    return -1;
}

void MobileScreenshotScrollView::Init() {
    if (preLoadDataLimit != -1) {
        // A limit of -1 means no limit. With a limit of 4 and 3 pages a side, 4 is below 7, so the
        // sides shrink to 1.
        if (preLoadDataLimit < 2 * preLoadCountInSidee + 1) preLoadCountInSidee = std::max(0, (preLoadDataLimit - 1) / 2);
        // An odd limit leaves the same number of shots on both sides of the current one: 4 becomes
        // 5, which is 2 on each side.
        if (preLoadDataLimit % 2 == 0) ++preLoadDataLimit;
    }
    // The ring is built once and reused by later loads.
    if (!screenshotElementList.empty() || !templateElement) return;
    templateElement->gameObject->SetActive(false);
    const int pages = 2 * preLoadCountInSidee + 1;
    const int digits = Digits(pages);
    engine::Transform* parent = templateElement->transform->Parent();
    for (int i = 0; i < pages; ++i) {
        auto* copy = engine::Instantiate(templateElement.Get(), parent, true);
        if (!copy) continue;
        copy->gameObject->SetActive(true);
        // Page i starts at index i and FreshPagePosition moves it by whole ring lengths, so its
        // index wrapped by the ring size stays i. Element relies on this.
        copy->SetPosition(i * pageDistance());
        copy->transform->SetLocalRotation(templateElement->transform->LocalRotation());
        copy->transform->SetLocalScale(templateElement->transform->LocalScale());
        copy->gameObject->SetName("Element_" + Padded(i, digits));
        copy->emptyColor = elementEmptyColor;
        copy->scrollView = this;
        screenshotElementList.push_back(copy);
    }
}

void MobileScreenshotScrollView::Load(const std::vector<ScreenshotRecord>& list, int showIndex) {
    // The list is copied but its records are shared, so a picture dropped in FreshElementDatas is
    // gone for the caller's list as well.
    dataList = list;
    Init();
    const bool several = Count() >= 2;
    for (auto* button : {leftButton.Get(), rightButton.Get()}) {
        if (!button) continue;
        button->interactable = several;
        button->gameObject->SetActive(several);
    }
    if (emptyListTip) emptyListTip->SetActive(Count() == 0);
    // A negative index keeps the strip where it is.
    if (showIndex >= 0) {
        SetTargetDataIndex(showIndex);
        SetCurrentDataIndex(showIndex);
    }
    // Clears what the pages held from the previous list before new records are given out.
    for (auto& page : screenshotElementList)
        if (page) page->Clear();
    // Only the pages round the current one decode their shots (FreshElementDatas): decoding every
    // file on opening would stall a gallery of many shots.
    int current = std::clamp(RepeatIndex(CaculatePageIndex(PagePosition()), Count()), 0, std::max(Count() - 1, 0));
    ShowPageElement(current, true);
    FreshElementDatas(current);
}

void MobileScreenshotScrollView::PageStep(int step, bool withoutTween) {
    // Steps from the target, not from where the strip is now, so quick presses add up: two steps
    // right during a move to page 3 lead to page 5.
    ShowPageElement(TargetDataIndex() + step, withoutTween);
}

void MobileScreenshotScrollView::ShowPageElement(int targetIndex, bool withoutTween) {
    const int count = Count();
    const float d = pageDistance();
    if (count >= 2 && std::abs(targetIndex) > count * loopClampCount) {
        // Shift the strip back by whole laps so the index stays small; nothing visibly moves.
        int lap = count * loopClampCount;
        int sign = targetIndex > 0 ? 1 : -1;
        // With 5 shots and a loopClampCount of 10 a lap is 50, so index 51 becomes 1. The lap is a
        // multiple of the count, so the index still names the same shot.
        targetIndex -= sign * lap;
        targetPagePosition += sign * lap * d;
        SetPagePosition(PagePosition() + sign * lap * d);
    }
    if (!loop && count >= 2) {
        // Without looping the buttons mark the ends: of 5 shots, index 0 disables the left one and
        // index 4 the right one.
        if (leftButton) leftButton->interactable = targetIndex != 0;
        if (rightButton) rightButton->interactable = targetIndex < count - 1;
    }
    SetTargetDataIndex(targetIndex);
    if (withoutTween) {
        // The strip is put on the target directly, so the speed just worked out from its old place
        // is dropped.
        SetCurrentDataIndex(targetIndex);
        pageMoveSpeed = 0;
    }
    targetDataIndex_ = TargetDataIndex();
    FreshIndexTextInfo(targetDataIndex_);
}

void MobileScreenshotScrollView::OnBeginDrag() {
    // While this is set Update leaves the strip alone, so the drag and the tween do not pull
    // against each other.
    onDraging = true;
    int page = CaculatePageIndex(PagePosition());
    SetCurrentDataIndex(page);
    // Ends any move under way by making the nearest page the target too.
    SetTargetDataIndex(page);
}

void MobileScreenshotScrollView::OnEndDrag() {
    onDraging = false;
    // Glides to the nearest page, so a drag of less than half a page returns to where it began.
    ShowPageElement(CaculatePageIndex(PagePosition()), false);
}

void MobileScreenshotScrollView::Update() {
    if (setTimeScale) TimeManager::SetScale(0);
    // Scaled time would stand still at scale 0 and the strip with it, hence the unscaled step.
    const float dt = static_cast<float>(engine::Time::unscaledDeltaTime);
    if (onDraging) {
        FreshIndexTextInfo(CurrentDataIndex());
    } else {
        float position = PagePosition();
        float step = pageMoveSpeed * dt;
        float remaining = targetPagePosition - position;
        // The last step is cut short to land on the target: with 10 units left and a step of 16,
        // the strip moves 10 instead of swinging past.
        SetPagePosition(std::fabs(remaining) <= step ? targetPagePosition : position + (remaining > 0 ? step : -step));
    }
    FreshPagePosition();
}

void MobileScreenshotScrollView::FreshPagePosition() {
    const float d = pageDistance();
    const float span = d * static_cast<float>(screenshotElementList.size());
    // The quarter page of slack keeps a page at the edge from being moved on small shifts. With 2
    // pages a side and a distance of 100, the window runs from -225 to 225 and the span is 500, so
    // a page at -300 goes to 200.
    const float low = -0.25f * d - d * preLoadCountInSidee, high = d * preLoadCountInSidee + 0.25f * d;
    const float strip = PagePosition();
    // With a span of 0 the loops below would move nothing and not end.
    if (span > 0) {
        for (auto& page : screenshotElementList) {
            if (!page) continue;
            while (page->Position() + strip < low) page->SetPosition(page->Position() + span);
            while (page->Position() + strip > high) page->SetPosition(page->Position() - span);
        }
    }
    if (loadingFlag) {
        MobileScreenshotElement* current = currentElement();
        const ScreenshotRecord& record = currentData();
        bool loading = Count() > 0 && current &&
                       ((current->image && !current->image->sprite) || !record || !record->sprite);
        if (loading) {
            // The mark is shown and hidden by its scale, so its object is not switched on and off.
            loadingFlag->SetLocalScale(engine::Vector3::One());
            engine::Vector3 angles = loadingFlag->LocalEulerAngles();
            angles.z += rotationSpeed * static_cast<float>(engine::Time::unscaledDeltaTime);
            loadingFlag->SetLocalEulerAngles(angles);
        } else {
            loadingFlag->SetLocalScale(engine::Vector3{0, 0, 0});
        }
    }
    FreshElementDatas(CurrentDataIndex());
}

// Loads the current page first and then its neighbours outwards. With fewer shots than pages the
// records repeat: 2 shots on 5 pages show as 0, 1, 0, 1, 0.
void MobileScreenshotScrollView::FreshElementDatas(int targetIndex) {
    if (screenshotElementList.empty()) return;
    auto fill = [&](int index) {
        if (auto* page = Element(index)) page->Load(Data(index));
    };
    fill(targetIndex);
    for (int i = 1; i <= preLoadCountInSidee; ++i) {
        fill(targetIndex + i);
        fill(targetIndex - i);
    }
    const int count = Count();
    // Nothing is dropped when there is no limit, when the limit does not exceed the pages on the
    // strip, or when the whole list fits within it.
    if (preLoadDataLimit == -1 || preLoadDataLimit <= 2 * preLoadCountInSidee + 1 || preLoadDataLimit >= count) return;
    const int shown = RepeatIndex(targetIndex, count), keep = (preLoadDataLimit - 1) / 2;
    for (int i = 0; i < count; ++i) {
        int apart = std::abs(i - shown);
        // Measures the shorter way round the list: with 20 shots and shot 0 current, shot 19 is 1
        // away, not 19, and keeps its picture.
        apart = std::min(apart, count - apart);
        if (apart > keep && dataList[i]->tex) dataList[i]->Dispose();
    }
}

void MobileScreenshotScrollView::FreshIndexTextInfo(int index) {
    if (!pageIndexText) return;
    const int count = Count();
    const int digits = Digits(count);
    pageIndexFormat = "D" + std::to_string(digits);
    // Counts from 1 and wraps: of 12 shots, index 2 reads "03 / 12" and index -1 reads "12 / 12".
    // An empty list reads "0 / 0".
    int shown = count > 0 ? RepeatIndex(index, count) + 1 : 0;
    pageIndexText->SetText(Padded(shown, digits) + " / " + Padded(count, digits));
}

}  // namespace MobileScreenshot
