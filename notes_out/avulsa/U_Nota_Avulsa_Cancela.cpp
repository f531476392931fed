#include "notes_out/avulsa/U_Nota_Avulsa_Cancela.h"

#include "framework/ui/FormKit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"

TF_Nota_Avulsa_Cancela *F_Nota_Avulsa_Cancela = nullptr;

TF_Nota_Avulsa_Cancela::TF_Nota_Avulsa_Cancela(QWidget *owner) : TFilter(owner)
{
    setObjectName("F_Nota_Avulsa_Cancela");
    orvik::FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Cancelamento de Nota Fiscal de Saída"));
    B_OK->OnClick = [this](QObject *s) { B_OKClick(s); };
}

void TF_Nota_Avulsa_Cancela::B_OKClick(QObject *) { done(orvik::mrOk); }
