/*
 * Counts one goods entry down by the second and draws the time left in the style that flag
 * selects. start leads to parserData, which reads the state and delay from the shared entry, draws
 * once and sets two timers: one raises pastTime, the other redraws through updateTimes. The time
 * left is remainTime minus pastTime, and advanceStateWhenDue renews both when it runs out.
 * initWithFrame must come before start, because it makes the label that the drawing methods write
 * to.
 */
#include "src/promotions/activity/TLNewRushBuyTimeView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/core/Text.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLNewRushBuyTimeView)

namespace {

constexpr long long secondsPerDay = 86400;

// "%@" of a number above the limit, else "0%@".
std::string padded(long long value, long long limit, long long total)
{
    // The total is in seconds, not in the unit shown: 185 seconds of minutes give "03", while 600
    // is above the limit of 599 and gives "10".
    return (total > limit ? "" : "0") + std::to_string(value);
}

// Colour ranges count UTF-16 units, not bytes: "距离开抢 " is 5 units long but takes 13 bytes in
// UTF-8.
size_t units(const std::string& text) { return Text::utf16Length(text); }

}

TLNewRushBuyTimeView::~TLNewRushBuyTimeView() { stopTimers(); }

void TLNewRushBuyTimeView::initWithFrame(const CGRect& frame)
{
    UILabel::initWithFrame(frame);
    setFont(UIFont::systemFontOfSize(14));
    label = TLBLabel::getWithFrame(bounds());
    label->setBackgroundColor(UIColor::clearColor());
    addSubview(label);
}

void TLNewRushBuyTimeView::start()
{
    if (dataDict)
        parserData();
}

void TLNewRushBuyTimeView::parserData()
{
    saleState = saturatingCast<int>(JsonField::longLongValue(*dataDict, "rushBuyState"));
    // pastTime is not reset here, so a view given 30 elapsed seconds before start shows 70 for a
    // delay of 100.
    remainTime = TLRushBuyGoodsEntry::secondsOf(*dataDict, "delayTime");
    // Drawn at once, as the first tick comes only a second later.
    updateTimes();
    if (saleState > 2)
        return;
    // A second start would otherwise leave the old pair running and count two seconds per second.
    stopTimers();
    WeakRef<TLNewRushBuyTimeView> weakSelf = self<TLNewRushBuyTimeView>();
    timer = secondTimerInCommonModes([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->updateTimes();
    });
    pastTimer = secondTimerInCommonModes([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->timerHandle();
    });
}

Ref<NSTimer> TLNewRushBuyTimeView::secondTimerInCommonModes(std::function<void()> tick)
{
    auto timer = NSTimer::timerWithTimeInterval(1, true, [tick = std::move(tick)](NSTimer&) { tick(); });
    NSRunLoop::mainRunLoop().addTimer(timer, RunLoopMode::Common);
    return timer;
}

void TLNewRushBuyTimeView::timerHandle() { ++pastTime; }

void TLNewRushBuyTimeView::stopTimers()
{
    for (auto* running : { &timer, &pastTimer }) {
        if (*running)
            (*running)->invalidate();
        *running = nullptr;
    }
}

void TLNewRushBuyTimeView::advanceStateWhenDue()
{
    if (saleState == 3) {
        remainTime = 0;
        pastTime = 0;
        return;
    }
    // A delay of 60 in state 0 is due when pastTime reaches 60: the state becomes 1,
    // "delayEndTime" is loaded and the count starts again from 0.
    if (pastTime < remainTime || !dataDict)
        return;
    if (saleState == 1)
        saleState = 3;
    else if (saleState == 0)
        saleState = 1;
    remainTime = TLRushBuyGoodsEntry::secondsOf(*dataDict, "delayEndTime");
    pastTime = 0;
    (*dataDict)["rushBuyState"] = std::to_string(saleState);
    // The owner may drop this view while it redraws its rows; the extra reference keeps it alive
    // until the call returns. The delegate comes last, so the owner finds the new state already
    // written.
    auto protectedSelf = self<TLNewRushBuyTimeView>();
    if (auto owner = delegate.lock())
        owner->didRushBuyStateChanged();
}

void TLNewRushBuyTimeView::updateTimes()
{
    if (!font())
        setFont(UIFont::systemFontOfSize(14));
    if (flag == 1) {
        if (saleState == 3 || saleState == 2) {
            bool isEnded = saleState == 3;
            auto color = overStateColor
                ? overStateColor
                : (isEnded ? ControlStyle::rgbColor(51, 51, 51) : ControlStyle::rgbColor(239, 48, 48));
            label->setText(isEnded ? "真遗憾，已结束！" : "它太火了，已被抢光");
            label->setTextColor(color);
            label->setFont(font());
            if (isEnded) {
                remainTime = 0;
                pastTime = 0;
            } else {
                // No tick leads out of state 2, so the text is final and the timers have nothing
                // left to do.
                stopTimers();
            }
            return;
        }
        advanceStateWhenDue();
        long long left = remainTime - pastTime;
        drawDigitsText(left < 0 ? 0 : left, ControlStyle::rgbColor(51, 51, 51));
        return;
    }
    if (flag != 2 && flag != 3)
        return;
    advanceStateWhenDue();
    long long left = remainTime - pastTime;
    if (left < 0)
        left = 0;
    if (flag == 3)
        drawUnitsText(left);
    else
        drawDigitsText(
            left, saleState == 0 ? ControlStyle::rgbColor(103, 159, 70) : ControlStyle::rgbColor(239, 48, 48));
}

void TLNewRushBuyTimeView::drawUnitsText(long long left)
{
    // Whole days lead when there are any: hours within the day alone would say a sale days away ends today.
    long long inDay = left % 86400;
    // 93784 seconds are one day and 7384 seconds, drawn as "1 天 02 时 03 分 04 秒 ".
    std::string days = left >= secondsPerDay ? std::to_string(left / secondsPerDay) : std::string();
    std::string hours = padded(inDay / 3600, 35999, inDay);
    std::string minutes = padded(left % 3600 / 60, 599, left % 3600);
    std::string seconds = padded(left % 60, 9, left % 60);
    std::string prefix = saleState == 0 ? "距离开抢: " : "距离结束: ";
    std::string dayPart = days.empty() ? std::string() : days + " 天 ";
    label->setText(prefix + dayPart + hours + " 时 " + minutes + " 分 " + seconds + " 秒 ");
    label->setFont(font());
    label->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    auto color = saleState == 0 ? ControlStyle::rgbColor(51, 168, 32) : ControlStyle::rgbColor(239, 48, 48);
    if (!days.empty())
        label->setTextColor(color, font(), { units(prefix), units(days) });
    // Each number starts after the one before it and its unit text. With a 6-unit prefix and "1 天
    // " the hours start at 10, the minutes at 15 and the seconds at 20.
    size_t hoursAt = units(prefix) + units(dayPart);
    size_t minutesAt = hoursAt + units(hours) + units(" 时 ");
    size_t secondsAt = minutesAt + units(minutes) + units(" 分 ");
    label->setTextColor(color, font(), { hoursAt, units(hours) });
    label->setTextColor(color, font(), { minutesAt, units(minutes) });
    label->setTextColor(color, font(), { secondsAt, units(seconds) });
}

void TLNewRushBuyTimeView::drawDigitsText(long long left, const Ref<UIColor>& prefixColor)
{
    long long inDay = left % 86400;
    // Each digit is worked out alone so that it can sit on its own tile: 7384 seconds give 0 2, 0
    // 3 and 0 4.
    std::string h1 = std::to_string(inDay / 36000);
    std::string h2 = std::to_string(inDay / 3600 % 10);
    std::string m1 = std::to_string(left % 3600 / 600);
    std::string m2 = std::to_string(left % 3600 / 60 % 10);
    std::string s1 = std::to_string(left % 60 / 10);
    std::string s2 = std::to_string(left % 10);
    std::string prefix = saleState == 0 ? "距离开抢 " : "距离结束 ";
    // The tiles hold the hours within a day: whole days go before them, in the prefix's colour, and the tiles move
    // along with the digits.
    if (left >= secondsPerDay)
        prefix += std::to_string(left / secondsPerDay) + "天";
    std::string text = prefix + " ";
    std::array<size_t, 6> digitAt {};
    const std::string* digits[] = { &h1, &h2, &m1, &m2, &s1, &s2 };
    const char* gaps[] = { "  ", " : ", "  ", " : ", "  ", "" };
    for (size_t index = 0; index < digitAt.size(); ++index) {
        // A byte offset, as substr needs below; the colour ranges at the end count UTF-16 units
        // instead.
        digitAt[index] = text.size();
        text += *digits[index] + gaps[index];
    }
    label->setText(text);
    auto digitFont = font();
    double digitWidth = TextMetrics::sizeWithFont("0", digitFont).width;
    std::array<double, 6> centres {};
    // Measures the text up to and including the digit, then steps back half a digit: a width of
    // 100 with digits 8 wide puts the centre at 96. This takes every digit to be as wide as "0".
    for (size_t index = 0; index < centres.size(); ++index)
        centres[index] = TextMetrics::sizeWithFont(text.substr(0, digitAt[index] + 1), digitFont).width - digitWidth / 2;
    if (centres != _digitCentres) {
        // Stored before the callback, so that digitCentres already returns the new places when the
        // row asks.
        _digitCentres = centres;
        if (onDigitsMoved) {
            auto protectedSelf = self<TLNewRushBuyTimeView>();
            onDigitsMoved();
        }
    }
    // A new font restarts the label's styling, so it comes before the colours.
    label->setFont(font());
    // With one character per digit, h, m and s are 2. The hours are then white from p + 1, the
    // minutes from p + 8 and the seconds from p + 15, with grey colons at p + 6 and p + 13. A
    // change to the gaps above must be carried into these offsets.
    size_t p = units(prefix);
    size_t h = units(h1) + units(h2);
    size_t m = units(m1) + units(m2);
    size_t s = units(s1) + units(s2);
    auto white = UIColor::whiteColor();
    auto grey = ControlStyle::rgbColor(51, 51, 51);
    label->setTextColor(prefixColor, font(), { 0, p });
    label->setTextColor(white, font(), { p + 1, h + 3 });
    label->setTextColor(white, font(), { p + h + 6, m + 3 });
    label->setTextColor(white, font(), { p + h + m + 11, s + 2 });
    label->setTextColor(grey, font(), { p + h + 4, 2 });
    label->setTextColor(grey, font(), { p + h + m + 9, 2 });
}
