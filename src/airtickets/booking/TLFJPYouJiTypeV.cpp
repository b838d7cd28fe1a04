/*
 * Draws the delivery choices as one table over `arrTypes`, where the row index alone decides the
 * kind of row: 0 to 2 are strings shown in text cells, 3 and up are place objects. The array
 * starts with the two postal strings and grows, with a reload, when the places arrive. A tap
 * stores the row as a type number, redraws the marks and then tells the weakly held delegate. The
 * setters reload the table, so initWithFrame has to run first.
 */
#include "src/airtickets/booking/TLFJPYouJiTypeV.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJPYouJiCell)
TULO_REGISTER_CLASS(TLFJPZiQuPlaceCell)
TULO_REGISTER_CLASS(TLFJPYouJiTypeV)

namespace {

Ref<UIImageView> divider()
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(CGRectZero);
    view->setImage(UIImage::imageNamed("jiantou_line"));
    return view;
}

// Measures with the width and font size of the place cell's content label, so that wrapping is
// counted as the label does it. The 80 points and size 12 have to stay equal to those in
// TLFJPZiQuPlaceCell::initWithStyle.
double tipHeight(const std::string& tip)
{
    return TLBExtension::tlHeightWithFont(tip, UIFont::systemFontOfSize(12), ControlStyle::screenWidth() - 80);
}

}

// MARK: - Rows

void TLFJPYouJiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    textLab = TLBLabel::getWithFrame(CGRectMake(40, 14.5, width - 40, 18), "", ControlStyle::rgbColor(51, 51, 51),
        UIFont::systemFontOfSize(15), NSTextAlignment::Left);
    contentView()->addSubview(textLab);
    imgLine = divider();
    contentView()->addSubview(imgLine);
}

void TLFJPZiQuPlaceCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    labTitle = TLBLabel::getWithFrame(CGRectMake(40, 0, width - 80, 14), "", ControlStyle::rgbColor(102, 102, 102),
        UIFont::systemFontOfSize(13), NSTextAlignment::Left);
    contentView()->addSubview(labTitle);
    labContent = TLBLabel::getWithFrame(CGRectMake(40, 26, width - 80, 13), "", ControlStyle::rgbColor(153, 153, 153),
        UIFont::systemFontOfSize(12), NSTextAlignment::Left);
    labContent->numberOfLines = 0;
    labContent->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    contentView()->addSubview(labContent);
    imgLine = divider();
    contentView()->addSubview(imgLine);
}

void TLFJPZiQuPlaceCell::layoutSubviews()
{
    // Place rows differ in height, so the line gets its frame here from the cell's current height.
    UITableViewCell::layoutSubviews();
    imgLine->setFrame(CGRectMake(0, frame().size.height - 1, ControlStyle::screenWidth(), 1));
}

void TLFJPZiQuPlaceCell::setContent(const std::string& content)
{
    labContent->setText(content);
    // Each line is measured on its own and may wrap. The gaps are added afterwards: two lines give
    // one gap, 6 extra points.
    auto lines = Text::componentsSeparatedByString(content, "\n");
    double height = 0;
    for (const auto& line : lines)
        height += tipHeight(line);
    // 6 points between lines.
    height += 6 * (lines.size() > 1 ? lines.size() - 1 : 0);
    auto frame = labContent->frame();
    labContent->setFrame(CGRectMake(frame.origin.x, frame.origin.y, frame.size.width, height));
}

// MARK: - The list

void TLFJPYouJiTypeV::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    arrTypes = Json::array({ expressText, postText });
    // The controller puts this view at y 64 with the full screen height; taking 64 off lets the
    // table end at the bottom edge of the screen.
    tabvTypes = TLBTableView::getWithFrame(
        CGRectMake(0, 0, frame.size.width, frame.size.height - 64), self<TLFJPYouJiTypeV>());
    tabvTypes->setBackgroundColor(ControlStyle::rgbColor(247, 247, 247));
    tabvTypes->separatorStyle = UITableViewCellSeparatorStyle::None;
    addSubview(tabvTypes);
}

void TLFJPYouJiTypeV::setSelectedType(std::int32_t type)
{
    selectedType = type;
    tabvTypes->reloadData();
}

void TLFJPYouJiTypeV::setStrGuiTaiId(const std::string& placeId)
{
    // The places may still be on their way: the id is kept and matched once addPickUpPlaces has
    // reloaded the rows.
    strGuiTaiId = placeId;
    tabvTypes->reloadData();
}

void TLFJPYouJiTypeV::addPickUpPlaces(const Json& places)
{
    if (!places.is_array() || places.empty())
        return;
    // The heading must land in row 2, which the height, cell and tap methods take for granted.
    // This therefore expects just the two postal strings in the array; it appends and never
    // replaces earlier places.
    arrTypes.push_back(pickUpHeading);
    for (const auto& place : places)
        arrTypes.push_back(place);
    tabvTypes->reloadData();
}

long TLFJPYouJiTypeV::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(arrTypes.size()); }

std::optional<CGFloat> TLFJPYouJiTypeV::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto row = static_cast<size_t>(indexPath.row());
    if (row <= 2 || row >= arrTypes.size())
        return 44;
    // Each 12 measured points of the tip are given 18, plus 26 down to the content label's top and
    // 30 below: a tip measuring 24 gives 24 / 12 * 18 + 56 = 92.
    return tipHeight(JsonField::textOrNumber(arrTypes[row], "tip")) / 12 * 18 + 26 + 30;
}

Ref<UITableViewCell> TLFJPYouJiTypeV::tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    long row = indexPath.row();
    double width = ControlStyle::screenWidth();
    bool isLast = row + 1 == static_cast<long>(arrTypes.size());
    // Compares type numbers, so 5 marks row 3. A handed-in 4 would point at the heading, whose
    // mark is hidden; the matching place is passed in as `isChosen` instead.
    auto mark = [this, row](bool isChosen) {
        return UIImage::imageNamed(isChosen || selectedType == row + 2 ? "red_round" : "white_round");
    };
    if (row <= 2) {
        auto cell
            = std::dynamic_pointer_cast<TLFJPYouJiCell>(table.dequeueReusableCellWithIdentifier("TLFJPYouJiCell"));
        if (!cell) {
            cell = std::make_shared<TLFJPYouJiCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "TLFJPYouJiCell");
        }
        auto text = arrTypes[static_cast<size_t>(row)].is_string()
            ? arrTypes[static_cast<size_t>(row)].get<std::string>()
            : std::string();
        cell->textLab->setText(text);
        cell->textLab->setFont(UIFont::systemFontOfSize(15));
        cell->textLab->setTextColor(ControlStyle::rgbColor(51, 51, 51));
        // Rows 0 and 2 hold a four-character caption and an explanation: UTF-16 units 0 to 3 turn
        // black at size 15, the rest grey at size 12.
        if (row != 1) {
            auto length = Text::utf16Length(text);
            cell->textLab->setTextColor(UIColor::blackColor(), UIFont::systemFontOfSize(15), NSMakeRange(0, 4));
            if (length > 4)
                cell->textLab->setTextColor(
                    ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12), NSMakeRange(4, length - 4));
        }
        cell->imageView()->setImage(mark(false));
        cell->imageView()->setHidden(row == 2);
        cell->imgLine->setHidden(row == 2);
        // The last row's line runs the full width, the others start at 40 with the text. Until
        // places arrive, row 1 is the last.
        double x = isLast ? 0 : 40;
        cell->imgLine->setFrame(CGRectMake(x, 43, width - x, 1));
        return cell;
    }
    auto cell
        = std::dynamic_pointer_cast<TLFJPZiQuPlaceCell>(table.dequeueReusableCellWithIdentifier("TLFJPZiQuPlaceCell"));
    if (!cell) {
        cell = std::make_shared<TLFJPZiQuPlaceCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLFJPZiQuPlaceCell");
    }
    const auto& place = arrTypes[static_cast<size_t>(row)];
    cell->labTitle->setText("自取地点" + std::to_string(row - 2));
    cell->setContent(
        "营业时间：" + JsonField::textOrNumber(place, "servTime") + "\n" + JsonField::textOrNumber(place, "tip"));
    // Without the check for an empty id, a place whose own id reads as empty would be marked when
    // none was handed in.
    bool isHandedIn = !strGuiTaiId.empty() && strGuiTaiId == JsonField::textOrNumber(place, "id");
    cell->imageView()->setImage(mark(isHandedIn));
    cell->imageView()->setHidden(false);
    auto height = tableViewHeightForRowAtIndexPath(table, indexPath).value_or(44);
    auto imageFrame = cell->imageView()->frame();
    cell->imageView()->setFrame(CGRectMake(
        imageFrame.origin.x, (height - imageFrame.size.height) / 2, imageFrame.size.width, imageFrame.size.height));
    cell->imgLine->setHidden(!isLast);
    return cell;
}

void TLFJPYouJiTypeV::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    if (indexPath.row() == 2)
        return;
    // Holds the view until the listener returns, in case its handler releases it.
    auto protectedSelf = self<TLFJPYouJiTypeV>();
    selectedType = static_cast<std::int32_t>(indexPath.row() + 2);
    // A tap replaces the handed-in place; keeping its id would leave two marks when another row is
    // chosen.
    strGuiTaiId.clear();
    table.reloadData();
    if (auto listener = delegate.lock())
        listener->selectedSendType(indexPath);
}
