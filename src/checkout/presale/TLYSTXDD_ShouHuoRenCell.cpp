/*
 * Measures and draws the consignee row. The height method covers the part below the title only,
 * and the caller adds the title's 44 before handing the full height to the drawing. The drawing
 * then shows either the prompt to fill in an address or the name, mobile and address, with the
 * badge laid over leading blanks when the address is the default one.
 */
#include "src/checkout/presale/TLYSTXDD_ShouHuoRenCell.h"

#include "src/checkout/fillorder/FillOrderRowSupport.h"
#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/presale/PresaleRowSupport.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLYSTXDD_ShouHuoRenCell)

using namespace DeliveryRecords;
using namespace FillOrderRowSupport;
using namespace PresaleRowSupport;

namespace {

std::string fullAddress(const Json& address)
{
    // Joined without separators, from the widest area to the street; a part that is missing, such
    // as the town, just adds nothing.
    return JsonField::plainDescription(address, "provinceName") + JsonField::plainDescription(address, "cityName")
        + JsonField::plainDescription(address, "districtName") + JsonField::plainDescription(address, "townName")
        + JsonField::plainDescription(address, "address");
}

double addressHeight(const std::string& shown)
{
    auto height = textSize(shown, 13, screenWidth() - 60, NSLineBreakMode::ByCharWrapping).height;
    // Rounded up to whole points so that the last line is not cut by a fraction.
    return std::ceil(std::min(2000.0, height));
}
}

double TLYSTXDD_ShouHuoRenCell::getShouHuoRenHeight(const Json& address)
{
    if (!address.is_object() || JsonField::plainDescription(address, "provinceName").empty()
        || JsonField::plainDescription(address, "cityName").empty()
        || JsonField::plainDescription(address, "districtName").empty())
        return 0;
    // An address 32 tall gives 96, so the row is 140. The address is drawn from 89 to 121, which
    // leaves 19 free below it.
    return addressHeight(fullAddress(address)) + 64;
}

std::string TLYSTXDD_ShouHuoRenCell::defaultPrefix()
{
    // The blank's advance: measuring a line would drop it as trailing white space.
    auto blank = TextMetrics::advanceOfCharacter(U' ', *UIFont::systemFontOfSize(13));
    // An advance of 0 would make the division below infinite, and converting that to an integer is
    // undefined.
    if (blank <= 0)
        return std::string();
    // Rounded up so the text starts at least 28.5 after x = 14, past the badge's right edge at 40.
    // With a blank 3.6 wide, 28.5 / 3.6 = 7.9 gives 8 blanks.
    auto count = static_cast<long>(std::ceil(28.5 / blank));
    return count > 0 ? std::string(static_cast<size_t>(count), ' ') : std::string();
}

void TLYSTXDD_ShouHuoRenCell::shouHuoRenCell(double height, const Json& neiRong, const std::string& biaoTi)
{
    auto width = screenWidth();
    viewBg_ = rowBackground(*this, height);
    labBiaoTi_ = rowLabel(*viewBg_, CGRectMake(14, 15, width - 14, 15), biaoTi, 15, 51);
    labBiaoTi_->setHidden(biaoTi.empty());
    imgvLine_ = imageIn(*viewBg_, CGRectMake(14, 44, width - 14, 1), "line");
    // Centred in the part under the title line, not in the whole row: for a height of 140, 44 +
    // (96 - 21) / 2 = 81.5.
    imgvJianTou_ = arrow(*viewBg_, 44 + (height - 44 - 21) / 2);
    labNameAndMobile_ = labXXAddress_ = labDefault_ = nullptr;
    labNoAddress_ = nullptr;
    // One filled part of these four is enough to show the address; name and mobile do not count.
    bool hasParts = neiRong.is_object()
        && !(JsonField::plainDescription(neiRong, "provinceName").empty()
            && JsonField::plainDescription(neiRong, "cityName").empty()
            && JsonField::plainDescription(neiRong, "districtName").empty()
            && JsonField::plainDescription(neiRong, "address").empty());
    if (!hasParts) {
        labNoAddress_ = rowLabel(*viewBg_, CGRectMake(14, 59, width - 60, 14), "请先填写收货地址", 14, 153);
        return;
    }
    labNameAndMobile_ = rowLabel(*viewBg_, CGRectMake(14, 59, width - 60, 18),
        JsonField::plainDescription(neiRong, "name") + "     " + JsonField::plainDescription(neiRong, "mobile"), 15,
        102);
    bool isDefault = isTrue(neiRong, "isDefault");
    // The blanks belong to the measured text, so the label's height allows for a line they push
    // over.
    auto shown = (isDefault ? defaultPrefix() : std::string()) + fullAddress(neiRong);
    labXXAddress_ = rowLabel(*viewBg_, CGRectMake(14, 89, width - 60, addressHeight(shown)), shown, 13, 153);
    labXXAddress_->numberOfLines = 0;
    labXXAddress_->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    if (!isDefault)
        return;
    // Added after the address label so that it lies over the blanks, beside the first line of
    // text.
    auto red = rgb(239, 48, 48);
    labDefault_ = labelIn(*viewBg_, CGRectMake(14, 90, 26, 13), "默认", UIFont::systemFontOfSize(10), red);
    labDefault_->setTextAlignment(NSTextAlignment::Center);
    labDefault_->layer()->borderColor = red;
    labDefault_->layer()->borderWidth = 0.5;
    labDefault_->layer()->cornerRadius = 1;
}
