/*
 * Builds the subviews of a table row once, then fills and places them for each activity handed in.
 * The static height calculation is shared: the fill step positions the parts below the banner from
 * it, and a caller can size the row from it without having a cell. initWithStyle has to run first,
 * because filling uses the views it creates; two of them are found again by tag, not through a
 * field.
 */
#include "src/home/activities/TLMingPinZheKouCell.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

TULO_REGISTER_CLASS(TLMingPinZheKouCell)

double TLMingPinZheKouCell::pictureHeight(const Json& item, double screenWidth)
{
    // The fallback ratio gives 100 points on a screen 320 wide.
    double standard = screenWidth * 10 / 32;
    auto size = JsonField::text(item, "lengthAndWidth");
    auto comma = size.find(',');
    // Without a comma there are no two numbers to read, which also covers a missing or empty size.
    if (comma == std::string::npos)
        return standard;
    double width = std::strtod(size.substr(0, comma).c_str(), nullptr);
    double height = std::strtod(size.substr(comma + 1).c_str(), nullptr);
    // Scales the height by the same factor as the width: "640,300" on a screen 320 wide gives 300
    // × 320 / 640 = 150.
    double scaled = height * screenWidth / width;
    // strtod yields 0 for text that is no number, so a zero width makes the quotient infinite or
    // NaN and a zero height makes it 0; these fall back to the standard height.
    return std::isfinite(scaled) && scaled > 0 ? scaled : standard;
}

void TLMingPinZheKouCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    setBackgroundColor(UIColor::clearColor());
    opaque = false;
    auto content = contentView();
    content->setBackgroundColor(UIColor::whiteColor());

    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(content->bounds());
    // The caps of 11 keep the picture's edges unstretched when the row grows.
    if (auto picture = UIImage::imageNamed("dapadang_bj"))
        background->setImage(picture->stretchableImageWithLeftCapWidth(11, 11));
    background->tag = backgroundTag;
    content->addSubview(background);

    bgImageView = TLBImageView::getWithFrame(CGRectZero);
    content->addSubview(bgImageView);

    // Both tags are added after the banner and so are drawn over it. They only display text: with
    // interaction off, a tap on them isn't taken by the button.
    auto tagButton = [&](const CGRect& frame, const char* colour, const Ref<UIColor>& titleColour) {
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(frame);
        button->setBackgroundColor(TLBExtension::tlColorWithHexString(colour));
        button->setTitleColor(titleColour, UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        button->userInteractionEnabled = false;
        content->addSubview(button);
        return button;
    };
    timerBtn = tagButton(CGRectMake(0, 0, 78, 24), "FFD135", ControlStyle::rgbColor(51, 51, 51));
    timerBtn->setContentEdgeInsets(UIEdgeInsetsMake(2, 0, 0, 0));
    cuXiaoYuBtn = tagButton(CGRectMake(0, 24, 78, 24), "DC4950", UIColor::whiteColor());

    line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRectZero);
    line->setImage(UIImage::imageNamed("line"));
    content->addSubview(line);

    nameLable = std::make_shared<UILabel>();
    nameLable->initWithFrame(CGRectZero);
    nameLable->setBackgroundColor(UIColor::clearColor());
    nameLable->setFont(UIFont::systemFontOfSize(15));
    nameLable->setTextColor(ControlStyle::rgbColor(51, 51, 51));
    content->addSubview(nameLable);

    auto longLabel = std::make_shared<UILabel>();
    longLabel->initWithFrame(CGRectZero);
    longLabel->setBackgroundColor(UIColor::clearColor());
    longLabel->opaque = false;
    longLabel->setTextAlignment(NSTextAlignment::Right);
    longLabel->setFont(UIFont::systemFontOfSize(15));
    longLabel->setTextColor(ControlStyle::rgbColor(199, 0, 0));
    longLabel->setLineBreakMode(NSLineBreakMode::ByClipping);
    // Stays hidden until an activity brings a text for it.
    longLabel->setHidden(true);
    longLabel->tag = longLabelTag;
    content->addSubview(longLabel);

    huiBgLable = std::make_shared<UILabel>();
    huiBgLable->initWithFrame(CGRectZero);
    huiBgLable->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    content->addSubview(huiBgLable);
}

void TLMingPinZheKouCell::initMingPinZheKouMDict(const Json& item, const std::string& time)
{
    mingPinZheKouMDict = item;
    double width = ControlStyle::screenWidth();
    // Everything below the banner is offset by this height, so it is worked out again for each
    // activity.
    double height = pictureHeight(item, width);
    auto content = contentView();
    if (auto background = content->viewWithTag(backgroundTag))
        background->setFrame(CGRectMake(0, 0, width, height + 36));

    auto picture = JsonField::text(item, "activityImgUrl");
    if (!picture.empty()) {
        bgImageView->setFrame(CGRectMake(0, 0, width, height));
        bgImageView->setCommonContentMode(UIViewContentMode::ScaleToFill);
        bgImageView->setImageURL(picture);
    }

    timerBtn->setFrame(CGRectMake(0, 0, 78, 24));
    timerBtn->setTitle(time, UIControlState::Normal);
    // value() throws on JSON that is not an object, hence the check first; such an item counts as
    // type 0 and keeps its countdown visible.
    auto type = item.is_object() ? JsonDescription::intValue(item.value("activityType", Json())) : 0;
    // The same two types that TLMingPinZheKouTimer keeps in its list whatever time is left, so a
    // countdown would say nothing.
    timerBtn->setHidden(type == 49 || type == 50);

    auto tag = JsonField::text(item, "activityTag");
    // Set on every fill, since a reused row may still carry the state of the previous activity.
    cuXiaoYuBtn->setHidden(tag.empty());
    if (!tag.empty())
        cuXiaoYuBtn->setTitle(Text::substringToIndex(tag, tagLength), UIControlState::Normal);

    line->setFrame(CGRectMake(0, height, width, 1));
    auto name = JsonField::text(item, "activityName");
    if (!name.empty())
        nameLable->setText(name);
    // On a width of 320 the name spans 10 to 185 and the right-hand text 190 to 310, so the two
    // never overlap.
    nameLable->setFrame(CGRectMake(10, height, width - 145, 35));

    if (auto longLabel = std::dynamic_pointer_cast<UILabel>(content->viewWithTag(longLabelTag))) {
        auto text = JsonField::text(item, "longLabel");
        longLabel->setHidden(text.empty());
        if (!text.empty()) {
            longLabel->setText(text);
            longLabel->setFrame(CGRectMake(width - 130, height, 120, 35));
        }
    }
    huiBgLable->setFrame(CGRectMake(0, height + 35, width, 11));
}
