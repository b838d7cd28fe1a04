/*
 * Turns a content item, read by key from a loosely typed model, into a web page, an app screen or
 * a call to another module by name. Both jump methods work alike: the hybrid page check comes
 * first and ends the jump if it opened something, then an integer code from the model picks the
 * target. The two numberings are separate, though some codes and helpers are shared. Where a login
 * is required, checkIsNeedLoginWithRootVC decides, and its true answer means that the caller must
 * not open the target itself.
 */
#include "src/shell/TLFCMSJump.h"

#include "src/shell/JumpSupport.h"
#include "src/shell/ShellSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/base/GoodsPageLink.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

using JumpSupport::busCall;

namespace {

constexpr const char* financeManagerName = "TLFJRPodManager";

// A text field of the model; nothing when absent or null.
std::optional<std::string> cmsText(const Ref<NSObject>& model, const char* key)
{
    if (!model)
        return std::nullopt;
    auto value = model->valueForKey(key);
    auto* json = value.json();
    if (!json || json->is_null())
        return std::nullopt;
    // A string is taken as it is, an empty one included, so a caller that treats "" as missing has
    // to test for it, as promsType 2 does. Other JSON values are turned into text.
    if (json->is_string())
        return json->get<std::string>();
    return JsonDescription::describe(*json);
}

// A null model or a value without JSON counts as 0. For menuCode that reaches the default and
// opens nothing, but 0 is a listed promsType and selects the digital page.
long long cmsInteger(const Ref<NSObject>& model, const char* key)
{
    if (!model)
        return 0;
    auto value = model->valueForKey(key);
    return value.json() ? JsonDescription::longLongValue(*value.json()) : 0;
}

Value cmsTextValue(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }

Value cmsNavigation(const Ref<UIViewController>& rootVC)
{
    auto navigation = rootVC ? rootVC->navigationController() : nullptr;
    return navigation ? Value(navigation) : Value();
}

Value cmsRoot(const Ref<UIViewController>& rootVC) { return rootVC ? Value(rootVC) : Value(); }

// True when the model named a hybrid plug-in page and it has been opened.
bool cmsOpenedHybridPage(const Ref<NSObject>& model, const Ref<UIViewController>& rootVC)
{
    // plugId is sent even when absent, as an empty Value; the other module decides, and a yes
    // stops the caller before its own switch.
    return TLBCommonTool::sendMessageToPodManagerCanBack("TLFHybridAppPodManager",
        "judgeIsJumpToHybridAppPlugId:withNav:", { cmsTextValue(cmsText(model, "plugId")), cmsNavigation(rootVC) })
        .isYes();
}

// Both jump methods give 21 and 33 to 37 the same meaning and share this table. The selectors are
// passed as text, so their spelling, "FormNav" for 21 included, is part of the call. The receiver
// gets the root screen itself, not its navigation controller, and an absent prop27 goes as an
// empty Value.
void cmsFinanceHome(long long code, const Ref<UIViewController>& rootVC, const std::optional<std::string>& prop27)
{
    const char* selector = nullptr;
    switch (code) {
    case 21:
        selector = "podPushZhongChouHomeVCFormNav:Pro27:";
        break;
    case 33:
        selector = "podPushJRHomeVCFromNav:Pro27:";
        break;
    case 34:
        selector = "podPushPJHomeVCFromNav:Pro27:";
        break;
    case 35:
        selector = "podPushP2PHomeVCFromNav:Pro27:";
        break;
    case 36:
        selector = "podPushGSHomeVCFromNav:Pro27:";
        break;
    case 37:
        selector = "podPushQianHeHomeVCFromNav:Pro27:";
        break;
    default:
        return;
    }
    busCall(financeManagerName, selector, { cmsRoot(rootVC), cmsTextValue(prop27) });
}

void cmsOneYuanDraw(const Ref<UIViewController>& rootVC, const std::string& prop27OrEmpty)
{
    ShellSupport::perform(
        financeManagerName, "podPushToJROneWinningHomeVC:Pro27:", { cmsRoot(rootVC), Value(prop27OrEmpty) });
}

void cmsWalletHome(const Ref<UIViewController>& rootVC, const std::string& prop27OrEmpty)
{
    busCall(financeManagerName, "pushToMyTulosWenQianDai:prop27:", { cmsRoot(rootVC), Value(prop27OrEmpty) });
}

Json cmsTracking(const std::optional<std::string>& name, const std::optional<std::string>& prop27)
{
    return TLWebBCLParams1503::getCuXiaoListBCL(
        Json(name.value_or(std::string())), Json(""), prop27 ? Json(*prop27) : Json());
}

Ref<UIViewController> cmsRootArgument(const Values& arguments)
{
    return arguments.size() > 1 ? arguments[1].objectAs<UIViewController>() : nullptr;
}

}

// Calls by name may leave out trailing arguments: without the first the model is null, without the
// second the root screen is. The fourth, dicMaiMa, is replaced by an empty Json.
TULO_REGISTER_CLASS(TLFCMSJump,
    TULO_CLASS_METHOD("CMSGeneralJumpWithModel:rootVC:prop27:dicMaiMa:",
        [](const Values& arguments) {
            TLFCMSJump::CMSGeneralJumpWithModel(arguments.empty() ? nullptr : arguments[0].object(),
                cmsRootArgument(arguments), JumpSupport::textArgument(arguments, 2), Json());
            return Value();
        }),
    TULO_CLASS_METHOD("CMSShortCutJumpWithModel:rootVC:prop27:dicMaiMa:", [](const Values& arguments) {
        TLFCMSJump::CMSShortCutJumpWithModel(arguments.empty() ? nullptr : arguments[0].object(),
            cmsRootArgument(arguments), JumpSupport::textArgument(arguments, 2), Json());
        return Value();
    }))

std::string TLFCMSJump::digitalPageURL(const std::string& key)
{
    return JumpSupport::mobileWebHost() + "/digital-" + key + ".html";
}

void TLFCMSJump::CMSGeneralJumpWithModel(const Ref<NSObject>& model, const Ref<UIViewController>& rootVC,
    const std::optional<std::string>& prop27, const Json&)
{
    if (cmsOpenedHybridPage(model, rootVC))
        return;
    auto navigation = rootVC ? rootVC->navigationController() : nullptr;
    auto prop27OrEmpty = prop27.value_or(std::string());
    auto name = cmsText(model, "promsName");
    auto key = cmsText(model, "keyProms");
    switch (cmsInteger(model, "promsType")) {
    case 0:
        enterWeb(digitalPageURL(key.value_or(std::string())), name, cmsTracking(name, prop27), rootVC);
        break;
    case 1:
        enterWeb(cmsText(model, "promsUrl"), name, cmsTracking(name, prop27), rootVC);
        break;
    case 2:
        // The key wins over the address: "a1" opens /digital-a1.html on the mobile host, while a
        // missing or empty key falls back to promsUrl. Type 0 uses the key alone and type 1 the
        // address alone.
        enterWeb(key && !key->empty() ? std::optional(digitalPageURL(*key)) : cmsText(model, "promsUrl"), name,
            cmsTracking(name, prop27), rootVC);
        break;
    case 3:
        // The prop27 sent here is the fixed "主页", not the caller's.
        GoodsPage::open(
            navigation, { .goodsNo = cmsText(model, "productID"), .skuId = cmsText(model, "skuID"), .prop27 = "主页" });
        break;
    case 4:
        JumpSupport::openScreen(navigation, "TLFQGDetailVC",
            { { "strRushBuyId", cmsTextValue(cmsText(model, "itemId")) }, { "prop27", cmsTextValue(prop27) } });
        break;
    case 5:
        JumpSupport::openScreen(navigation, "TLGroupDetailVC1405",
            { { "salePromoItemId", cmsTextValue(cmsText(model, "itemId")) }, { "prop27", cmsTextValue(prop27) } });
        break;
    case 8:
        busCall("TLMMovieManager", "pushMovieTabBarVCFromNav:pro27:", { cmsNavigation(rootVC), Value(prop27OrEmpty) });
        break;
    case 13:
    case 48: {
        // The wallet needs a login; the continuation runs now or after a successful one.
        WeakRef<UIViewController> weakRoot = rootVC;
        // The root screen is held weakly because the login may finish much later; if the screen is
        // gone by then, nothing opens.
        auto openWallet = [weakRoot, prop27OrEmpty] {
            if (auto root = weakRoot.lock())
                cmsWalletHome(root, prop27OrEmpty);
        };
        // One side runs the block, not both: for a logged-in user the check ignores it and answers
        // false, so it runs here; otherwise it is left to the login sheet. Running it regardless
        // would open the wallet before the login.
        if (!checkIsNeedLoginWithRootVC(rootVC, openWallet))
            openWallet();
        break;
    }
    case 21:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
        cmsFinanceHome(cmsInteger(model, "promsType"), rootVC, prop27);
        break;
    case 40:
        busCall("TLMMCManager", "pushMobileChargeVCFromNav:pro27:", { cmsNavigation(rootVC), Value(prop27OrEmpty) });
        break;
    case 47:
        // proID and pro27 go as empty Values, so the caller's prop27 does not reach this page; the
        // two ids become "" when the model has none.
        busCall(financeManagerName, "podPushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27:",
            { cmsRoot(rootVC), Value(), Value(cmsText(model, "productID").value_or(std::string())),
                Value(cmsText(model, "skuID").value_or(std::string())), Value() });
        break;
    case 55:
        cmsOneYuanDraw(rootVC, prop27OrEmpty);
        break;
    default:
        break;
    }
}

void TLFCMSJump::CMSShortCutJumpWithModel(const Ref<NSObject>& model, const Ref<UIViewController>& rootVC,
    const std::optional<std::string>& prop27, const Json&)
{
    if (cmsOpenedHybridPage(model, rootVC))
        return;
    auto navigation = rootVC ? rootVC->navigationController() : nullptr;
    auto prop27OrEmpty = prop27.value_or(std::string());
    auto code = cmsInteger(model, "menuCode");
    // The same number can mean different things in the two methods: 5 opens the mobile charge page
    // here but the group detail screen for promsType, where mobile charge is 40. Do not copy a
    // case across without checking its code.
    switch (code) {
    case 5:
        busCall("TLMMCManager", "pushMobileChargeVCFromNav:pro27:", { cmsNavigation(rootVC), cmsTextValue(prop27) });
        break;
    case 8:
        busCall("TLMMovieManager", "pushMovieTabBarVCFromNav:pro27:", { cmsNavigation(rootVC), cmsTextValue(prop27) });
        break;
    case 10:
    case 32: {
        auto name = cmsText(model, "menuName");
        enterWeb(cmsText(model, "menuLink"), name, cmsTracking(name, prop27), rootVC);
        break;
    }
    case 13:
        // With no block passed, nothing here carries on to the wallet after a login, unlike codes
        // 13 and 48 of the general jump; the entry has to be tapped again. Codes 15, 16, 30 and 38
        // work the same way.
        if (!checkIsNeedLoginWithRootVC(rootVC, nullptr))
            cmsWalletHome(rootVC, prop27OrEmpty);
        break;
    case 14:
        JumpSupport::openScreen(navigation, "TLYaoYaoXingVC1406", { { "prop27", Value("主页") } });
        break;
    case 15:
        if (!checkIsNeedLoginWithRootVC(rootVC, nullptr))
            JumpSupport::openAccountPage(205, cmsNavigation(rootVC));
        break;
    case 16:
        if (!checkIsNeedLoginWithRootVC(rootVC, nullptr))
            JumpSupport::openAccountPage(106, cmsNavigation(rootVC));
        break;
    case 17:
        // Opened without a login check, unlike account pages 205, 106 and 306.
        JumpSupport::openAccountPage(105, cmsNavigation(rootVC));
        break;
    case 19:
        ShellSupport::perform(
            "TLMAirTicketManager", "pushJPHomeVCFromNav:pro27:", { cmsNavigation(rootVC), cmsTextValue(prop27) });
        break;
    case 21:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
        cmsFinanceHome(code, rootVC, prop27);
        break;
    case 30:
        if (!checkIsNeedLoginWithRootVC(rootVC, nullptr))
            JumpSupport::openAccountPage(306, cmsNavigation(rootVC), "更多服务");
        break;
    case 38:
        if (!checkIsNeedLoginWithRootVC(rootVC, nullptr)) {
            // The finance account page reads no tracking referrer of its own: "主页" goes with the bus message.
            JumpSupport::openScreen(navigation, "TLFJRMineVC", {});
            busCall(financeManagerName, "podPushJRMineVCFromNav:Pro27:", { cmsRoot(rootVC), Value("主页") });
        }
        break;
    case 55:
        cmsOneYuanDraw(rootVC, prop27OrEmpty);
        break;
    case 999:
        JumpSupport::openScreen(navigation, "TLGengDuoFuWuVC", { { "prop27", Value("主页") } });
        break;
    default:
        break;
    }
}

void TLFCMSJump::enterWeb(const std::optional<std::string>& URL, const std::optional<std::string>& title,
    const std::optional<Json>& webBCL, const Ref<UIViewController>& rootVC)
{
    JumpSupport::SchemeLink link;
    link.strURL = URL.value_or(std::string());
    link.strTitle = title.value_or(std::string());
    link.dicWebBCL = webBCL;
    JumpSupport::openSchemeLink(rootVC, link);
}

bool TLFCMSJump::checkIsNeedLoginWithRootVC(
    const Ref<UIViewController>& rootVC, std::function<void()> loginSuccessBlock)
{
    auto userInfo = TLFUserInfo::shared();
    if (userInfo->isLoggedIn())
        return false;
    auto sheet = TLFLoginTool::toLoginVCWithCurrentVC(rootVC, rootVC, Json(), [] {});
    if (sheet) {
        // An empty function becomes an empty Value, because calling an empty std::function throws.
        // The callback holds its own copy of the function, so what that captures lives as long as
        // the callback does.
        Value block = loginSuccessBlock ? Value(Value::Callback([loginSuccessBlock](const Values&) {
            loginSuccessBlock();
            return Value();
        }))
                                        : Value();
        if (sheet->respondsToSelector(TLFLoginTool::setSuccessBlockSelector))
            sheet->performSelector(TLFLoginTool::setSuccessBlockSelector, { block });
    }
    // Also true when no sheet came back or it does not take the block; the caller stops all the
    // same, and the block is not run here.
    return true;
}
