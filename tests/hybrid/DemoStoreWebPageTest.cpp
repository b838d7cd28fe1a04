// The store's activity pages of the demo store, walked in the app's web view as a person would.

#include "demo/store/DemoStore.h"
#include "src/hybrid/web/TLBWebView.h"

#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

// Counts the finished loads, so the test can wait for each step by its number: 1 for the first
// page, 2 for the link, 3 for the way back.
class DemoPageCounter final : public UIWebViewDelegate {
public:
    void webViewDidFinishLoad(UIWebView&) override { ++finished; }
    // Keeps the code of each failure, so the check at the end covers all three loads at once.
    void webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error) override
    {
        failures.push_back(error.code);
    }
    int finished { 0 };
    std::vector<int> failures;
};

TEST(DemoStoreWebPage, ActivityPageLinksToThePicksAndBack)
{
    DemoStore store(DemoStore::optionsFromSettings());
    ASSERT_TRUE(store.start());
    store.installInTransferEngine();

    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRect { { 0, 0 }, { 320, 568 } });
    window->makeKeyAndVisible();
    auto webView = std::make_shared<TLBWebView>();
    // The view starts 64 below the top and is 504 high, which reaches exactly to the window's
    // lower edge at 568.
    webView->initWithFrame(CGRect { { 0, 64 }, { 320, 504 } });
    window->addSubview(webView);
    auto counter = std::make_shared<DemoPageCounter>();
    // Set before the first request, or that load's finish could go uncounted.
    webView->setDelegate(counter);

    webView->loadRequest(NSURLRequest { "https://m.tulo.example/act/demo.html" });
    ASSERT_TRUE(TestSupport::runUntil([&] { return counter->finished == 1; }, 10));
    EXPECT_EQ(webView->stringByEvaluatingJavaScriptFromString("document.title"), "途洛促销");
    ASSERT_TRUE(UIDriver::tapText(webView, "去看看").ok());
    ASSERT_TRUE(TestSupport::runUntil([&] { return counter->finished == 2; }, 10));
    EXPECT_EQ(webView->request().URL, "https://m.tulo.example/act/floor/selected.html");
    EXPECT_TRUE(UIDriver::findByText(webView, "精选"));
    webView->goBack();
    // Going back reports a finished load too, so the count goes on to 3.
    ASSERT_TRUE(TestSupport::runUntil([&] { return counter->finished == 3; }, 10));
    EXPECT_EQ(webView->pageTitle(), "途洛促销");
    EXPECT_TRUE(counter->failures.empty());

    // The store is a local and is destroyed on return, so the engine is reset while the store
    // still exists.
    HTTPTransferEngine::shared().resetForTesting();
    NSHTTPCookieStorage::resetForTesting();
}

}
