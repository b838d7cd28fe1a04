/*
 * Fits the shared goods summary screen to a page of its own, with a table between the navigation
 * and bottom bars and a back-to-top button. The overrides supply the table and the heights of its
 * web content, and react to scrolling of the HTML text. initTableView can run many times; a null
 * tabvMain_ marks the first run, which builds the table and the button together.
 */
#include "src/product/TLFPTGDGoodsInfoVC.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIScrollView.h"

TULO_REGISTER_CLASS(TLFPTGDGoodsInfoVC)

namespace {

constexpr double infoBackToTopSeconds = 0.3;
// Points of the goods page around this screen: its navigation bar and its bottom bar.
constexpr double infoNavBarHeight = 64;
constexpr double infoBottomBarHeight = 53;

}

void TLFPTGDGoodsInfoVC::viewDidLoad()
{
    GoodsSummaryScreen::viewDidLoad();
    initVariable();
}

void TLFPTGDGoodsInfoVC::initVariable() { adHeight = -1; }

void TLFPTGDGoodsInfoVC::viewDidAppear(bool animated)
{
    GoodsSummaryScreen::viewDidAppear(animated);
    TLBUITools::showBottomView(false, true);
}

Ref<UITableView> TLFPTGDGoodsInfoVC::summaryTable() const { return tabvMain_; }

// On a screen 812 high the bars leave 812 - 64 - 53 = 695, the table's own height; the row takes
// that less the tab bar.
double TLFPTGDGoodsInfoVC::webRowHeight() const
{
    return ControlStyle::screenHeight() - infoNavBarHeight - infoBottomBarHeight - GoodsSummarySupport::tabBarHeight;
}

double TLFPTGDGoodsInfoVC::htmlViewHeight() const
{
    return ControlStyle::screenHeight() - infoNavBarHeight - infoBottomBarHeight - 40;
}

void TLFPTGDGoodsInfoVC::initTableView()
{
    // The measurements follow the values the goods page set last.
    resetMeasurementsForCurrentValues();
    // The reset above has to come before this reload, which asks for row heights again.
    if (tabvMain_) {
        tabvMain_->reloadData();
        return;
    }
    double w = ControlStyle::screenWidth();
    double h = ControlStyle::screenHeight();
    tabvMain_ = TLBTableView::getWithFrame(CGRectMake(0, 0, w, h - infoNavBarHeight - infoBottomBarHeight),
        self<TLFPTGDGoodsInfoVC>(), UITableViewStyle::Plain);
    view()->addSubview(tabvMain_);
    createUpToTopButtonAddTarget(TLBControlAction { self<TLFPTGDGoodsInfoVC>(), &TLFPTGDGoodsInfoVC::backToTopClick },
        CGRectMake(w - 54, h - infoNavBarHeight - infoBottomBarHeight - 54, 44, 44), view());
    view()->bringSubviewToFront(superUpToTopBtn);
    superUpToTopBtn->setHidden(true);
}

void TLFPTGDGoodsInfoVC::htmlViewDidScroll()
{
    auto current = curWebView();
    if (!superUpToTopBtn || !current)
        return;
    auto scrollView = current->scrollView();
    // The test is strict: with a frame 600 high the button is still hidden at an offset of 600 and
    // shows just beyond it.
    superUpToTopBtn->setHidden(!(scrollView->contentOffset().y > scrollView->frame().size.height));
}

void TLFPTGDGoodsInfoVC::backToTopClick(UIControl&)
{
    // The animation block holds the table and the web view themselves, not this screen. Both are
    // moved, since the web view scrolls separately inside the table.
    auto table = tabvMain_;
    auto current = curWebView();
    UIView::animateWithDuration(infoBackToTopSeconds, [table, current] {
        if (table)
            table->setContentOffset(CGPointMake(0, 0));
        if (current)
            current->scrollView()->setContentOffset(CGPointMake(0, 0));
    });
    if (superUpToTopBtn)
        superUpToTopBtn->setHidden(true);
}
