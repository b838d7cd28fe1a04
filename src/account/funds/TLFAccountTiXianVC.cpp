/*
 * Runs the withdrawal as four stages, with intBuZhou as the current one. Each page reports through
 * a block when it is done; the matching method then moves the progress strip, the stage and the
 * pager together, builds the next page and reloads the table. The first page is built with the
 * screen, the others on reaching their stage, and each takes its size from the pager's frame at
 * that moment, so the pager must be sized before a page that depends on it. Step two leaves its
 * values in form, where the later stages find them.
 */
#include "src/account/funds/TLFAccountTiXianVC.h"

#include "src/account/funds/FundsSupport.h"
#include "src/account/funds/TLFAccountStreamOneStepView.h"
#include "src/account/funds/TLFAccountStreamThreeStepView.h"
#include "src/account/funds/TLFAccountStreamTwoStepView.h"
#include "src/account/funds/TLFAccountTiXianForm.h"
#include "src/account/funds/TLFAccountTiXianSuccessView.h"
#include "src/account/funds/TLFAccountTpoIndicator.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"

TULO_REGISTER_CLASS(TLFAccountTiXianVC, TULO_PROPERTY(strMoney), TULO_PROPERTY(intBuZhou))

namespace {

constexpr const char* tiXianCellIdentifier = "wdf";
// A screen this high or lower lets the single row follow the stage's own height.
constexpr double tiXianShortScreenHeight = 480;

}

// The form exists from construction on, so no page can be built before there is a place for its
// records.
TLFAccountTiXianVC::TLFAccountTiXianVC()
    : form(std::make_shared<TLFAccountTiXianForm>())
{
}

// Matches the two observers added in viewDidLoad. Their handlers hold the screen weakly, and that
// reference can no longer be locked once destruction has begun.
TLFAccountTiXianVC::~TLFAccountTiXianVC() { NSNotificationCenter::defaultCenter().removeObserver(this); }

CGSize TLFAccountTiXianVC::screenSize() const { return UIScreen::mainScreen()->bounds().size; }

void TLFAccountTiXianVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Set before the strip is built, which takes its first step from this value.
    intBuZhou = 1;
    auto size = screenSize();
    tabView = TLBTableView::getWithFrame(
        CGRectMake(0, 64, size.width, size.height - 64), self<TLFAccountTiXianVC>(), UITableViewStyle::Plain);
    tabView->setFuncIsKeyBoardResponse(true);
    tabView->setBackgroundColor(UIColor::clearColor());
    tabView->separatorStyle = UITableViewCellSeparatorStyle::None;
    view()->addSubview(tabView);

    scrvMainBac = std::make_shared<UIScrollView>();
    scrvMainBac->initWithFrame(CGRectMake(0, pagerTop, size.width, size.height - pagerTop));
    // The user cannot swipe between pages; the page changes only through setPagerPage, so it
    // cannot drift away from intBuZhou.
    scrvMainBac->scrollEnabled = false;
    scrvMainBac->pagingEnabled = true;
    scrvMainBac->showsHorizontalScrollIndicator = false;
    // One page width per stage: 1280 points on a screen 320 wide.
    scrvMainBac->setContentSize(CGSizeMake(size.width * 4, size.height - pagerTop));
    tabView->addSubview(scrvMainBac);

    auto available = std::make_shared<UILabel>();
    available->initWithFrame(CGRectMake(13, 12, 80, 14));
    available->setText("可提现余额: ");
    available->setFont(UIFont::systemFontOfSize(14));
    available->setTextColor(FundsSupport::rgb(102, 102, 102));
    available->setBackgroundColor(UIColor::clearColor());
    tabView->addSubview(available);
    labKeTiXianYuE = std::make_shared<UILabel>();
    labKeTiXianYuE->initWithFrame(CGRectMake(93, 12, size.width - 200, 16));
    labKeTiXianYuE->setFont(UIFont::systemFontOfSize(16));
    labKeTiXianYuE->setTextColor(FundsSupport::rgb(58, 161, 26));
    labKeTiXianYuE->setBackgroundColor(UIColor::clearColor());
    // strMoney is read here once, so it has to be set before the view loads. Later the label
    // changes only in buildFourthStepView.
    labKeTiXianYuE->setText("￥" + strMoney);
    tabView->addSubview(labKeTiXianYuE);

    // Needs the pager above, both for its size and as the parent of the page.
    buildFirstStepView();
    viewStep = std::make_shared<TLFAccountTpoIndicator>();
    viewStep->initWithFrame(CGRectMake(0, 40, size.width, TLFAccountTpoIndicator::height),
        { "验证身份", "选择提现方式", "申请提现", "申请提现成功" });
    viewStep->setIntStep(intBuZhou);
    // Added after the pager and so in front of it: the strip covers y 40 to 108, while the pager
    // starts at 103.
    tabView->addSubview(viewStep);

    createNavBarViewWithTitle("提现申请");
    createNavLeftBtnWithItem(std::string(), { self<TLFAccountTiXianVC>(), &TLFAccountTiXianVC::stepBack });
    createNavRightBtnWithItem(
        std::string("取消申请"), { self<TLFAccountTiXianVC>(), &TLFAccountTiXianVC::quXiaoShenQing });

    // The notification centre keeps the handlers. A strong reference in them would keep the screen
    // alive, and the destructor that removes them would never run.
    WeakRef<TLFAccountTiXianVC> weakSelf = self<TLFAccountTiXianVC>();
    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(
        self<TLFAccountTiXianVC>(), "applicationWillEnterForeground", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->goForeground();
        });
    center.addObserver(
        self<TLFAccountTiXianVC>(), "applicationDidEnterBackground", nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->goBackground();
        });
}

void TLFAccountTiXianVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFAccountTiXianVC::viewWillDisappear(bool animated)
{
    // Only gotoFourthStep sets stage 4, so a screen left earlier, by the back button or by
    // cancelling, tells the delegate nothing. The delegate is held weakly and may be gone by now.
    if (intBuZhou == 4) {
        if (auto delegate = txDelegate.lock())
            delegate->refreshTheTiXianDataWithShenQing(*this);
    }
    SBViewController::viewWillDisappear(animated);
}

void TLFAccountTiXianVC::setPagerPage(long stage)
{
    // Stages count from 1 and offsets from 0: stage 3 on a screen 320 wide scrolls to x 640, where
    // buildThirdStepView puts its page. The jump is not animated.
    scrvMainBac->setContentOffset(CGPointMake(static_cast<double>(stage - 1) * screenSize().width, 0), false);
}

void TLFAccountTiXianVC::buildFirstStepView()
{
    auto pager = scrvMainBac->frame().size;
    viewFirst = std::make_shared<TLFAccountStreamOneStepView>();
    viewFirst->initWithFrame(CGRectMake(0, 0, pager.width, pager.height), self<SBViewController>());
    WeakRef<TLFAccountTiXianVC> weakSelf = self<TLFAccountTiXianVC>();
    // The screen owns the page and the page owns the block, so a strong capture would be a cycle
    // that frees neither. The blocks of the other pages are weak for the same reason.
    viewFirst->blockNext = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->comeToNextInterface();
    };
    scrvMainBac->addSubview(viewFirst);
}

void TLFAccountTiXianVC::buildSecondStepView()
{
    // Each move from stage 1 to 2 makes a new page. The old one has to leave the pager first,
    // since the pager would otherwise keep it below the new one.
    if (viewSecond)
        viewSecond->removeFromSuperview();
    auto pager = scrvMainBac->frame().size;
    viewSecond = std::make_shared<TLFAccountStreamTwoStepView>();
    viewSecond->initWithFrame(
        CGRectMake(screenSize().width, 0, pager.width, pager.height), self<SBViewController>(), strMoney);
    WeakRef<TLFAccountTiXianVC> weakSelf = self<TLFAccountTiXianVC>();
    viewSecond->blockReloadTable = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->tabView->reloadData();
    };
    viewSecond->blockTwoStepClick = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->gotoThirdStep();
    };
    scrvMainBac->addSubview(viewSecond);
    // Read after the page is built, because step two is what writes this height to the form.
    // comeToNextInterface and gotoBackTwoStep size the pager with the copy.
    fltSecondHeight = form->fltSecondHeight;
}

void TLFAccountTiXianVC::buildThirdStepView()
{
    // Rebuilt on every entry to stage 3, so that after going back and changing something the
    // confirmation starts from the form as it is now.
    if (viewThird)
        viewThird->removeFromSuperview();
    // Coming from stage 2 the pager still has the height of the second page, and the third page
    // takes it over.
    auto pager = scrvMainBac->frame().size;
    viewThird = std::make_shared<TLFAccountStreamThreeStepView>();
    viewThird->initWithFrame(
        CGRectMake(screenSize().width * 2, 0, pager.width, pager.height), self<SBViewController>());
    WeakRef<TLFAccountTiXianVC> weakSelf = self<TLFAccountTiXianVC>();
    viewThird->blockReloadTable = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->tabView->reloadData();
    };
    viewThird->blockThreeStepClick = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->gotoFourthStep();
    };
    scrvMainBac->addSubview(viewThird);
}

void TLFAccountTiXianVC::buildFourthStepView()
{
    tableViewScrollToTop();
    auto pager = scrvMainBac->frame().size;
    if (viewFourSuccess)
        viewFourSuccess->removeFromSuperview();
    viewFourSuccess = std::make_shared<TLFAccountTiXianSuccessView>();
    viewFourSuccess->initWithFrame(CGRectMake(screenSize().width * 3, 0, pager.width, pager.height));
    viewFourSuccess->setBackgroundColor(UIColor::clearColor());
    viewFourSuccess->viewAddTarget({ self<TLFAccountTiXianVC>(), &TLFAccountTiXianVC::btnLookApply });
    // What is left of the balance, in decimal; a missing amount counts as 0.
    auto left = Decimal::fromString(strMoney) - Decimal::fromString(form->textfMoneyText.value_or("0"));
    // With strMoney 1000.50 and 200 typed, the label shows ￥800.50. strMoney itself keeps the old
    // balance.
    labKeTiXianYuE->setText("￥" + TLBMoneyCompute::twoPlaces(left));
    scrvMainBac->addSubview(viewFourSuccess);
}

void TLFAccountTiXianVC::comeToNextInterface()
{
    view()->endEditing(true);
    intBuZhou = 2;
    viewStep->setIntStep(2);
    setPagerPage(2);
    // Must come before the frames below: it creates viewSecond and sets fltSecondHeight, which
    // both of them use.
    buildSecondStepView();
    auto width = screenSize().width;
    scrvMainBac->setFrame(CGRectMake(0, pagerTop, width, fltSecondHeight));
    viewSecond->setFrame(CGRectMake(width, 0, width, fltSecondHeight));
    tabView->reloadData();
}

void TLFAccountTiXianVC::gotoThirdStep()
{
    viewStep->setIntStep(3);
    intBuZhou = 3;
    setPagerPage(3);
    // Stage 2 can leave the table scrolled down, which would open the next page partway.
    tableViewScrollToTop();
    buildThirdStepView();
    tabView->reloadData();
}

void TLFAccountTiXianVC::gotoFourthStep()
{
    viewStep->setIntStep(4);
    intBuZhou = 4;
    auto size = screenSize();
    // Sized before the page is built, as the success view places its note by the height it is
    // given. A screen 568 high gives 384.
    scrvMainBac->setFrame(CGRectMake(0, pagerTop, size.width, size.height - 184));
    buildFourthStepView();
    if (auto bar = superNavBarView)
        bar->removeRigthBtns();
    setPagerPage(4);
    // On a screen 480 high the pager would be 296, less than the 377 points of content. Pager and
    // page therefore both grow to fltFourHeight, 577, and the table does the scrolling.
    if (size.height <= tiXianShortScreenHeight) {
        auto height = viewFourSuccess->fltFourHeight();
        scrvMainBac->setFrame(CGRectMake(0, pagerTop, size.width, height));
        viewFourSuccess->setFrame(CGRectMake(size.width * 3, 0, size.width, height));
    } else {
        viewFourSuccess->setFrame(CGRectMake(size.width * 3, 0, size.width, scrvMainBac->frame().size.height));
    }
    tabView->reloadData();
}

void TLFAccountTiXianVC::stepBack(UIControl&)
{
    if (intBuZhou == 2)
        gotoBackOneStep();
    else if (intBuZhou == 3)
        gotoBackTwoStep();
    else
        gotoBackShengQing();
    // The row height can depend on the stage, so the table has to ask for it again.
    if (tabView)
        tabView->reloadData();
    view()->endEditing(true);
}

void TLFAccountTiXianVC::gotoBackOneStep()
{
    // The second page stays in the pager out of sight until comeToNextInterface replaces it.
    setPagerPage(1);
    intBuZhou = 1;
    viewStep->setIntStep(1);
    if (!viewFirst)
        buildFirstStepView();
}

// The second page is shown again as it was left, not rebuilt, so what was entered there is still
// in place. Only the pager and page frames are set back to the height of stage 2.
void TLFAccountTiXianVC::gotoBackTwoStep()
{
    setPagerPage(2);
    intBuZhou = 2;
    viewStep->setIntStep(2);
    auto width = screenSize().width;
    scrvMainBac->setFrame(CGRectMake(0, pagerTop, width, fltSecondHeight));
    if (viewSecond)
        viewSecond->setFrame(CGRectMake(width, 0, width, fltSecondHeight));
}

void TLFAccountTiXianVC::gotoBackShengQing()
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFAccountTiXianVC::tableViewScrollToTop()
{
    // Scrolling needs row 0 to exist, so a missing or empty table is left alone.
    if (tabView && tabView->numberOfRowsInSection(0) > 0)
        tabView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), UITableViewScrollPosition::Top, false);
}

void TLFAccountTiXianVC::quXiaoShenQing(UIControl&)
{
    view()->endEditing(true);
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(nullptr, std::string("提示"), std::string("您确认要取消提现申请吗？"), false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFAccountTiXianVC>()), std::string("暂不取消"),
        { "确定" });
    alert->show();
}

void TLFAccountTiXianVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    // Index 1 is "确定". Any other button, such as "暂不取消", leaves the application where it is.
    if (buttonIndex != 1)
        return;
    showToastWithMessage(std::string("提现申请已取消!"), 1.5f);
    gotoBackShengQing();
}

// Leaving in stage 4 passes through viewWillDisappear, which is how the delegate learns that it
// should refresh.
void TLFAccountTiXianVC::btnLookApply(UIControl&) { gotoBackShengQing(); }

void TLFAccountTiXianVC::goForeground()
{
    // Passed on in every stage, not just the first: the first page is never taken out of the
    // pager.
    if (viewFirst)
        viewFirst->handleNotify();
}

void TLFAccountTiXianVC::goBackground()
{
    if (viewFirst)
        viewFirst->handleNotify2();
}

long TLFAccountTiXianVC::tableViewNumberOfRowsInSection(UITableView& tableView, long)
{
    // Gives 0 until viewDidLoad has stored the table in tabView, even if the table asks while it
    // is being made.
    return &tableView == tabView.get() ? 1 : 0;
}

std::optional<CGFloat> TLFAccountTiXianVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    auto height = screenSize().height;
    if (height == tiXianShortScreenHeight) {
        if (intBuZhou == 2)
            return fltSecondHeight;
        if (intBuZhou == 4 && viewFourSuccess)
            return viewFourSuccess->fltFourHeight();
    }
    return height;
}

Ref<UITableViewCell> TLFAccountTiXianVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath&)
{
    auto cell = tableView.dequeueReusableCellWithIdentifier(tiXianCellIdentifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, tiXianCellIdentifier);
        cell->setBackgroundColor(UIColor::clearColor());
        cell->contentView()->setBackgroundColor(UIColor::clearColor());
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        // The row only gives the table its height; the page's views lie on the table itself.
        cell->userInteractionEnabled = false;
    }
    return cell;
}
