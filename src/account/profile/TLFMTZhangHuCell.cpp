/*
 * Builds and fills one reusable row of the account page. The subviews are made once with empty or
 * provisional frames; each refresh then places them and takes its texts from the row's section and
 * number and from the shared user. A change the server has accepted reaches a visible cell through
 * the two reset methods, which touch only the views. The caller therefore has to store the same
 * value in the shared user, or the next refresh brings the old one back.
 */
#include "src/account/profile/TLFMTZhangHuCell.h"

#include "src/account/TLAccountViews.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/profile/TLFZhangHuAnQuanCell.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFMTZhangHuCell)

namespace {

constexpr double avatarSide = 45; // Points.

}

std::string TLFMTZhangHuCell::valueOr(const std::string& text, const std::string& fallback)
{
    return text.empty() ? fallback : text;
}

void TLFMTZhangHuCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    auto makeLabel = [&](double size, const Ref<UIColor>& colour, NSTextAlignment alignment) {
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRectZero);
        label->setFont(UIFont::systemFontOfSize(size));
        label->setTextColor(colour);
        label->setTextAlignment(alignment);
        contentView()->addSubview(label);
        return label;
    };
    labTitle = makeLabel(15, TLAccountViews::rgb(51, 51, 51), NSTextAlignment::Left);
    labDesc = makeLabel(13, TLAccountViews::rgb(153, 153, 153), NSTextAlignment::Right);
    imgvAvatar = TLBImageView::getWithFrame(CGRectMake(0, 0, avatarSide, avatarSide));
    // Half of 45 gives a radius of 22.5, which turns the square into a circle; without the
    // clipping below, the picture would still show its corners.
    imgvAvatar->layer()->cornerRadius = avatarSide / 2;
    imgvAvatar->setClipsToBounds(true);
    imgvAvatar->setPlaceholderImage(UIImage::imageNamed("mourentouxiang_xinxi"));
    contentView()->addSubview(imgvAvatar);
    imgvArrow = std::make_shared<UIImageView>();
    imgvArrow->initWithFrame(CGRectZero);
    imgvArrow->setImage(UIImage::imageNamed("icon_jiantou_small"));
    contentView()->addSubview(imgvArrow);
}

void TLFMTZhangHuCell::refreshCell()
{
    // Without an index path the row is unknown, so the cell keeps whatever it showed before.
    if (!indexPath())
        return;
    auto user = TLFUserInfo::shared();
    long section = indexPath()->section();
    long row = indexPath()->row();
    double width = UIScreen::mainScreen()->bounds().size.width;
    // These heights repeat the ones the page returns for its rows, so change both together. In the
    // first row the arrow's top is (70 - 15) / 2 = 27.5.
    double height = section == 0 && row == 0 ? 70 : 44;
    labTitle->setFrame(CGRectMake(15, 0, 150, height));
    imgvArrow->setFrame(CGRectMake(width - 30, (height - 15) / 2, 15, 15));
    labDesc->setFrame(CGRectMake(width - 240, 0, 200, height));
    // A reused cell may still show another row's value, avatar or hidden arrow. These defaults
    // clear that, and the branches below change only what differs.
    labDesc->setText("");
    imgvAvatar->setHidden(true);
    imgvArrow->setHidden(false);
    if (section == 1) {
        labTitle->setText("收货地址管理");
        return;
    }
    if (section == 2) {
        labTitle->setText("账户安全");
        labDesc->setText("安全等级:" + TLFZhangHuAnQuanCell::levelText());
        return;
    }
    switch (row) {
    case 0:
        labTitle->setText("头像");
        imgvAvatar->setHidden(false);
        // The right edge lies at width - 40, ten points before the arrow; the top is (70 - 45) / 2
        // = 12.5.
        imgvAvatar->setFrame(
            CGRectMake(width - 30 - 10 - avatarSide, (height - avatarSide) / 2, avatarSide, avatarSide));
        imgvAvatar->setImageURL(user->memberIcon);
        break;
    case 1:
        labTitle->setText("用户名");
        // This row has no arrow, so the value moves 25 points right and ends at width - 15, where
        // the arrow would end.
        labDesc->setFrame(CGRectMake(width - 215, 0, 200, height));
        labDesc->setText(user->loginName);
        imgvArrow->setHidden(true);
        break;
    case 2:
        labTitle->setText("昵称");
        labDesc->setText(valueOr(user->userNikeName, "未填写"));
        break;
    case 3:
        labTitle->setText("性别");
        labDesc->setText(valueOr(user->gender, "未选择"));
        break;
    case 4:
        labTitle->setText("出生日期");
        labDesc->setText(valueOr(user->birthday, "未选择"));
        // The arrow goes once the birthday is final, as the page then ignores taps on this row.
        imgvArrow->setHidden(user->isBirthdaySetupFinally == "Y");
        break;
    default:
        labTitle->setText("填写详细资料");
        labDesc->setText("完善可得100成长值");
        break;
    }
}

void TLFMTZhangHuCell::resetSexy(const std::string& text) { labDesc->setText(text); }

void TLFMTZhangHuCell::resetBirthday(const std::string& text)
{
    labDesc->setText(text);
    imgvArrow->setHidden(true);
}
