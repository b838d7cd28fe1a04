/*
 * Shows one activity's goods as a paged two-column table and keeps paging, header and background
 * in step with the replies. Loading starts in viewDidLoad; first page, next page and refresh all
 * go through send, whose finish block hands the reply to the matching take method. Those update
 * goodslist, the activity dictionaries and the paging flags, then redraw the table, which reads
 * that state back in its data source methods. Since one request slot is shared, starting a request
 * drops the previous one. The bar and spinner from initNecessaryViews have to exist before a reply
 * is handled, because the header code drives them.
 */
#include "src/home/activities/TLActivityNormalListVC1407.h"

#include "src/analytics/tables/TLActivityMaiMa.h"
#include "src/foundation/ReplyList.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLComUtil.h"
#include "src/network/Reachability.h"
#include "src/network/SBRequest.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/WeakProperty.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

// These names let other code set the properties and call loadMore by string, so renaming a member
// here also changes what such callers must write. The load-more row is given this screen as its
// delegate and reaches loadMore that way. superViewController is registered as weak, so this
// screen does not keep its opener alive.
TULO_REGISTER_CLASS(TLActivityNormalListVC1407, TULO_PROPERTY_CLASS(paramDict, "NSDictionary"),
    TULO_PROPERTY_CLASS(allActivityDictArray, "NSArray"), TULO_PROPERTY(requestString),
    TULO_PROPERTY(isPushNotification), TULO_WEAK_PROPERTY(superViewController), TULO_PROPERTY(currentRow),
    TULO_PROPERTY_CLASS(dicMaiMa, "NSDictionary"), TULO_PROPERTY(prop27),
    TULO_METHOD("loadMore", [](TLActivityNormalListVC1407& self, const Values&) {
        self.loadMore();
        return Value();
    }))

namespace {

constexpr const char* activityListBecameActive = "applicationDidBecomeActive";
constexpr const char* goodsCellIdentifier = "cell";
constexpr const char* loadMoreCellIdentifier = "loadMoreCell";
constexpr const char* emptyCellIdentifier = "emptyCell";

// Gives a null Json when the key is absent or holds something other than an object, so callers
// need a single is_object test before they replace stored state.
Json dictionaryFor(const Json& reply, const char* key)
{
    auto value = JumpSupport::valueFor(reply, key);
    return value.is_object() ? value : Json();
}

// "activityId" and "activityType" of the activity, each only when present.
void addActivityKeys(Json& params, const Json& activity)
{
    for (auto* key : { "activityId", "activityType" }) {
        auto value = JumpSupport::valueFor(activity, key);
        if (!value.is_null())
            params[key] = value;
    }
}

double screenWidth() { return ControlStyle::screenWidth(); }

}

// The request is cancelled here because it may still be in flight when the screen goes; its blocks
// hold the screen weakly and would find nothing to update.
TLActivityNormalListVC1407::~TLActivityNormalListVC1407()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    if (reqNoramlActivity)
        reqNoramlActivity->cancelRequest();
}

void TLActivityNormalListVC1407::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto reachability = Reachability::reachabilityForInternetConnection();
    // A missing reachability object counts as reachable, so the request is still tried and can
    // report its own failure.
    bool reachable = !reachability || reachability->currentReachabilityStatus() != TLNetworkStatus::NotReachable;
    if (reachable)
        pageIndex = 1;
    Json identifiers = Json::array();
    if (allActivityDictArray.is_array()) {
        for (auto& activity : allActivityDictArray) {
            // One entry is pushed per activity, null when the id is absent, so a position in
            // identifiers is also a position in allActivityDictArray. updateData relies on that
            // when it indexes with selectRow.
            identifiers.push_back(JumpSupport::valueFor(activity, "activityId"));
            activityIdStr = JsonField::textOrNumber(activity, "activityId");
            activityNameStr = JsonField::textOrNumber(activity, "activityName");
        }
    }
    selectRow = notFound;
    auto shownId = JumpSupport::valueFor(paramDict, "activityId");
    for (size_t index = 0; index < identifiers.size(); ++index) {
        // The null test keeps a screen opened without an id from matching a listed activity that
        // also lacks one. Without a match selectRow stays notFound and updateData sends nothing.
        if (!shownId.is_null() && identifiers[index] == shownId) {
            selectRow = static_cast<long>(index);
            break;
        }
    }
    initNecessaryViews();
    if (reachable)
        requestData();
    else
        showWarningViewWithImg(
            UIImage::imageNamed("icon_wuwangluo"), std::nullopt, std::string("网络被拐跑啦！"), {}, nullptr);
    // The observer block holds the screen weakly, so the registration does not keep it alive after
    // it is popped; the destructor takes the observer out.
    WeakRef<TLActivityNormalListVC1407> weakSelf = self<TLActivityNormalListVC1407>();
    NSNotificationCenter::defaultCenter().addObserver(
        self<NSObject>(), activityListBecameActive, nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleNotify();
        });
}

void TLActivityNormalListVC1407::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLActivityNormalListVC1407::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    TLBUITools::showBottomView(true);
}

void TLActivityNormalListVC1407::initNecessaryViews()
{
    auto protectedSelf = self<TLActivityNormalListVC1407>();
    createNavBarViewWithTitle(JsonField::textOrNumber(paramDict, "activityName"));
    createNavLeftBtnWithItem(std::string(), { protectedSelf, &TLActivityNormalListVC1407::btnClickBack });
    createNavRightBtnWithItem(
        std::string("活动规则"), { protectedSelf, &TLActivityNormalListVC1407::activityRuleBtnClick });
    // The rule button starts hidden and is revealed in stopActivityIndicatorView, once the rule
    // has proved too tall for the table header.
    if (auto rule = superNavBarView ? superNavBarView->btnRight() : nullptr)
        rule->setHidden(true);
    activityIndicatorView = std::make_shared<UIActivityIndicatorView>();
    activityIndicatorView->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::White);
    activityIndicatorView->setFrame(CGRectMake(280, 32, 20, 20));
    if (superNavBarView)
        superNavBarView->addSubview(activityIndicatorView);
}

void TLActivityNormalListVC1407::btnClickBack(UIControl&) { close(); }

void TLActivityNormalListVC1407::close()
{
    // Popping can release the navigation stack's reference to this screen, so a local one keeps it
    // alive until the method returns.
    auto protectedSelf = self<TLActivityNormalListVC1407>();
    if (activityIndicatorView && activityIndicatorView->isAnimating()) {
        activityIndicatorView->stopAnimating();
        activityIndicatorView->removeFromSuperview();
    }
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLActivityNormalListVC1407::activityRuleBtnClick(UIControl&)
{
    JumpSupport::openScreen(navigationController(), "TLActivityRuleViewController",
        { { "activityDict", Value(activityInfoDict.is_object() ? activityInfoDict : Json::object()) } });
}

// Requests. Every request of the screen replaces the one in flight, whose blocks are then never called.
void TLActivityNormalListVC1407::restartPages()
{
    // With this flag down, takeNextPage ignores a reply's goods until pagesMayContinue sees a full
    // page again, so stale paging cannot append to a list that is being replaced.
    shouldUpdateTable = false;
    pageIndex = 1;
}

void TLActivityNormalListVC1407::requestData()
{
    restartPages();
    // currentPage travels as a string and pageSize as a number, the same in all three kinds of
    // request. The page address is left out when the screen was opened from a push notification.
    Json params { { "currentPage", "1" }, { "pageSize", pageSize } };
    addActivityKeys(params, paramDict);
    auto htmlUrl = JumpSupport::valueFor(paramDict, "activityHtmlUrl");
    if (!isPushNotification && !htmlUrl.is_null())
        params["activityHtmlUrl"] = htmlUrl;
    send(Page::First, params);
}

void TLActivityNormalListVC1407::requestMoreData()
{
    // The flag goes up before sending so that the last goods row, when displayed again while
    // scrolling, does not ask for a further page. pageIndex is advanced here too and is stepped
    // back in takeNextPage if the page fails.
    _isLoading = true;
    pageIndex += 1;
    Json params { { "currentPage", std::to_string(pageIndex) }, { "pageSize", pageSize } };
    addActivityKeys(params, paramDict);
    auto htmlUrl = JumpSupport::valueFor(paramDict, "activityHtmlUrl");
    if (!isPushNotification && !htmlUrl.is_null())
        params["activityHtmlUrl"] = htmlUrl;
    send(Page::Next, params);
}

void TLActivityNormalListVC1407::updateData()
{
    restartPages();
    if (selectRow == notFound || !allActivityDictArray.is_array()
        || static_cast<size_t>(selectRow) >= allActivityDictArray.size())
        return;
    // The parameters come from the opener's list entry rather than from paramDict, so a refresh
    // needs the activity to have been found in that list by viewDidLoad.
    auto& activity = allActivityDictArray[static_cast<size_t>(selectRow)];
    Json params = Json::object();
    addActivityKeys(params, activity);
    auto htmlUrl = JumpSupport::valueFor(activity, "activityHtmlUrl");
    if (!htmlUrl.is_null())
        params["activityHtmlUrl"] = htmlUrl;
    params["currentPage"] = "1";
    params["pageSize"] = pageSize;
    send(Page::Refresh, params);
}

// Cancels the request in flight, stores the new one in reqNoramlActivity and routes its end by
// page kind. The stored pointer does double duty: it keeps the request alive and marks which
// request is current.
void TLActivityNormalListVC1407::send(Page page, const Json& params)
{
    if (reqNoramlActivity)
        reqNoramlActivity->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqNoramlActivity = request;
    // A next page gets no HUD view; its progress belongs to the load-more row at the foot of the
    // table.
    if (page != Page::Next)
        request->setNetHUDShowView(view());
    request->setReqParams(params);
    request->setReqUrl(requestString);
    WeakRef<TLActivityNormalListVC1407> weakSelf = self<TLActivityNormalListVC1407>();
    // The request holds the finish block, so a strong reference to the request inside that block
    // would form a cycle and neither would be freed.
    WeakRef<SBRequest> weakRequest = request;
    auto finish = [weakSelf, weakRequest, page](bool succeeded) {
        auto strongSelf = weakSelf.lock();
        auto sent = weakRequest.lock();
        // A reply counts only if its request is still the stored one. If a refresh replaces page 3
        // while it is under way, a late end of page 3 stops here and cannot touch the new list or
        // the flags.
        if (!strongSelf || !sent || strongSelf->reqNoramlActivity != sent)
            return;
        auto reply = succeeded ? sent->idHandleredResult : Json();
        // A first page or a refresh calls off a next page still on its way, which then never clears the flag.
        if (page != Page::Next)
            strongSelf->_isLoading = false;
        switch (page) {
        case Page::First:
            if (succeeded)
                strongSelf->takeFirstPage(reply);
            // Drawn on failure as well, so the table exists with its single empty row underneath
            // the failure view.
            strongSelf->drawTableView();
            // A first page that did not come leaves nothing to show: the failure's view asks for it again.
            if (!succeeded)
                strongSelf->showLoadDataFailedOnSelfAndReload(
                    reloadWhileAlive(strongSelf, &TLActivityNormalListVC1407::requestData));
            break;
        case Page::Next:
            strongSelf->takeNextPage(reply, succeeded);
            break;
        case Page::Refresh:
            strongSelf->takeRefresh(reply, succeeded);
            break;
        }
    };
    request->reqSuccess([finish](TLBaseDataRequest&, long long) { finish(true); },
        [finish](TLBaseDataRequest&, long long) { finish(false); }, [](TLBaseDataRequest&) {});
}

void TLActivityNormalListVC1407::takeActivityInfo(const Json& reply)
{
    auto info = dictionaryFor(reply, "activityInfo");
    if (info.is_object()) {
        // Stored info is replaced only by a real object, so a later page that omits it keeps what
        // an earlier page brought. The report is sent after that, with the current pageIndex, for
        // first and next pages alike.
        activityInfoDict = info;
        sendBCL();
        // Opened from a notice or a link that names only the activity: its bar takes the name the store sends.
        auto name = JsonField::textOrNumber(info, "activityName");
        if (JsonField::textOrNumber(paramDict, "activityName").empty() && !name.empty() && superNavBarView)
            superNavBarView->setIdNavTitle(name);
    }
    auto extend = dictionaryFor(reply, "activityExtendAttr");
    if (extend.is_object())
        activityExtendAttr = extend;
}

// Stores the goods before the activity's details, because refreshNecessaryViews picks the
// background colour by hasGoods and may create the table, whose header needs both the goods and
// the details.
void TLActivityNormalListVC1407::takeFirstPage(const Json& reply)
{
    auto list = JumpSupport::valueFor(reply, "goodsList");
    if (list.is_array()) {
        goodslist = list;
        pagesMayContinue(list);
    }
    takeActivityInfo(reply);
    // Tests this reply rather than the stored attributes, so the background is redone only when
    // the reply carried attributes of its own.
    if (dictionaryFor(reply, "activityExtendAttr").is_object()) {
        refreshNecessaryViews();
        auto picture = JsonField::textOrNumber(activityExtendAttr, "bgImgUrl");
        if (!picture.empty()) {
            WeakRef<TLActivityNormalListVC1407> weakSelf = self<TLActivityNormalListVC1407>();
            // The picture arrives later and replaces the plain colour set just before; if the
            // fetch fails, that colour simply stays.
            TLBImageView::fetchImageURL(
                picture,
                [weakSelf](const Ref<UIImage>& image) {
                    if (auto strongSelf = weakSelf.lock())
                        strongSelf->refreshBackView(image);
                },
                [](const Error&) {});
        }
    }
}

void TLActivityNormalListVC1407::pagesMayContinue(const Json& list)
{
    // A full page is the sign that more may follow: 10 goods turn the footer's loading state on,
    // while 7 leave the flags as they were.
    if (list.size() == pageSize) {
        showIndicator = true;
        shouldUpdateTable = true;
    }
}

void TLActivityNormalListVC1407::nextPageEnded(bool failed, bool hasMore)
{
    isLoadMoreFailed = failed;
    showIndicator = hasMore;
}

// Appends a page, or records its failure, and redraws. A reply that is not an object is treated
// like a failed request. An empty or short page ends paging: after 10 goods, a second page of 4 is
// appended and showIndicator goes false, so the footer says there is no more.
void TLActivityNormalListVC1407::takeNextPage(const Json& reply, bool succeeded)
{
    if (shouldUpdateTable) {
        if (succeeded && reply.is_object()) {
            auto list = JumpSupport::valueFor(reply, "goodsList");
            bool brought = list.is_array() && !list.empty();
            nextPageEnded(false, brought && list.size() == pageSize);
            if (brought)
                for (auto& goods : ReplyList::objectsOf(list))
                    goodslist.push_back(goods);
            takeActivityInfo(reply);
        } else {
            // The failed page is the one the next load asks for again, not skipped: its row says it failed and
            // a tap on it asks again.
            pageIndex = std::max<std::int32_t>(1, pageIndex - 1);
            nextPageEnded(true, true);
        }
        drawTableView();
    }
    // Cleared after the redraw and outside the condition, so that an ignored reply also frees the
    // screen to load again.
    _isLoading = false;
}

// Replaces the list on success but leaves the stored activity details and header alone, which is
// why it sends the report itself instead of going through takeActivityInfo. An empty goods list is
// handled like a failure: the screen closes and the opener is told to update.
void TLActivityNormalListVC1407::takeRefresh(const Json& reply, bool succeeded)
{
    auto list = JumpSupport::valueFor(reply, "goodsList");
    if (succeeded && reply.is_object() && list.is_array() && !list.empty()) {
        sendBCL();
        goodslist = list;
        pagesMayContinue(list);
        if (tView)
            tView->reloadData();
        return;
    }
    // close pops this screen, so both it and the opener are locked first. The opener is then asked
    // by name, and one that does not answer to update is left alone.
    auto protectedSelf = self<TLActivityNormalListVC1407>();
    auto opener = superViewController.lock();
    close();
    if (opener && opener->respondsToSelector("update"))
        opener->performSelector("update", {});
}

// Views.
void TLActivityNormalListVC1407::refreshNecessaryViews()
{
    if (!backView) {
        backView = std::make_shared<UIView>();
        backView->initWithFrame(CGRectMake(0, 64, screenWidth(), ControlStyle::screenHeight() - 64));
        view()->addSubview(backView);
    }
    // The background must lie behind the table whichever of the two was made first; drawTableView
    // does the same for a table created after it.
    if (tView)
        view()->insertSubviewBelowSubview(backView, tView);
    // A page colour the activity leaves out or sends broken leaves the ground clear, as with no goods, rather than
    // black under the tiles.
    backView->setBackgroundColor(hasGoods() ? TLBExtension::tlColorWithHexString(
                                     JsonField::textOrNumber(activityExtendAttr, "bgColor"), UIColor::clearColor())
                                            : UIColor::clearColor());
    if (!tView)
        drawTableView();
}

void TLActivityNormalListVC1407::refreshBackView(const Ref<UIImage>& image)
{
    // A null image is ignored, which keeps the colour already in place.
    if (backView && image)
        backView->setBackgroundColor(UIColor::colorWithPatternImage(image));
}

double TLActivityNormalListVC1407::ruleTextHeight(const std::string& text)
{
    return ActivityRulesPanel::rulesSize(text, screenWidth()).height;
}

// Works in two passes, and line breaks are removed only at the end: " ab \n" becomes "ab \n" and
// then "ab", while a leading line break stays. The second pass stops at a tab, so "ab\t\n" ends as
// "ab\t". Text of only spaces and tabs returns early, before the substring is computed.
std::string TLActivityNormalListVC1407::deleteNFromString(const std::string& text)
{
    size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return {};
    auto trimmed = text.substr(start, text.find_last_not_of(" \t") - start + 1);
    while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == ' '))
        trimmed.pop_back();
    return trimmed;
}

// Picks one of three outcomes: a rule panel when title and rule are both present and the rule is
// under 72 points high, the bar button when it is taller, or the banner when either text is
// missing. With no banner address either, the table gets no header. It needs tView, so
// drawTableView calls it after creating the table.
void TLActivityNormalListVC1407::buildHeader()
{
    double width = screenWidth();
    auto title = JsonField::textOrNumber(activityInfoDict, "activityRuleTitle");
    auto rule = deleteNFromString(JsonField::textOrNumber(activityInfoDict, "activityTextDesc"));
    if (!title.empty() && !rule.empty()) {
        contentHeight = ruleTextHeight(rule);
        if (contentHeight >= 72) {
            WeakRef<TLActivityNormalListVC1407> weakSelf = self<TLActivityNormalListVC1407>();
            // Queued on the main thread so that doneLoadingData runs after the current drawing
            // pass has finished, not in the middle of building the table.
            DispatchQueue::main()->async([weakSelf] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->doneLoadingData();
            });
            return;
        }
        auto protectedSelf = self<TLActivityNormalListVC1407>();
        _rulesPanel = ActivityRulesPanel::make(title, rule, width,
            { protectedSelf, &TLActivityNormalListVC1407::zhanKaiBtnClick },
            { protectedSelf, &TLActivityNormalListVC1407::shouQiBtnClick });
        headerView = _rulesPanel.view;
        ruleTitleLabel = _rulesPanel.title;
        ruleLabel = _rulesPanel.rules;
        zhanKaiButton = _rulesPanel.expandButton;
        shouQiButton = _rulesPanel.collapseButton;
        tView->setTableHeaderView(headerView);
        return;
    }
    auto banner = JsonField::textOrNumber(activityExtendAttr, "bananerImgUrl");
    if (banner.empty())
        return;
    headerView = std::make_shared<UIView>();
    headerView->initWithFrame(CGRectMake(0, 0, width, 80));
    auto picture = TLBImageView::getWithFrame(CGRectMake(10, 10, width - 20, 70));
    picture->setImageURL(banner);
    headerView->addSubview(picture);
    tView->setTableHeaderView(headerView);
}

// Creates the table on the first call and afterwards only reloads it. The header is built in that
// creating call, so the activity's details have to be stored beforehand.
void TLActivityNormalListVC1407::drawTableView()
{
    if (!tView) {
        tView = std::make_shared<UITableView>();
        tView->initWithFrame(
            CGRectMake(0, 64, screenWidth(), ControlStyle::screenHeight() - 64), UITableViewStyle::Plain);
        // Clear, so that the activity's colour or picture in backView shows through between the
        // tiles.
        tView->setBackgroundColor(UIColor::clearColor());
        tView->separatorStyle = UITableViewCellSeparatorStyle::None;
        tView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLActivityNormalListVC1407>()));
        tView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLActivityNormalListVC1407>()));
        view()->addSubview(tView);
        if (backView)
            view()->insertSubviewBelowSubview(backView, tView);
        if (hasGoods())
            buildHeader();
    }
    tView->reloadData();
}

void TLActivityNormalListVC1407::zhanKaiBtnClick(UIControl&)
{
    if (!headerView)
        return;
    _rulesPanel.setExpanded(true, screenWidth());
    // The header is assigned again because a table view does not follow a change in its header's
    // height by itself; without this the rows would keep their old offset.
    tView->setTableHeaderView(headerView);
}

void TLActivityNormalListVC1407::shouQiBtnClick(UIControl&)
{
    if (!headerView)
        return;
    _rulesPanel.setExpanded(false, screenWidth());
    tView->setTableHeaderView(headerView);
}

// Moves a tall rule out of the table: hides the button, removes any header, then runs the bar's
// spinner for half a second before stopActivityIndicatorView reveals the button.
void TLActivityNormalListVC1407::doneLoadingData()
{
    auto rule = JsonField::textOrNumber(activityInfoDict, "activityTextDesc");
    if (!hasGoods() || rule.empty())
        return;
    auto button = superNavBarView ? superNavBarView->btnRight() : nullptr;
    if (button)
        button->setHidden(true);
    if (ruleTextHeight(rule) < 72)
        return;
    if (headerView) {
        headerView->removeFromSuperview();
        headerView = nullptr;
    }
    if (tView)
        tView->setTableHeaderView(nullptr);
    activityIndicatorView->startAnimating();
    // The screen may be popped within that half second, so the delayed block holds it weakly.
    WeakRef<TLActivityNormalListVC1407> weakSelf = self<TLActivityNormalListVC1407>();
    DispatchQueue::main()->after(0.5, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->stopActivityIndicatorView();
    });
}

void TLActivityNormalListVC1407::stopActivityIndicatorView()
{
    activityIndicatorView->stopAnimating();
    if (auto button = superNavBarView ? superNavBarView->btnRight() : nullptr)
        button->setHidden(false);
}

// The grid.
long TLActivityNormalListVC1407::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // Two goods share a row, rounded up, plus one footer row: 5 goods give (5 + 1) / 2 = 3 rows
    // and a total of 4. With no goods the single row carries the empty message. The count is kept
    // because the height, cell and display methods find the footer by it, so goodslist changes
    // must be followed by a reload.
    allRowNum = hasGoods() ? static_cast<long>((goodslist.size() + 1) / 2) + 1 : 1;
    return allRowNum;
}

std::optional<CGFloat> TLActivityNormalListVC1407::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    if (!hasGoods() || indexPath.row() >= allRowNum - 1)
        return 44.0;
    // On a 320-point width a tile is (320 - 30) / 2 = 145 points square and the row 205: a
    // 10-point top gap, the 145-point square and the 50 points of content the tile draws below its
    // frame.
    return (screenWidth() - 30) / 2 + 60;
}

Ref<UITableViewCell> TLActivityNormalListVC1407::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLActivityNormalListVC1407>();
    if (!hasGoods()) {
        auto cell = tableView.dequeueReusableCellWithIdentifier(emptyCellIdentifier);
        if (!cell) {
            cell = std::make_shared<UITableViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, emptyCellIdentifier);
            cell->selectionStyle = UITableViewCellSelectionStyle::None;
            cell->setBackgroundColor(UIColor::clearColor());
            auto label = cell->textLabel();
            label->setTextAlignment(NSTextAlignment::Center);
            label->setFont(UIFont::systemFontOfSize(15));
            label->setTextColor(ControlStyle::rgbColor(153, 153, 153));
        }
        cell->textLabel()->setText("暂无商品信息");
        return cell;
    }
    long row = indexPath.row();
    if (row >= allRowNum - 1) {
        auto cell = tableView.dequeueReusableCellWithIdentifier(loadMoreCellIdentifier);
        if (!cell) {
            // The load-more row belongs to a library above this one: made and driven by name.
            auto made = ClassRegistry::shared().create("TLQGLoadMoreCell");
            cell = std::dynamic_pointer_cast<UITableViewCell>(made);
            if (cell) {
                cell->performSelector("initWithStyle:reuseIdentifier:", { Value(0), Value(loadMoreCellIdentifier) });
                cell->performSelector("setDelegate:", { Value(std::static_pointer_cast<NSObject>(protectedSelf)) });
            } else {
                cell = std::make_shared<UITableViewCell>();
                cell->initWithStyle(UITableViewCellStyle::Default, loadMoreCellIdentifier);
            }
        }
        // The state sent to the row is 1 while more may be loaded, 2 after a failed page and 3
        // when paging has ended. A failure keeps showIndicator true, so it shows as 2 and not as
        // the end.
        long state = showIndicator ? (isLoadMoreFailed ? 2 : 1) : 3;
        // The fallback cell made above is a plain one without this selector, so it is asked before
        // being called.
        if (cell->respondsToSelector("setCellState:"))
            cell->performSelector("setCellState:", { Value(static_cast<long long>(state)) });
        if (!showIndicator)
            cell->textLabel()->setText("没有更多商品了");
        return cell;
    }
    auto cell = tableView.dequeueReusableCellWithIdentifier(goodsCellIdentifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, goodsCellIdentifier);
        cell->setBackgroundColor(UIColor::clearColor());
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
    }
    double side = (screenWidth() - 30) / 2;
    auto left = static_cast<size_t>(row) * 2;
    // The left tile is tagged -1 and the right -2. Negative tags stay apart from the tags a tile
    // gives its own subviews, such as 100 to 106, which a tag search through the cell would also
    // visit.
    for (long tag : { -1L, -2L }) {
        auto index = left + (tag == -1 ? 0 : 1);
        auto item = std::dynamic_pointer_cast<TLActivityGoodsGridItemView>(cell->contentView()->viewWithTag(tag));
        // With 5 goods, the third row has left = 4, so its right index 5 is past the end. A reused
        // cell may still hold a right tile from a fuller row, and it is removed so that it does
        // not show another row's goods.
        if (index >= goodslist.size()) {
            if (item)
                item->removeFromSuperview();
            continue;
        }
        if (!item) {
            item = std::make_shared<TLActivityGoodsGridItemView>();
            // At a width of 320 the tiles start at 10 and 165, each 145 wide, which leaves 10
            // points at both edges and between them.
            item->initWithFrameProductInfoInfoColor(
                CGRectMake(tag == -1 ? 10 : side + 20, 10, side, side), goodslist[index], activityExtendAttr);
            item->tag = tag;
            item->delegate = std::static_pointer_cast<TLActivityGoodsGridItemViewDelegate>(protectedSelf);
            cell->contentView()->addSubview(item);
        } else {
            // A reused tile keeps its frame and delegate; it needs fresh goods and colours, and
            // updateView must come after both are set because it fills the subviews from them.
            item->dataDict = goodslist[index];
            item->colorDictionary = activityExtendAttr;
            item->updateView();
        }
    }
    return cell;
}

void TLActivityNormalListVC1407::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
}

void TLActivityNormalListVC1407::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    // Loads ahead when the last goods row appears, one above the footer: 10 goods make 6 rows, so
    // row 4 triggers it. After a failure this stays quiet and the user's tap on the footer asks
    // again, which avoids repeating a failing request on each scroll.
    if (indexPath.row() == allRowNum - 2 && showIndicator && !_isLoading && !isLoadMoreFailed)
        requestMoreData();
}

void TLActivityNormalListVC1407::loadMore() { requestMoreData(); }

void TLActivityNormalListVC1407::itemChooseForView(TLActivityGoodsGridItemView& item)
{
    // Formed anew on every tap, so that repeated taps never join the parts twice.
    auto tag = activityNameStr.empty() ? activityIdStr : activityNameStr + "_" + activityIdStr;
    GoodsPage::open(navigationController(),
        { .goodsNo = item.productId,
            .skuId = JsonField::textOrNumber(item.dataDict, "skuID"),
            .strZPHActivityId = JsonField::textOrNumber(paramDict, "activityId"),
            .strActivityId = tag,
            .prop27 = "活动商品列表" });
}

// A new day refreshes the first page of an activity the opener listed.
void TLActivityNormalListVC1407::handleNotify()
{
    // A refresh is pointless without goods on show, and its failure would close the screen, so an
    // empty list is left as it is.
    if (!isFirstResponderController() || !TLComUtil::isNewDay() || !hasGoods())
        return;
    updateData();
}

void TLActivityNormalListVC1407::sendBCL()
{
    // The page number is read at the moment of the call, so this must run after pageIndex has been
    // set for the page being reported.
    activityMaiMa = TLActivityMaiMa::sendActivityBCLWithDic(
        dicMaiMa, JumpSupport::valueFor(paramDict, "activityName"), Json(std::to_string(pageIndex)), Json(prop27));
}
