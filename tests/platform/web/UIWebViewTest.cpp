/*
 * Drives a web view in a 320-point window against a local HTTP server, and checks its loading,
 * history, refreshes, layout and zooming, together with the static functions that read a page's
 * HTML. A recording delegate logs what the view tells it and counts finishes and failures. A test
 * begins a load, waits until that count reaches a total, then reads the log, the view or the
 * requests the server received. The count runs through the whole test and is never reset, so each
 * wait names the running total.
 */
#include "platform/web/UIWebView.h"

#include "tests/platform/net/LoopbackTest.h"

#include "platform/core/Clock.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace {

// Records what the web view told its delegate, and refuses the URLs it is told to.
class WebViewRecorder final : public UIWebViewDelegate {
public:
    bool webViewShouldStartLoadWithRequest(
        UIWebView&, const NSURLRequest& request, UIWebViewNavigationType type) override
    {
        // Indexed by the enum's number, so the names must keep the order of
        // UIWebViewNavigationType, and a new value there needs a name here.
        static const char* names[] = { "link", "form", "history", "reload", "resubmit", "other" };
        log.push_back(std::string("should ") + names[static_cast<int>(type)] + " " + request.URL);
        // The question is logged before it is answered, so a refused address leaves a "should"
        // entry with no "start" after it. The whole URL string must match an entry of the set.
        return !refused.contains(request.URL);
    }
    void webViewDidStartLoad(UIWebView&) override { log.push_back("start"); }
    void webViewDidFinishLoad(UIWebView& webView) override
    {
        log.push_back("finish " + webView.request().URL);
        ++endings;
    }
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error) override
    {
        log.push_back("fail " + std::to_string(error.code));
        ++endings;
    }

    std::vector<std::string> log;
    std::set<std::string> refused;
    // Finishes and failures together. A load refused at its first address adds nothing, so there
    // is no ending to wait for after such a refusal.
    int endings { 0 };
};

class UIWebViewTest : public LoopbackTest {
protected:
    // The base set-up goes first, before any route is added to backEnd. The recorder already
    // exists by then, as its member initializer ran when the fixture was built.
    void SetUp() override
    {
        LoopbackTest::SetUp();
        webView = std::make_shared<UIWebView>();
        webView->initWithFrame(CGRect { { 0, 0 }, { 320, 480 } });
        webView->setDelegate(recorder);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRect { { 0, 0 }, { 320, 568 } });
        window->makeKeyAndVisible();
        window->addSubview(webView);
        FakeReply first;
        first.contentType = "text/html";
        // One link is root-relative in double quotes, the other relative in single quotes with an
        // escaped ampersand, so the links check below also covers quoting, entity decoding and
        // resolving.
        first.body = "<html><head><title>途洛促销</title></head><body><a class=\"go\" href=\"/act/second.html\">去看看"
                     "</a><a href='detail.html?x=1&amp;y=2'><b>详情</b></a></body></html>";
        first.setCookies = { "visit=1; Path=/" };
        backEnd.route("GET", "/act/demo.html", first);
        FakeReply second;
        second.contentType = "text/html";
        second.body = "<title>活动详情</title>";
        backEnd.route("GET", "/act/second.html", second);
    }

    // Returns as soon as the total is reached, so it cannot show that no further ending follows.
    // Tests that need this let some time pass and compare the count exactly.
    bool waitForEndings(int endings)
    {
        return TestSupport::runUntil([&] { return recorder->endings >= endings; });
    }
    // Only begins the load. The caller waits for the ending, or acts while the load is still under
    // way.
    void load(const std::string& path)
    {
        NSURLRequest request;
        request.URL = url(path);
        webView->loadRequest(request);
    }

    Ref<UIWindow> window;
    Ref<UIWebView> webView;
    Ref<WebViewRecorder> recorder = std::make_shared<WebViewRecorder>();
};

TEST_F(UIWebViewTest, LoadsAPageFollowsItsLinksAndGoesBack)
{
    // The user agent and the session cookie are both in place before the load, because its very
    // first request is expected to carry them.
    NSUserDefaults::standardUserDefaults()->setObject("TuloTest/1.0", "UserAgent");
    NSHTTPCookieStorage::sharedHTTPCookieStorage().setCookie(NSHTTPCookie::cookieWithProperties(
        Json { { "Name", "session" }, { "Value", "abc" }, { "Domain", "127.0.0.1" }, { "Path", "/" } }));
    load("/act/demo.html");
    ASSERT_TRUE(waitForEndings(1));
    EXPECT_EQ(webView->stringByEvaluatingJavaScriptFromString("document.title"), "途洛促销");
    EXPECT_EQ(webView->links(),
        (std::vector<UIWebViewLink> {
            { "去看看", url("/act/second.html") }, { "详情", url("/act/detail.html?x=1&y=2") } }));
    auto sent = backEnd.requests().at(0);
    EXPECT_EQ(sent.header("User-Agent"), "TuloTest/1.0");
    EXPECT_EQ(sent.cookie("session"), "abc");
    // The session cookie set by hand above, and the visit cookie that came with the first page's
    // reply.
    EXPECT_EQ(NSHTTPCookieStorage::sharedHTTPCookieStorage().cookiesForURL(url("/")).size(), 2u);
    EXPECT_FALSE(webView->canGoBack());

    // The link texts are what a person sees and taps.
    EXPECT_TRUE(UIDriver::tapText(webView, "去看看").ok());
    ASSERT_TRUE(waitForEndings(2));
    EXPECT_EQ(webView->pageTitle(), "活动详情");
    // second.html has a title and no body text, so the title itself is shown as the page's text.
    EXPECT_TRUE(UIDriver::findByText(webView, "活动详情"));
    EXPECT_FALSE(UIDriver::findByText(webView, "去看看"));
    EXPECT_EQ(backEnd.requests().at(1).cookie("visit"), "1");

    webView->goBack();
    ASSERT_TRUE(waitForEndings(3));
    EXPECT_EQ(webView->pageTitle(), "途洛促销");
    // Going back moves within the history and drops nothing, so the page just left can still be
    // reached forwards.
    EXPECT_FALSE(webView->canGoBack());
    EXPECT_TRUE(webView->canGoForward());
    // Going back is a load like any other: the delegate is asked again, this time with the history
    // type, and a start and a finish follow.
    EXPECT_EQ(recorder->log,
        (std::vector<std::string> { "should other " + url("/act/demo.html"), "start", "finish " + url("/act/demo.html"),
            "should link " + url("/act/second.html"), "start", "finish " + url("/act/second.html"),
            "should history " + url("/act/demo.html"), "start", "finish " + url("/act/demo.html") }));
    // Only the script passed in as a string is recorded. The calls to links() and pageTitle()
    // leave no entry.
    EXPECT_EQ(webView->evaluatedScripts(), std::vector<std::string> { "document.title" });
}

// The running total through this test: the 404 page makes 1, the refused first load adds nothing,
// the refused redirect makes 2, the replaced slow load 3, the local page that replaced it 4, the
// stopped slow load 5, and the load with no server 6. A load that ended twice would throw off the
// log checks after it.
TEST_F(UIWebViewTest, EndsEachLoadOnceWithTheRightOutcome)
{
    FakeReply missing;
    missing.status = 404;
    missing.contentType = "text/html";
    missing.body = "<title>没有</title>";
    backEnd.route("GET", "/missing.html", missing);
    FakeReply redirect;
    redirect.status = 302;
    redirect.headers = { { "Location", "/act/second.html" } };
    backEnd.route("GET", "/moved.html", redirect);
    FakeReply slow;
    slow.contentType = "text/html";
    // Long enough that the load is still open when the test replaces it or stops it.
    slow.delayMilliseconds = 3000;
    backEnd.route("GET", "/slow.html", slow);

    // Any HTTP status is a finished page.
    load("/missing.html");
    ASSERT_TRUE(waitForEndings(1));
    EXPECT_EQ(recorder->log.back(), "finish " + url("/missing.html"));
    EXPECT_EQ(webView->pageTitle(), "没有");

    // A refused first load does not start.
    recorder->refused.insert(url("/act/demo.html"));
    load("/act/demo.html");
    // Read without a wait: the delegate is asked within loadRequest itself.
    EXPECT_EQ(recorder->log.back(), "should other " + url("/act/demo.html"));
    EXPECT_FALSE(webView->isLoading());

    // A refused redirect fails the load.
    recorder->refused = { url("/act/second.html") };
    load("/moved.html");
    ASSERT_TRUE(waitForEndings(2));
    EXPECT_EQ(recorder->log.back(), "fail 102");

    // A load replaced by another, and one stopped, fail as cancelled.
    load("/slow.html");
    webView->loadHTMLString("<title>本地</title>", url("/local/"));
    // This is still the slow load's start. loadHTMLString has returned without asking the delegate
    // yet, so its entries come only once the test waits.
    EXPECT_EQ(recorder->log.back(), "start");
    ASSERT_TRUE(waitForEndings(4));
    // The order matters: the new load is asked about first, and only after it is accepted does the
    // old one fail as cancelled. The new start comes after that failure.
    EXPECT_EQ(std::vector<std::string>(recorder->log.end() - 4, recorder->log.end()),
        (std::vector<std::string> {
            "should other " + url("/local/"), "fail -999", "start", "finish " + url("/local/") }));
    EXPECT_EQ(webView->pageTitle(), "本地");
    load("/slow.html");
    webView->stopLoading();
    // stopLoading reports the failure before it returns, so no wait stands between the two.
    EXPECT_EQ(recorder->log.back(), "fail -999");
    EXPECT_FALSE(webView->isLoading());

    // No server at the address.
    auto closedURL = url("/act/demo.html");
    backEnd.stop();
    recorder->refused.clear();
    webView->loadRequest(NSURLRequest { closedURL });
    ASSERT_TRUE(waitForEndings(6));
    EXPECT_EQ(recorder->log.back(), "fail -1004");
}

TEST_F(UIWebViewTest, APageRedirectedAfterALoginCarriesTheSessionItSet)
{
    FakeReply redirect;
    redirect.status = 302;
    redirect.headers = { { "Location", "/act/second.html" } };
    // The redirect leads to /act/second.html. A cookie with the path /act covers that address and
    // one with the path /login.html does not, so only the session may go along.
    redirect.setCookies = { "session=s1; Path=/act", "login=1; Path=/login.html" };
    backEnd.route("GET", "/login.html", redirect);
    load("/login.html");
    ASSERT_TRUE(waitForEndings(1));
    auto received = backEnd.requests();
    // The redirect is followed within one load: two requests reach the server but the delegate
    // hears a single ending.
    ASSERT_EQ(received.size(), 2u);
    // The whole header is compared, so a login cookie sent beside the session would fail here.
    EXPECT_EQ(received[1].header("Cookie"), "session=s1");
}

TEST_F(UIWebViewTest, APageMovingItselfAsksAsOtherAndARefusalKeepsThePage)
{
    webView->loadHTMLString("<title>详情</title><p>正文</p>", "");
    ASSERT_TRUE(waitForEndings(1));
    recorder->refused.insert(url("/act/second.html"));
    webView->navigateFromPage(url("/act/second.html"));
    EXPECT_EQ(recorder->log.back(), "should other " + url("/act/second.html"));
    EXPECT_FALSE(webView->isLoading());
    EXPECT_EQ(webView->pageTitle(), "详情");
    // The page itself came from a string and the refusal came before anything was sent, so the
    // server has seen no request yet.
    EXPECT_EQ(backEnd.requestCount(), 0u);

    recorder->refused.clear();
    webView->navigateFromPage(url("/act/second.html"));
    ASSERT_TRUE(waitForEndings(2));
    EXPECT_EQ(webView->pageTitle(), "活动详情");
}

// A page that moves itself on by its refresh goes there as the page's own move, in its place in the history: going back
// from where it led does not land on it to be moved on again.
TEST_F(UIWebViewTest, APageRefreshMovesItOnInItsPlaceInTheHistory)
{
    FakeReply moving;
    moving.contentType = "text/html";
    // The address stands in single quotes inside the content attribute and is relative, so it has
    // to be unquoted and then resolved against /act/moving.html to give /act/second.html.
    moving.body = "<html><head><meta http-equiv=\"Refresh\" content=\"0; url='second.html'\"><title>跳转中</title>"
                  "</head><body></body></html>";
    backEnd.route("GET", "/act/moving.html", moving);
    load("/act/demo.html");
    ASSERT_TRUE(waitForEndings(1));
    ASSERT_TRUE(UIDriver::tapText(webView, "去看看").ok());
    ASSERT_TRUE(waitForEndings(2));
    webView->navigateFromPage(url("/act/moving.html"));
    // One call leads to two endings: moving.html finishes as the third, and the page its refresh
    // leads to as the fourth.
    ASSERT_TRUE(waitForEndings(4));
    EXPECT_EQ(webView->pageTitle(), "活动详情");
    // A load that finishes leaves three entries, "should", "start" and "finish", so the third from
    // the end is the question asked for the refresh.
    EXPECT_EQ(recorder->log.at(recorder->log.size() - 3), "should other " + url("/act/second.html"));
    // second.html stands twice for different reasons: the tap added the first, and the refresh put
    // the second where moving.html had been.
    EXPECT_EQ(webView->history(),
        (std::vector<std::string> { url("/act/demo.html"), url("/act/second.html"), url("/act/second.html") }));
    webView->goBack();
    ASSERT_TRUE(waitForEndings(5));
    // Going back moves to the middle entry, the one the tap made, and the list keeps its three
    // entries.
    EXPECT_EQ(webView->history().size(), 3u);
    EXPECT_EQ(webView->request().URL, url("/act/second.html"));
}

// A refresh waits its seconds on the clock, and a load begun before then is the page's: the refresh then moves nothing.
TEST_F(UIWebViewTest, ARefreshWaitsItsTimeAndALoadBeforeItWins)
{
    // From here the clock moves only by advance(), so the five seconds of the refresh pass without
    // real waiting.
    Clock::useManual();
    webView->loadHTMLString("<meta http-equiv=refresh content=\"5;url=/act/second.html\"><p>稍后跳转</p>", url("/"));
    ASSERT_TRUE(waitForEndings(1));
    Clock::advance(4);
    // The condition is never true, so this runs for the full 0.2 seconds and gives a refresh that
    // fires too early the chance to show itself.
    TestSupport::runUntil([] { return false; }, 0.2);
    EXPECT_EQ(recorder->endings, 1);
    // 4 + 1 = 5 seconds: the refresh fires once its time is reached and needs nothing beyond it.
    Clock::advance(1);
    ASSERT_TRUE(waitForEndings(2));
    EXPECT_EQ(webView->pageTitle(), "活动详情");

    webView->loadHTMLString("<meta http-equiv=refresh content=\"5;url=/act/second.html\"><p>稍后跳转</p>", url("/"));
    ASSERT_TRUE(waitForEndings(3));
    // The clock has not moved since the page with the refresh finished, so this load surely begins
    // before the five seconds are up.
    load("/act/demo.html");
    ASSERT_TRUE(waitForEndings(4));
    // One second past the time of the replaced page's refresh. The count must stay at 4 even so.
    Clock::advance(6);
    TestSupport::runUntil([] { return false; }, 0.2);
    EXPECT_EQ(recorder->endings, 4);
    EXPECT_EQ(webView->pageTitle(), "途洛促销");
    // The clock is shared, so it is handed back running for the tests that follow.
    Clock::useReal();
}

TEST_F(UIWebViewTest, APageGivesItsTextsHeightAsContentUnlessASizeIsSet)
{
    // Forty ideographs at 15 points take two lines in 320 points (21 a line, 18 points each).
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "详";
    webView->loadHTMLString("<html><head><style>p{color:red}</style><script>var a = 1;</script></head><body><p>" + text
            + "</p></body></html>",
        "");
    ASSERT_TRUE(waitForEndings(1));
    // The contents of style and script elements are dropped whole and entities are decoded, so
    // neither can add to the height measured below.
    EXPECT_EQ(UIWebViewPage::plainTextOf("<style>p{}</style><p>a&amp;b</p><script>x()</script>"), "a&b");
    // Only the two lines, 2 x 18 = 36. This page brings a style element, so it gets none of the
    // default spacing counted at the end of the test.
    EXPECT_EQ(webView->scrollView()->contentSize(), (CGSize { 320, 36 }));

    webView->setPageContentSize(CGSize { 320, 2000 });
    EXPECT_EQ(webView->scrollView()->contentSize(), (CGSize { 320, 2000 }));
    webView->loadHTMLString("<p>短</p>", "");
    ASSERT_TRUE(waitForEndings(2));
    // A size once set belongs to the view and not to the page: the short new page still reports
    // 2000.
    EXPECT_EQ(webView->scrollView()->contentSize(), (CGSize { 320, 2000 }));
    // A page without styles has a browser's 8-point margin round its body and a line's height round its paragraph.
    webView->setPageContentSize(std::nullopt);
    // That makes 64: margin, paragraph space, one line of text, paragraph space, margin. Clearing
    // the set size measures the page already shown again, with no new load.
    EXPECT_EQ(webView->scrollView()->contentSize(), (CGSize { 320, 8 + 15 + 18 + 15 + 8 }));
}

// Hears the scroll view's messages in place of the web view's own handling.
class ScrollRecorder final : public UIScrollViewDelegate {
public:
    void scrollViewDidScroll(UIScrollView&) override { log.push_back("scroll"); }
    void scrollViewWillBeginZooming(UIScrollView& scrollView, UIView*) override
    {
        // The tag shows that the message came from the scroll view the test marked.
        log.push_back("zoom " + std::to_string(scrollView.tag));
    }
    void scrollViewDidEndZooming(UIScrollView&, UIView*, double scale) override
    {
        // The cast cuts off any fraction, so the entry reads "zoomed 2" for a scale of 2.
        log.push_back("zoomed " + std::to_string(static_cast<int>(scale)));
    }
    std::vector<std::string> log;
};

TEST_F(UIWebViewTest, APageThatScalesToFitZoomsWhateverDelegateItsScrollViewHas)
{
    auto scrollRecorder = std::make_shared<ScrollRecorder>();
    // Takes the web view's place as the delegate, so zooming has to work without the web view
    // hearing these messages.
    webView->scrollView()->setDelegate(scrollRecorder);
    webView->scrollView()->tag = 10000;
    webView->loadHTMLString("<p>正文</p>", "");
    ASSERT_TRUE(waitForEndings(1));
    ASSERT_TRUE(UIDriver::zoom(webView->scrollView(), 2).ok());
    // ok() was true all the same: the driver's answer covers the gesture, and only zoomScale()
    // tells whether the page was zoomed.
    EXPECT_EQ(webView->scrollView()->zoomScale(), 1) << "a page that does not scale to fit stays";

    webView->scalesPageToFit = true;
    ASSERT_TRUE(UIDriver::zoom(webView->scrollView(), 2).ok());
    EXPECT_EQ(webView->scrollView()->zoomScale(), 2);
    // The prefix "zoom" matches "zoomed" too and leaves out the scroll entries. One pair for two
    // gestures shows that the first, on the page that does not scale, sent no zoom message.
    EXPECT_EQ(TestSupport::entriesStartingWith(scrollRecorder->log, "zoom"),
        (std::vector<std::string> { "zoom 10000", "zoomed 2" }));
    ASSERT_TRUE(UIDriver::scrollTo(webView->scrollView(), CGPointMake(0, 40)).ok());
    EXPECT_EQ(scrollRecorder->log.back(), "scroll");
}

// Blocks are compared as a list, so their order, texts and link addresses must all match, and an
// extra empty block fails as well.
TEST(UIWebViewPage, TheBodyReadsInOrderARowPerBlockAndPerLink)
{
    using Block = UIWebViewPage::Block;
    struct Row {
        const char* html;
        // A block given one value is plain text. The second value is the link's address, already
        // resolved against the base.
        std::vector<Block> expected;
    };
    // The page lies in a folder, which tells the two kinds of reference apart: /order.html lands
    // at the root of the host and a.html below /act/.
    const std::string base = "https://m.example.test/act/page.html";
    const Row rows[] = {
        // The title names the page; the body is what shows.
        { "<html><head><title>支付结果</title></head><body><h1>支付成功</h1><p>订单号：88000001</p>"
          "<p>实付金额：&yen;7086.80</p><a href=\"/order.html\">查看订单</a></body></html>",
            { { "支付成功" }, { "订单号：88000001" }, { "实付金额：¥7086.80" },
                { "查看订单", "https://m.example.test/order.html" } } },
        // A link inside a paragraph breaks it into rows, in reading order.
        { "<p><a href=\"a.html\">空调 ￥3299.00</a>（冷暖两用）</p>",
            { { "空调 ￥3299.00", "https://m.example.test/act/a.html" }, { "（冷暖两用）" } } },
        // Blanks fold as a browser folds them; scripts, styles and empty blocks show nothing.
        { "<style>p{}</style><div>  一\n  二 </div><p></p><script>x()</script><li>三</li>", { { "一 二" }, { "三" } } },
        // A link that would run script is only its text.
        { "<a href=\"javascript:pay()\">付款</a>", { { "付款" } } },
        { "<html><head><title>只有标题</title></head></html>", {} },
    };
    for (auto& row : rows) {
        // The rows share one assertion, so the trace is what names the HTML that failed.
        SCOPED_TRACE(row.html);
        EXPECT_EQ(UIWebViewPage::blocksOf(row.html, base), row.expected);
    }
}

TEST_F(UIWebViewTest, APageShowsItsTextsAndItsTitleOnlyWhenTheBodyHasNoTextOfItsOwn)
{
    webView->loadHTMLString("<html><head><title>支付结果</title></head><body><h1>支付成功</h1><p>订单号：88000001</p>"
                            "<a href=\"/order.html\">查看订单</a></body></html>",
        "https://m.example.test/pay/result.html");
    ASSERT_TRUE(waitForEndings(1));
    EXPECT_TRUE(UIDriver::findByText(webView, "订单号：88000001"));
    EXPECT_TRUE(UIDriver::findByText(webView, "查看订单"));
    EXPECT_FALSE(UIDriver::findByText(webView, "支付结果")) << "the title is the page's name, not its text";

    // Here the only body text is a link's. That does not count as text of the body's own, so the
    // title is shown together with the link.
    webView->loadHTMLString("<html><head><title>只有链接</title></head><a href=\"/a.html\">去看看</a></html>", "");
    ASSERT_TRUE(waitForEndings(2));
    EXPECT_TRUE(UIDriver::findByText(webView, "只有链接"));
    EXPECT_TRUE(UIDriver::findByText(webView, "去看看"));
    // The first page's labels went with it, so a new page replaces the old texts and does not add
    // to them.
    EXPECT_FALSE(UIDriver::findByText(webView, "订单号：88000001"));
}

TEST(UIWebViewPage, ARefreshNamesItsSecondsAndAnotherAddress)
{
    // The base carries a query so that one row can name the page itself: order.html?n=1 resolves
    // to exactly this address and counts as no refresh, since following it would load the same
    // page over and over.
    const std::string base = "https://m.tulo.test/duobao/order.html?n=1";
    struct Row {
        const char* html;
        std::optional<UIWebViewPage::Refresh> refresh;
    };
    const Row rows[] = {
        { "<meta http-equiv=\"refresh\" content=\"0; url=https://jr.tulo.test/a.html\">",
            UIWebViewPage::Refresh { 0, "https://jr.tulo.test/a.html" } },
        { "<META HTTP-EQUIV='Refresh' CONTENT='2.5;URL=\"b.html\"'>",
            UIWebViewPage::Refresh { 2.5, "https://m.tulo.test/duobao/b.html" } },
        { "<meta content=\"3, url=/c.html\" http-equiv=\"refresh\">",
            UIWebViewPage::Refresh { 3, "https://m.tulo.test/c.html" } },
        { "<meta http-equiv=\"refresh\" content=\"5\">", std::nullopt },
        { "<meta http-equiv=\"refresh\" content=\"0; url=\">", std::nullopt },
        { "<meta http-equiv=\"refresh\" content=\"soon; url=a.html\">", std::nullopt },
        { "<meta http-equiv=\"refresh\" content=\"0; url=order.html?n=1\">", std::nullopt },
        { "<meta charset=\"utf-8\"><p>content=\"0; url=a.html\"</p>", std::nullopt },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.html);
        auto refresh = UIWebViewPage::refreshOf(row.html, base);
        // Asserted before either value is read: past this line both sides hold a refresh or
        // neither does, so testing one of them is enough.
        ASSERT_EQ(refresh.has_value(), row.refresh.has_value());
        if (refresh) {
            EXPECT_EQ(refresh->seconds, row.refresh->seconds);
            EXPECT_EQ(refresh->URL, row.refresh->URL);
        }
    }
}

TEST(UIWebViewPage, ResolvesReferencesAgainstTheBase)
{
    struct Row {
        const char* reference;
        const char* expected;
    };
    // The base has a port, a folder, a query and a fragment, so each row shows what a reference
    // keeps. "?b=2" keeps the path and replaces the query, "#end" keeps the query too, and
    // "../up.html" goes from /act/sub/ to /act/. Characters outside ASCII become their UTF-8 bytes
    // in lowercase hex.
    const std::string base = "https://m.example.test:8443/act/sub/page.html?a=1#top";
    const Row rows[] = {
        { "http://other.test/x", "http://other.test/x" },
        { "TuloEShop://open?type=1", "TuloEShop://open?type=1" },
        { "//cdn.test/a.png", "https://cdn.test/a.png" },
        { "/root.html", "https://m.example.test:8443/root.html" },
        { "next.html", "https://m.example.test:8443/act/sub/next.html" },
        { "?b=2", "https://m.example.test:8443/act/sub/page.html?b=2" },
        { "#end", "https://m.example.test:8443/act/sub/page.html?a=1#end" },
        { "../up.html?x=1#f", "https://m.example.test:8443/act/up.html?x=1#f" },
        { "详情 1.html", "https://m.example.test:8443/act/sub/%e8%af%a6%e6%83%85%201.html" },
        { "tel:10086", "tel:10086" },
        { "javascript:pay()", "javascript:pay()" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.reference);
        EXPECT_EQ(UIWebViewPage::resolve(row.reference, base), row.expected);
    }
    // A base with no path counts as the root, so a slash is put between the host and the name.
    EXPECT_EQ(UIWebViewPage::resolve("a.html", "http://h.test"), "http://h.test/a.html");
    // The app's own scheme resolves like http: the last part of the path is replaced and the
    // base's query dropped.
    EXPECT_EQ(UIWebViewPage::resolve("c.html", "tuloeshop://m.tulo.example/a/b.html?x=1"),
        "tuloeshop://m.tulo.example/a/c.html");
    EXPECT_EQ(UIWebViewPage::resolve("/a.html", ""), "/a.html") << "a page loaded without a base";
}

}

// A page's pictures come through the app's image loader and take their place in the flow: at the size their attributes
// give, else at their own once they arrive (never wider than the page), the texts after them moved down; a picture
// that cannot be loaded shows nothing. The mark that closes a sentence ending in a link stays on the link's line.
TEST_F(UIWebViewTest, APageDrawsItsPicturesInTheFlowAndKeepsAClosingMarkBesideItsLink)
{
    FakeReply picture;
    picture.contentType = "image/png";
    picture.body = Bitmap(40, 20, RGBA { 200, 0, 0, 255 }).pngData();
    backEnd.route("GET", "/img/a.png", picture);
    // Wider than the page on purpose. The page leaves 320 - 2 x 8 = 304 points, so the height
    // shrinks in step: 100 x 304 / 640 = 47.5.
    backEnd.route("GET", "/img/wide.png",
        FakeReply { .contentType = "image/png", .body = Bitmap(640, 100, RGBA { 0, 0, 200, 255 }).pngData() });
    FakeReply page;
    page.contentType = "text/html";
    // b.png has no route, so it never arrives, but its attributes still hold 100 x 50 points open
    // in the flow.
    page.body = "<p>前言</p><p><img src=\"/img/a.png\"></p><p><img src=\"b.png\" width=\"100\" height=\"50\"></p>"
                "<img src=\"/img/wide.png\"><p>详见<a href=\"/rules.html\">规则</a>。</p>";
    backEnd.route("GET", "/act/pictures.html", page);
    load("/act/pictures.html");
    ASSERT_TRUE(waitForEndings(1));
    auto document = webView->scrollView()->subviews().front();
    // Collects the image views afresh on each call, in the order of the subviews, so the wait
    // below sees the page as it stands at that moment.
    auto pictures = [&] {
        std::vector<Ref<UIImageView>> views;
        for (auto& view : document->subviews())
            if (auto imageView = std::dynamic_pointer_cast<UIImageView>(view))
                views.push_back(imageView);
        return views;
    };
    // The pictures are waited for apart from the page's own ending. The second is left out of the
    // condition, as waiting for its image would only time out.
    ASSERT_TRUE(TestSupport::runUntil([&] {
        auto shown = pictures();
        return shown.size() == 3 && shown[0]->image() && shown[2]->image();
    }));
    auto shown = pictures();
    // Everything is measured from the bottom of the first text. The first picture runs from 15 to
    // 35, the second after a 15-point gap from 50 to 100, and the third after another from 115 to
    // 162.5, which is where the last paragraph's space begins.
    double below = CGRectGetMaxY(UIDriver::findByText(webView, "前言")->frame());
    // The paragraphs holding pictures are a line's height apart, as a browser sets them.
    EXPECT_EQ(shown[0]->frame(), (CGRect { { 8, below + 15 }, { 40, 20 } }));
    EXPECT_EQ(shown[1]->frame(), (CGRect { { 8, below + 50 }, { 100, 50 } }));
    EXPECT_FALSE(shown[1]->image()) << "a picture that is not there";
    EXPECT_EQ(shown[2]->frame(), (CGRect { { 8, below + 115 }, { 304, 47.5 } }));
    auto link = UIDriver::findByText(webView, "规则");
    auto mark = UIDriver::findByText(webView, "。");
    ASSERT_TRUE(link && mark);
    EXPECT_GE(link->frame().origin.y, below + 162.5);
    // The same top and a greater left edge: the mark is a label of its own but follows the link on
    // one line.
    EXPECT_EQ(mark->frame().origin.y, link->frame().origin.y);
    EXPECT_GT(mark->frame().origin.x, link->frame().origin.x);
}

TEST_F(UIWebViewTest, ACachedPageIsShownFromTheCacheWhenTheRequestAllowsIt)
{
    auto cache = std::make_shared<NSURLCache>();
    NSURLCache::setSharedURLCache(cache);
    NSURLRequest request;
    request.URL = url("/act/demo.html");
    NSCachedURLResponse cached;
    cached.response.URL = request.URL;
    cached.response.statusCode = 200;
    // The same address as the routed page but another title, so the title tells which of the two
    // was shown.
    cached.data = "<title>缓存的页面</title>";
    cache->storeCachedResponse(cached, request);

    request.cachePolicy = NSURLRequestCachePolicy::ReturnCacheDataElseLoad;
    webView->loadRequest(request);
    ASSERT_TRUE(waitForEndings(1));
    EXPECT_EQ(webView->stringByEvaluatingJavaScriptFromString("document.title"), "缓存的页面");
    EXPECT_EQ(backEnd.requestCount(), 0u) << "nothing was loaded";

    // Without the policy the page is loaded, and a page the cache does not hold is loaded too.
    request.cachePolicy = NSURLRequestCachePolicy::UseProtocolCachePolicy;
    webView->loadRequest(request);
    ASSERT_TRUE(waitForEndings(2));
    EXPECT_EQ(webView->stringByEvaluatingJavaScriptFromString("document.title"), "途洛促销");
    // The cache is shared, so the test takes its own out again.
    NSURLCache::resetForTesting();
}

TEST_F(UIWebViewTest, AViewMadeWithAZeroFrameShowsItsPageAtTheSizeItIsGivenLater)
{
    // A second view reporting to the same recorder. The fixture's own view loads nothing in this
    // test, so the first ending belongs to this one.
    auto late = std::make_shared<UIWebView>();
    late->initWithFrame(CGRectZero);
    late->setDelegate(recorder);
    window->addSubview(late);
    late->loadHTMLString("<p>智能手环第二代，续航三十天</p>", "");
    ASSERT_TRUE(waitForEndings(1));
    late->setFrame(CGRect { { 0, 100 }, { 320, 400 } });
    // Lays the window out now, so the frames read below belong to the new size and not to the zero
    // one.
    window->layoutIfNeeded();
    // The scroll view fills the web view in the view's own coordinates, so its origin is 0
    // although the view lies at 100.
    EXPECT_EQ(late->scrollView()->frame(), (CGRect { { 0, 0 }, { 320, 400 } }));
    EXPECT_EQ(late->scrollView()->contentSize().width, 320);
    auto label = UIDriver::findByText(late, "智能手环第二代，续航三十天");
    ASSERT_TRUE(label);
    EXPECT_GT(label->frame().size.width, 0) << "the page's text is laid out at the view's later width";
    EXPECT_TRUE(UIDriver::isVisible(label));
}
