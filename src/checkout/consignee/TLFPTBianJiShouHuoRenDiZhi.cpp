/*
 * Edits one consignee address and saves it in the way its business type asks for. viewDidLoad
 * copies mDicAddress into addressModel (the region) and marrCellInfo (the row texts); the table
 * builds its inputs from these, and from then on the inputs hold the current texts. Code that
 * reads a text falls back on the row record while its input is not built. Saving runs four checks,
 * then sends either the address or the order modification. reqCheck4thAdderss serves both saving
 * and loading the subsidy address, so starting one cancels the other.
 */
#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"

#include "src/analytics/tables/TLFillOrderSecPageMaiMa.h"
#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/checkout/consignee/ConsigneeSupport.h"
#include "src/checkout/consignee/TLFShouHuoDiZhiVC.h"
#include "src/checkout/consignee/TLMJNBTAddShouJianDiZhiModel.h"
#include "src/checkout/fillorder/TLFillOrderBusinessType.h"
#include "src/foundation/FieldEdit.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/orders/TLDDXQ_DingdanShuJuXGRequest.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSUndoManager.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UISwitch.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

#include <array>
#include <utility>

TULO_REGISTER_CLASS(TLFPTBianJiShouHuoRenDiZhi)

namespace {

// Both limits count UTF-16 units, as Text::utf16Length does, so a character outside the basic
// plane, such as most emoji, takes two.
constexpr size_t editorPhoneLength = 11;
constexpr size_t editorDetailLength = 50;

Ref<UIColor> editorGrey(double level) { return UIColor::colorWithRed(level / 255, level / 255, level / 255, 1); }

// After a successful save these types hand the address to blockAdd and go back one screen; the
// others return to a fill-order screen.
bool editorTypeIsAccountOrSlip(unsigned long type)
{
    return type == TLFillOrderBusinessTypeAccountList || type == TLFillOrderBusinessTypeAirTicketList
        || type == TLFillOrderBusinessTypeSubsidyAddress || type == TLFillOrderBusinessTypeElectronicCard;
}

// Text within the length comes back unchanged; 13 units with a length of 11 lose the last two.
std::string editorCut(const std::string& text, size_t length)
{
    return Text::utf16Length(text) > length ? Text::substringToIndex(text, length) : text;
}

std::string editorTrimmed(const std::string& text) { return Text::trimWhitespaceAndNewlines(text); }

}

TLFPTBianJiShouHuoRenDiZhi::~TLFPTBianJiShouHuoRenDiZhi()
{
    // The reply blocks hold the screen weakly, so a reply that still arrives after this finds no
    // screen to act on.
    if (reqCheck4thAdderss)
        reqCheck4thAdderss->cancelRequest();
    if (requestDingdanShuJuXG)
        requestDingdanShuJuXG->cancelRequest();
}

unsigned long TLFPTBianJiShouHuoRenDiZhi::currentBusinessType()
{
    // The adjusted type is written back, so the field and this method agree afterwards. The type
    // tests in the methods below go through here instead of reading the field.
    businessType = tlFillOrderBusinessTypeOrNormal(businessType);
    return businessType;
}

Json& TLFPTBianJiShouHuoRenDiZhi::currentAddress()
{
    // A null or non-object address is replaced by {} in place. Callers can then read keys from it
    // freely and take empty() as the sign of a new address.
    if (!mDicAddress.is_object())
        mDicAddress = Json::object();
    return mDicAddress;
}

Ref<TLAddressModel> TLFPTBianJiShouHuoRenDiZhi::currentAddressModel()
{
    // Made on first use, so callers never get null.
    if (!addressModel)
        addressModel = std::make_shared<TLAddressModel>();
    return addressModel;
}

void TLFPTBianJiShouHuoRenDiZhi::viewDidLoad()
{
    SBViewController::viewDidLoad();
    sendPageState();
    // The region has to be in the model before initVariable, whose region row reads it through
    // getRegionString.
    setupAddressModel();
    // The row records must exist before the table gets its data source, which counts and builds
    // rows from them.
    initVariable();
    auto& device = DeviceProfile::shared();
    createNavBarViewWithTitle(currentAddress().empty() ? "新增收货人地址" : "编辑收货人地址");
    createNavLeftBtnWithItem(std::string(),
        TLBControlAction { self<TLFPTBianJiShouHuoRenDiZhi>(), &TLFPTBianJiShouHuoRenDiZhi::btnClickBack });
    createNavRightBtnWithItem(std::string("保存"),
        TLBControlAction { self<TLFPTBianJiShouHuoRenDiZhi>(), &TLFPTBianJiShouHuoRenDiZhi::saveBtnClick });

    auto bar = std::make_shared<UIImageView>();
    bar->initWithFrame(CGRect { 0, device.screenHeight - 46, device.screenWidth, 46 });
    bar->setImage(UIImage::imageNamed("bar_xia"));
    bar->userInteractionEnabled = true;
    // Kept as a member because the leave alert's "是" passes this button to saveBtnClick.
    _btn_save = TLBButton::getTypeB20WithFrame(CGRect { 10, 5, device.screenWidth - 20, 36 },
        TLBControlAction { self<TLFPTBianJiShouHuoRenDiZhi>(), &TLFPTBianJiShouHuoRenDiZhi::saveBtnClick }, "保存");
    _btn_save->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    bar->addSubview(_btn_save);
    view()->addSubview(bar);

    tableView = std::make_shared<UITableView>();
    // Fills the space between the 64 points at the top and the 46-point save bar: 458 points on a
    // screen 568 high.
    tableView->initWithFrame(
        CGRect { 0, 64, device.screenWidth, device.screenHeight - 64 - 46 }, UITableViewStyle::Plain);
    tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 0, device.screenWidth, 20 });
    header->setBackgroundColor(editorGrey(242));
    tableView->setTableHeaderView(header);
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLFPTBianJiShouHuoRenDiZhi>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLFPTBianJiShouHuoRenDiZhi>()));
    view()->addSubview(tableView);
}

void TLFPTBianJiShouHuoRenDiZhi::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    isSupportShouShiBack = false;
    TLBUITools::showBottomView(false);
    // Runs at every appearance, not just the first, and the reply overwrites the inputs. It can
    // arrive before the table has built its rows, which updateDataWithDict allows for.
    if (currentBusinessType() == TLFillOrderBusinessTypeSubsidyAddress)
        req_addressInfo();
}

// Sent once, from viewDidLoad, before the form is built. Types without a branch here send nothing.
void TLFPTBianJiShouHuoRenDiZhi::sendPageState()
{
    auto type = currentBusinessType();
    bool editing = !currentAddress().empty();
    if (type == TLFillOrderBusinessTypeNormal) {
        std::make_shared<TLSC_MaiMa>()->sendState(
            Json { { "pageName", "购物流程:普通:填写订单:收货人信息:编辑地址" }, { "channel", "购物流程" },
                { "prop1", "购物流程:普通流程" }, { "prop2", "购物流程:填写订单:收货人信息" },
                { "prop3", "购物流程:普通流程:填写订单:收货人信息:编辑地址" }, { "prop4", "购物流程" },
                { "prop6", "填写订单页" }, { "prop27", "填写订单" } },
            2);
    } else if (type == TLFillOrderBusinessTypeOverseas) {
        std::string page = editing ? "购物流程:海外购流程:填写订单:收货人信息:编辑地址"
                                   : "购物流程:海外购流程:填写订单:收货人信息:添加新地址";
        std::make_shared<TLSC_MaiMa>()->sendState(
            Json { { "pageName",
                       editing ? "购物流程:海外购:填写订单:收货人信息:编辑地址"
                               : "购物流程:海外购:填写订单:收货人信息:添加新地址" },
                { "channel", "海外购" }, { "prop1", "购物流程:海外购流程" }, { "prop2", "购物流程:填写订单" },
                { "prop3", page }, { "prop4", page }, { "prop6", "海外购流程:填写订单页" }, { "prop27", "填写订单" } },
            2);
    } else if (type == TLFillOrderBusinessTypeGroupBuy || type == TLFillOrderBusinessTypeFlashSale) {
        TLFillOrderSecPageMaiMa::sendFillOrderBCLWithPageType(
            type == TLFillOrderBusinessTypeGroupBuy ? 1 : 0, editing ? 6 : 7, Json(prop27));
    }
}

void TLFPTBianJiShouHuoRenDiZhi::setupAddressModel()
{
    auto model = currentAddressModel();
    auto& address = currentAddress();
    // An order's data names the first and third levels "stateName" and "countyName" where other
    // addresses use "provinceName" and "districtName"; the codes and the other two levels have the
    // same keys in both.
    bool modify = currentBusinessType() == TLFillOrderBusinessTypeOrderModify;
    model->setLevel(
        1, JsonField::text(address, "provinceId"), JsonField::text(address, modify ? "stateName" : "provinceName"));
    model->setLevel(2, JsonField::text(address, "cityId"), JsonField::text(address, "cityName"));
    model->setLevel(
        3, JsonField::text(address, "districtId"), JsonField::text(address, modify ? "countyName" : "districtName"));
    model->setLevel(4, JsonField::text(address, "townId"), JsonField::text(address, "townName"));
}

std::string TLFPTBianJiShouHuoRenDiZhi::getRegionString()
{
    auto model = currentAddressModel();
    // Without a province name the region counts as not chosen, whatever the lower levels hold. The
    // empty result is also what makes the "请选择" hint appear.
    if (model->levelName(1).empty())
        return {};
    return model->regionText();
}

void TLFPTBianJiShouHuoRenDiZhi::initVariable()
{
    auto& address = currentAddress();
    auto type = currentBusinessType();
    bool modify = type == TLFillOrderBusinessTypeOrderModify;
    // No text leaves "textStringKey" out of the record, while an empty text stores it as "".
    auto row = [](const std::string& title, const std::optional<std::string>& text) {
        Json info { { "leftLabelKey", title } };
        if (text)
            info["textStringKey"] = *text;
        return info;
    };
    // The order of the rows is fixed, and other methods use the indexes directly: 0 name, 1 phone,
    // 2 region, 3 detail address, 4 default switch. A row put in between would shift makeRow,
    // rowText and updateDataWithDict.
    marrCellInfo = Json::array();
    marrCellInfo.push_back(row("收货人: ", JsonField::text(address, modify ? "name" : "consignee")));
    std::string phone = JsonField::text(address, "mobile");
    // An order keeps its number under "mobileNumber", with "phoneNumber" as second choice.
    if (modify) {
        phone = JsonField::text(address, "mobileNumber");
        if (phone.empty())
            phone = JsonField::text(address, "phoneNumber");
    }
    marrCellInfo.push_back(row("手机号码: ", phone));
    auto region = getRegionString();
    auto regionRow = row("选择地区: ", region.empty() ? std::nullopt : std::optional<std::string>(region));
    if (region.empty())
        regionRow["textHolderKey"] = "请选择";
    marrCellInfo.push_back(regionRow);
    marrCellInfo.push_back(row("详细地址: ", JsonField::text(address, "address")));
    bool isDefault = consigneeFlagIsTrue(address, "isDefault");
    static constexpr std::array<unsigned long, 5> withoutSwitch { TLFillOrderBusinessTypeOrderModify,
        TLFillOrderBusinessTypeAccountList, TLFillOrderBusinessTypeAirTicketList, TLFillOrderBusinessTypeSubsidyAddress,
        TLFillOrderBusinessTypeElectronicCard };
    // An address that is already the default gets no switch, nor do the types listed above. The
    // table therefore has four or five rows, and makeRow reads that count to place its lines.
    if (!isDefault && std::find(withoutSwitch.begin(), withoutSwitch.end(), type) == withoutSwitch.end())
        marrCellInfo.push_back(row("设为默认地址", std::nullopt));
}

// The text a row's record holds. The checks and the save use it when the row's input has not been
// built, for example because the row never came into view. An index out of range gives the empty
// text.
std::string TLFPTBianJiShouHuoRenDiZhi::rowText(long row) const
{
    if (row < 0 || static_cast<size_t>(row) >= marrCellInfo.size())
        return {};
    return JsonField::text(marrCellInfo[static_cast<size_t>(row)], "textStringKey");
}

long TLFPTBianJiShouHuoRenDiZhi::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(marrCellInfo.size());
}

std::optional<CGFloat> TLFPTBianJiShouHuoRenDiZhi::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // makeRow gives its cells the same two heights; change both together.
    return indexPath.row() == 3 ? 67.5 : 45;
}

Ref<UITableViewCell> TLFPTBianJiShouHuoRenDiZhi::tableViewCellForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    long row = indexPath.row();
    // The region row is built anew each time from the model. The others are built once and kept in
    // _builtRows, because their inputs hold what the user typed: a rebuilt row would go back to
    // the text of its record.
    if (row == 2)
        return makeRegionRow();
    auto built = _builtRows.find(row);
    if (built != _builtRows.end())
        return built->second;
    auto cell = makeRow(row);
    _builtRows[row] = cell;
    return cell;
}

// Builds any row but the region. It also sets the member pointers through which the rest of the
// screen reads the form, so running it twice for one row would cut the screen off from the first
// input.
Ref<UITableViewCell> TLFPTBianJiShouHuoRenDiZhi::makeRow(long row)
{
    double width = DeviceProfile::shared().screenWidth;
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "editorRow" + std::to_string(row));
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setBackgroundColor(UIColor::whiteColor());
    double height = row == 3 ? 67.5 : 45;
    cell->setFrame(CGRect { 0, 0, width, height });
    std::string title = JsonField::text(marrCellInfo[static_cast<size_t>(row)], "leftLabelKey");
    auto label = std::make_shared<UILabel>();
    label->setFont(UIFont::systemFontOfSize(13));
    label->setTextColor(editorGrey(153));
    label->setText(title);
    auto titleWidth = TextMetrics::sizeWithFont(title, label->font()).width;
    // More than four records means the switch row is there. The detail row then needs a line under
    // it; otherwise it is the last row and gets none.
    bool hasSwitchRow = marrCellInfo.size() > 4;
    if (row < 3 || (row == 3 && hasSwitchRow)) {
        auto line = std::make_shared<UIView>();
        line->initWithFrame(CGRect { 15, height - 0.5, width - 15, 0.5 });
        line->setBackgroundColor(editorGrey(230));
        cell->contentView()->addSubview(line);
    }
    if (row == 0 || row == 1) {
        auto field = std::make_shared<UITextField>();
        field->initWithFrame(CGRect { 15, 0, width - 30, 45 });
        label->initWithFrame(CGRect { 0, 0, titleWidth, 45 });
        // The title is the field's left view, so the typed text starts behind it without an offset
        // worked out by hand, as the detail row needs.
        field->setLeftView(label);
        field->setLeftViewMode(UITextFieldViewMode::Always);
        field->setFont(UIFont::systemFontOfSize(13));
        field->setTextColor(editorGrey(51));
        field->setText(rowText(row));
        field->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLFPTBianJiShouHuoRenDiZhi>());
        if (row == 0) {
            field->returnKeyType = UIReturnKeyType::Next;
            // The name of a subsidy address cannot be typed here; it comes from req_addressInfo.
            field->setEnabled(currentBusinessType() != TLFillOrderBusinessTypeSubsidyAddress);
            _textFieldShouHuoRen = field;
        } else {
            field->keyboardType = UIKeyboardType::NumberPad;
            // A second guard on the length, for changes that the delegate's check before the edit
            // did not stop.
            field->addTarget(self<TLFPTBianJiShouHuoRenDiZhi>(), &TLFPTBianJiShouHuoRenDiZhi::phoneChanged,
                UIControlEvents::EditingChanged);
            _textFieldPhoneNum = field;
        }
        cell->contentView()->addSubview(field);
    } else if (row == 3) {
        label->initWithFrame(CGRect { 15, 0, titleWidth, 45 });
        cell->contentView()->addSubview(label);
        auto text = std::make_shared<UITextView>();
        // Takes what the title leaves between the 15-point margins: a title 60 wide on a 320-point
        // screen puts the text at x 75 with a width of 230.
        text->initWithFrame(CGRect { 15 + titleWidth, 5, width - 30 - titleWidth, 57.5 });
        text->setFont(UIFont::systemFontOfSize(13));
        text->setTextColor(editorGrey(51));
        text->setText(rowText(3));
        text->returnKeyType = UIReturnKeyType::Done;
        text->setDelegate(std::static_pointer_cast<UITextViewDelegate>(self<TLFPTBianJiShouHuoRenDiZhi>()));
        _textViewAddress = text;
        cell->contentView()->addSubview(text);
    } else {
        label->initWithFrame(CGRect { 15, 0, titleWidth, 45 });
        cell->contentView()->addSubview(label);
        // This branch is reached by row 4 alone. The row exists only for an address that is not
        // yet the default, so the switch starts off.
        _swtDefaultAddress = std::make_shared<UISwitch>();
        _swtDefaultAddress->initWithFrame(
            CGRect { width - 15 - UISwitch::width, 7, UISwitch::width, UISwitch::height });
        _swtDefaultAddress->onTintColor = UIColor::colorWithRed(239.0 / 255, 48.0 / 255, 48.0 / 255, 1);
        _swtDefaultAddress->addTarget(self<TLFPTBianJiShouHuoRenDiZhi>(), &TLFPTBianJiShouHuoRenDiZhi::switchChanged,
            UIControlEvents::ValueChanged);
        cell->contentView()->addSubview(_swtDefaultAddress);
    }
    return cell;
}

// Reads the region from the model, so a reload shows the latest choice. _lab_region and
// _lab_regionHint then point to the newest row, the one addressSelectDidConfirmAddress must
// update.
Ref<UITableViewCell> TLFPTBianJiShouHuoRenDiZhi::makeRegionRow()
{
    double width = DeviceProfile::shared().screenWidth;
    // An order under modification keeps its region: the text is paler, the arrow is left out, and
    // tableViewDidSelectRowAtIndexPath ignores the tap.
    bool modify = currentBusinessType() == TLFillOrderBusinessTypeOrderModify;
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "editorRegion");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setFrame(CGRect { 0, 0, width, 45 });
    auto title = std::make_shared<UILabel>();
    title->setFont(UIFont::systemFontOfSize(13));
    title->setTextColor(editorGrey(153));
    title->setText("选择地区: ");
    double titleWidth = TextMetrics::sizeWithFont("选择地区: ", title->font()).width;
    title->initWithFrame(CGRect { 15, 0, titleWidth, 45 });
    title->setText("选择地区: ");
    cell->contentView()->addSubview(title);
    std::string region = getRegionString();
    _lab_region = std::make_shared<UILabel>();
    _lab_region->initWithFrame(CGRect { 15 + titleWidth, 0, width - 60 - titleWidth, 45 });
    _lab_region->setFont(UIFont::systemFontOfSize(13));
    _lab_region->setTextColor(modify ? editorGrey(204) : editorGrey(51));
    // A long region loses its middle, so the province at the start and the lowest level at the end
    // stay readable.
    _lab_region->setLineBreakMode(NSLineBreakMode::ByTruncatingMiddle);
    _lab_region->setText(region);
    cell->contentView()->addSubview(_lab_region);
    if (!modify) {
        auto arrow = std::make_shared<UIImageView>();
        arrow->initWithFrame(CGRect { width - 25, 15, 8, 14 });
        arrow->setImage(UIImage::imageNamed("Details_Btn_Right"));
        cell->contentView()->addSubview(arrow);
    }
    _lab_regionHint = std::make_shared<UILabel>();
    _lab_regionHint->initWithFrame(CGRect { width - 90, 0, 60, 45 });
    _lab_regionHint->setFont(UIFont::systemFontOfSize(13));
    _lab_regionHint->setTextColor(editorGrey(153));
    _lab_regionHint->setTextAlignment(NSTextAlignment::Right);
    _lab_regionHint->setText("请选择");
    // The hint is shown only while there is no region text, as the two labels overlap.
    _lab_regionHint->setHidden(!region.empty());
    cell->contentView()->addSubview(_lab_regionHint);
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRect { 15, 44.5, width - 15, 0.5 });
    line->setBackgroundColor(editorGrey(230));
    cell->contentView()->addSubview(line);
    return cell;
}

void TLFPTBianJiShouHuoRenDiZhi::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, false);
    if (indexPath.row() == 2 && currentBusinessType() != TLFillOrderBusinessTypeOrderModify)
        areaSelectClick();
}

void TLFPTBianJiShouHuoRenDiZhi::switchChanged(UIControl&)
{
    // Turning the switch on counts as an edit; turning it off again does not take that back.
    if (_swtDefaultAddress && _swtDefaultAddress->isOn())
        _haveEdited = true;
}

// Text input.

std::optional<bool> TLFPTBianJiShouHuoRenDiZhi::textField(UITextField& field, NSRange range, const std::string& string)
{
    // Only the phone number is checked while it is typed. A name is accepted as it comes and
    // judged by checkFormShouHuoRen at save.
    if (&field != _textFieldPhoneNum.get()) {
        _haveEdited = true;
        return true;
    }
    // An input method's composing text is committed before the checks.
    field.unmarkText();
    // Read after the composing text is committed and before the helper runs, since the helper may
    // set the text itself; comparing with this copy shows whether it did.
    auto before = field.text();
    // True lets the field carry out the edit after this method returns. False means the edit is
    // refused or its result has already been set by code.
    bool fieldMakesIt = MobileNumberInput::shouldChangeCharacters(field, range, string, editorPhoneLength);
    // A number pasted past eleven digits is cut to them.
    auto uncut
        = fieldMakesIt ? std::nullopt : MobileNumberInput::textAfterEdit(before, range, string, std::string::npos);
    // Acts only on an insertion that was turned down and left the field as it was. uncut is the
    // result without a limit: a paste that would make 13 digits is cut to the first 11. A deletion
    // has an empty string and is passed over.
    if (uncut && !string.empty() && field.text() == before)
        field.setText(editorCut(*uncut, editorPhoneLength));
    // A refused edit that changed nothing does not count, so leaving afterwards asks no needless
    // question.
    if (fieldMakesIt || field.text() != before)
        _haveEdited = true;
    if (!fieldMakesIt)
        forgetPhoneUndoHistory(field);
    return fieldMakesIt;
}

void TLFPTBianJiShouHuoRenDiZhi::phoneChanged(UIControl&)
{
    if (!_textFieldPhoneNum)
        return;
    _textFieldPhoneNum->unmarkText();
    // The text is set only when it is too long; setting it at each change would disturb the caret
    // and the undo history for nothing.
    if (Text::utf16Length(_textFieldPhoneNum->text()) > editorPhoneLength) {
        _textFieldPhoneNum->setText(editorCut(_textFieldPhoneNum->text(), editorPhoneLength));
        forgetPhoneUndoHistory(*_textFieldPhoneNum);
    }
}

// History is left alone while an undo is running, because the manager is then working through the
// very actions this would remove.
void TLFPTBianJiShouHuoRenDiZhi::forgetPhoneUndoHistory(UITextField& field)
{
    // An undo of an edit the field no longer holds would restore text it never had.
    if (!field.undoManager().isUndoing())
        field.undoManager().removeAllActions();
}

// _phoneTouched is set when editing ends, not here, so only the first visit clears the field; a
// number typed then is still there on the next visit.
void TLFPTBianJiShouHuoRenDiZhi::textFieldDidBeginEditing(UITextField& field)
{
    // A prefilled number (maybe masked) is typed anew once the field is touched.
    if (&field == _textFieldPhoneNum.get() && !_phoneTouched)
        field.setText(std::string());
}

void TLFPTBianJiShouHuoRenDiZhi::textFieldDidEndEditing(UITextField& field)
{
    if (&field == _textFieldPhoneNum.get())
        _phoneTouched = true;
}

std::optional<bool> TLFPTBianJiShouHuoRenDiZhi::textFieldShouldReturn(UITextField& field)
{
    // Return leads from name to phone to detail address. An input whose row is not built yet is
    // passed over, and the focus stays where it is.
    if (&field == _textFieldShouHuoRen.get() && _textFieldPhoneNum)
        _textFieldPhoneNum->becomeFirstResponder();
    else if (&field == _textFieldPhoneNum.get() && _textViewAddress)
        _textViewAddress->becomeFirstResponder();
    return true;
}

std::optional<bool> TLFPTBianJiShouHuoRenDiZhi::textView(UITextView& textView, NSRange range, const std::string& text)
{
    // The return key closes the keyboard, and its line break is refused. Only a lone "\n" counts
    // as that key; a longer text containing one goes on to the length check.
    if (text == "\n") {
        textView.resignFirstResponder();
        return false;
    }
    _haveEdited = true;
    // A paste over a selection replaces it; past the limit what is pasted is cut, never what was there.
    return FieldEdit::fitsWithin(textView, range, text, editorDetailLength);
}

void TLFPTBianJiShouHuoRenDiZhi::textViewDidChange(UITextView& textView)
{
    // Catches text that became too long despite the check before the edit, keeping the first 50
    // units. Text within the limit is not set again.
    if (Text::utf16Length(textView.text()) > editorDetailLength)
        textView.setText(editorCut(textView.text(), editorDetailLength));
}

// Region.

void TLFPTBianJiShouHuoRenDiZhi::areaSelectClick()
{
    // The keyboard is put away first, so that it does not cover the picker.
    view()->endEditing(true);
    // Opening the picker already counts as an edit, even if no address is confirmed in it.
    _haveEdited = true;
    bool subsidy = currentBusinessType() == TLFillOrderBusinessTypeSubsidyAddress;
    // A subsidy address without a city starts over with an empty model, so the picker does not
    // open on a half-filled region.
    if (subsidy && currentAddressModel()->levelName(2).empty()) {
        addressModel = std::make_shared<TLAddressModel>();
        addressModel->currentLevel = 0;
    }
    // The picker is built once and kept; it is handed the present model at each opening.
    if (!address4levelView) {
        address4levelView = consigneeAreaPicker(
            std::static_pointer_cast<TLAddress4levelViewCompleteDelegate>(self<TLFPTBianJiShouHuoRenDiZhi>()));
        if (subsidy)
            address4levelView->setAddressFormType(1);
    }
    address4levelView->showAddressViewWith(currentAddressModel());
}

void TLFPTBianJiShouHuoRenDiZhi::addressSelectDidConfirmAddress(const Ref<TLAddressModel>& address)
{
    if (!address)
        return;
    // The confirmed model replaces the screen's own, and the checks and the save read it from here
    // on. A null one leaves the earlier choice in place. updateDataWithDict also comes through
    // here, so loaded and picked regions take the same path.
    addressModel = address;
    if (_lab_region)
        _lab_region->setText(getRegionString());
    if (_lab_regionHint)
        _lab_regionHint->setHidden(true);
}

// Checks.

bool TLFPTBianJiShouHuoRenDiZhi::checkFormShouHuoRen()
{
    // Like the three checks after it, this returns true when something is wrong, after telling the
    // user. saveBtnClick can thus join them with || and show one message, for the first fault.
    std::string name = _textFieldShouHuoRen ? _textFieldShouHuoRen->text() : rowText(0);
    auto fault = TLBCheckRule::consigneeNameFault(name);
    if (fault)
        showToastWithMessage(*fault);
    return fault.has_value();
}

bool TLFPTBianJiShouHuoRenDiZhi::checkFormPhoneNum()
{
    std::string phone = _textFieldPhoneNum ? _textFieldPhoneNum->text() : rowText(1);
    // An empty number gets its own message. One made of blanks alone passes this test, trims to
    // length 0 and is refused by the next.
    if (phone.empty()) {
        showToastWithMessage(std::string("请输入手机号"));
        return true;
    }
    if (Text::utf16Length(editorTrimmed(phone)) != editorPhoneLength) {
        showToastWithMessage(std::string("请输入正确的手机号"));
        return true;
    }
    return false;
}

bool TLFPTBianJiShouHuoRenDiZhi::checkFormRegion()
{
    auto model = currentAddressModel();
    // Three levels are required and the town is optional, in line with saveParameters, which sends
    // a town only when there is one.
    if (model->levelName(1).empty() || model->levelName(2).empty() || model->levelName(3).empty()) {
        showToastWithMessage(std::string("请选择您所在的地区"));
        return true;
    }
    return false;
}

bool TLFPTBianJiShouHuoRenDiZhi::checkFormAddress()
{
    std::string detail = _textViewAddress ? _textViewAddress->text() : rowText(3);
    if (detail.empty()) {
        showToastWithMessage(std::string("请输入详细地址"));
        return true;
    }
    // Typing is held to the limit already, but a text set from the address is not: a stored detail
    // of 60 units has to be shortened before it can be saved.
    if (Text::utf16Length(detail) > editorDetailLength) {
        showToastWithMessage("详细地址长度最多为" + std::to_string(editorDetailLength) + "个字符");
        return true;
    }
    return false;
}

// Tells whether there is anything worth saving on the way out. Unlike the checks it does not fall
// back on the row records: only inputs already built count, and blanks alone do not.
bool TLFPTBianJiShouHuoRenDiZhi::haveFillMessage()
{
    std::array<std::string, 4> texts { _textFieldShouHuoRen ? _textFieldShouHuoRen->text() : std::string(),
        _textFieldPhoneNum ? _textFieldPhoneNum->text() : std::string(),
        _textViewAddress ? _textViewAddress->text() : std::string(),
        _lab_region ? _lab_region->text() : std::string() };
    for (auto& text : texts)
        if (!editorTrimmed(text).empty())
            return true;
    return false;
}

// Saving.

void TLFPTBianJiShouHuoRenDiZhi::saveBtnClick(UIControl&)
{
    // Ending the edit first commits an input method's pending text, so the checks and the save
    // read the final texts.
    view()->endEditing(true);
    // The order follows the rows from top to bottom, and the first fault stops the save.
    if (checkFormShouHuoRen() || checkFormPhoneNum() || checkFormRegion() || checkFormAddress())
        return;
    if (currentBusinessType() == TLFillOrderBusinessTypeOrderModify)
        req_orderModify_URL();
    else
        check4thAdderss();
}

std::string TLFPTBianJiShouHuoRenDiZhi::getSaveAddressUrl()
{
    std::string path;
    switch (currentBusinessType()) {
    case TLFillOrderBusinessTypePresale:
        path = "/presell/checkout/modAddress.jsp";
        break;
    case TLFillOrderBusinessTypeElectronicCard:
        path = "/order/checkoutV2/SaveInvoiceAddress.jsp";
        break;
    case TLFillOrderBusinessTypeOrderModify:
        path = "/profile/order/orderModify.jsp";
        break;
    case TLFillOrderBusinessTypeAccountList:
    case TLFillOrderBusinessTypeAirTicketList:
        path = "/profile/saveAddress.jsp";
        break;
    // Normal, overseas, group-buy, flash-sale and subsidy addresses save to the same path; their
    // differences lie in saveParameters.
    default:
        path = "/order/checkout/modAddress.jsp";
        break;
    }
    return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path;
}

Json TLFPTBianJiShouHuoRenDiZhi::saveParameters()
{
    auto model = currentAddressModel();
    auto type = currentBusinessType();
    std::string name = _textFieldShouHuoRen ? _textFieldShouHuoRen->text() : rowText(0);
    std::string phone = _textFieldPhoneNum ? _textFieldPhoneNum->text() : rowText(1);
    // The name goes out under two keys, and the number leaves only in its encrypted form.
    Json params { { "name", name }, { "consignee", name }, { "mobile", consigneeEncryptedMobile(phone) },
        { "provinceId", model->levelCode(1) }, { "cityId", model->levelCode(2) }, { "districtId", model->levelCode(3) },
        { "address", _textViewAddress ? _textViewAddress->text() : rowText(3) } };
    // A region without a town sends no "townId" at all, rather than an empty one.
    if (!model->levelCode(4).empty())
        params["townId"] = model->levelCode(4);
    auto& address = currentAddress();
    bool accountList = type == TLFillOrderBusinessTypeAccountList || type == TLFillOrderBusinessTypeAirTicketList;
    // An edited address sends its "id" for the account lists and the ordinary checkout types, and
    // a new one sends none. Subsidy and electronic-card addresses leave it out even when there is
    // an address.
    if (accountList) {
        if (!address.empty())
            params["id"] = JsonField::text(address, "id");
    } else if (type == TLFillOrderBusinessTypeSubsidyAddress) {
        params["addToUsedAddresses"] = "N";
    } else if (type != TLFillOrderBusinessTypeElectronicCard) {
        params["addToUsedAddresses"] = "Y";
        if (!address.empty())
            params["id"] = JsonField::text(address, "id");
    }
    // Only checkout types tell their business type, and the electronic card does so without
    // "isDefault". Editing a presale address with id "7", for example, sends "addToUsedAddresses"
    // "Y", "id" "7", "businessType" and "isDefault".
    if (!accountList && type != TLFillOrderBusinessTypeSubsidyAddress) {
        params["businessType"] = type;
        if (type != TLFillOrderBusinessTypeElectronicCard)
            params["isDefault"] = _swtDefaultAddress && _swtDefaultAddress->isOn();
    }
    return params;
}

// Sends the save itself and leaves the judging of the answer to checking4thAdderss, which also
// takes the indicator down.
void TLFPTBianJiShouHuoRenDiZhi::check4thAdderss()
{
    consigneeShowSavingIndicator(true);
    auto params = saveParameters();
    // A second copy for the list's editReflashBlock: it carries the number in display form and the
    // whole region text under "cityName". It is made before sending, so later changes in the form
    // do not reach it.
    Json display = params;
    std::string phone = _textFieldPhoneNum ? _textFieldPhoneNum->text() : rowText(1);
    display["mobile"] = TLBExtension::tlEncryptPhoneNum(phone);
    display["cityName"] = _lab_region ? _lab_region->text() : getRegionString();
    // A new save replaces the one still running, and so at most one answer is acted on.
    if (reqCheck4thAdderss)
        reqCheck4thAdderss->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqCheck4thAdderss = request;
    // checking4thAdderss reports failures itself; the request's own toast would be a second
    // message for the same fault.
    request->setIsNotShowToastView(true);
    WeakRef<TLFPTBianJiShouHuoRenDiZhi> weakSelf = self<TLFPTBianJiShouHuoRenDiZhi>();
    // An expired session runs neither reply block: the indicator must not stay on the window.
    request->setBlockHuiHuaGuoQi([weakSelf] {
        // Changes to the window belong on the main queue. If the screen is gone by then, its
        // indicator has already left with it.
        DispatchQueue::main()->async([weakSelf] {
            if (weakSelf.lock())
                consigneeShowSavingIndicator(false);
        });
    });
    request->reqWithViewParamsUrl(
        nullptr, params, getSaveAddressUrl(),
        [weakSelf, display](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (auto list = strongSelf->blockVC.lock(); list && list->editReflashBlock)
                list->editReflashBlock(display);
            strongSelf->checking4thAdderss(finished.idHandleredResult);
        },
        [weakSelf](TLBaseDataRequest& finished) {
            // A failed request is judged by the same method, as its result may still be an object
            // that explains the refusal, such as goods out of shipping.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->checking4thAdderss(finished.idHandleredResult);
        });
}

void TLFPTBianJiShouHuoRenDiZhi::checking4thAdderss(const Json& reply)
{
    // Comes before the first return, so the indicator goes away whatever the answer is.
    consigneeShowSavingIndicator(false);
    if (!reply.is_object()) {
        showViewWithMessage(Json(RequestFailure::ofAnswer(reply).message()));
        return;
    }
    if (JsonField::text(reply, "isSuccess") == "Y") {
        // The region of a saved address is passed on for every business type, before the screen
        // starts to leave.
        TLLocationManager::addressSaveWithModel(*currentAddressModel(), true);
        if (editorTypeIsAccountOrSlip(currentBusinessType())) {
            // blockAdd runs before the pop, so the screen below has the new address by the time it
            // shows again.
            if (blockAdd)
                blockAdd(getAddressDictionary());
            popVC();
        } else {
            popVcFromTXDD();
        }
        return;
    }
    if (JsonField::text(reply, "isOutOfShipping") == "Y") {
        std::string message = "建议您删除以下商品 或 更改地址\n";
        // Each item adds its name on a line of its own; goods A and B give the heading followed by
        // two lines. Without a usable list the heading stands alone.
        auto list = reply.find("outOfShippingList");
        if (list != reply.end() && list->is_array())
            for (auto& goods : *list)
                message += JsonField::text(goods, "skuName") + "\n";
        // The editor stays open behind the alert. Its tag tells alertViewClickedButtonAtIndex
        // which alert was answered: button 0 goes to goModifyCart, and "更改地址" just returns to the
        // form.
        showAlertWithTitle("购物车中有商品无法配送您所在的地区", message,
            std::static_pointer_cast<UIAlertViewDelegate>(self<TLFPTBianJiShouHuoRenDiZhi>()), outOfShippingAlertTag,
            std::string("修改购物车"), std::string("更改地址"));
        return;
    }
    showViewWithMessage(Json(RequestFailure::ofAnswer(reply).message()));
}

void TLFPTBianJiShouHuoRenDiZhi::showViewWithMessage(const Json& message)
{
    // Anything but a text counts as empty and gets the general message of RequestFailure, so the
    // user never faces a blank notice.
    std::string text = message.is_string() ? message.get<std::string>() : std::string();
    if (text.empty())
        text = RequestFailure::ofAnswer(Json()).message();
    // A text of up to 14 units passes as a toast; from 15 on it becomes an alert, which stays
    // until it is dismissed.
    if (Text::utf16Length(text) < 15)
        showToastWithMessage(text);
    else
        showAlertWithMessage(text);
}

// Uses the keys that setupAddressModel and initVariable read outside order modification, so the
// result can serve as an address again. It has no "id", and the number is the one in the form, not
// the encrypted one of saveParameters.
Json TLFPTBianJiShouHuoRenDiZhi::getAddressDictionary()
{
    auto model = currentAddressModel();
    return Json { { "consignee", _textFieldShouHuoRen ? _textFieldShouHuoRen->text() : rowText(0) },
        { "mobile", _textFieldPhoneNum ? _textFieldPhoneNum->text() : rowText(1) },
        { "address", _textViewAddress ? _textViewAddress->text() : rowText(3) }, { "provinceId", model->levelCode(1) },
        { "provinceName", model->levelName(1) }, { "cityId", model->levelCode(2) }, { "cityName", model->levelName(2) },
        { "districtId", model->levelCode(3) }, { "districtName", model->levelName(3) },
        { "townId", model->levelCode(4) }, { "townName", model->levelName(4) } };
}

// Leaving.

void TLFPTBianJiShouHuoRenDiZhi::btnClickBack(UIControl&)
{
    view()->endEditing(true);
    // Both conditions are needed: a prefilled form nobody changed and a changed form with nothing
    // in it are left without a question.
    if (_haveEdited && haveFillMessage()) {
        showAlertWithTitle("提示", "是否保存当前收货人信息?",
            std::static_pointer_cast<UIAlertViewDelegate>(self<TLFPTBianJiShouHuoRenDiZhi>()), leaveAlertTag,
            std::string("否"), std::string("是"));
        return;
    }
    popVC();
}

void TLFPTBianJiShouHuoRenDiZhi::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    if (alertView.tag == leaveAlertTag) {
        // Button 1 is "是". Saving can still be stopped by a check, and the screen then stays open
        // with the toast; "否" leaves without saving.
        if (buttonIndex == 1) {
            auto button = _btn_save;
            if (button)
                saveBtnClick(*button);
        } else {
            popVC();
        }
    } else if (alertView.tag == outOfShippingAlertTag && buttonIndex == 0) {
        goModifyCart();
    }
}

void TLFPTBianJiShouHuoRenDiZhi::popVC()
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFPTBianJiShouHuoRenDiZhi::popVcFromTXDD()
{
    // Goes past the screens in between, such as an address list, down to the fill-order screen.
    // When there is none on the stack the editor stays where it is.
    if (auto navigation = navigationController())
        consigneePopToFillOrder(*navigation, currentBusinessType() == TLFillOrderBusinessTypePresale);
}

void TLFPTBianJiShouHuoRenDiZhi::goModifyCart()
{
    if (!hasGoodsOutStockDict.is_null())
        popVC();
}

// The subsidy order's address.

void TLFPTBianJiShouHuoRenDiZhi::req_addressInfo()
{
    if (reqCheck4thAdderss)
        reqCheck4thAdderss->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqCheck4thAdderss = request;
    WeakRef<TLFPTBianJiShouHuoRenDiZhi> weakSelf = self<TLFPTBianJiShouHuoRenDiZhi>();
    request->reqWithViewParamsUrl(
        view(), Json(), TLComUtilReqURL::getDefaultUrl() + "/mobile/order/checkoutV2/allowance/addressInfo.jsp",
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            const Json& reply = finished.idHandleredResult;
            // Checked from the outside in: the screen still lives, the reply is an object and,
            // below, its address is one. If any of these fails the form keeps what it has.
            if (!strongSelf || !reply.is_object())
                return;
            auto address = reply.find("address");
            if (address == reply.end() || !address->is_object())
                return;
            auto model = std::make_shared<TLMJNBTAddShouJianDiZhiModel>();
            model->toSelf(*address);
            // The record is rebuilt under the keys updateDataWithDict reads; here the name is
            // under "name", not "consignee".
            strongSelf->updateDataWithDict(Json { { "name", model->name }, { "mobile", model->mobile },
                { "address", model->address }, { "provinceId", model->provinceId },
                { "provinceName", model->provinceName }, { "cityId", model->cityId }, { "cityName", model->cityName },
                { "districtId", model->districtId }, { "districtName", model->districtName },
                { "townId", model->townId }, { "townName", model->townName } });
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showToastWithMessage(std::string("配送区域获取失败，请重试"));
        });
}

void TLFPTBianJiShouHuoRenDiZhi::updateDataWithDict(const Json& address)
{
    // Text set by code does not pass the delegate methods that raise _haveEdited, so a loaded
    // address alone does not bring up the save question on leaving. The loaded number is still
    // cleared at the first touch of its field.
    if (_textFieldShouHuoRen)
        _textFieldShouHuoRen->setText(JsonField::text(address, "name"));
    if (_textFieldPhoneNum)
        _textFieldPhoneNum->setText(JsonField::text(address, "mobile"));
    if (_textViewAddress)
        _textViewAddress->setText(JsonField::text(address, "address"));
    auto region = std::make_shared<TLAddressModel>();
    region->setLevel(1, JsonField::text(address, "provinceId"), JsonField::text(address, "provinceName"));
    region->setLevel(2, JsonField::text(address, "cityId"), JsonField::text(address, "cityName"));
    region->setLevel(3, JsonField::text(address, "districtId"), JsonField::text(address, "districtName"));
    region->setLevel(4, JsonField::text(address, "townId"), JsonField::text(address, "townName"));
    // Handled as if the user had confirmed this region in the picker, which replaces the model and
    // updates the label.
    addressSelectDidConfirmAddress(region);
    // A fast reply can come before the table has built its rows, whose inputs then do not exist yet: the rows built
    // later read their texts from their records.
    const std::pair<size_t, const char*> rowKeys[] { { 0, "name" }, { 1, "mobile" }, { 3, "address" } };
    // Row 2 is not among the keys, because makeRegionRow takes its text from the model set above.
    for (auto& [row, key] : rowKeys) {
        if (row < marrCellInfo.size() && marrCellInfo[row].is_object())
            marrCellInfo[row]["textStringKey"] = JsonField::text(address, key);
    }
}

// Order modification.

void TLFPTBianJiShouHuoRenDiZhi::req_orderModify_URL()
{
    if (requestDingdanShuJuXG)
        requestDingdanShuJuXG->cancelRequest();
    std::string phone = _textFieldPhoneNum ? _textFieldPhoneNum->text() : rowText(1);
    // For this type currentAddress() is the order's own data, so the email, order id and delivery
    // options come from it. The region is not sent, in keeping with the row that cannot be
    // changed.
    auto params = consigneeOrderModifyParameters(currentAddress(), dictQueryOrderForModify,
        _textFieldShouHuoRen ? _textFieldShouHuoRen->text() : rowText(0), phone,
        _textViewAddress ? _textViewAddress->text() : rowText(3));
    auto request = std::make_shared<TLDDXQ_DingdanShuJuXGRequest>();
    requestDingdanShuJuXG = request;
    request->reqWithViewParamsUrl(
        view(), params, std::string(), [](TLBaseDataRequest&) {}, [](TLBaseDataRequest&) {});
    // Held weakly, so the delayed task does not keep the screen alive; if it is gone by then,
    // nothing happens.
    WeakRef<TLFPTBianJiShouHuoRenDiZhi> weakSelf = self<TLFPTBianJiShouHuoRenDiZhi>();
    DispatchQueue::main()->after(1, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->popVC();
    });
}
