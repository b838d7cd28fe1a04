#include "src/finance/qianhe/TLCQHJiaoYiDanListCell.h"

#include "src/finance/centre/FinanceTradePage.h"
#include "src/finance/qianhe/TLMQianHeJiaoYiDanInfoModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <limits>

TULO_REGISTER_CLASS(TLCQHJiaoYiDanListCell)

void TLCQHJiaoYiDanListCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    initJiaoYiDanCell();
}

void TLCQHJiaoYiDanListCell::initJiaoYiDanCell()
{
    auto width = ControlStyle::screenWidth();
    auto grey51 = ControlStyle::rgbColor(51, 51, 51);
    auto arial12 = UIFont::fontWithName("Arial", 12);
    labOrderState = TLBLabel::getWithFrame(
        CGRect { width - 70, 16, 55, 12 }, "", ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(12));
    labOrderState->setTextAlignment(NSTextAlignment::Right);
    labOrderNumber
        = TLBLabel::getWithFrame(CGRect { 15, 16, width - 90, 12 }, "", grey51, UIFont::systemFontOfSize(12));
    viewFirstDivide = financeTradeDivide(45);
    labPackageName
        = TLBLabel::getWithFrame(CGRect { 15, 60, width - 15, 14 }, "", grey51, UIFont::systemFontOfSize(14));
    labBuyTime = TLBLabel::getWithFrame(CGRect { 15, 89, 150, 12 }, "", ControlStyle::rgbColor(153, 153, 153), arial12);
    labOrderAmount
        = TLBLabel::getWithFrame(CGRect { 165, 89, width - 180, 17 }, "", grey51, UIFont::systemFontOfSize(12));
    labOrderAmount->setTextAlignment(NSTextAlignment::Right);
    viewSecondDivide = financeTradeDivide(115);
    imgvClock = std::make_shared<UIImageView>();
    imgvClock->initWithFrame(CGRect { 15, 131, 16, 16 });
    imgvClock->setImage(UIImage::imageNamed("Bill_Clock"));
    labRemainTime = TLBLabel::getWithFrame(CGRect { 39, 133, 150, 12 }, "", grey51, arial12);
    btnOrderOrSee = TLBButton::getWithFrame(CGRect { width - 100, 125, 85, 30 },
        TLBControlAction { self<TLCQHJiaoYiDanListCell>(), &TLCQHJiaoYiDanListCell::btnOrderOrSeeClick });
    btnOrderOrSee->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    btnOrderOrSee->layer()->cornerRadius = 3;
    btnOrderOrSee->layer()->borderWidth = 0.5;
    for (const Ref<UIView>& view : std::initializer_list<Ref<UIView>> { labOrderState, labOrderNumber, viewFirstDivide,
             labPackageName, labBuyTime, labOrderAmount, viewSecondDivide, imgvClock, labRemainTime, btnOrderOrSee })
        contentView()->addSubview(view);
}

void TLCQHJiaoYiDanListCell::setCellContent(const Ref<TLMQianHeJiaoYiDanInfoModel>& trade)
{
    auto model = trade ? trade : std::make_shared<TLMQianHeJiaoYiDanInfoModel>();
    auto grey51 = ControlStyle::rgbColor(51, 51, 51);
    labOrderNumber->setText("交易号:" + model->orderNo);
    labPackageName->setText(model->packageNm);
    labBuyTime->setText("下单时间:" + model->buyTime);
    labOrderAmount->setFont(UIFont::systemFontOfSize(12));
    labOrderAmount->setText(model->orderAmount + " " + model->orderAmountUnit);
    labOrderAmount->setTextColor(grey51);
    auto length = Text::utf16Length(labOrderAmount->text());
    if (length > 1)
        labOrderAmount->setTextColor(grey51, UIFont::boldSystemFontOfSize(16), NSRange { 0, length - 1 });
}

void TLCQHJiaoYiDanListCell::setCellOrderState(
    const Ref<TLMQianHeJiaoYiDanInfoModel>& trade, const std::string& time, bool awaitingPayment)
{
    auto stateName = trade ? trade->orderStatNm : std::string();
    financeTradeShowPayState(*labRemainTime, *imgvClock, *labOrderState, *btnOrderOrSee, stateName, time,
        awaitingPayment, awaitingPayment && time == "00:00:00");

    auto width = ControlStyle::screenWidth();
    auto stateWidth = TLBUITools::getTextFrameWithText(labOrderState->text(), UIFont::fontWithName("Arial", 12),
                          CGSize { std::numeric_limits<double>::max(), 12 }, NSLineBreakMode::ByWordWrapping)
                          .width
        + 10;
    labOrderState->setFrame(CGRect { width - 15 - stateWidth, 16, stateWidth, 12 });
    labOrderNumber->setFrame(CGRect { 15, 16, (width - 15 - stateWidth) - 20, 12 });
}

void TLCQHJiaoYiDanListCell::btnOrderOrSeeClick(UIControl&)
{
    auto protectedSelf = self<TLCQHJiaoYiDanListCell>();
    auto listener = delegate.lock();
    if (listener && indexPath())
        listener->tldReClickQianHeJiaoYiDanCellBtn(*indexPath());
}
