/*
 * Turns HTML into plain and attributed text, and follows a link from its markup to a tap in a text
 * view. The conversion tests call HTMLText alone and read links back through htmlLinkRuns. The
 * last test puts the converted text in a window, taps it through UIDriver and compares what the
 * delegate was asked with what the application opened. That list of opened URLs lives in the
 * shared application, so the test resets it before and after.
 */
#include "platform/ui/HTMLText.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "text|link" for each run of equal link, so a test sees texts and link ranges in one comparison.
std::vector<std::string> htmlLinkRuns(const NSAttributedString& text)
{
    std::vector<std::string> runs;
    text.enumerateAttribute(
        NSLinkAttributeName, NSMakeRange(0, text.length()), [&](const Value& value, NSRange range, bool*) {
            // Stretches without a link are visited too; they have no JSON value and end in a bare
            // "|", so gaps between links show up in the comparison.
            auto* link = value.json();
            runs.push_back(
                text.attributedSubstringFromRange(range)->string() + "|" + (link ? link->get<std::string>() : ""));
        });
    return runs;
}

class LinkAnsweringDelegate : public NSObject, public UITextViewDelegate {
public:
    // An empty answer stands for a delegate that leaves the decision open, which is different from
    // false.
    std::optional<bool> answer;
    std::vector<std::string> asked;
    std::optional<bool> textViewShouldInteractWithURLInRange(
        UITextView& view, const std::string& url, NSRange range) override
    {
        // The question is recorded before the answer is given, so a refused tap leaves its trace
        // as well.
        asked.push_back(url + " " + view.attributedText()->attributedSubstringFromRange(range)->string());
        return answer;
    }
};

}

TEST(HTMLText, TextLineBreaksAndEntities)
{
    struct Case {
        const char* html;
        const char* text;
    };
    // Runs of white space shrink to one space and vanish at the ends, while &nbsp; stays U+00A0.
    // Neighbouring or nested blocks are parted by a single line break, with none before the first
    // or after the last. The contents of title, style and script are dropped, and tags left open
    // lose no text.
    const Case cases[] = {
        { "", "" },
        { "满199减100", "满199减100" },
        { "  a \n\t b  ", "a b" },
        { "一<br>二<br/>三", "一\n二\n三" },
        { "<p>第一段</p><p>第二段</p>", "第一段\n第二段" },
        { "<div>上<div>中</div>下</div>", "上\n中\n下" },
        { "<ul><li>甲</li><li>乙</li></ul>", "甲\n乙" },
        { "&lt;b&gt; &amp; &quot;x&quot; &#65;&#x4E2D;", "<b> & \"x\" A中" },
        { "a&nbsp;b", "a\u00a0b" },
        { "<b>粗</b><i>斜</i><span style='color:red'>红</span>", "粗斜红" },
        { "<html><head><title>标题</title><style>p{}</style></head><body>正文</body></html>", "正文" },
        { "前<script>alert(1)</script>后", "前后" },
        { "<p>未闭合<b>标签", "未闭合标签" },
    };
    for (auto& testCase : cases) {
        SCOPED_TRACE(testCase.html);
        // Both conversions are held to the same text, so ranges found in one fit the other.
        EXPECT_EQ(HTMLText::plainTextFromHTML(testCase.html), testCase.text);
        EXPECT_EQ(HTMLText::attributedStringFromHTML(testCase.html)->string(), testCase.text);
    }
}

TEST(HTMLText, LinksCoverTheirTextAndScriptReferencesMakeNone)
{
    // The &amp; in the address has to come out as a plain &. A javascript: address makes no link,
    // even in mixed case or after a space, and neither does an anchor without an address. Their
    // words remain and join the comma before them in one run without a link.
    auto text = HTMLText::attributedStringFromHTML(
        "领券<a href=\"https://m.example.com/a?x=1&amp;y=2\">立即领取</a>，"
        "<a href='javascript:alert(1)'>脚本</a><a href=' JavaScript:x'>再来</a><a>无址</a>");
    EXPECT_EQ(htmlLinkRuns(*text),
        (std::vector<std::string> { "领券|", "立即领取|https://m.example.com/a?x=1&y=2", "，脚本再来无址|" }));
}

TEST(HTMLText, EveryCharacterTakesTheGivenAttributes)
{
    auto font = UIFont::systemFontOfSize(17);
    // One character is bold and one is a link, so neither kind of markup may displace the font
    // passed in.
    auto text
        = HTMLText::attributedStringFromHTML("<b>a</b><a href='u'>b</a>", { { NSFontAttributeName, Value(font) } });
    for (size_t index = 0; index < text->length(); ++index)
        EXPECT_TRUE(sameAttributeValue(text->attributeAtIndex(NSFontAttributeName, index), Value(font)));
}

TEST(HTMLText, NothingIsFetchedForExternalEntitiesOrDocumentTypes)
{
    // A document type and an entity that name outside files are neither read nor expanded.
    auto text = HTMLText::plainTextFromHTML("<!DOCTYPE html SYSTEM \"file:///etc/passwd\">"
                                            "<!ENTITY x SYSTEM \"file:///etc/passwd\"><p>a&x;b</p>");
    // The word "root" would come from the named file's contents. Finding "a" shows that the
    // paragraph was still converted, so an empty result does not pass.
    EXPECT_EQ(text.find("root"), std::string::npos);
    EXPECT_NE(text.find("a"), std::string::npos);
}

TEST(HTMLText, ATextViewAsksItsDelegateBeforeALinkOpens)
{
    UIApplication::sharedApplication()->resetForTesting();
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRectMake(0, 0, 320, 568));
    window->makeKeyAndVisible();
    auto textView = std::make_shared<UITextView>();
    textView->initWithFrame(CGRectMake(10, 10, 300, 80));
    // In UIKit a text view's links react to taps only while it is not editable.
    textView->setEditable(false);
    window->addSubview(textView);
    auto delegate = std::make_shared<LinkAnsweringDelegate>();
    textView->setDelegate(delegate);
    textView->setAttributedText(HTMLText::attributedStringFromHTML("看看<a href='https://m.example.com/p'>详情</a>吧"));

    // With false the delegate is asked but nothing opens.
    delegate->answer = false;
    ASSERT_TRUE(UIDriver::tapLink(textView, "详情"));
    // A tap on plain text counts as a tap but raises no question, so the list below holds one
    // entry, not two.
    ASSERT_TRUE(UIDriver::tapLink(textView, "看看"));
    EXPECT_EQ(delegate->asked, (std::vector<std::string> { "https://m.example.com/p 详情" }));
    EXPECT_TRUE(UIApplication::sharedApplication()->openedURLs().empty());

    // Without an answer the text view goes ahead and the URL opens.
    delegate->answer = std::nullopt;
    ASSERT_TRUE(UIDriver::tapLink(textView, "详情"));
    EXPECT_EQ(
        UIApplication::sharedApplication()->openedURLs(), (std::vector<std::string> { "https://m.example.com/p" }));
    // Text that is not in the view cannot be tapped, unlike the plain text above, which can.
    EXPECT_FALSE(UIDriver::tapLink(textView, "没有"));
    UIApplication::sharedApplication()->resetForTesting();
}
