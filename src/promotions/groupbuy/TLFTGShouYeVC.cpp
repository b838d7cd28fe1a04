/*
 * Loads the category list and builds the group-buy home from the answer: a title bar over a
 * two-page pager, with the content floors on page 0 and the child categories' lists on page 1.
 * Titles and pages share one index, where 0 is the floors and n is child n - 1. A tap on the bar
 * goes through scrollToCurPageWithIndex, which moves the pager; a swipe goes through
 * collectionViewScrollToIndex, which moves the bar. Both ways record the index in
 * intLastScrollIndex and end in the same method for showing a child.
 */
#include "src/promotions/groupbuy/TLFTGShouYeVC.h"

#include "src/network/RequestFailure.h"
#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLFTGCategarySelect.h"
#include "src/promotions/groupbuy/TLFTGSYCollectionList.h"
#include "src/promotions/groupbuy/TLFTGSYList.h"
#include "src/promotions/groupbuy/TLMTGCategary.h"

#include "src/analytics/tables/TLTuanGouMaiMa.h"
#include "src/network/TLCNetworkManager.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFTGShouYeVC, TULO_PROPERTY(prop27))
TULO_REGISTER_CLASS(TLRTGCategary)

std::string TLRTGCategary::getStrRequestURL() { return JumpSupport::mobileAPIBase() + path; }

void TLRTGCategary::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // A reply that is not an object becomes null here, which reqSucc_URL_Categary takes as having
    // no categories.
    dicResult = idHandleredResult.is_object() ? idHandleredResult : Json();
    categaryModel = std::make_shared<TLMTGCategary>();
    categaryModel->toSelf(dicResult);
}

TLFTGShouYeVC::~TLFTGShouYeVC()
{
    if (reqTGCategary)
        reqTGCategary->cancelRequest();
}

Json TLFTGShouYeVC::sortList()
{
    // The order matters as much as the ids: the sort bar marks clauses 0, 2 and 5 as its first,
    // second and third button.
    return Json::array({ { { "sortName", "默认" }, { "sortId", "0" } }, { { "sortName", "折扣" }, { "sortId", "2" } },
        { { "sortName", "时间" }, { "sortId", "5" } } });
}

std::vector<Json> TLFTGShouYeVC::childCategories(const Json& reply)
{
    std::vector<Json> children;
    // Children are read from the first category alone. A missing, empty or wrongly typed list at
    // either level gives no children, and the reply's order is kept because a child's place
    // decides its page.
    auto list = GroupBuySupport::valueFor(reply, "categoryList");
    if (!list.is_array() || list.empty())
        return children;
    auto child = GroupBuySupport::valueFor(list[0], "childCategoryList");
    if (!child.is_array())
        return children;
    for (const auto& entry : child) {
        // A reply with 25 children keeps the first 19, which together with the home title makes 20
        // titles.
        if (children.size() == maxChildCategories)
            break;
        children.push_back(entry);
    }
    return children;
}

void TLFTGShouYeVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    initNavView();
    req_queryGroupCategary_URL();
}

void TLFTGShouYeVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFTGShouYeVC::initNavView()
{
    auto self = this->self<TLFTGShouYeVC>();
    createNavBarViewWithTitle("团购");
    createNavLeftBtnWithItem(std::string(), TLBControlAction { self, &TLFTGShouYeVC::btnClickBack });
    createNavRightBtnWithItem(
        UIImage::imageNamed("nav_btn_sousuo"), TLBControlAction { self, &TLFTGShouYeVC::rightBtnClick });
    if (superNavBarView)
        if (auto search = superNavBarView->btnRight())
            search->accessibilityLabel = "搜索";
}

void TLFTGShouYeVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFTGShouYeVC::rightBtnClick(UIControl&)
{
    JumpSupport::openScreen(navigationController(), "TLGroupSearchVC",
        { { "sortByClause", 0LL }, { "prop27", "团购:首页" }, { "sort", 0LL } });
}

void TLFTGShouYeVC::req_queryGroupCategary_URL()
{
    // A reload drops the request before it, so that one answer at most is awaited.
    if (reqTGCategary)
        reqTGCategary->cancelRequest();
    reqTGCategary = nullptr;
    tuloShowHUD(true);
    auto request = std::make_shared<TLRTGCategary>();
    reqTGCategary = request;
    request->setHttpReqType(0);
    // The screen owns the request and the request holds these callbacks, so a strong capture would
    // keep the two alive in a circle.
    WeakRef<TLFTGShouYeVC> weakSelf = self<TLFTGShouYeVC>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (auto* categories = dynamic_cast<TLRTGCategary*>(&done); strongSelf && categories)
                strongSelf->reqSucc_URL_Categary(*categories);
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_Categary();
        },
        [](TLBaseDataRequest&) {});
}

void TLFTGShouYeVC::reqSucc_URL_Categary(TLRTGCategary& request)
{
    tuloShowHUD(false);
    // Title 0 is the home and title n is child n - 1; the scroll methods rely on this, so a child
    // must not be skipped while the titles are collected.
    std::vector<std::string> titles { homeTitle };
    arraySortList = sortList();
    if (request.dicResult.is_object()) {
        aryChildCategoryList = childCategories(request.dicResult);
        // A child without a name keeps its place with an empty title.
        for (const auto& child : aryChildCategoryList)
            titles.push_back(JsonField::textOrNumber(child, "categoryName"));
    }
    // A reply without categories still shows the channel's content page.
    creatMainView();
    initCatergaryViewWithCategoryData(titles);
    // Comes last because it needs both the pager and the child list.
    setScrollViewContentSize();
}

void TLFTGShouYeVC::reqFail_URL_Categary()
{
    tuloShowHUD(false);
    // A time-out comes while the phone is online: the failure, not the phone's link, tells it.
    if (RequestFailure::beingReported().kind != RequestFailure::Kind::Network) {
        showToastWithView(view(), std::string("数据连接失败，请重试"));
        creatMainView();
        initCatergaryViewWithCategoryData({ homeTitle });
        setScrollViewContentSize();
        return;
    }
    // Without a network nothing is built yet: the view below the navigation bar offers the request
    // again, and the home waits for that answer.
    double width = GroupBuySupport::screenWidth();
    double height = GroupBuySupport::screenHeight();
    showNoNetOnSelfWithFrame(CGRectMake(0, navHeight, width, height - navHeight),
        reloadWhileAlive(self<TLFTGShouYeVC>(), &TLFTGShouYeVC::req_queryGroupCategary_URL));
    showToastWithMessage(std::string(RequestFailure::networkMessage));
}

void TLFTGShouYeVC::creatMainView()
{
    // A later answer keeps the pager that is already there, along with its position and its home
    // list.
    if (scrvTGShouYe)
        return;
    double width = GroupBuySupport::screenWidth();
    // On a 320 by 568 screen the pager starts at 109, under both bars, and is 459 points high.
    double height = GroupBuySupport::screenHeight() - navHeight - barHeight;
    scrvTGShouYe = std::make_shared<UIScrollView>();
    scrvTGShouYe->initWithFrame(CGRectMake(0, navHeight + barHeight, width, height));
    scrvTGShouYe->setDelegate(std::static_pointer_cast<UIScrollViewDelegate>(self<TLFTGShouYeVC>()));
    scrvTGShouYe->showsHorizontalScrollIndicator = false;
    scrvTGShouYe->showsVerticalScrollIndicator = false;
    // Room for two pages is the starting size; setScrollViewContentSize cuts it to one when there
    // are no children.
    scrvTGShouYe->setContentSize(CGSizeMake(2 * width, height));
    scrvTGShouYe->pagingEnabled = true;
    view()->addSubview(scrvTGShouYe);
    view()->sendSubviewToBack(scrvTGShouYe);
    viewGroupHome = std::make_shared<TLFTGSYList>();
    // Both values are set before initWithFrame, so they are in place while the list builds itself.
    viewGroupHome->rootVc = self<TLFTGShouYeVC>();
    viewGroupHome->prop27 = prop27;
    viewGroupHome->initWithFrame(CGRectMake(0, 0, width, height));
    scrvTGShouYe->addSubview(viewGroupHome);
}

void TLFTGShouYeVC::initCatergaryViewWithCategoryData(const std::vector<std::string>& titles)
{
    // The titles are read when the bar is first made. A later call renews the callbacks but not
    // the titles.
    if (!viewCategarySelect) {
        viewCategarySelect = TLFTGCategarySelect::categaryViewWithFrame(
            CGRectMake(0, navHeight, GroupBuySupport::screenWidth(), barHeight), titles, navHeight + barHeight, 0);
        viewCategarySelect->rootVC = self<TLFTGShouYeVC>();
    }
    WeakRef<TLFTGShouYeVC> weakSelf = self<TLFTGShouYeVC>();
    viewCategarySelect->blockCategaryBarClick = [weakSelf](long long index) {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->intLastScrollIndex = index;
            strongSelf->scrollToCurPageWithIndex(index);
        }
    };
    viewCategarySelect->blockButtonClick = [weakSelf](TLBButton& button) {
        if (auto strongSelf = weakSelf.lock()) {
            auto index = JsonField::longLongValue(button.mdicParam(), "index");
            strongSelf->intLastScrollIndex = index;
            strongSelf->scrollToCurPageWithIndex(index);
        }
    };
    view()->addSubview(viewCategarySelect);
}

void TLFTGShouYeVC::setScrollViewContentSize()
{
    // Without children the second page would be a blank one to swipe into.
    if (scrvTGShouYe && aryChildCategoryList.empty())
        scrvTGShouYe->setContentSize(CGSizeMake(scrvTGShouYe->frame().size.width, scrvTGShouYe->frame().size.height));
}

void TLFTGShouYeVC::scrollToCurPageWithIndex(long long index)
{
    if (!scrvTGShouYe)
        return;
    // All children share the pager's second page. Index 4 moves the pager one width across and the
    // list inside it to child 3.
    if (index > 0) {
        scrvTGShouYe->setContentOffset(CGPointMake(scrvTGShouYe->frame().size.width, 0), false);
        scrollToGroupSYListViewWithCellIndex(index - 1);
        return;
    }
    scrvTGShouYe->setContentOffset(CGPointMake(0, 0), false);
    TLTuanGouMaiMa::tuanGouSYTrackStateBCL(Json(prop27));
}

void TLFTGShouYeVC::scrollToGroupSYListViewWithCellIndex(long long index)
{
    if (!scrvTGShouYe || aryChildCategoryList.empty())
        return;
    // The list is made on the first visit to a child, so a user who stays on the home page never
    // causes it to be built.
    if (!viewGroupSYList) {
        auto size = scrvTGShouYe->frame().size;
        viewGroupSYList = std::make_shared<TLFTGSYCollectionList>();
        viewGroupSYList->initWithFrame(CGRectMake(size.width, 0, size.width, size.height));
        viewGroupSYList->prop27 = prop27;
        viewGroupSYList->delegate = std::static_pointer_cast<TLFTGSYCollectionListDelegate>(self<TLFTGShouYeVC>());
        viewGroupSYList->rootVc = self<TLFTGShouYeVC>();
        viewGroupSYList->arraySortList = arraySortList;
        viewGroupSYList->arrayChildCategoryList = aryChildCategoryList;
        scrvTGShouYe->addSubview(viewGroupSYList);
        // The collection is reloaded after the arrays are assigned, so that it sees them, and
        // before the scroll below, which needs the items to exist.
        viewGroupSYList->collectionView->reloadData();
    }
    viewGroupSYList->scrollToItemWithIndex(index);
}

void TLFTGShouYeVC::collectionViewScrollToIndex(long long index)
{
    // The pager's own offset is not touched here, unlike in scrollToCurPageWithIndex: after a
    // swipe it already stands where it should, and just the bar and the inner list have to follow.
    intLastScrollIndex = index;
    if (viewCategarySelect) {
        viewCategarySelect->intSelectedIndex = index;
        viewCategarySelect->automaticScrollDivider(index);
    }
    if (index > 0) {
        scrollToGroupSYListViewWithCellIndex(index - 1);
        return;
    }
    TLTuanGouMaiMa::tuanGouSYTrackStateBCL(Json(prop27));
}

void TLFTGShouYeVC::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    // The width check also keeps the division below from dividing by zero.
    if (&scrollView != scrvTGShouYe.get() || scrollView.frame().size.width <= 0)
        return;
    // Rounds to the nearest page: at a width of 320 an offset of 170 gives 1 and an offset of 150
    // gives 0.
    auto page = static_cast<long long>(std::floor(scrollView.contentOffset().x / scrollView.frame().size.width + 0.5));
    // Passing on page 1 would take the list back to the first child. With five children and the
    // fifth showing, the last index is 5, so a pager that settles on page 1 again leaves the list
    // where it is.
    if (page == 1 && intLastScrollIndex == static_cast<long long>(aryChildCategoryList.size()))
        return;
    collectionViewScrollToIndex(page);
}
