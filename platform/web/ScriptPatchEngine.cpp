#include "platform/web/ScriptPatchEngine.h"

#include "platform/core/Log.h"

#include <JavaScriptCore/JavaScript.h>

#include <dlfcn.h>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace {

// The engine's library is loaded with the first start rather than with the program: few runs start it, and linked it
// cost every start some 4 ms of CPU and 6 MB resident. Only the functions used here are looked up.
struct JavaScriptEngine {
    decltype(&JSContextGroupCreate) contextGroupCreate;
    decltype(&JSGlobalContextCreateInGroup) globalContextCreateInGroup;
    decltype(&JSGlobalContextRelease) globalContextRelease;
    decltype(&JSContextGetGlobalObject) contextGetGlobalObject;
    decltype(&JSEvaluateScript) evaluateScript;
    decltype(&JSObjectGetProperty) objectGetProperty;
    decltype(&JSValueIsUndefined) valueIsUndefined;
    decltype(&JSValueToStringCopy) valueToStringCopy;
    decltype(&JSStringCreateWithUTF8CString) stringCreateWithUTF8CString;
    decltype(&JSStringGetMaximumUTF8CStringSize) stringGetMaximumUTF8CStringSize;
    decltype(&JSStringGetUTF8CString) stringGetUTF8CString;
    decltype(&JSStringRelease) stringRelease;
};

template <typename Function> bool lookUp(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The engine, or nothing (with the reason logged) when its library cannot be loaded.
const JavaScriptEngine* javaScriptEngine()
{
    static const std::optional<JavaScriptEngine> engine = []() -> std::optional<JavaScriptEngine> {
        JavaScriptEngine found {};
        void* library = dlopen(TULO_JAVASCRIPTCORE_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (library && lookUp(library, "JSContextGroupCreate", found.contextGroupCreate)
            && lookUp(library, "JSGlobalContextCreateInGroup", found.globalContextCreateInGroup)
            && lookUp(library, "JSGlobalContextRelease", found.globalContextRelease)
            && lookUp(library, "JSContextGetGlobalObject", found.contextGetGlobalObject)
            && lookUp(library, "JSEvaluateScript", found.evaluateScript)
            && lookUp(library, "JSObjectGetProperty", found.objectGetProperty)
            && lookUp(library, "JSValueIsUndefined", found.valueIsUndefined)
            && lookUp(library, "JSValueToStringCopy", found.valueToStringCopy)
            && lookUp(library, "JSStringCreateWithUTF8CString", found.stringCreateWithUTF8CString)
            && lookUp(library, "JSStringGetMaximumUTF8CStringSize", found.stringGetMaximumUTF8CStringSize)
            && lookUp(library, "JSStringGetUTF8CString", found.stringGetUTF8CString)
            && lookUp(library, "JSStringRelease", found.stringRelease))
            return found;
        const char* reason = dlerror();
        Log::warning(std::string("Could not load the script engine: ") + (reason ? reason : "unknown reason"));
        return std::nullopt;
    }();
    return engine ? &*engine : nullptr;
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
    void operator()(OpaqueJSString* text) const { javaScriptEngine()->stringRelease(text); }
};
using ScriptPatchString = std::unique_ptr<OpaqueJSString, ScriptPatchStringRelease>;

ScriptPatchString scriptPatchString(const JavaScriptEngine& engine, const std::string& text)
{
    // The engine reads the text up to its first NUL.
    return ScriptPatchString(engine.stringCreateWithUTF8CString(text.c_str()));
}

std::string scriptPatchUTF8(const JavaScriptEngine& engine, JSStringRef text)
{
    std::vector<char> buffer(engine.stringGetMaximumUTF8CStringSize(text));
    size_t written = engine.stringGetUTF8CString(text, buffer.data(), buffer.size());
    return std::string(buffer.data(), written > 0 ? written - 1 : 0);
}

void scriptPatchReleaseLocked(ScriptPatchState& state)
{
    if (state.context) {
        javaScriptEngine()->globalContextRelease(state.context);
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
    auto* engine = javaScriptEngine();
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
    auto& engine = *javaScriptEngine();
    auto text = scriptPatchString(engine, script);
    JSValueRef exception = nullptr;
    engine.evaluateScript(state.context, text.get(), nullptr, nullptr, 1, &exception);
    return exception == nullptr;
}

std::optional<std::string> ScriptPatchEngine::globalTextForTesting(const std::string& name)
{
    auto& state = scriptPatchState();
    std::lock_guard lock(state.mutex);
    if (!state.context)
        return std::nullopt;
    auto& engine = *javaScriptEngine();
    auto property = scriptPatchString(engine, name);
    JSObjectRef global = engine.contextGetGlobalObject(state.context);
    JSValueRef exception = nullptr;
    JSValueRef value = engine.objectGetProperty(state.context, global, property.get(), &exception);
    if (exception || !value || engine.valueIsUndefined(state.context, value))
        return std::nullopt;
    JSStringRef text = engine.valueToStringCopy(state.context, value, &exception);
    if (!text)
        return std::nullopt;
    auto result = scriptPatchUTF8(engine, text);
    engine.stringRelease(text);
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
