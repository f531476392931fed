#pragma once
// Database links in the database fixtures: each link a test asks for is a
// second database of the test cluster (cloned from the same template),
// configured for that test as its setting ORVIK_DBLINK_<NAME> and dropped,
// with the link's connection, at the end.
//
//   class MyTest : public orvik::testing::DbLinkTest {};               // DbTest with links
//   class MyFormTest : public orvik::testing::WithLinks<FormsTest> {}; // any fixture with links
#include "framework/testing/DbTest.h"

#include <QMap>

namespace orvik::testing {

// The link databases of one test.
class TestLinks {
public:
    TestLinks() = default;
    TestLinks(const TestLinks &) = delete;
    TestLinks &operator=(const TestLinks &) = delete;
    ~TestLinks() { Drop(); }

    // Creates the link's database on first use (named after `testDatabase`);
    // returns its connection string.
    QString Create(const QString &name, const QString &testDatabase);
    void Exec(const QString &name, const QString &sql);
    QString Scalar(const QString &name, const QString &sql);
    // Closes the link connections, forgets the settings, drops the databases.
    void Drop();

private:
    struct Link {
        QString dbName;
        QString setting;
        PGconn *admin = nullptr;
    };
    QMap<QString, Link> m_links;
};

template <class Base>
class WithLinks : public Base {
protected:
    void TearDown() override
    {
        m_links.Drop();
        Base::TearDown();
    }
    // The link's database (created on first use); its connection string.
    QString linkDatabase(const QString &name) { return m_links.Create(name, this->databaseName()); }
    // exec / scalar on the link's database as the superuser.
    void execLink(const QString &name, const QString &sql) { m_links.Exec(name, sql); }
    QString scalarLink(const QString &name, const QString &sql) { return m_links.Scalar(name, sql); }

private:
    TestLinks m_links;
};

using DbLinkTest = WithLinks<DbTest>;

} // namespace orvik::testing
