/*
 * Keeps script answers in one process-wide table, keyed first by page URL prefix and then by exact
 * script text.
 */
#include "platform/web/WebScriptTable.h"

namespace {

std::map<std::string, std::map<std::string, std::string>>& scriptTables()
{
    static std::map<std::string, std::map<std::string, std::string>> tables;
    return tables;
}

}

void WebScriptTable::setAnswersForPage(const std::string& pageURLPrefix, std::map<std::string, std::string> answers)
{
    if (answers.empty())
        scriptTables().erase(pageURLPrefix);
    else
        scriptTables()[pageURLPrefix] = std::move(answers);
}

const std::string* WebScriptTable::answerFor(const std::string& pageURL, const std::string& script)
{
    // The longest prefix that matches holds.
    const std::string* answer = nullptr;
    size_t matched = 0;
    for (auto& [prefix, answers] : scriptTables()) {
        if (!pageURL.starts_with(prefix) || (answer && prefix.size() < matched))
            continue;
        // A longer prefix whose table lacks the script does not hide a shorter one that has it.
        auto found = answers.find(script);
        if (found == answers.end())
            continue;
        // The pointer leads into the table itself, so it holds only until that prefix's answers
        // are replaced or the table is cleared.
        answer = &found->second;
        matched = prefix.size();
    }
    return answer;
}

void WebScriptTable::resetForTesting() { scriptTables().clear(); }
