/*
 * Hosts three holdings lists inside one outer table, whose header is the summary view and whose
 * single row holds the category bar with the lists. viewDidLoad makes the lists first, then the
 * table and its header, and the bar last. The registered setters let the amounts, the family
 * number and the scroll handover arrive by name. enumSubVC is the shared state that decides which
 * list gets the filter tap and the pull-down, while resetCategaryAllVCScrollEnable keeps outer and
 * inner scrolling opposite.
 */
#include "src/finance/centre/TLFJRMineLiCaiVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRLiCaiInfView.h"
#include "src/foundation/NamedSetters.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

namespace {

// Gives a usable controller in every case: when financeScreen returns null, a plain one stands in,
// so the bar still gets three pages.
Ref<UIViewController> holdingsList(const char* className)
{
    if (auto list = financeScreen(className, {}))
        return list;
    return std::make_shared<UIViewController>();
}

// The family list's own table, where it has one.
Ref<UITableView> listTable(const Ref<UIViewController>& list)
{
    auto screen = std::dynamic_pointer_cast<SBViewController>(list);
    return screen ? std::static_pointer_cast<UITableView>(screen->sbTableView) : nullptr;
}

}

TULO_REGISTER_CLASS(TLFJRMineLiCaiVC, TULO_PROPERTY(prop27),
    TULO_METHOD("setStrMyLiCaiMoney:",
        [](TLFJRMineLiCaiVC& screen, const Values& arguments) {
            screen.setStrMyLiCaiMoney(NamedSetters::firstText(arguments));
            return Value();
        }),
    TULO_METHOD("setStrAllSY:",
        [](TLFJRMineLiCaiVC& screen, const Values& arguments) {
            screen.setStrAllSY(NamedSetters::firstText(arguments));
            return Value();
        }),
    TULO_METHOD("setStrYQSY:",
        [](TLFJRMineLiCaiVC& screen, const Values& arguments) {
            screen.setStrYQSY(NamedSetters::firstText(arguments));
            return Value();
        }),
    TULO_METHOD("setEnumSubVC:",
        [](TLFJRMineLiCaiVC& screen, const Values& arguments) {
            // A call with no argument, or with a value that is no number, falls back to 0, which
            // familyOnShow reads as the bill family.
            auto value = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            screen.setEnumSubVC(JsonNumber::integerOr<long>(value, 0));
            return Value();
        }),
    TULO_METHOD("resetCategaryAllVCScrollEnable:", [](TLFJRMineLiCaiVC& screen, const Values& arguments) {
        screen.resetCategaryAllVCScrollEnable(!arguments.empty() && arguments[0].isYes());
        return Value();
    }))

void TLFJRMineLiCaiVC::viewDidLoad()
{
    // Set ahead of the base call, so that whatever the base sets up in its viewDidLoad already
    // finds the value false.
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    auto screen = UIScreen::mainScreen()->bounds().size;

    vcP2P = holdingsList("TLFP2PMineVC");
    vcPJ = holdingsList("TLFPJMineVC");
    vcGuShou = holdingsList("TLFGuShouMineVC");
    // On a screen 667 high each list's table gets 667 - 109 = 558, while the bar below gets 667 -
    // 64 = 603, which leaves 45 of the bar's height outside the table. The lists are added as
    // children so that the controllers, and not just their views, belong to this screen.
    for (auto& list : { vcP2P, vcPJ, vcGuShou }) {
        if (auto table = listTable(list))
            table->setFrame(CGRect { 0, 0, screen.width, screen.height - 109 });
        addChildViewController(list);
    }

    createTableViewWithFrame(
        CGRect { 0, 64, screen.width, screen.height - 64 }, UITableViewStyle::Plain, true, false, false);
    viewHeader = std::make_shared<TLFJRLiCaiInfView>();
    viewHeader->initWithFrame(CGRect { 0, 0, screen.width, headerHeight });
    if (sbTableView)
        sbTableView->setTableHeaderView(viewHeader);

    createNavBarViewWithTitle("我的理财");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFJRMineLiCaiVC>(), &TLFJRMineLiCaiVC::btnClickBack });
    createNavRightBtnWithItem(SBNavItem(std::string("筛选")),
        TLBControlAction { self<TLFJRMineLiCaiVC>(), &TLFJRMineLiCaiVC::btnRightClick });
    if (auto filter = superNavBarView ? superNavBarView->btnRight() : nullptr)
        filter->setHidden(true);

    categaryBarVC = TLCategaryScrollBar::categaryScrollBar();
    categaryBarVC->initWithFrame(CGRect { 0, 0, screen.width, screen.height - 64 });
    categaryBarVC->setIsReponseDelegate(true);
    // Titles and controllers pair up by position, and the positions equal the numbers in
    // familyOnShow: 0 bill, 1 P2P, 2 fixed income. A change of order in one place has to be made
    // in all three.
    categaryBarVC->categaryBarTitle({ "票据理财", "聚金盒", "固收理财" }, false);
    categaryBarVC->setMaryVC({ vcPJ, vcP2P, vcGuShou });
}

void TLFJRMineLiCaiVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFJRMineLiCaiVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFJRMineLiCaiVC::setStrMyLiCaiMoney(const std::string& text)
{
    // The text is kept even when the header does not exist yet, as before viewDidLoad; the null
    // test makes such an early call harmless to the header.
    strMyLiCaiMoney = text;
    if (viewHeader)
        viewHeader->setStrMyLiCaiMoney(text);
}

void TLFJRMineLiCaiVC::setStrAllSY(const std::string& text)
{
    strAllSY = text;
    if (viewHeader)
        viewHeader->setStrAllSY(text);
}

void TLFJRMineLiCaiVC::setStrYQSY(const std::string& text)
{
    strYQSY = text;
    if (viewHeader)
        viewHeader->setStrYQSY(text);
}

Ref<UIViewController> TLFJRMineLiCaiVC::familyOnShow() const
{
    // Any number other than 1 or 2 means the bill list, so the initial 0 already selects the bar's
    // first page.
    switch (enumSubVC) {
    case 1:
        return vcP2P;
    case 2:
        return vcGuShou;
    default:
        return vcPJ;
    }
}

void TLFJRMineLiCaiVC::resetCategaryAllVCScrollEnable(bool enable)
{
    // Inner tables get the flag and the outer table its opposite, so that one drag does not move
    // both. YES therefore freezes the screen at its current offset, and NO also slides it back to
    // 0 to uncover the header.
    for (auto& list : { vcPJ, vcP2P, vcGuShou })
        if (auto table = listTable(list))
            table->scrollEnabled = enable;
    if (!sbTableView)
        return;
    sbTableView->scrollEnabled = !enable;
    if (!enable) {
        // The block captures the table itself, so it does not depend on the screen's member still
        // being set when it runs.
        Ref<UITableView> table = sbTableView;
        UIView::animateWithDuration(0.2, [table] { table->setContentOffset(CGPoint { 0, 0 }); });
    }
}

void TLFJRMineLiCaiVC::btnRightClick(UIControl&)
{
    if (auto list = familyOnShow())
        list->performSelector("showActionSheet", {});
}

void TLFJRMineLiCaiVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() != PullRefreshView::pullDown)
        return;
    // The list does the reloading and is called by name, because only its base type is known here.
    // The screen's own pull-down is ended at once and does not wait for the list's reply.
    if (auto list = familyOnShow())
        list->performSelector("pullDownRefreshRequest", {});
    didLoadFinishTableView();
}

void TLFJRMineLiCaiVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // Offsets under 10 are ignored, so a slight drag does not collapse the header. From 10 on, the
    // table is moved to 90, the full header height. With a screen 667 high, header and row make 90
    // + 603 = 693 in a table 603 high, so 90 is just the offset at which the row fills the table.
    if (!sbTableView || &scrollView != sbTableView.get() || scrollView.contentOffset().y < 10)
        return;
    Ref<UITableView> table = sbTableView;
    UIView::animateWithDuration(0.2, [table] { table->setContentOffset(CGPoint { 0, headerHeight }); });
    resetCategaryAllVCScrollEnable(true);
}

// MARK: - The one row holding the category bar

long TLFJRMineLiCaiVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFJRMineLiCaiVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath&)
{
    auto cell = std::dynamic_pointer_cast<SBTableViewCell>(tableView.dequeueReusableCellWithIdentifier("categary"));
    if (!cell) {
        cell = std::make_shared<SBTableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "categary");
        cell->setIsDivider(false);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
    }
    // There is one bar for the life of the screen. The superview test avoids adding it again to a
    // reused cell, and a new cell takes it over from the old one. The null test covers a row asked
    // for before viewDidLoad has made the bar.
    if (categaryBarVC && categaryBarVC->superview() != cell->contentView())
        cell->contentView()->addSubview(categaryBarVC);
    return cell;
}

std::optional<CGFloat> TLFJRMineLiCaiVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    // Equal to the outer table's height, so the bar fills the table once the header has scrolled
    // away.
    return UIScreen::mainScreen()->bounds().size.height - 64;
}
