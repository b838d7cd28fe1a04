/*
 * Shows the reviews with photos as one table row: a title bar that takes taps, and under it a
 * sideways collection view of cards. The row's cell is the data source and delegate of its own
 * collection view. handleData stores the record's list and reloads; the collection view then asks
 * back for the number of cards and for each card, which fills itself from one entry. Taps on cards
 * and on the title leave through the same blockTapAction, told apart by the number passed.
 */
#include "src/product/TLFPTGDShowPictureCell.h"

#include "src/product/TLMPTGDAppraise.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UICollectionViewFlowLayout.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFPTGDShowPictureCollectionCell)
TULO_REGISTER_CLASS(TLFPTGDShowPictureCell)

namespace {

// Registering and dequeuing must use this same identifier, or no card can be made.
constexpr const char* showPictureCardIdentifier = "TLFPTGDShowPictureCollectionCell";
constexpr double showPictureTitleHeight = 35;
// Also the card height: a card 90 wide has a square cover of 90 and a name line of 25, which
// leaves 10 points free below.
constexpr double showPictureCardsHeight = 125;
constexpr double showPictureCardWidth = 90;

}

void TLFPTGDShowPictureCollectionCell::initWithFrame(const CGRect& frame)
{
    UICollectionViewCell::initWithFrame(frame);
    double width = frame.size.width;
    imgvCover_ = TLBImageView::getWithFrame(CGRectMake(0, 0, width, width));
    imgvCover_->setBackgroundColor(ControlStyle::rgbColor(244, 244, 244));
    contentView()->addSubview(imgvCover_);
    // Added after the cover and so drawn over it, in the lowest 15 points: from 75 to 90 on a card
    // 90 wide.
    labNum_ = TLBLabel::getWithFrame(CGRectMake(0, width - 15, 35, 15), "0张", UIColor::whiteColor(),
        UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    labNum_->setBackgroundColor(ControlStyle::rgbColor(51, 51, 51, 0.5));
    contentView()->addSubview(labNum_);
    labUserName_ = TLBLabel::getWithFrame(
        CGRectMake(0, width, 0, 25), "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(12));
    contentView()->addSubview(labUserName_);
    imgvGrade_ = TLBImageView::getWithFrame(CGRectMake(3, width + 5, 15, 15));
    contentView()->addSubview(imgvGrade_);
}

void TLFPTGDShowPictureCollectionCell::handleData(const Ref<TLMPTGDShowPicture>& data)
{
    if (!data)
        return;
    const auto& urls = data->imageUrl;
    // imageUrl is raw JSON; a value that is not an array counts as no photos and shows "0张".
    size_t count = urls.is_array() ? urls.size() : 0;
    // Cards are reused, so the branch without a usable address clears the cover; otherwise the
    // photo of an earlier review would stay.
    if (count > 0 && urls[0].is_string())
        imgvCover_->setImageURL(urls[0].get<std::string>());
    else
        imgvCover_->clearImage();
    labNum_->setText(std::to_string(count) + "张");
    labUserName_->setText(data->userName);
    auto name = labUserName_->frame();
    // The name's measured width places the grade icon 3 points after it: a name 40 wide puts the
    // icon at 43. The measuring must therefore come before the icon is moved.
    name.size.width = TLBUITools::getTextFrameWithText(data->userName, labUserName_->font(),
        CGSizeMake(frame().size.width, name.size.height), NSLineBreakMode::ByCharWrapping)
                          .width;
    labUserName_->setFrame(name);
    auto grade = imgvGrade_->frame();
    grade.origin.x = CGRectGetMaxX(name) + 3;
    imgvGrade_->setFrame(grade);
    imgvGrade_->setImageURL(data->gradeImage);
}

void TLFPTGDShowPictureCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    double screenW = ControlStyle::screenWidth();
    auto me = self<TLFPTGDShowPictureCell>();

    auto titleBar = std::make_shared<UIControl>();
    titleBar->initWithFrame(CGRectMake(0, 0, screenW, showPictureTitleHeight));
    titleBar->addTarget(me, &TLFPTGDShowPictureCell::titleBarClicked, UIControlEvents::TouchUpInside);
    contentView()->addSubview(titleBar);
    labTitle_ = TLBLabel::getWithFrame(CGRectMake(10, 0, screenW - 10, showPictureTitleHeight), "有图评价",
        ControlStyle::darkGrey(), UIFont::systemFontOfSize(13));
    titleBar->addSubview(labTitle_);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRectMake(screenW - 19, 12, 9, 14));
    arrow->setImage(UIImage::imageNamed("Details_Btn_Right"));
    titleBar->addSubview(arrow);

    auto layout = std::make_shared<UICollectionViewFlowLayout>();
    layout->setScrollDirection(UICollectionViewScrollDirection::Horizontal);
    layout->setItemSize(CGSizeMake(showPictureCardWidth, showPictureCardsHeight));
    layout->setMinimumLineSpacing(10);
    layout->setMinimumInteritemSpacing(10);
    layout->setSectionInset(UIEdgeInsets { 0, 10, 0, 10 });
    collectionView_ = std::make_shared<UICollectionView>();
    collectionView_->initWithFrame(CGRectMake(0, showPictureTitleHeight, screenW, showPictureCardsHeight), layout);
    collectionView_->setBackgroundColor(UIColor::whiteColor());
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->registerClass<TLFPTGDShowPictureCollectionCell>(showPictureCardIdentifier);
    // Weak references, because the cell owns the collection view and strong ones back would keep
    // both alive for good.
    collectionView_->setDataSource(WeakRef<UICollectionViewDataSource>(me));
    collectionView_->setDelegate(WeakRef<UICollectionViewDelegate>(me));
    contentView()->addSubview(collectionView_);
}

void TLFPTGDShowPictureCell::handleData(const Ref<NSObject>& data)
{
    auto appraise = std::dynamic_pointer_cast<TLMPTGDAppraise>(data);
    // The comparison is by object, so a record changed in place and handed over again is not
    // redrawn. Data of another type leaves the shown record as it is.
    if (!appraise || data == idModel)
        return;
    idModel = data;
    labTitle_->setText("有图评价（" + std::to_string(appraise->showPicNum) + "）");
    // The list must be stored before the reload, which makes the collection view ask for its size
    // and cards.
    aryData_ = appraise->showPictureList;
    collectionView_->reloadData();
}

double TLFPTGDShowPictureCell::cellHeightWithModel(const Ref<NSObject>&)
{
    // 35 + 125 = 160, whatever the record holds.
    fltCellHeight = showPictureTitleHeight + showPictureCardsHeight;
    return fltCellHeight;
}

void TLFPTGDShowPictureCell::titleBarClicked(UIControl&)
{
    // Holds the cell for the length of the call, since the block may lead the page to let go of
    // it.
    auto protectedSelf = self<TLFPTGDShowPictureCell>();
    // The code lies far above the index of a card, so the receiver can tell the two taps apart.
    if (blockTapAction)
        blockTapAction(titleTapCode);
}

long TLFPTGDShowPictureCell::collectionViewNumberOfItemsInSection(UICollectionView&, long)
{
    return static_cast<long>(aryData_.size());
}

Ref<UICollectionViewCell> TLFPTGDShowPictureCell::collectionViewCellForItemAtIndexPath(
    UICollectionView& view, const NSIndexPath& indexPath)
{
    auto card = std::dynamic_pointer_cast<TLFPTGDShowPictureCollectionCell>(
        view.dequeueReusableCellWithReuseIdentifier(showPictureCardIdentifier, indexPath));
    auto index = static_cast<size_t>(indexPath.item());
    // An index beyond the list returns the card unfilled instead of reading past the end.
    if (card && index < aryData_.size())
        card->handleData(aryData_[index]);
    return card;
}

void TLFPTGDShowPictureCell::collectionViewDidSelectItemAtIndexPath(UICollectionView&, const NSIndexPath& indexPath)
{
    auto protectedSelf = self<TLFPTGDShowPictureCell>();
    if (blockTapAction)
        blockTapAction(indexPath.item());
}
