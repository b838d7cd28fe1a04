/*
 * Builds and fills the four kinds of row that draw one review, and the row shown for an empty
 * list. Each row creates its fixed views in initWithStyle and its setters refill them for every
 * review it later serves, so a setter has to undo whatever the previous review left. The static
 * height functions share their arithmetic with the setters, which keeps the height a table is
 * given in step with the frames laid out inside the row. In the text row, celltype and isAllLine
 * must be in place before setStrSummary, which reads both. Taps leave through a block or a weakly
 * held delegate.
 */
#include "src/product/TLFPTGDPingJiaRows.h"

#include "src/product/TLMPTGDGoodsAppraise.h"
#include "src/product/TLStarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(TLFPTGDPingJiaUserInfoCell)
TULO_REGISTER_CLASS(TLFPTGDPingJiaContentImageCell)
TULO_REGISTER_CLASS(TLFPTGDPingJiaContentTextCell)
TULO_REGISTER_CLASS(TLFPTGDPingJiaGoodsAttributeCell)
TULO_REGISTER_CLASS(TLFPTGDPingJiaEmptyCell)

namespace {

// The gap between slots both across and down. The row height and the slot frames both use it, so
// they must keep sharing one value.
constexpr double pingJiaPictureMargin = 5; // Points.
constexpr long long pingJiaPicturesPerRow = 5;
// Line limits of a folded text: five for type 1, two for type 0.
constexpr long pingJiaFoldedRows = 5;
constexpr long pingJiaShortFoldedRows = 2;

// The white, unhighlighted look every review row shares.
void setupReviewRow(SBTableViewCell& cell)
{
    cell.setBackgroundColor(UIColor::whiteColor());
    cell.contentView()->setBackgroundColor(UIColor::whiteColor());
    cell.selectionStyle = UITableViewCellSelectionStyle::None;
    cell.setIsDivider(false);
}

// A grade text's whole stars: its integer value, "" being 0.
double starsOfGrade(const std::string& grade) { return JsonDescription::intValue(Json(grade)); }

}

// Only the avatar gets its final frame here. The name has no width yet, and the level icon and
// stars wait at x 0 until setMemberIcon places them.
void TLFPTGDPingJiaUserInfoCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setupReviewRow(*this);
    imgUserHeader = TLBImageView::getTypeI30WithFrame(CGRectMake(10, 10, 20, 20));
    contentView()->addSubview(imgUserHeader);
    labUserName = TLBLabel::getWithFrame(CGRectMake(CGRectGetMaxX(imgUserHeader->frame()) + 5, 0, 0, 40), "",
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(10), NSTextAlignment::Center);
    contentView()->addSubview(labUserName);
    imgUserLevel = TLBImageView::getWithFrame(CGRectMake(0, (40 - 15) / 2.0, 15, 15));
    contentView()->addSubview(imgUserLevel);
    viewStar = std::make_shared<TLStarView>();
    // Five stars of 10 points fill the 50-point width. The empty callback and the disabled
    // interaction make them display only.
    viewStar->initWithFrame(
        CGRectMake(0, 15, 50, 10), CGSizeMake(10, 10), "x1", "x3", 5, 5, [](long long, TLStarView&) {});
    viewStar->userInteractionEnabled = false;
    contentView()->addSubview(viewStar);
}

// Lays the row out from left to right, each frame starting from the one before, so the order of
// the steps matters. A name 60 points wide runs from 35 to 95, which puts the level icon at 98 to
// 113 and the stars at 125.
void TLFPTGDPingJiaUserInfoCell::setMemberIcon(const std::string& memberIcon, const std::string& appraiseName,
    const std::string& gradeImage, const std::string& appraiseGrade)
{
    imgUserHeader->setImageURL(memberIcon);
    imgUserLevel->setImageURL(gradeImage);
    labUserName->setText(appraiseName);
    auto nameFrame = labUserName->frame();
    nameFrame.size.width = TextMetrics::sizeWithFont(appraiseName, labUserName->font()).width;
    labUserName->setFrame(nameFrame);
    viewStar->resetSelectIndex(starsOfGrade(appraiseGrade));
    auto levelFrame = imgUserLevel->frame();
    levelFrame.origin.x = CGRectGetMaxX(nameFrame) + 3;
    imgUserLevel->setFrame(levelFrame);
    auto starFrame = viewStar->frame();
    starFrame.origin.x = CGRectGetMaxX(levelFrame) + 12;
    viewStar->setFrame(starFrame);
}

// Takes off the 10-point margin on each side and the four gaps between five slots, then shares out
// the rest. On a 375-point screen with a margin of 5 that is (375 - 20 - 20) / 5 = 67.
double TLFPTGDPingJiaContentImageCell::getPicWidthPicMargin(double margin)
{
    return (ControlStyle::screenWidth() - 20 - 4 * margin) * 0.2;
}

double TLFPTGDPingJiaContentImageCell::getCellHeightWithPicturesCount(long long count)
{
    if (count <= 0)
        return 0;
    // Only 15 slots exist: more pictures than that take no further rows.
    count = std::min(count, slotCount);
    double side = getPicWidthPicMargin(pingJiaPictureMargin);
    // The integer division rounds up to whole rows before the cast: 7 pictures give 11 / 5 = 2
    // rows. With a side of 67 the height is 134, plus one gap of 5 and 10 below, 149 in all.
    auto rows = static_cast<double>((count + pingJiaPicturesPerRow - 1) / pingJiaPicturesPerRow);
    return side * rows + pingJiaPictureMargin * (rows - 1) + 10;
}

void TLFPTGDPingJiaContentImageCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setupReviewRow(*this);
}

Ref<TLBImageView> TLFPTGDPingJiaContentImageCell::slotAt(long long index)
{
    if (auto slot = std::dynamic_pointer_cast<TLBImageView>(contentView()->viewWithTag(slotTagBase + index)))
        return slot;
    // Slots are made as pictures first need them, in order, and kept for the row's later reviews: most reviews
    // have few pictures or none.
    double side = getPicWidthPicMargin(pingJiaPictureMargin);
    // Column and row follow from the index. With a side of 67, index 7 is column 2 of row 1, at x
    // 10 + 72 * 2 = 154 and y 72.
    auto slot = TLBImageView::getWithFrame(
        CGRectMake(10 + (side + pingJiaPictureMargin) * static_cast<double>(index % pingJiaPicturesPerRow),
            (side + pingJiaPictureMargin) * static_cast<double>(index / pingJiaPicturesPerRow), side, side));
    // The tag serves twice: slotAt finds the slot again by it, and slotTapped gets the picture's
    // index back from it.
    slot->tag = slotTagBase + index;
    slot->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFPTGDPingJiaContentImageCell>(), &TLFPTGDPingJiaContentImageCell::slotTapped);
    slot->addGestureRecognizer(tap);
    contentView()->addSubview(slot);
    return slot;
}

void TLFPTGDPingJiaContentImageCell::setArrShowPictures(const Json& pictures)
{
    // Anything but an array counts as no pictures, so the size and index accesses below always
    // work on an array.
    arrShowPictures = pictures.is_array() ? pictures : Json::array();
    // Hide everything first, then show what this review needs. After a review with 9 pictures, one
    // with 3 would otherwise still show slots 3 to 8.
    for (auto& subview : contentView()->subviews())
        subview->setHidden(true);
    auto count = std::min<long long>(static_cast<long long>(arrShowPictures.size()), slotCount);
    for (long long index = 0; index < count; ++index) {
        auto slot = slotAt(index);
        slot->setHidden(false);
        slot->setImageURL(TLMPTGDPicture::pictureUrl(arrShowPictures[static_cast<size_t>(index)]));
    }
}

void TLFPTGDPingJiaContentImageCell::slotTapped(UIGestureRecognizer& sender)
{
    // Keeps the row alive until the handler returns, even if the block makes the table let go of
    // it.
    auto protectedSelf = self<TLFPTGDPingJiaContentImageCell>();
    auto slot = sender.view();
    if (slot && selectImageBlock)
        selectImageBlock(slot->tag - slotTagBase);
}

void TLFPTGDPingJiaContentTextCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    // A row made through the plain initializer gets type 0: folded at two lines and without a more
    // button.
    initWithStyle(style, reuseIdentifier, 0);
}

void TLFPTGDPingJiaContentTextCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier, unsigned long type)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setupReviewRow(*this);
    celltype = type;
    double width = ControlStyle::screenWidth();
    // The label's height and the button's y are filled in by setStrSummary, once the text is
    // known.
    labPingjia = TLBLabel::getWithFrame(
        CGRectMake(10, 0, width - 20, 0), "", ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(12));
    // A folded review ends its last shown line in an ellipsis; the more button unfolds the rest.
    labPingjia->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    contentView()->addSubview(labPingjia);
    btnMore = TLBButton::getWithFrame(CGRectMake(width - moreButtonSide, 0, moreButtonSide, moreButtonSide),
        TLBControlAction { self<TLFPTGDPingJiaContentTextCell>(), &TLFPTGDPingJiaContentTextCell::btnMoreClicked });
    btnMore->setImage(UIImage::imageNamed("sanjiao1"), UIControlState::Normal);
    btnMore->setHidden(true);
    contentView()->addSubview(btnMore);
}

// Counts the lines of the whole text, unfolded. The width and font must match those of labPingjia,
// or the count would differ from the lines drawn; the height of 1e7 is there so that it never
// limits the count.
long TLFPTGDPingJiaContentTextCell::rowsOfText(const std::string& text)
{
    return TLBUITools::getTextAllRowWithText(text, UIFont::systemFontOfSize(12),
        CGSizeMake(ControlStyle::screenWidth() - 20, 1e7), NSLineBreakMode::ByWordWrapping);
}

double TLFPTGDPingJiaContentTextCell::getOneRowHeightWithFont(const Ref<UIFont>& font, NSLineBreakMode)
{
    // One character stands for a line. It cannot wrap, so the break mode plays no part.
    return TextMetrics::sizeWithFont("测", font).height;
}

bool TLFPTGDPingJiaContentTextCell::isOverFiveLinesWithStr(const std::string& text)
{
    return rowsOfText(text) > pingJiaFoldedRows;
}

namespace {

// The label's height for a text of `rows` lines, as folded for the row's kind. The callers that also ask whether
// the text is folded count its lines once: a count lays the whole text out.
double pingJiaLabelHeight(long rows, bool allLine, unsigned long type)
{
    // For 8 lines, a folded type 1 text keeps 5 and a folded type 0 text keeps 2; unfolded, all 8
    // count. Shorter texts keep their own count.
    if (!allLine)
        rows = std::min(rows, type != 0 ? pingJiaFoldedRows : pingJiaShortFoldedRows);
    // Rounded up, so that a fractional line height does not cost the last line part of its space.
    return std::ceil(static_cast<double>(rows)
        * TLFPTGDPingJiaContentTextCell::getOneRowHeightWithFont(
            UIFont::systemFontOfSize(12), NSLineBreakMode::ByWordWrapping));
}

}

double TLFPTGDPingJiaContentTextCell::getLabHeightWithStr(const std::string& text, bool allLine, unsigned long type)
{
    return pingJiaLabelHeight(rowsOfText(text), allLine, type);
}

double TLFPTGDPingJiaContentTextCell::getCellHeightWithStr(const std::string& text, bool allLine, unsigned long type)
{
    auto rows = rowsOfText(text);
    double label = pingJiaLabelHeight(rows, allLine, type);
    // The same three conditions under which setStrSummary shows the more button, and they must
    // stay the same. The button's 28 points then replace the usual 10 below the text. If a line
    // measures 14.3 points, 8 lines take 72 + 28 = 100 folded and 115 + 10 = 125 unfolded.
    if (type == 1 && !allLine && rows > pingJiaFoldedRows)
        return label + moreButtonSide;
    return label + 10;
}

void TLFPTGDPingJiaContentTextCell::setStrSummary(const std::string& summary)
{
    strSummary = summary;
    labPingjia->setText(summary);
    auto rows = rowsOfText(summary);
    auto frame = labPingjia->frame();
    frame.size.height = pingJiaLabelHeight(rows, isAllLine, celltype);
    labPingjia->setFrame(frame);
    auto buttonFrame = btnMore->frame();
    // The button sits directly below the label. It starts out hidden and with no height, so a
    // reused row does not keep the button of an earlier, longer review.
    buttonFrame.origin.y = CGRectGetMaxY(frame);
    buttonFrame.size.height = 0;
    btnMore->setHidden(true);
    if (isAllLine) {
        // 0 means no line limit.
        labPingjia->numberOfLines = 0;
    } else if (celltype == 1) {
        labPingjia->numberOfLines = pingJiaFoldedRows;
        if (rows > pingJiaFoldedRows) {
            btnMore->setHidden(false);
            buttonFrame.size.height = moreButtonSide;
        }
    } else {
        labPingjia->numberOfLines = pingJiaShortFoldedRows;
    }
    btnMore->setFrame(buttonFrame);
}

void TLFPTGDPingJiaContentTextCell::btnMoreClicked(UIControl&)
{
    // The delegate may reload the table in answer to the tap, so the row holds on to itself until
    // the call is over. The row does not unfold its own text, and the tap does nothing when the
    // delegate is gone or the row has no index path.
    auto protectedSelf = self<TLFPTGDPingJiaContentTextCell>();
    auto delegate = textCellDelegate.lock();
    if (delegate && indexPath())
        delegate->didSelectedMoreBtnWithIndex(*indexPath());
}

double TLFPTGDPingJiaGoodsAttributeCell::attributeHeight(const std::string& attributes)
{
    // Without attributes the label takes no space, and the time moves up to the top of the row.
    if (attributes.empty())
        return 0;
    return TLBUITools::getTextFrameWithText(attributes, UIFont::systemFontOfSize(12),
        CGSizeMake(ControlStyle::screenWidth() - 20, 1e7), NSLineBreakMode::ByWordWrapping)
        .height;
}

double TLFPTGDPingJiaGoodsAttributeCell::getCellHeightWithAppraiseAtt(const std::string& attributes, const std::string&)
{
    // 20 for the time label and 10 below it. The time's text has no influence, since its label has
    // a fixed height.
    return attributeHeight(attributes) + 30;
}

void TLFPTGDPingJiaGoodsAttributeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setupReviewRow(*this);
    double width = ControlStyle::screenWidth();
    auto grey = ControlStyle::rgbColor(162, 164, 166);
    labAttribute = TLBLabel::getWithFrame(CGRectMake(10, 0, width - 20, 0), "", grey, UIFont::systemFontOfSize(12));
    labAttribute->numberOfLines = 0;
    contentView()->addSubview(labAttribute);
    labAppraiseTime = TLBLabel::getWithFrame(CGRectMake(10, 0, width - 20, 20), "", grey, UIFont::systemFontOfSize(11));
    contentView()->addSubview(labAppraiseTime);
    double thickness = DeviceProfile::shared().model.find("iPad") != std::string::npos ? 1 : 0.5;
    viewCutLine = TLBView::getWithFrame(CGRectMake(0, 0, width, thickness));
    viewCutLine->setBackgroundColor(ControlStyle::rgbColor(239, 239, 239));
    contentView()->addSubview(viewCutLine);
}

void TLFPTGDPingJiaGoodsAttributeCell::setAppraiseAtt(const std::string& attributes, const std::string& appraiseTime)
{
    auto frame = labAttribute->frame();
    frame.size.height = attributeHeight(attributes);
    labAttribute->setFrame(frame);
    labAttribute->setText(attributes);
    auto timeFrame = labAppraiseTime->frame();
    // The time follows the attributes. If they take 29 points, the time runs from 29 to 49, the
    // row is 59 high and the divider lies at 58.
    timeFrame.origin.y = CGRectGetMaxY(frame);
    labAppraiseTime->setFrame(timeFrame);
    labAppraiseTime->setText(appraiseTime);
    auto lineFrame = viewCutLine->frame();
    lineFrame.origin.y = getCellHeightWithAppraiseAtt(attributes, appraiseTime) - 1;
    viewCutLine->setFrame(lineFrame);
}

Ref<UITableViewCell> TLFPTGDPingJiaEmptyCell::createEmptyCell(UITableView& tableView, long long appraiseType)
{
    constexpr const char* identifier = "ZeroCell";
    auto cell = tableView.dequeueReusableCellWithIdentifier(identifier);
    auto grey = ControlStyle::rgbColor(242, 242, 242);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setBackgroundColor(grey);
        cell->contentView()->setBackgroundColor(grey);
    }
    double width = ControlStyle::screenWidth();
    auto content = cell->contentView();
    // A reused cell already holds its image and label. Looking them up by tag keeps a second pair
    // from being added on top.
    if (!content->viewWithTag(imageTag)) {
        auto image = std::make_shared<UIImageView>();
        image->initWithFrame(CGRectMake((width - 100) / 2, 100, 110, 110));
        image->setImage(UIImage::imageNamed("MT_Empty_pinglun"));
        image->contentMode = UIViewContentMode::Center;
        image->tag = imageTag;
        content->addSubview(image);
    }
    auto label = std::dynamic_pointer_cast<UILabel>(content->viewWithTag(labelTag));
    if (!label) {
        label = TLBLabel::getWithFrame(CGRectMake(0, 220, width, 20), "", ControlStyle::rgbColor(102, 102, 102),
            UIFont::systemFontOfSize(13), NSTextAlignment::Center);
        label->setBackgroundColor(UIColor::clearColor());
        label->tag = labelTag;
        content->addSubview(label);
    }
    // Set on each call, because a reused cell may carry the text of another filter. Code 0 says
    // that nobody has reviewed the goods yet, other codes that there are no reviews of that kind.
    label->setText(appraiseType != 0 ? "还没有相关评价哦~" : "还没有人评价过此商品哦~");
    cell->setBounds(CGRectMake(0, 0, width, 30));
    return cell;
}
