/*
 * Builds the text view and the footer on first request and hands out the same objects from then
 * on. initWithContent has to come first, because the builders read its strings. The word count
 * runs from the text view, or from the initial text while there is none, through counterText to
 * the footer's label. The tick box keeps isIntersetTulo up to date for whoever submits, and the
 * "@" button passes its tap to the delegate.
 */
#include "src/ShareModule/TLFWeiBoView.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFWeiBoView)

void TLFWeiBoView::initWithContent(
    const std::string& content, const std::string& imgUrl, std::weak_ptr<GetWeiBoFriendDelegete> delegate)
{
    // The strings are taken over when the views are first built; later changes to them do not
    // reach a text view that already exists.
    strShareContent = content;
    strShareImgUrl = imgUrl;
    delegateOfGetFriend = std::move(delegate);
    isIntersetTulo = true;
}

int TLFWeiBoView::calcStrWordCount(std::string_view text) { return TLBExtension::tlWordCountWithLinks(text); }

// Shows what is left: 0 words give "|  140", 150 give "|  -10", so a minus tells how far the text
// is over.
std::string TLFWeiBoView::counterText(int words) { return "|  " + std::to_string(maximumWords - words); }

Ref<TLBTextView> TLFWeiBoView::buildContentTextView()
{
    // The cell, the submit check and the mention all ask here and must get the same view; a fresh
    // one would lose what was typed.
    if (textView)
        return textView;
    const auto width = UIScreen::mainScreen()->bounds().size.width;
    textView = TLBTextView::getWithFrame(
        CGRect { { 15, 0 }, { width - 30, 159 } }, std::static_pointer_cast<UITextViewDelegate>(self<TLFWeiBoView>()));
    textView->setBackgroundColor(UIColor::clearColor());
    textView->setText(strShareContent);
    textView->setFont(UIFont::systemFontOfSize(14));
    textView->setTextColor(UIColor::blackColor());
    // Has no effect until the footer has made the label, so the two builders may run in either
    // order.
    updateContentCount();
    return textView;
}

Ref<UIView> TLFWeiBoView::buildFooterView()
{
    if (viewFooter)
        return viewFooter;
    const auto screen = UIScreen::mainScreen()->bounds().size;
    const auto grey = TLBExtension::tlColorWithHexString("#333333");
    viewFooter = std::make_shared<UIView>();
    viewFooter->initWithFrame(CGRect { { 10, 8 }, { screen.width, screen.height - 239 } });

    viewFooter->addSubview(TLBLabel::getWithFrame(
        CGRect { { 37, 5 }, { 200, 35 } }, "关注途洛在线", grey, UIFont::systemFontOfSize(14)));

    auto tick = TLBButton::getWithFrame(CGRect { { 10, 10 }, { 22, 22 } },
        TLBControlAction { self<TLFWeiBoView>(), &TLFWeiBoView::btnbecomeFunsClick });
    tick->setImage(UIImage::imageNamed("autolog_def"), UIControlState::Normal);
    tick->setImage(UIImage::imageNamed("autolog_click"), UIControlState::Selected);
    tick->setSelected(isIntersetTulo);
    // Keeps other views from taking touches while this one is held, so the tick and the "@" button
    // cannot be pressed together.
    tick->exclusiveTouch = true;
    tick->accessibilityLabel = "关注途洛在线";
    viewFooter->addSubview(tick);

    auto mention = TLBButton::getWithFrame(CGRect { { screen.width - 110, 10 }, { 30, 22 } },
        TLBControlAction { self<TLFWeiBoView>(), &TLFWeiBoView::btnGetFriendClick });
    mention->setBackgroundColor(UIColor::clearColor());
    mention->setTitle("@", UIControlState::Normal);
    mention->setTitleColor(grey, UIControlState::Normal);
    mention->exclusiveTouch = true;
    viewFooter->addSubview(mention);

    labCharacterCount = TLBLabel::getWithFrame(CGRect { { screen.width - 65, 10 }, { 50, 22 } },
        counterText(calcStrWordCount(strShareContent)), grey, UIFont::systemFontOfSize(14));
    viewFooter->addSubview(labCharacterCount);

    auto picture = TLBImageView::getWithFrame(CGRect { { 10, 55 }, { 50, 50 } });
    if (!strShareImgUrl.empty())
        picture->setImageURL(strShareImgUrl);
    viewFooter->addSubview(picture);

    // Lies exactly over the picture as its border and has no action. It is selected from the start
    // to show its image, and the highlighted state uses the same image, so a press does not change
    // it.
    auto frame = TLBButton::getWithFrame(CGRect { { 10, 55 }, { 50, 50 } });
    frame->setSelected(true);
    frame->setImage(UIImage::imageNamed("share_select"), UIControlState::Selected);
    frame->setImage(UIImage::imageNamed("share_select"), UIControlState::Highlighted);
    viewFooter->addSubview(frame);
    return viewFooter;
}

std::int64_t TLFWeiBoView::intContentCount() const
{
    return textView ? calcStrWordCount(textView->text()) : calcStrWordCount(strShareContent);
}

void TLFWeiBoView::updateContentCount()
{
    // Text can change before the footer is built; the label then gets its count when it is
    // created.
    if (!labCharacterCount)
        return;
    labCharacterCount->setText(counterText(static_cast<int>(intContentCount())));
    labCharacterCount->setNeedsDisplay();
}

void TLFWeiBoView::textViewDidChange(UITextView&) { updateContentCount(); }

void TLFWeiBoView::textViewDidEndEditing(UITextView& view) { view.resignFirstResponder(); }

void TLFWeiBoView::btnbecomeFunsClick(UIControl& sender)
{
    // The flag is copied from the button after the flip, so box and flag agree. Unticked, the
    // submit skips the follow request.
    sender.setSelected(!sender.isSelected());
    isIntersetTulo = sender.isSelected();
}

void TLFWeiBoView::btnGetFriendClick(UIControl&)
{
    // Holds this view while the delegate acts on the tap. The delegate is held weakly, so a tap
    // after the screen has gone does nothing.
    const auto protectedSelf = self<TLFWeiBoView>();
    if (const auto target = delegateOfGetFriend.lock())
        target->getWeiBoFriend();
}
