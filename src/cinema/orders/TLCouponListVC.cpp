/*
 * Reads coupons from a response, lists them with tick buttons and hands the ticked ones back when
 * the screen is left. A tap on a row or its button ends in TLCouponCell::btnClick, which asks the
 * screen, its delegate, to select or cancel; the screen enforces the limit and keeps selectArray.
 * The tick itself lives in the shared coupon's check flag, so it survives cell reuse. coupArray
 * has to be filled before the view loads, because the table is created there only if there are
 * coupons.
 */
#include "src/cinema/orders/TLCouponListVC.h"

#include "src/cinema/api/JSON.h"
#include "src/cinema/core/TLReflashAndLoadMoreTableView.h"
#include "src/cinema/films/MovieToast.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>

TULO_REGISTER_CLASS(TLCouponListItem)
TULO_REGISTER_CLASS(TLCouponListModel)
TULO_REGISTER_CLASS(TLCouponCell)
TULO_REGISTER_CLASS(TLCouponListVC, TULO_PROPERTY(totailCount), TULO_PROPERTY(totailMoney))

namespace {

constexpr const char* couponCellID = "cell";

Ref<UIImage> couponTickImage(bool ticked)
{
    auto path = NSBundle::mainBundle()->pathForResource(ticked ? "icon_duigou0102" : "icon_duigou0101", "png");
    // With no such picture in the bundle the button gets no image, but its tag still tells the
    // state.
    return path.empty() ? nullptr : UIImage::imageWithContentsOfFile(path);
}

}

void TLCouponListModel::parse()
{
    // Emptied first, so parsing again replaces the coupons, and a body without a usable list
    // leaves none.
    itemArray.clear();
    // The object test is repeated because body.end() is only a filler when the body is no object.
    // A missing "list", or one that isn't an array, skips the loop as well.
    if (auto list = body.is_object() ? body.find("list") : body.end();
        body.is_object() && list != body.end() && list->is_array()) {
        for (const auto& entry : *list) {
            auto coupon = std::make_shared<TLCouponListItem>();
            coupon->couponID = JSON::tlfunStringForKey(entry, "couponID");
            coupon->couponNumber = JSON::tlfunStringForKey(entry, "couponNumber");
            coupon->couponAmount = JSON::tlfunDoubleForKey(entry, "couponAmount");
            coupon->couponExpirationDate = JSON::tlfunStringForKey(entry, "couponExpirationDate");
            itemArray.push_back(coupon);
        }
    }
    // Runs for a malformed body too, with a count of 0.
    hasMore = hasMorePages(itemArray.size());
}

// MARK: - Cell

void TLCouponCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = UIScreen::mainScreen()->bounds().size.width;
    selectBtn = UIButton::buttonWithType(UIButtonType::Custom);
    selectBtn->setFrame(CGRectMake(10, 29, 22, 22));
    selectBtn->addTarget(self<TLCouponCell>(), &TLCouponCell::btnClick, UIControlEvents::TouchUpInside);
    contentView()->addSubview(selectBtn);
    priceLabel = std::make_shared<UILabel>();
    priceLabel->initWithFrame(CGRectMake(60, 10, width - 70, 20));
    priceLabel->setFont(UIFont::systemFontOfSize(14));
    priceLabel->setTextColor(ControlStyle::rgbColor(199, 0, 0));
    contentView()->addSubview(priceLabel);
    dateLabel = std::make_shared<UILabel>();
    dateLabel->initWithFrame(CGRectMake(60, 50, width - 70, 20));
    dateLabel->setFont(UIFont::systemFontOfSize(13));
    contentView()->addSubview(dateLabel);
    // Gives the button its picture and a tag of 0 before any coupon is set.
    showTick(false);
}

void TLCouponCell::showTick(bool ticked)
{
    selectBtn->setImage(couponTickImage(ticked), UIControlState::Normal);
    // btnClick reads this tag to choose between cancelling and selecting, so picture and tag must
    // change together.
    selectBtn->tag = ticked ? 1 : 0;
}

// A null coupon gives a zero price, no date and no tick, and leaves item null so that taps do
// nothing.
void TLCouponCell::setContent(const Ref<TLCouponListItem>& coupon)
{
    item = coupon;
    priceLabel->setText(
        "￥" + TLBMoneyCompute::twoPlaces(coupon ? Decimal::fromDouble(coupon->couponAmount) : Decimal::zero()));
    dateLabel->setText(coupon ? coupon->couponExpirationDate : std::string());
    // Taken from the coupon, since a reused cell may still carry the tick of the row it showed
    // before.
    showTick(coupon && coupon->check);
}

void TLCouponCell::btnClick(UIControl&)
{
    auto owner = delegate.lock();
    if (!owner || !item)
        return;
    // Keeps the cell alive while the delegate is called and the tick is drawn afterwards.
    auto protectedSelf = self<TLCouponCell>();
    if (selectBtn->tag == 1) {
        showTick(false);
        owner->cancelCoupon(item);
        return;
    }
    // The tick is drawn once the owner has agreed; at the limit selectCoupon returns false and the
    // button stays as it was. Cancelling above is not subject to refusal.
    if (owner->selectCoupon(item))
        showTick(true);
}

// MARK: - Picker

void TLCouponListVC::viewDidLoad()
{
    TLBaseMovieVC::viewDidLoad();
    // Rebuilt from the check flags, so coupons ticked on an earlier visit are selected again and
    // count towards the limit. They come in the order of coupArray, not of the taps.
    selectArray.clear();
    for (const auto& coupon : coupArray)
        if (coupon && coupon->check)
            selectArray.push_back(coupon);
    auto size = UIScreen::mainScreen()->bounds().size;
    view()->setBackgroundColor(ControlStyle::rgbColor(239, 239, 239));
    createNavBarViewWithTitle("优惠券");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLCouponListVC>(), &TLCouponListVC::btnClickBack });
    CGRect listFrame = CGRectMake(0, 64, size.width, size.height - 64);
    // Leaves before the table is made, so couponListTableView is not created on this path; the
    // scroll handlers test for that. The back button is already in place by now.
    if (coupArray.empty()) {
        showEmptyViewForText("暂无优惠券", listFrame);
        return;
    }
    couponListTableView = std::make_shared<TLReflashAndLoadMoreTableView>();
    couponListTableView->initWithFrame(listFrame, UITableViewStyle::Plain, {}, false, false);
    couponListTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    couponListTableView->setBackgroundColor(UIColor::clearColor());
    couponListTableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLCouponListVC>()));
    couponListTableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLCouponListVC>()));
    view()->addSubview(couponListTableView);
    hiddenEmptyView();
}

Ref<UITableViewCell> TLCouponListVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLCouponCell>(tableView.dequeueReusableCellWithIdentifier(couponCellID));
    if (!cell) {
        cell = std::make_shared<TLCouponCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, couponCellID);
    }
    // Set on reused cells as well as new ones; without a delegate btnClick returns at once.
    cell->delegate = std::static_pointer_cast<TLCouponCelldelegate>(self<TLCouponListVC>());
    auto row = static_cast<size_t>(indexPath.row());
    cell->setContent(row < coupArray.size() ? coupArray[row] : nullptr);
    return cell;
}

Ref<UIView> TLCouponListVC::tableViewViewForHeaderInSection(UITableView&, long)
{
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, width, 25));
    header->setBackgroundColor(UIColor::clearColor());
    auto note = std::make_shared<UILabel>();
    note->initWithFrame(CGRectMake(15, 5, width - 30, 15));
    note->setFont(UIFont::systemFontOfSize(12));
    note->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    note->setText("请选择可用优惠券，每张影票限用一张");
    header->addSubview(note);
    return header;
}

void TLCouponListVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    // Goes through the button's own handler so that a row tap meets the same limit. The cast
    // yields null when the table has no cell at hand for the row, and the tap is then dropped.
    if (auto cell = std::dynamic_pointer_cast<TLCouponCell>(tableView.cellForRowAtIndexPath(indexPath)))
        cell->btnClick(*cell->selectBtn);
}

void TLCouponListVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // The screen is the table's delegate, so scroll events arrive here and are passed back to the
    // table.
    if (couponListTableView)
        couponListTableView->tableViewDidScroll(scrollView);
}

void TLCouponListVC::scrollViewDidEndDragging(UIScrollView& scrollView, bool decelerate)
{
    if (couponListTableView)
        couponListTableView->tableViewDidEndDragging(scrollView, decelerate);
}

bool TLCouponListVC::selectCoupon(const Ref<TLCouponListItem>& coupon)
{
    // Tested before adding: with totailCount 2, a third coupon finds size 2 and is refused. A
    // count of 0 refuses the first.
    if (static_cast<long>(selectArray.size()) >= totailCount) {
        MovieToast::show("选取的优惠券数量超出限制");
        return false;
    }
    coupon->check = true;
    selectArray.push_back(coupon);
    return true;
}

void TLCouponListVC::cancelCoupon(const Ref<TLCouponListItem>& coupon)
{
    coupon->check = false;
    // Compares pointers, not coupon numbers, so it must be given the same object that was
    // selected; one that isn't in the list changes nothing.
    std::erase(selectArray, coupon);
}

Decimal TLCouponListVC::getTotailMoney() const
{
    auto sum = Decimal::zero();
    // Each amount is converted before it is added, so the summing is done in decimals. No
    // selection gives zero.
    for (const auto& coupon : selectArray)
        sum = sum + Decimal::fromDouble(coupon->couponAmount);
    return sum;
}

void TLCouponListVC::btnClickBack(UIControl&)
{
    // Popping can release the screen's last owner, so it holds itself until the handler ends.
    auto protectedSelf = self<TLCouponListVC>();
    // Called before the pop and with an empty selection too, which tells the receiver that earlier
    // ticks were removed. Leaving this way keeps the choices; the check flags have already changed
    // with each tap.
    if (block)
        block(selectArray);
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
