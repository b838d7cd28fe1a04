/*
 * Shows how a placed order can be paid, starts the payment and leads on to the next page.
 * viewDidLoad sends the query; requestSuccess stores the reply, picks the usable channels and
 * builds the table, whose sections and rows follow from the reply's pay type. Tapping a channel
 * hands an order dictionary to the application's payment manager, and payResult chooses the page
 * that follows. Cells are cached by position and also supply the row heights, so the cache has to
 * be emptied whenever the reply changes. sendBCL sets the page name that later taps and pushes
 * report.
 */
#include "src/payment/TLSYTOrderSuccessVC1503.h"

#include "src/analytics/tables/TLSYTOrderScuBCL1505.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/payment/CashierCellSupport.h"
#include "src/payment/TLPaymentManage.h"
#include "src/payment/TLSYTOrderSuccessCells.h"
#include "src/payment/TLSYTOrderSuccessModel.h"
#include "src/payment/TLSYTOrderSuccessRequest.h"
#include "src/payment/TLSYTSongLiWuPaySucVC.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLSYTOrderSuccessVC1503,
    // The overseas purchase's identity screen opens the page by name.
    TULO_METHOD("initWithOrderIds:source:",
        [](TLSYTOrderSuccessVC1503& self, const Values& arguments) {
            // Missing arguments become null JSON, so a call by name with too few of them does not
            // read past the end.
            auto list = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            auto source = arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json();
            std::optional<std::vector<std::string>> orderIds;
            if (list.is_array()) {
                orderIds.emplace();
                for (const auto& entry : list)
                    orderIds->push_back(entry.is_string() ? entry.get<std::string>() : std::string());
            }
            self.initWithOrderIds(orderIds, source.is_string() ? source.get<std::string>() : std::string());
            return Value(self.self());
        }),
    TULO_METHOD("setDicMaiMa:",
        [](TLSYTOrderSuccessVC1503& self, const Values& arguments) {
            self.dicMaiMa = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            return Value();
        }),
    TULO_METHOD("payResult:", [](TLSYTOrderSuccessVC1503& self, const Values& arguments) {
        self.payResult(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
        return Value();
    }))

using namespace CashierCellSupport;

namespace {

// Equals the left edge of the texts in TLSYTOrderPayListCell (17 + 37 + 15), so the divider lines
// up with them.
constexpr double orderSuccessPayListDividerX = 69; // Points.

struct OrderSuccessPageName {
    const char* pageName;
    const char* kind;
};

// The page name and order-kind word of the tracking, by the header's order site and type.
OrderSuccessPageName orderSuccessPageNameOf(const std::string& orderSite, const std::string& orderType)
{
    // The site is tested before the type, so a group buy (type 2) from the overseas site is
    // tracked as overseas.
    if (orderSite == "haiwaigouMobileSite")
        return { "购物流程:海外购:订单成功页", "海外购" };
    if (orderType.empty())
        return { "", "" };
    switch (std::atoll(orderType.c_str())) {
    // Both kinds of prepaid card are tracked as ordinary orders, though isPrepaidCardOrder sends
    // them to pages of their own.
    case 1:
    case 8:
    case 9:
        return { "购物流程:普通:订单成功页", "普通" };
    case 2:
        return { "购物流程:团购:订单成功页", "团购" };
    case 3:
        return { "购物流程:抢购:订单成功页", "抢购" };
    case 4:
        return { "购物流程:预售:订单成功页", "预售" };
    case 6:
        return { "购物流程:礼物:订单成功页", "礼物" };
    default:
        return { "", "" };
    }
}

bool isPrepaidCardOrder(const std::string& orderType) { return orderType == "8" || orderType == "9"; }

}

void TLSYTOrderSuccessVC1503::initWithOrderIds(
    const std::optional<std::vector<std::string>>& orderIds, const std::string& source)
{
    // Empty arguments do not overwrite anything, so a later call can replace the orders or the
    // source but not clear them.
    if (orderIds && !orderIds->empty())
        aryOrderId_ = orderIds;
    if (!source.empty())
        strSource_ = source;
}

std::string TLSYTOrderSuccessVC1503::payType() const
{
    // Empty until a reply has been stored. requestSuccess refuses a reply with an empty type, so
    // the table is not built from one.
    return modelOrderSuccessModel_ ? modelOrderSuccessModel_->payType : std::string();
}

// Reads one header text through a pointer to member, and gives an empty string when the reply or
// its header is missing. Callers can compare the result directly, as in a test for orderType "6",
// without checking for null.
std::string TLSYTOrderSuccessVC1503::headerField(std::string TLSYTCashierHeadInfoModel::*field) const
{
    auto header = modelOrderSuccessModel_ ? modelOrderSuccessModel_->cashierHeadInfo : nullptr;
    return header ? (*header).*field : std::string();
}

void TLSYTOrderSuccessVC1503::pushToMyTulo(long long code, const std::string& fromType)
{
    // The qualified name is needed: inside this class the plain name finds this method and hides
    // the shared function. The page name passed on is empty until sendBCL has run.
    CashierCellSupport::pushToMyTulo(code, strPageName_, fromType);
}

void TLSYTOrderSuccessVC1503::viewDidLoad()
{
    // Both flags are set before the base class runs its own viewDidLoad, so that code already sees
    // them.
    isCashier = true;
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    aryPayList_.clear();
    dicCacheCell_.clear();
    createNavBarViewWithTitle("订单支付");
    createNavRightBtnWithItem(
        std::string("关闭"), { self<TLSYTOrderSuccessVC1503>(), &TLSYTOrderSuccessVC1503::closeBtnClick });
    // Comes last, so the navigation bar is in place and the old rows and cells are gone before an
    // answer can arrive.
    req_queryCashierInfo_URL();
}

void TLSYTOrderSuccessVC1503::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLSYTOrderSuccessVC1503::req_queryCashierInfo_URL()
{
    // requestSuccess reads whatever reqOrderSuccess_ points to, so an older request has to be
    // stopped before it is replaced; its answer would otherwise be taken for the new one's.
    if (reqOrderSuccess_)
        reqOrderSuccess_->cancelRequest();
    reqOrderSuccess_ = std::make_shared<TLSYTOrderSuccessRequest>();
    reqOrderSuccess_->aryOrderId = aryOrderId_.value_or(std::vector<std::string>());
    reqOrderSuccess_->strSource = strSource_.value_or(std::string());
    // The page owns the request and the request holds these callbacks. A strong reference here
    // would form a cycle, and an answer arriving after the page is gone is simply dropped.
    std::weak_ptr<TLSYTOrderSuccessVC1503> weakSelf = self<TLSYTOrderSuccessVC1503>();
    reqOrderSuccess_->reqWithView(
        view(),
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->requestSuccess();
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->requsetFail();
        });
}

void TLSYTOrderSuccessVC1503::requestSuccess()
{
    auto model = reqOrderSuccess_ ? reqOrderSuccess_->model : nullptr;
    // A request can succeed without a usable reply. The page then offers a reload and sends no
    // tracking, and a model from an earlier reply stays in place.
    if (!model) {
        requsetFail();
        return;
    }
    // Has to be stored before the checks below, since payType and headerField read it. The cached
    // cells were filled from the previous reply and are dropped with it.
    modelOrderSuccessModel_ = model;
    dicCacheCell_.clear();
    // An order to pay online that the reply does not name cannot be paid.
    if (payType().empty() || (payType() == "1" && headerField(&TLSYTCashierHeadInfoModel::combinedPayOrder).empty())) {
        requsetFail();
    } else {
        hiddenWarningView();
        // For the other pay types the list is left empty, which also makes
        // tableViewDidSelectRowAtIndexPath ignore their rows.
        aryPayList_ = payType() == "1" ? TLSYTCommon::filterOrderPayType(model->payList)
                                       : std::vector<Ref<TLSYTPayListModel>>();
        initMainViews();
        modifyNavView();
    }
    // Runs for a refused reply too, because that reply is already stored. It has to follow the
    // assignment of the model, from which it takes the page name and the order fields.
    sendBCL();
}

void TLSYTOrderSuccessVC1503::requsetFail()
{
    // The reload button repeats the whole query with the same orders and source.
    showNoNetOnSelfWithReload(&TLSYTOrderSuccessVC1503::req_queryCashierInfo_URL);
}

void TLSYTOrderSuccessVC1503::initMainViews()
{
    createOrUpdateDefaultTableView();
    if (sbTableView && headerField(&TLSYTCashierHeadInfoModel::cancelWarningMes).empty())
        sbTableView->showsVerticalScrollIndicator = true;
}

void TLSYTOrderSuccessVC1503::modifyNavView()
{
    auto type = payType();
    if (type.empty())
        return;
    // A pick-up order has nothing to pay here, so the title says it was submitted and the close
    // button is hidden; the two buttons in the table's footer lead on instead.
    bool isPickUp = type == "3";
    if (superNavBarView) {
        if (auto close = superNavBarView->btnRight())
            close->setHidden(isPickUp);
    }
    createNavBarViewWithTitle(isPickUp ? "提交订单成功" : "订单支付");
}

std::optional<long> TLSYTOrderSuccessVC1503::numberOfSectionsInTableView(UITableView&)
{
    // An online order without a usable channel consists of the header alone. The filtered list
    // decides this, so a reply with nothing but unknown channels also gives one section.
    return payType() == "1" && aryPayList_.empty() ? 1 : 2;
}

long TLSYTOrderSuccessVC1503::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section == 0)
        return 1;
    auto type = payType();
    if (type == "1")
        return static_cast<long>(aryPayList_.size());
    // A pay type without a cell of its own shows nothing below the header.
    return type == "3" || type == "4" || type == "5" ? 1 : 0;
}

// Builds a new, filled cell on each call. Table callbacks should go through
// tableViewCellForRowAtIndexPath, which keeps one cell for each position.
Ref<UITableViewCell> TLSYTOrderSuccessVC1503::getCellFromIndexPath(const NSIndexPath& indexPath)
{
    auto type = payType();
    Ref<SBTableViewCell> built;
    if (indexPath.section() == 0) {
        auto cell = std::make_shared<TLSYTOrderHeaderCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "");
        cell->setModel(modelOrderSuccessModel_);
        built = cell;
    } else if (type == "1") {
        auto cell = std::make_shared<TLSYTOrderPayListCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "PayListCell");
        cell->setAccessoryType(UITableViewCellAccessoryType::DisclosureIndicator);
        auto row = static_cast<size_t>(indexPath.row());
        // A row beyond the list gives the cell a null model, which it leaves blank.
        cell->setModel(row < aryPayList_.size() ? aryPayList_[row] : nullptr);
        cell->fltDividerX = orderSuccessPayListDividerX;
        cell->setIsShowDivider(false);
        if (sbTableView)
            cell->tableViewCell(*sbTableView, indexPath, true);
        cell->tableViewCellHiddenDiv(1, 0);
        cell->setIsShowLastDivider(false);
        // Returns early because a pay row has set up its own dividers; the shared line at the end
        // would turn them off.
        return cell;
    } else if (type == "3") {
        auto cell = std::make_shared<TLSYTStroeTakeselfCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "");
        cell->setModel(modelOrderSuccessModel_);
        built = cell;
    } else if (type == "4" || type == "5") {
        // Held by the common base, where setModel lives. initWithStyle is virtual, so the call
        // below still sets up the right kind of cell.
        Ref<TLFSYTHuiKuanCell> cell;
        if (type == "4")
            cell = std::make_shared<TLFSYTGongSiHuiKuanCell>();
        else
            cell = std::make_shared<TLFSYTYouJuHuiKuanCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "");
        cell->setModel(modelOrderSuccessModel_);
        built = cell;
    } else {
        // The row counts give such a pay type no rows; the plain cell keeps the result from being
        // null all the same.
        built = std::make_shared<SBTableViewCell>();
        built->initWithStyle(UITableViewCellStyle::Default, "");
    }
    built->setIsDivider(false);
    return built;
}

Ref<UITableViewCell> TLSYTOrderSuccessVC1503::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The words keep positions apart: section 1 row 12 and section 11 row 2 would both be "112"
    // without them.
    auto key = "section" + std::to_string(indexPath.section()) + "row" + std::to_string(indexPath.row());
    if (auto found = dicCacheCell_.find(key); found != dicCacheCell_.end())
        return found->second;
    auto cell = getCellFromIndexPath(indexPath);
    dicCacheCell_[key] = cell;
    return cell;
}

std::optional<CGFloat> TLSYTOrderSuccessVC1503::tableViewHeightForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    if (!modelOrderSuccessModel_)
        return 0.001;
    // The height is known only after the cell has been filled, so it is built here and then reused
    // from the cache when the table asks for the cell itself.
    auto cell = tableViewCellForRowAtIndexPath(table, indexPath);
    return cell ? cell->frame().size.height : 0.001;
}

std::optional<CGFloat> TLSYTOrderSuccessVC1503::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // A tiny height instead of 0, because a grouped table takes 0 to mean its default height.
    if (section != 1)
        return 0.001;
    // These two heights are repeated in tableViewViewForHeaderInSection and have to be changed
    // together. A gift order needs the 54 points for its two-line notice; the others get a plain
    // gap of 15.
    return headerField(&TLSYTCashierHeadInfoModel::orderType) == "6" ? 54 : 15;
}

Ref<UIView> TLSYTOrderSuccessVC1503::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section != 1)
        return nullptr;
    bool isGift = headerField(&TLSYTCashierHeadInfoModel::orderType) == "6";
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, screenWidth(), isGift ? 54 : 15));
    header->setBackgroundColor(UIColor::clearColor());
    if (isGift)
        labelIn(*header, CGRectMake(17, 0, screenWidth() - 34, 54),
            "付款后发送给微信好友领取，好友在微信填写地址领取成功后通知您！", 13, rgb(153, 153, 153), 2);
    return header;
}

std::optional<CGFloat> TLSYTOrderSuccessVC1503::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // The same condition decides whether tableViewViewForFooterInSection returns a view, so the
    // space and the buttons appear together.
    return section == 1 && payType() == "3" ? 70 : 0.001;
}

Ref<UIView> TLSYTOrderSuccessVC1503::tableViewViewForFooterInSection(UITableView&, long section)
{
    if (section != 1 || payType() != "3")
        return nullptr;
    auto page = self<TLSYTOrderSuccessVC1503>();
    return checkAndBrowseFooter(
        { page, &TLSYTOrderSuccessVC1503::btnCheckClick }, { page, &TLSYTOrderSuccessVC1503::btnGuangGuangClick });
}

// Builds the dictionary that the payment manager works from. Without a header, "orderId" is left
// out altogether rather than sent empty.
Json TLSYTOrderSuccessVC1503::getParams4PaymentManagerWithPayType(
    const std::string& payType, const std::string& payId) const
{
    Json order { { "payId", payId }, { "payType", payType } };
    auto header = modelOrderSuccessModel_ ? modelOrderSuccessModel_->cashierHeadInfo : nullptr;
    if (header)
        order["orderId"] = header->combinedPayOrder;
    // This channel asks somebody else to pay, so it also needs the signed order and the share's
    // texts. Missing parts become empty strings, so the keys are present in any case.
    if (payId == "9") {
        auto share = modelOrderSuccessModel_ ? modelOrderSuccessModel_->payForAnotherInfo : nullptr;
        order["encryptOrderId"] = header ? header->encryptOrderId : std::string();
        order["sign"] = header ? header->sign : std::string();
        order["title"] = share ? share->title : std::string();
        order["content"] = share ? share->content : std::string();
        order["imgUrl"] = share ? share->imgUrl : std::string();
        order["wapHost"] = TLComUtilReqURL::wapDefaultUrl();
    }
    return order;
}

void TLSYTOrderSuccessVC1503::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Rejects the header row, pay types without channels and rows outside the list, so the index
    // below is valid.
    if (aryPayList_.empty() || indexPath.section() != 1 || indexPath.row() < 0
        || static_cast<size_t>(indexPath.row()) >= aryPayList_.size())
        return;
    // Keeps the page alive until this method ends, even if starting the payment makes its owner
    // let go of it.
    auto protectedSelf = self<TLSYTOrderSuccessVC1503>();
    // Remembered because payResult falls back on it when the answer does not name a channel.
    modelCurPaySelect_ = aryPayList_[static_cast<size_t>(indexPath.row())];
    auto payId = modelCurPaySelect_ ? modelCurPaySelect_->payId : std::string();
    auto order = getParams4PaymentManagerWithPayType("1", payId);
    // The manager is fetched from the application delegate by method name, so this file does not
    // depend on the delegate's class. If it cannot be found no payment starts, though the tap is
    // still tracked below.
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    auto manager = delegate && delegate->respondsToSelector("paymentManage")
        ? delegate->performSelector("paymentManage", {}).objectAs<TLPaymentManage>()
        : nullptr;
    if (manager) {
        manager->gotoPayWithOrderDict(order, protectedSelf);
        manager->setDelegate(std::static_pointer_cast<TLPayResultDelegate>(protectedSelf));
    }
    TLSYTOrderScuBCL1505::sendActionOrderSuc(Json(strPageName_),
        Json(modelCurPaySelect_ ? modelCurPaySelect_->payName : std::string()),
        Json(headerField(&TLSYTCashierHeadInfoModel::combinedPayOrder)));
}

// Takes any object, since payResult may pass a page created by name, and ignores what is not a
// view controller. The page name is set before the push, so that the new page has it when it
// loads.
void TLSYTOrderSuccessVC1503::pushResultPage(const Ref<NSObject>& page)
{
    auto screen = std::dynamic_pointer_cast<UIViewController>(page);
    if (!screen)
        return;
    if (auto titled = std::dynamic_pointer_cast<SBViewController>(screen))
        titled->prop27 = strPageName_;
    if (auto navigation = navigationController())
        navigation->pushViewController(screen, true);
}

// Asks the server again, so the page shows the order's current state and channels; the message
// itself is not used.
void TLSYTOrderSuccessVC1503::payRefused(const std::string&) { req_queryCashierInfo_URL(); }

void TLSYTOrderSuccessVC1503::payResult(const Json& result)
{
    if (result.is_null()) {
        showAlertWithMessage("支付出现异常！");
        return;
    }
    auto outcome = result.is_object() ? result.value("resultId", Json()) : Json();
    // The result id is accepted as a number or as text, so 1 and "1" both count as paid. Anything
    // else becomes 0, and the page stays as it is.
    long long resultId = outcome.is_number() ? JsonNumber::integerOr<long long>(outcome, 0LL)
        : outcome.is_string()                ? std::atoll(outcome.get<std::string>().c_str())
                                             : 0;
    if (resultId != 1)
        return;
    // The row of the payment that answered: the row chosen since may be another's.
    auto paidId = JsonField::textOrNumber(result, "payId");
    // Starts from the last row tapped and switches to the row whose id the answer carries. If
    // channel 5 was tapped, then channel 1, and the answer says "5", the name and success page of
    // channel 5 are used.
    auto paid = modelCurPaySelect_;
    for (const auto& row : aryPayList_)
        if (row && !paidId.empty() && row->payId == paidId)
            paid = row;
    auto orderType = headerField(&TLSYTCashierHeadInfoModel::orderType);
    // The kind of order is tested before the channel's success page, so a gift or a prepaid card
    // goes to its own page even if the channel has an address.
    if (orderType == "6") {
        auto orderId = headerField(&TLSYTCashierHeadInfoModel::combinedPayOrder);
        if (orderId.empty()) {
            toHomeTab();
            return;
        }
        auto gift = std::make_shared<TLSYTSongLiWuPaySucVC>();
        gift->initWithOrderId(orderId);
        gift->strPaidBy = paid ? paid->payName : std::string();
        pushResultPage(gift);
        return;
    }
    if (isPrepaidCardOrder(orderType)) {
        pushToMyTulo(507);
        return;
    }
    auto address = paid ? paid->successUrl : std::string();
    if (address.empty()) {
        pushToMyTulo(202);
        return;
    }
    auto& registry = ClassRegistry::shared();
    // Created by name through the registry, so no header of that class is needed here. If the name
    // is not registered, the page stays where it is.
    auto activity = registry.create("TLSYTPayActivityVC");
    if (!activity)
        return;
    // paid cannot be null here, because a non-empty address can only have come from it.
    registry.performOn(*activity, "initWithURL:title:", { Value(address), Value(paid->successTitle) });
    pushResultPage(activity);
}

void TLSYTOrderSuccessVC1503::closeBtnClick(UIControl&)
{
    // When the question is asked, leaving waits for the answer in
    // customAlertViewClickedButtonAtIndex; otherwise the page is left at once.
    if (!CashierCellSupport::askBeforeLeaving(payType(), headerField(&TLSYTCashierHeadInfoModel::cancelWarningMes),
            std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLSYTOrderSuccessVC1503>())))
        jump2Other();
}

void TLSYTOrderSuccessVC1503::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    // Button 0 keeps the user on the page; any other button leaves it.
    if (buttonIndex != 0)
        jump2Other();
}

void TLSYTOrderSuccessVC1503::jump2Other()
{
    // The source decides the way out: "1" goes to a page chosen by the kind of order, "2" returns
    // to the page before. With any other value nothing happens.
    auto source = strSource_.value_or(std::string());
    auto orderType = headerField(&TLSYTCashierHeadInfoModel::orderType);
    if (source == "1") {
        if (orderType == "6")
            pushToMyTulo(501, "SYTSongLiWuPaySuc");
        else if (isPrepaidCardOrder(orderType))
            pushToMyTulo(506);
        else
            pushToMyTulo(201);
    } else if (source == "2") {
        popViewController();
    }
}

void TLSYTOrderSuccessVC1503::popViewController()
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLSYTOrderSuccessVC1503::btnCheckClick(UIControl&)
{
    // The same two codes as payResult uses after a payment, unlike the 506 and 201 of jump2Other.
    pushToMyTulo(isPrepaidCardOrder(headerField(&TLSYTCashierHeadInfoModel::orderType)) ? 507 : 202);
}

void TLSYTOrderSuccessVC1503::btnGuangGuangClick(UIControl&) { toHomeTab(); }

void TLSYTOrderSuccessVC1503::sendBCL()
{
    auto orderType = headerField(&TLSYTCashierHeadInfoModel::orderType);
    auto name = orderSuccessPageNameOf(headerField(&TLSYTCashierHeadInfoModel::orderSite), orderType);
    // Stored as well as used for naming: the tap tracking, pushToMyTulo and pushResultPage all
    // read it later. A reply without site and type makes it empty.
    strPageName_ = name.pageName;
    TLSYTOrderScuBCL1505::sendStateOrderSuc(dicMaiMa, Json(name.kind),
        Json(headerField(&TLSYTCashierHeadInfoModel::payWayDEsc)),
        Json(headerField(&TLSYTCashierHeadInfoModel::combinedPayOrder)), Json(prop27),
        Json(strSource_.value_or(std::string())), Json(orderType));
}
