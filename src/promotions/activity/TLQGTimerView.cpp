/*
 * Shows a countdown as six digit boxes fed by a repeating one-second timer. Setting a model
 * replaces the running timer, reads the seconds and draws them at once; each tick then lowers the
 * count and redraws. At zero the timer stops before the delegate hears of it. The boxes are built
 * in initWithFrame, which therefore has to run before a model is set.
 */
#include "src/promotions/activity/TLQGTimerView.h"

#include "src/promotions/activity/TLQGListModel.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <algorithm>
#include <cstdlib>

TULO_REGISTER_CLASS(TLQGTimerView)

namespace {

constexpr double boxWidth = 14;
// Two boxes with a one-point gap make 29, so three pairs and two dot gaps fill 3 * 29 + 2 * 9 =
// 105 points.
constexpr double pairWidth = boxWidth * 2 + 1;
constexpr double dotGap = 9;

}

TLQGTimerView::~TLQGTimerView() { stop(); }

void TLQGTimerView::initWithFrame(const CGRect& frame)
{
    UILabel::initWithFrame(frame);
    digitLabels.clear();
    for (int pair = 0; pair < 3; ++pair) {
        double left = pair * (pairWidth + dotGap);
        for (int digit = 0; digit < 2; ++digit) {
            auto box = std::make_shared<UILabel>();
            box->initWithFrame(CGRectMake(left + digit * (boxWidth + 1), 0, boxWidth, 14));
            box->setBackgroundColor(UIColor::colorWithRed(0.2, 0.2, 0.2, 1));
            box->setTextColor(UIColor::whiteColor());
            box->setFont(UIFont::systemFontOfSize(11));
            box->setTextAlignment(NSTextAlignment::Center);
            box->setText("0");
            addSubview(box);
            digitLabels.push_back(box);
        }
        if (pair == 2)
            continue;
        for (double y : { 3.0, 9.0 }) {
            auto dot = std::make_shared<UIView>();
            // Centres a two-point dot in the gap: after the first pair x = 29 + 3.5 = 32.5,
            // leaving 3.5 points on either side.
            dot->initWithFrame(CGRectMake(left + pairWidth + (dotGap - 2) / 2, y, 2, 2));
            dot->setBackgroundColor(UIColor::colorWithRed(0.2, 0.2, 0.2, 1));
            addSubview(dot);
        }
    }
}

void TLQGTimerView::setModel(const Ref<TLQGListModel>& newModel)
{
    model = newModel;
    stop();
    // Text that does not start with a number parses as 0. A start at 0 draws zeros and returns
    // without a timer, so the delegate is not called.
    _secondsLeft = model ? std::max(0LL, std::strtoll(model->delayEndTime.c_str(), nullptr, 10)) : 0;
    draw();
    if (_secondsLeft <= 0)
        return;
    // The timer's block holds the view weakly; a strong reference would keep the view alive as
    // long as the timer runs.
    WeakRef<TLQGTimerView> weakSelf = self<TLQGTimerView>();
    _timer = NSTimer::timerWithTimeInterval(1, true, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->tick();
    });
    // The common modes keep the countdown moving while the user scrolls a list.
    NSRunLoop::mainRunLoop().addTimer(_timer, RunLoopMode::Common);
}

void TLQGTimerView::tick()
{
    if (_secondsLeft > 0)
        --_secondsLeft;
    draw();
    if (_secondsLeft > 0)
        return;
    // Stopping first lets the delegate set a new model in its callback without that model's timer
    // being cancelled here.
    stop();
    auto protectedSelf = self<TLQGTimerView>();
    if (auto owner = delegate.lock())
        owner->didRushBuyStateChanged(*this);
}

void TLQGTimerView::draw()
{
    // 3725 seconds give 1, 2 and 5, shown as 010205. The cap keeps the hours to two digits: 360000
    // seconds are 100 hours but show 99.
    long long hours = std::min(_secondsLeft / 3600, 99LL);
    long long parts[] = { hours, _secondsLeft % 3600 / 60, _secondsLeft % 60 };
    for (size_t pair = 0; pair < 3; ++pair) {
        digitLabels[pair * 2]->setText(std::to_string(parts[pair] / 10));
        digitLabels[pair * 2 + 1]->setText(std::to_string(parts[pair] % 10));
    }
}

std::string TLQGTimerView::digitsText() const
{
    std::string digits;
    for (auto& box : digitLabels)
        digits += box->text();
    return digits;
}

void TLQGTimerView::stop()
{
    if (_timer)
        _timer->invalidate();
    _timer = nullptr;
}
