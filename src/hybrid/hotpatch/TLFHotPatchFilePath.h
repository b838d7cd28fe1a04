#pragma once

#include <optional>
#include <string>

// Where script patches live: archives in "Documents/hPDownload/<id>/<id>.zip", partial transfers in
// "Documents/TempHPDownload/<id>/<id>.temp", unpacked patches in "Documents/hPUzip/Uzip/<id>*<version>/hp.js".
// Fresh archives unpack into "Documents/hPUzip/Staging" and move into the unpacked root only once verified.
// Callers pass ids that are single path segments (the list refuses any other). Any thread.
class TLFHotPatchFilePath {
public:
    static std::string getDocumentPath();
    // Created when missing; nothing when that fails.
    static std::optional<std::string> getTargetHotPatchPath();
    static std::optional<std::string> getTempFolderPath();
    // Created when missing; the path even when that fails.
    static std::string getHotPatchUzipPath();
    // Where an archive is unpacked before its verification; created when missing.
    static std::string getHotPatchStagingPath();
    // NO: the id's folder under the download folder. YES: creates it and answers the archive path in it.
    static std::optional<std::string> getTargetHotPatchPathWithFileName(const std::string& name, bool isCreate);
    static std::optional<std::string> getTempHotPatchPathWithFileName(const std::string& name, bool isCreate);
    // The archive path of the id, creating nothing.
    static std::string getHotPatchDocumentPathWithFileName(const std::string& name);
    // YES when the folder exists or was made with its missing parents.
    static bool createFilePath(const std::string& path);
};
