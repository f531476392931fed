#pragma once
// Named, typed parameters of a statement (":name" or ":1" in the SQL text).
#include "framework/db/Field.h"

#include <QList>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace orvik {

class Currency;

enum class ParamType { Unknown, Input, Output, InputOutput };

class Param {
public:
    explicit Param(const QString &name = {}) : Name(name) {}

    QString Name;
    FieldType DataType = FieldType::Unknown;   // Unknown: taken from the value
    ParamType Kind = ParamType::Input;

    QVariant Value() const { return m_value; }
    void SetValue(const QVariant &v);
    bool IsNull() const;                        // null, or an empty text (sent as NULL)
    void Clear();

    QString AsString() const;
    void SetAsString(const QString &v);         // an empty text is bound as NULL
    qint64 AsInteger() const;
    void SetAsInteger(qint64 v);
    double AsFloat() const;
    void SetAsFloat(double v);
    Currency AsCurrency() const;
    void SetAsCurrency(Currency v);             // sent as its exact text
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime &v);
    QDate AsDate() const;
    void SetAsDate(const QDate &v);
    void SetAsBytes(const QByteArray &v);
    void SetAsBoolean(bool v);

private:
    QVariant m_value;
};

class Params {
public:
    int Count() const { return int(m_items.size()); }
    Param &operator[](int i) { return *m_items.at(size_t(i)); }
    const Param &operator[](int i) const { return *m_items.at(size_t(i)); }
    Param *FindParam(const QString &name) const;   // case-insensitive; nullptr when absent
    Param &ParamByName(const QString &name) const; // throws Error "Parameter 'X' not found"
    Param &Add(const QString &name);
    void Clear() { m_items.clear(); }
    // Keep parameters named in `names` (in that order), carrying over the values
    // of those that already existed; used when a statement's text changes.
    void Rebuild(const QStringList &names);
    // The parameter values as the lines "NAME=value" (host connection parameters).
    QStringList Names() const;

private:
    std::vector<std::unique_ptr<Param>> m_items;
    std::vector<std::unique_ptr<Param>> m_retired;   // left the text; kept for holders and for their return
};

} // namespace orvik
