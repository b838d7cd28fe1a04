/*
 * Runs the shopping cart screen: it queries the cart, merges the ordinary and the overseas model
 * into one sectioned list and leads the selected goods to checkout. A cart model enters through
 * addSCModel, which picks the checkout type and stores the composed cart; reloadData redraws the
 * table, the totals bar and the edit button from it. Edit mode has its own list, and shownList
 * decides which one the table reads. The number of operations in the change queue's table gates
 * editing, refreshing, redrawing and checkout. That queue and the screen marks are shared with
 * other cart screens.
 */
#include "src/cart/TLFSCHomeVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/analytics/tables/TLFSCHomeMaiMa.h"
#include "src/cart/TLFSCHomeNetWorkManager.h"
#include "src/cart/TLFSCHomeRequest.h"
#include "src/cart/TLFSCInfoPlugModel.h"
#include "src/cart/TLMSCGoodsModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/TLMSCShopInfoModel.h"
#include "src/cart/views/CartViewSupport.h"
#include "src/cart/views/TLCSCHomeCartEmptyCell.h"
#include "src/cart/views/TLCSCHomeCell.h"
#include "src/cart/views/TLCSCHomeCellHeaderView.h"
#include "src/cart/views/TLCSCHomeDaPeiCell.h"
#include "src/cart/views/TLCSCHomeDefaultCell.h"
#include "src/cart/views/TLCSCHomeGuessLikeView.h"
#include "src/cart/views/TLCSCHomePromCell.h"
#include "src/cart/views/TLCSCHomeZongJiView.h"
#include "src/cart/views/TLCSCJieSuanSelectView.h"
#include "src/cart/views/TLMSCJieSuanSelectModel.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/network/TLCNetworkManager.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Keeps the interface mark of the last composed cart in the user defaults: addSCModel writes it,
// initVariable reads it back.
constexpr const char* cartSwitchDefaultsKey = "kSCIsSwitch2ZhuoYa";
constexpr const char* cartCollectionParamsNormal = "kCollectionOrDeleteParams4Normal";
constexpr const char* cartCollectionParamsHaiWaiGou = "kCollectionOrDeleteParams4HaiWaiGou";
// Compared with the reply's failReason as well as shown to the user, so any change of wording
// stops the match in quJieSuanWithCond.
constexpr const char* cartChangedReason = "您购物车商品发生了变化，请重新加载购物车。";
// Points.
constexpr double cartNavBarHeight = 64;
constexpr double cartTabBarHeight = 49;
constexpr double cartTotalsBarHeight = 46;
constexpr double cartLoginBannerHeight = 44;
constexpr double cartGuessLikeHeight = 192;
constexpr double cartGuessLikeFoldedHeight = 47;
constexpr double cartEmptyRowMinimum = 310;
// Stands for no height: UIKit's grouped tables take a plain 0 for a header or footer as a request
// for the default height.
constexpr double cartNearZeroHeight = 0.0001;
// The cart tab's index among the tabs.
constexpr long long cartTabIndex = 3;

// Marks shared by every cart screen of the process.
struct CartScreenMarks {
    // The empty-cart promotion has been asked for since the last appearance that clears it.
    bool promotionAsked { false };
    // A cart screen has built its navigation bar.
    bool barBuilt { false };
    // A combined cart has been set since the last disappearance of a cart screen.
    bool composedSinceDisappear { false };
};

CartScreenMarks& cartScreenMarks()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* marks = new CartScreenMarks;
    return *marks;
}

const std::vector<Ref<TLFSCGoodsPlugModel>>& noCartRows()
{
    // Static because rowsInSection returns a reference, which must outlive the call.
    static const std::vector<Ref<TLFSCGoodsPlugModel>> none;
    return none;
}

Value cartAskAppDelegate(std::string_view selector, Values arguments)
{
    auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
    // Without a delegate, or with one that lacks the selector, the answer is an empty Value, so
    // callers must allow for none.
    if (!delegate || !delegate->respondsToSelector(selector))
        return {};
    return delegate->performSelector(selector, std::move(arguments));
}

bool isCartGoodsRow(const TLFSCGoodsPlugModel& row)
{
    // The row lists also hold tips, promotion lines and separators; these two kinds are the ones
    // that stand for goods.
    return row.enumModelType == TLFSCGoodsPlugModel::goodsRow || row.enumModelType == TLFSCGoodsPlugModel::accessoryRow;
}

std::string cartCommerceItemID(const Ref<TLFSCGoodsPlugModel>& row)
{
    // A missing row or missing goods gives an empty text, so two such rows would compare equal;
    // updateTableViewVisualScope therefore tests for goods before comparing.
    return row && row->modelSCGoods() ? row->modelSCGoods()->commerceItemID : std::string();
}

}

TULO_REGISTER_CLASS(TLFSCHomeVC, TULO_PROPERTY(intFlag), TULO_PROPERTY(strCouDanSkuId),
    TULO_METHOD("superPageName:data:", [](TLFSCHomeVC& self, const Values& arguments) {
        auto* type = arguments.empty() ? nullptr : arguments[0].json();
        auto data = arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json();
        // A missing type becomes -1, which superPageName ignores because it accepts 0 alone.
        self.superPageName(type ? JsonNumber::integerOr<long long>(*type, -1) : -1, data);
        return Value();
    }))

TLFSCHomeVC::TLFSCHomeVC() = default;

TLFSCHomeVC::~TLFSCHomeVC() = default;

void TLFSCHomeVC::resetForTesting() { cartScreenMarks() = CartScreenMarks {}; }

void TLFSCHomeVC::viewDidLoad()
{
    intFlag = static_cast<long long>(TLSCCouDanScroll::None);
    isSupportShouShiBack = false;
    SBViewController::viewDidLoad();
    // Makes the first appearance ask for the promotion even in a pushed cart; viewWillAppear
    // clears the mark.
    _isNeedLoadGuessLike = true;
}

void TLFSCHomeVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Each appearance starts afresh: edit mode and a waiting checkout are dropped, the views are
    // made ready and the cart is queried. The views come before the query because initMainViews
    // throws away the cart of a former user.
    initVariable();
    initViews();
    requestSimultaneously4Normal_HaiWaiGou();
    // The tab cart asks on every appearance while no cart is pushed; pushed carts ask on their first only.
    auto& marks = cartScreenMarks();
    if (_isNeedLoadGuessLike) {
        marks.promotionAsked = false;
        _isNeedLoadGuessLike = false;
    } else if (!TLBAppInfo::shared()->isFromNavPush) {
        marks.promotionAsked = false;
    }
    // The mark is cleared and set again within one call, so it holds back just the appearances
    // that took neither branch above, such as the second one of a pushed cart.
    if (!marks.promotionAsked) {
        marks.promotionAsked = true;
        req_SCQueryInfo_URL_Type(TLSCReqInfoTypeRecommend, Json(), false);
    }
}

void TLFSCHomeVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(isTabCart(), true);
}

void TLFSCHomeVC::viewWillDisappear(bool animated) { SBViewController::viewWillDisappear(animated); }

void TLFSCHomeVC::viewDidDisappear(bool animated)
{
    SBViewController::viewDidDisappear(animated);
    // Makes the next composed cart, in whichever cart screen, set the table's inset again even if
    // the cart's emptiness has not changed.
    cartScreenMarks().composedSinceDisappear = false;
    auto manager = TLFSCHomeNetWorkManager::scHomeNetWorkManager();
    if (manager->dictOpCache().empty())
        return;
    // Cleaning up takes two steps. cancel gives back the held permits at once; 0.1 s later the
    // operations that have stopped executing leave the table, while those still executing stay in
    // it.
    manager->cancel();
    WeakRef<TLFSCHomeNetWorkManager> weakManager = manager;
    // The manager is held weakly, so the delayed step does not keep a replaced instance alive.
    DispatchQueue::global()->after(0.1, [weakManager] {
        if (auto strongManager = weakManager.lock())
            strongManager->removeOperationsNotExecuting();
    });
}

void TLFSCHomeVC::didReceiveMemoryWarning() { SBViewController::didReceiveMemoryWarning(); }

void TLFSCHomeVC::initVariable()
{
    _isEditing = false;
    _isNeedReloadProm = false;
    _isClickQJSWhileWaitHTTPCallBack = false;
    _isNeedJump2QJSWhileWillAppear = false;
    _isManualChoice = false;
    maryForComItemID.clear();
    hashTable4HeaderViews.clear();
    // The last known interface is assumed until addSCModel learns the current one from a reply.
    _isSwitch2ZhuoYa = TLBTool::getNSUserDefaultsBoolForKey(cartSwitchDefaultsKey);
    maiMa = std::make_shared<TLFSCHomeMaiMa>();
}

void TLFSCHomeVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFSCHomeVC::initNavView()
{
    createNavBarViewWithTitle("购物车");
    WeakRef<TLFSCHomeVC> weakSelf = self<TLFSCHomeVC>();
    // The action is stored in a control that this screen owns; a strong capture would keep the two
    // alive together.
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnBackClick(&sender);
    }));
    // The tab's own cart is not pushed, so it has no screen to go back to.
    if (auto back = superNavBarView->btnLeft())
        back->setHidden(isTabCart());
    createNavRightBtnWithItem(std::string("编辑"), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnEditShopCart(&sender);
    }));
    auto& marks = cartScreenMarks();
    // The first cart screen of the process hides the edit button until its cart is known; from
    // then on reloadDataWithSelected decides by whether the cart has shops.
    if (!marks.barBuilt) {
        marks.barBuilt = true;
        if (auto edit = superNavBarView->btnRight())
            edit->setHidden(true);
    }
}

void TLFSCHomeVC::initMainViews()
{
    auto user = TLFUserInfo::shared();
    auto profileID = user ? user->profileID : std::string();
    // strUserid holds the profile id of the previous appearance. It is empty on the first one, so
    // nothing is thrown away then.
    if (!strUserid.empty() && strUserid != profileID) {
        // Another user: nothing of the previous cart may show while the new query runs.
        if (sbTableView) {
            sbTableView->removeFromSuperview();
            sbTableView = nullptr;
        }
        _modelSCInfoComposed = nullptr;
        modelSCInfoHaiWaiGou = nullptr;
        modelSCInfoNormal = nullptr;
        // Set before resetTVEdgeInset runs below, which leaves no room for the totals bar when the
        // cart is empty.
        _isEmptyShopCart = true;
        if (auto bar = _viewZongJi.lock())
            bar->removeFromSuperview();
    }
    strUserid = profileID;
    CGRect frame { 0, cartNavBarHeight, CartViewSupport::cartScreenWidth(),
        CartViewSupport::cartScreenHeight() - cartNavBarHeight };
    if (!sbTableView) {
        createTableViewWithFrame(frame, UITableViewStyle::Grouped, true, false, false);
        sbTableView->allowsSelection = false;
    } else {
        sbTableView->setFrame(frame);
    }
    resetTVEdgeInset();
}

void TLFSCHomeVC::superPageName(long long type, const Json& data)
{
    if (type == 0)
        dict_superPageName = data;
}

void TLFSCHomeVC::btnBackClick(UIControl*)
{
    TLBAppInfo::shared()->isFromGoodsDetail = false;
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFSCHomeVC::btnEditShopCart(UIControl*)
{
    // The edit list is built from the composed cart, so editing that began before a running query
    // answered would work on an outdated cart.
    if (_isPullRefresh || _isSCReqLoading)
        return;
    // Pending changes keep the user from entering edit mode, not from leaving it; the way out
    // deals with them below.
    if (!_isEditing && operationsInFlight() != 0)
        return;
    _isEditing = !_isEditing;
    if (superNavBarView) {
        if (auto edit = superNavBarView->btnRight())
            edit->setTitle(_isEditing ? "完成" : "编辑", UIControlState::Normal);
    }
    auto composed = _modelSCInfoComposed;
    if (_isEditing) {
        aryModelSCInfo = composed ? TLFSCGoodsPlugModel::goodsPlugAryWithModelArray(composed->shopInfoList)
                                  : std::vector<TLFSCShopRowList> {};
        // The number of main lines at the start, compared on leaving to tell whether the cart has
        // to be asked for again.
        _intModelSCInfoArrayCountOfInit = composed ? static_cast<long long>(composed->intMainItemsInSC) : 0;
        reloadData();
        return;
    }
    // With 5 main lines at the start, 5 on leaving and nothing in flight a redraw is enough; 5 and
    // then 4, or a pending change, brings a new query.
    bool unchanged = operationsInFlight() == 0 && composed
        && _intModelSCInfoArrayCountOfInit == static_cast<long long>(composed->intMainItemsInSCOfEditing);
    if (unchanged)
        reloadData();
    else
        requestSimultaneously4Normal_HaiWaiGou();
}

const std::vector<TLFSCShopRowList>& TLFSCHomeVC::shownList() const
{
    static const std::vector<TLFSCShopRowList> none;
    // The result refers into a member, so it is valid until that list is next replaced; don't hold
    // it across addSCModel or a switch of the edit mode.
    if (_isEditing)
        return aryModelSCInfo;
    return _modelSCInfoComposed ? _modelSCInfoComposed->shopInfoList : none;
}

const std::vector<Ref<TLFSCGoodsPlugModel>>& TLFSCHomeVC::rowsInSection(long section) const
{
    const auto& list = shownList();
    // The table may still ask for sections of an earlier, longer cart; they read as sections
    // without rows.
    if (section < 0 || static_cast<std::size_t>(section) >= list.size())
        return noCartRows();
    return list[static_cast<std::size_t>(section)].rows;
}

Ref<TLFSCGoodsPlugModel> TLFSCHomeVC::rowAtIndexPath(const NSIndexPath& indexPath) const
{
    const auto& rows = rowsInSection(indexPath.section());
    // Null means that the list has no such row; the callers then draw a filler of height 0.
    if (indexPath.row() < 0 || static_cast<std::size_t>(indexPath.row()) >= rows.size())
        return nullptr;
    return rows[static_cast<std::size_t>(indexPath.row())];
}

std::optional<long> TLFSCHomeVC::numberOfSectionsInTableView(UITableView&)
{
    // An empty cart is one section with one row, the promotion cell, whether or not edit mode is
    // on.
    if (_isEmptyShopCart)
        return 1;
    return static_cast<long>(shownList().size());
}

long TLFSCHomeVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (_isEmptyShopCart)
        return 1;
    return static_cast<long>(rowsInSection(section).size());
}

Ref<UITableViewCell> TLFSCHomeVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    if (_isEmptyShopCart) {
        // The cell is built for the same height that tableViewHeightForRowAtIndexPath reports, so
        // both must go on using heightForEmptyCell.
        auto cell = TLCSCHomeCartEmptyCell::scHomeCartEmptyCellInTableView(tableView, heightForEmptyCell());
        cell->setModelSCEmptyProm(modelSCEmptyProm);
        funcHomeEmptyCellResponseToEvents(cell);
        return cell;
    }
    // While a reload is deferred the lists may have shrunk under the table: a row past them is an empty filler.
    return getCellWithModelType(rowAtIndexPath(indexPath), tableView, indexPath);
}

std::optional<CGFloat> TLFSCHomeVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (_isEmptyShopCart)
        return heightForEmptyCell();
    auto row = rowAtIndexPath(indexPath);
    return row ? heightForCellWithGoodsPlugModel(*row) : 0;
}

std::optional<CGFloat> TLFSCHomeVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    bool loggedIn = isLoggedIn();
    if (section == 0) {
        if (_isEmptyShopCart)
            return loggedIn ? cartNearZeroHeight : cartLoginBannerHeight;
        // The first header also carries the login banner while nobody is logged in: 50 + 44 = 94
        // points.
        return loggedIn ? 50 : 50 + cartLoginBannerHeight;
    }
    if (_isEmptyShopCart && loggedIn)
        return cartNearZeroHeight;
    return 60;
}

Ref<UIView> TLFSCHomeVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    auto header = std::make_shared<TLCSCHomeCellHeaderView>();
    header->initHeaderView(static_cast<unsigned long>(std::max(section, 0L)));
    header->section = section;
    bool isShopAllSelected = false;
    if (!_isEmptyShopCart) {
        const auto& list = shownList();
        auto index = static_cast<std::size_t>(section);
        if (section >= 0 && index < list.size()) {
            auto info = _modelSCInfoComposed ? _modelSCInfoComposed->modelSCInfo() : nullptr;
            // The two sources differ: editing takes the shop from its own list, whose sections may
            // shift, while the normal view relies on shopCartInfoList having the same order as the
            // shown sections.
            if (_isEditing)
                header->modelSCShopInfo = list[index].shop;
            else if (info && index < info->shopCartInfoList.size())
                header->modelSCShopInfo = info->shopCartInfoList[index];
            long mainCount = 0;
            if (_modelSCInfoComposed && index < _modelSCInfoComposed->aryShopMainGoodsCount.size())
                mainCount = _modelSCInfoComposed->aryShopMainGoodsCount[index];
            // Without a count for this section mainCount stays 0, and the check has to work with
            // that.
            isShopAllSelected
                = TLFSCInfoPlugModel::checkShopGoodsIsAllSelected(list[index], mainCount, _isEditing, false);
        }
    }
    header->setupPuTongShoppingCartCellHeaderViewWithStatus(
        _isEmptyShopCart, isLoggedIn(), section, _isEditing, isShopAllSelected, _isManualChoice);
    funcHeaderViewResponseToEvents(header, section);
    // Each request makes a new header, and the list holds headers weakly. Sweeping the dead ones
    // before adding keeps it from growing with every scroll.
    std::erase_if(hashTable4HeaderViews, [](const auto& entry) { return entry.expired(); });
    hashTable4HeaderViews.push_back(header);
    return header;
}

bool TLFSCHomeVC::hasGuessLikeFooter(long section) const
{
    if (!modelGuessLike || _isEditing)
        return false;
    // An empty list gives -1, which matches no section of the table, so no footer appears.
    long last = _isEmptyShopCart ? 0 : static_cast<long>(shownList().size()) - 1;
    return section == last;
}

std::optional<CGFloat> TLFSCHomeVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    // The height and the view are asked for separately, so both methods must decide through
    // hasGuessLikeFooter.
    if (!hasGuessLikeFooter(section))
        return cartNearZeroHeight;
    if (_isEmptyShopCart)
        return cartGuessLikeHeight;
    return heightForLastFooterView();
}

Ref<UIView> TLFSCHomeVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    if (!hasGuessLikeFooter(section))
        return nullptr;
    auto guessView = viewGuessView();
    guessView->setModelGuessLike(modelGuessLike);
    guessView->setFltFooterViewHeight(heightForLastFooterView());
    guessView->showBtnNeed2Hide(_isEmptyShopCart);
    if (_isEmptyShopCart) {
        // Replaces the height set above, which would be 47 for a folded strip; under an empty cart
        // the strip has its full 192 points, as the height method reports.
        guessView->setFltFooterViewHeight(cartGuessLikeHeight);
        guessView->animation2ShowPromGoodsAuto(true);
    }
    // Comes last, when the strip's model and final height are known.
    guessView->adjustGuessLikeSubviewsFrame();
    return guessView;
}

void TLFSCHomeVC::didBeginLoadData(PullRefreshView& view)
{
    // Pull type 0 is the pull-down header.
    if (view.pullType() != 0)
        return;
    // A refresh during editing or with changes pending ends at once without a query, as its reply
    // would replace a cart that is still being changed.
    if (_isEditing || operationsInFlight() != 0) {
        didLoadFinishTableView();
        return;
    }
    // Must be set before the query: controlPushLoadFinish ends the pull-down only while this mark
    // is on.
    setPullRefresh(true);
    requestSimultaneously4Normal_HaiWaiGouWithView(false);
}

void TLFSCHomeVC::setPullRefresh(bool isRefreshing)
{
    // Locks or frees the goods cells, headers and totals bar together, so that during a refresh no
    // change starts from a line that is about to be replaced.
    _isPullRefresh = isRefreshing;
    bool enabled = !isRefreshing;
    if (sbTableView) {
        for (auto& cell : sbTableView->visibleCells()) {
            if (std::dynamic_pointer_cast<TLCSCHomeCell>(cell))
                cell->userInteractionEnabled = enabled;
        }
    }
    for (auto& weakHeader : hashTable4HeaderViews) {
        if (auto header = weakHeader.lock())
            header->userInteractionEnabled = enabled;
    }
    if (auto bar = _viewZongJi.lock())
        bar->userInteractionEnabled = enabled;
}

void TLFSCHomeVC::maimaDataQueryHandle()
{
    if (!maiMa)
        maiMa = std::make_shared<TLFSCHomeMaiMa>();
    // The goods lines straight from the rows' models: the tracker's reading of every row by name cost more than
    // the rest of the cart's reply handling.
    std::vector<TLFSCHomeMaiMa::ShopGoodsLines> shops;
    if (_modelSCInfoComposed) {
        shops.reserve(_modelSCInfoComposed->shopInfoList.size());
        for (const auto& list : _modelSCInfoComposed->shopInfoList) {
            auto& lines = shops.emplace_back();
            for (const auto& row : list.rows) {
                if (!row || !isCartGoodsRow(*row))
                    continue;
                auto& goods = row->modelSCGoods();
                if (!goods) {
                    // Goods rows without goods data still add a blank line, so the lines stay in
                    // step with the cart's goods rows.
                    lines.emplace_back();
                    continue;
                }
                lines.push_back({ .skuID = goods->skuID,
                    .goodsCount = goods->goodsCount,
                    .totalPrice = goods->totalPrice,
                    .isSelected = goods->goodIsSelected == "Y",
                    .isOverseas = goods->isHaiWaiGoods == "Y" });
            }
        }
    }
    maiMa->parserMaiMa(shops);
    // The default is stored, not just used once: later reports carry it too until superPageName
    // brings other data.
    if (dict_superPageName.is_null())
        dict_superPageName = Json { { "prop27", "主页:底部导航" } };
    auto data = TLFSCHomeMaiMa::appCountSendState(maiMa->aryMaiMaSkuID4SC, dict_superPageName);
    if (!data.is_null())
        maiMa->sendState(data, 1);
}

void TLFSCHomeVC::requestSimultaneously4Normal_HaiWaiGou() { requestSimultaneously4Normal_HaiWaiGouWithView(true); }

void TLFSCHomeVC::requestSimultaneously4Normal_HaiWaiGouWithView(bool withView)
{
    req_SCQueryInfo_URL_Type(TLSCReqInfoTypeQuery, withView ? view() : Ref<UIView>(), false);
}

void TLFSCHomeVC::addSCModel(const Ref<TLMSCInfoModel>& model, bool isHaiWaiGou)
{
    // One half is replaced and the other keeps its last model, so the two carts may be reported in
    // either order and are composed anew each time.
    if (isHaiWaiGou)
        modelSCInfoHaiWaiGou = model;
    else
        modelSCInfoNormal = model;
    auto composed = TLFSCInfoPlugModel::composeSCInfoModel(modelSCInfoNormal, modelSCInfoHaiWaiGou);
    auto info = composed ? composed->modelSCInfo() : nullptr;
    if (info) {
        bool isZhuoYa = info->isZhuoyaInterface == "Y";
        if (isZhuoYa != _isSwitch2ZhuoYa) {
            _isSwitch2ZhuoYa = isZhuoYa;
            // Written just when the mark changes, so an ordinary reply costs no write to the
            // defaults.
            TLBTool::setNSUserDefaultsBool(isZhuoYa, cartSwitchDefaultsKey);
        }
        if (_isSwitch2ZhuoYa) {
            // With this interface the group type from the server decides: "0" both carts, "1"
            // ordinary, "2" overseas, "3" none. Any other text keeps the earlier checkout type.
            const auto& group = info->goodsGroupType;
            info->isNeedShowGuanShui = group == "0" || group == "2";
            if (group == "0")
                _enumJieSuanType = TLSCJieSuanTypeBoth;
            else if (group == "1")
                _enumJieSuanType = TLSCJieSuanTypeNormal;
            else if (group == "2")
                _enumJieSuanType = TLSCJieSuanTypeHaiWaiGou;
            else if (group == "3")
                _enumJieSuanType = TLSCJieSuanTypeNone;
        } else {
            // Here the selected counts of the two models decide. Ordinary 2 and overseas 0 give
            // Normal, 2 and 1 give Both, 0 and 1 give HaiWaiGou, 0 and 0 give None.
            auto normal = modelSCInfoNormal ? modelSCInfoNormal->selectTotalCount : 0;
            auto haiWaiGou = modelSCInfoHaiWaiGou ? modelSCInfoHaiWaiGou->selectTotalCount : 0;
            info->isNeedShowGuanShui = haiWaiGou >= 1;
            if (normal >= 1)
                _enumJieSuanType = haiWaiGou >= 1 ? TLSCJieSuanTypeBoth : TLSCJieSuanTypeNormal;
            else
                _enumJieSuanType = haiWaiGou >= 1 ? TLSCJieSuanTypeHaiWaiGou : TLSCJieSuanTypeNone;
        }
    }
    // Stored after the tariff flag is in place, and also when nothing was composed, which turns
    // the screen into an empty cart.
    setModelSCInfoComposed(composed);
}

Json TLFSCHomeVC::paramsForRequestAddGoods2CollectionOrDelete(bool isCollection)
{
    // Both caches are rebuilt by each call: one receives the paths of the taken rows, the other
    // the shops and rows that would remain without them.
    aryCache2CollectionOrDeleteOfIndexPath.clear();
    aryCache2CollectionOrDeleteOfGoods.clear();
    Json normal = Json::array();
    Json haiWaiGou = Json::array();
    for (std::size_t section = 0; section < aryModelSCInfo.size(); ++section) {
        const auto& list = aryModelSCInfo[section];
        std::vector<Ref<TLFSCGoodsPlugModel>> kept;
        long count = 0;
        long position = 0;
        for (std::size_t index = 0; index < list.rows.size(); ++index) {
            const auto& row = list.rows[index];
            if (!row)
                continue;
            auto rowIndex = static_cast<long>(index);
            if (isCartGoodsRow(*row) && row->isSelectedCell) {
                auto goods = row->modelSCGoods();
                Json entry = Json::object();
                // Saving to the collection also names the goods and the SKU; a deletion sends just
                // the line's commerceItemID.
                if (isCollection) {
                    entry["goodsNo"] = goods ? goods->goodsNo : std::string();
                    entry["skuID"] = goods ? goods->skuID : std::string();
                }
                entry["commerceItemID"] = goods ? goods->commerceItemID : std::string();
                (addressesOverseasCart(row->isHaiWaiGou) ? haiWaiGou : normal).push_back(std::move(entry));
                aryCache2CollectionOrDeleteOfIndexPath.push_back(
                    NSIndexPath::indexPathForRow(rowIndex, static_cast<long>(section)));
                // Remembers how many accessories the taken line has and where it stands, so that
                // the rows after it can be recognised.
                count = row->intDaPeiGoodsCountInMainGoods;
                position = rowIndex;
                continue;
            }
            bool isMainRow = row->enumModelType == TLFSCGoodsPlugModel::goodsRow;
            // Tips and promotion lines ahead of the first remaining main line are left out, so
            // each remaining list begins with a main line.
            if (kept.empty() && !isMainRow)
                continue;
            // A main line that stays ends the reach of the line taken before it.
            if (isMainRow) {
                count = 0;
                position = 0;
            }
            // The accessories of a taken main line go with it.
            if (count != 0 && count + position >= rowIndex) {
                // position follows the rows that are left out. A main line taken at row 2 with two
                // accessories starts it at 2; row 3 moves it to 3 and row 4 to 4, and both are
                // skipped.
                position += 1;
                if (position == rowIndex)
                    continue;
            }
            kept.push_back(row);
        }
        // A remaining list that would end in a separator or another row without goods loses that
        // last row.
        if (!kept.empty() && !isCartGoodsRow(*kept.back()))
            kept.pop_back();
        // A shop with nothing left is dropped together with its header.
        if (!kept.empty())
            aryCache2CollectionOrDeleteOfGoods.push_back(TLFSCShopRowList { list.shop, std::move(kept) });
    }
    // With the switched interface one list addresses both carts, so the overseas entries join the
    // ordinary ones and the second set stays empty.
    if (_isSwitch2ZhuoYa) {
        for (auto& entry : haiWaiGou)
            normal.push_back(std::move(entry));
        haiWaiGou = Json::array();
    }
    const char* listKey = isCollection ? "goodsList" : "cartDelList";
    Json result = Json::object();
    // Empty sets are left out. Deleting two ordinary lines gives one entry,
    // kCollectionOrDeleteParams4Normal, holding a "cartDelList" of two; with nothing selected the
    // result is an empty object.
    if (!normal.empty())
        result[cartCollectionParamsNormal] = Json { { listKey, normal } };
    if (!haiWaiGou.empty())
        result[cartCollectionParamsHaiWaiGou] = Json { { listKey, haiWaiGou } };
    return result;
}

void TLFSCHomeVC::reloadData() { reloadDataWithSelected(false); }

void TLFSCHomeVC::reloadDataWithSelected(bool isSelected)
{
    // The redraw can run on into the checkout through lastChangeReported, so the screen is held
    // until the end.
    auto protectedSelf = self<TLFSCHomeVC>();
    // A change leaves the queue's table 0.1 s after its final block, so it still counts itself
    // while that block runs.
    auto inFlight = operationsInFlight();
    // While several changes are in flight only the last one's reply redraws.
    if (isSelected && inFlight >= 2) {
        // Draws nothing, but takes this change's entry off the front of maryForComItemID, so that
        // later replies still meet their own lines.
        updateTableViewVisualScope(false);
        return;
    }
    // Found out before the reload, since the visible cells are replaced by it. The changed line is
    // scrolled back into view only if the user could see it.
    bool wasVisible = false;
    if (isSelected && !maryForComItemID.empty() && sbTableView) {
        const auto& key = maryForComItemID.front().first;
        for (auto& cell : sbTableView->visibleCells()) {
            auto goodsCell = std::dynamic_pointer_cast<TLCSCHomeCell>(cell);
            if (goodsCell && cartCommerceItemID(goodsCell->modelGoods()) == key)
                wasVisible = true;
        }
    }
    if (sbTableView)
        sbTableView->reloadData();
    // Scrolling has to wait for the reload, because the index paths refer to the new rows.
    updateTableViewVisualScope4CouDanAddNewGoods();
    if (isSelected)
        updateTableViewVisualScope(wasVisible);

    auto info = _modelSCInfoComposed ? _modelSCInfoComposed->modelSCInfo() : nullptr;
    auto bar = viewZongJi();
    bar->setHidden(_isEmptyShopCart);
    bar->setModelSCInfo(info);
    _isAllSelected = false;
    static const std::vector<long> noCounts;
    const auto& mainCounts = _modelSCInfoComposed ? _modelSCInfoComposed->aryShopMainGoodsCount : noCounts;
    _isAllSelected = TLFSCInfoPlugModel::checkSCGoodsIsAllSelectedInArray(shownList(), mainCounts, _isEditing);
    bool isAnyoneSelected = TLFSCInfoPlugModel::checkSCGoodsIsAnyoneSelectedInArray(shownList(), _isEditing);
    bar->exchangeStatusOfZongJiView2Editing(_isEditing, _isAllSelected, isAnyoneSelected);
    if (_isSwitch2ZhuoYa) {
        // With the switched interface the flag in the ordinary model decides whether select-all is
        // hidden.
        bar->setHiddenQuanXuan(modelSCInfoNormal && modelSCInfoNormal->isHiddenQuanXuan);
    } else {
        bool noOrdinaryShop = !modelSCInfoNormal || modelSCInfoNormal->shopCartInfoList.empty();
        bool hasOverseasShop = modelSCInfoHaiWaiGou && !modelSCInfoHaiWaiGou->shopCartInfoList.empty();
        // Otherwise select-all is hidden when the overseas cart is the only one with shops. Two
        // overseas shops and no ordinary one hide it; one of each shows it.
        bar->setHiddenQuanXuan(noOrdinaryShop && hasOverseasShop);
    }
    if (superNavBarView) {
        if (auto edit = superNavBarView->btnRight())
            edit->setHidden(!info || info->shopCartInfoList.empty());
    }
    // The count was read at the start: 1 is the change being reported, with no other in the table,
    // so a waiting checkout can go on.
    if (_isClickQJSWhileWaitHTTPCallBack && inFlight == 1)
        lastChangeReported();
}

void TLFSCHomeVC::updateTableViewVisualScope(bool isVisible)
{
    if (maryForComItemID.empty())
        return;
    // Copied because the erase destroys the entry. The entry goes even if nothing is scrolled,
    // since each reported change uses up one.
    auto key = maryForComItemID.front().first;
    maryForComItemID.erase(maryForComItemID.begin());
    if (!isVisible || !sbTableView || !_modelSCInfoComposed)
        return;
    std::optional<NSIndexPath> found;
    const auto& lists = _modelSCInfoComposed->shopInfoList;
    for (std::size_t section = 0; section < lists.size() && !found; ++section) {
        const auto& rows = lists[section].rows;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row] && rows[row]->modelSCGoods() && cartCommerceItemID(rows[row]) == key) {
                found = NSIndexPath::indexPathForRow(static_cast<long>(row), static_cast<long>(section));
                break;
            }
        }
    }
    // A line that has left the cart is not looked for elsewhere.
    if (!found)
        return;
    auto rect = sbTableView->rectForRowAtIndexPath(*found);
    auto offset = sbTableView->contentOffset().y;
    auto height = sbTableView->frame().size.height;
    // A row that is fully inside the window stays where it is.
    if (rect.origin.y >= offset && rect.origin.y + rect.size.height <= offset + height)
        return;
    // Centres the row: at y 1000 with height 100 in a table 500 high the offset is 1000 - (500 -
    // 100) / 2 = 800.
    auto target = rect.origin.y - (height - rect.size.height) / 2;
    auto contentHeight = sbTableView->contentSize().height;
    // Keeps the window from passing the end: with 1200 points of content, 800 + 500 reaches beyond
    // it, so the offset becomes 1200 - 500 = 700.
    if (target + height >= contentHeight)
        target = contentHeight - height;
    // Content shorter than the table would make the offset negative; max brings it back to the
    // top.
    sbTableView->setContentOffset(CGPoint { 0, std::max(0.0, target) }, true);
}

void TLFSCHomeVC::updateTableViewVisualScope4CouDanAddNewGoods()
{
    if (_isEditing || couDanScroll() != TLSCCouDanScroll::Pending || !_modelSCInfoComposed
        || _modelSCInfoComposed->shopInfoList.empty())
        return;
    // Marked as done before the search, so there is one attempt for each added item even if its
    // SKU is not in the cart.
    intFlag = static_cast<long long>(TLSCCouDanScroll::Done);
    const auto& lists = _modelSCInfoComposed->shopInfoList;
    for (std::size_t section = 0; section < lists.size(); ++section) {
        const auto& rows = lists[section].rows;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (!rows[row] || !rows[row]->modelSCGoods() || rows[row]->modelSCGoods()->skuID != strCouDanSkuId)
                continue;
            long target = static_cast<long>(row);
            // The first shop's rows right under its header show from the top of the shop.
            if (section == 0 && (target == 1 || target == 2))
                target = 0;
            if (sbTableView)
                sbTableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(target, static_cast<long>(section)),
                    UITableViewScrollPosition::Top, true);
            // The first line with the SKU wins; a second one further down is not looked at.
            return;
        }
    }
}

void TLFSCHomeVC::controlPushLoadFinish()
{
    // Replies that do not belong to a pull-down refresh change nothing here.
    if (!_isPullRefresh)
        return;
    didLoadFinishTableView();
    setPullRefresh(false);
}

Ref<UITableViewCell> TLFSCHomeVC::getCellWithModelType(
    const Ref<TLFSCGoodsPlugModel>& model, UITableView& tableView, const NSIndexPath& indexPath)
{
    // A missing model gets a number that stands for none of the row kinds and so falls through to
    // the filler.
    auto kind = model ? model->enumModelType : ~0UL;
    switch (kind) {
    case TLFSCGoodsPlugModel::freeMailTipRow: {
        auto cell = TLCSCHomeDefaultCell::scHomeDefaultCellInTableView(tableView);
        cell->setModelGoodsPlug(model);
        funcFreightCellResponseToEvents(cell);
        return cell;
    }
    case TLFSCGoodsPlugModel::shopPromotionRow:
    case TLFSCGoodsPlugModel::categoryPromotionRow: {
        auto cell = TLCSCHomePromCell::scHomePromCellInTableView(tableView);
        cell->setModelGoodsPlug(model);
        // Both kinds of promotion share one cell class, so the colour is set on each use; a reused
        // cell could otherwise keep that of the other kind.
        cell->setBackgroundColor(
            kind == TLFSCGoodsPlugModel::shopPromotionRow ? UIColor::whiteColor() : CartViewSupport::cartHex("f8f8f8"));
        funcPromCellResponseToEvents(cell, indexPath);
        return cell;
    }
    case TLFSCGoodsPlugModel::goodsRow:
    case TLFSCGoodsPlugModel::accessoryRow: {
        Ref<TLCSCHomeCell> cell;
        if (kind == TLFSCGoodsPlugModel::goodsRow)
            cell = TLCSCHomeCell::scHomeCellInTableView(tableView);
        else
            cell = TLCSCHomeDaPeiCell::scHomeDaPeiCellInTableView(tableView);
        cell->setModelGoods(model);
        funcCellResponseToEvents(cell, indexPath, model);
        return cell;
    }
    default: {
        // Separators have no content; anything else is a clear filler.
        auto cell = TLCSCHomeDefaultCell::scHomeDefaultCellInTableView(tableView);
        cell->setModelGoodsPlug(nullptr);
        // Separators keep the cell's own background and show as a gap; fillers are made invisible.
        if (kind != TLFSCGoodsPlugModel::separatorRow)
            cell->setBackgroundColor(UIColor::clearColor());
        return cell;
    }
    }
}

double TLFSCHomeVC::heightForEmptyCell()
{
    // Fills what the other parts leave free. On a screen 667 points high, in the tab cart with
    // someone logged in and the strip present, it is 667 - 64 - 49 - 192 = 362.
    double height = CartViewSupport::cartScreenHeight() - cartNavBarHeight;
    if (!isLoggedIn())
        height -= cartLoginBannerHeight;
    if (!TLBAppInfo::shared()->isFromNavPush)
        height -= cartTabBarHeight;
    if (modelGuessLike)
        height -= cartGuessLikeHeight;
    // On a screen 568 points high the same sum gives 263, which is raised to 310; the page then
    // scrolls.
    return std::max(height, cartEmptyRowMinimum);
}

double TLFSCHomeVC::heightForLastFooterView()
{
    bool folded = viewGuessView()->isFolded();
    auto shops = _modelSCInfoComposed ? _modelSCInfoComposed->shopInfoList.size() : 0;
    // With no shop or more than two the strip gets its plain height. One or two shops may leave
    // the table partly empty, so the footer below grows to fill the rest.
    if (_isEmptyShopCart || shops > 2 || shops == 0)
        return folded ? cartGuessLikeFoldedHeight : cartGuessLikeHeight;
    auto count = static_cast<double>(shops);
    double rows = heightForAllCells();
    double loginGap = isLoggedIn() ? 0 : cartLoginBannerHeight;
    double barGap = isTabCart() ? cartTotalsBarHeight + cartTabBarHeight : cartTotalsBarHeight;
    // Take one shop with 200 points of rows, someone logged in, in the tab cart with a table of
    // 603: 603 - 95 - 50 - 200 leaves 258. That exceeds both 47 and 192, so the footer is 258
    // high, folded or not.
    double tableHeight
        = sbTableView ? sbTableView->frame().size.height : CartViewSupport::cartScreenHeight() - cartNavBarHeight;
    if (folded)
        return std::max(
            cartGuessLikeFoldedHeight, tableHeight - loginGap - barGap - (count * 50 + rows + (count - 1) * 10));
    return std::max(cartGuessLikeHeight, tableHeight - loginGap - barGap - (rows + count * 50));
}

double TLFSCHomeVC::heightForCellWithGoodsPlugModel(const TLFSCGoodsPlugModel& model) const
{
    // The tip's height comes from its cell class; the other rows carry theirs in the model.
    if (model.enumModelType == TLFSCGoodsPlugModel::freeMailTipRow)
        return TLCSCHomeDefaultCell::height4Freight();
    return model.cellHeight();
}

double TLFSCHomeVC::heightForAllCells() const
{
    double total = 0;
    if (!_modelSCInfoComposed)
        return total;
    // Sums the composed list and not shownList, because the footer that needs the total is not
    // shown in edit mode.
    for (const auto& list : _modelSCInfoComposed->shopInfoList) {
        for (const auto& row : list.rows) {
            if (row)
                total += heightForCellWithGoodsPlugModel(*row);
        }
    }
    return total;
}

void TLFSCHomeVC::resetTVEdgeInset()
{
    if (!sbTableView)
        return;
    bool tab = isTabCart();
    // Leaves room for the bars that lie over the table's end: in the tab cart 49 when empty and 46
    // + 49 = 95 otherwise, in a pushed cart 0 or 46.
    double bottom = _isEmptyShopCart ? (tab ? cartTabBarHeight : 0)
                                     : (tab ? cartTotalsBarHeight + cartTabBarHeight : cartTotalsBarHeight);
    auto inset = sbTableView->contentInset();
    // Just the bottom is replaced; the top inset stays as it was read.
    inset.bottom = bottom;
    sbTableView->setContentInset(inset);
}

void TLFSCHomeVC::showIndicator(bool show) { showIndicator(show, false); }

void TLFSCHomeVC::showIndicator(bool show, bool isYanBao)
{
    if (show) {
        // While one indicator is up, a second request to show changes nothing, and the first keeps
        // its isYanBao mark.
        if (HUD.lock())
            return;
        auto hud = MBProgressHUD::showHUDAddedTo(view(), true);
        if (!hud)
            return;
        // Through the delegate the screen learns in hudWasHidden that the indicator has gone,
        // which is what lets a waiting checkout continue.
        hud->delegate = std::static_pointer_cast<MBProgressHUDDelegate>(self<TLFSCHomeVC>());
        hud->setIsNotMask(false);
        hud->isCanTouchNextView = false;
        _isIndicatorForYanBao = isYanBao;
        HUD = hud;
        return;
    }
    if (HUD.lock())
        MBProgressHUD::hideAllHUDsForView(view(), true);
}

void TLFSCHomeVC::hudWasHidden(MBProgressHUD&)
{
    // An indicator shown for this other purpose must not start a checkout when it goes.
    if (_isIndicatorForYanBao)
        return;
    continueCheckoutAfterIndicator();
}

void TLFSCHomeVC::continueCheckoutAfterIndicator()
{
    // While the mark is off, one hiding is let pass without a checkout, and it switches the mark
    // on again.
    if (!_isNeedJump2QJSWhileWillAppear) {
        _isNeedJump2QJSWhileWillAppear = true;
        return;
    }
    auto info = _modelSCInfoComposed ? _modelSCInfoComposed->modelSCInfo() : nullptr;
    // Things may have changed while the indicator was up, so the checkout needs the cart in front,
    // no further waiting and at least one selected item.
    if (isGouWuCheVc() && !_isClickQJSWhileWaitHTTPCallBack && info && info->selectTotalCount != 0)
        quJieSuan();
}

void TLFSCHomeVC::endCheckoutWait()
{
    // The marks are cleared before the indicator is hidden, so that its going does not continue
    // the checkout that is being ended.
    _isClickQJSWhileWaitHTTPCallBack = false;
    _isNeedJump2QJSWhileWillAppear = false;
    showIndicator(false);
}

void TLFSCHomeVC::checkoutPressed()
{
    _isNeedJump2QJSWhileWillAppear = true;
    // The press is not carried through a login: the next appearance of the screen clears the mark
    // in initVariable.
    if (!isLoggedIn()) {
        login();
        return;
    }
    // Pending changes may still alter the amounts, so the checkout waits behind an indicator until
    // lastChangeReported lets it go on.
    if (operationsInFlight() != 0) {
        showIndicator(true);
        _isClickQJSWhileWaitHTTPCallBack = true;
        return;
    }
    quJieSuan();
}

void TLFSCHomeVC::lastChangeReported()
{
    // The indicator's going continues the checkout. A change's own request indicator may have taken every
    // indicator off the view already; then nothing will go, and the checkout continues now.
    _isClickQJSWhileWaitHTTPCallBack = false;
    if (HUD.lock())
        showIndicator(false);
    else
        continueCheckoutAfterIndicator();
}

void TLFSCHomeVC::changeFailedWhileCheckoutWaits()
{
    if (!_isClickQJSWhileWaitHTTPCallBack)
        return;
    // Hides first and clears the mark second, the reverse of lastChangeReported:
    // continueCheckoutAfterIndicator refuses to check out while the mark is on.
    showIndicator(false);
    _isClickQJSWhileWaitHTTPCallBack = false;
}

void TLFSCHomeVC::selectionChangedByHand()
{
    // Stays on until the next appearance; the headers receive it each time they are built.
    _isManualChoice = true;
    reloadData();
}

void TLFSCHomeVC::couDanAddedGoods(const std::string& skuID)
{
    // The scrolling itself happens later, in the next redraw outside edit mode that has a cart
    // with shops.
    intFlag = static_cast<long long>(TLSCCouDanScroll::Pending);
    strCouDanSkuId = skuID;
}

void TLFSCHomeVC::cartQueryEnded(bool hasView)
{
    // The end of a query without a view, as in a pull-down refresh, leaves the loading mark alone.
    if (hasView)
        _isSCReqLoading = false;
}

void TLFSCHomeVC::hideCartUnderWarningView()
{
    if (sbTableView)
        sbTableView->setHidden(true);
    if (auto bar = _viewZongJi.lock())
        bar->setHidden(true);
    if (superNavBarView) {
        if (auto edit = superNavBarView->btnRight())
            edit->setHidden(true);
    }
}

void TLFSCHomeVC::showNoNetWarningView()
{
    // Other failures show nothing here; the full-page warning is for a device without a network.
    if (TLCNetworkManager::shareManager()->currentNetworkStatus() != TLNetworkStatus::NotReachable)
        return;
    hideCartUnderWarningView();
    showNoNetOnSelfWithReload(&TLFSCHomeVC::requestSimultaneously4Normal_HaiWaiGou);
}

void TLFSCHomeVC::showFirstLoadFailedView(const RequestFailure& failure)
{
    hideCartUnderWarningView();
    // A failure that names no kind is shown as a network failure, so the page has a cause to
    // display.
    auto kind = failure.kind == RequestFailure::Kind::None ? RequestFailure::network() : failure;
    showRequestFailureOnSelf(
        kind, reloadWhileAlive(self<TLFSCHomeVC>(), &TLFSCHomeVC::requestSimultaneously4Normal_HaiWaiGou));
}

void TLFSCHomeVC::hiddenNoNetWarningView()
{
    // Brings back the table alone. The totals bar and the edit button follow in the next redraw,
    // which sets them by the cart's content.
    if (sbTableView)
        sbTableView->setHidden(false);
    hiddenWarningView();
}

void TLFSCHomeVC::login()
{
    TLFLoginTool::toLoginVCWithCurrentVC(self<TLFSCHomeVC>(), Ref<NSObject>(), Json(), nullptr);
}

bool TLFSCHomeVC::isTabCart() const
{
    auto screen = std::const_pointer_cast<TLFSCHomeVC>(self<TLFSCHomeVC>());
    // The application delegate is asked by selector whether this screen is the tab's own cart. The
    // answer decides the bars, the insets and the back button.
    return cartAskAppDelegate("isDefalutGouWuCheVc:", { Value(std::static_pointer_cast<NSObject>(screen)) }).isYes();
}

bool TLFSCHomeVC::isGouWuCheVc() const
{
    // A pushed cart passes without a question. The tab's cart passes only while tab 3 is selected,
    // so a late reply does not open the checkout from behind another tab.
    if (!isTabCart())
        return true;
    auto index = cartAskAppDelegate("getCurNavControllerIndex", {}).jsonOr(Json());
    return index.is_number() && JsonNumber::integerOr<long long>(index, 0LL) == cartTabIndex;
}

bool TLFSCHomeVC::isLoggedIn() const
{
    auto user = TLFUserInfo::shared();
    return user && user->baseInfo && user->baseInfo->isLogined;
}

std::size_t TLFSCHomeVC::operationsInFlight() const
{
    // Counts a snapshot of the table, in which a finished change remains for 0.1 s after its final
    // block.
    return TLFSCHomeNetWorkManager::scHomeNetWorkManager()->dictOpCache().size();
}

void TLFSCHomeVC::quJieSuan()
{
    auto base = TLComUtilReqURL::getDefaultUrl() + "/mobile";
    switch (_enumJieSuanType) {
    case TLSCJieSuanTypeNormal:
        quJieSuanCheck(base + "/order/checkout/moveToCheckout.jsp", false);
        return;
    case TLSCJieSuanTypeHaiWaiGou:
        quJieSuanCheck(base + "/haiwaigou/checkout/moveToCheckout.jsp", true);
        return;
    case TLSCJieSuanTypeBoth:
        // The two carts are checked out separately, so with goods selected in both the user has to
        // choose one.
        showJieSuanChoiceSheet();
        return;
    default:
        return;
    }
}

void TLFSCHomeVC::showJieSuanChoiceSheet()
{
    auto info = _modelSCInfoComposed ? _modelSCInfoComposed->modelSCInfo() : nullptr;
    auto overseas = std::make_shared<TLMSCJieSuanSelectModel>();
    overseas->isHaiWaiGou = true;
    auto ordinary = std::make_shared<TLMSCJieSuanSelectModel>();
    ordinary->isHaiWaiGou = false;
    ordinary->strShopName = "其它商品";
    // The switched interface sends the counts and amounts of both carts as ready texts in one
    // info; otherwise they are taken from the two separate models.
    if (_isSwitch2ZhuoYa && info) {
        overseas->strCount = info->haiwaiCartSelectedCount;
        overseas->strAmount = info->haiwaiCartAmount;
        ordinary->strCount = info->normalCartSelectedCount;
        ordinary->strAmount = info->normalCartAmount;
    } else {
        overseas->strCount = std::to_string(modelSCInfoHaiWaiGou ? modelSCInfoHaiWaiGou->selectTotalCount : 0);
        overseas->strAmount = modelSCInfoHaiWaiGou ? modelSCInfoHaiWaiGou->orderAmount : std::string();
        ordinary->strCount = std::to_string(modelSCInfoNormal ? modelSCInfoNormal->selectTotalCount : 0);
        ordinary->strAmount = modelSCInfoNormal ? modelSCInfoNormal->orderAmount : std::string();
    }
    overseas->strGuanShui = info ? info->strTotalTariff : std::string();
    overseas->strShopName = info ? info->strHaiWaiGouShopname : std::string();

    auto choice = TLCSCJieSuanSelectView::scJieSuanSelectView();
    // The sheet lists the goods in this order, the overseas ones first.
    choice->setAryData({ overseas, ordinary });
    auto sheet = std::make_shared<TLCActionSheet>();
    sheet->initWithFrame(CGRect {});
    sheet->initTopViewWithTitle("海外购商品与其他商品请分开结算", 50);
    sheet->setTitleTextFont(UIFont::systemFontOfSize(15));
    sheet->initMainViewWithView(choice);
    sheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));

    bool tab = isTabCart();
    WeakRef<TLFSCHomeVC> weakSelf = self<TLFSCHomeVC>();
    // The sheet holds the choice view and that view holds the block; a strong capture of the sheet
    // would close a circle and keep them all alive.
    WeakRef<TLCActionSheet> weakSheet = sheet;
    choice->blockJieSuanBtnClick = [weakSelf, weakSheet](bool isHaiWaiGou) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (auto strongSheet = weakSheet.lock())
            strongSheet->close(nullptr);
        auto base = TLComUtilReqURL::getDefaultUrl() + "/mobile";
        strongSelf->quJieSuanCheck(
            base + (isHaiWaiGou ? "/haiwaigou/checkout/moveToCheckout.jsp" : "/order/checkout/moveToCheckout.jsp"),
            isHaiWaiGou);
    };
    sheet->setBlockCloseCompletion([weakSelf, tab](const Ref<NSObject>&) {
        auto strongSelf = weakSelf.lock();
        // A pushed cart has no tab bar to bring back, and its totals bar was not moved when the
        // sheet opened.
        if (!strongSelf || !tab)
            return;
        auto navigation = strongSelf->navigationController();
        auto top = navigation ? navigation->topViewController() : nullptr;
        // By the time the sheet has closed, the choice may have led to another screen; the tab bar
        // returns only if a cart is still on top.
        if (std::dynamic_pointer_cast<TLFSCHomeVC>(top))
            TLBUITools::showBottomView(true, true);
        if (auto bar = strongSelf->_viewZongJi.lock()) {
            auto frame = bar->frame();
            // The resting place is computed anew, not by taking back the shift, so it is right
            // even if the bar has been placed again meanwhile.
            frame.origin.y = CartViewSupport::cartScreenHeight() - cartTotalsBarHeight - cartTabBarHeight;
            UIView::animateWithDuration(0.3, [bar, frame] { bar->setFrame(frame); });
        }
    });
    sheet->showInView(view(), nullptr);
    TLBUITools::showBottomView(false, true);
    if (tab) {
        if (auto bar = _viewZongJi.lock()) {
            auto frame = bar->frame();
            // Moves the bar down by its own 46 points and the tab bar's 49. It rests 95 points
            // above the lower edge, so it ends just below the screen.
            frame.origin.y += frame.size.height + cartTabBarHeight;
            UIView::animateWithDuration(0.5, [bar, frame] { bar->setFrame(frame); });
        }
    }
}

void TLFSCHomeVC::quJieSuanCheck(const std::string& url, bool isHaiWaiGou)
{
    // Asking for the request cancels a check that is still running, so a second press replaces the
    // first.
    auto request = reqCheckQuJieSuan();
    auto navigation = navigationController();
    auto host = navigation ? navigation->view() : view();
    WeakRef<TLFSCHomeVC> weakSelf = self<TLFSCHomeVC>();
    request->reqWithViewParamsUrl(
        host, Json { { "businessType", isHaiWaiGou ? 7 : 1 } }, url,
        [weakSelf, isHaiWaiGou](TLBaseDataRequest& reply) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->quJieSuanWithCond(reply.idHandleredResult, isHaiWaiGou);
        },
        [weakSelf, isHaiWaiGou](TLBaseDataRequest& reply) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Refusals carry their reason in the reply, so a failure takes the same way as a
            // success. Without a reply object that call returns at once, and the warning page
            // follows if there is no network.
            strongSelf->quJieSuanWithCond(reply.idHandleredResult, isHaiWaiGou);
            strongSelf->showNoNetWarningView();
        });
}

void TLFSCHomeVC::quJieSuanWithCond(const Json& reply, bool isHaiWaiGou)
{
    if (!reply.is_object())
        return;
    auto navigation = navigationController();
    auto setList = [](const Ref<NSObject>& screen, const char* key, const Json& list) {
        // An empty list is not handed over, so the next screen keeps its own initial value.
        if (list.is_array() && !list.empty())
            NamedSetters::setKey(*screen, key, Value(list));
    };
    // The cases are tried in order and the first match ends the call: success, missing overseas
    // authorisation, an account not activated, a changed cart. Any other refusal shows nothing
    // here.
    if (JsonField::text(reply, "isSuccess") == "Y") {
        if (!maiMa)
            maiMa = std::make_shared<TLFSCHomeMaiMa>();
        if (isHaiWaiGou) {
            // Created by its registered name, so the cart needs no header of that screen; if the
            // name yields no view controller, the checkout ends silently.
            auto screen = std::dynamic_pointer_cast<UIViewController>(
                ClassRegistry::shared().create("TLFHaiWaiGouTXDingDanVC"));
            if (!screen)
                return;
            setList(screen, "maryTXDDProducts", maiMa->aryHWGMaiMa4SYT);
            setList(screen, "mary_Products", maiMa->aryHWGMaiMaSkuID4Order);
            NamedSetters::setKey(*screen, "prop27", Value("购物车"));
            if (navigation)
                navigation->pushViewController(screen, true);
            return;
        }
        auto screen
            = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFPTTianXieDingDanVC"));
        if (!screen)
            return;
        NamedSetters::setKey(*screen, "businessType", Value(1LL));
        setList(screen, "maryTXDDProducts", maiMa->aryMaiMa4SYT);
        setList(screen, "mary_Products", maiMa->aryMaiMaSkuID4Order);
        // The reply may arrive after the user has moved to another tab; the ordinary order screen
        // then isn't pushed.
        if (isGouWuCheVc() && navigation) {
            navigation->pushViewController(screen, true);
            TLBUITools::showBottomView(false, true);
        }
        return;
    }
    if (JsonField::text(reply, "failCode") == "E00_OVERSEA_UNAUTHORIZE") {
        auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLShouQuanVC"));
        if (!screen)
            return;
        // Hands this screen to the next one by name, so that it knows which screen opened it.
        NamedSetters::setKey(
            *screen, "fromViewController", Value(std::static_pointer_cast<NSObject>(self<TLFSCHomeVC>())));
        if (navigation)
            navigation->pushViewController(screen, true);
        return;
    }
    // The key must be present: a reply that says nothing about activation does not lead to the
    // activation screen.
    if (reply.contains("isActivated") && JsonField::text(reply, "isActivated") != "Y") {
        auto verification = std::make_shared<TLActivateCodeViewController>();
        auto sheet = std::make_shared<SBNavigationController>();
        sheet->initWithRootViewController(verification);
        presentViewController(sheet, true);
        return;
    }
    if (JsonField::text(reply, "failReason") == cartChangedReason) {
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle("", cartChangedReason, {}, std::string("确定"), {});
        alert->show();
    }
}

void TLFSCHomeVC::setModelSCInfoComposed(const Ref<TLFSCInfoPlugModel>& model)
{
    _modelSCInfoComposed = model;
    auto info = model ? model->modelSCInfo() : nullptr;
    // No cart at all and a cart without shops look the same to the user, so both count as empty.
    _isEmptyShopCart = !info || info->shopCartInfoList.empty();
    bool resetInset = false;
    // Despite its name, this member holds the emptiness for which the inset was last set; the
    // inset is touched again when that differs.
    if (_isShopCartStatusChange != _isEmptyShopCart) {
        _isShopCartStatusChange = _isEmptyShopCart;
        resetInset = true;
    }
    auto& marks = cartScreenMarks();
    // The first cart composed after a disappearance sets the inset in any case, even if the cart
    // is as empty or as full as before.
    if (!marks.composedSinceDisappear) {
        marks.composedSinceDisappear = true;
        _isShopCartStatusChange = _isEmptyShopCart;
        resetInset = true;
    }
    if (resetInset)
        resetTVEdgeInset();
}

Ref<TLFSCHomeRequest> TLFSCHomeVC::reqSCNetInfo()
{
    // Each call cancels the earlier request and hands out a new one, so a caller that needs the
    // current request again must keep the result.
    if (_reqSCNetInfo)
        _reqSCNetInfo->cancelRequest();
    _reqSCNetInfo = std::make_shared<TLFSCHomeRequest>();
    return _reqSCNetInfo;
}

Ref<TLFSCHomeRequest> TLFSCHomeVC::reqHWGSCNetInfo()
{
    if (_reqHWGSCNetInfo)
        _reqHWGSCNetInfo->cancelRequest();
    _reqHWGSCNetInfo = std::make_shared<TLFSCHomeRequest>();
    // Selects the overseas cart's address when the request is sent.
    _reqHWGSCNetInfo->isHaiWaiGouRequest = true;
    return _reqHWGSCNetInfo;
}

Ref<SBRequest> TLFSCHomeVC::reqCheckQuJieSuan()
{
    if (_reqCheckQuJieSuan)
        _reqCheckQuJieSuan->cancelRequest();
    _reqCheckQuJieSuan = std::make_shared<SBRequest>();
    return _reqCheckQuJieSuan;
}

Ref<TLCSCHomeZongJiView> TLFSCHomeVC::viewZongJi()
{
    auto bar = _viewZongJi.lock();
    if (!bar) {
        // On a screen 667 points high the bar starts at 667 - 46 - 49 = 572 in the tab cart and at
        // 621 in a pushed one.
        double y = CartViewSupport::cartScreenHeight() - cartTotalsBarHeight - (isTabCart() ? cartTabBarHeight : 0);
        bar = TLCSCHomeZongJiView::zongJiViewWithFrame(
            CGRect { 0, y, CartViewSupport::cartScreenWidth(), cartTotalsBarHeight });
        // The view becomes the bar's owner, as this class refers to it weakly. Once initMainViews
        // has removed the bar for another user, the next call builds a new one.
        view()->addSubview(bar);
        _viewZongJi = bar;
        funcZongJiViewResponseToEvents();
    }
    // Covers callers that ask for the bar outside a redraw; showing it again is left to
    // reloadDataWithSelected.
    if (_isEmptyShopCart)
        bar->setHidden(true);
    return bar;
}

Ref<TLCSCHomeGuessLikeView> TLFSCHomeVC::viewGuessView()
{
    if (!_viewGuessView) {
        _viewGuessView
            = TLBView::getWithFrame<TLCSCHomeGuessLikeView>(CGRect { 0, 0, CartViewSupport::cartScreenWidth(), 202 });
        funcHomeGuessLikeViewResponseToEvents(_viewGuessView);
        // The member is already set here, so the footer methods that the reload leads to find this
        // strip instead of making another.
        if (_isEmptyShopCart && modelGuessLike && sbTableView)
            sbTableView->reloadData();
    }
    return _viewGuessView;
}
