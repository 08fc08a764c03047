#pragma once
#include <string>

#include "engine/core/behaviour.h"

// The publisher's store identity: its store page and its two social pages, set on the facade's
// template.
class PublisherInfos : public engine::Behaviour {
    ENGINE_COMPONENT(PublisherInfos, engine::Behaviour)
public:
    std::string publisherSupportEmail;
    // Explicit publisher page; empty means: build it from the id or the name.
    std::string publisherMarkDetailUrl;
    std::string AndroidPublisherID;
    std::string AndroidPublisherName = "VantorGames";
    std::string iOSPubliserID;
    std::string facebookWebsiteLink;
    std::string twitterWebsiteLink;

    // The page that GoToPublisherPage opens.
    std::string PublisherPage() const;
    // Logs "Publisher Page:" + the page and opens it as a store page.
    void GoToPublisherPage();
    void OpenFacebookWebsite();
    void OpenTwitterWebsite();
};
