/*
 * Loads the subsidy checkout's delivery options, draws them as a six-section table and saves the
 * user's choices. The reply kept in dictResult_ is the shared state: the button handlers and the
 * store sheet rewrite its "selected" marks in place and then call reload(), so heights, cells and
 * saved groups are read back from the same records. Beside it, isTuloPickingUp folds the time and
 * phone sections away while pick-up is chosen. On saving, shippingGroups() takes the ordinary
 * screen's records, sets the phone check on them and strips the platform-only keys from shop
 * groups.
 */
#include "src/checkout/subsidy/TLFJNPTPeiSongFangShiVC.h"

#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFAllowanceShippingMethodInfoRq)
TULO_REGISTER_CLASS(TLFJNPTPeiSongFangShiVC)

std::string TLFAllowanceShippingMethodInfoRq::getStrRequestURL()
{
    return CheckoutRequests::mobileURL("/order/checkoutV2/allowance/shippingMethodInfo.jsp");
}

using namespace DeliveryRecords;

namespace {

constexpr const char* subsidyExpress = "Tulo Express";

// Decides whether the pick-up block needs room for a store line. A method without a
// "tuloStoreList" counts as having no store chosen.
bool hasSelectedStore(const Json& method)
{
    if (auto* stores = list(method, "tuloStoreList")) {
        for (auto& store : *stores) {
            if (isY(store, "selected"))
                return true;
        }
    }
    return false;
}

// A "row" parameter as a group index: decimal digits naming a group of the current list, else nothing.
std::optional<size_t> groupIndex(const std::string& row, size_t groupCount)
{
    // std::stoul throws on an empty string and accepts a minus sign, so both are refused
    // beforehand. Nine digits, at most 999999999, fit even a 32-bit unsigned long. With three
    // groups "2" gives index 2, while "3" and "-1" give nothing.
    if (row.empty() || row.size() > 9 || row.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    auto index = static_cast<size_t>(std::stoul(row));
    return index < groupCount ? std::optional<size_t>(index) : std::nullopt;
}

}

TLFJNPTPeiSongFangShiVC::TLFJNPTPeiSongFangShiVC() { shopGroupsShowPickUp_ = false; }

void TLFJNPTPeiSongFangShiVC::req_orderShippingInfo_URL()
{
    // An earlier load is cancelled before its member is replaced, so a single load counts as
    // current.
    if (requestOrderShippingInfo_)
        requestOrderShippingInfo_->cancelRequest();
    requestOrderShippingInfo_ = std::make_shared<TLFAllowanceShippingMethodInfoRq>();
    auto request = requestOrderShippingInfo_;
    // Both callbacks hold the screen and the request weakly, so a pending load keeps neither alive
    // through them. The comparison with requestOrderShippingInfo_ drops a late answer to a
    // replaced load, which would otherwise overwrite choices made on the newer reply.
    request->reqWithViewParamsUrl(
        view(), Json::object(), std::string(),
        [weakScreen = weakSelf<TLFJNPTPeiSongFangShiVC>(), weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto protectedSelf = weakScreen.lock();
            auto request = weakRequest.lock();
            if (protectedSelf && request && protectedSelf->requestOrderShippingInfo_ == request)
                protectedSelf->receivedShippingInfo(request->idHandleredResult);
        },
        [weakScreen = weakSelf<TLFJNPTPeiSongFangShiVC>(), weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto protectedSelf = weakScreen.lock();
            if (protectedSelf && protectedSelf->requestOrderShippingInfo_ == weakRequest.lock())
                protectedSelf->showShippingInfoFailed();
        });
}

void TLFJNPTPeiSongFangShiVC::receivedShippingInfo(const Json& reply)
{
    // An answer that is not an object leaves the previous records and views as they were.
    if (!reply.is_object())
        return;
    hiddenWarningView();
    dictResult_ = reply;
    // A load may set the pick-up flag but never clears it.
    if (auto* groups = options("shopCartDeliverInfoList")) {
        // The groups are read through options(), not from the argument, so the reply has to be
        // stored in dictResult_ before this scan. The scan also has to end before initViews(),
        // because the section heights depend on the flag.
        for (auto& group : *groups) {
            auto* methods = isY(group, "isTulo") ? list(group, "shippingMethodArray") : nullptr;
            if (!methods)
                continue;
            for (auto& method : *methods) {
                if (JsonField::plainDescription(method, "shippingMethod") == pickingUpMethod && isY(method, "selected"))
                    isTuloPickingUp = true;
            }
        }
    }
    initViews();
}

// The pointer leads into the stored reply and is valid only until the next reply replaces it, so
// callers fetch it anew for each use. An empty list or a first entry that is not an object gives
// nullptr.
Json* TLFJNPTPeiSongFangShiVC::confirmRecord()
{
    auto* records = options("isConfirm");
    return records && !records->empty() && (*records)[0].is_object() ? &(*records)[0] : nullptr;
}

const Json* TLFJNPTPeiSongFangShiVC::confirmRecord() const
{
    auto* records = options("isConfirm");
    return records && !records->empty() && (*records)[0].is_object() ? &(*records)[0] : nullptr;
}

double TLFJNPTPeiSongFangShiVC::peiSongFangShiCellHeight(const Json& group) const
{
    double height = 153;
    auto* methods = isY(group, "isTulo") ? list(group, "shippingMethodArray") : nullptr;
    if (!methods)
        return height;
    // The selected method of a platform group adds its block to the base of 153. Pick-up with a
    // store gives 153 + 23 + 38 + 13 + 15 = 242, pick-up without one 204, and the express method
    // 153 + 12 + 15 = 180. Any other code adds nothing.
    for (auto& method : *methods) {
        if (!isY(method, "selected"))
            continue;
        auto code = JsonField::plainDescription(method, "shippingMethod");
        if (code == pickingUpMethod)
            height += 23 + (hasSelectedStore(method) ? 38 : 0) + 13 + 15;
        else if (code == subsidyExpress)
            height += 12 + 15;
    }
    return height;
}

void TLFJNPTPeiSongFangShiVC::shippingMethodBtn(UIControl& sender)
{
    // The tapped group and method travel in the button's parameters, so a sender of another class,
    // or a "row" outside the current list, changes nothing.
    auto* button = dynamic_cast<TLBButton*>(&sender);
    auto* groups = options("shopCartDeliverInfoList");
    if (!button || !groups)
        return;
    auto row = groupIndex(JsonField::plainDescription(button->mdicParam(), "row"), groups->size());
    if (!row)
        return;
    auto& group = (*groups)[*row];
    auto code = JsonField::plainDescription(button->mdicParam(), "shippingMethod");
    if (auto* methods = list(group, "shippingMethodArray"))
        selectWhere(*methods,
            [&](const Json& method) { return JsonField::plainDescription(method, "shippingMethod") == code; });
    // Choosing pick-up raises the flag, but only another method of a platform group lowers it. A
    // tap on a shop group's express method therefore leaves the time and phone rows folded while
    // the platform group still has pick-up.
    if (code == pickingUpMethod)
        isTuloPickingUp = true;
    else if (isY(group, "isTulo"))
        isTuloPickingUp = false;
    reload();
}

void TLFJNPTPeiSongFangShiVC::phoneBtn(UIControl&)
{
    auto* confirm = confirmRecord();
    if (!confirm)
        return;
    // Only an explicit "Y" or "N" can be flipped; another value means there is no answer to
    // reverse.
    auto selected = JsonField::plainDescription(*confirm, "selected");
    if (selected != "Y" && selected != "N")
        return;
    // Both keys change together because they have different readers: the table draws from
    // "selected", while shippingGroups() sends "code". After a tap on "Y" the row shows the check
    // as off and the groups carry "callconfirm" "N".
    auto wanted = selected == "Y" ? "N" : "Y";
    (*confirm)["code"] = wanted;
    (*confirm)["selected"] = wanted;
    reload();
}

void TLFJNPTPeiSongFangShiVC::showMenDianActionTulo(UIControl&)
{
    // The sheet lists the stores of the last platform group that offers pick-up.
    tuloPickUpRow_ = -1;
    // There is no early exit, so a later match overwrites an earlier one: with pick-up in groups 0
    // and 2 the row ends as 2. Without a match it stays -1. The row must be settled before the
    // sheet is opened below.
    if (auto* groups = options("shopCartDeliverInfoList")) {
        for (size_t index = 0; index < groups->size(); ++index) {
            auto* methods = isY((*groups)[index], "isTulo") ? list((*groups)[index], "shippingMethodArray") : nullptr;
            if (!methods)
                continue;
            for (auto& method : *methods) {
                if (JsonField::plainDescription(method, "shippingMethod") == pickingUpMethod)
                    tuloPickUpRow_ = static_cast<long>(index);
            }
        }
    }
    showMenDianActionSheet();
}

Json TLFJNPTPeiSongFangShiVC::shippingGroups() const
{
    // The inherited records are matched to the reply's groups by position, so both lists must keep
    // the same order.
    auto records = TLFPeiSongFangShiVC::shippingGroups();
    auto* groups = options("shopCartDeliverInfoList");
    auto* confirm = confirmRecord();
    auto callconfirm = confirm ? JsonField::plainDescription(*confirm, "code") : std::string();
    for (size_t index = 0; index < records.size(); ++index) {
        auto& record = records[index];
        // The record's own "callconfirm" never survives: it is either overwritten with the check's
        // answer or removed when there is no clear answer.
        if (callconfirm == "Y" || callconfirm == "N")
            record["callconfirm"] = callconfirm;
        else
            record.erase("callconfirm");
        // A platform group's record keeps its store and time keys. A record with no group at its
        // index is treated like a shop group and loses them.
        if (groups && index < groups->size() && isY((*groups)[index], "isTulo"))
            continue;
        for (auto key : { "tuloStore", "g3ppDeliveryType", "fixedTime", "userDeliveryTimeslot" })
            record.erase(key);
    }
    return records;
}

Json TLFJNPTPeiSongFangShiVC::shippingSaveParams() const { return Json { { "shippingGroups", shippingGroups() } }; }

void TLFJNPTPeiSongFangShiVC::shenHeTiShiView(UITableViewCell& cell, double height)
{
    auto width = DeviceProfile::shared().screenWidth;
    auto band = FillOrderRowSupport::panelIn(*cell.contentView(), CGRectMake(0, 0, width, height), rgb(255, 250, 220));
    auto notice = labelIn(
        *band, CGRectMake(10, 0, width - 20, height), auditNotice, UIFont::systemFontOfSize(11), rgb(255, 128, 0));
    // Zero lines means no limit, so the notice wraps within its width, 300 points on a 320-point
    // screen, instead of being cut after one line.
    notice->numberOfLines = 0;
}

std::optional<long> TLFJNPTPeiSongFangShiVC::numberOfSectionsInTableView(UITableView& tableView)
{
    if (&tableView != sbTableView.get())
        return TLFPeiSongFangShiVC::numberOfSectionsInTableView(tableView);
    // The section numbers are repeated in the row count, height and cell methods below, so a
    // section added or moved here must change in all of them. Only section 4 takes its row count
    // from the reply.
    return 6;
}

long TLFJNPTPeiSongFangShiVC::tableViewNumberOfRowsInSection(UITableView& tableView, long section)
{
    // The sheet has this many rows however many stores there are, so a tapped row can lie past the
    // end of a store list; the selection method checks for that.
    if (&tableView == xuanZeZiTiMenDian_TV.get())
        return storeSheetRows;
    if (&tableView != sbTableView.get())
        return TLFPeiSongFangShiVC::tableViewNumberOfRowsInSection(tableView, section);
    return section == 4 ? static_cast<long>(count(dictResult_, "shopCartDeliverInfoList")) : 1;
}

std::optional<CGFloat> TLFJNPTPeiSongFangShiVC::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (&tableView != sbTableView.get())
        return TLFPeiSongFangShiVC::tableViewHeightForRowAtIndexPath(tableView, indexPath);
    switch (indexPath.section()) {
    case 0:
        return 38;
    case 1:
        // The time and phone sections are folded to zero height instead of being removed, which
        // keeps the numbers of the later sections unchanged.
        return isTuloPickingUp ? 0 : peiSongShiJianCellHeight(timeViewType());
    case 2:
        return isTuloPickingUp ? 0 : 65;
    case 3:
        return 30;
    case 4:
        return groupCardHeight(indexPath.row());
    case 5:
        return 101;
    default:
        return 0;
    }
}

Ref<UITableViewCell> TLFJNPTPeiSongFangShiVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (&tableView != sbTableView.get())
        return TLFPeiSongFangShiVC::tableViewCellForRowAtIndexPath(tableView, indexPath);
    // A new cell is built on each call and none is dequeued, so no subviews of an earlier row can
    // remain in it.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFJNPTPeiSongFangShiVC_Cell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    // The cell's content is laid out with the height the table was given for this row. A folded
    // row gets an empty cell.
    auto height = tableViewHeightForRowAtIndexPath(tableView, indexPath).value_or(0);
    if (height <= 0)
        return cell;
    switch (indexPath.section()) {
    case 0:
        shenHeTiShiView(*cell, height);
        break;
    case 1:
        peiSongShiJianView(*cell, timeViewType(), height);
        break;
    case 2: {
        auto* confirm = confirmRecord();
        // The flag is copied from the record before the phone row is drawn, so a flip made in
        // phoneBtn() shows after the reload. Without a record the check counts as off.
        isConfirmCall = confirm && isY(*confirm, "selected");
        dianHuaView(*cell, height);
        break;
    }
    case 3:
        biaoTiTouView(*cell, height);
        break;
    case 4:
        groupCardView(*cell, height, indexPath.row());
        break;
    case 5:
        beiZhuView(*cell, height);
        break;
    default:
        break;
    }
    return cell;
}

void TLFJNPTPeiSongFangShiVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    if (&tableView != xuanZeZiTiMenDian_TV.get())
        return;
    // Holds the screen alive until the method ends, since closing the sheet and reloading may run
    // code that lets go of it.
    auto protectedSelf = self<TLFJNPTPeiSongFangShiVC>();
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto row = static_cast<size_t>(indexPath.row());
    // Row r marks store r in every platform pick-up list that has one; an empty row of the sheet chooses nothing.
    if (auto* groups = options("shopCartDeliverInfoList"); groups && indexPath.row() >= 0) {
        for (auto& group : *groups) {
            auto* methods = isY(group, "isTulo") ? list(group, "shippingMethodArray") : nullptr;
            if (!methods)
                continue;
            for (auto& method : *methods) {
                auto* stores = list(method, "tuloStoreList");
                if (JsonField::plainDescription(method, "shippingMethod") != pickingUpMethod || !stores
                    || row >= stores->size())
                    continue;
                // Rewriting the whole list leaves one store marked: row 1 of three stores gives N,
                // Y, N. A list too short for the row was skipped above and keeps its earlier mark.
                for (size_t index = 0; index < stores->size(); ++index) {
                    if ((*stores)[index].is_object())
                        (*stores)[index]["selected"] = index == row ? "Y" : "N";
                }
            }
        }
    }
    if (sheetMenDian_)
        sheetMenDian_->close(nullptr);
    reload();
}
