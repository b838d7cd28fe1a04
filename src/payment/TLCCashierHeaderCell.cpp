/*
 * Shows what is to be paid at the head of the cashier and works out the row's height from the
 * texts present. The reuse identifier decides between two sets of views, built once at
 * initialisation, and setModel() then fills the set that exists. Each fill runs a vertical
 * position down the row, and a text that is missing is hidden and takes no space. A closed order
 * has its own arrangement within the compact layout. Because cells are reused and the desk can be
 * read again, every fill also has to undo what the previous one showed.
 */
#include "src/payment/TLCCashierHeaderCell.h"

#include "src/payment/CashierCellSupport.h"
#include "src/payment/TLMCashierDeskModel.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableView.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLCCashierHeaderCell)

using namespace CashierCellSupport;

namespace {

constexpr const char* cashierHeaderNewIdentifier = "OrderHeaderCellNew";
constexpr const char* cashierHeaderOldIdentifier = "OrderHeaderCellOld";
// A closed order's header: the grey cross of a cancelled order at the left of its words.
constexpr double closedTop = 20;
constexpr double closedPictureSide = 22;
// 15 + 22 + 10 = 47: left margin, picture and gap.
constexpr double closedTextLeft = 15 + closedPictureSide + 10;

Ref<TLCCashierHeaderCell> cashierHeaderCellWithIdentifier(
    UITableView& table, const std::string& identifier, const Ref<TLMCashierDeskModel>& model)
{
    auto cell = reusableCell<TLCCashierHeaderCell>(table, identifier);
    cell->setIsDivider(false);
    cell->setModel(model);
    return cell;
}

}

Ref<TLCCashierHeaderCell> TLCCashierHeaderCell::cashierHeaderCell(
    UITableView& table, const Ref<TLMCashierDeskModel>& model)
{
    // A null model falls to the older layout along with every pay type other than "1".
    auto identifier = model && model->payType == "1" ? cashierHeaderNewIdentifier : cashierHeaderOldIdentifier;
    return cashierHeaderCellWithIdentifier(table, identifier, model);
}

Ref<TLCCashierHeaderCell> TLCCashierHeaderCell::instalmentsHeaderCell(
    UITableView& table, const Ref<TLMCashierDeskModel>& model)
{
    // Takes the older layout whatever the pay type, so an instalment desk of type "1" does not get
    // the compact one.
    return cashierHeaderCellWithIdentifier(table, cashierHeaderOldIdentifier, model);
}

void TLCCashierHeaderCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    // Comes after the base class's initialisation because isOldLayout() reads the cell's stored
    // identifier. Any identifier but the old one builds the compact views.
    if (isOldLayout())
        setUpOldLayout();
    else
        setUpNewLayout();
}

bool TLCCashierHeaderCell::isOldLayout() const { return reuseIdentifier() == cashierHeaderOldIdentifier; }

double TLCCashierHeaderCell::cellHeight() const { return frame().size.height; }

void TLCCashierHeaderCell::setCellHeight(double height)
{
    auto rect = frame();
    rect.size.height = height;
    setFrame(rect);
}

void TLCCashierHeaderCell::setUpNewLayout()
{
    auto& content = *contentView();
    auto title = labelIn(content, CGRectZero, "", 15, hex("#333333"));
    title->adjustsFontSizeToFitWidth = true;
    _labPayTitle = title;
    auto closed = std::make_shared<UIImageView>();
    closed->initWithFrame(CGRectMake(15, closedTop, closedPictureSide, closedPictureSide));
    closed->setImage(UIImage::imageNamed("icon_dingdan_wancheng"));
    // Both views of a closed order start hidden; configClosedLayout() is what shows them.
    closed->setHidden(true);
    content.addSubview(closed);
    _imgvClosed = closed;
    auto state = labelIn(content, CGRectZero, "", 16, hex("#333333"), 0);
    state->setHidden(true);
    _labClosedState = state;
    // Under the amount, and the order's number and where its money went on a closed order's page: a grey that reads
    // on the cashier's light grey.
    _labPayDesc = labelIn(content, CGRectZero, "", 12, hex("#666666"), 0);
    setBackgroundColor(UIColor::clearColor());
}

void TLCCashierHeaderCell::setUpOldLayout()
{
    auto& content = *contentView();
    auto width = screenWidth();
    auto picture = std::make_shared<UIImageView>();
    picture->initWithFrame(CGRectMake(15, 20, 45, 45));
    picture->setImage(UIImage::imageNamed("order_success"));
    content.addSubview(picture);
    _labOrderSubmitMes = labelIn(content, CGRectZero, "", 15, hex("#333333"), 0);
    _labPayOrderMes = labelIn(content, CGRectZero, "", 15, hex("#C70000"), 0);
    // Measured once and shared by the amount line and the pay-way line, whose captions and frames
    // use it as their height.
    fltHeigth = textHeight("应付金额", 15, width);

    auto amountLine = std::make_shared<UIView>();
    amountLine->initWithFrame(CGRectZero);
    amountLine->setBackgroundColor(UIColor::clearColor());
    content.addSubview(amountLine);
    labelIn(*amountLine, CGRectMake(0, 0, 80, fltHeigth), "应付金额 :", 15, hex("#333333"));
    // The caption takes the first 80 points. The line itself will start at 72 and end 15 before
    // the screen's edge, so on a screen 375 points wide the amount gets 375 - 80 - 15 - 72 = 208.
    _labPayAmount = labelIn(*amountLine, CGRectMake(80, 0, width - 80 - 15 - 72, fltHeigth), "", 15, hex("#EF3030"));
    _viewPayAmount = amountLine;

    auto wayLine = std::make_shared<UIView>();
    wayLine->initWithFrame(CGRectZero);
    wayLine->setBackgroundColor(UIColor::clearColor());
    content.addSubview(wayLine);
    labelIn(*wayLine, CGRectMake(0, 0, 80, fltHeigth), "支付方式 :", 15, hex("#333333"));
    _labPayWayDesc = labelIn(*wayLine, CGRectZero, "", 15, hex("#333333"), 0);
    _viewPayWayDesc = wayLine;
}

void TLCCashierHeaderCell::setModel(const Ref<TLMCashierDeskModel>& model)
{
    // Null is let through on purpose of the check: it runs the layout again and clears what the
    // last model showed, even when the cell had no model before.
    if (model && model == _model)
        return;
    _model = model;
    if (isOldLayout())
        configOldLayout();
    else
        configNewLayout();
}

void TLCCashierHeaderCell::configNewLayout()
{
    auto title = labPayTitle();
    auto desc = labPayDesc();
    // These labels exist only in the compact layout, so a cell without them is left as it is.
    if (!title || !desc)
        return;
    auto width = screenWidth();
    auto header = _model ? _model->cashierHeadInfo : nullptr;
    double y = 0;
    // The desk is read again on a return (a cancelled order's has no amount): what an earlier reading showed goes.
    title->setHidden(!header || header->payAmount.empty());
    desc->setHidden(true);
    if (auto picture = imgvClosed())
        picture->setHidden(true);
    if (auto state = labClosedState())
        state->setHidden(true);
    if (_model && _model->isClosedOrder()) {
        setCellHeight(configClosedLayout());
        return;
    }
    if (header && !header->payAmount.empty()) {
        title->setFrame(CGRectMake(15, 16, width - 30, 15));
        auto text = NSMutableAttributedString::create("应付金额 ",
            { { NSForegroundColorAttributeName, Value(hex("#333333")) },
                { NSFontAttributeName, Value(UIFont::systemFontOfSize(15)) } });
        text->appendAttributedString(*NSAttributedString::create("¥" + header->payAmount,
            { { NSForegroundColorAttributeName, Value(hex("#EF3030")) },
                { NSFontAttributeName, Value(UIFont::systemFontOfSize(15)) } }));
        title->setAttributedText(text);
        // The title's bottom edge, 16 + 15; without an amount y stays 0 and the message moves up.
        y = 31;
    }
    // One message at most is shown: the header's own text wins, and the desk's bottom text stands
    // in only when that is empty.
    std::string message;
    if (header && !header->payOrderMes.empty())
        message = header->payOrderMes;
    else if (_model && !_model->bottomMes.empty())
        message = _model->bottomMes;
    if (!message.empty()) {
        auto height = textHeight(message, 12, width - 30);
        desc->setFrame(CGRectMake(15, y + 9, width - 30, height));
        desc->setText(message);
        desc->setHidden(false);
        y += 9 + height;
    }
    // With neither amount nor message the row collapses to 0 instead of keeping a 16-point margin.
    // An amount with a message 15 points high gives 31 + 9 + 15 + 16 = 71; the message alone gives
    // 40.
    setCellHeight(y == 0 ? 0 : y + 16);
}

double TLCCashierHeaderCell::configClosedLayout()
{
    auto picture = imgvClosed();
    auto state = labClosedState();
    auto desc = labPayDesc();
    auto& header = *_model->cashierHeadInfo;
    // Starts right of the picture and keeps 15 points free at the edge: 375 - 47 - 15 = 313 on a
    // screen 375 wide. Both texts are measured and framed with this width.
    auto width = screenWidth() - closedTextLeft - 15;
    // What became of the order in the store's words, as the page's headline, then the order it is and where its
    // money went (the desk's note).
    const auto& said = header.payOrderMes;
    auto height = textHeight(said, 16, width);
    state->setFrame(CGRectMake(closedTextLeft, closedTop + 1, width, height));
    state->setText(said);
    state->setHidden(false);
    picture->setHidden(false);
    double y = closedTop + 1 + height;
    std::string lines = header.orderSubmitMes;
    // The line break is added only between two texts, so a note without an order text does not
    // start with an empty line.
    if (!_model->bottomMes.empty())
        lines += (lines.empty() ? "" : "\n") + _model->bottomMes;
    if (!lines.empty()) {
        auto linesHeight = textHeight(lines, 12, width);
        desc->setFrame(CGRectMake(closedTextLeft, y + 8, width, linesHeight));
        desc->setText(lines);
        desc->setHidden(false);
        y += 8 + linesHeight;
    }
    // The picture ends at 20 + 22 = 42, and the row must not end above it. A headline 20 points
    // high with nothing below stops at 41, so 42 counts and the height is 58; at 40 points it
    // stops at 61 and the height is 77.
    return std::max(y, closedTop + closedPictureSide) + 16;
}

void TLCCashierHeaderCell::configOldLayout()
{
    auto submit = labOrderSubmitMes();
    auto payBy = labPayOrderMes();
    auto amountLine = viewPayAmount();
    auto wayLine = viewPayWayDesc();
    if (!submit || !payBy || !amountLine || !wayLine)
        return;
    auto header = _model ? _model->cashierHeadInfo : nullptr;
    auto width = screenWidth() - 72 - 15;
    // Reads one text of the header, or an empty string when there is no header, so a missing
    // header hides its lines the same way an empty text does.
    auto field = [&](std::string TLMCashierHeaderModel::*member) { return header ? (*header).*member : std::string(); };
    // The bottom of the last visible line. With a submit text, a pay text and an amount of 18
    // points each it goes 20, 38, 63, 88, and the row ends at 108. Without the submit text it
    // stays at 20 and the next line starts at 27.
    double y = 20;
    if (auto text = field(&TLMCashierHeaderModel::orderSubmitMes); !text.empty()) {
        auto size = textHeight(text, 15, width);
        submit->setHidden(false);
        submit->setFrame(CGRectMake(72, 20, width, size));
        submit->setText(text);
        y = 20 + size;
    } else {
        submit->setHidden(true);
    }
    if (auto text = field(&TLMCashierHeaderModel::payOrderMes); !text.empty()) {
        auto size = textHeight(text, 15, width);
        payBy->setHidden(false);
        payBy->setFrame(CGRectMake(72, y + 7, width, size));
        payBy->setText(text);
        y += 7 + size;
    } else {
        payBy->setHidden(true);
    }
    if (auto amount = field(&TLMCashierHeaderModel::payAmount); !amount.empty()) {
        amountLine->setHidden(false);
        amountLine->setFrame(CGRectMake(72, y + 7, width, fltHeigth));
        labPayAmount()->setText("￥" + amount);
        y += 7 + fltHeigth;
    } else {
        amountLine->setHidden(true);
    }
    if (_model && _model->payType == "3") {
        auto text = field(&TLMCashierHeaderModel::payWayDesc);
        // Measured in the width left beside the 80-point caption. The text may wrap, so the row's
        // height counts this measured height and not the single-line fltHeigth.
        auto height = textHeight(text, 15, width - 80);
        wayLine->setHidden(false);
        wayLine->setFrame(CGRectMake(72, y + 7, width, fltHeigth));
        labPayWayDesc()->setFrame(CGRectMake(80, 0, width - 80, height));
        labPayWayDesc()->setText(text);
        setCellHeight(y + 7 + height + 20);
    } else {
        // Hidden explicitly, since a reused cell may have shown the pay way for an earlier desk.
        wayLine->setHidden(true);
        setCellHeight(y + 20);
    }
}
