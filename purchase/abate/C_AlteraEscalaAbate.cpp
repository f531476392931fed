/*
 * Builds the slaughter schedule window: it gives the inherited MainTable and UPD_MainTable their
 * SQL, creates the queries for lines, totals and parameters, and then lays out filter, grid and
 * footer from top to bottom. The constructor opens no query and binds no parameter; DATA, EMPRESA
 * and LINHA have to be set before the lots and totals are read. The lots and the totals repeat the
 * same date, company and line filter, so a change to one must be made in the other or the footer
 * stops matching the grid.
 */
#include "purchase/abate/C_AlteraEscalaAbate.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DBText.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/ToolBar.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The lots of one slaughter date whose orders are of the line's company and
// of the line (0: every line), with their pens, rancher, species, heads
// allocated (or ordered while none is) and heads by species kind.
const char *const kLotes = R"SQL(SELECT * FROM (
SELECT /*PRG# 3392*/ y.*,
       SUM(y.quantidade_touro) OVER () AS quantidade_touro_total,
       SUM(y.quantidade_ovinos) OVER () AS quantidade_ovinos_total,
       SUM(y.quantidade_boi) OVER () AS quantidade_boi_total,
       SUM(y.quantidade_vaca) OVER () AS quantidade_vaca_total,
       SUM(y.quantidade_touro + y.quantidade_boi + y.quantidade_vaca) OVER () AS quantidade_total,
       SUM(y.quantidade_prevista) OVER () AS quantidade_prevista_total
FROM (
SELECT l.id_lote_abate, l.id_ordem_compra_gado, l.data_abate AS data, l.sequencia, l.numero_lote,
       l.situacao_lote, l.data_inicio, l.data_fim, l.observacoes, NVL(l.rastreado, 0) AS rastreado,
       CASE WHEN NVL(l.rastreado, 0) = 1 THEN 'Sim' ELSE 'Não' END AS lote_rastreao,
       l.data_fechamento,
       SUBSTR(pkg_lote_abate.currais(l.id_lote_abate), 1, 40) AS curral,
       COALESCE(SUBSTR(pkg_lote_abate.propriedade_rural_lote(l.id_lote_abate), 1, 200),
                pkg_lote_abate.propriedade_rural(o.id_ordem_compra_gado), pr.descricao) AS procedencia,
       COALESCE(pkg_lote_abate.nome_pecuarista_lote(l.id_lote_abate),
                pkg_lote_abate.nome_pecuarista(o.id_ordem_compra_gado),
                CASE WHEN o.id_entidade_proprietario IS NULL THEN ass.nome END, dono.nome) AS pecuarista,
       SUBSTR(pkg_especie_gado.especie_gado(o.id_ordem_compra_gado, NULL, l.id_lote_abate), 1, 200) AS especie,
       NVL(a.quantidade, 0) AS quantidade,
       CASE WHEN NVL(a.quantidade, 0) = 0
            THEN (SELECT NVL(SUM(i.quantidade), 0) FROM orvik_pec.item_ordem_compra_gado i
                   WHERE i.id_ordem_compra_gado = o.id_ordem_compra_gado)
            ELSE a.quantidade END AS quantidade_prevista,
       NVL(a.touro, 0) AS quantidade_touro, NVL(a.ovinos, 0) AS quantidade_ovinos,
       NVL(a.boi, 0) AS quantidade_boi, NVL(a.vaca, 0) AS quantidade_vaca,
       COALESCE(SUBSTR(o.observacao_recebimento, 1, 250),
                SUBSTR(pkg_lote_abate.observacao_currais(l.id_lote_abate), 1, 70)) AS observacao_recebimento,
       pr.descricao AS propriedade_rural, o.codigo_empresa
FROM orvik_pec.lote_abate l
JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
LEFT JOIN orvik_pec.propriedade_rural pr ON pr.id_propriedade_rural = o.id_propriedade_rural
LEFT JOIN orvik_ven.entidade ass ON ass.id_entidade = o.id_entidade_acessor
LEFT JOIN orvik_ven.entidade dono ON dono.id_entidade = o.id_entidade_proprietario
LEFT JOIN LATERAL (
  SELECT SUM(lc.quantidade) AS quantidade,
         SUM(CASE WHEN e.sexo = 'M' AND e.descricao = 'TOURO' THEN lc.quantidade END) AS touro,
         SUM(CASE WHEN e.sexo = 'M' AND e.descricao = 'OVINOS' THEN lc.quantidade END) AS ovinos,
         SUM(CASE WHEN e.sexo = 'M' AND e.descricao NOT IN ('TOURO', 'OVINOS') THEN lc.quantidade END) AS boi,
         SUM(CASE WHEN e.sexo = 'F' THEN lc.quantidade END) AS vaca
  FROM orvik_pec.lote_abate_curral lc
  JOIN orvik_pec.item_recebimento_gado ir ON ir.id_item_recebimento_gado = lc.id_item_recebimento_gado
  JOIN orvik_pec.recebimento_gado r ON r.id_recebimento_gado = ir.id_recebimento_gado
  LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = ir.id_especie_gado
  WHERE lc.id_lote_abate = l.id_lote_abate AND r.id_ordem_compra_gado = o.id_ordem_compra_gado) a ON TRUE
WHERE l.data_abate = :DATA AND o.codigo_empresa = :EMPRESA
  AND (o.id_linha_producao = :LINHA OR :LINHA = 0)) y) X
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY sequencia, numero_lote)SQL";

// Allocated heads of the day by sex, and the forecast of the listed lots.
const char *const kTotais = R"SQL(SELECT /*PRG# 3392*/
       NVL(SUM(CASE WHEN e.sexo = 'M' THEN lc.quantidade END), 0) AS total_boi,
       NVL(SUM(CASE WHEN e.sexo = 'F' THEN lc.quantidade END), 0) AS total_vaca,
       NVL(SUM(lc.quantidade), 0) AS total_geral
FROM orvik_pec.lote_abate l
JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
JOIN orvik_pec.lote_abate_curral lc ON lc.id_lote_abate = l.id_lote_abate
JOIN orvik_pec.item_recebimento_gado ir ON ir.id_item_recebimento_gado = lc.id_item_recebimento_gado
LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = ir.id_especie_gado
WHERE l.data_abate = :DATA AND o.codigo_empresa = :EMPRESA
  AND (o.id_linha_producao = :LINHA OR :LINHA = 0))SQL";

// Active slaughter lines of the companies the user may use, the current company's first.
const char *const kLinhas = R"SQL(SELECT /*PRG# 3392*/ l.id_linha_producao, l.descricao, l.codigo_empresa
FROM orvik_pcp.linha_producao l
WHERE l.ativa = 1 AND l.tipo_processo = 'M' AND orvik.permissao_empresa(l.codigo_empresa) = 1
ORDER BY CASE WHEN l.codigo_empresa = pkg_orvik.get_empresa() THEN 0 ELSE 1 END, l.descricao)SQL";

} // namespace

// The base constructor runs first and must already have made MainTable, UPD_MainTable, the tool
// buttons and the layout used here. The data sources are also needed before the widgets that bind
// to them, so the queries are created ahead of the panels. The insert set below selects from the
// order itself: an order id that matches nothing inserts no row, and an order that already has two
// lots gets numero_lote "3".
TCF_AlteraEscalaAbate::TCF_AlteraEscalaAbate(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName("F_OrdemCompraAlteraEscalaAbate");
    resize(1000, 560);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Altera Escala de Abate"));

    // The window sums carry the total of the whole result on each row, after the date, company and
    // line filter. Males count as touro or ovinos by the species description and otherwise as boi;
    // females count as vaca. quantidade_total adds touro, boi and vaca and leaves ovinos out.
    MainTable->SQL.SetText(kLotes);
    // The writes take only the key, the place, the date and the order; the
    // place is given by the database under its lock, the company and line
    // come from the order.
    UPD_MainTable->InsertSQL.SetText(
        "INSERT INTO /*PRG# 3392*/ orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data_abate, "
        "sequencia, codigo_empresa, id_linha_producao, numero_lote, rastreado) "
        "SELECT :ID_LOTE_ABATE, o.id_ordem_compra_gado, CAST(:DATA AS date), "
        "pkg_lote_abate.proxima_sequencia(CAST(:DATA AS date), o.codigo_empresa, o.id_linha_producao), "
        "o.codigo_empresa, o.id_linha_producao, "
        "CAST((SELECT COUNT(*) + 1 FROM orvik_pec.lote_abate x WHERE x.id_ordem_compra_gado = o.id_ordem_compra_gado) "
        "AS varchar), 0 FROM orvik_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO");
    // Insert and delete are the only statements given here; there is none for changing a row, in
    // line with the hidden B_Altera.
    UPD_MainTable->DeleteSQL.SetText(
        "DELETE /*PRG# 3392*/ FROM orvik_pec.lote_abate WHERE id_lote_abate = :OLD_ID_LOTE_ABATE");
    Q_Empresa = kit.NewQuery("Q_Empresa", kLinhas, &DS_Empresa);
    // Counts only heads allocated to pens, so a lot without allocation adds nothing. Being an
    // aggregate without grouping, it returns one row of zeros on a day without lots.
    Q_Totais = kit.NewQuery("Q_Totais", kTotais, &DS_Totais);
    // The NVL covers a null column only: a company without a row in parametros gives an empty
    // result, not 0.
    Q_Parametros = kit.NewQuery("Q_Parametros",
                                "SELECT /*PRG# 3392*/ NVL(fechamento_escala_abate, 0) AS fechamento_escala_abate "
                                "FROM orvik_pec.parametros WHERE codigo_empresa = :EMPRESA");

    B_Altera->hide();
    B_Print->hide();

    // The cast is unchecked and relies on the base window having a QVBoxLayout; the stretch factor
    // passed to addLayout below needs a box layout.
    auto *corpo = static_cast<QVBoxLayout *>(layout());
    Panel1 = kit.Make<QFrame>(this, "Panel1");
    FormRows topo(kit, Panel1);
    // Add creates the widget and fills the member passed to it, which is why the lookup can be set
    // up right after.
    topo.Row(QT_TR_NOOP("Linha Produção")).Add(DBLookupComboBox1, "DBLookupComboBox1", 260);
    // The user sees DESCRICAO while the value held is ID_LINHA_PRODUCAO, the id that the LINHA
    // filter compares.
    DBLookupComboBox1->SetListSource(DS_Empresa);
    DBLookupComboBox1->SetKeyField("ID_LINHA_PRODUCAO");
    DBLookupComboBox1->SetListField("DESCRICAO");
    topo.Row(QT_TR_NOOP("Data do Abate")).Add(cxDateEdit1, "cxDateEdit1", 110);
    topo.End();
    corpo->addWidget(Panel1);

    auto *meio = new QHBoxLayout;
    // The stretch of 1 gives spare height to the grid row; the filter panel and the footer, added
    // without stretch, keep their size.
    corpo->addLayout(meio, 1);
    // Also fills cxGrid1DBTableView1, so the view must not be used before this call.
    cxGrid1 = kit.Grid(this, "cxGrid1", cxGrid1DBTableView1, "cxGrid1DBTableView1", DS_MainTable);
    TcxGridTableView *v = cxGrid1DBTableView1;
    // Cells are read-only; the kill order is meant to change through the two arrow buttons.
    v->SetEditing(false);
    // Field names here and below must match the column aliases of the lots query.
    cxGrid1Sequencia = kit.Column(v, "cxGrid1Sequencia", "SEQUENCIA", QT_TR_NOOP("Sequência"), 70);
    cxGrid1Lote = kit.Column(v, "cxGrid1Lote", "NUMERO_LOTE", QT_TR_NOOP("Lote"), 60);
    cxGrid1Curral = kit.Column(v, "cxGrid1Curral", "CURRAL", QT_TR_NOOP("Curral"), 90);
    cxGrid1OrdemCompra = kit.Column(v, "cxGrid1OrdemCompra", "ID_ORDEM_COMPRA_GADO", QT_TR_NOOP("O. Compra"), 75);
    // The name is the first one found: the lot's, the order's, the id_entidade_acessor entity's
    // but only when the order has no owner, then the owner's.
    cxGrid1Pecuarista = kit.Column(v, "cxGrid1Pecuarista", "PECUARISTA", QT_TR_NOOP("Pecuarista"), 180);
    // Shows the order's receiving note, cut at 250 characters, or failing that the note of the
    // pens, cut at 70.
    cxGrid1Observacao = kit.Column(v, "cxGrid1Observacao", "OBSERVACAO_RECEBIMENTO", QT_TR_NOOP("Observação"), 150);
    cxGrid1Especie = kit.Column(v, "cxGrid1Especie", "ESPECIE", QT_TR_NOOP("Espécie"), 110);
    // Heads ordered until some are allocated, then the allocated ones: items of 40 and 25 show 65
    // at first, and 30 once 30 heads are in pens.
    cxGrid1QuantidadePrevista =
        kit.Column(v, "cxGrid1QuantidadePrevista", "QUANTIDADE_PREVISTA", QT_TR_NOOP("Qtd. Prevista"), 85);
    cxGrid1Quantidade = kit.Column(v, "cxGrid1Quantidade", "QUANTIDADE", QT_TR_NOOP("Quantidade"), 80);
    // Hands the view to the inherited cxGridTV pointer, which has to refer to this grid's view.
    cxGridTV = v;
    meio->addWidget(cxGrid1, 1);
    auto *lado = new QVBoxLayout;
    // The button numbers do not follow the layout: SpeedButton3 stands above SpeedButton1. No
    // click is connected in this constructor.
    SpeedButton3 = new SpeedButton(this, "SpeedButton3");
    SpeedButton3->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    kit.Hint(SpeedButton3, QT_TR_NOOP("Adianta Ordem de Abate do Lote Selecinado"));
    SpeedButton1 = new SpeedButton(this, "SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    kit.Hint(SpeedButton1, QT_TR_NOOP("Retarda a Sequência de Abate do Lote Selecionado"));
    lado->addWidget(SpeedButton3);
    lado->addWidget(SpeedButton1);
    // Takes up the space below the buttons, which keeps both at the top beside the grid.
    lado->addStretch(1);
    meio->addLayout(lado);

    Panel2 = kit.Make<QFrame>(this, "Panel2");
    Panel2->setFrameShape(QFrame::StyledPanel);
    FormRows rodape(kit, Panel2);
    // Counts by sex alone, so bulls and male sheep are included: 10 TOURO, 5 male OVINOS and 80
    // other males show 95 here, while quantidade_boi_total is 80.
    rodape.Row(QT_TR_NOOP("Bois"))
        .Add(DBText_TotalBoi, "DBText_TotalBoi", Bind{DS_Totais, "TOTAL_BOI"}, 80);
    rodape.Row(QT_TR_NOOP("Vacas"))
        .Add(DBText_TotalVaca, "DBText_TotalVaca", Bind{DS_Totais, "TOTAL_VACA"}, 80);
    // Comes from the lots, not from Q_Totais. The sum is the same on each row, so it does not
    // change with the selected lot: forecasts of 65 and 30 show 95 on both.
    rodape.Row(QT_TR_NOOP("Total Previsto"))
        .Add(DBText_TotalPrevisto, "DBText_TotalPrevisto", Bind{DS_MainTable, "QUANTIDADE_PREVISTA_TOTAL"}, 80);
    // Includes allocated heads whose species has no sex recorded, so it can exceed the sum of Bois
    // and Vacas.
    rodape.Row(QT_TR_NOOP("Total de Gado"))
        .Add(DBText_TotalGeral, "DBText_TotalGeral", Bind{DS_Totais, "TOTAL_GERAL"}, 80);
    rodape.End();
    corpo->addWidget(Panel2);
}
