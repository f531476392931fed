/*
 * Serves rows from a vector through the ReportData interface, so reports and exports can be tested
 * without a database. First(), Next() and Prior() move one shared position and end flag, which
 * Eof(), Value() and DisplayText() then read. A freshly built object reports Eof() until First()
 * is called, even when it was given rows.
 */
#pragma once
// Rows held in memory, with the dataset's navigation semantics, for report tests.
#include "framework/db/Format.h"
#include "framework/report/ReportData.h"

#include <QVariantList>
#include <vector>

namespace orvik::report::testing {

class MemoryData : public ReportData {
public:
    struct Column {
        QString name;
        FieldType type = FieldType::String;
        QString displayFormat = {};
    };

    MemoryData(std::vector<Column> columns, std::vector<QVariantList> rows = {})
        : m_columns(std::move(columns)), m_rows(std::move(rows))
    {
    }

    void SetRows(std::vector<QVariantList> rows)
    {
        m_rows = std::move(rows);
        m_pos = 0;
        m_eof = m_rows.empty();
    }
    void Append(QVariantList row) { m_rows.push_back(std::move(row)); }
    const std::vector<QVariantList> &Rows() const { return m_rows; }
    // Counts calls to First(), Next() and Prior(), whether or not the position changed.
    int Moves = 0;

    void First() override
    {
        ++Moves;
        m_pos = 0;
        m_eof = m_rows.empty();
    }
    void Next() override
    {
        ++Moves;
        // On the last row the position stays put and only the end flag is set, so Value() still
        // reads that row. With three rows, a Prior() after the end lands on the second.
        if (m_pos + 1 < int(m_rows.size()))
            ++m_pos;
        else
            m_eof = true;
    }
    void Prior() override
    {
        ++Moves;
        m_eof = false;
        if (m_pos > 0)
            --m_pos;
    }
    bool Eof() const override { return m_eof; }
    bool IsEmpty() const override { return m_rows.empty(); }
    int FieldCount() const override { return int(m_columns.size()); }
    QString FieldName(int i) const override { return m_columns.at(size_t(i)).name; }
    FieldType DataType(int i) const override { return m_columns.at(size_t(i)).type; }
    QVariant Value(int i) const override
    {
        if (m_rows.empty())
            return {};
        // A row shorter than the column list gives an invalid QVariant for the missing values,
        // which reads as null.
        return m_rows.at(size_t(m_pos)).value(i);
    }
    QString DisplayText(int i) const override
    {
        const QVariant v = Value(i);
        if (!v.isValid() || v.isNull())
            return {};
        const Column &c = m_columns.at(size_t(i));
        if (IsNumericType(c.type))
            return c.displayFormat.isEmpty() ? FloatToStr(v.toDouble()) : FormatFloat(c.displayFormat, v.toDouble());
        if (c.type == FieldType::Date)
            return DateToStr(v.toDate());
        return v.toString();
    }

private:
    std::vector<Column> m_columns;
    std::vector<QVariantList> m_rows;
    int m_pos = 0;
    bool m_eof = true;
};

} // namespace orvik::report::testing
