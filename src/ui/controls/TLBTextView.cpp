/*
 * Lays a label over a text view as its placeholder and keeps it in step with the text. The
 * shortest initWithFrame sets the look, subscribes to the text notifications and makes the label;
 * the longer ones build on it. From then on setText and both notifications end in
 * updatePlaceholderVisibility, while a new placeholder text or a different font leads to
 * resizePlaceholderLabel.
 */
#include "src/ui/controls/TLBTextView.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <limits>

TULO_REGISTER_CLASS(TLBTextView)

TLBTextView::TLBTextView() = default;

// The view is named by its raw address, because no Ref to it can be obtained once its destruction
// has begun.
TLBTextView::~TLBTextView() { NSNotificationCenter::defaultCenter().removeObserver(this); }

void TLBTextView::initWithFrame(const CGRect& frame)
{
    UITextView::initWithFrame(frame);
    setCommonAttribute();
    initVariable();
}

void TLBTextView::initWithFrame(const CGRect& frame, const WeakRef<UITextViewDelegate>& delegate)
{
    initWithFrame(frame);
    setDelegate(delegate);
}

void TLBTextView::initWithFrame(
    const CGRect& frame, const WeakRef<UITextViewDelegate>& delegate, const std::string& placeholder)
{
    initWithFrame(frame, delegate);
    setPlaceholder(placeholder);
}

void TLBTextView::setCommonAttribute()
{
    // The label gets the same size in initPlacehodlerLabel; change both together, or the
    // placeholder and the typed text differ in size.
    UITextView::setFont(UIFont::systemFontOfSize(15));
    setBackgroundColor(UIColor::clearColor());
}

void TLBTextView::setCustomAttribute() { }

void TLBTextView::initVariable()
{
    auto& center = NSNotificationCenter::defaultCenter();
    // The handlers capture the view weakly: a strong capture would keep it alive, and the
    // destructor that unsubscribes them would not run.
    WeakRef<TLBTextView> weakSelf = self<TLBTextView>();
    // The end of editing of any text view, and changes of this one only.
    center.addObserver(
        self(), UITextViewTextDidEndEditingNotification, nullptr, [weakSelf](const NSNotification& note) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->tlnTLBTextViewEndEditing(note);
        });
    center.addObserver(self(), UITextViewTextDidChangeNotification, self(), [weakSelf](const NSNotification& note) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->tlnTLBTextViewTextDidChange(note);
    });
    initPlacehodlerLabel();
}

void TLBTextView::initPlacehodlerLabel()
{
    // Leaves 5 points on either side: a content width of 300 gives a label from 5 to 295. The
    // height of 30 is provisional, until resizePlaceholderLabel measures the text.
    double contentWidth = contentSize().width;
    labPlaceholder = TLBLabel::getWithFrame(CGRectMake(5, 5, contentWidth - 10, 30));
    labPlaceholder->setTextColor(ControlStyle::lightGrey());
    labPlaceholder->setFont(UIFont::systemFontOfSize(15));
    labPlaceholder->numberOfLines = 0;
    labPlaceholder->setHidden(false);
    labPlaceholder->enabled = false;
    // The label lies over the text view, so touches have to pass through it for a tap on the
    // placeholder to start editing.
    labPlaceholder->userInteractionEnabled = false;
    addSubview(labPlaceholder);
}

Json& TLBTextView::mdicParam()
{
    if (!_mdicParam)
        _mdicParam = std::make_unique<Json>(Json::object());
    return *_mdicParam;
}

void TLBTextView::setPlaceholder(const std::string& placeholder)
{
    if (!labPlaceholder)
        initPlacehodlerLabel();
    labPlaceholder->setText(placeholder);
    resizePlaceholderLabel();
}

// The colour is put on the characters present now, counted in UTF-16 units, so the placeholder
// text has to be set first.
void TLBTextView::setPlaceholderColor(const Ref<UIColor>& color)
{
    if (!color)
        return;
    if (!labPlaceholder)
        initPlacehodlerLabel();
    // An empty placeholder has no characters to colour: nothing changes.
    labPlaceholder->setTextColor(
        color, labPlaceholder->font(), NSMakeRange(0, Text::utf16Length(labPlaceholder->text())));
}

// The position and width given here last, but the height is replaced the next time
// resizePlaceholderLabel runs.
void TLBTextView::setPlaceholderFrame(const CGRect& frame)
{
    if (labPlaceholder)
        labPlaceholder->setFrame(frame);
}

void TLBTextView::resizePlaceholderLabel()
{
    if (!labPlaceholder)
        return;
    auto frame = labPlaceholder->frame();
    // The present width is the limit and the height is left open, so the result is the height of
    // the text wrapped inside the label.
    auto rect = TextMetrics::boundingRectWithSize(labPlaceholder->text(),
        { frame.size.width, std::numeric_limits<double>::max() }, NSStringDrawingUsesLineFragmentOrigin,
        { { NSFontAttributeName, Value(labPlaceholder->font()) } });
    frame.size.height = rect.size.height;
    labPlaceholder->setFrame(frame);
}

void TLBTextView::setFont(const Ref<UIFont>& font)
{
    UITextView::setFont(font);
    // A null font still reaches the platform's setter but leaves the label as it is, and an equal
    // font saves measuring again.
    if (!font || !labPlaceholder || sameFont(font, labPlaceholder->font()))
        return;
    labPlaceholder->setFont(font);
    resizePlaceholderLabel();
}

void TLBTextView::setText(const std::string& text)
{
    UITextView::setText(text);
    updatePlaceholderVisibility();
}

void TLBTextView::updatePlaceholderVisibility()
{
    if (labPlaceholder)
        labPlaceholder->setHidden(!text().empty());
}

// The notification may come from another text view; that does no harm, since only this view's own
// text is read.
void TLBTextView::tlnTLBTextViewEndEditing(const NSNotification&) { updatePlaceholderVisibility(); }

void TLBTextView::tlnTLBTextViewTextDidChange(const NSNotification&) { updatePlaceholderVisibility(); }

void TLBTextView::applyStyle(bool isBordered, bool isWhite)
{
    // The border width goes through scaleAdaptWidth, while TLBTextField passes a fixed 1.
    if (isBordered)
        TLBExtension::setCornerRadius(*this, 2, TLBUITools::scaleAdaptWidth(1), ControlStyle::borderGrey());
    if (isWhite)
        setBackgroundColor(UIColor::whiteColor());
}
