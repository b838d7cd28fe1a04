/*
 * Checks that the note bar and the view for a failed load pass taps to their delegates, and that
 * the failed-load view shows the picture and message that fit the failure. The views stand in a
 * real window where taps are driven through it, and the delegates only record. The failure cases
 * come from a shared table of rows, each run once for a view made during the failure and once for
 * a view told afterwards.
 */
#include "src/ui/base/TLFNoteView.h"

#include "src/network/RequestFailure.h"
#include "src/ui/base/TLHomeNotNetView.h"
#include "src/ui/controls/TLBLabel.h"
#include "tests/ui/controls/FailurePictureRows.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

class RecordingNoteDelegate : public TLDNoteViewDelegate {
public:
    void didClickedNoteView(TLFNoteView&) override { log.push_back("note"); }
    void didClickedClose(TLFNoteView&) override { log.push_back("close"); }
    std::vector<std::string> log;
};

class RecordingRefresh : public TLHomeNotNetViewDelegate {
public:
    void homeNotNetViewRefresh(TLHomeNotNetView&) override { ++refreshes; }
    int refreshes { 0 };
};

Ref<UIWindow> makeWindow()
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(CGRectMake(0, 0, 320, 568));
    window->makeKeyAndVisible();
    return window;
}

TEST(TLFNoteView, TapsReachTheDelegateWhileThereIsOne)
{
    auto window = makeWindow();
    auto note = std::make_shared<TLFNoteView>();
    auto delegate = std::make_shared<RecordingNoteDelegate>();
    note->initWithFrame(CGRectMake(0, 64, 320, 30), std::nullopt, delegate);
    window->addSubview(note);
    // Made without a text, the note shows an empty one until setStrNote is called.
    EXPECT_EQ(note->labNote->text(), "");
    note->setStrNote(std::string("订单已拆分为多个包裹"));
    ASSERT_TRUE(UIDriver::tapText(note, "订单已拆分为多个包裹"));
    auto close = UIDriver::findByClass(note, "TLBButton");
    ASSERT_TRUE(UIDriver::tap(close));
    EXPECT_EQ(delegate->log, (std::vector<std::string> { "note", "close" }));

    // Lets go of the test's delegate; the button must still take the tap with nobody left to tell.
    delegate.reset();
    EXPECT_TRUE(UIDriver::tap(close));
}

TEST(TLHomeNotNetView, ReloadAsksTheDelegate)
{
    auto window = makeWindow();
    auto view = std::make_shared<TLHomeNotNetView>();
    view->initWithFrame(CGRectMake(0, 64, 320, 504));
    auto delegate = std::make_shared<RecordingRefresh>();
    view->delegate = delegate;
    window->addSubview(view);
    EXPECT_EQ(view->zhuTishiLable->frame(), CGRectMake(0, 205, 320, 20));
    ASSERT_TRUE(UIDriver::tapText(view, "重新加载"));
    EXPECT_EQ(delegate->refreshes, 1);
    // Asking for a reload does not take the view down; that is left to its owner.
    EXPECT_EQ(view->superview(), window);
}

}

TEST(TLHomeNotNetView, SaysNoNetworkOnlyWhenNothingCame)
{
    for (const auto& row : failurePictureRows("暂无延保订单")) {
        SCOPED_TRACE(row.kind);
        auto made = std::make_shared<TLHomeNotNetView>();
        {
            // The failure is reported only while this object lives, so the view has to be made
            // inside the braces. The second view is made after them and learns of the failure
            // through showFailure alone.
            RequestFailure::Reporting reporting(row.failure);
            made->initWithFrame(CGRectMake(0, 64, 320, 504));
        }
        EXPECT_EQ(made->iconView->image()->name(), row.image);
        EXPECT_EQ(made->zhuTishiLable->text(), row.message);

        // A view made earlier tells the failure it is given.
        auto kept = std::make_shared<TLHomeNotNetView>();
        kept->initWithFrame(CGRectMake(0, 64, 320, 504));
        kept->showFailure(row.failure);
        EXPECT_EQ(kept->iconView->image()->name(), row.image);
        EXPECT_EQ(kept->zhuTishiLable->text(), row.message);
    }
}
