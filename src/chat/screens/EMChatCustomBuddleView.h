#pragma once

#include "src/chat/screens/EMChatBaseBubbleView.h"

#include "platform/core/Json.h"

class TLFZXKFGetManYiDuRequest;
class TLFZXKFSubmitManYiDuRequest;
class TLFZXKFTapEvaluateView;

// The evaluation card an agent's request puts into the conversation: it loads the company's satisfaction options on
// every fill, submits the chosen one itself and then posts "kRouterEventChatCellSaveManYiDuEventName", so that the
// screen stores the card as evaluated. Dimmed while the service is not online. A fixed 228/320 of the screen wide
// and 130 high.
class EMChatCustomBuddleView final : public EMChatBaseBubbleView {
    TULO_OBJECT(EMChatCustomBuddleView, EMChatBaseBubbleView)
public:
    ~EMChatCustomBuddleView() override;

    void setModel(const Ref<MessageModel>& model) override;
    static double heightForBubbleWithObject(const MessageModel& model);
    // Submits the option (nothing without one: no star was chosen).
    void submitOption(const Json& option);

    Ref<TLFZXKFTapEvaluateView> tapEvaluateView;
    Ref<TLFZXKFGetManYiDuRequest> reqManYiDu;
    Json aryManYiDu = Json::array();
    Ref<TLFZXKFSubmitManYiDuRequest> reqSubmit;

private:
    void showCard();
    std::string extText(const char* key) const;
};
