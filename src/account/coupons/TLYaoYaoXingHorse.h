#pragma once

#include "platform/ui/UIImageView.h"

#include <functional>

class NSTimer;

// The shake game's horse: a tap runs touchHorse; an idle timer wiggles it every 8 seconds, and a draw wiggles it
// hard. The timer holds the horse weakly and stops once the horse has gone.
class TLYaoYaoXingHorse : public UIImageView {
    TULO_OBJECT(TLYaoYaoXingHorse, UIImageView)
public:
    static constexpr const char* normalWiggleKey = "normal_wiggle";
    static constexpr const char* fastWiggleKey = "fast_wiggle";
    // Seconds between idle wiggles and before the first after a start or resume.
    static constexpr double idleIntervalSeconds = 8;
    static constexpr double idleResumeSeconds = 4.86;

    ~TLYaoYaoXingHorse() override;
    void initWithFrame(const CGRect& frame) override;
    void startRotation();
    void pauseHorseTimer(bool isPaused);
    void addNormalAnimation();
    void addFastAnimation();
    void removeAnimation();
    void tapHorse(UIControl&);

    std::function<void()> touchHorse;
    WeakRef<NSTimer> horseTimer;

private:
    void addWiggle(const char* key, const double (&angles)[11], const double (&keyTimes)[11], double seconds,
        const char* fillMode);
    Ref<NSTimer> _idleTimer; // Held as the run loop holds it on the platform; stopped in teardown.
};
