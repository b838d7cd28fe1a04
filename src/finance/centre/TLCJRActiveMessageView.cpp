/*
 * Builds one activity line from a single record when the view is initialised. The record is first
 * narrowed to the known classes; for another object the texts are empty and the height is 0. The
 * measured width of the tag then picks the layout, so measuring comes before either label is
 * placed.
 */
#include "src/finance/centre/TLCJRActiveMessageView.h"

#include "src/finance/centre/FinanceActiveTitleModel.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"

#include <algorithm>
#include <limits>

TULO_REGISTER_CLASS(TLCJRActiveMessageView)

namespace {

// Points: a tag this wide or wider puts the description on its own line.
constexpr double longTagWidth = 100;

// The class test is for exact names, so a subclass of a listed model is not accepted. The pointer
// returned is borrowed from `activity`, and is null for a null or foreign object.
const FinanceActiveTitleModel* familyActivity(const Ref<NSObject>& activity)
{
    if (!activity)
        return nullptr;
    for (const char* name :
        { "TLMGuShouGaiShuActiveTitleModel", "TLMP2PGaiShuActiveTitleModel", "TLMPJGaiShuActiveTitleModel" }) {
        if (activity->isMemberOfClass(name))
            return dynamic_cast<const FinanceActiveTitleModel*>(activity.get());
    }
    return nullptr;
}

}

void TLCJRActiveMessageView::initWithFrame(const CGRect& frame, const Ref<NSObject>& activity)
{
    const auto* model = familyActivity(activity);
    auto tag = model ? model->atShortName : std::string();
    auto color = model ? model->atColor : std::string();
    auto description = model ? model->atName : std::string();
    auto height = model ? model->fltHeight : 0.0;
    UIView::initWithFrame(CGRect { frame.origin.x, frame.origin.y, frame.size.width, height });

    auto tagWidth = TLBUITools::getTextFrameWithText(tag, UIFont::systemFontOfSize(10),
        CGSize { std::numeric_limits<double>::max(), 12 }, NSLineBreakMode::ByCharWrapping)
                        .width;
    CGPoint descriptionOrigin { tagWidth + 25, 15 };
    // A tag measured at 60 puts the description at (85, 15), to its right. From 100 on it goes to
    // (15, 30), under the tag; a tag of 300 on a 320-point screen is cut to 240, which makes its
    // label 242 wide.
    if (tagWidth >= longTagWidth) {
        tagWidth = std::min(tagWidth, financeScreenWidth() - 80);
        descriptionOrigin = CGPoint { 15, 30 };
    }
    // A colour the activity leaves out or sends broken gives the store's red tag, not a black one.
    auto tagColor = TLBExtension::tlColorWithHexString(color, ControlStyle::red());
    leftActive = TLBLabel::getWithFrame(
        CGRect { 15, 16, tagWidth + 2, 12 }, tag, tagColor, UIFont::fontWithName("Arial", 10), NSTextAlignment::Center);
    leftActive->layer()->borderColor = tagColor;
    leftActive->layer()->borderWidth = 0.5;
    leftActive->layer()->cornerRadius = 2;
    addSubview(leftActive);

    rightActive = TLBLabel::getWithFrame(
        CGRect { descriptionOrigin.x, descriptionOrigin.y, frame.size.width - descriptionOrigin.x, height - 8 },
        description, ControlStyle::rgbColor(102, 102, 102), UIFont::fontWithName("Arial", 12));
    // Zero lifts the line limit. It is set before sizeToFit so that the fitted height covers the
    // wrapped lines.
    rightActive->numberOfLines = 0;
    rightActive->sizeToFit();
    addSubview(rightActive);
}
