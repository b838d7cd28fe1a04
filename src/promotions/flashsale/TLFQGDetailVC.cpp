/*
 * Builds the goods page and keeps it in step with one page model, modelFrameDetail. Loading the
 * view prepares the state and the views, then sends the goods request; the table shows no sections
 * until a model is set. After that, each entry of maryCellHeight is a section with a single row,
 * and its kind decides the cell, the header gap and what a tap does. Picking another SKU swaps the
 * model and asks for stock again, while confirming an area only asks for stock. The list and the
 * graphic details sit one below the other in a background scroll view, and the page moves between
 * them by setting its offset.
 */
#include "src/promotions/flashsale/TLFQGDetailVC.h"

#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/product/TLPuTongGoodXinXiVC.h"
#include "src/product/TLShangPinPingJiaVC.h"
#include "src/promotions/flashsale/TLCQGAttachInfoView.h"
#include "src/promotions/flashsale/TLCQGBottomStatusView.h"
#include "src/promotions/flashsale/TLCQGImgPhotoView.h"
#include "src/promotions/flashsale/TLCQGPushTipView.h"
#include "src/promotions/flashsale/TLFQGDetailAddressTool.h"
#include "src/promotions/flashsale/TLFQGDetailDiZhiCell.h"
#include "src/promotions/flashsale/TLFQGDetailDianPuCell.h"
#include "src/promotions/flashsale/TLFQGDetailGoodsInfoCell.h"
#include "src/promotions/flashsale/TLFQGDetailPingJiaCell.h"
#include "src/promotions/flashsale/TLFQGDetailRequest.h"
#include "src/promotions/flashsale/TLMQGDetailData.h"
#include "src/promotions/flashsale/TLMQGDetailFrame.h"
#include "src/promotions/flashsale/TLMQGDetailGoodsInfoData.h"
#include "src/promotions/flashsale/TLMQGDetailPingJiaData.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

// Makes the listed properties and schemeData reachable by name, so renaming one of these strings
// breaks callers that look it up at run time.
TULO_REGISTER_CLASS(TLFQGDetailVC, TULO_PROPERTY(strRushBuyId), TULO_PROPERTY(activityName), TULO_PROPERTY(prop27),
    TULO_PROPERTY(dicMaiMa), TULO_METHOD("schemeData:dataWithURL:", [](TLFQGDetailVC& screen, const Values& arguments) {
        // A call with no argument, or with one that isn't JSON, is ignored and leaves strRushBuyId
        // as it was.
        if (!arguments.empty() && arguments[0].json())
            screen.schemeData(*arguments[0].json());
        return Value();
    }))

namespace {

// The height of the page's list: the screen less the bar and the bottom bar.
double qgDetailListHeight() { return ControlStyle::screenHeight() - TLFQGDetailVC::bottomBarHeight - 64; }

bool qgDetailIsWebAddress(const std::string& url)
{
    auto lower = url;
    for (auto& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}

// Works on the slots directly: the reqQG... accessors would put a fresh request into each slot
// while the page is being destroyed.
TLFQGDetailVC::~TLFQGDetailVC()
{
    if (_reqQGGoodsDetail)
        _reqQGGoodsDetail->cancelRequest();
    if (_reqQGInventory)
        _reqQGInventory->cancelRequest();
    if (_reqQGGuessLike)
        _reqQGGuessLike->cancelAllRequest();
}

void TLFQGDetailVC::schemeData(const Json& data)
{
    // Null data keeps the id unset, which is not the same as the empty id that other data without
    // a usable value gives. A numeric id is turned into text, so 123 becomes "123".
    if (data.is_null())
        return;
    auto found = data.is_object() ? data.find("strRushBuyId") : data.end();
    if (data.is_object() && found != data.end() && found->is_string())
        strRushBuyId = found->get<std::string>();
    else if (data.is_object() && found != data.end() && found->is_number())
        strRushBuyId = JsonDescription::jsonText(*found);
    else
        strRushBuyId = "";
}

void TLFQGDetailVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initVariable();
    initViews();
    // Sent last, so the table and the box id are in place before a reply is applied.
    req_GoodsDetail_URL_Type(TLFQGDetailRequest::goodsDisplayKind);
}

void TLFQGDetailVC::initVariable()
{
    // Becomes the first part of the recommendation position sent along when a guess-you-like item
    // is opened.
    strBoxid = "box221";
    TLFQGDetailAddressTool::qgDetailAddressIsNeedUpdate(true, nullptr);
}

void TLFQGDetailVC::initViews()
{
    initMainViews();
    initNavView();
}

void TLFQGDetailVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Done on each appearance and not once at loading, so the bottom view is hidden again after
    // returning from a pushed screen.
    TLBUITools::showBottomView(false);
}

void TLFQGDetailVC::initNavView()
{
    createNavBarViewWithTitle("抢购商品");
    createNavLeftBtnWithItem(SBNavItem(UIImage::imageNamed("goodsdetail_btn_back2")),
        TLBControlAction { self<TLFQGDetailVC>(), &TLFQGDetailVC::btnClickBack });
    btnMore = superNavBarView->btnRight44_44();
    btnMore->setNorImg(UIImage::imageNamed("Details_Btn_More_normal"));
    btnMore->accessibilityLabel = "更多";
    btnMore->setTarget(TLBControlAction { self<TLFQGDetailVC>(), &TLFQGDetailVC::btnClick2More });
    superNavBarView->setAryRightBtns({ btnMore });
}

void TLFQGDetailVC::initMainViews()
{
    foreverFullScreenFit();
    auto background = scrvBackground();
    double width = ControlStyle::screenWidth();
    auto table = TLBTableView::getWithFrame(CGRectMake(0, 0, width, qgDetailListHeight()), self());
    table->showsVerticalScrollIndicator = false;
    sbTableView = table;
    background->addSubview(table);
}

void TLFQGDetailVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

Ref<UIScrollView> TLFQGDetailVC::scrvBackground()
{
    // The slot is weak because the superview owns the scroll view; the strong local keeps it alive
    // until it has been added.
    if (auto existing = _scrvBackground.lock())
        return existing;
    auto scroll = std::make_shared<UIScrollView>();
    // Fills the space between the bars: on a 667-point screen the height is 667 - 53 - 64 = 550,
    // so it runs from 64 to 614, where the 53-point bottom bar begins. The table uses the same
    // height, which makes it exactly one page of this scroll view.
    scroll->initWithFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), qgDetailListHeight()));
    scroll->pagingEnabled = true;
    scroll->bounces = false;
    scroll->showsVerticalScrollIndicator = false;
    scroll->showsHorizontalScrollIndicator = false;
    // Only the page moves it, by its offset: a finger scrolls the list or the details inside it.
    scroll->scrollEnabled = false;
    scroll->setContentInset(UIEdgeInsets {});
    view()->addSubview(scroll);
    _scrvBackground = scroll;
    return scroll;
}

Ref<TLCQGImgPhotoView> TLFQGDetailVC::viewImgPhoto()
{
    if (auto existing = _viewImgPhoto.lock())
        return existing;
    double width = ControlStyle::screenWidth();
    auto strip = TLCQGImgPhotoView::imgPhotoViewWithFrame(CGRectMake(0, 0, width, width));
    // The page's table holds the strip and the strip holds this block, so capturing the page
    // strongly would form a cycle and neither would be freed. The other blocks given to views here
    // are weak for the same reason.
    WeakRef<TLFQGDetailVC> weakSelf = self<TLFQGDetailVC>();
    strip->setBlockPush2XiangQing([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->gotoGoodsInfoView();
    });
    if (sbTableView)
        sbTableView->setTableHeaderView(strip);
    _viewImgPhoto = strip;
    return strip;
}

Ref<TLCQGBottomStatusView> TLFQGDetailVC::imgvBottomStatus()
{
    // Reading this is not free of effects: the first call also adds the bar to the page. Code that
    // only wants to know whether a bar exists should lock _imgvBottomStatus.
    if (auto existing = _imgvBottomStatus.lock())
        return existing;
    auto bar = TLCQGBottomStatusView::qgBottomStatusViewWithSuperViewSize(
        CGSizeMake(ControlStyle::screenWidth(), ControlStyle::screenHeight()));
    WeakRef<TLFQGDetailVC> weakSelf = self<TLFQGDetailVC>();
    bar->blockBtn2QG = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->buyAction();
    };
    // Added to the page's own view and not to the scrolling background, so it stays in place while
    // the list and the details move.
    view()->addSubview(bar);
    _imgvBottomStatus = bar;
    return bar;
}

Ref<TLCQGPushTipView> TLFQGDetailVC::viewPushTip2Top()
{
    if (auto existing = _viewPushTip2Top.lock())
        return existing;
    WeakRef<TLFQGDetailVC> weakSelf = self<TLFQGDetailVC>();
    auto tip = TLCQGPushTipView::qgPushTipViewWithBlock([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnClickPushUpScrollView();
    });
    // The tip becomes the table's footer, so it comes after the last row and takes part in the
    // content height that scrollViewDidScroll measures.
    if (sbTableView)
        sbTableView->setTableFooterView(tip);
    _viewPushTip2Top = tip;
    return tip;
}

Ref<TLCQGAttachInfoView> TLFQGDetailVC::viewAttachInfo()
{
    if (auto existing = _viewAttachInfo.lock()) {
        existing->req_WebData_URLWithGoodsInfoData(goodsEntry());
        return existing;
    }
    auto details = TLCQGAttachInfoView::qgAttachInfoViewWithParams(goodsEntry());
    auto background = scrvBackground();
    auto frame = details->frame();
    // Puts the details directly below the list inside the background: with a 550-point table they
    // start at y 550, the offset that btnClickPushUpScrollView moves to.
    frame.origin.y = sbTableView ? sbTableView->frame().size.height : 0;
    details->setFrame(frame);
    background->addSubview(details);
    WeakRef<TLFQGDetailVC> weakSelf = self<TLFQGDetailVC>();
    // This way back jumps to the list at once and leaves the list's own scroll position alone; the
    // button below animates and also returns the list to its top.
    details->setBlockScroll2Top([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->scrvBackground()->setContentOffset(CGPointMake(0, 0));
    });
    details->setBlockBtnClick2Top([weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // The animation captures the weak reference again, so it doesn't keep a closed page alive.
        UIView::animateWithDuration(0.3, [weakSelf] {
            if (auto screen = weakSelf.lock()) {
                screen->scrvBackground()->setContentOffset(CGPointMake(0, 0));
                if (screen->sbTableView)
                    screen->sbTableView->setContentOffset(CGPointMake(0, 0));
            }
        });
    });
    _viewAttachInfo = details;
    return details;
}

std::string TLFQGDetailVC::rushBuyIdText() const
{
    // Takes the id as text or as a number, since both the property and the route can set it; null
    // or any other JSON type gives "".
    if (strRushBuyId.is_string())
        return strRushBuyId.get<std::string>();
    return strRushBuyId.is_number() ? JsonDescription::jsonText(strRushBuyId) : std::string();
}

const Ref<TLMQGDetailGoodsInfoData>& TLFQGDetailVC::goodsEntry() const
{
    // Gives the function a lasting null to refer to when there is no model. Otherwise the result
    // refers to a field inside the current model, so a caller must not go on using it after
    // modelFrameDetail is replaced; copy the Ref if it has to last longer.
    static const Ref<TLMQGDetailGoodsInfoData> none;
    return modelFrameDetail ? modelFrameDetail->modelGoodsDetailData : none;
}

std::optional<unsigned long> TLFQGDetailVC::kindOfSection(long section) const
{
    // The single bounds check for sections. The table may ask about an index from before a model
    // change, and the callers rely on the empty result instead of checking again. The negative
    // test comes before the cast, which would turn -1 into a huge index.
    if (!modelFrameDetail || section < 0 || static_cast<size_t>(section) >= modelFrameDetail->maryCellHeight.size())
        return std::nullopt;
    return modelFrameDetail->maryCellHeight[static_cast<size_t>(section)].kind;
}

std::optional<long> TLFQGDetailVC::numberOfSectionsInTableView(UITableView&)
{
    return modelFrameDetail ? static_cast<long>(modelFrameDetail->maryCellHeight.size()) : 0;
}

long TLFQGDetailVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

std::optional<CGFloat> TLFQGDetailVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // A value here also proves that modelFrameDetail is set and the index is in range, so the next
    // access needs no check of its own.
    if (!kindOfSection(indexPath.section()))
        return 0;
    return modelFrameDetail->maryCellHeight[static_cast<size_t>(indexPath.section())].height;
}

std::optional<CGFloat> TLFQGDetailVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The goods and delivery rows get almost no gap above them, so they join what comes before;
    // other sections, including an unknown one, get 15 points.
    auto kind = kindOfSection(section);
    if (kind && (*kind == TLMQGDetailFrame::goodsInfoRow || *kind == TLMQGDetailFrame::diZhiRow))
        return 0.01;
    return 15;
}

Ref<UIView> TLFQGDetailVC::tableViewViewForHeaderInSection(UITableView& tableView, long section)
{
    auto header = std::make_shared<UIView>();
    // Asks the height method instead of repeating its rule, so the view and the space reserved for
    // it can't drift apart.
    auto height = tableViewHeightForHeaderInSection(tableView, section).value_or(0);
    header->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), height));
    header->setBackgroundColor(UIColor::clearColor());
    return header;
}

Ref<UITableViewCell> TLFQGDetailVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // Cells are given their state from the page each time they are asked for, so reloadData is
    // enough to show a new model, quantity or recommendation list.
    auto kind = kindOfSection(indexPath.section());
    if (!kind)
        return nullptr;
    switch (*kind) {
    case TLMQGDetailFrame::goodsInfoRow: {
        auto cell = TLFQGDetailGoodsInfoCell::qgDetailGoodsInfoCellInTableView(tableView);
        cell->setModelDetailFrame(modelFrameDetail);
        return cell;
    }
    case TLMQGDetailFrame::guiGeRow: {
        auto cell = TLFQGDetailGuiGeCell::qgDetailGuiGeCellInTableView(tableView);
        cell->delegateGuiGe = self<TLFQGDetailVC>();
        cell->setIsDivider(false);
        // The quantity lives on the page, not in the cell, because the SKU sheet changes the same
        // value.
        cell->setIntGoodsCount(intGoodsCount);
        cell->setModelDetailFrame(modelFrameDetail);
        return cell;
    }
    case TLMQGDetailFrame::diZhiRow: {
        auto cell = TLFQGDetailDiZhiCell::qgDetailDiZhiCellInTableView(tableView);
        cell->setModelDetailFrame(modelFrameDetail);
        cell->setIsDivider(false);
        return cell;
    }
    case TLMQGDetailFrame::pingJiaRow: {
        auto cell = TLFQGDetailPingJiaCell::qgDetailPingJiaCellInTableView(tableView);
        cell->setModelDetailFrame(modelFrameDetail);
        cell->setIsDivider(false);
        return cell;
    }
    case TLMQGDetailFrame::dianPuRow: {
        auto cell = TLFQGDetailDianPuCell::qgDetailDianPuCellInTableView(tableView);
        cell->setModelDetailFrame(modelFrameDetail);
        cell->setIsDivider(false);
        return cell;
    }
    case TLMQGDetailFrame::moreLikeRow: {
        auto cell = TLFQGDetailMoreLikeCell::qgDetailMoreLikeCellInTableView(tableView);
        cell->delegateMoreLike = self<TLFQGDetailVC>();
        cell->setIsDivider(false);
        // The recommendations come from aryGuessLike and not from the page model, since they
        // arrive with their own request.
        cell->setAryMoreLike(aryGuessLike);
        return cell;
    }
    default:
        return nullptr;
    }
}

void TLFQGDetailVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto kind = kindOfSection(indexPath.section());
    if (!kind)
        return;
    switch (*kind) {
    case TLMQGDetailFrame::goodsInfoRow:
        // Runs the block the photo strip itself uses, so both open the same screen. It locks the
        // slot instead of calling viewImgPhoto(), which would create a strip just because of a
        // tap.
        if (auto strip = _viewImgPhoto.lock(); strip && strip->blockPush2XiangQing)
            strip->blockPush2XiangQing();
        break;
    case TLMQGDetailFrame::guiGeRow:
        if (haveMoreSkus())
            gotoSkuSelectView();
        break;
    case TLMQGDetailFrame::diZhiRow:
        gotoInventoryStoreAddressView();
        break;
    case TLMQGDetailFrame::pingJiaRow:
        gotoPingJiaView();
        break;
    case TLMQGDetailFrame::dianPuRow:
        gotoDianPuVC();
        break;
    // The guess-you-like row ends here: its goods report their taps through
    // tldOpQGDetailMoreLikeCell.
    default:
        break;
    }
}

bool TLFQGDetailVC::haveMoreSkus() const { return modelFrameDetail && modelFrameDetail->haveMoreSkus(); }

void TLFQGDetailVC::gotoGoodsInfoView()
{
    auto& goods = goodsEntry();
    if (!goods)
        return;
    auto screen = std::make_shared<TLPuTongGoodXinXiVC>();
    screen->dataDict = Json { { "skuPriceDesc", goods->skuGrouponPriceDesc }, { "skuName", goods->skuName } };
    std::string image;
    // The shape is checked step by step because front() on an empty array is undefined. If the
    // first picture has no text under sourceImgUrl, the screen gets an empty image address.
    if (goods->goodsImgUrlList.is_array() && !goods->goodsImgUrlList.empty()
        && goods->goodsImgUrlList.front().is_object()) {
        auto source = goods->goodsImgUrlList.front().find("sourceImgUrl");
        if (source != goods->goodsImgUrlList.front().end() && source->is_string())
            image = source->get<std::string>();
    }
    screen->strImagUrl = image;
    screen->goodsNo = goods->goodsNo;
    screen->curSkuId = goods->skuID;
    if (auto navigation = navigationController())
        navigation->pushViewController(screen, true);
}

void TLFQGDetailVC::gotoPingJiaView()
{
    auto& goods = goodsEntry();
    auto screen = std::make_shared<TLShangPinPingJiaVC>();
    // Without a goods entry the review screen still opens, with an empty goodsId.
    screen->goodsId = goods ? goods->goodsNo : std::string();
    if (auto navigation = navigationController())
        navigation->pushViewController(screen, true);
}

// Tries the shop's web page first, then the shop screen, then shows the failure toast. A shop of
// type "1" whose address isn't a web address falls through to the second step, and is opened there
// if it has a bbcShopId.
void TLFQGDetailVC::gotoDianPuVC()
{
    auto shop = modelDianPu;
    // Only a web address opens as a page: a shop's address from the reply never reaches the other jump kinds.
    if (shop && shop->shopType == "1" && !shop->fnShopUrl.empty() && qgDetailIsWebAddress(shop->fnShopUrl)) {
        auto model = std::make_shared<TLFSchemeModel>();
        model->strURL = shop->fnShopUrl;
        std::make_shared<TLFSchemeVC>()->initSchemeVC(self(), model, Json());
        return;
    }
    if (shop && !shop->bbcShopId.empty()) {
        // The screen is created by its registered name, so this code needs no header for it. An
        // unknown name or a class that isn't a view controller leaves the pointer null and ends in
        // the toast.
        auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLDPHomeVC"));
        auto navigation = navigationController();
        if (screen && navigation) {
            // The shop id is handed over before the push, so the screen has it by the time it is
            // shown.
            ClassRegistry::shared().performOn(*screen, "initWithMerchantId:", { Value(shop->bbcShopId) });
            navigation->pushViewController(screen, true);
            return;
        }
    }
    showToast(loadFailedText);
}

void TLFQGDetailVC::tldOpQGDetailMoreLikeCell(
    TLFQGDetailMoreLikeCell&, const Ref<TLMBigDataProductInfo>& productInfoModel, long index)
{
    if (!productInfoModel)
        return;
    // The position joins the box id, the item's group and its index: group "g" at index 2 gives
    // "box221-g-0_2".
    GoodsPage::open(navigationController(),
        { .goodsNo = productInfoModel->pid,
            .skuId = productInfoModel->sid,
            .strRecommendPostion = strBoxid + "-" + productInfoModel->strGroupID() + "-0_" + std::to_string(index),
            .prop27 = "抢购详情:猜你喜欢" });
}

void TLFQGDetailVC::tldOpQGDetailGuiGeCell(TLFQGDetailGuiGeCell&, std::uint64_t currentCount)
{
    intGoodsCount = currentCount;
}

void TLFQGDetailVC::tldOpQGDetailCountBtnClick(TLFQGDetaiSkuView&, std::uint64_t currentCount)
{
    intGoodsCount = currentCount;
}

void TLFQGDetailVC::tldOpQGDetailSkuBtnClickWithmodelFrameDetail(TLFQGDetaiSkuView&, const Ref<TLMQGDetailFrame>& frame)
{
    if (!frame)
        return;
    // The whole model is replaced, so the list, the bottom bar and the id have to follow the new
    // entry. strRushBuyId is changed with it so that a later goods request asks for the chosen
    // item and not the one the page was opened with.
    modelFrameDetail = frame;
    if (frame->modelGoodsDetailData) {
        strRushBuyId = frame->modelGoodsDetailData->grouponActivityId;
        imgvBottomStatus()->setModelDetailGoodsInfo(frame->modelGoodsDetailData);
    }
    // The stock known so far belongs to the previous SKU, so it is asked for again.
    requestQGInventory();
}

void TLFQGDetailVC::tldOpQGDetailSkuBtnClickSender(TLFQGDetaiSkuView&, const Ref<NSObject>&) { buyAction(); }

void TLFQGDetailVC::tldOpQGDetailSkuChoiceIncomplete(TLFQGDetaiSkuView&)
{
    // Only redraws the rows; the model, the id and the stock stay as they are until a full choice
    // is made.
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFQGDetailVC::gotoSkuSelectView()
{
    double width = ControlStyle::screenWidth();
    auto sheet = std::make_shared<TLFQGDetaiSkuView>();
    sheet->initWithFrame(CGRectMake(0, 0, width, 0.6 * ControlStyle::screenHeight()));
    sheet->setDelegateSkuView(self<TLFQGDetailVC>());
    // The sheet starts from the page's quantity and reports changes back through
    // tldOpQGDetailCountBtnClick, so the row and the sheet agree after closing.
    sheet->setIntGoodsCount(intGoodsCount);
    sheet->setDic(priFuncAssemblySkuViewParamsFromNet(false));
    viewSku = sheet;
    auto actionSheet = std::make_shared<TLCActionSheet>();
    actionSheet->initWithFrame(CGRectZero);
    actionSheet->initMainViewWithView(sheet);
    actionSheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    actionSheet->setEnumAnimationType(1);
    // The page holds the action sheet in skuActionSheet and the sheet holds this block, so a
    // strong capture would keep both alive for as long as the sheet isn't closed.
    WeakRef<TLFQGDetailVC> weakSelf = self<TLFQGDetailVC>();
    actionSheet->setBlockCloseCompletion([weakSelf](auto&&...) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // A choice left incomplete in the sheet buys nothing: the 规格 row names the page's SKU again.
        if (strongSelf->viewSku)
            strongSelf->viewSku->restorePageChoice();
        // Cleared only after restorePageChoice, which still needs the sheet. From here the page no
        // longer holds either view.
        strongSelf->viewSku = nullptr;
        strongSelf->skuActionSheet = nullptr;
        // The pictures, the rows and the recommendations are refreshed after the choice is
        // settled, so all three follow the entry the page ended up with.
        if (auto& goods = strongSelf->goodsEntry())
            strongSelf->viewImgPhoto()->showImgPhotoWithWebImages(goods->goodsImgUrlList);
        if (strongSelf->sbTableView)
            strongSelf->sbTableView->reloadData();
        strongSelf->req_GoodsDetail_URL_Type(2);
    });
    skuActionSheet = actionSheet;
    actionSheet->showInView(view(), nullptr);
}

void TLFQGDetailVC::gotoInventoryStoreAddressView()
{
    auto address = TLFQGDetailAddressTool::qgDetailAddress();
    address->currentLevel = 3;
    auto picker = std::make_shared<TLAddress4levelView>();
    picker->init();
    picker->setAddressRequestType(1);
    picker->showAddressViewWith(address);
    picker->setConfirmDelegate(self<TLFQGDetailVC>());
    // The page keeps the picker it opened last; opening another replaces it here.
    address4levelView = picker;
}

void TLFQGDetailVC::addressSelectDidConfirmAddress(const Ref<TLAddressModel>& address)
{
    // The area is saved before the notification and the stock request, so whoever reads the saved
    // area in response finds the new one. A null address saves nothing, but the notification and
    // the request still go out.
    if (address)
        TLLocationManager::addressSaveWithModel(*address, true);
    NSNotificationCenter::defaultCenter().postNotificationName("goodsDetailAddressChange");
    requestQGInventory();
}

void TLFQGDetailVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    // The page can be told about scrolling in views other than its list; only the list's own
    // movement may open the details.
    if (!sbTableView || &scrollView != sbTableView.get() || isScroll2AttachView)
        return;
    // The offset at which the list's end has been pulled up by pullUpDistance: with 1200 points of
    // content in a 550-point table it is 1200 - 550 + 90 = 740, so 739 does nothing and 740 opens
    // the details.
    double limit = scrollView.contentSize().height - scrollView.frame().size.height + pullUpDistance;
    if (scrollView.contentOffset().y >= limit) {
        // Set before the call because scroll events keep coming while the finger pulls; without it
        // each of them would start the opening again.
        isScroll2AttachView = true;
        btnClickPushUpScrollView();
    }
}

void TLFQGDetailVC::btnClickPushUpScrollView()
{
    if (!sbTableView || !goodsEntry())
        return;
    // Fetched before the sizes are worked out, since its height is part of the content size. For
    // an existing view this also reloads its pages for the current entry.
    auto details = viewAttachInfo();
    auto background = scrvBackground();
    double height = sbTableView->frame().size.height;
    // The content has to cover both parts before the offset moves: a 550-point list and 550-point
    // details give 1100, and offset 550 then shows exactly the details.
    background->setContentSize(CGSizeMake(sbTableView->frame().size.width, height + details->frame().size.height));
    WeakRef<TLFQGDetailVC> weakSelf = self<TLFQGDetailVC>();
    UIView::animateWithDuration(
        0.3,
        [weakSelf, height] {
            if (auto strongSelf = weakSelf.lock()) {
                auto scroll = strongSelf->scrvBackground();
                scroll->setContentOffset(CGPointMake(0, height));
                scroll->scrollEnabled = false;
            }
        },
        [weakSelf](bool) {
            // Cleared when the animation ends and not when it starts, so events that arrive during
            // the move are still ignored and a later pull can open the details again.
            if (auto strongSelf = weakSelf.lock())
                strongSelf->isScroll2AttachView = false;
        });
}

void TLFQGDetailVC::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    // Button 0 leaves the page and button 1 loads the goods again; other indexes do nothing.
    if (buttonIndex == 0) {
        if (auto navigation = navigationController())
            navigation->popViewControllerAnimated(true);
    } else if (buttonIndex == 1) {
        req_GoodsDetail_URL_Type(TLFQGDetailRequest::goodsDisplayKind);
    }
}

void TLFQGDetailVC::showToast(const std::string& text)
{
    auto toast = std::make_shared<TLToast>();
    toast->initWithView(view(), text, 1);
    toast->show();
}
