/*
 * Adapts the seat order's detail screen to voucher orders by overriding its hooks. viewDidLoad
 * makes room for a message header above the inherited table and adds the notice view. showOrder
 * then redraws everything from detailItem: the bottom bar, footer and inset depend on the order's
 * state, while the two rows in cellArray are made anew on each call. The listener set from outside
 * is kept weakly in voucherDelegate and reached through tellDelegate.
 */
#include "src/cinema/vouchers/TLDHQOrderDetailVC.h"

#include "src/cinema/core/MovieScreens.h"
#include "src/cinema/orders/DuiHuanQuanDetailCell.h"
#include "src/cinema/orders/OrderScreenParts.h"
#include "src/cinema/orders/TLOrderListModel.h"
#include "src/cinema/orders/TLOrderMessageView.h"
#include "src/cinema/orders/TLSubmitOrderParam.h"
#include "src/cinema/orders/XuanZuoDetailCell.h"
#include "src/cinema/vouchers/TLGouPiaoXuZhiView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLDHQOrderDetailVC, TULO_PROPERTY(orderID),
    TULO_METHOD("setDelegate:",
        [](TLDHQOrderDetailVC& self, const Values& arguments) {
            // No argument, or an object that is not a TLDHQOrderDetailVCdelegate, ends up as null
            // and so clears the listener.
            auto object = arguments.empty() ? nullptr : arguments[0].object();
            self.voucherDelegate = std::dynamic_pointer_cast<TLDHQOrderDetailVCdelegate>(object);
            return Value();
        }),
    TULO_METHOD("setCancelOrderBlock:", [](TLDHQOrderDetailVC& self, const Values& arguments) {
        auto* block = arguments.empty() ? nullptr : arguments[0].callback();
        if (block) {
            // The callback is copied into the stored function, because the pointer belongs to the
            // arguments and these may be gone when the order is cancelled. It is called with an
            // empty argument list.
            auto copy = *block;
            self.cancelOrderBlock = [copy] { copy({}); };
        } else {
            self.cancelOrderBlock = nullptr;
        }
        return Value();
    }))

void TLDHQOrderDetailVC::viewDidLoad()
{
    // The base class goes first, since the table it provides is moved just below: 64 points down
    // to the header plus the header's 90 make the 154 where the table starts.
    TLXuanZuoDetailVC::viewDidLoad();
    auto size = UIScreen::mainScreen()->bounds().size;
    view()->setBackgroundColor(UIColor::whiteColor());
    detailTableView->setFrame(CGRectMake(0, 154, size.width, size.height - 154));
    headerView = std::make_shared<TLOrderMessageView>();
    headerView->initWithFrame(CGRectMake(0, 64, size.width, 90));
    view()->addSubview(headerView);
    noticeView = std::make_shared<TLGouPiaoXuZhiView>();
    noticeView->initWithFrame(CGRectZero);
    view()->addSubview(noticeView);
    if (superNavBarView)
        view()->bringSubviewToFront(superNavBarView);
}

void TLDHQOrderDetailVC::showOrder()
{
    auto size = UIScreen::mainScreen()->bounds().size;
    // The old bar goes before the state is looked at. Otherwise a second call would put a new bar
    // over the old one, or leave a pay button on an order that is no longer unpaid.
    if (bottomBar)
        bottomBar->removeFromSuperview();
    bottomBar = nullptr;
    headerView->setContent(*detailItem);
    bool unpaid = isUnpaid();
    // The button on the right shows only while the order is unpaid and the order itself allows
    // cancelling; either condition alone keeps it hidden.
    if (superNavBarView && superNavBarView->btnRight())
        superNavBarView->btnRight()->setHidden(!(unpaid && detailItem->canCancelOrder));
    auto inset = detailTableView->contentInset();
    // Cleared for every state, so the payment note of an unpaid order does not outlive the
    // payment.
    detailTableView->setTableFooterView(nullptr);
    if (unpaid) {
        // Margins of 115 on both sides centre the button: on a screen 375 wide it is 145 wide.
        addBar(TLBButton::getTypeB21WithFrame(CGRectMake(115, 7, size.width - 230, 36),
            TLBControlAction { self<TLDHQOrderDetailVC>(), &TLDHQOrderDetailVC::payVouchersClick }, "确认支付"));
        auto footer = std::make_shared<UIView>();
        footer->initWithFrame(CGRectMake(0, 0, size.width, 40));
        footer->setBackgroundColor(UIColor::clearColor());
        auto note = std::make_shared<UILabel>();
        note->initWithFrame(CGRectMake(15, 0, size.width - 30, 40));
        note->setFont(UIFont::systemFontOfSize(13));
        note->setTextColor(ControlStyle::rgbColor(153, 153, 153));
        note->setBackgroundColor(UIColor::clearColor());
        note->setText(unpaidNote);
        footer->addSubview(note);
        detailTableView->setTableFooterView(footer);
        // Leaves space under the last row, so that it can be scrolled clear of the bar: 36 points
        // of button with 7 above and 7 below. The table's other insets are kept as read.
        inset.bottom = 50;
    } else if (detailItem->orderStatus == 5) {
        addResendBar();
        inset.bottom = 50;
    } else {
        inset.bottom = 0;
    }
    detailTableView->setContentInset(inset);
    // A bar added above now lies over the notice, so the notice is raised again, and after it the
    // navigation bar. The order of the two calls decides which ends up on top.
    if (noticeView)
        view()->bringSubviewToFront(noticeView);
    if (superNavBarView)
        view()->bringSubviewToFront(superNavBarView);

    // Only the first product is shown. An empty product list or a null entry falls back to the
    // blank item, so the voucher row is there in either case.
    auto product = detailItem->productList.empty() ? nullptr : detailItem->productList.front();
    TLProductitem blank;
    auto vouchers = std::make_shared<DuiHuanQuanDetailCell>();
    vouchers->initWithStyle(UITableViewCellStyle::Default, "DuiHuanQuanDetailCell");
    vouchers->senContentyingPiaoInfo(product ? *product : blank, detailItem->mobile);
    auto summary = ZhiFuXinXiCell::summaryCell(detailItem, 1, 1);
    // Set before reloadData, because the row heights are worked out from this array.
    cellArray = { vouchers, summary };
    detailTableView->reloadData();
}

std::optional<CGFloat> TLDHQOrderDetailVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    return OrderScreenParts::heightOfSection(cellArray, indexPath);
}

void TLDHQOrderDetailVC::payVouchersClick(UIControl&)
{
    // siteOrderNo comes from the loaded order, so a tap before the order has arrived opens
    // nothing.
    if (!detailItem)
        return;
    // The voucher order confirmation opens the same screen with fromordersy 1; here it is 0.
    MovieScreens::push(navigationController(), "TLDHQPayQueRenVC",
        { { "fromordersy", Value(0LL) }, { "orderId", Value(orderID) },
            { "siteOrderNo", Value(detailItem->siteOrderNo) } });
}

void TLDHQOrderDetailVC::tellDelegate()
{
    // The reference is weak: if the listener has gone, the end of the order is simply not
    // reported.
    if (auto listener = voucherDelegate.lock())
        listener->DHQcancelOrder(orderID);
}
