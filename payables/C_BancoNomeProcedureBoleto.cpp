/*
 * Builds the dialog that edits one field of the bank record, PROCEDURE_IMPRIME_BOLETO, under a
 * line of explanation.
 */
#include "payables/C_BancoNomeProcedureBoleto.h"

#include "framework/ui/DBEdit.h"
#include "framework/ui/FormKit.h"

#include <QLayout>

using namespace orvik;

TCF_BancoNomeProcedureBoleto::TCF_BancoNomeProcedureBoleto(QWidget *owner, DataSource *banco) : TFilter(owner)
{
    setObjectName("F_BancoNomeProcedureBoleto");
    resize(460, 130);
    FormKit kit(this, staticMetaObject);
    TCF_BancoNomeProcedureBoleto::RetranslateUi();
    auto *corpo = kit.Make<QWidget>(this, "Panel_Procedure");
    layout()->addWidget(corpo);
    FormRows r(kit, corpo);
    // Line() stores the new label through this variable. It is local because no later code here
    // needs the label, which lives on as a child widget.
    QLabel *label = nullptr;
    r.Line(label, "Label_Procedure").Text(QT_TR_NOOP("Nome do procedimento que imprimirá os Boletos"));
    r.Line(DBEdit_PROCEDURE_IMPRIME_BOLETO, "DBEdit_PROCEDURE_IMPRIME_BOLETO", Bind{banco, "PROCEDURE_IMPRIME_BOLETO"});
    r.End();
}

void TCF_BancoNomeProcedureBoleto::RetranslateUi()
{
    // The base's texts come first, then this dialog's own replace them.
    TFilter::RetranslateUi();
    setWindowTitle(tr("Impressão de Boletos"));
    B_OK->setText(tr("&Ok"));
}
