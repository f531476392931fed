#pragma once
// The database fixture with database links: each link a test asks for is a
// second database of the test cluster (cloned from the same template),
// configured for that test as its setting ORVIK_DBLINK_<NAME> and dropped,
// with the link's connection, at the end.
#include "framework/testing/DbTest.h"

#include <QMap>

namespace orvik::testing {

class DbLinkTest : public DbTest {
protected:
    void TearDown() override;

    // Creates the link's database on first use; returns its connection string.
    QString linkDatabase(const QString &name);
    // exec / scalar on the link's database as the superuser.
    void execLink(const QString &name, const QString &sql);
    QString scalarLink(const QString &name, const QString &sql);

private:
    struct Link {
        QString dbName;
        QString setting;
        PGconn *admin = nullptr;
    };
    QMap<QString, Link> m_links;
};

} // namespace orvik::testing
