/*
 * Loads the terms of one package and shows them in a grouped table. viewDidLoad sends the request
 * with strPackageNo, so the number has to be set before the view loads; on success the model is
 * stored, the table is made if needed and then refreshed. The table methods answer from that
 * model, and section 3 mixes model rows with the agreement row, whose place linkRow gives. Row
 * count, cell, height and tap all go by linkRow and must keep agreeing on it.
 */
#include "src/finance/p2p/TLFP2PXiangQingVC.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/p2p/TLFP2PXiangQingCell.h"
#include "src/finance/p2p/TLFP2PXiangQingRequest.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

// Lets the screen be given its route data by method name; a call whose first argument is missing
// or not JSON changes nothing.
TULO_REGISTER_CLASS(TLFP2PXiangQingVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strPackageNo),
    TULO_METHOD("schemeData:dataWithURL:", [](TLFP2PXiangQingVC& screen, const Values& arguments) {
        if (!arguments.empty() && arguments[0].json())
            screen.schemeData(*arguments[0].json());
        return Value();
    }))

TLFP2PXiangQingVC::~TLFP2PXiangQingVC()
{
    // Stops a request that may still be under way when the screen goes.
    if (reqP2PXiangQing)
        reqP2PXiangQing->cancelRequest();
}

void TLFP2PXiangQingVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("产品详情");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFP2PXiangQingVC>(), &TLFP2PXiangQingVC::btnClickBack });
    req_URL_P2PXiangQing();
}

void TLFP2PXiangQingVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFP2PXiangQingVC::schemeData(const Json& data)
{
    // Data that is not an object leaves the number as it was, while an object always replaces it:
    // a number such as 123 in place of a text gives "".
    if (!data.is_object())
        return;
    auto value = data.value("strPackageNo", Json());
    strPackageNo = value.is_string() ? value.get<std::string>() : std::string();
}

void TLFP2PXiangQingVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFP2PXiangQingVC::req_URL_P2PXiangQing()
{
    auto request = std::make_shared<TLFP2PXiangQingRequest>();
    request->strPackageNo = strPackageNo;
    // The request is held in reqP2PXiangQing, where the success callback picks up its result.
    financeSendLatest(
        self<TLFP2PXiangQingVC>(), &TLFP2PXiangQingVC::reqP2PXiangQing, request, view(),
        [](const Ref<TLFP2PXiangQingVC>& screen) {
            // The model is set before the table is made, because the table methods report no
            // sections without it.
            screen->modelP2PXiangQing = screen->reqP2PXiangQing->modelP2PXQ;
            screen->hiddenWarningView();
            // A repeated load keeps the existing table and only refreshes it.
            if (!screen->sbTableView)
                screen->createTableViewWithFrame(
                    CGRect { 0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64 },
                    UITableViewStyle::Grouped);
            screen->updateDefaultTableView();
        },
        [](const Ref<TLFP2PXiangQingVC>& screen) {
            // Hands over this same method as the reload, so each retry builds a new request from
            // the current strPackageNo.
            financeShowNoNet(screen, &TLFP2PXiangQingVC::req_URL_P2PXiangQing);
        });
}

long TLFP2PXiangQingVC::linkRow() const { return modelP2PXiangQing && !modelP2PXiangQing->purpose.empty() ? 1 : 0; }

std::optional<long> TLFP2PXiangQingVC::numberOfSectionsInTableView(UITableView&) { return modelP2PXiangQing ? 4 : 0; }

long TLFP2PXiangQingVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (!modelP2PXiangQing)
        return 0;
    switch (section) {
    case 0:
        // Five rows with an agency, four without; this has to match the rows rowContent gives for
        // section 0.
        return modelP2PXiangQing->agencyName.empty() ? 4 : 5;
    case 1:
        return 2;
    case 2:
        return 4;
    default:
        // With a purpose the rows are purpose, agreement and buying rule, 1 + 2 = 3; without one,
        // agreement and buying rule, 0 + 2 = 2.
        return linkRow() + 2;
    }
}

Ref<UITableViewCell> TLFP2PXiangQingVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // Tested first because rowContent knows nothing of the agreement row and would give the buying
    // rule or the purpose in its place.
    if (indexPath.section() == 3 && indexPath.row() == linkRow()) {
        auto cell = std::dynamic_pointer_cast<TLFP2PXQTeShuCell>(
            tableView.dequeueReusableCellWithIdentifier(TLFP2PXQTeShuCell::reuseIdentifier));
        if (!cell) {
            cell = std::make_shared<TLFP2PXQTeShuCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, TLFP2PXQTeShuCell::reuseIdentifier);
            cell->initCellContent();
        }
        cell->setIndexPath(indexPath);
        cell->setIsShowDivider(false);
        cell->setCellContent("用户协议", "查看用户协议");
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLFP2PXiangQingCell>(
        tableView.dequeueReusableCellWithIdentifier(TLFP2PXiangQingCell::reuseIdentifier));
    // A new cell gets its labels here, once; a reused one has them already and only takes new
    // content.
    if (!cell) {
        cell = std::make_shared<TLFP2PXiangQingCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLFP2PXiangQingCell::reuseIdentifier);
        cell->initCellContent();
    }
    // The rows after the agreement row read on as if it were not there.
    auto contentPath = indexPath;
    // With a purpose, table row 2 becomes content row 1; without one, row 1 becomes row 0. Both
    // give the buying rule.
    if (indexPath.section() == 3 && indexPath.row() > linkRow())
        contentPath = NSIndexPath::indexPathForRow(indexPath.row() - 1, 3);
    // Has to come before setCellContent, which reads the path. Below the agreement row the cell's
    // own path is thus one less than its place in the table.
    cell->setIndexPath(contentPath);
    cell->setIsShowDivider(false);
    cell->setCellContent(modelP2PXiangQing);
    return cell;
}

std::optional<CGFloat> TLFP2PXiangQingVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (!modelP2PXiangQing)
        return 44;
    if (indexPath.section() == 3 && indexPath.row() == linkRow())
        return TLFP2PXQTeShuCell::getCellHeight();
    // The same shift as for the cell, so that the height is measured on the very text the cell
    // shows.
    auto row = indexPath.section() == 3 && indexPath.row() > linkRow() ? indexPath.row() - 1 : indexPath.row();
    return TLFP2PXiangQingCell::getCellHeight(
        TLFP2PXiangQingCell::rowContent(*modelP2PXiangQing, indexPath.section(), row).second);
}

std::optional<CGFloat> TLFP2PXiangQingVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

void TLFP2PXiangQingVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
    // Called for every tapped row; the check inside lets only the agreement row through.
    jumpToUserAgreeWithIndex(indexPath, linkRow());
}

void TLFP2PXiangQingVC::jumpToUserAgreeWithIndex(const NSIndexPath& indexPath, long row)
{
    if (indexPath.section() != 3 || indexPath.row() != row)
        return;
    // The values follow the order of the parts of the method name: this screen, the page's
    // address, its title, a null marker for pro27 and true for the close button.
    TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
        "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
        { Value(self<TLFP2PXiangQingVC>()), Value(TLComUtilReqURL::wapDefaultUrl() + "/p2p_user_agreement.html"),
            Value("用户协议"), Value(NullMarker {}), Value(true) });
}
