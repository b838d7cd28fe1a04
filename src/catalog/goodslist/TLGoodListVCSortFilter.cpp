// How the goods list turns the sort bar, the recommend drop-down, the quick filters and the filter panel into the
// query, and reloads its first page.

#include "src/catalog/goodslist/TLGoodListVC.h"

#include "src/analytics/tables/TLGoodListBCL.h"
#include "src/catalog/filter/TLFGLShaiXuanVC.h"
#include "src/catalog/filter/TLFGLShaiXuanWindow.h"
#include "src/catalog/filter/TLMBigFilter.h"
#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/filter/TLMSpecialFilter.h"
#include "src/catalog/goodslist/TLFGLHeaderView.h"
#include "src/catalog/goodslist/TLFGLQuickFilterConListView.h"
#include "src/catalog/goodslist/TLFGoodsListRecomItemView.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLGoodListSortBtn.h"

#include "platform/ui/UIControl.h"
#include "platform/ui/UILabel.h"

#include <cstdlib>
#include <string_view>

namespace {

// updateFilterConList lets only these keys into the quick filter bar, and quickFilterHeaderView
// has a branch for each. A key added here needs a branch there as well, or its button would reload
// the list without changing the query.
constexpr std::string_view quickSwitchKeys[] = { "deliveryType", "promoType", "stockState", "market" };

bool isQuickSwitchKey(const std::string& key)
{
    for (auto candidate : quickSwitchKeys) {
        if (key == candidate)
            return true;
    }
    return false;
}

// An absent and an empty text both mean that no price was given; "0" does count as given.
bool isGivenPrice(const std::optional<std::string>& text) { return text && !text->empty(); }

// The platform's integer reading of a text: a leading decimal number, else 0.
long long integerOfPrice(const std::optional<std::string>& text) { return text ? std::atoll(text->c_str()) : 0; }

}

// The codes passed in are 1 or 2 for price, depending on the button's direction, 3 for sales, 4
// for reviews, and 6 or 7 for the recommended order, 6 being used when the list comes from a
// search.
void TLGoodListVC::applySortCode(std::int32_t sortBy)
{
    _query->sortBy = sortBy;
    requestWithAddMore(false);
}

void TLGoodListVC::removeQuickFilterDropDown()
{
    if (viewFilterConList) {
        viewFilterConList->removeFromSuperview();
        viewFilterConList.reset();
    }
}

// Acts on a tap in the sort bar, chosen by the button's tag. Price and sales reload at once. The
// recommended button either reloads or opens its drop-down, which reloads when a row is picked.
// The filter button and unknown tags return early and so skip the tracking at the end.
void TLGoodListVC::selectSortWithIndex(TLGoodListSortBtn& button)
{
    auto protectedSelf = self<TLGoodListVC>();
    if (auto bar = viewHeader ? viewHeader->quickFilterBar() : nullptr)
        bar->deSelectCurrentSelectBtn();
    removeQuickFilterDropDown();
    // Takes the drop-down off the screen but keeps the object, so that the next opening can reuse
    // it with its blocks.
    auto removeRecommendDropDown = [this] {
        if (viewRecomItemList)
            viewRecomItemList->removeFromSuperview();
    };
    std::optional<std::string> subType;
    std::int32_t recommendedSort = isFromSearch ? 6 : 7;
    switch (button.tag) {
    case 0:
        // Being on this view is the sign that the drop-down is open, so a second tap on the button
        // closes it.
        if (viewRecomItemList && viewRecomItemList->superview() == view()) {
            viewRecomItemList->removeFromSuperview();
        } else if (isNotNewSearch) {
            auto sortBar = viewHeader ? viewHeader->viewSort : nullptr;
            if (sortBar)
                sortBar->updateTitleIndex0(button, true);
            // Built on first use only. Its blocks stay tied to the button tapped then, and later
            // openings just put the same view back.
            if (!viewRecomItemList) {
                double width = ControlStyle::screenWidth();
                viewRecomItemList = std::make_shared<TLFGoodsListRecomItemView>();
                viewRecomItemList->initWithFrame(CGRectMake(0, 109, width, ControlStyle::screenHeight() - 109));
                // The screen owns the drop-down and the drop-down owns its blocks, so a strong
                // reference to the screen in them would keep all of it alive.
                WeakRef<TLGoodListVC> weakSelf = self<TLGoodListVC>();
                WeakRef<TLGoodListSortBtn> weakButton = button.self<TLGoodListSortBtn>();
                viewRecomItemList->blockRemoveCompletion = [weakSelf, weakButton] {
                    auto strongSelf = weakSelf.lock();
                    auto strongButton = weakButton.lock();
                    if (strongSelf && strongButton && strongSelf->viewHeader)
                        strongSelf->viewHeader->viewSort->updateTitleIndex0(*strongButton, false);
                };
                viewRecomItemList->blockSelectCompltion = [weakSelf, weakButton](long row) {
                    auto strongSelf = weakSelf.lock();
                    auto strongButton = weakButton.lock();
                    if (!strongSelf || !strongButton)
                        return;
                    // Row 1 sorts by reviews with code 4; any other row returns to the recommended
                    // order. The code is worked out when the row is picked, from the value
                    // isFromSearch has by then.
                    bool reviews = row == 1;
                    strongButton->titleLabel->setText(reviews ? "评价" : "推荐");
                    strongSelf->viewHeader->viewSort->updateTitleIndex0(*strongButton, false);
                    strongSelf->applySortCode(reviews ? 4 : (strongSelf->isFromSearch ? 6 : 7));
                };
            }
            view()->addSubview(viewRecomItemList);
        } else {
            // While the flag is unset, the button applies the recommended order directly. Setting
            // it here makes later taps open the drop-down instead.
            isNotNewSearch = true;
            button.titleLabel->setText("推荐");
            applySortCode(recommendedSort);
        }
        break;
    case 1:
        removeRecommendDropDown();
        subType = "价格";
        applySortCode(button.isUp ? 1 : 2);
        break;
    case 2:
        removeRecommendDropDown();
        subType = "销量";
        applySortCode(3);
        break;
    case 3:
        removeRecommendDropDown();
        pushToShaiXuanVC();
        return;
    default:
        return;
    }
    // The first tap that gets this far is reported under the default label, whichever sort it
    // chose. A tap on the filter button returns earlier and leaves the flag set.
    if (isFirstShow) {
        isFirstShow = false;
        subType = "推荐:默认";
    }
    TLGoodListBCL::goodListShaiXuanType(0, subType ? Json(*subType) : Json(), trackingPageName(), trackingFromType());
}

// Handles a tap in the quick filter bar. The index refers to maryFilterConList, the same list
// updateFilterConList gives to the bar, so the two must stay in the same order. A special filter
// is a plain switch that reloads at once; a filter condition opens a drop-down, and the list
// reloads when that is confirmed.
void TLGoodListVC::quickFilterHeaderView(TLFGLQuickFilterHeaderView& bar, UIView& button, long index)
{
    auto protectedSelf = self<TLGoodListVC>();
    removeMoreView();
    // Also covers an empty list; the check for a negative index has to come before the cast to an
    // unsigned type.
    if (index < 0 || static_cast<size_t>(index) >= maryFilterConList.size())
        return;
    auto item = maryFilterConList[static_cast<size_t>(index)];
    auto* control = dynamic_cast<UIControl*>(&button);
    bool selected = control && control->isSelected();
    if (auto special = std::dynamic_pointer_cast<TLMSpecialFilter>(item)) {
        if (special->key == "deliveryType")
            _query->deliveryType = selected ? 1 : 0;
        else if (special->key == "promoType")
            _query->promoType = selected ? 1 : 0;
        else if (special->key == "stockState")
            _query->stockState = selected ? 1 : 0;
        else if (special->key == "market")
            _query->market = selected ? "21" : "20";
        requestWithAddMore(false);
        bar.deSelectCurrentSelectBtn();
        removeQuickFilterDropDown();
        return;
    }
    auto condition = std::dynamic_pointer_cast<TLMFilterCon>(item);
    if (!condition)
        return;
    // A tap that leaves the button unselected closes the drop-down without reloading, as no
    // condition has changed.
    if (!selected) {
        removeQuickFilterDropDown();
        tableView->scrollEnabled = true;
        return;
    }
    // If the drop-down is already open for another condition, the same view is kept and only its
    // model is replaced below.
    if (!viewFilterConList) {
        double top = viewHeader->frame().origin.y + viewHeader->frame().size.height;
        viewFilterConList = std::make_shared<TLFGLQuickFilterConListView>();
        viewFilterConList->initWithFrame(
            CGRectMake(0, top, ControlStyle::screenWidth(), ControlStyle::screenHeight() - top));
        WeakRef<TLGoodListVC> weakSelf = self<TLGoodListVC>();
        viewFilterConList->filterMakeSureBlock = [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->filterMakeSureClicked();
        };
        viewFilterConList->filterDismissBlock = [weakSelf] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Dropping the reference makes the next tap build a new view. Dismissing, unlike
            // confirming, does not reload the list.
            strongSelf->viewFilterConList.reset();
            if (auto quickBar = strongSelf->viewHeader->quickFilterBar())
                quickBar->deSelectCurrentSelectBtn();
            strongSelf->tableView->scrollEnabled = true;
        };
    }
    view()->addSubview(viewFilterConList);
    // The table is held still beneath the drop-down; confirming, dismissing or unselecting the
    // button lets it scroll again.
    tableView->scrollEnabled = false;
    if (!maryFilterConList.empty())
        viewFilterConList->setFilterModel(condition->copy());
}

// Called from the drop-down's confirm block. It lets go of the view, brings the bar up to date and
// only then reloads with the confirmed choice.
void TLGoodListVC::filterMakeSureClicked()
{
    auto protectedSelf = self<TLGoodListVC>();
    viewFilterConList.reset();
    if (auto bar = viewHeader->quickFilterBar()) {
        bar->deSelectCurrentSelectBtn();
        bar->updateSubViews();
    }
    tableView->scrollEnabled = true;
    requestWithAddMore(false);
}

// Rebuilds the quick filter bar from the query's filter: first the switches marked as outer whose
// key is known, then the conditions marked as hot. Without a filter the bar gets an empty list. An
// open drop-down is removed, because its condition may no longer be among the entries.
void TLGoodListVC::updateFilterConList()
{
    maryFilterConList.clear();
    if (auto filter = _query->modelBigFilter) {
        for (const auto& special : filter->specialFilterConList) {
            if (special && special->isOuter == 1 && isQuickSwitchKey(special->key))
                maryFilterConList.push_back(special);
        }
        for (const auto& condition : filter->filterConList) {
            if (condition && condition->isHot == 1)
                maryFilterConList.push_back(condition);
        }
    }
    viewHeader->setAryQuickFilterData(maryFilterConList);
    updateLayoutSubviews();
    removeQuickFilterDropDown();
    tableView->scrollEnabled = true;
}

void TLGoodListVC::pushToShaiXuanVC()
{
    removeMoreView();
    auto panel = std::make_shared<TLFGLShaiXuanVC>();
    auto host = std::make_shared<TLFGLShaiXuanWindow>();
    WeakRef<TLFGLShaiXuanWindow> weakHost = host;
    // The window is given this panel, so the panel's block holds the window only weakly to avoid a
    // cycle.
    panel->blockBtnBottomClicked = [weakHost] {
        if (auto strongHost = weakHost.lock())
            strongHost->close();
    };
    host->initWithRootVC(panel);
    host->showInView(view());
    WeakRef<TLGoodListVC> weakSelf = self<TLGoodListVC>();
    host->blockCloseCompletion = [weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->shaiXuanWindow.reset();
        // A panel closed without its choices being handled leaves the bar, the query and the list
        // as they were.
        if (!TLGLParameterModel::shared()->isHandled)
            return;
        strongSelf->updateFilterConList();
        // The price text has to be settled before the reload, since the typed limits may be
        // incomplete or in the wrong order.
        checkLowestAndHighestPrice();
        strongSelf->requestWithAddMore(false);
    };
    shaiXuanWindow = host;
    // The panel lies in a window of its own over the whole app: it goes with the list.
    closesWithScreen([weakSelf, weakHost] {
        auto strongHost = weakHost.lock();
        if (!strongHost)
            return;
        strongHost->dismissWithList();
        // Clears the member only if it still refers to this window; a panel opened later must not
        // be dropped by the closing of an earlier one.
        if (auto strongSelf = weakSelf.lock(); strongSelf && strongSelf->shaiXuanWindow == strongHost)
            strongSelf->shaiXuanWindow.reset();
    });
}

// Turns the two price limits into the query's price text and sets priceTag to 1 when there is a
// range, 0 when there is none. With only a lowest of "100" the text is "100x*"; with only a
// highest of "200" it is "0x200", and the lowest becomes "0". With neither, the price is removed.
void TLGoodListVC::checkLowestAndHighestPrice()
{
    auto query = TLGLParameterModel::shared();
    bool hasLowest = isGivenPrice(query->strLowestPrice);
    bool hasHighest = isGivenPrice(query->strHighestPrice);
    if (!hasLowest && !hasHighest) {
        query->price.reset();
        query->priceTag = 0;
        return;
    }
    if (!hasHighest) {
        query->price = *query->strLowestPrice + "x*";
        query->priceTag = 1;
        return;
    }
    if (!hasLowest) {
        query->strLowestPrice = "0";
        query->price = "0x" + *query->strHighestPrice;
        query->priceTag = 1;
        return;
    }
    long long lowest = integerOfPrice(query->strLowestPrice);
    long long highest = integerOfPrice(query->strHighestPrice);
    // Two limits that both read as 0 count as no limit, which includes texts that do not start
    // with a number.
    if (lowest == 0 && highest == 0) {
        query->strHighestPrice.reset();
        query->price.reset();
        query->priceTag = 0;
        return;
    }
    // Limits entered the wrong way round are swapped: "300" and "100" become "100x300".
    if (lowest > highest) {
        query->strLowestPrice = std::to_string(highest);
        query->strHighestPrice = std::to_string(lowest);
    }
    query->price = *query->strLowestPrice + "x" + *query->strHighestPrice;
    query->priceTag = 1;
}
