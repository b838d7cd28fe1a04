// The single-item fill order's row heights, recomputed from every checkout detail, and the rows it draws itself:
// coupons, beans, store points, balance, wallet and the amount panel.

#include "src/checkout/single/TLFTQFillOrderViewController.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/fillorder/TLFPPTXDDAddressCell.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/ui/CALayer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

namespace {

// The beans offer as the row shows it.
std::string singleBeansText(const Json& detail)
{
    // Read as text and shown as it came. The height and the drawing both go through this function,
    // so the measured text is the drawn one.
    auto points = JsonField::plainDescription(detail, "points");
    return points.empty() ? std::string("暂无可用闪星") : points;
}

// Replaces the kept view by a new one: the handle always names the view on screen.
template <class View> void singleReplace(Ref<View>& handle, Ref<View> replacement)
{
    // A row is drawn again on each reload. Without lifting the old view out first, it would stay
    // in its parent with no handle left to reach it; on the first draw there is none to remove.
    if (handle)
        handle->removeFromSuperview();
    handle = std::move(replacement);
}

}

// Heights.

void TLFTQFillOrderViewController::addressHeight()
{
    // One filled field out of the four is enough to count as an address. A record that is no
    // object counts as none, and the row then gets its fixed 60 points.
    bool hasAny = false;
    if (dictAdress_.is_object()) {
        for (auto* key : { "provinceName", "cityName", "districtName", "address" })
            hasAny = hasAny || !JsonField::plainDescription(dictAdress_, key).empty();
    }
    if (!hasAny) {
        addressHeight_ = 60;
        return;
    }
    // Measures the string from the address cell's own joinedAddress instead of joining the parts
    // again here, so the two cannot drift apart. A text 16 points high gives a row of 16 + 53 =
    // 69.
    auto size = TLBUITools::getTextFrameWithText(TLFPPTXDDAddressCell::joinedAddress(dictAdress_),
        UIFont::systemFontOfSize(13), CGSizeMake(screenWidth() - 47, 2000), NSLineBreakMode::ByCharWrapping);
    addressHeight_ = size.height + 53;
}

// Works out two heights for the goods row, the ordinary one and the one with all of its text, and
// rebuilds strSkuValue_ on the way. It looks at the first item of the first shop; with no such
// item the text is empty.
void TLFTQFillOrderViewController::shopGoodsListHeight()
{
    shopGoodsListHeight_ = 85;
    // Raised only when the text reaches four rows; otherwise it stays at 85.
    shopGoodsListAllShowHeight_ = 85;
    auto width = screenWidth() - 104;
    long nameRows = 1;
    const Json* attributes = nullptr;
    const Json* promotions = nullptr;
    const auto* shops = list(dictRusult_, "shopCartInfoList");
    const auto* goodsList = shops && !shops->empty() ? list((*shops)[0], "shopGoodsList") : nullptr;
    if (goodsList && !goodsList->empty()) {
        const auto& goods = (*goodsList)[0];
        auto cut = TLBUITools::getTrunkStringForMore(JsonField::plainDescription(goods, "skuName"), "", width, 13, 2);
        // A single row of the name at size 13 is taken to be no higher than 16: a height of 15.5
        // counts as one row, 31 as two.
        nameRows = JsonDescription::floatValue(cut.value("height", Json())) > 16 ? 2 : 1;
        attributes = list(goods, "attributes");
        promotions = list(goods, "itemPromList");
    }
    // The text is built by appending, so without this each new detail would be added behind the
    // old one.
    strSkuValue_.clear();
    if (attributes) {
        for (auto& entry : *attributes) {
            // Name "A" with value "B" gives "A: B" followed by two spaces, which part it from the
            // next attribute on the same line. Entries that are no objects are skipped.
            if (entry.is_object())
                strSkuValue_ += JsonField::plainDescription(entry, "name") + ": "
                    + JsonField::plainDescription(entry, "value") + "  ";
        }
    }
    if (promotions) {
        for (auto& entry : *promotions) {
            // Each label starts a line of its own, so attributes that fit on one line and two
            // short promotions make three rows.
            if (entry.is_object())
                strSkuValue_ += "\n" + JsonField::plainDescription(entry, "promLabel");
        }
    }
    // Without attributes or promotions the row is 85 + 15 = 100, whether the name takes one line
    // or two.
    if (strSkuValue_.empty()) {
        shopGoodsListHeight_ += 15;
        return;
    }
    if (nameRows == 2)
        shopGoodsListHeight_ += 15;
    auto font = UIFont::systemFontOfSize(11);
    auto textHeight = TLBUITools::getTextFrameWithText(
        strSkuValue_, font, CGSizeMake(width, 100000), NSLineBreakMode::ByCharWrapping)
                          .height;
    // A two-row name and a text 26 high give 85 + 15 + 26 + 5 = 131.
    shopGoodsListHeight_ += textHeight + 5;
    auto rows = TLBUITools::getTextAllRowWithText(
        strSkuValue_, font, CGSizeMake(width, 100000), NSLineBreakMode::ByCharWrapping);
    // From four rows on, the sum above is thrown away: the row is held at 145 and the full height
    // is kept separately. A text 53 high gives 85 + 53 + 15 = 153 for the latter, with no
    // allowance for the name's rows.
    if (rows >= 4) {
        shopGoodsListHeight_ = 145;
        shopGoodsListAllShowHeight_ = 85 + textHeight + 15;
    }
}

void TLFTQFillOrderViewController::paymentMethodHeight() { paymentHeight_ = 45; }

void TLFTQFillOrderViewController::peiSongFangShiHeight()
{
    bool hasMethod = !JsonField::plainDescription(dictRusult_, "shippingMethod").empty();
    bool hasG3pp = !JsonField::plainDescription(dictRusult_, "shippingTimeG3pp").empty();
    bool hasSmi = !JsonField::plainDescription(dictRusult_, "shippingTimeSmi").empty();
    // The method with both times gives 80, with one of them 60. Everything else gives 45,
    // including times that come without a method.
    peiSongFangShiHeight_ = hasMethod && hasG3pp && hasSmi ? 80 : hasMethod && (hasG3pp || hasSmi) ? 60 : 45;
}

void TLFTQFillOrderViewController::faPiaoXinXiHeight()
{
    // No invoice record means no row. The key is tested first because operator[] on a missing key
    // would add a null entry to the detail.
    if (!dictRusult_.contains("invoiceUnionInfo") || dictRusult_["invoiceUnionInfo"].is_null()) {
        faPiaoXinXiHeight_ = 0;
        return;
    }
    const auto& info = dictRusult_["invoiceUnionInfo"];
    // The description outranks the three fields below: once it is there they are not counted.
    if (!JsonField::plainDescription(info, "onInviceDesc").empty()) {
        faPiaoXinXiHeight_ = 55;
        return;
    }
    int present = 0;
    for (auto* key : { "invoiceType", "invoiceHead", "invoiceContext" })
        present += JsonField::plainDescription(info, key).empty() ? 0 : 1;
    // Three filled fields give 90, two give 70, and one or none gives 55.
    faPiaoXinXiHeight_ = present == 3 ? 90 : present == 2 ? 70 : 55;
}

void TLFTQFillOrderViewController::youHuiQuanHeight() { youHuiQuanHeight_ = 45; }

// Zero hides the row: yuEView draws nothing at that height.
void TLFTQFillOrderViewController::yuEHeight() { yuEHeight_ = hasPositiveAmount(dictRusult_, "balance") ? 44 : 0; }

void TLFTQFillOrderViewController::wenQianDaiHeight()
{
    // Both are needed, money in the wallet and the payment function switched on. Whether this
    // order supports the wallet plays no part in the height; wenQianDaiView uses that for the
    // tick.
    wenQianDaiHeight_ = hasPositiveAmount(dictRusult_, "wqdAvailableAmount")
            && JsonField::plainDescription(dictRusult_, "openWqdPayFunction") == "Y"
        ? 45
        : 0;
}

void TLFTQFillOrderViewController::onLineHeight()
{
    // Cleared before the early return, so a detail without points cannot leave the flag of the
    // previous one standing.
    isOnLineFlag_ = false;
    if (JsonField::plainDescription(dictRusult_, "points").empty()) {
        onLineHeight_ = 0;
        return;
    }
    // The same font, width and wrapping as in shanXingView. Change them in both places, or the
    // text will no longer fit its row.
    auto size = TLBUITools::getTextFrameWithText(singleBeansText(dictRusult_), UIFont::systemFontOfSize(13),
        CGSizeMake(screenWidth() - 118, 100000), NSLineBreakMode::ByWordWrapping);
    onLineHeight_ = size.height + 32;
    // Besides the tick, this flag decides whether the next tap in useOnLineClick applies the beans
    // or takes them off.
    isOnLineFlag_ = JsonField::plainDescription(dictRusult_, "isUseTuloPoint") == "Y";
}

void TLFTQFillOrderViewController::storePointHeight()
{
    bool hasPoints = !JsonField::plainDescription(dictRusult_, "storePoints").empty()
        && hasPositiveAmount(dictRusult_, "storePoints");
    // The open row's field starts at 55 and is 28 high, so it ends at 83 and leaves 10 of the 93
    // points below it. The flag is the person's own choice from useStorePointClick, not part of
    // the detail.
    storePointHeight_ = hasPoints ? (isStorePointFlag_ ? 93 : 45) : 0;
}

void TLFTQFillOrderViewController::totalPriceHeight()
{
    // The base without optional lines; 22 are added for each line that applies and 15 at the end.
    // A promotion discount and a used balance give 59 + 44 + 15 = 118.
    double height = 59;
    bool isUsingBeans = JsonField::plainDescription(dictRusult_, "isUseTuloPoint") == "Y";
    bool isWalletOpen = JsonField::plainDescription(dictRusult_, "openWqdPayFunction") == "Y";
    // These conditions have to keep step with the lines the amount panel draws; a line added there
    // needs its entry here, or the panel will be too short.
    for (bool shown :
        { hasPositiveAmount(dictRusult_, "promDiscount"), hasPositiveAmount(dictRusult_, "usedTicketAmount"),
            isUsingBeans, hasPositiveAmount(dictRusult_, "payBalance"),
            hasPositiveAmount(dictRusult_, "usedWqdAmount") && isWalletOpen }) {
        if (shown)
            height += 22;
    }
    // The beans line counts on "isUseTuloPoint" alone; the panel draws it only with points left as well, and then
    // ends with a blank line.
    dingDanLieBiaoHeight_ = height + 15;
}

std::vector<std::pair<std::string, std::string>> TLFTQFillOrderViewController::totalsLines() const
{
    // The namespace is needed because this method hides the shared function of the same name. The
    // last two arguments are the title of the beans line and the detail's key for its figure.
    return FillOrderRowSupport::totalsLines(
        dictRusult_, JsonField::plainDescription(dictRusult_, "isUseTuloPoint") == "Y", "使用闪星", "availablePoint");
}

// Rows drawn into plain cells.

namespace {

Ref<UIView> singleRowPanel(UITableViewCell& cell, double height, bool withSeparator)
{
    auto width = screenWidth();
    auto panel = panelIn(*cell.contentView(), CGRectMake(0, 0, width, height), UIColor::whiteColor());
    // The line starts 10 points in and runs to the right edge. Of the rows here, the coupon row is
    // the one drawn without it.
    if (withSeparator)
        hairlineIn(*panel, 10, 0, width - 10);
    return panel;
}

Ref<UILabel> singleCaption(UIView& panel, double x, double width, double height, const std::string& caption)
{
    // Centres a 13-point line in the row: at a height of 45 its top is at 16.
    return labelIn(panel, CGRectMake(x, (height - 13) / 2, width, 13), caption, UIFont::systemFontOfSize(13), grey(51));
}

}

void TLFTQFillOrderViewController::youHuiQuanView(UITableViewCell& cell, double height)
{
    // The drawing methods for single rows take a height of 0 as "not offered" and leave the cell
    // empty.
    if (height <= 0)
        return;
    auto width = screenWidth();
    auto panel = singleRowPanel(cell, height, false);
    singleCaption(*panel, 10, 60, height, "优惠券");
    auto count = JsonField::count(dictRusult_, "availableTicketCount");
    if (count > 0) {
        auto badgeText = std::to_string(count) + "张可用";
        // The badge is as wide as its text plus 8, and the text is centred, which leaves 4 points
        // on either side.
        auto size = textSize(badgeText, 11, width, NSLineBreakMode::ByWordWrapping);
        auto badge = labelIn(*panel, CGRectMake(76, (height - 14) / 2, size.width + 8, 14), badgeText,
            UIFont::systemFontOfSize(11), UIColor::whiteColor());
        badge->setTextAlignment(NSTextAlignment::Center);
        badge->setBackgroundColor(rgb(255, 131, 107));
        badge->layer()->cornerRadius = 2;
        // The corner radius shapes the label's background only when it is clipped.
        badge->setClipsToBounds(true);
    }
    bool isUsed = !JsonField::plainDescription(dictRusult_, "usedTicketAmount").empty()
        && hasPositiveAmount(dictRusult_, "usedTicketAmount");
    // Ends 33 points before the right edge, which leaves the room for the arrow. Without a used
    // coupon the grey caption takes the amount's place.
    auto value = labelIn(*panel, CGRectMake(width - 163, (height - 13) / 2, 130, 13),
        isUsed ? "已抵用 ¥" + TLBMoneyCompute::readableAmount(dictRusult_, "usedTicketAmount") : std::string("优惠券"),
        UIFont::systemFontOfSize(13), isUsed ? rgb(239, 48, 48) : grey(153));
    value->setTextAlignment(NSTextAlignment::Right);
    arrowIn(*panel, height / 2);
}

void TLFTQFillOrderViewController::shanXingView(UITableViewCell& cell, double height)
{
    if (height <= 0)
        return;
    auto width = screenWidth();
    auto panel = singleRowPanel(cell, height, true);
    singleCaption(*panel, 10, 28, height, "闪星");
    auto beans = singleBeansText(dictRusult_);
    // onLineHeight adds 32 to this same measure, so centring the label leaves 16 points above and
    // 16 below.
    auto size = TLBUITools::getTextFrameWithText(
        beans, UIFont::systemFontOfSize(13), CGSizeMake(width - 118, 100000), NSLineBreakMode::ByWordWrapping);
    auto label = labelIn(*panel, CGRectMake(56, (height - size.height) / 2, size.width, size.height), beans,
        UIFont::systemFontOfSize(13), grey(51));
    label->numberOfLines = 2;
    auto weakScreen = weakSelf<TLFTQFillOrderViewController>();
    auto info = std::make_shared<UIButton>();
    // Follows the end of the text: with a text 100 wide the button starts at 56 + 100 - 2 = 154.
    // At the greatest width it ends 34 points before the right edge.
    info->initWithFrame(CGRectMake(56 + size.width - 2, (height - 30) / 2, 30, 30));
    info->setImage(UIImage::imageNamed("Details_Notes"), UIControlState::Normal);
    info->addTarget(weakScreen, weakAction(weakScreen, &TLFTQFillOrderViewController::popShanXingDes),
        UIControlEvents::TouchUpInside);
    panel->addSubview(info);

    bool isUsed = JsonField::plainDescription(dictRusult_, "isUseTuloPoint") == "Y";
    // Beans already in use stay selectable even when no more are available; otherwise there would
    // be no way to take them off.
    bool isSelectable = isOnLineFlag_ || decimalOf(dictRusult_, "availablePoint") > Decimal::zero();
    // Three states: not selectable, in use, and free to use.
    const char* image = !isSelectable ? "icon_duigou0103" : isUsed ? "icon_duigou0102" : "icon_duigou0101";
    singleReplace(imvOnLine_, tickIn(*panel, (height - 22) / 2, image));
    // The old button goes in either case. When nothing can be selected the handle becomes null and
    // the row has no toggle to tap.
    if (btnOnLine_)
        btnOnLine_->removeFromSuperview();
    btnOnLine_ = isSelectable ? toggleIn(*panel, height, weakScreen,
                     weakAction(weakScreen, &TLFTQFillOrderViewController::useOnLineClick), "使用闪星")
                              : nullptr;
}

void TLFTQFillOrderViewController::menDianJFView(UITableViewCell& cell, double height)
{
    if (height <= 0)
        return;
    auto width = screenWidth();
    auto panel = singleRowPanel(cell, height, true);
    auto points = JsonField::plainDescription(dictRusult_, "storePoints");
    auto available = JsonField::plainDescription(dictRusult_, "availableStorePoint");
    // The open row pins its first line near the top, as the field takes the lower half; the folded
    // row centres it.
    double lineTop = isStorePointFlag_ ? 15 : (height - 13) / 2;
    labelIn(*panel, CGRectMake(10, lineTop, 52, 13), "门店积分", UIFont::systemFontOfSize(13), grey(51));
    // With 100 store points of which 50 apply, the line reads "共100积分，本次使用50积分".
    labelIn(*panel, CGRectMake(82, lineTop, width - 124, 13), "共" + points + "积分，本次使用" + available + "积分",
        UIFont::systemFontOfSize(13), grey(51));
    auto weakScreen = weakSelf<TLFTQFillOrderViewController>();
    singleReplace(imvStorePoint_,
        tickIn(*panel, isStorePointFlag_ ? 10 : (height - 22) / 2,
            isStorePointFlag_ ? "icon_duigou0102" : "icon_duigou0101"));
    // Drawn before the field and the exchange button. Later views lie above earlier ones, so where
    // they overlap the touch goes to the field or the button and does not fold the row.
    singleReplace(btnStorePoint_,
        toggleIn(*panel, height, weakScreen, weakAction(weakScreen, &TLFTQFillOrderViewController::useStorePointClick),
            "使用门店积分"));
    if (!isStorePointFlag_)
        return;
    auto field = TLBTextField::getTypeTF10WithFrame(
        CGRectMake(10, 55, 70, 28), self<TLFTQFillOrderViewController>(), std::string());
    field->keyboardType = UIKeyboardType::NumberPad;
    field->setClearButtonMode(UITextFieldViewMode::Never);
    field->setFont(UIFont::systemFontOfSize(13));
    field->setTextColor(grey(51));
    // Filled in with the amount that can be used, so a tap on the exchange button without any
    // typing converts exactly that. Every redraw sets it back to this figure.
    field->setText(available);
    panel->addSubview(field);
    singleReplace(menDianJFField_, field);
    labelIn(*panel, CGRectMake(85, 62, 52, 14), "积分兑换", UIFont::systemFontOfSize(13), grey(51));
    auto coupon = std::make_shared<TLBLabel>();
    // Fills the space between the field's caption and the button: it ends at width - 74, 10 points
    // before the button starts.
    coupon->initWithFrame(CGRectMake(147, 62, width - 221, 14));
    coupon->setFont(UIFont::systemFontOfSize(13));
    coupon->setTextColor(UIColor::redColor());
    coupon->setBackgroundColor(UIColor::clearColor());
    // Repeats the figure of the field at one yuan a point: 50 points read "¥50红券".
    coupon->setText("¥" + available + "红券");
    panel->addSubview(coupon);
    singleReplace(labMenDian, coupon);
    panel->addSubview(TLBButton::getTypeB10WithFrame(CGRectMake(width - 64, 55, 54, 28),
        { self<TLFTQFillOrderViewController>(), &TLFTQFillOrderViewController::duiHuanBtn }, "兑换"));
}

void TLFTQFillOrderViewController::yuEView(UITableViewCell& cell, double height)
{
    if (height <= 0)
        return;
    auto width = screenWidth();
    auto panel = singleRowPanel(cell, height, true);
    singleCaption(*panel, 10, 26, height, "余额");
    // The same "balance" that sendBalance puts into its request, written with two places: 12.5
    // reads "¥12.50".
    singleCaption(
        *panel, 56, width - 97, height, "使用 ¥" + TLBMoneyCompute::twoPlaces(decimalOf(dictRusult_, "balance")));
    auto weakScreen = weakSelf<TLFTQFillOrderViewController>();
    // The tick follows the flag that sendBalance sets, not a field of the detail read here.
    singleReplace(
        imvUseBalance_, tickIn(*panel, (height - 22) / 2, isUseBalanceFlag_ ? "icon_duigou0102" : "icon_duigou0101"));
    singleReplace(btnUseBalance_,
        toggleIn(*panel, height, weakScreen, weakAction(weakScreen, &TLFTQFillOrderViewController::useBalanceClick),
            "使用余额"));
}

void TLFTQFillOrderViewController::wenQianDaiView(UITableViewCell& cell, double height)
{
    if (height <= 0)
        return;
    auto width = screenWidth();
    auto panel = singleRowPanel(cell, height, true);
    singleCaption(*panel, 10, 39, height, "稳钱袋");
    singleCaption(*panel, 69, width - 110, height,
        "使用 ¥" + TLBMoneyCompute::twoPlaces(decimalOf(dictRusult_, "wqdAvailableAmount")));
    // "Y" draws a tick and a toggle, "N" the unavailable picture without a toggle, and any other
    // value neither.
    auto support = JsonField::plainDescription(dictRusult_, "isSupportWqd");
    // Both old views go and both handles are emptied before the choice, since "N" makes no button
    // and other values make nothing. A leftover toggle would still take taps.
    if (imvWenQianDai_)
        imvWenQianDai_->removeFromSuperview();
    if (btnWenQianDai_)
        btnWenQianDai_->removeFromSuperview();
    imvWenQianDai_ = nullptr;
    btnWenQianDai_ = nullptr;
    if (support == "Y") {
        // The flag alone is not enough: the detail must also show a wallet amount in use before
        // the tick appears.
        bool isTicked = isWenQianDaiFlag_ && hasPositiveAmount(dictRusult_, "usedWqdAmount");
        imvWenQianDai_ = tickIn(*panel, (height - 22) / 2, isTicked ? "icon_duigou0102" : "icon_duigou0101");
        auto weakScreen = weakSelf<TLFTQFillOrderViewController>();
        btnWenQianDai_ = toggleIn(*panel, height, weakScreen,
            weakAction(weakScreen, &TLFTQFillOrderViewController::useWenQianDaiClick), "使用稳钱袋");
    } else if (support == "N") {
        imvWenQianDai_ = tickIn(*panel, (height - 22) / 2, "icon_duigou0103");
    }
}

void TLFTQFillOrderViewController::dingDanListView(UITableViewCell& cell, double height)
{
    auto width = screenWidth();
    // Places the value of each line, right edge first. The first line gets 200 points and the rest
    // 100, and the wallet line stands 20 from the edge instead of 10. At a width of 375 the first
    // value starts at 165 and the wallet's at 255.
    totalsIn(*cell.contentView(), height, totalsLines(), [width](size_t index, const std::string& title, double y) {
        double valueWidth = index == 0 ? 200 : 100;
        // Found by its title, so this text has to match the one totalsLines gives; after a change
        // on one side the line falls back to the gap of 10.
        double rightGap = title == "使用稳钱袋余额" ? 20 : 10;
        return CGRectMake(width - rightGap - valueWidth, y, valueWidth, 14);
    });
}
