#pragma once

#include "platform/ui/UIView.h"

#include <string>

class UIColor;

// One step of a step progress bar: a filled circle with the step's number, the step's title below or above it,
// and half of the line to a neighbour. Reached steps and lines are green, the others light grey. Integer
// properties left at 0 and colours left unset take their defaults when first read for drawing, and keep them.
class TLFPeiSongProgressItem : public UIView {
    TULO_OBJECT(TLFPeiSongProgressItem, UIView)
public:
    // Where the circle sits and which half line is drawn: 0 centred (no line for a centred line style),
    // 1 at the left edge, 2 at the right edge.
    enum : unsigned long { positionCentre = 0, positionLeft = 1, positionRight = 2 };
    // Titles: 0 above the circle, 1 below it, 2 none.
    enum : unsigned long { titleAbove = 0, titleBelow = 1, titleNone = 2 };

    static Ref<UIColor> reachedColour();
    static Ref<UIColor> pendingColour();

    void drawRect(const CGRect& rect) override;

    // The parts of the last draw, in the item's coordinates: the circle's square and the title's box (empty
    // without a title).
    CGRect rectStatus() const { return _rectStatus; }
    CGRect rectTitle() const { return _rectTitle; }

    // Defaults, computed and kept on first read.
    Ref<UIColor> getColorStatusBg();
    Ref<UIColor> getColorStatus();
    Ref<UIColor> getColorTitle();
    Ref<UIColor> getColorLine();
    long getStatusFontSize();
    long getStatusBgRadius();
    long getTitleFontSize();
    long getTitleGap();
    long getLineGap();
    // 0 when the circle's position equals the line style, whatever was set.
    long getLineLength();

    std::string strNo;
    std::string strTitle;
    bool isSelectedStatus { false };
    bool isSelectedLine { false };
    unsigned long styleStatus { positionCentre };
    unsigned long styleTitle { titleAbove };
    unsigned long styleLine { positionCentre };
    Ref<UIColor> colorStatusBg;
    Ref<UIColor> colorStatus;
    Ref<UIColor> colorTitle;
    Ref<UIColor> colorLine;
    // Points; 0 means the default.
    long statusFontSize { 0 };
    long statusBgRadius { 0 };
    long titleFontSize { 0 };
    long titleGap { 0 };
    long lineGap { 0 };
    long lineLength { 0 };

private:
    double titleHeight();
    void computeRects();

    double _titleHeight { 0 };
    CGRect _rectStatus {};
    CGRect _rectTitle {};
};
