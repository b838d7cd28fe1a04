/*
 * Draws the rows and the bottom bar of a game order's detail. Each cell creates its subviews in
 * `initWithStyle`, which has to run before the set methods that fill in texts and frames each time
 * the cell is used. Goods rows follow a list of keys: `goodsRow` maps a key to a label and value,
 * and both drawing and height measuring go through it, so a row's height fits its text. Taps leave
 * through the optional block members, and a null order model is replaced by an empty one where its
 * fields are read.
 */
#include "src/topup/game/TLCMCGameOderDetailCells.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLMMCManager.h"
#include "src/topup/game/TLRMCGameOderDetailRequest.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLCMCOrderDetailTitleCell)
TULO_REGISTER_CLASS(TLCMCOderDetailInfoCell)
TULO_REGISTER_CLASS(TLCMCOderPayTypeCell)
TULO_REGISTER_CLASS(TLCMCOrderDetailPayCell)
TULO_REGISTER_CLASS(TLCMCOderDetailCopyCell)
TULO_REGISTER_CLASS(TLCMCOrderDetailPayView)

namespace {

Ref<UIColor> grey(int level) { return ControlStyle::rgbColor(level, level, level); }
Ref<UIColor> stateRed() { return ControlStyle::rgbColor(239, 48, 48); }
Ref<UIFont> font14() { return UIFont::systemFontOfSize(14); }

Ref<UIView> hairline(const CGRect& frame)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(frame);
    line->setBackgroundColor(grey(230));
    return line;
}

// The label's size for its text on one line.
CGSize fittedSize(TLBLabel& label)
{
    // Overwrites the label's frame, so the callers set the frame again after measuring. The text
    // has to be set first.
    label.sizeToFit();
    return label.frame().size;
}

// Counts the rows a goods value takes when wrapped by character. The width is the screen less 80
// whatever the row's title, so a height can be told without a laid-out label. The font has to stay
// that of `labValue`.
long valueLines(const std::string& text)
{
    return TLBUITools::getTextAllRowWithText(
        text, font14(), CGSize { ControlStyle::screenWidth() - 80, 100000 }, NSLineBreakMode::ByCharWrapping);
}

double heightOfLines(long lines)
{
    // A count of 0 is treated as one line, so a row with an empty value keeps its height.
    if (lines <= 1)
        return 24;
    // Three lines give 17 × 3 + 7 = 58. Two lines are a case of their own, as the formula would
    // give 41.
    return lines == 2 ? 40 : 17.0 * static_cast<double>(lines) + 7;
}

// By order state 1 to 6: text and whether it shows red.
struct StateLook {
    const char* text;
    bool isRed;
};
// Found at state - 1: state 4 is entry 3, "充值失败" in red. `setOrderDetailTitleCell` checks for 1 to
// 6, so the table and that check have to change together.
const StateLook stateLooks[] { { "等待付款", true }, { "充值处理中", false }, { "已完成", false }, { "充值失败", true },
    { "充值部分成功", false }, { "已取消", false } };

// The refund's own state, not the order's: 1, 2 and 4 read as under way, 3, 5 and 7 as failed, 6
// as done. Other values give an empty text.
const char* refundPhrase(int state)
{
    switch (state) {
    case 1:
    case 2:
    case 4:
        return "失败的订单正在退款";
    case 3:
    case 5:
    case 7:
        return "失败订单退款失败，请联系客服处理";
    case 6:
        return "失败的订单已完成退款，请及时检查充值账户";
    default:
        return "";
    }
}

}

void TLCMCOrderDetailTitleCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    // The labels start without a width; `setOrderDetailTitleCell` sizes them once their texts are
    // known.
    labTitle = TLBLabel::getWithFrame(CGRectMake(10, 0, 0, 35), "", grey(51), font14());
    labInfo = TLBLabel::getWithFrame(CGRectZero, "", grey(51), font14());
    labState = TLBLabel::getWithFrame(CGRectZero, "", grey(153), font14(), NSTextAlignment::Right);
    for (const Ref<UIView>& subview : std::initializer_list<Ref<UIView>> { labTitle, labInfo, labState })
        contentView()->addSubview(subview);
    // Ends at 35, the height of the labels, and so closes the row at its bottom.
    contentView()->addSubview(hairline(CGRectMake(0, 34.5, ControlStyle::screenWidth(), 0.5)));
    setFltCommonDividerX(10);
}

// Lays the row out from both ends: the title is fitted at the left, the state at the right, and
// the info text gets what remains between them.
void TLCMCOrderDetailTitleCell::setOrderDetailTitleCell(
    const std::string& title, const std::optional<std::string>& info, const std::string& state)
{
    double width = ControlStyle::screenWidth();
    labTitle->setText(title);
    auto titleSize = fittedSize(*labTitle);
    labTitle->setFrame(CGRectMake(10, 0, titleSize.width, 35));
    // A reused cell may still hold another order's id and state, so both are emptied, not just
    // left alone.
    if (!info || info->empty()) {
        labInfo->setFrame(CGRectZero);
        labState->setFrame(CGRectZero);
        labInfo->setText("");
        labState->setText("");
        return;
    }
    // Text that is not a number reads as 0, which has no look, so the state stays blank.
    long value = std::atol(state.c_str());
    const StateLook* look = value >= 1 && value <= 6 ? &stateLooks[value - 1] : nullptr;
    labState->setText(look ? look->text : "");
    if (look)
        labState->setTextColor(look->isRed ? stateRed() : grey(153));
    // Measured after the text is set, because the info label's width depends on it. On a 320 wide
    // screen a state 42 wide starts at 268; with a title 56 wide the info starts at 76 and gets
    // 268 - 10 - 76 = 182.
    auto stateSize = fittedSize(*labState);
    double stateX = width - 10 - stateSize.width;
    labState->setFrame(CGRectMake(stateX, 0, stateSize.width, 35));
    labInfo->setText(*info);
    double infoX = 10 + titleSize.width + 10;
    // A long title or state can leave less than nothing for the info, so its width stops at 0.
    labInfo->setFrame(CGRectMake(infoX, 0, std::max(0.0, stateX - 10 - infoX), 35));
}

void TLCMCOrderDetailTitleCell::setOrderDetailTitleCell(const std::string& title)
{
    // No info takes the branch that empties the other two labels.
    setOrderDetailTitleCell(title, std::nullopt, "");
}

void TLCMCOderDetailInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setIsDivider(false);
    labTitle = TLBLabel::getWithFrame(CGRectZero, "", grey(102), font14());
    labValue = TLBLabel::getWithFrame(CGRectZero, "", grey(102), font14());
    // No line limit, so a long goods value wraps into the height `heightOfLines` gives it.
    labValue->numberOfLines = 0;
    contentView()->addSubview(labTitle);
    contentView()->addSubview(labValue);
}

std::string TLCMCOderDetailInfoCell::conversionIntToStrMoney(const std::string& fen)
{
    // Text that has no yuan value shows the shared placeholder for an unknown figure.
    return TLMCService::yuanOfFenText(fen).value_or(std::string(TLBMoneyCompute::unknownFigure));
}

// Gives the plain count unless the order state is 5, partly topped up. With 5 ordered, 2 in the
// refund record and refund state 6 it gives "5(已完成3单、失败的订单已完成退款，请及时检查充值账户)".
std::string TLCMCOderDetailInfoCell::getBuyCountDec(const Ref<TLMMCGameOderDetailModel>& model)
{
    auto detail = model ? model : std::make_shared<TLMMCGameOderDetailModel>();
    auto goods = detail->firstGoods();
    auto count = std::to_string(goods->gdco);
    if (detail->info()->ostat != 5)
        return count;
    // Stands in when no refund entry belongs to the goods, so the lines below need no null check.
    auto record = std::make_shared<TLMMCGameOderReBackModel>();
    for (const auto& entry : detail->rbitem) {
        // The first entry with the same `pid` counts; later ones for the same goods are not added
        // up.
        if (entry && entry->pid == goods->pid) {
            record = entry;
            break;
        }
    }
    // A refund record larger than the order counts all of it refunded: no fewer than none are done.
    auto done = std::max<decltype(goods->gdco)>(0, goods->gdco - record->count);
    return count + "(已完成" + std::to_string(done) + "单、" + refundPhrase(record->gstat) + ")";
}

// The single place where a goods key gets its label and value. An unknown key gives two empty
// texts, which show as a blank row.
std::pair<std::string, std::string> TLCMCOderDetailInfoCell::goodsRow(
    const std::string& key, const Ref<TLMMCGameOderDetailModel>& model)
{
    auto goods = model ? model->firstGoods() : std::make_shared<TLMMCGameOderGoodsIitemModel>();
    if (key == "A")
        return { "游戏名称", goods->gnm };
    if (key == "B")
        return { "运营平台", goods->gpzn };
    if (key == "C")
        return { "游戏区服", goods->gat + goods->gst };
    if (key == "D") {
        // `grtp` 2 to 5 map to entries 0 to 3, so 3 reads "卡密". Any other value leaves the text
        // empty.
        static const char* const modes[] { "点售", "卡密", "包时", "寄售" };
        return { "充值方式", goods->grtp >= 2 && goods->grtp <= 5 ? modes[goods->grtp - 2] : "" };
    }
    if (key == "E")
        return { "战网通行证", goods->pass };
    if (key == "F")
        return { "充值账号", goods->acco };
    if (key == "G")
        return { "账号类型", goods->ac };
    if (key == "H")
        return { "账号归属", goods->ao };
    if (key == "I")
        return { "充值面额", "￥" + conversionIntToStrMoney(std::to_string(goods->np)) };
    if (key == "J")
        return { "购买数量", getBuyCountDec(model) };
    return {};
}

double TLCMCOderDetailInfoCell::getCellHeight(const NSIndexPath& indexPath,
    const std::vector<std::string>& aryDetailInfo, const Ref<TLMMCGameOderDetailModel>& model)
{
    // Goods rows start at 1. Row 0 becomes -1, which the cast turns into a huge number, so the
    // size check below catches it together with rows past the end.
    auto index = static_cast<size_t>(indexPath.row() - 1);
    if (index >= aryDetailInfo.size())
        return 24;
    return heightOfLines(valueLines(goodsRow(aryDetailInfo[index], model).second));
}

double TLCMCOderDetailInfoCell::getSectionLastCellHeight(const Ref<TLMMCGameOderDetailModel>& model)
{
    // Without goods there is no quantity text to measure, so the one-line height is used.
    if (!model || model->gitem.empty())
        return 30;
    return valueLines(getBuyCountDec(model)) <= 1 ? 30 : 45;
}

// Reads the cell's `indexPath`, and for a goods row also `aryDetailInfo`, so both have to be set
// before the call. Each branch sets the alignment and frames anew, as a reused cell may have shown
// the other kind of row.
void TLCMCOderDetailInfoCell::setCellcontent(bool isPayment, const Ref<TLMMCGameOderDetailModel>& model)
{
    double width = ControlStyle::screenWidth();
    // A cell without an index path counts as row 0, which has no content in either section.
    long row = indexPath() ? indexPath()->row() : 0;
    std::pair<std::string, std::string> content;
    if (!isPayment) {
        auto index = static_cast<size_t>(row - 1);
        if (index < aryDetailInfo.size())
            content = goodsRow(aryDetailInfo[index], model);
        labTitle->setText(content.first);
        auto titleSize = fittedSize(*labTitle);
        labTitle->setFrame(CGRectMake(10, 0, titleSize.width, 24));
        labValue->setText(content.second);
        labValue->setTextAlignment(NSTextAlignment::Left);
        double valueX = 10 + titleSize.width + 5;
        // Uses the same line count as `getCellHeight`, so the label fills the row the table was
        // told about.
        labValue->setFrame(CGRectMake(valueX, 0, width - 10 - valueX, heightOfLines(valueLines(content.second))));
        return;
    }
    auto info = model ? model->info() : std::make_shared<TLMMCGameOderDetailInfModel>();
    auto coupon = "-￥" + conversionIntToStrMoney(std::to_string(info->camt));
    auto activity = "-￥" + conversionIntToStrMoney(std::to_string(info->taamt));
    // Row 2 is the coupon if one was used, else the activity, which then moves up from row 3. With
    // `camt` 500 and `taamt` 200 the rows are total, coupon and activity; with `camt` 0 the
    // activity is already row 2.
    if (row == 1)
        content = { "商品总额", "￥" + conversionIntToStrMoney(std::to_string(info->sp)) };
    else if (row == 2)
        content = info->camt >= 1 ? std::make_pair(std::string("优惠券"), coupon)
                                  : std::make_pair(std::string("参与活动"), activity);
    else if (row == 3)
        content = { "参与活动", activity };
    labTitle->setText(content.first);
    auto titleSize = fittedSize(*labTitle);
    labTitle->setFrame(CGRectMake(10, 8, titleSize.width, titleSize.height));
    labValue->setText(content.second);
    labValue->setTextAlignment(NSTextAlignment::Right);
    double valueX = 10 + titleSize.width + 5;
    // Payment values get the height of the one-line title and do not grow with their text.
    labValue->setFrame(CGRectMake(valueX, 8, width - 10 - valueX, titleSize.height));
}

void TLCMCOderPayTypeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    labTitle = TLBLabel::getWithFrame(CGRectMake(10, 0, 100, 44), "支付方式", grey(51), font14());
    labPayType
        = TLBLabel::getWithFrame(CGRectMake(width - 160, 0, 150, 44), "", grey(102), font14(), NSTextAlignment::Right);
    contentView()->addSubview(labTitle);
    contentView()->addSubview(labPayType);
}

void TLCMCOderPayTypeCell::setCellcontent(int payType)
{
    labPayType->setText(TLMMCManager::payTypeText(std::to_string(payType)));
}

void TLCMCOrderDetailPayCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    contentView()->addSubview(hairline(CGRectMake(0, 0, width, 0.5)));
    labMoney
        = TLBLabel::getWithFrame(CGRectMake(10, 11, width - 20, 17), "", stateRed(), font14(), NSTextAlignment::Right);
    labTime = TLBLabel::getWithFrame(
        CGRectMake(10, 36, width - 20, 14), "", grey(102), UIFont::systemFontOfSize(12), NSTextAlignment::Right);
    contentView()->addSubview(labMoney);
    contentView()->addSubview(labTime);
}

std::string TLCMCOrderDetailPayCell::conversionIntToStrMoney(const std::string& fen)
{
    // Shares the info cell's conversion, so an amount reads the same in both cells.
    return TLCMCOderDetailInfoCell::conversionIntToStrMoney(fen);
}

std::string TLCMCOrderDetailPayCell::transTimestampToFormatDate(long long timestamp, const std::string& format)
{
    return TLMMCManager::transTimestampToFormatDate(Json(timestamp), format);
}

void TLCMCOrderDetailPayCell::setModelDetail(const Ref<TLMMCGameOderDetailModel>& model)
{
    auto info = model ? model->info() : std::make_shared<TLMMCGameOderDetailInfModel>();
    // States 1 and 6, waiting for payment and cancelled, show the amount as payable; all others
    // show it as paid.
    bool isDue = info->ostat == 1 || info->ostat == 6;
    labMoney->setText((isDue ? "应付款￥" : "实付款￥") + conversionIntToStrMoney(std::to_string(info->tpamt)));
    // Greys only the words before "￥"; the amount keeps its red. Both prefixes are three
    // characters long, so a new wording of another length needs another range.
    labMoney->setTextColor(grey(51), font14(), NSRange { 0, 3 });
    labTime->setText("下单时间 " + transTimestampToFormatDate(info->ots, "yyyy-MM-dd HH:mm:ss"));
}

void TLCMCOderDetailCopyCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    labNumber = TLBLabel::getWithFrame(CGRectMake(10, 10, width - 20, 14), "", grey(51), font14());
    labPassword = TLBLabel::getWithFrame(CGRectMake(10, 34, width - 20, 14), "", grey(51), font14());
    // The button starts at 58, right below the two text lines and level with the hairline.
    btnCopy = TLBButton::getWithFrame(CGRectMake(width - 100, 58, 100, 26),
        { self<TLCMCOderDetailCopyCell>(), &TLCMCOderDetailCopyCell::copyTapped });
    btnCopy->setImage(UIImage::imageNamed("MC_game_copy"), UIControlState::Normal);
    for (const Ref<UIView>& subview : std::initializer_list<Ref<UIView>> { labNumber, labPassword, btnCopy })
        contentView()->addSubview(subview);
    contentView()->addSubview(hairline(CGRectMake(10, 58, width - 10, 0.5)));
}

void TLCMCOderDetailCopyCell::setOderDetailCopyCell(const Ref<TLMMCGameOderGameCardsModel>& card)
{
    // A null card leaves the bare captions, which clears the card a reused cell showed before.
    labNumber->setText("充值卡号 " + (card ? card->gcn : std::string()));
    labPassword->setText("充值密码 " + (card ? card->gcp : std::string()));
}

void TLCMCOderDetailCopyCell::copyTapped(UIControl&)
{
    // Holds the cell while the block runs, in case the block drops the last other reference to it.
    auto protectedSelf = self<TLCMCOderDetailCopyCell>();
    // The text is read back from the labels, so the captions go along: a card "123" with password
    // "456" is passed on as "充值卡号 123 充值密码 456".
    if (blockCopyClick)
        blockCopyClick(labNumber->text() + " " + labPassword->text());
}

void TLCMCOrderDetailPayView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    imgvBackground = std::make_shared<UIImageView>();
    imgvBackground->initWithFrame(CGRectMake(0, 0, frame.size.width, 53));
    imgvBackground->setImage(UIImage::imageNamed("buttonsBg"));
    addSubview(imgvBackground);
    // Has no title until `setContent` supplies the one for the order state.
    btnPay = TLBButton::getTypeB20WithFrame(CGRectMake(frame.size.width - 100, 0, 100, 53),
        { self<TLCMCOrderDetailPayView>(), &TLCMCOrderDetailPayView::payTapped }, "");
    addSubview(btnPay);
}

void TLCMCOrderDetailPayView::setContent(int state)
{
    // Stored for every state, also those that leave the title as it is, because `payTapped` hands
    // it to the block.
    intState = state;
    if (state == 1) {
        btnPay->setTitle("立即支付", UIControlState::Normal);
    } else if (state >= 3 && state <= 6) {
        btnPay->setTitle("再次购买", UIControlState::Normal);
    } else if (state == 2) {
        // Only the button and the background shrink to nothing; the bar's own frame is not changed
        // here.
        btnPay->setFrame(CGRectZero);
        imgvBackground->setFrame(CGRectZero);
    }
}

void TLCMCOrderDetailPayView::payTapped(UIControl& sender)
{
    auto protectedSelf = self<TLCMCOrderDetailPayView>();
    // The same button serves paying and buying again, so the block has to tell them apart by the
    // state it is given.
    if (blockClickBtn)
        blockClickBtn(sender, intState);
}
