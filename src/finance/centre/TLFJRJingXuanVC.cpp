/*
 * Loads and shows a finance home page built from two sources: the product list in modelJRList and
 * the promotional content in modAdDB. reqListAndCMS starts both loads under one Cycle, their
 * answers meet in loadAnswered, and cycleEnded then fills the table or reports the failure. The
 * table has a fixed set of sections, whose row counts, heights and headers are worked out
 * separately from the same models and so must agree with each other. A timer sends elapsed seconds
 * to the visible draw cell, and the buy path swaps single goods inside the loaded list. Some cells
 * and helpers are created by class name and driven by selector, so the page also works when they
 * are absent.
 */
#include "src/finance/centre/TLFJRJingXuanVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/bookings/TLMJRBookedInf.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLCJRAdView.h"
#include "src/finance/centre/TLCJRWQDInfCell.h"
#include "src/finance/centre/TLCJXLiCaiInfCell.h"
#include "src/finance/centre/TLCJXVipInfCell.h"
#include "src/finance/centre/TLMJRADImgMod.h"
#include "src/finance/centre/TLMJRADMessageMod.h"
#include "src/finance/centre/TLMJRAdDB.h"
#include "src/finance/centre/TLMJREntrance.h"
#include "src/finance/centre/TLMJRHomeEntranceDB.h"
#include "src/finance/centre/TLMJRJingXuanInf.h"
#include "src/finance/centre/TLMJRPackageDB.h"
#include "src/finance/centre/TLMJRPackageInf.h"
#include "src/finance/centre/TLMJRWQDInf.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/centre/TLRJRJingXuanInf.h"
#include "src/finance/crowdfunding/TLFZCHomePageActiveCell.h"
#include "src/finance/crowdfunding/TLFZCHomePageAdItemModel.h"
#include "src/finance/draws/TLMOneWGoodInf.h"
#include "src/finance/qianhe/TLMBigSmallImg.h"
#include "src/finance/qianhe/TLMFloorImg.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/RequestFailure.h"
#include "src/network/ServiceHosts.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSArray.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITabBarController.h"

#include <nlohmann/json.hpp>

namespace {

// Gives null when the call carried too few arguments, so the methods that receive the goods check
// for null themselves.
Ref<TLMOneWGoodInf> goodsArgument(const Values& arguments, size_t index = 0)
{
    return index < arguments.size() ? arguments[index].objectAs<TLMOneWGoodInf>() : nullptr;
}

// A class method's number by name; 0 while the class is not in the program.
double classHeight(const char* className, const char* selector, Values arguments = {})
{
    auto& registry = ClassRegistry::shared();
    if (!registry.respondsToClassCall(className, selector))
        return 0;
    // An answer that holds no JSON falls back to 0, the same as a missing class.
    return JsonDescription::floatValue(registry.perform(className, selector, std::move(arguments)).jsonOr(Json(0)));
}

// packageNo to the seconds passed, as the draw strip reads it.
Json passedSeconds(const std::map<std::string, double>& elapsedSeconds)
{
    Json passed = Json::object();
    for (const auto& [packageNo, seconds] : elapsedSeconds)
        passed[packageNo] = seconds;
    return passed;
}

// Skips the call when the target is null or does not know the selector. Objects made by class name
// can therefore be used without a check at each call, but a misspelt selector passes silently too.
void sendIfAnswered(const Ref<NSObject>& target, const char* selector, Values arguments)
{
    if (target && target->respondsToSelector(selector))
        target->performSelector(selector, std::move(arguments));
}

}

// Makes these methods callable by selector string, with the arguments unpacked here. Cells and
// helpers that know the page only as a plain object can reach it this way, so the strings must
// stay exactly as their callers spell them.
TULO_REGISTER_CLASS(TLFJRJingXuanVC,
    TULO_METHOD("btnToWQDChargeVC:",
        [](TLFJRJingXuanVC& screen, const Values&) {
            screen.btnToWQDChargeVC();
            return Value();
        }),
    TULO_METHOD("btnJinRongBookClick:",
        [](TLFJRJingXuanVC& screen, const Values&) {
            screen.btnJinRongBookClick();
            return Value();
        }),
    TULO_METHOD("btnMessageLoopClick:",
        [](TLFJRJingXuanVC& screen, const Values& arguments) {
            auto sender = arguments.empty() ? nullptr : arguments[0].objectAs<UIView>();
            // The tag of the tapped view is what selects the message, so a call without a view is
            // dropped.
            if (sender)
                screen.btnMessageLoopClick(static_cast<long>(sender->tag));
            return Value();
        }),
    TULO_METHOD("jumpToOneWinningGoodDetailVC:",
        [](TLFJRJingXuanVC& screen, const Values& arguments) {
            screen.jumpToOneWinningGoodDetailVC(goodsArgument(arguments));
            return Value();
        }),
    TULO_METHOD("btnOneWinningBuy:",
        [](TLFJRJingXuanVC& screen, const Values& arguments) {
            screen.btnOneWinningBuy(goodsArgument(arguments));
            return Value();
        }),
    TULO_METHOD("updateModOneWinningGoodInf:index:", [](TLFJRJingXuanVC& screen, const Values& arguments) {
        auto index = arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json();
        // A missing or non-numeric index is ignored here. Falling back to 0 at this point would
        // overwrite the first goods in the list.
        if (index.is_number())
            screen.updateModOneWinningGoodInf(goodsArgument(arguments), JsonNumber::integerOr<long>(index, 0));
        return Value();
    }))

// The list request's blocks hold the cycle, so the cycle knows the request only weakly (the page keeps it).
struct TLFJRJingXuanVC::Cycle : FinanceLoadCycle {
    WeakRef<TLRJRJingXuanInf> list;
    RequestFailure listFailure; // Why the products did not come, told once the cycle ends.
};

TLFJRJingXuanVC::~TLFJRJingXuanVC()
{
    // The timer is a shared object and could outlive the page, so it is stopped explicitly. It is
    // null if initVariable has not run.
    if (timer)
        timer->stopTimer();
}

// Creates the helpers that the rest of the page uses without null checks: modJumpDB and modCheckDB
// for taps, and timer in cycleEnded. It must therefore run before the first load or tap.
void TLFJRJingXuanVC::initVariable()
{
    strPageName = pageName;
    intCountInf = 0;
    modJumpDB = std::make_shared<TLMJRHomeEntranceDB>();
    modJumpDB->initWithVCSuper(self<SBViewController>(), strPageName);
    modCheckDB = std::make_shared<TLMJRPackageDB>();
    modCheckDB->initWithVC(self<SBViewController>());
    modCheckDB->strPageName = strPageName;
    timer = std::make_shared<TLCTimer>();
    // The ticks come back through tldOpDelayTimeSingleObject.
    timer->delegate = self<TLFJRJingXuanVC>();
}

void TLFJRJingXuanVC::initMainViews()
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    // The table starts 64 points from the top and ends 49 points above the bottom. On a screen 667
    // points high it is 667 - 64 - 49 = 554 points high.
    createTableViewWithFrame(
        CGRect { 0, 64, screen.width, screen.height - 64 - 49 }, UITableViewStyle::Grouped, true, false, false);
    createUpToTopButton();
}

void TLFJRJingXuanVC::viewDidLoad()
{
    TLFJRHomeBaseVC::viewDidLoad();
    reqListAndCMS(true);
}

void TLFJRJingXuanVC::viewDidAppear(bool animated)
{
    TLFJRHomeBaseVC::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFJRJingXuanVC::btnClickBack(UIControl& sender)
{
    // Pops the navigation controller that holds the tab bar controller, not the one inside this
    // tab, so going back leaves the whole tabbed centre. Outside such a centre the base class
    // decides.
    auto centre = tabBarController();
    auto holder = centre ? centre->navigationController() : nullptr;
    if (holder)
        holder->popToRootViewControllerAnimated(true);
    else
        TLFJRHomeBaseVC::btnClickBack(sender);
}

// MARK: - Loading

void TLFJRJingXuanVC::reqListAndCMS(bool showProgress)
{
    // Each load gets its own cycle, and _cycle names the current one. Both answers carry the cycle
    // they were started for, so an answer from an earlier load can be told apart from a current
    // one.
    auto cycle = std::make_shared<Cycle>();
    cycle->showProgress = showProgress;
    _cycle = cycle;
    // The counter is shared by successive cycles, so it has to start again from zero before either
    // load can answer.
    intCountInf = 0;
    if (showProgress)
        tuloShowHUD(true, false, "");

    hiddenWarningView();
    WeakRef<TLFJRJingXuanVC> weakSelf = self<TLFJRJingXuanVC>();
    // Both loads share this block. It keeps the cycle alive until they answer but holds the page
    // weakly, so an answer after the page has gone does nothing.
    auto answered = [weakSelf, cycle](bool failed) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->loadAnswered(cycle, failed);
    };
    // A newer cycle cancels this content load, whose answer then never comes: the newer cycle ends in its place.
    financeLoadContent(modAdDB, TLMJRAdDB::Featured, answered);

    reqJX = std::make_shared<TLRJRJingXuanInf>();
    reqJX->setReqMode(1);
    // Must be set before sending: cycleEnded finds the products through this reference. The strong
    // reference in reqJX is what keeps the request alive until then.
    cycle->list = reqJX;
    reqJX->reqSuccess([answered](TLBaseDataRequest&, long long) { answered(false); },
        [answered, cycle](TLBaseDataRequest&, long long) {
            // The reason is read while the failure is being reported and stored in the cycle,
            // because the message may have to wait until the content load has answered too.
            cycle->listFailure = RequestFailure::beingReported();
            answered(true);
        },
        nullptr);
}

void TLFJRJingXuanVC::loadAnswered(const std::shared_ptr<Cycle>& cycle, bool failed)
{
    // The cycle is compared with the current one and the answer is counted in intCountInf; the
    // page is updated only when answeredFor says this cycle is complete.
    if (cycle->answeredFor(failed, _cycle.get(), intCountInf))
        cycleEnded(*cycle);
}

void TLFJRJingXuanVC::cycleEnded(const Cycle& cycle)
{
    tuloShowHUD(false);
    // What is shown stays when only the products, or a pull, did not come: the page says so, and a pull asks again.
    if (cycle.listFailure.kind != RequestFailure::Kind::None && (cycle.failures < 2 || !cycle.showProgress))
        showToastWithMessage(cycle.listFailure.message());
    // Both loads failed. A first load shows the reload page, while a pull leaves the present rows
    // in place and has already shown its toast. Returning here keeps modelJRList and the running
    // draw times untouched.
    if (cycle.failures >= 2) {
        if (cycle.showProgress)
            showNoNetOnSelfWithReload(&TLFJRJingXuanVC::reqListAndCMS, true);
        // The title is replaced only when empty, so one set by an earlier load survives a failed
        // refresh.
        if (strNavTitle().empty())
            setStrNavTitle(fallbackTitle);
        didLoadFinishTableView();
        return;
    }
    // One failure or none leads here. If the products are null, the product sections have no rows
    // except Booking, whose row is hidden by its height.
    auto list = cycle.list.lock();
    modelJRList = list ? list->modelJRList : nullptr;
    // The promotion block is updated before the reload because the height of the Wallet header
    // depends on the height of viewAd.
    req_JRHomeADSuccess();
    if (sbTableView)
        sbTableView->reloadData();
    // The start times of the previous list are dropped before the new ones are added; otherwise
    // goods no longer listed would go on being timed.
    timer->removeAllBeginTimes();
    if (modelJRList && !modelJRList->yYGoList.empty())
        addOneWinningGoods(modelJRList->yYGoList, modelJRList->serverTime);
    didLoadFinishTableView();
}

void TLFJRJingXuanVC::req_JRHomeADSuccess()
{
    // The banner block keeps this callback for later taps, so it must not hold the page strongly.
    WeakRef<TLFJRJingXuanVC> weakSelf = self<TLFJRJingXuanVC>();
    financeShowPromotionBlock(viewAd, modAdDB, *this, std::string(fallbackTitle), [weakSelf](long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->bannerClicked(index);
    });
}

void TLFJRJingXuanVC::didBeginLoadData(PullRefreshView& view)
{
    // Other pull directions load nothing, since the lists arrive whole in one answer.
    if (view.pullType() != PullRefreshView::pullDown)
        return;
    intCountInf = 0;
    // Passing false leaves out the progress display and makes a double failure end in a toast, not
    // in the reload page.
    reqListAndCMS(false);
}

// MARK: - Taps of the banner block and the headers

void TLFJRJingXuanVC::bannerClicked(long index)
{
    financeOpenBanner(modAdDB, index, self<UIViewController>(), strPageName);
}

void TLFJRJingXuanVC::btnMessageLoopClick(long tag)
{
    financeOpenMessage(modAdDB, tag, self<UIViewController>(), strPageName);
}

void TLFJRJingXuanVC::tldReSelectedItem(long index)
{
    financeOpenEntrance(modAdDB, index, self<TLFJRHomeBaseVC>(), modJumpDB);
}

// The kinds are the numbers that tableViewViewForHeaderInSection gives to setEnumJRJump: 6 for
// Newcomer, 8 for Booking, 7 for Featured, 5 for QianHe, 9 for OneYuan and 3 for Crowdfunding. A
// number changed in one place must be changed in the other, or the header opens the wrong page or
// none.
void TLFJRJingXuanVC::tldReJumpToNextView(long long kind)
{
    auto screen = self<UIViewController>();
    switch (kind) {
    case 3:
        modJumpDB->jumpToZCHomeFromNav(navigationController(), strPageName);
        break;
    case 5:
        financeSelectTab(financeCentreOf(screen), 2, strPageName);
        break;
    case 6:
        TLMJinRongFManager::pushCommonWebView(screen,
            Json(ServiceHosts::setting("TLComUtil.host.wap.production") + "/finance_new_problem.html"),
            Json("新手专区说明"), strPageName);
        break;
    case 7:
        financeSelectTab(financeCentreOf(screen), 1, strPageName);
        break;
    case 8:
        // The address comes with the product list, so before a load, or without booking data, the
        // tap does nothing.
        if (modelJRList && modelJRList->orderFinaceInfo)
            TLMJinRongFManager::pushCommonWebView(
                screen, Json(modelJRList->orderFinaceInfo->orderFinaceDescUrl), Json("预约理财说明"), strPageName);
        break;
    case 9:
        TLMJinRongFManager::pushToJROneWinningHomeVC(screen, strPageName);
        break;
    default:
        break;
    }
}

void TLFJRJingXuanVC::btnToWQDChargeVC() { modJumpDB->jumpWQDCharge(); }

void TLFJRJingXuanVC::btnJinRongBookClick() { modJumpDB->jumpJinRongBookVC(); }

// MARK: - One-yuan draws

void TLFJRJingXuanVC::addOneWinningGoods(const std::vector<Ref<TLMOneWGoodInf>>& goods, const std::string& serverTime)
{
    // Only goods in state "030" are timed. A list without them never starts the timer from here.
    for (auto& item : goods) {
        if (!item || item->apiPackageStat != "030")
            continue;
        // The server's time is the starting point, so a wrong device clock does not shift the
        // start. The package number is the key under which the elapsed seconds are later handed to
        // the cell.
        timer->addBeginTime(serverTime, "yyyyMMddHHmmss", item->packageNo);
        if (!timer->isStart())
            timer->startTimer();
    }
}

// Called by the timer with the seconds passed per package number. Only cells on screen are told;
// one that scrolls in later gets the current values in tableViewCellForRowAtIndexPath.
void TLFJRJingXuanVC::tldOpDelayTimeSingleObject(const std::map<std::string, double>& elapsedSeconds)
{
    if (!sbTableView)
        return;
    auto passed = passedSeconds(elapsedSeconds);
    for (auto& cell : sbTableView->visibleCells())
        if (cell && cell->isKindOfClass("TLCJRHomeOneWCell"))
            sendIfAnswered(cell, "setDicTimePass:", { Value(passed) });
}

void TLFJRJingXuanVC::jumpToOneWinningGoodDetailVC(const Ref<TLMOneWGoodInf>& goods)
{
    if (!goods)
        return;
    Json params { { "packageNo", goods->packageNo } };
    auto user = TLFUserInfo::shared();
    // The user number is added only for a logged-in user; the detail page opens without it
    // otherwise.
    if (financeUserLoggedIn() && user)
        params["userNo"] = user->profileID;
    TLMJinRongFManager::pushToHybirdAppUrl(
        ServiceHosts::setting("TLFSchemeData.host.finance.production") + "/hybrid/duobao/detail.html", params,
        self<UIViewController>(), false, Value());
}

// The state of the goods decides what a tap does. "060" fetches newer goods and puts them in place
// of the tapped ones, "020" runs the order check and may open the purchase view, and a tap in
// another state is ignored.
void TLFJRJingXuanVC::btnOneWinningBuy(const Ref<TLMOneWGoodInf>& goods)
{
    if (!goods)
        return;
    WeakRef<TLFJRJingXuanVC> weakSelf = self<TLFJRJingXuanVC>();
    auto& registry = ClassRegistry::shared();
    if (goods->apiPackageStat == "060") {
        // The helper is kept in a member because its answer comes later; a local reference would
        // end with this method.
        modOneWDetail = registry.create("TLMOneWGoodDetailDB");
        sendIfAnswered(modOneWDetail, "initWithSuperVC:", { Value(self<NSObject>()) });
        sendIfAnswered(modOneWDetail, "reqToGetNewGoodInfWithPackageNo:result:",
            { Value(goods->packageNo), Value(Value::Callback([weakSelf, goods](const Values& result) {
                 // The tapped goods are captured strongly because updateOneWGoodInf needs that
                 // same object to find its place in the list.
                 auto strongSelf = weakSelf.lock();
                 if (strongSelf)
                     strongSelf->updateOneWGoodInf(goods, goodsArgument(result),
                         result.size() > 1 ? result[1].jsonOr(Json("")).get<std::string>() : std::string());
                 return Value();
             })) });
        return;
    }
    if (goods->apiPackageStat != "020")
        return;
    modOneCheckDB = registry.create("TLMOneWCheckDB");
    sendIfAnswered(modOneCheckDB, "initWithSuperVC:", { Value(self<NSObject>()) });
    sendIfAnswered(modOneCheckDB, "reqCheckGoodWithCode:buyCount:buyMoney:result:",
        { Value(goods->packageNo), Value(), Value(), Value(Value::Callback([weakSelf, goods](const Values& result) {
             auto strongSelf = weakSelf.lock();
             if (!strongSelf)
                 return Value();
             auto check = result.empty() ? nullptr : result[0].object();
             auto serverTime = result.size() > 1 ? result[1].jsonOr(Json("")) : Json("");
             // Stored even when null, so the result of an earlier check does not linger after one
             // that brought nothing.
             strongSelf->modOneWinningCheck = check;
             if (!check)
                 return Value();
             // The flag is compared as a JSON string: "1" allows the order, while the number 1
             // would not match.
             if (check->valueForKey("enablePlaceOrder").jsonOr(Json()) == Json("1")) {
                 // The purchase view is created on the first permitted order and reused
                 // afterwards, so it is added to the page only once.
                 if (!strongSelf->vPop) {
                     strongSelf->vPop = ClassRegistry::shared().create("TLCOneWPopView");
                     sendIfAnswered(strongSelf->vPop, "initWithSuperVC:", { Value(strongSelf->self<NSObject>()) });
                     if (auto popView = std::dynamic_pointer_cast<UIView>(strongSelf->vPop))
                         strongSelf->view()->addSubview(popView);
                 }
                 // The check is set before the view is shown, so a reused view does not appear
                 // with the data of the previous goods.
                 sendIfAnswered(strongSelf->vPop, "setModCheck:", { Value(check) });
                 sendIfAnswered(strongSelf->vPop, "showPopView", {});
                 return Value();
             }
             // The order is refused. The goods sent with the check carry the reason, and they also
             // replace the tapped goods so that the list shows their current state.
             auto packageInfo = check->valueForKey("packageInfo").objectAs<TLMOneWGoodInf>();
             auto error = packageInfo ? Json(packageInfo->strError) : Json();
             if (error.is_string() && !error.get<std::string>().empty())
                 strongSelf->showToastWithMessage(error.get<std::string>());
             strongSelf->updateOneWGoodInf(
                 goods, packageInfo, serverTime.is_string() ? serverTime.get<std::string>() : std::string());
             return Value();
         })) });
}

// Puts fresh goods in the place of the tapped ones, then updates the timer and the visible cell.
// The match is by object, not by package number: if the list was reloaded while the request ran,
// the tapped object is no longer in it and the late answer is dropped.
void TLFJRJingXuanVC::updateOneWGoodInf(
    const Ref<TLMOneWGoodInf>& tapped, const Ref<TLMOneWGoodInf>& fresh, const std::string& serverTime)
{
    if (!modelJRList || !fresh)
        return;
    auto goods = modelJRList->yYGoList;
    auto found = std::find(goods.begin(), goods.end(), tapped);
    if (found == goods.end())
        return;
    *found = fresh;
    modelJRList->yYGoList = goods;
    // Goods that have just moved to "030" need a start time now, as the list as a whole is not
    // scanned again until the next load.
    addOneWinningGoods({ fresh }, serverTime);
    // The iterator points into the local copy, so the index is counted from that copy: a match on
    // the third goods gives 2.
    auto index = static_cast<long>(found - goods.begin());
    // One cell in row 0 holds the whole set of goods, so it is told which index changed. Off
    // screen there is no cell and the call is skipped; the list already has the new goods for when
    // the cell is built.
    auto cell = sbTableView ? sbTableView->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, OneYuan)) : nullptr;
    sendIfAnswered(cell, "reloadGoodInfWithIndex:ary:",
        { Value(static_cast<long long>(index)), Value(NSArray::arrayWithObjects(modelJRList->yYGoList)) });
}

// Changes only the list and does not refresh the table. An index outside it is ignored: with three
// goods, 0 to 2 are accepted.
void TLFJRJingXuanVC::updateModOneWinningGoodInf(const Ref<TLMOneWGoodInf>& goods, long index)
{
    if (!modelJRList || !goods || index < 0 || index >= static_cast<long>(modelJRList->yYGoList.size()))
        return;
    modelJRList->yYGoList[static_cast<size_t>(index)] = goods;
}

// MARK: - Table

long TLFJRJingXuanVC::qianHeRowCount() const { return (qianHeShowsBigSmall() ? 1 : 0) + (qianHeShowsFloor() ? 1 : 0); }

// Together with qianHeShowsFloor this decides the QianHe rows. Row count, cell content and row
// height all use the pair, so a change to either condition reaches all three.
bool TLFJRJingXuanVC::qianHeShowsBigSmall() const
{
    return modAdDB && modAdDB->modQHBigSmallInf && modAdDB->modQHBigSmallInf->imgNum >= 1;
}

bool TLFJRJingXuanVC::qianHeShowsFloor() const
{
    return modAdDB && modAdDB->modQHFloorInf && !modAdDB->modQHFloorInf->imgList.empty();
}

std::optional<long> TLFJRJingXuanVC::numberOfSectionsInTableView(UITableView&) { return sectionCount; }

long TLFJRJingXuanVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    auto list = modelJRList;
    switch (section) {
    case Wallet:
        return list && list->wqdInfo ? 1 : 0;
    case Newcomer:
        return list ? static_cast<long>(list->vipList.size()) : 0;
    case Booking:
        // This section reports a row even without booking data; the height and footer methods hide
        // it in that case.
        return 1;
    case Featured:
        return list ? static_cast<long>(list->choicenessList.size()) : 0;
    // Between 0 and 2 rows: one for the big and small images, one for the floor images.
    case QianHe:
        return qianHeRowCount();
    case OneYuan:
        // The goods share a single row, however many there are; Crowdfunding does the same with
        // its adverts.
        return list && !list->yYGoList.empty() ? 1 : 0;
    case Crowdfunding:
        return list && !list->advertList.empty() ? 1 : 0;
    default:
        return 0;
    }
}

// Supplies a cell for a class known only by name: a queued one if there is one, else a new one
// from the registry, else a blank cell. It never returns null, so the table always gets a cell.
Ref<UITableViewCell> TLFJRJingXuanVC::namedCell(UITableView& tableView, const char* className, const char* identifier)
{
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (cell)
        return cell;
    cell = std::dynamic_pointer_cast<UITableViewCell>(ClassRegistry::shared().create(className));
    if (!cell) {
        // Not in the program: an empty row of no height.
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        return cell;
    }
    // Cells with the longer initialiser also receive the page, which they need to call back to it.
    // The selector takes the style as a number, hence the 0.
    if (cell->respondsToSelector("initWithStyle:reuseIdentifier:vcSuper:"))
        cell->performSelector("initWithStyle:reuseIdentifier:vcSuper:",
            { Value(0LL), Value(std::string(identifier)), Value(self<NSObject>()) });
    else
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    return cell;
}

Ref<UITableViewCell> TLFJRJingXuanVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto list = modelJRList;
    auto row = static_cast<size_t>(indexPath.row());
    Ref<UITableViewCell> cell;
    switch (indexPath.section()) {
    case Wallet: {
        auto wallet
            = std::dynamic_pointer_cast<TLCJRWQDInfCell>(tableView.dequeueReusableCellWithIdentifier("WQDIdentify"));
        if (!wallet) {
            wallet = std::make_shared<TLCJRWQDInfCell>();
            wallet->initWithStyle(UITableViewCellStyle::Default, "WQDIdentify", self<NSObject>());
        }
        // Set on every pass, null included, so a reused cell does not keep the data of an earlier
        // load.
        wallet->setModWQD(list ? list->wqdInfo : nullptr);
        cell = wallet;
        break;
    }
    case Newcomer: {
        auto vip = std::dynamic_pointer_cast<TLCJXVipInfCell>(
            tableView.dequeueReusableCellWithIdentifier("JingXuanVipIden"));
        if (!vip) {
            vip = std::make_shared<TLCJXVipInfCell>();
            vip->initWithStyle(UITableViewCellStyle::Default, "JingXuanVipIden");
        }
        // A row past the end of the list gives a null model and not an out-of-range read.
        vip->setModJRPackage(list && row < list->vipList.size() ? list->vipList[row] : nullptr);
        vip->setIndexPath(indexPath);
        cell = vip;
        break;
    }
    case Featured: {
        auto featured = std::dynamic_pointer_cast<TLCJXLiCaiInfCell>(
            tableView.dequeueReusableCellWithIdentifier("JingXuanLiCaiInfIdentify"));
        if (!featured) {
            featured = std::make_shared<TLCJXLiCaiInfCell>();
            featured->initWithStyle(UITableViewCellStyle::Default, "JingXuanLiCaiInfIdentify");
        }
        featured->setModJRPackage(list && row < list->choicenessList.size() ? list->choicenessList[row] : nullptr);
        featured->setIndexPath(indexPath);
        cell = featured;
        break;
    }
    case Booking:
        cell = namedCell(tableView, "TLCJRBookInfCell", "bookLiCaiInfIdentify");
        // Without booking data the cell keeps what it had, which goes unseen because the row then
        // has no height.
        if (list && list->orderFinaceInfo)
            sendIfAnswered(cell, "setModBook:", { Value(list->orderFinaceInfo) });
        break;
    case QianHe: {
        cell = namedCell(tableView, "TLCQHFloorCell", "TLJRQHSmallBigFloorIdentifier");
        sendIfAnswered(cell, "setStrPageName:", { Value(pageName) });
        sendIfAnswered(cell, "setStrTempletName:", { Value("千合") });
        sendIfAnswered(cell, "setStrFloorActionName:", { Value("途洛金融首页") });
        // Row 0 shows the big and small images if there are any. With both kinds present, row 1 is
        // the floor; with only a floor, row 0 falls through to it.
        // tableViewHeightForRowAtIndexPath repeats this choice, and the two must stay the same.
        if (row == 0 && qianHeShowsBigSmall())
            sendIfAnswered(cell, "setModBigSmallInf:", { Value(modAdDB->modQHBigSmallInf) });
        else if (modAdDB && modAdDB->modQHFloorInf)
            sendIfAnswered(cell, "setModFloorImg:", { Value(modAdDB->modQHFloorInf) });
        break;
    }
    case OneYuan: {
        cell = namedCell(tableView, "TLCJRHomeOneWCell", "TLJROneWinningIdentifier");
        sendIfAnswered(cell, "setAryGoods:",
            { Value(NSArray::arrayWithObjects(list ? list->yYGoList : std::vector<Ref<TLMOneWGoodInf>> {})) });
        // Gives the cell the elapsed seconds at once, so it need not wait for the next tick to
        // show the right time.
        sendIfAnswered(cell, "setDicTimePass:", { Value(passedSeconds(timer->mdicTimeinv())) });
        break;
    }
    case Crowdfunding: {
        auto active = std::dynamic_pointer_cast<TLFZCHomePageActiveCell>(
            tableView.dequeueReusableCellWithIdentifier("TLFZCHomePageActiveCell"));
        if (!active)
            active = std::dynamic_pointer_cast<TLFZCHomePageActiveCell>(TLFZCHomePageBaseCell::getCellWithStyle(
                UITableViewCellStyle::Default, "TLFZCHomePageActiveCell", self<UIViewController>()));
        active->setIsDivider(false);
        active->style = 1;
        active->setAryZCAd(list ? list->advertList : std::vector<Ref<TLFZCHomePageAdItemModel>> {});
        // The cell stores the block and may be reused for long, so it refers to the jump helper
        // weakly.
        WeakRef<TLMJRHomeEntranceDB> weakJump = modJumpDB;
        active->blockAd = [weakJump](const std::string& content, long long type) {
            if (auto jump = weakJump.lock())
                jump->jumpFromZCAd(content, type);
        };
        cell = active;
        break;
    }
    default:
        cell = namedCell(tableView, "", "empty");
        break;
    }
    // Covers the cells made by name as well; those not derived from SBTableViewCell have no index
    // path to set.
    if (auto base = std::dynamic_pointer_cast<SBTableViewCell>(cell))
        base->setIndexPath(indexPath);
    return cell;
}

std::optional<CGFloat> TLFJRJingXuanVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto list = modelJRList;
    switch (indexPath.section()) {
    case Wallet:
        return 155;
    case Newcomer:
        return 69;
    case Booking:
        // The row is always counted, so its height carries both conditions: booking data must have
        // come and the cell class must exist. Otherwise a blank cell would take up 125 points.
        return list && list->orderFinaceInfo && ClassRegistry::shared().find("TLCJRBookInfCell") ? 125
                                                                                                 : financeNoHeight;
    case Featured:
        return 74;
    case QianHe: {
        // Measures the model that the cell for this row will be given, since the height depends on
        // which of the two it is.
        auto showsBigSmall = indexPath.row() == 0 && qianHeShowsBigSmall();
        Value model = showsBigSmall ? Value(modAdDB->modQHBigSmallInf)
                                    : (modAdDB && modAdDB->modQHFloorInf ? Value(modAdDB->modQHFloorInf) : Value());
        return classHeight("TLCQHFloorCell", "getCellHeightWith:", { model });
    }
    case OneYuan:
        return list && !list->yYGoList.empty() ? classHeight("TLCJRHomeOneWCell", "getOneWScrollCellHeight")
                                               : financeNoHeight;
    case Crowdfunding:
        // The height follows the screen width: 375 points wide gives 375 * 0.55 = 206.25.
        return list && !list->advertList.empty() ? financeScreenWidth() * 0.55 : financeNoHeight;
    default:
        return financeNoHeight;
    }
}

std::optional<CGFloat> TLFJRJingXuanVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    auto list = modelJRList;
    switch (section) {
    case Wallet:
        // Only a gap below the promotion block, wanted when that block is really showing
        // something; it has no header view.
        return viewAd && viewAd->frame().size.height > 1 ? 10 : financeNoHeight;
    case Newcomer:
        return list && !list->vipList.empty() ? 50 : financeNoHeight;
    case Booking:
        return list && list->orderFinaceInfo ? 50 : financeNoHeight;
    case Featured:
        return list && !list->choicenessList.empty() ? 50 : financeNoHeight;
    case QianHe:
        return qianHeRowCount() > 0 ? 50 : financeNoHeight;
    case OneYuan:
        return list && !list->yYGoList.empty() ? 50 : financeNoHeight;
    case Crowdfunding:
        return list && !list->advertList.empty() ? 50 : financeNoHeight;
    default:
        return financeNoHeight;
    }
}

std::optional<CGFloat> TLFJRJingXuanVC::tableViewHeightForFooterInSection(UITableView& tableView, long section)
{
    // The row count alone is not enough for Booking, which reports one row even when empty, so its
    // footer also needs the booking data.
    if (section == Booking || section == OneYuan || section == Crowdfunding || section == Wallet)
        return tableViewNumberOfRowsInSection(tableView, section) > 0
                && (section != Booking || (modelJRList && modelJRList->orderFinaceInfo))
            ? 10
            : financeNoHeight;
    return tableViewNumberOfRowsInSection(tableView, section) > 0 ? 10 : financeNoHeight;
}

Ref<UIView> TLFJRJingXuanVC::tableViewViewForHeaderInSection(UITableView& tableView, long section)
{
    // A height below 1 means no header view. The check also protects the code below, which reads
    // the list and its booking data without testing them: the height method gives those sections
    // 50 only when the data is there.
    if (section == Wallet || !tableViewHeightForHeaderInSection(tableView, section).value_or(0)
        || *tableViewHeightForHeaderInSection(tableView, section) < 1)
        return nullptr;
    auto list = modelJRList;
    auto header = std::make_shared<TLCJRHeadView>();
    header->init();
    // The header reports taps to the page, which handles them in tldReJumpToNextView by the number
    // set below.
    header->delegate = self<TLFJRJingXuanVC>();
    switch (section) {
    case Newcomer:
        header->setEnumJRJump(6);
        header->setStrTitle(list->vipTitle);
        header->setStrDesc(list->vipMessage);
        header->setFltLineX(15);
        break;
    case Booking:
        header->setEnumJRJump(8);
        header->setStrTitle("预约理财");
        header->setFltLineX(15);
        header->setSYL(list->orderFinaceInfo->orderYield, list->orderFinaceInfo->orderYieldUnit);
        break;
    case Featured:
        header->setEnumJRJump(7);
        header->setStrTitle("精选理财");
        header->setStrDesc("");
        header->setFltLineX(15);
        break;
    case QianHe:
        header->setEnumJRJump(5);
        header->setStrTitle("千合");
        header->setStrDesc(modAdDB ? modAdDB->strQHCXY : std::string());
        break;
    case OneYuan:
        header->setEnumJRJump(9);
        header->setStrTitle(list->yYGoTitle);
        header->setStrDesc(list->yYGoMessage);
        break;
    case Crowdfunding:
        header->setEnumJRJump(3);
        header->setStrTitle("众筹");
        header->setStrDesc("");
        break;
    default:
        break;
    }
    return header;
}

// Handles taps on Wallet, Newcomer and Featured rows. Taps on rows of the other sections, or on a
// row beyond the current list, do nothing here.
void TLFJRJingXuanVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto list = modelJRList;
    auto row = static_cast<size_t>(indexPath.row());
    if (indexPath.section() == Wallet) {
        modJumpDB->jumpToWQDHomeVC();
    } else if (indexPath.section() == Newcomer && list && row < list->vipList.size()) {
        auto product = list->vipList[row];
        // The target page is created by class name and its properties are filled by name before it
        // is pushed. If it cannot be created, the tap has no effect; a null product passes an
        // empty package type.
        auto screen = financeScreen("TLFJRVipListVC",
            { { "prop27", Value("") }, { "strPackageType", Value(product ? product->packageType : std::string()) },
                { "strVipType", Value("020") } });
        if (screen)
            pushToSubVC(screen);
    } else if (indexPath.section() == Featured && list && row < list->choicenessList.size()) {
        // Featured products go through modCheckDB, not straight to a page, so that helper decides
        // how the detail page is opened.
        modCheckDB->jumpToPackageDetailPageWithInf(list->choicenessList[row], self<UIViewController>());
    }
}
