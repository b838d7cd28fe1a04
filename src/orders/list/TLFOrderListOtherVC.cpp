/*
 * Shows a menu of further order kinds and opens the matching screen on a tap. initVariable copies
 * a fixed menu into unit models, the table draws one section per group, and a request sent from
 * viewDidLoad can later add a count, a link and an extra entry before the table reloads. A tap
 * goes from the cell's recogniser through a weak delegate to pushVCWithModel, which picks the
 * target by the unit's Chinese name. These names tie together the menu, the count update and the
 * routing tables, so a changed name must be changed in each. New screens go onto the navigation
 * controller of superVC, which must be set before a tap can work.
 */
#include "src/orders/list/TLFOrderListOtherVC.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/orders/list/OrderListByName.h"
#include "src/orders/list/TLFOrderListCommonVC.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTableViewCell.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

TULO_REGISTER_CLASS(TLFOrderOtherUnitCell)
TULO_REGISTER_CLASS(TLFOrderOtherMainCell)
TULO_REGISTER_CLASS(TLFOrderOtherRecycleCell)
TULO_REGISTER_CLASS(TLFOrderListOtherVC, TULO_PROPERTY(prop27),
    TULO_METHOD("setSuperVC:", [](TLFOrderListOtherVC& self, const Values& arguments) {
        // A missing argument, a non-object or an object of another class all leave superVC empty,
        // and taps then do nothing. The reference is weak, so this page does not keep its host
        // alive.
        self.superVC = arguments.empty() || !arguments[0].isObject()
            ? WeakRef<SBViewController>()
            : WeakRef<SBViewController>(std::dynamic_pointer_cast<SBViewController>(arguments[0].object()));
        return Value();
    }))

namespace {

// Shared by the table's row height and the cells' own layout, so both change together.
constexpr double otherOrderRowHeight = 50;
// Used both as the group's title and as the key by which menuArrived finds the group for the
// server's entry.
constexpr const char* otherOrderFeatureGroup = "特色服务";

Ref<UIColor> otherOrderGrey(double level) { return UIColor::colorWithRed(level, level, level, 1); }

struct OtherOrderMenuUnit {
    const char* name;
    const char* icon;
};

struct OtherOrderMenuGroup {
    const char* title;
    std::vector<OtherOrderMenuUnit> units;
};

// Built on first use and then shared by each page, so it is handed out const; the changeable
// copies are made in initVariable. Position matters as well as text: the last group is drawn with
// full-width rows, a lower header and no title, so a new group belongs before it.
const std::vector<OtherOrderMenuGroup>& otherOrderMenu()
{
    static const std::vector<OtherOrderMenuGroup> menu {
        { "实物订单", { { "已完成订单", "icon_dingdan_guanbi" }, { "已取消订单", "icon_dingdan_wancheng" } } },
        { "充值服务",
            { { "话费充值", "icon_dingdan_phone" }, { "流量充值", "icon_dingdan_liuliang" },
                { "游戏充值", "icon_dingdan_game" } } },
        { "理财、卡券", { { "金融交易单", "icon_dingdan_jinrong" }, { "星点卡", "icon_dingdan_card" } } },
        { "休闲娱乐",
            { { "礼物", "icon_dingdan_gift" }, { "电影票", "icon_dingdan_film" }, { "飞机票", "icon_dingdan_fly" } } },
        { otherOrderFeatureGroup, { { "我的延保", "icon_dingdan_yanbao" } } },
        { "", { { "订单回收站", "icon_dingdan_huishou" } } },
    };
    return menu;
}

// A bus call: the manager, the selector, then the navigation controller, the page name and the last argument.
struct OtherOrderBusEntry {
    const char* name;
    const char* manager;
    const char* selector;
};

// The selectors take three arguments, and the type of the last depends on the manager:
// pushVCWithModel passes false to TLMMCManager and the text "0" to the others. A new row must fit
// that rule.
constexpr OtherOrderBusEntry otherOrderBusEntries[] = {
    { "话费充值", "TLMMCManager", "pushHuaFeiOrderListVCFromNav:pro27:waitPay:" },
    { "流量充值", "TLMMCManager", "pushLiuLiangOrderListVCFromNav:pro27:waitPay:" },
    { "游戏充值", "TLMMCManager", "pushGameOrderVCVCFromNav:pro27:waitPay:" },
    { "电影票", "TLMMovieManager", "pushMovieOrderListVCFromNav:pro27:status:" },
    { "飞机票", "TLMAirTicketManager", "pushJFJPOrderListVCFromNav:pro27:strFrom:" },
};

struct OtherOrderScreenEntry {
    const char* name;
    const char* className;
};

// Screens are named by text and created through the class registry, so the compiler does not check
// these names. One that yields no view controller makes its menu entry do nothing.
constexpr OtherOrderScreenEntry otherOrderScreenEntries[] = {
    { "金融交易单", "TLFJRMineJiaoYiDanVC" },
    { "星点卡", "TLFXDKOrderVC" },
    { "礼物", "TLFGiftOrderVC" },
    { "我的延保", "TlMyYanBaoVC" },
    { "订单回收站", "TLHouShouZhanVC" },
};

}

// One half of a two-column row. Its contents sit in viewBack, so hiding that single view blanks
// the slot and stops its taps.
void TLFOrderOtherUnitCell::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    auto half = ControlStyle::screenWidth() / 2;
    setBackgroundColor(UIColor::clearColor());
    // Sized from half the screen rather than from the frame argument, and one point lower than the
    // 50 point row.
    viewBack = TLBView::getWithFrame(CGRectMake(0, 0, half, 49));
    viewBack->setBackgroundColor(UIColor::clearColor());
    viewBack->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFOrderOtherUnitCell>(), &TLFOrderOtherUnitCell::gestTapUnit);
    viewBack->addGestureRecognizer(tap);
    addSubview(viewBack);
    imgvIcon = TLBImageView::getWithFrame(CGRectMake(18, 15, 20, 20));
    viewBack->addSubview(imgvIcon);
    labTitle = TLBLabel::getWithFrame(CGRectMake(56, 0, half - 56, 49));
    labTitle->setTextColor(otherOrderGrey(0.2));
    labTitle->setFont(UIFont::systemFontOfSize(16));
    viewBack->addSubview(labTitle);
    viewCircle = TLBView::getWithFrame(CGRectMake(0, 15, 7, 7));
    viewCircle->setBackgroundColor(UIColor::colorWithRed(0.937, 0.188, 0.188, 1));
    // Half of the 7 point side, which turns the square into a round dot.
    viewCircle->layer()->cornerRadius = 3.5;
    viewCircle->setHidden(true);
    viewBack->addSubview(viewCircle);
}

// Blanks the slot first and fills it afterwards, because table cells are reused and would
// otherwise show the icon, title or dot of an earlier unit. A null unit stops after the blanking;
// that is how the empty right half of an odd group comes about.
void TLFOrderOtherUnitCell::setModelUnit(const Ref<TLMOrderOtherUnit>& unit)
{
    modelUnit = unit;
    viewBack->setHidden(true);
    viewCircle->setHidden(true);
    imgvIcon->clearImage();
    labTitle->setText("");
    if (!unit)
        return;
    viewBack->setHidden(false);
    // The menu's own units carry the name of a bundled image, while a unit from the server may
    // carry a web address; the text "http" tells them apart.
    if (unit->orderIcon.find("http") != std::string::npos)
        imgvIcon->setImageURL(unit->orderIcon);
    else
        imgvIcon->setImage(UIImage::imageNamed(unit->orderIcon));
    labTitle->setText(unit->orderName);
    if (unit->intOrderCount > 0) {
        auto half = ControlStyle::screenWidth() / 2;
        auto width = TLBUITools::getTextFrameWithText(unit->orderName, UIFont::systemFontOfSize(16),
            CGSizeMake(half - 56, 100), NSLineBreakMode::ByWordWrapping)
                         .width;
        // The title starts at x = 56, so the dot lies 2 points after the text: a title 48 points
        // wide ends at 104 and the dot starts at 106. The width is measured with the label's own
        // font size, 16; if that size changes, both places must follow.
        viewCircle->setFrame(CGRectMake(width + 58, 15, 7, 7));
        viewCircle->setHidden(false);
    }
}

void TLFOrderOtherUnitCell::gestTapUnit(UIGestureRecognizer&)
{
    // Hands over the unit, not a position, so the receiver needs no index path and is not affected
    // by rows that have moved since.
    if (auto delegate = delegateOtherOrder.lock())
        delegate->didClickedCellWithModel(modelUnit);
}

void TLFOrderOtherMainCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(0.01);
    auto width = ControlStyle::screenWidth();
    cellFirst = std::make_shared<TLFOrderOtherUnitCell>();
    cellFirst->initWithFrame(CGRectMake(0, 0, width / 2, otherOrderRowHeight));
    contentView()->addSubview(cellFirst);
    // Rounded up to a whole point: a 375 point wide screen gives 187.5, so the divider starts at
    // 188. The second half starts at the divider's right edge, rounded up again, and takes the
    // width that remains.
    auto dividerX = std::ceil(width / 2);
    auto divider = TLBView::getWithFrame(CGRectMake(dividerX, 11, TLBUITools::scaleAdaptWidth(1), 28));
    divider->setBackgroundColor(otherOrderGrey(0.902));
    contentView()->addSubview(divider);
    auto secondX = std::ceil(dividerX + divider->frame().size.width);
    cellSecond = std::make_shared<TLFOrderOtherUnitCell>();
    cellSecond->initWithFrame(CGRectMake(secondX, 0, width - secondX, otherOrderRowHeight));
    contentView()->addSubview(cellSecond);
}

// Picks its two units by row number, so the index path and the delegate must be set before this
// call; without an index path it shows row 0.
void TLFOrderOtherMainCell::setModelItem(const Ref<TLMAllOrderOtherItem>& item)
{
    modelItem = item;
    // An index past the end gives a null unit instead of an invalid read, and setModelUnit shows
    // that as a blank slot.
    auto unitAt = [&](size_t index) {
        return item && index < item->maryUnit.size() ? item->maryUnit[index] : Ref<TLMOrderOtherUnit>();
    };
    // Row r shows units 2r and 2r + 1. In a group of three, row 1 takes units 2 and 3; unit 3 does
    // not exist, so the right half stays blank.
    auto first = static_cast<size_t>(indexPath() ? indexPath()->row() : 0) * 2;
    // Passed on here and not at creation, since the cell receives its delegate only after it has
    // been made.
    cellFirst->delegateOtherOrder = delegateOtherOrder;
    cellSecond->delegateOtherOrder = delegateOtherOrder;
    cellFirst->setModelUnit(unitAt(first));
    cellSecond->setModelUnit(unitAt(first + 1));
}

// A full-width row for the last group, with an arrow at the right. The whole width takes the tap,
// not just the text.
void TLFOrderOtherRecycleCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(0.01);
    auto width = ControlStyle::screenWidth();
    auto back = TLBView::getWithFrame(CGRectMake(0, 0, width, otherOrderRowHeight));
    back->setBackgroundColor(UIColor::clearColor());
    back->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFOrderOtherRecycleCell>(), &TLFOrderOtherRecycleCell::gestTapUnit);
    back->addGestureRecognizer(tap);
    contentView()->addSubview(back);
    imgvIcon = TLBImageView::getWithFrame(CGRectMake(18, 15, 20, 20));
    back->addSubview(imgvIcon);
    auto font = UIFont::systemFontOfSize(16);
    auto lineHeight = std::ceil(font->lineHeight());
    // Centres one line of text in the row: a line height of 20 gives y = (50 - 20) / 2 = 15.
    labTitle = TLBLabel::getWithFrame(CGRectMake(56, (otherOrderRowHeight - lineHeight) / 2, width - 80, lineHeight));
    labTitle->setFont(font);
    labTitle->setTextColor(otherOrderGrey(0.2));
    back->addSubview(labTitle);
    imgvArraw = TLBImageView::getWithFrame(CGRectMake(width - 36, 14, 21, 21));
    imgvArraw->setImage(UIImage::imageNamed("icon_jiantou_small.png"));
    back->addSubview(imgvArraw);
}

void TLFOrderOtherRecycleCell::prepareForReuse()
{
    SBTableViewCell::prepareForReuse();
    imgvIcon->clearImage();
    labTitle->setText("");
}

// One unit per row here, so the row number is the unit's index, unlike the paired rows of the
// other groups. The index path must be set first. Icons are looked up as bundled images, with no
// branch for web addresses.
void TLFOrderOtherRecycleCell::setModelItem(const Ref<TLMAllOrderOtherItem>& item)
{
    modelItem = item;
    auto index = static_cast<size_t>(indexPath() ? indexPath()->row() : 0);
    if (!item || index >= item->maryUnit.size())
        return;
    modelUnit = item->maryUnit[index];
    imgvIcon->setImage(UIImage::imageNamed(modelUnit->orderIcon));
    labTitle->setText(modelUnit->orderName);
}

void TLFOrderOtherRecycleCell::gestTapUnit(UIGestureRecognizer&)
{
    if (auto delegate = delegateOtherOrder.lock())
        delegate->didClickedCellWithModel(modelUnit);
}

void TLFOrderListOtherVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // A strong reference held for the whole method, so the page cannot be destroyed halfway
    // through its setup.
    auto protectedSelf = self<TLFOrderListOtherVC>();
    // The groups must exist before the table is created, as the table's data methods read them.
    initVariable();
    // prop27 names the page the user came from and gets a default if the opener set none; it must
    // be filled before the report at the end. strPageName is this page's own name and becomes the
    // prop27 of the screens opened from here.
    if (prop27.empty())
        prop27 = "我的途洛:首页:已登录";
    strPageName = "我的途洛:全部订单:其他订单";
    createTableViewWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64));
    req_URL_CaiPiaoUrl();
    TLMyTuloBCL::sendMaiMaOtherWithProp27(prop27, "其他订单");
}

void TLFOrderListOtherVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFOrderListOtherVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Makes new unit models for each page, because the server's reply changes counts and inserts an
// entry; the shared static menu stays as it was. Clearing first means a second call rebuilds the
// list instead of doubling it.
void TLFOrderListOtherVC::initVariable()
{
    maryAllOrderOther.clear();
    for (auto& group : otherOrderMenu()) {
        auto item = std::make_shared<TLMAllOrderOtherItem>();
        item->strTitle = group.title;
        for (auto& entry : group.units) {
            auto unit = std::make_shared<TLMOrderOtherUnit>();
            unit->orderName = entry.name;
            unit->orderIcon = entry.icon;
            item->maryUnit.push_back(unit);
        }
        maryAllOrderOther.push_back(item);
    }
}

// Finds the unit by group title and name, both of which must match the menu's text exactly. It
// changes the model alone; the dot appears when the table reloads, which menuArrived does
// afterwards.
void TLFOrderListOtherVC::changeXDKNum(long long count)
{
    for (auto& item : maryAllOrderOther) {
        if (item->strTitle != "理财、卡券")
            continue;
        for (auto& unit : item->maryUnit) {
            if (unit->orderName == "星点卡") {
                unit->intOrderCount = count;
                return;
            }
        }
        return;
    }
}

void TLFOrderListOtherVC::req_URL_CaiPiaoUrl()
{
    // Drops a request still under way before it is replaced, so that two replies do not both reach
    // the menu.
    if (reqCaiPiaoDingDan)
        reqCaiPiaoDingDan->cancelRequest();
    reqCaiPiaoDingDan = std::make_shared<TLROrderOther>();
    reqCaiPiaoDingDan->setReqParams(Json { { "orderStatus", 1 } });
    reqCaiPiaoDingDan->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile" + "/order/orderQueryFilter.jsp");
    // Both captures are weak: the page may go away while the reply is pending, and the callback
    // then does nothing. A strong reference to the request inside its own callback could keep it
    // alive through itself.
    WeakRef<TLFOrderListOtherVC> weakSelf = self<TLFOrderListOtherVC>();
    WeakRef<TLROrderOther> weakRequest = reqCaiPiaoDingDan;
    reqCaiPiaoDingDan->reqSuccess(
        [weakSelf, weakRequest](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            auto request = weakRequest.lock();
            if (strongSelf && request)
                strongSelf->menuArrived(*request);
        },
        [](TLBaseDataRequest&, long long) { }, [](TLBaseDataRequest&) { });
}

// Reads two forms of the same reply: the raw JSON for the count and the link, and the parsed units
// for the extra entry. Each part is checked by itself, so a reply lacking one still delivers the
// other.
void TLFOrderListOtherVC::menuArrived(TLROrderOther& request)
{
    auto& reply = request.idHandleredResult;
    // A reply without the array gives a null Json, which fails the is_array test below, so no
    // separate branch is needed.
    auto orderArray = reply.is_object() && reply.contains("orderArray") ? reply["orderArray"] : Json();
    if (orderArray.is_array()) {
        for (auto& entry : orderArray) {
            // The object test comes first because field access on another JSON type can throw.
            // Entries of type 8 carry the count for the "星点卡" unit.
            if (entry.is_object() && JsonField::longLongValue(entry, "orderType") == 8)
                changeXDKNum(JsonField::count(entry, "orderCount"));
        }
        // The link is taken by position, from the third entry, hence the size test. value()
        // supplies null when "url" is absent, so the is_string test also covers a missing key and
        // get<std::string>() cannot throw.
        if (orderArray.size() > 2 && orderArray[2].is_object() && orderArray[2].value("url", Json()).is_string())
            TLBAppInfo::shared()->strAllOrderCaiPiaoUrl = orderArray[2]["url"].get<std::string>();
    }
    if (request.aryOrderOther && !request.aryOrderOther->empty()) {
        auto entry = request.aryOrderOther->front();
        for (auto& item : maryAllOrderOther) {
            if (item->strTitle == otherOrderFeatureGroup)
                item->maryUnit.insert(item->maryUnit.begin(), entry);
        }
    }
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFOrderListOtherVC::didClickedCellWithModel(const Ref<TLMOrderOtherUnit>& unit) { pushVCWithModel(unit); }

// Tries the targets in a fixed order: the two order lists, the bus calls, the registered screens,
// and last the unit's own address. A server unit that shares a name with a built-in one therefore
// opens the built-in target, whatever its address.
void TLFOrderListOtherVC::pushVCWithModel(const Ref<TLMOrderOtherUnit>& unit)
{
    auto host = superVC.lock();
    // Uses the host's navigation controller, not this page's own. With the host gone or outside a
    // navigation stack, the tap is dropped.
    auto navigation = host ? host->navigationController() : nullptr;
    if (!unit || !navigation)
        return;
    auto& name = unit->orderName;
    if (name == "已完成订单" || name == "已取消订单") {
        auto list = std::make_shared<TLFOrderListCommonVC>();
        list->intOrderType = 1;
        bool completed = name == "已完成订单";
        // Status and goods type must agree: 5 goes with completedOrders, 4 with cancelledOrders.
        // Both are set before the push, as is prop27.
        list->intOrderStatus = completed ? 5 : 4;
        list->realGoodType = completed ? TLFOrderListCommonVC::completedOrders : TLFOrderListCommonVC::cancelledOrders;
        list->setIsClosedNoteView(false);
        list->prop27 = strPageName;
        navigation->pushViewController(list, true);
        return;
    }
    for (auto& entry : otherOrderBusEntries) {
        if (name != entry.name)
            continue;
        // Compared as std::string because == on two char pointers would compare addresses, not
        // text.
        bool topUp = std::string(entry.manager) == "TLMMCManager";
        TLBCommonTool::sendMessageToPodManager(entry.manager, entry.selector,
            { Value(std::static_pointer_cast<NSObject>(navigation)), Value(strPageName),
                topUp ? Value(false) : Value("0") });
        return;
    }
    for (auto& entry : otherOrderScreenEntries) {
        if (name != entry.name)
            continue;
        auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(entry.className));
        // Returns rather than going on to the address branch, since the name has already been
        // matched.
        if (!screen)
            return;
        // Set by key, because the screen is known here just as a UIViewController.
        if (name == "礼物")
            OrderListByName::set(*screen, "title", Value("礼物订单"));
        // Screens derived from SBViewController have prop27 as a member; others receive it by key.
        // Either way it is in place before the push.
        if (auto own = std::dynamic_pointer_cast<SBViewController>(screen))
            own->prop27 = strPageName;
        else
            OrderListByName::set(*screen, "prop27", Value(strPageName));
        navigation->pushViewController(screen, true);
        return;
    }
    // Reached by names found in none of the tables, in practice the entry the server added.
    // Without an address there is nowhere to go, and nothing is reported.
    if (unit->orderUrl.empty() || name.empty())
        return;
    TLMyTuloBCL::sendMaiMaYiJiuHuanXinWithProp27(prop27);
    auto scheme = std::make_shared<TLFSchemeModel>();
    scheme->strURL = unit->orderUrl;
    scheme->strProp27 = strPageName;
    std::make_shared<TLFSchemeVC>()->initSchemeVC(navigation, scheme, Json());
}

std::optional<long> TLFOrderListOtherVC::numberOfSectionsInTableView(UITableView&)
{
    return static_cast<long>(maryAllOrderOther.size());
}

long TLFOrderListOtherVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // The sign is tested before the cast, as a negative section would turn into a huge unsigned
    // number.
    if (section < 0 || static_cast<size_t>(section) >= maryAllOrderOther.size())
        return 0;
    auto units = static_cast<long>(maryAllOrderOther[static_cast<size_t>(section)]->maryUnit.size());
    bool last = static_cast<size_t>(section) + 1 == maryAllOrderOther.size();
    // Rounds up, since two units share a row: 3 units give (3 + 1) / 2 = 2 rows, 2 units give 1.
    // The last group has one row per unit. The cells' index arithmetic relies on exactly this
    // split.
    return last ? units : (units + 1) / 2;
}

Ref<UITableViewCell> TLFOrderListOtherVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto section = static_cast<size_t>(indexPath.section());
    WeakRef<TLDOrderOtherDelegate> delegate = std::static_pointer_cast<TLDOrderOtherDelegate>(self<TLFOrderListOtherVC>());
    // The same last-section test as in the row count, so cell kind and number of rows agree. The
    // two cell classes use separate reuse identifiers and are not mixed up.
    if (section + 1 == maryAllOrderOther.size()) {
        auto cell = reusableCell<TLFOrderOtherRecycleCell>(table, "TLFOrderOtherRecycleCell");
        // Index path and delegate go in before setModelItem, which reads the row from the first;
        // the paired cell also passes the second on to its halves.
        cell->setIndexPath(indexPath);
        cell->delegateOtherOrder = delegate;
        cell->setModelItem(maryAllOrderOther[section]);
        return cell;
    }
    if (section < maryAllOrderOther.size()) {
        auto cell = reusableCell<TLFOrderOtherMainCell>(table, "TLFOrderOtherMainCell");
        cell->setIndexPath(indexPath);
        cell->delegateOtherOrder = delegate;
        cell->setModelItem(maryAllOrderOther[section]);
        return cell;
    }
    // A section outside the list still gets a plain cell, because the table must be given one.
    return reusableCell<TLBTableViewCell>(table, "TLBTableViewCell");
}

std::optional<CGFloat> TLFOrderListOtherVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return otherOrderRowHeight;
}

std::optional<CGFloat> TLFOrderListOtherVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The last group has an empty title, so its header is just a 15 point gap; the others need 30
    // for their title label.
    return static_cast<size_t>(section) + 1 == maryAllOrderOther.size() ? 15.0 : 30.0;
}

Ref<UIView> TLFOrderListOtherVC::tableViewViewForHeaderInSection(UITableView& table, long section)
{
    auto width = ControlStyle::screenWidth();
    // Asks the height method instead of repeating its numbers. Dereferencing without a check is
    // valid because that method returns a value on each path.
    auto height = *tableViewHeightForHeaderInSection(table, section);
    auto header = TLBView::getWithFrame(CGRectMake(0, 0, width, height));
    header->setBackgroundColor(otherOrderGrey(0.949));
    // Skips the last section, and also keeps the index below within the list.
    if (static_cast<size_t>(section) + 1 < maryAllOrderOther.size()) {
        auto title = TLBLabel::getWithFrame(CGRectMake(15, 0, width - 30, 30));
        title->setText(maryAllOrderOther[static_cast<size_t>(section)]->strTitle);
        title->setTextColor(otherOrderGrey(0.6));
        title->setFont(UIFont::systemFontOfSize(13));
        header->addSubview(title);
    }
    return header;
}
