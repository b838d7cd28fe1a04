/*
 * Shows how many reviews an item has, its share of good ones and, if there are any, the newest
 * good review. The heading views sit directly in the cell, while all that belongs to the single
 * review sits in one container that is shown or hidden as a whole. Views are created once at
 * initialisation, and each page model then supplies both the texts and the rectangles. The review
 * count decides how far a refill goes.
 */
#include "src/promotions/flashsale/TLFQGDetailPingJiaCell.h"

#include "src/promotions/flashsale/QGDetailCellSupport.h"
#include "src/promotions/flashsale/TLMQGDetailData.h"
#include "src/promotions/flashsale/TLMQGDetailFrame.h"
#include "src/promotions/flashsale/TLMQGDetailGoodsInfoData.h"
#include "src/promotions/flashsale/TLMQGDetailPingJiaData.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <cstdlib>

TULO_REGISTER_CLASS(TLFQGDetailPingJiaCell)

Ref<TLFQGDetailPingJiaCell> TLFQGDetailPingJiaCell::qgDetailPingJiaCellInTableView(UITableView& tableView)
{
    return QGDetailCellSupport::dequeueCell<TLFQGDetailPingJiaCell>(tableView);
}

void TLFQGDetailPingJiaCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    initSubViews();
}

void TLFQGDetailPingJiaCell::initSubViews()
{
    auto content = contentView();
    auto text = ControlStyle::rgbColor(51, 51, 51);
    auto arial = UIFont::fontWithName("Arial", 14);
    labPingJiaNum = TLBLabel::getWithFrame(CGRectZero, "", text, arial);
    content->addSubview(labPingJiaNum);
    labHaoPingDu = TLBLabel::getWithFrame(CGRectZero, "", text, arial);
    content->addSubview(labHaoPingDu);
    imgvJianTou = TLBImageView::getWithFrame(CGRectZero, UIImage::imageNamed("goodsDetail_jiantou"));
    imgvJianTou->contentMode = UIViewContentMode::Center;
    content->addSubview(imgvJianTou);
    // The views added to this container take their rectangles in its coordinates, not the cell's.
    viewContent = std::make_shared<UIView>();
    viewContent->initWithFrame(CGRectZero);
    viewContent->setBackgroundColor(UIColor::clearColor());
    content->addSubview(viewContent);
    imgvDiv = QGDetailCellSupport::dividerImageView(CGRectZero);
    viewContent->addSubview(imgvDiv);
    imgvUser = TLBImageView::getWithFrame(CGRectZero, UIImage::imageNamed("touxiang"));
    imgvUser->layer()->borderWidth = TLBUITools::scaleAdaptWidth(1);
    imgvUser->layer()->borderColor = ControlStyle::rgbColor(244, 244, 244, 0.6);
    // Clips the picture to the rounded corners. The radius itself is set on each refill, because
    // the size isn't known until the page model gives it.
    imgvUser->layer()->masksToBounds = true;
    viewContent->addSubview(imgvUser);
    labUserName = TLBLabel::getWithFrame(CGRectZero, "", text, arial);
    viewContent->addSubview(labUserName);
    imgvUserGrade = TLBImageView::getWithFrame(CGRectZero);
    imgvUserGrade->setIsShowPlaceholderImg(false);
    viewContent->addSubview(imgvUserGrade);
    labUserContent
        = TLBLabel::getWithFrame(CGRectZero, "", ControlStyle::rgbColor(132, 137, 139), UIFont::systemFontOfSize(12));
    labUserContent->numberOfLines = 0;
    // Wrapped by words, as it is measured: a line never starts with a comma nor splits a number.
    labUserContent->setLineBreakMode(NSLineBreakMode::ByWordWrapping);
    viewContent->addSubview(labUserContent);
}

void TLFQGDetailPingJiaCell::setModelDetailFrame(const Ref<TLMQGDetailFrame>& frame)
{
    modelDetailFrame = frame;
    // Null when the frame, its detail data or the review is absent. The refill accepts that and
    // shows an empty name and text.
    modelPingJia = frame && frame->modelDetailData ? frame->modelDetailData->newestGoodAppraise : nullptr;
    setSubViewsValue();
}

void TLFQGDetailPingJiaCell::setSubViewsValue()
{
    if (!modelDetailFrame)
        return;
    const auto& frame = *modelDetailFrame;
    // The goods entry may be null; the count is then 0 and the row is still filled, as a row
    // without reviews.
    const auto* goods = frame.modelGoodsDetailData.get();
    // The count arrives as text. An empty or non-numeric one reads as 0, which also hides the
    // review below, while "128" gives "评价（128）".
    long long count = goods ? std::strtoll(goods->appraiseCount.c_str(), nullptr, 10) : 0;
    labPingJiaNum->setText("评价（" + std::to_string(count) + "）");
    labPingJiaNum->setFrame(frame.rectPingJiaNum);
    // Without reviews the share is shown as 100%, whatever the goods entry says.
    labHaoPingDu->setText("好评度 : " + (count != 0 && goods ? goods->highPraise : std::string("100%")));
    // The prefix "好评度 : " is 6 UTF-16 units, so only the figure turns red: for "98%" the length is
    // 9 and the range covers the last 3. The index has to follow any change to the prefix.
    size_t length = Text::utf16Length(labHaoPingDu->text());
    if (length > 6)
        labHaoPingDu->setTextColor(
            ControlStyle::rgbColor(239, 48, 48), UIFont::systemFontOfSize(14), NSMakeRange(6, length - 6));
    labHaoPingDu->setFrame(frame.rectHaoPingDu);
    imgvJianTou->setFrame(frame.rectJianTou);

    // Set on every refill, in both directions, so a reused cell that had no reviews shows the
    // container again when some exist. It must come before the return, or an old review would stay
    // visible under a count of 0.
    viewContent->setHidden(count == 0);
    if (count == 0)
        return;
    viewContent->setFrame(frame.rectViewContent);
    imgvDiv->setFrame(frame.rectDivider);
    // The reviewer's own avatar is never loaded.
    imgvUser->setImage(UIImage::imageNamed("touxiang"));
    imgvUser->setFrame(frame.rectUser);
    // Half the width makes a square picture a circle: 30 points wide gives a radius of 15. It is
    // worked out again each time because the rectangle comes with the model.
    imgvUser->layer()->cornerRadius = frame.rectUser.size.width / 2;
    labUserName->setText(modelPingJia ? modelPingJia->userName : "");
    labUserName->setFrame(frame.rectUserName);
    imgvUserGrade->setFrame(frame.rectUserGrade);
    if (modelPingJia && !modelPingJia->gradeImage.empty())
        imgvUserGrade->setImageURL(modelPingJia->gradeImage);
    // A count above 0 doesn't guarantee a review object, so this is checked separately from the
    // count.
    labUserContent->setText(modelPingJia ? modelPingJia->appraiseSummary : "");
    labUserContent->setFrame(frame.rectUserContent);
}
