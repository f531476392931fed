/*
 * Builds the dialog for copying a boleto configuration between banks: source labels, two kind
 * boxes and a destination code with its lookup. Its controls are not bound to a data source, so
 * values pass through the widgets themselves.
 */
#include "payables/C_BancoCopiaConfigBoleto.h"

#include "framework/ui/CheckBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"

#include <QIntValidator>
#include <QLayout>

using namespace orvik;

TCF_BancoCopiaConfigBoleto::TCF_BancoCopiaConfigBoleto(QWidget *owner) : TFilter(owner)
{
    setObjectName("F_BancoCopiaConfigBoleto");
    resize(520, 200);
    FormKit kit(this, staticMetaObject);
    // The qualified name calls this class's version without virtual dispatch, as suits a
    // constructor.
    TCF_BancoCopiaConfigBoleto::RetranslateUi();
    auto *corpo = kit.Make<QWidget>(this, "Panel_Copia");
    layout()->addWidget(corpo);
    FormRows r(kit, corpo);
    r.Row(QT_TR_NOOP("Banco Origem"))
        .Add(lblCodigoOrigem, "lblCodigoOrigem", 60)
        .Add(lblNomeOrigem, "lblNomeOrigem");
    r.Line(chkCodigoBarras, "chkCodigoBarras").Text(QT_TR_NOOP("Código de Barras"));
    r.Line(chkLinhaDigitavel, "chkLinhaDigitavel").Text(QT_TR_NOOP("Linha Digitável"));
    r.Row(QT_TR_NOOP("Banco Destino"))
        .Add(edtBancoDestino, "edtBancoDestino", 70)
        .Lookup(B_BancoDestino, "B_BancoDestino")
        .Add(lblNomeDestino, "lblNomeDestino");
    // Limits the code to 0 to 9999. An empty text is only intermediate to QIntValidator, so the
    // field can still be blank.
    edtBancoDestino->setValidator(new QIntValidator(0, 9999, edtBancoDestino));
    r.End();
}

void TCF_BancoCopiaConfigBoleto::RetranslateUi()
{
    // The base runs first so that the title and button text set below are the ones that stay.
    TFilter::RetranslateUi();
    setWindowTitle(tr("Copiar Configuração do Boleto de um Banco para Outro"));
    B_OK->setText(tr("&Ok"));
}
