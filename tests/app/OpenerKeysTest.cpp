#include "platform/core/ClassRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Every key an opener sets on a class made by name, read from the sources, against what the class registers: the
// program links every library, so a class here is the class the app makes. The test stand-ins named in the tests
// are read the same way, so that no test passes on a key or selector the real class would refuse.

namespace fs = std::filesystem;

namespace {

// The work tree: the bundle the tests are given lies in it.
fs::path openerKeysWorkTree()
{
    auto* resources = std::getenv("TULO_RESOURCES");
    return resources ? fs::path(resources).parent_path() : fs::current_path();
}

struct SetByName {
    std::string where;
    std::string className;
    std::string key;
};

// The text without its comments, its lines kept so that a finding names its line.
std::string openerKeysWithoutComments(const std::string& text)
{
    std::string kept;
    kept.reserve(text.size());
    bool inString = false;
    for (size_t index = 0; index < text.size(); ++index) {
        char c = text[index];
        if (inString) {
            kept += c;
            if (c == '\\' && index + 1 < text.size())
                kept += text[++index];
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '/' && index + 1 < text.size() && text[index + 1] == '/') {
            while (index < text.size() && text[index] != '\n')
                ++index;
            kept += '\n';
            continue;
        }
        kept += c;
    }
    return kept;
}

// The text between the parenthesis at `open` and the one that closes it.
std::string openerKeysBalanced(const std::string& text, size_t open, char opening = '(', char closing = ')')
{
    int depth = 0;
    for (size_t index = open; index < text.size(); ++index) {
        if (text[index] == opening)
            ++depth;
        else if (text[index] == closing && --depth == 0)
            return text.substr(open + 1, index - open - 1);
    }
    return {};
}

size_t openerKeysLine(const std::string& text, size_t offset)
{
    return 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
}

// The matches of `pattern` in `text`, in order and apart as std::sregex_iterator finds them, tried only where one of
// `leads` begins: every match of the pattern starts with one. Tried at every character instead, the patterns cost
// seconds over the whole source tree.
std::vector<std::smatch> openerKeysMatches(
    const std::string& text, const std::regex& pattern, std::initializer_list<std::string_view> leads)
{
    std::vector<size_t> starts;
    for (auto lead : leads)
        for (auto at = text.find(lead); at != std::string::npos; at = text.find(lead, at + 1))
            starts.push_back(at);
    std::sort(starts.begin(), starts.end());
    std::vector<std::smatch> found;
    size_t after = 0;
    for (auto start : starts) {
        if (start < after)
            continue;
        // Where the text goes on before the start, a word boundary looks at the character before it.
        auto flags = std::regex_constants::match_continuous
            | (start > 0 ? std::regex_constants::match_prev_avail : std::regex_constants::match_default);
        std::smatch match;
        if (!std::regex_search(text.begin() + static_cast<long>(start), text.end(), match, pattern, flags))
            continue;
        after = start + static_cast<size_t>(match.length(0));
        found.push_back(std::move(match));
    }
    return found;
}

// Where a match of openerKeysMatches begins in its text.
size_t openerKeysOffset(const std::string& text, const std::smatch& match)
{
    return static_cast<size_t>(match[0].first - text.begin());
}

const std::regex& openerKeysPair()
{
    static const std::regex pair(R"re(\{\s*"([A-Za-z_][A-Za-z0-9_]*)"\s*,)re");
    return pair;
}

void openerKeysOfPairs(const std::string& text, std::vector<std::string>& keys)
{
    for (std::sregex_iterator it(text.begin(), text.end(), openerKeysPair()), end; it != end; ++it)
        keys.push_back((*it)[1]);
}

// The texts written in it; literals side by side are one text, as the compiler joins them.
std::vector<std::string> openerKeysLiterals(const std::string& text)
{
    static const std::regex literal(R"re("([^"\\]*)")re");
    std::vector<std::string> found;
    size_t lastEnd = std::string::npos;
    for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
        auto start = static_cast<size_t>(it->position(0));
        bool joined
            = lastEnd != std::string::npos && !found.empty() && text.find_first_not_of(" \t\r\n", lastEnd) == start;
        if (joined)
            found.back() += (*it)[1];
        else
            found.push_back((*it)[1]);
        lastEnd = start + static_cast<size_t>(it->length(0));
    }
    return found;
}

// The keys that the helpers taking a class name and its keys are given, the objects made by class name are given
// one by one, and the account centre's page table gives.
std::vector<SetByName> openerKeysInSources(const fs::path& root)
{
    static const std::regex helper(
        R"re(\b(openScreen|financeScreen|MovieScreens::push|MovieScreens::make|pushDirect|airPushByName|openWithParts|openActivityList)\()re");
    static const std::regex className(R"re("([A-Z][A-Za-z0-9_]+)")re");
    static const std::regex made(R"re(\b([A-Za-z_][A-Za-z0-9_]*)\s*=[^=][\s\S]*\w\(\s*"([A-Z][A-Za-z0-9_]+)"$)re");
    static const std::regex pageRow(R"re(\{\s*\d+\s*,\s*"([A-Z][A-Za-z0-9_]+)"\s*,\s*"([A-Za-z_][A-Za-z0-9_]*)")re");
    std::vector<SetByName> found;
    for (auto& entry : fs::recursive_directory_iterator(root / "src")) {
        if (entry.path().extension() != ".cpp")
            continue;
        std::ifstream file(entry.path());
        std::stringstream buffer;
        buffer << file.rdbuf();
        auto text = openerKeysWithoutComments(buffer.str());
        auto name = fs::relative(entry.path(), root).string();
        auto add = [&](size_t offset, const std::string& owner, const std::string& key) {
            found.push_back({ name + ":" + std::to_string(openerKeysLine(text, offset)), owner, key });
        };
        for (const auto& match : openerKeysMatches(text, helper,
                 { "openScreen(", "financeScreen(", "MovieScreens::push(", "MovieScreens::make(", "pushDirect(",
                     "airPushByName(", "openWithParts(", "openActivityList(" })) {
            auto open = openerKeysOffset(text, match) + static_cast<size_t>(match.length(0)) - 1;
            auto arguments = openerKeysBalanced(text, open);
            std::smatch owner;
            if (!std::regex_search(arguments, owner, className))
                continue;
            std::vector<std::string> keys;
            openerKeysOfPairs(arguments, keys);
            if (match[1] == "openWithParts") {
                // (navigation, class, parts, first key, second key)
                auto literals = openerKeysLiterals(arguments);
                keys.insert(keys.end(), literals.begin() + (literals.empty() ? 0 : 1), literals.end());
            } else if (match[1] == "openActivityList") {
                // (navigation, class, id, type, path, title or nullptr)
                keys.insert(keys.end(), { "isPushNotification", "paramDict", "requestString" });
                if (!std::regex_search(arguments, std::regex(R"re(nullptr\s*$)re")))
                    keys.push_back("title");
            }
            if (match[1] == "airPushByName") {
                // (navigation, class, initialiser, arguments, key, value)
                static const std::regex positional(R"re("[^"]*"\s*,\s*[^,]*,\s*\{[^}]*\}\s*,\s*"([A-Za-z_]\w*)")re");
                std::smatch key;
                if (std::regex_search(arguments, key, positional))
                    keys.push_back(key[1]);
            }
            for (auto& key : keys)
                add(open, owner[1], key);
        }
        // Any call given a class name alone and kept in a variable: "NAME = maker("Class")".
        {
            for (size_t at = text.find("(\""); at != std::string::npos; at = text.find("(\"", at + 1)) {
                size_t nameStart = at + 2;
                size_t nameEnd = text.find('"', nameStart);
                if (nameEnd == std::string::npos || nameEnd + 1 >= text.size() || text[nameEnd + 1] != ')'
                    || !std::isupper(static_cast<unsigned char>(text[nameStart])))
                    continue;
                size_t statement = text.find_last_of(";{}", at);
                statement = statement == std::string::npos ? 0 : statement + 1;
                auto head = text.substr(statement, nameEnd + 1 - statement);
                std::smatch match;
                if (!std::regex_search(head, match, made))
                    continue;
                std::string variable = match[1];
                std::string owner = match[2];
                // The statements after it in its block, up to the variable's next value.
                size_t start = nameEnd + 1;
                int depth = 0;
                size_t stop = start;
                for (; stop < text.size(); ++stop) {
                    if (text[stop] == '{')
                        ++depth;
                    else if (text[stop] == '}' && --depth < 0)
                        break;
                }
                auto block = text.substr(start, stop - start);
                std::smatch next;
                if (std::regex_search(block, next, std::regex("\\b" + variable + R"re(\s*=[^=])re")))
                    block = block.substr(0, static_cast<size_t>(next.position(0)));
                std::regex single("\\b" + variable
                    + R"re((?:->|\.)(setValueForKey|performSelector)\(\s*"([A-Za-z_][\w:]*)"|setKey\(\s*\*?)re"
                    + variable + R"re(\s*,\s*"([A-Za-z_]\w*)")re");
                for (std::sregex_iterator key(block.begin(), block.end(), single), none; key != none; ++key) {
                    // A selector is written as the object answers it, after a "-".
                    auto named = (*key)[1] == "performSelector" ? "-" + (*key)[2].str()
                        : (*key)[2].matched                     ? (*key)[2].str()
                                                                : (*key)[3].str();
                    add(start + static_cast<size_t>(key->position(0)), owner, named);
                }
                std::regex many(R"re(setKeys\(\s*\*?)re" + variable + R"re(\s*,)re");
                for (std::sregex_iterator call(block.begin(), block.end(), many), none; call != none; ++call) {
                    auto open = start + static_cast<size_t>(call->position(0)) + std::string("setKeys").size();
                    std::vector<std::string> keys;
                    openerKeysOfPairs(openerKeysBalanced(text, open), keys);
                    for (auto& key : keys)
                        add(open, owner, key);
                }
            }
        }
        // Calls by name of a class: "perform("Class", "selector"", the bus's and the shell's helpers alike.
        static const std::regex call(
            R"re(\b(?:perform|sendMessageToPodManager|busCall)\(\s*"([A-Z][A-Za-z0-9_]+)"\s*,)re");
        for (const auto& match :
            openerKeysMatches(text, call, { "perform(", "sendMessageToPodManager(", "busCall(" })) {
            auto at = openerKeysOffset(text, match);
            auto rest = text.substr(at + static_cast<size_t>(match.length(0)), 400);
            auto literals = openerKeysLiterals(rest);
            if (!literals.empty() && rest.find_first_not_of(" \t\r\n") == rest.find('"'))
                add(at, match[1], "+" + literals.front());
        }
        for (const auto& match : openerKeysMatches(text, pageRow, { "{" }))
            add(openerKeysOffset(text, match), match[1], match[2]);
    }
    return found;
}

// The brace groups at the top of a call's arguments, in order.
std::vector<std::string> openerKeysGroups(const std::string& arguments)
{
    std::vector<std::string> groups;
    for (size_t at = arguments.find('{'); at != std::string::npos; at = arguments.find('{', at)) {
        auto group = openerKeysBalanced(arguments, at, '{', '}');
        groups.push_back(group);
        at += group.size() + 2;
    }
    return groups;
}

struct StandInByName {
    std::string where;
    std::string className;
    std::string name;
    // A key set by name, a selector of a screen, a call of a manager, or any of them.
    enum class Kind { Key, Selector, Call, Any } kind;
};

// What the tests' stand-ins in place of a named class take: the keys and selectors of each registerScreen,
// replaceScreen, registerManager and replaceManager given a class name as written, and the rows "{ "Class", { keys } }"
// of the tables that tests hand to them.
std::vector<StandInByName> openerKeysStandIns(const fs::path& root)
{
    static const std::regex registration(R"re(ScreenStandIns::(register|replace)(Screen|Manager)\()re");
    static const std::regex row(R"re(\{\s*"([A-Z][A-Za-z0-9_]+)"\s*,\s*\{([^{}]*)\}\s*(?:,\s*\{([^{}]*)\}\s*)?\})re");
    static const std::regex firstLiteral(R"re(^\s*"([A-Z][A-Za-z0-9_]+)"\s*,)re");
    std::vector<StandInByName> found;
    for (auto& entry : fs::recursive_directory_iterator(root / "tests")) {
        if (entry.path().extension() != ".cpp")
            continue;
        std::ifstream file(entry.path());
        std::stringstream buffer;
        buffer << file.rdbuf();
        auto text = openerKeysWithoutComments(buffer.str());
        if (text.find("ScreenStandIns::") == std::string::npos && text.find("replaceForTesting") == std::string::npos)
            continue;
        auto name = fs::relative(entry.path(), root).string();
        auto where = [&](size_t offset) { return name + ":" + std::to_string(openerKeysLine(text, offset)); };
        for (const auto& match : openerKeysMatches(text, registration, { "ScreenStandIns::" })) {
            auto open = openerKeysOffset(text, match) + static_cast<size_t>(match.length(0)) - 1;
            auto arguments = openerKeysBalanced(text, open);
            std::smatch owner;
            if (!std::regex_search(arguments, owner, firstLiteral))
                continue;
            auto groups = openerKeysGroups(arguments);
            bool isManager = match[2] == "Manager";
            for (size_t group = 0; group < groups.size() && group < 2; ++group) {
                auto kind = isManager ? StandInByName::Kind::Call
                    : group == 0      ? StandInByName::Kind::Key
                                      : StandInByName::Kind::Selector;
                for (auto& item : openerKeysLiterals(groups[group]))
                    found.push_back({ where(open), owner[1], item, kind });
            }
        }
        // A table of stand-ins: "{ "Class", { keys }, { selectors } }", a selector written with its colons.
        if (text.find("replaceScreen(name") == std::string::npos
            && text.find("registerScreen(name") == std::string::npos
            && text.find("replaceForTesting") == std::string::npos)
            continue;
        for (const auto& match : openerKeysMatches(text, row, { "{" })) {
            for (int group = 2; group <= 3; ++group) {
                for (auto& item : openerKeysLiterals(match[group])) {
                    // A table may list keys, initialisers and calls alike: an entry without a colon may be any.
                    auto kind = item.find(':') != std::string::npos ? StandInByName::Kind::Selector
                                                                    : StandInByName::Kind::Any;
                    found.push_back({ where(openerKeysOffset(text, match)), match[1], item, kind });
                }
            }
        }
    }
    return found;
}

// A class of the program, not a test's stand-in left behind by an earlier test (a bare entry).
const ClassInfo* openerKeysRealClass(const std::string& name)
{
    auto* info = ClassRegistry::shared().find(name);
    if (!info
        || (!info->factory && !info->sharedInstance && info->properties.empty() && info->classMethods.empty()
            && info->instanceMethods.empty()))
        return nullptr;
    return info;
}

bool openerKeysTakes(const std::string& owner, const std::string& key)
{
    auto& registry = ClassRegistry::shared();
    if (key.starts_with('-'))
        return registry.findInstanceMethod(owner, key.substr(1)) != nullptr;
    if (key.starts_with('+'))
        return registry.respondsToClassCall(owner, key.substr(1));
    if (registry.findProperty(owner, key))
        return true;
    if (key.empty())
        return false;
    std::string setter = "set" + key + ":";
    setter[3] = static_cast<char>(std::toupper(static_cast<unsigned char>(setter[3])));
    return registry.findInstanceMethod(owner, setter) != nullptr;
}

}

TEST(OpenerKeys, EveryKeyAnOpenerSetsByNameIsOneItsClassRegisters)
{
    std::set<std::string> refused;
    size_t checked = 0;
    for (auto& set : openerKeysInSources(openerKeysWorkTree())) {
        if (!openerKeysRealClass(set.className))
            continue;
        ++checked;
        if (!openerKeysTakes(set.className, set.key))
            refused.insert(set.where + " " + set.className + "." + set.key);
    }
    EXPECT_GT(checked, 100u) << "the sources were read";
    std::string list;
    for (auto& line : refused)
        list += line + "\n";
    EXPECT_TRUE(refused.empty()) << refused.size() << " keys a class does not take:\n" << list;
}

TEST(OpenerKeys, NoStandInTakesAKeyOrSelectorItsRealClassRefuses)
{
    std::set<std::string> permissive;
    size_t checked = 0;
    auto& registry = ClassRegistry::shared();
    for (auto& standIn : openerKeysStandIns(openerKeysWorkTree())) {
        if (!openerKeysRealClass(standIn.className))
            continue;
        ++checked;
        bool answers = registry.findInstanceMethod(standIn.className, standIn.name) != nullptr
            || registry.respondsToClassCall(standIn.className, standIn.name);
        bool takes = standIn.kind == StandInByName::Kind::Any
            ? answers || openerKeysTakes(standIn.className, standIn.name)
            : standIn.kind == StandInByName::Kind::Key ? openerKeysTakes(standIn.className, standIn.name)
            : standIn.kind == StandInByName::Kind::Selector
            ? answers
            : registry.respondsToClassCall(standIn.className, standIn.name);
        if (!takes)
            permissive.insert(standIn.where + " " + standIn.className + " " + standIn.name);
    }
    EXPECT_GT(checked, 50u) << "the tests were read";
    std::string list;
    for (auto& line : permissive)
        list += line + "\n";
    EXPECT_TRUE(permissive.empty()) << permissive.size() << " stand-ins take what their class refuses:\n" << list;
}
