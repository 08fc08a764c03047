#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

// A flip-book: shows its sprites one after the other in the image on its own object. It follows
// the game's time scale but runs at real speed while play is frozen, so reward effects on pause
// and result screens still move.
class UiAnimation : public engine::Behaviour {
    ENGINE_COMPONENT(UiAnimation, engine::Behaviour)
public:
    // A frame callback. Copies share one identity, so the handle that registered a callback also
    // unregisters it.
    class delegateMovieEvent {
    public:
        delegateMovieEvent() = default;
        template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&>>>
        delegateMovieEvent(F call)
            : call_(std::make_shared<std::function<void()>>(std::move(call))) {}  // NOLINT
        void operator()() const {
            if (call_ && *call_) (*call_)();
        }
        explicit operator bool() const { return call_ && *call_; }
        bool operator==(const delegateMovieEvent& other) const { return call_ == other.call_; }

    private:
        std::shared_ptr<std::function<void()>> call_;
    };

    std::vector<engine::Ref<engine::Sprite>> lSprites;
    float fSep = 0.05f;
    bool aotoPlay = true;
    int loop = 9999;
    int _loop = 0;
    bool doPlay = false;
    bool hideWhenStop = true;
    std::function<void()> finishAction;
    engine::Ref<engine::Image> shower;
    int curFrame = 0;
    float fDelta = 0;
    std::map<int, std::vector<delegateMovieEvent>> dMovieEvents;
    std::string movieName;

    int FrameCount() const { return static_cast<int>(lSprites.size()); }
    float process() const;
    float showerWidth();
    float showerHeight();

    void StartPlay();
    void Puase();
    void StopPlay();
    void PlayOnce(std::function<void()> backAction, bool finishShow);
    void PlayOnce();
    void PlayOnce(bool autoDestory);
    void Play(int iFrame);
    void RegistMovieEvent(int frame, delegateMovieEvent delEvent);
    void UnregistMovieEvent(int frame, const delegateMovieEvent& delEvent);
    void SortSprite();
    void InvokeRealTime(const std::string& functionName, float delay);
    static engine::Routine WaitForRealSeconds(float time);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine DeliverAfterRealTime(std::string functionName, float delay);
    bool CanShowFrames();
    void ShowImage(bool on);

    bool reportedMissing_ = false;
};
