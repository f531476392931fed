// The order's copies of its company's discount table: made and removed with
// the items of their species, added in bulk, changed one at a time.
#include "purchase/U_OrdemCompraDetalhe.h"

#include "framework/db/Database.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/Transaction.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalheInsereTabelaDesconto.h"
#include "purchase/U_TabelaDescontoDetalhe.h"

using namespace orvik;

// Closes and reopens the query with the current order number, so copies written straight to the
// table by the inserts below reach the grid. The formats are set after each Open: two decimals for
// the percentage, three for the weights.
void TF_OrdemCompraDetalhe::AbreTabelaDesconto()
{
    Query &q = *Q_TabelaDesconto;
    q.Close();
    q.ParamByName("ID_ORDEM_COMPRA_GADO").SetAsFloat(numero("Número Ordem Compra"));
    q.Open();
    q.FieldByName("PERCENTUAL_DESCONTO").DisplayFormat = "##,###,##0.00";
    q.FieldByName("PESO_INICIAL").DisplayFormat = "##,###,##0.000";
    q.FieldByName("PESO_FINAL").DisplayFormat = "##,###,##0.000";
}

// Copies one discount row with a single INSERT ... SELECT, taking the percentage the company's
// table holds at that moment. The NOT EXISTS makes a second call for the same order and discount
// insert no row, and an id absent from tabela_desconto inserts none either.
void TF_OrdemCompraDetalhe::InsereCopiaTabelaDesconto(double idTabelaDesconto)
{
    purchase::executa(
        "INSERT INTO /*PRG# 3362*/ orvik_pec.ordem_compra_tabela_desconto (id_oc_tabela_desconto, id_tabela_desconto, "
        "id_ordem_compra_gado, percentual_desconto, data_criacao, usuario_criacao) "
        "SELECT nextval('orvik_pec.sq_ordem_compra_tabela_descont'), t.id_tabela_desconto, :ordem, "
        "t.percentual_desconto, LOCALTIMESTAMP(0), session_user FROM orvik_pec.tabela_desconto t "
        "WHERE t.id_tabela_desconto = :id AND NOT EXISTS (SELECT 1 FROM orvik_pec.ordem_compra_tabela_desconto o "
        "WHERE o.id_ordem_compra_gado = :ordem AND o.id_tabela_desconto = t.id_tabela_desconto)",
        {{"ordem", numero("Número Ordem Compra")}, {"id", idTabelaDesconto}});
}

// Finds the discounts of the species and company through their weighing class, leaving out those
// the order already has, and inserts one copy for each. If discounts 4, 7 and 9 match and the
// order holds 7, only 4 and 9 are added. No transaction is opened here.
void TF_OrdemCompraDetalhe::InsereTabelaDescontoEspecie(double ordem, double especie, double empresa)
{
    Query q;
    q.SQL.SetText("SELECT /*PRG# 3362*/ t.id_tabela_desconto FROM orvik_pec.tabela_desconto t "
                  "JOIN orvik_pec.classificacao_pesagem c ON c.id_classificacao_pesagem = t.id_classificacao_pesagem "
                  "WHERE c.id_especie_gado = :especie AND t.codigo_empresa = :empresa "
                  "AND NOT EXISTS (SELECT 1 FROM orvik_pec.ordem_compra_tabela_desconto o "
                  "WHERE o.id_ordem_compra_gado = :ordem AND o.id_tabela_desconto = t.id_tabela_desconto) "
                  "ORDER BY t.id_tabela_desconto");
    q.ParamByName("especie").SetAsFloat(especie);
    q.ParamByName("empresa").SetAsFloat(empresa);
    q.ParamByName("ordem").SetAsFloat(ordem);
    q.Open();
    // This insert has no duplicate check of its own and relies on the NOT EXISTS of the query
    // above.
    for (; !q.Eof(); q.Next())
        purchase::executa(
            "INSERT INTO /*PRG# 3362*/ orvik_pec.ordem_compra_tabela_desconto (id_oc_tabela_desconto, "
            "id_tabela_desconto, id_ordem_compra_gado, percentual_desconto, data_criacao, usuario_criacao) "
            "SELECT nextval('orvik_pec.sq_ordem_compra_tabela_descont'), t.id_tabela_desconto, :ordem, "
            "t.percentual_desconto, LOCALTIMESTAMP(0), session_user FROM orvik_pec.tabela_desconto t "
            "WHERE t.id_tabela_desconto = :id",
            {{"ordem", ordem}, {"id", q.Fields(0).AsFloat()}});
}

// The item being removed is excluded from the check, so the answer is the same whether its row is
// still there or already deleted. With items 1 and 2 of one species, removing 1 finds 2 and keeps
// the copies; removing 2 afterwards finds nothing and deletes them.
void TF_OrdemCompraDetalhe::RemoveTabelaDescontoEspecie(double item, double ordem, double especie, double empresa)
{
    // Another item of the species keeps its copies.
    if (!SelectValue("SELECT /*PRG# 3362*/ 1 FROM orvik_pec.item_ordem_compra_gado i "
                     "WHERE i.id_ordem_compra_gado = :ordem AND i.id_especie_gado = :especie "
                     "AND i.id_item_ordem_compra_gado <> :item LIMIT 1",
                     {{"ordem", ordem}, {"especie", especie}, {"item", item}})
             .isNull())
        return;
    // Uses the same species and company conditions as the insert, so copies of other species or
    // companies stay. Percentages changed in the deleted copies are lost with them.
    purchase::executa("DELETE /*PRG# 3362*/ FROM orvik_pec.ordem_compra_tabela_desconto o "
                      "USING orvik_pec.tabela_desconto t, orvik_pec.classificacao_pesagem c "
                      "WHERE o.id_ordem_compra_gado = :ordem AND t.id_tabela_desconto = o.id_tabela_desconto "
                      "AND c.id_classificacao_pesagem = t.id_classificacao_pesagem AND c.id_especie_gado = :especie "
                      "AND t.codigo_empresa = :empresa",
                      {{"ordem", ordem}, {"especie", especie}, {"empresa", empresa}});
}

void TF_OrdemCompraDetalhe::btnIncluirTabelaDescontoClick(QObject *)
{
    if (!btnIncluirTabelaDesconto->isEnabled())
        return;
    auto *d = CreateForm<TF_OrdemCompraDetalheInsereTabelaDesconto>(this);
    // Frees the form on every way out, also when an exception leaves ShowModal.
    struct Libera {
        TF_OrdemCompraDetalheInsereTabelaDesconto *d;
        ~Libera() { d->Free(); }
    } libera{d};
    d->vOrdemCompra = numero("Número Ordem Compra");
    d->vCodigoEmpresa = numero("Empresa");
    // One write per row: a failing row stops the run, the rows before it stay.
    d->InsereCopia = [this](double id) {
        Transaction tx(*header().GetDatabase());
        InsereCopiaTabelaDesconto(id);
        tx.Commit();
    };
    d->ShowModal();
    // Reloads whatever the dialog's outcome, because rows may have been committed before a run
    // stopped.
    AbreTabelaDesconto();
}

void TF_OrdemCompraDetalhe::btnAlterarTabelaDescontoClick(QObject *)
{
    // The double-click on the grid calls this method directly, so the button's enabled state has
    // to be tested here to hold for both ways in. An empty query has no row to change.
    if (!btnAlterarTabelaDesconto->isEnabled() || Q_TabelaDesconto->IsEmpty())
        return;
    auto *d = CreateForm<TF_TabelaDescontoDetalhe>(this);
    struct Libera {
        TF_TabelaDescontoDetalhe *d;
        ~Libera() { d->Free(); }
    } libera{d};
    d->Grava1->setVisible(false);
    d->B_Novo->setVisible(false);
    d->AlteraRegistro(*Q_TabelaDesconto);
    AbreTabelaDesconto();
}

void TF_OrdemCompraDetalhe::tbvTabelaDescontoDblClick(QObject *Sender)
{
    btnAlterarTabelaDescontoClick(Sender);
}

// Disabling the change button also turns off the grid's double-click, which ends in the same
// handler.
void TF_OrdemCompraDetalhe::AtivaBotoesTabelaDesconto(bool ligados)
{
    btnIncluirTabelaDesconto->setEnabled(ligados);
    btnAlterarTabelaDesconto->setEnabled(ligados);
}

void TF_OrdemCompraDetalhe::LigaTabelaDesconto()
{
    btnIncluirTabelaDesconto->OnClick = [this](QObject *s) { btnIncluirTabelaDescontoClick(s); };
    btnAlterarTabelaDesconto->OnClick = [this](QObject *s) { btnAlterarTabelaDescontoClick(s); };
    tbvTabelaDesconto->OnCellDblClick = [this](TcxGridTableView &v, TcxGridColumn *) { tbvTabelaDescontoDblClick(&v); };
    // A changed percentage counts in the lot's totals at once.
    Q_TabelaDesconto->AfterPost = [this](Query &) { AbreTotaisLote(); };
}
