#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UIView.h"

// A horizontal bar of numbered steps, one TLFPeiSongProgressItem per entry of arrInfoList laid side by side
// across the view's width. Each entry is a dictionary: "titleName" (text), "titleSelect" and "lineSelect"
// (read as truth values; missing is NO), "styleTitle" and "styleLine" (integers). Set the frame first, then the
// list, once per view.
class TLFPeiSongProgressView : public UIView {
    TULO_OBJECT(TLFPeiSongProgressView, UIView)
public:
    void setArrInfoList(const Json& list);

    Json arrInfoList;
};
