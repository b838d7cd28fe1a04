#pragma once

#include "src/topup/phone/TLFPhoneChargeVC.h"

#include <string>

class TLBLabel;

// The data tab of the entry screen: the phone-credit tab's twin with the data type code 601, a data type row
// (always "全国"; "省内" is not sold) and the arrival time of the chosen package under the grid. The grid's
// automatic choice after a rebuild for all denominations is not acted on. Main thread.
class TLFPhoneFlowChargeVC final : public TLFPhoneChargeVC {
    TULO_OBJECT(TLFPhoneFlowChargeVC, TLFPhoneChargeVC)
public:
    void btnOptionClick(TLCOptionBtn& sender) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;

    Ref<TLBLabel> labKSCZTitle;
    std::string strKSCZTitle;
    bool isReloadRowsAtIndexPath { false };

protected:
    long long chargeKind() const override { return 1; }
    void setArrivalText(const std::string& text) override;
    void willReloadGridForAllItems() override { isReloadRowsAtIndexPath = true; }
    // The rebuilt grid has reported its default item by now, or has none: either way the flag is spent, so that
    // the user's next choice counts.
    void gridFilled() override { isReloadRowsAtIndexPath = false; }
};
