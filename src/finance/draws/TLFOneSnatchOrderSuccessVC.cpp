/*
 * Asks the service whether a draw order was paid and, once it says so, shows a success prompt and
 * the goods bought as two one-row sections. viewDidLoad builds the table hidden, adds the footer
 * buttons and sends the request, which copies strIDOrder, so that field has to be set before the
 * view loads. The answer handler copies the reply into string fields, sets isConfirmed and reveals
 * the table, whose callbacks read those fields and never the reply itself. The failure handler
 * leaves that state alone and offers the same request again from a warning view and from an alert.
 */
#include "src/finance/draws/TLFOneSnatchOrderSuccessVC.h"

#include "src/analytics/tables/TLMJinRongMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLCJRPaySuccessPromptCell.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/draws/TLFOneWListVC.h"
#include "src/finance/draws/TLMJROneSnatchPaySuccessModel.h"
#include "src/finance/draws/TLROneSnatchPaySuccessReq.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/payment/TLPayNotConfirmedAlert.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

// The two registered properties are the page's inputs; the description, picture path and name are
// filled from the reply.
TULO_REGISTER_CLASS(TLFJRSnatchSuccessOrderGoodsView)
TULO_REGISTER_CLASS(TLFOneSnatchOrderSuccessVC, TULO_PROPERTY(strIDOrder), TULO_PROPERTY(strPayWay))

namespace {

constexpr const char* snatchGoodsIdentifier = "TLJRSnatchSuccessOrderGoods";
// The prompt row's height without its description. The measured text is added to it, so a text 30
// points high gives a row of 180.
constexpr double snatchPromptBaseHeight = 150;
// Matches the cell built below: the picture takes 15 + 50 + 15 points and the name label is 80
// high, so a change to one needs the others changed too.
constexpr double snatchGoodsRowHeight = 80;

}

void TLFJRSnatchSuccessOrderGoodsView::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto width = financeScreenWidth();
    imgGoods = TLBImageView::getWithFrame(CGRect { 15, 15, 50, 50 });
    imgGoods->layer()->borderWidth = 1;
    imgGoods->layer()->borderColor = ControlStyle::rgbColor(230, 230, 230);
    contentView()->addSubview(imgGoods);
    // The label starts at 75 and ends 30 points before the right edge: on a screen 375 wide it is
    // 270 wide and ends at 345.
    labGoodsName = TLBLabel::getWithFrame(CGRect { 75, 0, width - 105, 80 }, "", ControlStyle::rgbColor(102, 102, 102),
        UIFont::fontWithName("Arial", 14), NSTextAlignment::Left);
    labGoodsName->numberOfLines = 2;
    contentView()->addSubview(labGoodsName);
}

void TLFJRSnatchSuccessOrderGoodsView::updateGoodsInfoWithImagePath(
    const std::string& imagePath, const std::string& name)
{
    // An empty path skips the load and leaves the picture as it was, while the name is set even
    // when it is empty.
    if (!imagePath.empty())
        imgGoods->setImageURL(imagePath);
    labGoodsName->setText(name);
}

void TLFOneSnatchOrderSuccessVC::viewDidLoad()
{
    // Both flags are set ahead of the base class's viewDidLoad, so whatever runs in there already
    // finds this page's values.
    isPaymentResult = true;
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    // The bar has no title while the payment is unconfirmed; paySuccessAnswered builds it again
    // with successTitle.
    createNavBarViewWithTitle(std::string());
    createNavRightBtnWithItem(SBNavItem(std::string("关闭")),
        TLBControlAction {
            self<TLFOneSnatchOrderSuccessVC>(), &TLFOneSnatchOrderSuccessVC::btnSnatchPaySuccessCloseClick });
    auto size = UIScreen::mainScreen()->bounds().size;
    createTableViewWithFrame(
        CGRect { 0, 64, size.width, size.height - 64 }, UITableViewStyle::Plain, false, false, true);
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRect { 0, 0, size.width, 105 });
    // Leaves 35 points at both sides and 10 between the buttons. At a width of 375 a button is
    // 147.5 wide: the first spans 35 to 182.5, the second 192.5 to 340.
    auto buttonWidth = (size.width - 80) / 2;
    // Both footer buttons share this action, and btnFooterViewClick tells them apart by their
    // titles, so a title changed here must be changed there as well.
    TLBControlAction footerAction { self<TLFOneSnatchOrderSuccessVC>(),
        &TLFOneSnatchOrderSuccessVC::btnFooterViewClick };
    footer->addSubview(
        TLBButton::getTypeB30WithFrame(CGRect { 35, 30, buttonWidth, 35 }, footerAction, "查看夺宝记录"));
    footer->addSubview(
        TLBButton::getTypeB30WithFrame(CGRect { buttonWidth + 45, 30, buttonWidth, 35 }, footerAction, "继续夺宝"));
    sbTableView->setTableFooterView(footer);
    sbTableView->setHidden(true);
    // Sent last because the answer reveals and reloads the table built above.
    req_URL_OneSnatch_PaySuccess_Req();
}

void TLFOneSnatchOrderSuccessVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFOneSnatchOrderSuccessVC::req_URL_OneSnatch_PaySuccess_Req()
{
    // A retry can come from the warning view or the alert, so an earlier request is cancelled
    // before the field is given the new one.
    if (reqOSPaySuccess)
        reqOSPaySuccess->cancelRequest();
    hiddenWarningView();
    auto request = std::make_shared<TLROneSnatchPaySuccessReq>();
    request->strOrderID = strIDOrder;
    request->setIsNotShowToastView(true);
    reqOSPaySuccess = request;
    // Both handlers go through this guard and do nothing when it yields no page.
    auto current = financeWhileCurrent(
        self<TLFOneSnatchOrderSuccessVC>(), &TLFOneSnatchOrderSuccessVC::reqOSPaySuccess, request);
    request->reqVirtualWithView(
        view(), 0,
        [current](TLBaseDataRequest& done) {
            if (auto strongSelf = current())
                strongSelf->paySuccessAnswered(static_cast<TLROneSnatchPaySuccessReq&>(done));
        },
        [current](TLBaseDataRequest& failed) {
            if (auto strongSelf = current())
                strongSelf->paySuccessFailed(financeResDesc(failed.idHandleredResult));
        });
}

std::string TLFOneSnatchOrderSuccessVC::shownDescription() const
{
    // Without a description the result is empty even if the pay app is known; without a pay app
    // the description stands alone. The row height is measured on this same string, so text and
    // height agree.
    if (strDesc.empty() || strPayWay.empty())
        return strDesc;
    return strDesc + "\n支付方式：在线支付(" + strPayWay + ")";
}

void TLFOneSnatchOrderSuccessVC::paySuccessAnswered(TLROneSnatchPaySuccessReq& request)
{
    TLMJinRongMaiMa::stateYBPPaySuccessWithProp27(Json(pageName), Json("duro"), Json(strPayWay));
    auto& model = request.modelPaySuccess;
    // The model and its packageInfo may each be null. The missing parts then become empty strings
    // and the payment still counts as confirmed.
    strDesc = model ? model->desc : std::string();
    strImgePath = model && model->packageInfo ? model->packageInfo->imgPath : std::string();
    strName = model && model->packageInfo ? model->packageInfo->packageShowNm : std::string();
    // Has to precede reloadData, since the row count goes from 0 to 1 per section on this flag.
    isConfirmed = true;
    // The draw list observes this notification and loads its first page again.
    NSNotificationCenter::defaultCenter().postNotificationName(TLFOneWListVC::drawPaidNotification);
    // An alert from an earlier failed attempt may still be up, and it would contradict the success
    // shown next.
    TLPayNotConfirmedAlert::dismissShown();
    createNavBarViewWithTitle(std::string(successTitle));
    sbTableView->setHidden(false);
    sbTableView->reloadData();
}

void TLFOneSnatchOrderSuccessVC::paySuccessFailed(const std::optional<std::string>& reason)
{
    // The payment is not confirmed: say so (in the service's words when it gave them) rather than show a success
    // the service did not give, and offer to ask again.
    financeShowNoNet(
        self<TLFOneSnatchOrderSuccessVC>(), &TLFOneSnatchOrderSuccessVC::req_URL_OneSnatch_PaySuccess_Req, reason);
    // Takes down the alert of the previous failure first, so that repeated failures don't pile up
    // alerts.
    TLPayNotConfirmedAlert::dismissShown();
    // The alert's closure holds the page weakly, so an open alert doesn't keep a closed page
    // alive.
    WeakRef<TLFOneSnatchOrderSuccessVC> weakSelf = self<TLFOneSnatchOrderSuccessVC>();
    TLPayNotConfirmedAlert::showWith([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_URL_OneSnatch_PaySuccess_Req();
    });
}

void TLFOneSnatchOrderSuccessVC::btnSnatchPaySuccessCloseClick(UIControl&)
{
    TLMJinRongFManager::pushToJROneWinningHomeVC(self<UIViewController>(), pageName);
}

void TLFOneSnatchOrderSuccessVC::btnFooterViewClick(UIControl& sender)
{
    auto button = dynamic_cast<UIButton*>(&sender);
    // A sender that is not a button yields an empty title, which matches neither branch, so
    // nothing happens.
    auto title = button ? button->titleForState(UIControlState::Normal) : std::string();
    if (title == "查看夺宝记录")
        TLMJinRongFManager::pushJROneSnatchMySnatchWithVc(self<UIViewController>());
    else if (title == "继续夺宝")
        TLMJinRongFManager::pushToJROneWinningHomeVC(self<UIViewController>(), pageName);
}

std::optional<long> TLFOneSnatchOrderSuccessVC::numberOfSectionsInTableView(UITableView&) { return 2; }

long TLFOneSnatchOrderSuccessVC::tableViewNumberOfRowsInSection(UITableView&, long) { return isConfirmed ? 1 : 0; }

Ref<UITableViewCell> TLFOneSnatchOrderSuccessVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0) {
        // The cast gives null both when no cell is waiting for reuse and when it has another type;
        // either way a new cell is built.
        auto prompt = std::dynamic_pointer_cast<TLCJRPaySuccessPromptCell>(
            tableView.dequeueReusableCellWithIdentifier(TLCJRPaySuccessPromptCell::reuseIdentifier));
        if (!prompt) {
            prompt = std::make_shared<TLCJRPaySuccessPromptCell>();
            prompt->initWithStyle(UITableViewCellStyle::Default, TLCJRPaySuccessPromptCell::reuseIdentifier);
        }
        prompt->oneSnatchSuccessPrompViewUpdateWithTitle(successTitle, shownDescription());
        return prompt;
    }
    auto goods = std::dynamic_pointer_cast<TLFJRSnatchSuccessOrderGoodsView>(
        tableView.dequeueReusableCellWithIdentifier(snatchGoodsIdentifier));
    if (!goods) {
        goods = std::make_shared<TLFJRSnatchSuccessOrderGoodsView>();
        goods->initWithStyle(UITableViewCellStyle::Default, snatchGoodsIdentifier);
    }
    goods->updateGoodsInfoWithImagePath(strImgePath, strName);
    return goods;
}

std::optional<CGFloat> TLFOneSnatchOrderSuccessVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() != 0)
        return snatchGoodsRowHeight;
    auto width = UIScreen::mainScreen()->bounds().size.width - 30;
    auto shown = shownDescription();
    // Empty text is not measured, which leaves the row at its base height of 150.
    auto text = shown.empty() ? 0.0 : TLBExtension::tlHeightWithFont(shown, UIFont::fontWithName("Arial", 12), width);
    return text + snatchPromptBaseHeight;
}

std::optional<CGFloat> TLFOneSnatchOrderSuccessVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return financeNoHeight;
}

void TLFOneSnatchOrderSuccessVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
}
