#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class UIImageView;
class UILabel;

// One service of the conversation list: picture (online or offline look), name, last message with its send state,
// time and unread badge. 72 points high. Main thread.
class TLFZXKFChatListCell final : public SBTableViewCell {
    TULO_OBJECT(TLFZXKFChatListCell, SBTableViewCell)
public:
    static constexpr double rowHeight = 72; // Points.

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void layoutSubviews() override;

    // The picture name of a style (0 the store's own service, 1 and 2 partners, 3 the robot) in its online or
    // offline look.
    static std::string placeholderImage(unsigned long long style, bool isOnline);

    // Set before the style, which chooses the picture.
    bool isOnline { false };
    void setEnumKefuStyle(unsigned long long style);
    void setStrName(const std::string& name);
    void setStrDetailMsg(const std::string& message);
    void setStrTime(const std::string& time);
    void setIntNnreadCount(long long count);
    // 0 waiting, 1 sending, 2 delivered, 3 failed; other values change nothing.
    void setIntMessageState(long long state);

    unsigned long long enumKefuStyle { 0 };
    std::string strPlaceholderImage;
    std::string strName;
    long long intNnreadCount { 0 };
    long long intMessageState { 2 };
    Ref<UIImageView> imgvIcon;
    Ref<UILabel> labName;
    Ref<UILabel> labDetail;
    Ref<UILabel> labTime;
    Ref<UILabel> labUnread;
    Ref<UIImageView> imgvMessageState;
};

// A new unread badge of the chat lists: white 12-point text centred on red, shrinking to fit, clipped, hidden.
Ref<UILabel> makeChatUnreadBadge();

// The unread badge of the chat lists: hidden below 1, the number up to 99, "99+" in a wider badge from 100. The
// badge's right part sits over the picture's top right corner, at the given top.
void layoutChatUnreadBadge(UILabel& badge, long long count, double pictureRight, double top);
