/*
 * Drives a checkout screen built on one model: the query's reply is stored in
 * modelQueryUnionInvoiceV2, and the table callbacks work out sections, rows, heights and cells
 * from it. Button taps and finished text edits write back into the same Json records, mostly
 * followed by reload(), so the records and not the controls hold the state. Confirming runs
 * saveParams() over those records, and its result is sent unless a check fails. Both requests sit
 * in member slots whose callbacks ask current() for the screen before touching it. The store must
 * come before the first table display, because row counts and heights are 0 without a model.
 */
#include "src/checkout/options/TLFFaPiaoXinXiVC.h"

#include "src/analytics/tables/TLFillOrderSecPageMaiMa.h"
#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/InvoiceRequests.h"
#include "src/checkout/options/OptionButtonFlow.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/network/LatestRequest.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <charconv>

TULO_REGISTER_CLASS(TLFFaPiaoXinXiVC)

using namespace DeliveryRecords;

namespace {

// A title code read as an integer, as the radio buttons carry it in their tags; -1 when it is no number.
long long invoiceCodeNumber(const std::string& code)
{
    // from_chars leaves the value untouched when nothing parses or the number overflows, so the -1
    // survives. Leading digits are enough: "12a" gives 12.
    long long value = -1;
    std::from_chars(code.data(), code.data() + code.size(), value);
    return value;
}

std::string invoiceTrimmed(const std::string& text) { return Text::trimCharacters(text, " \t"); }

// The record's "code" when it is present and not null; nothing otherwise, so that it matches no code.
std::optional<std::string> invoiceCode(const Json& record)
{
    // The contains() test has to come before the subscript, since operator[] on a const Json
    // object requires the key to exist.
    if (!record.is_object() || !record.contains("code") || record["code"].is_null())
        return std::nullopt;
    return JsonField::plainDescription(record, "code");
}

// A record without a code does not match even an empty search code, because nullopt is kept apart
// from the empty string.
bool invoiceCodeIs(const Json& record, std::string_view code)
{
    auto value = invoiceCode(record);
    return value && *value == code;
}

}

TLFFaPiaoXinXiVC::TLFFaPiaoXinXiVC() = default;

// Cancels whichever of the two requests is still held in its slot when the screen is destroyed.
TLFFaPiaoXinXiVC::~TLFFaPiaoXinXiVC()
{
    if (requestQueryUnionInvoiceV2_)
        requestQueryUnionInvoiceV2_->cancelRequest();
    if (requestSaveUnionInvoiceV2_)
        requestSaveUnionInvoiceV2_->cancelRequest();
}

// The confirm bar is added without waiting for the reply, so it can be tapped while
// modelQueryUnionInvoiceV2 is still null. req_saveUnionInvoiceV2_URL() returns early in that case.
void TLFFaPiaoXinXiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(grey(242));
    createNavBarViewWithTitle("发票信息");
    createNavLeftBtnWithItem(std::string(), { self<TLFFaPiaoXinXiVC>(), &TLFFaPiaoXinXiVC::btnBackClick });
    TLBUITools::showBottomView(false, true);
    req_queryUnionInvoiceV2_URL();
    initDiBuView();
}

void TLFFaPiaoXinXiVC::initDiBuView()
{
    OptionButtonFlow::addConfirmBar(*view(), { self<TLFFaPiaoXinXiVC>(), &TLFFaPiaoXinXiVC::submitOrderBtnClick });
}

// Serves both the first load and the retry offered after a failure. The new request goes into its
// slot before it is sent, so the callbacks can find out through current() whether they still have
// a screen to update.
void TLFFaPiaoXinXiVC::req_queryUnionInvoiceV2_URL()
{
    auto request = std::make_shared<TLFQueryUnionInvoiceV2Request>();
    auto current
        = keepAsLatestRequest(self<TLFFaPiaoXinXiVC>(), &TLFFaPiaoXinXiVC::requestQueryUnionInvoiceV2_, request);
    request->reqWithViewParamsUrl(
        view(), Json { { "businessType", businessType } }, std::string(),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            // The request is locked before current() is called, so this local reference keeps it
            // alive while its model is read, even if the slot lets go of it. The capture is weak
            // so that the callback does not itself keep the request alive.
            auto request = weakRequest.lock();
            auto protectedSelf = request ? current() : nullptr;
            if (!protectedSelf)
                return;
            // Business types 2 and 3 alone are reported: 2 passes 1 as the first argument, 3
            // passes 0.
            auto type = protectedSelf->businessType;
            if (type == 2 || type == 3)
                TLFillOrderSecPageMaiMa::sendFillOrderBCLWithPageType(type == 2 ? 1 : 0, 2, protectedSelf->prop27);
            auto model = request->modelQueryUnionInvoice;
            // Anything but an object becomes a null Json, which the address row relies on:
            // faPiaoPeiSongCellHeight() and DZMTKAddressString() test is_object() to tell whether
            // there is an address.
            if (type == 10 && model)
                protectedSelf->_dicAddress = model->currentAddress.is_object() ? model->currentAddress : Json();
            // Stored before initTableView(), because the table asks this model for its rows. A
            // reply without a model clears the stored one and does not bring up the table.
            protectedSelf->modelQueryUnionInvoiceV2 = model;
            if (model)
                protectedSelf->initTableView();
        },
        [current](TLBaseDataRequest&) {
            // No invoice to edit: say why and offer the read again rather than an empty page.
            if (auto protectedSelf = current())
                protectedSelf->showLoadDataFailedOnSelfAndReload(
                    reloadWhileAlive(protectedSelf, &TLFFaPiaoXinXiVC::req_queryUnionInvoiceV2_URL));
        });
}

// A retry after a failed load ends here too, so the warning view is hidden before the table is
// shown.
void TLFFaPiaoXinXiVC::initTableView()
{
    hiddenWarningView();
    OptionButtonFlow::showTableAboveConfirmBar(*this);
}

// Redraws from the records. Text that is still only in a field is not in them yet;
// textFieldDidEndEditing() puts it there.
void TLFFaPiaoXinXiVC::reload()
{
    if (sbTableView)
        sbTableView->reloadData();
}

// The first selected record wins. The pointer leads into the stored model's invoiceTypeBox, so it
// must not be kept across a new reply.
const Json* TLFFaPiaoXinXiVC::selectedTypeRecord() const
{
    if (!modelQueryUnionInvoiceV2)
        return nullptr;
    for (auto& type : modelQueryUnionInvoiceV2->invoiceTypeBox) {
        if (isY(type, "selected"))
            return &type;
    }
    return nullptr;
}

// "N" matches none of the codes "0", "1" and "2" tested by the table methods, so without a
// selected type the type-dependent rows vanish instead of failing. It is also the answer while
// there is no model.
std::string TLFFaPiaoXinXiVC::selectedType() const
{
    auto* type = selectedTypeRecord();
    return type ? JsonField::plainDescription(*type, "code") : std::string("N");
}

// With selectedOnly an unselected record of the same code is passed over. If two records have code
// "0" and the second is selected, the plain call gives the first and the selectedOnly call the
// second.
Json* TLFFaPiaoXinXiVC::typeRecord(std::string_view code, bool selectedOnly)
{
    if (!modelQueryUnionInvoiceV2)
        return nullptr;
    for (auto& type : modelQueryUnionInvoiceV2->invoiceTypeBox) {
        if (invoiceCodeIs(type, code) && (!selectedOnly || isY(type, "selected")))
            return &type;
    }
    return nullptr;
}

bool TLFFaPiaoXinXiVC::isNoInvoiceChosen() const
{
    // Where declining an invoice is not supported, a selected "1" in invoiceBox has no effect.
    if (!modelQueryUnionInvoiceV2 || modelQueryUnionInvoiceV2->isSuportNoInvoice != "Y")
        return false;
    // The last selected need-invoice record counts here.
    const Json* chosen = nullptr;
    for (auto& record : modelQueryUnionInvoiceV2->invoiceBox) {
        if (isY(record, "selected"))
            chosen = &record;
    }
    return chosen && invoiceCodeIs(*chosen, "1");
}

// A text in shopInvoiceContext replaces the choice of contents: the content section shrinks to one
// row showing that text, and the statement row gets height 0.
bool TLFFaPiaoXinXiVC::isShopInvoice() const
{
    return modelQueryUnionInvoiceV2 && !modelQueryUnionInvoiceV2->shopInvoiceContext.empty();
}

std::optional<long> TLFFaPiaoXinXiVC::numberOfSectionsInTableView(UITableView&)
{
    // The model can be dereferenced here because isNoInvoiceChosen() is true only with a model.
    // Declining an invoice leaves just the section with the need-invoice buttons; all else, the
    // time before the reply included, gives three sections.
    return isNoInvoiceChosen() && !modelQueryUnionInvoiceV2->invoiceBox.empty() ? 1 : 3;
}

long TLFFaPiaoXinXiVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (!modelQueryUnionInvoiceV2)
        return 0;
    auto type = selectedType();
    bool isKnownType = type == "0" || type == "1" || type == "2";
    switch (section) {
    case 0:
        if (isNoInvoiceChosen())
            return 1;
        // All four rows are counted even when one has nothing to show, so that rows 1 to 3 keep
        // their meaning. Where declining is unsupported, row 0 gets height 0 rather than being
        // left out.
        return isKnownType ? 4 : 0;
    case 1:
        if (isShopInvoice() || type == "2")
            return 1;
        // Types "0" and "1" get one row per invoice class, and the row number is the index into
        // invoiceClasses that the height and drawing methods use.
        return type == "0" || type == "1" ? static_cast<long>(modelQueryUnionInvoiceV2->invoiceClasses.size()) : 0;
    case 2:
        return 1;
    default:
        return 0;
    }
}

// Each height must fit what the matching drawer paints at fixed positions, so the two change
// together. A height of 0 hides a row, and several drawers return at once on it.
std::optional<CGFloat> TLFFaPiaoXinXiVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (!modelQueryUnionInvoiceV2)
        return 0;
    auto& model = *modelQueryUnionInvoiceV2;
    auto type = selectedType();
    auto row = indexPath.row();
    switch (indexPath.section()) {
    case 0:
        switch (row) {
        case 0:
            return model.isSuportNoInvoice == "Y" && !model.invoiceBox.empty() ? 103 : 0;
        case 1:
            // The extra 10 points are the grey gap that sectionFrame() leaves below the white
            // area.
            return faPiaoLeiXingViewHeight() + 10;
        case 2:
            // For type "2" the last line starts at 164 and is 13 high, ending at 177 within a
            // white area of 192. Otherwise the second title field ends at 86 + 32 = 118 within
            // 135.
            return type == "2" ? 202 : 145;
        case 3:
            if (type == "2")
                return 221;
            if (type == "1")
                return 60;
            // The delivery address belongs to type "0", and its height is 0 again unless the
            // business type is 10.
            return type == "0" ? faPiaoPeiSongCellHeight() : 0;
        default:
            return 0;
        }
    case 1:
        return faPiaoNeiRongViewHeight(row);
    case 2:
        return row == 0 ? faPiaoShengMingCellHeight() : 0;
    default:
        return 0;
    }
}

// Builds a new cell on each call, so a drawer finds no views from another row. The height is taken
// from the height method and handed on, which keeps drawing and measuring in step. Drawing an
// input row also replaces the member references to its fields and buttons, by which the delegate
// methods recognise them.
Ref<UITableViewCell> TLFFaPiaoXinXiVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFPTFaPiaoXXVC_Cell");
    auto height = tableViewHeightForRowAtIndexPath(table, indexPath).value_or(0);
    auto type = selectedType();
    auto row = indexPath.row();
    switch (indexPath.section()) {
    case 0:
        if (row == 0 && height > 0)
            faPiaoXinXiView(*cell, height);
        else if (row == 1)
            faPiaoLeiXingView(*cell, height);
        else if (row == 2)
            type == "2" ? faPiaoZiZhiView(*cell, height) : faPiaoTaiTouView(*cell, height);
        else if (row == 3 && type == "2")
            zengPiaoJiSongView(*cell, height);
        else if (row == 3 && type == "1")
            shouPiaoPhoneView(*cell, height);
        else if (row == 3 && type == "0")
            faPiaoPeiSongView(*cell, height);
        break;
    case 1:
        // Row 0 carries the section's caption, and also the shop text or the VAT contents; later
        // rows show the label of their own class above its buttons.
        row == 0 ? faPiaoNeiRongFirstView(*cell, row, height) : faPiaoNeiRongSecondView(*cell, row, height);
        break;
    case 2:
        faPiaoShengMingView(*cell, height);
        break;
    default:
        break;
    }
    return cell;
}

void TLFFaPiaoXinXiVC::faPiaoBtn(UIControl& sender)
{
    auto* button = dynamic_cast<TLBButton*>(&sender);
    if (!button || !modelQueryUnionInvoiceV2)
        return;
    auto code = JsonField::plainDescription(button->mdicParam(), "code");
    auto& model = *modelQueryUnionInvoiceV2;
    selectWhere(model.invoiceBox, [&](const Json& record) { return invoiceCodeIs(record, code); });
    // Once an invoice is wanted, some type has to be selected. With none, selectedType() would be
    // "N", section 0 would have no rows, and the type buttons needed to choose one would be gone.
    if (code == "0" && !model.invoiceTypeBox.empty() && !selectedTypeRecord())
        model.invoiceTypeBox[0]["selected"] = "Y";
    reload();
}

// Only the marks change here. The reload then swaps rows, heights, note and statement, since they
// all derive from selectedType().
void TLFFaPiaoXinXiVC::faPiaoLeiXingBtn(UIControl& sender)
{
    auto* button = dynamic_cast<TLBButton*>(&sender);
    if (!button || !modelQueryUnionInvoiceV2)
        return;
    auto code = JsonField::plainDescription(button->mdicParam(), "code");
    for (auto& type : modelQueryUnionInvoiceV2->invoiceTypeBox) {
        // Records without a code keep their mark.
        if (type.is_object() && !JsonField::plainDescription(type, "code").empty())
            type["selected"] = invoiceCodeIs(type, code) ? "Y" : "N";
    }
    reload();
}

// The radio button identifies its title by an integer tag, so the title's code is turned into a
// number for the comparison: a title with code "1" is chosen by tag 1. Without a record of the
// type nothing changes and no reload happens.
void TLFFaPiaoXinXiVC::selectTitle(std::string_view typeCode, long long tag)
{
    auto* type = typeRecord(typeCode);
    if (!type)
        return;
    if (auto* titles = list(*type, "invoiceHead"))
        selectWhere(*titles,
            [&](const Json& title) { return invoiceCodeNumber(JsonField::plainDescription(title, "code")) == tag; });
    reload();
}

// This action and the next differ in the type code alone; titleRecords() attaches one or the other
// depending on which type it draws.
void TLFFaPiaoXinXiVC::selectFPTaiTouBtn(UIControl& sender) { selectTitle("0", sender.tag); }

void TLFFaPiaoXinXiVC::selectFPDZTaiTouBtn(UIControl& sender) { selectTitle("1", sender.tag); }

void TLFFaPiaoXinXiVC::faPiaoNeiRongBtn(UIControl& sender)
{
    auto* button = dynamic_cast<TLBButton*>(&sender);
    if (!button || !modelQueryUnionInvoiceV2)
        return;
    auto classCode = JsonField::plainDescription(button->mdicParam(), "firstCode");
    auto contentCode = JsonField::plainDescription(button->mdicParam(), "secondeCode");
    for (auto& invoiceClass : modelQueryUnionInvoiceV2->invoiceClasses) {
        // Other classes keep their selected content, as each class has a choice of its own. A
        // button with firstCode "3" and secondeCode "1" changes the marks inside class "3" only.
        if (!invoiceCodeIs(invoiceClass, classCode))
            continue;
        if (auto* contents = list(invoiceClass, "invoiceContexts"))
            selectWhere(*contents, [&](const Json& content) { return invoiceCodeIs(content, contentCode); });
    }
    reload();
}

void TLFFaPiaoXinXiVC::modifyAddress(UIControl&)
{
    auto editor = std::make_shared<TLFPTBianJiShouHuoRenDiZhi>();
    editor->businessType = businessType;
    // The editor receives an empty object when there is no address yet, not a null.
    editor->mDicAddress = _dicAddress.is_object() ? _dicAddress : Json::object();
    // The block holds the screen weakly, so an editor still around does not keep it alive; once
    // the screen is gone, a returned address is dropped.
    WeakRef<TLFFaPiaoXinXiVC> weakSelf = self<TLFFaPiaoXinXiVC>();
    editor->blockAdd = [weakSelf](const Json& address) {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->_dicAddress = address;
            strongSelf->reload();
        }
    };
    if (auto navigation = navigationController())
        navigation->pushViewController(editor, true);
}

std::optional<bool> TLFFaPiaoXinXiVC::textFieldShouldBeginEditing(UITextField& field)
{
    // Beginning to type a title chooses that title at once, without a reload.
    auto choose
        = [&](std::string_view typeCode, const Ref<UIButton>& personal, const Ref<UIButton>& unit, bool isPersonal) {
              auto* type = typeRecord(typeCode);
              if (!type)
                  return;
              if (auto* titles = list(*type, "invoiceHead")) {
                  for (auto& title : *titles) {
                      if (!title.is_object())
                          continue;
                      bool chosen = invoiceCodeIs(title, isPersonal ? "0" : "1");
                      title["selected"] = chosen ? "Y" : "N";
                  }
              }
              // The radio buttons are set by hand because no reload repaints them here. A reload
              // would build new fields in place of the one about to be edited.
              if (personal)
                  personal->setSelected(isPersonal);
              if (unit)
                  unit->setSelected(!isPersonal);
          };
    // Fields are told apart by address. A reference that has not been drawn yet is null and so
    // equals no field.
    if (&field == textfGeRen_.get() || &field == textfDanWei_.get())
        choose("0", btnGeRen_, btnDanWei_, &field == textfGeRen_.get());
    else if (&field == textfDZGeRen_.get() || &field == textfDZDanWei_.get())
        choose("1", btnDZGeRen_, btnDZDanWei_, &field == textfDZGeRen_.get());
    return true;
}

// Typed text reaches the model here, and both the redraw and saveParams() read it from there
// instead of from the fields.
void TLFFaPiaoXinXiVC::textFieldDidEndEditing(UITextField& field)
{
    if (!modelQueryUnionInvoiceV2)
        return;
    auto& model = *modelQueryUnionInvoiceV2;
    auto typed = field.text();
    auto shipping = [&]() -> Json* {
        if (!model.vatInvoiceInfo.is_object())
            return nullptr;
        auto found = model.vatInvoiceInfo.find("vatInvoiceShipingInfo");
        return found != model.vatInvoiceInfo.end() && found->is_object() ? &*found : nullptr;
    };
    // Writes the text into each title of the given code within the first record of the type. The
    // electronic fields pass selectedOnly, so their text is stored only while that title is still
    // the chosen one.
    auto writeTitle = [&](std::string_view typeCode, std::string_view titleCode, bool selectedOnly) {
        auto* type = typeRecord(typeCode);
        auto* titles = type ? list(*type, "invoiceHead") : nullptr;
        if (!titles)
            return;
        for (auto& title : *titles) {
            if (title.is_object() && invoiceCodeIs(title, titleCode) && (!selectedOnly || isY(title, "selected")))
                title["value"] = typed;
        }
    };
    if (&field == textfSJName_.get() || &field == textfSJPhone_.get()) {
        if (auto* record = shipping())
            (*record)[&field == textfSJName_.get() ? "shippingName" : "shippingPhone"] = typed;
    } else if (&field == textfGeRen_.get()) {
        writeTitle("0", "0", false);
    } else if (&field == textfDanWei_.get()) {
        writeTitle("0", "1", false);
    } else if (&field == textfDZGeRen_.get()) {
        writeTitle("1", "0", true);
    } else if (&field == textfDZDanWei_.get()) {
        writeTitle("1", "1", true);
    } else if (&field == textfDZPhone_.get()) {
        // Kept as typed; trimming and checking wait until saveParams().
        model.eleInvoiceMobile = typed;
    }
}

std::optional<bool> TLFFaPiaoXinXiVC::textField(UITextField& field, NSRange, const std::string& inserted)
{
    // A title takes only what an invoice can print.
    bool isTitle = &field == textfGeRen_.get() || &field == textfDanWei_.get() || &field == textfDZGeRen_.get()
        || &field == textfDZDanWei_.get();
    // Other fields accept any input at this point; the mobile number is checked when saving.
    return !isTitle || TLBCheckRule::isInvoiceTitleText(inserted);
}

std::optional<bool> TLFFaPiaoXinXiVC::textFieldShouldReturn(UITextField& field)
{
    // Giving up focus ends the editing, which leads to textFieldDidEndEditing() and so stores the
    // text.
    field.resignFirstResponder();
    return true;
}

std::optional<bool> TLFFaPiaoXinXiVC::textViewShouldEndEditing(UITextView& textView)
{
    // The address is the one input held in a text view, so it has its own path into the shipping
    // record. It is written only where that record already exists as an object.
    if (&textView == textfSJAddress_.get() && modelQueryUnionInvoiceV2) {
        auto& info = modelQueryUnionInvoiceV2->vatInvoiceInfo;
        if (info.is_object() && info.contains("vatInvoiceShipingInfo") && info["vatInvoiceShipingInfo"].is_object())
            info["vatInvoiceShipingInfo"]["shippingAddress"] = textView.text();
    }
    return true;
}

// Collects the choices from the records and stops at the first failed check, before any request is
// created. Keys are added only for what applies, so the set of parameters varies with the selected
// type.
std::optional<Json> TLFFaPiaoXinXiVC::saveParams()
{
    if (!modelQueryUnionInvoiceV2)
        return std::nullopt;
    auto& model = *modelQueryUnionInvoiceV2;
    Json params = Json::object();
    if (model.isSuportNoInvoice == "Y") {
        for (auto& record : model.invoiceBox) {
            if (isY(record, "selected")) {
                params["isNeedInvoice"] = JsonField::plainDescription(record, "code");
                break;
            }
        }
    } else {
        // Without the option to decline, an invoice is always wanted, which is code "0".
        params["isNeedInvoice"] = "0";
    }
    // The type's part runs whatever "isNeedInvoice" holds.
    if (auto* type = selectedTypeRecord()) {
        auto code = JsonField::plainDescription(*type, "code");
        params["invoiceType"] = code;
        if (code == "0" || code == "1") {
            if (auto* chosenType = typeRecord(code, true)) {
                if (auto* titles = list(*chosenType, "invoiceHead")) {
                    // There is no break, so with several titles marked the last one supplies both
                    // the text and its type.
                    for (auto& title : *titles) {
                        if (isY(title, "selected")) {
                            params["invoiceTitle"] = JsonField::plainDescription(title, "value");
                            params["invoiceTitleType"] = JsonField::plainDescription(title, "code");
                        }
                    }
                    // A company's invoice is made out to its name: without one there is nothing to print on it
                    // (a personal one is made out to 个人 when left blank).
                    if (params.value("invoiceTitleType", std::string()) == "1"
                        && invoiceTrimmed(params.value("invoiceTitle", std::string())).empty()) {
                        showToastWithMessage(std::string("请输入发票抬头"));
                        return std::nullopt;
                    }
                    // The invoice prints the title: it holds what an invoice may, and no more than fits.
                    if (auto fault = TLBCheckRule::invoiceTitleFault(params.value("invoiceTitle", std::string()))) {
                        showToastWithMessage(*fault);
                        return std::nullopt;
                    }
                }
            }
        }
        if (code == "1") {
            // The converted number is both the one checked and the one sent, so what passes the
            // check is exactly what goes out.
            auto mobile = TLBCheckRule::mobileNumberText(invoiceTrimmed(model.eleInvoiceMobile));
            if (!TLBCheckRule::tlCheckMobileNumber(mobile)) {
                showToastWithMessage(std::string("请输入正确手机号码"));
                return std::nullopt;
            }
            params["elecMobile"] = mobile;
        } else if (code == "2") {
            Json shipping = model.vatInvoiceInfo.is_object() && model.vatInvoiceInfo.contains("vatInvoiceShipingInfo")
                ? model.vatInvoiceInfo["vatInvoiceShipingInfo"]
                : Json();
            // Name and phone may go out blank, as their placeholders tell the user; the address
            // below is the one required entry.
            params["shippingName"] = invoiceTrimmed(JsonField::plainDescription(shipping, "shippingName"));
            params["shippingPhone"] = invoiceTrimmed(JsonField::plainDescription(shipping, "shippingPhone"));
            auto address = invoiceTrimmed(JsonField::plainDescription(shipping, "shippingAddress"));
            if (address.empty()) {
                showToastWithMessage(std::string("请输入发票邮寄地址"));
                return std::nullopt;
            }
            params["shippingAddress"] = address;
        }
    }
    // The array gets at most one entry per class: the first selected content ends the inner loop,
    // and a class with none adds nothing. Two classes of which one has a choice give one entry.
    // With classes present the key is sent even if the array stays empty.
    if (!model.invoiceClasses.empty()) {
        Json contents = Json::array();
        for (auto& invoiceClass : model.invoiceClasses) {
            if (auto* records = list(invoiceClass, "invoiceContexts")) {
                for (auto& content : *records) {
                    if (isY(content, "selected")) {
                        contents.push_back({ { "invoiceClassId", JsonField::plainDescription(invoiceClass, "code") },
                            { "contextTypeId", JsonField::plainDescription(content, "code") } });
                        break;
                    }
                }
            }
        }
        params["invoiceContentArray"] = contents;
    }
    params["businessType"] = businessType;
    return params;
}

void TLFFaPiaoXinXiVC::submitOrderBtnClick(UIControl&) { req_saveUnionInvoiceV2_URL(); }

void TLFFaPiaoXinXiVC::req_saveUnionInvoiceV2_URL()
{
    // Before the query has answered there is no choice to save: the server's own stays.
    if (!modelQueryUnionInvoiceV2)
        return;
    // A save on its way holds the slot until it ends, however it ends: a second tap sends nothing.
    if (requestSaveUnionInvoiceV2_)
        return;
    // The checks run before the slot is filled, so a failed one leaves it free and the next tap
    // can try again.
    auto params = saveParams();
    if (!params)
        return;
    auto request = std::make_shared<TLFSaveUnionInvoiceV2Request>();
    auto current
        = keepAsLatestRequest(self<TLFFaPiaoXinXiVC>(), &TLFFaPiaoXinXiVC::requestSaveUnionInvoiceV2_, request);
    // Success alone leaves the screen; after a failure the choices stay as they are for another
    // try. The failure handler still calls current(), although it ignores the result, because the
    // slot has to be given up for a later save to start.
    request->reqWithViewParamsUrl(
        view(), *params, std::string(),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto protectedSelf = request ? current() : nullptr;
            if (!protectedSelf)
                return;
            if (auto navigation = protectedSelf->navigationController())
                navigation->popViewControllerAnimated(true);
        },
        [current](TLBaseDataRequest&) { current(); });
}

void TLFFaPiaoXinXiVC::btnBackClick(UIControl&)
{
    // Popping may release the navigation controller's hold on this screen, so a local reference
    // keeps it alive until the method has returned.
    auto protectedSelf = self<TLFFaPiaoXinXiVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
