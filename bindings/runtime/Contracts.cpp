#include "bindings/runtime/Contracts.h"
#include "bindings/runtime/Registry.h"
#include "framework/db/Errors.h"

#include <QRegularExpression>
#include <atomic>
#include <QTimeZone>

namespace orvik::soap {

namespace {
const QRegularExpression &DecimalPattern()
{
    static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return re;
}
} // namespace

bool Decimal::IsValid(const QString &text)
{
    return DecimalPattern().match(text.trimmed()).hasMatch();
}

Decimal::Decimal(const QString &text)
{
    const QString t = text.trimmed();
    if (!IsValid(t))
        throw Error(QStringLiteral("Valor decimal inválido: \"%1\"").arg(text));
    QString s = t.startsWith(QLatin1Char('+')) ? t.mid(1) : t;
    // Canonical form: a leading zero before a bare fraction, no trailing dot.
    const bool negative = s.startsWith(QLatin1Char('-'));
    if (negative)
        s.remove(0, 1);
    if (s.startsWith(QLatin1Char('.')))
        s.prepend(QLatin1Char('0'));
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    m_text = negative ? QLatin1Char('-') + s : s;
}

Decimal Decimal::FromDouble(double value, int decimals)
{
    // QString::number ignores the locale: always "." and no grouping.
    return Decimal(QString::number(value, 'f', decimals));
}

DateTime DateTime::FromXml(const QString &text)
{
    QDateTime v = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
    if (!v.isValid())
        v = QDateTime::fromString(text.trimmed(), Qt::ISODate);
    if (!v.isValid())
        throw Error(QStringLiteral("Data e hora inválida: \"%1\"").arg(text));
    return DateTime(v);
}

QString DateTime::toXml() const
{
    if (!m_value.isValid())
        return {};
    QString s = m_value.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
    if (const int ms = m_value.time().msec())
        s += QStringLiteral(".%1").arg(ms, 3, 10, QLatin1Char('0'));
    const int off = m_value.offsetFromUtc();
    const int a = off < 0 ? -off : off;
    s += QStringLiteral("%1%2:%3")
             .arg(off < 0 ? QLatin1Char('-') : QLatin1Char('+'))
             .arg(a / 3600, 2, 10, QLatin1Char('0'))
             .arg((a % 3600) / 60, 2, 10, QLatin1Char('0'));
    return s;
}

std::unique_ptr<Decimal> MakeDecimal(const QString &text)
{
    return std::make_unique<Decimal>(text);
}

std::unique_ptr<DateTime> MakeDateTime(const QDateTime &value)
{
    return std::make_unique<DateTime>(value);
}

namespace {
std::atomic<long> g_live{0};
} // namespace

Remotable::Remotable()
{
    ++g_live;
}

Remotable::~Remotable()
{
    --g_live;
}

long Remotable::LiveCount()
{
    return g_live.load();
}

void ReleaseMembers(Remotable *object, const ClassInfo &info)
{
    char *base = reinterpret_cast<char *>(object);
    // Arrays of objects first, each element in order before the array itself.
    for (std::size_t i = 0; i < info.memberCount; ++i) {
        const Member &m = info.members[i];
        if (m.kind != Kind::Array)
            continue;
        const auto *ai = static_cast<const ArrayInfo *>(m.type);
        if (ai->itemKind != Kind::Object)
            continue;
        const ObjectOps &ops = static_cast<const ClassInfo *>(ai->itemType)->ops;
        void *slot = base + m.offset;
        const std::size_t n = ops.count(slot);
        for (std::size_t k = 0; k < n; ++k)
            ops.resetAt(slot, k);
        ops.clear(slot);
    }
    // Then the single objects: contracts, decimals and date-times.
    for (std::size_t i = 0; i < info.memberCount; ++i) {
        const Member &m = info.members[i];
        void *slot = base + m.offset;
        if (m.kind == Kind::Object)
            static_cast<const ClassInfo *>(m.type)->ops.set(slot, nullptr);
        else if (m.kind == Kind::Decimal)
            static_cast<std::unique_ptr<Decimal> *>(slot)->reset();
        else if (m.kind == Kind::DateTime)
            static_cast<std::unique_ptr<DateTime> *>(slot)->reset();
    }
}

QString EnumText(const EnumInfo &info, int value)
{
    if (value < 0 || std::size_t(value) >= info.count)
        return {};
    return QString::fromUtf8(info.values[value]);
}

int EnumValue(const EnumInfo &info, const QString &text)
{
    const QByteArray u = text.toUtf8();
    for (std::size_t i = 0; i < info.count; ++i)
        if (u == info.values[i])
            return int(i);
    return -1;
}

} // namespace orvik::soap
