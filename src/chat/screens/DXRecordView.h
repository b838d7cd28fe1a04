#pragma once

#include "platform/ui/UIView.h"

#include <string>

class NSTimer;
class UIImageView;
class UILabel;

// The hint shown while a voice message is held to record: the recording level as one of twenty pictures, and what
// releasing the finger does. The level is read every 0.05 seconds from the kit's recorder. Main thread.
class DXRecordView final : public UIView {
    TULO_OBJECT(DXRecordView, UIView)
public:
    ~DXRecordView() override;

    void initWithFrame(const CGRect& frame) override;

    void recordButtonTouchDown();
    void recordButtonTouchUpInside();
    void recordButtonTouchUpOutside();
    void recordButtonDragInside();
    void recordButtonDragOutside();
    // One timer step: the picture of the recorder's level now.
    void setVoiceImage();
    // "VoiceSearchFeedback001" to "VoiceSearchFeedback020" for a level from 0 to 1.
    static std::string imageNameForLevel(double level);

    Ref<UIImageView> recordAnimationView;
    Ref<UILabel> textLabel;

private:
    void stopTimer();

    Ref<NSTimer> _timer;
};
