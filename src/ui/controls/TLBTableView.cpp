#include "src/ui/controls/TLBTableView.h"

#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/RefreshViewSupport.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(TLBTableView)
TULO_REGISTER_CLASS(TLCRecognizerTableView)

namespace {

// Points a grouped table's content moves up when its delegate leaves section headers to the table.
constexpr double groupedShift = 15;

}

TLBTableView::TLBTableView() = default;

TLBTableView::~TLBTableView()
{
    RefreshViewSupport::detach(pullDownView);
    RefreshViewSupport::detach(pullUpView);
    NSNotificationCenter::defaultCenter().removeObserver(this);
}

Ref<TLBTableView> TLBTableView::getWithFrame(const CGRect& frame, const Ref<NSObject>& target)
{
    return getWithFrame(frame, target, UITableViewStyle::Grouped);
}

Ref<TLBTableView> TLBTableView::getWithFrame(const CGRect& frame, const Ref<NSObject>& target, UITableViewStyle style)
{
    auto table = std::make_shared<TLBTableView>();
    table->initWithFrame(frame, target, style);
    return table;
}

void TLBTableView::initWithFrame(const CGRect& frame, const Ref<NSObject>& target)
{
    initWithFrame(frame, target, UITableViewStyle::Grouped);
}

void TLBTableView::initWithFrame(const CGRect& frame, const Ref<NSObject>& target, UITableViewStyle style)
{
    initWithFrame(frame, style);
    setDelegate(std::dynamic_pointer_cast<UITableViewDelegate>(target));
    setDataSource(std::dynamic_pointer_cast<UITableViewDataSource>(target));
}

void TLBTableView::initWithFrame(const CGRect& frame, UITableViewStyle style)
{
    UITableView::initWithFrame(frame, style);
    setCustomAttribute();
}

void TLBTableView::setCustomAttribute()
{
    backgroundView = nullptr;
    setBackgroundColor(ControlStyle::listBackground());
    separatorStyle = UITableViewCellSeparatorStyle::None;
    separatorColor = UIColor::clearColor();
    showsHorizontalScrollIndicator = false;
    showsVerticalScrollIndicator = false;
    setClipsToBounds(true);
    if (style() == UITableViewStyle::Grouped) {
        setSectionHeaderHeight(20);
        setSectionFooterHeight(0);
    }
}

void TLBTableView::initVariable() { }

void TLBTableView::setCommonAttribute() { }

void TLBTableView::applyGroupedShift(const Ref<UITableViewDelegate>& object)
{
    // The platform asks whether the object implements the method; here an unimplemented one answers nothing.
    if (style() != UITableViewStyle::Grouped || !object)
        return;
    if (object->tableViewHeightForHeaderInSection(*this, 0))
        return;
    setContentInset(UIEdgeInsetsMake(-groupedShift, 0, 0, 0));
}

void TLBTableView::setDelegate(const WeakRef<UITableViewDelegate>& delegate)
{
    UITableView::setDelegate(delegate);
    applyGroupedShift(delegate.lock());
}

void TLBTableView::setDataSource(const WeakRef<UITableViewDataSource>& dataSource)
{
    UITableView::setDataSource(dataSource);
    auto object = dataSource.lock();
    if (!object || style() != UITableViewStyle::Grouped)
        return;
    // The data source is asked the delegate's question; one that is no delegate at all does not size headers.
    if (auto delegate = std::dynamic_pointer_cast<UITableViewDelegate>(object))
        applyGroupedShift(delegate);
    else
        setContentInset(UIEdgeInsetsMake(-groupedShift, 0, 0, 0));
}

Json& TLBTableView::mdicParam()
{
    if (!_mdicParam)
        _mdicParam = std::make_unique<Json>(Json::object());
    return *_mdicParam;
}

void TLBTableView::setFuncIsPullDownValid(bool isPullDownValid, bool isPullUpValid)
{
    this->isPullDownValid = isPullDownValid;
    this->isPullUpValid = isPullUpValid;
    double width = frame().size.width;
    Ref<PullRefreshView> createdDown;
    Ref<PullRefreshView> createdUp;
    if (isPullDownValid)
        pullDownView = createdDown = RefreshViewSupport::attach(*this, PullRefreshView::pullDown, width, pullDownView);
    if (isPullUpValid)
        pullUpView = createdUp = RefreshViewSupport::attach(*this, PullRefreshView::pullUp, width, pullUpView);
    auto refreshDelegate = RefreshViewSupport::refreshDelegateOf(delegate());
    if (refreshDelegate.expired())
        return;
    if (createdDown)
        createdDown->delegate = refreshDelegate;
    if (createdUp)
        createdUp->delegate = refreshDelegate;
}

void TLBTableView::setFuncIsPullDownValid(bool isPullDownValid, bool isPullUpValid, bool isKeyBoardResponse)
{
    setFuncIsPullDownValid(isPullDownValid, isPullUpValid);
    setFuncIsKeyBoardResponse(isKeyBoardResponse);
}

void TLBTableView::setFuncIsKeyBoardResponse(bool isKeyBoardResponse)
{
    this->isKeyBoardResponse = isKeyBoardResponse;
    if (isKeyBoardResponse)
        regNotification();
}

void TLBTableView::setPullUpKeyWord(const std::string& text)
{
    if (pullUpView)
        pullUpView->setPullUpKeyWord(text);
}

void TLBTableView::setUperleaseKeyWord(const std::string& text)
{
    if (pullUpView)
        pullUpView->setUperleaseKeyWord(text);
}

void TLBTableView::setUploadingKeyWord(const std::string& text)
{
    if (pullUpView)
        pullUpView->setUploadingKeyWord(text);
}

void TLBTableView::setUploadNoMoreKeyWord(const std::string& text)
{
    if (pullUpView)
        pullUpView->setUploadNoMoreKeyWord(text);
}

void TLBTableView::setUploadFailKeyWord(const std::string& text)
{
    if (pullUpView)
        pullUpView->setUploadFailKeyWord(text);
}

void TLBTableView::didLoadFinish()
{
    if (pullDownView)
        pullDownView->didLoadFinish();
    if (pullUpView)
        pullUpView->didLoadFinish();
}

void TLBTableView::regNotification()
{
    WeakRef<TLBTableView> weakSelf = self<TLBTableView>();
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

void TLBTableView::keyboardWillShow(const NSNotification& notification)
{
    if (!_keyboard.keyboardWillShow(*this, notification))
        return;
    WeakRef<TLBTableView> weakSelf = self<TLBTableView>();
    DispatchQueue::main()->after(KeyboardAvoidance::scrollDelay, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->changeofface();
    });
}

void TLBTableView::keyboardWillHide(const NSNotification& notification)
{
    _keyboard.keyboardWillHide(*this, notification);
}

void TLBTableView::changeofface() { _keyboard.changeofface(*this, fltHeight); }

UIEdgeInsets TLBTableView::contentInsetForKeyboard() const { return _keyboard.contentInsetForKeyboard(*this); }

double TLBTableView::idealOffsetForView(const UIView& view, double space) const
{
    return _keyboard.idealOffsetForView(*this, view, space, fltHeight);
}

CGRect TLBTableView::keyboardRect() const { return _keyboard.keyboardRect(*this); }

Ref<UIView> TLBTableView::findFirstResponderBeneathView(const UIView& view)
{
    return KeyboardAvoidance::findFirstResponderBeneathView(view);
}

void TLBTableView::setFrame(const CGRect& frame)
{
    UITableView::setFrame(frame);
    if (isKeyBoardResponse)
        _keyboard.reapply(*this);
}

void TLBTableView::setContentSize(CGSize size)
{
    UITableView::setContentSize(size);
    if (isKeyBoardResponse)
        _keyboard.reapply(*this);
}

void TLBTableView::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    // The handlers below may let the table go.
    auto protectedSelf = self<TLBTableView>();
    UITableView::touchesEnded(touches, event);
    if (isKeyBoardResponse) {
        if (auto field = findFirstResponderBeneathView(*this))
            field->resignFirstResponder();
    }
    if (auto strongDelegate = keyboardDelegate.lock())
        strongDelegate->touchesEnded(touches, event);
}

std::optional<bool> TLCRecognizerTableView::gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
    UIGestureRecognizer&, UIGestureRecognizer&)
{
    return true;
}

bool TLCRecognizerTableView::pointInside(CGPoint point, const UIEvent* event)
{
    if (auto& header = tableHeaderView(); header && CGRectContainsPoint(header->frame(), point))
        return false;
    return TLBTableView::pointInside(point, event);
}
