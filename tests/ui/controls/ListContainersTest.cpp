// The base scroll view, collection view and table cell.

#include "src/ui/controls/TLBCollectionView.h"
#include "src/ui/controls/TLBScrollView.h"
#include "src/ui/controls/TLBTableViewCell.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBTextField.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

class ListContainersTest : public ControlsTest { };

class Owner : public NSObject,
              public UICollectionViewDelegate,
              public UICollectionViewDataSource,
              public PullRefreshViewDelegate {
public:
    long collectionViewNumberOfItemsInSection(UICollectionView&, long) override { return 0; }
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override
    {
        return nullptr;
    }
    void didBeginLoadData(PullRefreshView&) override { }
};

}

TEST_F(ListContainersTest, ACollectionViewCarriesItsRefreshViewsAtTheEdgesItScrollsTo)
{
    auto owner = std::make_shared<Owner>();
    auto vertical = TLBCollectionView::getWithFrame(CGRectMake(0, 0, 320, 400), owner);
    auto layout = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(vertical->collectionViewLayout());
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->minimumInteritemSpacing(), 0);
    EXPECT_EQ(layout->minimumLineSpacing(), 0);
    EXPECT_EQ(vertical->delegate(), owner);
    EXPECT_EQ(vertical->dataSource(), owner);
    vertical->setFuncIsPullDownValid(true, true);
    EXPECT_EQ(vertical->pullDownView->pullType(), PullRefreshView::pullDown);
    EXPECT_EQ(vertical->pullUpView->pullType(), PullRefreshView::pullUp);
    EXPECT_EQ(vertical->pullUpView->delegate.lock(), owner);

    auto sideways = TLBCollectionView::getDefautLayout();
    sideways->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    auto horizontal = TLBCollectionView::getWithFrame(CGRectMake(0, 0, 320, 100), owner, sideways);
    horizontal->setFuncIsPullDownValid(true, true);
    EXPECT_EQ(horizontal->pullDownView->pullType(), PullRefreshView::pullFromLeft);
    EXPECT_EQ(horizontal->pullUpView->pullType(), PullRefreshView::pullFromRight);
}

TEST_F(ListContainersTest, AScrollViewsRefreshViewsHearOnlyADelegateSetAfterThem)
{
    auto owner = std::make_shared<Owner>();
    auto early = TLBScrollView::getWithFrame(CGRectMake(0, 0, 320, 400), owner);
    early->setIsPullDownValid(true, true);
    EXPECT_TRUE(early->pullDownView->delegate.expired());
    EXPECT_TRUE(early->pullUpView->delegate.expired());

    auto late = TLBScrollView::getWithFrame(CGRectMake(0, 0, 320, 400), nullptr);
    late->setIsPullDownValid(true, false);
    late->setDelegate(owner);
    EXPECT_EQ(late->pullDownView->delegate.lock(), owner);
    EXPECT_EQ(late->pullUpView, nullptr);
}

TEST_F(ListContainersTest, KeyboardAvoidanceInAScrollViewAndATapThatEndsEditing)
{
    auto scroll = TLBScrollView::getWithFrame(CGRectMake(0, 0, 320, 568), nullptr);
    scroll->setContentSize({ 320, 1000 });
    scroll->setIsKeyBoardResponse(true);
    auto field = TLBTextField::getWithFrame(CGRectMake(10, 480, 200, 40), {});
    scroll->addSubview(field);
    window()->addSubview(scroll);
    ASSERT_TRUE(UIDriver::showKeyboard(field).ok());
    EXPECT_EQ(scroll->contentInset().bottom, 216);
    Clock::advance(0.01);
    EXPECT_EQ(scroll->contentOffset().y, 480 + 40 - 352 + 50);

    touchDownAndUp(*window(), { 300, 100 }, { 300, 100 });
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(scroll->contentInset(), UIEdgeInsetsZero);
}

TEST_F(ListContainersTest, ACollectionViewEndsEditingOnATap)
{
    auto collection = TLBCollectionView::getWithFrame(CGRectMake(0, 0, 320, 568), std::make_shared<Owner>());
    collection->setFuncIsKeyBoardResponse(true);
    auto field = TLBTextField::getWithFrame(CGRectMake(10, 100, 200, 40), {});
    collection->addSubview(field);
    window()->addSubview(collection);
    ASSERT_TRUE(UIDriver::showKeyboard(field).ok());
    touchDownAndUp(*window(), { 300, 300 }, { 300, 300 });
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(ListContainersTest, TheCellDividerRunsAlongTheTopEdgeToTheScreensRightEdge)
{
    auto cell = std::make_shared<TLBTableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "cell");
    auto divider = cell->imgvDivider();
    ASSERT_TRUE(divider);
    EXPECT_EQ(divider->superview(), cell->contentView());
    EXPECT_EQ(divider->frame(), CGRectMake(15, 0, 305, 0.5));
    EXPECT_EQ(imageName(divider->image()), "divider");
    EXPECT_EQ(divider->image()->capInsets(), UIEdgeInsetsMake(1, 2, 0, 2));
    EXPECT_EQ(cell->textLabel()->font()->pointSize(), 15);

    cell->setFltDividerX(40);
    EXPECT_EQ(divider->frame(), CGRectMake(40, 0, 280, 0.5));
    cell->setFltDividerX(0);
    EXPECT_EQ(cell->fltDividerX(), 15) << "0 restores the default, not 0";

    DeviceProfile::shared().screenWidth = 414;
    DeviceProfile::shared().screenHeight = 736;
    auto large = std::make_shared<TLBTableViewCell>();
    large->initWithStyle(UITableViewCellStyle::Default, "cell");
    EXPECT_EQ(large->imgvDivider()->frame(), CGRectMake(20, 0, 394, 0.5));
}

TEST_F(ListContainersTest, TheLastCallDecidesTheDivider)
{
    auto cell = std::make_shared<TLBTableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "cell");
    auto divider = cell->imgvDivider();
    cell->setIndexPath(NSIndexPath(2, 0));
    EXPECT_TRUE(divider->isHidden());
    cell->setIsDivider(true);
    EXPECT_FALSE(divider->isHidden());
    cell->setIndexPath(NSIndexPath(2, 3));
    EXPECT_FALSE(divider->isHidden());
    cell->tableViewCellHiddenDiv(2, 3);
    EXPECT_TRUE(divider->isHidden());
    cell->tableViewCellHiddenDiv(1, 3);
    EXPECT_FALSE(divider->isHidden());
}
