/*
 * Mirrors world objects as images on a map panel. Points and blocks register themselves through
 * the add methods, which create an image for each. Blocks are placed once, whereas points are
 * checked every frame and moved when something their placement depends on has changed. The
 * player's point then shifts the map and turns the centre, which in turn feeds the placement of
 * the other icons. Always-shown icons are held within a circle or within four edge markers.
 */
#include "levels/ui/minimap/mini_map.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/screen.h"
#include "framework/core/time_manager.h"
#include "levels/ui/minimap/mini_map_kuai.h"
#include "levels/ui/minimap/mini_map_point.h"

ENGINE_REGISTER(MiniMap)
void MiniMap::Reflect(engine::TypeBuilder<MiniMap>& t) {
    t.Field("points", &MiniMap::points)
        .Field("kuais", &MiniMap::kuais)
        .Field("limits", &MiniMap::limits)
        .Field("map", &MiniMap::map)
        .Field("center", &MiniMap::center)
        .Field("drager", &MiniMap::drager)
        .Field("scale", &MiniMap::scale)
        .Field("centeroffset", &MiniMap::centeroffset)
        .Field("followPlayer", &MiniMap::followPlayer)
        .Field("isAngleFollowPlayer", &MiniMap::isAngleFollowPlayer)
        .Field("useRange", &MiniMap::useRange)
        .Field("range", &MiniMap::range)
        .Field("closeButton", &MiniMap::closeButton)
        .Field("oldPos", &MiniMap::oldPos)
        .Field("oldSize", &MiniMap::oldSize)
        .Field("isOpen", &MiniMap::isOpen)
        .Field("rectTransform", &MiniMap::rectTransform)
        .Field("closePanel", &MiniMap::closePanel)
        .Field("openButton", &MiniMap::openButton)
        .Method("FreashPoints", &MiniMap::FreashPoints)
        .Method("DelaySetRange", &MiniMap::DelaySetRange)
        .Method("CloseBigMap", &MiniMap::CloseBigMap)
        .Method("OnClose", &MiniMap::OnClose)
        .Method("OpenBigMap", &MiniMap::OpenBigMap)
        .Method("OpenOver", &MiniMap::OpenOver);
}

namespace {

// These values index both the limits list and the copied bounds, so the markers must be assigned
// in this order: top, bottom, left, right.
enum Limit { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3 };

// A placement of the interface as it stands now: rectangles are laid out lazily.
engine::Vector3 WorldOf(engine::Transform* t) {
    if (auto* rect = engine::ComponentCast<engine::RectTransform>(t)) rect->SyncPlacement();
    return t->Position();
}

// The heading of a world object: its turn about the vertical axis, in degrees.
float Heading(const engine::Transform* object) { return object->EulerAngles().y; }

// An icon or block shape: an image named after its world object, under `parent`.
engine::Image* MakeMapImage(const std::string& name, engine::Transform* parent, engine::Sprite* sprite,
                            engine::Vector2 size, engine::Color color) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetLayer(parent->gameObject->Layer());
    auto* rect = engine::RectTransform::Ensure(object);
    rect->SetParent(parent, false);
    rect->SetSizeDelta(size);
    rect->SetLocalScale(engine::Vector3::One());
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    return image;
}

// From the back: an object asks again when it starts, just after it registered on being enabled.
template <typename T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* item) {
    // Compares addresses, so two objects with equal settings still count as different entries.
    return std::any_of(list.rbegin(), list.rend(), [item](const engine::Ref<T>& entry) { return entry.Get() == item; });
}

}  // namespace

// Puts the map into its small, closed state and remembers the panel's position and size.
// CloseBigMap animates back to these values, so they must be read before anything enlarges the
// panel.
void MiniMap::Awake() {
    rectTransform = engine::RectTransform::Ensure(gameObject);
    single = this;
    if (drager) drager->SetEnabled(false);
    if (closeButton) {
        // The listener holds a reference that it tests on each click, so a click arriving after
        // the map is gone does nothing.
        engine::Ref<MiniMap> self(this);
        closeListener_ = closeButton->onClick.AddListener([self] {
            if (self) self->OnClose();
        });
        closeButton->gameObject->SetActive(false);
    }
    oldPos = rectTransform->anchoredPosition;
    oldSize = rectTransform->sizeDelta;
}

void MiniMap::Start() {
    DelaySetRange();
    // Measured a second time two seconds later, so that a layout which settles after Start
    // replaces the first result.
    Invoke("DelaySetRange", 2);
}

void MiniMap::OnDestroy() {
    if (closeButton) closeButton->onClick.RemoveListener(closeListener_);
}

void MiniMap::Update() { FreashPoints(); }

// Without a map rectangle the icons hang directly under this object.
engine::Transform* MiniMap::IconParent() const { return map ? static_cast<engine::Transform*>(map.Get()) : transform; }

bool MiniMap::LimitsComplete() {
    // The size test comes first because the range of four entries may be formed only when the list
    // is that long.
    bool complete = limits.size() >= 4 && std::all_of(limits.begin(), limits.begin() + 4, [](const auto& l) { return l != nullptr; });
    if (!complete && !warnedLimits_) {
        warnedLimits_ = true;
        engine::Log::Warning("MiniMap " + gameObject->Name() + ": its four edge markers (limits) are not all set; icons are not held inside.",
                             gameObject);
    }
    return complete;
}

void MiniMap::DelaySetRange() {
    // With markers missing, the range keeps the value it was configured with.
    if (!LimitsComplete()) return;
    // Half the height between the markers is the radius: a top at 300 and a bottom at 100 give
    // 100.
    range = (WorldOf(limits[kTop]).y - WorldOf(limits[kBottom]).y) * 0.5f;
}

void MiniMap::AddPoint(MiniMapPoint* miniPoint) {
    // A repeated registration must stop here, or a second image would replace the reference to the
    // first and leave that one on the map with no owner.
    if (!miniPoint || Contains(points, miniPoint)) return;
    miniPoint->inMiniMapUI = MakeMapImage(miniPoint->gameObject->Name(), IconParent(), miniPoint->pointSptite.Get(),
                                          {miniPoint->width, miniPoint->height}, miniPoint->uiColor);
    points.emplace_back(miniPoint);
}

void MiniMap::RemovePoint(MiniMapPoint* miniPoint) {
    if (!miniPoint) return;
    for (auto it = points.begin(); it != points.end();) {
        if (it->Get() != miniPoint) {
            ++it;
            continue;
        }
        // The icon belongs to the map, so it is destroyed here, and the point's reference is
        // cleared so that it does not refer to a dead image.
        if (miniPoint->inMiniMapUI) engine::Destroy(miniPoint->inMiniMapUI->gameObject);
        miniPoint->inMiniMapUI = nullptr;
        it = points.erase(it);
    }
}

// A block remembers its own index, which makes this a constant-time test. Checking both the range
// and the identity means an outdated index gives false rather than a wrong match.
bool MiniMap::Holds(const MiniMapKuai* miniMapKuai) const {
    return miniMapKuai->slot_ < kuais.size() && kuais[miniMapKuai->slot_].Get() == miniMapKuai;
}

void MiniMap::AddMapKuai(MiniMapKuai* miniMapKuai) {
    if (!miniMapKuai || Holds(miniMapKuai)) return;
    engine::Transform* block = miniMapKuai->transform;
    engine::Image* shape = MakeMapImage(miniMapKuai->gameObject->Name(), IconParent(), miniMapKuai->mapSprite.Get(),
                                        {miniMapKuai->size, miniMapKuai->size}, miniMapKuai->uiColor);
    // Placed through its anchored position too: the layout places a rect from it (the map's
    // anchor point is its origin), so a bare local position would be lost at the first layout.
    shape->transform->SetLocalPosition({block->Position().x, block->Position().z, 0});
    if (engine::RectTransform* rect = shape->GetRectTransform()) rect->SetAnchoredPosition({block->Position().x, block->Position().z});
    // The sign is reversed because a turn about the vertical axis and one about the screen's depth
    // axis run opposite ways on the map: a heading of 90 becomes -90.
    shape->transform->SetLocalEulerAngles({0, 0, -Heading(block)});
    // Earlier siblings are drawn first, so blocks lie beneath the point icons.
    shape->transform->SetAsFirstSibling();
    miniMapKuai->inMiniMapUI = shape;
    // Taken before the append, when the size equals the index the new entry will get.
    miniMapKuai->slot_ = kuais.size();
    kuais.emplace_back(miniMapKuai);
}

void MiniMap::RemoveMapKuai(MiniMapKuai* miniMapKuai) {
    if (!miniMapKuai) return;
    if (miniMapKuai->inMiniMapUI) engine::Destroy(miniMapKuai->inMiniMapUI->gameObject);
    miniMapKuai->inMiniMapUI = nullptr;
    // The remembered index must be confirmed before it is used, as the swap below would otherwise
    // remove a different block.
    if (!Holds(miniMapKuai)) {
        // Not where it was put: the list was changed from outside.
        std::erase_if(kuais, [miniMapKuai](const engine::Ref<MiniMapKuai>& entry) { return entry.Get() == miniMapKuai; });
        return;
    }
    // The last block takes the leaver's place: the list's order draws nothing (the shapes' sibling
    // order does), and a level's teardown removes every block in turn.
    size_t slot = miniMapKuai->slot_;
    // With blocks A, B, C, D, removing B moves D to index 1, updates its slot and leaves A, D, C.
    // The test skips the move when the leaver is itself the last entry.
    if (slot + 1 != kuais.size()) {
        kuais[slot] = std::move(kuais.back());
        if (MiniMapKuai* moved = kuais[slot].Get()) moved->slot_ = slot;
    }
    kuais.pop_back();
}

// The result is marked ready only when the data of the chosen shape is complete: the centre for a
// circle, all four markers for a rectangle. Otherwise icons are left where they are.
MiniMap::Bounds MiniMap::ReadBounds() {
    Bounds bounds;
    if (useRange) {
        if (!center) return bounds;
        bounds.middle = WorldOf(center.Get());
    } else {
        if (!LimitsComplete()) return bounds;
        for (int i = 0; i < 4; ++i) bounds.limits[i] = WorldOf(limits[i]);
    }
    bounds.ready = true;
    return bounds;
}

void MiniMap::HoldInside(engine::Transform* icon, const Bounds& bounds) {
    if (!bounds.ready) return;
    engine::Vector3 position = WorldOf(icon);
    if (useRange) {
        const engine::Vector3& middle = bounds.middle;
        engine::Vector2 offset{position.x - middle.x, position.y - middle.y};
        // An icon inside or on the circle stays put, which also keeps a zero offset from being
        // normalized as long as the range is not negative.
        if (offset.Magnitude() <= range) return;
        // Pulls the icon to the rim along its own direction. With the middle at (100, 100), range
        // 50 and an icon at (180, 160), the offset (80, 60) has length 100 and shrinks to (40,
        // 30), giving (140, 130).
        engine::Vector2 edge = offset.Normalized() * range;
        icon->SetPosition({middle.x + edge.x, middle.y + edge.y, position.z});
        return;
    }
    // Each axis is clamped on its own, so an icon beyond a corner ends up in that corner.
    position.y = std::min(position.y, bounds.limits[kTop].y);
    position.y = std::max(position.y, bounds.limits[kBottom].y);
    position.x = std::max(position.x, bounds.limits[kLeft].x);
    position.x = std::min(position.x, bounds.limits[kRight].x);
    icon->SetPosition(position);
}

// Everything an icon's placement follows from, compared exactly: any change places it again.
std::array<float, 32> MiniMap::PlacementInputs(MiniMapPoint* point, const Bounds* bounds) {
    // Unused places stay zero, so whole arrays can be compared. At most 30 of the 32 places are
    // filled, by an always-shown point with a map, a centre and edge markers. The helper does not
    // check the index, so adding more inputs requires a larger array here and in the point.
    std::array<float, 32> in{};
    size_t n = 0;
    auto add = [&](float v) { in[n++] = v; };
    auto add2 = [&](engine::Vector2 v) { add(v.x); add(v.y); };
    auto add3 = [&](engine::Vector3 v) { add(v.x); add(v.y); add(v.z); };
    add3(point->transform->Position());
    engine::Quaternion turn = point->transform->Rotation();
    add(turn.x); add(turn.y); add(turn.z); add(turn.w);
    add2(centeroffset);
    add(scale);
    // The icon hangs under the map, which moves with the player inside the turning centre of
    // the panel, on a canvas the size of the screen.
    if (map) add2(map->anchoredPosition);
    if (center) {
        add2(center->anchoredPosition);
        engine::Quaternion centerTurn = center->LocalRotation();
        add(centerTurn.z); add(centerTurn.w);
    }
    add2(rectTransform ? rectTransform->anchoredPosition : engine::Vector2{});
    add2(rectTransform ? rectTransform->sizeDelta : engine::Vector2{});
    add(static_cast<float>(engine::Screen::width));
    add(static_cast<float>(engine::Screen::height));
    // Recorded before the early return, so switching the flag counts as a change and the icon is
    // placed again.
    add(point->alwaysShow ? 1.0f : 0.0f);
    if (!point->alwaysShow || !bounds) return in;
    add(useRange ? 1.0f : 0.0f);
    add(range);
    add(bounds->ready ? 1.0f : 0.0f);
    if (useRange) {
        add3(bounds->middle);
    } else {
        add(bounds->limits[kTop].y);
        add(bounds->limits[kBottom].y);
        add(bounds->limits[kLeft].x);
        add(bounds->limits[kRight].x);
    }
    return in;
}

void MiniMap::FreashPoints() {
    // Points destroyed without being disabled, or whose icon someone removed, are dropped here.
    std::erase_if(points, [](const engine::Ref<MiniMapPoint>& point) { return !point || !point->inMiniMapUI; });
    // Read once, when the first always-shown icon needs them: the edges do not move meanwhile.
    std::optional<Bounds> bounds;
    for (const auto& entry : points) {
        MiniMapPoint* point = entry.Get();
        auto* icon = engine::RectTransform::Ensure(point->inMiniMapUI->gameObject);
        // Guarantees that the bounds exist for an always-shown point, which the dereference
        // further down relies on.
        if (point->alwaysShow && !bounds) bounds = ReadBounds();
        std::array<float, 32> inputs = PlacementInputs(point, bounds ? &*bounds : nullptr);
        // Placed again from the same inputs it would land where it already is.
        bool changed = !point->placed || inputs != point->placedFrom;
        point->placedFrom = inputs;
        point->placed = true;
        float heading = Heading(point->transform);
        if (changed) {
            engine::Vector3 world = point->transform->Position();
            // With an offset of (10, 0) and a scale of 2, a point at x 30 and z 50 lands at (70,
            // 100).
            icon->SetAnchoredPosition(centeroffset + engine::Vector2(world.x, world.z) * scale);
            icon->SetLocalEulerAngles({0, 0, -heading});
            if (point->alwaysShow) {
                HoldInside(icon, *bounds);
                icon->SyncPlacement();  // the move becomes the icon's anchored position
            }
        }
        // Runs even when the player's icon did not change, so a map reset by CloseBigMap is
        // centred again on the next frame. Icons handled before the player see the shifted map one
        // frame later, through their recorded inputs.
        if (point->type != MiniMapPoint::MiniPointType::Player) continue;
        // The opposite shift brings the player to the map's origin: an icon at (120, -40) moves
        // the map to (-120, 40).
        if (followPlayer && map) map->SetAnchoredPosition(-icon->anchoredPosition);
        // Turning the centre by the heading cancels the icon's own reversed turn, so the player
        // points up and the surroundings rotate.
        if (isAngleFollowPlayer && center) center->SetLocalEulerAngles({0, 0, heading});
    }
}

// Returns the panel to the small view. The flags and buttons switch at once, while size and
// position take half a second to reach the values saved in Awake. Following is switched on again,
// so the next refresh recentres the map after the reset to zero.
void MiniMap::CloseBigMap() {
    if (closePanel) closePanel->SetActive(false);
    if (openButton) openButton->SetActive(true);
    isAngleFollowPlayer = true;
    if (drager) drager->SetEnabled(false);
    isOpen = false;
    engine::Tweens::SizeDelta(rectTransform.Get(), oldSize, 0.5f);
    engine::Tweens::AnchorPos(rectTransform.Get(), oldPos, 0.5f);
    if (map) map->SetAnchoredPosition({0, 0});
    if (center) {
        center->SetAnchoredPosition({0, 0});
        center->SetLocalEulerAngles({0, 0, 0});
    }
    followPlayer = true;
    if (closeButton) closeButton->gameObject->SetActive(false);
    // Game time is set to normal speed outright, not to whatever scale applied before.
    TimeManager::SetScale(1);
}

void MiniMap::OnClose() { CloseBigMap(); }
