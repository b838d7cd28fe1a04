/*
 * Draws a countdown as three black boxes at x 0, 25 and 50, with colon labels in the gaps at 15
 * and 40. The boxes are created in initWithFrame, which must run before setText because setText
 * writes through them. The colons never change, so no reference to them is kept.
 */
#include "src/orders/list/TLOrderTimeLab.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"

#include <sstream>
#include <vector>

TULO_REGISTER_CLASS(TLOrderTimeLab)

namespace {

Ref<TLBLabel> countdownPart(double x, double width, const std::string& text, bool isBox)
{
    using namespace OrderDetailLayout;
    auto part = label(CGRectMake(x, 0, width, 15), text, isBox ? UIColor::whiteColor() : UIColor::blackColor(),
        isBox ? 12 : 13);
    part->setTextAlignment(NSTextAlignment::Center);
    part->adjustsFontSizeToFitWidth = true;
    if (isBox) {
        part->setBackgroundColor(UIColor::blackColor());
        part->layer()->cornerRadius = 2;
        part->layer()->borderWidth = 1;
        part->layer()->masksToBounds = true;
    }
    return part;
}

}

void TLOrderTimeLab::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    labHour = countdownPart(0, 15, "00", true);
    labMinute = countdownPart(25, 15, "00", true);
    labSecond = countdownPart(50, 15, "00", true);
    addSubview(labHour);
    addSubview(countdownPart(15, 10, ":", false));
    addSubview(labMinute);
    addSubview(countdownPart(40, 10, ":", false));
    addSubview(labSecond);
}

// The width and height passed in are dropped because the parts sit at fixed offsets; the last box
// ends at 50 + 15 = 65, inside the 70.
void TLOrderTimeLab::setFrame(const CGRect& frame) { UIView::setFrame(CGRectMake(frame.origin.x, frame.origin.y, 70, 15)); }

void TLOrderTimeLab::setText(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, ':');)
        parts.push_back(part);
    Ref<TLBLabel> boxes[] = { labHour, labMinute, labSecond };
    // Both bounds matter: "01:02:03:04" loses its "04", while "05:09" fills hour and minute and
    // leaves the second box with its former text. An empty text gives no parts and changes
    // nothing.
    for (std::size_t index = 0; index < 3 && index < parts.size(); ++index)
        boxes[index]->setText(parts[index]);
}
