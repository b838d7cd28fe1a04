/*
 * Draws three kinds of row: a centred title between two lines, a goods card, and a pair of topic
 * pictures under an optional floor header. Subviews are built once in initWithFrame from the
 * frame's size, and the goods and topic cells then only refresh them in handleModel. Taps go out
 * through blockTap: the goods card reports 0 and its button 1, while the topic row leaves 0 to the
 * header and reports 1 and 2 for its pictures.
 */
#include "src/home/floors/TLFSYCaiNiXiHuanCells.h"

#include "src/home/content/TLMFloorPhotoTemplet.h"
#include "src/home/content/TLMImgListItem.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/screen/TLMSYCaiNiXiHuanGoods.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <numbers>

TLFSY_REGISTER_FLOOR_CELL(TLFSYCaiNiXiHuanHeaderCell)
TLFSY_REGISTER_FLOOR_CELL(TLFSYCaiNiXiHuanGoodsCell)
TLFSY_REGISTER_FLOOR_CELL(TLFSYCaiNiXiHuanZhuanTiCell)

namespace {

// Width over height of a topic picture, used for both the row size and the picture frames, so the
// two stay in step.
constexpr double topicRatio = 1.8;

Ref<UIColor> guessColor(std::string_view hex) { return TLBExtension::tlColorWithHexString(hex); }

Ref<UIView> guessLine(const CGRect& frame)
{
    auto line = std::make_shared<UIView>();
    line->initWithFrame(frame);
    line->setBackgroundColor(guessColor("999999"));
    return line;
}

}

void TLFSYCaiNiXiHuanHeaderCell::initWithFrame(const CGRect& frame)
{
    TLFSYBaseCell::initWithFrame(frame);
    auto grey = guessColor("F8F8F8");
    setBackgroundColor(grey);
    contentView()->setBackgroundColor(grey);
    double w = frame.size.width;
    double h = frame.size.height;
    std::string title = "你可能喜欢";
    auto font = UIFont::systemFontOfSize(12);
    // Measured with the same font the label uses, because the centring below depends on the real
    // text width.
    double textWidth
        = TLBUITools::getTextFrameWithText(title, font, CGSizeMake(screenWidth(), h), NSLineBreakMode::ByCharWrapping)
              .width;
    // The 90 is everything but the text: two lines of 30, the icon's 15 and three gaps of 5. For a
    // width of 320 and a text of 60 the left line starts at 85, the icon at 120, the title at 140
    // and the right line at 205, ending at 235 with 85 left over. Changing any of these sizes
    // means changing the 90.
    auto left = guessLine(CGRectMake((w - (textWidth + 90)) * 0.5, h * 0.5, 30, 0.5));
    contentView()->addSubview(left);
    auto icon = std::make_shared<UIImageView>();
    icon->initWithFrame(CGRectMake(CGRectGetMaxX(left->frame()) + 5, (h - 15) * 0.5, 15, 15));
    icon->setImage(UIImage::imageNamed("mendiandenglu"));
    // A quarter turn. The icon is square, so its frame stays the same and can still place the
    // title.
    icon->setTransform(CGAffineTransformMakeRotation(-std::numbers::pi / 2));
    contentView()->addSubview(icon);
    labTitle = TLBLabel::getWithFrame(CGRectMake(CGRectGetMaxX(icon->frame()) + 5, 0, textWidth, h));
    labTitle->setText(title);
    labTitle->setFont(font);
    labTitle->setTextColor(guessColor("999999"));
    contentView()->addSubview(labTitle);
    contentView()->addSubview(guessLine(CGRectMake(CGRectGetMaxX(labTitle->frame()) + 5, h * 0.5, 30, 0.5)));
}

void TLFSYCaiNiXiHuanGoodsCell::initWithFrame(const CGRect& frame)
{
    TLFSYBaseCell::initWithFrame(frame);
    double w = frame.size.width;
    double h = frame.size.height;
    // One control covers the whole cell and carries the other views, so a tap outside the button
    // counts as a tap on the goods.
    ctrlBackground = std::make_shared<UIControl>();
    ctrlBackground->initWithFrame(CGRectMake(0, 0, w, h));
    ctrlBackground->setBackgroundColor(UIColor::clearColor());
    ctrlBackground->addTarget(
        self<TLFSYCaiNiXiHuanGoodsCell>(), &TLFSYCaiNiXiHuanGoodsCell::ctrBgClicked, UIControlEvents::TouchUpInside);
    contentView()->addSubview(ctrlBackground);

    imgvGoods = TLBImageView::getWithFrame(CGRectMake((w - 130) * 0.5, 15, 130, 130));
    // Lets touches on the picture fall through to the background control.
    imgvGoods->userInteractionEnabled = false;
    ctrlBackground->addSubview(imgvGoods);
    // The picture ends at 145, so the name takes 160 to 190, room for its two lines.
    labName = TLBLabel::getWithFrame(CGRectMake(8, CGRectGetMaxY(imgvGoods->frame()) + 15, w - 16, 30));
    labName->setTextColor(guessColor("333333"));
    labName->setFont(UIFont::systemFontOfSize(12));
    labName->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    labName->numberOfLines = 2;
    ctrlBackground->addSubview(labName);
    // Placed from the bottom edge, 8 points up, unlike the picture and name, which are placed from
    // the top.
    labPrice = TLBLabel::getWithFrame(CGRectMake(8, h - 8 - 20, w - 50, 20));
    labPrice->setTextColor(guessColor("EF3030"));
    labPrice->setFont(UIFont::systemFontOfSize(15));
    ctrlBackground->addSubview(labPrice);
    // Shares the price's top edge and height, and ends 8 points from the right edge.
    btnXiangSi = TLBButton::getTypeB41WithFrame(CGRectMake(w - 8 - 40, labPrice->frame().origin.y, 40, 20),
        TLBControlAction { self<TLFSYCaiNiXiHuanGoodsCell>(), &TLFSYCaiNiXiHuanGoodsCell::btnXiangSiClicked },
        "看相似");
    btnXiangSi->titleLabel()->setFont(UIFont::systemFontOfSize(10));
    ctrlBackground->addSubview(btnXiangSi);
}

void TLFSYCaiNiXiHuanGoodsCell::handleModel(const Ref<NSObject>& model)
{
    // The base step is not called, so this cell builds no header. A model of another type changes
    // nothing.
    auto goods = std::dynamic_pointer_cast<TLMSYCaiNiXiHuanGoods>(model);
    if (!goods)
        return;
    imgvGoods->setImageURL(goods->iurl);
    labName->setText(goods->pn);
    labPrice->setText("￥" + goods->price);
}

void TLFSYCaiNiXiHuanGoodsCell::ctrBgClicked(UIControl&)
{
    if (blockTap)
        blockTap(0);
}

void TLFSYCaiNiXiHuanGoodsCell::btnXiangSiClicked(UIControl&)
{
    if (blockTap)
        blockTap(1);
}

CGSize TLFSYCaiNiXiHuanZhuanTiCell::sizeWithModel(const Ref<NSObject>& model)
{
    double width = screenWidth();
    // The 15 is three gaps of 5: left, middle and right. At a width of 320 a picture is 152.5 wide
    // and about 84.72 high, and a header makes the row about 124.72.
    return CGSizeMake(width, (width - 15) / 2 / topicRatio + headerBand(model));
}

void TLFSYCaiNiXiHuanZhuanTiCell::initWithFrame(const CGRect& frame)
{
    TLFSYBaseCell::initWithFrame(frame);
    auto grey = guessColor("F8F8F8");
    setBackgroundColor(grey);
    contentView()->setBackgroundColor(grey);
    double side = (frame.size.width - 15) * 0.5;
    for (long long i = 0; i < 2; ++i) {
        // With a side of 152.5 the pictures start at 5 and 162.5, and the second ends at 315,
        // leaving the last gap of 5.
        auto picture = TLBImageView::getWithFrame(CGRectMake((side + 5) * i + 5, 0, side, side / topicRatio));
        picture->tag = pictureTagBase + i;
        picture->setClipsToBounds(false);
        WeakRef<TLFSYCaiNiXiHuanZhuanTiCell> weakSelf = self<TLFSYCaiNiXiHuanZhuanTiCell>();
        // The tag is copied so that the action need not capture the picture that holds it. The
        // cell is captured weakly for a similar reason, as it owns the picture.
        long long tag = picture->tag;
        picture->addTarget(TLBControlAction { WeakRef<NSObject>(self<NSObject>()), [weakSelf, tag](UIControl&) {
                                                 if (auto strongSelf = weakSelf.lock())
                                                     strongSelf->imgvClicked(tag);
                                             } });
        contentView()->addSubview(picture);
    }
}

void TLFSYCaiNiXiHuanZhuanTiCell::handleModel(const Ref<NSObject>& model)
{
    // Has to come first: the pictures are moved below the header it builds or removes.
    TLFSYBaseCell::handleModel(model);
    auto item = std::dynamic_pointer_cast<TLMPromsCMSTempletItem>(model);
    const std::vector<Ref<TLMImgListItem>>* images
        = item && item->floorPhotoTemplet ? &item->floorPhotoTemplet->imgList : nullptr;
    // The two pictures live as long as the cell and are found by tag. Only their top edge changes,
    // to 40 under a header and back to 0 without one.
    for (size_t i = 0; i < 2; ++i) {
        auto picture = contentView()->viewWithTag(pictureTagBase + static_cast<long long>(i));
        if (!picture)
            continue;
        auto frame = picture->frame();
        frame.origin.y = headerBottom();
        picture->setFrame(frame);
        auto imageView = std::dynamic_pointer_cast<TLBImageView>(picture);
        // The list may be absent, shorter than two or hold null entries; such a slot gets no new
        // address.
        if (images && i < images->size() && (*images)[i] && imageView)
            imageView->setImageURL((*images)[i]->imageUrl);
    }
}

void TLFSYCaiNiXiHuanZhuanTiCell::imgvClicked(long long tag)
{
    // Turns the tag into a tap index: pictureTagBase gives 1 and pictureTagBase + 1 gives 2, which
    // keeps them apart from the header's 0.
    if (blockTap)
        blockTap(tag - (pictureTagBase - 1));
}
