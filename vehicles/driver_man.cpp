/*
 * Each frame picks one of three animation states from the sign of the horizontal axis and fades to
 * it unless it is already current.
 */
#include "vehicles/driver_man.h"

#include "catalogue/sr_input.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "vehicles/virtual_axis_registry.h"

ENGINE_REGISTER(DriverMan)
void DriverMan::Reflect(engine::TypeBuilder<DriverMan>& t) { t.Field("animator", &DriverMan::animator); }

void DriverMan::Awake() { animator = gameObject->GetComponent<engine::Animator>(); }

void DriverMan::Update() {
    if (!animator) return;
    float horizontal = VirtualAxisRegistry::GetAxis(SRInput::Horizontal);
    // There is no dead zone: 0.01 already selects DriveTurnRight, and only a value of 0 gives
    // IdleDrive.
    const char* state = horizontal > 0 ? "DriveTurnRight" : horizontal < 0 ? "DriveTurnLeft" : "IdleDrive";
    // Restarting the fade every frame would freeze the figure mid-transition.
    if (!animator->IsInState(state, 0)) animator->CrossFade(state, 0.1f);
}
