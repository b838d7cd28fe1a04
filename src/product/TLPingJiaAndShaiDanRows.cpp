#include "src/product/TLPingJiaAndShaiDanRows.h"

#include "src/product/TLPingJIaAndShaiDanModel.h"
#include "src/product/TLStarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <cmath>

TULO_REGISTER_CLASS(TLPingJiaAndShaiDanCardCell)
TULO_REGISTER_CLASS(TLPingJiaAndShaiDanCell)
TULO_REGISTER_CLASS(TLPingJiaAndShaiDanContentImageViewCell)
TULO_REGISTER_CLASS(TLPingJiaAndShaiDanContentTextViewCell)
TULO_REGISTER_CLASS(TLPingJiaAndShaiDanFootViewCell)

namespace {

constexpr double shaiDanHeadRowHeight = 45; // Points.
constexpr double shaiDanFootRowHeight = 40;
constexpr double shaiDanLineHeight = 18;
constexpr double shaiDanFoldedTextHeight = 50;
constexpr long shaiDanFoldedLines = 2;

double shaiDanScreenWidth() { return ControlStyle::screenWidth(); }

// A bundle PNG read from its file, as the rows' fixed icons are.
Ref<UIImage> bundlePNG(const std::string& name)
{
    return UIImage::imageWithContentsOfFile(NSBundle::mainBundle()->pathForResource(name, "png"));
}

}

void TLPingJiaAndShaiDanCardCell::createCard(const std::string& imageName, long leftCap, long topCap)
{
    setBackgroundColor(UIColor::clearColor());
    contentView()->setBackgroundColor(UIColor::clearColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    backOfCellImgView = std::make_shared<UIImageView>();
    backOfCellImgView->initWithFrame(CGRectMake(10, 0, shaiDanScreenWidth() - 20, bounds().size.height));
    auto image = UIImage::imageNamed(imageName);
    backOfCellImgView->setImage(image ? image->stretchableImageWithLeftCapWidth(leftCap, topCap) : nullptr);
    contentView()->insertSubview(backOfCellImgView, 0);
}

void TLPingJiaAndShaiDanCardCell::layoutSubviews()
{
    UITableViewCell::layoutSubviews();
    if (!backOfCellImgView)
        return;
    auto frame = backOfCellImgView->frame();
    frame.size.height = contentView()->bounds().size.height;
    backOfCellImgView->setFrame(frame);
}

void TLPingJiaAndShaiDanCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLPingJiaAndShaiDanCardCell::initWithStyle(style, reuseIdentifier);
    createMainView();
}

void TLPingJiaAndShaiDanCell::createMainView()
{
    createCard("roundRect_list_shang", 11, 11);
    double width = shaiDanScreenWidth();
    touxiangImageView = TLBImageView::getWithFrame(CGRectMake(20, 8, 32, 32), UIImage::imageNamed("touxiang"));
    touxiangImageView->layer()->cornerRadius = 18;
    touxiangImageView->setClipsToBounds(true);
    contentView()->addSubview(touxiangImageView);
    nameLabel
        = TLBLabel::getWithFrame(CGRectMake(CGRectGetMaxX(touxiangImageView->frame()) + 10, 0, 0, shaiDanHeadRowHeight),
            "", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12));
    nameLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(nameLabel);
    dengjiImageView = TLBImageView::getWithFrame(
        CGRectMake(CGRectGetMaxX(nameLabel->frame()), (shaiDanHeadRowHeight - 18) / 2, 18, 18),
        bundlePNG("wdtl_icon_1"));
    dengjiImageView->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(dengjiImageView);
    starView = std::make_shared<TLStarView>();
    starView->initWithFrame(CGRectMake(width - 100, 13, 70, 14), CGSizeMake(14, 14), "star_red_selected",
        "star_red_no_selected", 5, 4, [](long long, TLStarView&) {});
    starView->userInteractionEnabled = false;
    contentView()->addSubview(starView);
}

void TLPingJiaAndShaiDanCell::setContent(const TLPingJiaAndShaiDanItem& item)
{
    // A missing icon reads as a single space, which is no address: the placeholder stays.
    auto hasIcon = !item.memberIcon.empty() && item.memberIcon != " ";
    touxiangImageView->setPlaceholderImage(UIImage::imageNamed("touxiang"));
    if (hasIcon)
        touxiangImageView->setImageURL(item.memberIcon);
    else
        touxiangImageView->setImage(UIImage::imageNamed("touxiang"));
    nameLabel->setText(item.appraiseName);
    auto nameFrame = nameLabel->frame();
    nameFrame.size.width = TextMetrics::sizeWithFont(
        item.appraiseName, UIFont::systemFontOfSize(12), CGSizeMake(2000, 12), NSLineBreakMode::ByCharWrapping)
                               .width;
    nameLabel->setFrame(nameFrame);
    auto gradeFrame = dengjiImageView->frame();
    gradeFrame.origin.x = CGRectGetMaxX(nameFrame) + 5;
    dengjiImageView->setFrame(gradeFrame);
    if (!item.gradeImage.empty() && item.gradeImage != " ")
        dengjiImageView->setImageURL(item.gradeImage);
    starView->resetSelectIndex(JsonDescription::intValue(Json(item.appraiseGrade)));
}

double TLPingJiaAndShaiDanContentImageViewCell::cellHeight()
{
    return std::ceil(static_cast<float>((shaiDanScreenWidth() - 40 - 32) / 5 + 14));
}

void TLPingJiaAndShaiDanContentImageViewCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLPingJiaAndShaiDanCardCell::initWithStyle(style, reuseIdentifier);
    createMainView();
}

void TLPingJiaAndShaiDanContentImageViewCell::createMainView()
{
    createCard("roundRect_list_zhong_Noline", 11, 11);
    double side = (shaiDanScreenWidth() - 72) / 5;
    auto me = self<TLPingJiaAndShaiDanContentImageViewCell>();
    for (long index = 0; index < thumbnailCount; ++index) {
        auto thumbnail = TLBImageView::getTypeI10WithFrame(CGRectMake(20 + index * (side + 8), 14, side, side));
        thumbnail->setCommonContentMode(UIViewContentMode::ScaleAspectFill);
        thumbnail->setClipsToBounds(true);
        thumbnail->layer()->borderWidth = 0.5;
        thumbnail->layer()->borderColor = ControlStyle::rgbColor(236, 236, 236);
        thumbnail->userInteractionEnabled = true;
        thumbnail->tag = index;
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(me, &TLPingJiaAndShaiDanContentImageViewCell::thumbnailTapped);
        thumbnail->addGestureRecognizer(tap);
        contentView()->addSubview(thumbnail);
        imageArray.push_back(thumbnail);
    }
}

void TLPingJiaAndShaiDanContentImageViewCell::setContent(const TLPingJiaAndShaiDanItem& item)
{
    for (size_t index = 0; index < imageArray.size(); ++index) {
        bool shown = index < item.imageUrlArray.size();
        imageArray[index]->setHidden(!shown);
        if (shown)
            imageArray[index]->setImageURL(item.imageUrlArray[index]);
    }
}

void TLPingJiaAndShaiDanContentImageViewCell::thumbnailTapped(UIGestureRecognizer& sender)
{
    auto protectedSelf = self<TLPingJiaAndShaiDanContentImageViewCell>();
    auto thumbnail = sender.view();
    if (thumbnail && selectImageBlock)
        selectImageBlock(thumbnail->tag);
}

void TLPingJiaAndShaiDanContentTextViewCell::initWithStyle(
    UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLPingJiaAndShaiDanCardCell::initWithStyle(style, reuseIdentifier);
    createMainView();
}

void TLPingJiaAndShaiDanContentTextViewCell::createMainView()
{
    createCard("roundRect_list_zhong_Noline", 11, 1);
    contentLabel = TLBLabel::getWithFrame(CGRectMake(19, 14, shaiDanScreenWidth() - 38, 0), "",
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(12));
    contentLabel->numberOfLines = 0;
    contentLabel->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    contentLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(contentLabel);
}

void TLPingJiaAndShaiDanContentTextViewCell::layoutSubviews()
{
    TLPingJiaAndShaiDanCardCell::layoutSubviews();
    auto frame = contentLabel->frame();
    frame.size.height = std::max(0.0, contentView()->bounds().size.height - 14);
    contentLabel->setFrame(frame);
}

void TLPingJiaAndShaiDanContentTextViewCell::setContent(const TLPingJiaAndShaiDanItem& item)
{
    contentLabel->setText(item.summary);
    contentLabel->setNeedsDisplay();
}

long TLPingJiaAndShaiDanContentTextViewCell::lineCountOfText(const std::string& text)
{
    double available = shaiDanScreenWidth() - 38;
    auto font = UIFont::systemFontOfSize(12);
    long lines = 1;
    double x = 0;
    for (char16_t unit : Text::toUtf16(text)) {
        double width = TextMetrics::advanceOfCharacter(unit, *font);
        if (x + width - 1 > available) {
            ++lines;
            x = std::trunc(width);
        } else {
            x = std::trunc(x + width);
        }
    }
    return lines;
}

double TLPingJiaAndShaiDanContentTextViewCell::cellHeight(const TLPingJiaAndShaiDanItem& item)
{
    auto lines = lineCountOfText(item.summary);
    if (!item.isOpen && lines > shaiDanFoldedLines)
        return shaiDanFoldedTextHeight;
    return static_cast<double>(lines) * shaiDanLineHeight + 14;
}

void TLPingJiaAndShaiDanFootViewCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLPingJiaAndShaiDanCardCell::initWithStyle(style, reuseIdentifier);
    createMainView();
}

void TLPingJiaAndShaiDanFootViewCell::createMainView()
{
    createCard("roundRect_list_xia", 11, 11);
    double width = shaiDanScreenWidth();
    dateLabel = TLBLabel::getWithFrame(CGRectMake(20, 0, width - 70, shaiDanFootRowHeight), "",
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(10));
    dateLabel->numberOfLines = 0;
    dateLabel->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    dateLabel->setBackgroundColor(UIColor::clearColor());
    contentView()->addSubview(dateLabel);
    openBtn = TLBButton::getWithFrame(CGRectMake(width - 50, 0, 40, 40),
        TLBControlAction { self<TLPingJiaAndShaiDanFootViewCell>(), &TLPingJiaAndShaiDanFootViewCell::openAndClose });
    openBtn->setBackgroundColor(UIColor::clearColor());
    openBtn->setImage(bundlePNG("sanjiao1"), UIControlState::Normal);
    openBtn->setImage(bundlePNG("sanjiao3"), UIControlState::Selected);
    contentView()->addSubview(openBtn);
}

void TLPingJiaAndShaiDanFootViewCell::layoutSubviews()
{
    TLPingJiaAndShaiDanCardCell::layoutSubviews();
    double height = contentView()->bounds().size.height;
    openBtn->setCenter(CGPointMake(shaiDanScreenWidth() - 30, height / 2));
    auto frame = dateLabel->frame();
    frame.size.height = height;
    dateLabel->setFrame(frame);
}

void TLPingJiaAndShaiDanFootViewCell::setContent(const Ref<TLPingJiaAndShaiDanItem>& value)
{
    item = value;
    if (!item)
        return;
    openBtn->setHidden(TLPingJiaAndShaiDanContentTextViewCell::lineCountOfText(item->summary) <= shaiDanFoldedLines);
    // A reused row shows the arrow of the review it now holds.
    openBtn->setSelected(item->isOpen);
    dateLabel->setText(item->appraiseTime);
}

void TLPingJiaAndShaiDanFootViewCell::openAndClose(UIControl&)
{
    auto protectedSelf = self<TLPingJiaAndShaiDanFootViewCell>();
    auto owner = delegate.lock();
    if (!item || !indexPath)
        return;
    if (item->isOpen) {
        if (owner)
            owner->closeCell(*indexPath);
        openBtn->setSelected(false);
    } else {
        if (owner)
            owner->openCell(*indexPath);
        openBtn->setSelected(true);
    }
}

namespace TLPingJiaAndShaiDanRowPlan {

namespace {

    enum class RowKind { Head, Picture, Text, Foot };

    RowKind kindOfRow(const TLPingJiaAndShaiDanItem& item, long row)
    {
        bool hasPictures = !item.imageUrlArray.empty();
        switch (row) {
        case 0:
            return RowKind::Head;
        case 1:
            return hasPictures ? RowKind::Picture : RowKind::Text;
        case 2:
            return hasPictures ? RowKind::Text : RowKind::Foot;
        default:
            return RowKind::Foot;
        }
    }

    template <class Cell> Ref<Cell> rowCell(UITableView& table, const char* identifier)
    {
        auto cell = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCellWithIdentifier(identifier));
        if (!cell) {
            cell = std::make_shared<Cell>();
            cell->initWithStyle(UITableViewCellStyle::Default, identifier);
        }
        return cell;
    }

}

long rowCount(const TLPingJiaAndShaiDanItem& item) { return item.imageUrlArray.empty() ? 3 : 4; }

double rowHeight(const TLPingJiaAndShaiDanItem& item, long row)
{
    switch (kindOfRow(item, row)) {
    case RowKind::Head:
        return shaiDanHeadRowHeight;
    case RowKind::Picture:
        return TLPingJiaAndShaiDanContentImageViewCell::cellHeight();
    case RowKind::Text:
        return TLPingJiaAndShaiDanContentTextViewCell::cellHeight(item);
    case RowKind::Foot:
        return shaiDanFootRowHeight;
    }
    return 0;
}

Ref<UITableViewCell> cellForRow(UITableView& table, const Ref<TLPingJiaAndShaiDanItem>& item,
    const NSIndexPath& indexPath, const WeakRef<TLPingJiaAndShaiDanFootViewCellDelegate>& delegate,
    std::function<void(long long index)> selectImage)
{
    switch (kindOfRow(*item, indexPath.row())) {
    case RowKind::Head: {
        auto cell = rowCell<TLPingJiaAndShaiDanCell>(table, "headCell");
        cell->setContent(*item);
        return cell;
    }
    case RowKind::Picture: {
        auto cell = rowCell<TLPingJiaAndShaiDanContentImageViewCell>(table, "contentImageCell");
        cell->setSelectImageBlock(std::move(selectImage));
        cell->setContent(*item);
        return cell;
    }
    case RowKind::Text: {
        auto cell = rowCell<TLPingJiaAndShaiDanContentTextViewCell>(table, "contentTextCell");
        cell->setContent(*item);
        return cell;
    }
    case RowKind::Foot: {
        auto cell = rowCell<TLPingJiaAndShaiDanFootViewCell>(table, "contentFootCell");
        cell->setDelegate(delegate);
        cell->setIndexPath(indexPath);
        cell->setContent(item);
        return cell;
    }
    }
    return nullptr;
}

Ref<UITableViewCell> loadMoreCell(UITableView& table, double labelWidth)
{
    constexpr long long labelTag = 1;
    auto cell = table.dequeueReusableCellWithIdentifier("MoreCell");
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "MoreCell");
        cell->setBackgroundColor(UIColor::clearColor());
        cell->contentView()->setBackgroundColor(UIColor::clearColor());
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        auto label = TLBLabel::getWithFrame(CGRectMake(0, 0, labelWidth, 30), "加载中...", UIColor::blackColor(),
            UIFont::systemFontOfSize(15), NSTextAlignment::Center);
        label->tag = labelTag;
        cell->contentView()->addSubview(label);
    }
    return cell;
}

Ref<UITableViewCell> emptyCell(UITableView& table, const std::string& text)
{
    constexpr long long imageTag = 1;
    constexpr long long labelTag = 2;
    auto cell = table.dequeueReusableCellWithIdentifier("ZeroCell");
    double width = shaiDanScreenWidth();
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "ZeroCell");
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
        cell->contentView()->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
        auto image = std::make_shared<UIImageView>();
        image->initWithFrame(CGRectMake((width - 65) / 2, 80, 65, 65));
        image->setImage(bundlePNG("pingjia-kong"));
        image->contentMode = UIViewContentMode::Center;
        image->tag = imageTag;
        cell->contentView()->addSubview(image);
        auto label = TLBLabel::getWithFrame(CGRectMake(0, 160, width, 20), "", ControlStyle::rgbColor(51, 51, 51),
            UIFont::systemFontOfSize(14), NSTextAlignment::Center);
        label->tag = labelTag;
        cell->contentView()->addSubview(label);
    }
    if (auto label = std::dynamic_pointer_cast<UILabel>(cell->contentView()->viewWithTag(labelTag)))
        label->setText(text);
    return cell;
}

}
