/*
 * Builds a fixed row of three digit boxes with a colon in each gap, and afterwards rewrites only
 * the digits. initWithFrame creates the labels and keeps the three boxes in fields; setTime cuts
 * its text by position into them, so the frame must be set up first.
 */
#include "src/promotions/TLFSYQiangGouTimeView.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFSYQiangGouTimeView)

namespace {

constexpr double qiangGouBoxSide = 20;
constexpr double qiangGouColonWidth = 7;

Ref<TLBLabel> qiangGouTimeLabel(const CGRect& frame, const std::string& text)
{
    auto label = TLBLabel::getWithFrame(frame);
    label->setText(text);
    label->setTextColor(TLBExtension::tlColorWithHexString("EF3030"));
    label->setFont(UIFont::systemFontOfSize(14));
    label->setTextAlignment(NSTextAlignment::Center);
    return label;
}

}

void TLFSYQiangGouTimeView::initWithFrame(const CGRect& frame)
{
    TLBView::initWithFrame(frame);
    auto box = [this](double x) {
        auto label = qiangGouTimeLabel(CGRectMake(x, 0, qiangGouBoxSide, qiangGouBoxSide), "00");
        label->layer()->cornerRadius = 2;
        label->layer()->borderWidth = TLBTool::scaleAdaptWidth(1);
        label->layer()->borderColor = TLBExtension::tlColorWithHexString("D2D2D2");
        label->setClipsToBounds(true);
        addSubview(label);
        return label;
    };
    labHour_ = box(0);
    labMin_ = box(27);
    labSecond_ = box(54);
    // Boxes are 20 wide and colons 7: box 0-20, colon 20-27, box 27-47, colon 47-54, box 54-74. A
    // changed width means moving these offsets too.
    for (double x : { 20.0, 47.0 })
        addSubview(qiangGouTimeLabel(CGRectMake(x, 0, qiangGouColonWidth, qiangGouBoxSide), ":"));
}

void TLFSYQiangGouTimeView::setTime(const std::string& time)
{
    if (time.size() < 8)
        return;
    // "12:34:56" gives 12, 34 and 56; the separators are skipped unread.
    labHour_->setText(time.substr(0, 2));
    labMin_->setText(time.substr(3, 2));
    labSecond_->setText(time.substr(6, 2));
}
