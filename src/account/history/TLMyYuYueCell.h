#pragma once

#include "platform/ui/UITableViewCell.h"

#include <string>

class TLBButton;
class TLBImageView;
class TLMyYuYueModel;
class TLMyYuYueVC;
class UIColor;
class UIControl;
class UILabel;

// A reservation row (135 points): picture, reservation and rush-buy times, the state and the button that moves
// the reservation on. Main thread.
class TLMyYuYueCell : public UITableViewCell {
    TULO_OBJECT(TLMyYuYueCell, UITableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLYuYueCell";
    static constexpr double rowHeight = 135;

    // What a state pair shows and does; `matched` false when no line applies.
    enum class Action { None, AddToCart, OrderDetail, GoodsPage };
    struct StateLook {
        bool matched { false };
        std::string stateText;
        Ref<UIColor> stateColour;
        Ref<UIColor> startTimeColour;
        std::string buttonTitle;
        std::string buttonImage;
        Action action { Action::None };
    };
    // The first line of the state table that the pair matches: bought wins over ended.
    static StateLook lookOf(const std::string& userReserveState, const std::string& reserveState);
    // "yyyy-MM-dd HH:mm" in the device's time zone.
    static std::string changeDateFormatter(long long seconds);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModel(const Ref<TLMyYuYueModel>& model);
    void yuYueBtnClicked(UIControl& sender);

    Ref<TLMyYuYueModel> model;
    WeakRef<TLMyYuYueVC> vc;
    Ref<TLBImageView> headImageView;
    Ref<UILabel> yuYueDateLabel;
    Ref<UILabel> rushBuyDateLabel;
    Ref<UILabel> yuYueStateLabel;
    Ref<TLBButton> yuYueBtn;
};
