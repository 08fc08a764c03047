// Un-promoted pages, and replacement of installed promoted games by games from those pages.
#include "services/promotion/manager/lumora_managers.h"

#include <algorithm>

#include "services/promotion/net/json_custom.h"
#include "services/promotion/net/promot_debug.h"
#include "services/promotion/net/server_connector.h"

namespace Lumora {

// Asks for one page, the one unPromotGamesCurrentPage points at. Only the success handler moves
// that number on, so after a refusal or a failed request the same page is still the target.
void LumoraManagers::RequestUnPromotListFromServer() {
    PromotDebug::PrintMessage("RequestUnPromotListFromServer : target Page " + std::to_string(unPromotGamesCurrentPage));
    if (!enablePromot()) {
        RequestUnPromotListFail(PromotDebug::HasDisablePromot);
        return;
    }
    if (HasReachUnPromotListEnd()) {
        RequestUnPromotListFail(PromotDebug::HasReachTheEnd);
        return;
    }
    // Both callbacks hold a bare pointer to this manager, so they must not run once it is gone.
    StartCoroutine(ServerConnector::RequestUnPromotGameList(
        bundle(), platform(), unPromotGamesCurrentPage, unPromotResourceTypes,
        [this](auto reply) { RequestUnPromotListSuccess(std::move(reply)); },
        [this](const std::string& text) { RequestUnPromotListFail(text); }));
}

void LumoraManagers::RequestUnPromotListFail(const std::string& failInfo) {
    PromotDebug::LogError("RequestUnPromotListFail:" + failInfo);
}

void LumoraManagers::RequestUnPromotListSuccess(std::shared_ptr<PromotResponseBodyUnPromotGames> resultUnPromotGames) {
    try {
        PromotGameList page = resultUnPromotGames->games;
        PromotDebug::PrintMessage("GetUnPromotListSuccess:" + resultUnPromotGames->ResponeState() + ", current page :" +
                                  std::to_string(unPromotGamesCurrentPage) + ", game Count :" + std::to_string(page.size()));
        // Tested on the page as the server sent it, before any culling. A page whose games are all
        // culled below is therefore not taken for the end: it still moves the page number on.
        if (page.empty()) {
            PromotDebug::PrintMessage("RequestUnPromotListSuccess Reach End page :" + std::to_string(unPromotGamesCurrentPage));
            // From here on -1 marks that no further page exists.
            unPromotGamesCurrentPage = -1;
        } else {
            unPromotGamesCurrentPage += 1;
            // The page size is learned once, from the first page that has games, and before
            // culling. If 20 games arrive and 5 are culled, 20 is kept.
            if (unPromotGamesPageElementCount <= 0) unPromotGamesPageElementCount = static_cast<int>(page.size());
            CullUnMatchResourceTypesGameList(page, unPromotResourceTypes);
            if (cullInstalledGames_) std::erase_if(page, [this](const PromotGame& game) { return IsInstalled(game); });
            // Runs after the culls, so only games that passed them can become replacements, and
            // before the insert, because it takes its picks out of the page. A picked game thus
            // does not also land in unPromotGames.
            ReplaceInstalledGames(page);
            unPromotGames.insert(unPromotGames.end(), page.begin(), page.end());
        }
        InvokeUnPromotGameInfosCallback();
        // Callbacks still waiting after this page cause the next page to be requested, so one
        // request can walk through several pages.
        if (!cacheGetUnPromotGameInfosCallbacks.empty()) RequestUnPromotListFromServer();
    } catch (const std::exception& error) {
        PromotDebug::LogError(std::string("RequestUnPromotListSuccess Error:") + error.what());
    }
}

// Pairs installed promoted games with page games by index: promotGames_Addition[k] stands in for
// promotGames_Installed[k]. With 5 installed and 2 additions already chosen, base is 2, so page[0]
// to page[2] are offered for installed games 2 to 4, and a page of 10 keeps its other 7.
void LumoraManagers::ReplaceInstalledGames(PromotGameList& page) {
    // Nothing is left to pair, or the page was emptied by the culls. No resource request will
    // follow, so the promoted-games callback is run here.
    if (promotGames_Addition.size() >= promotGames_Installed.size() || page.empty()) {
        InvokePromotGameInfosCallback();
        return;
    }
    size_t base = promotGames_Addition.size();
    PromotGameList batch;
    std::vector<size_t> taken;
    for (size_t i = 0; base + i < promotGames_Installed.size() && i < page.size(); ++i) {
        try {
            // With cullInstalledGames_ off no game is taken, the batch stays empty and the
            // callback runs below.
            if (cullInstalledGames_ && !IsInstalled(page[i])) {
                PromotDebug::PrintMessage("Replace Promot Target :" + promotGames_Installed[base + i]->ToString() + " with :" +
                                          page[i]->ToString());
                promotGames_Addition.push_back(page[i]);
                // The batch holds this page's picks only, so additions chosen from earlier pages
                // are not requested again.
                batch.push_back(page[i]);
                taken.push_back(i);
            }
        } catch (const std::exception& error) {
            PromotDebug::LogError("Deal Addition Game Error At " + page[i]->name + ", Error:" + error.what());
        }
    }
    // Erased from the highest index down, since each erase shifts the games behind it. For 0, 1, 2
    // the order is 2, 1, 0.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) page.erase(page.begin() + static_cast<long>(*it));
    if (batch.empty()) InvokePromotGameInfosCallback();
    else RequestAdditionResourceFromServer(batch);
}

void LumoraManagers::RequestAdditionResourceFromServer(const PromotGameList& addition) {
    if (!enablePromot()) {
        RequestAdditionResourceFail(PromotDebug::HasDisablePromot);
        return;
    }
    std::vector<PromotRequestBodyGameResource> entries;
    // Each entry pairs a game's id with the same list of promotListResourceTypes, so the reply can
    // be matched by id.
    for (const PromotGame& game : addition) entries.push_back({game->game_id, JsonCustom::EnumIntToString(promotListResourceTypes)});
    StartCoroutine(ServerConnector::RequestGamePromotResources(
        entries, [this](auto reply) { RequestAdditionResourceSuccess(std::move(reply)); },
        [this](const std::string& text) { RequestAdditionResourceFail(text); }));
}

// The additions had been removed from their page, so they are put back at the front of
// unPromotGames in their old order. The list is cleared only after that copy, which lets a later
// page offer replacements for the same installed games.
void LumoraManagers::RequestAdditionResourceFail(const std::string& failInfo) {
    PromotDebug::LogError("RequestAdditionResourceFail:" + failInfo);
    unPromotGames.insert(unPromotGames.begin(), promotGames_Addition.begin(), promotGames_Addition.end());
    promotGames_Addition.clear();
}

void LumoraManagers::RequestAdditionResourceSuccess(std::shared_ptr<PromotResponseBodyAdditionPromotGames> AdditionGames) {
    try {
        PromotDebug::PrintMessage("RequestAdditionResourceSuccess: result count " + std::to_string(AdditionGames->results.size()) +
                                  " old Promot Game Count " + std::to_string(promotGames.size()));
        // Results are matched by id and not by position, so their order does not matter. Each has
        // its own try block, so one bad result does not stop the others.
        for (const PromotGame& result : AdditionGames->results) {
            try {
                int idx = GetAdditionGameIndex(result->game_id);
                if (idx < 0) {
                    PromotDebug::LogError("Unknow Addition Game Id:" + result->game_id);
                    continue;
                }
                // Fetched before the erase below, after which idx names a different game.
                PromotGame entry = promotGames_Addition[static_cast<size_t>(idx)];
                if (ContainTargetResourceTypes(result, promotListResourceTypes)) {
                    // Only the resources come from the reply; the other fields stay as the page
                    // delivered them.
                    entry->resources = result->resources;
                    promotGames.push_back(entry);
                    PromotDebug::PrintMessage("Replace Promot Success :" + promotGames_Installed[static_cast<size_t>(idx)]->ToString() +
                                              " with :" + entry->ToString());
                } else {
                    PromotDebug::LogError("Replace Promot Fail, Un Contain Promot Resource Type return back to unPromot " + entry->name);
                    unPromotGames.push_back(entry);
                }
                // Both lists lose the same index, whether the game was promoted or returned, which
                // keeps the remaining pairs aligned. After removing pair 1 of 0, 1, 2, the old
                // pair 2 is pair 1 in both.
                promotGames_Addition.erase(promotGames_Addition.begin() + idx);
                if (static_cast<size_t>(idx) < promotGames_Installed.size())
                    promotGames_Installed.erase(promotGames_Installed.begin() + idx);
            } catch (const std::exception& error) {
                PromotDebug::LogError("Error Deal Addition Game Id:" + result->game_id + "->" + error.what());
            }
        }
        InvokePromotGameInfosCallback();
    } catch (const std::exception& error) {
        PromotDebug::LogError(std::string("RequestAdditionResourceSuccess exception:") + error.what());
    }
}

// Gives the first match, or -1 for an unknown id. An index holds only until the next erase, so the
// caller looks it up afresh for each result.
int LumoraManagers::GetAdditionGameIndex(const std::string& game_id) const {
    for (size_t i = 0; i < promotGames_Addition.size(); ++i)
        if (promotGames_Addition[i]->game_id == game_id) return static_cast<int>(i);
    return -1;
}

}  // namespace Lumora
