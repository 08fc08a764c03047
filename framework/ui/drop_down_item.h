#pragma once
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/ui/ui_event.h"
#include "framework/ui/drop_down_item_element.h"
#include "framework/ui/enum_names.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

// A drop-down selector: a face element showing the selected text (`Value`), a panel of item
// elements that folds and unfolds with a scale, fade and arrow animation on one of four sides,
// and a mask over the screen while open. While open the panel's menu root and the mask stand at
// the top of the root canvas so that nothing covers them. Items are texts or the names of an
// enumeration (see EnumNames).
class DropDownItem : public engine::Behaviour {
    ENGINE_COMPONENT(DropDownItem, engine::Behaviour)
public:
    enum class DropDownDirction { Up = 0, Down = 1, Left = 2, Right = 3 };
    using ItemValueChangeEvent = engine::BasicUIEvent<DropDownItem*>;

    // The empty text stands for no selection.
    static inline const std::string emptyValue;
    // Seconds for a full fold or unfold.
    static constexpr float foldTweenTime = 0.5f;

    bool alignElementWithContent = true;
    bool AutoInit = false;
    float autoInitDelayTime = 0;  // real seconds
    bool foldFlag = true;
    engine::Vector3 foldScale{1, 0, 1};
    engine::Vector3 unfoldScale{1, 1, 1};
    DropDownDirction direction = DropDownDirction::Down;
    engine::Vector3 foldArrowRotation{0, 0, 90};
    engine::Vector3 unfoldArrowRotation{0, 0, 0};
    engine::Ref<engine::RectTransform> foldArrowFlag;
    engine::Ref<DropDownItemElement> selectValue;
    engine::Ref<DropDownItemElement> itemTemplate;
    engine::Ref<engine::RectTransform> itemButtonRoot;
    engine::Ref<engine::RectTransform> menuBgMask;
    // What is lifted to the top while open; the drop-down's own transform when unset.
    engine::Ref<engine::Transform> menuRoot;
    engine::Vector3 offset;
    engine::Vector3 interval;
    std::vector<std::string> itemList;
    std::vector<engine::Ref<DropDownItemElement>> itemButtons;
    ItemValueChangeEvent ValueChangeEvent;
    engine::Ref<engine::Canvas> rootCanvas;
    // Where the menu root goes back to when the panel folds, remembered at the first unfold
    // (-1: not yet remembered).
    int oldSiblingIndex = -1;
    engine::Ref<engine::Transform> oldParent;

    const std::string& Value() const { return value_; }
    // A value that is no item is logged and becomes the empty text; a change raises
    // ValueChangeEvent, then updates the face and the elements.
    void SetValue(const std::string& value);

    void Init(const std::vector<std::string>& targetList, const std::string& selectItem);
    void Init();
    // Keeps the current value when the list has it, else selects the list's first item.
    void Init(const std::vector<std::string>& targetList);
    void Init(const std::string& selectItem);
    // Every drop-down of `items`; missing entries are logged with their index and skipped.
    static void Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                     const std::vector<engine::Ref<DropDownItem>>& items);
    static void AddListener(const std::function<void(DropDownItem*)>& callback,
                            const std::vector<engine::Ref<DropDownItem>>& items);

    template <typename EnumType>
    static std::vector<std::string> GetEnumStringList() {
        std::vector<std::string> names;
        for (const auto& entry : EnumNames<EnumType>::Entries()) names.push_back(entry.second);
        return names;
    }
    template <typename EnumType>
        requires std::is_enum_v<EnumType>
    void Init(EnumType selectItem) {
        Init(GetEnumStringList<EnumType>(), NameOf(selectItem));
    }
    template <typename EnumType>
        requires std::is_enum_v<EnumType>
    static void Init(EnumType selectItem, const std::vector<engine::Ref<DropDownItem>>& items) {
        Init(GetEnumStringList<EnumType>(), NameOf(selectItem), items);
    }
    template <typename EnumType>
        requires std::is_enum_v<EnumType>
    static void Init(const std::vector<EnumType>& targetList, EnumType selectItem,
                     const std::vector<engine::Ref<DropDownItem>>& items) {
        std::vector<std::string> names;
        for (EnumType value : targetList) names.push_back(NameOf(value));
        Init(names, NameOf(selectItem), items);
    }
    // The enumeration value `Value` names; none when it names none.
    template <typename EnumType>
    std::optional<EnumType> GetEnumValue() const {
        for (const auto& entry : EnumNames<EnumType>::Entries())
            if (entry.second == value_) return entry.first;
        return std::nullopt;
    }
    // Stores the value `Value` names and returns true; otherwise logs, leaves `target` as it was
    // and returns false.
    template <typename EnumType>
    bool TryGetEnumValue(EnumType& target) const {
        std::optional<EnumType> parsed = GetEnumValue<EnumType>();
        if (!parsed) {
            engine::Log::Error("Parse Value(" + value_ + ") to  EnumType(" + EnumNames<EnumType>::TypeName() +
                                   ") Exception :Requested value '" + value_ + "' was not found.",
                               gameObject);
            return false;
        }
        target = *parsed;
        return true;
    }

    void ToggleFold();
    // Folds (true) or unfolds (false) with animation; every part moves at the speed that carries
    // it over its whole range in foldTweenTime, so an interrupted fold goes on from where it is.
    void ToggleFold(bool flag);
    // Selects the clicked element's item; the panel stays open.
    void OnElementToggle(DropDownItemElement* clickItem);
    void UpdateSizeInfo();
    void UpdateSizeInfo(DropDownDirction targetDirection);
    // Lifts the mask and the menu root to the top of the root canvas (true) or puts them back.
    void SetSortOrder(bool topFlag);
    void UpdateSelectText();

    void Start() override;

private:
    template <typename EnumType>
    static std::string NameOf(EnumType value) {
        const std::string* name = NameOfEnumValue(value);
        return name ? *name : std::string();
    }
    std::string CheckTargetSelect(const std::string& value) const;
    bool HasRequiredParts();
    engine::Transform* MenuRoot();
    engine::Canvas* RootCanvas();

    std::string value_;
};
