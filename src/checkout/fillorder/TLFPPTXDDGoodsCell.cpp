#include "src/checkout/fillorder/TLFPPTXDDGoodsCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFPPTXDDGoodsCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;

namespace {

Ref<TLBImageView> goodsPicture(UIView& host, const CGRect& frame, const Json& goods)
{
    auto picture = TLBImageView::getWithFrame(frame);
    picture->setPlaceholderImage(UIImage::imageNamed("default_goods"));
    if (auto url = JsonField::plainDescription(goods, "skuThumbImgUrl"); !url.empty())
        picture->setImageURL(url);
    host.addSubview(picture);
    return picture;
}

}

void TLFPPTXDDGoodsCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    prepareRow(*this);
    bgView = panelIn(*contentView(), CGRectZero, grey(242));
    whitePanel = panelIn(*bgView, CGRectZero, UIColor::whiteColor());
    arrow = imageIn(*bgView, CGRectZero, "Details_Btn_Right");
}

void TLFPPTXDDGoodsCell::goodsCell(double height, const Json& shopGoodsList, const Json& goodsInfo, long type)
{
    _height = height;
    auto width = screenWidth();
    bgView->setFrame(CGRectMake(0, 0, width, height));
    whitePanel->setFrame(CGRectMake(0, 10, width, height - 20));
    auto old = whitePanel->subviews();
    for (auto& view : old)
        view->removeFromSuperview();
    nameLabel = nullptr;
    priceLabel = nullptr;
    giftLabel = nullptr;
    arrow->setHidden(type == 2);
    arrow->setFrame(CGRectMake(width - 24, (height - 14) / 2, 9, 14));
    bgView->bringSubviewToFront(arrow);
    auto panelHeight = height - 20;
    size_t count = shopGoodsList.is_array() ? shopGoodsList.size() : 0;

    if (count == 1) {
        const auto& goods = shopGoodsList[0];
        goodsPicture(*whitePanel, CGRectMake(10, 6, 50, 50), goods);
        auto priceFont = UIFont::systemFontOfSize(13);
        auto price = "¥" + TLBMoneyCompute::readableAmount(goods, "originalPrice");
        auto priceWidth = std::ceil(TextMetrics::widthOfText(price, *priceFont));
        priceLabel = labelIn(
            *whitePanel, CGRectMake(width - (priceWidth + 33), 20, priceWidth, 13), price, priceFont, rgb(239, 48, 48));
        priceLabel->setTextAlignment(NSTextAlignment::Right);
        auto countLabel = labelIn(*whitePanel, CGRectMake(width - 103, 38, 70, 13),
            "X" + TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(goods, "goodsCount")), priceFont, grey(51));
        countLabel->setTextAlignment(NSTextAlignment::Right);
        auto cut = TLBUITools::getTrunkStringForMore(
            JsonField::plainDescription(goods, "skuName"), "", width - priceWidth - 124, 13, 2);
        auto nameHeight = JsonDescription::floatValue(cut.value("height", Json()));
        nameLabel = labelIn(*whitePanel, CGRectMake(69, 12, width - priceWidth - 124, nameHeight),
            JsonField::plainDescription(cut, "str"), priceFont, grey(153));
        nameLabel->numberOfLines = 2;
        double tagY = 12 + nameHeight + 6;
        if (type == 2) {
            auto rate = JsonField::plainDescription(goods, "allowanceRateDesc");
            auto tagWidth = TextMetrics::widthOfText(rate, *UIFont::systemFontOfSize(11)) + 10;
            auto tag = labelIn(
                *whitePanel, CGRectMake(69, tagY, tagWidth, 16), rate, UIFont::systemFontOfSize(11), rgb(58, 161, 26));
            tag->setTextAlignment(NSTextAlignment::Center);
            tag->setBackgroundColor(UIColor::whiteColor());
            tag->layer()->borderColor = rgb(58, 161, 26);
            tag->layer()->borderWidth = 1;
            tag->layer()->cornerRadius = 2;
        } else if (type == 1) {
            imageIn(*whitePanel, CGRectMake(69, tagY, 57, 15), "biaoqian");
        } else {
            // The gifts the order books with the goods show on the row itself, not only on the list behind it.
            std::string gifts;
            if (const auto* promotions = list(goods, "itemPromList"))
                for (const auto& promotion : *promotions)
                    if (promotion.is_object() && JsonDescription::intValue(promotion.value("promType", Json())) == 5)
                        gifts += (gifts.empty() ? "" : "  ") + JsonField::plainDescription(promotion, "promDesc");
            if (!gifts.empty())
                giftLabel = labelIn(*whitePanel, CGRectMake(69, 52, width - 69 - 33, 12), "[赠品] " + gifts,
                    UIFont::systemFontOfSize(11), grey(102));
        }
        return;
    }
    for (size_t index = 0; index < std::min<size_t>(count, 3); ++index)
        goodsPicture(*whitePanel, CGRectMake(10 + 55.0 * index, (panelHeight - 50) / 2, 50, 50), shopGoodsList[index]);
    if (count >= 4)
        imageIn(*whitePanel, CGRectMake(189, (panelHeight - 4) / 2, 22, 4), "icon_shenglue");
    auto total = labelIn(*whitePanel, CGRectMake(width - 85, (panelHeight - 13) / 2, 52, 13),
        "共" + TLBMoneyCompute::countOrUnknown(JsonField::countIfSent(goodsInfo, "orderProdCount")) + "件",
        UIFont::systemFontOfSize(13), grey(51));
    total->setTextAlignment(NSTextAlignment::Right);
}

void TLFPPTXDDGoodsCell::setArrowHidden(bool hidden) { arrow->setHidden(hidden); }

void TLFPPTXDDGoodsCell::setupSupportTip(const Json& detail)
{
    const auto* shops = list(detail, "shopCartInfoList");
    if (!shops || shops->empty())
        return;
    const auto* goodsList = list((*shops)[0], "shopGoodsList");
    if (!goodsList || goodsList->empty())
        return;
    const auto* services = list((*goodsList)[0], "supportService");
    if (!services || services->empty())
        return;
    const auto& service = (*services)[0];
    auto serviceType = JsonField::plainDescription(service, "serviceType");
    if (serviceType.empty())
        return;
    // The tip sits on the white panel, its icon 31.5 points above the row's bottom edge.
    double top = _height - 31.5 - 10;
    auto image = serviceType == "6" ? "Details_Tag_Service_7day"
        : serviceType == "7"        ? "Details_Tag_Service_no7day"
                                    : "";
    auto icon = imageIn(*whitePanel, CGRectMake(69, top, 14, 14), image);
    if (std::string(image).empty())
        icon->clearImage();
    labelIn(*whitePanel, CGRectMake(88, top + 2, 200, 12), JsonField::plainDescription(service, "serviceDesc"),
        UIFont::systemFontOfSize(11), grey(153));
}

void TLFPPTXDDGoodsCell::setupHYJ(const Json& detail)
{
    if (!nameLabel || !priceLabel)
        return;
    const auto& bean = detail.is_object() ? detail.value("identificationBean", Json()) : Json();
    auto nameFrame = nameLabel->frame();
    double width = priceLabel->frame().origin.x - nameFrame.origin.x;
    double y = nameFrame.origin.y + nameFrame.size.height + 10;
    struct Line {
        const char* key;
        NSLineBreakMode mode;
    };
    for (auto line : { Line { "setMealName", NSLineBreakMode::ByWordWrapping },
             Line { "mobileNumber", NSLineBreakMode::ByWordWrapping },
             Line { "area", NSLineBreakMode::ByCharWrapping } }) {
        auto value = bean.is_object() && bean.value(line.key, Json()).is_string() ? bean[line.key].get<std::string>()
                                                                                  : std::string();
        if (value.empty())
            continue;
        auto height = std::ceil(FillOrderRowSupport::textSize(value, 11, width, line.mode).height);
        auto label
            = labelIn(*whitePanel, CGRectMake(69, y, width, height), value, UIFont::systemFontOfSize(11), grey(153));
        label->numberOfLines = 0;
        label->setLineBreakMode(line.mode);
        y += height + 5;
    }
}
