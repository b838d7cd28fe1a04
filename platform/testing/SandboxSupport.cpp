#include "platform/testing/TestSupport.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Keychain.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Sandbox.h"

#include <atomic>
#include <unistd.h>

namespace TestSupport {

namespace {

    std::filesystem::path& currentRoot()
    {
        static std::filesystem::path root;
        return root;
    }

    // Forgets everything the storage singletons read from or hold for the previous root.
    void resetStorageSingletons()
    {
        NSUserDefaults::resetForTesting();
        Keychain::resetForTesting();
        NSBundle::resetForTesting();
        DeviceProfile::resetForTesting();
    }

}

void setUpSandbox(const std::string& testName)
{
    static std::atomic<int> counter { 0 };
    if (!currentRoot().empty())
        tearDownSandbox();
    std::string safeName;
    for (char character : testName)
        safeName += (isalnum(static_cast<unsigned char>(character)) ? character : '_');
    auto root = std::filesystem::temp_directory_path()
        / ("tulo-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + safeName);
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    currentRoot() = root;
    Sandbox::setRoot(root.string());
    resetStorageSingletons();
}

void tearDownSandbox()
{
    resetStorageSingletons();
    std::error_code ignored;
    if (!currentRoot().empty())
        std::filesystem::remove_all(currentRoot(), ignored);
    currentRoot().clear();
}

std::filesystem::path sandboxRoot() { return currentRoot(); }

}
