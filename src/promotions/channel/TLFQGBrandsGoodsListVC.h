#pragma once

#include "src/promotions/channel/TLFQGSYBaseVC.h"

#include <string>
#include <vector>

class TLFQGHeaderView;
class TLFQGLoadMoreView;
class TLFQGSYViewModel;
class TLMGoodsListItem;
class TLMPromsCMS;
class TLMPromsCMSTempletItem;

// The goods of one brand sale: its content page's picture floors and the goods of its product floor under the
// sale's countdown (to its end, or its start for a coming sale), further goods near the end, and a reload when
// the app becomes active or the countdown runs out. Each row shows and opens the goods of its own floor. A load
// superseded by a newer one is dropped. Main thread.
class TLFQGBrandsGoodsListVC : public TLFQGSYBaseVC {
    TULO_OBJECT(TLFQGBrandsGoodsListVC, TLFQGSYBaseVC)
public:
    static constexpr long long pageIndex = 100000;

    ~TLFQGBrandsGoodsListVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void initVariable() override;
    void loadRequest();
    void reqFinished(const Ref<TLMPromsCMS>& page);
    void reqFailed();
    void handleNotifyActive();
    void initTableView();
    void didBeginLoadData(PullRefreshView& view) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void scrollViewDidScroll(UIScrollView&) override;
    void scrollViewDidEndDecelerating(UIScrollView&) override;

    std::string strKey;
    long long brandsType { 1 };
    std::string startDate;
    std::string endDate;
    std::string promMsg;
    WeakRef<TLFQGSYBaseVC> rootVC;
    Ref<TLFQGSYViewModel> viewModel;
    Ref<TLFQGHeaderView> headView;
    std::vector<Ref<TLMGoodsListItem>> arraySingleGoodsList;
    std::vector<Ref<TLMPromsCMSTempletItem>> arrayTempletList;
    long long page { 1 };
    std::string timeState;
    Ref<TLFQGLoadMoreView> viewFooter;
    bool isLoading_ { false };
    double fltLastOffSetY_ { 0 };

private:
    Ref<TLMPromsCMSTempletItem> floorAt(long section) const;
    bool isSingleGoodsFloor(long section) const;
    bool isPictureFloor(long section) const;
    // The goods a row of that floor shows: the floor's own.
    Ref<TLMGoodsListItem> goodsAt(const NSIndexPath& indexPath) const;

    unsigned long long _generation { 0 };
};
