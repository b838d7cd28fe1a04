#pragma once

#include "src/checkout/options/TLFOrderShippingInfoRequest.h"
#include "src/checkout/options/TLFPeiSongFangShiVC.h"

#include "platform/core/Json.h"

#include <string>

// The delivery options of the subsidy checkout the server holds for the user.
class TLFAllowanceShippingMethodInfoRq : public TLFOrderShippingInfoRequest {
    TULO_OBJECT(TLFAllowanceShippingMethodInfoRq, TLFOrderShippingInfoRequest)
public:
    std::string getStrRequestURL() override;
};

// The delivery screen of the subsidy fill order ("选择配送方式"): the audit notice above the ordinary delivery
// screen's delivery time, phone check, cards and remark, read from the subsidy checkout on every appearance with no
// business type. The phone check lives in the reply's "isConfirm"; only platform groups offer the pick-up store,
// whose sheet shows at most nine stores and marks the chosen row in every platform list; "确定" saves every choice
// and closes, back closes without saving. Main thread.
class TLFJNPTPeiSongFangShiVC : public TLFPeiSongFangShiVC {
    TULO_OBJECT(TLFJNPTPeiSongFangShiVC, TLFPeiSongFangShiVC)
public:
    static constexpr long storeSheetRows = 9;
    static constexpr const char* auditNotice
        = "很抱歉，节能补贴订单可能需要经过1-2天平台审核，审核通过将尽快为您安排商品配送。";

    TLFJNPTPeiSongFangShiVC();

    void req_orderShippingInfo_URL() override;
    // 153 for a shop group; a platform group adds its chosen pick-up (with or without a store) or express block.
    double peiSongFangShiCellHeight(const Json& group) const override;
    void shippingMethodBtn(UIControl& sender) override;
    void phoneBtn(UIControl& sender) override;
    void showMenDianActionTulo(UIControl& sender) override;
    // Shop groups carry the first five keys only; "callconfirm" follows the first "isConfirm" record.
    Json shippingGroups() const override;
    Json shippingSaveParams() const override;
    void shenHeTiShiView(UITableViewCell& cell, double height);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

private:
    void receivedShippingInfo(const Json& reply);
    // The first "isConfirm" record, or nullptr.
    Json* confirmRecord();
    const Json* confirmRecord() const;
};
