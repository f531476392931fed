/*
 * Edits one payment line that lives in the detail form's Q_FormaPagamento, deriving the date,
 * commitment and value as the user leaves each field. The search buttons write their choice into
 * the line and then call the matching exit handler, so typing and picking end in the same place.
 * AntesDeGravar is the last step: the detail calls it from the query's BeforePost, and it can stop
 * the post. FormShow must have run before that, because it loads the plano_contas_unificado
 * setting that the check depends on.
 */
#include "notes_in/U_AcertoDetalheItem.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Caption.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "notes_in/U_Acerto.h"
#include "notes_in/U_AcertoDetalhe.h"
#include "settlement/AcertoRegras.h"
#include "settlement/LinhaPagamento.h"

#include <QLabel>

using namespace orvik;

TF_AcertoDetalheItem *F_AcertoDetalheItem = nullptr;


TF_AcertoDetalheItem::TF_AcertoDetalheItem(QWidget *owner, TF_AcertoDetalhe *detalhe)
    : TCF_DetalheAcertoFormaPagamento(owner, detalhe->DS_FormaPagamento), Detalhe(detalhe)
{
    // Q_FormaPagamentoBeforePost reaches the dialog through this pointer, so it has to be set
    // before a line can be posted.
    F_AcertoDetalheItem = this;
    setObjectName("F_AcertoDetalheItem");
    SetCaption(this, "TF_AcertoDetalheItem", QT_TRANSLATE_NOOP("TF_AcertoDetalheItem", "Itens do Acerto Forma de Pagamento"));
    SpeedButton12->OnClick = [this](QObject *s) { SpeedButton12Click(s); };
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    DBEdit_CODIGO_FORMA_PAGAMENTO->OnExit = [this](QObject *s) { DBEdit_CODIGO_FORMA_PAGAMENTOExit(s); };
    DBEdit_PERCENTAGEM->OnExit = [this](QObject *s) { DBEdit_PERCENTAGEMExit(s); };
    DBEdit_CODIGO_EMPENHO->OnExit = [this](QObject *s) { DBEdit_CODIGO_EMPENHOExit(s); };
}

TF_AcertoDetalheItem::~TF_AcertoDetalheItem()
{
    // Cleared only if it still points here, so a newer dialog keeps its registration.
    if (F_AcertoDetalheItem == this)
        F_AcertoDetalheItem = nullptr;
}

Query &TF_AcertoDetalheItem::linha() const { return *Detalhe->Q_FormaPagamento; }

QVariant TF_AcertoDetalheItem::empresa() const { return Detalhe->Acerto().FieldByName("Empresa").Value(); }

void TF_AcertoDetalheItem::FormShow(QObject *Sender)
{
    TCF_DetalheAcertoFormaPagamento::FormShow(Sender);
    Query &l = linha();
    valor_anterior = l.FieldByName("VALOR").AsFloat();
    porcentagem_anterior = l.FieldByName("PERCENTAGEM").AsFloat();
    // Read before the line is shown, because MostraLinhaPagamento takes it; SpeedButton1Click and
    // AntesDeGravar use the same value later.
    plano_contas_unificado = RetornaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    settlement::MostraLinhaPagamento(*this, l, plano_contas_unificado);
}

void TF_AcertoDetalheItem::SpeedButton12Click(QObject *)
{
    DBEdit_CODIGO_FORMA_PAGAMENTO->setFocus();
    // The choice goes into the field without the user leaving the edit, so the exit handler is
    // called directly; a search without a choice changes nothing.
    if (settlement::EscolheNaLinha(linha(), QStringLiteral("CODIGO_FORMA_PAGAMENTO"), settlement::SqlPesquisaFormaPagamento()))
        DBEdit_CODIGO_FORMA_PAGAMENTOExit(DBEdit_CODIGO_FORMA_PAGAMENTO);
}

void TF_AcertoDetalheItem::DBEdit_CODIGO_FORMA_PAGAMENTOExit(QObject *)
{
    Query &l = linha();
    const Field &codigo = l.FieldByName("CODIGO_FORMA_PAGAMENTO");
    // Without a form there is nothing to derive from, and the date and commitment stay as they
    // are.
    if (codigo.IsNull() || codigo.AsFloat() == 0)
        return;
    const QVariantMap forma = settlement::LeFormaPagamento(codigo, lblFormaPagamento);
    const bool manual = codigo.AsInteger() == 99;
    // The date counts from the server's clock, not the workstation's: DIAS 30 on 10 March gives 9
    // April. Form 99 keeps the date already in the line and unlocks the field for typing.
    if (!manual) {
        l.FieldByName("DATA").SetValue(RetornaDataHoraServidor().date().addDays(forma.value("DIAS").toInt()));
        DBLookupComboBox1->setFocus();
    }
    DBDate_DATA->setReadOnly(!manual);
    DBDate_DATA->setEnabled(manual);

    QVariant empenho;
    // A transfer purchase takes its commitment from the list's parameters, or null when Lista is
    // not set. Other purchases go by the form's days, with 10 still on the near side: 10 days
    // reads EMPENHO_A_VISTA, 11 reads EMPENHO_A_PRAZO.
    if (Detalhe->Acerto().FieldByName("COMPRA_TRANSFERENCIA").AsInteger() != 0)
        empenho = Detalhe->Lista ? Detalhe->Lista->Q_Parametros->FieldByName("EMPENHO_TRANSFERENCIA").Value()
                                 : QVariant();
    else
        empenho = RetornaConfiguracao(forma.value("DIAS").toInt() > 10 ? QStringLiteral("EMPENHO_A_PRAZO")
                                                                        : QStringLiteral("EMPENHO_A_VISTA"));
    // Replaces any commitment the line already had, so leaving the form field again undoes a
    // different choice.
    l.FieldByName("CODIGO_EMPENHO").SetValue(empenho);
    lblEmpenho->setText(RetornaValorCampo(QStringLiteral("ORVIK_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_EMPENHO"), QString(), empenho)
                            .toString());
}

void TF_AcertoDetalheItem::DBEdit_PERCENTAGEMExit(QObject *)
{
    Query &l = linha();
    const Field &valor = l.FieldByName("VALOR");
    // A value already entered wins; only a null or zero one is worked out from the percentage.
    if (!valor.IsNull() && valor.AsFloat() != 0)
        return;
    const double liquido = Detalhe->Acerto().FieldByName("VALOR_LIQUIDO").AsFloat();
    // With a net value of 1250.50, 30 percent gives 375.15, rounded to two places.
    l.FieldByName("VALOR").SetAsFloat(
        settlement::Redonda(2, l.FieldByName("PERCENTAGEM").AsFloat() * liquido / 100));
}

void TF_AcertoDetalheItem::SpeedButton1Click(QObject *)
{
    DBEdit_CODIGO_EMPENHO->setFocus();
    QVariantMap params{{"GRUPO_EMPENHO", RetornaConfiguracao(QStringLiteral("GRUPO_EMPENHO"))}};
    // The company parameter goes in under the same condition that is passed to
    // SqlPesquisaEmpenhoLinha, so the two must change together.
    if (plano_contas_unificado == 1)
        params.insert(QStringLiteral("EMPRESA"), empresa());
    if (settlement::EscolheNaLinha(linha(), QStringLiteral("CODIGO_EMPENHO"),
                                   settlement::SqlPesquisaEmpenhoLinha(plano_contas_unificado == 1), params))
        DBEdit_CODIGO_EMPENHOExit(DBEdit_CODIGO_EMPENHO);
}

void TF_AcertoDetalheItem::DBEdit_CODIGO_EMPENHOExit(QObject *)
{
    settlement::SaidaEmpenhoLinha(linha().FieldByName("CODIGO_EMPENHO"), lblEmpenho, DBEdit_CODIGO_EMPENHO,
                                  DBEdit_CODIGO_EMPENHO->text());
}

void TF_AcertoDetalheItem::AntesDeGravar(Query &Linha)
{
    // Copied before the early returns below, so the species is set on the row whether or not the
    // commitment is checked.
    Linha.FieldByName("SEQUENCIAL_ESPECIE_TITULO").SetValue(DBLookupComboBox1->KeyValue());
    const Field &empenho = Linha.FieldByName("CODIGO_EMPENHO");
    // The ledger check applies only under the unified chart, and a line without a commitment
    // passes.
    if (plano_contas_unificado != 1 || empenho.IsNull() || empenho.AsFloat() == 0)
        return;
    if (settlement::EmpenhoContaDaEmpresa(empenho.AsFloat(), empresa()))
        return;
    MessageDlg(tr("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                  "É necessário configurá-la no cadastro de Plano de Contas! "),
               MsgDlgType::mtError, mbOK);
    // The focus moves before Abort, since nothing after Abort runs; returning normally is what
    // lets the post go on.
    DBEdit_CODIGO_EMPENHO->setFocus();
    Abort();
}
