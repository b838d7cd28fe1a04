/*
 * Lays out one table in which each row is a section of its own: first a section for each order in
 * todayOrdersArray, then three fixed rows. The height, header, cell and selection methods all tell
 * the two kinds apart by comparing the section with ticketCount(), so a change to that numbering
 * has to be made in each of them. Orders enter through setTodayOrdersArray, which requestFinished
 * calls with the parsed reply and which also reloads the table. Loading the view builds the bar
 * and the table but sends no request; initRequest is reached through noNetReflash.
 */
#include "src/cinema/orders/TLMyMovieVC.h"

#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/films/TLLikeMovieVC.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLOrderListRequest.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/cinema/orders/TLTodayMyMovieCell.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITabBarController.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLMyMovieVC)

namespace {

constexpr double myMovieTop = 64;
constexpr double fixedRowHeight = 45;
// The order of the titles is the order of the cases in tableViewDidSelectRowAtIndexPath, and both
// are indexed by section minus ticketCount(); the number of titles is the 3 added in
// numberOfSectionsInTableView.
constexpr const char* fixedRowTitles[] = { "选座票订单", "兑换券订单", "想看的电影" };

CGSize myMovieScreenSize() { return UIScreen::mainScreen()->bounds().size; }

Ref<UIColor> tabGrey() { return ControlStyle::rgbColor(239, 239, 239); }

Ref<UIImageView> lineAt(double y, double width)
{
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectMake(0, y, width, 1));
    line->setImage(UIImage::imageNamed("movie_tableViewImageLine"));
    return line;
}

}

void TLMyMovieVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    initNecessaryViews();
    createTableView();
}

void TLMyMovieVC::initNecessaryViews()
{
    createNavBarViewWithTitle("我的");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLMyMovieVC>(), &TLMyMovieVC::btnClickBack });
}

void TLMyMovieVC::createTableView()
{
    auto size = myMovieScreenSize();
    myMovieTableView = std::make_shared<UITableView>();
    myMovieTableView->initWithFrame(
        CGRectMake(0, myMovieTop, size.width, size.height - myMovieTop), UITableViewStyle::Plain);
    myMovieTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    myMovieTableView->setBackgroundColor(tabGrey());
    // Room for the module's bottom bar.
    auto inset = myMovieTableView->contentInset();
    inset.bottom = 49;
    myMovieTableView->setContentInset(inset);
    myMovieTableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLMyMovieVC>()));
    myMovieTableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLMyMovieVC>()));
    view()->addSubview(myMovieTableView);
}

void TLMyMovieVC::noNetReflash() { initRequest(); }

void TLMyMovieVC::initRequest()
{
    if (orderListRequest)
        orderListRequest->cancelRequest();
    orderListRequest = std::make_shared<TLOrderListRequest>();
    orderListRequest->param = TLOrderListParam::todaysIssuedTickets();
    orderListRequest->setNetHUDShowView(view());
    orderListRequest->startFor(std::static_pointer_cast<TLFMovieRequestOwner>(self<TLMyMovieVC>()));
}

void TLMyMovieVC::requestFinished(const Json& result, TLFMovieBaseReq& request)
{
    auto protectedSelf = self<TLMyMovieVC>();
    hiddenNoNetView();
    // The no-network view is already gone by now, whichever request was answered; only a reply
    // with the order list's method name goes on to replace the cards.
    if (!orderListRequest || request.method != orderListRequest->method)
        return;
    auto model = std::make_shared<TLOrderListModel>();
    model->initWithJSON(result);
    setTodayOrdersArray(model->itemArray);
}

void TLMyMovieVC::requestFail(const Json&, TLFMovieBaseReq& request)
{
    if (reLoadButtonClicked && orderListRequest && request.method == orderListRequest->method)
        reLoadButtonClicked = false;
}

// Can be called before the view has loaded: the orders are kept, there is no table to reload yet,
// and createTableView's table reads them when it first asks its data source.
void TLMyMovieVC::setTodayOrdersArray(const std::vector<Ref<TLOrderListItem>>& orders)
{
    todayOrdersArray = orders;
    if (myMovieTableView)
        myMovieTableView->reloadData();
}

// The screen sits in a navigation controller inside the tab bar controller, so the pop goes to the
// navigation controller around the tabs; popping the screen's own would stay inside the module.
void TLMyMovieVC::btnClickBack(UIControl&)
{
    auto protectedSelf = self<TLMyMovieVC>();
    auto root = tabBarController();
    if (auto navigation = root ? root->navigationController() : nullptr)
        navigation->popViewControllerAnimated(true);
}

// Only the order's first product line counts. Seats 18 points high give floor(18 + 138 + 59) =
// 215, and 256 when the line has a ticket code; an order without product lines gets 197.
double TLMyMovieVC::ticketRowHeight(const TLOrderListItem& order)
{
    auto line = order.productList.empty() ? nullptr : order.productList.front();
    double seats = line ? TextMetrics::sizeWithFont(line->seatName, UIFont::systemFontOfSize(15),
                       CGSizeMake(230, 10000), NSLineBreakMode::ByWordWrapping)
                              .height
                        : 0;
    double height = std::floor(seats + 138 + 59);
    if (line && !TLModel::isempty(line->ticketCode))
        height += 41;
    return height;
}

// With 2 tickets there are 5 sections: 0 and 1 are cards, 2 to 4 the fixed rows.
std::optional<long> TLMyMovieVC::numberOfSectionsInTableView(UITableView&) { return ticketCount() + 3; }

std::optional<CGFloat> TLMyMovieVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() < ticketCount())
        return ticketRowHeight(*todayOrdersArray[static_cast<size_t>(indexPath.section())]);
    return fixedRowHeight;
}

Ref<UIView> TLMyMovieVC::tableViewViewForHeaderInSection(UITableView&, long section)
{
    double width = myMovieScreenSize().width;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, width, 20));
    header->setBackgroundColor(tabGrey());
    header->addSubview(lineAt(19, width));
    // Each header draws a line on its lower edge, above its row. The second and third fixed rows
    // also get one on the upper edge, which closes the white fixed row above; with 2 tickets these
    // are sections 3 and 4.
    if (section == ticketCount() + 1 || section == ticketCount() + 2)
        header->addSubview(lineAt(0, width));
    return header;
}

Ref<UITableViewCell> TLMyMovieVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    if (section < ticketCount()) {
        auto cell = std::dynamic_pointer_cast<TLTodayMyMovieCell>(
            tableView.dequeueReusableCellWithIdentifier("TLTodayMyMovieCell"));
        if (!cell) {
            cell = std::make_shared<TLTodayMyMovieCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLTodayMyMovieCell");
        }
        cell->setContent(todayOrdersArray[static_cast<size_t>(section)]);
        return cell;
    }
    // The fixed rows' subviews are added only when a cell is built, so a reused cell doesn't
    // collect a second set; afterwards the labels are found again by their tags.
    auto cell = tableView.dequeueReusableCellWithIdentifier("cell");
    if (!cell) {
        double width = myMovieScreenSize().width;
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cell");
        cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
        cell->contentView()->setBackgroundColor(UIColor::whiteColor());
        auto title = std::make_shared<UILabel>();
        title->initWithFrame(CGRectMake(15, 0, 200, 45));
        title->tag = titleLabelTag;
        cell->contentView()->addSubview(title);
        auto arrow = std::make_shared<UIImageView>();
        arrow->initWithFrame(CGRectMake(width - 23, 15, 15, 15));
        arrow->setImage(UIImage::imageNamed("icon_charge_jiantou_small.png"));
        cell->contentView()->addSubview(arrow);
        auto count = std::make_shared<UILabel>();
        count->initWithFrame(CGRectMake(120, 15, 200, 15));
        count->tag = countLabelTag;
        count->setBackgroundColor(UIColor::clearColor());
        count->setFont(UIFont::systemFontOfSize(12));
        count->setTextColor(UIColor::lightGrayColor());
        count->setHidden(true);
        cell->contentView()->addSubview(count);
    }
    // Runs from 0 to 2, within fixedRowTitles, because the sections end at ticketCount() + 2. The
    // title is set on each pass since a reused cell may carry another row's.
    auto row = static_cast<size_t>(section - ticketCount());
    if (auto title = std::dynamic_pointer_cast<UILabel>(cell->contentView()->viewWithTag(titleLabelTag)))
        title->setText(fixedRowTitles[row]);
    // The voucher count has no source yet, so its label stays hidden on every row.
    if (auto count = cell->contentView()->viewWithTag(countLabelTag))
        count->setHidden(true);
    return cell;
}

void TLMyMovieVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLMyMovieVC>();
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto navigation = navigationController();
    if (!navigation)
        return;
    auto section = indexPath.section();
    if (section < ticketCount()) {
        MovieScreens::push(navigation, "TLXuanZuoDetailVC",
            { { "orderID", Value(Json(todayOrdersArray[static_cast<size_t>(section)]->orderID)) } });
        return;
    }
    switch (section - ticketCount()) {
    case 0:
        MovieScreens::push(navigation, "TLXuanZuoOrderVC", {});
        break;
    case 1:
        MovieScreens::push(navigation, "TLDuiHuanQuanOrderVC", {});
        break;
    case 2: {
        auto liked = std::make_shared<TLLikeMovieVC>();
        navigation->pushViewController(liked, true);
        break;
    }
    default:
        break;
    }
}

// A plain table pins a section header at the top edge of its content inset. Pulling that edge up
// by the scrolled distance, at most the header's 20 points, lets the header leave with its
// section: 12 points scrolled give a top of -12, and 300 give -20. Only the top is changed, so the
// bottom's 49 stays.
void TLMyMovieVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    if (&scrollView != myMovieTableView.get())
        return;
    double y = scrollView.contentOffset().y;
    if (y < 0)
        return;
    auto inset = scrollView.contentInset();
    inset.top = y < 20 ? -y : -20;
    scrollView.setContentInset(inset);
}
