/*
 * Builds the instalment form from top to bottom: the toolbar button, then the rows for count,
 * value, mode, due date and interval. Controls are only created, named and given starting texts;
 * nothing is calculated and no signal is connected in this constructor.
 */
#include "receivables/titles/C_GerarParcelasContasReceber.h"

#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QStyle>

using namespace orvik;

TCF_GerarParcelasContasReceber::TCF_GerarParcelasContasReceber(QWidget *owner) : TF_Single_Form(owner)
{
    setObjectName("F_GerarParcelasContasReceber");
    resize(420, 260);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Gerar Parcelas Contas Receber"));
    B_OK = kit.Button(ToolBar1, "B_OK", QT_TR_NOOP("&Gerar"), QT_TR_NOOP("Gera as parcelas"));
    B_OK->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    ToolBar1->Arrange();

    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Parcelas")).Add(Edit_Parcelas, "Edit_Parcelas", 80);
    r.Row(Label_TituloValorParcela, QT_TR_NOOP("Valor Parcela"), "Label_TituloValorParcela")
        .Add(Label_ValorParcela, "Label_ValorParcela");
    // Item order fixes the index of each mode: 0 is "Fixo" and 1 is "Projeção Dias". Neither is
    // selected here.
    r.Line(RG_Metodo, "RG_Metodo")
        .Text(QT_TR_NOOP("Método"))
        .Items({QT_TR_NOOP("Fixo"), QT_TR_NOOP("Projeção Dias")}, {}, 2);
    r.Row(Label_TituloVencimento, QT_TR_NOOP("Vencimento"), "Label_TituloVencimento")
        .Add(Label_Vencimento, "Label_Vencimento");
    r.Row(Label_Prazo, QT_TR_NOOP("Prazo"), "Label_Prazo").Add(Edit_Prazo, "Edit_Prazo", 80);
    // Both edits exist only after their rows are added, so the starting texts come last: one
    // instalment, 30 as interval.
    Edit_Prazo->SetText(QStringLiteral("30"));
    Edit_Parcelas->SetText(QStringLiteral("1"));
    r.End();
}
