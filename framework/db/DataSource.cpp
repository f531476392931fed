/*
 * Relays the changes of one dataset to whoever depends on it. A notification runs the owner's
 * callback first, where there is one for it, then, when a whole record changed, the detail
 * datasets, and last the observers in the order they attached. Nothing is caught on the way, so an
 * exception from a handler ends the round and reaches the caller of the notify method.
 * DataSourceLink keeps the id of one observer and gives it back when the link ends.
 */
#include "framework/db/DataSource.h"

#include "framework/db/Query.h"

#include <algorithm>

namespace orvik {

DataSource::DataSource(QObject *owner, Query *dataSet) : QObject(owner)
{
    SetDataSet(dataSet);
}

DataSource::~DataSource()
{
    if (m_dataSet)
        m_dataSet->detachDataSource(this);
}

void DataSource::attachDetail(Query *q)
{
    if (!m_details.contains(q))
        m_details.append(q);
}

void DataSource::detachDetail(Query *q) { m_details.removeAll(q); }

int DataSource::addObserver(DataSourceEvents events)
{
    // Ids start at 1 and only grow, so a removed observer is not mistaken for a later one; 0 stays
    // free for a link that is not attached.
    const int id = m_nextId++;
    m_observers.push_back({id, std::make_shared<const DataSourceEvents>(std::move(events))});
    return id;
}

void DataSource::removeObserver(int id)
{
    std::erase_if(m_observers, [id](const Observer &o) { return o.id == id; });
}

template <typename Fn>
void DataSource::eachObserver(Fn &&fn)
{
    // Observers may come and go while one runs (a control freed or rebound by a
    // handler): walk a snapshot and skip those removed meanwhile.
    const std::vector<Observer> snapshot = m_observers;
    for (const Observer &o : snapshot) {
        // Asked again before each call, against the live list. The snapshot shares ownership of
        // the events, so a handler that removes its own observer does not destroy the function it
        // is running in.
        const bool present = std::any_of(m_observers.begin(), m_observers.end(),
                                         [&](const Observer &p) { return p.id == o.id; });
        if (present)
            fn(*o.events);
    }
}

void DataSource::SetDataSet(Query *q)
{
    if (m_dataSet == q)
        return;
    if (m_dataSet)
        m_dataSet->detachDataSource(this);
    m_dataSet = q;
    if (m_dataSet)
        m_dataSet->attachDataSource(this);
    // Sent for a null dataset too, so observers can empty themselves. Layout goes first: they hear
    // of the new fields before the state and the data.
    notifyLayoutChanged();
    notifyStateChanged();
    notifyDataChanged(nullptr);
}

void DataSource::notifyStateChanged()
{
    if (OnStateChange)
        OnStateChange(*this);
    eachObserver([](const DataSourceEvents &e) {
        if (e.StateChanged)
            e.StateChanged();
    });
}

void DataSource::notifyDataChanged(Field *field)
{
    if (OnDataChange)
        OnDataChange(*this, field);
    // A change of one field leaves the details alone. The loop walks a copy, so details may attach
    // or detach meanwhile.
    if (!field)
        for (Query *detail : QList<Query *>(m_details))
            detail->MasterRecordChanged();
    eachObserver([field](const DataSourceEvents &e) {
        if (e.DataChanged)
            e.DataChanged(field);
    });
}

void DataSource::notifyLayoutChanged()
{
    eachObserver([](const DataSourceEvents &e) {
        if (e.LayoutChanged)
            e.LayoutChanged();
    });
}

void DataSource::notifyUpdateRecord()
{
    eachObserver([](const DataSourceEvents &e) {
        if (e.UpdateRecord)
            e.UpdateRecord();
    });
}

void DataSourceLink::Attach(DataSource *source, DataSourceEvents events)
{
    // Also runs for a null source, so a link holds at most one registration and Attach(nullptr)
    // only ends it.
    Detach();
    if (!source)
        return;
    m_source = source;
    m_id = source->addObserver(std::move(events));
}

void DataSourceLink::Detach()
{
    if (m_source)
        m_source->removeObserver(m_id);
    m_source.clear();
    m_id = 0;
}

} // namespace orvik
