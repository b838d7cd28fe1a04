/*
 * Places the calculator button beside the invest button in a 55-point bar, and maps a product's
 * state code to the invest button's enabled flag and title, with no look for a code outside the
 * table.
 */
#include "src/finance/bill/TLFPJXQFooterView.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFPJXQFooterView)

void TLFPJXQFooterView::initFooterViewWithTarget(const TLBControlAction& jiSuanQi, const TLBControlAction& zhuanQian)
{
    // Both buttons sit (55 - 35) / 2 = 10 points from the top and bottom. On a 375-point screen
    // the invest button is 375 - 85 = 290 wide and ends at 360. The 55 has to agree with the
    // footer height the detail screen uses.
    auto width = financeScreenWidth();
    constexpr double height = 55;
    // The invest button 10 points right of the calculator's, 15 from the right edge.
    initBar(CGRect { 70, (height - 35) / 2, width - 85, 35 }, zhuanQian);
    btnJiSuanQi = TLBButton::getWithFrame(CGRect { 15, (height - 35) / 2, 45, 35 }, jiSuanQi);
    btnJiSuanQi->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
    btnJiSuanQi->setImage(UIImage::imageNamed("Bill_Btn_Counter"), UIControlState::Normal);
    btnJiSuanQi->layer()->cornerRadius = 2;
    btnJiSuanQi->setClipsToBounds(true);
    addSubview(btnJiSuanQi);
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
