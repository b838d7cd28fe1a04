/*
 * Exercises the help page, which is a web view whose title arrives by a script message, and the
 * suggestion form, which checks its input before posting it. push() puts a new screen above a
 * plain controller and replaces the navigation member, so later stack checks refer to the screen
 * pushed last. Web tests wait for the title or for loading to end, while form tests must first
 * advance Clock, since the form's fields are built with a delay. The form's rules are also tested
 * through static functions, without a screen.
 */
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/settings/TLFHYMTBangZhuVC.h"
#include "src/account/settings/TLSuggestionViewController.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/account/AccountScreenSupport.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/net/NSURLRequest.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextView.h"
#include "platform/web/WebViewScriptBridge.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

namespace {

constexpr const char* feedbackPath = "/MobileFeedback/FeedbackHandler.ashx";
// The title element says 帮助 and the message says 帮助中心, so a test can tell which of them named the
// screen. The message's data is JSON text inside JSON, hence the escaped quotes.
constexpr const char* renamingPage = R"(<html><head><title>帮助</title></head><body><a href="/next.html">下一页</a>
<script type="application/x-bridge-messages">
[{"handler": "send", "data": "{\"docObject\": [{\"title\": \"帮助中心\"}]}"}]
</script></body></html>)";

class HelpFeedbackTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        appDelegate->mainWindow = window;
        // The reset comes before the registration; the other way round it would drop the manager
        // just registered.
        ScreenStandIns::reset();
        ScreenStandIns::registerManager("TLFZXKFPodManager",
            { "getJumpMethodClassWithMessageVC:fromVCType:PageName:unreadMessage:", "gotoNextVCWithSuperClass:",
                "cancelRequestAndHudWithSuperClass:" });
    }

    // The screen is placed on the stack together with the controller below it, so there is
    // somewhere to go back to.
    template <class Screen> Ref<Screen> push()
    {
        auto screen = std::make_shared<Screen>();
        navigation = AccountScreens::showInNavigation(window, { std::make_shared<UIViewController>(), screen });
        CentreTests::settle();
        return screen;
    }

    AccountBackEnd backEnd { { "push.tulo.example", "m.tulo.example" } };
    Ref<UINavigationController> navigation;
};

}

TEST_F(HelpFeedbackTest, OnlyTheStoresPagesRenameTheScreenAndBackWalksTheHistory)
{
    backEnd.route("GET", "/helpFeedBack.html", FakeReply { .contentType = "text/html", .body = renamingPage });
    backEnd.route(
        "GET", "/next.html", FakeReply { .contentType = "text/html", .body = "<html><body>下一页</body></html>" });
    auto help = push<TLFHYMTBangZhuVC>();
    ASSERT_TRUE(waitFor([&] { return !help->strTitle.empty(); }));
    EXPECT_EQ(help->strTitle, "帮助中心");
    EXPECT_TRUE(CentreTests::showsText(window, "帮助中心"));

    // A second page gives the web view a history, which the first back tap uses up: it returns to
    // the help page and the screen stays on top. With no history left, the second back tap leaves
    // the screen.
    NSURLRequest next;
    next.URL = "https://m.tulo.example/next.html";
    help->webView->loadRequest(next);
    ASSERT_TRUE(waitFor([&] { return !help->webView->isLoading(); }));
    ASSERT_TRUE(help->webView->canGoBack());
    UIControl sender;
    help->btnClickBack(sender);
    ASSERT_TRUE(waitFor([&] { return !help->webView->isLoading(); }));
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), help);
    EXPECT_EQ(help->webView->request().URL, "https://m.tulo.example/helpFeedBack.html");
    help->btnClickBack(sender);
    UIViewController::finishTransitionsInFlight();
    EXPECT_NE(navigation->topViewController(), help);

    // The same message from a page elsewhere reaches nothing; malformed messages change nothing.
    auto other = push<TLFHYMTBangZhuVC>();
    ASSERT_TRUE(waitFor([&] { return !other->strTitle.empty(); }));
    // The store's own page has already set the title. Clearing it makes a later change visible,
    // here and in the loop over malformed data.
    other->strTitle.clear();
    // The HTML is the same as before and only its base address differs, so the page's origin alone
    // decides the result.
    other->webView->loadHTMLString(renamingPage, "https://elsewhere.example/");
    ASSERT_TRUE(waitFor([&] { return !other->webView->isLoading(); }));
    // Gives a message that was wrongly let through time to arrive before its absence is checked.
    CentreTests::settle();
    EXPECT_TRUE(other->strTitle.empty());
    // In turn: an empty title, no entry at all, an array where an object is expected, and text
    // that is not JSON.
    for (auto* data : { R"({"docObject": [{"title": ""}]})", R"({"docObject": []})", R"([1])", "not json" }) {
        other->handleSendMessage(Json(data));
        EXPECT_TRUE(other->strTitle.empty()) << data;
    }
}

TEST_F(HelpFeedbackTest, APageThatDidNotComeShowsTheNetworkViewOverThePageAlone)
{
    backEnd.route("GET", "/helpFeedBack.html", FakeReply { .dropsConnection = true });
    auto help = push<TLFHYMTBangZhuVC>();
    ASSERT_TRUE(waitFor([&] { return help->superViewWarning != nullptr; }));
    EXPECT_TRUE(UIDriver::findByText(help->superViewWarning, "网络请求失败,请检查你的网络"));
    EXPECT_EQ(help->superViewWarning->frame(), help->webView->frame()) << "the help line's buttons stay below";

    // Takes the place of the dropping route, so the reload tapped next gets a page.
    backEnd.route("GET", "/helpFeedBack.html", FakeReply { .contentType = "text/html", .body = renamingPage });
    ASSERT_TRUE(UIDriver::tapText(help->view(), "重新加载"));
    // The title comes from the page's message, so it shows that the page was loaded and its
    // message handled, not merely that a reload began.
    ASSERT_TRUE(waitFor([&] { return help->strTitle == "帮助中心"; }));
    EXPECT_FALSE(help->superViewWarning);
}

TEST_F(HelpFeedbackTest, TheFormIsCheckedBeforeAnythingIsSent)
{
    struct Case {
        std::string suggestion;
        std::string email;
        std::optional<std::string> problem;
    };
    // No value means the form may be sent. Characters count, not bytes: 四个字呀 has 4 and is refused,
    // although it takes 12 bytes in UTF-8, while five pass and 71 are too many. Blank text gets
    // its own message instead of the length one. The e-mail may be empty and is judged without its
    // outer spaces. 24 letters plus "@ab.com" make 31 characters and fail; 23 letters make 30 and
    // pass.
    const Case cases[] = {
        { "四个字呀", "", "请输入5-70个字。" },
        { "五个字的话", "", std::nullopt },
        { "   \t ", "", "请输入您的建议" },
        { std::string(71, 'a'), "", "请输入5-70个字。" },
        { "第一行\n第二行", " a@b.cn \n", std::nullopt },
        { "很好很好很好", "abcdefghijklmnopqrstuvwx@ab.com", "请输入正确的邮箱地址" },
        { "很好很好很好", "abcdefghijklmnopqrstuvw@ab.com", std::nullopt },
        { "很好很好很好", "not-an-address", "请输入正确的邮箱地址" },
    };
    for (auto& item : cases) {
        SCOPED_TRACE(item.suggestion + " / " + item.email);
        EXPECT_EQ(TLSuggestionViewController::formProblem(item.suggestion, item.email), item.problem);
    }

    // Set before the first body is built, so the missing userName below is due to isLogined and
    // not to an empty name.
    TLFUserInfo::shared()->loginName = "tulo_demo";
    // Only the outer white space goes; the line break inside the suggestion stays.
    auto body = TLSuggestionViewController::feedbackBody("  第一行\n第二行\t", " a@b.cn \n");
    EXPECT_EQ(body["userFeed"], "第一行\n第二行");
    EXPECT_EQ(body["userEmail"], "a@b.cn");
    EXPECT_EQ(body["softwareVersionCode"], "4.3.2");
    EXPECT_FALSE(body.contains("userName"));
    TLFBaseUserInfo::shared()->isLogined = true;
    EXPECT_EQ(TLSuggestionViewController::feedbackBody("很好很好很好", "")["userName"], "tulo_demo");
}

TEST_F(HelpFeedbackTest, TypingStopsAtSeventyAndASecondSubmitSendsNothing)
{
    // The delay keeps the first request unanswered while the second submit is made straight after
    // it.
    backEnd.route("POST", feedbackPath, [](const RecordedRequest&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return FakeReply { .body = Json { { "isSuccess", "Y" } }.dump() };
    });
    auto form = push<TLSuggestionViewController>();
    // The form is built a moment after the screen loads.
    EXPECT_FALSE(form->fieldContent);
    Clock::advance(0.1);
    ASSERT_TRUE(form->fieldContent);
    window->layoutIfNeeded();
    EXPECT_TRUE(CentreTests::showsText(window, "0/70"));
    // A paste past the limit goes in cut to it.
    ASSERT_TRUE(UIDriver::paste(form->fieldContent, std::string(100, 'x')).ok());
    EXPECT_EQ(form->fieldContent->text(), std::string(70, 'x'));
    // Emptied so that typing starts from nothing; of the 75 characters the first 70 stay.
    form->fieldContent->setText("");
    (void)UIDriver::typeText(form->fieldContent, std::string(75, 'y'));
    EXPECT_EQ(form->fieldContent->text(), std::string(70, 'y'));
    EXPECT_TRUE(CentreTests::showsText(window, "70/70"));

    UIControl sender;
    form->btnClickSubmit(sender);
    form->btnClickSubmit(sender);
    ASSERT_TRUE(waitFor([&] { return AccountScreens::hasToast(window, "谢谢，我们会更好哒。"); }));
    CentreTests::settle();
    // The whole list is compared, after settling, so a second success would show up as a second
    // toast.
    EXPECT_EQ(AccountScreens::toasts(window), (std::vector<std::string> { "谢谢，我们会更好哒。" }));
    EXPECT_TRUE(form->fieldContent->text().empty());
    EXPECT_EQ(navigation->topViewController(), form);
    // After a success the form is emptied at once but stays on top; it leaves only when Clock has
    // moved on.
    Clock::advance(1.6);
    UIViewController::finishTransitionsInFlight();
    EXPECT_NE(navigation->topViewController(), form);
}

// While a suggestion is on its way, a second "提交" sends nothing, and once it has ended the form sends again.
TEST_F(HelpFeedbackTest, ASecondSubmitWhileTheFirstIsOnItsWaySendsNothing)
{
    // A success would empty the field and close the form. A refusal leaves both as they are, so
    // the last submit can send the same text.
    backEnd.route("POST", feedbackPath, FakeReply { .body = Json { { "isSuccess", "N" } }.dump(), .isHeld = true });
    auto form = push<TLSuggestionViewController>();
    Clock::advance(0.1);
    ASSERT_TRUE(form->fieldContent);
    form->fieldContent->setText("这个应用很好用");
    UIControl sender;
    form->btnClickSubmit(sender);
    ASSERT_TRUE(waitFor([&] { return backEnd.requestsTo(feedbackPath).size() == 1; }));
    form->btnClickSubmit(sender);
    // Releasing on both servers frees the held reply whichever of them took the request.
    backEnd.secure.releaseHeldReplies();
    backEnd.plain.releaseHeldReplies();
    CentreTests::settle();
    EXPECT_EQ(backEnd.requestsTo(feedbackPath).size(), 1u);
    EXPECT_FALSE(form->submitGuard.isHeld());
    form->btnClickSubmit(sender);
    EXPECT_TRUE(waitFor([&] { return backEnd.requestsTo(feedbackPath).size() == 2; }));
    backEnd.secure.releaseHeldReplies();
    backEnd.plain.releaseHeldReplies();
    CentreTests::settle();
}
