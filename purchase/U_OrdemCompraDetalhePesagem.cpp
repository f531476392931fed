// The weighing data of the lot in focus: its header for the weighing sheets,
// and an item's class tolerance applied to the lot's carcasses.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"

#include <QList>

using namespace orvik;

void TF_OrdemCompraDetalhe::AbrePesagemCarcaca()
{
    // Closed first because the query may still be open on another lot; the new lot number takes
    // effect when it is opened again.
    Query &q = *Q_PesagemCarcaca;
    q.Close();
    q.ParamByName("ID_LOTE_ABATE").SetAsFloat(loteAtual());
    q.Open();
}

// Uses the tolerance record the query stands on, and does nothing when there is none or no lot is
// in focus.
void TF_OrdemCompraDetalhe::AtualizaCarcaca_Pesagem()
{
    Query &t = *Q_ConsultaTolerancia;
    if (!t.Active()) {
        t.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
        t.Open();
    }
    if (t.IsEmpty() || loteAtual() == 0)
        return;
    // Carcasses already moved by a tolerance are not moved again.
    Query pesagens;
    // The heaviest carcasses go first, with the id breaking ties so that the choice is repeatable.
    // With a tolerance of 2 and carcasses of 250, 240 and 230, peso1 and peso2 added, the 250 and
    // the 240 change class.
    pesagens.SQL.SetText("SELECT /*PRG# 3362*/ c.id_carcaca_pesagem FROM orvik_pec.carcaca_pesagem c "
                         "WHERE c.id_lote_abate = :lote AND c.id_classificacao_pesagem = :de "
                         "AND c.id_especie_gado = :especie AND NVL(c.modificado, 0) <> 1 "
                         "ORDER BY NVL(c.peso1, 0) + NVL(c.peso2, 0) DESC, c.id_carcaca_pesagem "
                         "LIMIT CAST(:quantidade AS integer)");
    pesagens.ParamByName("lote").SetAsFloat(loteAtual());
    pesagens.ParamByName("de").SetValue(t.FieldByName("DE_CLASSIFICACAO").Value());
    pesagens.ParamByName("especie").SetValue(t.FieldByName("ID_ESPECIE_GADO").Value());
    pesagens.ParamByName("quantidade").SetAsInteger(t.FieldByName("QUANTIDADE_TOLERANCIA").AsInteger());
    pesagens.Open();
    QList<double> chaves;
    for (; !pesagens.Eof(); pesagens.Next())
        chaves << pesagens.FieldByName("ID_CARCACA_PESAGEM").AsFloat();
    // The keys were gathered before the first update, so the rows being changed no longer feed the
    // selection. Commit is reached once the whole loop has run.
    Transaction tx(*header().GetDatabase());
    for (double chave : chaves)
        purchase::executa("UPDATE /*PRG# 3362*/ orvik_pec.carcaca_pesagem SET id_classificacao_pesagem = :para, "
                          "modificado = 1 WHERE id_carcaca_pesagem = :chave",
                          {{"para", t.FieldByName("PARA_CLASSIFICACAO").Value()}, {"chave", chave}});
    tx.Commit();
}
