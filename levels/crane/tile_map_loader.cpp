/*
 * Turns the tile-map text into placed copies of templates through three coroutine loads: one in
 * large batches, one paced by a record count and one that places the nearest tiles first. Each
 * load makes the groups, splits the text, parses records, instantiates their templates and hangs
 * the copies under the static or dynamic group. Finish comes last: it merges the static group if
 * asked, scales both groups and sets isMapLoaded. Parse guards the rest, because Place and the
 * loads index refTiles without a check of their own.
 */
#include "levels/crane/tile_map_loader.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "catalogue/sr_layers.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/render/static_mesh_combiner.h"

ENGINE_REGISTER(TileMapLoader)
void TileMapLoader::Reflect(engine::TypeBuilder<TileMapLoader>& t) {
    t.Field("LoadAuto", &TileMapLoader::LoadAuto)
        .Field("StaticBatching", &TileMapLoader::StaticBatching)
        .Field("AddMeshColliders", &TileMapLoader::AddMeshColliders)
        .Field("RemoveLeftovers", &TileMapLoader::RemoveLeftovers)
        .Field("PrepareForLightmapping", &TileMapLoader::PrepareForLightmapping)
        .Field("MapOffset", &TileMapLoader::MapOffset)
        .Field("MapScale", &TileMapLoader::MapScale)
        .Field("refTiles", &TileMapLoader::refTiles)
        .Field("mapName", &TileMapLoader::mapName)
        .Field("isMapLoaded", &TileMapLoader::isMapLoaded)
        .Field("currentOptimizationLevelIndex", &TileMapLoader::currentOptimizationLevelIndex)
        .Field("myLatestMap", &TileMapLoader::myLatestMap)
        .Field("currentMapIndex", &TileMapLoader::currentMapIndex)
        .Field("nowMAP", &TileMapLoader::nowMAP)
        .Method("LoadMap", &TileMapLoader::LoadMap)
        .Method("LoadMapAsync", &TileMapLoader::LoadMapAsync);
}

namespace {

// Records handled before the plain load yields a frame.
constexpr size_t kRecordsPerFrame = 6000;
// Tiles placed past the start before the load by distance yields a frame.
constexpr int kTilesPerFrameFromPoint = 21;
// Map coordinates count from a corner 500 units off the origin.
const engine::Vector3 kMapOrigin(-500, 0, -500);

// Accepts the text only when from_chars consumes all of it, so for an int "90" passes while
// "90.5", "90 " and an out-of-range number fail. A leading space or '+' fails too.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// Returns at least one piece, even for empty text, and keeps empty pieces: "a$b$" gives "a", "b"
// and "".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

void TileMapLoader::loadMapOffset(engine::Vector3 value) {
    if (!(MapOffset == value)) MapOffset = value;
}

void TileMapLoader::loadMapScale(engine::Vector3 value) {
    if (!(MapScale == value)) MapScale = value;
}

void TileMapLoader::Start() {
    if (LoadAuto) LoadMap();
}

std::string TileMapLoader::OptimizationLevel() const {
    // Any index other than 1 or 2, negative ones included, falls through to "low".
    if (currentOptimizationLevelIndex == 1) return "medium";
    if (currentOptimizationLevelIndex == 2) return "high";
    return "low";
}

// Returns without waiting for the load, which spans several frames; isMapLoaded turns true in
// Finish.
void TileMapLoader::LoadMap() { StartCoroutine(LoadMapRoutine()); }

void TileMapLoader::LoadMapAsync(int frameSkip) { StartCoroutine(LoadMapAsyncRoutine(frameSkip)); }

void TileMapLoader::LoadMapAsyncFromPoint(engine::Vector3 point, int objectsPerFrame, int startAsyncAfterObjNr,
                                          std::function<void()> callBack) {
    (void)objectsPerFrame;
    StartCoroutine(LoadMapAsyncFromPointRoutine(point, startAsyncAfterObjNr, std::move(callBack)));
}

// Only the load on the crane layer records its root in nowMAP; the other two leave nowMAP as it
// was.
TileMapLoader::Groups TileMapLoader::MakeGroups(bool craneLayer) {
    Groups groups;
    groups.root = engine::GameObject::Create(mapName);
    groups.staticGroup = engine::GameObject::Create("STATIC");
    groups.dynamicGroup = engine::GameObject::Create("DYNAMIC");
    if (craneLayer) {
        for (engine::GameObject* object : {groups.root, groups.staticGroup, groups.dynamicGroup})
            object->SetLayer(SRLayers::CraneBox());
        nowMAP = groups.root;
    }
    groups.staticGroup->transform->SetParent(groups.root->transform);
    groups.dynamicGroup->transform->SetParent(groups.root->transform);
    return groups;
}

std::vector<std::string> TileMapLoader::Records() const {
    std::vector<std::string> pieces = Split(myLatestMap, '$');
    // Split never returns an empty vector, so this pop is valid for an empty text too, which then
    // gives no records.
    pieces.pop_back();
    return pieces;
}

// With a zero MapOffset, "2:510:0:505:0:90:0:1" gives template 2 at (10, 0, 5), turned 90 degrees
// about y, with staticInfo "1". On failure `out` may be partly filled, so callers must drop it.
bool TileMapLoader::Parse(const std::string& text, size_t index, Record& out) const {
    const std::vector<std::string> fields = Split(text, ':');
    auto fail = [&](const std::string& why) {
        engine::Log::Error("TileMapLoader \"" + mapName + "\": record " + std::to_string(index) + " \"" + text + "\" " +
                               why + "; the load stops here",
                           this);
        return false;
    };
    // Fields after the eighth are ignored.
    if (fields.size() < 8) return fail("has fewer than eight fields");
    int angles[3] = {0, 0, 0};
    if (!ParseNumber(fields[0], out.id)) return fail("has no template index");
    if (!ParseNumber(fields[1], out.pos.x) || !ParseNumber(fields[2], out.pos.y) || !ParseNumber(fields[3], out.pos.z))
        return fail("has a position that is no number");
    for (int k = 0; k < 3; ++k)
        if (!ParseNumber(fields[4 + static_cast<size_t>(k)], angles[k])) return fail("has an angle that is no whole number");
    // Rejects an index outside refTiles as well as an empty slot, since the callers dereference
    // the entry right after this succeeds.
    if (out.id < 0 || out.id >= static_cast<int>(refTiles.size()) || !refTiles[static_cast<size_t>(out.id)])
        return fail("names template " + fields[0] + ", which refTiles does not hold");
    out.rot = engine::Vector3(static_cast<float>(angles[0]), static_cast<float>(angles[1]), static_cast<float>(angles[2]));
    out.pos = out.pos + MapOffset + kMapOrigin;
    out.staticInfo = fields[7];
    return true;
}

// Expects a record that passed Parse. The caller chooses the rotation: two loads add the
// template's own local angles to the record's, the load by distance passes the record's alone.
// Parenting is also left to the caller.
engine::GameObject* TileMapLoader::Place(const Record& record, engine::Vector3 rotation, bool craneLayer) {
    const engine::GameObject* tile = refTiles[static_cast<size_t>(record.id)].Get();
    engine::GameObject* instance = engine::Instantiate(tile);
    instance->transform->SetPosition(record.pos);
    instance->transform->SetRotation(engine::Quaternion::Identity());
    if (craneLayer) instance->SetLayer(SRLayers::CraneBox());
    // The name is the template index, so copies of one template share a name.
    instance->SetName(std::to_string(record.id));
    instance->transform->SetLocalEulerAngles(rotation);
    return instance;
}

void TileMapLoader::Finish(const Groups& groups) {
    // Merging runs before the groups are scaled and touches the static group only.
    if (StaticBatching) {
        auto* combiner = groups.staticGroup->AddComponent<engine::StaticMeshCombiner>();
        combiner->Combine({AddMeshColliders, RemoveLeftovers, false, PrepareForLightmapping, OptimizationLevel()});
    }
    // The scale goes on the groups once the tiles hang below them, so it stretches the spacing
    // between tiles along with the tiles themselves.
    groups.staticGroup->transform->SetLocalScale(MapScale);
    groups.dynamicGroup->transform->SetLocalScale(MapScale);
    isMapLoaded = true;
}

engine::Routine TileMapLoader::LoadMapRoutine() {
    Groups groups = MakeGroups(true);
    const std::vector<std::string> records = Records();
    for (size_t i = 0; i < records.size(); ++i) {
        // Index 0 matches too, so the first pause comes before any tile is made, the next ones
        // before records 6000 and 12000.
        if (i % kRecordsPerFrame == 0) co_await engine::NextFrame{};
        Record record;
        // Leaving here skips Finish, so the tiles already placed are neither merged nor scaled.
        if (!Parse(records[i], i, record)) co_return;
        // A template already turned 90 degrees about y, with a record angle of 90, ends up at 180.
        const engine::Vector3 own = refTiles[static_cast<size_t>(record.id)]->transform->LocalEulerAngles();
        engine::GameObject* instance = Place(record, record.rot + own, true);
        instance->transform->SetParent(record.staticInfo == "1" ? groups.staticGroup->transform
                                                                : groups.dynamicGroup->transform);
    }
    Finish(groups);
    co_await engine::NextFrame{};
}

engine::Routine TileMapLoader::LoadMapAsyncRoutine(int frameSkip) {
    Groups groups = MakeGroups(false);
    // The skip is the divisor of the modulus below: zero would be undefined, and a negative one
    // would turn into a huge unsigned value.
    if (frameSkip < 1) {
        engine::Log::Error("TileMapLoader \"" + mapName + "\": LoadMapAsync needs a frame skip of at least 1; nothing is loaded", this);
        co_return;
    }
    const std::vector<std::string> records = Records();
    for (size_t i = 0; i < records.size(); ++i) {
        Record record;
        if (!Parse(records[i], i, record)) co_return;
        const engine::Vector3 own = refTiles[static_cast<size_t>(record.id)]->transform->LocalEulerAngles();
        engine::GameObject* instance = Place(record, record.rot + own, false);
        // The tile may be destroyed while the routine waits for the next frame, so it is held by a
        // Ref and tested again before it is parented.
        engine::Ref<engine::GameObject> placed(instance);
        // A skip of 5 pauses at records 0, 5 and 10; a skip of 1 pauses at each record. The pause
        // falls between placing and parenting, so that tile spends the wait outside the groups.
        if (i % static_cast<size_t>(frameSkip) == 0) co_await engine::NextFrame{};
        if (!placed) continue;
        placed->transform->SetParent(record.staticInfo == "1" ? groups.staticGroup->transform
                                                              : groups.dynamicGroup->transform);
    }
    Finish(groups);
    co_await engine::NextFrame{};
}

engine::Routine TileMapLoader::LoadMapAsyncFromPointRoutine(engine::Vector3 point, int startAsyncAfterObjNr,
                                                            std::function<void()> callBack) {
    Groups groups = MakeGroups(false);
    const std::vector<std::string> records = Records();
    std::vector<Tile> tiles;
    tiles.reserve(records.size());
    // Sorting needs the whole list, so all records are parsed before the first tile is made; a
    // malformed record therefore leaves no tiles at all in this load.
    for (size_t i = 0; i < records.size(); ++i) {
        Record record;
        if (!Parse(records[i], i, record)) co_return;
        // The distance is measured to the position with MapOffset and the origin applied but
        // before MapScale, so `point` has to be given in those unscaled coordinates.
        tiles.emplace_back(record.pos, record.rot, record.id, record.staticInfo, refTiles[static_cast<size_t>(record.id)].Get(),
                           engine::Vector3::Distance(point, record.pos));
    }
    // A stable sort keeps tiles at equal distance in the order of the text.
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const Tile& a, const Tile& b) { return a.distanceFromPoint < b.distanceFromPoint; });
    int counter = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const Tile& tile = tiles[i];
        // The position already holds the offsets, so the record is rebuilt directly instead of
        // being parsed again.
        Record record{tile.id, tile.pos, tile.rot, tile.isStatic ? "1" : "0"};
        engine::GameObject* instance = Place(record, tile.rot, false);
        // This load keeps each template's own layer instead of the crane layer.
        instance->SetLayer(tile.obj->Layer());
        instance->transform->SetParent(tile.isStatic ? groups.staticGroup->transform : groups.dynamicGroup->transform);
        // Tiles up to and including this index go up without a pause. With a start of 100, the
        // first pause follows index 122 and the next follows index 144.
        if (static_cast<int>(i) > startAsyncAfterObjNr) {
            if (counter++ > kTilesPerFrameFromPoint - 1) {
                counter = 0;
                co_await engine::NextFrame{};
            }
        }
    }
    Finish(groups);
    // Runs after isMapLoaded is set. A malformed record ends the routine earlier, and then
    // callBack is not called.
    if (callBack) callBack();
    co_await engine::NextFrame{};
}
