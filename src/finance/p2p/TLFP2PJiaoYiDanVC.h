#pragma once

#include "src/finance/fixedincome/FinanceTradeListVC.h"

class TLFP2PJiaoYiDanRequest;

// "聚金盒", tab 1 of the finance trade list: the member's P2P trades (see FinanceTradeListVC). Each load is a new
// request that cancels the one on its way. A trade that can still be paid goes to the finance cashier (order type
// "31"), any other to its order detail through the P2P manager. A page whose server time does not parse counts
// its countdowns from its arrival.
class TLFP2PJiaoYiDanVC : public FinanceTradeListVC {
    TULO_OBJECT(TLFP2PJiaoYiDanVC, FinanceTradeListVC)
public:
    ~TLFP2PJiaoYiDanVC() override;
    void viewWillAppear(bool animated) override;

    // The container's calls.
    void reqP2PJiaoYiDan(const Json& state) { chooseState(state); }
    void closeP2PTimer() { closeTimer(); }

    void req_URL_P2PJiaoYiDan() { load(); }
    void reqSucc_URL_P2PJiaoYiDan(TLFP2PJiaoYiDanRequest& request);
    void reqFail_URL_P2PJiaoYiDan(TLFP2PJiaoYiDanRequest& request);
    void tldReClickP2PJiaoYiDanCellBtn(const NSIndexPath& indexPath) { tradeButtonTapped(indexPath); }
    void cellButtonTapped(const NSIndexPath& indexPath) override { tldReClickP2PJiaoYiDanCellBtn(indexPath); }

    Ref<TLFP2PJiaoYiDanRequest> reqJiaoYiDan;

protected:
    void sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator) override;
    std::string trackingType() const override { return "聚金盒理财"; }
    long tabIndex() const override { return 1; }
    void pushCashier(const FinanceTradeInfo& order) override;
    void pushOrderDetail(const FinanceTradeInfo& order) override;
    Ref<FinanceTradeCell> makeCell() override;
    void countFrom(const std::string& serverTime) override;
};
