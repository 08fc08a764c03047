#pragma once
#include <string>
#include <vector>

// The level keys of the game data that contain `word` ("CareerMode", "ConstructionCrane"), in
// store order.
std::vector<std::string> LevelKeysContaining(const std::string& word);
