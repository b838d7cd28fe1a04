#pragma once

#include "src/catalog/Forward.h"

#include "platform/ui/UIControl.h"

#include <cstdint>

class UIImageView;

// The voice screen's round microphone button. States: 0 listening (no ring), 1 stopping or recognising (the ring
// spins), 2 idle, 3 and 4 the grey disabled look.
class SpeechSearchButton : public UIControl {
    TULO_OBJECT(SpeechSearchButton, UIControl)
public:
    void initWithFrame(const CGRect& frame) override;
    // Another value only stops the spin and keeps the stored state.
    void setButtonStatu(std::int32_t status);
    std::int32_t buttonStatu() const { return _buttonStatu; }
    // The ring's spin for the state: on for 1, off otherwise.
    void Animation(std::int32_t status);

    Ref<UIImageView> voiceImaV;
    Ref<UIImageView> yuanImaV;

private:
    std::int32_t _buttonStatu { 0 };
};
