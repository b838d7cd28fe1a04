/*
 * Runs the Sina and Tencent Weibo share flows from start to finish against a fake HTTP back end,
 * with real screens in a test window. A manager is made by class name, given a root controller,
 * text and pictures, and told to share; it then either pushes a compose screen or presents a
 * sign-in page. The tests drive that screen or page and check the requests sent, the view on top
 * and the outcome lines that a recording delegate adds to one shared log. Clock, network and
 * transitions move on when a test advances or settles them, so those calls must come before the
 * checks that depend on them.
 */
#include "src/ShareModule/TLFSinaWeiBoVC.h"
#include "src/ShareModule/TLFTencentWeiBoShareManager.h"
#include "src/ShareModule/TLFTencentWeiBoVC.h"
#include "src/ShareModule/TLFriendListViewController.h"
#include "src/ShareModule/TLSinaWeiboShareManager.h"

#include "src/ShareModule/TLFAuthShareResult.h"
#include "src/foundation/TLBKeyChain.h"
#include "src/foundation/TLBTool.h"
#include "src/network/Reachability.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/share/ShareImages.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Keychain.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSDate.h"
#include "platform/net/NSURLRequest.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// One log for the whole process, which is why SetUp clears it before a test. As a function-local
// static it is built on first use, so it exists whenever a recorder runs.
std::vector<std::string>& outcomes()
{
    static std::vector<std::string> log;
    return log;
}

// Has no C++ methods of its own: the two callbacks are registered under this class name by the
// initialiser below, and the managers reach them by selector.
class WeiboOutcomeDelegate final : public NSObject {
    TULO_OBJECT(WeiboOutcomeDelegate, NSObject)
};

// Runs during static initialisation, so the class is registered before a test body starts. The
// bool exists to give the lambda something to initialise, and SetUp asserts it.
const bool outcomeDelegateInstalled = [] {
    auto recording = [](std::string entry) {
        // The entry is captured by copy because the returned handler stays in the registry long
        // after this call has ended.
        return [entry](NSObject&, const Values& arguments) -> Value {
            auto result = arguments.at(0).objectAs<TLFAuthShareResult>();
            // An outcome reads as callback, app type, fail code. A successful Sina post with app
            // type 3 and code 0 becomes "success 3 0"; the code is -1 when the first argument
            // holds no result object.
            outcomes().push_back(entry + " " + arguments.at(1).jsonOr(Json()).dump() + " "
                + std::to_string(result ? result->intFailCode : -1));
            return {};
        };
    };
    ClassInfo info;
    info.name = "WeiboOutcomeDelegate";
    info.superclassName = "NSObject";
    info.instanceMethods.emplace("shareSuccessed:shareAppType:", recording("success"));
    info.instanceMethods.emplace("shareFailed:shareAppType:", recording("failed"));
    ClassRegistry::shared().replaceForTesting(std::move(info));
    return true;
}();

// Gives a test a fresh window, navigation stack and back end, and resets the process-wide
// singletons that the share code reads.
class WeiboShareManagersTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(outcomeDelegateInstalled);
        outcomes().clear();
        ASSERT_TRUE(serveShareLogo(backEnd, sharePNG(8, 8, false)));
        backEnd.route("GET", "/pic/goods.png", FakeReply { .contentType = "image/png", .body = sharePNG(4, 4, false) });
        // Both Weibo hosts are pointed at the fake back end. This has to happen before a manager
        // starts a share, or requests would go to whatever host the bundle configures.
        NSBundle::mainBundle()->setSettingForTesting("SinaWeibo.host.openAPI", backEnd.baseURL());
        NSBundle::mainBundle()->setSettingForTesting("TCWBEngine.host.openAPI", backEnd.baseURL());
        // The shared network state is set to reachable, so a share does not depend on the
        // machine's own connection; TearDown resets it.
        TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
        AlertPresenter::shared().resetForTesting();
        // The keychain and the Tencent engine outlive a fixture. Without these resets, a sign-in
        // stored by one test would let the next skip its authorisation page.
        Keychain::resetForTesting();
        TCWBEngine::resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        root = std::make_shared<UIViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        window->setHidden(true);
        // The environment belongs to the process, so a host left here would carry over into later
        // tests.
        unsetenv("TULO_MOBILE_HOST");
        TLCNetworkManager::resetForTesting();
    }

    // Works through selectors so that one helper serves both manager classes, which are known here
    // by name. The manager gets the root controller, not the navigation controller, so the tests
    // look for sign-in pages on root's presentedViewController.
    Ref<NSObject> makeManager(const char* className, const std::string& text, const Json& pictures)
    {
        auto manager = ClassRegistry::shared().create(className);
        manager->performSelector("setRootViewController:", { Value(std::static_pointer_cast<NSObject>(root)) });
        manager->performSelector("setPlaceHolder:", { Value(Json(text)) });
        manager->performSelector("setThumbImgUrlSet:", { Value(pictures) });
        return manager;
    }

    // A Sina compose screen pushed by the manager with a stored, valid authorisation.
    Ref<TLFSinaWeiBoVC> openSina(const std::string& text = "分享一件好物", Json pictures = Json())
    {
        // The record expires 3600 seconds from now, so the share goes straight to the compose
        // screen. The user id 42 shows up again as the uid of the friends request.
        TLBKeyChain::setValues({ { "AccessTokenKey", "tok" }, { "UserIDKey", "42" },
                                   { "ExpirationDateKey", NSDate::date().timeIntervalSince1970() + 3600 } },
            "SinaWeiboAuthData");
        // Null means "use the default picture", which SetUp serves. An empty array is not null and
        // would pass through as no pictures.
        if (pictures.is_null())
            pictures = Json::array({ backEnd.baseURL() + "/pic/goods.png" });
        sinaManager = makeManager("TLSinaWeiboShareManager", text, pictures);
        sinaManager->performSelector("goSinaWithSuperDelegate:", { Value(std::static_pointer_cast<NSObject>(delegate)) });
        return top<TLFSinaWeiBoVC>();
    }

    // Moves the clock and lays out the window first, so a push still under way is finished when
    // the stack is read. The result is null if the top controller is of another type, so asserting
    // it also checks which screen came.
    template <class Screen> Ref<Screen> top()
    {
        Clock::advance(1);
        window->layoutIfNeeded();
        return std::dynamic_pointer_cast<Screen>(navigation->topViewController());
    }

    void submit(TLFWeiBoComposeVC& screen) { screen.commitBtnClicked(); }

    bool settled() { return TestSupport::settleNetwork(); }

    // Lists the requests as "METHOD path" in the order the back end holds them, leaving out logo
    // and picture downloads. An empty list therefore means that no API call was made, not that
    // there was no traffic at all.
    std::vector<std::string> paths() const
    {
        std::vector<std::string> sent;
        for (const auto& request : backEnd.requests()) {
            if (request.path.find("logo") == std::string::npos && request.path.find("/pic/") == std::string::npos)
                sent.push_back(request.method + " " + request.path);
        }
        return sent;
    }

    // Declared first and so destroyed last, after the fixture has dropped its references to the
    // screens and managers that send requests to it.
    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<UIViewController> root;
    Ref<UINavigationController> navigation;
    // Held by the fixture so that the manager lives on after the helper or statement that created
    // it.
    Ref<NSObject> sinaManager;
    Ref<WeiboOutcomeDelegate> delegate = std::make_shared<WeiboOutcomeDelegate>();
};

}

TEST_F(WeiboShareManagersTest, SinaPostsWithThePictureFollowsTheStoreAndRefusesARepeat)
{
    backEnd.route("POST", "/2/statuses/upload.json", FakeReply { .body = R"({"id":1})" });
    // A "following":false reply is what makes the create request below necessary; the compose
    // screen's follow option is left as it comes.
    backEnd.route("GET", "/2/friendships/show.json", FakeReply { .body = R"({"source":{"following":false}})" });
    backEnd.route("POST", "/2/friendships/create.json", FakeReply { .body = "{}" });
    auto screen = openSina();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(UIDriver::findByText(screen->view(), "分享至新浪微博"));
    submit(*screen);
    ASSERT_TRUE(settled());
    EXPECT_EQ(outcomes(), (std::vector<std::string> { "success 3 0" }));
    auto sent = paths();
    // Sorted because the order of the upload and the follow calls is not part of what is checked.
    // The exact comparison also rules out an extra or repeated call.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent,
        (std::vector<std::string> {
            "GET /2/friendships/show.json", "POST /2/friendships/create.json", "POST /2/statuses/upload.json" }));
    // The checks inside the loop run only for matching paths. They cannot be passed over silently,
    // since the list above already proved that both requests were sent.
    for (const auto& request : backEnd.requests()) {
        if (request.path == "/2/statuses/upload.json") {
            EXPECT_EQ(request.field("status"), "分享一件好物");
            ASSERT_EQ(request.files.size(), 1u);
            EXPECT_EQ(request.files[0].name, "pic");
        }
        if (request.path == "/2/friendships/create.json") {
            // The form part is searched for in the raw multipart body, header and value together,
            // so the name must belong to the screen_name field.
            EXPECT_NE(request.body.find("name=\"screen_name\"\r\n\r\n途洛在线\r\n"), std::string::npos);
        }
    }
    EXPECT_NE(navigation->topViewController(), screen) << "a successful post pops the screen";

    // The same text again: refused as a repeat; any other refusal is a failure too, and the screen stays.
    struct Row {
        const char* reply;
        const char* toast;
    } rows[] = { { R"({"error_code":20019,"error":"repeat content!"})", "你已经分享过了" },
        { R"({"error_code":20012,"error":"text too long"})", "分享失败" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.toast);
        // The success recorded above, and the failure of the previous row, would otherwise still
        // be in the log.
        outcomes().clear();
        // Routing the same method and path again replaces the earlier reply, so this upload is
        // refused with status 400.
        backEnd.route("POST", "/2/statuses/upload.json", FakeReply { .status = 400, .body = row.reply });
        auto again = openSina();
        ASSERT_TRUE(again);
        // Turns the follow step off, leaving the refused upload as the one thing that decides the
        // outcome.
        again->viewOfWeiBo->isIntersetTulo = false;
        submit(*again);
        ASSERT_TRUE(settled());
        TestSupport::settleNetwork();
        // Both refusals reach the delegate as the same outcome; the toast is what tells a repeat
        // from another error.
        EXPECT_EQ(outcomes(), (std::vector<std::string> { "failed 3 16711696" }));
        EXPECT_TRUE(UIDriver::findByText(window, row.toast));
        EXPECT_EQ(navigation->topViewController(), again);
        EXPECT_FALSE(again->submitIndicator);
        // The refused screen is still on the stack, so it is taken off before the next row opens
        // its own.
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(WeiboShareManagersTest, SinaChecksBeforeSendingAndPostsTextWhenThePictureFails)
{
    std::string words;
    // Makes 141 characters, one more than the limit of 140 named in the alert, so the smallest
    // excess is tested.
    for (int index = 0; index < 141; ++index)
        words += "中";
    auto tooLong = openSina(words);
    ASSERT_TRUE(tooLong);
    submit(*tooLong);
    TestSupport::settleNetwork();
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "字符个数不能大于140个字符");
    ASSERT_TRUE(settled());
    // The length check comes before sending: after the network has settled, still no API request
    // has been recorded.
    EXPECT_TRUE(paths().empty());
    navigation->popViewControllerAnimated(false);

    backEnd.route("POST", "/2/statuses/update.json", FakeReply { .body = "{}" });
    // No route serves missing.png, so the picture cannot be loaded. The post then goes to
    // update.json, the text endpoint, instead of upload.json.
    auto screen = openSina("看看", Json::array({ backEnd.baseURL() + "/pic/missing.png" }));
    screen->viewOfWeiBo->isIntersetTulo = false;
    submit(*screen);
    ASSERT_TRUE(settled());
    EXPECT_EQ(paths(), (std::vector<std::string> { "POST /2/statuses/update.json" }))
        << "no follow check while the box is unticked, and a text post without the picture";
}

TEST_F(WeiboShareManagersTest, SinaFriendsBecomeMentions)
{
    // The two avatars cover both cases of the size change: a URL with a crop/180 segment is turned
    // into crop/50, and one without such a segment is kept as it is.
    backEnd.route("GET", "/2/friendships/friends/bilateral.json",
        FakeReply { .body = R"({"users":[
            {"screen_name":"Tom","profile_image_url":"http://tva1.img.example/crop/180/u1/a.jpg"},
            {"screen_name":"李雷","profile_image_url":"http://short.example/a.jpg"}]})" });
    auto screen = openSina("好物");
    screen->getWeiBoFriend();
    ASSERT_TRUE(settled());
    auto picker = top<TLFriendListViewController>();
    ASSERT_TRUE(picker);
    // The picker's avatars may be asked for meanwhile: the friends' request is found by its path.
    auto requests = backEnd.requests();
    auto friends = std::find_if(requests.begin(), requests.end(),
        [](const auto& request) { return request.path.starts_with("/2/friendships/friends/bilateral.json"); });
    ASSERT_NE(friends, requests.end());
    EXPECT_EQ(friends->queryField("uid"), "42");
    EXPECT_EQ(picker->friendsHeadUrlArray,
        (std::vector<std::string> { "http://tva1.img.example/crop/50/u1/a.jpg", "http://short.example/a.jpg" }));
    // Type 0 marks the Sina list; the Tencent test below expects 2.
    EXPECT_EQ(picker->type, 0);

    // Taken before the pick, so the checks measure the change. The mention adds six ASCII
    // characters (space, @, T, o, m, space) but raises the count by 3, and the label shows 140
    // less the new count.
    const auto before = screen->viewOfWeiBo->intContentCount();
    ASSERT_TRUE(UIDriver::selectRow(picker->tView, NSIndexPath(1, 0)));
    EXPECT_EQ(screen->viewOfWeiBo->textView->text(), "好物 @Tom ");
    EXPECT_EQ(screen->viewOfWeiBo->intContentCount(), before + 3);
    EXPECT_EQ(screen->viewOfWeiBo->labCharacterCount->text(), "|  " + std::to_string(140 - before - 3));

    // The second request gets a body that is not JSON. The same screen asks the server again and
    // must report the failure in a toast.
    backEnd.route("GET", "/2/friendships/friends/bilateral.json", FakeReply { .contentType = "text/html", .body = "x" });
    Clock::advance(1);
    screen->getWeiBoFriend();
    ASSERT_TRUE(settled());
    TestSupport::settleNetwork();
    EXPECT_TRUE(UIDriver::findByText(window, "获取好友失败"));
}

TEST_F(WeiboShareManagersTest, SinaAuthorisationIsStoredAndAnOlderRecordMovesToTheKeychain)
{
    // The older record sits in the user defaults and is valid for 60 more seconds. Opening the
    // share must use its token, delete it there and leave it in the keychain, which the three
    // checks below follow in that order.
    TLBTool::setNSUserDefaultsValue({ { "AccessTokenKey", "old" }, { "UserIDKey", "7" },
                                        { "ExpirationDateKey", NSDate::date().timeIntervalSince1970() + 60 } },
        "SinaWeiboAuthData");
    sinaManager = makeManager("TLSinaWeiboShareManager", "t", Json::array());
    sinaManager->performSelector("goSinaWithSuperDelegate:", { Value(std::static_pointer_cast<NSObject>(delegate)) });
    auto screen = top<TLFSinaWeiBoVC>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->sinaWeiBo->accessToken, "old");
    EXPECT_TRUE(TLBTool::getNSUserDefaultsValueForKey("SinaWeiboAuthData").is_null());
    EXPECT_EQ(TLBKeyChain::getValuesForKey("SinaWeiboAuthData")["UserIDKey"], "7");

    // Without a valid record the authorisation page comes; its redirect's code is exchanged once.
    navigation->popViewControllerAnimated(false);
    // The move above left the record in the keychain and nothing in the defaults, so this one
    // deletion leaves no stored authorisation and the sign-in page has to appear.
    TLBKeyChain::deleteForKey("SinaWeiboAuthData");
    backEnd.route("POST", "/2/oauth2/access_token",
        FakeReply { .body = R"({"access_token":"new","uid":"9","remind_in":"3600","refresh_token":"r"})" });
    auto fresh = makeManager("TLSinaWeiboShareManager", "t", Json::array());
    fresh->performSelector("goSinaWithSuperDelegate:", { Value(std::static_pointer_cast<NSObject>(delegate)) });
    Clock::advance(1);
    auto presented = std::dynamic_pointer_cast<UINavigationController>(root->presentedViewController());
    ASSERT_TRUE(presented);
    auto page = std::dynamic_pointer_cast<SinaWeiboAuthorizeView>(presented->topViewController());
    ASSERT_TRUE(page);
    EXPECT_NE(page->authorizeURL.find("/2/oauth2/authorize?client_id=561930627&response_type=code"), std::string::npos);
    NSURLRequest redirect;
    redirect.URL = "https://www.tulo.example/?code=abc";
    // A false result stops the web view from loading the redirect address; the page takes the
    // code, here abc, from the query and exchanges it for a token instead.
    EXPECT_FALSE(page->webViewShouldStartLoadWithRequest(*page->webView, redirect, UIWebViewNavigationType::Other));
    ASSERT_TRUE(settled());
    Clock::advance(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<TLFSinaWeiBoVC>(navigation->topViewController()));
    // The refresh token occurs only in the exchange reply, so finding it in the keychain shows
    // that the new record was stored, not an old one kept.
    EXPECT_EQ(TLBKeyChain::getValuesForKey("SinaWeiboAuthData")["refresh_token"], "r");
    const auto sent = paths();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "POST /2/oauth2/access_token"), 1) << "one exchange for the code";
}

TEST_F(WeiboShareManagersTest, TencentAuthorisesThenPostsTheLogoForAPictureObjectAndListsFriends)
{
    backEnd.route("POST", "/api/t/add_pic_url", FakeReply { .body = R"({"ret":0,"errorcode":0})" });
    // The check answers false for tulo_online, which leads to the friends/add request looked for
    // after the post.
    backEnd.route("GET", "/api/friends/check", FakeReply { .body = R"({"ret":0,"data":{"tulo_online":false}})" });
    backEnd.route("POST", "/api/friends/add", FakeReply { .body = R"({"ret":0})" });
    backEnd.route("GET", "/api/friends/idollist",
        FakeReply { .body = R"({"ret":0,"data":{"info":[{"nick":"Tom","head":"http://app.qlogo.example/h/1"}]}})" });
    // Cast to the concrete class because this test sets the pictures, starts the share and later
    // reads wbEngine directly.
    auto manager = std::dynamic_pointer_cast<TLFTencentWeiBoShareManager>(
        makeManager("TLFTencentWeiBoShareManager", "好物", Json::array()));
    // Replaces the empty list with an image object, which has no URL to send. The post must then
    // carry the address of the default logo in pic_url.
    manager->thumbImgUrlSet = { Value(UIImage::imageNamed("share_select")) };
    manager->goTencentWithSuperDelegate(delegate);
    Clock::advance(1);
    auto presented = std::dynamic_pointer_cast<UINavigationController>(root->presentedViewController());
    ASSERT_TRUE(presented);
    auto page = std::dynamic_pointer_cast<TCWBAuthorizeViewController>(presented->topViewController());
    ASSERT_TRUE(page);
    // The whole URL is compared, including the percent-encoded redirect address, so a change to a
    // parameter or to their order fails here.
    EXPECT_EQ(page->requestURLString,
        backEnd.baseURL()
            + "/cgi-bin/oauth2/authorize/ios?client_id=677926778&response_type=token&redirect_uri=https%3A%2F%2Fm.tulo."
              "example&appfrom=ios&htmlVersion=1");
    NSURLRequest redirect;
    // The token comes in the fragment after the #, so unlike the Sina flow there is no code to
    // exchange and no token route is set up.
    redirect.URL = "https://m.tulo.example/#access_token=AT&expires_in=604800&openid=O&openkey=K&refresh_token=R"
                   "&name=tulo_user";
    page->webViewShouldStartLoadWithRequest(*page->webView, redirect, UIWebViewNavigationType::Other);
    Clock::advance(1);
    auto screen = top<TLFTencentWeiBoVC>();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(UIDriver::findByText(screen->view(), "分享至腾讯微博"));

    submit(*screen);
    ASSERT_TRUE(settled());
    EXPECT_EQ(outcomes(), (std::vector<std::string> { "success 4 0" }));
    std::string picURL;
    for (const auto& request : backEnd.requests()) {
        // A missing field becomes an empty string, so the search below fails in the normal way
        // instead of reading an empty optional.
        if (request.path == "/api/t/add_pic_url")
            picURL = request.field("pic_url").value_or("");
    }
    EXPECT_NE(picURL.find("/mobile/images/logo/share/logo.png"), std::string::npos) << "the default share logo";
    auto sent = paths();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "POST /api/friends/add"), sent.end()) << "not a follower yet";

    // A second compose screen is built by hand and given the engine that signed in above, so the
    // friends list can be requested without another authorisation.
    auto again = std::make_shared<TLFTencentWeiBoVC>();
    again->wbEngine = manager->wbEngine;
    navigation->pushViewController(again, false);
    window->layoutIfNeeded();
    again->getWeiBoFriend();
    ASSERT_TRUE(settled());
    auto picker = top<TLFriendListViewController>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->type, 2);
    EXPECT_EQ(picker->friendsNameArray, (std::vector<std::string> { "Tom" }));
    // For Tencent the size is a path segment added at the end: /h/1 becomes /h/1/50. Sina rewrites
    // the crop segment instead.
    EXPECT_EQ(picker->friendsHeadUrlArray, (std::vector<std::string> { "http://app.qlogo.example/h/1/50" }));
}

TEST_F(WeiboShareManagersTest, TencentCancelledAuthorisationSaysNothingAndLeavesTheBarHidden)
{
    auto manager = std::dynamic_pointer_cast<TLFTencentWeiBoShareManager>(
        makeManager("TLFTencentWeiBoShareManager", "好物", Json::array()));
    manager->goTencentWithSuperDelegate(delegate);
    Clock::advance(1);
    auto presented = std::dynamic_pointer_cast<UINavigationController>(root->presentedViewController());
    ASSERT_TRUE(presented);
    // Calls the page's cancel handler directly. Cancelling must end the flow without an alert and
    // without pushing a compose screen, so root is still on top.
    std::dynamic_pointer_cast<TCWBAuthorizeViewController>(presented->topViewController())->onButtonCancel();
    Clock::advance(1);
    EXPECT_FALSE(AlertPresenter::shared().topAlert());
    EXPECT_EQ(navigation->topViewController(), root);
}

TEST_F(WeiboShareManagersTest, ASignInPageThatDidNotComeShowsTheNetworkViewWhoseReloadAsksAgain)
{
    // One row for each service: a label for failure messages, the sign-in path whose reply is
    // switched, and the steps that bring up its page.
    struct Channel {
        const char* name;
        const char* path;
        std::function<Ref<SBViewController>()> open; // Starts the sign-in; the page it presents.
    };
    // Gives null when nothing is presented or the page is of another type, and the assertion in
    // the loop then ends the test.
    auto presentedPage = [this] {
        Clock::advance(1);
        auto presented = std::dynamic_pointer_cast<UINavigationController>(root->presentedViewController());
        return presented ? std::dynamic_pointer_cast<SBViewController>(presented->topViewController()) : nullptr;
    };
    // Declared outside the lambdas, which capture it by reference, so the manager stays alive
    // while its page is loaded and reloaded. The second channel replaces the first one's manager.
    Ref<NSObject> manager;
    const Channel channels[] = {
        { "sina", "/2/oauth2/authorize",
            [&] {
                TLBKeyChain::deleteForKey("SinaWeiboAuthData");
                manager = makeManager("TLSinaWeiboShareManager", "t", Json::array());
                manager->performSelector(
                    "goSinaWithSuperDelegate:", { Value(std::static_pointer_cast<NSObject>(delegate)) });
                return presentedPage();
            } },
        { "tencent", "/cgi-bin/oauth2/authorize/ios",
            [&] {
                auto tencent = std::dynamic_pointer_cast<TLFTencentWeiBoShareManager>(
                    makeManager("TLFTencentWeiBoShareManager", "好物", Json::array()));
                manager = tencent;
                tencent->goTencentWithSuperDelegate(delegate);
                return presentedPage();
            } },
    };
    for (const auto& channel : channels) {
        SCOPED_TRACE(channel.name);
        // Must be set before the page opens, since opening it starts the load. A dropped
        // connection gives no reply at all, unlike an HTTP error status.
        backEnd.route("GET", channel.path, FakeReply { .dropsConnection = true });
        auto page = channel.open();
        ASSERT_TRUE(page);
        // The failure arrives asynchronously, so the test waits for the warning view, with a limit
        // that makes a missing one fail rather than hang.
        ASSERT_TRUE(TestSupport::runUntil([&] { return page->superViewWarning != nullptr; }, 5));
        EXPECT_TRUE(UIDriver::findByText(page->superViewWarning, "网络请求失败,请检查你的网络"));

        // The working page is routed before the tap, because the reload asks for the same path
        // again. Its text appearing proves a new request, and the warning must be gone by then.
        backEnd.route("GET", channel.path,
            FakeReply { .contentType = "text/html; charset=utf-8", .body = "<html><body>帐号登录</body></html>" });
        ASSERT_TRUE(UIDriver::tapText(page->view(), "重新加载"));
        ASSERT_TRUE(
            TestSupport::runUntil([&] { return UIDriver::findByText(page->view(), "帐号登录") != nullptr; }, 5));
        EXPECT_FALSE(page->superViewWarning);
        // Root still presents this channel's page. It is dismissed and its transition finished so
        // that the next channel's page is the one presentedPage finds.
        root->dismissViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(WeiboShareManagersTest, ASinaTokenExchangeThatGotNothingSaysSo)
{
    TLBKeyChain::deleteForKey("SinaWeiboAuthData");
    // The authorisation page and its redirect work as usual; the step that fails is the exchange
    // of the code for a token.
    backEnd.route("POST", "/2/oauth2/access_token", FakeReply { .dropsConnection = true });
    sinaManager = makeManager("TLSinaWeiboShareManager", "t", Json::array());
    sinaManager->performSelector("goSinaWithSuperDelegate:", { Value(std::static_pointer_cast<NSObject>(delegate)) });
    Clock::advance(1);
    auto presented = std::dynamic_pointer_cast<UINavigationController>(root->presentedViewController());
    ASSERT_TRUE(presented);
    auto page = std::dynamic_pointer_cast<SinaWeiboAuthorizeView>(presented->topViewController());
    ASSERT_TRUE(page);
    NSURLRequest redirect;
    redirect.URL = "https://www.tulo.example/?code=abc";
    EXPECT_FALSE(page->webViewShouldStartLoadWithRequest(*page->webView, redirect, UIWebViewNavigationType::Other));
    // Searches the whole window, so the message counts wherever it is shown, and waits for it
    // because the exchange fails asynchronously.
    ASSERT_TRUE(TestSupport::runUntil(
        [&] { return UIDriver::findByText(window, "网络请求失败,请检查你的网络") != nullptr; }, 5));
    // Without a token the flow must stop here: the compose screen is not pushed.
    EXPECT_FALSE(std::dynamic_pointer_cast<TLFSinaWeiBoVC>(navigation->topViewController()));
}
