/*
 * Covers the view that fills a screen when there is no network or nothing to list. Tests either
 * build a warning and add it to a host view, or let the class operations add and remove it, then
 * check layout, buttons, texts and picture. While a request failure is being reported, that
 * failure decides what a no-network warning shows. Frames are read after a layout pass where they
 * depend on one.
 */
#include "src/ui/controls/TLCWarningView.h"
#include "tests/ui/controls/ControlsTestSupport.h"
#include "tests/ui/controls/FailurePictureRows.h"

#include "src/network/RequestFailure.h"
#include "src/ui/base/TLMWarningViewSize.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

class TLCWarningViewTest : public ControlsTest {
protected:
    // The host is 320 by 500 points, and the centred positions expected below follow from that
    // size. It is put in the window so that taps can reach the views inside it.
    Ref<UIView> makeHost()
    {
        auto host = makeView<UIView>(CGRectMake(0, 0, 320, 500));
        window()->addSubview(host);
        return host;
    }
};

// Looks at direct subviews only and keeps their order, so the first element is the warning lowest
// in the stack. Callers may cast the elements statically because the filter has already checked
// their type.
std::vector<Ref<UIView>> warningViewsOf(const Ref<UIView>& view)
{
    std::vector<Ref<UIView>> result;
    for (auto& subview : view->subviews()) {
        if (std::dynamic_pointer_cast<TLCWarningView>(subview))
            result.push_back(subview);
    }
    return result;
}

}

TEST_F(TLCWarningViewTest, TheMessageSitsUnderTheIconByThePresetsMargin)
{
    auto host = makeHost();
    for (unsigned long type : { 0ul, 1ul }) {
        SCOPED_TRACE(type);
        auto warning = std::make_shared<TLCWarningView>();
        warning->initWarningViewWithIcon(
            UIImage::imageNamed("warning_noResult"), std::nullopt, std::string("暂无订单"), host, nullptr);
        warning->setWarningViewType(type);
        host->addSubview(warning);
        warning->layoutIfNeeded();
        // The icon is 120 wide in 320 points, so it starts at (320 - 120) / 2 = 100.
        EXPECT_EQ(warning->imgvIcon->frame(), CGRectMake(100, 0, 120, 90));
        // The icon ends at 90. Type 0 leaves 40 points under it and type 1 leaves 10.
        EXPECT_EQ(warning->labSubHeading->frame().origin.y, type == 1 ? 100 : 130);
        // The content is centred on the host.
        EXPECT_EQ(warning->viewMain->center(), CGPointMake(160, 250));
        // The host is shared by both passes, so the first warning has to leave before the next is
        // added.
        warning->removeFromSuperview();
    }
}

TEST_F(TLCWarningViewTest, AtMostTwoButtonsCentredInARow)
{
    auto host = makeHost();
    auto warning = std::make_shared<TLCWarningView>();
    warning->initWarningViewWithIcon(nullptr, std::string("加载失败"), std::string("请稍后再试"), host, nullptr);
    warning->setAryBtns({ "重新加载", "返回首页", "第三个" });
    EXPECT_EQ(warning->viewBtns->subviews().size(), 2u);
    // The third title is ignored. Two buttons of 90 with a gap of 10 make 190, centred at (320 -
    // 190) / 2 = 65.
    EXPECT_EQ(warning->viewBtns->frame(), CGRectMake(65, 0, 190, 40));

    warning->setAryBtns({ "重新加载" });
    // A single button needs no gap: 90 wide, starting at (320 - 90) / 2 = 115.
    EXPECT_EQ(warning->viewBtns->frame(), CGRectMake(115, 0, 90, 40));
    EXPECT_EQ(UIDriver::findAllByClass(warning, "TLCWarnVButton").size(), 1u) << "the old row left with its buttons";

    // The compact preset resizes the buttons and the fonts.
    warning->setWarningViewType(1);
    auto button = std::dynamic_pointer_cast<TLCWarnVButton>(UIDriver::findByClass(warning, "TLCWarnVButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->frame(), CGRectMake(0, 0, 108, 35));
    EXPECT_EQ(warning->labMainHeading->font()->pointSize(), 15);
    EXPECT_EQ(warning->labSubHeading->font()->pointSize(), 13);
    EXPECT_EQ(warning->modelWarningSize->intBtnTopMargin, 20u);
}

TEST_F(TLCWarningViewTest, AButtonTakesTheViewAwayThenTellsTheBlockItsIndex)
{
    auto host = makeHost();
    std::vector<std::string> log;
    auto warning = std::make_shared<TLCWarningView>();
    // The block looks at the host when it is called, which records whether the view had already
    // left by then.
    warning->initWarningViewWithIcon(nullptr, std::nullopt, std::string("网络不给力"), host, [&, host](long index) {
        log.push_back("index " + std::to_string(index) + (warningViewsOf(host).empty() ? " after removal" : ""));
    });
    warning->setAryBtns({ "刷新", "设置网络" });
    host->addSubview(warning);
    WeakRef<TLCWarningView> weakWarning = warning;
    // From here the host alone holds the warning. Removing it drops the last reference, and the
    // block must still be called with the index.
    warning.reset();
    ASSERT_TRUE(UIDriver::tapText(host, "设置网络").ok());
    EXPECT_EQ(log, std::vector<std::string> { "index 1 after removal" });
    EXPECT_TRUE(weakWarning.expired());
}

TEST_F(TLCWarningViewTest, TheClassOperationsAddAndRemoveWarningViews)
{
    auto host = makeHost();
    int reloads = 0;
    TLCWarningView::showNoNetView(true, std::nullopt, std::nullopt, host, [&](long) { ++reloads; });
    TLCWarningView::showNoNetView(true, std::nullopt, std::string("请检查网络"), host, nullptr);
    // Showing adds a view each time and does not replace the earlier one; hiding then removes them
    // all together.
    ASSERT_EQ(warningViewsOf(host).size(), 2u);
    auto first = std::static_pointer_cast<TLCWarningView>(warningViewsOf(host)[0]);
    EXPECT_EQ(first->labSubHeading->text(), "网络不给力") << "the strings table's message";
    EXPECT_EQ(imageName(first->imgIcon()), "icon_wuwangluo");
    EXPECT_EQ(first->aryBtns(), std::vector<std::string> { "重新加载" });

    TLCWarningView::showNoNetView(false, std::nullopt, std::nullopt, host, nullptr);
    EXPECT_TRUE(warningViewsOf(host).empty());

    // With neither picture nor message given, the defaults checked below are used.
    TLCWarningView::showNoResultView(true, nullptr, std::nullopt, host);
    auto empty = std::static_pointer_cast<TLCWarningView>(warningViewsOf(host).at(0));
    EXPECT_EQ(imageName(empty->imgIcon()), "warning_noResult");
    EXPECT_EQ(empty->labSubHeading->text(), "暂无数据");
    EXPECT_EQ(empty->viewBtns, nullptr);

    auto custom = makeView<UIView>(CGRectMake(0, 0, 50, 50));
    TLCWarningView::showNoResultView(true, custom, host);
    // The custom view is not added to the host itself: a warning view wraps it, which is why
    // hiding finds and removes it too.
    EXPECT_EQ(custom->superview(), warningViewsOf(host).at(1));
    TLCWarningView::showNoResultView(false, nullptr, host);
    EXPECT_TRUE(warningViewsOf(host).empty());
    // Taking the views away is not a button press, so the block given to the first one stays
    // uncalled.
    EXPECT_EQ(reloads, 0);
}

// The no-network picture says nothing came back: a warning built while a failure callback reports an answer shows
// that answer, whichever way the screen builds it.
TEST_F(TLCWarningViewTest, TheNoNetworkPictureIsShownOnlyWhenNothingCame)
{
    auto host = makeHost();
    for (const auto& row : failurePictureRows("活动已结束")) {
        SCOPED_TRACE(row.kind);
        // The failure counts as being reported while this object lives, which is until the end of
        // the row. The warnings below must be built within that time.
        RequestFailure::Reporting reporting(row.failure);
        auto built = std::make_shared<TLCWarningView>();
        built->initWarningViewWithIcon(
            UIImage::imageNamed("icon_wuwangluo"), std::nullopt, std::string("网络被拐跑啦！"), host, nullptr);
        // The warning was asked for the no-network picture and message, but both are replaced by
        // those of the reported failure.
        EXPECT_EQ(imageName(built->imgIcon()), row.image);
        EXPECT_EQ(built->strSubHeading(), row.message);

        TLCWarningView::showNoNetView(true, std::nullopt, std::string("网络被拐跑啦！"), host, nullptr);
        auto shown = std::static_pointer_cast<TLCWarningView>(warningViewsOf(host).at(0));
        EXPECT_EQ(imageName(shown->imgIcon()), row.image);
        EXPECT_EQ(shown->labSubHeading->text(), row.message);
        // Clears the host, so that at(0) in the next row finds that row's warning and not this
        // one.
        TLCWarningView::showNoNetView(false, std::nullopt, std::nullopt, host, nullptr);

        // Another picture is the screen's own choice.
        auto empty = std::make_shared<TLCWarningView>();
        empty->initWarningViewWithIcon(
            UIImage::imageNamed("warning_noResult"), std::nullopt, std::string("暂无订单"), host, nullptr);
        // The failure is still being reported here, yet a different picture keeps its own message.
        EXPECT_EQ(empty->strSubHeading(), "暂无订单");
    }
}

// In the middle of the place the warning takes, below the screen's own bars: in the middle of the whole host its
// words would lie below the screen.
TEST_F(TLCWarningViewTest, TheContentIsCentredInThePlaceTheWarningTakes)
{
    auto host = makeHost();
    auto warning = std::make_shared<TLCWarningView>();
    warning->initWarningViewWithIcon(
        UIImage::imageNamed("icon_wuwangluo"), std::nullopt, std::string("网络不给力"), host, nullptr);
    // The frame is set after initialising and before layout, and the content must follow this
    // frame rather than the host's size.
    warning->setFrame(CGRectMake(0, 64, 320, 436));
    host->addSubview(warning);
    warning->layoutIfNeeded();
    // The content's own centre is relative to the warning, so it is converted to the host. The
    // expected y is 64 + 218 = 282, where the host's middle would be 250.
    auto centre = warning->viewMain->convertPointToView(
        CGPointMake(warning->viewMain->bounds().size.width / 2, warning->viewMain->bounds().size.height / 2), host);
    EXPECT_EQ(centre, CGPointMake(160, 64 + 436 / 2));
}
