/*
 * Shows a countdown line above a strip of price steps. Binding a different model restarts the
 * timer and rebuilds the strip. Each tick works out the remaining seconds afresh from the stored
 * model, so a late or lost tick causes no drift. At zero the tick stops the timer, posts the
 * notification and leaves the closing text in place.
 */
#include "src/product/TLFPTGDYuShouCell.h"

#include "src/checkout/presale/TLFPTGDYuShouStepView.h"
#include "src/foundation/TLComUtil.h"
#include "src/product/ProductCountdown.h"
#include "src/product/TLFPTGDSkuSelectView.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFPTGDYuShouCell)

namespace {

constexpr double yuShouLineHeight = 25;

double yuShouHeightFor(const TLMPTGDPreSellInfo* info)
{
    size_t steps = info ? info->presellPriceStep.size() : 0;
    // handleData takes 35 off these heights for the strip: 25 for the time line above it and 10
    // left below. One step thus gets 36 points, several get 45.
    return steps == 0 ? 25 : steps == 1 ? 71 : 80;
}

}

TLFPTGDYuShouCell::~TLFPTGDYuShouCell()
{
    if (timerYuShou_)
        timerYuShou_->stopTimer();
}

void TLFPTGDYuShouCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    double w = ControlStyle::screenWidth() - 20;
    labTime_ = TLBLabel::getWithFrame(CGRectMake(10, 0, w, yuShouLineHeight), "00天00时00分00秒",
        ControlStyle::rgbColor(162, 164, 166), UIFont::systemFontOfSize(12));
    contentView()->addSubview(labTime_);
    viewYuShouStep_ = std::make_shared<UIView>();
    viewYuShouStep_->initWithFrame(CGRectMake(10, yuShouLineHeight, w, 0));
    viewYuShouStep_->setBackgroundColor(ControlStyle::rgbColor(234, 247, 230));
    contentView()->addSubview(viewYuShouStep_);
}

double TLFPTGDYuShouCell::cellHeightWithModel(const Ref<NSObject>& data)
{
    // The height of the bound model is already known. For another object the height is computed
    // without touching idModel; setting it here would make the following handleData return early
    // and leave the old strip.
    if (data && data == idModel)
        return fltCellHeight;
    fltCellHeight = yuShouHeightFor(dynamic_cast<TLMPTGDPreSellInfo*>(data.get()));
    return fltCellHeight;
}

void TLFPTGDYuShouCell::handleData(const Ref<NSObject>& data)
{
    if (data == idModel)
        return;
    auto info = std::dynamic_pointer_cast<TLMPTGDPreSellInfo>(data);
    fltCellHeight = yuShouHeightFor(info.get());
    idModel = data;
    // Comes after idModel is set, since tldOpDelayTime reads the model from there.
    timerYuShou_ = ProductCountdown::restart(timerYuShou_, self<TLFPTGDYuShouCell>());

    auto strip = viewYuShouStep_->frame();
    strip.size.height = fltCellHeight - 35;
    viewYuShouStep_->setFrame(strip);
    // Loops over a copy, because removeFromSuperview changes the list of subviews.
    for (auto view : std::vector<Ref<UIView>>(viewYuShouStep_->subviews()))
        view->removeFromSuperview();
    const auto empty = std::vector<Ref<TLMPTGDPreSellPriceStep>>();
    const auto& steps = info ? info->presellPriceStep : empty;
    viewYuShouStep_->setHidden(steps.empty());
    double n = static_cast<double>(steps.size());
    // Steps share the width equally; the 1 avoids dividing by zero when there are none.
    double w = strip.size.width / (steps.empty() ? 1 : n);
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        auto view = std::make_shared<TLFPTGDYuShouStepView>();
        view->initWithFrame(CGRectMake(w * i, 0, w, strip.size.height));
        // The current flag wins, then steps whose personNum is below preSellNum get 1, and the
        // rest, null steps included, stay 3. With preSellNum 50 and no current step, 20 gives 1,
        // while 50 and 100 give 3. info cannot be null here, as the loop runs only over its own
        // steps.
        long long state = 3;
        if (step && step->isCurrent == "Y")
            state = 2;
        else if (step && step->personNum < info->preSellNum)
            state = 1;
        view->setEnumState(state);
        view->setEnumStyle(steps.size() == 1 ? 1 : 0);
        view->handleModel(step, info->preSellNum);
        viewYuShouStep_->addSubview(view);
        if (i > 0) {
            auto line = std::make_shared<UIView>();
            line->initWithFrame(CGRectMake(w * i, (strip.size.height - 30) / 2, 0.5, 30));
            line->setBackgroundColor(ControlStyle::borderGrey());
            viewYuShouStep_->addSubview(line);
        }
    }
}

void TLFPTGDYuShouCell::tldOpDelayTime(const std::vector<double>&)
{
    auto info = std::dynamic_pointer_cast<TLMPTGDPreSellInfo>(idModel);
    if (!info || !timerYuShou_)
        return;
    long long remaining = ProductCountdown::secondsUntil(info->residueStartDate);
    if (remaining > 0) {
        labTime_->setText(
            "结束仅剩 " + TLComUtil::dateFromTimeinv(static_cast<double>(remaining), TLE_TimeShowType::ChineseUnits));
        return;
    }
    // Stopped before posting, so later ticks do not repeat the notification.
    timerYuShou_->stopTimer();
    NSNotificationCenter::defaultCenter().postNotificationName(TLFPTGDSkuSelectView::updateBottomViewNotification);
    labTime_->setText("已结束");
}
