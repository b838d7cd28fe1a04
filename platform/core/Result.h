#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

// The kinds of failure that travel from the platform to the callbacks that report them.
enum class ErrorKind {
    Transport, // The connection failed or broke.
    HttpStatus, // The server answered with a non-success status.
    TimedOut,
    Cancelled,
    BadReply, // The reply could not be read.
    SessionExpired,
    InvalidInput, // The caller's or user's input was refused.
    NotFound,
    Io, // A file, database or keychain operation failed.
};

struct Error {
    ErrorKind kind { ErrorKind::Io };
    std::string message;
    int code { 0 }; // The HTTP status, curl code or SQLite code behind the failure, when there is one.
};

// One value or one error.
template<class T> class Result {
public:
    Result(T value)
        : _storage(std::move(value))
    {
    }
    Result(Error error)
        : _storage(std::move(error))
    {
    }

    bool ok() const { return _storage.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(_storage); }
    const T& value() const { return std::get<0>(_storage); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const Error& error() const { return std::get<1>(_storage); }

private:
    std::variant<T, Error> _storage;
};

// The result of an operation that has nothing to answer but may fail.
class Status {
public:
    Status() = default;
    Status(Error error)
        : _error(std::move(error))
    {
    }
    static Status success() { return {}; }

    bool ok() const { return !_error; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return *_error; }

private:
    std::optional<Error> _error;
};
