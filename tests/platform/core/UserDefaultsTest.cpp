/*
 * Checks stored preferences at two levels: what the object answers and what its JSON file holds.
 * The tests read the file directly after a write, since each change must reach it at once.
 * Resetting the defaults stands in for a new process: values in the file come back, while
 * registered ones are gone. Objects taken before a reset are not used after it; each test asks for
 * the defaults again.
 */
#include "platform/core/NSFileManager.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Sandbox.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

std::string standardFile() { return Sandbox::root() + "/Library/Preferences/com.tulo.app.json"; }

// A missing or unparsable file comes back as null, so a comparison with an expected object fails
// cleanly instead of throwing.
Json fileContents(const std::string& path)
{
    auto text = FileIO::readFile(path);
    if (!text)
        return nullptr;
    return JsonDescription::parse(*text).value_or(nullptr);
}

}

TEST(NSUserDefaults, EveryWriteReachesTheFileAndANewProcessReadsIt)
{
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setObject("69.0.1", "CurAppVersion");
    defaults->setBool(true, "isFirstInstallOrReInstall");
    defaults->setObject(Json { { "a", Json::array({ 1, 2 }) } }, "nested");
    EXPECT_EQ(fileContents(standardFile()),
        (Json { { "CurAppVersion", "69.0.1" }, { "isFirstInstallOrReInstall", true },
            { "nested", { { "a", { 1, 2 } } } } }));

    defaults->removeObjectForKey("nested");
    // Setting null removes the key just as removeObjectForKey does; no null is stored in the file.
    defaults->setObject(nullptr, "CurAppVersion");
    EXPECT_EQ(fileContents(standardFile()), (Json { { "isFirstInstallOrReInstall", true } }));

    // Drops the loaded values, so what follows can only come from the file.
    NSUserDefaults::resetForTesting();
    auto reloaded = NSUserDefaults::standardUserDefaults();
    EXPECT_TRUE(reloaded->boolForKey("isFirstInstallOrReInstall"));
    EXPECT_TRUE(reloaded->objectForKey("CurAppVersion").is_null());
    EXPECT_EQ(reloaded->dictionaryRepresentation(), (Json { { "isFirstInstallOrReInstall", true } }));
}

TEST(NSUserDefaults, AValueSetAgainUnchangedIsNotWrittenAgainButOneOfAnotherKindIs)
{
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->setObject(Json { { "keywords", Json::array({ "手机", 1 }) } }, "defaultKeywords");
    defaults->setInteger(1, "count");
    // A marker in place of the file shows whether the next set wrote it.
    const Json marker { { "marker", true } };
    // This goes behind the defaults' back: the values in memory stay, and any later write replaces
    // the marker with them.
    auto replaceFileWithMarker = [&] { ASSERT_TRUE(FileIO::writeFileAtomically(standardFile(), marker.dump())); };

    replaceFileWithMarker();
    defaults->setObject(Json { { "keywords", Json::array({ "手机", 1 }) } }, "defaultKeywords");
    defaults->setInteger(1, "count");
    // The surviving marker proves that setting equal values, even an equal nested one, wrote
    // nothing.
    EXPECT_EQ(fileContents(standardFile()), marker);

    struct Case {
        const char* name;
        Json value;
    };
    // Order matters, as each value replaces the one before it: "count" goes from 1 to 1.0 to true,
    // and the keyword list from 1 to 1.0 inside and then gains an element.
    for (auto& change : { Case { "floating over integer", 1.0 }, Case { "boolean over integer", true },
             Case { "nested kind", Json { { "keywords", Json::array({ "手机", 1.0 }) } } },
             Case { "new element", Json { { "keywords", Json::array({ "手机", 1, 2 }) } } } }) {
        SCOPED_TRACE(change.name);
        auto key = change.value.is_object() ? "defaultKeywords" : "count";
        replaceFileWithMarker();
        defaults->setObject(change.value, key);
        auto written = fileContents(standardFile());
        // If the write was skipped the file is still the marker, and indexing it below would
        // quietly add a null under the key.
        ASSERT_TRUE(written.contains(key));
        // Compared as text because Json holds 1 and 1.0 to be equal; only the dump tells them
        // apart.
        EXPECT_EQ(written[key].dump(), change.value.dump());
        EXPECT_EQ(defaults->objectForKey(key).dump(), change.value.dump());
    }
}

TEST(NSUserDefaults, RegisteredValuesAnswerMissingKeysButAreNeverWritten)
{
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->registerDefaults({ { "isSupportedVoiceSearch", true }, { "pageSize", 20 } });
    // This key is both registered and set, so the set value must win while it exists.
    defaults->setInteger(40, "pageSize");

    EXPECT_TRUE(defaults->boolForKey("isSupportedVoiceSearch"));
    EXPECT_EQ(defaults->integerForKey("pageSize"), 40);
    // The representation merges both sources, 40 hiding 20, while the file below holds only what
    // was set.
    EXPECT_EQ(defaults->dictionaryRepresentation(), (Json { { "isSupportedVoiceSearch", true }, { "pageSize", 40 } }));
    EXPECT_EQ(fileContents(standardFile()), (Json { { "pageSize", 40 } }));

    // Removing the set value uncovers the registered 20 again.
    defaults->removeObjectForKey("pageSize");
    EXPECT_EQ(defaults->integerForKey("pageSize"), 20);

    // Registered values live in memory only, so a new process has to register them again before
    // reading.
    NSUserDefaults::resetForTesting();
    EXPECT_FALSE(NSUserDefaults::standardUserDefaults()->boolForKey("isSupportedVoiceSearch"));
}

TEST(NSUserDefaults, AReaderIsHandedWhatObjectForKeyAnswers)
{
    auto defaults = NSUserDefaults::standardUserDefaults();
    defaults->registerDefaults({ { "registeredOnly", "R" }, { "both", "registered" } });
    defaults->setObject(Json { { "districtDict", { { "divisionCode", "110105" } } } }, "areaInfo");
    defaults->setObject("own", "both");

    // The keys cover each source: set only, registered only, both, and neither.
    for (const char* key : { "areaInfo", "registeredOnly", "both", "missing" }) {
        SCOPED_TRACE(key);
        // The starting text shows whether the block ran: a missing key must still call it, with
        // null.
        Json read = "not read";
        defaults->readObjectForKey(key, [&](const Json& value) { read = value; });
        EXPECT_EQ(read, defaults->objectForKey(key));
    }
    Json missing = "not read";
    defaults->readObjectForKey("missing", [&](const Json& value) { missing = value; });
    EXPECT_TRUE(missing.is_null());
    NSUserDefaults::resetForTesting();
}

TEST(NSUserDefaults, SuitesKeepTheirOwnFiles)
{
    auto standard = NSUserDefaults::standardUserDefaults();
    auto group = NSUserDefaults::initWithSuiteName("group.com.tulo.share");
    ASSERT_TRUE(group);
    group->setObject("from the group", "shared");
    standard->setObject("from the app", "shared");

    // A second object for the same suite sees the first one's value, while the standard defaults
    // keep their own under the same key.
    EXPECT_EQ(NSUserDefaults::initWithSuiteName("group.com.tulo.share")->stringForKey("shared"), "from the group");
    EXPECT_EQ(standard->stringForKey("shared"), "from the app");
    EXPECT_EQ(fileContents(Sandbox::root() + "/Library/Preferences/group.com.tulo.share.json"),
        (Json { { "shared", "from the group" } }));

    // The suite name becomes a file name in the preferences folder, so empty names, path
    // separators and a leading dot give no object at all.
    for (const char* name : { "", "../escape", "a/b", ".hidden" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(NSUserDefaults::initWithSuiteName(name));
    }
}

TEST(NSUserDefaults, UnreadableFileIsKeptAsideReadsAsEmptyAndIsReplacedOnWrite)
{
    // Three ways to be unreadable: JSON cut short, valid JSON that is not an object, and bytes
    // that are not UTF-8.
    for (const char* contents : { "{\"truncated\": ", "[1, 2]", "\xff\xfe" }) {
        SCOPED_TRACE(contents);
        // Must come before the bad file is read: defaults already loaded in an earlier round would
        // answer from memory.
        NSUserDefaults::resetForTesting();
        Sandbox::preferencesPath();
        ASSERT_TRUE(FileIO::writeFileAtomically(standardFile(), contents));
        auto defaults = NSUserDefaults::standardUserDefaults();
        EXPECT_TRUE(defaults->objectForKey("truncated").is_null());
        EXPECT_EQ(defaults->dictionaryRepresentation(), Json::object());
        // The copy holds the exact bytes. Each round expects its own contents here, so a newer
        // damaged file replaces an older copy.
        EXPECT_EQ(FileIO::readFile(standardFile() + ".damaged"), std::string(contents));

        defaults->setObject("v", "k");
        EXPECT_EQ(fileContents(standardFile()), (Json { { "k", "v" } }));
    }
}

TEST(NSUserDefaults, TypedReadsCoerceAsThePlatformDoes)
{
    struct Case {
        Json stored;
        bool asBool;
        long long asInteger;
        double asDouble;
        std::optional<std::string> asString;
    };
    // Text is read as a number from its front: " 42abc" gives 42 and "YES" gives 0, though "YES"
    // is true as a boolean. Fractions are cut toward zero, so "-3.75" becomes -3.
    const Case cases[] = {
        { "YES", true, 0, 0, "YES" },
        { "true", true, 0, 0, "true" },
        { "1", true, 1, 1, "1" },
        { "no", false, 0, 0, "no" },
        { " 42abc", true, 42, 42, " 42abc" },
        { "-3.75", true, -3, -3.75, "-3.75" },
        { 0, false, 0, 0, "0" },
        { 2.5, true, 2, 2.5, "2.5" },
        { true, true, 1, 1, "1" },
        { Json::array({ 1 }), false, 0, 0, std::nullopt },
        { nullptr, false, 0, 0, std::nullopt },
    };
    auto defaults = NSUserDefaults::standardUserDefaults();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.stored.dump());
        // All rows reuse one key. The last row stores null, which removes it, so that row checks a
        // missing key and not the array set before it.
        defaults->setObject(row.stored, "value");
        EXPECT_EQ(defaults->boolForKey("value"), row.asBool);
        EXPECT_EQ(defaults->integerForKey("value"), row.asInteger);
        EXPECT_DOUBLE_EQ(defaults->doubleForKey("value"), row.asDouble);
        EXPECT_EQ(defaults->stringForKey("value"), row.asString);
    }

    defaults->setObject(Json::array({ "a" }), "list");
    defaults->setObject(Json { { "k", 1 } }, "map");
    EXPECT_EQ(defaults->arrayForKey("list"), Json::array({ "a" }));
    // A value of the other container kind reads as absent; nothing is converted or wrapped.
    EXPECT_FALSE(defaults->arrayForKey("map"));
    EXPECT_EQ(defaults->dictionaryForKey("map"), (Json { { "k", 1 } }));
    EXPECT_FALSE(defaults->dictionaryForKey("list"));
}
