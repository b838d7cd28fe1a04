#include "src/ui/controls/TLBScrollView.h"

#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/RefreshViewSupport.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLBScrollView)

TLBScrollView::TLBScrollView() = default;

TLBScrollView::~TLBScrollView()
{
    RefreshViewSupport::detach(pullDownView);
    RefreshViewSupport::detach(pullUpView);
    NSNotificationCenter::defaultCenter().removeObserver(this);
}

Ref<TLBScrollView> TLBScrollView::getWithFrame(const CGRect& frame, const Ref<NSObject>& target)
{
    auto view = std::make_shared<TLBScrollView>();
    view->initWithFrame(frame, target);
    return view;
}

void TLBScrollView::initWithFrame(const CGRect& frame)
{
    UIScrollView::initWithFrame(frame);
    setCustomAttribute();
}

void TLBScrollView::initWithFrame(const CGRect& frame, const Ref<NSObject>& target)
{
    initWithFrame(frame);
    setDelegate(std::dynamic_pointer_cast<UIScrollViewDelegate>(target));
}

void TLBScrollView::setCustomAttribute()
{
    setBackgroundColor(ControlStyle::listBackground());
    showsHorizontalScrollIndicator = false;
    showsVerticalScrollIndicator = false;
}

void TLBScrollView::initVariable() { }

void TLBScrollView::setCommonAttribute() { }

void TLBScrollView::setDelegate(const WeakRef<UIScrollViewDelegate>& delegate)
{
    UIScrollView::setDelegate(delegate);
    auto refreshDelegate = RefreshViewSupport::refreshDelegateOf(delegate.lock());
    if (refreshDelegate.expired())
        return;
    if (isPullDownValid && pullDownView)
        pullDownView->delegate = refreshDelegate;
    if (isPullUpValid && pullUpView)
        pullUpView->delegate = refreshDelegate;
}

Json& TLBScrollView::mdicParam()
{
    if (!_mdicParam)
        _mdicParam = std::make_unique<Json>(Json::object());
    return *_mdicParam;
}

void TLBScrollView::setIsPullDownValid(bool isPullDownValid, bool isPullUpValid)
{
    this->isPullDownValid = isPullDownValid;
    this->isPullUpValid = isPullUpValid;
    double width = frame().size.width;
    if (isPullDownValid)
        pullDownView = RefreshViewSupport::attach(*this, PullRefreshView::pullDown, width, pullDownView);
    if (isPullUpValid)
        pullUpView = RefreshViewSupport::attach(*this, PullRefreshView::pullUp, width, pullUpView);
}

void TLBScrollView::setIsPullDownValid(bool isPullDownValid, bool isPullUpValid, bool isKeyBoardResponse)
{
    setIsPullDownValid(isPullDownValid, isPullUpValid);
    setIsKeyBoardResponse(isKeyBoardResponse);
}

void TLBScrollView::setIsKeyBoardResponse(bool isKeyBoardResponse)
{
    _isKeyBoardResponse = isKeyBoardResponse;
    if (isKeyBoardResponse)
        regNotification();
}

void TLBScrollView::didLoadFinish()
{
    if (pullDownView)
        pullDownView->didLoadFinish();
    if (pullUpView)
        pullUpView->didLoadFinish();
}

void TLBScrollView::regNotification()
{
    WeakRef<TLBScrollView> weakSelf = self<TLBScrollView>();
    _keyboard.regNotification(
        self(),
        [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->keyboardWillShow(notification);
        },
        [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->keyboardWillHide(notification);
        });
}

void TLBScrollView::keyboardWillShow(const NSNotification& notification)
{
    if (!_keyboard.keyboardWillShow(*this, notification))
        return;
    WeakRef<TLBScrollView> weakSelf = self<TLBScrollView>();
    DispatchQueue::main()->after(KeyboardAvoidance::scrollDelay, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->changeofface();
    });
}

void TLBScrollView::keyboardWillHide(const NSNotification& notification)
{
    _keyboard.keyboardWillHide(*this, notification);
}

void TLBScrollView::changeofface() { _keyboard.changeofface(*this, fltHeight); }

UIEdgeInsets TLBScrollView::contentInsetForKeyboard() const { return _keyboard.contentInsetForKeyboard(*this); }

double TLBScrollView::idealOffsetForView(const UIView& view, double space) const
{
    return _keyboard.idealOffsetForView(*this, view, space, fltHeight);
}

CGRect TLBScrollView::keyboardRect() const { return _keyboard.keyboardRect(*this); }

Ref<UIView> TLBScrollView::findFirstResponderBeneathView(const UIView& view)
{
    return KeyboardAvoidance::findFirstResponderBeneathView(view);
}

void TLBScrollView::setFrame(const CGRect& frame)
{
    UIScrollView::setFrame(frame);
    if (_isKeyBoardResponse)
        _keyboard.reapply(*this);
}

void TLBScrollView::setContentSize(CGSize size)
{
    UIScrollView::setContentSize(size);
    if (_isKeyBoardResponse)
        _keyboard.reapply(*this);
}

void TLBScrollView::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    UIScrollView::touchesEnded(touches, event);
    if (!_isKeyBoardResponse)
        return;
    if (auto field = findFirstResponderBeneathView(*this))
        field->resignFirstResponder();
}
