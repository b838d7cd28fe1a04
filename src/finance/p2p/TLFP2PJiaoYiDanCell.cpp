#include "src/finance/p2p/TLFP2PJiaoYiDanCell.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/FinanceTradePage.h"
#include "src/finance/p2p/TLFP2PJiaoYiDanRequest.h"
#include "src/finance/p2p/TLFP2PJiaoYiDanVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFP2PJiaoYiDanCell)

void TLFP2PJiaoYiDanCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    auto width = financeScreenWidth();
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    labYuYue = TLBLabel::getWithFrame(
        CGRect {}, "预", UIColor::whiteColor(), UIFont::systemFontOfSize(10), NSTextAlignment::Center);
    labYuYue->setBackgroundColor(ControlStyle::rgbColor(255, 109, 107));
    labOrderState = TLBLabel::getWithFrame(CGRect { width - 70, 16, 55, 12 }, "", ControlStyle::rgbColor(239, 48, 48),
        UIFont::systemFontOfSize(12), NSTextAlignment::Right);
    labOrderNumber = TLBLabel::getWithFrame(CGRect {}, "", dark, UIFont::systemFontOfSize(12));
    viewFirstDivide = financeTradeDivide(45);
    labPackageName = TLBLabel::getWithFrame(CGRect { 15, 60, width - 30, 14 }, "", dark, UIFont::systemFontOfSize(14));
    labBuyTime = TLBLabel::getWithFrame(
        CGRect { 15, 89, 150, 17 }, "", ControlStyle::rgbColor(153, 153, 153), UIFont::fontWithName("Arial", 12));
    labOrderAmount = TLBLabel::getWithFrame(
        CGRect { 165, 89, width - 180, 17 }, "", dark, UIFont::systemFontOfSize(12), NSTextAlignment::Right);
    viewSecondDivide = financeTradeDivide(115);
    imgvClock = std::make_shared<UIImageView>();
    imgvClock->initWithFrame(CGRect { 15, 131, 16, 16 });
    imgvClock->setImage(UIImage::imageNamed("Bill_Clock"));
    labRemainTime = TLBLabel::getWithFrame(CGRect { 39, 131, 150, 16 }, "", dark, UIFont::fontWithName("Arial", 12));
    btnOrderOrSee = std::make_shared<UIButton>();
    btnOrderOrSee->initWithFrame(CGRect { width - 100, 125, 85, 30 });
    btnOrderOrSee->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    btnOrderOrSee->layer()->cornerRadius = 3;
    btnOrderOrSee->layer()->borderWidth = 0.5;
    btnOrderOrSee->addTarget(
        self<TLFP2PJiaoYiDanCell>(), &TLFP2PJiaoYiDanCell::btnOrderOrSeeClick, UIControlEvents::TouchUpInside);
    for (auto& part : std::initializer_list<Ref<UIView>> { labYuYue, labOrderNumber, labOrderState, viewFirstDivide,
             labPackageName, labBuyTime, labOrderAmount, viewSecondDivide, imgvClock, labRemainTime, btnOrderOrSee })
        contentView()->addSubview(part);
}

void TLFP2PJiaoYiDanCell::setCellContent(const Ref<TLMP2PJiaoYiDanInfoModel>& model)
{
    if (!model)
        return;
    auto width = financeScreenWidth();
    auto booked = model->isYuyueOrder == "020";
    labYuYue->setFrame(booked ? CGRect { 15, 15, 15, 15 } : CGRect {});
    auto state = labOrderState->frame();
    auto left = booked ? 35.0 : 15.0;
    labOrderNumber->setFrame(
        CGRect { left, state.origin.y, state.origin.x - (booked ? 40 : 20) - left, state.size.height });
    labOrderNumber->setText("交易号:" + model->orderNo);
    labPackageName->setText(model->packageNm);
    labBuyTime->setText("下单时间:" + model->buyTime);
    labOrderAmount->setFrame(CGRect { 165, 89, width - 180, 17 });
    auto amount = model->orderAmount + " " + model->orderAmountUnit;
    financeTradeShowAmount(*labOrderAmount, amount, nullptr);
}

void TLFP2PJiaoYiDanCell::setCellOrderState(
    const Ref<TLMP2PJiaoYiDanInfoModel>& model, const std::optional<std::string>& time, bool noPay)
{
    if (!model)
        return;
    auto timeUp = noPay && time.value_or("00:00:00") == "00:00:00";
    financeTradeShowPayState(*labRemainTime, *imgvClock, *labOrderState, *btnOrderOrSee, model->orderStatNm,
        time.value_or(std::string()), noPay, timeUp);
}

void TLFP2PJiaoYiDanCell::btnOrderOrSeeClick(UIControl&)
{
    auto screen = delegate.lock();
    if (screen && indexPath())
        screen->tldReClickP2PJiaoYiDanCellBtn(*indexPath());
}
