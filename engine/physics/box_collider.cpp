#include "engine/physics/box_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/physics/physics_proxies.h"
#include "engine/physics/slack_box_shape.h"

namespace engine {

ENGINE_REGISTER(BoxCollider)
void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
    t.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

detail::ShapeBuild BoxCollider::BuildShape(Vector3 scale, bool) const {
    // A flat box still needs some thickness for Bullet's margins.
    auto half = [](float size, float s) { return std::max(0.5f * std::fabs(size * s), 0.001f); };
    btVector3 extents(half(size.x, scale.x), half(size.y, scale.y), half(size.z, scale.z));
    detail::ShapeBuild build;
    auto box = std::make_unique<detail::SlackBoxShape>(extents);
    // The margin lies inside the box (its outer size stays the given one); a thin box needs a thin one.
    box->setMargin(std::min<btScalar>(0.04f, 0.5f * std::min({extents.x(), extents.y(), extents.z()})));
    build.shape = std::move(box);
    build.volume = 8 * extents.x() * extents.y() * extents.z();
    return build;
}

}  // namespace engine
