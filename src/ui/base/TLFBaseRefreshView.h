#pragma once

#include "platform/ui/UIView.h"

#include <functional>

// What every refresh figure of the pull-down headers offers: it animates while the list is pulled and loads,
// and calls its start callback once its loading animation has begun (the header then asks for data).
class TLFBaseRefreshView : public UIView {
    TULO_OBJECT(TLFBaseRefreshView, UIView)
public:
    using StartBlock = std::function<void()>;

    using UIView::initWithFrame;
    // Runs the figure's own initWithFrame (so a subclass builds its views first), then keeps the flag and the
    // callback. `isSpecial` marks the figure of the older header, which starts its fall only when loading.
    void initWithFrame(const CGRect& frame, StartBlock animationDidStart, bool isSpecial);

    virtual bool getIsAnimationing() const;
    virtual void starSheepYearAnimation();
    virtual void starSheepYearAnimationFinish(StartBlock finished);
    virtual void stopSheepYearAnimation();

protected:
    StartBlock blockAnimationStart_;
    bool isSpecial_ { false };
};
