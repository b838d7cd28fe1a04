/*
 * Runs a screen on which the person chooses delivery times, a method for each goods group, a
 * pick-up store and a remark. Each appearance reads the options again and copies the reply into
 * member lists, from which the table counts, measures and builds its rows. Taps update the buttons
 * and the members together, because the buttons are lost when a row is rebuilt. Chosen time slots
 * are held apart in btnSMICurrent_ and btnXSDCurrent_. Confirming checks all this, turns it into
 * one "shippingGroups" array and leaves the screen when the save is answered.
 */
#include "src/checkout/overseas/TLFHWGPeiSongFangShiVC.h"

#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/OptionButtonFlow.h"
#include "src/checkout/options/TLFSMIButton.h"
#include "src/checkout/options/TLPeiSongFangShiMenDianCell.h"
#include "src/checkout/options/TLPeiSongFangShiShangPinListVC.h"
#include "src/checkout/overseas/OverseasRequests.h"
#include "src/network/RequestsInFlight.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "src/ui/controls/TLFXSDButton.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFHWGPeiSongFangShiVC)

using namespace DeliveryRecords;

namespace {

constexpr const char* overseasCellIdentifier = "TLFHWGPeiSongFangShiVC_Cell";

// The index of the row as a table index; -1 for anything that is no whole number.
long rowOf(const Json& value)
{
    if (value.is_number_integer())
        return JsonNumber::integerOr(value, -1L);
    if (!value.is_string())
        return -1;
    const auto& digits = value.get_ref<const std::string&>();
    // Nine digits fit a 32-bit long, so stol cannot overflow: "999999999" passes, while
    // "1234567890", "-1" and "1.5" all give -1.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stol(digits);
}

// The pointer leads into the array itself and holds only until that array is changed or replaced.
// Null covers a value that is no array, a negative index and one past the end, so the -1 of rowOf
// needs no check of its own.
const Json* element(const Json& records, long index)
{
    if (!records.is_array() || index < 0 || static_cast<size_t>(index) >= records.size())
        return nullptr;
    return &records[static_cast<size_t>(index)];
}

}

TLFHWGPeiSongFangShiVC::TLFHWGPeiSongFangShiVC() = default;

// The read ends with the screen; a save already sent still finishes (RequestsInFlight holds it).
TLFHWGPeiSongFangShiVC::~TLFHWGPeiSongFangShiVC()
{
    if (requestOrderShippingInfo_)
        requestOrderShippingInfo_->cancelRequest();
}

void TLFHWGPeiSongFangShiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    view()->setBackgroundColor(grey(242));
}

// Runs on each appearance, so coming back from the goods list that enterList pushes also reads the
// options again.
void TLFHWGPeiSongFangShiVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    initVariable();
    initNavView();
    req_orderShippingInfo_URL();
}

void TLFHWGPeiSongFangShiVC::initVariable()
{
    // Only the positions are reset here; pickSlot sets them from the slot's row and the button's
    // tag. The held slots themselves stay.
    intXSD_X = intXSD_Y = intSMI_X = intSMI_Y = -1;
    // Serves twice: as the parameters of the read and as the last element of the saved groups. It
    // must be set before the read is sent.
    paramsBusinessType = Json { { "businessType", "7" } };
}

void TLFHWGPeiSongFangShiVC::initNavView()
{
    createNavBarViewWithTitle("选择配送方式");
    createNavLeftBtnWithItem(std::string(), { self<TLFHWGPeiSongFangShiVC>(), &TLFHWGPeiSongFangShiVC::btnBackClick });
    TLBUITools::showBottomView(false, true);
}

void TLFHWGPeiSongFangShiVC::req_orderShippingInfo_URL()
{
    // At most one read counts at a time, so a new one first cancels its predecessor.
    if (requestOrderShippingInfo_)
        requestOrderShippingInfo_->cancelRequest();
    requestOrderShippingInfo_ = std::make_shared<TLFHWGOrderShippingInfo>();
    auto request = requestOrderShippingInfo_;
    // Screen and request are captured weakly, so the callback itself keeps neither of them alive.
    request->reqWithViewParamsUrl(
        view(), paramsBusinessType, std::string(),
        [weakScreen = weakSelf<TLFHWGPeiSongFangShiVC>(), weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto protectedSelf = weakScreen.lock();
            auto request = weakRequest.lock();
            // A reply that a newer read replaced counts for nothing.
            if (protectedSelf && request && protectedSelf->requestOrderShippingInfo_ == request)
                protectedSelf->receivedShippingInfo(request->idHandleredResult);
        },
        [](TLBaseDataRequest&) {});
}

void TLFHWGPeiSongFangShiVC::receivedShippingInfo(const Json& reply)
{
    // A reply that is no object changes nothing: the former lists and rows stay, and on a first
    // read no table is built.
    if (!reply.is_object())
        return;
    dictResult_ = reply;
    std::make_shared<TLSC_MaiMa>()->sendState(appCountSendState(), 2);

    // The lists are copies, so later changes to them do not reach dictResult_. A missing list
    // becomes an empty array, which lets the loops and counts below run without checks.
    auto listOf = [&](const char* key) {
        auto* found = list(dictResult_, key);
        return found ? *found : Json::array();
    };
    g3ppDeliverTimeOptions_ = listOf("g3ppDeliverTimeOptions");
    // The codes decide which large-goods choices are offered, and a marked one becomes the current
    // choice. When neither is marked, strSlect keeps its value.
    for (auto& option : g3ppDeliverTimeOptions_) {
        auto code = JsonField::plainDescription(option, "code");
        if (code == "JSD")
            isJSD = true;
        else if (code == "XSD")
            isXSD = true;
        if ((code == "JSD" || code == "XSD") && isY(option, "selected"))
            strSlect = code;
    }
    deliverTimeOptions_ = listOf("deliverTimeOptions");
    intCount_ = static_cast<long long>(deliverTimeOptions_.size());
    shopCartDeliverInfoList = listOf("shopCartDeliverInfoList");

    // The option is taken from this reply alone; if none is marked it stays empty and the save
    // leaves out "userDeliveryType".
    strDeliverTimeOption_.clear();
    for (auto& option : deliverTimeOptions_) {
        if (isY(option, "selected"))
            strDeliverTimeOption_ = JsonField::plainDescription(option, "code");
    }
    // Phone confirmation is on only if one entry has "Y" in both "code" and "selected"; an entry
    // with just one of them leaves it at "N".
    strPhone_ = "N";
    if (auto* confirm = list(dictResult_, "isConfirm")) {
        for (auto& entry : *confirm) {
            if (isY(entry, "code") && isY(entry, "selected"))
                strPhone_ = "Y";
        }
    }
    // Needs the two option lists and the JSD and XSD flags, so it has to come after the loops
    // above.
    holdMarkedSlots();

    // The buttons of the former tree no longer stand for anything.
    shippingMethods_.assign(shopCartDeliverInfoList.size(), {});
    // Both vectors get one place for each group before any row is built, since shippingMethodBtn
    // indexes them by row. Null means no tap in that group yet.
    shippingMethodSlect_.assign(shopCartDeliverInfoList.size(), nullptr);
    _timeOptionButtons.clear();
    for (auto& group : shopCartDeliverInfoList) {
        auto* methods = list(group, "shippingMethodArray");
        if (!methods)
            continue;
        for (auto& method : *methods) {
            if (JsonField::plainDescription(method, "shippingMethod") != pickingUpMethod)
                continue;
            if (isY(method, "selected"))
                isTuloStore_ = true;
            auto* stores = list(method, "tuloStoreList");
            aryTuloStoreList = stores ? *stores : Json::array();
            // A store already held is kept, so one picked in the sheet outlives a new read.
            // empty() is true for null as well as for an object without fields, and both mean that
            // no store is chosen.
            if (!dictTuloStore_.empty() || !stores)
                continue;
            for (auto& store : *stores) {
                if (store.is_object() && isY(store, "selected")) {
                    dictTuloStore_ = store;
                    break;
                }
            }
        }
    }
    // value() throws on anything but an object, which the check at the top rules out. A remark
    // that is missing or no string counts as empty.
    auto comments = dictResult_.value("comments", Json());
    strComments = comments.is_string() ? comments.get<std::string>() : std::string();
    // The remark field of the former tree holds the former text; the next build makes a new one.
    texfBeiZhu = nullptr;
    // The height must be known before initViews, because the table asks for it when it loads
    // section 0.
    fHShiJian_ = static_cast<float>(shiJianHeight());
    initViews();
}

// The slots a reply marks become the held ones; a reply that marks none leaves the held slot as it was.
void TLFHWGPeiSongFangShiVC::holdMarkedSlots()
{
    // The generic parameters let one routine serve both button types. Each marked slot replaces
    // the held button, so the last one wins; day index 2 is kept as the text "2", beside the day's
    // two date fields.
    auto holdIn = [](const Json& option, auto& held, auto makeButton) {
        forEachSlot(option, [&](const Json& day, size_t dayIndex, const Json& slot) {
            if (!isY(slot, "selected"))
                return;
            held = makeButton();
            held->dictInfo = Json { { "dateStr", JsonField::plainDescription(day, "dateStr") },
                { "date", JsonField::plainDescription(day, "date") }, { "row", std::to_string(dayIndex) } };
            held->code = JsonField::plainDescription(slot, "code");
            held->label = JsonField::plainDescription(slot, "label");
        });
    };
    for (auto& option : deliverTimeOptions_) {
        if (JsonField::plainDescription(option, "code") == "SLOT")
            holdIn(option, btnSMICurrent_, [] { return std::make_shared<TLFSMIButton>(); });
    }
    // The XSD option is the second one when JSD is offered too, else the first.
    if (auto* xsd = element(g3ppDeliverTimeOptions_, isJSD && isXSD ? 1 : 0); xsd && isXSD)
        holdIn(*xsd, btnXSDCurrent_, [] { return std::make_shared<TLFXSDButton>(); });
}

// The first usable reply makes the table and the confirm bar, later ones only reload. The confirm
// button thus cannot start a save before the lists are filled.
void TLFHWGPeiSongFangShiVC::initViews()
{
    if (sbTableView) {
        reload();
        return;
    }
    initTableView();
    initDiBuView();
}

void TLFHWGPeiSongFangShiVC::initTableView() { OptionButtonFlow::showTableAboveConfirmBar(*this); }

void TLFHWGPeiSongFangShiVC::initDiBuView()
{
    OptionButtonFlow::addConfirmBar(
        *view(), { self<TLFHWGPeiSongFangShiVC>(), &TLFHWGPeiSongFangShiVC::submitOrderBtnClick });
}

void TLFHWGPeiSongFangShiVC::reload()
{
    if (sbTableView)
        sbTableView->reloadData();
}

Json TLFHWGPeiSongFangShiVC::appCountSendState()
{
    return {
        { "pageName", "购物流程:海外购:填写订单:配送方式" },
        { "channel", "海外购" },
        { "prop1", "购物流程:海外购流程" },
        { "prop2", "购物流程:填写订单" },
        { "prop3", "购物流程:海外购流程:填写订单:配送方式" },
        { "prop4", "购物流程:海外购流程:填写订单:配送方式" },
        { "prop6", "海外购流程:填写订单页" },
        { "prop27", "填写订单" },
    };
}

// Large goods come first: with both kinds of options the result is 3, with ordinary ones alone 1,
// with none 0. shippingGroupsToSave gives large goods the same precedence.
long TLFHWGPeiSongFangShiVC::timeViewType() const
{
    if (!g3ppDeliverTimeOptions_.empty())
        return 3;
    return deliverTimeOptions_.empty() ? 0 : 1;
}

// Three ordinary options need 90 and four need 140. Large goods with XSD alone need 105, or 200
// when ordinary options come with them. Zero leaves the row without height.
double TLFHWGPeiSongFangShiVC::shiJianHeight() const
{
    bool hasLargeGoods = !g3ppDeliverTimeOptions_.empty();
    bool hasOrdinary = !deliverTimeOptions_.empty();
    if (hasLargeGoods && hasOrdinary)
        return isJSD && isXSD ? 230 : 200;
    if (hasLargeGoods)
        return isJSD && isXSD ? 150 : (isJSD || isXSD ? 105 : 0);
    if (hasOrdinary)
        return deliverTimeOptions_.size() <= 3 ? 90 : 140;
    return 0;
}

// Table.

std::optional<long> TLFHWGPeiSongFangShiVC::numberOfSectionsInTableView(UITableView& tableView)
{
    // The main table's sections are 0 delivery times, 1 phone confirmation, 2 heading, 3 one row
    // for each goods group and 4 remark. Row counts, heights, cells and rebuildFirstCard all use
    // these numbers, so they must change together.
    return &tableView == sbTableView.get() ? 5 : 1;
}

long TLFHWGPeiSongFangShiVC::tableViewNumberOfRowsInSection(UITableView& tableView, long section)
{
    // This object serves the main table and the three sheet tables and tells them apart by
    // address, so the sheets are tested before the section is looked at. The store sheet has a
    // fixed number of rows; those past the last store get height 0 and an unfilled cell.
    if (&tableView == xuanZeZiTiMenDian_TV.get())
        return storeSheetRows;
    if (&tableView == SMI_TV.get())
        return static_cast<long>(fixDeliveryOptionsSMI.size());
    if (&tableView == xianShiDa_TV.get())
        return static_cast<long>(fixDeliveryOptionsXSD.size());
    if (section == 3)
        return static_cast<long>(shopCartDeliverInfoList.size());
    return section >= 0 && section < 5 ? 1 : 0;
}

std::optional<CGFloat> TLFHWGPeiSongFangShiVC::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    if (&tableView == xuanZeZiTiMenDian_TV.get()) {
        auto* store = element(aryTuloStoreList, row);
        if (!store)
            return 0;
        auto address = JsonField::plainDescription(*store, "storeAddress");
        // The row grows with its address: one that measures 32 gives 102.
        return address.empty() ? 84 : TLPeiSongFangShiMenDianCell::addressHeight(address) + 70;
    }
    if (&tableView == SMI_TV.get() || &tableView == xianShiDa_TV.get())
        return 50;
    switch (indexPath.section()) {
    case 0:
        return fHShiJian_;
    case 1:
        return 65;
    case 2:
        return 30;
    case 3:
        // Only the first card has room for the pick-up store: 200 while none is chosen, 247 once
        // one is held. A change of either value therefore needs rebuildFirstCard.
        if (row == 0 && isTuloStore_)
            return dictTuloStore_.empty() ? 200 : 247;
        return 155;
    case 4:
        return 101;
    default:
        return 0;
    }
}

Ref<UITableViewCell> TLFHWGPeiSongFangShiVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    // The same method that sizes the row supplies the height, so the content is laid out for the
    // space it really gets.
    auto height = tableViewHeightForRowAtIndexPath(tableView, indexPath).value_or(0);
    if (&tableView == xuanZeZiTiMenDian_TV.get()) {
        auto cell = TLPeiSongFangShiMenDianCell::storeSheetCell();
        if (auto* store = element(aryTuloStoreList, row)) {
            // The mark is worked out on a copy, by comparing "storeId" with the held store. The
            // marks in aryTuloStoreList are those of the reply and do not follow a tap in the
            // sheet.
            auto shown = *store;
            if (shown.is_object())
                shown["selected"] = !dictTuloStore_.empty()
                        && JsonField::plainDescription(*store, "storeId")
                            == JsonField::plainDescription(dictTuloStore_, "storeId")
                    ? "Y"
                    : "N";
            cell->initCell(shown, height, dictTuloStore_);
        }
        return cell;
    }
    // A new cell is made on each call, so no content of another row has to be removed first.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, overseasCellIdentifier);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    if (&tableView == SMI_TV.get() || &tableView == xianShiDa_TV.get()) {
        bool isXSDSheet = &tableView == xianShiDa_TV.get();
        if (auto* day = element(isXSDSheet ? fixDeliveryOptionsXSD : fixDeliveryOptionsSMI, row)) {
            if (isXSDSheet)
                xianShiDaCell(*cell, 50, *day, row);
            else
                SMICell(*cell, 50, *day, row);
        }
        return cell;
    }
    switch (indexPath.section()) {
    case 0:
        peiSongShiJianView(*cell, timeViewType(), height);
        break;
    case 1:
        if (dictResult_.is_object())
            dianHuaView(*cell, height);
        break;
    case 2:
        biaoTiTouView(*cell, height);
        break;
    case 3: {
        auto* group = element(shopCartDeliverInfoList, row);
        if (!group)
            break;
        if (isY(*group, "isTulo")) {
            peiSongFangShiView(*cell, height, true, *group, row);
        } else {
            diSanFangPSFangShiView(*cell, height, row == 0 && !isTuloShop, *group, row);
        }
        break;
    }
    case 4:
        beiZhuView(*cell, height);
        break;
    default:
        break;
    }
    return cell;
}

void TLFHWGPeiSongFangShiVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    if (&tableView != xuanZeZiTiMenDian_TV.get())
        return;
    auto* store = element(aryTuloStoreList, indexPath.row());
    // A tap on a filler row finds no store and must leave the held one alone.
    if (!store || indexPath.row() >= storeSheetRows)
        return;
    // Keeps the screen alive to the end of the method, whatever closing the sheet releases.
    auto protectedSelf = self<TLFHWGPeiSongFangShiVC>();
    // The store is held before the card is rebuilt, so the new height and content already take it
    // into account. A record that is no object becomes an empty one, which counts as no store.
    dictTuloStore_ = store->is_object() ? *store : Json::object();
    if (sheetMenDian_)
        sheetMenDian_->close(nullptr);
    rebuildFirstCard();
}

void TLFHWGPeiSongFangShiVC::rebuildFirstCard()
{
    // Without groups section 3 has no row 0, and a table view must not be asked to reload a row it
    // does not have.
    if (sbTableView && !shopCartDeliverInfoList.empty())
        sbTableView->reloadRowsAtIndexPaths({ NSIndexPath::indexPathForRow(0, 3) }, UITableViewRowAnimation::None);
}

// Taps.

void TLFHWGPeiSongFangShiVC::peiSongSJBtn(UIControl& sender)
{
    auto* button = dynamic_cast<TLBButton*>(&sender);
    if (!button)
        return;
    for (auto& other : _timeOptionButtons)
        other->setSelected(other.get() == button);
    // The code goes into the save as "userDeliveryType"; the option list gets the choice too,
    // since the buttons last only until the row is built again.
    strDeliverTimeOption_ = JsonField::plainDescription(button->mdicParam(), "code");
    selectWhere(deliverTimeOptions_,
        [&](const Json& option) { return JsonField::plainDescription(option, "code") == strDeliverTimeOption_; });
}

void TLFHWGPeiSongFangShiVC::selectJSDBtn(UIControl&)
{
    strSlect = "JSD";
    showLargeGoodsChoice();
}

// The choice is made before the sheet opens, so closing the sheet without a pick leaves XSD
// chosen. If no slot is held by then, the save stops and asks for a time.
void TLFHWGPeiSongFangShiVC::selectXSDBtn(UIControl&)
{
    strSlect = "XSD";
    showLargeGoodsChoice();
    showXSDActionSheet();
}

// Works on the views in place and skips those not built yet; strSlect must be set before the call.
void TLFHWGPeiSongFangShiVC::showLargeGoodsChoice()
{
    if (btnJSD_)
        btnJSD_->setSelected(strSlect == "JSD");
    if (btnXSD_)
        btnXSD_->setSelected(strSlect == "XSD");
    if (labXSDJSD_)
        labXSDJSD_->setText(largeGoodsTitle());
}

void TLFHWGPeiSongFangShiVC::phoneBtn(UIControl& sender)
{
    // The new state is the opposite of what the button shows. The save reads strPhone_, so that is
    // set even when "isConfirm" has no entry to update.
    bool on = !sender.isSelected();
    sender.setSelected(on);
    strPhone_ = on ? "Y" : "N";
    if (auto* confirm = list(dictResult_, "isConfirm"); confirm && !confirm->empty() && confirm->front().is_object()) {
        confirm->front()["code"] = strPhone_;
        confirm->front()["selected"] = strPhone_;
    }
}

void TLFHWGPeiSongFangShiVC::shippingMethodBtn(UIControl& sender)
{
    auto* button = dynamic_cast<TLBButton*>(&sender);
    if (!button)
        return;
    // A button of a former tree, or with a row the current groups do not have, stands for nothing.
    auto row = rowOf(button->mdicParam().is_object() ? button->mdicParam().value("row", Json()) : Json());
    auto* group = element(shopCartDeliverInfoList, row);
    if (!group || static_cast<size_t>(row) >= shippingMethods_.size())
        return;
    auto& buttons = shippingMethods_[static_cast<size_t>(row)];
    // The search by address accepts only a button of this row's current list and also finds the
    // shared pointer to keep.
    auto found = std::find_if(buttons.begin(), buttons.end(), [&](auto& known) { return known.get() == button; });
    if (found == buttons.end())
        return;
    // Rebuilding the card can release views, among them the sender, so the screen is kept alive
    // and the code below is copied out of the button first.
    auto protectedSelf = self<TLFHWGPeiSongFangShiVC>();
    for (auto& other : buttons)
        other->setSelected(other.get() == button);
    shippingMethodSlect_[static_cast<size_t>(row)] = *found;
    auto code = JsonField::plainDescription(button->mdicParam(), "shippingMethod");
    auto& liveGroup = shopCartDeliverInfoList[static_cast<size_t>(row)];
    if (auto* methods = list(liveGroup, "shippingMethodArray"))
        selectWhere(*methods,
            [&](const Json& method) { return JsonField::plainDescription(method, "shippingMethod") == code; });
    // For an own group the tapped code is kept apart as well, and chosenMethodOf prefers it to the
    // marks in the list.
    if (isY(liveGroup, "isTulo"))
        strMenDianClick_ = code;
    // Only the first card changes its height, and only where there are stores to pick from.
    // Choosing pick-up takes it from 155 to 200, or to 247 with a store held; another method
    // brings it back to 155.
    if (row == 0 && !aryTuloStoreList.empty()) {
        isTuloStore_ = code == pickingUpMethod;
        rebuildFirstCard();
    }
}

void TLFHWGPeiSongFangShiVC::xuanZeSMIBtn(UIControl& sender) { pickSlot(sender, false); }

void TLFHWGPeiSongFangShiVC::xuanZeXSDBtn(UIControl& sender) { pickSlot(sender, true); }

// Copies the slot out of the tapped button before anything else, as closing the sheet can release
// that button. The flag, not the button's type, decides which held slot is replaced.
void TLFHWGPeiSongFangShiVC::pickSlot(UIControl& sender, bool isXSDSheet)
{
    auto protectedSelf = self<TLFHWGPeiSongFangShiVC>();
    long long row = 0;
    Json info;
    std::string code;
    std::string label;
    // Both kinds of slot button carry the same record.
    auto read = [&](const auto& slot) {
        row = slot.intRow;
        info = slot.dictInfo;
        code = slot.code;
        label = slot.label;
    };
    if (auto* slot = dynamic_cast<TLFSMIButton*>(&sender))
        read(*slot);
    else if (auto* slot = dynamic_cast<TLFXSDButton*>(&sender))
        read(*slot);
    else
        return;
    // The type to create is taken from the held pointer, so the same lambda makes a TLFXSDButton
    // for one sheet and a TLFSMIButton for the other.
    auto hold = [&](auto& held) {
        held = std::make_shared<typename std::remove_reference_t<decltype(held)>::element_type>();
        held->dictInfo = info;
        held->code = code;
        held->label = label;
    };
    // Date and label are joined without a space: "6月1日" and "9:00-12:00" show as "6月1日9:00-12:00".
    auto picked = JsonField::plainDescription(info, "dateStr") + label;
    if (isXSDSheet) {
        hold(btnXSDCurrent_);
        intXSD_X = row;
        intXSD_Y = sender.tag;
        _hasPickedXSD = true;
        if (labXSD)
            labXSD->setText(picked);
        // The XSD line is chosen; its title changes only when the row is built again.
        strSlect = "XSD";
        if (btnJSD_)
            btnJSD_->setSelected(false);
        if (btnXSD_)
            btnXSD_->setSelected(true);
        if (sheetXSD_)
            sheetXSD_->close(nullptr);
        return;
    }
    hold(btnSMICurrent_);
    intSMI_X = row;
    intSMI_Y = sender.tag;
    _hasPickedSMI = true;
    if (btnSMI_)
        btnSMI_->setTitle(picked, UIControlState::Normal);
    if (sheetSMI_)
        sheetSMI_->close(nullptr);
}

// The goods screen gets its own copy of "shopCartInfoList", or an empty array when the reply has
// none.
void TLFHWGPeiSongFangShiVC::enterList()
{
    auto goods = std::make_shared<TLPeiSongFangShiShangPinListVC>();
    goods->fromTypeVC = 2;
    goods->isG3PP = true;
    auto* shops = list(dictResult_, "shopCartInfoList");
    goods->shopCartInfoList = shops ? *shops : Json::array();
    if (auto navigation = navigationController())
        navigation->pushViewController(goods, true);
}

void TLFHWGPeiSongFangShiVC::btnBackClick(UIControl&)
{
    // Leaving the navigation stack may drop the last other reference to the screen while this
    // method still runs.
    auto protectedSelf = self<TLFHWGPeiSongFangShiVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Save.

void TLFHWGPeiSongFangShiVC::submitOrderBtnClick(UIControl&) { req_saveShippingmethod_URL(); }

// The field's own text comes first, because strComments follows it only when editing ends and a
// tap on confirm may come earlier. Without a field the stored text counts.
std::string TLFHWGPeiSongFangShiVC::remarkText() const { return texfBeiZhu ? texfBeiZhu->text() : strComments; }

// For an own group the order is the tapped method, then pick-up if it is active and this group
// offers it, then the marked method. Other groups go by the mark alone. An empty result makes the
// save leave out "shippingMethod".
std::string TLFHWGPeiSongFangShiVC::chosenMethodOf(const Json& group) const
{
    auto* methods = list(group, "shippingMethodArray");
    if (!methods)
        return {};
    if (isY(group, "isTulo")) {
        if (!strMenDianClick_.empty())
            return strMenDianClick_;
        if (isTuloStore_) {
            for (auto& method : *methods) {
                if (JsonField::plainDescription(method, "shippingMethod") == pickingUpMethod)
                    return pickingUpMethod;
            }
        }
    }
    for (auto& method : *methods) {
        if (isY(method, "selected"))
            return JsonField::plainDescription(method, "shippingMethod");
    }
    return {};
}

// Checks and builds in one pass. No value means that a toast has already told the person why and
// that nothing may be sent, even if earlier groups were fine.
std::optional<Json> TLFHWGPeiSongFangShiVC::shippingGroupsToSave()
{
    // The length is measured after trimming and in UTF-16 units: a common Chinese character counts
    // one, most emoji two or more. The trimmed text is also what gets sent.
    auto remark = Text::trimCharacters(remarkText(), " \t");
    if (Text::utf16Length(remark) > remarkLimit) {
        showToastWithMessage(std::string("订单备注不能超过15个字"), 1.5f);
        return std::nullopt;
    }
    Json groups = Json::array();
    for (size_t index = 0; index < shopCartDeliverInfoList.size(); ++index) {
        const auto& group = shopCartDeliverInfoList[index];
        // Remark and phone choice belong to the whole order but are repeated in each group. A
        // group without an id is sent with an empty one.
        Json entry { { "shippingGroupId", group.is_object() ? group.value("shippingGroupId", Json("")) : Json("") },
            { "comments", remark }, { "callconfirm", strPhone_ } };
        if (isY(group, "isTulo")) {
            if (!dictTuloStore_.empty())
                entry["tuloStore"] = JsonField::plainDescription(dictTuloStore_, "storeId");
            if (!g3ppDeliverTimeOptions_.empty()) {
                // The large-goods option at the own group's place in the list, read only when the list has one.
                auto* option = element(g3ppDeliverTimeOptions_, static_cast<long>(index));
                if (strSlect == "JSD" && option && JsonField::plainDescription(*option, "code") == "JSD") {
                    entry["g3ppDeliveryType"] = "JSD";
                    // JSD takes no pick from the person: the first slot of the first day is sent.
                    // If the list, the day or the slot is missing, only the fields that depend on
                    // it are left out.
                    auto* days = list(*option, "fixDeliveryOptions");
                    if (auto* day = days ? element(*days, 0) : nullptr) {
                        if (day->is_object() && day->contains("date"))
                            entry["fixedTime"] = JsonField::plainDescription(*day, "date");
                        auto* slots = list(*day, "slots");
                        if (auto* slot = slots ? element(*slots, 0) : nullptr;
                            slot && slot->is_object() && slot->contains("code"))
                            entry["userDeliveryTimeslot"] = JsonField::plainDescription(*slot, "code");
                    }
                } else if (strSlect == "XSD") {
                    // XSD is worth nothing without a time, so a missing slot stops the whole save,
                    // not just this group.
                    if (!btnXSDCurrent_) {
                        showToastWithMessage(std::string("请指定限时达送货时间"), 1.5f);
                        return std::nullopt;
                    }
                    entry["g3ppDeliveryType"] = "XSD";
                    entry["fixedTime"] = JsonField::plainDescription(btnXSDCurrent_->dictInfo, "date");
                    entry["userDeliveryTimeslot"] = btnXSDCurrent_->code;
                }
            } else if (!deliverTimeOptions_.empty() && btnSMICurrent_) {
                // Reached only when there are no large-goods options. Without a held slot the
                // group is saved with neither time field.
                entry["fixedTime"] = JsonField::plainDescription(btnSMICurrent_->dictInfo, "date");
                entry["userDeliveryTimeslot"] = btnSMICurrent_->code;
            }
        }
        if (auto method = chosenMethodOf(group); !method.empty())
            entry["shippingMethod"] = method;
        // A pick-up the person cannot make is not saved: 门店自提 needs the store it is picked up at.
        if (JsonField::plainDescription(entry, "shippingMethod") == pickingUpMethod && !entry.contains("tuloStore")) {
            showToastWithMessage(std::string("请选择自提门店"), 1.5f);
            return std::nullopt;
        }
        // The one chosen option goes into each group, whether it is an own one or not.
        if (!strDeliverTimeOption_.empty())
            entry["userDeliveryType"] = strDeliverTimeOption_;
        groups.push_back(entry);
    }
    groups.push_back(paramsBusinessType);
    return groups;
}

void TLFHWGPeiSongFangShiVC::req_saveShippingmethod_URL()
{
    // A second tap replaces a save still under way. This comes before the checks, so the earlier
    // save stays cancelled even if the new one is refused. The hold must be released here, where
    // the request is given up.
    if (requestSaveShippingmethod_) {
        requestSaveShippingmethod_->cancelRequest();
        RequestsInFlight::release(*requestSaveShippingmethod_);
        requestSaveShippingmethod_ = nullptr;
    }
    auto groups = shippingGroupsToSave();
    if (!groups)
        return;
    requestSaveShippingmethod_ = std::make_shared<TLFHWGSaveShippingmethod>();
    // Held before it is sent, so that either callback finds a hold to release.
    RequestsInFlight::hold(requestSaveShippingmethod_);
    requestSaveShippingmethod_->reqWithViewParamsUrl(
        view(), Json { { "shippingGroups", *groups } }, std::string(),
        [weakScreen = weakSelf<TLFHWGPeiSongFangShiVC>()](TLBaseDataRequest& request) {
            RequestsInFlight::release(request);
            // If the screen is gone by the time of the reply, there is nothing to pop and
            // releasing the request is all that is left to do.
            auto screen = weakScreen.lock();
            if (auto navigation = screen ? screen->navigationController() : nullptr)
                navigation->popViewControllerAnimated(true);
        },
        [](TLBaseDataRequest& request) { RequestsInFlight::release(request); });
}

// Remark field.

std::optional<bool> TLFHWGPeiSongFangShiVC::textFieldShouldReturn(UITextField& textField)
{
    // Giving up the keyboard ends the editing, which brings the text to strComments through
    // textFieldDidEndEditing.
    textField.resignFirstResponder();
    return true;
}

// Keeps the typed text outside the field, so that remarkText still has it when no field exists.
void TLFHWGPeiSongFangShiVC::textFieldDidEndEditing(UITextField& textField) { strComments = textField.text(); }
