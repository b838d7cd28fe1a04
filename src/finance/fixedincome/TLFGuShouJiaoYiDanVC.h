#pragma once

#include "src/finance/fixedincome/FinanceTradeCell.h"
#include "src/finance/fixedincome/FinanceTradeListVC.h"

class TLFGuShouJiaoYiDanRequest;

// A fixed-income trade's card.
class TLFGuShouJiaoYiDanCell : public FinanceTradeCell {
    TULO_OBJECT(TLFGuShouJiaoYiDanCell, FinanceTradeCell)
};

// "固收理财", tab 2 of the finance trade list: the member's fixed-income trades. One request object serves every
// load, so a load started while another is on its way is sent after it. A trade that can still be paid goes to the
// finance cashier (order type "37"), any other to its order detail through the fixed-income manager.
class TLFGuShouJiaoYiDanVC : public FinanceTradeListVC {
    TULO_OBJECT(TLFGuShouJiaoYiDanVC, FinanceTradeListVC)
public:
    ~TLFGuShouJiaoYiDanVC() override;
    void viewDidAppear(bool animated) override;

    void reqGuShouJiaoYiDan(const Json& state) { chooseState(state); }
    void closeGuShouTimer() { closeTimer(); }
    void req_URL_GuShouJiaoYiDan() { load(); }
    void reqSucc_URL_GuShouJiaoYiDan(TLFGuShouJiaoYiDanRequest& request);
    void reqFail_URL_GuShouJiaoYiDan(TLFGuShouJiaoYiDanRequest& request);
    void tldReClickGuShouJiaoYiDanCellBtn(const NSIndexPath& indexPath) { tradeButtonTapped(indexPath); }
    void cellButtonTapped(const NSIndexPath& indexPath) override { tldReClickGuShouJiaoYiDanCellBtn(indexPath); }
    void jumpToGuShouOrderDetailVC(long section) { openDetail(section); }

    Ref<TLFGuShouJiaoYiDanRequest> reqJiaoYiDan;

protected:
    void sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator) override;
    std::string trackingType() const override { return "固收理财"; }
    long tabIndex() const override { return 2; }
    void pushCashier(const FinanceTradeInfo& order) override;
    void pushOrderDetail(const FinanceTradeInfo& order) override;
    Ref<FinanceTradeCell> makeCell() override;
};
