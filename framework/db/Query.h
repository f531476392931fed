#pragma once
// A dataset over one SQL statement: parameters, a buffered result, navigation,
// editing, cached updates applied through an UpdateSql, master-detail through a
// DataSource, calculated fields, filtering and the dataset events.
#include "framework/db/Field.h"
#include "framework/db/Params.h"
#include "framework/db/SqlText.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace orvik {

class Database;
class DataSource;
class UpdateSql;

enum class DataSetState { Inactive, Browse, Edit, Insert, CalcFields, Filter };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
enum class LocateOption { CaseInsensitive = 1, PartialKey = 2 };
// Applying a cached row: which statement, and what the handlers decided.
enum class UpdateKind { Modify, Insert, Delete };
enum class UpdateAction {
    Fail,      // an error (OnUpdateRecord: apply through UpdateObject as usual)
    Abort,     // stop silently; the cache stays pending
    Skip,      // leave this row pending and go on
    Retry,     // try this row again
    Applied,   // the row counts as applied
};
using LocateOptions = int;

// A position in the dataset that survives scrolling; valid while its row exists.
using Bookmark = qint64;
constexpr Bookmark NoBookmark = -1;

class Query : public QObject {
    Q_OBJECT
public:
    explicit Query(QObject *owner = nullptr);
    ~Query() override;

    // Connection: by name ("Data_Base", matched without regard to case) or directly.
    QString DatabaseName = QStringLiteral("Data_Base");
    void SetDatabase(Database *db);
    Database *GetDatabase() const;   // the named or given database; throws when none

    // Statement
    SqlText SQL;                       // changing it closes the query; parameter values survive by name
    Params &GetParams() { return m_params; }
    Param &ParamByName(const QString &name) { return m_params.ParamByName(name); }
    DataSource *MasterSource = nullptr;   // parameters named as master fields take their values

    void Open();
    void Close();
    void ExecSQL();                    // statements without a result set
    void Refresh();                    // reopen, keeping the current position when possible
    bool Active() const { return m_state != DataSetState::Inactive; }
    void SetActive(bool a) { a ? Open() : Close(); }
    int RowsAffected() const { return m_rowsAffected; }
    bool RequestLive = true;           // editing allowed
    // An in-memory table: Post and Delete keep changes in the buffer only.
    // Without it, a query with neither cached updates nor an update object
    // refuses Post and Delete, so no change is silently lost.
    bool MemoryOnly = false;

    // Fields
    int FieldCount() const { return int(m_fields.size()); }
    Field &Fields(int i) const { return *m_fields.at(size_t(i)); }
    Field *FindField(const QString &name) const;   // case-insensitive, quoted aliases included
    Field &FieldByName(const QString &name) const; // throws Error "Field 'X' not found"
    QVariant FieldValues(const QString &name) const { return FieldByName(name).Value(); }
    // Persistent fields, declared before the first Open, keep their settings
    // and handlers across Close, Open and changes of SQL. Once any data field
    // is declared, the declared fields come first in their order (columns not
    // declared follow, not Visible); a declared field missing from the
    // statement, or of a type that would lose its values, stops the Open.
    Field &AddField(const QString &name, FieldType type = FieldType::Unknown, int size = 0);
    // A calculated field; OnCalcFields fills it per row.
    Field &AddCalcField(const QString &name, FieldType type, int size = 0);
    Field &AddLookupField(const QString &name, FieldType type, const QString &keyFields, Query *lookupDataSet,
                          const QString &lookupKeyFields, const QString &lookupResultField, int size = 0);
    // Field definitions survive Close; these set formats by name after Open.

    // Navigation
    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Eof() const;
    bool Bof() const;
    bool IsEmpty() const;
    int RecordCount() const;           // visible (filtered) rows
    int RecNo() const;                 // 1-based; 0 when empty
    void SetRecNo(int recNo);
    bool Locate(const QString &keyFields, const QVariantList &keyValues, LocateOptions options = 0);
    bool Locate(const QString &keyField, const QVariant &keyValue, LocateOptions options = 0)
    { return Locate(keyField, QVariantList{keyValue}, options); }
    // Value(s) of resultFields in the first row matching, without moving; Null when none.
    QVariant Lookup(const QString &keyFields, const QVariantList &keyValues, const QString &resultFields);
    Bookmark GetBookmark() const;
    void GotoBookmark(Bookmark b);
    bool BookmarkValid(Bookmark b) const;
    void FreeBookmark(Bookmark) {}

    // Editing
    DataSetState State() const { return m_state; }
    bool Modified() const;
    bool CanModify() const;
    void Edit();
    void Insert();                     // before the current row
    void Append();                     // at the end
    void Post();
    void Cancel();
    void Delete();
    void CheckBrowseMode();            // posts a pending edit or insert
    // Writes the controls' pending text into the fields (without their exit handlers).
    void UpdateRecord();

    // Cached updates
    bool CachedUpdates = false;
    UpdateSql *UpdateObject = nullptr;
    UpdateStatus GetUpdateStatus() const;          // of the current row
    // Per cached row while applying (the row is current for field reads):
    // OnUpdateRecord may write the row itself and answer Applied; leaving Fail
    // applies it through UpdateObject. OnUpdateError decides after a failure
    // (Fail raises it); with it set each row runs under its own savepoint.
    std::function<void(Query &, UpdateKind, UpdateAction &)> OnUpdateRecord;
    std::function<void(Query &, const class Error &, UpdateKind, UpdateAction &)> OnUpdateError;
    bool UpdatesPending() const;
    void ApplyUpdates();               // runs the update SQL row by row; on error the cache stays pending
    void CommitUpdates();              // clears the cache after a successful apply
    void CancelUpdates();              // drops every cached change
    void RevertRecord();               // drops the current row's cached change
    // Refreshes the current cached row from its buffer as if re-read (no statement).
    void RefreshRecord();

    // Filtering
    // Set through the setters, which filter again at once (RecordCount follows).
    bool Filtered() const { return m_filtered; }
    void SetFiltered(bool f);
    QString Filter() const { return m_filter; }   // simple expression: FIELD op value [AND|OR ...]
    void SetFilter(const QString &filter);
    void Refilter();                   // applies Filter/OnFilterRecord again (after the handler's inputs changed)
    std::function<void(Query &, bool &accept)> OnFilterRecord;

    // Controls
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return m_disableCount > 0; }

    // Events (single assignable handlers)
    using Event = std::function<void(Query &)>;
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeScroll, AfterScroll;
    Event BeforeInsert, AfterInsert, OnNewRecord;
    Event BeforeEdit, AfterEdit;
    Event BeforePost, AfterPost;
    Event BeforeCancel, AfterCancel;
    Event BeforeDelete, AfterDelete;
    Event OnCalcFields;

    // Reading another row without scrolling (grids painting their rows): values,
    // texts and calculated fields of visible row recNo (1-based); no events.
    QVariant ValueAt(int recNo, const Field &field) const;
    QString DisplayTextAt(int recNo, const Field &field) const;
    UpdateStatus UpdateStatusAt(int recNo) const;

    // Called by MasterSource when the master's record changed: reopens for the
    // new link values; a post or commit that keeps them keeps the detail as it is.
    void MasterRecordChanged();

    // Data sources that watch this dataset (registered by DataSource).
    void attachDataSource(DataSource *ds);
    void detachDataSource(DataSource *ds);

    struct Impl;

private:
    friend class Field;
    QPointer<Database> m_database;
    Params m_params;
    std::vector<std::unique_ptr<Field>> m_fields;
    DataSetState m_state = DataSetState::Inactive;
    int m_rowsAffected = 0;
    int m_disableCount = 0;
    bool m_filtered = false;
    QString m_filter;
    std::unique_ptr<Impl> d;
};

} // namespace orvik
