#pragma once
#include <memory>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"

namespace MobileScreenshot {

class MobileScreenshotManager;

// One saved shot: its file, and the picture in memory once captured or decoded. The record owns
// both; Dispose frees them and keeps the path so the next Load decodes the file again.
class ScreenshotData {
public:
    ScreenshotData() = default;
    explicit ScreenshotData(std::string filePath) : path(std::move(filePath)) {}

    std::string path;
    std::shared_ptr<engine::Texture2D> tex;
    std::unique_ptr<engine::Sprite> sprite;

    // One shared record with nothing in it.
    static const std::shared_ptr<ScreenshotData>& Empty();
    static bool IsNullOrEmpty(const ScreenshotData* record) { return !record || record->path.empty(); }
    static bool IsNullOrEmpty(const std::shared_ptr<ScreenshotData>& record) { return IsNullOrEmpty(record.get()); }
    // Records are the same shot when their paths are; two absent records are equal.
    static bool Same(const ScreenshotData* a, const ScreenshotData* b);

    // The file name after the last folder separator.
    std::string shotFileName() const;
    // The sprite, decoding the file first when needed; none without a readable file.
    engine::Sprite* Load(const MobileScreenshotManager* manager);
    void Dispose();

private:
    // A file that is no picture is read once, not again on every frame the gallery refills its pages.
    bool undecodable_ = false;
};

using ScreenshotRecord = std::shared_ptr<ScreenshotData>;

}  // namespace MobileScreenshot
