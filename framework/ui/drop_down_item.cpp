/*
 * Builds item elements from a list of texts, keeps one text as the selected value, and opens or
 * folds the panel with tweens. Init matches the elements to the list, lays them out through
 * UpdateSizeInfo, sets the value and ends by folding. Each fold or unfold first calls
 * SetSortOrder, which moves the menu root and the mask between their own places and the root
 * canvas. OnElementToggle turns an element's position in itemButtons into the text at the same
 * position in itemList, so the two lists must stay in step.
 */
#include "framework/ui/drop_down_item.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER(DropDownItem)
void DropDownItem::Reflect(engine::TypeBuilder<DropDownItem>& t) {
    // The casts below pick the overload without parameters, because the bare method name would be
    // ambiguous.
    t.Field("alignElementWithContent", &DropDownItem::alignElementWithContent)
        .Field("AutoInit", &DropDownItem::AutoInit)
        .Field("autoInitDelayTime", &DropDownItem::autoInitDelayTime)
        .Field("foldFlag", &DropDownItem::foldFlag)
        .Field("foldScale", &DropDownItem::foldScale)
        .Field("unfoldScale", &DropDownItem::unfoldScale)
        .Field("direction", &DropDownItem::direction)
        .Field("foldArrowRotation", &DropDownItem::foldArrowRotation)
        .Field("unfoldArrowRotation", &DropDownItem::unfoldArrowRotation)
        .Field("foldArrowFlag", &DropDownItem::foldArrowFlag)
        .Field("selectValue", &DropDownItem::selectValue)
        .Field("itemTemplate", &DropDownItem::itemTemplate)
        .Field("itemButtonRoot", &DropDownItem::itemButtonRoot)
        .Field("menuBgMask", &DropDownItem::menuBgMask)
        .Field("menuRoot", &DropDownItem::menuRoot)
        .Field("itemList", &DropDownItem::itemList)
        .Field("itemButtons", &DropDownItem::itemButtons)
        .Field("ValueChangeEvent", &DropDownItem::ValueChangeEvent)
        .Field("Value", &DropDownItem::value_)
        .Method("ToggleFold", static_cast<void (DropDownItem::*)()>(&DropDownItem::ToggleFold))
        .Method("OnElementToggle", &DropDownItem::OnElementToggle)
        .Method("UpdateSizeInfo", static_cast<void (DropDownItem::*)()>(&DropDownItem::UpdateSizeInfo))
        .Method("UpdateSelectText", &DropDownItem::UpdateSelectText)
        .Method("SetSortOrder", &DropDownItem::SetSortOrder)
        .Method("Init", static_cast<void (DropDownItem::*)()>(&DropDownItem::Init));
}

namespace {

std::string UnscaledTimeText() {
    std::ostringstream text;
    text << engine::Time::unscaledTime;
    return text.str();
}

void SetAnchorAndPivot(engine::RectTransform* rect, Vector2 point) {
    rect->anchorMin = point;
    rect->anchorMax = point;
    rect->pivot = point;
}

bool OpensVertically(DropDownItem::DropDownDirction direction) {
    return direction == DropDownItem::DropDownDirction::Up || direction == DropDownItem::DropDownDirction::Down;
}

}  // namespace

void DropDownItem::Start() {
    if (!AutoInit) return;
    // The drop-down may be gone before the delay ends, so the callback holds a reference and tests
    // it instead of using a bare this pointer.
    engine::Ref<DropDownItem> self(this);
    engine::Tweens::DelayedCall(autoInitDelayTime, [self] {
        if (self) self->Init();
    }, true);
}

// Value

std::string DropDownItem::CheckTargetSelect(const std::string& value) const {
    if (std::find(itemList.begin(), itemList.end(), value) != itemList.end()) return value;
    engine::Log::Error(gameObject->Name() + " didn't have a selection of Value(" + value + ")", gameObject);
    return emptyValue;
}

void DropDownItem::SetValue(const std::string& value) {
    // An unlisted value is replaced by emptyValue before the comparison, so a second unlisted
    // value in a row counts as no change and raises no event.
    std::string checked = CheckTargetSelect(value);
    if (checked == value_) return;
    value_ = checked;
    // Listeners run after value_ is stored but before the refresh, so they read the new Value()
    // while the face may still show the old text. If a listener sets another value, the refresh
    // below uses that one.
    ValueChangeEvent.Invoke(this);
    UpdateSelectText();
}

void DropDownItem::UpdateSelectText() {
    if (DropDownItemElement* face = selectValue.Get()) face->SetText(value_);
    for (auto& element : itemButtons)
        if (DropDownItemElement* e = element.Get()) e->SetToggleWithoutEvent(e->Equals(value_));
}

// Initialisation

bool DropDownItem::HasRequiredParts() {
    // menuRoot is not required, because MenuRoot() falls back to the drop-down's own transform.
    if (selectValue && itemTemplate && itemButtonRoot && menuBgMask && foldArrowFlag) return true;
    engine::Log::Error(gameObject->Name() + ": a drop-down needs its face, item template, panel, mask and arrow",
                       gameObject);
    return false;
}

void DropDownItem::Init(const std::vector<std::string>& targetList, const std::string& selectItem) {
    if (!HasRequiredParts()) return;
    // Init() passes itemList itself as targetList, in which case this assignment leaves it
    // unchanged.
    itemList = targetList;
    itemTemplate->gameObject->SetActive(false);

    bool vertical = OpensVertically(direction);
    // The cross axis is the one the panel does not open along. A face of 200 by 40 that opens
    // downward gives the panel and its elements a width of 200.
    auto crossAxis = vertical ? engine::RectTransform::Axis::Horizontal : engine::RectTransform::Axis::Vertical;
    Vector2 faceSize = selectValue->size();
    float crossLength = vertical ? faceSize.x : faceSize.y;
    if (alignElementWithContent) {
        itemButtonRoot->SetSizeWithCurrentAnchors(crossAxis, crossLength);
        if (engine::RectTransform* templateRect = itemTemplate->ElementRect())
            templateRect->SetSizeWithCurrentAnchors(crossAxis, crossLength);
    }

    if (itemButtons.size() != itemList.size()) {
        // Empty references go first so that the surplus is counted in real elements. Existing
        // elements are reused: five elements for three items lose only the last two.
        std::erase_if(itemButtons, [](const engine::Ref<DropDownItemElement>& e) { return !e; });
        while (itemButtons.size() > itemList.size()) {
            engine::Destroy(itemButtons.back()->gameObject);
            itemButtons.pop_back();
        }
    }

    for (size_t i = 0; i < itemList.size(); ++i) {
        // Missing elements are appended in order, so i equals the size here and the new element
        // lands at index i.
        if (i >= itemButtons.size()) {
            DropDownItemElement* element = engine::Instantiate(itemTemplate.Get());
            if (!element) {
                engine::Log::Error(gameObject->Name() + ": the item template could not be copied", gameObject);
                return;
            }
            element->SetToggleWithoutEvent(false);
            element->transform->SetParent(itemButtonRoot.Get(), true);
            // Changing the parent can alter the local scale, so it is taken from the template
            // again afterwards.
            element->transform->SetLocalScale(itemTemplate->transform->LocalScale());
            itemButtons.push_back(element);
        }
        DropDownItemElement* element = itemButtons[i].Get();
        element->SetText(itemList[i]);
        if (alignElementWithContent)
            if (engine::RectTransform* rect = element->ElementRect()) rect->SetSizeWithCurrentAnchors(crossAxis, crossLength);
    }

    // This must follow the element loop, since the panel length depends on the element count, and
    // precede the scaling below, since it sets foldScale for the direction.
    UpdateSizeInfo(direction);

    // A tween still running from an earlier fold would overwrite the scale set next.
    engine::Tweens::Kill(itemButtonRoot.Get());
    itemButtonRoot->SetLocalScale(foldFlag ? foldScale : unfoldScale);

    // Storing the value first makes SetValue see no change for a listed item, so initialisation
    // raises no event. SetValue still turns an unlisted item into emptyValue. Because it returns
    // early when nothing changed, the face and elements are refreshed separately.
    value_ = selectItem;
    SetValue(selectItem);
    UpdateSelectText();
    // A panel that was open starts from unfoldScale and folds with animation; one already folded
    // has no distance to cover, so its scale tween has length 0.
    ToggleFold(true);
}

void DropDownItem::Init() { Init(itemList); }

void DropDownItem::Init(const std::vector<std::string>& targetList) {
    // The fallback is written straight to value_, so it raises no event: value C with the list A,
    // B becomes A. An empty list has no front element and is left to the check in SetValue.
    if (!targetList.empty() && std::find(targetList.begin(), targetList.end(), value_) == targetList.end())
        value_ = targetList.front();
    Init(targetList, value_);
}

void DropDownItem::Init(const std::string& selectItem) { Init(itemList, selectItem); }

void DropDownItem::Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                        const std::vector<engine::Ref<DropDownItem>>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (DropDownItem* item = items[i].Get()) item->Init(targetList, selectItem);
        else engine::Log::Error("Init items Null Element Item At Index " + std::to_string(i) + " -> " + UnscaledTimeText());
    }
}

void DropDownItem::AddListener(const std::function<void(DropDownItem*)>& callback,
                               const std::vector<engine::Ref<DropDownItem>>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (DropDownItem* item = items[i].Get()) item->ValueChangeEvent.AddListener(callback);
        else
            engine::Log::Error("AddListener items Null Element Item At Index " + std::to_string(i) + " -> " +
                               UnscaledTimeText());
    }
}

// Layout

void DropDownItem::UpdateSizeInfo() { UpdateSizeInfo(direction); }

void DropDownItem::UpdateSizeInfo(DropDownDirction targetDirection) {
    if (!HasRequiredParts()) return;
    direction = targetDirection;
    Vector2 face = selectValue->size();
    Vector2 item = itemTemplate->size();
    float count = static_cast<float>(itemButtons.size());
    // Anchors and pivot share this point on the edge next to the face, so scaling shrinks the
    // panel toward that edge. For Down, {0.5, 1} is the middle of the top edge.
    Vector2 point;
    switch (direction) {
        case DropDownDirction::Up:
            offset = {0, face.y, 0};
            interval = {0, item.y, 0};
            point = {0.5f, 0};
            break;
        case DropDownDirction::Down:
            offset = {0, -face.y, 0};
            interval = {0, -item.y, 0};
            point = {0.5f, 1};
            break;
        case DropDownDirction::Left:
            offset = {-face.x, 0, 0};
            interval = {-item.x, 0, 0};
            point = {1, 0.5f};
            break;
        case DropDownDirction::Right:
            offset = {face.x, 0, 0};
            interval = {item.x, 0, 0};
            point = {0, 0.5f};
            break;
    }
    bool vertical = OpensVertically(direction);
    // Only the axis the panel opens along collapses to 0. This replaces whatever foldScale held
    // before.
    foldScale = vertical ? Vector3{1, 0, 1} : Vector3{0, 1, 1};
    // The length covers the face and all elements: a face 40 high with four items 30 high gives
    // |-40 - 30 * 4| = 160.
    float panelLength = vertical ? std::fabs(offset.y + interval.y * count) : std::fabs(offset.x + interval.x * count);
    itemButtonRoot->SetSizeWithCurrentAnchors(
        vertical ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal, panelLength);
    SetAnchorAndPivot(itemButtonRoot.Get(), point);
    itemButtonRoot->anchoredPosition = {0, 0};
    if (engine::RectTransform* templateRect = itemTemplate->ElementRect()) {
        templateRect->anchoredPosition = {0, 0};
        SetAnchorAndPivot(templateRect, point);
    }
    for (size_t i = 0; i < itemButtons.size(); ++i) {
        DropDownItemElement* element = itemButtons[i].Get();
        if (!element) continue;
        if (engine::RectTransform* rect = element->ElementRect()) {
            SetAnchorAndPivot(rect, point);
            // The first element starts one face length away and the others follow at item size:
            // with a face of 40 and items of 30 opening down, y is -40, -70, -100 and so on.
            Vector3 position = offset + interval * static_cast<float>(i);
            rect->anchoredPosition = {position.x, position.y};
        }
        // Init switches the template off, so elements copied from it need to be activated here.
        element->gameObject->SetActive(true);
    }
}

// Folding

void DropDownItem::ToggleFold() { ToggleFold(!foldFlag); }

void DropDownItem::ToggleFold(bool flag) {
    if (!HasRequiredParts()) return;
    // The move between parents happens before the tweens start, so when folding, the menu root is
    // already back in its own place while the panel still shrinks.
    SetSortOrder(!flag);
    foldFlag = flag;

    engine::RectTransform* panel = itemButtonRoot.Get();
    engine::Tweens::Kill(panel);
    Vector3 scaleTarget = flag ? foldScale : unfoldScale;
    // The time follows the distance left: folding from a y scale of 0.4 to 0 takes 0.5 * 0.4 = 0.2
    // seconds. With the default unfoldScale the full distance is 1.
    engine::Tweens::Scale(panel, scaleTarget, foldTweenTime * (panel->LocalScale() - scaleTarget).Magnitude());

    if (auto* group = panel->gameObject->GetComponent<engine::CanvasGroup>()) {
        engine::Tweens::Kill(group);
        float alphaTarget = flag ? 0.0f : 1.0f;
        engine::Tweens::Fade(group, alphaTarget, foldTweenTime * std::fabs(group->alpha - alphaTarget));
    }

    engine::RectTransform* arrow = foldArrowFlag.Get();
    engine::Tweens::Kill(arrow);
    Vector3 rotationTarget = flag ? foldArrowRotation : unfoldArrowRotation;
    float range = (foldArrowRotation - unfoldArrowRotation).Magnitude();
    // The arrow's distance is in degrees, so it is divided by the full range: halfway through a
    // range of 90 it takes 0.5 * 45 / 90 = 0.25 seconds. Equal fold and unfold rotations give
    // range 0, and the time is then 0 instead of a division by zero.
    float arrowSeconds = range > 0 ? foldTweenTime * ((arrow->LocalEulerAngles() - rotationTarget).Magnitude() / range) : 0;
    engine::Tweens::LocalRotate(arrow, rotationTarget, arrowSeconds);
}

void DropDownItem::OnElementToggle(DropDownItemElement* clickItem) {
    // The index stays -1 for a null or unknown element, which clears every toggle and selects
    // emptyValue.
    int index = -1;
    for (size_t i = 0; i < itemButtons.size(); ++i)
        if (clickItem && itemButtons[i].Get() == clickItem) index = static_cast<int>(i);
    // The toggles are set here as well because SetValue returns early when the clicked item is
    // already the selected one; without this loop its element would not be switched back on.
    for (size_t i = 0; i < itemButtons.size(); ++i)
        if (DropDownItemElement* element = itemButtons[i].Get()) element->SetToggleWithoutEvent(static_cast<int>(i) == index);
    bool listed = index >= 0 && index < static_cast<int>(itemList.size());
    SetValue(listed ? itemList[static_cast<size_t>(index)] : emptyValue);
}

// Lifting to the top

engine::Transform* DropDownItem::MenuRoot() { return menuRoot ? menuRoot.Get() : transform; }

engine::Canvas* DropDownItem::RootCanvas() {
    // The canvas found is kept for later calls and looked up again only when the reference is
    // empty.
    if (!rootCanvas) {
        engine::GameObject* root = transform->Root()->gameObject;
        engine::Canvas* canvas = root->GetComponent<engine::Canvas>();
        if (!canvas) canvas = root->GetComponentInChildren<engine::Canvas>(true);
        rootCanvas = canvas;
    }
    return rootCanvas.Get();
}

void DropDownItem::SetSortOrder(bool topFlag) {
    if (!menuBgMask) return;
    engine::Transform* root = MenuRoot();
    engine::RectTransform* mask = menuBgMask.Get();
    // The menu root's own place, taken before it first moves, is where folding puts it back.
    if (topFlag && oldSiblingIndex == -1) {
        oldSiblingIndex = root->GetSiblingIndex();
        oldParent = root->Parent();
    }
    mask->gameObject->SetActive(topFlag);
    if (topFlag) {
        engine::Canvas* canvas = RootCanvas();
        if (!canvas) {
            engine::Log::Error(gameObject->Name() + ": a drop-down outside a canvas opens in place", gameObject);
        } else {
            mask->SetParent(canvas->transform, true);
            // The mask goes last first and the menu root after it, which leaves the menu root
            // directly above the mask and both above the other children of the canvas.
            mask->SetAsLastSibling();
            root->SetParent(canvas->transform, true);
            root->SetAsLastSibling();
        }
    } else {
        mask->SetParent(transform, true);
        mask->SetAsFirstSibling();
        // Init folds a panel that may never have been opened; -1 then means there is no stored
        // place, and the menu root stays where it is.
        if (oldSiblingIndex != -1) {
            root->SetParent(oldParent.Get(), true);
            // A sibling index counts within a parent, so the parent has to be restored first.
            root->SetSiblingIndex(oldSiblingIndex);
        }
    }
    // The mask has just changed parent, so its rectangle is set again: anchors from 0 to 1 with
    // zero offsets stretch it over the whole of the new parent, which is the canvas while open.
    mask->anchoredPosition = {0, 0};
    mask->anchorMin = {0, 0};
    mask->anchorMax = {1, 1};
    mask->SetOffsetMin({0, 0});
    mask->SetOffsetMax({0, 0});
}
