/*
 * Fits the freight label to its text so that the detail icon can follow it directly, and builds
 * the body of the freight pop-up. The two classes share no state: the row is refilled whenever a
 * model is bound, while the pop-up reads its models once during initWithFrame and keeps neither.
 */
#include "src/product/TLFPTGDYunFeiCell.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/product/TLMPTGDYunFeiData.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <array>

TULO_REGISTER_CLASS(TLFPTGDYunFeiCell)
TULO_REGISTER_CLASS(TLFPTGDYunFeiDetailView)

namespace {

constexpr double yunFeiIconSide = 16;
constexpr double yunFeiDetailMaxHeight = 150;

}

void TLFPTGDYunFeiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFPTGoodsDetailBaseCell::initWithStyle(style, reuseIdentifier);
    addTitleLabelWithTitle("运费", CGRectMake(10, 12, 35, 16));
    // Has no width until handleData measures the text.
    labFee_ = TLBLabel::getWithFrame(CGRectMake(45, 0, 0, 40), "", ControlStyle::darkGrey(), UIFont::systemFontOfSize(13));
    contentView()->addSubview(labFee_);
    imgvDetail_ = TLBImageView::getWithFrame(CGRectMake(45, 12, yunFeiIconSide, yunFeiIconSide));
    imgvDetail_->setImage(UIImage::imageNamed("ptgd_icon_detail"));
    contentView()->addSubview(imgvDetail_);
}

void TLFPTGDYunFeiCell::handleData(const Ref<NSObject>& data)
{
    idModel = data;
    auto model = std::dynamic_pointer_cast<TLMPTGDYunFeiData>(data);
    std::string fee = model ? model->strFee : "";
    labFee_->setText(fee);
    // Reserves the label's left edge, the gap, the icon and a 10-point margin. On a screen 375
    // wide that leaves 375 - 45 - 7 - 16 - 10 = 297, so long text cannot push the icon off the
    // row.
    double widest = ControlStyle::screenWidth() - 45 - 7 - yunFeiIconSide - 10;
    double width = std::min(TextMetrics::sizeWithFont(fee, labFee_->font()).width, widest);
    auto frame = labFee_->frame();
    frame.size.width = width;
    labFee_->setFrame(frame);
    imgvDetail_->setHidden(fee == "免运费");
    auto icon = imgvDetail_->frame();
    // Text 60 points wide puts the icon at 45 + 60 + 7 = 112.
    icon.origin.x = CGRectGetMaxX(frame) + 7;
    imgvDetail_->setFrame(icon);
}

double TLFPTGDYunFeiCell::cellHeightWithModel(const Ref<NSObject>&)
{
    fltCellHeight = rowHeight;
    return fltCellHeight;
}

std::string TLFPTGDYunFeiDetailView::addressText(const TLAddressModel* address)
{
    // Only a null address gives the placeholder. An address with no names gives an empty string,
    // for which the pop-up adds no line.
    if (!address)
        return "暂无地址";
    static const std::array<std::string, 4> municipalities { "北京市", "天津市", "上海市", "重庆市" };
    std::string text;
    const std::optional<std::string>* levels[] = { &address->addressLevelName1, &address->addressLevelName2,
        &address->addressLevelName3, &address->addressLevelName4 };
    for (size_t level = 0; level < 4; ++level) {
        const auto& name = *levels[level];
        if (!name || name->empty())
            continue;
        // The second level is dropped when it is one of the four municipalities, so "北京市", "北京市",
        // "朝阳区" become "北京市＞朝阳区". Missing or empty levels were skipped above and add no separator.
        if (level == 0)
            text += *name;
        else if (level != 1 || std::find(municipalities.begin(), municipalities.end(), *name) == municipalities.end())
            text += "＞" + *name;
    }
    return text;
}

void TLFPTGDYunFeiDetailView::initWithFrame(
    const CGRect& frame, const Ref<TLAddressModel>& addressModel, const Ref<TLMPTGDYunFeiData>& yunFeiModel)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    double w = ControlStyle::screenWidth() - 30;
    auto font = UIFont::systemFontOfSize(14);
    std::string address = addressText(addressModel.get());
    if (!address.empty())
        addSubview(TLBLabel::getWithFrame(CGRectMake(15, 15, w, 20), "送至: " + address, ControlStyle::darkGrey(), font));
    std::string freight;
    // The longer explanation is preferred, with the short fee as fallback.
    if (yunFeiModel)
        freight = yunFeiModel->strFeeDesc.empty() ? yunFeiModel->strFee : yunFeiModel->strFeeDesc;
    if (freight.empty())
        return;
    // The huge height lets the text wrap freely at width w while it is measured; the result is
    // then capped at 150 points.
    double height = std::min(
        TextMetrics::sizeWithFont(freight, font, CGSizeMake(w, 100000), NSLineBreakMode::ByWordWrapping).height,
        yunFeiDetailMaxHeight);
    auto label = TLBLabel::getWithFrame(CGRectMake(15, 45, w, height), freight, ControlStyle::darkGrey(), font);
    // Zero lifts the line limit; a label otherwise shows a single line.
    label->numberOfLines = 0;
    addSubview(label);
}
