#include "framework/db/DataSource.h"

#include "framework/db/Query.h"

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

void DataSource::SetDataSet(Query *q)
{
    if (m_dataSet == q)
        return;
    if (m_dataSet)
        m_dataSet->detachDataSource(this);
    m_dataSet = q;
    if (m_dataSet)
        m_dataSet->attachDataSource(this);
    notifyLayoutChanged();
    notifyStateChanged();
    notifyDataChanged(nullptr);
}

void DataSource::notifyStateChanged()
{
    if (OnStateChange)
        OnStateChange(*this);
    Q_EMIT stateChanged();
}

void DataSource::notifyDataChanged(Field *field)
{
    if (OnDataChange)
        OnDataChange(*this, field);
    if (!field)
        for (Query *detail : QList<Query *>(m_details))
            detail->MasterRecordChanged();
    Q_EMIT dataChanged(field);
}

void DataSource::notifyLayoutChanged() { Q_EMIT layoutChanged(); }

void DataSource::notifyUpdateRecord() { Q_EMIT updateRecord(); }

} // namespace orvik
