/*
 * Turns JSON text into an AudioConfig and finds groups and playlists in it by name. Parse checks
 * the outer shape, then passes each section to its own reader, which appends to the config and
 * logs the entries it leaves out. Type tests stand before the conversions because get throws on a
 * wrong type; bad content thus costs an entry or a value, not the whole config. The finders return
 * pointers into the config's vectors, so these hold only while the vectors stay unchanged.
 */
#include "engine/audio/audio_config.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

float ReadVolume(const Json& entry, const char* key, float fallback) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_number()) return fallback;
    return std::max(0.0f, it->get<float>());
}

// Takes either a bare clip path, which leaves volume and pitch at their defaults, or an object. An
// empty path counts as no clip in both forms, and the caller then drops the variation.
bool ReadVariation(const Json& entry, SoundVariationConfig& out) {
    if (entry.is_string()) {
        out.clip = entry.get<std::string>();
        return !out.clip.empty();
    }
    if (!entry.is_object() || !entry.contains("clip") || !entry["clip"].is_string()) return false;
    out.clip = entry["clip"].get<std::string>();
    out.volume = ReadVolume(entry, "volume", 1);
    out.pitch = entry.contains("pitch") && entry["pitch"].is_number() ? entry["pitch"].get<float>() : 1;
    return !out.clip.empty();
}

void ReadGroups(const Json& groups, const std::string& source, AudioConfig& config) {
    // nlohmann::json keeps object keys sorted, so groups are stored in name order, not in the
    // order of the text.
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        const Json& entry = it.value();
        if (!entry.is_object() || !entry.contains("variations") || !entry["variations"].is_array()) {
            Log::Warning(source + ": sound group " + it.key() + " has no list of variations; skipped");
            continue;
        }
        SoundGroupConfig group;
        group.name = it.key();
        group.volume = ReadVolume(entry, "volume", 1);
        // Needs a real boolean: 1 or "true" reads as false.
        group.loop = entry.contains("loop") && entry["loop"].is_boolean() && entry["loop"].get<bool>();
        for (const Json& variationEntry : entry["variations"]) {
            SoundVariationConfig variation;
            if (ReadVariation(variationEntry, variation))
                group.variations.push_back(variation);
            else
                Log::Warning(source + ": a variation of sound group " + group.name +
                             " names no clip; skipped");
        }
        // A group whose variations were all skipped is still added, so FindGroup finds it with an
        // empty list.
        config.soundGroups.push_back(std::move(group));
    }
}

void ReadPlaylists(const Json& playlists, const std::string& source, AudioConfig& config) {
    for (auto it = playlists.begin(); it != playlists.end(); ++it) {
        if (!it.value().is_array()) {
            Log::Warning(source + ": playlist " + it.key() + " is not a list of songs; skipped");
            continue;
        }
        PlaylistConfig playlist;
        playlist.name = it.key();
        for (const Json& entry : it.value()) {
            PlaylistSongConfig song;
            if (!entry.is_object() || !entry.contains("clip") || !entry["clip"].is_string()) {
                Log::Warning(source + ": a song of playlist " + playlist.name + " names no clip; skipped");
                continue;
            }
            song.clip = entry["clip"].get<std::string>();
            // Resource paths carry no extension, so the last path part serves as the name:
            // "Audio/music_loop" becomes "music_loop".
            song.name = entry.contains("name") && entry["name"].is_string()
                            ? entry["name"].get<std::string>()
                            : std::filesystem::path(song.clip).filename().string();
            song.volume = ReadVolume(entry, "volume", 1);
            playlist.songs.push_back(std::move(song));
        }
        config.playlists.push_back(std::move(playlist));
    }
}

}  // namespace

AudioConfig AudioConfig::Parse(const std::string& text, const std::string& source) {
    AudioConfig config;
    // The arguments mean no callback, no exceptions and comments allowed. A syntax error therefore
    // shows up as a discarded value, tested next.
    Json document = Json::parse(text, nullptr, false, true);
    if (document.is_discarded() || !document.is_object()) {
        Log::Error(source + ": not a JSON object; no sound groups or playlists");
        return config;
    }
    // A section that is absent is fine and logs nothing; one of the wrong type is skipped with a
    // warning, and the other section is still read.
    if (document.contains("soundGroups")) {
        if (document["soundGroups"].is_object())
            ReadGroups(document["soundGroups"], source, config);
        else
            Log::Warning(source + ": soundGroups is not an object; skipped");
    }
    if (document.contains("playlists")) {
        if (document["playlists"].is_object())
            ReadPlaylists(document["playlists"], source, config);
        else
            Log::Warning(source + ": playlists is not an object; skipped");
    }
    return config;
}

const SoundGroupConfig* AudioConfig::FindGroup(const std::string& name) const {
    for (auto& group : soundGroups)
        if (group.name == name) return &group;
    return nullptr;
}

const PlaylistConfig* AudioConfig::FindPlaylist(const std::string& name) const {
    for (auto& playlist : playlists)
        if (playlist.name == name) return &playlist;
    return nullptr;
}

}  // namespace engine
