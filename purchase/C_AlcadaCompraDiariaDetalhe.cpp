/*
 * Builds the editor of one daily limit over the data source handed in by the list, so it edits the
 * list's current row and has no query of its own. The company box is bound to no field, so its
 * text has to be set separately.
 */
#include "purchase/C_AlcadaCompraDiariaDetalhe.h"

#include "framework/ui/DBControls.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"

#include <QLayout>

using namespace orvik;

// Keeps the pointer to Lista without owning it; the source must outlive the bound controls.
TCF_AlcadaCompraDiariaDetalhe::TCF_AlcadaCompraDiariaDetalhe(QWidget *owner, DataSource *Lista)
    : TF_DetailGrid5(owner), DS_MainTable(Lista)
{
    setObjectName("F_AlcadaCompraDiariaDetalhe");
    resize(460, 240);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Detalhes Alçada Compra Diária"));
    auto *painel = new QWidget(this);
    painel->setObjectName("Panel1");
    layout()->addWidget(painel);
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Empresa")).Add(edtEmpresa, "edtEmpresa");
    edtEmpresa->setReadOnly(true);
    r.Row(QT_TR_NOOP("Data")).Add(cxDatalInicioVigencia, "cxDatalInicioVigencia", {DS_MainTable, "DATA"}, 120);
    cxDatalInicioVigencia->SetShowClearButton(true);
    r.Row(QT_TR_NOOP("Caixa Previsto")).Add(edtCaixaPrevisto, "edtCaixaPrevisto", {DS_MainTable, "CAIXA_PREVISTO"}, 140);
    r.Row(QT_TR_NOOP("Total a Pagar")).Add(edtTotalPagar, "edtTotalPagar", {DS_MainTable, "TOTAL_PAGAR"}, 140);
    r.Row(QT_TR_NOOP("Caixa Disponível"))
        .Add(edtCaixaDisponivel, "edtCaixaDisponivel", {DS_MainTable, "CAIXA_DISPONIVEL"}, 140);
    edtTotalPagar->setReadOnly(true);
    edtCaixaDisponivel->setReadOnly(true);
    r.End();
    // Has to follow the rows, since Add is what sets the control pointers.
    FirstTabField = edtCaixaPrevisto;
}
