#pragma once

#include "src/finance/fixedincome/FinanceHoldingsVC.h"

#include <optional>
#include <string>
#include <vector>

class TLFP2PMineRequest;

// "聚金盒", page 1 of "我的理财": the member's P2P holdings (see FinanceHoldingsVC). Sends nothing until its page is
// first shown; later visits do not reload by themselves. Each load is a new request that cancels the one before.
// Its list stops short of the container's header and tab bar, and a failed first page shows over the whole page.
class TLFP2PMineVC : public FinanceHoldingsVC {
    TULO_OBJECT(TLFP2PMineVC, FinanceHoldingsVC)
public:
    ~TLFP2PMineVC() override;
    void viewWillAppear(bool animated) override;

    void firstShow();
    void tabShown() override { firstShow(); }

    void req_URL_P2POrder() { load(); }
    void reqSucc_P2POrder(TLFP2PMineRequest& request);
    void reqFail_URL_P2POrder(TLFP2PMineRequest& request);
    // The holding's contract: the finance mobile web host followed by its two parts, or nothing when it has none
    // or when the parts would lead off that host.
    static std::optional<std::string> contractAddress(const FinanceHoldingInfo& holding);
    // The pop-over's lines: the immediate benefit, then each later coupon's amount and description.
    static std::vector<std::string> couponLines(const FinanceHoldingInfo& holding);

    // The list under the name this page has always had.
    std::vector<Ref<FinanceHoldingInfo>>& maryP2POrderList = maryOrderList;
    Ref<TLFP2PMineRequest> reqMainP2P;
    bool isNoReq { false };

protected:
    void sendPage(long page, const std::string& orderStat, const Ref<UIView>& indicator) override;
    long tabIndex() const override { return 1; }
    std::string trackingType() const override { return "聚金盒理财"; }
    std::string emptyMessage() const override { return "您还没有购买P2P理财产品，赶快去购买吧"; }
    const char* stateCellIdentifier() const override { return "cellStateIdentifier"; }
    const char* cardCellIdentifier() const override { return "PJCellIdentifier"; }
    Ref<FinanceHoldingCell> makeCard() override;
    std::string contractHost() const override;
    std::optional<std::string> contractOf(const FinanceHoldingInfo& holding) const override;
    CGRect tableFrame() override;
    Ref<UIView> loadFailedHost() override { return view(); }
};
