/*
 * Fills the rows of two lists, balance records and withdrawal records. In both cells setConent
 * first calls createView, which builds the labels on first use and returns at once after that, so
 * a reused cell only has its texts replaced. The withdrawal cell borrows the label factory and the
 * date format of the balance cell, and both share one background and separator.
 */
#include "src/account/funds/TLFAccountYuERecordCell.h"

#include "src/account/funds/FundsSupport.h"
#include "src/account/funds/TLMAccountTiXianRecordModel.h"
#include "src/account/funds/TLMAccountYuERecordModel.h"
#include "src/foundation/Date.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFAccountYuERecordCell)
TULO_REGISTER_CLASS(TLFAccountTiXianRecordCell)

namespace {

double recordCellWidth() { return UIScreen::mainScreen()->bounds().size.width; }

// The grey row with its separator line at y 43, kept at its distance from the bottom as the row grows.
void styleRecordCell(SBTableViewCell& cell)
{
    cell.selectionStyle = UITableViewCellSelectionStyle::None;
    auto grey = FundsSupport::rgb(242, 242, 242);
    cell.setBackgroundColor(grey);
    cell.contentView()->setBackgroundColor(grey);
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectMake(0, 43, recordCellWidth(), 1));
    line->setImage(UIImage::imageNamed("movie_tableViewImageLine"));
    // Only the space above the line may stretch, which is what holds it near the bottom of the 70
    // point withdrawal row.
    line->autoresizingMask = UIViewAutoresizingFlexibleTopMargin;
    cell.contentView()->addSubview(line);
}

}

Ref<TLBLabel> TLFAccountYuERecordCell::createLabelFrame(const CGRect& frame, double fontSize, const std::string& text)
{
    auto label = TLBLabel::getWithFrame(frame, text, UIColor::blackColor(), UIFont::systemFontOfSize(fontSize));
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

std::string TLFAccountYuERecordCell::shownDate(const std::string& date)
{
    // "2015-03-09" becomes "2015/03/09". If the conversion yields nothing, the label is left blank
    // and the raw text is not shown.
    return Date::getTimeType(date, "yyyy-MM-dd", "yyyy/MM/dd").value_or(std::string());
}

bool TLFAccountYuERecordCell::isAddition(const std::string& amount)
{
    // A search limited to position 0 is a test for the prefix. Both the ASCII and the full-width
    // plus count; "50.00", "-50.00" and an empty amount do not.
    return amount.rfind("+", 0) == 0 || amount.rfind("＋", 0) == 0;
}

void TLFAccountYuERecordCell::createView()
{
    // The first label doubles as the sign that the views exist. Without this check each reuse
    // would stack another set of labels on the row.
    if (labResource)
        return;
    styleRecordCell(*this);
    labResource = createLabelFrame(CGRectMake(15, 7, 200, 14), 14, "");
    labResource->setTextColor(FundsSupport::rgb(51, 51, 51));
    contentView()->addSubview(labResource);
    labDate = createLabelFrame(CGRectMake(15, 31, 250, 12), 12, "");
    labDate->setTextColor(FundsSupport::rgb(153, 153, 153));
    contentView()->addSubview(labDate);
    // Spans the row up to 15 points from the right edge and aligns right, so an amount of any
    // length ends at the same place.
    labMoney = createLabelFrame(CGRectMake(0, 0, recordCellWidth() - 15, 45), 17, "");
    labMoney->setFont(UIFont::boldSystemFontOfSize(17));
    labMoney->setTextAlignment(NSTextAlignment::Right);
    contentView()->addSubview(labMoney);
}

void TLFAccountYuERecordCell::setConent(const Ref<TLMAccountYuERecordModel>& record)
{
    // Before the check for null, so the labels exist even for a cell without a record. A null
    // record leaves their texts as they are.
    createView();
    if (!record)
        return;
    labResource->setText(record->type);
    labDate->setText(shownDate(record->date));
    labMoney->setText(record->amount);
    // Set on every call, since a reused cell still has the colour of its last amount: "+50.00"
    // turns it green, anything without a plus red.
    labMoney->setTextColor(isAddition(record->amount) ? FundsSupport::rgb(58, 161, 26) : FundsSupport::rgb(199, 0, 0));
}

void TLFAccountTiXianRecordCell::createView()
{
    if (labResource)
        return;
    styleRecordCell(*this);
    double width = recordCellWidth();
    auto grey = FundsSupport::rgb(153, 153, 153);
    // Makes each label grey and adds it to the row; the few that differ are recoloured afterwards.
    // The colour is captured by reference, which holds because the lambda is used only inside this
    // call.
    auto add = [this, &grey](const CGRect& frame, double size, const std::string& text) {
        auto label = TLFAccountYuERecordCell::createLabelFrame(frame, size, text);
        label->setTextColor(grey);
        contentView()->addSubview(label);
        return label;
    };
    labResource = add(CGRectMake(15, 7, 200, 14), 14, "");
    labResource->setTextColor(FundsSupport::rgb(51, 51, 51));
    // A fixed caption that no record changes, so no member keeps it.
    add(CGRectMake(15, 27, 68, 14), 14, "银行卡号:");
    // Ends 100 points from the right edge, clear of the amount, status and date on that side: on a
    // screen 320 wide it runs from 80 to 220, and the amount starts at 227.
    labBankNumner = add(CGRectMake(80, 27, width - 180, 14), 14, "");
    labBankKindName = add(CGRectMake(15, 47, 65, 14), 14, "");
    labAccountName = add(CGRectMake(80, 47, width - 180, 14), 14, "");
    labMoney = add(CGRectMake(width - 13 - 80, 9, 80, 15), 17, "");
    labMoney->setFont(UIFont::boldSystemFontOfSize(17));
    labMoney->setTextColor(UIColor::blackColor());
    labCheckStatue = add(CGRectMake(width - 13 - 77, 30, 77, 14), 14, "");
    labDate = add(CGRectMake(width - 13 - 70, 50, 70, 12), 12, "");
    for (auto& label : { labMoney, labCheckStatue, labDate })
        label->setTextAlignment(NSTextAlignment::Right);
}

void TLFAccountTiXianRecordCell::setConent(const Ref<TLMAccountTiXianRecordModel>& record)
{
    createView();
    if (!record)
        return;
    labResource->setText(record->type);
    labBankNumner->setText(record->cardNum);
    // The caption follows the exact type text: "提现至公司账户" asks for a company name, "提现至银行卡" for a
    // person's. The name itself comes from accountName in both cases.
    if (record->type == "提现至公司账户")
        labBankKindName->setText("开户公司:");
    else if (record->type == "提现至银行卡")
        labBankKindName->setText("开户姓名:");
    labAccountName->setText(record->accountName);
    labMoney->setText(record->amount);
    labCheckStatue->setText(record->status);
    labDate->setText(TLFAccountYuERecordCell::shownDate(record->date));
}
