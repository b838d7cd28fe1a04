/*
 * Builds a collection view in the house look and ties it to its target, its refresh views and the
 * keyboard. The factories and the initialisers with a target all end in the initWithFrame that
 * takes a layout, which runs the platform's set-up and then the styling before any target is
 * attached. The refresh set-up reads the layout and the delegate as they stand when it is called,
 * so it belongs after initialisation.
 */
#include "src/ui/controls/TLBCollectionView.h"

#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/RefreshViewSupport.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UICollectionViewFlowLayout.h"

TULO_REGISTER_CLASS(TLBCollectionView)

Ref<UICollectionViewFlowLayout> TLBCollectionView::getDefautLayout()
{
    // A new layout for each call, so that two views made with the default never share one.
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
    // A target that is not a collection view delegate casts to null here, and likewise for the
    // data source below, so an object may serve as just one of the two.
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

void TLBCollectionView::setFuncIsPullDownValid(bool isPullDownValid, bool isPullUpValid)
{
    this->isPullDownValid = isPullDownValid;
    this->isPullUpValid = isPullUpValid;
    // A layout of another kind leaves flow null and counts as vertical, giving the pull-down and
    // pull-up pair. The direction is read once per call.
    auto flow = std::dynamic_pointer_cast<UICollectionViewFlowLayout>(collectionViewLayout());
    bool isSideways = flow && flow->scrollDirection() == UICollectionViewScrollDirection::Horizontal;
    auto [createdDown, createdUp]
        = attachRefreshViews(isSideways ? PullRefreshView::pullFromLeft : PullRefreshView::pullDown,
            isSideways ? PullRefreshView::pullFromRight : PullRefreshView::pullUp);
    RefreshViewSupport::handDelegate(createdDown, createdUp, delegate());
}

void TLBCollectionView::setFuncIsPullDownValid(bool isPullDownValid, bool isPullUpValid, bool isKeyBoardResponse)
{
    setFuncIsPullDownValid(isPullDownValid, isPullUpValid);
    setFuncIsKeyBoardResponse(isKeyBoardResponse);
}

void TLBCollectionView::setFuncIsKeyBoardResponse(bool isKeyBoardResponse)
{
    this->isKeyBoardResponse = isKeyBoardResponse;
    // Switching off only clears the flag that avoidsKeyboard() answers with; nothing is
    // unregistered here.
    if (isKeyBoardResponse)
        regNotification();
}
