/*
 * Shows the draws as a paged list, two goods to a row, with orderings, categories, countdowns and
 * the way into a purchase. Requests carry intPage and the two filter strings; listAnswered
 * replaces or extends maryGoodList, registers countdowns with timerOne and reloads the table,
 * which is drawn from that list and the isShowEmpty and isShowNoNet flags. Timer ticks bypass the
 * reload and write straight into the visible rows. Tapping to buy first asks the service about the
 * goods, then either opens the purchase panel or swaps the stale card for the fresh one. The
 * timer, header and table must exist before the first request is answered.
 */
#include "src/finance/draws/TLFOneWListVC.h"

#include "src/account/TLFLoginTool.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLCJRMoreList.h"
#include "src/finance/centre/TLMJRAdDB.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/draws/DrawSupport.h"
#include "src/finance/draws/TLCJROneWGoodCell.h"
#include "src/finance/draws/TLCOneWHeaderView.h"
#include "src/finance/draws/TLCOneWPopView.h"
#include "src/finance/draws/TLMJROneWList.h"
#include "src/finance/draws/TLMOneWCategoryInf.h"
#include "src/finance/draws/TLMOneWCheckDB.h"
#include "src/finance/draws/TLMOneWGoodDetailDB.h"
#include "src/finance/draws/TLMOneWGoodInf.h"
#include "src/finance/draws/TLROneWinningList.h"
#include "src/network/ServiceHosts.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

Ref<TLMOneWGoodInf> drawArgument(const Values& arguments, size_t index = 0)
{
    // A missing argument becomes null, which the three methods fed from here ignore.
    return index < arguments.size() ? arguments[index].objectAs<TLMOneWGoodInf>() : nullptr;
}

// The order is the entrance index used by tldReSelectedItem; the last page, index 2, is the one
// that asks for a login.
constexpr const char* drawPages[]
    = { "/hybrid/duobao/lucky_list.html", "/hybrid/duobao/guide.html", "/hybrid/duobao/my.html" };

}

TULO_REGISTER_CLASS(TLFOneWListVC,
    TULO_METHOD("showGoodTypeList:",
        [](TLFOneWListVC& screen, const Values& arguments) {
            if (auto button = arguments.empty() ? nullptr : arguments[0].objectAs<UIButton>())
                screen.showGoodTypeList(*button);
            return Value();
        }),
    TULO_METHOD("hiddenGoodTypeList",
        [](TLFOneWListVC& screen, const Values&) {
            screen.hiddenGoodTypeList();
            return Value();
        }),
    TULO_METHOD("categrySelectedWithIndexPath:",
        [](TLFOneWListVC& screen, const Values& arguments) {
            // Expects an index path as a two-element array and uses its second element: [0, 3]
            // picks category 3. Other shapes are ignored.
            auto path = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            if (path.is_array() && path.size() == 2 && path[1].is_number_integer())
                screen.categrySelectedWithIndexPath(JsonNumber::integerOr(path[1], 0L));
            return Value();
        }),
    TULO_METHOD("jumpToOneWinningGoodDetailVC:",
        [](TLFOneWListVC& screen, const Values& arguments) {
            screen.jumpToOneWinningGoodDetailVC(drawArgument(arguments));
            return Value();
        }),
    TULO_METHOD("btnOneWinningBuy:",
        [](TLFOneWListVC& screen, const Values& arguments) {
            screen.btnOneWinningBuy(drawArgument(arguments));
            return Value();
        }),
    TULO_METHOD("updateModOneWinningGoodInf:index:", [](TLFOneWListVC& screen, const Values& arguments) {
        auto index = arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json();
        // An index that is not an integer drops the call rather than falling back to 0, which
        // would overwrite the first goods.
        if (index.is_number_integer())
            screen.updateModOneWinningGoodInf(drawArgument(arguments), JsonNumber::integerOr(index, 0L));
        return Value();
    }))

TLFOneWListVC::~TLFOneWListVC()
{
    NSNotificationCenter::defaultCenter().removeObserver(this);
    // The timer is created in initVariable, so it is still null if the screen goes away before
    // that ran.
    if (timerOne)
        timerOne->stopTimer();
}

void TLFOneWListVC::initVariable()
{
    intPage = 1;
    isFirstNet = true;
    fltCellH = TLCJROneWGoodCell::getGoodCellHeight();
    // One timer serves all countdowns, told apart by packageNo; its ticks come back through
    // tldOpDelayTimeSingleObject.
    timerOne = std::make_shared<TLCTimer>();
    timerOne->delegate = std::static_pointer_cast<TLDTimerDelegate>(self<TLFOneWListVC>());
}

void TLFOneWListVC::initMainViews()
{
    // "duro" is the family word of the tracking names; the person reads what the draws are.
    setStrNavTitle("一元夺宝");
    strPageName.clear();
    auto size = UIScreen::mainScreen()->bounds().size;
    // Leaves 64 points free above the table and 49 below: on a view 667 high the table is 554
    // high.
    createTableViewWithFrame(
        CGRect { 0, 64, size.width, size.height - 64 - 49 }, UITableViewStyle::Grouped, true, true, false);
    sbTableView->setHidden(true);
    viewHeader = std::make_shared<TLCOneWHeaderView>();
    // The header starts practically flat because it has no content yet. It is handed to the table
    // again whenever its buttons or pictures arrive, so that the table takes up its new size.
    viewHeader->initWithFrame(CGRect { 0, 0, size.width, 0.001 }, self<SBViewController>());
    // The screen owns the header and the header keeps this closure, so a strong capture would form
    // a cycle and neither would be freed.
    WeakRef<TLFOneWListVC> weakSelf = self<TLFOneWListVC>();
    viewHeader->setLoopImgClickEvent([weakSelf](long index) {
        if (auto strongSelf = weakSelf.lock())
            financeOpenBanner(strongSelf->modAdDB, index, strongSelf, strongSelf->strPageName);
    });
    sbTableView->setTableHeaderView(viewHeader);
    createUpToTopButton();
}

void TLFOneWListVC::viewDidLoad()
{
    TLFJRHomeBaseVC::viewDidLoad();
    // The list and the banner load independently, so a failure of one leaves the other's result in
    // place.
    req_OneWinningList(true);
    req_URL_JROneWinningCMSAD();
    WeakRef<TLFOneWListVC> weakSelf = self<TLFOneWListVC>();
    // Posted by the success page once a payment is confirmed. The reload goes back to page 1 but
    // keeps the chosen ordering and category.
    NSNotificationCenter::defaultCenter().addObserver(
        self<TLFOneWListVC>(), drawPaidNotification, nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reloadFirstPage();
        });
}

void TLFOneWListVC::viewWillDisappear(bool animated)
{
    hiddenGoodTypeList();
    TLFJRHomeBaseVC::viewWillDisappear(animated);
}

void TLFOneWListVC::btnClickBack(UIControl&) { popToLastVC(""); }

// MARK: - Loading

void TLFOneWListVC::req_OneWinningList(bool showProgress)
{
    // A new page or filter replaces the request in flight, so that an answer for old filters isn't
    // mixed into the new list.
    if (reqList)
        reqList->cancelRequest();
    auto request = std::make_shared<TLROneWinningList>();
    // listFailed shows the reason itself, so the request's own toast is turned off to avoid a
    // second one.
    request->setIsNotShowToastView(true);
    if (showProgress)
        request->setNetHUDShowView(view());
    request->intPage = intPage;
    request->strOrderType = strOrderType;
    request->strRaiseAttrs = strGoodType;
    reqList = request;
    // Ties the page guard to this request; didBeginLoadData checks the guard before it moves on to
    // another page.
    request->holdUntilEnded(_pageGuard);
    auto current = financeWhileCurrent(self<TLFOneWListVC>(), &TLFOneWListVC::reqList, request);
    request->reqSuccess(
        [current](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = current())
                strongSelf->listAnswered(static_cast<TLROneWinningList&>(done));
        },
        [current](TLBaseDataRequest& done, long long) {
            if (auto strongSelf = current())
                strongSelf->listFailed(static_cast<TLROneWinningList&>(done));
        },
        nullptr);
}

void TLFOneWListVC::listAnswered(TLROneWinningList& request)
{
    auto list = request.modList;
    // The orderings and categories are taken from a first load and kept through filter reloads, so
    // the header buttons aren't rebuilt while the user narrows the list. A pull down sets
    // isFirstNet again and refreshes them.
    if (isFirstNet && list) {
        maryOrderList = list->statusList;
        maryCategrys = list->commodityCategoryList;
        WeakRef<TLFOneWListVC> weakSelf = self<TLFOneWListVC>();
        viewHeader->setAryBtns(maryOrderList, [weakSelf](UIButton& button) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showGoodTypeList(button);
        });
        sbTableView->setTableHeaderView(viewHeader);
    }
    isFirstNet = false;
    isShowNoNet = false;
    sbTableView->setHidden(false);
    // The page is read from the request that was answered. Page 1 starts the list afresh, and the
    // old countdowns go with the old goods; a later page is appended.
    if (request.intPage == 1) {
        timerOne->removeAllBeginTimes();
        maryGoodList.clear();
    }
    if (list) {
        addTimerBeginTimeFromGoodList(list->packageList, list->serverTime);
        // Null entries are dropped here, so they leave no gap in the pairs that make up the rows.
        for (auto& goods : list->packageList)
            if (goods)
                maryGoodList.push_back(goods);
    }
    isShowEmpty = maryGoodList.empty();
    sbTableView->reloadData();
    didLoadFinishTableView();
    // The total comes as text, and a missing or non-numeric one counts as 0, which ends paging.
    // With a total of "3", page 2 still has more and page 3 has not.
    auto totalPage = list ? std::atoll(list->totalPage.c_str()) : 0;
    if (sbTableView->pullUpView)
        sbTableView->pullUpView->setHasMore(intPage < totalPage);
}

void TLFOneWListVC::listFailed(TLROneWinningList& request)
{
    didLoadFinishTableView();
    TLBUITools::showToastWithView(view(), financeResDesc(request.idHandleredResult));
    // A later page that failed is given back: if page 4 fails, intPage returns to 3 and the next
    // pull up asks for 4 again. The goods already listed stay.
    if (request.intPage != 1) {
        intPage = std::max<long long>(1, intPage - 1);
        return;
    }
    // With no first answer yet the warning covers the screen, and its retry loads both the list
    // and the banner.
    if (isFirstNet) {
        WeakRef<TLFOneWListVC> weakSelf = self<TLFOneWListVC>();
        showNoNetOnSelfWithRrefresh([weakSelf](long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->req_OneWinningList(true);
            strongSelf->req_URL_JROneWinningCMSAD();
        });
        return;
    }
    // After an earlier answer, as when a filter reload fails, the warning takes the place of the
    // goods rows instead. The header stays, so another ordering can still be picked.
    isShowNoNet = true;
    sbTableView->reloadData();
}

void TLFOneWListVC::req_URL_JROneWinningCMSAD()
{
    hiddenWarningView();
    WeakRef<TLFOneWListVC> weakSelf = self<TLFOneWListVC>();
    financeLoadContent(modAdDB, TLMJRAdDB::OneYuanDraw, [weakSelf](bool failed) {
        auto strongSelf = weakSelf.lock();
        // A failed banner load is passed over silently and the header stays as it is.
        if (!strongSelf || failed)
            return;
        strongSelf->viewHeader->setAryImgs(strongSelf->modAdDB->aryAdImg);
        strongSelf->sbTableView->setTableHeaderView(strongSelf->viewHeader);
    });
}

void TLFOneWListVC::addTimerBeginTimeFromGoodList(
    const std::vector<Ref<TLMOneWGoodInf>>& goods, const std::string& serverTime)
{
    for (auto& item : goods) {
        // Goods in state "030" are the ones that count down; the others never reach the timer.
        if (!item || item->apiPackageStat != "030")
            continue;
        // Counting starts from the service's time for this reply, and the entry is keyed by
        // packageNo so that a tick can find its card.
        timerOne->addBeginTime(serverTime, "yyyyMMddHHmmss", item->packageNo);
        // Started with the first goods that need it, so a list without countdowns leaves the timer
        // idle.
        if (!timerOne->isStart())
            timerOne->startTimer();
    }
}

void TLFOneWListVC::tldOpDelayTimeSingleObject(const std::map<std::string, double>& elapsedSeconds)
{
    // A tick touches just the rows on screen; a row that scrolls in gets its time text when its
    // cell is filled.
    for (auto& visible : sbTableView->visibleCells()) {
        auto row = std::dynamic_pointer_cast<TLCJROneWGoodCell>(visible);
        // The empty and no-network rows are plain cells and are skipped.
        if (!row)
            continue;
        auto timeOf = [&](const Ref<TLMOneWGoodInf>& goods) -> std::optional<std::string> {
            // Goods without an entry in the tick give no value, which leaves the text on their
            // card untouched rather than blanking it.
            if (!goods || !elapsedSeconds.contains(goods->packageNo))
                return std::nullopt;
            return timerOne->timeHas(std::atof(goods->leftPublishedTime.c_str()), goods->packageNo);
        };
        if (auto time = timeOf(row->modGoodInf1))
            row->setStrTime1(*time);
        if (auto time = timeOf(row->modGoodInf2))
            row->setStrTime2(*time);
    }
}

void TLFOneWListVC::reloadFirstPage()
{
    intPage = 1;
    req_OneWinningList(true);
}

void TLFOneWListVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() == PullRefreshView::pullDown) {
        // Pulling down is a full reset: both filters are cleared and the next answer rebuilds the
        // orderings and categories, unlike reloadFirstPage alone, which keeps them.
        isFirstNet = true;
        strOrderType.clear();
        strGoodType.clear();
        reloadFirstPage();
        req_URL_JROneWinningCMSAD();
        return;
    }
    if (view.pullType() == PullRefreshView::pullUp) {
        // While the guard is held the pull ends here, before intPage moves; otherwise the running
        // request would be cancelled and its page skipped.
        if (view.finishIfHeld(_pageGuard))
            return;
        ++intPage;
        req_OneWinningList(false);
    }
}

// MARK: - Orderings and categories

void TLFOneWListVC::btnCategrySelectedWithIndex(long index)
{
    hiddenGoodTypeList();
    // The index counts the orderings in maryOrderList; one outside the list or on a null entry
    // closes the category list and changes nothing else.
    if (index < 0 || index >= static_cast<long>(maryOrderList.size()) || !maryOrderList[static_cast<size_t>(index)])
        return;
    strOrderType = maryOrderList[static_cast<size_t>(index)]->statusCode;
    reloadFirstPage();
}

void TLFOneWListVC::showGoodTypeList(UIButton& sender)
{
    auto arrow = std::dynamic_pointer_cast<UIImageView>(sender.viewWithTag(TLCOneWHeaderView::arrowTag));
    // The same button opens and closes the list, so a second tap ends here.
    if (isGoodTypeListShown) {
        hiddenGoodTypeList();
        return;
    }
    isGoodTypeListShown = true;
    if (arrow)
        arrow->setImage(UIImage::imageNamed("Map_sanjiao-red"));
    // The highlight is undone by hiddenGoodTypeList on the header's btnAllGoods and not on this
    // sender, so the two are expected to be the same button.
    sender.setTitleColor(ControlStyle::rgbColor(240, 50, 49), UIControlState::Normal);
    // Built on the first opening and reused afterwards; the items are set again each time because
    // a pull down may have replaced the categories.
    if (!viewGoodTypeList) {
        viewGoodTypeList = std::make_shared<TLCJRMoreList>();
        viewGoodTypeList->initWithFrame(
            CGRect { 0, view()->frame().size.height, financeScreenWidth(), 0 }, self<SBViewController>());
        view()->addSubview(viewGoodTypeList);
    }
    viewGoodTypeList->setAryItems(std::vector<Ref<NSObject>>(maryCategrys.begin(), maryCategrys.end()));
    // The top edge of the first row, where the list hangs from.
    auto firstRow = sbTableView->frame().origin.y + CGRectGetMaxY(viewHeader->frame()) - sbTableView->contentOffset().y;
    // With the table at 64, the header ending at 200 and the content scrolled by 50, the list
    // hangs from 214.
    viewGoodTypeList->showAtOriginY(firstRow);
}

void TLFOneWListVC::hiddenGoodTypeList()
{
    // Callers don't check whether the list is open: scrolling, leaving the screen and choosing an
    // ordering all call this, and the flag makes the extra calls harmless.
    if (!isGoodTypeListShown)
        return;
    isGoodTypeListShown = false;
    if (auto button = viewHeader ? viewHeader->btnAllGoods : nullptr) {
        button->setTitleColor(ControlStyle::rgbColor(103, 103, 103), UIControlState::Normal);
        if (auto arrow = std::dynamic_pointer_cast<UIImageView>(button->viewWithTag(TLCOneWHeaderView::arrowTag)))
            arrow->setImage(UIImage::imageNamed("Map_sanjiao"));
    }
    if (viewGoodTypeList)
        viewGoodTypeList->closeAnimation();
}

void TLFOneWListVC::categrySelectedWithIndexPath(long item)
{
    if (item < 0 || item >= static_cast<long>(maryCategrys.size()) || !maryCategrys[static_cast<size_t>(item)])
        return;
    auto& category = maryCategrys[static_cast<size_t>(item)];
    // The filter string has to be set before reloadFirstPage, since the request copies it on
    // creation. The button then carries the category's title as the current choice.
    strGoodType = category->attrNo;
    if (auto button = viewHeader->btnAllGoods)
        button->setTitle(category->title, UIControlState::Normal);
    reloadFirstPage();
}

// MARK: - Entrances and cards

void TLFOneWListVC::openHybridPage(const char* page, const Json& params)
{
    // The path is joined to the configured host without a separator, so the pages passed in bring
    // their own leading slash.
    TLMJinRongFManager::pushToHybirdAppUrl(ServiceHosts::setting("TLFSchemeData.host.finance.production") + page,
        params, self<UIViewController>(), false, Value());
}

void TLFOneWListVC::tldReSelectedItem(long index)
{
    if (index < 0 || index > 2)
        return;
    // The user's own page needs a login. When it is missing the login screen comes first, and the
    // page opens from its callback if this screen still exists.
    if (index == 2 && !financeUserLoggedIn()) {
        WeakRef<TLFOneWListVC> weakSelf = self<TLFOneWListVC>();
        TLFLoginTool::toLoginVCWithCurrentVC(self<NSObject>(), Json(), [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->openHybridPage(drawPages[2], Json());
        });
        return;
    }
    openHybridPage(drawPages[index], Json());
}

void TLFOneWListVC::jumpToOneWinningGoodDetailVC(const Ref<TLMOneWGoodInf>& goods)
{
    if (!goods)
        return;
    // The detail page gets just the number of the goods, and the user is added by DrawSupport, so
    // it doesn't depend on the card's possibly old data.
    Json params { { "packageNo", goods->packageNo } };
    DrawSupport::addLoggedInUser(params);
    openHybridPage("/hybrid/duobao/detail.html", params);
}

void TLFOneWListVC::btnOneWinningBuy(const Ref<TLMOneWGoodInf>& goods)
{
    if (!goods)
        return;
    WeakRef<TLFOneWListVC> weakSelf = self<TLFOneWListVC>();
    // State "060" fetches newer goods for the card, "020" goes on to the purchase check, and a tap
    // in another state does nothing.
    if (goods->apiPackageStat == "060") {
        // Kept in a field so that the helper outlives this call while its request runs; another
        // tap replaces it.
        modOneWDetail = std::make_shared<TLMOneWGoodDetailDB>();
        modOneWDetail->initWithSuperVC(self<NSObject>());
        modOneWDetail->reqToGetNewGoodInfWithPackageNo(
            goods->packageNo, [weakSelf, goods](const Ref<TLMOneWGoodInf>& fresh, const std::string& serverTime) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->updateGoodInf(goods, fresh, serverTime);
            });
        return;
    }
    if (goods->apiPackageStat != "020")
        return;
    modCheckDB = std::make_shared<TLMOneWCheckDB>();
    modCheckDB->initWithSuperVC(self<NSObject>());
    modCheckDB->reqCheckGoodWithCode(goods->packageNo, std::nullopt, std::nullopt,
        [weakSelf, goods](const Ref<TLMOneWCheck>& check, const std::string& serverTime) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || !check)
                return;
            strongSelf->modCheck = check;
            // "1" means the service accepts an order now. Any other value is a refusal, handled
            // below by showing its reason and refreshing the card.
            if (check->enablePlaceOrder == "1") {
                // The panel is created once and stays in the view; later purchases refill it
                // through setModCheck before it is shown.
                if (!strongSelf->vPop) {
                    strongSelf->vPop = std::make_shared<TLCOneWPopView>();
                    strongSelf->vPop->initWithSuperVC(strongSelf);
                    strongSelf->view()->addSubview(strongSelf->vPop);
                }
                strongSelf->vPop->setModCheck(check);
                strongSelf->vPop->showPopView();
                return;
            }
            if (check->packageInfo && !check->packageInfo->strError.empty())
                TLBUITools::showToastWithView(strongSelf->view(), check->packageInfo->strError);
            // packageInfo may be null here; updateGoodInf then leaves the card as it is.
            strongSelf->updateGoodInf(goods, check->packageInfo, serverTime);
        });
}

void TLFOneWListVC::updateModOneWinningGoodInf(const Ref<TLMOneWGoodInf>& goods, long index)
{
    // Replaces the entry without reloading the row, so the change shows when the row is next
    // filled.
    if (goods && index >= 0 && index < static_cast<long>(maryGoodList.size()))
        maryGoodList[static_cast<size_t>(index)] = goods;
}

void TLFOneWListVC::updateGoodInf(
    const Ref<TLMOneWGoodInf>& old, const Ref<TLMOneWGoodInf>& fresh, const std::string& serverTime)
{
    if (!old || !fresh)
        return;
    // The card is searched for by the old number because the list may have been reloaded or
    // extended while the request ran. If it is gone, the fresh goods are dropped.
    for (size_t index = 0; index < maryGoodList.size(); ++index) {
        if (!maryGoodList[index] || maryGoodList[index]->packageNo != old->packageNo)
            continue;
        maryGoodList[index] = fresh;
        // Fresh goods may have entered the counting state, so they are offered to the timer just
        // like goods from a list answer.
        addTimerBeginTimeFromGoodList({ fresh }, serverTime);
        // Two goods share a row, so index 5 reloads row 2, which also holds index 4.
        sbTableView->reloadRowsAtIndexPaths(
            { NSIndexPath::indexPathForRow(static_cast<long>(index / 2), 0) }, UITableViewRowAnimation::Automatic);
        return;
    }
}

// MARK: - Table

std::optional<long> TLFOneWListVC::numberOfSectionsInTableView(UITableView&) { return 1; }

long TLFOneWListVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // The empty and no-network states take one row of their own, so this test must match the ones
    // in the cell and height callbacks.
    if (isShowEmpty || isShowNoNet)
        return 1;
    // Rounds up so that an odd last goods gets a row: 7 goods make 4 rows.
    return static_cast<long>((maryGoodList.size() + 1) / 2);
}

Ref<UITableViewCell> TLFOneWListVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    if (isShowEmpty || isShowNoNet) {
        // Built anew each time rather than taken from the reuse queue, so an old warning or empty
        // view never lies under the new one.
        auto cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, specialRowIdentifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        auto holder = std::make_shared<UIView>();
        holder->initWithFrame(CGRect { 0, 0, financeScreenWidth(), specialRowHeight });
        cell->contentView()->addSubview(holder);
        // When both flags are set the no-network view wins, since an empty list says nothing after
        // a failed load.
        if (isShowNoNet) {
            WeakRef<TLFOneWListVC> weakSelf = self<TLFOneWListVC>();
            showNoNetWithTitle(std::nullopt, std::nullopt, holder, [weakSelf](long) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->reloadFirstPage();
            });
        } else {
            showEmptyViewWithImg(nullptr, std::nullopt, holder);
        }
        return cell;
    }
    auto row = std::dynamic_pointer_cast<TLCJROneWGoodCell>(
        tableView.dequeueReusableCellWithIdentifier(TLCJROneWGoodCell::identifier));
    if (!row) {
        row = std::make_shared<TLCJROneWGoodCell>();
        row->initWithStyle(UITableViewCellStyle::Default, TLCJROneWGoodCell::identifier, self<NSObject>());
    }
    row->setIndexPath(indexPath);
    auto first = static_cast<size_t>(indexPath.row()) * 2;
    // Row 3 shows goods 6 and 7; with 7 goods in the list the second is past the end and comes
    // back null.
    auto goodsAt = [&](size_t index) { return index < maryGoodList.size() ? maryGoodList[index] : nullptr; };
    auto timeOf = [&](const Ref<TLMOneWGoodInf>& goods) {
        return goods ? timerOne->timeHas(std::atof(goods->leftPublishedTime.c_str()), 0L) : std::string();
    };
    // Both halves are set even when the second is null, so a reused row doesn't keep the goods or
    // time of its former place.
    row->setModGoodInf1(goodsAt(first));
    row->setStrTime1(timeOf(goodsAt(first)));
    row->setModGoodInf2(goodsAt(first + 1));
    row->setStrTime2(timeOf(goodsAt(first + 1)));
    return row;
}

std::optional<CGFloat> TLFOneWListVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return isShowEmpty || isShowNoNet ? specialRowHeight : fltCellH;
}

// A grouped table takes a height of 0 as a request for its default, so a tiny value is used to get
// practically no header.
std::optional<CGFloat> TLFOneWListVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 0.001; }

void TLFOneWListVC::scrollViewWillBeginDragging(UIScrollView& scrollView)
{
    scrollViewWillBeginDraggingSupperVC(scrollView);
    // The list's position was worked out from the scroll offset when it opened, so it would no
    // longer line up once the table moves.
    hiddenGoodTypeList();
}

void TLFOneWListVC::scrollViewDidScroll(UIScrollView& scrollView) { scrollViewDidScrollSupperVC(scrollView); }
