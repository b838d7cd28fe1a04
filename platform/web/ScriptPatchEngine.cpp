#include "platform/web/ScriptPatchEngine.h"

#include "platform/core/RuntimeLibrary.h"

#include <JavaScriptCore/JavaScript.h>

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// The engine's functions, loaded with its library on the first start.
struct ScriptPatchLibrary {
    decltype(&JSContextGroupCreate) contextGroupCreate { nullptr };
    decltype(&JSGlobalContextCreateInGroup) globalContextCreateInGroup { nullptr };
    decltype(&JSGlobalContextRelease) globalContextRelease { nullptr };
    decltype(&JSContextGetGlobalObject) contextGetGlobalObject { nullptr };
    decltype(&JSEvaluateScript) evaluateScript { nullptr };
    decltype(&JSObjectGetProperty) objectGetProperty { nullptr };
    decltype(&JSValueIsUndefined) valueIsUndefined { nullptr };
    decltype(&JSValueToStringCopy) valueToStringCopy { nullptr };
    decltype(&JSStringCreateWithUTF8CString) stringCreateWithUTF8CString { nullptr };
    decltype(&JSStringGetMaximumUTF8CStringSize) stringGetMaximumUTF8CStringSize { nullptr };
    decltype(&JSStringGetUTF8CString) stringGetUTF8CString { nullptr };
    decltype(&JSStringRelease) stringRelease { nullptr };
};

// The engine, or nothing when its library cannot be loaded.
const ScriptPatchLibrary* scriptPatchLibrary()
{
    return RuntimeLibrary::loadOnce<ScriptPatchLibrary>(
        TULO_JAVASCRIPTCORE_LIBRARY, [](const RuntimeLibrary& library, ScriptPatchLibrary& functions) {
            return library.resolve("JSContextGroupCreate", functions.contextGroupCreate)
                && library.resolve("JSGlobalContextCreateInGroup", functions.globalContextCreateInGroup)
                && library.resolve("JSGlobalContextRelease", functions.globalContextRelease)
                && library.resolve("JSContextGetGlobalObject", functions.contextGetGlobalObject)
                && library.resolve("JSEvaluateScript", functions.evaluateScript)
                && library.resolve("JSObjectGetProperty", functions.objectGetProperty)
                && library.resolve("JSValueIsUndefined", functions.valueIsUndefined)
                && library.resolve("JSValueToStringCopy", functions.valueToStringCopy)
                && library.resolve("JSStringCreateWithUTF8CString", functions.stringCreateWithUTF8CString)
                && library.resolve("JSStringGetMaximumUTF8CStringSize", functions.stringGetMaximumUTF8CStringSize)
                && library.resolve("JSStringGetUTF8CString", functions.stringGetUTF8CString)
                && library.resolve("JSStringRelease", functions.stringRelease);
        });
}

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
    void operator()(OpaqueJSString* text) const { scriptPatchLibrary()->stringRelease(text); }
};
using ScriptPatchString = std::unique_ptr<OpaqueJSString, ScriptPatchStringRelease>;

ScriptPatchString scriptPatchString(const std::string& text)
{
    // The engine reads the text up to its first NUL.
    return ScriptPatchString(scriptPatchLibrary()->stringCreateWithUTF8CString(text.c_str()));
}

std::string scriptPatchUTF8(JSStringRef text)
{
    auto* engine = scriptPatchLibrary();
    std::vector<char> buffer(engine->stringGetMaximumUTF8CStringSize(text));
    size_t written = engine->stringGetUTF8CString(text, buffer.data(), buffer.size());
    return std::string(buffer.data(), written > 0 ? written - 1 : 0);
}

void scriptPatchReleaseLocked(ScriptPatchState& state)
{
    if (state.context) {
        scriptPatchLibrary()->globalContextRelease(state.context);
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
    auto* engine = scriptPatchLibrary();
    if (!engine)
        return;
    if (!state.group)
        state.group = engine->contextGroupCreate();
    state.context = engine->globalContextCreateInGroup(state.group, nullptr);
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
    scriptPatchLibrary()->evaluateScript(state.context, text.get(), nullptr, nullptr, 1, &exception);
    return exception == nullptr;
}

std::optional<std::string> ScriptPatchEngine::globalTextForTesting(const std::string& name)
{
    auto& state = scriptPatchState();
    std::lock_guard lock(state.mutex);
    if (!state.context)
        return std::nullopt;
    auto* engine = scriptPatchLibrary();
    auto property = scriptPatchString(name);
    JSObjectRef global = engine->contextGetGlobalObject(state.context);
    JSValueRef exception = nullptr;
    JSValueRef value = engine->objectGetProperty(state.context, global, property.get(), &exception);
    if (exception || !value || engine->valueIsUndefined(state.context, value))
        return std::nullopt;
    JSStringRef text = engine->valueToStringCopy(state.context, value, &exception);
    if (!text)
        return std::nullopt;
    auto result = scriptPatchUTF8(text);
    engine->stringRelease(text);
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
