/*
 * Runs a collection view with a flow layout in a window and checks item frames, cell reuse,
 * reloads, selection and scrolling. One Items object is both data source and delegate: it supplies
 * the counts, sizes and labelled views, and logs the callbacks. A test sets up the layout and the
 * items, calls makeCollection, then reads frames or drives the view with UIDriver. Animated
 * scrolling ends when the test advances Clock.
 */
#include "platform/ui/UICollectionView.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The counters belong to the class and not to a cell, so a test can tell new cells from reused
// ones. They would run on from test to test, so SetUp sets them to zero.
class LabelCell : public UICollectionViewCell {
public:
    static inline int made = 0;
    static inline int reused = 0;

    Ref<UILabel> label = std::make_shared<UILabel>();

    LabelCell() { ++made; }
    void initWithFrame(const CGRect& frame) override
    {
        // The base call comes first because the label then takes the bounds it has set.
        UICollectionViewCell::initWithFrame(frame);
        label->initWithFrame(bounds());
        contentView()->addSubview(label);
    }
    void prepareForReuse() override
    {
        UICollectionViewCell::prepareForReuse();
        ++reused;
    }
};

class LabelHeader : public UICollectionReusableView {
public:
    Ref<UILabel> label = std::make_shared<UILabel>();
    void initWithFrame(const CGRect& frame) override
    {
        UICollectionReusableView::initWithFrame(frame);
        label->initWithFrame(bounds());
        addSubview(label);
    }
};

// Items "s-i"; sizes from `sizes` when set, else the layout's.
class Items : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
public:
    // One entry for each section, holding its number of items: { 2, 0, 3 } is three sections with
    // the middle one empty.
    std::vector<long> counts { 20 };
    std::function<CGSize(const NSIndexPath&)> sizes;
    std::vector<std::string> log;

    std::optional<long> numberOfSectionsInCollectionView(UICollectionView&) override
    {
        return static_cast<long>(counts.size());
    }
    // The section is used as an index into counts, so it must be below the number of sections
    // reported above.
    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override
    {
        return counts[static_cast<size_t>(section)];
    }
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(
        UICollectionView& view, const NSIndexPath& path) override
    {
        // A cell from the queue may still carry another item's text, so the text is set on each
        // request. A view of another class becomes null here.
        auto cell = std::dynamic_pointer_cast<LabelCell>(view.dequeueReusableCellWithReuseIdentifier("item", path));
        if (cell)
            cell->label->setText(std::to_string(path.section()) + "-" + std::to_string(path.item()));
        return cell;
    }
    Ref<UICollectionReusableView> collectionViewViewForSupplementaryElementOfKindAtIndexPath(
        UICollectionView& view, const std::string& kind, const NSIndexPath& path) override
    {
        auto header
            = std::dynamic_pointer_cast<LabelHeader>(view.dequeueReusableSupplementaryViewOfKind(kind, "header", path));
        if (header)
            header->label->setText("section " + std::to_string(path.section()));
        return header;
    }
    std::optional<CGSize> collectionViewLayoutSizeForItemAtIndexPath(
        UICollectionView&, UICollectionViewLayout&, const NSIndexPath& path) override
    {
        // With no function set, the empty answer leaves the size to the layout's itemSize.
        if (!sizes)
            return std::nullopt;
        return sizes(path);
    }
    void collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& path) override
    {
        log.push_back("didSelect " + path.description());
    }
    void collectionViewDidDeselectItemAtIndexPath(UICollectionView&, const NSIndexPath& path) override
    {
        log.push_back("didDeselect " + path.description());
    }
    void scrollViewDidEndScrollingAnimation(UIScrollView& view) override
    {
        log.push_back("didEndScrollingAnimation " + NSStringFromCGPoint(view.contentOffset()));
    }
};

class UICollectionViewTest : public testing::Test {
protected:
    // The application object and the counters outlive a test, so they are reset before anything is
    // built.
    void SetUp() override
    {
        UIApplication::sharedApplication()->resetForTesting();
        LabelCell::made = 0;
        LabelCell::reused = 0;
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->makeKeyAndVisible();
        items = std::make_shared<Items>();
        layout = std::make_shared<UICollectionViewFlowLayout>();
    }
    void TearDown() override { UIApplication::sharedApplication()->resetForTesting(); }

    // Uses the layout and items the fixture holds at the time of the call, so a test that replaces
    // the layout does it first. The identifiers registered here are the ones Items dequeues by.
    Ref<UICollectionView> makeCollection(CGSize size)
    {
        auto view = std::make_shared<UICollectionView>();
        view->initWithFrame(CGRectMake(0, 0, size.width, size.height), layout);
        view->registerClass<LabelCell>("item");
        view->registerClass<LabelHeader>(UICollectionElementKindSectionHeader, "header");
        view->setDataSource(items);
        view->setDelegate(items);
        window->addSubview(view);
        return view;
    }

    Ref<UIWindow> window;
    Ref<Items> items;
    Ref<UICollectionViewFlowLayout> layout;
};

TEST_F(UICollectionViewTest, FlowLayoutPlacesItemsInLines)
{
    // In the first case 3 × 100 + 2 × 10 = 320 fills the width, and the seventh item is centred at
    // (320 - 100) / 2 = 110. In the second, the insets leave 290 and three items take 270, so the
    // two gaps are 10 each, giving x 15, 115 and 215. Its last line of two is spread to the same
    // ends. Header 30 plus inset 10 puts the first line at 40, the next at 90, and the footer at
    // 90 + 40 + 10 = 140.
    struct Case {
        const char* name;
        UICollectionViewScrollDirection direction;
        CGSize viewSize;
        CGSize itemSize;
        CGFloat lineSpacing;
        CGFloat interitemSpacing;
        UIEdgeInsets inset;
        CGSize header;
        CGSize footer;
        long items;
        // Set in the last case, where it overrides the 50 by 50 itemSize. Two items fit a line, so
        // the first line is 30 high and item 0, 20 high, sits at (30 - 20) / 2 = 5. The second
        // line starts at 30 + 10 = 40, and item 2 at 45.
        std::function<CGSize(const NSIndexPath&)> sizes;
        std::vector<std::string> frames; // Item 0 on, then the header and footer when there are any.
        CGSize contentSize;
    } cases[] = {
        { "three to a line, the last alone and centred", UICollectionViewScrollDirection::Vertical, { 320, 400 },
            { 100, 50 }, 10, 10, {}, {}, {}, 7, {},
            { "{{0, 0}, {100, 50}}", "{{110, 0}, {100, 50}}", "{{220, 0}, {100, 50}}", "{{0, 60}, {100, 50}}",
                "{{110, 60}, {100, 50}}", "{{220, 60}, {100, 50}}", "{{110, 120}, {100, 50}}" },
            { 320, 170 } },
        { "insets, header and footer; lines spread to the full width", UICollectionViewScrollDirection::Vertical,
            { 320, 400 }, { 90, 40 }, 10, 5, { 10, 15, 10, 15 }, { 0, 30 }, { 0, 20 }, 5, {},
            { "{{15, 40}, {90, 40}}", "{{115, 40}, {90, 40}}", "{{215, 40}, {90, 40}}", "{{15, 90}, {90, 40}}",
                "{{215, 90}, {90, 40}}", "{{0, 0}, {320, 30}}", "{{0, 140}, {320, 20}}" },
            { 320, 160 } },
        { "a horizontal strip of pages", UICollectionViewScrollDirection::Horizontal, { 320, 160 }, { 320, 160 }, 0, 0,
            {}, {}, {}, 3, {}, { "{{0, 0}, {320, 160}}", "{{320, 0}, {320, 160}}", "{{640, 0}, {320, 160}}" },
            { 960, 160 } },
        { "delegate sizes, centred in the line's height", UICollectionViewScrollDirection::Vertical, { 320, 400 },
            { 50, 50 }, 10, 10, {}, {}, {}, 4,
            [](const NSIndexPath& path) { return CGSizeMake(150, 20 + 10 * path.item()); },
            { "{{0, 5}, {150, 20}}", "{{170, 0}, {150, 30}}", "{{0, 45}, {150, 40}}", "{{170, 40}, {150, 50}}" },
            { 320, 90 } },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Replaces the fixture's layout so that no setting carries over from the row before;
        // makeCollection below picks up the new one.
        layout = std::make_shared<UICollectionViewFlowLayout>();
        layout->setScrollDirection(row.direction);
        layout->setItemSize(row.itemSize);
        layout->setMinimumLineSpacing(row.lineSpacing);
        layout->setMinimumInteritemSpacing(row.interitemSpacing);
        layout->setSectionInset(row.inset);
        layout->setHeaderReferenceSize(row.header);
        layout->setFooterReferenceSize(row.footer);
        items->counts = { row.items };
        items->sizes = row.sizes;
        auto view = makeCollection(row.viewSize);

        std::vector<std::string> frames;
        for (long item = 0; item < row.items; ++item)
            frames.push_back(NSStringFromCGRect(view->layoutAttributesForItemAtIndexPath({ 0, item })->frame));
        for (auto kind : { UICollectionElementKindSectionHeader, UICollectionElementKindSectionFooter }) {
            // A kind whose reference size is zero must give null here, so it adds nothing to the
            // list.
            if (auto attributes = layout->layoutAttributesForSupplementaryViewOfKind(kind, { 0, 0 }))
                frames.push_back(NSStringFromCGRect(attributes->frame));
        }
        EXPECT_EQ(frames, row.frames);
        EXPECT_EQ(view->contentSize(), row.contentSize);
        view->removeFromSuperview();
    }
}

// Each section's items are found after the sections, headers and footers before them; an item a section does not
// have is none.
TEST_F(UICollectionViewTest, FlowLayoutFindsItemsOfEverySection)
{
    layout->setItemSize(CGSizeMake(320, 50));
    layout->setMinimumLineSpacing(0);
    layout->setHeaderReferenceSize(CGSizeMake(0, 30));
    layout->setFooterReferenceSize(CGSizeMake(0, 20));
    // The empty section still takes its header and footer. Section 0 ends at 30 + 2 × 50 + 20 =
    // 150, section 1 at 200, and the items of section 2 start after its header, at 230.
    items->counts = { 2, 0, 3 };
    auto view = makeCollection(CGSizeMake(320, 400));
    view->layoutIfNeeded();
    auto frameOf = [&](NSIndexPath path) {
        auto attributes = layout->layoutAttributesForItemAtIndexPath(path);
        return attributes ? NSStringFromCGRect(attributes->frame) : std::string("none");
    };
    std::vector<std::string> frames;
    // Three real items come first. The rest are one past the end of a section, an item in the
    // empty section, a section past the last, and negative numbers; each must give null and not a
    // neighbour's frame.
    for (auto path : { NSIndexPath(0, 1), NSIndexPath(2, 0), NSIndexPath(2, 2), NSIndexPath(0, 2), NSIndexPath(1, 0),
             NSIndexPath(2, 3), NSIndexPath(3, 0), NSIndexPath(-1, 0), NSIndexPath(0, -1) })
        frames.push_back(frameOf(path));
    EXPECT_EQ(frames,
        (std::vector<std::string> { "{{0, 80}, {320, 50}}", "{{0, 230}, {320, 50}}", "{{0, 330}, {320, 50}}", "none",
            "none", "none", "none", "none", "none" }));
    items->counts = { 1 };
    // No layout call follows, so the layout has to have dropped its old sections by the time it is
    // asked.
    view->reloadData();
    EXPECT_EQ(frameOf({ 0, 0 }), "{{0, 30}, {320, 50}}");
    EXPECT_EQ(frameOf({ 2, 0 }), "none") << "a section gone with the reload";
}

TEST_F(UICollectionViewTest, OnlyVisibleItemsAreBuiltAndReused)
{
    // The header ends at 30, so item 3 starts at 180 and shows its top 20 points in a view 200
    // high. Item 4 starts at 230 and is not built.
    layout->setItemSize(CGSizeMake(320, 50));
    layout->setMinimumLineSpacing(0);
    layout->setHeaderReferenceSize(CGSizeMake(0, 30));
    auto view = makeCollection(CGSizeMake(320, 200));
    EXPECT_EQ(UIDriver::visibleTexts(view), (std::vector<std::string> { "section 0", "0-0", "0-1", "0-2", "0-3" }));
    EXPECT_EQ(LabelCell::made, 4);

    // Item 1 ends at 30 + 2 × 50 = 130, and an item that merely touches the edge does not count as
    // visible. The view now reaches to 330, the end of item 5.
    ASSERT_TRUE(UIDriver::scrollTo(view, CGPointMake(0, 130)));
    EXPECT_EQ(UIDriver::visibleTexts(view), (std::vector<std::string> { "0-2", "0-3", "0-4", "0-5" }));
    EXPECT_EQ(LabelCell::made, 4);
    // The cells of items 0 and 1 now serve items 4 and 5, so nothing new is made.
    EXPECT_EQ(LabelCell::reused, 2);
    EXPECT_EQ(view->indexPathsForVisibleItems().front(), NSIndexPath(0, 2));
    EXPECT_EQ(view->cellForItemAtIndexPath({ 0, 0 }), nullptr);
    // The point is in content coordinates: y 135 falls in item 2, which runs from 130 to 180.
    EXPECT_EQ(view->indexPathForItemAtPoint(CGPointMake(10, 135)), NSIndexPath(0, 2));
}

TEST_F(UICollectionViewTest, AReloadKeepsTheViewsItReusesAndTakesOutTheRest)
{
    layout->setItemSize(CGSizeMake(320, 50));
    layout->setMinimumLineSpacing(0);
    auto view = makeCollection(CGSizeMake(320, 200));
    window->layoutIfNeeded();
    auto cells = view->visibleCells();
    ASSERT_EQ(cells.size(), 4u);
    // A view the app hid itself keeps its state through the reload.
    auto hidden = view->cellForItemAtIndexPath({ 0, 0 });
    hidden->setHidden(true);
    // The reuse queue gives the last view in first: the one of the last item comes back for the first.
    auto reused = view->cellForItemAtIndexPath({ 0, 3 });

    // Four cells go back and two are wanted. Item 3's cell serves item 0 and item 2's serves item
    // 1, so the cells of items 0 and 1 are the ones taken out.
    items->counts = { 2 };
    view->reloadData();
    window->layoutIfNeeded();
    EXPECT_EQ(UIDriver::visibleTexts(view), (std::vector<std::string> { "0-0", "0-1" }));
    EXPECT_EQ(LabelCell::made, 4);
    size_t managed = 0;
    for (auto& subview : view->subviews()) {
        if (std::dynamic_pointer_cast<LabelCell>(subview)) {
            ++managed;
            EXPECT_FALSE(subview->isHidden());
        }
    }
    EXPECT_EQ(managed, 2u) << "the views no item took are out of the collection";
    EXPECT_EQ(reused->superview(), view);
    EXPECT_EQ(view->cellForItemAtIndexPath({ 0, 0 }), reused);
    // The test's own reference keeps the cell alive, so it can still be asked after the collection
    // let it go.
    EXPECT_EQ(hidden->superview(), nullptr);
    EXPECT_TRUE(hidden->isHidden());
}

TEST_F(UICollectionViewTest, TapsSelectAndScrollingToAnItemEndsOnTheClock)
{
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setItemSize(CGSizeMake(320, 160));
    layout->setMinimumLineSpacing(0);
    items->counts = { 3 };
    auto view = makeCollection(CGSizeMake(320, 160));
    view->pagingEnabled = true;

    ASSERT_TRUE(UIDriver::tap(view->cellForItemAtIndexPath({ 0, 0 })));
    // The clock does not move before the next two taps, so the scroll has not ended yet. Item 2
    // must already be there to tap, and the end of the scroll is logged after both taps.
    view->scrollToItemAtIndexPath({ 0, 2 }, UICollectionViewScrollPosition::None, true);
    ASSERT_TRUE(UIDriver::tapText(view, "0-2"));
    ASSERT_TRUE(UIDriver::tapText(view, "0-2"));
    Clock::advance(UIScrollView::scrollAnimationDuration);

    // Choosing another item deselects the old one first. The second tap on item 2 reports
    // didSelect again with no didDeselect, and the item stays selected.
    EXPECT_EQ(items->log,
        (std::vector<std::string> { "didSelect {0, 0}", "didDeselect {0, 0}", "didSelect {0, 2}", "didSelect {0, 2}",
            "didEndScrollingAnimation {640, 0}" }));
    EXPECT_EQ(view->indexPathsForSelectedItems(), (std::vector<NSIndexPath> { { 0, 2 } }));
    EXPECT_TRUE(view->cellForItemAtIndexPath({ 0, 2 })->isSelected());

    // A swipe back one page settles there.
    ASSERT_TRUE(UIDriver::drag(view, CGPointMake(100, 0), CGPointMake(800, 0)));
    Clock::advance(1);
    // The two points of the drag are 700 apart, more than two pages of 320, yet the offset goes
    // back just one page, from 640 to 320.
    EXPECT_EQ(view->contentOffset(), CGPointMake(320, 0));
    EXPECT_EQ(view->indexPathsForVisibleItems(), (std::vector<NSIndexPath> { { 0, 1 } }));
}

}
