/*
 * Slides a purchase panel up over its host, lets the user choose how many chances to buy, and has
 * the service check the purchase before the order page opens. initWithSuperVC must run first, as
 * it builds the views the other methods use; setModCheck then fills them and showPopView brings
 * the panel in. The text field holds the current count: pick buttons, plus and minus, and typing
 * all work on it and refresh the chance line. The host is held weakly, so each use locks it again
 * and allows for its absence.
 */
#include "src/finance/draws/TLCOneWPopView.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLJRNumTextField.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/draws/DrawSupport.h"
#include "src/finance/draws/TLMJROneWList.h"
#include "src/finance/draws/TLMOneWCheckDB.h"
#include "src/finance/draws/TLMOneWGoodInf.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/ServiceHosts.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Decimal.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>

// A call without arguments passes null on. Both methods accept that: without a host the view takes
// the screen's size, and without a check it shows no picks and empty texts.
TULO_REGISTER_CLASS(TLCOneWPopView,
    TULO_METHOD("initWithSuperVC:",
        [](TLCOneWPopView& popView, const Values& arguments) {
            popView.initWithSuperVC(arguments.empty() ? nullptr : arguments[0].objectAs<UIViewController>());
            return Value();
        }),
    // Also what the hub's setValueForKey "modCheck" reaches: filling is more than storing.
    TULO_METHOD("setModCheck:",
        [](TLCOneWPopView& popView, const Values& arguments) {
            popView.setModCheck(arguments.empty() ? nullptr : arguments[0].objectAs<TLMOneWCheck>());
            return Value();
        }),
    TULO_METHOD("showPopView",
        [](TLCOneWPopView& popView, const Values&) {
            popView.showPopView();
            return Value();
        }),
    TULO_METHOD("closePopView", [](TLCOneWPopView& popView, const Values&) {
        popView.closePopView();
        return Value();
    }))

namespace {

// The first is the time the panel takes to slide in or out, the second the time the host's view
// takes to move for the keypad.
constexpr double popAnimationSeconds = 0.25;
constexpr double liftAnimationSeconds = 0.5;

CGSize popScreenSize() { return UIScreen::mainScreen()->bounds().size; }

Ref<UIColor> popLineGrey() { return ControlStyle::rgbColor(210, 210, 210); }

// The whole-number value of a count text, as the platform's integer reading of text does: leading digits, 0 when
// there are none.
long long popCountValue(const std::string& text) { return std::atoll(text.c_str()); }

void popSetY(const Ref<UIView>& view, double y)
{
    auto frame = view->frame();
    frame.origin.y = y;
    view->setFrame(frame);
}

void popSetHeight(const Ref<UIView>& view, double height)
{
    auto frame = view->frame();
    frame.size.height = height;
    view->setFrame(frame);
}

// The host is asked by selector, so a controller without a tab bar method, or no host at all, is
// simply passed over.
void popAskHostTabBar(const Ref<UIViewController>& host, bool show)
{
    if (host && host->respondsToSelector("showTabBar:"))
        host->performSelector("showTabBar:", { Value(show) });
}

}

// Multiplies in decimal, so a price such as 0.1 carries no binary rounding error into the amount.
// A count without leading digits gives an amount of zero. The result is formatted to six places.
std::string TLCOneWPopView::buyMoney(const std::string& count, const std::string& price)
{
    auto amount = Decimal::fromInteger(popCountValue(count)).multiply(Decimal::fromString(price));
    return TLBMoneyCompute::fixedPlaces(amount, 6);
}

std::optional<std::string> TLCOneWPopView::chanceText(
    const std::string& count, const std::string& totalNum, const std::string& enableComputation)
{
    // Text that is not a number reads as 0, so an empty total also ends in no chance text.
    auto total = std::atof(totalNum.c_str());
    // A draw without a total (0 or less) has no chance to show; dividing by it would show "inf%".
    if (enableComputation != "1" || !(total > 0))
        return std::nullopt;
    // 5 of 2000 gives 0.0025 and shows as 0.25%. 1 of 20000 gives 0.00005, which is under the
    // 0.0001 limit (0.01%, the smallest step two decimals can show), so nothing is returned.
    auto ratio = static_cast<double>(popCountValue(count)) / total;
    if (ratio < 0.0001)
        return std::nullopt;
    char text[64];
    std::snprintf(text, sizeof text, "获得几率%.2f%%", ratio * 100);
    return std::string(text);
}

void TLCOneWPopView::initWithSuperVC(const Ref<UIViewController>& host)
{
    vcSuper = host;
    auto size = popScreenSize();
    auto bounds = host ? host->view()->bounds() : CGRect { 0, 0, size.width, size.height };
    // Starts with its top edge at the bottom of the screen, the position closePopView also returns
    // it to; showPopView animates from there to the host's bounds.
    UIView::initWithFrame(CGRect { bounds.origin.x, size.height, bounds.size.width, bounds.size.height });
    setBackgroundColor(UIColor::clearColor());
    // Below the screen it shows nothing: hidden until shown.
    setHidden(true);
    auto width = size.width;

    ctrolBG = std::make_shared<UIControl>();
    ctrolBG->initWithFrame(CGRect { 0, 0, bounds.size.width, bounds.size.height });
    ctrolBG->setBackgroundColor(UIColor::blackColor());
    ctrolBG->setAlpha(0.5);
    ctrolBG->addTarget(self<TLCOneWPopView>(), &TLCOneWPopView::removePopView, UIControlEvents::TouchUpInside);
    addSubview(ctrolBG);

    viewBG = std::make_shared<UIView>();
    // The 255 points are provisional: createButtonsWithAry, called at the end, sets the panel's
    // real height and position.
    viewBG->initWithFrame(CGRect { 0, size.height - 255, width, 255 });
    viewBG->setBackgroundColor(UIColor::whiteColor());
    addSubview(viewBG);

    labTitle = TLBLabel::getWithFrame(CGRect { 0, 0, width, 45 }, "参与人次", ControlStyle::rgbColor(51, 51, 51),
        UIFont::systemFontOfSize(14), NSTextAlignment::Center);
    labTitle->setBackgroundColor(UIColor::whiteColor());
    viewBG->addSubview(labTitle);

    btnClose = TLBButton::getWithFrame(
        CGRect { width - 30, 15, 15, 15 }, TLBControlAction { self<TLCOneWPopView>(), &TLCOneWPopView::removePopView });
    btnClose->setBackgroundColor(UIColor::whiteColor());
    btnClose->setImage(UIImage::imageNamed("ZXKF_guanbi_zuijinliulan"), UIControlState::Normal);
    viewBG->addSubview(btnClose);

    // Added to the pop view itself and not to the panel, because the picture stands 25 points
    // above the panel's top edge. For the same reason createButtonsWithAry has to move it
    // separately whenever the panel's height changes.
    imgvGood = TLBImageView::getTypeI10WithFrame(CGRect { 15, viewBG->frame().origin.y - 25, 60, 60 });
    imgvGood->layer()->borderWidth = 0.5;
    imgvGood->layer()->borderColor = popLineGrey();
    imgvGood->setIsShowPlaceholderImg(true);
    imgvGood->setPlaceholderImage(UIImage::imageNamed("default_97_21"));
    addSubview(imgvGood);

    viewLine = std::make_shared<UIView>();
    viewLine->initWithFrame(CGRect { 0, CGRectGetMaxY(labTitle->frame()), width, 0.5 });
    viewLine->setBackgroundColor(popLineGrey());
    viewBG->addSubview(viewLine);

    btnDown = TLBButton::getWithFrame(
        CGRect { 35, 0, 35, 35 }, TLBControlAction { self<TLCOneWPopView>(), &TLCOneWPopView::btnBuyCountDown });
    btnDown->setImage(UIImage::imageNamed("jr_reduce"), UIControlState::Normal);
    viewBG->addSubview(btnDown);

    // The field is centred between the two buttons with a gap of 15 on each side. On a 375-point
    // screen it starts at 85 and is 205 wide, ending at 290, and the plus button starts at 305.
    // The y values of 0 in this row are placeholders.
    auto fieldX = CGRectGetMaxX(btnDown->frame()) + 15;
    textFInput = std::make_shared<TLJRNumTextField>();
    textFInput->initWithFrame(CGRect { fieldX, 0, width - 2 * fieldX, 35 },
        std::static_pointer_cast<UITextFieldDelegate>(self<TLCOneWPopView>()), "");
    textFInput->setIsNoPaste(true);
    textFInput->setText("1");
    textFInput->textAlignment = NSTextAlignment::Center;
    textFInput->layer()->borderWidth = 0.5;
    textFInput->layer()->borderColor = popLineGrey();
    textFInput->layer()->cornerRadius = 2;
    viewBG->addSubview(textFInput);

    btnAdd = TLBButton::getWithFrame(
        CGRect { width - 70, 0, 35, 35 }, TLBControlAction { self<TLCOneWPopView>(), &TLCOneWPopView::btnBuyCountAdd });
    btnAdd->setImage(UIImage::imageNamed("jr_add"), UIControlState::Normal);
    viewBG->addSubview(btnAdd);

    labJL = TLBLabel::getWithFrame(CGRect { 0, 0, width, 13 }, "", ControlStyle::rgbColor(238, 48, 45),
        UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    viewBG->addSubview(labJL);
    labDesc = TLBLabel::getWithFrame(CGRect { 0, 0, width, 13 }, "", ControlStyle::rgbColor(102, 102, 102),
        UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    viewBG->addSubview(labDesc);

    viewBuy = std::make_shared<UIView>();
    // Half a point wider than the panel on each side, so the left and right borders fall outside
    // the screen and only the top line shows. The button's x of 10.5 therefore lands at 10 in the
    // panel.
    viewBuy->initWithFrame(CGRect { -0.5, 0, width + 1, 47 });
    viewBuy->layer()->borderWidth = 0.5;
    viewBuy->layer()->borderColor = popLineGrey();
    viewBuy->setBackgroundColor(ControlStyle::rgbColor(249, 249, 249));
    viewBuy->addSubview(TLBButton::getTypeB20WithFrame(CGRect { 10.5, 6, width - 20, 35 },
        TLBControlAction { self<TLCOneWPopView>(), &TLCOneWPopView::btnOneWinningBuy }, "立即夺宝"));
    viewBG->addSubview(viewBuy);

    // Has to come last: it positions the views created above and uses them without checking that
    // they exist. No check is set yet, so it lays the panel out without picks.
    createButtonsWithAry();
}

Ref<UIView> TLCOneWPopView::hostView() const
{
    auto host = vcSuper.lock();
    return host ? host->view() : nullptr;
}

// Rebuilds the pick buttons, then restacks everything below them from top to bottom. Each y is
// taken from the frame placed just before it, so the order of the steps matters. Runs once while
// the views are built and again for each new check.
void TLCOneWPopView::createButtonsWithAry()
{
    auto width = popScreenSize().width;
    if (!viewBtns) {
        viewBtns = std::make_shared<UIView>();
        viewBtns->initWithFrame(CGRect { 25, CGRectGetMaxY(viewLine->frame()) + 20, width - 50, 0.001 });
        viewBG->addSubview(viewBtns);
    }
    // Works on a copy of the list, since removing a button changes the container's own subviews.
    auto oldPicks = viewBtns->subviews();
    for (auto& old : oldPicks)
        old->removeFromSuperview();
    std::vector<Ref<TLMLotteryInf>> picks;
    if (modCheck)
        for (auto& pick : modCheck->lotteryNumList)
            if (pick)
                picks.push_back(pick);
    // Rounds up to full rows of four: 4 picks need 1 row, 5 need 2, and none gives 0, which leaves
    // the container almost flat.
    auto rows = (picks.size() + 3) / 4;
    popSetHeight(viewBtns, rows ? static_cast<double>(rows) * 25 : 0.001);
    // Four buttons share the width left after three gaps of 10: on a 375-point screen the
    // container is 325 wide, so each gets 73.75.
    auto pickWidth = (viewBtns->frame().size.width - 30) / 4;
    for (size_t index = 0; index < picks.size(); ++index) {
        auto button = TLBButton::getTypeB30WithFrame(CGRect { (pickWidth + 10) * static_cast<double>(index % 4),
                                                         35 * static_cast<double>(index / 4), pickWidth, 25 },
            TLBControlAction { self<TLCOneWPopView>(), &TLCOneWPopView::btnCountClick }, picks[index]->lotteryNumNa);
        // The tag is how btnCountClick and compareCountWithText get from a button to its pick and
        // back.
        button->tag = pickTagBase + static_cast<long>(index);
        viewBtns->addSubview(button);
    }

    auto rowY = CGRectGetMaxY(viewBtns->frame()) + 20;
    popSetY(btnDown, rowY);
    popSetY(textFInput, rowY);
    popSetY(btnAdd, rowY);
    popSetY(labJL, CGRectGetMaxY(btnDown->frame()) + 15);
    popSetY(labDesc, labJL->frame().size.height <= 1 ? labJL->frame().origin.y : CGRectGetMaxY(labJL->frame()) + 10);
    popSetY(viewBuy, CGRectGetMaxY(labDesc->frame()) + 19);
    // One point of the buy bar hangs below the panel, which takes its bottom border out of sight.
    // Without picks the panel comes to about 236.5 points, with one row of picks to about 261.5.
    auto panelHeight = CGRectGetMaxY(viewBuy->frame()) - 1;
    auto panel = viewBG->frame();
    panel.size.height = panelHeight;
    // Keeps the panel on the pop view's bottom edge, so a taller panel grows upwards.
    panel.origin.y = frame().size.height - panelHeight;
    viewBG->setFrame(panel);
    popSetY(imgvGood, panel.origin.y - 25);
    // The dimmed area that closes the view on a tap is cut to the height above the panel and does
    // not run on beneath it.
    popSetHeight(ctrolBG, popScreenSize().height - panelHeight);
}

void TLCOneWPopView::setModCheck(const Ref<TLMOneWCheck>& check)
{
    // The check is stored and the selected tag cleared before the rebuild, which reads the new
    // picks and removes the button the old tag referred to. Each new check also starts again at a
    // count of 1.
    modCheck = check;
    intBtnSelected = 0;
    createButtonsWithAry();
    auto goods = check ? check->packageInfo : nullptr;
    if (goods && !goods->imgPath.empty())
        imgvGood->setImageURL(goods->imgPath);
    labTitle->setText(check ? check->titleDesc : std::string());
    labDesc->setText(check ? check->markDesc : std::string());
    textFInput->setText("1");
    countToGetJiLv("1");
}

void TLCOneWPopView::showPopView()
{
    auto host = vcSuper.lock();
    auto view = hostView();
    auto target = view ? view->bounds() : CGRect { 0, 0, popScreenSize().width, popScreenSize().height };
    WeakRef<TLCOneWPopView> weakSelf = self<TLCOneWPopView>();
    // Made visible before the animation starts, otherwise the slide would not be seen. The
    // animation blocks hold the view weakly and do nothing if it has gone.
    setHidden(false);
    UIView::animateWithDuration(popAnimationSeconds, [weakSelf, target] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->setFrame(target);
    });
    popAskHostTabBar(host, false);
}

void TLCOneWPopView::closePopView()
{
    // Ending the edit first lets textFieldDidEndEditing tidy the count and bring a lifted host
    // view back down before the panel leaves.
    endEditing(true);
    WeakRef<TLCOneWPopView> weakSelf = self<TLCOneWPopView>();
    UIView::animateWithDuration(
        popAnimationSeconds,
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                popSetY(strongSelf, popScreenSize().height);
        },
        [weakSelf](bool) {
            if (auto strongSelf = weakSelf.lock()) {
                // Hiding the view and asking for the tab bar wait for the end of the slide, so the
                // bar does not appear while the panel is still moving.
                strongSelf->setHidden(true);
                popAskHostTabBar(strongSelf->vcSuper.lock(), true);
            }
        });
}

void TLCOneWPopView::removePopView(UIControl&) { closePopView(); }

// Without a check or its goods this is 0, so any positive count is then over the limit.
long long TLCOneWPopView::leftNum() const
{
    auto goods = modCheck ? modCheck->packageInfo : nullptr;
    return goods ? popCountValue(goods->leftNum) : 0;
}

void TLCOneWPopView::toastLeftNum()
{
    auto goods = modCheck ? modCheck->packageInfo : nullptr;
    auto text = "剩余人次不足，当前剩余" + (goods ? goods->leftNum : std::string()) + "次";
    if (auto view = hostView())
        TLBUITools::showToastWithView(view, text);
}

// Puts a count set from code into the field and brings the matching pick and the chance line up to
// date. It does not check the limit; btnBuyCountAdd does that before calling.
void TLCOneWPopView::setCount(const std::string& count)
{
    textFInput->setText(count);
    compareCountWithText(count);
    countToGetJiLv(count);
}

void TLCOneWPopView::btnBuyCountDown(UIControl&)
{
    auto count = popCountValue(textFInput->text());
    // 1 is the lowest count the button reaches; an empty field reads as 0 and is left alone too.
    if (count <= 1)
        return;
    setCount(std::to_string(count - 1));
}

void TLCOneWPopView::btnBuyCountAdd(UIControl&)
{
    auto count = popCountValue(textFInput->text()) + 1;
    // With 10 left and 10 in the field, a tap gives 11, shows the message and sets the count back
    // to 10.
    if (count > leftNum()) {
        toastLeftNum();
        count = leftNum();
    }
    setCount(std::to_string(count));
}

std::optional<bool> TLCOneWPopView::textField(UITextField& field, NSRange range, const std::string& string)
{
    // The field still holds the old text at this point, so the text after the edit is worked out
    // first. Ranges count UTF-16 units, hence the Text helpers in place of byte positions.
    // Replacing range {1, 1} of "125" with "3" gives "135".
    auto current = field.text();
    auto length = Text::utf16Length(current);
    std::string next;
    if (range.location + range.length <= length && range.length > 0 && range.location < length)
        next = Text::substringToIndex(current, range.location) + string
            + Text::substringFromIndex(current, range.location + range.length);
    else if (string.empty() && range.location > 0)
        next = Text::substringToIndex(current, length > 0 ? length - 1 : 0);
    else
        next = current + string;
    // Over the limit, the field is set to what is left and false is returned, which keeps the
    // typed edit from being applied on top. Within the limit, true lets the field make the edit
    // itself.
    if (popCountValue(next) > leftNum()) {
        auto limit = std::to_string(leftNum());
        field.setText(limit);
        toastLeftNum();
        compareCountWithText(limit);
        countToGetJiLv(limit);
        return false;
    }
    compareCountWithText(next);
    countToGetJiLv(next);
    return true;
}

// Measures the field's lower edge in the coordinates of the host view's parent, because the host's
// view is what gets moved and its parent stays put. Without a host or a parent the answer is false
// and nothing moves.
bool TLCOneWPopView::fieldUnderKeypad() const
{
    auto view = hostView();
    auto holder = view ? view->superview() : nullptr;
    if (!holder)
        return false;
    auto bottom = CGRectGetMaxY(textFInput->convertRectToView(textFInput->bounds(), holder));
    // The equal case matters: a lift brings the edge exactly to this limit, and
    // textFieldDidEndEditing must still find it there to undo the lift.
    return bottom >= popScreenSize().height - keypadLift;
}

void TLCOneWPopView::textFieldDidBeginEditing(UITextField&)
{
    auto view = hostView();
    if (!view || !fieldUnderKeypad())
        return;
    auto bottom = CGRectGetMaxY(textFInput->convertRectToView(textFInput->bounds(), view->superview()));
    // Moves the host's view by just the overlap: an edge at 500 with the limit at 420 lifts it by
    // 80.
    auto lift = bottom - (popScreenSize().height - keypadLift);
    WeakRef<UIView> weakView = view;
    UIView::animateWithDuration(liftAnimationSeconds, [weakView, lift] {
        if (auto strongView = weakView.lock())
            popSetY(strongView, strongView->frame().origin.y - lift);
    });
}

void TLCOneWPopView::textFieldDidEndEditing(UITextField& field)
{
    // Reduces the text to its number: "007" becomes "7", and an empty field becomes "0", which is
    // raised to "1" further down.
    field.setText(std::to_string(popCountValue(field.text())));
    auto view = hostView();
    if (view && fieldUnderKeypad()) {
        WeakRef<UIView> weakView = view;
        UIView::animateWithDuration(liftAnimationSeconds, [weakView] {
            // Sets y to 0 and does not add the lift back, so this relies on the host's view
            // resting at the top of its parent.
            if (auto strongView = weakView.lock())
                popSetY(strongView, 0);
        });
    }
    if (popCountValue(field.text()) == 0)
        field.setText("1");
    countToGetJiLv(field.text());
}

// Selects the pick whose text equals the count and clears the one selected before. The comparison
// is by text, so "05" does not match a pick of "5". If two picks are equal, the first one wins.
void TLCOneWPopView::compareCountWithText(const std::string& count)
{
    if (intBtnSelected) {
        if (auto previous = std::dynamic_pointer_cast<UIControl>(viewBtns->viewWithTag(intBtnSelected)))
            previous->setSelected(false);
    }
    // 0 stands for no selection and remains if no pick matches.
    intBtnSelected = 0;
    if (!modCheck)
        return;
    for (size_t index = 0; index < modCheck->lotteryNumList.size(); ++index) {
        auto& pick = modCheck->lotteryNumList[index];
        if (!pick || pick->lotteryNum != count)
            continue;
        auto tag = pickTagBase + static_cast<long>(index);
        if (auto button = std::dynamic_pointer_cast<UIControl>(viewBtns->viewWithTag(tag)))
            button->setSelected(true);
        intBtnSelected = tag;
        return;
    }
}

void TLCOneWPopView::countToGetJiLv(const std::string& count)
{
    auto goods = modCheck ? modCheck->packageInfo : nullptr;
    auto text = chanceText(
        count, goods ? goods->totalNum : std::string(), modCheck ? modCheck->enableComputation : std::string());
    // The label is both emptied and hidden when there is no chance to show; it keeps its place in
    // the layout, as nothing is restacked here.
    labJL->setText(text.value_or(""));
    labJL->setHidden(!text);
}

void TLCOneWPopView::btnCountClick(UIControl& sender)
{
    // A tap on the pick already selected changes nothing, so a pick cannot be switched off by
    // tapping it again.
    if (sender.tag == intBtnSelected || !modCheck)
        return;
    // A tag below the base turns into a very large unsigned number, which the bounds check on the
    // next line rejects.
    auto index = static_cast<size_t>(sender.tag - pickTagBase);
    if (index >= modCheck->lotteryNumList.size() || !modCheck->lotteryNumList[index])
        return;
    if (intBtnSelected) {
        if (auto previous = std::dynamic_pointer_cast<UIControl>(viewBtns->viewWithTag(intBtnSelected)))
            previous->setSelected(false);
    }
    sender.setSelected(true);
    intBtnSelected = sender.tag;
    textFInput->setText(modCheck->lotteryNumList[index]->lotteryNum);
    countToGetJiLv(textFInput->text());
}

void TLCOneWPopView::btnOneWinningBuy(UIControl&)
{
    auto host = vcSuper.lock();
    auto goods = modCheck ? modCheck->packageInfo : nullptr;
    if (!host || !goods)
        return;
    // Kept in a member so that the checker outlives this call while its answer is pending; another
    // tap replaces it.
    modCheckDB = std::make_shared<TLMOneWCheckDB>();
    modCheckDB->initWithSuperVC(host);
    // Count and amount are read once and captured, so the order page receives the same values that
    // were sent for checking even if the field changes meanwhile.
    auto count = textFInput->text();
    auto amount = buyMoney(count, goods->yygoGradeAmount);
    WeakRef<TLCOneWPopView> weakSelf = self<TLCOneWPopView>();
    modCheckDB->reqCheckGoodWithCode(
        goods->packageNo, count, amount, [weakSelf, count, amount](const Ref<TLMOneWCheck>& check, const std::string&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || !check)
                return;
            // Any answer other than "1" stops the purchase: the service's own description is shown
            // and the panel stays open for another try.
            if (check->enablePlaceOrder != "1") {
                if (auto view = strongSelf->hostView())
                    TLBUITools::showToastWithView(view, check->strDesc);
                return;
            }
            // The answer comes later, when the host may have gone, so it is locked again before
            // the page is pushed.
            auto host = strongSelf->vcSuper.lock();
            auto goods = strongSelf->modCheck ? strongSelf->modCheck->packageInfo : nullptr;
            if (!host || !goods)
                return;
            Json params { { "packageNo", goods->packageNo }, { "buyLotteryTimes", count }, { "buyMoney", amount } };
            DrawSupport::addLoggedInUser(params);
            TLMJinRongFManager::pushToHybirdAppUrl(
                ServiceHosts::setting("TLFSchemeData.host.finance.production") + "/hybrid/duobao/order_detail.html",
                params, host, false, Value());
            strongSelf->endEditing(true);
            WeakRef<TLCOneWPopView> weakPop = strongSelf;
            // Slides out and hides as closePopView does, but sends the host no request to show its
            // tab bar.
            UIView::animateWithDuration(
                popAnimationSeconds,
                [weakPop] {
                    if (auto pop = weakPop.lock())
                        popSetY(pop, popScreenSize().height);
                },
                [weakPop](bool) {
                    if (auto pop = weakPop.lock())
                        pop->setHidden(true);
                });
        });
}
