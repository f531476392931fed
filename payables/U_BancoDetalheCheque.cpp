/*
 * Shows the cheque layout on F_Banco's own data source, so this form and the dialogs it opens work
 * on the same bank record. Each of the six part buttons builds its dialog through mostra, which
 * shows it modally and frees it afterwards.
 */
#include "payables/U_BancoDetalheCheque.h"

#include "framework/db/DataSource.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "payables/U_Banco.h"
#include "payables/U_BancoDetalheChequeValores.h"

#include <memory>

using namespace orvik;

namespace {

// No result is passed back, because the values are already in the record when the dialog closes.
// The deleter calls Free even if ShowModal throws.
template <class T>
void mostra(QWidget *designer)
{
    std::unique_ptr<T, void (*)(T *)> f(CreateForm<T>(designer), [](T *d) { d->Free(); });
    orvik::ShowModal(f.get());
}

} // namespace

TF_BancoDetalheCheque::TF_BancoDetalheCheque(QWidget *owner) : TCF_BancoDetalheCheque(owner, F_Banco->DS_MainTable)
{
    B_Valor->OnClick = [this](QObject *s) { B_ValorClick(s); };
    B_Extenso1->OnClick = [this](QObject *s) { B_Extenso1Click(s); };
    B_Extenso2->OnClick = [this](QObject *s) { B_Extenso2Click(s); };
    B_Nominal->OnClick = [this](QObject *s) { B_NominalClick(s); };
    B_Data->OnClick = [this](QObject *s) { B_DataClick(s); };
    B_Ano->OnClick = [this](QObject *s) { B_AnoClick(s); };
}

void TF_BancoDetalheCheque::B_ValorClick(QObject *) { mostra<TF_BancoDetalheChequeValores>(this); }
void TF_BancoDetalheCheque::B_Extenso1Click(QObject *) { mostra<TF_BancoDetalheChequeExtenso1>(this); }
void TF_BancoDetalheCheque::B_Extenso2Click(QObject *) { mostra<TF_BancoDetalheChequeExtenso2>(this); }
void TF_BancoDetalheCheque::B_NominalClick(QObject *) { mostra<TF_BancoDetalheChequeNominal>(this); }
void TF_BancoDetalheCheque::B_DataClick(QObject *) { mostra<TF_BancoDetalheChequeData>(this); }
void TF_BancoDetalheCheque::B_AnoClick(QObject *) { mostra<TF_BancoDetalheChequeAno>(this); }

void TF_BancoDetalheCheque::B_SairClick(QObject *Sender)
{
    // Pending text must reach the record before the base handler closes the form. If either write
    // throws, that handler is not reached.
    DBEdit_LARGURA->UpdateRecord();
    DBEdit_QUANTIDADE_LINHAS->UpdateRecord();
    TCF_BancoDetalheCheque::B_SairClick(Sender);
}
