#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/TLFYSHUDShowVC.h"
#include "src/ui/base/TLFYSMainVC.h"
#include "src/ui/base/TLFYSTLBButtonVC.h"
#include "src/ui/base/TLFYSTLBTextFiledVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SpecimenScreensTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        menu = std::make_shared<TLFYSMainVC>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(menu);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
    }

    // Lets pushes, pops and posted blocks finish.
    void settle()
    {
        Clock::advance(1);
        UIViewController::finishTransitionsInFlight();
        // Tables build their rows at a layout pass.
        UIDriver::visibleTexts(window);
    }

    // Opens the menu row with this title and answers the screen on top.
    Ref<UIViewController> open(const std::string& title)
    {
        EXPECT_TRUE(UIDriver::tapText(window, title));
        settle();
        return navigation->topViewController();
    }

    Ref<UITextField> fieldWithPlaceholder(const std::string& placeholder)
    {
        return std::dynamic_pointer_cast<UITextField>(UIDriver::findByText(window, placeholder));
    }

    Ref<UIWindow> window;
    Ref<TLFYSMainVC> menu;
    Ref<SBNavigationController> navigation;
};

TEST_F(SpecimenScreensTest, MenuListsTheNineEntriesAndPushesTheirScreens)
{
    settle();
    auto texts = UIDriver::visibleTexts(window);
    EXPECT_EQ(texts,
        (std::vector<std::string> { "功能演示", "TLBButton", "TLBLabel", "TLBImageView", "TLBTextView", "TLBTextField",
            "Struvo", "规范", "View引用问题", "加载框展示问题" }));

    struct Row {
        const char* title;
        const char* screenClass;
    };
    for (auto row : { Row { "TLBButton", "TLFYSTLBButtonVC" }, Row { "TLBTextField", "TLFYSTLBTextFiledVC" },
             Row { "加载框展示问题", "TLFYSHUDShowVC" } }) {
        SCOPED_TRACE(row.title);
        auto screen = open(row.title);
        ASSERT_TRUE(screen);
        EXPECT_STREQ(screen->className(), row.screenClass);
        navigation->popViewControllerAnimated(false);
        settle();
    }
}

TEST_F(SpecimenScreensTest, ButtonSpecimenTogglesSelectionOnTap)
{
    auto screen = open("TLBButton");
    std::vector<Ref<TLBButton>> buttons;
    for (auto& view : UIDriver::findAllByText(window, "TYPEB30")) {
        if (auto button = std::dynamic_pointer_cast<TLBButton>(view))
            buttons.push_back(button);
    }
    ASSERT_EQ(buttons.size(), 4u);
    auto first = buttons[0];
    auto fourth = buttons[3];
    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(fourth->isSelected());

    EXPECT_TRUE(UIDriver::tap(first));
    EXPECT_TRUE(UIDriver::tap(fourth));
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(fourth->isSelected());

    // The plain buttons of the first row carry their state names.
    for (auto* title : { "TLBButton正常", "TLBButton按下", "TLBButton失效", "TLBButton选中" })
        EXPECT_TRUE(UIDriver::findByText(window, title)) << title;
}

TEST_F(SpecimenScreensTest, TextFieldsKeepElevenCharactersAndAcceptDeletion)
{
    open("TLBTextField");
    auto field = fieldWithPlaceholder("TypeTF10类型,白色背景,有圆角和边框");
    ASSERT_TRUE(field);
    EXPECT_TRUE(UIDriver::typeText(field, "一二三四五六七八九十"));
    UIDriver::typeText(field, "ab");
    EXPECT_EQ(field->text(), "一二三四五六七八九十a");
    EXPECT_TRUE(UIDriver::deleteBackward(field, 2));
    EXPECT_EQ(field->text(), "一二三四五六七八九");

    auto numeric = fieldWithPlaceholder("TypeTF10类型,键盘为数字键盘");
    ASSERT_TRUE(numeric);
    EXPECT_EQ(numeric->keyboardType, UIKeyboardType::NumberPad);
}

TEST_F(SpecimenScreensTest, EditingTheEventFieldShowsItsAlert)
{
    open("TLBTextField");
    auto field = fieldWithPlaceholder("TypeTF10类型,添加点击事件");
    ASSERT_TRUE(field);
    EXPECT_TRUE(UIDriver::typeText(field, "x"));
    settle();
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertMessage(), "触发了textField的changeValue事件");
    EXPECT_EQ(alert->alertButtonTitles(), std::vector<std::string> { "确定" });
}

TEST_F(SpecimenScreensTest, BackButtonLeavesTheTextFieldSpecimenAndEndsEditing)
{
    auto screen = open("TLBTextField");
    auto field = fieldWithPlaceholder("TypeTF10类型,白色背景,有圆角和边框");
    ASSERT_TRUE(field);
    UIDriver::typeText(field, "a");
    ASSERT_TRUE(field->isFirstResponder());
    auto back = UIDriver::findByTag(screen->view(), SBNavigationBarView::leftButtonTag);
    ASSERT_TRUE(back);
    EXPECT_TRUE(UIDriver::tap(back));
    settle();
    EXPECT_EQ(navigation->topViewController(), menu);
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(SpecimenScreensTest, IndicatorSpecimenShowsItsIndicatorAndItsBackButtonStillWorks)
{
    // Openings alternate between asking for a masking and a non-masking indicator; both get the covering one,
    // and both leave the back button usable.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        auto countBefore = TLFYSHUDShowVC::loadCount();
        auto screen = std::dynamic_pointer_cast<TLFYSHUDShowVC>(open("加载框展示问题"));
        ASSERT_TRUE(screen);
        EXPECT_EQ(TLFYSHUDShowVC::loadCount(), countBefore + 1);
        auto hud = screen->superHUD;
        ASSERT_TRUE(hud);
        EXPECT_EQ(MBProgressHUD::HUDForView(screen->view()), hud);
        EXPECT_FALSE(hud->isNotMask());
        EXPECT_TRUE(UIDriver::isVisible(hud));
        EXPECT_TRUE(UIDriver::findByText(window, "测试加载框"));
        EXPECT_TRUE(UIDriver::findByText(window, "编辑"));

        auto back = UIDriver::findByTag(screen->view(), SBNavigationBarView::leftButtonTag);
        ASSERT_TRUE(back);
        EXPECT_TRUE(UIDriver::tap(back));
        settle();
        EXPECT_EQ(navigation->topViewController(), menu);
    }
}

}
