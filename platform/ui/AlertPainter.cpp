#include "platform/ui/AlertPainter.h"

#include "platform/ui/AlertPresenter.h"
#include "platform/ui/LayerPainter.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIActionSheet.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

namespace LayerPainting {

void AlertPainter::paint(CGSize screen)
{
    auto& alerts = AlertPresenter::shared().visibleAlerts();
    if (alerts.empty())
        return;
    auto toDevice = CGAffineTransformMakeScale(_painter.scale(), _painter.scale());
    _painter.fillIn({ roundedRect(CGRectMake(0, 0, screen.width, screen.height), 0, _painter.scale()) }, toDevice,
        { 0, 0, 0, 0.4f });
    auto blue = UIColor::colorWithRed(0, 122 / 255.0, 1, 1);
    auto separator = Paint { 0.8f, 0.8f, 0.8f, 1 };
    for (auto& alert : alerts) {
        bool isSheet = std::dynamic_pointer_cast<UIActionSheet>(alert) != nullptr;
        double width = isSheet ? screen.width - 16 : 270;
        auto textBlock = [&](const std::string& text, const Ref<UIFont>& font) {
            TextLayout::Options options;
            options.width = width - 32;
            options.alignment = NSTextAlignment::Center;
            return TextLayout(text, font, options);
        };
        auto title
            = textBlock(alert->alertTitle(), isSheet ? UIFont::systemFontOfSize(13) : UIFont::boldSystemFontOfSize(17));
        auto message = textBlock(alert->alertMessage(), UIFont::systemFontOfSize(13));
        auto buttons = alert->alertButtonTitles();
        bool sideBySide = !isSheet && buttons.size() == 2;
        constexpr double buttonHeight = 44;
        double textHeight = 20 + title.size().height + (message.lines().empty() ? 0 : 4 + message.size().height) + 20;
        if (alert->alertTitle().empty() && alert->alertMessage().empty())
            textHeight = 0;
        double buttonsHeight = buttonHeight * (sideBySide ? 1 : static_cast<double>(buttons.size()));
        double height = textHeight + buttonsHeight;
        double left = (screen.width - width) / 2;
        double top = isSheet ? screen.height - 8 - height : (screen.height - height) / 2;
        _painter.fillIn({ roundedRect(CGRectMake(left, top, width, height), 13, _painter.scale()) }, toDevice,
            { 0.97f, 0.97f, 0.97f, 1 });
        TextSource titleSource(nullptr, nullptr, isSheet ? UIColor::grayColor() : UIColor::blackColor());
        TextSource messageSource(nullptr, nullptr, UIColor::blackColor());
        titleSource.defaultFont = isSheet ? UIFont::systemFontOfSize(13) : UIFont::boldSystemFontOfSize(17);
        messageSource.defaultFont = UIFont::systemFontOfSize(13);
        titleSource.text = NSAttributedString::create(alert->alertTitle());
        messageSource.text = NSAttributedString::create(alert->alertMessage());
        _painter.paintText(title, titleSource, CGPointMake(left + 16, top + 20), toDevice, 1);
        _painter.paintText(message, messageSource, CGPointMake(left + 16, top + 24 + title.size().height), toDevice, 1);
        double y = top + textHeight;
        for (size_t i = 0; i < buttons.size(); ++i) {
            CGRect cell = sideBySide ? CGRectMake(left + width / 2 * static_cast<double>(i), y, width / 2, buttonHeight)
                                     : CGRectMake(left, y + buttonHeight * static_cast<double>(i), width, buttonHeight);
            if (cell.origin.y > top)
                _painter.fillIn({ roundedRect(CGRectMake(cell.origin.x, cell.origin.y, cell.size.width, 0.5), 0,
                                    _painter.scale()) },
                    toDevice, separator);
            if (sideBySide && i == 1)
                _painter.fillIn({ roundedRect(CGRectMake(cell.origin.x, cell.origin.y, 0.5, cell.size.height), 0,
                                    _painter.scale()) },
                    toDevice, separator);
            auto font = UIFont::systemFontOfSize(17);
            TextLayout::Options options;
            options.width = cell.size.width - 8;
            options.numberOfLines = 1;
            options.lineBreakMode = NSLineBreakMode::ByTruncatingMiddle;
            options.overrideLineBreakMode = true;
            options.alignment = NSTextAlignment::Center;
            TextLayout label(buttons[i], font, options);
            TextSource buttonSource(NSAttributedString::create(buttons[i]), font, blue);
            _painter.paintText(label, buttonSource,
                CGPointMake(cell.origin.x + 4, cell.origin.y + (buttonHeight - label.size().height) / 2), toDevice, 1);
        }
    }
}

}
