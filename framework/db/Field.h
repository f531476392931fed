#pragma once
// One column of a dataset's current record: value, old value, display and edit
// formatting, and the column's events.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

namespace orvik {

class Query;
class Currency;

enum class FieldType { Unknown, String, Memo, Integer, LargeInt, Float, Numeric, Boolean, Date, Time, DateTime, Blob };

class Field {
public:
    Field(Query *dataSet, const QString &name, FieldType type, int size = 0);

    // Identity
    QString FieldName;
    QString DisplayLabel;      // grid title; defaults to FieldName
    FieldType DataType = FieldType::Unknown;
    int Size = 0;              // text length or numeric precision
    int Scale = 0;             // numeric decimals
    int Index = 0;             // position among the dataset's fields
    bool Calculated = false;   // filled by the dataset's OnCalcFields, never written to the database
    // A lookup field (also Calculated): the LookupResultField of the row of
    // LookupDataSet whose LookupKeyFields match this dataset's KeyFields ("A;B").
    bool Lookup = false;
    QString KeyFields;
    Query *LookupDataSet = nullptr;
    QString LookupKeyFields;
    QString LookupResultField;

    // Behaviour
    bool Required = false;
    bool ReadOnly = false;
    bool Visible = true;
    int DisplayWidth = 0;
    QString DisplayFormat;     // FormatFloat / FormatDateTime pattern for display
    QString EditFormat;        // pattern for editing; DisplayFormat when empty
    QString EditMask;          // input mask of the edit controls ("99/99/9999;1;_")

    // Value of the current record. Null is an invalid QVariant.
    QVariant Value() const;
    void SetValue(const QVariant &v);   // runs OnValidate, stores, runs OnChange; puts the dataset in edit when allowed
    QVariant OldValue() const;          // value as read or last applied
    bool IsNull() const;
    void Clear();                        // SetValue(null)

    QString AsString() const;            // "" for null
    void SetAsString(const QString &s);  // "" stores null for non-text types
    qint64 AsInteger() const;            // 0 for null
    void SetAsInteger(qint64 v);
    double AsFloat() const;              // 0 for null
    void SetAsFloat(double v);
    // Four-decimal fixed point, exact from the stored text; 0 for null.
    Currency AsCurrency() const;
    void SetAsCurrency(Currency v);      // stored exactly (a NUMERIC field keeps its text)
    bool AsBoolean() const;
    void SetAsBoolean(bool v);
    QDateTime AsDateTime() const;        // invalid for null
    void SetAsDateTime(const QDateTime &v);
    QDate AsDate() const;
    void SetAsDate(const QDate &v);
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray &v);

    // Texts: DisplayText for grids and labels, Text for edits; both go through OnGetText.
    QString DisplayText() const;
    QString Text() const;
    void SetText(const QString &text);   // goes through OnSetText, else parses in the plant's locale

    Query *DataSet() const { return m_dataSet; }

    // Events: single assignable handlers.
    std::function<void(Field &)> OnChange;
    std::function<void(Field &)> OnValidate;                                 // may throw or Abort()
    std::function<void(Field &, QString &text, bool displayText)> OnGetText;
    std::function<void(Field &, const QString &text)> OnSetText;

private:
    friend class Query;
    QString formatted(const QString &pattern) const;
    // The stored value: a NUMERIC field keeps an exact Decimal, which Value() shows as double.
    QVariant stored() const;
    Query *m_dataSet;
    int m_col = -1;        // column of the result; -1 for a calculated field
    int m_calc = -1;       // slot among the calculated fields
    bool m_declared = false;   // a persistent field, declared before the first Open
    unsigned m_oid = 0;    // server type of the column
};

} // namespace orvik
