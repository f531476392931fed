/*
 * Builds the installment dialog: count, value, term mode with its date and day fields, origin, and
 * a forecast panel. It sets the starting values but holds no calculation and no rule for which
 * fields show.
 */
#include "payables/C_GerarParcelasContasPagar.h"

#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>

using namespace orvik;

TCF_GerarParcelasContasPagar::TCF_GerarParcelasContasPagar(QWidget *owner) : TFilter(owner)
{
    setObjectName("F_GerarParcelasContasPagar");
    resize(460, 360);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Gerar Parcelas Contas Pagar"));

    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Parcelas")).Add(Edit_Parcelas, "Edit_Parcelas", 80);
    r.Row(QT_TR_NOOP("Valor Parcela")).Add(Label_ValorParcela, "Label_ValorParcela");
    // No stored values are given, so only position tells the choices apart. Keep the order Data
    // Fixa, Dia Fixo, Projeção Dias.
    r.Line(RG_Prazo, "RG_Prazo")
        .Text(QT_TR_NOOP("Prazo"))
        .Items({QT_TR_NOOP("Data Fixa"), QT_TR_NOOP("Dia Fixo"), QT_TR_NOOP("Projeção Dias")}, {}, 3);
    r.Row(QT_TR_NOOP("Data Base"), "Label_DataBase").Add(Date_Base, "Date_Base", 110);
    // Row() creates the caption but returns no pointer to it, so it is found by object name. Both
    // names must match, or the member stays null.
    Label_DataBase = painel->findChild<QLabel *>("Label_DataBase");
    r.Row(QT_TR_NOOP("Dias"), "Label_Dias").Add(Edit_Dias, "Edit_Dias", 80);
    Label_Dias = painel->findChild<QLabel *>("Label_Dias");
    // The dialog starts with one installment and 30 days.
    Edit_Dias->SetText(QStringLiteral("30"));
    Edit_Parcelas->SetText(QStringLiteral("1"));
    r.Row(QT_TR_NOOP("Dia Fixo"), "Label_DiaFixo").Add(NumEdit_DiaFixo, "NumEdit_DiaFixo", 80);
    Label_DiaFixo = painel->findChild<QLabel *>("Label_DiaFixo");
    NumEdit_DiaFixo->SetDecimals(0);
    r.Line(RG_Origem, "RG_Origem").Text(QT_TR_NOOP("Origem")).Items({QT_TR_NOOP("Manter  Origem"), QT_TR_NOOP("Previsão")}, {}, 2);
    r.Row();
    // A panel of its own lets the place and issue date be shown or hidden together.
    Panel_Previsao = kit.Make<QFrame>(painel, "Panel_Previsao");
    r.Widget(Panel_Previsao);
    {
        FormRows p(kit, Panel_Previsao);
        // Zero margins keep the inner rows from being indented within the outer ones.
        p.Margins(0, 0, 0, 0);
        p.Row(QT_TR_NOOP("Local"))
            .Add(Edit_Local, "Edit_Local", 70)
            .Lookup(b_Local, "b_Local")
            .Add(Label_RazaoLocal, "Label_RazaoLocal");
        p.Row(QT_TR_NOOP("Emissão")).Add(Date_Emissao, "Date_Emissao", 110);
    }
    r.End();
}
