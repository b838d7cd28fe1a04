/*
 * Checks that a section's header is held at the top of the visible area while the section scrolls
 * past, and is pushed up by the section's end. One view is set up once and then taken through a
 * table of pin and scroll offsets. After each layout pass the header positions are read one by one
 * and again from the attributes of the visible rect, and both must agree.
 */
#include "platform/ui/PinnedHeaderFlowLayout.h"

#include "platform/ui/UICollectionView.h"

#include <gtest/gtest.h>

namespace {

// Two sections of ten 50-point items, two to a line, under 30-point headers, with a bottom inset of 10.
class PinnedSections : public UICollectionViewDataSource, public UICollectionViewDelegateFlowLayout {
public:
    std::optional<long> numberOfSectionsInCollectionView(UICollectionView&) override { return 2; }
    long collectionViewNumberOfItemsInSection(UICollectionView&, long) override { return 10; }
    // No cell is needed, since the test reads only the layout's attributes.
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override
    {
        return nullptr;
    }
};

TEST(PinnedHeaderFlowLayout, HeadersStayAtTheTopUntilTheirSectionEnds)
{
    auto sections = std::make_shared<PinnedSections>();
    auto layout = std::make_shared<PinnedHeaderFlowLayout>();
    layout->setItemSize(CGSizeMake(50, 50));
    // Two 50-point items fill the 100-point width exactly, so any gap would leave one to a line.
    layout->setMinimumInteritemSpacing(0);
    layout->setHeaderReferenceSize(CGSizeMake(100, 30));
    layout->setSectionInset(UIEdgeInsets { 0, 0, 10, 0 });
    auto view = std::make_shared<UICollectionView>();
    view->initWithFrame(CGRectMake(0, 0, 100, 200), layout);
    view->setDataSource(sections);
    view->setDelegate(sections);
    view->layoutIfNeeded();
    // A section takes 30 for the header, five lines of 50, four line gaps of 10 and the inset of
    // 10, which is 330; two make 660.
    ASSERT_EQ(view->contentSize().height, 660);

    struct Case {
        double pin;
        double offset;
        // A header's y is the larger of its natural place and offset plus pin, but at most its
        // section's end less its height. Pin 20 at offset 100 gives 120; at offset 310 the first
        // header stops at 330 - 30 = 300.
        double first;
        double second;
        long shown; // Headers in the visible rect.
    };
    const Case cases[] = {
        { 0, 0, 0, 330, 1 },
        { 0, 100, 100, 330, 1 },
        { 20, 100, 120, 330, 1 },
        { 0, 310, 300, 330, 2 }, // Pushed up: the first section ends at 330, its inset included.
        { 0, 400, 300, 400, 1 },
    };
    auto headerY = [&](long section) {
        return layout->layoutAttributesForSupplementaryViewOfKind(UICollectionElementKindSectionHeader,
                         NSIndexPath(section, 0))
            ->frame.origin.y;
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.offset);
        layout->setPinOffset(test.pin);
        view->setContentOffset(CGPointMake(0, test.offset), false);
        view->layoutIfNeeded();
        EXPECT_EQ(headerY(0), test.first);
        EXPECT_EQ(headerY(1), test.second);
        long shownHeaders = 0;
        // The bounds move with the content offset. At 310 they span 310 to 510 and meet both
        // headers, at 300 to 330 and 330 to 360.
        for (const auto& attributes : layout->layoutAttributesForElementsInRect(view->bounds())) {
            if (attributes.representedElementKind == UICollectionElementKindSectionHeader) {
                ++shownHeaders;
                EXPECT_EQ(attributes.frame.origin.y, attributes.indexPath.section() == 0 ? test.first : test.second);
            }
        }
        EXPECT_EQ(shownHeaders, test.shown);
    }
}

}
