/*
 * Builds the editor of one order bonus: header fields bound to a data source handed in by the
 * caller, and below them a grid of lot bonuses with its own query and update statements. The
 * header therefore edits the list's current row directly, while the lot rows are read separately
 * by ID_BONUS_PECUARISTA, which has to be set before Q_BonusLote is opened. The queries are
 * created before the controls because the grid binds to DS_BonusLote.
 */
#include "settlement/C_BonusDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/FormKit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The lot bonuses of an order bonus; the justification shows its first 100 characters.
const char *const kBonusLote = R"SQL(SELECT /*PRG# 8411*/ BL.ID_BONUS_PECUARISTA_LOTE, BL.ID_BONUS_PECUARISTA, BL.ID_LOTE_ABATE,
       L.NUMERO_LOTE, BL.BONUS_ACABAMENTO, BL.BONUS_PESO, BL.BONUS_IDADE, BL.BONUS_UE,
       SUBSTR(BL.JUSTIFICATIVA, 1, 100) AS JUSTIFICATIVA, BL.BONUS_PESO_OLD, BL.BONUS_ACABAMENTO_OLD,
       BL.BONUS_IDADE_OLD, BL.BONUS_UE_OLD, BL.USUARIO_ALTERACAO, BL.DATA_ALTERACAO
  FROM ORVIK_PEC.BONUS_PECUARISTA_LOTE BL
  LEFT JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = BL.ID_LOTE_ABATE
 WHERE BL.ID_BONUS_PECUARISTA = :ID_BONUS_PECUARISTA
 ORDER BY BL.ID_BONUS_PECUARISTA_LOTE)SQL";

} // namespace

// The list's data source is only borrowed: the editor keeps the pointer and creates no header
// query of its own. The argument defaults to null, but the header fields have a row to show only
// when a list is given.
TCF_BonusDetalhe::TCF_BonusDetalhe(QWidget *owner, DataSource *Lista) : TF_DetailGrid5(owner), DS_MainTable(Lista)
{
    setObjectName("F_BonusDetalhe");
    resize(860, 520);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Bônus"));

    Q_BonusLote = kit.NewQuery("Q_BonusLote", kBonusLote, &DS_BonusLote);
    // NewUpdateSql gets the table, the columns to write and the key; the lot number, the _OLD
    // values and the change stamp are read but left out. The update text is then replaced. With a
    // stored text of 250 characters, the row holds 100; changing only the weight bonus leaves
    // :JUSTIFICATIVA equal to :OLD_JUSTIFICATIVA, so the CASE keeps all 250. IS DISTINCT FROM also
    // treats null against null as unchanged and null against a text as changed.
    UPD_BonusLote = NewUpdateSql(this, Q_BonusLote,
                                 {"ORVIK_PEC.BONUS_PECUARISTA_LOTE",
                                  {"ID_BONUS_PECUARISTA_LOTE", "ID_BONUS_PECUARISTA", "ID_LOTE_ABATE", "BONUS_ACABAMENTO",
                                   "BONUS_PESO", "BONUS_IDADE", "BONUS_UE", "JUSTIFICATIVA"},
                                  {"ID_BONUS_PECUARISTA_LOTE"}});
    // The justification is read shortened: it is written only when the user changed it.
    UPD_BonusLote->ModifySQL.SetText(
        "UPDATE /*PRG# 8411*/ ORVIK_PEC.BONUS_PECUARISTA_LOTE SET ID_LOTE_ABATE = :ID_LOTE_ABATE,\n"
        "       BONUS_ACABAMENTO = :BONUS_ACABAMENTO, BONUS_PESO = :BONUS_PESO, BONUS_IDADE = :BONUS_IDADE,\n"
        "       BONUS_UE = :BONUS_UE,\n"
        "       JUSTIFICATIVA = CASE WHEN CAST(:JUSTIFICATIVA AS varchar) IS DISTINCT FROM\n"
        "                                 CAST(:OLD_JUSTIFICATIVA AS varchar)\n"
        "                            THEN CAST(:JUSTIFICATIVA AS varchar) ELSE JUSTIFICATIVA END\n"
        " WHERE ID_BONUS_PECUARISTA_LOTE = :OLD_ID_BONUS_PECUARISTA_LOTE");
    auto *painel = new QWidget(this);
    painel->setObjectName("Panel1");
    layout()->addWidget(painel);
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Ordem de Compra")).Add(DBText_ORDEM, "DBText_ORDEM", {DS_MainTable, "ID_ORDEM_COMPRA_GADO"}, 120);
    QFont negrito = DBText_ORDEM->font();
    negrito.setBold(true);
    DBText_ORDEM->setFont(negrito);
    DBText_ORDEM->setStyleSheet(QStringLiteral("color: navy"));
    r.Row(QT_TR_NOOP("Bônus Fidelidade"))
        .Add(DBEdit_BONUS_FIDELIDADE, "DBEdit_BONUS_FIDELIDADE", {DS_MainTable, "BONUS_FIDELIDADE"}, 120);
    r.Row(QT_TR_NOOP("Justificativa")).Add(DBMemo_JUSTIFICATIVA, "DBMemo_JUSTIFICATIVA", {DS_MainTable, "JUSTIFICATIVA"});
    DBMemo_JUSTIFICATIVA->setFixedHeight(70);
    // The group has its own row builder nested in the outer one, so it is ended first, before
    // r.End().
    FormRows lote = r.Group(GroupBox_BonusLote, "GroupBox_BonusLote", QT_TR_NOOP("Bônus Lote"));
    auto *botoes = new QWidget(GroupBox_BonusLote);
    auto *linha = new QHBoxLayout(botoes);
    linha->setContentsMargins(0, 0, 0, 0);
    SpeedButton4 = kit.TextButton(botoes, "SpeedButton4", QT_TR_NOOP("Inclui"), 90);
    kit.Hint(SpeedButton4, QT_TR_NOOP("Inclui Item na Oferta"));
    SpeedButton6 = kit.TextButton(botoes, "SpeedButton6", QT_TR_NOOP("Exclui"), 90);
    kit.Hint(SpeedButton6, QT_TR_NOOP("Exclui Item da Oferta"));
    linha->addWidget(SpeedButton4);
    linha->addWidget(SpeedButton6);
    linha->addStretch(1);
    lote.Row().Widget(botoes);
    DBGrid_BonusLote = kit.Make<TDBGrid>(GroupBox_BonusLote, "DBGrid_BonusLote");
    DBGrid_BonusLote->SetDataSource(DS_BonusLote);
    const struct {
        const char *campo, *titulo;
        int largura;
    } colunas[] = {{"ID_LOTE_ABATE", QT_TR_NOOP("Lote"), 80},
                   {"BONUS_ACABAMENTO", QT_TR_NOOP("Bônus Acabamento"), 120},
                   {"BONUS_PESO", QT_TR_NOOP("Bônus Peso"), 90},
                   {"BONUS_IDADE", QT_TR_NOOP("Bônus Idade"), 90},
                   {"BONUS_UE", QT_TR_NOOP("Bônus U.E."), 90},
                   {"JUSTIFICATIVA", QT_TR_NOOP("Justificativa"), 300}};
    // Columns are added in table order, so the first entry becomes Column(0).
    for (const auto &c : colunas)
        SetColumnCaption(DBGrid_BonusLote, DBGrid_BonusLote->AddColumn(QString::fromLatin1(c.campo), QString(), c.largura),
                         kit.Context(), c.titulo);
    // Addresses the lot column by position: if another entry is put first in `colunas`, this index
    // must follow it.
    DBGrid_BonusLote->Column(0)->SetEllipsis(true);
    lote.Row().Widget(DBGrid_BonusLote).Grow();
    lote.End();
    r.End();
    FirstTabField = DBEdit_BONUS_FIDELIDADE;
}
