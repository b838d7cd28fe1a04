#include "src/account/centre/TLFShouYeBaseVC.h"

#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/analytics/tables/TLMyTuloBCL.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFShouYeBaseVC, TULO_PROPERTY(strComeProper27),
    TULO_PROPERTY(toMyTuloVCType), TULO_PROPERTY(strFromVCType), TULO_PROPERTY(isComeFromInSide),
    TULO_METHOD("pushToMyTulosVC:",
        [](TLFShouYeBaseVC& self, const Values& arguments) {
            self.pushToMyTulosVC(arguments.empty() ? nullptr : arguments[0].objectAs<TLMJumpToMyTuloParam>());
            return Value();
        }),
    TULO_METHOD("pushSubNavigation:withType:", [](TLFShouYeBaseVC& self, const Values& arguments) {
        auto* code = arguments.size() > 1 ? arguments[1].json() : nullptr;
        self.pushSubNavigation(arguments.empty() ? nullptr : arguments[0].objectAs<UINavigationController>(),
            code && code->is_number() ? code->get<long long>() : 0);
        return Value();
    }))

namespace {

// Codes below this are no account page.
constexpr long long firstPageCode = 100;

// The order list opens on one of its tabs; the label names that tab in the tracking action.
struct OrderListPage {
    long long code;
    long long realGoodType;
    const char* label;
};

constexpr OrderListPage orderListPages[] = {
    { 201, 1, "待支付" },
    { 202, 2, "待收货" },
    { 203, 3, "待评价" },
    { 205, 0, "全部订单" },
};

}

void TLFShouYeBaseVC::pushToMyTulosVC(const Ref<TLMJumpToMyTuloParam>& parameter)
{
    if (!parameter || parameter->jumpToMyTuloVCType < firstPageCode)
        return;
    auto protectedSelf = self<TLFShouYeBaseVC>();
    if (!parameter->strProp27.empty())
        strComeProper27 = parameter->strProp27;
    toMyTuloVCType = parameter->jumpToMyTuloVCType;
    if (!parameter->strFormVCType.empty())
        strFromVCType = parameter->strFormVCType;
    nav = parameter->nav;
    pushSubNavigation(parameter->nav, toMyTuloVCType);
}

void TLFShouYeBaseVC::pushSubNavigation(const Ref<UINavigationController>& navigation, long long code)
{
    if (code < firstPageCode)
        return;
    auto protectedSelf = self<TLFShouYeBaseVC>();
    auto own = navigationController();
    if (!navigation || navigation == own)
        isComeFromInSide = true;
    Ref<UIViewController> page;
    if (code < 200)
        page = getFloor1VC(code);
    else if (code < 300)
        page = getFloor2VC(code);
    else if (code < 400)
        page = getFloor3VC(code);
    else if (code < 500)
        page = getFloor4VC(code);
    else
        page = getFloor5VC(code);
    if (!page)
        return;

    if (auto screen = std::dynamic_pointer_cast<SBViewController>(page)) {
        if (!strComeProper27.empty())
            screen->prop27 = strComeProper27;
        else if (screen->prop27.empty())
            screen->prop27 = defaultPageSource;
    }
    strComeProper27.clear();

    auto target = navigation ? navigation : own;
    if (target)
        target->pushViewController(page, true);
    currentNav = target;
}

// FIXME: the account pages of codes 101 to 109, 204, 301 to 307, 401 to 408 and 501 to 513 (but 506 and 507)
// open nothing until their screens are built.
Ref<UIViewController> TLFShouYeBaseVC::getFloor1VC(long long) { return nullptr; }

Ref<UIViewController> TLFShouYeBaseVC::getFloor2VC(long long code)
{
    for (auto& page : orderListPages) {
        if (page.code != code)
            continue;
        auto list = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFOrderListMainVC"));
        if (!list)
            return nullptr;
        list->setValueForKey("segementViewType", Value(0LL));
        list->setValueForKey("realGoodType", Value(page.realGoodType));
        TLMyTuloBCL::sendMaiMaWithDingDanType(Json(page.label));
        return list;
    }
    return nullptr;
}

Ref<UIViewController> TLFShouYeBaseVC::getFloor3VC(long long) { return nullptr; }

Ref<UIViewController> TLFShouYeBaseVC::getFloor4VC(long long) { return nullptr; }

Ref<UIViewController> TLFShouYeBaseVC::getFloor5VC(long long code)
{
    // The prepaid-card orders: 506 those waiting for payment, 507 all of them.
    if (code != 506 && code != 507)
        return nullptr;
    auto orders = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFXDKOrderVC"));
    if (orders && code == 506)
        orders->setValueForKey("isWaitPay", Value(true));
    return orders;
}
