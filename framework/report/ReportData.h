#pragma once
// What a report reads: rows of named fields, walked forward with a step back
// for group breaks. QueryData adapts an orvik::Query; other sources (a grid's
// model, computed rows) implement the same few calls.
#include "framework/db/Field.h"

#include <QString>
#include <QVariant>

namespace orvik {
class Query;
}

namespace orvik::report {

class ReportData {
public:
    virtual ~ReportData() = default;

    // Navigation with the dataset's semantics: Next on the last row sets Eof
    // and stays on that row; Prior moves one row back.
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual void Prior() = 0;
    virtual bool Eof() const = 0;
    virtual bool IsEmpty() const = 0;

    virtual int FieldCount() const = 0;
    virtual QString FieldName(int index) const = 0;
    virtual QString DisplayLabel(int index) const { return FieldName(index); }
    virtual FieldType DataType(int index) const = 0;
    virtual bool FieldVisible(int) const { return true; }
    // Value of the current row; null is an invalid QVariant.
    virtual QVariant Value(int index) const = 0;
    // The field's own display text (its display format and text handler applied).
    virtual QString DisplayText(int index) const = 0;

    // Case-insensitive look-up; -1 when there is no such field.
    virtual int FieldIndex(const QString &name) const;
    // As FieldIndex, but throws orvik::Error when the field is missing.
    int IndexOf(const QString &name) const;
};

// The adapter over a dataset of the database layer.
class QueryData : public ReportData {
public:
    explicit QueryData(Query &query) : m_query(query) {}
    Query &GetQuery() const { return m_query; }

    void First() override;
    void Next() override;
    void Prior() override;
    bool Eof() const override;
    bool IsEmpty() const override;
    int FieldCount() const override;
    QString FieldName(int index) const override;
    QString DisplayLabel(int index) const override;
    FieldType DataType(int index) const override;
    bool FieldVisible(int index) const override;
    QVariant Value(int index) const override;
    QString DisplayText(int index) const override;
    int FieldIndex(const QString &name) const override;

private:
    Query &m_query;
};

bool IsNumericType(FieldType t);
bool IsDateTimeType(FieldType t);
// A value whose own type is a number, or a date, time or both (for fields of unknown type).
bool IsNumberVariant(const QVariant &v);
bool IsDateVariant(const QVariant &v);

} // namespace orvik::report
