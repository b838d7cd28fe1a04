/*
 * Covers the crash capture from the throw to the file on disk. One test lets a forked child die of
 * an uncaught exception, then reads the crash file it left from the parent process. The others
 * call the helper steps directly: parsing stack lines, building the file text, naming
 * architectures, and saving or deleting in a log folder. The file checks share the exceptionLog
 * folder under the temporary directory, so they need it free of older crash files when they start.
 */
#include "src/analytics/crash/TLLogHelper.h"
#include "src/analytics/crash/TLMCrashInfo.h"
#include "src/foundation/TLBaseAppInfo.h"

#include "platform/core/NSException.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <thread>

namespace {

std::string crashFolder(const std::string& name = "exceptionLog") { return NSTemporaryDirectory() + "/" + name; }

// A folder that can't be listed counts as empty, so a missing folder shows up as a wrong file
// count, not as an error here.
std::vector<std::string> crashFileNames(const std::string& name = "exceptionLog")
{
    return NSFileManager::defaultManager()
        ->contentsOfDirectoryAtPath(crashFolder(name))
        .value_or(std::vector<std::string> {});
}

// A frame of the app's image: its address lies past the image's load address, which is page-aligned.
bool isAppFrameWithLoadAddress(const TLMCrashBackTrace& frame)
{
    // Lower-case hex letters in the load address are refused: 0x55D4C0000000 passes this check and
    // 0x55d4c0000000 doesn't.
    if (frame.strTuloCrashImageName != "Tulo" || !frame.strTuloCrashLoadAddress.starts_with("0x")
        || frame.strTuloCrashLoadAddress.find_first_of("abcdef") != std::string::npos)
        return false;
    auto load = std::stoull(frame.strTuloCrashLoadAddress, nullptr, 16);
    auto address = std::stoull(frame.strTuloCrashStackAddress, nullptr, 16);
    // The upper bound is 1 GiB. With a load address of 0x100000000, the address 0x10A1B2C3D lies
    // about 170 million bytes in and passes.
    return load % 4096 == 0 && address > load && address - load < (1ull << 30);
}

// Gives the name the crash file should carry for the processor this test was built for; on other
// processors an empty name is expected.
const char* thisMachinesArch()
{
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "arm64";
#else
    return "";
#endif
}

// A function of the app's own image without an exported symbol, as a stripped app's frames are.
[[gnu::noinline]] void crashTestThrowFromTheApp(int depth)
{
    // Depth 2 puts three calls on the stack (2, 1, 0). The throw after the recursive call keeps
    // that call from being a tail call, and noinline keeps the frames separate, so the test can
    // count on three app frames.
    if (depth > 0)
        crashTestThrowFromTheApp(depth - 1);
    throw std::runtime_error("the cart exploded");
}

}

TEST(CrashCaptureDeathTest, AnUncaughtExceptionLeavesOneParseableCrashFile)
{
    // The child is a fork of this process: what the capture reads once is read before, and no other thread of
    // the test is busy, so that the child finds no lock taken.
    TLBaseAppInfo::shared();
    // Read in the parent, this also holds for the child, because a fork keeps the memory layout.
    // That makes the load address in the child's file comparable below.
    auto appImage = loadedImages().front();
    // Has to be installed before the fork, so that the child inherits it.
    NSSetUncaughtExceptionHandler(&TLLogHelper::exceptionHandler);
    // Thrown on a thread of its own: nothing there catches it, so the process ends through the handler.
    EXPECT_DEATH(std::thread([] { crashTestThrowFromTheApp(2); }).join(), "");
    // Takes the handler out of the parent again, so that later tests don't run with it.
    NSSetUncaughtExceptionHandler(nullptr);

    auto names = crashFileNames();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].starts_with("exception") && names[0].ends_with(".dat")) << names[0];
    auto text = FileIO::readFile(crashFolder() + "/" + names[0]).value_or("");
    // With exceptions turned off, broken JSON becomes a discarded value, which the is_object check
    // reports together with the raw text.
    auto file = Json::parse(text, nullptr, false);
    ASSERT_TRUE(file.is_object()) << text;
    EXPECT_EQ(file.value("strTuloCrashName", ""), "std::runtime_error");
    EXPECT_EQ(file.value("strTuloCrashReson", ""), "the cart exploded");
    EXPECT_EQ(file.value("strTuloCrashArch", ""), thisMachinesArch());
    EXPECT_EQ(file.value("strTuloCrashSystemVersion", ""), "8.1");
    EXPECT_EQ(file.value("strTuloCrashOther", ""), "systems");

    // The frames are read back through the model's own toSelf, which checks that the written keys
    // are those the model reads.
    auto info = std::make_shared<TLMCrashInfo>();
    info->toSelf(file);
    int appFrames = 0;
    bool hasThrowFrame = false;
    for (auto& frame : info->aryTuloCrashThreadBackTrace) {
        EXPECT_TRUE(frame->strTuloCrashStackAddress.starts_with("0x")) << frame->description();
        // The order matters: for frames outside the app the load address field can hold a symbol
        // name, and std::stoull would throw on that. The first check lets through just values
        // starting with 0x.
        if (isAppFrameWithLoadAddress(*frame)
            && std::stoull(frame->strTuloCrashLoadAddress, nullptr, 16) == appImage.loadAddress)
            ++appFrames;
        if (frame->strTuloCrashImageName.starts_with("libstdc++") && frame->strTuloCrashLoadAddress == "__cxa_throw")
            hasThrowFrame = true;
    }
    EXPECT_GE(appFrames, 3) << text;
    EXPECT_TRUE(hasThrowFrame) << text;
}

TEST(TLLogHelper, StackLinesGiveFramesOnlyWithAnAddressBeforeTheOffsetMark)
{
    // An empty frame means that the line must be rejected.
    struct Row {
        std::string line;
        std::optional<TLLogHelper::StackFrame> frame;
    };
    // When the symbol equals the app's name, the load address passed in takes its place; other
    // symbols are kept whole, spaces and colons included. Rejected are a line without a plus sign,
    // one whose plus sign comes before the address, and an address of seven hex digits, while
    // 0xdeadbeef with eight is accepted. A line that starts with the address gives an empty image
    // name.
    const Row rows[] = {
        { "3   Tulo                                0x000000010a1b2c3d Tulo + 1234",
            TLLogHelper::StackFrame { "Tulo", "0x000000010a1b2c3d", "0x100000000" } },
        { "12  libstdc++.so.6                      0x00007F0012345678 __cxa_throw + 73",
            TLLogHelper::StackFrame { "libstdc++.so.6", "0x00007F0012345678", "__cxa_throw" } },
        { "0   UIKit 0xdeadbeef -[UIApplication sendAction:to:from:forEvent:] + 99",
            TLLogHelper::StackFrame { "UIKit", "0xdeadbeef", "-[UIApplication sendAction:to:from:forEvent:]" } },
        { "4   Tulo                                0x000000010a1b2c3d Tulo", std::nullopt },
        { "5   + 12 Tulo 0x000000010a1b2c3d Tulo", std::nullopt },
        { "6   Tulo 0x1234567 Tulo + 1", std::nullopt },
        { "0x00000000deadbeef s + 1", TLLogHelper::StackFrame { "", "0x00000000deadbeef", "s" } },
        { "", std::nullopt },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.line);
        auto frame = TLLogHelper::parseStackLine(row.line, "Tulo", "0x100000000");
        // Stops the test on a mismatch, so that the lines below don't read an empty optional.
        ASSERT_EQ(frame.has_value(), row.frame.has_value());
        if (!frame)
            continue;
        EXPECT_EQ(frame->imageName, row.frame->imageName);
        EXPECT_EQ(frame->stackAddress, row.frame->stackAddress);
        EXPECT_EQ(frame->loadAddress, row.frame->loadAddress);
    }
}

TEST(TLLogHelper, CrashFileKeepsOnlyParsedFramesAndNeedsAStack)
{
    // Neither line parses: the first has no offset mark, the second no address. The text is still
    // produced, but without the back trace key.
    NSException unparsable { "std::logic_error", "", { "0   Tulo 0x000000010a1b2c3d Tulo", "garbage" } };
    auto text = TLLogHelper::crashFileText(unparsable);
    ASSERT_TRUE(text);
    auto file = Json::parse(*text);
    EXPECT_FALSE(file.contains("aryTuloCrashThreadBackTrace")) << *text;
    EXPECT_EQ(file["strTuloCrashName"], "std::logic_error");
    EXPECT_EQ(file["strTuloCrashReson"], "");

    // An empty stack differs from an unparsable one: here there is no text at all, even though a
    // name and a reason are given.
    EXPECT_FALSE(TLLogHelper::crashFileText(NSException { "std::logic_error", "no stack", {} }));
}

TEST(TLLogHelper, ArchitectureNames)
{
    // Type 12 with the unlisted subtype 99 falls back to the plain family name, while type 62 has
    // no name and gives an empty string.
    const std::tuple<std::uint32_t, std::uint32_t, const char*> rows[] = {
        { 7, 3, "i386" },
        { 12, 6, "armv6" },
        { 12, 9, "armv7" },
        { 12, 11, "armv7s" },
        { 12, 99, "arm" },
        { 0x1000007, 3, "x86_64" },
        { 0x100000C, 0, "arm64" },
        { 62, 0, "" },
    };
    for (auto& [type, subtype, name] : rows)
        EXPECT_EQ(TLLogHelper::architectureName(type, subtype), name) << type << "/" << subtype;
}

TEST(TLLogHelper, TwoSavesInOneSecondMakeTwoFiles)
{
    ASSERT_TRUE(TLLogHelper::saveFileWithData("first", "exceptionLog"));
    ASSERT_TRUE(TLLogHelper::saveFileWithData("second", "exceptionLog"));
    auto stem = TLLogHelper::getExceptionFileName();
    // Drops the four characters of ".dat" to get the stem that both file names share.
    stem.resize(stem.size() - 4);
    // The second save gets a "-1" suffix instead of overwriting the first. It is listed first
    // because '-' sorts before '.'.
    EXPECT_EQ(crashFileNames(), (std::vector<std::string> { stem + "-1.dat", stem + ".dat" }));
    EXPECT_EQ(FileIO::readFile(crashFolder() + "/" + stem + ".dat"), "first");
    EXPECT_EQ(FileIO::readFile(crashFolder() + "/" + stem + "-1.dat"), "second");
}

TEST(TLLogHelper, FolderNamesAreOnePathSegment)
{
    // This file sits directly in the parent of the log folders. A delete that took an empty name
    // or "." as a folder would remove it.
    ASSERT_TRUE(NSFileManager::defaultManager()->createFileAtPath(NSTemporaryDirectory() + "/keep.txt", "kept"));
    // Besides paths that would leave or split the folder, null and a number are refused too, for
    // saving and deleting alike.
    for (const Json& name : { Json(""), Json(), Json("."), Json(".."), Json("../Documents"), Json("a/b"), Json(7) }) {
        SCOPED_TRACE(name.dump());
        EXPECT_FALSE(TLLogHelper::saveFileWithData("x", name));
        EXPECT_FALSE(TLLogHelper::deleteAllLocalLogsWithPrefixName(name));
    }
    EXPECT_TRUE(NSFileManager::defaultManager()->fileExistsAtPath(NSTemporaryDirectory() + "/keep.txt"));
    EXPECT_TRUE(TLLogHelper::deleteAllLocalLogsWithPrefixName("LocalExceptionLog")) << "an absent folder is gone";
}
