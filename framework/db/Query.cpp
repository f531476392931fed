/*
 * Runs a SELECT and presents its rows as a dataset with a cursor, edit buffer, filter, calculated
 * fields and master-detail links. Rows loaded from the server stay in the PGresult until changed;
 * all lists the rows in order, view those that are shown, and cur indexes view. Edits go to
 * editBuf, and Post either writes them through the update object or marks the row for
 * ApplyUpdates, after which CommitUpdates clears the marks. Reading another row, filtering and
 * calculating work by pointing ctx at that row for a moment. Moving first ends an open edit and
 * checks detail datasets for unsaved work.
 */
#include "framework/db/Query.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Filter.h"
#include "framework/db/Format.h"
#include "framework/db/QueryImpl.h"
#include "framework/db/Transaction.h"
#include "framework/db/UpdateSql.h"

#include <cmath>
#include <optional>

namespace orvik {

namespace {

// Restores a value when the scope ends, also on an exception.
template <typename T>
struct Restore {
    // Holds a reference, so the restored variable must outlive the scope object.
    T &ref;
    T saved;
    explicit Restore(T &r) : ref(r), saved(r) {}
    ~Restore() { ref = saved; }
};

bool isText(FieldType t) { return t == FieldType::String || t == FieldType::Memo; }

bool isNumber(FieldType t)
{
    return t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Float || t == FieldType::Numeric;
}

// Whether a declared field's type can hold a column's values without losing any.
bool declaredFits(FieldType declared, FieldType actual, int scale)
{
    // Scale is that of the result column. A declared Integer takes an int8 column but refuses
    // numeric(12,2), whose scale 2 would be cut off; a declared text field refuses number columns
    // altogether.
    if (declared == actual || declared == FieldType::Unknown)
        return true;
    if (isText(declared))
        return isText(actual) || actual == FieldType::Unknown;
    if (isNumber(declared) && isNumber(actual)) {
        const bool integral = declared == FieldType::Integer || declared == FieldType::LargeInt;
        return !integral || (actual != FieldType::Float && scale == 0);
    }
    const auto dated = [](FieldType t) { return t == FieldType::Date || t == FieldType::DateTime; };
    // Date and timestamp may stand for each other, in either direction.
    return dated(declared) && dated(actual);
}

// Two names of the same length equal without regard to case; plain ASCII
// letters are folded here, anything else goes through Qt's comparison.
bool sameName(const QString &a, const QString &b)
{
    // The caller must have checked that both lengths are equal: the loop runs over a's length and
    // indexes b with it.
    const char16_t *x = QStringView(a).utf16();
    const char16_t *y = QStringView(b).utf16();
    for (qsizetype i = 0, n = a.size(); i < n; ++i) {
        if (x[i] == y[i])
            continue;
        if (x[i] >= 128 || y[i] >= 128)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        // Setting bit 0x20 folds letters but also joins pairs such as @ and the backtick; the
        // range check a to z rejects those.
        const char16_t l = x[i] | 0x20;
        if (l != (y[i] | 0x20) || l < u'a' || l > u'z')
            return false;
    }
    return true;
}

QString unquoted(const QString &name)
{
    // The quoted name "Total ""net""" becomes Total "net". A name without quotes is only trimmed.
    const QString n = name.trimmed();
    if (n.size() >= 2 && n.startsWith(u'"') && n.endsWith(u'"'))
        return n.mid(1, n.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    return n;
}

} // namespace

// ---------------------------------------------------------------- Impl

Query::Impl::~Impl()
{
    if (res)
        PQclear(res);
}

QVariant Query::Impl::sourceValue(const Row &r, int col) const
{
    // A row inserted by the user has no source index, so it has no server value and reads as null.
    if (r.src < 0 || !res || PQgetisnull(res, r.src, col))
        return {};
    // Decoded on every read, by the field's DataType, which may be a declared one rather than the
    // column's own; the oid still tells fromText whether a timestamp has a zone.
    const Field *f = dataFields[size_t(col)];
    return pg::fromText(PQgetvalue(res, r.src, col), PQgetlength(res, r.src, col), f->DataType, f->m_oid);
}

QVariant Query::Impl::storedValue(const Row &r, int col) const
{
    // Gives the posted value, without regard to an edit in progress; value puts the edit buffer in
    // front of this.
    if (r.own())
        return r.ext->cur[size_t(col)];
    return sourceValue(r, col);
}

QVariant Query::Impl::value(Row *r, const Field &f)
{
    if (!r)
        return {};
    // The order of the checks matters. While a row is being calculated its calculated fields read
    // from the work vector; going on to ensureCalc instead would start the same calculation again
    // without end.
    if (f.m_calc >= 0) {
        if (calcWork && r == context())
            return (*calcWork)[size_t(f.m_calc)];
        // The edited row shows its own set of calculated values, so the stored ones survive a
        // Cancel.
        if (editing && r == editRow)
            return editCalc.empty() ? QVariant() : editCalc[size_t(f.m_calc)];
        ensureCalc(*r);
        return r->ext->calc[size_t(f.m_calc)];
    }
    if (f.m_col < 0)
        return {};
    if (editing && r == editRow)
        return editBuf[size_t(f.m_col)];
    return storedValue(*r, f.m_col);
}

QVariant Query::Impl::oldValue(Row *r, const Field &f)
{
    // A calculated field has no old value, so its present one is returned.
    if (!r || f.m_col < 0)
        return value(r, f);
    if (r == editRow && insertPending)
        return {};
    switch (r->status) {
    case UpdateStatus::Inserted: return {};
    case UpdateStatus::Unmodified: return storedValue(*r, f.m_col);
    default:
        // Without hasOrig the row's values before the change are still those in the server's
        // result, so they are read from there.
        if (r->ext && r->ext->hasOrig)
            return r->ext->orig[size_t(f.m_col)];
        return sourceValue(*r, f.m_col);
    }
}

bool Query::Impl::rawCell(Row *r, int col, const char **text, int *len, bool *null) const
{
    // Succeeds only where the server's text is the value to show; for an edited, inserted or
    // changed row the caller has to go through value. The pointer refers into the result and dies
    // when clearBuffer releases it.
    if (!r || col < 0 || r->own() || (editing && r == editRow) || r->src < 0 || !res)
        return false;
    *null = PQgetisnull(res, r->src, col);
    *text = PQgetvalue(res, r->src, col);
    *len = PQgetlength(res, r->src, col);
    return true;
}

void Query::Impl::computeCalc(Row &r, std::vector<QVariant> &out)
{
    // Fills out, not the row, so an exception from a handler leaves the row's values alone. State,
    // ctx and calcWork are restored when the scope ends in either case.
    out.assign(calcFields.size(), QVariant());
    const bool lookups = std::any_of(calcFields.begin(), calcFields.end(), [](const Field *f) { return f->Lookup; });
    if (!q->OnCalcFields && !lookups)
        return;
    Restore<DataSetState> st(q->m_state);
    Restore<Row *> c(ctx);
    Restore<std::vector<QVariant> *> w(calcWork);
    q->m_state = DataSetState::CalcFields;
    ctx = &r;
    calcWork = &out;
    // Lookups come before the handler, so OnCalcFields can use their results. A lookup whose
    // dataset is missing or closed stays null.
    for (Field *f : calcFields) {
        if (!f->Lookup || !f->LookupDataSet || !f->LookupDataSet->Active())
            continue;
        QVariantList keys;
        for (Field *k : fieldList(f->KeyFields))
            keys << k->Value();
        f->SetValue(f->LookupDataSet->Lookup(f->LookupKeyFields, keys, f->LookupResultField));
    }
    if (q->OnCalcFields)
        q->OnCalcFields(*q);
}

void Query::Impl::ensureCalc(Row &r)
{
    // The size test catches calculated fields added since the row was last calculated.
    if (r.calcValid && r.ext && r.ext->calc.size() == calcFields.size())
        return;
    std::vector<QVariant> out;
    computeCalc(r, out);
    r.data().calc = std::move(out);
    r.calcValid = true;
}

void Query::Impl::recalcEdit()
{
    if (calcFields.empty() || !editRow)
        return;
    // Goes to editCalc and not to the row, because the edit may still be cancelled.
    std::vector<QVariant> out;
    computeCalc(*editRow, out);
    editCalc = std::move(out);
}

void Query::Impl::notifyState()
{
    // While controls are disabled the call is only remembered; EnableControls makes it later,
    // once, however often it was asked for. notifyData and notifyLayout work the same way.
    if (q->m_disableCount > 0) {
        pendingState = true;
        return;
    }
    const QList<DataSource *> fontes = sources;   // a source may leave while told: a copy, const so it stays shared
    for (DataSource *ds : fontes)
        if (ds->Enabled)
            ds->notifyStateChanged();
}

void Query::Impl::notifyData(Field *f)
{
    if (q->m_disableCount > 0) {
        // The field is not remembered: the later call passes nullptr, meaning the whole record.
        pendingData = true;
        return;
    }
    const QList<DataSource *> fontes = sources;   // a source may leave while told: a copy, const so it stays shared
    for (DataSource *ds : fontes)
        if (ds->Enabled)
            ds->notifyDataChanged(f);
}

void Query::Impl::notifyLayout()
{
    if (q->m_disableCount > 0) {
        pendingLayout = true;
        return;
    }
    const QList<DataSource *> fontes = sources;   // a source may leave while told: a copy, const so it stays shared
    for (DataSource *ds : fontes)
        if (ds->Enabled)
            ds->notifyLayoutChanged();
}

void Query::Impl::checkActive() const
{
    if (q->m_state == DataSetState::Inactive)
        throw Error(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void Query::Impl::checkCanModify() const
{
    if (!q->CanModify())
        throw Error(QStringLiteral("Cannot modify a read-only dataset"));
}

void Query::Impl::checkWritable() const
{
    // Checked before Post and Delete do anything, so a change that nothing could store is refused
    // while the user can still cancel it.
    if (!q->CachedUpdates && !q->UpdateObject && !q->MemoryOnly)
        throw Error(QStringLiteral("The dataset has neither cached updates nor an update object: the change would not be stored"));
}

// After this every Row pointer and every rawCell text is dead. The new epoch makes earlier
// bookmarks invalid. The dataset state is left to the caller, as Refresh stays in Browse.
void Query::Impl::clearBuffer()
{
    if (res)
        PQclear(res);
    res = nullptr;
    rows.clear();
    all.clear();
    view.clear();
    cur = -1;
    bof = eof = true;
    editing = insertPending = modified = false;
    editRow = nullptr;
    editBuf.clear();
    editCalc.clear();
    ++epoch;
}

void Query::Impl::loadResult(PGresult *r)
{
    // Takes ownership of the result and expects an emptied buffer. It fills rows and all; the
    // caller has to build view and place the cursor.
    res = r;
    const int nrows = PQntuples(r);
    rows.resize(size_t(nrows));
    all.resize(size_t(nrows));
    for (int i = 0; i < nrows; ++i) {
        rows[size_t(i)].src = i;
        // The id is the row's index in rows and never changes, because dead rows stay there;
        // bookmarks depend on that. Since all, view and editRow hold pointers into rows, it must
        // keep its elements in place when insertRow appends.
        rows[size_t(i)].id = i;
        all[size_t(i)] = &rows[size_t(i)];
    }
}

int Query::Impl::indexInView(const Row *r) const
{
    for (size_t i = 0; i < view.size(); ++i)
        if (view[i] == r)
            return int(i);
    return -1;
}

void Query::Impl::removeFromView(Row *r)
{
    const int i = indexInView(r);
    if (i >= 0)
        view.erase(view.begin() + i);
}

bool Query::Impl::accept(Row &r)
{
    // The filter expression is asked first, and the handler only about rows that pass it. Both see
    // the row through ctx, so the cursor does not move.
    if (!q->m_filtered)
        return true;
    if (!filter && !q->OnFilterRecord)
        return true;
    Restore<DataSetState> st(q->m_state);
    Restore<Row *> c(ctx);
    q->m_state = DataSetState::Filter;
    ctx = &r;
    if (filter && !filter->eval(*q))
        return false;
    bool ok = true;
    if (q->OnFilterRecord)
        q->OnFilterRecord(*q, ok);
    return ok;
}

void Query::Impl::rebuildView(Row *keep)
{
    view.clear();
    view.reserve(all.size());
    for (Row *r : all)
        if (r->live && r->status != UpdateStatus::Deleted && (r == editRow || accept(*r)))
            view.push_back(r);
    // When keep has been filtered out the cursor goes to the first row, or to -1 in an empty view.
    cur = keep ? indexInView(keep) : -1;
    if (cur < 0)
        cur = view.empty() ? -1 : 0;
    bof = cur <= 0;
    eof = view.empty();
}

void Query::Impl::syncFilter()
{
    const bool want = q->m_filtered;
    // A changed expression is ignored while filtering is off and parsed when it is turned on.
    if (want == appliedFiltered && (!want || q->m_filter == appliedFilter))
        return;
    if (want && q->m_filter != appliedFilter)
        filter = q->m_filter.trimmed().isEmpty() ? nullptr : FilterNode::parse(q->m_filter);
    appliedFiltered = want;
    appliedFilter = q->m_filter;
    if (q->m_state != DataSetState::Inactive) {
        rebuildView(current());
        notifyData(nullptr);
    }
}

void Query::Impl::parse()
{
    if (parsedValid)
        return;
    // Params are rebuilt from the names found, so this must run before values are given or bound.
    parsed = pg::parseParams(q->SQL.Text());
    q->m_params.Rebuild(parsed.names);
    parsedValid = true;
}

void Query::Impl::takeMasterValues()
{
    linkMaster();
    // Parameters named like a field of the master take its value; the others keep what the caller
    // assigned. A closed master gives nulls.
    if (!master || !master->DataSet())
        return;
    Query *m = master->DataSet();
    for (int i = 0; i < q->m_params.Count(); ++i) {
        Param &p = q->m_params[i];
        if (Field *f = m->FindField(p.Name)) {
            p.SetValue(m->Active() ? f->stored() : QVariant());
            p.DataType = f->DataType;
        }
    }
    // Remembers the master values these rows are fetched under. masterChanged and
    // checkDetailsBeforeMove compare against them to tell whether the master record is another
    // one.
    linkValues = linkValuesAt(*m, m->Active() ? m->d->current() : nullptr);
    linkValuesValid = true;
}

void Query::Impl::linkMaster()
{
    // Keeps the detail registered with exactly one source: it leaves the old one before it joins
    // the new.
    if (master == q->MasterSource)
        return;
    if (master)
        master->detachDetail(q);
    master = q->MasterSource;
    if (master)
        master->attachDetail(q);
}

QVariantList Query::Impl::linkValuesAt(Query &m, Row *row)
{
    // One entry for each parameter that matches a master field, in parameter order, with null
    // where there is no row. Lists taken at different rows can therefore be compared directly.
    QVariantList out;
    for (int i = 0; i < q->m_params.Count(); ++i) {
        const Field *f = m.FindField(q->m_params[i].Name);
        if (!f)
            continue;
        if (!row || !m.Active()) {
            out << QVariant();
            continue;
        }
        Restore<Row *> c(m.d->ctx);
        m.d->ctx = row;
        out << f->stored();
    }
    return out;
}

bool Query::Impl::hasPendingWork() const
{
    // An edit that was begun but not changed does not count, so it does not block the master.
    return q->Active() && (q->UpdatesPending() || (editing && modified));
}

void Query::Impl::checkDetailsBeforeMove(Row *target)
{
    for (DataSource *ds : sources)
        for (Query *detail : ds->details()) {
            Impl &dd = *detail->d;
            if (!dd.hasPendingWork() || !dd.linkValuesValid)
                continue;
            // Target is the row the cursor would go to, nullptr for a new or missing one. With the
            // detail loaded under key 7, a move to a master row with key 7 passes and one with key
            // 8 throws while there is unsaved work.
            if (dd.linkValuesAt(*q, target) != dd.linkValues)
                throw Error(QStringLiteral("'%1' has changes not saved; save or cancel them before moving to another record")
                                .arg(detail->objectName().isEmpty() ? QStringLiteral("Detail dataset") : detail->objectName()));
        }
}

void Query::Impl::discardDetails()
{
    const QList<DataSource *> fontes = sources;   // a source may leave while told: a copy, const so it stays shared
    for (DataSource *ds : fontes)
        for (Query *detail : QList<Query *>(ds->details()))
            if (detail->Active())
                detail->CancelUpdates();
}

void Query::Impl::masterChanged()
{
    if (q->m_state == DataSetState::Inactive || !master || !master->DataSet() || !master->DataSet()->Active())
        return;
    Query &m = *master->DataSet();
    // If the master goes from key 7 to key 8, the lists differ and the detail is closed and opened
    // again, which binds 8 through takeMasterValues. Disabling the controls makes that a single
    // refresh for them.
    const QVariantList now = linkValuesAt(m, m.d->current());
    if (linkValuesValid && now == linkValues)
        return;   // same master record (a post, a commit): the detail stays as it is
    if (hasPendingWork()) {
        // The master's own row took new key values (a post that assigned
        // them): the rows typed under it are kept, never dropped.
        linkValues = now;
        return;
    }
    q->DisableControls();
    try {
        q->Close();
        q->Open();
    } catch (...) {
        // The disable count has to be balanced on failure too, or the controls would stay silent
        // for good.
        q->EnableControls();
        throw;
    }
    q->EnableControls();
}

void Query::MasterRecordChanged() { d->masterChanged(); }

void Query::Impl::bindParams(pg::Binder &b)
{
    // The order of names is the order of $1, $2 and so on. A name without a Param is bound as NULL
    // rather than left out, which would shift those after it.
    for (const QString &name : parsed.names) {
        const Param *p = q->m_params.FindParam(name);
        b.add(p ? p->Value() : QVariant(), p ? p->DataType : FieldType::Unknown);
    }
}

std::vector<QVariant> Query::Impl::valuesOf(Row &r)
{
    // Returns a copy covering every data column, so Edit can change it freely. Calculated fields
    // are not part of it.
    if (r.own())
        return r.ext->cur;
    std::vector<QVariant> out(static_cast<size_t>(nData));
    for (int c = 0; c < nData; ++c)
        out[size_t(c)] = sourceValue(r, c);
    return out;
}

QList<Field *> Query::Impl::fieldList(const QString &names) const
{
    QList<Field *> out;
    // Names are separated by semicolons, as in "Code;Branch", and an unknown one throws.
    for (const QString &n : names.split(u';', Qt::SkipEmptyParts))
        out << &q->FieldByName(n.trimmed());
    return out;
}

PGresult *Query::Impl::execStatement(Database *db)
{
    // The order is fixed: parsing creates the parameters, the master fills them, then they are
    // bound. The caller must clear the result returned.
    parse();
    takeMasterValues();
    pg::Binder binder;
    bindParams(binder);
    return pg::exec(db->Handle(), parsed.sql, binder);
}

void Query::Impl::leaveEdit()
{
    editBuf.clear();
    editCalc.clear();
    // The buffers and flags are reset before anyone is notified, so a listener that reads the row
    // gets the stored values. Callers save or drop the edit beforehand.
    editing = insertPending = modified = false;
    editRow = nullptr;
    q->m_state = DataSetState::Browse;
    notifyState();
    notifyData(nullptr);
}

void Query::Impl::internalClose()
{
    // Closes without events or notifications, which is why the destructor and a failed Open use it
    // in place of Close.
    clearBuffer();
    q->m_state = DataSetState::Inactive;
    if (q->m_database)
        q->m_database->detachDataSet(q);
    else if (Database *db = Database::Find(q->DatabaseName))
        db->detachDataSet(q);
}

// ---------------------------------------------------------------- Query

Query::Query(QObject *owner) : QObject(owner), d(std::make_unique<Impl>(this))
{
    // Runs when the statement text changes: the open result no longer belongs to it, and parsing
    // at once makes the new Params available before Open.
    SQL = SqlText([this] {
        d->parsedValid = false;
        Close();
        d->parse();
    });
}

Query::~Query()
{
    // Leaves the master first so that it cannot notify a dataset being destroyed. The sources are
    // walked in a copy, as they may detach themselves while being reset.
    if (d->master)
        d->master->detachDetail(this);
    if (Active())
        d->internalClose();
    for (DataSource *ds : QList<DataSource *>(d->sources))
        ds->SetDataSet(nullptr);
}

void Query::SetDatabase(Database *db)
{
    // An open query is registered with its connection: it closes there first.
    if (db != m_database && Active())
        Close();
    m_database = db;
}

Database *Query::GetDatabase() const
{
    // A connection set directly wins over DatabaseName.
    if (m_database)
        return m_database;
    if (Database *db = Database::Find(DatabaseName))
        return db;
    throw Error(QStringLiteral("Database '%1' not found").arg(DatabaseName));
}

void Query::Open()
{
    if (Active())
        return;
    d->fire(BeforeOpen);
    Database *db = GetDatabase();
    if (!db->Connected())
        db->Open();
    PGresult *res = d->execStatement(db);
    // pg::exec also accepts commands that return no rows, so the kind of result is tested here and
    // the result cleared before the throw.
    if (PQresultStatus(res) != PGRES_TUPLES_OK) {
        PQclear(res);
        throw Error(QStringLiteral("The statement returned no result set"));
    }

    // Fields: those of the result (keeping definitions of the same name), then
    // the calculated ones. With declared data fields, the declared ones come
    // first in their order and must all be in the result.
    const int ncols = PQnfields(res);
    const bool declaredData = std::any_of(m_fields.begin(), m_fields.end(),
                                          [](const auto &f) { return f->m_declared && !f->Calculated; });
    // All declared fields are checked before anything is changed, so a mismatch leaves the dataset
    // closed with its field definitions as they were.
    if (declaredData) {
        for (const auto &f : m_fields) {
            if (!f->m_declared || f->Calculated)
                continue;
            int col = -1;
            for (int c = 0; c < ncols && col < 0; ++c)
                if (f->FieldName.compare(QString::fromUtf8(PQfname(res, c)), Qt::CaseInsensitive) == 0)
                    col = c;
            QString problem;
            if (col < 0) {
                problem = QStringLiteral("Field '%1' not found").arg(f->FieldName);
            } else {
                int size = 0, scale = 0;
                const FieldType actual = pg::fieldType(PQftype(res, col), PQfmod(res, col), &size, &scale);
                if (!declaredFits(f->DataType, actual, scale))
                    problem = QStringLiteral("Type mismatch for field '%1'").arg(f->FieldName);
            }
            if (!problem.isEmpty()) {
                PQclear(res);
                throw Error(objectName().isEmpty() ? problem : objectName() + QStringLiteral(": ") + problem);
            }
        }
    }
    d->clearBuffer();
    // Field objects are reused by name across openings, so pointers held by controls or handlers
    // keep pointing at the same field.
    std::vector<std::unique_ptr<Field>> old = std::move(m_fields);
    m_fields.clear();
    auto takeOld = [&](const QString &name, bool calc) -> std::unique_ptr<Field> {
        for (auto *list : {&old, &d->retired})
            for (auto &f : *list)
                if (f && f->Calculated == calc && f->FieldName.compare(name, Qt::CaseInsensitive) == 0)
                    return std::move(f);
        return nullptr;
    };
    d->nData = ncols;
    d->dataFields.assign(size_t(ncols), nullptr);
    std::vector<std::unique_ptr<Field>> columns;
    auto nameTaken = [&](const QString &n) {
        for (const auto &f : columns)
            if (f->FieldName.compare(n, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // Columns of the same name get a suffix: id, id, id become id, id_1 and id_2, so each can be
    // reached by name.
    for (int c = 0; c < ncols; ++c) {
        QString name = QString::fromUtf8(PQfname(res, c));
        for (int k = 1; nameTaken(name); ++k)
            name = QString::fromUtf8(PQfname(res, c)) + u'_' + QString::number(k);
        int size = 0, scale = 0;
        const unsigned oid = PQftype(res, c);
        const FieldType type = pg::fieldType(oid, PQfmod(res, c), &size, &scale);
        std::unique_ptr<Field> f = takeOld(name, false);
        if (!f) {
            f = std::make_unique<Field>(this, name, type, size);
            // Columns nobody declared stay reachable by name but out of sight.
            f->Visible = !declaredData;
        }
        if (!f->m_declared)
            f->FieldName = name;
        // A declared type and a declared size win over the server's. Scale and oid always come
        // from the column.
        if (!f->m_declared || f->DataType == FieldType::Unknown)
            f->DataType = type;
        if (!f->m_declared || f->Size == 0)
            f->Size = size;
        f->Scale = scale;
        f->m_col = c;
        f->m_calc = -1;
        f->m_oid = oid;
        d->dataFields[size_t(c)] = f.get();
        columns.push_back(std::move(f));
    }
    std::vector<std::unique_ptr<Field>> calcs;
    for (auto &f : old)
        if (f && f->Calculated)
            calcs.push_back(std::move(f));
    if (declaredData) {
        // Declared fields (data and calculated) in their order, then the rest.
        for (const QString &n : d->declaredOrder) {
            // Moves the declared fields out in the order they were added; what is still left in
            // either list follows after them.
            for (auto *list : {&columns, &calcs})
                for (auto &f : *list)
                    if (f && f->m_declared && f->FieldName.compare(n, Qt::CaseInsensitive) == 0)
                        m_fields.push_back(std::move(f));
        }
    }
    for (auto *list : {&columns, &calcs})
        for (auto &f : *list)
            if (f)
                m_fields.push_back(std::move(f));
    // m_calc is the position in each row's vector of calculated values, so it is dealt out again
    // whenever the set of fields is rebuilt.
    d->calcFields.clear();
    for (auto &f : m_fields)
        if (f->Calculated) {
            f->m_calc = int(d->calcFields.size());
            d->calcFields.push_back(f.get());
        }
    for (auto &f : old)
        if (f) {
            f->m_col = -1;   // no longer a column of this result
            // Fields without a column now are kept alive, and takeOld finds them again if a later
            // result brings the column back.
            d->retired.push_back(std::move(f));
        }
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->Index = int(i);

    // From here on the result is released by the buffer and no longer by this method.
    d->loadResult(res);
    m_state = DataSetState::Browse;
    db->attachDataSet(this);
    d->appliedFiltered = !m_filtered;   // force the filter to be taken up
    d->appliedFilter.clear();
    d->filter.reset();
    // A bad filter expression or a failing handler closes the dataset again instead of leaving it
    // half open.
    try {
        if (m_filtered) {
            d->appliedFiltered = true;
            d->appliedFilter = m_filter;
            d->filter = m_filter.trimmed().isEmpty() ? nullptr : FilterNode::parse(m_filter);
            d->rebuildView(nullptr);
        } else {
            d->appliedFiltered = false;
            // Without a filter the view is simply every row, with the cursor on the first one.
            d->view = d->all;
            d->cur = d->view.empty() ? -1 : 0;
            d->bof = true;
            d->eof = d->view.empty();
        }
    } catch (...) {
        d->internalClose();
        throw;
    }
    d->notifyLayout();
    d->notifyState();
    d->notifyData(nullptr);
    d->fire(AfterOpen);
    // An empty result has no record to arrive at, so the scroll event is left out.
    if (!IsEmpty())
        d->fire(AfterScroll);
}

void Query::Close()
{
    if (!Active())
        return;
    // BeforeClose still sees the open dataset and its current row; AfterClose sees it closed.
    d->fire(BeforeClose);
    d->internalClose();
    d->notifyState();
    d->notifyLayout();
    d->fire(AfterClose);
}

void Query::ExecSQL()
{
    Database *db = GetDatabase();
    if (!db->Connected())
        db->Open();
    PGresult *res = d->execStatement(db);
    // A command that counts no rows gives an empty text, which becomes 0.
    m_rowsAffected = QByteArray(PQcmdTuples(res)).toInt();
    PQclear(res);
}

void Query::Refresh()
{
    d->checkActive();
    CheckBrowseMode();
    // Reloading would throw away cached changes, so they have to be applied or cancelled first.
    if (UpdatesPending())
        throw Error(QStringLiteral("Cannot refresh a dataset with pending updates"));
    const int recNo = RecNo();
    Database *db = GetDatabase();
    PGresult *res = d->execStatement(db);
    // The fields are not rebuilt here, so the column count must match. The statement has run
    // before the buffer is cleared, and a failure up to this point keeps the old rows.
    if (PQresultStatus(res) != PGRES_TUPLES_OK || PQnfields(res) != d->nData) {
        PQclear(res);
        throw Error(QStringLiteral("The statement's columns changed; reopen the dataset"));
    }
    d->clearBuffer();
    d->loadResult(res);
    d->rebuildView(nullptr);
    if (!d->view.empty()) {
        // Keeps the position by number, not by key: record 8 of a result that now has 5 rows
        // becomes record 5. A dataset that was empty goes to the first row.
        d->cur = qBound(0, recNo - 1, int(d->view.size()) - 1);
        d->bof = d->cur == 0;
        d->eof = false;
    }
    d->notifyData(nullptr);
    d->fire(AfterScroll);
}

// ---------------------------------------------------------------- fields

Field *Query::FindField(const QString &name) const
{
    // A plain name, as nearly every read by name gives, is matched as it stands.
    const bool plain = !name.isEmpty() && name.front() != u'"' && !name.front().isSpace() && !name.back().isSpace();
    QString trimmed;
    if (!plain)
        trimmed = unquoted(name);
    const QString &n = plain ? name : trimmed;
    // The length first: a case-insensitive comparison of every column's name is what a read by name spends.
    for (const auto &f : m_fields)
        if (f->FieldName.size() == n.size() && sameName(f->FieldName, n))
            return f.get();
    return nullptr;
}

Field &Query::FieldByName(const QString &name) const
{
    if (Field *f = FindField(name))
        return *f;
    throw Error(QStringLiteral("Field '%1' not found").arg(name));
}

Field &Query::AddField(const QString &name, FieldType type, int size)
{
    if (Active())
        throw Error(QStringLiteral("Cannot add field '%1' to an open dataset").arg(name));
    const QString n = unquoted(name);
    Field *f = FindField(n);
    // Declaring an existing data field again changes its type and size; only a clash with a
    // calculated field is an error.
    if (f && f->Calculated)
        throw Error(QStringLiteral("Duplicate field name '%1'").arg(n));
    if (!f) {
        m_fields.push_back(std::make_unique<Field>(this, n, type, size));
        f = m_fields.back().get();
        f->Index = int(m_fields.size()) - 1;
    } else {
        f->DataType = type;
        f->Size = size;
    }
    if (!f->m_declared)
        d->declaredOrder << n;
    f->m_declared = true;
    return *f;
}

Field &Query::AddLookupField(const QString &name, FieldType type, const QString &keyFields, Query *lookupDataSet,
                             const QString &lookupKeyFields, const QString &lookupResultField, int size)
{
    // A lookup field is a calculated field with a source: computeCalc searches LookupDataSet for
    // the values of KeyFields and stores what LookupResultField holds there.
    Field &f = AddCalcField(name, type, size);
    f.Lookup = true;
    f.KeyFields = keyFields;
    f.LookupDataSet = lookupDataSet;
    f.LookupKeyFields = lookupKeyFields;
    f.LookupResultField = lookupResultField;
    return f;
}

Field &Query::AddCalcField(const QString &name, FieldType type, int size)
{
    // An existing field of that name is returned as it is, its type and size unchanged.
    if (Field *f = FindField(name))
        return *f;
    auto f = std::make_unique<Field>(this, name, type, size);
    f->Calculated = true;
    // Only fields added while closed count as declared. One added to an open dataset goes to the
    // end of the list.
    if (!Active()) {
        f->m_declared = true;
        d->declaredOrder << f->FieldName;
    }
    f->m_calc = int(d->calcFields.size());
    f->Index = int(m_fields.size());
    d->calcFields.push_back(f.get());
    // The stored vectors are one value short now, so each row is calculated again when it is next
    // read.
    for (Row &r : d->rows)
        r.calcValid = false;
    m_fields.push_back(std::move(f));
    return *m_fields.back();
}

QVariant Query::ValueAt(int recNo, const Field &field) const
{
    Row *r = d->rowAt(recNo);
    if (!r)
        return {};
    // Points the getters at another row for this one call; the cursor does not move and no event
    // fires.
    Restore<Row *> c(d->ctx);
    d->ctx = r;
    return field.Value();
}

QString Query::DisplayTextAt(int recNo, const Field &field) const
{
    Row *r = d->rowAt(recNo);
    if (!r)
        return {};
    Restore<Row *> c(d->ctx);
    d->ctx = r;
    return field.DisplayText();
}

UpdateStatus Query::UpdateStatusAt(int recNo) const
{
    Row *r = d->rowAt(recNo);
    return r ? r->status : UpdateStatus::Unmodified;
}

// ---------------------------------------------------------------- navigation

void Query::First()
{
    d->checkActive();
    // Comes before the view is looked at, because ending an edit can remove a row from it. The
    // filter follows for the same reason, and the details are checked last, against the row that
    // will really become current.
    CheckBrowseMode();
    d->syncFilter();
    d->checkDetailsBeforeMove(d->view.empty() ? nullptr : d->view.front());
    d->fire(BeforeScroll);
    d->cur = d->view.empty() ? -1 : 0;
    d->bof = true;
    d->eof = d->view.empty();
    d->notifyData(nullptr);
    d->fire(AfterScroll);
}

void Query::Last()
{
    d->checkActive();
    CheckBrowseMode();
    d->syncFilter();
    d->checkDetailsBeforeMove(d->view.empty() ? nullptr : d->view.back());
    d->fire(BeforeScroll);
    d->cur = int(d->view.size()) - 1;
    // Eof is set on the last row already, unlike with Next, which sets it only on the attempt to
    // go beyond.
    d->eof = true;
    d->bof = d->view.empty();
    d->notifyData(nullptr);
    d->fire(AfterScroll);
}

int Query::MoveBy(int distance)
{
    d->checkActive();
    CheckBrowseMode();
    d->syncFilter();
    // A step on an empty view moves nothing but still sets the flag for its direction, so loops
    // over it end.
    if (distance == 0 || d->view.empty()) {
        if (distance > 0)
            d->eof = true;
        if (distance < 0)
            d->bof = true;
        return 0;
    }
    if ((distance > 0 && d->eof) || (distance < 0 && d->bof))
        return 0;
    const int last = int(d->view.size()) - 1;
    // The target is clamped exactly as it is below, so the details are checked against the row the
    // cursor will land on.
    d->checkDetailsBeforeMove(d->view[size_t(qBound(0, d->cur + distance, last))]);
    d->fire(BeforeScroll);
    int target = d->cur + distance;
    d->bof = d->eof = false;
    // With three rows and cur 2, Next gives target 3, which is pulled back to 2 with eof set and
    // moved 0. A loop on Eof thus visits the last row before it stops.
    if (target > last) {
        target = last;
        d->eof = true;
    } else if (target < 0) {
        target = 0;
        d->bof = true;
    }
    const int moved = target - d->cur;
    d->cur = target;
    // The record is the same when nothing moved, so controls are not told; AfterScroll fires even
    // so.
    if (moved != 0)
        d->notifyData(nullptr);
    d->fire(AfterScroll);
    return moved;
}

void Query::Next() { MoveBy(1); }
void Query::Prior() { MoveBy(-1); }

bool Query::Eof() const { return !Active() || d->eof; }
bool Query::Bof() const { return !Active() || d->bof; }
bool Query::IsEmpty() const { return !Active() || d->view.empty(); }
int Query::RecordCount() const { return Active() ? int(d->view.size()) : 0; }
// Counts from 1; 0 means closed or without a current record.
int Query::RecNo() const { return Active() ? d->cur + 1 : 0; }

void Query::SetRecNo(int recNo)
{
    d->checkActive();
    CheckBrowseMode();
    if (d->view.empty())
        return;
    // Out of range numbers go to the nearest end, and asking for the current record does nothing,
    // events included.
    recNo = qBound(1, recNo, int(d->view.size()));
    if (recNo == RecNo())
        return;
    d->checkDetailsBeforeMove(d->view[size_t(recNo - 1)]);
    d->fire(BeforeScroll);
    d->cur = recNo - 1;
    d->bof = d->eof = false;
    d->notifyData(nullptr);
    d->fire(AfterScroll);
}

bool Query::Impl::matches(Row &r, const QList<Field *> &fields, const QVariantList &keys, LocateOptions options)
{
    Restore<Row *> c(ctx);
    ctx = &r;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const Field &f = *fields[i];
        // A key missing from the list counts as null, and so does an empty string. Null matches
        // only a null field.
        const QVariant key = i < keys.size() ? keys[i] : QVariant();
        const bool keyNull = key.isNull() || (key.typeId() == QMetaType::QString && key.toString().isEmpty());
        if (keyNull != f.IsNull())
            return false;
        if (keyNull)
            continue;
        switch (f.DataType) {
        case FieldType::Integer:
        case FieldType::LargeInt:
        case FieldType::Float:
        case FieldType::Numeric: {
            double k = 0;
            if (key.typeId() == QMetaType::QString) {
                if (!TryStrToFloat(key.toString(), k))
                    return false;
            } else {
                k = key.toDouble();
            }
            // The tolerance grows with the key: up to 1 it is 1e-9, for 1000000 it is 0.001. It
            // absorbs the rounding of values that pass through a double.
            if (std::fabs(f.AsFloat() - k) > 1e-9 * std::max(1.0, std::fabs(k)))
                return false;
            break;
        }
        case FieldType::Date:
            if (f.AsDate() != (key.typeId() == QMetaType::QString ? StrToDate(key.toString()) : key.toDate()))
                return false;
            break;
        case FieldType::DateTime:
            if (f.AsDateTime() != (key.typeId() == QMetaType::QString ? StrToDateTime(key.toString())
                                   : key.typeId() == QMetaType::QDate ? DateToDateTime(key.toDate())
                                                                      : key.toDateTime()))
                return false;
            break;
        case FieldType::Boolean:
            if (f.AsBoolean() != key.toBool())
                return false;
            break;
        default: {
            const QString v = f.AsString();
            const QString k = key.toString();
            const Qt::CaseSensitivity cs = (options & int(LocateOption::CaseInsensitive)) ? Qt::CaseInsensitive : Qt::CaseSensitive;
            // A partial key matches the beginning of the field, not text in the middle.
            if ((options & int(LocateOption::PartialKey)) ? !v.startsWith(k, cs) : v.compare(k, cs) != 0)
                return false;
        }
        }
    }
    return true;
}

bool Query::Locate(const QString &keyFields, const QVariantList &keyValues, LocateOptions options)
{
    d->checkActive();
    CheckBrowseMode();
    d->syncFilter();
    const QList<Field *> fields = d->fieldList(keyFields);
    d->fire(BeforeScroll);
    // Searches the whole view from its first row, not from the cursor. When nothing matches the
    // cursor stays where it was, though BeforeScroll has already fired.
    for (size_t i = 0; i < d->view.size(); ++i) {
        if (d->matches(*d->view[i], fields, keyValues, options)) {
            d->checkDetailsBeforeMove(d->view[i]);
            d->cur = int(i);
            d->bof = d->eof = false;
            d->notifyData(nullptr);
            d->fire(AfterScroll);
            return true;
        }
    }
    return false;
}

QVariant Query::Lookup(const QString &keyFields, const QVariantList &keyValues, const QString &resultFields)
{
    d->checkActive();
    // Neither ends an edit nor moves the cursor, so it can be called while another dataset
    // calculates its lookup fields.
    d->syncFilter();
    const QList<Field *> fields = d->fieldList(keyFields);
    const QList<Field *> results = d->fieldList(resultFields);
    for (Row *r : d->view) {
        if (!d->matches(*r, fields, keyValues, 0))
            continue;
        Restore<Row *> c(d->ctx);
        d->ctx = r;
        // One result field gives its plain value, several give a list in the order asked, and no
        // match gives an invalid QVariant.
        if (results.size() == 1)
            return results[0]->Value();
        QVariantList out;
        for (Field *f : results)
            out << f->Value();
        return out;
    }
    return {};
}

Bookmark Query::GetBookmark() const
{
    const Row *r = d->current();
    // The high half is the epoch and the low half the row id: epoch 3 and row 5 give 3 * 2^32 + 5
    // = 12884901893.
    return r ? (Bookmark(d->epoch) << 32) | Bookmark(r->id) : NoBookmark;
}

bool Query::BookmarkValid(Bookmark b) const
{
    // A bookmark from before a reopen or Refresh carries an older epoch. Its row number might
    // exist again but mean another record.
    if (!Active() || b < 0 || quint32(b >> 32) != d->epoch)
        return false;
    const size_t idx = size_t(b & 0xffffffff);
    if (idx >= d->rows.size())
        return false;
    const Row *r = &d->rows[idx];
    // A row hidden by the filter is not valid either, since the cursor could not be put on it.
    return r->live && r->status != UpdateStatus::Deleted && d->indexInView(r) >= 0;
}

void Query::GotoBookmark(Bookmark b)
{
    d->checkActive();
    CheckBrowseMode();
    if (!BookmarkValid(b))
        throw Error(QStringLiteral("Record not found"));
    const int i = d->indexInView(&d->rows[size_t(b & 0xffffffff)]);
    d->checkDetailsBeforeMove(d->view[size_t(i)]);
    d->fire(BeforeScroll);
    d->cur = i;
    d->bof = d->eof = false;
    d->notifyData(nullptr);
    d->fire(AfterScroll);
}

// ---------------------------------------------------------------- editing

bool Query::Modified() const { return d->editing && d->modified; }

bool Query::CanModify() const { return Active() && RequestLive; }

void Query::Edit()
{
    d->checkActive();
    if (d->editing)
        return;
    // There is no record to edit in an empty view, so a new one is started.
    if (d->view.empty()) {
        Insert();
        return;
    }
    d->checkCanModify();
    d->fire(BeforeEdit);
    Row *r = d->current();
    // The edit works on a copy; the row itself is untouched until Post, which is why Cancel has
    // nothing to restore.
    d->editBuf = d->valuesOf(*r);
    d->editRow = r;
    d->editing = true;
    d->modified = false;
    m_state = DataSetState::Edit;
    d->editCalc.clear();
    if (!d->calcFields.empty()) {
        d->ensureCalc(*r);
        d->editCalc = r->ext->calc;
    }
    d->notifyState();
    d->fire(AfterEdit);
}

void Query::Impl::insertRow(bool atEnd)
{
    checkActive();
    q->CheckBrowseMode();
    checkCanModify();
    // A new record has no key yet, so it is compared as a row of nulls: details with unsaved work
    // stop the insert.
    checkDetailsBeforeMove(nullptr);
    fire(q->BeforeInsert);
    fire(q->BeforeScroll);
    rows.emplace_back();
    Row *r = &rows.back();
    r->id = int(rows.size()) - 1;
    int pos;
    if (atEnd || view.empty()) {
        pos = int(view.size());
        all.push_back(r);
    } else {
        pos = std::max(cur, 0);
        // The place in all is found through the row shown at pos, because the two lists have
        // different indexes when rows are filtered out or deleted.
        all.insert(std::find(all.begin(), all.end(), view[size_t(pos)]), r);
    }
    view.insert(view.begin() + pos, r);
    cur = pos;
    bof = eof = false;
    editRow = r;
    editBuf.assign(size_t(nData), QVariant());
    editCalc.assign(calcFields.size(), QVariant());
    editing = insertPending = true;
    q->m_state = DataSetState::Insert;
    try {
        fire(q->OnNewRecord);
    } catch (...) {
        // A failing handler withdraws the new record. The row object remains in rows, marked dead,
        // so the ids of the others still match their index.
        r->live = false;
        removeFromView(r);
        all.erase(std::remove(all.begin(), all.end(), r), all.end());
        editing = insertPending = false;
        editRow = nullptr;
        q->m_state = DataSetState::Browse;
        cur = std::min(cur, int(view.size()) - 1);
        throw;
    }
    // With this, CheckBrowseMode drops a new record the user never touched instead of posting it.
    modified = false;   // defaults of OnNewRecord are no change
    recalcEdit();
    notifyState();
    notifyData(nullptr);
    fire(q->AfterInsert);
    fire(q->AfterScroll);
}

void Query::Insert() { d->insertRow(false); }

void Query::Append() { d->insertRow(true); }

void Query::UpdateRecord()
{
    if (!d->editing)
        return;
    // Controls write their pending text even while notifications are held back.
    for (DataSource *ds : QList<DataSource *>(d->sources))
        if (ds->Enabled)
            ds->notifyUpdateRecord();
}

void Query::Post()
{
    d->checkActive();
    if (!d->editing)
        return;
    d->checkWritable();
    // Brings in what is still being typed before the handler and the required check look at the
    // buffer. Anything that throws up to the end of applyRow leaves the edit open with its values,
    // so it can be corrected and posted again.
    UpdateRecord();
    d->fire(BeforePost);
    for (Field *f : d->dataFields)
        if (f->Required && d->editBuf[size_t(f->m_col)].isNull())
            throw Error(QStringLiteral("Field '%1' must have a value").arg(f->DisplayLabel.isEmpty() ? f->FieldName : f->DisplayLabel));
    Row *r = d->editRow;
    const bool inserting = d->insertPending;
    if (!CachedUpdates && UpdateObject && (inserting || d->modified)) {
        // Without a cache the change goes to the database now.
        std::vector<QVariant> old = inserting ? std::vector<QVariant>(size_t(d->nData)) : d->valuesOf(*r);
        d->applyRow(*r, inserting ? UpdateStatus::Inserted : UpdateStatus::Modified, &d->editBuf, &old);
    }
    RowData &data = r->data();
    if (inserting) {
        // Without the cache the row is either written already or lives in memory only, so nothing
        // is pending.
        r->status = CachedUpdates ? UpdateStatus::Inserted : UpdateStatus::Unmodified;
    } else if (CachedUpdates && d->modified && r->status == UpdateStatus::Unmodified) {
        r->status = UpdateStatus::Modified;
        // Originals are saved at the first change only. A row straight from the server needs no
        // copy, as its values stay in the result; one that already has its own values, say from an
        // earlier commit, has to copy them before they are overwritten. An Inserted row keeps its
        // status through later edits.
        data.hasOrig = r->own();
        if (data.hasOrig)
            data.orig = data.cur;
    }
    data.cur = std::move(d->editBuf);
    if (!d->editCalc.empty()) {
        data.calc = std::move(d->editCalc);
        // A calculated field added during the edit makes the vector too short; the row is then
        // calculated afresh.
        r->calcValid = data.calc.size() == d->calcFields.size();
    } else {
        r->calcValid = false;
    }
    d->leaveEdit();
    d->fire(AfterPost);
}

void Query::Cancel()
{
    if (!Active() || !d->editing)
        return;
    d->fire(BeforeCancel);
    // Rows entered in details belong to the edit being abandoned, so they go with it.
    d->discardDetails();
    Row *r = d->editRow;
    if (d->insertPending) {
        // A record never posted disappears from both lists. The cursor stays at its index, now the
        // following row, or steps back to the last one.
        r->live = false;
        d->removeFromView(r);
        d->all.erase(std::remove(d->all.begin(), d->all.end(), r), d->all.end());
        if (d->cur >= int(d->view.size()))
            d->cur = int(d->view.size()) - 1;
        d->eof = d->view.empty();
        d->bof = d->cur <= 0;
    }
    d->leaveEdit();
    d->fire(AfterCancel);
}

void Query::Delete()
{
    d->checkActive();
    // A new record not yet posted has nothing to delete anywhere; cancelling removes it.
    if (d->insertPending) {
        Cancel();
        return;
    }
    if (d->view.empty())
        throw Error(QStringLiteral("Cannot perform this operation on an empty dataset"));
    d->checkCanModify();
    d->checkWritable();
    d->checkDetailsBeforeMove(nullptr);
    d->fire(BeforeDelete);
    d->fire(BeforeScroll);
    Row *r = d->current();
    if (!CachedUpdates && UpdateObject) {
        std::vector<QVariant> old = d->valuesOf(*r);
        // Runs before any list changes, so when the database refuses, the row is still there. The
        // stored values are passed as both old and new, not those in the edit buffer.
        d->applyRow(*r, UpdateStatus::Deleted, &old, &old);
    }
    const bool wasEditing = d->editing;
    d->editBuf.clear();
    d->editCalc.clear();
    d->editing = d->modified = false;
    d->editRow = nullptr;
    m_state = DataSetState::Browse;
    // A row the database never had, or has already lost, is dropped at once. Otherwise it stays in
    // all as Deleted, out of view, so that ApplyUpdates can find it and CancelUpdates can bring it
    // back.
    if (!CachedUpdates || r->status == UpdateStatus::Inserted) {
        r->live = false;
        d->all.erase(std::remove(d->all.begin(), d->all.end(), r), d->all.end());
    } else {
        if (r->status == UpdateStatus::Unmodified) {
            RowData &data = r->data();
            data.hasOrig = r->own();
            if (data.hasOrig)
                data.orig = data.cur;
        }
        r->status = UpdateStatus::Deleted;
    }
    d->view.erase(d->view.begin() + d->cur);
    // The next row moves up under the cursor. With three rows and cur 2, the delete leaves cur 1
    // and eof set, so a loop that deletes until Eof comes to an end.
    const bool wasLast = d->cur >= int(d->view.size());
    if (wasLast)
        d->cur = int(d->view.size()) - 1;
    d->eof = d->view.empty() || wasLast;
    d->bof = d->view.empty();
    if (wasEditing)
        d->notifyState();
    d->notifyData(nullptr);
    d->fire(AfterDelete);
    d->fire(AfterScroll);
}

void Query::CheckBrowseMode()
{
    d->checkActive();
    if (!d->editing)
        return;
    // Must come first, because text still sitting in a control can be what makes the record
    // modified.
    UpdateRecord();
    if (d->modified)
        Post();
    else
        Cancel();
}

// ---------------------------------------------------------------- cached updates

UpdateStatus Query::GetUpdateStatus() const
{
    const Row *r = d->current();
    return r ? r->status : UpdateStatus::Unmodified;
}

bool Query::UpdatesPending() const
{
    if (!Active())
        return false;
    // Looks at all and not view, so that deleted rows and rows hidden by the filter are counted as
    // well.
    for (const Row *r : d->all)
        if (r->live && r->status != UpdateStatus::Unmodified)
            return true;
    return false;
}

void Query::Impl::applyRow(Row &r, UpdateStatus kind, const std::vector<QVariant> *newValues,
                           const std::vector<QVariant> *oldValues)
{
    // Sends one row's change using the statement for its kind, without touching the row's status.
    // Both vectors are indexed by data column.
    UpdateSql *u = q->UpdateObject;
    if (!u)
        throw Error(QStringLiteral("The dataset has no update object to apply its changes"));
    const SqlText &st = kind == UpdateStatus::Inserted ? u->InsertSQL : kind == UpdateStatus::Deleted ? u->DeleteSQL : u->ModifySQL;
    const QString text = st.Text();
    if (pg::onlyComments(text))
        return;   // an in-memory table for this kind of change
    const pg::ParsedSql *parsedSql = nullptr;
    for (const auto &entry : updateCache)
        if (entry.first == text)
            parsedSql = &entry.second;
    // Statements are parsed once per text. The pointer is taken after the entry has been appended.
    if (!parsedSql) {
        updateCache.emplace_back(text, pg::parseParams(text));
        parsedSql = &updateCache.back().second;
    }
    pg::Binder binder;
    for (const QString &name : parsedSql->names) {
        // :OLD_Code binds the value Code had before the change, typically in the WHERE clause, and
        // :Code the new one.
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const Field *f = q->FindField(old ? name.mid(4) : name);
        if (!f)
            f = q->FindField(name);
        if (!f) {
            // A name that is neither a field nor a parameter would be bound as
            // NULL and overwrite its column: refuse before anything is written.
            const Param *p = q->m_params.FindParam(name);
            if (!p)
                throw Error(QStringLiteral("The update statement names :%1, which is neither a field nor a parameter of the dataset")
                                .arg(name));
            binder.add(p->Value(), p->DataType);
            continue;
        }
        QVariant v;
        if (f->m_col >= 0) {
            // A field whose own name begins with OLD_ is found by its full name and gets the new
            // value, like any other field.
            const std::vector<QVariant> *src = old && f->FieldName.compare(name, Qt::CaseInsensitive) != 0 ? oldValues : newValues;
            v = src ? (*src)[size_t(f->m_col)] : QVariant();
        } else {
            ensureCalc(r);
            v = r.ext->calc[size_t(f->m_calc)];
        }
        binder.add(v, f->DataType);
    }
    Database *db = q->GetDatabase();
    PGresult *res = pg::exec(db->Handle(), parsedSql->sql, binder);
    const QByteArray tag = PQcmdStatus(res);
    const QByteArray count = PQcmdTuples(res);
    PQclear(res);
    // A change that reaches no row (or several) means the record is not as it was read.
    const bool dml = tag.startsWith("INSERT") || tag.startsWith("UPDATE") || tag.startsWith("DELETE");
    // An UPDATE whose WHERE compares old values reaches 0 rows if someone else changed the record;
    // this turns that into an error instead of a lost change.
    if (dml && count.toLongLong() != 1)
        throw DatabaseError(QStringLiteral("Update failed"));
}

void Query::ApplyUpdates()
{
    d->checkActive();
    if (!CachedUpdates)
        throw Error(QStringLiteral("Cached updates not enabled"));
    // Posts or cancels the open edit, so that a changed record is part of what is applied.
    CheckBrowseMode();
    Database &db = *GetDatabase();
    // The whole cache in one transaction, or one savepoint of the caller's:
    // a failure undoes every row and leaves the caller's earlier work alone.
    Transaction tx(db);
    // Clears marks left from an earlier apply, which would make CommitUpdates keep rows that were
    // applied this time.
    for (Row *r : d->all)
        r->skipped = false;
    for (Row *r : d->all) {
        // The statuses are left as they are here. Only CommitUpdates resets them, so after a
        // failure the cache can be applied again.
        if (!r->live || r->status == UpdateStatus::Unmodified)
            continue;
        std::vector<QVariant> now = d->valuesOf(*r);
        std::vector<QVariant> old;
        if (r->status != UpdateStatus::Inserted) {
            if (r->ext && r->ext->hasOrig)
                old = r->ext->orig;
            else
                for (int c = 0; c < d->nData; ++c)
                    old.push_back(d->sourceValue(*r, c));
        } else {
            old.assign(size_t(d->nData), QVariant());
        }
        const UpdateKind kind = r->status == UpdateStatus::Inserted ? UpdateKind::Insert
                                : r->status == UpdateStatus::Deleted ? UpdateKind::Delete
                                                                     : UpdateKind::Modify;
        if (!OnUpdateRecord && !OnUpdateError) {
            d->applyRow(*r, r->status, &now, &old);
            continue;
        }
        // The handlers see this row as the current one.
        Restore<Row *> c(d->ctx);
        d->ctx = r;
        for (;;) {
            // Fail at this point means not handled yet: if the handler leaves it, the row is
            // applied in the normal way, while Applied or Skip suppresses the statement.
            UpdateAction action = UpdateAction::Fail;
            try {
                // With an error handler the row has a savepoint, so that the
                // transaction goes on after a failure the handler passes over.
                std::optional<Transaction> piece;
                // Declared inside the try block, so on an error the savepoint object is gone
                // before the error handler runs.
                if (OnUpdateError)
                    piece.emplace(db);
                if (OnUpdateRecord)
                    OnUpdateRecord(*this, kind, action);
                if (action == UpdateAction::Fail) {
                    d->applyRow(*r, r->status, &now, &old);
                    action = UpdateAction::Applied;
                }
                if (piece)
                    piece->Commit();
            } catch (const Error &e) {
                if (!OnUpdateError)
                    throw;
                action = UpdateAction::Fail;
                // A handler that leaves Fail lets the error out, which ends the whole apply. Retry
                // goes round again with a fresh savepoint and calls OnUpdateRecord anew.
                OnUpdateError(*this, e, kind, action);
                if (action == UpdateAction::Fail)
                    throw;
            }
            if (action == UpdateAction::Retry)
                continue;
            if (action == UpdateAction::Abort)
                Abort();
            r->skipped = action == UpdateAction::Skip;
            break;
        }
    }
    tx.Commit();
}

void Query::CommitUpdates()
{
    // Meant to follow a successful ApplyUpdates; it does not check that itself, and simply
    // declares the present values to be the stored ones.
    if (!Active())
        return;
    for (Row *r : d->all) {
        if (!r->live)
            continue;
        if (r->skipped) {
            r->skipped = false;   // stays pending for the next apply
            continue;
        }
        if (r->status == UpdateStatus::Deleted)
            r->live = false;
        r->status = UpdateStatus::Unmodified;
        if (r->ext) {
            // The old values are no longer needed: the next change to this row saves new ones in
            // Post.
            r->ext->hasOrig = false;
            r->ext->orig.clear();
        }
    }
    // The view needs no change, because Delete took these rows out of it earlier.
    d->all.erase(std::remove_if(d->all.begin(), d->all.end(), [](Row *r) { return !r->live; }), d->all.end());
    d->notifyData(nullptr);
}

namespace {
void revert(Query::Impl &d, Row &r)
{
    // Changes the row only; taking dead rows out of the lists and bringing deleted ones back into
    // view is up to the caller.
    switch (r.status) {
    case UpdateStatus::Inserted: r.live = false; break;
    case UpdateStatus::Modified:
    case UpdateStatus::Deleted:
        if (r.ext) {
            if (r.ext->hasOrig)
                r.ext->cur = r.ext->orig;
            else
                r.ext->cur.clear();
            r.ext->orig.clear();
            r.ext->hasOrig = false;
        }
        r.status = UpdateStatus::Unmodified;
        r.calcValid = false;
        break;
    default: break;
    }
    (void)d;
}
} // namespace

void Query::CancelUpdates()
{
    if (!Active())
        return;
    if (d->editing)
        Cancel();
    d->discardDetails();
    // Taken after Cancel, which may have moved the cursor. If this row was an insert it dies below
    // and the cursor goes to the first row.
    Row *keep = d->current();
    for (Row *r : d->all)
        if (r->live)
            revert(*d, *r);
    d->all.erase(std::remove_if(d->all.begin(), d->all.end(), [](Row *r) { return !r->live; }), d->all.end());
    // The view is built anew because deleted rows come back, at their old place in all.
    d->rebuildView(keep && keep->live ? keep : nullptr);
    d->notifyData(nullptr);
}

void Query::RevertRecord()
{
    d->checkActive();
    if (d->editing)
        Cancel();
    Row *r = d->current();
    if (!r || r->status == UpdateStatus::Unmodified)
        return;
    const int pos = d->cur;
    // The current row is always in view and so never a deleted one; it is either restored or, if
    // it was inserted, removed.
    revert(*d, *r);
    if (!r->live) {
        d->removeFromView(r);
        d->all.erase(std::remove(d->all.begin(), d->all.end(), r), d->all.end());
        d->cur = std::min(pos, int(d->view.size()) - 1);
        d->eof = d->view.empty();
    }
    d->notifyData(nullptr);
}

void Query::RefreshRecord()
{
    d->checkActive();
    if (d->editing) {
        UpdateRecord();
        d->fire(BeforePost);
        Row *r = d->editRow;
        const bool inserting = d->insertPending;
        RowData &data = r->data();
        // Takes the edit into the row without running any statement, for a record whose values are
        // stored already. A modified row becomes Unmodified, while a new one under cached updates
        // stays Inserted and is still applied later.
        data.cur = std::move(d->editBuf);
        if (inserting)
            r->status = CachedUpdates ? UpdateStatus::Inserted : UpdateStatus::Unmodified;
        else if (r->status == UpdateStatus::Modified)
            r->status = UpdateStatus::Unmodified;
        if (r->status == UpdateStatus::Unmodified) {
            data.orig.clear();
            data.hasOrig = false;
        }
        r->calcValid = false;
        d->leaveEdit();
        d->fire(AfterPost);
        return;
    }
    Row *r = d->current();
    if (!r || r->status != UpdateStatus::Modified)
        return;
    RowData &data = r->data();
    // Keeps the present values and forgets the originals, so the row is no longer pending.
    data.cur = d->valuesOf(*r);
    data.orig.clear();
    data.hasOrig = false;
    r->status = UpdateStatus::Unmodified;
    d->notifyData(nullptr);
}

// ---------------------------------------------------------------- filter, controls, sources

void Query::SetFiltered(bool f)
{
    m_filtered = f;
    if (Active())
        CheckBrowseMode();
    // Does the work for both setters. On a closed dataset it still parses the expression when
    // filtering is on, so a mistake shows here and not only in Open.
    d->syncFilter();
}

void Query::SetFilter(const QString &filter)
{
    m_filter = filter;
    if (Active())
        CheckBrowseMode();
    d->syncFilter();
}

void Query::Refilter()
{
    // Gives the applied text a value that m_filter cannot equal and flips the flag, so syncFilter
    // cannot return early. This is needed when the expression is unchanged but what OnFilterRecord
    // decides by is not.
    d->appliedFilter = QString(u'\x01') + m_filter;
    d->appliedFiltered = !m_filtered;
    if (Active())
        CheckBrowseMode();
    d->syncFilter();
}

void Query::DisableControls() { ++m_disableCount; }

void Query::EnableControls()
{
    // Calls nest: after two DisableControls only the second EnableControls notifies. A surplus
    // call at 0 is ignored.
    if (m_disableCount == 0 || --m_disableCount > 0)
        return;
    const bool layout = d->pendingLayout, state = d->pendingState, data = d->pendingData;
    // Cleared before notifying, so that a listener which disables the controls again can record
    // new pending calls. Layout goes first because state and data are shown in the columns it sets
    // up.
    d->pendingLayout = d->pendingState = d->pendingData = false;
    if (layout)
        d->notifyLayout();
    if (state)
        d->notifyState();
    if (data)
        d->notifyData(nullptr);
}

void Query::attachDataSource(DataSource *ds)
{
    // A source is listed once however often it attaches, so it gets each notification once.
    if (!d->sources.contains(ds))
        d->sources.append(ds);
}

void Query::detachDataSource(DataSource *ds) { d->sources.removeAll(ds); }

} // namespace orvik
