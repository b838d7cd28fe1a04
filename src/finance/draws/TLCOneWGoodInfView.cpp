/*
 * Shows one draw as a card whose labels, progress bar and button follow apiPackageStat.
 * setModGoodInf first restores a common look and then applies the changes of the state, so a
 * reused card carries no layout over from its last draw. setStrTime feeds the countdown of a "030"
 * draw and, at zero, moves card and model to "060" and tells the target. Taps and button presses
 * also go to the target, by selector name, and the target is locked for each call, so a screen
 * that is gone receives nothing.
 */
#include "src/finance/draws/TLCOneWGoodInfView.h"

#include "src/finance/draws/TLMOneWGoodInf.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLProgressView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <cstdlib>

TULO_REGISTER_CLASS(TLCOneWGoodInfView)

namespace {

// The end of a countdown is recognised by comparing text, so the times given to setStrTime must
// use this exact form; a zero written differently would not trigger the reveal.
constexpr const char* drawRevealEnded = "00:00:00";

Ref<UIColor> drawCardRed() { return ControlStyle::rgbColor(255, 90, 90); }
Ref<UIColor> drawCardGrey() { return ControlStyle::rgbColor(153, 153, 153); }

void cardMoveTo(const Ref<UIView>& view, double x, double y, double width, double height)
{
    view->setFrame(CGRect { x, y, width, height });
}

}

void TLCOneWGoodInfView::initWithFrame(const CGRect& frame, const Ref<NSObject>& owner)
{
    UIView::initWithFrame(frame);
    target = owner;
    auto width = frame.size.width;
    // The picture is a square of the card's width, and everything below is placed from that width.
    imgvGood = TLBImageView::getTypeI00WithFrame(CGRect { 0, 0, width, width });
    addSubview(imgvGood);
    labTitle = TLBLabel::getWithFrame(
        CGRect { 0, width + 15, width, 13 }, "", ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(12));
    labTitle->numberOfLines = 2;
    addSubview(labTitle);
    vProgress = TLProgressView::getProgressViewWithFrame(CGRect { 0, width + 50, width, 4 }, 2, 0,
        UIColor::clearColor(), ControlStyle::rgbColor(255, 90, 89), ControlStyle::rgbColor(230, 230, 230));
    vProgress->setCurrentProgress(0);
    addSubview(vProgress);
    auto labelsY = CGRectGetMaxY(vProgress->frame()) + 5;
    labTotal = TLBLabel::getWithFrame(
        CGRect { 0, labelsY, width / 2, 12 }, "", drawCardGrey(), UIFont::systemFontOfSize(11));
    labTotal->adjustsFontSizeToFitWidth = true;
    // Long counts shrink to fit half the card instead of being cut off.
    labTotal->minimumScaleFactor = 0.2;
    addSubview(labTotal);
    labLeft = TLBLabel::getWithFrame(CGRect { width / 2, labelsY, width / 2, 12 }, "", drawCardGrey(),
        UIFont::systemFontOfSize(11), NSTextAlignment::Right);
    labLeft->adjustsFontSizeToFitWidth = true;
    labLeft->minimumScaleFactor = 0.2;
    addSubview(labLeft);
    btnWining = TLBButton::getWithFrame(CGRect { 0, CGRectGetMaxY(labLeft->frame()) + 10, width, 30 },
        TLBControlAction { self<TLCOneWGoodInfView>(), &TLCOneWGoodInfView::btnWiningClick });
    btnWining->layer()->cornerRadius = 2;
    btnWining->setClipsToBounds(true);
    addSubview(btnWining);
    // The height passed in is replaced by the bottom of the button plus 5. By the frames above, a
    // width of 165 puts the bar at 215, the labels at 224 and the button at 246 to 276, so the
    // card is 281 high.
    auto card = this->frame();
    card.size.height = CGRectGetMaxY(btnWining->frame()) + 5;
    setFrame(card);
    userInteractionEnabled = true;
    tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLCOneWGoodInfView>(), &TLCOneWGoodInfView::tapClick);
    addGestureRecognizer(tap);
}

// Undoes what the state branches change: hidden views, the moved labTotal, fonts, colours and the
// enabled button. A state that none of the branches handles keeps this look, with the button
// disabled.
void TLCOneWGoodInfView::applyBaseLook()
{
    auto width = frame().size.width;
    auto labelsY = CGRectGetMaxY(vProgress->frame()) + 5;
    cardMoveTo(labTotal, 0, labelsY, width / 2, 11);
    labTotal->setTextColor(drawCardGrey());
    labTotal->setFont(UIFont::systemFontOfSize(11));
    cardMoveTo(labLeft, width / 2, labelsY, width / 2, 11);
    vProgress->setHidden(false);
    labTotal->setHidden(false);
    labLeft->setHidden(false);
    cardMoveTo(btnWining, 0, CGRectGetMaxY(labLeft->frame()) + 10, width, 30);
    btnWining->setBackgroundColor(ControlStyle::rgbColor(255, 239, 237));
    btnWining->titleLabel()->setFont(UIFont::systemFontOfSize(20));
    btnWining->setTitleColor(drawCardRed(), UIControlState::Normal);
    // The countdown and the lucky number are shown on a disabled button, so the disabled colour
    // has to be set too for them to stay red.
    btnWining->setTitleColor(drawCardRed(), UIControlState::Disabled);
    btnWining->setEnabled(false);
}

// Serves both a draw that arrives as "060" and one whose countdown ends on display. It leaves the
// progress bar and labLeft alone: the "060" branch hides them itself, and for a countdown the
// "030" branch has already done so.
void TLCOneWGoodInfView::showResultLook()
{
    labTotal->setHidden(true);
    btnWining->setBackgroundColor(drawCardRed());
    btnWining->setTitle("查看结果", UIControlState::Normal);
    btnWining->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    btnWining->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    btnWining->titleLabel()->setTextColor(UIColor::whiteColor());
    btnWining->setEnabled(true);
}

void TLCOneWGoodInfView::setModGoodInf(const Ref<TLMOneWGoodInf>& goods)
{
    modGoodInf = goods;
    // Null goods hide the card and leave its old content in place. The click handlers test
    // modGoodInf as well, so an empty card sends nothing.
    setHidden(!goods);
    if (!goods)
        return;
    auto width = frame().size.width;
    if (!goods->imgPath.empty())
        imgvGood->setImageURL(goods->imgPath);
    labTitle->setText(goods->packageShowNm);
    // sizeToFit may narrow the label to its text. The full width is put back so that the next
    // title wraps at the card's width, while the fitted height stays and positions the "030"
    // caption.
    labTitle->sizeToFit();
    auto title = labTitle->frame();
    title.size.width = width;
    labTitle->setFrame(title);
    applyBaseLook();
    const auto& state = goods->apiPackageStat;
    if (state == "020") {
        // finishRate is a fraction and the bar takes a percentage: "0.25" becomes 25. Text that is
        // not a number gives 0.
        vProgress->setCurrentProgress(std::atof(goods->finishRate.c_str()) * 100);
        labTotal->setText("总需" + goods->totalNum);
        auto left = "剩余" + goods->leftNum;
        auto styled = NSMutableAttributedString::create(left,
            { { NSFontAttributeName, Value(UIFont::systemFontOfSize(11)) },
                { NSForegroundColorAttributeName, Value(drawCardGrey()) } });
        // The range counts UTF-16 units, not bytes: the prefix "剩余" is 2 units, so "剩余35" has
        // length 4 and the red covers {2, 2}. With an empty leftNum the length is 2 and there is
        // nothing to colour.
        if (Text::utf16Length(left) > 2)
            styled->addAttribute(
                NSForegroundColorAttributeName, Value(drawCardRed()), NSRange { 2, Text::utf16Length(goods->leftNum) });
        labLeft->setAttributedText(styled);
        btnWining->setBackgroundColor(drawCardRed());
        btnWining->setTitle("夺宝", UIControlState::Normal);
        btnWining->titleLabel()->setFont(UIFont::systemFontOfSize(13));
        btnWining->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
        btnWining->setEnabled(true);
    } else if (state == "030") {
        vProgress->setHidden(true);
        labLeft->setHidden(true);
        cardMoveTo(labTotal, 0, CGRectGetMaxY(labTitle->frame()) + 17, width / 2, 13);
        labTotal->setFont(UIFont::systemFontOfSize(12));
        labTotal->setTextColor(drawCardRed());
        labTotal->setText("即将揭晓");
        // Shows the last time handed to setStrTime, which may belong to an earlier draw until the
        // next call brings a new one.
        btnWining->setTitle(strTime, UIControlState::Normal);
    } else if (state == "040") {
        vProgress->setHidden(true);
        labLeft->setHidden(true);
        // labLeft is hidden but still serves as the anchor, so applyBaseLook must have placed it
        // before this line.
        cardMoveTo(labTotal, 0, labLeft->frame().origin.y - 1, width / 2, 13);
        labTotal->setFont(UIFont::systemFontOfSize(12));
        labTotal->setTextColor(drawCardRed());
        labTotal->setText("幸运号码");
        // A draw without lottery details gets an empty title.
        btnWining->setTitle(goods->lotteryInfo ? goods->lotteryInfo->luckyNum : std::string(), UIControlState::Normal);
    } else if (state == "060") {
        vProgress->setHidden(true);
        labLeft->setHidden(true);
        showResultLook();
    }
}

void TLCOneWGoodInfView::setStrTime(const std::string& time)
{
    // The time is kept before the state is checked, so one that arrives ahead of its "030" goods
    // still appears when setModGoodInf runs.
    strTime = time;
    if (!modGoodInf || modGoodInf->apiPackageStat != "030")
        return;
    btnWining->setTitle(time, UIControlState::Normal);
    if (time != drawRevealEnded)
        return;
    // The target may drop this card while it handles the message, so a reference is held until the
    // method returns.
    auto protectedSelf = self<TLCOneWGoodInfView>();
    showResultLook();
    // Changed before the message goes out, so the target sees the new state and any later time
    // returns early above. The reveal is thus reported once for this model.
    modGoodInf->apiPackageStat = "060";
    sendToTarget("updateModOneWinningGoodInf:index:", { Value(modGoodInf), Value(static_cast<long long>(numIndex)) });
}

// The button is enabled for "020" and for "060", and both send the same selector. The receiver has
// to tell buying from viewing the result by the state of the goods.
void TLCOneWGoodInfView::btnWiningClick(UIControl&)
{
    if (modGoodInf)
        sendToTarget("btnOneWinningBuy:", { Value(modGoodInf) });
}

void TLCOneWGoodInfView::tapClick(UIGestureRecognizer&)
{
    if (modGoodInf)
        sendToTarget("jumpToOneWinningGoodDetailVC:", { Value(modGoodInf) });
}

void TLCOneWGoodInfView::sendToTarget(const char* selector, Values arguments)
{
    auto owner = target.lock();
    // A target that does not implement the selector is skipped silently, so a screen need only
    // offer the actions it handles.
    if (owner && owner->respondsToSelector(selector))
        owner->performSelector(selector, std::move(arguments));
}
