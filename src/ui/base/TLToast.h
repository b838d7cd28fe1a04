#pragma once

#include "src/ui/base/Forward.h"

#include "platform/ui/UIView.h"

#include <string>

// The app's short message: a dark rounded box of white text centred on a view, fading in, staying for the
// caller's time and fading out. Toasts are neither queued nor replaced; each lives on its own clock, with one
// exception: a failed request is told once. The request pipeline's toast and its screen's own toast of the same
// text, while the first has not begun to fade, make one toast (whichever comes first stays); so do the pipeline's
// toast and a later one of the screen's with the network text, which says no more than the pipeline's words; and the
// pipeline's network toast and a later one the screen asked for while that failure was being reported.
//
// Use: `auto toast = std::make_shared<TLToast>(); toast->initWithView(view, text, 1.5f); toast->show();` — the
// view keeps the toast until it has faded out, so nobody needs to hold it.
class TLToast : public UIView {
    TULO_OBJECT(TLToast, UIView)
public:
    ~TLToast() override;

    // Sizes the box to the text, centres it on the view and adds it there, invisible. Seconds.
    void initWithView(const Ref<UIView>& view, const std::string& text, float duration);
    // Fades in over 0.5 seconds and starts the duration (a timer that also fires while the user scrolls).
    void show();
    // Fades out over 0.5 seconds, then leaves the view.
    void closeToast();

    // Seconds from show until the fade-out starts.
    float duration { 0 };
    // Set by the request pipeline on the failure toast it shows; set before show().
    bool isRequestFailure { false };
    // Asked for while a send that got nothing was being reported (set by the toast helpers when asked, and by show()
    // inside such a report): while the pipeline's network toast shows, it is not shown.
    bool isOfNetworkFailure { false };
    Ref<UILabel> textLable;

private:
    bool isRequestFailureToldByTheOther() const;

    Ref<NSTimer> _timer;
    bool _isShowing { false };
};
