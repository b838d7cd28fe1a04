#include "src/shell/TLFCMSJump.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginVC.h"
#include "src/account/TLFUserInfo.h"
#include "tests/shell/jumps/JumpStandIns.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <gtest/gtest.h>

namespace {

using JumpStandIns::log;
using JumpStandIns::stackOf;
using Lines = std::vector<std::string>;

// A floor item or shortcut entry of the home page, as the content service sends them; texts may be null.
class CMSJumpTestItem final : public NSObject {
    TULO_OBJECT(CMSJumpTestItem, NSObject)
public:
    Json plugId;
    // Zero is both the default and a real floor code, the one that builds a digital page address,
    // so an item without a promsType can't be told from one of type 0.
    long long promsType { 0 };
    Json itemId;
    Json productID;
    Json skuID;
    Json keyProms;
    Json promsName;
    Json promsUrl;
    long long menuCode { 0 };
    Json menuName;
    Json menuLink;
};

// Fields are set by name, so each key in the argument has to be spelled like a property registered
// at the end of the file. Keys left out keep their defaults: null for the texts and ids, 0 for the
// two codes.
Ref<CMSJumpTestItem> makeItem(const Json& fields)
{
    auto item = std::make_shared<CMSJumpTestItem>();
    for (auto& [key, value] : fields.items())
        item->setValueForKey(key, Value(value));
    return item;
}

class TLFCMSJumpTest : public JumpTest {
protected:
    // The log of the jumps, with the web tracking dictionaries cut to their page name.
    static Lines jumps()
    {
        Lines found;
        for (auto entry : log()) {
            // The hybrid checks, and the login sheet's own tracking.
            if (entry.find("judgeIsJumpToHybridAppPlugId:withNav:") != std::string::npos
                || entry.rfind("bus TLFLoginRegisterManager", 0) == 0)
                continue;
            // The prefix is 25 characters long, so substr(25) starts at the dictionary's JSON.
            // That text must be an object for value() to work. A pageName of 促销专区:数码 gives
            // TLFSchemeModel.dicWebBCL=促销专区:数码, and a missing one gives a question mark.
            if (auto at = entry.find("TLFSchemeModel.dicWebBCL="); at == 0) {
                auto tracking = Json::parse(entry.substr(25), nullptr, false);
                entry = "TLFSchemeModel.dicWebBCL=" + tracking.value("pageName", std::string("?"));
            }
            found.push_back(entry);
        }
        return found;
    }
    static void logIn(bool isLogined) { TLFUserInfo::shared()->baseInfo->isLogined = isLogined; }
    // Looks for the sheet as the first controller of a navigation controller presented on the
    // root. Returns null when nothing or another kind of controller is presented, when the
    // navigation is empty, or when its first controller isn't a TLFLoginVC.
    Ref<TLFLoginVC> presentedSheet() const
    {
        auto navigation = std::dynamic_pointer_cast<UINavigationController>(host.root->presentedViewController());
        if (!navigation || navigation->viewControllers().empty())
            return nullptr;
        return std::dynamic_pointer_cast<TLFLoginVC>(navigation->viewControllers().front());
    }
};

const std::string webOpen = "TLFSchemeVC initSchemeVC:schemeModel:dictData: <UIViewController> <TLFSchemeModel> nil";

TEST_F(TLFCMSJumpTest, FloorItemsOpenTheirTargets)
{
    logIn(true);
    // Type 2 is the case with a choice: keyProms k9 leads to digital-k9.html, while an empty
    // keyProms falls back to promsUrl. A missing promsName leaves the title empty and turns the
    // tracking name into 促销专区:促销专区. Types 6 and 7 are expected to do nothing.
    struct Row {
        Json fields;
        Lines log;
        Lines pushed;
    } rows[] = {
        { { { "promsType", 0 }, { "promsName", "数码" } },
            { "TLFSchemeModel.strURL=https://m.tulo.example/digital-.html", "TLFSchemeModel.strTitle=数码",
                "TLFSchemeModel.dicWebBCL=促销专区:数码", webOpen },
            {} },
        { { { "promsType", 1 }, { "promsUrl", "https://m.tulo.example/p.html" } },
            { "TLFSchemeModel.strURL=https://m.tulo.example/p.html",
                "TLFSchemeModel.strTitle=", "TLFSchemeModel.dicWebBCL=促销专区:促销专区", webOpen },
            {} },
        { { { "promsType", 2 }, { "keyProms", "" }, { "promsUrl", "https://m.tulo.example/p.html" } },
            { "TLFSchemeModel.strURL=https://m.tulo.example/p.html",
                "TLFSchemeModel.strTitle=", "TLFSchemeModel.dicWebBCL=促销专区:促销专区", webOpen },
            {} },
        { { { "promsType", 2 }, { "keyProms", "k9" }, { "promsUrl", "https://m.tulo.example/p.html" } },
            { "TLFSchemeModel.strURL=https://m.tulo.example/digital-k9.html",
                "TLFSchemeModel.strTitle=", "TLFSchemeModel.dicWebBCL=促销专区:促销专区", webOpen },
            {} },
        { { { "promsType", 3 }, { "productID", "G3" }, { "skuID", "S3" } },
            { "TLFPTGoodsDetailController.goodsNo=G3", "TLFPTGoodsDetailController.skuId=S3",
                "TLFPTGoodsDetailController.prop27=主页" },
            { "TLFPTGoodsDetailController" } },
        { { { "promsType", 4 }, { "itemId", "R4" } },
            { "TLFQGDetailVC.strRushBuyId=R4", "TLFQGDetailVC.prop27=首页浮层" }, { "TLFQGDetailVC" } },
        { { { "promsType", 5 }, { "itemId", "P5" } },
            { "TLGroupDetailVC1405.salePromoItemId=P5", "TLGroupDetailVC1405.prop27=首页浮层" },
            { "TLGroupDetailVC1405" } },
        { { { "promsType", 8 } },
            { "bus TLMMovieManager pushMovieTabBarVCFromNav:pro27: <UINavigationController> 首页浮层" }, {} },
        { { { "promsType", 13 } },
            { "bus TLFJRPodManager pushToMyTulosWenQianDai:prop27: <UIViewController> 首页浮层" }, {} },
        { { { "promsType", 48 } },
            { "bus TLFJRPodManager pushToMyTulosWenQianDai:prop27: <UIViewController> 首页浮层" }, {} },
        { { { "promsType", 21 } },
            { "bus TLFJRPodManager podPushZhongChouHomeVCFormNav:Pro27: <UIViewController> 首页浮层" }, {} },
        { { { "promsType", 34 } }, { "bus TLFJRPodManager podPushPJHomeVCFromNav:Pro27: <UIViewController> 首页浮层" },
            {} },
        { { { "promsType", 37 } },
            { "bus TLFJRPodManager podPushQianHeHomeVCFromNav:Pro27: <UIViewController> 首页浮层" }, {} },
        { { { "promsType", 40 } },
            { "bus TLMMCManager pushMobileChargeVCFromNav:pro27: <UINavigationController> 首页浮层" }, {} },
        { { { "promsType", 47 }, { "productID", "Q1" } },
            { "bus TLFJRPodManager podPushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27: <UIViewController> "
              "<null> Q1  "
              "<null>" },
            {} },
        { { { "promsType", 55 } }, { "TLFJRPodManager podPushToJROneWinningHomeVC:Pro27: <UIViewController> 首页浮层" },
            {} },
        { { { "promsType", 6 } }, {}, {} },
        { { { "promsType", 7 } }, {}, {} },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.fields.dump());
        log().clear();
        // Pushed controllers pile up on the one navigation controller, so without this the
        // controller of the type 3 row would still be on the stack for type 4.
        host.navigation->popToRootViewControllerAnimated(false);
        TLFCMSJump::CMSGeneralJumpWithModel(makeItem(row.fields), host.root, "首页浮层", Json::object());
        EXPECT_EQ(jumps(), row.log);
        Lines stack = { "UIViewController" };
        stack.insert(stack.end(), row.pushed.begin(), row.pushed.end());
        EXPECT_EQ(stackOf(host.navigation), stack);
    }
}

TEST_F(TLFCMSJumpTest, ShortcutEntriesOpenTheirTargets)
{
    logIn(true);
    // The account rows share these three entries and differ in the type code: menu code 15 gives
    // 205, 16 gives 106 and 17 gives 105.
    auto accountPage = [](const char* code) {
        return Lines { "TLMJumpToMyTuloParam.nav=<UINavigationController>",
            "TLMJumpToMyTuloParam.jumpToMyTuloVCType=" + std::string(code),
            "TLFJumpToMyTulo pushToMyTulosVC: <TLMJumpToMyTuloParam>" };
    };
    auto pointsPage = accountPage("306");
    // Offset 2 puts the line after the nav and type entries and before the push, because the log
    // is compared in order.
    pointsPage.insert(pointsPage.begin() + 2, "TLMJumpToMyTuloParam.strProp27=更多服务");
    struct Row {
        Json fields;
        Lines log;
        // Code 38 is expected in both columns, as a bus call in the log and as TLFJRMineVC on the
        // stack. The other bus rows leave the stack at the root.
        Lines pushed;
    } rows[] = {
        { { { "menuCode", 5 } }, { "bus TLMMCManager pushMobileChargeVCFromNav:pro27: <UINavigationController> 主页" },
            {} },
        { { { "menuCode", 8 } },
            { "bus TLMMovieManager pushMovieTabBarVCFromNav:pro27: <UINavigationController> 主页" }, {} },
        { { { "menuCode", 32 }, { "menuName", "服务" }, { "menuLink", "https://m.tulo.example/s.html" } },
            { "TLFSchemeModel.strURL=https://m.tulo.example/s.html", "TLFSchemeModel.strTitle=服务",
                "TLFSchemeModel.dicWebBCL=促销专区:服务", webOpen },
            {} },
        { { { "menuCode", 13 } }, { "bus TLFJRPodManager pushToMyTulosWenQianDai:prop27: <UIViewController> 主页" },
            {} },
        { { { "menuCode", 14 } }, { "TLYaoYaoXingVC1406.prop27=主页" }, { "TLYaoYaoXingVC1406" } },
        { { { "menuCode", 15 } }, accountPage("205"), {} },
        { { { "menuCode", 16 } }, accountPage("106"), {} },
        { { { "menuCode", 17 } }, accountPage("105"), {} },
        { { { "menuCode", 30 } }, pointsPage, {} },
        { { { "menuCode", 19 } }, { "TLMAirTicketManager pushJPHomeVCFromNav:pro27: <UINavigationController> 主页" },
            {} },
        { { { "menuCode", 35 } }, { "bus TLFJRPodManager podPushP2PHomeVCFromNav:Pro27: <UIViewController> 主页" },
            {} },
        { { { "menuCode", 38 } },
            { "bus TLFJRPodManager podPushJRMineVCFromNav:Pro27: <UIViewController> 主页" },
            { "TLFJRMineVC" } },
        { { { "menuCode", 999 } }, { "TLGengDuoFuWuVC.prop27=主页" }, { "TLGengDuoFuWuVC" } },
        { { { "menuCode", 6 } }, {}, {} },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.fields.dump());
        log().clear();
        host.navigation->popToRootViewControllerAnimated(false);
        TLFCMSJump::CMSShortCutJumpWithModel(makeItem(row.fields), host.root, "主页", Json::object());
        EXPECT_EQ(jumps(), row.log);
        Lines stack = { "UIViewController" };
        stack.insert(stack.end(), row.pushed.begin(), row.pushed.end());
        EXPECT_EQ(stackOf(host.navigation), stack);
    }
}

TEST_F(TLFCMSJumpTest, LoggedOutTheWalletFloorOpensAfterTheLoginAndShortcutsOnlyAskForIt)
{
    logIn(false);
    TLFCMSJump::CMSGeneralJumpWithModel(makeItem({ { "promsType", 13 } }), host.root, std::nullopt, Json());
    auto sheet = presentedSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(jumps().empty());
    ASSERT_TRUE(sheet->loginSuccessBlock);
    logIn(true);
    sheet->loginSuccessBlock();
    // The source was passed as nullopt, which is logged as empty text, so the expected entry ends
    // in a space.
    EXPECT_EQ(jumps(), Lines { "bus TLFJRPodManager pushToMyTulosWenQianDai:prop27: <UIViewController> " });

    for (int code : { 13, 15, 16, 30, 38 }) {
        SCOPED_TRACE(code);
        // On the first pass the state is still true from the step above, and a logged-in user
        // would not be asked to log in.
        logIn(false);
        log().clear();
        // Takes down the sheet of the jump before, so that presentedSheet() can't return that one
        // in place of a new one.
        host.root->dismissViewControllerAnimated(false, nullptr);
        TLFCMSJump::CMSShortCutJumpWithModel(makeItem({ { "menuCode", code } }), host.root, "主页", Json());
        auto shortcutSheet = presentedSheet();
        ASSERT_TRUE(shortcutSheet);
        // With no block set, nothing continues the shortcut after the login, unlike the floor jump
        // above.
        EXPECT_FALSE(shortcutSheet->loginSuccessBlock);
        EXPECT_TRUE(jumps().empty());
    }
}

TEST_F(TLFCMSJumpTest, AnOpenedHybridPageEndsTheJump)
{
    // The key is the logged call without its arguments. Answering true tells the jump that a
    // hybrid page was opened.
    JumpStandIns::answers()["bus TLFHybridAppPodManager judgeIsJumpToHybridAppPlugId:withNav:"]
        = [](const Values&) { return Value(true); };
    // Type 3 and code 999 each push a controller when no hybrid page opens, so a stack with just
    // the root shows that the jump ended early.
    TLFCMSJump::CMSGeneralJumpWithModel(
        makeItem({ { "promsType", 3 }, { "plugId", "key_plug" } }), host.root, "主页", Json());
    TLFCMSJump::CMSShortCutJumpWithModel(
        makeItem({ { "menuCode", 999 }, { "plugId", "key_plug" } }), host.root, "主页", Json());
    // Compares log() itself because jumps() drops the hybrid checks; there is one line for each of
    // the two jumps. The outer parentheses keep the commas in the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(log(),
        (Lines { "bus TLFHybridAppPodManager judgeIsJumpToHybridAppPlugId:withNav: key_plug <UINavigationController>",
            "bus TLFHybridAppPodManager judgeIsJumpToHybridAppPlugId:withNav: key_plug <UINavigationController>" }));
    EXPECT_EQ(stackOf(host.navigation), Lines { "UIViewController" });
}

}

TULO_REGISTER_CLASS(CMSJumpTestItem, TULO_PROPERTY(plugId), TULO_PROPERTY(promsType), TULO_PROPERTY(itemId),
    TULO_PROPERTY(productID), TULO_PROPERTY(skuID), TULO_PROPERTY(keyProms), TULO_PROPERTY(promsName),
    TULO_PROPERTY(promsUrl), TULO_PROPERTY(menuCode), TULO_PROPERTY(menuName), TULO_PROPERTY(menuLink))
