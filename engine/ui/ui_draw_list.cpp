#include "engine/ui/ui_draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/math/matrix4x4.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

struct Bucket {
    Canvas* canvas;
    int sortingOrder;
    std::vector<Graphic*> graphics;
};

void Visit(GameObject* object, int bucket, std::vector<Bucket>& buckets) {
    if (!object->ActiveInHierarchy()) return;
    if (auto* canvas = object->GetComponent<Canvas>()) {
        if (!canvas->Enabled()) return;
        if (bucket < 0 || canvas->overrideSorting) {
            buckets.push_back({canvas, canvas->sortingOrder, {}});
            bucket = static_cast<int>(buckets.size()) - 1;
        }
    }
    if (bucket >= 0)
        for (Graphic* graphic : object->GetComponents<Graphic>())
            if (graphic->IsActiveAndEnabled()) buckets[bucket].graphics.push_back(graphic);
    for (Transform* child : object->transform->Children()) Visit(child->gameObject, bucket, buckets);
}

}  // namespace

float UIDrawItem::PixelsPerUnit() const {
    return std::sqrt(std::fabs(axisX.x * axisY.y - axisX.y * axisY.x));
}

std::vector<UIDrawItem> CollectUIDrawList() {
    std::vector<UIDrawItem> items;
    if (!World::Exists()) return items;
    std::vector<Bucket> buckets;
    for (Scene* scene : World::Current().LiveScenes())
        for (GameObject* root : scene->RootGameObjects()) Visit(root, -1, buckets);
    std::stable_sort(buckets.begin(), buckets.end(),
                     [](const Bucket& a, const Bucket& b) { return a.sortingOrder < b.sortingOrder; });
    for (Bucket& bucket : buckets) {
        Canvas* root = bucket.canvas->RootCanvas();
        float scale = root->ScaleFactor();
        for (Graphic* graphic : bucket.graphics) {
            RectTransform* rect = graphic->GetRectTransform();
            if (!rect) continue;
            UIDrawItem item;
            item.graphic = graphic;
            item.canvas = root;
            item.screenRect = rect->ScreenRect();
            item.localRect = rect->GetRect();
            const Matrix4x4& toWorld = rect->LocalToWorldMatrix();
            Vector3 origin = toWorld.GetPosition(), axisX = toWorld.MultiplyVector({1, 0, 0});
            Vector3 axisY = toWorld.MultiplyVector({0, 1, 0});
            item.origin = {origin.x, origin.y};
            item.axisX = {axisX.x, axisX.y};
            item.axisY = {axisY.x, axisY.y};
            item.clipped = graphic->ClipRect(item.clipRect);
            item.color = graphic->FinalColor();
            item.scaleFactor = scale;
            auto* mask = graphic->gameObject->GetComponent<Mask>();
            item.visible = !(mask && mask->Enabled() && !mask->showMaskGraphic);
            items.push_back(item);
        }
    }
    return items;
}

}  // namespace engine
