/*
 * CaculateOffset stores two measurements, and the move methods turn them into a vertical shift
 * carried out by a TransformAdjust. Measure first: until then lowest and offset are 0, and they
 * aren't refreshed when the object or its mesh changes later.
 */
#include "tools/layout/pivot_bottom_offset.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/render/mesh_filter.h"
#include "tools/layout/transform_adjust.h"

ENGINE_REGISTER(PivotBottomOffset)
void PivotBottomOffset::Reflect(engine::TypeBuilder<PivotBottomOffset>& t) {
    t.Field("lowest", &PivotBottomOffset::lowest)
        .Field("offset", &PivotBottomOffset::offset)
        .Method("CaculateOffset", [](PivotBottomOffset& p, const engine::Variant&) { p.CaculateOffset(); })
        .Method("MoveOffset", &PivotBottomOffset::MoveOffset)
        .Method("MoveLower", &PivotBottomOffset::MoveLower)
        .Method("SetGroudPosition", &PivotBottomOffset::SetGroudPosition);
}

bool PivotBottomOffset::CaculateOffset() {
    auto* filter = GetComponent<engine::MeshFilter>();
    engine::Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
    // The largest float as "lowest" would throw the object out of any world it is moved in.
    if (!mesh || mesh->Vertices().empty()) {
        engine::Log::Warning(gameObject->Name() + ": PivotBottomOffset found no mesh vertices; nothing measured", gameObject);
        return false;
    }
    float low = std::numeric_limits<float>::max();
    // Vertices are in the mesh's own coordinates, so the object's scale and rotation don't enter
    // the result.
    for (const engine::Vector3& v : mesh->Vertices()) low = std::min(low, v.y);
    lowest = low;
    offset = transform->Position().y - lowest;
    return true;
}

void PivotBottomOffset::MoveTargetOffset(float amount) {
    auto* adjust = GetComponent<TransformAdjust>();
    if (!adjust) adjust = gameObject->AddComponent<TransformAdjust>();
    // An adjuster already on the object may be set up for something else, so each setting used
    // here is written before Adjust runs. They stay on it afterwards.
    adjust->targetSpace = TransformAdjustSpace::World;
    adjust->targetProperties = TransformProperties::Position;
    adjust->targetCaculation = TransformAdjustCalculation::Addition;
    adjust->adjustValue = {0, amount, 0};
    adjust->Adjust();
}

// At height 3 with lowest -0.5 the shift is -2.5, which leaves the pivot at 0.5 and the lowest
// vertex at 0. The current height is read on each call, so a second call shifts by 0.
void PivotBottomOffset::SetGroudPosition() { MoveTargetOffset(-transform->Position().y - lowest); }
