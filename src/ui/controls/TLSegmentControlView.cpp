/*
 * Builds a strip of equal tabs from a table view turned on its side, where each row is one title.
 * createView lays out the table, the indicator and the bottom line, then selects the default row
 * through the same handler that a tap reaches. selectIndex is the shared record of the selection:
 * cells take their title colour from it, and the tap handler compares against it to report only
 * changes. The indicator is independent of the selection and moves only when resetLine is given a
 * pager's offset. Widths derive from the screen, not from the frame.
 */
#include "src/ui/controls/TLSegmentControlView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/QuarterTurnCell.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <numbers>

TULO_REGISTER_CLASS(TLSegmentControlView)

namespace {

constexpr const char* cellIdentifier = "cellID";

}

TLSegmentControlView::TLSegmentControlView() = default;

TLSegmentControlView::~TLSegmentControlView() = default;

void TLSegmentControlView::initWithFrame(const CGRect& frame, long style, const std::vector<std::string>& titles,
    const WeakRef<TLSegmentControlViewDelegate>& delegate, int defautSelectIndex)
{
    double share = titles.empty() ? 0 : ControlStyle::screenWidth() / static_cast<double>(titles.size());
    initWithFrame(frame, style, titles, delegate, defautSelectIndex, ControlStyle::darkGrey(),
        ControlStyle::rgbColor(199, 0, 0), UIFont::systemFontOfSize(14), CGSizeMake(share - 50, 3));
}

void TLSegmentControlView::initWithFrame(const CGRect& frame, long style, const std::vector<std::string>& titles,
    const WeakRef<TLSegmentControlViewDelegate>& delegate, int defautSelectIndex, const Ref<UIColor>& nomalColor,
    const Ref<UIColor>& selectColor, const Ref<UIFont>& titleFont, CGSize lineSize)
{
    UIView::initWithFrame(frame);
    titleArray = titles;
    this->style = style;
    this->delegate = delegate;
    defautIndex = defautSelectIndex;
    // No row has index -1, so the default selection made in createView counts as a change and is
    // reported.
    selectIndex = -1;
    this->nomalColor = nomalColor;
    this->selectColor = selectColor;
    this->titleFont = titleFont;
    this->lineSize = lineSize;
    // Comes last because it reads the fields set above and may already call the delegate.
    createView();
}

double TLSegmentControlView::segmentWidth() const
{
    return titleArray.empty() ? 0 : ControlStyle::screenWidth() / static_cast<double>(titleArray.size());
}

bool TLSegmentControlView::isTitleIndex(long index) const
{
    return index >= 0 && static_cast<size_t>(index) < titleArray.size();
}

void TLSegmentControlView::createView()
{
    auto size = bounds().size;
    tabView = std::make_shared<UITableView>();
    // Width and height are swapped because the quarter turn swaps them back: a strip of 320 by 40
    // starts as a table 40 wide and 320 high.
    tabView->initWithFrame(CGRectMake(0, 0, size.height, size.width), UITableViewStyle::Plain);
    // Turned a quarter counter-clockwise about its centre and moved over the control, its rows run left to right.
    tabView->setTransform(CGAffineTransformMakeRotation(-std::numbers::pi / 2));
    auto center = tabView->center();
    // The turn leaves the centre where it was, so it still has to move to the middle of the strip.
    // For 320 by 40 the shift is 140, which takes (20, 160) to (160, 20).
    double shift = (size.width - size.height) / 2;
    tabView->setCenter(CGPointMake(center.x + shift, center.y - shift));
    tabView->scrollEnabled = false;
    tabView->setBackgroundColor(UIColor::clearColor());
    tabView->separatorStyle = UITableViewCellSeparatorStyle::None;
    tabView->showsHorizontalScrollIndicator = false;
    tabView->showsVerticalScrollIndicator = false;
    tabView->setDataSource(self<TLSegmentControlView>());
    tabView->setDelegate(self<TLSegmentControlView>());
    addSubview(tabView);

    lineImageView = std::make_shared<UIImageView>();
    lineImageView->initWithFrame(CGRectMake(0, size.height - lineSize.height, lineSize.width, lineSize.height));
    // Starts under the first segment whatever the default index is; resetLine moves it from there.
    lineImageView->setCenter(CGPointMake(segmentWidth() * 0.5, lineImageView->center().y));
    lineImageView->setBackgroundColor(ControlStyle::red());
    addSubview(lineImageView);

    if (isTitleIndex(defautIndex)) {
        auto indexPath = NSIndexPath::indexPathForRow(defautIndex, 0);
        tabView->selectRowAtIndexPath(indexPath, false, UITableViewScrollPosition::None);
        // Selecting a row from code does not notify the table's delegate, so the handler is called
        // by hand to colour the title and report the index. The listener therefore runs before the
        // strip is fully built.
        tableViewDidSelectRowAtIndexPath(*tabView, indexPath);
    }

    auto bottomLine = std::make_shared<UIImageView>();
    bottomLine->initWithFrame(CGRectMake(0, size.height - 1, ControlStyle::screenWidth(), 1));
    bottomLine->setImage(UIImage::imageNamed("movie_tableViewImageLine"));
    // Added last, so it lies over the table and the indicator.
    addSubview(bottomLine);
}

long TLSegmentControlView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(titleArray.size());
}

std::optional<CGFloat> TLSegmentControlView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // Row height runs horizontally once the table is turned, so it is the width of a segment.
    return segmentWidth();
}

Ref<UITableViewCell> TLSegmentControlView::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    long row = indexPath.row();
    auto cell = table.dequeueReusableCellWithIdentifier(cellIdentifier);
    if (!cell) {
        cell = std::make_shared<QuarterTurnCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, cellIdentifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setBackgroundColor(UIColor::whiteColor());
        auto label = std::make_shared<UILabel>();
        // Sized as the reader sees it, a segment wide and the strip high, not in the table's
        // swapped axes. Only the text and its colour are refreshed for a reused cell; font and
        // frame stay as made here.
        label->initWithFrame(CGRectMake(0, 0, segmentWidth(), bounds().size.height));
        label->setTextAlignment(NSTextAlignment::Center);
        label->setBackgroundColor(UIColor::clearColor());
        label->setFont(titleFont);
        label->tag = titleLabelTag;
        cell->contentView()->addSubview(label);
    }
    // The second segment's cell carries the arrow, also when a reload hands it a cell made for another row.
    if (style == 0 && row == 1 && !cell->viewWithTag(arrowButtonTag)) {
        auto arrow = UIButton::buttonWithType(UIButtonType::Custom);
        // The arrow starts 50 points short of half the screen. With two titles on a screen 320
        // wide that is x = 110 in a segment of 160.
        arrow->setFrame(CGRectMake(ControlStyle::screenWidth() * 0.5 - 50, 8, 30, 30));
        arrow->setImage(UIImage::imageNamed("WQD_xialajiantou"), UIControlState::Normal);
        arrow->addTarget(
            self<TLSegmentControlView>(), &TLSegmentControlView::mingXiBtnClick, UIControlEvents::TouchUpInside);
        arrow->tag = arrowButtonTag;
        cell->contentView()->addSubview(arrow);
    }
    // Set on every pass, since a reused cell may bring an arrow along to a row that must not show
    // one.
    if (auto arrow = cell->viewWithTag(arrowButtonTag))
        arrow->setHidden(!(row == 1 && style == 0));
    if (auto label = std::dynamic_pointer_cast<UILabel>(cell->viewWithTag(titleLabelTag))) {
        label->setText(isTitleIndex(row) ? titleArray[static_cast<size_t>(row)] : std::string());
        label->setTextColor(row == selectIndex ? selectColor : nomalColor);
    }
    return cell;
}

void TLSegmentControlView::colourRow(const NSIndexPath& indexPath, const Ref<UIColor>& color)
{
    // A row that is off screen has no cell and is passed over; it gets its colour from selectIndex
    // when its cell is next requested.
    auto cell = tabView->cellForRowAtIndexPath(indexPath);
    if (auto label = cell ? std::dynamic_pointer_cast<UILabel>(cell->viewWithTag(titleLabelTag)) : nullptr)
        label->setTextColor(color);
}

void TLSegmentControlView::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Keeps the strip alive through the callback, in which the listener may release it.
    auto protectedSelf = self<TLSegmentControlView>();
    colourRow(indexPath, selectColor);
    int row = static_cast<int>(indexPath.row());
    auto listener = delegate.lock();
    if (listener && row != selectIndex) {
        // Stored before the call, so a listener that reads selectIndex sees the new segment. A
        // second tap on the same segment is not reported.
        selectIndex = row;
        listener->btnClick(row);
    }
}

void TLSegmentControlView::tableViewDidDeselectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // The table allows one selected row, so picking another brings the former one here to regain
    // its normal colour.
    colourRow(indexPath, nomalColor);
}

void TLSegmentControlView::mingXiBtnClick(UIControl&)
{
    auto protectedSelf = self<TLSegmentControlView>();
    auto listener = delegate.lock();
    if (listener && selectIndex == 1)
        listener->btnClick(2);
}

void TLSegmentControlView::resetLine(double offset)
{
    double share = segmentWidth();
    double screenWidth = ControlStyle::screenWidth();
    if (screenWidth <= 0)
        return;
    // One page of scrolling moves the line by one segment. With two titles on a screen 320 wide,
    // an offset of 160 puts the centre at 80 + 0.5 * 160 = 160, halfway between the two.
    lineImageView->setCenter(CGPointMake(share * 0.5 + offset / screenWidth * share, lineImageView->center().y));
}

void TLSegmentControlView::resetSelectIndex(int index)
{
    if (!isTitleIndex(index))
        return;
    // Must precede the reload, because the cells read their colour from it. The reload also clears
    // the table's own selection, so the row is selected again afterwards; without that the table
    // would not deselect it on the next tap.
    selectIndex = index;
    tabView->reloadData();
    tabView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(index, 0), false, UITableViewScrollPosition::None);
}

void TLSegmentControlView::resetTitle(const std::string& title, int index)
{
    if (!isTitleIndex(index))
        return;
    titleArray[static_cast<size_t>(index)] = title;
    tabView->reloadData();
    // The reload has dropped the selection. Row 1 exists only with two or more titles, hence the
    // test.
    if (isTitleIndex(1))
        tabView->selectRowAtIndexPath(NSIndexPath::indexPathForRow(1, 0), false, UITableViewScrollPosition::None);
}
