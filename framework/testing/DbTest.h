#pragma once
// A test fixture that gives each test its own database, cloned from the
// template that the test run built once (schema and packages, no demo data).
#include <gtest/gtest.h>
#include <QString>

#include <functional>

typedef struct pg_conn PGconn;

namespace orvik {
class Database;
}

namespace orvik::testing {

class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // libpq connection string of this test's database, as the superuser.
    QString connInfo() const { return m_connInfo; }
    // Same database as another login role (for rights and re-login tests).
    QString connInfoAs(const QString &user, const QString &password = {}) const;
    // Runs SQL on a private admin connection (autocommit); fails the test on error.
    void exec(const QString &sql);
    // First column of the first row, as text ("" for none or null).
    QString scalar(const QString &sql);
    // Another desk at work: `sql` runs in a transaction of another connection
    // (its locks held), then `enquanto` runs here; the other transaction
    // commits 300 ms after `sql` ran, and the call returns once it did. A
    // step of `enquanto` that waits for those locks goes on after the commit.
    void whileAnotherSessionHolds(const QString &sql, const std::function<void()> &enquanto);
    // Name of this test's database.
    QString databaseName() const { return m_dbName; }
    // The library's connection "Data_Base", opened on this test's database on
    // first use and closed at the end of the test.
    orvik::Database &database();

private:
    QString m_dbName;
    QString m_connInfo;
    QString m_socketDir;
    PGconn *m_admin = nullptr;
    orvik::Database *m_database = nullptr;
};

} // namespace orvik::testing
