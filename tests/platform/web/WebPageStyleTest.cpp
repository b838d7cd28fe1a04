#include "platform/web/WebPageStyle.h"

#include "platform/web/UIWebView.h"

#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

// g++ 12 takes a row's designated initializer that names only what the row sets (`{ .fontSize = 14 }`) for forgotten
// members; the others keep their defaults on purpose. (Popped at the end: in a batch the next file follows.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using WebPageStyle::Alignment;
using WebPageStyle::Colour;
using WebPageStyle::Edges;
using WebPageStyle::Style;

constexpr Colour storeRed { 239 / 255.0, 48 / 255.0, 48 / 255.0, 1 };

TEST(WebPageStyle, ReadsTheSubsetItDrawsAndSkipsTheRest)
{
    struct Row {
        const char* css;
        const char* element;
        const char* classes;
        Style expected;
    };
    const Row rows[] = {
        // Shorthands of one to four lengths, px or bare.
        { "p{margin:8px}", "p", "", { .margin = { 8, 8, 8, 8 } } },
        { "p{margin:4px 10}", "p", "", { .margin = { 4, 10, 4, 10 } } },
        { "p{padding:1px 2px 3px}", "p", "", { .padding = { 1, 2, 3, 2 } } },
        { "p{padding:1px 2px 3px 4px;margin-left:6px}", "p", "",
            { .margin = { .left = 6 }, .padding = { 1, 2, 3, 4 } } },
        // Colours: #rgb, #rrggbb, rgb(), a few names; a background that is a colour alone.
        { "a.btn{color:#fff;background:#EF3030;border-radius:4px;text-align:center}", "a", "btn",
            { .colour = Colour { 1, 1, 1, 1 },
                .background = storeRed,
                .alignment = Alignment::Center,
                .cornerRadius = 4 } },
        { "h1{color:rgb(51,51,51);font-size:20px;font-weight:700}", "h1", "",
            { .colour = Colour { 0.2, 0.2, 0.2, 1 }, .fontSize = 20, .bold = true } },
        // Later and more specific rules win, whatever their order; classes match any of the element's names.
        { ".note{color:#ef3030} p{color:#000;font-size:13px}", "p", "tip note",
            { .colour = storeRed, .fontSize = 13 } },
        { "p.note{margin:2px} .note{margin:9px} p{margin:1px}", "p", "note", { .margin = { 2, 2, 2, 2 } } },
        { ".note{color:#000}", "p", "other", {} },
        // What it cannot draw is skipped, and the rest of the rule still reads.
        { "div p{color:#000} p:hover{color:#000} #id{color:#000} @media print{p{color:#000}} p{margin:1em;"
          "color:blueish;font-size:14px} /* p{font-size:30px} */",
            "p", "", { .fontSize = 14 } },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.css);
        EXPECT_EQ(WebPageStyle::StyleSheet::parse(row.css).styleOf(row.element, row.classes), row.expected);
    }
}

class WebPageStyleLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        webView = std::make_shared<UIWebView>();
        webView->initWithFrame(CGRect { { 0, 0 }, { 320, 480 } });
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRect { { 0, 0 }, { 320, 568 } });
        window->makeKeyAndVisible();
        window->addSubview(webView);
    }
    void show(const std::string& html)
    {
        webView->loadHTMLString(html, "https://m.example.test/help.html");
        ASSERT_TRUE(TestSupport::runUntil([&] { return !webView->isLoading(); }));
    }
    CGRect frameOf(const char* text) { return UIDriver::findByText(webView, text)->frame(); }

    Ref<UIWindow> window;
    Ref<UIWebView> webView;
};

TEST_F(WebPageStyleLayoutTest, AStyledPageHasItsMarginsHeadingsListsAndButtons)
{
    show("<html><head><style>body{margin:16px;color:#333}h1{font-size:20px;font-weight:bold;margin:0 0 12px}"
         "p{margin:8px 0}li{padding-left:14px}a.btn{background:#ef3030;color:#fff;padding:10px;text-align:center;"
         "border-radius:4px}</style></head><body><h1>运费说明</h1><p>满99元免运费。</p><p>不满99元收取10元。</p>"
         "<ul><li>自营商品</li></ul><p><a class=\"btn\" href=\"/cart.html\">去购物车</a></p></body></html>");
    auto heading = std::dynamic_pointer_cast<UILabel>(UIDriver::findByText(webView, "运费说明"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->frame().origin, (CGPoint { 16, 16 })) << "the body's margin insets the page";
    EXPECT_EQ(heading->frame().size.width, 288);
    EXPECT_TRUE(heading->font()->isBold());
    EXPECT_EQ(heading->font()->pointSize(), 20);
    EXPECT_EQ(*heading->textColor(), *UIColor::colorWithRed(0.2, 0.2, 0.2, 1)) << "colour passes from the body";

    // The heading's 12 below and the paragraph's 8 above collapse to 12; two paragraphs' 8s to 8.
    auto first = frameOf("满99元免运费。"), second = frameOf("不满99元收取10元。");
    EXPECT_EQ(first.origin.y, heading->frame().origin.y + heading->frame().size.height + 12);
    EXPECT_EQ(second.origin.y, first.origin.y + first.size.height + 8);

    auto item = frameOf("自营商品");
    EXPECT_EQ(item.origin.x, 30) << "the item's padding indents it";
    // A list item is marked in its indent by a dot beside its first line.
    auto& shown = webView->scrollView()->subviews().front()->subviews();
    auto dot = std::find_if(shown.begin(), shown.end(), [&](auto& view) {
        auto frame = view->frame();
        return frame.origin.x >= 16 && frame.origin.x + frame.size.width <= item.origin.x
            && frame.origin.y >= item.origin.y && frame.origin.y < item.origin.y + 18;
    });
    ASSERT_NE(dot, shown.end());
    EXPECT_GT((*dot)->layer()->cornerRadius, 0);

    auto button = std::dynamic_pointer_cast<UIButton>(UIDriver::findByText(webView, "去购物车"));
    ASSERT_TRUE(button);
    EXPECT_EQ(*button->backgroundColor(), *UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1));
    EXPECT_EQ(*button->currentTitleColor(), *UIColor::whiteColor());
    EXPECT_EQ(button->layer()->cornerRadius, 4);
    EXPECT_EQ(button->frame().size.height, 18 + 20) << "a padded link is a button that fits its text";
    EXPECT_EQ(button->frame().origin.x, 16);
}

// A page without styles of its own has a browser's look: an 8-point margin round its body, its heading twice the
// text's size in bold, and a line's height of margin round its paragraphs.
TEST_F(WebPageStyleLayoutTest, APageWithoutStylesHasABrowsersLook)
{
    show("<h1>运费说明</h1><p>满99元免运费。</p><a href=\"/cart.html\">去购物车</a>");
    EXPECT_EQ(frameOf("运费说明"), (CGRect { { 8, 28 }, { 304, 36 } }));
    auto heading = std::dynamic_pointer_cast<UILabel>(UIDriver::findByText(webView, "运费说明"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->font()->pointSize(), 30);
    EXPECT_EQ(frameOf("满99元免运费。").origin.y, 28 + 36 + 20);
    auto link = UIDriver::findByText(webView, "去购物车");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->frame(), (CGRect { { 8, 84 + 18 + 15 }, { 304, 30 } }));
    EXPECT_EQ(webView->scrollView()->subviews().front()->subviews().size(), 3u) << "no markers, no grounds";
}

}

#pragma GCC diagnostic pop
