/*
 * Turns a failed top-up request into the text to show, and leads the user to the login when the
 * session has ended. getErrorMessageWithReq takes the kind of request and the reply's code: a
 * network failure is looked at first, then 401, then the table for that kind. An empty result
 * tells the caller that there is nothing to show.
 */
#include "src/topup/common/TLMMCErrorInf.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/RequestFailure.h"
#include "src/shell/TPTabBarManager.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLMMCErrorInf)

namespace {

constexpr const char* maintenance = "该地区运营商临时维护或正在补货，请稍后再试";
constexpr const char* orderFault = "订单异常，请稍后重试";

}

std::string TLMMCErrorInf::getErrorMessageWithReq(
    long long kind, long long code, const Ref<NSObject>& vc, const Ref<NSObject>& delegate)
{
    // A send that got nothing has no code of the store's to look up: it is the network's failure.
    if (RequestFailure::beingReported().kind == RequestFailure::Kind::Network)
        return RequestFailure::networkMessage;
    // Comes before the tables, so a 401 means an ended session for every kind; the login takes the
    // place of a message.
    if (code == 401) {
        tlMobileChargeSessionExpired(vc, delegate);
        return {};
    }
    // Callers pass the kind as a fixed number: the coupon picker sends 8, the pay check of phone
    // credit and data orders 5. A kind outside 1 to 14 gives an empty text.
    switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
        return errorSYWith(kind, code);
    case 5:
        return errorListWith(kind, code);
    case 6:
        return errorListSearchWith(kind, code);
    case 7:
        return errorDetailSearchWith(kind, code);
    case 8:
        return errorUseCouponListWith(kind, code);
    case 9:
        return errorGetCouponListWith(kind, code);
    case 10:
        return errorGetCouponWith(kind, code);
    case 11:
        return errorIsSetPayPwdWith(code);
    case 12:
        return errorGetVerificationCodeWith(code);
    case 13:
        return errorCheckCodeWith(code);
    case 14:
        return errorGetGenOrderWith(code);
    default:
        return {};
    }
}

void TLMMCErrorInf::tlMobileChargeSessionExpired(const Ref<NSObject>& vc, const Ref<NSObject>& delegate)
{
    // The login flag is cleared before the manager is told and the login opens, so that neither
    // still finds the user marked as logged in.
    if (auto user = TLFUserInfo::shared(); user && user->baseInfo)
        user->baseInfo->isLogined = false;
    TLBCommonTool::sendMessageToPodManager("TLMMCManager", "mcErrorInfCallAppDelegate", {});
    // Several requests can fail with 401 close together; once the login is on show, the later ones
    // stop here instead of opening a second.
    if (checkShowLoginVC(TPTabBarManager::share()->curNavController()))
        return;
    TLFLoginTool::toLoginVCWithCurrentVC(vc, delegate, Json(), [] {});
}

bool TLMMCErrorInf::checkShowLoginVC(const Ref<UINavigationController>& navigation)
{
    // Without a navigation controller no login counts as being on show, so the caller goes on to
    // open it.
    if (!navigation)
        return false;
    auto last = navigation->topViewController();
    auto presented = last ? last->presentedViewController() : nullptr;
    Ref<UIViewController> top = presented;
    // The login may be presented inside a navigation controller, whose own top screen is then the
    // one to compare.
    if (auto presentedNavigation = std::dynamic_pointer_cast<UINavigationController>(presented))
        top = presentedNavigation->topViewController();
    return top && std::string_view(top->className()) == TLFLoginTool::sheetClassName;
}

std::string TLMMCErrorInf::errorSYWith(long long kind, long long code)
{
    // Kinds 1 to 4 share this function but not its rows: 404 reads as maintenance for 3 and 4, yet
    // gives kind 2 the default text, and kind 1 gets the default for every code.
    if (kind == 2 && (code == 40401 || code == 40402))
        return "未知的地区和运营商";
    if ((kind == 3 || kind == 4) && code == 404)
        return maintenance;
    return defaultMessage;
}

std::string TLMMCErrorInf::errorListWith(long long kind, long long code)
{
    if (kind == 5 && (code == 400 || code == 404))
        return orderFault;
    if (kind == 5 && code == 601)
        return "此订单该版本暂不支持支付";
    return defaultMessage;
}

std::string TLMMCErrorInf::errorListSearchWith(long long, long long) { return defaultMessage; }

std::string TLMMCErrorInf::errorDetailSearchWith(long long kind, long long code)
{
    return kind == 7 && (code == 400 || code == 404) ? orderFault : defaultMessage;
}

std::string TLMMCErrorInf::errorUseCouponListWith(long long kind, long long code)
{
    return kind == 8 && code == 404 ? "亲~没有可用的优惠券啦" : defaultMessage;
}

std::string TLMMCErrorInf::errorGetCouponListWith(long long, long long) { return defaultMessage; }

std::string TLMMCErrorInf::errorGetCouponWith(long long kind, long long code)
{
    if (kind != 10)
        return defaultMessage;
    // 200 has a text here too, so the result of this function is not always an error message.
    switch (code) {
    case 200:
        return "优惠券领取成功 ";
    case 400:
        return "优惠券异常，无法领取";
    case 404:
        return "优惠券已领取完";
    case 412:
        return "优惠券已达最大限领张数";
    default:
        return defaultMessage;
    }
}

std::string TLMMCErrorInf::errorIsSetPayPwdWith(long long) { return defaultMessage; }

std::string TLMMCErrorInf::errorGetVerificationCodeWith(long long) { return defaultMessage; }

std::string TLMMCErrorInf::errorCheckCodeWith(long long code) { return code == 40102 ? "验证码错误" : defaultMessage; }

std::string TLMMCErrorInf::errorGetGenOrderWith(long long code)
{
    switch (code) {
    case 404:
        return maintenance;
    case 40101:
        return "您输入的密码有误，请重新输入";
    // Kind 13 has its own wording for 40102 in errorCheckCodeWith, so a change to one text does
    // not reach the other.
    case 40102:
        return "您输入的验证码有误，请重新输入";
    case 40103:
        return "密码输入错误超过3次，请1小时后再试";
    case 40104:
        return "暂不支持的加密类型";
    default:
        return defaultMessage;
    }
}
