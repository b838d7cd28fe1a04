/*
 * Ties the view's hidden state to whether it is animating, as long as _hidesWhenStopped is set,
 * and derives its square size from the style.
 */
#include "platform/ui/UIActivityIndicatorView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(UIActivityIndicatorView)

namespace {

CGFloat sideForStyle(UIActivityIndicatorViewStyle style)
{
    return style == UIActivityIndicatorViewStyle::WhiteLarge ? 37 : 20;
}

}

void UIActivityIndicatorView::initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle style)
{
    _style = style;
    auto side = sideForStyle(style);
    initWithFrame(CGRectMake(0, 0, side, side));
}

void UIActivityIndicatorView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    // Runs for initWithActivityIndicatorStyle too, so an indicator that hides when stopped stays
    // out of sight until startAnimating.
    if (_hidesWhenStopped && !_animating)
        setHidden(true);
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides)
{
    _hidesWhenStopped = hides;
    // While animating, the new value is only stored and takes effect at stopAnimating; when
    // stopped, passing false shows the view at once.
    if (!_animating)
        setHidden(hides);
}

void UIActivityIndicatorView::startAnimating()
{
    _animating = true;
    if (_hidesWhenStopped)
        setHidden(false);
}

void UIActivityIndicatorView::stopAnimating()
{
    _animating = false;
    if (_hidesWhenStopped)
        setHidden(true);
}

CGSize UIActivityIndicatorView::sizeThatFits(CGSize) const
{
    auto side = sideForStyle(_style);
    return { side, side };
}
