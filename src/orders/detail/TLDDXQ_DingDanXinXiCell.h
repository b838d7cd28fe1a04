#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UITableViewCell.h"

#include <string>

// The order-information row of the older order detail: order and shipping-group numbers, order time, the
// points the order gives and a reminder (the deposit notice for a deposit or balance still to pay, else the
// reward notice when the order asks for it). The screen sets the properties, then calls dingDanXinXiCell.
class TLDDXQ_DingDanXinXiCell : public UITableViewCell {
    TULO_OBJECT(TLDDXQ_DingDanXinXiCell, UITableViewCell)
public:
    static constexpr const char* rewardNotice = "返券/返闪星将在订单或活动完成后发放至您的账户";
    // The deposit notice, ending in the store's customer-service hotline (a setting).
    static std::string depositNotice();

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Height in points.
    void dingDanXinXiCell(double height);

    Ref<UIView> view_Bg;
    Ref<UIImageView> imgv_Line;
    Ref<TLBLabel> lab_DDBH;
    Ref<TLBLabel> lab_PSDH;
    Ref<TLBLabel> lab_XDSJ;
    Ref<TLBLabel> lab_DDZJFBT;
    Ref<TLBLabel> lab_DDZJF;
    Ref<TLBLabel> lab_WXTSBT;
    Ref<TLBLabel> lab_WXTS;

    std::string strDingDanBianHao;
    std::string strPeiSongDanHao;
    std::string strXiaDanShiJian;
    int intDingDanZengJiFen { 0 };
    // "Y" shows the reward notice.
    std::string strWenXinTS;
    int payType { 0 };
    bool payOrderNow { false };
};
