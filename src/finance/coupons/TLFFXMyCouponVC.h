#pragma once

#include "src/finance/coupons/FinanceCouponListVC.h"

#include <optional>
#include <string>
#include <vector>

class TLMFXMyCouponMore;

// "我的理财券": the coupons the user holds now; a tap unfolds a card's detail lines (one at a time) and "更多"
// offers activation, the history and the rules page.
class TLFFXMyCouponVC : public FinanceCouponListVC {
    TULO_OBJECT(TLFFXMyCouponVC, FinanceCouponListVC)
public:
    void req_URL_MyAllFXCoupon(bool showProgress) { loadPage(showProgress); }
    void moreClicked(UIControl& sender);
    void moreOptionClickWithIndex(long index);
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::vector<std::string> aryMore { "激活理财券", "历史理财券", "理财券使用规则" };
    std::optional<NSIndexPath> indexPathSelected;
    Ref<TLMFXMyCouponMore> modMoreDB;

protected:
    bool isHistoryList() const override { return false; }
    std::string listTitle() const override { return "我的理财券"; }
    std::optional<long> unfoldedSection() const override;
    void addNavigationButtons() override;
};
