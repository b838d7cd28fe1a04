/*
 * Shows a three-row table in which the user enters a store card number and the phone kept with the
 * card, then asks the server to reset the card's password. The cells push each text change to the
 * screen, which stores it and re-judges the reset button. A tap on that button, or the return key
 * in the phone row, leads through the same checks to the request. A successful reply opens an
 * alert, and answering it pops the screen and hands the card number to the screen behind it. Cells
 * and screen know each other only through weak references.
 */
#include "src/account/TLFMengDianKaSetPasswordVC.h"

#include "src/account/TLAccountAwait.h"
#include "src/account/TLAccountViews.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/SBRequest.h"
#include "src/ui/base/PhoneDialing.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <string_view>

TULO_REGISTER_CLASS(TLFMenDianKaFieldCell)
TULO_REGISTER_CLASS(TLFMenDianNumberKaCell)
TULO_REGISTER_CLASS(TLFMenDianKaPhoneCell)
TULO_REGISTER_CLASS(TLFMenDianKaSetingCell)
TULO_REGISTER_CLASS(TLFMengDianKaSetPasswordVC,
    TULO_METHOD("setSuperVC:", [](TLFMengDianKaSetPasswordVC& self, const Values& arguments) {
        // A call without an argument clears the link, and the screen then pops without reporting
        // to anyone.
        self.superVC = arguments.empty() ? nullptr : arguments[0].object();
        return Value();
    }))

namespace {

// The number of these keys gives the row count; cells are dequeued under their class names
// instead.
constexpr const char* cardCellKeyNumber = "MDKSP_HuiYuanKa_Cell_ID";
constexpr const char* cardCellKeyPhone = "MDKSP_ShouJiHao_Cell_ID";
constexpr const char* cardCellKeySetting = "MDKSP_SheZhi_Cell_ID";
// Stands in for an empty reply message and also sets the height of the message label in the
// success alert.
constexpr const char* cardDefaultMessage = "重置成功，会员卡新密码会短信发送到您门店存留手机号上，请注意查收";

// From 1 to 20 digits and nothing else, so an empty field fails.
bool cardNumberIsValid(const std::string& text) { return Regex::matches(text, "^[0-9]{1,20}$"); }
// Eleven digits beginning with 1: neither a country code nor ten digits will do.
bool cardPhoneIsValid(const std::string& text) { return Regex::matches(text, "^1[0-9]{10}$"); }

}

// MARK: - Cells

TLFMenDianKaFieldCell::~TLFMenDianKaFieldCell() { NSNotificationCenter::defaultCenter().removeObserver(this); }

// Must run once per cell, when it is created. A second run on a reused cell would add another
// title, another field and another observer.
void TLFMenDianKaFieldCell::build(const std::string& title, const std::string& placeholder, bool phone)
{
    double width = DeviceProfile::shared().screenWidth;
    isPhone = phone;
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(
        TLAccountViews::label(CGRect { 15, 0, 107, 44 }, title, 13, TLAccountViews::rgb(51, 51, 51)));
    // The field starts at 115 and ends 15 points before the right edge: on a 320-point screen it
    // is 190 wide and ends at 305.
    field = TLBTextField::getWithFrame(CGRect { 115, 0, width - 130, 44 },
        std::static_pointer_cast<UITextFieldDelegate>(self<TLFMenDianKaFieldCell>()), placeholder);
    field->keyboardType = UIKeyboardType::NumberPad;
    field->setFont(UIFont::systemFontOfSize(13));
    contentView()->addSubview(field);
    auto weakSelf = this->weakSelf<TLFMenDianKaFieldCell>();
    // The observer is tied to this field, so typing in the other row does not reach this cell. The
    // block holds the cell weakly, and the destructor removes the observer.
    NSNotificationCenter::defaultCenter().addObserver(
        self(), UITextFieldTextDidChangeNotification, field, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->tlnTLBTextFieldTextDidChange();
        });
}

void TLFMenDianKaFieldCell::resignResponder() { field->resignFirstResponder(); }

void TLFMenDianKaFieldCell::becomeResponder() { field->becomeFirstResponder(); }

// Hands over the whole text rather than the edit, so calling it again with the same text does no
// harm. Without a screen the text is dropped.
void TLFMenDianKaFieldCell::tlnTLBTextFieldTextDidChange()
{
    auto screen = superVC.lock();
    if (!screen)
        return;
    if (isPhone)
        screen->setStrMenDianPhone(field->text());
    else
        screen->setStrMenDianKaNo(field->text());
}

// Decides whether the field may make an edit itself: true lets it, false keeps it out. Phone and
// card number follow different rules.
std::optional<bool> TLFMenDianKaFieldCell::textField(UITextField& textField, NSRange range, const std::string& string)
{
    if (isPhone) {
        auto before = textField.text();
        // The kept number begins with 1, as the card's phone must; a country code before it may still be typed.
        auto kept = MobileNumberInput::textAfterEdit(before, range, string);
        // Typing 8 into an empty phone field would leave "8", which is refused, while "0", "00"
        // and "008" pass because "0086" starts with them. Deletions skip this test, so the user
        // can always back out of a wrong start.
        if (!string.empty() && kept && !kept->empty() && kept->front() != '1' && kept->front() != '+'
            && !std::string_view("0086").starts_with(*kept))
            return false;
        // The rule may refuse the edit and yet have put a cleaned number into the field itself.
        // Comparing with the text from before tells that case from a plain refusal, which needs no
        // report.
        bool fieldMakesIt = MobileNumberInput::shouldChangeCharacters(textField, range, string);
        // A number the field was given by the rule reaches the screen as typing does.
        if (!fieldMakesIt && textField.text() != before)
            tlnTLBTextFieldTextDidChange();
        return fieldMakesIt;
    }
    // A deletion passes at once; the pattern below demands at least one digit and is meant for
    // added text.
    if (string.empty())
        return true;
    // Nineteen digits plus one typed make 20 and pass; the next digit is refused, as is a pasted
    // text with a space or a letter.
    return Regex::matches(textField.text() + string, "^[0-9]{1,20}$");
}

// Reports the text once more as the field is left, so the screen holds the final text even if a
// change came without a notification. Editing may always end.
std::optional<bool> TLFMenDianKaFieldCell::textFieldShouldEndEditing(UITextField&)
{
    tlnTLBTextFieldTextDidChange();
    return true;
}

std::optional<bool> TLFMenDianKaFieldCell::textFieldShouldReturn(UITextField&)
{
    // The number passed is the row index: 0 for the card number, 1 for the phone. The screen
    // decides where the focus goes, as a cell does not know its neighbours.
    if (auto screen = superVC.lock())
        screen->menDianKaCellShouldReturn(isPhone ? 1 : 0);
    return true;
}

void TLFMenDianKaSetingCell::build()
{
    double width = DeviceProfile::shared().screenWidth;
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(TLAccountViews::rgb(242, 242, 242));
    // The 25-point gap and the 41-point button together fill the 66 points the screen gives this
    // row.
    btnSetting = TLBButton::getTypeB21WithFrame(CGRect { 15, 25, width - 30, 41 },
        TLBControlAction { self<TLFMenDianKaSetingCell>(), &TLFMenDianKaSetingCell::btnClickSettding },
        "重置该会员卡密码");
    btnSetting->titleLabel()->setFont(UIFont::systemFontOfSize(16));
    // Starts disabled; the screen enables it once both stored texts pass their checks.
    btnSetting->setEnabled(false);
    contentView()->addSubview(btnSetting);
}

// May be called before the button is built, and then does nothing.
void TLFMenDianKaSetingCell::changeResettingBtnStatus(bool isEnabled)
{
    if (btnSetting)
        btnSetting->setEnabled(isEnabled);
}

bool TLFMenDianKaSetingCell::getResettingBtnStatus() const { return btnSetting && btnSetting->isEnabled(); }

void TLFMenDianKaSetingCell::btnClickSettding(UIControl&)
{
    if (auto screen = superVC.lock())
        screen->btnClickedReSettingPassword();
}

// MARK: - Screen

TLFMengDianKaSetPasswordVC::~TLFMengDianKaSetPasswordVC()
{
    // The reply has no use once the screen is gone, so the pending reset request is cancelled with
    // it.
    if (reqReSettingPassword)
        reqReSettingPassword->cancelRequest();
}

// A setting that is absent or not a string gives an empty text, so callers must cope with no
// number.
std::string TLFMengDianKaSetPasswordVC::hotline()
{
    auto value = NSBundle::mainBundle()->setting("TLFMengDianKaSetPasswordVC.hotline");
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::string TLFMengDianKaSetPasswordVC::groupedPhone(const std::string& phone)
{
    // The length counts UTF-16 units but the cuts below count bytes, which agree for plain digits:
    // "12345678901" becomes "123  4567  8901".
    if (Text::utf16Length(phone) != 11)
        return phone;
    return phone.substr(0, 3) + "  " + phone.substr(3, 4) + "  " + phone.substr(7);
}

void TLFMengDianKaSetPasswordVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Filled before the table exists, because the table asks this screen for its row count. The
    // cells are chosen by row index, so a fourth key would need its own case or it would get a
    // second button row.
    maryTableViewCellKey = { cardCellKeyNumber, cardCellKeyPhone, cardCellKeySetting };
    createNavBarViewWithTitle(std::string("会员卡密码重置"));
    createNavLeftBtnWithItem(
        std::string(), { self<TLFMengDianKaSetPasswordVC>(), &TLFMengDianKaSetPasswordVC::btnClickBack });
    auto& device = DeviceProfile::shared();
    // The table begins 64 points down and is shorter by the same amount, so it ends at the bottom
    // of the screen.
    tableView = TLBTableView::getWithFrame(
        CGRect { 0, 64, device.screenWidth, device.screenHeight - 64 }, self(), UITableViewStyle::Plain);
    tableView->setFuncIsKeyBoardResponse(true);
    view()->addSubview(tableView);
    // Reads prop27 at this moment; a value set after the view has loaded does not reach this
    // event.
    TLAccountAwait::track("TLFLoginRegisterBCL", "sendMaiSettingMengDianWithProp27:", Json(prop27));
}

void TLFMengDianKaSetPasswordVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

long TLFMengDianKaSetPasswordVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(maryTableViewCellKey.size());
}

std::optional<CGFloat> TLFMengDianKaSetPasswordVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // Row 2 holds the reset button and its gap; the two field rows match the 44-point height of
    // their contents.
    return indexPath.row() == 2 ? 66 : 44;
}

Ref<UITableViewCell> TLFMengDianKaSetPasswordVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto screen = self<TLFMengDianKaSetPasswordVC>();
    switch (indexPath.row()) {
    case 0: {
        auto cell = std::dynamic_pointer_cast<TLFMenDianNumberKaCell>(
            table.dequeueReusableCellWithIdentifier("TLFMenDianNumberKaCell"));
        if (!cell) {
            cell = std::make_shared<TLFMenDianNumberKaCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLFMenDianNumberKaCell");
            cell->build("门店会员卡号", "请输入门店会员卡号", false);
        }
        // Set on every pass, reused cells included, since the cell reports its text through this
        // link.
        cell->superVC = screen;
        // Kept weakly for moving the focus later; users of it must expect that the cell is gone.
        cellMenDianKaNo = cell;
        return cell;
    }
    case 1: {
        // Each row has its own class and identifier, so a reused card number cell can never turn
        // up here without the phone rules.
        auto cell = std::dynamic_pointer_cast<TLFMenDianKaPhoneCell>(
            table.dequeueReusableCellWithIdentifier("TLFMenDianKaPhoneCell"));
        if (!cell) {
            cell = std::make_shared<TLFMenDianKaPhoneCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLFMenDianKaPhoneCell");
            cell->build("门店存留手机号", "请输入门店存留手机号", true);
        }
        cell->superVC = screen;
        cellMenDianKaPhone = cell;
        return cell;
    }
    default: {
        auto cell = std::dynamic_pointer_cast<TLFMenDianKaSetingCell>(
            table.dequeueReusableCellWithIdentifier("TLFMenDianKaSetingCell"));
        if (!cell) {
            cell = std::make_shared<TLFMenDianKaSetingCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLFMenDianKaSetingCell");
            cell->build();
        }
        cell->superVC = screen;
        cellMenDianKaReSeting = cell;
        // A new button cell starts disabled, so the current texts are judged again here. Otherwise
        // a cell made after both numbers were entered would stay disabled until the next change.
        updateButton();
        return cell;
    }
    }
}

void TLFMengDianKaSetPasswordVC::buildHeader()
{
    double width = DeviceProfile::shared().screenWidth;
    auto number = hotline();
    auto notice
        = "如忘记门店会员卡号或需更换门店存留手机号，请致电门店会员卡服务热线" + number + "，或前往附近门店办理。";
    auto font = UIFont::systemFontOfSize(12);
    // The height follows the notice as wrapped in the label's width, up to 100 points; the header
    // adds 10 above and 10 below.
    auto size = TextMetrics::sizeWithFont(notice, font, CGSize { width - 30, 100 }, NSLineBreakMode::ByWordWrapping);
    viewHeader = std::make_shared<UIView>();
    viewHeader->initWithFrame(CGRect { 0, 0, width, size.height + 20 });
    viewHeader->setBackgroundColor(TLAccountViews::rgb(255, 248, 214));
    auto label = TLBLabel::getWithFrame(
        CGRect { 15, 10, width - 30, size.height }, notice, TLAccountViews::rgb(255, 128, 0), font);
    label->numberOfLines = 2;
    label->userInteractionEnabled = true;
    // The search works in UTF-8 bytes while the range counts UTF-16 units. The text before the
    // number is 99 bytes long but 33 units, so the link starts at 33.
    auto start = Text::utf16Length(notice.substr(0, notice.find(number)));
    auto weakSelf = this->weakSelf<TLFMengDianKaSetPasswordVC>();
    // Makes only the number tappable. The screen owns the header and the header owns this label,
    // so the block holds the screen weakly to avoid a cycle.
    label->addTarget(TLBLabelAction { WeakRef<NSObject>(weakSelf),
                         [weakSelf](TLBLabel&) {
                             if (auto strongSelf = weakSelf.lock())
                                 strongSelf->phoneCall();
                         } },
        TLAccountViews::rgb(25, 127, 231), TLAccountViews::rgb(25, 127, 231), nullptr, nullptr,
        NSRange { start, Text::utf16Length(number) });
    viewHeader->addSubview(label);
}

std::optional<CGFloat> TLFMengDianKaSetPasswordVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    // Whichever of the two header calls comes first builds the view, and both then use that one,
    // so height and content agree.
    if (!viewHeader)
        buildHeader();
    return viewHeader->frame().size.height;
}

Ref<UIView> TLFMengDianKaSetPasswordVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    if (!viewHeader)
        buildHeader();
    return viewHeader;
}

void TLFMengDianKaSetPasswordVC::setStrMenDianKaNo(const std::string& text)
{
    strMenDianKaNo = text;
    updateButton();
}

void TLFMengDianKaSetPasswordVC::setStrMenDianPhone(const std::string& text)
{
    strMenDianPhone = text;
    updateButton();
}

// Applies the same two checks as the submit step. Before the button cell exists this does nothing,
// and the cell catches up when it is created.
void TLFMengDianKaSetPasswordVC::updateButton()
{
    if (auto cell = cellMenDianKaReSeting.lock())
        cell->changeResettingBtnStatus(cardNumberIsValid(strMenDianKaNo) && cardPhoneIsValid(strMenDianPhone));
}

// The return key in row 0 moves on to the phone; from the phone row it closes the keyboard and
// submits if allowed.
void TLFMengDianKaSetPasswordVC::menDianKaCellShouldReturn(long index)
{
    auto number = cellMenDianKaNo.lock();
    auto phone = cellMenDianKaPhone.lock();
    if (index == 0) {
        if (number)
            number->resignResponder();
        if (phone)
            phone->becomeResponder();
        return;
    }
    if (number)
        number->resignResponder();
    if (phone)
        phone->resignResponder();
    // Follows the button's own state, so the return key cannot submit what the button would
    // refuse.
    auto button = cellMenDianKaReSeting.lock();
    if (button && button->getResettingBtnStatus())
        btnClickedReSettingPassword();
}

void TLFMengDianKaSetPasswordVC::btnClickedReSettingPassword()
{
    // Must come before the checks: ending the edit makes the active cell hand over its final text,
    // and the checks below read the stored copies.
    view()->endEditing(true);
    // Only the first wrong field is reported, the card number before the phone.
    if (!cardNumberIsValid(strMenDianKaNo)) {
        showToastWithMessage(std::string("请输入正确的门店会员卡号"));
        return;
    }
    if (!cardPhoneIsValid(strMenDianPhone)) {
        showToastWithMessage(std::string("请输入正确的门店存留手机号"));
        return;
    }
    req_URL_SetHuiYuanKaPassword();
}

void TLFMengDianKaSetPasswordVC::req_URL_SetHuiYuanKaPassword()
{
    // At most one reset runs at a time; a new one replaces the one still pending.
    if (reqReSettingPassword)
        reqReSettingPassword->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqReSettingPassword = request;
    request->setNetHUDShowView(view());
    request->setReqUrl(TLAccountAwait::mobileBase() + "/profile/profileNewRequire/hqmPwdRest.jsp");
    request->setReqParams({ { "cardId", strMenDianKaNo }, { "phone", strMenDianPhone } });
    auto info = TLBAppInfo::shared()->baseInfo;
    request->setIsHttpsReq(info && info->isSupportedHTTPS());
    auto weakSelf = this->weakSelf<TLFMengDianKaSetPasswordVC>();
    // The screen keeps the request and the request keeps these callbacks, so a strong capture
    // would hold both alive.
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSuc_URL_SetHuiYuanKaPassword(finished.idHandleredResult);
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_SetHuiYuanKaPassword();
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_SetHuiYuanKaPassword();
        });
}

// Builds the success alert: an icon, the message, then the card number and phone as two captioned
// rows.
void TLFMengDianKaSetPasswordVC::reqSuc_URL_SetHuiYuanKaPassword(const Json& reply)
{
    auto message = JsonField::text(reply, "successMessage");
    if (message.empty())
        message = cardDefaultMessage;
    auto dark = TLAccountViews::rgb(51, 51, 51);
    auto red = TLAccountViews::rgb(239, 48, 48);
    auto grey = TLAccountViews::rgb(153, 153, 153);
    auto font = UIFont::systemFontOfSize(13);
    auto content = std::make_shared<UIView>();
    content->initWithFrame(CGRect { 0, 0, 270, 192 });
    content->setBackgroundColor(UIColor::whiteColor());
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRect { 112, 21, 45, 45 });
    icon->setImage(UIImage::imageNamed("MT_MengDianKa_icon"));
    content->addSubview(icon);
    // Measured on the default text, not on the reply's, so the rows below keep their place
    // whatever the server sends.
    double messageHeight
        = TextMetrics::sizeWithFont(cardDefaultMessage, font, CGSize { 230, 100 }, NSLineBreakMode::ByWordWrapping)
              .height
        + 5;
    auto messageLabel = TLBLabel::getWithFrame(CGRect { 20, 82, 230, messageHeight }, message, dark, font);
    messageLabel->numberOfLines = 2;
    // Marks the phrase for the kept phone in red, if the message has it. The byte offset is turned
    // into UTF-16 units: in the default message 54 becomes 18, and the phrase itself is 7 units
    // long.
    auto marked = message.find("门店存留手机号");
    if (marked != std::string::npos)
        messageLabel->setTextColor(red, font, NSRange { Text::utf16Length(message.substr(0, marked)), 7 });
    content->addSubview(messageLabel);
    // The longer of the two captions sets the column width, so both align at their right edge.
    auto captionSize = TextMetrics::sizeWithFont("存留手机号", font);
    double y = 82 + messageHeight + 23;
    // Adds one row and moves y down for the next, so the order of the calls is the order on the
    // panel. With a caption 65 points wide the value starts at 131 and gets 119, ending 20 points
    // before the panel's edge.
    auto addRow = [&](const std::string& caption, const std::string& value, const Ref<UIColor>& color) {
        auto captionLabel
            = TLAccountViews::label(CGRect { 47, y, captionSize.width, captionSize.height }, caption, 13, grey);
        captionLabel->setTextAlignment(NSTextAlignment::Right);
        content->addSubview(captionLabel);
        double x = 47 + captionSize.width + 19;
        content->addSubview(TLAccountViews::label(CGRect { x, y, 270 - 20 - x, captionSize.height }, value, 13, color));
        y += captionSize.height + 10;
    };
    addRow("会员卡号", strMenDianKaNo, dark);
    addRow("存留手机号", groupedPhone(strMenDianPhone), red);
    auto alert = std::make_shared<TLCusomAlertView>();
    // The screen is the alert's delegate, so the tap on the button comes back to it below.
    alert->initWithContentView(content, std::nullopt, std::nullopt, false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFMengDianKaSetPasswordVC>()), std::string("去登录"),
        {});
    alert->show();
}

// Does not look at the index: whichever button was tapped, the user returns to the login.
void TLFMengDianKaSetPasswordVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long)
{
    // The pop may drop the last other reference to this screen, while the card number is still
    // needed below.
    auto protectedSelf = self<TLFMengDianKaSetPasswordVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    auto login = superVC.lock();
    // The link is a plain object reached by selector name, so it is asked first whether it
    // answers.
    if (login && login->respondsToSelector("gotoBack:"))
        login->performSelector("gotoBack:", { Value(strMenDianKaNo) });
}

void TLFMengDianKaSetPasswordVC::phoneCall() { dialWithPrompt(*this, hotline()); }
