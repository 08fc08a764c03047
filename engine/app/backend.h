#pragma once
#include <string>

namespace engine {

struct AppOptions;

// What runs the frame loop's outside world: the window (drawing, input, sound) or nothing at all.
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Open(const AppOptions& options) = 0;
    // Reads pending events; false once the player closed the game.
    virtual bool PollEvents() = 0;
    // Seconds of real time the next frame covers (the stepped clock's step when headless).
    virtual double NextFrameSeconds() = 0;
    // Draws the frame that the world just stepped.
    virtual void Present() {}
    virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }
    virtual void Close() {}
    virtual bool IsHeadless() const = 0;
};

// Draws nothing, plays nothing, and steps the clock by a fixed step as fast as the machine goes:
// the setting "app.headlessFrameSeconds" (1/60 s) unless one is given.
class NullBackend : public Backend {
public:
    explicit NullBackend(double frameSeconds = 0) : frameSeconds_(frameSeconds) {}
    bool Open(const AppOptions&) override { return true; }
    bool PollEvents() override { return true; }
    double NextFrameSeconds() override;
    bool IsHeadless() const override { return true; }

private:
    double frameSeconds_;
};

}  // namespace engine
