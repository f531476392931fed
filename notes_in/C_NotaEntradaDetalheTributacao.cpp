/*
 * Lays out the dialog for one ICMS or IPI line in its constructor, with two radio groups above the
 * amounts and the observations. Every control is bound to the caller's data source, so they share
 * its current row; the class itself computes no tax.
 */
#include "notes_in/C_NotaEntradaDetalheTributacao.h"

#include "framework/db/DataSource.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/FormKit.h"

#include <QLayout>

using namespace orvik;

TCF_NotaEntradaDetalheTributacao::TCF_NotaEntradaDetalheTributacao(QWidget *owner, DataSource *Tributacao)
    : TF_DetailGrid2(owner), DS_Tributacao(Tributacao)
{
    setObjectName("F_NotaEntradaDetalheTributacao");
    resize(520, 420);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Nota  Entrada Detalhe  Tributação"));

    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    FormRows r(kit, painel);
    // Captions and stored values are paired by position: choosing IPI, the second caption, stands
    // for "2" in CODIGO_TIPO_IMPOSTO.
    r.Line(DBRadioGroup1, "DBRadioGroup1", {DS_Tributacao, "CODIGO_TIPO_IMPOSTO"})
        .Text(QT_TR_NOOP("Imposto"))
        .Items({QT_TR_NOOP("ICMS"), QT_TR_NOOP("IPI")}, {"1", "2"}, 2);
    // Both lists need the same length and order. "Outras" is third and so stands for "3";
    // inserting a caption without its value would shift the meaning of the codes after it.
    r.Line(DBRadioGroup2, "DBRadioGroup2", {DS_Tributacao, "CODIGO_TIPO_TRIBUTACAO"})
        .Text(QT_TR_NOOP("Tributação"))
        .Items({QT_TR_NOOP("Tributado"), QT_TR_NOOP("Isentas"), QT_TR_NOOP("Outras"), QT_TR_NOOP("Diferença"),
                QT_TR_NOOP("Substituição Tributária")},
               {"1", "2", "3", "4", "5"}, 2);
    r.Row(QT_TR_NOOP("Base Cálculo")).Add(DBEdit_Base, "DBEdit_Base", {DS_Tributacao, "BASE_CALCULO"}, 120);
    r.Row(QT_TR_NOOP("Alíquota")).Add(DBEdit_Aliquota, "DBEdit_Aliquota", {DS_Tributacao, "ALIQUOTA"}, 120);
    r.Row(QT_TR_NOOP("Valor")).Add(DBEdit_Valor, "DBEdit_Valor", {DS_Tributacao, "IMPOSTO_CREDITADO"}, 120);
    r.Row(QT_TR_NOOP("Redução Base ICMS"))
        .Add(DBEdit_Reducao, "DBEdit_Reducao", {DS_Tributacao, "REDUCAO_BASE_ICMS"}, 120);
    r.Row(QT_TR_NOOP("Alíquota ICMS Corresp."))
        .Add(DBEdit_AliquotaCorresp, "DBEdit_AliquotaCorresp", {DS_Tributacao, "ALIQUOTA_ICMS_CORRESP"}, 120);
    r.Row(QT_TR_NOOP("Observações")).Add(DBMemo1, "DBMemo1", {DS_Tributacao, "OBSERVACOES"});
    DBMemo1->setFixedHeight(60);
    r.End();
    // Set after the rows are added, since DBRadioGroup1 is null before.
    FirstTabField = DBRadioGroup1;
}
