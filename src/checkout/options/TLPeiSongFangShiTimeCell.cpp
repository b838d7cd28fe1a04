/*
 * Draws one calendar day and turns a tap on a slot into a new state list for the listener.
 * initWithStyle creates all three buttons with tags 0 to 2, and initTimeCell places as many as the
 * day needs and fills selected in the same order, so a tag is also an index into selected.
 * slotTapped rewrites that list and calls the virtual report, which is the one step the derived
 * cell changes. The images are not touched on a tap; they follow when the listener reloads and the
 * row is built again.
 */
#include "src/checkout/options/TLPeiSongFangShiTimeCell.h"

#include "src/checkout/options/DeliveryRecords.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <vector>

TULO_REGISTER_CLASS(TLPeiSongFangShiTimeCell)
TULO_REGISTER_CLASS(TLPeiSongFangShiXianShiDaTimeCell)

using namespace DeliveryRecords;

TLPeiSongFangShiTimeCell::TLPeiSongFangShiTimeCell() = default;

TLPeiSongFangShiTimeCell::~TLPeiSongFangShiTimeCell() = default;

void TLPeiSongFangShiTimeCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    bgView = std::make_shared<UIView>();
    bgView->initWithFrame(CGRectZero);
    bgView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(bgView);
    dateStr = labelIn(*bgView, CGRectZero, "", UIFont::systemFontOfSize(12), grey(51));
    long long tag = 0;
    // The loop runs over the addresses of the members, so the assignment fills the members
    // themselves.
    for (auto* button : { &one_Btn, &two_Btn, &three_Btn }) {
        *button = UIButton::buttonWithType(UIButtonType::Custom);
        (*button)->tag = tag++;
        (*button)->addTarget(
            self<TLPeiSongFangShiTimeCell>(), &TLPeiSongFangShiTimeCell::slotTapped, UIControlEvents::TouchUpInside);
        bgView->addSubview(*button);
    }
    line = imageIn(*bgView, CGRectZero, "line");
}

void TLPeiSongFangShiTimeCell::initTimeCell(const Json& day, long type, const Json& states, long index)
{
    flag = index;
    auto width = DeviceProfile::shared().screenWidth;
    if (day.is_object()) {
        bgView->setFrame(CGRectMake(0, 0, width, 50));
        dateStr->setText(JsonField::plainDescription(day, "dateStr"));
        selected = Json::array();
        std::vector<double> xs;
        double dateX = 0;
        // Each slot count has its own columns for the date and the buttons. With no slots or more
        // than three, xs stays empty: the date gets no frame and no button is placed.
        switch (type) {
        case 3:
            dateX = 14;
            xs = { 104, 185, 266 };
            break;
        case 2:
            dateX = 20;
            xs = { 148, 264 };
            break;
        case 1:
            dateX = 50;
            xs = { 230 };
            break;
        default:
            break;
        }
        if (!xs.empty())
            dateStr->setFrame(CGRectMake(dateX, 22, 60, 14));
        auto slotCount = count(day, "slots");
        Ref<UIButton> buttons[] = { one_Btn, two_Btn, three_Btn };
        for (size_t slot = 0; slot < xs.size(); ++slot) {
            if (type >= 2 && slot >= slotCount)
                break;
            // A state that is absent or not a string is read as "", and the next line turns
            // anything but "0" and "Y" into "N".
            auto given = states.is_array() && slot < states.size() && states[slot].is_string()
                ? states[slot].get<std::string>()
                : std::string();
            auto state = given == "0" || given == "Y" ? given : std::string("N");
            auto& button = buttons[slot];
            button->setImage(
                UIImage::imageNamed(state == "0" ? "rlbkx" : (state == "Y" ? "rlyx" : "rlkx")), UIControlState::Normal);
            // A slot that is not available takes no touches, so it cannot become the sender of a
            // tap.
            button->userInteractionEnabled = state != "0";
            button->setFrame(CGRectMake(xs[slot], 12, 31, 31));
            selected.push_back(state);
        }
    }
    line->setFrame(CGRectMake(0, 49, width, 1));
}

void TLPeiSongFangShiTimeCell::slotTapped(UIControl& sender)
{
    // The listener may close the sheet that shows this row, so a reference is held until report
    // has returned.
    auto protectedSelf = self<TLPeiSongFangShiTimeCell>();
    // Tapping slot 1 of ["0","N","Y"] gives ["0","Y","N"]. Unavailable slots keep their "0", and a
    // tap on the chosen slot leaves it chosen.
    for (size_t index = 0; index < selected.size(); ++index) {
        if (selected[index] != "0")
            selected[index] = static_cast<long long>(index) == sender.tag ? "Y" : "N";
    }
    report();
}

void TLPeiSongFangShiTimeCell::report()
{
    if (auto listener = delegate.lock())
        listener->changeTime(selected, flag);
}

// Only the derived cell's own listener is told; the delegate of the base class is not called from
// here.
void TLPeiSongFangShiXianShiDaTimeCell::report()
{
    if (auto listener = xianShiDaDelegate.lock())
        listener->changeXianShiDaTime(selected, flag);
}
