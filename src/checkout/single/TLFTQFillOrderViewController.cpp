/*
 * Runs the checkout page for a single item bought at once: it reads the order from the server,
 * sizes and draws the table and the submit bar, and sends taps on to the screens that change the
 * order. Every appearance starts a read, either directly or after the item has been put into the
 * server's cart. A usable reply goes to requestSuccesss, which stores it in dictRusult_,
 * recomputes the row heights and only then reloads the table and places the bar. plan() turns
 * those heights into sections and rows, so the cell builder and the tap handler depend on the same
 * fixed indices.
 */
#include "src/checkout/single/TLFTQFillOrderViewController.h"

#include "src/analytics/tables/TLFTQFillOrderBCL.h"
#include "src/checkout/consignee/TLFMTShouHuoDiZhiRequest.h"
#include "src/checkout/consignee/TLFPTBianJiShouHuoRenDiZhi.h"
#include "src/checkout/consignee/TLPuTongShouHuoRenXinXiVC.h"
#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/TLFPPTXDDAddressCell.h"
#include "src/checkout/fillorder/TLFPPTXDDFaPiaoXXCell.h"
#include "src/checkout/fillorder/TLFPPTXDDPeiSongFSCell.h"
#include "src/checkout/fillorder/TLFPPTXDDZhiFuFSCell.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/options/TLFFaPiaoXinXiVC.h"
#include "src/checkout/options/TLFPeiSongFangShiVC.h"
#include "src/checkout/options/TLFZhiFuFangShiVC.h"
#include "src/checkout/single/TLFTQGoodsCell.h"
#include "src/checkout/single/TLFTQRemarkCell.h"
#include "src/checkout/single/TLFTQYouHuiQuanVC.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/network/LatestRequest.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFTQFillOrderViewController, TULO_PROPERTY(businessType), TULO_PROPERTY(isFromWap),
    TULO_PROPERTY_CLASS(paramDict, "NSDictionary"), TULO_PROPERTY_CLASS(mary_Products, "NSArray"),
    TULO_PROPERTY_CLASS(maryTXDDProducts, "NSArray"),
    TULO_METHOD(
        "setProp27:", (NamedSetters::setText<TLFTQFillOrderViewController, &TLFTQFillOrderViewController::prop27>)))

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

namespace {

// The remark takes up to 15 characters (UTF-16 units).
constexpr size_t singleRemarkLimit = 15;

}

TLFTQFillOrderViewController::TLFTQFillOrderViewController() = default;

TLFTQFillOrderViewController::~TLFTQFillOrderViewController()
{
    // The timer is null until a countdown has been created, as are the request slots below until
    // their first use.
    if (timer)
        timer->invalidate();
    // The slots have different request types, so they are gathered as references to the common
    // base and cancelled in one loop. The conversion needs the full types, which the header only
    // forward declares.
    for (auto request : std::initializer_list<Ref<TLBaseDataRequest>> { reqToBuy, reqDetail, reqAddressList, reqSubmit,
             reqBeansRule, reqBalance, reqCancelBalance, reqWqd, reqSMS, reqTuloPoint, reqPointConvert,
             requestPictureCheckCode, requestPictureData }) {
        if (request)
            request->cancelRequest();
    }
}

std::string TLFTQFillOrderViewController::pageName() const
{
    // Every type other than group buy gets the flash-sale name. The same string is handed to the
    // screens opened from here as their prop27.
    return businessType == TLFillOrderBusinessTypeGroupBuy ? "购物流程:团购:填写订单" : "购物流程:抢购:填写订单";
}

void TLFTQFillOrderViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Its order, once paid, is not to be ordered again from the way back.
    isOrderMaker = true;
    view()->setBackgroundColor(grey(242));
    // Must run before the first appearance: the detail and address requests send
    // paramsBusinessType, which is filled here.
    initVariable();
    initNavView();
    req_tuloBeansUseRule();
}

// Also runs when a pushed screen is popped, so a payment, delivery, invoice, coupon or address
// choice made there shows up through the fresh read and needs no callback.
void TLFTQFillOrderViewController::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false, true);
    // Every appearance: a store page's entry adds its item again, so the cart holds it whatever happened meanwhile.
    if (isFromWap)
        reqCardSingleAdd();
    else
        req_mobileCheckoutDetailV2_URL();
}

void TLFTQFillOrderViewController::initVariable()
{
    allowGiftOutOfStock = "N";
    // businessType is copied at this point. An opener has to set it before the view loads, because
    // a later change would not reach the requests that send this object.
    paramsBusinessType = Json { { "businessType", businessType } };
}

void TLFTQFillOrderViewController::initNavView()
{
    createNavBarViewWithTitle("填写订单");
    createNavLeftBtnWithItem(
        std::string(), { self<TLFTQFillOrderViewController>(), &TLFTQFillOrderViewController::btnBackClick });
    TLBUITools::showBottomView(false, true);
}

void TLFTQFillOrderViewController::btnBackClick(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFTQFillOrderViewController::pushScreen(const Ref<UIViewController>& screen)
{
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(screen, true);
}

// Reading the order.

void TLFTQFillOrderViewController::reqCardSingleAdd()
{
    // Without a parameter object there is no item to add, so neither the add nor the detail read
    // that follows it is sent.
    if (!paramDict.is_object())
        return;
    auto count = JsonDescription::intValue(paramDict.value("buyCount", Json()));
    // The count is raised to at least 1 before it is used, so the tracked amount and the cart
    // request work with the same number.
    if (count < 1)
        count = 1;
    auto skuID = JsonField::plainDescription(paramDict, "skuID");
    auto price = JsonField::plainDescription(paramDict, "skuPromoPrice");
    // Count times price in decimal, so that the tracked amount is the one the page showed.
    auto amount = TLBMoneyCompute::mutiplyNumberWithString(
        price.empty() ? std::string("0") : price, std::optional<std::string_view>(std::to_string(count)));
    // With skuID 123, price 9.90 and count 2 the entry is ";123;2;19.80", and the shorter one
    // below is ";123". An empty price counts as 0. Filling mary_Products here is also what lets
    // requestSuccesss send the page state for this entry.
    maryTXDDProducts
        = Json::array({ ";" + skuID + ";" + std::to_string(count) + ";" + TLBMoneyCompute::twoPlaces(amount) });
    mary_Products = Json::array({ ";" + skuID });
    Json params { { "businessType", businessType }, { "skuID", skuID },
        { "goodsNo", JsonField::plainDescription(paramDict, "goodsNo") },
        { "salePromoItem", JsonField::plainDescription(paramDict, "salePromoItem") }, { "buyCount", count } };
    // This slot keeps one request object and reuses it, unlike the detail read, which makes a new
    // one each time. That is why the block below cancels before it sends.
    if (!reqToBuy)
        reqToBuy = std::make_shared<SBRequest>();
    // After the current pass of the run loop, so the appearance finishes first.
    DispatchQueue::main()->async([weakSelf = weakSelf<TLFTQFillOrderViewController>(), params] {
        // The block runs later and the screen may have been popped by then, so it is held weakly
        // and checked again. The parameters were copied into the block and do not depend on
        // paramDict any more.
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->reqToBuy)
            return;
        // A second appearance can queue another add before the first has answered. Cancelling
        // first keeps the two from running side by side on the same object.
        strongSelf->reqToBuy->cancelRequest();
        strongSelf->reqToBuy->reqWithViewParamsUrl(
            strongSelf->view(), params, CheckoutRequests::mobileURL("/order/cart/cartSingleAdd.jsp"),
            [weakSelf](TLBaseDataRequest&) {
                // The detail is read only after the add has succeeded; read earlier, it could
                // describe the cart as it was before this item.
                if (auto screen = weakSelf.lock())
                    screen->req_mobileCheckoutDetailV2_URL();
            },
            [weakSelf](TLBaseDataRequest&) {
                // The line to buy was not set: nothing to fill. Setting it again replaces the store's line, so
                // 重新加载 after a lost answer buys the goods once.
                if (auto screen = weakSelf.lock())
                    screen->showLoadDataFailedOnSelfAndReload(
                        reloadWhileAlive(screen, &TLFTQFillOrderViewController::reqCardSingleAdd));
            });
    });
}

void TLFTQFillOrderViewController::req_mobileCheckoutDetailV2_URL()
{
    auto request = std::make_shared<TLFMobileCheckoutDetailV2Request>();
    // Both handlers ask current() for the screen and stop when it gives none, so an answer that no
    // longer belongs to the page changes nothing.
    auto current
        = keepAsLatestRequest(self<TLFTQFillOrderViewController>(), &TLFTQFillOrderViewController::reqDetail, request);
    request->reqWithViewParamsUrl(
        view(), paramsBusinessType, request->getStrRequestURL(),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            // The request is captured weakly because it keeps this handler itself; a strong
            // capture would make it own itself and never be freed.
            auto request = weakRequest.lock();
            auto screen = current();
            if (request && screen)
                screen->requestSuccesss(request->idHandleredResult);
        },
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            // The order a lost submit made is no checkout any more.
            if (screen->lostSubmit.isPending()) {
                screen->askForLostOrder();
                return;
            }
            // Every appearance reads the order again: one shown already stays, and the failure is told over it; an
            // order that never came says why and offers the read again rather than an empty page.
            screen->showReadFailureKeepingContent(!screen->dictRusult_.empty(),
                reloadWhileAlive(screen, &TLFTQFillOrderViewController::req_mobileCheckoutDetailV2_URL));
        });
}

void TLFTQFillOrderViewController::requestSuccesss(const Json& reply)
{
    // A reply that is not an object leaves the order already on the page untouched.
    if (!reply.is_object())
        return;
    // A fill order never shows an order of nothing: its goods went into the order a lost submit made.
    if (lostSubmit.asksAfter(reply)) {
        // Returns before dictRusult_ is replaced, so the page keeps the last order it showed while
        // the lost one is being looked up.
        askForLostOrder();
        return;
    }
    hiddenWarningView();
    dictRusult_ = reply;
    // The table does not exist until initTableView below has run once, so its absence marks the
    // first usable reply. The page state is therefore sent once per screen at most, and this test
    // has to stay above initTableView.
    if (!sbTableView && mary_Products.is_array() && !mary_Products.empty())
        sendPageState();
    // Stands before the layout steps because they read isDisplayCode to choose the bar's height
    // and the table's.
    if (businessType == TLFillOrderBusinessTypeFlashSale)
        judgeCanShowDisplayCode();
    // The address and dictRusult_ have to be in place before the height methods, which work from
    // the last detail. The heights in turn have to be ready before the table is created or
    // reloaded, since plan() hands them out as they stand.
    dictAdress_ = reply.value("address", Json());
    addressHeight();
    shopGoodsListHeight();
    paymentMethodHeight();
    peiSongFangShiHeight();
    faPiaoXinXiHeight();
    youHuiQuanHeight();
    yuEHeight();
    wenQianDaiHeight();
    onLineHeight();
    storePointHeight();
    totalPriceHeight();
    initTableView();
    // Comes after the table. On the first reply initTableView lays out with no bar yet, and this
    // call creates the bar and runs the layout again for both.
    initDiBuView();
    if (auto message = JsonField::plainDescription(reply, "successMessage"); !message.empty())
        showToastWithMessage(message);
}

void TLFTQFillOrderViewController::sendPageState()
{
    TLFTQFillOrderBCL::trackStateWithFillOrderSubPageName(
        Json(), Json(prop27), mary_Products, static_cast<long>(businessType));
}

// The table and the bottom bar.

void TLFTQFillOrderViewController::initTableView()
{
    if (!sbTableView) {
        // The height of 100 is only a start value; layoutForCode sets the real one before this
        // method returns.
        createTableViewWithFrame(CGRectMake(0, 64, screenWidth(), 100), UITableViewStyle::Plain, false, false, true);
        sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
        sbTableView->setBackgroundColor(grey(242));
    } else {
        sbTableView->reloadData();
    }
    layoutForCode();
}

void TLFTQFillOrderViewController::layoutForCode()
{
    // Both follow every detail: a captcha asked for later must not cover the submit button.
    auto screenHeight = DeviceProfile::shared().screenHeight;
    // On a screen 667 points high the plain bar of 46 leaves the table 667 - 64 - 46 = 557 points
    // and starts at 621. With the captcha strip the bar takes 100, so the table gets 503 and the
    // bar starts at 567. The table's end and the bar's top meet in both cases.
    auto barTotal = isDisplayCode ? barWithCodeHeight : barHeight;
    if (sbTableView) {
        auto frame = sbTableView->frame();
        frame.size.height = screenHeight - 64 - barTotal;
        sbTableView->setFrame(frame);
    }
    if (imgvDiBu_)
        imgvDiBu_->setFrame(CGRectMake(0, screenHeight - barTotal, screenWidth(), barTotal));
}

void TLFTQFillOrderViewController::initDiBuView()
{
    auto width = screenWidth();
    // The bar is built once and its parts are kept. Later details only change the text and the
    // frames, so the button keeps its target and no second bar is stacked on the first.
    if (!imgvDiBu_) {
        auto bar = submitBarIn(*view(), JsonField::amount(dictRusult_, "payAmount"),
            { self<TLFTQFillOrderViewController>(), &TLFTQFillOrderViewController::submitOrderBtnClick }, 0);
        imgvDiBu_ = bar.bar;
        btnSubmit = bar.button;
        labShoudPayPrice = bar.amount;
        labShouldPayName = bar.caption;
        _barLine = hairlineIn(*imgvDiBu_, 0, 0, width);
    }
    // The bar's own views move down by the strip's height while the strip lies above them.
    double top = isDisplayCode ? codeStripHeight : 0;
    auto amount = "¥" + TLBMoneyCompute::twoPlacesOrUnknown(JsonField::amount(dictRusult_, "payAmount"));
    auto amountFont = UIFont::boldSystemFontOfSize(16);
    // The amount is right-aligned by its measured width, so the text has to be known before the
    // frames. On a width of 375 with an amount 60 wide, it starts at 375 - 100 - 12 - 60 = 203,
    // its caption at 133 and the button at 275. Rounding up keeps a fractional width from cutting
    // the last digit.
    auto amountWidth = std::ceil(TextMetrics::widthOfText(amount, *amountFont));
    auto amountX = width - 100 - 12 - amountWidth;
    labShoudPayPrice->setText(amount);
    labShoudPayPrice->setFrame(CGRectMake(amountX, top + 15, amountWidth, 16));
    if (labShouldPayName)
        labShouldPayName->setFrame(CGRectMake(amountX - 70, top + 15.5, 70, 15));
    btnSubmit->setFrame(CGRectMake(width - 100, top, 100, barHeight));
    _barLine->setFrame(CGRectMake(0, top, width, _barLine->frame().size.height));
    // The bar gets its final frame first, and the captcha strip is placed in it afterwards.
    layoutForCode();
    placeCodeStrip();
}

// Rows.

long TLFTQFillOrderViewController::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    return plan().rowsIn(section);
}

std::optional<CGFloat> TLFTQFillOrderViewController::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    return heightOfRow(indexPath.section(), indexPath.row());
}

FillOrderRowSupport::SectionPlan TLFTQFillOrderViewController::plan() const
{
    // Each inner list is a section and each number a row's height. The order is a contract with
    // tableViewCellForRowAtIndexPath and tableViewDidSelectRowAtIndexPath, which test literal
    // indices: section 3, for instance, is coupons, onLine, storePoint, yuE and wenQianDai as rows
    // 0 to 4. Moving an entry here means moving it there too.
    return { { addressHeight_ }, { isShowAll_ ? shopGoodsListAllShowHeight_ : shopGoodsListHeight_ },
        { paymentHeight_, peiSongFangShiHeight_, faPiaoXinXiHeight_ },
        { youHuiQuanHeight_, onLineHeight_, storePointHeight_, yuEHeight_, wenQianDaiHeight_ }, { 54 },
        { dingDanLieBiaoHeight_ } };
}

double TLFTQFillOrderViewController::heightOfRow(long section, long row) const { return plan().height(section, row); }

Ref<UITableViewCell> TLFTQFillOrderViewController::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    auto row = indexPath.row();
    auto height = heightOfRow(section, row);
    if (section == 0 && row == 0)
        return consigneeRow(tableView, "TLFPPTXDD_AddressCell", height, dictAdress_);
    if (section == 1 && row == 0) {
        auto cell = reusableCell<TLFTQGoodsCell>(tableView, "TLFTQGoodsCell");
        const auto* shops = list(dictRusult_, "shopCartInfoList");
        // Only the first shop's goods are drawn, which suits a single-item order. goods stays null
        // when the shop list is missing or empty, and the cell is then returned without being
        // filled.
        const auto* goods = shops && !shops->empty() ? list((*shops)[0], "shopGoodsList") : nullptr;
        if (goods && !goods->empty()) {
            Json info { { "orderProdCount", dictRusult_.value("orderProdCount", Json()) },
                { "orderAmount", dictRusult_.value("orderAmount", Json()) }, { "skuValue", strSkuValue_ } };
            cell->goodsCell(height, *goods, info, isShowAll_);
            // The cell keeps this callback and the screen keeps the table with its cells, so a
            // strong capture would tie them into a cycle and the screen would never be freed.
            cell->blockShowProm = [weakSelf = weakSelf<TLFTQFillOrderViewController>()](bool isShowAll) {
                auto strongSelf = weakSelf.lock();
                if (!strongSelf)
                    return;
                // The flag is set before the reload because plan() picks the collapsed or the full
                // goods height by it, and the reload asks for that height again. Section 1 alone
                // is reloaded, which leaves the remark field and the funds rows alone.
                strongSelf->isShowAll_ = isShowAll;
                if (strongSelf->sbTableView)
                    strongSelf->sbTableView->reloadSections({ 1 }, UITableViewRowAnimation::Fade);
            };
        }
        return cell;
    }
    if (section == 2 && row == 0)
        return paymentRow(tableView, "TLFPPTXDD_ZhiFuFSCell", height, dictRusult_);
    if (section == 2 && row == 1)
        return deliveryRow(tableView, "TLFPPTXDD_PeiSongFSCell", height, dictRusult_);
    if (section == 2 && row == 2)
        return invoiceRow(tableView, "TLFPPTXDD_FaPiaoXXCell", height, dictRusult_, 0);
    if (section == 4 && row == 0) {
        auto cell = reusableCell<TLFTQRemarkCell>(tableView, "TLFTQRemarkCell");
        // The field keeps what was typed across reloads: the cell is reused, and so is the field.
        if (remarkText != cell->remarkField) {
            remarkText = cell->remarkField;
            // The delegate call is what brings the length limit into play, and textField
            // recognises the field by comparing it with remarkText. Both must be updated together
            // when the table supplies another cell.
            remarkText->delegate = self<TLFTQFillOrderViewController>();
        }
        return cell;
    }
    // The coupon, funds and totals rows are drawn by their own methods into a plain cell. An index
    // that matches none of them gets that cell empty.
    auto cell = drawnRowCell("TLFTQFillOrderViewController_Drawn");
    if (section == 3) {
        switch (row) {
        case 0:
            youHuiQuanView(*cell, height);
            break;
        case 1:
            shanXingView(*cell, height);
            break;
        case 2:
            menDianJFView(*cell, height);
            break;
        case 3:
            yuEView(*cell, height);
            break;
        case 4:
            wenQianDaiView(*cell, height);
            break;
        default:
            break;
        }
    } else if (section == 5 && row == 0) {
        dingDanListView(*cell, height);
    }
    return cell;
}

void TLFTQFillOrderViewController::tableViewDidSelectRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    auto section = indexPath.section();
    auto row = indexPath.row();
    Ref<UIViewController> screen;
    if (section == 0 && row == 0) {
        // No screen can be chosen yet: the reply to this request decides between the address list
        // and the editor.
        req_order_addressList_URL();
        return;
    }
    if (section == 2 && row == 0) {
        auto payment = std::make_shared<TLFZhiFuFangShiVC>();
        payment->setBusinessType(businessType);
        screen = payment;
    } else if (section == 2 && row == 1) {
        auto delivery = std::make_shared<TLFPeiSongFangShiVC>();
        delivery->setBusinessType(businessType);
        screen = delivery;
    } else if (section == 2 && row == 2) {
        auto invoice = std::make_shared<TLFFaPiaoXinXiVC>();
        invoice->setBusinessType(businessType);
        screen = invoice;
    } else if (section == 3 && row == 0) {
        auto coupons = std::make_shared<TLFTQYouHuiQuanVC>();
        coupons->setBusinessType(businessType);
        screen = coupons;
    }
    // Rows that open nothing, such as the goods, the funds and the totals, end here after being
    // deselected.
    if (!screen)
        return;
    // The next screen learns which page it was opened from. The cast is needed because prop27
    // belongs to SBViewController, while screen is held as the platform's base type.
    if (auto* base = dynamic_cast<SBViewController*>(screen.get()))
        base->prop27 = pageName();
    pushScreen(screen);
}

void TLFTQFillOrderViewController::req_order_addressList_URL()
{
    auto request = std::make_shared<TLFAddressListRequest>();
    auto current = keepAsLatestRequest(
        self<TLFTQFillOrderViewController>(), &TLFTQFillOrderViewController::reqAddressList, request);
    request->reqWithViewParamsUrl(
        view(), paramsBusinessType, std::string(),
        [current, weakRequest = std::weak_ptr(request)](TLBaseDataRequest&) {
            auto request = weakRequest.lock();
            auto screen = current();
            if (!request || !screen)
                return;
            const auto& reply = request->idHandleredResult;
            auto addresses = reply.is_object() ? reply.value("addressList", Json()) : Json();
            // A missing, malformed or empty list is treated alike: the buyer has no address to
            // pick, so the editor opens at once in place of an empty list.
            if (addresses.is_array() && !addresses.empty()) {
                auto list = std::make_shared<TLPuTongShouHuoRenXinXiVC>();
                list->businessType = screen->businessType;
                list->prop27 = screen->pageName();
                list->addressList = addresses;
                auto currentAddress = reply.value("currentAddress", Json());
                // The list screen receives an object in every case, an empty one when the server
                // names no current address.
                list->currentAddress = currentAddress.is_object() ? currentAddress : Json::object();
                screen->pushScreen(list);
            } else {
                auto editor = std::make_shared<TLFPTBianJiShouHuoRenDiZhi>();
                editor->businessType = screen->businessType;
                editor->prop27 = screen->pageName();
                screen->pushScreen(editor);
            }
        },
        [current](TLBaseDataRequest&) { current(); });
}

// Text fields.

std::optional<bool> TLFTQFillOrderViewController::textField(
    UITextField& field, NSRange range, const std::string& string)
{
    // The new text is added to what the field holds: 14 characters plus 1 make 15 and pass, 15
    // plus 1 are refused. A deletion arrives as an empty string, so it still works at the limit. A
    // paste that goes over is refused whole, not shortened.
    if (remarkText && &field == remarkText.get())
        return Text::utf16Length(field.text()) + Text::utf16Length(string) <= singleRemarkLimit;
    if (menDianJFField_ && &field == menDianJFField_.get()) {
        // The field still holds the old text at this moment, so the edited text is built here for
        // the label. The range counts UTF-16 units, hence the conversion. With "120", location 1,
        // length 1 and "5" typed, the label reads "¥150红券".
        auto current = Text::toUtf16(field.text());
        // Location and length are clamped to the text, because replace throws when the position
        // lies past the end.
        auto location = std::min(range.location, current.size());
        current.replace(location, std::min(range.length, current.size() - location), Text::toUtf16(string));
        if (labMenDian)
            labMenDian->setText("¥" + Text::fromUtf16(current) + "红券");
        return true;
    }
    return true;
}

void TLFTQFillOrderViewController::textFieldDidBeginEditing(UITextField& field)
{
    // The points field starts empty on every edit.
    if (menDianJFField_ && &field == menDianJFField_.get())
        field.setText("");
}

// The SMS code reaches strVerifyCode_ only when editing ends, so whatever reads it has to make the
// field give up the keyboard first. The points label is written once more from the final text,
// which covers changes that did not pass through textField.
void TLFTQFillOrderViewController::textFieldDidEndEditing(UITextField& field)
{
    if (yanZhengMaField && &field == yanZhengMaField.get()) {
        strVerifyCode_ = field.text();
    } else if (menDianJFField_ && &field == menDianJFField_.get()) {
        if (labMenDian)
            labMenDian->setText("¥" + field.text() + "红券");
    }
}

std::optional<bool> TLFTQFillOrderViewController::textFieldShouldReturn(UITextField& field)
{
    // Giving up the keyboard also ends the editing, so the return key leads to
    // textFieldDidEndEditing and its value is stored there.
    field.resignFirstResponder();
    return true;
}

void TLFTQFillOrderViewController::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    // A touch outside the captcha field closes its keyboard. The field exists only once the strip
    // has been built, and the touch is still passed on to the base class.
    if (codeText)
        codeText->resignFirstResponder();
    SBViewController::touchesEnded(touches, event);
}
