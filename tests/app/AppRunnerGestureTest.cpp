#include "tests/app/RunnerOverBackEnd.h"

#include "app/AppRunner.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILongPressGestureRecognizer.h"
#include "platform/ui/UIMenuController.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The runner on the specimen menu with a screen of the test's own pushed over it, on which each test lays what a
// finger meets: the runner must reach it as a finger would, by what it shows.
class AppRunnerGestureTest : public RunnerOverBackEnd {
protected:
    void SetUp() override
    {
        startRunner();
        ASSERT_TRUE(runner);
        screen = std::make_shared<UIViewController>();
        runner->navigation()->pushViewController(screen, false);
        run("texts");
        content = screen->view();
    }
    void TearDown() override
    {
        UIMenuController::resetForTesting();
        RunnerOverBackEnd::TearDown();
    }
    static bool shows(const std::string& output, const std::string& line)
    {
        return ("\n" + output).find("\n" + line + "\n") != std::string::npos;
    }
    // A button showing the title that records its name in `pressed` when tapped.
    Ref<UIButton> button(CGRect frame, const std::string& title, const std::string& name)
    {
        auto made = UIButton::buttonWithType(UIButtonType::Custom);
        made->setFrame(frame);
        made->setTitle(title, UIControlState::Normal);
        made->addTarget(
            WeakRef<NSObject> {}, [this, name](UIControl&) { pressed.push_back(name); },
            UIControlEvents::TouchUpInside);
        content->addSubview(made);
        return made;
    }

    Ref<UIViewController> screen;
    Ref<UIView> content;
    std::vector<std::string> pressed;
};

// A list whose rows a swipe offers to delete, as the cart's are.
class GestureTestRows final : public UITableViewDataSource, public UITableViewDelegate {
public:
    std::vector<std::string> texts { "张三", "李四", "张小宝" };
    std::vector<std::string> selected;
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return static_cast<long>(texts.size()); }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& path) override
    {
        auto cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "row");
        cell->textLabel()->setText(texts[static_cast<size_t>(path.row())]);
        return cell;
    }
    std::optional<bool> tableViewCanEditRowAtIndexPath(UITableView&, const NSIndexPath&) override { return true; }
    void tableViewCommitEditingStyle(UITableView& table, UITableViewCellEditingStyle, const NSIndexPath& path) override
    {
        texts.erase(texts.begin() + path.row());
        table.deleteRowsAtIndexPaths({ path }, UITableViewRowAnimation::Automatic);
    }
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& path) override
    {
        selected.push_back(texts[static_cast<size_t>(path.row())]);
    }
};

// The text aims the first tap of a double tap alone. On a cart whose bar holds an edit-mode 删除 under its 去结算, a
// double tap on a swiped row's 删除 deletes that row and the second tap lands where the first did, on the row that
// moved up into its place, never on another view showing 删除.
TEST_F(AppRunnerGestureTest, TheSecondTapOfADoubleTapLandsWhereTheFirstDidWhateverShowsTheTextElsewhere)
{
    button(CGRectMake(220, 520, 100, 48), "删除", "bar delete");
    button(CGRectMake(220, 520, 100, 48), "去结算(8)", "checkout");
    auto rows = std::make_shared<GestureTestRows>();
    auto table = std::make_shared<UITableView>();
    table->initWithFrame(CGRectMake(0, 64, 320, 400));
    table->setDataSource(rows);
    table->setDelegate(rows);
    content->addSubview(table);

    run("swipe 李四");
    auto twice = run("doubletap 删除");
    EXPECT_EQ(twice.find("error:"), std::string::npos) << twice;
    EXPECT_EQ(rows->texts, (std::vector<std::string> { "张三", "张小宝" }));
    EXPECT_TRUE(pressed.empty()) << pressed.front();
    EXPECT_EQ(rows->selected, (std::vector<std::string> { "张小宝" }));
}

// A text on two lines is one text: `texts` lists its lines joined by a space, and `tap` takes it so, or by one of its
// lines where no other view shows that line (wholly or as a line of its own).
TEST_F(AppRunnerGestureTest, ATextOnTwoLinesIsListedAndTappedAsItsLinesJoined)
{
    button(CGRectMake(10, 80, 60, 40), "移入\n收藏", "move");
    button(CGRectMake(80, 80, 60, 40), "取消\n收藏", "first cancel");
    button(CGRectMake(150, 80, 60, 40), "取消\n收藏", "second cancel");
    button(CGRectMake(220, 80, 60, 40), "收藏", "favourite");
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
        pressed.clear();
        auto output = run(row.command);
        if (row.refusal)
            EXPECT_TRUE(shows(output, row.refusal)) << output;
        else
            EXPECT_EQ(output.find("error:"), std::string::npos) << output;
        EXPECT_EQ(pressed, row.pressed);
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
