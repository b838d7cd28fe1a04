/*
 * Implements an address form shared by a fill-order editor and an account-centre editor. On
 * loading, initVariable copies the incoming address into text members and an address model, and
 * the cells are then built from these on demand. Ended edits write back to the members, and the
 * region picker replaces the model and the names together. Saving collects, trims and checks the
 * texts, then either modifies an order or goes through check4thAdderss, which may fill in a
 * missing town, to the subclass's sendSave. The saving indicator goes up before that lookup and
 * has to come down wherever the save ends.
 */
#include "src/checkout/consignee/TLPuTongBianJiShouHuoRenDiZhiVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFillOrderSecPageMaiMa.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/checkout/area/TLAddress4LevelDataManager.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/checkout/consignee/ConsigneeSupport.h"
#include "src/checkout/consignee/TLFShouHuoDiZhiVC.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/orders/TLDDXQ_DingdanShuJuXGRequest.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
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
#include <string_view>

TULO_REGISTER_CLASS(TLOlderConsigneeFormVC)
TULO_REGISTER_CLASS(TLPuTongBianJiShouHuoRenDiZhiVC)
TULO_REGISTER_CLASS(TLMyTuloBianJiDiZhiVC)

namespace {

// These numbers are also indexes into the titles in makeCell. The default section has to stay
// last, because it is left out simply by answering 4 sections instead of 5.
constexpr long olderFormSectionName = 0;
constexpr long olderFormSectionPhone = 1;
constexpr long olderFormSectionRegion = 2;
constexpr long olderFormSectionDetail = 3;
constexpr long olderFormSectionDefault = 4;

// Spaces and tabs at both ends, not line breaks.
std::string olderFormTrimmed(const std::string& text) { return Text::trimCharacters(text, " \t"); }

std::string olderFormBracketed(const std::string& text)
{
    // "<3号楼>" becomes "(3号楼)". One character replaces one, so the length checked before this step
    // still holds.
    return Text::replaceOccurrences(Text::replaceOccurrences(text, "<", "("), ">", ")");
}

// Takes a level from 0 to 1, not from 0 to 255.
Ref<UIColor> olderFormGrey(double white) { return UIColor::colorWithRed(white, white, white, 1); }

}

// The shared form.

TLOlderConsigneeFormVC::~TLOlderConsigneeFormVC() = default;

void TLOlderConsigneeFormVC::viewDidLoad()
{
    // Set ahead of the base class's viewDidLoad, so that the set-up there already finds it false.
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    // Must come before the table, decorateChrome and sendPageState: they rely on currentAddress
    // being an object and on _isNewAddress being settled.
    initVariable();
    view()->setBackgroundColor(UIColor::whiteColor());
    auto& device = DeviceProfile::shared();
    createNavBarViewWithTitle(titleText());
    createNavLeftBtnWithItem(
        std::string(), TLBControlAction { self<TLOlderConsigneeFormVC>(), &TLOlderConsigneeFormVC::btnClickBack });
    createNavRightBtnWithItem(std::string("保存"),
        TLBControlAction { self<TLOlderConsigneeFormVC>(), &TLOlderConsigneeFormVC::saveBtnClick });
    _tableView = std::make_shared<UITableView>();
    _tableView->initWithFrame(CGRect { 0, 64, device.screenWidth, device.screenHeight - 64 }, UITableViewStyle::Plain);
    _tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRect { 0, 0, device.screenWidth, 20 });
    header->setBackgroundColor(UIColor::whiteColor());
    _tableView->setTableHeaderView(header);
    _tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLOlderConsigneeFormVC>()));
    _tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLOlderConsigneeFormVC>()));
    view()->addSubview(_tableView);
    // Needs the finished table, since the fill-order editor shortens its frame to make room for a
    // bottom bar.
    decorateChrome();
    sendPageState();
}

void TLOlderConsigneeFormVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLOlderConsigneeFormVC::initVariable()
{
    _haveEdited = false;
    // Turns a missing address into an empty object, so later code can test for emptiness and look
    // up keys without checking the type.
    if (!currentAddress.is_object())
        currentAddress = Json::object();
    // An empty dictionary leaves the texts alone. The fill-order editor depends on this: it fills
    // them from an order first and then calls this method.
    if (!currentAddress.empty()) {
        _isNewAddress = false;
        _shouHuoRen = JsonField::text(currentAddress, "consignee");
        _shouJiHaoMaStr = JsonField::text(currentAddress, "mobile");
        if (_shouJiHaoMaStr.empty())
            _shouJiHaoMaStr = JsonField::text(currentAddress, "phone");
        _xiangXiDiZhiStr = JsonField::text(currentAddress, "address");
        _diQu_ShengStr = JsonField::text(currentAddress, "provinceName");
        _diQu_ShiStr = JsonField::text(currentAddress, "cityName");
        _diQu_QuStr = JsonField::text(currentAddress, "districtName");
        // The only code kept beside the names: the town lookup before a save asks by district.
        _diQu_QuCodeStr = JsonField::text(currentAddress, "districtId");
        _diQu_zhengStr = JsonField::text(currentAddress, "townName");
    }
    // Runs for a new address too, because the region buttons and the save parameters use the model
    // without a null check.
    initAddressModel();
}

void TLOlderConsigneeFormVC::initAddressModel()
{
    addressModel = std::make_shared<TLAddressModel>();
    static constexpr std::array<std::pair<const char*, const char*>, 4> levels { { { "provinceId", "provinceName" },
        { "cityId", "cityName" }, { "districtId", "districtName" }, { "townId", "townName" } } };
    // The model counts its levels from 1 (province, city, district, town), hence the index of
    // level - 1.
    for (int level = 1; level <= 4; ++level) {
        auto [code, name] = levels[static_cast<size_t>(level - 1)];
        addressModel->setLevel(level, JsonField::text(currentAddress, code), JsonField::text(currentAddress, name));
    }
}

std::optional<long> TLOlderConsigneeFormVC::numberOfSectionsInTableView(UITableView&)
{
    return hasDefaultSection() ? 5 : 4;
}

long TLOlderConsigneeFormVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // The town row exists only while a town name is known. Confirming an address with a town, or a
    // lookup that finds one, makes it appear at the next reload.
    if (section == olderFormSectionRegion)
        return _diQu_zhengStr.empty() ? 3 : 4;
    return 1;
}

std::optional<CGFloat> TLOlderConsigneeFormVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    return indexPath.section() == olderFormSectionDetail ? 120 : 45;
}

Ref<UITableViewCell> TLOlderConsigneeFormVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Cells are kept by section and row instead of being dequeued, so typed text and the pointers
    // to the fields survive reloadData.
    auto key = std::make_pair(indexPath.section(), indexPath.row());
    auto found = _cells.find(key);
    if (found == _cells.end())
        found = _cells.emplace(key, makeCell(indexPath.section(), indexPath.row())).first;
    if (indexPath.section() == olderFormSectionRegion) {
        // A kept region cell shows the current name of its level.
        std::array<const std::string*, 4> names { &_diQu_ShengStr, &_diQu_ShiStr, &_diQu_QuStr, &_diQu_zhengStr };
        // Buttons are stored by level, counted from 1, while rows count from 0.
        auto& button = regionButtons[indexPath.row() + 1];
        auto& name = *names[static_cast<size_t>(indexPath.row())];
        if (button && !name.empty()) {
            button->setTitle(name, UIControlState::Normal);
            button->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
        }
    }
    return found->second;
}

// Runs once for each section and row, and leaves the control it made in fieldName, fieldPhone,
// regionButtons, textDetail or swtDefaultAddress. Those stay empty until the table first asks for
// the cell, so other methods test them before use.
Ref<UITableViewCell> TLOlderConsigneeFormVC::makeCell(long section, long row)
{
    double width = DeviceProfile::shared().screenWidth;
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, std::to_string(section) + std::to_string(row));
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRect { 10, 0, 90, 45 });
    label->setFont(UIFont::boldSystemFontOfSize(section == olderFormSectionName ? 15 : 16));
    label->setTextColor(olderFormGrey(0.2));
    static constexpr std::array<const char*, 5> titles {
        "收货人 : ", "手机号码: ", "选择地区: ", "详细地址: ", "设为默认地址"
    };
    // The region section has up to four rows but one title, shown beside the province.
    if (section != olderFormSectionRegion || row == 0)
        label->setText(titles[static_cast<size_t>(section)]);
    cell->contentView()->addSubview(label);
    CGRect control { 100, 7, width - 120, 31 };
    if (section == olderFormSectionName || section == olderFormSectionPhone) {
        auto field = std::make_shared<UITextField>();
        field->initWithFrame(control);
        field->setFont(UIFont::systemFontOfSize(14));
        field->returnKeyType = UIReturnKeyType::Done;
        field->layer()->borderWidth = 0.5;
        field->layer()->borderColor = olderFormGrey(0.8);
        bool isName = section == olderFormSectionName;
        field->setPlaceholder(isName ? "收货人姓名" : "收货人联系电话");
        const std::string& text = isName ? _shouHuoRen : _shouJiHaoMaStr;
        // The word "null" counts as no text, so the placeholder shows instead.
        if (!text.empty() && text != "null")
            field->setText(text);
        field->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLOlderConsigneeFormVC>());
        if (isName) {
            fieldName = field;
        } else {
            field->keyboardType = UIKeyboardType::NumbersAndPunctuation;
            fieldPhone = field;
        }
        cell->contentView()->addSubview(field);
    } else if (section == olderFormSectionRegion) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(control);
        // Carries the level to regionTapped: row 2, the district, gets tag 3.
        button->tag = row + 1;
        // The drop-down box stretches by its caps, as every form's does, so its arrow keeps its shape at the right
        // end; the title reads from the left, clear of it.
        if (auto box = UIImage::imageNamed("bg_combox_182_34"))
            button->setBackgroundImage(box->stretchableImageWithLeftCapWidth(30, 10), UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->setTitleEdgeInsets(UIEdgeInsets { 0, 5, 0, 40 });
        button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
        std::array<const std::string*, 4> names { &_diQu_ShengStr, &_diQu_ShiStr, &_diQu_QuStr, &_diQu_zhengStr };
        auto& name = *names[static_cast<size_t>(row)];
        button->setTitle(name.empty() ? "请选择" : name, UIControlState::Normal);
        bool grey = name.empty() || isOrderModification();
        button->setTitleColor(grey ? olderFormGrey(0.8) : UIColor::blackColor(), UIControlState::Normal);
        button->addTarget(
            self<TLOlderConsigneeFormVC>(), &TLOlderConsigneeFormVC::regionTapped, UIControlEvents::TouchUpInside);
        regionButtons[row + 1] = button;
        cell->contentView()->addSubview(button);
    } else if (section == olderFormSectionDetail) {
        auto text = std::make_shared<UITextView>();
        text->initWithFrame(CGRect { 100, 7, width - 120, 106 });
        text->setFont(UIFont::systemFontOfSize(14));
        text->setText(_xiangXiDiZhiStr);
        text->setDelegate(std::static_pointer_cast<UITextViewDelegate>(self<TLOlderConsigneeFormVC>()));
        textDetail = text;
        cell->contentView()->addSubview(text);
    } else {
        // This row has no control starting at 100, so the longer title can take 150 instead of 90.
        label->setFrame(CGRect { 10, 0, 150, 45 });
        swtDefaultAddress = std::make_shared<UISwitch>();
        swtDefaultAddress->initWithFrame(CGRect { width - 20 - UISwitch::width, 7, UISwitch::width, UISwitch::height });
        swtDefaultAddress->onTintColor = UIColor::redColor();
        cell->contentView()->addSubview(swtDefaultAddress);
    }
    return cell;
}

void TLOlderConsigneeFormVC::regionTapped(UIControl& sender) { areaBtnClick(static_cast<long>(sender.tag)); }

void TLOlderConsigneeFormVC::areaBtnClick(long level)
{
    // When an order is being modified the region is fixed; saveForm skips its region check in the
    // same case.
    if (isOrderModification())
        return;
    // Closes the keyboard and, through the should-end callbacks, stores the text being edited
    // before the picker covers the form.
    view()->endEditing(true);
    if (!consigneeHasUpperLevel(*this, *addressModel, level))
        return;
    // The picker is given this same model object, so the tapped level has to be in it before the
    // picker is shown.
    addressModel->currentLevel = level;
    address4levelView = consigneeAreaPicker(
        std::static_pointer_cast<TLAddress4levelViewCompleteDelegate>(self<TLOlderConsigneeFormVC>()));
    address4levelView->showAddressViewWith(addressModel);
}

void TLOlderConsigneeFormVC::addressSelectDidConfirmAddress(const Ref<TLAddressModel>& address)
{
    // A null address changes nothing, and the form does not count as edited.
    if (!address)
        return;
    _haveEdited = true;
    // The model, the four names and the district code change together. Saving takes its codes from
    // the model, while the checks and cells read the names, so replacing only one side would send
    // a region other than the one shown.
    addressModel = address;
    _diQu_ShengStr = address->levelName(1);
    _diQu_ShiStr = address->levelName(2);
    _diQu_QuStr = address->levelName(3);
    _diQu_zhengStr = address->levelName(4);
    _diQu_QuCodeStr = address->levelCode(3);
    // A full reload, because the new region may add or remove the town row.
    if (_tableView)
        _tableView->reloadData();
}

void TLOlderConsigneeFormVC::phoneWillBeginEditing(UITextField& field)
{
    // The first time the field is entered, the loaded number is cleared so that a whole new one is
    // typed. Once the field has been left, later visits keep the text.
    if (!_phoneTouched)
        field.setText(std::string());
}

// Compares the length alone, and runs after saveForm has trimmed the number and ruled out an empty
// one. The account-centre editor replaces this with its own check.
bool TLOlderConsigneeFormVC::phoneCheckFails() const { return Text::utf16Length(_shouJiHaoMaStr) != 11; }

bool TLOlderConsigneeFormVC::detailInsertAllowed(const UITextView& view, const std::string& text) const
{
    // Adds the insertion to the whole present text: with 48 units in the view, 2 more are allowed
    // and 3 are refused. A selection about to be replaced is not subtracted.
    return Text::utf16Length(view.text()) + Text::utf16Length(text) <= 50;
}

std::optional<bool> TLOlderConsigneeFormVC::textField(UITextField& field, NSRange range, const std::string& string)
{
    // Set before the change is accepted or refused; btnClickBack asks about saving only when this
    // is set.
    _haveEdited = true;
    if (&field != fieldPhone.get())
        return true;
    return MobileNumberInput::shouldChangeCharacters(field, range, string);
}

void TLOlderConsigneeFormVC::textFieldDidBeginEditing(UITextField& field)
{
    if (&field == fieldPhone.get())
        phoneWillBeginEditing(field);
}

std::optional<bool> TLOlderConsigneeFormVC::textFieldShouldEndEditing(UITextField& field)
{
    if (&field == fieldName.get()) {
        _shouHuoRen = field.text();
    } else if (&field == fieldPhone.get()) {
        _shouJiHaoMaStr = field.text();
        // From here on, entering the field again no longer clears it.
        _phoneTouched = true;
    }
    return true;
}

std::optional<bool> TLOlderConsigneeFormVC::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

std::optional<bool> TLOlderConsigneeFormVC::textView(UITextView& textView, NSRange, const std::string& text)
{
    _haveEdited = true;
    // Empty text is a deletion. It has to pass whatever the length, or an address loaded with more
    // than 50 units could not be shortened.
    if (text.empty())
        return true;
    return detailInsertAllowed(textView, text);
}

std::optional<bool> TLOlderConsigneeFormVC::textViewShouldEndEditing(UITextView& textView)
{
    _xiangXiDiZhiStr = textView.text();
    return true;
}

void TLOlderConsigneeFormVC::storeEditedTexts()
{
    // Ending the edit stores the active field through the callbacks; the reads below then take
    // every control that exists. A row that was never drawn has no control, and its member keeps
    // the loaded value.
    view()->endEditing(true);
    if (fieldName)
        _shouHuoRen = fieldName->text();
    if (fieldPhone)
        _shouJiHaoMaStr = fieldPhone->text();
    if (textDetail)
        _xiangXiDiZhiStr = textDetail->text();
}

bool TLOlderConsigneeFormVC::haveFillMessage() const
{
    // Spaces and tabs alone do not count as filled in. The town is not tested, as the picker
    // delivers it together with the upper levels.
    return !olderFormTrimmed(_shouHuoRen).empty() || !olderFormTrimmed(_shouJiHaoMaStr).empty()
        || !_diQu_ShengStr.empty() || !_diQu_ShiStr.empty() || !_diQu_QuStr.empty()
        || !olderFormTrimmed(_xiangXiDiZhiStr).empty();
}

void TLOlderConsigneeFormVC::btnClickBack(UIControl&)
{
    // Must come first, since haveFillMessage reads the members and not the controls.
    storeEditedTexts();
    // Both conditions are needed: a loaded address that nobody touched leaves without a question,
    // and so does an edited form that was emptied again.
    if (_haveEdited && haveFillMessage()) {
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle(std::string(), "是否保存当前收货人信息?",
            std::static_pointer_cast<UIAlertViewDelegate>(self<TLOlderConsigneeFormVC>()), std::string("是"),
            { std::string("否") });
        // The fill-order editor's shipping alert reports to the same callback, so the tag tells
        // the two apart.
        alert->tag = leaveAlertTag;
        alert->show();
        return;
    }
    popVC();
}

void TLOlderConsigneeFormVC::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    if (alertView.tag != leaveAlertTag)
        return;
    // "是" stands in the cancel position, so index 0 saves and index 1, "否", leaves without saving.
    if (buttonIndex == 0)
        saveForm();
    else
        popVC();
}

void TLOlderConsigneeFormVC::popVC()
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLOlderConsigneeFormVC::saveBtnClick(UIControl&) { saveForm(); }

void TLOlderConsigneeFormVC::saveForm()
{
    // The texts are collected, trimmed and written back before any check, so the user sees exactly
    // the texts that were judged.
    storeEditedTexts();
    _shouHuoRen = olderFormTrimmed(_shouHuoRen);
    _shouJiHaoMaStr = olderFormTrimmed(_shouJiHaoMaStr);
    _xiangXiDiZhiStr = olderFormTrimmed(_xiangXiDiZhiStr);
    if (fieldName)
        fieldName->setText(_shouHuoRen);
    if (fieldPhone)
        fieldPhone->setText(_shouJiHaoMaStr);
    if (textDetail)
        textDetail->setText(_xiangXiDiZhiStr);
    // The name first, by the rule every consignee form shares; then the rest of the form in order.
    auto failure = [&]() -> std::optional<std::string> {
        if (auto fault = TLBCheckRule::consigneeNameFault(_shouHuoRen))
            return fault;
        if (_shouJiHaoMaStr.empty())
            return "请输入手机号";
        if (phoneCheckFails())
            return "请输入正确的手机号";
        // Three levels are required. The town is not, because check4thAdderss deals with a missing
        // one later.
        if (!isOrderModification() && (_diQu_ShengStr.empty() || _diQu_ShiStr.empty() || _diQu_QuStr.empty()))
            return "请选择您所在的地区";
        if (_xiangXiDiZhiStr.empty())
            return "请输入详细地址";
        // Still needed beside the limit on typing: a loaded address never passed that limit, and
        // the account-centre editor does not apply it.
        if (Text::utf16Length(_xiangXiDiZhiStr) > 50)
            return "详细地址长度最多为50个字符";
        return std::nullopt;
    }();
    if (failure) {
        showToastWithMessage(failure);
        return;
    }
    // Changes the member only; the view keeps the signs as typed, and the next save reads them
    // from there and replaces them again.
    _xiangXiDiZhiStr = olderFormBracketed(_xiangXiDiZhiStr);
    if (isOrderModification())
        req_orderModify_URL();
    else
        check4thAdderss();
}

void TLOlderConsigneeFormVC::check4thAdderss()
{
    // Goes up before either branch. It comes down when the lookup finds a town, or else when the
    // save is answered.
    consigneeShowSavingIndicator(true);
    // With a town known the save goes out at once. Otherwise the district's first town is looked
    // up; if there is one it is filled in and the user is asked to confirm, and pressing save
    // again then takes this branch.
    if (!_diQu_zhengStr.empty()) {
        sendSave();
        return;
    }
    // The lookup blocks, so it runs off the main thread; the form is read before and changed after it, both
    // on the main thread.
    if (!address4LevelDataManager)
        address4LevelDataManager = std::make_shared<TLAddress4LevelDataManager>();
    WeakRef<TLOlderConsigneeFormVC> weakSelf = self<TLOlderConsigneeFormVC>();
    consigneeFirstTownOf(address4LevelDataManager, _diQu_QuCodeStr, [weakSelf](const std::optional<Json>& town) {
        auto strongSelf = weakSelf.lock();
        // The indicator does not belong to the form, so it has to be taken down even when the form
        // has gone.
        if (!strongSelf) {
            consigneeShowSavingIndicator(false);
            return;
        }
        if (town) {
            // The model supplies the townId of the next save, while the name lets that save skip
            // the lookup and brings up the fourth region row.
            strongSelf->addressModel->setLevel(
                4, JsonField::text(*town, "divisionCode"), JsonField::text(*town, "divisionName"));
            strongSelf->_diQu_zhengStr = JsonField::text(*town, "divisionName");
            consigneeShowSavingIndicator(false);
            strongSelf->showAlertWithTitle(std::string(), "配送地址更新，请确认地址");
            strongSelf->_tableView->reloadData();
            return;
        }
        // No town was found for the district, so the address is saved with three levels and the
        // indicator stays up until the answer.
        strongSelf->sendSave();
    });
}

// The fill-order editor.

void TLPuTongBianJiShouHuoRenDiZhiVC::initVariable()
{
    // A filled currentAddress wins over the order dictionary; with neither, the form stays a new
    // address.
    if (currentAddress.is_object() && !currentAddress.empty()) {
        TLOlderConsigneeFormVC::initVariable();
        return;
    }
    if (dictFromDiangDanXiangQing.is_object() && !dictFromDiangDanXiangQing.empty()) {
        auto& order = dictFromDiangDanXiangQing;
        _isNewAddress = false;
        _shouHuoRen = JsonField::text(order, "name");
        // The order uses its own keys, and its "phoneNumber" goes before "mobileNumber".
        _shouJiHaoMaStr = JsonField::text(order, "phoneNumber");
        if (_shouJiHaoMaStr.empty())
            _shouJiHaoMaStr = JsonField::text(order, "mobileNumber");
        _xiangXiDiZhiStr = JsonField::text(order, "address");
        _diQu_ShengStr = JsonField::text(order, "stateName");
        _diQu_ShiStr = JsonField::text(order, "cityName");
        _diQu_QuStr = JsonField::text(order, "countyName");
        _diQu_zhengStr = JsonField::text(order, "townName");
    }
    // currentAddress is empty at this point, so the base keeps the texts set above. It still makes
    // the address model, whose levels are then filled from the empty address.
    TLOlderConsigneeFormVC::initVariable();
}

bool TLPuTongBianJiShouHuoRenDiZhiVC::hasDefaultSection() const
{
    // The switch is offered for a new address, or for a stored one marked "N". An address loaded
    // from an order is neither, so it gets four sections.
    return _isNewAddress || JsonField::text(currentAddress, "isDefault") == "N";
}

void TLPuTongBianJiShouHuoRenDiZhiVC::decorateChrome()
{
    auto& device = DeviceProfile::shared();
    // The 46 is the height of the bar below. On a screen 568 high the table runs from 64 to 522
    // and the bar from there to the bottom.
    _tableView->setFrame(CGRect { 0, 64, device.screenWidth, device.screenHeight - 64 - 46 });
    auto bar = std::make_shared<UIImageView>();
    bar->initWithFrame(CGRect { 0, device.screenHeight - 46, device.screenWidth, 46 });
    bar->setImage(UIImage::imageNamed("bar_xia"));
    // An image view ignores touches unless told otherwise, and the save button inside it would be
    // dead.
    bar->userInteractionEnabled = true;
    // Uses the same handler as the button in the navigation bar, so both go through the same
    // checks.
    auto save = TLBButton::getTypeB20WithFrame(CGRect { 10, 5, device.screenWidth - 20, 36 },
        TLBControlAction { self<TLOlderConsigneeFormVC>(), &TLOlderConsigneeFormVC::saveBtnClick }, "保存");
    save->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    save->setEnabled(!currentAddress.empty() || !dictFromDiangDanXiangQing.is_null());
    bar->addSubview(save);
    view()->addSubview(bar);
}

Json TLPuTongBianJiShouHuoRenDiZhiVC::appCountSendState()
{
    return Json { { "pageName", "购物流程:普通:填写订单:收货人信息:编辑地址" }, { "channel", "购物流程" },
        { "prop1", "购物流程:普通流程" }, { "prop2", "购物流程:填写订单:收货人信息" },
        { "prop3", "购物流程:普通流程:填写订单:收货人信息:编辑地址" }, { "prop4", "购物流程" },
        { "prop6", "填写订单页" }, { "prop27", "填写订单" } };
}

Json TLPuTongBianJiShouHuoRenDiZhiVC::appCountSendState_HWG_BJ()
{
    std::string page = "购物流程:海外购流程:填写订单:收货人信息:编辑地址";
    return Json { { "pageName", "购物流程:海外购:填写订单:收货人信息:编辑地址" }, { "channel", "海外购" },
        { "prop1", "购物流程:海外购流程" }, { "prop2", "购物流程:填写订单" }, { "prop3", page }, { "prop4", page },
        { "prop6", "海外购流程:填写订单页" }, { "prop27", "填写订单" } };
}

Json TLPuTongBianJiShouHuoRenDiZhiVC::appCountSendState_HWG_TJ()
{
    std::string page = "购物流程:海外购流程:填写订单:收货人信息:添加新地址";
    return Json { { "pageName", "购物流程:海外购:填写订单:收货人信息:添加新地址" }, { "channel", "海外购" },
        { "prop1", "购物流程:海外购流程" }, { "prop2", "购物流程:填写订单" }, { "prop3", page }, { "prop4", page },
        { "prop6", "海外购流程:填写订单页" }, { "prop27", "填写订单" } };
}

void TLPuTongBianJiShouHuoRenDiZhiVC::sendPageState()
{
    bool editing = !currentAddress.empty();
    if (businessType == 3 || businessType == 2) {
        TLFillOrderSecPageMaiMa::sendFillOrderBCLWithPageType(businessType == 2 ? 1 : 0, editing ? 6 : 7, Json(prop27));
    } else if (businessType == 1) {
        // With this type an overseas purchase reports both adding and editing, but an ordinary one
        // reports editing only.
        if (isFromHaiWaiGou)
            std::make_shared<TLSC_MaiMa>()->sendState(
                _isNewAddress ? appCountSendState_HWG_TJ() : appCountSendState_HWG_BJ(), 2);
        else if (!_isNewAddress)
            std::make_shared<TLSC_MaiMa>()->sendState(appCountSendState(), 2);
    }
}

Json TLPuTongBianJiShouHuoRenDiZhiVC::saveParameters()
{
    // The receiver goes out under both "name" and "consignee". Region codes come from the model,
    // and the number is encrypted here, so the member keeps the readable form.
    Json params { { "name", _shouHuoRen }, { "consignee", _shouHuoRen },
        { "mobile", consigneeEncryptedMobile(_shouJiHaoMaStr) }, { "provinceId", addressModel->levelCode(1) },
        { "cityId", addressModel->levelCode(2) }, { "districtId", addressModel->levelCode(3) },
        { "address", _xiangXiDiZhiStr }, { "addToUsedAddresses", "Y" } };
    // Left out altogether when there is no fourth level, rather than sent as an empty text.
    if (!addressModel->levelCode(4).empty())
        params["townId"] = addressModel->levelCode(4);
    // Sent only for a stored address whose id is text; a new address has none to name.
    if (!_isNewAddress && currentAddress.contains("id") && currentAddress["id"].is_string())
        params["id"] = currentAddress["id"];
    if (!isFromYuShouTianXieDingDan) {
        // Changes the member and not just the parameter, so the type remains 7 for later saves
        // from this form.
        if (isFromHaiWaiGou)
            businessType = 7;
        params["businessType"] = businessType;
        // The pointer is tested first, because the switch exists only after its row has been
        // built.
        params["isDefault"] = swtDefaultAddress && swtDefaultAddress->isOn();
    }
    return params;
}

void TLPuTongBianJiShouHuoRenDiZhiVC::sendSave()
{
    auto params = saveParameters();
    // Handed over before the request is sent, so it does not depend on the answer. It carries the
    // region names where the request carries codes.
    TLLocationManager::saveAddress(Json { { "name", _shouHuoRen }, { "consignee", _shouHuoRen },
        { "provinceName", addressModel->levelName(1) }, { "cityName", addressModel->levelName(2) },
        { "districtName", addressModel->levelName(3) }, { "townName", addressModel->levelName(4) },
        { "address", _xiangXiDiZhiStr }, { "mobile", _shouJiHaoMaStr } });
    // A presale fill order has an endpoint of its own. The same flag also keeps businessType and
    // isDefault out of the parameters.
    std::string path
        = isFromYuShouTianXieDingDan ? "/presell/checkout/modAddress.jsp" : "/order/checkout/modAddress.jsp";
    if (_reqCheck4thAdderss)
        _reqCheck4thAdderss->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    _reqCheck4thAdderss = request;
    request->setIsNotShowToastView(true);
    // An expired session runs neither block: the indicator must still go.
    request->setBlockHuiHuaGuoQi([] { DispatchQueue::main()->async([] { consigneeShowSavingIndicator(false); }); });
    WeakRef<TLPuTongBianJiShouHuoRenDiZhiVC> weakSelf = self<TLPuTongBianJiShouHuoRenDiZhiVC>();
    // Serves success and failure alike, because the reply's own fields decide the outcome. The
    // indicator goes first, as the form may no longer exist.
    auto evaluate = [weakSelf](TLBaseDataRequest& finished) {
        consigneeShowSavingIndicator(false);
        if (auto strongSelf = weakSelf.lock())
            strongSelf->checking4thAdderss(finished.idHandleredResult);
    };
    request->reqWithViewParamsUrl(
        nullptr, params, TLComUtilReqURL::getDefaultUrl() + "/mobile" + path, evaluate, evaluate);
}

void TLPuTongBianJiShouHuoRenDiZhiVC::checking4thAdderss(const Json& reply)
{
    consigneeShowSavingIndicator(false);
    if (!reply.is_object())
        return;
    // The replies are tried in order: saved, then goods that cannot be shipped to the region, and
    // whatever remains is shown as an error message.
    if (JsonField::text(reply, "isSuccess") == "Y") {
        TLLocationManager::addressSaveWithModel(*addressModel, true);
        if (isPipei)
            showToastWithMessage(std::string("保存成功"));
        if (auto navigation = navigationController())
            consigneePopToFillOrder(*navigation, isFromYuShouTianXieDingDan);
        return;
    }
    if (JsonField::text(reply, "isOutOfShipping") == "Y") {
        std::string message = "建议您返回购物车重新选择或更改地址\n";
        auto list = reply.find("outOfShippingList");
        // Without a usable list the message is just the advice. With goods A and B it continues
        // with one line for each name.
        if (list != reply.end() && list->is_array())
            for (auto& goods : *list)
                message += JsonField::text(goods, "skuName") + "\n";
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle("购物车中有商品无法配送您所在的地区", message,
            std::static_pointer_cast<UIAlertViewDelegate>(self<TLPuTongBianJiShouHuoRenDiZhiVC>()),
            std::string("修改购物车"), { std::string("更改地址") });
        alert->tag = outOfShippingAlertTag;
        alert->show();
        return;
    }
    showAlertWithTitle(std::string(), RequestFailure::ofAnswer(reply).message());
}

void TLPuTongBianJiShouHuoRenDiZhiVC::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    if (alertView.tag == outOfShippingAlertTag) {
        // Index 0 is "修改购物车". "更改地址" needs no action: the form is still open for another choice.
        if (buttonIndex == 0)
            goModifyCart();
        return;
    }
    // The question asked on leaving belongs to the base form and has to be passed on, or its
    // buttons would have no effect.
    TLOlderConsigneeFormVC::alertViewClickedButtonAtIndex(alertView, buttonIndex);
}

void TLPuTongBianJiShouHuoRenDiZhiVC::goModifyCart()
{
    if (!hasGoodsOutStockDict.is_null())
        popVC();
}

void TLPuTongBianJiShouHuoRenDiZhiVC::req_orderModify_URL()
{
    if (requestDingdanShuJuXG)
        requestDingdanShuJuXG->cancelRequest();
    auto request = std::make_shared<TLDDXQ_DingdanShuJuXGRequest>();
    requestDingdanShuJuXG = request;
    request->reqWithViewParamsUrl(
        view(),
        consigneeOrderModifyParameters(
            dictFromDiangDanXiangQing, dictQueryOrderForModify, _shouHuoRen, _shouJiHaoMaStr, _xiangXiDiZhiStr),
        std::string(), [](TLBaseDataRequest&) {}, [](TLBaseDataRequest&) {});
    WeakRef<TLPuTongBianJiShouHuoRenDiZhiVC> weakSelf = self<TLPuTongBianJiShouHuoRenDiZhiVC>();
    // The form leaves on a timer started when the request is made, not on the reply. It is
    // captured weakly because it may be gone before the timer fires.
    DispatchQueue::main()->after(1, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->popVC();
    });
}

// The account-centre editor.

void TLMyTuloBianJiDiZhiVC::initVariable()
{
    TLOlderConsigneeFormVC::initVariable();
    // The base call has already made currentAddress an object, so the key searches below are
    // valid.
    if (currentAddress.empty())
        return;
    // The account record's number as stored, even empty; "phone" only when there is no "mobile" key at all.
    auto mobile = currentAddress.find("mobile");
    auto phone = currentAddress.find("phone");
    if (mobile != currentAddress.end() && !mobile->is_null())
        _shouJiHaoMaStr = JsonField::text(currentAddress, "mobile");
    else if (phone != currentAddress.end() && !phone->is_null())
        _shouJiHaoMaStr = JsonField::text(currentAddress, "phone");
    else
        _shouJiHaoMaStr.clear();
}

void TLMyTuloBianJiDiZhiVC::phoneWillBeginEditing(UITextField& field)
{
    // A masked number such as 138****5678 cannot be completed by typing, so it is cleared at once.
    // A number shown in full stays, even the first time the field is entered.
    if (field.text().find("****") != std::string::npos)
        field.setText(std::string());
}

bool TLMyTuloBianJiDiZhiVC::phoneCheckFails() const
{
    // Until the number field has been edited or left, only the length is compared. A masked number
    // as loaded, such as 138****5678 with its 11 characters, therefore passes; once touched, the
    // number has to satisfy the mobile rule.
    if (isCheckPhone)
        return !TLBCheckRule::tlCheckMobileNumber(_shouJiHaoMaStr);
    return Text::utf16Length(_shouJiHaoMaStr) != 11;
}

bool TLMyTuloBianJiDiZhiVC::detailInsertAllowed(const UITextView&, const std::string& text) const
{
    // Refuses a line break typed by itself and sets no length limit while typing; the limit of 50
    // is applied in saveForm.
    return text != "\n";
}

std::optional<bool> TLMyTuloBianJiDiZhiVC::textField(UITextField& field, NSRange range, const std::string& string)
{
    // Set before the shared filter runs, so even a refused key press switches on the stricter
    // check.
    if (&field == fieldPhone.get())
        isCheckPhone = true;
    return TLOlderConsigneeFormVC::textField(field, range, string);
}

std::optional<bool> TLMyTuloBianJiDiZhiVC::textFieldShouldEndEditing(UITextField& field)
{
    // Leaving the field counts as touching it, even if nothing was typed.
    if (&field == fieldPhone.get())
        isCheckPhone = true;
    return TLOlderConsigneeFormVC::textFieldShouldEndEditing(field);
}

void TLMyTuloBianJiDiZhiVC::sendPageState() { TLMyTuloBCL::sendMaiMaShouHuoAddressWithProp27(Json(prop27), isAdd); }

Json TLMyTuloBianJiDiZhiVC::getNewAddress() const
{
    // Starts from a copy of the address that was opened, so keys not written below keep their
    // values and currentAddress itself is unchanged.
    Json address = currentAddress.is_object() ? currentAddress : Json::object();
    address["address"] = _xiangXiDiZhiStr;
    address["cityId"] = addressModel ? addressModel->levelCode(2) : std::string();
    address["cityName"] = _diQu_ShiStr;
    address["consignee"] = _shouHuoRen;
    address["districtId"] = _diQu_QuCodeStr;
    address["districtName"] = _diQu_QuStr;
    address["mobile"] = _shouJiHaoMaStr;
    address["name"] = _shouHuoRen;
    address["provinceId"] = addressModel ? addressModel->levelCode(1) : std::string();
    address["provinceName"] = _diQu_ShengStr;
    address["userID"] = TLFUserInfo::shared()->profileID;
    return address;
}

void TLMyTuloBianJiDiZhiVC::sendSave()
{
    // Shorter than the fill-order parameters: no business type, no default flag and no
    // "addToUsedAddresses".
    Json params { { "name", _shouHuoRen }, { "consignee", _shouHuoRen },
        { "mobile", consigneeEncryptedMobile(_shouJiHaoMaStr) }, { "provinceId", addressModel->levelCode(1) },
        { "cityId", addressModel->levelCode(2) }, { "districtId", addressModel->levelCode(3) },
        { "address", _xiangXiDiZhiStr } };
    if (!addressModel->levelCode(4).empty())
        params["townId"] = addressModel->levelCode(4);
    if (!_isNewAddress && currentAddress.contains("id") && currentAddress["id"].is_string())
        params["id"] = currentAddress["id"];
    // A newer save replaces the one on its way.
    if (reqTotal)
        reqTotal->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqTotal = request;
    request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/saveAddress.jsp");
    request->setReqParams(params);
    // The indicator covers the whole navigation view when there is one, and otherwise only this
    // form.
    auto navigation = navigationController();
    request->setNetHUDShowView(navigation ? navigation->view() : view());
    request->setBlockHuiHuaGuoQi([] { DispatchQueue::main()->async([] { consigneeShowSavingIndicator(false); }); });
    WeakRef<TLMyTuloBianJiDiZhiVC> weakSelf = self<TLMyTuloBianJiDiZhiVC>();
    auto evaluate = [weakSelf](TLBaseDataRequest& finished, long long) {
        // Comes before the test for the form, because the indicator must go even if the form was
        // closed during the save.
        consigneeShowSavingIndicator(false);
        auto strongSelf = weakSelf.lock();
        const Json& reply = finished.idHandleredResult;
        if (!strongSelf)
            return;
        // A save that got no answer is told as one the store refused: the address may be saved again.
        if (!reply.is_object() || JsonField::text(reply, "isSuccess") != "Y") {
            strongSelf->showToastWithMessage(RequestFailure::ofAnswer(reply).message());
            return;
        }
        strongSelf->showToastWithMessage(std::string("保存成功"));
        // The list is held weakly and may be absent; the form then just reports success and pops.
        if (auto list = strongSelf->superController.lock()) {
            // If the pop shows the list, it loads once more on appearing and cancels this load
            // should it still be running.
            list->updateData();
            auto front = list->frontVC.lock();
            std::string_view frontName = front ? front->className() : "";
            // Only these two openers, by exact class name, are handed the edited address directly,
            // and only if the list carries a block for it.
            if ((frontName == "TLZCFillOrderVC" || frontName == "TLFQHFillOrderVC") && list->editReflashBlock)
                list->editReflashBlock(strongSelf->getNewAddress());
        }
        // Reached only after a successful save; a refused one returns earlier, so the form stays
        // open with its texts.
        strongSelf->popVC();
    };
    // One block handles both outcomes, since it tells them apart by the reply itself.
    request->reqSuccess(evaluate, evaluate, {});
}
