/*
 * Runs the screen on which goods are added to the cart to complete a promotion. Two kinds of
 * request feed it: goods searches append pages to aryProducts, and join requests return the
 * promotion's progress for the description line and the bottom bar. Sorting, choosing a category,
 * scrolling and retrying all lead to req_searchGoodsMore. isLoading, _isListEnded and the page bar
 * decide whether a further page is asked for, and intCurrentPage says which. On the way back, the
 * cart screen is told of the last goods added.
 */
#include "src/cart/TLFSCCouDanVC.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/cart/TLFSCHomeRequest.h"
#include "src/cart/TLFSCHomeVC.h"
#include "src/cart/TLMSCCouDanModel.h"
#include "src/cart/views/TLCSCCouDanViews.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBTool.h"
#include "src/network/RequestFailure.h"
#include "src/network/ServiceHosts.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLNetRequestModel.h"
#include "src/network/TLNetWorking.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"
#include "src/ui/controls/TLGoodListSortBtn.h"
#include "src/ui/controls/TLPageIndicatorView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/core/WeakProperty.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

// The arguments come from a call by name, so a missing or non-text one becomes "" instead of
// failing.
std::string couDanArgumentText(const Values& arguments, size_t index)
{
    auto* value = arguments.size() > index ? arguments[index].json() : nullptr;
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

}

// These names are matched as strings at run time, so renaming one needs the same change wherever
// the string is used.
TULO_REGISTER_CLASS(TLFSCCouDanVC, TULO_PROPERTY(strPromId), TULO_PROPERTY(pageSource), TULO_PROPERTY(prop27),
    TULO_WEAK_PROPERTY(weakSCHomeVC),
    TULO_CLASS_METHOD("couDanVC:pageSource:",
        [](const Values& arguments) {
            return Value(TLFSCCouDanVC::couDanVC(couDanArgumentText(arguments, 0), couDanArgumentText(arguments, 1)));
        }),
    TULO_METHOD("setProp27:", (NamedSetters::setText<TLFSCCouDanVC, &TLFSCCouDanVC::prop27>)))

namespace {

constexpr const char* couDanPageName = "购物流程:购物车凑单";
constexpr double couDanNavHeight = 64;
// The vertical positions build on one another: the sort bar at 64 is 45 high, which puts the
// description at 109, and its height of 29 puts the list at 138. A changed height must be carried
// through the positions below it.
constexpr double couDanSortBarY = 64;
constexpr double couDanDescY = 109;
constexpr double couDanListY = 138;
constexpr double couDanBottomHeight = 46;
constexpr long couDanPageSize = 20;

// An empty object counts as no answer, so "{}" leads to the failure message in both goodsArrived
// and addedArrived.
bool isFilledObject(const Json& reply) { return reply.is_object() && !reply.empty(); }

}

Ref<TLFSCCouDanVC> TLFSCCouDanVC::couDanVC(const std::string& promId, const std::string& source)
{
    // Both texts go into the requests that viewDidLoad sends, so they are set before the screen is
    // handed out.
    auto screen = std::make_shared<TLFSCCouDanVC>();
    screen->strPromId = promId;
    screen->pageSource = source;
    return screen;
}

void TLFSCCouDanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The order matters: the counters and lists are reset and the views built before the requests
    // go out, since the replies fill those lists and views. The two requests do not wait for each
    // other, so either reply may arrive first.
    initVariable();
    initViews();
    req_searchGoodsMore(false);
    req_joinSingleAdd(nullptr);
    maimaState();
}

void TLFSCCouDanVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // Both bars are held weakly and read as empty once their views are gone; initMainViews then
    // rebuilds the parts that are missing.
    if (!viewTopBar.lock() || !viewBottomBar.lock())
        initMainViews();
}

void TLFSCCouDanVC::initVariable()
{
    intCurrentPage = 1;
    // The order used until a sort button is tapped. The buttons set 1 to 4, so 6 does not come
    // back once one of them has been used.
    strSort = 6;
    aryProducts.clear();
    aryCategory.clear();
    isLoading = false;
    isAddNewGoods2SC = false;
}

void TLFSCCouDanVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFSCCouDanVC::initNavView()
{
    createNavBarViewWithTitle("凑单");
    createNavLeftBtnWithItem(std::string(), { self<TLFSCCouDanVC>(), &TLFSCCouDanVC::btnClickBack });
}

void TLFSCCouDanVC::initMainViews()
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    auto screen = self<TLFSCCouDanVC>();
    // Each part has its own check, so calling this again from viewWillAppear adds no second copy
    // of a view that still exists.
    if (!viewTopBar.lock()) {
        auto bar = std::make_shared<TLCSCCouDanSortView>();
        bar->init();
        bar->setFrame(CGRectMake(0, couDanSortBarY, width, 45));
        bar->delegate = screen;
        // The parent view becomes the bar's owner here. The member is weak, so without this step
        // the bar would be gone at the end of the block.
        view()->addSubview(bar);
        viewTopBar = bar;
    }
    if (!labDesc.lock()) {
        auto label = TLBLabel::getWithFrame(CGRectMake(10, couDanDescY, width - 20, 29));
        label->setFont(UIFont::systemFontOfSize(12));
        label->setTextColor(ControlStyle::midGrey());
        label->numberOfLines = 1;
        // A promotion's line names its gifts and what is still missing: it shrinks to show whole.
        label->adjustsFontSizeToFitWidth = true;
        label->minimumScaleFactor = 0.75;
        view()->addSubview(label);
        labDesc = label;
    }
    if (!tableGoods) {
        tableGoods
            = TLBTableView::getWithFrame(CGRectMake(0, couDanListY, width, height - couDanListY - couDanBottomHeight),
                screen, UITableViewStyle::Plain);
        tableGoods->setFuncIsPullDownValid(false, true);
        if (tableGoods->pullUpView)
            tableGoods->pullUpView->setUploadNoMoreKeyWord("看完喽");
        view()->addSubview(tableGoods);
    }
    if (!viewBottomBar.lock()) {
        auto bottom = TLCSCCouDanBottomView::couDanBottomViewWithFrame(
            CGRectMake(0, height - couDanBottomHeight, width, couDanBottomHeight));
        // The bar keeps this closure and the screen's view keeps the bar, so a strong reference to
        // the screen would form a cycle and hold it in memory.
        WeakRef<TLFSCCouDanVC> weakScreen = screen;
        bottom->blockGoSC = [weakScreen] {
            if (auto strongScreen = weakScreen.lock())
                strongScreen->btnGoShopCart();
        };
        view()->addSubview(bottom);
        viewBottomBar = bottom;
        // A rebuilt bar has no progress yet, so the last known one is written into it; before the
        // first progress reply this writes three empty texts.
        updateBottom();
    }
    if (!superUpToTopBtn)
        createUpToTopButtonAddTarget(
            { screen, &TLFSCCouDanVC::homePageScrollToTop }, CGRectMake(width - 51, height - 103, 44, 44), view());
    // Stays hidden until scrollViewDidScroll finds the list scrolled far enough.
    if (superUpToTopBtn)
        superUpToTopBtn->setHidden(true);
    if (!numView) {
        numView = std::make_shared<TLPageIndicatorView>();
        numView->initWithFrame(CGRectMake(0, height - 81, 0, 0));
        numView->setHidden(true);
        view()->addSubview(numView);
    }
}

Ref<TLBLabel> TLFSCCouDanVC::labDescFront() const
{
    // Reading the label also raises an open category panel, which covers the same area, so a reply
    // that arrives meanwhile leaves the panel in front.
    if (auto panel = viewCat.lock(); panel && panel->superview())
        panel->superview()->bringSubviewToFront(panel);
    return labDesc.lock();
}

Ref<TLCSCCouDanBottomView> TLFSCCouDanVC::viewBottomBarFront() const
{
    // The same side effect as in labDescFront: the panel reaches down over the bottom bar and must
    // stay in front of it.
    if (auto panel = viewCat.lock(); panel && panel->superview())
        panel->superview()->bringSubviewToFront(panel);
    return viewBottomBar.lock();
}

Json TLFSCCouDanVC::params4SearchGoods() const
{
    auto area = TLBTool::getNSUserDefaultsValueForKey("areaInfo");
    // regionID is sent even without a stored district code, as "".
    Json params { { "currentPage", intCurrentPage }, { "pageSize", couDanPageSize }, { "sortBy", strSort },
        { "searchType", 0 }, { "market", 20 }, { "deliveryType", 0 }, { "promoType", 0 }, { "stockState", 1 },
        { "regionID", TLFSCHomeRequest::areaDivisionCode(area, "districtDict").value_or("") },
        { "isPim3Category", "N" }, { "shoppingCartActivityId", strPromId } };
    // An empty id means no category filter, and the key is then left out altogether.
    if (!strCatId.empty())
        params["catId"] = strCatId;
    return params;
}

Json TLFSCCouDanVC::params4CouDan(const Ref<TLMSCCouDanProductModel>& goods) const
{
    auto area = TLBTool::getNSUserDefaultsValueForKey("areaInfo");
    Json params = Json::object();
    const std::pair<const char*, const char*> levels[] = {
        { "provinceId", "provinceDict" },
        { "cityId", "cityDict" },
        { "districtId", "districtDict" },
        { "townId", "townDict" },
    };
    // Unlike regionID in the goods search, a level without a code is left out rather than sent
    // empty.
    for (const auto& [key, level] : levels) {
        if (auto code = TLFSCHomeRequest::areaDivisionCode(area, level))
            params[key] = *code;
    }
    if (!strPromId.empty())
        params["promotionId"] = strPromId;
    // Without goods the request just asks for the promotion's progress; with goods it asks to add
    // one piece of them.
    if (goods)
        params["goodLists"]
            = Json::array({ Json { { "skuId", goods->skuID }, { "productId", goods->goodsNo }, { "number", "1" } } });
    params["pageSource"] = pageSource;
    return params;
}

void TLFSCCouDanVC::hidePageIndicator()
{
    if (numView)
        numView->setHidden(true);
}

void TLFSCCouDanVC::req_searchGoodsMore(bool more)
{
    // A first page resets the counter. A further page relies on scrollViewDidScroll having raised
    // it before the call.
    if (!more)
        intCurrentPage = 1;
    // Built after the reset above, since the parameters copy the page number.
    auto params = params4SearchGoods();
    // Set before sending, so that scroll events during the load do not ask for another page;
    // goodsArrived and goodsFailed clear it.
    isLoading = true;
    // The screen may be closed before the reply comes; the lock then fails and the reply is
    // dropped.
    WeakRef<TLFSCCouDanVC> weakScreen = self<TLFSCCouDanVC>();
    auto request = TLNetRequestModel::defaultModel()
                       ->method(TLNetMethod::PostWithBody)
                       ->url(ServiceHosts::settingForEnvironment("TLComUtil.host.search") + "/p/wapSearch?from=coudan")
                       ->params(params);
    if (!more)
        request->Indicator(view());
    request
        ->success([weakScreen, more](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            // A missing sender is passed on as null, which goodsArrived treats like an unreadable
            // reply.
            if (auto screen = weakScreen.lock())
                screen->goodsArrived(more, sent ? sent->responseObject() : Json());
        })
        ->failed([weakScreen, more](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            if (auto screen = weakScreen.lock())
                screen->goodsFailed(more);
        })
        ->request();
    hidePageIndicator();
}

void TLFSCCouDanVC::handOnHasMore()
{
    // With 45 goods on 3 pages, 20 loaded goods after page 1 mean there is more (20 < 45 and 1 <
    // 3); after page 3 both comparisons fail. Without a model or a page bar the answer is no.
    auto pageBar = modelCouDan ? modelCouDan->pageBar : nullptr;
    bool hasMore = !_isListEnded && pageBar && static_cast<long>(aryProducts.size()) < pageBar->totalCount
        && pageBar->pageNumber < pageBar->totalPage;
    if (tableGoods && tableGoods->pullUpView)
        tableGoods->pullUpView->setHasMore(hasMore);
}

void TLFSCCouDanVC::goodsArrived(bool more, const Json& reply)
{
    // A new first page reopens a list that an earlier search had brought to its end.
    if (!more)
        _isListEnded = false;
    if (isFilledObject(reply)) {
        // Cleared just when a usable reply is at hand, so an unreadable first page leaves the
        // goods already shown in place.
        if (!more) {
            aryProducts.clear();
            intCurrentPage = 1;
        }
        auto model = std::make_shared<TLMSCCouDanModel>();
        model->toSelf(reply);
        // A further page without goods ends the list, whatever its page bar says: the goods shown stay.
        if (more && model->goodsList.empty())
            _isListEnded = true;
        // This appends to aryProducts, so the clearing above has to come first, or a new sort
        // order would show its goods below the old ones.
        setModelCouDan(model);
    } else {
        // An unreadable further page ends the list too, rather than leaving the page number past a page never come.
        if (more)
            _isListEnded = true;
        showToastWithMessage(RequestFailure::ofAnswer(reply).message());
    }
    isLoading = false;
    // Runs after the model is stored and the ended flag is settled, because it reads both.
    handOnHasMore();
    if (tableGoods)
        tableGoods->didLoadFinish();
}

void TLFSCCouDanVC::goodsFailed(bool more)
{
    // A failed further page is asked again by the next scroll to the end: the counter steps back to the last
    // page that arrived and the load no longer counts as running.
    isLoading = false;
    if (more && intCurrentPage > 1)
        --intCurrentPage;
    handOnHasMore();
    // The no-network view with its retry is for an empty list; goods already loaded stay on show.
    if (aryProducts.empty() && tableGoods) {
        WeakRef<TLFSCCouDanVC> weakScreen = self<TLFSCCouDanVC>();
        showNoNetWithTitle(std::nullopt, std::nullopt, tableGoods, [weakScreen](long) {
            auto screen = weakScreen.lock();
            if (!screen)
                return;
            screen->req_searchGoodsMore(false);
            // The progress is asked for again if it has not arrived so far, as the first join
            // request may have failed along with the search.
            if (!screen->modelAdd)
                screen->req_joinSingleAdd(nullptr);
        });
    }
    if (tableGoods) {
        tableGoods->reloadData();
        tableGoods->didLoadFinish();
    }
}

void TLFSCCouDanVC::setModelCouDan(const Ref<TLMSCCouDanModel>& model)
{
    modelCouDan = model;
    if (!model)
        return;
    // The categories are taken once, from the first reply that brings some. Later replies,
    // narrowed to one category or not, leave the list as it is.
    if (aryCategory.empty() && !model->filterCatList.empty()) {
        // The leading entry and its preselected child get a name but no category id here; an empty
        // strCatId is what removes the filter in params4SearchGoods.
        auto all = std::make_shared<TLMSCCouDanCategoryModel>();
        all->catName = "全部分类";
        auto allSub = std::make_shared<TLMSCCouDanCategoryModel>();
        allSub->catName = "全部分类";
        allSub->blIsSelected = true;
        all->catList.push_back(allSub);
        aryCategory.push_back(all);
        for (const auto& category : model->filterCatList)
            aryCategory.push_back(category);
    }
    // Null entries are dropped, so the row count matches the goods that can be shown.
    for (const auto& goods : model->goodsList) {
        if (goods)
            aryProducts.push_back(goods);
    }
    if (aryProducts.empty() && tableGoods) {
        showEmptyViewWithImg(UIImage::imageNamed("warning_noResult"), std::string("宝贝没找到 T_T"), tableGoods);
        // The line is written again from the last progress, or emptied when none has arrived.
        if (auto label = labDescFront())
            label->setText(modelAdd ? modelAdd->desc : std::string());
    }
    if (tableGoods)
        tableGoods->reloadData();
}

void TLFSCCouDanVC::req_joinSingleAdd(const Ref<TLMSCCouDanProductModel>& goods)
{
    WeakRef<TLFSCCouDanVC> weakScreen = self<TLFSCCouDanVC>();
    // The goods travel with the callback, so that addedArrived can tell an addition from a plain
    // progress query, where they are null.
    TLNetRequestModel::defaultModel()
        ->url(TLComUtilReqURL::getDefaultUrl() + "/mobile/order/cart/JoinSingleAdd.jsp")
        ->params(params4CouDan(goods))
        ->Indicator(view())
        ->success([weakScreen, goods](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            if (auto screen = weakScreen.lock())
                screen->addedArrived(goods, sent ? sent->responseObject() : Json());
        })
        ->request();
    hidePageIndicator();
}

void TLFSCCouDanVC::addedArrived(const Ref<TLMSCCouDanProductModel>& goods, const Json& reply)
{
    // An unusable reply leaves modelAdd alone, so the previous progress stays on screen.
    if (!isFilledObject(reply)) {
        showToastWithMessage(RequestFailure::ofAnswer(reply).message());
        return;
    }
    auto model = std::make_shared<TLMSCCouDanAddModel>();
    model->toSelf(reply);
    // Done ahead of the addition check, so a refused addition still refreshes the description and
    // the bottom bar.
    setModelAdd(model);
    // The progress holds either way; only a reply that does not refuse the goods counts as an addition.
    if (goods && model->addSuccess != "N") {
        isAddNewGoods2SC = true;
        // Each addition replaces the one before, so goBack reports the most recent goods.
        strCouDanSkuId = goods->skuID;
        showToastWithMessage(std::string("成功加入购物车"));
    }
}

void TLFSCCouDanVC::setModelAdd(const Ref<TLMSCCouDanAddModel>& model)
{
    // Stored first because updateBottom reads the member, not the argument.
    modelAdd = model;
    if (auto label = labDescFront())
        label->setText(model ? model->desc : std::string());
    updateBottom();
}

void TLFSCCouDanVC::updateBottom()
{
    if (auto bottom = viewBottomBarFront())
        bottom->couDanCondition(modelAdd ? modelAdd->condition : std::string(),
            modelAdd ? modelAdd->amount : std::string(), modelAdd ? modelAdd->discount : std::string());
}

void TLFSCCouDanVC::maimaState()
{
    // Sent from viewDidLoad, so prop27 must be set before the view loads to appear in the record.
    TLAppCount::sendState(couDanPageName,
        Json { { "channel", "购物流程" }, { "prop1", couDanPageName }, { "prop2", couDanPageName },
            { "prop3", couDanPageName }, { "prop4", "购物车流程" }, { "prop6", "购物车页" }, { "prop27", prop27 } });
}

void TLFSCCouDanVC::selectSortWithIndex(TLGoodListSortBtn& button)
{
    // Keeps the screen alive for the length of the call, whatever the callbacks below release.
    auto protectedSelf = self<TLFSCCouDanVC>();
    // The category button opens or closes the panel and starts no search itself; the search
    // follows from a choice in the panel.
    if (button.tag == 0) {
        // The panel can outlive its removal from the view for a while, so the superview tells
        // whether it is still on show.
        if (auto panel = viewCat.lock(); panel && panel->superview()) {
            panel->dismissSelf();
            return;
        }
        openCategoryPanel();
        return;
    }
    if (auto panel = viewCat.lock())
        panel->dismissSelf();
    // Takes away the warning of an earlier search, so that it does not stay over the new results.
    if (superViewWarning)
        superViewWarning->removeFromSuperview();
    switch (button.tag) {
    case 1:
        // This button has two directions, and isUp picks between them: 1 when up, 2 otherwise.
        strSort = button.isUp ? 1 : 2;
        break;
    case 2:
        strSort = 3;
        break;
    case 3:
        strSort = 4;
        break;
    default:
        // Any other tag has closed the panel by now but starts no search.
        return;
    }
    req_searchGoodsMore(false);
}

void TLFSCCouDanVC::openCategoryPanel()
{
    // Until a reply has brought categories there is nothing to choose from, and the tap has no
    // effect.
    if (aryCategory.empty())
        return;
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    // The panel begins right below the sort bar, which leaves the category button uncovered for
    // the tap that closes it again.
    auto panel
        = TLCSCCouDanCategoryView::couDanCategoryViewWithFrame(CGRectMake(0, couDanDescY, width, height - couDanDescY));
    WeakRef<TLFSCCouDanVC> weakScreen = self<TLFSCCouDanVC>();
    panel->blockSelectedCategory = [weakScreen](const std::string& catId, const std::string& catName) {
        auto screen = weakScreen.lock();
        if (!screen)
            return;
        auto bar = screen->viewTopBar.lock();
        // Works on the category button, index 0: it takes the chosen name and loses the open state
        // set when the panel appeared.
        if (auto button = bar ? bar->sortBtnAtIndex(0) : nullptr) {
            button->titleLabel->setText(catName);
            bar->updateTitle4Index0(*button, false);
        }
        // Stored before the search below, because params4SearchGoods reads it from the screen.
        screen->strCatId = catId;
        if (screen->superViewWarning)
            screen->superViewWarning->removeFromSuperview();
        screen->req_searchGoodsMore(false);
    };
    // Undoes the open state of the category button that is set at the end of this method.
    panel->blockRemoveCart = [weakScreen] {
        auto screen = weakScreen.lock();
        auto bar = screen ? screen->viewTopBar.lock() : nullptr;
        if (auto button = bar ? bar->sortBtnAtIndex(0) : nullptr)
            bar->updateTitle4Index0(*button, false);
    };
    panel->setAryCategory(aryCategory);
    panel->setAlpha(0);
    view()->addSubview(panel);
    viewCat = panel;
    UIView::animateWithDuration(0.3, [panel] { panel->setAlpha(1); });
    if (auto bar = viewTopBar.lock()) {
        if (auto button = bar->sortBtnAtIndex(0))
            bar->updateTitle4Index0(*button, true);
    }
}

void TLFSCCouDanVC::btnClickBack(UIControl&) { goBack(); }

void TLFSCCouDanVC::goBack()
{
    // The pop can release the last outside reference to this screen, so a local one holds it until
    // the method ends.
    auto protectedSelf = self<TLFSCCouDanVC>();
    // The cart is told before the pop, and just when an addition succeeded. If it is gone or of
    // another class, the cast gives null and the screen simply closes.
    if (auto cart = dynamicCast<TLFSCHomeVC>(weakSCHomeVC.lock()); cart && isAddNewGoods2SC) {
        cart->couDanAddedGoods(strCouDanSkuId);
    }
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFSCCouDanVC::btnGoShopCart()
{
    // With source "2" the button does the same as going back, including the report to the cart;
    // any other source opens the cart through the app delegate.
    if (pageSource == "2") {
        goBack();
        return;
    }
    auto navigation = navigationController();
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    // Called by name, so this code needs no knowledge of the delegate's class; a delegate without
    // the method makes the tap do nothing.
    if (navigation && delegate && delegate->respondsToSelector("toNewGouWuCheVCFromNav:WithData:"))
        delegate->performSelector("toNewGouWuCheVCFromNav:WithData:", { Value(navigation), Value() });
}

void TLFSCCouDanVC::homePageScrollToTop(UIControl&)
{
    if (tableGoods)
        tableGoods->setContentOffset(CGPointMake(0, 0));
    if (superUpToTopBtn)
        superUpToTopBtn->setHidden(true);
}

long TLFSCCouDanVC::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(aryProducts.size()); }

Ref<UITableViewCell> TLFSCCouDanVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    // A row outside the list gives the cell null goods instead of reading past the end.
    auto row = static_cast<size_t>(indexPath.row());
    auto goods = row < aryProducts.size() ? aryProducts[row] : nullptr;
    auto cell = TLCSCCouDanGoodsCell::couDanGoodsCell(table, goods);
    // Written for every row, hidden or not, because a table may hand back a cell that served
    // another row; the last row shows no line.
    if (auto line = cell->viewSeperateLine.lock())
        line->setHidden(row + 1 == aryProducts.size());
    WeakRef<TLFSCCouDanVC> weakScreen = self<TLFSCCouDanVC>();
    cell->blockAdd2ShopCart = [weakScreen](const Ref<TLMSCCouDanProductModel>& tapped) {
        if (auto screen = weakScreen.lock())
            screen->req_joinSingleAdd(tapped);
    };
    return cell;
}

std::optional<CGFloat> TLFSCCouDanVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLCSCCouDanGoodsCell::rowHeight;
}

void TLFSCCouDanVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLFSCCouDanVC>();
    table.deselectRowAtIndexPath(indexPath, true);
    auto row = static_cast<size_t>(indexPath.row());
    // Checked again here, as the list may have been replaced since the row was drawn.
    if (row < aryProducts.size())
        openGoodsPage(aryProducts[row]);
}

void TLFSCCouDanVC::openGoodsPage(const Ref<TLMSCCouDanProductModel>& goods)
{
    if (!goods)
        return;
    GoodsPage::open(navigationController(),
        { .enumPageSource = 2, .goodsNo = goods->goodsNo, .skuId = goods->skuID, .prop27 = "购物车:凑单" });
}

// Nothing to do here: further pages are started from scrollViewDidScroll.
void TLFSCCouDanVC::didBeginLoadData(PullRefreshView&) { }

void TLFSCCouDanVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    auto pageBar = modelCouDan ? modelCouDan->pageBar : nullptr;
    double listHeight = scrollView.frame().size.height;
    double offset = scrollView.contentOffset().y;
    // The list must be pulled past its end: with a content height of 1000 and a list height of
    // 400, an offset of 600 does not load and 601 does. isLoading keeps the many scroll events of
    // one pull from starting several loads.
    if (scrollView.contentSize().height < offset + listHeight && !isLoading && !_isListEnded && pageBar
        && pageBar->pageNumber < pageBar->totalPage) {
        // Raised before the request, which reads it; goodsFailed steps it back if the page does
        // not come.
        ++intCurrentPage;
        req_searchGoodsMore(true);
    }
    if (numView) {
        numView->setHidden(aryProducts.empty());
        // The highest visible row counted from 1: rows 3 to 8 in view give 9, and no visible rows
        // give 0.
        long last = 0;
        if (tableGoods) {
            for (const auto& visible : tableGoods->indexPathsForVisibleRows())
                last = std::max(last, visible.row() + 1);
        }
        // The total is a long from the reply and is clamped to the 32-bit range instead of
        // wrapping round.
        numView->changeCurNum(
            static_cast<std::int32_t>(last), saturatingCast<std::int32_t>(pageBar ? pageBar->totalCount : 0L));
        CGRect frame = numView->frame();
        frame.origin.y = ControlStyle::screenHeight() - 81;
        numView->setFrame(frame);
    }
    // For a list 400 high the button appears from an offset of 600 and hides again above it.
    if (superUpToTopBtn)
        superUpToTopBtn->setHidden(offset < listHeight * 1.5);
}

void TLFSCCouDanVC::scrollViewDidEndDragging(UIScrollView&, bool willDecelerate)
{
    // If the list glides on after the finger lifts, scrollViewDidEndDecelerating hides the
    // indicator instead.
    if (!willDecelerate)
        hidePageIndicator();
}

void TLFSCCouDanVC::scrollViewDidEndDecelerating(UIScrollView&) { hidePageIndicator(); }
