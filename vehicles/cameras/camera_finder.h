#pragma once
#include "vehicles/cameras/smooth_follow.h"

// The scene's follow camera as the camera components find it: the SmoothFollow on the object
// tagged "ZekoCamera"; none when there is none.
SmoothFollow* FindZekoCamera();
