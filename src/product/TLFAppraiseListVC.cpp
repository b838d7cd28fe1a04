/*
 * Shows the goods waiting for a review as a table with one section per item, filled by a request
 * that brings the whole list at once. A successful reply leads to the list with an optional note
 * on top, or to a view of recommendations if there are no goods; a failure leads to a page that
 * can load again. The table, the batch button and the data for the batch screen all draw on
 * maryAppraiseGoodList, so a change to it is followed by reloadList or a new request. The page
 * lives inside a host: it pushes screens through the navigation controller of viewsActualVC and
 * reports tabs and the closed note to vcRealGood by method name.
 */
#include "src/product/TLFAppraiseListVC.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/catalog/recommend/TLFRecommendView.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/product/TLCAppraiseListGoodCell.h"
#include "src/product/TLFAppraiseDetailVC.h"
#include "src/product/TLPingLunAndAddPingLunVC.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Takes true or any number other than 0 as set. A missing argument, text or another kind of value
// counts as false, so 1 is true and the string "1" is not.
bool flagArgument(const Values& arguments)
{
    auto* flag = arguments.empty() ? nullptr : arguments[0].json();
    return flag && ((flag->is_boolean() && flag->get<bool>()) || (flag->is_number() && flag->get<double>() != 0));
}

// A missing argument or an object of another class gives an empty reference, and the calls that
// need that screen then do nothing.
template <typename Screen> WeakRef<Screen> screenArgument(const Values& arguments)
{
    if (arguments.empty() || !arguments[0].isObject())
        return {};
    return std::dynamic_pointer_cast<Screen>(arguments[0].object());
}

// Used only to measure the note's height; the text on screen is the tip from the reply.
constexpr const char* noteSample
    = "请谨防网络及客服诈骗！途洛在线不会以订单异常、系统维护等情况为由，要求您进行退款操作";
constexpr double backToTopSide = 40;
constexpr double backToTopMargin = 12;

}

TULO_REGISTER_CLASS(TLFAppraiseListVC, TULO_PROPERTY(realGoodType), TULO_PROPERTY(prop27),
    TULO_METHOD("setIsClosedNoteView:",
        [](TLFAppraiseListVC& self, const Values& arguments) {
            self.setIsClosedNoteView(flagArgument(arguments));
            return Value();
        }),
    TULO_METHOD("setViewsActualVC:",
        [](TLFAppraiseListVC& self, const Values& arguments) {
            self.viewsActualVC = screenArgument<SBViewController>(arguments);
            return Value();
        }),
    TULO_METHOD("setVcRealGood:",
        [](TLFAppraiseListVC& self, const Values& arguments) {
            self.vcRealGood = screenArgument<UIViewController>(arguments);
            return Value();
        }),
    TULO_METHOD("refreshOrderList",
        [](TLFAppraiseListVC& self, const Values&) {
            self.refreshOrderList();
            return Value();
        }),
    TULO_METHOD("deleteCommentgoods:", [](TLFAppraiseListVC& self, const Values& arguments) {
        auto* goods = arguments.empty() ? nullptr : arguments[0].json();
        if (goods)
            self.deleteCommentgoods(*goods);
        return Value();
    }))

void TLFAppraiseListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLFAppraiseListVC>();
    maryAppraiseGoodList.clear();
    // The first load runs before the table exists, so it shows no progress indicator.
    req_URL_AppraiseList();

    auto width = ControlStyle::screenWidth();
    // The height is fixed before any tip is known: if the sample takes 30 points, the note is 40
    // high whatever text arrives later.
    auto textHeight
        = TLBExtension::tlSizeWithFont(noteSample, UIFont::systemFontOfSize(12), CGSizeMake(width - 60, 100), 0).height;
    noteView = std::make_shared<TLFNoteView>();
    noteView->initWithFrame(CGRectMake(0, 0, width, textHeight + 10), std::nullopt,
        std::static_pointer_cast<TLDNoteViewDelegate>(protectedSelf));
    // A grouped table adds a gap of its own at the top when it has no header or one of zero
    // height, so this sliver takes the note's place while none is shown.
    noteEmptyView = TLBView::getWithFrame(CGRectMake(0, 0, width, 0.00001));

    sbTableView = TLBTableView::getWithFrame(rectTableViewFrame(), protectedSelf, UITableViewStyle::Grouped);
    sbTableView->setFuncIsPullDownValid(true, true);
    sbTableView->setRowHeight(140);
    sbTableView->setTableHeaderView(noteEmptyView);
    view()->addSubview(sbTableView);

    auto tableHeight = sbTableView->frame().size.height;
    // The button belongs to the page's view and not to the table, so it stays put while the list
    // scrolls. On a view 320 wide with a table 459 high its corner is at 268, 407.
    btnBackToTop
        = TLBButton::getWithFrame(CGRectMake(view()->frame().size.width - backToTopSide - backToTopMargin,
                                      tableHeight - backToTopMargin - backToTopSide, backToTopSide, backToTopSide),
            { protectedSelf, &TLFAppraiseListVC::btnClickedBackToTop });
    btnBackToTop->setImage(UIImage::imageNamed("btn_UpToTop"), UIControlState::Normal);
    btnBackToTop->layer()->cornerRadius = 5;
    // Stays hidden until scrollViewDidScroll finds the list scrolled far enough.
    btnBackToTop->setHidden(true);
    view()->addSubview(btnBackToTop);

    TLMyTuloBCL::sendMaiMaStateOrderWithProp27(prop27, "实物订单", "待评价");
    tellHostTab(3);
    strPageName = pageName;
    // A closing that came before the view existed was only stored, and takes effect here.
    if (isClosedNoteView)
        hideNoteView();
}

void TLFAppraiseListVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, false);
}

void TLFAppraiseListVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

CGRect TLFAppraiseListVC::rectTableViewFrame() const
{
    // The host's navigation bar (64) and tab titles (45) are not the page's.
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    // Types 0 to 3 leave room for the tab titles: on a screen 568 high the table gets 459, with
    // any other type 504.
    if (realGoodType >= 0 && realGoodType <= 3)
        return CGRectMake(0, 0, width, height - 64 - 45);
    return CGRectMake(0, 0, width, height - 64);
}

// The host is known only as a general view controller, so it is asked for the method first; one
// that lacks it is simply not told.
void TLFAppraiseListVC::tellHostTab(long long tab)
{
    auto host = vcRealGood.lock();
    if (host && host->respondsToSelector("setRealGoodType:"))
        ClassRegistry::shared().performOn(*host, "setRealGoodType:", { Value(tab) });
}

// Pushes on the navigation controller of viewsActualVC rather than the page's own. Without a
// screen, that controller or its navigation nothing happens.
void TLFAppraiseListVC::pushScreen(const Ref<UIViewController>& screen)
{
    auto actual = viewsActualVC.lock();
    auto navigation = actual ? actual->navigationController() : nullptr;
    if (screen && navigation)
        navigation->pushViewController(screen, true);
}

void TLFAppraiseListVC::refreshOrderList() { req_URL_AppraiseList(); }

void TLFAppraiseListVC::setIsClosedNoteView(bool closed)
{
    isClosedNoteView = closed;
    // Before the view is loaded there is no header to change, so the flag is only kept for
    // viewDidLoad and the later replies.
    if (closed && isViewLoaded())
        hideNoteView();
}

void TLFAppraiseListVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long index)
{
    // Holds the page until the method ends, in case the host lets go of it while being told about
    // the tab.
    auto protectedSelf = self<TLFAppraiseListVC>();
    req_URL_AppraiseList();
    // No sender means the list jumps to the top almost at once instead of gliding there.
    backToTopClick(nullptr);
    tellHostTab(index);
}

void TLFAppraiseListVC::didBeginLoadData(PullRefreshView& view)
{
    // The list arrives whole: a pull-up reloads it like a pull-down.
    if (view.pullType() == PullRefreshView::pullDown || view.pullType() == PullRefreshView::pullUp)
        req_URL_AppraiseList();
}

void TLFAppraiseListVC::req_URL_AppraiseList()
{
    if (reqAppraiseList)
        reqAppraiseList->cancelRequest();
    auto request = std::make_shared<TLRAppraise>();
    // The new request takes the old one's place before it is sent, as the handlers below compare
    // themselves with it.
    reqAppraiseList = request;
    if (sbTableView)
        request->setNetHUDShowView(sbTableView);
    WeakRef<TLRAppraise> weakRequest = request;
    // The screen keeps the request and the request its blocks: they hold the screen weakly.
    auto weakSelf = this->weakSelf<TLFAppraiseListVC>();
    request->reqSuccess(
        [weakSelf, weakRequest](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            auto sent = weakRequest.lock();
            // A reply counts only for the request held now, so a late answer to an earlier load
            // cannot overwrite a newer list.
            if (strongSelf && sent && strongSelf->reqAppraiseList == sent)
                strongSelf->reqSucc_URL_AppraiseList(*sent);
        },
        [weakSelf, weakRequest](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqAppraiseList == weakRequest.lock())
                strongSelf->reqFail_URL_AppraiseList();
        },
        [](TLBaseDataRequest&) {});
}

void TLFAppraiseListVC::reqSucc_URL_AppraiseList(TLRAppraise& request)
{
    if (sbTableView && sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(false);
    if (!request.maryGoodList.empty()) {
        hiddenWarningView();
        // The list has goods again, so the recommendations are dropped; a later empty reply builds
        // them anew.
        emptyView = nullptr;
        maryAppraiseGoodList = request.maryGoodList;
        reloadList();
        showNoteView(request.fraudPreventionTip.value_or(""));
        strNoteUrl = request.fraudPreventionLink.value_or("");
    } else {
        auto width = ControlStyle::screenWidth();
        // Several empty replies in a row share one view, which is only reloaded and scrolled back
        // to its start.
        if (!emptyView) {
            auto tableHeight = sbTableView ? sbTableView->frame().size.height : rectTableViewFrame().size.height;
            emptyView = std::make_shared<TLFRecommendView>();
            emptyView->initWithFrame(CGRectMake(0, 0, width, tableHeight));
            emptyView->strEmptyImageName = "MT_Empty_dingdan";
            emptyView->strEmptyTip = "您还没有相关订单";
            emptyView->superVC = viewsActualVC;
            emptyView->streVar13 = "ddlb-box209";
            emptyView->strActionName = strPageName;
            auto param = std::make_shared<TLMBigDataRequestParam>();
            param->boxid = "box209";
            param->uni = "box209";
            param->currentpage = "1";
            emptyView->modelRequestParam = param;
            emptyView->strProp27 = strPageName;
        }
        emptyView->reloadData();
        emptyView->updateOffsetToZero();
        showEmptyViewWithCustomView(emptyView, CGRectMake(0, 0, width, ControlStyle::screenHeight() - 64 - 45), view());
    }
    // Both outcomes make this call, so the table learns that the load is over whether or not it
    // brought goods.
    if (sbTableView)
        sbTableView->didLoadFinish();
}

void TLFAppraiseListVC::reqFail_URL_AppraiseList()
{
    hiddenWarningView();
    // A failed load clears the goods of the previous one, so no outdated items remain in the table
    // behind the no-network page.
    maryAppraiseGoodList.clear();
    hideNoteView();
    reloadList();
    if (sbTableView)
        sbTableView->didLoadFinish();
    auto size = view()->frame().size;
    // The page's reload action asks for the list again.
    showNoNetOnSelfWithFrame(CGRectMake(0, 0, size.width, size.height - 64 - 45),
        reloadWhileAlive(self<TLFAppraiseListVC>(), &TLFAppraiseListVC::req_URL_AppraiseList));
}

void TLFAppraiseListVC::showNoteView(const std::string& tip)
{
    if (!sbTableView)
        return;
    // The flag is checked on every reply, so a note that was closed does not return with the next
    // load. An empty tip leaves the sliver as header.
    if (!tip.empty() && !isClosedNoteView) {
        noteView->setStrNote(tip);
        sbTableView->setTableHeaderView(noteView);
    } else {
        sbTableView->setTableHeaderView(noteEmptyView);
    }
}

void TLFAppraiseListVC::hideNoteView()
{
    // The host may call before the view is loaded, when neither table nor sliver exists.
    if (isViewLoaded() && sbTableView)
        sbTableView->setTableHeaderView(noteEmptyView);
}

void TLFAppraiseListVC::didClickedNoteView(TLFNoteView&)
{
    if (strNoteUrl.empty() || !viewsActualVC.lock())
        return;
    // The link opens only in the app's own web page, whose bridge answers the store's hosts alone.
    auto web = std::make_shared<TLWebViewController>();
    web->initWithURL(strNoteUrl, "公告");
    pushScreen(web);
}

void TLFAppraiseListVC::didClickedClose(TLFNoteView&)
{
    auto protectedSelf = self<TLFAppraiseListVC>();
    TLMyTuloBCL::sendMaiActionOrderWithProp27(prop27, "全部订单", "待评价", "重要提示浮层关闭按钮");
    auto host = vcRealGood.lock();
    // The note is not hidden here. The host is told, and it can hide the note in return through
    // setIsClosedNoteView.
    if (host && host->respondsToSelector("noteViewIsClosed"))
        ClassRegistry::shared().performOn(*host, "noteViewIsClosed", {});
}

void TLFAppraiseListVC::btnClickedDetail(const Ref<TLMAppraise>& item)
{
    if (!item)
        return;
    // If no goods page can be made for the item, nothing is pushed.
    if (auto goods = GoodsPage::make({ .goodsNo = item->goodsNo, .skuId = item->skuID, .prop27 = strPageName }))
        pushScreen(goods);
}

void TLFAppraiseListVC::btnClickedGotoAppraise(const Ref<TLMAppraise>& item)
{
    if (!item)
        return;
    auto form = std::make_shared<TLFAppraiseDetailVC>();
    form->modelAppraise = item;
    form->prop27 = strPageName;
    // The form reports a finished review back to appraiseSuccess.
    form->delegateAppraiseSucess = std::static_pointer_cast<TLDAppraiseSuccess>(self<TLFAppraiseListVC>());
    pushScreen(form);
}

void TLFAppraiseListVC::appraiseSuccess(const Ref<TLMAppraise>& item)
{
    // Compares the objects themselves, not their goods numbers: the item expected here is the one
    // btnClickedGotoAppraise gave to the form.
    std::erase(maryAppraiseGoodList, item);
    reloadList();
}

void TLFAppraiseListVC::reloadList()
{
    if (!sbTableView)
        return;
    sbTableView->reloadData();
    // A batch review makes sense from two items on, so a shorter list loses the footer.
    if (maryAppraiseGoodList.size() < 2) {
        sbTableView->setTableFooterView(nullptr);
        return;
    }
    // Built when first needed and kept for later reloads. The height of 62 is the button's 42 with
    // 10 above and below.
    if (!commentAllFooter) {
        auto width = ControlStyle::screenWidth();
        commentAllFooter = TLBView::getWithFrame(CGRectMake(0, 0, width, 62));
        auto button = TLBButton::getTypeB21WithFrame(CGRectMake(10, 10, width - 20, 42),
            { self<TLFAppraiseListVC>(), &TLFAppraiseListVC::btnClickedCommentAll }, "批量评价");
        commentAllFooter->addSubview(button);
    }
    sbTableView->setTableFooterView(commentAllFooter);
}

Json TLFAppraiseListVC::commentGoodsArray() const
{
    // Starts as an array so that an empty list gives [] and not null.
    Json goods = Json::array();
    for (auto& item : maryAppraiseGoodList) {
        // deleteCommentgoods looks up userReviewId, goodsNo and orderID under the same names, so
        // their spelling has to stay equal in both places.
        goods.push_back({ { "goodsNo", item->goodsNo }, { "skuID", item->skuID },
            { "userReviewId", item->userReviewId }, { "isBbc", item->isBbc }, { "productImgURL", item->productImgURL },
            { "shippingID", item->shippingID }, { "orderID", item->orderID } });
    }
    return goods;
}

void TLFAppraiseListVC::btnClickedCommentAll(UIControl&)
{
    auto screen = std::make_shared<TLPingLunAndAddPingLunVC>();
    // The screen receives a snapshot; goods that leave this list afterwards stay in it.
    screen->goodsArray = commentGoodsArray();
    screen->pingLunAndAddPingLun = 0;
    screen->firstVC = self<SBViewController>();
    screen->prop27 = strPageName;
    pushScreen(screen);
}

// Takes the reviewed goods out of the list without a new load, as long as others remain. A value
// that is no array changes nothing.
void TLFAppraiseListVC::deleteCommentgoods(const Json& goods)
{
    if (!goods.is_array())
        return;
    // A missing key or a value that is no string reads as empty text, where a direct conversion
    // would throw.
    auto text = [](const Json& entry, const char* key) {
        auto found = entry.is_object() ? entry.find(key) : entry.end();
        return entry.is_object() && found != entry.end() && found->is_string() ? found->get<std::string>()
                                                                               : std::string();
    };
    std::erase_if(maryAppraiseGoodList, [&](const Ref<TLMAppraise>& item) {
        return std::any_of(goods.begin(), goods.end(), [&](const Json& entry) {
            // All three values must agree, since the same goods can occur in several orders: with
            // goods A1 in orders 7 and 8, an entry for order 7 leaves the item of order 8 in the
            // list.
            return text(entry, "userReviewId") == item->userReviewId && text(entry, "goodsNo") == item->goodsNo
                && text(entry, "orderID") == item->orderID;
        });
    });
    // With nothing left the store's list is asked again, which shows the recommendations in its place.
    if (maryAppraiseGoodList.empty())
        req_URL_AppraiseList();
    else
        reloadList();
}

void TLFAppraiseListVC::btnClickedBackToTop(UIControl& sender) { backToTopClick(&sender); }

void TLFAppraiseListVC::backToTopClick(UIControl* sender)
{
    if (!sbTableView)
        return;
    // Setting the offset it already has stops a list that is still gliding, which would otherwise
    // work against the move to the top.
    sbTableView->setContentOffset(sbTableView->contentOffset(), true);
    WeakRef<TLBTableView> table = sbTableView;
    // A tap on the button scrolls in 0.3 seconds; a change of tab passes no sender and moves
    // practically at once.
    UIView::animateWithDuration(sender ? 0.3 : 0.00001, [table] {
        if (auto strong = table.lock())
            strong->setContentOffset(CGPointMake(0, 0));
    });
}

std::optional<long> TLFAppraiseListVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryAppraiseGoodList.size());
}

Ref<UITableViewCell> TLFAppraiseListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = reusableCell<TLCAppraiseListGoodCell>(tableView, "TLCAppraiseListGoodCell");
    cell->delegateAppraise = std::static_pointer_cast<TLDAppraiseDelegate>(self<TLFAppraiseListVC>());
    auto section = indexPath.section();
    // The section number is the index in the list. A number outside it returns the cell without
    // giving it an item.
    if (section >= 0 && static_cast<size_t>(section) < maryAppraiseGoodList.size())
        cell->setModelAppraise(maryAppraiseGoodList[static_cast<size_t>(section)]);
    return cell;
}

void TLFAppraiseListVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // The button appears only after more than one view height has been scrolled: at a height of
    // 504 it is still hidden at offset 504 and visible at 505. Other scroll views do not affect
    // it.
    if (btnBackToTop && &scrollView == sbTableView.get())
        btnBackToTop->setHidden(!(scrollView.contentOffset().y > view()->frame().size.height));
}
