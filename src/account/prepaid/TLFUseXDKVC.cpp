/*
 * Shows the cards the server offers for the checkout and lets a tap apply one or take it off.
 * Every appearance asks for the list, and cardsArrived then shows either the table with its bottom
 * bar or the empty state. A tap sends the change for that row, and its success asks for the list
 * again, so the marks come from the server's reply and not from the tap. mArrInfo feeds the table
 * and also decides whether initEmptyView may build anything, so it is set before either is used.
 */
#include "src/account/prepaid/TLFUseXDKVC.h"

#include "src/account/prepaid/PrepaidCardRequests.h"
#include "src/account/prepaid/PrepaidLayout.h"
#include "src/account/prepaid/TLFUseXDKCell.h"
#include "src/account/prepaid/TLFXDKBangdingVC.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/LatestRequest.h"
#include "src/network/TLCNetworkManager.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFUseXDKVC, TULO_PROPERTY(businessType))

namespace {

constexpr const char* cardIdentifier = "TLFUseXDKCell";

}

TLFUseXDKVC::~TLFUseXDKVC()
{
    // Either request may still be running when the screen goes away, for example after a quick tap
    // on back.
    if (reqCardList)
        reqCardList->cancelRequest();
    if (reqUseCard)
        reqUseCard->cancelRequest();
}

unsigned long TLFUseXDKVC::getBusinessType()
{
    // The default is written into the field, so after the first call businessType itself reads 10
    // and both requests send the same value.
    if (businessType == 0)
        businessType = defaultBusinessType;
    return businessType;
}

void TLFUseXDKVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The qualified this-> is needed because the new local variable already hides the member
    // function of the same name within its own initializer.
    auto self = this->self<TLFUseXDKVC>();
    createNavBarViewWithTitle("使用星点卡");
    createNavLeftBtnWithItem(std::string(), { self, &TLFUseXDKVC::btnBackClick });
    createNavRightBtnWithItem(std::string("使用说明"), { self, &TLFUseXDKVC::checkInfo });
    TLBUITools::showBottomView(false);
    view()->setBackgroundColor(PrepaidLayout::screenGrey());
}

void TLFUseXDKVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    reqQueryPrepaidCardList();
}

void TLFUseXDKVC::showCardViews(bool show)
{
    // Both views are built by the first reply that holds cards, so on the first appearance neither
    // exists and this does nothing.
    if (sbTableView)
        sbTableView->setHidden(!show);
    if (bottomView)
        bottomView->setHidden(!show);
}

void TLFUseXDKVC::reqQueryPrepaidCardList()
{
    if (TLCNetworkManager::shareManager()->currentNetworkStatus() == TLNetworkStatus::NotReachable) {
        // Offline, no request goes out. The cards are hidden, and this same method is handed over
        // as the reload action, so a retry checks the network again.
        showCardViews(false);
        showNoNetOnSelfWithReload(&TLFUseXDKVC::reqQueryPrepaidCardList);
        return;
    }
    // Cards from an earlier reply are visible again while the new one is on its way. If that reply
    // turns out empty, cardsArrived hides them.
    showCardViews(true);
    hiddenWarningView();
    auto request = std::make_shared<TLFQueryPrepaidCardList>();
    auto current = keepAsLatestRequest(self<TLFUseXDKVC>(), &TLFUseXDKVC::reqCardList, request);
    request->reqWithViewParamsUrl(
        view(), Json { { "businessType", getBusinessType() } }, "",
        [current](TLBaseDataRequest& finished) {
            if (auto screen = current())
                screen->cardsArrived(finished.idHandleredResult);
        },
        [current](TLBaseDataRequest&) {
            // A failed reload leaves listed cards as they are, because initEmptyView returns at
            // once while mArrInfo holds any. Only a screen that has no cards yet gets the empty
            // state here.
            if (auto screen = current())
                screen->initEmptyView();
        });
}

void TLFUseXDKVC::cardsArrived(const Json& reply)
{
    // A reply that is no object, one without "prepaidCards" and one where it is not an array all
    // end up in the same branch as an empty list. The object test comes first because value()
    // throws on other JSON types.
    auto cards = reply.is_object() ? reply.value("prepaidCards", Json()) : Json();
    if (!cards.is_array() || cards.empty()) {
        // Cards listed before may no longer be usable: what the server holds now is no card at all.
        mArrInfo = Json::array();
        if (sbTableView)
            sbTableView->reloadData();
        showCardViews(false);
        // This must follow the emptying of mArrInfo, or it would build nothing. The view may also
        // exist from an earlier empty reply and have been hidden by a list since, which is why it
        // is shown and raised explicitly below.
        initEmptyView();
        if (empView) {
            empView->setHidden(false);
            view()->bringSubviewToFront(empView);
        }
        return;
    }
    // The rows are replaced before reloadData, since the table's callbacks read their count and
    // contents from mArrInfo.
    mArrInfo = cards;
    makeBottomView();
    if (!sbTableView) {
        // The table fills the space between the 64 points at the top and the bottom bar, so its
        // last row does not end up behind the buttons.
        double height = ControlStyle::screenHeight();
        createTableViewWithFrame(
            CGRectMake(0, 64, ControlStyle::screenWidth(), height - 64 - PrepaidLayout::bottomBarHeight),
            UITableViewStyle::Plain, false, false, false);
        sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
        sbTableView->setBackgroundColor(PrepaidLayout::screenGrey());
    }
    showCardViews(true);
    // The empty state stays built under the list, out of sight.
    if (empView)
        empView->setHidden(true);
    // The order matters: the bar is raised after the table and therefore lies above it, and both
    // lie above an empty state built earlier.
    view()->bringSubviewToFront(sbTableView);
    view()->bringSubviewToFront(bottomView);
    sbTableView->reloadData();
}

void TLFUseXDKVC::makeBottomView()
{
    // cardsArrived calls this on every reply with cards; without the test each reload would stack
    // another bar on the view.
    if (bottomView)
        return;
    double width = ControlStyle::screenWidth();
    bottomView = PrepaidLayout::bottomBar();
    auto self = this->self<TLFUseXDKVC>();
    // Two equal buttons with margins of 15 and a gap of 10. On a width of 375 each is 167.5 wide:
    // the first spans 15 to 182.5 and the second starts at 192.5.
    double buttonWidth = (width - 40) / 2;
    bottomView->addSubview(TLBButton::getTypeB23WithFrame(
        CGRectMake(15, 5, buttonWidth, 36), { self, &TLFUseXDKVC::bindXDK }, "绑定新卡"));
    bottomView->addSubview(TLBButton::getTypeB20WithFrame(
        CGRectMake(width - 15 - buttonWidth, 5, buttonWidth, 36), { self, &TLFUseXDKVC::btnConfirm }, "确定"));
    view()->addSubview(bottomView);
}

void TLFUseXDKVC::initEmptyView()
{
    // Builds only while there are no cards, and only once. Hiding and showing the finished view is
    // left to cardsArrived.
    if (!mArrInfo.empty() || empView)
        return;
    double width = ControlStyle::screenWidth();
    empView = TLBView::getWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64));
    auto picture = UIImage::imageNamed("xingdianka_no");
    // Without the picture its size counts as zero, and the text moves up to y = 155 instead of
    // leaving a hole.
    auto pictureSize = picture ? picture->size() : CGSizeZero;
    auto pictureView = TLBImageView::getWithFrame(
        CGRectMake((width - pictureSize.width) / 2, 155, pictureSize.width, pictureSize.height), picture);
    empView->addSubview(pictureView);
    auto font = UIFont::systemFontOfSize(14);
    std::string text = "暂无可使用的星点卡";
    auto textSize = TextMetrics::sizeWithFont(text, font);
    double textY = 155 + pictureSize.height;
    empView->addSubview(
        TLBLabel::getWithFrame(CGRectMake((width - textSize.width) / 2, textY, textSize.width, textSize.height), text,
            UIColor::colorWithRed(0.639, 0.651, 0.675, 1), font, NSTextAlignment::Center));
    empView->addSubview(
        TLBButton::getTypeB30WithFrame(CGRectMake((width - 120) / 2, textY + textSize.height + 25, 120, 33),
            { self<TLFUseXDKVC>(), &TLFUseXDKVC::bindXDK }, "绑定新卡"));
    view()->addSubview(empView);
}

void TLFUseXDKVC::reqUsePrepaidCard(long row)
{
    // A second tap while the card is being applied or released would send the same change again.
    if (reqUseCard || row < 0 || static_cast<size_t>(row) >= mArrInfo.size())
        return;
    const auto& card = mArrInfo[static_cast<size_t>(row)];
    // The tap is a toggle on the state the server last reported: a card with "selected" equal to
    // "Y" sends operationType 2, any other card sends 1. Comparing JSON values keeps a missing or
    // non-text "selected" from throwing; it simply counts as not applied.
    bool isApplied = card.is_object() && card.value("selected", Json()) == Json("Y");
    auto request = std::make_shared<TLFUsePrePaidCardRequest>();
    // While reqUseCard is set, the test at the top refuses further taps. No other line of this
    // class resets it, so both handlers have to call current(), the failing one too, although it
    // does nothing with the result.
    auto current = keepAsLatestRequest(self<TLFUseXDKVC>(), &TLFUseXDKVC::reqUseCard, request);
    request->reqWithViewParamsUrl(
        view(),
        Json { { "businessType", getBusinessType() },
            { "ticketId", card.is_object() ? card.value("ticketId", Json()) : Json() },
            { "operationType", isApplied ? 2 : 1 } },
        "",
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->reqQueryPrepaidCardList();
        },
        [current](TLBaseDataRequest&) { current(); });
}

void TLFUseXDKVC::bindXDK(UIControl&)
{
    auto binding = std::make_shared<TLFXDKBangdingVC>();
    if (auto navigation = navigationController())
        navigation->pushViewController(binding, true);
}

void TLFUseXDKVC::checkInfo(UIControl&)
{
    auto web = std::make_shared<TLWebViewController>();
    web->initWithURL(TLComUtilReqURL::wapDefaultUrl() + "/order_fill/instructions", "使用规则");
    if (auto navigation = navigationController())
        navigation->pushViewController(web, true);
}

void TLFUseXDKVC::btnConfirm(UIControl&)
{
    // Nothing is sent here: each tap on a row has already sent its change, so confirming only
    // leaves the screen, just as the back button does.
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFUseXDKVC::btnBackClick(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

long TLFUseXDKVC::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(mArrInfo.size()); }

Ref<UITableViewCell> TLFUseXDKVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLFUseXDKCell>(tableView, cardIdentifier);
    auto row = static_cast<size_t>(indexPath.row());
    // A row beyond the current list still gets a cell, only without new contents, instead of an
    // access past the end of the array.
    if (row < mArrInfo.size())
        cell->setupWithDic(mArrInfo[row]);
    return cell;
}

std::optional<CGFloat> TLFUseXDKVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLFUseXDKCell::rowHeight;
}

void TLFUseXDKVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // The selection is dropped at once, so the same row can be tapped again to undo the change.
    tableView.deselectRowAtIndexPath(indexPath, false);
    reqUsePrepaidCard(indexPath.row());
}
