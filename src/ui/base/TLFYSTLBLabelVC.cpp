/*
 * Builds a six-row table in which each row shows one sample paragraph styled a different way, with
 * a red caption beneath it. The paragraphs are filled in before the table is created, and their
 * number is the row count. The height method measures a paragraph with its special fonts, and the
 * cell method calls it again to size the label, so the two must agree on fonts and ranges. Taps on
 * the back button and on the linked text of row 4 come back to this screen as callbacks.
 */
#include "src/ui/base/TLFYSTLBLabelVC.h"

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <limits>

TULO_REGISTER_CLASS(TLFYSTLBLabelVC)

namespace {

// UTF-16 ranges of the features shown.
constexpr NSRange fontRange { 3, 8 };
// Location and length, so this covers units 17 to 26. The paragraphs differ only in one digit, so
// a range falls on the same words in each of them.
constexpr NSRange featureRange { 17, 10 };
// Starts with featureRange but runs six units further, to unit 32, so the underline in row 5
// extends past the coloured text.
constexpr NSRange underlineRange { 17, 16 };

const char* descriptionOfRow(long row)
{
    // Adjacent literals join into one string, so the three pieces for row 4 make a single entry
    // and the array has six. The bound in the return below is written by hand and must change
    // along with the array.
    static const char* descriptions[] = {
        "普通的label",
        "给某一范围内的文字设置不同的颜色和字体",
        "给某一范围内的文字设置不同的颜色和字体，并设置行间距",
        "给某一范围内的文字设置不同的背景颜色和文字颜色",
        "给某一范围内的文字添加点击事件，并设置高亮时的背景色和文字颜色，普通颜色不设置时使用默认颜色，最好设置普通颜色"
        "，"
        "高亮颜色可以不设置，不设置点击没有高亮状态",
        "给某一范围内的文字添加下划线",
    };
    return row >= 0 && row < 6 ? descriptions[row] : "";
}

// Read anew at each call, so heights and frames follow the screen bounds of that moment.
double labelScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

}

void TLFYSTLBLabelVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Must come before initViews, because the table takes its row count from the paragraphs made
    // here.
    initVariable();
    initViews();
}

void TLFYSTLBLabelVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFYSTLBLabelVC::initVariable()
{
    // Clearing first keeps a repeated call at six paragraphs instead of adding six more.
    aryData_.clear();
    for (int number = 1; number <= 6; ++number) {
        aryData_.push_back("测试0" + std::to_string(number)
            + "：这是一段用来展示文字样式的示例文字，内容没有实际意义，只用来查看不同的字体、颜色、背景、行间距和下划线"
              "在标签里的效果。");
    }
}

void TLFYSTLBLabelVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFYSTLBLabelVC::initNavView()
{
    createNavBarViewWithTitle("TLBLabel");
    createNavLeftBtnWithItem(std::string(), { self<TLFYSTLBLabelVC>(), &TLFYSTLBLabelVC::btnClickBack });
}

void TLFYSTLBLabelVC::initMainViews() { createOrUpdateDefaultTableView(); }

void TLFYSTLBLabelVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFYSTLBLabelVC::labClicked(TLBLabel&) { showAlertWithTitle("提示", "点击了label"); }

long TLFYSTLBLabelVC::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(aryData_.size()); }

std::optional<CGFloat> TLFYSTLBLabelVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = indexPath.row();
    // A row outside the data gets no height, and the cell method returns a bare cell for it.
    if (row < 0 || row >= static_cast<long>(aryData_.size()))
        return 0;
    // The base font must match the 15 point font given to the label, or the measured height will
    // not fit the drawn text.
    auto text = NSMutableAttributedString::create(
        aryData_[row], { { NSFontAttributeName, Value(UIFont::systemFontOfSize(15)) } });
    // Repeats the larger font that the cell method sets on the same range in rows 1 and 2. A
    // change to either place must be made in both.
    if (row == 1 || row == 2)
        text->addAttribute(NSFontAttributeName, Value(UIFont::systemFontOfSize(18)), fontRange);
    if (row == 4)
        text->addAttribute(NSFontAttributeName, Value(UIFont::systemFontOfSize(12)), featureRange);
    // The height is left unbounded so that only the width limits the text, and the line-fragment
    // option makes the measurement cover several lines.
    auto bounds = TextMetrics::boundingRectWithSize(*text,
        CGSizeMake(labelScreenWidth(), std::numeric_limits<double>::max()), NSStringDrawingUsesLineFragmentOrigin);
    // Adds 10 above the label and 50 below it for the caption. Text measured at 54 gives a row of
    // 114.
    return bounds.size.height + 10 + 50;
}

Ref<UITableViewCell> TLFYSTLBLabelVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    // Each call builds a new cell, so no label or caption from another row can be left in it.
    auto cell = std::make_shared<SBTableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "cell");
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto row = indexPath.row();
    if (row < 0 || row >= static_cast<long>(aryData_.size()))
        return cell;

    // Taking 60 off the row height gives back the measured text height: a row of 114 yields a
    // label 54 high, from y 10 to y 64.
    double rowHeight = tableViewHeightForRowAtIndexPath(tableView, indexPath).value_or(0);
    auto label = TLBLabel::getWithFrame(CGRectMake(15, 10, labelScreenWidth() - 30, rowHeight - 60), aryData_[row],
        UIColor::blackColor(), UIFont::systemFontOfSize(15));
    // Zero lifts the line limit, so the paragraph can wrap over as many lines as it needs.
    label->numberOfLines = 0;
    switch (row) {
    case 1:
        label->setTextColor(UIColor::purpleColor(), UIFont::systemFontOfSize(18), fontRange);
        break;
    case 2:
        label->setTextColor(UIColor::purpleColor(), UIFont::systemFontOfSize(18), fontRange);
        label->setLineSpace(5);
        break;
    case 3:
        label->setBgColor(UIColor::cyanColor(), UIColor::grayColor(), featureRange);
        break;
    case 4:
        // UIKit labels ignore touches by default, so the tappable range needs this switched on.
        label->userInteractionEnabled = true;
        // The 12 point font here is the one the height method uses for row 4.
        label->setTextColor(UIColor::blackColor(), UIFont::systemFontOfSize(12), featureRange);
        label->setBgColor(UIColor::cyanColor(), UIColor::grayColor(), featureRange);
        label->addTarget({ self<TLFYSTLBLabelVC>(), &TLFYSTLBLabelVC::labClicked }, UIColor::grayColor(),
            UIColor::whiteColor(), UIColor::cyanColor(), UIColor::blackColor(), featureRange);
        break;
    case 5:
        label->setBgColor(nullptr, UIColor::redColor(), featureRange);
        label->addUnderline(UIColor::blueColor(), underlineRange);
        break;
    default:
        break;
    }
    cell->contentView()->addSubview(label);

    auto labelFrame = label->frame();
    // The caption starts where the label ends. With the label ending at 64 it runs to 104 in a row
    // of 114, leaving 10 free at the bottom.
    auto description = TLBTextView::getWithFrame(
        CGRectMake(15, labelFrame.origin.y + labelFrame.size.height, labelScreenWidth() - 30, 40),
        WeakRef<UITextViewDelegate>());
    // The caption is only read, which is why it is given an empty delegate and cannot be edited.
    description->setEditable(false);
    description->layer()->cornerRadius = 0;
    description->layer()->borderWidth = 0;
    description->layer()->borderColor = UIColor::clearColor();
    description->setTextColor(UIColor::redColor());
    description->setFont(UIFont::systemFontOfSize(13));
    description->setText(descriptionOfRow(row));
    cell->contentView()->addSubview(description);
    return cell;
}
