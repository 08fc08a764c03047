#pragma once
// The scene's screen stack (index 0 is the top).
//   Creation          Awake: singleton registration, the "Parent" canvas, a fresh stack
//   Pushes            Push, SetPushOver, PushWidgets (composite-aware through WidgetPushData)
//   Pops              Pop, SetPopOver, PopAllWidgets, UnWindStack
//   Queries           GetTopWidget, GetWidget, CheckTopWidget, CheckWidget, nowStackSize
//   Table             Database, GetWidgetData, ResourceLoad
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "framework/ui/w_singleton.h"
#include "framework/ui/widget.h"
#include "framework/ui/widget_data.h"
#include "framework/ui/widget_name.h"
#include "framework/ui/widget_push_data.h"

class WidgetDatabase;
namespace engine {
class CanvasScaler;
class GameObject;
class Transform;
}  // namespace engine

namespace Orbix::Widget {

// Creates screens from the templates the widget table names, places them under the scene's
// canvas, shows and hides them with their tweens, keeps pooled ones for reuse and destroys the
// others when they leave. Found in the scene, never created; lives and dies with its scene.
class WidgetManager : public wSingleton<WidgetManager> {
    ENGINE_COMPONENT(WidgetManager, wSingleton<WidgetManager>)
public:
    // Trace pushes and pops in the log.
    bool debugLog = false;
    // The canvas screens are placed under; found by the tag "Parent" when not set.
    engine::Ref<engine::Transform> m_parent;
    // Screens that carry their own canvas; later screens go under the last active one.
    std::vector<engine::Ref<engine::CanvasScaler>> additionParent;

    void Awake() override;

    // Returns the screen pushed, now on top; none when the id has no row or its screen cannot be
    // made (the stack is then left untouched).
    Widget* Push(WidgetName id, bool isPlayHideTween = true, bool lastActive = false, bool lastInteractive = false,
                 bool firstChild = false, bool isPlayShowTween = true);
    // When `id` has no row of its own it names a tab of `compositieId`: the composite is pushed and
    // switched to that tab. Returns the screen pushed (the composite for a tab).
    Widget* Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                 bool firstChild, bool isPlayShowTween);
    // The request's push; none for no request.
    Widget* Push(const WidgetPushData* data);
    Widget* SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild);
    Widget* PushWidgets(const std::vector<WidgetName>& ids);
    Widget* PushWidgets(bool lastActive, bool isPlayShowTween, const std::vector<WidgetName>& ids);
    // Pushes the ids in order without hiding tweens; all but the last show with their tween when
    // isPlayShowTween. Returns the last screen pushed, none for an empty list.
    Widget* PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                        const std::vector<WidgetName>& ids);
    void PushWidgets(const std::vector<WidgetPushData>& requests);

    // Removes the top; the screen beneath is shown again (with its tween only when it is a dialog
    // and isPlayShowTween) and made interactable.
    void Pop(bool isPlayShowTween);
    // Removes the first screen from the top with that id; the screen at position 1 is re-shown as
    // by Pop.
    void Pop(WidgetName id, bool isPlayShowTween);
    // Removes the screen with that id at once, without tweens and without re-showing another.
    void SetPopOver(WidgetName id);
    void PopAllWidgets();
    // Destroys every screen instance and empties the stack and the instance list.
    void UnWindStack();

    int nowStackSize() const { return static_cast<int>(m_stack.size()); }
    Widget* GetTopWidget() const { return GetWidget(0); }
    Widget* GetWidget(int index) const;
    Widget* GetWidget(WidgetName name) const;
    // The top has the id, or is a composite whose current tab has it.
    bool CheckTopWidget(WidgetName id) const;
    bool CheckWidget(WidgetName id) const;
    void UpdateWidget(WidgetName name);

    // The first row with that id; none without a log when there is none. A table that cannot be
    // read logs "Didn't Find Target Widget prefab :" and the id.
    std::optional<WidgetData> GetWidgetData(WidgetName id);
    // The template of the id's row, loaded without making a screen; none when it cannot be.
    engine::GameObject* ResourceLoad(WidgetName id);
    // Loaded from the resource "WidgetDatabase" on first use, and again whenever it is gone.
    WidgetDatabase* Database();
    engine::Transform* TopAvailableParent();

    // Every screen instance made and not yet destroyed (pooled or not, on the stack or not).
    const std::vector<engine::Ref<Widget>>& Instances() const { return m_pooledWidgets; }

protected:
    std::vector<engine::Ref<Widget>> m_stack;
    std::vector<engine::Ref<Widget>> m_pooledWidgets;
    engine::Ref<WidgetDatabase> m_database;

private:
    void ClearNullItems();
    // Shows the screen at position 1 again (tween only for a dialog) and makes it interactable.
    void ReshowBeneath(bool isPlayShowTween);
    // Takes a screen that leaves the stack out of the instance list and destroys it, at the end of
    // its hide when it has a tween.
    void DestroyWhenHidden(Widget* screen, bool waitForTween);
    void Forget(Widget* screen);
    // A new screen from the row's template, or none (with a log line).
    Widget* CreateWidget(const WidgetData& row, engine::GameObject* prefab);
};

}  // namespace Orbix::Widget
