/*
 * Declares a table cell whose views are made once by initWithStyle and refilled by setContent, so
 * one instance can serve different rows in turn.
 */
#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class UIImageView;

// A row of the my-finance list: icon, title and arrow.
class TLFJRMineCell : public SBTableViewCell {
    TULO_OBJECT(TLFJRMineCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "JRMineCellIdentifier";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Call after initWithStyle, which creates the label and image view written here.
    void setContent(const std::string& title, const std::string& iconName);

    Ref<UIImageView> imgIcon;
    Ref<UIImageView> imgArrow;
    Ref<TLBLabel> labTitle;
};
