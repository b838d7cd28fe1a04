#pragma once

#include "src/finance/fixedincome/FinanceHoldingCell.h"
#include "src/finance/fixedincome/FinanceHoldingsVC.h"

class TLFPJMineRequest;

// A bill holding's card; the amounts' last character in the system font.
class TLCPJMineCell : public FinanceHoldingCell {
    TULO_OBJECT(TLCPJMineCell, FinanceHoldingCell)
protected:
    Ref<UIFont> unitFont() const override;
};

// "票据理财", page 0 of "我的理财" and in front when it opens: the member's bill holdings. Loads its first page 0.3
// seconds after it is set up, without waiting for its tab; later visits load nothing. Each load is a new request
// that cancels the one before; a failed one says why in a toast of its own.
class TLFPJMineVC : public FinanceHoldingsVC {
    TULO_OBJECT(TLFPJMineVC, FinanceHoldingsVC)
public:
    static constexpr double startDelaySeconds = 0.3;

    ~TLFPJMineVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void req_MainPiaoJu_URL() { load(); }
    void reqSucc_URL_PJMine(TLFPJMineRequest& request);
    void reqFail_URL_PJMine(TLFPJMineRequest& request);

    void tabShown() override;

    Ref<TLFPJMineRequest> reqMainPiaoJu;

protected:
    void sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator) override;
    Ref<UIView> indicatorView() override;
    long tabIndex() const override { return 0; }
    std::string trackingType() const override { return "票据"; }
    std::string emptyMessage() const override { return "您还没有购买票据理财产品，赶快去购买吧"; }
    const char* stateCellIdentifier() const override { return "cellIdentifier"; }
    const char* cardCellIdentifier() const override { return "PJCellIdentifier"; }
    Ref<FinanceHoldingCell> makeCard() override;
    std::string contractHost() const override;
    void reportFailure(const Json& reply) override;
    bool endsPullDownAfterEachReply() const override { return true; }
};
