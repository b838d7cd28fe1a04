#include "app/AppRunner.h"
#include "app/DeviceStateFile.h"
#include "app/ShotVerb.h"

#include "demo/store/DemoStore.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/testing/ScreenLint.h"
#include "platform/ui/UIApplication.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The headless app runner: the app's window driven one command a line from stdin or a script file. With a
// script each line is echoed as "> line" before its output, and the runner exits with 1 when a command failed.
// Unless TULO_MOBILE_HOST names another origin, the app talks to the demo store, started here for the run. With
// --lint FILE each command's screen is linted from its view tree and the findings written to FILE, a line each:
// the command's line number, the rule, the view's path and what was seen. With --shots DIR a picture of the screen goes
// to DIR/NNN.png after every command, NNN its line number; with --thumbnails also one at the screen's size in points
// to DIR/NNN-1x.png, for pages that show many. With --answered NAME,... the phone had allowed those
// permissions before this start, so their questions are not put (the walks' harness starts on a phone whose location
// was answered, since every start locates at once). With --store-cpu FILE the run writes to FILE, as it ends, the CPU
// seconds its demo store took ("set-up", its start; "serving", its threads' TLS and answers), which a phone's back end
// would spend elsewhere: the start benchmark counts them apart.
namespace {

double processCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}

int main(int argc, char** argv)
{
    std::optional<std::string> scriptPath;
    std::optional<std::filesystem::path> shotsFolder;
    auto root = AppRunnerRoot::Shell;
    std::vector<std::string> answered;
    std::optional<std::filesystem::path> storeCpuFile;
    std::optional<std::filesystem::path> lintFile;
    bool writesThumbnails = false;
    bool saysRefusalsApart = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            scriptPath = argv[++i];
        } else if (std::strcmp(argv[i], "--store-cpu") == 0 && i + 1 < argc) {
            storeCpuFile = argv[++i];
        } else if (std::strcmp(argv[i], "--lint") == 0 && i + 1 < argc) {
            lintFile = argv[++i];
        } else if (std::strcmp(argv[i], "--shots") == 0 && i + 1 < argc) {
            shotsFolder = argv[++i];
        } else if (std::strcmp(argv[i], "--thumbnails") == 0) {
            writesThumbnails = true;
        } else if (std::strcmp(argv[i], "--refusals-apart") == 0) {
            saysRefusalsApart = true;
        } else if (std::strcmp(argv[i], "--answered") == 0 && i + 1 < argc) {
            std::string names = argv[++i];
            for (size_t start = 0; start <= names.size();) {
                auto comma = std::min(names.find(',', start), names.size());
                answered.push_back(names.substr(start, comma - start));
                start = comma + 1;
            }
        } else if (std::strcmp(argv[i], "--root") == 0 && i + 1 < argc
            && (std::strcmp(argv[i + 1], "shell") == 0 || std::strcmp(argv[i + 1], "specimens") == 0)) {
            root = std::strcmp(argv[++i], "shell") == 0 ? AppRunnerRoot::Shell : AppRunnerRoot::Specimens;
        } else {
            std::cerr << "usage: tulo_app [--script FILE] [--root shell|specimens] [--shots DIR [--thumbnails]] "
                         "[--answered PERMISSION,...] [--store-cpu FILE] [--lint FILE] [--refusals-apart]\n";
            return 2;
        }
    }

    std::ifstream script;
    if (scriptPath) {
        // A folder opens as a file that reads nothing: the run would end at once as if every command had passed.
        std::error_code error;
        if (std::filesystem::is_directory(*scriptPath, error)) {
            std::cerr << "tulo_app: " << *scriptPath << " is a folder, not a script\n";
            return 1;
        }
        script.open(*scriptPath);
        if (!script) {
            std::cerr << "tulo_app: cannot read " << *scriptPath << '\n';
            return 1;
        }
    }
    std::istream& input = scriptPath ? static_cast<std::istream&>(script) : std::cin;
    if (shotsFolder) {
        if (auto problem = shotPlaceProblem(*shotsFolder, ShotPlace::Folder); !problem.empty()) {
            std::cerr << "tulo_app: --shots: " << problem << '\n';
            return 2;
        }
        std::error_code error;
        std::filesystem::create_directories(*shotsFolder, error);
        if (error) {
            std::cerr << "tulo_app: cannot make " << shotsFolder->string() << '\n';
            return 1;
        }
    }

    std::ofstream lint;
    if (lintFile) {
        lint.open(*lintFile);
        if (!lint) {
            std::cerr << "tulo_app: cannot write " << lintFile->string() << '\n';
            return 1;
        }
    }

    std::string problem;
    auto beforeStore = processCpuSeconds();
    auto store = AppRunner::startDemoStore(problem);
    auto storeSetUpSeconds = processCpuSeconds() - beforeStore;
    if (!problem.empty()) {
        std::cerr << "tulo_app: " << problem << '\n';
        return 1;
    }

    // The phone keeps its clock and the person's permission answers from run to run, and asks for the photos, the
    // camera, the contacts and the location on their first use; a new phone meets the location's question at its
    // first start, since the app locates at once.
    Clock::useManual(DeviceStateFile::restoredClock(Clock::manualStart));
    DeviceStateFile::restorePermissions();
    for (auto& name : answered) {
        if (auto problem = AppRunner::grantPermission(name); !problem.empty()) {
            std::cerr << "tulo_app: --answered " << problem << '\n';
            return 2;
        }
    }
    DeviceProfile::shared().askedPermissions
        = { PermissionKind::Photos, PermissionKind::Camera, PermissionKind::Contacts, PermissionKind::Location };
    // The list of the sending controls the walks press is made from what each walk books and sends
    // (scripts/sending-controls, scripts/failures); TULO_SLOW_ROUTE="PATH SECONDS" makes a route slow from the launch
    // on, so that a path's first send, the launch's too, gets its reply that late (scripts/failures times it out), and
    // TULO_FAULT_ROUTE="PATH 500|text" makes it answer as a broken back end does from the launch on.
    auto beforeLaunch = [&](AppRunner& runner) {
        if (const char* folder = std::getenv("TULO_BOOKINGS_LOG"); folder && *folder && scriptPath) {
            auto path = std::filesystem::path(folder) / (std::filesystem::path(*scriptPath).stem().string() + ".tsv");
            if (auto problem = runner.logBookingsTo(path.string()); !problem.empty())
                std::cerr << "tulo_app: " << problem << '\n';
        }
        if (const char* route = std::getenv("TULO_SLOW_ROUTE"); route && *route) {
            if (auto problem = runner.slowRoute(route); !problem.empty())
                std::cerr << "tulo_app: TULO_SLOW_ROUTE: " << problem << '\n';
        }
        if (const char* route = std::getenv("TULO_FAULT_ROUTE"); route && *route) {
            if (auto problem = runner.faultRoute(route); !problem.empty())
                std::cerr << "tulo_app: TULO_FAULT_ROUTE: " << problem << '\n';
        }
    };
    AppRunner runner(std::cout, root, store.get(), beforeLaunch);
    runner.setSaysRefusalsApart(saysRefusalsApart);
    runner.printTexts();
    std::string line;
    int lineNumber = 0;
    while (std::getline(input, line)) {
        ++lineNumber;
        if (scriptPath)
            std::cout << "> " << line << '\n';
        bool goesOn = runner.run(line);
        DeviceStateFile::save();
        if (!goesOn)
            break;
        auto first = line.find_first_not_of(" \t\r");
        if (lintFile && first != std::string::npos && line[first] != '#') {
            // A text's tab or line break would end its field or row: they are written as spaces.
            auto field = [](std::string text) {
                std::replace_if(
                    text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
                return text;
            };
            for (auto& finding : ScreenLint::findingsOfScreen())
                lint << lineNumber << '\t' << finding.rule << '\t' << field(finding.path) << '\t'
                     << field(finding.detail) << '\n';
            lint.flush();
        }
        if (shotsFolder && first != std::string::npos && line[first] != '#') {
            char name[32];
            std::snprintf(name, sizeof name, "%03d.png", lineNumber);
            char smallName[32];
            std::snprintf(smallName, sizeof smallName, "%03d-1x.png", lineNumber);
            auto problem = writesThumbnails
                ? writeScreenShots((*shotsFolder / name).string(), (*shotsFolder / smallName).string())
                : writeScreenShot((*shotsFolder / name).string());
            if (!problem.empty())
                std::cerr << "tulo_app: " << problem << '\n';
        }
    }
    bool failed = scriptPath && runner.hasFailed();
    if (storeCpuFile) {
        std::ofstream figures(*storeCpuFile);
        figures << "set-up " << storeSetUpSeconds << "\nserving " << (store ? store->servingCpuSeconds() : 0) << '\n';
    }
    UIApplication::sharedApplication()->tearDown();
    return failed ? 1 : 0;
}
