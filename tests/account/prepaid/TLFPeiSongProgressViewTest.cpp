/*
 * Checks how the prepaid card progress bar lays out and draws its steps, and how a reply's nodes
 * become the list that feeds it. The fixture builds a bar from JSON, puts it in the test window
 * and forces a layout, so the tests can read the item frames straight away. Line checks go through
 * the recorded draw commands, moved from item to bar coordinates and sorted from left to right.
 * The last test needs no view: it compares the converted JSON with hand-written steps.
 */
#include "src/account/prepaid/TLFPeiSongProgressView.h"
#include "src/account/prepaid/TLFCheckXDKIDAndKeyVC.h"
#include "src/account/prepaid/TLFPeiSongProgressItem.h"

#include "tests/account/prepaid/PrepaidTestSupport.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

class TLFPeiSongProgressViewTest : public PrepaidTest {
protected:
    // The default frame gives simple numbers: 320 points shared by two steps is 160 each, and the
    // height of 61 leaves 20 points around a 41 point block.
    Ref<TLFPeiSongProgressView> bar(const Json& list, CGRect frame = CGRectMake(0, 0, 320, 61))
    {
        auto view = std::make_shared<TLFPeiSongProgressView>();
        view->initWithFrame(frame);
        view->setArrInfoList(list);
        window->addSubview(view);
        // Layout is forced here because the callers read the items' frames as soon as they have
        // the view.
        window->layoutIfNeeded();
        return view;
    }

    // An index past the last subview throws from at(), and a subview of another type comes back as
    // null. Subviews are taken to be in step order, so index 0 is the leftmost step.
    static Ref<TLFPeiSongProgressItem> item(const Ref<TLFPeiSongProgressView>& view, size_t index)
    {
        return std::dynamic_pointer_cast<TLFPeiSongProgressItem>(view->subviews().at(index));
    }
};

// The horizontal runs each item fills in a colour, in the bar's coordinates.
struct Run {
    double from;
    double to;
    bool isReached;
};

// Each item draws in its own coordinates, so its frame's x is added to both ends of every filled
// rectangle. A run that starts at 0 in the second of two items is therefore reported from 160.
// Other kinds of draw command are skipped.
std::vector<Run> lineRuns(const Ref<TLFPeiSongProgressView>& view)
{
    std::vector<Run> runs;
    for (auto& subview : view->subviews()) {
        double x = subview->frame().origin.x;
        for (auto& command : UIDriver::drawing(subview)) {
            if (command.kind != CGDrawCommand::Kind::FillRect)
                continue;
            // The colour decides whether a run counts as reached; any fill other than the reached
            // colour gives false.
            runs.push_back({ x + command.rect.origin.x, x + command.rect.origin.x + command.rect.size.width,
                sameColor(command.fillColor, TLFPeiSongProgressItem::reachedColour()) });
        }
    }
    // Sorting by the left end lets a test take runs[0] as the leftmost piece, whatever order the
    // items were drawn in.
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.from < b.from; });
    return runs;
}

}

TEST_F(TLFPeiSongProgressViewTest, TwoStepsDrawOneGreenLineBrokenOnlyAtTheCircles)
{
    auto view = bar(Json::array({ { { "titleName", "获取手机验证码" }, { "titleSelect", true }, { "lineSelect", true },
                                      { "styleTitle", 1 }, { "styleLine", 2 } },
        { { "titleName", "获取卡号/卡密" }, { "titleSelect", true }, { "lineSelect", true }, { "styleTitle", 1 },
            { "styleLine", 1 } } }));
    ASSERT_EQ(view->subviews().size(), 2u);
    EXPECT_EQ(item(view, 0)->frame(), CGRectMake(0, 0, 160, 61));
    EXPECT_EQ(item(view, 1)->frame(), CGRectMake(160, 0, 160, 61));
    EXPECT_EQ(item(view, 1)->strNo, "2");
    auto runs = lineRuns(view);
    // This has to stop the test on a mismatch, since the lines below index both runs.
    ASSERT_EQ(runs.size(), 2u);
    // From 2 points after the first circle (70 to 90) to 2 points before the second (230 to 250), with the
    // square caps' half point at each end; the two halves overlap where the items meet.
    EXPECT_DOUBLE_EQ(runs[0].from, 91.5);
    EXPECT_DOUBLE_EQ(runs[1].to, 228.5);
    // The first run must reach at least as far as the second one's start; a gap at x = 160, where
    // the items meet, would fail here.
    EXPECT_GE(runs[0].to, runs[1].from);
    EXPECT_TRUE(runs[0].isReached && runs[1].isReached);
    // The circle is centred across the item: (160 - 20) / 2 = 70. The same 70 in the second item
    // is 230 in the bar.
    EXPECT_EQ(item(view, 0)->rectStatus(), CGRectMake(70, 10, 20, 20));
}

TEST_F(TLFPeiSongProgressViewTest, TheCircleAndTitleAreCentredAsOneBlock)
{
    auto view = bar(Json::array({ { { "titleName", "验证" }, { "styleTitle", 1 } },
        { { "titleName", "无标题" }, { "styleTitle", 2 }, { "styleLine", 1 } } }));
    auto below = item(view, 0);
    // Each item is drawn before its rectangles are read; the first test gets the same order
    // through lineRuns.
    UIDriver::drawing(below);
    // 20 across, 7 apart, the title 14 high: 41 points in 61.
    EXPECT_EQ(below->rectStatus(), CGRectMake(70, 10, 20, 20));
    // The block starts at (61 - 41) / 2 = 10, so the title begins at 10 + 20 + 7 = 37.
    EXPECT_DOUBLE_EQ(below->rectTitle().origin.y, 37);
    EXPECT_DOUBLE_EQ(below->rectTitle().size.height, 14);
    EXPECT_FALSE(below->isSelectedStatus);
    EXPECT_TRUE(sameColor(below->getColorStatusBg(), TLFPeiSongProgressItem::pendingColour()));

    auto bare = item(view, 1);
    UIDriver::drawing(bare);
    EXPECT_EQ(bare->getTitleGap(), 0);
    EXPECT_TRUE(CGRectIsEmpty(bare->rectTitle()));
    // With no title and no gap the circle is centred alone: (61 - 20) / 2 = 20.5.
    EXPECT_EQ(bare->rectStatus(), CGRectMake(70, 20.5, 20, 20));
}

TEST_F(TLFPeiSongProgressViewTest, AnEmptyListAddsNoItems)
{
    EXPECT_TRUE(bar(Json::array())->subviews().empty());
    // A default Json is null, not an empty array, so this covers a list that was not set to an
    // array at all.
    EXPECT_TRUE(bar(Json())->subviews().empty());
}

TEST_F(TLFPeiSongProgressViewTest, TheStepsStatesComeFromTheNodesOfTheReply)
{
    struct Case {
        Json nodes;
        Json items;
    };
    // The active flag is passed as Json because the rows mix strings, booleans, a number and null.
    auto node = [](const char* name, Json active) { return Json { { "name", name }, { "active", active } }; };
    auto step = [](const char* name, long line, bool title, bool lineSelected) {
        return Json { { "titleName", name }, { "styleTitle", 1 }, { "styleLine", line }, { "titleSelect", title },
            { "lineSelect", lineSelected } };
    };
    // The flags do not simply copy each node. In the second row the first node is "N" and the
    // second is true, and both steps are expected to be selected. The line style follows position
    // and count: two nodes give 2 and 1, three give 2, 0 and 2.
    const Case cases[] = {
        { Json::array({ node("一", "Y"), node("二", "N") }),
            Json::array({ step("一", 2, true, false), step("二", 1, false, false) }) },
        { Json::array({ node("一", "N"), node("二", true) }),
            Json::array({ step("一", 2, true, true), step("二", 1, true, true) }) },
        { Json::array({ node("一", 1), node("二", "0"), node("三", "yes") }),
            Json::array({ step("一", 2, true, false), step("二", 0, true, false), step("三", 2, true, true) }) },
        { Json::array({ node("一", nullptr) }), Json::array({ step("一", 2, false, false) }) },
    };
    for (const auto& [nodes, items] : cases) {
        SCOPED_TRACE(nodes.dump());
        // The comparison is strict about JSON types: true and 1 are different values, so the
        // select flags must come out as booleans.
        EXPECT_EQ(TLFCheckXDKIDAndKeyVC::progressItems(nodes), items);
    }
}
