/*
 * Lays out three equal columns of white text on a red band and fills their figures later through
 * three setters. initWithFrame builds the views from left to right, each placed by the frame of
 * the one before it, so the order of creation matters. The setters write into labels that
 * initWithFrame makes, so it has to run first. Each setter keeps the text it was given and
 * displays that text or a dash.
 */
#include "src/finance/centre/TLFJRLiCaiInfView.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLFJRLiCaiInfView, TULO_PROPERTY(strMyLiCaiMoney), TULO_PROPERTY(strAllSY), TULO_PROPERTY(strYQSY))

namespace {

// The trimmed copy only decides whether there is something to show; a text with a figure in it is
// returned with its own spaces.
std::string shownFigure(const std::string& text) { return TLBExtension::tlSpaceTrimAll(text).empty() ? "--" : text; }

}

void TLFJRLiCaiInfView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(ControlStyle::rgbColor(228, 45, 54));
    // 60 is the two side margins of 30 and 1 the two separators of 0.5. A width of 361 gives
    // columns of 100 at x 30, 130.5 and 231, the last ending at 331.
    auto column = (frame.size.width - 60 - 1) / 3;
    auto white = ControlStyle::rgbColor(255, 255, 255);
    auto value = [&](double x, NSTextAlignment alignment) {
        auto label = TLBLabel::getWithFrame(
            CGRect { x, 25, column, 22 }, "--", white, UIFont::fontWithName("Arial", 12), alignment);
        label->adjustsFontSizeToFitWidth = true;
        label->minimumScaleFactor = 0.2;
        addSubview(label);
        return label;
    };
    auto caption = [&](const Ref<TLBLabel>& above, const char* text, NSTextAlignment alignment) {
        auto rect = above->frame();
        auto label = TLBLabel::getWithFrame(CGRect { rect.origin.x, CGRectGetMaxY(rect) + 10, column, 12 }, text, white,
            UIFont::systemFontOfSize(12), alignment);
        addSubview(label);
        return label;
    };
    auto separator = [&](const Ref<TLBLabel>& left) {
        auto line = std::make_shared<UIView>();
        line->initWithFrame(CGRect { CGRectGetMaxX(left->frame()), (frame.size.height - 39) / 2, 0.5, 39 });
        line->setBackgroundColor(ControlStyle::rgbColor(234, 103, 107));
        addSubview(line);
        return line;
    };
    // Every separator needs the label on its left and the next label needs that separator, while
    // the captions copy x from finished figure labels.
    labBillBalanceAndProfit = value(30, NSTextAlignment::Left);
    viewVertical1 = separator(labBillBalanceAndProfit);
    labTotalProfit = value(CGRectGetMaxX(viewVertical1->frame()), NSTextAlignment::Center);
    viewVertical2 = separator(labTotalProfit);
    labYQSY = value(CGRectGetMaxX(viewVertical2->frame()), NSTextAlignment::Right);
    labMyFinanceProfit = caption(labBillBalanceAndProfit, "我的理财资产", NSTextAlignment::Left);
    labAllProfit = caption(labTotalProfit, "累计收益", NSTextAlignment::Center);
    labYQSYTitle = caption(labYQSY, "预期收益", NSTextAlignment::Right);
}

void TLFJRLiCaiInfView::setStrMyLiCaiMoney(const std::string& text)
{
    strMyLiCaiMoney = text;
    labBillBalanceAndProfit->setText(shownFigure(text));
}

void TLFJRLiCaiInfView::setStrAllSY(const std::string& text)
{
    strAllSY = text;
    labTotalProfit->setText(shownFigure(text));
}

void TLFJRLiCaiInfView::setStrYQSY(const std::string& text)
{
    strYQSY = text;
    labYQSY->setText(shownFigure(text));
}
