#pragma once

#include "src/promotions/groupbuy/TLFTGSYListSub.h"

#include "platform/core/Json.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewCell.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

class SBViewController;
class TLFTGSYCollectionListDelegate;

// One page of the category strip: a category goods list as large as the area under the category bar.
class GroupCollectionViewCell : public UICollectionViewCell {
    TULO_OBJECT(GroupCollectionViewCell, UICollectionViewCell)
public:
    static constexpr const char* reuseIdentifier = "CollectionViewCell";

    void initWithFrame(const CGRect& frame) override;

    Ref<TLFTGSYListSub> viewGroupList;
    Json arySortList = Json::array();
};

// The channel home's second page: the child categories side by side, one full page each, paged sideways. A
// page's list is set up for its category whenever the page shows, restored from the page cache when its
// category has loaded before; each report is stored under the index of the page that sent it. A swipe tells the
// owner the bar index (page + 1). Main thread.
class TLFTGSYCollectionList : public UIView,
                              public UICollectionViewDataSource,
                              public UICollectionViewDelegateFlowLayout,
                              public TLFTGSYListSubDelegate {
    TULO_OBJECT(TLFTGSYCollectionList, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    void createCollectionView();
    // Shows the page of a category index (bar index − 1) without animation and records its page state.
    void scrollToItemWithIndex(long long index);
    void sendTuanGouBCL();
    void requestSuccessWithPageDic(const Json& page, long long index) override;
    // The list of the page on screen, when it is made.
    Ref<TLFTGSYListSub> currentList();

    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;

    Ref<UICollectionView> collectionView;
    WeakRef<SBViewController> rootVc;
    std::string prop27;
    WeakRef<TLFTGSYCollectionListDelegate> delegate;
    Json arraySortList = Json::array();
    std::vector<Json> arrayChildCategoryList;
    long long intCurIndex { 0 };
    std::string strCategaryName;
    std::string strCategaryId;
    Json dicCellData = Json::object();
};
