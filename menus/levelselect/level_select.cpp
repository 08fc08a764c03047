/*
 * Fills a fixed set of level buttons with the levels of the chosen map. freshLevels takes the card
 * from _SceneSelect::nowButton, filters the cached level records by that card's map key, and hands
 * number, stars and lock state to the icons. It finishes by remembering the map key, which
 * _SceneSelect compares to see whether the grid is out of date.
 */
#include "menus/levelselect/level_select.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/data/game_data_access.h"
#include "menus/levelselect/scene_button.h"
#include "menus/levelselect/scene_select.h"

ENGINE_REGISTER(_LevelSelect)
void _LevelSelect::Reflect(engine::TypeBuilder<_LevelSelect>& t) {
    t.Field("sceneSelect", &_LevelSelect::sceneSelect)
        .Field("levelList", &_LevelSelect::levelList, engine::ReadOnlyAttribute{})
        .Method("freshLevels", &_LevelSelect::freshLevels)
        .Method("flashShow", &_LevelSelect::flashShow);
}

namespace {
// Level keys are a 16-character prefix and the number ("CareerMode_Level12").
constexpr size_t kLevelKeyPrefix = 16;

bool ParseLevelNumber(const std::string& key, int& number) {
    // "CareerMode_Level12" has 18 characters, so the last two are parsed and give 12; a key of 16
    // or fewer has no number.
    if (key.size() <= kLevelKeyPrefix) return false;
    const char* first = key.data() + kLevelKeyPrefix;
    const char* last = key.data() + key.size();
    auto [end, error] = std::from_chars(first, last, number);
    // The digits must reach the end of the key, so a tail such as "12a" is refused.
    return error == std::errc() && end == last;
}
}  // namespace

void _LevelSelect::freshLevels() {
    _SceneButton* chosen = sceneSelect ? sceneSelect->nowButton.Get() : nullptr;
    if (!chosen || GameDataAccess::IsNullOrEmpty(chosen->data)) {
        engine::Log::Warning("_LevelSelect: no chosen map card with a map; the level grid is left as it is", this);
        return;
    }
    const std::string& sceneKey = chosen->data->Key;

    if (allLevelDatas.empty()) allLevelDatas = GameDataAccess::GetDataList<LevelDataRecord>();
    datas.clear();
    for (auto& record : allLevelDatas)
        if (record && record->GetBelongscene() == sceneKey) datas.push_back(record);

    // A missing button keeps its place as a null entry, so index i still means the i-th button.
    if (levelItems.empty())
        for (auto& button : levelList) levelItems.emplace_back(button ? button->GetComponent<_LevelIcon>() : nullptr);

    if (datas.size() < levelItems.size())
        engine::Log::Warning("_LevelSelect: map " + sceneKey + " has " + std::to_string(datas.size()) + " levels for " +
                                 std::to_string(levelItems.size()) + " buttons; the surplus buttons are hidden",
                             this);
    for (size_t i = 0; i < levelItems.size(); ++i) {
        _LevelIcon* icon = levelItems[i].Get();
        if (!icon) continue;
        if (i >= datas.size()) {
            icon->gameObject->SetActive(false);
            continue;
        }
        // Needed because an earlier map with fewer levels may have hidden this button.
        icon->gameObject->SetActive(true);
        const LevelDataRecord& record = *datas[i];
        int number = 0;
        if (!ParseLevelNumber(record.Key, number)) {
            engine::Log::Warning("_LevelSelect: level key " + record.Key +
                                     " carries no number after its prefix; its levelNumber is shown",
                                 this);
            number = record.GetLevelNumber();
        }
        // Set before the lock calls below, which draw from these two fields.
        icon->level = number;
        icon->starCount = record.GetNowStars();
        if (record.GetIsunlcok()) icon->setUnlock();
        else icon->setLock();
    }
    // The early return above skips this, so the key keeps naming the map that is really listed.
    listedScene_ = sceneKey;
}
