/*
 * Reads and writes one column of a dataset's record and converts between its storage type and the
 * type the caller wants. Reads try the cell's raw text first where that saves a conversion or
 * keeps digits, and otherwise go through stored() or Value(). Every setter ends in SetValue, which
 * coerces the value, puts it in the edit buffer, lets OnValidate refuse it and then notifies.
 * DisplayText, Text and SetText add formats, masks and handlers for the controls.
 */
#include "framework/db/Field.h"

#include "framework/db/Currency.h"
#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/db/QueryImpl.h"

#include <charconv>
#include <cmath>

namespace orvik {

namespace {

// Day 0 of the serial dates (days since 30/12/1899, with the time as the
// fraction), the count spreadsheets and the date-time fields' AsFloat use; a
// time alone is a time of that day.
const QDate kSerialDateEpoch(1899, 12, 30);

bool isNumeric(FieldType t)
{
    return t == FieldType::Integer || t == FieldType::LargeInt || t == FieldType::Float || t == FieldType::Numeric;
}

bool isIntegral(FieldType t) { return t == FieldType::Integer || t == FieldType::LargeInt; }

double serialOf(const QDateTime &dt)
{
    const QTime t = dt.time();
    // 01/01/1900 06:00 is two days and a quarter after day 0, so it gives 2.25.
    return double(kSerialDateEpoch.daysTo(dt.date())) + t.msecsSinceStartOfDay() / 86400000.0;
}

QDateTime fromSerial(double v)
{
    // floor keeps the time part positive before day 0 as well: -0.25 becomes day -1 plus 0.75,
    // which is 29/12/1899 18:00, the moment serialOf maps to -0.25.
    const double days = std::floor(v);
    const qint64 ms = qint64(std::llround((v - days) * 86400000.0));
    return DateToDateTime(kSerialDateEpoch.addDays(qint64(days))).addMSecs(ms);
}

bool textToBool(const QString &s)
{
    // Any text not listed reads as false; nothing is refused here.
    const QString t = s.trimmed().toLower();
    return t == QLatin1String("true") || t == QLatin1String("t") || t == QLatin1String("1") || t == QLatin1String("s")
           || t == QLatin1String("sim") || t == QLatin1String("y") || t == QLatin1String("yes");
}

bool isDecimal(const QVariant &v) { return v.metaType() == QMetaType::fromType<Decimal>(); }
bool isCurrency(const QVariant &v) { return v.metaType() == QMetaType::fromType<Currency>(); }

// What Value() shows of a stored value: exact numbers read as double.
QVariant shown(QVariant v)
{
    // Callers of Value() get a double and may lose digits; code that needs the exact number uses
    // stored().
    if (isDecimal(v))
        return v.value<Decimal>().ToDouble();
    if (isCurrency(v))
        return v.value<Currency>().ToDouble();
    return v;
}

// Brings a value to the storage form of the field's type.
QVariant coerce(const QVariant &v, FieldType type, const QString &fieldName)
{
    if (v.isNull() || !v.isValid())
        return {};
    const bool text = v.typeId() == QMetaType::QString;
    // Empty text becomes null for every type, string fields included, so emptying a control clears
    // the field.
    if (text && v.toString().isEmpty())
        return {};
    switch (type) {
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::Unknown:
        // Decimal and Currency are tested apart because they are custom types without a case in
        // the switch on built-in type ids.
        if (isDecimal(v))
            return FloatToStr(v.value<Decimal>());
        if (isCurrency(v))
            return FloatToStr(v.value<Currency>());
        switch (v.typeId()) {
        case QMetaType::Double: return FloatToStr(v.toDouble());
        case QMetaType::QDate: return DateToStr(v.toDate());
        case QMetaType::QDateTime: return DateTimeToStr(v.toDateTime());
        default: return v.toString();
        }
    case FieldType::Integer:
    case FieldType::LargeInt: {
        qint64 i = 0;
        if (text) {
            double d = 0;
            // Text must hold a whole number; one with a fraction raises instead of being rounded,
            // unlike a double in the next branch.
            if (!TryStrToFloat(v.toString(), d) || d != std::floor(d))
                throw Error(QStringLiteral("'%1' is not a valid integer value").arg(v.toString()));
            i = qint64(d);
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5
            // gives 4.
            i = qint64(std::nearbyint(v.toDouble()));
        } else {
            i = v.toLongLong();
        }
        // A value beyond 32 bits, such as 3000000000, stays a 64-bit integer instead of being cut.
        if (type == FieldType::Integer && i >= INT32_MIN && i <= INT32_MAX)
            return int(i);
        return QVariant(i);
    }
    case FieldType::Numeric:
        // Stored exactly; a double is taken as the shortest text that reads back as it.
        if (isDecimal(v))
            return v;
        if (isCurrency(v))
            return QVariant::fromValue(Decimal::FromCurrency(v.value<Currency>()));
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        // Goes through the digits, not a double: 9007199254740993 keeps its last digit, which a
        // double would lose.
        case QMetaType::ULong: return QVariant::fromValue(Decimal(QByteArray::number(v.toLongLong())));
        case QMetaType::QDate:
        case QMetaType::QDateTime: return QVariant::fromValue(Decimal::FromDouble(serialOf(v.toDateTime())));
        case QMetaType::Bool: return QVariant::fromValue(Decimal(v.toBool() ? "1" : "0"));
        default: return QVariant::fromValue(Decimal::FromDouble(text ? StrToFloat(v.toString()) : v.toDouble()));
        }
    case FieldType::Float:
        if (text)
            return StrToFloat(v.toString());
        if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate)
            return serialOf(v.toDateTime());
        return v.toDouble();
    case FieldType::Boolean: return text ? textToBool(v.toString()) : v.toBool();
    case FieldType::Date:
        if (text)
            return StrToDate(v.toString());
        if (v.typeId() == QMetaType::Double)
            return fromSerial(v.toDouble()).date();
        return v.toDate().isValid() ? QVariant(v.toDate()) : QVariant(v.toDateTime().date());
    case FieldType::DateTime:
        if (text)
            return StrToDateTime(v.toString());
        if (v.typeId() == QMetaType::QDate)
            return DateToDateTime(v.toDate());
        if (v.typeId() == QMetaType::Double)
            return fromSerial(v.toDouble());
        return v.toDateTime();
    case FieldType::Time:
        if (text) {
            const QString s = v.toString().trimmed();
            // Tried from the most to the least detailed, and the whole text must match: "08:30"
            // fails the first two and is taken by the third.
            for (const char *f : {"HH:mm:ss.zzz", "HH:mm:ss", "HH:mm", "H:mm"}) {
                const QTime t = QTime::fromString(s, QLatin1String(f));
                if (t.isValid())
                    return t;
            }
            throw Error(QStringLiteral("'%1' is not a valid time").arg(s));
        }
        if (v.typeId() == QMetaType::QDateTime)
            return v.toDateTime().time();
        return v.toTime();
    case FieldType::Blob: return text ? v.toString().toUtf8() : v.toByteArray();
    }
    Q_UNUSED(fieldName);
    return v;
}

} // namespace

Field::Field(Query *dataSet, const QString &name, FieldType type, int size)
    : FieldName(name), DisplayLabel(name), DataType(type), Size(size), m_dataSet(dataSet)
{
}

QVariant Field::Value() const
{
    // A field without a dataset, or of a closed one, reads as empty instead of raising; stored()
    // and OldValue() do the same.
    if (!m_dataSet || !m_dataSet->Active())
        return {};
    return shown(stored());
}

QVariant Field::stored() const
{
    if (!m_dataSet || !m_dataSet->Active())
        return {};
    Query::Impl &d = *m_dataSet->d;
    return d.value(d.context(), *this);
}

QVariant Field::OldValue() const
{
    if (!m_dataSet || !m_dataSet->Active())
        return {};
    Query::Impl &d = *m_dataSet->d;
    return shown(d.oldValue(d.context(), *this));
}

bool Field::IsNull() const
{
    if (m_dataSet && m_dataSet->Active()) {
        Query::Impl &d = *m_dataSet->d;
        const char *t;
        int len;
        bool null;
        // rawCell fills the three outputs only for the caller to use when it returns true. On
        // false the answer comes from the converted value, as in the other readers below.
        if (d.rawCell(d.context(), m_col, &t, &len, &null))
            return null;
    }
    const QVariant v = Value();
    // Empty text counts as null here, in line with coerce, which stores it as null.
    return v.isNull() || !v.isValid() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

void Field::SetValue(const QVariant &v)
{
    if (!m_dataSet)
        return;
    Query &q = *m_dataSet;
    Query::Impl &d = *q.d;
    // A calculated field has no slot in the edit buffer. While calcWork is set the value goes
    // there without notice; during an edit it goes to editCalc and observers are told. Neither
    // path marks the record as modified or runs OnValidate or OnChange, and outside both the write
    // is refused.
    if (Calculated) {
        if (d.calcWork) {
            (*d.calcWork)[size_t(m_calc)] = coerce(v, DataType, FieldName);
            return;
        }
        if (d.editing && !d.editCalc.empty()) {
            d.editCalc[size_t(m_calc)] = coerce(v, DataType, FieldName);
            d.notifyData(this);
            return;
        }
        throw Error(QStringLiteral("Field '%1' cannot be modified").arg(FieldName));
    }
    if (!q.Active())
        throw Error(QStringLiteral("Cannot perform this operation on a closed dataset"));
    if (m_col < 0)
        throw Error(QStringLiteral("Field '%1' not found").arg(FieldName));
    // A write never starts an edit by itself: a change nobody meant to post
    // would otherwise ride along with the next one.
    if (!d.editing)
        throw Error(QStringLiteral("Dataset not in edit or insert mode"));
    // Converted before the buffer is touched, so a value that cannot be converted leaves the
    // record as it was.
    const QVariant nv = coerce(v, DataType, FieldName);
    QVariant &slot = d.editBuf[size_t(m_col)];
    QVariant previous = slot;
    // Stored before OnValidate runs, so that the handler reads the new value through the field. If
    // it throws, the previous value returns.
    slot = nv;
    if (OnValidate) {
        try {
            OnValidate(*this);
        } catch (...) {
            // Goes by index again instead of through the reference, which holds only as long as
            // the handler leaves the buffer in place.
            d.editBuf[size_t(m_col)] = previous;
            throw;
        }
    }
    d.modified = true;
    // Calculated fields are brought up to date before anyone is notified, so observers do not read
    // old results. OnChange comes last, and an exception from it or from an observer leaves the
    // new value in place.
    d.recalcEdit();
    d.notifyData(this);
    if (OnChange)
        OnChange(*this);
}

void Field::Clear() { SetValue(QVariant()); }

QString Field::AsString() const
{
    if (m_dataSet && m_dataSet->Active()) {
        Query::Impl &d = *m_dataSet->d;
        const char *t;
        int len;
        bool null;
        if (d.rawCell(d.context(), m_col, &t, &len, &null)) {
            if (null)
                return {};
            // Text and whole numbers can be returned as the cell holds them. The other types fall
            // through, because their text needs this library's own formatting.
            if (DataType == FieldType::String || DataType == FieldType::Memo)
                return QString::fromUtf8(t, len);
            if (isIntegral(DataType))
                return QString::fromLatin1(t, len);
        }
    }
    const QVariant v = stored();
    if (v.isNull() || !v.isValid())
        return {};
    // Comes before the switch so that a Numeric field prints its exact digits and not those of a
    // double.
    if (isDecimal(v))
        return FloatToStr(v.value<Decimal>());
    switch (DataType) {
    case FieldType::Float:
    case FieldType::Numeric: return FloatToStr(v.toDouble());
    case FieldType::Date: return DateToStr(v.toDate());
    case FieldType::DateTime: return DateTimeToStr(v.toDateTime());
    case FieldType::Time: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case FieldType::Boolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case FieldType::Blob: return QString::fromUtf8(v.toByteArray());
    default: return v.toString();
    }
}

void Field::SetAsString(const QString &s) { SetValue(s.isEmpty() ? QVariant() : QVariant(s)); }

qint64 Field::AsInteger() const
{
    if (m_dataSet && m_dataSet->Active() && isIntegral(DataType)) {
        Query::Impl &d = *m_dataSet->d;
        const char *t;
        int len;
        bool null;
        if (d.rawCell(d.context(), m_col, &t, &len, &null)) {
            qint64 v = 0;
            // Parsed in place without building a QString or QVariant; null reads as 0.
            if (!null)
                std::from_chars(t, t + len, v);
            return v;
        }
    }
    const QVariant v = Value();
    if (v.isNull() || !v.isValid())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Double: return qint64(std::nearbyint(v.toDouble()));
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        double dv = 0;
        // The same rule as on writing: text with a fraction raises, whereas the double above is
        // rounded.
        if (!TryStrToFloat(s, dv) || dv != std::floor(dv))
            throw Error(QStringLiteral("'%1' is not a valid integer value").arg(s));
        return qint64(dv);
    }
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::QDate:
    // Only the day number is kept: 01/01/1900 18:00 is 2.75 and gives 2.
    case QMetaType::QDateTime: return qint64(std::floor(serialOf(v.toDateTime())));
    default: return v.toLongLong();
    }
}

void Field::SetAsInteger(qint64 v) { SetValue(QVariant(v)); }

double Field::AsFloat() const
{
    if (m_dataSet && m_dataSet->Active() && isNumeric(DataType)) {
        Query::Impl &d = *m_dataSet->d;
        const char *t;
        int len;
        bool null;
        if (d.rawCell(d.context(), m_col, &t, &len, &null)) {
            double v = 0;
            // strtod takes over what from_chars rejects. It gets no length, so the cell text has
            // to end in a zero byte.
            if (!null && std::from_chars(t, t + len, v).ec != std::errc())
                v = std::strtod(t, nullptr);
            return v;
        }
    }
    const QVariant v = Value();
    if (v.isNull() || !v.isValid())
        return 0;
    switch (v.typeId()) {
    case QMetaType::QString: return StrToFloat(v.toString());
    case QMetaType::QDate: return serialOf(DateToDateTime(v.toDate()));
    case QMetaType::QDateTime: return serialOf(v.toDateTime());
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    default: return v.toDouble();
    }
}

void Field::SetAsFloat(double v) { SetValue(v); }

Currency Field::AsCurrency() const
{
    if (m_dataSet && m_dataSet->Active()) {
        Query::Impl &d = *m_dataSet->d;
        const char *t;
        int len;
        bool null;
        if (isNumeric(DataType) && d.rawCell(d.context(), m_col, &t, &len, &null)) {
            if (null)
                return {};
            Currency c;
            // Parsed straight from the digits, so an amount does not pass through a double. Text
            // that does not fit raises instead of giving zero.
            if (Currency::TryParse(QByteArrayView(t, len), &c))
                return c;
            throw Error(QStringLiteral("'%1' is not a valid currency value").arg(QString::fromLatin1(t, len)));
        }
    }
    const QVariant v = stored();
    if (v.isNull() || !v.isValid())
        return {};
    // Reached when there is no raw cell, for instance for an edited value. Exact types convert
    // directly, and only what remains goes through AsFloat.
    if (isDecimal(v))
        return v.value<Decimal>().ToCurrency();
    if (isCurrency(v))
        return v.value<Currency>();
    if (isIntegral(DataType))
        return Currency::FromInteger(AsInteger());
    return Currency::FromDouble(AsFloat());
}

void Field::SetAsCurrency(Currency v) { SetValue(QVariant::fromValue(v)); }

bool Field::AsBoolean() const
{
    if (m_dataSet && m_dataSet->Active() && DataType == FieldType::Boolean) {
        Query::Impl &d = *m_dataSet->d;
        const char *t;
        int len;
        bool null;
        // PostgreSQL writes booleans in text form as "t" and "f"; null reads as false.
        if (d.rawCell(d.context(), m_col, &t, &len, &null))
            return !null && len > 0 && t[0] == 't';
    }
    const QVariant v = Value();
    if (v.isNull() || !v.isValid())
        return false;
    if (v.typeId() == QMetaType::QString)
        return textToBool(v.toString());
    return v.toBool();
}

void Field::SetAsBoolean(bool v) { SetValue(v); }

QDateTime Field::AsDateTime() const
{
    const QVariant v = Value();
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate: return DateToDateTime(v.toDate());
    case QMetaType::QString: return StrToDateTime(v.toString());
    case QMetaType::Double: return fromSerial(v.toDouble());
    case QMetaType::QTime: return QDateTime(kSerialDateEpoch, v.toTime());
    default: return v.toDateTime();
    }
}

// An invalid date-time is written as null; SetAsDate does likewise.
void Field::SetAsDateTime(const QDateTime &v) { SetValue(v.isValid() ? QVariant(v) : QVariant()); }

QDate Field::AsDate() const
{
    const QVariant v = Value();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    return AsDateTime().date();
}

void Field::SetAsDate(const QDate &v) { SetValue(v.isValid() ? QVariant(v) : QVariant()); }

QByteArray Field::AsBytes() const
{
    const QVariant v = Value();
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return v.toByteArray();
}

// A null array clears the field, while an empty array that is not null is stored in a blob field
// as an empty value.
void Field::SetAsBytes(const QByteArray &v) { SetValue(v.isNull() ? QVariant() : QVariant(v)); }

QString Field::formatted(const QString &pattern) const
{
    const Field &f = *this;
    if (f.IsNull())
        return {};
    switch (f.DataType) {
    case FieldType::Integer:
    case FieldType::LargeInt:
        return pattern.isEmpty() ? QString::number(f.AsInteger()) : FormatFloat(pattern, double(f.AsInteger()));
    case FieldType::Numeric:
        // With or without a pattern, an exact number is formatted from its Decimal. A Numeric
        // field holding anything else continues as a double in the next case.
        if (const QVariant v = f.stored(); isDecimal(v))
            return pattern.isEmpty() ? FloatToStr(v.value<Decimal>()) : FormatFloat(pattern, v.value<Decimal>());
        [[fallthrough]];
    case FieldType::Float: return pattern.isEmpty() ? FloatToStr(f.AsFloat()) : FormatFloat(pattern, f.AsFloat());
    case FieldType::Date:
        return pattern.isEmpty() ? DateToStr(f.AsDate()) : FormatDateTime(pattern, f.AsDateTime());
    case FieldType::DateTime:
        return pattern.isEmpty() ? DateTimeToStr(f.AsDateTime()) : FormatDateTime(pattern, f.AsDateTime());
    case FieldType::Time:
        return FormatDateTime(pattern.isEmpty() ? QStringLiteral("hh:nn:ss") : pattern, f.AsDateTime());
    default: return f.AsString();
    }
}

QString Field::DisplayText() const
{
    QString text = formatted(DisplayFormat);
    // The mask is skipped for empty text, so a null field does not show the mask's literals.
    if ((DataType == FieldType::String || DataType == FieldType::Memo) && !EditMask.isEmpty() && !text.isEmpty())
        text = FormatMaskText(EditMask, text);
    // The handler has the last word, after format and mask, and runs for null fields too with an
    // empty text. The flag is true here and false in Text(), which lets it tell display from
    // editing.
    if (OnGetText)
        OnGetText(const_cast<Field &>(*this), text, true);
    return text;
}

QString Field::Text() const
{
    // Without an EditFormat, editing starts from the display pattern; the mask is not applied
    // here.
    QString text = formatted(EditFormat.isEmpty() ? DisplayFormat : EditFormat);
    if (OnGetText)
        OnGetText(const_cast<Field &>(*this), text, false);
    return text;
}

void Field::SetText(const QString &text)
{
    // A handler replaces the whole conversion: nothing is stored unless it writes to the field
    // itself.
    if (OnSetText) {
        OnSetText(*this, text);
        return;
    }
    // Text fields keep their surrounding blanks. For the other types blanks are trimmed, and a
    // text of blanks alone clears the field.
    if (DataType == FieldType::String || DataType == FieldType::Memo || DataType == FieldType::Unknown) {
        SetAsString(text);
        return;
    }
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        Clear();
        return;
    }
    // Still text at this point; coerce turns it into the field's type and raises when it cannot be
    // read.
    SetValue(t);
}

} // namespace orvik
