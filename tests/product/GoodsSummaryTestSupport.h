#pragma once

#include "tests/product/GoodsWidgetTest.h"

#include "platform/testing/UIDriver.h"
#include "platform/web/UIWebView.h"

#include <string>

// Replies of the goods summary and waits for what the details surfaces show of them.
class GoodsSummaryTest : public GoodsWidgetTest {
protected:
    static constexpr const char* summaryPath = "/product/productSummaryInfo.jsp";
    static constexpr const char* placeholder = "<font style='font-size:15px;'>暂无商品介绍</font></br>";

    // A good reply whose four texts carry the mark.
    static std::string goodReply(const std::string& mark)
    {
        Json reply = { { "isSuccess", "Y" },
            { "goodsDesc",
                "<html><head><title>介绍" + mark
                    + "</title></head><body><a href=\"http://brand.test/story\">品牌故事</a>"
                      "</body></html>" },
            { "specifications", "<p>规格" + mark + "</p>" }, { "packeList", "<p>清单" + mark + "</p>" },
            { "service", "<p>售后" + mark + "</p>" } };
        return reply.dump();
    }

    // Turns the loop until the web view shows its text, laying the window out meanwhile.
    bool shown(const Ref<UIWebView>& webView)
    {
        return TestSupport::runUntil([&] {
            window()->layoutIfNeeded();
            return webView && !webView->isLoading() && !webView->pageHTML().empty();
        });
    }
    // The HTML views' texts as "tab: text".
    static std::string textOf(const Ref<UIWebView>& webView) { return webView ? webView->pageHTML() : "none"; }
};
