/*
 * Keeps the dependent amounts and dates of a title row in step as the user leaves the editor's
 * fields. The Sai methods work on the current row of m_titulos: they first settle the fields that
 * derive from or exclude one another, then most call Calcula_Valor_Liquido, which writes the
 * totals back into the same row. That order matters because the net value is read from the row
 * through Valores. Outside insert or edit the amount handlers change nothing, but SaiMoeda may
 * start an edit itself through MostraFechamentoCambio.
 */
#include "payables/TituloPagarValoresRegras.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "payables/TituloPagarValores.h"

#include <QCoreApplication>

using orvik::Field;
using orvik::Query;

namespace payables {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe", text); }

// A field holding only spaces counts as empty too.
bool Vazio(const Field &f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }

} // namespace

TituloPagarValoresRegras::TituloPagarValoresRegras(Query &titulos) : m_titulos(titulos) {}

bool TituloPagarValoresRegras::EmEdicao() const
{
    return m_titulos.State() == orvik::DataSetState::Insert || m_titulos.State() == orvik::DataSetState::Edit;
}

// Takes a snapshot of the row, so it must be called after the fields are adjusted; a later field
// change does not reach the returned copy.
ValoresTitulo TituloPagarValoresRegras::Valores() const
{
    auto c = [this](const char *nome) -> Field & { return m_titulos.FieldByName(QLatin1String(nome)); };
    ValoresTitulo t;
    t.DataBaixa = c("DATA_BAIXA").AsDate();
    t.DataVencimentoOriginal = c("DATA_VENCIMENTO_ORIGINAL").AsDate();
    t.DataDesconto = c("DATA_DESCONTO").AsDate();
    t.Valor = c("VALOR").AsFloat();
    t.Abatimento = c("ABATIMENTO").AsFloat();
    t.Multa = c("MULTA").AsFloat();
    t.MoraDiaria = c("MORA_DIARIA").AsFloat();
    t.ValorJuros = c("VALOR_JUROS").AsFloat();
    t.Desconto = c("DESCONTO").AsFloat();
    t.DescTipoDesconto = c("DESC_TIPO_DESCONTO").AsString();
    t.DescontoDiario = c("DESCONTO_DIARIO").AsFloat();
    t.TaxaBoleto = c("TAXA_BOLETO").AsFloat();
    t.ValorPago = c("VALOR_PAGO").AsFloat();
    return t;
}

double TituloPagarValoresRegras::CalculaValorLiquidoTitulo() const
{
    return payables::CalculaValorLiquidoTitulo(Valores(), Hoje());
}

// VALOR_ATUALIZADO is computed by the server from the title's key, so unsaved changes do not show
// in it, while VALOR_LIQUIDO comes from the row as typed. Each call made while editing costs one
// query.
void TituloPagarValoresRegras::Calcula_Valor_Liquido()
{
    if (!EmEdicao())
        return;
    Query q;
    q.SQL.SetText(QStringLiteral("SELECT /*PRG #4043*/ PKG_TITULO_PAGAR.VALOR_ATUALIZADO(:CHAVE, :HOJE) FROM DUAL"));
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(m_titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    q.ParamByName(QStringLiteral("HOJE")).SetAsDate(Hoje());
    q.Open();
    m_titulos.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).SetAsFloat(q.IsEmpty() ? 0 : q.Fields(0).AsFloat());
    // VALOR_LIQUIDO caps the payment instructions: what is still open, as the
    // title query reads it when the title opens, now of the row being typed.
    m_titulos.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsFloat(ValorEmAbertoTitulo(Valores(), Hoje()));
}

// Equal dates pass, and so does a row missing either date. Only the date is cleared: DESCONTO
// keeps its amount, but the net value ignores a discount without a valid date.
bool TituloPagarValoresRegras::ConfereDataDesconto()
{
    const QDate desconto = m_titulos.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDate();
    const QDate vencimento = m_titulos.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate();
    if (!desconto.isValid() || !vencimento.isValid() || vencimento >= desconto)
        return false;
    orvik::MessageDlg(tr("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do "
                         "Título!"),
                      orvik::MsgDlgType::mtInformation, orvik::mbOK);
    m_titulos.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
    if (editor.FocaDataDesconto)
        editor.FocaDataDesconto();
    return true;
}

void TituloPagarValoresRegras::SaiJurosMulta()
{
    if (!EmEdicao())
        return;
    const double percentual = m_titulos.FieldByName(QStringLiteral("JUROS_MULTA")).AsFloat();
    // A percentage of 0 leaves a fine typed by hand alone. With 2% on a VALOR of 1500 the fine
    // becomes 30.
    if (percentual > 0)
        m_titulos.FieldByName(QStringLiteral("MULTA"))
            .SetAsFloat(percentual * m_titulos.FieldByName(QStringLiteral("VALOR")).AsFloat() / 100);
    Calcula_Valor_Liquido();
}

void TituloPagarValoresRegras::SaiMulta()
{
    if (!EmEdicao())
        return;
    // Checked before the refresh, so that a discount whose date was just cleared no longer lowers
    // the net value.
    ConfereDataDesconto();
    Calcula_Valor_Liquido();
}

void TituloPagarValoresRegras::SaiJurosMora()
{
    if (!EmEdicao())
        return;
    Field &mora = m_titulos.FieldByName(QStringLiteral("MORA_DIARIA"));
    const double percentual = m_titulos.FieldByName(QStringLiteral("JUROS_MORA")).AsFloat();
    if (percentual > 0) {
        // The percentage is per day: 0.1 on a VALOR of 1000 gives 1.00 a day, so ten days late
        // cost 10.00.
        mora.SetAsFloat(percentual * m_titulos.FieldByName(QStringLiteral("VALOR")).AsFloat() / 100);
        Field &fixo = m_titulos.FieldByName(QStringLiteral("VALOR_JUROS"));
        // With an empty VALOR the daily interest comes out as 0 and the fixed interest stays.
        if (mora.AsFloat() != 0 && fixo.AsFloat() != 0)
            fixo.SetAsFloat(0);
    }
    Calcula_Valor_Liquido();
}

// Needs no state check of its own, since Calcula_Valor_Liquido returns at once outside insert or
// edit.
void TituloPagarValoresRegras::SaiMoraDiaria() { Calcula_Valor_Liquido(); }

void TituloPagarValoresRegras::SaiValorJuros()
{
    if (!EmEdicao())
        return;
    Field &mora = m_titulos.FieldByName(QStringLiteral("MORA_DIARIA"));
    if (m_titulos.FieldByName(QStringLiteral("VALOR_JUROS")).AsFloat() != 0 && mora.AsFloat() != 0) {
        mora.SetAsFloat(0);
        // The percentage goes too; left in place, the next SaiJurosMora would work out the daily
        // interest again and zero the fixed one.
        m_titulos.FieldByName(QStringLiteral("JUROS_MORA")).SetAsFloat(0);
    }
    Calcula_Valor_Liquido();
}

void TituloPagarValoresRegras::SaiDescontoDiario()
{
    if (!EmEdicao())
        return;
    Field &desconto = m_titulos.FieldByName(QStringLiteral("DESCONTO"));
    // SaiDesconto does the reverse, so of the two discounts the one entered last stays. The net
    // value depends on this: without an abatement it would take off both.
    if (m_titulos.FieldByName(QStringLiteral("DESCONTO_DIARIO")).AsFloat() > 0 && desconto.AsFloat() > 0) {
        desconto.SetAsFloat(0);
        m_titulos.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
    }
    Calcula_Valor_Liquido();
}

void TituloPagarValoresRegras::SaiDesconto()
{
    if (!EmEdicao())
        return;
    if (m_titulos.FieldByName(QStringLiteral("DESCONTO")).AsFloat() != 0) {
        Field &diario = m_titulos.FieldByName(QStringLiteral("DESCONTO_DIARIO"));
        if (diario.AsFloat() != 0)
            diario.SetAsFloat(0);
    } else {
        m_titulos.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
    }
    Calcula_Valor_Liquido();
}

void TituloPagarValoresRegras::SaiTaxaBoleto()
{
    if (m_titulos.FieldByName(QStringLiteral("TAXA_BOLETO")).AsFloat() != 0)
        Calcula_Valor_Liquido();
}

void TituloPagarValoresRegras::SaiDataDesconto()
{
    if (!EmEdicao())
        return;
    ConfereDataDesconto();
    Calcula_Valor_Liquido();
}

void TituloPagarValoresRegras::SaiDataVencimentoOriginal()
{
    Field &vencimento = m_titulos.FieldByName(QStringLiteral("DATA_VENCIMENTO"));
    const Field &original = m_titulos.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"));
    // Only fills a gap: a due date already set, for instance a postponed one, is not overwritten.
    if (EmEdicao() && vencimento.IsNull() && !original.IsNull())
        vencimento.SetValue(original.Value());
}

void TituloPagarValoresRegras::SaiDataVencimento()
{
    // Applies in every state, not only while editing. The focus must move before Abort, which ends
    // the handler.
    if (m_titulos.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull()) {
        orvik::MessageDlg(tr("Atenção! Informe a data de vencimento! "), orvik::MsgDlgType::mtInformation,
                          orvik::mbOK);
        if (editor.FocaDataVencimento)
            editor.FocaDataVencimento();
        orvik::Abort();
    }
    if (EmEdicao())
        ConfereDataDesconto();
}

void TituloPagarValoresRegras::SaiMoeda()
{
    Field &moeda = m_titulos.FieldByName(QStringLiteral("CODIGO_INDICE"));
    if (EmEdicao()) {
        // A missing currency only warns; the handler goes on, hides the quote and still updates
        // the exchange panel.
        if (Vazio(moeda)) {
            orvik::MessageDlg(tr("Moeda Inválida"), orvik::MsgDlgType::mtWarning, orvik::mbOK);
            if (editor.FocaMoeda)
                editor.FocaMoeda();
        } else {
            m_titulos.FieldByName(QStringLiteral("DESCRICAO_INDICE"))
                .SetValue(::RetornaValorCampo(QStringLiteral("ORVIK_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("CODIGO_INDICE"), {}, moeda.Value()));
        }
        const QString formato = m_titulos.FieldByName(QStringLiteral("VALOR")).DisplayFormat;
        for (const char *nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
            m_titulos.FieldByName(QLatin1String(nome)).DisplayFormat = formato;
    }

    const QString nacional = ::RetornaConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toString();
    const QString estrangeira = ::RetornaConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")).toString();
    // Only a currency other than the two configured ones gets a quote of the day.
    const bool cotacao = !Vazio(moeda) && moeda.AsString() != nacional && moeda.AsString() != estrangeira;
    if (cotacao && EmEdicao()) {
        Query q;
        // The text is the day and the rate with three decimals; without a rate COALESCE gives 1,
        // shown as 1.000 with the session's decimal sign.
        q.SQL.SetText(QStringLiteral("SELECT TO_CHAR(CAST(:HOJE AS DATE), 'DD/MM/YYYY') || ' - ' || "
                                     "TO_CHAR(COALESCE(ORVIK_FIN.VALOR_INDICE(:MOEDA, :HOJE), 1), 'FM9990D000') "
                                     "FROM DUAL"));
        q.ParamByName(QStringLiteral("HOJE")).SetAsDate(Hoje());
        q.ParamByName(QStringLiteral("MOEDA")).SetValue(moeda.Value());
        q.Open();
        m_titulos.FieldByName(QStringLiteral("COTACAO_DIA")).SetValue(q.Fields(0).Value());
    }
    if (editor.MostraCotacaoDia)
        editor.MostraCotacaoDia(cotacao);
    MostraFechamentoCambio();
}

void TituloPagarValoresRegras::MostraFechamentoCambio()
{
    bool visivel = false;
    try {
        const QVariant nacional = ::RetornaConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
        visivel = m_titulos.FieldByName(QStringLiteral("CODIGO_INDICE")).AsString() != nacional.toString();
    } catch (const orvik::Error &) {
        // If the setting or the field cannot be read, the title is treated as a national one, so
        // the clearing below runs as well.
        visivel = false;
    }
    if (editor.MostraFechamentoCambio)
        editor.MostraFechamentoCambio(visivel);
    if (visivel)
        return;
    // Calling this for a national title that is only being viewed therefore leaves it in edit,
    // with changes not yet posted.
    if (!EmEdicao())
        m_titulos.Edit();
    m_titulos.FieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO")).Clear();
    m_titulos.FieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO")).SetAsFloat(0);
}

} // namespace payables
