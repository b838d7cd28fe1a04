#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <optional>
#include <string>

class UIView;

// How the request stacks show the progress indicator and the failure toast without depending on the screen
// base above them: the screen base fills these at start-up. An empty hook does nothing. Main thread only.
struct SBRequestUIHooks {
    struct IndicatorOptions {
        std::string caption;
        bool isMask { false };
        bool canCancel { false };
        bool canTouchNextView { false };
        // The box's black at this opacity; nothing: the indicator's own colour.
        std::optional<double> boxBlackAlpha;
    };

    // Shows a new indicator over the view, animated; `onCancel` runs when its cancel button is tapped. Answers
    // the indicator, which the caller holds only weakly.
    std::function<Ref<UIView>(const Ref<UIView>& view, const IndicatorOptions& options, std::function<void()> onCancel)>
        showIndicator;
    // Hides every indicator over the view, animated.
    std::function<void(const Ref<UIView>& view)> hideAllIndicators;
    // Hides one indicator that showIndicator answered, animated.
    std::function<void(const Ref<UIView>& indicator)> hideIndicator;
    // Toasts: the request stacks never ask for one without text. Shows a toast with the text on the key window
    // for that many seconds.
    std::function<void(const std::string& text, double seconds)> showToast;
    // Shows a toast with the text over the view for that many seconds.
    std::function<void(const Ref<UIView>& view, const std::string& text, double seconds)> showToastInView;

    static SBRequestUIHooks& shared();
    // Empties every hook.
    static void resetForTesting();
};
