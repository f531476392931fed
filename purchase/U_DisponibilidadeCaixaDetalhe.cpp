/*
 * Lists a company's cash per day from a base date. FormCreate presets the two inputs, the current
 * company and the server's date; the date handler keeps the second from going below the server's
 * day, and B_LocalizaClick binds both to Q_AlcadaCompraDiaria before opening it. The AfterOpen
 * hook then formats the amounts.
 */
#include "purchase/U_DisponibilidadeCaixaDetalhe.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"

#include <QDateTime>

using namespace orvik;

TF_DisponibilidadeCaixaDetalhe::TF_DisponibilidadeCaixaDetalhe(QWidget *owner)
    : TCF_DisponibilidadeCaixaDetalhe(owner)
{
    B_Localiza->OnClick = [this](QObject *s) { B_LocalizaClick(s); };
    cxDatalInicioVigencia->OnEditValueChanged = [this](QObject *s) { cxDatalInicioVigenciaPropertiesEditValueChanged(s); };
    Q_AlcadaCompraDiaria->AfterOpen = [this](Query &q) { Q_AlcadaCompraDiariaAfterOpen(q); };
}

void TF_DisponibilidadeCaixaDetalhe::FormCreate(QObject *Sender)
{
    TCF_DisponibilidadeCaixaDetalhe::FormCreate(Sender);
    // Overwrites the company, so a caller's own value must be set after this has run.
    vCodigoEmpresa = RetornaEmpresaCorrente().toDouble();
    cxDatalInicioVigencia->SetDate(RetornaDataHoraServidor().date());
}

void TF_DisponibilidadeCaixaDetalhe::cxDatalInicioVigenciaPropertiesEditValueChanged(QObject *)
{
    const QDate hoje = RetornaDataHoraServidor().date();
    const QDate base = cxDatalInicioVigencia->Date();
    // With today at 10/05, typing 09/05 warns and goes back to 10/05, while 10/05 passes. An empty
    // date is left alone. Should SetDate call this handler again, today is not below today and it
    // ends there.
    if (base.isValid() && base < hoje) {
        MessageDlg(tr("A Data Base não pode ser menor que a data de hoje!"), MsgDlgType::mtWarning, mbOK);
        cxDatalInicioVigencia->SetDate(hoje);
    }
}

void TF_DisponibilidadeCaixaDetalhe::B_LocalizaClick(QObject *Sender)
{
    TCF_DisponibilidadeCaixaDetalhe::B_LocalizaClick(Sender);
    Query &q = *Q_AlcadaCompraDiaria;
    q.Close();
    q.ParamByName("codigo_empresa").SetAsFloat(vCodigoEmpresa);
    q.ParamByName("data_base").SetValue(cxDatalInicioVigencia->Date());
    q.Open();
}

void TF_DisponibilidadeCaixaDetalhe::Q_AlcadaCompraDiariaAfterOpen(Query &DataSet)
{
    for (const char *campo : {"CAIXA_PREVISTO", "VALOR_COMPRADO", "VALOR_FATURADO", "VALOR_TOTAL", "CAIXA_DISPONIVEL"})
        DataSet.FieldByName(campo).DisplayFormat = QStringLiteral("##,###,##0.00");
}
