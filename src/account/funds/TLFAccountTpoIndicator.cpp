/*
 * Draws the strip from three parallel vectors, titleLabels, lines and circles, with one entry per
 * title in each. addAllSubView fills them together and setIntStep only recolours them, so the
 * views are built once and a change of stage is cheap. The vectors must keep the same length,
 * because setIntStep indexes all three by the count of titles.
 */
#include "src/account/funds/TLFAccountTpoIndicator.h"

#include "src/account/funds/FundsSupport.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFAccountTpoIndicator)

void TLFAccountTpoIndicator::initWithFrame(const CGRect& frame, const std::vector<std::string>& titles)
{
    UIView::initWithFrame(
        CGRectMake(frame.origin.x, frame.origin.y, UIScreen::mainScreen()->bounds().size.width, height));
    setBackgroundColor(UIColor::whiteColor());
    addAllSubView(titles);
    setIntStep(1);
}

void TLFAccountTpoIndicator::addAllSubView(const std::vector<std::string>& titles)
{
    aryTittle = titles;
    // The old views leave the strip before the vectors forget them; clearing alone would leave
    // them on screen, held by their parent.
    for (auto& label : titleLabels)
        label->removeFromSuperview();
    for (auto& line : lines)
        line->removeFromSuperview();
    for (auto& circle : circles)
        circle->removeFromSuperview();
    titleLabels.clear();
    lines.clear();
    circles.clear();
    // Without titles the strip stays blank, and the division below never sees 0.
    if (titles.empty())
        return;
    // Four titles on a screen 320 wide give columns of 80, starting at 0, 80, 160 and 240.
    double width = UIScreen::mainScreen()->bounds().size.width / static_cast<double>(titles.size());
    for (size_t i = 0; i < titles.size(); ++i) {
        double x = width * static_cast<double>(i);
        auto title = std::make_shared<UILabel>();
        title->initWithFrame(CGRectMake(x, 19, width, 12));
        title->setText(titles[i]);
        title->setFont(UIFont::systemFontOfSize(12));
        title->setTextAlignment(NSTextAlignment::Center);
        title->setBackgroundColor(UIColor::clearColor());
        addSubview(title);
        titleLabels.push_back(title);
        auto line = std::make_shared<UIView>();
        line->initWithFrame(CGRectMake(x, 47, width, 1));
        addSubview(line);
        lines.push_back(line);
        auto circle = std::make_shared<UILabel>();
        // Centred in its column: (80 - 19) / 2 + 160 puts the third at x 190.5. It is added after
        // the line, which runs through its middle, and so covers it.
        circle->initWithFrame(CGRectMake((width - 19) / 2 + x, 38, 19, 19));
        circle->layer()->cornerRadius = 9;
        // Clips the label's background to the rounded corners.
        circle->setClipsToBounds(true);
        circle->setText(std::to_string(i + 1));
        circle->setTextColor(UIColor::whiteColor());
        circle->setFont(UIFont::systemFontOfSize(12));
        circle->setTextAlignment(NSTextAlignment::Center);
        addSubview(circle);
        circles.push_back(circle);
    }
    // New views have no stage colour yet. This also puts the strip back to step 1, so a caller
    // that replaces the titles has to set its step again.
    setIntStep(1);
}

void TLFAccountTpoIndicator::setIntStep(long step)
{
    _intStep = step;
    for (size_t i = 0; i < titleLabels.size(); ++i) {
        // The index counts from 0 and the step from 1: step 2 colours indices 0 and 1 green and
        // the rest grey. The cast keeps the comparison signed, so a step of 0 or below leaves
        // everything grey.
        auto colour = static_cast<long>(i) < step ? FundsSupport::rgb(58, 161, 26) : FundsSupport::rgb(210, 210, 210);
        titleLabels[i]->setTextColor(colour);
        lines[i]->setBackgroundColor(colour);
        circles[i]->setBackgroundColor(colour);
    }
}
