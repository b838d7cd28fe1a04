/*
 * Runs the lucky-draw game behind its overlay: turns taps into service requests and replies into
 * the next screen. Joining asks the service first, and its reply decides between two routes.
 * Without a captcha the envelope is shown and opening it makes the draw; with one, the typed code
 * makes the draw, the result waits in tips and remark, and opening the envelope only reveals it.
 * isCaptcha remembers the route for the later steps. The requests share the one slot reqGoodLuck,
 * so a new one replaces the one under way and late answers are dropped.
 */
#include "src/home/activities/TLMoneyViewModel.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/analytics/tables/TLFShouYeBCL.h"
#include "src/foundation/SignedPairs.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilURL.h"
#include "src/network/TLNetWorkBase.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/TLToast.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMoneyViewModel, TULO_SHARED([] { return TLMoneyViewModel::shared(); }),
    TULO_CLASS_METHOD("showMoneyViewWithRootVc:msActivityID:",
        [](const Values& arguments) {
            auto root = arguments.empty() ? nullptr : arguments[0].objectAs<UIViewController>();
            // A missing id, or one that is not a string, becomes an empty id instead of an
            // exception from the JSON library.
            auto idValue = arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json();
            auto id = idValue.is_string() ? idValue.get<std::string>() : std::string();
            TLMoneyViewModel::shared()->showMoneyViewWithRootVc(root, id);
            return Value();
        }),
    TULO_CLASS_METHOD("refreshMoneyViewType:",
        [](const Values& arguments) {
            // Without an argument the type is 0, the join step.
            TLMoneyViewModel::shared()->refreshMoneyViewType(
                arguments.empty() ? 0 : JsonDescription::intValue(arguments[0].jsonOr(Json())));
            return Value();
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLMoneyViewModel& self, const Values&) {
        self.tldOp_loginSuccessAndWillDismiss();
        return Value();
    }))

namespace {

// A reply value that must be a non-empty dictionary.
const Json* replyDictionary(const Json& dictionary, const char* key)
{
    if (!dictionary.is_object())
        return nullptr;
    auto found = dictionary.find(key);
    // The pointer leads into the given JSON and is valid only as long as that lives. A missing
    // key, another type and an empty object all give null, so the handlers can go down level by
    // level with one test each.
    return found != dictionary.end() && found->is_object() && !found->empty() ? &*found : nullptr;
}

}

Ref<TLMoneyViewModel> TLMoneyViewModel::shared()
{
    static const Ref<TLMoneyViewModel> controller = std::make_shared<TLMoneyViewModel>();
    return controller;
}

void TLMoneyViewModel::showMoneyViewWithRootVc(const Ref<UIViewController>& root, const std::string& activityID)
{
    vcRoot = root;
    msActivityID = activityID;
    showMoneyView();
}

void TLMoneyViewModel::showMoneyView()
{
    auto user = TLFUserInfo::shared();
    bool loggedIn = user && user->baseInfo && user->baseInfo->isLogined;
    auto view = std::make_shared<TLMoneyView>();
    // A player who is already logged in skips the log-in step.
    view->initWithType(loggedIn ? TLMoneyViewJoin : TLMoneyViewLogIn);
    // The overlay refers back weakly, so the two do not keep each other alive.
    view->delegate = std::static_pointer_cast<TLMoneyViewDelegate>(self<TLMoneyViewModel>());
    viewMoney = view;
    if (auto root = vcRoot.lock())
        root->view()->addSubview(view);
}

// Hands the change to the main queue, as the overlay belongs to the main thread. It therefore
// happens after this call has returned, and not at all if no overlay has been shown by then.
void TLMoneyViewModel::refreshMoneyViewType(long long type)
{
    WeakRef<TLMoneyViewModel> weakSelf = self<TLMoneyViewModel>();
    DispatchQueue::main()->async([weakSelf, type] {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->viewMoney)
            strongSelf->viewMoney->noAnimationChangeViewsWithType(type);
    });
}

// Turns the intro's button from log in to join; the player still has to tap it.
void TLMoneyViewModel::tldOp_loginSuccessAndWillDismiss() { refreshMoneyViewType(TLMoneyViewJoin); }

void TLMoneyViewModel::tldBtnClickWithType(long long type)
{
    auto protectedSelf = self<TLMoneyViewModel>();
    auto root = vcRoot.lock();
    auto navigation = root ? root->navigationController() : nullptr;
    switch (type) {
    case TLMoneyBtnJoin:
        req_GoodLuckNum_URL();
        TLFShouYeBCL::goodLuckClickBCL(Json("立即参与"));
        break;
    case TLMoneyBtnLogIn:
        TLFLoginTool::toLoginVCWithCurrentVC(root, protectedSelf, Json(), nullptr);
        TLFShouYeBCL::goodLuckClickBCL(Json("立即登录"));
        break;
    case TLMoneyBtnVerifyPhone: {
        auto verify = std::make_shared<TLActivateCodeViewController>();
        verify->isFromePush = true;
        // The page keeps this callback, and a strong reference in it would tie the model's life to
        // the page.
        WeakRef<TLMoneyViewModel> weakSelf = protectedSelf;
        verify->clickBack = [weakSelf] {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto user = TLFUserInfo::shared();
            auto mobile = user ? user->mobile : std::string();
            // A stored number of up to 10 characters, an empty one included, counts as not
            // verified and leaves the intro at the phone step. With 11 or more the game goes
            // straight on to the join request, without another tap.
            if (Text::utf16Length(mobile) <= 10) {
                if (strongSelf->viewMoney)
                    strongSelf->viewMoney->noAnimationChangeViewsWithType(TLMoneyViewVerifyPhone);
            } else {
                strongSelf->req_GoodLuckNum_URL();
            }
        };
        if (navigation)
            navigation->pushViewController(verify, true);
        break;
    }
    case TLMoneyBtnOpen:
        // On the captcha route the draw was made when the code was typed, and its result is
        // waiting; another request here would draw a second time.
        if (isCaptcha)
            changeViews();
        else
            req_GoodLuck_URL(std::nullopt);
        TLFShouYeBCL::goodLuckClickBCL(Json("拆"));
        break;
    case TLMoneyBtnRules:
        req_GoodLuckActivityInfo_URL();
        TLFShouYeBCL::goodLuckClickBCL(Json("查看活动说明"));
        break;
    case TLMoneyBtnCoupons:
        JumpSupport::openAccountPage(302, navigation ? Value(navigation) : Value());
        TLFShouYeBCL::goodLuckClickBCL(Json("我的红券"));
        break;
    default:
        break;
    }
}

// The draw of the captcha route, made before the envelope is shown.
void TLMoneyViewModel::tldYZMWithText(const std::string& text)
{
    req_GoodLuck_URL(text);
    TLFShouYeBCL::goodLuckClickBCL(Json("请输入验证码"));
}

std::string TLMoneyViewModel::getpinjieString(const Json& parameters)
{
    return SignedPairs::join(parameters, "Secret=");
}

// The key enters only the copy that is hashed. For promId and mac the MD5 covers promId, mac and
// key, while the request carries promId, mac and sign.
Json TLMoneyViewModel::getSortDicMd5(const Json& parameters)
{
    Json withKey = parameters.is_object() ? parameters : Json::object();
    withKey["key"] = TLBCommonCrypto::keyOfGoodLuck();
    Json signed_ = parameters.is_object() ? parameters : Json::object();
    signed_["sign"] = TLBCommonCrypto::md5EncryptLower32(getpinjieString(withKey));
    return signed_;
}

// Sends a request in place of any other still under way. The handler runs after success and
// failure alike, so it must cope with a reply that is null or has another shape.
void TLMoneyViewModel::send(const std::string& url, Json parameters, bool isSigned, const Ref<UIView>& indicatorView,
    void (TLMoneyViewModel::*handler)(const Json&))
{
    if (reqGoodLuck)
        reqGoodLuck->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqGoodLuck = request;
    // Signed last, when the parameters are complete: one added afterwards would not be covered by
    // the sign.
    if (isSigned)
        parameters = getSortDicMd5(parameters);
    request->setIsNotShowToastView(true);
    WeakRef<TLMoneyViewModel> weakSelf = self<TLMoneyViewModel>();
    WeakRef<SBRequest> weakRequest = request;
    auto finish = [weakSelf, weakRequest, handler](TLBaseDataRequest&) {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        // Lets only the request now in the slot reach its handler, in case a replaced one still
        // answers.
        if (strongSelf && sent && strongSelf->reqGoodLuck == sent)
            ((*strongSelf).*handler)(sent->idHandleredResult);
    };
    request->reqWithViewParamsUrl(indicatorView, parameters, url, finish, finish);
}

void TLMoneyViewModel::req_GoodLuckActivityInfo_URL()
{
    send(TLComUtilURL::getGoodLuckActivityInfoURL(), Json { { "promId", msActivityID } }, false, viewMoney,
        &TLMoneyViewModel::handleGoodLuckActivityInfo);
}

void TLMoneyViewModel::req_GoodLuckNum_URL()
{
    auto device = TLBAppInfo::shared()->baseInfo->strUDID;
    send(TLComUtilURL::getGoodLuckNumURL(), Json { { "promId", msActivityID }, { "mac", device } }, true, viewMoney,
        &TLMoneyViewModel::handleGoodLuckNum);
}

void TLMoneyViewModel::req_GoodLuck_URL(const std::optional<std::string>& captcha)
{
    auto device = TLBAppInfo::shared()->baseInfo->strUDID;
    Json parameters { { "promId", msActivityID }, { "mac", device }, { "uuid", device } };
    // The captcha is left out altogether when none was typed.
    if (captcha)
        parameters["captcha"] = *captcha;
    // No view is passed for the indicator on the route without a captcha, where the envelope's
    // button already spins during the draw.
    send(TLComUtilURL::getGoodLuckURL(), parameters, true, isCaptcha ? Ref<UIView>(viewMoney) : nullptr,
        &TLMoneyViewModel::handleGoodLuck);
}

// Only "N" counts as a refusal, and its reason goes on the no-prize screen. A reply without a
// filled resp leaves the intro as it is, ready for another tap.
void TLMoneyViewModel::handleGoodLuckNum(const Json& reply)
{
    if (!reply.is_object() || !viewMoney)
        return;
    if (JsonField::textOrNumber(reply, "isSuccess") == "N") {
        viewMoney->changeViewsWithTypeTips(TLMoneyViewNoPrize, JsonField::textOrNumber(reply, "failReason"));
        return;
    }
    auto* response = replyDictionary(reply, "resp");
    if (!response)
        return;
    // Anything but "Y", a missing switch included, means the route without a captcha.
    isCaptcha = JsonField::textOrNumber(*response, "captchaSwitch") == "Y";
    // The captcha screen reuses the intro's label and so is changed in place, while the envelope
    // replaces the whole content with a fade.
    if (isCaptcha)
        viewMoney->noAnimationChangeViewsWithType(TLMoneyViewCaptcha);
    else
        viewMoney->changeViewsWithType(TLMoneyViewEnvelope);
}

void TLMoneyViewModel::handleGoodLuck(const Json& reply)
{
    if (!viewMoney)
        return;
    if (!reply.is_object()) {
        drawFailed(reply);
        return;
    }
    if (JsonField::textOrNumber(reply, "isSuccess") == "N") {
        auto reason = JsonField::textOrNumber(reply, "failReason");
        // A wrong captcha is recognised by the word in the reason's text. The player stays on the
        // captcha screen and gets a new picture, and the draw counts as not made.
        if (reason.find("验证码") != std::string::npos) {
            auto toast = std::make_shared<TLToast>();
            toast->initWithView(viewMoney, reason, 1);
            toast->show();
            viewMoney->req_URL_ImgYanZhengMa();
            return;
        }
        viewMoney->changeViewsWithTypeTips(TLMoneyViewNoPrize, reason);
        auto code = JsonField::textOrNumber(reply, "failCode");
        // The player has no draws left for this game: its id is stored under usedUpGameKey, or an
        // empty text if the reply names none.
        if (code == "user_no_count" || code == "user_no_count_mac") {
            auto* response = replyDictionary(reply, "resp");
            TLBTool::setNSUserDefaultsValue(
                Json(response ? JsonField::textOrNumber(*response, "promId") : std::string()), usedUpGameKey);
        }
        return;
    }
    auto* response = replyDictionary(reply, "resp");
    auto* data = response ? replyDictionary(*response, "data") : nullptr;
    // A reply that is no refusal but carries no data cannot be shown as a result and is treated as
    // a failed draw.
    if (!data) {
        drawFailed(reply);
        return;
    }
    // Stored instead of passed on, because on the captcha route the result is shown only when the
    // envelope is opened.
    tips = JsonField::textOrNumber(*data, "tips");
    remark = JsonField::textOrNumber(*data, "remark");
    if (isCaptcha)
        viewMoney->changeViewsWithType(TLMoneyViewEnvelope);
    else
        changeViews();
}

// Expects viewMoney to be set, which handleGoodLuck has checked.
void TLMoneyViewModel::drawFailed(const Json& reply)
{
    auto message = RequestFailure::ofAnswer(reply).message();
    // The envelope's open button spins until the next screen: a draw that brought no answer ends on the failure
    // screen, and the captcha screen, where nothing spins, says so and stays for another try.
    if (isCaptcha) {
        auto toast = std::make_shared<TLToast>();
        toast->initWithView(viewMoney, message, 1);
        toast->show();
        return;
    }
    viewMoney->changeViewsWithTypeTips(TLMoneyViewNoPrize, message);
}

// Shows the stored result. Only the exact remark for no prize leads to that screen; any other
// counts as a prize.
void TLMoneyViewModel::changeViews()
{
    if (viewMoney)
        viewMoney->changeViewsWithTypeTips(remark == noPrizeRemark ? TLMoneyViewNoPrize : TLMoneyViewPrize, tips);
}

// Opens the rules page if the reply has an address at resp, data, promExt, promUrl2. A gap at any
// level, or a failed request, leaves the address empty and ends in the toast.
void TLMoneyViewModel::handleGoodLuckActivityInfo(const Json& reply)
{
    auto* response = replyDictionary(reply, "resp");
    auto* data = response ? replyDictionary(*response, "data") : nullptr;
    auto* extension = data ? replyDictionary(*data, "promExt") : nullptr;
    auto address = extension ? JsonField::textOrNumber(*extension, "promUrl2") : std::string();
    // The text only has to contain "http" somewhere; it need not begin with it.
    if (address.find("http") != std::string::npos) {
        JumpSupport::openSchemeLink(vcRoot.lock(), { .strURL = address, .strTitle = std::string("活动说明") });
        return;
    }
    if (viewMoney) {
        auto toast = std::make_shared<TLToast>();
        toast->initWithView(viewMoney, "暂无活动说明", 1);
        toast->show();
    }
}
