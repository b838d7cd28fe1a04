#pragma once

#include "platform/core/Json.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

// The SQLite file the demo store keeps its state in between runs: each part of the state (a route set's section)
// as the text of its JSON under its name, the one live session, and the version of the records' shape the file was
// last brought to (the file's "user_version", 0 in a file written before the shape had versions). Every save is one
// transaction: it is written whole or not at all. Not thread-safe: the store serialises its calls.
class DemoStateFile {
public:
    struct Session {
        std::string value;
        std::string user;
    };

    // Opens the file, creating it and its tables when missing; nothing when it cannot be opened or is no store file.
    static std::unique_ptr<DemoStateFile> open(const std::string& path);
    ~DemoStateFile();
    DemoStateFile(const DemoStateFile&) = delete;
    DemoStateFile& operator=(const DemoStateFile&) = delete;

    // The parts kept; a part whose text does not parse is left out (and logged).
    std::map<std::string, Json> sections();
    std::optional<Session> session();
    int version();

    // Writes the changed parts (null removes one) and, when given, the session (an empty value ends it) and the
    // version, in one transaction; false, with nothing written, when any write failed.
    bool save(const std::map<std::string, Json>& changedSections, const std::optional<Session>& session,
        std::optional<int> version = std::nullopt);
    // The same of parts the caller keeps (each pointer alive for the call): a call's changes are written as they
    // stand in the state, not copied first.
    bool saveKept(const std::map<std::string, const Json*>& changedSections, const std::optional<Session>& session,
        std::optional<int> version = std::nullopt);

private:
    struct Impl;
    explicit DemoStateFile(std::unique_ptr<Impl>);
    std::unique_ptr<Impl> _impl;
};
