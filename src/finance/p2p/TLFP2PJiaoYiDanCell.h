#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <optional>
#include <string>

class TLBLabel;
class TLFP2PJiaoYiDanVC;
class TLMP2PJiaoYiDanInfoModel;
class UIButton;
class UIControl;
class UIImageView;

// One P2P trade's card: number, state, product, order time and amount, and under the second line the pay
// countdown with "立即支付" while unpaid, or "查看详情". A booked trade ("020") carries the "预" badge.
class TLFP2PJiaoYiDanCell : public SBTableViewCell {
    TULO_OBJECT(TLFP2PJiaoYiDanCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "JiaoYiDanCellIdentifier";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellContent(const Ref<TLMP2PJiaoYiDanInfoModel>& model);
    // The countdown text (none for a trade that is not unpaid): time left, time up ("00:00:00") or paid.
    void setCellOrderState(
        const Ref<TLMP2PJiaoYiDanInfoModel>& model, const std::optional<std::string>& time, bool noPay);
    void btnOrderOrSeeClick(UIControl& sender);

    WeakRef<TLFP2PJiaoYiDanVC> delegate;
    Ref<TLBLabel> labYuYue;
    Ref<TLBLabel> labOrderNumber;
    Ref<TLBLabel> labOrderState;
    Ref<UIView> viewFirstDivide;
    Ref<TLBLabel> labPackageName;
    Ref<TLBLabel> labBuyTime;
    Ref<TLBLabel> labOrderAmount;
    Ref<UIView> viewSecondDivide;
    Ref<UIImageView> imgvClock;
    Ref<TLBLabel> labRemainTime;
    Ref<UIButton> btnOrderOrSee;
};
