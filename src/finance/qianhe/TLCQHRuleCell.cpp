#include "src/finance/qianhe/TLCQHRuleCell.h"

#include "src/finance/centre/TLCJROptionView.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr const char* qianHeRuleImage = "JR_QHRule";

// The picture's height at the screen's width; 0 when the picture is missing or has no width.
double qianHeRuleImageHeight()
{
    auto image = UIImage::imageNamed(qianHeRuleImage);
    if (!image || image->size().width <= 0)
        return 0;
    return ControlStyle::screenWidth() * image->size().height / image->size().width;
}

}

TULO_REGISTER_CLASS(TLCQHRuleCell, TULO_CLASS_METHOD("getHeightOfQHRuleHeight", [](const Values&) {
    return Value(TLCQHRuleCell::getHeightOfQHRuleHeight());
}))
TULO_REGISTER_CLASS(TLCQHPlayRuleCell)

void TLCQHRuleCell::initWithStyle(
    UITableViewCellStyle cellStyle, const std::string& reuseIdentifier, const Ref<NSObject>& vcQHDetail)
{
    TLBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    setStyle(1);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    _vcQHDetail = vcQHDetail;
    auto width = ControlStyle::screenWidth();
    auto height = qianHeRuleImageHeight();
    imgvRule = std::make_shared<UIImageView>();
    imgvRule->initWithFrame(CGRect { 0, 0, width, height });
    imgvRule->setImage(UIImage::imageNamed(qianHeRuleImage));
    contentView()->addSubview(imgvRule);
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRect { 15, height, width - 15, 0.5 });
    line->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    contentView()->addSubview(line);
    btnMore = std::make_shared<UIButton>();
    btnMore->initWithFrame(CGRect { 0, height + 0.5, width, 44 });
    btnMore->setBackgroundColor(UIColor::whiteColor());
    btnMore->setTitle("点击查看更多", UIControlState::Normal);
    btnMore->setTitleColor(ControlStyle::rgbColor(88, 153, 209), UIControlState::Normal);
    btnMore->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    btnMore->addTarget(self<TLCQHRuleCell>(), &TLCQHRuleCell::moreTapped, UIControlEvents::TouchUpInside);
    contentView()->addSubview(btnMore);
}

void TLCQHRuleCell::moreTapped(UIControl& sender)
{
    auto screen = _vcQHDetail.lock();
    if (screen && screen->respondsToSelector("btnLookQHRuleDetail:"))
        screen->performSelector("btnLookQHRuleDetail:", { Value(sender.self<NSObject>()) });
}

double TLCQHRuleCell::getHeightOfQHRuleHeight() { return qianHeRuleImageHeight() + 0.5 + 44; }

void TLCQHPlayRuleCell::initWithStyle(UITableViewCellStyle cellStyle, const std::string& reuseIdentifier)
{
    TLBTableViewCell::initWithStyle(cellStyle, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setStyle(1);
    struct Item {
        const char* image;
        const char* title;
    };
    const Item items[] = { { "JR_QH_Banner01", "理财即可千合商品" }, { "JR_QH_Banner02", "到期取回本金及收益" },
        { "JR_QH_Banner03", "历史兑付率100%" } };
    auto gap = (ControlStyle::screenWidth() - 320) / 2;
    double x = 10;
    for (const auto& item : items) {
        auto option = std::make_shared<TLCJROptionView>();
        option->initItemViewWithFrame(CGRect { x, 15, 100, 64 }, UIImage::imageNamed(item.image), item.title, 0,
            WeakRef<TLDOptionSelectedDelegate>());
        option->setFontTitle(UIFont::systemFontOfSize(10));
        option->userInteractionEnabled = false;
        contentView()->addSubview(option);
        x = CGRectGetMaxX(option->frame()) + gap;
    }
}
