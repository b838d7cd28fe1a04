#pragma once

#include "platform/ui/UIView.h"

class TLBLabel;
class TLDShouCangSegement;
class TLFShouCangSegement;

// The favourites screen's title: the goods / shops switch (title type 2) or, in edit mode, a plain title (type 1)
// naming what is edited. Main thread.
class TLFShouCangTitleView : public UIView {
    TULO_OBJECT(TLFShouCangTitleView, UIView)
public:
    static constexpr double fadeSeconds = 0.35;

    void initWithFrame(const CGRect& frame, long selectedType);
    void setDelegateSegement(const WeakRef<TLDShouCangSegement>& delegate);
    void setIntCurrentTitleType(long type);

    long intCurrentTitleType { 0 };
    // The tab, kept equal to the switch's selection.
    long intCurrentSelect { 0 };
    WeakRef<TLDShouCangSegement> delegateSegement;
    Ref<TLBLabel> labTitle;
    Ref<TLFShouCangSegement> shouCangSegment;
};
