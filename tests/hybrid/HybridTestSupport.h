#pragma once

#include "tests/platform/core/TestZipWriter.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/testing/FakeBackEnd.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

class TLFFIleModel;

// The package tree as a test sees it.
namespace HybridFiles {

// Every path below the folder, relative to it, sorted; empty when it does not exist.
std::vector<std::string> listing(const std::string& folder);
// The bytes of an archive with these entries.
std::string archiveBytes(const std::vector<TestZipEntry>& entries);
// A config.json text for a package.
std::string config(const std::string& version, const Json& patchVersion = "0", const Json& supportSdk = "3");
// Writes the archive where a finished download of the id lies.
void writeDownloadedArchive(const std::string& plugId, const std::vector<TestZipEntry>& entries);
// Installs a full package of that id and version through the store's own install procedure.
bool installPackage(const std::string& plugId, bool isComponent, const std::string& version,
    const std::vector<TestZipEntry>& srcFiles, const Json& patchVersion = "0");
// MD5 in lower-case hexadecimal, as the plug-in list gives an archive's.
std::string md5Of(const std::string& bytes);
// The download record of a package the list names, with the digest of the archive downloaded for the id (none when
// none lies there).
Ref<TLFFIleModel> fileModel(const std::string& plugId, const std::string& version, unsigned long long downLoadType,
    const std::string& patchVersion = "", bool isComponent = false);

}

// A thread-safe ordered record of what the blocks heard.
class HybridLog {
public:
    void add(std::string entry);
    std::vector<std::string> entries() const;
    size_t size() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _entries;
};

// The signing key, device facts, an HTTPS back end trusted for the test (list and archives), the promotion base
// pointing at it, no built-in unpack pending, and a fresh manager and component registry.
class HybridTest : public testing::Test {
protected:
    static constexpr const char* signingKey = "test-hybrid-signing-key";

    void SetUp() override;
    void TearDown() override;

    // The reply of the list request: "pl" is the entries' JSON text, signed under the test key.
    static std::string listReply(const Json& entries, const std::string& archiveBase);
    static std::string signatureOf(const std::string& list);
    // One list entry; components as (id, version) pairs.
    static Json entry(const std::string& plugId, const std::string& version, const std::string& patchLevel = "0",
        const std::string& handle = "Y", const std::vector<std::pair<std::string, std::string>>& components = {});
    // The archive of a full package, as the service publishes it.
    static std::string fullArchive(const std::string& version, const std::vector<TestZipEntry>& srcFiles = {});
    // Serves the list and each (path, archive bytes) pair; the archive base is the back end's "/h/".
    void serve(const Json& entries, const std::vector<std::pair<std::string, std::string>>& archives = {});
    std::string archiveBase() const { return backEnd.baseURL() + "/h/"; }
    // Creates the manager and waits until its launch check has ended.
    void createManager();
    testing::AssertionResult waitFor(const std::function<bool()>& predicate, double seconds = 10);

    FakeBackEnd backEnd { FakeBackEnd::Options { .transport = FakeBackEnd::Transport::HTTPS } };
};
