// The native plug-ins as hybrid page script calls them: answers, device links, share content and login.

#include "src/hybrid/container/TLFNativeUtils.h"

#include "src/account/TLFUserInfo.h"
#include "src/hybrid/container/TLFBybirdMainVC.h"
#include "src/hybrid/container/TLFLoginNative.h"
#include "tests/hybrid/HybridPageStandIns.h"
#include "tests/hybrid/HybridTestSupport.h"

#include "platform/core/NSUserDefaults.h"
#include "src/ui/base/SBNavigationBarView.h"

#include "platform/ui/UIApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"
#include "platform/web/WebCommandDelegate.h"
#include "platform/web/WebViewEngine.h"

#include <nlohmann/json.hpp>

namespace {

using HybridPageStandIns::log;

class NativePlugInTest : public HybridScreenTest {
protected:
    void SetUp() override
    {
        HybridScreenTest::SetUp();
        TLFUserInfo::resetForTesting();
        log().clear();
        HybridPageStandIns::installBusDelegate();
        installTestPackage();
    }
    void TearDown() override
    {
        UIApplication::sharedApplication()->resetForTesting();
        NSUserDefaults::standardUserDefaults()->removeObjectForKey("areaInfo");
        HybridScreenTest::TearDown();
    }

    Ref<TLFBybirdMainVC> openPage(const char* key)
    {
        return openInstalledPage(key ? std::optional<std::string>(key) : std::nullopt);
    }
    // The answers the page received since the last call, as "status message".
    std::vector<std::string> call(const Ref<TLFBybirdMainVC>& page, const std::string& service,
        const std::string& action, const Json& arguments = Json::array())
    {
        auto before = page->commandDelegate->pageCallbacks().size();
        page->webViewEngine->receivePageCall(service, action, arguments, "cb");
        std::vector<std::string> answers;
        auto callbacks = page->commandDelegate->pageCallbacks();
        for (auto index = before; index < callbacks.size(); ++index)
            answers.push_back(
                std::to_string(static_cast<int>(callbacks[index].status)) + " " + callbacks[index].message.dump());
        return answers;
    }
};

using Answers = std::vector<std::string>;

TEST_F(NativePlugInTest, UtilityActionsAnswerAsTheirTablesSay)
{
    HybridPageStandIns::ClassStandIn finance([] {
        ClassInfo info;
        info.name = "TLFJRPodManager";
        info.superclassName = "NSObject";
        info.classMethods.emplace("podCalleSecurityWithEnum:object:", [](const Values& arguments) -> Value {
            if (arguments.at(0).description() == "0" && arguments.at(1).json())
                return Json { { "encReqInfo", "sealed" } };
            return {};
        });
        return info;
    }());
    auto page = openPage("K");
    struct Row {
        const char* action;
        Json arguments;
        Answers expected;
    };
    const Row rows[] = {
        { "isLogin", Json::array(), { R"(1 {"isLogin":"N"})" } },
        { "getPageKey", Json::array(), { R"(1 {"pageKey":"K"})" } },
        { "getFOne", Json::array({ 12 }), { R"(1 {"12":"12"})" } },
        { "getFOne", Json::array(), { R"(1 {"":""})" } },
        { "getAppVersion", Json::array(), { R"(1 {"dev_version":"69.0.1","user_version":"4.3.2"})" } },
        { "getAppEnvironment", Json::array(), { R"(1 {"environment":"pro"})" } },
        { "getAddressFourArea", Json::array(), { "1 {}" } },
        { "retrieveSData", Json::array({ { { "product", "2" }, { "type", "1" }, { "data", "x" } } }), { "9 {}" } },
        { "retrieveSData", Json::array({ { { "product", "1" }, { "type", "3" } } }), { "9 {}" } },
        { "retrieveSData", Json::array({ "text" }), { "9 {}" } },
        { "retrieveSData", Json::array({ { { "product", "1" }, { "type", "1" }, { "data", { { "a", 1 } } } } }),
            { R"(1 {"encReqInfo":"sealed"})" } },
        { "retrieveSData", Json::array(), {} }, // Reading actions do nothing without an argument.
        { "showToast", Json::array(), {} },
        { "showTitle", Json::array({ "标题" }), {} },
        { "noSuchAction", Json::array(), {} },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(std::string(row.action) + " " + row.arguments.dump());
        EXPECT_EQ(call(page, "NativeUtils", row.action, row.arguments), row.expected);
    }
    EXPECT_EQ(page->superNavBarView->labelTitle->text(), "标题");
    EXPECT_EQ(
        call(page, "NativeUtils", "getUserInfo"), Answers { "1 " + TLFUserInfo::shared()->getUserInfoDict().dump() })
        << "the profile as it stands";

    NSUserDefaults::standardUserDefaults()->setObject(
        Json { { "provinceDict", { { "divisionName", "北京" }, { "divisionCode", "11" } } },
            { "cityDict", { { "divisionName", "北京市" }, { "divisionCode", "1101" } } },
            { "districtDict", { { "divisionName", "朝阳区" }, { "divisionCode", nullptr } } } },
        "areaInfo");
    EXPECT_EQ(call(page, "NativeUtils", "getAddressFourArea"),
        Answers { R"(1 {"city":{"code":"1101","name":"北京市"},"district":{"code":"","name":"朝阳区"},)"
                  R"("province":{"code":"11","name":"北京"},"town":{"code":"","name":""}})" });

    auto keyless = openPage(nullptr);
    EXPECT_EQ(call(keyless, "NativeUtils", "getPageKey"), Answers { R"(1 {"pageKey":""})" });
}

TEST_F(NativePlugInTest, CallsFromPagesOutsideTheWhitelistAreNotAnswered)
{
    auto page = openPage("K");
    page->webViewEngine->setNavigationWhitelist({ "https://m.tulo.example" });
    EXPECT_TRUE(call(page, "NativeUtils", "isLogin").empty());
    EXPECT_TRUE(call(page, "NativeUtils", "getUserInfo").empty());
}

TEST_F(NativePlugInTest, DeviceLinksOpenOnlyThePhoneMessageMailAndWebSchemes)
{
    auto page = openPage("K");
    auto application = UIApplication::sharedApplication();
    application->addInstalledScheme("weixin");
    struct Row {
        Json argument;
        const char* answer;
    };
    const Row rows[] = {
        { { { "type", "TEL" }, { "content", "4008001234" } }, "1 {}" },
        { { { "type", "mailto" }, { "content", "kf@tulo.example" } }, "1 {}" },
        { { { "type", "weixin" }, { "content", "pay" } }, "9 {}" }, // Installed, but not a device link.
        { { { "type", "tel" }, { "content", nullptr } }, "9 {}" },
        { { { "type", "" }, { "content", "x" } }, "9 {}" },
        { Json::object(), "9 {}" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.argument.dump());
        EXPECT_EQ(call(page, "NativeUtils", "openDeviceTool", Json::array({ row.argument })), Answers { row.answer });
    }
    EXPECT_EQ(call(page, "NativeUtils", "openDeviceTool"), Answers { "9 {}" });
    application->removeInstalledScheme("sms");
    EXPECT_EQ(call(page, "NativeUtils", "openDeviceTool", Json::array({ { { "type", "sms" }, { "content", "1" } } })),
        Answers { "9 {}" })
        << "no app takes the scheme";
    EXPECT_EQ(application->openedURLs(), (std::vector<std::string> { "tel://4008001234", "mailto://kf@tulo.example" }));
}

TEST_F(NativePlugInTest, ShareContentShowsTheShareButtonOnlyOnAPageScreen)
{
    auto page = openPage("K");
    ASSERT_TRUE(page->shareButton());
    EXPECT_TRUE(page->shareButton()->isHidden());
    call(page, "NativeUtils", "shareLink",
        Json::array({ { { "title", "好物" }, { "shareDesc", "限时" }, { "shareUrl", "https://m.tulo.example/s" },
            { "shareImageUrl", "https://img.tulo.example/1.png" } } }));
    EXPECT_FALSE(page->shareButton()->isHidden());
    EXPECT_EQ(page->dicShare,
        (Json { { "title", "好物" }, { "goodName", "好物" },
            { "placeHolder", "我在 @途洛在线 限时 https://m.tulo.example/s" },
            { "shareUrl", "https://m.tulo.example/s" }, { "strNoShareUrlPlaceHolder", "我在 @途洛在线 限时 " },
            { "thumbImgUrlSet", { "https://img.tulo.example/1.png" } } }));

    auto utils = std::make_shared<TLFNativeUtils>();
    auto other = std::make_shared<UIViewController>();
    utils->setViewController(other);
    auto command = WebPluginCommand::command("NativeUtils", "shareLink", Json::array({ { { "title", "x" } } }), "cb");
    utils->shareLink(*command);
    EXPECT_EQ(other->view()->subviews().size(), 0u) << "another screen shows nothing";
}

TEST_F(NativePlugInTest, OnlyTheLastLoginCallIsAnsweredAfterALogin)
{
    std::vector<Value> successBlocks;
    HybridPageStandIns::ClassStandIn login([&] {
        ClassInfo info;
        info.name = "TLFLoginTool";
        info.superclassName = "NSObject";
        info.classMethods.emplace(
            "toLoginVCWithCurrentVC:andDicMaiMa:loginSuccessBlock:", [&](const Values& arguments) -> Value {
                successBlocks.push_back(arguments.at(2));
                return {};
            });
        return info;
    }());
    auto page = openPage("K");
    page->webViewEngine->receivePageCall("LoginNative", "jumpToNativeLogin", Json::array({ 1 }), "first");
    page->webViewEngine->receivePageCall("LoginNative", "jumpToNativeLogin", Json::array({ 1 }), "second");
    page->webViewEngine->receivePageCall("LoginNative", "jumpToNativeLogin", Json::array(), "empty");
    ASSERT_EQ(successBlocks.size(), 2u);
    EXPECT_TRUE(page->commandDelegate->pageCallbacks().empty()) << "nothing before the login";
    successBlocks.back().call({});
    auto callbacks = page->commandDelegate->pageCallbacks();
    ASSERT_EQ(callbacks.size(), 1u);
    EXPECT_EQ(callbacks[0].callbackId, "second");
    EXPECT_EQ(callbacks[0].message, (Json { { "jumpToNativeLogin", "Y" } }));
}

TEST_F(NativePlugInTest, TheConsigneeAddressAnswersWithThePickedAddress)
{
    std::vector<Value> pickBlocks;
    HybridPageStandIns::ClassStandIn finance([&] {
        ClassInfo info;
        info.name = "TLFJRPodManager";
        info.superclassName = "NSObject";
        info.classMethods.emplace("pushHuiYuanShouHuoDiZhiVCFromNav:frontVC:reflashBlock:editReflashBlock:",
            [&](const Values& arguments) -> Value {
                log().push_back(HybridPageStandIns::describe(arguments));
                pickBlocks.push_back(arguments.at(2));
                return {};
            });
        return info;
    }());
    auto page = openPage("K");
    call(page, "NativeUtils", "getConsigneeAddress");
    ASSERT_EQ(pickBlocks.size(), 1u);
    EXPECT_EQ(log(), std::vector<std::string> { "TLFBybirdMainVC TLFBybirdMainVC block block" });
    auto before = page->commandDelegate->pageCallbacks().size();
    pickBlocks[0].call({ Value(Json { { "id", "7" }, { "ID", "7" } }) });
    pickBlocks[0].call({ Value(Json::object()) });
    auto callbacks = page->commandDelegate->pageCallbacks();
    ASSERT_EQ(callbacks.size(), before + 2);
    EXPECT_EQ(callbacks[before].status, WebCommandStatus::OK);
    EXPECT_EQ(callbacks[before].message, (Json { { "id", "7" }, { "ID", "7" } }));
    EXPECT_EQ(callbacks[before + 1].status, WebCommandStatus::Error);
}

}
