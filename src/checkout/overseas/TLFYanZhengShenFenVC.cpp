/*
 * Collects a buyer's name and identity number in a two-row table and saves them on the server. The
 * two fields are created once in viewDidLoad and handed to the rows, so the typed text belongs to
 * the screen and not to a cell. The button and the keyboard's Done key both lead to btnSureClick,
 * which checks the texts and then sends the request or skips it; a skipped and a successful save
 * both end in reqSucc_URL_saveUserIdentification. vcFromType decides prefilling, the server path
 * and the next screen, so it must be set before the view loads.
 */
#include "src/checkout/overseas/TLFYanZhengShenFenVC.h"

#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/network/LatestRequest.h"
#include "src/network/SBRequest.h"
#include "src/payment/TLSYTOrderSuccessVC1503.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

// An empty argument list gives 0, which for vcFromType means the fill-order case.
long identityInteger(const Values& arguments)
{
    return arguments.empty() ? 0 : JsonDescription::intValue(arguments[0].jsonOr(Json()));
}
}

// The setters are registered by name, so an opener can fill the screen without its C++ type.
// setStrProp27: feeds the value that appCountSendState_HWG reports as prop27, while setProp27:
// writes a separate field.
TULO_REGISTER_CLASS(TLFYanZhengShenFenVC, TULO_PROPERTY(vcFromType), TULO_PROPERTY(strOrderID),
    TULO_METHOD("setVcFromType:",
        [](TLFYanZhengShenFenVC& screen, const Values& arguments) {
            screen.vcFromType = identityInteger(arguments);
            return Value();
        }),
    TULO_METHOD("setVcMaiMaType:",
        [](TLFYanZhengShenFenVC& screen, const Values& arguments) {
            screen.vcMaiMaType = identityInteger(arguments);
            return Value();
        }),
    TULO_METHOD("setStrOrderID:", (NamedSetters::setText<TLFYanZhengShenFenVC, &TLFYanZhengShenFenVC::strOrderID>)),
    TULO_METHOD("setStrProp27:", (NamedSetters::setText<TLFYanZhengShenFenVC, &TLFYanZhengShenFenVC::strStrProp27>)),
    TULO_METHOD("setDictInfo:",
        [](TLFYanZhengShenFenVC& screen, const Values& arguments) {
            // Without an argument dictInfo becomes null, isPrefilled is then false and the form
            // opens empty.
            screen.dictInfo = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            return Value();
        }),
    TULO_METHOD("setProp27:", (NamedSetters::setText<TLFYanZhengShenFenVC, &TLFYanZhengShenFenVC::prop27>)))

using namespace DeliveryRecords;

namespace {

constexpr const char* footerNote = "请填写正确个人信息,并授权我们向海关进行申报.您的信息将被妥善保管和使用";

}

TLFYanZhengShenFenVC::~TLFYanZhengShenFenVC()
{
    // The pointer is null when the screen closes before anything was sent.
    if (reqYanZheng)
        reqYanZheng->cancelRequest();
}

void TLFYanZhengShenFenVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("身份验证");
    createNavLeftBtnWithItem(std::string(), { self<TLFYanZhengShenFenVC>(), &TLFYanZhengShenFenVC::backTapped });
    auto width = DeviceProfile::shared().screenWidth;
    auto height = DeviceProfile::shared().screenHeight;
    // Both fields must exist before the table asks for its rows. They start at x 85 to leave room
    // for the row's label: on a width of 320 a field is 230 wide and ends at 315.
    textfName
        = TLBTextField::getWithFrame(CGRectMake(85, 0, width - 90, 45), self<TLFYanZhengShenFenVC>(), "请输入姓名");
    textfIdentityNum = TLBTextField::getWithFrame(
        CGRectMake(85, 0, width - 90, 45), self<TLFYanZhengShenFenVC>(), "请输入中国居民身份证号");
    for (auto& field : { textfName, textfIdentityNum }) {
        field->setFont(UIFont::systemFontOfSize(13));
        field->setTextColor(grey(102));
    }
    textfName->returnKeyType = UIReturnKeyType::Next;
    textfIdentityNum->returnKeyType = UIReturnKeyType::Done;
    // For an order (vcFromType 1) the fields stay empty even if dictInfo was given.
    if (isPrefilled()) {
        textfName->setText(JsonField::plainDescription(dictInfo, "name"));
        // The number the server holds is shown masked; the person may type a new one in its place.
        textfIdentityNum->setText(
            PersonalNumberMask::identity(JsonField::plainDescription(dictInfo, "identificationNum")));
    }
    createTableViewWithIsKeyBoardResponse(true);
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, width, height - 64 - 185));
    footer->addSubview(TLBButton::getTypeB20WithFrame(CGRectMake(25, 0, width - 50, 45),
        { self<TLFYanZhengShenFenVC>(), &TLFYanZhengShenFenVC::btnSureClick }, "确定"));
    sbTableView->setTableFooterView(footer);
    // The page state is reported once per load, for the fill order with vcMaiMaType 0 only. It
    // reads strStrProp27, so that must be set by then.
    if (vcFromType == 0 && vcMaiMaType == 0)
        std::make_shared<TLSC_MaiMa>()->sendState(appCountSendState_HWG(), 2);
}

void TLFYanZhengShenFenVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFYanZhengShenFenVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    // The exchange stands first so that the flag is set on a prefilled form too. It returns the
    // old value: false at the first appearance, true on a later one, for example on coming back
    // from a screen pushed above, when the focus is left alone.
    if (std::exchange(hasAppeared, true) || isPrefilled())
        return;
    // The field lives in the first row: the rows are laid out before it can take the focus.
    sbTableView->layoutIfNeeded();
    textfName->becomeFirstResponder();
}

void TLFYanZhengShenFenVC::backTapped(UIControl&)
{
    view()->endEditing(true);
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

Ref<UITableViewCell> TLFYanZhengShenFenVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // A new cell is built at each call, but the field placed in it is the one the screen owns, so
    // a reload of the table does not lose what was typed.
    auto cell = std::make_shared<SBTableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFYanZhengShenFenVC_Cell");
    FillOrderRowSupport::prepareRow(*cell);
    auto label = cell->textLabel();
    label->setFont(UIFont::systemFontOfSize(14));
    label->setTextColor(grey(51));
    // Row 0 takes the name and the other row the number; the table reports exactly two rows.
    bool isName = indexPath.row() == 0;
    label->setText(isName ? "姓       名" : "身份证号");
    cell->contentView()->addSubview(isName ? textfName : textfIdentityNum);
    return cell;
}

Ref<UIView> TLFYanZhengShenFenVC::tableViewViewForFooterInSection(UITableView&, long)
{
    auto width = DeviceProfile::shared().screenWidth;
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, width, 80));
    // Measured with the same size and width the label is drawn with, so the height fits the
    // wrapped text; the label gets 8 points more. The footer's height of 80 has to agree with
    // tableViewHeightForFooterInSection.
    auto size = FillOrderRowSupport::textSize(footerNote, 12, width - 40, NSLineBreakMode::ByWordWrapping);
    auto note = labelIn(
        *footer, CGRectMake(20, 10, width - 40, size.height + 8), footerNote, UIFont::systemFontOfSize(12), grey(153));
    // Zero lifts the line limit; otherwise the note would be cut to one line.
    note->numberOfLines = 0;
    return footer;
}

void TLFYanZhengShenFenVC::textFieldDidBeginEditing(UITextField& field)
{
    // Once cleared, the field no longer shows the held number, and btnSureClick refuses an empty
    // one. Whoever touches this field must therefore type a number again, even if only the name
    // was to change.
    if (&field == textfIdentityNum.get() && showsStoredNumber())
        field.setText(std::string());
}

// No flag records an edit: the shown text is compared with the held number masked afresh. The test
// for an empty held number keeps an empty field from passing as a stored one.
bool TLFYanZhengShenFenVC::showsStoredNumber() const
{
    return isPrefilled() && !JsonField::plainDescription(dictInfo, "identificationNum").empty()
        && textfIdentityNum->text()
        == PersonalNumberMask::identity(JsonField::plainDescription(dictInfo, "identificationNum"));
}

std::optional<bool> TLFYanZhengShenFenVC::textFieldShouldReturn(UITextField& field)
{
    if (&field == textfName.get()) {
        textfIdentityNum->becomeFirstResponder();
    } else {
        // btnSureClick takes its sender by reference but does not read it, so a button of zero
        // size that is never shown will do.
        auto sender = TLBButton::getWithFrame(CGRectZero);
        btnSureClick(*sender);
    }
    return true;
}

// Checks the name first, then the number, and stops at the first empty one, so one message is
// shown at a time.
void TLFYanZhengShenFenVC::btnSureClick(UIControl&)
{
    // Checked after trimming, so a name of blanks never reaches customs as the buyer's name.
    if (TLBExtension::tlSpaceTrim(textfName->text()).empty()) {
        showToastWithMessage(std::string("姓名不能为空！"));
        return;
    }
    if (TLBExtension::tlSpaceTrim(textfIdentityNum->text()).empty()) {
        showToastWithMessage(std::string("身份证号不能为空！"));
        return;
    }
    // Editing ends only after both checks, so a refused form keeps the keyboard up for the
    // correction.
    view()->endEditing(true);
    // Nothing new to save: the server already holds this name and number.
    if (showsStoredNumber()
        && TLBExtension::tlSpaceTrim(textfName->text()) == JsonField::plainDescription(dictInfo, "name")) {
        // The handler ignores its reply, so an empty object is enough to go on as after a save.
        // showsStoredNumber implies vcFromType 0, so this path leads back to the fill order and
        // not to the pay page. A typed name that differs from the held one only by trailing blanks
        // still counts as unchanged.
        reqSucc_URL_saveUserIdentification(Json::object());
        return;
    }
    req_URL_saveUserIdentification();
}

void TLFYanZhengShenFenVC::req_URL_saveUserIdentification()
{
    // Never logged: the buyer's name and identity number. A number the server holds goes only if the person changed
    // it: the masked text is not the number, and the held one need not travel again.
    Json params { { "name", TLBExtension::tlSpaceTrim(textfName->text()) } };
    // With a changed name and an untouched masked number, the request carries the name alone.
    if (!showsStoredNumber())
        params["identificationNum"] = TLBExtension::tlSpaceTrim(textfIdentityNum->text());
    std::string path = "/haiwaigou/checkout/saveUserIdentification.jsp";
    // An order is saved through a path of its own and has to be named by its orderId; the
    // fill-order path gets no id.
    if (vcFromType == 1) {
        params["orderId"] = strOrderID;
        path = "/profile/order/saveUserIdentification.jsp";
    }
    auto request = std::make_shared<SBRequest>();
    auto current = keepAsLatestRequest(self<TLFYanZhengShenFenVC>(), &TLFYanZhengShenFenVC::reqYanZheng, request);
    // The identity goes only over verified HTTPS.
    request->reqWithViewParamsUrlIsHTTPS(
        view(), params, CheckoutRequests::mobileURL(path), true,
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            // The handler captures the request weakly, since a strong pointer would let the
            // request keep itself alive through its own handler. The reply is used only if both
            // the request and the screen are still there.
            auto request = weakRequest.lock();
            auto screen = current();
            if (request && screen)
                screen->reqSucc_URL_saveUserIdentification(request->idHandleredResult);
        },
        [current](TLBaseDataRequest&) { current(); });
}

// Continues after a save or a skipped one. For an order the pay page is pushed and this screen
// stays beneath it; otherwise the screen pops. Without a navigation controller nothing happens.
void TLFYanZhengShenFenVC::reqSucc_URL_saveUserIdentification(const Json&)
{
    auto navigation = navigationController();
    if (!navigation)
        return;
    if (vcFromType == 1) {
        auto pay = std::make_shared<TLSYTOrderSuccessVC1503>();
        pay->initWithOrderIds(std::vector<std::string> { strOrderID }, "2");
        navigation->pushViewController(pay, true);
        return;
    }
    navigation->popViewControllerAnimated(true);
}

// The texts are fixed except prop27, which is whatever the opener put into strStrProp27.
Json TLFYanZhengShenFenVC::appCountSendState_HWG() const
{
    return Json { { "pageName", "购物流程:海外购:填写订单:身份验证" }, { "channel", "海外购" },
        { "prop1", "购物流程:海外购流程" }, { "prop2", "购物流程:填写订单" },
        { "prop3", "购物流程:海外购流程:填写订单:身份验证" }, { "prop4", "购物流程:海外购流程:填写订单:身份验证" },
        { "prop6", "海外购流程:填写订单页" }, { "prop27", strStrProp27 } };
}
