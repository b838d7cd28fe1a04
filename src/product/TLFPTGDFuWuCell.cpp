/*
 * Lays out service names from left to right and works out the row height in the same pass.
 * layServices serves both uses: with a cell it adds the views, with null it only measures, so the
 * two heights cannot drift apart. handleData takes the first path and heightWithModel the second.
 */
#include "src/product/TLFPTGDFuWuCell.h"

#include "src/product/TLMPTGDFuWuData.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFPTGDFuWuCell)

namespace {

constexpr long long fuWuSupermarketShop = 1;
constexpr double fuWuLineStep = 17;

}

double TLFPTGDFuWuCell::layServices(const TLMPTGDFuWuData& data, TLFPTGDFuWuCell* building)
{
    bool supermarket = data.enumShopType == fuWuSupermarketShop;
    double screenW = ControlStyle::screenWidth();
    if (building) {
        building->contentView()->setBackgroundColor(
            supermarket ? ControlStyle::rgbColor(255, 246, 243) : UIColor::whiteColor());
        if (supermarket)
            building->contentView()->addSubview(
                TLBImageView::getWithFrame(CGRectMake(10, 10, 80, 15), UIImage::imageNamed("logo_supermarket")));
    }
    double x = 10;
    double y = supermarket ? 35 : 0;
    auto font = UIFont::systemFontOfSize(11);
    auto grey = ControlStyle::rgbColor(162, 164, 166);
    for (const auto& service : data.aryService) {
        if (!service)
            continue;
        // Must be measured with the font the label uses, since the label gets exactly this width.
        double w = TextMetrics::sizeWithFont(service->serviceName, font).width;
        // A name too wide even for a fresh line still moves down, leaving the line above empty.
        if (x + 12 + 5 + w >= screenW - 10) {
            x = 10;
            y += fuWuLineStep;
        }
        if (building) {
            const char* icon = service->serviceSort == 0 ? "icon_xiaoxi"
                : supermarket                             ? "icon_duigou_small2"
                                                          : "icon_duigou_small";
            building->contentView()->addSubview(
                TLBImageView::getWithFrame(CGRectMake(x, y, 12, 12), UIImage::imageNamed(icon)));
            building->contentView()->addSubview(
                TLBLabel::getWithFrame(CGRectMake(x + 17, y, w, 12), service->serviceName, grey, font));
        }
        x += 17 + w + 10;
    }
    // Five such names in a plain row give 17 + 24 = 41; a single supermarket line gives 35 + 24 =
    // 59.
    return y + 24;
}

void TLFPTGDFuWuCell::handleData(const Ref<NSObject>& data)
{
    if (data == idModel)
        return;
    idModel = data;
    // Walks a copy, because removing a view changes the list being walked.
    for (auto view : std::vector<Ref<UIView>>(contentView()->subviews()))
        view->removeFromSuperview();
    if (auto model = std::dynamic_pointer_cast<TLMPTGDFuWuData>(data))
        fltCellHeight = layServices(*model, this);
}

double TLFPTGDFuWuCell::cellHeightWithModel(const Ref<NSObject>& data)
{
    if (data && data == idModel)
        return fltCellHeight;
    fltCellHeight = heightWithModel(data);
    return fltCellHeight;
}

double TLFPTGDFuWuCell::heightWithModel(const Ref<NSObject>& data)
{
    auto model = std::dynamic_pointer_cast<TLMPTGDFuWuData>(data);
    // Data of another kind gets 24, the same as a plain row without services.
    return model ? layServices(*model, nullptr) : 24;
}
