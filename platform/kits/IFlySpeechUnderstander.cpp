#include "platform/kits/IFlySpeechUnderstander.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(IFlySpeechError, TULO_PROPERTY(errorCode))
TULO_REGISTER_CLASS(IFlySpeechUnderstander)

namespace IFlySpeechConstant {

const char* IFLY_DOMAIN() { return "domain"; }
const char* RESULT_TYPE() { return "result_type"; }
const char* ASR_PTT() { return "asr_ptt"; }
const char* SPEECH_TIMEOUT() { return "speech_timeout"; }
const char* VAD_BOS() { return "vad_bos"; }
const char* VAD_EOS() { return "vad_eos"; }

}

namespace {

Ref<IFlySpeechUnderstander>& sharedUnderstander()
{
    static Ref<IFlySpeechUnderstander> understander;
    return understander;
}

}

Ref<IFlySpeechUnderstander> IFlySpeechUnderstander::sharedInstance()
{
    auto& understander = sharedUnderstander();
    if (!understander)
        understander = std::make_shared<IFlySpeechUnderstander>();
    return understander;
}

void IFlySpeechUnderstander::resetForTesting() { sharedUnderstander().reset(); }

void IFlySpeechUnderstander::setDelegate(const WeakRef<IFlySpeechRecognizerDelegate>& delegate)
{
    _delegate = delegate;
    calls.push_back(delegate.expired() ? "setDelegate:nil" : "setDelegate:");
}

bool IFlySpeechUnderstander::setParameter(const std::string& value, const std::string& key)
{
    _parameters[key] = value;
    calls.push_back("setParameter:" + value + " forKey:" + key);
    return true;
}

std::optional<std::string> IFlySpeechUnderstander::parameterForKey(const std::string& key) const
{
    auto found = _parameters.find(key);
    if (found == _parameters.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

bool IFlySpeechUnderstander::startListening()
{
    calls.push_back("startListening");
    _isListening = startAnswer;
    if (!_isListening)
        return false;
    if (const char* heard = std::getenv("TULO_SPEECH_TEXT"); heard && *heard) {
        deliverBeginOfSpeech();
        deliverVolume(15);
        deliverEndOfSpeech();
        deliverText(heard, true);
    }
    return true;
}

void IFlySpeechUnderstander::stopListening()
{
    calls.push_back("stopListening");
    _isListening = false;
}

void IFlySpeechUnderstander::cancel()
{
    calls.push_back("cancel");
    _isListening = false;
}

void IFlySpeechUnderstander::destroy()
{
    calls.push_back("destroy");
    _isListening = false;
}

void IFlySpeechUnderstander::post(std::function<void(IFlySpeechRecognizerDelegate&)> callback)
{
    WeakRef<IFlySpeechUnderstander> weakSelf = self<IFlySpeechUnderstander>();
    DispatchQueue::main()->async([weakSelf, callback = std::move(callback)] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (auto delegate = strongSelf->_delegate.lock())
            callback(*delegate);
    });
}

void IFlySpeechUnderstander::deliverVolume(int volume)
{
    post([volume](IFlySpeechRecognizerDelegate& delegate) { delegate.onVolumeChanged(volume); });
}

void IFlySpeechUnderstander::deliverBeginOfSpeech()
{
    post([](IFlySpeechRecognizerDelegate& delegate) { delegate.onBeginOfSpeech(); });
}

void IFlySpeechUnderstander::deliverEndOfSpeech()
{
    post([](IFlySpeechRecognizerDelegate& delegate) { delegate.onEndOfSpeech(); });
}

void IFlySpeechUnderstander::deliverText(const std::string& text, bool isLast)
{
    Json batch = Json::array({ Json::object({ { JsonDescription::jsonText(Json { { "text", text } }), "" } }) });
    deliverResults(batch, isLast);
}

void IFlySpeechUnderstander::deliverResults(const Json& results, bool isLast)
{
    post([results, isLast](IFlySpeechRecognizerDelegate& delegate) { delegate.onResults(results, isLast); });
}

void IFlySpeechUnderstander::deliverError(int errorCode)
{
    post([errorCode](IFlySpeechRecognizerDelegate& delegate) {
        auto error = std::make_shared<IFlySpeechError>();
        error->errorCode = errorCode;
        delegate.onError(*error);
    });
}

void IFlySpeechUnderstander::deliverCancel()
{
    post([](IFlySpeechRecognizerDelegate& delegate) { delegate.onCancel(); });
}
