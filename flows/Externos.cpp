/*
 * Inserts cattle receipts and title payments straight into the tables with SQL, each inside a
 * transaction on the "Data_Base" connection, and returns the id of the new main row. A receipt
 * takes its ids from sequences before inserting, because the child rows need the parent's id. The
 * commit comes after the last statement, so the rows of one receipt and the order's new status
 * become visible together.
 */
#include "flows/Externos.h"

#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"

#include <QVariantMap>

#include <cmath>

using orvik::SelectValue;

namespace flows {

namespace {

// A value drawn from a sequence is not given back when a transaction rolls back, so gaps in these
// ids are normal.
int proximo(const char *sequencia)
{
    return SelectValue(QStringLiteral("SELECT nextval('%1')").arg(QLatin1String(sequencia))).toInt();
}

// Values are bound by name, so the map's key order does not matter, but the keys must match the
// parameter names in the text.
void executa(const QString &sql, const QVariantMap &params)
{
    orvik::Query q;
    q.SQL.SetText(sql);
    for (auto p = params.cbegin(); p != params.cend(); ++p)
        q.ParamByName(p.key()).SetValue(p.value());
    q.ExecSQL();
}

// The result of Find is dereferenced at once, so the connection must be registered under this name
// before either function runs.
orvik::Database &biblioteca() { return *orvik::Database::Find(QStringLiteral("Data_Base")); }

} // namespace

int RegistraRecebimentoGado(int ordem, int lote, const QList<CabecasRecebidas> &cabecas, const QString &curral,
                            const QString &notaProdutor, double valorNota, const QString &chaveAcesso)
{
    orvik::Transaction tx(biblioteca());
    const int recebimento = proximo("orvik_pec.sq_recebimento_gado");
    // Farm and owner are copied from the order, which keeps the receipt consistent with it. Being
    // an INSERT from a SELECT, it adds no row when the order does not exist.
    executa("INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_propriedade_rural, "
            "id_entidade_proprietario, data_recebimento, data_emissao) "
            "SELECT :RECEBIMENTO, o.id_ordem_compra_gado, o.id_propriedade_rural, o.id_entidade_proprietario, "
            "LOCALTIMESTAMP(0), CURRENT_DATE FROM orvik_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = :ORDEM",
            {{"RECEBIMENTO", recebimento}, {"ORDEM", ordem}});
    for (const CabecasRecebidas &c : cabecas) {
        // Drawn beforehand because two rows need it: the receipt item and the pen row that ties
        // this item to the lot. The pen row's heads are what ItensDaNota later sums as received.
        const int item = proximo("orvik_pec.sq_item_recebimento_gado");
        executa("INSERT INTO orvik_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, "
                "id_especie_gado, quantidade) VALUES (:ITEM, :RECEBIMENTO, :ESPECIE, :CABECAS)",
                {{"ITEM", item}, {"RECEBIMENTO", recebimento}, {"ESPECIE", c.especie}, {"CABECAS", c.cabecas}});
        executa("INSERT INTO orvik_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, "
                "numero_curral, quantidade) VALUES (nextval('orvik_pec.sq_lote_abate_curral'), :LOTE, :ITEM, :CURRAL, "
                ":CABECAS)",
                {{"LOTE", lote}, {"ITEM", item}, {"CURRAL", curral}, {"CABECAS", c.cabecas}});
    }
    const int notaProdutorId = proximo("orvik_pec.sq_nota_fiscal_produtor");
    // An empty access key decides three columns together: 'NFP', model 4 and a null key; otherwise
    // they are 'NFe', 5 and the key itself.
    executa("INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_lote_abate, "
            "id_propriedade_rural, id_entidade, numero_nota, serie, data_emissao, data_entrada, valor_total, especie, "
            "modelo_documento_fiscal, chave_acesso) "
            "SELECT :NOTA, o.id_ordem_compra_gado, :LOTE, o.id_propriedade_rural, "
            "o.id_entidade_proprietario, :NUMERO, '1', CURRENT_DATE, CURRENT_DATE, :VALOR, :ESPECIE, :MODELO, :CHAVE "
            "FROM orvik_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = :ORDEM",
            {{"NOTA", notaProdutorId},
             {"LOTE", lote},
             {"NUMERO", notaProdutor},
             {"VALOR", valorNota},
             {"ESPECIE", chaveAcesso.isEmpty() ? QStringLiteral("NFP") : QStringLiteral("NFe")},
             {"MODELO", chaveAcesso.isEmpty() ? 4 : 5},
             {"CHAVE", chaveAcesso.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(chaveAcesso)},
             {"ORDEM", ordem}});
    // The note's items: its heads by species, its value shared by heads (the last item takes the cents).
    int cabecasNota = 0;
    // The total is needed before any share can be computed. With no heads listed, both loops are
    // skipped and nothing is divided.
    for (const CabecasRecebidas &c : cabecas)
        cabecasNota += c.cabecas;
    double restante = valorNota;
    for (qsizetype i = 0; i < cabecas.size(); ++i) {
        // 1000.00 over three species of one head each gives 333.33, 333.33 and, for the last, the
        // remaining 333.34, so the items add up to the note.
        const double valor =
            i + 1 == cabecas.size() ? restante : std::round(valorNota * cabecas[i].cabecas / cabecasNota * 100) / 100;
        restante -= valor;
        // The last share comes from repeated subtraction of doubles and may carry a tiny residue;
        // the ROUND on numeric stores it as whole cents.
        executa("INSERT INTO orvik_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, "
                "id_especie_gado, quantidade, valor_total) VALUES (nextval('orvik_pec.sq_item_nota_fiscal_produtor'), "
                ":NOTA, :ESPECIE, :CABECAS, ROUND(CAST(:VALOR AS numeric), 2))",
                {{"NOTA", notaProdutorId}, {"ESPECIE", cabecas[i].especie}, {"CABECAS", cabecas[i].cabecas},
                 {"VALOR", valor}});
    }
    // The received order is the yard's to mark.
    executa("UPDATE orvik_pec.ordem_compra_gado SET situacao = 'RE' WHERE id_ordem_compra_gado = :ORDEM", {{"ORDEM", ordem}});
    tx.Commit();
    return recebimento;
}

// An `instrucao` of 0 means a payment without instruction and is stored as null, which keeps it
// out of the instruction test in Pagamentos.
int RegistraPagamento(int titulo, double valor, const QDate &data, int instrucao)
{
    orvik::Transaction tx(biblioteca());
    // RETURNING hands back the generated id from the insert itself, which is why a statement that
    // writes goes through SelectValue.
    const int pagamento = SelectValue("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, usuario, "
                                      "valor_pago, id_titulo_pagar_modalidade) VALUES (:TITULO, :DATA, session_user, "
                                      ":VALOR, :INSTRUCAO) RETURNING id_pagamento_titulo",
                                      {{"TITULO", titulo}, {"DATA", data}, {"VALOR", valor},
                                       {"INSTRUCAO", instrucao ? QVariant(instrucao) : QVariant()}})
                              .toInt();
    tx.Commit();
    return pagamento;
}

} // namespace flows
