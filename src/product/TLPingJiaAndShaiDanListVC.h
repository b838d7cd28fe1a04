#pragma once

#include "src/product/ReviewCardsScreen.h"

#include <string>

class SBRequest;

// The "商品晒单" page: the reviews with pictures of one goods as cards, ten a page, further pages loading as the
// last review comes into view; a thumbnail opens the review's pictures full screen. Main thread only.
class TLPingJiaAndShaiDanListVC : public ReviewCardsScreen {
    TULO_OBJECT(TLPingJiaAndShaiDanListVC, ReviewCardsScreen)
public:
    ~TLPingJiaAndShaiDanListVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void post_goodsAppraise_URL() override;
    void updateTable();

    void openCell(const NSIndexPath& indexPath) override;
    void closeCell(const NSIndexPath& indexPath) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;

    std::string goodsId;
    Ref<SBRequest> reqList;

private:
    void requestFinished(const Json& reply);
    void requestFailed();
};
