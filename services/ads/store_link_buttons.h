#pragma once
#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"

// Opens a fixed store link from its button; a store web link of an application opens as its
// "market://" link.
class OpenApp : public engine::Behaviour {
    ENGINE_COMPONENT(OpenApp, engine::Behaviour)
public:
    std::string url;
    static constexpr const char* kStoreAppsWebPrefix = "https://play.google.com/store/apps/";
    // The link OpenApplication opens.
    static std::string MarketForm(const std::string& url);
    void OpenApplication();
    void Start() override;
};

// The publisher's social pages, opened through the facade (which sends their analytics event).
class FaceBookButton : public engine::Behaviour, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(FaceBookButton, engine::Behaviour)
public:
    static void OpenFacebook();
    void OnPointerUp(engine::PointerEventData&) override { OpenFacebook(); }
};

class TwitterButton : public engine::Behaviour, public engine::IPointerUpHandler {
    ENGINE_COMPONENT(TwitterButton, engine::Behaviour)
public:
    static void OpenTwitter();
    void OnPointerUp(engine::PointerEventData&) override { OpenTwitter(); }
};
