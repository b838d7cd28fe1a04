/*
 * Fetches an activity's goods page by page and shows them in a table of paired tiles with one
 * footer row. Both requestData and requestMoreData go through send, which keeps one current
 * request and passes the outcome to the handlers for first or later pages. A first page, arrived
 * or not, ends in firstPageEnded, which sets the title, background and table; later pages append
 * to listArray and reload. The table callbacks read listArray together with showIndicator,
 * isLoading and isLoadMoreFailed, which decide the footer's state and whether scrolling asks for
 * another page.
 */
#include "src/promotions/groupbuy/TLGroupGridsListVC.h"

#include "src/foundation/NamedSetters.h"
#include "src/foundation/ReplyList.h"
#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLGroupDetailVC1405.h"

#include "src/analytics/tables/TLActivityMaiMa.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/network/SBRequest.h"
#include "src/network/TLCNetworkManager.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ActivityRulesPanel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLGroupGridsListVC, TULO_PROPERTY(activityId), TULO_PROPERTY(activityType),
    TULO_PROPERTY(activityName), TULO_PROPERTY(dicMaiMa), TULO_PROPERTY(prop27))

namespace {

constexpr const char* activityGoodsPath = "/promotion/homepageactivities/activitygoods/groupOnActivityGoods.jsp";
constexpr double gridFooterHeight = 44;
constexpr long long leftTileTag = 1;
constexpr long long rightTileTag = 2;

// Leaves three gaps of 10: left, between the tiles and right. A screen 320 wide gives tiles of
// 145, at 10 to 155 and 165 to 310.
double gridTileSide() { return (GroupBuySupport::screenWidth() - 30) / 2; }

}

TLGroupGridsListVC::~TLGroupGridsListVC()
{
    // The request's blocks hold the screen only weakly, so they do not keep it alive; the request
    // still running is stopped here.
    if (reqGroupOnActivityGoods)
        reqGroupOnActivityGoods->cancelRequest();
}

void TLGroupGridsListVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLGroupGridsListVC>();
    // The title stays empty until loadData takes the activity's name from a reply.
    createNavBarViewWithTitle(std::string());
    createNavLeftBtnWithItem(std::string(), { protectedSelf, &TLGroupGridsListVC::btnClickBack });
    createNavRightBtnWithItem(std::string("活动规则"), { protectedSelf, &TLGroupGridsListVC::activityRuleBtnClick });
    // Stays hidden unless buildRulesHeader finds the rules too long for a header.
    if (auto button = rulesButton())
        button->setHidden(true);
    actiIndicator = std::make_shared<UIActivityIndicatorView>();
    actiIndicator->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::White);
    actiIndicator->setFrame(CGRectMake(GroupBuySupport::screenWidth() - 40, 32, 20, 20));
    actiIndicator->setHidesWhenStopped(true);
    if (superNavBarView)
        superNavBarView->addSubview(actiIndicator);
    // No network: the screen stays empty below its bar, with no warning and no retry.
    if (TLCNetworkManager::shareManager()->currentNetworkStatus() != TLNetworkStatus::NotReachable)
        requestData();
}

void TLGroupGridsListVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, true);
}

Ref<UIButton> TLGroupGridsListVC::rulesButton() const
{
    return superNavBarView ? superNavBarView->btnRight() : nullptr;
}

void TLGroupGridsListVC::requestData()
{
    // Until a full first page sets this again, morePageArrived ignores the content of any later
    // page.
    shouldUpdateTable = false;
    pageIndex = 1;
    send(Page::First);
}

void TLGroupGridsListVC::requestMoreData()
{
    // Set before sending, so that tableViewWillDisplayCell does not start a second request for the
    // same page.
    isLoading = true;
    // Counted up ahead of the reply and taken back on failure. With two pages loaded it becomes 3;
    // if that page fails it returns to 2, and the next try asks for 3 again.
    ++pageIndex;
    send(Page::More);
}

void TLGroupGridsListVC::send(Page page)
{
    if (reqGroupOnActivityGoods)
        reqGroupOnActivityGoods->cancelRequest();
    reqGroupOnActivityGoods = nullptr;
    auto request = std::make_shared<SBRequest>();
    // morePageFailed compares against this member to tell the current request from one that has
    // been replaced, so it must point to the new request before any answer comes.
    reqGroupOnActivityGoods = request;
    request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile" + activityGoodsPath);
    // The page size sent here is also what the reply handlers compare the number of goods with; a
    // full page is their only sign that more may follow.
    request->setReqParams({ { "currentPage", std::to_string(pageIndex) }, { "pageSize", pageSize },
        { "activityId", activityId }, { "activityType", activityType } });
    request->setNetHUDShowView(view());
    // The screen holds the request and the request holds these blocks, so a strong reference here
    // would close a cycle and keep both alive.
    WeakRef<TLGroupGridsListVC> weakSelf = self<TLGroupGridsListVC>();
    // The pipeline sends from its own queue and answers on the main thread, where every flag stays.
    request->reqSuccess(
        [weakSelf, page](TLBaseDataRequest& done, long long) {
            // Locking keeps the screen alive until the handler returns; if it is already gone, the
            // answer is dropped.
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (page == Page::First)
                strongSelf->firstPageArrived(done.idHandleredResult);
            else
                strongSelf->morePageArrived(done.idHandleredResult);
        },
        [weakSelf, page](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The page is closed first, which sets up the background and table even without goods;
            // the failure view is asked for after that.
            strongSelf->pageEnded(page, done);
            // A first page that did not come leaves no goods to show: the failure's view asks for it again.
            if (page == Page::First && strongSelf->listArray.empty())
                strongSelf->showLoadDataFailedOnSelfAndReload(
                    reloadWhileAlive(strongSelf, &TLGroupGridsListVC::requestData));
        },
        [weakSelf, page](TLBaseDataRequest& done) {
            // This block closes the page as the failure block does, but offers no retry view.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->pageEnded(page, done);
        });
}

void TLGroupGridsListVC::pageEnded(Page page, TLBaseDataRequest& request)
{
    // The blocks receive the base type, while morePageFailed compares with a held SBRequest, hence
    // the cast for later pages.
    if (page == Page::First)
        firstPageEnded();
    else if (auto* sent = dynamic_cast<SBRequest*>(&request))
        morePageFailed(*sent);
}

void TLGroupGridsListVC::firstPageArrived(const Json& reply)
{
    // Fills activityMaiMa before the tiles are drawn, since a tapped tile passes its page name on
    // to the goods page.
    sendBCL();
    // A reply that is no object changes none of the data; the screen is then drawn from what it
    // already holds.
    if (reply.is_object()) {
        dataDict = reply;
        auto list = GroupBuySupport::valueFor(reply, "grouponBuyList");
        listArray = list.is_array() ? list : Json::array();
        auto extend = GroupBuySupport::valueFor(reply, "activityExtendAttr");
        activityExtendAttrDict = extend.is_object() ? extend : Json();
        // Ten goods, a full page, turn on paging. On a first load with 7 goods both flags keep
        // their initial false, so the footer says there is no more and scrolling sends nothing.
        if (static_cast<long long>(listArray.size()) == pageSize) {
            showIndicator = true;
            shouldUpdateTable = true;
        }
    }
    firstPageEnded();
}

// Runs after success, failure and cancellation alike. Without any data the page is red and the
// table shows its single row for no goods. refreshNecessaryViews has to come before the picture is
// fetched, because refreshBackView paints only on a view that already exists.
void TLGroupGridsListVC::firstPageEnded()
{
    loadData();
    refreshNecessaryViews();
    auto extend = GroupBuySupport::valueFor(dataDict, "activityExtendAttr");
    auto picture = JsonField::textOrNumber(extend, "bgImgUrl");
    if (!extend.is_object() || picture.empty())
        return;
    // The loader fetches off the main thread and answers on it; a picture that does not come leaves the colour.
    WeakRef<TLGroupGridsListVC> weakSelf = self<TLGroupGridsListVC>();
    TLBImageView::fetchImageURL(
        picture,
        [weakSelf](const Ref<UIImage>& image) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->refreshBackView(image);
        },
        [](const Error&) {});
}

void TLGroupGridsListVC::morePageArrived(const Json& reply)
{
    if (shouldUpdateTable) {
        // Assumed failed until goods turn up. An object without a filled list keeps this true and
        // gives its page number back; a reply that is no object clears it and keeps the number.
        // Both turn showIndicator off, so the footer shows the end of the list.
        isLoadMoreFailed = true;
        if (reply.is_object()) {
            dataDict = reply;
            auto extend = GroupBuySupport::valueFor(reply, "activityExtendAttr");
            activityExtendAttrDict = extend.is_object() ? extend : Json();
            auto list = GroupBuySupport::valueFor(reply, "grouponBuyList");
            if (list.is_array() && !list.empty()) {
                isLoadMoreFailed = false;
                // Taken from the list as sent, since it is compared with the size asked for. If 20
                // goods are shown and 4 more come, there are 24 and no further page is requested.
                showIndicator = static_cast<long long>(list.size()) == pageSize;
                for (const auto& goods : ReplyList::objectsOf(list))
                    listArray.push_back(goods);
            } else {
                showIndicator = false;
            }
        } else {
            showIndicator = false;
            isLoadMoreFailed = false;
        }
        if (isLoadMoreFailed)
            --pageIndex;
        // Sent after the page number has been corrected, so the tracking call carries the
        // corrected one.
        sendBCL();
        if (tView)
            tView->reloadData();
    }
    // Cleared whether or not the reply was used; left set, it would keep tableViewWillDisplayCell
    // from ever asking for another page.
    isLoading = false;
}

void TLGroupGridsListVC::morePageFailed(const SBRequest& request)
{
    // Only the page still in flight speaks: one replaced by a newer send says nothing of it.
    if (reqGroupOnActivityGoods.get() != &request)
        return;
    // A page that did not come is offered again behind the footer's tap.
    isLoading = false;
    // Besides changing the footer, this keeps the reload below from asking again as the last goods
    // row is displayed, which would repeat a failing request over and over.
    isLoadMoreFailed = true;
    --pageIndex;
    if (tView)
        tView->reloadData();
}

void TLGroupGridsListVC::loadData()
{
    // The shown title comes from the reply, not from the activityName set by the opener; that one
    // goes to tracking and to the goods page.
    title = JsonField::textOrNumber(GroupBuySupport::valueFor(dataDict, "activityInfo"), "activityName");
    if (superNavBarView)
        superNavBarView->setIdNavTitle(title);
}

void TLGroupGridsListVC::refreshNecessaryViews()
{
    // Created once; later calls only change its colour. Inserting it at index 0 keeps it behind
    // the table and the other views.
    if (!backImageView) {
        backImageView = std::make_shared<UIView>();
        backImageView->initWithFrame(
            CGRectMake(0, 64, GroupBuySupport::screenWidth(), GroupBuySupport::screenHeight() - 64));
        view()->insertSubview(backImageView, 0);
    }
    auto extend = GroupBuySupport::valueFor(dataDict, "activityExtendAttr");
    // A page colour the activity leaves out or sends broken keeps the page's own red, as with no attributes, rather
    // than black under the tiles until a picture comes.
    auto red = ControlStyle::rgbColor(239, 48, 48);
    backImageView->setBackgroundColor(
        extend.is_object() ? TLBExtension::tlColorWithHexString(JsonField::textOrNumber(extend, "bgColor"), red) : red);
    drawTableView();
}

void TLGroupGridsListVC::refreshBackView(const Ref<UIImage>& image)
{
    // Replaces the plain colour set by refreshNecessaryViews, which stays in place until a picture
    // arrives.
    if (backImageView && image)
        backImageView->setBackgroundColor(UIColor::colorWithPatternImage(image));
}

void TLGroupGridsListVC::drawTableView()
{
    if (!tView) {
        tView = std::make_shared<UITableView>();
        tView->initWithFrame(CGRectMake(0, 64, GroupBuySupport::screenWidth(), GroupBuySupport::screenHeight() - 64),
            UITableViewStyle::Plain);
        // Clear, so that the colour or picture of backImageView shows between and behind the
        // tiles.
        tView->setBackgroundColor(UIColor::clearColor());
        tView->separatorStyle = UITableViewCellSeparatorStyle::None;
        tView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLGroupGridsListVC>()));
        tView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLGroupGridsListVC>()));
        view()->addSubview(tView);
        buildRulesHeader();
    }
    tView->reloadData();
}

// Ends in one of three ways: no title or no text leaves the table without a header, long rules
// reveal the bar button, and the rest get a panel as table header. The text is measured at screen
// width first, because its height picks between the last two.
void TLGroupGridsListVC::buildRulesHeader()
{
    auto info = GroupBuySupport::valueFor(dataDict, "activityInfo");
    auto ruleTitle = GroupBuySupport::valueFor(info, "activityRuleTitle");
    auto rules = GroupBuySupport::valueFor(info, "activityTextDesc");
    if (!GroupBuySupport::isNonEmptyText(ruleTitle) || !GroupBuySupport::isNonEmptyText(rules))
        return;
    double width = GroupBuySupport::screenWidth();
    auto text = rules.get<std::string>();
    contentHeight = ActivityRulesPanel::rulesSize(text, width);
    if (ActivityRulesPanel::layoutForHeight(contentHeight.height) == ActivityRulesPanel::Layout::Button) {
        if (auto button = rulesButton())
            button->setHidden(false);
        actiIndicator->startAnimating();
        WeakRef<TLGroupGridsListVC> weakSelf = self<TLGroupGridsListVC>();
        // The spinner turns for half a second. The screen may be gone by then, so the block holds
        // it weakly.
        DispatchQueue::main()->after(0.5, [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->stopActivityIndicatorView();
        });
        return;
    }
    auto protectedSelf = self<TLGroupGridsListVC>();
    _rulesPanel = ActivityRulesPanel::make(ruleTitle.get<std::string>(), text, width,
        { protectedSelf, &TLGroupGridsListVC::zhanKaiBtnClick },
        { protectedSelf, &TLGroupGridsListVC::shouQiBtnClick });
    // These members point to the panel's own views. huoDongView stays null when no panel is made,
    // and setRulesExpanded relies on that to do nothing.
    huoDongView = _rulesPanel.view;
    huoDongTitle = _rulesPanel.title;
    huoDongGuiZe = _rulesPanel.rules;
    zhanKaiBtn = _rulesPanel.expandButton;
    shouQiBtn = _rulesPanel.collapseButton;
    tView->setTableHeaderView(huoDongView);
}

void TLGroupGridsListVC::setRulesExpanded(bool expanded)
{
    if (!huoDongView)
        return;
    _rulesPanel.setExpanded(expanded, GroupBuySupport::screenWidth());
    // Set again so that the rows below move with the header.
    tView->setTableHeaderView(huoDongView);
}

void TLGroupGridsListVC::zhanKaiBtnClick(UIControl&) { setRulesExpanded(true); }

void TLGroupGridsListVC::shouQiBtnClick(UIControl&) { setRulesExpanded(false); }

void TLGroupGridsListVC::stopActivityIndicatorView()
{
    if (actiIndicator)
        actiIndicator->stopAnimating();
}

void TLGroupGridsListVC::activityRuleBtnClick(UIControl&)
{
    auto info = GroupBuySupport::valueFor(dataDict, "activityInfo");
    // The rules screen lives in a library above this one: it is made by its class name.
    auto rules
        = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLActivityRuleViewController"));
    // Without the registered class or a navigation controller the tap has no effect.
    auto navigation = navigationController();
    if (!rules || !navigation)
        return;
    // Set before the push, so the rules are in place when the new screen appears; a missing
    // activityInfo is passed as an empty object.
    NamedSetters::setKey(*rules, "activityDict", Value(info.is_object() ? info : Json::object()));
    navigation->pushViewController(rules, true);
}

void TLGroupGridsListVC::btnClickBack(UIControl&)
{
    // Popping can release the last other reference to this screen, so it holds itself until the
    // method returns.
    auto protectedSelf = self<TLGroupGridsListVC>();
    if (actiIndicator && actiIndicator->isAnimating())
        actiIndicator->stopAnimating();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Reports the current page number and keeps the returned record, whose page name itemChooseForView
// hands to the goods page as prop27.
void TLGroupGridsListVC::sendBCL()
{
    activityMaiMa = TLActivityMaiMa::sendActivityBCLWithDic(
        dicMaiMa, Json(activityName), Json(std::to_string(pageIndex)), Json(prop27));
}

// Asks for the page whose number an earlier failure gave back.
void TLGroupGridsListVC::loadMore() { requestMoreData(); }

void TLGroupGridsListVC::itemChooseForView(TLGroupGridsListView& tile)
{
    auto detail = std::make_shared<TLGroupDetailVC1405>();
    // With no tracking record yet, the goods page gets an empty text.
    detail->prop27 = activityMaiMa ? activityMaiMa->pageName : std::string();
    detail->salePromoItemId = tile.goodsNo;
    detail->activityName = activityName;
    if (auto navigation = navigationController())
        navigation->pushViewController(detail, true);
}

long TLGroupGridsListVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    if (goodsCount() == 0)
        return 1;
    // Pairs are rounded up and the footer adds one: 7 goods give 4 goods rows and 5 rows in all,
    // 10 goods give 6. The height and cell callbacks must use the same rounding, or the footer
    // would land on a goods row.
    allRowNum = static_cast<long long>((goodsCount() + 1) / 2) + 1;
    return static_cast<long>(allRowNum);
}

std::optional<CGFloat> TLGroupGridsListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (goodsCount() == 0)
        return 44.0;
    if (indexPath.row() >= static_cast<long>((goodsCount() + 1) / 2))
        return gridFooterHeight;
    // The tile's card is 50 higher than its side and starts 10 down, which makes 60: a side of 145
    // needs a row of 205.
    return gridTileSide() + 60;
}

Ref<UITableViewCell> TLGroupGridsListVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    // Checked first, because with no goods the rounding below would make row 0 the footer.
    if (goodsCount() == 0) {
        auto cell = GroupBuySupport::plainCell("emptyCell");
        cell->textLabel()->setText(std::string("暂无商品信息"));
        cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
        cell->textLabel()->setTextColor(ControlStyle::rgbColor(153, 153, 153));
        cell->textLabel()->setBackgroundColor(UIColor::clearColor());
        cell->textLabel()->setTextAlignment(NSTextAlignment::Center);
        return cell;
    }
    long goodsRows = static_cast<long>((goodsCount() + 1) / 2);
    if (indexPath.row() < goodsRows)
        return goodsRow(table, indexPath.row());
    auto cell = std::dynamic_pointer_cast<TLQGLoadMoreCell>(table.dequeueReusableCellWithIdentifier("loadMoreCell"));
    if (!cell) {
        cell = std::make_shared<TLQGLoadMoreCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "loadMoreCell");
        cell->setBackgroundColor(UIColor::clearColor());
        cell->textLabel()->setTextColor(UIColor::whiteColor());
        cell->textLabel()->setBackgroundColor(UIColor::clearColor());
    }
    cell->delegate = std::static_pointer_cast<NSObject>(self<TLGroupGridsListVC>());
    // While more may come, state 2 stands for a page that failed and 1 for the ordinary case. Once
    // showIndicator is off the footer is in state 3, even if isLoadMoreFailed is still set.
    if (showIndicator) {
        cell->setCellState(isLoadMoreFailed ? 2 : 1);
    } else {
        cell->setCellState(3);
        cell->textLabel()->setText(std::string("没有更多商品了"));
    }
    return cell;
}

Ref<UITableViewCell> TLGroupGridsListVC::goodsRow(UITableView& table, long row)
{
    auto cell = table.dequeueReusableCellWithIdentifier("cell");
    if (!cell)
        cell = GroupBuySupport::plainCell("cell");
    double side = gridTileSide();
    auto self = this->self<TLGroupGridsListVC>();
    // Without the activity's colours a tile keeps its own red card.
    auto colours = activityExtendAttrDict.is_object() ? std::optional<Json>(activityExtendAttrDict) : std::nullopt;
    // Cells are reused, so a slot may still hold a tile from another row. It is removed when there
    // are no goods for it, built when absent, and otherwise refilled in place.
    auto place = [&](long long tag, size_t index, const CGRect& frame) {
        auto tile = std::dynamic_pointer_cast<TLGroupGridsListView>(cell->contentView()->viewWithTag(tag));
        if (index >= goodsCount()) {
            // With 7 goods the last row starts at index 6; its right slot would be index 7, so a
            // tile left there from a fuller row has to go.
            if (tile)
                tile->removeFromSuperview();
            return;
        }
        if (!tile) {
            tile = std::make_shared<TLGroupGridsListView>();
            tile->initWithFrame(frame, listArray[index], colours);
            tile->tag = tag;
            tile->delegate = std::static_pointer_cast<TLGroupGridsListViewDelegate>(self);
            cell->contentView()->addSubview(tile);
            return;
        }
        // Both dictionaries must be replaced before updateView, which reads the goods and the
        // colours from them.
        tile->dataDict = listArray[index].is_object() ? listArray[index] : Json::object();
        tile->activityExtendAttrDict = colours;
        tile->updateView();
    };
    // Row 2 shows the goods at indexes 4 and 5.
    auto first = static_cast<size_t>(row) * 2;
    place(leftTileTag, first, CGRectMake(10, 10, side, side));
    place(rightTileTag, first + 1, CGRectMake(side + 20, 10, side, side));
    return cell;
}

void TLGroupGridsListVC::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    // The trigger is the last row with goods, not the footer: with 10 goods it is row 4. After a
    // failure scrolling sends nothing more, and the next try waits for loadMore.
    long lastGoodsRow = static_cast<long>((goodsCount() + 1) / 2) - 1;
    if (goodsCount() > 0 && indexPath.row() == lastGoodsRow && showIndicator && !isLoading && !isLoadMoreFailed)
        requestMoreData();
}
