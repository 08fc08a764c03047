/*
 * Binds the fields of a widget table row to their names; `perfabPath` must keep this spelling to
 * match the JSON.
 */
#include "framework/ui/widget_data.h"

namespace Orbix::Widget {

void WidgetData::Reflect(engine::RecordBuilder<WidgetData>& r) {
    r.Field("Id", &WidgetData::Id)
        .Field("perfabPath", &WidgetData::perfabPath)
        .Field("PoolOnLoad", &WidgetData::PoolOnLoad)
        .Field("dialogWidget", &WidgetData::dialogWidget);
}

}  // namespace Orbix::Widget
