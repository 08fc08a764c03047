#pragma once
#include "framework/ui/w_singleton.h"

namespace KTQGames {

// The second scene-singleton base of the game's libraries; its rules are wSingleton's, so one
// implementation serves both names.
template <typename T>
using Singleton = wSingleton<T>;

}  // namespace KTQGames
