#pragma once

#include "src/network/TLBaseForRequest.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/TLHomeNotNetView.h"
#include "src/ui/base/TLTableViewCellBase.h"

class TLBTableView;
class TLYanBaoModel;

// "我的延保": the user's extended-warranty contracts, ten more at each pull-up. A contract opens as a web page, an
// order in the order detail, a product in the goods page. Opened by class name from the other orders. Main
// thread.
class TlMyYanBaoVC : public SBViewController,
                     public TLBaseRequestDelegate,
                     public TLHomeNotNetViewDelegate,
                     public basecelldelegate {
    TULO_OBJECT(TlMyYanBaoVC, SBViewController)
public:
    static constexpr double rowHeight = 310;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initDate();
    void initNecessaryViews();
    void btnClickBack(TLBButton& sender);
    // The next page, with its page state.
    void loadMoreRequest();
    void loadfaildshow();

    void requestFinish(const Value& result, const Value& data) override;
    void requestError(const Value& result, const Value& data) override;
    void didBeginLoadData(PullRefreshView& view) override;
    void homeNotNetViewRefresh(TLHomeNotNetView& view) override;
    void selectcellwithindex(const NSIndexPath& index, const Value& other) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<TLBTableView> tView;
    Ref<TLYanBaoModel> model;
    Ref<TLHomeNotNetView> noNetView;

private:
    void moveFloor(int step);
    void pushScreen(const Ref<UIViewController>& screen);

    // A page is on its way: a pull-up now would cancel it after raising the floor past it.
    bool _isLoading { false };
};
