/*
 * Registers four small components with reflection, two of them without fields, and computes the
 * box of DrawArea.
 */
#include "tools/toolbox/marker_components.h"

#include "engine/core/reflection.h"
#include "engine/core/transform.h"

ENGINE_REGISTER(GizmoNameLabel)
void GizmoNameLabel::Reflect(engine::TypeBuilder<GizmoNameLabel>&) {}

ENGINE_REGISTER(ReferencedFrom)
void ReferencedFrom::Reflect(engine::TypeBuilder<ReferencedFrom>&) {}

ENGINE_REGISTER(DataFillHelper)
void DataFillHelper::Reflect(engine::TypeBuilder<DataFillHelper>& t) {
    t.Field("sourceText", &DataFillHelper::sourceText).Field("resultText", &DataFillHelper::resultText);
}

ENGINE_REGISTER(DrawArea)
void DrawArea::Reflect(engine::TypeBuilder<DrawArea>& t) { t.Field("AreaColor", &DrawArea::AreaColor); }

// Mixes world position with local scale, so a parent's scale does not count: own scale 3 under a
// parent scaled 2 gives size 3.
engine::Bounds DrawArea::Area() const { return engine::Bounds(transform->Position(), transform->LocalScale()); }
