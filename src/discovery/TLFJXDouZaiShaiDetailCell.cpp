/*
 * Builds one reply row in two steps: initWithStyle creates the avatar and three labels once, with
 * empty frames, and setModelFrame fills and places them each time the row is given a reply. Texts
 * come from the frame's data object and positions from the rectangles already worked out in the
 * frame, so nothing is measured here.
 */
#include "src/discovery/TLFJXDouZaiShaiDetailCell.h"

#include "src/discovery/DiscoverySupport.h"
#include "src/discovery/TLMJXDouZaiShaiDetailFrame.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

TULO_REGISTER_CLASS(TLFJXDouZaiShaiDetailCell)

void TLFJXDouZaiShaiDetailCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    imgvUser = std::make_shared<UIImageView>();
    imgvUser->initWithFrame(CGRectZero);
    contentView()->addSubview(imgvUser);
    auto label = [&](int grey, double size) {
        auto made = TLBLabel::getWithFrame(CGRectZero);
        made->setTextColor(ControlStyle::rgbColor(grey, grey, grey));
        made->setFont(UIFont::systemFontOfSize(size));
        contentView()->addSubview(made);
        return made;
    };
    labName = label(153, 13);
    labName->setText(DiscoverySupport::anonymousName);
    labTime = label(153, 10);
    labContent = label(51, 14);
    // Zero lifts the line limit, so a long reply wraps within the height its frame gives it.
    labContent->numberOfLines = 0;
}

void TLFJXDouZaiShaiDetailCell::setModelFrame(const Ref<TLMJXDouZaiShaiDetailFrame>& frame)
{
    // An empty frame clears both references but leaves the views showing their earlier content.
    _modelFrame = frame;
    modelDZSDetailData = frame ? frame->modelData() : nullptr;
    if (!modelDZSDetailData)
        return;
    // A row without an index path counts as row 0. For replies not written here, rows 0, 2 and 4
    // get jx_icon_tx1 and rows 1 and 3 get jx_icon_tx2.
    long row = indexPath() ? indexPath()->row() : 0;
    strImgName = frame->isJiaModel ? "jx_icon_tx_zj" : row % 2 == 0 ? "jx_icon_tx1" : "jx_icon_tx2";
    imgvUser->setImage(UIImage::imageNamed(strImgName));
    imgvUser->setFrame(frame->rectImgvUser);
    imgvUser->layer()->cornerRadius = frame->rectImgvUser.size.width / 2;
    imgvUser->layer()->borderWidth = TLBUITools::scaleAdaptWidth(1);
    imgvUser->layer()->borderColor = ControlStyle::rgbColor(244, 244, 244, 0.6);
    imgvUser->setClipsToBounds(true);
    labName->setText(modelDZSDetailData->userName);
    labName->setFrame(frame->rectLabName);
    labTime->setText(modelDZSDetailData->replyTime);
    labTime->setFrame(frame->rectLabTime);
    labContent->setText(modelDZSDetailData->content);
    labContent->setFrame(frame->rectLabContent);
}
