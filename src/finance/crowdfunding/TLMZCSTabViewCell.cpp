/*
 * Shows one supported order and carries out what its buttons start. Setting the order turns its
 * state codes into texts and visible buttons, and the layout then places them. Taps on the row and
 * on "订单跟踪" go straight to the delegate. Deleting asks for confirmation and then sends a request,
 * and paying sends one at once; the delegate hears of the outcome. Both requests sit in slots of
 * the cell, and their blocks hold the cell weakly.
 */
#include "src/finance/crowdfunding/TLMZCSTabViewCell.h"

#include "src/finance/crowdfunding/TLMZCPagedListVC.h"
#include "src/finance/crowdfunding/TLMyZCSupportRequest.h"

#include "src/analytics/tables/TLZCMaiMa.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMZCSTabViewCell)

namespace {

// A new request for the order in the slot, the one it held cancelled: one of each kind per cell at a time.
template <class Request> Ref<Request> replacedRequest(Ref<Request>& slot, const std::string& orderNo)
{
    // The slot is a reference to the cell's own field, so the old request is cancelled before the
    // new one takes its place.
    if (slot)
        slot->cancelRequest();
    slot = std::make_shared<Request>();
    slot->orderNO = orderNo;
    return slot;
}

double supportCellWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// "订单状态 : 待支付" in grey with the state's name in red.
void setStateLine(TLBLabel& label, const std::string& lead, const std::string& name)
{
    auto font = UIFont::systemFontOfSize(12);
    label.setText(lead + name);
    label.setFont(font);
    label.setTextColor(ControlStyle::rgbColor(153, 153, 153));
    // The range counts UTF-16 units from the end of the text. "订单状态 : " has 7 and "待支付" has 3, so
    // of 10 units the range starts at 7 and covers 3. An empty name leaves the whole line grey.
    auto length = Text::utf16Length(name);
    if (length > 0)
        label.setTextColor(
            ControlStyle::rgbColor(239, 48, 48), font, NSMakeRange(Text::utf16Length(lead + name) - length, length));
}

}

TLMZCSTabViewCell::~TLMZCSTabViewCell()
{
    // Ends what is still running, as nobody is left to hear the answer.
    if (reqDeleteSupport)
        reqDeleteSupport->cancelRequest();
    if (reqGoPay)
        reqGoPay->cancelRequest();
}

void TLMZCSTabViewCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    initSubviews();
}

void TLMZCSTabViewCell::initSubviews()
{
    auto protectedSelf = self<TLMZCSTabViewCell>();
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    view = std::make_shared<UIControl>();
    // The frames start at zero here and in the views below; layoutSubviews() gives the real ones.
    view->initWithFrame(CGRectZero);
    view->addTarget(protectedSelf, &TLMZCSTabViewCell::viewTaped, UIControlEvents::TouchUpInside);
    contentView()->addSubview(view);
    imgv = TLBImageView::getWithFrame(CGRectZero);
    contentView()->addSubview(imgv);
    labName = TLBLabel::getWithFrame(CGRectZero);
    labName->setFont(UIFont::systemFontOfSize(15));
    labName->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    contentView()->addSubview(labName);
    // Goes over the addresses of the fields, so that each new label is stored in the cell itself
    // and not in a copy.
    for (auto* label : { &labOrderNum, &labProject, &labOrderState }) {
        *label = TLBLabel::getWithFrame(CGRectZero);
        (*label)->setFont(UIFont::systemFontOfSize(12));
        (*label)->setTextColor(grey);
        contentView()->addSubview(*label);
    }
    viewDivider = std::make_shared<UIView>();
    viewDivider->initWithFrame(CGRectZero);
    viewDivider->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    contentView()->addSubview(viewDivider);
    btnPay = TLBButton::getTypeB21WithFrame(CGRectZero, { protectedSelf, &TLMZCSTabViewCell::btnPayClick }, "去支付");
    btnDelete
        = TLBButton::getTypeB40WithFrame(CGRectZero, { protectedSelf, &TLMZCSTabViewCell::btnDeleteClick }, "删除");
    btnTrack
        = TLBButton::getTypeB21WithFrame(CGRectZero, { protectedSelf, &TLMZCSTabViewCell::btnTrackClick }, "订单跟踪");
    for (auto& button : { btnPay, btnDelete, btnTrack })
        contentView()->addSubview(button);
    labPrice = std::make_shared<UILabel>();
    labPrice->initWithFrame(CGRectZero);
    labPrice->setFont(UIFont::fontWithName("Arial", 16));
    labPrice->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    contentView()->addSubview(labPrice);
    imgvLottery = TLBImageView::getWithFrame(CGRectZero);
    imgvLottery->setImage(UIImage::imageNamed("ZC_Crowdfunding_Tag01"));
    contentView()->addSubview(imgvLottery);
}

void TLMZCSTabViewCell::setModelOrderList(const Ref<TLMZCSOrderListModel>& order)
{
    modelOrderList = order;
    setSubViewsValue();
}

void TLMZCSTabViewCell::setSubViewsValue()
{
    // Without an order the cell keeps what it showed before.
    if (!modelOrderList)
        return;
    const auto& order = *modelOrderList;
    // The picture block holds the view weakly, so a slow download does not keep it alive.
    WeakRef<TLBImageView> weakPicture = imgv;
    imgv->setImageURL(
        order.imgPath,
        [weakPicture](const Ref<UIImage>& image) {
            if (auto picture = weakPicture.lock()) {
                picture->setImage(image);
                picture->contentMode = UIViewContentMode::ScaleAspectFit;
            }
        },
        [](const Error&) {});
    labName->setText(order.packageSnm);
    labOrderNum->setText("订单编号 : " + TLMZCPagedListVC::shownNumber(order.orderNo));
    setStateLine(*labProject, "项目状态 : ", order.packageStatNm);
    setStateLine(*labOrderState, "订单状态 : ", order.orderStatNm);
    // "010" shows both "去支付" and "删除", "030" shows "去支付" alone, and other states show neither.
    // Tracking depends on the delivery state instead.
    btnPay->setHidden(order.orderStat != "010" && order.orderStat != "030");
    btnDelete->setHidden(order.orderStat != "010");
    btnTrack->setHidden(order.deliverStat != "020" && order.deliverStat != "030");
    // The amount with two decimals whatever the service sends: "1234.5" is 1234.50, a text that is no number 0.00.
    labPrice->setText(order.moneyUnit + TLBMoneyCompute::twoPlacesOrUnknown(order.orderAmount));
    imgvLottery->setHidden(order.lotteryStat != "030");
    // The place of btnDelete depends on whether btnPay is hidden, so new values need a new layout.
    setNeedsLayout();
}

void TLMZCSTabViewCell::layoutSubviews()
{
    SBTableViewCell::layoutSubviews();
    double width = supportCellWidth();
    imgv->setFrame(CGRectMake(15, 15, 80, 80));
    double nameHeight = UIFont::systemFontOfSize(15)->lineHeight();
    labName->setFrame(CGRectMake(105, 14, width - 105, nameHeight));
    double lineHeight = nameHeight - 5;
    labOrderNum->setFrame(CGRectMake(105, CGRectGetMaxY(labName->frame()) + 8, width - 105, lineHeight));
    labProject->setFrame(CGRectMake(105, CGRectGetMaxY(labOrderNum->frame()) + 8, width - 105, lineHeight));
    labOrderState->setFrame(CGRectMake(105, CGRectGetMaxY(labProject->frame()) + 8, width - 105, lineHeight));
    viewDivider->setFrame(CGRectMake(15, 110, width - 15, 0.5));
    // The tappable area ends at the divider, at 110.5, and the buttons begin 8 below it, at 118.5,
    // so a tap on a button does not open the project.
    view->setFrame(CGRectMake(0, 0, width, CGRectGetMaxY(viewDivider->frame())));
    double buttonTop = CGRectGetMaxY(viewDivider->frame()) + 8;
    btnPay->setFrame(CGRectMake(width - 105, buttonTop, 90, 31));
    // At a width of 375 btnPay starts at 270 and btnDelete at 170, with 10 between them; with
    // btnPay hidden, btnDelete takes its place at 270.
    btnDelete->setFrame(CGRectMake(btnPay->isHidden() ? width - 105 : width - 105 - 10 - 90, buttonTop, 90, 31));
    btnTrack->setFrame(btnPay->frame());
    // The 210 leaves room for two buttons: at a width of 375 the price ends at 165, 5 before
    // btnDelete.
    labPrice->setFrame(CGRectMake(15, buttonTop, width - 15 - 210, 31));
    imgvLottery->setFrame(CGRectMake(width - 85, 14 - 5, 70, 70));
}

void TLMZCSTabViewCell::viewTaped(UIControl&)
{
    // Keeps the cell alive through the call, even if the listener's work makes the table let go of
    // it.
    auto protectedSelf = self<TLMZCSTabViewCell>();
    if (auto listener = delegate.lock())
        listener->myZCSTabViewCellGoZCXQ(*this, indexPath());
}

void TLMZCSTabViewCell::btnTrackClick(UIControl&)
{
    auto protectedSelf = self<TLMZCSTabViewCell>();
    if (auto listener = delegate.lock())
        listener->myZCSTabViewCellOrderTarck(*this, indexPath());
}

void TLMZCSTabViewCell::btnDeleteClick(UIControl&)
{
    auto alert = std::make_shared<TLCusomAlertView>();
    // Nothing is deleted here. The cell is the alert's delegate, and the answer arrives in
    // customAlertViewClickedButtonAtIndex().
    alert->initWithContentView(nullptr, std::nullopt, std::string("确认删除支持的项目?"), false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLMZCSTabViewCell>()), std::string("取消"),
        { std::string("确定") });
    alert->setMessageTextAlignment(NSTextAlignment::Center);
    alert->show();
}

void TLMZCSTabViewCell::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    // Index 1 is taken as "确定"; any other index leaves the order alone.
    if (buttonIndex == 1)
        deleteConfirmed();
}

void TLMZCSTabViewCell::deleteConfirmed()
{
    if (!modelOrderList)
        return;
    auto request = replacedRequest(reqDeleteSupport, modelOrderList->orderNo);
    // The order deleted, not the cell's row: a reload meanwhile may have moved the row or given the cell another.
    auto order = modelOrderList;
    // The cell owns the request and the request holds its blocks, so a strong reference here would
    // keep the cell and the request alive through each other.
    WeakRef<TLMZCSTabViewCell> weakSelf = self<TLMZCSTabViewCell>();
    request->reqVirtualWithView(
        superview(), 0,
        [weakSelf, order](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            if (auto listener = strongSelf->delegate.lock())
                listener->myZCSTabViewCellDeleteSupport(*strongSelf, strongSelf->indexPath(), order->orderNo);
            TLZCMaiMa::ZCMyZCSupportProject(Json(order->packageSnm), true);
        },
        [](TLBaseDataRequest&) {});
}

void TLMZCSTabViewCell::btnPayClick(UIControl&)
{
    if (!modelOrderList)
        return;
    auto request = replacedRequest(reqGoPay, modelOrderList->orderNo);
    // The failure block below shows the refusal itself, so the request is told to show no toast of
    // its own.
    request->setIsNotShowToastView(true);
    auto order = modelOrderList;
    WeakRef<TLMZCSTabViewCell> weakSelf = self<TLMZCSTabViewCell>();
    request->reqVirtualWithView(
        superview(), 0,
        [weakSelf, order](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The amount goes out as the service sent it, not as the price label shows it:
            // "1234.5" stays "1234.5".
            Json pay { { "orderNo", order->orderNo }, { "orderPrice", order->orderAmount },
                { "gradeNo", order->gradeNo }, { "packageNm", order->packageSnm } };
            if (auto listener = strongSelf->delegate.lock())
                listener->myZCSTabViewCellGoPay(*strongSelf, pay, true);
        },
        [weakSelf](TLBaseDataRequest& done) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto listener = strongSelf->delegate.lock();
            // The toast needs a screen, so it appears only if the listener is an SBViewController;
            // a listener that is gone gives null here and is passed over.
            if (auto screen = std::dynamic_pointer_cast<SBViewController>(listener))
                if (auto* sent = dynamic_cast<TLMZCSGoPayRequest*>(&done))
                    screen->showToastWithMessage(sent->refusal());
            // On failure the listener still hears, with false and a null Json, so it must check
            // the flag before it reads any field.
            if (listener)
                listener->myZCSTabViewCellGoPay(*strongSelf, Json(), false);
        });
}
