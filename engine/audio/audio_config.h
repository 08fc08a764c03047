#pragma once
#include <string>
#include <vector>

namespace engine {

// The audio manager's content: named sound groups (each call plays one of its variations) and
// named playlists of songs. Read from a JSON text resource:
//
//   {
//     "soundGroups": {
//       "Menu_Click01": { "volume": 1, "variations": [ "Audio/click_01",
//                                                      { "clip": "Audio/click_02", "volume": 0.8,
//                                                      "pitch": 1.1 } ] },
//       "TruckSiren": { "volume": 0.7, "loop": true, "variations": [ "Audio/siren" ] }
//     },
//     "playlists": {
//       "Cover": [ { "name": "Theme", "clip": "Audio/music_loop", "volume": 0.8 } ]
//     }
//   }
//
// Clip paths are resource paths without extension. Volumes are 0..1 and multiply.
struct SoundVariationConfig {
    std::string clip;
    float volume = 1;
    float pitch = 1;
};

struct SoundGroupConfig {
    std::string name;
    float volume = 1;
    bool loop = false;
    std::vector<SoundVariationConfig> variations;
};

struct PlaylistSongConfig {
    std::string name;  // the clip's file name when not given
    std::string clip;
    float volume = 1;
};

struct PlaylistConfig {
    std::string name;
    std::vector<PlaylistSongConfig> songs;
};

struct AudioConfig {
    std::vector<SoundGroupConfig> soundGroups;
    std::vector<PlaylistConfig> playlists;

    // Malformed text gives an empty config; a malformed entry is skipped; each logs one line
    // naming `source` and the entry.
    static AudioConfig Parse(const std::string& text, const std::string& source);
    const SoundGroupConfig* FindGroup(const std::string& name) const;
    const PlaylistConfig* FindPlaylist(const std::string& name) const;
};

}  // namespace engine
