/*
 * Lays out a toolbar with the reprogramming button and two date rows, one for the slaughter and
 * one for the shipping; the dates start without a value from here and the button without a
 * handler.
 */
#include "purchase/abate/C_OrdemCompraReprogramar.h"

#include "framework/ui/DateEdit.h"
#include "framework/ui/FormKit.h"

#include <QLayout>
#include <QStyle>

using namespace orvik;

TCF_OrdemCompraReprogramar::TCF_OrdemCompraReprogramar(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName("F_OrdemCompraReprogramar");
    resize(460, 160);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Reprogramar para Nova Data de Abate"));
    btnReprogramar = kit.Button(ToolBar1, "btnReprogramar", QT_TR_NOOP("&Reprogramar"));
    btnReprogramar->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    // The large position puts the exit button behind btnReprogramar; Arrange has to follow the
    // move.
    B_Sair->move(10000, 1);
    ToolBar1->Arrange();

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    layout()->addWidget(corpo);
    FormRows r(kit, corpo);
    r.Row(QT_TR_NOOP("Nova Data de Abate")).Add(edtDataAbate, "edtDataAbate", 110);
    r.Row(QT_TR_NOOP("Data Embarque")).Add(edtDataEmbarque, "edtDataEmbarque", 110);
    r.End();
}
