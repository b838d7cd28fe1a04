/*
 * Loads the coupon offer for one purchase, shows it as two lists on tabs and keeps the user's
 * choice until back is pressed. The opener must set the package number, amount and type before the
 * view loads, since viewDidLoad requests the offer with them at once. Each reply goes into
 * maryAble and maryUnable and on to the two list views. The choice comes in through
 * ableCouponListSelecteCoupon and leaves in btnBackClick.
 */
#include "src/finance/coupons/TLFFXUseCouponVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/coupons/TLCFXCouponListV.h"
#include "src/finance/coupons/TLFFXActiveCouponVC.h"
#include "src/finance/coupons/TLMFXCouponInf.h"
#include "src/finance/coupons/TLMFXUseCouponDB.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFFXUseCouponVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo), TULO_PROPERTY(strBuyAmount),
    TULO_PROPERTY(strPackageType))

void TLFFXUseCouponVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    modUseCouponDB = std::make_shared<TLMFXUseCouponDB>();
    modUseCouponDB->initWithSupeVC(self<SBViewController>());
    maryAble.clear();
    maryUnable.clear();
    createNavBarViewWithTitle("使用理财券");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFFXUseCouponVC>(), &TLFFXUseCouponVC::btnBackClick });
    createNavRightBtnWithItem(SBNavItem(std::string("使用说明")),
        TLBControlAction { self<TLFFXUseCouponVC>(), &TLFFXUseCouponVC::btnUsageNotesClick });

    auto width = financeScreenWidth();
    auto height = UIScreen::mainScreen()->bounds().size.height;
    categaryBarVC = TLCategaryScrollBar::categaryScrollBar();
    categaryBarVC->initWithFrame(CGRect { 0, 64, width, height - 64 });
    categaryBarVC->categaryBarTitle({ "可用理财券", "不可用理财券" }, true);
    categaryBarVC->setDelegate(std::static_pointer_cast<TLCategaryScrollBarDelegate>(self<TLFFXUseCouponVC>()));
    categaryBarVC->setIsReponseDelegate(true);
    view()->addSubview(categaryBarVC);

    // 64 for the bar, 45 for the tabs.
    auto self = this->self<TLFFXUseCouponVC>();
    vcAble = std::make_shared<TLCFXCouponListV>();
    vcAble->initWithFrame(CGRect { 0, 0, width, height - 109 }, self, true);
    vcUnable = std::make_shared<TLCFXCouponListV>();
    // Sits one screen width to the right of the usable list: on a 375 by 667 screen it starts at x
    // 375 and is 667 - 109 = 558 high.
    vcUnable->initWithFrame(CGRect { width, 0, width, height - 109 }, self, false);
    categaryBarVC->setMaryView({ vcAble, vcUnable });
    // Must come last: the reply writes to both list views and the tab bar without checking them
    // for null.
    loadOffer();
}

void TLFFXUseCouponVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFFXUseCouponVC::loadOffer()
{
    WeakRef<TLFFXUseCouponVC> weakSelf = self<TLFFXUseCouponVC>();
    // The offer's own count, the amount to pay and the coupon put forward are ignored here.
    // modSelectedYHQ is not touched either, so a reload keeps the user's choice. On failure this
    // block does not run and the lists stay as they were.
    modUseCouponDB->reqGetCouponInfWithHubView(view(), "1", strPackageNo, strBuyAmount, strPackageType,
        [weakSelf](const std::string&, const std::vector<Ref<TLMFXCouponInf>>& usable,
            const std::vector<Ref<TLMFXCouponInf>>& unusable, const std::string& notes, const std::string&,
            const Ref<TLMFXCouponInf>&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->maryAble = usable;
            strongSelf->maryUnable = unusable;
            strongSelf->vcAble->setMaryCouponList(usable);
            strongSelf->vcUnable->setMaryCouponList(unusable);
            strongSelf->strSSYMUrl = notes;
            // The counts are those of the lists, whatever the offer's own count says.
            strongSelf->categaryBarVC->setCategaryTitle("可用理财券(" + std::to_string(usable.size()) + ")", 0);
            strongSelf->categaryBarVC->setCategaryTitle("不可用理财券(" + std::to_string(unusable.size()) + ")", 1);
        });
}

// Only records the choice; the opener hears of it in btnBackClick. A null is stored like any other
// value and is handed over as "no coupon".
void TLFFXUseCouponVC::ableCouponListSelecteCoupon(const Ref<TLMFXCouponInf>& coupon) { modSelectedYHQ = coupon; }

void TLFFXUseCouponVC::jumpToActiveCouponVC()
{
    auto nav = navigationController();
    if (!nav)
        return;
    auto activation = std::make_shared<TLFFXActiveCouponVC>();
    activation->prop27.clear();
    WeakRef<TLFFXUseCouponVC> weakSelf = self<TLFFXUseCouponVC>();
    // The activation screen keeps this block, so it holds this screen weakly and does nothing once
    // the screen has gone.
    activation->blockActiveSuccess = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->loadOffer();
    };
    nav->pushViewController(activation, true);
}

// Refills the shown tab from the last reply without a new request; until the first reply both
// lists are empty.
void TLFFXUseCouponVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long index)
{
    if (index == 0)
        vcAble->setMaryCouponList(maryAble);
    else
        vcUnable->setMaryCouponList(maryUnable);
}

void TLFFXUseCouponVC::btnBackClick(UIControl&)
{
    // Called even when nothing changed, and once: the screen leaves with it.
    if (auto block = std::exchange(blockSelected, nullptr))
        block(modSelectedYHQ);
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFFXUseCouponVC::btnUsageNotesClick(UIControl&)
{
    // The five values match the five parts of the selector in order, so the empty fourth one has
    // to stay for the flag to arrive fifth. strSSYMUrl is empty until an offer has arrived.
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
        "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
        { Value(self<TLFFXUseCouponVC>()), Value(strSSYMUrl), Value("使用说明"), Value(), Value(true) });
}
