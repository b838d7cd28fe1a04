#include "src/promotions/flashsale/TLCQGImageCodeView.h"

#include "src/ui/controls/TLBTextField.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UITextField.h"

#include <gtest/gtest.h>

namespace {

class TLCQGImageCodeViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        Keyboard::shared().resetForTesting();
        strip = std::make_shared<TLCQGImageCodeView>();
        strip->initWithFrame(CGRectMake(0, 0, DeviceProfile::shared().screenWidth, 54));
        plain = std::make_shared<UITextField>();
        plain->initWithFrame(CGRectMake(0, 0, 100, 30));
        withBar = std::make_shared<UITextField>();
        withBar->initWithFrame(CGRectMake(0, 0, 100, 30));
        auto bar = std::make_shared<UIView>();
        bar->initWithFrame(CGRectMake(0, 0, 320, 44));
        withBar->inputAccessoryView = bar;
    }

    void TearDown() override { Keyboard::shared().resetForTesting(); }

    // The keyboard comes up, grows by an accessory bar as another input takes over, and goes down.
    void moveTheKeyboard()
    {
        Keyboard::shared().inputDidBeginEditing(*plain);
        {
            Keyboard::InputSwitch change;
            Keyboard::shared().inputDidEndEditing(*plain);
            Keyboard::shared().inputDidBeginEditing(*withBar);
        }
        Keyboard::shared().inputDidEndEditing(*withBar);
    }

    Ref<TLCQGImageCodeView> strip;
    Ref<UITextField> plain;
    Ref<UITextField> withBar;
};

}

TEST_F(TLCQGImageCodeViewTest, ReportsTheKeyboardHeightAsItComesResizesAndGoes)
{
    std::vector<double> heights;
    strip->setBlockChangeViewFrame([&](double height) { heights.push_back(height); });
    moveTheKeyboard();
    EXPECT_EQ(heights, (std::vector<double> { 216, 260, 0 }));
}

TEST_F(TLCQGImageCodeViewTest, WithoutBlocksNothingHappens)
{
    moveTheKeyboard();
    strip->codeImageBtn->sendActionsForControlEvents(UIControlEvents::TouchUpInside);

    int taps = 0;
    strip->setBlockBtnClicked([&] { ++taps; });
    strip->codeImageBtn->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(taps, 1);
}

TEST_F(TLCQGImageCodeViewTest, TheOwnerFindsItsPartsByTagAndSetsItsBlocksByName)
{
    auto made = std::dynamic_pointer_cast<TLCQGImageCodeView>(ClassRegistry::shared().create("TLCQGImageCodeView"));
    ASSERT_TRUE(made);
    made->initWithFrame(CGRectMake(0, 0, 320, 54));
    auto field = std::dynamic_pointer_cast<TLBTextField>(made->viewWithTag(1412161222));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->placeholder(), "请输入验证码");
    EXPECT_EQ(field->frame(), CGRectMake(75, 10, 320 - 170, 34));
    auto button = std::dynamic_pointer_cast<UIButton>(made->viewWithTag(1412161225));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->frame(), CGRectMake(320 - 87, 5, 77, 34));

    std::vector<std::string> heard;
    made->performSelector("setBlockBtnClicked:", { Value(Value::Callback([&](const Values&) {
        heard.push_back("tap");
        return Value();
    })) });
    made->performSelector("setBlockChangeViewFrame:", { Value(Value::Callback([&](const Values& arguments) {
        heard.push_back(arguments.at(0).jsonOr(Json()).dump());
        return Value();
    })) });
    button->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    Keyboard::shared().inputDidBeginEditing(*plain);
    Keyboard::shared().inputDidEndEditing(*plain);
    EXPECT_EQ(heard, (std::vector<std::string> { "tap", "216.0", "0.0" }));

    // Gone, it hears the keyboard no more and leaves its field without a delegate.
    WeakRef<TLCQGImageCodeView> weakStrip = made;
    made = nullptr;
    Keyboard::shared().inputDidBeginEditing(*plain);
    EXPECT_TRUE(weakStrip.expired());
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(TLCQGImageCodeViewTest, AReleasedStripStopsObservingTheKeyboard)
{
    int reports = 0;
    strip->setBlockChangeViewFrame([&](double) { ++reports; });
    WeakRef<TLCQGImageCodeView> weakStrip = strip;
    strip.reset();
    ASSERT_TRUE(weakStrip.expired());
    moveTheKeyboard();
    EXPECT_EQ(reports, 0);
}
