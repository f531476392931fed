/*
 * Reports the lots of a romaneio that were shipped under one product and entered under another.
 * Post_Reclassificacao first checks that the resource is on and that the header query finds a
 * sales order, and ends with "OK" when either fails. Only then does it call EnviaWebhook with a
 * callable that reads header and items and joins them into one object through
 * purchase::RegistroJson. Both queries take the same id and kind, and their column names become
 * the JSON keys.
 */
#include "purchase/Webhooks.API.Reclassificacao.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/net/Webhooks.API.Conn.h"
#include "purchase/Webhooks.API.OrdemCompraAnimais.h"

#include <QJsonArray>

using namespace orvik;

namespace {

// The romaneio's sales orders with a lot on an item whose stock entry has a
// product with a material of an EFD item type.
const char *const kReclassificacao = R"SQL(SELECT /*PRG# 3358*/ p.codigo_empresa,
       CAST(p.data_emissao AS timestamp(0)) AS data, 'ROM' || CAST(p.sequencial_romaneio AS varchar) AS documento
FROM orvik_ven.pedido p
WHERE p.sequencial_romaneio = :id_reclassificacao AND CAST(:tipo AS varchar) = 'FAT'
  AND EXISTS (SELECT 1 FROM orvik_ven.item_pedido i
              JOIN orvik_ven.conta_corrente_produto c ON c.seq_conta_corrente = i.seq_conta_corrente_entrada
              JOIN orvik_mat.material m ON m.sequencial_produto = c.sequencial_produto
              JOIN orvik_fis.tipo_item_efd t ON t.id_tipo_item_efd = m.id_tipo_item_efd
              JOIN orvik_ven.item_pedido_lote l ON l.sequencial_item_pedido = i.sequencial_item_pedido
              WHERE i.sequencial_pedido = p.sequencial_pedido)
ORDER BY p.data_emissao, p.sequencial_pedido)SQL";

// The lots whose product differs from their item's stock entry, by product
// shipped, product entered and warehouse.
const char *const kItens = R"SQL(SELECT /*PRG# 3358*/ CAST(po.codigo_produto AS varchar) AS codigo_produto_origem,
       l.codigo_almoxarifado AS codigo_almoxarifado_origem, CAST(' ' AS varchar) AS id_endereco_origem,
       CAST(pd.codigo_produto AS varchar) AS codigo_produto_destino,
       l.codigo_almoxarifado AS codigo_almoxarifado_destino, CAST(' ' AS varchar) AS id_endereco_destino,
       COUNT(*) AS quantidade, SUM(l.peso) AS peso
FROM orvik_ven.pedido p
JOIN orvik_ven.item_pedido i ON i.sequencial_pedido = p.sequencial_pedido
JOIN orvik_ven.item_pedido_lote l ON l.sequencial_item_pedido = i.sequencial_item_pedido
JOIN orvik_ven.produto po ON po.sequencial_produto = l.sequencial_produto
JOIN orvik_ven.conta_corrente_produto c ON c.seq_conta_corrente = i.seq_conta_corrente_entrada
JOIN orvik_ven.produto pd ON pd.sequencial_produto = c.sequencial_produto
WHERE p.sequencial_romaneio = :id_reclassificacao AND CAST(:tipo AS varchar) = 'FAT'
GROUP BY po.codigo_produto, pd.codigo_produto, l.codigo_almoxarifado
HAVING po.codigo_produto <> pd.codigo_produto
ORDER BY po.codigo_produto, pd.codigo_produto, l.codigo_almoxarifado)SQL";

// Serves both queries, so each must keep the two parameter names. The kind is tested inside the
// SQL: a value other than 'FAT' is no error here, it just makes the query return no rows.
void abre(Query &q, const char *sql, double id, const QString &tipo)
{
    q.SQL.SetText(QString::fromUtf8(sql));
    q.ParamByName("id_reclassificacao").SetAsFloat(id);
    q.ParamByName("tipo").SetAsString(tipo);
    q.Open();
}

} // namespace

TReclassificacao::TReclassificacao(QObject *owner) : QObject(owner) {}

void TReclassificacao::Post_Reclassificacao(const QString &AId_Reclassificacao, const QString &AOperacao,
                                            QString &result, const QString &AJsonRetorno,
                                            const QString &ATipoReclassificacao)
{
    bool numero = false;
    double id = AId_Reclassificacao.trimmed().toDouble(&numero);
    if (!numero)
        id = 0;
    // EnviaWebhook is not involved yet, so failures of the checks, such as a database error, are
    // caught here and become the result text.
    try {
        // Nothing is read while the resource is off; a romaneio without a
        // sales order to report sends nothing.
        TConexao conexao;
        if (!conexao.RecursoHabilitado(QStringLiteral("KestrovaWebhooks"), QStringLiteral("Reclassificacao"))) {
            result = QStringLiteral("OK");
            return;
        }
        // This read only decides whether there is anything to send; its row is not used and the
        // query ends with the block.
        Query cabecalho;
        abre(cabecalho, kReclassificacao, id, ATipoReclassificacao);
        if (cabecalho.IsEmpty()) {
            result = QStringLiteral("OK");
            return;
        }
    } catch (const std::exception &e) {
        result = QString::fromUtf8(e.what());
        return;
    }
    // The callable captures the id and copies of both texts by value, so it does not depend on
    // this method's reference parameters, and it opens its own queries.
    result = EnviaWebhook(QStringLiteral("Reclassificacao"), AId_Reclassificacao, AOperacao, AJsonRetorno,
                          [id, tipo = ATipoReclassificacao, texto = AId_Reclassificacao] {
                              Query cabecalho;
                              abre(cabecalho, kReclassificacao, id, tipo);
                              // Lots are grouped, not listed: two lots of 10.5 and 12.0 shipped as
                              // product 100, entered as 200, from the same warehouse give one item
                              // with quantidade 2 and peso 22.5.
                              Query itens;
                              abre(itens, kItens, id, tipo);
                              // A header can exist without items: when the lots carry the same
                              // product as their stock entry, the HAVING clause drops each group.
                              // Unlike a missing sales order, which ends in "OK", this is raised
                              // as an error carrying the id as the caller typed it.
                              if (itens.IsEmpty())
                                  throw Error(tr("Não foi encontrado o item para a Reclassificacao informada: ") +
                                              texto);
                              // Only the first row is used: with several sales orders in the
                              // romaneio the header is the one issued earliest, while the items
                              // cover them all. Romaneio 812 has the documento "ROM812".
                              QJsonObject dados = purchase::RegistroJson(cabecalho);
                              QJsonArray lista;
                              for (itens.First(); !itens.Eof(); itens.Next())
                                  lista.append(purchase::RegistroJson(itens));
                              dados.insert("itens", lista);
                              return dados;
                          });
}
