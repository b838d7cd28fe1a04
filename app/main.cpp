#include "app/AppRunner.h"

#include "platform/core/Clock.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

// The headless app runner: the app's window driven one command a line from stdin or a script file. With a
// script each line is echoed as "> line" before its output, and the runner exits with 1 when a command failed.
int main(int argc, char** argv)
{
    std::optional<std::string> scriptPath;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0 && i + 1 < argc) {
            scriptPath = argv[++i];
        } else {
            std::cerr << "usage: tulo_app [--script FILE]\n";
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

    Clock::useManual();
    AppRunner runner(std::cout);
    runner.printTexts();
    std::string line;
    while (std::getline(input, line)) {
        if (scriptPath)
            std::cout << "> " << line << '\n';
        if (!runner.run(line))
            break;
    }
    return scriptPath && runner.hasFailed() ? 1 : 0;
}
