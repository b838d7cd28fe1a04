/*
 * Checks what the UI driver sees on a laid-out screen and which touches it lets through, using
 * real windows and views. Each test adds views to the fixture's window, asks the driver to look or
 * touch, and then counts the handlers that ran, so a touch that lands on the wrong view shows up
 * as well as one that is refused. Order matters in the layouts: a view added later lies in front
 * of its earlier siblings. Tests built on a table of rows call SetUp() again for each row, which
 * gives every row a fresh application, window and button.
 */
#include "platform/testing/UIDriver.h"

#include "platform/testing/ScreenLook.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIDatePicker.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPickerView.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"
#include "platform/ui/UIToolbar.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Counts finished touches on a plain view, which has no target or handler of its own to count
// with.
class TouchRecordingView : public UIView {
public:
    int touchesEndedCount { 0 };
    void touchesEnded(const UITouchSet&, const UIEvent*) override { ++touchesEndedCount; }
};

// The view has no fill, so it hides no text, yet it still takes touches and can cover a button.
Ref<UIView> makeView(CGRect frame)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(frame);
    return view;
}

Ref<UILabel> makeLabel(CGRect frame, const std::string& text)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setText(text);
    return label;
}

class UIDriverTest : public testing::Test {
protected:
    // Also called by the tests themselves between rows, so it has to build everything anew. It
    // leaves taps as it is: a test that checks the count after several rows checks the sum of
    // them.
    void SetUp() override
    {
        // Comes before the new window is made key, so windows and alerts of an earlier row or test
        // cannot lie over it.
        UIApplication::sharedApplication()->resetForTesting();
        window = std::make_shared<UIWindow>();
        // The coordinates in the tests are worked out against this size. The button below takes x
        // 10 to 110 and y 10 to 50, so views placed lower down leave it free.
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
        button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRectMake(10, 10, 100, 40));
        button->setTitle("确定", UIControlState::Normal);
        // The handler captures the fixture, which outlives the button's use in a test. The empty
        // weak reference means that no target object is named.
        button->addTarget(
            WeakRef<NSObject> {}, [this](UIControl&) { ++taps; }, UIControlEvents::TouchUpInside);
        window->addSubview(button);
    }
    void TearDown() override { UIApplication::sharedApplication()->resetForTesting(); }

    Ref<UIWindow> window;
    Ref<UIButton> button;
    int taps { 0 };
};

// One rule of what is out of sight: a text is left out where what lies in front of it is drawn at least 90 % strong
// (a fill, a picture where it is opaque, a frosted bar), past the window's edge and under the keyboard; a dimmed layer,
// a picture's clear places and a sheet's picture of the screen let it show.
TEST_F(UIDriverTest, ATextIsOutOfSightUnderWhatNobodySeesThrough)
{
    // One colour throughout, so the alpha given here is the picture's strength everywhere. An
    // alpha of 40 out of 255 is about 16 %, far below the 90 % that hides a text.
    auto picture = [](RGBA colour) { return UIImage::imageWithBitmap(std::make_shared<Bitmap>(20, 20, colour)); };
    auto over = [this](const Ref<UIView>& cover) { window->addSubview(cover); };
    // Takes the two strengths apart because they multiply: a fill of 1 in a view at 0.5 is drawn
    // at 0.5 and lets the text show, while 0.95 in a view at 1 hides it.
    auto panel = [&](double fillAlpha, double viewAlpha) {
        // Covers y 400 to 500 over the full width, so the usual label at y 450 to 470 lies wholly
        // beneath it.
        auto view = makeView(CGRectMake(0, 400, 320, 100));
        view->setBackgroundColor(UIColor::colorWithWhite(1, fillAlpha));
        view->setAlpha(viewAlpha);
        over(view);
    };
    // The frame decides as much as the image does: the same opaque red hides the text as a
    // 100-point strip but not when it fills the window, where it counts as a sheet's picture of
    // the screen.
    auto pictured = [&](const Ref<UIImage>& image, CGRect frame) {
        auto view = std::make_shared<UIImageView>();
        view->initWithImage(image);
        view->setFrame(frame);
        over(view);
    };
    struct Row {
        const char* name;
        std::function<void()> lay;
        bool isSeen;
        // Where the text's label lies: a tall one centres its words in its height.
        CGRect labelFrame { CGRectMake(20, 450, 200, 20) };
    };
    std::vector<Row> rows {
        { "nothing in front", [] {}, true },
        { "a panel at full strength", [&] { panel(1, 1); }, false },
        { "a panel at 95 %", [&] { panel(0.95, 1); }, false },
        { "a dimming layer at 60 %", [&] { panel(0.6, 1); }, true },
        { "a full panel inside a holder at half strength", [&] { panel(1, 0.5); }, true },
        { "an opaque picture", [&] { pictured(picture({ 200, 0, 0, 255 }), CGRectMake(0, 400, 320, 100)); }, false },
        { "a picture clear where the text lies",
            [&] { pictured(picture({ 0, 0, 0, 40 }), CGRectMake(0, 400, 320, 100)); }, true },
        { "a sheet's picture of the screen",
            [&] { pictured(picture({ 200, 0, 0, 255 }), window->bounds()); }, true },
        { "a frosted bar",
            [&] {
                // No background colour is set, so the bar has to hide the text by being a bar, not
                // by its fill.
                auto bar = std::make_shared<UIToolbar>();
                bar->initWithFrame(CGRectMake(0, 400, 320, 100));
                over(bar);
            },
            false },
        { "the keyboard",
            [&] {
                // The field sits at y 60 to 90, far from the label, so what hides the text is the
                // keyboard and not the field.
                auto field = std::make_shared<UITextField>();
                field->initWithFrame(CGRectMake(10, 60, 300, 30));
                window->addSubview(field);
                ASSERT_TRUE(UIDriver::showKeyboard(field));
                ASSERT_TRUE(Keyboard::shared().isVisible());
            },
            false },
        // The words of a label taller than the row over it lie under the row, though the label's foot shows.
        { "a row over a tall label's words", [&] { panel(1, 1); }, false, CGRectMake(20, 420, 200, 100) },
        { "a row over a tall label's foot only",
            [&] {
                // The label runs from y 420 to 520 with its words centred near 470. This view
                // starts at 500 and covers just the foot, whereas the panel of the row before
                // covers 400 to 500 and so the words.
                auto view = makeView(CGRectMake(0, 500, 320, 40));
                view->setBackgroundColor(UIColor::whiteColor());
                over(view);
            },
            true, CGRectMake(20, 420, 200, 100) },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        // The label goes in before the row's cover is laid, which puts the cover in front of it.
        auto label = makeLabel(row.labelFrame, "被遮住的字");
        window->addSubview(label);
        row.lay();
        auto texts = UIDriver::visibleTexts(window);
        // The list of texts and the question about one view must give the same answer, so both are
        // checked against the same expectation.
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "被遮住的字") != texts.end(), row.isSeen);
        EXPECT_EQ(UIDriver::isInSight(label), row.isSeen);
        // Done after every row, so that the keyboard of one row cannot hide the text of the next.
        UIDriver::hideKeyboard();
    }
    // Past the window's edge (a bar moved up off the screen) nothing is seen, and no finger reaches it.
    SetUp();
    // Spans y -40 to -10, so no part of it reaches the window's top edge.
    auto offScreen = makeLabel(CGRectMake(80, -40, 160, 30), "到达城市");
    window->addSubview(offScreen);
    auto texts = UIDriver::visibleTexts(window);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "到达城市"), texts.end());
    EXPECT_FALSE(UIDriver::isVisible(offScreen));
}

// Within one look at the screen the driver keeps what it worked out (rectangles, covers, what takes a tap), and every
// change of the screen makes it look again: a text under a panel comes into sight as the panel goes in each way.
TEST_F(UIDriverTest, WhatALookKeepsFollowsEveryChangeOfTheScreen)
{
    // Declared outside the rows because their lambdas capture these by reference. Each pass of the
    // loop fills them again before it runs a change.
    Ref<UIView> panel;
    Ref<UILabel> label;
    struct Row {
        const char* name;
        std::function<void()> change;
    };
    std::vector<Row> rows {
        { "the panel hidden", [&] { panel->setHidden(true); } },
        { "the panel moved aside", [&] { panel->setFrame(CGRectMake(0, 0, 320, 40)); } },
        { "the panel faded", [&] { panel->setAlpha(0.5); } },
        { "the panel's fill cleared", [&] { panel->setBackgroundColor(UIColor::colorWithWhite(1, 0.3)); } },
        { "the panel removed", [&] { panel->removeFromSuperview(); } },
        { "the panel sent behind the text", [&] { window->sendSubviewToBack(panel); } },
        { "the text moved out from under it", [&] { label->setFrame(CGRectMake(20, 300, 200, 20)); } },
        // What a tap sets off may change what no count sees (a layer hidden directly): a touch makes the look forget.
        { "a tap that hides the panel's layer",
            [&] {
                // Sets the flag on the layer itself and goes round the view's setHidden. The extra
                // handler belongs to this row's button and goes with it when SetUp() makes
                // another.
                button->addTarget(
                    WeakRef<NSObject> {}, [&](UIControl&) { panel->layer()->hidden = true; },
                    UIControlEvents::TouchUpInside);
                // The button lies at y 10 to 50, clear of the panel at 400, so the tap is not
                // refused.
                ASSERT_TRUE(UIDriver::tap(button));
            } },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        label = makeLabel(CGRectMake(20, 450, 200, 20), "面板下的字");
        window->addSubview(label);
        panel = makeView(CGRectMake(0, 400, 320, 100));
        panel->setBackgroundColor(UIColor::whiteColor());
        window->addSubview(panel);
        // Lives to the end of the row, so the questions before and after the change fall within
        // one look. Made later, or ended earlier, it would not show whether a kept answer goes
        // stale.
        ScreenLook look;
        // Asking before the change gives the driver answers to keep. Without these two checks the
        // later ones could pass on a first calculation.
        ASSERT_FALSE(UIDriver::isInSight(label));
        ASSERT_TRUE(UIDriver::visibleTexts(window) == std::vector<std::string> { "确定" });
        row.change();
        EXPECT_TRUE(UIDriver::isInSight(label));
        auto texts = UIDriver::visibleTexts(window);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "面板下的字"), texts.end());
    }
}

TEST_F(UIDriverTest, CoveredButtonIsNotTappedUntilTheCoverGoes)
{
    // Covers y 0 to 100 and so the whole button. It draws nothing, which is why the message speaks
    // of a blank part of the screen.
    auto cover = makeView(CGRectMake(0, 0, 320, 100));
    window->addSubview(cover);

    auto status = UIDriver::tap(button);
    EXPECT_FALSE(status);
    EXPECT_EQ(status.error().message, "a blank part of the screen lies over what shows \"确定\"");
    EXPECT_FALSE(UIDriver::tapText(window, "确定"));
    EXPECT_EQ(taps, 0);

    // A cover that takes no touches lets them through, as on the platform.
    cover->userInteractionEnabled = false;
    EXPECT_TRUE(UIDriver::tap(button));
    cover->removeFromSuperview();
    EXPECT_TRUE(UIDriver::tapText(window, "确定"));
    // One tap by view and one by text, both after the cover stopped taking touches. The refused
    // attempts added nothing.
    EXPECT_EQ(taps, 2);
}

TEST_F(UIDriverTest, WindowInFrontCoversTheButton)
{
    auto overlay = std::make_shared<UIWindow>();
    // A separate window at alert level that is shown but not made key: being in front is enough to
    // take the touch.
    overlay->initWithFrame(CGRectMake(0, 0, 320, 100));
    overlay->windowLevel = UIWindowLevelAlert;
    overlay->setHidden(false);

    EXPECT_FALSE(UIDriver::tap(button));
    // The overlay now begins at y 50, just where the button ends. Edges that meet do not overlap,
    // so the button is free although the overlay is still up.
    overlay->setFrame(CGRectMake(0, 50, 320, 100));
    EXPECT_TRUE(UIDriver::tap(button));
    EXPECT_EQ(taps, 1);
}

TEST_F(UIDriverTest, ASystemAlertTakesEveryTouchUntilItIsAnswered)
{
    // The content is taller than the frame, so there is room to scroll, and an offset still at 0
    // later means that the drag was refused.
    auto list = std::make_shared<UIScrollView>();
    list->initWithFrame(CGRectMake(0, 100, 320, 200));
    list->setContentSize(CGSizeMake(320, 1000));
    window->addSubview(list);
    // The rest take no touch before the alert's refusal, whatever they hold.
    auto table = std::make_shared<UITableView>();
    table->initWithFrame(CGRectMake(0, 300, 320, 100), UITableViewStyle::Plain);
    window->addSubview(table);
    auto textView = std::make_shared<UITextView>();
    textView->initWithFrame(CGRectMake(0, 400, 320, 40));
    textView->setText("查看详情");
    window->addSubview(textView);
    auto picker = std::make_shared<UIPickerView>();
    picker->initWithFrame(CGRectMake(0, 440, 320, 60));
    window->addSubview(picker);
    auto datePicker = std::make_shared<UIDatePicker>();
    datePicker->initWithFrame(CGRectMake(0, 500, 320, 60));
    window->addSubview(datePicker);
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("价格有变", "是否继续？", WeakRef<UIAlertViewDelegate>(), std::string("取消"), { "继续" });
    alert->show();

    // Kept as functions so that each gesture runs inside the loop, under its own trace. A new kind
    // of touch in the driver belongs in this table too.
    std::vector<std::pair<const char*, std::function<Status()>>> touches {
        { "tap", [&] { return UIDriver::tap(button); } },
        { "tap text", [&] { return UIDriver::tapText(window, "确定"); } },
        { "tap at a point", [&] { return UIDriver::tapAt(button, CGPointMake(5, 5)); } },
        { "tap through a cover", [&] { return UIDriver::tapThrough(button); } },
        { "long press", [&] { return UIDriver::longPress(button); } },
        { "finger down", [&] { return UIDriver::touchDown(button); } },
        { "drag", [&] { return UIDriver::drag(list, CGPointMake(0, -100)); } },
        { "zoom", [&] { return UIDriver::zoom(list, 2); } },
        { "select a row", [&] { return UIDriver::selectRow(table, NSIndexPath(0, 0)); } },
        { "section index", [&] { return UIDriver::chooseSectionIndexTitle(table, "A"); } },
        { "delete a row", [&] { return UIDriver::deleteRow(table, NSIndexPath(0, 0)); } },
        { "tap a link", [&] { return UIDriver::tapLink(textView, "详情"); } },
        { "turn a picker", [&] { return UIDriver::selectPickerRow(picker, 1, 0); } },
        { "pick a date", [&] { return UIDriver::pickDate(datePicker, NSDate::dateWithTimeIntervalSince1970(0)); } },
    };
    for (auto& [name, touch] : touches) {
        SCOPED_TRACE(name);
        auto status = touch();
        // Has to be fatal, because the next line reads the error, which a successful status does
        // not have.
        ASSERT_FALSE(status);
        // The message names the alert by its title and lists the cancel button before the others,
        // so a failing test tells which answers are possible.
        EXPECT_EQ(status.error().message, "the alert \"价格有变\" is in the way until it is answered (取消, 继续)");
    }
    // The refusal must come before any effect: no handler ran and the list did not move.
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(list->contentOffset().y, 0);

    // Answering goes through a call of its own, the way past the refusal above. Once it succeeds,
    // the same tap on the button works.
    ASSERT_TRUE(UIDriver::tapAlertButton("继续"));
    EXPECT_TRUE(UIDriver::tap(button));
    EXPECT_EQ(taps, 1);
}

TEST_F(UIDriverTest, ButtonThatCannotBeSeenIsNotTapped)
{
    struct Row {
        const char* name;
        std::function<void(UIWindow& window, const Ref<UIButton>& button)> hide;
    };
    const Row rows[] = {
        { "hidden", [](UIWindow& window, const Ref<UIButton>& button) { button->setHidden(true); } },
        { "transparent parent",
            [](UIWindow& window, const Ref<UIButton>& button) {
                // Adding the button to this parent takes it out of the window's own list. Its own
                // alpha stays 1, so the driver has to look at the ancestors to refuse the tap.
                auto parent = makeView(CGRectMake(0, 0, 320, 100));
                parent->setAlpha(0);
                window.addSubview(parent);
                parent->addSubview(button);
            } },
        { "outside a clipping parent",
            [](UIWindow& window, const Ref<UIButton>& button) {
                auto parent = makeView(CGRectMake(200, 0, 100, 100));
                parent->setClipsToBounds(true);
                window.addSubview(parent);
                parent->addSubview(button);
                // The parent starts at x 200, so the button lies at x 80 to 180 in the window: on
                // the screen, but wholly left of the parent's edge. Clipping alone hides it.
                button->setFrame(CGRectMake(-120, 10, 100, 40));
            } },
        { "hidden window", [](UIWindow& window, const Ref<UIButton>& button) { window.setHidden(true); } },
        { "no window", [](UIWindow& window, const Ref<UIButton>& button) { button->removeFromSuperview(); } },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        row.hide(*window, button);
        EXPECT_FALSE(UIDriver::tap(button));
        // SetUp() does not zero the count, so this also holds for all rows before.
        EXPECT_EQ(taps, 0);
    }
}

TEST_F(UIDriverTest, TapOnALabelReachesTheViewThatHoldsIt)
{
    // The label takes no touch itself, so a tap aimed at its text must end at the view around it.
    auto holder = std::make_shared<TouchRecordingView>();
    holder->initWithFrame(CGRectMake(0, 100, 320, 44));
    auto label = makeLabel(CGRectMake(15, 0, 200, 44), "收货地址");
    holder->addSubview(label);
    window->addSubview(holder);

    EXPECT_TRUE(UIDriver::tapText(window, "收货地址"));
    EXPECT_EQ(holder->touchesEndedCount, 1);
    EXPECT_FALSE(UIDriver::tapText(window, "没有这段文字"));
}

// A container's bar over its child's list (a tab bar over the last rows): a finger on an entry's icon there presses
// the bar, so the icon is not tapped through until the list brings it up. A cover of the child's own screen, or one
// over the whole list, still takes the tap.
TEST_F(UIDriverTest, NoTapReachesABarOverContentScrolledBeneathIt)
{
    auto container = std::make_shared<UIViewController>();
    container->view()->setFrame(window->bounds());
    window->addSubview(container->view());
    auto child = std::make_shared<UIViewController>();
    // The relation matters to the driver: a bar that belongs to the container is told apart from
    // one that the child's own screen laid over its list.
    container->addChildViewController(child);
    child->view()->setFrame(window->bounds());
    container->view()->addSubview(child->view());
    auto list = std::make_shared<UIScrollView>();
    list->initWithFrame(CGRectMake(0, 0, 320, 568));
    list->setContentSize(CGSizeMake(320, 1200));
    child->view()->addSubview(list);
    int entryTaps = 0;
    auto entry = std::make_shared<UIControl>();
    // Lies at y 500 to 560 with the list unscrolled, and the icon inside it at y 515 to 545, with
    // its centre at (75, 530).
    entry->initWithFrame(CGRectMake(0, 500, 160, 60));
    entry->addTarget(
        WeakRef<NSObject> {}, [&entryTaps](UIControl&) { ++entryTaps; }, UIControlEvents::TouchUpInside);
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(60, 15, 30, 30));
    // The refusal names the icon by this image name, as it has no text to go by.
    icon->setImage(UIImage::imageNamed("guanbi"));
    entry->addSubview(icon);
    list->addSubview(entry);
    int barTaps = 0;
    auto bar = UIButton::buttonWithType(UIButtonType::Custom);
    // Covers y 519 to 568, which includes the icon's centre at 530. A touch there would press the
    // bar.
    bar->setFrame(CGRectMake(0, 519, 320, 49));
    bar->addTarget(
        WeakRef<NSObject> {}, [&barTaps](UIControl&) { ++barTaps; }, UIControlEvents::TouchUpInside);
    container->view()->addSubview(bar);

    auto status = UIDriver::tapThrough(icon);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error().message,
        "a blank part of the screen lies over what shows the picture guanbi, scrolled out of sight beneath it");
    EXPECT_EQ(barTaps, 0);

    // Moves the icon's centre from y 530 to 330, well above the bar, so the same call now reaches
    // the entry.
    list->setContentOffset(CGPointMake(0, 200), false);
    EXPECT_TRUE(UIDriver::tapThrough(icon));
    EXPECT_EQ(entryTaps, 1);

    // The same button laid over the list by the child's own screen, or by the container over all of the list.
    list->setContentOffset(CGPointMake(0, 0), false);
    // Adding the bar here takes it out of the container's view. Its frame is unchanged, so only
    // the owner differs from the refused case, and now the tap goes through and presses the bar.
    child->view()->addSubview(bar);
    EXPECT_TRUE(UIDriver::tapThrough(icon));
    // Enlarged to the whole window before it goes back to the container: no scrolling could bring
    // the icon out from under it, so it counts as a cover and takes the tap.
    bar->setFrame(window->bounds());
    container->view()->addSubview(bar);
    EXPECT_TRUE(UIDriver::tapThrough(icon));
    // One press for each of the two covers. The entry keeps the single tap it got while it was
    // scrolled clear.
    EXPECT_EQ(barTaps, 2);
    EXPECT_EQ(entryTaps, 1);
}

// A list that ends above a bar of its own screen (a goods page over its buy bar): a row scrolled half out of the
// list is pressed in the part that is still in sight, never through to the bar beneath its hidden half.
TEST_F(UIDriverTest, ARowHalfScrolledOutOfItsListIsPressedInThePartInSight)
{
    auto list = std::make_shared<UIScrollView>();
    // The list shows y 64 to 515. A row at content position c appears at y 64 + c - offset, and
    // whatever falls outside that range is clipped.
    list->initWithFrame(CGRectMake(0, 64, 320, 451));
    list->setContentSize(CGSizeMake(320, 1200));
    window->addSubview(list);
    int rowTaps = 0;
    auto row = UIButton::buttonWithType(UIButtonType::Custom);
    row->setFrame(CGRectMake(160, 879, 160, 45));
    row->setTitle("row", UIControlState::Normal);
    row->addTarget(
        WeakRef<NSObject> {}, [&rowTaps](UIControl&) { ++rowTaps; }, UIControlEvents::TouchUpInside);
    list->addSubview(row);
    int barTaps = 0;
    auto bar = UIButton::buttonWithType(UIButtonType::Custom);
    // Starts exactly where the list ends and spans the row's columns, so a touch on the row's
    // hidden lower part would land here.
    bar->setFrame(CGRectMake(140, 515, 180, 53));
    bar->addTarget(
        WeakRef<NSObject> {}, [&barTaps](UIControl&) { ++barTaps; }, UIControlEvents::TouchUpInside);
    window->addSubview(bar);

    // 12 points of the row's top in sight above the bar, then 12 of its bottom at the list's top edge.
    for (double offset : { 440.0, 912.0 }) {
        // At 440 the row lies at y 503 to 548, in sight from 503 to 515, while its centre at 525.5
        // is over the bar. At 912 it lies at y 31 to 76, in sight from 64 to 76. The press must
        // aim at the visible part, not at the centre of the frame.
        list->setContentOffset(CGPointMake(0, offset), false);
        EXPECT_TRUE(UIDriver::tap(row)) << offset;
        EXPECT_TRUE(UIDriver::tapThrough(row)) << offset;
    }
    // Two offsets with two kinds of tap each.
    EXPECT_EQ(rowTaps, 4);
    EXPECT_EQ(barTaps, 0);

    // Out of sight, or a 5-point sliver above the bar: no finger reaches the row, and none presses the bar for it.
    for (double offset : { 300.0, 433.0 }) {
        // At 300 the row starts at y 643, below the window's 568. At 433 it starts at 510 and
        // leaves 5 points above the bar, too few for a press, where 12 were enough.
        list->setContentOffset(CGPointMake(0, offset), false);
        EXPECT_FALSE(UIDriver::tap(row)) << offset;
    }
    EXPECT_EQ(rowTaps, 4);
    EXPECT_EQ(barTaps, 0);
}

TEST_F(UIDriverTest, VisibleTextsSkipHiddenTransparentClippedAndEmptyViews)
{
    auto hiddenParent = makeView(CGRectMake(0, 60, 320, 40));
    hiddenParent->setHidden(true);
    hiddenParent->addSubview(makeLabel(CGRectMake(0, 0, 100, 20), "hidden"));
    auto transparent = makeLabel(CGRectMake(0, 100, 100, 20), "transparent");
    transparent->setAlpha(0);
    // The clipping view is 100 points wide. The label at x 0 is inside it, and the one at x 100
    // begins where it ends and is cut off entirely.
    auto clipping = makeView(CGRectMake(0, 120, 100, 40));
    clipping->setClipsToBounds(true);
    clipping->addSubview(makeLabel(CGRectMake(0, 0, 100, 20), "clipped in"));
    clipping->addSubview(makeLabel(CGRectMake(100, 0, 100, 20), "clipped out"));
    // Has the same layout without clipping: its label lies at x 100 to 200, outside the parent but
    // on the screen, and is therefore seen.
    auto notClipping = makeView(CGRectMake(0, 160, 100, 40));
    notClipping->addSubview(makeLabel(CGRectMake(100, 0, 100, 20), "overflowing"));
    for (auto& view : std::vector<Ref<UIView>> { hiddenParent, transparent, clipping, notClipping,
             makeLabel(CGRectMake(0, 200, 0, 20), "zero width"), makeLabel(CGRectMake(0, 220, 100, 20), "") })
        window->addSubview(view);

    // The texts come in the order of the view tree, and the button's title is listed once although
    // a title label inside the button carries it too.
    EXPECT_EQ(UIDriver::visibleTexts(window), (std::vector<std::string> { "确定", "clipped in", "overflowing" }));
    // Starts from the label itself, which is not hidden: the hidden parent above the starting view
    // still counts.
    EXPECT_TRUE(UIDriver::visibleTexts(hiddenParent->subviews().front()).empty());
}

TEST_F(UIDriverTest, FindsViewsByTextTagClassAndAccessibilityLabel)
{
    auto label = makeLabel(CGRectMake(0, 60, 100, 20), "确定");
    // Needs more than 32 bits, so a tag kept or compared as a plain int would not be found.
    label->tag = 201512091811LL;
    label->accessibilityLabel = "confirm-label";
    window->addSubview(label);

    // The button matches by its title and again through its title label, so one caption gives two
    // views. A container comes before its contents, which is why the single lookup below returns
    // the button and not the label in it.
    EXPECT_EQ(
        UIDriver::findAllByText(window, "确定"), (std::vector<Ref<UIView>> { button, button->titleLabel(), label }));
    EXPECT_EQ(UIDriver::findByText(window, "确定"), button);
    EXPECT_EQ(UIDriver::findByTag(window, 201512091811LL), label);
    EXPECT_EQ(UIDriver::findByAccessibilityLabel(window, "confirm-label"), label);
    EXPECT_EQ(UIDriver::findByClass(window, "UIButton"), button);
    // Matches subclasses too: the button is found under its base class, the labels are not.
    EXPECT_EQ(UIDriver::findAllByClass(window, "UIControl"), (std::vector<Ref<UIView>> { button }));
    EXPECT_EQ(UIDriver::findByText(window, "取消"), nullptr);
}

TEST_F(UIDriverTest, DumpIndentsTheTreeWithFramesTextsAndHiddenFlags)
{
    auto panel = makeView(CGRectMake(0, 100, 320, 50));
    panel->setHidden(true);
    panel->addSubview(makeLabel(CGRectMake(15, 5, 100, 20), "标题"));
    window->addSubview(panel);
    // Leaves the panel as the window's one subview, so the expected text stays free of the button
    // and its inner views.
    button->removeFromSuperview();

    // Each level is indented by two spaces and frames are relative to the parent. Hidden views are
    // printed, unlike in visibleTexts, and the flag stands on the hidden view itself, not on the
    // label within it.
    EXPECT_EQ(UIDriver::dump(window),
        "UIWindow {{0, 0}, {320, 568}}\n"
        "  UIView {{0, 100}, {320, 50}} hidden\n"
        "    UILabel {{15, 5}, {100, 20}} \"标题\"\n");
}

}

TEST_F(UIDriverTest, PictureOnlyViewsAreFoundByTheirBundleImage)
{
    auto close = UIButton::buttonWithType(UIButtonType::Custom);
    close->setFrame(CGRectMake(200, 10, 30, 30));
    close->setImage(UIImage::imageNamed("guanbi"), UIControlState::Normal);
    window->addSubview(close);
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(10, 100, 30, 30));
    icon->setImage(UIImage::imageNamed("guanbi"));
    window->addSubview(icon);
    auto hidden = std::make_shared<UIImageView>();
    hidden->initWithFrame(CGRectMake(10, 200, 30, 30));
    hidden->setImage(UIImage::imageNamed("guanbi"));
    hidden->setHidden(true);
    window->addSubview(hidden);

    // Checks that the picture loads at all, so that a failed lookup below points at the driver and
    // not at the bundle.
    ASSERT_TRUE(UIImage::imageNamed("guanbi"));
    // The button itself is returned, not a picture view inside it, and the hidden view is left
    // out.
    EXPECT_EQ(UIDriver::findAllByImageName(window, "guanbi"), (std::vector<Ref<UIView>> { close, icon }));
    EXPECT_TRUE(UIDriver::findAllByImageName(window, "diandian").empty());
    EXPECT_TRUE(UIDriver::findAllByImageName(window, "").empty());
}

// The pictures listed, as a person reads them: a picture that shows words by them wherever it is in sight (a guide's
// bubble over the screen it closes at a tap, beside the guide's own text), a view drawn with a picture of its own that
// takes a tap (a map's pin), an icon beside a text by neither.
TEST_F(UIDriverTest, PicturesAreListedAsAPersonReadsThem)
{
    // Stands in for reading words off a picture: one name has words and the others have none, so
    // those must be listed by name or left out.
    UIDriver::readPicturesBy([](std::string_view name) {
        return name == "image_dingdanliebiao" ? std::string("都在「其他订单」中查看") : std::string();
    });
    auto picture = [](CGRect frame, const char* name) {
        auto view = std::make_shared<UIImageView>();
        view->initWithFrame(frame);
        view->setImage(UIImage::imageNamed(name));
        return view;
    };
    // The action does nothing, since the driver lists pictures here and taps none: having a
    // recognizer and taking touches is what matters.
    auto takesTaps = [](const Ref<UIView>& view) {
        view->userInteractionEnabled = true;
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->addTarget(WeakRef<NSObject> {}, [](UIGestureRecognizer&) { });
        view->addGestureRecognizer(tap);
    };
    struct Row {
        const char* name;
        std::function<void()> lay;
        std::vector<std::string> listed;
    };
    std::vector<Row> rows {
        { "a guide's bubble over the screen",
            [&] {
                // Fills the window at 70 % strength and takes the taps itself. The bubble on it
                // has no recognizer and is listed for the words it shows.
                auto guide = makeView(window->bounds());
                guide->setBackgroundColor(UIColor::colorWithWhite(0, 0.7));
                takesTaps(guide);
                guide->addSubview(makeLabel(CGRectMake(160, 27, 70, 29), "其他订单"));
                guide->addSubview(picture(CGRectMake(20, 64, 280, 120), "image_dingdanliebiao"));
                window->addSubview(guide);
            },
            { "都在「其他订单」中查看" } },
        { "a map's pin",
            [&] {
                auto pin = makeView(CGRectMake(100, 200, 22, 22));
                // The picture goes straight on the layer, so there is no image view to find: the
                // driver has to look at the contents of the layer as well.
                pin->layer()->contents = UIImage::imageNamed("Map_tulo");
                takesTaps(pin);
                window->addSubview(pin);
            },
            { "Map_tulo" } },
        { "an icon in a row beside its text",
            [&] {
                // Takes taps like the pin, but the label beside the icon already says what the row
                // is, so the icon is not listed.
                auto row = makeView(CGRectMake(0, 300, 320, 44));
                takesTaps(row);
                row->addSubview(picture(CGRectMake(10, 10, 24, 24), "icon_dianhua"));
                row->addSubview(makeLabel(CGRectMake(40, 10, 200, 24), "客服电话"));
                window->addSubview(row);
            },
            {} },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        row.lay();
        std::vector<std::string> names;
        for (auto& listed : UIDriver::tappablePictures(window))
            names.push_back(listed.name);
        EXPECT_EQ(names, row.listed);
    }
    // The reader is set on the driver, not on the fixture, and would otherwise stay in force for
    // later tests.
    UIDriver::readPicturesBy(nullptr);
}

TEST_F(UIDriverTest, AFingerPutDownDraggedOutAndLiftedInSteps)
{
    std::vector<std::string> log;
    // The name is copied into each handler as a string, because the handlers run long after this
    // loop's variables are gone. The three events join the fixture's own touch-up-inside handler,
    // which stays in place.
    for (auto [event, name] : { std::pair { UIControlEvents::TouchDown, "down" },
             { UIControlEvents::TouchDragExit, "exit" }, { UIControlEvents::TouchUpOutside, "up outside" } })
        button->addTarget(
            WeakRef<NSObject> {}, [&log, name = std::string(name)](UIControl&) { log.push_back(name); }, event);
    ASSERT_TRUE(UIDriver::touchDown(button));
    // The highlight follows the finger: on while it is down on the button, off once it has left,
    // before it is lifted.
    EXPECT_TRUE(button->isHighlighted());
    ASSERT_TRUE(UIDriver::dragOut());
    EXPECT_FALSE(button->isHighlighted());
    ASSERT_TRUE(UIDriver::release());
    EXPECT_EQ(log, (std::vector<std::string> { "down", "exit", "up outside" }));
    // A finger lifted outside sends "up outside" in place of touch-up-inside, so the fixture's
    // handler does not run.
    EXPECT_EQ(taps, 0);
    // No finger is down any more.
    EXPECT_FALSE(UIDriver::dragOut());
    EXPECT_FALSE(UIDriver::release());

    // Lifted where it went down, it is a tap.
    ASSERT_TRUE(UIDriver::touchDown(button));
    // Without a dragOut() in between, the same two steps end inside the button and count as one
    // tap. The finger left over from the first gesture has to be gone for this to work.
    ASSERT_TRUE(UIDriver::release());
    EXPECT_EQ(taps, 1);
}
