/*
 * Flattens the canvases of the live scenes into one back-to-front list of graphics with their
 * screen geometry. FindTopCanvases picks the outermost canvases in scene order, and Visit walks
 * down from each, sorting graphics into buckets that are drawn as a unit. The buckets are then
 * ordered by sortingOrder and turned into items. Scene order has to be right before that sort,
 * because it decides the ties. The list is built afresh on each call.
 */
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

// Graphics that share one sortingOrder. A nested canvas gets its own bucket only with
// overrideSorting; otherwise its graphics stay in the bucket of the canvas above.
struct Bucket {
    Canvas* canvas;
    int sortingOrder;
    std::vector<Graphic*> graphics;
};

// `bucket` is an index, as the vector may reallocate while the walk adds to it; -1 means no canvas
// has been met yet. It is passed by value, so after a nested canvas opens its own bucket, the next
// sibling still lands in the parent's.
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

// A canvas with no canvas above it, and where its object stands in the order of a walk over
// the live scenes: the scene, the root's place in it, then the child index at every level.
struct TopCanvas {
    GameObject* object;
    std::vector<size_t> place;
};

// The objects that carry an outermost canvas, in the order a walk of every live scene's
// hierarchies would meet them. Found from the canvases themselves: a level holds thousands of
// objects and a handful of canvases.
void FindTopCanvases(const std::vector<Scene*>& scenes, std::vector<TopCanvas>& tops) {
    tops.clear();
    for (Canvas* canvas : Canvas::All()) {
        GameObject* object = canvas->gameObject;
        // An object with two canvases is taken once, for the canvas GetComponent returns.
        if (!object || object->GetComponent<Canvas>() != canvas) continue;
        TopCanvas top{object, {}};
        Transform* at = object->transform;
        bool below = false;
        // Climbs to the root, noting the child index at each level, and gives up at the first
        // canvas above. Indices come deepest first: child 1 of root 2 in scene 0 is pushed as 1,
        // 2, 0 and reversed below to {0, 2, 1}.
        for (; at->Parent(); at = at->Parent()) {
            Transform* parent = at->Parent();
            if (parent->gameObject->GetComponent<Canvas>()) {
                below = true;
                break;
            }
            const auto& siblings = parent->Children();
            top.place.push_back(static_cast<size_t>(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
        }
        GameObject* root = at->gameObject;
        if (below || root->DestroyQueuedFlag()) continue;
        auto scene = std::find(scenes.begin(), scenes.end(), root->GetScene());
        if (scene == scenes.end()) continue;
        const auto& objects = (*scene)->Objects();
        auto slot = std::find_if(objects.begin(), objects.end(), [&](const auto& o) { return o.get() == root; });
        if (slot == objects.end()) continue;
        top.place.push_back(static_cast<size_t>(slot - objects.begin()));
        top.place.push_back(static_cast<size_t>(scene - scenes.begin()));
        std::reverse(top.place.begin(), top.place.end());
        tops.push_back(std::move(top));
    }
    // Vectors compare element by element, so {0, 2, 1} comes before {0, 3}. No place is the start
    // of another, since that would put one canvas above the other.
    std::sort(tops.begin(), tops.end(), [](const TopCanvas& a, const TopCanvas& b) { return a.place < b.place; });
}

}  // namespace

float UIDrawItem::PixelsPerUnit() const {
    // The determinant is the area one local unit square covers on screen. Axes (2, 0) and (0, 8)
    // give 16, hence 4 pixels per unit; the absolute value keeps mirrored axes valid.
    return std::sqrt(std::fabs(axisX.x * axisY.y - axisX.y * axisY.x));
}

std::vector<UIDrawItem> CollectUIDrawList() {
    std::vector<UIDrawItem> items;
    if (!World::Exists()) return items;
    std::vector<Bucket> buckets;
    std::vector<TopCanvas> tops;
    FindTopCanvases(World::Current().LiveScenes(), tops);
    for (const TopCanvas& top : tops) Visit(top.object, -1, buckets);
    // Stability keeps equal orders as they were found. A nested canvas with its parent's order
    // therefore draws after all of the parent's bucket, including siblings that follow it in the
    // hierarchy.
    std::stable_sort(buckets.begin(), buckets.end(),
                     [](const Bucket& a, const Bucket& b) { return a.sortingOrder < b.sortingOrder; });
    for (Bucket& bucket : buckets) {
        // For a nested canvas the scale still comes from its root.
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
            // The axes are the images of the local unit vectors, with z dropped. At (100, 50) with
            // scale 2 and no rotation, the local point (10, 0) lands at (120, 50).
            Vector3 origin = toWorld.GetPosition(), axisX = toWorld.MultiplyVector({1, 0, 0});
            Vector3 axisY = toWorld.MultiplyVector({0, 1, 0});
            item.origin = {origin.x, origin.y};
            item.axisX = {axisX.x, axisX.y};
            item.axisY = {axisY.x, axisY.y};
            item.clipped = graphic->ClipRect(item.clipRect);
            item.color = graphic->FinalColor();
            item.scaleFactor = scale;
            auto* mask = graphic->gameObject->GetComponent<Mask>();
            // Disabling the Mask makes its graphic visible again, whatever showMaskGraphic says.
            item.visible = !(mask && mask->Enabled() && !mask->showMaskGraphic);
            items.push_back(item);
        }
    }
    return items;
}

}  // namespace engine
