#pragma once

#include "src/chat/screens/EMChatImageBubbleView.h"

class UIButton;
class UIControl;

// A video: its thumbnail as a picture bubble, with a play button in the middle.
class EMChatVideoBubbleView final : public EMChatImageBubbleView {
    TULO_OBJECT(EMChatVideoBubbleView, EMChatImageBubbleView)
public:
    void initWithFrame(const CGRect& frame) override;
    void layoutSubviews() override;
    void playVideoAction(UIControl& sender);

    Ref<UIButton> videoPlayButton;
};
