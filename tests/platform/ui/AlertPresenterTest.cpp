/*
 * Shows alert views and action sheets through the shared AlertPresenter, presses or dismisses
 * them, and checks which delegate callbacks arrive, in what order and with which button index. A
 * recording delegate turns the callbacks into text lines, so a test can compare a whole sequence
 * at once. The presenter is one object shared by all tests, so the fixture resets it before and
 * after each of them. Buttons are pressed by title through UIDriver, which works on the alert
 * currently on top.
 */
#include "platform/ui/AlertPresenter.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIActionSheet.h"
#include "platform/ui/UIAlertView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

class RecordingAlertDelegate : public UIAlertViewDelegate, public UIActionSheetDelegate {
public:
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long index) override { write("clicked", alert.tag, index); }
    void alertViewWillDismissWithButtonIndex(UIAlertView& alert, long index) override
    {
        write("willDismiss", alert.tag, index);
    }
    void alertViewDidDismissWithButtonIndex(UIAlertView& alert, long index) override
    {
        write("didDismiss", alert.tag, index);
        // The alert must already be off screen when this callback runs, unlike in the two
        // callbacks above, which make no such claim.
        EXPECT_FALSE(alert.isVisible());
    }
    void actionSheetClickedButtonAtIndex(UIActionSheet& sheet, long index) override
    {
        write("sheet clicked", sheet.tag, index);
    }
    void actionSheetDidDismissWithButtonIndex(UIActionSheet& sheet, long index) override
    {
        write("sheet didDismiss", sheet.tag, index);
    }

    void write(const std::string& call, long long tag, long index)
    {
        // The line reads call, tag, index: "clicked 2 2" is button 2 of the alert tagged 2.
        log.push_back(call + " " + std::to_string(tag) + " " + std::to_string(index));
    }

    Lines log;
};

class AlertPresenterTest : public testing::Test {
protected:
    void SetUp() override { AlertPresenter::shared().resetForTesting(); }
    void TearDown() override { AlertPresenter::shared().resetForTesting(); }

    // The cancel title is fixed, so the titles in others start at index 1.
    Ref<UIAlertView> makeAlert(long long tag, std::vector<std::string> others)
    {
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle("提示", "消息", delegate, "取消", others);
        alert->tag = tag;
        return alert;
    }

    // GoogleTest builds a new fixture object for each test, so the log starts empty.
    std::shared_ptr<RecordingAlertDelegate> delegate = std::make_shared<RecordingAlertDelegate>();
};

TEST_F(AlertPresenterTest, TapByTitleOnTheTopAlertTellsItsDelegateAndRemovesIt)
{
    auto first = makeAlert(1, { "确定" });
    auto second = makeAlert(2, { "去设置", "确定" });
    first->show();
    second->show();
    // Showing a visible alert again must not stack it twice; the count below stays at 2.
    second->show();
    // With the test's own references gone, being shown is all that keeps the alerts alive.
    first.reset();
    second.reset();
    ASSERT_EQ(AlertPresenter::shared().visibleAlerts().size(), 2u);
    EXPECT_EQ(AlertPresenter::shared().topAlert()->alertButtonTitles(), (Lines { "取消", "去设置", "确定" }));

    // On the alert tagged 2 this title has index 2. Once that alert is gone, the one tagged 1 is
    // on top and its cancel button reports index 0.
    ASSERT_TRUE(UIDriver::tapAlertButton("确定"));
    ASSERT_TRUE(UIDriver::tapAlertButton("取消"));

    EXPECT_EQ(delegate->log,
        (Lines {
            "clicked 2 2", "willDismiss 2 2", "didDismiss 2 2", "clicked 1 0", "willDismiss 1 0", "didDismiss 1 0" }));
    EXPECT_TRUE(AlertPresenter::shared().visibleAlerts().empty());
}

TEST_F(AlertPresenterTest, TapFailsWithoutAnAlertOrAMatchingButton)
{
    EXPECT_FALSE(UIDriver::tapAlertButton("确定"));
    auto alert = makeAlert(0, {});
    alert->show();

    // The alert has just its cancel button, so the title matches nothing, and a failed tap must
    // leave the alert up.
    auto status = UIDriver::tapAlertButton("确定");

    EXPECT_FALSE(status);
    EXPECT_EQ(status.error().kind, ErrorKind::NotFound);
    EXPECT_TRUE(alert->isVisible());
    EXPECT_TRUE(delegate->log.empty());
}

TEST_F(AlertPresenterTest, AlertIndexesPutCancelFirst)
{
    auto alert = makeAlert(0, { "确定", "稍后" });
    auto plain = std::make_shared<UIAlertView>();
    // Without a cancel title there is no cancel index, and the other buttons move down to 0.
    plain->initWithTitle("", "消息", {}, std::nullopt, { "确定" });

    EXPECT_EQ(alert->cancelButtonIndex, 0);
    EXPECT_EQ(alert->firstOtherButtonIndex(), 1);
    EXPECT_EQ(alert->buttonTitleAtIndex(2), "稍后");
    EXPECT_EQ(alert->buttonTitleAtIndex(3), "");
    EXPECT_EQ(plain->cancelButtonIndex, -1);
    EXPECT_EQ(plain->firstOtherButtonIndex(), 0);
}

TEST_F(AlertPresenterTest, DismissByProgramSkipsTheClick)
{
    auto alert = makeAlert(7, { "确定" });
    alert->show();

    alert->dismissWithClickedButtonIndex(1, true);
    // The repeated call must add no second pair of callbacks.
    alert->dismissWithClickedButtonIndex(1, true);

    EXPECT_EQ(delegate->log, (Lines { "willDismiss 7 1", "didDismiss 7 1" }));
}

TEST_F(AlertPresenterTest, ActionSheetPutsDestructiveFirstAndCancelLast)
{
    auto host = std::make_shared<UIView>();
    host->initWithFrame(CGRectMake(0, 0, 320, 568));
    auto sheet = std::make_shared<UIActionSheet>();
    // A sheet orders its buttons destructive, others, cancel, so cancel is 2 here where an alert
    // has it at 0.
    sheet->initWithTitle("选择来源", delegate, "取消", "拍照", { "手机相册" });
    sheet->tag = 3;
    sheet->showInView(host);

    EXPECT_EQ(sheet->alertButtonTitles(), (Lines { "拍照", "手机相册", "取消" }));
    EXPECT_EQ(sheet->destructiveButtonIndex, 0);
    EXPECT_EQ(sheet->firstOtherButtonIndex(), 1);
    EXPECT_EQ(sheet->cancelButtonIndex, 2);
    EXPECT_EQ(sheet->hostView(), host);
    ASSERT_TRUE(UIDriver::tapAlertButton("手机相册"));
    EXPECT_EQ(delegate->log, (Lines { "sheet clicked 3 1", "sheet didDismiss 3 1" }));
    EXPECT_FALSE(sheet->isVisible());
}

}
