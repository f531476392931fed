// Exit rules of the title's values on the title query's row.
#include "TituloPagarFixture.h"

#include "framework/db/Errors.h"
#include "framework/ui/Messages.h"
#include "payables/TituloPagarValoresRegras.h"

using payables::TituloPagarValoresRegras;
using payables::testing::TituloPagarTest;

namespace {

// Runs each exit rule by hand on an open title row and reads the fields back. The helpers v and
// nulo go through lista, so Edita has to come first in a test.
class ValoresRegrasTest : public TituloPagarTest {
protected:
    // Title 90 of 500.00 due in 10 days, opened and put in edit.
    orvik::Query &Edita(const QString &extra = {})
    {
        // The extra text joins the SQL assignments after a comma: "valor_juros = 7" gives "valor =
        // 500, valor_juros = 7".
        Titulo(90, 1, 11, "V", hoje.addDays(10), QStringLiteral("valor = 500") + (extra.isEmpty() ? "" : ", " + extra));
        auto &l = Entra();
        l.Abre(90, 0);
        l.Q_TituloPagar.Edit();
        // The rules work on the same query that Edita returns, so what a test sets through q is
        // what they read and change.
        regras = std::make_unique<TituloPagarValoresRegras>(l.Q_TituloPagar);
        return l.Q_TituloPagar;
    }
    double v(const char *campo) { return lista->Q_TituloPagar.FieldByName(campo).AsFloat(); }
    bool nulo(const char *campo) { return lista->Q_TituloPagar.FieldByName(campo).IsNull(); }

    std::unique_ptr<TituloPagarValoresRegras> regras;
};

TEST_F(ValoresRegrasTest, PercentagesAndTheirValuesStayConsistent)
{
    orvik::Query &q = Edita("valor_juros = 7");
    // The fine is a percentage of the title's value: 2% of 500 is 10.
    q.FieldByName("JUROS_MULTA").SetAsFloat(2);
    regras->SaiJurosMulta();
    EXPECT_DOUBLE_EQ(v("MULTA"), 10);

    // 0.1% of 500 is 0.5 a day. The row starts with a fixed interest of 7, so the zero checked
    // below proves that it was cleared.
    q.FieldByName("JUROS_MORA").SetAsFloat(0.1);
    regras->SaiJurosMora();
    EXPECT_DOUBLE_EQ(v("MORA_DIARIA"), 0.5);
    EXPECT_DOUBLE_EQ(v("VALOR_JUROS"), 0);   // an interest percentage clears the fixed interest

    // The net value below is 500 + 9 = 509; the fine of 10 worked out above is not part of it.
    q.FieldByName("VALOR_JUROS").SetAsFloat(9);
    regras->SaiValorJuros();
    EXPECT_DOUBLE_EQ(v("MORA_DIARIA"), 0);   // and the reverse
    EXPECT_DOUBLE_EQ(v("JUROS_MORA"), 0);
    EXPECT_DOUBLE_EQ(v("VALOR_JUROS"), 9);

    // Not yet due: the net value carries the fixed interest only.
    EXPECT_DOUBLE_EQ(v("VALOR_LIQUIDO"), 509);
}

TEST_F(ValoresRegrasTest, DiscountsExcludeEachOther)
{
    orvik::Query &q = Edita();
    q.FieldByName("DESCONTO").SetAsFloat(5);
    // With "$" the 5 is an amount, not a percentage: 500 - 5 = 495, where 5% would give 475.
    q.FieldByName("DESC_TIPO_DESCONTO").SetAsString("$");
    q.FieldByName("DATA_DESCONTO").SetAsDate(hoje.addDays(5));
    regras->SaiDesconto();
    EXPECT_DOUBLE_EQ(v("VALOR_LIQUIDO"), 495);

    // One a day for the 10 days left takes 10 off: 500 - 10 = 490. The earlier 5 is no longer
    // deducted, or the net would be 485.
    q.FieldByName("DESCONTO_DIARIO").SetAsFloat(1);
    regras->SaiDescontoDiario();
    EXPECT_DOUBLE_EQ(v("DESCONTO"), 0);
    EXPECT_TRUE(nulo("DATA_DESCONTO"));
    EXPECT_DOUBLE_EQ(v("VALOR_LIQUIDO"), 490);   // 10 days early

    q.FieldByName("DESCONTO").SetAsFloat(3);
    regras->SaiDesconto();
    EXPECT_DOUBLE_EQ(v("DESCONTO_DIARIO"), 0);
    // The date was emptied by the daily discount above, so it is set again first; only then does
    // the null check show that a zero discount drops its limit date.
    q.FieldByName("DATA_DESCONTO").SetAsDate(hoje);
    q.FieldByName("DESCONTO").SetAsFloat(0);
    regras->SaiDesconto();
    EXPECT_TRUE(nulo("DATA_DESCONTO"));
}

TEST_F(ValoresRegrasTest, DiscountDateAndDueDates)
{
    orvik::Query &q = Edita();
    int focos = 0;
    regras->editor.FocaDataDesconto = [&focos] { ++focos; };
    orvik::MessageScript script;
    // One day past the due date. Leaving the fine field is enough to reject it, so the date check
    // is not tied to the date's own exit.
    q.FieldByName("DATA_DESCONTO").SetAsDate(hoje.addDays(11));
    regras->SaiMulta();
    EXPECT_TRUE(nulo("DATA_DESCONTO"));
    // The due date itself is still accepted. The single focus call and single message checked
    // below cover both exits, so this one adds neither.
    q.FieldByName("DATA_DESCONTO").SetAsDate(hoje.addDays(10));
    regras->SaiDataDesconto();
    EXPECT_FALSE(nulo("DATA_DESCONTO"));
    EXPECT_EQ(focos, 1);
    EXPECT_EQ(script.texts(), QStringList{"ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de "
                                          "Vencimento do Título!"});

    // DATA_VENCIMENTO_ORIGINAL fills an empty due date; with neither, leaving the field stops.
    q.FieldByName("DATA_VENCIMENTO").Clear();
    // The due date is emptied first, because this exit is tested as the one that fills it.
    q.FieldByName("DATA_VENCIMENTO_ORIGINAL").SetAsDate(hoje.addDays(20));
    regras->SaiDataVencimentoOriginal();
    EXPECT_EQ(q.FieldByName("DATA_VENCIMENTO").AsDate(), hoje.addDays(20));
    q.FieldByName("DATA_VENCIMENTO").Clear();
    // Leaving the due date empty aborts with an exception, so a caller must expect the exit not to
    // return. The script still holds the earlier message, hence last().
    EXPECT_THROW(regras->SaiDataVencimento(), orvik::AbortException);
    EXPECT_EQ(script.texts().last(), "Atenção! Informe a data de vencimento! ");
}

TEST_F(ValoresRegrasTest, CurrencyAndExchangeClosing)
{
    // The quotation is dated yesterday and is still the one shown for the day. It has to be stored
    // before SaiMoeda looks it up.
    exec("INSERT INTO orvik_fin.cotacao_indice (codigo_indice, data, valor) VALUES (2, CURRENT_DATE - 1, 5.25)");
    orvik::Query &q = Edita("valor_fechamento_cambio = 5.1, data_fechamento_cambio = CURRENT_DATE");
    bool painel = true, cotacao = false;
    regras->editor.MostraFechamentoCambio = [&painel](bool s) { painel = s; };
    regras->editor.MostraCotacaoDia = [&cotacao](bool s) { cotacao = s; };

    orvik::MessageScript script;
    q.FieldByName("CODIGO_INDICE").Clear();
    // An empty currency shows its message and returns normally, unlike the empty due date, which
    // throws.
    regras->SaiMoeda();
    EXPECT_EQ(script.texts(), QStringList{"Moeda Inválida"});

    q.FieldByName("CODIGO_INDICE").SetAsInteger(2);
    regras->SaiMoeda();
    EXPECT_EQ(q.FieldByName("DESCRICAO_INDICE").AsString(), "Dólar");
    EXPECT_TRUE(painel);
    EXPECT_TRUE(cotacao);   // neither the national nor the first foreign currency of the configuration
    // The quotation 5.25 is shown with three decimals; both decimal separators are accepted, so
    // the check does not depend on the locale.
    EXPECT_TRUE(q.FieldByName("COTACAO_DIA").AsString().endsWith(" - 5.250") ||
                q.FieldByName("COTACAO_DIA").AsString().endsWith(" - 5,250"))
        << q.FieldByName("COTACAO_DIA").AsString().toStdString();
    // A foreign currency keeps the closing already stored on the title.
    EXPECT_DOUBLE_EQ(v("VALOR_FECHAMENTO_CAMBIO"), 5.1);

    // Back to the national currency: the closing is cleared, even on a title only viewed.
    q.FieldByName("CODIGO_INDICE").SetAsInteger(1);
    regras->SaiMoeda();
    EXPECT_FALSE(painel);
    EXPECT_FALSE(cotacao);
    EXPECT_TRUE(nulo("DATA_FECHAMENTO_CAMBIO"));
    EXPECT_DOUBLE_EQ(v("VALOR_FECHAMENTO_CAMBIO"), 0);
    // Cancel ends the edit, so the next call meets a row that is only being viewed. The state
    // checked afterwards shows that the rule itself puts the row in edit to clear the closing.
    q.Cancel();
    regras->MostraFechamentoCambio();
    EXPECT_EQ(q.State(), orvik::DataSetState::Edit);
    EXPECT_TRUE(nulo("DATA_FECHAMENTO_CAMBIO"));
}

} // namespace
