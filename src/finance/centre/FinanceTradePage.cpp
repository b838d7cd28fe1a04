/*
 * Drives the paging, pay countdowns and card drawing of the finance trade lists. The page counter
 * belongs to the screen and is passed by reference: a pull moves it before the load, and a failed
 * load of a later page moves it back. The timer is the caller's too, and gets one start time per
 * page of trades, against which rest times are then asked for.
 */
#include "src/finance/centre/FinanceTradePage.h"

#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLCTimer.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <cstdlib>

void financeTradeCountFrom(TLCTimer& timer, const std::string& serverTime)
{
    static constexpr const char* format = "yyyyMMddHHmmss";
    NSDateFormatter parser;
    parser.setDateFormat(format);
    auto base = serverTime;
    // The replacement is written in the same format as a server time, so the timer reads both
    // alike.
    if (!parser.dateFromString(base))
        base = parser.stringFromDate(NSDate::date());
    timer.addBeginTime(base, format);
    // Later pages add their start time to a timer that is already ticking, which must not be
    // started twice.
    if (!timer.isStart())
        timer.startTimer();
}

std::string financeTradeRestTime(TLCTimer& timer, const std::string& leftTime, long page)
{
    char* end = nullptr;
    auto left = std::strtod(leftTime.c_str(), &end);
    // strtod leaves end at the start when it reads no number, so "abc" gives 0, while "90s" still
    // gives 90.
    if (leftTime.empty() || end == leftTime.c_str())
        left = 0;
    return timer.timeHas(left, page);
}

void financeTradePageFailed(SBViewController& screen, unsigned long& page, std::function<void()> reload)
{
    screen.didLoadFinishTableView();
    // The pull had already raised the counter: if page 3 fails it goes back to 2, and the next
    // pull up asks for 3 again. The counter must be at least 1, as 0 would wrap round.
    if (page != 1) {
        --page;
        return;
    }
    screen.updateDefaultTableView();
    screen.showNoNetOnSelfWithFrame(CGRect { 0, 0, ControlStyle::screenWidth(), screen.view()->frame().size.height },
        [reload = std::move(reload)](long) { reload(); });
}

bool financeTradePull(const PullRefreshView& view, unsigned long& page)
{
    if (view.pullType() == 0)
        page = 1;
    else if (view.pullType() == 1)
        ++page;
    else
        return false;
    return true;
}

void financeTradeShowPage(SBViewController& screen, bool firstPageEmpty, bool hasMore)
{
    if (firstPageEmpty) {
        screen.showEmptyViewWithImg(
            UIImage::imageNamed("MT_Empty_jinrong"), std::string("您还没有相关交易单"), screen.view());
        if (screen.superViewWarning)
            screen.superViewWarning->setWarningViewType(1);
    } else {
        screen.hiddenWarningView();
    }
    // This runs for an empty first page as well, so a value left by an earlier load does not
    // linger.
    if (screen.sbTableView && screen.sbTableView->pullUpView)
        screen.sbTableView->pullUpView->setHasMore(hasMore);
}

Ref<UIView> financeTradeDivide(double y)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRect { 15, y, ControlStyle::screenWidth() - 15, 0.5 });
    line->setBackgroundColor(ControlStyle::rgbColor(224, 224, 224));
    return line;
}

void financeTradeShowAmount(TLBLabel& label, const std::string& amount, const Ref<UIColor>& color)
{
    label.setFont(UIFont::systemFontOfSize(12));
    label.setText(amount);
    // The unit is taken to be the last UTF-16 unit: "120.00元" has length 7, so the first 6 turn
    // bold and "元" stays at size 12. A text of one unit or none keeps the plain font.
    auto length = Text::utf16Length(amount);
    if (length > 1)
        label.setTextColor(color, UIFont::boldSystemFontOfSize(16), NSRange { 0, length - 1 });
}

void financeTradeShowPayState(TLBLabel& remain, UIImageView& clock, TLBLabel& state, UIButton& button,
    const std::string& stateName, const std::string& time, bool awaiting, bool timeUp)
{
    // A trade is payable only while it awaits payment and its time is not up. The clock's hidden
    // flag set from this is what financeTradeCardPays later reads, so the two must stay in step.
    auto payable = awaiting && !timeUp;
    auto red = ControlStyle::rgbColor(239, 48, 48);
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    remain.setText(payable ? time : std::string());
    clock.setHidden(!payable);
    // Time up wins over the state name, whether or not the trade is awaiting payment.
    state.setText(timeUp ? std::string("支付失败") : stateName);
    button.setTitle(payable ? "立即支付" : "查看详情", UIControlState::Normal);
    button.setTitleColor(payable ? red : grey, UIControlState::Normal);
    button.layer()->borderColor = payable ? red : timeUp ? ControlStyle::rgbColor(210, 210, 210) : grey;
}

void financeTradeTellTab(const WeakRef<NSObject>& container, long index)
{
    auto strongContainer = container.lock();
    if (strongContainer && strongContainer->respondsToSelector("tldOpCategaryScrollBarCurrentIndex:"))
        strongContainer->performSelector("tldOpCategaryScrollBarCurrentIndex:", { Value(Json(index)) });
}
