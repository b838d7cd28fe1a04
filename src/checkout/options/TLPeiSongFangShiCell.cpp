/*
 * Draws one option row: the subviews are made once without a size, then each record gives frames
 * and text to the parts it needs. The record's kind decides the title and whether a store name or
 * a calendar button joins it. Taps on a calendar button go to the weakly held delegate, while the
 * round mark only shows a state that the record or a caller sets. initWithStyle has to run before
 * initCell or setselectbutton, because both use the subviews it makes.
 */
#include "src/checkout/options/TLPeiSongFangShiCell.h"

#include "src/checkout/options/DeliveryRecords.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLPeiSongFangShiCell)

using namespace DeliveryRecords;

TLPeiSongFangShiCell::TLPeiSongFangShiCell() = default;

TLPeiSongFangShiCell::~TLPeiSongFangShiCell() = default;

void TLPeiSongFangShiCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    bgView = std::make_shared<UIView>();
    bgView->initWithFrame(CGRectZero);
    bgView->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(bgView);
    // Subviews start with a zero frame, so a part stays invisible until initCell finds a reason to
    // place it.
    lineView = imageIn(*bgView, CGRectZero, "line");
    selectBtn = UIButton::buttonWithType(UIButtonType::Custom);
    selectBtn->setImage(UIImage::imageNamed("white_round"), UIControlState::Normal);
    selectBtn->setImage(UIImage::imageNamed("red_round"), UIControlState::Selected);
    // The mark takes no touches, so a tap on it counts as a tap on the row and the table does the
    // choosing.
    selectBtn->userInteractionEnabled = false;
    bgView->addSubview(selectBtn);
    myLab = labelIn(*bgView, CGRectZero, "", UIFont::systemFontOfSize(13), grey(51));
    storeName = labelIn(*bgView, CGRectZero, "", UIFont::systemFontOfSize(14), grey(153));
    storeName->numberOfLines = 0;
    storeNameTiShi = labelIn(*bgView, CGRectZero, "", UIFont::systemFontOfSize(13), rgb(235, 70, 70));
    riliView = imageIn(*bgView, CGRectZero, "rili");
    // A clear button lies over the small calendar icon to give the finger a larger target. It is
    // added after riliView, which puts it in front.
    yuNengButton = UIButton::buttonWithType(UIButtonType::Custom);
    yuNengButton->setBackgroundColor(UIColor::clearColor());
    yuNengButton->addTarget(
        self<TLPeiSongFangShiCell>(), &TLPeiSongFangShiCell::yuNengTapped, UIControlEvents::TouchUpInside);
    bgView->addSubview(yuNengButton);
    xianShiDaButton = UIButton::buttonWithType(UIButtonType::Custom);
    xianShiDaButton->setBackgroundColor(UIColor::clearColor());
    xianShiDaButton->addTarget(
        self<TLPeiSongFangShiCell>(), &TLPeiSongFangShiCell::xianShiDaTapped, UIControlEvents::TouchUpInside);
    bgView->addSubview(xianShiDaButton);
}

// Changes the mark alone, without a new layout. A later initCell sets it again from the record
// when that has a "selected" value.
void TLPeiSongFangShiCell::setselectbutton(bool selected) { selectBtn->setSelected(selected); }

void TLPeiSongFangShiCell::initCell(
    const Json& option, double height, bool isLine, int type, const std::string& isTuloPickingUp)
{
    if (!option.is_object())
        return;
    auto width = DeviceProfile::shared().screenWidth;
    bgView->setFrame(CGRectMake(0, 0, width, height));
    // Without a "selected" value the mark's frame and state are left alone; any value other than
    // "Y" places it unselected.
    if (auto selected = JsonField::plainDescription(option, "selected"); !selected.empty()) {
        selectBtn->setFrame(CGRectMake(21, 12, 19, 19));
        selectBtn->setSelected(selected == "Y");
    }
    // Frame and text are set together, and callers pass only non-empty text, so a record without a
    // label leaves the title untouched.
    auto title = [&](const std::string& text) {
        myLab->setFrame(CGRectMake(60, 15, width, 13));
        myLab->setText(text);
    };
    auto label = JsonField::plainDescription(option, "label");
    switch (type) {
    case 1: {
        shippingMethod = JsonField::plainDescription(option, "shippingMethod");
        auto name = JsonField::plainDescription(option, "shippingMethodName");
        // With pick-up in force this overrides the record's own "selected": the row whose method
        // is pickingUpMethod is marked and other methods are unmarked, even one that says "Y".
        if (isTuloPickingUp == "Y")
            selectBtn->setSelected(shippingMethod == pickingUpMethod);
        if (!name.empty()) {
            auto freight = option.value("shippingFreight", Json());
            // A freight of 0.5 is a charge too: the decimal value is compared, a non-number reading as zero.
            if (decimalValue(freight) != Decimal::zero())
                title(name + " (运费 ¥" + TLBMoneyCompute::readableAmount(option, "shippingFreight") + ")");
            else
                title(name + " (免运费)");
        }
        // Only the pick-up method goes on to look for a store; shippingMethod is already stored by
        // now, also for the other methods.
        if (shippingMethod != pickingUpMethod)
            break;
        // The first selected store ends the search, even when its name is empty. The name is
        // measured for wrapping at the screen width less 83, so 292 points on a 375-point screen,
        // and its height sets the label's.
        if (auto* stores = list(option, "tuloStoreList")) {
            for (auto& store : *stores) {
                if (!isY(store, "selected"))
                    continue;
                if (auto nameOfStore = JsonField::plainDescription(store, "storeName"); !nameOfStore.empty()) {
                    auto size = TLBUITools::getTextFrameWithText(nameOfStore, UIFont::systemFontOfSize(14),
                        CGSizeMake(width - 83, 2000), NSLineBreakMode::ByWordWrapping);
                    storeName->setFrame(CGRectMake(60, 34, width, size.height));
                    storeName->setText(nameOfStore);
                }
                break;
            }
        }
        break;
    }
    case 2:
        if (label.empty())
            break;
        title(label);
        if (JsonField::plainDescription(option, "code") == "SLOT") {
            // On a 375-point screen the icon spans 333 to 350 and the button 308 to 375, 42 points
            // high, so the button covers the icon with room around it.
            riliView->setFrame(CGRectMake(width - 42, 12, 17, 16));
            yuNengButton->setFrame(CGRectMake(width - 67, 0, 67, 42));
        }
        break;
    case 3:
        if (label.empty())
            break;
        title(label);
        if (JsonField::plainDescription(option, "code") == "XSD") {
            riliView->setFrame(CGRectMake(width - 42, 12, 17, 16));
            xianShiDaButton->setFrame(CGRectMake(width - 67, 0, 67, 42));
        }
        // This runs whatever the option's code is. A selected slot replaces the 67-point button
        // frame with a 40-point one, 335 to 375 on a 375-point screen, and several selected slots
        // give the same result as one.
        forEachSlot(option, [&](const Json&, size_t, const Json& slot) {
            if (isY(slot, "selected")) {
                xianShiDaButton->setFrame(CGRectMake(width - 40, 0, 40, 40));
                xianShiDaButton->setSelected(true);
            }
        });
        break;
    case 4:
        if (!label.empty())
            title(label);
        break;
    default:
        break;
    }
    // The line starts at 60, level with the title, and runs to the right edge.
    if (isLine)
        lineView->setFrame(CGRectMake(60, 0, width - 60, 1));
}

void TLPeiSongFangShiCell::yuNengTapped(UIControl&)
{
    // The listener may rebuild the table and drop this cell during the call, so a strong reference
    // holds it until the handler returns. When the delegate is gone the tap does nothing.
    auto protectedSelf = self<TLPeiSongFangShiCell>();
    if (auto listener = delegate.lock())
        listener->yuNengTimeBtn();
}

void TLPeiSongFangShiCell::xianShiDaTapped(UIControl&)
{
    auto protectedSelf = self<TLPeiSongFangShiCell>();
    if (auto listener = delegate.lock())
        listener->xianShiDaBtn();
}
