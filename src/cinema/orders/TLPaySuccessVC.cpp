/*
 * Shows the result of a payment and leads on from it. viewDidLoad builds the table and the two
 * buttons, then asks for the order's detail; requestFinished turns the reply into three ready
 * cells kept in cellArray, one for each section, and the table methods work from these.
 * paySuccessType decides whether the order is treated as seats (1) or vouchers. lookOrder and
 * zaiGuangGuangClick leave the screen by rebuilding or popping navigation stacks, depending on how
 * the person got here.
 */
#include "src/cinema/orders/TLPaySuccessVC.h"

#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/core/TLMovieBCLCode.h"
#include "src/cinema/core/TLMovieTabBarC.h"
#include "src/cinema/orders/DuiHuanQuanDetailCell.h"
#include "src/cinema/orders/OrderScreenParts.h"
#include "src/cinema/orders/TLMyMovieVC.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLOrderListRequest.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/cinema/orders/XuanZuoDetailCell.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLPaySuccessVC, TULO_PROPERTY(paySuccessType), TULO_PROPERTY(orderId),
    TULO_PROPERTY(strLastVPageName), TULO_PROPERTY(strPaidBy))

namespace {

CGSize successScreenSize() { return UIScreen::mainScreen()->bounds().size; }

// Null when the object made is no view controller; the callers leave such a screen out of the
// stack.
Ref<UIViewController> screenNamed(const char* className, const MovieScreens::Properties& properties)
{
    return std::dynamic_pointer_cast<UIViewController>(MovieScreens::make(className, properties));
}

}

TLPaySuccessVC::~TLPaySuccessVC()
{
    if (orderDetailRequest)
        orderDetailRequest->cancelRequest();
}

void TLPaySuccessVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    isPaymentResult = true;
    isSupportShouShiBack = false;
    auto size = successScreenSize();
    auto self_ = self<TLPaySuccessVC>();
    view()->setBackgroundColor(UIColor::colorWithWhite(239 / 255.0, 1));
    createNavBarViewWithTitle("支付成功");
    successTableView = std::make_shared<UITableView>();
    successTableView->initWithFrame(CGRectMake(0, 64, size.width, size.height - 64), UITableViewStyle::Plain);
    successTableView->setBackgroundColor(UIColor::colorWithWhite(239 / 255.0, 1));
    successTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    // The table reaches the bottom of the screen, behind the button bar, so the inset lets the
    // last cell scroll clear of it.
    successTableView->setContentInset(UIEdgeInsetsMake(0, 0, 50, 0));
    successTableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self_));
    successTableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self_));
    view()->addSubview(successTableView);

    auto bar = OrderScreenParts::bottomBar(size);
    // 101 is the two outer margins of 44 and a gap of 13. At a width of 320 each button is 109.5
    // wide: 44 to 153.5 and 166.5 to 276.
    double buttonWidth = (size.width - 101) / 2;
    bar->addSubview(TLBButton::getTypeB40WithFrame(
        CGRectMake(44, 7, buttonWidth, 36), TLBControlAction { self_, &TLPaySuccessVC::lookOrder }, "查看订单"));
    bar->addSubview(TLBButton::getTypeB40WithFrame(CGRectMake(size.width - 44 - buttonWidth, 7, buttonWidth, 36),
        TLBControlAction { self_, &TLPaySuccessVC::zaiGuangGuangClick }, "再逛逛"));
    footerView = bar;
    view()->addSubview(bar);
    initRequest();
}

void TLPaySuccessVC::noNetReflash() { initRequest(); }

void TLPaySuccessVC::initRequest()
{
    if (orderDetailRequest)
        orderDetailRequest->cancelRequest();
    orderDetailRequest = std::make_shared<TLOrderDetailRequest>();
    orderDetailRequest->setNetHUDShowView(view());
    orderDetailRequest->orderID = orderId;
    orderDetailRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLPaySuccessVC>()));
}

// The note's second line is the measure for the block: 30 for the icon, a gap of 10 and the text's
// width are centred together. With a text 156 wide on a screen of 320, left is 62, the labels
// start at 102 and end at 258.
void TLPaySuccessVC::setFirstSectionCell(const Ref<UITableViewCell>& cell)
{
    double width = successScreenSize().width;
    auto font = UIFont::systemFontOfSize(13);
    std::string second = "正在为您出票，请耐心等待";
    double w = TextMetrics::sizeWithFont(second, font).width;
    double left = (width - w - 40) / 2;
    auto orange = UIColor::colorWithRed(239 / 255.0, 124 / 255.0, 0, 1);
    int line = 0;
    // The pay platform that took the money under the ticketing note, when one did.
    std::vector<std::string> lines { "订单支付成功！", second };
    if (!strPaidBy.empty())
        lines.push_back("支付方式：" + strPaidBy);
    for (const auto& text : lines) {
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRectMake(left + 40, 25 + 20 * line++, w, 15));
        label->setFont(font);
        label->setTextColor(orange);
        label->setText(text);
        cell->contentView()->addSubview(label);
    }
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(left, 27, 30, 30));
    auto path = NSBundle::mainBundle()->pathForResource("pay_success", "png");
    icon->setImage(path.empty() ? nullptr : UIImage::imageWithContentsOfFile(path));
    cell->contentView()->addSubview(icon);
    auto frame = cell->frame();
    // The lines start at 25, 45 and 65 and are 15 high. Two end at 60 and three at 80, so both
    // heights leave 25 below the last.
    frame.size.height = strPaidBy.empty() ? 85 : 105;
    cell->setFrame(frame);
}

void TLPaySuccessVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    auto protectedSelf = self<TLPaySuccessVC>();
    request.isLoading = false;
    // Compared by address, so a late reply from a replaced request changes nothing here beyond its
    // own isLoading.
    if (!orderDetailRequest || &request != orderDetailRequest.get())
        return;
    hiddenNoNetView();
    auto model = std::make_shared<TLOrderDetailModel>();
    model->initWithJSON(result);
    detailItem = model->detailItem;
    // Null without a detail or without product lines. Everything below has to bear that, since the
    // cells are built either way.
    auto product = detailItem && !detailItem->productList.empty() ? detailItem->productList.front() : nullptr;
    auto mobile = detailItem ? detailItem->mobile : std::string();

    auto success = std::make_shared<UITableViewCell>();
    success->initWithStyle(UITableViewCellStyle::Default, "success");
    setFirstSectionCell(success);
    Ref<UITableViewCell> bought;
    if (paySuccessType == 1) {
        bought = XuanZuoDetailCell::placedOrderCell(product, mobile);
    } else {
        auto cell = std::make_shared<DuiHuanQuanDetailCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "DuiHuanQuanDetailCell");
        auto line = product ? product : std::make_shared<TLProductitem>();
        cell->senContentyingPiaoInfo(*line, mobile);
        bought = cell;
    }
    // The amount paid shows too: a result that leaves out the money tells the person less than the order holds.
    auto summary = ZhiFuXinXiCell::summaryCell(detailItem, 1, 0);
    // The position in the array is the section number: the note, what was bought, the payment.
    // tableViewHeightForHeaderInSection relies on the note being first, where it leaves out the
    // gap.
    cellArray = { success, bought, summary };
    for (auto& cell : cellArray)
        cell->setBackgroundColor(UIColor::whiteColor());
    successTableView->reloadData();

    // Reported for each accepted reply, not when the screen opens; without a product line the film
    // or product ID goes out empty.
    if (paySuccessType == 1)
        TLMovieBCLCode::movieXuanZuoPaySuccess(orderId, product ? product->filmID : std::string(), Json(strLastVPageName));
    else
        TLMovieBCLCode::movieDuiHuanQuanPaySuccessOrder(
            orderId, product ? product->productID : std::string(), Json(strLastVPageName));
}

void TLPaySuccessVC::requestFail(const Json&, TLFMovieBaseReq& request)
{
    request.isLoading = false;
    reLoadButtonClicked = false;
}

Ref<UITableViewCell> TLPaySuccessVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return OrderScreenParts::cellOfSection(cellArray, indexPath);
}

std::optional<CGFloat> TLPaySuccessVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return OrderScreenParts::heightOfSection(cellArray, indexPath);
}

std::optional<CGFloat> TLPaySuccessVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // Has to agree with tableViewViewForHeaderInSection, which gives no view for section 0 and a
    // band of 20 for the others.
    return section == 0 ? 0 : 20;
}

Ref<UIView> TLPaySuccessVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    if (section == 0)
        return nullptr;
    return OrderScreenParts::sectionBand(successScreenSize().width, 20);
}

void TLPaySuccessVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, true);
}

// MARK: - Ways on

std::vector<Ref<UIViewController>> TLPaySuccessVC::orderScreens(
    bool withList, const Ref<UIViewController>& listDelegate) const
{
    // Screens come back from the bottom up: the list, when asked for, then the detail. The
    // detail's delegate is the one passed in, or else the new list; with neither the property
    // isn't set. A type other than 1 or 2 gives no screens.
    bool seats = paySuccessType == 1;
    std::vector<Ref<UIViewController>> screens;
    Ref<UIViewController> list;
    if (withList && (paySuccessType == 1 || paySuccessType == 2)) {
        list = screenNamed(seats ? "TLXuanZuoOrderVC" : "TLDuiHuanQuanOrderVC", {});
        if (list)
            screens.push_back(list);
    }
    if (paySuccessType == 1 || paySuccessType == 2) {
        MovieScreens::Properties properties { { "orderID", Value(orderId) } };
        if (listDelegate)
            properties.push_back({ "delegate", Value(listDelegate) });
        else if (list)
            properties.push_back({ "delegate", Value(list) });
        if (auto detail = screenNamed(seats ? "TLXuanZuoDetailVC" : "TLDHQOrderDetailVC", properties))
            screens.push_back(detail);
    }
    return screens;
}

// Puts the order's screens on a stack the person can go back through, trying three situations in
// turn: a flow that began in a web page, the cinema module's own tabs, and an order centre lower
// in this stack. The first that fits ends the method, and a stack that fits none is left as it is.
void TLPaySuccessVC::lookOrder(UIControl&)
{
    // Replacing a stack can release this screen while the method is still running.
    auto protectedSelf = self<TLPaySuccessVC>();
    auto navigation = navigationController();
    if (!navigation)
        return;
    auto stack = navigation->viewControllers();
    bool fromWeb = false;
    for (const auto& screen : stack)
        if (auto movieScreen = std::dynamic_pointer_cast<TLBaseMovieVC>(screen); movieScreen && movieScreen->fromWap)
            fromWeb = true;
    if (fromWeb) {
        auto account = ClassRegistry::shared()
                           .perform("TPTabBarManager", "getNavControllerByIndex:", { Value(104LL) })
                           .objectAs<UINavigationController>();
        if (!account || account->viewControllers().empty())
            return;
        // The account's root, the order centre, the list, the order. orderScreens is asked without
        // its own list, because TLMovieOrderListVC takes that place; a screen that can't be made
        // is left out.
        std::vector<Ref<UIViewController>> screens { account->viewControllers().front() };
        if (auto centre = TLBCommonTool::sendMessageToPodManagerCanBack(
                "TLMMovieManager", "getTLAllOrderIndexVC:", { Value("0") })
                              .objectAs<UIViewController>())
            screens.push_back(centre);
        if (auto list = screenNamed("TLMovieOrderListVC", { { "orderStatus", Value(0) } }))
            screens.push_back(list);
        for (auto& screen : orderScreens(false, nullptr))
            screens.push_back(screen);
        TLBCommonTool::sendMessageToPodManager("TLMMovieManager", "goToMyTuloPage", {});
        account->setViewControllers(screens, false);
        return;
    }
    if (auto tabs = std::dynamic_pointer_cast<TLMovieTabBarC>(navigation->tabBarController());
        tabs && tabs->isMemberOfClass("TLMovieTabBarC")) {
        auto& tabScreens = tabs->viewControllers();
        if (tabScreens.size() < 3)
            return;
        auto ticketsTab = std::dynamic_pointer_cast<UINavigationController>(tabScreens[2]);
        if (!ticketsTab)
            return;
        Ref<UIViewController> first = ticketsTab->viewControllers().empty() ? nullptr : ticketsTab->viewControllers().front();
        // The tab's own root is kept when it is the tickets screen, with the orders it has loaded;
        // otherwise a new one goes underneath.
        if (!first || !first->isMemberOfClass("TLMyMovieVC"))
            first = std::make_shared<TLMyMovieVC>();
        std::vector<Ref<UIViewController>> screens { first };
        for (auto& screen : orderScreens(true, nullptr))
            screens.push_back(screen);
        // The stack is ready before the tab is shown, so the jump lands on the order.
        ticketsTab->setViewControllers(screens, false);
        if (tabs->selectedIndex() != 2)
            tabs->jumpToIndex(2);
        return;
    }
    for (const auto& screen : stack) {
        auto isCentre = TLBCommonTool::sendMessageToPodManagerCanBack(
            "TLMMovieManager", "isKindOfTLAllOrderIndexVC:", { Value(screen) });
        if (!isCentre.isYes())
            continue;
        auto type = TLBCommonTool::sendMessageToPodManagerCanBack(
            "TLMMovieManager", "getTLAllOrderIndexVCType:", { Value(screen) })
                        .jsonOr(Json(""));
        // The kind may come as text or as another JSON value, so both are compared as text. A
        // missing one becomes "" and the search goes on up the stack.
        auto kind = type.is_string() ? type.get<std::string>() : JsonDescription::jsonText(type);
        if (kind != "0" && kind != "1")
            continue;
        // Keeps the root and the screen above it and drops the rest: a stack of 5 becomes these 2,
        // the list and the order. The min covers a stack of a single screen.
        std::vector<Ref<UIViewController>> screens(stack.begin(), stack.begin() + std::min<size_t>(2, stack.size()));
        if (auto list = screenNamed("TLMovieOrderListVC", { { "orderStatus", Value(kind == "0" ? 0 : 1) } }))
            screens.push_back(list);
        for (auto& orderScreen : orderScreens(false, nullptr))
            screens.push_back(orderScreen);
        navigation->setViewControllers(screens, false);
        return;
    }
}

// Inside the cinema tabs the whole module is popped from the navigation controller around it.
// Elsewhere the manager goes first, and then this stack falls back to its root without animation.
void TLPaySuccessVC::zaiGuangGuangClick(UIControl&)
{
    auto protectedSelf = self<TLPaySuccessVC>();
    auto navigation = navigationController();
    if (auto tabs = navigation ? std::dynamic_pointer_cast<TLMovieTabBarC>(navigation->tabBarController()) : nullptr;
        tabs && tabs->isMemberOfClass("TLMovieTabBarC")) {
        if (auto outer = tabs->navigationController())
            outer->popViewControllerAnimated(true);
        return;
    }
    TLBCommonTool::sendMessageToPodManager("TLMMovieManager", "backToFirstNavController", {});
    if (navigation)
        navigation->popToRootViewControllerAnimated(false);
}
