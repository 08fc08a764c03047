/*
 * Registers the three drag events under the names by which a scene can connect them; the
 * forwarding itself is done inline in the class.
 */
#include "tools/screenshot/mobile_screenshot_scroll_rect.h"

#include "engine/core/reflection.h"

namespace MobileScreenshot {

ENGINE_REGISTER(MobileScreenshotScrollRect)
void MobileScreenshotScrollRect::Reflect(engine::TypeBuilder<MobileScreenshotScrollRect>& t) {
    t.Field("onBeginDragEvent", &MobileScreenshotScrollRect::onBeginDragEvent)
        .Field("onDragEvent", &MobileScreenshotScrollRect::onDragEvent)
        .Field("onEndDragEvent", &MobileScreenshotScrollRect::onEndDragEvent);
}

}  // namespace MobileScreenshot
