/*
 * Reacts to one button by running one of two modal dialogs chosen in RadioGroup1, then lets the
 * base class handle the same click once the dialog has closed. Both dialogs work from m_romaneio,
 * a copy of the shipping list taken in the constructor.
 */
#include "notes_out/U_Nota_Faturada_CTRC.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/RadioGroup.h"
#include "notes_out/U_Fretes_CTRC.h"

using namespace orvik;

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(QWidget *owner, const notes_out::NotasRomaneio &romaneio)
    : TCF_Nota_Faturada_CTRC(owner), m_romaneio(romaneio)
{
}

void TF_Nota_Faturada_CTRC::SpeedButton2Click(QObject *Sender)
{
    if (RadioGroup1->ItemIndex() == 1) {
        auto *gerar = CreateForm<TF_GerarFrete>(nullptr, m_romaneio);
        // The local struct frees the dialog when the block ends, also when ShowModal throws.
        struct Libera {
            TF_GerarFrete *g;
            ~Libera() { g->Free(); }
        } libera{gerar};
        gerar->ShowModal();
    } else {
        EditarCtrc();
    }
    TCF_Nota_Faturada_CTRC::SpeedButton2Click(Sender);
}

void TF_Nota_Faturada_CTRC::EditarCtrc()
{
    // Closed first, so that Open runs again with the current shipping list instead of keeping an
    // earlier result.
    Q_FreteCTRC->Close();
    Q_FreteCTRC->ParamByName("SEQUENCIAL_ROMANEIO").SetValue(m_romaneio.SequencialRomaneio);
    Q_FreteCTRC->Open();
    // A shipping list without bills opens the list with company 0 and no start date.
    const int empresa = Q_FreteCTRC->IsEmpty() ? 0 : Q_FreteCTRC->FieldByName("CODIGO_EMPRESA").AsInteger();
    const QDate inicio = Q_FreteCTRC->IsEmpty() ? QDate() : Q_FreteCTRC->FieldByName("DATA_EMISSAO").AsDate();
    Q_FreteCTRC->Close();

    auto *lista = CreateForm<TF_Fretes_CTRC>(this);
    struct Libera {
        TF_Fretes_CTRC *l;
        ~Libera() { l->Free(); }
    } libera{lista};
    lista->editar_frete = true;
    // This clause brings in the parameter that is set further down, so it has to be added before
    // that ParamByName call and before the list is shown.
    lista->Q_Fretes->SQL.Add(QStringLiteral("WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "));
    lista->Q_Empresa->Open();
    lista->Combo_Empresa->SetKeyValue(empresa);
    lista->Date_Inicial->SetDate(inicio);
    lista->Date_Final->SetDate(RetornaDataHoraServidor().date());
    for (TCheckBox *cb : {lista->CB_Pendentes, lista->CB_Impressos, lista->CB_Cancelados})
        cb->SetChecked(true);
    lista->Q_Fretes->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(m_romaneio.SequencialRomaneio);
    lista->ShowModal();
}
