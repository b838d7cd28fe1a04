#pragma once

#include "src/finance/fixedincome/FinanceTradeCell.h"
#include "src/finance/fixedincome/FinanceTradeListVC.h"

class TLFPJJiaoYiDanRequest;

// A bill trade's card.
class TLCPJJiaoYiDanCell : public FinanceTradeCell {
    TULO_OBJECT(TLCPJJiaoYiDanCell, FinanceTradeCell)
};

// "票据理财", tab 0 of the finance trade list: the member's bill trades. Each load is a new request that cancels
// the one before, so only the latest load's reply is handled. A trade that can still be paid goes to the finance
// cashier (order type "26", which finds the amount itself), any other to its order detail through the bill
// manager.
class TLFPJJiaoYiDanVC : public FinanceTradeListVC {
    TULO_OBJECT(TLFPJJiaoYiDanVC, FinanceTradeListVC)
public:
    ~TLFPJJiaoYiDanVC() override;
    void viewWillAppear(bool animated) override;

    void reqPJJiaoYiDan(const Json& state) { chooseState(state); }
    void closePJTimer() { closeTimer(); }
    void req_URL_PJJiaoYiDan() { load(); }
    void reqSucc_URL_PJJiaoYiDan(TLFPJJiaoYiDanRequest& request);
    void reqFail_URL_PJJiaoYiDan(TLFPJJiaoYiDanRequest& request);
    void tldReClickPJJiaoYiDanCellBtn(const NSIndexPath& indexPath) { tradeButtonTapped(indexPath); }
    void cellButtonTapped(const NSIndexPath& indexPath) override { tldReClickPJJiaoYiDanCellBtn(indexPath); }
    void jumpToTLFOrderDetailVC(long section) { openDetail(section); }

    Ref<TLFPJJiaoYiDanRequest> reqJiaoYiDan;

protected:
    void sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator) override;
    std::string trackingType() const override { return "票据"; }
    long tabIndex() const override { return 0; }
    void pushCashier(const FinanceTradeInfo& order) override;
    void pushOrderDetail(const FinanceTradeInfo& order) override;
    Ref<FinanceTradeCell> makeCell() override;
};
