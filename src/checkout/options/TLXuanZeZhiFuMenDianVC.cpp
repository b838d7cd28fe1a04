/*
 * Loads a list of stores, lets the buyer tap one and saves that choice on the server before
 * leaving the screen. Lists arrive through sendList, either by the position handed in or by the
 * stored area once the city picker reports back; both paths replace storeList and redraw the
 * table, and the second also pushes a store screen on top of the picker. A row's button carries
 * its index in storeList, which the tap handler uses to find the store. initLocationDict has to
 * run before viewDidLoad to affect the first list, because loading the view sends that request at
 * once.
 */
#include "src/checkout/options/TLXuanZeZhiFuMenDianVC.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLSendToCityVC.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/stores/TLFSaveTuloStoreAddressRequest.h"
#include "src/checkout/stores/TLFTuloStoreAddressListRequest.h"
#include "src/checkout/stores/TLMenDianLieBiaoVC.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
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

TULO_REGISTER_CLASS(TLXuanZeZhiFuMenDianVC)

using namespace DeliveryRecords;

namespace {

// Used for both the table's row height and the button laid over each row, so the tappable area
// fills the row exactly.
constexpr double payStoreRowHeight = 45;

// The divisionCode or divisionName of one level of the stored preferred area.
std::string preferredAreaValue(const Json& area, const char* level, const char* key)
{
    // A stored area that is no object, or that lacks the level, gives an empty string, so callers
    // need no check of their own.
    return area.is_object() && area.contains(level) ? JsonField::plainDescription(area[level], key) : std::string();
}

}

TLXuanZeZhiFuMenDianVC::TLXuanZeZhiFuMenDianVC() = default;

TLXuanZeZhiFuMenDianVC::~TLXuanZeZhiFuMenDianVC()
{
    if (requestList_)
        requestList_->cancelRequest();
    if (requestSave_)
        requestSave_->cancelRequest();
}

// Reads the stored area afresh on each call and gives up at the first level without a code: with
// province and city present but no district, the result is nothing, not a two-level query.
std::optional<Json> TLXuanZeZhiFuMenDianVC::preferredAreaParams()
{
    auto area = TLBTool::getNSUserDefaultsValueForKey("areaInfo");
    Json params = Json::object();
    // Each pair holds a level's key in the stored area and the request parameter that its code
    // fills.
    const char* levels[][2] = { { "provinceDict", "provinceId" }, { "cityDict", "cityId" },
        { "districtDict", "districtId" } };
    for (auto& level : levels) {
        auto code = preferredAreaValue(area, level[0], "divisionCode");
        if (code.empty())
            return std::nullopt;
        params[level[1]] = code;
    }
    return params;
}

void TLXuanZeZhiFuMenDianVC::initLocationDict(const std::optional<Json>& location, const Ref<TLAddressModel>& address)
{
    // A missing or non-object position leaves the earlier one in place instead of clearing it.
    if (location && location->is_object())
        locationDict = *location;
    if (address)
        addressModel = address;
}

void TLXuanZeZhiFuMenDianVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("选择支付门店");
    createNavLeftBtnWithItem(std::string(), { self<TLXuanZeZhiFuMenDianVC>(), &TLXuanZeZhiFuMenDianVC::backTapped });
    createNavRightBtnWithItem(
        std::string("自选城市"), { self<TLXuanZeZhiFuMenDianVC>(), &TLXuanZeZhiFuMenDianVC::rightBtnClick });
    auto& screen = DeviceProfile::shared();
    // The table starts below the top 64 points and is shortened by the same amount: a screen 667
    // high gets a table of 603.
    createTableViewWithFrame(CGRectMake(0, 64, screen.screenWidth, screen.screenHeight - 64), UITableViewStyle::Plain,
        false, false, false);
    sbTableView->setBackgroundColor(UIColor::clearColor());
    // Row selection is off because taps are taken by the button that covers each row.
    sbTableView->allowsSelection = false;
    req_tuloStoreAddressList_URL();
}

void TLXuanZeZhiFuMenDianVC::backTapped(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Only the latest list request counts: a newer one cancels and replaces the one before. A failed
// request leaves storeList and the table as they were.
void TLXuanZeZhiFuMenDianVC::sendList(const Json& params, bool pushOnPicker)
{
    if (requestList_)
        requestList_->cancelRequest();
    requestList_ = std::make_shared<TLFTuloStoreAddressListRequest>();
    auto request = requestList_;
    WeakRef<TLXuanZeZhiFuMenDianVC> weakSelf = self<TLXuanZeZhiFuMenDianVC>();
    // The handler holds the screen and the request weakly, so a pending request neither keeps the
    // screen alive nor keeps itself alive through its own handler.
    request->reqWithViewParamsUrl(
        view(), params, std::string(),
        [weakSelf, weakRequest = std::weak_ptr(request), pushOnPicker](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            if (!request)
                return;
            auto strongSelf = weakSelf.lock();
            // A reply to a request that has since been replaced is dropped, so an older list can't
            // overwrite a newer one.
            if (!strongSelf || strongSelf->requestList_ != request)
                return;
            auto* stores = list(request->idHandleredResult, "tuloStoreInfoList");
            // A reply without the list empties the table rather than leaving the previous stores
            // on show.
            strongSelf->storeList = stores ? *stores : Json::array();
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->reloadData();
            if (!pushOnPicker || !strongSelf->sendToCity)
                return;
            // The push goes through the picker's own navigation controller. If the picker has none
            // any more, the new list stays in this screen's table and nothing is pushed.
            auto navigation = strongSelf->sendToCity->navigationController();
            if (!navigation)
                return;
            auto storeScreen = std::make_shared<TLMenDianLieBiaoVC>();
            storeScreen->initView(strongSelf->storeList, strongSelf->contoller.lock());
            navigation->pushViewController(storeScreen, true);
        },
        [](TLBaseDataRequest&) {});
}

void TLXuanZeZhiFuMenDianVC::req_tuloStoreAddressList_URL()
{
    Json params = Json::object();
    // Both coordinates are sent or neither; without them the list is requested with empty
    // parameters. The refresh button comes here too, so it replaces a list fetched by city with
    // one by position.
    if (locationDict.contains("gpsLongitude") && locationDict.contains("gpsLatitude")) {
        params["gpsLongitude"] = locationDict["gpsLongitude"];
        params["gpsLatitude"] = locationDict["gpsLatitude"];
    }
    sendList(params, false);
}

void TLXuanZeZhiFuMenDianVC::rightBtnClick(UIControl&)
{
    auto picker = TLSendToCityVC::initWithIsDark(false);
    picker->setDelegate(std::static_pointer_cast<TLBaseSubFilterVCDelegate>(self<TLXuanZeZhiFuMenDianVC>()));
    picker->setUserInfo({ { "from", "isFromXuanZeZhiFuMenDian" } });
    if (auto navigation = navigationController())
        navigation->pushViewController(picker, true);
}

void TLXuanZeZhiFuMenDianVC::subFilterFinishWithObject(const Ref<NSObject>& object, const std::string&)
{
    // An object of another type leaves the earlier picker in sendToCity. The area itself is read
    // from the user defaults, not from this object.
    if (auto picker = dynamicCast<TLSendToCityVC>(object))
        sendToCity = picker;
    // An area that lacks a level asks for nothing: the buyer stays in the picker.
    if (auto params = preferredAreaParams())
        sendList(*params, true);
}

std::string TLXuanZeZhiFuMenDianVC::headerText() const
{
    auto area = TLBTool::getNSUserDefaultsValueForKey("areaInfo");
    return "当前城市: " + preferredAreaValue(area, "provinceDict", "divisionName")
        + preferredAreaValue(area, "cityDict", "divisionName") + preferredAreaValue(area, "districtDict", "divisionName");
}

void TLXuanZeZhiFuMenDianVC::xuanZeMenDianBtn(UIControl& sender)
{
    // The tag is checked against the current list, not the one the button was built for: tag 7
    // with three stores left does nothing.
    if (sender.tag < 0 || static_cast<size_t>(sender.tag) >= storeList.size())
        return;
    const Json& store = storeList[static_cast<size_t>(sender.tag)];
    storeName = JsonField::plainDescription(store, "storeName");
    if (requestSave_)
        requestSave_->cancelRequest();
    requestSave_ = std::make_shared<TLFSaveTuloStoreAddressRequest>();
    auto request = requestSave_;
    Json params { { "storeId", store.is_object() && store.contains("storeId") ? store["storeId"] : Json("") } };
    auto protectedSelf = self<TLXuanZeZhiFuMenDianVC>();
    request->reqWithViewParamsUrl(
        view(), params, std::string(),
        [weakScreen = std::weak_ptr(protectedSelf), weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto protectedSelf = weakScreen.lock();
            auto request = weakRequest.lock();
            if (!protectedSelf || !request)
                return;
            // storeName belongs to the latest tap, so only the latest save may go on; otherwise a
            // reply for one store could store the name of another.
            if (protectedSelf->requestSave_ != request)
                return;
            // The name is written only once the save has succeeded; a failed save leaves the
            // default unchanged and the chooser open.
            TLBTool::setNSUserDefaultsValue(protectedSelf->storeName, "storeName");
            auto navigation = protectedSelf->navigationController();
            auto opener = protectedSelf->contoller.lock();
            // Returns straight to the opener, whatever lies in between; if the opener is gone, a
            // single step back is taken.
            if (navigation && opener)
                navigation->popToViewController(opener, true);
            else if (navigation)
                navigation->popViewControllerAnimated(true);
        },
        [](TLBaseDataRequest&) {});
}

long TLXuanZeZhiFuMenDianVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(storeList.size());
}

std::optional<CGFloat> TLXuanZeZhiFuMenDianVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return payStoreRowHeight;
}

// Matches the height of the view built in tableViewViewForHeaderInSection.
std::optional<CGFloat> TLXuanZeZhiFuMenDianVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 50; }

Ref<UIView> TLXuanZeZhiFuMenDianVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    auto width = DeviceProfile::shared().screenWidth;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, width, 50));
    header->setBackgroundColor(grey(242));
    // On a width of 375 the text runs from 65 to 320 and so ends before the refresh icon, which
    // starts at 332.
    labelIn(*header, CGRectMake(65, 16, width - 120, 15), headerText(), UIFont::systemFontOfSize(15), grey(51));
    imageIn(*header, CGRectMake(width - 43, 13, 25, 25), "refresh_red");
    // The button has the same frame as the icon and lies above it, so the image is only the
    // picture and the button takes the tap.
    auto refresh = UIButton::buttonWithType(UIButtonType::Custom);
    refresh->setFrame(CGRectMake(width - 43, 13, 25, 25));
    refresh->addTarget(
        self<TLXuanZeZhiFuMenDianVC>(), &TLXuanZeZhiFuMenDianVC::refreshTapped, UIControlEvents::TouchUpInside);
    header->addSubview(refresh);
    return header;
}

Ref<UITableViewCell> TLXuanZeZhiFuMenDianVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Every row is built afresh, so it always shows and chooses its own store.
    auto width = DeviceProfile::shared().screenWidth;
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLXuanZeZhiFuMenDianCell");
    auto row = static_cast<size_t>(indexPath.row());
    // The conditional yields a copy, which the reference keeps alive to the end of the method; a
    // row past the end of the list gets a null record.
    const Json& store = row < storeList.size() ? storeList[row] : Json();
    auto& content = *cell->contentView();
    imageIn(content, CGRectMake(20, 15, 22, 22), isY(store, "isSelected") ? "red_round" : "white_round");
    labelIn(content, CGRectMake(50, 15, 250, 15), JsonField::plainDescription(store, "storeName"),
        UIFont::systemFontOfSize(15), grey(51));
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(CGRectMake(0, 0, width, payStoreRowHeight));
    button->exclusiveTouch = true;
    // xuanZeMenDianBtn reads this index back to find the store in storeList.
    button->tag = static_cast<long long>(row);
    // The row's button covers its texts: it carries the store's name for the screen reader and the runner.
    button->accessibilityLabel = JsonField::plainDescription(store, "storeName");
    button->addTarget(
        self<TLXuanZeZhiFuMenDianVC>(), &TLXuanZeZhiFuMenDianVC::xuanZeMenDianBtn, UIControlEvents::TouchUpInside);
    content.addSubview(button);
    return cell;
}
