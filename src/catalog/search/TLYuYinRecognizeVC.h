#pragma once

#include "src/catalog/Forward.h"
#include "src/ui/base/SBViewController.h"

#include "platform/kits/IFlySpeechUnderstander.h"

#include <cstdint>
#include <optional>
#include <string>

class TLBLabel;
class UIControl;

// The voice search screen: listens through the speech kit, shows the recording on the microphone button and the
// volume bars, and turns the recognised text into a search: the delegate's (Frome 0, an object answering
// "yuYinRecognizeVCDelegateSeachContent:"), the goods list (1) or the shop search (2).
class TLYuYinRecognizeVC : public SBViewController, public IFlySpeechRecognizerDelegate {
    TULO_OBJECT(TLYuYinRecognizeVC, SBViewController)
public:
    ~TLYuYinRecognizeVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void initNecesseryView();

    void voiceBtnClick();
    void btnClickBack(UIControl& sender);
    // Whole seconds between this tap and the remembered one (forgotten then); 1000 when none was remembered.
    double jianGeShiJian();
    void setIsFinishRecogniz(bool isFinished);
    // Fired 2 seconds after the last result batch.
    void pushToGoodListVC();
    // Fired 0.5 seconds after the search starts.
    void pushVC();

    void onVolumeChanged(int volume) override;
    void onBeginOfSpeech() override;
    void onEndOfSpeech() override;
    void onResults(const Json& results, bool isLast) override;
    void onError(const IFlySpeechError& error) override;
    void onCancel() override;

    unsigned long Frome { 0 };
    WeakRef<NSObject> delegate;
    Ref<TLBLabel> noticeLable;
    Ref<IFlySpeechUnderstander> iFlySpeechUnderstander;
    Ref<SpeechSearchButton> VoiceBtn;
    Ref<VolumeView> volView;
    std::optional<double> FirstTime;
    std::optional<std::string> result;
    bool isCanceled { false };
    bool isAllowPush { true };

private:
    void voiceButtonTapped(UIControl& sender);
    void startListening();
    void showState(std::int32_t status, std::optional<std::int32_t> volume, const char* notice);
    // Runs the block after the delay unless the screen has gone away or left the screen stack meanwhile.
    void afterDelay(double seconds, void (TLYuYinRecognizeVC::*step)());

    bool _isAudioEnabled { false };
    // Bumped when the screen goes away: a timer of an earlier generation does nothing.
    std::uint64_t _timerGeneration { 0 };
};
