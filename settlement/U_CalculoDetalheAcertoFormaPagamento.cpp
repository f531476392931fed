/*
 * Connects the payment line dialog to the recalculation window, whose Q_FormaPagamento holds the
 * row being edited. The rules for form, commitment and display are in the shared settlement
 * functions; this form supplies them with its row, company and chart of accounts setting. The
 * chosen title species does not go straight to the row but through the window's especie_escolhida.
 */
#include "settlement/U_CalculoDetalheAcertoFormaPagamento.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "settlement/LinhaPagamento.h"
#include "settlement/U_CalculoFaturamentoEntrada.h"

using namespace orvik;

// Calculo may be null only while constructing; Linha and the handlers dereference it.
TF_CalculoDetalheAcertoFormaPagamento::TF_CalculoDetalheAcertoFormaPagamento(QWidget *owner,
                                                                             TF_CalculoFaturamentoEntrada *calculo)
    : TCF_DetalheAcertoFormaPagamento(owner, calculo ? calculo->DS_FormaPagamento : nullptr), Calculo(calculo)
{
    setObjectName("F_CalculoDetalheAcertoFormaPagamento");
    SpeedButton12->OnClick = [this](QObject *s) { SpeedButton12Click(s); };
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    DBEdit_CODIGO_FORMA_PAGAMENTO->OnExit = [this](QObject *s) { DBEdit_CODIGO_FORMA_PAGAMENTOExit(s); };
    DBEdit_CODIGO_EMPENHO->OnExit = [this](QObject *s) { DBEdit_CODIGO_EMPENHOExit(s); };
}

// Fetches the row through the window on each call, so dialog and window work on the same query
// object.
Query &TF_CalculoDetalheAcertoFormaPagamento::Linha() const { return *Calculo->Q_FormaPagamento; }

void TF_CalculoDetalheAcertoFormaPagamento::FormShow(QObject *Sender)
{
    TCF_DetalheAcertoFormaPagamento::FormShow(Sender);
    // The setting is read before the line is displayed because the display takes it as an
    // argument, and the commitment search later uses the stored value.
    plano_contas_unificado = RetornaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    settlement::MostraLinhaPagamento(*this, Linha(), plano_contas_unificado);
}

void TF_CalculoDetalheAcertoFormaPagamento::B_GravaClick(QObject *Sender)
{
    // The choice must be handed over before the base handler saves: the window's before-post
    // handler reads especie_escolhida and writes it to the row.
    Calculo->especie_escolhida = DBLookupComboBox1->KeyValue();
    TCF_DetalheAcertoFormaPagamento::B_GravaClick(Sender);
}

void TF_CalculoDetalheAcertoFormaPagamento::SpeedButton12Click(QObject *)
{
    // The callback runs the exit handler, so a form picked in the search gets the same treatment
    // as one typed in.
    settlement::PesquisaFormaPagamentoLinha(*this, Linha(),
                                            [this] { DBEdit_CODIGO_FORMA_PAGAMENTOExit(DBEdit_CODIGO_FORMA_PAGAMENTO); });
}

void TF_CalculoDetalheAcertoFormaPagamento::DBEdit_CODIGO_FORMA_PAGAMENTOExit(QObject *)
{
    settlement::SaidaFormaPagamentoDoDia(*this, Linha());
}

void TF_CalculoDetalheAcertoFormaPagamento::SpeedButton1Click(QObject *)
{
    // The search is narrowed by the window's company, and a pick is checked through the same exit
    // handler as a typed commitment.
    settlement::PesquisaEmpenhoLinha(*this, Linha(), plano_contas_unificado, Calculo->Empresa(),
                                     [this] { DBEdit_CODIGO_EMPENHOExit(DBEdit_CODIGO_EMPENHO); });
}

void TF_CalculoDetalheAcertoFormaPagamento::DBEdit_CODIGO_EMPENHOExit(QObject *)
{
    // The check gets the text of the control along with the field.
    settlement::SaidaEmpenhoLinha(Linha().FieldByName("CODIGO_EMPENHO"), lblEmpenho, DBEdit_CODIGO_EMPENHO,
                                  DBEdit_CODIGO_EMPENHO->text());
}
