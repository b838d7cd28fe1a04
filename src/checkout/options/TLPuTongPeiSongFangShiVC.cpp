/*
 * Lets the buyer choose delivery methods, times, phone confirmation and a remark, and saves them
 * on the way back. receivedShippingInfo splits the reply into record lists and fills xuanZeArray
 * with "Y"/"N" flags in a fixed order: one entry for each group, then timed, g3pp and phone
 * options. kindOf maps table sections in the same order, so drawing, taps and shippingGroups find
 * flags by the same offsets. showType is 0 before there is anything to show, 1 for the full table
 * and 2 for the short pick-up form. Store and calendar sheets are tables served by the same
 * callbacks, told apart by address.
 */
#include "src/checkout/options/TLPuTongPeiSongFangShiVC.h"

#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/TLFOrderShippingInfo.h"
#include "src/checkout/options/TLFPeiSongFangShiVC.h"
#include "src/checkout/options/TLFSaveShippingmethod.h"
#include "src/checkout/options/TLPeiSongFangShiMenDianCell.h"
#include "src/checkout/options/TLPeiSongFangShiShangPinListVC.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/Keyboard.h"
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

TULO_REGISTER_CLASS(TLPuTongPeiSongFangShiVC)

using namespace DeliveryRecords;

namespace {

// Checked twice: while typing in textField and again in shippingGroups, since the remark can also
// come from the reply, which never passes through the field.
constexpr size_t presaleRemarkLimit = 15; // UTF-16 units.

double presaleWidth() { return DeviceProfile::shared().screenWidth; }
double presaleHeight() { return DeviceProfile::shared().screenHeight; }

void presaleLineIn(UIView& host, double y)
{
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectMake(0, y, presaleWidth(), 1));
    line->setImage(UIImage::imageNamed("line"));
    host.addSubview(line);
}

// Both the row height of a pick-up method and the frame of its store label come from here, so a
// long store name that wraps makes the row and the label grow together.
double nameHeight(const std::string& name)
{
    return TLBUITools::getTextFrameWithText(
        name, UIFont::systemFontOfSize(14), CGSizeMake(presaleWidth() - 83, 2000), NSLineBreakMode::ByWordWrapping)
        .height;
}

// The "selected" values of the records, as received.
Json flagsOf(const Json& records)
{
    // Each record yields a flag, even one without the field, so that a flag's index is also the
    // index of its record.
    Json flags = Json::array();
    if (records.is_array()) {
        for (auto& record : records)
            flags.push_back(JsonField::plainDescription(record, "selected"));
    }
    return flags;
}

// An index out of range, an entry that is not an array and a value that is not a string all count
// as not chosen, so callers need no checks of their own.
bool flagIsY(const Json& flags, size_t index)
{
    return flags.is_array() && index < flags.size() && flags[index].is_string() && flags[index] == "Y";
}

// Day states of a calendar: "0" not available, "Y" chosen, "N" free.
Json slotStates(const Json& days)
{
    Json states = Json::array();
    if (!days.is_array())
        return states;
    // A day without slots still adds an empty list, which keeps the index of a day equal to its
    // row in the calendar.
    for (auto& day : days) {
        Json dayStates = Json::array();
        if (auto* slots = list(day, "slots")) {
            // Availability is tested first: a slot marked selected but not available becomes "0",
            // not "Y".
            for (auto& slot : *slots)
                dayStates.push_back(!isY(slot, "available") ? "0" : (isY(slot, "selected") ? "Y" : "N"));
        }
        states.push_back(dayStates);
    }
    return states;
}

}

TLPuTongPeiSongFangShiVC::TLPuTongPeiSongFangShiVC() = default;

// The observer is registered with the shared notification centre, which outlives the screen, so it
// has to be taken out here.
TLPuTongPeiSongFangShiVC::~TLPuTongPeiSongFangShiVC()
{
    if (_keyboardObserver)
        NSNotificationCenter::defaultCenter().removeObserver(_keyboardObserver.get());
    if (requestOrderShippingInfo)
        requestOrderShippingInfo->cancelRequest();
}

void TLPuTongPeiSongFangShiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    createNavBarViewWithTitle("配送方式");
    // The back button does not simply leave: btnClickBack collects and saves the choices first,
    // and the screen stays if they are incomplete.
    createNavLeftBtnWithItem(
        std::string(), { self<TLPuTongPeiSongFangShiVC>(), &TLPuTongPeiSongFangShiVC::btnClickBack });
    requestShippingInfo();
    // The centre keeps the block for as long as it is registered, so the screen is captured
    // weakly; a strong reference would stop the destructor, which unregisters the block, from ever
    // running.
    WeakRef<TLPuTongPeiSongFangShiVC> weakSelf = self<TLPuTongPeiSongFangShiVC>();
    _keyboardObserver = NSNotificationCenter::defaultCenter().addObserverForName(
        UIKeyboardWillShowNotification, nullptr, nullptr, [weakSelf](const NSNotification& notification) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->keyboardWillShow(notification);
        });
}

Json TLPuTongPeiSongFangShiVC::appCountSendState()
{
    // The same page as the delivery options screen.
    return TLFPeiSongFangShiVC::appCountSendState();
}

// An earlier query is cancelled and the flags are emptied, because receivedShippingInfo appends to
// xuanZeArray; flags left over from before would shift every later offset.
void TLPuTongPeiSongFangShiVC::requestShippingInfo()
{
    if (requestOrderShippingInfo)
        requestOrderShippingInfo->cancelRequest();
    xuanZeArray = Json::array();
    requestOrderShippingInfo = std::make_shared<TLFOrderShippingInfo>();
    auto request = requestOrderShippingInfo;
    auto path = isFromYuShouTianXieDingDan ? "/presell/checkout/orderShippingInfo.jsp"
                                           : "/order/checkout/orderShippingInfo.jsp";
    auto navigation = navigationController();
    WeakRef<TLPuTongPeiSongFangShiVC> weakSelf = self<TLPuTongPeiSongFangShiVC>();
    request->reqWithViewParamsUrl(
        navigation ? navigation->view() : view(), Json(), TLComUtilReqURL::getDefaultUrl() + "/mobile" + path,
        [weakSelf, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            // The block belongs to the request it refers to, so it holds that request weakly and
            // avoids a cycle.
            auto request = weakRequest.lock();
            if (!request)
                return;
            // The comparison drops the answer of a request that has been replaced in the meantime,
            // so an old reply cannot be appended to the newer flags.
            if (auto strongSelf = weakSelf.lock(); strongSelf && strongSelf->requestOrderShippingInfo == request)
                strongSelf->receivedShippingInfo(request->idHandleredResult);
        },
        [](TLBaseDataRequest&) {});
}

// The blocks below must run in this order, as each appends its flags to xuanZeArray. With two
// groups the entries are 0 and 1 for the groups, 2 for timed, 3 for g3pp and 4 for the phone
// options. A reply that is not an object is stored, but no table is built from it.
void TLPuTongPeiSongFangShiVC::receivedShippingInfo(const Json& reply)
{
    dictRusult_ = reply;
    if (!reply.is_object())
        return;
    std::make_shared<TLSC_MaiMa>()->sendState(appCountSendState(), 2);
    zongArray = Json::array();
    if (auto* groups = list(reply, "shopCartDeliverInfoList"); groups && !groups->empty()) {
        shopCartDeliverInfoList = *groups;
        zongArray = *groups;
        for (auto& group : shopCartDeliverInfoList) {
            auto* methods = list(group, "shippingMethodArray");
            // A group without methods still gets an entry, so the entry's index stays the
            // section's index.
            xuanZeArray.push_back(methods ? flagsOf(*methods) : Json::array());
        }
        // Only groups marked isTulo supply the store list. Within such a group the first pick-up
        // method is used and the search stops there; if several stores are marked selected, the
        // last one becomes menDian.
        for (auto& group : shopCartDeliverInfoList) {
            if (!isY(group, "isTulo"))
                continue;
            auto* methods = list(group, "shippingMethodArray");
            if (!methods)
                continue;
            for (auto& method : *methods) {
                if (JsonField::plainDescription(method, "shippingMethod") != pickingUpMethod)
                    continue;
                if (auto* stores = list(method, "tuloStoreList"); stores && !stores->empty()) {
                    tuloStoreList = *stores;
                    for (auto& store : *stores) {
                        if (isY(store, "selected"))
                            menDian = store;
                    }
                }
                break;
            }
        }
        // Set only when groups arrived. Without them showType keeps its value, and at 0 the table
        // has no sections.
        showType = 1;
    }
    // Copies one option list out of the reply and appends both the records and their flags. On an
    // absent or empty list it changes nothing and answers false, which leaves it to the caller to
    // keep the flag order.
    auto copyList = [&](const char* key, Json& into) {
        auto* records = list(reply, key);
        if (!records || records->empty())
            return false;
        into = *records;
        zongArray.push_back(into);
        xuanZeArray.push_back(flagsOf(into));
        return true;
    };
    if (!copyList("deliverTimeOptions", deliverTimeOptions))
        xuanZeArray.push_back(Json::array());
    if (copyList("g3ppDeliverTimeOptions", g3ppDeliverTimeOptions)) {
        g3ppGoodClassCount.clear();
        g3ppGoodsCount.clear();
        if (auto value = JsonField::plainDescription(reply, "g3ppGoodClassCount"); !value.empty())
            g3ppGoodClassCount = value;
        if (auto value = JsonField::plainDescription(reply, "g3ppGoodsCount"); !value.empty())
            g3ppGoodsCount = value;
    } else {
        xuanZeArray.push_back(Json::array());
    }
    // The phone flags come last, so no placeholder follows when they are absent. Readers of this
    // entry therefore check the size of xuanZeArray first.
    copyList("isConfirm", isConfirm);
    // The short form applies when there is a single group of the own shop and its pick-up method
    // is already chosen. Only showType and zongArray change; the flags and option lists stay
    // complete, so a later tap can bring the full table back.
    if (shopCartDeliverInfoList.size() == 1 && isY(shopCartDeliverInfoList[0], "isTulo")) {
        if (auto* methods = list(shopCartDeliverInfoList[0], "shippingMethodArray")) {
            for (auto& method : *methods) {
                if (JsonField::plainDescription(method, "shippingMethod") == pickingUpMethod
                    && isY(method, "selected")) {
                    zongArray = shopCartDeliverInfoList;
                    showType = 2;
                }
            }
        }
    }
    // Goes into the remark field until something is typed there.
    if (auto comments = JsonField::plainDescription(reply, "comments"); !comments.empty())
        beiZhuStr = comments;
    initPeiSongFangShiTableView();
}

void TLPuTongPeiSongFangShiVC::initPeiSongFangShiTableView()
{
    // A later reply only reloads the table, which keeps its scroll position and its delegate
    // links.
    if (peiSongFangShi_TV) {
        peiSongFangShi_TV->reloadData();
        return;
    }
    peiSongFangShi_TV = std::make_shared<UITableView>();
    peiSongFangShi_TV->initWithFrame(CGRectMake(0, 64, presaleWidth(), presaleHeight() - 64), UITableViewStyle::Plain);
    peiSongFangShi_TV->setBackgroundColor(grey(242));
    peiSongFangShi_TV->showsVerticalScrollIndicator = false;
    peiSongFangShi_TV->separatorColor = UIColor::clearColor();
    peiSongFangShi_TV->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLPuTongPeiSongFangShiVC>()));
    peiSongFangShi_TV->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLPuTongPeiSongFangShiVC>()));
    view()->addSubview(peiSongFangShi_TV);
}

long TLPuTongPeiSongFangShiVC::groupCount() const { return static_cast<long>(shopCartDeliverInfoList.size()); }

bool TLPuTongPeiSongFangShiVC::hasPhoneOptions() const { return isConfirm.is_array() && !isConfirm.empty(); }

// With two groups in the full form, sections 0 and 1 are groups, 2 timed, 3 g3pp, 4 phone and 5
// the remark. In the short form section 0 is the group and 1 the remark. Anything else is None,
// which gets no rows. The offsets after the groups match those of xuanZeArray and have to be
// changed together with them.
TLPuTongPeiSongFangShiVC::SectionKind TLPuTongPeiSongFangShiVC::kindOf(long section) const
{
    auto groups = groupCount();
    if (showType == 2)
        return section == 0 ? SectionKind::Group : (section == 1 ? SectionKind::Remark : SectionKind::None);
    if (showType != 1 || section < 0)
        return SectionKind::None;
    if (section < groups)
        return SectionKind::Group;
    switch (section - groups) {
    case 0:
        return SectionKind::Timed;
    case 1:
        return SectionKind::G3pp;
    case 2:
        return SectionKind::Phone;
    case 3:
        return SectionKind::Remark;
    default:
        return SectionKind::None;
    }
}

std::optional<long> TLPuTongPeiSongFangShiVC::numberOfSectionsInTableView(UITableView& tableView)
{
    // The store and calendar sheets have a single section each; only the main table follows
    // showType.
    if (&tableView != peiSongFangShi_TV.get())
        return 1;
    // The four sections after the groups are always counted. Those without records answer zero
    // rows, so the section numbers do not depend on which lists the reply contained.
    return showType == 1 ? groupCount() + 4 : (showType == 2 ? 2 : 0);
}

long TLPuTongPeiSongFangShiVC::tableViewNumberOfRowsInSection(UITableView& tableView, long section)
{
    if (&tableView == xuanZeZiTiMenDian_TV.get())
        return storeRows;
    // Both calendars read the same day list, which calendarSheet fills for the sheet it is about
    // to show.
    if (&tableView == yunNengShiJian_TV.get() || &tableView == xianShiDa_TV.get())
        return static_cast<long>(fixDeliveryOptions.size());
    // Three records give four rows, the first being the heading. An empty list gives none, so no
    // heading stands alone.
    auto withHeading = [](const Json& records) { return records.empty() ? 0L : static_cast<long>(records.size()) + 1; };
    switch (kindOf(section)) {
    case SectionKind::Group:
        return static_cast<long>(count(shopCartDeliverInfoList[static_cast<size_t>(section)], "shippingMethodArray"))
            + 1;
    case SectionKind::Timed:
        return withHeading(deliverTimeOptions);
    case SectionKind::G3pp:
        return withHeading(g3ppDeliverTimeOptions);
    case SectionKind::Phone:
        return withHeading(isConfirm);
    case SectionKind::Remark:
        // A narrow spacer and the row with the text field.
        return 2;
    default:
        return 0;
    }
}

std::optional<CGFloat> TLPuTongPeiSongFangShiVC::tableViewHeightForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    if (&tableView == xuanZeZiTiMenDian_TV.get()) {
        // The number of rows in this sheet is fixed by storeRows, so rows beyond the stores are
        // given no height.
        if (row >= static_cast<long>(tuloStoreList.size()))
            return 0;
        auto height = TLBUITools::getTextFrameWithText(
            JsonField::plainDescription(tuloStoreList[static_cast<size_t>(row)], "storeAddress"),
            UIFont::systemFontOfSize(14), CGSizeMake(presaleWidth() - 57, 2000), NSLineBreakMode::ByWordWrapping)
                          .height;
        // An address 34 high makes a row of 104, with 70 for the other parts of the row. Without
        // an address the row is 84.
        return height == 0 ? 84 : height + 70;
    }
    if (&tableView == yunNengShiJian_TV.get() || &tableView == xianShiDa_TV.get())
        return 50;
    auto kind = kindOf(indexPath.section());
    if (row == 0)
        return kind == SectionKind::Remark ? 22 : 55;
    if (kind == SectionKind::Group) {
        const Json& group = shopCartDeliverInfoList[static_cast<size_t>(indexPath.section())];
        auto* methods = list(group, "shippingMethodArray");
        auto index = static_cast<size_t>(row - 1);
        // The pick-up row of the own shop grows once a store is known: a name 17 high gives 53 +
        // 17 = 70. Before that it falls through to the usual 44, so the table must be reloaded
        // after a store is picked.
        if (methods && index < methods->size()
            && JsonField::plainDescription((*methods)[index], "shippingMethod") == pickingUpMethod
            && isY(group, "isTulo") && !tuloStoreList.empty()) {
            if (auto name = JsonField::plainDescription(menDian, "storeName"); !name.empty())
                return 53 + nameHeight(name);
        }
    }
    // At most two g3pp options are visible. Later ones keep their rows and flags but have a height
    // of 0.
    if (kind == SectionKind::G3pp) {
        if (g3ppDeliverTimeOptions.size() >= 2)
            return row <= 2 ? 44 : 0;
        return row == 1 ? 44 : 0;
    }
    return 44;
}

// Builds row 0 of a section. For the remark it is just a grey spacer between two lines; for the
// other kinds it is a band with a title, and groups and g3pp also get the goods count that opens
// the goods list.
Ref<UITableViewCell> TLPuTongPeiSongFangShiVC::headingCell(long section, SectionKind kind)
{
    auto width = presaleWidth();
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLPuTongPeiSongFangShiVC_Heading");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto& content = *cell->contentView();
    if (kind == SectionKind::Remark) {
        auto spacer = std::make_shared<UIView>();
        spacer->initWithFrame(CGRectMake(0, 0, width, 22));
        spacer->setBackgroundColor(grey(242));
        presaleLineIn(*spacer, 0);
        presaleLineIn(*spacer, 21);
        content.addSubview(spacer);
        return cell;
    }
    auto band = std::make_shared<UIView>();
    band->initWithFrame(CGRectMake(0, 0, width, 55));
    band->setBackgroundColor(grey(242));
    content.addSubview(band);
    // The first band lies directly at the table's top and gets no upper line.
    if (section > 0)
        presaleLineIn(*band, 0);
    presaleLineIn(*band, 54);
    auto measured = [](const std::string& text) {
        return TLBUITools::getTextFrameWithText(
            text, UIFont::systemFontOfSize(13), CGSizeMake(200, 10000), NSLineBreakMode::ByWordWrapping)
            .width;
    };
    // Draws the red count text from x to 15 points before the right edge and lays a transparent
    // button over it. The button is 40 high against the text's 15, which gives a larger area to
    // tap.
    auto counts = [&](double x, const std::string& classes, const std::string& pieces, bool isG3pp) {
        labelIn(*band, CGRectMake(x, 33 - 2, width - 15 - x, 15), "（ " + classes + " 种商品共 " + pieces + " 件 ）",
            UIFont::systemFontOfSize(15), rgb(235, 70, 70));
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRectMake(x, 13, width - 15 - x, 40));
        button->setBackgroundColor(UIColor::clearColor());
        // The section travels in the tag, from which enterShopListBtn learns which shop's goods to
        // scroll to.
        button->tag = section;
        if (isG3pp)
            button->addTarget(self<TLPuTongPeiSongFangShiVC>(), &TLPuTongPeiSongFangShiVC::enterG3PPShopListBtn,
                UIControlEvents::TouchUpInside);
        else
            button->addTarget(self<TLPuTongPeiSongFangShiVC>(), &TLPuTongPeiSongFangShiVC::enterShopListBtn,
                UIControlEvents::TouchUpInside);
        band->addSubview(button);
    };
    switch (kind) {
    case SectionKind::Group: {
        const Json& group = shopCartDeliverInfoList[static_cast<size_t>(section)];
        auto heading = "由" + JsonField::plainDescription(group, "shopName") + "配送";
        auto headingWidth = measured(heading);
        labelIn(*band, CGRectMake(14, 33, headingWidth, 13), heading, UIFont::systemFontOfSize(13), grey(51));
        counts(14 + headingWidth + 10, JsonField::plainDescription(group, "goodClassCount"),
            JsonField::plainDescription(group, "goodsCount"), false);
        break;
    }
    case SectionKind::Timed:
        labelIn(*band, CGRectMake(14, 33, width, 13), "配送时间", UIFont::systemFontOfSize(13), grey(51));
        break;
    case SectionKind::Phone:
        labelIn(*band, CGRectMake(14, 33, width, 13), "是否送货前电话确认", UIFont::systemFontOfSize(13), grey(51));
        break;
    case SectionKind::G3pp: {
        // This entry exists even without g3pp options, because receivedShippingInfo puts an empty
        // list in its place.
        auto& flags = xuanZeArray[static_cast<size_t>(groupCount() + 1)];
        std::string heading;
        // With two or more options the title follows the chosen position: flag 0 gives the first
        // wording, flag 1 the second. With neither chosen the title stays empty.
        if (flags.size() >= 2) {
            if (flagIsY(flags, 0))
                heading = "计时达商品配送时间";
            if (flagIsY(flags, 1))
                heading = "限时达商品配送时间";
        } else if (!g3ppDeliverTimeOptions.empty()) {
            // A single option is judged by its code instead of its position: JSD gives the first
            // wording, no code gives no title, and any other code gives the second.
            auto code = JsonField::plainDescription(g3ppDeliverTimeOptions[0], "code");
            heading = code == "JSD" ? "计时达商品配送时间" : (code.empty() ? "" : "限时达商品配送时间");
        }
        auto headingWidth = measured(heading);
        // The label is kept so that a tap on another g3pp option can change the title without
        // rebuilding the heading.
        xJShopName
            = labelIn(*band, CGRectMake(14, 33, headingWidth, 13), heading, UIFont::systemFontOfSize(13), grey(51));
        counts(14 + headingWidth + 10, g3ppGoodClassCount, g3ppGoodsCount, true);
        auto icon = std::make_shared<UIImageView>();
        icon->initWithFrame(CGRectMake(width - 36, 25, 22, 22));
        icon->setImage(UIImage::imageNamed("icon_wenhao"));
        band->addSubview(icon);
        auto help = UIButton::buttonWithType(UIButtonType::Custom);
        help->setFrame(CGRectMake(width - 36, 13, 40, 40));
        help->addTarget(
            self<TLPuTongPeiSongFangShiVC>(), &TLPuTongPeiSongFangShiVC::enterHelpBtn, UIControlEvents::TouchUpInside);
        band->addSubview(help);
        break;
    }
    default:
        break;
    }
    return cell;
}

Ref<UITableViewCell> TLPuTongPeiSongFangShiVC::optionCell(long section, long row, SectionKind kind)
{
    auto width = presaleWidth();
    auto cell = std::make_shared<TLPeiSongFangShiCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLPuTongPeiSongFangShiVC_Cell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto index = static_cast<size_t>(row - 1);
    auto groups = static_cast<size_t>(groupCount());
    // Asks the table's own callback, so the cell is laid out at the height the table gives the
    // row.
    auto height
        = tableViewHeightForRowAtIndexPath(*peiSongFangShi_TV, NSIndexPath::indexPathForRow(row, section)).value_or(44);
    auto asDelegate = std::static_pointer_cast<TLPeiSongFangShiCellDelegate>(self<TLPuTongPeiSongFangShiVC>());
    switch (kind) {
    case SectionKind::Group: {
        const Json& group = shopCartDeliverInfoList[static_cast<size_t>(section)];
        auto* methods = list(group, "shippingMethodArray");
        // An index beyond the records leaves the cell unfilled rather than reading past the list.
        if (!methods || index >= methods->size())
            break;
        const Json& method = (*methods)[index];
        cell->initCell(method, height, row >= 2 && methods->size() >= 2, 1, showType == 2 ? "Y" : "N");
        // The short form shows a single group, whose flags are entry 0.
        bool marked = flagIsY(xuanZeArray[static_cast<size_t>(showType == 2 ? 0 : section)], index);
        // In the short form the method with this name is marked whatever its flag says.
        if (showType == 2
            && JsonField::plainDescription(method, "shippingMethod") == "PAYMETHODDETAIL_shippingMethod_TuloPickingUp")
            marked = true;
        cell->setselectbutton(marked);
        // The delegate is set in the full form only.
        if (showType == 1)
            cell->delegate = asDelegate;
        if (JsonField::plainDescription(method, "shippingMethod") == pickingUpMethod && isY(group, "isTulo")) {
            // A chosen store is shown by name under the method. Without one, the row asks for a
            // store, provided the reply offered some.
            if (!menDian.is_null()) {
                auto name = JsonField::plainDescription(menDian, "storeName");
                cell->storeName->setFrame(CGRectMake(60, 34, width, nameHeight(name)));
                cell->storeName->setText(name);
            } else if (!tuloStoreList.empty()) {
                cell->storeNameTiShi->setFrame(CGRectMake(width - 80, 15, 80, 13));
                cell->storeNameTiShi->setText("请选择门店");
            }
        }
        break;
    }
    case SectionKind::Timed: {
        if (index >= deliverTimeOptions.size())
            break;
        const Json& option = deliverTimeOptions[index];
        cell->initCell(option, 44, row >= 2 && deliverTimeOptions.size() >= 2, 2, "N");
        cell->setselectbutton(flagIsY(xuanZeArray[groups], index));
        cell->delegate = asDelegate;
        // The timed option with a calendar shows the day and slot picked. The call can also take
        // over the reply's preselected slot, so building this row may set fixedTime and
        // userDeliveryTimeslot.
        if (JsonField::plainDescription(option, "code") == "SLOT")
            showCalendarTime(*cell, option, yunNengTime);
        break;
    }
    case SectionKind::G3pp: {
        if (index >= g3ppDeliverTimeOptions.size())
            break;
        const Json& option = g3ppDeliverTimeOptions[index];
        cell->initCell(option, 44, row >= 2 && g3ppDeliverTimeOptions.size() >= 2, 3, "N");
        cell->setselectbutton(flagIsY(xuanZeArray[groups + 1], index));
        cell->delegate = asDelegate;
        // XSD is the g3pp option with a calendar and keeps its shown text apart from that of the
        // SLOT option.
        if (JsonField::plainDescription(option, "code") == "XSD")
            showCalendarTime(*cell, option, xianShiDaTime);
        break;
    }
    case SectionKind::Phone:
        if (index >= isConfirm.size())
            break;
        cell->initCell(isConfirm[index], 44, row >= 2, 4, "N");
        // The phone entry has no placeholder, so it is read only when it is there.
        if (xuanZeArray.size() > groups + 2)
            cell->setselectbutton(flagIsY(xuanZeArray[groups + 2], index));
        break;
    default:
        break;
    }
    return cell;
}

Ref<UITableViewCell> TLPuTongPeiSongFangShiVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    if (&tableView == xuanZeZiTiMenDian_TV.get()) {
        auto cell = TLPeiSongFangShiMenDianCell::storeSheetCell();
        // Rows beyond the stores stay unfilled; they have no height.
        if (row < static_cast<long>(tuloStoreList.size()))
            cell->initCell(tuloStoreList[static_cast<size_t>(row)],
                tableViewHeightForRowAtIndexPath(tableView, indexPath).value_or(84), menDian);
        return cell;
    }
    if (&tableView == yunNengShiJian_TV.get() || &tableView == xianShiDa_TV.get()) {
        bool isXSD = &tableView == xianShiDa_TV.get();
        auto index = static_cast<size_t>(row);
        // The conditional yields a temporary copy whose life the const reference extends to the
        // end of the block, so falling back to an empty Json here leaves no dangling reference.
        const Json& day = index < fixDeliveryOptions.size() ? fixDeliveryOptions[index] : Json();
        // The states come from the screen and not from the day record: they carry what has been
        // picked since the sheet was first opened.
        auto& states = isXSD ? xianShiDShiJian : yunNengShiJian;
        Json dayStates = index < states.size() ? states[index] : Json::array();
        auto slots = static_cast<long>(count(day, "slots"));
        // The two calendars differ only in the cell class. Each class reports through its own
        // callback, and that is how calendarChoice learns which calendar was tapped.
        if (isXSD) {
            auto cell = std::make_shared<TLPeiSongFangShiXianShiDaTimeCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TableView_YunNengShiJian_Cell");
            cell->selectionStyle = UITableViewCellSelectionStyle::None;
            cell->xianShiDaDelegate
                = std::static_pointer_cast<TLPeiSongFangShiXianShiDaTimeCellDelegate>(self<TLPuTongPeiSongFangShiVC>());
            cell->initXianShiDaTimeCell(day, slots, dayStates, row);
            return cell;
        }
        auto cell = std::make_shared<TLPeiSongFangShiTimeCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TableView_YunNengShiJian_Cell");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->delegate = std::static_pointer_cast<TLPeiSongFangShiTimeCellDelegate>(self<TLPuTongPeiSongFangShiVC>());
        cell->initTimeCell(day, slots, dayStates, row);
        return cell;
    }
    auto kind = kindOf(indexPath.section());
    if (row == 0)
        return headingCell(indexPath.section(), kind);
    if (kind != SectionKind::Remark)
        return optionCell(indexPath.section(), row, kind);
    auto width = presaleWidth();
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLPuTongPeiSongFangShiVC_Remark");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto band = std::make_shared<UIView>();
    band->initWithFrame(CGRectMake(0, 0, width, 44));
    band->setBackgroundColor(UIColor::whiteColor());
    cell->contentView()->addSubview(band);
    labelIn(*band, CGRectMake(14, 15, width, 13), "备注", UIFont::systemFontOfSize(13), grey(51));
    // The member points to the field built last, which shippingGroups reads when saving.
    beiZuTextField = std::make_shared<UITextField>();
    beiZuTextField->initWithFrame(CGRectMake(60, 5, width - 79, 34));
    beiZuTextField->setPlaceholder("15字以内");
    beiZuTextField->setFont(UIFont::systemFontOfSize(13));
    beiZuTextField->borderStyle = UITextBorderStyle::RoundedRect;
    beiZuTextField->returnKeyType = UIReturnKeyType::Done;
    beiZuTextField->delegate = std::static_pointer_cast<UITextFieldDelegate>(self<TLPuTongPeiSongFangShiVC>());
    // The remarkTyped mark is needed besides the text: if the buyer empties the field, an empty
    // text must come back after a reload, not the remark from the reply.
    beiZuTextField->setText(remarkTyped ? shuRuNeiRong : beiZhuStr);
    // The row is built again by every reload (a slot picked, an option ticked): the remark is kept as it is typed.
    beiZuTextField->addTarget(
        self<TLPuTongPeiSongFangShiVC>(), &TLPuTongPeiSongFangShiVC::remarkChanged, UIControlEvents::EditingChanged);
    band->addSubview(beiZuTextField);
    presaleLineIn(*band, 43);
    return cell;
}

// Handles taps in the main table and in the store sheet. The tapped option's flags are rewritten
// first. Then either the whole table is reloaded, when its sections change, or only the marks of
// the visible cells are adjusted. Last, options that need more input open their sheet.
void TLPuTongPeiSongFangShiVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLPuTongPeiSongFangShiVC>();
    tableView.deselectRowAtIndexPath(indexPath, true);
    if (&tableView == xuanZeZiTiMenDian_TV.get()) {
        auto row = static_cast<size_t>(indexPath.row());
        if (row >= tuloStoreList.size())
            return;
        // The choice is written to the records by store id, so all stores carrying the tapped id
        // are marked and the others are cleared.
        auto id = JsonField::plainDescription(tuloStoreList[row], "storeId");
        for (auto& store : tuloStoreList) {
            if (store.is_object())
                store["selected"] = JsonField::plainDescription(store, "storeId") == id ? "Y" : "N";
        }
        menDian = tuloStoreList[row];
        closeSheets();
        // The reload is needed because the pick-up row now shows the store's name and changes its
        // height.
        peiSongFangShi_TV->reloadData();
        return;
    }
    if (&tableView != peiSongFangShi_TV.get())
        return;
    auto section = indexPath.section();
    auto row = indexPath.row();
    auto kind = kindOf(section);
    if (row == 0 || kind == SectionKind::Remark || kind == SectionKind::None)
        return;
    auto groups = groupCount();
    // The entry of xuanZeArray for the tapped section: the group's own index, or groups + 0, + 1
    // or + 2 for timed, g3pp and phone.
    size_t entry = 0;
    switch (kind) {
    case SectionKind::Group:
        entry = static_cast<size_t>(showType == 2 ? 0 : section);
        break;
    case SectionKind::Timed:
        entry = static_cast<size_t>(groups);
        break;
    case SectionKind::G3pp:
        entry = static_cast<size_t>(groups + 1);
        break;
    default:
        entry = static_cast<size_t>(groups + 2);
        break;
    }
    if (entry >= xuanZeArray.size())
        return;
    auto index = static_cast<size_t>(row - 1);
    auto tappedCell = dynamicCast<TLPeiSongFangShiCell>(tableView.cellForRowAtIndexPath(indexPath));
    // Read before the flags are rewritten below, since afterwards the tapped option would always
    // look selected. The cell's button decides when there is a cell; otherwise the flag does.
    bool wasSelected = tappedCell ? tappedCell->selectBtn->isSelected() : flagIsY(xuanZeArray[entry], index);
    auto& flags = xuanZeArray[entry];
    // Leaves exactly one "Y" in the section: tapping index 1 of three gives ["N","Y","N"].
    for (size_t flag = 0; flag < flags.size(); ++flag)
        flags[flag] = flag == index ? "Y" : "N";

    bool isOwnPickUp = false;
    if (kind == SectionKind::Group) {
        const Json& group = shopCartDeliverInfoList[static_cast<size_t>(showType == 2 ? 0 : section)];
        auto* methods = list(group, "shippingMethodArray");
        isOwnPickUp = methods && index < methods->size()
            && JsonField::plainDescription((*methods)[index], "shippingMethod") == pickingUpMethod
            && isY(group, "isTulo");
    }
    // Tapping a chosen option changes nothing, except that own-shop pick-up opens the store sheet
    // again so that another store can be picked.
    if (wasSelected) {
        if (isOwnPickUp) {
            tableView.reloadData();
            xuanZeZiTiMenDianBtn();
        }
    } else {
        if (tappedCell)
            tappedCell->setselectbutton(true);
        // With several groups, or in a section other than the first, the table keeps its form.
        // Only a single group's method can switch between the full and the short form.
        if (groups > 1 || section != 0) {
            if (isOwnPickUp) {
                tableView.reloadData();
                xuanZeZiTiMenDianBtn();
            }
        } else if (isOwnPickUp) {
            zongArray = shopCartDeliverInfoList;
            // Choosing own-shop pick-up for the only group removes the time and phone sections.
            // The reload redraws all rows from the flags, so the method returns before touching
            // single cells.
            showType = 2;
            tableView.reloadData();
            xuanZeZiTiMenDianBtn();
            return;
        } else if (showType == 2) {
            // Choosing another method in the short form brings the full table back. The flags of
            // the hidden sections were kept, so earlier choices show again.
            zongArray = shopCartDeliverInfoList;
            if (!deliverTimeOptions.empty())
                zongArray.push_back(deliverTimeOptions);
            if (!isConfirm.empty())
                zongArray.push_back(isConfirm);
            showType = 1;
            tableView.reloadData();
            return;
        }
        // Without a reload, only cells on the screen need their old mark removed; rows that scroll
        // in later are built from the flags.
        for (auto& cell : tableView.visibleCells()) {
            auto path = tableView.indexPathForCell(*cell);
            auto optionCell = dynamicCast<TLPeiSongFangShiCell>(cell);
            if (path && optionCell && path->section() == section && path->row() != row)
                optionCell->setselectbutton(false);
        }
    }
    // Runs for a fresh choice and for a repeated tap alike, so the calendar can be opened again to
    // change the slot.
    if (kind == SectionKind::Timed && index < deliverTimeOptions.size()
        && JsonField::plainDescription(deliverTimeOptions[index], "code") == "SLOT")
        yuNengTimeBtn();
    if (kind == SectionKind::G3pp && index < g3ppDeliverTimeOptions.size()) {
        auto code = JsonField::plainDescription(g3ppDeliverTimeOptions[index], "code");
        if (code == "XSD") {
            // The heading row is not rebuilt here, so its label is changed directly.
            if (xJShopName)
                xJShopName->setText("限时达商品配送时间");
            xianShiDaBtn();
        } else if (code == "JSD" && xJShopName) {
            xJShopName->setText("计时达商品配送时间");
        }
    }
}

void TLPuTongPeiSongFangShiVC::showCalendarTime(
    TLPeiSongFangShiCell& cell, const Json& option, const std::string& shown)
{
    if (!shown.empty())
        cell.myLab->setText(shown);
    // Either value being set counts as a choice made, so what the buyer picked is not overwritten
    // when the row is drawn again. fixedTime and userDeliveryTimeslot are shared by both
    // calendars.
    if (!fixedTime.empty() || !userDeliveryTimeslot.empty())
        return;
    // The reply's own choice until one is made: the first chosen slot of a day, a later day overriding.
    auto* days = list(option, "fixDeliveryOptions");
    if (!days)
        return;
    for (auto& day : *days) {
        auto* slots = list(day, "slots");
        if (!slots)
            continue;
        for (auto& slot : *slots) {
            if (isY(slot, "selected")) {
                userDeliveryTimeslot = JsonField::plainDescription(slot, "code");
                fixedTime = JsonField::plainDescription(day, "date");
                break;
            }
        }
    }
}

void TLPuTongPeiSongFangShiVC::closeSheets()
{
    for (auto* sheet : { &sheetMenDian_, &sheetSMI_, &sheetXSD_ }) {
        // Sheets that were never opened are null and skipped. All three are tried, so callers need
        // not know which one is showing.
        if (*sheet)
            (*sheet)->close(nullptr);
    }
}

// Builds a new sheet and table on each call. The table is stored in xuanZeZiTiMenDian_TV before it
// is shown, because the callbacks recognise the store list by that pointer.
void TLPuTongPeiSongFangShiVC::xuanZeZiTiMenDianBtn()
{
    auto width = presaleWidth();
    sheetMenDian_ = std::make_shared<TLCActionSheet>();
    sheetMenDian_->initWithFrame(CGRectZero);
    sheetMenDian_->setEnumAnimationType(1);
    auto top = std::make_shared<UIView>();
    top->initWithFrame(CGRectMake(0, 0, width, 88));
    top->setBackgroundColor(UIColor::whiteColor());
    auto title = labelIn(
        *top, CGRectMake((width - 78) / 2, 12, 78, 15), "选择自提门店", UIFont::systemFontOfSize(13), grey(51));
    title->setFont(UIFont::boldSystemFontOfSize(13));
    title->setTextAlignment(NSTextAlignment::Center);
    std::string hint = "[提示] 商品到店后，途洛在线会发短信提醒您，请您在收到短信后3个自然日内至门店提货。";
    // The hint is measured at the width of its label, so the label is tall enough for however many
    // lines the text takes on this screen.
    auto hintSize = TLBUITools::getTextFrameWithText(
        hint, UIFont::systemFontOfSize(12), CGSizeMake(width - 57, 2000), NSLineBreakMode::ByWordWrapping);
    auto hintLabel
        = labelIn(*top, CGRectMake(15, 32, width - 57, hintSize.height), hint, UIFont::systemFontOfSize(12), grey(51));
    hintLabel->numberOfLines = 0;
    sheetMenDian_->initTopViewWithView(top);
    sheetMenDian_->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    auto main = std::make_shared<UIView>();
    // Sheet and title part together take 0.6 of the screen: at a height of 700 the list gets 420 -
    // 88 = 332.
    main->initWithFrame(CGRectMake(0, 0, width, presaleHeight() * 0.6 - 88));
    main->setBackgroundColor(grey(242));
    xuanZeZiTiMenDian_TV = std::make_shared<UITableView>();
    xuanZeZiTiMenDian_TV->initWithFrame(main->bounds(), UITableViewStyle::Plain);
    xuanZeZiTiMenDian_TV->setBackgroundColor(UIColor::whiteColor());
    xuanZeZiTiMenDian_TV->showsVerticalScrollIndicator = false;
    xuanZeZiTiMenDian_TV->separatorColor = UIColor::clearColor();
    xuanZeZiTiMenDian_TV->setDataSource(
        std::static_pointer_cast<UITableViewDataSource>(self<TLPuTongPeiSongFangShiVC>()));
    xuanZeZiTiMenDian_TV->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLPuTongPeiSongFangShiVC>()));
    main->addSubview(xuanZeZiTiMenDian_TV);
    sheetMenDian_->initMainViewWithView(main);
    sheetMenDian_->showInView(view(), nullptr);
}

void TLPuTongPeiSongFangShiVC::yuNengTimeBtn() { calendarSheet(false); }

void TLPuTongPeiSongFangShiVC::xianShiDaBtn() { calendarSheet(true); }

// Opens the SLOT or the XSD calendar; the flag selects the sheet, records, states and table, while
// the layout is shared. The day list is refilled on each opening, whereas the states are built
// once and then kept.
void TLPuTongPeiSongFangShiVC::calendarSheet(bool isXSD)
{
    auto width = presaleWidth();
    auto& sheet = isXSD ? sheetXSD_ : sheetSMI_;
    sheet = std::make_shared<TLCActionSheet>();
    sheet->initWithFrame(CGRectZero);
    sheet->setEnumAnimationType(1);
    sheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    auto mainHeight = presaleHeight() * 0.6;
    auto main = std::make_shared<UIView>();
    main->initWithFrame(CGRectMake(0, 0, width, mainHeight));
    main->setBackgroundColor(UIColor::whiteColor());
    auto strip = std::make_shared<UIView>();
    strip->initWithFrame(CGRectMake(0, 0, width, 40));
    strip->setBackgroundColor(grey(242));
    presaleLineIn(*strip, 39);
    main->addSubview(strip);
    auto clock = std::make_shared<UIImageView>();
    clock->initWithFrame(CGRectZero);
    clock->setImage(UIImage::imageNamed("time"));
    strip->addSubview(clock);
    auto label = labelIn(*strip, CGRectZero, "时间段", UIFont::systemFontOfSize(12), grey(51));

    const Json& records = isXSD ? g3ppDeliverTimeOptions : deliverTimeOptions;
    // Emptied first, so that without a matching option the sheet shows no days instead of those of
    // the other calendar. If several options carry the code, the last one counts.
    fixDeliveryOptions = Json::array();
    for (auto& option : records) {
        if (JsonField::plainDescription(option, "code") == (isXSD ? "XSD" : "SLOT")) {
            auto* days = list(option, "fixDeliveryOptions");
            fixDeliveryOptions = days ? *days : Json::array();
        }
    }
    auto& states = isXSD ? xianShiDShiJian : yunNengShiJian;
    // Built from the reply only the first time. Building them again would lose the slot picked in
    // an earlier opening.
    if (states.empty())
        states = slotStates(fixDeliveryOptions);
    std::vector<Ref<UILabel>> slotLabels;
    // The column titles are taken from the first day and stand for all the rows below.
    const Json* firstSlots = fixDeliveryOptions.empty() ? nullptr : list(fixDeliveryOptions[0], "slots");
    // Three labels are always made, with an empty text beyond the day's slots, so the indexing
    // into slotLabels below holds for each layout.
    for (size_t slot = 0; slot < 3; ++slot) {
        auto slotText = firstSlots && slot < firstSlots->size()
            ? JsonField::plainDescription((*firstSlots)[slot], "label")
            : std::string();
        slotLabels.push_back(labelIn(*strip, CGRectZero, slotText, UIFont::systemFontOfSize(12), rgb(231, 71, 71)));
    }
    std::vector<double> slotXs;
    double imageX = 0;
    // The same three cases as in the day cell, so the titles stand over its buttons: for two slots
    // the titles start at 121 and 246 and the buttons at 148 and 264. With no slots or more than
    // three, the titles get no frame.
    switch (firstSlots ? firstSlots->size() : 0) {
    case 3:
        imageX = 9;
        slotXs = { 76, 161, 246 };
        break;
    case 2:
        imageX = 14;
        slotXs = { 121, 246 };
        break;
    case 1:
        imageX = 44;
        slotXs = { 211 };
        break;
    default:
        break;
    }
    if (!slotXs.empty()) {
        clock->setFrame(CGRectMake(imageX, 15, 13, 13));
        label->setFrame(CGRectMake(imageX + 16, 15, 36, 12));
        for (size_t slot = 0; slot < slotXs.size(); ++slot)
            slotLabels[slot]->setFrame(CGRectMake(slotXs[slot], 15, 70, 12));
    }
    // The reference writes the new table into the member, by which the data source callbacks tell
    // the calendars apart.
    auto& table = isXSD ? xianShiDa_TV : yunNengShiJian_TV;
    table = std::make_shared<UITableView>();
    table->initWithFrame(CGRectMake(0, 40, width, mainHeight - 40), UITableViewStyle::Plain);
    // A day is chosen through its slot buttons, not by selecting the row.
    table->allowsSelection = false;
    table->setBackgroundColor(UIColor::whiteColor());
    table->showsVerticalScrollIndicator = false;
    table->separatorColor = UIColor::clearColor();
    table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLPuTongPeiSongFangShiVC>()));
    table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLPuTongPeiSongFangShiVC>()));
    main->addSubview(table);
    sheet->initMainViewWithView(main);
    sheet->showInView(view(), nullptr);
}

void TLPuTongPeiSongFangShiVC::changeTime(const Json& selected, long index) { calendarChoice(selected, index, false); }

void TLPuTongPeiSongFangShiVC::changeXianShiDaTime(const Json& selected, long index)
{
    calendarChoice(selected, index, true);
}

// Takes over the state list of one day after a tap in a calendar, stores the date and slot to
// send, and clears the choice on the other days, so that at most one slot stays chosen in the
// calendar.
void TLPuTongPeiSongFangShiVC::calendarChoice(const Json& selected, long index, bool isXSD)
{
    auto protectedSelf = self<TLPuTongPeiSongFangShiVC>();
    // Both values are cleared before anything else, so a new date can never be paired with the
    // code of an earlier slot. If the record lacks one of them, it stays empty and shippingGroups
    // asks for a time.
    fixedTime.clear();
    userDeliveryTimeslot.clear();
    closeSheets();
    auto& states = isXSD ? xianShiDShiJian : yunNengShiJian;
    if (states.empty() || index < 0 || static_cast<size_t>(index) >= states.size())
        return;
    auto day = static_cast<size_t>(index);
    states[day] = selected;
    if (day < fixDeliveryOptions.size()) {
        const Json& record = fixDeliveryOptions[day];
        if (auto date = JsonField::plainDescription(record, "date"); !date.empty())
            fixedTime = date;
        auto* slots = list(record, "slots");
        // The index in selected is also the index of the slot record; the first "Y" is used and
        // the search ends there.
        for (size_t slot = 0; selected.is_array() && slot < selected.size(); ++slot) {
            if (selected[slot] != "Y")
                continue;
            const Json& slotRecord = slots && slot < slots->size() ? (*slots)[slot] : Json();
            // The day's dateStr and the slot's label joined by a blank, as the option row will
            // show them. A slot without a label leaves the former text.
            if (auto label = JsonField::plainDescription(slotRecord, "label"); !label.empty())
                (isXSD ? xianShiDaTime : yunNengTime) = JsonField::plainDescription(record, "dateStr") + " " + label;
            if (auto code = JsonField::plainDescription(slotRecord, "code"); !code.empty())
                userDeliveryTimeslot = code;
            break;
        }
    }
    // On the other days only unavailable slots keep their state: ["0","Y","N"] becomes
    // ["0","N","N"].
    for (size_t other = 0; other < states.size(); ++other) {
        if (other == day || !states[other].is_array())
            continue;
        for (auto& state : states[other]) {
            if (state != "0")
                state = "N";
        }
    }
    // The calendar's option list is entry groups for SLOT and groups + 1 for XSD.
    auto entry = static_cast<size_t>(groupCount() + (isXSD ? 1 : 0));
    if (entry < xuanZeArray.size()) {
        auto& flags = xuanZeArray[entry];
        // Ticks the last option of the section: three flags become ["N","N","Y"]. This relies on
        // the option with the calendar being the last in its list.
        for (size_t flag = 0; flag < flags.size(); ++flag)
            flags[flag] = flag + 1 == flags.size() ? "Y" : "N";
    }
    if (peiSongFangShi_TV)
        peiSongFangShi_TV->reloadData();
}

// An empty replacement is a deletion and always passes. Otherwise 14 units plus 1 give 15 and are
// accepted, while 15 plus 1 give 16 and are refused.
std::optional<bool> TLPuTongPeiSongFangShiVC::textField(UITextField& field, NSRange, const std::string& string)
{
    // The replaced range is not subtracted: selecting text and typing over it is refused at the limit too.
    return string.empty() || Text::utf16Length(field.text()) + Text::utf16Length(string) < presaleRemarkLimit + 1;
}

// Runs on each edit and stores the untrimmed text, so a reload in the middle of typing puts back
// exactly what was in the field.
void TLPuTongPeiSongFangShiVC::remarkChanged(UIControl& sender)
{
    if (auto* field = dynamic_cast<UITextField*>(&sender)) {
        shuRuNeiRong = field->text();
        remarkTyped = true;
    }
}

std::optional<bool> TLPuTongPeiSongFangShiVC::textFieldShouldReturn(UITextField& field)
{
    shuRuNeiRong = Text::trimWhitespace(field.text());
    remarkTyped = true;
    // Undoes the shrinking done in keyboardWillShow, which happens in the full form only.
    if (showType == 1 && peiSongFangShi_TV)
        peiSongFangShi_TV->setFrame(CGRectMake(0, 64, presaleWidth(), presaleHeight() - 64));
    field.resignFirstResponder();
    return true;
}

void TLPuTongPeiSongFangShiVC::keyboardWillShow(const NSNotification& notification)
{
    // The remark's section number used below is that of the full form; in the short form
    // groupCount() + 3 would name a section that does not exist.
    if (showType != 1 || !peiSongFangShi_TV)
        return;
    auto keyboard = Keyboard::frameFromUserInfo(notification.userInfo, UIKeyboardFrameEndUserInfoKey);
    // With a screen 700 high and a keyboard of 250 the table becomes 700 - 64 - 250 - 5 = 381
    // high, so the remark can be scrolled above the keyboard.
    peiSongFangShi_TV->setFrame(CGRectMake(0, 64, presaleWidth(), presaleHeight() - 64 - keyboard.size.height - 5));
    peiSongFangShi_TV->scrollToRowAtIndexPath(
        NSIndexPath::indexPathForRow(0, groupCount() + 3), UITableViewScrollPosition::Top, true);
}

// Passes the tapped section on as the index to scroll to. In presale mode the list fetches its
// goods itself.
void TLPuTongPeiSongFangShiVC::enterShopListBtn(UIControl& sender)
{
    auto list = std::make_shared<TLPeiSongFangShiShangPinListVC>();
    list->index = NSIndexPath::indexPathForRow(0, static_cast<long>(sender.tag));
    list->fromTypeVC = isFromYuShouTianXieDingDan ? 1 : 0;
    list->isG3PP = false;
    if (auto navigation = navigationController())
        navigation->pushViewController(list, true);
}

// No index is set, so the list does not scroll to a shop after loading.
void TLPuTongPeiSongFangShiVC::enterG3PPShopListBtn(UIControl&)
{
    auto list = std::make_shared<TLPeiSongFangShiShangPinListVC>();
    list->isG3PP = true;
    if (isFromYuShouTianXieDingDan)
        list->fromTypeVC = 1;
    if (auto navigation = navigationController())
        navigation->pushViewController(list, true);
}

void TLPuTongPeiSongFangShiVC::enterHelpBtn(UIControl&)
{
    auto page = std::make_shared<TLWebViewController>();
    page->initWithURL(TLComUtilReqURL::wapDefaultUrl() + "/g3pp_help.html?", "计时达和限时达");
    if (auto navigation = navigationController())
        navigation->pushViewController(page, true);
}

// Builds one record for each group from the flags. The time, phone and remark choices are common
// to the screen and repeated in each record. A choice that still needs input shows a message and
// answers nullopt, which btnClickBack takes as "stay here". With showType 0 the result is an empty
// array, which is still a value and is sent.
std::optional<Json> TLPuTongPeiSongFangShiVC::shippingGroups()
{
    Json result = Json::array();
    auto groups = static_cast<size_t>(groupCount());
    bool hasTimed = !deliverTimeOptions.empty();
    bool hasG3pp = !g3ppDeliverTimeOptions.empty();
    // Shows the message and yields the nullopt that ends the whole collection, so no partial list
    // is ever returned.
    auto fail = [this](const char* message) {
        showToastWithMessage(std::string(message));
        return std::nullopt;
    };
    for (size_t groupIndex = 0; showType != 0 && groupIndex < groups; ++groupIndex) {
        const Json& group = shopCartDeliverInfoList[groupIndex];
        auto groupId = JsonField::plainDescription(group, "shippingGroupId");
        std::string method;
        std::string storeId;
        auto* methods = list(group, "shippingMethodArray");
        // The fallback makes a temporary that the const reference keeps alive, so a group without
        // an entry simply has no method chosen.
        const Json& methodFlags = groupIndex < xuanZeArray.size() ? xuanZeArray[groupIndex] : Json::array();
        for (size_t flag = 0; flag < methodFlags.size(); ++flag) {
            if (!flagIsY(methodFlags, flag))
                continue;
            method = methods && flag < methods->size() ? JsonField::plainDescription((*methods)[flag], "shippingMethod")
                                                       : std::string();
            // Pick-up cannot be saved without a store.
            if (method == pickingUpMethod) {
                if (menDian.is_null())
                    return fail("请选择自提门店");
                storeId = JsonField::plainDescription(menDian, "storeId");
            }
        }
        std::string type;
        std::string time;
        std::string slot;
        // Reset for each group, because the last part of the loop body tests it to decide on the
        // g3ppDeliveryType field.
        g3ppDeliverTimeOptions_Type.clear();
        // In the short form the time sections are not shown, so their flags are not read, and the
        // times stay out of the record.
        if (showType == 1) {
            const Json& timedFlags = groups < xuanZeArray.size() ? xuanZeArray[groups] : Json::array();
            const Json& g3ppFlags = groups + 1 < xuanZeArray.size() ? xuanZeArray[groups + 1] : Json::array();
            // When both lists exist, only the code is taken from the ordinary timed option; the
            // date and slot come from the g3pp option below.
            if (hasTimed && hasG3pp) {
                for (size_t option = 0; option < deliverTimeOptions.size(); ++option) {
                    if (flagIsY(timedFlags, option))
                        type = JsonField::plainDescription(deliverTimeOptions[option], "code");
                }
            }
            if (hasG3pp) {
                for (size_t option = 0; option < g3ppDeliverTimeOptions.size(); ++option) {
                    if (!flagIsY(g3ppFlags, option))
                        continue;
                    const Json& record = g3ppDeliverTimeOptions[option];
                    g3ppDeliverTimeOptions_Type = JsonField::plainDescription(record, "code");
                    if (g3ppDeliverTimeOptions_Type == "XSD") {
                        // Both parts are needed: an XSD choice is refused until a date and a slot
                        // are known, from the calendar or from the reply's preselection.
                        if (fixedTime.empty() || userDeliveryTimeslot.empty())
                            return fail("请指定送货时间");
                        time = fixedTime;
                        slot = userDeliveryTimeslot;
                    } else if (g3ppDeliverTimeOptions_Type == "JSD") {
                        // JSD has no calendar on this screen, so the first day and its first slot
                        // are used without asking.
                        auto* days = list(record, "fixDeliveryOptions");
                        const Json& firstDay = days && !days->empty() ? days->front() : Json();
                        if (auto date = JsonField::plainDescription(firstDay, "date"); !date.empty())
                            time = date;
                        auto* slots = list(firstDay, "slots");
                        if (auto code = slots && !slots->empty() ? JsonField::plainDescription(slots->front(), "code")
                                                                 : std::string();
                            !code.empty())
                            slot = code;
                    }
                }
            } else if (hasTimed) {
                for (size_t option = 0; option < deliverTimeOptions.size(); ++option) {
                    if (!flagIsY(timedFlags, option))
                        continue;
                    if (JsonField::plainDescription(deliverTimeOptions[option], "code") == "SLOT") {
                        if (fixedTime.empty() || userDeliveryTimeslot.empty())
                            return fail("请指定送货时间");
                        time = fixedTime;
                        slot = userDeliveryTimeslot;
                    }
                    type = JsonField::plainDescription(deliverTimeOptions[option], "code");
                }
            }
        }
        // The optional keeps two cases apart: without phone options the field is left out of the
        // record, and with options but none ticked it is sent as an empty string.
        std::optional<std::string> callconfirm;
        if (hasPhoneOptions()) {
            callconfirm = std::string();
            const Json& phoneFlags = groups + 2 < xuanZeArray.size() ? xuanZeArray[groups + 2] : Json::array();
            for (size_t option = 0; option < isConfirm.size(); ++option) {
                if (flagIsY(phoneFlags, option))
                    callconfirm = JsonField::plainDescription(isConfirm[option], "code");
            }
        }
        // The text field exists only once its row has been built. If the row was never scrolled
        // into view, the remark from the reply is sent back unchanged. Blanks at the ends do not
        // count towards the limit.
        auto remark = beiZuTextField ? Text::trimWhitespace(beiZuTextField->text()) : beiZhuStr;
        if (Text::utf16Length(remark) > presaleRemarkLimit)
            return fail("订单备注不能超过15个字");

        Json record { { "shippingGroupId", groupId }, { "shippingMethod", method }, { "comments", remark } };
        // The time fields and the optional phone code are added together, from each branch that
        // needs them. The lambda works on record by reference, so it must run before the record is
        // pushed.
        auto times = [&] {
            record["userDeliveryType"] = type;
            record["fixedTime"] = time;
            record["userDeliveryTimeslot"] = slot;
            if (callconfirm)
                record["callconfirm"] = *callconfirm;
        };
        // The form decides the fields. The short form sends the store only. An own-shop group with
        // a chosen store sends the store and the times. With timed or g3pp options the times go
        // without a store. In the remaining case an empty or chosen storeId goes with the times.
        if (showType == 2) {
            record["tuloStore"] = storeId;
        } else if (isY(group, "isTulo") && !menDian.is_null()) {
            if (auto chosen = JsonField::plainDescription(menDian, "storeId"); !chosen.empty()) {
                record["tuloStore"] = chosen;
                times();
            }
        } else if (hasTimed || hasG3pp) {
            times();
            // Sent only for these two codes, so a record without a g3pp choice lacks the field
            // altogether.
            if (g3ppDeliverTimeOptions_Type == "XSD" || g3ppDeliverTimeOptions_Type == "JSD")
                record["g3ppDeliveryType"] = g3ppDeliverTimeOptions_Type;
        } else {
            record["tuloStore"] = storeId;
            times();
        }
        result.push_back(record);
    }
    return result;
}

void TLPuTongPeiSongFangShiVC::btnClickBack(UIControl&)
{
    auto groups = shippingGroups();
    // Something is still to be filled in and the message has been shown, so the screen stays open.
    if (!groups)
        return;
    // A second tap on back while a save is running replaces that save, so only the latest choices
    // are waited for.
    if (requestSaveShippingmethod)
        requestSaveShippingmethod->cancelRequest();
    requestSaveShippingmethod = std::make_shared<TLFSaveShippingmethod>();
    auto path = isFromYuShouTianXieDingDan ? "/presell/checkout/saveShippingmethod.jsp"
                                           : "/order/checkout/saveShippingmethod.jsp";
    // The screen keeps the request: the replies hold the screen weakly.
    auto weakScreen = weakSelf<TLPuTongPeiSongFangShiVC>();
    // Both outcomes leave the screen: success shows a message first, and failure goes back without
    // one from here. The weak reference makes a late reply do nothing once the screen is gone.
    requestSaveShippingmethod->reqWithViewParamsUrl(
        view(), Json { { "shippingGroups", *groups } }, TLComUtilReqURL::getDefaultUrl() + "/mobile" + path,
        [weakScreen](TLBaseDataRequest&) {
            if (auto screen = weakScreen.lock()) {
                screen->showToastWithMessage(std::string("保存成功"));
                screen->popAfterSave();
            }
        },
        [weakScreen](TLBaseDataRequest&) {
            if (auto screen = weakScreen.lock())
                screen->popAfterSave();
        });
}

void TLPuTongPeiSongFangShiVC::popAfterSave()
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
