#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/RefreshingListView.h"

#include "platform/ui/UITableView.h"

// The table of almost every list screen: the house style (light grey, no separators, no scroll indicators), a
// target that becomes delegate and data source, an optional pull-down refresh header and pull-up load-more
// footer whose triggers reach the delegate's didBeginLoadData, optional keyboard avoidance, and a 15-point
// upward shift of grouped tables whose delegate does not size section headers. Main thread only.
class TLBTableView : public RefreshingListView<UITableView> {
    TULO_OBJECT(TLBTableView, UITableView)
public:
    // A grouped table whose delegate and data source are the target (held weakly, each used as far as the
    // target is one). The factories always make a TLBTableView.
    static Ref<TLBTableView> getWithFrame(const CGRect& frame, const Ref<NSObject>& target);
    static Ref<TLBTableView> getWithFrame(const CGRect& frame, const Ref<NSObject>& target, UITableViewStyle style);
    using UITableView::initWithFrame;
    virtual void initWithFrame(const CGRect& frame, const Ref<NSObject>& target);
    virtual void initWithFrame(const CGRect& frame, const Ref<NSObject>& target, UITableViewStyle style);
    // The platform's initialiser, then setCustomAttribute.
    void initWithFrame(const CGRect& frame, UITableViewStyle style) override;
    virtual void setCustomAttribute();
    // Empty hooks of the base controls, not called by the table.
    virtual void initVariable();
    virtual void setCommonAttribute();

    // Both apply the grouped shift when the object does not size section headers itself.
    void setDelegate(const WeakRef<UITableViewDelegate>& delegate) override;
    void setDataSource(const WeakRef<UITableViewDataSource>& dataSource) override;

    // Receives the table's touchesEnded; held weakly.
    WeakRef<UIResponder> keyboardDelegate;

    // Stored only by its plain setter.
    bool isKeyBoardResponse { false };

    // Stores both switches and makes the switched-on refresh views (a second one of a kind replaces the first),
    // giving them the table's delegate of this moment.
    void setFuncIsPullDownValid(bool isPullDownValid, bool isPullUpValid);
    void setFuncIsPullDownValid(bool isPullDownValid, bool isPullUpValid, bool isKeyBoardResponse);
    // Stores the switch; on, the keyboard notifications are observed from then on (registered once).
    void setFuncIsKeyBoardResponse(bool isKeyBoardResponse);
    // With avoidance on, a tap on the table ends editing; the touches then go to the keyboard delegate.
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

protected:
    bool avoidsKeyboard() const override { return isKeyBoardResponse; }

private:
    void applyGroupedShift(const Ref<UITableViewDelegate>& object);
};

// A table for nested scrolling: its pan runs together with an enclosing scroll view's, and touches on its
// header fall through to the view behind it.
class TLCRecognizerTableView : public TLBTableView {
    TULO_OBJECT(TLCRecognizerTableView, TLBTableView)
public:
    std::optional<bool> gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
        UIGestureRecognizer& recognizer, UIGestureRecognizer& other) override;
    bool pointInside(CGPoint point, const UIEvent* event) override;
};
