/*
 * Wires the cart's cells, shop headers, totals bar, empty-cart cell and guess-you-like strip to
 * the screen: a user event arrives in a block, which opens a page or sheet, changes marks or sends
 * a cart operation. Blocks that need the screen hold it weakly, lock it when the event comes and
 * return if it has gone. Outside edit mode a tick is written to the goods models before the server
 * answers, and the operation's completion can put the old marks back. Edit-mode ticks stay in the
 * rows until a move or delete collects them. The sheets share one helper, which hides the tab bar
 * and runs a follow-up block on closing.
 */
#include "src/cart/TLFSCHomeVC.h"

#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/analytics/tables/TLFSCHomeMaiMa.h"
#include "src/cart/TLFSCGuessLikeModel.h"
#include "src/cart/TLFSCHomeNetWorkManager.h"
#include "src/cart/TLFSCHomeRequest.h"
#include "src/cart/TLFSCInfoPlugModel.h"
#include "src/cart/TLMSCEmptyPromModel.h"
#include "src/cart/TLMSCGoodsModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/TLMSCShopInfoModel.h"
#include "src/cart/TLMSCShopPromAddModel.h"
#include "src/cart/TLMShopInfoModel.h"
#include "src/cart/views/TLCSCHomeCartEmptyCell.h"
#include "src/cart/views/TLCSCHomeCell.h"
#include "src/cart/views/TLCSCHomeCellHeaderView.h"
#include "src/cart/views/TLCSCHomeDefaultCell.h"
#include "src/cart/views/TLCSCHomeGuessLikeView.h"
#include "src/cart/views/TLCSCHomePromCell.h"
#include "src/cart/views/TLCSCHomeYanBaoView.h"
#include "src/cart/views/TLCSCHomeYouHuiView.h"
#include "src/cart/views/TLCSCHomeZongJiView.h"
#include "src/cart/views/TLCSCHuanGouView.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/SBModel.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Text.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/web/UIWebView.h"

#include <nlohmann/json.hpp>

namespace {

// Points the guess-you-like strip adds to the table when it unfolds.
constexpr double cartEventsGuessLikeFold = 145;

// Outside links open only as web pages: no other scheme reaches the system or the app's routes from a cart.
bool cartEventsIsWebURL(const std::string& url)
{
    auto lowered = Text::lowercase(url);
    return Text::hasPrefix(lowered, "http://") || Text::hasPrefix(lowered, "https://");
}

// A goods page pushed from the cart: the link given, from the page source and with the cart's page name.
void cartEventsOpenGoodsPage(TLFSCHomeVC& screen, unsigned long long pageSource, GoodsPageLink link)
{
    // The link is taken by value, so these two fields are set on this function's own copy and
    // override whatever a caller put there; its other fields go through unchanged.
    link.enumPageSource = pageSource;
    link.prop27 = "购物车";
    GoodsPage::open(screen.navigationController(), link);
}

// The shop of a section of the composed cart's reply; nothing past its end.
Ref<TLMSCShopInfoModel> cartEventsShopAt(const TLFSCHomeVC& screen, long section)
{
    // Yields nothing as well when no cart has been composed yet or the section is negative. With
    // two shops, sections 0 and 1 give a shop and section 2 gives nothing.
    auto composed = screen.modelSCInfoComposed();
    auto info = composed ? composed->modelSCInfo() : nullptr;
    if (!info || section < 0 || static_cast<size_t>(section) >= info->shopCartInfoList.size())
        return nullptr;
    return info->shopCartInfoList[static_cast<size_t>(section)];
}

// Reads the cart as it stands at the moment of the call, so blocks call it when the event fires
// and don't keep an id from wiring time. No shop at the section gives an empty string.
std::string cartEventsShippingIdAt(const TLFSCHomeVC& screen, long section)
{
    auto shop = cartEventsShopAt(screen, section);
    return shop ? shop->shippingId : std::string();
}

// Shows a cart sheet over the screen and hides the tab bar while it is up. The close block runs after the sheet
// has gone; the tab bar comes back for the tab cart unless the block answers NO.
void cartEventsShowSheet(TLFSCHomeVC& screen, const Ref<TLCActionSheet>& sheet, std::function<bool()> onClose,
    const Ref<UIImage>& closeImage = nullptr)
{
    // The sheet's block must not keep the screen alive. If the screen has gone when the sheet
    // closes, onClose is not run and the tab bar is left as it is.
    auto weakScreen = screen.weakSelf<TLFSCHomeVC>();
    sheet->initRightBtnWithImage(closeImage ? closeImage : UIImage::imageNamed("icon_cha"));
    sheet->setBlockCloseCompletion([weakScreen, onClose = std::move(onClose)](const Ref<NSObject>&) {
        auto strongScreen = weakScreen.lock();
        if (!strongScreen)
            return;
        // The follow-up block runs for pushed carts too; its answer matters only for the tab cart,
        // since a pushed cart does not bring the tab bar back here. No block counts as YES.
        bool isTabBarBack = onClose ? onClose() : true;
        if (isTabBarBack && strongScreen->isTabCart())
            TLBUITools::showBottomView(true, true);
    });
    sheet->showInView(screen.view(), nullptr);
    TLBUITools::showBottomView(false, true);
}

Ref<TLCActionSheet> cartEventsSheet(const std::string& title, const Ref<UIView>& content)
{
    auto sheet = std::make_shared<TLCActionSheet>();
    sheet->initWithFrame(CGRectZero);
    sheet->initTopViewWithTitle(title, 50);
    sheet->initMainViewWithView(content);
    return sheet;
}

// The saved level-2 (city) code of the preferred delivery area.
std::string cartEventsCityCode()
{
    // The area comes from saved defaults, so the type of every level is checked before it is read.
    // A missing or differently shaped entry gives an empty string, not an exception.
    auto area = NSUserDefaults::standardUserDefaults()->objectForKey("areaInfo");
    if (!area.is_object())
        return {};
    auto city = area.find("cityDict");
    if (city == area.end() || !city->is_object())
        return {};
    auto code = city->find("divisionCode");
    return code != city->end() && code->is_string() ? code->get<std::string>() : std::string();
}

}

// The row is held weakly like the screen, so a block of a cell still on display cannot keep a
// dropped row alive. The section is copied as a number at wiring time, which is why a cell must be
// wired again when it moves to another section.
void TLFSCHomeVC::funcCellResponseToEvents(
    const Ref<TLCSCHomeCell>& cell, const NSIndexPath& indexPath, const Ref<TLFSCGoodsPlugModel>& goodsModel)
{
    if (!cell)
        return;
    auto weakScreen = weakSelf<TLFSCHomeVC>();
    WeakRef<TLFSCGoodsPlugModel> weakModel = goodsModel;
    long section = indexPath.section();

    cell->blockBtnSelectProd = [weakScreen, weakModel](const Ref<TLBButton>&, bool isHaiWaiGou) {
        auto screen = weakScreen.lock();
        auto model = weakModel.lock();
        auto goods = model ? model->modelSCGoods() : nullptr;
        if (!screen || !goods)
            return;
        const auto& itemID = goods->commerceItemID;
        // One entry per commerceItemID: a second tap on the same line finds it and adds nothing,
        // so the category promotions noted at the first tap stay. A line without a category is
        // entered with null promotions.
        bool isKnown = std::any_of(screen->maryForComItemID.begin(), screen->maryForComItemID.end(),
            [&](const auto& entry) { return entry.first == itemID; });
        if (!isKnown) {
            auto category = model->modelGoodsPinLei;
            screen->maryForComItemID.emplace_back(itemID, category ? category->aryPinLeiProm() : Json());
        }
        // Read before the mark is flipped, because the request describes the change and not the
        // result. A line at "Y" sends checkStatus "4" and is then shown as "N"; a line not at "Y"
        // sends "5" and is shown as "Y".
        bool wasSelected = goods->goodIsSelected == "Y";
        Json params { { "shopChecked", Json::array({ Json { { "commerceItemID", itemID } } }) },
            { "checkStatus", wasSelected ? "4" : "5" } };
        WeakRef<TLMSCGoodsModel> weakGoods = goods;
        // The completion sets the mark back to strGoodIsSelected, which this block leaves
        // untouched, and so undoes the flip made below. It holds the goods weakly: if a newer cart
        // has replaced them, there is nothing left to undo.
        screen->req_SCQueryInfo_URL_Type(
            TLSCReqInfoTypeSelect, params,
            [weakGoods](bool) {
                if (auto line = weakGoods.lock())
                    line->goodIsSelected = line->strGoodIsSelected;
            },
            isHaiWaiGou);
        // Without a permit in the queue the line keeps its old mark and the list is not redrawn,
        // so the screen does not show a tick that no operation stands behind.
        if (!TLFSCHomeNetWorkManager::scHomeNetWorkManager()->canAddRequest())
            return;
        goods->goodIsSelected = wasSelected ? "N" : "Y";
        screen->selectionChangedByHand();
    };
    // Sends nothing: in edit mode a tick only picks goods for a later move or delete, so marking
    // the choice as manual and redrawing is enough.
    cell->blockBtnSelectProdForEditing = [weakScreen](const Ref<TLBButton>&, bool) {
        if (auto screen = weakScreen.lock()) {
            screen->selectionChangedByHand();
        }
    };
    // The cell has already built the parameters, so they pass through unchanged. No completion is
    // given and no count is written to the model here.
    cell->blockBtnChangeCount = [weakScreen](const Json& params, bool isHaiWaiGou) {
        if (auto screen = weakScreen.lock())
            screen->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeModify, params, isHaiWaiGou);
    };
    cell->blockProdDetail = [weakScreen](const Ref<TLMSCGoodsModel>& goods, bool) {
        auto screen = weakScreen.lock();
        if (!screen || !goods)
            return;
        cartEventsOpenGoodsPage(
            *screen, 2, { .goodsNo = goods->goodsNo, .skuId = goods->skuID, .strZPHActivityId = goods->activityId });
    };
    // The sheet opens only with at least one warranty and with goods behind the row, since the
    // view needs their commerceItemID. What happened inside the sheet travels to its close block
    // through the shared isChanged.
    cell->blockXiuGaiYanBao
        = [weakScreen, weakModel](const std::vector<Ref<TLMSCWarrantyInfosModel>>& warranties, bool) {
              auto screen = weakScreen.lock();
              auto model = weakModel.lock();
              if (!screen || !model || !model->modelSCGoods() || warranties.empty())
                  return;
              auto content = TLCSCHomeYanBaoView::scHomeYanBaoView(warranties, model->modelSCGoods()->commerceItemID);
              content->viewSuper = screen->view();
              auto sheet = cartEventsSheet("购买延保", content);
              // The content's block refers to the sheet that shows the content; a strong reference
              // would make the two keep each other alive.
              WeakRef<TLCActionSheet> weakSheet = sheet;
              auto isChanged = std::make_shared<bool>(false);
              // The mark is only ever raised, so a sheet closed without a purchase, or with
              // hasSent NO, leaves it false and causes no refresh.
              content->blockOK2Purchase = [weakSheet, isChanged](bool hasSent) {
                  if (hasSent)
                      *isChanged = true;
                  if (auto strongSheet = weakSheet.lock())
                      strongSheet->close(nullptr);
              };
              WeakRef<TLFSCHomeVC> weakOwner = screen;
              // The refresh waits for the sheet to close, so its indicator does not compete with
              // the sheet. This block answers YES on every path, and the tab cart gets its tab bar
              // back in any case.
              cartEventsShowSheet(*screen, sheet, [weakOwner, isChanged] {
                  auto owner = weakOwner.lock();
                  if (!owner || !*isChanged)
                      return true;
                  // The warranty is in the cart now: a plain query through the queue, behind the touch-swallowing
                  // indicator; its parameters only tell it apart from another refresh.
                  owner->showIndicator(true, true);
                  // Goes to the queue directly and not through req_SCQueryInfo_URL_Type, so both
                  // reply handlers have to be attached here, and each must also take down the
                  // indicator raised just above.
                  auto manager = TLFSCHomeNetWorkManager::scHomeNetWorkManager();
                  WeakRef<TLFSCHomeVC> weakRefresh = owner;
                  manager->addOperationWithView(
                      owner->view(), TLFSCHomeParams(Json { { "key", "yanbao" } }), TLSCReqInfoTypeQuery, std::string(),
                      [weakRefresh](TLFSCHomeRequest& request) {
                          if (auto refreshed = weakRefresh.lock()) {
                              refreshed->handleReqSuccessEvent(request);
                              refreshed->showIndicator(false);
                          }
                      },
                      [weakRefresh](TLFSCHomeRequest& request) {
                          // A failure has to hide the indicator as well; it swallows touches, so
                          // the cart would stay unusable behind it.
                          if (auto refreshed = weakRefresh.lock()) {
                              refreshed->handleReqFailedEvent(request);
                              refreshed->showIndicator(false);
                          }
                      });
                  // Refused for want of a permit: nothing will hide the indicator later.
                  if (!manager->canAddRequest())
                      owner->showIndicator(false);
                  return true;
              });
          };
    // Applies another promotion to this line, but only after its sheet has closed: the choice is
    // parked in a shared value and sent from the close block.
    cell->blockXiuGaiYouHui
        = [weakScreen, weakModel, section](const std::vector<Ref<TLMShopPromModel>>& promotions, bool isHaiWaiGou) {
              auto screen = weakScreen.lock();
              auto model = weakModel.lock();
              if (!screen || !model || promotions.empty())
                  return;
              auto content = TLCSCHomeYouHuiView::scHomeYouHuiView(promotions);
              content->viewSuper = screen->view();
              auto sheet = cartEventsSheet("修改优惠", content);
              WeakRef<TLCActionSheet> weakSheet = sheet;
              // Starts as JSON null, which stands for no choice made. Closing the sheet by its
              // cross therefore leaves it null, and the close block sends nothing.
              auto chosen = std::make_shared<Json>();
              content->blockOK2Choice = [weakSheet, chosen](const Json& params) {
                  if (!params.is_null())
                      *chosen = params;
                  if (auto strongSheet = weakSheet.lock())
                      strongSheet->close(nullptr);
              };
              // The item id is copied now, while the row is surely there; the close block then
              // does not depend on the row, which a new cart reply may have replaced in the
              // meantime.
              auto goods = model->modelSCGoods();
              std::string itemID = goods ? goods->commerceItemID : std::string();
              WeakRef<TLFSCHomeVC> weakOwner = screen;
              cartEventsShowSheet(*screen, sheet, [weakOwner, chosen, itemID, section, isHaiWaiGou] {
                  auto owner = weakOwner.lock();
                  if (!owner || chosen->is_null())
                      return true;
                  // The shipping id is looked up on closing, from the cart then in force. A choice
                  // that is neither null nor an object is replaced by an empty object, so the two
                  // keys below can be set without an exception.
                  Json params = chosen->is_object() ? *chosen : Json::object();
                  params["shippingId"] = cartEventsShippingIdAt(*owner, section);
                  params["commerceItemId"] = itemID;
                  owner->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeApplyShopPromo, params, isHaiWaiGou);
                  return true;
              });
          };
    // Builds the block for either button: the outer call fixes whether it moves or deletes, the
    // inner one handles the tap. Both kinds share one busy mark on the row, so a delete tapped
    // during a move of the same row is dropped, and the reverse.
    auto moveOrDelete = [weakScreen](bool isMove) {
        return [weakScreen, isMove](const Ref<TLFSCGoodsPlugModel>& model, const Json& params, bool isHaiWaiGou) {
            auto screen = weakScreen.lock();
            if (!screen || !model || model->isNowAddCollectionOrDelete)
                return;
            // Busy until the success completion, or until a new cart reply rebuilds the rows.
            model->isNowAddCollectionOrDelete = true;
            // Only the move asks for a login, as favourites belong to an account; a delete goes
            // out for a signed-out user too.
            if (isMove && !screen->isLoggedIn()) {
                screen->login();
                return;
            }
            auto goods = model->modelSCGoods();
            // The goods' skuID travels in the separate dictionary, apart from the request
            // parameters. A row without goods gives an empty string there.
            Json other { { "maima", goods ? goods->skuID : std::string() } };
            WeakRef<TLFSCGoodsPlugModel> weakRow = model;
            screen->req_SCQueryInfo_URL_Type(
                isMove ? TLSCReqInfoTypeEditCollect : TLSCReqInfoTypeDelete, params, other,
                [weakRow, isMove](bool) {
                    // The row may have been rebuilt by now, so it is looked up weakly; the toast
                    // is shown whether or not it still exists.
                    if (auto row = weakRow.lock())
                        row->isNowAddCollectionOrDelete = false;
                    TLBUITools::showToastWithMessage(std::string(isMove ? "移入收藏成功" : "删除成功"));
                },
                isHaiWaiGou);
        };
    };
    cell->blockCollected = moveOrDelete(true);
    cell->blockDeleted = moveOrDelete(false);
}

// The three blocks cover unfolding the promotions, choosing one, and going on to its goods. The
// cell is held weakly by its own block, since a strong reference would form a cycle.
void TLFSCHomeVC::funcPromCellResponseToEvents(const Ref<TLCSCHomePromCell>& cell, const NSIndexPath& indexPath)
{
    if (!cell)
        return;
    auto weakScreen = weakSelf<TLFSCHomeVC>();
    WeakRef<TLCSCHomePromCell> weakCell = cell;
    long section = indexPath.section();
    // Unfolding is a matter of display: the list is laid out again from the models at hand and the
    // server is not asked.
    cell->blockShowAllProm = [weakScreen] {
        if (auto screen = weakScreen.lock())
            screen->reloadData();
    };
    cell->blockBtnClickSelectedProm = [weakScreen, section](const Json& params, bool isHaiWaiGou) {
        auto screen = weakScreen.lock();
        if (!screen)
            return;
        // The parameters arrive const, so a copy takes the extra key. The cell's parameters get
        // the shop's shippingId here because the section is known to this wiring.
        Json chosen = params.is_object() ? params : Json::object();
        chosen["shippingId"] = cartEventsShippingIdAt(*screen, section);
        screen->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeApplyShopPromo, chosen, isHaiWaiGou);
    };
    // Kind 1 opens the add-on screen, kind 0 the exchange sheet; any other kind does nothing and
    // is not tracked.
    cell->blockSelectYouHuiCouDan = [weakScreen, weakCell](
                                        long kind, const std::string& promId, const std::string& text) {
        auto screen = weakScreen.lock();
        if (!screen)
            return;
        if (kind == 1) {
            auto navigation = screen->navigationController();
            // The screen is made by class name and may come back null; then nothing is pushed,
            // though the tap is still tracked below.
            auto couDan = ClassRegistry::shared()
                              .perform("TLFSCCouDanVC", "couDanVC:pageSource:", { Value(promId), Value("2") })
                              .objectAs<UIViewController>();
            if (navigation && couDan) {
                // The add-on screen gets this cart so that it can report what it added;
                // couDanAddedGoods then makes the next reload scroll to those goods. Both values
                // are set before the push, so they are in place when the screen appears.
                NamedSetters::setKey(*couDan, "weakSCHomeVC", Value(screen));
                NamedSetters::setKey(*couDan, "prop27", Value("购物车"));
                navigation->pushViewController(couDan, true);
            }
            TLFSCHomeMaiMa::sendMaiMaForXiuGaiYouHui(text);
            return;
        }
        if (kind != 0)
            return;
        // The row is asked of the cell at the tap, not at wiring, so it is the row the cell shows
        // now. Only its first general promotion is offered; with none, no sheet opens and the tap
        // is just tracked.
        auto promCell = weakCell.lock();
        auto row = promCell ? promCell->modelGoodsPlug() : nullptr;
        if (row && !row->aryGeneralPromotions.empty() && row->aryGeneralPromotions.front()) {
            auto content = TLCSCHuanGouView::huangouView(row->aryGeneralPromotions.front());
            auto sheet = cartEventsSheet("换购商品", content);
            sheet->showTopDivider(false);
            WeakRef<TLCActionSheet> weakSheet = sheet;
            // Closed to open a goods page: the tab bar stays away.
            auto isForGoodsPage = std::make_shared<bool>(false);
            // For reason 2 the value is the number in the sentence: "3" gives "最多可换购 3 件". For
            // reason 1 it is the whole message. Other reasons stay silent.
            content->blockCantSelectToast = [](const std::string& value, long reason) {
                if (reason == 2)
                    TLBUITools::showToastWithMessage("最多可换购 " + value + " 件");
                else if (reason == 1)
                    TLBUITools::showToastWithMessage(value);
            };
            WeakRef<TLFSCHomeVC> weakOwner = screen;
            content->blockSure = [weakOwner, weakSheet](const Ref<TLMSCShopPromAddModel>& promotion) {
                auto owner = weakOwner.lock();
                if (!owner || !promotion)
                    return;
                // Ticked goods are joined as product_sku pairs with a comma before all but the
                // first: products 11 and 12 with skus 21 and 22 give "11_21,12_22". Goods whose
                // isManualSelected is not "Y" are left out.
                std::string prdAndSkus;
                for (const auto& goods : promotion->huangouLists) {
                    if (!goods || goods->isManualSelected != "Y")
                        continue;
                    prdAndSkus += (prdAndSkus.empty() ? "" : ",") + goods->productId + "_" + goods->skuId;
                }
                // Exchange goods are added to the ordinary cart, hence NO as the last argument,
                // whatever the row's own side.
                owner->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeAdd,
                    Json { { "prdAndSkus", prdAndSkus }, { "goodsType", "4" }, { "pId", promotion->promId } }, false);
                if (auto strongSheet = weakSheet.lock())
                    strongSheet->close(nullptr);
            };
            content->blockProductDetail
                = [weakOwner, weakSheet, isForGoodsPage](const Ref<TLMSCShopPromHuanGouModel>& goods) {
                      auto owner = weakOwner.lock();
                      if (!owner || !goods)
                          return;
                      // The mark must be raised before the sheet is closed: the close block reads
                      // it to decide about the tab bar, which would otherwise come back over the
                      // pushed goods page.
                      cartEventsOpenGoodsPage(*owner, 2, { .goodsNo = goods->productId, .skuId = goods->skuId });
                      *isForGoodsPage = true;
                      if (auto strongSheet = weakSheet.lock())
                          strongSheet->close(nullptr);
                  };
            cartEventsShowSheet(*screen, sheet, [isForGoodsPage] { return !*isForGoodsPage; });
        }
        TLFSCHomeMaiMa::sendMaiMaForHuanGou(text);
    };
}

void TLFSCHomeVC::funcFreightCellResponseToEvents(const Ref<TLCSCHomeDefaultCell>& cell)
{
    if (!cell)
        return;
    auto weakScreen = weakSelf<TLFSCHomeVC>();
    cell->block2FreightDetail = [weakScreen] {
        auto screen = weakScreen.lock();
        // Without a screen, or with a screen that is in no navigation controller, there is nowhere
        // to push the page and the tap does nothing.
        auto navigation = screen ? screen->navigationController() : nullptr;
        if (!navigation)
            return;
        auto page = std::make_shared<TLWebViewController>();
        // The page's bar is made from the title the screen holds when it opens.
        page->title = "运费说明";
        page->initWithURL(TLComUtilReqURL::wapDefaultUrl() + "/freight_note.html", page->title);
        navigation->pushViewController(page, true);
    };
}

void TLFSCHomeVC::funcHeaderViewResponseToEvents(const Ref<TLCSCHomeCellHeaderView>& headerView, long section)
{
    if (!headerView)
        return;
    auto weakScreen = weakSelf<TLFSCHomeVC>();
    // Wired before the check for an empty cart, because the header over an empty cart can also
    // lead to the login.
    headerView->blockPushLoginView = [weakScreen] {
        if (auto screen = weakScreen.lock())
            screen->login();
    };
    // The blocks below open, tick or query a shop, and an empty cart has none. The flag must be up
    // to date before headers are wired; setModelSCInfoComposed keeps it so.
    if (_isEmptyShopCart)
        return;

    // The meaning of target depends on kind: for 1 it is the shop's web link, for 0 the merchant
    // id its home page is opened with. Other kinds leave before the tracking call at the end.
    headerView->blockTapGestureGoToShop = [weakScreen](long kind, const std::string& target, const std::string& name) {
        auto screen = weakScreen.lock();
        if (!screen)
            return;
        if (kind == 1) {
            // A link of another scheme ends the tap here, so it is neither opened nor tracked.
            if (!cartEventsIsWebURL(target))
                return;
            auto model = ClassRegistry::shared().create("TLFSchemeModel");
            auto opener = ClassRegistry::shared().create("TLFSchemeVC");
            if (!model || !opener)
                return;
            // The model must be filled before the opener is started, since it is handed over in
            // that call.
            NamedSetters::setKey(*model, "strURL", Value(target));
            NamedSetters::setKey(*model, "strTitle", Value(name));
            ClassRegistry::shared().performOn(
                *opener, "initSchemeVC:schemeModel:dictData:", { Value(screen), Value(model), Value() });
        } else if (kind == 0) {
            auto navigation = screen->navigationController();
            auto shopHome = dynamicCast<UIViewController>(ClassRegistry::shared().create("TLDPHomeVC"));
            if (navigation && shopHome) {
                ClassRegistry::shared().performOn(*shopHome, "initWithMerchantId:", { Value(target) });
                navigation->pushViewController(shopHome, true);
            }
        } else {
            return;
        }
        TLFSCHomeMaiMa::sendMaiMaForGoToThirdShop(Json());
    };
    headerView->blockLingQuan = [weakScreen](const std::string& shopId) {
        auto screen = weakScreen.lock();
        if (!screen)
            return;
        // Coupons are given to an account, so a signed-out user is sent to the login and no query
        // is made; the tap is not resumed afterwards.
        if (!screen->isLoggedIn()) {
            screen->login();
            return;
        }
        // A newer tap replaces the query before it, so that two quick taps do not end in two
        // coupon sheets.
        if (screen->reqTickets) {
            screen->reqTickets->cancelRequest();
            screen->reqTickets = nullptr;
        }
        // The goods page's coupon query, sent as a plain request with its path and parameters.
        auto request = std::make_shared<SBRequest>();
        // Copied into the reply block, so the coupon view works with the area that was queried
        // even if the saved area changes while the answer is on its way.
        auto areaId = cartEventsCityCode();
        Json params { { "productType", 1 }, { "areaId", areaId }, { "skuId", "" }, { "merchantId", shopId } };
        // The screen keeps the request, both to hold on to it while it runs and to be able to
        // cancel it on the next tap.
        screen->reqTickets = request;
        WeakRef<TLFSCHomeVC> weakOwner = screen;
        request->reqWithViewParamsUrl(
            screen->view(), params, TLComUtilReqURL::getDefaultUrl() + "/mobile/product/canGetTickets.jsp",
            [weakOwner, areaId, shopId](TLBaseDataRequest& sent) {
                auto owner = weakOwner.lock();
                auto* reply = dynamic_cast<SBRequest*>(&sent);
                if (!owner || !reply)
                    return;
                const auto& result = reply->idHandleredResult;
                auto ticket = dynamicCast<SBModel>(ClassRegistry::shared().create("TLMPTGoodsDetailTicket"));
                // An answer that is not an object leaves the ticket model unfilled and the title
                // empty; the sheet is still shown.
                if (ticket && result.is_object())
                    ticket->toSelf(result);
                auto name = result.is_object() ? result.value("merchantName", Json()) : Json();
                auto title = name.is_string() ? name.get<std::string>() : std::string();
                // The title strip takes 63 points and the list the rest of 60% of the screen
                // height. On a screen 800 points high that is 63 + 417 = 480, so a change to one
                // 63 needs the same change in the other.
                double width = ControlStyle::screenWidth();
                double height = ControlStyle::screenHeight();
                // The coupon views are reached by name; a rectangle travels as [x, y, width, height].
                auto top = dynamicCast<UIView>(ClassRegistry::shared().create("TLFGetYouHuiQuanView"));
                // The same class serves as title strip and as list; which one it becomes depends
                // on the initializer called below.
                auto content = dynamicCast<UIView>(ClassRegistry::shared().create("TLFGetYouHuiQuanView"));
                if (!top || !content)
                    return;
                auto& registry = ClassRegistry::shared();
                registry.performOn(*top, "initWithFrame:titleStr:productType:",
                    { Value(Json::array({ 0, 0, width, 63 })), Value(title), Value(1LL) });
                registry.performOn(*content, "initWithFrame:modelTicket:",
                    { Value(Json::array({ 0, 0, width, height * 0.6 - 63 })), Value(ticket) });
                // Set after the initializer has run, so it cannot overwrite them. Area and shop
                // are the ones the query was sent with.
                NamedSetters::setKey(*content, "intProductType", Value(1LL));
                NamedSetters::setKey(*content, "strAreaId", Value(areaId));
                NamedSetters::setKey(*content, "strDianPuID", Value(shopId));
                NamedSetters::setKey(*content, "VC", Value(owner));
                NamedSetters::setKey(
                    *content, "blockLingQuanSuccessMaiMaInShopCart", Value(Value::Callback([](const Values&) {
                        TLFSCHomeMaiMa::sendMaiMaFor2LingQuanSuccess();
                        return Value();
                    })));
                // Built by hand and not through cartEventsSheet, because its top is a view of its
                // own and not a plain title.
                auto sheet = std::make_shared<TLCActionSheet>();
                sheet->initWithFrame(CGRectZero);
                sheet->initTopViewWithView(top);
                sheet->initMainViewWithView(content);
                auto closeImage
                    = UIImage::imageWithContentsOfFile(NSBundle::mainBundle()->pathForResource("icon_cha", "png"));
                WeakRef<TLFSCHomeVC> weakReload = owner;
                // The cart is queried again on every close, whether or not a coupon was taken,
                // since a new coupon can change promotions and totals.
                cartEventsShowSheet(
                    *owner, sheet,
                    [weakReload] {
                        if (auto reloaded = weakReload.lock())
                            reloaded->requestSimultaneously4Normal_HaiWaiGou();
                        return true;
                    },
                    closeImage);
            },
            [weakOwner](TLBaseDataRequest&) {
                // showNoNetWarningView acts only when the device is offline, so any other failure
                // of the coupon query shows nothing from here.
                if (auto owner = weakOwner.lock())
                    owner->showNoNetWarningView();
            });
    };
    headerView->blockAllSelectedForEditing = [weakScreen](long shopSection, bool isSelected, bool) {
        auto screen = weakScreen.lock();
        if (!screen)
            return;
        // The section indexes edit mode's own copy of the list, so these ticks leave the composed
        // cart alone. The rows of the whole section are marked, whatever their type.
        if (shopSection >= 0 && static_cast<size_t>(shopSection) < screen->aryModelSCInfo.size()) {
            for (const auto& row : screen->aryModelSCInfo[static_cast<size_t>(shopSection)].rows)
                row->isSelectedCell = isSelected;
        }
        screen->reloadData();
    };
    headerView->blockAllSelected = [weakScreen](
                                       const std::string&, long shopSection, bool isSelected, bool isHaiWaiGou) {
        auto screen = weakScreen.lock();
        auto composed = screen ? screen->modelSCInfoComposed() : nullptr;
        if (!composed)
            return;
        // The rows come from the composed list and the shop from the cart reply, both by the same
        // section number, so the two lists must keep the same order of shops. A section past the
        // end gives no rows.
        const TLFSCShopRowList* rowList
            = shopSection >= 0 && static_cast<size_t>(shopSection) < composed->shopInfoList.size()
            ? &composed->shopInfoList[static_cast<size_t>(shopSection)]
            : nullptr;
        auto shop = cartEventsShopAt(*screen, shopSection);
        // The header flips the shop's own mark only after this event: it still holds the previous state.
        Json params = Json::object();
        if (shop && !shop->shippingId.empty()) {
            Json checked { { "shippingId", shop->shippingId } };
            if (shop->shopInfo && !shop->shopInfo->bbcShopId.empty())
                checked["shopNo"] = shop->shopInfo->bbcShopId;
            params["shopChecked"] = Json::array({ checked });
            // A shop that is fully ticked now ("Y") sends "2" to untick it, any other state sends
            // "3" to tick it. These differ from the "4" and "5" that a single line sends.
            params["checkStatus"] = shop->shopIsAllSelected == "Y" ? "2" : "3";
        }
        // A copy of the row references, held strongly: the undo then reaches the very rows that
        // were changed, even if the list has been rebuilt since.
        std::vector<Ref<TLFSCGoodsPlugModel>> rows = rowList ? rowList->rows : std::vector<Ref<TLFSCGoodsPlugModel>>();
        auto rowShop = rowList ? rowList->shop : nullptr;
        screen->req_SCQueryInfo_URL_Type(
            TLSCReqInfoTypeSelect, params,
            [rows, rowShop](bool) {
                // Uses the same canSelect filter as the change below, so lines that cannot be
                // ticked are touched neither on the way out nor on the way back. The shop's own
                // mark returns to its original value after them.
                for (const auto& row : rows) {
                    auto goods = row ? row->modelSCGoods() : nullptr;
                    if (goods && goods->canSelect == "Y")
                        goods->goodIsSelected = goods->strGoodIsSelected;
                }
                if (rowShop)
                    rowShop->shopIsAllSelected = rowShop->strOriginShopIsAllSelected;
            },
            isHaiWaiGou);
        if (rows.empty() || !TLFSCHomeNetWorkManager::scHomeNetWorkManager()->canAddRequest())
            return;
        // Shows the result ahead of the answer. With isSelected YES, a line whose canSelect is "Y"
        // goes to "Y", while a sold-out or otherwise unselectable line keeps its mark.
        for (const auto& row : rows) {
            auto goods = row ? row->modelSCGoods() : nullptr;
            if (goods && goods->canSelect == "Y")
                goods->goodIsSelected = isSelected ? "Y" : "N";
        }
        screen->reloadData();
    };
}

void TLFSCHomeVC::funcZongJiViewResponseToEvents()
{
    // Reading the bar makes it if it does not exist yet, so calling this method may create the
    // view.
    auto bar = viewZongJi();
    if (!bar)
        return;
    auto weakScreen = weakSelf<TLFSCHomeVC>();
    // Ticks or unticks the whole cart. The lines to change are gathered first, so that the change
    // and its undo work on one and the same set even if a new reply arrives in between.
    bar->blockSCAllSelected = [weakScreen](const Json& params, const Json& overseasParams, bool isSelected) {
        auto screen = weakScreen.lock();
        auto composed = screen ? screen->modelSCInfoComposed() : nullptr;
        if (!composed)
            return;
        bool hasOverseas = !overseasParams.is_null();
        // Overseas main lines change only when the overseas cart is addressed too.
        std::vector<Ref<TLMSCGoodsModel>> affected;
        for (const auto& rowList : composed->shopInfoList) {
            for (const auto& row : rowList.rows) {
                if (!row || !row->modelSCGoods())
                    continue;
                bool isAccessory = row->enumModelType == TLFSCGoodsPlugModel::accessoryRow;
                bool isMain = row->enumModelType == TLFSCGoodsPlugModel::goodsRow;
                if (isAccessory || (isMain && (!row->isHaiWaiGou || hasOverseas)))
                    affected.push_back(row->modelSCGoods());
            }
        }
        // The cart model is kept for the undo, so the mark is restored on the cart the tap was
        // meant for and not on one that arrived later.
        auto cart = composed->modelSCInfo();
        WeakRef<TLFSCHomeVC> weakOwner = screen;
        screen->req_SCQueryInfo_URL_Type(
            TLSCReqInfoTypeSelect, params,
            [weakOwner, affected, cart, isSelected](bool) {
                // Lines go back to their own earlier marks, which may differ from one another. The
                // cart's mark gets the opposite of what was attempted: an undone select-all leaves
                // it at "N".
                for (const auto& goods : affected)
                    goods->goodIsSelected = goods->strGoodIsSelected;
                if (cart)
                    cart->cartIsAllSelected = isSelected ? "N" : "Y";
                if (auto owner = weakOwner.lock())
                    owner->reloadData();
            },
            false);
        // The two carts are separate on the server, so overseas goods need an operation of their
        // own, sent after the ordinary one.
        if (hasOverseas)
            screen->req_SCQueryInfo_URL_Type(TLSCReqInfoTypeSelect, overseasParams, true);
        if (!TLFSCHomeNetWorkManager::scHomeNetWorkManager()->canAddRequest())
            return;
        // Reached only if the queue has a permit; otherwise the lines keep their marks and no
        // redraw follows.
        for (const auto& goods : affected)
            goods->goodIsSelected = isSelected ? "Y" : "N";
        screen->selectionChangedByHand();
    };
    bar->blockSCAllSelectedForEditing = [weakScreen](bool isSelected) {
        auto screen = weakScreen.lock();
        if (!screen)
            return;
        // Only goods and accessory rows are ticked; other rows, such as promotions, carry nothing
        // that could be moved or deleted. The server hears of it when 移入收藏 or delete is pressed.
        for (const auto& rowList : screen->aryModelSCInfo) {
            for (const auto& row : rowList.rows) {
                if (row
                    && (row->enumModelType == TLFSCGoodsPlugModel::goodsRow
                        || row->enumModelType == TLFSCGoodsPlugModel::accessoryRow))
                    row->isSelectedCell = isSelected;
            }
        }
        screen->selectionChangedByHand();
    };
    // One operation per cart that has ticked goods; the overseas one only while the carts are separate.
    auto sendTicked = [weakScreen](bool isCollection) {
        auto screen = weakScreen.lock();
        if (!screen)
            return;
        // Called once for both carts, because it also fills the two caches with what is about to
        // be changed. A cart without ticked goods has no key in the result, so with nothing ticked
        // no request goes out.
        auto params = screen->paramsForRequestAddGoods2CollectionOrDelete(isCollection);
        auto type = isCollection ? TLSCReqInfoTypeEditCollect : TLSCReqInfoTypeDelete;
        if (params.is_object() && params.contains("kCollectionOrDeleteParams4Normal"))
            screen->req_SCQueryInfo_URL_Type(type, params["kCollectionOrDeleteParams4Normal"], false);
        if (params.is_object() && params.contains("kCollectionOrDeleteParams4HaiWaiGou")
            && screen->addressesOverseasCart(true))
            screen->req_SCQueryInfo_URL_Type(type, params["kCollectionOrDeleteParams4HaiWaiGou"], true);
    };
    // The login check comes before sendTicked, so a signed-out tap leaves the caches of ticked
    // goods unfilled. The ticks remain in the rows.
    bar->blockMove2Collection = [weakScreen, sendTicked] {
        auto screen = weakScreen.lock();
        if (!screen)
            return;
        if (!screen->isLoggedIn()) {
            screen->login();
            return;
        }
        sendTicked(true);
    };
    bar->blockDelete = [sendTicked] { sendTicked(false); };
    // Whether the checkout goes on at once or waits for changes in flight is decided in
    // checkoutPressed, so the bar can report every press.
    bar->blockSCQuJieSuan = [weakScreen] {
        if (auto screen = weakScreen.lock())
            screen->checkoutPressed();
    };
}

void TLFSCHomeVC::funcHomeEmptyCellResponseToEvents(const Ref<TLCSCHomeCartEmptyCell>& cell)
{
    if (!cell)
        return;
    auto weakScreen = weakSelf<TLFSCHomeVC>();
    // Works through the application delegate, not the screen, and so captures nothing. If the
    // delegate cannot be reached as an NSObject the call is skipped, but the flag is cleared all
    // the same.
    cell->blockBtnXianGG = [] {
        auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
        if (delegate)
            ClassRegistry::shared().performOn(*delegate, "backToFirstNavController", {});
        TLBAppInfo::shared()->isFromGoodsDetail = false;
    };
    cell->blockBtnKanShouCang = [] {
        auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
        parameter->jumpToMyTuloVCType = 106; // The favourites page.
        ClassRegistry::shared().perform("TLFJumpToMyTulo", "pushToMyTulosVC:", { Value(parameter) });
        TLBAppInfo::shared()->isFromGoodsDetail = false;
    };
    // The promotion is read at the tap, so one that was loaded after the cell was wired is used
    // too. Without a promotion, a web link or a navigation controller the button does nothing.
    cell->blockBtnQG = [weakScreen] {
        auto screen = weakScreen.lock();
        auto promotion = screen ? screen->modelSCEmptyProm : nullptr;
        auto navigation = screen ? screen->navigationController() : nullptr;
        if (!promotion || promotion->prometionURL.empty() || !navigation)
            return;
        if (!cartEventsIsWebURL(promotion->prometionURL))
            return;
        auto page = std::make_shared<TLWebViewController>();
        // The title is set first because it is also passed to the initializer in the next call.
        page->title = promotion->prometionTitle;
        page->initWithURL(promotion->prometionURL, page->title);
        // The web view is checked for null, as the page may not have made it at this point.
        if (page->webView)
            page->webView->scalesPageToFit = true;
        page->setIsForbidTouchEvents(false);
        navigation->pushViewController(page, true);
    };
}

void TLFSCHomeVC::funcHomeGuessLikeViewResponseToEvents(const Ref<TLCSCHomeGuessLikeView>& guessView)
{
    if (!guessView)
        return;
    auto weakScreen = weakSelf<TLFSCHomeVC>();
    guessView->blockProdDetail = [weakScreen](const Ref<TLFSCGuessLikeGoodsModel>& goods, const std::string& position) {
        auto screen = weakScreen.lock();
        if (!screen || !goods)
            return;
        // Guess-you-like goods carry page source 3, where the cart's own lines use 2, together
        // with their position in the strip, so the goods page can tell the two origins apart.
        cartEventsOpenGoodsPage(
            *screen, 3, { .goodsNo = goods->pid, .skuId = goods->sid, .strRecommendPostion = position });
        TLFSCHomeMaiMa::sendMaiMaForGuessLikeGoToGoodsDetail();
    };
    guessView->blockShowPromGoods = [weakScreen](const Ref<TLBButton>& foldButton) {
        auto screen = weakScreen.lock();
        auto table = screen ? screen->sbTableView : nullptr;
        if (!table)
            return;
        // An unselected button means that the strip is unfolding, and so does a missing one.
        bool isExpanded = !(foldButton && foldButton->isSelected());
        // The content height is adjusted by hand, before the reload, because the scroll position
        // below is worked out from it. Folding takes off the same 145 points, so one unfold and
        // one fold cancel out.
        auto size = table->contentSize();
        size.height += isExpanded ? cartEventsGuessLikeFold : -cartEventsGuessLikeFold;
        table->setContentSize(size);
        // Content of 900 points in a table 600 high grows to 1045 and scrolls to 445. Content of
        // 400 grows to 545, still shorter than the table, and the lower bound keeps the offset at
        // 0. Folding leaves the offset alone.
        if (isExpanded) {
            // The strip's bottom comes into view at once.
            double y = std::max(0.0, size.height - table->frame().size.height);
            table->setContentOffset(CGPointMake(table->contentOffset().x, y), false);
        }
        // Comes last, so the rows and the footer are laid out again for the strip's new state.
        table->reloadData();
        TLFSCHomeMaiMa::sendMaiMaForGuessLikeShowButton();
    };
}
