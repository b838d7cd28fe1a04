/*
 * Runs a repeating one-second timer that rewrites the remaining seconds inside the goods objects
 * and then tells the delegate. The delegate can fetch a row's texts afterwards, formatted on
 * request from the same stored strings. The goods are held by reference, so other holders see the
 * reduced values too. Rows must be in dataArray before start, which does nothing without them.
 */
#include "src/promotions/groupbuy/TLCTGSYTimer.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLMTGGoodsDetail.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"

#include <charconv>
#include <cstdio>

TULO_REGISTER_CLASS(TLCTGSYTimer)

namespace {

long long secondsOf(const std::string& text)
{
    long long value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && *begin == ' ')
        ++begin;
    // from_chars skips no blanks itself and leaves value alone on failure, so empty, non-numeric
    // or overflowing text gives 0.
    std::from_chars(begin, end, value);
    return value;
}

}

TLCTGSYTimer::~TLCTGSYTimer()
{
    if (timer)
        timer->invalidate();
}

void TLCTGSYTimer::start() { parserData(); }

void TLCTGSYTimer::parserData()
{
    if (dataArray.empty() || timer)
        return;
    // The timer keeps its callback, so a strong reference here would form a cycle and the
    // destructor would not run.
    WeakRef<TLCTGSYTimer> weakSelf = self<TLCTGSYTimer>();
    timer = NSTimer::timerWithTimeInterval(1, true, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->dealWithData();
    });
    NSRunLoop::mainRunLoop().addTimer(timer, RunLoopMode::Common);
}

void TLCTGSYTimer::stop()
{
    if (timer)
        timer->invalidate();
    timer = nullptr;
}

void TLCTGSYTimer::dealWithData()
{
    for (auto& row : dataArray)
        for (auto& goods : row)
            if (goods) {
                auto left = secondsOf(goods->ramainTime);
                goods->ramainTime = std::to_string(left < 1 ? 0 : left - 1);
            }
    if (dataArray.empty()) {
        stop();
        return;
    }
    if (auto listener = delegate.lock())
        listener->didupdataTimer();
}

void TLCTGSYTimer::dealWithDataSubFromBackGround(long long seconds)
{
    for (auto& row : dataArray)
        for (auto& goods : row)
            if (goods) {
                auto left = secondsOf(goods->ramainTime);
                // The result may fall below zero, as 30 - 45 = -15; timeText shows that as ended
                // and the next tick stores 0.
                goods->ramainTime = std::to_string(left > 1 ? left - seconds : 0);
            }
}

std::string TLCTGSYTimer::timeText(long long seconds)
{
    if (seconds <= 0)
        return "已结束";
    long long days = seconds / 86400;
    // 90000 seconds is one day with 3600 left over and reads as 2 days; exactly 172800 has no
    // remainder and also reads as 2.
    if (days >= 1)
        return " 剩余时间：" + std::to_string(seconds % 86400 > 0 ? days + 1 : days) + "天以上";
    return " 剩余时间：" + GroupBuySupport::twoDigits(seconds / 3600) + "时"
        + GroupBuySupport::twoDigits(seconds % 3600 / 60) + "分" + GroupBuySupport::twoDigits(seconds % 60) + "秒";
}

std::optional<std::vector<std::string>> TLCTGSYTimer::getUpdateTimeArrayWithRow(long row) const
{
    if (row < 0 || row >= static_cast<long>(dataArray.size()))
        return std::nullopt;
    std::vector<std::string> texts;
    for (const auto& goods : dataArray[static_cast<size_t>(row)])
        texts.push_back(timeText(goods ? secondsOf(goods->ramainTime) : 0));
    return texts;
}
