/*
 * Lays out the payment-line form in one pass: the species query, a framed panel of labelled rows,
 * then the first field to get the focus. The edits and the date write to the caller's data source,
 * while the species combo only receives a list from the form's own query. Neither the opening of
 * that query nor any click handling happens here.
 */
#include "settlement/C_DetalheAcertoFormaPagamento.h"

#include "framework/ui/DBControls.h"
#include "framework/ui/FormKit.h"

#include <QVBoxLayout>

using namespace orvik;

TCF_DetalheAcertoFormaPagamento::TCF_DetalheAcertoFormaPagamento(QWidget *owner, DataSource *Linha)
    : TF_DetailGrid5(owner), DS_FormaPagamento(Linha)
{
    setObjectName("F_DetalheAcertoFormaPagamento");
    resize(620, 300);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes da Forma de Pagamento"));
    Q_EspecieTitulo = kit.NewQuery("Q_EspecieTitulo",
                                   QStringLiteral("SELECT /*PRG# 3312*/ SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, "
                                                  "DESCRICAO\n  FROM ORVIK_FIN.ESPECIE_TITULO ORDER BY CODIGO_ESPECIE"),
                                   &DS_EspecieTitulo);

    Panel1 = kit.Make<QFrame>(this, "Panel1");
    FormRows rows(kit, Panel1);
    rows.StretchColumn(3);
    // The description text gets an empty binding, here and in the Empenho row, so a derived dialog
    // has to supply its source before it can show anything.
    rows.Row(QT_TR_NOOP("Forma Pagamento"))
        .Add(DBEdit_CODIGO_FORMA_PAGAMENTO, "DBEdit_CODIGO_FORMA_PAGAMENTO", {DS_FormaPagamento, "CODIGO_FORMA_PAGAMENTO"},
             80)
        .Lookup(SpeedButton12, "SpeedButton12")
        .Description(lblFormaPagamento, "lblFormaPagamento", {});
    kit.Hint(SpeedButton12, QT_TR_NOOP("Pesquisa Forma Pagamento"));
    rows.Row(QT_TR_NOOP("Vencimento")).Add(DBDate_DATA, "DBDate_DATA", {DS_FormaPagamento, "DATA"}, 120);
    // Added without a field, so picking a species changes no column of the line by itself. The
    // combo shows CODIGO_ESPECIE but its key is SEQUENCIAL_ESPECIE_TITULO; code that reads the
    // choice gets the key.
    rows.Row(QT_TR_NOOP("Espécie Título")).Add(DBLookupComboBox1, "DBLookupComboBox1", 160);
    DBLookupComboBox1->SetListSource(DS_EspecieTitulo);
    DBLookupComboBox1->SetKeyField(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"));
    DBLookupComboBox1->SetListField(QStringLiteral("CODIGO_ESPECIE"));
    rows.Row(QT_TR_NOOP("Porcentagem"))
        .Add(DBEdit_PERCENTAGEM, "DBEdit_PERCENTAGEM", {DS_FormaPagamento, "PERCENTAGEM"}, 100)
        .Add(Label_Percentual, "Label_Percentual", 20);
    Label_Percentual->setText(QStringLiteral("%"));
    rows.Row(QT_TR_NOOP("Valor")).Add(DBEdit_VALOR, "DBEdit_VALOR", {DS_FormaPagamento, "VALOR"}, 120);
    // This row hands its label back in Label_Empenho, unlike the others, so that the caption can
    // be changed later.
    rows.Row(Label_Empenho, QT_TR_NOOP("Empenho"), "Label_Empenho")
        .Add(DBEdit_CODIGO_EMPENHO, "DBEdit_CODIGO_EMPENHO", {DS_FormaPagamento, "CODIGO_EMPENHO"}, 110)
        .Lookup(SpeedButton1, "SpeedButton1")
        .Description(lblEmpenho, "lblEmpenho", {});
    kit.Hint(SpeedButton1, QT_TR_NOOP("Pesquisa Empenho"));
    rows.End();
    static_cast<QVBoxLayout *>(layout())->addWidget(Panel1);
    FirstTabField = DBEdit_CODIGO_FORMA_PAGAMENTO;
}
