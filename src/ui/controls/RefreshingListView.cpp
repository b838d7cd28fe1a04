/*
 * Gives a scroll, table or collection view its refresh header and footer and keeps its content
 * clear of the keyboard. The two switches are set first, then a subclass calls attachRefreshViews;
 * the text setters and didLoadFinish pass calls on to whatever that left in place. regNotification
 * starts the keyboard side: notifications reach keyboardWillShow and keyboardWillHide, which work
 * through the shared _keyboard state. Changes of frame or content size apply that state again
 * while the subclass's avoidsKeyboard says so.
 */
#include "src/ui/controls/RefreshingListView.h"

#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/RefreshViewSupport.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITouch.h"

template <class Base> RefreshingListView<Base>::RefreshingListView() = default;

template <class Base> RefreshingListView<Base>::~RefreshingListView()
{
    // This body runs before the base view's destructor, so the clean-up happens while the view it
    // concerns still exists.
    RefreshViewSupport::detach(pullDownView);
    RefreshViewSupport::detach(pullUpView);
    NSNotificationCenter::defaultCenter().removeObserver(this);
}

template <class Base> Json& RefreshingListView<Base>::mdicParam()
{
    if (!_mdicParam)
        _mdicParam = std::make_unique<Json>(Json::object());
    return *_mdicParam;
}

template <class Base>
std::pair<Ref<PullRefreshView>, Ref<PullRefreshView>> RefreshingListView<Base>::attachRefreshViews(
    int downType, int upType)
{
    // The refresh views get the width the list has at this call. A side that is switched off keeps
    // its current view and answers null: with only isPullDownValid set, the result is { header,
    // null }.
    double width = this->frame().size.width;
    Ref<PullRefreshView> createdDown;
    Ref<PullRefreshView> createdUp;
    if (isPullDownValid)
        pullDownView = createdDown = RefreshViewSupport::attach(*this, downType, width, pullDownView);
    if (isPullUpValid)
        pullUpView = createdUp = RefreshViewSupport::attach(*this, upType, width, pullUpView);
    return { createdDown, createdUp };
}

template <class Base> void RefreshingListView<Base>::setPullUpKeyWord(const std::string& text)
{
    // A text set before a footer is attached is dropped, not kept for later, so it has to follow
    // attachRefreshViews. The other text setters work alike.
    if (pullUpView)
        pullUpView->setPullUpKeyWord(text);
}

template <class Base> void RefreshingListView<Base>::setUperleaseKeyWord(const std::string& text)
{
    if (pullUpView)
        pullUpView->setUperleaseKeyWord(text);
}

template <class Base> void RefreshingListView<Base>::setUploadingKeyWord(const std::string& text)
{
    if (pullUpView)
        pullUpView->setUploadingKeyWord(text);
}

template <class Base> void RefreshingListView<Base>::setUploadNoMoreKeyWord(const std::string& text)
{
    if (pullUpView)
        pullUpView->setUploadNoMoreKeyWord(text);
}

template <class Base> void RefreshingListView<Base>::setUploadFailKeyWord(const std::string& text)
{
    if (pullUpView)
        pullUpView->setUploadFailKeyWord(text);
}

template <class Base> void RefreshingListView<Base>::didLoadFinish()
{
    if (pullDownView)
        pullDownView->didLoadFinish();
    if (pullUpView)
        pullUpView->didLoadFinish();
}

template <class Base> void RefreshingListView<Base>::regNotification()
{
    // The handlers hold the view weakly, so being registered does not keep it alive. They call
    // virtual methods, so a subclass's override gets the notification.
    auto weakView = this->template weakSelf<RefreshingListView>();
    _keyboard.regNotification(
        this->self(),
        [weakView](const NSNotification& notification) {
            if (auto strongSelf = weakView.lock())
                strongSelf->keyboardWillShow(notification);
        },
        [weakView](const NSNotification& notification) {
            if (auto strongSelf = weakView.lock())
                strongSelf->keyboardWillHide(notification);
        });
}

template <class Base> void RefreshingListView<Base>::keyboardWillShow(const NSNotification& notification)
{
    // A false answer means no scroll follows. Otherwise the scroll waits for scrollDelay;
    // fltHeight is read only when it runs, so a height changed in between counts.
    if (!_keyboard.keyboardWillShow(*this, notification))
        return;
    auto weakView = this->template weakSelf<RefreshingListView>();
    DispatchQueue::main()->after(KeyboardAvoidance::scrollDelay, [weakView] {
        if (auto strongSelf = weakView.lock())
            strongSelf->changeofface();
    });
}

template <class Base> void RefreshingListView<Base>::keyboardWillHide(const NSNotification& notification)
{
    _keyboard.keyboardWillHide(*this, notification);
}

template <class Base> void RefreshingListView<Base>::changeofface() { _keyboard.changeofface(*this, fltHeight); }

template <class Base> UIEdgeInsets RefreshingListView<Base>::contentInsetForKeyboard() const
{
    // fltHeight is not passed here: it takes part in the scroll offset, not in the inset.
    return _keyboard.contentInsetForKeyboard(*this);
}

template <class Base> double RefreshingListView<Base>::idealOffsetForView(const UIView& view, double space) const
{
    return _keyboard.idealOffsetForView(*this, view, space, fltHeight);
}

template <class Base> CGRect RefreshingListView<Base>::keyboardRect() const { return _keyboard.keyboardRect(*this); }

template <class Base> Ref<UIView> RefreshingListView<Base>::findFirstResponderBeneathView(const UIView& view)
{
    return KeyboardAvoidance::findFirstResponderBeneathView(view);
}

template <class Base> void RefreshingListView<Base>::setFrame(const CGRect& frame)
{
    // The base takes the new frame first, so that reapply works from it.
    Base::setFrame(frame);
    if (avoidsKeyboard())
        _keyboard.reapply(*this);
}

template <class Base> void RefreshingListView<Base>::setContentSize(CGSize size)
{
    Base::setContentSize(size);
    if (avoidsKeyboard())
        _keyboard.reapply(*this);
}

template <class Base> void RefreshingListView<Base>::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    Base::touchesEnded(touches, event);
    if (!avoidsKeyboard())
        return;
    // A touch on a control is no touch on the ground, also when the control is off and lets it through: the
    // field being typed into keeps the keyboard.
    for (auto& touch : touches) {
        // Climbs from the touched view up to this list, so a label inside a button counts as the
        // button. One such touch keeps the keyboard, whatever the other touches hit.
        for (auto view = touch ? touch->view() : nullptr; view && view.get() != this; view = view->superview()) {
            if (dynamicCast<UIControl>(view))
                return;
        }
    }
    if (auto field = findFirstResponderBeneathView(*this))
        field->resignFirstResponder();
}

// The member bodies live in this .cpp, so another base class links only after it gets a line here.
template class RefreshingListView<UIScrollView>;
template class RefreshingListView<UITableView>;
template class RefreshingListView<UICollectionView>;
