#pragma once

#include "src/finance/fixedincome/FinanceTradeListVC.h"

#include <string>

class TLRQHJiaoYiDanRequest;

// "千合", tab 3 of the finance trade list: the member's QianHe trades (see FinanceTradeListVC). Each load is a new
// request that cancels the one on its way, masking the list while it runs. A trade that can still be paid goes to the
// finance cashier (order type "38"), any other to its order detail through the QianHe manager. A page whose server
// time does not parse counts its countdowns from its arrival; the countdown also ends when the list is taken off its
// container.
class TLFQHJiaoYiDanListVC : public FinanceTradeListVC {
    TULO_OBJECT(TLFQHJiaoYiDanListVC, FinanceTradeListVC)
public:
    ~TLFQHJiaoYiDanListVC() override;
    void viewDidAppear(bool animated) override;
    void willMoveToParentViewController(const Ref<UIViewController>& parent) override;

    // The container's calls; the state is {"stat", "statNm"} or a TLMQianHeJiaoYiDanStateModel.
    void reqQianHeJiaoYiDan(const Value& state);
    void closeQianHeTimer() { closeTimer(); }

    void req_URL_QH_JiaoYiDan() { load(); }
    void reqSucc_URLQHJiaoYiDan(TLRQHJiaoYiDanRequest& request);
    void reqFail_URL_QHJiaoYiDan(TLRQHJiaoYiDanRequest& request);
    void tldReClickQianHeJiaoYiDanCellBtn(const NSIndexPath& indexPath) { tradeButtonTapped(indexPath); }
    void cellButtonTapped(const NSIndexPath& indexPath) override { tldReClickQianHeJiaoYiDanCellBtn(indexPath); }
    void jumpToQHOrderDetailVC(long section) { openDetail(section); }

    Ref<TLRQHJiaoYiDanRequest> reqJiaoYiDan;

protected:
    void sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator) override;
    std::string trackingType() const override { return "千合理财"; }
    long tabIndex() const override { return 3; }
    void pushCashier(const FinanceTradeInfo& order) override;
    void pushOrderDetail(const FinanceTradeInfo& order) override;
    Ref<FinanceTradeCell> makeCell() override;
    void countFrom(const std::string& serverTime) override;
};
