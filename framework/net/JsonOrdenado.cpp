#include "framework/net/JsonOrdenado.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace orvik {

JsonOrdenado JsonOrdenado::Objeto()
{
    JsonOrdenado j;
    j.m_tipo = Tipo::Objeto;
    return j;
}

JsonOrdenado JsonOrdenado::Lista()
{
    JsonOrdenado j;
    j.m_tipo = Tipo::Lista;
    return j;
}

JsonOrdenado &JsonOrdenado::Insere(const QString &chave, JsonOrdenado valor)
{
    m_tipo = Tipo::Objeto;
    for (auto &[k, v] : m_campos)
        if (k == chave) {
            v = std::move(valor);
            return *this;
        }
    m_campos.emplace_back(chave, std::move(valor));
    return *this;
}

void JsonOrdenado::Remove(const QString &chave)
{
    std::erase_if(m_campos, [&](const auto &c) { return c.first == chave; });
}

JsonOrdenado &JsonOrdenado::Acrescenta(JsonOrdenado valor)
{
    m_tipo = Tipo::Lista;
    m_itens.push_back(std::move(valor));
    return *this;
}

const JsonOrdenado *JsonOrdenado::Valor(const QString &chave) const
{
    for (const auto &[k, v] : m_campos)
        if (k == chave)
            return &v;
    return nullptr;
}

namespace {

// A scalar as QJsonDocument writes it: inside a one-element array, brackets cut.
QByteArray escalar(const QJsonValue &v)
{
    const QByteArray t = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return t.mid(1, t.size() - 2);
}

} // namespace

void JsonOrdenado::escreve(QByteArray &saida) const
{
    switch (m_tipo) {
    case Tipo::Escalar:
        saida += escalar(m_escalar);
        return;
    case Tipo::Lista: {
        saida += '[';
        bool primeiro = true;
        for (const JsonOrdenado &v : m_itens) {
            if (!primeiro)
                saida += ',';
            primeiro = false;
            v.escreve(saida);
        }
        saida += ']';
        return;
    }
    case Tipo::Objeto: {
        saida += '{';
        bool primeiro = true;
        for (const auto &[k, v] : m_campos) {
            if (!primeiro)
                saida += ',';
            primeiro = false;
            saida += escalar(QJsonValue(k));
            saida += ':';
            v.escreve(saida);
        }
        saida += '}';
        return;
    }
    }
}

QByteArray JsonOrdenado::Texto() const
{
    QByteArray saida;
    escreve(saida);
    return saida;
}

JsonOrdenado RegistroJsonOrdenado(const Query &q)
{
    JsonOrdenado objeto = JsonOrdenado::Objeto();
    for (int i = 0; i < q.FieldCount(); ++i) {
        const Field &f = q.Fields(i);
        const QString chave = f.FieldName.toLower();
        switch (f.DataType) {
        case FieldType::Integer:
        case FieldType::LargeInt:
        case FieldType::Float:
        case FieldType::Numeric:
            objeto.Insere(chave, f.IsNull() ? QJsonValue(0) : QJsonValue(f.AsFloat()));
            break;
        case FieldType::Boolean:
            objeto.Insere(chave, QJsonValue(!f.IsNull() && f.AsBoolean()));
            break;
        case FieldType::Date:
            objeto.Insere(chave, f.IsNull() ? QJsonValue() : QJsonValue(f.AsDate().toString("yyyy-MM-dd")));
            break;
        case FieldType::DateTime:
            objeto.Insere(chave, f.IsNull() ? QJsonValue()
                                            : QJsonValue(f.AsDateTime().toString("yyyy-MM-dd hh:mm:ss")));
            break;
        default:
            objeto.Insere(chave, QJsonValue(f.IsNull() ? QString() : f.AsString()));
            break;
        }
    }
    return objeto;
}

JsonOrdenado RegistrosJsonOrdenados(Query &q)
{
    JsonOrdenado lista = JsonOrdenado::Lista();
    for (q.First(); !q.Eof(); q.Next())
        lista.Acrescenta(RegistroJsonOrdenado(q));
    return lista;
}

} // namespace orvik
