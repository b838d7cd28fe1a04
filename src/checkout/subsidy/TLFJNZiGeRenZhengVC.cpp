/*
 * Runs the certification form of the subsidy: it shows the user's record in a table, checks the
 * entries and sends them either to be saved or as part of a purchase. The push type given by the
 * opener decides which request is sent, how back behaves and what a failed load does. Cells,
 * sheets and requests share modelJN, which viewDidLoad() creates before anything reads it. Each
 * appearance reloads the record unless the user returns from a side trip, and both ways of sending
 * pass through params4Purchase() and sendForm().
 */
#include "src/checkout/subsidy/TLFJNZiGeRenZhengVC.h"

#include "src/analytics/gateway/TLAppCount.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/subsidy/TLCJNZiGeRenZhengBottonView.h"
#include "src/checkout/subsidy/TLCJNZiGeRenZhengDefaultCell.h"
#include "src/checkout/subsidy/TLCJNZiGeRenZhengInfoCell.h"
#include "src/checkout/subsidy/TLCJNZiGeRenZhengTypeView.h"
#include "src/checkout/subsidy/TLCJNZiGeRenZhengUploadCell.h"
#include "src/checkout/subsidy/TLFJNZiGeRenZhengTipView.h"
#include "src/checkout/subsidy/TLFJieNengBuTieXuZhiVC.h"
#include "src/checkout/subsidy/TLMJNZiGeRenZhengModel.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

namespace {

// The push type as the opener gives it: a number, or a boolean read as its number.
long pushTypeOf(const Value& value)
{
    auto* json = value.json();
    if (!json)
        return TLJNZGRZPushTypeSave;
    // Booleans are handled first, so true counts as 1 and false as 0. A missing value, or one that
    // is not a number, falls back to the save type.
    if (json->is_boolean())
        return json->get<bool>() ? 1 : 0;
    return JsonNumber::integerOr<long>(*json, TLJNZGRZPushTypeSave);
}

bool isFilled(const std::optional<std::string>& text) { return text && !text->empty(); }

std::string textOr(const std::optional<std::string>& text) { return text.value_or(std::string()); }

}

// Registers the class by name, with a setter and a factory that can be called with untyped values.
// Each argument is checked for presence before it is read.
TULO_REGISTER_CLASS(TLFJNZiGeRenZhengVC,
    TULO_METHOD("setStrPageName4Prop27:",
        [](TLFJNZiGeRenZhengVC& screen, const Values& arguments) {
            auto* name = arguments.empty() ? nullptr : arguments[0].json();
            // A missing or non-string argument clears the page name instead of keeping the former
            // one.
            screen.strPageName4Prop27
                = name && name->is_string() ? std::optional(name->get<std::string>()) : std::nullopt;
            return Value();
        }),
    TULO_CLASS_METHOD("jnzgrzVCWithParams:push:", [](const Values& arguments) {
        auto params = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
        auto push = arguments.size() > 1 ? pushTypeOf(arguments[1]) : TLJNZGRZPushTypeSave;
        return Value(std::static_pointer_cast<NSObject>(TLFJNZiGeRenZhengVC::jnzgrzVCWithParams(params, push)));
    }))

TLFJNZiGeRenZhengVC::TLFJNZiGeRenZhengVC() = default;

TLFJNZiGeRenZhengVC::~TLFJNZiGeRenZhengVC()
{
    // The list holds copies of the references, but they point to the same requests, so cancelling
    // through them stops the real ones. Requests that were never sent are null and are skipped.
    for (auto& request : { reqUploadImage, reqSaveInfo, reqPurchase, reqGetInfo }) {
        if (request)
            request->cancelRequest();
    }
}

Ref<TLFJNZiGeRenZhengVC> TLFJNZiGeRenZhengVC::jnzgrzVCWithParams(const Json& params, long pushType)
{
    auto screen = std::make_shared<TLFJNZiGeRenZhengVC>();
    // Anything but an object is kept as null, and req_purchase() then starts from an empty set of
    // parameters.
    screen->dictParams4Origin = params.is_object() ? params : Json();
    screen->enumPushType = pushType;
    return screen;
}

void TLFJNZiGeRenZhengVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The model must exist before the table and the bottom bar are built, because the cells and
    // the bar's agreement state are read from it.
    modelJN = TLMJNZiGeRenZhengModel::demo();
    isFromCorpImage = false;
    isFromXunZhi = false;
    createNavBarViewWithTitle("节能补贴资格认证");
    createNavLeftBtnWithItem(std::string(), { self<TLFJNZiGeRenZhengVC>(), &TLFJNZiGeRenZhengVC::btnClickBack });
    auto& device = DeviceProfile::shared();
    // The table fills what lies between the 64 points at the top and the 44-point bar at the
    // bottom: on a 568-point screen it is 460 high.
    createTableViewWithFrame(
        CGRectMake(0, 64, device.screenWidth, device.screenHeight - 64 - 44), UITableViewStyle::Plain);
    auto bar = TLCJNZiGeRenZhengBottonView::zgrzBottomViewCallBack([weakScreen = weakSelf<TLFJNZiGeRenZhengVC>()] {
        if (auto screen = weakScreen.lock())
            screen->saveTapped();
    });
    // The save button starts in step with the model's agreement, and later clicks on the agreement
    // row update it through the cell's callback.
    bar->canClick2Save(modelJN->isAgree);
    view()->addSubview(bar);
    viewBottom = bar;
}

void TLFJNZiGeRenZhengVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Back from the photo road or the notice, what was typed stays; any other appearance reads the record.
    if (isFromCorpImage == isFromXunZhi)
        req_getInfo();
    // The flags are cleared on each appearance, so a side trip spares the typed text from one
    // reload only.
    isFromCorpImage = false;
    isFromXunZhi = false;
    TLAppCount::sendState("节能补贴资格认证", appCountData(strPageName4Prop27));
}

void TLFJNZiGeRenZhengVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

Json TLFJNZiGeRenZhengVC::appCountData(const std::optional<std::string>& prop27)
{
    Json data { { "channel", "节能补贴" }, { "prop27", textOr(prop27) } };
    for (auto* key : { "prop1", "prop2", "prop3", "prop4", "prop6" })
        data[key] = "节能补贴资格认证";
    return data;
}

void TLFJNZiGeRenZhengVC::pushScreen(const Ref<UIViewController>& screen)
{
    // Does nothing without a navigation controller or a screen, so callers may pass a failed
    // creation straight on.
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(screen, true);
}

// Back.

void TLFJNZiGeRenZhengVC::btnClickBack(UIControl&)
{
    // Popping may drop the last outside reference to the screen, so this one keeps it valid until
    // the method returns.
    auto protectedSelf = self<TLFJNZiGeRenZhengVC>();
    // In the purchase flow back leaves at once and discards what was typed; the question below
    // belongs to the save flow.
    if (enumPushType == TLJNZGRZPushTypePurchase) {
        if (auto navigation = navigationController())
            navigation->popViewControllerAnimated(true);
        return;
    }
    if (enumPushType != TLJNZGRZPushTypeSave)
        return;
    view()->endEditing(true);
    auto bar = viewBottom.lock();
    // The agreement picks the wording: an agreed form is asked whether to save, one not agreed
    // whether to accept the notice. In both the second button saves, so the alert's handler need
    // not tell them apart for that case.
    bool agreed = bar && bar->didUAgreeWithMe();
    showAlertWithMessage(agreed ? "是否保存当前页面信息" : "您是否同意《节能补贴须知》？",
        std::static_pointer_cast<UIAlertViewDelegate>(protectedSelf), agreed ? "返回" : "不同意",
        agreed ? "保存并返回" : "同意并保存");
}

void TLFJNZiGeRenZhengVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    auto protectedSelf = self<TLFJNZiGeRenZhengVC>();
    // The button that is not cancel only starts the save. The screen closes when the request
    // succeeds, so a refused form stays open for correction.
    if (buttonIndex != alert.cancelButtonIndex) {
        req_saveInfo();
        return;
    }
    auto bar = viewBottom.lock();
    // Cancel has two meanings, told apart by reading the agreement again: with it the button says
    // "返回" and the screen closes, without it "不同意" just dismisses the alert and the user stays.
    if (bar && bar->didUAgreeWithMe()) {
        if (auto navigation = navigationController())
            navigation->popViewControllerAnimated(true);
    }
}

// Table.

long TLFJNZiGeRenZhengVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return modelJN ? static_cast<long>(modelJN->intCellCount) : 0;
}

std::optional<CGFloat> TLFJNZiGeRenZhengVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    long rows = modelJN ? static_cast<long>(modelJN->intCellCount) : 9;
    // The table has one of two layouts, and extra shifts the rows after the third by one. With 9
    // rows: description 0, fields 1 to 3, gap 4, upload title 5, photos 6 and 7, agreement 8. With
    // 11 rows: description 0, fields 1 to 4, gap 5, upload title 6, photos 7 to 9, agreement 10.
    long extra = rows == 11 ? 1 : 0;
    if (row == 0)
        return TLCJNZiGeRenZhengDefaultCell::heightForDesc(textOr(modelJN->strJNDesc));
    if (row <= 3 + extra)
        return 44;
    if (row == 4 + extra)
        return 10;
    if (row == 5 + extra)
        return TLCJNZiGeRenZhengDefaultCell::heightForUploadTitle(textOr(modelJN->strUploadDesc));
    if (row == rows - 1)
        return 40;
    return 92;
}

Ref<UITableViewCell> TLFJNZiGeRenZhengVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    // The row arithmetic must agree with the height method above and with index(); a change in one
    // alone would give cells the height or photo of another row.
    long rows = static_cast<long>(modelJN->intCellCount);
    long extra = rows == 11 ? 1 : 0;
    auto weakScreen = weakSelf<TLFJNZiGeRenZhengVC>();
    if (row >= 1 && row <= 3 + extra) {
        // The field rows start at 1, so row 1 takes title 0, the real name. Title 3, the serial
        // number, is reached only by row 4 of the 11-row layout.
        auto infoType = static_cast<unsigned long>(row - 1);
        auto cell = TLCJNZiGeRenZhengInfoCell::zgrzInfoCell(tableView, infoType);
        const std::optional<std::string>* titles[] = { &modelJN->strRealNameTitle, &modelJN->strCertificateTypeTitle,
            &modelJN->strIDCardNumTitle, &modelJN->strSerialNumTitle };
        cell->infoCellTitle(textOr(*titles[infoType]), modelJN);
        cell->setIsDivider(row > 1);
        cell->isFirstCellFltX0 = false;
        return cell;
    }
    bool isPhotoRow = false;
    // index() serves as a test here, since it runs the block for photo rows alone.
    index(row, [&](long, unsigned long) { isPhotoRow = true; });
    if (isPhotoRow) {
        auto cell = TLCJNZiGeRenZhengUploadCell::zgrzUploadCell(tableView);
        unsigned long slot = 0;
        // The slot selects both the picture path and the caption: row 8 of 11 gives 8 - 7 = 1, the
        // reverse of the identity card. Slot 2 occurs only in the 11-row layout, so the three
        // captions suffice.
        index(row, [&](long, unsigned long found) { slot = found; });
        const std::optional<std::string>* captions[]
            = { &modelJN->strIDCardFront, &modelJN->strIDCardReverse, &modelJN->strOther };
        cell->uploadCell(textOr(modelJN->strServPath), textOr(modelJN->pathOf(slot)), textOr(*captions[slot]));
        cell->setIsDivider(slot > 0);
        cell->isFirstCellFltX0 = false;
        return cell;
    }
    auto cell = TLCJNZiGeRenZhengDefaultCell::zgrzDefaultCell(tableView);
    cell->setIsDivider(false);
    if (row == 0) {
        cell->setStrJNDesc(textOr(modelJN->strJNDesc));
    } else if (row == 4 + extra) {
        cell->setStrNormal("XXOO");
    } else if (row == 5 + extra) {
        cell->setStrUploadTitle(textOr(modelJN->strUploadTitle));
        cell->setStrUploadDesc(textOr(modelJN->strUploadDesc));
        cell->blockUploadTipClick = [weakScreen] {
            if (auto screen = weakScreen.lock())
                screen->showUploadTip();
        };
    } else {
        cell->setIsAgree(modelJN->isAgree);
        cell->setModelJN(modelJN);
        cell->setIsDivider(true);
        cell->isFirstCellFltX0 = false;
        // Reads the agreement from the model at the time of the click, not when the cell was made,
        // and passes it to the bar that allows saving. A released screen or bar is skipped.
        cell->blockReadmeClick = [weakScreen] {
            auto screen = weakScreen.lock();
            if (auto bar = screen ? screen->viewBottom.lock() : nullptr)
                bar->canClick2Save(screen->modelJN->isAgree);
        };
        cell->blockReadProvisionClick = [weakScreen] {
            if (auto screen = weakScreen.lock()) {
                // Set before the notice is pushed, so that viewWillAppear() on return does not
                // reload the record over the typed text.
                screen->isFromXunZhi = true;
                screen->pushScreen(std::make_shared<TLFJieNengBuTieXuZhiVC>());
            }
        };
    }
    return cell;
}

void TLFJNZiGeRenZhengVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    view()->endEditing(true);
    tableView.deselectRowAtIndexPath(indexPath, true);
    // The certificate type is row 2 in both layouts, so it needs no shift.
    if (indexPath.row() == 2) {
        showTypeList();
        return;
    }
    index(indexPath.row(), [this](long row, unsigned long) { uploadFileWithIndex(row); });
}

// Maps a table row to a photo slot: rows 6 and 7 of 9 become slots 0 and 1, rows 7 to 9 of 11
// become slots 0 to 2. The block runs at most once, before the method returns, so callers may
// capture locals by reference; for other rows it does not run.
void TLFJNZiGeRenZhengVC::index(long row, const std::function<void(long row, unsigned long slot)>& block) const
{
    long rows = modelJN ? static_cast<long>(modelJN->intCellCount) : 9;
    long first = rows == 11 ? 7 : 6;
    long last = rows == 11 ? 9 : 7;
    if (row >= first && row <= last)
        block(row, static_cast<unsigned long>(row - first));
}

void TLFJNZiGeRenZhengVC::showTypeList()
{
    typeSheet = std::make_shared<TLCActionSheet>();
    typeSheet->initWithFrame(CGRectZero);
    typeSheet->initTopViewWithTitle("证件类型", 44);
    auto list = TLCJNZiGeRenZhengTypeView::zgrzTypeView();
    // The screen holds the sheet, which is given the list carrying this block, so the screen is
    // captured weakly to avoid a cycle.
    list->blockSelectCertificateType = [weakScreen = weakSelf<TLFJNZiGeRenZhengVC>()](unsigned long type) {
        auto screen = weakScreen.lock();
        if (!screen)
            return;
        // The old type is read before it is overwritten, because only a real change may clear the
        // entries below.
        auto previous = screen->modelJN->enumCertificateType();
        screen->modelJN->setEnumCertificateType(type);
        if (type != previous) {
            // The serial number and the third photo belong to the former certificate. Left in
            // place, they would be sent with the new type, since params4Purchase() passes on
            // whatever is set. Choosing the same type again keeps them.
            screen->modelJN->strSerialNum.reset();
            screen->modelJN->setStrOtherPath(std::nullopt);
            if (screen->sbTableView)
                screen->sbTableView->reloadData();
        }
        if (screen->typeSheet)
            screen->typeSheet->close(nullptr);
    };
    typeSheet->initMainViewWithView(list);
    typeSheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    typeSheet->showInView(view(), nullptr);
}

void TLFJNZiGeRenZhengVC::showUploadTip()
{
    view()->endEditing(true);
    auto tip = TLFJNZiGeRenZhengTipView::zgrzTipView(modelJN->enumCertificateType());
    // Made transparent before it is added, so the overlay does not flash at full strength before
    // the fade begins.
    tip->setAlpha(0);
    view()->addSubview(tip);
    UIView::animateWithDuration(
        TLFJNZiGeRenZhengTipView::fadeSeconds, [tip] { tip->setAlpha(1); }, nullptr);
}

// Saving.

std::optional<Json> TLFJNZiGeRenZhengVC::params4Purchase()
{
    // Checks the form and builds the parameters common to saving and purchase. Only the first
    // failed check is shown, as a toast, and the empty result tells the caller to send nothing.
    auto& form = *modelJN;
    bool needsOther = form.enumCertificateType() != TLJNZGRZCertificateTypeIDCard;
    const char* refusal = nullptr;
    // The order matters: the emptiness test comes before the name is dereferenced for its length.
    // Length is counted in UTF-16 units, so 20 Chinese characters of one unit each pass, while an
    // emoji outside the basic plane uses two. The serial number and third photo are required only
    // when the type is not the identity card.
    if (!isFilled(form.strRealName))
        refusal = "姓名不能为空";
    else if (Text::utf16Length(*form.strRealName) > 20)
        refusal = "姓名不能大于20个字符";
    else if (!isFilled(form.strIDCardNum))
        refusal = "身份证号码不能为空";
    else if (needsOther && !isFilled(form.strSerialNum))
        refusal = "证件编号不能为空";
    else if (!isFilled(form.strIDCardFrontPath()) || !isFilled(form.strIDCardReversePath()))
        refusal = "身份证图片不能为空";
    else if (needsOther && !isFilled(form.strOtherPath()))
        refusal = "证件图片不能为空";
    if (refusal) {
        showToastWithMessage(std::string(refusal), 1.5f);
        return std::nullopt;
    }
    // Optional values that are not set are left out of the request instead of being sent as empty
    // text. The encrypted number is the exception: its key is present even when encryption yields
    // nothing, and then holds an empty string.
    Json params = Json::object();
    auto put = [&](const char* key, const std::optional<std::string>& value) {
        if (value)
            params[key] = *value;
    };
    put("name", form.strRealName);
    params["cardType"] = TLJNZGRZCertificate::serverCode(form.enumCertificateType());
    // Never logged: the number leaves the device only encrypted.
    params["idCardNo"]
        = TLBCommonCrypto::desEncrypt(textOr(form.strIDCardNum), TLBCommonCrypto::keyOfZGRZ()).value_or(std::string());
    put("otherCardNo", form.strSerialNum);
    put("idCardFrontUrl", form.strIDCardFrontPath());
    // The small "b" differs from the spelling of the front photo's key. JSON keys are
    // case-sensitive, so making the two alike would change the request.
    put("idCardbackUrl", form.strIDCardReversePath());
    put("otherUrl", form.strOtherPath());
    return params;
}

void TLFJNZiGeRenZhengVC::saveTapped()
{
    // Editing ends first, so that a field still in focus can finish before the form is read.
    view()->endEditing(true);
    if (enumPushType == TLJNZGRZPushTypePurchase)
        req_purchase();
    else if (enumPushType == TLJNZGRZPushTypeSave)
        req_saveInfo();
}

void TLFJNZiGeRenZhengVC::req_getInfo()
{
    // The request object is made once and reused; cancelling it before sending again drops a load
    // still under way from an earlier appearance.
    if (!reqGetInfo)
        reqGetInfo = std::make_shared<SBRequest>();
    reqGetInfo->cancelRequest();
    auto request = reqGetInfo;
    auto weakScreen = weakSelf<TLFJNZiGeRenZhengVC>();
    request->reqWithViewParamsUrlIsHTTPS(
        view(), Json::object(), CheckoutRequests::mobileURL("/order/checkoutV2/allowance/allowanceInfo.jsp"), true,
        [weakScreen](TLBaseDataRequest& answered) {
            auto screen = weakScreen.lock();
            if (!screen || !answered.idHandleredResult.is_object())
                return;
            auto info = std::make_shared<TLMJNZiGeRenZhengInfoModel>();
            info->toSelf(answered.idHandleredResult);
            // The reply is parsed into a separate record and then merged, so the screen keeps the
            // same model object that the cells already hold.
            screen->modelJN->fillFrom(*info);
            if (screen->sbTableView)
                screen->sbTableView->reloadData();
        },
        [weakScreen](TLBaseDataRequest&) {
            auto screen = weakScreen.lock();
            // A failed load closes the screen in the save flow only. In the purchase flow it
            // passes without a message, and the user can fill in the form by hand.
            if (!screen || screen->enumPushType != TLJNZGRZPushTypeSave)
                return;
            screen->showToastWithMessage(std::string("加载失败，请稍后重试"));
            if (auto navigation = screen->navigationController())
                navigation->popViewControllerAnimated(true);
        });
}

void TLFJNZiGeRenZhengVC::req_saveInfo()
{
    auto form = params4Purchase();
    if (!form)
        return;
    // The record's identifier is sent only when the model has one. The form is merged afterwards,
    // so its values win over an equal key.
    Json params = Json::object();
    if (modelJN->allowanceInfoId)
        params["allowanceInfoId"] = *modelJN->allowanceInfoId;
    params.update(*form);
    if (!reqSaveInfo)
        reqSaveInfo = std::make_shared<SBRequest>();
    sendForm(reqSaveInfo, "/order/checkoutV2/allowance/saveAllowanceInfo.jsp", params, false);
}

void TLFJNZiGeRenZhengVC::req_purchase()
{
    auto form = params4Purchase();
    if (!form)
        return;
    // Works on a copy of the opener's parameters, so a second attempt starts from the original
    // ones again. The form is merged on top and replaces entries with the same key.
    Json params = dictParams4Origin.is_object() ? dictParams4Origin : Json::object();
    params.update(*form);
    if (!reqPurchase)
        reqPurchase = std::make_shared<SBRequest>();
    sendForm(reqPurchase, "/order/cart/allowancePurchase.jsp", params, true);
}

// Sends either form and handles both outcomes. Cancelling first means that a second tap replaces
// the pending request instead of running beside it.
void TLFJNZiGeRenZhengVC::sendForm(
    const Ref<SBRequest>& request, const std::string& path, const Json& params, bool isPurchase)
{
    request->cancelRequest();
    auto weakScreen = weakSelf<TLFJNZiGeRenZhengVC>();
    // The identity number and the photos' paths go only over verified HTTPS.
    request->reqWithViewParamsUrlIsHTTPS(
        view(), params, CheckoutRequests::mobileURL(path), true,
        [weakScreen, isPurchase](TLBaseDataRequest&) {
            auto screen = weakScreen.lock();
            if (!screen)
                return;
            if (isPurchase) {
                // The next screen is created by its registered name, so its header is not needed
                // here. If the result is no view controller, the cast gives null and pushScreen()
                // ignores it.
                screen->pushScreen(std::dynamic_pointer_cast<UIViewController>(
                    ClassRegistry::shared().create("TLFJNBTTianXieDingDanVC")));
            } else if (auto navigation = screen->navigationController()) {
                navigation->popViewControllerAnimated(true);
            }
        },
        [weakScreen](TLBaseDataRequest& answered) {
            if (auto screen = weakScreen.lock())
                screen->formRefused(answered.idHandleredResult);
        });
}

void TLFJNZiGeRenZhengVC::formRefused(const Json& reply)
{
    // The object check comes first because value() throws on other JSON types. A missing key
    // yields null, which does not equal "E000".
    auto code = reply.is_object() ? reply.value("failCode", Json()) : Json();
    auto reason = reply.is_object() ? reply.value("failReason", Json()) : Json();
    // The server's own reason is shown only for this code and only if it is text. Another code, or
    // "E000" without a text reason, gets the general message that RequestFailure derives from the
    // reply.
    if (code == "E000" && reason.is_string())
        showToastWithMessage(reason.get<std::string>());
    else
        showToastWithMessage(RequestFailure::ofAnswer(reply).message());
}
