#include "platform/ui/UIImage.h"

#include "platform/core/Log.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/core/ThreadCache.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/ImageDecoder.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIView.h"

#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <unordered_map>
#include <utility>
#include <vector>

TULO_REGISTER_CLASS(UIImage)

namespace {

// A photo is a few megabytes; a picture file far larger was damaged and is not read.
constexpr std::uint64_t pictureFileMostBytes = 64 * 1024 * 1024;

// A picture of a known kind whose header claims a size the decoder takes.
bool fitsDecoding(const std::string& data) { return ImageDecoder::headerSize(data).has_value(); }

bool isGif(const std::string& data) { return data.size() >= 6 && data.compare(0, 4, "GIF8") == 0; }

// The size small bytes decode to, or nothing when they are no picture, decoded once per process: the same pictures
// arrive again and again (a goods' picture on every list that shows it, an icon on every row), and decoding each
// whole only to check it cost more than the rest of its way to the screen. Kept by the SHA-256 of the bytes, so that a
// picture is never taken for another and what is kept is a few dozen bytes a picture, not the picture; larger ones
// (a photo) are decoded each time.
std::optional<std::pair<int, int>> decodedSizeOf(const std::string& data)
{
    auto decode = [&]() -> std::optional<std::pair<int, int>> {
        auto pixels = ImageDecoder::decode(data);
        if (!pixels)
            return std::nullopt;
        return std::make_pair(pixels->width(), pixels->height());
    };
    constexpr size_t largestKept = 64 * 1024;
    constexpr size_t mostKept = 4096;
    if (data.size() > largestKept)
        return decode();
    // The digest is its own hash: its first bytes are as evenly spread as any hash of them would be. Held in place,
    // so that a look-up allocates nothing.
    using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;
    struct DigestHash {
        size_t operator()(const Digest& digest) const
        {
            size_t hash;
            std::memcpy(&hash, digest.data(), sizeof hash);
            return hash;
        }
    };
    Digest digest;
    SHA256(reinterpret_cast<const unsigned char*>(data.data()), data.size(), digest.data());
    static std::mutex mutex;
    static auto* kept = new std::unordered_map<Digest, std::optional<std::pair<int, int>>, DigestHash>; // Guarded by mutex.
    {
        std::lock_guard lock(mutex);
        if (auto found = kept->find(digest); found != kept->end())
            return found->second;
    }
    auto size = decode();
    std::lock_guard lock(mutex);
    if (kept->size() >= mostKept)
        kept->clear();
    kept->emplace(digest, size);
    return size;
}

// The latest decodes for pictures of the screen, by the encoded bytes they came from and the frame: pictures are
// taken one after another over mostly the same images, and decoding them again each time was most of their cost. The
// bytes are held weakly, so bytes freed and others made at the same address are never taken for the old ones; the
// pixels kept are bounded, the least recently used going first.
class RecentDecodes {
public:
    std::shared_ptr<const Bitmap> find(const std::shared_ptr<const std::string>& data, int frame)
    {
        std::lock_guard lock(_mutex);
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
            // Same owner: these very bytes, alive since `data` holds them.
            if (entry->frame != frame || entry->data.owner_before(data) || data.owner_before(entry->data))
                continue;
            _entries.splice(_entries.begin(), _entries, entry);
            return entry->pixels;
        }
        return nullptr;
    }

    void keep(const std::shared_ptr<const std::string>& data, int frame, std::shared_ptr<const Bitmap> pixels)
    {
        std::lock_guard lock(_mutex);
        _entries.remove_if([](const Entry& entry) { return entry.data.expired(); });
        _entries.push_front({ data, frame, pixels });
        size_t total = 0;
        size_t kept = 0;
        for (auto entry = _entries.begin(); entry != _entries.end();) {
            size_t bytes = static_cast<size_t>(entry->pixels->stride()) * entry->pixels->height();
            if (entry != _entries.begin() && (total + bytes > maximumBytes || kept == maximumCount)) {
                entry = _entries.erase(entry);
                continue;
            }
            total += bytes;
            ++kept;
            ++entry;
        }
    }

private:
    static constexpr size_t maximumBytes = 48u << 20;
    static constexpr size_t maximumCount = 512;

    struct Entry {
        std::weak_ptr<const std::string> data;
        int frame { 0 };
        std::shared_ptr<const Bitmap> pixels;
    };

    std::mutex _mutex;
    std::list<Entry> _entries;
};

RecentDecodes& recentDecodes()
{
    static RecentDecodes decodes;
    return decodes;
}

// Images read from files, by path: a screen draws the same small files again and again (a rating's stars, ten to a
// row), and reading and decoding them each time was most of its cost. An entry serves while the file is the same one,
// of the same size and time; the few kept are small files, the oldest going first.
class ReadFiles {
public:
    struct Read {
        std::shared_ptr<const std::string> data;
        CGSize size; // In points, at the scale of the file's name.
        double scale;
        bool isPixelChecked; // Whether the whole image was decoded once, or only its header read.
    };

    std::optional<Read> find(const std::string& path, const struct stat& status)
    {
        std::lock_guard lock(_mutex);
        auto found = _entries.find(path);
        if (found == _entries.end() || !found->second.isOf(status))
            return std::nullopt;
        return found->second.read;
    }

    void keep(const std::string& path, const struct stat& status, Read read)
    {
        if (read.data->size() > maximumFileBytes)
            return;
        std::lock_guard lock(_mutex);
        if (!_entries.contains(path)) {
            if (_order.size() >= maximumCount) {
                _entries.erase(_order.front());
                _order.pop_front();
            }
            _order.push_back(path);
        }
        _entries[path] = Entry { status.st_ino, status.st_size, status.st_mtim, std::move(read) };
    }

private:
    static constexpr size_t maximumFileBytes = 64u << 10;
    static constexpr size_t maximumCount = 256;

    struct Entry {
        ino_t inode;
        off_t size;
        timespec modified;
        Read read;
        bool isOf(const struct stat& status) const
        {
            return inode == status.st_ino && size == status.st_size && modified.tv_sec == status.st_mtim.tv_sec
                && modified.tv_nsec == status.st_mtim.tv_nsec;
        }
    };

    std::mutex _mutex;
    std::map<std::string, Entry> _entries;
    std::list<std::string> _order; // Oldest first.
};

ReadFiles& readFiles()
{
    static ReadFiles files;
    return files;
}

double scaleOfFileName(const std::string& path)
{
    auto slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = file.find_last_of('.');
    std::string stem = dot == std::string::npos ? file : file.substr(0, dot);
    if (stem.size() > 3 && stem.compare(stem.size() - 3, 3, "@2x") == 0)
        return 2;
    if (stem.size() > 3 && stem.compare(stem.size() - 3, 3, "@3x") == 0)
        return 3;
    return 1;
}

}

namespace {

// Named images decoded once, as the platform keeps them: screens ask for the same few bundle images again and again
// (every cell, every bar), and decoding one costs more than the rest of making its view. An image is kept with the
// size and time of change of its file and used only while the file is unchanged. The images never change once made,
// so one can serve every caller.
//
// A generation (see FolderWatch) tells that nothing changed in the file's folder since the entry was last found
// unchanged, so the file's stamp need not be asked again; nothing means the folders are not watched.
class NamedImageCache {
public:
    using Generation = std::optional<std::uint64_t>;

    Ref<UIImage> find(const std::string& name, const std::string& path, Generation generation)
    {
        if (generation) {
            std::lock_guard lock(_mutex);
            if (auto* entry = entryLocked(name, path); entry && entry->checkedIn == generation)
                return entry->image;
        }
        auto stamp = FileIO::fileStamp(path);
        std::lock_guard lock(_mutex);
        auto* entry = entryLocked(name, path);
        if (!entry || !stamp || entry->stamp != *stamp)
            return nullptr;
        entry->checkedIn = generation;
        return entry->image;
    }
    void keep(const std::string& name, const std::string& path, const Ref<UIImage>& image, Generation generation)
    {
        auto stamp = FileIO::fileStamp(path);
        if (!stamp)
            return;
        std::lock_guard lock(_mutex);
        _entries[name][path] = { *stamp, generation, image };
    }

private:
    struct Entry {
        FileIO::FileStamp stamp;
        Generation checkedIn; // The generation in which the file last had the stamp.
        Ref<UIImage> image;
    };

    // Expects _mutex held.
    Entry* entryLocked(const std::string& name, const std::string& path)
    {
        auto named = _entries.find(name);
        if (named == _entries.end())
            return nullptr;
        auto found = named->second.find(path);
        return found == named->second.end() ? nullptr : &found->second;
    }

    std::mutex _mutex;
    // By name (hashed: every cell asks for its pictures at every reload), then file; guarded by _mutex.
    std::unordered_map<std::string, std::map<std::string, Entry, std::less<>>> _entries;
};

NamedImageCache& namedImageCache()
{
    static auto* cache = new NamedImageCache;
    return *cache;
}

using ImageFolders = std::array<std::string, 2>;

// Tells whether anything changed in the folders imageNamed looks in from the kernel's notices of their changes,
// where stamping both folders and the file would cost three file-system lookups per call. A notice is queued by
// the very call that adds, removes, renames, writes or touches an entry there, so one read of the descriptor
// learns of every change made before it. The bundle's pictures are its own files, not links out of it.
// Any notice starts the watch again (a removed folder's watch would see nothing of a new one at its path), and
// what callers keep under the new count is made after it started.
class FolderWatch {
public:
    FolderWatch() = default;
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch() { stop(); }

    // A count that moves on with every change noticed since the last call, or since the folders were others;
    // nothing when they cannot be watched (a folder missing, no descriptors left), when callers stamp them.
    std::optional<std::uint64_t> generation(const ImageFolders& folders)
    {
        if (folders != _folders) {
            stop();
            _folders = folders;
            start();
        }
        if (_descriptor < 0)
            return std::nullopt;
        bool isChanged = false;
        alignas(inotify_event) char notices[4096];
        ssize_t count;
        while ((count = ::read(_descriptor, notices, sizeof notices)) > 0)
            isChanged = true;
        if (count == 0 || errno != EAGAIN)
            isChanged = true;
        // Watching afresh binds a folder made again at its path; a folder gone leaves the callers stamping.
        if (isChanged) {
            stop();
            start();
        }
        if (_descriptor < 0)
            return std::nullopt;
        return _generation;
    }

private:
    void start()
    {
        _descriptor = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (_descriptor < 0)
            return;
        constexpr std::uint32_t changes = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY
            | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
        for (const auto& folder : _folders) {
            if (::inotify_add_watch(_descriptor, folder.c_str(), changes) < 0) {
                stop();
                return;
            }
        }
        // Whatever was kept before the watch began is checked once more.
        ++_generation;
    }
    void stop()
    {
        if (_descriptor >= 0)
            ::close(_descriptor);
        _descriptor = -1;
    }

    ImageFolders _folders;
    int _descriptor { -1 };
    std::uint64_t _generation { 0 };
};

// The files a name may be read from, in the order imageNamed tries them. Cells ask for their pictures by name, and
// finding the files costs up to a dozen file-system lookups: the lists are kept while neither folder imageNamed
// looks in changes. Watched folders keep them until a change is noticed; otherwise the folders' stamps tell
// (adding, removing or renaming a file there moves the folder's time), and a folder changed in the last second
// keeps nothing, as a change within the file system's clock tick would not move its time.
class NamedImageFiles {
public:
    using Folders = ImageFolders;
    using Files = std::shared_ptr<const std::vector<std::string>>;
    struct Found {
        Files files;
        // Nothing changed in the folders since this count was taken; nothing when they are not watched.
        std::optional<std::uint64_t> generation;
    };

    // What filesOf would hand out as the generation now: nothing when the folders are not watched.
    std::optional<std::uint64_t> generationOf(const Folders& folders)
    {
        std::lock_guard lock(_mutex);
        return _watch.generation(folders);
    }

    // Shared, not copied: every call for a name hands out the same kept list.
    template <class Look> Found filesOf(const std::string& name, const Folders& folders, const Look& look)
    {
        std::optional<std::uint64_t> generation;
        {
            std::lock_guard lock(_mutex);
            generation = _watch.generation(folders);
        }
        Stamps stamps {};
        if (!generation)
            stamps = stampsOf(folders);
        {
            std::lock_guard lock(_mutex);
            if (stamps != _stamps || folders != _folders || generation != _generation) {
                _files.clear();
                _folders = folders;
                _stamps = stamps;
                _generation = generation;
            }
            if (auto found = _files.find(name); found != _files.end())
                return { found->second, generation };
        }
        auto files = std::make_shared<const std::vector<std::string>>(look());
        if (generation || isSettled(stamps)) {
            std::lock_guard lock(_mutex);
            if (stamps == _stamps && folders == _folders && generation == _generation)
                _files[name] = files;
        }
        return { files, generation };
    }

private:
    using Stamp = std::optional<FileIO::FileStamp>;
    using Stamps = std::array<Stamp, 2>;
    static Stamps stampsOf(const Folders& folders)
    {
        return { FileIO::fileStamp(folders[0]), FileIO::fileStamp(folders[1]) };
    }
    static bool isSettled(const Stamps& stamps)
    {
        timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return std::all_of(stamps.begin(), stamps.end(), [&](const Stamp& stamp) {
            if (!stamp)
                return true;
            auto nanoseconds = (static_cast<std::int64_t>(now.tv_sec) - stamp->modifiedSeconds) * 1000000000
                + (static_cast<std::int64_t>(now.tv_nsec) - stamp->modifiedNanoseconds);
            return nanoseconds > 1000000000;
        });
    }

    std::mutex _mutex;
    FolderWatch _watch; // Guarded by _mutex.
    Folders _folders; // Guarded by _mutex.
    Stamps _stamps; // Guarded by _mutex.
    std::optional<std::uint64_t> _generation; // Guarded by _mutex.
    std::unordered_map<std::string, Files> _files; // By name; guarded by _mutex.
};

NamedImageFiles& namedImageFiles()
{
    static auto* files = new NamedImageFiles;
    return *files;
}

// The images imageNamed last handed out on this thread, by name, while nothing changed in the watched folders:
// within one generation the kept lists and images answer every call the same, and cells ask for the same few names
// at every reload. A new generation or other folders start it afresh, so it holds no more than the bundle's names.
struct NamedImagesOfGeneration {
    NamedImageFiles::Folders folders;
    std::uint64_t generation { 0 };
    std::unordered_map<std::string, Ref<UIImage>> images;

    // The kept image of the name, or nullptr; forgets everything when the folders or the generation moved.
    Ref<UIImage> find(const std::string& name, const NamedImageFiles::Folders& currentFolders, std::uint64_t current)
    {
        if (current != generation || currentFolders != folders) {
            images.clear();
            folders = currentFolders;
            generation = current;
            return nullptr;
        }
        auto found = images.find(name);
        return found == images.end() ? nullptr : found->second;
    }
};

}

Ref<UIImage> UIImage::imageNamed(const std::string& name)
{
    // Names come from code and from replies alike: a name that could leave the bundle finds nothing.
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos
        || name.find('\0') != std::string::npos)
        return nullptr;
    auto bundle = NSBundle::mainBundle();
    // Made again only when the bundle's folder moves: cells ask for their pictures by name on every reload.
    NamedImageFiles::Folders uncached;
    auto* cached = threadCache<NamedImageFiles::Folders>();
    auto& folders = cached ? *cached : uncached;
    if (folders[1].empty() || !bundle->isResourcePath(folders[0])) {
        auto resources = bundle->resourcePath();
        folders[1] = resources + "/images/";
        folders[0] = std::move(resources);
    }
    auto* memo = cached ? threadCache<NamedImagesOfGeneration>() : nullptr;
    if (memo) {
        if (auto now = namedImageFiles().generationOf(folders)) {
            if (auto image = memo->find(name, folders, *now))
                return image;
        } else {
            memo = nullptr;
        }
    }
    const auto& imagesFolder = folders[1];
    auto [files, generation] = namedImageFiles().filesOf(name, folders, [&] {
        std::string base = name;
        std::vector<std::string> types { "png", "jpg" };
        auto dot = name.find_last_of('.');
        if (dot != std::string::npos && dot > 0 && dot + 1 < name.size()) {
            base = name.substr(0, dot);
            types = { name.substr(dot + 1) };
        }
        std::vector<std::string> found;
        for (bool inImagesFolder : { false, true }) {
            for (auto& type : types) {
                for (const char* suffix : { "@2x", "", "@3x" }) {
                    std::string path;
                    if (inImagesFolder) {
                        path = imagesFolder + base + suffix + "." + type;
                        std::error_code error;
                        if (!std::filesystem::is_regular_file(path, error))
                            continue;
                    } else {
                        path = bundle->pathForResource(base + suffix, type);
                        // The plain name resolves to a scale variant when only that exists.
                        if (path.empty() || std::find(found.begin(), found.end(), path) != found.end())
                            continue;
                    }
                    found.push_back(std::move(path));
                }
            }
        }
        return found;
    });
    bool remembers = memo && generation && memo->generation == *generation && memo->folders == folders;
    auto remembered = [&, remembers](const Ref<UIImage>& image) {
        if (remembers)
            memo->images.emplace(name, image);
        return image;
    };
    for (auto& path : *files) {
        if (auto kept = namedImageCache().find(name, path, generation))
            return remembered(kept);
        // The app's own pictures: a start opens a dozen of them only to know their sizes, and decoding each whole
        // to check it was most of the start's own work.
        if (auto image = imageOfFile(path, false)) {
            image->_name = name;
            namedImageCache().keep(name, path, image, generation);
            return remembered(image);
        }
    }
    return nullptr;
}

Ref<UIImage> UIImage::imageWithContentsOfFile(const std::string& path) { return imageOfFile(path, true); }

Ref<UIImage> UIImage::imageOfFile(const std::string& path, bool checksPixels)
{
    struct stat status { };
    bool isFile = ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
    if (isFile) {
        if (auto read = readFiles().find(path, status); read && (read->isPixelChecked || !checksPixels)) {
            auto image = std::make_shared<UIImage>();
            image->_size = read->size;
            image->_scale = read->scale;
            image->_data = std::move(read->data);
            image->_path = path;
            return image;
        }
    }
    // A folder, a file that cannot be read, one larger than any picture or one that is no picture gives no image, and
    // the caller its default.
    auto data = FileIO::readFile(path, pictureFileMostBytes);
    if (!data)
        return nullptr;
    auto image
        = imageWithBytes(std::make_shared<const std::string>(std::move(*data)), scaleOfFileName(path), checksPixels);
    if (!image)
        return nullptr;
    image->_path = path;
    if (isFile)
        readFiles().keep(path, status, { image->_data, image->_size, image->_scale, checksPixels });
    return image;
}

Ref<UIImage> UIImage::imageWithData(const std::string& data, double scale)
{
    if (!fitsDecoding(data))
        return nullptr;
    return imageWithBytes(std::make_shared<const std::string>(data), scale);
}

Ref<UIImage> UIImage::imageWithBytes(std::shared_ptr<const std::string> data, double scale, bool checksPixels)
{
    if (!fitsDecoding(*data))
        return nullptr;
    int width = 0;
    int height = 0;
    if (checksPixels) {
        auto size = decodedSizeOf(*data);
        if (!size)
            return nullptr;
        std::tie(width, height) = *size;
    } else {
        auto size = ImageDecoder::headerSize(*data);
        if (!size)
            return nullptr;
        width = size->width;
        height = size->height;
    }
    auto image = imageOfPixels(CGSizeMake(width, height), scale > 0 ? scale : 1);
    image->_data = std::move(data);
    return image;
}

Ref<UIImage> UIImage::imageWithBitmap(std::shared_ptr<const Bitmap> pixels, double scale)
{
    if (!pixels || pixels->isEmpty())
        return nullptr;
    auto image = imageOfPixels(CGSizeMake(pixels->width(), pixels->height()), scale > 0 ? scale : 1);
    image->_pixels = std::move(pixels);
    return image;
}

std::shared_ptr<const Bitmap> UIImage::decodedPixels() const
{
    if (_pixels)
        return _pixels;
    if (!_data) {
        if (!_images.empty() && _images.front())
            return _images.front()->decodedPixels();
        return nullptr;
    }
    auto pixels = ImageDecoder::decode(*_data, _frameIndex);
    if (!pixels)
        return nullptr;
    return std::make_shared<const Bitmap>(std::move(*pixels));
}

std::shared_ptr<const Bitmap> UIImage::keptDecodedPixels() const
{
    if (_pixels || !_data) {
        if (!_pixels && !_images.empty() && _images.front())
            return _images.front()->keptDecodedPixels();
        return decodedPixels();
    }
    if (auto kept = recentDecodes().find(_data, _frameIndex))
        return kept;
    auto pixels = decodedPixels();
    if (pixels)
        recentDecodes().keep(_data, _frameIndex, pixels);
    return pixels;
}

std::vector<UIImageFrame> UIImage::framesWithData(const std::string& data)
{
    std::vector<UIImageFrame> frames;
    if (!fitsDecoding(data))
        return frames;
    if (!isGif(data)) {
        if (auto image = imageWithData(data))
            frames.push_back({ image, 0 });
        return frames;
    }
    auto decoded = ImageDecoder::decodeFrames(data);
    if (!decoded)
        return frames;
    auto bytes = std::make_shared<const std::string>(data);
    for (size_t i = 0; i < decoded->delays.size(); ++i) {
        // Delays below 11 ms (0 included: no delay given) play as 0.1 s, as the platform's decoder reads them.
        double delay = decoded->delays[i] / 1000.0;
        if (delay < 0.011)
            delay = 0.1;
        auto frame = imageOfPixels(CGSizeMake(decoded->size.width, decoded->size.height), 1);
        frame->_data = bytes;
        frame->_frameIndex = static_cast<int>(i);
        frames.push_back({ frame, delay });
    }
    return frames;
}

Ref<UIImage> UIImage::animatedImageWithImages(const std::vector<Ref<UIImage>>& images, double duration)
{
    if (images.empty() || !images.front())
        return nullptr;
    auto image = std::make_shared<UIImage>();
    image->_size = images.front()->_size;
    image->_scale = images.front()->_scale;
    image->_images = images;
    image->_duration = duration;
    return image;
}

Ref<UIImage> UIImage::imageWithColor(const Ref<UIColor>& color, CGSize size)
{
    auto image = std::make_shared<UIImage>();
    image->_size = size;
    image->_fillColor = color;
    return image;
}

Ref<UIImage> UIImage::imageWithDrawRecord(CGSize size, double scale, std::vector<CGDrawCommand> commands)
{
    auto image = std::make_shared<UIImage>();
    image->_size = size;
    image->_scale = scale;
    image->_drawRecord = std::make_shared<const std::vector<CGDrawCommand>>(std::move(commands));
    return image;
}

const std::vector<CGDrawCommand>& UIImage::drawRecord() const
{
    static const std::vector<CGDrawCommand> none;
    return _drawRecord ? *_drawRecord : none;
}

Ref<UIImage> UIImage::snapshotOfView(const UIView& view)
{
    auto image = std::make_shared<UIImage>();
    image->_size = view.bounds().size;
    image->_scale = 2;
    image->_snapshotView = std::const_pointer_cast<UIView>(view.self<const UIView>());
    return image;
}

Ref<UIImage> UIImage::resizableImageWithCapInsets(const UIEdgeInsets& capInsets) const
{
    return copyWithCaps(capInsets, UIImageResizingMode::Tile);
}

Ref<UIImage> UIImage::resizableImageWithCapInsets(const UIEdgeInsets& capInsets, UIImageResizingMode mode) const
{
    return copyWithCaps(capInsets, mode);
}

Ref<UIImage> UIImage::stretchableImageWithLeftCapWidth(long leftCapWidth, long topCapHeight) const
{
    double left = std::max(0L, leftCapWidth);
    double top = std::max(0L, topCapHeight);
    double right = left > 0 ? std::max(0.0, _size.width - left - 1) : 0;
    double bottom = top > 0 ? std::max(0.0, _size.height - top - 1) : 0;
    return copyWithCaps(UIEdgeInsetsMake(top, left, bottom, right), UIImageResizingMode::Stretch);
}

Ref<UIImage> UIImage::imageDrawnInSize(CGSize size, double scale) const
{
    auto image = std::make_shared<UIImage>();
    image->_size = size;
    image->_scale = scale > 0 ? scale : 1;
    image->_name = _name;
    image->_path = _path;
    image->_sourceURL = _sourceURL;
    image->_fillColor = _fillColor;
    image->_snapshotView = _snapshotView;
    image->_data = _data;
    image->_frameIndex = _frameIndex;
    image->_pixels = _pixels;
    return image;
}

Ref<UIImage> UIImage::copyWithCaps(const UIEdgeInsets& capInsets, UIImageResizingMode mode) const
{
    auto image = std::make_shared<UIImage>();
    image->_size = _size;
    image->_scale = _scale;
    image->_images = _images;
    image->_duration = _duration;
    image->_capInsets = capInsets;
    image->_resizingMode = mode;
    image->_name = _name;
    image->_path = _path;
    image->_sourceURL = _sourceURL;
    image->_fillColor = _fillColor;
    image->_snapshotView = _snapshotView;
    image->_data = _data;
    image->_frameIndex = _frameIndex;
    image->_pixels = _pixels;
    return image;
}

std::string UIImage::description() const
{
    char scale[32];
    std::snprintf(scale, sizeof scale, "@%gx", _scale);
    std::string source = !_name.empty() ? " " + _name : "";
    return "<UIImage" + source + " " + NSStringFromCGSize(_size) + " " + scale + ">";
}

Ref<UIImage> UIImage::imageOfPixels(CGSize pixels, double scale)
{
    auto image = std::make_shared<UIImage>();
    image->_size = CGSizeMake(pixels.width / scale, pixels.height / scale);
    image->_scale = scale;
    return image;
}

void UIImage::drawAtPoint(CGPoint point) const { drawInRect({ point, _size }); }

void UIImage::drawInRect(const CGRect& rect) const
{
    auto context = UIGraphicsGetCurrentContext();
    if (!context)
        return;
    CGDrawCommand command;
    command.kind = CGDrawCommand::Kind::DrawImage;
    command.rect = rect;
    command.image = std::const_pointer_cast<UIImage>(self<UIImage>());
    context->record(std::move(command));
}
