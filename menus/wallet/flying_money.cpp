/*
 * Registers the component with no reflected fields of its own; the constructor sets its rise.
 */
#include "menus/wallet/flying_money.h"

#include "engine/core/reflection.h"

ENGINE_REGISTER(FlyingMoney)
void FlyingMoney::Reflect(engine::TypeBuilder<FlyingMoney>&) {}
