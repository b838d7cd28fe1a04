/*
 * Checks the shared keyboard through its effects: the notifications it posts, the frames they
 * carry and the way a scroll view makes room for it. A fixture builds a window with two inputs and
 * records what NSNotificationCenter delivers; tests then move focus and compare the record. Tests
 * advance Clock through the 0.25 second animation before they expect a did-show or did-hide.
 * Keyboard is a process-wide singleton, so it is reset on both sides of each test.
 */
#include "platform/ui/Keyboard.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class KeyboardTest : public testing::Test {
protected:
    void SetUp() override
    {
        Keyboard::shared().resetForTesting();
        window = std::make_shared<UIWindow>();
        // Expected frames follow from this 568 point height: a 216 point keyboard starts at 568 -
        // 216 = 352 when up and at 568 when down.
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
        field = std::make_shared<UITextField>();
        field->initWithFrame(CGRectMake(10, 100, 300, 40));
        window->addSubview(field);
        textView = std::make_shared<UITextView>();
        textView->initWithFrame(CGRectMake(10, 200, 300, 80));
        window->addSubview(textView);
        for (auto name : { UIKeyboardWillChangeFrameNotification, UIKeyboardWillShowNotification,
                 UIKeyboardDidShowNotification, UIKeyboardWillHideNotification, UIKeyboardDidHideNotification }) {
            // Each notification is copied into heard in order of arrival, so a test can read its
            // userInfo later and clear the list between steps.
            NSNotificationCenter::defaultCenter().addObserver(
                observer, name, nullptr, [this](const NSNotification& notification) { heard.push_back(notification); });
        }
    }
    void TearDown() override { Keyboard::shared().resetForTesting(); }

    // Comparing the whole list of names checks order and count at once, so a stray or repeated
    // notification fails the test too.
    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (auto& notification : heard)
            result.push_back(notification.name);
        return result;
    }

    Ref<UIWindow> window;
    Ref<UITextField> field;
    Ref<UITextView> textView;
    Ref<NSObject> observer = std::make_shared<NSObject>();
    std::vector<NSNotification> heard;
};

TEST_F(KeyboardTest, NotificationsCarryFrameCurveAndDuration)
{
    ASSERT_TRUE(UIDriver::showKeyboard(field));
    EXPECT_EQ(
        names(), (std::vector<std::string> { UIKeyboardWillChangeFrameNotification, UIKeyboardWillShowNotification }));
    // This refers into heard, whose growth may move its elements, so it is read before the clock
    // advances and another notification is added.
    auto& userInfo = heard.back().userInfo;
    EXPECT_EQ(Keyboard::frameFromUserInfo(userInfo, UIKeyboardFrameEndUserInfoKey), CGRectMake(0, 352, 320, 216));
    EXPECT_EQ(Keyboard::frameFromUserInfo(userInfo, UIKeyboardFrameBeginUserInfoKey), CGRectMake(0, 568, 320, 216));
    EXPECT_EQ(userInfo[UIKeyboardFrameEndUserInfoKey], "{{0, 352}, {320, 216}}");
    EXPECT_EQ(userInfo[UIKeyboardAnimationDurationUserInfoKey], 0.25);
    EXPECT_EQ(userInfo[UIKeyboardAnimationCurveUserInfoKey], 7);

    // One hundredth of a second short of the duration, did-show must still be pending; the next
    // step reaches 0.25 exactly.
    Clock::advance(0.24);
    EXPECT_EQ(heard.size(), 2u);
    Clock::advance(0.01);
    EXPECT_EQ(names().back(), UIKeyboardDidShowNotification);

    heard.clear();
    ASSERT_TRUE(UIDriver::hideKeyboard());
    Clock::advance(0.25);
    EXPECT_EQ(names(),
        (std::vector<std::string> {
            UIKeyboardWillChangeFrameNotification, UIKeyboardWillHideNotification, UIKeyboardDidHideNotification }));
    EXPECT_EQ(Keyboard::frameFromUserInfo(heard.back().userInfo, UIKeyboardFrameEndUserInfoKey),
        CGRectMake(0, 568, 320, 216));
    EXPECT_FALSE(Keyboard::shared().isVisible());
}

TEST_F(KeyboardTest, MovingBetweenInputsKeepsItUpAndTakesTheAccessoryHeight)
{
    auto accessory = std::make_shared<UIView>();
    accessory->initWithFrame(CGRectMake(0, 0, 320, 44));
    textView->inputAccessoryView = accessory;

    // The clock stands still from here until the input is removed, so neither showing has
    // completed when the keyboard goes down.
    ASSERT_TRUE(UIDriver::showKeyboard(field));
    heard.clear();
    ASSERT_TRUE(UIDriver::showKeyboard(textView));
    EXPECT_FALSE(field->isFirstResponder());
    // Focus passing from one input to the other posts no hide, just a new frame: 216 + 44 = 260
    // high, starting at 568 - 260 = 308.
    EXPECT_EQ(
        names(), (std::vector<std::string> { UIKeyboardWillChangeFrameNotification, UIKeyboardWillShowNotification }));
    EXPECT_EQ(Keyboard::frameFromUserInfo(heard.back().userInfo, UIKeyboardFrameEndUserInfoKey),
        CGRectMake(0, 308, 320, 260));
    EXPECT_EQ(Keyboard::shared().input(), textView);

    // Removing the input from its window takes the keyboard down; the did-show still pending is dropped.
    heard.clear();
    textView->removeFromSuperview();
    Clock::advance(1);
    EXPECT_EQ(names(),
        (std::vector<std::string> {
            UIKeyboardWillChangeFrameNotification, UIKeyboardWillHideNotification, UIKeyboardDidHideNotification }));
}

TEST_F(KeyboardTest, UnreadableFramesReadAsZero)
{
    // Here "a" lacks its height, "b" is a number instead of text, and "c" is well formed, proving
    // that zero is not the answer to everything.
    Json userInfo = { { "a", "{{1, 2}, {3}}" }, { "b", 5 }, { "c", "{{1, 2}, {3, 4}}" } };
    EXPECT_EQ(Keyboard::frameFromUserInfo(userInfo, "a"), CGRectZero);
    EXPECT_EQ(Keyboard::frameFromUserInfo(userInfo, "b"), CGRectZero);
    EXPECT_EQ(Keyboard::frameFromUserInfo(userInfo, "missing"), CGRectZero);
    EXPECT_EQ(Keyboard::frameFromUserInfo(userInfo, "c"), CGRectMake(1, 2, 3, 4));
}

}

// A list holding the field being typed into scrolls it above the keyboard, with room below its content for a field
// near its end, and gives the room back when the keyboard goes.
TEST_F(KeyboardTest, TheListHoldingAFieldScrollsItAboveTheKeyboard)
{
    auto list = std::make_shared<UIScrollView>();
    list->initWithFrame(CGRectMake(0, 64, 320, 504));
    list->setContentSize(CGSizeMake(320, 504));
    window->addSubview(list);
    auto waybill = std::make_shared<UITextField>();
    // In the window this field spans 64 + 440 = 504 to 544, so it must rise 192 to clear the
    // keyboard's top at 352. The content exactly fills the list, so that offset is within range
    // only thanks to the 216 point bottom inset.
    waybill->initWithFrame(CGRectMake(10, 440, 300, 40));
    list->addSubview(waybill);
    auto top = std::make_shared<UITextField>();
    top->initWithFrame(CGRectMake(10, 10, 300, 40));
    list->addSubview(top);

    top->becomeFirstResponder();
    EXPECT_EQ(list->contentOffset().y, 0) << "a field above the keyboard stays where it is";
    waybill->becomeFirstResponder();
    // Converting to a null view gives window coordinates, which can be compared with the
    // keyboard's frame because the window starts at the origin.
    auto shown = waybill->convertRectToView(waybill->bounds(), nullptr);
    EXPECT_LE(CGRectGetMaxY(shown), Keyboard::shared().frame().origin.y);
    EXPECT_GT(CGRectGetMaxY(shown), Keyboard::shared().frame().origin.y - 1) << "it rises no more than it must";
    EXPECT_EQ(list->contentInset().bottom, 216);

    waybill->resignFirstResponder();
    EXPECT_EQ(list->contentInset().bottom, 0);
    // With the inset gone, content and list are both 504 high, which leaves 0 as the only offset
    // in range.
    EXPECT_EQ(list->contentOffset().y, 0) << "the list springs back within its content";
}
