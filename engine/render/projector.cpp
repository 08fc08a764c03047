/*
 * Registers the component and exposes the frustum settings, the ignored layers and the material to
 * reflection under their member names. No projection is computed here; the values are only held
 * for others to read.
 */
#include "engine/render/projector.h"

#include "engine/core/reflection.h"

namespace engine {

ENGINE_REGISTER(Projector)

void Projector::Reflect(TypeBuilder<Projector>& t) {
    t.Field("nearClipPlane", &Projector::nearClipPlane)
        .Field("farClipPlane", &Projector::farClipPlane)
        .Field("fieldOfView", &Projector::fieldOfView)
        .Field("aspectRatio", &Projector::aspectRatio)
        .Field("orthographic", &Projector::orthographic)
        .Field("orthographicSize", &Projector::orthographicSize)
        .Field("ignoreLayers", &Projector::ignoreLayers)
        .Field("material", &Projector::material);
}

}  // namespace engine
