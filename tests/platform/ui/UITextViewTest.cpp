#include "platform/ui/UITextView.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

class TextViewRecordingDelegate : public NSObject, public UITextViewDelegate {
public:
    std::vector<std::string> log;
    std::optional<bool> textView(UITextView&, NSRange range, const std::string& text) override
    {
        log.push_back(
            "change {" + std::to_string(range.location) + ", " + std::to_string(range.length) + "} \"" + text + "\"");
        // A line break sends the text instead of typing it.
        return text != "\n";
    }
    void textViewDidChange(UITextView&) override { log.push_back("did change"); }
    void scrollViewDidScroll(UIScrollView&) override { log.push_back("did scroll"); }
};

class UITextViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        Keyboard::shared().resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
        textView = std::make_shared<UITextView>();
        textView->initWithFrame(CGRectMake(10, 10, 300, 80));
        window->addSubview(textView);
        delegate = std::make_shared<TextViewRecordingDelegate>();
        textView->setDelegate(delegate);
    }
    void TearDown() override { Keyboard::shared().resetForTesting(); }

    Ref<UIWindow> window;
    Ref<UITextView> textView;
    Ref<TextViewRecordingDelegate> delegate;
};

TEST_F(UITextViewTest, TypingAsksTheTextViewDelegateAndPostsOneChangePerCharacter)
{
    int changes = 0;
    auto observer = std::make_shared<NSObject>();
    NSNotificationCenter::defaultCenter().addObserver(
        observer, UITextViewTextDidChangeNotification, textView, [&](const NSNotification&) { ++changes; });

    ASSERT_TRUE(UIDriver::tap(textView));
    ASSERT_TRUE(UIDriver::typeText(textView, "好的"));
    ASSERT_TRUE(UIDriver::pressReturn(textView));
    EXPECT_EQ(textView->text(), "好的");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(delegate->log,
        (std::vector<std::string> {
            "change {0, 0} \"好\"", "did change", "change {1, 0} \"的\"", "did change", "change {2, 0} \"\n\"" }));
    // The same object is the scroll view's delegate.
    delegate->log.clear();
    textView->setContentOffset(CGPointMake(0, 10));
    EXPECT_EQ(delegate->log, std::vector<std::string> { "did scroll" });
}

TEST_F(UITextViewTest, ContentGrowsWithTheWrappedText)
{
    textView->setFont(UIFont::systemFontOfSize(15));
    // One line of 18 points within the insets of 8 above and below.
    EXPECT_EQ(textView->contentSize(), CGSizeMake(300, 34));
    // 300 − 10 points of padding leave room for 19 full-width characters of 15 points on a line.
    std::string text;
    for (int count = 0; count < 40; ++count)
        text += "字";
    textView->setText(text);
    EXPECT_EQ(textView->contentSize(), CGSizeMake(300, 3 * 18 + 16));
}

// The view re-lays only the lines an edit can change; wherever the keys go, the content stays as high as the whole
// text measures, including edits that pull a word back onto the line before or join characters across the edit.
TEST_F(UITextViewTest, EditsAnywhereKeepTheContentAsHighAsTheWholeText)
{
    auto view = std::make_shared<UITextView>();
    view->initWithFrame(CGRectMake(10, 10, 120, 80));
    window->addSubview(view);
    const std::vector<std::string> pieces { "word ", "longerthanalinelongerthanaline", "中文字", "\n", "\r", " ", "  ",
        "e\xCC\x81", "\xCC\x81", "🇨", "🇳", "a", "\n\n", "x y z ", "\xE2\x80\x8D", "👍" };
    // Lines of 110 points: " i" and sixteen "b" (102 points) fit on the first line, not with the flag (12 points)
    // after them, which starts the second. Half a flag (6 points) fits on the first line: deleting it on the second
    // line brings the whole text onto the first.
    view->setText(" i" + std::string(16, 'b') + "🇨🇳");
    EXPECT_EQ(view->contentSize().height, 2 * 14 + 16);
    view->deleteBackward();
    EXPECT_EQ(view->contentSize().height, 14 + 16);

    std::mt19937 random(193);
    auto below = [&](size_t bound) { return static_cast<size_t>(random() % (bound + 1)); };
    for (int step = 0; step < 1500; ++step) {
        auto length = Text::utf16Length(view->text());
        auto choice = random() % 10;
        std::string did;
        if (choice < 6) {
            auto location = below(length);
            auto& piece = pieces[random() % pieces.size()];
            view->setSelectedRange(NSMakeRange(location, 0));
            view->insertText(piece);
            did = "insert at " + std::to_string(location);
        } else if (choice < 9) {
            auto location = below(length);
            auto removed = below(std::min<size_t>(length - location, choice == 8 ? 40 : 3));
            view->setSelectedRange(NSMakeRange(location, removed));
            view->insertText(choice == 8 ? "pasted words\nover it " : "");
            did = "replace {" + std::to_string(location) + ", " + std::to_string(removed) + "}";
        } else {
            // A new width measures the whole text again.
            view->setFrame(CGRectMake(10, 10, view->frame().size.width == 120 ? 173 : 120, 80));
            did = "resize";
        }
        ASSERT_EQ(view->contentSize().height, view->sizeThatFits(view->bounds().size).height)
            << "step " << step << ", " << did << ": \"" << view->text() << "\"";
    }
    // Deleting it all leaves one line.
    view->setSelectedRange(NSMakeRange(0, Text::utf16Length(view->text())));
    view->deleteBackward();
    EXPECT_EQ(view->contentSize().height, 14 + 16);
}

}

TEST_F(UITextViewTest, DetectorsMakeLinksOfPhonesAndWebAddressesInAReadOnlyView)
{
    textView->setText("热线 400-820-0000 或 13912345678，见 www.tulo.example 与 https://m.tulo.example/a?b=1 。"
                      "订单 123456789012345 不是电话。");
    EXPECT_TRUE(textView->detectedLinks().empty()) << "no detector asked for";
    textView->dataDetectorTypes = UIDataDetectorTypeAll;
    EXPECT_TRUE(textView->detectedLinks().empty()) << "an editable view has no links";
    textView->setEditable(false);
    std::vector<std::string> urls;
    for (auto& link : textView->detectedLinks())
        urls.push_back(link.URL);
    EXPECT_EQ(urls,
        (std::vector<std::string> {
            "tel:4008200000", "tel:13912345678", "http://www.tulo.example", "https://m.tulo.example/a?b=1" }));
    textView->dataDetectorTypes = UIDataDetectorTypeLink;
    EXPECT_EQ(textView->detectedLinks().size(), 2u);

    // A tap on a detected link opens it.
    textView->dataDetectorTypes = UIDataDetectorTypePhoneNumber;
    auto link = textView->detectedLinks().front();
    auto centre = textView->centreOfCharacter(link.range.location + 2);
    ASSERT_TRUE(centre);
    UIDriver::tapAt(textView, *centre);
    ASSERT_FALSE(UIApplication::sharedApplication()->openedURLs().empty());
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().back(), "tel:4008200000");
}
