#pragma once
// Errors of the dataset layer. A DatabaseError carries the server's message;
// Abort() raises the silent exception that stops an operation and shows nothing.
#include <QString>
#include <stdexcept>

namespace orvik {

class Error : public std::runtime_error {
public:
    explicit Error(const QString &message);
    QString Message() const { return m_message; }

private:
    QString m_message;
};

// An error reported by the database server (message, SQLSTATE, detail).
class DatabaseError : public Error {
public:
    DatabaseError(const QString &message, const QString &sqlState = {}, const QString &detail = {});
    QString SqlState() const { return m_sqlState; }
    QString Detail() const { return m_detail; }

private:
    QString m_sqlState;
    QString m_detail;
};

// The silent exception: stops the operation, leaves state as it was, shows nothing.
class AbortException : public std::exception {
public:
    const char *what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] void Abort();

} // namespace orvik
