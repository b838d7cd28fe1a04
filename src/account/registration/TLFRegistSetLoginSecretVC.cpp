#include "src/account/registration/TLFRegistSetLoginSecretVC.h"

#include "src/account/TLAccountAwait.h"
#include "src/account/TLAccountViews.h"
#include "src/account/TLFLoginRegisterCommon.h"
#include "src/account/TLFLoginVC.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/registration/TLRegisterSupport.h"
#include "src/foundation/FieldEdit.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/SBRequest.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFRegistSetLoginSecretVC)

namespace {

constexpr long secretRowCount = 8;

bool secretHasSymbol(const std::string& text) { return Regex("[~!@#$%\\^&*()_+\\-=]").firstMatch(text).has_value(); }
bool secretHasLetter(const std::string& text) { return Regex("[A-Za-z]").firstMatch(text).has_value(); }
bool secretHasDigit(const std::string& text) { return Regex("[0-9]").firstMatch(text).has_value(); }

}

TLFRegistSetLoginSecretVC::~TLFRegistSetLoginSecretVC()
{
    if (reqTiJiao)
        reqTiJiao->cancelRequest();
}

std::string TLFRegistSetLoginSecretVC::qiangDu(const std::string& text)
{
    int classes = (secretHasSymbol(text) ? 1 : 0) + (secretHasLetter(text) ? 1 : 0) + (secretHasDigit(text) ? 1 : 0);
    return classes == 3 ? "强" : classes == 2 ? "中" : "弱";
}

bool TLFRegistSetLoginSecretVC::isDigitsOnly(const std::string& text)
{
    return secretHasDigit(text) && !secretHasLetter(text) && !secretHasSymbol(text);
}

std::string TLFRegistSetLoginSecretVC::entryFault(const std::string& text)
{
    auto length = Text::utf16Length(text);
    // An entry with white space at either end would be sent without it: refuse it, so what is sent is what was
    // checked and typed.
    if (length < 6 || length > 20 || isDigitsOnly(text) || Text::trimWhitespaceAndNewlines(text) != text)
        return passwordRuleMessage;
    return {};
}

void TLFRegistSetLoginSecretVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
}

void TLFRegistSetLoginSecretVC::initVariable()
{
    double height = DeviceProfile::shared().screenHeight;
    aryHeightCell = { 50, 25, 30, 28, 25, 30, 44, height - 294 };
}

void TLFRegistSetLoginSecretVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFRegistSetLoginSecretVC::initNavView()
{
    createNavBarViewWithTitle(std::string("设置登录密码"));
    createNavLeftBtnWithItem(
        std::string(), { self<TLFRegistSetLoginSecretVC>(), &TLFRegistSetLoginSecretVC::btnClickBack });
    TLRegisterSupport::styleFlowNavigationBar(*this);
}

void TLFRegistSetLoginSecretVC::initMainViews()
{
    auto& device = DeviceProfile::shared();
    tableView = std::make_shared<UITableView>();
    tableView->initWithFrame(CGRect { 0, 64, device.screenWidth, device.screenHeight - 64 }, UITableViewStyle::Plain);
    tableView->scrollEnabled = false;
    tableView->setBackgroundColor(UIColor::whiteColor());
    tableView->setDataSource(self<TLFRegistSetLoginSecretVC>());
    tableView->setDelegate(self<TLFRegistSetLoginSecretVC>());
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->addTarget(self(), [weakSelf = this->weakSelf<TLFRegistSetLoginSecretVC>()](UIGestureRecognizer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->disableKeyboard();
    });
    tableView->addGestureRecognizer(tap);
    view()->addSubview(tableView);
}

void TLFRegistSetLoginSecretVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBTool::setStatusBarStyle(UIStatusBarStyle::Default, false);
    TLBUITools::showBottomView(false);
}

void TLFRegistSetLoginSecretVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    if (textfLoginSecret)
        textfLoginSecret->becomeFirstResponder();
}

void TLFRegistSetLoginSecretVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    TLBTool::recoverStatusBarStyle();
}

void TLFRegistSetLoginSecretVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFRegistSetLoginSecretVC::disableKeyboard()
{
    if (textfLoginSecret && textfLoginSecret->isFirstResponder())
        textfLoginSecret->resignFirstResponder();
    else if (textfEnsureLoginSecret && textfEnsureLoginSecret->isFirstResponder())
        textfEnsureLoginSecret->resignFirstResponder();
}

Ref<UITextField> TLFRegistSetLoginSecretVC::makeField(const std::string& placeholder)
{
    double width = DeviceProfile::shared().screenWidth;
    auto field = std::make_shared<UITextField>();
    field->initWithFrame(CGRect { 48, 0, width - 65, 25 });
    field->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLFRegistSetLoginSecretVC>());
    field->secureTextEntry = true;
    field->returnKeyType = UIReturnKeyType::Done;
    field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    field->setBackgroundColor(UIColor::clearColor());
    field->setPlaceholder(placeholder);
    field->setFont(UIFont::fontWithName("Arial", 14));
    auto weakSelf = this->weakSelf<TLFRegistSetLoginSecretVC>();
    field->addTarget(
        self(),
        [weakSelf](UIControl&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->stateOfButton();
        },
        UIControlEvents::EditingChanged);
    return field;
}

double TLFRegistSetLoginSecretVC::hintHeight(const std::string& text) const
{
    double width = DeviceProfile::shared().screenWidth;
    return TextMetrics::sizeWithFont(
        text, UIFont::boldSystemFontOfSize(13), CGSize { width - 75, 200 }, NSLineBreakMode::ByWordWrapping)
        .height;
}

long TLFRegistSetLoginSecretVC::tableViewNumberOfRowsInSection(UITableView&, long) { return secretRowCount; }

std::optional<CGFloat> TLFRegistSetLoginSecretVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    if (row == 2)
        return hintHeight(strFirst.empty() ? std::string(lengthRule) : strFirst + strSecond);
    if (row < 0 || row >= static_cast<long>(aryHeightCell.size()))
        return 0;
    return aryHeightCell[static_cast<std::size_t>(row)];
}

Ref<UITableViewCell> TLFRegistSetLoginSecretVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    auto identifier = "section" + std::to_string(indexPath.section()) + "row" + std::to_string(row);
    auto cell = table.dequeueReusableCellWithIdentifier(identifier);
    bool isNew = !cell;
    if (isNew) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setBackgroundColor(UIColor::clearColor());
    }
    double width = DeviceProfile::shared().screenWidth;
    auto content = cell->contentView();
    auto addFieldRow = [&](Ref<UITextField>& field, const std::string& placeholder) {
        if (!field)
            field = makeField(placeholder);
        if (isNew) {
            auto icon = std::make_shared<UIImageView>();
            icon->initWithFrame(CGRect { 21, 2, 14, 21 });
            icon->setImage(UIImage::imageNamed("mima"));
            content->addSubview(icon);
            auto line = std::make_shared<UIImageView>();
            line->initWithFrame(CGRect { 45, 24, width - 65, 1 });
            line->setImage(UIImage::imageNamed("line"));
            content->addSubview(line);
        }
        field->removeFromSuperview();
        content->addSubview(field);
    };
    switch (row) {
    case 1:
        addFieldRow(textfLoginSecret, " 请输入密码");
        textfLoginSecret->tag = passwordFieldTag;
        break;
    case 2:
        if (!labTiShi) {
            labTiShi = TLBLabel::getWithFrame(CGRect { 48, 0, width - 75, 0 }, std::string(),
                TLAccountViews::rgb(153, 153, 153), UIFont::systemFontOfSize(13));
            labTiShi->numberOfLines = 0;
        }
        labTiShi->removeFromSuperview();
        statueOfCustomn();
        content->addSubview(labTiShi);
        break;
    case 4:
        addFieldRow(textfEnsureLoginSecret, " 请再次输入密码");
        textfEnsureLoginSecret->tag = confirmationFieldTag;
        break;
    case 6:
        if (!btnTiJiao) {
            btnTiJiao = TLBButton::getTypeB20WithFrame(CGRect { 20, 0, width - 40, 42 },
                TLBControlAction { self<TLFRegistSetLoginSecretVC>(), &TLFRegistSetLoginSecretVC::btnClickHuoQv },
                "提交");
            btnTiJiao->titleLabel()->setFont(UIFont::systemFontOfSize(18));
            buttonStatue(false);
        }
        btnTiJiao->removeFromSuperview();
        content->addSubview(btnTiJiao);
        break;
    default:
        break;
    }
    return cell;
}

void TLFRegistSetLoginSecretVC::stateOfButton()
{
    bool bothHaveText = textfLoginSecret && !textfLoginSecret->text().empty() && textfEnsureLoginSecret
        && !textfEnsureLoginSecret->text().empty();
    buttonStatue(bothHaveText);
}

void TLFRegistSetLoginSecretVC::buttonStatue(bool isEnabled)
{
    if (btnTiJiao) {
        btnTiJiao->userInteractionEnabled = isEnabled;
        btnTiJiao->setAlpha(isEnabled ? 1 : 0.2);
    }
    if (!isEnabled)
        scheduleHint(0.2);
}

void TLFRegistSetLoginSecretVC::scheduleHint(double seconds)
{
    auto weakSelf = this->weakSelf<TLFRegistSetLoginSecretVC>();
    DispatchQueue::main()->after(seconds, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->statueOfCustomn();
    });
}

void TLFRegistSetLoginSecretVC::statueOfCustomn()
{
    if (!labTiShi)
        return;
    auto previous = strFirst;
    auto password = textfLoginSecret ? textfLoginSecret->text() : std::string();
    auto grey = TLAccountViews::rgb(153, 153, 153);
    if (!password.empty()) {
        strFirst = "密码强度：";
        strSecond = qiangDu(password);
        auto line = strFirst + strSecond;
        labTiShi->setText(line);
        labTiShi->setTextColor(grey);
        labTiShi->setTextColor(TLAccountViews::rgb(239, 48, 48), labTiShi->font(),
            NSRange { Text::utf16Length(strFirst), Text::utf16Length(strSecond) });
    } else {
        strFirst = lengthRule;
        strSecond.clear();
        labTiShi->setText(strFirst);
        labTiShi->setTextColor(grey);
    }
    auto frame = labTiShi->frame();
    frame.size.height = hintHeight(strFirst + strSecond);
    labTiShi->setFrame(frame);
    double width = DeviceProfile::shared().screenWidth;
    bool ruleWraps = TextMetrics::sizeWithFont(lengthRule, UIFont::systemFontOfSize(13), CGSize { width - 75, 200 },
                         NSLineBreakMode::ByWordWrapping)
                         .height
        > TextMetrics::sizeWithFont("6", UIFont::systemFontOfSize(13)).height;
    if (!previous.empty() && previous != strFirst && ruleWraps && tableView)
        tableView->reloadRowsAtIndexPaths({ NSIndexPath::indexPathForRow(2, 0) }, UITableViewRowAnimation::None);
}

std::optional<bool> TLFRegistSetLoginSecretVC::textField(UITextField& field, NSRange range, const std::string& string)
{
    if (string.empty()) {
        if (Text::utf16Length(field.text()) <= 1)
            scheduleHint(0.2);
        else
            scheduleHint(0.1);
        return true;
    }
    // A paste is judged by its last character; past the limit it goes in cut, over any selection it replaces.
    if (!Regex("[A-Za-z0-9~!@#$%\\^&*()_+\\-=]$").firstMatch(string).has_value())
        return false;
    scheduleHint(0.1);
    return FieldEdit::fitsWithin(field, range, string, 20);
}

void TLFRegistSetLoginSecretVC::textFieldDidEndEditing(UITextField& field)
{
    auto other = &field == textfLoginSecret.get() ? textfEnsureLoginSecret : textfLoginSecret;
    if (field.text().empty() || !other || !other->text().empty())
        return;
    auto length = Text::utf16Length(field.text());
    if (length < 6 || length > 20 || isDigitsOnly(field.text()))
        showToastWithMessage(std::string(passwordRuleMessage));
}

std::optional<bool> TLFRegistSetLoginSecretVC::textFieldShouldReturn(UITextField& field)
{
    field.resignFirstResponder();
    return true;
}

void TLFRegistSetLoginSecretVC::btnClickHuoQv(UIControl&)
{
    auto password = textfLoginSecret ? textfLoginSecret->text() : std::string();
    auto confirmation = textfEnsureLoginSecret ? textfEnsureLoginSecret->text() : std::string();
    auto fault = entryFault(password);
    if (fault.empty())
        fault = entryFault(confirmation);
    if (fault.empty() && password != confirmation)
        fault = "两次密码输入不一致，请重新输入";
    if (!fault.empty()) {
        showToastWithMessage(fault);
        return;
    }
    req_TiJiao_URL();
}

void TLFRegistSetLoginSecretVC::req_TiJiao_URL()
{
    if (textfLoginSecret)
        textfLoginSecret->resignFirstResponder();
    if (textfEnsureLoginSecret)
        textfEnsureLoginSecret->resignFirstResponder();
    auto password
        = Text::trimWhitespaceAndNewlines(textfEnsureLoginSecret ? textfEnsureLoginSecret->text() : std::string());
    auto number = Text::trimWhitespaceAndNewlines(strNumber);
    auto params = TLFLoginRegisterCommon::encryptZhuCeDict({ { "mobile", number }, { "passWord", password } });
    params["extendParams"] = TLRegisterSupport::extendParams();
    if (!submitGuard.take())
        return;
    auto request = std::make_shared<SBRequest>();
    request->releaseWhenEnded(submitGuard);
    reqTiJiao = request;
    auto weakSelf = this->weakSelf<TLFRegistSetLoginSecretVC>();
    // The password travels over HTTPS only, whatever the configuration's HTTPS switch says.
    request->reqWithViewParamsUrlIsHTTPS(
        view(), params, TLAccountAwait::mobileBase() + registerPath, true,
        [weakSelf, password](TLBaseDataRequest& finished) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->registered(finished.idHandleredResult, password);
        },
        [](TLBaseDataRequest&) {});
}

void TLFRegistSetLoginSecretVC::registered(const Json& reply, const std::string& password)
{
    TLAccountAwait::track("TLFLoginRegisterBCL",
        "sendMaiMaZhuCeChengGongWithProp27:shiFouPuTongZhuCe:", Json("注册流程:快速注册:获取密码"), Json(false));
    TLBTool::setNSUserDefaultsValue(
        TLBCommonCrypto::desEncrypt(strNumber, TLBCommonCrypto::keyOfLogin()).value_or(std::string()),
        TLFLoginVC::lastLoginNameDefault);
    TLSqlite::updateUserLoginData(strNumber, password, "NO");
    showToastWithMessage(std::string("注册成功"));
    auto weakSelf = this->weakSelf<TLFRegistSetLoginSecretVC>();
    WeakRef<UINavigationController> weakSheet = navigationController();
    DispatchQueue::main()->after(dismissDelaySeconds, [weakSelf, weakSheet] {
        if (auto strongSelf = weakSelf.lock()) {
            strongSelf->dismissRegist();
            return;
        }
        if (auto sheet = weakSheet.lock())
            sheet->dismissViewControllerAnimated(true);
    });
    auto user = TLFUserInfo::shared();
    user->setUserStatusWhenLoginSuccess();
    user->SetUserValue(reply.is_object() ? reply : Json::object());
}

void TLFRegistSetLoginSecretVC::dismissRegist()
{
    if (auto navigation = navigationController())
        navigation->dismissViewControllerAnimated(true, [] {});
}
