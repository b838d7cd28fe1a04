#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <optional>
#include <string>

class SBRequest;
class TLFFIleModel;

// The big-emoticon package of the chat: a zip on the chat's download host, fetched into a folder of the logged-in
// user, unpacked there, and read back ("config.txt" lists the entries; a cover "cover_g<n>.png" and "<icon>.gif" per
// entry). Downloads resume from the partial file a cancelled one leaves. Main thread.
class TLFZXKFViewModel final : public NSObject {
    TULO_OBJECT(TLFZXKFViewModel, NSObject)
public:
    using ProgressBlock = std::function<void(const Ref<TLFFIleModel>& model, double percent)>;

    // Made with its progress forwarding in place.
    static Ref<TLFZXKFViewModel> make();
    static Ref<TLFZXKFViewModel> shareInstance();
    static void resetForTesting();

    ProgressBlock progressBlOutSide;
    // The unpacked package's folder.
    std::function<void(const std::string& folder)> blockDownloadPackageFinished;
    // The download or the unpacking failed.
    std::function<void()> blockDownloadPackageFailed;
    Ref<SBRequest> reqFacial;
    ProgressBlock progressBl;

    static long long packagePixel() { return 360; }
    std::string getDownloadPackageUrl() const;
    void sendReqDownload();
    // A running download of this manager is cancelled first.
    void requestFacialWithUrl(const std::string& url);
    // Stops the download without calling any block; its partial file stays for a later resume.
    void cancelDownload();
    void progressBlock(double percent, const Ref<TLFFIleModel>& model);

    bool hasDownloadFacialPackage() const;
    // The entries of "config.txt"; null when missing or not JSON.
    Json getBigEmotionArray() const;
    // The unpacked package's folder; nothing without a user folder.
    std::optional<std::string> getEmotionFilePath() const;
    std::optional<std::string> getZXKFUnzipPathWithFileName(const std::string& name) const;
    // With `isCreate`, makes the inner folder and gives the temp (".temp") or zip (".zip") file in it; without, the
    // inner folder.
    std::optional<std::string> getTempFloderPathWithFileName(const std::string& name, bool isCreate) const;
    std::optional<std::string> getDestinationPathWithFileName(const std::string& name, bool isCreate) const;
    // The user's folders, made when asked; nothing when they cannot be made or the profile id cannot be a folder.
    std::optional<std::string> getTargetFloderPath() const;
    std::optional<std::string> getTempFolderPath() const;
    std::string getDocumentPath() const;
    static bool createFilePath(const std::string& path);
    static void deleteFileWithPath(const std::string& path);

private:
    void unpack(const std::string& zipPath, const std::string& name);
    // The user's folder under the base folder's root, made when absent.
    std::optional<std::string> userFolder(const char* root) const;
    // The inner folder `name` of the base folder or, with `isCreate`, the file "<name><extension>" in it (the folder
    // made first).
    static std::optional<std::string> packageFile(
        const std::optional<std::string>& base, const std::string& name, const char* extension, bool isCreate);
};
