#include "framework/db/Query.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Filter.h"
#include "framework/db/Format.h"
#include "framework/db/QueryImpl.h"
#include "framework/db/UpdateSql.h"

#include <cmath>

namespace orvik {

namespace {

// Restores a value when the scope ends, also on an exception.
template <typename T>
struct Restore {
    T &ref;
    T saved;
    explicit Restore(T &r) : ref(r), saved(r) {}
    ~Restore() { ref = saved; }
};

bool isText(FieldType t) { return t == FieldType::String || t == FieldType::Memo; }

QString unquoted(const QString &name)
{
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
    if (r.src < 0 || !res || PQgetisnull(res, r.src, col))
        return {};
    const Field *f = dataFields[size_t(col)];
    return pg::fromText(PQgetvalue(res, r.src, col), PQgetlength(res, r.src, col), f->DataType, f->m_oid);
}

QVariant Query::Impl::storedValue(const Row &r, int col) const
{
    if (r.own())
        return r.ext->cur[size_t(col)];
    return sourceValue(r, col);
}

QVariant Query::Impl::value(Row *r, const Field &f)
{
    if (!r)
        return {};
    if (f.m_calc >= 0) {
        if (calcWork && r == context())
            return (*calcWork)[size_t(f.m_calc)];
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
    if (!r || f.m_col < 0)
        return value(r, f);
    if (r == editRow && insertPending)
        return {};
    switch (r->status) {
    case UpdateStatus::Inserted: return {};
    case UpdateStatus::Unmodified: return storedValue(*r, f.m_col);
    default:
        if (r->ext && r->ext->hasOrig)
            return r->ext->orig[size_t(f.m_col)];
        return sourceValue(*r, f.m_col);
    }
}

bool Query::Impl::rawCell(Row *r, int col, const char **text, int *len, bool *null) const
{
    if (!r || col < 0 || r->own() || (editing && r == editRow) || r->src < 0 || !res)
        return false;
    *null = PQgetisnull(res, r->src, col);
    *text = PQgetvalue(res, r->src, col);
    *len = PQgetlength(res, r->src, col);
    return true;
}

void Query::Impl::computeCalc(Row &r, std::vector<QVariant> &out)
{
    out.assign(calcFields.size(), QVariant());
    if (!q->OnCalcFields)
        return;
    Restore<DataSetState> st(q->m_state);
    Restore<Row *> c(ctx);
    Restore<std::vector<QVariant> *> w(calcWork);
    q->m_state = DataSetState::CalcFields;
    ctx = &r;
    calcWork = &out;
    q->OnCalcFields(*q);
}

void Query::Impl::ensureCalc(Row &r)
{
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
    std::vector<QVariant> out;
    computeCalc(*editRow, out);
    editCalc = std::move(out);
}

void Query::Impl::notifyState()
{
    if (q->m_disableCount > 0) {
        pendingState = true;
        return;
    }
    for (DataSource *ds : QList<DataSource *>(sources))
        if (ds->Enabled)
            ds->notifyStateChanged();
}

void Query::Impl::notifyData(Field *f)
{
    if (q->m_disableCount > 0) {
        pendingData = true;
        return;
    }
    for (DataSource *ds : QList<DataSource *>(sources))
        if (ds->Enabled)
            ds->notifyDataChanged(f);
}

void Query::Impl::notifyLayout()
{
    if (q->m_disableCount > 0) {
        pendingLayout = true;
        return;
    }
    for (DataSource *ds : QList<DataSource *>(sources))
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
    res = r;
    const int nrows = PQntuples(r);
    rows.resize(size_t(nrows));
    all.resize(size_t(nrows));
    for (int i = 0; i < nrows; ++i) {
        rows[size_t(i)].src = i;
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
    if (!q->Filtered)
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
    cur = keep ? indexInView(keep) : -1;
    if (cur < 0)
        cur = view.empty() ? -1 : 0;
    bof = cur <= 0;
    eof = view.empty();
}

void Query::Impl::syncFilter()
{
    const bool want = q->Filtered;
    if (want == appliedFiltered && (!want || q->Filter == appliedFilter))
        return;
    if (want && q->Filter != appliedFilter)
        filter = q->Filter.trimmed().isEmpty() ? nullptr : FilterNode::parse(q->Filter);
    appliedFiltered = want;
    appliedFilter = q->Filter;
    if (q->m_state != DataSetState::Inactive) {
        rebuildView(current());
        notifyData(nullptr);
    }
}

void Query::Impl::parse()
{
    if (parsedValid)
        return;
    parsed = pg::parseParams(q->SQL.Text());
    q->m_params.Rebuild(parsed.names);
    parsedValid = true;
}

void Query::Impl::takeMasterValues()
{
    linkMaster();
    if (!master || !master->DataSet())
        return;
    Query *m = master->DataSet();
    for (int i = 0; i < q->m_params.Count(); ++i) {
        Param &p = q->m_params[i];
        if (Field *f = m->FindField(p.Name)) {
            p.SetValue(m->Active() ? f->Value() : QVariant());
            p.DataType = f->DataType;
        }
    }
}

void Query::Impl::linkMaster()
{
    if (master == q->MasterSource && (master || !masterConn))
        return;
    QObject::disconnect(masterConn);
    master = q->MasterSource;
    if (master)
        masterConn = QObject::connect(master.data(), &DataSource::dataChanged, q, [this](Field *f) {
            if (!f)
                masterChanged();
        });
}

void Query::Impl::masterChanged()
{
    if (q->m_state == DataSetState::Inactive || !master || !master->DataSet() || !master->DataSet()->Active())
        return;
    q->DisableControls();
    try {
        q->Close();
        q->Open();
    } catch (...) {
        q->EnableControls();
        throw;
    }
    q->EnableControls();
}

void Query::Impl::bindParams(pg::Binder &b)
{
    for (const QString &name : parsed.names) {
        const Param *p = q->m_params.FindParam(name);
        b.add(p ? p->Value() : QVariant(), p ? p->DataType : FieldType::Unknown);
    }
}

std::vector<QVariant> Query::Impl::valuesOf(Row &r)
{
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
    for (const QString &n : names.split(u';', Qt::SkipEmptyParts))
        out << &q->FieldByName(n.trimmed());
    return out;
}

PGresult *Query::Impl::execStatement(Database *db)
{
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
    editing = insertPending = modified = false;
    editRow = nullptr;
    q->m_state = DataSetState::Browse;
    notifyState();
    notifyData(nullptr);
}

void Query::Impl::internalClose()
{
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
    SQL = SqlText([this] {
        d->parsedValid = false;
        Close();
        d->parse();
    });
}

Query::~Query()
{
    QObject::disconnect(d->masterConn);
    if (Active())
        d->internalClose();
    for (DataSource *ds : QList<DataSource *>(d->sources))
        ds->SetDataSet(nullptr);
}

void Query::SetDatabase(Database *db) { m_database = db; }

Database *Query::GetDatabase() const
{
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
    if (PQresultStatus(res) != PGRES_TUPLES_OK) {
        PQclear(res);
        throw Error(QStringLiteral("The statement returned no result set"));
    }
    d->clearBuffer();

    // Fields: those of the result (keeping definitions of the same name), then the calculated ones.
    std::vector<std::unique_ptr<Field>> old = std::move(m_fields);
    m_fields.clear();
    auto takeOld = [&](const QString &name, bool calc) -> std::unique_ptr<Field> {
        for (auto *list : {&old, &d->retired})
            for (auto &f : *list)
                if (f && f->Calculated == calc && f->FieldName.compare(name, Qt::CaseInsensitive) == 0)
                    return std::move(f);
        return nullptr;
    };
    const int ncols = PQnfields(res);
    d->nData = ncols;
    d->dataFields.assign(size_t(ncols), nullptr);
    for (int c = 0; c < ncols; ++c) {
        QString name = QString::fromUtf8(PQfname(res, c));
        for (int k = 1; FindField(name); ++k)
            name = QString::fromUtf8(PQfname(res, c)) + u'_' + QString::number(k);
        int size = 0, scale = 0;
        const unsigned oid = PQftype(res, c);
        const FieldType type = pg::fieldType(oid, PQfmod(res, c), &size, &scale);
        std::unique_ptr<Field> f = takeOld(name, false);
        if (!f)
            f = std::make_unique<Field>(this, name, type, size);
        f->FieldName = name;
        f->DataType = type;
        f->Size = size;
        f->Scale = scale;
        f->m_col = c;
        f->m_calc = -1;
        f->m_oid = oid;
        d->dataFields[size_t(c)] = f.get();
        m_fields.push_back(std::move(f));
    }
    d->calcFields.clear();
    for (auto &f : old)
        if (f && f->Calculated) {
            f->m_calc = int(d->calcFields.size());
            d->calcFields.push_back(f.get());
            m_fields.push_back(std::move(f));
        }
    for (auto &f : old)
        if (f) {
            f->m_col = -1;   // no longer a column of this result
            d->retired.push_back(std::move(f));
        }
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i]->Index = int(i);

    d->loadResult(res);
    m_state = DataSetState::Browse;
    db->attachDataSet(this);
    d->appliedFiltered = !Filtered;   // force the filter to be taken up
    d->appliedFilter.clear();
    d->filter.reset();
    try {
        if (Filtered) {
            d->appliedFiltered = true;
            d->appliedFilter = Filter;
            d->filter = Filter.trimmed().isEmpty() ? nullptr : FilterNode::parse(Filter);
            d->rebuildView(nullptr);
        } else {
            d->appliedFiltered = false;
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
    if (!IsEmpty())
        d->fire(AfterScroll);
}

void Query::Close()
{
    if (!Active())
        return;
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
    m_rowsAffected = QByteArray(PQcmdTuples(res)).toInt();
    PQclear(res);
}

void Query::Refresh()
{
    d->checkActive();
    CheckBrowseMode();
    if (UpdatesPending())
        throw Error(QStringLiteral("Cannot refresh a dataset with pending updates"));
    const int recNo = RecNo();
    Database *db = GetDatabase();
    PGresult *res = d->execStatement(db);
    if (PQresultStatus(res) != PGRES_TUPLES_OK || PQnfields(res) != d->nData) {
        PQclear(res);
        throw Error(QStringLiteral("The statement's columns changed; reopen the dataset"));
    }
    d->clearBuffer();
    d->loadResult(res);
    d->rebuildView(nullptr);
    if (!d->view.empty()) {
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
    const QString n = unquoted(name);
    for (const auto &f : m_fields)
        if (f->FieldName.compare(n, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

Field &Query::FieldByName(const QString &name) const
{
    if (Field *f = FindField(name))
        return *f;
    throw Error(QStringLiteral("Field '%1' not found").arg(name));
}

Field &Query::AddCalcField(const QString &name, FieldType type, int size)
{
    if (Field *f = FindField(name))
        return *f;
    auto f = std::make_unique<Field>(this, name, type, size);
    f->Calculated = true;
    f->m_calc = int(d->calcFields.size());
    f->Index = int(m_fields.size());
    d->calcFields.push_back(f.get());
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
    CheckBrowseMode();
    d->syncFilter();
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
    d->fire(BeforeScroll);
    d->cur = int(d->view.size()) - 1;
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
    if (distance == 0 || d->view.empty()) {
        if (distance > 0)
            d->eof = true;
        if (distance < 0)
            d->bof = true;
        return 0;
    }
    if ((distance > 0 && d->eof) || (distance < 0 && d->bof))
        return 0;
    d->fire(BeforeScroll);
    const int last = int(d->view.size()) - 1;
    int target = d->cur + distance;
    d->bof = d->eof = false;
    if (target > last) {
        target = last;
        d->eof = true;
    } else if (target < 0) {
        target = 0;
        d->bof = true;
    }
    const int moved = target - d->cur;
    d->cur = target;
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
int Query::RecNo() const { return Active() ? d->cur + 1 : 0; }

void Query::SetRecNo(int recNo)
{
    d->checkActive();
    CheckBrowseMode();
    if (d->view.empty())
        return;
    recNo = qBound(1, recNo, int(d->view.size()));
    if (recNo == RecNo())
        return;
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
                                   : key.typeId() == QMetaType::QDate ? key.toDate().startOfDay()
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
    for (size_t i = 0; i < d->view.size(); ++i) {
        if (d->matches(*d->view[i], fields, keyValues, options)) {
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
    d->syncFilter();
    const QList<Field *> fields = d->fieldList(keyFields);
    const QList<Field *> results = d->fieldList(resultFields);
    for (Row *r : d->view) {
        if (!d->matches(*r, fields, keyValues, 0))
            continue;
        Restore<Row *> c(d->ctx);
        d->ctx = r;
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
    return r ? (Bookmark(d->epoch) << 32) | Bookmark(r->id) : NoBookmark;
}

bool Query::BookmarkValid(Bookmark b) const
{
    if (!Active() || b < 0 || quint32(b >> 32) != d->epoch)
        return false;
    const size_t idx = size_t(b & 0xffffffff);
    if (idx >= d->rows.size())
        return false;
    const Row *r = &d->rows[idx];
    return r->live && r->status != UpdateStatus::Deleted && d->indexInView(r) >= 0;
}

void Query::GotoBookmark(Bookmark b)
{
    d->checkActive();
    CheckBrowseMode();
    if (!BookmarkValid(b))
        throw Error(QStringLiteral("Record not found"));
    const int i = d->indexInView(&d->rows[size_t(b & 0xffffffff)]);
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
    if (d->view.empty()) {
        Insert();
        return;
    }
    d->checkCanModify();
    d->fire(BeforeEdit);
    Row *r = d->current();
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
        r->live = false;
        removeFromView(r);
        all.erase(std::remove(all.begin(), all.end(), r), all.end());
        editing = insertPending = false;
        editRow = nullptr;
        q->m_state = DataSetState::Browse;
        cur = std::min(cur, int(view.size()) - 1);
        throw;
    }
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
        r->status = CachedUpdates ? UpdateStatus::Inserted : UpdateStatus::Unmodified;
    } else if (CachedUpdates && d->modified && r->status == UpdateStatus::Unmodified) {
        r->status = UpdateStatus::Modified;
        data.hasOrig = r->own();
        if (data.hasOrig)
            data.orig = data.cur;
    }
    data.cur = std::move(d->editBuf);
    if (!d->editCalc.empty()) {
        data.calc = std::move(d->editCalc);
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
    Row *r = d->editRow;
    if (d->insertPending) {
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
    if (d->insertPending) {
        Cancel();
        return;
    }
    if (d->view.empty())
        throw Error(QStringLiteral("Cannot perform this operation on an empty dataset"));
    d->checkCanModify();
    d->fire(BeforeDelete);
    d->fire(BeforeScroll);
    Row *r = d->current();
    if (!CachedUpdates && UpdateObject) {
        std::vector<QVariant> old = d->valuesOf(*r);
        d->applyRow(*r, UpdateStatus::Deleted, &old, &old);
    }
    const bool wasEditing = d->editing;
    d->editBuf.clear();
    d->editCalc.clear();
    d->editing = d->modified = false;
    d->editRow = nullptr;
    m_state = DataSetState::Browse;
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
    for (const Row *r : d->all)
        if (r->live && r->status != UpdateStatus::Unmodified)
            return true;
    return false;
}

void Query::Impl::applyRow(Row &r, UpdateStatus kind, const std::vector<QVariant> *newValues,
                           const std::vector<QVariant> *oldValues)
{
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
    if (!parsedSql) {
        updateCache.emplace_back(text, pg::parseParams(text));
        parsedSql = &updateCache.back().second;
    }
    pg::Binder binder;
    for (const QString &name : parsedSql->names) {
        const bool old = name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive);
        const Field *f = q->FindField(old ? name.mid(4) : name);
        if (!f)
            f = q->FindField(name);
        if (!f) {
            binder.add(QVariant());
            continue;
        }
        QVariant v;
        if (f->m_col >= 0) {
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
    if (dml && count.toLongLong() != 1)
        throw DatabaseError(QStringLiteral("Update failed"));
}

void Query::ApplyUpdates()
{
    d->checkActive();
    if (!CachedUpdates)
        throw Error(QStringLiteral("Cached updates not enabled"));
    CheckBrowseMode();
    Database *db = GetDatabase();
    // Without the caller's transaction the whole cache goes in one of our own.
    const bool own = !db->InTransaction();
    if (own)
        db->StartTransaction();
    try {
        for (Row *r : d->all) {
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
            d->applyRow(*r, r->status, &now, &old);
        }
        if (own)
            db->Commit();
    } catch (...) {
        if (own) {
            try {
                db->Rollback();
            } catch (...) {
            }
        }
        throw;
    }
}

void Query::CommitUpdates()
{
    if (!Active())
        return;
    for (Row *r : d->all) {
        if (!r->live)
            continue;
        if (r->status == UpdateStatus::Deleted)
            r->live = false;
        r->status = UpdateStatus::Unmodified;
        if (r->ext) {
            r->ext->hasOrig = false;
            r->ext->orig.clear();
        }
    }
    d->all.erase(std::remove_if(d->all.begin(), d->all.end(), [](Row *r) { return !r->live; }), d->all.end());
    d->notifyData(nullptr);
}

namespace {
void revert(Query::Impl &d, Row &r)
{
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
    Row *keep = d->current();
    for (Row *r : d->all)
        if (r->live)
            revert(*d, *r);
    d->all.erase(std::remove_if(d->all.begin(), d->all.end(), [](Row *r) { return !r->live; }), d->all.end());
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
    data.cur = d->valuesOf(*r);
    data.orig.clear();
    data.hasOrig = false;
    r->status = UpdateStatus::Unmodified;
    d->notifyData(nullptr);
}

// ---------------------------------------------------------------- filter, controls, sources

void Query::SetFiltered(bool f)
{
    Filtered = f;
    if (Active())
        CheckBrowseMode();
    d->syncFilter();
}

void Query::SetFilter(const QString &filter)
{
    Filter = filter;
    if (Active())
        CheckBrowseMode();
    d->syncFilter();
}

void Query::Refilter()
{
    d->appliedFilter = QString(u'\x01') + Filter;
    d->appliedFiltered = !Filtered;
    if (Active())
        CheckBrowseMode();
    d->syncFilter();
}

void Query::DisableControls() { ++m_disableCount; }

void Query::EnableControls()
{
    if (m_disableCount == 0 || --m_disableCount > 0)
        return;
    const bool layout = d->pendingLayout, state = d->pendingState, data = d->pendingData;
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
    if (!d->sources.contains(ds))
        d->sources.append(ds);
}

void Query::detachDataSource(DataSource *ds) { d->sources.removeAll(ds); }

} // namespace orvik
