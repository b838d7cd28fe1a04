/*
 * Runs the goods list screen: it keeps one query state, asks for pages of goods with it and shows
 * them one to a row or in pairs. The two initialisers and searchModuleFinish start a fresh query;
 * further pages and the promotion row go through requestWithAddMore, and replies come back through
 * requestFinish or requestError. goodsList holds plain entries in list mode and arrays of up to
 * two entries in grid mode, so its shape must match the mode button. The request reads the shared
 * query, so a list returning from under another one first puts its own query back.
 */
#include "src/catalog/goodslist/TLGoodListVC.h"

#include "src/account/favourites/TLAddUserCollectionRequest.h"
#include "src/account/favourites/TLDeleteUserCollectionRequest.h"
#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TLGoodListBCL.h"
#include "src/cart/TLCartAddRequest.h"
#include "src/catalog/filter/TLMBigFilter.h"
#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/filter/TLMFilterVal.h"
#include "src/catalog/goodslist/GoodsEntry.h"
#include "src/catalog/goodslist/TLFGLHeaderView.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/catalog/goodslist/TLGoodListCXRequest.h"
#include "src/catalog/goodslist/TLGoodListRequest.h"
#include "src/catalog/recommend/TLFRecommendView.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/ui/base/MBProfressHUD_SubLoadingView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCWarningView.h"
#include "src/ui/controls/TLCommonSearchBar.h"
#include "src/ui/controls/TLPageIndicatorView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives nullopt for a missing argument, one without JSON and a JSON null. The difference from an
// empty string matters to initWithCatId, which stores the value as it comes.
std::optional<std::string> optionalTextArgument(const Values& arguments, size_t index)
{
    if (index >= arguments.size())
        return std::nullopt;
    auto* json = arguments[index].json();
    if (!json || json->is_null())
        return std::nullopt;
    if (json->is_string())
        return json->get<std::string>();
    return JsonDescription::jsonText(*json);
}

// Folds unset into "", for callees that only test for empty text.
std::string textArgument(const Values& arguments, size_t index)
{
    return optionalTextArgument(arguments, index).value_or("");
}

bool flagArgument(const Values& arguments, size_t index)
{
    return index < arguments.size() && arguments[index].isYes();
}

// Takes numbers, booleans and numeric strings; atoll reads leading digits, so "12ab" gives 12 and
// "abc" gives 0. A missing argument is 0 too, and as a stockState that 0 is sent, because only
// negative values are left out of the request.
long long integerArgument(const Values& arguments, size_t index)
{
    if (index >= arguments.size())
        return 0;
    auto json = arguments[index].jsonOr(Json());
    if (json.is_number())
        return JsonNumber::integerOr<long long>(json, 0LL);
    if (json.is_boolean())
        return json.get<bool>() ? 1 : 0;
    if (json.is_string())
        return std::atoll(json.get<std::string>().c_str());
    return 0;
}

}

// Makes the screen usable by class and selector name. Arguments are read by position, so their
// order must follow the parts of the selector, and the initialisers return the screen itself.
TULO_REGISTER_CLASS(TLGoodListVC, TULO_PROPERTY(isFromSearch), TULO_PROPERTY(isFromHotSearch), TULO_PROPERTY(isFrom),
    TULO_PROPERTY(searchGoodsType), TULO_PROPERTY_CLASS(mdicFenLeiBCL, "NSMutableDictionary"),
    TULO_PROPERTY(isFirstCoupon), TULO_PROPERTY(strDes),
    TULO_METHOD("initWithCatId:keyWord:isFromSearch:",
        [](TLGoodListVC& self, const Values& arguments) {
            self.initWithCatId(
                optionalTextArgument(arguments, 0), optionalTextArgument(arguments, 1), flagArgument(arguments, 2));
            return Value(self.self<TLGoodListVC>());
        }),
    TULO_METHOD("initWithCatId:keyWord:isFromSearch:isOverseas:",
        [](TLGoodListVC& self, const Values& arguments) {
            self.initWithCatId(optionalTextArgument(arguments, 0), optionalTextArgument(arguments, 1),
                flagArgument(arguments, 2), flagArgument(arguments, 3));
            return Value(self.self<TLGoodListVC>());
        }),
    TULO_METHOD("initWithWithKeyword:categoryId:filterConId:filterVal:stockState:",
        [](TLGoodListVC& self, const Values& arguments) {
            self.initWithWithKeyword(textArgument(arguments, 0), textArgument(arguments, 1), textArgument(arguments, 2),
                textArgument(arguments, 3), integerArgument(arguments, 4));
            return Value(self.self<TLGoodListVC>());
        }),
    TULO_METHOD("setIsFromHotSearch:",
        [](TLGoodListVC& self, const Values& arguments) {
            self.isFromHotSearch = flagArgument(arguments, 0);
            return Value();
        }),
    TULO_METHOD("setIsFrom:",
        [](TLGoodListVC& self, const Values& arguments) {
            self.isFrom = textArgument(arguments, 0);
            return Value();
        }),
    TULO_METHOD("setSearchGoodsType:",
        [](TLGoodListVC& self, const Values& arguments) {
            self.searchGoodsType = static_cast<unsigned long>(integerArgument(arguments, 0));
            return Value();
        }),
    TULO_METHOD("setProp27:",
        [](TLGoodListVC& self, const Values& arguments) {
            self.prop27 = textArgument(arguments, 0);
            return Value();
        }),
    TULO_METHOD("setDelegate:",
        [](TLGoodListVC& self, const Values& arguments) {
            // A call without arguments clears the delegate.
            self.delegate = arguments.empty() ? nullptr : arguments[0].object();
            return Value();
        }),
    TULO_METHOD("searchModuleFinish:keyword:withCatId:",
        [](TLGoodListVC& self, const Values& arguments) {
            self.searchModuleFinish(arguments.empty() ? nullptr : arguments[0].object(), textArgument(arguments, 1),
                optionalTextArgument(arguments, 2));
            return Value();
        }),
    TULO_METHOD("searchModuleCancel:",
        [](TLGoodListVC& self, const Values& arguments) {
            self.searchModuleCancel(arguments.empty() ? nullptr : arguments[0].object());
            return Value();
        }),
    // A login from the favourite item changes nothing here: the user taps the item again.
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLGoodListVC&, const Values&) { return Value(); }))

namespace {

constexpr const char* addressChangeNotification = "goodsDetailAddressChange";
constexpr const char* promoCellIdentifier = "GoodPromoCell";
constexpr const char* listCellIdentifier = "GoodListCell";
constexpr const char* gridCellIdentifier = "GoodGridCell";
constexpr const char* loadingCellIdentifier = "loadingmoreview";
constexpr long long loadingSpinnerTag = 1406191542;
constexpr double promoRowHeight = 45;
constexpr double couponRowHeight = 25;
constexpr double listRowHeight = 125;
constexpr double gridRowHeight = 240;
constexpr double barAnimationSeconds = 0.5;
// Seconds between a row tap (or the promotion picture's, with a menu open) and the page it opens.
constexpr double openPageDelay = 0.3;

bool isNonEmptyText(const std::optional<std::string>& text) { return text && !text->empty(); }

bool isNonEmptyArray(const Json& value) { return value.is_array() && !value.empty(); }

bool isNonEmptyObject(const Json& value) { return value.is_object() && !value.empty(); }

Ref<NSObject> appDelegate()
{
    return std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
}

// Accepts a number or a string; a missing bar, a missing key or another type gives 0. A totalPage
// of 0 stops paging, since no page number of 1 or more is below it.
std::int32_t pageBarInteger(const Json& reply, const char* key)
{
    auto bar = reply.find("pageBar");
    if (bar == reply.end() || !bar->is_object())
        return 0;
    auto value = bar->find(key);
    if (value == bar->end())
        return 0;
    if (value->is_number())
        return JsonNumber::integerOr<std::int32_t>(*value, 0);
    if (value->is_string())
        return JsonDescription::intValue(*value);
    return 0;
}

}

// Ends what could still reach this screen: the address observer and the requests in flight. The
// shared query is destroyed only while it is this screen's own, so a query installed by another
// list survives.
TLGoodListVC::~TLGoodListVC()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    std::initializer_list<Ref<TLBaseDataRequest>> requests { requestGoodsList, requestGoodsListCX, requestAddCollection,
        requestDeleteCollection, requestAddCart };
    for (const auto& request : requests) {
        if (request)
            request->cancelRequest();
    }
    if (TLGLParameterModel::isShared(_query))
        TLGLParameterModel::destory();
}

// Gives the screen a query of its own and makes it the shared one. Fields must be set after this
// call, because nothing set on the earlier shared query is carried over.
void TLGoodListVC::startFreshQuery()
{
    // The query of a list below stays with that list: only a copy of it is discarded here.
    TLGLParameterModel::install(TLGLParameterModel::shared()->copy());
    TLGLParameterModel::destory();
    _query = TLGLParameterModel::shared();
}

void TLGoodListVC::initWithCatId(const std::optional<std::string>& catId, const std::optional<std::string>& keyWord,
    bool fromSearch, bool isOverseas)
{
    // Removing first keeps a single registration when the screen is initialised more than once;
    // otherwise one address change would ask for the goods twice.
    NSNotificationCenter::defaultCenter().removeObserver(this, addressChangeNotification, nullptr);
    WeakRef<TLGoodListVC> weakSelf = self<TLGoodListVC>();
    NSNotificationCenter::defaultCenter().addObserver(
        self(), addressChangeNotification, nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->refreshCity();
        });
    isFromSearch = fromSearch;
    goodsList = Json::array();
    // Read before startFreshQuery, which would lose it, and put back into the new query
    // afterwards.
    auto blueActivityId = TLGLParameterModel::shared()->blueActivityId;
    startFreshQuery();
    _query->blueActivityId = blueActivityId;
    _query->catId = catId;
    // With a category the word goes into extraWord, without one it is the keyword. A catId of "12"
    // with the word "tea" sends catId and extraWord; the word alone sends keyWord.
    if (isNonEmptyText(catId))
        _query->extraWord = keyWord;
    else
        _query->keyWord = keyWord;
    _query->sortBy = isFromSearch ? 6 : 7;
    if (isOverseas)
        _query->market = "21";
    // Comes last, because building the header sends the first request and the query must be
    // complete by then.
    buildScreen(27, 30);
}

void TLGoodListVC::initWithWithKeyword(const std::string& keyword, const std::string& categoryId,
    const std::string& filterConId, const std::string& filterVal, std::int64_t stockState)
{
    startFreshQuery();
    // The keyword wins over the category, which is used only when the keyword is empty. With both
    // empty keyWord becomes "", which the request leaves out of its body.
    if (!keyword.empty())
        _query->keyWord = keyword;
    else if (!categoryId.empty())
        _query->catId = categoryId;
    else
        _query->keyWord = "";
    // A preset filter needs both its id and its value. It is built as an already selected value,
    // in the same form as the other entries of marySelectFilterConList, so the request turns it
    // into JSON with them.
    if (!filterConId.empty() && !filterVal.empty()) {
        auto condition = std::make_shared<TLMFilterCon>();
        condition->filterConId = filterConId;
        auto value = std::make_shared<TLMFilterVal>();
        value->filterVal = filterVal;
        value->isSelected = true;
        condition->filterValList = { value };
        _query->marySelectFilterConList.push_back(condition);
    }
    _query->stockState = stockState;
    WeakRef<TLGoodListVC> weakSelf = self<TLGoodListVC>();
    NSNotificationCenter::defaultCenter().removeObserver(this, addressChangeNotification, nullptr);
    NSNotificationCenter::defaultCenter().addObserver(
        self(), addressChangeNotification, nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->refreshCity();
        });
    isFromSearch = true;
    goodsList = Json::array();
    buildScreen(22, 40);
    // Must follow buildScreen, which creates the table and switches the indicator off.
    tableView->showsVerticalScrollIndicator = true;
}

void TLGoodListVC::buildScreen(double searchBarY, double searchBarHeight)
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    // Loads the view: viewDidLoad runs before the first page is asked for below.
    createNavBarViewWithTitle(std::string());
    createNavLeftBtnWithItem(std::string(), { self<TLGoodListVC>(), &TLGoodListVC::btnClickBack });
    listModeBtn = superNavBarView->btnRight35_44();
    listModeBtn->setImage(UIImage::imageNamed("nav_btn_jiugongge"), UIControlState::Normal);
    listModeBtn->setImage(UIImage::imageNamed("nav_btn_list"), UIControlState::Selected);
    listModeBtn->addTarget(self<TLGoodListVC>(), &TLGoodListVC::changeListModelClick, UIControlEvents::TouchUpInside);
    // The icon shows no text: a label names it for assistive tools and the runner.
    listModeBtn->accessibilityLabel = "列表大图切换";
    superNavBarView->setAryRightBtns({ listModeBtn });

    // The field ends 42 points before the right edge (38 + width - 80). The two callers give a
    // bottom of 27 + 30 = 57 and 22 + 40 = 62, both above the 64 points where the table starts.
    CGRect searchFrame = CGRectMake(38, searchBarY, width - 80, searchBarHeight);
    searchView = std::make_shared<TLCommonSearchBar>();
    searchView->initWithFrame(searchFrame, nullptr);
    // The field only displays text; the clear button laid over the same frame takes the tap and
    // opens the search screen.
    searchView->userInteractionEnabled = false;
    searchView->searchTextField->setPlaceholder("快速查找商品");
    // A set keyWord is shown even when it is empty, and extraWord only when keyWord is unset.
    // searchText reads this field back, so the text also decides whether a reply belongs to a new
    // search.
    searchView->searchTextField->setText(_query->keyWord ? *_query->keyWord : _query->extraWord.value_or(""));
    superNavBarView->addSubview(searchView);
    searchBtn = std::make_shared<UIButton>();
    searchBtn->initWithFrame(searchFrame);
    searchBtn->setBackgroundColor(UIColor::clearColor());
    searchBtn->addTarget(self<TLGoodListVC>(), &TLGoodListVC::showSearchView, UIControlEvents::TouchUpInside);
    superNavBarView->addSubview(searchBtn);
    // The back button reaches under the search field's left end: it stays on top there.
    if (auto back = superNavBarView->btnLeft())
        superNavBarView->bringSubviewToFront(back);

    // The table exists before the header, whose sort bar asks for the first page at once.
    tableView = std::make_shared<UITableView>();
    tableView->initWithFrame(CGRectMake(0, 64, width, height - 64), UITableViewStyle::Plain);
    tableView->setBackgroundColor(UIColor::clearColor());
    tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    tableView->showsVerticalScrollIndicator = false;
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLGoodListVC>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLGoodListVC>()));
    view()->addSubview(tableView);

    // The field is assigned before initWithFrame, so anything called back during that step already
    // finds viewHeader. The blocks hold the screen weakly because the screen owns the header, and
    // a strong capture would keep both alive.
    viewHeader = std::make_shared<TLFGLHeaderView>();
    WeakRef<TLGoodListVC> weakSelf = self<TLGoodListVC>();
    viewHeader->blockImgvSalePromClicked = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->imgvSalePromCicked();
    };
    viewHeader->blockBrandShopClicked = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->brandShopClicked();
    };
    viewHeader->initWithFrame(CGRectMake(0, 64, width, 0),
        std::static_pointer_cast<TLDGoodsListSortView>(self<TLGoodListVC>()),
        std::static_pointer_cast<TLDGLQuickFilterHeaderView>(self<TLGoodListVC>()));
    view()->addSubview(viewHeader);
    view()->bringSubviewToFront(superNavBarView);
    // The header is created with height 0; this places the table under whatever height it has now.
    updateLayoutSubviews();

    numView = std::make_shared<TLPageIndicatorView>();
    numView->initWithFrame(CGRectZero);
    numView->setHidden(true);
    view()->addSubview(numView);
    createUpToTopButtonAddTarget({ self<TLGoodListVC>(), &TLGoodListVC::goToTopOnClick }, view());
    if (superUpToTopBtn)
        superUpToTopBtn->setHidden(true);
}

void TLGoodListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    isFirstShow = true;
    if (requestGoodsListCX)
        requestGoodsListCX->cancelRequest();
    requestGoodsListCX = std::make_shared<TLGoodListCXRequest>();
    // The promotion picture is optional, so its request runs without a view and without a toast,
    // and requestError returns at once for it.
    requestGoodsListCX->setIsNotShowToastView(true);
    WeakRef<TLGoodListVC> weakSelf = self<TLGoodListVC>();
    requestGoodsListCX->reqWithView(
        nullptr,
        [weakSelf](TLBaseDataRequest& request) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->requestFinish(request, request.idHandleredResult);
        },
        [weakSelf](TLBaseDataRequest& request) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->requestError(request, request.idHandleredResult);
        });
    // A strip behind the 20-point status bar, hidden until showNavAndFliterView moves the bars up
    // and the list would otherwise show through there.
    viewStatusBar = std::make_shared<UIView>();
    viewStatusBar->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), 20));
    viewStatusBar->setBackgroundColor(UIColor::whiteColor());
    viewStatusBar->setHidden(true);
    view()->addSubview(viewStatusBar);
    view()->bringSubviewToFront(viewStatusBar);
}

void TLGoodListVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Another list may have made its own query the shared one. Putting this one back must come
    // before the pending refresh below, as the request builds its body from the shared query.
    if (_query && !TLGLParameterModel::isShared(_query))
        TLGLParameterModel::install(_query);
    TLBUITools::showBottomView(false);
    // Set by refreshCity while another list's query was in place. It is cleared before the
    // request, so the refresh runs once.
    if (_isRefreshPending) {
        _isRefreshPending = false;
        requestWithAddMore(false);
    }
}

// Sends a request with both outcomes routed to requestFinish and requestError. The captures are
// weak, so a reply that comes after the screen is gone does nothing.
void TLGoodListVC::sendRequest(const Ref<TLBaseDataRequest>& request)
{
    WeakRef<TLGoodListVC> weakSelf = self<TLGoodListVC>();
    request->reqWithView(
        view(),
        [weakSelf](TLBaseDataRequest& reply) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->requestFinish(reply, reply.idHandleredResult);
        },
        [weakSelf](TLBaseDataRequest& reply) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->requestError(reply, reply.idHandleredResult);
        });
}

// With addMore the caller has already raised currentPage and a loading footer is shown; without it
// the query goes back to page 1 under a HUD. The page number must be right before the request is
// sent.
void TLGoodListVC::requestWithAddMore(bool addMore)
{
    // Stays true until finishRequest; scrollViewDidScroll reads it so that one pull past the end
    // does not ask for several pages.
    isLoading = true;
    if (addMore) {
        double width = ControlStyle::screenWidth();
        auto footer = std::make_shared<UITableViewCell>();
        footer->initWithStyle(UITableViewCellStyle::Default, loadingCellIdentifier);
        footer->setFrame(CGRectMake(0, 0, 320, 40));
        footer->setBackgroundColor(UIColor::clearColor());
        auto spinner = std::make_shared<MBProfressHUD_SubLoadingView>();
        // On a 320-point screen the spinner covers x 100 to 120, left of the text centred at 160.
        spinner->initWithFrame(CGRectMake(width / 2 - 60, 10, 20, 20));
        spinner->tag = loadingSpinnerTag;
        footer->contentView()->addSubview(spinner);
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRectMake(0, 0, 320, 40));
        label->setTextAlignment(NSTextAlignment::Center);
        label->setFont(UIFont::systemFontOfSize(15));
        label->setTextColor(ControlStyle::placeholderGrey());
        label->setText("加载中");
        footer->contentView()->addSubview(label);
        tableView->setTableFooterView(footer);
        spinner->startAnimation();
    } else {
        tuloShowHUD(true);
        _query->currentPage = 1;
    }
    // Cancels the previous goods request, so a change of filter does not leave two requests
    // competing to fill goodsList.
    if (requestGoodsList)
        requestGoodsList->cancelRequest();
    requestGoodsList = std::make_shared<TLGoodListRequest>();
    requestGoodsList->states = addMore ? 1 : 0;
    // finishRequest clears isLoading after favourite and cart replies too, so that flag alone
    // could let paging start during a goods request. The guard is tied to this request and is
    // checked along with it.
    requestGoodsList->holdUntilEnded(_pageGuard);
    sendRequest(requestGoodsList);
}

// Queued instead of done at once: requestFinish calls this before the reply is handled, and the
// queued block then reloads with the goodsList the handling leaves behind. It also takes the
// loading footer away.
void TLGoodListVC::reloadTableLater()
{
    WeakRef<TLGoodListVC> weakSelf = self<TLGoodListVC>();
    DispatchQueue::main()->async([weakSelf] {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->tableView->setTableFooterView(nullptr);
            strongSelf->tableView->reloadData();
        }
    });
}

void TLGoodListVC::finishRequest()
{
    isLoading = false;
    tuloShowHUD(false);
    removeMoreView();
}

void TLGoodListVC::requestFinish(TLBaseDataRequest& request, const Json& resultData)
{
    // Keeps the screen alive until the handlers below are done, even if one of them leads to its
    // release.
    auto protectedSelf = self<TLGoodListVC>();
    // Handled apart and left early, because the goods request may still be running: going on would
    // hide its HUD and clear isLoading.
    if (dynamic_cast<TLGoodListCXRequest*>(&request)) {
        if (isNonEmptyObject(resultData)) {
            auto info = resultData.find("salesPromotionInfo");
            if (info != resultData.end() && isNonEmptyObject(*info)) {
                dicSalesPromotionInfo = *info;
                viewHeader->setDicSalesPromotionInfo(dicSalesPromotionInfo);
                updateLayoutSubviews();
            }
        }
        return;
    }
    if (isNonEmptyObject(mdicFenLeiBCL)) {
        auto pageName = JsonField::description(mdicFenLeiBCL, "pageName");
        auto prop3 = JsonField::description(mdicFenLeiBCL, "prop3");
        // Works on a copy so that the stored prop3 keeps its plain text. A prop3 of "list-" is
        // sent as "list-2" on page 2 and "list-3" on page 3; changing the original would give
        // "list-23".
        Json data = mdicFenLeiBCL;
        data.erase("pageName");
        data.erase("prop3");
        data["prop3"] = prop3 + std::to_string(_query->currentPage);
        data["prop27"] = prop27;
        TLAppCount::sendState(pageName, data);
    }
    reloadTableLater();
    if (auto* goods = dynamic_cast<TLGoodListRequest*>(&request); goods && resultData.is_object())
        handleGoodsReply(*goods, resultData);
    else if (dynamic_cast<TLAddUserCollectionRequest*>(&request)
        || dynamic_cast<TLDeleteUserCollectionRequest*>(&request))
        handleFavouriteReply(request, resultData, true);
    else if (dynamic_cast<TLCartAddRequest*>(&request))
        handleCartReply(resultData);
    // Reached by each goods, favourite and cart reply, also by a goods reply that is not an object
    // and changed nothing, so the HUD cannot stay up.
    finishRequest();
}

void TLGoodListVC::handleGoodsReply(TLGoodListRequest& request, const Json& reply)
{
    totalCount = pageBarInteger(reply, "totalCount");
    totalPage = pageBarInteger(reply, "totalPage");
    auto promotions = reply.find("promoInfo");
    // Anything but a filled array becomes an empty one, because the size of promoInfo is the row
    // count of section 0.
    promoInfo = promotions != reply.end() && isNonEmptyArray(*promotions) ? *promotions : Json::array();
    auto banner = reply.find("banner");
    dicBrandData = banner != reply.end() ? *banner : Json();
    // The banner can change the header's height, so the table is laid out again right after it.
    viewHeader->setDicBrandData(dicBrandData);
    updateLayoutSubviews();

    auto list = reply.find("goodsList");
    bool hasGoods = list != reply.end() && isNonEmptyArray(*list);
    bool isFirstPage = request.states == 0;
    // receiveKeyword is the text whose filter lists are held. If it equals the text shown, this is
    // another page or a filter change of the same search: the filters stay, and an empty first
    // page gets the plain empty view. If it differs or is unset, the search is new: the filters
    // are rebuilt from the reply, and an empty result brings the recommendations.
    if (_query->receiveKeyword && *_query->receiveKeyword == searchText()) {
        if (isFirstPage) {
            if (hasGoods) {
                hiddenWarningView();
            } else {
                showEmptyViewWithImg(nullptr, std::nullopt);
                if (superViewWarning)
                    superViewWarning->setFrame(tableView->frame());
            }
        }
    } else {
        auto filter = std::make_shared<TLMBigFilter>();
        filter->toSelf(reply);
        _query->modelBigFilter = filter;
        updateFilterConList();
        _query->receiveKeyword = searchText();
        showReCommendView(!hasGoods);
    }

    // A missing or empty list becomes an empty array, so a first page clears the old goods and a
    // further page adds nothing.
    Json entries = hasGoods ? *list : Json::array();
    if (isFirstPage) {
        numView->setHidden(true);
        goodsList = isGridMode() ? getGridArray(entries) : entries;
    } else {
        // Only the new page is brought into the shape of the current mode; the rows already shown
        // are in that shape since changeListModelClick converts them.
        auto added = isGridMode() ? getGridArray(entries) : entries;
        for (auto& entry : added)
            goodsList.push_back(entry);
    }
    listModeBtn->setEnabled(hasGoods);
    tableView->reloadData();
    tableView->scrollEnabled = !goodsList.empty();
    if (!hasGoods)
        numView->setHidden(true);
    if (isFirstPage) {
        // The new goods start at the top. Moving the offset can report a scroll, and
        // updatePageIndicator then shows the indicator, so it is hidden once more below. isLoading
        // is still true here, so the move cannot ask for another page.
        tableView->setContentOffset(CGPointMake(0, 0));
        numView->setHidden(true);
    }
    sendStateBCL();
}

void TLGoodListVC::requestError(TLBaseDataRequest& request, const Json&)
{
    auto protectedSelf = self<TLGoodListVC>();
    if (dynamic_cast<TLGoodListCXRequest*>(&request))
        return;
    // The queued reload also removes the loading footer of a failed further page.
    reloadTableLater();
    if (auto* goods = dynamic_cast<TLGoodListRequest*>(&request)) {
        // A failed next page gives its page number back, so the next attempt asks for the same page.
        if (goods->states == 1 && _query->currentPage > 1)
            _query->currentPage -= 1;
        // Without goods there is nothing to keep on screen, so a reload view is offered; its false
        // argument makes the retry start at page 1.
        if (goodsList.empty())
            showNoNetOnSelfWithReload(&TLGoodListVC::requestWithAddMore, false);
        else
            // The goods shown stay, told that the page failed.
            showReportedFailureToast();
        listModeBtn->setEnabled(!goodsList.empty());
        // Scrolling is switched off below when there are no goods, and scrolling is what brings
        // hidden bars back, so they are shown here.
        showNavAndFliterView(allShownPosition);
        sendStateBCL();
    } else if (dynamic_cast<TLAddUserCollectionRequest*>(&request)
        || dynamic_cast<TLDeleteUserCollectionRequest*>(&request)) {
        handleFavouriteReply(request, request.idHandleredResult, false);
    } else if (dynamic_cast<TLCartAddRequest*>(&request)) {
        handleCartReply(Json());
    }
    tableView->scrollEnabled = !goodsList.empty();
    finishRequest();
}

// Pairs entries in order and leaves a last odd one alone: five entries give [0,1], [2,3] and [4].
// Anything but an array gives no rows.
Json TLGoodListVC::getGridArray(const Json& entries)
{
    Json rows = Json::array();
    if (!entries.is_array())
        return rows;
    for (size_t index = 0; index < entries.size(); index += 2) {
        Json row = Json::array({ entries[index] });
        if (index + 1 < entries.size())
            row.push_back(entries[index + 1]);
        rows.push_back(std::move(row));
    }
    return rows;
}

// The reverse of getGridArray: [0,1], [2,3], [4] becomes five entries again. It gives nullopt when
// the value or one of its rows is not an array, meaning the data is not in grid shape.
std::optional<Json> TLGoodListVC::getListArray(const Json& rows)
{
    if (!rows.is_array())
        return std::nullopt;
    Json entries = Json::array();
    for (const auto& row : rows) {
        if (!row.is_array())
            return std::nullopt;
        for (const auto& entry : row)
            entries.push_back(entry);
    }
    return entries;
}

// The button's selected state is the only record of the mode, so changing it means goodsList must
// be converted in the same step. Before the button exists the screen counts as a list.
bool TLGoodListVC::isGridMode() const { return listModeBtn && listModeBtn->isSelected(); }

std::string TLGoodListVC::searchText() const
{
    return searchView ? searchView->searchTextField->text() : std::string();
}

void TLGoodListVC::changeListModelClick(UIControl&)
{
    removeMoreView();
    // The mode flips first, then goodsList is converted to match, and only then does the table
    // reload. The data source reads both, so a reload in between would hand arrays to list rows or
    // single entries to grid rows.
    listModeBtn->setSelected(!listModeBtn->isSelected());
    numView->setHidden(true);
    if (isGridMode())
        goodsList = getGridArray(goodsList);
    else
        goodsList = getListArray(goodsList).value_or(Json::array());
    tableView->reloadData();
}

// Closes the open menu, if there is one. The delegate is cleared before the reference is dropped,
// so a menu kept alive elsewhere no longer calls this screen.
void TLGoodListVC::removeMoreView()
{
    if (!viewMore)
        return;
    viewMore->removeFromSuperview();
    viewMore->delegate.reset();
    viewMore.reset();
}

// The table fills the space from the header's lower edge to the screen's. A header at 64 that is
// 45 high gives a top of 109, and on a 568-point screen a table 459 high. It does nothing until
// both views exist.
void TLGoodListVC::updateLayoutSubviews()
{
    if (!viewHeader || !tableView)
        return;
    double top = viewHeader->frame().origin.y + viewHeader->frame().size.height;
    tableView->setFrame(CGRectMake(0, top, ControlStyle::screenWidth(), ControlStyle::screenHeight() - top));
    if (superViewWarning)
        superViewWarning->setFrame(tableView->frame());
}

// Moves the navigation bar and header to one of three positions: all shown, header slid under the
// navigation bar, or both moved off the top. A call during a running animation or for the current
// position is ignored, which matters because scrolling calls this on each step.
void TLGoodListVC::showNavAndFliterView(long position)
{
    if (isLoadingAnimation || position == enumShowPosintionType)
        return;
    double width = ControlStyle::screenWidth();
    // The promotion picture keeps a 320 to 95 shape: 95 points high on a 320-point screen, about
    // 111 on a 375-point one. Absent parts count as 0.
    double promotion = isNonEmptyObject(dicSalesPromotionInfo) ? width * 95 / 320 : 0;
    double brand = isNonEmptyObject(dicBrandData) ? 46 : 0;
    double headerY = 64;
    double navigationY = 0;
    double buttonAlpha = 1;
    switch (position) {
    case barsUnderNavigationPosition:
        // Promotion and brand slide under the navigation bar and what follows them starts at 64.
        // With 95 and 46 points the header goes to 64 - 95 - 46 = -77.
        headerY = 64 - promotion - brand;
        viewStatusBar->setHidden(false);
        viewStatusBar->setBackgroundColor(ControlStyle::listBackground());
        break;
    case barsHiddenPosition:
        // Promotion, brand and the next 45 points end at 20, just under the status bar. With 95
        // and 46 the header goes to -166, and the navigation bar to -230, keeping its 64-point
        // lead over the header.
        headerY = 20 - promotion - brand - 45;
        navigationY = headerY - 64;
        viewStatusBar->setHidden(false);
        viewStatusBar->setBackgroundColor(UIColor::whiteColor());
        view()->bringSubviewToFront(viewStatusBar);
        break;
    default:
        // With all bars shown the button to the top fades out; the other two positions leave it
        // visible.
        buttonAlpha = 0;
        viewStatusBar->setHidden(true);
        break;
    }
    // Both are set before the animation starts, because its block resizes the table, which can
    // report a scroll and call this method again.
    isLoadingAnimation = true;
    enumShowPosintionType = position;
    WeakRef<TLGoodListVC> weakSelf = self<TLGoodListVC>();
    UIView::animateWithDuration(
        barAnimationSeconds,
        [weakSelf, headerY, navigationY, buttonAlpha] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto navigationFrame = strongSelf->superNavBarView->frame();
            navigationFrame.origin.y = navigationY;
            strongSelf->superNavBarView->setFrame(navigationFrame);
            strongSelf->view()->bringSubviewToFront(strongSelf->superNavBarView);
            auto headerFrame = strongSelf->viewHeader->frame();
            headerFrame.origin.y = headerY;
            strongSelf->viewHeader->setFrame(headerFrame);
            strongSelf->updateLayoutSubviews();
            if (strongSelf->superUpToTopBtn)
                strongSelf->superUpToTopBtn->setAlpha(buttonAlpha);
        },
        [weakSelf](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->isLoadingAnimation = false;
            // The list reached its top while the bars were moving: they come back now.
            if (strongSelf->tableView && strongSelf->tableView->contentOffset().y <= 0)
                strongSelf->showNavAndFliterView(allShownPosition);
        });
}

void TLGoodListVC::goToTopOnClick(UIControl&)
{
    if (!goodsList.empty())
        tableView->scrollToRowAtIndexPath(NSIndexPath(1, 0), UITableViewScrollPosition::Top, true);
    showNavAndFliterView(allShownPosition);
}

// Section 0 is the coupon line or the promotions, section 1 the goods.
std::optional<long> TLGoodListVC::numberOfSectionsInTableView(UITableView&) { return 2; }

long TLGoodListVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // The coupon line replaces the promotions, so it is one row whatever promoInfo holds.
    if (section == 0)
        return isFirstCoupon ? 1 : static_cast<long>(promoInfo.size());
    return static_cast<long>(goodsList.size());
}

std::optional<CGFloat> TLGoodListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0)
        return isFirstCoupon ? couponRowHeight : promoRowHeight;
    return isGridMode() ? gridRowHeight : listRowHeight;
}

std::optional<CGFloat> TLGoodListVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 0.0; }

std::optional<CGFloat> TLGoodListVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0.0; }

Ref<UITableViewCell> TLGoodListVC::promotionCell(UITableView& table, const NSIndexPath& indexPath)
{
    double width = ControlStyle::screenWidth();
    auto cell = table.dequeueReusableCellWithIdentifier(promoCellIdentifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, promoCellIdentifier);
        cell->setBackgroundColor(ControlStyle::listBackground());
        cell->contentView()->setBackgroundColor(ControlStyle::listBackground());
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
    }
    // A reused cell still has the label and arrow, or the coupon view, of its last use. The loop
    // runs over a copy, since removing a view changes the list of subviews.
    for (auto& subview : std::vector(cell->contentView()->subviews()))
        subview->removeFromSuperview();
    if (isFirstCoupon) {
        // Built once and put into the cell again on each reload, so it keeps the strDes of its
        // first showing until searchModuleFinish discards it.
        if (!viewCoupon) {
            viewCoupon = std::make_shared<UIView>();
            viewCoupon->initWithFrame(CGRectMake(0, 0, width, couponRowHeight));
            viewCoupon->setBackgroundColor(ControlStyle::rgbColor(255, 253, 241));
            auto label = std::make_shared<UILabel>();
            label->initWithFrame(CGRectMake(9, 0, width - 18, couponRowHeight));
            label->setText(strDes);
            label->setTextColor(ControlStyle::rgbColor(255, 128, 0));
            label->setFont(UIFont::systemFontOfSize(12));
            label->setTextAlignment(NSTextAlignment::Center);
            viewCoupon->addSubview(label);
            auto line = std::make_shared<UIView>();
            line->initWithFrame(CGRectMake(0, 24.5, width, 0.5));
            line->setBackgroundColor(ControlStyle::borderGrey());
            viewCoupon->addSubview(line);
        }
        cell->contentView()->addSubview(viewCoupon);
        return cell;
    }
    auto row = static_cast<size_t>(indexPath.row());
    // While the promotion filter is on, the row offers the way back to all goods; otherwise it
    // names the promotion. A row past the end of promoInfo uses an empty Json instead of reading
    // outside the array.
    std::string text = isBigPromo
        ? std::string("返回查看全部商品")
        : "查看参与“" + JsonField::description(row < promoInfo.size() ? promoInfo[row] : Json(), "text") + "”活动商品";
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(-1, 4, width + 2, 36));
    label->setBackgroundColor(UIColor::whiteColor());
    label->setTextColor(ControlStyle::placeholderGrey());
    label->setFont(UIFont::systemFontOfSize(12));
    label->setTextAlignment(NSTextAlignment::Center);
    label->layer()->borderColor = ControlStyle::borderGrey();
    label->layer()->borderWidth = TLBUITools::scaleAdaptWidth(1);
    label->setText(text);
    cell->contentView()->addSubview(label);
    double textWidth = TLBExtension::tlSizeWithFont(text, label->font(), CGSizeMake(width, 36), 0).width;
    auto arrow = std::make_shared<UIImageView>();
    // The text is centred, so it ends at (textWidth + width) / 2, and the arrow stands 8 points
    // after it. A text of 200 on a 320-point screen ends at 260, with the arrow at 268.
    arrow->initWithFrame(CGRectMake((textWidth + width) / 2 + 8, 17, 5, 10));
    arrow->setImage(UIImage::imageNamed("goodListPromoArrows"));
    cell->contentView()->addSubview(arrow);
    return cell;
}

Ref<UITableViewCell> TLGoodListVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0)
        return promotionCell(table, indexPath);
    auto row = static_cast<size_t>(indexPath.row());
    // A row beyond goodsList gets a null Json, so a table that asks with an outdated row count
    // does not read past the end.
    Json item = row < goodsList.size() ? goodsList[row] : Json();
    if (isGridMode()) {
        auto cell
            = std::dynamic_pointer_cast<TLGoodGridCell>(table.dequeueReusableCellWithIdentifier(gridCellIdentifier));
        // The delegate is set only on creation, as this screen is the owner of each row it makes.
        // Grid and list cells have separate identifiers, so a cell left from the other mode is not
        // handed out here.
        if (!cell) {
            cell = std::make_shared<TLGoodGridCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, gridCellIdentifier);
            cell->setDelegate(std::static_pointer_cast<TLGoodGridCellDelegate>(self<TLGoodListVC>()));
        }
        cell->setItems(item);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLGoodListCell>(table.dequeueReusableCellWithIdentifier(listCellIdentifier));
    if (!cell) {
        cell = std::make_shared<TLGoodListCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, listCellIdentifier);
        cell->setDelegate(std::static_pointer_cast<TLGoodListCellDelegate>(self<TLGoodListVC>()));
    }
    // Set on each use, because a reused row still carries the path of its earlier place.
    cell->setIndexPath(indexPath);
    cell->setGoodsDict(item);
    return cell;
}

void TLGoodListVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    removeMoreView();
    table.deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section() == 0) {
        // Only the first promotion row reacts, matching togglePromotion, which uses promoInfo[0].
        // The coupon line does nothing when tapped.
        if (indexPath.row() == 0 && !isFirstCoupon)
            togglePromotion();
        return;
    }
    auto row = static_cast<size_t>(indexPath.row());
    // A grid row can hold two goods, so a tap on the row does not tell which one is meant; opening
    // from here is for list mode only.
    if (isGridMode() || row >= goodsList.size())
        return;
    WeakRef<TLGoodListVC> weakSelf = self<TLGoodListVC>();
    // The entry is copied now, because goodsList may be replaced or converted before the delayed
    // block runs.
    Json entry = goodsList[row];
    DispatchQueue::main()->after(openPageDelay, [weakSelf, entry] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->pushGoodsDetailWithDict(entry);
    });
}

// Switches the promotion filter on with the first promotion's id, or off with an empty id, which
// the request leaves out. The query is changed before requestWithAddMore, so the new first page
// already reflects it.
void TLGoodListVC::togglePromotion()
{
    if (!isBigPromo) {
        isBigPromo = true;
        _query->bigPromo = promoInfo.empty() ? std::string() : JsonField::description(promoInfo[0], "id");
        requestWithAddMore(false);
        TLGoodListBCL::goodListShaiXuanType(3, "", trackingPageName(), trackingFromType());
    } else {
        isBigPromo = false;
        _query->bigPromo = "";
        requestWithAddMore(false);
    }
}

void TLGoodListVC::scrollViewWillBeginDragging(UIScrollView& scrollView)
{
    if (&scrollView != tableView.get())
        return;
    // Scroll direction is measured from where the drag began, not from the previous scroll step.
    beginContentOffset = scrollView.contentOffset();
}

void TLGoodListVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (&scrollView != tableView.get())
        return;
    CGPoint offset = scrollView.contentOffset();
    double tableHeight = scrollView.frame().size.height;
    double contentHeight = scrollView.contentSize().height;
    // Asks for the next page once the list is pulled past its end: with 20 rows of 125 points
    // (2500) in a 459-point table, beyond an offset of 2041. It needs no load in progress and a
    // page left to fetch.
    if (offset.y + tableHeight > contentHeight && !isLoading && !_pageGuard.isHeld()
        && _query->currentPage < totalPage) {
        // Raised before sending, since the request takes the page number from the query;
        // requestError lowers it again if the page fails.
        _query->currentPage += 1;
        requestWithAddMore(true);
    }
    double begin = beginContentOffset ? beginContentOffset->y : 0;
    // Truncation toward zero ignores movements below one point: from 300 to 299.4 is 0, to 298.5
    // is -1. Moving down the list hides the bars, moving back shows the header under the
    // navigation bar. The upward case also requires being above the end of the content, so the
    // bounce back from the bottom does not bring the bars out.
    long change = static_cast<long>(std::trunc(offset.y - begin));
    // A list at its top shows its bars, however it came there (a drag, a program's scroll, steps back up).
    if (offset.y <= 0)
        showNavAndFliterView(allShownPosition);
    else if (change >= 1)
        showNavAndFliterView(barsHiddenPosition);
    else if (change <= -1 && offset.y < contentHeight - tableHeight)
        showNavAndFliterView(barsUnderNavigationPosition);
    // The button to the top appears after one and a half table heights, 688.5 points for a
    // 459-point table.
    if (superUpToTopBtn)
        superUpToTopBtn->setHidden(offset.y < 1.5 * tableHeight);
    updatePageIndicator();
}

// Shows the position of the last visible row among all goods. In grid mode row index 4 counts as 2
// * (4 + 1) = 10, which a total of 9 cuts to 9. A total of 0 sets no limit.
void TLGoodListVC::updatePageIndicator()
{
    auto visible = tableView->indexPathsForVisibleRows();
    if (visible.empty() || goodsList.empty())
        return;
    long last = visible.back().row();
    long current = isGridMode() ? 2 * (last + 1) : last + 1;
    // A grid's last row may hold one goods: the count never passes the total.
    if (totalCount > 0)
        current = std::min<long>(current, totalCount);
    numView->changeCurNum(static_cast<std::int32_t>(current), totalCount);
    numView->show(true);
}

void TLGoodListVC::scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate)
{
    // If the list goes on gliding the indicator stays, and scrollViewDidEndDecelerating hides it
    // when the list stops.
    if (&scrollView == tableView.get() && !willDecelerate)
        numView->show(false);
}

void TLGoodListVC::scrollViewDidEndDecelerating(UIScrollView& scrollView)
{
    if (&scrollView == tableView.get())
        numView->show(false);
}

// Shows or removes the recommendations for a search without goods. Hiding touches the warning view
// only if recommendations were up. The view is built at most once per showing and reloaded on each
// call.
void TLGoodListVC::showReCommendView(bool show)
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    if (!show) {
        if (viewRecommend) {
            viewRecommend->removeFromSuperview();
            hiddenWarningView();
            viewRecommend.reset();
        }
        return;
    }
    if (!viewRecommend) {
        viewRecommend = std::make_shared<TLFRecommendView>();
        viewRecommend->initWithFrame(CGRectMake(0, 0, width, height - 64));
        viewRecommend->superVC = self<TLGoodListVC>();
        auto parameter = std::make_shared<TLMBigDataRequestParam>();
        parameter->boxid = "box214";
        parameter->uni = "box214";
        parameter->currentpage = "1";
        viewRecommend->modelRequestParam = parameter;
        viewRecommend->strEmptyTip = "宝贝没找到 T_T";
        viewRecommend->strEmptyImageName = "warning_noResult";
    }
    viewRecommend->reloadData();
    showEmptyViewWithCustomView(viewRecommend, CGRectMake(0, 64, width, height - 64), view());
}

void TLGoodListVC::showSearchView(UIControl&)
{
    removeMoreView();
    // The search screen is created by class name and driven by selectors, each checked first. If
    // the class is not registered the tap does nothing.
    auto search = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLSearchModuleVC"));
    if (!search)
        return;
    if (search->respondsToSelector("initWithFromTableBar:"))
        search->performSelector("initWithFromTableBar:", { Value(false) });
    // The search screen answers through this delegate, by the searchModuleFinish and
    // searchModuleCancel selectors registered above.
    NamedSetters::setKey(*search, "delegate", Value(self<TLGoodListVC>()));
    auto navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(search);
    presentViewController(navigation, false);
    TLBUITools::showBottomView(false, false);
    if (search->respondsToSelector("changeSearchBarText:"))
        search->performSelector("changeSearchBarText:", { Value(searchText()) });
}

void TLGoodListVC::searchModuleCancel(const Ref<NSObject>&) { dismissViewControllerAnimated(false); }

// Starts a new search in this same screen. The fresh query drops the filters, page and promotion
// of the old one, so isBigPromo is cleared with it to keep the promotion row's text in step.
void TLGoodListVC::searchModuleFinish(
    const Ref<NSObject>&, const std::string& keyword, const std::optional<std::string>& catId)
{
    auto protectedSelf = self<TLGoodListVC>();
    dismissViewControllerAnimated(false);
    isFromSearch = true;
    isBigPromo = false;
    isNotNewSearch = false;
    startFreshQuery();
    _query->catId = catId;
    if (isNonEmptyText(catId))
        _query->extraWord = keyword;
    else
        _query->keyWord = keyword;
    searchView->searchTextField->setText(keyword);
    // Gives section 0 back to the promotions; the coupon view is dropped below so that its old
    // text cannot return.
    isFirstCoupon = false;
    _query->blueActivityId = "";
    if (viewCoupon) {
        viewCoupon->removeFromSuperview();
        viewCoupon.reset();
    }
    // Unset, it makes the next reply count as a new search in handleGoodsReply, so the filters are
    // rebuilt even for the same keyword.
    _query->receiveKeyword.reset();
    hiddenWarningView();
    // Last on purpose: no request is sent directly here, and choosing the first sort button works
    // with the query as prepared above.
    viewHeader->selectSortBtnWithIndex(0);
}

void TLGoodListVC::btnClickBack(UIControl&)
{
    // Popping may release the last reference to this screen while the method is still running.
    auto protectedSelf = self<TLGoodListVC>();
    // The delegate is told either through its interface or, if it only answers the selector, by
    // name; one with neither is passed over.
    if (auto listener = delegate.lock()) {
        if (auto* tracker = dynamic_cast<TLGoodListVCBCLdeleagte*>(listener.get()))
            tracker->changeValue("列表页");
        else if (listener->respondsToSelector("changeValue:"))
            listener->performSelector("changeValue:", { Value("列表页") });
    }
    // Discarded before the pop, and only if it is this screen's own. A list underneath installs
    // its own query again in viewWillAppear.
    if (TLGLParameterModel::isShared(_query))
        TLGLParameterModel::destory();
    auto navigation = navigationController();
    if (!navigation)
        return;
    // A list opened by voice search returns to the root screen and skips the screens in between.
    if (isFrom == voiceSearchOrigin)
        navigation->popToRootViewControllerAnimated(true);
    else
        navigation->popViewControllerAnimated(true);
}

void TLGoodListVC::refreshCity()
{
    // Goods and filters depend on the address, so the next reply must count as new and rebuild the
    // filters although the search text is the same.
    _query->receiveKeyword.reset();
    // A list under another one asks again once its own query is back in place.
    if (!TLGLParameterModel::isShared(_query)) {
        _isRefreshPending = true;
        return;
    }
    requestWithAddMore(false);
}

std::string TLGoodListVC::trackingPageName() const { return isFromSearch ? "搜索结果页" : "商品列表"; }

void TLGoodListVC::sendStateBCL()
{
    // Only the number of goods shown is recorded: counted in place, since a copy of every page's goods on each
    // new page made the list's cost grow with its length.
    std::size_t shownGoods = 0;
    // In grid mode the row sizes are added up: rows of 2, 2 and 1 make 5. A row that is not an
    // array makes the count 0, in line with getListArray, which rejects such data as a whole.
    if (!isGridMode()) {
        shownGoods = goodsList.size();
    } else if (goodsList.is_array()) {
        for (const auto& row : goodsList) {
            if (!row.is_array()) {
                shownGoods = 0;
                break;
            }
            shownGoods += row.size();
        }
    }
    // An unset keyword, as in a category search, is passed on as JSON null and not as empty text.
    Json keyWord = _query->keyWord ? Json(*_query->keyWord) : Json();
    if (!isFromSearch) {
        TLGoodListBCL::goodListFinishBCLWithsanJiLevelDict(Json(), _query->currentPage, prop27);
        return;
    }
    // requestFinish already sends a state of its own for a screen with mdicFenLeiBCL, so the
    // search report is left out.
    if (isNonEmptyObject(mdicFenLeiBCL))
        return;
    // A hot search counts as 1 even if isFrom names the voice search, which gives 3; other
    // searches are 0.
    long searchType = isFromHotSearch ? 1 : (isFrom == voiceSearchOrigin ? 3 : 0);
    long tab = 0;
    // The tab index is asked for by name. Without an application delegate that answers, or with a
    // reply that is not a number, the tab stays 0 and the search counts as started from home.
    if (auto application = appDelegate(); application && application->respondsToSelector("getCurNavControllerIndex")) {
        auto index = application->performSelector("getCurNavControllerIndex", {}).jsonOr(Json());
        if (index.is_number())
            tab = JsonNumber::integerOr<long>(index, 0);
    }
    // Home 0, category 3 (a list's search), discovery 1; the cart and account tabs open no search: 3.
    long local = tab == 0 ? 0 : (tab == 2 ? 1 : 3);
    // Overseas searches have their own report, which carries neither the page number nor the place
    // the search came from.
    if (searchGoodsType == 1) {
        TLGoodListBCL::seachHaiWaiGouGoodListFinishBCLWithSearchWord(keyWord, shownGoods, prop27);
        return;
    }
    TLGoodListBCL::seachGoodListFinishBCLWithLocal(
        local, searchType, keyWord, shownGoods, _query->currentPage, prop27, "商品");
}
