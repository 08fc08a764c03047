/*
 * Filters the store's LevelData keys by a plain, case-sensitive substring search, so an empty word
 * matches every key.
 */
#include "menus/modes/level_keys.h"

#include "framework/data/main.h"

std::vector<std::string> LevelKeysContaining(const std::string& word) {
    std::vector<std::string> keys;
    for (const std::string& key : Main::Sington()->GetKeysBySchema("LevelData"))
        if (key.find(word) != std::string::npos) keys.push_back(key);
    return keys;
}
