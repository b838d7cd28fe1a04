#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

// A one-line notice. A text that fits stands left-aligned; a longer one scrolls from right to left without end,
// one pass taking (text width ÷ 35) seconds, and starts again from the right when the app becomes active
// after a stay in the background. Main thread only.
class TLCMarqueeView : public UIView {
    TULO_OBJECT(TLCMarqueeView, UIView)
public:
    // The name of the layer animation.
    static constexpr const char* animationKey = "CABAnimation";
    // Points per second.
    static constexpr double speed = 35;

    // Stops observing the application.
    ~TLCMarqueeView() override;

    // `content`: the texts, of which the non-empty strings are shown joined by one blank.
    void initMarqueeView(
        const CGRect& frame, const Ref<UIFont>& font, const Ref<UIColor>& colorText, const Json& content);

    // Adds the kept animation unless it runs already.
    void startLayerAnimation();
    void removeLayerAnimation();
    // The observers of "applicationDidEnterBackground" and "applicationDidBecomeActive".
    void handleNotifyInactive();
    void handleNotifyActive();

    Ref<UILabel> labCancelWarnMes_;
    // Nothing while the text fits.
    Ref<CABasicAnimation> cabamPosition_;
};
