#pragma once

#include <optional>
#include <string>

// The script-patching engine: a JavaScript context of its own in which downloaded patch scripts run. Starting
// the engine makes a fresh context that holds nothing of the app; each evaluation runs one script text in it, and
// a script that throws (a syntax error included) ends only itself. The engine's results are not handed back:
// the app has no use for them. Main thread.
class ScriptPatchEngine {
public:
    // Drops the previous context, if any, and starts an empty one.
    static void startEngine();
    // Runs the text in the current context; false when no engine was started or the script threw.
    static bool evaluateScript(const std::string& script);
    // The current context's global of that name as text (as String() gives it); nothing when the engine is not
    // started or the global is undefined. For tests.
    static std::optional<std::string> globalTextForTesting(const std::string& name);
    // How many times the engine was started and how many scripts it was given, since the last reset. For tests.
    static int startCountForTesting();
    static int evaluationCountForTesting();
    static void resetForTesting();
};
