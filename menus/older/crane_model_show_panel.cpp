/*
 * Shows cargo models one at a time. In the menus Start makes one model per crane level, blackens
 * those of uncompleted levels and lets FreshPage activate just the one at nowModel; OnLeft and
 * OnRight move that index and switch the arrows. In a level only the current level's model is made
 * and the paging lists stay empty.
 */
#include "menus/older/crane_model_show_panel.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/data/game_data_access.h"
#include "framework/data/main.h"
#include "framework/ui/ui_tween.h"
#include "menus/modes/level_keys.h"

ENGINE_REGISTER(CraneModelShowPanel)
void CraneModelShowPanel::Reflect(engine::TypeBuilder<CraneModelShowPanel>& t) {
    t.Field("nowModel", &CraneModelShowPanel::nowModel)
        .Field("modelSpace", &CraneModelShowPanel::modelSpace)
        .Field("inGame", &CraneModelShowPanel::inGame)
        .Field("rightButton", &CraneModelShowPanel::rightButton)
        .Field("leftButton", &CraneModelShowPanel::leftButton)
        .Field("isShow", &CraneModelShowPanel::isShow)
        .Method("FreshPage", &CraneModelShowPanel::FreshPage)
        .Method("OnLeft", &CraneModelShowPanel::OnLeft)
        .Method("OnRight", &CraneModelShowPanel::OnRight)
        .Method("OnShow", &CraneModelShowPanel::OnShow);
}

namespace {

engine::GameObject* MakeModel(const std::shared_ptr<LevelDataRecord>& level, engine::Transform* parent) {
    // A missing record or prefab gives null, which the paging list accepts.
    if (!level) return nullptr;
    auto* prefab = engine::Resources::Load<engine::GameObject>(CraneModelShowPanel::kModelFolder + level->GetViewPath());
    return prefab ? engine::Instantiate(prefab, parent, false) : nullptr;
}

}  // namespace

void CraneModelShowPanel::Start() {
    if (inGame) {
        MakeModel(Main::Sington()->GetNowModeData()->GetNowLevelData(), modelSpace.Get());
        return;
    }
    const std::vector<std::string> keys = LevelKeysContaining("ConstructionCrane");
    allModel = static_cast<int>(keys.size());
    modelShows.clear();
    for (const std::string& key : keys) {
        auto level = GameDataAccess::TryGetCustom<LevelDataRecord>(key);
        engine::GameObject* model = MakeModel(level, modelSpace.Get());
        // Null entries are kept, so an index in modelShows is also the position of the level's key
        // and allModel matches the list's length.
        modelShows.emplace_back(model);
        if (!model || !level || level->GetIsCompleted()) continue;
        // Own copies, so the level's models elsewhere keep their colours.
        for (auto* renderer : model->GetComponentsInChildren<engine::MeshRenderer>(true))
            for (auto* material : renderer->GetMaterials())
                if (material) material->SetColor("_Color", engine::Color::Black());
    }
    FreshPage();
}

void CraneModelShowPanel::FreshPage() {
    // Null entries are skipped, so a level without a model is an empty page.
    for (size_t i = 0; i < modelShows.size(); ++i)
        if (modelShows[i]) modelShows[i]->SetActive(static_cast<int>(i) == nowModel);
}

void CraneModelShowPanel::OnLeft() {
    if (rightButton && !rightButton->ActiveSelf()) rightButton->SetActive(true);
    // The arrow goes only on a press that finds nothing further: from page 1 a press shows page 0
    // with the arrow still there, and the next one stays on 0 and hides it.
    if (--nowModel < 0) {
        nowModel = 0;
        if (leftButton) leftButton->SetActive(false);
    }
    FreshPage();
}

void CraneModelShowPanel::OnRight() {
    // Brings back an arrow that OnLeft has hidden.
    if (leftButton && !leftButton->ActiveSelf()) leftButton->SetActive(true);
    // With 5 models, a press on page 4 counts to 5, falls back to 4 and hides the right arrow.
    if (++nowModel >= allModel) {
        nowModel = allModel - 1;
        if (rightButton) rightButton->SetActive(false);
    }
    FreshPage();
}

void CraneModelShowPanel::OnShow() {
    // isShow tells what the next call does, not what is on screen: starting at true, the first
    // call shows the panel and the second hides it.
    if (isShow)
        UITween::ShowTween("CraneModelPanel");
    else
        UITween::HideTween("CraneModelPanel");
    isShow = !isShow;
}
