#include "src/ui/base/TLFTableViewCell.h"

#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFTableViewCell,
    TULO_CLASS_METHOD("getCellHeight:Type:", [](const Values&) -> Value { return 0.0; }),
    TULO_CLASS_METHOD("getCellHeightModel:Type:", [](const Values&) -> Value { return 0.0; }))

namespace {

constexpr long long lineTag = 99807;
constexpr long long gapTag = 99808;

Ref<UIColor> grey(double level) { return UIColor::colorWithRed(level / 255.0, level / 255.0, level / 255.0, 1); }

}

double TLFTableViewCell::getCellHeight(const Json& data) { return getCellHeight(data, 0); }

double TLFTableViewCell::getCellHeight(const Json&, long) { return 0; }

double TLFTableViewCell::getCellHeightModel(const Ref<NSObject>& model) { return getCellHeightModel(model, 0); }

double TLFTableViewCell::getCellHeightModel(const Ref<NSObject>&, long) { return 0; }

void TLFTableViewCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::whiteColor());
    contentView()->setBackgroundColor(UIColor::whiteColor());
}

double TLFTableViewCell::heightFromClass(const std::string& selector, const Value& argument) const
{
    // A subclass may replace the one-argument form or the form with a type; the one-argument form of the base
    // asks the form with type 0, which is found from the cell's class upward too.
    auto& registry = ClassRegistry::shared();
    Value height;
    bool found = false;
    for (auto* info = registry.find(className()); info && info->name != staticClassName();
         info = registry.superclassOf(*info)) {
        if (auto method = info->classMethods.find(selector); method != info->classMethods.end()) {
            height = method->second({ argument });
            found = true;
            break;
        }
    }
    if (!found)
        height = registry.perform(className(), selector + "Type:", { argument, Value(0) });
    auto* json = height.json();
    return json && json->is_number() ? json->get<double>() : 0;
}

void TLFTableViewCell::setupCell(const Json& data) { setupCell(data, heightFromClass("getCellHeight:", data)); }

void TLFTableViewCell::setupCellModel(const Ref<NSObject>& model)
{
    setupCellModel(model, heightFromClass("getCellHeightModel:", model ? Value(model) : Value()));
}

void TLFTableViewCell::setupCell(const Json& data, double height)
{
    if (data.is_object() && !data.empty() && height != 0)
        return;
    auto subviews = this->subviews();
    for (auto& subview : subviews)
        subview->removeFromSuperview();
}

void TLFTableViewCell::setupCellModel(const Ref<NSObject>& model, double height)
{
    if (model && height != 0)
        return;
    auto subviews = this->subviews();
    for (auto& subview : subviews)
        subview->removeFromSuperview();
}

void TLFTableViewCell::removeSubViews()
{
    auto subviews = contentView()->subviews();
    for (auto& subview : subviews)
        subview->removeFromSuperview();
}

void TLFTableViewCell::showBottomBand(long long tag, bool show, const CGRect& frame, const Ref<UIColor>& color)
{
    Ref<UIView> band;
    for (auto& subview : contentView()->subviews()) {
        if (subview->tag == tag) {
            band = subview;
            break;
        }
    }
    if (!band && !show)
        return;
    if (!band) {
        band = TLBView::getWithFrame(frame);
        band->tag = tag;
        band->setBackgroundColor(color);
        contentView()->addSubview(band);
    }
    band->setHidden(!show);
}

void TLFTableViewCell::showViewline(bool show, double rowHeight)
{
    auto screen = UIScreen::mainScreen();
    double pixel = 1 / screen->scale();
    showBottomBand(
        lineTag, show, CGRectMake(10, rowHeight - pixel, screen->bounds().size.width - 10, pixel), grey(230));
}

void TLFTableViewCell::showViewGapSpace(bool show, double rowHeight)
{
    showBottomBand(
        gapTag, show, CGRectMake(0, rowHeight - 10, UIScreen::mainScreen()->bounds().size.width, 10), grey(242));
}

void TLFTableViewCell::stopTimer() { }

void TLFTableViewCell::setCellType(long) { }
