#pragma once

#include "platform/ui/UITableViewCell.h"

#include <string>

class UIImageView;
class UILabel;

// A time or notice row of a chat: a grey centred text; "对话已结束" as an 80 × 20 pill; the divider "以上为历史会话"
// between two lines. Main thread.
class EMChatTimeCell final : public UITableViewCell {
    TULO_OBJECT(EMChatTimeCell, UITableViewCell)
public:
    static constexpr const char* historyDivider = "以上为历史会话";
    static constexpr const char* sessionEnded = "对话已结束";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setContent(const std::string& content);
    static double getTableViewHeightwithObject(const std::string& content);
    void layoutSubviews() override;

    Ref<UIImageView> imgvBackGround;
    Ref<UIImageView> imgvLeft;
    Ref<UIImageView> imgvRight;
    Ref<UILabel> labText;
};
