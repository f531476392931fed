#include "settlement/C_ItemFaturamentoDetalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Caption.h"
#include "framework/ui/FormKit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// The settlement's lots released to invoicing with the heads received from
// its property, while carcass weighings exist.
const char *const kLotesAbatidos = R"SQL(SELECT /*PRG# 3331*/ L.ID_LOTE_ABATE, L.ID_LOTE_ABATE AS NUMERO_LOTE,
       NVL(L.INTEGRAL, 1) AS INTEGRAL, L.DATA_ABATE,
       SUBSTR((SELECT STRING_AGG(DISTINCT E.DESCRICAO, ', ')
                 FROM ORVIK_PEC.LOTE_ABATE_CURRAL LC
                 JOIN ORVIK_PEC.ITEM_RECEBIMENTO_GADO IR ON IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO
                 JOIN ORVIK_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = IR.ID_ESPECIE_GADO
                WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE), 1, 200) AS ESPECIE,
       Q.QUANTIDADE
  FROM ORVIK_PEC.ACERTO_LOTE AL
  JOIN ORVIK_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO
  JOIN ORVIK_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = AL.ID_LOTE_ABATE
  JOIN LATERAL (SELECT NVL(SUM(LC.QUANTIDADE), 0) AS QUANTIDADE
                  FROM ORVIK_PEC.LOTE_ABATE_CURRAL LC
                  JOIN ORVIK_PEC.ITEM_RECEBIMENTO_GADO IR ON IR.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO
                  JOIN ORVIK_PEC.RECEBIMENTO_GADO RG ON RG.ID_RECEBIMENTO_GADO = IR.ID_RECEBIMENTO_GADO
                 WHERE LC.ID_LOTE_ABATE = L.ID_LOTE_ABATE
                   AND RG.ID_PROPRIEDADE_RURAL = A.ID_PROPRIEDADE_RURAL) Q ON TRUE
 WHERE AL.ID_ACERTO = :ID_ACERTO AND L.DATA_LIBERACAO_FAT IS NOT NULL AND Q.QUANTIDADE > 0
   AND EXISTS (SELECT 1 FROM ORVIK_PEC.CARCACA_PESAGEM)
 ORDER BY L.ID_LOTE_ABATE)SQL";

} // namespace

TCF_ItemFaturamentoDetalhe::TCF_ItemFaturamentoDetalhe(QWidget *owner, DataSource *Acerto)
    : TF_DetailGrid5(owner), DS_Acerto(Acerto)
{
    setObjectName("F_ItemFaturamentoDetalhe");
    resize(900, 560);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhe do Acerto"));

    Q_LotesAbatidos = kit.NewQuery("Q_LotesAbatidos", QString::fromUtf8(kLotesAbatidos), &DS_LotesAbatidos);

    B_Fundepec = kit.Button(ToolBar1, "B_Fundepec", QT_TR_NOOP("Calc. FUNDEPEC"));
    B_Fundepec->setVisible(false);
    B_Fundepec->setEnabled(false);
    B_TFSA = kit.Button(ToolBar1, "B_TFSA", QT_TR_NOOP("Calcular &TFSA"));
    for (SpeedButton *b : {B_Fundepec, B_TFSA})
        b->move(B_Sair->x() - 1, b->y());
    ToolBar1->Arrange();

    Panel1 = kit.Make<QFrame>(this, "Panel1");
    FormRows rows(kit, Panel1);
    rows.StretchColumn(3);
    rows.Row(QT_TR_NOOP("Data")).Add(DBDate_DATA, "DBDate_DATA", {DS_Acerto, "DATA"}, 110);
    rows.Row(QT_TR_NOOP("Pecuarista"))
        .Add(DBEdit_CODIGO_ENTIDADE, "DBEdit_CODIGO_ENTIDADE", {DS_Acerto, "CODIGO_ENTIDADE"}, 90)
        .Lookup(SpeedButton12, "SpeedButton12")
        .Add(DBText_PROPRIETARIO, "DBText_PROPRIETARIO", {DS_Acerto, "PROPRIETARIO"});
    rows.Row(QT_TR_NOOP("Propriedade"))
        .Add(DBEdit_ID_PROPRIEDADE_RURAL, "DBEdit_ID_PROPRIEDADE_RURAL", {DS_Acerto, "ID_PROPRIEDADE_RURAL"}, 90)
        .Lookup(SpeedButton9, "SpeedButton9")
        .Add(DBText_DESCRICAO, "DBText_DESCRICAO", {DS_Acerto, "DESCRICAO"});
    rows.Row(QT_TR_NOOP("Alíquota Funrural")).Add(lblAliquota, "lblAliquota", 60).Add(lblPercentual, "lblPercentual");
    lblPercentual->setText(QStringLiteral("%"));

    FormRows totais = rows.Group(GroupBox_Totais, "GroupBox_Totais", QT_TR_NOOP("Totais"));
    totais.Row(QT_TR_NOOP("Valor Negociado (+)"))
        .Add(txtValorNegociado, "txtValorNegociado", {DS_Acerto, "TOTAL_PRECO_OC"}, 110)
        .Add(txtFunrural, "txtFunrural", {DS_Acerto, "VALOR_FUNRURAL"}, 110)
        .Add(txtAliquotaFunrural, "txtAliquotaFunrural", {DS_Acerto, "ALIQUOTA_FUNRURAL"}, 80);
    totais.Row(QT_TR_NOOP("ICMS Origem (+)"))
        .Add(txtIcmsOrigem, "txtIcmsOrigem", {DS_Acerto, "ICMS_ORIGEM"}, 110)
        .Add(txtFundeinfra, "txtFundeinfra", {DS_Acerto, "VALOR_FUNDEINFRA"}, 110)
        .Add(txtAliquotaFundeinfra, "txtAliquotaFundeinfra", {DS_Acerto, "ALIQUOTA_FUNDEINFRA"}, 80);
    totais.Row(QT_TR_NOOP("Bônus Qualidade (+)"))
        .Add(txtBonusQualidade, "txtBonusQualidade", {DS_Acerto, "VALOR_BONUS_QUALIDADE"}, 110)
        .Add(txtFundesa, "txtFundesa", {DS_Acerto, "VALOR_FUNDESA"}, 110);
    totais.Row(QT_TR_NOOP("Bônus Fidelidade (+)"))
        .Add(txtBonusFidelidade, "txtBonusFidelidade", {DS_Acerto, "VALOR_BONUS_FIDELIDADE"}, 110)
        .Add(txtTotalLiquido, "txtTotalLiquido", {DS_Acerto, "CUSTO_LIQUIDO"}, 110);
    totais.Row(QT_TR_NOOP("Incentivo Precoce (+)"))
        .Add(txtIncentivo, "txtIncentivo", {DS_Acerto, "VALOR_INCENTIVO"}, 110)
        .Add(txtAdiantamento, "txtAdiantamento", {DS_Acerto, "VALOR_ADIANTAMENTO"}, 110);
    totais.Row(QT_TR_NOOP("Custo Total"))
        .Add(txtCustoTotal, "txtCustoTotal", {DS_Acerto, "CUSTO_TOTAL"}, 110)
        .Add(txtTotalPagar, "txtTotalPagar", {DS_Acerto, "VALOR_LIQUIDO_TELA"}, 110);
    // The captions of the second column, before each value.
    const std::pair<TDBText *, const char *> segundos[] = {
        {txtFunrural, QT_TR_NOOP("Funrural (-)")},      {txtFundeinfra, QT_TR_NOOP("Fundeinfra (-)")},
        {txtFundesa, QT_TR_NOOP("Fundesa (-)")},        {txtTotalLiquido, QT_TR_NOOP("Total Líquido")},
        {txtAdiantamento, QT_TR_NOOP("Adiantamento (-)")}, {txtTotalPagar, QT_TR_NOOP("Total Pagar")}};
    for (const auto &[valor, legenda] : segundos) {
        auto *l = kit.Make<QLabel>(GroupBox_Totais, QStringLiteral("Label_") + valor->objectName());
        kit.Caption(l, legenda);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        int linha = 0, coluna = 0, a = 0, b = 0;
        QGridLayout *g = totais.Layout();
        g->getItemPosition(g->indexOf(valor), &linha, &coluna, &a, &b);
        g->removeWidget(valor);
        g->addWidget(l, linha, coluna);
        g->addWidget(valor, linha, coluna + 1);
    }
    for (TDBText *t : GroupBox_Totais->findChildren<TDBText *>()) {
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setFrameShape(QFrame::StyledPanel);
    }
    totais.End();
    rows.End();
    auto *corpo = static_cast<QVBoxLayout *>(layout());
    corpo->addWidget(Panel1);

    PageControl2 = kit.Tabs(this, "PageControl2");
    TS_Lotes = kit.Page(PageControl2, "TS_Lotes", QT_TR_NOOP("Lotes Abatidos"));
    auto *lotes = new QVBoxLayout(TS_Lotes);
    auto *botoes = new QHBoxLayout;
    SpeedButton4 = kit.TextButton(TS_Lotes, "SpeedButton4", QT_TR_NOOP("Inclui Item na Oferta"), 150);
    SpeedButton6 = kit.TextButton(TS_Lotes, "SpeedButton6", QT_TR_NOOP("Exclui Item da Oferta"), 150);
    botoes->addWidget(SpeedButton4);
    botoes->addWidget(SpeedButton6);
    botoes->addStretch(1);
    lotes->addLayout(botoes);
    DBGrid_Lotes = kit.Make<TDBGrid>(TS_Lotes, "DBGrid_Lotes");
    DBGrid_Lotes->SetDataSource(DS_LotesAbatidos);
    DBGrid_Lotes->setReadOnly(true);
    const struct {
        const char *campo;
        const char *titulo;
        int largura;
    } colunas[] = {
        {"NUMERO_LOTE", QT_TR_NOOP("Lote"), 80},
        {"DATA_ABATE", QT_TR_NOOP("Data Abate"), 95},
        {"ESPECIE", QT_TR_NOOP("Espécie"), 320},
        {"QUANTIDADE", QT_TR_NOOP("Quantidade"), 90},
    };
    for (const auto &c : colunas)
        SetColumnCaption(DBGrid_Lotes, DBGrid_Lotes->AddColumn(QString::fromLatin1(c.campo), QString(), c.largura),
                         kit.Context(), c.titulo);
    lotes->addWidget(DBGrid_Lotes, 1);
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    Adiciona3 = NewMenuItem(PopupMenu3, "Adiciona3", QKeySequence(Qt::Key_Insert));
    kit.Caption(Adiciona3, QT_TR_NOOP("&Adiciona"));
    Exclui3 = NewMenuItem(PopupMenu3, "Exclui3", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    kit.Caption(Exclui3, QT_TR_NOOP("&Exclui"));
    SetPopupMenu(DBGrid_Lotes, PopupMenu3);

    FirstTabField = DBDate_DATA;
}
