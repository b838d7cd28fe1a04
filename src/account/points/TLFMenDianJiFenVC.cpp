/*
 * Loads the store points and the coupons they buy, lets the member pick coupons on a two-column
 * grid, and sends the picked amounts for exchange. A list reply fills storeTicketList and resizes
 * menDianArray and maskShown to match it, so one index addresses the same coupon in all three. A
 * tap changes the running balance in menDianPoints and these arrays, then refreshTiles draws them
 * on the live tiles. A successful exchange reads the list again, which rebuilds this state from
 * the new reply.
 */
#include "src/account/points/TLFMenDianJiFenVC.h"

#include "src/account/TLAccountViews.h"
#include "src/account/funds/FundsSupport.h"
#include "src/account/points/TLFJiFenMingXiVC.h"
#include "src/account/points/TLFMDJFCouponCell.h"
#include "src/account/points/TLFMDJFCouponView.h"
#include "src/account/points/TLMMDJFCouponModel.h"
#include "src/account/points/TLRMDJFConvertCouponListReq.h"
#include "src/account/points/TLRMDJFConvertReq.h"
#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/foundation/NamedSetters.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFMenDianJiFenVC, TULO_PROPERTY(prop27), TULO_PROPERTY(isFrmeMyTulo),
    TULO_PROPERTY(typeController), TULO_PROPERTY(menDianPoints))

namespace {

// The header starts at 64 and is 74 high, so it ends at 138 and the table begins one point below
// it. Change this together with the header's frame.
constexpr double storePointsTableTop = 139;
constexpr double storePointsHeaderHeight = 74;

CGSize storePointsScreen() { return UIScreen::mainScreen()->bounds().size; }

struct StorePointsTracking {
    const char* pageName;
    const char* channel;
    const char* prop1;
    const char* prop2;
    const char* prop4;
    const char* prop6;
};

// Chooses the analytics names by the flow that opened the screen: 4 is the member's own area, 0 to
// 3 are checkout flows. The fields point at string literals, so the struct can be returned and
// copied freely.
StorePointsTracking storePointsTracking(long long type)
{
    switch (type) {
    case 4:
        return { "我的途洛:积分兑换", "我的途洛", "我的途洛:积分兑换", "我的途洛:积分兑换", "会员功能界面",
            "积分兑换页" };
    case 0:
        return { "购物流程:普通流程:填写订单:积分兑换", "购物流程", "购物流程:普通流程", "购物流程:填写订单:积分兑换",
            "购物流程", "填写订单页" };
    case 1:
        return { "购物流程:团购流程:填写订单:积分兑换", "购物流程", "购物流程:团购流程", "购物流程:填写订单:积分兑换",
            "购物流程", "填写订单页" };
    case 2:
        return { "购物流程:抢购流程:填写订单:积分兑换", "购物流程", "购物流程:抢购流程", "购物流程:填写订单:积分兑换",
            "购物流程", "填写订单页" };
    case 3:
        return { "购物流程:预售流程:填写订单:积分兑换", "购物流程", "购物流程:预售流程", "购物流程:填写订单:积分兑换",
            "购物流程", "填写订单页" };
    default:
        // An unknown type still reports the checkout channel, but with an empty page name and
        // prop1.
        return { "", "购物流程", "", "购物流程:填写订单:积分兑换", "购物流程", "填写订单页" };
    }
}

}

void TLFMenDianJiFenVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The views come first: the request is started on view(), and its success handler reloads
    // sbTableView, which initViews creates.
    initViews();
    post_pointConvertCouponList_URL();
}

void TLFMenDianJiFenVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Done on each appearance rather than once on load, so it also holds when a pushed screen is
    // popped back to this one.
    TLBUITools::showBottomView(false);
}

void TLFMenDianJiFenVC::initViews()
{
    view()->setBackgroundColor(TLAccountViews::rgb(242, 242, 242));
    createNavBarViewWithTitle("积分兑换");
    createNavLeftBtnWithItem(std::string(), { self<TLFMenDianJiFenVC>(), &TLFMenDianJiFenVC::btnClickBack });
    // Read once while the views are built, so the flag must be set before the view loads; changing
    // it later leaves the button as it is.
    if (isFrmeMyTulo)
        createNavRightBtnWithItem(
            std::string("积分明细"), { self<TLFMenDianJiFenVC>(), &TLFMenDianJiFenVC::JiFenMingXiBtn });
    else
        createNavRightBtnWithItem(
            std::string("激活优惠券"), { self<TLFMenDianJiFenVC>(), &TLFMenDianJiFenVC::jiHuoYouHuiJuanBtn });
    auto size = storePointsScreen();
    // The table fills what lies between the header and the bottom bar: on a screen 667 high it
    // gets 667 - 139 - 52 = 476 points.
    createTableViewWithFrame(
        CGRectMake(0, storePointsTableTop, size.width, size.height - storePointsTableTop - bottomBarHeight),
        UITableViewStyle::Grouped, false, false, false);
    sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    sbTableView->separatorColor = UIColor::clearColor();
    // The grouped style brings its own background; an empty view in its place lets the screen's
    // grey show between the tiles.
    auto background = std::make_shared<UIView>();
    background->initWithFrame(sbTableView->bounds());
    sbTableView->backgroundView = background;
}

void TLFMenDianJiFenVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFMenDianJiFenVC::JiFenMingXiBtn(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->pushViewController(std::make_shared<TLFJiFenMingXiVC>(), true);
}

void TLFMenDianJiFenVC::jiHuoYouHuiJuanBtn(UIControl&)
{
    // The coupon activation belongs to the coupons, above the account's screens.
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFActivateTicketVC"));
    auto navigation = navigationController();
    if (!screen || !navigation)
        return;
    NamedSetters::setKey(*screen, "typeController", Value(4));
    navigation->pushViewController(screen, true);
}

// Serves the first load, the failure view's reload and the re-read after an exchange. An earlier
// list request is cancelled before its replacement is stored.
void TLFMenDianJiFenVC::post_pointConvertCouponList_URL()
{
    if (requestPointconvertCouponList)
        requestPointconvertCouponList->cancelRequest();
    requestPointconvertCouponList = std::make_shared<TLRMDJFConvertCouponListReq>();
    // Takes down the failure view of an earlier attempt before asking again.
    hiddenWarningView();
    // The screen owns the request, so callbacks holding the screen strongly could keep both alive.
    // With a weak reference, a reply that arrives after the screen is gone is dropped.
    WeakRef<TLFMenDianJiFenVC> weakSelf = self<TLFMenDianJiFenVC>();
    requestPointconvertCouponList->reqWithView(
        view(),
        [weakSelf](TLBaseDataRequest& request) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqSucc_URL_MDJFConvertCouponList(static_cast<TLRMDJFConvertCouponListReq&>(request));
        },
        [weakSelf](TLBaseDataRequest& request) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqFail_URL_MDJFConvertCouponList(static_cast<TLRMDJFConvertCouponListReq&>(request));
        });
}

void TLFMenDianJiFenVC::reqFail_URL_MDJFConvertCouponList(TLRMDJFConvertCouponListReq& request)
{
    // After an exchange the list is read again over what it shows: that stays, told by the request's toast. A first
    // list that did not come is no empty page: the failure's view, whose 重新加载 asks again.
    if (headerView)
        return;
    showRequestFailureOnSelf(request.failure(),
        reloadWhileAlive(self<TLFMenDianJiFenVC>(), &TLFMenDianJiFenVC::post_pointConvertCouponList_URL));
}

void TLFMenDianJiFenVC::reqSucc_URL_MDJFConvertCouponList(TLRMDJFConvertCouponListReq& request)
{
    // A reply that is no object changes nothing: the previous list, picks and points stay.
    if (!request.idHandleredResult.is_object())
        return;
    initMaiMa();
    dataDict = request.idHandleredResult;
    auto list = dataDict.find("storeTicketList");
    // A missing or mistyped list becomes an empty array, so the later size and index checks need
    // no special case and the table has no sections.
    storeTicketList = list != dataDict.end() && list->is_array() ? *list : Json::array();
    // "0" marks a coupon as not picked; a picked one holds its amount as text. Each new list
    // therefore starts with no picks.
    menDianArray.assign(storeTicketList.size(), "0");
    maskShown.assign(storeTicketList.size(), false);
    for (size_t index = 0; index < storeTicketList.size(); ++index)
        maskShown[index] = isNeverSelectable(index);
    // Must run before the next line, because the first call creates menDianPointsLab.
    buildHeader();
    menDianPointsLab->setText(JsonField::textOrNumber(dataDict, "storePoints"));
    // The label keeps the reply's figure, while this number is the balance that picks lower and
    // unpicks raise.
    menDianPoints = FundsSupport::integerOf(JsonField::textOrNumber(dataDict, "storePoints"));
    // Comes after menDianArray is reset, since the new button takes its enabled state from the
    // picks.
    buildBottomBar();
    // The old tiles show the previous list; the cells made after the reload register new ones.
    _tiles.clear();
    sbTableView->reloadData();
}

void TLFMenDianJiFenVC::buildHeader()
{
    // Built once, on the first good reply. A non-null headerView also tells the failure handler
    // that a list has already been shown.
    if (headerView)
        return;
    auto width = storePointsScreen().width;
    headerView = std::make_shared<UIView>();
    headerView->initWithFrame(CGRectMake(0, 64, width, storePointsHeaderHeight));
    headerView->setBackgroundColor(UIColor::whiteColor());
    view()->addSubview(headerView);
    auto captionFont = UIFont::systemFontOfSize(13);
    double captionWidth = 56;
    // Centres icon, gap and caption as one group: on a width of 375 the left edge is (375 - 14 - 4
    // - 56) / 2 = 150.5, and the caption starts 18 points further, at 168.5.
    double left = (width - 14 - 4 - captionWidth) / 2;
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(left, 12, 14, 14));
    icon->setImage(UIImage::imageNamed("icon_jifen1"));
    headerView->addSubview(icon);
    headerView->addSubview(
        TLAccountViews::label(CGRectMake(left + 18, 10, captionWidth, 18), "门店积分", 13, UIColor::grayColor()));
    menDianPointsLab = std::make_shared<UILabel>();
    menDianPointsLab->initWithFrame(CGRectMake(0, 34, width, 30));
    menDianPointsLab->setFont(UIFont::fontWithName("HelveticaNeue-CondensedBold", 24));
    menDianPointsLab->setTextAlignment(NSTextAlignment::Center);
    headerView->addSubview(menDianPointsLab);
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRectMake(0, storePointsHeaderHeight - 0.5, width, 0.5));
    line->setBackgroundColor(TLAccountViews::rgb(0xc8, 0xc8, 0xc8));
    headerView->addSubview(line);
}

void TLFMenDianJiFenVC::buildBottomBar()
{
    if (bottomBar)
        return;
    auto size = storePointsScreen();
    auto bar = std::make_shared<UIImageView>();
    bar->initWithFrame(CGRectMake(0, size.height - bottomBarHeight, size.width, bottomBarHeight));
    if (auto image = UIImage::imageNamed("bar_xia"))
        bar->setImage(image->stretchableImageWithLeftCapWidth(25, 1));
    // Image views ignore touches by default, and without this the exchange button inside the bar
    // would get none.
    bar->userInteractionEnabled = true;
    bottomBar = bar;
    view()->addSubview(bar);
    // On a width of 375 the note runs from 10 to 209 and the button starts at 219, leaving a gap
    // of 10. Zero lines below means the text may wrap as needed.
    auto note = TLAccountViews::label(CGRectMake(10, 0, size.width - 146 - 30, bottomBarHeight),
        "红券全场通用，不受品类限制，特殊商品除外", 11, TLAccountViews::rgb(255, 128, 0));
    note->numberOfLines = 0;
    bar->addSubview(note);
    auto exchange = TLBButton::getTypeB20WithFrame(CGRectMake(size.width - 10 - 146, 8, 146, 36),
        { self<TLFMenDianJiFenVC>(), &TLFMenDianJiFenVC::liJiDuihuanBtnClick }, "立即兑换");
    exchange->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    exchange->setEnabled(!pickedAmounts().empty());
    exchangeButton = exchange;
    bar->addSubview(exchange);
}

long long TLFMenDianJiFenVC::amountAt(size_t index) const
{
    // An index past the list counts as an amount of 0, so callers may ask without checking.
    if (index >= storeTicketList.size())
        return 0;
    return FundsSupport::integerOf(JsonField::textOrNumber(storeTicketList[index], "ticketAmount"));
}

bool TLFMenDianJiFenVC::isNeverSelectable(size_t index) const
{
    // Only the exact value "N" blocks a coupon; an entry with another value stays selectable.
    return index < storeTicketList.size() && JsonField::textOrNumber(storeTicketList[index], "isAllowedSelect") == "N";
}

void TLFMenDianJiFenVC::refreshTiles()
{
    // 立即兑换 answers only with a ticket chosen: with none (no points left to choose one with) it is drawn faded.
    if (auto exchange = exchangeButton.lock())
        exchange->setEnabled(!pickedAmounts().empty());
    // The map holds weak references, so tiles whose cells are gone are skipped. The bounds checks
    // treat an index outside the arrays as unpicked and unmasked.
    for (auto& [index, weakTile] : _tiles) {
        if (auto tile = weakTile.lock()) {
            tile->setPicked(index < menDianArray.size() && menDianArray[index] != "0");
            tile->setMasked(index < maskShown.size() && maskShown[index]);
        }
    }
}

// Toggles one coupon and moves its amount between the balance and the pick. With 100 points and
// coupons of 50, 80 and 30, picking 50 leaves 50 and masks the 80 but not the 30; unpicking it
// restores 100 and uncovers the 80.
void TLFMenDianJiFenVC::xuanZeBtnClick(TLBButton& button)
{
    // The button's tag is used as the coupon's index in the list. A negative tag turns into a huge
    // unsigned number and fails the range check.
    auto index = static_cast<size_t>(button.tag);
    if (index >= storeTicketList.size() || index >= menDianArray.size())
        return;
    auto amount = amountAt(index);
    bool isPicked = menDianArray[index] != "0";
    if (isPicked) {
        menDianPoints += amount;
        menDianArray[index] = "0";
        // A tile that came disabled stays masked whatever the points.
        for (size_t other = 0; other < storeTicketList.size(); ++other) {
            if (menDianArray[other] == "0" && amountAt(other) <= menDianPoints && !isNeverSelectable(other))
                maskShown[other] = false;
        }
    } else {
        // The balance is checked here as well as through the masks, because a freshly loaded list
        // masks only the "N" entries and not those that cost too much.
        if (menDianPoints < amount)
            return;
        menDianPoints -= amount;
        // Masking by balance runs only if some other entry carries the "isAllowedSelect" key,
        // whatever its value. Without it the tiles stay open and the balance check above turns the
        // tap away.
        bool othersCarryFlag = false;
        for (size_t other = 0; other < storeTicketList.size(); ++other) {
            if (other != index && storeTicketList[other].is_object()
                && storeTicketList[other].contains("isAllowedSelect"))
                othersCarryFlag = true;
        }
        // Set before the masking loop, so the coupon just picked is no longer "0" and cannot be
        // masked itself.
        menDianArray[index] = JsonField::textOrNumber(storeTicketList[index], "ticketAmount");
        if (othersCarryFlag) {
            for (size_t other = 0; other < storeTicketList.size(); ++other) {
                // A coupon costing exactly what is left stays open: with 50 points remaining,
                // another 50 can still be picked.
                if (menDianArray[other] == "0" && amountAt(other) > menDianPoints)
                    maskShown[other] = true;
            }
        }
    }
    refreshTiles();
}

std::string TLFMenDianJiFenVC::pickedAmounts() const
{
    std::string joined;
    for (auto& amount : menDianArray) {
        // Skips the "0" of unpicked coupons: "50", "0", "100" gives "50,100" once the last comma
        // is dropped.
        if (FundsSupport::integerOf(amount) > 0)
            joined += amount + ",";
    }
    if (!joined.empty())
        joined.pop_back();
    return joined;
}

void TLFMenDianJiFenVC::liJiDuihuanBtnClick(UIControl&)
{
    auto amounts = pickedAmounts();
    if (amounts.empty())
        return;
    post_pointConvert_URL({ { "amount", amounts }, { "pointType", "1" } });
}

void TLFMenDianJiFenVC::post_pointConvert_URL(const Json& parameters)
{
    if (_isExchanging)
        return;
    // Raised before the request starts and lowered in both callbacks; a path that ended without
    // lowering it would block further exchanges on this screen.
    _isExchanging = true;
    requestPointConvert = std::make_shared<TLRMDJFConvertReq>();
    WeakRef<TLFMenDianJiFenVC> weakSelf = self<TLFMenDianJiFenVC>();
    requestPointConvert->reqWithViewParamsUrl(
        view(), parameters, std::string(),
        [weakSelf](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->_isExchanging = false;
            // Puts back what the picks had taken off, using the last list's figure, until the new
            // list brings the current balance.
            strongSelf->menDianPoints
                = FundsSupport::integerOf(JsonField::textOrNumber(strongSelf->dataDict, "storePoints"));
            // The picks are cleared at once, so a tap before the new list arrives finds nothing to
            // send again.
            std::fill(strongSelf->menDianArray.begin(), strongSelf->menDianArray.end(), "0");
            strongSelf->post_pointConvertCouponList_URL();
            TLAccountViews::toast(strongSelf->view(), "兑换成功", 1);
        },
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->_isExchanging = false;
            // An exchange whose answer was lost may have been made: the points and the coupons are read again.
            request.failure().readAgainIfLost([&strongSelf] {
                std::fill(strongSelf->menDianArray.begin(), strongSelf->menDianArray.end(), "0");
                strongSelf->post_pointConvertCouponList_URL();
            });
        });
}

void TLFMenDianJiFenVC::initMaiMa()
{
    // Runs for each good list reply, so the re-read after an exchange reports the page again. The
    // page name is sent a second time as prop3.
    auto names = storePointsTracking(typeController);
    std::make_shared<TLSC_MaiMa>()->sendState(
        { { "pageName", names.pageName }, { "channel", names.channel }, { "prop1", names.prop1 },
            { "prop2", names.prop2 }, { "prop3", names.pageName }, { "prop4", names.prop4 }, { "prop6", names.prop6 },
            { "prop27", prop27 } },
        2);
}

std::optional<long> TLFMenDianJiFenVC::numberOfSectionsInTableView(UITableView&)
{
    // Two coupons share a section, rounded up: five coupons give three sections, the last with a
    // single tile, and an empty list gives none.
    return static_cast<long>((storeTicketList.size() + 1) / 2);
}

long TLFMenDianJiFenVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLFMenDianJiFenVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLFMDJFCouponView::height;
}

std::optional<CGFloat> TLFMenDianJiFenVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

std::optional<CGFloat> TLFMenDianJiFenVC::tableViewHeightForFooterInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLFMenDianJiFenVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Each request gets a new cell rather than a reused one, so no tile carries over the click
    // handler or look of another coupon.
    auto cell = std::make_shared<TLFMDJFCouponCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, TLFMDJFCouponCell::reuseIdentifier);
    auto section = static_cast<long>(indexPath.section());
    std::vector<Ref<TLMMDJFCouponModel>> models;
    for (long row = 0; row < 2; ++row) {
        // Section 2, row 1 is index 5. With five coupons that is past the end, so the last cell
        // gets one model only.
        auto index = static_cast<size_t>(section * 2 + row);
        if (index < storeTicketList.size())
            models.push_back(TLMMDJFCouponModel::withEntry(storeTicketList[index], section, row));
    }
    WeakRef<TLFMenDianJiFenVC> weakSelf = self<TLFMenDianJiFenVC>();
    auto click = [weakSelf](TLBButton& button) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->xuanZeBtnClick(button);
    };
    cell->couponClick1 = click;
    cell->couponClick2 = click;
    cell->setModels(models);
    // The models must be set by now, because each tile is filed under its model's index. A newer
    // tile for the same coupon replaces the older entry.
    for (auto& tile : cell->tiles)
        _tiles[tile->model->index()] = tile;
    // New tiles know nothing of the picks, so the current marks and masks are drawn before the
    // cell is returned.
    refreshTiles();
    return cell;
}
