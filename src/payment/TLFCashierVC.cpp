/*
 * Runs one order's payment from the first desk read to the way out. The first load, a return to a
 * stale desk, the deadline timer and a retry all go through readDeskThen; its success path calls
 * requestSuccess, which stores the desk, groups the rows, rebuilds the table and sets the next
 * deadline. The table methods then choose sections and cells by the desk's payType. A chosen row
 * goes to the pay manager, whose result comes back through payCompletionCallBack, while leaving
 * goes through leaveOrAsk to jump2Other. Cells are cached by position, so dictCacheCell must be
 * cleared whenever the rows change.
 */
#include "src/payment/TLFCashierVC.h"

#include "src/analytics/tables/TLFCashierMaiMa.h"
#include "src/payment/CashierCellSupport.h"
#include "src/payment/TLCCashierGSYJCell.h"
#include "src/payment/TLCCashierHeaderCell.h"
#include "src/payment/TLCCashierOtherCell.h"
#include "src/payment/TLCCashierPaymentCell.h"
#include "src/payment/TLFCashierRequest.h"
#include "src/payment/TLFCashierUtils.h"
#include "src/payment/TLMCashierDeskModel.h"
#include "src/payment/TLMCashierModel.h"
#include "src/payment/TLMCashierPayModel.h"
#include "src/payment/TLMCashierResultModel.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <regex>
#include <utility>

TULO_REGISTER_CLASS(TLMCashierPayFinishedModel, TULO_PROPERTY(orderId), TULO_PROPERTY(payType),
    TULO_PROPERTY(payAmount), TULO_PROPERTY(modelPay), TULO_PROPERTY(activityInfo))

namespace {

// The fill order, the order list and the order details open the cashier by name with three empty blocks; the
// finance and top-up modules pass callbacks taking (cashier) and (cashier, finished model).
Value cashierWithModelByName(const Values& arguments)
{
    // Missing arguments are allowed: the model or a callback is then null, and the index is
    // checked before the list is read.
    auto model = arguments.size() > 0 ? arguments[0].objectAs<TLMCashierModel>() : nullptr;
    auto callbackAt = [&](size_t index) -> const Value::Callback* {
        return arguments.size() > index ? arguments[index].callback() : nullptr;
    };
    TLFCashierVC::CloseBlock close;
    // The callback is copied into the block because the pointer leads into the arguments, which
    // need not outlive this call.
    if (auto* callback = callbackAt(1))
        close = [callback = *callback](TLFCashierVC& cashier) { callback({ Value(cashier.self<TLFCashierVC>()) }); };
    auto finished = [&](size_t index) -> TLFCashierVC::FinishedBlock {
        auto* callback = callbackAt(index);
        // Null here makes an empty FinishedBlock, which the cashier tests for before it calls.
        // Wrapping a missing callback in a lambda would make the block look present and stop
        // success2Jump from running.
        if (!callback)
            return nullptr;
        return [callback = *callback](TLFCashierVC& cashier, const Ref<TLMCashierPayFinishedModel>& model) {
            callback({ Value(cashier.self<TLFCashierVC>()), model ? Value(model) : Value() });
        };
    };
    return Value(TLFCashierVC::cashierWithModel(model, std::move(close), finished(2), finished(3)));
}

}

TULO_REGISTER_CLASS(TLFCashierVC,
    TULO_CLASS_METHOD("cashierWithModel:close:paySuccess:payFailed:", cashierWithModelByName),
    TULO_METHOD("maimaDict:", [](TLFCashierVC& self, const Values& arguments) -> Value {
        self.maimaDict(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
        return Value();
    }))

std::string TLMCashierPayFinishedModel::getBankName(const Ref<TLMCashierPayModel>& model) const
{
    return model ? TLFCashierUtils::getBankName(model->bankCode, model->payMode) : std::string();
}

Ref<TLFCashierVC> TLFCashierVC::cashierWithModel(
    const Ref<TLMCashierModel>& model, CloseBlock close, FinishedBlock paySuccess, FinishedBlock payFailed)
{
    auto cashier = std::make_shared<TLFCashierVC>();
    cashier->modelCashier = model;
    cashier->blockCloseCashier = std::move(close);
    cashier->blockPaySuccess = std::move(paySuccess);
    cashier->blockPayFailed = std::move(payFailed);
    return cashier;
}

// Empty until a desk has come. The code below tells apart "1" (online, with pay rows), "3" (paid)
// and "4" or "5" (an account to pay into).
std::string TLFCashierVC::payType() const { return modelCashierDesk ? modelCashierDesk->payType : std::string(); }

bool TLFCashierVC::isClosedOrder() const { return modelCashierDesk && modelCashierDesk->isClosedOrder(); }

// Takes a pointer to the wanted member, so one null check of desk and header serves each field. A
// missing header reads as an empty string, which callers take as no warning or no amount.
std::string TLFCashierVC::headerField(std::string TLMCashierHeaderModel::*field) const
{
    auto header = modelCashierDesk ? modelCashierDesk->cashierHeadInfo : nullptr;
    return header ? (*header).*field : std::string();
}

void TLFCashierVC::viewDidLoad()
{
    // Both flags are set before the base class's viewDidLoad runs, so that it finds them already
    // in place.
    isCashier = true;
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    dictCacheCell.clear();
    aryPayManagers.clear();
    createNavBarViewWithTitle("订单支付");
    auto closeImage = UIImage::imageNamed("nav_btn_close_wap");
    createNavLeftBtnWithItem(SBNavItem(closeImage), { self<TLFCashierVC>(), &TLFCashierVC::closeBtnClick });
    // The close image sits at the left of a 44-point-high touch area 70 points wide.
    if (auto close = superNavBarView->btnLeft(); close && closeImage) {
        auto size = closeImage->size();
        close->setContentEdgeInsets(
            UIEdgeInsetsMake((44 - size.height) / 2, 10, (44 - size.height) / 2, 70 - size.width));
    }
    // Weak, because the notification center holds the closure: a strong reference in it would keep
    // the cashier alive, and the destructor that removes the observer would not run.
    std::weak_ptr<TLFCashierVC> weakSelf = self<TLFCashierVC>();
    NSNotificationCenter::defaultCenter().addObserver(
        self<TLFCashierVC>(), "applicationDidBecomeActive", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->becameActive();
        });
    req_queryCashierInfo_URL();
}

TLFCashierVC::~TLFCashierVC()
{
    // The raw pointer is used because self() cannot hand out a shared reference once destruction
    // has begun.
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (_deadlineTimer)
        _deadlineTimer->invalidate();
}

bool TLFCashierVC::isDeskStale() const
{
    // The time left is told in minutes: a desk read within the minute still says it.
    constexpr double deskStaleSeconds = 60;
    // Online, or the account of a transfer or a remittance: each asks a payment the store may cancel meanwhile.
    auto type = payType();
    bool isAskingPayment = type == "1" || type == "4" || type == "5";
    // The bound is inclusive: a desk read at 1000 is stale from 1060 on. Without a desk the answer
    // is false, so _deskReadAt at its initial 0 does not count as an old read.
    return modelCashierDesk && isAskingPayment && Clock::now() - _deskReadAt >= deskStaleSeconds;
}

void TLFCashierVC::becameActive()
{
    if (!isDeskStale())
        return;
    // On the next turn, after a pay app's answer that came with the return: a success has left the cashier by then.
    std::weak_ptr<TLFCashierVC> weakSelf = self<TLFCashierVC>();
    DispatchQueue::main()->async([weakSelf] {
        // The cashier is looked at again on that later turn, since it may have been released or
        // taken off the window in between; no read is then sent for a page nobody sees.
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->isViewLoaded() && strongSelf->view()->window())
            strongSelf->req_queryCashierInfo_URL();
    });
}

void TLFCashierVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // Back from a screen pushed over it, a desk read long ago is read again.
    if (isDeskStale())
        req_queryCashierInfo_URL();
}

namespace {

// The seconds a desk's "请在X小时Y分钟内完成支付" leaves, rounded up to its minute by the store; none when it states none.
std::optional<double> cashierStatedSecondsLeft(const std::string& text)
{
    std::smatch found;
    // Groups 1 and 2 hold hours and optional minutes, group 3 holds minutes standing alone.
    // "2小时15分钟" gives 2 and 15, so 8100 seconds; "1小时" gives 3600; "30分钟" matches the second
    // branch and gives 1800.
    static const std::regex stated("(\\d+)小时(?:(\\d+)分钟)?|(\\d+)分钟");
    if (!std::regex_search(text, found, stated))
        return std::nullopt;
    double hours = found[1].matched ? std::stod(found[1].str()) : 0;
    double minutes = found[2].matched ? std::stod(found[2].str()) : found[3].matched ? std::stod(found[3].str()) : 0;
    return hours * 3600 + minutes * 60;
}

}

void TLFCashierVC::scheduleDeadlineRead()
{
    // The old timer is stopped before any early return, so a desk that is now paid, closed or
    // without a stated time leaves no read pending from the desk before it.
    if (_deadlineTimer)
        _deadlineTimer->invalidate();
    _deadlineTimer = nullptr;
    auto type = payType();
    if ((type != "1" && type != "4" && type != "5") || !modelCashierDesk || isClosedOrder())
        return;
    auto left = cashierStatedSecondsLeft(modelCashierDesk->bottomMes);
    if (!left)
        return;
    std::weak_ptr<TLFCashierVC> weakSelf = self<TLFCashierVC>();
    // Fires once, a second past the stated time, so the read does not land just before the
    // deadline: 30 minutes left gives 1801 seconds. A desk that still asks a payment sets the next
    // timer through requestSuccess.
    _deadlineTimer = NSTimer::scheduledTimerWithTimeInterval(*left + 1, false, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_queryCashierInfo_URL();
    });
}

void TLFCashierVC::req_queryCashierInfo_URL() { readDeskThen(nullptr); }

void TLFCashierVC::readDeskThen(std::function<void(std::optional<DeskAnswer>)> then, const Ref<UIView>& indicatorView)
{
    // The continuation is queued on the cashier and not captured by this request, so that a read
    // which replaces this one can still answer it. One answer may therefore serve several callers.
    if (then)
        _afterRead.push_back(std::move(then));
    if (reqCashier)
        reqCashier->cancelRequest();
    reqCashier = std::make_shared<TLFCashierRequest>();
    reqCashier->setModelCashier(modelCashier);
    // Weak, so that a request on its way does not keep a closed cashier alive; a reply that comes
    // too late is dropped.
    std::weak_ptr<TLFCashierVC> weakSelf = self<TLFCashierVC>();
    reqCashier->reqWithView(
        indicatorView ? indicatorView : view(),
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The flag is taken and cleared before other code runs, so a later read does not leave
            // by mistake. The order after it matters: the new desk is shown first, then the
            // continuations hear of it, and leaveOrAsk comes last so that it judges by the new
            // warning and type.
            bool isLeaving = std::exchange(strongSelf->_leavesOnRead, false);
            strongSelf->requestSuccess();
            strongSelf->tellAfterRead(
                strongSelf->modelCashierDesk ? std::optional(strongSelf->deskAnswer()) : std::nullopt);
            if (isLeaving)
                strongSelf->leaveOrAsk();
        },
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->tellAfterRead(std::nullopt);
            // Without a new desk the one shown decides, as it would have without the read.
            if (std::exchange(strongSelf->_leavesOnRead, false))
                strongSelf->leaveOrAsk();
            else
                strongSelf->requsetFail();
        });
}

// Type "3" is tested first, so a paid desk counts as paid even if it still carries pay rows. The
// desk's own payList is used rather than aryPayManagers: rows whose codes the cashier does not
// list still mean that the order asks a payment.
TLFCashierVC::DeskAnswer TLFCashierVC::deskAnswer() const
{
    auto type = payType();
    if (type == "3")
        return DeskAnswer::Paid;
    // A transfer or a remittance asks its payment by the account it shows; an online desk by its pay rows, which a
    // cancelled order's desk no longer lists.
    if (type == "4" || type == "5" || (modelCashierDesk && !modelCashierDesk->payList.empty()))
        return DeskAnswer::AsksPayment;
    return DeskAnswer::Closed;
}

void TLFCashierVC::tellAfterRead(std::optional<DeskAnswer> answer)
{
    // A continuation may drop the last outside reference to the cashier, so one is held until the
    // loop ends.
    auto protectedSelf = self<TLFCashierVC>();
    // The list is swapped out before the calls. A continuation that starts another read adds to
    // the fresh _afterRead, which waits for that read and does not disturb this loop.
    auto waiting = std::exchange(_afterRead, {});
    for (auto& then : waiting)
        then(answer);
}

void TLFCashierVC::requestSuccess()
{
    modelCashierDesk = reqCashier ? reqCashier->model() : nullptr;
    _deskReadAt = Clock::now();
    if (!modelCashierDesk) {
        requsetFail();
        return;
    }
    // Built once, from the first desk that comes. Later reads reuse it, so its data stays that of
    // the first desk even after the desk is replaced.
    if (!maimaCashier) {
        maimaCashier = TLFCashierMaiMa::cashierMaiMa(modelCashierDesk,
            Json(modelCashier ? modelCashier->orderId : std::string()), dictMaiMa,
            Json(modelCashier ? modelCashier->source() : std::string()), Json(prop27));
    }
    auto type = payType();
    // A desk without a type cannot be laid out, as sections and cells are chosen by it, so it is
    // shown as a failed load.
    if (type.empty()) {
        requsetFail();
        return;
    }
    hiddenWarningView();
    // The cached cells were built from the previous desk; kept, they would go on showing its
    // amounts and rows under the same keys.
    dictCacheCell.clear();
    if (type == "1")
        aryPayManagers = TLFCashierUtils::filterOrderPayType(*modelCashierDesk, _showsAllPayRows);
    createOrUpdateDefaultTableView();
    scheduleDeadlineRead();
    if (sbTableView)
        sbTableView->showsVerticalScrollIndicator = headerField(&TLMCashierHeaderModel::cancelWarningMes).empty();
    createNavBarViewWithTitle(type == "3" ? "提交订单成功" : "订单支付");
    if (blockCashierDidAppearSuccess) {
        blockCashierDidAppearSuccess(type);
        return;
    }
    // A cashier without a model counts as source 0. Sources other than 0, 1 and 2 send no page
    // state.
    auto source = modelCashier ? modelCashier->enumSourceType : 0;
    if (source == 0 || source == 1)
        maimaCashier->sendStateMaiMa();
    else if (source == 2)
        maimaCashier->sendStateMaiMa4MyTulo();
}

// Serves both a failed request and a reply that gave no usable desk. The reason comes from the
// reply held by the latest request; with no request or no stated reason, the warning is the
// network one.
void TLFCashierVC::requsetFail()
{
    std::weak_ptr<TLFCashierVC> weakSelf = self<TLFCashierVC>();
    auto reason = reqCashier ? TLFCashierUtils::refusalReason(reqCashier->idHandleredResult) : std::nullopt;
    TLFCashierUtils::showLoadFailure(*this, reason, [weakSelf](long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_queryCashierInfo_URL();
    });
}

std::optional<long> TLFCashierVC::numberOfSectionsInTableView(UITableView&)
{
    auto type = payType();
    // Section 0 is the header and one section follows for each group: with both a top and an other
    // group the table has 3 sections, with no listed rows just the header.
    if (type == "1")
        return 1 + static_cast<long>(aryPayManagers.size());
    if (type == "3" || type == "4" || type == "5")
        return 2;
    return 1;
}

long TLFCashierVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section == 0 || payType() != "1")
        return 1;
    // Section numbers run one ahead of the groups because of the header, so section 1 is
    // aryPayManagers[0]. The same shift is used where cells are made and taps are handled.
    auto index = static_cast<size_t>(section - 1);
    if (index >= aryPayManagers.size() || aryPayManagers[index].empty())
        return 1;
    return static_cast<long>(aryPayManagers[index].size());
}

Ref<UITableViewCell> TLFCashierVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    // A key such as "section1row0" names a place, not a row's content. The cached cell is returned
    // as it was built, so a change of rows shows only after the cache is cleared.
    auto key = "section" + std::to_string(indexPath.section()) + "row" + std::to_string(indexPath.row());
    if (auto found = dictCacheCell.find(key); found != dictCacheCell.end())
        return found->second;
    Ref<SBTableViewCell> cell;
    auto type = payType();
    if (indexPath.section() == 0) {
        cell = TLCCashierHeaderCell::cashierHeaderCell(table, modelCashierDesk);
        cell->setIsShowDivider(false);
    } else if (type == "1") {
        auto index = static_cast<size_t>(indexPath.section() - 1);
        Ref<TLMPayManagerModel> row;
        // Both indexes are checked, and a place without a row hands the cell a null row instead of
        // reading past the end.
        if (index < aryPayManagers.size() && static_cast<size_t>(indexPath.row()) < aryPayManagers[index].size())
            row = aryPayManagers[index][static_cast<size_t>(indexPath.row())];
        cell = TLCCashierPaymentCell::cashierPaymentCell(table, row);
        cell->fltDividerX = 60;
        cell->setIsShowDivider(false);
        cell->tableViewCell(table, indexPath, true);
        cell->tableViewCellHiddenDiv(1, 0);
        cell->setIsShowLastDivider(false);
    } else if (type == "3") {
        cell = TLCCashierOtherCell::cashierPaymentCell(table, modelCashierDesk);
        cell->setIsShowDivider(false);
    } else if (type == "4" || type == "5") {
        cell = TLCCashierGSYJCell::cashierPaymentCell(table, modelCashierDesk);
        if (cell)
            cell->setIsShowDivider(false);
    }
    // Also reached when the type "4" or "5" factory gives no cell. The height of 0 set here is
    // what cellHeightAt reports for the row.
    if (!cell) {
        // A pay type the cashier does not know shows the header alone.
        auto empty = std::make_shared<SBTableViewCell>();
        empty->initWithStyle(UITableViewCellStyle::Default, "cashierEmptyCell");
        empty->setIsDivider(false);
        auto rect = empty->frame();
        rect.size.height = 0;
        empty->setFrame(rect);
        cell = empty;
    }
    cell->style = 1;
    dictCacheCell[key] = cell;
    return cell;
}

// The height is read from the finished cell, so asking for it builds and caches that cell; the
// later request for the cell gets the same one. A change to how a cell is built thus changes the
// layout too.
double TLFCashierVC::cellHeightAt(UITableView& table, const NSIndexPath& indexPath)
{
    if (!modelCashierDesk)
        return 0.001;
    auto cell = tableViewCellForRowAtIndexPath(table, indexPath);
    return cell ? cell->frame().size.height : 0.001;
}

std::optional<CGFloat> TLFCashierVC::tableViewHeightForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    return cellHeightAt(table, indexPath);
}

// There are at most two groups, so section 2 exists on an online desk only when both do. The
// height of 10 must agree with the spacer view made in tableViewViewForHeaderInSection.
std::optional<CGFloat> TLFCashierVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The other group after a top group stands apart.
    return payType() == "1" && section == 2 ? 10 : 0.001;
}

Ref<UIView> TLFCashierVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (payType() != "1" || section != 2)
        return nullptr;
    auto space = std::make_shared<UIView>();
    space->initWithFrame(CGRectMake(0, 0, CashierCellSupport::screenWidth(), 10));
    space->setBackgroundColor(UIColor::clearColor());
    return space;
}

std::optional<CGFloat> TLFCashierVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // The buttons sit under the instructions of a paid desk (section 1) or under the header of a
    // closed order (section 0). tableViewViewForFooterInSection repeats these two conditions;
    // change both together, or a view lacks its height or a gap stays empty.
    bool hasButtons = (payType() == "3" && section == 1) || (isClosedOrder() && section == 0);
    return hasButtons ? 70 : 0.001;
}

Ref<UIView> TLFCashierVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    // A closed order is left with a way on, not a page of words alone: to the order (the list or detail the cashier
    // was opened from, else the order's list), or the caller's own way out, back where the person came from.
    if (isClosedOrder() && section == 0) {
        return CashierCellSupport::checkAndBrowseFooter({ self<TLFCashierVC>(), &TLFCashierVC::btnClosedOrderClick },
            { self<TLFCashierVC>(), &TLFCashierVC::btnGuangGuangClick }, blockCloseCashier ? "返回" : "查看订单");
    }
    if (payType() != "3" || section != 1)
        return nullptr;
    return CashierCellSupport::checkAndBrowseFooter({ self<TLFCashierVC>(), &TLFCashierVC::btnCheckClick },
        { self<TLFCashierVC>(), &TLFCashierVC::btnGuangGuangClick });
}

void TLFCashierVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto groups = static_cast<long>(aryPayManagers.size());
    if (groups == 0 || indexPath.section() < 1 || indexPath.section() > groups)
        return;
    // Taken by reference, so it must not be used after aryPayManagers is assigned again below; the
    // row itself is copied out as a shared reference.
    auto& group = aryPayManagers[static_cast<size_t>(indexPath.section() - 1)];
    if (indexPath.row() < 0 || static_cast<size_t>(indexPath.row()) >= group.size())
        return;
    auto row = group[static_cast<size_t>(indexPath.row())];
    // Only a row with both payTal and bankCode can be paid. A tap on a row without them, such as
    // the blank more row, opens the full list instead.
    if (row && !row->payTal.empty() && !row->bankCode.empty()) {
        // Held because gotoPayWith may run code that takes the cashier off the screen, and
        // maimaCashier is still read after it.
        auto protectedSelf = self<TLFCashierVC>();
        TLFPayManager::payManager()->gotoPayWith(
            getPayModelWithManagerModel(row, modelCashierDesk), protectedSelf, payCompletionCallBack());
        if (maimaCashier)
            maimaCashier->sendActionMaiMa(Json(row->bankName));
        return;
    }
    // Opening the list moves rows under old keys. With three rows shown in one group, the more row
    // was "section1row3"; that place now belongs to the fourth pay row, which would otherwise
    // appear as the more row.
    dictCacheCell.clear();
    _showsAllPayRows = true;
    if (modelCashierDesk)
        aryPayManagers = TLFCashierUtils::filterOrderPayType(*modelCashierDesk, true);
    table.reloadData();
}

// Joins the order's data from modelCashier with the channel's data from the row. Either may be
// null, and its fields then stay as payModel() made them; a missing order date becomes an empty
// string.
Ref<TLMCashierPayModel> TLFCashierVC::getPayModelWithManagerModel(
    const Ref<TLMPayManagerModel>& row, const Ref<TLMCashierDeskModel>& desk) const
{
    auto model = TLMCashierPayModel::payModel();
    if (modelCashier) {
        model->cashierVersion = modelCashier->cashierVersion;
        model->orderId = modelCashier->orderId;
        model->orderSource = modelCashier->orderSource();
        model->orderDate = modelCashier->orderDate.value_or(std::string());
    }
    if (row) {
        model->payTal = row->payTal;
        model->bankCode = row->bankCode;
        model->bankName = row->bankName;
        model->payMode = row->payMode;
    }
    model->modelDesk = desk;
    return model;
}

TLFPayManager::Completion TLFCashierVC::payCompletionCallBack()
{
    // Strong for the alert, as the pay manager keeps this block until the next payment.
    auto cashier = self<TLFCashierVC>();
    return [cashier](const Ref<NSObject>&, const Ref<TLMCashierResultModel>& result) {
        // Without a result neither block runs and both are kept, so the person stays on the
        // cashier and can try again.
        if (!result) {
            cashier->showAlertWithMessage("支付出现异常！");
            return;
        }
        // Order, type and amount come from the cashier as it stands when the result arrives; the
        // pay model and the activity come from the result.
        auto finished = std::make_shared<TLMCashierPayFinishedModel>();
        finished->orderId = cashier->modelCashier ? cashier->modelCashier->orderId : std::string();
        finished->payType = cashier->payType();
        finished->payAmount = cashier->headerField(&TLMCashierHeaderModel::payAmount);
        finished->modelPay = result->modelPay;
        finished->activityInfo = result->activityInfo;
        switch (result->enumPayResult) {
        case TLMCashierResultModel::PaySuccess:
            // The success block is moved out, so it runs at most once. It is called from a local
            // because it may itself close the cashier, and jump2Other clears the member. The
            // explicit nullptr is needed since a moved-from std::function has no specified
            // content.
            if (auto block = std::move(cashier->blockPaySuccess)) {
                cashier->blockPaySuccess = nullptr;
                block(*cashier, finished);
            } else {
                cashier->blockPaySuccess = nullptr;
                cashier->success2Jump(result);
            }
            break;
        case TLMCashierResultModel::PayFailure:
        case TLMCashierResultModel::PayCancelled:
            // A payment made in a page of the app (the bank's one-net page) brings no return to the app: the desk,
            // read again, says what the order is now (cancelled once its time ran out) in place of its time left.
            if (cashier->isDeskStale())
                cashier->req_queryCashierInfo_URL();
            // Copied, not moved: a person may fail or cancel several times, and the caller hears
            // of each. The copy also keeps the block alive if it leads to jump2Other while it
            // runs.
            if (auto block = cashier->blockPayFailed)
                block(*cashier, finished);
            break;
        default:
            break;
        }
    };
}

void TLFCashierVC::closeBtnClick(UIControl&)
{
    // The warning of a desk read long ago may speak of an order the store has cancelled since.
    if (isDeskStale() && !headerField(&TLMCashierHeaderModel::cancelWarningMes).empty()) {
        // A further press while that read is on its way does nothing; otherwise it would cancel
        // and restart the read. Both ends of the read clear the flag.
        if (_leavesOnRead)
            return;
        _leavesOnRead = true;
        req_queryCashierInfo_URL();
        return;
    }
    leaveOrAsk();
}

void TLFCashierVC::leaveOrAsk()
{
    // A true answer means the question is on screen and customAlertViewClickedButtonAtIndex
    // decides; otherwise the cashier leaves at once.
    if (!CashierCellSupport::askBeforeLeaving(payType(), headerField(&TLMCashierHeaderModel::cancelWarningMes),
            std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFCashierVC>())))
        jump2Other();
}

void TLFCashierVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    // Button 0 keeps the person on the cashier; another button leaves.
    if (buttonIndex != 0)
        jump2Other();
}

void TLFCashierVC::jump2Other()
{
    // The close block or the landing may release the cashier, and the members below are still
    // written afterwards.
    auto protectedSelf = self<TLFCashierVC>();
    // Called through a copy, so the block stays whole even if it causes blockCloseCashier to be
    // cleared while it runs.
    if (auto block = blockCloseCashier)
        block(*this);
    else
        close2Jump();
    // The caller's blocks are let go once the cashier has left, so a block that captured the
    // cashier does not keep it alive in a cycle. They are cleared after the call because the
    // choice above depends on blockCloseCashier.
    blockCloseCashier = nullptr;
    blockPayFailed = nullptr;
    blockPaySuccess = nullptr;
}
