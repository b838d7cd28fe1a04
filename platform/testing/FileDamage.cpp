/*
 * Replaces a file with one of several kinds of damage, so that a caller can go through `all`,
 * apply each kind and label it with `nameOf`.
 */
#include "platform/testing/FileDamage.h"

#include "platform/core/NSFileManager.h"

#include <filesystem>
#include <random>

namespace FileDamages {

const std::vector<FileDamage>& all()
{
    static const std::vector<FileDamage> damages { FileDamage::Folder, FileDamage::Unreadable, FileDamage::Empty,
        FileDamage::CutInHalf, FileDamage::RandomBytes };
    return damages;
}

const char* nameOf(FileDamage damage)
{
    switch (damage) {
    case FileDamage::Folder:
        return "a folder";
    case FileDamage::Unreadable:
        return "unreadable";
    case FileDamage::Empty:
        return "empty";
    case FileDamage::CutInHalf:
        return "cut in half";
    case FileDamage::RandomBytes:
        return "random bytes";
    }
    return "";
}

bool apply(const std::string& path, FileDamage damage, const std::string& sound)
{
    // Read before the path is removed; `sound` stands in when the file can't be read, as after an
    // earlier damage.
    auto bytes = FileIO::readFile(path).value_or(sound);
    std::error_code error;
    std::filesystem::remove_all(path, error);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    switch (damage) {
    case FileDamage::Folder:
        std::filesystem::create_directories(path, error);
        // The file inside keeps the folder from being removed as an empty one.
        return !error && FileIO::writeFileAtomically(path + "/inside", "x");
    case FileDamage::Unreadable:
        // The link points to its own name, so opening it fails with a loop error, even for root,
        // whom permission bits would not stop.
        std::filesystem::create_symlink(std::filesystem::path(path).filename(), path, error);
        return !error;
    case FileDamage::Empty:
        return FileIO::writeFileAtomically(path, "");
    case FileDamage::CutInHalf:
        // 5 bytes keep the first 2; a single byte leaves an empty file.
        return FileIO::writeFileAtomically(path, bytes.substr(0, bytes.size() / 2));
    case FileDamage::RandomBytes: {
        // The fixed seed gives the same noise on each run.
        std::mt19937 random(11);
        std::string noise(std::max<size_t>(bytes.size(), 64), '\0');
        for (auto& byte : noise)
            byte = static_cast<char>(random());
        return FileIO::writeFileAtomically(path, noise);
    }
    }
    return false;
}

}
