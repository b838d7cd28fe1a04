/*
 * Hosts two child screens under one navigation bar and swaps them as the segment control changes.
 * Loading the view creates both children, installs the one segementViewType names and only then
 * marks that segment as selected. A tap is checked in segementViewDidSelect and carried out by
 * transitionToChildViewController, whose completion settles the new state. During a swap
 * segementViewType already names the new segment while currentVC still holds the outgoing child,
 * and isTransform covers that gap.
 */
#include "src/orders/list/TLFOrderListMainVC.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/orders/list/OrderListByName.h"
#include "src/orders/list/TLFOrderListRealGoodVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/ViewControllerTransition.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFOrderListMainVC, TULO_PROPERTY(prop27), TULO_PROPERTY(segementViewType),
    TULO_PROPERTY(realGoodType),
    TULO_METHOD("refreshOrderList",
        [](TLFOrderListMainVC& self, const Values&) {
            // The child exists only once the view has loaded, so a refresh requested by name
            // before that does nothing.
            if (self.realGoodVC)
                self.realGoodVC->refreshOrderList();
            return Value();
        }),
    TULO_METHOD("changeSegment:realGoodType:", [](TLFOrderListMainVC& self, const Values& arguments) {
        // A missing argument, or one without a JSON value, counts as 0, so a call with no
        // arguments asks for segment 0 and tab 0.
        auto number = [&](size_t index) {
            auto* value = arguments.size() > index ? arguments[index].json() : nullptr;
            return value ? JsonNumber::integerOr<long long>(*value, 0) : 0;
        };
        self.changeSegment(number(0), number(1));
        return Value();
    }))

namespace {

constexpr long long realGoodsSegment = 0;
// The bar and the status bar above the child screens, in points.
constexpr double topBarHeight = 64;

}

// Segment 0 gives the real-goods child and any other number gives otherVC. Both are null until
// viewDidLoad has run, which is why segementViewDidSelect tests the result.
Ref<UIViewController> TLFOrderListMainVC::childForSegment(long long segment) const
{
    return segment == realGoodsSegment ? std::static_pointer_cast<UIViewController>(realGoodVC) : otherVC;
}

void TLFOrderListMainVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLFOrderListMainVC>();
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();

    realGoodVC = std::make_shared<TLFOrderListRealGoodVC>();
    // The child is configured before anything asks for its view, because the first call to view()
    // runs its viewDidLoad.
    realGoodVC->prop27 = prop27;
    realGoodVC->setRealGoodType(realGoodType);
    realGoodVC->setSuperVC(protectedSelf);
    otherVC = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFOrderListOtherVC"));
    // Made by name like every list screen; a program without it shows an empty segment rather than failing.
    if (!otherVC)
        otherVC = std::make_shared<SBViewController>();
    OrderListByName::set(*otherVC, "superVC", Value(std::static_pointer_cast<NSObject>(protectedSelf)));
    if (auto own = std::dynamic_pointer_cast<SBViewController>(otherVC))
        own->prop27 = prop27;
    else
        OrderListByName::set(*otherVC, "prop27", Value(prop27));
    isTransform = false;

    viewSegement = std::make_shared<TLFSegmentView>();
    // On a 375-point screen the control is 375 - 184 = 191 points wide.
    viewSegement->initWithFrame(CGRectMake(12, 0, std::ceil(width - 184), 27), { "实物订单", "其他订单" });
    viewSegement->setDelegateSegement(protectedSelf);
    createNavBarViewWithTitle(std::static_pointer_cast<UIView>(viewSegement));
    createNavLeftBtnWithItem(std::string(), { protectedSelf, &TLFOrderListMainVC::btnClickBack });
    createNavRightBtnWithItem(std::string("刷新"), { protectedSelf, &TLFOrderListMainVC::btnClickRefresh });
    btnRight = superNavBarView ? superNavBarView->btnRight() : nullptr;

    viewMain = std::make_shared<UIView>();
    viewMain->initWithFrame(CGRectMake(0, topBarHeight, width, height - topBarHeight));
    viewMain->setBackgroundColor(ControlStyle::listBackground());
    view()->addSubview(viewMain);
    currentVC = childForSegment(segementViewType);
    // Containment order matters: the child is added to the parent first, then its view is sized
    // and inserted, and didMoveToParentViewController closes the sequence.
    addChildViewController(currentVC);
    currentVC->view()->setFrame(viewMain->bounds());
    viewMain->addSubview(currentVC->view());
    currentVC->didMoveToParentViewController(protectedSelf);
    if (btnRight)
        btnRight->setHidden(segementViewType != realGoodsSegment);
    // This comes after currentVC is set. If the selection reaches segementViewDidSelect, the
    // target equals currentVC and no swap starts.
    viewSegement->setSelectedIndex(static_cast<long>(segementViewType));

    auto defaults = NSUserDefaults::standardUserDefaults();
    // The key is stored as soon as the note is put up, not when it is closed, so quitting with the
    // note open does not bring it back. A later update does not show it again either while the key
    // stays set.
    if (!defaults->boolForKey(firstAccessKey) && TLBAppInfo::shared()->isFirstInstallOrUpdate) {
        showFirstPrompt();
        defaults->setBool(true, firstAccessKey);
        defaults->synchronize();
    }
}

void TLFOrderListMainVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

// The overlay is added to the root view last, so it covers the navigation bar and the child, and a
// tap anywhere on it leads to gestapTouchClose.
void TLFOrderListMainVC::showFirstPrompt()
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    viewFirstPrompt = std::make_shared<UIView>();
    viewFirstPrompt->initWithFrame(CGRectMake(0, 0, width, height));
    viewFirstPrompt->setBackgroundColor(ControlStyle::rgbColor(0, 0, 0, 0.7));
    viewFirstPrompt->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFOrderListMainVC>(), &TLFOrderListMainVC::gestapTouchClose);
    viewFirstPrompt->addGestureRecognizer(tap);

    auto segmentCopy = std::make_shared<UILabel>();
    // On a 375-point screen the copy starts at ceil(186.5) = 187 and is 97.5 points wide.
    segmentCopy->initWithFrame(CGRectMake(std::ceil(width / 2 - 1), 27, width / 2 - 90, 29));
    segmentCopy->setText("其他订单");
    segmentCopy->setBackgroundColor(ControlStyle::rgbColor(255, 255, 255));
    segmentCopy->setTextColor(ControlStyle::fieldText());
    segmentCopy->setFont(UIFont::systemFontOfSize(14));
    segmentCopy->setTextAlignment(NSTextAlignment::Center);
    segmentCopy->layer()->borderWidth = 3;
    segmentCopy->layer()->borderColor = ControlStyle::red();
    segmentCopy->layer()->cornerRadius = 2;
    segmentCopy->setClipsToBounds(true);
    viewFirstPrompt->addSubview(segmentCopy);

    auto picture = std::make_shared<UIImageView>();
    picture->initWithFrame(CGRectMake((width - 280) / 2, 64, 280, 120));
    picture->setImage(UIImage::imageNamed("image_dingdanliebiao"));
    viewFirstPrompt->addSubview(picture);
    view()->addSubview(viewFirstPrompt);
}

void TLFOrderListMainVC::gestapTouchClose(UIGestureRecognizer&)
{
    if (!viewFirstPrompt)
        return;
    auto note = viewFirstPrompt;
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    // The animation holds the note strongly so it survives until it is removed, but holds the
    // screen weakly so a running animation does not keep a closed screen alive.
    WeakRef<TLFOrderListMainVC> weakSelf = self<TLFOrderListMainVC>();
    UIView::animateWithDuration(
        noteCloseSeconds,
        [note, width, height] {
            note->setFrame(CGRectMake(width / 2, height / 2, 0, 0));
            note->setAlpha(0.1);
        },
        [weakSelf, note](bool) {
            note->removeFromSuperview();
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->viewFirstPrompt == note)
                strongSelf->viewFirstPrompt = nullptr;
        });
}

// Before the view loads only segementViewType changes, and viewDidLoad then opens on it. Asking
// for the segment already set returns at once, even with a different tab.
void TLFOrderListMainVC::changeSegment(long long segment, long long tab)
{
    if (segment == segementViewType)
        return;
    auto protectedSelf = self<TLFOrderListMainVC>();
    segementViewType = segment;
    if (viewSegement)
        viewSegement->selectAdIndex(static_cast<long>(segment));
    if (segment == realGoodsSegment && realGoodVC && realGoodVC->categaryBar)
        realGoodVC->categaryBar->automaticScroll(static_cast<long>(tab), true);
}

// Refuses a tap when the child is missing, is already shown, or a swap is still running. The last
// test is needed because currentVC keeps naming the outgoing child until the swap completes.
bool TLFOrderListMainVC::segementViewDidSelect(TLFSegmentView&, long index)
{
    auto target = childForSegment(index);
    if (!target || target == currentVC || isTransform)
        return false;
    segementViewType = index;
    transitionToChildViewController(target);
    return true;
}

void TLFOrderListMainVC::transitionToChildViewController(const Ref<UIViewController>& target)
{
    if (!target || target == currentVC || !isViewLoaded() || !currentVC)
        return;
    auto protectedSelf = self<TLFOrderListMainVC>();
    auto previous = currentVC;
    // Raised before the swap begins and lowered only in the completion, so no second tap can start
    // from a half-changed child list.
    isTransform = true;
    target->view()->setFrame(previous->view()->frame());
    addChildViewController(target);
    previous->willMoveToParentViewController(nullptr);
    WeakRef<TLFOrderListMainVC> weakSelf = protectedSelf;
    // The duration is 0 and there is no animation block, yet the rest of the swap still belongs in
    // the completion: it finishes the parent change for both children, moves currentVC and shows
    // the refresh button only for the real-goods child. If the screen is gone by then, nothing is
    // touched.
    ViewControllerTransition::transitionFromViewController(
        *this, previous, target, 0, UIViewAnimationOptionNone, nullptr, [weakSelf, previous, target](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            target->didMoveToParentViewController(strongSelf);
            previous->removeFromParentViewController();
            strongSelf->currentVC = target;
            if (strongSelf->btnRight)
                strongSelf->btnRight->setHidden(
                    target != std::static_pointer_cast<UIViewController>(strongSelf->realGoodVC));
            strongSelf->isTransform = false;
        });
}

// Refreshes only the real-goods child, which is why the button is hidden while the other child
// shows.
void TLFOrderListMainVC::btnClickRefresh(UIControl&)
{
    if (realGoodVC)
        realGoodVC->refreshOrderList();
}

void TLFOrderListMainVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
