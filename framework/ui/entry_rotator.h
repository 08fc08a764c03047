#pragma once
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class Graphic;
}

// Shows one entry of a list after the other, every `changetime` seconds of game time (so it stops
// while play is frozen), fading each in. The first entry shown follows a random one.
class EntryRotator : public engine::Behaviour {
    ENGINE_COMPONENT(EntryRotator, engine::Behaviour)
public:
    std::vector<std::string> strs;
    int nowIndex = 0;
    float changetime = 2;

    void Start() override;
    // Shows the next entry and schedules the one after.
    void Change();

protected:
    virtual int EntryCount() const = 0;
    virtual void ShowEntry(int index) = 0;
    // What fades in; none when missing.
    virtual engine::Graphic* FadeTarget() const = 0;

private:
    bool reportedMissing_ = false;
};
