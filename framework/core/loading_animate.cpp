/*
 * Makes the two object references available to content by name and does nothing else.
 */
#include "framework/core/loading_animate.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(LoadingAnimate)
void LoadingAnimate::Reflect(engine::TypeBuilder<LoadingAnimate>& t) {
    t.Field("loading", &LoadingAnimate::loading).Field("car", &LoadingAnimate::car);
}
