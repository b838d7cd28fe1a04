/*
 * Shows one order as a table of three sections above a bar of buttons. When the view appears with
 * an order id, the basic information is requested; its reply fixes the row heights and starts the
 * tracking request, and either ending of that leads to initTableView, which shows the table,
 * rebuilds the bar, asks for the chat state and loads recommendations. Section 0 has one row
 * order, five rows, the goods, then seven more, which buildRowHeights and the cell method must
 * share. Request callbacks hold the controller weakly.
 */
#include "src/orders/detail/TLDingDanXiangQingVC.h"

#include "src/analytics/tables/TLSC_MaiMa.h"
#include "src/foundation/ConvertModel.h"
#include "src/foundation/NamedSetters.h"
#include "src/network/SBRequest.h"
#include "src/network/TLNetWorking.h"
#include "src/orders/TLDDXQ_ChaXunDingdanXGSJRequest.h"
#include "src/orders/TLDDXQ_DingDanGenZongRequest.h"
#include "src/orders/detail/OrderDetailActions.h"
#include "src/orders/detail/OrderDetailLayout.h"
#include "src/orders/detail/TLDDXQ_DianPuCuXiaoCell.h"
#include "src/orders/detail/TLDDXQ_DingDanXinXiCell.h"
#include "src/orders/detail/TLDDXQ_FuKuanXinXiCell.h"
#include "src/orders/detail/TLDDXQ_JBXX_OrderHistoriesModel.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "src/orders/detail/TLDDXQ_MenDianXinXiCell.h"
#include "src/orders/detail/TLDDXQ_PhoneCallCell.h"
#include "src/orders/detail/TLDDXQ_TuiJianShangPinCell.h"
#include "src/orders/detail/TLDDXQ_WuLiuXinXiCell.h"
#include "src/orders/detail/TLDDXQ_YongHuJiBenXinXiRequest.h"
#include "src/orders/detail/TLDDXQ_ZhiFuFangShiCell.h"
#include "src/orders/detail/TLFGetRowCellHeight.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

// Binds the shared text setter to one member, so that the registration below needs only the
// member's address.
template <std::string TLDingDanXiangQingVC::*Field>
constexpr auto olderSetText = NamedSetters::setText<TLDingDanXiangQingVC, Field>;

// Nothing of the goods enters this height, so all rows of section 2 are equally tall. On a screen
// 320 wide with a text line of 15.6 points it is 130 + 5 + 32 + 16 + 40 = 223.
double olderRecommendRowHeight()
{
    using namespace OrderDetailLayout;
    double line = measure("途", systemFont(13), unlimited).height;
    return screenWidth() * 130 / 320 + 5 + std::ceil(2 * line) + 16 + 40;
}

double olderCutHeight(const std::string& text, double width)
{
    // The result is a dictionary; its "height" may be text or a number, so it is first made text
    // and then read as a double.
    auto cut = TLBUITools::getTrunkStringForMore(text, std::string(), width, 13, 5);
    return OrderDetailLayout::doubleValue(JsonField::textOrNumber(cut, "height"));
}

}

TULO_REGISTER_CLASS(TLDingDanXiangQingVC, TULO_PROPERTY(strOrderId), TULO_PROPERTY(strShippingGroupId),
    TULO_PROPERTY(intDuration), TULO_PROPERTY(payDepositExpiryTime), TULO_PROPERTY(payBalanceExpiryTime),
    TULO_PROPERTY(dictMaiMa), TULO_PROPERTY(prop27),
    TULO_METHOD("setStrOrderId:", olderSetText<&TLDingDanXiangQingVC::strOrderId>),
    TULO_METHOD("setStrShippingGroupId:", olderSetText<&TLDingDanXiangQingVC::strShippingGroupId>),
    TULO_METHOD("setPayDepositExpiryTime:", olderSetText<&TLDingDanXiangQingVC::payDepositExpiryTime>),
    TULO_METHOD("setPayBalanceExpiryTime:", olderSetText<&TLDingDanXiangQingVC::payBalanceExpiryTime>),
    TULO_METHOD("setIntDuration:", OrderDetailActions::setIntDuration<TLDingDanXiangQingVC>),
    TULO_METHOD("setDictMaiMa:",
        [](TLDingDanXiangQingVC& self, const Values& arguments) {
            auto* value = arguments.empty() ? nullptr : arguments[0].json();
            // A missing argument or a value that is not an object leaves a null Json, and
            // parseBasicInfo then sends no page state.
            self.dictMaiMa = value && value->is_object() ? *value : Json();
            return Value();
        }),
    TULO_METHOD("setDelegate:", [](TLDingDanXiangQingVC& self, const Values& arguments) {
        auto object = arguments.empty() ? nullptr : arguments[0].object();
        // An object that does not implement the delegate interface casts to null, as does a
        // missing argument, so either one clears the delegate.
        self.delegate = std::dynamic_pointer_cast<TLDingDanXiangQingVCDelegate>(object);
        return Value();
    }))

TLDingDanXiangQingVC::~TLDingDanXiangQingVC()
{
    // Ends the requests that may still be running. Their callbacks already do nothing once the
    // weak pointer is empty, so this is about stopping needless work.
    if (requestYongHuJiBenXinXi)
        requestYongHuJiBenXinXi->cancelRequest();
    if (requestDingDanGenZong)
        requestDingDanGenZong->cancelRequest();
    if (requestChaXunDingdanXGSJ)
        requestChaXunDingdanXGSJ->cancelRequest();
    if (sbRequest)
        sbRequest->cancelRequest();
    if (reqTuiJianShop)
        reqTuiJianShop->cancelAllRequest();
}

void TLDingDanXiangQingVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLDingDanXiangQingVC>();
    // The buttons hang in this controller's own view, so a strong pointer inside their actions
    // would form a cycle and keep the controller alive.
    WeakRef<TLDingDanXiangQingVC> weakSelf = protectedSelf;
    createNavBarViewWithTitle(std::string("订单详情"));
    createNavLeftBtnWithItem(
        std::string(), TLBControlAction { WeakRef<NSObject>(protectedSelf), [weakSelf](UIControl&) {
                                             if (auto strongSelf = weakSelf.lock())
                                                 strongSelf->btnClickBack();
                                         } });
    createNavRightBtnWithItem(
        std::string(), TLBControlAction { WeakRef<NSObject>(protectedSelf), [weakSelf](UIControl&) {
                                             auto strongSelf = weakSelf.lock();
                                             // The action is looked up at the tap, because
                                             // initTableView decides later between cancelling and
                                             // deleting; until then it may be null and the tap
                                             // does nothing.
                                             if (strongSelf && strongSelf->navRightAction)
                                                 ((*strongSelf).*(strongSelf->navRightAction))();
                                         } });
    // Hidden at first, as only the reply tells whether the order can be cancelled or deleted.
    if (auto right = superNavBarView ? superNavBarView->btnRight() : nullptr)
        right->setHidden(true);
}

void TLDingDanXiangQingVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Page 1 makes the next recommendation reply replace the goods shown instead of adding to
    // them.
    intPage = 1;
    req_YongHuJiBenXinXi();
}

// MARK: - Loading

void TLDingDanXiangQingVC::req_YongHuJiBenXinXi()
{
    // The running request is dropped before the order id is tested, so a load without an id also
    // ends the older one.
    if (requestYongHuJiBenXinXi) {
        requestYongHuJiBenXinXi->cancelRequest();
        requestYongHuJiBenXinXi = nullptr;
    }
    if (strOrderId.empty())
        return;
    Json params { { "orderId", strOrderId } };
    // The group and its duration travel together. A first load without a group sends just the
    // order id; parseBasicInfo then stores the group from the reply, so a later load of the same
    // order sends all three fields.
    if (!strShippingGroupId.empty()) {
        params["duration"] = std::to_string(intDuration);
        params["shippingGroupId"] = strShippingGroupId;
    }
    requestYongHuJiBenXinXi = std::make_shared<TLDDXQ_YongHuJiBenXinXiRequest>();
    WeakRef<TLDingDanXiangQingVC> weakSelf = self<TLDingDanXiangQingVC>();
    requestYongHuJiBenXinXi->reqWithViewParamsUrl(
        view(), params, std::string(),
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            auto* basic = dynamic_cast<TLDDXQ_YongHuJiBenXinXiRequest*>(&request);
            // The request object is new for this send, so its model is null unless this reply was
            // accepted; parseBasicInfo has to cope with that null.
            if (strongSelf && basic)
                strongSelf->parseBasicInfo(basic->modelJiBenXinXi);
        },
        nullptr);
}

void TLDingDanXiangQingVC::parseBasicInfo(const Ref<TLDDXQ_JiBenXinXiModel>& model)
{
    // This comes before the null test, so the page state is also sent when the reply was refused.
    if (dictMaiMa.is_object())
        sendPageState();
    model_JiBenXinXi = model;
    if (!model) {
        // Without heights the rows of section 0 all get height 0 and, with no model, a plain cell.
        // The row count stays, because dianPuCount is not changed here.
        mary_RowsH.clear();
        if (sbTableView)
            sbTableView->reloadData();
        return;
    }
    const auto& head = model->orderHead();
    isModifyOrder = head.modifyOrder;
    // A group passed in by the caller wins; otherwise the one in the order is taken, which the
    // tracking request needs.
    if (strShippingGroupId.empty())
        strShippingGroupId = model->order().sgId;
    // "Y" means the time to pay is over: a remaining time of "0" gives "Y", "1" gives "N". Paying,
    // cancelling an unpaid order and modifying all depend on it.
    strShengYuTime_ = OrderDetailLayout::longLongValue(head.remainingPayTime) < 1 ? "Y" : "N";
    // The heights must exist before the tracking request starts, since its reply rewrites the
    // first of them, and without a group or order id that method shows the table at once.
    buildRowHeights();
    req_DingDanGenZong();
}

void TLDingDanXiangQingVC::sendPageState()
{
    Json state = Json::object();
    for (auto* key : { "pageName", "channel", "prop1", "prop2", "prop3", "prop4", "prop6" })
        state[key] = JsonField::textOrNumber(dictMaiMa, key);
    // prop27 comes from the controller's own property, so an entry of that name in dictMaiMa is
    // not used.
    state["prop27"] = prop27;
    std::make_shared<TLSC_MaiMa>()->sendState(state, 2);
}

void TLDingDanXiangQingVC::buildRowHeights()
{
    // A new calculator is made for each accepted reply. It starts with the history from an earlier
    // load, null at first, and gets the newer one when the tracking reply arrives.
    calculateCellH = std::make_shared<TLFGetRowCellHeight>();
    calculateCellH->model_JiBenXinXi = model_JiBenXinXi;
    calculateCellH->modelOrderHistories = modelOrderHistories;
    const auto& detail = model_JiBenXinXi->orderDetail();
    // The row count and the offset of the rows behind the goods both come from this number, so it
    // must be taken from the same model as the heights.
    dianPuCount = static_cast<long long>(detail.productInfos.size());
    auto text = [](double height) { return std::to_string(height); };
    mary_RowsH.clear();
    // The order of these entries is the row order of section 0. Adding, removing or moving one
    // also means changing the row numbers in tableViewCellForRowAtIndexPath and, for a new count,
    // fixedRows.
    mary_RowsH.push_back(text(calculateCellH->height_DingDanLiuChengCell()));
    mary_RowsH.push_back(text(calculateCellH->height_WuLiuXinXiCell()));
    mary_RowsH.push_back(text(calculateCellH->height_XDKIdAndPassCell()));
    mary_RowsH.push_back(text(calculateCellH->height_ShouHuoRenCell()));
    mary_RowsH.push_back(text(calculateCellH->height_DianPuNameAndZhuangTaiCell()));
    for (auto& goods : detail.productInfos) {
        double height = calculateCellH->height_DianPuXinXiCell(goods);
        // A goods row without a usable height gets the default one, because a height of 0 would
        // replace it with an empty plain cell. Goods number i ends up in row 5 + i.
        mary_RowsH.push_back(text(height > 0 ? height : goodsRowHeight));
    }
    // Coupons go before free gifts, and an order with neither still adds a 0. Leaving the entry
    // out would move the heights of the rows below up by one.
    if (detail.shopCouponForOrder.is_array() && !detail.shopCouponForOrder.empty())
        mary_RowsH.push_back(text(calculateCellH->height_dianPuCuXiaoCell(detail.shopCouponForOrder)));
    else if (!detail.freeGiftForOrder.empty())
        mary_RowsH.push_back(text(calculateCellH->height_dianPuCuXiaoCell(detail.freeGiftForOrder)));
    else
        mary_RowsH.push_back(text(0));
    mary_RowsH.push_back(text(serviceRowHeight));
    mary_RowsH.push_back(text(paymentRowHeight));
    // The cell method makes the same test to choose between the store cell and the delivery cell.
    // If the two differed, one cell would be drawn with the other's height.
    bool pickUp = model_JiBenXinXi->deliveryInfo && model_JiBenXinXi->delivery().type == "3";
    mary_RowsH.push_back(text(pickUp ? menDianRowHeight() : calculateCellH->height_PeiSongXinXiCell()));
    // Kind 14 is what the goods rows receive as an overseas purchase. Its invoice height is 0, so
    // that row becomes an empty plain cell.
    mary_RowsH.push_back(
        text(model_JiBenXinXi->order().orderKind() == 14 ? 0 : calculateCellH->height_FaPiaoXinXiCell()));
    mary_RowsH.push_back(text(calculateCellH->height_FuKuanXinXiCell()));
    mary_RowsH.push_back(text(calculateCellH->height_DingDanXinXiCell()));
}

// The height of the store row: the cut address plus fixed space, and the signing code when it is
// to be shown. On a screen 320 wide, with an address and a code each 16 points high, it is 16 + 54
// + 25 + 16 + 10 = 121.
double TLDingDanXiangQingVC::menDianRowHeight() const
{
    using namespace OrderDetailLayout;
    double width = screenWidth();
    double height = olderCutHeight(model_JiBenXinXi->delivery().tulostoreaddress, width - 28) + 54 + 25;
    const auto& head = model_JiBenXinXi->orderHead();
    if (JsonDescription::boolValue(head.showDecipheringCode) && !head.decipheringCode.empty()) {
        double caption = measure("电子签收码：", systemFont(13), unlimited).width;
        // The code stands beside its caption and so has less width than the address: with a
        // caption of 78 points, 320 - 28 - 78 - 5 = 209.
        height += olderCutHeight(head.decipheringCode, width - 28 - caption - 5) + 10;
    }
    return height;
}

void TLDingDanXiangQingVC::req_DingDanGenZong()
{
    if (requestDingDanGenZong) {
        requestDingDanGenZong->cancelRequest();
        requestDingDanGenZong = nullptr;
    }
    // Tracking needs both ids. Without them the order is shown straight away, since nothing else
    // would call initTableView for this load.
    if (strShippingGroupId.empty() || strOrderId.empty()) {
        initTableView();
        return;
    }
    requestDingDanGenZong = std::make_shared<TLDDXQ_DingDanGenZongRequest>();
    requestDingDanGenZong->setIsNotShowToastView(true);
    WeakRef<TLDingDanXiangQingVC> weakSelf = self<TLDingDanXiangQingVC>();
    requestDingDanGenZong->reqWithViewParamsUrl(
        nullptr, Json { { "orderId", strOrderId }, { "shippingGroupId", strShippingGroupId } }, std::string(),
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            auto* shipping = dynamic_cast<TLDDXQ_DingDanGenZongRequest*>(&request);
            if (!strongSelf)
                return;
            strongSelf->modelOrderHistories = shipping ? shipping->modelOrderHistories : nullptr;
            // The first row's height was computed before this history arrived, so it alone is
            // computed again, and this has to happen before initTableView reloads the table.
            if (strongSelf->modelOrderHistories && strongSelf->calculateCellH) {
                strongSelf->calculateCellH->modelOrderHistories = strongSelf->modelOrderHistories;
                // A refused basic reply may have emptied the list while this request was running.
                if (!strongSelf->mary_RowsH.empty())
                    strongSelf->mary_RowsH.front()
                        = std::to_string(strongSelf->calculateCellH->height_DingDanLiuChengCell());
            }
            strongSelf->initTableView();
        },
        // Without the shipping view the order still shows, with the history it had (none at first).
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->initTableView();
        });
}

void TLDingDanXiangQingVC::initTableView()
{
    // The model can be null if a later basic reply was refused in the meantime; the code below
    // reads it without further tests.
    if (!model_JiBenXinXi)
        return;
    auto protectedSelf = self<TLDingDanXiangQingVC>();
    WeakRef<TLDingDanXiangQingVC> weakSelf = protectedSelf;
    using namespace OrderDetailLayout;
    double width = screenWidth();
    double height = ControlStyle::screenHeight();
    const auto& head = model_JiBenXinXi->orderHead();
    if (auto right = superNavBarView ? superNavBarView->btnRight() : nullptr) {
        // Cancelling comes before deleting when the reply allows both.
        if (head.cancelOrder) {
            // Running out of time hides the button only for an order still waiting for payment.
            // With payOrderNow false it stays visible even if strShengYuTime_ is "Y".
            bool expired = head.payOrderNow && strShengYuTime_ == "Y";
            right->setHidden(expired);
            right->setTitle("取消订单", UIControlState::Normal);
            navRightAction = &TLDingDanXiangQingVC::quXiaoDingDan;
        } else if (head.isCanBedelete == "Y") {
            right->setHidden(false);
            right->setTitle("删除订单", UIControlState::Normal);
            navRightAction = &TLDingDanXiangQingVC::shanChuDingDan;
        }
    }
    // The table is created once and reloaded on later calls. On a screen 480 high it is 480 - 64 -
    // 51 = 365 tall and ends at 429, one point below the top edge of the bar at 428.
    if (!sbTableView) {
        sbTableView = TLBTableView::getWithFrame(
            CGRectMake(0, 64, width, height - 64 - 51), protectedSelf, UITableViewStyle::Plain);
        sbTableView->setFuncIsPullDownValid(false, true);
        if (sbTableView->pullUpView)
            sbTableView->pullUpView->setUploadNoMoreKeyWord(noMoreText);
        // Rows cannot be selected; taps are taken by buttons inside the cells.
        sbTableView->allowsSelection = false;
        view()->addSubview(sbTableView);
    } else {
        sbTableView->reloadData();
    }
    initDiBuView();
    showZXKF();
    // Also created once, and invisible until a drag of the table has ended.
    if (!superUpToTopBtn) {
        createUpToTopButtonAddTarget(TLBControlAction { protectedSelf, &TLDingDanXiangQingVC::goToTopOnClick }, view());
        superUpToTopBtn->setFrame(CGRectMake(width - 51, height - 96, 44, 44));
        superUpToTopBtn->setAlpha(0);
    }
    // This runs after each showing of the table, because the reply fills section 2 and reloads the
    // table.
    req_TuiJianShop();
}

// "Y" needs both an order that may be modified and time left to pay. The cells take this text as
// the switch for their modify button, so a changed strShengYuTime_ takes effect when a row is
// filled again.
std::string TLDingDanXiangQingVC::modifyAllowed() const { return isModifyOrder && strShengYuTime_ == "N" ? "Y" : "N"; }

// MARK: - The bottom bar

void TLDingDanXiangQingVC::initDiBuView()
{
    auto protectedSelf = self<TLDingDanXiangQingVC>();
    WeakRef<TLDingDanXiangQingVC> weakSelf = protectedSelf;
    using namespace OrderDetailLayout;
    double width = screenWidth();
    double height = ControlStyle::screenHeight();
    // The bar is built anew for each reply, and removing the old one takes its labels and buttons
    // along. Without this, bars would lie on top of each other.
    if (zongJiView_)
        zongJiView_->removeFromSuperview();
    zongJiView_ = TLBImageView::getWithFrame(CGRectMake(0, height - 52, width, 52));
    if (auto picture = UIImage::imageNamed("goodsDetail_bottom"))
        zongJiView_->setImage(picture->stretchableImageWithLeftCapWidth(5, 0));
    zongJiView_->setBackgroundColor(UIColor::clearColor());
    zongJiView_->userInteractionEnabled = true;
    view()->addSubview(zongJiView_);

    const auto& head = model_JiBenXinXi->orderHead();
    const auto& order = model_JiBenXinXi->order();
    std::string title;
    std::string amount;
    // The payment type picks both the caption and the field the amount is read from. A value
    // outside 1 to 3 leaves both texts empty and the caption's width 0.
    if (head.payType == 3) {
        title = "应付金额: ";
        amount = order.needPayAmount;
    } else if (head.payType == 2) {
        title = "尾款: ";
        amount = head.balanceAmount;
    } else if (head.payType == 1) {
        title = "定金: ";
        amount = head.depositsAmount;
    }
    bool hasAmount = head.payType >= 1 && head.payType <= 3;
    double titleWidth = hasAmount ? measureCeil(title, systemFont(14), 65, 14).width : 0;
    labAmountTitle = label(CGRectMake(14, 19, titleWidth, 14), title, UIColor::colorWithWhite(0.2, 1), 14);
    // The amount fills the space between its caption and the right button. On a width of 320 with
    // a caption of 63 points it starts at 77 and is 320 - 90 - 10 - 14 - 63 = 143 wide, so it ends
    // at 220, where that button begins.
    labAmount = label(CGRectMake(14 + titleWidth, 19, width - 90 - 10 - 14 - titleWidth, 14),
        hasAmount ? "￥" + amount : std::string(), rgb(239, 48, 48), 14);
    zongJiView_->addSubview(labAmountTitle);
    zongJiView_->addSubview(labAmount);

    // Makes a hidden button tied to a slot of barActions: 0 left, 1 right, 2 activation. The slot
    // is read at the tap, so placeButton can give a button another title and action without making
    // it again.
    auto makeButton = [&](bool primary, double x, int slot) {
        TLBControlAction action { WeakRef<NSObject>(protectedSelf), [weakSelf, slot](UIControl&) {
                                     auto strongSelf = weakSelf.lock();
                                     if (!strongSelf)
                                         return;
                                     auto method = strongSelf->barActions[static_cast<size_t>(slot)];
                                     if (method)
                                         ((*strongSelf).*method)();
                                 } };
        CGRect frame = CGRectMake(x, 8, 90, 36);
        auto button = primary ? TLBButton::getTypeB21WithFrame(frame, action, std::string())
                              : TLBButton::getTypeB40WithFrame(frame, action, std::string());
        button->setHidden(true);
        zongJiView_->addSubview(button);
        // Empties the slot so that an action chosen for the previous reply does not stay with the
        // new button.
        barActions[static_cast<size_t>(slot)] = nullptr;
        return button;
    };
    // On a width of 320 the left button covers 120 to 210 and the right one 220 to 310.
    btnLeft = makeButton(false, width - 200, 0);
    btnRight = makeButton(true, width - 100, 1);
    // The earlier activation button left with the old bar; it is made again below only when the
    // order needs it.
    btnActivation = nullptr;

    auto hideAmounts = [&] {
        labAmountTitle->setHidden(true);
        labAmount->setHidden(true);
    };
    // The blocks from here down run in turn and write to the same two buttons, so the last one
    // that applies wins. An unpaid order with time left puts "立即支付" on the right, and
    // isShowHistory "Y" would then replace it with "订单跟踪". Changing their order changes which
    // action the user gets.
    if (head.payOrderNow) {
        if (strShengYuTime_ == "N")
            placeButton(btnRight, "立即支付", &TLDingDanXiangQingVC::liJiZhiFu);
        else
            btnRight->setHidden(true);
    }
    if (head.isShowHistory == "Y") {
        hideAmounts();
        // Confirming the receipt takes the right place, so tracking moves to the left one.
        if (head.orderConfirm) {
            placeButton(btnLeft, "订单跟踪", &TLDingDanXiangQingVC::enterDingDanGenZong);
            placeButton(btnRight, "确认收货", &TLDingDanXiangQingVC::queRenShouHuo);
        } else {
            placeButton(btnRight, "订单跟踪", &TLDingDanXiangQingVC::enterDingDanGenZong);
        }
    }
    // Both flags are required; with one alone neither button is offered.
    if (head.isShowRecoverOrder == "Y" && head.isShowDeleteForever == "Y") {
        hideAmounts();
        placeButton(btnLeft, "永久删除", &TLDingDanXiangQingVC::yongJiuShanChu);
        placeButton(btnRight, "还原", &TLDingDanXiangQingVC::huanYuan);
    }
    // Reviewing takes the right place and moves buying again to the left. Without a review, buying
    // again stands on the right.
    if (head.appraisal) {
        hideAmounts();
        if (head.isShowRebuybtn == "Y")
            placeButton(btnLeft, "再次购买", &TLDingDanXiangQingVC::zaiCiGouMai);
        placeButton(btnRight, "评价晒单", &TLDingDanXiangQingVC::pingJiaShaiDan);
    } else if (head.isShowRebuybtn == "Y") {
        hideAmounts();
        placeButton(btnRight, "再次购买", &TLDingDanXiangQingVC::zaiCiGouMai);
        // The right button was made in the primary style, so it is given the look of the left one
        // here.
        setSecondaryLook(*btnRight);
    }
    if (head.activation && !head.activationUrl.empty()) {
        // Activation takes over the right place, so the visible buttons move left by their width
        // plus the gap, 90 + 10 = 100. On a width of 320 the right one goes from 220 to 120 and
        // the left one from 120 to 20.
        btnActivation = makeButton(true, width - 100, 2);
        placeButton(btnActivation, "激活", &TLDingDanXiangQingVC::actionaAtivation);
        for (auto* button : { &btnLeft, &btnRight }) {
            if ((*button)->isHidden())
                continue;
            auto frame = (*button)->frame();
            frame.origin.x -= frame.size.width + 10;
            (*button)->setFrame(frame);
        }
        // The activation button now stands in the primary place, so its neighbour gets the
        // secondary look.
        if (!btnRight->isHidden())
            setSecondaryLook(*btnRight);
    }
}

// Shows a button and stores its action in the slot the button was made with; calling it again on
// the same button replaces both title and action.
void TLDingDanXiangQingVC::placeButton(
    const Ref<TLBButton>& button, const std::string& title, void (TLDingDanXiangQingVC::*action)())
{
    button->setHidden(false);
    button->setTitle(title, UIControlState::Normal);
    // The slot is found by comparing with the fields, so btnLeft and btnRight must be assigned
    // before this is called. Any other button is taken as the activation button.
    size_t slot = button == btnLeft ? 0 : button == btnRight ? 1 : 2;
    barActions[slot] = action;
}

void TLDingDanXiangQingVC::setSecondaryLook(TLBButton& button)
{
    // The outer 10 points on each side keep their shape while the middle is stretched. A picture
    // that cannot be loaded leaves the background as it was.
    UIEdgeInsets insets { 10, 10, 10, 10 };
    if (auto normal = UIImage::imageNamed("btn_40_normal"))
        button.setBackgroundImage(normal->resizableImageWithCapInsets(insets), UIControlState::Normal);
    if (auto selected = UIImage::imageNamed("btn_40_select"))
        button.setBackgroundImage(selected->resizableImageWithCapInsets(insets), UIControlState::Highlighted);
    auto dark = UIColor::colorWithWhite(0.2, 1);
    button.setTitleColor(dark, UIControlState::Normal);
    button.setTitleColor(dark, UIControlState::Highlighted);
}

// MARK: - Chat entry

void TLDingDanXiangQingVC::showZXKF()
{
    const auto& detail = model_JiBenXinXi->orderDetail();
    const auto& shop = detail.shopInfo;
    bool tulo = detail.isTulo == "Y";
    // The store's own shop goes with type "1", a fixed name and no shop id; other shops go with
    // type "3" and their own name and id.
    std::string goodsType = tulo ? "1" : "3";
    std::string shopName = tulo ? std::string("途洛在线自营") : (shop ? shop->bbcShopName : std::string());
    std::string shopId = tulo || !shop ? std::string() : shop->bbcShopId;
    // The flag is needed for the store's own shop as well, so an order without shopInfo does not
    // ask for the chat state.
    if (!shop || shop->showOnlineCustomerService != "Y")
        return;
    WeakRef<TLDingDanXiangQingVC> weakSelf = self<TLDingDanXiangQingVC>();
    // The callback may run later, so it holds the controller weakly and does not keep it alive.
    ZXKF = OrderDetailActions::onlineServiceEntry(
        self(), shopName, goodsType, shopId, [weakSelf](bool isOnline, bool isOpen) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->parseOnlineService(isOnline, isOpen);
        });
}

void TLDingDanXiangQingVC::parseOnlineService(bool isOnline, bool isOpen)
{
    // The service row may not exist yet or may have been released. The state is therefore also
    // kept in the model, from which the row is filled when it is next shown.
    auto cell = phoneCallCell.lock();
    if (model_JiBenXinXi)
        model_JiBenXinXi->isOpen = isOpen;
    // The cell is given the opposite of isOpen, just as when the row is filled; both places have
    // to stay alike.
    if (cell)
        cell->setIsOpen(!isOpen);
    // Whether somebody is online is taken over only while the service is open; otherwise the
    // earlier value stays.
    if (!isOpen)
        return;
    if (model_JiBenXinXi)
        model_JiBenXinXi->isOnline = isOnline;
    if (cell)
        cell->setIsOnline(isOnline);
}

// MARK: - Recommendations

void TLDingDanXiangQingVC::req_TuiJianShop()
{
    if (isLoading)
        return;
    if (reqTuiJianShop) {
        // An older request is cancelled so that its goods cannot be added next to those of the new
        // one.
        reqTuiJianShop->cancelAllRequest();
        reqTuiJianShop = nullptr;
    }
    auto request = OrderDetailActions::recommendationRequest(
        OrderDetailActions::recommendationFields(model_JiBenXinXi.get(), intPage));
    // No request could be made for these fields, so the goods already shown stay.
    if (!request)
        return;
    reqTuiJianShop = request;
    // The same guard is asked in didBeginLoadData, so a pull made while it is held starts no
    // second request.
    request->holdUntilEnded(recommendGuard);
    WeakRef<TLDingDanXiangQingVC> weakSelf = self<TLDingDanXiangQingVC>();
    request->netWorkWithURL(
        std::nullopt, Json(),
        [weakSelf](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            if (auto strongSelf = weakSelf.lock(); strongSelf && sent)
                strongSelf->parseRecommendations(*sent);
        },
        [weakSelf](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The page number is not raised after a failure, so the next pull asks for the same
            // page again.
            strongSelf->isLoading = false;
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->didLoadFinish();
        });
}

void TLDingDanXiangQingVC::parseRecommendations(TLNetWorking& request)
{
    auto& registry = ClassRegistry::shared();
    // The list and its entries are reached by the names "firstProductList" and "lst", so both must
    // stay registered under exactly these names.
    auto list = registry.performOn(request, "firstProductList", {}).object();
    auto* property = list ? registry.findProperty(list->className(), "lst") : nullptr;
    if (!property) {
        // An unreadable page ends the recommendations: those shown stay, and the footer stops turning.
        isLoading = false;
        if (sbTableView) {
            if (sbTableView->pullUpView)
                sbTableView->pullUpView->setHasMore(false);
            sbTableView->didLoadFinish();
        }
        return;
    }
    // A property that yields no list counts as an empty page.
    auto products = property->accessor->getObjects(*list).value_or(std::vector<Ref<NSObject>> {});
    // The first page replaces the goods, later pages are added behind them.
    if (intPage == 1) {
        mryGuessUrGoodsList.clear();
        guessModels.clear();
    }
    for (auto& product : products) {
        // Empty entries are skipped for both lists, so an index means the same item in guessModels
        // and in mryGuessUrGoodsList.
        if (!product)
            continue;
        guessModels.push_back(product);
        mryGuessUrGoodsList.push_back(ConvertModel::convertModelToDicionary(*product));
    }
    // The count stays 0 when the page information is missing or is not text, and the footer then
    // reports no more pages.
    long long totalPage = 0;
    if (auto info = request.valueForKey("modelPageInfo").object()) {
        auto value = info->valueForKey("totalPage");
        if (auto* total = value.json(); total && total->is_string())
            totalPage = OrderDetailLayout::longLongValue(total->get<std::string>());
    }
    if (sbTableView) {
        // intPage is still the page just loaded: 1 of 3 gives more, 3 of 3 does not. The
        // comparison therefore has to come before the number is raised.
        if (sbTableView->pullUpView)
            sbTableView->pullUpView->setHasMore(intPage < totalPage);
        sbTableView->didLoadFinish();
        sbTableView->reloadData();
    }
    isLoading = false;
    ++intPage;
}

// An index past the end gives a null Json, which leaves the card empty. With 5 goods, the last row
// asks for items 4 and 5, and 5 is not there.
Json TLDingDanXiangQingVC::recommendationItem(size_t index) const
{
    return index < mryGuessUrGoodsList.size() ? mryGuessUrGoodsList[index] : Json();
}

// MARK: - The table

std::optional<long> TLDingDanXiangQingVC::numberOfSectionsInTableView(UITableView&) { return 3; }

// Section 0 holds the goods and the fixed rows, section 1 the heading, section 2 two goods a row.
// Rounding up gives 3 rows for 5 goods, and an empty list gives (0 + 1) / 2 = 0.
long TLDingDanXiangQingVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section == 0)
        return static_cast<long>(dianPuCount) + fixedRows;
    if (section == 1)
        return 1;
    return static_cast<long>((mryGuessUrGoodsList.size() + 1) / 2);
}

std::optional<CGFloat> TLDingDanXiangQingVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 1)
        return 44.0;
    if (indexPath.section() == 2)
        return olderRecommendRowHeight();
    auto row = static_cast<size_t>(indexPath.row());
    // A row without a stored height gets 0 instead of reading past the end, which happens after a
    // refused reply has emptied the list.
    if (row >= mary_RowsH.size() || mary_RowsH[row].empty())
        return 0.0;
    double height = OrderDetailLayout::doubleValue(mary_RowsH[row]);
    return height > 0 ? height : 0.0;
}

Ref<UITableViewCell> TLDingDanXiangQingVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLDingDanXiangQingVC>();
    WeakRef<TLDingDanXiangQingVC> weakSelf = protectedSelf;
    using namespace OrderDetailLayout;
    double width = screenWidth();
    // The cells are laid out with the same height the table is told, including the 0 that leads to
    // a plain cell below.
    double height = tableViewHeightForRowAtIndexPath(tableView, indexPath).value_or(0);
    long row = indexPath.row();
    if (indexPath.section() == 1) {
        auto cell = reusableCell<UITableViewCell>(tableView, "TLDingDanXiangQingVC_GuessHead");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        // A reused cell still holds the earlier heading, so it is emptied before a new one is
        // added.
        removeAllSubviews(*cell->contentView());
        auto band = plainView(CGRectMake(0, 0, width, 44), rgb(242, 242, 242));
        band->addSubview(hairLine(CGRectMake(10, 21.5, width - 20, 1)));
        // The box has the band's colour and lies over the middle third of the line, so the line
        // seems to break around the text.
        auto box = plainView(CGRectMake(width / 3, 12, width / 3, 20), rgb(242, 242, 242));
        auto arrow = TLBImageView::getWithFrame(CGRectMake(4, 4, 12, 12));
        arrow->setImage(UIImage::imageNamed("tow_up"));
        box->addSubview(arrow);
        box->addSubview(
            label(CGRectMake(20, 4, width / 3 - 24, 12), "你可能喜欢", UIColor::colorWithWhite(0.6, 1), 12));
        band->addSubview(box);
        cell->contentView()->addSubview(band);
        return cell;
    }
    if (indexPath.section() == 2) {
        auto cell = reusableCell<TLDDXQ_TuiJianShangPinCell>(tableView, "TLDDXQ_TuiJianShangPinCell");
        // Both cards share this action and the button's tag tells them apart. It is set at each
        // fill because the row number is captured by value and a reused cell may come from another
        // row.
        auto tapped = [weakSelf, row](TLBButton& button, const std::string& shopId, const std::string& productId) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->enterTuiJianShopXiangQing(row, button.tag, shopId, productId);
        };
        cell->blockBtnLShopClick = tapped;
        cell->blockBtnRShopClick = tapped;
        // Row 0 shows items 0 and 1, row 2 shows items 4 and 5.
        auto first = 2 * static_cast<size_t>(row);
        cell->tuiJianShangPinCell(height, recommendationItem(first), recommendationItem(first + 1));
        return cell;
    }
    auto plain = [&] {
        auto cell = reusableCell<UITableViewCell>(tableView, plainCellIdentifier);
        cell->setAccessoryType(UITableViewCellAccessoryType::None);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        return cell;
    };
    // The null test protects the reads of the model below. An order without goods also shows
    // nothing from row 5 on.
    if (!model_JiBenXinXi || height <= 0 || (row >= 5 && dianPuCount < 1))
        return plain();
    const auto& model = *model_JiBenXinXi;
    const auto& head = model.orderHead();
    const auto& order = model.order();
    auto n = static_cast<long>(dianPuCount);
    if (row == 0) {
        auto cell = reusableCell<TLDDXQ_DingDanBuZhouCell>(tableView, "TLDDXQ_DingDanBuZhouCell");
        cell->delegate = std::static_pointer_cast<TLDDXQ_DingDanBuZhouCellDelegate>(protectedSelf);
        // Remembered weakly, so that stopTimer can reach the countdown of this cell without
        // keeping the cell alive.
        cell_DingDanBuZhou = cell;
        std::string info;
        std::string time;
        if (modelOrderHistories && !modelOrderHistories->orderHistories.empty()) {
            // The last entry of the history is taken as the latest; when it is null, both texts
            // stay empty.
            if (auto& latest = modelOrderHistories->orderHistories.back()) {
                info = latest->orderHistoryInfo;
                time = latest->orderHistoryTime;
            }
        }
        cell->dingDanBuZhouCell(height, model.headInfo, info, time, strShengYuTime_);
        return cell;
    }
    if (row == 1) {
        auto cell = reusableCell<TLDDXQ_WuLiuXinXiCell>(tableView, "TLDDXQ_WuLiuXinXiCell");
        cell->wuLiuXinXiCell(height, model.shippingGroupInforModel);
        return cell;
    }
    if (row == 2) {
        auto cell = reusableCell<UITableViewCell>(tableView, cardCellIdentifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setBackgroundColor(rgb(242, 242, 242));
        removeAllSubviews(*cell->contentView());
        auto block = TLBView::getWithFrame(CGRectMake(0, 0, width, height - 10));
        block->setBackgroundColor(UIColor::whiteColor());
        block->addSubview(
            label(CGRectMake(15, 0, width / 2, height - 10), "获取卡号/卡密", UIColor::colorWithWhite(0.2, 1), 14));
        auto arrow = TLBImageView::getWithFrame(CGRectMake(width - 30, (height - 10 - 15) / 2, 15, 15));
        arrow->setImage(UIImage::imageNamed("icon_jiantou_small"));
        block->addSubview(arrow);
        // The button covers the whole block and is added after the label and arrow, so a tap
        // anywhere on them reaches it.
        block->addSubview(TLBButton::getWithFrame(CGRectMake(0, 0, width, height - 10),
            TLBControlAction { WeakRef<NSObject>(protectedSelf), [weakSelf](UIControl&) {
                                  if (auto strongSelf = weakSelf.lock())
                                      strongSelf->checkXDK();
                              } }));
        block->addSubview(hairLine(CGRectMake(0, height - 11, width, 1)));
        cell->contentView()->addSubview(block);
        cell->contentView()->addSubview(hairLine(CGRectMake(0, height - 1, width, 1)));
        return cell;
    }
    if (row == 3) {
        auto cell = reusableCell<TLDDXQ_ShouHuoRenCell>(tableView, "TLDDXQ_ShouHuoRenCell");
        cell->delegate = std::static_pointer_cast<TLDDXQ_ShouHuoRenCellDelegate>(protectedSelf);
        if (model.addressInfo) {
            cell->strShowXiuGaiBtn = modifyAllowed();
            cell->shouHuoRenCell(height, model.addressInfo);
        }
        return cell;
    }
    if (row == 4) {
        auto cell = reusableCell<TLDDXQ_DingDanZhuangTaiCell>(tableView, "TLDDXQ_DingDanZhuangTaiCell");
        cell->delegate = std::static_pointer_cast<TLDDXQ_DingDanZhuangTaiCellDelegate>(protectedSelf);
        cell->dingZhuangTaiCell(height, model_JiBenXinXi);
        return cell;
    }
    if (row < n + 5) {
        // With 3 goods, rows 5, 6 and 7 show goods 0, 1 and 2. The index is also handed to the
        // cell, which reports it back on a tap.
        auto index = row - 5;
        const auto& goods = model.orderDetail().productInfos[static_cast<size_t>(index)];
        bool overseas = order.orderKind() == 14;
        auto returns = head.showReturnBtn ? "Y" : "N";
        // Goods of the store's own shop and of other shops use different cells with different
        // delegate interfaces, though both are filled with the same values.
        if (model.orderDetail().isTulo == "Y") {
            auto cell = reusableCell<TLDDXQ_TuloShopListCell>(tableView, "TLDDXQ_TuloShopListCell");
            cell->delegate = std::static_pointer_cast<TLDDXQ_TuloShopListCellDelegate>(protectedSelf);
            cell->strTuiHuanHuoBtn = returns;
            cell->tuloShopListCell(height, goods, index, overseas);
            return cell;
        }
        auto cell = reusableCell<TLDDXQ_ThirdShopListCell>(tableView, "TLDDXQ_ThirdShopListCell");
        cell->delegate = std::static_pointer_cast<TLDDXQ_ThirdShopListCellDelegate>(protectedSelf);
        cell->strTuiHuanHuoBtn = returns;
        cell->thirdShopListCell(height, goods, index, overseas);
        return cell;
    }
    // Taking the goods away gives the rows behind them fixed numbers from 5 to 11. With 3 goods,
    // row 8 becomes 5, the promotion, and row 14 becomes 11, the order information.
    auto after = row - n;
    if (after == 5) {
        auto cell = reusableCell<TLDDXQ_DianPuCuXiaoCell>(tableView, "TLDDXQ_DianPuCuXiaoCell");
        cell->dianPuCuXiaoCell(height, model_JiBenXinXi);
        return cell;
    }
    if (after == 6) {
        auto cell = reusableCell<TLDDXQ_PhoneCallCell>(tableView, "TLDDXQ_PhoneCallCell");
        // parseOnlineService uses this weak pointer when the answer comes while the row exists. If
        // the row is filled later, the two calls below take the same state from the model.
        phoneCallCell = cell;
        cell->phoneCallCell(height);
        cell->setIsOpen(!model.isOpen);
        cell->setIsOnline(model.isOnline);
        cell->blockBtnCallClick = [weakSelf](TLBButton&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->phonecall();
        };
        cell->blockBtnKeFuCallClick = [weakSelf](TLBButton&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->btnKeFuCallClick();
        };
        return cell;
    }
    if (after == 7) {
        auto cell = reusableCell<TLDDXQ_ZhiFuFangShiCell>(tableView, "TLDDXQ_ZhiFuFangShiCell");
        cell->zhiFuFangShiCell(height, model_JiBenXinXi);
        return cell;
    }
    if (after == 8) {
        // This must stay the same test as in buildRowHeights, which reserved the height for one of
        // these two cells.
        if (model.deliveryInfo && model.delivery().type == "3") {
            auto cell = reusableCell<TLDDXQ_MenDianXinXiCell>(tableView, "TLDDXQ_MenDianXinXiCell");
            cell->tulostoreaddress = model.delivery().tulostoreaddress;
            cell->decipheringCode = head.decipheringCode;
            cell->menDianXinXiCell(height);
            return cell;
        }
        auto cell = reusableCell<TLDDXQ_PeiSongXinXiCell>(tableView, "TLDDXQ_PeiSongXinXiCell");
        cell->delegate = std::static_pointer_cast<TLDDXQ_PeiSongXinXiCellDelegate>(protectedSelf);
        if (model.deliveryInfo) {
            cell->strShowXiuGaiBtn = modifyAllowed();
            cell->peiSongXinXiCell(height, model.deliveryInfo);
        }
        return cell;
    }
    if (after == 9) {
        auto cell = reusableCell<TLDDXQ_FaPiaoXinXiCell>(tableView, "TLDDXQ_FaPiaoXinXiCell");
        cell->delegate = std::static_pointer_cast<TLDDXQ_FaPiaoXinXiCellDelegate>(protectedSelf);
        if (model.invoiceInfo) {
            const auto& list = model.invoice().elecInvoiceInfoList;
            std::string url;
            // Only the first electronic invoice is looked at, and an entry that is not an object
            // counts as having no link.
            if (list.is_array() && !list.empty() && list.front().is_object())
                url = JsonField::textOrNumber(list.front(), "elecinvoiceUrl");
            if (!url.empty()) {
                // The link is passed on only in these two states; in another state the stored
                // value is set back to null.
                if (head.state == "已完成" || head.state == "已收货待确认")
                    dictFaPiaoState_ = Json { { "state", head.state }, { "invoiceUrl", url } };
                else
                    dictFaPiaoState_ = Json();
            }
            cell->strShowXiuGaiBtn = modifyAllowed();
            cell->faPiaoXinXiCell(height, model.invoiceInfo, dictFaPiaoState_);
        }
        return cell;
    }
    if (after == 10) {
        auto cell = reusableCell<TLDDXQ_FuKuanXinXiCell>(tableView, "TLDDXQ_FuKuanXinXiCell");
        if (model.orderInfo) {
            cell->strShowXiuGaiBtn = modifyAllowed();
            cell->strDingDanJinE = order.needPayAmount;
            // The head may be missing although the order is there, so null is passed on for it
            // instead of reading through an empty pointer.
            cell->fuKuanXinXiCell(height, model.orderInfo, model.headInfo ? model.headInfo->orderHeadInfo : nullptr);
        }
        return cell;
    }
    if (after == 11) {
        auto cell = reusableCell<TLDDXQ_DingDanXinXiCell>(tableView, "TLDDXQ_DingDanXinXiCell");
        cell->strDingDanBianHao = order.orderId;
        cell->strPeiSongDanHao = order.sgId;
        cell->strXiaDanShiJian = head.submittedTime;
        // A count too large for int stops at the limit instead of wrapping: 3000000000 becomes
        // 2147483647.
        cell->intDingDanZengJiFen = saturatingCast<int>(head.tuloBeanSendCount);
        cell->strWenXinTS = head.isReminder;
        cell->payType = head.payType;
        cell->payOrderNow = head.payOrderNow;
        cell->dingDanXinXiCell(height);
        return cell;
    }
    return plain();
}

// Nothing to do here, because selection is switched off when the table is created.
void TLDingDanXiangQingVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) { }

void TLDingDanXiangQingVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // Hides the button at the top; the comparison also covers the negative offsets while the table
    // bounces.
    if (superUpToTopBtn && scrollView.contentOffset().y <= 0)
        superUpToTopBtn->setAlpha(0);
}

void TLDingDanXiangQingVC::scrollViewDidEndDragging(UIScrollView&, bool)
{
    if (superUpToTopBtn)
        superUpToTopBtn->setAlpha(1);
}

void TLDingDanXiangQingVC::didBeginLoadData(PullRefreshView& view)
{
    // Only a pull at the bottom loads the next page of recommendations.
    if (view.pullType() != PullRefreshView::pullUp)
        return;
    // While the recommendation request holds the guard, the pull is ended here and intPage is not
    // asked for twice.
    if (view.finishIfHeld(recommendGuard))
        return;
    req_TuiJianShop();
}

void TLDingDanXiangQingVC::goToTopOnClick(TLBButton&)
{
    // Row 0 must exist before the table is told to scroll to it.
    if (sbTableView && tableViewNumberOfRowsInSection(*sbTableView, 0) > 0)
        sbTableView->scrollToRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0), UITableViewScrollPosition::Top, true);
}

// Marks the time to pay as over and redraws just the first row. From then on modifyAllowed answers
// "N" for rows filled later.
void TLDingDanXiangQingVC::shuaXinJieMian()
{
    strShengYuTime_ = "Y";
    if (sbTableView)
        sbTableView->reloadRowsAtIndexPaths({ NSIndexPath::indexPathForRow(0, 0) }, UITableViewRowAnimation::None);
}

// Stops the countdown of the first row if that cell still exists; calling it again does no harm,
// as the timer is then null.
void TLDingDanXiangQingVC::stopTimer()
{
    auto cell = cell_DingDanBuZhou.lock();
    if (!cell)
        return;
    // The timer is invalidated before the reference is dropped, because a scheduled timer keeps
    // running when only the reference to it is cleared.
    if (auto timer = cell->shengYuTimer())
        timer->invalidate();
    cell->setShengYuTimer(nullptr);
}
