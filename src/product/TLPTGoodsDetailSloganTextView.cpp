/*
 * Turns a short HTML text into coloured text and sizes the view to it. The view must be
 * initialised first, which creates the inner text view; each new text is then converted,
 * recoloured, measured and applied to both frames. Link taps come back through the text view's
 * delegate call, which tracks them and passes the address on.
 */
#include "src/product/TLPTGoodsDetailSloganTextView.h"

#include "src/analytics/tables/TLPTGDBCL.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/Json.h"
#include "platform/core/Registration.h"
#include "platform/ui/HTMLText.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <algorithm>
#include <limits>

TULO_REGISTER_CLASS(TLPTGoodsDetailSloganTextView)

namespace {

// Type 1 slogans never take more than this many points.
constexpr double sloganCappedHeight = 33;
// Imported HTML text is set in the platform's 12-point text font.
constexpr double sloganHTMLFontSize = 12;

}

// Type 0 without a callback: link taps are still tracked but go nowhere unless touchURLCallBack is
// set later.
void TLPTGoodsDetailSloganTextView::initWithFrame(const CGRect& frame) { initWithFrame(frame, 0, nullptr); }

void TLPTGoodsDetailSloganTextView::initWithFrame(
    const CGRect& frame, unsigned long sloganTextViewType, TouchURLCallBack touchURLCallBack)
{
    UIView::initWithFrame(frame);
    this->sloganTextViewType = sloganTextViewType;
    this->touchURLCallBack = std::move(touchURLCallBack);
    // Held weakly, because this view owns the text view and a strong delegate would close a cycle.
    WeakRef<UITextViewDelegate> delegate = self<TLPTGoodsDetailSloganTextView>();
    textView = TLBTextView::getTypeTV10WithFrame(bounds(), delegate, "");
    textView->setEditable(false);
    textView->scrollEnabled = false;
    textView->setTextContainerInset(UIEdgeInsets { 0, -2, 0, 0 });
    addSubview(textView);
}

// The type is read only here: changing sloganTextViewType later leaves colour and height alone
// until a different text is set.
void TLPTGoodsDetailSloganTextView::setHtmlStr(const std::string& htmlStr)
{
    if (htmlStr == _htmlStr)
        return;
    _htmlStr = htmlStr;
    auto html = TLBExtension::tlTransHTMLStringNewLineCharacter(htmlStr);
    auto text = HTMLText::attributedStringFromHTML(
        html, { { NSFontAttributeName, Value(UIFont::systemFontOfSize(sloganHTMLFontSize)) } })
                    ->mutableCopy();
    auto colour = sloganTextViewType != 0 ? UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1)
                                          : UIColor::colorWithRed(1, 128 / 255.0, 0, 1);
    text->addAttribute(NSForegroundColorAttributeName, Value(colour), NSMakeRange(0, text->length()));
    textView->setAttributedText(text);
    // Measured once the text is in place, at the width the text view already has. For a non-zero
    // type a measured 50 becomes 33, while 20 stays 20.
    auto height = heightForString(*textView, textView->frame().size.width);
    if (sloganTextViewType != 0)
        height = std::min(height, sloganCappedHeight);
    auto frame = this->frame();
    frame.size.height = height;
    setFrame(frame);
    auto textFrame = textView->frame();
    textFrame.size.height = height;
    textView->setFrame(textFrame);
}

double TLPTGoodsDetailSloganTextView::heightForString(const UITextView& textView, double width) const
{
    return textView.sizeThatFits(CGSizeMake(width, std::numeric_limits<double>::max())).height;
}

std::optional<bool> TLPTGoodsDetailSloganTextView::textViewShouldInteractWithURLInRange(
    UITextView& textView, const std::string& url, NSRange)
{
    // The callback may drop the last reference to this view, so it is kept alive until the return.
    auto protectedSelf = self<TLPTGoodsDetailSloganTextView>();
    // Tracking gets the whole slogan text, not the address, and a tap with an empty address is
    // recorded too.
    TLPTGDBCL::guangGaoYuBCLWithStrAd(Json(textView.text()));
    if (!url.empty() && touchURLCallBack)
        touchURLCallBack(url);
    return false;
}
