#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBLabel;
class TLMHYMTXXYouHuiListModel;
class TLMMTXiaoXiModel;
class UIImageView;

// A row of the message centre: one message kind with its latest state, a dot when it holds something unread.
class TLFMTXiaoXiCell : public SBTableViewCell {
    TULO_OBJECT(TLFMTXiaoXiCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "cellTLFMTXiaoXi";
    static constexpr double rowHeight = 60;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Fills the row of the cell's index path: kinds count from the chat row, which is left out when the chat is
    // closed.
    void setCellContent(const Ref<TLMMTXiaoXiModel>& summary, const Ref<TLMHYMTXXYouHuiListModel>& promotion,
        bool isKefu, long long kefuNum);

    Ref<TLBLabel> labBiaoTi;
    Ref<UIImageView> imgvTuBiao;
    Ref<UIImageView> imgvXiaoxi;
    Ref<TLBLabel> labDesc;
    Ref<TLBLabel> labTime;
    // The stored newest notice id, read at each fill.
    std::string strId;

private:
    void showTwoLines(const std::string& description, const std::string& time, bool isUnread);
    void showTitleOnly();
};
