#pragma once
#include "engine/core/object.h"

namespace catalogue {

// Asset kinds the catalogue names that the engine has no loader for: editor and package data the
// game keeps under Resources/ but never reads. Their entries name them; loading them finds nothing.
class PhysicMaterialAsset : public engine::Object {};
class ShaderAsset : public engine::Object {};
class GuiSkinAsset : public engine::Object {};
class TweenSettingsAsset : public engine::Object {};

}  // namespace catalogue
