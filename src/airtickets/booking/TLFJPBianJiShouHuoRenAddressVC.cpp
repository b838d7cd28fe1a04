/*
 * Edits one delivery address in a five-section table, checks it and posts it to the account. The
 * address is first copied into plain strings and a four-level area model, and the cells are then
 * filled from the strings. Typed text reaches the strings when an input ends editing, so saving
 * and leaving both end editing before they look at them. The area lives in two places: its names
 * in the strings feed the rows and the checks, its codes in the model feed the request. A save
 * goes from the checks to the town step and then to the request, and it can stop at either of the
 * first two.
 */
#include "src/airtickets/booking/TLFJPBianJiShouHuoRenAddressVC.h"

#include "src/checkout/area/TLAddress4LevelDataManager.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/consignee/ConsigneeSupport.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPBianJiShouHuoRenAddressVC, TULO_PROPERTY(currentAddress), TULO_PROPERTY(isCheckPhone))

namespace {

// An area button's tag is this base plus its level, which is its row plus one. The province in row
// 0 gets 1403132022, the same number as provinceButtonTag, and the town in row 3 gets 1403132025.
constexpr long areaTagBase = 1403132021;

Ref<UIColor> greyOf(double white) { return UIColor::colorWithRed(white, white, white, 1); }

// A stored value that is missing or the text "null" leaves the placeholder.
std::string shownValue(const std::string& value) { return value == "null" ? std::string() : value; }

}

// A save still under way is cancelled with the screen. Its callbacks hold the screen weakly, so
// they cannot keep it alive until the answer comes.
TLFJPBianJiShouHuoRenAddressVC::~TLFJPBianJiShouHuoRenAddressVC()
{
    if (reqSave)
        reqSave->cancelRequest();
}

void TLFJPBianJiShouHuoRenAddressVC::viewDidLoad()
{
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    // Has to run before the title is made, because isNewAddress picks its text, and before the
    // table exists, because the row count and the cells read the strings filled here.
    initVariable();
    view()->setBackgroundColor(UIColor::whiteColor());
    createNavBarViewWithTitle(std::string(isNewAddress ? "新增地址" : "编辑地址"));
    createNavLeftBtnWithItem(SBNavItem(std::string()),
        TLBControlAction { self<TLFJPBianJiShouHuoRenAddressVC>(), &TLFJPBianJiShouHuoRenAddressVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(std::string("保存")),
        TLBControlAction { self<TLFJPBianJiShouHuoRenAddressVC>(), &TLFJPBianJiShouHuoRenAddressVC::saveBtnClick });
    double width = ControlStyle::screenWidth();
    _tableView = TLBTableView::getWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64),
        self<TLFJPBianJiShouHuoRenAddressVC>(), UITableViewStyle::Plain);
    _tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, width, 20));
    header->setBackgroundColor(UIColor::whiteColor());
    _tableView->setTableHeaderView(header);
    view()->addSubview(_tableView);
}

void TLFJPBianJiShouHuoRenAddressVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TPTabBarManager::share()->showBottomView(false, false);
}

void TLFJPBianJiShouHuoRenAddressVC::initVariable()
{
    haveEdited = false;
    // Null, a non-object and an empty object all count as a new address, whose strings then stay
    // as they are.
    isNewAddress = !currentAddress.is_object() || currentAddress.empty();
    if (!isNewAddress) {
        shouHuoRen = JsonField::text(currentAddress, "consignee");
        shouJiHaoMaStr = JsonField::text(currentAddress, "mobile");
        xiangXiDiZhiStr = JsonField::text(currentAddress, "address");
        diQu_ShengStr = JsonField::text(currentAddress, "provinceName");
        diQu_ShiStr = JsonField::text(currentAddress, "cityName");
        diQu_QuStr = JsonField::text(currentAddress, "districtName");
        diQu_QuCodeStr = JsonField::text(currentAddress, "districtId");
        diQu_zhengStr = JsonField::text(currentAddress, "townName");
        diQu_youBian = JsonField::text(currentAddress, "zipCode");
    }
    // A fresh model is built on each load. A level is entered when the address has both its id key
    // and its name key, so an address without "townId" leaves level 4 unset and the request then
    // goes out without a town.
    addressModel = std::make_shared<TLAddressModel>();
    static const char* const keys[][2] = { { "provinceId", "provinceName" }, { "cityId", "cityName" },
        { "districtId", "districtName" }, { "townId", "townName" } };
    for (int level = 1; level <= 4; ++level) {
        const auto* pair = keys[level - 1];
        if (currentAddress.is_object() && currentAddress.contains(pair[0]) && currentAddress.contains(pair[1]))
            addressModel->setLevel(
                level, JsonField::text(currentAddress, pair[0]), JsonField::text(currentAddress, pair[1]));
    }
    // The format of a stored number is not checked until the user touches the mobile field, so an
    // old address can be saved with its number as it came. A new address is checked from the
    // start. Any value given to this property before loading is overwritten here.
    isCheckPhone = isNewAddress;
}

// MARK: - The table

std::optional<long> TLFJPBianJiShouHuoRenAddressVC::numberOfSectionsInTableView(UITableView&) { return 5; }

// Section 2 is the area, and its fourth row exists just while a town name is known. Code that sets
// or clears diQu_zhengStr therefore has to reload the table, or the row count no longer matches
// what is shown.
long TLFJPBianJiShouHuoRenAddressVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section != 2)
        return 1;
    return diQu_zhengStr.empty() ? 3 : 4;
}

std::optional<CGFloat> TLFJPBianJiShouHuoRenAddressVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // The street row holds a text view that starts at 8 and is 104 high, so it ends at 112 within
    // the 120. The other inputs end at 5 + 34 = 39 within the 45.
    return indexPath.section() == 4 ? 120 : 45;
}

std::optional<CGFloat> TLFJPBianJiShouHuoRenAddressVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return 0;
}

std::optional<CGFloat> TLFJPBianJiShouHuoRenAddressVC::tableViewHeightForFooterInSection(UITableView&, long)
{
    return 0;
}

Ref<UITableViewCell> TLFJPBianJiShouHuoRenAddressVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    long section = indexPath.section();
    long row = indexPath.row();
    // Section and row together give each position its own identifier, for example "21" for the
    // city. A reused cell thus comes back to the position it was built for, with the right kind of
    // input and tag.
    auto identifier = std::to_string(section) + std::to_string(row);
    double width = ControlStyle::screenWidth();
    auto owner = self<TLFJPBianJiShouHuoRenAddressVC>();
    const std::string areaNames[] = { diQu_ShengStr, diQu_ShiStr, diQu_QuStr, diQu_zhengStr };
    if (auto reused = table.dequeueReusableCellWithIdentifier(identifier)) {
        // Area buttons get their new name here, because a choice in the picker changes the strings
        // and not the buttons. The text inputs are left alone and go on showing what the user
        // typed.
        if (section == 2) {
            auto button
                = std::dynamic_pointer_cast<UIButton>(reused->contentView()->viewWithTag(areaTagBase + row + 1));
            if (button && !areaNames[row].empty()) {
                button->setTitle(areaNames[row], UIControlState::Normal);
                button->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
            }
        }
        return reused;
    }
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    static const char* const titles[] = { "收货人 : ", "手机号码: ", "选择地区: ", "邮编: ", "详细地址: " };
    // The titles are indexed by section. The area's title stands on its first row alone, so the
    // city, district and town rows leave that column blank.
    if (section != 2 || row == 0) {
        auto title = TLBLabel::getWithFrame(CGRectMake(0, 12, 88, 20), titles[section], greyOf(0.2),
            UIFont::boldSystemFontOfSize(section == 0 ? 15 : 16), NSTextAlignment::Right);
        title->numberOfLines = 0;
        cell->contentView()->addSubview(title);
    }
    if (section == 0 || section == 1 || section == 3) {
        auto border = std::make_shared<UIView>();
        // The field below starts 6 points inside this border and ends level with it. On a width of
        // 320 the border runs from 93 to 293 and the field from 99 to 293.
        border->initWithFrame(CGRectMake(93, 5, width - 120, 34));
        border->layer()->borderWidth = 0.5;
        border->layer()->borderColor = greyOf(0.8);
        cell->contentView()->addSubview(border);
        auto field = std::make_shared<UITextField>();
        field->initWithFrame(CGRectMake(99, 5, width - 126, 34));
        field->setFont(UIFont::systemFontOfSize(14));
        field->returnKeyType = UIReturnKeyType::Done;
        // The three fields share one delegate, and the tags set below are how the delegate methods
        // tell them apart. A field with an unknown tag would have its text ignored when editing
        // ends.
        field->delegate = std::static_pointer_cast<UITextFieldDelegate>(owner);
        if (section == 0) {
            field->tag = nameFieldTag;
            field->setPlaceholder("收货人姓名");
            field->setText(shownValue(shouHuoRen));
        } else if (section == 1) {
            field->tag = mobileFieldTag;
            field->setPlaceholder("收货人联系电话");
            field->setText(shownValue(shouJiHaoMaStr));
            field->keyboardType = UIKeyboardType::NumberPad;
            field->setClearButtonMode(UITextFieldViewMode::Always);
        } else {
            field->tag = postcodeFieldTag;
            field->setPlaceholder("邮政编码");
            field->setText(shownValue(diQu_youBian));
            field->keyboardType = UIKeyboardType::NumbersAndPunctuation;
        }
        cell->contentView()->addSubview(field);
    } else if (section == 2) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRectMake(93, 5, width - 120, 34));
        // The first 30 points from the left and 10 from the top keep their size while the image is
        // stretched over the button. The title's right inset of 40 keeps long names off the
        // button's right end.
        if (auto background = UIImage::imageNamed("bg_combox_182_34"))
            button->setBackgroundImage(background->stretchableImageWithLeftCapWidth(30, 10), UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
        button->setTitleEdgeInsets(UIEdgeInsets { 10, 5, 10, 40 });
        // Keeps two area buttons from being pressed at once, which would otherwise open the picker
        // for two levels.
        button->exclusiveTouch = true;
        button->tag = areaTagBase + row + 1;
        bool isChosen = !areaNames[row].empty();
        button->setTitle(isChosen ? areaNames[row] : "请选择", UIControlState::Normal);
        button->setTitleColor(isChosen ? UIColor::blackColor() : greyOf(0.8), UIControlState::Normal);
        button->addTarget(owner, &TLFJPBianJiShouHuoRenAddressVC::areaBtnClick, UIControlEvents::TouchUpInside);
        cell->contentView()->addSubview(button);
    } else {
        auto street = TLBTextView::getTypeTV20WithFrame(
            CGRectMake(93, 8, width - 120, 104), std::static_pointer_cast<UITextViewDelegate>(owner), "收货人详细地址");
        street->setFont(UIFont::systemFontOfSize(14));
        street->tag = streetViewTag;
        street->setText(shownValue(xiangXiDiZhiStr));
        cell->contentView()->addSubview(street);
    }
    return cell;
}

// MARK: - Typing

std::optional<bool> TLFJPBianJiShouHuoRenAddressVC::textField(
    UITextField& field, NSRange range, const std::string& string)
{
    // Set before the change is judged, so a keystroke that is then refused counts as an edit too.
    haveEdited = true;
    if (field.tag != mobileFieldTag)
        return true;
    // An empty replacement is a deletion. Deleting does not switch the format check on here, but
    // ending the edit does.
    if (!string.empty())
        isCheckPhone = true;
    return MobileNumberInput::shouldChangeCharacters(field, range, string);
}

// Whatever the field holds when editing ends replaces the stored number, so a user who types
// nothing is asked for a number on saving.
void TLFJPBianJiShouHuoRenAddressVC::textFieldDidBeginEditing(UITextField& field)
{
    // The mobile number is typed anew.
    if (field.tag == mobileFieldTag)
        field.setText(std::string());
}

std::optional<bool> TLFJPBianJiShouHuoRenAddressVC::textFieldShouldReturn(UITextField& field)
{
    // Giving up focus ends the edit, and that is what copies the text into its string.
    field.resignFirstResponder();
    return true;
}

// The one place where field text reaches the strings. Until it runs, a string still has the value
// from before the edit.
void TLFJPBianJiShouHuoRenAddressVC::textFieldDidEndEditing(UITextField& field)
{
    if (field.tag == nameFieldTag) {
        shouHuoRen = field.text();
    } else if (field.tag == mobileFieldTag) {
        shouJiHaoMaStr = field.text();
        isCheckPhone = true;
    } else if (field.tag == postcodeFieldTag) {
        diQu_youBian = field.text();
    }
}

std::optional<bool> TLFJPBianJiShouHuoRenAddressVC::textView(UITextView&, NSRange, const std::string& text)
{
    haveEdited = true;
    // The return key is refused, but only a change that is exactly one line break is caught.
    // Pasted text with a break among other characters goes through.
    return text != "\n";
}

void TLFJPBianJiShouHuoRenAddressVC::textViewDidEndEditing(UITextView& textView) { xiangXiDiZhiStr = textView.text(); }

// MARK: - The area

void TLFJPBianJiShouHuoRenAddressVC::areaBtnClick(UIControl& sender)
{
    // Ends a running edit before the picker opens, so the typed text is stored first.
    view()->endEditing(true);
    // Turns the tag back into a level: 1403132023 - 1403132021 = 2, the city. Anything outside 1
    // to 4 is not an area button.
    long level = sender.tag - areaTagBase;
    if (level < 1 || level > 4)
        return;
    if (!consigneeHasUpperLevel(*this, *addressModel, level))
        return;
    // Tells the picker which level to open at. The picker is given the screen's own model, not a
    // copy.
    addressModel->currentLevel = level;
    showAddressWithModel(addressModel);
}

void TLFJPBianJiShouHuoRenAddressVC::showAddressWithModel(const Ref<TLAddressModel>& model)
{
    // The screen is the picker's delegate, so the choice comes back through
    // addressSelectDidConfirmAddress.
    address4levelView = consigneeAreaPicker(
        std::static_pointer_cast<TLAddress4levelViewCompleteDelegate>(self<TLFJPBianJiShouHuoRenAddressVC>()));
    address4levelView->showAddressViewWith(model);
}

void TLFJPBianJiShouHuoRenAddressVC::addressSelectDidConfirmAddress(const Ref<TLAddressModel>& address)
{
    if (!address)
        return;
    haveEdited = true;
    // The model and the strings are replaced together, since the checks and rows read the names
    // while the request reads the codes. Updating one alone could show one area and save another.
    addressModel = address;
    diQu_ShengStr = address->levelName(1);
    diQu_ShiStr = address->levelName(2);
    diQu_QuStr = address->levelName(3);
    diQu_QuCodeStr = address->levelCode(3);
    diQu_zhengStr = address->levelName(4);
    // The new choice may have a town where the old one had none, or the reverse, which changes
    // section 2 between three and four rows.
    if (_tableView)
        _tableView->reloadData();
}

// MARK: - Saving

void TLFJPBianJiShouHuoRenAddressVC::saveBtnClick(UIControl&)
{
    // The field being typed in has not reached its string yet. Without this the checks and the
    // request would use its old value.
    view()->endEditing(true);
    // The consignee is stored trimmed. The trimmed mobile and street serve the tests for
    // emptiness, while the format test, the length test and the request take the text as typed.
    shouHuoRen = Text::trimWhitespaceAndNewlines(shouHuoRen);
    auto mobile = Text::trimWhitespaceAndNewlines(shouJiHaoMaStr);
    auto street = Text::trimWhitespaceAndNewlines(xiangXiDiZhiStr);
    // The first test that fails decides the message, so the emptiness tests stand before those on
    // format and length. Lengths count UTF-16 units: a Chinese character is usually one, an emoji
    // usually two. A missing town is no failure here, because the next step looks for one.
    const char* failure = nullptr;
    if (shouHuoRen.empty())
        failure = "请输入收货人姓名";
    else if (Text::utf16Length(shouHuoRen) > 20)
        failure = "收货人姓名长度最多为20个字";
    else if (!TLBCheckRule::tlCheckName(shouHuoRen))
        failure = "请输入正确的姓名";
    else if (mobile.empty())
        failure = "请输入手机号";
    else if (isCheckPhone && !TLBCheckRule::tlCheckMobileNumber(shouJiHaoMaStr))
        failure = "请输入正确的手机号";
    else if (diQu_ShengStr.empty() || diQu_ShiStr.empty() || diQu_QuStr.empty())
        failure = "请选择您所在的地区";
    else if (diQu_youBian.empty())
        failure = "请输入邮编";
    else if (street.empty())
        failure = "请输入详细地址";
    else if (Text::utf16Length(xiangXiDiZhiStr) > 50)
        failure = "详细地址长度最多为50个字符";
    if (failure) {
        showToastWithMessage(std::string(failure));
        return;
    }
    // Each bracket is swapped for one character, so the length checked above still holds: "A<3>"
    // becomes "A(3)".
    xiangXiDiZhiStr = Text::replaceOccurrences(Text::replaceOccurrences(xiangXiDiZhiStr, "<", "("), ">", ")");
    check4thAdderss();
}

// Saves at once when a town is known. Otherwise it looks up the district's first town, and finding
// one stops this save: the name is filled in, so the next press takes the first branch and sends.
void TLFJPBianJiShouHuoRenAddressVC::check4thAdderss()
{
    if (!diQu_zhengStr.empty()) {
        sendSave();
        return;
    }
    // The district is read here and the town applied on the main thread; only the lookup runs off it.
    if (!address4LevelDataManager)
        address4LevelDataManager = std::make_shared<TLAddress4LevelDataManager>();
    consigneeShowSavingIndicator(true);
    WeakRef<TLFJPBianJiShouHuoRenAddressVC> weakSelf = self<TLFJPBianJiShouHuoRenAddressVC>();
    consigneeFirstTownOf(address4LevelDataManager, diQu_QuCodeStr, [weakSelf](const std::optional<Json>& town) {
        // Comes before the test on the screen, so the indicator goes away even if the user has
        // left in the meantime.
        consigneeShowSavingIndicator(false);
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (town) {
            auto name = JsonField::text(*town, "divisionName");
            // The code goes into the model for the request and the name into the string for the
            // row. The reload below then makes the fourth row appear.
            strongSelf->addressModel->setLevel(4, JsonField::text(*town, "divisionCode"), name);
            strongSelf->diQu_zhengStr = name;
            strongSelf->showAlertWithMessage("配送地址更新，请确认地址");
            strongSelf->_tableView->reloadData();
            return;
        }
        // FIXME: a failed lookup is taken as a district without towns, so the save goes ahead.
        strongSelf->sendSave();
    });
}

void TLFJPBianJiShouHuoRenAddressVC::sendSave()
{
    // The consignee goes out under two keys and the mobile number encrypted. Area codes come from
    // the model, so a level it lacks has no code to send.
    Json params { { "name", shouHuoRen }, { "consignee", shouHuoRen },
        { "mobile", consigneeEncryptedMobile(shouJiHaoMaStr) }, { "provinceId", addressModel->levelCode(1) },
        { "cityId", addressModel->levelCode(2) }, { "districtId", addressModel->levelCode(3) },
        { "address", xiangXiDiZhiStr }, { "zipCode", diQu_youBian } };
    // The town and the id are left out rather than sent empty. A new address has no id.
    if (!addressModel->levelCode(4).empty())
        params["townId"] = addressModel->levelCode(4);
    if (!isNewAddress && currentAddress.contains("id"))
        params["id"] = JsonField::text(currentAddress, "id");
    // A second press replaces the first save, so this screen has at most one request running.
    if (reqSave)
        reqSave->cancelRequest();
    reqSave = std::make_shared<SBRequest>();
    WeakRef<TLFJPBianJiShouHuoRenAddressVC> weakSelf = self<TLFJPBianJiShouHuoRenAddressVC>();
    // An expired login ends the save without either callback: the indicator must not stay.
    reqSave->setBlockHuiHuaGuoQi([] { DispatchQueue::main()->async([] { consigneeShowSavingIndicator(false); }); });
    // A reference of its own keeps the request alive through the call, even if the member is
    // replaced or cleared meanwhile.
    auto request = reqSave;
    request->reqWithViewLoadingMsgParamsUrlReqModeHttpReqTypeTimeOutSeconds(
        view(), "保存中", params, TLComUtilReqURL::getDefaultUrl() + "/mobile/profile/saveAddress.jsp", 0, 1, 10,
        [weakSelf](TLBaseDataRequest&) {
            // The screen owns the request, so a strong capture here would make the two keep each
            // other alive.
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->showToastWithMessage(std::string("保存成功"));
            // The opener is told before the pop. It is held weakly, so it may be gone by then and
            // the message carries an empty reference.
            TLBCommonTool::sendMessageToPodManager(
                "TLMAirTicketManager", "airTicketShouHuoDiZhiUpdata:", { Value(strongSelf->superController.lock()) });
            if (auto navigation = strongSelf->navigationController())
                navigation->popViewControllerAnimated(true);
        },
        [weakSelf](TLBaseDataRequest&) {
            // A failed save leaves the screen open with its entries, so the user can press save
            // again.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showToastWithMessage(std::string("保存失败"));
        });
}

// MARK: - Leaving

bool TLFJPBianJiShouHuoRenAddressVC::haveFillMessage() const
{
    // Tells whether there is anything worth asking about on leaving. Postcode and town do not
    // count: a new address with just a postcode typed is left without a question.
    return !Text::trimWhitespaceAndNewlines(shouHuoRen).empty()
        || !Text::trimWhitespaceAndNewlines(shouJiHaoMaStr).empty() || !diQu_ShengStr.empty() || !diQu_ShiStr.empty()
        || !diQu_QuStr.empty() || !Text::trimWhitespaceAndNewlines(xiangXiDiZhiStr).empty();
}

void TLFJPBianJiShouHuoRenAddressVC::btnClickBack(UIControl&)
{
    view()->endEditing(true);
    // Both conditions are needed. An untouched stored address leaves at once, and so does one
    // whose counted entries are all blank.
    if (haveEdited && haveFillMessage()) {
        showAlertWithTitle(std::string(), "是否保存当前收货人信息?",
            std::static_pointer_cast<UIAlertViewDelegate>(self<TLFJPBianJiShouHuoRenAddressVC>()), leaveAlertTag,
            std::string("是"), std::string("否"));
        return;
    }
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFJPBianJiShouHuoRenAddressVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    // The tag keeps answers to other alerts from saving or closing the screen.
    if (alert.tag != leaveAlertTag)
        return;
    if (buttonIndex == 0) {
        // Stands in for the pressed button, because the handler takes a control by reference but
        // does not use it. If a check fails, the toast appears and the screen stays open.
        auto sender = UIButton::buttonWithType(UIButtonType::Custom);
        saveBtnClick(*sender);
    } else if (auto navigation = navigationController()) {
        navigation->popViewControllerAnimated(true);
    }
}
