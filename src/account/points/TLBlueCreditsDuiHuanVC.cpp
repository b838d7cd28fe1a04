/*
 * Lists the coupons that points can be exchanged for, two to a row, with a strip of recommended
 * goods below and the user's points in the section header. requestData reads everything in one
 * reply and drawTableView shows it; a tapped coupon passes through blueCreditsChooseForView, a
 * confirming alert and gotoDuiHuan, after which the list is read again. List reads and exchanges
 * share the one request slot reqBlueCredit, so starting either cancels the other. The alerts all
 * answer to one delegate method, which tells them apart by tag. Most of the screen is rebuilt on
 * each reload rather than updated in place.
 */
#include "src/account/points/TLBlueCreditsDuiHuanVC.h"

#include "src/account/TLAccountViews.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/funds/FundsSupport.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/RequestFailure.h"
#include "src/network/SBRequest.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

#include <cstdio>

// The login callback is registered under its selector name so that it can be called by name;
// arguments passed with it are ignored and an empty Value goes back.
TULO_REGISTER_CLASS(TLBlueCreditsDuiHuanVC, TULO_PROPERTY(activityId), TULO_PROPERTY(title), TULO_PROPERTY(num),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLBlueCreditsDuiHuanVC& self, const Values&) {
        self.tldOp_loginSuccessAndWillDismiss();
        return Value();
    }))

namespace {

constexpr const char* blueListPath = "/promotion/pointconvert/pointConvertBuleTicketList.jsp";
constexpr const char* blueExchangePath = "/profile/point/pointConvertBuleTicket.jsp";
// The header's picture band is 66 points high, which leaves 4 clear points between it and the
// first row.
constexpr double blueHeaderHeight = 70;
constexpr double blueCouponRowHeight = 166;
constexpr double blueGoodsRowHeight = 185;
constexpr double blueEmptyRowHeight = 44;

double blueScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

}

void TLBlueCreditsDuiHuanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The bar first shows the title given by whoever opened the screen; loadData puts the
    // activity's own name there once the list has come.
    createNavBarViewWithTitle(title);
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weak = weakSelf<TLBlueCreditsDuiHuanVC>()](UIControl&) {
        if (auto strongSelf = weak.lock())
            if (auto navigation = strongSelf->navigationController())
                navigation->popViewControllerAnimated(true);
    }));
    createNavRightBtnWithItem(
        std::string("活动规则"), { self<TLBlueCreditsDuiHuanVC>(), &TLBlueCreditsDuiHuanVC::activityRuleBtnClick });
    // There are no rules to show yet. loadData brings the button back if the activity has a
    // description.
    setRulesButtonHidden(true);
    ruleIndicator = std::make_shared<UIActivityIndicatorView>();
    ruleIndicator->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::White);
    ruleIndicator->setFrame(CGRectMake(blueScreenWidth() - 40, 32, 20, 20));
    if (superNavBarView)
        superNavBarView->addSubview(ruleIndicator);
    // The fields are emptied before requestData, which raises num, so num is 1 during the first
    // read and grows by one with each later one.
    num = 0;
    activityInfoMdict = Json::object();
    userInfoMDict = Json::object();
    couponListMArr = Json::array();
    goodsListMArr = Json::array();
    requestData();
}

void TLBlueCreditsDuiHuanVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

// Does nothing when the bar or its right button does not exist, so callers need not test for them.
void TLBlueCreditsDuiHuanVC::setRulesButtonHidden(bool hidden)
{
    if (superNavBarView)
        if (auto button = superNavBarView->btnRight())
            button->setHidden(hidden);
}

// Reads the whole screen's data. It runs on first load, from the failure view's reload button,
// after a login, after an exchange, and after an exchange whose answer was lost.
void TLBlueCreditsDuiHuanVC::requestData()
{
    ++num;
    if (reqBlueCredit)
        reqBlueCredit->cancelRequest();
    // The request just cancelled may have been an exchange. The flag is lowered here so that it
    // does not depend on that request's callbacks; left raised, it would make gotoDuiHuan refuse
    // every later exchange.
    _isExchanging = false;
    reqBlueCredit = std::make_shared<SBRequest>();
    WeakRef<TLBlueCreditsDuiHuanVC> weak = self<TLBlueCreditsDuiHuanVC>();
    reqBlueCredit->reqWithViewParamsUrl(
        view(), { { "activityId", activityId } }, FundsSupport::mobileAPIBase() + blueListPath,
        [weak](TLBaseDataRequest& request) {
            auto strongSelf = weak.lock();
            if (!strongSelf)
                return;
            const auto& reply = request.idHandleredResult;
            // All four parts are replaced before the table is drawn, so the header, the coupons
            // and the goods come from the same reply.
            strongSelf->activityInfoMdict = JsonField::object(reply, "activityInfo");
            strongSelf->userInfoMDict = JsonField::object(reply, "userInfo");
            strongSelf->couponListMArr = JsonField::array(reply, "couponList");
            strongSelf->goodsListMArr = JsonField::array(reply, "goodsList");
            strongSelf->hiddenWarningView();
            // The title and the rules button are set up on the first list only; reads after a
            // login or an exchange do not play the indicator again.
            if (!strongSelf->_listShown)
                strongSelf->loadData();
            // Also steers the failure path: once a list has been shown, a network failure no
            // longer covers it with the reload view.
            strongSelf->_listShown = true;
            strongSelf->drawTableView();
        },
        [weak](TLBaseDataRequest& request) {
            auto strongSelf = weak.lock();
            if (!strongSelf)
                return;
            const auto& reply = request.idHandleredResult;
            // A first list that got nothing leaves nothing under the bar: the network's view, whose 重新加载 asks
            // again. A list read again after an exchange keeps what it shows, told by the request's toast.
            if (!strongSelf->_listShown && request.failure().kind == RequestFailure::Kind::Network) {
                strongSelf->showRequestFailureOnSelf(
                    request.failure(), reloadWhileAlive(strongSelf, &TLBlueCreditsDuiHuanVC::requestData));
                return;
            }
            // The alert needs an answer with content. With an empty reply or one that is no
            // object, nothing more is shown from here.
            if (reply.is_object() && !reply.empty())
                strongSelf->showAlertWithMessage(RequestFailure::ofAnswer(reply).message());
        });
}

void TLBlueCreditsDuiHuanVC::loadData()
{
    title = JsonField::textOrNumber(activityInfoMdict, "activityName");
    if (superNavBarView)
        superNavBarView->setIdNavTitle(title);
    // Hidden before the test below, so an activity without a description returns with the button
    // still hidden.
    setRulesButtonHidden(true);
    if (JsonField::textOrNumber(activityInfoMdict, "activityDesc").empty())
        return;
    ruleIndicator->startAnimating();
    WeakRef<TLBlueCreditsDuiHuanVC> weak = self<TLBlueCreditsDuiHuanVC>();
    // The indicator turns for half a second and then gives its place to the button. The delay
    // waits for no data, and the screen is held weakly in case it closes meanwhile.
    DispatchQueue::main()->after(0.5, [weak] {
        if (auto strongSelf = weak.lock()) {
            strongSelf->ruleIndicator->stopAnimating();
            strongSelf->setRulesButtonHidden(false);
        }
    });
}

void TLBlueCreditsDuiHuanVC::drawTableView()
{
    if (!tView) {
        auto size = UIScreen::mainScreen()->bounds().size;
        tView = std::make_shared<UITableView>();
        tView->initWithFrame(CGRectMake(0, 64, size.width, size.height - 64), UITableViewStyle::Plain);
        tView->setBackgroundColor(UIColor::clearColor());
        tView->separatorStyle = UITableViewCellSeparatorStyle::None;
        tView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLBlueCreditsDuiHuanVC>()));
        tView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLBlueCreditsDuiHuanVC>()));
        // The table is added after the bar and would lie above it, so the bar is brought to the
        // front again.
        view()->addSubview(tView);
        if (superNavBarView)
            view()->bringSubviewToFront(superNavBarView);
    }
    // Dropped before the reload so that the table's next call for a header builds a new one. A
    // kept header would go on showing the old points or the old login state.
    headerView = nullptr;
    tView->reloadData();
}

// Shortens the name of a quick login for display: "abc-13812345678" becomes "abc***678". Names
// from an ordinary login are returned as they are.
std::string TLBlueCreditsDuiHuanVC::shownName(const std::string& loginName, bool isQuickLogin)
{
    if (!isQuickLogin)
        return loginName;
    auto parts = Text::componentsSeparatedByString(loginName, "-");
    // Only a name with exactly one dash is shortened; one with no dash or with two, such as
    // "a-b-c", is shown whole.
    if (parts.size() != 2)
        return loginName;
    // Lengths are in UTF-16 units. A second part of three units or fewer is kept whole, so
    // "abc-12" becomes "abc***12".
    auto length = Text::utf16Length(parts[1]);
    auto tail = length > 3 ? Text::substringFromIndex(parts[1], length - 3) : parts[1];
    return parts[0] + "***" + tail;
}

std::string TLBlueCreditsDuiHuanVC::shownPrice(const Json& price)
{
    // The price may come as a string or as a number, and a number is taken in its JSON text. Any
    // other type, null included, becomes empty text, and twoPlacesOrUnknown decides what is shown
    // for it.
    std::string text = price.is_string() ? price.get<std::string>()
        : price.is_number()              ? JsonDescription::jsonText(price)
                                         : "";
    return "￥" + TLBMoneyCompute::twoPlacesOrUnknown(text);
}

// Builds one of two headers from the login state at the time of the call: avatar, name, points and
// coupon button, or a prompt with a login button. It is not updated later, only replaced.
Ref<UIView> TLBlueCreditsDuiHuanVC::makeHeader()
{
    double width = blueScreenWidth();
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, width, blueHeaderHeight));
    header->setBackgroundColor(UIColor::clearColor());
    auto band = std::make_shared<UIImageView>();
    band->initWithFrame(CGRectMake(0, 0, width, 66));
    band->setImage(UIImage::imageNamed("shangfang-bg"));
    // An image view takes no touches by default in UIKit, and its subviews get none either;
    // without this the coupon and login buttons would not react.
    band->userInteractionEnabled = true;
    header->addSubview(band);
    auto base = TLFUserInfo::shared()->baseInfo;
    if (base && base->isLogined) {
        auto avatar = TLBImageView::getWithFrame(CGRectMake(14, 8, 50, 50));
        avatar->layer()->cornerRadius = 4;
        avatar->setClipsToBounds(true);
        avatar->imgPlaceholder = UIImage::imageNamed("touxiang");
        avatar->setImageURL(JsonField::textOrNumber(userInfoMDict, "newmemberIcon"));
        band->addSubview(avatar);
        auto name = shownName(JsonField::textOrNumber(userInfoMDict, "loginName"), base->isQuickLogin);
        // The label is as wide as its text, up to a limit of the screen's width less 135: 185
        // points on a 320 point screen.
        double nameWidth = std::min(TextMetrics::widthOfText(name, *UIFont::systemFontOfSize(13)), width - 135);
        band->addSubview(TLAccountViews::label(CGRectMake(72, 10, nameWidth, 16), name, 13, UIColor::blackColor()));
        band->addSubview(TLAccountViews::label(CGRectMake(72, 34, 40, 16), "积分 : ", 13, UIColor::blackColor()));
        band->addSubview(TLAccountViews::label(CGRectMake(111, 34, 100, 16),
            std::to_string(FundsSupport::integerOf(JsonField::textOrNumber(userInfoMDict, "points"))), 13,
            TLAccountViews::rgb(239, 48, 48)));
        auto coupons = TLBButton::getWithFrame(CGRectMake(width - 88 - 12, 20, 88, 27),
            TLBControlAction([weak = weakSelf<TLBlueCreditsDuiHuanVC>()](UIControl&) {
                if (auto strongSelf = weak.lock())
                    strongSelf->checkMyDuiHuan();
            }));
        coupons->setTitle("查看优惠券", UIControlState::Normal);
        coupons->setTitleColor(TLAccountViews::rgb(51, 51, 51), UIControlState::Normal);
        coupons->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        coupons->setBackgroundImage(UIImage::imageNamed("chakanwodeduihuan"), UIControlState::Normal);
        band->addSubview(coupons);
    } else {
        band->addSubview(TLAccountViews::label(
            CGRectMake(14, 24, width - 90, 18), "您还未登录，请先登录查看积分", 15, TLAccountViews::rgb(51, 51, 51)));
        auto login = TLBButton::getTypeB20WithFrame(CGRectMake(width - 53 - 14, 17, 53, 31),
            TLBControlAction([weak = weakSelf<TLBlueCreditsDuiHuanVC>()](UIControl&) {
                if (auto strongSelf = weak.lock())
                    strongSelf->loginBtnClick();
            }),
            "登录");
        band->addSubview(login);
    }
    return header;
}

// Builds the goods row: a title bar above a strip of cards that scrolls sideways. It is built anew
// each time the row's cell is made.
Ref<UIView> TLBlueCreditsDuiHuanVC::makeGoodsStrip()
{
    double width = blueScreenWidth();
    auto strip = std::make_shared<UIView>();
    strip->initWithFrame(CGRectMake(0, 0, width, blueGoodsRowHeight));
    auto titleBar = std::make_shared<UIImageView>();
    titleBar->initWithFrame(CGRectMake(9.5, 10, 301, 29));
    titleBar->setImage(UIImage::imageNamed("tuijianshangpin-bg"));
    strip->addSubview(titleBar);
    auto titleButton = TLBButton::getWithFrame(CGRectMake(0, 0, 80, 29));
    titleButton->setTitle("推荐商品", UIControlState::Normal);
    titleButton->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
    titleButton->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    titleButton->setBackgroundImage(UIImage::imageNamed("tuijianshangpin"), UIControlState::Normal);
    titleBar->addSubview(titleButton);
    auto scroll = std::make_shared<UIScrollView>();
    scroll->initWithFrame(CGRectMake(0, 39, width, 195));
    scroll->showsVerticalScrollIndicator = false;
    // Each card takes 98 points, 88 for itself and 10 for the gap. Three goods give 314: the last
    // card ends at 294 and 20 points stay free after it. The height of 0 keeps the strip from
    // scrolling up or down.
    scroll->setContentSize(CGSizeMake(98.0 * static_cast<double>(goodsListMArr.size()) + 20, 0));
    strip->addSubview(scroll);
    for (size_t index = 0; index < goodsListMArr.size(); ++index) {
        const auto& goods = goodsListMArr[index];
        auto card = std::make_shared<UIView>();
        card->initWithFrame(CGRectMake(98.0 * static_cast<double>(index) + 10, 6, 88, 108));
        card->setBackgroundColor(UIColor::whiteColor());
        card->layer()->borderWidth = 1;
        card->layer()->borderColor = UIColor::colorWithWhite(0, 0.1);
        scroll->addSubview(card);
        auto image = TLBButton::getWithFrame(
            CGRectMake(0, 0, 88, 88), { self<TLBlueCreditsDuiHuanVC>(), &TLBlueCreditsDuiHuanVC::itemBtnClicked });
        // The tag carries the position in goodsListMArr, which itemBtnClicked uses to find the
        // goods again.
        image->tag = static_cast<long long>(index);
        image->setImageURL(JsonField::textOrNumber(goods, "skuThumbImgUrl"));
        card->addSubview(image);
        // The key is tested first because goods is const, and nlohmann's const operator[] must not
        // be called with a key that is missing. Goods without a price pass null on to shownPrice.
        auto priceText = shownPrice(goods.is_object() && goods.contains("skuPrice") ? goods["skuPrice"] : Json());
        auto price = TLBLabel::getWithFrame(
            CGRectMake(5, 88, 78, 20), priceText, TLAccountViews::rgb(239, 48, 48), UIFont::systemFontOfSize(11));
        // The yuan digits and the point stand larger than the sign and the cents.
        auto attributed = NSMutableAttributedString::create(
            priceText, { { NSFontAttributeName, Value(UIFont::systemFontOfSize(11)) } });
        auto units = Text::utf16Length(priceText);
        // For "￥12.50" the length is 6 and the range starts at 1 with length 3, which covers
        // "12."; the sign and "50" keep the small font. Text of three units or fewer has nothing
        // between sign and cents, and the test keeps the subtraction above zero.
        if (units > 3)
            attributed->addAttribute(
                NSFontAttributeName, Value(UIFont::systemFontOfSize(15)), NSMakeRange(1, units - 3));
        price->setAttributedText(attributed);
        card->addSubview(price);
    }
    return strip;
}

long TLBlueCreditsDuiHuanVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // Without coupons there is still one row, holding either the goods strip or the message that
    // there is nothing to exchange.
    if (couponListMArr.empty())
        return 1;
    // Adding 1 before halving gives an odd last coupon its own row: 5 coupons take 3 rows, and
    // goods add a fourth.
    return static_cast<long>((couponListMArr.size() + 1) / 2) + (goodsListMArr.empty() ? 0 : 1);
}

std::optional<CGFloat> TLBlueCreditsDuiHuanVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // The cases here must match those in tableViewCellForRowAtIndexPath, or a row gets the height
    // of another kind.
    if (couponListMArr.empty())
        return goodsListMArr.empty() ? blueEmptyRowHeight : blueGoodsRowHeight;
    auto couponRows = static_cast<long>((couponListMArr.size() + 1) / 2);
    return indexPath.row() < couponRows ? blueCouponRowHeight : blueGoodsRowHeight;
}

std::optional<CGFloat> TLBlueCreditsDuiHuanVC::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return blueHeaderHeight;
}

Ref<UIView> TLBlueCreditsDuiHuanVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    // Kept between calls, so the table gets the same view until drawTableView drops it.
    if (!headerView)
        headerView = makeHeader();
    return headerView;
}

void TLBlueCreditsDuiHuanVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
}

Ref<UITableViewCell> TLBlueCreditsDuiHuanVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Cells are made new each time and never dequeued, so no tiles or strip of an earlier row can
    // be left in one.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "blueCredits");
    cell->setBackgroundColor(UIColor::clearColor());
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto row = static_cast<size_t>(indexPath.row());
    // With no coupons this is 0, so row 0 falls through to the goods strip when there are goods.
    auto couponRows = (couponListMArr.size() + 1) / 2;
    if (couponListMArr.empty() && goodsListMArr.empty()) {
        auto message = TLAccountViews::label(CGRectMake(0, 0, blueScreenWidth(), blueEmptyRowHeight),
            "暂无可兑换蓝券和促销商品", 15, TLAccountViews::rgb(153, 153, 153));
        message->setTextAlignment(NSTextAlignment::Center);
        cell->contentView()->addSubview(message);
    } else if (row < couponRows) {
        for (size_t side = 0; side < 2; ++side) {
            // Row 1 holds coupons 2 and 3. When the count is odd, the last row stops after its
            // left tile.
            auto index = row * 2 + side;
            if (index >= couponListMArr.size())
                break;
            auto tile = std::make_shared<TLBlueCreditsView>();
            tile->initWithFrame(CGRectMake(side == 0 ? 9 : 164, 5, TLBlueCreditsView::width, TLBlueCreditsView::height),
                couponListMArr[index]);
            // The tile reports a choice through this delegate, which leads to
            // blueCreditsChooseForView.
            tile->delegate = std::static_pointer_cast<TLBlueCreditsDelegate>(self<TLBlueCreditsDuiHuanVC>());
            cell->contentView()->addSubview(tile);
        }
    } else {
        cell->contentView()->addSubview(makeGoodsStrip());
    }
    return cell;
}

// Shows an alert with an empty title. The tag must be one that alertViewClickedButtonAtIndex
// knows, or its buttons only close it. As in UIKit, the cancel button has index 0 and the others
// follow from 1.
void TLBlueCreditsDuiHuanVC::showUntitledAlert(const std::string& message, long tag,
    const std::optional<std::string>& cancel, const std::vector<std::string>& others)
{
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle(
        "", message, std::static_pointer_cast<UIAlertViewDelegate>(self<TLBlueCreditsDuiHuanVC>()), cancel, others);
    alert->tag = tag;
    alert->show();
}

void TLBlueCreditsDuiHuanVC::blueCreditsChooseForView(TLBlueCreditsView&, const Json& entry)
{
    auto base = TLFUserInfo::shared()->baseInfo;
    // Without a login nothing is remembered: the user is sent to log in and has to choose the
    // coupon again afterwards.
    if (!base || !base->isLogined) {
        loginBtnClick();
        return;
    }
    // Kept for gotoDuiHuan, which runs only after the alert is answered and is handed no entry.
    chosenEntry = entry;
    char message[512];
    // The text is cut at 511 bytes when the coupon's description is very long. The string behind
    // c_str is a temporary that lives until the end of this statement, long enough for the copy.
    std::snprintf(message, sizeof message, "您将消耗%lld积分兑换%s优惠券，您确定兑换吗？",
        FundsSupport::integerOf(JsonField::textOrNumber(entry, "needPoint")),
        JsonField::textOrNumber(entry, "desc").c_str());
    showUntitledAlert(message, confirmAlertTag, std::string("放弃兑换"), { "确认兑换" });
}

// Sends the exchange for chosenEntry. It must follow blueCreditsChooseForView, which sets the
// entry and has checked the login.
void TLBlueCreditsDuiHuanVC::gotoDuiHuan()
{
    if (_isExchanging)
        return;
    // Raised before the request goes out, so a second confirmation is ignored until an answer
    // comes or requestData lowers the flag.
    _isExchanging = true;
    // The slot may hold a list read still under way. It is dropped, and both the success path and
    // the lost answer path read the list again.
    if (reqBlueCredit)
        reqBlueCredit->cancelRequest();
    reqBlueCredit = std::make_shared<SBRequest>();
    // The screen tells the failure once, itself, in its alert.
    reqBlueCredit->setIsNotShowToastView(true);
    // Both values go on as the list gave them.
    Json parameters = Json::object();
    // The values are copied as JSON, so a number stays a number and a string a string. A key the
    // entry lacks is left out of the parameters, and couponAmount is sent under the name amount.
    if (chosenEntry.is_object() && chosenEntry.contains("couponId"))
        parameters["couponId"] = chosenEntry["couponId"];
    if (chosenEntry.is_object() && chosenEntry.contains("couponAmount"))
        parameters["amount"] = chosenEntry["couponAmount"];
    WeakRef<TLBlueCreditsDuiHuanVC> weak = self<TLBlueCreditsDuiHuanVC>();
    reqBlueCredit->reqWithViewParamsUrl(
        view(), parameters, FundsSupport::mobileAPIBase() + blueExchangePath,
        [weak](TLBaseDataRequest&) {
            auto strongSelf = weak.lock();
            if (!strongSelf)
                return;
            strongSelf->_isExchanging = false;
            // The read below asks with the id that the last list reply gave, which from here on
            // replaces the one the screen was opened with.
            strongSelf->activityId = JsonField::textOrNumber(strongSelf->activityInfoMdict, "activityId");
            strongSelf->duiHuanSuccess();
            strongSelf->requestData();
        },
        [weak](TLBaseDataRequest& request) {
            auto strongSelf = weak.lock();
            if (!strongSelf)
                return;
            strongSelf->_isExchanging = false;
            // An exchange whose answer was lost may have been made: the points and the list are read again, as the
            // store holds them, and the failure is told once, in the screen's alert.
            if (request.failure().readAgainIfLost([&strongSelf] {
                    // strongSelf is captured by reference, so this must run before the surrounding
                    // callback returns; it may not be stored for later.
                    strongSelf->showAlertWithMessage(RequestFailure::networkMessage);
                    strongSelf->requestData();
                }))
                return;
            const auto& reply = request.idHandleredResult;
            auto reason = JsonField::textOrNumber(reply, "failReason");
            // This one code leads to the verification alert, with the reply's failReason as its
            // text. Any other failure is told in a plain alert, worded by RequestFailure.
            if (reply.is_object() && JsonField::textOrNumber(reply, "failCode") == "E003")
                strongSelf->phoneIsNotActivity(reason);
            else
                strongSelf->showAlertWithMessage(RequestFailure::ofAnswer(reply).message());
        });
}

void TLBlueCreditsDuiHuanVC::duiHuanSuccess()
{
    // Here the cancel position, index 0, carries the action that opens the coupons; the other
    // button just closes the alert.
    showUntitledAlert("兑换成功！相应积分已扣减", successAlertTag, std::string("查看优惠券"), { "确定" });
}

void TLBlueCreditsDuiHuanVC::phoneIsNotActivity(const std::string& message)
{
    showUntitledAlert(message, verifyAlertTag, std::string("取消"), { "确定" });
}

// Takes the answers of all three alerts. Confirming and verifying act on index 1, the success
// alert on index 0; any other pair of tag and button does nothing.
void TLBlueCreditsDuiHuanVC::alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex)
{
    if (alert.tag == confirmAlertTag && buttonIndex == 1) {
        gotoDuiHuan();
    } else if (alert.tag == successAlertTag && buttonIndex == 0) {
        checkMyDuiHuan();
    } else if (alert.tag == verifyAlertTag && buttonIndex == 1) {
        auto verification = std::make_shared<TLActivateCodeViewController>();
        // The verification screen gets a navigation controller of its own and is presented over
        // this one, so this screen's stack stays as it is.
        auto navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(verification);
        presentViewController(navigation, true);
    }
}

void TLBlueCreditsDuiHuanVC::checkMyDuiHuan()
{
    // The coupon list belongs to the coupons, above the account's screens.
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFMTCouponVC"));
    // The screen is found by its registered name; if the name is unknown or there is no navigation
    // controller, the tap has no effect.
    if (screen && navigationController())
        navigationController()->pushViewController(screen, true);
}

void TLBlueCreditsDuiHuanVC::activityRuleBtnClick(UIControl&)
{
    auto screen
        = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLActivityRuleViewController"));
    if (!screen || !navigationController())
        return;
    // The rules come from the activity info already loaded, so no further request is made here.
    // They are handed over by selector name, because the screen's type is not known here, and
    // before the push so that they are there when its view loads.
    screen->performSelector("setActivityDict:", { Value(activityInfoMdict) });
    navigationController()->pushViewController(screen, true);
}

void TLBlueCreditsDuiHuanVC::itemBtnClicked(UIControl& sender)
{
    auto index = static_cast<size_t>(sender.tag);
    // The tag was set when the strip was built and the list may have been replaced since, so it is
    // checked against the present size. A negative tag turns into a very large index and fails the
    // same test.
    if (index >= goodsListMArr.size() || !navigationController())
        return;
    GoodsPage::open(navigationController(),
        { .goodsNo = JsonField::textOrNumber(goodsListMArr[index], "goodsNo"), .prop27 = "首页" });
}

void TLBlueCreditsDuiHuanVC::loginBtnClick()
{
    TLFLoginTool::toLoginVCWithCurrentVC(self<TLBlueCreditsDuiHuanVC>(), self<TLBlueCreditsDuiHuanVC>(), Json(), {});
}

// Reading again after a login brings the user's points, and the redraw replaces the login prompt
// in the header.
void TLBlueCreditsDuiHuanVC::tldOp_loginSuccessAndWillDismiss() { requestData(); }
