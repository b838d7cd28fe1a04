/*
 * Shows the four filter conditions as table rows and holds their values until the user confirms
 * them. A tap on a row only reports the row and its shown text to the delegate, which edits the
 * value through the reference from valueOfRow and then reloads the row. Titles, values and cells
 * are tied together by the row number alone, 0 to 3. Cleaning overwrites all four values and
 * redraws the table; confirming packs them into one JSON object for the delegate.
 */
#include "src/airtickets/lists/TLFJPShaiXuanV.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFJPShaiXuanCell)
TULO_REGISTER_CLASS(TLFJPShaiXuanV)

namespace {

// Indexed by row number, so the order must match the cases of valueOfRow.
constexpr const char* conditionTitles[] = { "起飞时段", "机型", "航空公司", "舱位类型" };

}

void TLFJPShaiXuanCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    titleLab = TLBLabel::getWithFrame(CGRectMake(15, 0, 60, 44), std::string(), UIColor::colorWithWhite(0.2, 1),
        UIFont::systemFontOfSize(15), NSTextAlignment::Left);
    contentView()->addSubview(titleLab);
    contentLab = TLBLabel::getWithFrame(CGRectMake(width - 140, 0, 100, 44), std::string(),
        UIColor::colorWithWhite(0.6, 1), UIFont::systemFontOfSize(15), NSTextAlignment::Right);
    contentView()->addSubview(contentLab);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(width - 30, 11, 21, 21));
    arrow->setImage(UIImage::imageNamed("icon_charge_jiantou"));
    contentView()->addSubview(arrow);
    imageLine = std::make_shared<UIImageView>();
    // Starts at the bottom point of a 44 point row: 43 plus a height of 1.
    imageLine->initWithFrame(CGRectMake(20, 43, width - 20, 1));
    imageLine->setImage(UIImage::imageNamed("jiantou_line"));
    contentView()->addSubview(imageLine);
}

void TLFJPShaiXuanCell::setContent(const std::string& content)
{
    // The opener may pass a cabin code while the wheel stores a readable text, so both forms
    // arrive here. "Y" shows as "经济舱"; a text that is no code, such as "大型机", is shown unchanged.
    static const std::pair<const char*, const char*> cabinTexts[]
        = { { "Y", "经济舱" }, { "F", "头等舱" }, { "C", "商务舱" }, { "A", "头等舱/商务舱" } };
    std::string shown = content;
    for (auto [code, text] : cabinTexts) {
        if (content == code)
            shown = text;
    }
    contentLab->setText(shown);
    // The colour is decided by the value passed in, not by the translated text.
    contentLab->setTextColor(
        content == "不限" ? UIColor::colorWithWhite(0.6, 1) : UIColor::colorWithRed(0.937, 0.188, 0.188, 1));
}

void TLFJPShaiXuanCell::setFootLine(bool fullWidth)
{
    double width = ControlStyle::screenWidth();
    imageLine->setFrame(fullWidth ? CGRectMake(0, 43, width, 1) : CGRectMake(20, 43, width - 20, 1));
}

void TLFJPShaiXuanV::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    double width = ControlStyle::screenWidth();
    // Four rows of 44 points make 176, so the table fits without scrolling and the buttons start
    // 20 points below it.
    conditionTableview = TLBTableView::getWithFrame(
        CGRectMake(0, 0, frame.size.width, 176), self<TLFJPShaiXuanV>(), UITableViewStyle::Plain);
    conditionTableview->scrollEnabled = false;
    conditionTableview->separatorStyle = UITableViewCellSeparatorStyle::None;
    addSubview(conditionTableview);
    cleanButton = TLBButton::getTypeB30WithFrame(CGRectMake(15, 196, 136, 36),
        TLBControlAction { self<TLFJPShaiXuanV>(), &TLFJPShaiXuanV::cleanAllSXInf }, "清空筛选");
    addSubview(cleanButton);
    sureButton = TLBButton::getTypeB20WithFrame(CGRectMake(width - 151, 196, 136, 36),
        TLBControlAction { self<TLFJPShaiXuanV>(), &TLFJPShaiXuanV::sureSXInf }, "完成");
    addSubview(sureButton);
}

// Returns a reference, so the caller can change the stored value in place. A row outside 0 to 2
// falls to cwlx, which is why callers clamp the row first.
std::optional<std::string>& TLFJPShaiXuanV::valueOfRow(long row)
{
    switch (row) {
    case 0:
        return qfsj;
    case 1:
        return jx;
    case 2:
        return hkgs;
    default:
        return cwlx;
    }
}

void TLFJPShaiXuanV::cleanAllSXInf(UIControl&)
{
    // A condition that held nothing also becomes "不限", so a later confirm hands over "不限" for it
    // and not the empty text.
    qfsj = jx = hkgs = cwlx = std::string("不限");
    conditionTableview->reloadData();
}

void TLFJPShaiXuanV::sureSXInf(UIControl&)
{
    // The delegate may pop the screen that owns this view, so the view is kept alive until the
    // method ends.
    auto protectedSelf = self<TLFJPShaiXuanV>();
    // All four keys are present in the result; a condition without a value is sent as the empty
    // text. Values go out as stored: an untouched "Y" stays "Y", while a pick from the wheel is
    // its text.
    Json conditions { { "qfsj", qfsj.value_or("") }, { "jx", jx.value_or("") }, { "hkgs", hkgs.value_or("") },
        { "cwlx", cwlx.value_or("") } };
    if (auto listener = delegate.lock())
        listener->sureSXInfSet(conditions);
}

long TLFJPShaiXuanV::tableViewNumberOfRowsInSection(UITableView&, long) { return 4; }

Ref<UITableViewCell> TLFJPShaiXuanV::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLFJPShaiXuanCell>(table.dequeueReusableCellWithIdentifier(rowIdentifier));
    // Only a newly made cell needs its subviews built; a reused one already has them and is just
    // refilled below.
    if (!cell) {
        cell = std::make_shared<TLFJPShaiXuanCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, rowIdentifier);
    }
    // Keeps the index inside the four titles.
    long row = std::clamp(indexPath.row(), 0L, 3L);
    cell->titleLab->setText(conditionTitles[row]);
    cell->setContent(valueOfRow(row).value_or(""));
    // The last row closes the list with a line across the whole width.
    cell->setFootLine(row == 3);
    return cell;
}

void TLFJPShaiXuanV::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLFJPShaiXuanV>();
    auto cell = std::dynamic_pointer_cast<TLFJPShaiXuanCell>(table.cellForRowAtIndexPath(indexPath));
    // The text passed on is the one on the label, so a stored cabin code reaches the listener as
    // its readable text, the form the wheel's choices use. Nothing is reported when the table
    // gives no cell for the row.
    auto listener = delegate.lock();
    if (listener && cell)
        listener->showInputView(indexPath, cell->contentLab->text());
}
