/*
 * Runs a keyword search whose state is the keyword, the page number, the goods gathered so far and
 * three paging flags. searchModuleFinish takes the panel's keyword and asks for page 1; displaying
 * the table's last row asks for the next page. Both go through send, which keeps one current
 * request and leads to pageArrived or pageFailed. The table draws its rows and footer from that
 * shared state, so the state has to be up to date before a reload. Callbacks hold the screen
 * weakly, so a late reply to a closed screen is dropped.
 */
#include "src/promotions/groupbuy/TLGroupSearchVC.h"

#include "src/foundation/ReplyList.h"
#include "src/promotions/groupbuy/GroupBuySupport.h"
#include "src/promotions/groupbuy/TLFTGSYListSub.h"
#include "src/promotions/groupbuy/TLGroupDetailVC1405.h"
#include "src/promotions/groupbuy/TLGroupItemsBigViewCell.h"
#include "src/promotions/groupbuy/TLGroupItemsListCell.h"
#include "src/promotions/groupbuy/TLTuanGouSearchModuleVC.h"

#include "src/analytics/tables/TLTuanGouMaiMa.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLGroupSearchVC, TULO_PROPERTY(sortByClause), TULO_PROPERTY(sort), TULO_PROPERTY(prop27),
    TULO_METHOD("searchModuleFinish:keyword:isFromHistory:",
        [](TLGroupSearchVC& self, const Values& arguments) {
            // Argument 0 is not read. A missing or non-text keyword becomes an empty one, which
            // closes the panel without searching.
            auto keyword = arguments.size() > 1 ? arguments[1].json() : nullptr;
            self.searchModuleFinish(keyword && keyword->is_string() ? keyword->get<std::string>() : std::string(),
                arguments.size() > 2 && arguments[2].isYes());
            return Value();
        }),
    TULO_METHOD("searchModuleCancel:", [](TLGroupSearchVC& self, const Values&) {
        self.searchModuleCancel();
        return Value();
    }))

TLGroupSearchVC::~TLGroupSearchVC()
{
    if (reqGroupSearchList)
        reqGroupSearchList->cancelRequest();
}

void TLGroupSearchVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isFromTableBar = false;
    dataMArray = Json::array();
    // The views come first: showSearchView copies its text from xinRearchBar.
    initNecessaryViews();
    showSearchView(nullptr);
    // The screen opens on the panel's history under this screen's own navigation bar.
    if (searchModule->superNavBarView)
        searchModule->superNavBarView->setHidden(true);
    // showSearchView has just given this field the focus; giving it up again lets the screen open
    // without the keyboard.
    searchModule->searchBar->searchTextField->resignFirstResponder();
    if (superNavBarView)
        view()->bringSubviewToFront(superNavBarView);
}

void TLGroupSearchVC::initNecessaryViews()
{
    double width = GroupBuySupport::screenWidth();
    auto self = this->self<TLGroupSearchVC>();
    view()->setBackgroundColor(UIColor::whiteColor());
    createNavBarViewWithTitle("团购搜索");
    createNavLeftBtnWithItem(std::string(), TLBControlAction { self, &TLGroupSearchVC::btnClickBack });
    switchButton = UIButton::buttonWithType(UIButtonType::Custom);
    auto listImage = UIImage::imageNamed("nav_btn_list");
    switchButton->setImage(listImage, UIControlState::Normal);
    switchButton->setImage(UIImage::imageNamed("nav_btn_datu"), UIControlState::Selected);
    // Without the image a 30 by 30 size stands in. On a 320-point screen that puts the button at x
    // = 320 - 6 - 30 = 284 and y = 20 + (44 - 30) / 2 = 27.
    CGSize size = listImage ? listImage->size() : CGSizeMake(30, 30);
    switchButton->setFrame(CGRectMake(width - 6 - size.width, 20 + (44 - size.height) / 2, size.width, size.height));
    switchButton->accessibilityLabel = "切换视图";
    switchButton->addTarget(self, &TLGroupSearchVC::imageSwitcherButtonPressed, UIControlEvents::TouchDown);
    switchButton->setHidden(true);
    xinRearchBar = std::make_shared<TLCommonSearchBar>();
    xinRearchBar->initWithFrame(CGRectMake(38, 27, width - 55, TLCommonSearchBar::barHeight),
        std::static_pointer_cast<TLCommonSearchBarDelegate>(self));
    // This bar just displays the keyword. Typing happens in the panel's own field, which
    // searchBtn, laid over the bar with the same frame, brings up.
    xinRearchBar->userInteractionEnabled = false;
    xinRearchBar->searchTextField->setPlaceholder(std::string("搜索团购商品"));
    xinRearchBar->searchTextField->setText(keyWord);
    searchBtn = UIButton::buttonWithType(UIButtonType::Custom);
    searchBtn->setFrame(xinRearchBar->frame());
    searchBtn->accessibilityLabel = "搜索团购商品";
    searchBtn->addTarget(self, &TLGroupSearchVC::searchBtnClicked, UIControlEvents::TouchUpInside);
    if (superNavBarView) {
        superNavBarView->addSubview(switchButton);
        superNavBarView->addSubview(xinRearchBar);
        superNavBarView->addSubview(searchBtn);
    }
}

void TLGroupSearchVC::showSearchView(UIControl*)
{
    // The panel is built once and then reused. Later calls must bring it to the front, because
    // results or searchModuleCancel may have left it behind other views.
    if (!searchModule) {
        searchModule = std::make_shared<TLTuanGouSearchModuleVC>();
        searchModule->initWithFromTableBar(false);
        searchModule->delegate = self();
        searchModule->view()->setHidden(false);
        view()->addSubview(searchModule->view());
    } else {
        view()->bringSubviewToFront(searchModule->view());
        searchModule->view()->setHidden(false);
    }
    if (searchModule->superNavBarView)
        searchModule->superNavBarView->setHidden(false);
    auto field = searchModule->searchBar->searchTextField;
    // Carries the text shown in this screen's bar into the panel, so the user edits the last
    // keyword instead of starting afresh.
    field->setText(xinRearchBar->searchTextField->text());
    field->setPlaceholder(std::string());
    field->becomeFirstResponder();
    TLBUITools::showBottomView(false, false);
}

void TLGroupSearchVC::searchModuleFinish(const std::string& keyword, bool isFromHistory)
{
    searchMode = isFromHistory;
    xinRearchBar->searchTextField->setText(keyword);
    searchModule->searchBar->searchTextField->resignFirstResponder();
    searchModule->view()->setHidden(true);
    // An empty keyword has closed the panel by now; keyWord, the goods and the history stay as
    // they were.
    if (keyword.empty())
        return;
    // Stored before the network test, so a keyword chosen while offline is kept in the history
    // too.
    TLSqlite::addGroupSearchInfo(keyword);
    keyWord = keyword;
    auto network = TLCNetworkManager::shareManager();
    if (network && network->currentNetworkStatus() != TLNetworkStatus::NotReachable) {
        // A new search starts in list mode. The button's selected state is the inverse of
        // isListMode, so the two have to change together, as they do in
        // imageSwitcherButtonPressed.
        isListMode = true;
        switchButton->setSelected(false);
        req_TodayGroupOn_URL();
        return;
    }
    showWarningViewWithImg(UIImage::imageNamed("icon_wuwangluo"), std::nullopt, std::string("网络被拐跑啦！"),
        std::vector<std::string>(), nullptr);
}

void TLGroupSearchVC::searchModuleCancel()
{
    xinRearchBar->searchTextField->setText(searchModule->searchBar->searchTextField->text());
    searchModule->searchBar->searchTextField->resignFirstResponder();
    // With goods behind it the panel can simply hide. Without any it stays visible as the screen's
    // background, sent to the back with its own bar hidden so that this screen's bar shows.
    if (goodsCount() > 0) {
        searchModule->view()->setHidden(true);
        return;
    }
    if (searchModule->superNavBarView)
        searchModule->superNavBarView->setHidden(true);
    view()->sendSubviewToBack(searchModule->view());
}

void TLGroupSearchVC::req_TodayGroupOn_URL()
{
    _currentPage = 1;
    send(true);
}

void TLGroupSearchVC::req_TodayGroupOn_More_URL()
{
    // Counted up before the request goes out; a page that fails or brings nothing has to take the
    // step back, or the next attempt would skip it.
    _currentPage += 1;
    send(false);
}

void TLGroupSearchVC::send(bool first)
{
    _isLoading = true;
    // A new request replaces the one under way, so pages of an earlier keyword are not left
    // running to mix with the new goods.
    if (reqGroupSearchList)
        reqGroupSearchList->cancelRequest();
    reqGroupSearchList = nullptr;
    auto request = std::make_shared<TLRTGGoodsList>();
    reqGroupSearchList = request;
    Json params = { { "currentPage", _currentPage }, { "pageSize", pageSize }, { "question", keyWord } };
    // The first page also carries the sort fields and shows the loading view over the screen;
    // later pages show their progress in the footer row.
    if (first) {
        params["sortByClause"] = sortByClause;
        params["sort"] = sort;
        request->setNetHUDShowView(view());
    }
    request->dicParams = params;
    WeakRef<TLGroupSearchVC> weakSelf = self<TLGroupSearchVC>();
    request->reqSuccess(
        [weakSelf, first](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            auto* reply = dynamic_cast<TLRTGGoodsList*>(&done);
            if (!strongSelf || !reply)
                return;
            if (first)
                strongSelf->reqSucc_URL_TodayGroupOn(*reply);
            else
                strongSelf->reqSucc_URL_TodayGroupOn_More(*reply);
        },
        [weakSelf, first](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->pageFailed(first);
            // A search that did not come leaves no goods to show: the failure's view asks for it again.
            if (first && strongSelf->goodsCount() == 0)
                strongSelf->showLoadDataFailedOnSelfAndReload(
                    reloadWhileAlive(strongSelf, &TLGroupSearchVC::req_TodayGroupOn_URL));
        },
        [weakSelf, first](TLBaseDataRequest&) {
            // This outcome ends the loading state like a failure, but puts up no reload view.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->pageFailed(first);
        });
}

void TLGroupSearchVC::pageFailed(bool first)
{
    // A failed page must not stop paging for good: the same page is offered again behind a tap.
    _isLoading = false;
    // If page 3 fails, _currentPage returns to 2 and the tap asks for 3 again. The flag also stops
    // a loop: the reload below displays the footer again, and tableViewWillDisplayCell would
    // otherwise repeat the request at once.
    if (!first) {
        _currentPage = std::max(1, _currentPage - 1);
        _isLoadMoreFailed = true;
    }
    // The table is created with the first goods, so a failure can come before it exists.
    if (tableView)
        tableView->reloadData();
}

void TLGroupSearchVC::pageArrived()
{
    // Compares the goods held with the total, so both must be updated before this call. With 20 of
    // 23 goods the footer still offers a page; with 23 it reports the end.
    _showIndicator = static_cast<long long>(goodsCount()) < _totalCount;
    _isLoading = false;
}

void TLGroupSearchVC::reqSucc_URL_TodayGroupOn(TLRTGGoodsList& request)
{
    if (request.idHandleredResult.is_object()) {
        // The reply's total is wider than int; the cast holds it at int's limits instead of
        // letting it wrap.
        _totalCount = saturatingCast<int>(request.totalCount);
        dataMArray = ReplyList::objectsOf(request.rawList);
    }
    pageArrived();
    if (superNavBarView)
        superNavBarView->setIdNavTitle(keyWord + " ( " + std::to_string(_totalCount) + " )");
    TLTuanGouMaiMa::TuanGouSearchResultBCL(
        Json(prop27), Json(keyWord), searchMode ? 1 : 0, goodsCount() > 0, _currentPage);
    if (goodsCount() > 0) {
        // Drawing waits for a later turn of the main queue, by which time the screen may be gone,
        // hence the weak reference.
        WeakRef<TLGroupSearchVC> weakSelf = self<TLGroupSearchVC>();
        DispatchQueue::main()->async([weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->drawTableView();
        });
        changeSearchBarWithSwitch(true);
        return;
    }
    showEmptyViewOnSelf();
    changeSearchBarWithSwitch(false);
}

void TLGroupSearchVC::reqSucc_URL_TodayGroupOn_More(TLRTGGoodsList& request)
{
    // Assumes failure until goods are seen. A reply that is not an object, or one with an empty
    // list, keeps the flag set, so the footer waits for a tap instead of asking again by itself.
    _isLoadMoreFailed = true;
    if (request.idHandleredResult.is_object()) {
        bool brought = !request.rawList.empty();
        // Reported before the page number is stepped back, so tracking gets the page that was
        // actually asked for.
        TLTuanGouMaiMa::TuanGouSearchResultBCL(Json(prop27), Json(keyWord), searchMode ? 1 : 0, brought, _currentPage);
        _totalCount = saturatingCast<int>(request.totalCount);
        for (const auto& goods : ReplyList::objectsOf(request.rawList))
            dataMArray.push_back(goods);
        if (brought)
            _isLoadMoreFailed = false;
    }
    // An empty page 4 returns the count to 3, and the tap then asks for 4 again.
    if (_isLoadMoreFailed)
        _currentPage -= 1;
    pageArrived();
    WeakRef<TLGroupSearchVC> weakSelf = self<TLGroupSearchVC>();
    DispatchQueue::main()->async([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->drawTableView();
    });
}

void TLGroupSearchVC::changeSearchBarWithSwitch(bool isSwitch)
{
    auto frame = xinRearchBar->frame();
    // The bar starts at x = 38. On a 320-point screen it is 220 wide and ends at 258 when the
    // switch button shows, and 265 wide, ending at 303, when it does not.
    frame.size.width = GroupBuySupport::screenWidth() - (isSwitch ? 100 : 55);
    xinRearchBar->setFrame(frame);
    switchButton->setHidden(!isSwitch);
}

void TLGroupSearchVC::drawTableView()
{
    if (!tableView) {
        double width = GroupBuySupport::screenWidth();
        tableView = TLBTableView::getWithFrame(CGRectMake(0, 64, width, GroupBuySupport::screenHeight() - 64),
            self<TLGroupSearchVC>(), UITableViewStyle::Plain);
        tableView->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
        tableView->separatorStyle = UITableViewCellSeparatorStyle::None;
        view()->addSubview(tableView);
        // A new table loads its rows by itself; the reload below is for one that already has rows
        // on screen.
        return;
    }
    tableView->setHidden(false);
    // The panel or a view shown for an earlier search may lie over the table.
    view()->bringSubviewToFront(tableView);
    tableView->reloadData();
}

void TLGroupSearchVC::imageSwitcherButtonPressed(UIControl&)
{
    if (goodsCount() == 0 || !tableView)
        return;
    isListMode = !isListMode;
    switchButton->setSelected(!isListMode);
    // Read before the reload, while the table still has the old layout. Row heights differ between
    // the modes, so the same scroll offset would land on other goods; the lowest visible row is
    // remembered and scrolled back to the top. Visible rows 7, 5 and 6 give row 5.
    auto visible = tableView->indexPathsForVisibleRows();
    std::optional<NSIndexPath> first;
    for (const auto& path : visible)
        if (!first || path.row() < first->row())
            first = path;
    tableView->reloadData();
    if (first)
        tableView->scrollToRowAtIndexPath(*first, UITableViewScrollPosition::Top, false);
}

void TLGroupSearchVC::loadMore()
{
    // Cleared first, so that the footer can show loading and automatic paging can resume after
    // this page.
    _isLoadMoreFailed = false;
    req_TodayGroupOn_More_URL();
}

void TLGroupSearchVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// The extra row is the footer: 10 goods make 11 rows, with the footer at row 10. It exists with no
// goods too, and then carries the empty text.
long TLGroupSearchVC::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(goodsCount()) + 1; }

std::optional<CGFloat> TLGroupSearchVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.row() >= static_cast<long>(goodsCount()))
        return 45.0;
    return isListMode ? TLGroupItemsListCell::rowHeight : TLGroupItemsBigViewCell::rowHeight;
}

Ref<UITableViewCell> TLGroupSearchVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    if (row >= 0 && row < static_cast<long>(goodsCount())) {
        const auto& goods = dataMArray[static_cast<size_t>(row)];
        // The two modes use different cell classes, so each has its own reuse identifier. A new
        // cell receives its goods on creation; a reused one still shows its former goods until
        // setDataDict and updateViews replace them.
        if (isListMode) {
            auto cell
                = std::dynamic_pointer_cast<TLGroupItemsListCell>(table.dequeueReusableCellWithIdentifier("smallCell"));
            if (!cell) {
                cell = std::make_shared<TLGroupItemsListCell>();
                cell->initWithStyle(UITableViewCellStyle::Default, "smallCell", goods);
                cell->selectionStyle = UITableViewCellSelectionStyle::None;
            } else {
                cell->setDataDict(goods);
                cell->updateViews();
            }
            return cell;
        }
        auto cell
            = std::dynamic_pointer_cast<TLGroupItemsBigViewCell>(table.dequeueReusableCellWithIdentifier("bigCell"));
        if (!cell) {
            cell = std::make_shared<TLGroupItemsBigViewCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "bigCell", goods);
            cell->selectionStyle = UITableViewCellSelectionStyle::None;
        } else {
            cell->setDataDict(goods);
            cell->updateViews();
        }
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLLoadMoreCell>(table.dequeueReusableCellWithIdentifier("loadMoreCell"));
    if (!cell) {
        cell = std::make_shared<TLLoadMoreCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "loadMoreCell");
    }
    cell->delegate = std::static_pointer_cast<LoadMoreCellDelegate>(self<TLGroupSearchVC>());
    // The empty case comes before the paging states, so a table without goods never offers a
    // further page. Its text stays blank while a request is running, as the result is not known
    // yet.
    if (goodsCount() == 0) {
        cell->setCellState(TLLoadMoreCell::stateNone);
        cell->textLabel()->setText(_isLoading ? std::string() : std::string("暂无商品"));
    } else if (_showIndicator) {
        cell->setCellState(_isLoadMoreFailed ? TLLoadMoreCell::stateTapToLoad : TLLoadMoreCell::stateLoading);
    } else {
        cell->setCellState(TLLoadMoreCell::stateNoMore);
        cell->textLabel()->setText(std::string("无更多团购商品"));
    }
    return cell;
}

void TLGroupSearchVC::tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath& indexPath)
{
    // The loading test matters when the footer scrolls out and back in: a second call would raise
    // the page number again and cancel the page under way, leaving a gap in the goods. After a
    // failure the next page waits for loadMore.
    if (indexPath.row() == static_cast<long>(goodsCount()) && goodsCount() > 0 && _showIndicator && !_isLoading
        && !_isLoadMoreFailed)
        req_TodayGroupOn_More_URL();
}

void TLGroupSearchVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    // The footer can be selected as well, but has no entry in dataMArray.
    if (row < 0 || row >= static_cast<long>(goodsCount()))
        return;
    table.deselectRowAtIndexPath(indexPath, true);
    auto detail = std::make_shared<TLGroupDetailVC1405>();
    detail->salePromoItemId = JsonField::textOrNumber(dataMArray[static_cast<size_t>(row)], "salePromoItemId");
    detail->superViewController = self<TLGroupSearchVC>();
    if (auto navigation = navigationController())
        navigation->pushViewController(detail, true);
}
