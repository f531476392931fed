/*
 * Builds the window that generates carcass weighings: run and undo buttons on the inherited
 * toolbar, then rows showing the order, date and lot as labels above the inputs for heads,
 * species, average weight and slaughter time. It only creates and formats the widgets; no action
 * is connected and no data is read.
 */
#include "purchase/abate/C_GeraPesagemCarcaca.h"

#include "framework/ui/FormKit.h"
#include "framework/ui/NumEdit.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLayout>
#include <QStyle>

using namespace orvik;

TCF_GeraPesagemCarcaca::TCF_GeraPesagemCarcaca(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName("F_GeraPesagemCarcaca");
    resize(520, 260);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Gera Pesagem das Carcaças"));
    B_Executa = kit.Button(ToolBar1, "B_Executa", QT_TR_NOOP("&Executa"));
    B_Executa->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    B_Desfazer = kit.Button(ToolBar1, "B_Desfazer", QT_TR_NOOP("&Desfazer"));
    B_Desfazer->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    // Run and undo come before the exit.
    B_Sair->move(10000, 1);
    ToolBar1->Arrange();

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    layout()->addWidget(corpo);
    FormRows r(kit, corpo);
    r.Row(QT_TR_NOOP("Ordem Compra")).Add(lblOrdemCompra, "lblOrdemCompra", 120);
    r.Row(QT_TR_NOOP("Data Abate")).Add(lblDataAbate, "lblDataAbate", 120);
    r.Row(QT_TR_NOOP("Lote")).Add(lblLote, "lblLote", 120);
    r.Row(QT_TR_NOOP("Quantidade Cabeças")).Add(NumEdit1, "NumEdit1", 90);
    NumEdit1->SetDecimals(0);
    r.Row(QT_TR_NOOP("Espécie"))
        .Add(NumEdit3, "NumEdit3", 90)
        .Lookup(SpeedButton1, "SpeedButton1")
        .Add(lblEspecie, "lblEspecie");
    // The species is a code, not an amount: without decimals and separator 1234 stays 1234.
    NumEdit3->SetDecimals(0);
    NumEdit3->SetShowSeparator(false);
    kit.Hint(SpeedButton1, QT_TR_NOOP("Pesquisa Espécie Gado"));
    // A local is enough, since the label is only needed to set its caption.
    QLabel *kg = nullptr;
    r.Row(QT_TR_NOOP("Média")).Add(NumEdit2, "NumEdit2", 90).Add(kg, "Label_Kg");
    kit.Caption(kg, QT_TR_NOOP("Kg"));
    NumEdit2->SetDecimals(2);
    // The caption repeats that of the read-only date above, but this field is editable and
    // includes hours and minutes.
    r.Row(QT_TR_NOOP("Data Abate"), "Label_cxDateEdit1").Add(cxDateEdit1, "cxDateEdit1", 150);
    cxDateEdit1->setDisplayFormat("dd/MM/yyyy HH:mm");
    cxDateEdit1->setCalendarPopup(true);
    r.End();
}
