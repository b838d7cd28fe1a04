/*
 * Turns a failed game top-up request into the text a screen shows. getErrorMessageWithReq first
 * settles the cases that do not depend on the step (network failure, unknown kind, ended login)
 * and only then passes the code to the function of that kind. Most of those functions give the
 * default text; price, order creation, order detail and payment know codes of their own. The login
 * steps are forwarded to TLMMCErrorInf, so both top-up sides share one behaviour. The answer also
 * depends on what RequestFailure::beingReported() holds at the moment of the call, not on the
 * arguments alone.
 */
#include "src/topup/game/TLMMCGameErrorInf.h"

#include "src/network/RequestFailure.h"
#include "src/topup/common/TLMMCErrorInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMMCGameErrorInf)

namespace {

constexpr const char* gameMaintenance = "该地区运营商临时维护或正在补货，请稍后再试";

// Shared by kinds 9 and 10, so order detail and payment word the same fault alike: 500 and 505
// give the order text, 404 the default.
std::string gameOrderFaultOr(long long code)
{
    return code == 500 || code == 505 ? "订单异常，请稍后再试" : TLMMCGameErrorInf::defaultMessage;
}

}

std::string TLMMCGameErrorInf::getErrorMessageWithReq(
    long long kind, long long code, const Ref<NSObject>& vc, const Ref<NSObject>& delegate)
{
    // A send that got nothing has no code of the store's to look up: it is the network's failure.
    if (RequestFailure::beingReported().kind == RequestFailure::Kind::Network)
        return RequestFailure::networkMessage;
    // Kinds outside 1 to 10 leave here, so the switch's default below can only mean kind 10.
    if (kind < 1 || kind > 10)
        return defaultMessage;
    // Must come before the switch, since no function below knows 401: kind 6 would answer with the
    // default text and the login would stay. Kind 3 with 401 does go on and gets the default text.
    // Callers have to expect the empty string.
    if (kind >= 6 && code == 401) {
        tlMobileChargeSessionExpired(vc, delegate);
        return {};
    }
    switch (kind) {
    case 1:
        return errorGmaeListCode(code);
    case 2:
        return errorGameDetail(code);
    case 3:
        return errorPlatformInfo(code);
    case 4:
        return errorPlatformInfoWithTlp(code);
    case 5:
        return errorGoodsList(code);
    case 6:
        return errorTlPrice(code);
    case 7:
        return errorCrtOrder(code);
    case 8:
        return errorOrderLst(code);
    case 9:
        return errorOrderDetail(code);
    default:
        return errorOrderPaid(code);
    }
}

// The phone and data side ends a login the same way.
void TLMMCGameErrorInf::tlMobileChargeSessionExpired(const Ref<NSObject>& vc, const Ref<NSObject>& delegate)
{
    TLMMCErrorInf::tlMobileChargeSessionExpired(vc, delegate);
}

bool TLMMCGameErrorInf::checkShowLoginVC(const Ref<UINavigationController>& navigation)
{
    return TLMMCErrorInf::checkShowLoginVC(navigation);
}

std::string TLMMCGameErrorInf::errorGmaeListCode(long long) { return defaultMessage; }

std::string TLMMCGameErrorInf::errorGameDetail(long long) { return defaultMessage; }

std::string TLMMCGameErrorInf::errorPlatformInfo(long long) { return defaultMessage; }

std::string TLMMCGameErrorInf::errorPlatformInfoWithTlp(long long) { return defaultMessage; }

std::string TLMMCGameErrorInf::errorGoodsList(long long) { return defaultMessage; }

std::string TLMMCGameErrorInf::errorTlPrice(long long code) { return code == 404 ? gameMaintenance : defaultMessage; }

std::string TLMMCGameErrorInf::errorCrtOrder(long long code)
{
    // The two five-digit codes have a meaning only for order creation; the same 40101 under kind 6
    // gives the default text.
    switch (code) {
    case 404:
        return gameMaintenance;
    case 40101:
        return "您输入的密码有误，请重新输入";
    case 41201:
        return "您使用的优惠卷已过期，请重新选择优惠券";
    default:
        return defaultMessage;
    }
}

std::string TLMMCGameErrorInf::errorOrderLst(long long) { return defaultMessage; }

std::string TLMMCGameErrorInf::errorOrderDetail(long long code) { return gameOrderFaultOr(code); }

std::string TLMMCGameErrorInf::errorOrderPaid(long long code) { return gameOrderFaultOr(code); }
