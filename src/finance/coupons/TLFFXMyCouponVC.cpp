/*
 * Adds the "更多" menu to the coupon list and lets at most one coupon be unfolded. A menu choice
 * arrives in moreOptionClickWithIndex as an index, which opens the activation, the history or the
 * rules page. The unfolded coupon is remembered in indexPathSelected, which unfoldedSection
 * reports by section; each tap changes it and reloads the table.
 */
#include "src/finance/coupons/TLFFXMyCouponVC.h"

#include "src/finance/coupons/TLFFXActiveCouponVC.h"
#include "src/finance/coupons/TLFFXHistoryCouponVC.h"
#include "src/finance/coupons/TLMFXMyCouponMore.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFFXMyCouponVC, TULO_PROPERTY(prop27),
    TULO_METHOD("moreOptionClickWithIndex:", [](TLFFXMyCouponVC& screen, const Values& arguments) {
        auto* index = arguments.empty() ? nullptr : arguments[0].json();
        // A missing or non-integer index is ignored.
        if (index && index->is_number_integer())
            screen.moreOptionClickWithIndex(JsonNumber::integerOr(*index, 0L));
        return Value();
    }))

void TLFFXMyCouponVC::addNavigationButtons()
{
    modMoreDB = std::make_shared<TLMFXMyCouponMore>();
    modMoreDB->initWithVC(self<SBViewController>(), aryMore);
    createNavRightBtnWithItem(
        SBNavItem(std::string("更多")), TLBControlAction { self<TLFFXMyCouponVC>(), &TLFFXMyCouponVC::moreClicked });
}

void TLFFXMyCouponVC::moreClicked(UIControl&)
{
    if (modMoreDB)
        modMoreDB->showActionSheet();
}

// Handles 0, 1 and 2; any other index, or a screen outside a navigation controller, does nothing.
void TLFFXMyCouponVC::moreOptionClickWithIndex(long index)
{
    auto nav = navigationController();
    if (!nav)
        return;
    if (index == 0) {
        auto activation = std::make_shared<TLFFXActiveCouponVC>();
        activation->prop27.clear();
        // Leaving the activation reloads the coupons from the first page.
        WeakRef<TLFFXMyCouponVC> weakSelf = self<TLFFXMyCouponVC>();
        // The weak reference keeps the activation screen from extending this one's life. The page
        // is reset before loading so the load starts from the top.
        activation->blockActiveSuccess = [weakSelf] {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->intPage = 1;
                strongSelf->loadPage(false);
            }
        };
        nav->pushViewController(activation, true);
    } else if (index == 1) {
        auto history = std::make_shared<TLFFXHistoryCouponVC>();
        history->prop27.clear();
        nav->pushViewController(history, true);
    } else if (index == 2) {
        TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
            "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
            { Value(self<TLFFXMyCouponVC>()), Value(strCouponRulesUrl), Value("理财券使用规则"), Value(),
                Value(true) });
    }
}

std::optional<long> TLFFXMyCouponVC::unfoldedSection() const
{
    return indexPathSelected ? std::optional(indexPathSelected->section()) : std::nullopt;
}

// Tapping the unfolded coupon folds it and stops there; tapping another moves the unfolding to it.
void TLFFXMyCouponVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    if (indexPathSelected) {
        auto wasTapped = indexPathSelected->section() == indexPath.section();
        indexPathSelected.reset();
        if (wasTapped) {
            tableView.reloadData();
            return;
        }
    }
    indexPathSelected = indexPath;
    tableView.reloadData();
    // The whole unfolded card shows: the table scrolls down by what lies below the screen.
    auto row = tableView.rectForRowAtIndexPath(indexPath);
    auto bottom = tableView.convertRectToView(row, tableView.superview()).origin.y + row.size.height;
    auto screenHeight = UIScreen::mainScreen()->bounds().size.height;
    if (bottom > screenHeight) {
        auto offset = tableView.contentOffset();
        // With the card's bottom at 900 on an 812-point screen and an offset of 100, the table
        // scrolls to 188, which puts that bottom on the screen's edge.
        tableView.setContentOffset(CGPoint { offset.x, offset.y + bottom - screenHeight }, true);
    }
}
