/*
 * Shows the stored delivery area as one line of text and lays the row out from the right edge, so
 * the label's width decides where the pin goes. initWithStyle creates the views once with an empty
 * label; handleData then fetches the text from strAddressWithAry and places label and pin. That
 * fetch also writes regionID, so filling the row changes the shared query.
 */
#include "src/catalog/filter/TLFGLPeiSongAddressCell.h"

#include "src/catalog/filter/FilterRowLayout.h"
#include "src/catalog/goodslist/GoodsEntry.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/checkout/consignee/TLMMTShouHuoDiZhiListModel.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFGLPeiSongAddressCell)

namespace {

std::string divisionOf(const Json& area, const char* level, const char* key)
{
    return JsonField::description(JsonField::object(area, level), key);
}

}

void TLFGLPeiSongAddressCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFGLFilterBaseCell::initWithStyle(style, reuseIdentifier);
    double width = ControlStyle::screenWidth();
    double height = cellHeightWithData();
    contentView()->addSubview(
        FilterRowLayout::makeLabel(CGRectMake(15, 0, 50, height), "配送至", ControlStyle::darkGrey(), 14));
    imgvLocation = TLBImageView::getWithFrame(
        CGRectMake(0, (height - 12) / 2, 9, 12), UIImage::imageNamed("goodsList_icon_address_select"));
    contentView()->addSubview(imgvLocation);
    labAddress = FilterRowLayout::makeLabel(CGRectMake(0, 0, 0, height), "", ControlStyle::red(), 13);
    labAddress->setTextAlignment(NSTextAlignment::Right);
    contentView()->addSubview(labAddress);
    contentView()->addSubview(FilterRowLayout::makeRowArrow(width - 74, height));
}

void TLFGLPeiSongAddressCell::handleData(const std::vector<Ref<TLMMTShouHuoDiZhiListModel>>& addresses)
{
    double width = ControlStyle::screenWidth();
    auto text = strAddressWithAry(addresses);
    labAddress->setText(text);
    auto size = TLBExtension::tlSizeWithFont(
        text, labAddress->font(), CGSizeMake(width - 167, 20), static_cast<long>(NSLineBreakMode::ByCharWrapping));
    // On a 375-point screen the text may take up to 208 points. A 120-point text puts the label at
    // 375 - 85 - 120 = 170 and the pin at 153; a text at the limit puts them at 82 and 65, and 65
    // is just where the caption's frame ends.
    double labelWidth = std::min(size.width, width - 167);
    labAddress->setFrame(CGRectMake(width - 85 - labelWidth, 0, labelWidth, cellHeightWithData()));
    auto iconFrame = imgvLocation->frame();
    iconFrame.origin.x = labAddress->frame().origin.x - 17;
    imgvLocation->setFrame(iconFrame);
}

std::string TLFGLPeiSongAddressCell::strAddressWithAry(const std::vector<Ref<TLMMTShouHuoDiZhiListModel>>& addresses)
{
    auto area = TLBTool::getNSUserDefaultsValueForKey("areaInfo");
    // Without a stored area the text is empty and regionID keeps its former value.
    if (!area.is_object() || area.empty())
        return {};
    std::string street;
    auto addressId = JsonField::description(area, "addressId");
    if (!addresses.empty() && !addressId.empty()) {
        // The street is added only when a consignee's ID equals the area's addressId. Null entries
        // are passed over, and with no match the four levels stand alone.
        auto match = std::find_if(addresses.begin(), addresses.end(),
            [&](const Ref<TLMMTShouHuoDiZhiListModel>& address) { return address && address->ID == addressId; });
        if (match != addresses.end())
            street = (*match)->address;
    }
    TLGLParameterModel::shared()->regionID = divisionOf(area, "districtDict", "divisionCode");
    return divisionOf(area, "provinceDict", "divisionName") + divisionOf(area, "cityDict", "divisionName")
        + divisionOf(area, "districtDict", "divisionName") + divisionOf(area, "townDict", "divisionName") + street;
}
