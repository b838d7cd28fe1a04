// The goods page's pop-up sheets: tariff, smart buy, coupons, promotions, delivery area, freight and services; the
// area change that follows the area sheet, the shop jump and the review page.
#include "src/product/TLFPTGoodsDetailController.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLFAddressManagerView.h"
#include "src/checkout/area/TLFAddressViewShouHuoDiZhiModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/checkout/consignee/TLFMTShouHuoDiZhiRequest.h"
#include "src/network/LatestRequest.h"
#include "src/product/TLFPTGDFuWuDetailView.h"
#include "src/product/TLFPTGDPromDetailView.h"
#include "src/product/TLFPTGDSmartBuyView.h"
#include "src/product/TLFPTGDYunFeiCell.h"
#include "src/product/TLMPTGDFuWuData.h"
#include "src/product/TLMPTGDHWGShuiFei.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/product/TLMPTGDSmartBuyList.h"
#include "src/product/TLMPTGDYunFeiData.h"
#include "src/product/TLMPTGoodsDetailTicket.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/ClassRegistry.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

namespace {

// This tag links two methods: showAddressSelectView puts it on the area sheet, and
// closeAddressActionSheet finds the sheet by it among the page's subviews. Both must use the same
// value, or an open area sheet would not be found.
constexpr long long goodsSheetAddressTag = 1608171020;
constexpr double goodsSheetShare = 0.6;
constexpr double goodsSheetTitleHeight = 44;
constexpr double goodsSheetPromTitleHeight = 45;
constexpr double goodsSheetTicketTitleHeight = 63;

CGSize goodsSheetScreenSize() { return UIScreen::mainScreen()->bounds().size; }

// The object a row holds, when it is of the wanted class.
template <class Model>
Ref<Model> goodsSheetRowObject(const std::map<std::string, TLFPTGoodsDetailRowData>& rows, const char* className)
{
    // A missing row, a row without an object and an object of another class all end as null, so
    // callers have to handle null before they read from the result.
    auto found = rows.find(className);
    return found == rows.end() ? nullptr : std::dynamic_pointer_cast<Model>(found->second.object);
}

// The body below the sheet's top bar, the close button, and the sheet over the page.
void goodsSheetShow(TLCActionSheet& sheet, const Ref<UIView>& body, const Ref<UIView>& page)
{
    sheet.initMainViewWithView(body);
    sheet.initRightBtnWithImage(UIImage::imageNamed("ptgd_icon_close"));
    sheet.showInView(page, nullptr);
}

// A sheet of the page: tilting in, with a centred title unless the title is empty.
Ref<TLCActionSheet> goodsSheetWithTitle(const std::string& title, double topHeight)
{
    // An empty title builds no top bar and leaves topHeight unused. The caller then either adds
    // its own top view, as the coupon sheet does, or gives the whole share to the body.
    auto sheet = std::make_shared<TLCActionSheet>();
    sheet->initWithFrame(UIScreen::mainScreen()->bounds());
    sheet->setEnumAnimationType(1);
    if (!title.empty()) {
        sheet->initTopViewWithTitle(title, topHeight);
        sheet->setTitleTextAlignment(NSTextAlignment::Center);
    }
    return sheet;
}

}

void TLFPTGoodsDetailController::showShuiFeiShuoMingView()
{
    auto size = goodsSheetScreenSize();
    auto sheet = goodsSheetWithTitle("税费说明", goodsSheetTitleHeight);
    auto body = std::make_shared<UIView>();
    body->initWithFrame(CGRectMake(0, 0, size.width, size.height * goodsSheetShare - goodsSheetTitleHeight));
    body->setBackgroundColor(UIColor::whiteColor());
    auto label = std::make_shared<UILabel>();
    // The height starts at 0 because it depends on the text. Zero numberOfLines lets the text wrap
    // freely within the width, which leaves a margin of 15 on both sides: 345 on a screen 375
    // wide.
    label->initWithFrame(CGRectMake(15, 20, size.width - 30, 0));
    label->numberOfLines = 0;
    auto tariff = goodsSheetRowObject<TLMPTGDHWGShuiFei>(mdicCellDatas, "TLFPTGDShuiFeiCell");
    auto font = UIFont::systemFontOfSize(14);
    auto colour = UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1);
    label->setFont(font);
    label->setTextColor(colour);
    auto paragraph = std::make_shared<NSMutableParagraphStyle>();
    paragraph->lineSpacing = 3;
    // Without tariff data the text is empty and the sheet still opens. Font and colour are
    // repeated as attributes so that the attributed text carries them together with the line
    // spacing.
    label->setAttributedText(NSAttributedString::create(tariff ? tariff->desc : "",
        { { NSFontAttributeName, Value(font) }, { NSForegroundColorAttributeName, Value(colour) },
            { NSParagraphStyleAttributeName, Value(paragraph) } }));
    // Has to follow the text, since the label takes its final height from it.
    label->sizeToFit();
    body->addSubview(label);
    goodsSheetShow(*sheet, body, view());
}

void TLFPTGoodsDetailController::showCongMingGouInfo()
{
    auto size = goodsSheetScreenSize();
    auto sheet = goodsSheetWithTitle("", 0);
    auto smartBuy = std::make_shared<TLFPTGDSmartBuyView>();
    smartBuy->initWithFrame(CGRectMake(0, 0, size.width, size.height * goodsSheetShare));
    // The inventory and its item info may both be absent, in which case the price text passed on
    // is empty. modelPTGD itself is used unchecked, so it must be set before this sheet is opened.
    auto info = modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo : nullptr;
    smartBuy->handleData(modelPTGD->modelCurrentSku,
        goodsSheetRowObject<TLMPTGDSmartBuyList>(mdicCellDatas, "TLFPTGDCongMingGouCell"),
        info ? info->skuPriceDesc : "");
    goodsSheetShow(*sheet, smartBuy, view());
}

void TLFPTGoodsDetailController::showGetTicketView()
{
    auto size = goodsSheetScreenSize();
    auto& registry = ClassRegistry::shared();
    auto product = modelPTGD->modelProduct;
    auto isBbc = product && product->itemInfo ? product->itemInfo->isBbc : "";
    // Everything except "N" counts as type 1. That includes "Y" and the empty text used when the
    // product or its item info is missing.
    long long productType = isBbc != "N" ? 1 : 0;
    // The coupon list belongs to the coupons module, reached by name; without it no sheet opens.
    auto title = std::dynamic_pointer_cast<UIView>(registry.create("TLFGetYouHuiQuanView"));
    // A second instance of the same class: the first serves as the sheet's title bar and this one
    // as its body. They differ by the initialiser called on them below.
    auto list = std::dynamic_pointer_cast<UIView>(registry.create("TLFGetYouHuiQuanView"));
    if (!title || !list)
        return;
    auto titleFrame = CGRectMake(0, 0, size.width, goodsSheetTicketTitleHeight);
    title->setFrame(titleFrame);
    // A call by name takes its arguments as Value objects, so the rectangle is passed as text. The
    // real frame has already been set directly on the view.
    registry.performOn(*title, "initWithFrame:titleStr:productType:",
        { Value(NSStringFromCGRect(titleFrame)), Value(modelTicket ? modelTicket->merchantName : ""),
            Value(productType) });
    auto listFrame = CGRectMake(0, 0, size.width, size.height * goodsSheetShare - goodsSheetTicketTitleHeight);
    list->setFrame(listFrame);
    // With no ticket model an empty Value is passed instead of one wrapping a null reference.
    registry.performOn(*list, "initWithFrame:modelTicket:",
        { Value(NSStringFromCGRect(listFrame)), modelTicket ? Value(modelTicket) : Value() });
    registry.performOn(*list, "setIntProductType:", { Value(productType) });
    registry.performOn(*list, "setStrSkuId:", { Value(skuId) });
    // The area is the second address level only; an unset code or a missing address gives an empty
    // text.
    registry.performOn(
        *list, "setStrAreaId:", { Value(modelAddress ? modelAddress->addressLevelCode2.value_or("") : "") });
    // "Y" can only have come from product->itemInfo, so product is known to be set here and only
    // the shop information needs its own check.
    if (isBbc == "Y" && product->bbcShopInfo && !product->bbcShopInfo->bbcShopId.empty())
        registry.performOn(*list, "setStrDianPuID:", { Value(product->bbcShopInfo->bbcShopId) });
    registry.performOn(*list, "setVC:", { Value(self<TLFPTGoodsDetailController>()) });
    // The callback holds the page weakly, so it does not keep the page alive by itself. Once the
    // page is gone, a call does nothing.
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    // The row shows the coupons collected here at its next update.
    registry.performOn(*list, "setBlockLingJuan:", { Value(Value::Callback([weakSelf](const Values& arguments) {
        auto strongSelf = weakSelf.lock();
        // A call without arguments leaves the ticket already held by the page unchanged.
        if (strongSelf && !arguments.empty())
            strongSelf->modelTicket = arguments.front().objectAs<TLMPTGoodsDetailTicket>();
        return Value();
    })) });

    auto sheet = goodsSheetWithTitle("", 0);
    sheet->isShowTopLine = false;
    // The title view takes the place of the usual text bar. It is 63 high, so on a screen 800
    // points high the coupon list below it gets 480 - 63 = 417.
    sheet->initTopViewWithView(title);
    goodsSheetShow(*sheet, list, view());
}

void TLFPTGoodsDetailController::showPromDetailView()
{
    auto size = goodsSheetScreenSize();
    auto sheet = goodsSheetWithTitle("促销", goodsSheetPromTitleHeight);
    auto proms = std::make_shared<TLFPTGDPromDetailView>();
    proms->initWithFrame(CGRectMake(0, 0, size.width, size.height * goodsSheetShare - goodsSheetPromTitleHeight));
    auto found = mdicCellDatas.find("TLFPTGDPromEntranceCell");
    // Promotions sit in the row's own proms list and not in its object, so goodsSheetRowObject
    // cannot fetch them. A missing row gives an empty list. The table is reloaded afterwards to
    // show what was just set.
    proms->setPromList(found == mdicCellDatas.end() ? std::vector<Ref<TLMPTGDProm>> {} : found->second.proms);
    proms->tabvMain->reloadData();
    goodsSheetShow(*sheet, proms, view());
}

void TLFPTGoodsDetailController::showYunFeiDetailView()
{
    auto size = goodsSheetScreenSize();
    auto sheet = goodsSheetWithTitle("运费说明", goodsSheetTitleHeight);
    auto freight = std::make_shared<TLFPTGDYunFeiDetailView>();
    // The freight view gets the page's current address along with the row's data, which is null
    // when the row is missing or holds another class.
    freight->initWithFrame(CGRectMake(0, 0, size.width, size.height * goodsSheetShare), modelAddress,
        goodsSheetRowObject<TLMPTGDYunFeiData>(mdicCellDatas, "TLFPTGDYunFeiCell"));
    goodsSheetShow(*sheet, freight, view());
}

void TLFPTGoodsDetailController::showFuWuDetailView()
{
    auto size = goodsSheetScreenSize();
    auto sheet = goodsSheetWithTitle("服务说明", goodsSheetTitleHeight);
    auto services = std::make_shared<TLFPTGDFuWuDetailView>();
    auto data = goodsSheetRowObject<TLMPTGDFuWuData>(mdicCellDatas, "TLFPTGDFuWuCell");
    // Without service data the view is built from an empty list, and the sheet opens all the same.
    services->initWithFrame(CGRectMake(0, 0, size.width, size.height * goodsSheetShare - goodsSheetTitleHeight),
        data ? data->aryService : std::vector<Ref<TLMPTGDSupportService>> {});
    goodsSheetShow(*sheet, services, view());
}

// Opens the area sheet, after fetching the member's saved addresses if there is a login. Guests
// skip the request and get the sheet at once with an empty list.
void TLFPTGoodsDetailController::req_URL_ShouHuoDiZhi()
{
    if (!TLFBaseUserInfo::shared()->isLogined) {
        showAddressSelectView({});
        return;
    }
    auto request = std::make_shared<TLFProfileAddressListRq>();
    // Both callbacks obtain the page through latest(); when it returns none, the reply is dropped
    // and no sheet opens.
    auto latest = keepAsLatestRequest(
        self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::reqShouHuoDiZhi, request);
    request->setIsNotShowToastView(true);
    request->reqWithView(
        view(),
        [latest](TLBaseDataRequest& finished) {
            // The cast relies on the finished request being the TLFProfileAddressListRq created
            // above; change both together.
            if (auto strongSelf = latest())
                strongSelf->showAddressSelectView(static_cast<TLFProfileAddressListRq&>(finished).maryDiZhi);
        },
        [latest](TLBaseDataRequest&) {
            // A failed request still opens the sheet, only without saved addresses, so that an
            // area can be chosen anyway.
            if (auto strongSelf = latest())
                strongSelf->showAddressSelectView({});
        });
}

void TLFPTGoodsDetailController::showAddressSelectView(
    const std::vector<Ref<TLFAddressViewShouHuoDiZhiListModel>>& addresses)
{
    // An area sheet may already be open when the address reply arrives; closing it first keeps a
    // second one from being stacked on top.
    closeAddressActionSheet();
    auto size = goodsSheetScreenSize();
    Json codes = Json::array();
    if (modelAddress) {
        for (auto* code : { &modelAddress->addressLevelCode1, &modelAddress->addressLevelCode2,
                 &modelAddress->addressLevelCode3, &modelAddress->addressLevelCode4 }) {
            // Unset and empty levels are left out, so the array may have fewer than four entries.
            // Codes "A", "B", unset and "" give ["A", "B"]; with no address the array stays empty.
            if (*code && !(*code)->empty())
                codes.push_back(**code);
        }
    }
    // The panel is shown inside the page's view, so callbacks that owned the page could form a
    // reference cycle. Each one locks the weak reference and does nothing if the page has gone.
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    auto panel = std::make_shared<TLFAddressManagerView>();
    panel->initWithManagerView(
        addresses, codes, CGRectMake(0, 0, size.width, size.height * goodsSheetShare), 1, 0,
        [weakSelf] {
            // This path stores nothing itself: it closes the sheet and takes over whatever address
            // TLLocationManager now prefers.
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->closeAddressActionSheet();
                strongSelf->refreshAddressData();
            }
        },
        [weakSelf](const Json& levels) {
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->closeAddressActionSheet();
                // The chosen levels must be saved before the refresh, because refreshAddressData
                // reads the address back from TLLocationManager and would otherwise pick up the
                // previous one.
                TLLocationManager::saveAddress4Level(levels);
                strongSelf->refreshAddressData();
            }
        },
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->closeAddressActionSheet();
        });
    address4levelView = panel;
    auto sheet = goodsSheetWithTitle("", 0);
    sheet->tag = goodsSheetAddressTag;
    // goodsSheetShow is bypassed, so this sheet gets no close button from it; the panel's last
    // callback closes the sheet without changing the area.
    sheet->initMainViewWithView(panel);
    sheet->showInView(view(), nullptr);
}

void TLFPTGoodsDetailController::closeAddressActionSheet()
{
    auto page = view();
    if (!page)
        return;
    // A sheet still sliding away keeps its tag until it leaves, so the open one is looked for among them.
    auto subviews = page->subviews();
    // The loop runs over a copy of the subview list, so a sheet that leaves the page while closing
    // does not disturb the iteration.
    for (auto& subview : subviews) {
        auto sheet = std::dynamic_pointer_cast<TLCActionSheet>(subview);
        if (sheet && sheet->tag == goodsSheetAddressTag && sheet->isVisible)
            sheet->close(nullptr);
    }
}

void TLFPTGoodsDetailController::refreshAddressData()
{
    // Comes first so that the steps below run with the new address in place. The coupon and
    // freight sheets also read modelAddress when they open, and so follow the change.
    modelAddress = TLLocationManager::getPrefreceAddressModel();
    updateSongZhiData();
    // Cleared before the inventory is requested again, so the text from before the area change is
    // no longer in the model when the request starts.
    modelPTGD->strTeleNum.clear();
    req_URL_Inventory();
}

// The shop row's data is the product's shop information, which the bar's shop button opens too.
void TLFPTGoodsDetailController::toDianPuHomePage() { jumpDianPuViewController(); }

Ref<UIViewController> TLFPTGoodsDetailController::pingJiaListVC()
{
    // The review controller is created by name on first use and then reused. If creation fails the
    // member stays null, so callers must check the result, and the next call tries again.
    if (!vcPingJiaList)
        vcPingJiaList
            = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFPTGDPingJiaListVC"));
    return vcPingJiaList;
}

void TLFPTGoodsDetailController::loadPingJiaList(bool isOrderShow)
{
    // The page scrolls to index 2 even if no review controller can be created; only the request is
    // skipped then.
    scrollViewBaseWithIndex(2);
    if (auto reviews = pingJiaListVC())
        ClassRegistry::shared().performOn(*reviews, "req_URL_AppraiseWithGoodsNo:isOnlyFirstRequest:isOrderShow:",
            { Value(goodsNo), Value(false), Value(isOrderShow) });
}

void TLFPTGoodsDetailController::clickPingJiaCellAndSubViews() { loadPingJiaList(false); }
