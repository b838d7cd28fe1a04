#include "platform/testing/TestSupport.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Keychain.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Sandbox.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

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
    if (!currentRoot().empty())
        tearDownSandbox();
    std::string safeName;
    for (char character : testName)
        safeName += (isalnum(static_cast<unsigned char>(character)) ? character : '_');
    // A folder made for this test alone: a name of the shared temporary folder that another user or an earlier,
    // killed run left behind is never taken over.
    auto root
        = (std::filesystem::temp_directory_path() / ("tulo-test-" + safeName.substr(0, 200) + "-XXXXXX")).string();
    if (!::mkdtemp(root.data()))
        throw std::filesystem::filesystem_error(
            "cannot make a test sandbox", root, std::error_code(errno, std::generic_category()));
    currentRoot() = root;
    Sandbox::setRoot(root);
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
