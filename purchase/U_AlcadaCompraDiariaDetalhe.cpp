/*
 * Edits one day of the limits list directly in the list's own MainTable, through the data source
 * given to the base class. A changed date, and leaving the planned cash field or pressing Enter in
 * it, make the list recalculate the row. Both saving and leaving then reload the list.
 */
#include "purchase/U_AlcadaCompraDiariaDetalhe.h"

#include "framework/db/Query.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Edit.h"
#include "framework/ui/DBLookupComboBox.h"
#include "purchase/U_AlcadaCompraDiaria.h"

#include <QApplication>

using namespace orvik;

// lista must not be null, as its data source is read here; it also serves as owner when none is
// given.
TF_AlcadaCompraDiariaDetalhe::TF_AlcadaCompraDiariaDetalhe(TF_AlcadaCompraDiaria *lista, QWidget *owner)
    : TCF_AlcadaCompraDiariaDetalhe(owner ? owner : lista, lista->DS_MainTable), Lista(lista)
{
    cxDatalInicioVigencia->OnEditValueChanged = [this](QObject *s) { cxDatalInicioVigenciaPropertiesEditValueChanged(s); };
    edtCaixaPrevisto->OnExit = [this](QObject *s) { edtCaixaPrevistoExit(s); };
    edtCaixaPrevisto->OnKeyDown = [this](QObject *s, int &k, Qt::KeyboardModifiers m) { edtCaixaPrevistoKeyDown(s, k, m); };
}

void TF_AlcadaCompraDiariaDetalhe::FormShow(QObject *Sender)
{
    TCF_AlcadaCompraDiariaDetalhe::FormShow(Sender);
    edtEmpresa->setText(Lista->cbEmpresa->Text());
    // MainTable must already be in its insert or edit state when the window is shown. The date can
    // be chosen for a new day only, because CalculaValores gathers the committed amounts just at
    // insert.
    const bool novo = Lista->MainTable->State() == DataSetState::Insert;
    cxDatalInicioVigencia->setReadOnly(!novo);
    QPalette p = cxDatalInicioVigencia->palette();
    const QPalette padrao = QApplication::palette();
    p.setColor(QPalette::Base, novo ? padrao.color(QPalette::Base) : padrao.color(QPalette::Button));
    p.setColor(QPalette::Text, novo ? padrao.color(QPalette::Text) : padrao.color(QPalette::Disabled, QPalette::Text));
    cxDatalInicioVigencia->setPalette(p);
    (novo ? static_cast<QWidget *>(cxDatalInicioVigencia) : edtCaixaPrevisto)->setFocus(Qt::OtherFocusReason);
}

void TF_AlcadaCompraDiariaDetalhe::cxDatalInicioVigenciaPropertiesEditValueChanged(QObject *)
{
    Lista->CalculaValores();
}

void TF_AlcadaCompraDiariaDetalhe::edtCaixaPrevistoExit(QObject *)
{
    Lista->CalculaValores();
}

void TF_AlcadaCompraDiariaDetalhe::edtCaixaPrevistoKeyDown(QObject *, int &Key, Qt::KeyboardModifiers)
{
    // Recalculates while the field keeps the focus; Key is left unchanged.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
        Lista->CalculaValores();
}

void TF_AlcadaCompraDiariaDetalhe::B_GravaClick(QObject *Sender)
{
    TCF_AlcadaCompraDiariaDetalhe::B_GravaClick(Sender);
    // Reloading closes MainTable, so the base class has to finish saving first.
    Lista->B_LocalizaClick(Lista->B_Localiza);
}

void TF_AlcadaCompraDiariaDetalhe::B_SairClick(QObject *Sender)
{
    TCF_AlcadaCompraDiariaDetalhe::B_SairClick(Sender);
    Lista->B_LocalizaClick(Lista->B_Localiza);
}
