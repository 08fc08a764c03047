/*
 * Runs the rating panel: it numbers the stars under StarRoot, swaps their sprites on hover and
 * handles the three answers. Each answer logs its tap first, then does its own work, and finishes
 * through EndQuestion, which tells the level handler before the box closes.
 */
#include "progress/star_handler.h"

#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "framework/ui/message_box.h"
#include "progress/rateme_level_handler.h"
#include "progress/star_button.h"
#include "services/ads/app_infos.h"
#include "services/ads/sdk_manager.h"
#include "services/analytics/analytics_event.h"

ENGINE_REGISTER(StarHandler)
void StarHandler::Reflect(engine::TypeBuilder<StarHandler>& t) {
    t.Field("menuAnalyticsName", &StarHandler::menuAnalyticsName)
        .Field("StarRoot", &StarHandler::StarRoot)
        .Field("SelectedSprite", &StarHandler::SelectedSprite)
        .Field("UnselectedSprite", &StarHandler::UnselectedSprite)
        .Method("HoverStar", &StarHandler::HoverStar)
        .Method("HoverExitStar", &StarHandler::HoverExitStar)
        .Method("StarClicked", &StarHandler::StarClicked)
        .Method("NeverClicked", &StarHandler::NeverClicked)
        .Method("MaybeClicked", &StarHandler::MaybeClicked);
}

void StarHandler::OnEnable() { AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}"); }

void StarHandler::Start() {
    if (!StarRoot) return;
    engine::Transform* root = StarRoot->transform;
    // The ID is the child index, so a child without a StarButton still uses up a number and IDs
    // keep matching the indices SetStarSprites walks.
    for (int i = 0; i < root->ChildCount(); ++i) {
        if (auto* star = root->GetChild(i)->gameObject->GetComponent<StarButton>()) {
            star->ID = i;
            star->Handler = this;
        }
    }
}

// The range includes id: 2 changes children 0, 1 and 2. An id past the last child stops at the
// child count, and a negative one changes nothing.
void StarHandler::SetStarSprites(int id, engine::Sprite* sprite) {
    if (!StarRoot) return;
    engine::Transform* root = StarRoot->transform;
    for (int i = 0; i <= id && i < root->ChildCount(); ++i)
        if (auto* image = root->GetChild(i)->gameObject->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

void StarHandler::HoverStar(int id) { SetStarSprites(id, SelectedSprite.Get()); }

// Clears the same range that hovering lit. Moving from star 3 to star 1 leaves 0 and 1 lit when
// the exit arrives before the enter.
void StarHandler::HoverExitStar(int id) { SetStarSprites(id, UnselectedSprite.Get()); }

void StarHandler::EndQuestion() {
    if (RatemeLevelHandler* handler = RatemeLevelHandler::UnSafeInstance()) handler->OnRatemeDialogClose();
    // The box this panel belongs to; asking for the instance could make a new one.
    MessageBox* box = gameObject->GetComponentInParent<MessageBox>();
    if (!box) box = MessageBox::_instance.Get();
    if (box) box->CloseMessageBox();
}

void StarHandler::StarClicked() {
    LogButtonClickEvent("ok");
    SDKManager::ShowGameRatePage();
    EndQuestion();
}

void StarHandler::NeverClicked() {
    LogButtonClickEvent("never");
    SDKManager* sdk = SDKManager::Instance();
    if (sdk && sdk->appInfos) sdk->appInfos->SetRatemeDisabled(true);
    EndQuestion();
}

// Stores no flag, unlike NeverClicked, so this answer leaves the rate-me preference as it was.
void StarHandler::MaybeClicked() {
    LogButtonClickEvent("maybelater");
    EndQuestion();
}

// Builds, for example, "rating ok tap times {0}"; the {0} is passed on unfilled to LogEventCount.
void StarHandler::LogButtonClickEvent(const std::string& buttonType) {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}
