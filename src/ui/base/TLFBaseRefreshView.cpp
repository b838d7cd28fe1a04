/*
 * Supplies the do-nothing defaults of a refresh figure, and an initialiser that stores the flag
 * and the callback after the frame initialiser has run.
 */
#include "src/ui/base/TLFBaseRefreshView.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFBaseRefreshView)

void TLFBaseRefreshView::initWithFrame(const CGRect& frame, StartBlock animationDidStart, bool isSpecial)
{
    initWithFrame(frame);
    isSpecial_ = isSpecial;
    // An empty callback leaves the one already held in place.
    if (animationDidStart)
        blockAnimationStart_ = std::move(animationDidStart);
}

bool TLFBaseRefreshView::getIsAnimationing() const { return false; }

void TLFBaseRefreshView::starSheepYearAnimation() { }

void TLFBaseRefreshView::starSheepYearAnimationFinish(StartBlock) { }

void TLFBaseRefreshView::stopSheepYearAnimation() { }
