#pragma once
// Links a dataset to data-aware controls, grids and detail datasets.
//
// The dataset tells its data sources of each change, and each data source
// tells its details and then its observers through plain calls: an exception
// raised by a control (a refused value while posting, say) goes back to
// whoever changed the dataset, never through the toolkit's signal machinery.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

namespace orvik {

class Query;
class Field;

// What an observer of a data source answers; any of them may be empty.
// An observer names only the events it follows; the others have no handler.
struct DataSourceEvents {
    std::function<void()> StateChanged = nullptr;
    std::function<void(Field *)> DataChanged = nullptr;   // field nullptr: the record or the whole set changed
    std::function<void()> LayoutChanged = nullptr;        // opened, closed, fields changed
    std::function<void()> UpdateRecord = nullptr;         // write pending control values into the fields
};

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject *owner = nullptr, Query *dataSet = nullptr);
    ~DataSource() override;

    Query *DataSet() const { return m_dataSet; }
    void SetDataSet(Query *q);
    bool Enabled = true;
    bool AutoEdit = true;      // typing in a bound control puts the dataset in edit

    std::function<void(DataSource &)> OnStateChange;
    std::function<void(DataSource &, Field *)> OnDataChange;   // field nullptr: whole record

    // Called by the dataset.
    void notifyStateChanged();
    void notifyDataChanged(Field *field);
    void notifyLayoutChanged();
    void notifyUpdateRecord();     // bound controls write their pending text into fields

    // Detail datasets whose MasterSource this is (registered by them): a change
    // of the master's record reaches them directly, before the controls.
    void attachDetail(Query *q);
    void detachDetail(Query *q);
    const QList<Query *> &details() const { return m_details; }

    // Observers in the order they attached; see DataSourceLink.
    int addObserver(DataSourceEvents events);
    void removeObserver(int id);
    int observerCount() const { return int(m_observers.size()); }

private:
    template <typename Fn>
    void eachObserver(Fn &&fn);

    Query *m_dataSet = nullptr;
    QList<Query *> m_details;
    struct Observer {
        int id;
        std::shared_ptr<const DataSourceEvents> events;
    };
    std::vector<Observer> m_observers;
    int m_nextId = 1;
};

// One control's (or grid's, or list's) registration with a data source; it
// leaves the data source when destroyed, re-attached, or when the data source
// goes first. An observer removed while a notification runs is not called again.
class DataSourceLink {
public:
    DataSourceLink() = default;
    ~DataSourceLink() { Detach(); }
    DataSourceLink(const DataSourceLink &) = delete;
    DataSourceLink &operator=(const DataSourceLink &) = delete;

    void Attach(DataSource *source, DataSourceEvents events);
    void Detach();
    DataSource *Source() const { return m_source; }

private:
    QPointer<DataSource> m_source;
    int m_id = 0;
};

} // namespace orvik
