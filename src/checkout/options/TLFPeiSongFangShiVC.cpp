/*
 * Shows the delivery options of an order and sends the person's choices back. Each appearance
 * reads the options into dictResult_, the shared record: the table's rows are built from it,
 * button and sheet handlers mark "selected" in it and reload, and shippingGroups turns the marks
 * into the save's parameters. The phone choice sits beside it in isConfirmCall. The installation
 * box is saved at once on its own request, while the rest waits for the confirm button. Saves are
 * held by RequestsInFlight and can outlast the screen; the read is cancelled with it.
 */
#include "src/checkout/options/TLFPeiSongFangShiVC.h"

#include "src/analytics/tables/TLFillOrderSecPageMaiMa.h"
#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/OptionButtonFlow.h"
#include "src/checkout/options/TLFOrderSaveRackRequest.h"
#include "src/checkout/options/TLFOrderShippingInfoRequest.h"
#include "src/checkout/options/TLFSMIButton.h"
#include "src/checkout/options/TLFSaveShippingmethod.h"
#include "src/checkout/options/TLPeiSongFangShiMenDianCell.h"
#include "src/checkout/options/TLPeiSongFangShiShangPinListVC.h"
#include "src/network/RequestsInFlight.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "src/ui/controls/TLFXSDButton.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFPeiSongFangShiVC)

using namespace DeliveryRecords;

namespace {

constexpr const char* deliveryCellIdentifier = "TLFPTTianXieDingDanVC_Cell";
constexpr size_t deliveryRemarkLimit = 15; // UTF-16 units.

// The pick-up method of a group (the last one when several), or nullptr.
Json* pickUpMethod(Json& group)
{
    // The pointer reaches into the group's own record, so it must not be kept across a reply that
    // replaces dictResult_.
    Json* found = nullptr;
    if (auto* methods = list(group, "shippingMethodArray")) {
        for (auto& method : *methods) {
            if (JsonField::plainDescription(method, "shippingMethod") == pickingUpMethod)
                found = &method;
        }
    }
    return found;
}

// The "code" of the last record of the list whose "selected" is "Y"; nothing when none is.
std::optional<std::string> lastSelectedCode(const Json* records, std::string_view codeKey = "code")
{
    // Stays empty when nothing is selected, which lets shippingGroups leave a field out instead of
    // sending it blank.
    std::optional<std::string> code;
    if (records) {
        for (auto& record : *records) {
            if (isY(record, "selected"))
                code = JsonField::plainDescription(record, codeKey);
        }
    }
    return code;
}

// The day's "date" and slot's "code" of the last selected slot of the option's days.
void putSelectedSlot(const Json& option, Json& record)
{
    // Each selected slot overwrites the one before, so with several marked, as selectJXSDBtn does
    // for "JSD", the last slot of the last day is what gets saved. With none marked both keys stay
    // absent.
    forEachSlot(option, [&](const Json& day, size_t, const Json& slot) {
        if (isY(slot, "selected")) {
            record["fixedTime"] = JsonField::plainDescription(day, "date");
            record["userDeliveryTimeslot"] = JsonField::plainDescription(slot, "code");
        }
    });
}

}

TLFPeiSongFangShiVC::TLFPeiSongFangShiVC() = default;

// Only the read ends with the screen: a save already asked for still goes out and finishes (RequestsInFlight holds
// it), so a choice made just before leaving is not lost.
TLFPeiSongFangShiVC::~TLFPeiSongFangShiVC()
{
    if (requestOrderShippingInfo_)
        requestOrderShippingInfo_->cancelRequest();
}

void TLFPeiSongFangShiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    view()->setBackgroundColor(grey(242));
}

void TLFPeiSongFangShiVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    initNavView();
    // Runs on each appearance, so coming back from the goods list that enterList pushes reads the
    // options again, and the reply replaces dictResult_ together with the marks held in it.
    req_orderShippingInfo_URL();
}

void TLFPeiSongFangShiVC::initNavView()
{
    createNavBarViewWithTitle("选择配送方式");
    createNavLeftBtnWithItem(std::string(), { self<TLFPeiSongFangShiVC>(), &TLFPeiSongFangShiVC::btnBackClick });
    TLBUITools::showBottomView(false, true);
}

// The pointer leads into dictResult_ itself, so the handlers that write "selected" through it
// change what the next reload draws and what the save sends. Callers test it for null before use.
Json* TLFPeiSongFangShiVC::options(std::string_view key) { return list(dictResult_, key); }

const Json* TLFPeiSongFangShiVC::options(std::string_view key) const { return list(dictResult_, key); }

void TLFPeiSongFangShiVC::req_orderShippingInfo_URL()
{
    // Only one read counts at a time. Replacing requestOrderShippingInfo_ also makes the older
    // reply fail the identity test in the callbacks below.
    if (requestOrderShippingInfo_)
        requestOrderShippingInfo_->cancelRequest();
    requestOrderShippingInfo_ = std::make_shared<TLFOrderShippingInfoRequest>();
    auto request = requestOrderShippingInfo_;
    // The screen keeps the request: the reply holds both weakly.
    request->reqWithViewParamsUrl(
        view(), Json { { "businessType", businessType } }, std::string(),
        [weakScreen = weakSelf<TLFPeiSongFangShiVC>(), weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto protectedSelf = weakScreen.lock();
            auto request = weakRequest.lock();
            if (!protectedSelf || !request)
                return;
            // A reply that a newer load replaced is dropped, even when it arrived before the cancel took hold.
            if (protectedSelf->requestOrderShippingInfo_ == request)
                protectedSelf->receivedShippingInfo(*request);
        },
        [weakScreen = weakSelf<TLFPeiSongFangShiVC>(), weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            // The same identity test applies to failures, so a replaced read that ends badly
            // cannot put the failure page over what the newer one shows.
            auto protectedSelf = weakScreen.lock();
            if (!protectedSelf || protectedSelf->requestOrderShippingInfo_ != weakRequest.lock())
                return;
            protectedSelf->showShippingInfoFailed();
        });
}

void TLFPeiSongFangShiVC::showShippingInfoFailed()
{
    // Nothing to choose from: say why and offer the read again rather than an empty page.
    showLoadDataFailedOnSelfAndReload(
        reloadWhileAlive(self<TLFPeiSongFangShiVC>(), &TLFPeiSongFangShiVC::req_orderShippingInfo_URL));
}

void TLFPeiSongFangShiVC::receivedShippingInfo(TLFOrderShippingInfoRequest& request)
{
    // Falling back to an empty object keeps later lookups by key working: lists come out missing
    // and counts come out as zero.
    if (!request.idHandleredResult.is_object()) {
        dictResult_ = Json::object();
        return;
    }
    hiddenWarningView();
    // From here on the handlers edit this copy, not the request's result. It must be in place
    // before the flags below are worked out and before initViews, because both read it.
    dictResult_ = request.idHandleredResult;
    // Business types 2 and 3 report through a page type, 2 giving 1 and 3 giving 0. Other types
    // send the fixed names of appCountSendState.
    if (businessType == 2 || businessType == 3)
        TLFillOrderSecPageMaiMa::sendFillOrderBCLWithPageType(businessType == 2 ? 1 : 0, 1, prop27);
    else
        std::make_shared<TLSC_MaiMa>()->sendState(appCountSendState(), 2);

    // Worked out afresh from each reply. The flag needs an option that is selected and whose code
    // is "Y"; a selected option with code "N" leaves it false.
    isConfirmCall = false;
    if (auto* confirm = options("isConfirm")) {
        for (auto& option : *confirm) {
            if (option.is_object() && isY(option, "selected") && isY(option, "code")) {
                isConfirmCall = true;
                break;
            }
        }
    }
    // Looks only at groups marked "isTulo". One selected pick-up method there is enough to set
    // isTuloPickingUp, which makes the delivery-time section and the phone row collapse. This has
    // to come before initViews, since the row heights depend on it.
    if (auto* groups = options("shopCartDeliverInfoList")) {
        for (auto& group : *groups) {
            if (!isY(group, "isTulo"))
                continue;
            if (auto* methods = list(group, "shippingMethodArray")) {
                for (auto& method : *methods) {
                    if (JsonField::plainDescription(method, "shippingMethod") == pickingUpMethod
                        && isY(method, "selected"))
                        isTuloPickingUp = true;
                }
            }
        }
    }
    initViews();
}

// Called for each good reply. The first one builds the table and the confirm bar, and later ones
// only reload, so the bar is not added twice. Until the first good reply sbTableView is null,
// which is why reload tests it.
void TLFPeiSongFangShiVC::initViews()
{
    if (sbTableView) {
        reload();
        return;
    }
    initTableView();
    initDiBuView();
}

void TLFPeiSongFangShiVC::initTableView()
{
    auto& screen = DeviceProfile::shared();
    // Leaves 64 points above the table and 46 below it: on a screen 568 high the table gets 568 -
    // 64 - 46 = 458. The call has to fill sbTableView, as the next line uses it at once.
    createTableViewWithFrame(CGRectMake(0, 64, screen.screenWidth, screen.screenHeight - 64 - 46),
        UITableViewStyle::Plain, false, false, true);
    // Choices in this table are made through the buttons inside the cells, not by picking a row.
    // Row selection is handled only for the store sheet's table.
    sbTableView->allowsSelection = false;
}

void TLFPeiSongFangShiVC::initDiBuView()
{
    diBuView = OptionButtonFlow::addConfirmBar(
        *view(), { self<TLFPeiSongFangShiVC>(), &TLFPeiSongFangShiVC::submitOrderBtnClick });
}

Json TLFPeiSongFangShiVC::appCountSendState()
{
    return {
        { "pageName", "购物流程:普通:填写订单:配送方式" },
        { "channel", "购物流程" },
        { "prop1", "购物流程:普通流程" },
        { "prop2", "购物流程:填写订单:配送方式" },
        { "prop3", "购物流程:普通流程:填写订单:配送方式" },
        { "prop4", "购物流程" },
        { "prop6", "填写订单页" },
        { "prop27", "填写订单" },
    };
}

// The item ids double as the sign that installation is offered: an empty "rackCommerceItemIds"
// removes the row, and a filled one is the very text that req_saveRack_URL sends.
bool TLFPeiSongFangShiVC::isHaveJiaDianAnzhuang() const
{
    return !JsonField::plainDescription(dictResult_, "rackCommerceItemIds").empty();
}

// Tells which kinds of time options the reply has: 3 for both, 2 for g3pp only, 1 for ordinary
// only and 0 for neither. The height and the content of section 0 both take this number, so they
// must agree on its meaning.
long TLFPeiSongFangShiVC::timeViewType() const
{
    bool hasG3pp = count(dictResult_, "g3ppDeliverTimeOptions") > 0;
    bool hasOrdinary = count(dictResult_, "deliverTimeOptions") > 0;
    if (hasG3pp && hasOrdinary)
        return 3;
    if (hasG3pp)
        return 2;
    return hasOrdinary ? 1 : 0;
}

// The height follows from the labels, since their widths decide how the buttons wrap across the
// screen. A longer label, such as the one pickSlot writes, can therefore change the row's height
// on the next reload.
double TLFPeiSongFangShiVC::buttonHeight(const Json& records) const
{
    std::vector<std::string> titles;
    if (records.is_array()) {
        for (auto& record : records)
            titles.push_back(JsonField::plainDescription(record, "label"));
    }
    return OptionButtonFlow::blockHeight(titles, DeviceProfile::shared().screenWidth);
}

// Type 1 adds 44 + 15 to the button block, so a block of 40 gives 99. Type 2 is fixed at 107 for
// one g3pp option and 141 for more. Type 3 adds the ordinary block and 15 to its base: two g3pp
// options and a block of 40 give 184 + 40 + 15 = 239. A kind without options gives 0.
double TLFPeiSongFangShiVC::peiSongShiJianCellHeight(long type) const
{
    if (!dictResult_.is_object())
        return 0;
    auto g3pp = count(dictResult_, "g3ppDeliverTimeOptions");
    auto* ordinary = options("deliverTimeOptions");
    switch (type) {
    case 1:
        return ordinary && !ordinary->empty() ? buttonHeight(*ordinary) + 44 + 15 : 0;
    case 2:
        return g3pp == 0 ? 0 : (g3pp == 1 ? 107 : 141);
    case 3:
        return g3pp == 0 ? 0 : (g3pp == 1 ? 150 : 184) + (ordinary ? buttonHeight(*ordinary) : 0) + 15;
    default:
        return 0;
    }
}

void TLFPeiSongFangShiVC::reload()
{
    if (sbTableView)
        sbTableView->reloadData();
}

std::optional<long> TLFPeiSongFangShiVC::numberOfSectionsInTableView(UITableView& tableView)
{
    if (&tableView != sbTableView.get())
        return 1;
    // Business types 2 and 3 have no remark row. That row is section 4, the last one, so a count
    // of 4 cuts it off and the other sections keep their numbers.
    return businessType == 2 || businessType == 3 ? 4 : 5;
}

long TLFPeiSongFangShiVC::tableViewNumberOfRowsInSection(UITableView& tableView, long section)
{
    // This screen serves several tables, so the table is told apart first. The store sheet shows
    // the stores of the pick-up method in group tuloPickUpRow_, and a row outside the groups gives
    // an empty sheet.
    if (&tableView == xuanZeZiTiMenDian_TV.get()) {
        auto* groups = options("shopCartDeliverInfoList");
        if (!groups || tuloPickUpRow_ < 0 || static_cast<size_t>(tuloPickUpRow_) >= groups->size())
            return 0;
        auto* method = pickUpMethod((*groups)[static_cast<size_t>(tuloPickUpRow_)]);
        return method ? static_cast<long>(count(*method, "tuloStoreList")) : 0;
    }
    // In the two time sheets a row is a day, not a slot: the count is that of "fixDeliveryOptions"
    // in the first option coded "XSD" or "SLOT". An option with three days gives three rows,
    // however many slots each day has.
    if (&tableView == SMI_TV.get() || &tableView == xianShiDa_TV.get()) {
        bool isXSD = &tableView == xianShiDa_TV.get();
        if (auto* records = options(isXSD ? "g3ppDeliverTimeOptions" : "deliverTimeOptions")) {
            for (auto& option : *records) {
                if (JsonField::plainDescription(option, "code") == (isXSD ? "XSD" : "SLOT"))
                    return static_cast<long>(count(option, "fixDeliveryOptions"));
            }
        }
        return 0;
    }
    switch (section) {
    case 0:
    case 2:
    case 4:
        return 1;
    case 1:
        // Row 0 is the phone confirmation and row 1 the installation choice. The phone row is
        // counted even when it is hidden, so installation keeps row 1.
        return isHaveJiaDianAnzhuang() ? 2 : 1;
    case 3:
        return static_cast<long>(count(dictResult_, "shopCartDeliverInfoList"));
    default:
        return 0;
    }
}

std::optional<CGFloat> TLFPeiSongFangShiVC::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (&tableView == xuanZeZiTiMenDian_TV.get()) {
        auto* groups = options("shopCartDeliverInfoList");
        // A negative tuloPickUpRow_ turns into a very large size_t and fails this comparison, so
        // it needs no test of its own.
        auto* method = groups && static_cast<size_t>(tuloPickUpRow_) < groups->size()
            ? pickUpMethod((*groups)[static_cast<size_t>(tuloPickUpRow_)])
            : nullptr;
        auto* stores = method ? list(*method, "tuloStoreList") : nullptr;
        if (!stores || static_cast<size_t>(indexPath.row()) >= stores->size())
            return 0;
        auto address = JsonField::plainDescription((*stores)[static_cast<size_t>(indexPath.row())], "storeAddress");
        // The address is measured because it can take several lines: one 40 high gives 40 + 58 +
        // 12 = 110. A store without an address gets a fixed 84.
        return address.empty() ? 84 : TLPeiSongFangShiMenDianCell::addressHeight(address) + 58 + 12;
    }
    if (&tableView == SMI_TV.get() || &tableView == xianShiDa_TV.get())
        return 50;
    switch (indexPath.section()) {
    case 0:
        // With pick-up there is no delivery time to choose, so the row shrinks to 0 while its
        // section stays and the numbering does not move.
        return isTuloPickingUp ? 0 : peiSongShiJianCellHeight(timeViewType());
    case 1:
        // Only the phone row collapses for pick-up; the installation row keeps its 65.
        return isTuloPickingUp && indexPath.row() == 0 ? 0 : 65;
    case 2:
        return 30;
    case 3:
        return groupCardHeight(indexPath.row());
    case 4:
        return 101;
    default:
        return 0;
    }
}

Ref<UITableViewCell> TLFPeiSongFangShiVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    if (&tableView == xuanZeZiTiMenDian_TV.get()) {
        auto cell = TLPeiSongFangShiMenDianCell::storeSheetCell();
        auto* groups = options("shopCartDeliverInfoList");
        auto* method = groups && static_cast<size_t>(tuloPickUpRow_) < groups->size()
            ? pickUpMethod((*groups)[static_cast<size_t>(tuloPickUpRow_)])
            : nullptr;
        auto* stores = method ? list(*method, "tuloStoreList") : nullptr;
        if (stores && static_cast<size_t>(row) < stores->size()) {
            // For the store table the height method returns a value on both of its paths, so the
            // optional can be dereferenced here.
            cell->initCell(
                (*stores)[static_cast<size_t>(row)], *tableViewHeightForRowAtIndexPath(tableView, indexPath));
        }
        return cell;
    }
    // Cells are made new for each request instead of being reused, so no buttons from an earlier
    // row or an earlier reload are left in them.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, deliveryCellIdentifier);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    if (&tableView == SMI_TV.get() || &tableView == xianShiDa_TV.get()) {
        bool isXSD = &tableView == xianShiDa_TV.get();
        if (auto* records = options(isXSD ? "g3ppDeliverTimeOptions" : "deliverTimeOptions")) {
            for (auto& option : *records) {
                if (JsonField::plainDescription(option, "code") != (isXSD ? "XSD" : "SLOT"))
                    continue;
                auto* days = list(option, "fixDeliveryOptions");
                if (days && static_cast<size_t>(row) < days->size()) {
                    // The builders get a copy of the day, so marks have to be written through
                    // pickSlot, which works on dictResult_.
                    Json day = (*days)[static_cast<size_t>(row)];
                    if (isXSD)
                        xianShiDaCell(*cell, 50, day, row);
                    else
                        SMICell(*cell, 50, day, row);
                }
                // Only the first option with the code is used, the same one that gave the row
                // count.
                break;
            }
        }
        return cell;
    }
    auto height = tableViewHeightForRowAtIndexPath(tableView, indexPath).value_or(0);
    switch (indexPath.section()) {
    case 0:
        // Passes 0 under pick-up, matching the collapsed row.
        peiSongShiJianView(*cell, timeViewType(), isTuloPickingUp ? 0 : height);
        break;
    case 1:
        // Nothing is drawn for row 0 under pick-up, in step with its zero height.
        if (!isTuloPickingUp && row == 0)
            dianHuaView(*cell, 65);
        else if (row == 1)
            jiaDianAnZhuang(*cell, 65);
        break;
    case 2:
        biaoTiTouView(*cell, 30);
        break;
    case 3:
        groupCardView(*cell, height, row);
        break;
    case 4:
        beiZhuView(*cell, 101);
        break;
    default:
        break;
    }
    return cell;
}

double TLFPeiSongFangShiVC::groupCardHeight(long row) const
{
    auto* groups = options("shopCartDeliverInfoList");
    return groups && row >= 0 && static_cast<size_t>(row) < groups->size()
        ? peiSongFangShiCellHeight((*groups)[static_cast<size_t>(row)])
        : 0;
}

void TLFPeiSongFangShiVC::groupCardView(UITableViewCell& cell, double height, long row)
{
    auto* groups = options("shopCartDeliverInfoList");
    if (!groups || row < 0 || static_cast<size_t>(row) >= groups->size())
        return;
    // Refers to the record inside dictResult_ without copying it, so the group must not be held
    // beyond this call.
    const Json& group = (*groups)[static_cast<size_t>(row)];
    if (isY(group, "isTulo")) {
        // Drawing one of these cards leaves a lasting mark that the other branch reads. The flag
        // handed on there is false only for row 0 while no "isTulo" card has been drawn; row 1
        // gives true in either case.
        isTuloShop = true;
        peiSongFangShiView(cell, height, true, group, row);
    } else {
        diSanFangPSFangShiView(cell, height, row > 0 || isTuloShop, group, row);
    }
}

// Handles a tap in the store sheet by rewriting the marks of the whole store list, which keeps at
// most one store selected. With three stores, a tap on row 1 leaves "N", "Y", "N". The save later
// reads that mark as "tuloStore".
void TLFPeiSongFangShiVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    if (&tableView != xuanZeZiTiMenDian_TV.get())
        return;
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto* groups = options("shopCartDeliverInfoList");
    if (groups && tuloPickUpRow_ >= 0 && static_cast<size_t>(tuloPickUpRow_) < groups->size()) {
        if (auto* methods = list((*groups)[static_cast<size_t>(tuloPickUpRow_)], "shippingMethodArray")) {
            for (auto& method : *methods) {
                auto* stores = list(method, "tuloStoreList");
                if (JsonField::plainDescription(method, "shippingMethod") != pickingUpMethod || !stores
                    || stores->empty())
                    continue;
                for (size_t index = 0; index < stores->size(); ++index) {
                    if ((*stores)[index].is_object())
                        (*stores)[index]["selected"] = index == static_cast<size_t>(indexPath.row()) ? "Y" : "N";
                }
            }
        }
    }
    // Keeps the screen alive until the method ends, whatever closing the sheet lets go of.
    auto protectedSelf = self<TLFPeiSongFangShiVC>();
    if (sheetMenDian_)
        sheetMenDian_->close(nullptr);
    reload();
}

// The code comes from the parameters carried by the button. The marks are changed and the table
// reloaded before the sheet opens, because "SLOT" still needs a day and a slot, which pickSlot
// records later.
void TLFPeiSongFangShiVC::peiSongSJBtn(UIControl& sender)
{
    auto* button = dynamic_cast<TLBButton*>(&sender);
    auto code = button ? JsonField::plainDescription(button->mdicParam(), "code") : std::string();
    auto* records = options("deliverTimeOptions");
    if (!records || records->empty())
        return;
    selectWhere(*records, [&](const Json& option) { return JsonField::plainDescription(option, "code") == code; });
    reload();
    if (code == "SLOT")
        showSMIActionSheetView();
}

void TLFPeiSongFangShiVC::selectJXSDBtn(UIControl& sender)
{
    auto* button = dynamic_cast<TLFXSDButton*>(&sender);
    auto code = button ? button->code : std::string();
    auto* records = options("g3ppDeliverTimeOptions");
    if (!records || records->empty())
        return;
    for (auto& option : *records) {
        if (!option.is_object())
            continue;
        bool chosen = JsonField::plainDescription(option, "code") == code;
        option["selected"] = chosen ? "Y" : "N";
        // "JSD" opens no sheet, so its slots are marked here; putSelectedSlot then has a date and
        // a slot code to send. "XSD" leaves its slots alone and lets the person pick one in the
        // sheet.
        if (chosen && code == "JSD") {
            forEachSlot(option, [](Json&, size_t, Json& slot) {
                if (slot.is_object())
                    slot["selected"] = "Y";
            });
        }
    }
    reload();
    if (code == "XSD")
        showXSDActionSheet();
}

// Shared by both time sheets; the list key and option code say which option's slots are edited. It
// changes the slot marks and the label, not the option's own "selected", which the option button
// has set before.
void TLFPeiSongFangShiVC::pickSlot(
    UIControl& sender, std::string_view listKey, std::string_view optionCode, const Ref<TLCActionSheet>& sheet)
{
    auto protectedSelf = self<TLFPeiSongFangShiVC>();
    auto* button = dynamic_cast<TLFSMIButton*>(&sender);
    if (button && dictResult_.is_object()) {
        if (auto* records = options(listKey)) {
            for (auto& option : *records) {
                if (JsonField::plainDescription(option, "code") != optionCode)
                    continue;
                forEachSlot(option, [&](Json& day, size_t dayIndex, Json& slot) {
                    if (!slot.is_object())
                        return;
                    // Both the day and the code have to match, as a slot code may come back on
                    // another day. With code "A" on days 0 and 1, a tap on day 1 must not mark day
                    // 0.
                    if (static_cast<long long>(dayIndex) == button->intRow
                        && JsonField::plainDescription(slot, "code") == button->code) {
                        // The chosen time becomes the option's label: a "dateStr" of "Monday" and
                        // a slot label of "9-12" give "Monday 9-12".
                        option["label"] = JsonField::plainDescription(day, "dateStr") + " "
                            + JsonField::plainDescription(slot, "label");
                        // Slots that lose the choice are reset only when they are available; the
                        // mark of an unavailable one is left as it came.
                        slot["selected"] = "Y";
                    } else if (isY(slot, "available")) {
                        slot["selected"] = "N";
                    }
                });
                break;
            }
        }
    }
    // Closing and reloading happen even when the sender was no slot button, so the tap still ends
    // the sheet.
    if (sheet)
        sheet->close(nullptr);
    reload();
}

void TLFPeiSongFangShiVC::xuanZeSMIBtn(UIControl& sender) { pickSlot(sender, "deliverTimeOptions", "SLOT", sheetSMI_); }

void TLFPeiSongFangShiVC::xuanZeXSDBtn(UIControl& sender)
{
    pickSlot(sender, "g3ppDeliverTimeOptions", "XSD", sheetXSD_);
}

void TLFPeiSongFangShiVC::shippingMethodBtn(UIControl& sender)
{
    auto* button = dynamic_cast<TLBButton*>(&sender);
    auto* groups = options("shopCartDeliverInfoList");
    if (!button || !groups || groups->empty())
        return;
    auto code = JsonField::plainDescription(button->mdicParam(), "shippingMethod");
    // The button carries its group's row besides the method, because several groups can offer the
    // same method and only the tapped group may change.
    auto row = JsonDescription::intValue(button->mdicParam().value("row", Json()));
    if (row >= 0 && static_cast<size_t>(row) < groups->size()) {
        if (auto* methods = list((*groups)[static_cast<size_t>(row)], "shippingMethodArray");
            methods && !methods->empty())
            selectWhere(*methods,
                [&](const Json& method) { return JsonField::plainDescription(method, "shippingMethod") == code; });
    }
    // Starts from true and is cleared by any selected method other than pick-up, in any group. One
    // group on pick-up and another on delivery gives false, so the time and phone rows stay for
    // the group that is delivered. A group with nothing selected does not clear it.
    isTuloPickingUp = true;
    for (auto& group : *groups) {
        auto* methods = list(group, "shippingMethodArray");
        if (!methods)
            continue;
        for (auto& method : *methods) {
            if (method.is_object() && !method.empty()
                && JsonField::plainDescription(method, "shippingMethod") != pickingUpMethod && isY(method, "selected"))
                isTuloPickingUp = false;
        }
    }
    reload();
}

void TLFPeiSongFangShiVC::phoneBtn(UIControl& sender)
{
    if (!dictResult_.is_object())
        return;
    // Takes the opposite of the state the button shows. The button itself is not touched; the
    // reload draws the row again, and the flag is sent later as "callconfirm".
    isConfirmCall = !sender.isSelected();
    reload();
}

void TLFPeiSongFangShiVC::rackBtn(UIControl&) { req_saveRack_URL(); }

void TLFPeiSongFangShiVC::req_saveRack_URL()
{
    // An earlier save is cancelled and also released, since RequestsInFlight would otherwise go on
    // holding it after the member points to the new one.
    if (requestSaveRack_) {
        requestSaveRack_->cancelRequest();
        RequestsInFlight::release(*requestSaveRack_);
    }
    requestSaveRack_ = std::make_shared<TLFOrderSaveRackRequest>();
    RequestsInFlight::hold(requestSaveRack_);
    // Fixed before sending, so the reply records the value that was asked for even if the box has
    // changed by then. An unticked or missing box asks for "Y".
    std::string wanted = btnRack && btnRack->isSelected() ? "N" : "Y";
    Json params { { "commerceItemIds", JsonField::plainDescription(dictResult_, "rackCommerceItemIds") },
        { "rackSelect", wanted }, { "businessType", businessType } };
    // Both are held weakly because this save may finish after the screen has gone. The box and the
    // record are then handled separately, each only if it still exists.
    WeakRef<UIButton> weakBox = btnRack;
    WeakRef<TLFPeiSongFangShiVC> weakSelf = self<TLFPeiSongFangShiVC>();
    requestSaveRack_->reqWithViewParamsUrl(
        view(), params, std::string(),
        [weakBox, weakSelf, wanted](TLBaseDataRequest& request) {
            RequestsInFlight::release(request);
            // The box turns only once the save has succeeded; after a failure it keeps showing the
            // old choice. The record is updated with it, so the two agree.
            if (auto box = weakBox.lock())
                box->setSelected(!box->isSelected());
            if (auto strongSelf = weakSelf.lock(); strongSelf && strongSelf->dictResult_.is_object())
                strongSelf->dictResult_["rackSelect"] = wanted;
        },
        [](TLBaseDataRequest& request) { RequestsInFlight::release(request); });
}

void TLFPeiSongFangShiVC::enterList()
{
    auto list = std::make_shared<TLPeiSongFangShiShangPinListVC>();
    list->isG3PP = true;
    if (auto* goods = options("shopCartInfoList"))
        list->shopCartInfoList = *goods;
    if (auto navigation = navigationController())
        navigation->pushViewController(list, true);
}

void TLFPeiSongFangShiVC::submitOrderBtnClick(UIControl&) { req_saveShippingmethod_URL(); }

// Builds one record per shipping group. The method and the store are the group's own, while the
// remark, the phone flag and the delivery time apply to the whole order and are repeated in each
// record. Two groups with one chosen slot both carry the same "fixedTime".
Json TLFPeiSongFangShiVC::shippingGroups() const
{
    Json result = Json::array();
    auto* groups = options("shopCartDeliverInfoList");
    if (!groups)
        return result;
    auto* ordinary = options("deliverTimeOptions");
    auto* g3pp = options("g3ppDeliverTimeOptions");
    auto comments = JsonField::plainDescription(dictResult_, "comments");
    for (auto& group : *groups) {
        Json record { { "shippingGroupId", JsonField::plainDescription(group, "shippingGroupId") } };
        if (!comments.empty())
            record["comments"] = comments;
        record["callconfirm"] = isConfirmCall ? "Y" : "N";
        // Left out when the group has no selected method; the pick-up check before saving looks at
        // this key.
        if (auto method = lastSelectedCode(list(group, "shippingMethodArray"), "shippingMethod"))
            record["shippingMethod"] = *method;
        if (auto type = lastSelectedCode(ordinary))
            record["userDeliveryType"] = *type;
        if (auto* methods = list(group, "shippingMethodArray")) {
            for (auto& method : *methods) {
                if (JsonField::plainDescription(method, "shippingMethod") != pickingUpMethod)
                    continue;
                if (auto store = lastSelectedCode(list(method, "tuloStoreList"), "storeId"))
                    record["tuloStore"] = *store;
            }
        }
        // When there are g3pp options they alone supply the date and slot; an ordinary "SLOT" time
        // is used only without them. "userDeliveryType" is filled from the ordinary options in
        // both cases.
        if (g3pp && !g3pp->empty()) {
            for (auto& option : *g3pp) {
                if (!isY(option, "selected"))
                    continue;
                auto code = JsonField::plainDescription(option, "code");
                if (code == "XSD" || code == "JSD")
                    record["g3ppDeliveryType"] = code;
                putSelectedSlot(option, record);
            }
        } else if (ordinary) {
            for (auto& option : *ordinary) {
                if (isY(option, "selected") && JsonField::plainDescription(option, "code") == "SLOT")
                    putSelectedSlot(option, record);
            }
        }
        result.push_back(record);
    }
    return result;
}

Json TLFPeiSongFangShiVC::shippingSaveParams() const
{
    return Json { { "shippingGroups", shippingGroups() }, { "businessType", businessType } };
}

void TLFPeiSongFangShiVC::req_saveShippingmethod_URL()
{
    // Drops a save still under way, so two quick taps on the confirm button do not leave two saves
    // running.
    if (requestSaveShippingmethod_) {
        requestSaveShippingmethod_->cancelRequest();
        RequestsInFlight::release(*requestSaveShippingmethod_);
        requestSaveShippingmethod_ = nullptr;
    }
    if (dictResult_.is_object()) {
        auto remark = Text::trimWhitespace(JsonField::plainDescription(dictResult_, "comments"));
        // Measured without the blanks around it: 15 units pass and 16 stop the save with a
        // message. A character outside the basic plane, such as many emoji, counts as two.
        if (Text::utf16Length(remark) > deliveryRemarkLimit) {
            showToastWithMessage(std::string("订单备注不能超过15个字"));
            return;
        }
    }
    // A pick-up the person cannot make is not saved: 门店自提 needs the store it is picked up at.
    auto groups = shippingGroups();
    // shippingGroups adds "tuloStore" only for a selected store, so a missing key means none was
    // picked. One such group holds back the save of all groups.
    if (std::any_of(groups.begin(), groups.end(), [](const Json& group) {
            return JsonField::plainDescription(group, "shippingMethod") == pickingUpMethod
                && !group.contains("tuloStore");
        })) {
        showToastWithMessage(std::string("请选择自提门店"));
        return;
    }
    requestSaveShippingmethod_ = std::make_shared<TLFSaveShippingmethod>();
    RequestsInFlight::hold(requestSaveShippingmethod_);
    // The reply holds the screen weakly.
    auto weakScreen = weakSelf<TLFPeiSongFangShiVC>();
    requestSaveShippingmethod_->reqWithViewParamsUrl(
        view(), shippingSaveParams(), std::string(),
        [weakScreen](TLBaseDataRequest& request) {
            RequestsInFlight::release(request);
            auto screen = weakScreen.lock();
            // The screen closes only on success, and only if it still exists and sits in a
            // navigation controller. After a failure it stays open with its choices, so the person
            // can confirm again.
            if (auto navigation = screen ? screen->navigationController() : nullptr)
                navigation->popViewControllerAnimated(true);
        },
        [](TLBaseDataRequest& request) { RequestsInFlight::release(request); });
}

void TLFPeiSongFangShiVC::btnBackClick(UIControl&)
{
    // The pop may drop the navigation controller's hold on the screen, so this reference keeps it
    // alive until the method returns. Leaving this way sends none of the unsaved choices.
    auto protectedSelf = self<TLFPeiSongFangShiVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

std::optional<bool> TLFPeiSongFangShiVC::textFieldShouldReturn(UITextField& textField)
{
    // Giving up the focus hides the keyboard and ends the editing, which is when
    // textFieldDidEndEditing stores the remark.
    textField.resignFirstResponder();
    return true;
}

void TLFPeiSongFangShiVC::textFieldDidEndEditing(UITextField& textField)
{
    // The remark goes into the shared record, where the length check and shippingGroups read it
    // and where it outlasts a reload that replaces the cell.
    if (dictResult_.is_object())
        dictResult_["comments"] = textField.text();
}
