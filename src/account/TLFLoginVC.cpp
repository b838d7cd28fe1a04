/*
 * Runs the login sheet: a fixed table with the account, password and captcha fields and the
 * buttons, and a footer bar of outside logins. A password login goes from startLogin to
 * loginSucceeded, or to the loginFailed that takes a reply. WeChat, Alipay and QQ each have their
 * own steps, which meet in requestProfileA and end in loginSuccessed. Both ways fill the shared
 * user, run loginSuccessOperation and dismiss the sheet. The delegate or a block hears the outcome
 * when the sheet is destroyed.
 */
#include "src/account/TLFLoginVC.h"

#include "src/ShareModule/TLAuthShareEngine.h"
#include "src/ShareModule/TLFAuthShareResult.h"
#include "src/account/TLAccountAwait.h"
#include "src/account/TLDLoginViewDelegate.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFLoginRegisterBCL.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLFNetCookie.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/FormText.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/kits/AlipaySDK.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

namespace {

// The values serve as row indexes and as keys of _cells. loginSheetRowCount must stay last: the
// rows run from 0 to 5, so it is 6.
enum LoginSheetRow : long {
    loginSheetRowAccount = 0,
    loginSheetRowPassword,
    loginSheetRowForgot,
    loginSheetRowCaptcha,
    loginSheetRowLogin,
    loginSheetRowStoreCard,
    loginSheetRowCount,
};

std::string loginSheetRememberedName()
{
    // Without a stored login row the name is empty, which viewDidLoad reads as no remembered
    // account.
    auto row = TLSqlite::queryUserLoginData();
    return row ? JsonField::text(*row, "username") : std::string();
}

std::string loginSheetArgumentText(const Values& arguments)
{
    if (arguments.empty())
        return {};
    auto* json = arguments[0].json();
    return json && json->is_string() ? json->get<std::string>() : std::string();
}

std::function<void()> loginSheetBlockOf(const Values& arguments)
{
    // A missing argument or one that is no callback gives an empty function, and since the setters
    // assign the result as it is, such a call clears the block.
    if (arguments.empty() || !arguments[0].isCallback())
        return {};
    auto callback = *arguments[0].callback();
    return [callback] { callback({}); };
}

Ref<UIColor> loginSheetGrey() { return UIColor::colorWithWhite(0.4, 1); }

Ref<UIImageView> loginSheetImageView(const std::string& name, const CGRect& frame)
{
    auto imageView = std::make_shared<UIImageView>();
    imageView->initWithFrame(frame);
    imageView->setImage(UIImage::imageNamed(name));
    return imageView;
}

}

TULO_REGISTER_CLASS(TLFLoginVC,
    TULO_METHOD("setDelLogin:",
        [](TLFLoginVC& self, const Values& arguments) {
            self.delLogin = arguments.empty() ? nullptr : arguments[0].object();
            return Value();
        }),
    TULO_METHOD("setLoginSuccessBlock:",
        [](TLFLoginVC& self, const Values& arguments) {
            self.loginSuccessBlock = loginSheetBlockOf(arguments);
            return Value();
        }),
    TULO_METHOD("setLoginFailedBlock:",
        [](TLFLoginVC& self, const Values& arguments) {
            self.loginFailedBlock = loginSheetBlockOf(arguments);
            return Value();
        }),
    TULO_METHOD("HuiYuannoLoginAndCancel:",
        [](TLFLoginVC& self, const Values& arguments) {
            self.HuiYuannoLoginAndCancel(loginSheetArgumentText(arguments));
            return Value();
        }),
    TULO_METHOD("tldOpExsitUserName:", [](TLFLoginVC& self, const Values& arguments) {
        // An argument that is no string leaves the field alone, whereas "HuiYuannoLoginAndCancel:"
        // would then write an empty account.
        if (!arguments.empty() && arguments[0].json() && arguments[0].json()->is_string())
            self.tldOpExsitUserName(loginSheetArgumentText(arguments));
        return Value();
    }))

TLFLoginVC::~TLFLoginVC()
{
    if (reqLogin)
        reqLogin->cancelRequest();
    if (reqPic)
        reqPic->cancelRequest();
    // The picture request reports to this object as its delegate rather than through weak
    // closures, so the delegate link is cut along with the transfer.
    if (reqImageData)
        reqImageData->clearDelegatesAndCancel();
    for (auto* request : { &reqInfo, &reqAuthParamOfAliPay, &reqAliPayAuthASeccess, &reqQQLogin }) {
        if (*request)
            (*request)->cancelRequest();
    }
    // No shared reference to the sheet can be made any more at this point, so reportOutcome works
    // from members and shared state alone.
    reportOutcome();
}

void TLFLoginVC::reportOutcome()
{
    // Whatever closed the sheet, the login state as it goes away is the outcome.
    auto user = TLFUserInfo::shared();
    user->isNeedCaptchaAfter3rdLoginFaild = false;
    // A delegate that was never set or has gone meanwhile locks to null, and the blocks take over;
    // with a live delegate the blocks do not run.
    if (auto delegate = delLogin.lock()) {
        TLDLoginViewDelegate::reportDismissal(delegate);
        return;
    }
    // The chosen block is moved out and both members are emptied before it is called, so neither
    // can run a second time. The flag is read now and not remembered from the login, so a sheet
    // closed while a user was already logged in counts as success.
    auto block = TLFBaseUserInfo::shared()->isLogined ? std::move(loginSuccessBlock) : std::move(loginFailedBlock);
    loginSuccessBlock = nullptr;
    loginFailedBlock = nullptr;
    if (block)
        block();
}

void TLFLoginVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The captcha flag has to be settled before the table exists, because the row heights and the
    // captcha row read it through isCaptchaShown.
    auto user = TLFUserInfo::shared();
    auto rememberedName = loginSheetRememberedName();
    // The account that last needed a captcha shows it again at once; no remembered account never does.
    user->isNeedCaptchaAfter3rdLoginFaild = !rememberedName.empty() && user->strLastErrorName == rememberedName;
    user->isAppearLoginView = false;
    maryQuickLogin = Json::array();

    view()->setBackgroundColor(UIColor::whiteColor());
    buildNavigationBar();
    auto& device = DeviceProfile::shared();
    tableLogin = std::make_shared<UITableView>();
    tableLogin->initWithFrame(CGRect { 0, 64, device.screenWidth, device.screenHeight - 64 }, UITableViewStyle::Plain);
    tableLogin->separatorStyle = UITableViewCellSeparatorStyle::None;
    tableLogin->scrollEnabled = false;
    tableLogin->setBackgroundColor(UIColor::clearColor());
    tableLogin->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLFLoginVC>()));
    tableLogin->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLFLoginVC>()));
    view()->addSubview(tableLogin);

    TLFLoginRegisterBCL::sendMaiMaYiBanDengLuWithProp27(Json(prop27), Json());
    TLBCommonTool::sendMessageToPodManager("TLFLoginRegisterManager", "loginMaiDian", {});
    if (maryQuickLogin.empty())
        loadQuickLoginList();
}

void TLFLoginVC::buildNavigationBar()
{
    createNavBarViewWithTitle(std::string("登录"));
    createNavLeftBtnWithItem(
        UIImage::imageNamed("icon_guanbi"), TLBControlAction { self<TLFLoginVC>(), &TLFLoginVC::closeBtnClick });
    createNavRightBtnWithItem(std::string("注册"), TLBControlAction { self<TLFLoginVC>(), &TLFLoginVC::registerClick });
    if (superNavBarView) {
        if (auto close = superNavBarView->btnLeft())
            close->tag = closeButtonTag;
    }
}

void TLFLoginVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Read before the next line changes it. viewWillDisappear puts this style back each time, so a
    // screen pushed over the sheet also starts with the old style.
    _statusBarStyleBefore = UIApplication::sharedApplication()->statusBarStyle();
    TLBTool::setStatusBarStyle(UIStatusBarStyle::Default, animated);
    // This runs again when a pushed screen is popped, and by then the sheet itself has hidden the
    // bar. An earlier true is therefore kept, so that viewDidDisappear still knows to bring the
    // bar back. A bar that was hidden before the sheet came is not shown afterwards.
    if (!_isBottomBarHiddenBySheet) {
        auto bar = ClassRegistry::shared().perform("TPTabBarManager", "toorBarView", {}).objectAs<UIView>();
        _isBottomBarHiddenBySheet = bar && !bar->isHidden();
    }
    TLBUITools::showBottomView(false);
}

void TLFLoginVC::viewDidDisappear(bool animated)
{
    SBViewController::viewDidDisappear(animated);
    // Gone for good, not merely under a pushed screen: the tab bar the sheet hid comes back.
    auto navigation = navigationController();
    bool isPresented
        = navigation ? navigation->presentingViewController() != nullptr : presentingViewController() != nullptr;
    if (!isPresented && _isBottomBarHiddenBySheet) {
        _isBottomBarHiddenBySheet = false;
        TLBUITools::showBottomView(true, false);
    }
}

void TLFLoginVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    view()->endEditing(true);
    TLBTool::setStatusBarStyle(_statusBarStyleBefore, animated);
}

bool TLFLoginVC::isCaptchaShown() const
{
    // Either source is enough. Nothing is cached here, so code that changes the user's flag must
    // refresh the rows, the login button and the footer itself, as reloadCaptchaRow does.
    return TLBAppInfo::shared()->isAlwaysCaptcha || TLFUserInfo::shared()->isNeedCaptchaAfter3rdLoginFaild;
}

std::string TLFLoginVC::trimmedAccount(const std::string& text) { return Text::trimCharacters(text, " \t"); }

std::string TLFLoginVC::loginSign(const std::string& account, const std::string& password)
{
    // The four parts are joined in this order with nothing between them. startLogin passes the
    // same account and password that it enciphers, so the sign and the two fields describe one
    // input.
    auto signedText = account + password + TLBCommonCrypto::keyOfLoginSign() + TLBCommonCrypto::keyOfLoginSignSuffix();
    return TLBCommonCrypto::md5Encrypt(signedText).value_or(std::string());
}

// MARK: - Table

long TLFLoginVC::tableViewNumberOfRowsInSection(UITableView&, long) { return loginSheetRowCount; }

std::optional<CGFloat> TLFLoginVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // With the captcha the six rows take 50 + 50 + 35 + 70 + 50 + 50 = 305 points, without it 50 +
    // 50 + 50 + 0 + 50 + 50 = 250. buildQuickLoginBar adds up the same answers to size the footer,
    // so the two cannot drift apart.
    bool captcha = isCaptchaShown();
    switch (indexPath.row()) {
    case loginSheetRowForgot:
        return captcha ? 35 : 50;
    case loginSheetRowCaptcha:
        return captcha ? 70 : 0;
    default:
        return 50;
    }
}

Ref<UITableViewCell> TLFLoginVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    long row = indexPath.row();
    // Each row's cell is made once and kept, not taken from a reuse queue, because its fields hold
    // what the user has typed. A reload gets the same cell back with its text.
    auto found = _cells.find(row);
    if (found == _cells.end())
        found = _cells.emplace(row, makeCell(row)).first;
    auto& cell = found->second;
    bool captcha = isCaptchaShown();
    // The captcha controls are made the first time they are needed and only hidden after that.
    // Hiding goes with the height of 0, since the subviews keep their own frames in a row without
    // height.
    if (row == loginSheetRowCaptcha) {
        if (captcha && !textfConfirmCode)
            buildCaptchaRow(*cell);
        for (auto& subview : cell->contentView()->subviews())
            subview->setHidden(!captcha);
    }
    // The key's caption has to match textFieldShouldReturn: Next moves on to the captcha field,
    // Done submits.
    if (row == loginSheetRowPassword && textfPassWord)
        textfPassWord->returnKeyType = captcha ? UIReturnKeyType::Next : UIReturnKeyType::Done;
    if (row == loginSheetRowForgot) {
        // The button sits at the bottom of a row whose height follows the captcha.
        if (auto button = cell->contentView()->subviews().empty() ? nullptr : cell->contentView()->subviews().front()) {
            // The button is 25 high, so its top is at 35 - 25 = 10 with the captcha and at 50 - 25
            // = 25 without it.
            auto frame = button->frame();
            frame.origin.y = (captcha ? 35 : 50) - frame.size.height;
            button->setFrame(frame);
        }
    }
    return cell;
}

// Builds the content of one row and stores the controls that other methods read, such as
// textfUserName, textfPassWord and btnLogin. These stay null until the table first asks for their
// row, which is why the other methods test them before use.
Ref<UITableViewCell> TLFLoginVC::makeCell(long row)
{
    double width = DeviceProfile::shared().screenWidth;
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "login" + std::to_string(row));
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setBackgroundColor(UIColor::clearColor());
    auto content = cell->contentView();
    auto delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLFLoginVC>());
    auto makeField = [&](const std::string& icon, const std::string& placeholder, long tag, double right) {
        // The field icons keep their own proportions in the square slot: the lock is drawn taller than wide for
        // the password screens, which place it in a frame of that shape.
        auto iconView = loginSheetImageView(icon, CGRect { 20, 15, 20, 20 });
        iconView->contentMode = UIViewContentMode::ScaleAspectFit;
        content->addSubview(iconView);
        // The field starts at 50 and ends 20 short of the screen edge, less what "right" reserves.
        // On a screen 375 wide with right 0 it is 305 wide and ends at 355, level with the line
        // below it.
        auto field = TLBTextField::getWithFrame(CGRect { 50, 5, width - 70 - right, 40 }, delegate);
        field->setPlaceholder(placeholder);
        field->setPlaceholderFont(UIFont::systemFontOfSize(14));
        field->setPlaceholderColor(loginSheetGrey());
        field->tag = tag;
        field->addTarget(self<TLFLoginVC>(), &TLFLoginVC::editingChanged, UIControlEvents::EditingChanged);
        content->addSubview(field);
        content->addSubview(loginSheetImageView("line", CGRect { 20, 49, width - 40, 1 }));
        return field;
    };
    switch (row) {
    case loginSheetRowAccount:
        textfUserName = makeField("denglumin", "手机号码/邮箱/用户名/门店会员卡号", userNameFieldTag, 0);
        textfUserName->setText(loginSheetRememberedName());
        textfUserName->returnKeyType = UIReturnKeyType::Next;
        textfUserName->setClearButtonMode(UITextFieldViewMode::Never);
        break;
    case loginSheetRowPassword:
        textfPassWord = makeField("mima", "密码", passwordFieldTag, 0);
        textfPassWord->secureTextEntry = true;
        textfPassWord->setClearButtonMode(UITextFieldViewMode::WhileEditing);
        textfPassWord->returnKeyType = isCaptchaShown() ? UIReturnKeyType::Next : UIReturnKeyType::Done;
        break;
    case loginSheetRowForgot: {
        auto button = TLBButton::getWithFrame(CGRect { width - 100, 10, 80, 25 },
            TLBControlAction { self<TLFLoginVC>(), &TLFLoginVC::forgetPasswordClick });
        button->setTitle("忘记密码", UIControlState::Normal);
        button->setTitleColor(loginSheetGrey(), UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        content->addSubview(button);
        break;
    }
    case loginSheetRowCaptcha:
        // Its field and picture are made the first time the captcha shows (buildCaptchaRow).
        break;
    case loginSheetRowLogin:
        btnLogin = TLBButton::getTypeB21WithFrame(CGRect { 20, 8, width - 40, 42 },
            TLBControlAction { self<TLFLoginVC>(), &TLFLoginVC::loginBtnClick }, "登录");
        btnLogin->titleLabel()->setFont(UIFont::systemFontOfSize(18));
        btnLogin->tag = loginButtonTag;
        content->addSubview(btnLogin);
        // A fresh sheet may have a remembered account but no password yet, so the button starts
        // disabled.
        updateLoginButton();
        break;
    default: {
        auto button = TLBButton::getWithFrame(CGRect { (width - 160) / 2, 10, 160, 30 },
            TLBControlAction { self<TLFLoginVC>(), &TLFLoginVC::storeCardClick });
        button->setTitle("途洛门店会员绑定", UIControlState::Normal);
        button->setTitleColor(loginSheetGrey(), UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        button->setImage(UIImage::imageNamed("mendiandenglu"), UIControlState::Normal);
        content->addSubview(button);
        break;
    }
    }
    return cell;
}

void TLFLoginVC::buildCaptchaRow(UITableViewCell& cell)
{
    double width = DeviceProfile::shared().screenWidth;
    auto content = cell.contentView();
    // The captcha sign is upright (14 by 21, as the registration lays it): drawn at its own shape, centred where the
    // other rows' square signs stand.
    content->addSubview(loginSheetImageView("yanzma", CGRect { 23, 14.5, 14, 21 }));
    // The field ends 10 points before the picture button. On a screen 375 wide it runs from 50 to
    // 270 and the button from 280 to 355.
    textfConfirmCode = TLBTextField::getWithFrame(
        CGRect { 50, 5, width - 155, 40 }, std::static_pointer_cast<UITextFieldDelegate>(self<TLFLoginVC>()));
    textfConfirmCode->setPlaceholder("验证码");
    textfConfirmCode->setPlaceholderFont(UIFont::systemFontOfSize(14));
    textfConfirmCode->setPlaceholderColor(loginSheetGrey());
    textfConfirmCode->tag = captchaFieldTag;
    textfConfirmCode->returnKeyType = UIReturnKeyType::Done;
    textfConfirmCode->addTarget(self<TLFLoginVC>(), &TLFLoginVC::editingChanged, UIControlEvents::EditingChanged);
    content->addSubview(textfConfirmCode);
    content->addSubview(loginSheetImageView("line", CGRect { 20, 49, width - 40, 1 }));
    btnCode = TLBButton::getWithFrame(
        CGRect { width - 95, 12, 75, 25 }, TLBControlAction { self<TLFLoginVC>(), &TLFLoginVC::captchaPictureClick });
    btnCode->setBackgroundImage(UIImage::imageNamed("checkCode"), UIControlState::Normal);
    if (captchaImage)
        btnCode->setImage(captchaImage, UIControlState::Normal);
    content->addSubview(btnCode);
    // A reply that asked for the captcha has loaded a picture already.
    if (!_hasLoadedCaptcha)
        loadCaptchaPicture();
}

void TLFLoginVC::reloadCaptchaRow()
{
    if (!tableLogin)
        return;
    // The row with the forgotten-password button is reloaded too, because its height and the
    // button's place change with the captcha. The login button then has one more or one less field
    // to wait for, and the footer a different height to fill, hence the two calls that follow.
    tableLogin->reloadRowsAtIndexPaths(
        { NSIndexPath::indexPathForRow(loginSheetRowForgot, 0), NSIndexPath::indexPathForRow(loginSheetRowCaptcha, 0) },
        UITableViewRowAnimation::None);
    updateLoginButton();
    buildQuickLoginBar();
}

// MARK: - Input

void TLFLoginVC::updateLoginButton()
{
    if (!btnLogin)
        return;
    bool hasAccount = textfUserName && !textfUserName->text().empty();
    bool hasPassword = textfPassWord && !textfPassWord->text().empty();
    // A captcha that is due but whose field is not built yet counts as missing, so the button
    // stays off until there is a code to send.
    bool hasCaptcha = !isCaptchaShown() || (textfConfirmCode && !textfConfirmCode->text().empty());
    btnLogin->setEnabled(hasAccount && hasPassword && hasCaptcha);
}

void TLFLoginVC::editingChanged(UIControl&) { updateLoginButton(); }

std::optional<bool> TLFLoginVC::textField(UITextField& field, NSRange range, const std::string& string)
{
    // Every path allows the edit. The method only watches the account field, so that the captcha
    // comes or goes along with the name being typed.
    if (&field != textfUserName.get())
        return true;
    auto user = TLFUserInfo::shared();
    if (needCaptchaUserName.empty() && user->strLastErrorName.empty())
        return true;
    // The text the edit will leave: a deletion removes its range, anything else is typed at the cursor.
    const auto& old = field.text();
    // The range counts UTF-16 units while the text is held as bytes, so both ends are converted
    // before cutting. With "abc", deleting the last letter gives location 2, length 1 and an empty
    // string, which leaves "ab"; typing "d" at the end gives location 3 and length 0, which leaves
    // "abcd".
    auto start = Text::utf16OffsetToByteOffset(old, range.location);
    auto end = Text::utf16OffsetToByteOffset(old, range.location + range.length);
    auto edited = old.substr(0, start) + string + old.substr(end);
    // Only an exact match asks for the captcha: with "ann" recorded, typing "anna" hides it and
    // deleting the last letter shows it again. The emptiness tests keep a cleared field from
    // matching a name that was never set.
    bool needsCaptcha = (!needCaptchaUserName.empty() && edited == needCaptchaUserName)
        || (!user->strLastErrorName.empty() && edited == user->strLastErrorName);
    // The rows and the footer are rebuilt only when the answer flips, so ordinary typing causes no
    // reload.
    if (needsCaptcha != user->isNeedCaptchaAfter3rdLoginFaild) {
        user->isNeedCaptchaAfter3rdLoginFaild = needsCaptcha;
        reloadCaptchaRow();
    }
    return true;
}

std::optional<bool> TLFLoginVC::textFieldShouldReturn(UITextField& field)
{
    if (&field == textfUserName.get()) {
        if (textfPassWord)
            textfPassWord->becomeFirstResponder();
    } else if (&field == textfPassWord.get()) {
        // The keyboard follows the same rule as the button: Return submits only while the button
        // is enabled, so it cannot send a form that the button would hold back.
        if (isCaptchaShown() && textfConfirmCode)
            textfConfirmCode->becomeFirstResponder();
        else if (btnLogin && btnLogin->isEnabled())
            startLogin();
    } else if (&field == textfConfirmCode.get()) {
        if (btnLogin && btnLogin->isEnabled())
            startLogin();
    }
    return true;
}

void TLFLoginVC::textFieldDidBeginEditing(UITextField& field)
{
    // Small screens lift the table so that the keyboard leaves the login button in sight.
    if (&field != textfPassWord.get() || isCaptchaShown() || DeviceProfile::shared().screenHeight > 480 || !tableLogin)
        return;
    auto frame = tableLogin->frame();
    frame.origin.y -= 20;
    tableLogin->setFrame(frame);
    // The flag, not the conditions above, decides whether the table is lowered again. The captcha
    // may appear while the password is being edited, and testing it again at the end would leave
    // the table 20 points too high.
    _isTableRaised = true;
}

void TLFLoginVC::textFieldDidEndEditing(UITextField& field)
{
    if (&field != textfPassWord.get() || !_isTableRaised || !tableLogin)
        return;
    auto frame = tableLogin->frame();
    frame.origin.y += 20;
    tableLogin->setFrame(frame);
    _isTableRaised = false;
}

void TLFLoginVC::HuiYuannoLoginAndCancel(const std::string& account)
{
    if (textfUserName)
        textfUserName->setText(account);
    if (textfPassWord)
        textfPassWord->setText(std::string());
    // In UIKit a text set from code does not raise EditingChanged, so the button is refreshed by
    // hand.
    updateLoginButton();
}

// Replaces the account alone: a password already typed stays, whereas HuiYuannoLoginAndCancel
// empties it.
void TLFLoginVC::tldOpExsitUserName(const std::string& account)
{
    if (textfUserName)
        textfUserName->setText(account);
    updateLoginButton();
}

// MARK: - Captcha picture

void TLFLoginVC::captchaPictureClick(UIControl&) { loadCaptchaPicture(); }

// Works in two steps: the first request answers the picture's address, the second fetches the
// picture, and requestFinished takes it from there. A new call cancels a running first step at
// once, while a running second step is dropped only when the new address arrives.
void TLFLoginVC::loadCaptchaPicture()
{
    // Set when the load starts, not when it ends, so that buildCaptchaRow does not start a second
    // load while the first is on its way.
    _hasLoadedCaptcha = true;
    if (reqPic)
        reqPic->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqPic = request;
    auto weakSelf = this->weakSelf<TLFLoginVC>();
    request->reqWithViewParamsUrl(
        view(), Json::object(), TLComUtilReqURL::getDefaultUrl() + "/mobile" + captchaAddressPath,
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->reqPic = nullptr;
            // A reply without an address leaves the picture shown so far in place.
            auto address = JsonField::text(finished.idHandleredResult, "photoUrl");
            if (address.empty())
                return;
            if (strongSelf->reqImageData)
                strongSelf->reqImageData->clearDelegatesAndCancel();
            // The picture belongs to the session: the request carries the cookie jar.
            auto picture = HTTPRequest::requestWithURL(TLComUtilReqURL::getDefaultUrl() + "/mobile" + address);
            // TLFNetCookie puts the cookies on the request, so the request's own cookie handling
            // is switched off.
            picture->useCookiePersistence = false;
            TLFNetCookie::setCookiesWithRequest(*picture);
            picture->delegate = std::static_pointer_cast<HTTPRequestDelegate>(strongSelf);
            // Stored before the start, because requestFinished and requestFailed accept only the
            // request that this member holds.
            strongSelf->reqImageData = picture;
            picture->startAsynchronous();
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqPic = nullptr;
        });
}

void TLFLoginVC::requestFinished(HTTPRequest& request)
{
    // A late answer of a request that has been replaced no longer matches the member and is
    // dropped.
    if (&request != reqImageData.get())
        return;
    reqImageData = nullptr;
    // Integer division accepts the codes 200 to 299: 204 / 100 is 2, while 304 / 100 is 3.
    if (request.responseStatusCode() / 100 != 2)
        return;
    auto image = UIImage::imageWithData(request.responseData());
    if (!image)
        return;
    // The row may not be built yet: it shows the picture once it is.
    captchaImage = image;
    if (btnCode)
        btnCode->setImage(image, UIControlState::Normal);
}

void TLFLoginVC::requestFailed(HTTPRequest& request)
{
    // A failed load keeps the last picture and shows no message; a tap on the picture button asks
    // again.
    if (&request != reqImageData.get())
        return;
    reqImageData = nullptr;
}

// MARK: - Logging in

void TLFLoginVC::loginBtnClick(UIControl&) { startLogin(); }

void TLFLoginVC::startLogin()
{
    // Telling the delegate and dismissing may release the sheet, so this reference holds it until
    // the method returns.
    auto protectedSelf = self<TLFLoginVC>();
    view()->endEditing(true);
    // A member who types the number as a card writes it ("+86 138 …") logs in with the number.
    auto account
        = TLBCheckRule::mobileNumberOrText(trimmedAccount(textfUserName ? textfUserName->text() : std::string()));
    auto password = textfPassWord ? textfPassWord->text() : std::string();
    auto user = TLFUserInfo::shared();
    if (TLFBaseUserInfo::shared()->isLogined && !account.empty() && loginSheetRememberedName() == account) {
        // The same user again: nothing to ask the store.
        TLSqlite::updateUserLoginData(account, password, "NO");
        user->isNeedCaptchaAfter3rdLoginFaild = false;
        // This message comes on top of the usual report: a delegate that is still alive gets
        // reportDismissal too when the sheet is destroyed.
        TLDLoginViewDelegate::send(delLogin.lock(), TLDLoginViewDelegate::loginSuccessAndWillDismiss);
        dismissViewControllerAnimated(true);
        return;
    }
    // The quick login list and the WeChat step use this member as well, so a password login
    // cancels whichever of them is still running.
    if (reqLogin)
        reqLogin->cancelRequest();
    auto key = TLBCommonCrypto::keyOfLogin();
    auto encryptedName = TLBCommonCrypto::desEncrypt(account, key).value_or(std::string());
    // "loginName" and "passWord" carry the enciphered texts, while "sign" is made from the plain
    // ones. The captcha is added only while its row is shown, so otherwise the request has no such
    // key.
    Json params = {
        { "loginName", encryptedName },
        { "passWord", TLBCommonCrypto::desEncrypt(password, key).value_or(std::string()) },
        { "sign", loginSign(account, password) },
        { "autoLoginMode", "autoLoginWithinOneWeek" },
    };
    if (isCaptchaShown())
        params["captcha"] = trimmedAccount(textfConfirmCode ? textfConfirmCode->text() : std::string());
    // The stored default holds the enciphered name, so enciphered texts are compared; this relies
    // on the cipher giving the same text for the same name and key. With no stored name the flag
    // is left as it is.
    auto lastName = NSUserDefaults::standardUserDefaults()->stringForKey(lastLoginNameDefault);
    if (lastName && *lastName != encryptedName)
        user->isChangeAccountWhenLoginTimeOut = true;

    auto request = std::make_shared<SBRequest>();
    reqLogin = request;
    // The success callback gets copies of the account, the password and the enciphered name, so
    // edits made while the request runs do not change what is saved afterwards.
    auto weakSelf = this->weakSelf<TLFLoginVC>();
    // Passwords travel over HTTPS only, whatever the configuration's HTTPS switch says.
    request->reqWithViewParamsUrlIsHTTPS(
        view(), params, TLComUtilReqURL::getDefaultUrl() + "/mobile" + loginPath, true,
        [weakSelf, account, password, encryptedName](TLBaseDataRequest& finished) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->loginSucceeded(finished.idHandleredResult, account, password, encryptedName);
        },
        [weakSelf](TLBaseDataRequest& failed) {
            // The failure side passes on the field's text as it stands when the answer comes,
            // untrimmed. textField compares later edits in that same raw form.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->loginFailed(failed.idHandleredResult,
                    strongSelf->textfUserName ? strongSelf->textfUserName->text() : std::string());
        });
}

void TLFLoginVC::loginSucceeded(
    const Json& reply, const std::string& account, const std::string& password, const std::string& encryptedName)
{
    reqLogin = nullptr;
    showToastWithMessage(std::string("登录成功"));
    TLBAppInfo::shared()->isLoginStateChanged = true;
    TLFUserInfo::shared()->isNeedCaptchaAfter3rdLoginFaild = false;
    auto weakSelf = this->weakSelf<TLFLoginVC>();
    // The store logged the user in: the rest of the login happens even if the sheet goes meanwhile.
    DispatchQueue::main()->after(pauseAfterLoginSeconds, [weakSelf, reply, account, password, encryptedName] {
        TLFNetCookie::saveCookiesForUserDefaults();
        TLFLoginRegisterBCL::sendMaiMaDengLuChengGongWithProp27(Json("登录流程:普通登录:首页"), false);
        NSUserDefaults::standardUserDefaults()->setObject(encryptedName, lastLoginNameDefault);
        TLSqlite::updateUserLoginData(account, password, "NO");
        auto user = TLFUserInfo::shared();
        // Only the account that has just logged in loses its captcha mark; a mark on another name
        // stays.
        if (user->strLastErrorName == account)
            user->strLastErrorName.clear();
        // The order matches loginSuccessed: status first, then the values, then
        // loginSuccessOperation, so that operation starts with the user already filled in.
        user->setUserStatusWhenLoginSuccess();
        // The reply is copied so that a missing or null "loginName" can be filled with the typed
        // account. A reply that is no dictionary becomes one holding that name alone.
        Json merged = reply.is_object() ? reply : Json::object();
        if (!merged.contains("loginName") || merged["loginName"].is_null())
            merged["loginName"] = account;
        user->SetUserValue(merged);
        TLBCommonTool::sendMessageToPodManager("TLFLoginRegisterManager", "loginSuccessOperation", {});
        user->isYanZhengShouJi = -1;
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->needCaptchaUserName.clear();
            strongSelf->dismissViewControllerAnimated(true);
        }
    });
}

void TLFLoginVC::loginFailed(const Json& reply, const std::string& typedAccount)
{
    reqLogin = nullptr;
    // The frozen account takes precedence over "E002", so at most one of the two alerts is shown.
    // The captcha test further down is separate, and one reply can both raise an alert and ask for
    // the captcha.
    if (JsonField::text(reply, "isSuccess") == "F") {
        showAlertWithMessage("您的帐户已被冻结");
    } else if (JsonField::text(reply, "failCode") == "E002") {
        // Kept for customAlertViewClickedButtonAtIndex, because the field may hold another text by
        // the time the alert is answered.
        _accountOfAlert = trimmedAccount(typedAccount);
        auto alert = std::make_shared<TLCusomAlertView>();
        alert->initWithContentView(nullptr, std::string("温馨提示"), RequestFailure::ofAnswer(reply).message(), false,
            std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFLoginVC>()), std::string("否"), { "是" });
        alert->setMessageTextAlignment(NSTextAlignment::Center);
        alert->show();
    }
    if (JsonField::text(reply, "isNeedCaptcha") == "Y") {
        auto user = TLFUserInfo::shared();
        // This has to come before reloadData. It marks the picture as loading, and with the order
        // reversed the newly built captcha row could start a load of its own and the picture would
        // be asked for twice.
        loadCaptchaPicture();
        user->isNeedCaptchaAfter3rdLoginFaild = true;
        // The name is recorded twice: needCaptchaUserName lives as long as this sheet, while
        // strLastErrorName belongs to the shared user, where viewDidLoad of a later sheet finds
        // it.
        needCaptchaUserName = typedAccount;
        user->strLastErrorName = typedAccount;
        // A full reload, unlike reloadCaptchaRow, also passes through the password row, whose
        // return key changes from Done to Next.
        if (tableLogin)
            tableLogin->reloadData();
        updateLoginButton();
        buildQuickLoginBar();
    }
}

void TLFLoginVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    // Index 1 is the "是" button, which opens the registration with the account from the failed
    // login; other answers just leave the sheet as it is.
    if (buttonIndex != 1)
        return;
    // A registration screen with a setter of its own gets the account through it; otherwise the
    // value is set by key.
    pushByName("TLFRegistVC", true, [account = _accountOfAlert](NSObject& registration) {
        if (registration.respondsToSelector("setStrExsitUserNumner:"))
            registration.performSelector("setStrExsitUserNumner:", { Value(account) });
        else
            NamedSetters::setKey(registration, "strExsitUserNumner", Value(account));
    });
}

// MARK: - Leaving

void TLFLoginVC::closeBtnClick(UIControl&) { closeSheet(); }

void TLFLoginVC::closeSheet()
{
    auto protectedSelf = self<TLFLoginVC>();
    view()->endEditing(true);
    auto index
        = TLBCommonTool::sendMessageToPodManagerCanBack("TLFLoginRegisterManager", "getCurNavControllerIndex", {});
    auto* number = index.json();
    // Over tab index 4 the sheet goes without animation. A missing answer or one that is no number
    // counts as some other tab, so the dismissal is animated.
    bool overAccountTab = number && number->is_number() && JsonNumber::integerOr<long>(*number, 0) == 4;
    dismissViewControllerAnimated(!overAccountTab);
}

void TLFLoginVC::forgetPasswordClick(UIControl&) { pushByName("TLForgetPasswordViewController", false); }

void TLFLoginVC::storeCardClick(UIControl&) { pushByName("TLHuiYuanKaLogin", true); }

void TLFLoginVC::registerClick(UIControl&) { pushByName("TLFRegistVC", true); }

// Makes a screen by its class name and pushes it. When the class cannot be made or the sheet has
// no navigation controller, nothing happens and configure is not run. The delegate and configure
// come before the push, so the screen has its data before it is shown.
void TLFLoginVC::pushByName(
    const std::string& className, bool withDelegate, const std::function<void(NSObject&)>& configure)
{
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
    auto navigation = navigationController();
    if (!screen || !navigation)
        return;
    if (withDelegate && screen->respondsToSelector("setDelegate:"))
        screen->performSelector("setDelegate:", { Value(self()) });
    if (configure)
        configure(*screen);
    navigation->pushViewController(screen, true);
}

// MARK: - Quick logins

namespace {

constexpr const char* quickLoginListPath = "/profile/quicklogin/quickLoginList.jsp";

}

std::optional<std::string> TLFLoginVC::quickLoginIconURL(const std::string& address, double screenWidth)
{
    std::string suffix;
    if (screenWidth <= 375)
        suffix = "@2x.png";
    else if (screenWidth >= 414)
        suffix = "@3x.png";
    else
        return std::nullopt;
    auto url = ParsedURL::parse(address);
    if (!url)
        return std::nullopt;
    // A path without a slash is taken whole, because rfind then gives npos and npos + 1 wraps
    // round to 0. In the same way a name without a dot is kept whole by substr(0, npos).
    auto component = url->path.substr(url->path.rfind('/') + 1);
    auto dot = component.rfind('.');
    // The new last component, read against the address as a link beside it is.
    return ParsedURL::resolve("./" + component.substr(0, dot) + suffix, address);
}

Json TLFLoginVC::parseAlipayResult(const std::string& result)
{
    Json fields = Json::object();
    // A quoted "200" is five characters long, and substr(1, 3) leaves the bare 200 that
    // aliPayLogin compares with. The other keys keep their values exactly as they were sent.
    for (auto& [key, value] : FormText(result, { .valueEnd = FormText::ValueEnd::AtNextEquals }).fields()) {
        // The two values the login reads lose their quotes.
        fields[key] = (key == "auth_code" || key == "result_code") && value.size() > 2
            ? value.substr(1, value.size() - 2)
            : value;
    }
    return fields;
}

// The common path of the outside-login requests. It cancels whatever the slot holds and puts the
// new request there, so steps that share a slot replace one another. The slot is a member passed
// by reference and keeps its request after the answer, until the next call cancels and replaces
// it.
void TLFLoginVC::sendQuickLoginRequest(Ref<SBRequest>& slot, const std::string& path, const Json& params, bool masked,
    std::function<void(const Json& reply)> success, std::function<void()> failure)
{
    if (slot)
        slot->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    slot = request;
    request->setIsMask(masked);
    auto weakSelf = this->weakSelf<TLFLoginVC>();
    request->reqWithViewParamsUrl(
        view(), params, TLAccountAwait::mobileBase() + path,
        [weakSelf, success](TLBaseDataRequest& finished) {
            // This lock is only a test, and its reference ends with the condition. The callbacks
            // passed in therefore hold a weak reference of their own and lock it again before they
            // touch the sheet.
            if (weakSelf.lock())
                success(finished.idHandleredResult);
        },
        [weakSelf, failure](TLBaseDataRequest&) {
            if (weakSelf.lock())
                failure();
        });
}

void TLFLoginVC::loadQuickLoginList()
{
    auto weakSelf = this->weakSelf<TLFLoginVC>();
    sendQuickLoginRequest(
        reqLogin, quickLoginListPath, Json::object(), false,
        [weakSelf](const Json& reply) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto items
                = reply.is_object() && reply.contains("quickloginResponse") ? reply["quickloginResponse"] : Json();
            // A missing or empty list leaves maryQuickLogin as it was, so on a new sheet WeChat is
            // not offered either. The footer is built all the same, just without buttons.
            if (items.is_array() && !items.empty()) {
                Json list = Json::array();
                // WeChat is put in front of the server's items, and only when its app is
                // installed. Three items from the server then make a list of four, so the bar
                // shows WeChat, the first two of them and the button for the rest.
                if (TLAuthShareEngine::authShareEngine(TLAuthShareEngine::typeWeChat)->isInstalled())
                    list.push_back({ { "quickLoginIcon", "weixin" }, { "quickLoginCode", "wechart" },
                        { "quickLoginName", "微信" } });
                for (auto& item : items)
                    list.push_back(item);
                strongSelf->maryQuickLogin = list;
            }
            strongSelf->buildQuickLoginBar();
        },
        [] {});
}

void TLFLoginVC::buildQuickLoginBar()
{
    if (!tableLogin)
        return;
    auto& device = DeviceProfile::shared();
    double width = device.screenWidth;
    double rowsHeight = 0;
    for (long row = 0; row < loginSheetRowCount; ++row)
        rowsHeight += tableViewHeightForRowAtIndexPath(*tableLogin, NSIndexPath::indexPathForRow(row, 0)).value_or(0);
    // The footer fills what the rows leave under the 64-point bar, plus 20. On a screen of 375 by
    // 667 without the captcha that is 667 - 250 - 64 + 20 = 373, and the strip of buttons starts
    // at 373 - 75 = 298.
    double footerHeight = device.screenHeight - rowsHeight - 64 + 20;
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRect { 0, 0, width, footerHeight });
    viewThrid = std::make_shared<UIView>();
    viewThrid->initWithFrame(CGRect { 0, footerHeight - 75, width, 45 });
    bool isWeChatInstalled = TLAuthShareEngine::authShareEngine(TLAuthShareEngine::typeWeChat)->isInstalled();
    auto info = TLBAppInfo::shared()->baseInfo;
    bool mayDownload = info && info->isDownloadURLImage();
    // Four places of 45 with gaps of 24 take 252 points, and this start centres them. On a screen
    // 375 wide it is 61.5, so the places begin at 61.5, 130.5, 199.5 and 268.5, the last for the
    // "更多" button. The start does not move when there are fewer buttons.
    double firstX = (width - 276 + 24) / 2;
    auto count = std::min<std::size_t>(3, maryQuickLogin.size());
    for (std::size_t index = 0; index < count; ++index) {
        auto button = TLBButton::getWithFrame(CGRect { firstX + 69 * static_cast<double>(index), 0, 45, 45 },
            TLBControlAction { self<TLFLoginVC>(), &TLFLoginVC::quickLoginClick });
        // The tag carries the list index, and quickLoginClick gets it back by subtracting the same
        // base.
        button->tag = quickLoginButtonTag + static_cast<long>(index);
        button->accessibilityLabel = JsonField::text(maryQuickLogin[index], "quickLoginName");
        auto placeholder = UIImage::imageNamed("default_49_11");
        button->setPlaceholderImage(placeholder);
        if (index == 0 && isWeChatInstalled && mayDownload) {
            button->setImage(UIImage::imageNamed("weixin"), UIControlState::Normal);
        } else {
            // The placeholder remains when the address gives no icon for this width.
            button->setImage(placeholder, UIControlState::Normal);
            if (auto address = quickLoginIconURL(JsonField::text(maryQuickLogin[index], "quickLoginIcon"), width))
                button->setImageURL(*address);
        }
        viewThrid->addSubview(button);
    }
    if (maryQuickLogin.size() > 3) {
        auto more = TLBButton::getWithFrame(CGRect { firstX + 207, 0, 45, 45 },
            TLBControlAction { self<TLFLoginVC>(), &TLFLoginVC::moreQuickLoginClick });
        more->tag = moreQuickLoginButtonTag;
        more->accessibilityLabel = "更多";
        more->setImage(UIImage::imageNamed("gengduo"), UIControlState::Normal);
        viewThrid->addSubview(more);
    }
    if (!maryQuickLogin.empty())
        footer->addSubview(viewThrid);
    tableLogin->setTableFooterView(footer);
}

void TLFLoginVC::quickLoginClick(UIControl& sender)
{
    // A tag below the base turns into a huge unsigned number, so the one comparison below rejects
    // it as well as an index past the end.
    auto index = static_cast<std::size_t>(sender.tag - quickLoginButtonTag);
    if (index >= maryQuickLogin.size())
        return;
    // A copy, because the item is read once more for the tracking after handleQuickLoginItem has
    // run.
    auto item = maryQuickLogin[index];
    handleQuickLoginItem(item);
    TLFLoginRegisterBCL::sendMaiMaYiBanDengLuWithProp27(Json(prop27), Json(JsonField::text(item, "quickLoginName")));
}

void TLFLoginVC::handleQuickLoginItem(const Json& item)
{
    // Three codes have a flow of their own, and any other code opens a screen that is given the
    // whole item. The spelling "wechart" is the one loadQuickLoginList writes into its own entry,
    // so the two must be changed together.
    auto code = JsonField::text(item, "quickLoginCode");
    auto weakSelf = this->weakSelf<TLFLoginVC>();
    if (code == "wechart") {
        TLAuthShareEngine::authShareEngine(TLAuthShareEngine::typeWeChat)
            ->authWithSuccessCallBack(
                [weakSelf](TLFAuthShareResult& result) {
                    if (auto strongSelf = weakSelf.lock())
                        strongSelf->weChatLogin(result.mdicResponse);
                },
                [weakSelf](TLFAuthShareResult&) {
                    if (auto strongSelf = weakSelf.lock())
                        strongSelf->loginFailed();
                });
    } else if (code == "alipay") {
        // Alipay is opened with a text signed by the server, so that text is fetched first and
        // handed to aliPayLogin.
        sendQuickLoginRequest(
            reqAuthParamOfAliPay, "/profile/alipaySign.jsp", Json::object(), false,
            [weakSelf](const Json& reply) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->aliPayLogin(reply);
            },
            [weakSelf] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->loginFailed();
            });
    } else if (code == "qq") {
        // A failed or cancelled QQ authorisation leaves the sheet as it was.
        TLAuthShareEngine::authShareEngine(TLAuthShareEngine::typeQQ)
            ->authWithSuccessCallBack(
                [weakSelf](TLFAuthShareResult& result) {
                    if (auto strongSelf = weakSelf.lock())
                        strongSelf->qqLogin(result.mdicResponse);
                },
                [](TLFAuthShareResult&) {});
    } else {
        pushQuickLoginScreen(item);
    }
}

void TLFLoginVC::pushQuickLoginScreen(const Json& item)
{
    pushByName("TLQuickLoginViewController", false,
        [item](NSObject& screen) { screen.performSelector("setQuickLoginInfo:", { Value(item) }); });
}

void TLFLoginVC::moreQuickLoginClick(UIControl&)
{
    auto popUp = std::make_shared<TLDThirdLogInView>();
    auto& device = DeviceProfile::shared();
    popUp->initWithFrame(CGRect { 0, 0, device.screenWidth, device.screenHeight });
    // The pop-up gets the whole list and not just the items it shows, so the index it reports fits
    // maryQuickLogin without any shift.
    popUp->setAryThirdLogin(maryQuickLogin);
    popUp->delegate = std::static_pointer_cast<TLDThirdLogInViewDelegate>(self<TLFLoginVC>());
    popUp->showViewThird();
}

void TLFLoginVC::thirdLoginView(TLDThirdLogInView&, long clickTheBtnIndex)
{
    // The list may have been replaced while the pop-up was open, so an index that no longer fits
    // is ignored.
    if (clickTheBtnIndex < 0 || static_cast<std::size_t>(clickTheBtnIndex) >= maryQuickLogin.size())
        return;
    pushQuickLoginScreen(maryQuickLogin[static_cast<std::size_t>(clickTheBtnIndex)]);
}

void TLFLoginVC::weChatLogin(const Json& answer)
{
    if (reqLogin)
        reqLogin->cancelRequest();
    auto code = JsonField::text(answer, "code");
    // An authorisation can come back without a code, and then there is nothing to send to the
    // server, so the login ends here as failed.
    if (code.empty()) {
        loginFailed();
        return;
    }
    auto weakSelf = this->weakSelf<TLFLoginVC>();
    // The reply itself is not read. The user's data comes from the profile request that follows,
    // as on the Alipay and QQ paths.
    sendQuickLoginRequest(
        reqLogin, "/profile/quicklogin/wechatQuickLoginRedirect.jsp", { { "code", code } }, true,
        [weakSelf](const Json&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->requestProfileA("登录流程:第三方登录:微信");
        },
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->loginFailed();
        });
}

// The signed text opens Alipay, its answer yields an authorisation code, the server takes the
// code, and the profile request completes the login. As long as the sheet is there, each failure
// in this method ends in loginFailed.
void TLFLoginVC::aliPayLogin(const Json& signReply)
{
    auto sign = JsonField::text(signReply, "signRequest");
    if (sign.empty()) {
        loginFailed();
        return;
    }
    auto weakSelf = this->weakSelf<TLFLoginVC>();
    AlipaySDK::defaultService()->auth_V2WithInfo(sign, "TuloEShop", [weakSelf](const Json& result) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (!result.is_object() || JsonField::text(result, "resultStatus") != "9000") {
            strongSelf->loginFailed();
            return;
        }
        auto fields = parseAlipayResult(JsonField::text(result, "result"));
        auto authCode = JsonField::text(fields, "auth_code");
        // The outer status alone is not enough: the result text carries a code of its own, and
        // both must fit before the authorisation code is sent on.
        if (JsonField::text(fields, "result_code") != "200" || authCode.empty()) {
            strongSelf->loginFailed();
            return;
        }
        strongSelf->sendQuickLoginRequest(
            strongSelf->reqAliPayAuthASeccess, "/profile/alipayLogin.jsp", { { "authCode", authCode } }, false,
            [weakSelf](const Json&) {
                if (auto screen = weakSelf.lock())
                    screen->requestProfileA("登录流程:第三方登录:支付宝");
            },
            [weakSelf] {
                if (auto screen = weakSelf.lock())
                    screen->loginFailed();
            });
    });
}

void TLFLoginVC::qqLogin(const Json& answer)
{
    // The names differ on the two sides: "accessToken" and "openId" from the answer go out as
    // "access_token" and "openid".
    Json params = {
        { "access_token", JsonField::text(answer, "accessToken") },
        { "openid", JsonField::text(answer, "openId") },
        { "nickName", JsonField::text(answer, "nickname") },
    };
    auto weakSelf = this->weakSelf<TLFLoginVC>();
    sendQuickLoginRequest(
        reqQQLogin, "/profile/qqLogin.jsp", params, false,
        [weakSelf](const Json&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->requestProfileA("登录流程:第三方登录:qq");
        },
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->loginFailed();
        });
}

void TLFLoginVC::requestProfileA(const std::string& trackingName)
{
    auto weakSelf = this->weakSelf<TLFLoginVC>();
    // The three outside logins meet here. The tracking name is the only thing that still tells
    // them apart, and it goes to the success beacon.
    sendQuickLoginRequest(
        reqInfo, "/profile/userProfileA.jsp", Json::object(), true,
        [weakSelf, trackingName](const Json& reply) {
            auto strongSelf = weakSelf.lock();
            // A profile that is not a dictionary ends the chain silently.
            if (!strongSelf || !reply.is_object())
                return;
            // This call dismisses the sheet, but strongSelf keeps it alive until the block ends.
            strongSelf->loginSuccessed(reply);
            TLFLoginRegisterBCL::sendMaiMaDengLuChengGongWithProp27(Json(trackingName), true);
        },
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->loginFailed();
        });
}

void TLFLoginVC::loginSuccessed(const Json& reply)
{
    auto protectedSelf = self<TLFLoginVC>();
    TLBAppInfo::shared()->isLoginStateChanged = true;
    TLFBaseUserInfo::shared()->isQuickLogin = true;
    auto user = TLFUserInfo::shared();
    user->setUserStatusWhenLoginSuccess();
    user->SetUserValue(reply);
    // Read after SetUserValue, so that the name comes from this reply and not from an earlier
    // user.
    auto name = user->strShowName();
    // The last argument is "YES" here and "NO" on the password path, which tells a stored outside
    // login from a password one. A user without a name to show is stored as "third_Name".
    TLSqlite::updateUserLoginData(name.empty() ? std::string("third_Name") : name, "third_password", "YES");
    TLBCommonTool::sendMessageToPodManager("TLFLoginRegisterManager", "loginSuccessOperation", {});
    // Going through closeSheet applies the rule about the account tab here too, whereas
    // loginSucceeded dismisses with animation each time.
    closeSheet();
}

void TLFLoginVC::loginFailed()
{
    // The server may have set cookies in an earlier step, for instance when only the profile
    // request failed, so they are dropped to leave no half-finished login behind. The sheet stays
    // open for another try.
    TLFNetCookie::cleanCookie();
    showAlertWithMessage("登录失败");
}
