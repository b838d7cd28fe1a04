/*
 * Lists the pick-up help topics and opens the chosen one on a page of its own. The titles come
 * from TLPickingUpHelpItemViewController::topicOf, and a tap hands the same row number to that
 * page, so list and page agree on the topic. Appearing hides the bottom bar, and loading reports
 * the visit to analytics.
 */
#include "src/account/settings/TLPickingUpHelpViewController.h"

#include "src/account/settings/TLPickingUpHelpItemViewController.h"
#include "src/analytics/tables/TLGengDuoFuWuBCL.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLPickingUpHelpViewController)

void TLPickingUpHelpViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(std::string("自提帮助"));
    createNavLeftBtnWithItem(
        std::string(), { self<TLPickingUpHelpViewController>(), &TLPickingUpHelpViewController::btnClickBack });
    // Creates sbTableView, which the next line dereferences, so the order matters.
    createTableViewWithStyle(UITableViewStyle::Grouped);
    sbTableView->setBackgroundColor(UIColor::clearColor());
    TLGengDuoFuWuBCL::GenDuoFuWuFinishBCLWithProp27(Json(prop27), 3, Json("自提帮助"), 1);
}

void TLPickingUpHelpViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLPickingUpHelpViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

Ref<UITableViewCell> TLPickingUpHelpViewController::tableViewCellForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // A new cell is made for each request and the reuse pool is not consulted, so nothing from
    // another row has to be reset.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "pickingUpHelp");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    cell->setAccessoryType(UITableViewCellAccessoryType::DisclosureIndicator);
    cell->setBackgroundColor(UIColor::whiteColor());
    cell->textLabel()->setFont(UIFont::systemFontOfSize(16));
    // The row number is the topic number: row 0 shows "自提流程" and row 3 "友好提示".
    cell->textLabel()->setText(TLPickingUpHelpItemViewController::topicOf(static_cast<int>(indexPath.row())));
    return cell;
}

void TLPickingUpHelpViewController::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto item = std::make_shared<TLPickingUpHelpItemViewController>();
    // Set before the push, because the page reads its row while loading.
    item->row = static_cast<int>(indexPath.row());
    if (auto navigation = navigationController())
        navigation->pushViewController(item, true);
}
