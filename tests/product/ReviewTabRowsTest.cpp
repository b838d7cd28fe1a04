/*
 * Checks the rows of the review tab one by one, without the whole screen: the header with the
 * praise rate and filter buttons, the folding text, the pictures, the bought item and the
 * reviewer. Most tests feed a view directly and compare its frames with the static height methods,
 * because a row is laid out correctly only if the height asked for beforehand fits what the cell
 * then draws. Several reuse one view with changing data, as a scrolling table does, so leftovers
 * from the previous content show up.
 */
#include "tests/product/ReviewTestSupport.h"

#include "src/product/TLFPTGDPingJiaListHeaderView.h"
#include "src/product/TLFPTGDPingJiaRows.h"
#include "src/product/TLMPTGDGoodsAppraise.h"
#include "src/product/TLStarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/testing/ScreenLint.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableView.h"

#include <cmath>

namespace {

// The pairs are caption first, then code. The code is what a tap reports and what the selection is
// remembered by.
std::vector<Ref<TLMPTGDAppraiseGrade>> filters(const std::vector<std::pair<std::string, std::string>>& captions)
{
    std::vector<Ref<TLMPTGDAppraiseGrade>> list;
    for (const auto& [caption, code] : captions) {
        auto filter = std::make_shared<TLMPTGDAppraiseGrade>();
        filter->appGDesc = caption;
        filter->appGtype = code;
        list.push_back(filter);
    }
    return list;
}

// The font sizes of the attributed text, one per run.
std::vector<double> fontSizes(const NSAttributedString& text)
{
    std::vector<double> sizes;
    // Runs without a font are skipped, so the list can be shorter than the number of runs. Its
    // order follows the text.
    text.enumerateAttribute(
        NSFontAttributeName, NSMakeRange(0, text.length()), [&](const Value& value, NSRange, bool*) {
            if (auto font = value.objectAs<UIFont>())
                sizes.push_back(font->pointSize());
        });
    return sizes;
}

class ReviewTabRowsTest : public ReviewScreenTest {
protected:
    // The callback writes into the fixture's codes, so a test sees which filters were reported and
    // how often.
    Ref<TLFPTGDPingJiaListHeaderView> header()
    {
        auto view = std::make_shared<TLFPTGDPingJiaListHeaderView>();
        view->init();
        view->blockPingJiaListHeaderBtnClick = [this](const std::string& code) { codes.push_back(code); };
        return view;
    }

    // Finds a button by its position through the tag. The result is null when there is no such
    // button.
    Ref<TLBButton> button(const Ref<TLFPTGDPingJiaListHeaderView>& view, long long index)
    {
        return std::dynamic_pointer_cast<TLBButton>(
            view->viewBtns->viewWithTag(TLFPTGDPingJiaListHeaderBtnsView::buttonTagBase + index));
    }

    // Expected heights are built from this measured line height and not from fixed numbers, so
    // they follow the font's metrics. The font and line breaking given here have to match those of
    // the cell.
    static double rowHeight()
    {
        return TLFPTGDPingJiaContentTextCell::getOneRowHeightWithFont(
            UIFont::systemFontOfSize(12), NSLineBreakMode::ByWordWrapping);
    }

    std::vector<std::string> codes;
};

}

TEST_F(ReviewTabRowsTest, TheRateShowsTheServersValueWithASmallPercentSign)
{
    auto view = header();
    auto rate = std::dynamic_pointer_cast<UILabel>(
        view->viewPraise()->viewWithTag(TLFPTGDPingJiaListHeaderView::rateLabelTag));
    ASSERT_TRUE(rate);
    // An empty value from the server is shown as 100%.
    view->setAppraiseSocg("");
    EXPECT_EQ(rate->text(), "100%");
    view->setAppraiseSocg("96");
    EXPECT_EQ(rate->text(), "96%");
    // Two runs: the number at 23 points and the percent sign at 12.
    EXPECT_EQ(fontSizes(*rate->attributedText()), (std::vector<double> { 23, 12 }));
    // The label's width changes with its text, so it has to be centred again after a new value.
    EXPECT_EQ(rate->center().x, TLFPTGDPingJiaListHeaderView::praiseWidth / 2) << "re-centred in the block";
}

TEST_F(ReviewTabRowsTest, FiltersWrapOnceAndKeepTheSecondRow)
{
    auto view = header();
    auto frame = view->setupAppraiseGradeArray(filters({ { "全部(45)", "0" }, { "好评(40)", "1" } }));
    EXPECT_EQ(frame.size.height, 54);
    EXPECT_EQ(view->viewBtns->frame().size.height, 25);
    auto first = button(view, 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isSelected()) << "code 0 is selected at first";
    // The caption is set at 12 points and the count in brackets at 11; a caption without a count
    // has a single run, as checked further down.
    EXPECT_EQ(fontSizes(*first->attributedTitleForState(UIControlState::Normal)), (std::vector<double> { 12, 11 }));

    auto many = filters(
        { { "全部(45)", "0" }, { "好评(40)", "1" }, { "中评(3)", "2" }, { "差评(2)", "3" }, { "有图(12)", "4" } });
    frame = view->setupAppraiseGradeArray(many);
    EXPECT_EQ(frame.size.height, 80);
    // Two rows of 25 with a gap of 10 make 60, and the second row therefore starts at 35.
    EXPECT_EQ(view->viewBtns->frame().size.height, 60);
    EXPECT_EQ(button(view, 2)->frame().origin.y, 0);
    EXPECT_EQ(button(view, 3)->frame().origin.x, 0) << "the fourth no longer fits beside the rate";
    EXPECT_EQ(button(view, 3)->frame().origin.y, 35);
    // From the second button on, a row places each one 10 points after its neighbour's right edge.
    EXPECT_EQ(button(view, 4)->frame().origin.x, CGRectGetMaxX(button(view, 3)->frame()) + 10);
    EXPECT_EQ(button(view, 4)->frame().origin.y, 35);
    // Back to one button on the same view: the height must not shrink again, so the reserved
    // second row stays.
    frame = view->setupAppraiseGradeArray(filters({ { "全部", "0" } }));
    EXPECT_EQ(frame.size.height, 80) << "a set that fits keeps the two rows";
    EXPECT_EQ(view->viewBtns->frame().size.height, 60);
    EXPECT_EQ(button(view, 0)->frame().size.width, 50) << "a short caption is still 50 wide";
    EXPECT_EQ(
        fontSizes(*button(view, 0)->attributedTitleForState(UIControlState::Normal)), (std::vector<double> { 12 }));
}

TEST_F(ReviewTabRowsTest, TappingAFilterSelectsItAndReportsItsCodeOnce)
{
    auto view = header();
    // Setting up returns the frame but leaves applying it to the caller. Without it, and without
    // showing the view, the taps would have no place to land.
    view->setFrame(view->setupAppraiseGradeArray(filters({ { "全部(45)", "0" }, { "好评(40)", "1" } })));
    show(view);
    // Tapped twice on purpose: the first tap changes the selection and reports "1", the second
    // finds the filter already selected.
    ASSERT_TRUE(UIDriver::tap(button(view, 1)).ok());
    ASSERT_TRUE(UIDriver::tap(button(view, 1)).ok());
    EXPECT_EQ(codes, std::vector<std::string> { "1" }) << "the selected filter again is silent";
    EXPECT_TRUE(button(view, 1)->isSelected());
    EXPECT_FALSE(button(view, 0)->isSelected());
    // The buttons are set up anew from the same list; the selection follows the remembered code
    // and not the old button.
    view->setupAppraiseGradeArray(filters({ { "全部(45)", "0" }, { "好评(40)", "1" } }));
    EXPECT_TRUE(button(view, 1)->isSelected()) << "the choice survives a rebuild";
}

TEST_F(ReviewTabRowsTest, ACodeChosenBeforeTheFiltersArriveIsNotKept)
{
    auto view = header();
    // There is no filter with this code yet, so the request is dropped and "0" remains. The list
    // that later does contain "4" does not bring it back.
    view->selectedHeaderSubBtnWithAppGtype("4");
    EXPECT_EQ(view->viewBtns->appGtype, "0");
    view->setupAppraiseGradeArray(filters({ { "全部", "0" }, { "有图", "4" } }));
    EXPECT_TRUE(button(view, 0)->isSelected());
    EXPECT_FALSE(button(view, 1)->isSelected());
}

TEST_F(ReviewTabRowsTest, LongTextsFoldToFiveLinesWithTheMoreButton)
{
    auto one = rowHeight();
    struct Case {
        int lines;
        bool unfolded;
        double height;
        bool button;
    };
    // The fold sets in above five lines. Eight lines folded take five lines plus 28 for the
    // button; unfolded they take eight plus 10. Exactly five lines need no button and take five
    // plus 10.
    for (const auto& row :
        std::vector<Case> { { 8, false, std::ceil(5 * one) + 28, true }, { 8, true, std::ceil(8 * one) + 10, false },
            { 5, false, std::ceil(5 * one) + 10, false }, { 1, false, std::ceil(one) + 10, false } }) {
        SCOPED_TRACE(std::to_string(row.lines) + (row.unfolded ? " unfolded" : " folded"));
        auto text = linesOfText(row.lines);
        EXPECT_EQ(TLFPTGDPingJiaContentTextCell::getCellHeightWithStr(text, row.unfolded, 1), row.height);
        auto cell = std::make_shared<TLFPTGDPingJiaContentTextCell>();
        // The last argument is the same 1 as in the height call above; with 0 the fold comes after
        // two lines, as checked at the end.
        cell->initWithStyle(UITableViewCellStyle::Default, "TLFPTGDPingJiaContentTextCell", 1);
        cell->setIsAllLine(row.unfolded);
        cell->setStrSummary(text);
        EXPECT_EQ(cell->btnMore->isHidden(), !row.button);
        // Zero lifts the line limit of a label, so the unfolded text shows in full.
        EXPECT_EQ(cell->labPingjia->numberOfLines, row.unfolded ? 0 : 5);
        // The label gets the row height less the same 28 or 10, which ties the drawn cell to the
        // height worked out beforehand.
        EXPECT_EQ(cell->labPingjia->frame().size.height, row.height - (row.button ? 28 : 10));
        // The fold is the row's design: its last line ends in an ellipsis, which the screen lint takes as meant.
        cell->setFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), row.height));
        for (const auto& finding : ScreenLint::findingsOf(cell, CGSizeMake(ControlStyle::screenWidth(), 568)))
            EXPECT_NE(finding.rule, "cut-text") << finding.path;
    }
    EXPECT_EQ(TLFPTGDPingJiaContentTextCell::getLabHeightWithStr(linesOfText(8), false, 0), std::ceil(2 * one))
        << "other rows fold to two lines";
}

TEST_F(ReviewTabRowsTest, PictureRowsShowUpToFifteenPicturesAndSizeToThem)
{
    double side = TLFPTGDPingJiaContentImageCell::getPicWidthPicMargin(5);
    // Five pictures share the width left after 40 points of margins and gaps: on a screen 320 wide
    // that is 280 * 0.2 = 56.
    EXPECT_EQ(side, (ControlStyle::screenWidth() - 40) * 0.2);
    EXPECT_EQ(TLFPTGDPingJiaContentImageCell::getCellHeightWithPicturesCount(0), 0);
    // Six pictures need two rows of five. Gaps of 5 lie above, between and below them, which gives
    // 2 * 56 + 15 = 127 at a width of 320.
    EXPECT_EQ(TLFPTGDPingJiaContentImageCell::getCellHeightWithPicturesCount(6), 2 * side + 15);
    // Sixteen count as fifteen, so there are three rows and four gaps and no fourth row.
    EXPECT_EQ(TLFPTGDPingJiaContentImageCell::getCellHeightWithPicturesCount(16), 3 * side + 20)
        << "pictures beyond the slots take no room";

    auto cell = std::make_shared<TLFPTGDPingJiaContentImageCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFPTGDPingJiaContentImageCell");
    // Counts what is showing at the moment of the call, so the same lambda serves after each
    // change of pictures.
    auto visibleSlots = [&] {
        long visible = 0;
        // A slot no picture has needed yet is not made.
        for (long long index = 0; index < TLFPTGDPingJiaContentImageCell::slotCount; ++index) {
            auto slot = cell->contentView()->viewWithTag(TLFPTGDPingJiaContentImageCell::slotTagBase + index);
            visible += slot && !slot->isHidden() ? 1 : 0;
        }
        return visible;
    };
    cell->setArrShowPictures(reviews(1, 1, nullptr, [](int) { return 6; })[0]["showPicturesArray"]);
    EXPECT_EQ(visibleSlots(), 6);
    // The same cell goes from 6 to more pictures than it has slots and then to none, so slots must
    // be added, capped and hidden again.
    cell->setArrShowPictures(reviews(1, 1, nullptr, [](int) { return 16; })[0]["showPicturesArray"]);
    EXPECT_EQ(visibleSlots(), 15);
    cell->setArrShowPictures(Json::array());
    EXPECT_EQ(visibleSlots(), 0);
}

TEST_F(ReviewTabRowsTest, BoughtItemAndReviewerRows)
{
    // Without attributes the row is just the date line, 30 high; the date then sits at the top,
    // and moves down once there is an attribute text.
    EXPECT_EQ(TLFPTGDPingJiaGoodsAttributeCell::getCellHeightWithAppraiseAtt("", "2026-11-01"), 30);
    auto attributes = std::make_shared<TLFPTGDPingJiaGoodsAttributeCell>();
    attributes->initWithStyle(UITableViewCellStyle::Default, "TLFPTGDPingJiaGoodsAttributeCell");
    attributes->setAppraiseAtt("", "2026-11-01");
    EXPECT_EQ(attributes->labAppraiseTime->frame().origin.y, 0);
    attributes->setAppraiseAtt("颜色：黑色", "2026-11-01");
    EXPECT_GT(attributes->labAppraiseTime->frame().origin.y, 0);
    // The cut line takes the last point of the row. The height is asked for with an empty date
    // here, so the result must not depend on the date.
    EXPECT_EQ(attributes->viewCutLine->frame().origin.y,
        TLFPTGDPingJiaGoodsAttributeCell::getCellHeightWithAppraiseAtt("颜色：黑色", "") - 1);

    auto reviewer = std::make_shared<TLFPTGDPingJiaUserInfoCell>();
    reviewer->initWithStyle(UITableViewCellStyle::Default, "TLFPTGDPingJiaUserInfoCell");
    reviewer->setMemberIcon("", "t***1", "", "4");
    EXPECT_EQ(reviewer->viewStar->selectStars().size(), 4u);
    EXPECT_FALSE(reviewer->viewStar->userInteractionEnabled);
    // The stars follow the level picture with a gap of 12, so their position depends on that
    // picture's frame.
    EXPECT_EQ(reviewer->viewStar->frame().origin.x, CGRectGetMaxX(reviewer->imgUserLevel->frame()) + 12);
    // An empty grade on the same cell must clear the four stars set before, or a reused row would
    // show the previous reviewer's.
    reviewer->setMemberIcon("", "t***1", "", "");
    EXPECT_TRUE(reviewer->viewStar->selectStars().empty());
}
