#pragma once

#include "platform/ui/UITableViewCell.h"

#include <string>

class EMChatBaseBubbleView;
class MessageModel;
class TLBImageView;
class UIGestureRecognizer;
class UILabel;
class UITableView;
class NSIndexPath;

// A message row: the round head picture, the agent's name over a received message and the bubble of the message's
// kind. The kind and direction are fixed when the cell is made, so the reuse identifier carries both. Taps travel
// up the responder chain as router events. Main thread.
class EMChatViewBaseCell : public UITableViewCell {
    TULO_OBJECT(EMChatViewBaseCell, UITableViewCell)
public:
    static constexpr double headSide = 40; // Points.
    static constexpr double headMargin = 14; // Points.

    static std::string cellIdentifierForMessageModel(const MessageModel& model);
    virtual void initWithMessageModel(const Ref<MessageModel>& model, const std::string& reuseIdentifier);
    virtual void setMessageModel(const Ref<MessageModel>& model);
    const Ref<MessageModel>& messageModel() const { return _messageModel; }
    static double tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath, const MessageModel& model);
    // The bubble of the model's kind; nothing for a kind without one.
    static Ref<EMChatBaseBubbleView> bubbleViewForMessageModel(const MessageModel& model);
    // 40 for a kind without a bubble.
    static double bubbleViewHeightForMessageModel(const MessageModel& model);
    void layoutSubviews() override;
    void headImagePressed(UIGestureRecognizer& recognizer);

    Ref<TLBImageView> headImageView;
    Ref<UILabel> nameLabel;
    Ref<EMChatBaseBubbleView> bubbleView;

private:
    Ref<MessageModel> _messageModel;
};
