/*
 * Lays out the toolbar and the single date row of the forecast dialog; the date gets no value here
 * and the button no click handler, so both are left to the classes that use it.
 */
#include "purchase/abate/C_OrdemCompraFecharPrevisaoEscala.h"

#include "framework/ui/DateEdit.h"
#include "framework/ui/FormKit.h"

#include <QLayout>
#include <QStyle>

using namespace orvik;

TCF_OrdemCompraFecharPrevisaoEscala::TCF_OrdemCompraFecharPrevisaoEscala(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName("F_OrdemCompraFecharPrevisaoEscala");
    resize(420, 140);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Fechar Previsão de Abate"));
    // The caller gives the button its caption and hint (close or reopen).
    btnFechar = ToolBar1->AddButton("btnFechar");
    btnFechar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    // Moved far to the right before Arrange runs, so that the exit button comes after btnFechar.
    B_Sair->move(10000, 1);
    ToolBar1->Arrange();

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    layout()->addWidget(corpo);
    FormRows r(kit, corpo);
    r.Row(QT_TR_NOOP("Data Abate")).Add(edtDataAbate, "edtDataAbate", 110);
    r.End();
}
