#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class UIImageView;
class UILabel;

// One service of the chat's record panel: only its picture, its name below and the unread badge. 104 points high.
// Main thread.
class TLFZXKFChatListRightCell final : public SBTableViewCell {
    TULO_OBJECT(TLFZXKFChatListRightCell, SBTableViewCell)
public:
    static constexpr double rowHeight = 104; // Points.

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void layoutSubviews() override;
    void setSelected(bool selected, bool animated) override;
    void setHighlighted(bool highlighted, bool animated) override;

    // Set before the style, which chooses the picture (the same as the conversation list's).
    bool isOnline { false };
    void setEnumKefuStyle(unsigned long long style);
    void setStrName(const std::string& name);
    void setIntUnreadCount(long long count);

    unsigned long long enumKefuStyle { 0 };
    std::string strPlaceholderImage;
    std::string strName;
    long long intUnreadCount { 0 };
    Ref<UIImageView> imgvIcon;
    Ref<UILabel> labName;
    Ref<UILabel> labUnread;

private:
    // A selected or highlighted row would otherwise lose the badge's red.
    void keepBadgeRed();
};
