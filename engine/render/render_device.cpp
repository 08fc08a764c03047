/*
 * Holds the program's one current device, unowned; null until SetCurrent installs one.
 */
#include "engine/render/render_device.h"

namespace engine {
namespace {
RenderDevice* current = nullptr;
}

RenderDevice* RenderDevice::Current() { return current; }
void RenderDevice::SetCurrent(RenderDevice* device) { current = device; }

}  // namespace engine
