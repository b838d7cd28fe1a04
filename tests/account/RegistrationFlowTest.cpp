#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/login/TLHuiYuanKaLogin.h"
#include "src/account/registration/TLFRegistSetLoginSecretVC.h"
#include "src/account/registration/TLFRegistVC.h"
#include "src/account/registration/TLFShuRuYanZhengMaVC.h"
#include "src/account/registration/TLRegistProtocolViewController.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/TLSqlite.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/CountDownBtn.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/AccountTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UITableView.h"
#include "platform/web/UIWebView.h"

namespace {

constexpr const char* flowSendCodePath = "/mobile/profile/generateMobileVerifictioncode.jsp";
constexpr const char* flowValidatePath = "/mobile/profile/common/validateMobileVerifyCode.jsp";
constexpr const char* flowRegisterPath = "/mobile/profile/profileNewRequire/userNewRegister.jsp";
constexpr const char* flowCardPath = "/mobile/profile/hqmMobileBind.jsp";
constexpr const char* flowKeyPath = "/mobile/supplement/encryptKey.jsp";

// The login sheet as the registration and the member-card login reach it, by selector.
class FlowLoginSheet final : public UIViewController {
    TULO_OBJECT(FlowLoginSheet, UIViewController)
public:
    // The calls in order, each as "exists" or "card" followed by the name that was passed.
    std::vector<std::string> heard;
};

}

TULO_REGISTER_CLASS(FlowLoginSheet,
    TULO_METHOD("tldOpExsitUserName:",
        [](FlowLoginSheet& self, const Values& arguments) {
            self.heard.push_back("exists " + arguments.at(0).json()->get<std::string>());
            return Value();
        }),
    TULO_METHOD("HuiYuannoLoginAndCancel:", [](FlowLoginSheet& self, const Values& arguments) {
        self.heard.push_back("card " + arguments.at(0).json()->get<std::string>());
        return Value();
    }))

namespace {

class RegistrationFlowTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        // Toasts without a view of their own go to the delegate's main window, which the base
        // fixture leaves unset; without this line they would not be in the window the tests
        // search.
        appDelegate->mainWindow = window;
        sheet = std::make_shared<FlowLoginSheet>();
    }
    // Builds a new stack on each call, so a loop can show a fresh screen per row. The sheet is
    // always underneath, and popping the shown screen brings it to the top.
    void show(const Ref<UIViewController>& top)
    {
        navigation = AccountScreens::showInNavigation(window, { sheet, top });
    }
    void type(const Ref<UIView>& field, const std::string& text)
    {
        auto typed = UIDriver::typeText(field, text);
        ASSERT_TRUE(typed.ok()) << typed.error().message;
    }
    // Ends running transitions first, so that a push or pop just begun is already reflected in the
    // answer.
    Ref<UIViewController> top()
    {
        UIViewController::finishTransitionsInFlight();
        return navigation->topViewController();
    }

    AccountBackEnd backEnd;
    Ref<FlowLoginSheet> sheet;
    Ref<UINavigationController> navigation;
};

// The number step.

TEST_F(RegistrationFlowTest, TheNumberStepFiltersTypingAndEnablesItsButton)
{
    auto step = std::make_shared<::TLFRegistVC>();
    show(step);
    ASSERT_TRUE(step->textfPhoneNumber && step->btnHuoQvYanZhengMa);
    EXPECT_EQ(step->tableView->numberOfRowsInSection(0), 3);
    // The rows build on each other in one field: ten digits leave the button off, the eleventh
    // turns it on, and a twelfth is dropped without changing either text or button.
    struct Case {
        const char* typed;
        const char* kept;
        bool enabled;
    } cases[] = {
        { "1370000246", "1370000246", false },
        { "8", "13700002468", true },
        { "9", "13700002468", true },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.typed);
        type(step->textfPhoneNumber, row.typed);
        EXPECT_EQ(step->textfPhoneNumber->text(), row.kept);
        EXPECT_EQ(step->btnHuoQvYanZhengMa->isEnabled(), row.enabled);
    }
    // Unticking the agreement disables at once; a paste that ends with a letter is refused.
    step->btnTongYiClick(*step->btnAllow);
    EXPECT_FALSE(step->btnHuoQvYanZhengMa->isEnabled());
    step->btnTongYiClick(*step->btnAllow);
    ASSERT_TRUE(UIDriver::deleteBackward(step->textfPhoneNumber, 11).ok());
    ASSERT_TRUE(UIDriver::paste(step->textfPhoneNumber, "2345678901a").ok());
    EXPECT_EQ(step->textfPhoneNumber->text(), "");
    // Letters inside pass the filter and fail the number check, with nothing sent.
    ASSERT_TRUE(UIDriver::paste(step->textfPhoneNumber, "2a345678901").ok());
    // Called directly, so the check inside the send is what gets tested and not the state of the
    // button.
    step->req_HuoQuClick_URL();
    AccountScreens::settle();
    EXPECT_TRUE(AccountScreens::hasToast(window, "请输入正确的手机号"));
    EXPECT_TRUE(backEnd.requestsTo(flowSendCodePath).empty());
}

TEST_F(RegistrationFlowTest, ACodeIsAskedOnlyForAMobileNumberAndTheButtonOffKeepsTheTyping)
{
    auto step = std::make_shared<::TLFRegistVC>();
    show(step);
    type(step->textfPhoneNumber, "1234135666");
    ASSERT_FALSE(step->btnHuoQvYanZhengMa->isEnabled());
    ASSERT_TRUE(UIDriver::tap(step->btnHuoQvYanZhengMa).ok());
    EXPECT_TRUE(step->textfPhoneNumber->isFirstResponder()) << "a touch on the button off is no touch on the ground";
    // Makes 12341356666: eleven digits, enough to turn the button on, yet not a mobile number. The
    // send refuses it with a toast before anything goes out.
    type(step->textfPhoneNumber, "6");
    ASSERT_TRUE(step->btnHuoQvYanZhengMa->isEnabled());
    ASSERT_TRUE(UIDriver::tap(step->btnHuoQvYanZhengMa).ok());
    AccountScreens::settle();
    EXPECT_TRUE(AccountScreens::hasToast(window, "请输入正确的手机号"));
    EXPECT_TRUE(backEnd.requestsTo(flowSendCodePath).empty());
}

TEST_F(RegistrationFlowTest, TheCaptchaRowComesWithE003AndTheNextSendCarriesIt)
{
    backEnd.route("POST", flowSendCodePath,
        FakeReply { .body = R"({"isSuccess":"N","failCode":"E003","failReason":"请输入图片验证码"})" });
    auto step = std::make_shared<::TLFRegistVC>();
    show(step);
    type(step->textfPhoneNumber, "13700002468");
    step->req_HuoQuClick_URL();
    ASSERT_TRUE(waitFor([&] { return step->isShowYanZhengMa; }));
    window->layoutIfNeeded();
    // The captcha row is the fourth. It turns the button off again, although the number is
    // complete, until a captcha is typed.
    EXPECT_EQ(step->tableView->numberOfRowsInSection(0), 4);
    EXPECT_FALSE(step->btnHuoQvYanZhengMa->isEnabled());
    // Typed with blanks around it to show that they are trimmed: the body below carries "7364".
    type(step->textfYanZhengMa, " 7364 ");
    EXPECT_TRUE(step->btnHuoQvYanZhengMa->isEnabled());
    step->req_HuoQuClick_URL();
    // Both sends get the same E003 reply, so the second is awaited by counting requests and judged
    // by what it sent.
    ASSERT_TRUE(waitFor([&] { return backEnd.requestsTo(flowSendCodePath).size() == 2; }));
    auto body = backEnd.lastBodyTo(flowSendCodePath);
    EXPECT_EQ(body["captcha"], "7364");
    EXPECT_EQ(body["operateType"], "11");
    EXPECT_EQ(body["mobile"], "13700002468");
    auto deviceId = TLBAppInfo::shared()->baseInfo->strUDID;
    // The field "c" is the device id under DES, so it is decrypted and compared with the id the
    // app holds.
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(body["c"].get<std::string>(), TLBCommonCrypto::keyOfMDYZM()), deviceId);
    // Searches the raw text of the first request, which went out before the row existed and so
    // must not mention a captcha.
    EXPECT_FALSE(
        backEnd.requestsTo(flowSendCodePath).front().field("body").value_or("").find("captcha") != std::string::npos);
}

TEST_F(RegistrationFlowTest, AnExistingNumberOffersTheLoginSheetWithIt)
{
    backEnd.route("POST", flowSendCodePath,
        FakeReply { .body = R"({"isSuccess":"N","failCode":"E0002","failReason":"该手机号已注册"})" });
    auto step = std::make_shared<::TLFRegistVC>();
    step->delegate = sheet;
    // Stands in for typing: the step takes this number into its field, and it is the one handed to
    // the sheet at the end.
    step->strExsitUserNumner = "13800001234";
    show(step);
    step->req_HuoQuClick_URL();
    ASSERT_TRUE(waitFor([&] { return UIDriver::findByText(window, "该手机号已注册") != nullptr; }));
    // Refusing the offer keeps the step on screen, so a second send can bring the same question up
    // again.
    ASSERT_TRUE(UIDriver::tapText(window, "否").ok());
    EXPECT_EQ(top(), step);
    step->req_HuoQuClick_URL();
    ASSERT_TRUE(waitFor([&] { return UIDriver::findByText(window, "是") != nullptr; }));
    ASSERT_TRUE(UIDriver::tapText(window, "是").ok());
    // Accepting pops back to the sheet and also tells it the number through the delegate; both
    // halves are needed for the user to log in with it.
    EXPECT_EQ(top(), sheet);
    EXPECT_EQ(sheet->heard, (std::vector<std::string> { "exists 13800001234" }));
}

TEST_F(RegistrationFlowTest, OtherSendFailuresShowTheReasonAndASuccessOpensTheCodeStep)
{
    // A refusal with a reason but no failCode is shown as it stands and leaves the step usable for
    // another send.
    backEnd.route("POST", flowSendCodePath, FakeReply { .body = R"({"isSuccess":"N","failReason":"发送太频繁"})" });
    auto step = std::make_shared<::TLFRegistVC>();
    show(step);
    type(step->textfPhoneNumber, "13700002468");
    step->req_HuoQuClick_URL();
    ASSERT_TRUE(waitFor([&] { return AccountScreens::hasToast(window, "发送太频繁"); }));
    backEnd.route("POST", flowSendCodePath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    step->req_HuoQuClick_URL();
    // The predicate calls top(), which finishes transitions on each turn, so it sees the code step
    // as soon as the push has begun.
    ASSERT_TRUE(waitFor([&] { return std::dynamic_pointer_cast<TLFShuRuYanZhengMaVC>(top()) != nullptr; }));
    EXPECT_EQ(std::static_pointer_cast<TLFShuRuYanZhengMaVC>(top())->strPhoneNumber, "13700002468");
}

TEST_F(RegistrationFlowTest, ACodeSendRefusedWithoutWordsOrUnansweredSaysSoOnBothSteps)
{
    // A refusal without a failReason gets the general server message, and a dropped connection
    // gets the network message.
    const std::pair<FakeReply, const char*> rows[] = {
        { FakeReply { .body = R"({"isSuccess":"N"})" }, "服务器开小差儿了，请稍后再试" },
        { FakeReply { .dropsConnection = true }, "网络请求失败,请检查你的网络" },
    };
    // Toasts stay in the window when the screen changes. The code step expects the same words as
    // the number step, so a leftover toast would satisfy its check before its own reply came.
    auto clearToasts = [&] {
        for (auto& toast : UIDriver::findAllByClass(window, "TLToast"))
            toast->removeFromSuperview();
    };
    for (const auto& [reply, words] : rows) {
        std::string said = words;
        SCOPED_TRACE(said);
        backEnd.route("POST", flowSendCodePath, reply);
        clearToasts();
        auto number = std::make_shared<::TLFRegistVC>();
        show(number);
        type(number->textfPhoneNumber, "13700002468");
        number->req_HuoQuClick_URL();
        EXPECT_TRUE(waitFor([&] { return AccountScreens::hasToast(window, said); })) << "the number step";

        auto code = std::make_shared<TLFShuRuYanZhengMaVC>();
        code->strPhoneNumber = "13700002468";
        show(code);
        // The code step begins with a 120-second countdown, and 121 seconds carry it past the end,
        // so the resend starts with the button live.
        Clock::advance(121);
        clearToasts();
        code->req_HuoQuClick_URL();
        EXPECT_TRUE(waitFor([&] { return AccountScreens::hasToast(window, said); })) << "the code step";
        // A failed resend must not start a new countdown, or the user would wait two minutes for a
        // code that was never sent.
        EXPECT_FALSE(code->btnCountDown->isCounting()) << "获取验证码 is live again";
    }
}

// The code step.

TEST_F(RegistrationFlowTest, TheCountdownSurvivesTheBackgroundWithoutGrowing)
{
    auto step = std::make_shared<TLFShuRuYanZhengMaVC>();
    step->strPhoneNumber = "13700002468";
    show(step);
    EXPECT_TRUE(UIDriver::findByText(window, "验证码短信已发送到：13700002468"));
    EXPECT_TRUE(UIDriver::findByText(window, "120秒后重新获取"));
    Clock::advance(20);
    // 120 - 20 = 100 seconds are left.
    EXPECT_EQ(step->btnCountDown->getRemainingTime(), 100);
    auto& center = NSNotificationCenter::defaultCenter();
    // The test posts these notifications itself, since its own app delegate does not send them.
    center.postNotificationName("applicationDidEnterBackground");
    Clock::jumpInBackground(30);
    center.postNotificationName("applicationWillEnterForeground");
    // The time spent away counts: 100 - 30 = 70. A countdown that merely paused would still show
    // 100 here.
    EXPECT_EQ(step->btnCountDown->getRemainingTime(), 70);
    center.postNotificationName("applicationDidEnterBackground");
    // Longer than the 70 seconds left, so the countdown must end on the next tick instead of going
    // below zero or starting over.
    Clock::jumpInBackground(121);
    center.postNotificationName("applicationWillEnterForeground");
    Clock::advance(1);
    EXPECT_FALSE(step->btnCountDown->isCounting());
    EXPECT_TRUE(step->btnCountDown->isEnabled());
}

TEST_F(RegistrationFlowTest, AResendAskingForACaptchaOpensTheAlertAndSendsItOnConfirm)
{
    backEnd.route("POST", flowSendCodePath,
        FakeReply { .body = R"({"isSuccess":"N","failCode":"E003","failReason":"请输入图片验证码"})" });
    auto step = std::make_shared<TLFShuRuYanZhengMaVC>();
    step->strPhoneNumber = "13700002468";
    show(step);
    // Past the first countdown of 120 seconds, so that a resend is due.
    Clock::advance(121);
    step->req_HuoQuClick_URL();
    ASSERT_TRUE(waitFor([&] { return step->alertImgYanZhengMa != nullptr; }));
    // The captcha picture's request ends (here without a picture) and its indicator goes.
    ASSERT_TRUE(waitFor([&] {
        // The loop turns in real time for the transfer, while the indicator's fade runs on the
        // test clock; both have to move for this wait to end.
        Clock::advance(0.5);
        auto hud = UIDriver::findByClass(window, "MBProgressHUD");
        return !hud || !UIDriver::isVisible(hud);
    }));
    // On this step E003 opens the alert in place of a toast with the reason.
    EXPECT_FALSE(AccountScreens::hasToast(window, "请输入图片验证码"));
    auto confirm = step->alertImgYanZhengMa->btnArray.at(1);
    EXPECT_FALSE(confirm->isEnabled());
    type(step->textImgYanZhengMa, "7364");
    EXPECT_TRUE(confirm->isEnabled());
    // Changed before the tap, so the send with the captcha is the one that succeeds.
    backEnd.route("POST", flowSendCodePath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    auto tapped = UIDriver::tap(confirm);
    ASSERT_TRUE(tapped.ok()) << tapped.error().message;
    ASSERT_TRUE(waitFor([&] { return AccountScreens::hasToast(window, "验证码获取成功"); }));
    EXPECT_EQ(backEnd.lastBodyTo(flowSendCodePath)["captcha"], "7364");
    // A success closes the captcha question and starts the countdown again from its full 120
    // seconds.
    EXPECT_FALSE(step->isShowImgYanZhengMa);
    EXPECT_EQ(step->btnCountDown->getRemainingTime(), 120);
}

TEST_F(RegistrationFlowTest, ALateReplyToAGoneCodeStepDoesNothing)
{
    // The delay leaves time to close the step while its request is still on the way.
    backEnd.route("POST", flowValidatePath, FakeReply { .body = R"({"isSuccess":"Y"})", .delayMilliseconds = 300 });
    auto step = std::make_shared<TLFShuRuYanZhengMaVC>();
    step->strPhoneNumber = "13700002468";
    show(step);
    type(step->textfCheckNumber, "246810");
    step->btnClickHuoQv(*step->btnTiJiao);
    // The pop, the reset of step and the end of the transition drop the references held here. If
    // the weak one has then expired, the pending request does not keep the step alive.
    WeakRef<TLFShuRuYanZhengMaVC> weakStep = step;
    navigation->popViewControllerAnimated(false);
    step = nullptr;
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(weakStep.expired());
    // The late reply, if its transfer is still waiting for it, comes and goes.
    AccountScreens::settle();
    // The late reply is a success, which on a live step would lead on; here nothing may be pushed
    // over the sheet.
    EXPECT_EQ(top(), sheet);
}

// The password step.

TEST_F(RegistrationFlowTest, TheHintShowsTheStrengthOfThePassword)
{
    // In these rows one kind of character is weak, letters with digits are medium, and letters,
    // digits and a symbol together are strong, all at the same length of six.
    struct Case {
        const char* password;
        const char* word;
    } cases[] = { { "abc123", "中" }, { "abc12#", "强" }, { "abcdef", "弱" }, { "123456", "弱" }, { "", "" } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.password);
        // An empty word in the table stands for "弱": the rating of an empty password is weak,
        // although the hint on the screen shows the entry rule while the field is empty.
        EXPECT_EQ(std::string(row.word).empty() ? std::string("弱") : std::string(row.word),
            TLFRegistSetLoginSecretVC::qiangDu(row.password));
    }
    auto step = std::make_shared<TLFRegistSetLoginSecretVC>();
    step->strNumber = "13700002468";
    show(step);
    EXPECT_EQ(step->labTiShi->text(), "6-20个字符,包含字母、数字或符号");
    type(step->textfLoginSecret, "abc123");
    // The hint changes a moment after the typing, so the clock has to move before it is read.
    Clock::advance(0.2);
    EXPECT_EQ(step->labTiShi->text(), "密码强度：中");
    // The submit button stays dim while either field is empty. It lights up below with two
    // different entries, since whether they match is judged at the submit and not while typing.
    EXPECT_EQ(step->btnTiJiao->alpha(), 0.2);
    // A blank alone and a 21st character are refused.
    type(step->textfEnsureLoginSecret, " ");
    EXPECT_EQ(step->textfEnsureLoginSecret->text(), "");
    type(step->textfEnsureLoginSecret, "abcdefghij0123456789x");
    // Ten letters and ten digits make the 20 allowed; the "x" after them is dropped and the rest
    // is kept.
    EXPECT_EQ(step->textfEnsureLoginSecret->text(), "abcdefghij0123456789");
    EXPECT_EQ(step->btnTiJiao->alpha(), 1);
    // Six deletions empty the field, which brings back the rule text and dims the button.
    ASSERT_TRUE(UIDriver::deleteBackward(step->textfLoginSecret, 6).ok());
    Clock::advance(0.3);
    EXPECT_EQ(step->labTiShi->text(), "6-20个字符,包含字母、数字或符号");
    EXPECT_EQ(step->btnTiJiao->alpha(), 0.2);
}

TEST_F(RegistrationFlowTest, SubmitRefusesBadEntriesInOrder)
{
    struct Case {
        const char* password;
        const char* confirmation;
        const char* message;
    } cases[] = {
        { "abc12", "abc12", "6-20个字符，支持字母、数字或下划线" },
        { "123456", "123456", "6-20个字符，支持字母、数字或下划线" },
        { "abc123", "1234567", "6-20个字符，支持字母、数字或下划线" },
        { " abc123", " abc123", "6-20个字符，支持字母、数字或下划线" },
        { "abc123", "abc124", "两次密码输入不一致，请重新输入" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.password);
        // Takes the first fault in order: the password, then the confirmation, then a mismatch. In
        // the third row abc123 passes and 1234567, digits alone, fails, so the entry rule is
        // reported although the two differ as well. Only the last row passes both entries and gets
        // as far as the mismatch.
        EXPECT_EQ(TLFRegistSetLoginSecretVC::entryFault(row.password).empty()
                ? TLFRegistSetLoginSecretVC::entryFault(row.confirmation).empty()
                    ? std::string(row.password) == row.confirmation ? "" : "两次密码输入不一致，请重新输入"
                    : TLFRegistSetLoginSecretVC::entryFault(row.confirmation)
                : TLFRegistSetLoginSecretVC::entryFault(row.password),
            row.message);
    }
    // Six characters with a letter among them is the shortest entry that passes.
    EXPECT_TRUE(TLFRegistSetLoginSecretVC::entryFault("12345a").empty());
}

TEST_F(RegistrationFlowTest, ARegistrationLogsInThenClosesTheSheet)
{
    backEnd.route("POST", flowRegisterPath,
        FakeReply { .body = R"({"isSuccess":"Y","loginName":"13700002468","profileID":"R1","mobile":"13700002468"})" });
    // The sheet is presented over another screen here, not shown at the bottom of the window's
    // stack, because its dismissal after the registration is part of what is checked.
    auto presenter = std::make_shared<UIViewController>();
    window->setRootViewController(presenter);
    auto sheetNavigation = std::make_shared<UINavigationController>();
    sheetNavigation->initWithRootViewController(sheet);
    presenter->presentViewController(sheetNavigation, false);
    auto step = std::make_shared<TLFRegistSetLoginSecretVC>();
    step->strNumber = "13700002468";
    sheetNavigation->pushViewController(step, false);
    UIViewController::finishTransitionsInFlight();
    window->layoutIfNeeded();
    type(step->textfLoginSecret, "abc123");
    type(step->textfEnsureLoginSecret, "abc123");
    // At Debug level the log says the most it can, so the secrets are looked for in its fullest
    // output.
    Log::setMinimumLevel(LogLevel::Debug);
    testing::internal::CaptureStderr();
    step->btnClickHuoQv(*step->btnTiJiao);
    bool isDone = waitFor([&] { return AccountScreens::hasToast(window, "注册成功"); });
    // The capture and the log level are undone before the first ASSERT, which on failure would
    // leave the test with both still changed.
    auto logged = testing::internal::GetCapturedStderr();
    Log::setMinimumLevel(LogLevel::Warning);
    ASSERT_TRUE(isDone);
    EXPECT_TRUE(TLFBaseUserInfo::shared()->isLogined);
    EXPECT_EQ(TLFUserInfo::shared()->profileID, "R1");
    // The login name is kept under LDN encrypted, never as typed.
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->stringForKey("LDN"),
        TLBCommonCrypto::desEncrypt("13700002468", TLBCommonCrypto::keyOfLogin()));
    auto remembered = TLSqlite::queryUserLoginData();
    ASSERT_TRUE(remembered);
    EXPECT_EQ((*remembered)["username"], "13700002468");
    EXPECT_NE((*remembered)["userpwd"], "abc123");
    // The envelope went over HTTPS and opens to what was typed.
    ASSERT_EQ(backEnd.secure.requests().size(), 1u);
    auto body = backEnd.lastBodyTo(flowRegisterPath);
    // reqInfo is Base64 over AES-128; opened with the register key it must hold exactly the number
    // and the password and nothing else.
    auto fields = TLBCommonCrypto::aesDecrypt(body["reqInfo"].get<std::string>(), TLBCommonCrypto::AESkeyOfRegister(),
        TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64);
    ASSERT_TRUE(fields);
    EXPECT_EQ(Json::parse(*fields), (Json { { "mobile", "13700002468" }, { "passWord", "abc123" } }));
    for (auto* secret : { "abc123", "reqInfo", "sign" })
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
    // The ciphertext itself must stay out of the log too, not just the words it hides.
    EXPECT_EQ(logged.find(body["reqInfo"].get<std::string>()), std::string::npos);
    auto deviceId = TLBAppInfo::shared()->baseInfo->strUDID;
    EXPECT_EQ(body["extendParams"], (Json { { "phoneImei", deviceId }, { "phoneMac", deviceId } }));
    // The sheet closes by itself after the success toast: on the test clock it is still up after
    // 1.3 seconds and gone after 1.5.
    Clock::advance(1.3);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(presenter->presentedViewController(), sheetNavigation);
    Clock::advance(0.2);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
}

// The agreement page.

TEST_F(RegistrationFlowTest, TheAgreementTitleIsReadOnceAtLoad)
{
    for (auto* title : { "", "服务协议" }) {
        auto page = std::make_shared<TLRegistProtocolViewController>();
        page->strTitle = title;
        show(page);
        // An empty title falls back to the page's own default, any other is shown as given.
        auto expected = std::string(title).empty() ? std::string("注册协议") : std::string(title);
        EXPECT_EQ(page->superNavBarView->labelTitle->text(), expected);
        // Set after the page has loaded, so the bar must not follow it.
        page->strTitle = "别的";
        EXPECT_EQ(page->superNavBarView->labelTitle->text(), expected);
        EXPECT_TRUE(waitFor([&] { return page->webView->pageTitle() == "途洛在线服务协议"; }));
    }
}

// The member-card login.

class MemberCardLoginTest : public RegistrationFlowTest {
protected:
    void SetUp() override
    {
        RegistrationFlowTest::SetUp();
        // The login signs with the start of this key, so a sent signature can be worked out in
        // full by a test.
        backEnd.route("POST", flowKeyPath, FakeReply { .body = R"({"isSuccess":"Y","key":"k7Q2x9"})" });
        card = std::make_shared<::TLHuiYuanKaLogin>();
        card->delegate = sheet;
        show(card);
    }
    // Sets the texts without typing them, so an entry that the typing might refuse still reaches
    // the check at login.
    void fill(const std::string& name, const std::string& password)
    {
        card->textFieldName->setText(name);
        card->textFieldPassword->setText(password);
    }

    Ref<::TLHuiYuanKaLogin> card;
};

TEST_F(MemberCardLoginTest, TheFormIsCheckedInOrderBeforeAnythingIsSent)
{
    // The first row breaks everything at once and hears about the agreement, so that check comes
    // first; the name follows and then the password. A name of blanks counts as empty, while one
    // of 21 digits or with a dash counts as wrong.
    struct Case {
        const char* name;
        const char* password;
        bool agreed;
        const char* message;
    } cases[] = {
        { "", "", false, "请阅读并同意《途洛在线服务协议》" },
        { "  ", "x", true, "请输入会员卡号" },
        { "123456789012345678901", "x", true, "请输入正确的会员卡号" },
        { "88-01", "x", true, "请输入正确的会员卡号" },
        { "8800123", "", true, "请输入密码" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.message);
        fill(row.name, row.password);
        card->btnAllow->setSelected(row.agreed);
        card->btnClickedLogin(nullptr);
        AccountScreens::settle();
        EXPECT_TRUE(AccountScreens::hasToast(window, row.message));
    }
    // With this flag set, reloading the table brings in the captcha row, which the login then
    // checks as well.
    TLFUserInfo::shared()->isNeedCaptchaAfter3rdLoginFaild = true;
    card->tView->reloadData();
    window->layoutIfNeeded();
    // Three blanks pass as a password, unlike in the name, so the check goes on to the captcha and
    // refuses its three digits.
    fill("8800123", "   ");
    card->textFieldVerificationCode->setText("123");
    card->btnClickedLogin(nullptr);
    AccountScreens::settle();
    EXPECT_TRUE(AccountScreens::hasToast(window, "请输入正确的4位校验码"));
    // Covers all the attempts above: none of them reached the store.
    EXPECT_TRUE(backEnd.requestsTo(flowCardPath).empty());
}

TEST_F(MemberCardLoginTest, ALoginSendsSignedCiphersOverHTTPSAndKeepsNoPassword)
{
    backEnd.route("POST", flowCardPath,
        FakeReply { .body
            = R"({"isSuccess":"Y","isActivated":"N","profileID":"C1","mobile":"13900005678","LoginPassword":"x"})" });
    fill("8800123", "246800");
    Log::setMinimumLevel(LogLevel::Debug);
    testing::internal::CaptureStderr();
    card->btnClickedLogin(nullptr);
    bool isDone = waitFor([] { return TLFBaseUserInfo::shared()->isLogined; });
    // Taken before the ASSERT, so that a failed login does not leave the capture running.
    auto logged = testing::internal::GetCapturedStderr();
    Log::setMinimumLevel(LogLevel::Warning);
    ASSERT_TRUE(isDone);
    auto body = backEnd.lastBodyTo(flowCardPath);
    // The ciphers and the signature count as secrets here along with the password and the key.
    for (auto& secret : { std::string("246800"), std::string("k7Q2x9"), body["passWord"].get<std::string>(),
             body["sign"].get<std::string>() })
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
    auto key = TLBCommonCrypto::keyOf3DES();
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(body["loginName"].get<std::string>(), key), "8800123");
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(body["passWord"].get<std::string>(), key), "246800");
    // The signature is the MD5 of name, password, sign key and the first three characters of the
    // fetched key: "k7Q" out of "k7Q2x9".
    EXPECT_EQ(body["sign"], TLBCommonCrypto::md5Encrypt("8800123246800" + TLBCommonCrypto::keyOfLoginSign() + "k7Q"));
    // The captcha field is left out when its row is not shown, not sent empty.
    EXPECT_FALSE(body.contains("captcha"));
    EXPECT_EQ(backEnd.secure.requests().back().path, flowCardPath);
    // The stored login name is the very cipher that was sent as loginName.
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->stringForKey("LDN"), body["loginName"]);
    // The reply does carry a mobile number, but with isActivated "N" it is not taken over, while
    // the profileID is.
    EXPECT_EQ(TLFUserInfo::shared()->mobile, "");
    EXPECT_EQ(TLFUserInfo::shared()->profileID, "C1");
    EXPECT_EQ(TLSqlite::queryUserLoginData().value_or(Json())["username"], "8800123");
    // Not yet activated: the activation screen follows on the sheet's stack.
    ASSERT_TRUE(waitFor([&] { return top() != card; }));
    EXPECT_STREQ(top()->className(), "TLActivateCodeVC");
}

TEST_F(MemberCardLoginTest, AFailureAskingForACaptchaAddsTheRowWhichFollowsTheName)
{
    backEnd.route("POST", flowCardPath,
        FakeReply { .body = R"({"isSuccess":"N","failCode":"E001","failReason":"密码错误","isNeedCaptcha":"Y"})" });
    fill("8800123", "0");
    card->btnClickedLogin(nullptr);
    // The table goes from two rows to three: the captcha request in the reply adds one, whatever
    // the failCode.
    ASSERT_TRUE(waitFor([&] { return card->tView->numberOfRowsInSection(0) == 3; }));
    EXPECT_EQ(card->NeedCaptchaUserName, "8800123");
    window->layoutIfNeeded();
    card->textFieldName->becomeFirstResponder();
    // The captcha is tied to the name that failed. 88001234 is another name, so the row goes;
    // deleting the "4" gives 8800123 again and the row returns.
    type(card->textFieldName, "4");
    EXPECT_EQ(card->tView->numberOfRowsInSection(0), 2);
    ASSERT_TRUE(UIDriver::deleteBackward(card->textFieldName).ok());
    EXPECT_EQ(card->tView->numberOfRowsInSection(0), 3);
}

TEST_F(MemberCardLoginTest, ABoundCardAlertHandsTheNameBackToTheSheet)
{
    backEnd.route("POST", flowCardPath,
        FakeReply {
            .body = R"({"isSuccess":"N","failCode":"E009","failReason":"您的会员卡已绑定手机号，是否登录？"})" });
    // Replaces the fixture's key with a refusal. The login is sent all the same, with an empty
    // signature.
    backEnd.route("POST", "/mobile/supplement/encryptKey.jsp", FakeReply { .body = R"({"isSuccess":"N"})" });
    fill("8800123", "0");
    card->btnClickedLogin(nullptr);
    // This question is a system alert, looked up through the AlertPresenter, whereas the one for
    // an existing number is found as text in the window.
    ASSERT_TRUE(waitFor([] { return !AlertPresenter::shared().visibleAlerts().empty(); }));
    EXPECT_EQ(backEnd.lastBodyTo(flowCardPath)["sign"], "");
    ASSERT_TRUE(AlertPresenter::shared().tapButton("是").ok());
    EXPECT_EQ(top(), sheet);
    EXPECT_EQ(sheet->heard, (std::vector<std::string> { "card 8800123" }));
}

}

// While the code check or the registration is on its way, a second "提交" sends nothing; its end frees the step.
TEST_F(RegistrationFlowTest, ASecondSubmitWhileTheFirstIsOnItsWaySendsNothing)
{
    // Held replies keep the first request on its way until the test lets them go, so the second
    // submit surely falls within it. Both are refusals, which leave the step on screen for a
    // third.
    backEnd.route("POST", flowValidatePath, FakeReply { .body = R"({"isSuccess":"N"})", .isHeld = true });
    backEnd.route("POST", flowRegisterPath, FakeReply { .body = R"({"isSuccess":"N"})", .isHeld = true });
    // The functions share the two step variables by reference, so open must run before fill and
    // submit, which use the step it made.
    struct Row {
        const char* path;
        std::function<Ref<UIViewController>()> open;
        std::function<void()> fill;
        std::function<void()> submit;
    };
    Ref<TLFShuRuYanZhengMaVC> code;
    Ref<TLFRegistSetLoginSecretVC> password;
    const Row rows[] = {
        { flowValidatePath,
            [&] {
                code = std::make_shared<TLFShuRuYanZhengMaVC>();
                code->strPhoneNumber = "13700002468";
                return code;
            },
            [&] { type(code->textfCheckNumber, "246810"); },
            [&] { code->btnClickHuoQv(*code->btnTiJiao); } },
        { flowRegisterPath,
            [&] {
                password = std::make_shared<TLFRegistSetLoginSecretVC>();
                password->strNumber = "13700002468";
                return password;
            },
            [&] {
                type(password->textfLoginSecret, "abc123");
                type(password->textfEnsureLoginSecret, "abc123");
            },
            [&] { password->btnClickHuoQv(*password->btnTiJiao); } },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.path);
        show(row.open());
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        row.fill();
        row.submit();
        ASSERT_TRUE(waitFor([&] { return backEnd.requestsTo(row.path).size() == 1; }));
        row.submit();
        backEnd.plain.releaseHeldReplies();
        backEnd.secure.releaseHeldReplies();
        AccountScreens::settle();
        // Counted only after the first reply has been taken in, so a second request that was
        // merely put off would show up as well.
        EXPECT_EQ(backEnd.requestsTo(row.path).size(), 1u);
        // The end of the first request, even a refused one, must free the step: this submit brings
        // the count to 2.
        row.submit();
        EXPECT_TRUE(waitFor([&] { return backEnd.requestsTo(row.path).size() == 2; }));
        // The second request is held too, and is let go so that nothing is left waiting when the
        // next row or the end of the test comes.
        backEnd.plain.releaseHeldReplies();
        backEnd.secure.releaseHeldReplies();
        AccountScreens::settle();
    }
}
