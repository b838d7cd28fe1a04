#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/KeyboardAvoidance.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"

#include <memory>
#include <string>

class PullRefreshView;

// The table of almost every list screen: the house style (light grey, no separators, no scroll indicators), a
// target that becomes delegate and data source, an optional pull-down refresh header and pull-up load-more
// footer whose triggers reach the delegate's didBeginLoadData, optional keyboard avoidance, and a 15-point
// upward shift of grouped tables whose delegate does not size section headers. Main thread only.
class TLBTableView : public UITableView {
    TULO_OBJECT(TLBTableView, UITableView)
public:
    TLBTableView();
    // Takes the refresh views off and leaves the notification centre.
    ~TLBTableView() override;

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

    // Free parameters of the owning screen (a JSON object once used); the table never reads them.
    Json& mdicParam();
    // Points kept free above the keyboard besides the 50-point margin (a bar the owner shows on the keyboard).
    double fltHeight { 0 };
    // Receives the table's touchesEnded; held weakly.
    WeakRef<UIResponder> keyboardDelegate;

    // The switches, stored only by their plain setters.
    bool isPullDownValid { false };
    bool isPullUpValid { false };
    bool isKeyBoardResponse { false };
    Ref<PullRefreshView> pullDownView;
    Ref<PullRefreshView> pullUpView;

    // Stores both switches and makes the switched-on refresh views (a second one of a kind replaces the first),
    // giving them the table's delegate of this moment.
    void setFuncIsPullDownValid(bool isPullDownValid, bool isPullUpValid);
    void setFuncIsPullDownValid(bool isPullDownValid, bool isPullUpValid, bool isKeyBoardResponse);
    // Stores the switch; on, the keyboard notifications are observed from then on (registered once).
    void setFuncIsKeyBoardResponse(bool isKeyBoardResponse);
    // The footer's texts; nothing without a footer.
    void setPullUpKeyWord(const std::string& text);
    void setUperleaseKeyWord(const std::string& text);
    void setUploadingKeyWord(const std::string& text);
    void setUploadNoMoreKeyWord(const std::string& text);
    void setUploadFailKeyWord(const std::string& text);
    // Ends the loading of the header and the footer.
    void didLoadFinish();

    // Keyboard avoidance (see KeyboardAvoidance).
    void regNotification();
    virtual void keyboardWillShow(const NSNotification& notification);
    virtual void keyboardWillHide(const NSNotification& notification);
    void changeofface();
    UIEdgeInsets contentInsetForKeyboard() const;
    double idealOffsetForView(const UIView& view, double space) const;
    CGRect keyboardRect() const;
    static Ref<UIView> findFirstResponderBeneathView(const UIView& view);
    const KeyboardAvoidance& keyboardAvoidance() const { return _keyboard; }

    void setFrame(const CGRect& frame) override;
    void setContentSize(CGSize size) override;
    // With avoidance on, a tap on the table ends editing; the touches then go to the keyboard delegate.
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

private:
    void applyGroupedShift(const Ref<UITableViewDelegate>& object);

    KeyboardAvoidance _keyboard;
    std::unique_ptr<Json> _mdicParam;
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
