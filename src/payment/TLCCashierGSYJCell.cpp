/*
 * Builds and sizes the cashier row that explains an offline payment. The pay type chooses a reuse
 * identifier, and the identifier fixes the cell's kind when it is initialised. The fixed parts are
 * then built once, from the top down, with fltOriginY as the shared cursor. The account lines
 * arrive later through setModel(), which places the list and everything below it from where the
 * cursor stopped. The cursor's last position becomes the cell's height, so the build has to come
 * before the model.
 */
#include "src/payment/TLCCashierGSYJCell.h"

#include "src/payment/CashierCellSupport.h"
#include "src/payment/TLMCashierDeskModel.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLLsitLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableView.h"

TULO_REGISTER_CLASS(TLCCashierGSYJCell)

using namespace CashierCellSupport;

namespace {

constexpr const char* transferIdentifier = "cashierGSCell";
constexpr const char* remittanceIdentifier = "cashierYJCell";

Ref<UIColor> transferGrey() { return UIColor::colorWithRed(0.6, 0.6, 0.6, 1); }
Ref<UIColor> transferDark() { return UIColor::colorWithRed(0.2, 0.2, 0.2, 1); }
Ref<UIColor> transferOrange(double alpha = 1) { return UIColor::colorWithRed(1, 128.0 / 255, 0, alpha); }

Ref<UIView> transferStepBox(UIView& host, double x, double y, const std::string& text)
{
    auto box = labelIn(host, CGRectMake(x, y, 63, 34), text, 12, transferOrange(0.8));
    box->setTextAlignment(NSTextAlignment::Center);
    box->layer()->borderWidth = 0.5;
    box->layer()->borderColor = rgb(210, 210, 210);
    box->layer()->cornerRadius = 2;
    return box;
}

}

Ref<TLCCashierGSYJCell> TLCCashierGSYJCell::cashierPaymentCell(
    UITableView& table, const Ref<TLMCashierDeskModel>& model)
{
    std::string identifier;
    // Each kind has its own identifier because its texts are built into the cell: a recycled
    // transfer cell can only come back as a transfer cell. A null model gets no cell, like an
    // unsupported pay type.
    if (model && model->payType == "4")
        identifier = transferIdentifier;
    else if (model && model->payType == "5")
        identifier = remittanceIdentifier;
    else
        return nullptr;
    auto cell = reusableCell<TLCCashierGSYJCell>(table, identifier);
    cell->setModel(model);
    cell->setIsDivider(false);
    return cell;
}

void TLCCashierGSYJCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    if (reuseIdentifier == transferIdentifier)
        setUpKind(Kind::Transfer);
    else if (reuseIdentifier == remittanceIdentifier)
        setUpKind(Kind::Remittance);
}

void TLCCashierGSYJCell::setUpKind(Kind kind)
{
    // A kind is set once and stays. A second pass would add another set of labels over the first
    // and move fltOriginY further down.
    if (_kind != Kind::None || kind == Kind::None)
        return;
    _kind = kind;
    fltOriginY = 15;
    if (isTransfer()) {
        strContent
            = "1.您在柜台存款时请将订单编号、公司名称填写到汇款用途中。\n"
              "2.请您在24小时内付清款项，汇款后请务必到 “会员中心-我的订单” 中填写付款确认信息，否则您的订单会被取消。";
        setUpSteps("您需要到 “银行柜台” 将款项转入以下账户信息:");
    } else {
        strContent
            = "1.上海暂时未开通邮局汇款业务。\n"
              "2.请您务必在汇款单的附言处注明订单编号和收货人姓名。\n"
              "3.请您在24小时内付清款项，汇款后请务必到 “会员中心-我的订单” 中填写付款确认信息，否则您的订单会被取消。";
        setUpSteps("您需要到 “邮局柜台” 将款项转入以下账户信息:");
    }
}

void TLCCashierGSYJCell::setUpSteps(const std::string& accountHeading)
{
    auto& content = *contentView();
    auto width = screenWidth();
    auto heading
        = labelIn(content, CGRectMake(15, fltOriginY, width - 30, 15), "您还需要以下2步，完成支付", 13, transferGrey());
    // The cursor moves by the heading's actual height: from 15, a heading 15 points high leaves it
    // at 40, where the step boxes begin.
    fltOriginY += heading->frame().size.height + 10;

    transferStepBox(content, 15, fltOriginY, "柜台转账");
    // The box itself has no text, because its words need two lines with their own spacing; the
    // inner label supplies them. The arrow fills the gap between the boxes, from 15 + 63 = 78 to
    // 93.
    auto second = transferStepBox(content, 93, fltOriginY, "");
    auto secondText = labelIn(*second, CGRectMake(5, 2, 53, 30), "", 12, transferOrange(0.8), 2);
    setSpacedText(*secondText, "填写付款确认信息", 1);
    secondText->setTextAlignment(NSTextAlignment::Center);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(78, fltOriginY, 15, 34));
    arrow->setImage(UIImage::imageNamed("icon_jiantou_xiao"));
    arrow->contentMode = UIViewContentMode::Center;
    content.addSubview(arrow);
    // 34 points of box and 20 of space: from 40 the cursor goes to 94, the top of the cream panel.
    fltOriginY += 54;

    // Added before the account heading and the list so that it lies behind them. Its height stays
    // 0 until configAccounts() knows how tall the list is.
    auto cream = std::make_shared<UIView>();
    cream->initWithFrame(CGRectMake(15, fltOriginY, width - 30, 0));
    cream->setBackgroundColor(UIColor::colorWithRed(1, 244.0 / 255, 224.0 / 255, 1));
    content.addSubview(cream);
    _viewOrangeBg = cream;

    auto account = labelIn(content, CGRectMake(25, fltOriginY + 15, width - 50, 15), "", 13, transferDark());
    auto text = NSMutableAttributedString::create(accountHeading,
        { { NSForegroundColorAttributeName, Value(transferDark()) },
            { NSFontAttributeName, Value(UIFont::systemFontOfSize(13)) } });
    // Colours the four characters inside the quotation marks. Both headings start with four
    // characters, a space and the opening mark, so the range starts at index 6 in either; a
    // reworded heading needs a new range.
    text->addAttribute(NSForegroundColorAttributeName, Value(transferOrange()), { 6, 4 });
    account->setAttributedText(text);

    auto list = std::make_shared<TLLsitLabel>();
    list->initWithFrame(CGRectMake(25, fltOriginY + 40, width - 50, 0));
    list->titleColor = list->contentColor = transferDark();
    list->titleFont = list->contentFont = UIFont::systemFontOfSize(13);
    list->numberOfLines = 0;
    content.addSubview(list);
    _labInfoDetail = list;

    strPeiSongNotes = "一个交易流水号只能支付一个配送订单。汇款时请到 \"会员中心-我的订单\" 中查看配送订单数量。";
    // The labels from here on get their frames in configAccounts(), since their position depends
    // on the list's height. Size 12 and spacing 4 must match the textHeight() calls there, or the
    // measured height will not fit the text.
    auto delivery = labelIn(content, CGRectZero, "", 12, transferOrange(), 0);
    setSpacedText(*delivery, strPeiSongNotes, 4);
    _labPeiSongNotes = delivery;
    _labNotes = labelIn(content, CGRectZero, "注意事项:", 12, transferOrange());
    auto notes = labelIn(content, CGRectZero, "", 12, transferGrey(), 0);
    setSpacedText(*notes, strContent, 4);
    _labContent = notes;
}

void TLCCashierGSYJCell::setModel(const Ref<TLMCashierDeskModel>& model)
{
    // Compares the object, not its contents. A repeat must not reach configAccounts(), which moves
    // fltOriginY on with every pass.
    if (model == _model)
        return;
    _model = model;
    std::vector<std::pair<std::string, std::string>> accounts;
    if (_model)
        for (auto& line : _model->transferInfos)
            if (line)
                accounts.emplace_back(line->name, line->value);
    layOutAccounts(accounts);
}

void TLCCashierGSYJCell::layOutAccounts(const std::vector<std::pair<std::string, std::string>>& accounts)
{
    auto rect = frame();
    // A cell with neither identifier has no labels to fill, so it collapses to height 0.
    if (!isTransfer() && !isRemittance()) {
        rect.size.height = 0;
        setFrame(rect);
        return;
    }
    configAccounts(accounts);
    rect = frame();
    rect.size.height = fltOriginY;
    setFrame(rect);
}

void TLCCashierGSYJCell::configAccounts(const std::vector<std::pair<std::string, std::string>>& accounts)
{
    auto list = labInfoDetail();
    auto cream = viewOrangeBg();
    auto delivery = labPeiSongNotes();
    auto caption = _labNotes.lock();
    auto notes = labContent();
    if (!list || !cream || !delivery || !caption || !notes)
        return;
    auto width = screenWidth();
    // Emptied first, so the lines of an earlier desk are not kept. The two arrays are filled in
    // step: a title and its content share an index.
    list->titleArray.clear();
    list->contentArray.clear();
    for (auto& [name, value] : accounts) {
        if (name.empty() || value.empty())
            continue;
        list->titleArray.push_back(name + " :");
        list->contentArray.push_back(value);
    }
    // The list has to be given its lines before its height is read, as that height is the base for
    // everything below.
    list->setLabelList();
    list->setFrame(CGRectMake(25, fltOriginY + 40, width - 50, list->frame().size.height));

    // The list starts 40 points below the panel's top and leaves 15 under it, hence 55. With a
    // list of 60 points and the cursor at 94, the panel is 115 high and the cursor moves to 94 +
    // 115 + 8 = 217.
    auto creamHeight = list->frame().size.height + 55;
    auto creamFrame = cream->frame();
    creamFrame.size.height = creamHeight;
    cream->setFrame(creamFrame);
    fltOriginY += creamHeight + 8;

    auto deliveryHeight = textHeight(strPeiSongNotes, 12, width - 30, 4);
    delivery->setFrame(CGRectMake(15, fltOriginY, width - 30, deliveryHeight));
    fltOriginY += deliveryHeight + 20;

    caption->setFrame(CGRectMake(15, fltOriginY, width - 30, 12));
    fltOriginY += 12 + 5;

    auto notesHeight = textHeight(strContent, 12, width - 30, 4);
    notes->setFrame(CGRectMake(15, fltOriginY, width - 30, notesHeight));
    // The last 15 points are the bottom margin; layOutAccounts() takes the result as the cell's
    // height.
    fltOriginY += notesHeight + 15;
}
