#pragma once
#include <memory>
#include <string>

#include "engine/media/video_codec.h"

namespace engine {

// Finds and loads the video decoding module once per process, the first time a video opens: the
// file named by the "media.videoModule" setting, else the one beside engine/media's own library.
// When it cannot be loaded, one log line says why and `Create` gives null with `error` set; videos
// then fail to open as a missing file does.
class VideoCodecModule {
public:
    static std::unique_ptr<VideoCodec> Create(std::string& error);
    // The file the module is looked for in (the setting, or beside this library).
    static std::string Path();
};

}  // namespace engine
