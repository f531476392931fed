#pragma once
// The library's database component: a libpq connection opened from its
// parameter list or adopted from the host (an adopted handle is never closed),
// the after-connect hook and the transaction of the connection.
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <functional>

typedef struct pg_conn PGconn;

namespace orvik {

class Query;

class Database : public QObject {
    Q_OBJECT
public:
    explicit Database(QObject *owner = nullptr, const QString &databaseName = QStringLiteral("Data_Base"));
    ~Database() override;

    // Registry by name, matched without regard to case ("data_base" finds "Data_Base").
    static Database *Find(const QString &databaseName);
    QString DatabaseName() const { return m_name; }

    // Connection parameters as "NAME=value" lines. "SERVER NAME" holds a libpq
    // connection string (or is empty for the embedded default), "USER NAME" and
    // "PASSWORD" the login; other lines are kept for whoever reads them.
    QStringList Params;
    QString ParamValue(const QString &name) const;   // first line with that name; "" when absent

    void Open();                        // connects from Params and runs AfterConnect
    // Seconds a connection may take: the setting ORVIK_DB_CONNECT_TIMEOUT, 10 by default.
    static QByteArray ConnectTimeout();
    void Close();                       // closes datasets; closes an own connection, releases an adopted one
    bool Connected() const;
    void AdoptHandle(PGconn *handle);   // connected through the handle; AfterConnect does not run
    void ReleaseHandle();               // forgets an adopted handle without closing it
    PGconn *Handle() const { return m_conn; }
    bool HandleAdopted() const { return m_adopted; }
    void CloseDataSets();

    std::function<void(Database &)> AfterConnect;

    void StartTransaction();
    void Commit();
    void Rollback();
    bool InTransaction() const;
    // True inside a transaction whose earlier statement failed: until its
    // rollback the server refuses every statement.
    bool TransactionFailed() const;
    // A savepoint name not used before on this connection (for Transaction).
    QString NewSavepointName() { return QStringLiteral("orvik_sp_%1").arg(++m_savepoints); }

    // Runs one statement with positional values ($1...); for framework code.
    void Execute(const QString &sql, const QVariantList &values = {});

    // Datasets bound to this database (registered when they open).
    void attachDataSet(Query *q);
    void detachDataSet(Query *q);

private:
    QString m_name;
    PGconn *m_conn = nullptr;
    bool m_adopted = false;
    int m_savepoints = 0;
    QList<Query *> m_dataSets;
};

} // namespace orvik
