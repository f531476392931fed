#include "settlement/U_DetalheAcertoFormaPagamento.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "settlement/AcertoRegras.h"
#include "settlement/LinhaPagamento.h"
#include "settlement/U_FaturamentoDetalhe.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "settlement/U_ItemFaturamentoDetalhe.h"

#include <QLabel>

using namespace orvik;

TF_DetalheAcertoFormaPagamento *F_DetalheAcertoFormaPagamento = nullptr;

namespace {

// A percentage as the edit shows it, so that leaving it untouched compares equal.
QString textoPorcentagem(const Field &f) { return f.IsNull() ? QString() : f.AsString(); }

} // namespace

TF_DetalheAcertoFormaPagamento::TF_DetalheAcertoFormaPagamento(QWidget *owner, TF_ItemFaturamentoDetalhe *editor)
    : TCF_DetalheAcertoFormaPagamento(owner, editor ? editor->DS_FormaPagamento : nullptr), Editor(editor)
{
    SpeedButton12->OnClick = [this](QObject *s) { SpeedButton12Click(s); };
    SpeedButton1->OnClick = [this](QObject *s) { SpeedButton1Click(s); };
    DBEdit_CODIGO_FORMA_PAGAMENTO->OnExit = [this](QObject *s) { DBEdit_CODIGO_FORMA_PAGAMENTOExit(s); };
    DBEdit_PERCENTAGEM->OnEnter = [this](QObject *s) { DBEdit_PERCENTAGEMEnter(s); };
    DBEdit_PERCENTAGEM->OnExit = [this](QObject *s) { DBEdit_PERCENTAGEMExit(s); };
    DBEdit_CODIGO_EMPENHO->OnExit = [this](QObject *s) { DBEdit_CODIGO_EMPENHOExit(s); };
}

Query &TF_DetalheAcertoFormaPagamento::Linha() const { return *Editor->Q_FormaPagamento; }

void TF_DetalheAcertoFormaPagamento::FormShow(QObject *Sender)
{
    TCF_DetalheAcertoFormaPagamento::FormShow(Sender);
    Query &l = Linha();
    valor_anterior = l.FieldByName("VALOR").AsFloat();
    porcentagem_anterior = l.FieldByName("PERCENTAGEM").AsFloat();
    plano_contas_unificado = RetornaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    Old_Porcentagem = textoPorcentagem(l.FieldByName("PERCENTAGEM"));
    New_Porcentagem = Old_Porcentagem;
    settlement::MostraLinhaPagamento(*this, l, plano_contas_unificado);
}

void TF_DetalheAcertoFormaPagamento::SpeedButton12Click(QObject *)
{
    DBEdit_CODIGO_FORMA_PAGAMENTO->setFocus();
    if (settlement::EscolheNaLinha(Linha(), QStringLiteral("CODIGO_FORMA_PAGAMENTO"), settlement::SqlPesquisaFormaPagamento()))
        DBEdit_CODIGO_FORMA_PAGAMENTOExit(DBEdit_CODIGO_FORMA_PAGAMENTO);
}

void TF_DetalheAcertoFormaPagamento::DBEdit_CODIGO_FORMA_PAGAMENTOExit(QObject *)
{
    Query &l = Linha();
    const Field &codigo = l.FieldByName("CODIGO_FORMA_PAGAMENTO");
    if (codigo.IsNull() || codigo.AsFloat() == 0)
        return;
    const QVariantMap forma = settlement::LeFormaPagamento(codigo, lblFormaPagamento);
    TF_FaturamentoDetalhe *c = Editor->Cabecalho;
    if (codigo.AsInteger() != 99) {
        if (!forma.isEmpty()) {
            const QDate base = Editor->Parametro("FORMA_CALCULO_VENCIMENTO").toString() == QLatin1String("A")
                                   ? c->Faturamento->Campo(QStringLiteral("Data Abate")).toDate()
                                   : Editor->Acerto().FieldByName("DATA").AsDateTime().date();
            QDate data = base.addDays(forma.value("DIAS").toInt());
            if (Editor->Parametro("ATIVA_ALCADA_COMPRA").toInt() == 1)
                data = Editor->DiaUtil(data);
            l.FieldByName("DATA").SetValue(data);
            DBDate_DATA->setReadOnly(true);
            DBDate_DATA->setEnabled(false);
            DBLookupComboBox1->setFocus();
        }
    } else {
        DBDate_DATA->setReadOnly(false);
        DBDate_DATA->setEnabled(true);
    }
    QVariant empenho;
    if (c->Faturamento->Campo(QStringLiteral("COMPRA_TRANSFERENCIA")).toInt() != 0)
        empenho = Editor->Parametro("EMPENHO_TRANSFERENCIA");
    else
        empenho = RetornaConfiguracao(!forma.value("DIAS").isNull() && forma.value("DIAS").toInt() > 10
                                          ? QStringLiteral("EMPENHO_A_PRAZO")
                                          : QStringLiteral("EMPENHO_A_VISTA"));
    l.FieldByName("CODIGO_EMPENHO").SetValue(empenho);
    lblEmpenho->setText(RetornaValorCampo(QStringLiteral("ORVIK_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_EMPENHO"), QString(), empenho)
                            .toString());
}

void TF_DetalheAcertoFormaPagamento::DBEdit_PERCENTAGEMEnter(QObject *)
{
    Old_Porcentagem = textoPorcentagem(Linha().FieldByName("PERCENTAGEM"));
}

void TF_DetalheAcertoFormaPagamento::DBEdit_PERCENTAGEMExit(QObject *)
{
    Query &l = Linha();
    const double p = l.FieldByName("PERCENTAGEM").AsFloat();
    New_Porcentagem = textoPorcentagem(l.FieldByName("PERCENTAGEM"));
    VvalorOcorrencia = Editor->Cabecalho->ValorOcorrencia(Editor->Acerto().FieldByName("ID_ACERTO").AsFloat());
    const Field &valor = l.FieldByName("VALOR");
    if (!valor.IsNull() && valor.AsFloat() != 0 && New_Porcentagem == Old_Porcentagem)
        return;
    l.FieldByName("VALOR").SetAsFloat(settlement::Redonda(2, p * (Editor->BaseLinhas() + VvalorOcorrencia) / 100));
}

void TF_DetalheAcertoFormaPagamento::SpeedButton1Click(QObject *)
{
    DBEdit_CODIGO_EMPENHO->setFocus();
    QVariantMap params{{"GRUPO_EMPENHO", RetornaConfiguracao(QStringLiteral("GRUPO_EMPENHO"))}};
    if (plano_contas_unificado == 1)
        params.insert(QStringLiteral("EMPRESA"), Editor->Cabecalho->Empresa());
    if (settlement::EscolheNaLinha(Linha(), QStringLiteral("CODIGO_EMPENHO"), settlement::SqlPesquisaEmpenhoLinha(plano_contas_unificado == 1),
                params))
        DBEdit_CODIGO_EMPENHOExit(DBEdit_CODIGO_EMPENHO);
}

void TF_DetalheAcertoFormaPagamento::DBEdit_CODIGO_EMPENHOExit(QObject *)
{
    settlement::SaidaEmpenhoLinha(Linha().FieldByName("CODIGO_EMPENHO"), lblEmpenho, DBEdit_CODIGO_EMPENHO,
                                  DBEdit_CODIGO_EMPENHO->text());
}
