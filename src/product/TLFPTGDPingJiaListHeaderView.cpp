/*
 * Builds a table header that offers grade filters as buttons beside a centred percentage. The
 * outer view creates the button view and the rate block in init; setupAppraiseGradeArray then lays
 * out the buttons, learns from them whether one or two rows are needed and centres both parts in
 * the resulting height. A tap travels from btnClick through the button view's handler to the outer
 * view's handler, while a selection made from outside moves the highlight without calling either.
 * Buttons are matched to filters by tag, which is the filter's index added to buttonTagBase.
 */
#include "src/product/TLFPTGDPingJiaListHeaderView.h"

#include "src/product/TLMPTGDGoodsAppraise.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFPTGDPingJiaListHeaderBtnsView)
TULO_REGISTER_CLASS(TLFPTGDPingJiaListHeaderView)

namespace {

constexpr double pingJiaButtonHeight = 25; // Points.
constexpr double pingJiaRowGap = 10;
constexpr double pingJiaMinimumButtonWidth = 50;

// A caption split before its first "(": the name and the count part.
std::pair<std::string, std::string> splitCaption(const std::string& caption)
{
    auto open = caption.find('(');
    if (open == std::string::npos)
        return { caption, {} };
    // The bracket stays with the count: "Good(12)" gives "Good" and "(12)". A caption without "("
    // comes back whole with an empty count, which adds no width and gets no smaller font.
    return { caption.substr(0, open), caption.substr(open) };
}

}

Ref<NSAttributedString> TLFPTGDPingJiaListHeaderBtnsView::changeLabelWithText(const std::string& caption)
{
    auto [name, count] = splitCaption(caption);
    // Attribute ranges count UTF-16 units while the strings are UTF-8, hence the conversion: in
    // "好评(12)" the name is 6 bytes but 2 units, so the smaller font starts at 2 and covers 4.
    auto text = NSMutableAttributedString::create(caption, { { NSFontAttributeName, UIFont::systemFontOfSize(12) } });
    if (!count.empty())
        text->addAttribute(NSFontAttributeName, UIFont::systemFontOfSize(11),
            NSMakeRange(Text::utf16Length(name), Text::utf16Length(count)));
    return text;
}

double TLFPTGDPingJiaListHeaderBtnsView::buttonWidth(const std::string& caption)
{
    auto [name, count] = splitCaption(caption);
    // Measured with the same two font sizes as changeLabelWithText, so a change to one must be
    // made in both. Parts of 24 and 18 points give 24 + 18 + 14 = 56; a lone 12 gives 26 and is
    // raised to 50.
    double width = TextMetrics::widthOfText(name, *UIFont::systemFontOfSize(12))
        + TextMetrics::widthOfText(count, *UIFont::systemFontOfSize(11)) + 14;
    return std::max(pingJiaMinimumButtonWidth, width);
}

Ref<TLBButton> TLFPTGDPingJiaListHeaderBtnsView::createBtnWithFrame(
    CGRect frame, const std::string& caption, double restOfWidth)
{
    auto button = TLBButton::getTypeB60WithFrame(frame,
        TLBControlAction { self<TLFPTGDPingJiaListHeaderBtnsView>(), &TLFPTGDPingJiaListHeaderBtnsView::btnClick },
        caption);
    button->setAttributedTitle(changeLabelWithText(caption), UIControlState::Normal);
    frame.size.width = buttonWidth(caption);
    // The frame arrives with width 0 and gets the measured one here. With 55 points left, a
    // 56-point button moves to x 0 and 35 points down (25 + 10), and intLines tells the layout
    // loop about the second row.
    if (restOfWidth < frame.size.width) {
        frame.origin.x = 0;
        frame.origin.y += pingJiaButtonHeight + pingJiaRowGap;
        intLines = 2;
    }
    button->setFrame(frame);
    return button;
}

long long TLFPTGDPingJiaListHeaderBtnsView::setupBtnsWithAppraiseGradeArray(
    const std::vector<Ref<TLMPTGDAppraiseGrade>>& filters)
{
    appraiseGradeArray = filters;
    // Iterates over a copy, because removing a subview changes the list being walked.
    for (auto& subview : std::vector<Ref<UIView>>(subviews()))
        subview->removeFromSuperview();
    btnSelected.reset();
    double screenWidth = ControlStyle::screenWidth();
    double x = 0;
    double y = 0;
    for (size_t index = 0; index < filters.size(); ++index) {
        const auto& filter = filters[index];
        // A null filter gets no button, but the index still advances, so tags keep pointing at the
        // right place in appraiseGradeArray.
        if (!filter)
            continue;
        auto button = createBtnWithFrame(CGRectMake(x, y, 0, pingJiaButtonHeight), filter->appGDesc,
            screenWidth - TLFPTGDPingJiaListHeaderView::praiseWidth - x);
        button->tag = buttonTagBase + static_cast<long long>(index);
        addSubview(button);
        // Both coordinates come from the button's final frame, so after a wrap the next button
        // continues on the new row.
        x = CGRectGetMaxX(button->frame()) + pingJiaRowGap;
        y = button->frame().origin.y;
        if (filter->appGtype == appGtype)
            selectBtn(button, appGtype);
    }
    // Two rows take 2 * 25 + 10 = 60 points, one row 25.
    auto frame = this->frame();
    frame.size = CGSizeMake(screenWidth - TLFPTGDPingJiaListHeaderView::praiseWidth,
        intLines == 2 ? 2 * pingJiaButtonHeight + pingJiaRowGap : pingJiaButtonHeight);
    setFrame(frame);
    return intLines;
}

// Keeps at most one button highlighted and does not call the handler, so code that selects a
// filter must start any loading itself. A null button still stores the code and leaves nothing
// highlighted.
void TLFPTGDPingJiaListHeaderBtnsView::selectBtn(const Ref<TLBButton>& button, const std::string& code)
{
    if (auto previous = btnSelected.lock())
        previous->setSelected(false);
    btnSelected = button;
    if (button)
        button->setSelected(true);
    appGtype = code;
}

void TLFPTGDPingJiaListHeaderBtnsView::btnClick(UIControl& sender)
{
    // Keeps this view alive until the end, as the handler called below may drop the last other
    // reference to it.
    auto protectedSelf = self<TLFPTGDPingJiaListHeaderBtnsView>();
    if (&sender == btnSelected.lock().get())
        return;
    // Undoes the tag set during layout: buttonTagBase + 2 is filter 2. A tag outside the current
    // array, or one for a null filter, is ignored.
    auto index = sender.tag - buttonTagBase;
    if (index < 0 || static_cast<size_t>(index) >= appraiseGradeArray.size() || !appraiseGradeArray[index])
        return;
    auto button = std::dynamic_pointer_cast<TLBButton>(sender.self<UIControl>());
    selectBtn(button, appraiseGradeArray[index]->appGtype);
    if (blockPingJiaListHeaderBtnClick)
        blockPingJiaListHeaderBtnClick(appGtype);
}

void TLFPTGDPingJiaListHeaderBtnsView::filteSeletedBtnWithAppGtype(const std::string& code)
{
    for (size_t index = 0; index < appraiseGradeArray.size(); ++index) {
        if (!appraiseGradeArray[index] || appraiseGradeArray[index]->appGtype != code)
            continue;
        auto button = std::dynamic_pointer_cast<TLBButton>(viewWithTag(buttonTagBase + static_cast<long long>(index)));
        selectBtn(button, code);
        return;
    }
}

void TLFPTGDPingJiaListHeaderView::init()
{
    // The height stays 0 until setupAppraiseGradeArray supplies a frame and the caller applies it.
    initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 0));
    setupUI();
}

void TLFPTGDPingJiaListHeaderView::setupUI()
{
    setBackgroundColor(UIColor::whiteColor());
    viewBtns = TLBView::getWithFrame<TLFPTGDPingJiaListHeaderBtnsView>(CGRectMake(10, 0, 0, 0));
    // The header owns the button view and that view owns this handler, so a strong capture would
    // form a cycle. The header's own handler is looked up at tap time and may therefore be
    // assigned after init.
    WeakRef<TLFPTGDPingJiaListHeaderView> weakSelf = self<TLFPTGDPingJiaListHeaderView>();
    viewBtns->blockPingJiaListHeaderBtnClick = [weakSelf](const std::string& code) {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->blockPingJiaListHeaderBtnClick)
            strongSelf->blockPingJiaListHeaderBtnClick(code);
    };
    addSubview(viewBtns);
    addSubview(viewPraise());
}

Ref<TLBView> TLFPTGDPingJiaListHeaderView::viewPraise()
{
    if (_viewPraise)
        return _viewPraise;
    _viewPraise = TLBView::getWithFrame(CGRectMake(0, 0, praiseWidth, 0));
    auto caption = TLBLabel::getWithFrame(CGRectZero, "好评度", ControlStyle::rgbColor(102, 102, 102),
        UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    caption->sizeToFit();
    auto captionFrame = caption->frame();
    captionFrame.origin = CGPointMake((praiseWidth - captionFrame.size.width) / 2, 0);
    caption->setFrame(captionFrame);
    _viewPraise->addSubview(caption);
    _labRate = TLBLabel::getWithFrame(CGRectZero);
    _labRate->tag = rateLabelTag;
    _labRate->setTextColor(ControlStyle::rgbColor(239, 48, 48));
    _labRate->setTextAlignment(NSTextAlignment::Center);
    _labRate->setAttributedText(changeLabelWithText("100%"));
    _labRate->sizeToFit();
    auto rateFrame = _labRate->frame();
    rateFrame.origin = CGPointMake((praiseWidth - rateFrame.size.width) / 2, captionFrame.size.height + 4);
    _labRate->setFrame(rateFrame);
    _viewPraise->addSubview(_labRate);
    auto frame = _viewPraise->frame();
    // The block ends at the bottom of the rate label; setupAppraiseGradeArray needs this height to
    // centre it.
    frame.size.height = CGRectGetMaxY(rateFrame);
    _viewPraise->setFrame(frame);
    return _viewPraise;
}

Ref<NSAttributedString> TLFPTGDPingJiaListHeaderView::changeLabelWithText(const std::string& text)
{
    auto red = ControlStyle::rgbColor(239, 48, 48);
    auto attributed = NSMutableAttributedString::create(
        text, { { NSFontAttributeName, UIFont::systemFontOfSize(23) }, { NSForegroundColorAttributeName, red } });
    // For "98%" the range starts at 2 with length 1, so the sign alone is small. Text without "%"
    // stays at 23 points throughout.
    auto percent = text.find('%');
    if (percent != std::string::npos)
        attributed->addAttribute(NSFontAttributeName, UIFont::systemFontOfSize(12),
            NSMakeRange(Text::utf16Length(std::string_view(text).substr(0, percent)),
                Text::utf16Length(std::string_view(text).substr(percent))));
    return attributed;
}

void TLFPTGDPingJiaListHeaderView::setAppraiseSocg(const std::string& rate)
{
    appraiseSocg = rate;
    // Called for its side effect: it creates _labRate if the block has not been made yet.
    viewPraise();
    _labRate->setAttributedText(changeLabelWithText((rate.empty() ? std::string("100") : rate) + "%"));
    _labRate->sizeToFit();
    auto frame = _labRate->frame();
    // The label's width varies with the digits, so it is centred again: 40 points wide puts it at
    // (80 - 40) / 2 = 20.
    frame.origin.x = (praiseWidth - frame.size.width) / 2;
    _labRate->setFrame(frame);
}

CGRect TLFPTGDPingJiaListHeaderView::setupAppraiseGradeArray(const std::vector<Ref<TLMPTGDAppraiseGrade>>& filters)
{
    appraiseGradeArray = filters;
    // Must come before the positioning below, since the row count decides the height and the call
    // also resizes viewBtns. One row of 25 in 54 starts at 14.5, two rows of 60 in 80 start at 10.
    auto lines = viewBtns->setupBtnsWithAppraiseGradeArray(filters);
    double width = ControlStyle::screenWidth();
    double height = lines == 2 ? 80 : 54;
    auto praise = viewPraise();
    auto praiseFrame = praise->frame();
    praiseFrame.origin = CGPointMake(width - praiseWidth, (height - praiseFrame.size.height) / 2);
    praise->setFrame(praiseFrame);
    auto buttonsFrame = viewBtns->frame();
    buttonsFrame.origin = CGPointMake(10, (height - buttonsFrame.size.height) / 2);
    viewBtns->setFrame(buttonsFrame);
    // The new size is returned, not applied; the caller has to set it on the header.
    auto frame = this->frame();
    frame.size = CGSizeMake(width, height);
    return frame;
}

void TLFPTGDPingJiaListHeaderView::selectedHeaderSubBtnWithAppGtype(const std::string& code)
{
    viewBtns->viewBtnsSelectedHeaderSubBtnWithAppGtype(code);
}
