#include "platform/web/ScriptPatchEngine.h"

#include <JavaScriptCore/JavaScript.h>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

struct ScriptPatchState {
    std::mutex mutex;
    // Every context lives in one group, made once and kept for the process: its virtual machine then outlives
    // each context, and a start costs only a new global object.
    JSContextGroupRef group { nullptr }; // Guarded by mutex.
    JSGlobalContextRef context { nullptr }; // Guarded by mutex.
    int starts { 0 }; // Guarded by mutex.
    int evaluations { 0 }; // Guarded by mutex.
};

ScriptPatchState& scriptPatchState()
{
    static ScriptPatchState state;
    return state;
}

struct ScriptPatchStringRelease {
    void operator()(OpaqueJSString* text) const { JSStringRelease(text); }
};
using ScriptPatchString = std::unique_ptr<OpaqueJSString, ScriptPatchStringRelease>;

ScriptPatchString scriptPatchString(const std::string& text)
{
    // The engine reads the text up to its first NUL.
    return ScriptPatchString(JSStringCreateWithUTF8CString(text.c_str()));
}

std::string scriptPatchUTF8(JSStringRef text)
{
    std::vector<char> buffer(JSStringGetMaximumUTF8CStringSize(text));
    size_t written = JSStringGetUTF8CString(text, buffer.data(), buffer.size());
    return std::string(buffer.data(), written > 0 ? written - 1 : 0);
}

void scriptPatchReleaseLocked(ScriptPatchState& state)
{
    if (state.context) {
        JSGlobalContextRelease(state.context);
        state.context = nullptr;
    }
}

}

void ScriptPatchEngine::startEngine()
{
    auto& state = scriptPatchState();
    std::lock_guard lock(state.mutex);
    scriptPatchReleaseLocked(state);
    ++state.starts;
    if (!state.group)
        state.group = JSContextGroupCreate();
    state.context = JSGlobalContextCreateInGroup(state.group, nullptr);
}

bool ScriptPatchEngine::evaluateScript(const std::string& script)
{
    auto& state = scriptPatchState();
    std::lock_guard lock(state.mutex);
    ++state.evaluations;
    if (!state.context)
        return false;
    auto text = scriptPatchString(script);
    JSValueRef exception = nullptr;
    JSEvaluateScript(state.context, text.get(), nullptr, nullptr, 1, &exception);
    return exception == nullptr;
}

std::optional<std::string> ScriptPatchEngine::globalTextForTesting(const std::string& name)
{
    auto& state = scriptPatchState();
    std::lock_guard lock(state.mutex);
    if (!state.context)
        return std::nullopt;
    auto property = scriptPatchString(name);
    JSObjectRef global = JSContextGetGlobalObject(state.context);
    JSValueRef exception = nullptr;
    JSValueRef value = JSObjectGetProperty(state.context, global, property.get(), &exception);
    if (exception || !value || JSValueIsUndefined(state.context, value))
        return std::nullopt;
    JSStringRef text = JSValueToStringCopy(state.context, value, &exception);
    if (!text)
        return std::nullopt;
    auto result = scriptPatchUTF8(text);
    JSStringRelease(text);
    return result;
}

int ScriptPatchEngine::startCountForTesting()
{
    auto& state = scriptPatchState();
    std::lock_guard lock(state.mutex);
    return state.starts;
}

int ScriptPatchEngine::evaluationCountForTesting()
{
    auto& state = scriptPatchState();
    std::lock_guard lock(state.mutex);
    return state.evaluations;
}

void ScriptPatchEngine::resetForTesting()
{
    auto& state = scriptPatchState();
    std::lock_guard lock(state.mutex);
    scriptPatchReleaseLocked(state);
    state.starts = 0;
    state.evaluations = 0;
}
