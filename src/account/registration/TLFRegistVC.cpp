/*
 * Runs a four-row form that asks for an SMS code to a phone number. The row list is the centre of
 * it: the table's row count, heights and cells are all read from it, and showing the captcha means
 * rebuilding that list and reloading the table. The controls are made lazily while cells are
 * built, so code that runs earlier has to expect them to be null. Every change to an input ends in
 * one rule that decides whether the send button is live. A successful send pushes the next screen
 * with the number used, and a refusal is sorted by its failCode into an alert, a captcha row or a
 * toast.
 */
#include "src/account/registration/TLFRegistVC.h"

#include "src/account/TLAccountAwait.h"
#include "src/account/TLAccountViews.h"
#include "src/account/registration/TLFShuRuYanZhengMaVC.h"
#include "src/account/registration/TLRegistProtocolViewController.h"
#include "src/account/registration/TLRegisterSupport.h"
#include "src/foundation/MobileNumberInput.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBTool.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

// These two setters can be reached by selector name, so a caller can configure the screen without
// this header. The strings must match what callers send.
TULO_REGISTER_CLASS(TLFRegistVC,
    TULO_METHOD("setDelegate:",
        [](TLFRegistVC& self, const Values& arguments) {
            // An empty argument list clears the delegate. The member is a weak reference, so this
            // screen does not keep the delegate alive and has to lock it before each use.
            self.delegate = arguments.empty() ? nullptr : arguments[0].object();
            return Value();
        }),
    TULO_METHOD("setStrExsitUserNumner:", (NamedSetters::setText<TLFRegistVC, &TLFRegistVC::strExsitUserNumner>)))

namespace {

// Each kind has its own reuse identifier, so a dequeued cell has only ever shown that kind.
// fillCell relies on this when it takes a cell that has subviews to hold its icon already.
const char* registNumberCellIdentifier(long kind)
{
    switch (kind) {
    case TLE_RegistCellPhoneNumber:
        return "TLE_RegistCellPhoneNumber";
    case TLE_RegistCellYanZhengMa:
        return "TLE_RegistCellYanZhengMa";
    case TLE_RegistCellHQYanZhengMaButton:
        return "TLE_RegistCellHQYanZhengMaButton";
    case TLE_RegistCellAgreement:
        return "TLE_RegistCellAgreement";
    default:
        return "TLE_RegistCellEmpty";
    }
}

// Without the captcha the rows add up to 50 + 70 + 50 = 170 points, with it to 220. An unknown
// kind gets height 0 and so takes no space.
double registNumberRowHeight(long kind)
{
    switch (kind) {
    case TLE_RegistCellPhoneNumber:
    case TLE_RegistCellYanZhengMa:
    case TLE_RegistCellAgreement:
        return 50;
    case TLE_RegistCellHQYanZhengMaButton:
        return 70;
    default:
        return 0;
    }
}

Ref<UIImageView> registNumberIcon(const std::string& name)
{
    auto icon = std::make_shared<UIImageView>();
    // Centred in a 50-point row: 14.5 above, 21 of icon and 14.5 below. It ends at x = 34, clear
    // of the fields, which start at 54.
    icon->initWithFrame(CGRect { 20, 14.5, 14, 21 });
    icon->setImage(UIImage::imageNamed(name));
    return icon;
}

}

TLFRegistVC::~TLFRegistVC()
{
    // The callbacks hold this screen weakly, so a late reply would find nothing to act on;
    // cancelling also stops the request itself.
    if (reqYanZhengMa)
        reqYanZhengMa->cancelRequest();
}

void TLFRegistVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The row list has to exist before the table does, because the table's data source methods
    // read it. The captcha question comes last, so that its answer finds a table to reload.
    initVariable();
    initViews();
    auto weakSelf = this->weakSelf<TLFRegistVC>();
    TLBCommonTool::sendMessageToPodManager(
        "TLFLoginRegisterManager", "sendYZMReq:", { Value(Value::Callback([weakSelf](const Values& arguments) -> Value {
            // Only a JSON boolean true counts as a yes. No argument, a null or a value of another
            // type is taken as no captcha needed.
            auto* answer = arguments.empty() ? nullptr : arguments[0].json();
            if (auto strongSelf = weakSelf.lock())
                strongSelf->captchaNeedAnswered(answer && answer->is_boolean() && answer->get<bool>());
            return {};
        })) });
}

void TLFRegistVC::initVariable()
{
    maryTableViewCellKey.clear();
    buildTableCellType(false);
}

void TLFRegistVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFRegistVC::initNavView()
{
    createNavBarViewWithTitle(std::string("注册"));
    createNavLeftBtnWithItem(std::string(), { self<TLFRegistVC>(), &TLFRegistVC::btnClickBack });
    TLRegisterSupport::styleFlowNavigationBar(*this);
}

void TLFRegistVC::initMainViews()
{
    auto& device = DeviceProfile::shared();
    // The table starts 64 points down, below the navigation bar, and its height is cut by the same
    // amount: on a screen 667 high it is 603. Change both numbers together.
    tableView = TLBTableView::getWithFrame(
        CGRect { 0, 64, device.screenWidth, device.screenHeight - 64 }, self(), UITableViewStyle::Plain);
    tableView->setFuncIsPullDownValid(false, false, true);
    tableView->scrollEnabled = false;
    tableView->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(tableView);
}

void TLFRegistVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // viewWillDisappear recovers the status bar style that is set here, so the two calls belong
    // together.
    TLBTool::setStatusBarStyle(UIStatusBarStyle::Default, false);
    TLBUITools::showBottomView(false);
}

void TLFRegistVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    // The field is created by fillCell when its row is first built, so it is null if the table has
    // not asked for that cell yet.
    if (textfPhoneNumber)
        textfPhoneNumber->becomeFirstResponder();
}

void TLFRegistVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    TLBTool::recoverStatusBarStyle();
}

void TLFRegistVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFRegistVC::buildTableCellType(bool withCaptcha)
{
    // The position in this list is the row number. Without the captcha the button is row 1 and the
    // agreement row 2; with it they move to rows 2 and 3. Code therefore has to ask
    // tableViewCellTypeByRow for the kind and not compare row numbers.
    maryTableViewCellKey = { TLE_RegistCellPhoneNumber };
    if (withCaptcha)
        maryTableViewCellKey.push_back(TLE_RegistCellYanZhengMa);
    maryTableViewCellKey.push_back(TLE_RegistCellHQYanZhengMaButton);
    maryTableViewCellKey.push_back(TLE_RegistCellAgreement);
}

long TLFRegistVC::tableViewCellTypeByRow(long row) const
{
    // A row outside the list gives the empty kind, which has height 0 and no content, so a stale
    // index path from before a rebuild cannot read past the vector.
    if (row < 0 || row >= static_cast<long>(maryTableViewCellKey.size()))
        return TLE_RegistCellEmpty;
    return maryTableViewCellKey[static_cast<std::size_t>(row)];
}

void TLFRegistVC::captchaNeedAnswered(bool isNeeded)
{
    // An unchanged answer stops here, because a reload would build the captcha row again and fetch
    // another picture. The first answer of "no" therefore costs nothing, as the flag starts false.
    if (isNeeded == isShowYanZhengMa)
        return;
    isShowYanZhengMa = isNeeded;
    buildTableCellType(isNeeded);
    if (tableView)
        tableView->reloadData();
    // The rule has changed with the flag: once the captcha is shown, an empty captcha field keeps
    // the button off even if the number is complete.
    updateButton();
}

long TLFRegistVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(maryTableViewCellKey.size());
}

std::optional<CGFloat> TLFRegistVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return registNumberRowHeight(tableViewCellTypeByRow(indexPath.row()));
}

Ref<UITableViewCell> TLFRegistVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto kind = tableViewCellTypeByRow(indexPath.row());
    auto identifier = registNumberCellIdentifier(kind);
    auto cell = std::dynamic_pointer_cast<SBTableViewCell>(table.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<SBTableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
    }
    cell->setIndexPath(indexPath);
    // The agreement row's divider x is the whole screen width, which puts it past the right edge;
    // the captcha and button rows use 45. The number row keeps the cell's default, and since cells
    // are not shared between kinds, nothing has to be reset on reuse.
    if (kind == TLE_RegistCellYanZhengMa || kind == TLE_RegistCellHQYanZhengMaButton)
        cell->setFltCommonDividerX(45);
    else if (kind == TLE_RegistCellAgreement)
        cell->setFltCommonDividerX(DeviceProfile::shared().screenWidth);
    fillCell(*cell, kind);
    // Needed after each cell, not just the button's. With rows built top down, the button appears
    // while btnAllow is still null, so the rule fails; building the agreement row creates the
    // ticked box, and this call then turns the button on if a full number was prefilled.
    updateButton();
    return cell;
}

void TLFRegistVC::fillCell(UITableViewCell& cell, long kind)
{
    double width = DeviceProfile::shared().screenWidth;
    auto content = cell.contentView();
    // The fields and buttons are made once and moved onto whichever cell shows their row.
    auto place = [&](const Ref<UIView>& view) {
        view->removeFromSuperview();
        content->addSubview(view);
    };
    // Both text fields share this delegate, so the delegate methods tell them apart by address.
    auto fieldDelegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLFRegistVC>());
    switch (kind) {
    case TLE_RegistCellPhoneNumber:
        // The field is made once and kept by the controller, so typed text survives a table
        // reload. On a screen 375 wide it is 301 wide and ends at 355, leaving a margin of 20.
        if (!textfPhoneNumber) {
            textfPhoneNumber
                = TLBTextField::getWithFrame(CGRect { 54, 0, width - 74, 49 }, fieldDelegate, "请输入手机号码");
            textfPhoneNumber->keyboardType = UIKeyboardType::NumberPad;
            textfPhoneNumber->setClearButtonMode(UITextFieldViewMode::WhileEditing);
            textfPhoneNumber->addTarget(
                self<TLFRegistVC>(), &TLFRegistVC::textFieldEditChanged, UIControlEvents::EditingChanged);
            // The prefilled number is read only when the field is first made. Setting
            // strExsitUserNumner after that does not change what is shown.
            if (!strExsitUserNumner.empty())
                textfPhoneNumber->setText(strExsitUserNumner);
        }
        // A new cell has no subviews and gets its icon here. A reused cell still holds the icon
        // even when the field has been moved to another cell, so the icon is not added twice.
        if (content->subviews().empty())
            content->addSubview(registNumberIcon("shouji"));
        place(textfPhoneNumber);
        break;
    case TLE_RegistCellYanZhengMa:
        // The field and its picture button are made together, so one check covers both. At a width
        // of 375 the field ends at 270 and the picture runs from 280 to 355.
        if (!textfYanZhengMa) {
            textfYanZhengMa
                = TLBTextField::getWithFrame(CGRect { 54, 0, width - 105 - 54, 49 }, fieldDelegate, "请输入验证码");
            textfYanZhengMa->returnKeyType = UIReturnKeyType::Done;
            textfYanZhengMa->setClearButtonMode(UITextFieldViewMode::WhileEditing);
            textfYanZhengMa->addTarget(
                self<TLFRegistVC>(), &TLFRegistVC::textFieldEditChanged, UIControlEvents::EditingChanged);
            btnYanZhengMa = TLBButton::getWithFrame(CGRect { width - 95, 20, 75, 25 },
                TLBControlAction { self<TLFRegistVC>(), &TLFRegistVC::btnYanZhengMaImgClick });
            btnYanZhengMa->setBackgroundImage(UIImage::imageNamed("checkCode"), UIControlState::Normal);
            btnYanZhengMa->layer()->borderWidth = 1;
            btnYanZhengMa->layer()->borderColor = TLAccountViews::rgb(242, 242, 242);
        }
        if (content->subviews().empty())
            content->addSubview(registNumberIcon("yanzma"));
        place(textfYanZhengMa);
        place(btnYanZhengMa);
        // Every build of the captcha row brings a new picture.
        req_URL_ImgYanZhengMa();
        break;
    case TLE_RegistCellHQYanZhengMaButton:
        if (!btnHuoQvYanZhengMa) {
            btnHuoQvYanZhengMa = TLBButton::getTypeB21WithFrame(CGRect { 20, 20, width - 40, 42 },
                TLBControlAction { self<TLFRegistVC>(), &TLFRegistVC::btnClickHuoQv }, "获取验证码");
            btnHuoQvYanZhengMa->titleLabel()->setFont(UIFont::systemFontOfSize(18));
        }
        place(btnHuoQvYanZhengMa);
        break;
    case TLE_RegistCellAgreement:
        if (!btnAllow) {
            btnAllow = TLBButton::getWithFrame(
                CGRect { 20, 0, 50, 50 }, TLBControlAction { self<TLFRegistVC>(), &TLFRegistVC::btnTongYiClick });
            btnAllow->setImage(UIImage::imageNamed("choose"), UIControlState::Normal);
            btnAllow->setImage(UIImage::imageNamed("choose_press"), UIControlState::Selected);
            // Consent starts ticked. Because this runs only on the first build, a later reload
            // keeps whatever the user has chosen.
            btnAllow->setSelected(true);
            // The label belongs to this screen and keeps the tap handler, so a strong reference in
            // the handler would form a cycle and neither would be freed.
            auto weakSelf = this->weakSelf<TLFRegistVC>();
            labAgreement = TLRegisterSupport::agreementLabel(CGRect { 70, 15, width - 90, 20 }, 13,
                TLAccountViews::rgb(102, 102, 102), TLAccountViews::rgb(0, 102, 204),
                UIColor::colorWithRed(0, 102 / 255.0, 204 / 255.0, 0.8), weakSelf, [weakSelf] {
                    if (auto strongSelf = weakSelf.lock())
                        strongSelf->agreementClicked();
                });
        }
        place(btnAllow);
        place(labAgreement);
        break;
    default:
        break;
    }
}

bool TLFRegistVC::isHuoQuYanZhengMaEnabled() const
{
    auto number = textfPhoneNumber ? textfPhoneNumber->text() : std::string();
    // Only the length is tested here, on the raw text: any 11 UTF-16 units pass and 10 do not.
    // Whether they form a mobile number is decided in req_HuoQuClick_URL after the press.
    if (Text::utf16Length(number) != 11)
        return false;
    // The captcha counts only while its row is shown. Text left in a hidden captcha field neither
    // blocks the button nor is sent.
    if (isShowYanZhengMa && (!textfYanZhengMa || textfYanZhengMa->text().empty()))
        return false;
    return btnAllow && btnAllow->isSelected();
}

void TLFRegistVC::updateButton()
{
    if (btnHuoQvYanZhengMa)
        btnHuoQvYanZhengMa->setEnabled(isHuoQuYanZhengMaEnabled());
}

void TLFRegistVC::textFieldEditChanged(UIControl&) { updateButton(); }

std::optional<bool> TLFRegistVC::textField(UITextField& field, NSRange range, const std::string& string)
{
    if (&field != textfPhoneNumber.get())
        return true;
    // Copied before the rule runs, because the rule may write the field itself and return false.
    // Comparing the two texts tells that case from an edit that was simply refused.
    auto before = field.text();
    bool fieldMakesIt = MobileNumberInput::shouldChangeCharacters(field, range, string);
    // A number the field was given by the rule moves the button as typing does.
    if (!fieldMakesIt && field.text() != before)
        updateButton();
    return fieldMakesIt;
}

std::optional<bool> TLFRegistVC::textFieldShouldReturn(UITextField& field)
{
    // Return in the captcha field acts like pressing the button, so it has to pass the same rule
    // first. The keyboard closes either way.
    if (&field == textfYanZhengMa.get()) {
        field.resignFirstResponder();
        if (isHuoQuYanZhengMaEnabled())
            req_HuoQuClick_URL();
    }
    return true;
}

std::optional<bool> TLFRegistVC::textFieldShouldClear(UITextField&)
{
    // Either field emptied leaves the button's rule unmet.
    if (btnHuoQvYanZhengMa)
        btnHuoQvYanZhengMa->setEnabled(false);
    return true;
}

void TLFRegistVC::btnClickHuoQv(UIControl&) { req_HuoQuClick_URL(); }

void TLFRegistVC::btnTongYiClick(UIControl&)
{
    // The tick is flipped before the button is refreshed, as the rule reads the tick's new state.
    if (btnAllow)
        btnAllow->setSelected(!btnAllow->isSelected());
    updateButton();
}

void TLFRegistVC::btnYanZhengMaImgClick(UIControl&) { req_URL_ImgYanZhengMa(); }

void TLFRegistVC::req_URL_ImgYanZhengMa()
{
    // One loader is made on first use and kept for later pictures. If a load brings no picture,
    // the one already on the button stays.
    if (!captchaLoader)
        captchaLoader = std::make_shared<TLRegisterCaptchaLoader>();
    auto weakSelf = this->weakSelf<TLFRegistVC>();
    captchaLoader->load(view(), view(), [weakSelf](const Ref<UIImage>& picture) {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && picture && strongSelf->btnYanZhengMa)
            strongSelf->btnYanZhengMa->setImage(picture, UIControlState::Normal);
    });
}

void TLFRegistVC::agreementClicked()
{
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<TLRegistProtocolViewController>(), true);
}

void TLFRegistVC::req_HuoQuClick_URL()
{
    view()->endEditing(true);
    // The trimmed copy is what gets checked, sent and handed to the next screen; the field's own
    // text is left as typed.
    auto number = Text::trimWhitespaceAndNewlines(textfPhoneNumber ? textfPhoneNumber->text() : std::string());
    if (!TLBCheckRule::isMobileNumberForCode(number)) {
        showToastWithMessage(std::string("请输入正确的手机号"));
        return;
    }
    Json params = { { "mobile", number }, { "operateType", TLRegisterSupport::registrationOperateType } };
    // The captcha key is left out altogether while no captcha is shown, instead of being sent
    // empty.
    if (isShowYanZhengMa)
        params["captcha"] = Text::trimWhitespaceAndNewlines(textfYanZhengMa ? textfYanZhengMa->text() : std::string());
    params["c"] = TLRegisterSupport::deviceCode();
    // A second press replaces the first request, so one that is still running cannot also open a
    // code screen.
    if (reqYanZhengMa)
        reqYanZhengMa->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqYanZhengMa = request;
    // sendCodeFailed chooses between alert, captcha row and toast, so the request is told not to
    // show a toast of its own.
    request->setIsNotShowToastView(true);
    auto weakSelf = this->weakSelf<TLFRegistVC>();
    // The number is captured by value: the next screen gets the one the code was sent to, even if
    // the field is edited before the reply.
    request->reqWithViewParamsUrl(
        view(), params, TLAccountAwait::mobileBase() + TLRegisterSupport::sendCodePath,
        [weakSelf, number](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto next = std::make_shared<TLFShuRuYanZhengMaVC>();
            next->strPhoneNumber = number;
            if (auto navigation = strongSelf->navigationController())
                navigation->pushViewController(next, true);
        },
        [weakSelf](TLBaseDataRequest& failed) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->sendCodeFailed(failed.idHandleredResult);
        });
}

void TLFRegistVC::sendCodeFailed(const Json& reply)
{
    auto code = JsonField::text(reply, "failCode");
    auto reason = JsonField::text(reply, "failReason");
    // The number already has an account. "否" is button 0 and "是" button 1, which is the index
    // customAlertViewClickedButtonAtIndex checks; the tag links this alert to that handler.
    if (code == "E0002") {
        auto alert = std::make_shared<TLCusomAlertView>();
        alert->initWithContentView(nullptr, std::string("温馨提示"), reason, false,
            std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFRegistVC>()), std::string("否"), { "是" });
        alert->setMessageTextAlignment(NSTextAlignment::Center);
        alert->tag = existingAccountAlertTag;
        alert->show();
        return;
    }
    if (code == "E003") {
        // Set directly and not through captchaNeedAnswered, which returns early when the captcha
        // is already showing. Here the reload is wanted even then, because it brings a new
        // picture.
        isShowYanZhengMa = true;
        buildTableCellType(true);
        if (tableView)
            tableView->reloadData();
        updateButton();
        return;
    }
    // A refusal without words, or no answer at all, is told too: 获取验证码 is live again and pressed knowingly.
    showToastWithMessage(reason.empty() ? RequestFailure::ofAnswer(reply).message() : reason);
    // With the captcha on screen, this reload also fetches a new picture for the next try.
    if (tableView)
        tableView->reloadData();
}

void TLFRegistVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    if (alert.tag != existingAccountAlertTag || buttonIndex != 1)
        return;
    // The selector call or the pop may drop the last outside reference to this screen, so it holds
    // itself until the method returns.
    auto protectedSelf = self<TLFRegistVC>();
    auto login = delegate.lock();
    // If the delegate is gone or does not answer the selector, the user stays here with the number
    // still filled in.
    if (!login || !login->respondsToSelector("tldOpExsitUserName:"))
        return;
    // The delegate hears the number before the stack is popped, while the field that holds it is
    // certain to exist.
    login->performSelector(
        "tldOpExsitUserName:", { Value(textfPhoneNumber ? textfPhoneNumber->text() : std::string()) });
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}
