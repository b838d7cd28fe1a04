/*
 * Loads one order in two steps, turns it into rows and answers the table's questions about them.
 * Basic information comes first and, unless the order is in "state_pay", the shipping histories
 * follow; both paths end in initVariable and then initNecessaryViews. initVariable fills arrays of
 * cell class names, heights and row models, and the table methods read those by section and row,
 * so the arrays must stay parallel and be filled before the table is created or reloaded.
 * Recommendations load on their own, page by page, into the last section. Reply blocks hold the
 * screen weakly, and a new load of one kind cancels the one before it.
 */
#include "src/orders/detail/TLFDingDanXiangQingVC.h"

#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/foundation/NamedSetters.h"
#include "src/network/SBRequest.h"
#include "src/network/TLNetWorking.h"
#include "src/orders/TLDDXQ_DingDanGenZongRequest.h"
#include "src/orders/detail/OrderDetailActions.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/OrderScreenWarnings.h"
#include "src/orders/detail/TLDDXQ_JBXX_OrderHistoriesModel.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/orders/detail/TLDDXQ_YongHuJiBenXinXiRequest.h"
#include "src/orders/detail/TLFDDGZConsigneCell.h"
#include "src/orders/detail/TLFDDXQDianPuCell.h"
#include "src/orders/detail/TLFDDXQGuessLikeCell.h"
#include "src/orders/detail/TLFDDXQHuoQuXDKInfoCell.h"
#include "src/orders/detail/TLFDDXQOnlinesServiceCell.h"
#include "src/orders/detail/TLFDDXQOrderStatusCell.h"
#include "src/orders/detail/TLFDDXQOrderTraceCell.h"
#include "src/orders/detail/TLFDDXQShopCell.h"
#include "src/orders/detail/TLFDDXQTool.h"
#include "src/orders/detail/TLFGiftCouponCell.h"
#include "src/orders/detail/TLFInvoiceInfoCell.h"
#include "src/orders/detail/TLFOrderNumCell.h"
#include "src/orders/detail/TLFPayDetailCell.h"
#include "src/orders/detail/TLFPaymentCell.h"
#include "src/orders/detail/TLFTuiJianInfoCell.h"
#include "src/orders/detail/TLFTuloBeanInfoCell.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

// Gives each text property its registered setter from the member pointer alone, so the
// registration below needs no lambda per field.
template <std::string TLFDingDanXiangQingVC::*Field>
constexpr auto detailSetText = NamedSetters::setText<TLFDingDanXiangQingVC, Field>;

}

// Openers that know this screen by class name reach it through these strings, so a renamed member
// must keep its registered name or they no longer find it.
TULO_REGISTER_CLASS(TLFDingDanXiangQingVC, TULO_PROPERTY(strOrderId), TULO_PROPERTY(strShippingGroupId),
    TULO_PROPERTY(intDuration), TULO_PROPERTY(payExpiryTime), TULO_PROPERTY(payDepositExpiryTime),
    TULO_PROPERTY(payBalanceExpiryTime), TULO_PROPERTY(prop27),
    TULO_METHOD("setStrOrderId:", detailSetText<&TLFDingDanXiangQingVC::strOrderId>),
    TULO_METHOD("setStrShippingGroupId:", detailSetText<&TLFDingDanXiangQingVC::strShippingGroupId>),
    TULO_METHOD("setPayExpiryTime:", detailSetText<&TLFDingDanXiangQingVC::payExpiryTime>),
    TULO_METHOD("setPayDepositExpiryTime:", detailSetText<&TLFDingDanXiangQingVC::payDepositExpiryTime>),
    TULO_METHOD("setPayBalanceExpiryTime:", detailSetText<&TLFDingDanXiangQingVC::payBalanceExpiryTime>),
    TULO_METHOD("setIntDuration:", OrderDetailActions::setIntDuration<TLFDingDanXiangQingVC>),
    TULO_METHOD("req_mainOrderViewBasicInfo",
        [](TLFDingDanXiangQingVC& self, const Values&) {
            self.req_mainOrderViewBasicInfo();
            return Value();
        }),
    TULO_METHOD("setRefreshOrderListBlock:", [](TLFDingDanXiangQingVC& self, const Values& arguments) {
        // No argument, or one that is not a callback, clears the block instead of leaving the
        // earlier one in place.
        auto* callback = arguments.empty() ? nullptr : arguments[0].callback();
        if (!callback) {
            self.refreshBlock = nullptr;
            return Value();
        }
        // The callback is copied into the lambda because the pointer leads into the argument list,
        // which need not outlive this call. The operation is passed on as a list of one value.
        self.refreshBlock = [block = *callback](const Json& operation) { block({ Value(operation) }); };
        return Value();
    }))

TLFDingDanXiangQingVC::~TLFDingDanXiangQingVC()
{
    // Each request may still be null here: the screen can go before that stage of loading was
    // reached. The action request is left alone on purpose of actionInFlight, which lets its reply
    // be handled after the screen has gone.
    if (requestYongHuJiBenXinXi)
        requestYongHuJiBenXinXi->cancelRequest();
    if (requestDingDanGenZong)
        requestDingDanGenZong->cancelRequest();
    if (reqTuiJianShop)
        reqTuiJianShop->cancelAllRequest();
}

void TLFDingDanXiangQingVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initNavView();
    req_mainOrderViewBasicInfo();
}

void TLFDingDanXiangQingVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    // The status row may have scrolled away with its countdown still running: stop every status cell the table
    // made, visible or not.
    if (!sbTableView)
        return;
    // Covers status cells on screen; the weak reference below covers the last one configured, even
    // when scrolled off. The same cell can be reached both ways and is then stopped twice.
    for (auto& cell : sbTableView->visibleCells())
        if (auto status = std::dynamic_pointer_cast<TLFDDXQOrderStatusCell>(cell))
            status->stopTimer();
    if (auto status = statusCell.lock())
        status->stopTimer();
}

// Runs before the first request, because initNecessaryViews later looks for the right button made
// here in order to show it.
void TLFDingDanXiangQingVC::initNavView()
{
    auto protectedSelf = self<TLFDingDanXiangQingVC>();
    createNavBarViewWithTitle(std::string("订单详情"));
    createNavLeftBtnWithItem(std::string(), { protectedSelf, &TLFDingDanXiangQingVC::btnClickBack });
    WeakRef<TLFDingDanXiangQingVC> weakSelf = protectedSelf;
    // The screen holds the bar and the bar its button, so a strong capture in this action would
    // keep the screen alive for good.
    createNavRightBtnWithItem(
        std::string("删除订单"), TLBControlAction { WeakRef<NSObject>(protectedSelf), [weakSelf](UIControl&) {
                                                       if (auto strongSelf = weakSelf.lock())
                                                           strongSelf->shanChuDingDan();
                                                   } });
    // Hidden until a reply says isCanBedelete is "Y"; initNecessaryViews then shows it.
    if (auto right = superNavBarView ? superNavBarView->btnRight() : nullptr)
        right->setHidden(true);
}

// The entry to the whole loading chain: the first load, the retry after a failure and the status
// row's reload all come through here.
void TLFDingDanXiangQingVC::req_mainOrderViewBasicInfo()
{
    auto protectedSelf = self<TLFDingDanXiangQingVC>();
    // Returns before the cancel below, so without a network a request already on its way is not
    // called off.
    if (SBReachability::currentNetworkStatus() == 0) {
        showNoNetWarningView();
        return;
    }
    hiddenNoNetWarningView();
    // Dropping the earlier request keeps two replies from both building the page when reloads
    // follow closely.
    if (requestYongHuJiBenXinXi) {
        requestYongHuJiBenXinXi->cancelRequest();
        requestYongHuJiBenXinXi = nullptr;
    }
    // Three shapes: both ids send orderId, shippingGroupId and duration; an order id alone sends
    // just orderId; without an order id the object stays empty, even if a shipping group is set.
    Json params = Json::object();
    if (!strShippingGroupId.empty() && !strOrderId.empty())
        params = { { "orderId", strOrderId }, { "shippingGroupId", strShippingGroupId }, { "duration", intDuration } };
    else if (!strOrderId.empty())
        params = { { "orderId", strOrderId } };
    requestYongHuJiBenXinXi = std::make_shared<TLDDXQ_YongHuJiBenXinXiRequest>();
    WeakRef<TLFDingDanXiangQingVC> weakSelf = protectedSelf;
    // The request is stored in the member before it is sent, so that the destructor or a later
    // reload can cancel it.
    requestYongHuJiBenXinXi->reqWithViewParamsUrl(
        view(), params, std::string(),
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            auto* basic = dynamic_cast<TLDDXQ_YongHuJiBenXinXiRequest*>(&request);
            if (strongSelf && basic)
                strongSelf->parseBasicInfo(basic->modelJiBenXinXi);
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showLoadDataFailedView();
        });
}

// Takes the reply of the first step and decides whether a second one is needed. A null model
// counts as a failed load and shows the retry view.
void TLFDingDanXiangQingVC::parseBasicInfo(const Ref<TLDDXQ_JiBenXinXiModel>& model)
{
    // The page view is sent for each reply that gets here, reloads and null models included.
    // DDXQJBXXMaiMa reduces the dictionary to its fixed keys, so prop27 has to be set before that
    // call.
    auto page = TLFDDXQTool::DDXQPushMaiMa("订单详情");
    page["prop27"] = prop27;
    if (auto state = TLFDDXQTool::DDXQJBXXMaiMa(page); state.is_object()) {
        if (!maiMa)
            maiMa = std::make_shared<TLSC_MaiMa>();
        maiMa->sendState(state, 2);
    }
    model_JiBenXinXi = model;
    if (!model) {
        showLoadDataFailedView();
        return;
    }
    // This status builds the page at once, with no request for shipping histories. For any other
    // status nothing is built until the second request has answered or failed.
    if (model->orderHead().orderStatusCode == "state_pay") {
        initVariable();
        initNecessaryViews();
        return;
    }
    req_mainOrderViewShipping_URL();
}

void TLFDingDanXiangQingVC::req_mainOrderViewShipping_URL()
{
    if (requestDingDanGenZong) {
        requestDingDanGenZong->cancelRequest();
        requestDingDanGenZong = nullptr;
    }
    // Without an order id there is nothing to ask for, yet the chain has to go on: the null
    // histories still lead to the build.
    if (strOrderId.empty()) {
        parseShippingInfo(nullptr);
        return;
    }
    requestDingDanGenZong = std::make_shared<TLDDXQ_DingDanGenZongRequest>();
    // The failure block below builds the page anyway, so a failed request here is not reported to
    // the user.
    requestDingDanGenZong->setIsNotShowToastView(true);
    WeakRef<TLFDingDanXiangQingVC> weakSelf = self<TLFDingDanXiangQingVC>();
    requestDingDanGenZong->reqWithViewParamsUrl(
        nullptr, Json { { "orderId", strOrderId }, { "shippingGroupId", strShippingGroupId } }, std::string(),
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            auto* shipping = dynamic_cast<TLDDXQ_DingDanGenZongRequest*>(&request);
            if (strongSelf)
                strongSelf->parseShippingInfo(shipping ? shipping->modelOrderHistories : nullptr);
        },
        [weakSelf](TLBaseDataRequest&) {
            // Failure is treated like an empty reply: the page appears without its trace row,
            // where a failure of the basic information shows the retry view instead.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->parseShippingInfo(nullptr);
        });
}

void TLFDingDanXiangQingVC::parseShippingInfo(const Ref<TLDDXQ_JBXX_OrderHistoriesModel>& model)
{
    // Stored even when null, so that histories from an earlier load do not put an old trace row on
    // the new page.
    model_OrderHistories = model;
    initVariable();
    initNecessaryViews();
}

// Rebuilds all rows from the two models. The recommended products are not touched, so a reload
// keeps the pages already fetched.
void TLFDingDanXiangQingVC::initVariable()
{
    // Cleared before the model check: without a model the table has no sections at all rather than
    // rows of the previous order.
    mArrOrderInfo.clear();
    mArrCellHeights.clear();
    mArrCellIdentifiers.clear();
    if (!model_JiBenXinXi)
        return;
    auto basic = std::static_pointer_cast<NSObject>(model_JiBenXinXi);
    std::vector<double> heights;
    std::vector<std::string> names;
    // Adds to the three lists together, which keeps index n of names, models and heights on the
    // same row. Adding to one of them alone would shift the rows after it.
    auto row = [&](const char* name, const Ref<NSObject>& model, double height) {
        names.emplace_back(name);
        mArrOrderInfo.push_back(model);
        heights.push_back(height);
    };
    row("TLFDDXQOrderStatusCell", basic, TLFDDXQOrderStatusCell::getCellHeightModel(basic));
    // The last history in the list is the one shown. With no histories the row is left out, and
    // every row below moves up by one.
    if (model_OrderHistories && !model_OrderHistories->orderHistories.empty()) {
        Ref<NSObject> latest = model_OrderHistories->orderHistories.back();
        row("TLFDDXQOrderTraceCell", latest, TLFDDXQOrderTraceCell::getCellHeightModel(latest));
    }
    row("TLFDDGZConsigneCell", basic, TLFDDGZConsigneCell::getCellHeightModel(basic));
    // This cell gets no model, but the null is still pushed to hold its place in mArrOrderInfo;
    // only its height is worked out from the order.
    row("TLFDDXQHuoQuXDKInfoCell", nullptr, TLFDDXQHuoQuXDKInfoCell::getCellHeightModel(basic));
    row("TLFDDXQDianPuCell", basic, TLFDDXQDianPuCell::getCellHeightModel(basic));

    const auto& detail = model_JiBenXinXi->orderDetail();
    // A null first product drops the whole block, gifts included. Otherwise null entries are
    // skipped one by one.
    if (!detail.productInfos.empty() && detail.productInfos.front()) {
        long returnType = model_JiBenXinXi->orderHead().showReturnBtn ? 1 : 0;
        for (auto& goods : detail.productInfos)
            if (goods)
                row("TLFDDXQShopCell", goods, TLFDDXQShopCell::getCellHeightModel(Value(goods), returnType));
        // A second pass, so that gifts come after all goods. Goods A with gift a, goods B and an
        // order gift g give the rows A, B, a, g. Gifts take height type 2, goods 1 or 0 depending
        // on the return button.
        for (auto& goods : detail.productInfos) {
            if (!goods)
                continue;
            for (auto& gift : goods->freeGiftForItem)
                if (gift)
                    row("TLFDDXQShopCell", gift, TLFDDXQShopCell::getCellHeightModel(Value(gift), 2));
        }
        for (auto& gift : detail.freeGiftForOrder)
            if (gift)
                row("TLFDDXQShopCell", gift, TLFDDXQShopCell::getCellHeightModel(Value(gift), 2));
    }
    row("TLFGiftCouponCell", basic, TLFGiftCouponCell::getCellHeightModel(basic));
    row("TLFDDXQOnlinesServiceCell", basic, TLFDDXQOnlinesServiceCell::getCellHeightModel(nullptr));
    row("TLFPaymentCell", basic, TLFPaymentCell::getCellHeightModel(basic));
    row("TLFInvoiceInfoCell", basic, TLFInvoiceInfoCell::getCellHeightModel(basic));
    row("TLFTuloBeanInfoCell", basic, TLFTuloBeanInfoCell::getCellHeightModel(basic));
    row("TLFPayDetailCell", basic, TLFPayDetailCell::getCellHeightModel(basic));
    row("TLFOrderNumCell", basic, TLFOrderNumCell::getCellHeightModel(basic));
    // The order of these pushes fixes the section numbers: 0 the order, 1 the guess-you-like
    // heading, 2 the recommendations. parseRecommendations changes heights at index 1 and at the
    // back, and the row count tests for section 2.
    mArrCellHeights.push_back(heights);
    mArrCellIdentifiers.push_back(names);
    mArrCellHeights.push_back({ TLFDDXQGuessLikeCell::getCellHeightModel(basic) });
    mArrCellIdentifiers.push_back({ "TLFDDXQGuessLikeCell" });
    // One height and one name serve all rows of this section; their number comes from
    // mArrTuiJianInfo instead.
    mArrCellHeights.push_back({ TLFTuiJianInfoCell::getCellHeightModel(TLFTuiJianInfoCell::ProductRow {}) });
    mArrCellIdentifiers.push_back({ "TLFTuiJianInfoCell" });
}

void TLFDingDanXiangQingVC::initNecessaryViews()
{
    auto protectedSelf = self<TLFDingDanXiangQingVC>();
    using namespace OrderDetailLayout;
    double width = screenWidth();
    double height = ControlStyle::screenHeight();
    // Made on the first build only, since this method runs again on each reload.
    if (!superUpToTopBtn) {
        createUpToTopButtonAddTarget(
            TLBControlAction { protectedSelf, &TLFDingDanXiangQingVC::goToTopOnClick }, view());
        // On a 375 by 667 screen the button sits at x 324, y 530: 7 points from the right edge and
        // 46 above the strip the table leaves for the bottom bar.
        superUpToTopBtn->setFrame(CGRectMake(width - 51, height - 137, 44, 44));
    }
    if (model_JiBenXinXi && model_JiBenXinXi->orderHead().isCanBedelete == "Y") {
        if (auto right = superNavBarView ? superNavBarView->btnRight() : nullptr)
            right->setHidden(false);
    }
    initTableView();
    initDiBuView();
    // Asked for only while none are shown, so a reload after an action neither repeats nor loses
    // pages.
    if (mArrTuiJianInfo.empty())
        req_collectionListGuessUrLike_URL();
}

// Needs model_JiBenXinXi to be set and the row arrays to be filled: the model is read below
// without a check.
void TLFDingDanXiangQingVC::initTableView()
{
    auto protectedSelf = self<TLFDingDanXiangQingVC>();
    using namespace OrderDetailLayout;
    if (!sbTableView) {
        double width = screenWidth();
        double height = ControlStyle::screenHeight();
        // Below the 64 points of the navigation bar and above the bottom bar: a 667 point screen
        // gives a height of 667 - 64 - 47 = 556.
        sbTableView = TLBTableView::getWithFrame(
            CGRectMake(0, 64, width, height - 64 - bottomBarHeight), protectedSelf, UITableViewStyle::Plain);
        sbTableView->setFuncIsPullDownValid(false, true);
        if (sbTableView->pullUpView)
            sbTableView->pullUpView->setUploadNoMoreKeyWord("看完喽，下次再逛吧");
        sbTableView->allowsSelection = false;
        view()->addSubview(sbTableView);
    } else {
        // The frame, the scroll position owner and the pull-up view are kept; only the rows are
        // read again.
        sbTableView->reloadData();
    }
    const auto& detail = model_JiBenXinXi->orderDetail();
    // The platform's own goods use service type "1" with a fixed name and no shop id; others use
    // "3" with the shop's own name and id, or empty texts when there is no shop record.
    if (detail.isTulo == "Y")
        showZXKF("1", "途洛在线自营", std::string());
    else
        showZXKF("3", detail.shopInfo ? detail.shopInfo->bbcShopName : std::string(),
            detail.shopInfo ? detail.shopInfo->bbcShopId : std::string());
}

void TLFDingDanXiangQingVC::showZXKF(
    const std::string& serviceType, const std::string& shopName, const std::string& shopId)
{
    // The conditional yields a temporary shared pointer, not a reference into the model; binding
    // it to a const reference keeps it alive to the end of the method. Without a shop record, or
    // without its "Y", no status is asked for, whatever the service type.
    const auto& shop = model_JiBenXinXi ? model_JiBenXinXi->orderDetail().shopInfo : nullptr;
    if (!shop || shop->showOnlineCustomerService != "Y")
        return;
    WeakRef<TLFDingDanXiangQingVC> weakSelf = self<TLFDingDanXiangQingVC>();
    // Kept in a member so that the entry outlives this call while its answer is pending. The next
    // build replaces it.
    ZXKF = OrderDetailActions::onlineServiceEntry(
        self(), shopName, serviceType, shopId, [weakSelf](bool isOnline, bool isOpen) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->parseOnlineService(isOnline, isOpen);
        });
}

void TLFDingDanXiangQingVC::parseOnlineService(bool isOnline, bool isOpen)
{
    // The answer goes to two places: the model, from which cells configured later read it, and the
    // cells on screen now, which would otherwise show the old state until the next reload.
    if (model_JiBenXinXi) {
        model_JiBenXinXi->isOpen = isOpen;
        model_JiBenXinXi->isOnline = isOnline;
    }
    if (!sbTableView)
        return;
    for (auto& cell : sbTableView->visibleCells()) {
        if (auto service = std::dynamic_pointer_cast<TLFDDXQOnlinesServiceCell>(cell)) {
            service->setServiceIsOpen(isOpen);
            service->setServiceIsOnline(isOnline);
        }
    }
}

int TLFDingDanXiangQingVC::currentPageNum()
{
    // Writes the corrected value back, so the initial 0 becomes page 1 at the first reading.
    if (pageNum <= 0)
        pageNum = 1;
    return pageNum;
}

Json TLFDingDanXiangQingVC::bigDataParam()
{
    return OrderDetailActions::recommendationFields(model_JiBenXinXi.get(), currentPageNum());
}

void TLFDingDanXiangQingVC::req_collectionListGuessUrLike_URL()
{
    if (reqTuiJianShop) {
        reqTuiJianShop->cancelAllRequest();
        reqTuiJianShop = nullptr;
    }
    // Builds the parameters from the current page number, which moves on only after a page has
    // been read.
    auto request = OrderDetailActions::recommendationRequest(bigDataParam());
    if (!request)
        return;
    reqTuiJianShop = request;
    request->holdUntilEnded(recommendGuard);
    // The screen holds the request, so its blocks hold the screen weakly: a closed screen goes at once.
    WeakRef<TLFDingDanXiangQingVC> weakSelf = self<TLFDingDanXiangQingVC>();
    request->netWorkWithURL(
        std::nullopt, Json(),
        [weakSelf](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // A reply without its request object cannot be read, so only the pull-up indicator is
            // ended.
            if (sent)
                strongSelf->parseRecommendations(*sent);
            else if (strongSelf->sbTableView)
                strongSelf->sbTableView->didLoadFinish();
        },
        [weakSelf](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            // pageNum is unchanged after a failure, so the next pull-up asks for the same page
            // again.
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->sbTableView)
                strongSelf->sbTableView->didLoadFinish();
        });
}

// Reads the product list by registered names, adds it to the rows, settles whether more pages
// follow and moves the page number on.
void TLFDingDanXiangQingVC::parseRecommendations(TLNetWorking& request)
{
    auto& registry = ClassRegistry::shared();
    auto list = registry.performOn(request, "firstProductList", {}).object();
    if (!list) {
        // An unreadable page ends the recommendations: those shown stay.
        if (sbTableView) {
            // On page 1 the pull-up stays as it was, so the page can be asked for again; from page
            // 2 on it is switched off.
            if (sbTableView->pullUpView && currentPageNum() > 1)
                sbTableView->pullUpView->setHasMore(false);
            sbTableView->didLoadFinish();
        }
        return;
    }
    // A list without the "lst" property, or with one that cannot be read, ends as an empty page
    // rather than as an error.
    std::vector<Ref<NSObject>> products;
    if (auto* property = registry.findProperty(list->className(), "lst"))
        products = property->accessor->getObjects(*list).value_or(std::vector<Ref<NSObject>> {});
    bool isFirstPage = currentPageNum() == 1;
    if (!products.empty()) {
        // Page 1 replaces what is shown, later pages add to it. The row height is set again along
        // with it.
        if (isFirstPage) {
            mArrTuiJianInfo.clear();
            if (!mArrCellHeights.empty())
                mArrCellHeights.back() = { TLFTuiJianInfoCell::getCellHeightModel(TLFTuiJianInfoCell::ProductRow {}) };
        }
        for (auto& product : products)
            if (product)
                mArrTuiJianInfo.push_back(product);
    } else if (isFirstPage) {
        // An empty first page also takes the heading's height down to 0, so that no heading stands
        // over an empty section. An empty later page changes no rows.
        mArrTuiJianInfo.clear();
        if (mArrCellHeights.size() > 1)
            mArrCellHeights[1] = { 0 };
    }
    // Stays 0 when the page info is missing or its total is not a string, and then no further page
    // is offered.
    long long totalPage = 0;
    if (auto info = request.valueForKey("modelPageInfo").object()) {
        auto value = info->valueForKey("totalPage");
        auto* total = value.json();
        if (total && total->is_string())
            totalPage = OrderDetailLayout::longLongValue(total->get<std::string>());
    }
    if (sbTableView) {
        // With 3 pages in total, page 1 gives 1 < 3 and more to load; page 3 gives 3 < 3 and the
        // end.
        if (sbTableView->pullUpView)
            sbTableView->pullUpView->setHasMore(currentPageNum() < totalPage);
        sbTableView->didLoadFinish();
        sbTableView->reloadData();
    }
    // Must stay last: the tests above need the number of the page just read, not of the next one.
    pageNum = currentPageNum() + 1;
}

std::optional<long> TLFDingDanXiangQingVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(mArrCellIdentifiers.size());
}

long TLFDingDanXiangQingVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // Two products to a row, rounded up: 5 products give 2 + 1 = 3 rows. The names array holds a
    // single entry for this section, so its size cannot serve as the count.
    if (section == 2)
        return static_cast<long>(mArrTuiJianInfo.size() / 2 + mArrTuiJianInfo.size() % 2);
    if (section < 0 || section >= static_cast<long>(mArrCellIdentifiers.size()))
        return 0;
    return static_cast<long>(mArrCellIdentifiers[static_cast<size_t>(section)].size());
}

std::optional<CGFloat> TLFDingDanXiangQingVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // A negative section turns into a very large unsigned number and is caught by the same bounds
    // test.
    auto section = static_cast<size_t>(indexPath.section());
    if (section >= mArrCellHeights.size() || mArrCellHeights[section].empty())
        return 0.0;
    auto& heights = mArrCellHeights[section];
    if (section == 0)
        return static_cast<size_t>(indexPath.row()) < heights.size() ? heights[static_cast<size_t>(indexPath.row())]
                                                                     : 0.0;
    return heights.front();
}

Ref<UITableViewCell> TLFDingDanXiangQingVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLFDingDanXiangQingVC>();
    auto section = static_cast<size_t>(indexPath.section());
    auto row = static_cast<size_t>(indexPath.row());
    if (section >= mArrCellIdentifiers.size() || mArrCellIdentifiers[section].empty())
        return std::make_shared<UITableViewCell>();
    auto& names = mArrCellIdentifiers[section];
    // The name is both the reuse identifier and the class to create, so a name added in
    // initVariable must be that of a registered TLFTableViewCell; otherwise an empty plain cell
    // appears.
    auto name = section == 0 ? (row < names.size() ? names[row] : std::string()) : names.front();
    auto cell = std::dynamic_pointer_cast<TLFTableViewCell>(tableView.dequeueReusableCellWithIdentifier(name));
    if (!cell) {
        cell = std::dynamic_pointer_cast<TLFTableViewCell>(ClassRegistry::shared().create(name));
        if (!cell)
            return std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, name);
    }
    double height = tableViewHeightForRowAtIndexPath(tableView, indexPath).value_or(0);
    WeakRef<TLFDingDanXiangQingVC> weakSelf = protectedSelf;
    if (section == 0) {
        if (auto goods = std::dynamic_pointer_cast<TLFDDXQShopCell>(cell)) {
            const auto& head = model_JiBenXinXi->orderHead();
            // Set on every pass, because a reused cell still carries the values from its last use.
            goods->isShowReturnBtn = head.showReturnBtn;
            goods->isShowActivation = head.activation;
            goods->isHWG = model_JiBenXinXi->order().orderKind() == 14;
        }
        // Remembered so that viewWillDisappear can stop its countdown after it has scrolled off.
        if (auto status = std::dynamic_pointer_cast<TLFDDXQOrderStatusCell>(cell))
            statusCell = status;
        // Class name and row are captured by value, and a reused cell gets a new block, so an
        // action reports the row the cell stands for now. The weak capture avoids a cycle from
        // screen to table to cell and back.
        auto className = cell->className();
        auto rowIndex = static_cast<long>(row);
        cell->DDXQBlock = [weakSelf, className, rowIndex](const Value& argument) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->rowAction(className, rowIndex, argument);
        };
        cell->setupCellModel(row < mArrOrderInfo.size() ? mArrOrderInfo[row] : nullptr, height);
        // Brings in an online status that arrived while this cell was off screen;
        // parseOnlineService reaches visible cells only.
        if (auto service = std::dynamic_pointer_cast<TLFDDXQOnlinesServiceCell>(cell); service && model_JiBenXinXi) {
            service->setServiceIsOpen(model_JiBenXinXi->isOpen);
            service->setServiceIsOnline(model_JiBenXinXi->isOnline);
        }
    } else if (section == 1) {
        cell->setupCellModel(nullptr, height);
    } else if (auto recommend = std::dynamic_pointer_cast<TLFTuiJianInfoCell>(cell)) {
        // Row 3 gets 10090 + 6 = 10096; less the base that is 6, the index of its first product in
        // mArrTuiJianInfo.
        recommend->tag = recommendTagBase + 2 * static_cast<long long>(row);
        recommend->DDXQBlock = [weakSelf](const Value& argument) {
            auto* tag = argument.json();
            auto strongSelf = weakSelf.lock();
            if (strongSelf && tag && tag->is_number_integer())
                strongSelf->enterTuiJianShopXiangQingTag(JsonNumber::integerOr(*tag, 0LL));
        };
        TLFTuiJianInfoCell::ProductRow items;
        // With 5 products row 2 starts at index 4; index 5 does not exist, so the last row holds
        // one product.
        auto first = 2 * row;
        if (first < mArrTuiJianInfo.size())
            items[static_cast<long long>(row)] = mArrTuiJianInfo[first];
        if (first + 1 < mArrTuiJianInfo.size())
            items[static_cast<long long>(row) + 1] = mArrTuiJianInfo[first + 1];
        recommend->setupCell(items, height);
    }
    return cell;
}

void TLFDingDanXiangQingVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
}

// Sorts a cell's callback by class name. What the argument means depends on the cell: a phone
// number, a button tag or nothing. A missing or unsuitable value reads as no text and as 0; a
// class not named here does nothing.
void TLFDingDanXiangQingVC::rowAction(const std::string& className, long row, const Value& argument)
{
    auto protectedSelf = self<TLFDingDanXiangQingVC>();
    auto* json = argument.json();
    auto text = json && json->is_string() ? std::optional<std::string>(json->get<std::string>()) : std::nullopt;
    long long number = json ? JsonNumber::integerOr<long long>(*json, 0) : 0;
    if (className == "TLFDDXQOrderStatusCell") {
        WeakRef<TLFDingDanXiangQingVC> weakSelf = protectedSelf;
        // Put off to a later turn of the main queue, so the reload starts after the status cell's
        // own callback has returned.
        DispatchQueue::main()->async([weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->req_mainOrderViewBasicInfo();
        });
    } else if (className == "TLFDDGZConsigneCell") {
        callPhoneNumber(text.value_or(std::string()));
    } else if (className == "TLFDDXQOrderTraceCell") {
        // The trace row reports two things through one block: a text is a number to call, anything
        // else opens the full trace.
        if (text)
            callPhoneNumber(*text);
        else
            enterOrderTraceVC();
    } else if (className == "TLFDDXQHuoQuXDKInfoCell") {
        enterCheckXDK();
    } else if (className == "TLFDDXQDianPuCell") {
        enterShopLink();
    } else if (className == "TLFDDXQShopCell") {
        // The row counts from the top of section 0, status and shop rows included, so it indexes
        // mArrOrderInfo and not the order's product list.
        parseGoodsActionRow(row, number);
    } else if (className == "TLFDDXQOnlinesServiceCell") {
        parseOnlineSericeTag(number);
    } else if (className == "TLFInvoiceInfoCell") {
        enterCheckInvoice();
    }
}

void TLFDingDanXiangQingVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (!superUpToTopBtn || !sbTableView)
        return;
    // The button shows once the table has moved by one and a half of its own heights, so 834
    // points for a height of 556.
    superUpToTopBtn->setHidden(scrollView.contentOffset().y < 1.5 * sbTableView->frame().size.height);
}

void TLFDingDanXiangQingVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() != PullRefreshView::pullUp)
        return;
    // Ends the pull at once while a page is on its way; going on would cancel that request and
    // start it over.
    if (view.finishIfHeld(recommendGuard))
        return;
    req_collectionListGuessUrLike_URL();
}

void TLFDingDanXiangQingVC::goToTopOnClick(TLBButton&)
{
    if (sbTableView)
        sbTableView->setContentOffset(CGPointMake(0, 0), true);
}

void TLFDingDanXiangQingVC::btnClickBack(TLBButton&) { leaveScreen(); }

void TLFDingDanXiangQingVC::leaveScreen()
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFDingDanXiangQingVC::showNoNetWarningView()
{
    // The cast relies on the callback being handed this same screen, passed here as *this.
    OrderScreenWarnings::showNoNetwork(*this,
        [](SBViewController& screen) { static_cast<TLFDingDanXiangQingVC&>(screen).req_mainOrderViewBasicInfo(); });
}

void TLFDingDanXiangQingVC::hiddenNoNetWarningView() { OrderScreenWarnings::hideNoNetwork(*this); }

void TLFDingDanXiangQingVC::showLoadDataFailedView()
{
    // The retry starts from the basic information, so the shipping histories are fetched anew as
    // well.
    showLoadDataFailedOnSelfAndReload(
        reloadWhileAlive(self<TLFDingDanXiangQingVC>(), &TLFDingDanXiangQingVC::req_mainOrderViewBasicInfo));
}
