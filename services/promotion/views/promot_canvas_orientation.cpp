#include "services/promotion/views/promot_canvas_orientation.h"

#include "engine/ui/screen.h"

namespace Lumora {

PromotCanvasOrientation::ScreenOrientation PromotCanvasOrientation::screenOrientation() {
    return engine::Screen::width > engine::Screen::height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

}  // namespace Lumora
