/*
 * Lays the child categories out as full-size pages in a sideways collection view and keeps one
 * shared cache of loaded page data. When a page's cell is asked for, its list gets the category,
 * the sort list and the cache, and then refreshes itself; its report comes back through
 * requestSuccessWithPageDic and is cached under the page index. A page can change in two ways: the
 * owner calls scrollToItemWithIndex, which also records the page state, or the user swipes, which
 * only tells the delegate. arrayChildCategoryList has to be filled before either has a page to
 * show.
 */
#include "src/promotions/groupbuy/TLFTGSYCollectionList.h"

#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLFTGShouYeVC.h"

#include "src/analytics/tables/TLTuanGouMaiMa.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(GroupCollectionViewCell)
TULO_REGISTER_CLASS(TLFTGSYCollectionList)

void GroupCollectionViewCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    viewGroupList = std::make_shared<TLFTGSYListSub>();
    // Sized from the screen less the two bars, not from the frame passed in, so the list keeps
    // this size whatever item size the layout uses.
    viewGroupList->initWithFrame(CGRectMake(0, 0, GroupBuySupport::screenWidth(),
        GroupBuySupport::screenHeight() - TLFTGShouYeVC::navHeight - TLFTGShouYeVC::barHeight));
    contentView()->addSubview(viewGroupList);
}

void TLFTGSYCollectionList::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    intCurIndex = 0;
    dicCellData = Json::object();
    createCollectionView();
}

void TLFTGSYCollectionList::createCollectionView()
{
    // The item size is taken from the frame once, here; a later change of the view's frame does
    // not reach the layout or the collection view.
    auto size = frame().size;
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    // With both spacings at 0 one paging step equals one item: at a width of 375, page 2 starts at
    // x = 750. Any gap would shift each further page a little more.
    layout->setMinimumLineSpacing(0);
    layout->setMinimumInteritemSpacing(0);
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setItemSize(size);
    collectionView = std::make_shared<UICollectionView>();
    collectionView->initWithFrame(CGRectMake(0, 0, size.width, size.height), layout);
    collectionView->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    // The class has to be registered before the first dequeue with this identifier, which UIKit
    // otherwise refuses.
    collectionView->registerClass<GroupCollectionViewCell>(GroupCollectionViewCell::reuseIdentifier);
    collectionView->pagingEnabled = true;
    collectionView->showsHorizontalScrollIndicator = false;
    collectionView->showsVerticalScrollIndicator = false;
    collectionView->setDataSource(std::static_pointer_cast<UICollectionViewDataSource>(self<TLFTGSYCollectionList>()));
    collectionView->setDelegate(std::static_pointer_cast<UICollectionViewDelegate>(self<TLFTGSYCollectionList>()));
    addSubview(collectionView);
}

long TLFTGSYCollectionList::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return static_cast<long>(arrayChildCategoryList.size());
}

Ref<UICollectionViewCell> TLFTGSYCollectionList::collectionViewCellForItemAtIndexPath(
    UICollectionView& view, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<GroupCollectionViewCell>(
        view.dequeueReusableCellWithReuseIdentifier(GroupCollectionViewCell::reuseIdentifier, indexPath));
    if (!cell)
        return view.dequeueReusableCellWithReuseIdentifier(GroupCollectionViewCell::reuseIdentifier, indexPath);
    cell->arySortList = arraySortList;
    auto index = static_cast<long long>(indexPath.item());
    intCurIndex = index;
    if (index < 0 || index >= static_cast<long long>(arrayChildCategoryList.size()))
        return cell;
    const auto& category = arrayChildCategoryList[static_cast<size_t>(index)];
    strCategaryName = JsonField::textOrNumber(category, "categoryName");
    strCategaryId = JsonField::textOrNumber(category, "categoryId");
    // A reused cell still carries the list of the category it showed before, so every field is
    // written again, and all of them before the refresh below, which works with what is set by
    // then.
    auto list = cell->viewGroupList;
    list->delegate = std::static_pointer_cast<TLFTGSYListSubDelegate>(self<TLFTGSYCollectionList>());
    list->rootVC = rootVc;
    list->prop27 = prop27;
    list->categoryName = strCategaryName;
    list->categoryId = strCategaryId;
    list->arraySortList = arraySortList;
    list->refreshPageDataWithIndex(index, dicCellData);
    return cell;
}

void TLFTGSYCollectionList::scrollToItemWithIndex(long long index)
{
    // An index without a category is dropped here, since scrolling to an item that does not exist
    // is an error in UIKit.
    if (index < 0 || index >= static_cast<long long>(arrayChildCategoryList.size()))
        return;
    collectionView->scrollToItemAtIndexPath(
        NSIndexPath::indexPathForItem(static_cast<long>(index), 0), UICollectionViewScrollPosition::Left, false);
    // Forces the layout now, so the target cell is made before this method returns and currentList
    // can find it. Making cells also writes intCurIndex, which is why the index is set after this
    // step.
    collectionView->layoutIfNeeded();
    intCurIndex = index;
    sendTuanGouBCL();
}

Ref<TLFTGSYListSub> TLFTGSYCollectionList::currentList()
{
    // The collection view returns a cell only for a page that is currently visible, so the result
    // can be null even for a valid index.
    auto cell = std::dynamic_pointer_cast<GroupCollectionViewCell>(
        collectionView->cellForItemAtIndexPath(NSIndexPath::indexPathForItem(static_cast<long>(intCurIndex), 0)));
    return cell ? cell->viewGroupList : nullptr;
}

void TLFTGSYCollectionList::sendTuanGouBCL()
{
    // intCurIndex starts at 0 even while there are no categories, so the range check also covers
    // the empty list.
    if (intCurIndex < 0 || intCurIndex >= static_cast<long long>(arrayChildCategoryList.size()))
        return;
    const auto& category = arrayChildCategoryList[static_cast<size_t>(intCurIndex)];
    strCategaryName = JsonField::textOrNumber(category, "categoryName");
    strCategaryId = JsonField::textOrNumber(category, "categoryId");
    TLTuanGouMaiMa::TuanGouListTrackStateBCL(Json(prop27), Json(strCategaryName), 1);
}

void TLFTGSYCollectionList::requestSuccessWithPageDic(const Json& page, long long index)
{
    // Keyed by the sender, not by the page now on screen, so a late reply never fills another category's entry.
    dicCellData[std::to_string(index)] = page.is_object() ? page : Json::object();
}

void TLFTGSYCollectionList::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    // The width test also guards the division below.
    if (&scrollView != collectionView.get() || scrollView.frame().size.width <= 0)
        return;
    // Rounds to the nearest page, because the resting offset can be a fraction off: 749.6 / 375 +
    // 0.5 is about 2.5 but below it, so the page is 2 and the delegate hears 3.
    auto page = static_cast<long long>(std::floor(scrollView.contentOffset().x / scrollView.frame().size.width + 0.5));
    if (auto listener = delegate.lock())
        listener->collectionViewScrollToIndex(page + 1);
}
