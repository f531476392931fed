/*
 * Builds and sends the webhook document of one cattle purchase order. Three queries bound to the
 * same order id give the header, the payment terms and the items; RegistroJson turns a row into an
 * object by column type, and linhas gathers the rows of the two lists into arrays.
 * Post_OrdemCompraAnimais parses the id and hands the build to EnviaWebhook as a callable. The
 * JSON keys come from the SQL column names, so renaming an alias changes the document sent.
 */
#include "purchase/Webhooks.API.OrdemCompraAnimais.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/net/Webhooks.API.Conn.h"

#include <QJsonArray>

using namespace orvik;

namespace {

// The join with parametros is an inner one: an order whose company has no row there comes back
// empty and is reported as not found, while a missing owner or destination keeps the order. The
// monitoring id prefers a row of the order's own property, then the highest key: 7 on the own
// property wins over 9 on another.
const char *const kOrdem = R"SQL(SELECT /*PRG# 3357*/ o.codigo_empresa, CAST(o.id_ordem_compra_gado AS varchar) AS documento,
       e.cpf_cnpj AS cnpj, o.id_propriedade_rural, CAST(o.data_emissao AS timestamp(0)) AS data_emissao,
       CAST(o.data_embarque AS timestamp(0)) AS data_embarque, CAST(o.data_abate AS timestamp(0)) AS data_abate,
       o.tipo_abate, COALESCE(o.rastreado, 0) AS rastreado, COALESCE(d.id_destino_abate, 0) AS id_procedencia,
       o.peso_morto, o.pesar_balanca AS pesar_balancao, o.funrural_livre,
       (SELECT m.id_monitoramento FROM orvik_pec.ordem_compra_monitoramento m
         WHERE m.id_ordem_compra_gado = o.id_ordem_compra_gado AND m.id_monitoramento IS NOT NULL
         ORDER BY CASE WHEN m.id_propriedade_rural = o.id_propriedade_rural THEN 0 ELSE 1 END,
                  m.id_ordem_compra_monitoramento DESC LIMIT 1) AS id_monitoramento
FROM orvik_pec.ordem_compra_gado o
JOIN orvik_pec.parametros p ON p.codigo_empresa = o.codigo_empresa
LEFT JOIN orvik_ven.entidade e ON e.id_entidade = o.id_entidade_proprietario
LEFT JOIN orvik_pec.destino_abate d ON d.id_destino_abate = o.id_destino_abate
WHERE o.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO)SQL";

const char *const kFormaPagamento = R"SQL(SELECT /*PRG# 3357*/ f.codigo_forma_pagamento,
       f.sequencial_especie_titulo AS codigo_especie_titulo, CAST(f.data AS timestamp(0)) AS data_pagamento,
       f.porcentagem
FROM orvik_pec.forma_pagamento_ordem_compra f WHERE f.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO)SQL";

// The total is rounded once, after the three factors: 18.333 * 240.15 * 3 = 13208.00985 gives
// 13208.01. A null factor makes it null.
const char *const kItens = R"SQL(SELECT /*PRG# 3357*/ i.id_raca, g.codigo_material_recebimento AS codigo_produto,
       i.quantidade, i.peso_medio AS media_peso, i.valor_arroba AS valor_unitario,
       ROUND(i.peso_medio * i.valor_arroba * i.quantidade, 2) AS valor_total
FROM orvik_pec.item_ordem_compra_gado i
JOIN orvik_pec.especie_gado g ON g.id_especie_gado = i.id_especie_gado
WHERE i.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO)SQL";

void abre(Query &q, const char *sql, double id)
{
    q.SQL.SetText(QString::fromUtf8(sql));
    q.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(id);
    q.Open();
}

// Moves the cursor itself, because RegistroJson reads just the current row; a query without rows
// gives an empty array, so the key is still sent.
QJsonArray linhas(Query &q)
{
    QJsonArray a;
    for (q.First(); !q.Eof(); q.Next())
        a.append(purchase::RegistroJson(q));
    return a;
}

} // namespace

QJsonObject purchase::RegistroJson(const Query &q)
{
    QJsonObject o;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const Field &f = q.Fields(i);
        const QString nome = f.FieldName.toLower();
        switch (f.DataType) {
        case FieldType::Integer:
        case FieldType::LargeInt:
        case FieldType::Float:
            o.insert(nome, f.IsNull() ? 0.0 : f.AsFloat());
            break;
        case FieldType::Numeric:
            o.insert(nome, f.IsNull() ? QJsonValue() : QJsonValue(f.AsFloat()));
            break;
        // With no AM/PM mark, hh is the 24-hour clock: ten past two in the afternoon goes as
        // 14:10:00.
        case FieldType::Date:
        case FieldType::DateTime:
            o.insert(nome, f.IsNull() ? QJsonValue() : QJsonValue(f.AsDateTime().toString("yyyy-MM-dd hh:mm:ss")));
            break;
        default:
            o.insert(nome, f.AsString());
        }
    }
    return o;
}

TOrdemCompraAnimais::TOrdemCompraAnimais(QObject *owner) : QObject(owner) {}

QJsonObject TOrdemCompraAnimais::DadosOrdemCompraAnimais(double id)
{
    Query ordem;
    abre(ordem, kOrdem, id);
    // Must come before RegistroJson, which needs a current row to read.
    if (ordem.IsEmpty())
        throw Error(tr("Ordem de Compra Animais não foi encontrada, Verifique."));
    Query formas;
    abre(formas, kFormaPagamento, id);
    Query itens;
    abre(itens, kItens, id);
    // RegistroJson writes 0 for a null integer, which is why id_monitoramento is set again below;
    // insert replaces the value of an existing key.
    QJsonObject dados = purchase::RegistroJson(ordem);
    // The monitoring id goes as stored: null when the order has none.
    if (ordem.FieldByName("ID_MONITORAMENTO").IsNull())
        dados.insert("id_monitoramento", QJsonValue(QJsonValue::Null));
    dados.insert("forma_pagamento", linhas(formas));
    dados.insert("itens", linhas(itens));
    return dados;
}

void TOrdemCompraAnimais::Post_OrdemCompraAnimais(const QString &AId_OrdemCompraAnimais, const QString &AOperacao,
                                                  QString &result, const QString &AJsonRetorno)
{
    bool numero = false;
    double id = AId_OrdemCompraAnimais.trimmed().toDouble(&numero);
    if (!numero)
        id = 0;
    result = EnviaWebhook(QStringLiteral("OrdemCompraAnimais"), AId_OrdemCompraAnimais, AOperacao, AJsonRetorno,
                          [id] { return DadosOrdemCompraAnimais(id); });
}
