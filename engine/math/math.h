#pragma once
// The engine's maths in one include.
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
