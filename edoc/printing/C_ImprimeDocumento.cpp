/*
 * Builds the print form's controls from top to bottom: a row with the code edit and its lookup
 * button, the label under it, then an empty group box.
 */
#include "edoc/printing/C_ImprimeDocumento.h"

#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace orvik;

TCF_ImprimeDocumento::TCF_ImprimeDocumento(QWidget *owner) : TF_Print_Form5(owner)
{
    setObjectName("F_ImprimeDocumento");
    resize(520, 145);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Impressão de Documentos"));
    auto *painel = kit.Make<QWidget>(this, "Panel1");
    // Valid only because the base constructor has already installed a vertical box layout on the
    // form.
    auto *corpo = static_cast<QVBoxLayout *>(layout());
    corpo->addWidget(painel);
    FormRows rows(kit, painel);
    rows.Row(QT_TR_NOOP("Documento")).Add(edtDocumento, "edtDocumento", 80).Lookup(btnDocumento, "btnDocumento");
    lblDocumento = kit.Make<QLabel>(painel, "lblDocumento");
    rows.Widget(lblDocumento);
    rows.End();
    // The parameters are placed by the template, row under row.
    gbParametros = kit.Make<QGroupBox>(this, "gbParametros");
    kit.Caption(gbParametros, QT_TR_NOOP("Parâmetros"));
    gbParametros->setFixedHeight(25);
    corpo->addWidget(gbParametros);
    // Takes the spare height, keeping the panel and the box at the top.
    corpo->addStretch(1);
}
