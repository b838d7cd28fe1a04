/*
 * Places a checkout screen's option buttons in wrapping rows and supplies the confirm bar and
 * table that frame them. One layout function serves both blockHeight and addButtons, so a row's
 * reserved height agrees with its buttons as long as both get the same titles and the device's
 * screen width. The table's height leaves room for the confirm bar, so the two must change
 * together.
 */
#include "src/checkout/options/OptionButtonFlow.h"

#include "src/checkout/options/DeliveryRecords.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

namespace OptionButtonFlow {

namespace {

    double measuredWidth(const std::string& title, double screenWidth)
    {
        return TLBUITools::getTextFrameWithText(
            title, UIFont::systemFontOfSize(13), CGSizeMake(screenWidth, 2000), NSLineBreakMode::ByWordWrapping)
            .width;
    }

}

// The sample title is measured with the same font, so the limit follows the font's real metrics.
double buttonWidth(const std::string& title)
{
    auto screenWidth = DeviceProfile::shared().screenWidth;
    auto width = measuredWidth(title, screenWidth);
    return width <= measuredWidth("增值税发", screenWidth) ? 74 : width + 14;
}

std::vector<CGRect> layout(const std::vector<std::string>& titles, double top, double screenWidth)
{
    std::vector<CGRect> frames;
    // x is the right edge of the last button placed in the row, 0 at a row's start.
    double x = 0;
    double y = top;
    for (auto& title : titles) {
        auto width = buttonWidth(title);
        // On a 320 wide screen with 74 wide buttons, x runs 0, 84, 168, 252; the fourth button
        // would need 346, so it starts a new row at top + 43.
        if (x + 10 + width + 10 > screenWidth) {
            y += 33 + 10;
            x = 0;
        }
        frames.push_back(CGRectMake(x + 10, y, width, 33));
        x += 10 + width;
    }
    return frames;
}

double blockHeight(const std::vector<std::string>& titles, double screenWidth)
{
    // back() on an empty list is undefined, so no titles must end here.
    if (titles.empty())
        return 0;
    return layout(titles, 0, screenWidth).back().origin.y + 33;
}

std::vector<Ref<TLBButton>> addButtons(UIView& host, const Json& records, double top,
    const std::function<std::string(const Json&)>& title, const std::function<Json(const Json&)>& parameters,
    const TLBControlAction& action)
{
    std::vector<Ref<TLBButton>> buttons;
    if (!records.is_array())
        return buttons;
    std::vector<std::string> titles;
    for (auto& record : records)
        titles.push_back(title(record));
    // Frames, titles and records share one index, so every record gets a title, even an empty one.
    auto frames = layout(titles, top, DeviceProfile::shared().screenWidth);
    for (size_t index = 0; index < records.size(); ++index) {
        auto button = TLBButton::getTypeB31WithFrame(frames[index], action, titles[index]);
        if (auto label = button->titleLabel())
            label->setFont(UIFont::systemFontOfSize(13));
        button->setTitleColor(DeliveryRecords::grey(102), UIControlState::Normal);
        button->mdicParam() = parameters(records[index]);
        // The selection is read once, when the button is made; a later change to the record must
        // be carried to the button by the caller.
        button->setSelected(DeliveryRecords::isY(records[index], "selected"));
        host.addSubview(button);
        buttons.push_back(button);
    }
    return buttons;
}

Ref<UIView> addConfirmBar(UIView& host, const TLBControlAction& action)
{
    auto& screen = DeviceProfile::shared();
    auto bar = std::make_shared<UIImageView>();
    // The position is in screen measures, so the host should fill the screen from its top left
    // corner.
    bar->initWithFrame(CGRectMake(0, screen.screenHeight - 46, screen.screenWidth, 46));
    if (auto image = UIImage::imageNamed("bar_xia"))
        bar->setImage(image->stretchableImageWithLeftCapWidth(25, 1));
    // An image view ignores touches by default, and its subviews with it; without this the confirm
    // button could not be tapped.
    bar->userInteractionEnabled = true;
    auto confirm = TLBButton::getTypeB20WithFrame(CGRectMake(10, 5, screen.screenWidth - 20, 36), action, "确定");
    if (auto label = confirm->titleLabel())
        label->setFont(UIFont::systemFontOfSize(16));
    confirm->exclusiveTouch = true;
    bar->addSubview(confirm);
    host.addSubview(bar);
    return bar;
}


void showTableAboveConfirmBar(SBViewController& screen)
{
    auto& device = DeviceProfile::shared();
    // The table starts at 64 and ends where the 46 high bar begins: a 480 high screen leaves it
    // 370.
    auto frame = CGRectMake(0, 64, device.screenWidth, device.screenHeight - 64 - 46);
    if (screen.sbTableView) {
        screen.sbTableView->setFrame(frame);
        screen.sbTableView->reloadData();
        return;
    }
    screen.createTableViewWithFrame(frame, UITableViewStyle::Plain, false, false, true);
    // Needed only at creation, since the same table is reused on later calls.
    screen.sbTableView->allowsSelection = false;
}

}
