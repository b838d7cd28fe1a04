/*
 * Measures each alert in screen points, then draws it from those numbers. Both layoutOf and paint
 * go through measureAlert, so the rectangles a caller asks for are the ones drawn. paint dims the
 * screen once and walks the presenter's list from oldest to newest, so later alerts cover earlier
 * ones. Coordinates stay in points until toDevice scales them in the painter's calls.
 */
#include "platform/ui/AlertPainter.h"

#include "platform/ui/AlertPresenter.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/KeyboardPainter.h"
#include "platform/ui/LayerPainter.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIActionSheet.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITextField.h"

#include <algorithm>

namespace LayerPainting {

namespace {

    constexpr double alertButtonHeight = 44;
    // Points between the message and the field, and between the field and the buttons.
    constexpr double alertFieldGap = 12;

    // An alert measured for drawing: its texts laid out and where each part stands.
    struct MeasuredAlert {
        bool isSheet { false };
        TextLayout title;
        TextLayout message;
        std::vector<std::string> buttons;
        // True for exactly two buttons outside an action sheet; the buttons then share one row.
        bool sideBySide { false };
        // Title and message with their margins, or 0 when both are empty; what follows the texts
        // is placed from here.
        double textHeight { 0 };
        Ref<UITextField> field;
        AlertLayout layout;
    };

    // Leaves 16 points free on each side, so a 270-point alert wraps its text at 238. paint starts
    // the text at left + 16 and relies on this margin.
    TextLayout alertTextBlock(const std::string& text, const Ref<UIFont>& font, double width)
    {
        TextLayout::Options options;
        options.width = width - 32;
        options.alignment = NSTextAlignment::Center;
        return TextLayout(text, font, options);
    }

    MeasuredAlert measureAlert(PresentedAlert& alert, CGSize screen, bool isOnTop)
    {
        MeasuredAlert measured;
        // The concrete type picks the look. A sheet leaves 8 points on each side, 304 wide on a
        // 320-point screen, while an alert is 270 wide on any screen.
        measured.isSheet = dynamic_cast<UIActionSheet*>(&alert) != nullptr;
        bool isSheet = measured.isSheet;
        double width = isSheet ? screen.width - 16 : 270;
        measured.title = alertTextBlock(
            alert.alertTitle(), isSheet ? UIFont::systemFontOfSize(13) : UIFont::boldSystemFontOfSize(17), width);
        measured.message = alertTextBlock(alert.alertMessage(), UIFont::systemFontOfSize(13), width);
        measured.buttons = alert.alertButtonTitles();
        measured.sideBySide = !isSheet && measured.buttons.size() == 2;
        measured.field = isSheet ? nullptr : alert.alertTextField();
        // Twenty points stand above the title and twenty below the last text, with 4 more before a
        // message that has lines. A title 20 high and a message 16 high give 20 + 20 + 4 + 16 + 20
        // = 80. paint repeats the 20 and the 4 when it places the texts.
        double textHeight = 20 + measured.title.size().height
            + (measured.message.lines().empty() ? 0 : 4 + measured.message.size().height) + 20;
        if (alert.alertTitle().empty() && alert.alertMessage().empty())
            textHeight = 0;
        measured.textHeight = textHeight;
        CGSize fieldSize = measured.field ? measured.field->bounds().size : CGSizeMake(0, 0);
        double fieldHeight = measured.field ? fieldSize.height + alertFieldGap : 0;
        // Two buttons take 44 points in an alert but 88 in a sheet, where they stack.
        double buttonsHeight
            = alertButtonHeight * (measured.sideBySide ? 1 : static_cast<double>(measured.buttons.size()));
        double height = textHeight + fieldHeight + buttonsHeight;
        double left = (screen.width - width) / 2;
        // The keyboard comes up for the field of the alert on top; the alert stands in the middle of what is left.
        measured.layout.keyboard = measured.field && isOnTop
            ? CGRectMake(0, screen.height - Keyboard::standardHeight, screen.width, Keyboard::standardHeight)
            : CGRectNull;
        double room = measured.field && isOnTop ? screen.height - Keyboard::standardHeight : screen.height;
        // A sheet ends 8 points above the bottom edge. An alert 168 high in 480 points of room
        // starts at (480 - 168) / 2 = 156, and one too tall to centre starts at 20 and runs
        // downwards.
        double top = isSheet ? screen.height - 8 - height : std::max(20.0, (room - height) / 2);
        measured.layout.box = CGRectMake(left, top, width, height);
        // The field moves 8 points up into the texts' 20-point bottom margin, which leaves the
        // 12-point gap: with a textHeight of 80 it starts 72 below the top. Without texts the
        // maximum still keeps it 12 points from the top.
        measured.layout.field = measured.field ? CGRectMake(left + (width - fieldSize.width) / 2,
                                    top + std::max(textHeight - 8, alertFieldGap), fieldSize.width, fieldSize.height)
                                               : CGRectNull;
        return measured;
    }

}

// Measures afresh on each call, so the result follows the alert's current texts, buttons and
// field. Pass isOnTop as true just for the last alert of the presenter's list, as paint does;
// otherwise the keyboard and the centring differ from what is drawn.
AlertLayout AlertPainter::layoutOf(PresentedAlert& alert, CGSize screen, bool isOnTop)
{
    return measureAlert(alert, screen, isOnTop).layout;
}

void AlertPainter::paint(CGSize screen)
{
    // This is the presenter's own list and not a copy, so nothing called during painting may show
    // or remove an alert.
    auto& alerts = AlertPresenter::shared().visibleAlerts();
    if (alerts.empty())
        return;
    double scale = _painter.scale();
    auto toDevice = CGAffineTransformMakeScale(scale, scale);
    // Drawn once before the loop, so several stacked alerts don't darken the screen further.
    _painter.fillIn(
        { roundedRect(CGRectMake(0, 0, screen.width, screen.height), 0, scale) }, toDevice, { 0, 0, 0, 0.4f });
    auto blue = UIColor::colorWithRed(0, 122 / 255.0, 1, 1);
    auto separator = Paint { 0.8f, 0.8f, 0.8f, 1 };
    for (auto& alert : alerts) {
        auto measured = measureAlert(*alert, screen, alert == alerts.back());
        bool isSheet = measured.isSheet;
        auto& buttons = measured.buttons;
        auto& title = measured.title;
        auto& message = measured.message;
        CGRect box = measured.layout.box;
        double left = box.origin.x;
        double top = box.origin.y;
        double width = box.size.width;
        _painter.fillIn({ roundedRect(box, 13, scale) }, toDevice, { 0.97f, 0.97f, 0.97f, 1 });
        TextSource titleSource(nullptr, nullptr, isSheet ? UIColor::grayColor() : UIColor::blackColor());
        TextSource messageSource(nullptr, nullptr, UIColor::blackColor());
        // These fonts repeat the ones measureAlert laid the texts out with. Change them in both
        // places, since the positions drawn come from that layout.
        titleSource.defaultFont = isSheet ? UIFont::systemFontOfSize(13) : UIFont::boldSystemFontOfSize(17);
        messageSource.defaultFont = UIFont::systemFontOfSize(13);
        titleSource.text = NSAttributedString::create(alert->alertTitle());
        messageSource.text = NSAttributedString::create(alert->alertMessage());
        _painter.paintText(title, titleSource, CGPointMake(left + 16, top + 20), toDevice, 1);
        _painter.paintText(message, messageSource, CGPointMake(left + 16, top + 24 + title.size().height), toDevice, 1);
        double y = top + measured.textHeight;
        if (auto& field = measured.field) {
            // The field's own box, white with a hairline, and what it shows (a secure one a dot a character).
            CGRect place = measured.layout.field;
            _painter.fillIn({ roundedRect(place, 0, scale) }, toDevice, { 1, 1, 1, 1 });
            // Under the even-odd rule the inner rectangle cancels the middle of the outer one,
            // leaving a ring half a point wide.
            _painter.fillIn({ roundedRect(place, 0, scale), roundedRect(CGRectInset(place, 0.5, 0.5), 0, scale) },
                toDevice, { 0.75f, 0.75f, 0.75f, 1 }, FillRule::EvenOdd);
            auto fieldBounds = field->bounds();
            // Subtracting the bounds' origin brings a scrolled field's visible part to its place,
            // 4 points in from the left. With place at x 50 and bounds starting at 10 the shift is
            // 44, so the content at 10 lands on 54. The shift is in points and therefore comes
            // before the scaling.
            _painter.paintView(*field,
                then(CGAffineTransformMakeTranslation(
                         place.origin.x - fieldBounds.origin.x + 4, place.origin.y - fieldBounds.origin.y),
                    toDevice),
                1);
            y = CGRectGetMaxY(place) + alertFieldGap;
        }
        for (size_t i = 0; i < buttons.size(); ++i) {
            // In a 270-point box at x 25, two buttons side by side start at 25 and 160, each 135
            // wide.
            CGRect cell = measured.sideBySide
                ? CGRectMake(left + width / 2 * static_cast<double>(i), y, width / 2, alertButtonHeight)
                : CGRectMake(left, y + alertButtonHeight * static_cast<double>(i), width, alertButtonHeight);
            // A button that starts at the very top of the box, as in a sheet without texts, has
            // nothing above it to be separated from.
            if (cell.origin.y > top)
                _painter.fillIn(
                    { roundedRect(CGRectMake(cell.origin.x, cell.origin.y, cell.size.width, 0.5), 0, scale) }, toDevice,
                    separator);
            if (measured.sideBySide && i == 1)
                _painter.fillIn(
                    { roundedRect(CGRectMake(cell.origin.x, cell.origin.y, 0.5, cell.size.height), 0, scale) },
                    toDevice, separator);
            auto font = UIFont::systemFontOfSize(17);
            TextLayout::Options options;
            // Four points stay free on each side, matched by the + 4 where the label is painted; a
            // longer title is cut in the middle.
            options.width = cell.size.width - 8;
            options.numberOfLines = 1;
            options.lineBreakMode = NSLineBreakMode::ByTruncatingMiddle;
            options.overrideLineBreakMode = true;
            options.alignment = NSTextAlignment::Center;
            TextLayout label(buttons[i], font, options);
            TextSource buttonSource(NSAttributedString::create(buttons[i]), font, blue);
            _painter.paintText(label, buttonSource,
                CGPointMake(cell.origin.x + 4, cell.origin.y + (alertButtonHeight - label.size().height) / 2), toDevice,
                1);
        }
        // measureAlert sets a keyboard rectangle just when there is a field, so the field can be
        // dereferenced here.
        if (!CGRectIsNull(measured.layout.keyboard))
            KeyboardPainter(_painter).paintKeys(*measured.field, measured.layout.keyboard, toDevice);
    }
}

}
