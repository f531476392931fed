/*
 * Lets the user move advances between two lists and set the amounts for a settlement. The upper
 * grid shows the available advances, the lower one those chosen for the order and kept in
 * TEMP_ADIANTAMENTO_NOTA_ENTRADA, and three numeric fields sit below. Data flows from two queries
 * through their data sources into the grids, and an edited value returns through
 * UPD_TempAdiantamento. The constructor leaves the queries unopened and the buttons unconnected.
 */
#include "settlement/C_FaturamentoDetalheDesconto.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/db/UpdateSql.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"
#include "settlement/ColunasGrade.h"
#include "settlement/AdiantamentosSql.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The order's chosen advances, each with how the lists name it.
const char *const kTempAdiantamento = R"SQL(SELECT /*PRG# 3321*/ T.ID_ORDEM_COMPRA_GADO, T.ID_ADIANTAMENTO_COMPRA_GADO,
       T.CODIGO_EMPENHO, CASE WHEN T.CODIGO_EMPENHO IS NOT NULL
                              THEN TO_CHAR(T.CODIGO_EMPENHO, 'FM00000000') || ' ' || E.DESCRICAO END AS EMPENHO,
       T.VALOR, T.VALOR_MAXIMO, T.TIPO, NVL(T.TITULO_PAGAR, 0) AS TITULO_PAGAR,
       CASE WHEN T.TIPO = 'FINANCEIRO' THEN 'FINANCEIRO' ELSE 'ORDEM COMPRA - ' || T.TIPO END AS DESCRICAO,
       CASE WHEN NVL(T.TITULO_PAGAR, 0) = 1 THEN T.ID_ADIANTAMENTO_COMPRA_GADO END AS SEQUENCIAL_TITULO_PAGAR
  FROM ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T
  LEFT JOIN ORVIK_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO
 WHERE T.ID_ORDEM_COMPRA_GADO = :ORDEM
 ORDER BY T.TIPO, T.ID_ADIANTAMENTO_COMPRA_GADO)SQL";


} // namespace

TCF_FaturamentoDetalheDesconto::TCF_FaturamentoDetalheDesconto(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName("F_FaturamentoDetalheDesconto");
    resize(820, 600);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Parâmetros para o Acerto"));

    Q_Adiantamento = kit.NewQuery("Q_Adiantamento", settlement::SqlAdiantamentosDisponiveis(), &DS_Adiantamento);
    // The query shapes three columns for display. Account 123 becomes "00000123 " plus its
    // description, and a null account stays null. A TIPO of 'FINANCEIRO' is shown as is, any other
    // gets the prefix, as in "ORDEM COMPRA - X". The payable key is the advance's own id, shown
    // only when TITULO_PAGAR is 1.
    Q_TempAdiantamento = kit.NewQuery("Q_TempAdiantamento", QString::fromUtf8(kTempAdiantamento), &DS_TempAdiantamento);
    // Only the value changes, found by the row's account and advance as read.
    UPD_TempAdiantamento = NewUpdateSql(this, Q_TempAdiantamento,
                                        {"ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA", {"VALOR"}, {}, {}, false, true, false});
    // Replaces the modify statement because the account may be null. A plain = never matches null,
    // so such a row would not be updated, while IS NOT DISTINCT FROM treats null as equal to null.
    // A cleared value is stored as 0. The casts give the parameters a type even when they carry
    // null.
    UPD_TempAdiantamento->ModifySQL.SetText(
        "UPDATE /*PRG# 3321*/ ORVIK_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA SET VALOR = NVL(CAST(:VALOR AS numeric), 0)\n"
        " WHERE CODIGO_EMPENHO IS NOT DISTINCT FROM CAST(:OLD_CODIGO_EMPENHO AS numeric)\n"
        "   AND ID_ADIANTAMENTO_COMPRA_GADO = :OLD_ID_ADIANTAMENTO_COMPRA_GADO\n"
        "   AND ID_ORDEM_COMPRA_GADO = :OLD_ID_ORDEM_COMPRA_GADO");

    // Hidden so that B_Ok is the way out the toolbar offers; done before Arrange so that the bar
    // is laid out without it.
    B_Sair->setVisible(false);
    B_Ok = kit.Button(ToolBar1, "B_Ok", QT_TR_NOOP("&Ok"), QT_TR_NOOP("Confirma o lançamento do adiantamento"));
    ToolBar1->Arrange();

    auto *corpo = static_cast<QVBoxLayout *>(layout());
    GroupBox_Adiantamentos = kit.Make<QGroupBox>(this, "GroupBox_Adiantamentos");
    kit.Caption(GroupBox_Adiantamentos, QT_TR_NOOP("Adiantamentos - Ordem de Compra"));
    auto *cima = new QVBoxLayout(GroupBox_Adiantamentos);
    DBGrid1 = kit.Make<TDBGrid>(GroupBox_Adiantamentos, "DBGrid1");
    DBGrid1->SetDataSource(DS_Adiantamento);
    DBGrid1->setReadOnly(true);
    // Several advances can be marked and moved in one go; the lower grid allows the same for
    // removal.
    DBGrid1->SetMultiSelect(true);
    // The value field is "Valor" in this query and "VALOR" in the lower one; each list must follow
    // its own SQL.
    settlement::AdicionaColunas(kit, DBGrid1,
            {{"SEQUENCIAL_TITULO_PAGAR", QT_TR_NOOP("Chave Título Pagar"), 120},
             {"EMPENHO", QT_TR_NOOP("Conta Contábil"), 190},
             {"Valor", QT_TR_NOOP("Valor"), 100},
             {"RESSARCIMENTO_ABERTO", QT_TR_NOOP("Ressarcimento em Aberto"), 160},
             {"DESCRICAO", QT_TR_NOOP("Tipo"), 190}});
    cima->addWidget(DBGrid1, 1);
    corpo->addWidget(GroupBox_Adiantamentos, 1);

    auto *botoes = new QHBoxLayout;
    B_Adiciona = kit.TextButton(this, "B_Adiciona", QT_TR_NOOP("&Adiciona"), 110);
    B_Remove = kit.TextButton(this, "B_Remove", QT_TR_NOOP("&Remove"), 110);
    // Equal stretches on both sides keep the two buttons centred between the grids.
    botoes->addStretch(1);
    botoes->addWidget(B_Adiciona);
    botoes->addWidget(B_Remove);
    botoes->addStretch(1);
    corpo->addLayout(botoes);

    GroupBox_NotaEntrada = kit.Make<QGroupBox>(this, "GroupBox_NotaEntrada");
    kit.Caption(GroupBox_NotaEntrada, QT_TR_NOOP("Adiantamentos - Nota Fiscal de Entrada"));
    auto *baixo = new QVBoxLayout(GroupBox_NotaEntrada);
    DBGrid2 = kit.Make<TDBGrid>(GroupBox_NotaEntrada, "DBGrid2");
    DBGrid2->SetDataSource(DS_TempAdiantamento);
    DBGrid2->SetMultiSelect(true);
    settlement::AdicionaColunas(kit, DBGrid2,
            {{"SEQUENCIAL_TITULO_PAGAR", QT_TR_NOOP("Chave Título Pagar"), 120},
             {"EMPENHO", QT_TR_NOOP("Conta Contábil"), 240},
             {"VALOR", QT_TR_NOOP("Valor"), 110},
             {"DESCRICAO", QT_TR_NOOP("Tipo"), 200}});
    // Locks the columns by position and leaves index 2, VALOR, as the one that can be edited,
    // which agrees with the update statement setting nothing else. If the column list above is
    // reordered, these indexes must change with it.
    for (int i : {0, 1, 3})
        DBGrid2->Column(i)->SetReadOnly(true);
    baixo->addWidget(DBGrid2, 1);
    corpo->addWidget(GroupBox_NotaEntrada, 1);

    GroupBox_Parametros = kit.Make<QGroupBox>(this, "GroupBox_Parametros");
    kit.Caption(GroupBox_Parametros, QT_TR_NOOP("Parâmetros para o Acerto"));
    FormRows parametros(kit, GroupBox_Parametros);
    parametros.Row(QT_TR_NOOP("Despesa")).Add(edtDespesa, "edtDespesa", 130);
    parametros.Row(QT_TR_NOOP("Adiantamento de ICMS")).Add(edtAdiantamentoIcms, "edtAdiantamentoIcms", 130);
    parametros.Row(QT_TR_NOOP("Adiantamento de Compra")).Add(edtAdiantamentoCompra, "edtAdiantamentoCompra", 130);
    parametros.End();
    // Amounts of money: 1234.5 is shown with two decimals and a thousands separator.
    for (TNumEdit *e : {edtDespesa, edtAdiantamentoIcms, edtAdiantamentoCompra}) {
        e->SetDecimals(2);
        e->SetShowSeparator(true);
    }
    // These two are for display and must be filled by code; of the three fields the user can type
    // only in edtDespesa.
    for (TNumEdit *e : {edtAdiantamentoIcms, edtAdiantamentoCompra})
        e->setReadOnly(true);
    // Maximum caps the group at its size hint, so extra window height goes to the two grids, which
    // share it equally with stretch 1 each.
    GroupBox_Parametros->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    corpo->addWidget(GroupBox_Parametros);
}
