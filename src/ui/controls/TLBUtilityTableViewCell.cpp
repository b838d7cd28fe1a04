/*
 * Turns a table cell into a sideways scroll view whose content slides left to uncover a strip of
 * buttons at the right edge. Each state stands for a resting offset: showState scrolls to one, a
 * released drag is steered to one, and updateCellState reads the state back from the offset and
 * adjusts the clip, the accessory and the recognisers. As the row's content sits in that scroll
 * view, taps and presses are caught here and turned into selection calls on the table and its
 * delegate. The cell looks for its table when it changes superview, and a table drag begun
 * elsewhere closes it.
 */
#include "src/ui/controls/TLBUtilityTableViewCell.h"

#include "src/ui/controls/SWUtilityButtons.h"
#include "src/ui/controls/TLBUtilityButtonView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIPanGestureRecognizer.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITouch.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLBUtilityCellScrollView)
TULO_REGISTER_CLASS(TLBUtilityLongPressGestureRecognizer)
TULO_REGISTER_CLASS(TLBUtilityTableViewCell)

namespace {

// Seconds a press takes to highlight the cell.
constexpr double pressDuration = 0.16;
// Points per millisecond of release speed that decide a fling.
constexpr double flingVelocity = 0.5;
// Points: the strip leaves at least this much of the content in view; a table with a section index opens this
// much further.
constexpr double minimumVisibleContent = 80;
constexpr double sectionIndexPadding = 15;
// Points the cell's platform parts take at the right: a standard accessory, or an accessory view's room.
constexpr double standardAccessoryRoom = 33;
constexpr double accessoryViewRoom = 25;
constexpr double accessoryMargin = 15;

}

// The base class handles the touch first and its state is then overwritten with Failed, so a move
// ends the press however small it is, instead of being measured against the platform's tolerance.
void TLBUtilityLongPressGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent* event)
{
    UILongPressGestureRecognizer::touchesMoved(touches, event);
    setState(UIGestureRecognizerState::Failed);
}

void TLBUtilityLongPressGestureRecognizer::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    UILongPressGestureRecognizer::touchesEnded(touches, event);
    setState(UIGestureRecognizerState::Failed);
}

TLBUtilityTableViewCell::~TLBUtilityTableViewCell()
{
    if (scrollViewOfCell)
        scrollViewOfCell->setDelegate(WeakRef<UIScrollViewDelegate>());
    // The table's pan recogniser can outlive this cell, so the observer set in
    // setTableViewContaining is taken off.
    removeOldTableViewPanObserver();
}

void TLBUtilityTableViewCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    initializer();
}

// Needs the platform's initialiser to have run, as it moves the content view. Inside the scroll
// view the clip with the button strip lies over the content; the static view is a sibling of the
// scroll view, so it stays put while the content scrolls.
void TLBUtilityTableViewCell::initializer()
{
    setClipsToBounds(true);
    auto protectedSelf = self<TLBUtilityTableViewCell>();
    scrollViewOfCell = std::make_shared<TLBUtilityCellScrollView>();
    scrollViewOfCell->initWithFrame(bounds());
    scrollViewOfCell->setClipsToBounds(true);
    scrollViewOfCell->setDelegate(protectedSelf);
    scrollViewOfCell->showsHorizontalScrollIndicator = false;
    scrollViewOfCell->scrollsToTop = false;
    scrollViewOfCell->scrollEnabled = true;
    viewOfContent = std::make_shared<UIView>();
    viewOfContent->initWithFrame(bounds());
    scrollViewOfCell->addSubview(viewOfContent);

    // The content view scrolls with the content; the cell's own layout is done here (see layoutSubviews).
    viewOfContent->addSubview(contentView());
    insertSubview(scrollViewOfCell, 0);

    viewForStatic = std::make_shared<UIView>();
    viewForStatic->initWithFrame(CGRectZero);
    viewForStatic->setClipsToBounds(true);
    addSubview(viewForStatic);

    tapGestureRecognizer = std::make_shared<UITapGestureRecognizer>();
    tapGestureRecognizer->addTarget(protectedSelf, &TLBUtilityTableViewCell::scrollViewTapped);
    // The views beneath go on receiving their touches after the tap is recognised; the press below
    // is set up alike.
    tapGestureRecognizer->cancelsTouchesInView = false;
    tapGestureRecognizer->delegate = protectedSelf;
    scrollViewOfCell->addGestureRecognizer(tapGestureRecognizer);
    longPressGestureRecognizer = std::make_shared<TLBUtilityLongPressGestureRecognizer>();
    longPressGestureRecognizer->addTarget(protectedSelf, &TLBUtilityTableViewCell::scrollViewPressed);
    longPressGestureRecognizer->cancelsTouchesInView = false;
    longPressGestureRecognizer->minimumPressDuration = pressDuration;
    longPressGestureRecognizer->delegate = protectedSelf;
    scrollViewOfCell->addGestureRecognizer(longPressGestureRecognizer);

    viewOfRightUtilityClip = std::make_shared<UIView>();
    viewOfRightUtilityClip->initWithFrame(bounds());
    viewOfRightUtilityClip->setClipsToBounds(true);
    scrollViewOfCell->addSubview(viewOfRightUtilityClip);
    // The cell owns the strip and the strip owns the handler, so a strong reference would keep the
    // cell from being freed.
    WeakRef<TLBUtilityTableViewCell> weakSelf = protectedSelf;
    viewOfRightUtilityButtons = std::make_shared<TLBUtilityButtonView>();
    viewOfRightUtilityButtons->initWithUtilityButtons(
        {}, protectedSelf, [weakSelf](TLBUtilityButtonTapGestureRecognizer& recognizer) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->rightUtilityButtonHandler(recognizer);
        });
    viewOfRightUtilityClip->addSubview(viewOfRightUtilityButtons);
    setNeedsLayout();
}

void TLBUtilityTableViewCell::setFltHeightOfViewForAccessory(double height)
{
    _fltHeightOfViewForAccessory = height;
    setNeedsLayout();
}

void TLBUtilityTableViewCell::setAryRightUtilityButtons(const std::vector<Ref<UIButton>>& buttons)
{
    // Equal buttons spare the rebuilding of the recognisers and a layout. setRightUtilityButtons
    // makes no such test, so there the same buttons can be given another width.
    if (SWUtilityButtons::sw_isEqualToButtons(buttons, _aryRightUtilityButtons))
        return;
    _aryRightUtilityButtons = buttons;
    viewOfRightUtilityButtons->setUtilityButtons(buttons);
    setNeedsLayout();
    // Laid out at once because the Right offset comes from the strip's laid-out frame: a showState
    // straight after this call would otherwise scroll by the old width.
    layoutIfNeeded();
}

void TLBUtilityTableViewCell::setRightUtilityButtons(const std::vector<Ref<UIButton>>& buttons, double buttonWidth)
{
    _aryRightUtilityButtons = buttons;
    viewOfRightUtilityButtons->setUtilityButtons(buttons, buttonWidth);
    setNeedsLayout();
    layoutIfNeeded();
}

void TLBUtilityTableViewCell::setAryLeftUtilityButtons(const std::vector<Ref<UIButton>>& buttons)
{
    _aryLeftUtilityButtons = buttons;
    setNeedsLayout();
}

void TLBUtilityTableViewCell::setLeftUtilityButtons(const std::vector<Ref<UIButton>>& buttons, double)
{
    _aryLeftUtilityButtons = buttons;
    setNeedsLayout();
}

// Does not set enumCellState: updateCellState does, when the offset matches that of the state. The
// delegate is thus told where the cell is heading, not that it has arrived. Asking for the current
// state neither scrolls nor reports.
void TLBUtilityTableViewCell::showState(long state, bool animated)
{
    if (enumCellState == state)
        return;
    scrollViewOfCell->setContentOffset(contentOffsetForCellState(state), animated);
    if (auto strongDelegate = delegate.lock())
        strongDelegate->swipeableTableViewCellScrollingToState(*this, state);
}

void TLBUtilityTableViewCell::showRightUtilityButtonsAnimated(bool animated) { showState(Right, animated); }

void TLBUtilityTableViewCell::showLeftUtilityButtonsAnimated(bool animated) { showState(Left, animated); }

void TLBUtilityTableViewCell::hideUtilityButtonsAnimated(bool animated) { showState(Center, animated); }

void TLBUtilityTableViewCell::rightUtilityButtonHandler(TLBUtilityButtonTapGestureRecognizer& recognizer)
{
    if (auto strongDelegate = delegate.lock())
        strongDelegate->swipeableTableViewCellDidTriggerRightUtilityButtonWithIndex(
            *this, static_cast<long>(recognizer.buttonIndex));
}

double TLBUtilityTableViewCell::leftUtilityButtonsWidth() const { return 0; }

// Taken from the frame, not from widthConstraint, as layoutSubviews may have cut the strip short.
// Two buttons of 80 in a table with a section index give 160 + 15 = 175. Rounding gives the
// resting offset whole points, which suits the exact comparison in updateCellState.
double TLBUtilityTableViewCell::rightUtilityButtonsWidth() const
{
    return std::round(viewOfRightUtilityButtons->frame().size.width + fltAdditionalRightPadding);
}

double TLBUtilityTableViewCell::utilityButtonsPadding() const
{
    return std::round(leftUtilityButtonsWidth() + rightUtilityButtonsWidth());
}

CGPoint TLBUtilityTableViewCell::contentOffsetForCellState(long state) const
{
    switch (state) {
    case Left:
        return CGPointZero;
    case Right:
        return CGPointMake(utilityButtonsPadding(), 0);
    default:
        return CGPointMake(leftUtilityButtonsWidth(), 0);
    }
}

void TLBUtilityTableViewCell::layoutSubviews()
{
    // Until the scroll view is made (the platform's initialiser lays the cell out), the platform's layout.
    if (!scrollViewOfCell) {
        UITableViewCell::layoutSubviews();
        return;
    }
    // The platform's cell layout would take the content view back out of the scroll view: the cell lays out
    // its parts itself.
    UIView::layoutSubviews();
    auto size = bounds().size;
    // The last point of the height stays uncovered. In a cell 60 high with an accessory height of
    // 20 the gap is 21: the scroll view takes 0 to 39 and the static view 39 to 59.
    double bottomGap = _fltHeightOfViewForAccessory + 1;
    // In a cell 375 wide a standard accessory leaves 375 - 33 = 342 for the content, and an
    // accessory view 20 wide leaves 375 - 20 - 25 = 330.
    double contentWidth = size.width;
    if (auto accessory = accessoryView())
        contentWidth -= accessory->frame().size.width + accessoryViewRoom;
    else if (accessoryType() != UITableViewCellAccessoryType::None)
        contentWidth -= standardAccessoryRoom;
    double scrollingHeight = std::max(0.0, size.height - bottomGap);

    scrollViewOfCell->setFrame(CGRectMake(0, 0, size.width, scrollingHeight));
    viewForStatic->setFrame(
        CGRectMake(0, size.height - 1 - _fltHeightOfViewForAccessory, size.width, _fltHeightOfViewForAccessory));
    viewOfContent->setFrame(CGRectMake(leftUtilityButtonsWidth(), 0, std::max(0.0, contentWidth), scrollingHeight));
    contentView()->setFrame(CGRectMake(0, 0, std::max(0.0, contentWidth), scrollingHeight));
    // The strip is as wide as its buttons, but leaves some of the content in view.
    double stripWidth
        = std::min(viewOfRightUtilityButtons->widthConstraint, std::max(0.0, contentWidth - minimumVisibleContent));
    // With 342 of content the strip may take 262: three buttons of 80 get their 240, four get 262
    // instead of 320. The frame must be set before the content size and the offset below, since
    // both are computed from it.
    viewOfRightUtilityButtons->setFrame(CGRectMake(0, 0, stripWidth, scrollingHeight));

    scrollViewOfCell->setContentSize(CGSizeMake(size.width + utilityButtonsPadding(), scrollingHeight));
    // A finger or a fling in progress keeps control of the offset. Otherwise the state's offset is
    // applied again, as the strip's width may have changed.
    if (!scrollViewOfCell->isDragging() && !scrollViewOfCell->isDecelerating())
        setOffsetIfChanged(contentOffsetForCellState(enumCellState));
    updateCellState();
    // updateCellState returns early while setFrame is at work, and the clip still has to follow
    // the new size.
    layoutClipView();
}

void TLBUtilityTableViewCell::layoutClipView()
{
    // Pinned to the cell's right edge while the content scrolls: its frame is kept in the scroll view's
    // coordinates.
    auto size = bounds().size;
    double height = std::max(0.0, size.height - _fltHeightOfViewForAccessory - 1);
    double offset = scrollViewOfCell->contentOffset().x;
    // _rightClipConstant is zero or the negated width of the uncovered part. In a cell 375 wide
    // scrolled by 100 it is -100: the clip starts at 375 - 100 + 100 = 375 in the scroll view,
    // which is 275 in the cell, and is 100 wide.
    viewOfRightUtilityClip->setFrame(
        CGRectMake(size.width + _rightClipConstant + offset, 0, -_rightClipConstant, height));
    // The strip's right end is held at the clip's right end. With 160 of buttons and 100 uncovered
    // it starts at 100 - 160 = -60, so the buttons stand still while the content draws back from
    // them.
    auto strip = viewOfRightUtilityButtons->frame();
    viewOfRightUtilityButtons->setFrame(
        CGRectMake(-_rightClipConstant - strip.size.width, 0, strip.size.width, height));
}

// A new offset can come back through scrollViewDidScroll, which may call this again; leaving an
// equal offset alone ends the round.
void TLBUtilityTableViewCell::setOffsetIfChanged(CGPoint offset)
{
    if (scrollViewOfCell->contentOffset() != offset)
        scrollViewOfCell->setContentOffset(offset);
}

void TLBUtilityTableViewCell::updateCellState()
{
    if (isLayoutUpdating_ || !scrollViewOfCell)
        return;
    auto offset = scrollViewOfCell->contentOffset();
    // Between two resting places nothing matches and the last state is kept. Where offsets
    // coincide, as all three do at 0 without a strip or padding, Center is tested first and wins.
    for (long state : { Center, Left, Right }) {
        if (offset == contentOffsetForCellState(state)) {
            enumCellState = state;
            break;
        }
    }
    // Finds where the content now lies in the cell. Scrolled by 160 in a cell 375 wide it starts
    // at -160; with the cell's full width put in, so that room kept for an accessory does not
    // count, its right edge is 215 and the clip constant -160.
    auto contentRect = contentView()->convertRectToView(contentView()->bounds(), self<UIView>());
    contentRect.size.width = bounds().size.width;
    _rightClipConstant = std::min(0.0, CGRectGetMaxX(contentRect) - bounds().size.width);
    // A cell being edited is held closed: its offset goes back here and its scrolling is switched
    // off below.
    if (isEditing()) {
        setOffsetIfChanged(CGPointMake(leftUtilityButtonsWidth(), 0));
        enumCellState = Center;
    }
    viewOfRightUtilityClip->setHidden(_rightClipConstant == 0);
    // layoutSubviews bypasses the platform's cell layout, so the accessory view is placed here and
    // travels with the content. One 20 wide in a cell 375 wide stands at 375 - 20 - 15 = 340 when
    // closed and at 180 when scrolled by 160.
    if (auto accessory = accessoryView(); accessory && !isEditing()) {
        auto frame = accessory->frame();
        frame.origin.x = CGRectGetMinX(contentRect) + contentRect.size.width - frame.size.width - accessoryMargin;
        frame.origin.y = (scrollViewOfCell->frame().size.height - frame.size.height) / 2;
        accessory->setFrame(frame);
    }
    // Neither gesture may act on moving content. The press highlights the row, so it also needs
    // the cell closed; the tap stays on for an open cell, which it closes.
    bool isResting = !scrollViewOfCell->isDragging() && !scrollViewOfCell->isDecelerating();
    tapGestureRecognizer->setEnabled(isResting);
    longPressGestureRecognizer->setEnabled(isResting && enumCellState == Center);
    scrollViewOfCell->scrollEnabled = !isEditing();
    layoutClipView();
}

void TLBUtilityTableViewCell::setFrame(const CGRect& frame)
{
    // The layout below can reach updateCellState before this method ends, and the flag keeps it
    // from changing the state meanwhile. A new width is laid out at once; a change of height or
    // position alone is left to the platform. The old width must be read before the base class
    // stores the new frame.
    isLayoutUpdating_ = true;
    double oldWidth = this->frame().size.width;
    UITableViewCell::setFrame(frame);
    if (frame.size.width != oldWidth) {
        setNeedsLayout();
        layoutIfNeeded();
    }
    isLayoutUpdating_ = false;
}

void TLBUtilityTableViewCell::prepareForReuse()
{
    UITableViewCell::prepareForReuse();
    // A row that left the screen open would otherwise show its buttons beside the next row's data.
    hideUtilityButtonsAnimated(false);
}

void TLBUtilityTableViewCell::setSelected(bool selected, bool animated)
{
    // The selection must not recolour the buttons.
    viewOfRightUtilityButtons->pushBackgroundColors();
    UITableViewCell::setSelected(selected, animated);
    viewOfRightUtilityButtons->popBackgroundColors();
}

void TLBUtilityTableViewCell::setEditing(bool editing, bool animated)
{
    UITableViewCell::setEditing(editing, animated);
    // The layout leads to updateCellState, which closes the cell for editing and switches its
    // scrolling.
    setNeedsLayout();
}

void TLBUtilityTableViewCell::didMoveToSuperview()
{
    UITableViewCell::didMoveToSuperview();
    Ref<UITableView> table;
    // The table need not be the direct superview, so the search climbs until it meets one. A cell
    // taken out of its superview finds none, and setTableViewContaining then just lets go of the
    // old table.
    for (auto ancestor = superview(); ancestor && !table; ancestor = ancestor->superview())
        table = std::dynamic_pointer_cast<UITableView>(ancestor);
    setTableViewContaining(table);
}

void TLBUtilityTableViewCell::setTableViewContaining(const Ref<UITableView>& table)
{
    // Has to come before the stored recogniser is replaced, since the observer is taken off the
    // one still held.
    removeOldTableViewPanObserver();
    _tableViewContaining = table;
    _panGestureRecognizerOfTableView = table ? table->panGestureRecognizer() : nullptr;
    if (!table)
        return;
    if (auto dataSource = table->dataSource()) {
        if (auto titles = dataSource->sectionIndexTitlesForTableView(*table))
            fltAdditionalRightPadding = titles->empty() ? 0 : sectionIndexPadding;
    }
    table->directionalLockEnabled = true;
    // The tap waits for the table's pan to fail, so that the start of a scroll is not taken for a
    // selection.
    tapGestureRecognizer->requireGestureRecognizerToFail(_panGestureRecognizerOfTableView);
    WeakRef<TLBUtilityTableViewCell> weakSelf = self<TLBUtilityTableViewCell>();
    _panGestureRecognizerOfTableView->addObserver(self(), "state", [weakSelf](const KeyValueChange& change) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->tablePanDidChange(change.newNumber());
    });
}

void TLBUtilityTableViewCell::removeOldTableViewPanObserver()
{
    // Passes the bare pointer because the destructor also comes through here, when no shared
    // reference to the cell can be taken any more.
    if (_panGestureRecognizerOfTableView)
        _panGestureRecognizerOfTableView->removeObserver(this, "state");
}

void TLBUtilityTableViewCell::tablePanDidChange(long state)
{
    // Acts at the start of a drag, and just for a cell that is not closed.
    if (state != static_cast<long>(UIGestureRecognizerState::Began) || enumCellState == Center)
        return;
    auto table = tableViewContaining();
    // A drag that starts on this cell is left to its own scroll view; one that starts on another
    // row closes it.
    if (table && !CGRectContainsPoint(frame(), _panGestureRecognizerOfTableView->locationInView(table)))
        hideUtilityButtonsAnimated(true);
}

void TLBUtilityTableViewCell::scrollViewTapped(UIGestureRecognizer&)
{
    // The table's delegate is called on the way and may let go of the row; this reference keeps
    // the cell alive until the method returns.
    auto protectedSelf = self<TLBUtilityTableViewCell>();
    // With the buttons showing, a tap closes the cell and leaves the selection as it is.
    if (enumCellState != Center)
        hideUtilityButtonsAnimated(true);
    else if (isSelected())
        deselectCell();
    else if (shouldHighlight())
        selectCell();
}

void TLBUtilityTableViewCell::scrollViewPressed(UIGestureRecognizer& recognizer)
{
    // Began highlights the row if the delegate allows it. Ended takes the highlight off and goes
    // on as a tap, while Cancelled takes it off without selecting.
    switch (recognizer.state()) {
    case UIGestureRecognizerState::Began:
        if (!isHighlighted() && shouldHighlight())
            setHighlighted(true, false);
        break;
    case UIGestureRecognizerState::Ended:
        setHighlighted(false, false);
        scrollViewTapped(recognizer);
        break;
    case UIGestureRecognizerState::Cancelled:
        setHighlighted(false, false);
        break;
    default:
        break;
    }
}

bool TLBUtilityTableViewCell::shouldHighlight()
{
    auto table = tableViewContaining();
    if (!table)
        return true;
    auto indexPath = table->indexPathForCell(*this);
    auto tableDelegate = table->delegate();
    if (!indexPath || !tableDelegate)
        return true;
    // No answer counts as yes, like a missing table, row or delegate above.
    return tableDelegate->tableViewShouldHighlightRowAtIndexPath(*table, *indexPath).value_or(true);
}

void TLBUtilityTableViewCell::selectCell()
{
    if (enumCellState != Center)
        return;
    auto table = tableViewContaining();
    if (!table)
        return;
    auto indexPath = table->indexPathForCell(*this);
    if (!indexPath)
        return;
    auto tableDelegate = table->delegate();
    // The delegate may name another row, which is then the one selected and reported, or none,
    // which stops the selection.
    if (tableDelegate)
        indexPath = tableDelegate->tableViewWillSelectRowAtIndexPath(*table, *indexPath);
    if (!indexPath)
        return;
    // The platform's table does not call its delegate for a selection made from code, hence the
    // calls before and after it.
    table->selectRowAtIndexPath(indexPath, false, UITableViewScrollPosition::None);
    if (tableDelegate)
        tableDelegate->tableViewDidSelectRowAtIndexPath(*table, *indexPath);
}

void TLBUtilityTableViewCell::deselectCell()
{
    if (enumCellState != Center)
        return;
    auto table = tableViewContaining();
    if (!table)
        return;
    auto indexPath = table->indexPathForCell(*this);
    if (!indexPath)
        return;
    // As in selectCell, the table does not report a change made from code, so the delegate is told
    // here.
    table->deselectRowAtIndexPath(*indexPath, false);
    if (auto tableDelegate = table->delegate())
        tableDelegate->tableViewDidDeselectRowAtIndexPath(*table, *indexPath);
}

void TLBUtilityTableViewCell::scrollViewDidScroll(UIScrollView& scrollView)
{
    auto protectedSelf = self<TLBUtilityTableViewCell>();
    double left = leftUtilityButtonsWidth();
    std::optional<long> candidate;
    // A side without width has nothing to uncover, so the offset is pinned at the closed position
    // and the content does not give way in that direction.
    if (scrollView.contentOffset().x > left) {
        if (rightUtilityButtonsWidth() > 0)
            candidate = Right;
        else {
            setOffsetIfChanged(CGPointMake(left, 0));
            tapGestureRecognizer->setEnabled(true);
        }
    } else {
        if (left > 0)
            candidate = Left;
        else {
            setOffsetIfChanged(CGPointZero);
            tapGestureRecognizer->setEnabled(true);
        }
    }
    auto strongDelegate = delegate.lock();
    // An answer of false puts the offset back to closed on each movement, so the content does not
    // follow the finger.
    if (candidate && strongDelegate
        && strongDelegate->swipeableTableViewCellCanSwipeToState(*this, *candidate) == false)
        setOffsetIfChanged(CGPointMake(left, 0));
    // Comes after the pinning, so that state, clip and accessory follow the corrected offset
    // before the delegate hears of the scroll.
    updateCellState();
    if (strongDelegate)
        strongDelegate->swipeableTableViewCellDidScroll(*this, scrollView);
}

void TLBUtilityTableViewCell::scrollViewWillEndDragging(UIScrollView&, CGPoint velocity, CGPoint& targetContentOffset)
{
    auto protectedSelf = self<TLBUtilityTableViewCell>();
    double left = leftUtilityButtonsWidth();
    double right = rightUtilityButtonsWidth();
    long state = Center;
    // A fling goes by its direction, whatever the offset: 0.6 opens the right strip, and -0.6 on a
    // cell open at the right ends at Center.
    if (velocity.x >= flingVelocity) {
        state = enumCellState != Left && !_aryRightUtilityButtons.empty() && right != 0 ? Right : Center;
    } else if (velocity.x <= -flingVelocity) {
        state = enumCellState != Right && !_aryLeftUtilityButtons.empty() && left != 0 ? Left : Center;
    } else if (targetContentOffset.x > contentOffsetForCellState(Right).x - right / 2) {
        // A slower release goes by where the scroll would stop. With 160 of buttons the limit is
        // 160 - 80 = 80: a target of 90 opens the strip, one of 70 leaves it closed.
        state = Right;
    } else if (targetContentOffset.x < contentOffsetForCellState(Left).x + left / 2) {
        state = Left;
    }
    enumCellState = state;
    if (auto strongDelegate = delegate.lock())
        strongDelegate->swipeableTableViewCellScrollingToState(*this, state);
    // Opening this cell closes the other visible ones; those already at Center return at once from
    // showState.
    if (state != Center) {
        if (auto table = tableViewContaining()) {
            for (auto& cell : table->visibleCells()) {
                auto other = std::dynamic_pointer_cast<TLBUtilityTableViewCell>(cell);
                if (other && other.get() != this)
                    other->hideUtilityButtonsAnimated(true);
            }
        }
    }
    // The scroll view glides to the offset written here, so a release does not leave the strip
    // half open.
    targetContentOffset = contentOffsetForCellState(state);
}

void TLBUtilityTableViewCell::scrollViewDidEndDragging(UIScrollView&, bool willDecelerate)
{
    // Without deceleration scrollViewDidEndDecelerating does not follow, and an updateCellState
    // made during the drag has switched the tap off.
    if (!willDecelerate)
        tapGestureRecognizer->setEnabled(true);
}

// A fling ends here, an offset set with animation in scrollViewDidEndScrollingAnimation. Both read
// the state again, now that the content rests, which lets the recognisers back on.
void TLBUtilityTableViewCell::scrollViewDidEndDecelerating(UIScrollView&)
{
    updateCellState();
    if (auto strongDelegate = delegate.lock())
        strongDelegate->swipeableTableViewCellDidEndScrolling(*this);
}

void TLBUtilityTableViewCell::scrollViewDidEndScrollingAnimation(UIScrollView&)
{
    updateCellState();
    if (auto strongDelegate = delegate.lock())
        strongDelegate->swipeableTableViewCellDidEndScrolling(*this);
}

std::optional<bool> TLBUtilityTableViewCell::gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
    UIGestureRecognizer& recognizer, UIGestureRecognizer& other)
{
    auto* tablePan = _panGestureRecognizerOfTableView.get();
    auto* press = longPressGestureRecognizer.get();
    // Lets the press run beside the table's pan, so that a finger held on a row can still scroll
    // the table; other pairs are refused. Without a table the pan is null and matches no
    // recogniser.
    return (&recognizer == tablePan && &other == press) || (&recognizer == press && &other == tablePan);
}

std::optional<bool> TLBUtilityTableViewCell::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch)
{
    // A touch on a control in the content stays with that control and does not also select the
    // row. The strip's buttons are controls too, but their tap recognisers are not given this
    // delegate.
    return !std::dynamic_pointer_cast<UIControl>(touch.view());
}
