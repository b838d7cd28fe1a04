/*
 * Checks how the main bundle answers for its info keys, string tables, resource paths and
 * settings. Most tests first write a small resources folder into the sandbox and point the shared
 * bundle at it, then compare the answers with what was written. That redirection lives in the
 * shared bundle and outlasts the call that made it; the last test undoes it with a reset.
 */
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// A resources folder of the test's own, so the tables and settings are the test's.
std::string makeResources()
{
    auto folder = Sandbox::root() + "/resources";
    NSFileManager::defaultManager()->createDirectoryAtPath(folder);
    // Backslashes are doubled for C++, so the file holds escapes such as \n and \U4F60 for the
    // table reader to decode. \UD83D\UDE00 is a surrogate pair and must join into one character,
    // U+1F600. A key with no value stands for itself.
    FileIO::writeFileAtomically(folder + "/WarningView.strings",
        "/* Warning texts. */\n"
        "\"noNetwork\" = \"网络不给力\\n请稍后再试\"; // trailing comment\n"
        "\"quoted\" = \"say \\\"hi\\\"\\t\\\\ \\U4F60\\U597D \\UD83D\\UDE00\";\n"
        "bare = \"unquoted key\";\n"
        "\"keyOnly\";\n");
    // The first pair is well formed and the text breaks off in the second, which shows that one
    // error rejects the whole table.
    FileIO::writeFileAtomically(folder + "/Broken.strings", "\"a\" = \"b\"; \"c\" = ");
    FileIO::writeFileAtomically(folder + "/settings.json", R"({"keyOfMD": "abc", "hosts": {"mobile": "https://m"}})");
    FileIO::writeFileAtomically(folder + "/placeholder.png", "png");
    NSBundle::mainBundle()->setResourcePathForTesting(folder);
    return folder;
}

}

TEST(NSBundle, InfoComesFromTheAppResources)
{
    auto bundle = NSBundle::mainBundle();
    EXPECT_EQ(bundle->bundleIdentifier(), "com.tulo.app");
    EXPECT_EQ(bundle->objectForInfoDictionaryKey("CFBundleShortVersionString"), "69.0.1");
    EXPECT_EQ(bundle->objectForInfoDictionaryKey("CFBundleName"), "Tulo");
    EXPECT_TRUE(bundle->objectForInfoDictionaryKey("NoSuchKey").is_null());
}

TEST(NSBundle, StringsTablesAnswerTheirTextsAndTheKeyWhenMissing)
{
    makeResources();
    auto bundle = NSBundle::mainBundle();
    struct Case {
        const char* key;
        const char* value;
        const char* table;
        std::string expected;
    };
    // A key that is not found answers the given value, or the key itself when that value is empty.
    // An empty table name means Localizable.
    const Case cases[] = {
        { "noNetwork", "", "WarningView", "网络不给力\n请稍后再试" },
        { "quoted", "", "WarningView", "say \"hi\"\t\\ 你好 😀" },
        { "bare", "", "WarningView", "unquoted key" },
        { "keyOnly", "", "WarningView", "keyOnly" },
        { "missing", "", "WarningView", "missing" },
        { "missing", "fallback", "WarningView", "fallback" },
        { "noNetwork", "", "", "noNetwork" }, // Localizable holds no such key.
        { "a", "", "Broken", "a" }, // A malformed table is not used.
        { "a", "", "../resources/Broken", "a" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.table) + ":" + row.key);
        EXPECT_EQ(bundle->localizedStringForKey(row.key, row.value, row.table), row.expected);
    }
}

TEST(NSBundle, ResourcesAreFoundOnlyInsideTheFolder)
{
    auto folder = makeResources();
    auto bundle = NSBundle::mainBundle();
    EXPECT_EQ(bundle->pathForResource("placeholder", "png"), folder + "/placeholder.png");
    EXPECT_EQ(bundle->pathForResource("placeholder.png", ""), folder + "/placeholder.png");
    EXPECT_EQ(bundle->pathForResource("absent", "png"), "");
    // This path leads back to a file that exists, so the empty answer comes from refusing the step
    // out of the folder, not from a missing file.
    EXPECT_EQ(bundle->pathForResource("../resources/placeholder", "png"), "");
    EXPECT_EQ(bundle->pathForResource("placeholder", "/png"), "");
}

// An exact file name wins, then the @2x picture, then the @3x one. Files in the images folder are
// found without naming it.
TEST(NSBundle, PicturesAskedByPathAreFoundAtTheirScale)
{
    auto folder = makeResources();
    NSFileManager::defaultManager()->createDirectoryAtPath(folder + "/images");
    for (auto* file : { "images/only2x@2x.png", "images/only3x@3x.png", "images/both.png", "images/both@2x.png",
             "images/both2and3@3x.png", "images/both2and3@2x.png", "notes@2x.txt" })
        FileIO::writeFileAtomically(folder + "/" + file, "x");
    struct Case {
        const char* name;
        const char* type;
        const char* expected;
    };
    for (auto [name, type, expected] : std::initializer_list<Case> {
             { "only2x", "png", "/images/only2x@2x.png" },
             { "only3x", "png", "/images/only3x@3x.png" },
             { "both", "png", "/images/both.png" },
             { "both2and3", "png", "/images/both2and3@2x.png" },
             { "only2x@2x", "png", "/images/only2x@2x.png" },
             { "only3x@2x", "png", "" },
             { "notes", "txt", "" },
         }) {
        SCOPED_TRACE(name);
        // An empty expectation stands for not found; otherwise the folder is put in front, since
        // the bundle answers with full paths.
        EXPECT_EQ(NSBundle::mainBundle()->pathForResource(name, type), expected[0] ? folder + expected : "");
    }
}

TEST(NSBundle, SettingsAreAskedByNameAndCanBeOverridden)
{
    makeResources();
    auto bundle = NSBundle::mainBundle();
    EXPECT_EQ(bundle->setting("keyOfMD"), "abc");
    EXPECT_EQ(bundle->setting("hosts")["mobile"], "https://m");
    EXPECT_TRUE(bundle->setting("absent").is_null());

    bundle->setSettingForTesting("keyOfMD", "override");
    EXPECT_EQ(bundle->setting("keyOfMD"), "override");
    // The reset drops both the override and the test's folder: the answer is null, not the abc
    // from settings.json.
    NSBundle::resetForTesting();
    EXPECT_TRUE(bundle->setting("keyOfMD").is_null()); // Back to the app's own, empty, settings.
}
