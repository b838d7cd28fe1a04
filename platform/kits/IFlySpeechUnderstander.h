#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <optional>
#include <string>
#include <vector>

// The recogniser's parameter names.
namespace IFlySpeechConstant {

const char* IFLY_DOMAIN();
const char* RESULT_TYPE();
const char* ASR_PTT();
// Milliseconds: the longest recording, the silence allowed before speech, the silence that ends speech.
const char* SPEECH_TIMEOUT();
const char* VAD_BOS();
const char* VAD_EOS();

}

// An error the recogniser ends with; code 0 is a normal end.
class IFlySpeechError final : public NSObject {
    TULO_OBJECT(IFlySpeechError, NSObject)
public:
    int errorCode { 0 };
};

// What the recogniser tells its delegate, always on the main queue.
class IFlySpeechRecognizerDelegate {
public:
    virtual ~IFlySpeechRecognizerDelegate() = default;
    // 0 to 30.
    virtual void onVolumeChanged(int volume) = 0;
    virtual void onBeginOfSpeech() = 0;
    virtual void onEndOfSpeech() = 0;
    // Each result a dictionary whose keys are pieces of the recognised text (JSON text with "text").
    virtual void onResults(const Json& results, bool isLast) = 0;
    virtual void onError(const IFlySpeechError& error) = 0;
    virtual void onCancel() = 0;
};

// The speech kit's recogniser. The stand-in records every call and answers startListening as set; a test (or the
// runner) scripts what the kit hears through the deliver functions, which post the callbacks to the main queue.
// With TULO_SPEECH_TEXT set in the environment, a successful start hears those words: the speech begins, ends and
// its text arrives as the last result. Main thread only.
class IFlySpeechUnderstander final : public NSObject {
    TULO_OBJECT(IFlySpeechUnderstander, NSObject)
public:
    static Ref<IFlySpeechUnderstander> sharedInstance();
    static void resetForTesting();

    void setDelegate(const WeakRef<IFlySpeechRecognizerDelegate>& delegate);
    bool setParameter(const std::string& value, const std::string& key);
    // Whether recording started: the scripted answer (true unless set otherwise).
    bool startListening();
    void stopListening();
    void cancel();
    void destroy();

    bool isListening() const { return _isListening; }
    std::optional<std::string> parameterForKey(const std::string& key) const;

    // Scripting, for tests and the runner.
    bool startAnswer { true };
    // Every call, in order: "setDelegate:", "setDelegate:nil", "setParameter:<value> forKey:<key>",
    // "startListening", "stopListening", "cancel", "destroy".
    std::vector<std::string> calls;
    void deliverVolume(int volume);
    void deliverBeginOfSpeech();
    void deliverEndOfSpeech();
    // One result batch holding the text as the kit's JSON key.
    void deliverText(const std::string& text, bool isLast);
    void deliverResults(const Json& results, bool isLast);
    void deliverError(int errorCode);
    void deliverCancel();

private:
    void post(std::function<void(IFlySpeechRecognizerDelegate&)> callback);

    WeakRef<IFlySpeechRecognizerDelegate> _delegate;
    Json _parameters = Json::object();
    bool _isListening { false };
};
