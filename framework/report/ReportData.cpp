/*
 * Finds fields by name and classes types and values as numbers or dates. The name look-ups go
 * through the source's virtual calls, and IndexOf builds on FieldIndex, so a source that overrides
 * FieldIndex changes both. The type tests take either the declared type or the value's own.
 */
#include "framework/report/ReportData.h"

#include "framework/db/Errors.h"

namespace orvik::report {

// With duplicate names the lowest index wins.
int ReportData::FieldIndex(const QString &name) const
{
    const int n = FieldCount();
    for (int i = 0; i < n; ++i)
        if (FieldName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ReportData::IndexOf(const QString &name) const
{
    const int i = FieldIndex(name);
    if (i < 0)
        throw Error(QStringLiteral("Field '%1' not found").arg(name));
    return i;
}

bool IsNumericType(FieldType t)
{
    return t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Float || t == FieldType::Numeric;
}

bool IsDateTimeType(FieldType t)
{
    return t == FieldType::Date || t == FieldType::Time || t == FieldType::DateTime;
}

bool IsNumberVariant(const QVariant &v)
{
    // An invalid variant, which stands for null, gives false.
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool IsDateVariant(const QVariant &v)
{
    const int id = v.metaType().id();
    return id == QMetaType::QDate || id == QMetaType::QDateTime || id == QMetaType::QTime;
}

} // namespace orvik::report
