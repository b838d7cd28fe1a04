#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

class TLFQueryPickingupAddRequest;

// The pick-up points of the order being filled in ("查看自提门店"), queried once on load. Main thread.
class TLChaKanZiTiMenDianVC final : public SBViewController {
    TULO_OBJECT(TLChaKanZiTiMenDianVC, SBViewController)
public:
    ~TLChaKanZiTiMenDianVC() override;

    void viewDidLoad() override;
    void getMenDianData();

    // 64 points plus the wrapped address.
    static double rowHeightForAddress(const std::string& address);

    long tableViewNumberOfRowsInSection(UITableView&, long) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<bool> tableViewShouldHighlightRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    Json pickupAddress = Json::array();
    Ref<TLFQueryPickingupAddRequest> reqQuery;

private:
    void backTapped(UIControl&);
};
