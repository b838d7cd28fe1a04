/*
 * Shows the order's state in a fixed-height band and counts down the time left to pay.
 * setupCellModel reads the model, decides whether the countdown is shown, and then centres the
 * visible lines as one block. The repeating timer calls updateTimer, which asks the head model for
 * the time left each time instead of subtracting one. All timer work belongs on one thread, the
 * main run loop's, as the ticks and the layout share payTime, labTimer and _didReachZero without a
 * lock.
 */
#include "src/orders/detail/TLFDDXQOrderStatusCell.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/orders/detail/TLFTimerLabel.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <cstdio>

TULO_REGISTER_CLASS(TLFDDXQOrderStatusCell, TULO_CLASS_METHOD("getCellHeightModel:", [](const Values& arguments) {
    return Value(
        TLFDDXQOrderStatusCell::getCellHeightModel(arguments.empty() ? nullptr : arguments[0].objectAs<NSObject>()));
}))

namespace {

constexpr double statusRowHeight = 90;
// A longer pay window shows no countdown.
constexpr long long longestShownPayTime = 7200;

// Several codes share one picture. An empty result means the code is not known here, and the
// caller then leaves the image alone.
std::string statusPictureName(const std::string& code)
{
    if (code == "state_pay" || code == "state_dpay" || code == "state_fpay")
        return "xq_ic_daizhifu";
    if (code == "state_dclt" || code == "state_ypay")
        return "xq_ic_daishouhuo";
    if (code == "state_dcel" || code == "state_ycel" || code == "state_dhde")
        return "xq_ic_quxiao";
    if (code == "state_ycle")
        return "xq_ic_completed";
    return {};
}

std::string twoDigits(long long value)
{
    // Large enough for any 64-bit value: 20 characters at most, with the sign, and the closing
    // null.
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

}

double TLFDDXQOrderStatusCell::getCellHeightModel(const Ref<NSObject>&) { return statusRowHeight; }

// The run loop keeps its own reference to a scheduled timer, so it has to be invalidated here to
// end with the cell at once.
TLFDDXQOrderStatusCell::~TLFDDXQOrderStatusCell() { stopTimer(); }

void TLFDDXQOrderStatusCell::setupCellModel(const Ref<NSObject>& model, double height)
{
    auto detail = std::dynamic_pointer_cast<TLDDXQ_JiBenXinXiModel>(model);
    if (!detail || height == 0) {
        // The members are cleared together with the views because the code below adds a label or
        // picture to the content view only when it creates it. A pointer kept here would leave
        // that view off the row at the next layout.
        stopTimer();
        removeSubViews();
        imgv = nullptr;
        labStatus = labTip = nullptr;
        labTimer = nullptr;
        return;
    }
    using namespace OrderDetailLayout;
    double width = screenWidth();
    auto red = rgb(249, 71, 72);
    setBackgroundColor(red);
    contentView()->setBackgroundColor(red);

    auto& head = detail->orderHead();
    _payHead = detail->orderHeadModel();
    payTime = _payHead ? _payHead->payTimeLeftNow() : 0;
    // Order kind 83 takes its note from a field of its own. Whichever note is chosen, an empty one
    // selects the layout with the picture.
    auto note = detail->order().orderKind() == 83 ? head.fightGroupPayTip : head.orderStatusTip;

    if (!labStatus) {
        labStatus = label(CGRectMake(27, 20, 200, 0), {}, UIColor::whiteColor(), 17);
        labStatus->numberOfLines = 1;
        contentView()->addSubview(labStatus);
    }
    labStatus->setText(head.state);
    auto statusFrame = labStatus->frame();
    statusFrame.size.height = measureCeil(head.state, labStatus->font(), width - 27).height;
    labStatus->setFrame(statusFrame);

    if (!imgv) {
        imgv = TLBImageView::getWithFrame(CGRectMake(width - 140, 0, 120, statusRowHeight));
        imgv->setHidden(true);
        contentView()->addSubview(imgv);
    }

    // Both ends count: 1 and 7200 seconds show the countdown, 0 and 7201 do not.
    bool showsCountdown = head.showRemainingPayTime && payTime >= 1 && payTime <= longestShownPayTime;
    if (showsCountdown) {
        // A cell that has counted to zero may be filled again with an open pay window. Without
        // this reset updateTimer would stop at once and the fields would never change.
        _didReachZero = false;
        if (!labTimer) {
            labTimer
                = TLFTimerLabel::getWithFrame(CGRectMake(27, CGRectGetMaxY(labStatus->frame()) + 5, width - 167, 15));
            labTimer->setTitle("剩余时间");
            contentView()->addSubview(labTimer);
        } else {
            auto frame = labTimer->frame();
            frame.size.height = 15;
            labTimer->setFrame(frame);
            labTimer->setHidden(false);
        }
        // Shows the time left at once, so that no layout shows "00" fields or a stale count.
        updateTimer();
        // If the update above has already reached zero, the first tick finds _didReachZero set and
        // stops the timer again.
        startTimer();
    } else {
        if (labTimer) {
            labTimer->setHidden(true);
            // The frame is flattened as well as hidden, because a tip label created below takes
            // its first position from the bottom edge of this one.
            auto frame = labTimer->frame();
            frame.size.height = 0;
            labTimer->setFrame(frame);
        }
        stopTimer();
    }
    bool hasVisibleTimer = labTimer && !labTimer->isHidden();

    if (!labTip) {
        // Only a starting position. Whenever there is a note to show, placeY moves the label
        // further down.
        double tipY = (labTimer ? CGRectGetMaxY(labTimer->frame()) : CGRectGetMaxY(labStatus->frame())) + 5;
        labTip = label(CGRectMake(27, tipY, width - 54, 0), {}, UIColor::whiteColor(), 12);
        labTip->numberOfLines = 0;
        labTip->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
        labTip->setHidden(true);
        labTip->setAlpha(hasVisibleTimer ? 0.4 : 1);
        contentView()->addSubview(labTip);
    }

    double statusHeight = labStatus->frame().size.height;
    // A hidden countdown counts as no height, so it leaves no hole in the centring sums.
    double timerHeight = hasVisibleTimer ? labTimer->frame().size.height : 0;
    auto placeY = [](const Ref<UIView>& view, double y) {
        auto frame = view->frame();
        frame.origin.y = y;
        view->setFrame(frame);
    };
    if (!note.empty()) {
        labTip->setHidden(false);
        labTip->setText(note);
        auto tipFrame = labTip->frame();
        tipFrame.size.height = measureCeil(note, labTip->font(), tipFrame.size.width).height;
        labTip->setFrame(tipFrame);
        double noteHeight = tipFrame.size.height;
        // The lines are stacked 5 points apart and the stack is centred. With height 90, status
        // 21, timer 15 and note 15, the stack is 61 high: status at 14.5, timer at 40.5, note at
        // 60.5, and 14.5 points remain below.
        if (hasVisibleTimer) {
            double statusY = (height - (statusHeight + 5 + timerHeight + 5 + noteHeight)) / 2;
            placeY(labStatus, statusY);
            placeY(labTimer, statusY + statusHeight + 5);
            placeY(labTip, CGRectGetMaxY(labTimer->frame()) + 5);
        } else {
            double statusY = (height - (statusHeight + 5 + noteHeight)) / 2;
            placeY(labStatus, statusY);
            placeY(labTip, statusY + statusHeight + 5);
        }
        // The note runs almost the full width and would cross the picture's place at the right, so
        // only one of the two is shown.
        imgv->setHidden(true);
    } else {
        labTip->setHidden(true);
        if (hasVisibleTimer) {
            double statusY = (height - (statusHeight + 5 + timerHeight)) / 2;
            placeY(labStatus, statusY);
            placeY(labTimer, statusY + statusHeight + 5);
        } else {
            // With neither note nor countdown the status text alone is centred: 21 points high in
            // 90 gives 34.5.
            placeY(labStatus, (height - statusHeight) / 2);
        }
        imgv->setHidden(false);
        // An unknown code keeps whatever picture the view had.
        if (auto name = statusPictureName(head.orderStatusCode); !name.empty())
            imgv->setImage(UIImage::imageNamed(name));
    }
}

void TLFDDXQOrderStatusCell::startTimer()
{
    // A running timer is kept, so repeated layouts neither restart the current second nor put a
    // second timer on the run loop.
    if (timer && timer->isValid())
        return;
    stopTimer();
    // The run loop holds the timer and the timer holds this closure. A strong reference here would
    // keep the cell alive for as long as the timer ticks, and its destructor would never get to
    // stop it.
    WeakRef<TLFDDXQOrderStatusCell> weakSelf = self<TLFDDXQOrderStatusCell>();
    timer = NSTimer::timerWithTimeInterval(1, true, [weakSelf](NSTimer& firing) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf) {
            // The cell is gone and can no longer stop the timer, so the timer ends itself through
            // the argument it is given.
            firing.invalidate();
            return;
        }
        strongSelf->updateTimer();
    });
    // Common modes: the countdown goes on while the table scrolls.
    NSRunLoop::mainRunLoop().addTimer(timer, RunLoopMode::Common);
}

void TLFDDXQOrderStatusCell::updateTimer()
{
    // This is also how the ticking ends after zero: the tick that reaches zero leaves the timer
    // running, and the next one stops it here.
    if (!labTimer || labTimer->isHidden() || _didReachZero) {
        stopTimer();
        return;
    }
    // The window may have closed while the app was elsewhere: the fields then read 00:00:00 and the screen
    // still hears of it.
    payTime = std::max(0LL, _payHead ? _payHead->payTimeLeftNow() : 0);
    // 3725 seconds give "01", "02" and "05": 3725 / 3600 is 1, the remaining 125 / 60 is 2, and 5
    // are left.
    labTimer->setHour(twoDigits(payTime / 3600), twoDigits(payTime % 3600 / 60), twoDigits(payTime % 60));
    if (payTime >= 1)
        return;
    // Set before the block runs, so that a call back into updateTimer from the block cannot report
    // the end a second time.
    _didReachZero = true;
    auto protectedSelf = self<TLFDDXQOrderStatusCell>();
    if (DDXQBlock)
        DDXQBlock(Value());
}

void TLFDDXQOrderStatusCell::stopTimer()
{
    // May be called at any time, with or without a timer; a second call finds null and does
    // nothing.
    if (timer)
        timer->invalidate();
    timer = nullptr;
}
