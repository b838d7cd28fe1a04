#pragma once

#include "src/ui/controls/TLBTableViewCell.h"

#include <string>

class TLBButton;
class TLBLabel;
class TLCScrollLabel;
class TLMJRBookedInf;
class UIControl;

// The booking entry of the finance featured page: the amount booked so far, rolling into place between its title
// and unit, the line centred, over the "预约" button, which sends btnJinRongBookClick: to the screen (held
// weakly). Main thread.
class TLCJRBookInfCell : public TLBTableViewCell {
    TULO_OBJECT(TLCJRBookInfCell, TLBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier, const Ref<NSObject>& vcSuper);
    // Rolls the amount again on every call.
    void setModBook(const Ref<TLMJRBookedInf>& model);
    // Thousands commas counted from the right; the text is taken to be digits ("8800000" → "8,800,000").
    static std::string strSeperateNum(const std::string& text);

    Ref<TLMJRBookedInf> modBook;
    Ref<TLBLabel> labTitle;
    Ref<TLCScrollLabel> slabNum;
    Ref<TLBLabel> labJEUnit;
    Ref<TLBButton> btnBook;

private:
    void bookTapped(UIControl& sender);

    WeakRef<NSObject> _vcSuper;
};
