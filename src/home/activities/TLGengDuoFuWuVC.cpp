/*
 * Shows a table of four rows: a heading, the channels the server offers, and two fixed sections of
 * service tiles. The fixed rows are drawn at once; the reply to post_moreServices_URL fills
 * moreServicesList and reloads the table, while a failure leaves the fixed rows in use. A tap is
 * turned into a number or an entry through the button's tag, passes the login check and then opens
 * a screen, a web page, another module or a plug-in. Plug-in downloads are tracked in maps keyed
 * by plug-in name, so state and progress view outlive a rebuild of the tiles. Download callbacks
 * switch to the main thread before touching those maps.
 */
#include "src/home/activities/TLGengDuoFuWuVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/analytics/tables/TLGengDuoFuWuBCL.h"
#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/hybrid/packages/TLFDownLoadView.h"
#include "src/hybrid/packages/TLFHybridFileManager.h"
#include "src/hybrid/web/TLFJDGJMainWabVC.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/hybrid/web/TLWebViewProgressView.h"
#include "src/network/SBRequest.h"
#include "src/network/ServiceHosts.h"
#include "src/network/TLComUtilURL.h"
#include "src/shell/JumpSupport.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/base/PhoneDialing.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSIndexPath.h"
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
#include <set>

TULO_REGISTER_CLASS(TLGengDuoFuWuVC, TULO_PROPERTY(prop27))

namespace {

constexpr const char* moreServices = "更多服务";
constexpr const char* sevenDayPath = "/html/prodhtml/topics/201510/27/saledqqxH9RRFEg.html";

// One built-in tile. The tag is more than an identifier: the tap handlers subtract a base from it
// and switch on the result.
struct FixedTile {
    long tag;
    const char* title;
    const char* image;
    const char* colour;
};

// Tags run on without gaps in display order, and click_Button_ZiZhuFuWu depends on it: 1406251420
// lies three above the first tag, and case 3 opens the store screen. Inserting a tile in the
// middle shifts the numbers of those after it, including the ones needLoginEventWithCellName
// checks.
constexpr FixedTile selfServiceTiles[] = {
    { 1406251417, "查询订单", "icon_fd_09ddcx", "E54C2E" },
    { 1406251418, "退换货", "icon_fd_010tuihuo", "3078C0" },
    { 1406251419, "咨询回复", "icon_fd_011zxhf", "203880" },
    { 1406251420, "门店查询", "icon_fd_012dpcx", "6EB84F" },
    { 1406251421, "门店自提", "icon_fd_013ziti", "2FBFBF" },
    { 1406251422, "公告", "icon_fd_014gonggao", "F2C230" },
    { 1406251423, "途洛管家", "jiadianguanjia_gegnduofuwu", "f54242" },
    { 1406251424, "七天退换", "qitiantuihuan_gegnduofuwu", "5a99d1" },
};

// Numbered from 1 in click_Button_HuiYuanDiDai, not from 0: the third tile, 1406251455, is case 3,
// the phone call.
constexpr FixedTile memberTiles[] = {
    { 1406251453, "优惠券", "icon_fd_016quan", "CB2D4F" },
    { 1406251454, "我的收藏", "icon_fd_017shoucang", "B11B28" },
    { 1406251455, "联系客服", "icon_fd_kefu", "ED5B5B" },
    { 1406251456, "意见反馈", "icon_fd_019fankui", "32C688" },
};

// Without app information the device counts as a phone.
bool isPad() { return TLBAppInfo::shared()->baseInfo && TLBAppInfo::shared()->baseInfo->isPad; }

// Reads the type whether the server sends it as a number or as text: 13 and "13" both give 13. A
// missing or empty value gives -1 and text without leading digits gives 0; neither is among the
// kept types, so requestFinish drops such entries.
long long entryType(const Json& entry)
{
    auto value = JumpSupport::valueFor(entry, "moreServiceType");
    if (value.is_number())
        return JsonNumber::integerOr<long long>(value, 0LL);
    auto text = JsonField::textOrNumber(entry, "moreServiceType");
    return text.empty() ? -1 : std::strtoll(text.c_str(), nullptr, 10);
}

// As the legacy URL escaping does: only characters that may not stand in a URL are escaped.
std::string escapedURL(const std::string& url)
{
    // Separators such as "/", "?", "&" and "=" are in the set, so the URL keeps its structure
    // while a space becomes "%20".
    static const auto allowed = Text::AllowedCharacters::alphanumerics().adding("!$&'()*+,-./:;=?@_~#");
    return Text::percentEscape(url, allowed);
}

std::string sevenDayHost()
{
    auto host = ServiceHosts::setting("TLGengDuoFuWuVC.sevenDayReturnHost");
    // sevenDayPath begins with a slash, so slashes at the end of the setting are removed to join
    // the two with exactly one. An empty setting stays empty.
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host;
}

}

TLGengDuoFuWuVC::~TLGengDuoFuWuVC()
{
    // Only the list request is cancelled. Plug-in downloads are not stopped here; their callbacks
    // hold the page weakly and do nothing once it is gone.
    if (reqNewMoreServices)
        reqNewMoreServices->cancelRequest();
}

long TLGengDuoFuWuVC::columns() { return isPad() ? 6 : 4; }

// The 40 points are two margins of 14 and the three gaps of 4 between four tiles: on a 320-point
// screen a tile is (320 - 40) / 4 = 70 wide.
double TLGengDuoFuWuVC::tileSide() { return (ControlStyle::screenWidth() - 40) / static_cast<double>(columns()); }

void TLGengDuoFuWuVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    mdictProgressView.clear();
    mdictProgressViewStatus.clear();
    initNecessaryViews();
    // The table comes before the request, so the fixed rows are visible while the reply is
    // awaited, and the reply finds a table to reload.
    initTableView();
    post_moreServices_URL();
    TLGengDuoFuWuBCL::GenDuoFuWuFinishBCLWithProp27(Json(prop27), 0, Json(), 0);
}

void TLGengDuoFuWuVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // Paired with recoverStatusBarStyle in viewWillDisappear; without that call the style set here
    // would stay on for the next page.
    TLBTool::setStatusBarStyle(static_cast<UIStatusBarStyle>(2), false);
}

void TLGengDuoFuWuVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    TLBTool::recoverStatusBarStyle();
}

void TLGengDuoFuWuVC::initNecessaryViews()
{
    // Written to the shared app information, so the value remains there after this page is gone,
    // until something else sets it.
    TLBAppInfo::shared()->strMaiMaMyTuloAndMore = moreServices;
    createBackBtnAddTarget({ self<TLGengDuoFuWuVC>(), &TLGengDuoFuWuVC::btnClickBack });
}

void TLGengDuoFuWuVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Builds the table on the first call and only reloads it afterwards, which is why requestFinish
// and requestError can call it as their refresh.
void TLGengDuoFuWuVC::initTableView()
{
    if (myTableView) {
        myTableView->reloadData();
        return;
    }
    auto protectedSelf = self<TLGengDuoFuWuVC>();
    myTableView = std::make_shared<UITableView>();
    myTableView->initWithFrame(
        CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight()), UITableViewStyle::Plain);
    myTableView->setBackgroundColor(UIColor::clearColor());
    myTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(myTableView->bounds());
    background->setImage(UIImage::imageNamed("bj_1136.jpg"));
    myTableView->backgroundView = background;
    myTableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(protectedSelf));
    myTableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(protectedSelf));
    view()->addSubview(myTableView);
    // The table covers the whole screen from the top edge; at the back of the view it does not
    // hide the back button made earlier.
    view()->sendSubviewToBack(myTableView);
}

// The request is started on the main thread, where all of the page's state lives.
void TLGengDuoFuWuVC::post_moreServices_URL()
{
    // A new request takes the place of the old one, so at most one reply can fill the list.
    if (reqNewMoreServices) {
        reqNewMoreServices->cancelRequest();
        reqNewMoreServices = nullptr;
    }
    auto request = std::make_shared<SBRequest>();
    reqNewMoreServices = request;
    Json params { { "isFirstStart", "N" }, { "isAppList", "N" } };
    auto& info = TLBAppInfo::shared()->baseInfo;
    // Channel and device values are added only when known; otherwise the keys are left out instead
    // of being sent empty.
    if (info && !info->strChannel.empty())
        params["channelID"] = info->strChannel;
    if (info && !info->strUDID.empty()) {
        params["imei"] = info->strUDID;
        params["mac"] = info->strUDID;
    }
    request->setTimeOut(10);
    request->setReqUrl(JumpSupport::mobileAPIBase() + requestPath);
    request->setReqParams(params);
    // Both references are weak: the page holds the request and the request is given these blocks,
    // so strong ones could keep all of them alive in a circle.
    WeakRef<TLGengDuoFuWuVC> weakSelf = self<TLGengDuoFuWuVC>();
    WeakRef<SBRequest> weakRequest = request;
    request->reqSuccess(
        [weakSelf, weakRequest](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            auto sent = weakRequest.lock();
            // A reply is used only if its request is still the page's current one.
            if (strongSelf && sent && strongSelf->reqNewMoreServices == sent)
                strongSelf->requestFinish(sent->idHandleredResult);
        },
        [weakSelf, weakRequest](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && strongSelf->reqNewMoreServices == weakRequest.lock()) {
                strongSelf->requestError();
                // The page's own rows show; it says that the store's services did not come.
                strongSelf->showReportedFailureToast();
            }
        },
        [](TLBaseDataRequest&) {});
}

// Keeps the entries this page can open, in the order of the reply, and reloads the table if there
// are any. A reply that is not an object changes nothing.
void TLGengDuoFuWuVC::requestFinish(const Json& reply)
{
    if (!reply.is_object())
        return;
    // Dropped before the filter runs, so a reply without usable entries leaves the list unset,
    // which featuredRowHeight reads as height 0.
    moreServicesList.reset();
    // These are exactly the types that click_Button_TeShePinDao has a case for. A new type needs
    // both: left out here it is never shown, and without a case its tile does nothing.
    static const std::set<long long> kept { 1, 2, 3, 4, 5, 8, 10, 13, 19, 21, 33 };
    auto entries = JumpSupport::valueFor(reply, "moreServicesList");
    Json chosen = Json::array();
    if (entries.is_array()) {
        for (auto& entry : entries) {
            if (entry.is_object() && kept.count(entryType(entry)))
                chosen.push_back(entry);
        }
    }
    if (chosen.empty())
        return;
    // Button tags are positions in this filtered list, not in the reply: from types 1, 7 and 3 the
    // entry of type 3 gets tag 1.
    moreServicesList = chosen;
    initTableView();
}

// The list is not touched here; the reload shows whatever it held before.
void TLGengDuoFuWuVC::requestError() { initTableView(); }

// The table.
double TLGengDuoFuWuVC::featuredRowHeight() const
{
    // No entries means a row of height 0, so the heading of the section takes up no room either.
    if (!moreServicesList || moreServicesList->empty())
        return 0;
    auto count = static_cast<long>(moreServicesList->size());
    // Rounds up to whole lines: nine entries in four columns are (9 + 3) / 4 = 3 lines. With
    // 70-point tiles the row is then 3 * 70 + 51 + 4 * 2 = 269 high.
    long rows = (count + columns() - 1) / columns();
    double gap = isPad() ? 6 : 4;
    return tileSide() * rows + 51 + gap * (rows - 1);
}

long TLGengDuoFuWuVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 4; }

std::optional<CGFloat> TLGengDuoFuWuVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    switch (indexPath.row()) {
    case 0:
        return 88.0;
    case 1:
        return featuredRowHeight();
    // Rows 2 and 3, the fixed sections, have room for two lines of tiles: 195 points with 70-point
    // tiles.
    default:
        return 2 * tileSide() + 55;
    }
}

Ref<UITableViewCell> TLGengDuoFuWuVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    // With an identifier for each row, a cell is reused only for the row it was made for.
    auto identifier = "row" + std::to_string(row) + "CellID";
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setBackgroundColor(UIColor::clearColor());
    }
    // Each row has its own member holding the section view on display, so that the next build can
    // find and replace it.
    Ref<UIView>* slot = row == 0 ? &topView
        : row == 1               ? &teShePinDaoView
        : row == 2               ? &ziZhuFuWuView
                                 : &huiYuanDiDaiView;
    // The old section is taken out of its cell before the new one goes in. A reused cell would
    // otherwise stack sections, with buttons whose tags belong to an earlier list.
    if (*slot)
        (*slot)->removeFromSuperview();
    *slot = row == 0 ? buildTopView() : row == 1 ? buildFeaturedView() : buildFixedView(row == 2);
    cell->contentView()->addSubview(*slot);
    return cell;
}

Ref<UIView> TLGengDuoFuWuVC::buildTopView()
{
    double width = ControlStyle::screenWidth();
    auto top = std::make_shared<UIView>();
    top->initWithFrame(CGRectMake(0, 0, width, 88));
    top->setBackgroundColor(UIColor::clearColor());
    auto title = std::make_shared<UILabel>();
    // Four characters at 17 points are about 68 wide, so starting at (width - 68) / 2 centres the
    // text, although the label itself runs on to the right: on a 320-point screen it starts at
    // 126.
    title->initWithFrame(CGRectMake((width - 68) / 2, 35, width - 34, 17));
    title->setFont(UIFont::boldSystemFontOfSize(17));
    title->setTextColor(UIColor::whiteColor());
    title->setText(moreServices);
    top->addSubview(title);
    return top;
}

// Gives the server's section and the two fixed ones the same frame and heading. The heading fills
// the top 15 points; the callers place their tiles from 30 down.
Ref<UIView> TLGengDuoFuWuVC::makeSectionView(double height, const std::string& title)
{
    double width = ControlStyle::screenWidth();
    auto section = std::make_shared<UIView>();
    section->initWithFrame(CGRectMake(0, 0, width, height));
    section->setBackgroundColor(UIColor::clearColor());
    section->userInteractionEnabled = true;
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(15, 0, width - 30, 15));
    label->setFont(UIFont::boldSystemFontOfSize(15));
    label->setTextColor(UIColor::colorWithWhite(1, 0.5));
    label->setText(title);
    section->addSubview(label);
    return section;
}

Ref<UILabel> TLGengDuoFuWuVC::makeTileTitle(const CGRect& tile, const std::string& title)
{
    bool pad = isPad();
    double height = pad ? 25 : 12;
    // Measured from the tile's lower edge: on a phone the label starts 17 points above it and is
    // 12 high, leaving 5 free; on a pad it starts 37 above, is 25 high and leaves 12.
    double top = CGRectGetMaxY(tile) - 17 - (pad ? 20 : 0);
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(CGRectMake(tile.origin.x, top, tile.size.width, height));
    label->setFont(UIFont::systemFontOfSize(pad ? 16 : 12));
    label->setTextColor(TLBExtension::tlColorWithHexString("ffffff"));
    label->setTextAlignment(NSTextAlignment::Center);
    // In the fixed sections the title lies on top of the button, so it has to let touches through
    // to it.
    label->userInteractionEnabled = false;
    label->setText(title);
    return label;
}

Ref<UIView> TLGengDuoFuWuVC::buildFeaturedView()
{
    auto section = makeSectionView(featuredRowHeight(), "特色频道");
    // Until the list has come the section is only its heading, in a row of height 0.
    if (!moreServicesList)
        return section;
    double side = tileSide();
    long count = columns();
    auto protectedSelf = self<TLGengDuoFuWuVC>();
    for (size_t index = 0; index < moreServicesList->size(); ++index) {
        auto& entry = (*moreServicesList)[index];
        auto column = static_cast<long>(index) % count;
        auto line = static_cast<long>(index) / count;
        auto frame = CGRectMake(14 + column * (side + 4), 30 + line * (side + 4), side, side);
        auto picture = TLBImageView::getWithFrame(frame);
        if (auto url = JumpSupport::nonEmptyText(entry, "moreServiceImg"))
            picture->setImageURL(escapedURL(*url));
        section->addSubview(picture);
        section->addSubview(makeTileTitle(frame, JsonField::textOrNumber(entry, "moreServiceTitle")));
        // Added after picture and title so that it lies above them and takes the tap. The progress
        // view goes inside the picture, below the button, so a tap during a download still reaches
        // the handler.
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(frame);
        button->tag = static_cast<long long>(index);
        button->addTarget(protectedSelf, &TLGengDuoFuWuVC::click_Button_TeShePinDao, UIControlEvents::TouchUpInside);
        section->addSubview(button);
        addProgressView4HybirdFuncInView(picture, entry);
    }
    return section;
}

// Builds either fixed section from its tile table; the flag picks height, heading, tiles and tap
// handler together, so a table is never paired with the other handler.
Ref<UIView> TLGengDuoFuWuVC::buildFixedView(bool isSelfService)
{
    double side = tileSide();
    auto section
        = makeSectionView(isSelfService ? (isPad() ? 275 : 220) : 220, isSelfService ? "自助服务" : "会员地带");
    auto protectedSelf = self<TLGengDuoFuWuVC>();
    const FixedTile* tiles = isSelfService ? selfServiceTiles : memberTiles;
    size_t count = isSelfService ? std::size(selfServiceTiles) : std::size(memberTiles);
    // The four member tiles stay in one line of four on a pad as well, while the self-service
    // tiles follow the column count.
    long perRow = isSelfService ? columns() : 4;
    for (size_t index = 0; index < count; ++index) {
        auto& tile = tiles[index];
        auto column = static_cast<long>(index) % perRow;
        auto line = static_cast<long>(index) / perRow;
        auto frame = CGRectMake(14 + column * (side + 4), 30 + line * (side + 4), side, side);
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(frame);
        button->setBackgroundColor(TLBExtension::tlColorWithHexString(tile.colour));
        button->tag = tile.tag;
        button->addTarget(protectedSelf,
            isSelfService ? &TLGengDuoFuWuVC::click_Button_ZiZhuFuWu : &TLGengDuoFuWuVC::click_Button_HuiYuanDiDai,
            UIControlEvents::TouchUpInside);
        auto icon = std::make_shared<UIImageView>();
        // Icon size and offset are fractions of the tile, so they scale with it: a 70-point tile
        // gets a 40-point icon at x = 16, y = 6.
        icon->initWithFrame(CGRectMake(8.0 / 35 * side, 3.0 / 35 * side, 4.0 / 7 * side, 4.0 / 7 * side));
        icon->setImage(UIImage::imageNamed(tile.image));
        button->addSubview(icon);
        section->addSubview(button);
        section->addSubview(makeTileTitle(frame, tile.title));
    }
    return section;
}

// Taps.
bool TLGengDuoFuWuVC::needLoginEventWithCellName(long number, const std::string& section)
{
    // Needing a login are the first three self-service tiles (orders, returns, replies), the
    // member tiles except number 3, the phone call, and the channel of type 13. The self-service
    // numbers start at 0, the member numbers at 1.
    bool needsLogin = (section == "自助" && number >= 0 && number <= 2)
        || (section == "会员" && number >= 0 && number <= 4 && number != 3) || (section == "特色" && number == 13);
    if (!needsLogin || TLFBaseUserInfo::shared()->isLogined)
        return false;
    loginButtonClick();
    return true;
}

void TLGengDuoFuWuVC::loginButtonClick()
{
    TLFLoginTool::toLoginVCWithCurrentVC(self<NSObject>(), self<NSObject>(), Json(), [] {});
}

void TLGengDuoFuWuVC::pushScreen(const Ref<UIViewController>& screen)
{
    // Does nothing if the page is no longer in a navigation controller or the screen could not be
    // made.
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(screen, true);
}

// Manager and method are addressed by text, so the compiler cannot check them. The spellings in
// the calls below differ ("pro27:", "Pro27:", "prop27:") and must not be evened out here alone.
void TLGengDuoFuWuVC::busCall(const char* manager, const char* method, Values arguments)
{
    TLBCommonTool::sendMessageToPodManager(manager, method, std::move(arguments));
}

// Describes the page in a scheme model and leaves the opening to TLFSchemeVC, with this page as
// the starting point.
void TLGengDuoFuWuVC::enterWeb(const std::string& url, const std::string& title, const std::string& prop27,
    const std::string& shareDesc, const Json& webBCL)
{
    auto link = std::make_shared<TLFSchemeModel>();
    link->strURL = url;
    link->strTitle = title;
    link->strProp27 = prop27;
    link->strShareDesc = shareDesc;
    // Null means no tracking data; the model then keeps its own default.
    if (!webBCL.is_null())
        link->dicWebBCL = webBCL;
    auto opener = std::make_shared<TLFSchemeVC>();
    opener->initSchemeVC(self<TLGengDuoFuWuVC>(), link, Json());
}

// Finds the entry through the tag, checks the login and opens the channel by its type. Web
// channels go through enterWeb, native ones through the bus or a screen made by name.
void TLGengDuoFuWuVC::click_Button_TeShePinDao(UIControl& sender)
{
    auto protectedSelf = self<TLGengDuoFuWuVC>();
    // The tag is a position in a list that a reply may have reset or shortened since the button
    // was built, so it is checked before use.
    if (!moreServicesList || sender.tag < 0 || static_cast<size_t>(sender.tag) >= moreServicesList->size())
        return;
    auto entry = (*moreServicesList)[static_cast<size_t>(sender.tag)];
    auto type = entryType(entry);
    if (needLoginEventWithCellName(static_cast<long>(type), "特色"))
        return;
    auto url = JsonField::textOrNumber(entry, "moreServiceUrl");
    auto title = JsonField::textOrNumber(entry, "moreServiceTitle");
    // Uses the fixed name if one is given and the entry's title otherwise. If that is empty too
    // the result is null, which enterWeb leaves out.
    auto tracking = [&title](const char* name) {
        std::string trackingName = name ? std::string(name) : title;
        return trackingName.empty()
            ? Json()
            : TLWebBCLParams1503::getCuXiaoListBCL(Json(trackingName), Json(""), Json(moreServices));
    };
    auto navigation = Value(std::static_pointer_cast<NSObject>(navigationController()));
    switch (type) {
    case 1:
        enterWeb(url, title, moreServices, title, tracking("头条"));
        break;
    case 2:
        enterWeb(url, title, moreServices, title, tracking("首发"));
        break;
    case 3:
        enterWeb(url, title, moreServices, "", tracking("发现星"));
        break;
    case 4: {
        // The screen is made from its class name, so it can be missing, and its prop27 has to be
        // set by name as well.
        auto channel = JumpSupport::makeScreen("TL_ZPH_ViewController");
        if (channel) {
            NamedSetters::setKey(*channel, "prop27", Value(moreServices));
            pushScreen(channel);
        }
        break;
    }
    case 5:
        busCall("TLMMCManager", "pushMobileChargeVCFromNav:pro27:", { navigation, Value("更多服务:服务大厅") });
        break;
    case 8:
        busCall("TLMMovieManager", "pushMovieTabBarVCFromNav:pro27:", { navigation, Value("主页:更多服务") });
        break;
    case 10:
        // The plug-in path goes first, and the web page opens only if it declines. A true answer
        // may also mean that the tap started, paused or resumed a download.
        if (!canJumpFromHybird(entry))
            enterWeb(url, title, moreServices, "", tracking(nullptr));
        break;
    case 13:
        busCall("TLFJRPodManager", "pushToMyTulosWenQianDai:prop27:", { Value(protectedSelf), Value("") });
        break;
    case 19:
        busCall("TLMAirTicketManager", "pushJPHomeVCFromNav:pro27:", { navigation, Value("更多服务:服务大厅") });
        break;
    case 21:
        busCall(
            "TLFJRPodManager", "podPushZhongChouHomeVCFormNav:Pro27:", { Value(protectedSelf), Value(moreServices) });
        break;
    case 33:
        busCall("TLFJRPodManager", "podPushJRHomeVCFromNav:Pro27:", { Value(protectedSelf), Value(moreServices) });
        break;
    default:
        break;
    }
}

void TLGengDuoFuWuVC::click_Button_ZiZhuFuWu(UIControl& sender)
{
    auto protectedSelf = self<TLGengDuoFuWuVC>();
    // Turns the tag into the tile's place in selfServiceTiles, counted from 0; the login check and
    // the switch both rely on that count.
    long number = static_cast<long>(sender.tag - firstSelfServiceTag);
    if (needLoginEventWithCellName(number, "自助"))
        return;
    auto navigation = Value(std::static_pointer_cast<NSObject>(navigationController()));
    switch (number) {
    case 0:
        JumpSupport::openAccountPage(205, navigation, std::string(moreServices));
        break;
    case 1:
        JumpSupport::openScreen(navigationController(), "TLFWdtlTHHMainVC", { { "prop27", Value(moreServices) } });
        break;
    case 2:
        JumpSupport::openScreen(navigationController(), "TLZiXunVC", { { "prop27", Value(moreServices) } });
        break;
    case 3:
        JumpSupport::openScreen(navigationController(), "TLNearestStoreViewController",
            { { "prop27", Value(moreServices) }, { "isLocation", Value(true) } });
        break;
    case 4:
        JumpSupport::openScreen(navigationController(), "TLPickingUpHelpViewController", {});
        break;
    case 5:
        JumpSupport::openScreen(navigationController(), "TLNoticeViewController", {});
        break;
    case 6: {
        auto address = TLLocationManager::getPrefreceAddressModel();
        // Without a stored address or city code the parameter is still sent, with an empty value.
        auto city = address && address->addressLevelCode2 ? *address->addressLevelCode2 : std::string();
        // Joined with "&", so the address from getJiaDianGuanJiaUrl has to contain a query
        // already.
        auto url = TLComUtilURL::getJiaDianGuanJiaUrl() + "&cityCode=" + TLBTool::UrlValueEncode(city);
        auto page = std::make_shared<TLFJDGJMainWabVC>();
        page->initWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64), url,
            TLWebViewController::housekeeperTitle, Json(), false);
        if (page->tlProgressView)
            page->tlProgressView->setHidden(true);
        pushScreen(page);
        break;
    }
    case 7: {
        auto page = std::make_shared<TLWebViewController>();
        page->initWithURL(sevenDayHost() + sevenDayPath, "七天退换货");
        page->prop27 = moreServices;
        pushScreen(page);
        break;
    }
    default:
        break;
    }
}

void TLGengDuoFuWuVC::click_Button_HuiYuanDiDai(UIControl& sender)
{
    // Subtracting one less than the first tag makes the count start at 1, as the cases below and
    // the login check expect.
    long number = static_cast<long>(sender.tag - (firstMemberTag - 1));
    if (needLoginEventWithCellName(number, "会员"))
        return;
    auto navigation = Value(std::static_pointer_cast<NSObject>(navigationController()));
    switch (number) {
    case 1:
        JumpSupport::openAccountPage(302, navigation, std::string(moreServices));
        break;
    case 2:
        JumpSupport::openAccountPage(106, navigation, std::string(moreServices));
        break;
    case 3:
        // The number is a setting and goes through the shared dialler, which checks the device can call.
        dialWithPrompt(*this, ServiceHosts::setting("customerService.hotline"));
        // No page opens in this case that could carry the source name, so the name goes out with
        // this report.
        TLGengDuoFuWuBCL::GenDuoFuWuFinishBCLWithProp27(Json(prop27), 6, Json(moreServices), 1);
        break;
    case 4:
        JumpSupport::openAccountPage(512, navigation, std::string(moreServices));
        break;
    default:
        break;
    }
}

// Hybrid plug-ins.
std::optional<std::string> TLGengDuoFuWuVC::plugNameOf(const Json& entry)
{
    auto plugId = JsonField::textOrNumber(entry, "plugId");
    auto underscore = plugId.find_last_of('_');
    auto name = underscore == std::string::npos ? plugId : plugId.substr(underscore + 1);
    // A name from the reply becomes a folder of the plug-in store: nothing that could leave it.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos
        || name.find("..") != std::string::npos || plugId.find("..") != std::string::npos
        || plugId.find('/') != std::string::npos || plugId.find('\\') != std::string::npos)
        return std::nullopt;
    return name;
}

// Called for each channel tile at every build. It either moves the progress view of a running
// download onto the new picture or prepares a hidden one for a plug-in that may be fetched.
void TLGengDuoFuWuVC::addProgressView4HybirdFuncInView(const Ref<UIView>& picture, const Json& entry)
{
    auto name = plugNameOf(entry);
    if (!name)
        return;
    // A download under way, paused or complete keeps its state and its view when the tiles are built again.
    auto state = mdictProgressViewStatus.find(*name);
    auto kept = mdictProgressView.find(*name);
    if (state != mdictProgressViewStatus.end() && state->second != statePrepared && kept != mdictProgressView.end()) {
        // A view can have only one parent, and the old picture is discarded with its section; the
        // frame is set again because the new picture may differ in size.
        kept->second->removeFromSuperview();
        kept->second->setFrame(picture->bounds());
        picture->addSubview(kept->second);
        return;
    }
    auto manager = TLFHybridFileManager::defautHybridFileManager();
    // A plug-in is offered for download if the reply marks it with updateType 1 or the file
    // manager asks for it by name. An empty name is not put to the manager.
    bool wanted = JsonField::textOrNumber(entry, "updateType") == "1"
        || (!name->empty() && manager->judgeIsHandleDownLoadWithPluginId(*name));
    if (!wanted || manager->getPlugisLocal(*name))
        return;
    auto progress = std::make_shared<TLFDownLoadView>();
    progress->initWithFrame(picture->bounds());
    // Stays hidden until a tap starts the download. Its presence in the map is what tells
    // canJumpFromHybird to download rather than jump.
    progress->setHidden(true);
    picture->addSubview(progress);
    mdictProgressView[*name] = progress;
    mdictProgressViewStatus[*name] = statePrepared;
}

// Decides what a tap on a plug-in tile does, by download state, and returns true if the tap has
// been dealt with. False sends the caller on to the web page, as for an entry without a usable
// plug-in id.
bool TLGengDuoFuWuVC::canJumpFromHybird(const Json& entry)
{
    if (!JumpSupport::isNonEmptyText(JumpSupport::valueFor(entry, "plugId")))
        return false;
    auto name = plugNameOf(entry);
    if (!name)
        return false;
    // Looked up with count first, because operator[] alone would insert an empty entry for a name
    // that is not there.
    auto view = mdictProgressView.count(*name) ? mdictProgressView[*name] : nullptr;
    auto state
        = mdictProgressViewStatus.count(*name) ? std::optional<long>(mdictProgressViewStatus[*name]) : std::nullopt;
    // The transfer is done but plugDownloadFinish has not cleared the entry yet; the tap is taken
    // and nothing is started.
    if (state == stateComplete)
        return true;
    // A tap during the download switches the tile to paused, and the next tap takes the branch
    // below. The paused state also makes plugDownloadFinish leave the tile alone.
    if (state == stateDownloading) {
        mdictProgressViewStatus[*name] = statePaused;
        if (view)
            view->pauseAnimation();
        return true;
    }
    if (state == statePaused) {
        if (!view)
            return false;
        view->reSatrtAnimation();
        downloadPlugProgressView(view, *name);
        return true;
    }
    // A view without an active state was prepared by addProgressView4HybirdFuncInView: this tap
    // starts the download, and a later one opens the plug-in.
    if (view) {
        downloadPlugProgressView(view, *name);
        return true;
    }
    // Neither state nor view is left, so nothing has to be fetched first; the hybrid module
    // decides whether it can open the plug-in.
    return jumpWithHybirdWithData(entry);
}

bool TLGengDuoFuWuVC::jumpWithHybirdWithData(const Json& entry)
{
    // Passes the full plug-in id, not the shortened name that the maps use as a key.
    auto answer = TLBCommonTool::sendMessageToPodManagerCanBack("TLFHybridAppPodManager",
        "judgeIsJumpToHybridAppPlugId:withNav:",
        { Value(JsonField::textOrNumber(entry, "plugId")),
            Value(std::static_pointer_cast<NSObject>(navigationController())) });
    return answer.isYes();
}

// Starts a download or takes a paused one up again; both use the same call to the file manager.
void TLGengDuoFuWuVC::downloadPlugProgressView(const Ref<TLFDownLoadView>& progressView, const std::string& plugName)
{
    progressView->setHidden(false);
    // Reset at each start, so that plugDownloadFinish can tell a transfer that never got going
    // from one that broke off midway.
    _reportedPercent[plugName] = 0;
    WeakRef<TLGengDuoFuWuVC> weakSelf = self<TLGengDuoFuWuVC>();
    // The download reports from the step queue or an install's queue as well: the page reads them on the main
    // thread, in the order they came.
    TLFHybridFileManager::defautHybridFileManager()->downloadPlugWith(
        plugName, nullptr,
        [weakSelf, plugName](const Ref<TLFFIleModel>&, bool isFinish, bool isSuccess, double percent) {
            DispatchQueue::main()->async([weakSelf, plugName, isFinish, isSuccess, percent] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->plugDownloadProgress(plugName, isFinish, isSuccess, percent);
            });
        },
        [weakSelf, plugName](
            bool isFinish, bool isSuccess, const Ref<TLFFIleModel>&, const Ref<TLFSinglePlugDownLoad>&) {
            DispatchQueue::main()->async([weakSelf, plugName, isFinish, isSuccess] {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->plugDownloadFinish(plugName, isFinish, isSuccess);
            });
        });
}

void TLGengDuoFuWuVC::plugDownloadProgress(const std::string& plugName, bool isFinish, bool isSuccess, double percent)
{
    // At 100 percent the state turns complete before the finish callback comes, which keeps taps
    // from starting the download again in between.
    mdictProgressViewStatus[plugName] = percent >= 100 ? stateComplete : stateDownloading;
    _reportedPercent[plugName] = percent;
    // A complete transfer fills four fifths of the ring; the finish fills the rest.
    if (auto found = mdictProgressView.find(plugName); found != mdictProgressView.end())
        found->second->updateProgress(percent / 125, isFinish, isSuccess, true);
}

// Ends a download. Success removes the plug-in from both maps, so the next tap goes on to
// jumpWithHybirdWithData; failure puts the tile back to prepared, so the next tap tries again.
void TLGengDuoFuWuVC::plugDownloadFinish(const std::string& plugName, bool isFinish, bool isSuccess)
{
    // The end of a download that the user has paused changes nothing: state and view stay as they
    // are for the tap that resumes it.
    auto state = mdictProgressViewStatus.find(plugName);
    if (state != mdictProgressViewStatus.end() && state->second == statePaused)
        return;
    auto found = mdictProgressView.find(plugName);
    // Copied out of the map, so the view can still be used after its entry is erased below.
    auto view = found != mdictProgressView.end() ? found->second : nullptr;
    if (isFinish && isSuccess) {
        mdictProgressViewStatus[plugName] = stateComplete;
        if (view)
            view->updateProgress(1.0, true, true, true);
        mdictProgressView.erase(plugName);
        mdictProgressViewStatus.erase(plugName);
        return;
    }
    mdictProgressViewStatus[plugName] = statePrepared;
    if (!view)
        return;
    // The ring goes back to empty, as a new attempt counts from 0 again.
    view->updateProgress(0, isFinish, isSuccess, true);
    // If no progress was ever reported there is nothing to see running back, and the view is
    // hidden at once. Otherwise it stays for 0.4 seconds so the reset is visible.
    if (_reportedPercent[plugName] == 0) {
        view->setHidden(true);
        return;
    }
    // Weak, so the delayed block does not keep a view alive whose tile has gone in the meantime.
    WeakRef<TLFDownLoadView> weakView = view;
    DispatchQueue::main()->after(0.4, [weakView] {
        if (auto later = weakView.lock())
            later->setHidden(true);
    });
}
