/*
 * Runs the order detail screen: it loads the order, shows it in a table with a pay bar below, and
 * acts on the bar's button. The order is requested on load, after a login, on a reload, and on
 * coming back from a payment; each success stores modelDetail first and then builds the table and
 * a new bar from it. The table methods read modelDetail and show no section while it is null.
 * chargeKind() separates phone credit (0) from data and picks the request, cell and bar classes.
 */
#include "src/topup/phone/TLFMCHuaFeiOrderDetailVC.h"

#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/topup/common/TLFMobileChargeZhiFuRequest.h"
#include "src/topup/common/TLMMCErrorInf.h"
#include "src/topup/phone/TLFMCHuaFeiOrderDetailRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UINavigationController.h"

#include <utility>

TULO_REGISTER_CLASS(TLFMCHuaFeiOrderDetailVC, TULO_PROPERTY(strOid), TULO_PROPERTY(strOts), TULO_PROPERTY(prop27),
    TULO_PROPERTY(cellCall),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLFMCHuaFeiOrderDetailVC& self, const Values&) -> Value {
        self.tldOp_loginSuccessAndWillDismiss();
        return {};
    }))
TULO_REGISTER_CLASS(TLFMCLiuLiangOrderDetailVC)

void TLFMCHuaFeiOrderDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("订单详情");
    createNavLeftBtnWithItem(std::string(), { self<TLFMCHuaFeiOrderDetailVC>(), &TLFMCHuaFeiOrderDetailVC::btnClickBack });
    req_URL_HuaFeiOD();
}

void TLFMCHuaFeiOrderDetailVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    // A payment opened from the detail may have paid its order: back from it, the pay button goes until the store's
    // state of the order is shown again.
    if (std::exchange(_hasOpenedPayment, false)) {
        // Hiding is enough, since a successful reply replaces this bar with a new, visible one. If
        // the request fails, the bar stays hidden.
        if (viewPay)
            viewPay->setHidden(true);
        req_URL_HuaFeiOD();
    }
}

void TLFMCHuaFeiOrderDetailVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFMCHuaFeiOrderDetailVC::prepare(SBRequest& request)
{
    request.setNetHUDShowView(view());
    request.setIsMask(true);
    request.setCanCanCelForHUD(false);
    request.setCanClickNetViewForHUD(true);
    request.setIsNotShowToastView(true);
    request.setHttpReqType(1);
    request.setReqMode(1);
}

void TLFMCHuaFeiOrderDetailVC::req_URL_HuaFeiOD()
{
    // The request object is created once and used again, so its type is fixed by the first
    // chargeKind(). The id, the time and the settings are written anew before each send.
    if (!reqODHuaFei) {
        if (chargeKind() == 0)
            reqODHuaFei = std::make_shared<TLFMCHuaFeiOrderDetailRequest>();
        else
            reqODHuaFei = std::make_shared<TLFMCLiuLiangOrderDetailRequest>();
    }
    reqODHuaFei->strOid = strOid;
    reqODHuaFei->strOts = strOts;
    prepare(*reqODHuaFei);
    // This screen owns the request, so a strong capture in its callbacks could keep both alive.
    // With the weak one, a reply that arrives after the screen is gone is dropped.
    auto weakSelf = this->weakSelf<TLFMCHuaFeiOrderDetailVC>();
    reqODHuaFei->reqSuccess(
        [weakSelf](TLBaseDataRequest& request, long long) {
            // The cast holds for both kinds, because the data request derives from
            // TLFMCHuaFeiOrderDetailRequest.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_HuaFeiOD(static_cast<TLFMCHuaFeiOrderDetailRequest&>(request).modelDetail);
        },
        [weakSelf](TLBaseDataRequest& request, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_HuaFeiOD(static_cast<SBRequest&>(request).idHandleredResult);
        },
        [](TLBaseDataRequest&) {});
}

void TLFMCHuaFeiOrderDetailVC::reqSucc_URL_HuaFeiOD(const Ref<TLMMCHuaFeiOrderDetailModel>& detail)
{
    if (!detail)
        return;
    hiddenWarningView();
    // Set before the table is created, because numberOfSectionsInTableView reports 0 sections
    // without it.
    modelDetail = detail;
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    // In state 5 the pay bar shows nothing, so the phone-credit table may use its space. On a
    // screen 667 high the table gets 603 then, and otherwise 550, ending at 614 where the bar
    // begins.
    bool isPartly = detail->oinfo && detail->oinfo->ostat == 5;
    if (chargeKind() == 0)
        createTableViewWithFrame(
            CGRectMake(0, 64, width, isPartly ? height - 64 : height - 64 - 53), UITableViewStyle::Grouped);
    else
        createTableViewWithFrame(CGRectMake(0, 64, width, height - 64), UITableViewStyle::Grouped);
    // Each success builds a new bar, so the old one has to leave the view first or the two would
    // lie on top of each other.
    if (viewPay)
        viewPay->removeFromSuperview();
    if (chargeKind() == 0) {
        viewPay = std::make_shared<TLFMCHuaFeiOrderDetailPayView>();
    } else {
        auto bar = std::make_shared<TLFMCLiuLiangOrderDetailPayView>();
        bar->liuLiangDelegate = self<TLFMCHuaFeiOrderDetailVC>();
        viewPay = bar;
    }
    viewPay->initWithFrame(CGRectMake(0, height - 53, width, 53));
    // initView creates the image view and button that setModel fills, so these calls cannot change
    // places.
    viewPay->initView();
    viewPay->delegate = self<TLFMCHuaFeiOrderDetailVC>();
    viewPay->setModel(detail);
    view()->addSubview(viewPay);
    TLFMCMaiMa::stateMobileChargeOrderDetailWithProp27(prop27);
    // Only phone credit has the customer service row (section 3), so only that kind sends this
    // message, with the screen itself as the argument.
    if (chargeKind() == 0)
        TLBCommonTool::sendMessageToPodManager(
            "TLMMCManager", "mobileChargeShowZXKF:", { Value(std::static_pointer_cast<NSObject>(self())) });
}

void TLFMCHuaFeiOrderDetailVC::reqFail_URL_HuaFeiOD(const Json& reply)
{
    // value() throws on JSON that is not an object, so such a reply counts as code 0. A missing
    // "rpco" is passed on as a null Json.
    auto code = reply.is_object() ? JsonDescription::intValue(reply.value("rpco", Json())) : 0;
    auto self = this->self<TLFMCHuaFeiOrderDetailVC>();
    auto message = TLMMCErrorInf::getErrorMessageWithReq(7, code, self, self);
    if (!message.empty())
        showToastWithView(view(), message);
    // Shown after every failure, with or without a message above it. Its reload sends the request
    // again, and the next success takes the view away through hiddenWarningView().
    showNoNetOnSelfWithReload(&TLFMCHuaFeiOrderDetailVC::req_URL_HuaFeiOD);
}

void TLFMCHuaFeiOrderDetailVC::tldOp_loginSuccessAndWillDismiss() { req_URL_HuaFeiOD(); }

void TLFMCHuaFeiOrderDetailVC::tldOpMCHuaFeiPayOrderDetailDelegate(UIControl&) { payBarTapped(); }

void TLFMCLiuLiangOrderDetailVC::tldOpMCLiuLiangPayOrderDetailDelegate(UIControl&) { payBarTapped(); }

// Both delegate callbacks end here. The cases have to match the titles in the pay view's setModel:
// state 1 pays, while 2, 3, 4 and 6 open the top-up home for the same kind of order. Other states
// do nothing.
void TLFMCHuaFeiOrderDetailVC::payBarTapped()
{
    if (!modelDetail || !modelDetail->oinfo)
        return;
    const auto& info = *modelDetail->oinfo;
    switch (info.ostat) {
    case 1: {
        // Set before the order check starts, so the next viewDidAppear loads the order again
        // whatever the check's result was.
        _hasOpenedPayment = true;
        auto weakSelf = this->weakSelf<TLFMCHuaFeiOrderDetailVC>();
        TLFMobileChargeZhiFuRequest::checkOrderOfScreen(self<SBViewController>(), reqZhiFu, info.oid, info.ots,
            chargeKind(), "1", [weakSelf](const Ref<TLMMobileChargeZhiFuModel>& model) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->modelZhiFu = model;
            });
        break;
    }
    case 2:
    case 3:
    case 4:
    case 6:
        TLBCommonTool::sendMessageToPodManager("TLMMCManager",
            "toHomePhoneChargWitType:data:tempData:", { Value(std::to_string(chargeKind())), Value(), Value() });
        break;
    default:
        break;
    }
}

void TLFMCHuaFeiOrderDetailVC::btnCallClick(UIControl&)
{
    TLBCommonTool::sendMessageToPodManager("TLMMCManager", "zxkfGotoNextVC", {});
}

std::optional<long> TLFMCHuaFeiOrderDetailVC::numberOfSectionsInTableView(UITableView&)
{
    if (!modelDetail)
        return 0;
    // The fourth section is the customer service row, which data orders do not have.
    return chargeKind() == 0 ? 4 : 3;
}

long TLFMCHuaFeiOrderDetailVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFMCHuaFeiOrderDetailVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 3) {
        // The cast gives null both when no cell is waiting for reuse and when it has another type;
        // in either case a new one is made.
        auto cell = std::dynamic_pointer_cast<TLCMCOnlineCallCell>(
            table.dequeueReusableCellWithIdentifier("TLCMCOnlineCallCell"));
        if (!cell) {
            cell = std::make_shared<TLCMCOnlineCallCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLCMCOnlineCallCell");
        }
        cell->style = 1;
        cell->setIndexPath(indexPath);
        auto weakSelf = this->weakSelf<TLFMCHuaFeiOrderDetailVC>();
        // Set on each pass, for new and reused cells alike. The screen keeps the cell in cellCall
        // and the cell keeps this callback, so a strong capture would form a cycle that never
        // frees either.
        cell->blockBtnCallClick = [weakSelf](UIControl& button) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->btnCallClick(button);
        };
        cellCall = cell;
        return cell;
    }
    // Each kind has its own identifier, so a phone-credit cell is not reused for a data order,
    // whose goodsLines differ.
    auto identifier = chargeKind() == 0 ? "TLFMCHuaFeiOrderDetailCell" : "TLFMCLiuLiangOrderDetailCell";
    auto cell
        = std::dynamic_pointer_cast<TLFMCHuaFeiOrderDetailCell>(table.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        if (chargeKind() == 0)
            cell = std::make_shared<TLFMCHuaFeiOrderDetailCell>();
        else
            cell = std::make_shared<TLFMCLiuLiangOrderDetailCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    }
    cell->style = 1;
    // setModel chooses what to draw by the index path, so it has to be set first; otherwise a
    // reused cell would draw its former section.
    cell->setIndexPath(indexPath);
    cell->setModel(modelDetail);
    return cell;
}

std::optional<CGFloat> TLFMCHuaFeiOrderDetailVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    switch (indexPath.section()) {
    case 0:
        // Has to hold the goods lines of layOutGoods, the last of which ends at 84 + 26 = 110.
        return 115;
    case 1:
        return 44;
    case 2:
        return modelDetail && modelDetail->oinfo && modelDetail->oinfo->taamt > 0 ? 179 : 149;
    default:
        return 50;
    }
}

std::optional<CGFloat> TLFMCHuaFeiOrderDetailVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // A grouped table takes a height of 0 as a request for its default spacing, so a tiny value is
    // used to make the gap vanish. The footers below do the same, which leaves 12 points between
    // sections.
    return section == 0 ? 0.001 : 12;
}

std::optional<CGFloat> TLFMCHuaFeiOrderDetailVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0.001; }
