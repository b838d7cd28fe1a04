/*
 * Shows a count in a grey label and keeps it against the view's right edge. Each new count is
 * measured and the label is placed afresh, from the view's width at that moment.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/WordsLeftView.h"

#include "src/foundation/TLBExtensionView.h"

#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <cmath>

TULO_REGISTER_CLASS(WordsLeftView)

void WordsLeftView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    label = std::make_shared<UILabel>();
    label->initWithFrame(CGRect { { 0, 0 }, { 0, 17 } });
    label->setFont(UIFont::systemFontOfSize(18));
    label->setTextColor(TLBExtension::tlColorWithHexString("#888888"));
    addSubview(label);
    setWordsNum(140);
}

void WordsLeftView::setWordsNum(long words)
{
    _wordsNum = words;
    const auto text = std::to_string(words);
    label->setText(text);
    const auto measured = TextMetrics::sizeWithFont(
        text, UIFont::systemFontOfSize(18), CGSize { 100, 17 }, NSLineBreakMode::ByWordWrapping);
    const double width = std::floor(measured.width) + 12;
    // In a view 320 wide, a text measured at 30.6 gives width 42; the label starts at 266, or at
    // 273 for the full count of 140.
    const double margin = words == 140 ? 5 : 12;
    label->setFrame(CGRect { { bounds().size.width - margin - width, 0 }, { width, 17 } });
}
