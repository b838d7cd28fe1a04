/*
 * Lays out an electronic card as five caption and value rows with a copy link beside the password.
 * The labels are created once in initWithStyle, and setupWithDic then fills them and moves the
 * link to the end of the password. The copy action reads the password back from its label, so it
 * copies what the cell shows.
 */
#include "src/account/prepaid/TLFCheckXDKCell.h"

#include "src/account/prepaid/PrepaidLayout.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIPasteboard.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFCheckXDKCell)

namespace {

constexpr double copyGap = 15;

}

void TLFCheckXDKCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    auto grey = PrepaidLayout::screenGrey();
    setBackgroundColor(grey);
    contentView()->setBackgroundColor(grey);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    auto panel = TLBView::getWithFrame(CGRectMake(0, 0, width, 161));
    panel->setBackgroundColor(UIColor::whiteColor());
    contentView()->addSubview(panel);

    auto font = UIFont::systemFontOfSize(13);
    auto captionSize = TextMetrics::sizeWithFont("面值:", font);
    // Measured on a two-character caption; the extra 25 points leave room for the longer validity
    // caption and a gap before the values.
    double captionWidth = captionSize.width + 25;
    double valueX = 15 + captionWidth;
    double valueWidth = width - 15 - valueX;
    auto textColour = UIColor::colorWithWhite(0.2, 1);
    const char* captions[] = { "面值:", "卡号:", "密码:", "状态:", "有效期:" };
    // Pairs each caption with the member that receives its value label, so both arrays must keep
    // the same order and length.
    Ref<TLBLabel>* values[] = { &lblAmount, &lblCardNo, &lblPassword, &lblStatus, &lblValidity };
    for (size_t index = 0; index < std::size(captions); ++index) {
        // Rows are one text height plus 10 apart: with text 16 high they start at 15, 41, 67, 93
        // and 119.
        double y = 15 + static_cast<double>(index) * (captionSize.height + 10);
        panel->addSubview(TLBLabel::getWithFrame(CGRectMake(15, y, captionWidth, captionSize.height), captions[index],
            textColour, font, NSTextAlignment::Left));
        // The validity row is last and twice as high, because its text breaks into a start line
        // and an end line.
        bool isValidity = index == 4;
        *values[index] = TLBLabel::getWithFrame(
            CGRectMake(valueX, y, valueWidth, isValidity ? 2 * captionSize.height : captionSize.height), "",
            index == 0 ? ControlStyle::rgbColor(239, 48, 48) : textColour, font, NSTextAlignment::Left);
        panel->addSubview(*values[index]);
    }
    lblValidity->numberOfLines = 0;
    const auto& passwordFrame = lblPassword->frame();
    // Only the height and vertical place are final here; setupWithDic sets the horizontal place
    // once the password's width is known.
    btnCopy = TLBButton::getWithFrame(
        CGRectMake(passwordFrame.origin.x, passwordFrame.origin.y, 50, passwordFrame.size.height),
        { self<TLFCheckXDKCell>(), &TLFCheckXDKCell::actionCopy });
    btnCopy->setTitle("复制", UIControlState::Normal);
    btnCopy->setTitleColor(UIColor::colorWithRed(0.098, 0.494, 0.906, 1), UIControlState::Normal);
    if (auto title = btnCopy->titleLabel())
        title->setFont(font);
    panel->addSubview(btnCopy);
}

void TLFCheckXDKCell::setupWithDic(const Json& card)
{
    lblAmount->setText("￥" + TLBMoneyCompute::readableAmount(card, "cardAmount"));
    lblCardNo->setText(JsonField::textOrNumber(card, "cardCode"));
    auto password = JsonField::textOrNumber(card, "cardPassword");
    lblPassword->setText(password);
    auto frame = lblPassword->frame();
    // Shrinks the label to its text so that the link can follow it: a password 90 wide puts the
    // link 90 + 15 = 105 points from the label's left edge. It is measured again for each card, as
    // the previous width may not fit.
    frame.size.width = TextMetrics::sizeWithFont(password, lblPassword->font()).width;
    lblPassword->setFrame(frame);
    auto copyFrame = btnCopy->frame();
    copyFrame.origin.x = frame.origin.x + frame.size.width + copyGap;
    btnCopy->setFrame(copyFrame);
    lblStatus->setText(JsonField::textOrNumber(card, "cnStatus"));
    lblValidity->setText(
        JsonField::textOrNumber(card, "startDate") + "  至\n" + JsonField::textOrNumber(card, "endDate"));
}

void TLFCheckXDKCell::actionCopy(UIControl&)
{
    auto text = lblPassword->text();
    auto pasteboard = UIPasteboard::generalPasteboard();
    pasteboard->setString(text);
    // Success is judged by reading the pasteboard back, so a write that did not take effect shows
    // the failure message.
    TLBUITools::showToastWithMessage(pasteboard->string() == text ? "复制成功" : "复制失败，请重试");
}
