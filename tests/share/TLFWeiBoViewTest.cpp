/*
 * Checks the Weibo composer's word count, the label with what is left of 140, and the two footer
 * buttons. Views are built piece by piece without a window, and buttons are driven by sending them
 * their touch event.
 */
#include "src/ShareModule/TLFWeiBoView.h"

#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int index = 0; index < times; ++index)
        text += piece;
    return text;
}

struct FriendAsker final : GetWeiBoFriendDelegete {
    int asked { 0 };
    void getWeiBoFriend() override { ++asked; }
};

}

TEST(TLFWeiBoView, CountsWordsOfAPostAndShowsWhatIsLeft)
{
    const std::string link = "https://item.m.tulo.com/product/P1001-1001001.html?from=share&x=1";
    // Two ASCII characters make one word and the sum is rounded up: "abc" is 1.5 and counts as 2.
    // A link counts as 6, far below half its characters, so two links and a space give 12.5,
    // rounded to 13.
    struct Row {
        std::string text;
        int words;
    } rows[] = {
        { "", 0 },
        { "abc", 2 },
        { "ab", 1 },
        { "中", 1 },
        { "a中", 2 },
        { link, 6 },
        { link + " " + link, 13 },
        { "看" + link + "看" + link, 14 },
        { repeated("中", 140), 140 },
        { repeated("中", 141), 141 },
        { "\xF0\x9F\x98\x80", 2 }, // An emoji counts as two wide characters.
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TLFWeiBoView::calcStrWordCount(row.text), row.words);
        auto view = std::make_shared<TLFWeiBoView>();
        view->initWithContent(row.text, "", {});
        // Text view and footer are both built before the count is updated, which reads the text
        // and writes the label. For 141 words the label shows -1.
        view->buildContentTextView();
        view->buildFooterView();
        view->updateContentCount();
        EXPECT_EQ(view->intContentCount(), row.words);
        EXPECT_EQ(view->labCharacterCount->text(), "|  " + std::to_string(140 - row.words));
    }
}

TEST(TLFWeiBoView, TickBoxStartsTickedAndTheAtButtonAsksForFriends)
{
    auto asker = std::make_shared<FriendAsker>();
    auto view = std::make_shared<TLFWeiBoView>();
    view->initWithContent("分享", "", asker);
    auto footer = view->buildFooterView();
    EXPECT_TRUE(view->isIntersetTulo);
    auto tick = std::dynamic_pointer_cast<UIButton>(UIDriver::findByAccessibilityLabel(footer, "关注途洛在线"));
    ASSERT_TRUE(tick);
    EXPECT_TRUE(tick->isSelected());
    // One touch must turn the flag and the button's selected state together.
    tick->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_FALSE(view->isIntersetTulo);
    EXPECT_FALSE(tick->isSelected());

    auto mention = std::dynamic_pointer_cast<UIButton>(UIDriver::findByText(footer, "@"));
    ASSERT_TRUE(mention);
    mention->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(asker->asked, 1);
}
