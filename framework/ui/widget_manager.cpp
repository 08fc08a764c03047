/*
 * Runs the stack of screens. m_stack holds the open ones with the top at index 0, while
 * m_pooledWidgets lists the instances made here, open or hidden, whether or not they are meant for
 * reuse. Push settles the table row and the instance or prefab, deals with the old top, then
 * parents, initialises and shows the new screen. Pop reshows the screen beneath, hides the top
 * and, unless it is pooled, has it destroyed when its tween ends. Both first call ClearNullItems,
 * because the code after it uses the entries unchecked.
 */
#include "framework/ui/widget_manager.h"

#include <algorithm>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/sr_framework_names.h"
#include "framework/ui/compositie_widget.h"
#include "framework/ui/extensity_method_library.h"
#include "framework/ui/ui_tween.h"
#include "framework/ui/widget_database.h"

ENGINE_REGISTER_AS(Orbix::Widget::WidgetManager, "WidgetManager")

namespace Orbix::Widget {

namespace {

constexpr const char* kMissingPrefab = "Didn't Find Target Widget prefab :";

const char* BoolText(bool value) { return value ? "True" : "False"; }
std::string UnscaledNow() { return std::to_string(engine::Time::unscaledTime); }

}  // namespace

void WidgetManager::Reflect(engine::TypeBuilder<WidgetManager>& t) {
    t.Field("debugLog", &WidgetManager::debugLog)
        .Field("m_parent", &WidgetManager::m_parent)
        .Field("additionParent", &WidgetManager::additionParent)
        .Method("PopAllWidgets", &WidgetManager::PopAllWidgets)
        .Method("UnWindStack", &WidgetManager::UnWindStack)
        .Method("Pop", static_cast<void (WidgetManager::*)(bool)>(&WidgetManager::Pop));
}

void WidgetManager::Awake() {
    // The base call decides which instance is kept, so it must come before the comparison with
    // m_instance.
    wSingleton<WidgetManager>::Awake();
    if (m_instance.Get() != this) return;  // a second manager: its object is on its way out
    // A parent assigned in the scene wins; the tag lookup is only the fallback.
    if (!m_parent) {
        engine::GameObject* canvas = engine::GameObject::FindWithTag(SRFrameworkNames::Tags::Parent);
        if (!canvas) {
            engine::Log::Error("<color=red>Create new tag Parent & assign it to Canvas(parent):</color>", this);
            return;
        }
        m_parent = canvas->transform;
    }
    if (!m_stack.empty())
        engine::Log::Error("m_stack is dirty while <color=red>Create new m_stack:</color> -> " +
                               std::to_string(engine::Time::time),
                           this);
    m_stack.clear();
}

// Destroyed screens leave empty references behind in both lists. Call this before any code that
// dereferences entries without a test.
void WidgetManager::ClearNullItems() {
    ExtensityMethodLibrary::ExtensityMethod::ClearNullItem(m_stack);
    ExtensityMethodLibrary::ExtensityMethod::ClearNullItem(m_pooledWidgets);
}

WidgetDatabase* WidgetManager::Database() {
    // Loaded on first use and then kept. A failed load leaves the reference empty, so the next
    // call tries again.
    if (!m_database) m_database = engine::Resources::Load<WidgetDatabase>(WidgetDatabase::kResourceName);
    return m_database.Get();
}

// Returns a copy of the first row with this id, so a later duplicate row has no effect. An unknown
// id gives nullopt without a log line, and the composite form of Push relies on that to recognise
// a tab; only a missing table is logged here.
std::optional<WidgetData> WidgetManager::GetWidgetData(WidgetName id) {
    WidgetDatabase* table = Database();
    if (!table) {
        engine::Log::Error(kMissingPrefab + ToString(id), this);
        return std::nullopt;
    }
    for (const WidgetData& row : table->database)
        if (row.Id == id) return row;
    return std::nullopt;
}

engine::GameObject* WidgetManager::ResourceLoad(WidgetName id) {
    std::optional<WidgetData> row = GetWidgetData(id);
    if (!row) return nullptr;
    return engine::Resources::Load<engine::GameObject>(row->perfabPath);
}

engine::Transform* WidgetManager::TopAvailableParent() {
    // Screens that brought their own scaler may have been destroyed since, and the loop below
    // dereferences each entry.
    ExtensityMethodLibrary::ExtensityMethod::ClearNullItem(additionParent);
    // Goes from the newest scaler to the oldest, so a screen lands under the latest one still
    // active and under m_parent when there is none.
    for (auto it = additionParent.rbegin(); it != additionParent.rend(); ++it)
        if ((*it)->gameObject->ActiveInHierarchy()) return (*it)->transform;
    return m_parent.Get();
}

Widget* WidgetManager::CreateWidget(const WidgetData& row, engine::GameObject* prefab) {
    engine::GameObject* instance = engine::Instantiate(prefab);
    Widget* screen = instance ? instance->GetComponent<Widget>() : nullptr;
    if (!screen) {
        engine::Log::Error(kMissingPrefab + ToString(row.Id) + " (no Widget on " + row.perfabPath + ")", this);
        // Nothing would keep track of an object without a Widget, so it is removed at once.
        if (instance) engine::DestroyImmediate(instance);
        return nullptr;
    }
    // The table row decides these values, overriding whatever the prefab has stored.
    screen->SetIsPoolOnLoad(row.PoolOnLoad);
    screen->SetIsDialogWidget(row.dialogWidget);
    screen->SetId(row.Id);
    // Screens that are not pooled are listed too, so that UnWindStack can destroy them; Push
    // checks IsPoolOnLoad before it reuses an entry.
    m_pooledWidgets.emplace_back(screen);
    return screen;
}

Widget* WidgetManager::Push(WidgetName id, bool isPlayHideTween, bool lastActive, bool lastInteractive,
                            bool firstChild, bool isPlayShowTween) {
    if (debugLog) engine::Log::Info("start Push" + ToString(id) + " --> Time :" + UnscaledNow(), this);
    ClearNullItems();
    Widget* top = GetTopWidget();
    // Pushing the id that is already on top ends here, without a second Init or Show.
    if (top && top->Id() == id) return top;

    // Everything that can fail is settled before the old top is touched: a push that cannot make
    // its screen leaves the stack as it was.
    std::optional<WidgetData> row = GetWidgetData(id);
    if (!row) {
        engine::Log::Error(kMissingPrefab + ToString(id), this);
        return nullptr;
    }
    Widget* screen = nullptr;
    // The first instance with this id settles the search. If it is not pooled, `screen` stays null
    // and a new instance is made from the prefab.
    for (auto& instance : m_pooledWidgets) {
        if (instance->Id() != id) continue;
        if (instance->IsPoolOnLoad()) screen = instance.Get();
        break;
    }
    engine::GameObject* prefab = nullptr;
    if (!screen) {
        prefab = engine::Resources::Load<engine::GameObject>(row->perfabPath);
        if (!prefab || !prefab->GetComponent<Widget>()) {
            engine::Log::Error(kMissingPrefab + ToString(id) + " (" + row->perfabPath + ")", this);
            return nullptr;
        }
    }

    if (top) {
        // With dialog A over a plain screen, pushing dialog B hides A and takes it off the stack,
        // leaving B directly over the plain screen. Pushing B over the plain screen itself keeps
        // that screen beneath unless lastActive is false.
        bool replace = !lastActive || (row->dialogWidget && top->IsDialogWidget());
        if (replace) top->Hide(isPlayHideTween);
        // Applies to a kept and a replaced top alike. Widget::Show makes the group interactable
        // again when the screen returns.
        if (engine::CanvasGroup* group = top->CanvasGroup()) group->interactable = lastInteractive;
        // A replaced screen stays in the instance list: pooled, it waits for reuse; otherwise it
        // stays hidden until the stack is unwound or the scene ends.
        if (replace) m_stack.erase(m_stack.begin());
    }

    if (!screen) screen = CreateWidget(*row, prefab);
    if (!screen) return nullptr;

    engine::GameObject* object = screen->gameObject;
    if (auto* scaler = object->GetComponent<engine::CanvasScaler>()) {
        // A screen with its own scaler is not moved under another parent; it becomes a possible
        // parent for later screens. The search keeps a reused screen from being listed twice.
        if (std::find(additionParent.begin(), additionParent.end(), scaler) == additionParent.end())
            additionParent.emplace_back(scaler);
    } else {
        object->transform->SetParent(TopAvailableParent(), false);
    }
    if (firstChild) object->transform->SetAsFirstSibling();
    else object->transform->SetAsLastSibling();

    // Init comes before Show so that the screen can prepare its content before its object is
    // activated.
    screen->Init();
    screen->Show(isPlayShowTween);
    // The stack does not contain this entry during Init and Show, so a push made from inside
    // either of them ends up beneath this screen.
    m_stack.insert(m_stack.begin(), engine::Ref<Widget>(screen));
    return screen;
}

Widget* WidgetManager::Push(WidgetName compositieId, WidgetName id, bool isPlayHideTween, bool lastActive,
                            bool lastInteractive, bool firstChild, bool isPlayShowTween) {
    // An id without a table row is taken for a tab. For composite C and id T, a T without a row
    // pushes C and switches it to T; a T with its own row is pushed alone and C is ignored.
    bool isTab = compositieId != WidgetName::None && !GetWidgetData(id);
    Widget* pushed = Push(isTab ? compositieId : id, isPlayHideTween, lastActive, lastInteractive, firstChild,
                          isPlayShowTween);
    // When the composite was already on top, Push returned it unchanged, so only its tab switches.
    if (pushed && isTab) {
        if (auto* composite = dynamic_cast<CompositieWidget*>(pushed))
            composite->ChangeToWidget(id, isPlayHideTween, isPlayShowTween);
        else
            engine::Log::Error(ToString(compositieId) + " is not a composite widget; tab " + ToString(id) + " not shown",
                               this);
    }
    return pushed;
}

Widget* WidgetManager::Push(const WidgetPushData* data) {
    if (!data) return nullptr;
    return Push(data->compositieId, data->id, data->isPlayHideTween, data->lastActive, data->lastInteractive,
                data->firstChild, data->isPlayShowTween);
}

// Passes false for both tween flags, so the old top and the new screen change state without
// animation.
Widget* WidgetManager::SetPushOver(WidgetName id, bool lastActive, bool lastInteractive, bool firstChild) {
    return Push(id, false, lastActive, lastInteractive, firstChild, false);
}

Widget* WidgetManager::PushWidgets(const std::vector<WidgetName>& ids) { return PushWidgets(true, false, false, true, ids); }

Widget* WidgetManager::PushWidgets(bool lastActive, bool isPlayShowTween, const std::vector<WidgetName>& ids) {
    return PushWidgets(lastActive, false, false, isPlayShowTween, ids);
}

Widget* WidgetManager::PushWidgets(bool lastActive, bool lastInteractive, bool firstChild, bool isPlayShowTween,
                                   const std::vector<WidgetName>& ids) {
    // The result is that of the last push only: null for an empty list or when the last id fails,
    // even if earlier screens opened.
    Widget* last = nullptr;
    for (size_t i = 0; i < ids.size(); ++i) {
        // The last screen jumps to its shown state whatever the flag says. With three ids and the
        // flag set, indexes 0 and 1 animate, while index 2 tests 3 < 3 and does not.
        bool showTween = isPlayShowTween && i + 1 < ids.size();
        last = Push(ids[i], false, lastActive, lastInteractive, firstChild, showTween);
    }
    return last;
}

void WidgetManager::PushWidgets(const std::vector<WidgetPushData>& requests) {
    std::vector<WidgetPushData> pending = requests;  // a screen's Init may change the caller's list
    for (const WidgetPushData& request : pending) Push(&request);
}

// Works on index 1 and so must run while the closing top is still on the stack.
void WidgetManager::ReshowBeneath(bool isPlayShowTween) {
    if (m_stack.size() < 2) return;
    Widget* beneath = m_stack[1].Get();
    // A plain screen returns in its shown state at once; only a dialog replays its show tween, and
    // only on request.
    beneath->Show(isPlayShowTween && beneath->IsDialogWidget());
    if (engine::CanvasGroup* group = beneath->CanvasGroup()) group->interactable = true;
}

void WidgetManager::Forget(Widget* screen) {
    std::erase_if(m_pooledWidgets, [screen](const engine::Ref<Widget>& entry) { return entry.Get() == screen; });
}

// Call this after Hide. It replaces the OverCallBack that Hide has just set, so the end of the
// tween destroys the screen instead of only deactivating it. In the opposite order Hide would
// overwrite this callback and the screen would merely stay hidden.
void WidgetManager::DestroyWhenHidden(Widget* screen, bool waitForTween) {
    UITween* tween = waitForTween ? screen->UITweens() : nullptr;
    if (!tween) {
        Forget(screen);
        screen->DestroyWidget();
        return;
    }
    // Either object may be gone when the tween ends. The screen is still destroyed if only the
    // manager has disappeared.
    engine::Ref<WidgetManager> manager = this;
    engine::Ref<Widget> leaving = screen;
    tween->OverCallBack = [manager, leaving] {
        if (!leaving) return;
        if (manager) manager->Forget(leaving.Get());
        leaving->DestroyWidget();
    };
}

void WidgetManager::Pop(bool isPlayShowTween) {
    if (debugLog)
        engine::Log::Info(std::string("Pop ") + BoolText(isPlayShowTween) + " -> Time " + UnscaledNow(), this);
    ClearNullItems();
    if (m_stack.empty()) {
        engine::Log::Warning("<color=red>There is no more Widget in stack:</color> -> " + UnscaledNow(), this);
        return;
    }
    // Done before the top hides, so the screen beneath is already there while the top animates
    // away.
    ReshowBeneath(isPlayShowTween);
    Widget* top = m_stack.front().Get();
    top->Hide(true);
    if (!top->IsPoolOnLoad()) DestroyWhenHidden(top, true);
    // The entry leaves the stack at once, although the hide tween may still be running.
    m_stack.erase(m_stack.begin());
}

void WidgetManager::Pop(WidgetName id, bool isPlayShowTween) {
    if (debugLog)
        engine::Log::Error("Pop " + ToString(id) + " -> " + BoolText(isPlayShowTween) + " -> Time " + UnscaledNow(),
                           this);
    ClearNullItems();
    if (m_stack.empty()) {
        engine::Log::Warning("<color=red>There is no more item in stack:</color>", this);
        return;
    }
    ReshowBeneath(isPlayShowTween);
    // Searches from the top, so of two entries with the same id the upper one closes. Entries are
    // used unchecked because ClearNullItems ran above.
    auto it = std::find_if(m_stack.begin(), m_stack.end(), [id](const engine::Ref<Widget>& w) { return w->Id() == id; });
    if (it == m_stack.end()) {
        engine::Log::Warning("<color=red>There is no Active Widget by this Id:</color> " + ToString(id), this);
        return;
    }
    Widget* screen = it->Get();
    screen->Hide(true);
    if (!screen->IsPoolOnLoad()) DestroyWhenHidden(screen, true);
    m_stack.erase(it);
}

void WidgetManager::SetPopOver(WidgetName id) {
    if (m_stack.empty()) {
        engine::Log::Warning("<color=red>There is no more item in stack:</color>", this);
        return;
    }
    // No ClearNullItems call comes before this search, so the predicate tests each reference
    // itself.
    auto it = std::find_if(m_stack.begin(), m_stack.end(), [id](const engine::Ref<Widget>& w) { return w && w->Id() == id; });
    if (it == m_stack.end()) {
        engine::Log::Warning("<color=red>There is no Active Widget by this Id:</color> " + ToString(id), this);
        return;
    }
    Widget* screen = it->Get();
    // Removed before Hide, so code that runs on OnHide no longer finds the screen on the stack.
    // The screen beneath is not reshown here.
    m_stack.erase(it);
    screen->Hide(false);
    // Hide(false) has already deactivated the object, so there is no tween to wait for.
    if (!screen->IsPoolOnLoad()) DestroyWhenHidden(screen, false);
}

// Pop(false) only drops the show tween of the screens beneath; each closing screen still plays its
// hide tween, and pooled ones survive for reuse.
void WidgetManager::PopAllWidgets() {
    while (!m_stack.empty()) Pop(false);
}

void WidgetManager::UnWindStack() {
    // Walks a copy, since destroying a screen can run code that changes the list. Pooled and
    // hidden instances go too, without Hide or its event.
    std::vector<engine::Ref<Widget>> instances = m_pooledWidgets;
    for (auto& screen : instances)
        if (screen) screen->DestroyWidget();
    m_stack.clear();
    m_pooledWidgets.clear();
}

Widget* WidgetManager::GetWidget(int index) const {
    if (index < 0 || index >= nowStackSize()) return nullptr;
    return m_stack[static_cast<size_t>(index)].Get();
}

// Finds open screens only, the one nearest the top first; a pooled instance waiting for reuse is
// not on the stack.
Widget* WidgetManager::GetWidget(WidgetName name) const {
    for (auto& screen : m_stack)
        if (screen && screen->Id() == name) return screen.Get();
    return nullptr;
}

bool WidgetManager::CheckTopWidget(WidgetName id) const {
    Widget* top = GetTopWidget();
    if (!top) return false;
    if (top->Id() == id) return true;
    auto* composite = dynamic_cast<CompositieWidget*>(top);
    // A composite on top answers for itself and for its current tab, but the tab counts only while
    // its tabWidget exists.
    return composite && composite->currentElement.tabWidget && composite->currentElement.id == id;
}

bool WidgetManager::CheckWidget(WidgetName id) const { return GetWidget(id) != nullptr; }

void WidgetManager::UpdateWidget(WidgetName name) {
    // A request for a screen that is not open is ignored.
    if (Widget* screen = GetWidget(name)) screen->UpdateWidget();
}

}  // namespace Orbix::Widget
