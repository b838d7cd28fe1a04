/*
 * Builds the table cells of the page shown after an order is placed and sizes them to their data.
 * A cell creates its subviews once in initWithStyle and keeps weak references to them, while the
 * content view owns them. setModel then fills the subviews and writes the measured height into the
 * cell's own frame, which the page controller reads back as the row height. initWithStyle
 * therefore has to run before setModel. Models are compared by pointer, so changing a model in
 * place and setting it again does not redraw the cell.
 */
#include "src/payment/TLSYTOrderSuccessCells.h"

#include "src/payment/CashierCellSupport.h"
#include "src/payment/TLSYTOrderSuccessModel.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLLsitLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <cstdlib>

TULO_REGISTER_CLASS(TLSYTOrderHeaderCell)
TULO_REGISTER_CLASS(TLSYTOrderPayListCell)
TULO_REGISTER_CLASS(TLFSYTHuiKuanCell)
TULO_REGISTER_CLASS(TLFSYTGongSiHuiKuanCell)
TULO_REGISTER_CLASS(TLFSYTYouJuHuiKuanCell)
TULO_REGISTER_CLASS(TLSYTStroeTakeselfCell)

using namespace CashierCellSupport;

namespace {

// Changes just the height and keeps the origin and width that the table gave the cell.
void setOrderCellHeight(UIView& cell, double height)
{
    auto rect = cell.frame();
    rect.size.height = height;
    cell.setFrame(rect);
}

// The view starts with no size; its owner gives it a frame once the content is known, and hides it
// when there is none.
Ref<UIView> clearViewIn(UIView& host)
{
    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRectZero);
    view->setBackgroundColor(UIColor::clearColor());
    host.addSubview(view);
    return view;
}

// The icon and default text of a pay channel by its number; no icon for one the page does not know.
std::pair<const char*, const char*> payChannelLook(long long payId)
{
    // The numbers here are the same set that TLSYTCommon::filterOrderPayType lets through, so a
    // new channel has to be added in both places.
    switch (payId) {
    case 1:
    case 8:
        return { "zhifubao", "推荐支付宝用户使用" };
    case 3:
        return { "pay_yinlian", "支持银联储蓄卡、信用卡支付" };
    case 4:
        return { "baiduzhifu", "推荐已有百度账号用户使用" };
    case 5:
        return { "weixinzhifu", "推荐已安装微信的用户使用" };
    case 6:
        return { "yiqianbao", "推荐已有平安支付账号的用户使用" };
    case 9:
        return { "pay_weixindaifu", "好友代付，退款时将退给代付方" };
    case 10:
        return { "zf_bestPay", "安全简单，时尚便捷" };
    // The text is never null, so a caller may test its first character, but the icon can be null
    // and has to be checked.
    default:
        return { nullptr, "" };
    }
}

}

// --- Header. ---

void TLSYTOrderHeaderCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto& content = *contentView();
    auto width = screenWidth();
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(15, 20, 45, 45));
    icon->setImage(UIImage::imageNamed("order_success"));
    content.addSubview(icon);
    _imgvOrder = icon;
    // Both message labels start without a frame, because their height depends on text that arrives
    // with the model.
    _labOrderSubmitMes = labelIn(content, CGRectZero, "", 15, rgb(51, 51, 51), 0);
    _labPayOrderMes = labelIn(content, CGRectZero, "", 15, rgb(199, 0, 0), 0);
    // Measured from a sample text and used as the row height of the amount and pay way below, so
    // it has to be set before those labels are made.
    fltHeigth = textHeight("应付金额", 15, width);

    auto amount = clearViewIn(content);
    labelIn(*amount, CGRectMake(0, 0, 80, fltHeigth), "应付金额 :", 15, rgb(51, 51, 51));
    // The caption takes the first 80 points of a row that setModel makes width - 87 wide, which
    // leaves width - 167. On a 375-point screen the row is 288 wide and the value 208.
    _labPayAmount = labelIn(*amount, CGRectMake(80, 0, width - 167, fltHeigth), "", 15, rgb(239, 48, 48));
    _viewPayAmount = amount;
    auto payWay = clearViewIn(content);
    labelIn(*payWay, CGRectMake(0, 0, 80, fltHeigth), "支付方式 :", 15, rgb(51, 51, 51));
    _labPayWayDesc = labelIn(*payWay, CGRectZero, "", 15, rgb(51, 51, 51), 0);
    _viewPayWayDesc = payWay;
}

void TLSYTOrderHeaderCell::setModel(const Ref<TLSYTOrderSuccessModel>& model)
{
    // _hasModel lets a first call with null through: _model starts as null, so the comparison
    // alone would take it for a repeat and leave the cell unsized.
    if (_hasModel && model == _model)
        return;
    _hasModel = true;
    _model = model;
    auto submit = labOrderSubmitMes();
    auto payOrder = labPayOrderMes();
    auto amountView = viewPayAmount();
    auto amount = labPayAmount();
    auto payWayView = viewPayWayDesc();
    auto payWay = labPayWayDesc();
    // The model is already recorded here, so a call made before initWithStyle is not made up for
    // by setting the same model again.
    if (!submit || !payOrder || !amountView || !amount || !payWayView || !payWay)
        return;
    auto head = model ? model->cashierHeadInfo : nullptr;
    // The texts start at 72, to the right of the icon, and keep 15 points free at the right edge:
    // 72 + 15 = 87.
    auto w = screenWidth() - 87;
    // y is the bottom edge of the last block shown; a hidden block does not move it and so leaves
    // no gap. With 18-point lines, a submit message and an amount but nothing between them, y goes
    // 20, 38, then 63 (the amount starts at 45), and the cell becomes 83 high.
    double y = 20;
    auto submitText = head ? head->orderSubmitMes : std::string();
    submit->setHidden(submitText.empty());
    if (!submitText.empty()) {
        auto height = textHeight(submitText, 15, w);
        submit->setText(submitText);
        submit->setFrame(CGRectMake(72, 20, w, height));
        y = 20 + height;
    }
    auto payOrderText = head ? head->payOrderMes : std::string();
    // An order the store closed (no amount, no way to pay, its words of what became of it) is not shown a tick, and
    // its words are followed by the store's note of where its money went.
    bool isClosed = model && head && model->payType == "1" && head->payAmount.empty() && !payOrderText.empty()
        && model->payList.empty();
    if (auto icon = imgvOrder()) {
        // Image and frame are set in both cases, so a cell given another model does not keep the
        // earlier look. Both frames are centred on (37.5, 42.5): 15 + 45 / 2 and 26.5 + 22 / 2
        // across, 20 + 45 / 2 and 31.5 + 22 / 2 down.
        icon->setImage(UIImage::imageNamed(isClosed ? "icon_dingdan_wancheng" : "order_success"));
        // The cross at its own size, in the middle of the tick's place.
        icon->setFrame(isClosed ? CGRectMake(26.5, 31.5, 22, 22) : CGRectMake(15, 20, 45, 45));
    }
    // The controller gives an online order without channels no second section, so the header is
    // the one place where this note can appear. It is added before the text is measured, so the
    // height includes it.
    if (isClosed && !model->bottomMes.empty())
        payOrderText += "\n" + model->bottomMes;
    payOrder->setHidden(payOrderText.empty());
    if (!payOrderText.empty()) {
        auto height = textHeight(payOrderText, 15, w);
        payOrder->setText(payOrderText);
        payOrder->setFrame(CGRectMake(72, y + 7, w, height));
        y += 7 + height;
    }
    auto amountText = head ? head->payAmount : std::string();
    amountView->setHidden(amountText.empty());
    if (!amountText.empty()) {
        amountView->setFrame(CGRectMake(72, y + 7, w, fltHeigth));
        amount->setText("￥" + amountText);
        y += 7 + fltHeigth;
    }
    bool isPickUp = model && model->payType == "3";
    payWayView->setHidden(!isPickUp);
    // Unlike the blocks above, this one is shown even when its text is empty. Its container stays
    // one line high while the label may need more, so y advances by the label's height and the
    // cell leaves room for all of it.
    if (isPickUp) {
        auto text = head ? head->payWayDEsc : std::string();
        auto height = textHeight(text, 15, w - 80);
        payWayView->setFrame(CGRectMake(72, y + 7, w, fltHeigth));
        payWay->setFrame(CGRectMake(80, 0, w - 80, height));
        payWay->setText(text);
        y += 7 + height;
    }
    setOrderCellHeight(*this, y + 20);
}

// --- Pay channel. ---

void TLSYTOrderPayListCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto& content = *contentView();
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(17, 9, 37, 37));
    content.addSubview(icon);
    _imgvPayHeader = icon;
    // The texts start at 69: the icon's left edge, its width and a gap of 15. The controller's
    // divider constant has the same value and has to follow any change here.
    double x = 17 + 37 + 15;
    // 102 is the 69 points at the left plus 33 kept free at the right, where the page shows a
    // disclosure arrow.
    auto width = screenWidth() - 102;
    _labPayName = labelIn(content, CGRectMake(x, 12, width, 15), "", 15, rgb(51, 51, 51));
    _labPayActivityDes = labelIn(content, CGRectMake(x, 30, width, 15), "", 12, rgb(153, 153, 153));
}

void TLSYTOrderPayListCell::setModel(const Ref<TLSYTPayListModel>& model)
{
    if (_hasModel && model == _model)
        return;
    _hasModel = true;
    _model = model;
    auto name = labPayName();
    auto description = labPayActivityDes();
    auto icon = imgvPayHeader();
    // The height is set at the very end, so returning here or at the empty id below leaves the
    // cell at the height it had.
    if (!model || !name || !description || !icon)
        return;
    if (!model->payName.empty())
        name->setText(model->payName);
    // The page's filter has already dropped rows with an empty id, since their number reads as 0.
    if (model->payId.empty())
        return;
    // atoll returns 0 for text that does not start with a number, which gives no icon and an empty
    // default text.
    auto [iconName, defaultText] = payChannelLook(std::atoll(model->payId.c_str()));
    if (iconName)
        icon->setImage(UIImage::imageNamed(iconName));
    // The server's words win and are shown in red; the channel's default is grey. The colour is
    // set along with the text because the label may still have the other one from an earlier
    // model.
    if (!model->strDescription.empty()) {
        description->setText(model->strDescription);
        description->setTextColor(rgb(239, 48, 48));
    } else if (*defaultText) {
        description->setText(defaultText);
        description->setTextColor(rgb(153, 153, 153));
    }
    // The 37-point icon with 9 points above and below it.
    setOrderCellHeight(*this, 55);
}

// --- Transfer and remittance. ---

void TLFSYTHuiKuanCell::setModel(const Ref<TLSYTOrderSuccessModel>& model)
{
    // The reply is remembered here because the inherited layout is given plain name and value
    // pairs and not the model.
    if (_hasReplyModel && model == _replyModel)
        return;
    _hasReplyModel = true;
    _replyModel = model;
    // Null entries are skipped and the server's order is kept. A null model still reaches
    // layOutAccounts, with an empty list.
    std::vector<std::pair<std::string, std::string>> lines;
    if (model)
        for (auto& line : model->transferInfos)
            if (line)
                lines.emplace_back(line->name, line->value);
    layOutAccounts(lines);
}

void TLFSYTGongSiHuiKuanCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFSYTHuiKuanCell::initWithStyle(style, reuseIdentifier);
    // The kind is chosen after the base has built the cell and before the controller sets the
    // model. This override is what makes the two subclasses differ; setModel is shared and not
    // virtual.
    setUpKind(Kind::Transfer);
}

void TLFSYTYouJuHuiKuanCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFSYTHuiKuanCell::initWithStyle(style, reuseIdentifier);
    setUpKind(Kind::Remittance);
}

// --- Store pick-up. ---

void TLSYTStroeTakeselfCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    auto& content = *contentView();
    auto list = std::make_shared<TLLsitLabel>();
    // The height given here is provisional; setModel replaces it once the store's lines are laid
    // out.
    list->initWithFrame(CGRectMake(17, 0, screenWidth() - 34, frame().size.height));
    list->titleFont = list->contentFont = UIFont::systemFontOfSize(13);
    list->titleColor = list->contentColor = rgb(153, 153, 153);
    list->numberOfLines = 0;
    list->setHidden(true);
    content.addSubview(list);
    _labStoreList = list;
    _labBottomMes = labelIn(content, CGRectZero, "", 13, rgb(153, 153, 153), 0);
}

void TLSYTStroeTakeselfCell::setModel(const Ref<TLSYTOrderSuccessModel>& model)
{
    if (_hasModel && model == _model)
        return;
    _hasModel = true;
    _model = model;
    auto list = labStoreList();
    auto note = labBottomMes();
    // For any other pay type the cell keeps its contents and its height.
    if (!model || model->payType != "3" || !list || !note)
        return;
    auto width = screenWidth() - 34;
    // The store takes precedence over the note. An address whose three fields are all empty still
    // counts as a store: the list stays empty, the height becomes 0 and the note remains hidden.
    if (auto store = model->pickupAddress) {
        list->setHidden(false);
        note->setHidden(true);
        list->titleArray.clear();
        list->contentArray.clear();
        for (auto& [title, value] : std::vector<std::pair<const char*, std::string>> {
                 { "门店名称 :", store->tradeName }, { "门店地址 :", store->address },
                 { "电       话 :", store->phoneNumber } }) {
            // Title and value are skipped or added together, so the two arrays keep equal length
            // and matching indexes. A store without a phone number gives two lines, not a line
            // with a blank value.
            if (value.empty())
                continue;
            list->titleArray.push_back(title);
            list->contentArray.push_back(value);
        }
        // The arrays have to be complete before this call, and the list's height is read from its
        // frame after it.
        list->setLabelList();
        // Without lines the frame may still hold an earlier height, so 0 is used instead.
        auto height = list->titleArray.empty() ? 0.0 : list->frame().size.height;
        list->setFrame(CGRectMake(17, 0, width, height));
        setOrderCellHeight(*this, height);
        return;
    }
    // With neither a store nor a note the cell keeps the height it already had.
    if (!model->bottomMes.empty()) {
        list->setHidden(true);
        note->setHidden(false);
        auto height = textHeight(model->bottomMes, 13, width);
        note->setText(model->bottomMes);
        note->setFrame(CGRectMake(17, 0, width, height));
        setOrderCellHeight(*this, height);
    }
}
