/*
 * Keeps at most one cash offer open: AddInfo replaces the pop-up held in sington, fills in its
 * texts and remembers a target object and a method name. OnBuy sends that name to the target as a
 * message and then closes the pop-up.
 */
#include "menus/modes/mode_buy_pop.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/final_position.h"

ENGINE_REGISTER(ModeBuyPop)
void ModeBuyPop::Reflect(engine::TypeBuilder<ModeBuyPop>& t) {
    t.Field("info", &ModeBuyPop::info)
        .Field("body", &ModeBuyPop::body)
        .Field("cashText", &ModeBuyPop::cashText)
        .Method("OnBuy", &ModeBuyPop::OnBuy)
        .Method("Close", &ModeBuyPop::Close);
}

ModeBuyPop* ModeBuyPop::AddInfo(engine::GameObject* target, const std::string& question, const std::string& cashPrice,
                                const std::string& cashBuyFunction) {
    if (sington) {
        engine::Destroy(sington->gameObject);
        sington = nullptr;
    }
    auto* prefab = engine::Resources::Load<engine::GameObject>(kResourceName);
    ModeBuyPop* pop = nullptr;
    engine::GameObject* made = nullptr;
    if (prefab) made = engine::Instantiate(prefab, FinalPosition::GetFWindow());
    if (made) pop = made->GetComponent<ModeBuyPop>();
    // Covers a missing prefab as well as an instance without the component; the latter is
    // destroyed so that no stray object stays under the window.
    if (!pop) {
        engine::Log::Error("ModeBuyPop: the pop-up \"ModeBuyPop\" could not be made");
        if (made) engine::Destroy(made);
        return nullptr;
    }
    sington = pop;
    made->transform->SetLocalScale({1, 1, 1});
    if (auto* rect = dynamic_cast<engine::RectTransform*>(made->transform)) rect->SetAnchoredPosition({0, 0});
    pop->messTarget = target;
    if (pop->info) pop->info->SetText(question);
    if (pop->cashText) pop->cashText->SetText(cashPrice);
    pop->buyFunction = cashBuyFunction;
    return pop;
}

void ModeBuyPop::OnBuy() {
    // The receiver may remove this pop-up while it handles the message, for instance by opening
    // another through AddInfo, so Close runs only if it still exists.
    engine::Ref<ModeBuyPop> self(this);
    if (messTarget && !buyFunction.empty())
        messTarget->SendMessage(buyFunction, {}, engine::SendMessageOptions::DontRequireReceiver);
    if (self) Close();
}

void ModeBuyPop::Close() {
    // A pop-up that has already been replaced must not clear the reference to its successor.
    if (sington.Get() == this) sington = nullptr;
    engine::Destroy(gameObject);
}
