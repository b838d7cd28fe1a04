/*
 * Draws the step strip, the latest tracking entry and the pay countdown, and reports taps and
 * expiry to a weakly held delegate. A configuration call stores its inputs, rebuilds the strip and
 * then refills the lower area, which may start the timer. Each tick reads the remaining time from
 * the model again instead of subtracting a second, so late or missed ticks add no error. The views
 * made in initWithStyle have to exist before the first configuration.
 */
#include "src/orders/detail/TLDDXQ_DingDanBuZhouCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <cstdio>

TULO_REGISTER_CLASS(TLDDXQ_DingDanBuZhouCell)

namespace {

constexpr const char* becameActiveNotification = "applicationDidBecomeActive";
// The content area's arrow, by which the tap area is made once.
constexpr long long trackingArrowTag = 10087;
// A longer pay window shows no countdown.
constexpr long long stepLongestCountdown = 7200;

Ref<UIColor> stepGreen() { return OrderDetailLayout::rgb(58, 161, 26); }
Ref<UIColor> stepLightGrey() { return OrderDetailLayout::rgb(204, 204, 204); }
Ref<UIColor> stepDark() { return OrderDetailLayout::rgb(51, 51, 51); }

// Pads to two digits: 7 gives "07" and 12 stays "12".
std::string countdownDigits(long long value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld", value);
    return value <= 9 ? std::string("0") + text : std::string(text);
}

}

TLDDXQ_DingDanBuZhouCell::~TLDDXQ_DingDanBuZhouCell()
{
    // The run loop holds the timer too, so without this it would stay scheduled until its next
    // tick found the cell gone.
    stopCountdown();
    NSNotificationCenter::defaultCenter().removeObserver(this);
}

void TLDDXQ_DingDanBuZhouCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    using namespace OrderDetailLayout;
    auto white = UIColor::whiteColor();
    view_Bg = plainView(CGRectZero, white);
    view_Bg->addSubview(hairLine(CGRectMake(0, 0, screenWidth(), 1)));
    view_BuZhouLiuCheng = plainView(CGRectZero, white);
    view_buZhouLiuChengNeiRong = plainView(CGRectZero, white);
    view_Bg->addSubview(view_BuZhouLiuCheng);
    view_Bg->addSubview(view_buZhouLiuChengNeiRong);
    contentView()->addSubview(view_Bg);
    view_HuiSe = plainView(CGRectZero, rgb(242, 242, 242));
    imgv_Shang = hairLine(CGRectZero);
    imgv_Xia = hairLine(CGRectZero);
    // Both lines are children of the grey band, so their later frames at 0 and 9 count from the
    // band's top, not from the cell's.
    view_HuiSe->addSubview(imgv_Shang);
    view_HuiSe->addSubview(imgv_Xia);
    contentView()->addSubview(view_HuiSe);
}

void TLDDXQ_DingDanBuZhouCell::dingDanBuZhouCell(double height, const Ref<TLDDXQ_JBXX_HeadInfoModel>& model,
    const std::string& info, const std::string& time, const std::string& isTimeZero)
{
    double width = OrderDetailLayout::screenWidth();
    // The last 10 points belong to the grey band: a height of 200 gives white from 0 to 190 and
    // grey from 190 to 200.
    view_Bg->setFrame(CGRectMake(0, 0, width, height - 10));
    view_HuiSe->setFrame(CGRectMake(0, height - 10, width, 10));
    imgv_Shang->setFrame(CGRectMake(0, 0, width, 1));
    imgv_Xia->setFrame(CGRectMake(0, 9, width, 1));
    height_Zong = height > 0 ? height : 0;
    orderHistoryInfo = info;
    orderHistoryTime = time;
    strTimeZero_ = isTimeZero;
    model_HeadInfo = model;
    // Has to follow the assignment of the model, from which payTimeLeft reads.
    rPayTime = payTimeLeft();
    drawBuZhouView();

    // A cell is configured many times in its life. Registering on each call would make one
    // activation run handleNotify several times.
    if (!_isObservingActivation) {
        _isObservingActivation = true;
        // A strong capture would let the notification centre keep the cell alive, and the
        // destructor that removes the observer would not run.
        WeakRef<TLDDXQ_DingDanBuZhouCell> weakSelf = self<TLDDXQ_DingDanBuZhouCell>();
        NSNotificationCenter::defaultCenter().addObserver(
            self<TLDDXQ_DingDanBuZhouCell>(), becameActiveNotification, nullptr, [weakSelf](const NSNotification&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->handleNotify();
            });
    }
}

void TLDDXQ_DingDanBuZhouCell::drawBuZhouView()
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // The strip is rebuilt from nothing because the number of steps can differ between models; old
    // circles would otherwise remain underneath.
    removeAllSubviews(*view_BuZhouLiuCheng);
    view_BuZhouLiuCheng->setFrame(CGRectMake(0, 24, width, 40));
    view_BuZhouLiuCheng->addSubview(hairLine(CGRectMake(0, 30, width, 2)));

    // Gives the reference below a lasting empty list to bind to when there is no model.
    static const std::vector<Ref<TLDDXQ_JBXX_H_GroupnodesModel>> noNodes;
    auto& nodes = model_HeadInfo ? model_HeadInfo->groupNodes : noNodes;
    size_t reached = 0;
    for (auto& node : nodes) {
        // A null node is not counted as reached, but it still takes a column, with an empty name.
        if (node && node->arrive)
            ++reached;
    }
    // The first steps are lit, as many as have been reached, whichever nodes carry the flag.
    double column = nodes.empty() ? 0 : width / static_cast<double>(nodes.size());
    for (size_t index = 0; index < nodes.size(); ++index) {
        bool isLit = index < reached;
        auto color = isLit ? stepGreen() : stepLightGrey();
        double x = column * static_cast<double>(index);
        // The lit piece covers the grey line one column at a time. With a width of 320, four nodes
        // and two reached, columns are 80 wide and the green runs from 0 to 160.
        if (isLit)
            view_BuZhouLiuCheng->addSubview(plainView(CGRectMake(x, 30, column, 2), color));
        // Centred in its column: with columns of 80, index 1 starts at 40 - 10 + 80 = 110 and ends
        // at 130. The radius of 10, half the side, makes the square a disc.
        auto circle = plainView(CGRectMake(column / 2 - 10 + x, 20, 20, 20), color);
        circle->layer()->cornerRadius = 10;
        circle->layer()->borderWidth = 1;
        circle->layer()->borderColor = color;
        auto number = label(CGRectMake(0, 0, 20, 20), std::to_string(index + 1), UIColor::whiteColor(), 15);
        number->setFont(UIFont::boldSystemFontOfSize(15));
        number->setTextAlignment(NSTextAlignment::Center);
        circle->addSubview(number);
        view_BuZhouLiuCheng->addSubview(circle);
        auto name = label(CGRectMake(x, 0, column, 12), nodes[index] ? nodes[index]->name : std::string(), color, 12);
        name->setFont(UIFont::boldSystemFontOfSize(12));
        name->setTextAlignment(NSTextAlignment::Center);
        view_BuZhouLiuCheng->addSubview(name);
    }
    drawStepView();
}

void TLDDXQ_DingDanBuZhouCell::drawStepView()
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    auto& area = view_buZhouLiuChengNeiRong;
    area->setFrame(CGRectMake(0, 87, width, height_Zong - 87));
    // Measured with the same width the label gets, so the height fits its wrapping. The date and
    // the countdown are placed from this value, 10 and 32 points below the text.
    double entryHeight = twoRowHeight(orderHistoryInfo, width - 39);
    // These labels are made once; later calls only move and refill them.
    if (!lab_NeiRong) {
        lab_NeiRong = label(CGRectZero, {}, stepDark(), 13);
        lab_NeiRong->numberOfLines = 0;
        lab_NeiRong->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
        lab_RiQi = label(CGRectZero, {}, rgb(153, 153, 153), 12);
        lab_ShengYuShiBT = label(CGRectZero, {}, rgb(102, 102, 102), 12);
        area->addSubview(lab_NeiRong);
        area->addSubview(lab_RiQi);
        area->addSubview(lab_ShengYuShiBT);
    }
    lab_NeiRong->setFrame(CGRectMake(14, 0, width - 39, entryHeight));
    lab_NeiRong->setText(orderHistoryInfo);
    lab_RiQi->setFrame(CGRectMake(14, entryHeight + 10, width - 28, 12));
    lab_RiQi->setText(orderHistoryTime);

    auto head = model_HeadInfo ? model_HeadInfo->orderHeadInfo : nullptr;
    // A countdown that is already running is kept, so redrawing the row does not schedule a second
    // timer beside it.
    bool hasTimer = _shengYuTimer && _shengYuTimer->isValid();
    // The limit itself still counts: 7200 seconds left start a countdown, 7201 do not. A "Y" from
    // the screen prevents the start whatever the model says.
    if (!hasTimer && head && head->showRemainingPayTime && head->remainingPaySeconds() <= stepLongestCountdown
        && strTimeZero_ != "Y")
        startCountdown(entryHeight);

    // Unlike the strip, this area is not emptied on redrawing, so without the check each call
    // would add another arrow and button.
    if (!area->viewWithTag(trackingArrowTag)) {
        auto arrow = std::make_shared<UIImageView>();
        arrow->initWithFrame(CGRectMake(width - 29, 8, 15, 15));
        arrow->setImage(UIImage::imageNamed("icon_jiantou_small"));
        arrow->tag = trackingArrowTag;
        area->addSubview(arrow);
        auto button = TLBButton::getWithFrame(CGRectMake(0, 0, width, height_Zong - 87),
            TLBControlAction { self<TLDDXQ_DingDanBuZhouCell>(), &TLDDXQ_DingDanBuZhouCell::genZongDingDan });
        // Clear, so the text beneath the tap area stays visible.
        button->setBackgroundColor(UIColor::clearColor());
        area->addSubview(button);
    }
}

void TLDDXQ_DingDanBuZhouCell::startCountdown(double entryHeight)
{
    lab_ShengYuShiBT->setFrame(CGRectMake(14, entryHeight + 32, 84, 12));
    lab_ShengYuShiBT->setText("剩余支付时间:");
    // Creates the digit labels on first use, so it has to come before they are written.
    drawTimeerView(entryHeight);
    for (auto& digits : { lab_Hour, lab_Minute, lab_Second })
        digits->setText("00");
    // Shows the real time at once; waiting for the timer would leave the zeros up for a second.
    updateTimes();
    // The tick at once may already have ended a window that had closed.
    if (rPayTime < 1)
        return;
    WeakRef<TLDDXQ_DingDanBuZhouCell> weakSelf = self<TLDDXQ_DingDanBuZhouCell>();
    _shengYuTimer = NSTimer::timerWithTimeInterval(1, true, [weakSelf](NSTimer& timer) {
        auto strongSelf = weakSelf.lock();
        // The run loop would go on firing a repeating timer whose cell has gone, so the timer ends
        // itself.
        if (!strongSelf) {
            timer.invalidate();
            return;
        }
        strongSelf->updateTimes();
    });
    // Common modes: the countdown goes on while the table scrolls.
    NSRunLoop::mainRunLoop().addTimer(_shengYuTimer, RunLoopMode::Common);
}

void TLDDXQ_DingDanBuZhouCell::drawTimeerView(double entryHeight)
{
    using namespace OrderDetailLayout;
    double y = entryHeight + 32;
    auto& area = view_buZhouLiuChengNeiRong;
    // Made on the first countdown only and kept for later ones. The boxes are added before the
    // digits, which therefore lie on top of them.
    if (!view_Hour) {
        auto box = [&]() {
            auto view = plainView(CGRectZero, stepDark());
            view->layer()->cornerRadius = 2;
            view->layer()->borderWidth = 1;
            view->layer()->borderColor = stepDark();
            area->addSubview(view);
            return view;
        };
        auto digits = [&]() {
            auto digitLabel = label(CGRectZero, "00", UIColor::whiteColor(), 12);
            digitLabel->setTextAlignment(NSTextAlignment::Center);
            area->addSubview(digitLabel);
            return digitLabel;
        };
        auto colon = [&]() {
            auto colonLabel = label(CGRectZero, ":", stepDark(), 10);
            colonLabel->setFont(UIFont::boldSystemFontOfSize(10));
            colonLabel->setTextAlignment(NSTextAlignment::Center);
            area->addSubview(colonLabel);
            return colonLabel;
        };
        view_Hour = box();
        view_Minute = box();
        view_Second = box();
        lab_Hour = digits();
        lab_Minute = digits();
        lab_Second = digits();
        lab_MaoHaoM = colon();
        lab_MaoHaoS = colon();
    }
    // The boxes start where the 84-point caption ends (14 + 84 = 98). Each is 17 wide with a gap
    // of 10 that a colon fills: 98 to 115, colon to 125, box to 142, colon to 152, box to 169.
    view_Hour->setFrame(CGRectMake(98, y, 17, 17));
    view_Minute->setFrame(CGRectMake(125, y, 17, 17));
    view_Second->setFrame(CGRectMake(152, y, 17, 17));
    // Digits and boxes share one parent, so a box's frame can be used for its digits unchanged.
    lab_Hour->setFrame(view_Hour->frame());
    lab_Minute->setFrame(view_Minute->frame());
    lab_Second->setFrame(view_Second->frame());
    lab_MaoHaoM->setFrame(CGRectMake(115, y, 10, 15));
    lab_MaoHaoS->setFrame(CGRectMake(142, y, 10, 15));
}

long long TLDDXQ_DingDanBuZhouCell::payTimeLeft() const
{
    auto head = model_HeadInfo ? model_HeadInfo->orderHeadInfo : nullptr;
    // Without a head the result is 0, which updateTimes treats as a window that has ended.
    return head ? head->payTimeLeftNow() : 0;
}

void TLDDXQ_DingDanBuZhouCell::updateTimes()
{
    rPayTime = payTimeLeft();
    if (rPayTime < 1) {
        // Stopped before the delegate hears of it: a refresh that configures this cell again must
        // not find the old timer still valid.
        stopCountdown();
        for (auto& digits : { lab_Hour, lab_Minute, lab_Second }) {
            // The labels are null as long as this cell has not drawn a countdown.
            if (digits)
                digits->setText("00");
        }
        // The refresh may make the table release this cell, so a reference is held until the call
        // returns.
        auto protectedSelf = self<TLDDXQ_DingDanBuZhouCell>();
        if (auto listener = delegate.lock())
            listener->shuaXinJieMian();
        return;
    }
    if (!lab_Hour)
        return;
    // Example: 3725 seconds give 3725 / 3600 = 1, 125 / 60 = 2 and a remainder of 5, shown as
    // "01", "02" and "05".
    lab_Hour->setText(countdownDigits(rPayTime / 3600));
    lab_Minute->setText(countdownDigits(rPayTime % 3600 / 60));
    lab_Second->setText(countdownDigits(rPayTime % 60));
}

void TLDDXQ_DingDanBuZhouCell::handleNotify()
{
    // Without a running countdown there is nothing to catch up, and no digits to show it in.
    if (!_shengYuTimer || !_shengYuTimer->isValid())
        return;
    updateTimes();
}

void TLDDXQ_DingDanBuZhouCell::genZongDingDan(TLBButton&)
{
    // Keeps the cell alive while the delegate handles the tap, which may replace the screen's
    // content.
    auto protectedSelf = self<TLDDXQ_DingDanBuZhouCell>();
    if (auto listener = delegate.lock())
        listener->enterDingDanGenZong();
}

void TLDDXQ_DingDanBuZhouCell::stopCountdown()
{
    // Dropping the reference alone would not end the ticks, as the run loop has its own. The timer
    // may be null here, since the screen can set none.
    if (_shengYuTimer)
        _shengYuTimer->invalidate();
    _shengYuTimer = nullptr;
}
