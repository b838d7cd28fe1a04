#include "src/ui/controls/TLBTableView.h"

#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/RefreshViewSupport.h"

#include "platform/core/CachedCast.h"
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
    setDelegate(cachedDynamicPointerCast<UITableViewDelegate>(target));
    setDataSource(cachedDynamicPointerCast<UITableViewDataSource>(target));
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

void TLBTableView::setFuncIsPullDownValid(bool isPullDownValid, bool isPullUpValid)
{
    this->isPullDownValid = isPullDownValid;
    this->isPullUpValid = isPullUpValid;
    auto [createdDown, createdUp] = attachRefreshViews(PullRefreshView::pullDown, PullRefreshView::pullUp);
    RefreshViewSupport::handDelegate(createdDown, createdUp, delegate());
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

void TLBTableView::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    // The handlers below may let the table go.
    auto protectedSelf = self<TLBTableView>();
    RefreshingListView::touchesEnded(touches, event);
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
