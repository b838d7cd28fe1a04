#include "src/promotions/flashsale/TLCQGBottomStatusView.h"

#include "src/promotions/flashsale/TLMQGDetailGoodsInfoData.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <cstdlib>
#include <string>

TULO_REGISTER_CLASS(TLCQGBottomStatusView)

namespace {

constexpr double bottomStatusButtonWidth = 100;
constexpr const char* bottomStatusNoDelivery = "暂不可送";
constexpr const char* bottomStatusBuyNow = "立即抢购";
// Seconds taken off every remainder, so that a countdown never shows a second that has already begun.
constexpr double bottomStatusLead = 0.3;

// The leading integer of the text, as the platform reads a number out of a text; 0 when none.
long bottomStatusIntValue(const std::optional<std::string>& text)
{
    return text ? std::strtol(text->c_str(), nullptr, 10) : 0;
}

void bottomStatusSetTitle(TLBButton& button, const std::string& title)
{
    button.setTitle(title, UIControlState::Normal);
    button.setTitle(title, UIControlState::Disabled);
}

}

TLCQGBottomStatusView::~TLCQGBottomStatusView()
{
    if (_timer) {
        _timer->stopTimer();
        _timer->delegate.reset();
    }
}

Ref<TLCQGBottomStatusView> TLCQGBottomStatusView::qgBottomStatusViewWithSuperViewSize(CGSize ownerSize)
{
    auto bar = std::make_shared<TLCQGBottomStatusView>();
    bar->initWithFrame(CGRectMake(0, ownerSize.height - barHeight, ownerSize.width, barHeight));
    bar->setupViews(ownerSize);
    return bar;
}

void TLCQGBottomStatusView::setupViews(CGSize ownerSize)
{
    userInteractionEnabled = true;
    setBackgroundColor(ControlStyle::rgbColor(249, 249, 249));
    auto line = TLBView::getWithFrame(CGRectMake(0, 0, ownerSize.width, TLBUITools::scaleAdaptWidth(0.5)));
    line->setBackgroundColor(ControlStyle::rgbColor(210, 210, 210));
    addSubview(line);

    double width = ControlStyle::screenWidth();
    viewTimeLabel = TLBView::getWithFrame(CGRectMake(15, 0, width - 15 - 15 - 15 - bottomStatusButtonWidth, barHeight));
    addSubview(viewTimeLabel);
    auto captionFont = UIFont::systemFontOfSize(14);
    auto captionSize = TextMetrics::sizeWithFont("距结束", captionFont);
    labTimeLabel = TLBLabel::getWithFrame(
        CGRectMake(0, (barHeight - captionSize.height) / 2, captionSize.width, captionSize.height), "距开始",
        ControlStyle::rgbColor(51, 51, 51), captionFont, NSTextAlignment::Center);
    viewTimeLabel->addSubview(labTimeLabel);
    double timeX = CGRectGetMaxX(labTimeLabel->frame()) + 10;
    labTime = TLBLabel::getWithFrame(CGRectMake(timeX, 0, width - timeX - bottomStatusButtonWidth - 30, barHeight),
        "--:--:--", ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(16));
    viewTimeLabel->addSubview(labTime);

    btnQGStatus = TLBButton::getTypeB20WithFrame(CGRectMake(width - 115, 9, bottomStatusButtonWidth, 35),
        TLBControlAction { self<TLCQGBottomStatusView>(), &TLCQGBottomStatusView::btnClickQG }, "即将开抢");
    btnQGStatus->setEnabled(false);
    bottomStatusSetTitle(*btnQGStatus, "即将开抢");
    addSubview(btnQGStatus);
}

const Ref<TLCTimer>& TLCQGBottomStatusView::timer()
{
    if (!_timer) {
        _timer = std::make_shared<TLCTimer>();
        _timer->delegate = std::static_pointer_cast<TLDTimerDelegate>(self<TLCQGBottomStatusView>());
        _timer->enumTimeShow = TLE_TimeShowType::DaysOrClock;
    }
    return _timer;
}

bool TLCQGBottomStatusView::isOnSale() const { return _modelDetailGoodsInfo && _modelDetailGoodsInfo->saleState == 1; }

void TLCQGBottomStatusView::setModelDetailGoodsInfo(const Ref<TLMQGDetailGoodsInfoData>& goodsInfo)
{
    _modelDetailGoodsInfo = goodsInfo;
    if (!goodsInfo)
        return;
    std::string caption;
    std::string title;
    std::optional<std::int64_t> total;
    switch (goodsInfo->saleState) {
    case 0:
        caption = "距开始";
        title = "即将开抢";
        isStartQG = false;
        total = goodsInfo->toBeginTime;
        break;
    case 1:
        caption = "距结束";
        title = bottomStatusBuyNow;
        isStartQG = true;
        total = goodsInfo->ramainTime;
        break;
    case 2:
        caption = "距结束";
        title = "已抢光";
        isStartQG = true;
        total = goodsInfo->ramainTime;
        break;
    case 3:
        isStartQG = true;
        // An ended sale counts nothing, also when an earlier entry's countdown was running.
        timer()->removeAllBeginTimes();
        rushBuyIsOver();
        return;
    default:
        break;
    }
    if (total)
        strRestTotalTime = std::to_string(*total);
    rushBuyStatusIsChangeWithLabelDesc(caption, title, false);
    double elapsed = goodsInfo->elapsedSecondsShown.value_or(0);
    timerStartWithStartTime(fixedBeginTime, elapsed < 0 ? 0 : elapsed);
    showTimeText();
}

void TLCQGBottomStatusView::showTimeText()
{
    labTime->setText(timer()->timeHas(std::strtod(strRestTotalTime.c_str(), nullptr), bottomStatusLead, 0));
}

void TLCQGBottomStatusView::timerStartWithStartTime(const std::string& beginTime, double passTimeSeconds)
{
    auto& countdown = timer();
    countdown->removeAllBeginTimes();
    countdown->addBeginTime(beginTime, "yyyy-MM-dd HH:mm:ss", passTimeSeconds);
    if (!countdown->isStart())
        countdown->startTimer();
}

void TLCQGBottomStatusView::tldOpDelayTime(const std::vector<double>& elapsedSeconds)
{
    auto protectedSelf = self<TLCQGBottomStatusView>();
    if (_modelDetailGoodsInfo && !elapsedSeconds.empty())
        _modelDetailGoodsInfo->elapsedSecondsShown = elapsedSeconds.front();
    showTimeText();
    auto& countdown = timer();
    if (countdown->isOver && !isStartQG) {
        // The sale starts on the open page: count on to the end, which the reply gave in seconds too.
        isStartQG = true;
        countdown->isOver = false;
        if (_modelDetailGoodsInfo) {
            strRestTotalTime = std::to_string(_modelDetailGoodsInfo->ramainTime);
            _modelDetailGoodsInfo->saleState = 1;
        }
        rushBuyStatusIsChangeWithLabelDesc("距结束", bottomStatusBuyNow, true);
        btnQGStatus->setEnabled(strKuCun != bottomStatusNoDelivery);
        showTimeText();
    } else if (countdown->isOver && isStartQG) {
        rushBuyIsOver();
        countdown->stopTimer();
        countdown->removeAllBeginTimes();
    }
}

void TLCQGBottomStatusView::rushBuyStatusIsChangeWithLabelDesc(
    const std::string& caption, const std::string& title, bool isEnable)
{
    viewTimeLabel->setHidden(false);
    labTimeLabel->setHidden(false);
    labTime->setHidden(false);
    btnQGStatus->setEnabled(isEnable);
    btnQGStatus->setFrame(CGRectMake(ControlStyle::screenWidth() - 115, 8.5, bottomStatusButtonWidth, 36));
    labTimeLabel->setText(caption);
    bottomStatusSetTitle(*btnQGStatus, title);
}

void TLCQGBottomStatusView::rushBuyIsOver()
{
    btnQGStatus->setEnabled(false);
    labTimeLabel->setHidden(true);
    labTime->setHidden(true);
    auto size = btnQGStatus->frame().size;
    auto barBounds = bounds();
    btnQGStatus->setFrame(CGRectMake(
        (barBounds.size.width - size.width) / 2, (barBounds.size.height - size.height) / 2, size.width, size.height));
    bottomStatusSetTitle(*btnQGStatus, "已结束");
}

void TLCQGBottomStatusView::setStrKuCun(const std::string& stockState)
{
    strKuCun = stockState;
    btnQGStatus->setEnabled(stockState != bottomStatusNoDelivery && isOnSale());
}

void TLCQGBottomStatusView::setStrStockNum(const std::optional<std::string>& stockNum)
{
    long number = bottomStatusIntValue(stockNum);
    if (isOnSale())
        bottomStatusSetTitle(*btnQGStatus, number != 0 ? bottomStatusBuyNow : bottomStatusNoDelivery);
    strStockNum = stockNum;
    btnQGStatus->setEnabled(stockNum && !stockNum->empty() && number != 0 && isOnSale());
}

void TLCQGBottomStatusView::btnClickQG(UIControl&)
{
    if (!btnQGStatus->isEnabled() || !blockBtn2QG)
        return;
    auto protectedSelf = self<TLCQGBottomStatusView>();
    auto block = blockBtn2QG;
    block();
}
