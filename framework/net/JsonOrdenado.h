#pragma once
// A JSON value whose objects keep their keys in the order they were added, for
// the services that read a document's keys in a fixed order (QJsonObject
// writes them sorted). Scalars are written as QJsonValue writes them.
//
//   auto dados = orvik::JsonOrdenado::Objeto();
//   dados.Insere("documento", QStringLiteral("AcertoPecuarista"));
//   dados.Insere("itens", orvik::JsonOrdenado::Lista());
//   QByteArray corpo = dados.Texto();     // {"documento":"AcertoPecuarista","itens":[]}
#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <utility>
#include <vector>

namespace orvik {

class Query;

class JsonOrdenado {
public:
    JsonOrdenado(const QJsonValue &valor = QJsonValue()) : m_escalar(valor) {}
    JsonOrdenado(const QString &texto) : m_escalar(texto) {}
    JsonOrdenado(double numero) : m_escalar(numero) {}
    JsonOrdenado(int numero) : m_escalar(numero) {}
    JsonOrdenado(qint64 numero) : m_escalar(numero) {}
    JsonOrdenado(bool valor) : m_escalar(valor) {}
    static JsonOrdenado Objeto();
    static JsonOrdenado Lista();

    bool EhObjeto() const { return m_tipo == Tipo::Objeto; }
    bool EhLista() const { return m_tipo == Tipo::Lista; }

    // Of an object: adds the key at the end, or replaces its value where it stands.
    JsonOrdenado &Insere(const QString &chave, JsonOrdenado valor);
    // Of an object: drops the key (nothing when absent).
    void Remove(const QString &chave);
    // Of a list: adds the value at the end.
    JsonOrdenado &Acrescenta(JsonOrdenado valor);
    // Of an object: the value of a key (null when absent).
    const JsonOrdenado *Valor(const QString &chave) const;
    // Of a list: its values; of an object: its (key, value) pairs.
    const std::vector<JsonOrdenado> &Itens() const { return m_itens; }
    const std::vector<std::pair<QString, JsonOrdenado>> &Campos() const { return m_campos; }
    const QJsonValue &Escalar() const { return m_escalar; }

    // Compact UTF-8 text.
    QByteArray Texto() const;

private:
    enum class Tipo { Escalar, Objeto, Lista };
    void escreve(QByteArray &saida) const;

    Tipo m_tipo = Tipo::Escalar;
    QJsonValue m_escalar;
    std::vector<std::pair<QString, JsonOrdenado>> m_campos;
    std::vector<JsonOrdenado> m_itens;
};

// The current row of a query as an ordered object: keys are the column names
// in lower case, in column order; numbers are JSON numbers (null: 0), texts
// strings (null: ""), dates "yyyy-MM-dd", dates with time "yyyy-MM-dd hh:mm:ss"
// (null dates: JSON null), booleans true or false.
JsonOrdenado RegistroJsonOrdenado(const Query &q);
// Every row of a query, from the first, as a list of such objects.
JsonOrdenado RegistrosJsonOrdenados(Query &q);

} // namespace orvik
