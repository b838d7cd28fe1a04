#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UILongPressGestureRecognizer.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UITableViewCell.h"

#include <optional>
#include <vector>

// The horizontal scroll view that carries a swipe cell's content; it adds nothing.
class TLBUtilityCellScrollView : public UIScrollView {
    TULO_OBJECT(TLBUtilityCellScrollView, UIScrollView)
};

// A press that gives way as soon as the finger moves or lifts, so the swipe and the tap can go on.
class TLBUtilityLongPressGestureRecognizer : public UILongPressGestureRecognizer {
    TULO_OBJECT(TLBUtilityLongPressGestureRecognizer, UILongPressGestureRecognizer)
public:
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
};

// What a swipe cell tells its delegate; every method is optional.
class TLKUtilityTableViewCellDelegate {
public:
    virtual ~TLKUtilityTableViewCellDelegate() = default;
    virtual void swipeableTableViewCellDidTriggerRightUtilityButtonWithIndex(TLBUtilityTableViewCell&, long index) { }
    // The cell starts moving to the state (0 centre, 1 left, 2 right buttons shown).
    virtual void swipeableTableViewCellScrollingToState(TLBUtilityTableViewCell&, long state) { }
    // Asked as the content moves towards a side with buttons; false snaps it back to the centre.
    virtual std::optional<bool> swipeableTableViewCellCanSwipeToState(TLBUtilityTableViewCell&, long state)
    {
        return std::nullopt;
    }
    virtual void swipeableTableViewCellDidScroll(TLBUtilityTableViewCell&, UIScrollView& scrollView) { }
    virtual void swipeableTableViewCellDidEndScrolling(TLBUtilityTableViewCell&) { }
};

// A cell whose whole content scrolls sideways inside its own scroll view, so that a strip of utility buttons
// comes into view at its right edge when the user swipes left. It snaps to a state when the finger lifts,
// closes on a tap, when the table starts scrolling elsewhere or when another such cell opens, and keeps a static
// area of adjustable height below the scrolling part. There is no left strip: the left width is always 0.
// Main thread only.
class TLBUtilityTableViewCell : public UITableViewCell,
                                public UIScrollViewDelegate,
                                public UIGestureRecognizerDelegate {
    TULO_OBJECT(TLBUtilityTableViewCell, UITableViewCell)
public:
    enum CellState : long { Center = 0, Left = 1, Right = 2 };

    ~TLBUtilityTableViewCell() override;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void initializer();

    WeakRef<TLKUtilityTableViewCellDelegate> delegate;
    Ref<TLBUtilityCellScrollView> scrollViewOfCell;
    // The content inside the scroll view; the cell's content view lives in it.
    Ref<UIView> viewOfContent;
    // The static area at the bottom.
    Ref<UIView> viewForStatic;
    Ref<UIView> viewOfRightUtilityClip;
    Ref<TLBUtilityButtonView> viewOfRightUtilityButtons;
    Ref<UITapGestureRecognizer> tapGestureRecognizer;
    Ref<TLBUtilityLongPressGestureRecognizer> longPressGestureRecognizer;
    long enumCellState { Center };
    // Points added to the right side's opening width (15 while the table shows a section index).
    double fltAdditionalRightPadding { 0 };

    double fltHeightOfViewForAccessory() const { return _fltHeightOfViewForAccessory; }
    void setFltHeightOfViewForAccessory(double height);

    const std::vector<Ref<UIButton>>& aryRightUtilityButtons() const { return _aryRightUtilityButtons; }
    // Rebuilds the strip (80-point buttons) only when the buttons look different from the current ones.
    void setAryRightUtilityButtons(const std::vector<Ref<UIButton>>& buttons);
    void setRightUtilityButtons(const std::vector<Ref<UIButton>>& buttons, double buttonWidth);
    const std::vector<Ref<UIButton>>& aryLeftUtilityButtons() const { return _aryLeftUtilityButtons; }
    // Stored only: there is no left strip to show them.
    void setAryLeftUtilityButtons(const std::vector<Ref<UIButton>>& buttons);
    void setLeftUtilityButtons(const std::vector<Ref<UIButton>>& buttons, double buttonWidth);

    void showRightUtilityButtonsAnimated(bool animated);
    void showLeftUtilityButtonsAnimated(bool animated);
    void hideUtilityButtonsAnimated(bool animated);
    bool isUtilityButtonsHidden() const { return enumCellState == Center; }
    void rightUtilityButtonHandler(TLBUtilityButtonTapGestureRecognizer& recognizer);

    // Points, rounded to whole points.
    double leftUtilityButtonsWidth() const;
    double rightUtilityButtonsWidth() const;
    double utilityButtonsPadding() const;
    CGPoint contentOffsetForCellState(long state) const;
    void updateCellState();

    Ref<UITableView> tableViewContaining() const { return _tableViewContaining.lock(); }
    void setTableViewContaining(const Ref<UITableView>& table);
    void removeOldTableViewPanObserver();

    void layoutSubviews() override;
    void setFrame(const CGRect& frame) override;
    void prepareForReuse() override;
    void setSelected(bool selected, bool animated) override;
    void setEditing(bool editing, bool animated) override;
    void didMoveToSuperview() override;

    void scrollViewTapped(UIGestureRecognizer& recognizer);
    void scrollViewPressed(UIGestureRecognizer& recognizer);
    bool shouldHighlight();
    void selectCell();
    void deselectCell();

    // The cell's scroll view.
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillEndDragging(UIScrollView& scrollView, CGPoint velocity, CGPoint& targetContentOffset) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void scrollViewDidEndScrollingAnimation(UIScrollView& scrollView) override;
    // The cell's tap and press.
    std::optional<bool> gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        UIGestureRecognizer& recognizer, UIGestureRecognizer& other) override;
    std::optional<bool> gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer, UITouch& touch) override;

private:
    // Scrolls to the state's offset and tells the delegate; nothing when the cell is in that state already.
    void showState(long state, bool animated);
    void tablePanDidChange(long state);
    void layoutClipView();
    void setOffsetIfChanged(CGPoint offset);

    bool isLayoutUpdating_ { false };
    double _fltHeightOfViewForAccessory { 0 };
    std::vector<Ref<UIButton>> _aryLeftUtilityButtons;
    std::vector<Ref<UIButton>> _aryRightUtilityButtons;
    WeakRef<UITableView> _tableViewContaining;
    Ref<UIPanGestureRecognizer> _panGestureRecognizerOfTableView;
    // The constant of the clip view's left edge against the cell's right edge: minus the width uncovered.
    double _rightClipConstant { 0 };
};
