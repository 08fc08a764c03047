/*
 * Fills the map screen with cards and follows the chosen one. Start asks for a tile per map key
 * and loads the matching card; the "FreashSceneChoose" it then posts makes the card of the stored
 * map answer with "FreashInfo", from which FreashInfo takes the current card and its description.
 */
#include "menus/older/scene_select.h"

#include <string>

#include "catalogue/sr_scenes.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "framework/core/change_scene.h"
#include "framework/core/loading.h"
#include "framework/data/main.h"
#include "menus/unlockall/unlock_animate.h"

ENGINE_REGISTER(SceneSelect)
void SceneSelect::Reflect(engine::TypeBuilder<SceneSelect>& t) {
    t.Field("sceneCreator", &SceneSelect::sceneCreator)
        .Field("info", &SceneSelect::info)
        .Method("FreashInfo", &SceneSelect::FreashInfo)
        .Method("Sake", &SceneSelect::Sake)
        .Method("OnBack", &SceneSelect::OnBack)
        .Method("OnNext", &SceneSelect::OnNext);
}

void SceneSelect::Start() {
    const std::vector<std::string> keys = Main::Sington()->GetKeysBySchema("SceneData");
    cards.clear();
    if (!sceneCreator) {
        engine::Log::Warning("SceneSelect: no card grid; no maps listed", this);
    } else {
        auto tiles = sceneCreator->MakeList(static_cast<int>(keys.size()));
        // With no keys MakeList(0) can still return one tile, so both sizes bound the loop.
        for (size_t i = 0; i < keys.size() && i < tiles.size(); ++i) {
            SceneButton* card = tiles[i] ? tiles[i]->GetComponent<SceneButton>() : nullptr;
            // A tile without a SceneButton still adds an empty entry, so cards[i] stays in step
            // with keys[i].
            cards.emplace_back(card);
            if (card) card->LoadData(keys[i]);
        }
    }
    // The observer must be in place first: the chosen card posts "FreashInfo" while handling the
    // next notification.
    NotificationCenter::DefaultCenter()->AddObserver(this, "FreashInfo");
    NotificationCenter::DefaultCenter()->PostNotification(this, "FreashSceneChoose");
}

void SceneSelect::FreashInfo(const NotificationCenter::Notification& notification) {
    auto* card = dynamic_cast<SceneButton*>(notification.sender.Get());
    if (!card) return;
    nowButton = card;
    if (info && card->data) info->SetText(card->data->GetInfo());
}

void SceneSelect::Sake() {
    if (auto* shake = engine::FindObjectOfType<UnlockAnimate>()) shake->shake();
}

void SceneSelect::OnBack() { ChangeScene::StartChange(SRScenes::Cover().Name(), 2); }
void SceneSelect::OnNext() { Loading::LoadScene(SRScenes::Garage().Name(), SRScenes::Loading().Name()); }
