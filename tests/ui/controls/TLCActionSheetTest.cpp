/*
 * Checks TLCActionSheet, a panel that rises from the bottom of a host view over a cover and closes
 * by a tap on the cover, by its right button or by a call. A test builds the sheet from a top bar
 * and a main area, chooses an animation type, shows it and moves the clock by hand to look at the
 * states between start and end. The close block is tied to the end of the downward movement, so
 * the tests separate what changes at once from what waits for the animation.
 */
#include "src/ui/controls/TLCActionSheet.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/TLBLabel.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// Seconds of the panel's arrival per animation type.
constexpr double arrival[] = { 0.37, 0.5, 0.4, 0.25 };

class TLCActionSheetTest : public ControlsTest {
protected:
    // The host fills the 320 × 568 screen, so the panel positions expected in the tests can be
    // read as screen positions.
    Ref<UIView> makeHost()
    {
        auto host = makeView<UIView>(CGRectMake(0, 0, 320, 568));
        window()->addSubview(host);
        return host;
    }

    // A sheet with a titled top bar and a main area, as screens build it.
    static Ref<TLCActionSheet> makeSheet(unsigned long type = 0)
    {
        // init comes before the parts, and the type is set before the sheet is shown, because
        // showInView picks the animation by it.
        auto sheet = std::make_shared<TLCActionSheet>();
        sheet->init();
        sheet->initTopViewWithTitle("配送方式", 0);
        sheet->initMainViewWithView(makeView<UIView>(CGRectMake(0, 0, 320, 100)));
        sheet->setEnumAnimationType(type);
        return sheet;
    }
};

// Frames worked out from shares of the screen height, to the last bits.
void expectNear(const CGRect& actual, const CGRect& expected)
{
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-9);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-9);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-9);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-9);
}

// The app shell's tab bar manager answering delegateWindow with a view of the test, while it lives; the entry
// of the class is put back afterwards.
class TabBarWindowStandIn {
public:
    explicit TabBarWindowStandIn(const Ref<UIView>& window)
    {
        auto& registry = ClassRegistry::shared();
        if (auto* existing = registry.find("TPTabBarManager"))
            _saved = *existing;
        ClassInfo info = _saved.value_or(ClassInfo {});
        info.name = "TPTabBarManager";
        if (info.superclassName.empty())
            info.superclassName = "NSObject";
        // The registry holds this closure, so a strong reference would keep the test's view alive
        // through it. If the view is gone, the method answers null.
        WeakRef<UIView> weakWindow = window;
        info.classMethods["delegateWindow"] = [weakWindow](const Values&) -> Value { return weakWindow.lock(); };
        registry.replaceForTesting(std::move(info));
    }
    ~TabBarWindowStandIn()
    {
        ClassInfo info = _saved.value_or(ClassInfo {});
        info.name = "TPTabBarManager";
        info.classMethods.erase("delegateWindow");
        ClassRegistry::shared().replaceForTesting(std::move(info));
    }

private:
    // Empty when no class of that name was registered before.
    std::optional<ClassInfo> _saved;
};

}

TEST_F(TLCActionSheetTest, ThePanelFillsItsShareOfTheScreenWhicheverPartCameFirst)
{
    auto host = makeHost();
    struct Case {
        const char* name;
        bool mainFirst;
        double percent;
        double top;
        double bottom;
    };
    // With the top bar first, the main area gets what is left of the share: 340.8 - 44 = 296.8.
    // With the main area first it takes the full 340.8, and the top bar's 50 points come on top,
    // so the panel is 390.8 high. Changing the share to 0.5 afterwards lays the area out again at
    // 284 - 44 = 240.
    const Case cases[] = {
        { "top bar first", false, 0.6, 44, 568 * 0.6 - 44 },
        { "main area first", true, 0.6, 50, 568 * 0.6 },
        { "share changed after both", false, 0.5, 44, 568 * 0.5 - 44 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto sheet = std::make_shared<TLCActionSheet>();
        sheet->init();
        auto main = makeView<UIView>(CGRectMake(0, 0, 320, 100));
        if (row.mainFirst) {
            sheet->initMainViewWithView(main);
            sheet->initTopViewWithTitle("选择规格", 50);
        } else {
            sheet->initTopViewWithTitle("选择规格", 0);
            sheet->initMainViewWithView(main);
        }
        // The setter is called only when the row's share differs from the sheet's own, so the rows
        // that match it check the layout made by the init calls alone.
        if (row.percent != sheet->fltTotalHPercent)
            sheet->setTotalHeightPercent(row.percent);
        sheet->showInView(host, nullptr);
        Clock::advance(1);
        double panelHeight = row.top + row.bottom;
        // The panel rests on the bottom edge: at a height of 340.8 its top is at 568 - 340.8 =
        // 227.2.
        expectNear(sheet->viewContent->frame(), CGRectMake(0, 568 - panelHeight, 320, panelHeight));
        EXPECT_EQ(sheet->viewTop->frame(), CGRectMake(0, 0, 320, row.top));
        // The title keeps 15 points free on both sides, 320 - 30 = 290, and the divider takes the
        // last point of the top bar's height.
        EXPECT_EQ(sheet->labTitle->frame(), CGRectMake(15, 0, 290, row.top));
        EXPECT_EQ(sheet->viewLine->frame(), CGRectMake(0, row.top - 1, 320, 1));
        expectNear(main->frame(), CGRectMake(0, row.top, 320, row.bottom));
        sheet->close(nullptr);
        Clock::advance(1);
    }
}

TEST_F(TLCActionSheetTest, ATopBarWithoutATitleIsFortyFourPointsWithItsDivider)
{
    auto sheet = std::make_shared<TLCActionSheet>();
    sheet->init();
    // A height of 0 asks for the default of 44, and an empty title creates no label, so code that
    // uses labTitle has to expect null.
    sheet->initTopViewWithTitle("", 0);
    EXPECT_EQ(sheet->fltTopHeight, 44);
    EXPECT_FALSE(sheet->labTitle);
    ASSERT_TRUE(sheet->viewLine);
    EXPECT_EQ(imageName(sheet->viewLine->image()), "divider");
    EXPECT_EQ(sheet->viewLine->image()->capInsets(), UIEdgeInsetsMake(1, 2, 0, 2));
}

TEST_F(TLCActionSheetTest, TheShowCompletionRunsWhenThePanelArrivesOrAtOnceForTheTilt)
{
    auto host = makeHost();
    // The value 7 is outside the known types and must not break the show.
    for (unsigned long type : { 0ul, 1ul, 2ul, 3ul, 7ul }) {
        SCOPED_TRACE(type);
        auto sheet = makeSheet(type);
        int completions = 0;
        sheet->showInView(host, [&] { ++completions; });
        EXPECT_TRUE(sheet->isVisible);
        EXPECT_EQ(sheet->superview(), host);
        EXPECT_EQ(host->subviews().back(), sheet) << "the sheet is the host's topmost subview";
        // For type 1 the completion has run by the time showInView returns, before the clock has
        // moved at all.
        if (type == 1) {
            EXPECT_EQ(completions, 1);
        } else {
            // An unknown type behaves as the slide.
            double duration = type <= 3 ? arrival[type] : arrival[0];
            // Looking 0.01 seconds before and after the expected end pins the duration. For type 0
            // the completion must not have run at 0.36 and must have run at 0.38.
            Clock::advance(duration - 0.01);
            EXPECT_EQ(completions, 0);
            Clock::advance(0.02);
            EXPECT_EQ(completions, 1);
        }
        // The extra second would reveal a completion that runs twice.
        Clock::advance(1);
        EXPECT_EQ(completions, 1);
        sheet->close(nullptr);
        Clock::advance(1);
        EXPECT_FALSE(sheet->superview());
    }
}

TEST_F(TLCActionSheetTest, TheSnapshotIsPushedBackByTypeAndRestoredOnClose)
{
    auto host = makeHost();
    // The m34 entry gives the transform its perspective, so that depth changes the size seen. The
    // expected transform for type 1 builds on it.
    auto perspective = CATransform3DIdentity;
    perspective.m34 = -0.004;
    struct Case {
        unsigned long type;
        double alpha;
        double zPosition;
        CATransform3D transform;
    };
    // For type 2 the shift of 28.4 points is 5 % of the host's 568, so it changes with the host
    // height used here.
    const Case cases[] = {
        { 1, 0.5, -10000, CATransform3DTranslate(perspective, 0, -50, -50) },
        { 2, 0.8, -1, CATransform3DTranslate(CATransform3DMakeScale(0.9, 0.9, 1), 0, -28.4, -200) },
        { 3, 0.25, 0, CATransform3DIdentity },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.type);
        auto sheet = makeSheet(row.type);
        sheet->showInView(host, nullptr);
        ASSERT_TRUE(sheet->imgvMask);
        EXPECT_EQ(sheet->imgvMask->image()->snapshotView(), host);
        EXPECT_EQ(sheet->imgvMask->image()->scale(), 1);
        EXPECT_EQ(sheet->subviews().front(), sheet->imgvMask) << "the snapshot lies under the cover";
        // One second is longer than the slowest arrival, so the values read next are final.
        Clock::advance(1);
        EXPECT_DOUBLE_EQ(sheet->imgvMask->alpha(), row.alpha);
        EXPECT_EQ(sheet->imgvMask->layer()->zPosition, row.zPosition);
        EXPECT_EQ(sheet->imgvMask->layer()->transform, row.transform);

        sheet->close(nullptr);
        Clock::advance(1);
        EXPECT_DOUBLE_EQ(sheet->imgvMask->alpha(), 1);
        // Closing type 1 goes back to the plain perspective and not to the identity. With no shift
        // or turn left the two look alike on a flat layer, but they do not compare equal.
        EXPECT_EQ(sheet->imgvMask->layer()->transform, row.type == 1 ? perspective : CATransform3DIdentity);
    }
}

TEST_F(TLCActionSheetTest, CloseRemovesTheSheetThenTellsTheBlockWhatClosedIt)
{
    auto host = makeHost();
    auto callerObject = std::make_shared<NSObject>();
    enum class Closer { Cover, Button, Caller };
    for (auto closer : { Closer::Cover, Closer::Button, Closer::Caller }) {
        SCOPED_TRACE(static_cast<int>(closer));
        auto sheet = makeSheet();
        sheet->initRightBtnWithTitle("关闭");
        std::vector<Ref<NSObject>> senders;
        bool wasInHost = true;
        // The block notes the sheet's superview at the moment it runs, which is the only way to
        // see the order of removal and report. It captures the sheet by reference, so the sheet
        // does not come to own itself through its block.
        sheet->setBlockCloseCompletion([&](const Ref<NSObject>& sender) {
            senders.push_back(sender);
            wasInHost = sheet->superview() != nullptr;
        });
        sheet->showInView(host, nullptr);
        Clock::advance(0.5);
        // The button is a 44-point square at the right end of the top bar: 320 - 44 = 276.
        EXPECT_EQ(sheet->btnRight->frame(), CGRectMake(276, 0, 44, 44));
        EXPECT_EQ(UIDriver::textOf(sheet->btnRight), "关闭");

        Ref<NSObject> expected;
        switch (closer) {
        case Closer::Cover:
            // The panel starts at y = 227.2, so a touch at y = 100 lands on the cover above it.
            // The cover control is then the sender.
            touchDownAndUp(*window(), CGPointMake(160, 100), CGPointMake(160, 100));
            expected = sheet->ctrlAlpha;
            break;
        case Closer::Button:
            ASSERT_TRUE(UIDriver::tap(sheet->btnRight));
            expected = sheet->btnRight;
            break;
        case Closer::Caller:
            sheet->close(callerObject);
            expected = callerObject;
            break;
        }
        EXPECT_FALSE(sheet->isVisible) << "isVisible changes at once";
        EXPECT_TRUE(senders.empty());
        EXPECT_EQ(sheet->superview(), host) << "the panel is still going down";
        // The way down takes 0.37 seconds; only at its end may the block run.
        Clock::advance(0.37);
        ASSERT_EQ(senders.size(), 1u);
        EXPECT_EQ(senders.front(), expected);
        EXPECT_FALSE(wasInHost) << "the sheet is gone before the block runs";
        Clock::advance(1);
        EXPECT_EQ(senders.size(), 1u);
    }
}

TEST_F(TLCActionSheetTest, WithoutCloseWhenTouchTheCoverTapDoesNothing)
{
    auto host = makeHost();
    auto sheet = makeSheet();
    sheet->initRightBtnWithTitle("关闭");
    // The flag affects the cover alone. The right button still has to close the sheet, as the
    // second half checks.
    sheet->isCloseWhenTouch = false;
    int closes = 0;
    sheet->setBlockCloseCompletion([&](const Ref<NSObject>&) { ++closes; });
    sheet->showInView(host, nullptr);
    Clock::advance(0.5);
    touchDownAndUp(*window(), CGPointMake(160, 100), CGPointMake(160, 100));
    Clock::advance(0.5);
    EXPECT_TRUE(sheet->isVisible);
    EXPECT_EQ(sheet->superview(), host);
    EXPECT_EQ(closes, 0);

    ASSERT_TRUE(UIDriver::tap(sheet->btnRight));
    Clock::advance(0.5);
    EXPECT_FALSE(sheet->superview());
    EXPECT_EQ(closes, 1);
}

TEST_F(TLCActionSheetTest, ANilBlockKeepsTheEarlierOne)
{
    auto host = makeHost();
    auto sheet = makeSheet();
    std::vector<std::string> log;
    sheet->setBlockCloseCompletion([&](const Ref<NSObject>&) { log.push_back("first"); });
    // Passing null does not clear the block, so a caller cannot use it to stop the report.
    sheet->setBlockCloseCompletion(nullptr);
    sheet->showInView(host, nullptr);
    sheet->close(nullptr);
    Clock::advance(0.5);
    EXPECT_EQ(log, std::vector<std::string> { "first" });
}

TEST_F(TLCActionSheetTest, CloseDuringTheShowEndsTheShowAndGoesDown)
{
    auto host = makeHost();
    auto sheet = makeSheet();
    int completions = 0;
    int closes = 0;
    sheet->setBlockCloseCompletion([&](const Ref<NSObject>&) { ++closes; });
    sheet->showInView(host, [&] { ++completions; });
    Clock::advance(0.1);
    // The show is 0.1 seconds into its 0.37 when the close starts. Its completion must still run
    // exactly once, during this call.
    sheet->close(nullptr);
    EXPECT_EQ(completions, 1) << "the show's completion runs as its animation stops";
    // The frame holds the target of the downward animation, the bottom edge of the host, as soon
    // as that animation starts. The close block still waits for the movement to end.
    EXPECT_EQ(sheet->viewContent->frame().origin.y, 568);
    EXPECT_EQ(closes, 0);
    Clock::advance(0.37);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(sheet->superview());
}

TEST_F(TLCActionSheetTest, ASecondShowRepeatsTheShowWithANewSnapshot)
{
    auto host = makeHost();
    auto sheet = makeSheet(2);
    sheet->showInView(host, nullptr);
    Clock::advance(1);
    // Holding the first image view lets the test check that it was taken out of the sheet, not
    // just that the field now names another one.
    auto firstSnapshot = sheet->imgvMask;
    int completions = 0;
    sheet->showInView(host, [&] { ++completions; });
    EXPECT_NE(sheet->imgvMask, firstSnapshot);
    EXPECT_FALSE(firstSnapshot->superview());
    EXPECT_EQ(UIDriver::findAllByClass(sheet, "UIImageView").size(), 2u) << "the new snapshot and the divider";
    // The host is taken with the sheet still on it.
    EXPECT_EQ(sheet->imgvMask->image()->snapshotView(), host);
    EXPECT_EQ(completions, 0);
    Clock::advance(0.4);
    EXPECT_EQ(completions, 1);
    // Showing a sheet that is already in the host must not list it twice among the subviews.
    EXPECT_EQ(std::count(host->subviews().begin(), host->subviews().end(), sheet), 1);
}

// Screens that keep their sheet give it its close button on every show: one button stays, the last one given.
TEST_F(TLCActionSheetTest, ARightButtonGivenAgainTakesTheOldOnesPlace)
{
    auto host = makeHost();
    auto sheet = makeSheet(2);
    sheet->initRightBtnWithTitle("关闭");
    sheet->showInView(host, nullptr);
    Clock::advance(1);
    // The second button is given while the sheet is on screen. Two buttons would lie on the same
    // spot, and the old title could show through.
    sheet->initRightBtnWithTitle("完成");
    auto buttons = UIDriver::findAllByClass(sheet, "UIButton");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0], sheet->btnRight);
    EXPECT_EQ(sheet->btnRight->currentTitle(), "完成");
}

TEST_F(TLCActionSheetTest, AShowWhileThePanelGoesDownKeepsTheSheet)
{
    auto host = makeHost();
    auto sheet = makeSheet();
    int closes = 0;
    sheet->setBlockCloseCompletion([&](const Ref<NSObject>&) { ++closes; });
    sheet->showInView(host, nullptr);
    Clock::advance(1);
    sheet->close(nullptr);
    // The panel is 0.1 seconds into its way down, so the close has not yet removed the sheet when
    // it is shown again.
    Clock::advance(0.1);
    sheet->showInView(host, nullptr);
    Clock::advance(1);
    // The interrupted close still reports once, but its ending must not take away the sheet that
    // has just been shown again.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(sheet->isVisible);
    EXPECT_EQ(sheet->superview(), host);
    EXPECT_TRUE(UIDriver::isVisible(sheet->viewContent));
}

TEST_F(TLCActionSheetTest, WithoutAHostTheSheetGoesToTheAppsWindowElseTheKeyWindow)
{
    auto keyWindow = window();
    auto sheet = makeSheet();
    // A null host makes the sheet look for one itself. At this point no delegateWindow answers, so
    // the key window is the last choice.
    sheet->showInView(nullptr, nullptr);
    EXPECT_EQ(sheet->superview(), keyWindow) << "no shell: the key window";
    sheet->close(nullptr);
    Clock::advance(1);

    auto appWindow = makeView<UIView>(CGRectMake(0, 0, 320, 568));
    window()->addSubview(appWindow);
    TabBarWindowStandIn standIn(appWindow);
    // The same sheet is used again, which also checks that the host is looked up at each show and
    // not remembered from the first.
    sheet->showInView(nullptr, nullptr);
    EXPECT_EQ(sheet->superview(), appWindow);
    EXPECT_EQ(sheet->frame(), appWindow->bounds());
}
