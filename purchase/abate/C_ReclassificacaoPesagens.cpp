/*
 * Builds the grid in which the weighings of one lot get another species, typification or quality.
 * One query feeds the grid rows, and six smaller ones feed the lists that turn the codes in the
 * cells into descriptions. The constructor creates the queries first and the columns after them,
 * since the columns take the data sources by pointer. It sets no parameters and opens nothing: the
 * lot and the company have to be supplied before the rows and the classifications can be read.
 */
#include "purchase/abate/C_ReclassificacaoPesagens.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"

#include <QLayout>
#include <QStyle>

using namespace orvik;

namespace {

// One row per weighing of the lot, with the lot's dead counts by typification.
const char *const kPesagens = R"SQL(WITH par AS (
  SELECT l.id_lote_abate, l.data_encerramento, o.codigo_empresa, p.tipificacao_mortos, p.tipificacao_sequestro
  FROM orvik_pec.lote_abate l
  JOIN orvik_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
  LEFT JOIN orvik_pec.parametros p ON p.codigo_empresa = o.codigo_empresa
  WHERE l.id_lote_abate = :ID_LOTE_ABATE),
pes AS (
  SELECT c.*, ROW_NUMBER() OVER (ORDER BY c.id_carcaca_pesagem) AS ordem
  FROM orvik_pec.carcaca_pesagem c WHERE c.id_lote_abate = :ID_LOTE_ABATE)
SELECT /*PRG# 3394*/
       COALESCE((SELECT MIN(r.sequencia_abate) FROM orvik_pec.registro_abate r
                  WHERE r.id_carcaca_pesagem = c.id_carcaca_pesagem), c.ordem) AS seq,
       c.id_carcaca_pesagem, c.id_lote_abate,
       c.id_especie_gado AS especie_a, c.id_especie_gado || '-' || e.descricao AS descricao_especie,
       c.id_tipificacao_gado AS tipificacao_a, c.id_qualidade_carcaca AS qualidade_a, c.peso1 AS peso_a,
       c.id_tipificacao_gado_b AS tipificacao_b, c.id_qualidade_carcaca_b AS qualidade_b, c.peso2 AS peso_b,
       NVL(c.peso1, 0) + NVL(c.peso2, 0) AS peso_total, c.id_classificacao_pesagem AS classificacao,
       COUNT(*) OVER () AS "Pesadas",
       SUM(CASE WHEN c.id_tipificacao_gado = par.tipificacao_mortos THEN 1 ELSE 0 END) OVER ()
         AS quantidade_mortos_viagem,
       SUM(CASE WHEN c.id_tipificacao_gado = par.tipificacao_mortos THEN NVL(c.peso1, 0) + NVL(c.peso2, 0) ELSE 0 END)
         OVER () AS peso_mortos_viagem,
       SUM(CASE WHEN c.id_tipificacao_gado = par.tipificacao_sequestro THEN 1 ELSE 0 END) OVER ()
         AS quantidade_mortos_sequestro,
       SUM(CASE WHEN c.id_tipificacao_gado = par.tipificacao_sequestro THEN NVL(c.peso1, 0) + NVL(c.peso2, 0) ELSE 0 END)
         OVER () AS peso_mortos_sequestro,
       (SELECT NVL(SUM(lc.quantidade_morto), 0) FROM orvik_pec.lote_abate_curral lc
         WHERE lc.id_lote_abate = c.id_lote_abate) AS quantidade_morto,
       par.codigo_empresa, par.data_encerramento
FROM pes c
CROSS JOIN par
LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
ORDER BY seq, c.id_carcaca_pesagem)SQL";

} // namespace

TCF_ReclassificacaoPesagens::TCF_ReclassificacaoPesagens(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName("F_ReclassificacaoPesagens");
    resize(1120, 520);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Reclassificação Pesagens"));
    B_Confirmar = kit.Button(ToolBar1, "B_Confirmar", QT_TR_NOOP("&Confirmar Alterações"));
    B_Confirmar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    B_Encerrar = kit.Button(ToolBar1, "B_Encerrar", QT_TR_NOOP("&Encerrar Lote"));
    B_Encerrar->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    B_Sair->move(10000, 1);
    ToolBar1->Arrange();

    // SEQ is the lowest slaughter sequence registered for the carcass, or else its position by id
    // within the lot: the second carcass shows 2 if it has no registration. The dead counts and
    // weights are window sums over the whole lot, repeated on each row, so a filter added to the
    // statement would shrink them. Two carcasses of the dead typification weighing 120 + 118 and
    // 115 + null give a count of 2 and a weight of 353. A company without a parameter row still
    // gets its weighings, with these sums at 0.
    Q_Pesagens = kit.NewQuery("Q_Pesagens", kPesagens, &DS_Pesagens);
    // Its rows are written by the statements of the reclassification, never applied.
    Q_Pesagens->CachedUpdates = true;
    // A null ATIVO counts as active, here and in the typification and classification lists; the
    // quality list has no such filter.
    Q_Especie = kit.NewQuery("Q_Especie",
                             "SELECT /*PRG# 3394*/ id_especie_gado, descricao FROM orvik_pec.especie_gado "
                             "WHERE NVL(ativo, 1) = 1 ORDER BY descricao",
                             &DS_Especie);
    const char *tipificacoes = "SELECT /*PRG# 3394*/ id_tipificacao_gado, descricao FROM orvik_pec.tipificacao_gado "
                               "WHERE NVL(ativo, 1) = 1 ORDER BY descricao";
    // Each side has a list query of its own, although the statement is the same, so the two
    // columns do not share one cursor.
    Q_TipificacaoA = kit.NewQuery("Q_TipificacaoA", tipificacoes, &DS_TipificacaoA);
    Q_TipificacaoB = kit.NewQuery("Q_TipificacaoB", tipificacoes, &DS_TipificacaoB);
    const char *qualidades =
        "SELECT /*PRG# 3394*/ id_qualidade_carcaca, descricao FROM orvik_pec.qualidade_carcaca ORDER BY descricao";
    Q_QualidadeA = kit.NewQuery("Q_QualidadeA", qualidades, &DS_QualidadeA);
    Q_QualidadeB = kit.NewQuery("Q_QualidadeB", qualidades, &DS_QualidadeB);
    // CODIGO_EMPRESA has to be the company of the lot's order, which each row of Q_Pesagens
    // carries in its own CODIGO_EMPRESA. Sorting by PESO_INICIAL lists the classes by starting
    // weight rather than by name.
    Q_Classificacao = kit.NewQuery("Q_Classificacao",
                                   "SELECT /*PRG# 3394*/ id_classificacao_pesagem, descricao "
                                   "FROM orvik_pec.classificacao_pesagem "
                                   "WHERE codigo_empresa = :CODIGO_EMPRESA AND NVL(ativo, 1) = 1 ORDER BY peso_inicial",
                                   &DS_Classificacao);

    // The grid takes DS_Pesagens as it is now, and the lookups below do the same with their
    // sources, so a query created after this point would reach its column as a null pointer.
    cxGrid1 = kit.Grid(this, "cxGrid1", cxGrid1DBTableView1, "cxGrid1DBTableView1", DS_Pesagens);
    TcxGridTableView *v = cxGrid1DBTableView1;
    // Used for the columns the user edits: the cell keeps the code, shows the DESCRICAO of the
    // list row with that key, and is set to post a choice at once.
    auto lookup = [](TcxGridColumn *c, DataSource *lista, const char *chave) {
        c->SetLookup(lista, chave, "DESCRICAO");
        c->SetImmediatePost(true);
    };
    colSeq = kit.Column(v, "colSeq", "SEQ", QT_TR_NOOP("Seq."), 50);
    colEspecie = kit.Column(v, "colEspecie", "ESPECIE_A", QT_TR_NOOP("Espécie"), 130);
    lookup(colEspecie, DS_Especie, "ID_ESPECIE_GADO");
    colTipificacaoA = kit.Column(v, "colTipificacaoA", "TIPIFICACAO_A", QT_TR_NOOP("Tipificação"), 120);
    lookup(colTipificacaoA, DS_TipificacaoA, "ID_TIPIFICACAO_GADO");
    colQualidadeA = kit.Column(v, "colQualidadeA", "QUALIDADE_A", QT_TR_NOOP("Qualidade"), 110);
    lookup(colQualidadeA, DS_QualidadeA, "ID_QUALIDADE_CARCACA");
    colPesoA = kit.Column(v, "colPesoA", "PESO_A", QT_TR_NOOP("Peso Banda A"), 95);
    colTipificacaoB = kit.Column(v, "colTipificacaoB", "TIPIFICACAO_B", QT_TR_NOOP("Tipificação"), 120);
    lookup(colTipificacaoB, DS_TipificacaoB, "ID_TIPIFICACAO_GADO");
    colQualidadeB = kit.Column(v, "colQualidadeB", "QUALIDADE_B", QT_TR_NOOP("Qualidade"), 110);
    lookup(colQualidadeB, DS_QualidadeB, "ID_QUALIDADE_CARCACA");
    colPesoB = kit.Column(v, "colPesoB", "PESO_B", QT_TR_NOOP("Peso Banda B"), 95);
    colPesoTotal = kit.Column(v, "colPesoTotal", "PESO_TOTAL", QT_TR_NOOP("Peso Total"), 90);
    colClassificacao = kit.Column(v, "colClassificacao", "CLASSIFICACAO", QT_TR_NOOP("Classificação Pesagem"), 150);
    // Set directly instead of through the helper because this column is not edited, so it needs no
    // immediate post.
    colClassificacao->SetLookup(DS_Classificacao, "ID_CLASSIFICACAO_PESAGEM", "DESCRICAO");
    // Leaves species, typification and quality open to editing. The weights are only shown, and so
    // are the total and the sequence, which the SELECT calculates.
    for (TcxGridColumn *c : {colSeq, colPesoA, colPesoB, colPesoTotal, colClassificacao})
        c->SetEditing(false);
    layout()->addWidget(cxGrid1);
}
