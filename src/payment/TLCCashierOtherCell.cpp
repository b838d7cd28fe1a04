/*
 * Shows one of two views in a table row, a list of store details or a block of text, and sizes the
 * row to the one it shows. The factory gets a cell from the table, hands it the model and returns
 * it. setModel chooses the view, fills it and writes the resulting height into the cell's own
 * frame, which is where cellHeight reads it, so the height follows the content only once setModel
 * has run.
 */
#include "src/payment/TLCCashierOtherCell.h"

#include "src/payment/CashierCellSupport.h"
#include "src/payment/TLMCashierDeskModel.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLLsitLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITableView.h"

TULO_REGISTER_CLASS(TLCCashierOtherCell)

using namespace CashierCellSupport;

namespace {

Ref<UIColor> cashierOtherGrey() { return UIColor::colorWithRed(0.6, 0.6, 0.6, 1); }

}

Ref<TLCCashierOtherCell> TLCCashierOtherCell::cashierPaymentCell(
    UITableView& table, const Ref<TLMCashierDeskModel>& model)
{
    auto cell = reusableCell<TLCCashierOtherCell>(table, "cashierOtherCell");
    cell->setModel(model);
    cell->setIsDivider(false);
    return cell;
}

void TLCCashierOtherCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    auto list = std::make_shared<TLLsitLabel>();
    list->initWithFrame(CGRectMake(17, 0, screenWidth() - 34, frame().size.height));
    list->titleColor = list->contentColor = cashierOtherGrey();
    list->titleFont = list->contentFont = UIFont::systemFontOfSize(13);
    list->numberOfLines = 0;
    list->setHidden(true);
    contentView()->addSubview(list);
    // The content view keeps both labels alive. The members are weak, so setModel tests what the
    // getters return.
    _labStoreList = list;
    _labBottomMes = labelIn(*contentView(), CGRectZero, "", 13, cashierOtherGrey(), 0);
}

void TLCCashierOtherCell::setModel(const Ref<TLMCashierDeskModel>& model)
{
    if (model == _model)
        return;
    _model = model;
    auto list = labStoreList();
    auto message = labBottomMes();
    if (!model || model->payType != "3" || !list || !message)
        return;
    auto width = screenWidth() - 34;
    // A pick-up store wins over the bottom message when the desk has both.
    if (auto store = model->pickupAddress) {
        list->setHidden(false);
        message->setHidden(true);
        list->titleArray.clear();
        list->contentArray.clear();
        // Title and value are added as a pair so that both arrays keep the same length. An empty
        // value drops its title too: a store without a phone number gives two lines.
        auto addLine = [&](const char* title, const std::string& value) {
            if (value.empty())
                return;
            list->titleArray.push_back(title);
            list->contentArray.push_back(value);
        };
        addLine("门店名称 :", store->tradeName);
        addLine("门店地址 :", store->address);
        addLine("电       话 :", store->phoneNumber);
        list->setFrame(CGRectMake(17, 0, width, list->frame().size.height));
        list->setLabelList();
        auto rect = frame();
        rect.size.height = list->frame().size.height;
        setFrame(rect);
        return;
    }
    if (model->bottomMes.empty())
        return;
    list->setHidden(true);
    message->setHidden(false);
    // Measured with the label's own font size, 13, and the same width, so a change to either must
    // be made in both places.
    auto height = textHeight(model->bottomMes, 13, width);
    message->setFrame(CGRectMake(17, 0, width, height));
    message->setText(model->bottomMes);
    auto rect = frame();
    rect.size.height = height;
    setFrame(rect);
}
