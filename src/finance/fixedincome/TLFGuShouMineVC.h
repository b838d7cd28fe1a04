#pragma once

#include "src/finance/fixedincome/FinanceHoldingCell.h"
#include "src/finance/fixedincome/FinanceHoldingsVC.h"

class TLRGuShouMineRequest;

// A fixed-income holding's card; the amounts' units in Arial 12.
class TLCGuShouMineCell : public FinanceHoldingCell {
    TULO_OBJECT(TLCGuShouMineCell, FinanceHoldingCell)
};

// "固收理财", page 2 of "我的理财": the member's fixed-income holdings. Sends nothing until its tab first comes to
// rest in front; later visits do not reload by themselves. Each load is a new request that cancels the one before.
class TLFGuShouMineVC : public FinanceHoldingsVC {
    TULO_OBJECT(TLFGuShouMineVC, FinanceHoldingsVC)
public:
    ~TLFGuShouMineVC() override;
    void viewDidAppear(bool animated) override;

    void req_URL_GuShouMine() { load(); }
    void reqSucc_GuShouMine(TLRGuShouMineRequest& request);
    void reqFail_URL_GuShouMine(TLRGuShouMineRequest& request);

    void tabShown() override;

    bool isNoReq { false };
    Ref<TLRGuShouMineRequest> reqMainGuShou;

protected:
    void sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator) override;
    long tabIndex() const override { return 2; }
    std::string trackingType() const override { return "固收理财"; }
    std::string emptyMessage() const override { return "您还没有购买固收理财产品，赶快去购买吧"; }
    const char* stateCellIdentifier() const override { return "cellStateIdentifier"; }
    const char* cardCellIdentifier() const override { return "GuShouCellIdentifier"; }
    Ref<FinanceHoldingCell> makeCard() override;
    std::string contractHost() const override;
};
