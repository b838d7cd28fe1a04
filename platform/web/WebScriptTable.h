#pragma once

#include <map>
#include <string>

// The answers page scripts give to the app's evaluations: no script engine runs here, so a test or the demo says,
// for the pages whose URL starts with a prefix, what each script text answers. A script without an entry answers
// "". Process-wide, main thread only.
namespace WebScriptTable {

// Replaces the table of the pages under that prefix; an empty table removes it.
void setAnswersForPage(const std::string& pageURLPrefix, std::map<std::string, std::string> answers);
// The answer for a page and a script, nothing when no table of the page has the script.
const std::string* answerFor(const std::string& pageURL, const std::string& script);
void resetForTesting();

}
