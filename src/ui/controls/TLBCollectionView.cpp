#include "src/ui/controls/TLBCollectionView.h"

#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/RefreshViewSupport.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UICollectionViewFlowLayout.h"

TULO_REGISTER_CLASS(TLBCollectionView)

TLBCollectionView::TLBCollectionView() = default;

TLBCollectionView::~TLBCollectionView()
{
    RefreshViewSupport::detach(pullDownView);
    RefreshViewSupport::detach(pullUpView);
    NSNotificationCenter::defaultCenter().removeObserver(this);
}

Ref<UICollectionViewFlowLayout> TLBCollectionView::getDefautLayout()
{
    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::Vertical);
    layout->setMinimumInteritemSpacing(0);
    layout->setMinimumLineSpacing(0);
    return layout;
}

Ref<TLBCollectionView> TLBCollectionView::getWithFrame(const CGRect& frame, const Ref<NSObject>& target)
{
    return getWithFrame(frame, target, getDefautLayout());
}

Ref<TLBCollectionView> TLBCollectionView::getWithFrame(
    const CGRect& frame, const Ref<NSObject>& target, const Ref<UICollectionViewLayout>& layout)
{
    auto view = std::make_shared<TLBCollectionView>();
    view->initWithFrame(frame, target, layout);
    return view;
}

void TLBCollectionView::initWithFrameTarget(const CGRect& frame, const Ref<NSObject>& target)
{
    initWithFrame(frame, target, getDefautLayout());
}

void TLBCollectionView::initWithFrame(
    const CGRect& frame, const Ref<NSObject>& target, const Ref<UICollectionViewLayout>& layout)
{
    initWithFrame(frame, layout);
    setDelegate(std::dynamic_pointer_cast<UICollectionViewDelegate>(target));
    setDataSource(std::dynamic_pointer_cast<UICollectionViewDataSource>(target));
}

void TLBCollectionView::initWithFrame(const CGRect& frame, const Ref<UICollectionViewLayout>& layout)
{
    UICollectionView::initWithFrame(frame, layout);
    setCustomAttribute();
}

void TLBCollectionView::setCustomAttribute()
{
    setBackgroundColor(ControlStyle::listBackground());
    showsHorizontalScrollIndicator = false;
    showsVerticalScrollIndicator = false;
    setClipsToBounds(true);
}

void TLBCollectionView::initVariable() { }

void TLBCollectionView::setCommonAttribute() { }

Json& TLBCollectionView::mdicParam()
{
    if (!_mdicParam)
        _mdicParam = std::make_unique<Json>(Json::object());
    return *_mdicParam;
}

void TLBCollectionView::setFuncIsPullDownValid(bool isPullDownValid, bool isPullUpValid)
{
    this->isPullDownValid = isPullDownValid;
    this->isPullUpValid = isPullUpValid;
    auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(collectionViewLayout());
    bool isSideways = flow && flow->scrollDirection() == UICollectionViewScrollDirection::Horizontal;
    double width = frame().size.width;
    Ref<PullRefreshView> createdDown;
    Ref<PullRefreshView> createdUp;
    if (isPullDownValid)
        pullDownView = createdDown = RefreshViewSupport::attach(
            *this, isSideways ? PullRefreshView::pullFromLeft : PullRefreshView::pullDown, width, pullDownView);
    if (isPullUpValid)
        pullUpView = createdUp = RefreshViewSupport::attach(
            *this, isSideways ? PullRefreshView::pullFromRight : PullRefreshView::pullUp, width, pullUpView);
    auto refreshDelegate = RefreshViewSupport::refreshDelegateOf(delegate());
    if (refreshDelegate.expired())
        return;
    if (createdDown)
        createdDown->delegate = refreshDelegate;
    if (createdUp)
        createdUp->delegate = refreshDelegate;
}

void TLBCollectionView::setFuncIsPullDownValid(bool isPullDownValid, bool isPullUpValid, bool isKeyBoardResponse)
{
    setFuncIsPullDownValid(isPullDownValid, isPullUpValid);
    setFuncIsKeyBoardResponse(isKeyBoardResponse);
}

void TLBCollectionView::setFuncIsKeyBoardResponse(bool isKeyBoardResponse)
{
    this->isKeyBoardResponse = isKeyBoardResponse;
    if (isKeyBoardResponse)
        regNotification();
}

void TLBCollectionView::setPullUpKeyWord(const std::string& text)
{
    if (pullUpView)
        pullUpView->setPullUpKeyWord(text);
}

void TLBCollectionView::setUperleaseKeyWord(const std::string& text)
{
    if (pullUpView)
        pullUpView->setUperleaseKeyWord(text);
}

void TLBCollectionView::setUploadingKeyWord(const std::string& text)
{
    if (pullUpView)
        pullUpView->setUploadingKeyWord(text);
}

void TLBCollectionView::setUploadNoMoreKeyWord(const std::string& text)
{
    if (pullUpView)
        pullUpView->setUploadNoMoreKeyWord(text);
}

void TLBCollectionView::setUploadFailKeyWord(const std::string& text)
{
    if (pullUpView)
        pullUpView->setUploadFailKeyWord(text);
}

void TLBCollectionView::didLoadFinish()
{
    if (pullDownView)
        pullDownView->didLoadFinish();
    if (pullUpView)
        pullUpView->didLoadFinish();
}

void TLBCollectionView::regNotification()
{
    WeakRef<TLBCollectionView> weakSelf = self<TLBCollectionView>();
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

void TLBCollectionView::keyboardWillShow(const NSNotification& notification)
{
    if (!_keyboard.keyboardWillShow(*this, notification))
        return;
    WeakRef<TLBCollectionView> weakSelf = self<TLBCollectionView>();
    DispatchQueue::main()->after(KeyboardAvoidance::scrollDelay, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->changeofface();
    });
}

void TLBCollectionView::keyboardWillHide(const NSNotification& notification)
{
    _keyboard.keyboardWillHide(*this, notification);
}

void TLBCollectionView::changeofface() { _keyboard.changeofface(*this, fltHeight); }

UIEdgeInsets TLBCollectionView::contentInsetForKeyboard() const { return _keyboard.contentInsetForKeyboard(*this); }

double TLBCollectionView::idealOffsetForView(const UIView& view, double space) const
{
    return _keyboard.idealOffsetForView(*this, view, space, fltHeight);
}

CGRect TLBCollectionView::keyboardRect() const { return _keyboard.keyboardRect(*this); }

Ref<UIView> TLBCollectionView::findFirstResponderBeneathView(const UIView& view)
{
    return KeyboardAvoidance::findFirstResponderBeneathView(view);
}

void TLBCollectionView::setFrame(const CGRect& frame)
{
    UICollectionView::setFrame(frame);
    if (isKeyBoardResponse)
        _keyboard.reapply(*this);
}

void TLBCollectionView::setContentSize(CGSize size)
{
    UICollectionView::setContentSize(size);
    if (isKeyBoardResponse)
        _keyboard.reapply(*this);
}

void TLBCollectionView::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    UICollectionView::touchesEnded(touches, event);
    if (!isKeyBoardResponse)
        return;
    if (auto field = findFirstResponderBeneathView(*this))
        field->resignFirstResponder();
}
