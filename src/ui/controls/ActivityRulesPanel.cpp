/*
 * Builds a box with a title and rules text whose form depends on the measured height of the text,
 * and switches it between folded and full size. make measures with rulesSize, picks the form with
 * layoutForHeight and adds the two fold buttons only when the text folds. setExpanded then works
 * from the height and views that make stored, and returns the new height so that the caller can
 * move what lies below.
 */
#include "src/ui/controls/ActivityRulesPanel.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr double longRulesHeight = 72;

// The picture is 16 points inside a 30-point button, with 7 on each side, so the area that takes
// the tap is larger than what is seen.
Ref<UIButton> foldButton(const char* imageName, const CGRect& frame, bool expands, const TLBControlAction& action)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(frame);
    button->accessibilityLabel = expands ? "展开" : "收起";
    auto picture = std::make_shared<UIImageView>();
    picture->initWithFrame(CGRectMake(7, 7, 16, 16));
    picture->setImage(UIImage::imageNamed(imageName));
    button->addSubview(picture);
    addControlAction(*button, action, UIControlEvents::TouchUpInside);
    return button;
}

}

// The width must stay equal to that of the rules label in make and setExpanded, or the measured
// height no longer fits the text. At 320 points the label is 255 wide and ends at 270, clear of
// the fold buttons, which start at 282. The measuring box is 1000 points high.
CGSize ActivityRulesPanel::rulesSize(const std::string& rules, double screenWidth)
{
    // Character wrapping: the platform's mode 1.
    return TLBExtension::tlSizeWithFont(rules, UIFont::systemFontOfSize(12), CGSizeMake(screenWidth - 65, 1000), 1);
}

ActivityRulesPanel::Layout ActivityRulesPanel::layoutForHeight(double rulesHeight)
{
    // Tested first, so folding is left for heights strictly between the two limits: 72 gives
    // Button, and a height equal to foldedRulesHeight gives Whole.
    if (rulesHeight >= longRulesHeight)
        return Layout::Button;
    return rulesHeight > foldedRulesHeight ? Layout::Folded : Layout::Whole;
}

ActivityRulesPanel ActivityRulesPanel::make(const std::string& titleText, const std::string& rulesText,
    double screenWidth, const TLBControlAction& expand, const TLBControlAction& collapse)
{
    ActivityRulesPanel panel;
    double h = rulesSize(rulesText, screenWidth).height;
    panel.rulesHeight = h;
    // Button and Whole are built alike here, at full height and without fold buttons; a caller
    // that treats them differently asks layoutForHeight with rulesHeight.
    bool folds = layoutForHeight(h) == Layout::Folded;
    panel.view = std::make_shared<UIView>();
    // The 49 points are the 34 above the rules and 15 below them, so rules 60 high give a panel of
    // 109.
    panel.view->initWithFrame(CGRectMake(0, 0, screenWidth, folds ? foldedHeight : h + 49));
    panel.view->setBackgroundColor(ControlStyle::rgbColor(245, 241, 233));
    panel.title = std::make_shared<UILabel>();
    panel.title->initWithFrame(CGRectMake(15, 10, screenWidth - 65, 14));
    panel.title->setFont(UIFont::systemFontOfSize(13));
    panel.title->setTextColor(ControlStyle::rgbColor(255, 153, 0));
    panel.title->setBackgroundColor(UIColor::clearColor());
    panel.title->setText(titleText);
    panel.view->addSubview(panel.title);
    panel.rules = std::make_shared<UILabel>();
    panel.rules->initWithFrame(CGRectMake(15, 34, screenWidth - 65, folds ? foldedRulesHeight : h));
    panel.rules->setFont(UIFont::systemFontOfSize(12));
    panel.rules->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    panel.rules->setBackgroundColor(UIColor::clearColor());
    panel.rules->numberOfLines = 0;
    panel.rules->setLineBreakMode(NSLineBreakMode::ByCharWrapping);
    panel.rules->setText(rulesText);
    panel.view->addSubview(panel.rules);
    if (folds) {
        panel.expandButton = foldButton("guiZeZhanKai", CGRectMake(screenWidth - 38, 44, 30, 30), true, expand);
        panel.view->addSubview(panel.expandButton);
        // Placed for the expanded panel, where it ends 5 points above the bottom edge (h + 44 of h
        // + 49). The panel starts folded, so the button is hidden until setExpanded shows it.
        panel.collapseButton = foldButton("guiZeShouQi", CGRectMake(screenWidth - 38, h + 14, 30, 30), false, collapse);
        panel.collapseButton->setHidden(true);
        panel.view->addSubview(panel.collapseButton);
    }
    return panel;
}

double ActivityRulesPanel::setExpanded(bool expanded, double screenWidth)
{
    // Panels that do not fold have no buttons and keep their height; one without a view reports 0.
    if (!view || !expandButton || !collapseButton)
        return height();
    auto frame = view->frame();
    // rulesHeight was measured for the width given to make, and the buttons are not moved here, so
    // screenWidth has to be that same width.
    frame.size.height = expanded ? rulesHeight + 49 : foldedHeight;
    view->setFrame(frame);
    rules->setFrame(CGRectMake(15, 34, screenWidth - 65, expanded ? rulesHeight : foldedRulesHeight));
    expandButton->setHidden(expanded);
    collapseButton->setHidden(!expanded);
    return frame.size.height;
}

double ActivityRulesPanel::height() const { return view ? view->frame().size.height : 0; }
