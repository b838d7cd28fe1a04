#pragma once

#include "src/ui/base/Forward.h"
#include "src/ui/controls/TLBView.h"

#include <optional>
#include <string>

class TLDNoteViewDelegate {
public:
    virtual ~TLDNoteViewDelegate() = default;
    // The notice text was tapped.
    virtual void didClickedNoteView(TLFNoteView& view) = 0;
    // The close button was tapped; the delegate hides the bar and lays its screen out again.
    virtual void didClickedClose(TLFNoteView& view) = 0;
};

// A closable yellow notice bar: an icon, up to two lines of orange text and a close button.
class TLFNoteView : public TLBView {
    TULO_OBJECT(TLFNoteView, TLBView)
    TLB_VIEW_FACTORIES(TLFNoteView)
public:
    using TLBView::initWithFrame;
    // No note shows the empty text. The bar keeps its frame: callers size it to the text beforehand.
    void initWithFrame(
        const CGRect& frame, const std::optional<std::string>& note, const WeakRef<TLDNoteViewDelegate>& delegate);
    void btnClickedNoteClose(UIControl& sender);
    void btnClickedNoteTitle(UIGestureRecognizer& sender);
    const std::string& strNote() const { return _strNote; }
    void setStrNote(const std::optional<std::string>& note);

    WeakRef<TLDNoteViewDelegate> delegateNoteView;
    Ref<TLBLabel> labNote;

private:
    std::string _strNote;
};
