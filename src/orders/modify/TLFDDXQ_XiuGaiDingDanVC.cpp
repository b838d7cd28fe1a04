/*
 * Loads what may be changed in an order, shows it as a three-section table and sends the edited
 * values back. viewWillAppear starts the load; a usable reply is kept in mDicInfo, from which the
 * heights, identifiers, row counts and cells are derived, and only then are the save bar and table
 * built. The cells hold what the user types, while indexTimeOption and isNeedInvoice are updated
 * through blocks that the cells call. A save reads the cells back through weak references in
 * saveBody, sends the body once and ends in saved, which reports to modifyBlock and pops the
 * screen.
 */
#include "src/orders/modify/TLFDDXQ_XiuGaiDingDanVC.h"

#include "src/foundation/TLBCheckRule.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/orders/detail/OrderDetailActions.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/OrderScreenWarningsInlines.h"
#include "src/orders/detail/TLFDDXQTool.h"
#include "src/orders/modify/TLFCheckOrderModifyRequest.h"
#include "src/orders/modify/TLFXGDD_PeiSongCell.h"
#include "src/orders/modify/TLFXGDD_ShouHuoRenCell.h"
#include "src/orders/modify/TLFXiuGaiDingDanRequest.h"
#include "src/orders/modify/TLFaPiaoXinXiCell.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

// One shared empty object, so that lookups can return a reference even when there is nothing to
// find. Being static, it outlives every caller.
const Json& modifyEmptyObject()
{
    static const Json empty = Json::object();
    return empty;
}

// Gives the object under key, or the shared empty one when dictionary is no object, the key is
// absent or its value is of another kind. Calls can therefore be nested and the result searched
// without further tests. The reference points into dictionary and is valid only as long as that
// stays unchanged.
const Json& modifyObjectAt(const Json& dictionary, const char* key)
{
    auto found = dictionary.is_object() ? dictionary.find(key) : dictionary.end();
    return dictionary.is_object() && found != dictionary.end() && found->is_object() ? *found : modifyEmptyObject();
}

// Every mobile number leaves the app encrypted with the phone key, masked or not.
std::string modifyEncryptedMobile(const std::string& mobile)
{
    // A failed encryption gives empty text, so the plain number is never sent in its place.
    return TLBCommonCrypto::desEncrypt(mobile, TLBCommonCrypto::keyOfPhone()).value_or(std::string());
}

// The warning helpers take a plain function over the base screen. The cast holds because this
// function is handed over only together with a screen of this class.
void modifyReload(SBViewController& screen) { static_cast<TLFDDXQ_XiuGaiDingDanVC&>(screen).req_CheckOrderModify(); }

// These names are reuse identifiers and also decide which cell class is built. The consignee and
// mailing rows share one class but need different names, or the table could hand the cell of one
// to the other.
constexpr const char* modifyConsigneeRow = "TLFXGDD_ShouHuoRenCell";
constexpr const char* modifyDeliveryRow = "TLFXGDD_PeiSongCell";
constexpr const char* modifyInvoiceRow = "TLFaPiaoXinXiCell";
constexpr const char* modifyMailingRow = "TLFXGDD_ShouHuoRenCell_ZengPiao";

}

TULO_REGISTER_CLASS(TLFDDXQ_XiuGaiDingDanVC, TULO_PROPERTY(strOrderId), TULO_PROPERTY(strShippingGroupId),
    TULO_PROPERTY(prop27),
    TULO_METHOD(
        "setStrOrderId:", (NamedSetters::setText<TLFDDXQ_XiuGaiDingDanVC, &TLFDDXQ_XiuGaiDingDanVC::strOrderId>)),
    TULO_METHOD("setStrShippingGroupId:",
        (NamedSetters::setText<TLFDDXQ_XiuGaiDingDanVC, &TLFDDXQ_XiuGaiDingDanVC::strShippingGroupId>)),
    TULO_METHOD("setModifyBlock:", [](TLFDDXQ_XiuGaiDingDanVC& self, const Values& arguments) {
        // No argument, or one that is not a callback, leaves the pointer null; since modifyBlock
        // is cleared first, such a call removes the block set before.
        auto* callback = arguments.empty() ? nullptr : arguments[0].callback();
        self.modifyBlock = nullptr;
        // The callback is copied into the lambda because the pointer refers to the argument list,
        // which ends with this call. The copy takes a list of values, so the single argument is
        // wrapped in one.
        if (callback)
            self.modifyBlock = [block = *callback](const Value& argument) { block({ argument }); };
        return Value();
    }))

void TLFDDXQ_XiuGaiDingDanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(std::string("修改订单"));
    createNavLeftBtnWithItem(
        std::string(), { self<TLFDDXQ_XiuGaiDingDanVC>(), &TLFDDXQ_XiuGaiDingDanVC::btnClickBack });
}

void TLFDDXQ_XiuGaiDingDanVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Runs at every appearance, not just the first, so coming back to this screen asks the store
    // again.
    req_CheckOrderModify();
}

void TLFDDXQ_XiuGaiDingDanVC::btnClickBack(TLBButton&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Refers into mDicInfo, or to the shared empty object before the first load. Don't hold the
// reference across a new reply, which replaces mDicInfo.
const Json& TLFDDXQ_XiuGaiDingDanVC::editInfo() const { return modifyObjectAt(mDicInfo, "orderEditInfo"); }

const Json& TLFDDXQ_XiuGaiDingDanVC::invoice() const
{
    return modifyObjectAt(modifyObjectAt(mDicInfo, "invoiceUnionInfo"), "invoice");
}

// Reads the type whether the store sends it as text or as a number. The value 1 is the VAT invoice
// with a mailing row; the other values are handled as a normal invoice.
long TLFDDXQ_XiuGaiDingDanVC::invoiceKind() const
{
    return static_cast<long>(OrderDetailLayout::longLongValue(JsonField::textOrNumber(invoice(), "invoiceType")));
}

void TLFDDXQ_XiuGaiDingDanVC::req_CheckOrderModify()
{
    OrderScreenWarnings::loadShippingGroupPage<TLFDDXQ_XiuGaiDingDanVC, TLFCheckOrderModifyRequest>(
        *this, &TLFDDXQ_XiuGaiDingDanVC::reqCheckOrderModify, [](TLFDDXQ_XiuGaiDingDanVC& screen, const Json& reply) {
            // Taken from reply and not from mDicInfo, so it stays valid when mDicInfo is assigned
            // below.
            const auto& edit = modifyObjectAt(reply, "orderEditInfo");
            // Without edit info the reply is turned down before anything is stored, so a form
            // loaded earlier keeps its data.
            if (edit.empty())
                return false;
            screen.sendPageState();
            // Must come before the invoice() call below, which reads mDicInfo and would otherwise
            // answer from the previous reply.
            screen.mDicInfo = reply;
            // Looks for the option the store has marked: with three options and the second one
            // marked, indexTimeOption becomes 1. If several are marked the last one wins; if none
            // is, the earlier value stays, which is 0 at first.
            auto options = edit.find("deliverTimeOptions");
            if (options != edit.end() && options->is_array())
                for (size_t index = 0; index < options->size(); ++index)
                    if (TLFXGDD_PeiSongCell::isOptionSelected((*options)[index]))
                        screen.indexTimeOption = static_cast<long>(index);
            screen.isNeedInvoice = JsonField::textOrNumber(screen.invoice(), "isShowInvoice") == "Y";
            const auto& unionInfo = modifyObjectAt(reply, "invoiceUnionInfo");
            // Indexed as [section][row], in step with mArrCellIdentifiers: consignee, delivery
            // time, then invoice and mailing. Section 2 holds two entries in every case;
            // tableViewNumberOfRowsInSection decides whether the second one is shown. Change both
            // tables together.
            screen.mArrCellHeight
                = { { TLFXGDD_ShouHuoRenCell::getCellHeight(reply, 0) }, { TLFXGDD_PeiSongCell::getCellHeight(edit) },
                      { TLFaPiaoXinXiCell::getCellHeight(unionInfo, screen.isNeedInvoice ? 1 : 0),
                          TLFXGDD_ShouHuoRenCell::getCellHeight(reply, 1) } };
            screen.mArrCellIdentifiers
                = { { modifyConsigneeRow }, { modifyDeliveryRow }, { modifyInvoiceRow, modifyMailingRow } };
            // Both calls build their view on the first good load. Later loads leave the bar alone
            // and just reload the table.
            screen.initBottomBar();
            screen.initTableView();
            return true;
        });
}

// Called from the load's success path, so a page view is reported for each usable reply and none
// for a failed one. prop27 goes into the page values before they are completed for sending.
void TLFDDXQ_XiuGaiDingDanVC::sendPageState()
{
    auto page = TLFDDXQTool::DDXQPushMaiMa("修改订单");
    page["prop27"] = prop27;
    std::make_shared<TLSC_MaiMa>()->sendState(TLFDDXQTool::DDXQJBXXMaiMa(page), 2);
}

void TLFDDXQ_XiuGaiDingDanVC::showNoNetWarningView()
{
    // imgvDiBu is handed over because it is a view of its own beside the table; it is null until
    // initBottomBar has run.
    OrderScreenWarnings::showNoNetwork(*this, modifyReload, { imgvDiBu });
}

void TLFDDXQ_XiuGaiDingDanVC::hiddenNoNetWarningView() { OrderScreenWarnings::hideNoNetwork(*this, { imgvDiBu }); }

void TLFDDXQ_XiuGaiDingDanVC::showLoadDataFailedView() { OrderScreenWarnings::showLoadFailed(*this, modifyReload); }

void TLFDDXQ_XiuGaiDingDanVC::initBottomBar()
{
    // The bar is built once. A second one would lie on top of the first with its own save button.
    if (imgvDiBu)
        return;
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // Sits at the very bottom of the screen. The button is 36 high and starts at 5, which leaves 5
    // of the 46 points below it.
    imgvDiBu = TLBImageView::getWithFrame(
        CGRectMake(0, ControlStyle::screenHeight() - bottomBarHeight, width, bottomBarHeight));
    if (auto picture = UIImage::imageNamed("bar_xia"))
        imgvDiBu->setImage(picture->stretchableImageWithLeftCapWidth(25, 1));
    // Image views ignore touches by default, and their subviews with them; without this the save
    // button could not be tapped.
    imgvDiBu->userInteractionEnabled = true;
    auto save = TLBButton::getTypeB20WithFrame(CGRectMake(10, 5, width - 20, 36),
        TLBControlAction { self<TLFDDXQ_XiuGaiDingDanVC>(), &TLFDDXQ_XiuGaiDingDanVC::saveButtonTapped }, "保存修改");
    save->titleLabel()->setFont(systemFont(16));
    imgvDiBu->addSubview(save);
    view()->addSubview(imgvDiBu);
}

void TLFDDXQ_XiuGaiDingDanVC::initTableView()
{
    // On later loads the table stays and asks for its sections, rows and heights again.
    if (sbTableView) {
        sbTableView->reloadData();
        return;
    }
    double width = OrderDetailLayout::screenWidth();
    // Fills the space between the 64-point navigation area and the bar: on a screen 568 high it
    // gets 568 - 64 - 46 = 458 and ends at 522, where the bar begins.
    sbTableView
        = TLBTableView::getWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64 - bottomBarHeight),
            self<TLFDDXQ_XiuGaiDingDanVC>(), UITableViewStyle::Plain);
    sbTableView->setFuncIsPullDownValid(false, false, true);
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    sbTableView->setBackgroundColor(OrderDetailLayout::rgb(242, 242, 242));
    view()->addSubview(sbTableView);
}

std::optional<long> TLFDDXQ_XiuGaiDingDanVC::numberOfSectionsInTableView(UITableView&)
{
    // Zero until a load has succeeded, as the heights are filled there.
    return static_cast<long>(mArrCellHeight.size());
}

long TLFDDXQ_XiuGaiDingDanVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // The consignee and delivery sections have one row each once loaded, and none before.
    if (section < 2)
        return section >= 0 && static_cast<size_t>(section) < mArrCellHeight.size() ? 1 : 0;
    // Without invoice data section 2 stays but is empty. Type 1 shows the invoice row and the
    // mailing row, other types just the invoice row, although a height for the mailing row is
    // stored as well.
    if (invoice().empty())
        return 0;
    return invoiceKind() == 1 ? 2 : 1;
}

std::optional<CGFloat> TLFDDXQ_XiuGaiDingDanVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // The casts turn a negative index into a huge one, so the single range check below covers both
    // ends.
    auto section = static_cast<size_t>(indexPath.section());
    auto row = static_cast<size_t>(indexPath.row());
    if (section >= mArrCellHeight.size() || row >= mArrCellHeight[section].size())
        return 0;
    return mArrCellHeight[section][row];
}

Ref<UITableViewCell> TLFDDXQ_XiuGaiDingDanVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    auto row = static_cast<size_t>(indexPath.row());
    if (section >= mArrCellIdentifiers.size() || row >= mArrCellIdentifiers[section].size())
        return std::make_shared<UITableViewCell>();
    const auto& identifier = mArrCellIdentifiers[section][row];
    // A reused cell is returned without being filled again. Each identifier belongs to one row, so
    // the cell already carries that row's data along with whatever the user has typed into it.
    if (auto reused = tableView.dequeueReusableCellWithIdentifier(identifier))
        return reused;
    // The cells need their height for their own layout; the delivery cell, for one, places its
    // grey strip by it and empties itself at 0.
    double height = tableViewHeightForRowAtIndexPath(tableView, indexPath).value_or(0);
    // The screen owns the cells through _cells, and the cells own the blocks set below. A strong
    // reference in a block would close that circle, and the screen would never be freed.
    WeakRef<TLFDDXQ_XiuGaiDingDanVC> weakSelf = self<TLFDDXQ_XiuGaiDingDanVC>();
    Ref<UITableViewCell> made;
    if (identifier == modifyConsigneeRow || identifier == modifyMailingRow) {
        auto cell = std::make_shared<TLFXGDD_ShouHuoRenCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        // One class serves two rows: type 0 takes the edit info, type 1 the invoice. Each cell is
        // remembered in its own weak reference, from which saveBody reads the input.
        if (identifier == modifyConsigneeRow) {
            cell->setupCell(editInfo(), 0);
            cellShouHuoRen = cell;
        } else {
            cell->setupCell(invoice(), 1);
            cellZengPiaoJiSong = cell;
        }
        made = cell;
    } else if (identifier == modifyDeliveryRow) {
        auto cell = std::make_shared<TLFXGDD_PeiSongCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->setupCell(editInfo(), height);
        // Keeps the chosen row's index for saveBody, which turns it into the option's code.
        // Tapping a row also closes the keyboard.
        cell->setIndexBlock([weakSelf](long index) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->indexTimeOption = index;
            strongSelf->view()->endEditing(true);
        });
        made = cell;
    } else {
        auto cell = std::make_shared<TLFaPiaoXinXiCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->setIsNeedInvoice(isNeedInvoice);
        cell->setupCell(modifyObjectAt(mDicInfo, "invoiceUnionInfo"), height);
        // Called when the user turns the invoice on or off. The stored height of the invoice row
        // has to change before the reload, because the table takes the new height from
        // mArrCellHeight.
        cell->setNeedBlock([weakSelf](bool isNeed) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || strongSelf->mArrCellHeight.size() < 3 || strongSelf->mArrCellHeight[2].empty())
                return;
            strongSelf->isNeedInvoice = isNeed;
            strongSelf->mArrCellHeight[2][0] = TLFaPiaoXinXiCell::getCellHeight(
                modifyObjectAt(strongSelf->mDicInfo, "invoiceUnionInfo"), isNeed ? 1 : 0);
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->reloadData();
        });
        cellFaPiaoXinXi = cell;
        made = cell;
    }
    // This is the strong reference that keeps the cell alive. The weak members set above would
    // expire as soon as the table let go of a row.
    _cells.push_back(made);
    return made;
}

void TLFDDXQ_XiuGaiDingDanVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // Rows have no action of their own, so the highlight is just taken away.
    tableView.deselectRowAtIndexPath(indexPath, true);
}

void TLFDDXQ_XiuGaiDingDanVC::saveButtonTapped(TLBButton&) { req_SaveOrderInfo(); }

std::optional<Json> TLFDDXQ_XiuGaiDingDanVC::saveBody()
{
    // If the consignee row was never built the name is empty. The code further down uses consignee
    // without testing it, and so relies on the name rule refusing an empty name.
    auto consignee = cellShouHuoRen.lock();
    auto name = consignee ? consignee->getStrName() : std::string();
    // The address book's rule: the changed consignee is one the address book would take.
    if (auto fault = TLBCheckRule::consigneeNameFault(name)) {
        showToastWithMessage(*fault);
        return std::nullopt;
    }
    auto mobile = consignee->getStrMobile();
    if (!TLFDDXQTool::isMobileNumber(mobile)) {
        showToastWithMessage(std::string("请输入正确的收货人手机号"));
        return std::nullopt;
    }
    auto address = consignee->getAddress();
    if (address.empty()) {
        showToastWithMessage(std::string("请输入详细地址"));
        return std::nullopt;
    }
    const auto& edit = editInfo();
    // Stays empty when there are no options or the index lies outside them. With the codes "A",
    // "B" and "C" and an index of 1, "B" is sent.
    std::string option;
    auto options = edit.find("deliverTimeOptions");
    if (options != edit.end() && options->is_array() && indexTimeOption >= 0
        && static_cast<size_t>(indexTimeOption) < options->size())
        option = JsonField::textOrNumber((*options)[static_cast<size_t>(indexTimeOption)], "code");
    // The email goes back as it was loaded, since the form has no field for it, and phoneNumber is
    // sent empty. The address is the detail line alone, without the region shown above it.
    Json body { { "name", name }, { "mobileNumber", modifyEncryptedMobile(mobile) }, { "address", address },
        { "orderId", strOrderId }, { "phoneNumber", "" }, { "email", JsonField::textOrNumber(edit, "email") },
        { "deliverTimeOption", option } };
    const auto& invoiceInfo = invoice();
    // Copied as it came, so text stays text and a number stays a number. When it is absent or null
    // the key is left out.
    if (invoiceInfo.contains("invoiceType") && !invoiceInfo["invoiceType"].is_null())
        body["invoiceType"] = invoiceInfo["invoiceType"];
    // Leaves before the invoice checks, so an empty invoice head cannot hold up a save that wants
    // no invoice.
    if (!isNeedInvoice) {
        body["needInvoice"] = "N";
        return body;
    }
    body["needInvoice"] = "Y";
    if (invoiceKind() != 1) {
        std::string head;
        std::string headType;
        if (auto cell = cellFaPiaoXinXi.lock()) {
            head = cell->getInvoiceHead();
            headType = cell->getInvoiceHeadType();
        } else {
            // The row was never built (off screen): the head the store has marked stands.
            auto heads = invoiceInfo.find("headList");
            // Considers just the marked heads of the two known kinds and sends "0" for "个人" and
            // "1" for "单位". There is no break, so the last match counts.
            if (heads != invoiceInfo.end() && heads->is_array())
                for (const auto& each : *heads) {
                    auto kind = JsonField::textOrNumber(each, "headType");
                    if (JsonField::textOrNumber(each, "isSelected") != "Y" || (kind != "个人" && kind != "单位"))
                        continue;
                    head = JsonField::textOrNumber(each, "head");
                    headType = kind == "个人" ? "0" : "1";
                }
        }
        // Also reached when the row was never built and no usable head was marked.
        if (head.empty()) {
            showToastWithMessage(std::string("请输入发票抬头"));
            return std::nullopt;
        }
        std::string typeDesc;
        auto list = invoiceInfo.find("invoiceTypeDescList");
        // A normal invoice takes its description from the first entry of the list, or sends it
        // empty if there is none.
        if (list != invoiceInfo.end() && list->is_array() && !list->empty())
            typeDesc = JsonField::textOrNumber(list->front(), "invoiceTypeDesc");
        body["head"] = head;
        body["headType"] = headType;
        body["invoiceTypeDesc"] = typeDesc;
        return body;
    }
    // When the mailing row was never built, the values loaded from the store stand in for the
    // fields.
    auto mailing = cellZengPiaoJiSong.lock();
    auto phone = mailing ? mailing->getStrMobile() : JsonField::textOrNumber(invoiceInfo, "shippingPhone");
    // The phone is optional, but once given it must be valid and makes the address compulsory.
    // Left empty, neither shippingPhone nor shippingAddress is put into the body.
    if (!phone.empty()) {
        if (!TLFDDXQTool::isMobileNumber(phone)) {
            showToastWithMessage(std::string("请输入正确的发票接收人手机号"));
            return std::nullopt;
        }
        body["shippingPhone"] = modifyEncryptedMobile(phone);
        auto mailingAddress = mailing ? mailing->getAddress() : JsonField::textOrNumber(invoiceInfo, "shippingAddress");
        if (mailingAddress.empty()) {
            showToastWithMessage(std::string("请输入发票邮寄地址"));
            return std::nullopt;
        }
        body["shippingAddress"] = mailingAddress;
    }
    // The recipient's name is sent unchecked, even when empty; the field's placeholder tells the
    // user that the consignee's name is then used.
    body["shippingName"] = mailing ? mailing->getStrName() : JsonField::textOrNumber(invoiceInfo, "shippingName");
    body["taxpayerNo"] = JsonField::textOrNumber(invoiceInfo, "taxpayerNo");
    body["invoiceTypeDesc"] = JsonField::textOrNumber(invoiceInfo, "invoiceTypeDesc");
    return body;
}

void TLFDDXQ_XiuGaiDingDanVC::req_SaveOrderInfo()
{
    auto protectedSelf = self<TLFDDXQ_XiuGaiDingDanVC>();
    // Tested before saveBody, so that a second tap during a save doesn't bring up check messages.
    if (saveGuard.isHeld())
        return;
    auto body = saveBody();
    // The guard is taken only after the input has passed; a failed check must leave it free, or
    // the user could not try again after correcting the form.
    if (!body || !saveGuard.take())
        return;
    reqXiuGai = std::make_shared<TLFXiuGaiDingDanRequest>();
    // Tied to the request before it is sent, so the guard is freed when the request ends, whether
    // it succeeded or not.
    reqXiuGai->releaseWhenEnded(saveGuard);
    // If the user has left before the reply arrives, the lock fails and the reply is dropped.
    WeakRef<TLFDDXQ_XiuGaiDingDanVC> weakSelf = protectedSelf;
    reqXiuGai->reqWithViewParamsUrl(
        view(), *body, std::string(),
        [weakSelf](TLBaseDataRequest& request) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->saved(request.idHandleredResult);
        },
        // The pipeline's toast says why.
        [](TLBaseDataRequest&) {});
}

void TLFDDXQ_XiuGaiDingDanVC::saved(const Json& reply)
{
    // modifyBlock and the pop may release the last outside reference to the screen, and members
    // are still used in between.
    auto protectedSelf = self<TLFDDXQ_XiuGaiDingDanVC>();
    auto success = reply.is_object() ? reply.find("isSuccess") : reply.end();
    // Only the text "Y" counts as saved; a missing key, another kind of value or a reply that is
    // no object is a failure. The screen then stays open with the input in place.
    if (!reply.is_object() || reply.empty() || success == reply.end() || *success != "Y") {
        showToastWithMessage(std::string("保存失败"));
        return;
    }
    showToastWithMessage(std::string("修改成功"));
    auto name = std::string(pageName) + ":保存修改";
    TLAppCount::sendAction(name, Json { { "eVar39", name } });
    // Called before the pop, so the opener has heard of the change by the time it appears again.
    if (modifyBlock)
        modifyBlock(Value());
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
