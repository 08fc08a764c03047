#pragma once
#include <memory>

#include "framework/data/level_data_record.h"

// Makes `level` (its number and record) the current mode's level, saved in one step, and opens
// the level scene through the loading scene.
void StartModeLevel(int level, const std::shared_ptr<LevelDataRecord>& levelData);
// The same without opening the level.
void StoreModeLevel(int level, const std::shared_ptr<LevelDataRecord>& levelData);
