/*
 * Maps a sale-state code to the button's look and, for the counting state, runs a timer whose
 * ticks rewrite the title until the button opens. initBar has to run first, because it creates
 * both the button and the timer; initFooterViewWithTarget reaches it with the standard button
 * frame. setBtnState keeps the length of the wait in strEndTime before it starts the timer, and
 * tldOpDelayTime reads it back from there.
 */
#include "src/finance/fixedincome/TLCGSGaiShuBottomView.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/foundation/TLComUtil.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCGSGaiShuBottomView)

namespace {

// Takes the leading number of the text, so "90s" gives 90; text that starts with no number, the
// empty one included, gives 0.
double gsSecondsOf(const std::string& text)
{
    char* end = nullptr;
    auto value = std::strtod(text.c_str(), &end);
    return end == text.c_str() ? 0 : value;
}

}

TLCGSGaiShuBottomView::~TLCGSGaiShuBottomView()
{
    // The timer exists only once initBar has run.
    if (timer)
        timer->stopTimer();
}

void TLCGSGaiShuBottomView::initFooterViewWithTarget(const TLBControlAction& action)
{
    // Centres the 235-point button: on a screen 320 wide it starts at 42.5.
    initBar(CGRect { (financeScreenWidth() - 235) / 2, 9, 235, 35 }, action);
}

void TLCGSGaiShuBottomView::initBar(const CGRect& buttonFrame, const TLBControlAction& action)
{
    // A bar not yet given a width takes the screen's; the height has no such fallback and must be
    // set beforehand.
    auto width = frame().size.width > 0 ? frame().size.width : financeScreenWidth();
    imgvBackground = std::make_shared<UIImageView>();
    imgvBackground->initWithFrame(CGRect { 0, 0, width, frame().size.height });
    imgvBackground->setImage(UIImage::imageNamed("zcbuttonsBg"));
    addSubview(imgvBackground);
    btnTouZi = TLBButton::getWithFrame(buttonFrame, action);
    btnTouZi->titleLabel()->setFont(UIFont::boldSystemFontOfSize(14));
    btnTouZi->setTitle("立即投资", UIControlState::Normal);
    btnTouZi->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    btnTouZi->setTitleColor(UIColor::whiteColor(), UIControlState::Disabled);
    btnTouZi->layer()->cornerRadius = 2;
    btnTouZi->setClipsToBounds(true);
    addSubview(btnTouZi);
    timer = std::make_shared<TLCTimer>();
    timer->delegate = std::static_pointer_cast<TLDTimerDelegate>(self<TLCGSGaiShuBottomView>());
}

std::optional<TLCGSGaiShuBottomView::Look> TLCGSGaiShuBottomView::lookForState(const std::string& state) const
{
    static const std::pair<const char*, Look> table[] = {
        { "05", { true, "立即投资" } },
        { "A1", { true, "还有机会" } },
        { "06", { false, "已投满" } },
        { "B1", { false, "未满到期" } },
        { "04", { false, "即将开始 %@" } },
        { "07", { false, "还款中" } },
        { "08", { false, "已还款" } },
        { "03", { false, "收益中" } },
    };
    for (auto& [code, look] : table)
        if (state == code)
            return look;
    // A code outside the table reads as ended, so this version answers a look for every state.
    return Look { false, "已结束" };
}

void TLCGSGaiShuBottomView::setBtnState(
    const std::string& state, const std::string& serverTime, const std::string& format, const std::string& endTime)
{
    // Without a button, or when an override answers nothing, the bar keeps its present look.
    auto look = btnTouZi ? lookForState(state) : std::nullopt;
    if (!look)
        return;
    btnTouZi->setEnabled(look->enabled);
    btnTouZi->setBackgroundColor(
        look->enabled ? ControlStyle::rgbColor(239, 48, 48) : ControlStyle::rgbColor(210, 210, 210));
    if (look->enabled) {
        btnTouZi->setTitle(look->title, UIControlState::Normal);
        return;
    }
    if (state != countingState) {
        btnTouZi->setTitle(look->title, UIControlState::Disabled);
        return;
    }
    // The full wait is shown at once, before the first tick; the table's own title for this state,
    // with its placeholder, is not used.
    btnTouZi->setTitle(startingTitle(TLComUtil::dateFromTimeinv(gsSecondsOf(endTime), TLE_TimeShowType::Clock)),
        UIControlState::Disabled);
    if (serverTime.empty())
        return;
    // Stored before the timer starts, because tldOpDelayTime ignores ticks while it is empty.
    strEndTime = endTime;
    // Drops the start of an earlier countdown, so a repeated call counts from the new server time
    // alone.
    timer->removeAllBeginTimes();
    timer->addBeginTime(serverTime, format);
    timer->startTimer();
}

void TLCGSGaiShuBottomView::setBtnState(const std::string& state) { setBtnState(state, "", "", ""); }

void TLCGSGaiShuBottomView::tldOpDelayTime(const std::vector<double>& elapsedSeconds)
{
    if (elapsedSeconds.empty() || strEndTime.empty())
        return;
    auto rest = timer->timeHas(gsSecondsOf(strEndTime), 0);
    // The end is recognised by this exact text, so a change in the timer's format would leave the
    // button closed.
    if (rest == "00:00:00") {
        btnTouZi->setEnabled(true);
        btnTouZi->setBackgroundColor(ControlStyle::rgbColor(255, 0, 0));
        btnTouZi->setTitle("立即投资", UIControlState::Normal);
        timer->stopTimer();
        return;
    }
    btnTouZi->setTitle(startingTitle(rest), UIControlState::Disabled);
}
