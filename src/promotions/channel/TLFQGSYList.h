#pragma once

#include "src/promotions/channel/TLFQGSYBaseCell.h"

#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <string>
#include <vector>

class TLBTableView;
class TLCWarningView;
class TLFQGHeaderView;
class TLFQGLoadMoreView;
class TLFQGSYBaseVC;
class TLFQGSYViewModel;
class TLMCommonTabTagItem;
class TLMPromsCMS;
class TLMPromsCMSTempletItem;
struct NSNotification;

// The goods of one time slot: its floors from the slot's goods page (cache first), further goods as the user
// nears the end, a countdown header over the one-goods floors that reloads the slot when it passes zero, and an
// empty or no-network view when a load brings nothing. Its table scrolls only while the channel home holds its
// slot bar at the top ("goTop"); pulled below its top it hands the scrolling back ("leaveTop"). A list rebound to
// another slot or reloaded drops the replies of its earlier loads. Main thread.
class TLFQGSYList : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFQGSYList, UIView)
public:
    static constexpr double loadMoreDistance = 90;

    ~TLFQGSYList() override;
    void initWithFrame(const CGRect& frame) override;

    void refreshQGPageDataWithIndex(long long index, const Ref<TLMCommonTabTagItem>& tabItem);
    void requestCMS(bool fromCache);
    void reqFinished(const Ref<TLMPromsCMS>& page, bool isLoadMore);
    void initTableView();
    void initNoDataViewwWithImageName(const std::string& imageName, const std::string& title, bool isSuccess);
    void refreshPageDataWithPassTime(long long passTime);
    void scrollStatus(const NSNotification& notification);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void scrollViewDidScroll(UIScrollView&) override;
    void scrollViewDidEndDecelerating(UIScrollView&) override;

    WeakRef<TLFQGSYBaseVC> rootVC;
    Ref<TLMCommonTabTagItem> tabItem;
    long long curPageIndex { 0 };
    std::string strKeyProms;
    Ref<TLFQGSYViewModel> viewModel;
    std::vector<Ref<TLMPromsCMSTempletItem>> arrayTempletList;
    long long intSingleTempCount { 0 };
    Ref<TLBTableView> tabView;
    Ref<TLFQGLoadMoreView> viewFooter;
    Ref<TLFQGHeaderView> headView;
    Ref<TLCWarningView> warningView;
    bool canScroll { false };
    bool isLoadMore { false };
    bool isLoading_ { false };
    double fltLastOffSetY_ { 0 };

private:
    long long prodRowNum(long section) const;
    std::string timeState() const;
    void cancelLoader();

    // Counts the bindings and loads; a reply of an older one is dropped.
    unsigned long long _generation { 0 };
};

class TLFQGSYCollectionListDelegate {
public:
    virtual ~TLFQGSYCollectionListDelegate() = default;
    virtual void collectionViewScrollToIndex(long long index) = 0;
};

// One page of the pager: a time slot's goods list.
class TLFQGSYCollectionCell : public UICollectionViewCell {
    TULO_OBJECT(TLFQGSYCollectionCell, UICollectionViewCell)
public:
    void initWithFrame(const CGRect& frame) override;
    Ref<TLFQGSYList> viewList;
};

// The horizontally paged time slots, one goods list each; a swipe that comes to rest tells the delegate its page.
class TLFQGSYCollectionList : public UIView, public UICollectionViewDataSource, public UICollectionViewDelegate {
    TULO_OBJECT(TLFQGSYCollectionList, UIView)
public:
    static constexpr const char* cellIdentifier = "TLFQGSYCollectionCell";

    void initWithFrame(const CGRect& frame) override;
    void initCollectionView();
    void reloadDataWithArrayTempletList(const std::vector<Ref<TLMPromsCMSTempletItem>>& templets,
        const std::vector<Ref<TLMCommonTabTagItem>>& tabs, bool animated);
    // Stores the index; moves only to an index among the slots.
    void scrollToItemWithIndex(long long index, bool animated);

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void scrollViewDidScroll(UIScrollView&) override;
    void scrollViewWillBeginDecelerating(UIScrollView&) override;
    void scrollViewDidEndDecelerating(UIScrollView&) override;

    WeakRef<TLFQGSYBaseVC> rootVc;
    long long intCurIndex { 0 };
    std::string serverTime;
    WeakRef<TLFQGSYCollectionListDelegate> delegate;
    Ref<UICollectionView> collectionView;
    std::vector<Ref<TLMCommonTabTagItem>> arrayCommonTabTagList;
    std::vector<Ref<TLMPromsCMSTempletItem>> arrayTempletList;
};

// The channel row that hosts the pager of the time slots.
class TLQGSYCollectionListCell : public TLFQGSYBaseCell, public TLFQGSYCollectionListDelegate {
    TULO_OBJECT(TLQGSYCollectionListCell, TLFQGSYBaseCell)
public:
    static constexpr const char* reuseIdentifier = "TLQGSYCollectionListCell";

    void initWithFrame(const CGRect& frame) override;
    static CGSize getSizeWithModel(const Ref<NSObject>& model);
    void collectionViewScrollToIndex(long long index) override;

    Ref<TLFQGSYCollectionList> viewList;
    long long curTagIndex { 0 };
    std::function<void(long long)> blockScrollToIndex;
};
