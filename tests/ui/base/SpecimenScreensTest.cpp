/*
 * Opens the specimen screens in a window with a navigation controller and checks what they show,
 * how they answer taps and typing, and what they release on the way back. Most tests go in through
 * open(), which taps a menu row by its title, waits for the push and returns the top screen; the
 * refresh-table and countdown tests push their screen themselves. settle() moves the clock by
 * hand, ends transitions and forces a layout pass, so it belongs between an action and a check on
 * its delayed result. The alert presenter, the application object and the host variable are
 * process-wide, which is why TearDown puts them back after each test.
 */
#include "src/foundation/SBModel.h"
#include "src/foundation/TLComUtil.h"
#include "src/network/TLBaseDataRequest.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/TLFYSHUDShowVC.h"
#include "src/ui/base/TLFYSMainVC.h"
#include "src/ui/base/TLFYSStruvoVC.h"
#include "src/ui/base/TLFYSTLBButtonVC.h"
#include "src/ui/base/TLFYSTLBTextFiledVC.h"
#include "src/ui/base/TLFYSTableViewVC.h"
#include "src/ui/base/TLFYSTimerVC.h"
#include "src/ui/base/TLFYSViewRefVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

namespace {

class SpecimenScreensTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The specimens' sample pictures live on the mobile API host: keep them on a closed loopback port.
        setenv("TULO_MOBILE_HOST", "http://127.0.0.1:9", 1);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        // The menu is the root of the navigation stack and is kept in a field, so a test can prove
        // that a back button worked by comparing the top screen with it.
        menu = std::make_shared<TLFYSMainVC>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(menu);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        unsetenv("TULO_MOBILE_HOST");
        // An alert raised by one test could otherwise still be what topAlert() finds in the next.
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
    }

    // Lets pushes, pops and posted blocks finish.
    void settle()
    {
        // One second is enough for the short delays here but stays below the 3 seconds for which
        // the view-reference screen is held, so that test advances the clock further on its own.
        Clock::advance(1);
        UIViewController::finishTransitionsInFlight();
        // Tables build their rows at a layout pass.
        UIDriver::visibleTexts(window);
    }

    // Opens the menu row with this title and answers the screen on top.
    Ref<UIViewController> open(const std::string& title)
    {
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failed tap is only
        // recorded. The menu then stays on top and is returned, and callers notice it through
        // their cast or class-name check.
        EXPECT_TRUE(UIDriver::tapText(window, title));
        settle();
        return navigation->topViewController();
    }

    Ref<UITextField> fieldWithPlaceholder(const std::string& placeholder)
    {
        // The result is null both when no view carries the placeholder and when the match is not a
        // text field, so callers assert it before use. They keep the pointer instead of searching
        // by placeholder again after typing.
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
    // The whole vector is compared, so order counts and one extra visible text fails the test. It
    // holds ten strings for nine entries because the first is the menu's heading.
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
        // Compares the characters of the two C strings, not their addresses. The expected names
        // must match the class names letter for letter, "TextFiled" included.
        EXPECT_STREQ(screen->className(), row.screenClass);
        // The menu must be back in front before the next pass, since open() looks for a row title
        // in the window.
        navigation->popViewControllerAnimated(false);
        settle();
    }
}

TEST_F(SpecimenScreensTest, ButtonSpecimenTogglesSelectionOnTap)
{
    auto screen = open("TLBButton");
    std::vector<Ref<TLBButton>> buttons;
    for (auto& view : UIDriver::findAllByText(window, "TYPEB30")) {
        // A view that matches the text but is no TLBButton is dropped here, so the count and the
        // indexes below refer to buttons alone.
        if (auto button = std::dynamic_pointer_cast<TLBButton>(view))
            buttons.push_back(button);
    }
    // Has to stop the test on failure, because index 3 is read next.
    ASSERT_EQ(buttons.size(), 4u);
    auto first = buttons[0];
    auto fourth = buttons[3];
    // The two buttons start in opposite states, so one tap on each covers both directions of the
    // toggle.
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
    // The field already holds ten characters, so "a" becomes the eleventh and "b" is refused. The
    // result of typeText is left unchecked because part of the input is meant to be rejected. The
    // limit counts characters, not bytes: the ten Chinese characters alone take 30 bytes in UTF-8.
    UIDriver::typeText(field, "ab");
    EXPECT_EQ(field->text(), "一二三四五六七八九十a");
    // A full field must still accept deletion. Two steps back remove "a" and "十", leaving nine
    // characters.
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
    // A single character is enough to set off the change event.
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
    // Without this precondition the last check of the test would also pass for a field that never
    // had the focus.
    ASSERT_TRUE(field->isFirstResponder());
    auto back = UIDriver::findByTag(screen->view(), SBNavigationBarView::leftButtonTag);
    ASSERT_TRUE(back);
    EXPECT_TRUE(UIDriver::tap(back));
    settle();
    EXPECT_EQ(navigation->topViewController(), menu);
    // The local pointer keeps the field alive after its screen has been popped, so it can still be
    // asked.
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(SpecimenScreensTest, IndicatorSpecimenShowsItsIndicatorAndItsBackButtonStillWorks)
{
    // Openings alternate between asking for a masking and a non-masking indicator; both get the covering one,
    // and both leave the back button usable.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        // The count belongs to the class and may already be above zero, so the test checks its
        // growth by one rather than a fixed value. Two openings in a row meet both kinds of
        // indicator, whichever comes first.
        auto countBefore = TLFYSHUDShowVC::loadCount();
        auto screen = std::dynamic_pointer_cast<TLFYSHUDShowVC>(open("加载框展示问题"));
        ASSERT_TRUE(screen);
        EXPECT_EQ(TLFYSHUDShowVC::loadCount(), countBefore + 1);
        auto hud = screen->superHUD;
        ASSERT_TRUE(hud);
        // The indicator attached to the view must be the very object the screen keeps, not a
        // second one laid over it.
        EXPECT_EQ(MBProgressHUD::HUDForView(screen->view()), hud);
        EXPECT_FALSE(hud->isNotMask());
        EXPECT_TRUE(UIDriver::isVisible(hud));
        EXPECT_TRUE(UIDriver::findByText(window, "测试加载框"));
        EXPECT_TRUE(UIDriver::findByText(window, "编辑"));

        auto back = UIDriver::findByTag(screen->view(), SBNavigationBarView::leftButtonTag);
        ASSERT_TRUE(back);
        // The tap is made while the indicator is still up, as checked above; waiting for it to go
        // would no longer test the button under a covering view.
        EXPECT_TRUE(UIDriver::tap(back));
        settle();
        EXPECT_EQ(navigation->topViewController(), menu);
    }
}

TEST_F(SpecimenScreensTest, TextViewSpecimenShowsEachStyleAndTakesTyping)
{
    open("TLBTextView");
    EXPECT_TRUE(UIDriver::findByText(window, "TLBTextView"));
    EXPECT_TRUE(UIDriver::findByText(window, "我是TypeTV10类型的textView,没有圆角和边框，背景色透明"));
    EXPECT_TRUE(UIDriver::findByText(window, "我是TypeTV20类型的textView，有圆角和边框，背景色透明"));
    auto textViews = UIDriver::findAllByClass(window, "TLBTextView");
    ASSERT_FALSE(textViews.empty());
    // The cast is unchecked and relies on the class-name search above; the assertion before it
    // keeps front() from being called on an empty vector.
    auto first = std::static_pointer_cast<UITextView>(textViews.front());
    EXPECT_TRUE(UIDriver::typeText(first, "你好"));
    EXPECT_EQ(first->text(), "你好");
}

TEST_F(SpecimenScreensTest, LabelSpecimenDescribesEachFeatureAndItsRangeShowsTheAlert)
{
    auto screen = std::dynamic_pointer_cast<SBViewController>(open("TLBLabel"));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(UIDriver::findByText(window, "普通的label"));
    EXPECT_TRUE(UIDriver::findByText(window, "给某一范围内的文字设置不同的颜色和字体"));
    // Brings the tappable row into view.
    ASSERT_TRUE(UIDriver::selectRow(screen->sbTableView, NSIndexPath(0, 4)));

    Ref<TLBLabel> tappable;
    for (auto& view : UIDriver::findAllByClass(window, "TLBLabel")) {
        auto label = std::static_pointer_cast<TLBLabel>(view);
        // Only a label with a tappable range has targets. Should several have them, the last one
        // found is kept.
        if (!label->maryTargets().empty())
            tappable = label;
    }
    ASSERT_TRUE(tappable);
    ASSERT_EQ(tappable->maryTargets().size(), 1u);
    // The range covers characters 17 to 26, counted from zero.
    EXPECT_EQ(tappable->maryTargets()[0].range.location, 17u);
    EXPECT_EQ(tappable->maryTargets()[0].range.length, 10u);
    EXPECT_TRUE(tappable->userInteractionEnabled);

    // Sends the range's action directly instead of tapping a point, so the test does not depend on
    // where the characters are laid out.
    tappable->maryTargets()[0].action.send(*tappable);
    settle();
    auto alert = AlertPresenter::shared().topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "提示");
    EXPECT_EQ(alert->alertMessage(), "点击了label");
    EXPECT_EQ(alert->alertButtonTitles(), std::vector<std::string> { "确定" });
}

TEST_F(SpecimenScreensTest, ViewReferenceScreenHoldsItsViewsAsTheLessonSaysAndIsReleasedAfterBack)
{
    // The shared array outlives the screens, so a view left from an earlier opening would push the
    // count below past one.
    TLFYSRefViewInstance::resetForTesting();
    WeakRef<TLFYSViewRefVC> weakScreen;
    WeakRef<TLFYSRefView2> weakView2;
    WeakRef<TLFYSRefView4> weakView4;
    {
        // The strong pointer lives only in this block. Held any longer, it would itself keep the
        // screen alive and the release checks below would fail.
        auto screen = std::dynamic_pointer_cast<TLFYSViewRefVC>(open("View引用问题"));
        ASSERT_TRUE(screen);
        weakScreen = screen;
        EXPECT_TRUE(UIDriver::findByText(window, "View引用问题"));
        EXPECT_TRUE(UIDriver::findByText(window, TLFYSViewRefVC::lessonText()));
        ASSERT_TRUE(screen->viewTest1_);
        weakView2 = screen->viewTest2;
        weakView4 = screen->viewTest4;
        ASSERT_FALSE(weakView2.expired());
        // The view points back to its screen weakly; a strong pointer here would form a cycle with
        // the screen that owns the view.
        EXPECT_EQ(weakView2.lock()->viewRefVC.lock(), screen);
        ASSERT_FALSE(screen->viewTest3.expired());
        EXPECT_TRUE(screen->viewTest3.lock()->block);
        ASSERT_FALSE(weakView4.expired());
        // This view has no superview, yet it is alive: the shared array holds it, which is also
        // why it outlasts the screen.
        EXPECT_FALSE(weakView4.lock()->superview());
        EXPECT_EQ(TLFYSRefViewInstance::shareInstance()->maryViews.size(), 1u);
        navigation->popViewControllerAnimated(false);
    }
    // The delayed sample holds the screen for 3 seconds, then lets it go with its views; the shared array keeps
    // its view.
    Clock::advance(3.5);
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(weakScreen.expired());
    EXPECT_TRUE(weakView2.expired());
    EXPECT_FALSE(weakView4.expired());
    TLFYSRefViewInstance::resetForTesting();
}

TEST_F(SpecimenScreensTest, LayoutSpecimenAppliesEachSectionsRule)
{
    auto screen = std::dynamic_pointer_cast<TLFYSStruvoVC>(open("Struvo"));
    ASSERT_TRUE(screen);
    auto table = screen->sbTableView;
    ASSERT_TRUE(table);
    EXPECT_EQ(table->numberOfSections(), 3);
    EXPECT_TRUE(UIDriver::findByText(window, screen->sectionTexts()[0]));

    // Each rule follows from a content view of 320 by 300. Section 0 is inset by 10 on all sides,
    // giving 300 by 280. Section 1 centres a 200-point square at (320 - 200) / 2 = 60 and (300 -
    // 200) / 2 = 50. Section 2 has two equal columns with 10 points around and between them: (320
    // - 30) / 2 = 145, so the second starts at 10 + 145 + 10 = 165.
    struct Rule {
        long section;
        std::vector<CGRect> frames;
    };
    // The content view is the screen's width by the 300-point row.
    for (const auto& rule :
        { Rule { 0, { CGRectMake(10, 10, 300, 280) } }, Rule { 1, { CGRectMake(60, 50, 200, 200) } },
            Rule { 2, { CGRectMake(10, 10, 145, 280), CGRectMake(165, 10, 145, 280) } } }) {
        SCOPED_TRACE(rule.section);
        // The row has to be brought into view first, as a table has cells only for rows on show.
        ASSERT_TRUE(UIDriver::selectRow(table, NSIndexPath(rule.section, 0)));
        auto cell = table->cellForRowAtIndexPath(NSIndexPath(rule.section, 0));
        ASSERT_TRUE(cell);
        // The frames are read right after this, so pending layout must be done by then.
        cell->layoutIfNeeded();
        // The coloured views, not the cell's dividers.
        auto views = UIDriver::findAllByClass(cell->contentView(), "TLBView");
        std::vector<CGRect> frames;
        for (auto& view : views)
            frames.push_back(view->frame());
        EXPECT_EQ(frames, rule.frames);
    }
}

TEST_F(SpecimenScreensTest, RefreshTableSampleEndsEachLoadAndItsFooterHasNoMore)
{
    auto screen = std::make_shared<TLFYSTableViewVC>();
    navigation->pushViewController(screen, false);
    settle();
    auto table = screen->sbTableView;
    ASSERT_TRUE(table);
    // The table starts 64 points down and takes the rest of the window: 568 - 64 = 504.
    EXPECT_EQ(table->frame(), CGRectMake(0, 64, 320, 504));
    ASSERT_TRUE(table->pullDownView);
    ASSERT_TRUE(table->pullUpView);

    // Set to true beforehand so that the false below can only come from the load.
    table->pullUpView->setHasMore(true);
    screen->didBeginLoadData(*table->pullUpView);
    EXPECT_FALSE(table->pullUpView->hasMore());
    EXPECT_FALSE(table->pullUpView->isLoading());
    screen->didBeginLoadData(*table->pullDownView);
    EXPECT_FALSE(table->pullDownView->isLoading());

    // The sample has no rows: reloading its first row must not be attempted.
    screen->updateTableView();
    EXPECT_EQ(table->numberOfRowsInSection(0), 0);
}

TEST_F(SpecimenScreensTest, ImageViewSpecimenShowsItsColumnsAndRoundAvatars)
{
    auto screen = std::dynamic_pointer_cast<SBViewController>(open("TLBImageView"));
    ASSERT_TRUE(screen);
    for (auto* heading : { "显示默认图片", "显示错误图片", "下载成功", "不同的contentMode", "TypeI00" })
        EXPECT_TRUE(UIDriver::findByText(window, heading)) << heading;

    ASSERT_TRUE(UIDriver::selectRow(screen->sbTableView, NSIndexPath(0, 7)));
    auto cell = screen->sbTableView->cellForRowAtIndexPath(NSIndexPath(0, 7));
    ASSERT_TRUE(cell);
    auto avatars = UIDriver::findAllByClass(cell->contentView(), "TLBImageView");
    ASSERT_EQ(avatars.size(), 4u);
    // Four columns share the width left by five 5-point gaps: 295 / 4 = 73.75.
    double column = (320 - 25) / 4.0;
    for (size_t i = 0; i < avatars.size(); ++i) {
        SCOPED_TRACE(i);
        // Each 58-point avatar is centred in its column: the first at 5 + 7.875 = 12.875, the next
        // 78.75 further at 91.625. These values are multiples of 1/8, which a double holds
        // exactly, so comparing for equality is sound.
        EXPECT_EQ(avatars[i]->frame(), CGRectMake(5 + i * (column + 5) + (column - 58) / 2, 5, 58, 58));
    }
    EXPECT_EQ(UIDriver::findAllByText(cell->contentView(), "TypeI30").size(), 3u);
    EXPECT_TRUE(UIDriver::findByText(cell->contentView(), "UIViewContentModeScaleToFill"));
}

TEST_F(SpecimenScreensTest, CountdownSampleStartsItsTimerFromTheServerTimeAndStopsItOnBack)
{
    auto screen = std::make_shared<TLFYSTimerVC>();
    navigation->pushViewController(screen, false);
    settle();
    ASSERT_TRUE(screen->timerDemo);
    // The cast gives the address of the screen's delegate base, which may differ from the address
    // of the screen itself.
    EXPECT_EQ(screen->timerDemo->delegate.lock().get(), static_cast<TLDTimerDelegate*>(screen.get()));
    EXPECT_EQ(screen->timerDemo->enumTimeShow, TLE_TimeShowType::ChineseUnits);

    // Without the trade-list request class linked in, nothing is sent.
    screen->req_URL_PJJiaoYiDan();
    EXPECT_FALSE(screen->reqJiaoYiDan);

    // A reply built by hand goes straight to the success handler, so the test needs no server. Its
    // server time is written in the same format as the begin time added below and lies a whole
    // year after it.
    auto request = std::make_shared<TLBaseDataRequest>();
    auto model = std::make_shared<SBModel>();
    model->serverTime = "20260101080000";
    request->idResultModel = model;
    screen->intReqCurrentPage = 1;
    screen->timerDemo->addBeginTime("20250101080000", "yyyyMMddHHmmss");
    screen->reqSucc_URL_PJJiaoYiDan(*request);
    EXPECT_EQ(screen->timerDemo->maryBeginTime().size(), 1u);
    EXPECT_TRUE(screen->timerDemo->isStart());

    // The temporary control lives until the end of the statement, long enough for the handler that
    // takes it by reference.
    screen->btnClickBack(*std::make_shared<UIControl>());
    settle();
    // The test still holds the screen, so the timer was stopped by going back and not by the
    // screen's destruction.
    EXPECT_FALSE(screen->timerDemo->isStart());
    EXPECT_EQ(navigation->topViewController(), menu);
}

}
