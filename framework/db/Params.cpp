/*
 * Stores each statement parameter as one QVariant plus a declared DataType, and converts on
 * reading. The typed setters record both, while SetValue and Clear leave DataType alone. Readers
 * test IsNull first and return an empty or zero result, then branch on the type actually held,
 * parsing text by the plant-locale rules. Params owns its parameters through pointers, so
 * references to them survive list growth and Rebuild, though not Clear on an active parameter.
 */
#include "framework/db/Params.h"

#include "framework/db/Currency.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"

namespace orvik {

void Param::SetValue(const QVariant &v) { m_value = v; }

bool Param::IsNull() const
{
    if (m_value.isNull() || !m_value.isValid())
        return true;
    return m_value.typeId() == QMetaType::QString && m_value.toString().isEmpty();
}

void Param::Clear() { m_value = QVariant(); }

QString Param::AsString() const
{
    if (IsNull())
        return {};
    // Decimal and Currency are compared by meta type, before the switch over Qt's built-in type
    // ids, so their digits never pass through a double.
    if (m_value.metaType() == QMetaType::fromType<Decimal>())
        return FloatToStr(m_value.value<Decimal>());
    if (m_value.metaType() == QMetaType::fromType<Currency>())
        return FloatToStr(m_value.value<Currency>());
    switch (m_value.typeId()) {
    case QMetaType::Double: return FloatToStr(m_value.toDouble());
    case QMetaType::QDate: return DateToStr(m_value.toDate());
    case QMetaType::QDateTime: return DateTimeToStr(m_value.toDateTime());
    default: return m_value.toString();
    }
}

void Param::SetAsString(const QString &v)
{
    DataType = FieldType::String;
    m_value = v;
}

qint64 Param::AsInteger() const
{
    if (IsNull())
        return 0;
    // Text is parsed as a decimal number and the cast drops the fraction: "1.234,56" gives 1234.
    // Unparsable text throws Error.
    if (m_value.typeId() == QMetaType::QString)
        return qint64(StrToFloat(m_value.toString()));
    return m_value.toLongLong();
}

void Param::SetAsInteger(qint64 v)
{
    // The value picks the type: 2147483647 is still Integer, 2147483648 becomes LargeInt.
    DataType = (v >= INT32_MIN && v <= INT32_MAX) ? FieldType::Integer : FieldType::LargeInt;
    m_value = v;
}

double Param::AsFloat() const
{
    if (IsNull())
        return 0;
    if (m_value.typeId() == QMetaType::QString)
        return StrToFloat(m_value.toString());
    return m_value.toDouble();
}

void Param::SetAsFloat(double v)
{
    DataType = FieldType::Float;
    m_value = v;
}

Currency Param::AsCurrency() const
{
    if (IsNull())
        return {};
    if (m_value.metaType() == QMetaType::fromType<Currency>())
        return m_value.value<Currency>();
    if (m_value.metaType() == QMetaType::fromType<Decimal>())
        return m_value.value<Decimal>().ToCurrency();
    // Other types, text included, go through AsFloat and so through a double.
    return Currency::FromDouble(AsFloat());
}

void Param::SetAsCurrency(Currency v)
{
    DataType = FieldType::Numeric;
    m_value = QVariant::fromValue(v);
}

QDateTime Param::AsDateTime() const
{
    if (IsNull())
        return {};
    if (m_value.typeId() == QMetaType::QString)
        return StrToDateTime(m_value.toString());
    if (m_value.typeId() == QMetaType::QDate)
        return DateToDateTime(m_value.toDate());
    return m_value.toDateTime();
}

void Param::SetAsDateTime(const QDateTime &v)
{
    DataType = FieldType::DateTime;
    // An invalid date-time is stored as null, but DataType still says DateTime.
    m_value = v.isValid() ? QVariant(v) : QVariant();
}

QDate Param::AsDate() const { return AsDateTime().date(); }

void Param::SetAsDate(const QDate &v)
{
    DataType = FieldType::Date;
    m_value = v.isValid() ? QVariant(v) : QVariant();
}

void Param::SetAsBytes(const QByteArray &v)
{
    DataType = FieldType::Blob;
    m_value = v;
}

void Param::SetAsBoolean(bool v)
{
    DataType = FieldType::Boolean;
    m_value = v;
}

Param *Params::FindParam(const QString &name) const
{
    for (const auto &p : m_items)
        if (p->Name.compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

Param &Params::ParamByName(const QString &name) const
{
    if (Param *p = FindParam(name))
        return *p;
    throw Error(QStringLiteral("Parameter '%1' not found").arg(name));
}

Param &Params::Add(const QString &name)
{
    // No check for an existing name: with duplicates, FindParam returns the earliest.
    m_items.push_back(std::make_unique<Param>(name));
    return *m_items.back();
}

// With A and B active, names B, C, b give B (same object, value kept) and a new C; the repeated b
// is skipped and A is retired. A later list naming A brings that object back.
void Params::Rebuild(const QStringList &names)
{
    std::vector<std::unique_ptr<Param>> next;
    for (const QString &name : names) {
        bool seen = false;
        for (const auto &p : next)
            seen = seen || p->Name.compare(name, Qt::CaseInsensitive) == 0;
        if (seen)
            continue;
        // The null test matters because parameters already moved to next leave empty pointers in
        // m_items.
        auto match = [&](const std::unique_ptr<Param> &p) { return p && p->Name.compare(name, Qt::CaseInsensitive) == 0; };
        auto it = std::find_if(m_items.begin(), m_items.end(), match);
        auto old = std::find_if(m_retired.begin(), m_retired.end(), match);
        if (it != m_items.end()) {
            next.push_back(std::move(*it));
        } else if (old != m_retired.end()) {
            next.push_back(std::move(*old));
            m_retired.erase(old);
        } else {
            next.push_back(std::make_unique<Param>(name));
        }
    }
    // Parameters that left the text stay alive: callers may still hold them.
    for (auto &p : m_items)
        if (p)
            m_retired.push_back(std::move(p));
    m_items = std::move(next);
}

QStringList Params::Names() const
{
    QStringList out;
    // A null parameter yields "NAME=" with nothing after the sign.
    for (const auto &p : m_items)
        out << p->Name + u'=' + p->AsString();
    return out;
}

} // namespace orvik
