/*
 * Shows and collects coupons in one class with two set-ups: one builds a plain title view, the
 * other a table fed from modelTicket. A tap on a row goes through the login check to the collect
 * request, whose reply changes the coupon item in place and reloads the table. A finished login
 * instead fetches the whole list again and swaps modelTicket. Owners work through the registered
 * selectors, whose arguments arrive as loosely typed values and are converted here. Request
 * handlers hold the view weakly, so a reply after its end does nothing.
 */
#include "src/account/coupons/TLFGetYouHuiQuanView.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/coupons/CouponSupport.h"
#include "src/account/coupons/TLGoodsdetailLingQuJuanCell.h"
#include "src/foundation/NamedSetters.h"
#include "src/hybrid/packages/TLFHybridAppURL.h"
#include "src/network/SBRequest.h"
#include "src/product/TLMPTGoodsDetailTicket.h"
#include "src/product/TLRPTGoodsDetailGetTickets.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/core/WeakProperty.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

namespace {

std::string sheetText(const Values& arguments, size_t index)
{
    if (index >= arguments.size())
        return {};
    auto* json = arguments[index].json();
    return json && json->is_string() ? json->get<std::string>() : std::string();
}

// Accepts a number, a boolean or text, since callers by selector may hand over either: true gives
// 1, text goes through CouponSupport::integerValue, and a missing argument or another kind gives
// 0. Booleans need their own branch because the JSON library does not count them as numbers.
long long sheetInteger(const Values& arguments, size_t index)
{
    if (index >= arguments.size())
        return 0;
    auto* json = arguments[index].json();
    if (!json)
        return 0;
    if (json->is_number() || json->is_boolean())
        return json->is_boolean() ? json->get<bool>() : JsonNumber::integerOr<long long>(*json, 0LL);
    return json->is_string() ? CouponSupport::integerValue(json->get<std::string>()) : 0;
}

}

TULO_REGISTER_CLASS(TLFGetYouHuiQuanView, TULO_WEAK_PROPERTY(VC), TULO_PROPERTY(strDianPuID),
    TULO_PROPERTY(intProductType), TULO_PROPERTY(strSkuId), TULO_PROPERTY(strAreaId),
    TULO_METHOD("initWithFrame:titleStr:productType:",
        [](TLFGetYouHuiQuanView& self, const Values& arguments) {
            self.initWithFrameTitleStr(TLFGetYouHuiQuanView::rectFromValue(arguments.empty() ? Value() : arguments[0]),
                sheetText(arguments, 1), sheetInteger(arguments, 2));
            return Value();
        }),
    TULO_METHOD("initWithFrame:modelTicket:",
        [](TLFGetYouHuiQuanView& self, const Values& arguments) {
            self.initWithFrameModelTicket(
                TLFGetYouHuiQuanView::rectFromValue(arguments.empty() ? Value() : arguments[0]),
                arguments.size() > 1 ? arguments[1].objectAs<TLMPTGoodsDetailTicket>() : nullptr);
            return Value();
        }),
    TULO_METHOD("setIntProductType:",
        [](TLFGetYouHuiQuanView& self, const Values& arguments) {
            self.intProductType = sheetInteger(arguments, 0);
            return Value();
        }),
    TULO_METHOD("setStrSkuId:", (NamedSetters::setText<TLFGetYouHuiQuanView, &TLFGetYouHuiQuanView::strSkuId>)),
    TULO_METHOD("setStrAreaId:", (NamedSetters::setText<TLFGetYouHuiQuanView, &TLFGetYouHuiQuanView::strAreaId>)),
    TULO_METHOD("setStrDianPuID:", (NamedSetters::setText<TLFGetYouHuiQuanView, &TLFGetYouHuiQuanView::strDianPuID>)),
    TULO_METHOD("setVC:",
        [](TLFGetYouHuiQuanView& self, const Values& arguments) {
            self.VC = arguments.empty() ? nullptr : arguments[0].object();
            return Value();
        }),
    TULO_METHOD("setBlockLingJuan:",
        [](TLFGetYouHuiQuanView& self, const Values& arguments) {
            // Cleared first, so that passing nothing or a value that is no callback removes the
            // earlier block. The lambda keeps its own copy of the value, because the argument list
            // ends with this call.
            self.blockLingJuan = nullptr;
            if (!arguments.empty() && arguments[0].isCallback()) {
                auto block = arguments[0];
                self.blockLingJuan
                    = [block](const Ref<TLMPTGoodsDetailTicket>& ticket) { block.call({ Value(ticket) }); };
            }
            return Value();
        }),
    TULO_METHOD("setBlockLingQuanSuccessMaiMaInShopCart:",
        [](TLFGetYouHuiQuanView& self, const Values& arguments) {
            self.blockLingQuanSuccessMaiMaInShopCart = nullptr;
            if (!arguments.empty() && arguments[0].isCallback()) {
                auto block = arguments[0];
                self.blockLingQuanSuccessMaiMaInShopCart = [block] { block.call({}); };
            }
            return Value();
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLFGetYouHuiQuanView& self, const Values&) {
        self.tldOp_loginSuccessAndWillDismiss();
        return Value();
    }))

using CouponSupport::grey;

// Ends both requests with the view, so neither runs on for a sheet that is gone.
TLFGetYouHuiQuanView::~TLFGetYouHuiQuanView()
{
    if (reqLingqu)
        reqLingqu->cancelRequest();
    if (reqGetTickets)
        reqGetTickets->cancelRequest();
}

// Malformed input gives CGRectZero instead of an error: [0, 63, 320, 200] becomes x 0, y 63, width
// 320, height 200, while three numbers or one entry that is not a number give the zero rectangle.
CGRect TLFGetYouHuiQuanView::rectFromValue(const Value& value)
{
    auto* json = value.json();
    if (!json)
        return CGRectZero;
    if (json->is_string())
        return CGRectFromString(json->get<std::string>());
    if (json->is_array() && json->size() == 4) {
        double parts[4] {};
        for (size_t index = 0; index < 4; ++index) {
            if (!(*json)[index].is_number())
                return CGRectZero;
            parts[index] = (*json)[index].get<double>();
        }
        return CGRectMake(parts[0], parts[1], parts[2], parts[3]);
    }
    return CGRectZero;
}

void TLFGetYouHuiQuanView::initWithFrameTitleStr(
    const CGRect& frame, const std::string& titleStr, long long productType)
{
    initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    double width = ControlStyle::screenWidth();
    auto title = TLBLabel::getWithFrame(CGRectMake(15, 11, width - 60, 20));
    title->setBackgroundColor(UIColor::clearColor());
    // The goods' title has one line in a 40-point-high label; the shop's title keeps 20 points and
    // leaves room for a second label at y 31.
    if (productType == 0) {
        std::string text = "领取优惠券（限本商品使用）";
        title->setFrame(CGRectMake(15, 11, width - 60, 40));
        title->setText(text);
        title->setTextColor(grey(51));
        title->setFont(UIFont::systemFontOfSize(14));
        auto length = Text::utf16Length(text);
        // The grey part is the bracketed ending, 8 UTF-16 units long. The text has 13 units, so
        // the range is 5 to 12; a changed wording needs a changed 8. Counting bytes would be wrong
        // here, as each of these characters takes three in UTF-8.
        title->setTextColor(grey(153), UIFont::systemFontOfSize(12), NSRange { length - 8, 8 });
        addSubview(title);
    } else {
        std::string text = titleStr + "（限本店使用）";
        title->setText(text);
        title->setTextColor(grey(51));
        title->setFont(UIFont::systemFontOfSize(12));
        auto length = Text::utf16Length(text);
        // Counted from the end because the shop name varies in length: the ending has 7 units, so
        // a three-unit name gives a total of 10 and a range starting at 3.
        title->setTextColor(grey(153), UIFont::systemFontOfSize(12), NSRange { length - 7, 7 });
        addSubview(title);
        addSubview(CouponSupport::label(
            CGRectMake(15, 31, 200, 20), "领取优惠券", UIFont::systemFontOfSize(14), grey(51), NSTextAlignment::Left));
    }
    auto line = std::make_shared<UIView>();
    // A hairline inside the bottom edge: with a height of 63 it lies at y 62.5.
    line->initWithFrame(CGRectMake(0, frame.size.height - 0.5, frame.size.width, 0.5));
    line->setBackgroundColor(grey(230));
    addSubview(line);
}

// Creates tabV, which the collect and refetch replies reload, so those requests belong to a view
// set up this way. The model is stored before the table exists, as the table asks this view for
// its rows. A null ticket gives an empty list.
void TLFGetYouHuiQuanView::initWithFrameModelTicket(const CGRect& frame, const Ref<TLMPTGoodsDetailTicket>& ticket)
{
    initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    modelTicket = ticket;
    tabV = TLBTableView::getWithFrame(bounds(), self<TLFGetYouHuiQuanView>(), UITableViewStyle::Plain);
    tabV->setBackgroundColor(UIColor::whiteColor());
    addSubview(tabV);
    tabV->reloadData();
}

// The view of the owning controller, looked up at each call because VC is weak; null when the
// owner is gone or is not a view controller.
Ref<UIView> TLFGetYouHuiQuanView::ownerView() const
{
    auto owner = std::dynamic_pointer_cast<UIViewController>(VC.lock());
    return owner ? owner->view() : nullptr;
}

long TLFGetYouHuiQuanView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return modelTicket ? static_cast<long>(modelTicket->tickets.size()) : 0;
}

Ref<UITableViewCell> TLFGetYouHuiQuanView::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLGoodsdetailLingQuJuanCell>(
        tableView.dequeueReusableCellWithIdentifier(TLGoodsdetailLingQuJuanCell::reuseIdentifier));
    // The cast also gives null when the table has no cell to reuse, so one branch covers both
    // cases.
    if (!cell) {
        cell = std::make_shared<TLGoodsdetailLingQuJuanCell>();
        cell->initWithStyle(UITableViewCellStyle::Subtitle, TLGoodsdetailLingQuJuanCell::reuseIdentifier);
    }
    auto row = static_cast<size_t>(indexPath.row());
    cell->row = indexPath.row();
    if (modelTicket && row < modelTicket->tickets.size())
        cell->setTicketItem(modelTicket->tickets[row], modelTicket->ticketType);
    cell->setFltCommonDividerX(15);
    cell->tableViewCell(tableView, indexPath, false);
    // The view owns the table, and the table its cells, so a strong reference in the block would
    // close a cycle and the destructor would not run. The block is set again on each pass, for
    // reused cells too.
    WeakRef<TLFGetYouHuiQuanView> weakSelf = self<TLFGetYouHuiQuanView>();
    cell->blockLingQu = [weakSelf](long tapped) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->yanZhengIsLogined(tapped);
    };
    return cell;
}

std::optional<CGFloat> TLFGetYouHuiQuanView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return TLGoodsdetailLingQuJuanCell::rowHeight;
}

// Without a login the tap ends here: the view hands itself to the login tool, and
// tldOp_loginSuccessAndWillDismiss later refreshes the list, so the member taps again to collect.
void TLFGetYouHuiQuanView::yanZhengIsLogined(long row)
{
    intRow = row;
    if (!TLFBaseUserInfo::shared()->isLogined) {
        TLFLoginTool::toLoginVCWithCurrentVC(VC.lock(), self<TLFGetYouHuiQuanView>(), nullptr, {});
        return;
    }
    reqLingQu_URL(row);
}

void TLFGetYouHuiQuanView::reqLingQu_URL(long row)
{
    // Checked before the guard is taken, so that a row outside the list cannot leave it held. With
    // 3 coupons, rows 0 to 2 pass and 3 returns.
    if (!modelTicket || row < 0 || static_cast<size_t>(row) >= modelTicket->tickets.size())
        return;
    auto item = modelTicket->tickets[static_cast<size_t>(row)];
    if (!lingQuGuard.take())
        return;
    auto request = std::make_shared<SBRequest>();
    reqLingqu = request;
    // Ties the guard to the request's end, whatever the outcome; without this the first tap would
    // block later ones.
    request->releaseWhenEnded(lingQuGuard);
    request->setIsMask(true);
    WeakRef<TLFGetYouHuiQuanView> weakSelf = self<TLFGetYouHuiQuanView>();
    // Captures the item and not the row: a refetch may replace modelTicket while the request runs,
    // and the row could then point to a different coupon. The same handler is passed for both
    // outcomes, so a reply is applied whenever it is a dictionary.
    auto handle = [weakSelf, item](TLBaseDataRequest& finished) {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && finished.idHandleredResult.is_object())
            strongSelf->lingQuTicketsTicketItem(item, finished.idHandleredResult);
    };
    request->reqWithViewParamsUrl(ownerView(), Json { { "couponParam", item ? item->code : "" } },
        TLFHybridAppURL::getHybridAppOfEnvironment() + "/promotion/takeUpAllCoupon.jsp", handle, handle);
}

void TLFGetYouHuiQuanView::lingQuTicketsTicketItem(const Ref<TLMPTGoodsDetailTicketItem>& item, const Json& result)
{
    // Keeps the view alive to the end of the method, since the owner's block called below may let
    // go of it.
    auto protectedSelf = self<TLFGetYouHuiQuanView>();
    auto status = JsonField::plainDescription(result, "status");
    // Shows the store's own message for status "N". The "领取成功" toasts need status "Y", so one
    // reply never shows both.
    if (JsonField::plainDescription(result, "isSuccess") == "Y" && status == "N"
        && CouponSupport::isNonEmptyString(result, "msgContent"))
        TLBUITools::showToastWithView(protectedSelf, JsonField::plainDescription(result, "msgContent"), 1);
    auto received = JsonField::longLongValue(result, "isReceive");
    // Collected just now means isReceive 0 together with status "Y"; the values 1 and 3 only set
    // the row's state below.
    bool isCollected = received == 0 && status == "Y";
    // For the goods' own coupons a reply ends with the toast: item states and table stay as they
    // are.
    if (intProductType == 0) {
        if (isCollected)
            TLBUITools::showToastWithView(protectedSelf, std::string("领取成功"), 1);
        return;
    }
    if (item) {
        if (received == 3) {
            item->ticketState = 1;
        } else if (received == 1) {
            item->ticketState = 2;
        } else if (isCollected) {
            TLBUITools::showToastWithView(protectedSelf, std::string("领取成功"), 1);
            // Example: isReceive 0, status "Y" and isAgain "N" give the toast, state 2 and the
            // cart's block. With another isAgain the state stays as it was, but the block still
            // runs.
            if (JsonField::plainDescription(result, "isAgain") == "N")
                item->ticketState = 2;
            if (blockLingQuanSuccessMaiMaInShopCart)
                blockLingQuanSuccessMaiMaInShopCart();
        }
    }
    // Comes after the state changes, as the cells take their look from the items.
    tabV->reloadData();
}

void TLFGetYouHuiQuanView::tldOp_loginSuccessAndWillDismiss() { reqYouHuiJuan_URL(); }

void TLFGetYouHuiQuanView::reqYouHuiJuan_URL()
{
    // Cancels the earlier fetch, so that an older reply cannot overwrite the newer list.
    if (reqGetTickets)
        reqGetTickets->cancelRequest();
    auto request = std::make_shared<TLRPTGoodsDetailGetTickets>();
    reqGetTickets = request;
    request->intProductType = intProductType;
    request->strAreaId = strAreaId;
    request->strSkuId = strSkuId;
    request->strMerchantId = strDianPuID;
    WeakRef<TLFGetYouHuiQuanView> weakSelf = self<TLFGetYouHuiQuanView>();
    request->reqWithView(
        ownerView(),
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            // The cast holds because this handler is only given to the request created above. A
            // reply without a model keeps the coupons on show, as does the empty failure handler.
            auto& reply = static_cast<TLRPTGoodsDetailGetTickets&>(finished);
            if (!strongSelf || !reply.modelTicket)
                return;
            strongSelf->modelTicket = reply.modelTicket;
            // The owner gets the same model object that the table shows, before the reload, so
            // later state changes on its items are seen by both.
            if (strongSelf->blockLingJuan)
                strongSelf->blockLingJuan(reply.modelTicket);
            strongSelf->tabV->reloadData();
        },
        [](TLBaseDataRequest&) {});
}
