#pragma once
// Private state of a Query, shared by Query.cpp and Field.cpp.
#include "framework/db/Pg.h"
#include "framework/db/Query.h"

#include <QMetaObject>
#include <QPointer>
#include <deque>
#include <libpq-fe.h>

namespace orvik {

class DataSource;
struct FilterNode;

// One record of the buffer. A row read from the server keeps its cells in the
// libpq result and is converted on demand; it gets its own values only once
// edited, inserted or refreshed.
struct RowData {
    std::vector<QVariant> cur;     // own values (empty: the result's)
    std::vector<QVariant> orig;    // values before the pending change, when hasOrig
    bool hasOrig = false;
    std::vector<QVariant> calc;    // calculated fields, valid when calcValid
};

struct Row {
    int id = -1;                   // index in the storage (the bookmark)
    int src = -1;                  // row of the result; -1 when none
    UpdateStatus status = UpdateStatus::Unmodified;
    bool live = true;              // false: dropped (cancelled insert, applied delete)
    bool calcValid = false;
    bool skipped = false;          // left pending by OnUpdateError/OnUpdateRecord in the last apply
    std::unique_ptr<RowData> ext;

    RowData &data()
    {
        if (!ext)
            ext = std::make_unique<RowData>();
        return *ext;
    }
    bool own() const { return ext && !ext->cur.empty(); }
};

struct Query::Impl {
    explicit Impl(Query *query) : q(query) {}
    ~Impl();

    Query *q;
    PGresult *res = nullptr;
    int nData = 0;                         // data columns
    std::vector<Field *> dataFields;       // by column
    std::vector<Field *> calcFields;       // by calc slot
    std::vector<std::unique_ptr<Field>> retired;
    QStringList declaredOrder;             // persistent fields, in the order declared

    std::deque<Row> rows;                  // storage; index is the bookmark's low part
    std::vector<Row *> all;                // every row in display order, deleted ones included
    std::vector<Row *> view;               // visible rows
    int cur = -1;
    bool bof = true, eof = true;
    quint32 epoch = 1;

    // editing
    bool editing = false;
    bool insertPending = false;
    bool modified = false;
    Row *editRow = nullptr;
    std::vector<QVariant> editBuf;
    std::vector<QVariant> editCalc;

    // reading context: the row that field reads see (nullptr: the current one)
    Row *ctx = nullptr;
    std::vector<QVariant> *calcWork = nullptr;

    // statement
    pg::ParsedSql parsed;
    bool parsedValid = false;

    // filter
    bool appliedFiltered = false;
    QString appliedFilter;
    std::shared_ptr<FilterNode> filter;

    // notifications
    QList<DataSource *> sources;
    bool pendingData = false, pendingState = false, pendingLayout = false;

    // master-detail
    QPointer<DataSource> master;
    QVariantList linkValues;               // master values the detail was opened with
    bool linkValuesValid = false;

    // update statements, parsed once per text
    std::vector<std::pair<QString, pg::ParsedSql>> updateCache;

    // helpers
    Row *current() const { return cur >= 0 && cur < int(view.size()) ? view[size_t(cur)] : nullptr; }
    Row *context() const { return ctx ? ctx : current(); }
    Row *rowAt(int recNo) const { return recNo >= 1 && recNo <= int(view.size()) ? view[size_t(recNo - 1)] : nullptr; }
    QVariant sourceValue(const Row &r, int col) const;
    QVariant storedValue(const Row &r, int col) const;
    QVariant value(Row *r, const Field &f);
    QVariant oldValue(Row *r, const Field &f);
    // Raw text of a cell that still lives in the result; false when the row has own values.
    bool rawCell(Row *r, int col, const char **text, int *len, bool *null) const;
    void ensureCalc(Row &r);
    void computeCalc(Row &r, std::vector<QVariant> &out);
    void recalcEdit();

    void notifyState();
    void notifyData(Field *f);
    void notifyLayout();
    void fire(const Event &e) { if (e) e(*q); }
    void checkActive() const;
    void checkCanModify() const;
    void checkWritable() const;
    void clearBuffer();
    void loadResult(PGresult *r);
    void rebuildView(Row *keep);
    bool accept(Row &r);
    void syncFilter();
    void parse();
    void bindParams(pg::Binder &b);
    void takeMasterValues();
    void linkMaster();
    void masterChanged();
    // Link values this detail would take from master row `row` (nullptr: a new or no row).
    QVariantList linkValuesAt(Query &masterQuery, Row *row);
    bool hasPendingWork() const;
    // A master about to move to `target`: refuses while a detail whose link
    // values would change holds changes not saved.
    void checkDetailsBeforeMove(Row *target);
    // A master cancelling its change drops what its details typed under it.
    void discardDetails();
    int indexInView(const Row *r) const;
    void removeFromView(Row *r);
    std::vector<QVariant> valuesOf(Row &r);
    void applyRow(Row &r, UpdateStatus kind, const std::vector<QVariant> *newValues, const std::vector<QVariant> *oldValues);
    bool matches(Row &r, const QList<Field *> &fields, const QVariantList &keys, LocateOptions options);
    QList<Field *> fieldList(const QString &names) const;
    void internalClose();
    // Binds the parameters (master values first) and runs the statement on `db`.
    PGresult *execStatement(Database *db);
    // Back to browsing after a post or a cancel: the edit buffers go.
    void leaveEdit();
    void insertRow(bool atEnd);
};

} // namespace orvik
