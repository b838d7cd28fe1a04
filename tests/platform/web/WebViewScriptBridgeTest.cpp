#include "platform/web/WebViewScriptBridge.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

class BridgeOwner final : public UIWebViewDelegate {
public:
    void webViewDidStartLoad(UIWebView&) override { log.push_back("start"); }
    void webViewDidFinishLoad(UIWebView&) override { log.push_back("finish"); }
    std::vector<std::string> log;
};

TEST(WebViewScriptBridge, CarriesMessagesBothWaysAndPassesDelegateCallsOn)
{
    auto webView = std::make_shared<UIWebView>();
    webView->initWithFrame(CGRect { { 0, 0 }, { 320, 480 } });
    auto owner = std::make_shared<BridgeOwner>();
    std::vector<std::string> heard;
    auto bridge = WebViewScriptBridge::bridgeForWebView(
        webView, owner, [&](const Json& data, const WebViewScriptBridge::ResponseCallback&) {
            heard.push_back("default " + data.dump());
        });
    EXPECT_EQ(webView->delegate().get(), static_cast<UIWebViewDelegate*>(bridge.get()));
    bridge->registerHandler("send", [&](const Json& data, const WebViewScriptBridge::ResponseCallback& respond) {
        heard.push_back("send " + data.dump());
        if (respond)
            respond(Json { { "ok", true } });
    });

    std::vector<std::string> answers;
    EXPECT_TRUE(bridge->receivePageMessage(
        "send", "{\"docObject\":[]}", [&](const Json& answer) { answers.push_back(answer.dump()); }));
    EXPECT_TRUE(bridge->receivePageMessage("send", Json::object()));
    EXPECT_TRUE(bridge->receivePageMessage("", 7));
    EXPECT_TRUE(bridge->receivePageMessage("unknown", 8));
    EXPECT_EQ(
        heard, (std::vector<std::string> { "send \"{\\\"docObject\\\":[]}\"", "send {}", "default 7", "default 8" }));
    EXPECT_EQ(answers, std::vector<std::string> { "{\"ok\":true}" });

    Json pageAnswer;
    bridge->callHandler("beansDoShareReturn", "{\"isShareSuccesed\":\"Y\"}");
    bridge->callHandler(
        "addrSwitchIndex", Json { { "cityCode", "110" } }, [&](const Json& answer) { pageAnswer = answer; });
    ASSERT_EQ(bridge->pageCalls().size(), 2u);
    EXPECT_EQ(bridge->pageCalls()[0].handlerName, "beansDoShareReturn");
    EXPECT_FALSE(bridge->pageCalls()[0].responseCallback);
    bridge->pageCalls()[1].responseCallback("done");
    EXPECT_EQ(pageAnswer, "done");

    webView->loadHTMLString("<title>t</title>", "https://m.example.test/");
    bridge->webViewDidFinishLoad(*webView);
    EXPECT_EQ(owner->log, (std::vector<std::string> { "start", "finish" }));
}

TEST(WebViewScriptBridge, DropsMessagesOfPagesItDoesNotAccept)
{
    auto webView = std::make_shared<UIWebView>();
    webView->initWithFrame(CGRect { { 0, 0 }, { 320, 480 } });
    int heard = 0;
    auto bridge = WebViewScriptBridge::bridgeForWebView(webView, {});
    bridge->registerHandler("send", [&](const Json&, const WebViewScriptBridge::ResponseCallback&) { ++heard; });
    bridge->acceptsMessagesFromPage = [](const std::string& URL) { return URL.starts_with("https://m.store.test/"); };

    bool answered = false;
    webView->loadHTMLString("", "https://evil.test/");
    EXPECT_FALSE(bridge->receivePageMessage("send", "{}", [&](const Json&) { answered = true; }));
    webView->loadHTMLString("", "https://m.store.test/act.html");
    EXPECT_TRUE(bridge->receivePageMessage("send", "{}"));
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(answered);
}

}
