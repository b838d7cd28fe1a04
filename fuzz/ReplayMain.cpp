// Runs a harness once over every input of its corpus, as an ordinary program: the test build replays the corpora
// so that a harness that no longer builds, or an input that once crashed it, fails the suite.
// Usage: fuzz_NAME FILE_OR_FOLDER...
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> replayInputs(int argc, char** argv)
{
    std::vector<std::filesystem::path> inputs;
    for (int index = 1; index < argc; ++index) {
        std::filesystem::path given(argv[index]);
        std::error_code error;
        if (std::filesystem::is_directory(given, error)) {
            for (auto& entry : std::filesystem::recursive_directory_iterator(given, error)) {
                if (entry.is_regular_file(error))
                    inputs.push_back(entry.path());
            }
        } else {
            inputs.push_back(given);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

}

int main(int argc, char** argv)
{
    auto inputs = replayInputs(argc, argv);
    if (inputs.empty()) {
        std::fprintf(stderr, "replay: no inputs given or found\n");
        return 2;
    }
    for (auto& path : inputs) {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "replay: cannot read %s\n", path.c_str());
            return 2;
        }
        std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replay: %zu inputs\n", inputs.size());
    return 0;
}
