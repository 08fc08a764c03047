/*
 * Lists the scene's fields for RecordLoader and forwards both loading routes to it, with the
 * record itself as the target.
 */
#include "framework/data/scene_data_record.h"

#include "framework/data/record_loader.h"

// The visitor has to accept bool, int, float, std::string and std::shared_ptr<UnlockTypeRecord>. A
// new member stays unvisited until it gets a line here.
template <typename Visitor>
void SceneDataRecord::VisitFields(Visitor& visit) {
    visit(kIsunlcok, isunlcok);
    visit(kIsSelected, isSelected);
    visit(kMoney, money);
    visit(kViewId, viewId);
    visit(kItemSkin, itemSkin);
    visit(kLight, light);
    visit(kSceneName, sceneName);
    visit(kViewImage, viewImage);
    visit(kRoadTexture, roadTexture);
    visit(kCliffTexture, cliffTexture);
    visit(kGroundTexture, groundTexture);
    visit(kTwoTexture, twoTexture);
    visit(kBottomTexture, bottomTexture);
    visit(kInfo, info);
    visit(kSceneShowName, sceneShowName);
    visit(kUnlockType, unlockType);
}

void SceneDataRecord::LoadFromDict(const std::string& dataKey, const engine::DataItem* dict) {
    RecordLoader::FromDict(*this, dataKey, dict);
}

void SceneDataRecord::LoadFromSavedData(const std::string& dataKey) {
    RecordLoader::FromSaved(*this, dataKey);
}
