#include "tests/app/RunnerOverOwnScreen.h"

#include "app/AppRunner.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILongPressGestureRecognizer.h"
#include "platform/ui/UIMenuController.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The runner over a screen of the test's own, on which each test lays what a finger meets.
class AppRunnerGestureTest : public RunnerOverOwnScreen { };

// The text aims the first tap of a double tap alone. On a cart whose bar holds an edit-mode 删除 under its 去结算, a
// double tap on a swiped row's 删除 deletes that row and the second tap lands where the first did, on the row that
// moved up into its place, never on another view showing 删除.
TEST_F(AppRunnerGestureTest, TheSecondTapOfADoubleTapLandsWhereTheFirstDidWhateverShowsTheTextElsewhere)
{
    button(CGRectMake(220, 520, 100, 48), "bar delete", "删除");
    button(CGRectMake(220, 520, 100, 48), "checkout", "去结算(8)");
    auto rows = std::make_shared<RunnerDeletableRows>();
    addRowsList(rows);

    run("swipe 李四");
    auto twice = run("doubletap 删除");
    EXPECT_EQ(twice.find("error:"), std::string::npos) << twice;
    EXPECT_EQ(rows->texts, (std::vector<std::string> { "张三", "张小宝" }));
    EXPECT_TRUE(tapped.empty()) << tapped.front();
    EXPECT_EQ(rows->selected, (std::vector<std::string> { "张小宝" }));
}

// A text on two lines is one text: `texts` lists its lines joined by a space, and `tap` takes it so, or by one of its
// lines where no other view shows that line (wholly or as a line of its own).
TEST_F(AppRunnerGestureTest, ATextOnTwoLinesIsListedAndTappedAsItsLinesJoined)
{
    button(CGRectMake(10, 80, 60, 40), "move", "移入\n收藏");
    button(CGRectMake(80, 80, 60, 40), "first cancel", "取消\n收藏");
    button(CGRectMake(150, 80, 60, 40), "second cancel", "取消\n收藏");
    button(CGRectMake(220, 80, 60, 40), "favourite", "收藏");
    auto tag = std::make_shared<UILabel>();
    tag->initWithFrame(CGRectMake(10, 140, 60, 40));
    tag->setText("运动\n达人");
    content->addSubview(tag);

    auto listed = run("texts");
    EXPECT_TRUE(shows(listed, "移入 收藏\n取消 收藏\n取消 收藏\n收藏\n运动 达人")) << listed;
    struct Row {
        const char* command;
        std::vector<std::string> pressed;
        const char* refusal;
    };
    const Row rows[] {
        { "tap 移入 收藏", { "move" }, nullptr },
        { "tap 移入", { "move" }, nullptr },
        // The whole text of another view comes before a line.
        { "tap 收藏", { "favourite" }, nullptr },
        // Two views hold the line: it names neither.
        { "tap 取消", {}, "error: no visible view shows \"取消\"" },
        { "tap 取消 收藏", { "first cancel" }, nullptr },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.command);
        tapped.clear();
        auto output = run(row.command);
        if (row.refusal)
            EXPECT_TRUE(shows(output, row.refusal)) << output;
        else
            EXPECT_EQ(output.find("error:"), std::string::npos) << output;
        EXPECT_EQ(tapped, row.pressed);
    }
    EXPECT_EQ(run("wait 1 运动 达人").find("error:"), std::string::npos);
}

// A pager that loads the page it comes to rest on, when its glide ends.
class GestureTestPager final : public UIScrollViewDelegate {
public:
    std::vector<double> restedAt;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override
    {
        restedAt.push_back(scrollView.contentOffset().x);
    }
};

// A swipe is a thumb's: it lifts still moving, so the pager glides to its next page and hears the glide end before the
// screen is read, as the discovery page's pager loads its page then.
TEST_F(AppRunnerGestureTest, ASwipeLiftsMovingSoAPagerComesToRestOnItsNextPage)
{
    auto pages = std::make_shared<GestureTestPager>();
    auto pager = std::make_shared<UIScrollView>();
    pager->initWithFrame(CGRectMake(0, 64, 320, 400));
    pager->setContentSize(CGSizeMake(960, 400));
    pager->pagingEnabled = true;
    pager->setDelegate(pages);
    content->addSubview(pager);

    EXPECT_EQ(run("swipe").find("error:"), std::string::npos);
    EXPECT_EQ(pages->restedAt, (std::vector<double> { 320 }));
    EXPECT_FALSE(pager->isDecelerating());
    run("swipe");
    EXPECT_EQ(pages->restedAt, (std::vector<double> { 320, 640 }));
}

// The edit menu a long press shows lists its items with the screen, as an alert's buttons are, until it hides.
TEST_F(AppRunnerGestureTest, TheEditMenuAHoldShowsIsListedWithItsItems)
{
    auto words = std::make_shared<UILabel>();
    words->initWithFrame(CGRectMake(20, 100, 200, 40));
    words->setText("你好");
    words->userInteractionEnabled = true;
    auto press = std::make_shared<UILongPressGestureRecognizer>();
    press->addTarget(WeakRef<NSObject> {}, [weakWords = WeakRef<UILabel>(words)](UIGestureRecognizer& recognizer) {
        auto strongWords = weakWords.lock();
        if (!strongWords || recognizer.state() != UIGestureRecognizerState::Began)
            return;
        auto menu = UIMenuController::sharedMenuController();
        menu->menuItems = { { "复制", [] {} }, { "删除", [] {} } };
        menu->setTargetRect(strongWords->bounds(), strongWords);
        menu->setMenuVisible(true, true);
    });
    words->addGestureRecognizer(press);
    content->addSubview(words);

    EXPECT_EQ(run("texts").find("[menu]"), std::string::npos);
    auto held = run("hold 你好");
    EXPECT_TRUE(shows(held, "[menu] [复制] [删除]")) << held;
    run("menu 复制");
    EXPECT_EQ(run("texts").find("[menu]"), std::string::npos);
}

}
