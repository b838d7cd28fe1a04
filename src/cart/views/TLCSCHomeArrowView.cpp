/*
 * Builds a small tappable link from a text label and an arrow, each created on first use by its
 * getter. The factory stores the callback and puts one tap recognizer on the whole view, so text
 * and arrow lead to the same call.
 */
#include "src/cart/views/TLCSCHomeArrowView.h"

#include "src/cart/views/CartViewSupport.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCSCHomeArrowView)

Ref<TLCSCHomeArrowView> TLCSCHomeArrowView::scHomeArrowViewWithPoint(CGPoint origin, std::function<void()> callBack)
{
    // The text takes 0 to 56 and the arrow 56 to 72 of the 80 points.
    auto view = TLBView::getWithFrame<TLCSCHomeArrowView>(CGRectMake(origin.x, origin.y, 80, 16));
    view->blockCallBack = std::move(callBack);
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(view, &TLCSCHomeArrowView::tapSelf);
    view->addGestureRecognizer(tap);
    return view;
}

Ref<TLBLabel> TLCSCHomeArrowView::labTitle()
{
    if (!_labTitle) {
        _labTitle = TLBLabel::getWithFrame(CGRectMake(0, 0, 56, 16), "", CartViewSupport::cartHex("#666666"),
            CartViewSupport::cartFont(12), NSTextAlignment::Right);
        _labTitle->adjustsFontSizeToFitWidth = true;
        addSubview(_labTitle);
    }
    return _labTitle;
}

Ref<TLBImageView> TLCSCHomeArrowView::imgvArrow()
{
    if (!_imgvArrow) {
        _imgvArrow = TLBImageView::getWithFrame(CGRectMake(56, 0, 16, 16));
        _imgvArrow->setImage(UIImage::imageNamed("icon_jiantou_small"));
        addSubview(_imgvArrow);
    }
    return _imgvArrow;
}

void TLCSCHomeArrowView::setTitle(const Json& title)
{
    labTitle()->setText(CartViewSupport::cartTextOf(title));
    // Called for its side effect: it creates the arrow if needed, and one hidden earlier stays
    // hidden.
    imgvArrow();
}

void TLCSCHomeArrowView::hiddenArrow(bool hidden)
{
    imgvArrow()->setHidden(hidden);
    // Sets x outright rather than shifting it, so repeated calls do not add up.
    labTitle()->setFrame(CGRectMake(hidden ? 14 : 0, 0, 56, 16));
}

void TLCSCHomeArrowView::tapSelf(UIGestureRecognizer&)
{
    // The callback may remove the view; this keeps it alive until the call returns.
    auto protectedSelf = self<TLCSCHomeArrowView>();
    if (blockCallBack)
        blockCallBack();
}
