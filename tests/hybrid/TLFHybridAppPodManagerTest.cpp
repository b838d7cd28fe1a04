// The internal route table as the hybrid plug-in's manager fills it, and the manager's bus answers.

#include "src/hybrid/bus/TLFHybridAppPodManager.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/hybrid/container/TLFBybirdMainVC.h"
#include "src/shell/TLFRoutes.h"
#include "tests/hybrid/HybridPageStandIns.h"
#include "tests/hybrid/HybridTestSupport.h"

#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

using HybridPageStandIns::log;

class HybridRoutesTest : public HybridTest {
protected:
    void SetUp() override
    {
        HybridTest::SetUp();
        TLFRoutes::resetForTesting();
        TLFUserInfo::resetForTesting();
        log().clear();
        HybridPageStandIns::installBusDelegate();
        TLFHybridAppPodManager::singleManager()->regestHybridScheme();
        navigation = std::make_shared<UINavigationController>();
        root = std::make_shared<UIViewController>();
        navigation->initWithRootViewController(root);
    }
    void TearDown() override
    {
        TLFRoutes::resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
        HybridTest::TearDown();
    }

    bool open(const std::string& URL, const Value& rtn = {})
    {
        return TLFHybridAppPodManager::judgeIsJumpToHybridAppWithVC(root, URL, rtn);
    }
    Ref<TLFBybirdMainVC> hybridPage() const
    {
        return std::dynamic_pointer_cast<TLFBybirdMainVC>(navigation->topViewController());
    }

    Ref<UINavigationController> navigation;
    Ref<UIViewController> root;
    std::vector<HybridPageStandIns::ClassStandIn> standIns;
};

TEST_F(HybridRoutesTest, NativeRoutesOpenTheirScreensWithTheRouteParameters)
{
    standIns.push_back(HybridPageStandIns::recordingScreen(
        "TLFPTGoodsDetailController", { "goodsNo", "skuId", "isYuShou", "prop27" }));
    standIns.push_back(HybridPageStandIns::recordingScreen("TLDPHomeVC", { "prop27" }, { "initWithMerchantId:" }));
    standIns.push_back(
        HybridPageStandIns::recordingClass("TLMMCManager", { "pushMobileChargeVCFromNav:pro27:JumpToType:" }));
    standIns.push_back(HybridPageStandIns::recordingClass("TLFJRPodManager",
        { "podPushJRHomeVCFromNav:Pro27:", "pushToMyTulosWenQianDai:prop27:",
            "podPushZhongChouHomeVCFormNav:Pro27:" }));
    standIns.push_back(HybridPageStandIns::recordingClass(
        "TLFLoginTool", { "toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion:" }));

    struct Row {
        const char* URL;
        std::vector<std::string> expected;
        const char* topScreen;
    };
    const Row rows[] = {
        { "tulo://h5.pt.product.detail?goodsNo=A1&skuId=B2&isPresell=1",
            { "TLFPTGoodsDetailController.prop27=混合式APP", "TLFPTGoodsDetailController.goodsNo=A1",
                "TLFPTGoodsDetailController.skuId=B2", "TLFPTGoodsDetailController.isYuShou=true" },
            "TLFPTGoodsDetailController" },
        { "tulo://h5.pt.product.detail?goodsNo=A1&skuId=B2",
            { "TLFPTGoodsDetailController.prop27=混合式APP", "TLFPTGoodsDetailController.goodsNo=A1",
                "TLFPTGoodsDetailController.skuId=B2", "TLFPTGoodsDetailController.isYuShou=false" },
            "TLFPTGoodsDetailController" },
        { "tulo://virtual.mobilecharge.home?type=030", {}, nullptr },
        { "tulo://virtual.mobilecharge.home?type=020",
            { "TLMMCManager pushMobileChargeVCFromNav:pro27:JumpToType: UINavigationController 混合式APP 1" },
            nullptr },
        // Logged out: the login sheet only, and nothing opens after the login.
        { "tulo://finance.wenqiandai.home",
            { "TLFLoginTool toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion: UIViewController nil nil "
              "block" },
            nullptr },
        { "tulo://finance.home", { "TLFJRPodManager podPushJRHomeVCFromNav:Pro27: UIViewController 混合式APP" },
            nullptr },
        { "tulo://finance.croudfunding.home",
            { "TLFJRPodManager podPushZhongChouHomeVCFormNav:Pro27: UIViewController nil" }, nullptr },
        { "tulo://promotion.merchant.home", { "TLDPHomeVC.prop27=混合式APP", "TLDPHomeVC initWithMerchantId: " },
            "TLDPHomeVC" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.URL);
        log().clear();
        navigation->popToRootViewControllerAnimated(false);
        EXPECT_TRUE(open(row.URL));
        EXPECT_EQ(log(), row.expected);
        EXPECT_EQ(std::string(navigation->topViewController()->className()),
            row.topScreen ? row.topScreen : "UIViewController");
    }
}

TEST_F(HybridRoutesTest, HybridPagesOpenFromTheRouteAndThePathForm)
{
    std::vector<std::string> returned;
    Value rtn(Value::Callback([&](const Values& arguments) {
        returned.push_back(HybridPageStandIns::describe(arguments));
        return Value();
    }));
    struct Row {
        std::string URL;
        bool givesBlock;
        const char* plugId;
        std::optional<std::string> key;
        const char* startHtml;
        bool keepsBlock;
    };
    const Row rows[] = {
        { "https://finance.tulo.example/hybrid/duobao/my.html?x=1", true, "duobao", std::nullopt, "my.html?x=1", true },
        { "https://finance.tulo.example/hybrid/duobao/my.html", true, "duobao", std::nullopt, "my.html?", true },
        // "rb" from the query is text, never a return block.
        { "tulo://h5.global?id=abc&rb=1", true, "abc", std::nullopt, "", false },
        { "tulo://h5.global?id=abc&keyProms=k1&html=rule.html", false, "abc", "k1", "rule.html", false },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.URL);
        navigation->popToRootViewControllerAnimated(false);
        EXPECT_TRUE(open(row.URL, row.givesBlock ? rtn : Value()));
        auto page = hybridPage();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->plugId, row.plugId);
        EXPECT_EQ(page->key, row.key);
        EXPECT_EQ(page->startHtml, row.startHtml);
        EXPECT_EQ(bool(page->rtnBlock), row.keepsBlock);
    }
    navigation->popToRootViewControllerAnimated(false);
    open("https://finance.tulo.example/hybrid/duobao/my.html", rtn);
    hybridPage()->rtnBlock(hybridPage());
    EXPECT_EQ(returned, std::vector<std::string> { "TLFBybirdMainVC" });
}

TEST_F(HybridRoutesTest, UnknownRoutesAndUnsafePagesOpenNothing)
{
    struct Row {
        const char* URL;
        bool answer;
    };
    const Row rows[] = {
        { "tulo://no.such.route", false },
        { "https://finance.tulo.example/hybrid/duobao", false }, // Not three path parts.
        { "https://finance.tulo.example/other/duobao/my.html", false },
        // Handled by the route, but an id or page that would leave the package opens nothing.
        { "tulo://h5.global?id=..", true },
        { "tulo://h5.global?id=a%2Fb", true },
        { "tulo://h5.global?id=abc&html=../../secret.html", true },
        { "tulo://h5.global?id=abc&html=/etc/passwd", true },
        { "tulo://h5.global?id=abc&html=https://evil.example/x.html", true },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.URL);
        EXPECT_EQ(open(row.URL), row.answer);
        EXPECT_EQ(navigation->viewControllers().size(), 1u);
    }
    EXPECT_FALSE(TLFHybridAppPodManager::judgeIsJumpToHybridAppWithVC(root, std::nullopt));
}

TEST_F(HybridRoutesTest, PageTableURLsOpenTheirNativeScreenFirst)
{
    ClassInfo table;
    table.name = "TLFSchemeData";
    table.superclassName = "NSObject";
    table.classMethods.emplace("isSchemeUrl:", [](const Values& arguments) -> Value {
        return HybridPageStandIns::describe({ arguments.at(0) }) == "tulo://h5.global?id=abc";
    });
    table.classMethods.emplace("schemeUrl:schemeData:controller:", [](const Values& arguments) -> Value {
        log().push_back("schemeUrl " + HybridPageStandIns::describe(arguments));
        return true;
    });
    HybridPageStandIns::ClassStandIn standIn(std::move(table));
    EXPECT_TRUE(open("tulo://h5.global?id=abc"));
    EXPECT_EQ(log(), std::vector<std::string> { "schemeUrl tulo://h5.global?id=abc nil UIViewController" });
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "the route did not run";
}

TEST_F(HybridRoutesTest, KeyAndPlugInIdTextsOpenOnlyInTheirOneForm)
{
    const std::pair<const char*, bool> rows[]
        = { { "home_abc", true }, { "a_b_c", false }, { "abc", false }, { "", false }, { "k_..", false } };
    for (auto& [text, opens] : rows) {
        SCOPED_TRACE(text);
        navigation->popToRootViewControllerAnimated(false);
        auto answer = ClassRegistry::shared().perform(
            "TLFHybridAppPodManager", "judgeIsJumpToHybridAppPlugId:withNav:", { Value(text), Value(navigation) });
        EXPECT_EQ(answer.isYes(), opens);
        ASSERT_EQ(bool(hybridPage()), opens);
        if (opens) {
            EXPECT_EQ(hybridPage()->plugId, "abc");
            EXPECT_EQ(hybridPage()->key, "home");
        }
    }
}

TEST_F(HybridRoutesTest, TheAppDelegateHandsRouteURLsToTheDispatcher)
{
    auto delegate = ClassRegistry::shared().create("TLAppDelegate");
    ASSERT_TRUE(delegate);
    auto answer = delegate->performSelector(
        "synHandleMethodPluginUrl:nav:", { Value("tulo://h5.global?id=abc&keyProms=k"), Value(navigation) });
    EXPECT_TRUE(answer.isYes());
    ASSERT_TRUE(hybridPage());
    EXPECT_EQ(hybridPage()->key, "k");
    TLFRoutes::addRoute("tulo://value.route",
        [](const std::optional<Json>&, const Ref<UINavigationController>&, const Value&) { return Value("v"); });
    EXPECT_EQ(
        delegate->performSelector("synHandleMethodBackPluginUrl:nav:", { Value("tulo://value.route") }).description(),
        "v");
    EXPECT_FALSE(delegate->performSelector("synHandleMethodBackPluginUrl:nav:", { Value("tulo://none") }).isYes());
}

TEST(TLFRoutes, ParametersComeFromTheUnescapedQuery)
{
    struct Row {
        const char* URL;
        std::optional<Json> expected;
    };
    const Row rows[] = {
        { "tulo://h5.global?id=abc&keyProms=%E7%B2%BE&flag&x=1=2",
            Json { { "id", "abc" }, { "keyProms", "精" }, { "flag", "" }, { "x", "" } } },
        { "tulo://h5.global?id=a&id=b", Json { { "id", "b" } } },
        { "tulo://h5.global", std::nullopt },
        { "tulo://h5.global?", Json { { "", "" } } },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.URL);
        EXPECT_EQ(TLFRoutes::getParameterWithURL(row.URL), row.expected);
    }
}

TEST(TLFRoutes, ALaterRouteReplacesAndValuesComeBack)
{
    TLFRoutes::resetForTesting();
    TLFRoutes::addRoute("tulo://value.route/ignored?x=1",
        [](const std::optional<Json>&, const Ref<UINavigationController>&, const Value&) { return Value("first"); });
    TLFRoutes::addRoute("tulo://value.route",
        [](const std::optional<Json>& parameters, const Ref<UINavigationController>&, const Value&) {
            return Value(parameters ? parameters->value("n", "") : "none");
        });
    TLFRoutes::addRoute("not a url",
        [](const std::optional<Json>&, const Ref<UINavigationController>&, const Value&) { return Value("never"); });
    EXPECT_EQ(TLFRoutes::routeURLReturn("tulo://value.route?n=7", nullptr).description(), "7");
    EXPECT_FALSE(TLFRoutes::routeURLReturn("tulo://other.route", nullptr).isYes());
    EXPECT_TRUE(TLFRoutes::routeURL("tulo://value.route", nullptr));
    TLFRoutes::resetForTesting();
}

}
