#include "src/finance/bill/TLFPJXQFooterView.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFPJXQFooterView)

void TLFPJXQFooterView::initFooterViewWithTarget(const TLBControlAction& jiSuanQi, const TLBControlAction& zhuanQian)
{
    auto width = financeScreenWidth();
    constexpr double height = 55;
    imgvBackground = std::make_shared<UIImageView>();
    imgvBackground->initWithFrame(CGRect { 0, 0, width, height });
    imgvBackground->setImage(UIImage::imageNamed("zcbuttonsBg"));
    addSubview(imgvBackground);
    btnJiSuanQi = TLBButton::getWithFrame(CGRect { 15, (height - 35) / 2, 45, 35 }, jiSuanQi);
    btnJiSuanQi->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
    btnJiSuanQi->setImage(UIImage::imageNamed("Bill_Btn_Counter"), UIControlState::Normal);
    btnJiSuanQi->layer()->cornerRadius = 2;
    btnJiSuanQi->setClipsToBounds(true);
    addSubview(btnJiSuanQi);
    btnTouZi = TLBButton::getWithFrame(CGRect { 70, (height - 35) / 2, width - 85, 35 }, zhuanQian);
    btnTouZi->titleLabel()->setFont(UIFont::boldSystemFontOfSize(14));
    btnTouZi->setTitle("立即投资", UIControlState::Normal);
    btnTouZi->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    btnTouZi->setTitleColor(UIColor::whiteColor(), UIControlState::Disabled);
    btnTouZi->layer()->cornerRadius = 2;
    btnTouZi->setClipsToBounds(true);
    addSubview(btnTouZi);
    timer = std::make_shared<TLCTimer>();
    timer->delegate = std::static_pointer_cast<TLDTimerDelegate>(self<TLFPJXQFooterView>());
}

std::optional<TLCGSGaiShuBottomView::Look> TLFPJXQFooterView::lookForState(const std::string& state) const
{
    static const std::pair<const char*, Look> table[] = {
        { "05", { true, "立即投资" } },
        { "A1", { true, "还有机会" } },
        { "06", { false, "抢光了" } },
        { "B1", { false, "未满到期" } },
        { "04", { false, "即将开始 %@" } },
    };
    for (auto& [code, look] : table)
        if (state == code)
            return look;
    return std::nullopt;
}
