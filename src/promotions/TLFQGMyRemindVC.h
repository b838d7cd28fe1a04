#pragma once

#include "src/promotions/channel/TLFQGSYBaseVC.h"

#include <vector>

class TLMGoodsListItem;

// The channel's reminders column: the logged-in user's start reminders, read from the reminder store each time
// it is shown, those whose sale has ended left out; goods already on sale first, then those still to start. A
// cancelled reminder drops its row. It asks the store's server nothing. Main thread.
class TLFQGMyRemindVC : public TLFQGSYBaseVC {
    TULO_OBJECT(TLFQGMyRemindVC, TLFQGSYBaseVC)
public:
    static constexpr const char* runningHeader = "商品已开抢，赶紧下手";
    static constexpr const char* comingHeader = "商品暂未开抢，敬请期待";

    void viewDidAppear(bool animated) override;
    void btnClickBack(UIControl& sender) override;
    void loadData();
    void initTableView();
    void creatEmptyView();
    void didBeginLoadData(PullRefreshView& view) override;

    void setHasBottomBar(bool value) { hasBottomBar = value; }

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    std::vector<Ref<TLMGoodsListItem>> arrayBegainGoodsList;
    std::vector<Ref<TLMGoodsListItem>> arrayGoodsList;
    bool hasBottomBar { false };

private:
    const std::vector<Ref<TLMGoodsListItem>>& listOfSection(long section) const;
    void reminderCancelled(const NSIndexPath& indexPath);
};
