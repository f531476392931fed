/*
 * Forwards a report's row walk and field reads to a query, so each value comes from the row the
 * query stands on and walking the report moves the query itself.
 */
#include "framework/db/Query.h"
#include "framework/report/ReportData.h"

namespace orvik::report {

void QueryData::First() { m_query.First(); }
void QueryData::Next() { m_query.Next(); }
void QueryData::Prior() { m_query.Prior(); }
bool QueryData::Eof() const { return m_query.Eof(); }
// A query that is not active counts as empty; the short circuit keeps IsEmpty from being called on
// it.
bool QueryData::IsEmpty() const { return !m_query.Active() || m_query.IsEmpty(); }
int QueryData::FieldCount() const { return m_query.FieldCount(); }
QString QueryData::FieldName(int index) const { return m_query.Fields(index).FieldName; }

QString QueryData::DisplayLabel(int index) const
{
    const Field &f = m_query.Fields(index);
    return f.DisplayLabel.isEmpty() ? f.FieldName : f.DisplayLabel;
}

FieldType QueryData::DataType(int index) const { return m_query.Fields(index).DataType; }
bool QueryData::FieldVisible(int index) const { return m_query.Fields(index).Visible; }
QVariant QueryData::Value(int index) const { return m_query.Fields(index).Value(); }
QString QueryData::DisplayText(int index) const { return m_query.Fields(index).DisplayText(); }

// Gives -1 for a name FindField does not find, so test the result before using it as an index.
int QueryData::FieldIndex(const QString &name) const
{
    const Field *f = m_query.FindField(name);
    return f ? f->Index : -1;
}

} // namespace orvik::report
