#include "platform/testing/TestSupport.h"

#include <atomic>
#include <unistd.h>

namespace TestSupport {

namespace {

std::filesystem::path& currentRoot()
{
    static std::filesystem::path root;
    return root;
}

}

void setUpSandbox(const std::string& testName)
{
    static std::atomic<int> counter { 0 };
    std::string safeName;
    for (char character : testName)
        safeName += (isalnum(static_cast<unsigned char>(character)) ? character : '_');
    auto root = std::filesystem::temp_directory_path()
        / ("tulo-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + safeName);
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    currentRoot() = root;
}

void tearDownSandbox()
{
    std::error_code ignored;
    std::filesystem::remove_all(currentRoot(), ignored);
    currentRoot().clear();
}

std::filesystem::path sandboxRoot()
{
    return currentRoot();
}

}
