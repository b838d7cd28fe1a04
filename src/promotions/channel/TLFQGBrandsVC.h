#pragma once

#include "src/promotions/channel/TLFQGSYBaseCell.h"
#include "src/promotions/channel/TLFQGSYBaseVC.h"

#include "src/ui/controls/TLCTimer.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include <string>
#include <vector>

class SBRequest;
class TLBaseDataRequest;
class TLCategaryScrollBar;
class TLFFourBrandsView;
class TLFQGLoadMoreView;
class TLFQGBrandsListVC;
class TLMBrandItem;

// The brand sales column: "疯抢ING" (running sales) and "下期品牌预告" (coming ones), each a paged brand list.
class TLFQGBrandsVC : public TLFQGSYBaseVC {
    TULO_OBJECT(TLFQGBrandsVC, TLFQGSYBaseVC)
public:
    void viewDidLoad() override;
    void initMainView();
    void btnClickBack(UIControl& sender) override;

    Ref<TLFQGBrandsListVC> listVC;
    Ref<TLFQGBrandsListVC> yuGaoListVC;
    Ref<TLCategaryScrollBar> scrollBar;
};

// One tab of brand sales: pages of ten from the brand list, a countdown for every row from the reply's server
// time (the device clock without one), load-more near the end and pull-down refresh. Only one request runs at a
// time. A failed first page clears the list and offers a retry; a failed later page keeps the list. Main thread.
class TLFQGBrandsListVC : public TLFQGSYBaseVC, public TLDTimerDelegate, public TLCategaryScrollBarDelegate {
    TULO_OBJECT(TLFQGBrandsListVC, TLFQGSYBaseVC)
public:
    static constexpr const char* brandListPath = "/promotion/brandlist/brandlist.jsp";

    ~TLFQGBrandsListVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void initVariable() override;
    void initNavView() override { }
    void requestBrandsList(long long type);
    void reqBrandsList(TLBaseDataRequest* request, bool isSuccess);
    void addTimerWithServerTime(const std::string& serverTime);
    void tldOpDelayTime(const std::vector<double>& elapsedSeconds) override;
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long index) override;
    void didBeginLoadData(PullRefreshView& view) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 1; }
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void scrollViewDidScroll(UIScrollView&) override;
    void scrollViewDidEndDecelerating(UIScrollView&) override;

    long long brandsType { 1 };
    WeakRef<TLFQGBrandsVC> rootVC;
    std::vector<Ref<TLMBrandItem>> aryBrandsList;
    Ref<SBRequest> reqBrandsList_;
    long long page { 1 };
    Ref<TLCTimer> timer;
    Ref<TLFQGLoadMoreView> viewFooter;
    bool isLoading_ { false };
    double fltLastOffSetY_ { 0 };

private:
    void requestFailed();
    void makeTable();
};

// A brand list row: the four-brands view; taps become jumps.
class TLFQGBrandsCell : public TLFQGSYBaseCell {
    TULO_OBJECT(TLFQGBrandsCell, TLFQGSYBaseCell)
public:
    static constexpr const char* reuseIdentifier = "TLFQGBrandsCell";

    static CGSize getSizeWithModel(const Ref<NSObject>& model);
    void initSubviews() override;
    void handleModel(const Ref<NSObject>& model) override;

    Ref<TLFFourBrandsView> brandsView;
    long long brandsType { 1 };
};
