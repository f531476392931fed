/*
 * Serves six printed parts of a cheque with one line and column dialog. Each public constructor
 * hands a pair of field names and a caption to the protected one, which binds them to F_Banco's
 * record. The two closing handlers differ only in the result they return.
 */
#include "payables/U_BancoDetalheChequeValores.h"

#include "framework/db/DataSource.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "payables/U_Banco.h"

using namespace orvik;

// A new part needs only a class whose constructor delegates here with its own two column names of
// the bank record.
TF_BancoDetalheChequeValores::TF_BancoDetalheChequeValores(QWidget *owner, const char *linha, const char *coluna,
                                                           const char *caption)
    : TCF_BancoDetalheChequeValores(owner, F_Banco->DS_MainTable, linha, coluna, caption)
{
}

TF_BancoDetalheChequeValores::TF_BancoDetalheChequeValores(QWidget *owner)
    : TF_BancoDetalheChequeValores(owner, "LINHA_VALOR", "COLUNA_VALOR",
                                   QT_TRANSLATE_NOOP("TCF_BancoDetalheChequeValores", "Informe os valores..."))
{
}

TF_BancoDetalheChequeExtenso1::TF_BancoDetalheChequeExtenso1(QWidget *owner)
    : TF_BancoDetalheChequeValores(owner, "LINHA_EXTENSO1", "COLUNA_EXTENSO1",
                                   QT_TRANSLATE_NOOP("TCF_BancoDetalheChequeValores", "Informe os Valores..."))
{
}

TF_BancoDetalheChequeExtenso2::TF_BancoDetalheChequeExtenso2(QWidget *owner)
    : TF_BancoDetalheChequeValores(owner, "LINHA_EXTENSO2", "COLUNA_EXTENSO2",
                                   QT_TRANSLATE_NOOP("TCF_BancoDetalheChequeValores", "Informe os Valores..."))
{
}

TF_BancoDetalheChequeNominal::TF_BancoDetalheChequeNominal(QWidget *owner)
    : TF_BancoDetalheChequeValores(owner, "LINHA_NOMINAL", "COLUNA_NOMINAL",
                                   QT_TRANSLATE_NOOP("TCF_BancoDetalheChequeValores", "Informe o Valor..."))
{
}

TF_BancoDetalheChequeData::TF_BancoDetalheChequeData(QWidget *owner)
    : TF_BancoDetalheChequeValores(owner, "LINHA_DATA", "COLUNA_DATA",
                                   QT_TRANSLATE_NOOP("TCF_BancoDetalheChequeValores", "Informe os Valores..."))
{
}

TF_BancoDetalheChequeAno::TF_BancoDetalheChequeAno(QWidget *owner)
    : TF_BancoDetalheChequeValores(owner, "LINHA_ANO", "COLUNA_ANO",
                                   QT_TRANSLATE_NOOP("TCF_BancoDetalheChequeValores", "Informe os Valores..."))
{
}

void TF_BancoDetalheChequeValores::FormShow(QObject *Sender)
{
    TCF_BancoDetalheChequeValores::FormShow(Sender);
    edtLinha->setFocus();
}

void TF_BancoDetalheChequeValores::B_OKClick(QObject *)
{
    // Takes the focus off the current edit before the dialog closes, so the field being typed in
    // is left first.
    SetActiveControl(nullptr);
    done(mrOk);
}

void TF_BancoDetalheChequeValores::B_CancelaClick(QObject *)
{
    // Same step as for OK: cancelling does not discard the value just typed.
    SetActiveControl(nullptr);
    done(mrCancel);
}
