/*
 * Matches map cards to map records by index and keeps track of which card is chosen. Start loads
 * the records, fills the cards and chooses the first one by posting the same "ChooseScene" message
 * that a pressed card sends. ChooseScene then moves the outline and, for an unlocked map, has
 * _LevelSelect list its levels. nowButton is the state shared with _LevelSelect, which reads the
 * chosen map from it.
 */
#include "menus/levelselect/scene_select.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/data/game_data_access.h"
#include "menus/levelselect/level_select.h"
#include "menus/levelselect/scene_button.h"
#include "menus/unlockall/unlock_all_items_scenes.h"

ENGINE_REGISTER(_SceneSelect)
void _SceneSelect::Reflect(engine::TypeBuilder<_SceneSelect>& t) {
    t.Field("unlockAllScenes", &_SceneSelect::unlockAllScenes)
        .Field("sceneList", &_SceneSelect::sceneList)
        .Field("levelSelect", &_SceneSelect::levelSelect)
        .Method("InitSceneItems", &_SceneSelect::InitSceneItems)
        .Method("ChooseScene", &_SceneSelect::ChooseScene)
        .Method("FreshUnlockAllItem", &_SceneSelect::FreshUnlockAllItem);
}

void _SceneSelect::Awake() {
    single = this;
    // Observed from Awake because Start already posts "ChooseScene"; registering after that post
    // would miss the first choice.
    NotificationCenter::DefaultCenter()->AddObserver(this, "ChooseScene");
    NotificationCenter::DefaultCenter()->AddObserver(this, "InitSceneItems");
}

void _SceneSelect::Start() {
    datas = GameDataAccess::GetDataList<SceneDataRecord>();
    sceneButtons.clear();
    // Cards without the component stay as null entries, so card i still belongs to record i.
    for (auto& card : sceneList) sceneButtons.emplace_back(card ? card->GetComponent<_SceneButton>() : nullptr);
    InitSceneItems();
    // The unlock-all offer learns the maps now, not only after a card's unlock: until then it
    // would stand there with no list and take the money for nothing.
    FreshUnlockAllItem();
    if (sceneButtons.empty() || !sceneButtons.front()) {
        engine::Log::Warning("_SceneSelect: no first map card; nothing chosen", this);
        return;
    }
    // oldButton is still empty here, so ChooseScene treats the first card as a change and draws
    // its outline.
    nowButton = sceneButtons.front();
    NotificationCenter::DefaultCenter()->PostNotification(nowButton.Get(), "ChooseScene");
}

void _SceneSelect::InitSceneItems() {
    if (sceneButtons.size() > datas.size())
        engine::Log::Warning("_SceneSelect: " + std::to_string(sceneButtons.size()) + " map cards for " +
                                 std::to_string(datas.size()) + " maps; the surplus cards are hidden",
                             this);
    for (size_t i = 0; i < sceneButtons.size(); ++i) {
        if (!sceneButtons[i]) continue;
        // With five cards and three maps, cards 0 to 2 are loaded and cards 3 and 4 are hidden.
        if (i >= datas.size()) {
            sceneButtons[i]->gameObject->SetActive(false);
            continue;
        }
        sceneButtons[i]->LoadData(datas[i]);
    }
}

void _SceneSelect::ChooseScene(const NotificationCenter::Notification& notification) {
    _SceneButton* card = notification.sender ? notification.sender->gameObject->GetComponent<_SceneButton>() : nullptr;
    if (!card) {
        engine::Log::Warning("_SceneSelect: \"ChooseScene\" from something that is no map card; ignored", this);
        return;
    }
    // Set before freshLevels is called, since that reads the chosen card from nowButton.
    nowButton = card;
    const bool unlocked = card->data && card->data->GetIsunlcok();
    if (!oldButton || oldButton != nowButton) {
        for (auto& button : sceneButtons)
            if (button && button->outline) button->outline->SetEnabled(false);
        if (card->outline) card->outline->SetEnabled(true);
        // Going from unlocked map A to locked map B moves the outline but leaves A's levels
        // listed. Unlocking B then posts the message again for the same card, and the branch below
        // finds A listed and refreshes the grid.
        if (unlocked && levelSelect) levelSelect->freshLevels();
    } else if (unlocked && levelSelect && levelSelect->ListedScene() != card->data->Key) {
        // The chosen card's map was unlocked while chosen: the grid still lists the map before it.
        levelSelect->freshLevels();
    }
    // Updated last, because the comparison above needs the previous choice.
    oldButton = nowButton;
}

void _SceneSelect::FreshUnlockAllItem() {
    if (!unlockAllScenes) return;
    // Called directly: the offer sits in the panel's window, hidden (and deaf to messages) until
    // the panel is first shown.
    if (auto* offer = unlockAllScenes->GetComponent<UnlockAllItems_Scenes>()) offer->SetSceneSelect(this);
}
