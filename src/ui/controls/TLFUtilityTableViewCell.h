#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/Forward.h"

#include "platform/ui/UIGestureRecognizer.h"

// A cell whose content slides left under a horizontal pan to uncover two action buttons at its right edge (the
// cart's goods cell). Opening one cell closes the others of the table, and a table scroll that starts on
// another row closes an open cell. A subclass fills viewForContent, dresses the two buttons and closes the cell
// itself on reuse and after a button's work. Main thread only.
class TLFUtilityTableViewCell : public SBTableViewCell, public UIGestureRecognizerDelegate {
    TULO_OBJECT(TLFUtilityTableViewCell, SBTableViewCell)
public:
    // Points: the content's centre moves this far left to open, and 20 more while dragged.
    static constexpr int defaultSwipeWidth = 160;
    static constexpr double overdrag = 20;
    // Points: the content's and the buttons' height.
    static constexpr double contentHeight = 100;

    ~TLFUtilityTableViewCell() override;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    int swipeWidth { defaultSwipeWidth };
    // The content's centre x when the current pan began, truncated.
    int firstX { 0 };
    Ref<UIPanGestureRecognizer> panGestureRecognizer;
    // Views and buttons are held by the content view.
    Ref<TLBView> viewForContent() const { return _viewForContent.lock(); }
    Ref<TLBView> viewForAccessory() const { return _viewForAccessory.lock(); }
    Ref<TLBButton> btnLeft() const { return _btnLeft.lock(); }
    Ref<TLBButton> btnRight() const { return _btnRight.lock(); }
    Ref<UITableView> tableViewContaining() const { return _tableViewContaining.lock(); }
    const Ref<UIPanGestureRecognizer>& panGestureRecognizerOfTableView() const { return _panOfTable; }

    double fltHeightOfViewForAccessory() const { return _fltHeightOfViewForAccessory; }
    // The strip under the content: hidden at 0 or less.
    void setFltHeightOfViewForAccessory(double height);
    // Attaches the pan to the content (true) or takes it away (false).
    void enablePanGesture(bool enable);
    // Moves the content back to rest, in 0.2 seconds when animated.
    void backk2NormalStateWithAnimate(bool animated);
    // The pan's action.
    void move(UIPanGestureRecognizer& pan);

    // Only a plain pan that moves more sideways than up or down begins: vertical drags scroll the table.
    std::optional<bool> gestureRecognizerShouldBegin(UIGestureRecognizer& recognizer) override;
    // Controls inside the content keep their touches.
    std::optional<bool> gestureRecognizerShouldReceiveTouch(UIGestureRecognizer& recognizer, UITouch& touch) override;

    void didMoveToSuperview() override;
    // Observes the "state" of the table's pan (and no longer the previous table's).
    void setTableViewContaining(const Ref<UITableView>& table);
    void removeOldTableViewPanObserver();

private:
    void tablePanDidChange(long state);

    WeakRef<TLBView> _viewForContent;
    WeakRef<TLBView> _viewForAccessory;
    WeakRef<TLBButton> _btnLeft;
    WeakRef<TLBButton> _btnRight;
    WeakRef<UITableView> _tableViewContaining;
    Ref<UIPanGestureRecognizer> _panOfTable;
    double _fltHeightOfViewForAccessory { 0 };
};
