/*
 * Builds a notice bar from an icon, a tappable label and a close button, and passes taps on to a
 * weakly held delegate. The bar does not hide itself or act on a tap; with no delegate left, a tap
 * does nothing. The text lives in _strNote, and setStrNote keeps the label in step with it.
 */
#include "src/ui/base/TLFNoteView.h"

#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLFNoteView)

void TLFNoteView::initWithFrame(
    const CGRect& frame, const std::optional<std::string>& note, const WeakRef<TLDNoteViewDelegate>& delegate)
{
    TLBView::initWithFrame(frame);
    delegateNoteView = delegate;
    _strNote = note.value_or("");
    setBackgroundColor(UIColor::colorWithRed(1, 247 / 255.0, 210 / 255.0, 1));
    double screenWidth = UIScreen::mainScreen()->bounds().size.width;
    double height = frame.size.height;

    // The icon is centred vertically: in a bar 40 points high its top is at (40 - 17) / 2 = 11.5.
    auto icon = TLBImageView::getWithFrame(CGRectMake(6, (height - 17) / 2, 17, 17));
    icon->setImage(UIImage::imageNamed("MT_common_icon_tixing"));
    addSubview(icon);

    // Widths come from the screen and not from `frame`. On a screen 320 points wide the label runs
    // from 30 to 290 and the close button takes the last 30 points.
    labNote = TLBLabel::getWithFrame(CGRectMake(30, 5, screenWidth - 60, height - 10), _strNote,
        UIColor::colorWithRed(1, 128 / 255.0, 0, 1), UIFont::systemFontOfSize(12));
    labNote->numberOfLines = 2;
    // Labels ignore touches by default, so the recogniser added below would not fire without this.
    labNote->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFNoteView>(), &TLFNoteView::btnClickedNoteTitle);
    labNote->addGestureRecognizer(tap);
    addSubview(labNote);

    auto close = TLBButton::getWithFrame(CGRectMake(screenWidth - 30, 0, 30, height),
        TLBControlAction { self<TLFNoteView>(), &TLFNoteView::btnClickedNoteClose });
    close->setNorImg(UIImage::imageNamed("MT_common_icon_guanbi"));
    addSubview(close);
}

void TLFNoteView::btnClickedNoteClose(UIControl&)
{
    // The delegate may let go of the bar while it handles the tap; this reference keeps the bar
    // alive until the call returns.
    auto protectedSelf = self<TLFNoteView>();
    if (auto delegate = delegateNoteView.lock())
        delegate->didClickedClose(*this);
}

void TLFNoteView::btnClickedNoteTitle(UIGestureRecognizer&)
{
    auto protectedSelf = self<TLFNoteView>();
    if (auto delegate = delegateNoteView.lock())
        delegate->didClickedNoteView(*this);
}

void TLFNoteView::setStrNote(const std::optional<std::string>& note)
{
    _strNote = note.value_or("");
    // The label does not exist until the initialiser that takes a note has run, and that
    // initialiser overwrites any text set earlier.
    if (labNote)
        labNote->setText(_strNote);
}
