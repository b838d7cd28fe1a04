/*
 * Runs the gift order form from its first load to the cashier. viewDidLoad prepares modelSLW and
 * asks for the gift item and for the suggested texts; the item's reply builds the panel, the table
 * and the bottom bar, which work on that one model. A count change goes to the server and then
 * reads the item again, so the amounts shown come from the server. isReqCountCompletion_ is the
 * lock between count changes, rereads and submits. Callbacks hold the screen weakly, so a late
 * reply to a closed screen does nothing.
 */
#include "src/promotions/gifts/TLFSLWOrderVC.h"

#include "src/analytics/tables/TLFSCHomeMaiMa.h"
#include "src/checkout/fillorder/FillOrderSubmission.h"
#include "src/foundation/ReplyId.h"
#include "src/network/TLNetRequestModel.h"
#include "src/payment/TLFCashierVC.h"
#include "src/payment/TLMCashierModel.h"
#include "src/promotions/gifts/TLCSLWBottomView.h"
#include "src/promotions/gifts/TLCSLWOrderCells.h"
#include "src/promotions/gifts/TLFSLWTopView.h"
#include "src/promotions/gifts/TLMSLWOrderModel.h"
#include "src/shell/JumpSupport.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

// A missing argument or one that is not a string becomes "", so the factory registered by name
// still makes a screen when it is called with too few values.
std::string fillOrderArgumentText(const Values& arguments, size_t index)
{
    auto* text = index < arguments.size() ? arguments[index].json() : nullptr;
    return text && text->is_string() ? text->get<std::string>() : std::string();
}

// An empty object counts as no answer, just like null or an array.
bool fillOrderIsFilledDictionary(const Json& reply) { return reply.is_object() && !reply.empty(); }

constexpr const char* fillOrderFailedMessage = "网络出现异常，请重试";
constexpr const char* fillOrderCashierReferrer = "购物流程:礼物:填写订单";
// Indexed by row: product, count, spacer, amount. The four entries have to stay in step with the
// row count and with the switch that makes the cells.
constexpr double fillOrderTableRowHeights[] = { 133, 56, 10, 66 };

}

TULO_REGISTER_CLASS(TLFSLWOrderVC, TULO_PROPERTY(strSkuID), TULO_PROPERTY(strGoodsNo), TULO_PROPERTY(prop27),
    TULO_CLASS_METHOD("slwOrderVCWithSkuID:goodsNo:", [](const Values& arguments) {
        return Value(TLFSLWOrderVC::slwOrderVCWithSkuID(
            fillOrderArgumentText(arguments, 0), fillOrderArgumentText(arguments, 1)));
    }))

Ref<TLFSLWOrderVC> TLFSLWOrderVC::slwOrderVCWithSkuID(const std::string& skuID, const std::string& goodsNo)
{
    auto screen = std::make_shared<TLFSLWOrderVC>();
    screen->strSkuID = skuID;
    screen->strGoodsNo = goodsNo;
    return screen;
}

void TLFSLWOrderVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Its gift, once paid, is not to be ordered again from the way back.
    isOrderMaker = true;
    // Has to come before the requests, since their replies write into modelSLW without checking
    // it.
    initVariable();
    initNavView();
    req_SLWQueryInfo();
}

void TLFSLWOrderVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    // Done on each appearance rather than once at load, so coming back from the cashier hides the
    // bottom view again too.
    TLBUITools::showBottomView(false);
}

void TLFSLWOrderVC::viewDidDisappear(bool animated)
{
    SBViewController::viewDidDisappear(animated);
    // The status bar style belongs to the whole application, so the light style set in
    // initVariable is taken back when the screen goes.
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyle::Default, false);
}

void TLFSLWOrderVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFSLWOrderVC::initVariable()
{
    UIApplication::sharedApplication()->setStatusBarStyle(UIStatusBarStyle::LightContent, false);
    modelSLW = std::make_shared<TLMSLWOrderModel>();
    // The lists start as empty arrays because the panel takes its texts only from arrays. Both
    // indexes start at 0, where the store's default text lands if there is one, and type 1 is the
    // direct gift, matching the mode the panel opens in.
    modelSLW->aryMyWords = Json::array();
    modelSLW->aryQuestions = Json::array();
    modelSLW->intIndexA = 0;
    modelSLW->intIndexB = 0;
    modelSLW->intSLWType = 1;
    isReqCountCompletion_ = true;
}

void TLFSLWOrderVC::initNavView()
{
    auto protectedSelf = self<TLFSLWOrderVC>();
    createNavBarViewWithTitle("送礼物");
    createNavLeftBtnWithItem(UIImage::imageNamed("nav_btn_back_bai"), { protectedSelf, &TLFSLWOrderVC::btnClickBack });
    if (!superNavBarView)
        return;
    // Without background, line and colour the navigation bar lets the purple panel show through,
    // which is why the title and the back button turn white.
    if (superNavBarView->imgvBackGround)
        superNavBarView->imgvBackGround->setHidden(true);
    if (superNavBarView->viewBottomLine)
        superNavBarView->viewBottomLine->setHidden(true);
    if (superNavBarView->labelTitle)
        superNavBarView->labelTitle->setTextColor(UIColor::whiteColor());
    superNavBarView->setBackgroundColor(UIColor::clearColor());
    if (auto back = superNavBarView->btnLeft())
        back->setTintColor(UIColor::whiteColor());
}

// Shared by the first load and by requery, so both ask for the same item.
Json TLFSLWOrderVC::purchaseParams() const { return Json { { "skuID", strSkuID }, { "goodsNo", strGoodsNo } }; }

void TLFSLWOrderVC::req_SLWQueryInfo()
{
    WeakRef<TLFSLWOrderVC> weakSelf = self<TLFSLWOrderVC>();
    auto purchase = TLNetRequestModel::defaultModel()
                        ->url(JumpSupport::mobileAPIBase() + purchasePath)
                        ->params(purchaseParams())
                        ->Indicator(view())
                        ->success([weakSelf](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
                            if (auto strongSelf = weakSelf.lock())
                                strongSelf->purchaseArrived(sent ? sent->responseObject() : Json());
                        })
                        // The order to fill did not come: the failure's view asks for it again.
                        ->failed([weakSelf](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
                            if (auto strongSelf = weakSelf.lock())
                                strongSelf->showLoadDataFailedOnSelfAndReload(
                                    reloadWhileAlive(strongSelf, &TLFSLWOrderVC::req_SLWQueryInfo));
                        });
    // Depends on the purchase request, whose default greeting and question are to stand first in
    // the lists. It sets no failure handler: the suggestions are an extra, and the form works with
    // the default texts alone.
    auto content = TLNetRequestModel::defaultModel()
                       ->url(JumpSupport::mobileAPIBase() + contentPath)
                       ->params(Json::object())
                       ->Indicator(view())
                       ->success([weakSelf](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
                           if (auto strongSelf = weakSelf.lock())
                               strongSelf->contentArrived(sent ? sent->responseObject() : Json());
                       })
                       ->depend(purchase);
    TLNetRequestModel::requset({ purchase, content });
}

void TLFSLWOrderVC::purchaseArrived(const Json& reply)
{
    auto protectedSelf = self<TLFSLWOrderVC>();
    // An unusable reply ends in a toast and builds no form, so there is nothing to submit from.
    if (!fillOrderIsFilledDictionary(reply)) {
        showFailedMessage();
        return;
    }
    // The model is filled before the views are built, since the bottom bar takes totalPrice from
    // it at once.
    modelSLW->toSelf(reply);
    // Only texts that are not empty go in, so the button for another sentence never lands on a
    // blank entry. With a greeting here and three suggestions from contentArrived, the greeting is
    // entry 0 and the suggestions are 1 to 3.
    auto greeting = JsonField::text(reply, "defaultMessage");
    if (!greeting.empty())
        modelSLW->aryMyWords.push_back(greeting);
    auto question = JsonField::text(reply, "defaultSubject");
    if (!question.empty())
        modelSLW->aryQuestions.push_back(question);
    initMainViewsAfterReqSuccess();
}

void TLFSLWOrderVC::contentArrived(const Json& reply)
{
    auto protectedSelf = self<TLFSLWOrderVC>();
    if (fillOrderIsFilledDictionary(reply)) {
        // A list that is missing or no array is skipped, and so are entries without text.
        // Duplicates are kept: a suggestion equal to the default text appears twice in the cycle.
        auto collect = [&reply](const char* listKey, const char* textKey, Json& into) {
            auto list = reply.find(listKey);
            if (list == reply.end() || !list->is_array())
                return;
            for (auto& entry : *list) {
                auto text = JsonField::text(entry, textKey);
                if (!text.empty())
                    into.push_back(text);
            }
        };
        collect("giftMessageList", "giftMessage", modelSLW->aryMyWords);
        collect("commondList", "subject", modelSLW->aryQuestions);
    }
    // Sent for an unusable content reply as well, since the page was shown either way.
    maimaSLW_Page();
}

void TLFSLWOrderVC::initMainViewsAfterReqSuccess()
{
    // The panel's presence marks the form as built; a second run would stack another panel, table
    // and bar over the first.
    if (viewTop.lock())
        return;
    auto protectedSelf = self<TLFSLWOrderVC>();
    WeakRef<TLFSLWOrderVC> weakSelf = protectedSelf;
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();

    // The panel gets the same model object as the screen, so suggestions that contentArrived adds
    // later reach it without being handed over.
    auto panel = TLFSLWTopView::oTopViewWithModel(modelSLW, CGRectMake(0, 0, width, TLFSLWTopView::normalHeight));
    // The panel calls this as its own animation starts. The table moves over the same
    // switchSeconds, so its top edge follows the panel's lower edge. On a 667 point screen the bar
    // takes 46, leaving 621 for panel and table to share. The capture is weak because the screen
    // owns the panel through its view, and a strong one would keep both alive.
    panel->blockSwitchStart = [weakSelf, height](bool toGuess) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        double top = toGuess ? TLFSLWTopView::guessHeight : TLFSLWTopView::normalHeight;
        WeakRef<TLBTableView> table = strongSelf->sbTableView;
        UIView::animateWithDuration(TLFSLWTopView::switchSeconds, [table, top, height] {
            if (auto strongTable = table.lock()) {
                auto frame = strongTable->frame();
                strongTable->setFrame(
                    CGRectMake(frame.origin.x, top, frame.size.width, height - bottomBarHeight - top));
            }
        });
        // The panel has already written the new intSLWType into the model, so the rows are rebuilt
        // for the new mode.
        if (strongSelf->sbTableView)
            strongSelf->sbTableView->reloadData();
        strongSelf->maimaSLW_Action(toGuess ? 3 : 1);
    };
    panel->blockSwitchFinished = [](bool) {};
    // The tick changes no heights, so only the rows are reloaded. The type arrives as 1 for a
    // direct gift or 2 for a mystery one.
    panel->blockChangeMysteryBtwNormal = [weakSelf](int type) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (strongSelf->sbTableView)
            strongSelf->sbTableView->reloadData();
        strongSelf->maimaSLW_Action(type);
    };
    panel->blockAdjustSmallScreen = [weakSelf](bool moveUp) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->adjustSmallScreen(moveUp);
    };
    // viewTop is a weak reference, so it is the view hierarchy that keeps the panel alive from
    // here on.
    view()->addSubview(panel);
    viewTop = panel;

    createTableViewWithFrame(
        CGRectMake(0, TLFSLWTopView::normalHeight, width, height - bottomBarHeight - TLFSLWTopView::normalHeight),
        UITableViewStyle::Plain);
    if (sbTableView)
        sbTableView->allowsSelection = false;

    auto bar
        = TLCSLWBottomView::slwBottomViewWithFrame(CGRectMake(0, height - bottomBarHeight, width, bottomBarHeight));
    // The bar does not follow the model by itself; requery has to hand it the amount again after
    // each reading.
    bar->setStrAmount(modelSLW->totalPrice);
    bar->blockJieSuan = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->reqQuJieSuan();
    };
    view()->addSubview(bar);
    viewBottom = bar;
    // The bar lies over the purple panel.
    if (superNavBarView)
        view()->bringSubviewToFront(superNavBarView);
}

void TLFSLWOrderVC::adjustSmallScreen(bool moveUp)
{
    if (ControlStyle::screenHeight() >= smallScreenHeight)
        return;
    auto screenView = view();
    auto frame = screenView->frame();
    // The frame grows by as much as it rises, so its lower edge stays put. A 480 point screen goes
    // from y 0, height 480 to y -80, height 560, and the way back takes the same 80 off.
    if (moveUp) {
        UIView::animateWithDuration(0.3, [screenView, frame] {
            screenView->setFrame(
                CGRectMake(frame.origin.x, -smallScreenLift, frame.size.width, frame.size.height + smallScreenLift));
        });
    } else if (frame.origin.y != 0) {
        // Reached only while the screen is lifted. The panel asks for the way down on every end of
        // editing, and without the check on y each of those calls would cut another 80 points from
        // the height.
        UIView::animateWithDuration(0.3, [screenView, frame] {
            screenView->setFrame(CGRectMake(frame.origin.x, 0, frame.size.width, frame.size.height - smallScreenLift));
        });
    }
}

std::optional<long> TLFSLWOrderVC::numberOfSectionsInTableView(UITableView&) { return 1; }

long TLFSLWOrderVC::tableViewNumberOfRowsInSection(UITableView&, long section) { return section == 0 ? 4 : 0; }

std::optional<CGFloat> TLFSLWOrderVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Keeps the array access below within its four entries; any other index path gets height 0.
    if (indexPath.section() != 0 || indexPath.row() < 0 || indexPath.row() > 3)
        return 0.0;
    return fillOrderTableRowHeights[indexPath.row()];
}

Ref<UITableViewCell> TLFSLWOrderVC::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0) {
        switch (indexPath.row()) {
        case 0:
            return TLCSLWOrderProductCell::oProdCell(table, modelSLW);
        case 1: {
            auto cell = TLCSLWOrderCountCell::oCountCell(table, modelSLW);
            WeakRef<TLFSLWOrderVC> weakSelf = self<TLFSLWOrderVC>();
            // Set each time the cell is handed out, so a reused cell reports to this screen. The
            // cell passes itself along so that a refused change can be undone in it.
            cell->blockChangeCount = [weakSelf](TLCSLWOrderCountCell& counted, int count, int oldCount) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->req(counted, count, oldCount);
            };
            return cell;
        }
        case 2:
            return TLCSLWDefaultCell::oDefaultCell(table);
        case 3:
            return TLCSLWOrderAmountCell::oAmountCell(table, modelSLW);
        default:
            break;
        }
    }
    // The table needs a cell for whatever it asks, so an unexpected index path gets a blank one
    // instead of null.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFSLWOrderVC_Empty");
    return cell;
}

void TLFSLWOrderVC::scrollViewDidScroll(UIScrollView& scrollView)
{
    auto protectedSelf = self<TLFSLWOrderVC>();
    // An origin other than 0 means the screen is lifted for the password field; scrolling lowers
    // it before the keyboard goes.
    if (view()->frame().origin.y != 0) {
        if (auto panel = viewTop.lock(); panel && panel->blockAdjustSmallScreen)
            panel->blockAdjustSmallScreen(false);
    }
    view()->endEditing(true);
    // Stops the pull past the top, which would open a gap between the panel and the first row. If
    // setting the offset calls this method again, it finds 0 and goes no further.
    if (scrollView.contentOffset().y < 0)
        scrollView.setContentOffset(CGPointMake(0, 0));
}

void TLFSLWOrderVC::req(TLCSLWOrderCountCell& cell, int count, int oldCount)
{
    if (!isReqCountCompletion_)
        return;
    // Closed from here until the change has fully ended: through endCountChange on a refusal or
    // failure, through requery on success, or in the session handler. A new way out of this
    // request has to open it too.
    isReqCountCompletion_ = false;
    WeakRef<TLFSLWOrderVC> weakSelf = self<TLFSLWOrderVC>();
    // The row can be gone when the reply comes; endCountChange then gets null and restores the
    // model instead.
    WeakRef<TLCSLWOrderCountCell> weakCell = cell.self<TLCSLWOrderCountCell>();
    auto fail = [weakSelf, weakCell, oldCount] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        auto strongCell = weakCell.lock();
        strongSelf->endCountChange(strongCell.get(), oldCount, true);
    };
    // The server is sent the new total, not the difference: going from 2 to 3 sends number 3.
    Json params { { "cartModifyList",
        Json::array({ Json { { "commerceItemID", modelSLW->commerceID }, { "number", count } } }) } };
    TLNetRequestModel::defaultModel()
        ->url(JumpSupport::mobileAPIBase() + cartModifyPath)
        ->params(params)
        ->Indicator(view())
        ->success([weakSelf, fail](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Only "Y" accepts the change; any other reply takes the same path as a failed
            // request. The lock stays closed through requery, so no submit slips in between the
            // accepted count and the new amounts.
            if (JsonField::text(sent ? sent->responseObject() : Json(), "isSuccess") == "Y")
                strongSelf->requery();
            else
                fail();
        })
        ->failed([fail](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) { fail(); })
        // An expired login runs neither callback; the count change must still end, or count and submit stay locked.
        ->sessionTimeout([weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->isReqCountCompletion_ = true;
        })
        ->request();
}

// Reads the item again after an accepted count change or a refused submit. It never closes the
// lock itself: both callers have done so, and a usable reply, an unusable one, a failure and an
// expired session all open it again.
void TLFSLWOrderVC::requery()
{
    WeakRef<TLFSLWOrderVC> weakSelf = self<TLFSLWOrderVC>();
    auto end = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->isReqCountCompletion_ = true;
    };
    TLNetRequestModel::defaultModel()
        ->url(JumpSupport::mobileAPIBase() + purchasePath)
        ->params(purchaseParams())
        ->success([weakSelf, end](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto reply = sent ? sent->responseObject() : Json();
            if (fillOrderIsFilledDictionary(reply)) {
                // The default texts are not appended a second time here, unlike in
                // purchaseArrived, so rereading does not lengthen the suggestion lists.
                strongSelf->modelSLW->toSelf(reply);
                if (strongSelf->sbTableView)
                    strongSelf->sbTableView->reloadData();
                if (auto bar = strongSelf->viewBottom.lock())
                    bar->setStrAmount(strongSelf->modelSLW->totalPrice);
            } else {
                // The former figures stay on screen.
                strongSelf->showFailedMessage();
            }
            end();
        })
        ->failed([end](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) { end(); })
        ->sessionTimeout(end)
        ->request();
}

void TLFSLWOrderVC::endCountChange(TLCSLWOrderCountCell* cell, int oldCount, bool failed)
{
    if (failed) {
        // The cell puts its own count back; without one the model is set directly, so the next
        // count cell starts from the old number.
        if (cell)
            cell->resetCount(oldCount);
        else if (modelSLW)
            modelSLW->goodsCount = oldCount;
        showFailedMessage();
    }
    isReqCountCompletion_ = true;
}

void TLFSLWOrderVC::reqQuJieSuan()
{
    // One gift order per tap: a second tap while the first is on its way sends nothing.
    if (!isReqCountCompletion_ || _submitGuard.isHeld())
        return;
    // The panel holds the mode and the typed texts, so without it there is nothing to send.
    auto panel = viewTop.lock();
    if (!panel)
        return;
    Json params = Json::object();
    // The server's codes are texts one above enumType: 0 is "1" direct, 1 is "2" mystery, 2 is "3"
    // guess.
    params["giftModel"] = panel->enumType == 2 ? "3" : panel->enumType == 1 ? "2" : "1";
    params["templateId"] = "1";
    if (panel->enumType == 2) {
        auto question = panel->question4Guess();
        auto password = panel->answer4Guess();
        // Question first, then password, so the toast names the upper empty field. Both returns
        // come before the guard is taken, which leaves the next tap free to submit.
        if (question.empty()) {
            showFailedMessage("请输入领取礼物需要回答的问题");
            return;
        }
        if (password.empty()) {
            showFailedMessage("请输入领取礼物的口令");
            return;
        }
        params["command"] = Json { { "subject", question }, { "password", password } };
    } else {
        // The greeting is optional: an empty one is sent as it is, in both the direct and the
        // mystery mode.
        params["giveGiftMes"] = panel->message();
    }
    WeakRef<TLFSLWOrderVC> weakSelf = self<TLFSLWOrderVC>();
    // Taken only once nothing can return early any more; the releaser given to the request frees
    // it when the request ends.
    _submitGuard.take();
    TLNetRequestModel::defaultModel()
        ->url(JumpSupport::mobileAPIBase() + submitPath)
        ->params(params)
        ->Indicator(view())
        ->ended(_submitGuard.releaser())
        ->success([weakSelf](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->submitArrived(sent ? sent->responseObject() : Json());
        })
        ->failed([weakSelf](const Ref<TLNetWorking>& sent, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && sent)
                strongSelf->submitRefused(sent->responseObject());
        })
        ->request();
}

void TLFSLWOrderVC::submitRefused(const Json& reply)
{
    // The request's toast gave the store's words for what changed since the gift's figures were read; the fill
    // order reads them again and takes no submission before they came.
    if (JsonField::plainDescription(reply, "failCode") != FillOrderSubmission::figuresChangedCode)
        return;
    // requery only opens the lock, so it has to be closed here to hold back submits until the new
    // figures are in.
    isReqCountCompletion_ = false;
    requery();
}

void TLFSLWOrderVC::submitArrived(const Json& reply)
{
    auto protectedSelf = self<TLFSLWOrderVC>();
    // An order without a usable id cannot be paid: the cashier is not opened.
    auto orderId = ReplyId::idOf(reply, "orderId");
    if (!fillOrderIsFilledDictionary(reply) || !orderId) {
        showFailedMessage();
        return;
    }
    auto model = TLMCashierModel::cashierModel(*orderId, TLCashierSourceTypeFillOrder, 1, std::nullopt);
    model->cashierVersion = "v.0.1";
    auto cashier = TLFCashierVC::cashierWithModel(model, {}, {}, {});
    // The same text as this screen's pageName in appCountSendState; change the two together.
    cashier->prop27 = fillOrderCashierReferrer;
    if (auto navigation = navigationController())
        navigation->pushViewController(cashier, true);
}

void TLFSLWOrderVC::showFailedMessage() { showFailedMessage(fillOrderFailedMessage); }

void TLFSLWOrderVC::showFailedMessage(const std::string& message) { showToastWithMessage(message, 1.5F); }

Json TLFSLWOrderVC::appCountSendState() const
{
    // The goods number follows a semicolon, so "123" is reported as ";123". prop27 is the value
    // set on this screen, not the one it hands to the cashier.
    return Json { { "pageName", "购物流程:礼物:填写订单" }, { "channel", "礼物" }, { "prop1", "购物流程:礼物流程" },
        { "prop2", "购物流程:填写订单" }, { "prop3", "购物流程:礼物流程:填写订单" }, { "prop4", "购物流程" },
        { "prop6", "填写订单页" }, { "prop27", prop27 }, { "events", "scCheckout" }, { "products", ";" + strGoodsNo } };
}

void TLFSLWOrderVC::maimaSLW_Page() { std::make_shared<TLFSCHomeMaiMa>()->sendState(appCountSendState(), 1); }

void TLFSLWOrderVC::maimaSLW_Action(long long type)
{
    // Types are the model's intSLWType values. Type 2 is reported as "送礼物订单:神秘"; a type outside 1
    // to 3 leaves nothing after the colon.
    std::string mode = type == 1 ? "直接送" : type == 2 ? "神秘" : type == 3 ? "猜口令" : "";
    std::make_shared<TLFSCHomeMaiMa>()->sendAction(Json("eVar39"), Json { { "eVar39", "送礼物订单:" + mode } });
}
