#include "notes_in/LayoutNFe.h"

#include "framework/routines/Rotinas.h"

#include <QVariant>

namespace orvik::notas_entrada {

namespace {
constexpr QChar kFim = u'\r';
}

BlocoNFe &BlocoNFe::Registro(const QString &tag, const QVariantList &campos)
{
    m_texto += tag;
    m_texto += u'|';
    for (const QVariant &v : campos) {
        if (!v.isNull()) {
            QString valor = v.toString();
            for (QChar &c : valor)
                if (c == u'|' || c == u'\r' || c == u'\n')
                    c = u' ';
            m_texto += valor;
        }
        m_texto += u'|';
    }
    m_texto += kFim;
    return *this;
}

QString BlocoNFe::Texto() const { return RemoveAcentos(m_texto); }

QString ArquivoNFe(const QStringList &blocos)
{
    return QStringLiteral("NOTA FISCAL|") + QString::number(blocos.size()) + u'|' + kFim + blocos.join(QString());
}

QString CopiaNFe(const QString &bloco) { return ArquivoNFe({bloco}); }

} // namespace orvik::notas_entrada
