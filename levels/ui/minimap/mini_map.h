#pragma once
#include <array>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/ui/button.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

class MiniMapPoint;
class MiniMapKuai;

// The level's minimap panel: an icon per registered object at its world X and Z, turned with its
// heading. It can keep the player's icon in the middle (`followPlayer`) and turn the map so the
// player's heading points up (`isAngleFollowPlayer`); always-shown icons stay on the edge of the
// visible area (the range circle, or the rectangle of the four edge markers).
class MiniMap : public engine::Behaviour, public engine::IPointerDownHandler {
    ENGINE_COMPONENT(MiniMap, engine::Behaviour)
public:
    static inline engine::Ref<MiniMap> single;

    std::vector<engine::Ref<MiniMapPoint>> points;
    std::vector<engine::Ref<MiniMapKuai>> kuais;
    // Edge markers of the visible area: [0] top, [1] bottom, [2] left, [3] right.
    std::vector<engine::Ref<engine::Transform>> limits;
    engine::Ref<engine::RectTransform> map;
    engine::Ref<engine::RectTransform> center;
    engine::Ref<engine::ScrollRect> drager;
    float scale = 1;
    engine::Vector2 centeroffset{0, 0};
    bool followPlayer = false;
    bool isAngleFollowPlayer = false;
    bool useRange = false;
    float range = 1;
    engine::Ref<engine::Button> closeButton;
    engine::Vector2 oldPos{0, 0};
    engine::Vector2 oldSize{0, 0};
    bool isOpen = false;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::GameObject> closePanel;
    engine::Ref<engine::GameObject> openButton;

    void AddPoint(MiniMapPoint* miniPoint);
    void RemovePoint(MiniMapPoint* miniPoint);
    void AddMapKuai(MiniMapKuai* miniMapKuai);
    void RemoveMapKuai(MiniMapKuai* miniMapKuai);
    void FreashPoints();
    void DelaySetRange();
    void CloseBigMap();
    void OnClose();
    // Enlarging has no behaviour of its own in this game.
    void OpenBigMap() {}
    void OpenOver() {}
    void OnPointerDown(engine::PointerEventData&) override {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Transform* IconParent() const;
    bool Holds(const MiniMapKuai* miniMapKuai) const;
    bool LimitsComplete();
    // Where the always-shown icons are held, read once a frame.
    struct Bounds {
        engine::Vector3 middle;
        engine::Vector3 limits[4];
        bool ready = false;
    };
    Bounds ReadBounds();
    void HoldInside(engine::Transform* icon, const Bounds& bounds);
    std::array<float, 32> PlacementInputs(MiniMapPoint* point, const Bounds* bounds);

    int closeListener_ = 0;
    bool warnedLimits_ = false;
};
