#include "src/account/TLFLoginVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/TLFNetCookie.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTextField.h"
#include "tests/account/AccountTestSupport.h"
#include "tests/network/IndependentSignature.h"

#include "platform/core/Clock.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Text.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr const char* loginPath = "/mobile/profile/userLogin.jsp";
constexpr const char* captchaAddressPath = "/mobile/profile/pictureCheckCode.jsp";
constexpr const char* captchaPicturePath = "/mobile/pictures/code.png";

std::vector<std::string>& registrationLog()
{
    static std::vector<std::string> log;
    return log;
}

// Stands in for the registration screen of the login module, made by name: records what the sheet hands it.
class TLFRegistVC final : public UIViewController {
    TULO_OBJECT(TLFRegistVC, UIViewController)
};

const bool loginSheetStandInsInstalled = [] {
    ClassInfo registration;
    registration.name = "TLFRegistVC";
    registration.superclassName = "UIViewController";
    registration.factory = [] { return std::static_pointer_cast<NSObject>(std::make_shared<TLFRegistVC>()); };
    registration.instanceMethods.emplace("setDelegate:", [](NSObject&, const Values& arguments) -> Value {
        registrationLog().push_back(std::string("delegate ") + (arguments.at(0).object() ? "set" : "none"));
        return {};
    });
    registration.instanceMethods.emplace("setStrExsitUserNumner:", [](NSObject&, const Values& arguments) -> Value {
        registrationLog().push_back("account " + arguments.at(0).json()->get<std::string>());
        return {};
    });
    ClassRegistry::shared().replaceForTesting(std::move(registration));
    return true;
}();

// MD5 in upper-case hex, straight from OpenSSL.
std::string independentMD5(const std::string& text) { return Text::uppercase(IndependentSignature::md5Hex(text)); }

std::string deciphered(const Json& body, const char* key)
{
    if (!body.contains(key))
        return "(absent)";
    return TLBCommonCrypto::desDecrypt(body[key].get<std::string>(), TLBCommonCrypto::keyOfLogin()).value_or("(bad)");
}

FakeReply jsonReply(const std::string& body) { return FakeReply { .body = body }; }

class TLFLoginVCTest : public AccountTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loginSheetStandInsInstalled);
        AccountTest::SetUp();
        registrationLog().clear();
        TLBAppInfo::shared()->isAlwaysCaptcha = false;
        backEnd.route("POST", captchaAddressPath, jsonReply(R"({"isSuccess":"Y","photoUrl":"/pictures/code.png"})"));
        backEnd.route("GET", captchaPicturePath, FakeReply { .contentType = "image/png", .body = onePixelPNG() });
    }

    static std::string onePixelPNG()
    {
        static const unsigned char bytes[] = { 0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D,
            0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F,
            0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0xF0,
            0x1F, 0x00, 0x05, 0x00, 0x01, 0xFF, 0x89, 0x99, 0x3D, 0x1D, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44,
            0xAE, 0x42, 0x60, 0x82 };
        return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
    }

    // Opens the sheet over the screen; `delegate` may be nothing.
    Ref<TLFLoginVC> open(const Ref<NSObject>& delegate = nullptr)
    {
        auto sheet = std::dynamic_pointer_cast<TLFLoginVC>(
            TLFLoginTool::toLoginVCWithCurrentVC(screen, delegate, Json(), nullptr));
        UIViewController::finishTransitionsInFlight();
        if (sheet)
            sheet->tableLogin->layoutIfNeeded();
        return sheet;
    }

    static void type(const Ref<UIView>& field, const std::string& text)
    {
        ASSERT_TRUE(UIDriver::typeText(field, text).ok());
    }

    // After the table's next layout pass, as a person sees it.
    bool captchaShown(TLFLoginVC& sheet) const
    {
        window->layoutIfNeeded();
        return sheet.textfConfirmCode && UIDriver::isVisible(sheet.textfConfirmCode);
    }

    size_t loginCount() const { return backEnd.requestsTo(loginPath).size(); }
    void tapLogin(TLFLoginVC& sheet)
    {
        auto before = loginCount();
        auto tapped = UIDriver::tap(sheet.btnLogin);
        ASSERT_TRUE(tapped.ok()) << tapped.error().message;
        ASSERT_TRUE(waitFor([&] { return loginCount() > before; }));
    }
    // Lets the reply reach the sheet.
    static void settle() { TestSupport::settleNetwork(); }

    AccountBackEnd backEnd;
};

TEST_F(TLFLoginVCTest, SendsTheAccountTrimmedAndThePasswordAsTypedEncipheredAndSignedOverHTTPS)
{
    // The configuration's HTTPS switch is off: the login goes over HTTPS all the same.
    TLBAppInfo::shared()->baseInfo->setIsSupportedHTTPS(false);
    backEnd.route(
        "POST", loginPath, jsonReply(R"({"isSuccess":"N","failReason":"用户名或密码错误","failCode":"E001"})"));
    auto sheet = open();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(captchaShown(*sheet));
    EXPECT_FALSE(sheet->btnLogin->isEnabled());
    type(sheet->textfUserName, " \tanna ");
    type(sheet->textfPassWord, " p w");
    EXPECT_TRUE(sheet->btnLogin->isEnabled());
    tapLogin(*sheet);

    auto sent = backEnd.requestsTo(loginPath).back();
    EXPECT_TRUE(sent.isTLS);
    auto body = Json::parse(sent.field("body").value_or("null"), nullptr, false);
    EXPECT_EQ(deciphered(body, "loginName"), "anna");
    EXPECT_EQ(deciphered(body, "passWord"), " p w");
    EXPECT_EQ(body.value("sign", ""),
        independentMD5("anna p w" + TLBCommonCrypto::keyOfLoginSign() + TLBCommonCrypto::keyOfLoginSignSuffix()));
    EXPECT_EQ(TLBCommonCrypto::keyOfLoginSign().size(), 11u);
    EXPECT_EQ(TLBCommonCrypto::keyOfLoginSignSuffix().size(), 3u);
    EXPECT_EQ(body.value("autoLoginMode", ""), "autoLoginWithinOneWeek");
    EXPECT_FALSE(body.contains("captcha"));

    // A failure leaves the sheet open with its fields; clearing the password disables the button at once.
    settle();
    EXPECT_EQ(sheet->textfUserName->text(), " \tanna ");
    ASSERT_TRUE(UIDriver::tap(sheet->textfPassWord).ok());
    ASSERT_TRUE(UIDriver::tapClearButton(sheet->textfPassWord).ok());
    EXPECT_FALSE(sheet->btnLogin->isEnabled());
}

TEST_F(TLFLoginVCTest, AMobileNumberWrittenWithTheCountryCodeLogsInAsTheNumber)
{
    backEnd.route(
        "POST", loginPath, jsonReply(R"({"isSuccess":"N","failReason":"用户名或密码错误","failCode":"E001"})"));
    struct Row {
        const char* typed;
        const char* sent;
    };
    for (auto row : { Row { "+86 138 0000 1111", "13800001111" }, Row { "0086-138-0000-1111", "13800001111" },
             Row { "anna-86", "anna-86" }, Row { "+86 12", "+86 12" } }) {
        SCOPED_TRACE(row.typed);
        auto sheet = open();
        ASSERT_NE(sheet, nullptr);
        type(sheet->textfUserName, row.typed);
        type(sheet->textfPassWord, "secret1");
        tapLogin(*sheet);
        auto body = Json::parse(backEnd.requestsTo(loginPath).back().field("body").value_or("null"), nullptr, false);
        EXPECT_EQ(deciphered(body, "loginName"), row.sent);
        settle();
        sheet->dismissViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(TLFLoginVCTest, ASuccessfulLoginRemembersTheAccountAndIsHeardOnceTheSheetIsGone)
{
    backEnd.route("POST", loginPath,
        FakeReply { .setCookies = { "SCN=s-1; Path=/" }, .body = R"({"isSuccess":"Y","points":"7"})" });
    int successes = 0;
    int failures = 0;
    {
        auto sheet = open();
        sheet->loginSuccessBlock = [&] { ++successes; };
        sheet->loginFailedBlock = [&] { ++failures; };
        type(sheet->textfUserName, "anna ");
        type(sheet->textfPassWord, "pw");
        tapLogin(*sheet);
        settle();
        // The cookies are kept and the user logged in only after the pause.
        EXPECT_FALSE(TLFBaseUserInfo::shared()->isLogined);
        Clock::advance(0.5);
        UIViewController::finishTransitionsInFlight();
        EXPECT_EQ(screen->presentedViewController(), nullptr);
        EXPECT_EQ(successes, 0);
    }
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);

    auto user = TLFUserInfo::shared();
    EXPECT_TRUE(user->baseInfo->isLogined);
    EXPECT_EQ(user->loginName, "anna");
    EXPECT_EQ(user->points, "7");
    auto lastName = NSUserDefaults::standardUserDefaults()->stringForKey(TLFLoginVC::lastLoginNameDefault);
    EXPECT_EQ(lastName, TLBCommonCrypto::desEncrypt("anna", TLBCommonCrypto::keyOfLogin()));
    auto row = TLSqlite::queryUserLoginData();
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["username"], "anna");
    EXPECT_EQ((*row)["ThirdLogin"], "NO");
    EXPECT_EQ(TLFNetCookie::getSCNFromCookie(), "s-1");
    auto calls = log();
    std::vector<std::string> afterLogin(
        std::find(calls.begin(), calls.end(), "bus TLFLoginRegisterManager loginSuccessOperation"), calls.end());
    EXPECT_EQ(afterLogin,
        (std::vector<std::string> {
            "bus TLFLoginRegisterManager loginSuccessOperation", "chat login", "cart count", "gesture pass false" }));
}

TEST_F(TLFLoginVCTest, TheOutcomeIsTheLoginStateWhenTheSheetGoes)
{
    struct Case {
        const char* name;
        bool loggedInElsewhere;
        const char* heard;
    };
    const Case cases[] = { { "closed", false, "failure" }, { "closed after a login elsewhere", true, "success" } };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        TLFBaseUserInfo::shared()->isLogined = false;
        std::vector<std::string> heard;
        {
            auto sheet = open();
            sheet->loginSuccessBlock = [&] { heard.push_back("success"); };
            sheet->loginFailedBlock = [&] { heard.push_back("failure"); };
            TLFBaseUserInfo::shared()->isLogined = each.loggedInElsewhere;
            ASSERT_TRUE(UIDriver::tap(UIDriver::findByTag(window, TLFLoginVC::closeButtonTag)).ok());
            UIViewController::finishTransitionsInFlight();
            Clock::advance(1);
            EXPECT_TRUE(heard.empty());
        }
        EXPECT_EQ(heard, std::vector<std::string> { each.heard });
    }
}

TEST_F(TLFLoginVCTest, ACaptchaAskedForFollowsTheAccountItWasAskedFor)
{
    // The session goes over https alone.
    setenv("TULO_MOBILE_HOST", (std::string("https://") + AccountBackEnd::host).c_str(), 1);
    TLFNetCookie::getReqCookDic({ NSHTTPCookie::cookieWithProperties(
        { { "Name", "SCN" }, { "Value", "guest-1" }, { "Domain", AccountBackEnd::host }, { "Path", "/" } }) });
    backEnd.route("POST", loginPath,
        jsonReply(R"({"isSuccess":"N","failReason":"用户名或密码错误","failCode":"E001","isNeedCaptcha":"Y"})"));
    auto sheet = open();
    type(sheet->textfUserName, "anna");
    type(sheet->textfPassWord, "pw");
    tapLogin(*sheet);
    ASSERT_TRUE(waitFor([&] { return !backEnd.requestsTo(captchaPicturePath).empty(); }));
    settle();
    // One picture for one demand.
    EXPECT_EQ(backEnd.requestsTo(captchaAddressPath).size(), 1u);

    EXPECT_TRUE(captchaShown(*sheet));
    EXPECT_FALSE(sheet->btnLogin->isEnabled());
    EXPECT_EQ(TLFUserInfo::shared()->strLastErrorName, "anna");
    // The picture belongs to the session.
    EXPECT_EQ(backEnd.requestsTo(captchaPicturePath).back().cookie("SCN"), "guest-1");
    EXPECT_NE(sheet->btnCode->imageForState(UIControlState::Normal), nullptr);

    // Another account needs no captcha; the first one again does.
    type(sheet->textfUserName, "b");
    EXPECT_FALSE(captchaShown(*sheet));
    EXPECT_TRUE(sheet->btnLogin->isEnabled());
    ASSERT_TRUE(UIDriver::deleteBackward(sheet->textfUserName).ok());
    EXPECT_TRUE(captchaShown(*sheet));
    EXPECT_FALSE(sheet->btnLogin->isEnabled());

    type(sheet->textfConfirmCode, " 7364 ");
    // The failure's toast has gone.
    Clock::advance(2);
    tapLogin(*sheet);
    auto body = backEnd.lastBodyTo(loginPath);
    EXPECT_EQ(body.value("captcha", ""), "7364");
    EXPECT_EQ(deciphered(body, "loginName"), "anna");
}

TEST_F(TLFLoginVCTest, TheCaptchaShowsAtOnceWhenAlwaysAskedOrForTheRememberedAccountThatNeededIt)
{
    struct Case {
        const char* name;
        bool always;
        const char* remembered;
        const char* lastError;
        bool shows;
    };
    const Case cases[] = {
        { "always", true, "", "", true },
        { "remembered account needed it", false, "anna", "anna", true },
        { "another account needed it", false, "anna", "bert", false },
        { "nothing remembered", false, "", "", false },
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        TLBAppInfo::shared()->isAlwaysCaptcha = each.always;
        TLSqlite::deleteUserLoginTableEx();
        if (*each.remembered)
            TLSqlite::updateUserLoginData(each.remembered, "pw", "NO");
        TLFUserInfo::shared()->strLastErrorName = each.lastError;
        auto sheet = open();
        EXPECT_EQ(captchaShown(*sheet), each.shows);
        EXPECT_EQ(sheet->textfUserName->text(), each.remembered);
        auto height = sheet->tableViewHeightForRowAtIndexPath(*sheet->tableLogin, NSIndexPath::indexPathForRow(2, 0));
        EXPECT_EQ(height, each.shows ? 35 : 50);
        sheet->closeSheet();
        UIViewController::finishTransitionsInFlight();
        Clock::advance(1);
    }
}

TEST_F(TLFLoginVCTest, AFrozenAccountAndAnUnknownOneAreExplained)
{
    NSUserDefaults::standardUserDefaults()->setObject(
        Json("another enciphered name"), TLFLoginVC::lastLoginNameDefault);
    backEnd.route("POST", loginPath, jsonReply(R"({"isSuccess":"F","failReason":"冻结"})"));
    auto sheet = open();
    type(sheet->textfUserName, " anna");
    type(sheet->textfPassWord, "pw");
    tapLogin(*sheet);
    settle();
    // Another account than the last one logged in counts, whatever the reply.
    EXPECT_TRUE(TLFUserInfo::shared()->isChangeAccountWhenLoginTimeOut);
    auto& alerts = AlertPresenter::shared().visibleAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.back()->alertMessage(), "您的帐户已被冻结");
    alerts.back()->tapButtonAtIndex(0);

    backEnd.route("POST", loginPath,
        jsonReply(R"({"isSuccess":"N","failCode":"E002","failReason":"该账号尚未注册，是否立即注册？"})"));
    tapLogin(*sheet);
    settle();
    EXPECT_TRUE(AlertPresenter::shared().visibleAlerts().empty());
    ASSERT_NE(UIDriver::findByText(window, "该账号尚未注册，是否立即注册？"), nullptr);
    ASSERT_NE(UIDriver::findByText(window, "温馨提示"), nullptr);
    ASSERT_TRUE(UIDriver::tapText(window, "是").ok());
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(registrationLog(), (std::vector<std::string> { "delegate set", "account anna" }));
    EXPECT_EQ(sheet->navigationController()->viewControllers().size(), 2u);
}

TEST_F(TLFLoginVCTest, TheSameUserLoggingInAgainAsksTheStoreNothing)
{
    TLSqlite::updateUserLoginData("anna", "old", "NO");
    TLFBaseUserInfo::shared()->isLogined = true;
    auto sheet = open();
    type(sheet->textfPassWord, "pw");
    ASSERT_TRUE(UIDriver::tap(sheet->btnLogin).ok());
    settle();
    EXPECT_EQ(loginCount(), 0u);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

TEST_F(TLFLoginVCTest, TheStoreCardLoginAndTheRegistrationHandBackAnAccount)
{
    auto sheet = open();
    type(sheet->textfUserName, "anna");
    type(sheet->textfPassWord, "pw");
    sheet->performSelector("HuiYuannoLoginAndCancel:", { Value("8800123") });
    EXPECT_EQ(sheet->textfUserName->text(), "8800123");
    EXPECT_EQ(sheet->textfPassWord->text(), "");
    EXPECT_FALSE(sheet->btnLogin->isEnabled());
    sheet->performSelector("tldOpExsitUserName:", { Value() });
    EXPECT_EQ(sheet->textfUserName->text(), "8800123");
    sheet->performSelector("tldOpExsitUserName:", { Value("13800001234") });
    EXPECT_EQ(sheet->textfUserName->text(), "13800001234");
}

}
