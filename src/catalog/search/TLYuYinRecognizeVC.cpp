/*
 * Runs a voice search from the microphone tap to the screen that takes the text. initNecesseryView
 * builds the views, sets up the shared speech understander and makes the first call to
 * voiceBtnClick, which later taps use to start, stop or restart a recording. Result batches gather
 * in result; the last one arms a timer for pushToGoodListVC, which arms another for pushVC, where
 * Frome picks the destination. isCanceled, isAllowPush and the button status decide what a tap or
 * a late callback may still do.
 */
#include "src/catalog/search/TLYuYinRecognizeVC.h"

#include "src/catalog/search/SpeechSearchButton.h"
#include "src/catalog/search/VolumeView.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLSqlite.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/WeakProperty.h"
#include "platform/net/SCNetworkReachability.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <cmath>

// The property's setter "setFrome:" is what an opener that names the key "frome" reaches, as key-value coding
// capitalises a key's first letter for its setter.
TULO_REGISTER_CLASS(TLYuYinRecognizeVC, TULO_PROPERTY(Frome), TULO_WEAK_PROPERTY(delegate),
    TULO_METHOD("setFrome:", [](TLYuYinRecognizeVC& self, const Values& arguments) {
        NamedSetters::setKey(self, "Frome", arguments.empty() ? Value() : arguments[0]);
        return Value();
    }))

namespace {

constexpr const char* listeningPrompt = "Hi,请说出您要找的商品/店铺";
constexpr const char* startFailedPrompt = "亲，语音开启失败\n请点击话筒重新开始！";
constexpr const char* notRecognisedPrompt = "亲，未识别出您说话\n请点击话筒重新开始！";
constexpr const char* recognisingPrompt = "语音识别中...";
constexpr double searchDelaySeconds = 2;
constexpr double pushDelaySeconds = 0.5;
// VolumeView turns 5 into level 1, so a fresh recording shows just the innermost bar on each side.
constexpr std::int32_t listeningVolume = 5;

bool isNetworkReachable()
{
    auto flags = SCNetworkReachability::createWithAddress("0.0.0.0")->getFlags();
    // Missing flags count as offline, and so does a route that would first need a connection to be
    // set up.
    return flags && flags->reachable && !flags->connectionRequired;
}

// The recognised text of one batch: the keys of its first dictionary joined, read as JSON with "text".
std::optional<std::string> recognisedTextOf(const Json& results)
{
    if (!results.is_array() || results.empty() || !results.front().is_object())
        return std::nullopt;
    // The text sits in the dictionary's keys, not its values: {"{\"text\":\"shoes\"}": "100"}
    // joins to {"text":"shoes"}, which parses to an object and yields shoes.
    std::string joined;
    for (const auto& [key, value] : results.front().items())
        joined += key;
    if (joined.empty())
        return std::nullopt;
    auto parsed = JsonDescription::parse(joined).value_or(Json());
    if (!parsed.is_object())
        return std::nullopt;
    auto text = parsed.find("text");
    if (text == parsed.end() || !text->is_string())
        return std::nullopt;
    return text->get<std::string>();
}

}

TLYuYinRecognizeVC::~TLYuYinRecognizeVC() { delegate.reset(); }

void TLYuYinRecognizeVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    view()->setBackgroundColor(ControlStyle::rgbColor(245, 245, 245));
    initNecesseryView();
}

// The label, volume view and button must exist before voiceBtnClick runs at the end, because
// showState dereferences all three without a check.
void TLYuYinRecognizeVC::initNecesseryView()
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    noticeLable = TLBLabel::getWithFrame(CGRectMake(0, 70, width, 100), listeningPrompt,
        ControlStyle::rgbColor(101, 101, 101), UIFont::systemFontOfSize(18), NSTextAlignment::Center);
    // Zero lifts the line limit, which the prompts containing line breaks need.
    noticeLable->numberOfLines = 0;
    view()->addSubview(noticeLable);

    auto close = TLBButton::getWithFrame(CGRectMake(width - 50, height - 50, 44, 44),
        TLBControlAction { self<TLYuYinRecognizeVC>(), &TLYuYinRecognizeVC::btnClickBack });
    close->setImage(UIImage::imageNamed("Voice_Close@2x.png"), UIControlState::Normal);
    close->accessibilityLabel = "关闭";
    view()->addSubview(close);

    volView = std::make_shared<VolumeView>();
    volView->initWithFrame(CGRectMake((width - 261) / 2, height - 145, 261, 30));
    view()->addSubview(volView);
    VoiceBtn = std::make_shared<SpeechSearchButton>();
    VoiceBtn->initWithFrame(CGRectMake((width - 70) / 2, height - 163, 70, 70));
    VoiceBtn->accessibilityLabel = "话筒";
    VoiceBtn->addTarget(
        self<TLYuYinRecognizeVC>(), &TLYuYinRecognizeVC::voiceButtonTapped, UIControlEvents::TouchUpInside);
    view()->addSubview(VoiceBtn);
    view()->addSubview(TLBLabel::getWithFrame(CGRectMake(0, height - 30, width, 20), "科大讯飞",
        ControlStyle::rgbColor(203, 203, 203), UIFont::systemFontOfSize(12), NSTextAlignment::Center));

    iFlySpeechUnderstander = IFlySpeechUnderstander::sharedInstance();
    iFlySpeechUnderstander->setDelegate(
        std::static_pointer_cast<IFlySpeechRecognizerDelegate>(self<TLYuYinRecognizeVC>()));
    iFlySpeechUnderstander->setParameter("iat", IFlySpeechConstant::IFLY_DOMAIN());
    iFlySpeechUnderstander->setParameter("plain", IFlySpeechConstant::RESULT_TYPE());
    iFlySpeechUnderstander->setParameter("0", IFlySpeechConstant::ASR_PTT());
    iFlySpeechUnderstander->setParameter("200000", IFlySpeechConstant::SPEECH_TIMEOUT());
    iFlySpeechUnderstander->setParameter("4000", IFlySpeechConstant::VAD_BOS());
    iFlySpeechUnderstander->setParameter("700", IFlySpeechConstant::VAD_EOS());
    isAllowPush = true;

    _isAudioEnabled = TLBTool::checkEnableAudio();
    if (_isAudioEnabled) {
        // Marks the recorder as idle, so that the voiceBtnClick below starts a recording; with
        // false it would take the branch that stops one.
        isCanceled = true;
        voiceBtnClick();
    } else {
        VoiceBtn->setButtonStatu(4);
        noticeLable->setText("亲，无法录音！\n请到“设置—隐私—麦克风”选项中\n设置允许使用麦克风");
    }
}

void TLYuYinRecognizeVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false, false);
}

void TLYuYinRecognizeVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    // A search still waiting belongs to a screen the user has left: it never runs.
    ++_timerGeneration;
    // The understander is a shared instance that can outlive this screen, so the delegate is
    // detached as well as the session cancelled.
    if (iFlySpeechUnderstander) {
        iFlySpeechUnderstander->cancel();
        iFlySpeechUnderstander->setDelegate({});
        iFlySpeechUnderstander->destroy();
    }
    if (VoiceBtn)
        VoiceBtn->setButtonStatu(4);
}

void TLYuYinRecognizeVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(false);
}

// Taps work in pairs: the first stores the time, the second measures and clears it. The call made
// while the screen loads can already be the first of a pair. Truncation turns 0.9 seconds into 0
// and 1.4 into 1.
double TLYuYinRecognizeVC::jianGeShiJian()
{
    if (!FirstTime) {
        FirstTime = Clock::now();
        return 1000;
    }
    double seconds = std::trunc(Clock::now() - *FirstTime);
    FirstTime.reset();
    return seconds;
}

// Without a volume, -1 is passed on, which hides all the bars; a null notice leaves the current
// prompt standing.
void TLYuYinRecognizeVC::showState(std::int32_t status, std::optional<std::int32_t> volume, const char* notice)
{
    VoiceBtn->setButtonStatu(status);
    volView->changVolumeWithdata(volume.value_or(-1));
    if (notice)
        noticeLable->setText(notice);
}

void TLYuYinRecognizeVC::voiceButtonTapped(UIControl&) { voiceBtnClick(); }

void TLYuYinRecognizeVC::startListening()
{
    // isCanceled is cleared only once the kit has started, so after a failure it stays true and
    // the next tap tries to start again.
    if (iFlySpeechUnderstander->startListening()) {
        isCanceled = false;
        showState(0, listeningVolume, listeningPrompt);
    } else {
        showState(2, std::nullopt, startFailedPrompt);
    }
}

void TLYuYinRecognizeVC::voiceBtnClick()
{
    if (!_isAudioEnabled)
        return;
    // Checked before jianGeShiJian, so a tap made offline neither stores nor clears the remembered
    // time.
    if (!isNetworkReachable()) {
        showState(2, std::nullopt, "亲，网络不通畅，请您稍后重试！");
        return;
    }
    // The interval is in whole seconds, so this holds for anything under one second: a start at
    // 10.0 and a tap at 10.6 give 0 and discard the recording, while a tap at 11.2 gives 1 and
    // goes on.
    if (jianGeShiJian() <= 0.2) {
        iFlySpeechUnderstander->cancel();
        noticeLable->setText("亲，您说的话太短了\n请击话筒重新开始！");
        volView->changVolumeWithdata(-1);
        isCanceled = true;
        return;
    }
    // Status 1 means recognition is in progress or its text is waiting to be searched; a tap now
    // drops that and records afresh.
    if (VoiceBtn->buttonStatu() == 1) {
        iFlySpeechUnderstander->cancel();
        isCanceled = true;
        // onResults appends to result, so the discarded text would otherwise lead the new one.
        result.reset();
        VoiceBtn->setButtonStatu(0);
        if (iFlySpeechUnderstander->startListening()) {
            isCanceled = false;
            // If the search timer of the discarded recognition is still running, pushToGoodListVC
            // finds false when it fires, sets the flag back to true and searches nothing.
            isAllowPush = false;
            showState(0, listeningVolume, listeningPrompt);
        } else {
            showState(2, std::nullopt, startFailedPrompt);
        }
        return;
    }
    // Provisional when a start follows, since startListening replaces it with 0 on success or 2 on
    // failure.
    VoiceBtn->setButtonStatu(1);
    noticeLable->setText(listeningPrompt);
    // A recording is running, so this tap ends it. stopListening, unlike cancel, lets the kit
    // still deliver what it has heard.
    if (!isCanceled) {
        showState(1, std::nullopt, nullptr);
        iFlySpeechUnderstander->stopListening();
        return;
    }
    startListening();
}

void TLYuYinRecognizeVC::onVolumeChanged(int volume)
{
    if (!isCanceled)
        volView->changVolumeWithdata(volume);
}

// Undoes the hiding done by setIsFinishRecogniz after an earlier recognition.
void TLYuYinRecognizeVC::onBeginOfSpeech() { volView->setHidden(false); }

void TLYuYinRecognizeVC::onEndOfSpeech() { }

void TLYuYinRecognizeVC::onResults(const Json& results, bool isLast)
{
    // Batches are joined in order of arrival, so "红" followed by "鞋" gives "红鞋". One without
    // readable text adds nothing but can still be the last and finish the recognition.
    if (auto text = recognisedTextOf(results))
        result = result.value_or("") + *text;
    if (isLast)
        setIsFinishRecogniz(true);
}

void TLYuYinRecognizeVC::setIsFinishRecogniz(bool isFinished)
{
    if (!isFinished)
        return;
    // Status 1 during the wait lets a tap on the microphone take the restart branch of
    // voiceBtnClick.
    showState(1, std::nullopt, recognisingPrompt);
    volView->setHidden(true);
    afterDelay(searchDelaySeconds, &TLYuYinRecognizeVC::pushToGoodListVC);
}

void TLYuYinRecognizeVC::onError(const IFlySpeechError& error)
{
    // A session ended on purpose has already set its own prompt, which a late error must not
    // overwrite.
    if (isCanceled)
        return;
    // Code 0 with some text is a normal end; code 0 without text is shown as not recognised.
    if (error.errorCode != 0 || !result || result->empty())
        showState(2, std::nullopt, notRecognisedPrompt);
    else
        showState(1, std::nullopt, recognisingPrompt);
    // The session is over, so a later tap must not try to stop it.
    isCanceled = true;
}

void TLYuYinRecognizeVC::onCancel() { VoiceBtn->setButtonStatu(2); }

void TLYuYinRecognizeVC::afterDelay(double seconds, void (TLYuYinRecognizeVC::*step)())
{
    WeakRef<TLYuYinRecognizeVC> weakSelf = self<TLYuYinRecognizeVC>();
    // The generation is captured when the timer is armed and compared when it fires; the weak
    // reference keeps a pending timer from prolonging the screen's life.
    auto generation = _timerGeneration;
    DispatchQueue::main()->after(seconds, [weakSelf, generation, step] {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->_timerGeneration == generation)
            ((*strongSelf).*step)();
    });
}

void TLYuYinRecognizeVC::pushToGoodListVC()
{
    // Uses up the block set by a restart, so it suppresses a single firing.
    if (!isAllowPush) {
        isAllowPush = true;
        return;
    }
    if (!result || result->empty())
        return;
    TLSqlite::addSearchInfo(*result);
    VoiceBtn->setButtonStatu(4);
    // No tap can start a new recording or reset result in the half second before pushVC reads it.
    VoiceBtn->setEnabled(false);
    noticeLable->setText("正在为您搜索:\n" + *result);
    afterDelay(pushDelaySeconds, &TLYuYinRecognizeVC::pushVC);
}

void TLYuYinRecognizeVC::pushVC()
{
    // Holds the screen alive until the method returns, even if the delegate drops it during the
    // call below.
    auto protectedSelf = self<TLYuYinRecognizeVC>();
    std::string text = result.value_or("");
    auto navigation = navigationController();
    // The air-ticket word goes ahead of Frome, but only with isHaveFJPRuKou set; otherwise it is
    // searched like any other text.
    if (text == "飞机票" && TLBAppInfo::shared()->isHaveFJPRuKou) {
        TLBCommonTool::sendMessageToPodManager("TLMAirTicketManager", "pushJPHomeVCFromNav:pro27:strJumpType:",
            { Value(std::static_pointer_cast<NSObject>(navigation)), Value(std::string("主页")),
                Value(std::string("1")) });
        return;
    }
    if (Frome == 0) {
        auto listener = delegate.lock();
        if (listener && listener->respondsToSelector("yuYinRecognizeVCDelegateSeachContent:"))
            listener->performSelector("yuYinRecognizeVCDelegateSeachContent:", { Value(text) });
        return;
    }
    // Stays null for a Frome above 2 or when the registry yields no view controller, and then
    // nothing is pushed.
    Ref<UIViewController> next;
    if (Frome == 1) {
        next = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLGoodListVC"));
        if (next) {
            next->performSelector("initWithCatId:keyWord:isFromSearch:", { Value(), Value(text), Value(true) });
            next->performSelector("setIsFrom:", { Value(std::string("语音搜索")) });
        }
    } else if (Frome == 2) {
        next = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFDPSearchVC"));
        if (next)
            NamedSetters::setKey(*next, "strStoreSearchKeyword", Value(text));
    }
    if (next && navigation)
        navigation->pushViewController(next, true);
}
