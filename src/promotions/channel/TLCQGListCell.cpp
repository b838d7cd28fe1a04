/*
 * Builds the views of a goods row once in initSubviews and refills them for each goods in
 * handleModel, which picks the button's look from the sale state and then places the views from
 * top to bottom. The button's title is what links showing and acting: btnClick reads it back to
 * decide between buying, similar goods and the reminder. The rush-buy item id kept in "key" ties
 * the row to its stored reminder and its local notification, so handleModel has to run before a
 * reminder is looked up, set or cancelled.
 */
#include "src/promotions/channel/TLCQGListCell.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginTool.h"
#include "src/account/TLFUserInfo.h"
#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/promotions/channel/TLFQGSYBaseVC.h"
#include "src/promotions/channel/TLFQGSYJump.h"
#include "src/promotions/channel/TLFQGTools.h"
#include "src/shell/TLLocalNotificationLogic.h"

#include "src/analytics/tables/TLFQGSYBCL.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLComUtil.h"
#include "src/ui/base/TLToast.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLProgressView.h"

#include "platform/core/NSCalendar.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

// The class method passes no model on, because the size of a row does not depend on one.
TULO_REGISTER_CLASS(TLCQGListCell,
    TULO_CLASS_METHOD("getSizeWithModel:",
        [](const Values&) -> Value { return TLFQGSYBaseCell::sizeValue(TLCQGListCell::getSizeWithModel(nullptr)); }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLCQGListCell& cell, const Values&) -> Value {
        cell.tldOp_loginSuccessAndWillDismiss();
        return {};
    }))

namespace {

constexpr double boxHeight = 100;
constexpr double buttonWidth = 64;
constexpr double buttonHeight = 21;
constexpr const char* dateFormat = "yyyy-MM-dd HH:mm:ss";
constexpr const char* green = "13c240";

Ref<UIColor> cellRed() { return TLBExtension::tlColorWithHexString("EF3030"); }
Ref<UIColor> cellDarkGrey() { return TLBExtension::tlColorWithHexString("333333"); }
Ref<UIColor> cellGrey() { return TLBExtension::tlColorWithHexString("999999"); }

Ref<UIImage> buttonBackground(const std::string& name)
{
    auto image = UIImage::imageNamed(name);
    // The outer 10 points on each side keep their shape while the middle stretches to the button's
    // size. Without the picture the button gets no background.
    return image ? image->resizableImageWithCapInsets(UIEdgeInsetsMake(10, 10, 10, 10)) : nullptr;
}

Ref<TLBLabel> cellLabel(const Ref<UIColor>& color, const Ref<UIFont>& font)
{
    auto label = TLBLabel::getWithFrame(CGRectZero);
    label->setTextColor(color);
    label->setFont(font);
    return label;
}

CGSize cellTextSize(const std::string& text, const Ref<UIFont>& font, CGSize bounds)
{
    return TLBUITools::getTextFrameWithText(text, font, bounds, NSLineBreakMode::ByWordWrapping);
}

Ref<UIWindow> cellKeyWindow()
{
    auto application = UIApplication::sharedApplication();
    return application ? application->keyWindow() : nullptr;
}

void cellToast(const std::string& text)
{
    // Without a key window there is nothing to show the toast in, and the message is dropped.
    auto window = cellKeyWindow();
    if (!window)
        return;
    auto toast = std::make_shared<TLToast>();
    toast->initWithView(window, text, 3);
    toast->show();
}

bool cellIsLoggedIn()
{
    auto info = TLFBaseUserInfo::shared();
    return info && info->isLogined;
}

void cellSetY(UIView& view, double y)
{
    auto frame = view.frame();
    frame.origin.y = y;
    view.setFrame(frame);
}

// The start, the end and the current time are all written through the one full date pattern, so
// that getRemainTime compares texts of the same form.
NSDateFormatter cellFormatter(const char* pattern)
{
    NSDateFormatter formatter;
    formatter.setDateFormat(pattern);
    return formatter;
}

}

CGSize TLCQGListCell::getSizeWithModel(const Ref<NSObject>&) { return CGSizeMake(screenWidth(), rowHeight); }

void TLCQGListCell::initSubviews()
{
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    // The box leaves 10 points free on either side of the screen; the frames below are measured
    // inside it.
    double width = screenWidth() - 20;
    auto box = std::make_shared<UIView>();
    box->initWithFrame(CGRectMake(10, 10, width, boxHeight));
    contentView()->addSubview(box);

    goodsImageView = TLBImageView::getWithFrame(CGRectMake(0, 0, 100, 100));
    box->addSubview(goodsImageView);
    lableStatus = cellLabel(UIColor::whiteColor(), UIFont::systemFontOfSize(12));
    // A square of 57 points with a corner radius of half its side becomes a disc. Clipping is
    // needed for the background to follow the rounding. The picture's centre can be used directly
    // because both views lie in the same box.
    lableStatus->setFrame(CGRectMake(0, 0, 57, 57));
    lableStatus->setCenter(goodsImageView->center());
    lableStatus->setTextAlignment(NSTextAlignment::Center);
    lableStatus->setBackgroundColor(UIColor::colorWithWhite(0, 0.6));
    lableStatus->layer()->cornerRadius = 57 / 2.0;
    lableStatus->setClipsToBounds(true);
    lableStatus->setHidden(true);
    box->addSubview(lableStatus);

    // On a screen 320 points wide this gives a left edge of 100 + 19 = 119 and a width of 320 -
    // 119 - 10 = 191. The box is just 300 wide, so 119 + 191 = 310 reaches 10 points past it; the
    // title therefore takes 10 less and ends at the box's edge.
    fltLeftPadding = CGRectGetMaxX(goodsImageView->frame()) + 19;
    fltRightWidth = screenWidth() - fltLeftPadding - 10;
    imaVziYing = TLBImageView::getWithFrame(CGRectMake(fltLeftPadding, 7, 32, 14));
    if (auto tag = UIImage::imageNamed("detail_title_ziying_tag"))
        imaVziYing->setImage(tag->stretchableImageWithLeftCapWidth(1, 1));
    imaVziYing->setHidden(true);
    lableTitle = cellLabel(cellDarkGrey(), UIFont::fontWithName("Arial", 14));
    lableTitle->setFrame(CGRectMake(fltLeftPadding, 5, fltRightWidth - 10, 15));
    lableTitle->numberOfLines = 0;
    box->addSubview(lableTitle);
    // Added after the title, so that the tag is drawn over the blanks with which handleModel
    // starts a self-run name.
    box->addSubview(imaVziYing);
    lablePrice = cellLabel(cellRed(), UIFont::boldSystemFontOfSize(16));
    box->addSubview(lablePrice);
    lableOriginPrice = cellLabel(cellGrey(), UIFont::fontWithName("Arial", 9));
    box->addSubview(lableOriginPrice);
    originPriceLine = std::make_shared<UIView>();
    originPriceLine->initWithFrame(CGRectZero);
    originPriceLine->setBackgroundColor(cellGrey());
    box->addSubview(originPriceLine);
    lableStoreNum = cellLabel(cellGrey(), UIFont::fontWithName("Arial", 10));
    box->addSubview(lableStoreNum);
    lableTime = cellLabel(TLBExtension::tlColorWithHexString(green), UIFont::fontWithName("Arial", 12));
    lableTime->setHidden(true);
    box->addSubview(lableTime);
    progressView = TLProgressView::getProgressViewWithFrame(
        CGRectMake(fltLeftPadding, 3, 100, 6), 3, 1, cellRed(), cellRed(), UIColor::whiteColor());
    box->addSubview(progressView);
    // The button starts in the lower right corner of the box; handleModel later changes its
    // vertical place alone.
    btnAction = TLBButton::getTypeB21WithFrame(
        CGRectMake(width - buttonWidth, boxHeight - buttonHeight, buttonWidth, buttonHeight),
        TLBControlAction { self<TLCQGListCell>(), &TLCQGListCell::btnClick }, "马上抢");
    btnAction->titleLabel()->setFont(UIFont::fontWithName("Arial", 12));
    box->addSubview(btnAction);
}

// Sets the disc and the button for a sale state and needs "key" to belong to the same goods
// already. Rows are refilled with other goods, so each case sets again what another case may have
// changed. A state outside 0 to 3 changes nothing.
void TLCQGListCell::applyButtonState(long long state)
{
    switch (state) {
    case 0:
        lableStatus->setHidden(true);
        lableStatus->setText("即将开抢");
        // Before the start the button depends on the reminder store as well: a stored reminder for
        // this item offers cancelling, otherwise setting one.
        setRemindBtnSelected(TLFQGTools::hasAddRemind(key));
        break;
    case 1:
        lableStatus->setHidden(true);
        btnAction->setSelected(false);
        btnAction->setTitle("马上抢", UIControlState::Normal);
        btnAction->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
        btnAction->setBackgroundImage(buttonBackground("btn_20_normal"), UIControlState::Normal);
        btnAction->setTitle("马上抢", UIControlState::Highlighted);
        break;
    // Sold out and ended differ in the disc's text alone; both turn the button into the way to
    // similar goods.
    case 2:
    case 3:
        lableStatus->setHidden(false);
        lableStatus->setText(state == 2 ? "已抢光" : "已结束");
        btnAction->setSelected(false);
        btnAction->setHidden(false);
        btnAction->setTitle("看相似", UIControlState::Normal);
        btnAction->setTitleColor(cellRed(), UIControlState::Normal);
        btnAction->setBackgroundImage(buttonBackground("btn_10_normal"), UIControlState::Normal);
        btnAction->setTitle("看相似", UIControlState::Highlighted);
        btnAction->setBackgroundImage(buttonBackground("btn_20_normal"), UIControlState::Highlighted);
        break;
    default:
        break;
    }
}

void TLCQGListCell::handleModel(const Ref<NSObject>& model)
{
    TLFQGSYBaseCell::handleModel(model);
    // Another kind of model reaches the base class but leaves this row's own contents as they
    // were.
    auto goods = std::dynamic_pointer_cast<TLMGoodsListItem>(model);
    if (!goods)
        return;
    productModel = goods;
    // A missing bean is replaced by an empty one for this call, so that the code below can read
    // its fields without null checks. The model itself is not changed.
    auto bean = goods->goodsBean ? goods->goodsBean : std::make_shared<TLMGoodsBean>();
    auto price = bean->priceBean ? bean->priceBean : std::make_shared<TLMPriceBean>();
    // Has to be set before applyButtonState, which looks up the reminder under it; otherwise the
    // button would show the reminder state of the row's previous goods.
    key = price->rushBuyItemId;
    goodsImageView->setImageURL(bean->skuThumbImgUrl);
    btnAction->setHidden(false);
    long long state = price->rushBuyState;
    applyButtonState(state);

    // Only "N" counts as self-run. The leading blanks in the name leave room on the first line for
    // the tag, which lies over the label.
    bool isSelfRun = goods->isBBC == "N";
    imaVziYing->setHidden(!isSelfRun);
    lableTitle->setText(isSelfRun ? "          " + bean->skuName : bean->skuName);
    std::string priceText = "￥" + price->skuRushBuyPrice;
    lablePrice->setText(priceText);
    lableOriginPrice->setText("￥" + price->skuOriginalPrice);
    // Both words stand before the same number, remainNum: with 5 left, state 1 reads "仅剩5件", or
    // "限量5件" on page type 3. Sold out shows a fixed text without a number.
    std::string word = state == 0 || pageType == 3 ? "限量" : "仅剩";
    lableStoreNum->setText(state == 2 ? "抢光了" : word + std::to_string(price->remainNum) + "件");
    // A sale without a total shows an empty bar.
    progressView->setCurrentProgress(
        price->totalNum > 0 ? static_cast<double>(price->remainNum) / static_cast<double>(price->totalNum) * 100 : 0);

    double left = fltLeftPadding;
    double width = fltRightWidth;
    double titleHeight
        = cellTextSize(lableTitle->text(), UIFont::boldSystemFontOfSize(14), CGSizeMake(width - 10, 100000)).height;
    // The title starts at 5 and the price at 46. A measured height above 29 is set to 32, so a
    // long name ends at 37 and cannot run into the price; a height of 17 stays as it is.
    auto titleFrame = lableTitle->frame();
    titleFrame.size.height = titleHeight > 29 ? 32 : titleHeight;
    lableTitle->setFrame(titleFrame);

    // Practically unlimited bounds keep the price on one line. Its measured width matters because
    // the list price starts 3 points after it.
    auto priceSize = cellTextSize(priceText, UIFont::boldSystemFontOfSize(16), CGSizeMake(100000, 100000));
    lablePrice->setFrame(CGRectMake(left, 46, priceSize.width, priceSize.height));
    // The list price gets at most the room the rush-buy price leaves, less the gap of 3.
    double originWidth = cellTextSize(
        lableOriginPrice->text(), UIFont::systemFontOfSize(9), CGSizeMake(width - priceSize.width - 3, 10))
                             .width;
    lableOriginPrice->setFrame(CGRectMake(CGRectGetMaxX(lablePrice->frame()) + 3, 52, originWidth, 10));
    auto originFrame = lableOriginPrice->frame();
    // The strike-through is a separate view one point high at the middle of the list price, so it
    // has to be placed again whenever that label moves or changes its width.
    originPriceLine->setFrame(
        CGRectMake(originFrame.origin.x - 1, CGRectGetMidY(originFrame), originFrame.size.width, 1));
    // The width less 79 keeps the text clear of the button. On a 320 point screen it runs from 119
    // to 119 + 191 - 79 = 231, and the button starts at 300 - 64 = 236.
    lableStoreNum->setFrame(CGRectMake(left, CGRectGetMaxY(lablePrice->frame()) + 10, width - 79, 10));
    auto barFrame = progressView->frame();
    barFrame.origin = CGPointMake(left, CGRectGetMaxY(lableStoreNum->frame()) + 3);
    progressView->setFrame(barFrame);
    // Lines up the lower edges of button and bar. With a price 19 points high the price ends at
    // 65, the stock text covers 75 to 85, the bar of 6 points covers 88 to 94, and the button
    // starts at 94 - 21 = 73.
    cellSetY(*btnAction, CGRectGetMaxY(progressView->frame()) - buttonHeight);

    // On page type 3 a sale that has not started shows its start time in place of the stock text
    // and the bar. Each path sets the visibility of all three views, since the row may have shown
    // another goods before.
    if (pageType == 3) {
        lableTime->setHidden(true);
        if (state == 0) {
            lableStoreNum->setHidden(true);
            progressView->setHidden(true);
            lableTime->setHidden(false);
            // A start that getDate cannot read gives an empty text, leaving the closing words
            // alone.
            lableTime->setText(getDate(price->startDate) + "准时开抢");
            lableTime->setFrame(CGRectMake(left, CGRectGetMaxY(lablePrice->frame()) + 10, width - 79, 15));
        } else {
            lableStoreNum->setHidden(false);
            progressView->setHidden(false);
        }
    } else {
        lableStoreNum->setHidden(false);
        progressView->setHidden(false);
        lableTime->setHidden(true);
        lableTime->setFrame(CGRectZero);
    }

    // An ended sale has no stock to show, so both prices move down to the button's line. This has
    // to follow the branch above, which shows the stock text and bar again, and the placing of the
    // button, whose position is used here.
    if (state == 3) {
        lableStoreNum->setHidden(true);
        progressView->setHidden(true);
        cellSetY(*lablePrice, btnAction->frame().origin.y);
        cellSetY(*lableOriginPrice, lablePrice->frame().origin.y + 6);
        cellSetY(*originPriceLine, CGRectGetMidY(lableOriginPrice->frame()));
        // On a 320 point screen with a price 60 points wide the room is 191 - 60 - 64 - 14 = 53.
        // The list price then runs from 119 + 60 + 3 = 182 to 235, one point before the button at
        // 236. A wider one is cut to that room together with its line.
        double room = width - lablePrice->frame().size.width - btnAction->frame().size.width - 14;
        if (lableOriginPrice->frame().size.width > room) {
            auto frame = lableOriginPrice->frame();
            frame.size.width = room;
            lableOriginPrice->setFrame(frame);
            auto line = originPriceLine->frame();
            line.size.width = room;
            originPriceLine->setFrame(line);
        }
    }

    const auto& original = price->skuOriginalPrice;
    // strtod gives 0 for a text that does not start with a number, so an empty, unreadable or zero
    // list price ("0.00") is hidden along with its line.
    bool hidesOriginal = original.empty() || std::strtod(original.c_str(), nullptr) == 0;
    lableOriginPrice->setHidden(hidesOriginal);
    originPriceLine->setHidden(hidesOriginal);
}

// Changes the titles, colours and pictures, not the control's own selected flag. btnClick
// recognises the two looks by the titles set here, so a wording changed here has to change there
// too.
void TLCQGListCell::setRemindBtnSelected(bool selected)
{
    auto white = UIColor::whiteColor();
    if (selected) {
        btnAction->setTitle("取消提醒", UIControlState::Normal);
        btnAction->setTitleColor(TLBExtension::tlColorWithHexString(green), UIControlState::Normal);
        btnAction->setBackgroundImage(buttonBackground("btn_60_normal"), UIControlState::Normal);
        btnAction->setTitle("取消提醒", UIControlState::Highlighted);
        btnAction->setTitleColor(white, UIControlState::Highlighted);
        btnAction->setBackgroundImage(buttonBackground("btn_22_normal"), UIControlState::Highlighted);
        return;
    }
    btnAction->setTitle("提醒我", UIControlState::Normal);
    btnAction->setTitleColor(white, UIControlState::Normal);
    btnAction->setBackgroundImage(buttonBackground("btn_22_normal"), UIControlState::Normal);
    btnAction->setTitle("提醒我", UIControlState::Highlighted);
    btnAction->setTitleColor(white, UIControlState::Highlighted);
    // Clears the highlighted picture that another look may have left on the button.
    btnAction->setBackgroundImage(nullptr, UIControlState::Highlighted);
}

void TLCQGListCell::btnClick(UIControl&)
{
    // Keeps the row alive to the end of the click, even if a jump or a callback lets go of it.
    auto protectedSelf = self<TLCQGListCell>();
    // The title is read before anything changes it. It chooses the action below, and the tracking
    // at the end reports the wording the user pressed rather than the one that replaced it.
    std::string title
        = btnAction->isSelected() ? btnAction->titleForState(UIControlState::Selected) : btnAction->currentTitle();
    // The jump object is shared, so the page, time state and title of this row are written into it
    // before any jump is started.
    auto jump = TLFQGSYJump::shareInstance();
    jump->pageType = pageType;
    jump->timeState = timeState;
    jump->btnTitle = title;
    if (title.empty())
        return;
    // Buying and similar goods return early and do not reach the tracking call at the end of this
    // method.
    if (title == "马上抢") {
        TLFQGSYJump::jumpWithModel(productModel ? Value(productModel) : Value(), rootVC.lock(), 2);
        return;
    }
    if (title == "看相似") {
        btnAction->setSelected(false);
        jump->jumpToXiangSiPageWithModel(productModel ? Value(productModel) : Value(), rootVC.lock());
        return;
    }
    if (title == "提醒我") {
        if (!cellIsLoggedIn()) {
            // The row is handed along so that a successful login can come back to it through
            // tldOp_loginSuccessAndWillDismiss. This click ends here without setting a reminder.
            TLFLoginTool::toLoginVCWithCurrentVC(rootVC.lock(), self<TLCQGListCell>(), Json(), {});
            return;
        }
        setReminder(title);
    } else if (title == "取消提醒") {
        if (!cellIsLoggedIn()) {
            // Unlike the path for setting a reminder, this one hands over no row and an empty
            // callback.
            TLFLoginTool::toLoginVCWithCurrentVC(rootVC.lock(), nullptr, Json(), [] {});
            return;
        }
        cancelReminder();
    }
    // Reached by both reminder titles once the user is logged in, also when setReminder has
    // refused, and by a title that matches none of the four. Missing goods are reported with an
    // empty sku.
    auto sku = productModel && productModel->goodsBean ? productModel->goodsBean->skuID : std::string();
    TLFQGSYBCL::trackActionBCL(pageType, Json(promMsg), Json(timeState), Json(title), Json(sku));
}

void TLCQGListCell::setReminder(const std::string&)
{
    // Signed: a start that has passed is as unremindable as one a moment away.
    auto remain = static_cast<long long>(getRemainTime(true));
    // The limit itself is refused: 300 seconds before the start is too late, 301 is enough, and a
    // start 20 seconds ago gives -20 and is refused as well.
    if (remain <= remindLeadSeconds) {
        cellToast("设置失败\n距离开抢时间过短\n不支持设置提醒");
        return;
    }
    // The text names the five minutes in words, so it has to change together with
    // remindLeadSeconds.
    cellToast("设置成功\n将在开抢前5分钟提醒您\n可在【我的提醒】中查看");
    operateMyRemindStatus(true);
    setRemindBtnSelected(true);
}

void TLCQGListCell::cancelReminder()
{
    // The owner's callback at the end may drop the row, which must last until the method returns.
    auto protectedSelf = self<TLCQGListCell>();
    operateMyRemindStatus(false);
    TLComUtil::showToastView(cellKeyWindow(), "提醒已取消");
    setRemindBtnSelected(false);
    // Comes last, so that the owner finds the record gone and the button already changed. Without
    // an index path the owner is not told.
    if (blockBtnClicked && indexPath())
        blockBtnClicked(*indexPath());
}

// Copies the goods into a nested JSON object: the goods, in it "goodsBean", in that "priceBean".
// Empty texts are left out and numbers are written even when they are 0. Without a goods the
// result is an empty object.
Json TLCQGListCell::reminderRecord() const
{
    auto putText = [](Json& record, const char* name, const std::string& value) {
        if (!value.empty())
            record[name] = value;
    };
    Json record = Json::object();
    auto goods = productModel;
    if (!goods)
        return record;
    putText(record, "goodsId", goods->goodsId);
    putText(record, "itemId", goods->itemId);
    putText(record, "isBBC", goods->isBBC);
    auto bean = goods->goodsBean ? goods->goodsBean : std::make_shared<TLMGoodsBean>();
    auto price = bean->priceBean ? bean->priceBean : std::make_shared<TLMPriceBean>();
    Json goodsBean = Json::object();
    putText(goodsBean, "skuID", bean->skuID);
    putText(goodsBean, "productID", bean->productID);
    putText(goodsBean, "skuNo", bean->skuNo);
    putText(goodsBean, "skuName", bean->skuName);
    putText(goodsBean, "skuThumbImgUrl", bean->skuThumbImgUrl);
    Json priceBean = Json::object();
    putText(priceBean, "rushBuyItemId", price->rushBuyItemId);
    putText(priceBean, "skuRushBuyPrice", price->skuRushBuyPrice);
    priceBean["limitNum"] = price->limitNum;
    priceBean["remainNum"] = price->remainNum;
    // Start and end are stored as formatted text, the form getDate reads, not as the milliseconds
    // that getStrDate starts from.
    priceBean["startDate"] = getStrDate(true);
    priceBean["endDate"] = getStrDate(false);
    putText(priceBean, "delayTime", price->delayTime);
    putText(priceBean, "delayEndTime", price->delayEndTime);
    priceBean["rushBuyState"] = price->rushBuyState;
    priceBean["saleNum"] = price->saleNum;
    priceBean["totalNum"] = price->totalNum;
    putText(priceBean, "remainNumDesc", price->remainNumDesc);
    goodsBean["priceBean"] = std::move(priceBean);
    record["goodsBean"] = std::move(goodsBean);
    // The time of saving, in seconds since 1970 with a fraction.
    record["saveTimeInterval"] = NSDate::date().timeIntervalSince1970();
    return record;
}

// The record and the notification go under the same "key", which is how cancelling finds both
// again. If only one of them were removed, the button and the notification would disagree.
void TLCQGListCell::operateMyRemindStatus(bool isAdd)
{
    if (!isAdd) {
        TLFQGTools::removeNeedRemindDataForKey(key);
        TLLocalNotificationLogic::cancelLocalNotificationWithKey(Json(key));
        return;
    }
    TLFQGTools::saveNeedRemindData(reminderRecord(), key);
    auto name = productModel && productModel->goodsBean ? productModel->goodsBean->skuName : std::string();
    // The notification gets the start as text and the lead in seconds, the same lead against which
    // setReminder has checked the remaining time.
    TLLocalNotificationLogic::addLocalNotiWithSkipType(
        remindSkipType, remindBody(name), Json(key), remindLeadSeconds, getStrDate(true));
}

std::string TLCQGListCell::remindBody(const std::string& skuName)
{
    constexpr size_t shownUnits = 8;
    std::string name = skuName;
    // Length is counted in UTF-16 units, not bytes, so a Chinese character of three UTF-8 bytes
    // usually counts as one. Eight units stay whole; a name of ten keeps its first eight and gets
    // three dots.
    if (Text::utf16Length(name) > shownUnits) {
        size_t cut = shownUnits;
        // Never half of a character that takes two units.
        auto last = Text::characterAtIndex(name, cut - 1);
        // The range is that of the first half of a surrogate pair. If the eighth unit is such a
        // half, the cut moves back to seven and the whole character is left out.
        if (last >= 0xD800 && last <= 0xDBFF)
            --cut;
        name = Text::substringToIndex(name, cut) + "...";
    }
    // A name that is not valid escaped text is shown as it is.
    name = Text::percentUnescape(name).value_or(name);
    return "您关注的[" + name + "]商品即将开售，快来抢购吧!";
}

std::string TLCQGListCell::getStrDate(bool isStart) const
{
    auto price = productModel && productModel->goodsBean ? productModel->goodsBean->priceBean : nullptr;
    // Without a goods or price the text is empty, which strtoll reads as 0, so the result is the
    // formatted beginning of 1970. getRemainTime then gives a large negative number for it, and
    // setReminder refuses.
    std::string text = price ? (isStart ? price->startDate : price->endDate) : std::string();
    // The whole-number division drops the milliseconds: "1700000000999" becomes 1700000000.
    long long seconds = std::strtoll(text.c_str(), nullptr, 10) / 1000;
    return cellFormatter(dateFormat)
        .stringFromDate(NSDate::dateWithTimeIntervalSince1970(static_cast<double>(seconds)));
}

double TLCQGListCell::getRemainTime(bool isStart) const
{
    // The current time goes through the same pattern as the start or end, so both are cut to whole
    // seconds before they are compared.
    auto now = cellFormatter(dateFormat).stringFromDate(NSDate::date());
    return TLComUtil::timeIntervalNewTime(getStrDate(isStart), now);
}

std::string TLCQGListCell::getDate(const std::string& date)
{
    // Expects the full "yyyy-MM-dd HH:mm:ss" form; a text that does not fit gives an empty result.
    auto start = cellFormatter(dateFormat).dateFromString(date);
    if (!start)
        return {};
    auto calendar = NSCalendar::calendarWithIdentifier(NSCalendar::chineseIdentifier);
    auto hours = cellFormatter("HH:mm").stringFromDate(*start);
    // Without that calendar there is no telling today from tomorrow, so the month and day are
    // written out.
    if (!calendar)
        return cellFormatter("MM-dd HH:mm").stringFromDate(*start);
    auto then = calendar->components(*start);
    auto today = calendar->components(NSDate::date());
    // In the Chinese calendar a leap month carries the number of the month before it, so the
    // number alone would take the two for one month.
    bool sameMonth = then.era == today.era && then.year == today.year && then.month == today.month
        && then.isLeapMonth == today.isLeapMonth;
    if (sameMonth && then.day == today.day)
        return hours;
    // Day numbers are compared within one month only. If today is the last day of a month, a start
    // tomorrow falls on day 1 of the next and is shown as "MM-dd HH:mm", as is a start on an
    // earlier day.
    if (sameMonth && then.day == today.day + 1)
        return "明天" + hours;
    if (sameMonth && then.day == today.day + 2)
        return "后天" + hours;
    return cellFormatter("MM-dd HH:mm").stringFromDate(*start);
}

void TLCQGListCell::tldOp_loginSuccessAndWillDismiss()
{
    // Passes the login's success on to the owner's callback, if one is set; the row itself changes
    // nothing.
    if (blockLoginSuccess)
        blockLoginSuccess();
}
