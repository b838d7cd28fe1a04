#include "app/AppRunner.h"

#include "demo/store/DemoStore.h"

#include "platform/core/Clock.h"
#include "platform/ui/UIApplication.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

// The headless app runner: the app's window driven one command a line from stdin or a script file. With a
// script each line is echoed as "> line" before its output, and the runner exits with 1 when a command failed.
// Unless TULO_MOBILE_HOST names another origin, the app talks to the demo store, started here for the run.
int main(int argc, char** argv)
{
    std::optional<std::string> scriptPath;
    auto root = AppRunnerRoot::Shell;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            scriptPath = argv[++i];
        } else if (std::strcmp(argv[i], "--root") == 0 && i + 1 < argc
            && (std::strcmp(argv[i + 1], "shell") == 0 || std::strcmp(argv[i + 1], "specimens") == 0)) {
            root = std::strcmp(argv[++i], "shell") == 0 ? AppRunnerRoot::Shell : AppRunnerRoot::Specimens;
        } else {
            std::cerr << "usage: tulo_app [--script FILE] [--root shell|specimens]\n";
            return 2;
        }
    }

    std::ifstream script;
    if (scriptPath) {
        script.open(*scriptPath);
        if (!script) {
            std::cerr << "tulo_app: cannot read " << *scriptPath << '\n';
            return 1;
        }
    }
    std::istream& input = scriptPath ? static_cast<std::istream&>(script) : std::cin;

    std::string problem;
    auto store = AppRunner::startDemoStore(problem);
    if (!problem.empty()) {
        std::cerr << "tulo_app: " << problem << '\n';
        return 1;
    }

    Clock::useManual();
    AppRunner runner(std::cout, root, store.get());
    runner.printTexts();
    std::string line;
    while (std::getline(input, line)) {
        if (scriptPath)
            std::cout << "> " << line << '\n';
        if (!runner.run(line))
            break;
    }
    bool failed = scriptPath && runner.hasFailed();
    UIApplication::sharedApplication()->tearDown();
    return failed ? 1 : 0;
}
