/*
 * Edits one payment line of a settlement and keeps its percentage and its value in step. The
 * constructor ties the field and button events to handlers that work on the editor's current
 * payment row through Linha(), while Liquido() supplies the net value both conversions use.
 * Leaving the percentage checks the settlement's total and may fill the value; leaving the value
 * works back to the percentage. The percentage read on entry is kept in valor_anterior, because
 * the total check needs it when an existing line is changed.
 */
#include "settlement/U_DetalheAcertoFormaPagamentoSituacao.h"

#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "settlement/AcertoRegras.h"
#include "settlement/LinhaPagamento.h"
#include "settlement/U_FaturamentoDetalheSituacao.h"
#include "settlement/U_ItemFaturamentoDetalheSituacao.h"

using namespace orvik;

// A null editor is tolerated here for the data source alone. Linha() and Liquido() dereference
// Editor, so the handlers need a real one.
TF_DetalheAcertoFormaPagamentoSituacao::TF_DetalheAcertoFormaPagamentoSituacao(QWidget *owner,
                                                                               TF_ItemFaturamentoDetalheSituacao *editor)
    : TCF_DetalheAcertoFormaPagamento(owner, editor ? editor->DS_FormaPagamento : nullptr), Editor(editor)
{
    setObjectName("F_DetalheAcertoFormaPagamentoSituacao");
    SpeedButton12->OnClick = [this](QObject *s) { SpeedButton12Click(s); };
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    DBEdit_CODIGO_FORMA_PAGAMENTO->OnExit = [this](QObject *s) { DBEdit_CODIGO_FORMA_PAGAMENTOExit(s); };
    DBEdit_PERCENTAGEM->OnEnter = [this](QObject *s) { DBEdit_PERCENTAGEMEnter(s); };
    DBEdit_PERCENTAGEM->OnExit = [this](QObject *s) { DBEdit_PERCENTAGEMExit(s); };
    DBEdit_VALOR->OnExit = [this](QObject *s) { DBEdit_VALORExit(s); };
    DBEdit_CODIGO_EMPENHO->OnExit = [this](QObject *s) { DBEdit_CODIGO_EMPENHOExit(s); };
}

Query &TF_DetalheAcertoFormaPagamentoSituacao::Linha() const { return *Editor->Q_FormaPagamento; }

double TF_DetalheAcertoFormaPagamentoSituacao::Liquido() const
{
    return Editor->Acerto().FieldByName("VALOR_LIQUIDO").AsFloat();
}

void TF_DetalheAcertoFormaPagamentoSituacao::FormShow(QObject *Sender)
{
    TCF_DetalheAcertoFormaPagamento::FormShow(Sender);
    plano_contas_unificado = RetornaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // Kept on show as well as on entering the field, so the old percentage is known from the
    // start.
    valor_anterior = Linha().FieldByName("PERCENTAGEM").AsFloat();
    settlement::MostraLinhaPagamento(*this, Linha(), plano_contas_unificado);
}

void TF_DetalheAcertoFormaPagamentoSituacao::B_GravaClick(QObject *Sender)
{
    // The line takes the species the list stands on.
    Editor->especie_escolhida = DBLookupComboBox1->KeyValue();
    TCF_DetalheAcertoFormaPagamento::B_GravaClick(Sender);
}

void TF_DetalheAcertoFormaPagamentoSituacao::SpeedButton12Click(QObject *)
{
    settlement::PesquisaFormaPagamentoLinha(*this, Linha(),
                                            [this] { DBEdit_CODIGO_FORMA_PAGAMENTOExit(DBEdit_CODIGO_FORMA_PAGAMENTO); });
}

void TF_DetalheAcertoFormaPagamentoSituacao::DBEdit_CODIGO_FORMA_PAGAMENTOExit(QObject *)
{
    settlement::SaidaFormaPagamentoDoDia(*this, Linha());
}

void TF_DetalheAcertoFormaPagamentoSituacao::DBEdit_PERCENTAGEMEnter(QObject *)
{
    valor_anterior = Linha().FieldByName("PERCENTAGEM").AsFloat();
}

void TF_DetalheAcertoFormaPagamentoSituacao::DBEdit_PERCENTAGEMExit(QObject *)
{
    Query &l = Linha();
    const double p = l.FieldByName("PERCENTAGEM").AsFloat();
    const double gravadas = SelectValue(QStringLiteral("SELECT /*PRG# 3313*/ NVL(SUM(PERCENTAGEM), 0)\n"
                                                       "  FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO = :ID_ACERTO"),
                                        {{"ID_ACERTO", Editor->IdAcerto()}})
                                .toDouble();
    // The stored sum already holds an existing line's old percentage, so that is taken out first.
    // With 80 stored, 30 of it from this line, a change to 50 gives 80 - 30 + 50 = 100 and passes;
    // a new line of 30 gives 110 and is refused.
    const double total = Editor->situacao_pagamento == QLatin1String("N") ? gravadas + p : gravadas - valor_anterior + p;
    if (settlement::Redonda(2, total) > 100) {
        MessageDlg(tr("Porcentagem não deve ultrapassar a 100% !"), MsgDlgType::mtWarning, mbOK);
        DBEdit_PERCENTAGEM->setFocus();
        return;
    }
    // 25 % of a net 8000 fills 2000. A value already present is left alone, so a typed amount is
    // not lost when the percentage is left.
    if (l.FieldByName("VALOR").IsNull())
        l.FieldByName("VALOR").SetAsFloat(p * Liquido() / 100);
}

void TF_DetalheAcertoFormaPagamentoSituacao::DBEdit_VALORExit(QObject *)
{
    Query &l = Linha();
    // Without a net value the percentage stays as it is.
    if (l.State() == DataSetState::Browse || Liquido() == 0)
        return;
    // The reverse of the step above: 2000 of a net 8000 gives 25. The guard before it avoids a
    // division by zero and a write to a row that is not being edited.
    l.FieldByName("PERCENTAGEM").SetAsFloat(l.FieldByName("VALOR").AsFloat() * 100 / Liquido());
}

void TF_DetalheAcertoFormaPagamentoSituacao::SpeedButton1Click(QObject *)
{
    settlement::PesquisaEmpenhoLinha(*this, Linha(), plano_contas_unificado, Editor->Lista->Empresa(),
                                     [this] { DBEdit_CODIGO_EMPENHOExit(DBEdit_CODIGO_EMPENHO); });
}

void TF_DetalheAcertoFormaPagamentoSituacao::DBEdit_CODIGO_EMPENHOExit(QObject *)
{
    settlement::SaidaEmpenhoLinha(Linha().FieldByName("CODIGO_EMPENHO"), lblEmpenho, DBEdit_CODIGO_EMPENHO,
                                  DBEdit_CODIGO_EMPENHO->text());
}
