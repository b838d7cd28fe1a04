/*
 * Checks floor cells and their inner views by building small models in memory, binding them with
 * handleModel or direct setters, and comparing frames, colours, texts and picture order with
 * worked figures. Row heights are asked through the class name, so the sizes a list would reserve
 * are tested apart from the cells that draw them. Tap tests record the numbers passed to the
 * cell's tap block, which are positions counted from 1, with 0 for the header link. Several tests
 * bind a second model to the same cell, because a reused row must drop the header, badge or lines
 * of the previous one. Tests that tap through UIDriver lay out the window first.
 */
#include "tests/home/FloorTestSupport.h"

#include "src/home/content/TLMAreaFloorPhotoTemplet.h"
#include "src/home/content/TLMFloorCarouselTemplet.h"
#include "src/home/content/TLMFloorPhotoTemplet.h"
#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/home/content/TLMSYMargin.h"
#include "src/home/floors/TLFBigSmallTempletView.h"
#include "src/home/floors/TLFFloorCarouselTempletView.h"
#include "src/home/floors/TLFFloorPhotoTempletView.h"
#include "src/home/floors/TLFSYBigSmallCell.h"
#include "src/home/floors/TLFSYControlView.h"
#include "src/home/floors/TLFSYFloorCarouselCell.h"
#include "src/home/floors/TLFSYFloorPhotoCell.h"
#include "src/home/floors/TLFSYJiaoDianTuCell.h"
#include "src/home/floors/TLFSYQiangGouPinDaoCell.h"
#include "src/home/screen/TLFSYCommonHeaderView.h"
#include "src/home/screen/TLFSYMoreFooterView.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLCLoopPageScrollView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UIColor.h"

#include <cmath>

namespace {

// Adds no members of its own; it gives these tests their own suite name while the screen, window,
// cell and model helpers come from FloorViewTest.
class FloorCellsTest : public FloorViewTest { };

// The scale is passed as text because the row height is worked out from it: "640*200" means height
// = width * 200 / 640, while "640*" and "" are incomplete and lead to the default ratio. No
// pictures are set, so tests that need slots add them afterwards.
Ref<TLMPromsCMSTempletItem> photoFloorItem(const std::string& scale, const std::string& name = "")
{
    auto item = FloorViewTest::floor("floorPhotoTemplet", name);
    item->floorPhotoTemplet = std::make_shared<TLMFloorPhotoTemplet>();
    item->floorPhotoTemplet->imgScale = scale;
    return item;
}

Ref<TLMPromsCMSTempletItem> areaFloor(const std::string& name = "")
{
    auto item = FloorViewTest::floor("areaFloorPhotoTemplet", name);
    item->areaFloorPhotoTemplet = std::make_shared<TLMAreaFloorPhotoTemplet>();
    return item;
}

Ref<TLMPromsCMSTempletItem> carouselFloor(const std::string& name = "")
{
    auto item = FloorViewTest::floor("floorCarouselTemplet", name);
    item->floorCarouselTemplet = std::make_shared<TLMFloorCarouselTemplet>();
    return item;
}

// Starts from exactly one big picture, so callers may use bigImgList.front() without a check. The
// other two lists are emptied here whatever the model's constructor put in them, which lets a test
// rely on missing pictures being missing. The count and the order are stored independently of how
// many pictures are really present.
Ref<TLMPromsCMSTempletItem> bigSmallFloor(long long count, long long seqType, const std::string& name = "")
{
    auto item = FloorViewTest::floor("bigSmallTemplet", name);
    item->bigSmallTemplet = std::make_shared<TLMBigSmallTemplet>();
    item->bigSmallTemplet->imgNum = count;
    item->bigSmallTemplet->seqType = seqType;
    item->bigSmallTemplet->bigImgList = { FloorViewTest::image("big") };
    item->bigSmallTemplet->imgList.clear();
    item->bigSmallTemplet->smallImgList.clear();
    return item;
}

// Turns a value that is not a string into "?" instead of skipping it, so positions stay aligned
// and a wrong type cannot pass for the empty string that marks a slot without a picture.
std::vector<std::string> textsOf(const std::vector<Value>& values)
{
    std::vector<std::string> texts;
    for (const auto& value : values)
        texts.push_back(value.json() && value.json()->is_string() ? value.json()->get<std::string>() : "?");
    return texts;
}

}

// The two styles exclude each other: a background picture wins over the name, even when the model
// carries both. The second half measures the name group from its left line to its right line, so
// the check does not depend on how wide the font draws the text.
TEST_F(FloorCellsTest, HeaderDrawsEitherThePictureOrTheNameGroupCentred)
{
    setScreen(375);
    auto withPicture = floor("x", "名字");
    withPicture->backImgUrl = picture("back");
    withPicture->templetPromo = "更多";
    auto header = std::make_shared<TLFSYCommonHeaderView>();
    header->initWithFrame(CGRectMake(0, 0, 375, 40), withPicture);
    EXPECT_FALSE(header->labName()) << "the picture style draws no name";
    ASSERT_TRUE(header->imgvBack());
    // A picture 153 wide is centred in 375: (375 - 153) / 2 = 111, so it ends at 264. The link
    // then fills the space from 15 points after the picture up to 10 points before the header's
    // edge, that is from 279 to 365.
    EXPECT_EQ(header->imgvBack()->frame(), CGRectMake(111, 0, 153, 40));
    ASSERT_TRUE(header->ctrlLink());
    EXPECT_DOUBLE_EQ(header->ctrlLink()->frame().origin.x, 264 + 15);
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(header->ctrlLink()->frame()), 375 - 10);

    // The extra is what the group adds to the measured text width: 66 points without a logo and 89
    // with one, so a logo takes 23 points more.
    struct Case {
        std::string logo;
        double extra;
    };
    for (const auto& c : { Case { "", 66 }, Case { picture("logo"), 89 } }) {
        auto named = floor("x", "楼层名称");
        named->logoImgUrl = c.logo;
        named->displayColor = "FF0000";
        auto view = std::make_shared<TLFSYCommonHeaderView>();
        view->initWithFrame(CGRectMake(0, 0, 375, 40), named);
        ASSERT_TRUE(view->labName());
        double t = view->labName()->frame().size.width;
        EXPECT_GT(t, 0);
        double left = view->viewLeftLine()->frame().origin.x;
        double right = CGRectGetMaxX(view->viewRightLine()->frame());
        EXPECT_NEAR(right - left, t + c.extra, 1e-9) << "logo " << c.logo;
        // Equal distances to both edges mean the group is centred. The label width is read from
        // the view because it depends on the font, so the comparison is made on the outer lines
        // and not on fixed coordinates.
        EXPECT_NEAR(left, 375 - right, 1e-9) << "the group is centred";
        EXPECT_EQ(static_cast<bool>(view->imgvLogo()), !c.logo.empty());
        EXPECT_TRUE(view->labName()->textColor()->isEqual(*TLBExtension::tlColorWithHexString("FF0000")));
        EXPECT_FALSE(view->ctrlLink()) << "no promotion text, no link";
    }

    auto grey = floor("x", "名字");
    // Three digits are not accepted as a short form of a colour. "F00" leads to the grey 999999
    // instead of red, and the side lines take the same fallback as the name.
    grey->displayColor = "F00";
    auto greyHeader = std::make_shared<TLFSYCommonHeaderView>();
    greyHeader->initWithFrame(CGRectMake(0, 0, 375, 40), grey);
    auto expected = TLBExtension::tlColorWithHexString("999999");
    EXPECT_TRUE(greyHeader->labName()->textColor()->isEqual(*expected));
    EXPECT_TRUE(greyHeader->viewLeftLine()->backgroundColor()->isEqual(*expected));
}

// The footer sets its own height: given 128 it ends at 88, which is 40 less. Zero for
// numberOfLines means no limit, and without it the words could not wrap downwards into a column.
TEST_F(FloorCellsTest, FooterStandsTheWordsInAColumnBesideTheTurnedArrow)
{
    auto footer = std::make_shared<TLFSYMoreFooterView>();
    footer->initWithFrame(CGRectMake(0, 0, 35, 128));
    EXPECT_DOUBLE_EQ(footer->frame().size.height, 88);
    EXPECT_EQ(footer->labMore()->text(), "左滑更多");
    EXPECT_EQ(footer->labMore()->numberOfLines, 0);
    EXPECT_DOUBLE_EQ(footer->labMore()->frame().origin.x, 14);
}

// Follows one cell through four models in a row: name and link text, background picture alone,
// neither of them, and finally a margin model of a different class. The last two must leave
// headerView empty, since a reused cell would otherwise show the header of another floor.
TEST_F(FloorCellsTest, TheCellHeaderComesAndGoesWithTheFloorAndItsLinkReportsZero)
{
    setScreen(375);
    auto withHeader = areaFloor("活动");
    withHeader->templetPromo = "更多";
    auto cell = shown(makeCell<TLFSYAreaHuoDongCell>(withHeader));
    cell->handleModel(withHeader);
    std::vector<long long> taps;
    cell->setTapViewBlock([&taps](long long index) { taps.push_back(index); });
    ASSERT_TRUE(cell->headerView);
    // The header hangs on the cell itself and not on its content view, so code that clears the
    // content view's subviews does not remove it. The cell has to take it away when the model
    // changes.
    EXPECT_EQ(cell->headerView->superview(), cell) << "above the content view";
    window()->layoutIfNeeded();
    ASSERT_TRUE(UIDriver::tap(cell->headerView->ctrlLink()));
    EXPECT_EQ(taps, std::vector<long long> { 0 });

    auto onlyPicture = areaFloor();
    onlyPicture->backImgUrl = picture("back");
    cell->handleModel(onlyPicture);
    EXPECT_TRUE(cell->headerView) << "a background picture alone makes a header";

    // Keeps a reference to the old header past the rebinding. Testing headerView alone would not
    // show whether the old view was still attached to the cell; its empty superview does.
    auto old = cell->headerView;
    cell->handleModel(areaFloor());
    EXPECT_FALSE(cell->headerView);
    EXPECT_FALSE(old->superview()) << "the previous row's header is gone";
    cell->handleModel(std::make_shared<TLMSYMargin>());
    EXPECT_FALSE(cell->headerView);
}

// Lists the height of each row kind at three widths. Most kinds scale with the width, the margin
// keeps its fixed height, and a header adds a flat 40 points that do not scale. For the regional
// floor at 375 that is 375 * 16 / 75 = 80, or 120 with a header.
TEST_F(FloorCellsTest, RowSizesFollowTheScreenWidthAndTheHeader)
{
    auto margin = std::make_shared<TLMSYMargin>();
    margin->numHeight = 10;
    struct Case {
        std::string what;
        std::string cellClass;
        Ref<NSObject> model;
        double height320;
        double height375;
        double height414;
    };
    // The carousel adds a fixed 120 to a scaled part: 375 * 265 / 750 = 132.5, so 252.5 in total.
    // A photo row with a complete scale uses it, giving 320 * 200 / 640 = 100. With an incomplete
    // or empty scale it uses 160 / 750, giving 80 at 375. The focus photo has a name but gains no
    // 40 points.
    const std::vector<Case> cases {
        { "margin of 10", "TLFSYMarginCell", margin, 10, 10, 10 },
        { "margin without height", "TLFSYMarginCell", std::make_shared<TLMSYMargin>(), 0, 0, 0 },
        { "regional", "TLFSYAreaHuoDongCell", areaFloor(), 320 * 16 / 75.0, 80, 414 * 16 / 75.0 },
        { "regional with header", "TLFSYAreaHuoDongCell", areaFloor("名"), 320 * 16 / 75.0 + 40, 120,
            414 * 16 / 75.0 + 40 },
        { "carousel", "TLFSYFloorCarouselCell", carouselFloor(), 320 * 265 / 750.0 + 120, 252.5,
            414 * 265 / 750.0 + 120 },
        { "carousel with header", "TLFSYFloorCarouselCell", carouselFloor("名"), 320 * 265 / 750.0 + 160, 292.5,
            414 * 265 / 750.0 + 160 },
        { "photo 640*200", "TLFSYFloorPhotoCell", photoFloorItem("640*200"), 100, 375 * 200 / 640.0,
            414 * 200 / 640.0 },
        { "photo 640* with header", "TLFSYFloorPhotoCell", photoFloorItem("640*", "名"), 320 * 160 / 750.0 + 40, 120,
            414 * 160 / 750.0 + 40 },
        { "photo without scale", "TLFSYFloorPhotoCell", photoFloorItem(""), 320 * 160 / 750.0, 80, 414 * 160 / 750.0 },
        { "focus photo, header not reserved", "TLFSYJiaoDianTuCell", floor("focusPhotoListTemplet", "名"),
            320 * 0.35625, 375 * 0.35625, 414 * 0.35625 },
        { "daily photos", "TLFSYPuTongGuangGaoCell", floor("dailyPhotosTemplet"), 320 * 16 / 75.0, 80,
            414 * 16 / 75.0 },
        { "big-small 4", "TLFSYBigSmall4Cell", bigSmallFloor(4, 1), 320 / 1.875, 200, 414 / 1.875 },
        { "big-small 3 with header", "TLFSYBigSmall3Cell", bigSmallFloor(3, 1, "名"), 320 / 1.875 + 40, 240,
            414 / 1.875 + 40 },
    };
    for (double width : { 320.0, 375.0, 414.0 }) {
        setScreen(width);
        for (const auto& c : cases) {
            auto size = TLFSYBaseCell::sizeOfCellClass(c.cellClass, c.model);
            // Comparing doubles with == is exact here because the width comes straight from the
            // literals 320, 375 and 414.
            double expected = width == 320 ? c.height320 : width == 375 ? c.height375 : c.height414;
            EXPECT_DOUBLE_EQ(size.width, width) << c.what << " at " << width;
            EXPECT_NEAR(size.height, expected, 1e-9) << c.what << " at " << width;
            // The class operation others call by name answers as the typed size the home screen asks.
            auto byName = TLFSYBaseCell::sizeFromValue(
                ClassRegistry::shared().perform(c.cellClass, "sizeWithModel:", { Value(c.model) }));
            EXPECT_EQ(byName, size) << c.what << " at " << width;
        }
    }
}

// Goes through four cell kinds with one shared recorder, emptied before each new kind. The block
// is set after handleModel in each case, so views already built by the binding must still reach a
// block that arrives later.
TEST_F(FloorCellsTest, EveryCellReportsItsTapIndices)
{
    setScreen(375);
    std::vector<long long> taps;
    auto record = [&taps](long long index) { taps.push_back(index); };

    // Banner pages: the page + 1, counted in the filtered list.
    auto focus = floor("focusPhotoListTemplet");
    // The same entry is used for both pages and has no picture. The list must still hold two
    // pages, because dropping one would shift the numbers: page index 1 has to report 2. The click
    // block is called directly, so this cell needs no window or layout.
    auto photo = std::make_shared<TLMFocusPhotoListItem>();
    photo->promsType = 1;
    focus->focusPhotoListTemplet = { photo, photo };
    auto focusCell = makeCell<TLFSYJiaoDianTuCell>(focus);
    focusCell->handleModel(focus);
    focusCell->setTapViewBlock(record);
    EXPECT_EQ(focusCell->loopView()->maryData().size(), 2u) << "an entry without a picture keeps its page";
    focusCell->loopView()->viewClickBlock(1);
    EXPECT_EQ(taps, std::vector<long long> { 2 });

    // Carousel: main 1, small + 2.
    taps.clear();
    auto carousel = carouselFloor();
    carousel->floorCarouselTemplet->imgInfo = image(picture("main"));
    carousel->floorCarouselTemplet->imgList = { image(picture("s0")), image(picture("s1")), image(picture("s2")) };
    auto carouselCell = shown(makeCell<TLFSYFloorCarouselCell>(carousel));
    carouselCell->handleModel(carousel);
    carouselCell->setTapViewBlock(record);
    window()->layoutIfNeeded();
    ASSERT_TRUE(UIDriver::tap(carouselCell->carouselView()->imgvMain()));
    // Small pictures start at 2 because the main picture takes 1, so row 2 of the strip reports 2
    // + 2 = 4. The cell is looked up after the window's layout, when the strip has had its chance
    // to create it.
    auto strip = carouselCell->carouselView()->collectionView();
    ASSERT_TRUE(UIDriver::tap(strip->cellForItemAtIndexPath(NSIndexPath::indexPathForRow(2, 0))));
    EXPECT_EQ(taps, (std::vector<long long> { 1, 4 }));

    // Photo row: the slot + 1; a slot beyond the pictures is inert.
    taps.clear();
    auto photoRow = photoFloorItem("750*200");
    // Three slots are asked for but two pictures given, so the third slot exists as a view with
    // nothing behind it. Its tap result is left unchecked, since what counts is that the record
    // still holds just the 2 from the second slot.
    photoRow->floorPhotoTemplet->imgRowNum = 3;
    photoRow->floorPhotoTemplet->borderDisplay = 2;
    photoRow->floorPhotoTemplet->imgList = { image(picture("p0")), image(picture("p1")) };
    auto photoCell = shown(makeCell<TLFSYFloorPhotoCell>(photoRow));
    photoCell->handleModel(photoRow);
    photoCell->setTapViewBlock(record);
    window()->layoutIfNeeded();
    const auto& slots = photoCell->templetView()->slots();
    ASSERT_EQ(slots.size(), 3u);
    ASSERT_TRUE(UIDriver::tap(slots[1]));
    UIDriver::tap(slots[2]);
    EXPECT_EQ(taps, std::vector<long long> { 2 });

    // Big-small: the slot + 1.
    taps.clear();
    auto bigSmall = bigSmallFloor(4, 1);
    auto bigSmallCell = shown(makeCell<TLFSYBigSmall4Cell>(bigSmall));
    bigSmallCell->handleModel(bigSmall);
    bigSmallCell->setTapViewBlock(record);
    window()->layoutIfNeeded();
    ASSERT_TRUE(UIDriver::tap(bigSmallCell->templetView->imgvWithIndex(0)));
    ASSERT_TRUE(UIDriver::tap(bigSmallCell->templetView->imgvWithIndex(3)));
    EXPECT_EQ(taps, (std::vector<long long> { 1, 4 }));

    // Blocks hold their cell weakly: a dropped cell reports nothing.
    taps.clear();
    // The block is copied and the loop view kept alive on purpose, so the cell is what goes away.
    // If the block held the cell strongly, the cell would survive the reset and forward(0) would
    // record a 1.
    auto forward = focusCell->loopView()->viewClickBlock;
    auto loop = focusCell->loopView();
    focusCell.reset();
    forward(0);
    EXPECT_TRUE(taps.empty());
}

// In these cases border 1 draws one line more than the picture count (2 pictures, 3 lines) and
// border 2 one line fewer (3 pictures, 2 lines). Border 0 draws none. The number of lines follows
// the count set by setIntImgNum, not the two pictures handed over.
TEST_F(FloorCellsTest, PhotoRowsDrawTheirSeparatorsByBorderType)
{
    struct Case {
        long long count;
        long long border;
        size_t lines;
    };
    for (const auto& c : { Case { 3, 2, 2 }, Case { 1, 1, 2 }, Case { 0, 3, 1 }, Case { 3, 0, 0 }, Case { 2, 1, 3 } }) {
        auto view = std::make_shared<TLFFloorPhotoTempletView>();
        view->initWithFrame(CGRectMake(0, 0, 300, 100), c.border);
        view->setIntImgNum(c.count);
        view->setImageList({ Value(picture("a")), Value(picture("b")) });
        size_t lines = 0;
        // Lines are recognised by not being image views, so a new kind of decoration added to this
        // view would be counted as a line. The smaller side is taken as the thickness, which works
        // for upright and level lines alike.
        for (const auto& subview : view->subviews())
            if (!std::dynamic_pointer_cast<TLBImageView>(subview)) {
                ++lines;
                EXPECT_DOUBLE_EQ(std::min(subview->frame().size.width, subview->frame().size.height), 0.5);
            }
        EXPECT_EQ(lines, c.lines) << c.count << " pictures, border " << c.border;
    }
    // An empty picture list builds nothing at all, neither slots nor lines, even though the count
    // of 3 and border 1 would otherwise call for both.
    auto untouched = std::make_shared<TLFFloorPhotoTempletView>();
    untouched->initWithFrame(CGRectMake(0, 0, 300, 100), 1);
    untouched->setIntImgNum(3);
    untouched->setImageList({});
    EXPECT_TRUE(untouched->subviews().empty());
}

// Slot numbers follow reading order, so the big picture is the first slot in order 1 and the last
// in order 2. Changing the order on a live view must move the existing slots, which is checked by
// setting it after initWithFrame.
TEST_F(FloorCellsTest, BigSmallSlotsFollowTheOrder)
{
    setScreen(375);
    CGRect frame = CGRectMake(0, 0, 300, 160);
    auto three = std::make_shared<TLFBigSmall3Templet>();
    // The share of 0.7 has no influence on the three-picture block: its big picture is 150 wide,
    // half of 300. In order 0 the second slot keeps that width but has no height.
    three->fltBigPercent = 0.7;
    three->initWithFrame(frame, 2);
    EXPECT_EQ(three->imgvWithIndex(0)->frame(), CGRectMake(0, 0, 150, 80));
    EXPECT_EQ(three->imgvWithIndex(2)->frame(), CGRectMake(150, 0, 150, 160)) << "the big picture last";
    three->setEnumSeqType(0);
    EXPECT_EQ(three->imgvWithIndex(1)->frame(), CGRectMake(0, 0, 150, 0));

    auto four = std::make_shared<TLFBigSmall4Templet>();
    // With a share of 0.5 the big picture takes 150 of 300. The other 150 hold a picture across
    // the top and two below it, each 75 wide and 80 high, so the last one starts at 150 + 75 =
    // 225.
    four->initWithFrame(frame, 1, 0.5);
    EXPECT_EQ(four->imgvWithIndex(0)->frame(), CGRectMake(0, 0, 150, 160));
    EXPECT_EQ(four->imgvWithIndex(3)->frame(), CGRectMake(225, 80, 75, 80));
    // A share of zero or less is ignored and the default 0.4 stays. The big picture is then 300 *
    // 0.4 = 120 wide and, standing last, starts at 300 - 120 = 180.
    for (double share : { 0.0, -1.0 }) {
        auto kept = std::make_shared<TLFBigSmall4Templet>();
        kept->initWithFrame(frame, 0, share);
        EXPECT_DOUBLE_EQ(kept->fltBigPercent, 0.4);
        EXPECT_EQ(kept->imgvWithIndex(3)->frame(), CGRectMake(180, 0, 120, 160)) << "order 0 lays out as order 2";
    }

    auto five = std::make_shared<TLFBigSmall5Templet>();
    five->initWithFrame(frame, 2, -1);
    EXPECT_DOUBLE_EQ(five->fltBigPercent, -1) << "the five-picture block takes any share";
    auto fiveFirst = std::make_shared<TLFBigSmall5Templet>();
    // The big picture takes 300 * 0.4 = 120, and the remaining 180 are split into two columns of
    // 90. The last small picture therefore starts at 120 + 90 = 210 in order 1. In order 2 the
    // small ones start at 0 and the big one at 180.
    fiveFirst->initWithFrame(frame, 1, 0.4);
    EXPECT_EQ(fiveFirst->imgvWithIndex(4)->frame(), CGRectMake(210, 80, 90, 80));
    fiveFirst->setEnumSeqType(2);
    EXPECT_EQ(fiveFirst->imgvWithIndex(0)->frame(), CGRectMake(0, 0, 90, 80));
    EXPECT_EQ(fiveFirst->imgvWithIndex(4)->frame(), CGRectMake(180, 0, 120, 160));
    // Order 7 is not a known order. The slot ends up with an empty frame instead of keeping the
    // place it had under order 2.
    fiveFirst->setEnumSeqType(7);
    EXPECT_EQ(fiveFirst->imgvWithIndex(2)->frame(), CGRectZero);
}

// A scale of 3 makes one pixel a third of a point, so a line with a fixed thickness of 0.5 or 1
// would fail here. The tolerance only absorbs rounding in the division.
TEST_F(FloorCellsTest, BigSmallLinesAreOnePixelAndReplacedWhenSetAgain)
{
    setScreen(375, 667, 3);
    auto lineCount = [](const TLFBigSmallTempletView& view) {
        size_t count = 0;
        for (const auto& subview : view.subviews())
            if (std::dynamic_pointer_cast<TLFBigSmallLineView>(subview)) {
                ++count;
                auto size = subview->frame().size;
                EXPECT_NEAR(std::min(size.width, size.height), 1.0 / 3, 1e-12);
            }
        return count;
    };
    auto four = std::make_shared<TLFBigSmall4Templet>();
    four->initWithFrame(CGRectMake(0, 0, 300, 160), 1, 0.4);
    // The same view goes through the whole list, so lines left over from one border type would
    // raise the next count. The unlisted type 9 gives 3 lines, as type 2 does. Returning to 1 at
    // the end must give 5 again.
    for (auto [border, lines] : std::vector<std::pair<long long, size_t>> {
             { 0, 0 }, { 1, 5 }, { 2, 3 }, { 3, 4 }, { 4, 4 }, { 9, 3 }, { 1, 5 } }) {
        four->setEnumBorderDisplayType(border);
        EXPECT_EQ(lineCount(*four), lines) << "border " << border;
    }
    four->setEnumBorderDisplayType(1);
    EXPECT_EQ(lineCount(*four), 5u) << "set twice leaves one set";
}

// The position in the list decides which slot a picture lands in, so a missing picture must leave
// an empty string and not close the gap. Otherwise the later pictures would move to wrong slots
// and their taps would report wrong numbers.
TEST_F(FloorCellsTest, BigSmallCellsHandOverTheirPicturesInSlotOrder)
{
    setScreen(375);
    auto addresses = [](const Ref<TLMPromsCMSTempletItem>& item, auto cell) {
        cell->handleModel(item);
        return textsOf(cell->templetView->imageList());
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(addresses(bigSmallFloor(3, 1), makeCell<TLFSYBigSmall3Cell>(nullptr)), (Texts { "big", "", "" }));
    EXPECT_EQ(addresses(bigSmallFloor(3, 2), makeCell<TLFSYBigSmall3Cell>(nullptr)), (Texts { "", "", "big" }));

    auto four = bigSmallFloor(4, 2);
    // One middle picture has a slot in the four-picture block, so "mid2" is left out. After the
    // big and middle lists are emptied, order 1 still keeps their two places free and the small
    // pictures stay in slots 2 and 3.
    four->bigSmallTemplet->imgList = { image("mid"), image("mid2") };
    four->bigSmallTemplet->smallImgList = { image("s1"), image("s2") };
    EXPECT_EQ(addresses(four, makeCell<TLFSYBigSmall4Cell>(nullptr)), (Texts { "mid", "s1", "s2", "big" }));
    four->bigSmallTemplet->imgList.clear();
    four->bigSmallTemplet->bigImgList.clear();
    four->bigSmallTemplet->seqType = 1;
    EXPECT_EQ(addresses(four, makeCell<TLFSYBigSmall4Cell>(nullptr)), (Texts { "", "", "s1", "s2" }));

    auto five = bigSmallFloor(5, 2);
    five->bigSmallTemplet->smallImgList = { image("s1"), image("s2") };
    EXPECT_EQ(addresses(five, makeCell<TLFSYBigSmall5Cell>(nullptr)), (Texts { "big", "", "", "s1", "s2" }));
}

// The badge belongs to whichever slot holds the big picture, so it has to follow the order: slot 3
// for four pictures in order 2. Rebinding the cell to a floor without a profit must take the badge
// away again.
TEST_F(FloorCellsTest, TheWalletProfitSitsOnTheBigPictureAndGoesOnReuse)
{
    setScreen(375);
    auto wallet = [](long long count, long long seqType) {
        auto item = bigSmallFloor(count, seqType);
        item->bigSmallTemplet->bigImgList.front()->promsType = TLFSYBigSmallCell::walletPromsType;
        item->bigSmallTemplet->bigImgList.front()->profit = "7.2";
        return item;
    };
    // Tries five indices for both block sizes. The four-picture block has no fifth slot, which is
    // why the slot is tested before its tag is searched. The result -1 stands for no badge in any
    // slot.
    auto badgeSlot = [](const TLFSYBigSmallCell& cell) -> long long {
        for (long long i = 0; i < 5; ++i)
            if (auto slot = cell.templetView->imgvWithIndex(i);
                slot && slot->viewWithTag(TLFSYBigSmallCell::profitBadgeTag))
                return i;
        return -1;
    };
    auto four = makeCell<TLFSYBigSmall4Cell>(nullptr);
    four->handleModel(wallet(4, 2));
    EXPECT_EQ(badgeSlot(*four), 3);
    auto badge = std::dynamic_pointer_cast<TLBLabel>(
        four->templetView->imgvWithIndex(3)->viewWithTag(TLFSYBigSmallCell::profitBadgeTag));
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->text(), "7.2%");
    EXPECT_DOUBLE_EQ(badge->frame().origin.y, four->templetView->imgvWithIndex(3)->bounds().size.height / 2);

    auto five = makeCell<TLFSYBigSmall5Cell>(nullptr);
    five->handleModel(wallet(5, 2));
    EXPECT_EQ(badgeSlot(*five), 0) << "the five-picture block always has the big picture first";

    four->handleModel(bigSmallFloor(4, 2));
    EXPECT_EQ(badgeSlot(*four), -1);
    // Searches from the cell down, so a badge that was merely moved out of its slot and left
    // elsewhere in the cell would be found as well.
    EXPECT_FALSE(four->viewWithTag(TLFSYBigSmallCell::profitBadgeTag));
}

// The strip is looked up by class name at run time, so the cell must work whether or not that
// class is registered. The header and the height relation are checked in both situations; the
// strip's position only when there is one.
TEST_F(FloorCellsTest, TheRushBuyCellHostsTheStripMadeByName)
{
    setScreen(375);
    auto cell = makeCell<TLFSYQiangGouPinDaoCell>(nullptr);
    if (!ClassRegistry::shared().find(TLFSYQiangGouPinDaoCell::viewClassName)) {
        EXPECT_FALSE(cell->pinDaoView()) << "without the strip's class the cell stays empty";
    }
    auto model = floor("rushBuyTemplet", "抢购");
    cell->handleModel(model);
    ASSERT_TRUE(cell->headerView);
    // The strip's session and countdown stand below the floor's header, the row grown by it.
    EXPECT_EQ(TLFSYQiangGouPinDaoCell::sizeWithModel(model).height,
        TLFSYBaseCell::sizeOfCellClass(TLFSYQiangGouPinDaoCell::viewClassName, model).height
            + TLFSYBaseCell::headerHeight);
    if (auto strip = cell->pinDaoView()) {
        EXPECT_EQ(strip->frame().origin.y, cell->headerBottom());
    }
}
