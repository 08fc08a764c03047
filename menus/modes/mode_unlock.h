#pragma once
#include <functional>
#include <string>

namespace engine {
class Component;
}

// Unlocking the current mode for diamonds, shared by the generic and the crane mode panels: with
// too few diamonds it opens the shortage dialog on `panel` (whose yes calls "GoShop") and returns
// false; otherwise it takes the price and unlocks the cached current-mode record in one saved
// step, runs `unlocked` (the panel's own lock display), plays "Buy" and posts "FreshmodeButtonState" with `panel` as sender.
bool UnlockNowModeForDiamonds(engine::Component* panel, int price, const std::function<void()>& unlocked);

// "Still need N  extra gold.\nDo you wanna buy some?"
std::string DiamondShortageText(int missing);
