#include "src/ui/controls/TLLsitLabel.h"

#include "src/foundation/TLBExtensionCollection.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLLsitLabel)

namespace {

constexpr double titleGap = 9;
constexpr double rowGap = 5;

bool isBlank(const std::string& text) { return text.empty() || text == " "; }

Ref<UILabel> makeLabel(const CGRect& frame, const Ref<UIFont>& font, const Ref<UIColor>& color, long lines)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    if (font)
        label->setFont(font);
    label->setTextColor(color);
    label->numberOfLines = lines;
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

// A font measured even when none was set: a label's default, the system font of 17.
Ref<UIFont> measuringFont(const Ref<UIFont>& font) { return font ? font : UIFont::systemFontOfSize(17); }

}

double TLLsitLabel::contentHeight(
    const std::string& content, const Ref<UIFont>& font, double width, double lineHeight) const
{
    double height
        = TLBUITools::getTextFrameWithText(content, font, CGSizeMake(width, 100000), NSLineBreakMode::ByWordWrapping)
              .height;
    if (numberOfLines != 0 && height > lineHeight * numberOfLines)
        height = lineHeight * numberOfLines;
    return height;
}

void TLLsitLabel::setLabelList()
{
    for (auto* labels : { &leftLabelArray, &rightLabelArray }) {
        for (auto& label : *labels)
            label->removeFromSuperview();
        labels->clear();
    }
    auto contentMeasure = measuringFont(contentFont);
    auto lineSize = CGSizeMake(100, 1000000);
    double contentLineHeight
        = TLBUITools::getTextFrameWithText("空", contentMeasure, lineSize, NSLineBreakMode::ByWordWrapping).height;
    double titleLineHeight = titleFont
        ? TLBUITools::getTextFrameWithText("空", titleFont, lineSize, NSLineBreakMode::ByWordWrapping).height
        : 0;
    double width = bounds().size.width;
    double y = 0;

    if (!titleArray.empty()) {
        for (size_t index = 0; index < titleArray.size(); ++index) {
            auto& title = titleArray[index];
            auto* content = TLBExtension::tlObjectAtIndex(contentArray, index);
            if (!content || isBlank(*content))
                continue;
            double titleWidth = TLBUITools::getTextFrameWithText(
                title, measuringFont(titleFont), CGSizeMake(10000, 15), NSLineBreakMode::ByWordWrapping)
                                    .width;
            auto titleLabel = makeLabel(CGRectMake(0, y, std::max<double>(titleWidth, leftMInWidth), titleLineHeight),
                titleFont, titleColor, numberOfLines);
            titleLabel->setTextAlignment(NSTextAlignment::Right);
            titleLabel->setText(title);
            addSubview(titleLabel);
            leftLabelArray.push_back(titleLabel);

            double height = contentHeight(*content, contentMeasure, width - titleWidth - titleGap, contentLineHeight);
            double contentX = CGRectGetMaxX(titleLabel->frame()) + titleGap;
            auto contentLabel = makeLabel(
                CGRectMake(contentX, y, width - contentX, height), contentFont, contentColor, numberOfLines);
            contentLabel->setText(*content);
            addSubview(contentLabel);
            rightLabelArray.push_back(contentLabel);
            y = rowGap + std::max(CGRectGetMaxY(titleLabel->frame()), CGRectGetMaxY(contentLabel->frame()));
        }
    } else {
        for (auto& content : contentArray) {
            if (isBlank(content))
                continue;
            double height = contentHeight(content, contentMeasure, width, contentLineHeight);
            auto label = makeLabel(CGRectMake(0, y, width, height), contentFont, contentColor, numberOfLines);
            label->setText(content);
            addSubview(label);
            rightLabelArray.push_back(label);
            y = CGRectGetMaxY(label->frame()) + rowGap;
        }
    }
    auto frame = this->frame();
    frame.size.height = std::max(0.0, y - rowGap);
    setFrame(frame);
}

Ref<UILabel> TLLsitLabel::labelOf(std::int32_t column, std::int32_t index) const
{
    if (index < 0 || (column != 0 && column != 1))
        return nullptr;
    auto* label
        = TLBExtension::tlObjectAtIndex(column == 0 ? leftLabelArray : rightLabelArray, static_cast<size_t>(index));
    return label ? *label : nullptr;
}

void TLLsitLabel::setColorFor(std::int32_t column, const Ref<UIColor>& color, std::int32_t index)
{
    if (auto label = labelOf(column, index))
        label->setTextColor(color);
}

void TLLsitLabel::setFontFor(std::int32_t column, const Ref<UIFont>& font, std::int32_t index)
{
    if (auto label = labelOf(column, index))
        label->setFont(font);
}
