// One reading of a late title's fine and interest wherever they are charged:
// the boleto's announced fine, the workbench's proposed surcharges, the
// list's "Valor Atualizado" and the updated complementary title all come
// from MULTA and MORA_DIARIA read by CALCULO_MULTA and CALCULO_MORA.
#include "LiquidacaoFixture.h"

#include "framework/db/QueryKit.h"
#include "framework/ui/ComboBox.h"
#include "receivables/boleto/U_EdocImpressaoBoleto.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

using namespace orvik;
using namespace orvik::testing;
using receivables::testing::LiquidacaoTest;

namespace {

class MultaMora : public LiquidacaoTest {};

TEST_F(MultaMora, FineAndInterestReadTheSameInTheBoletoTheWorkbenchTheListAndTheComplementaryTitle)
{
    exec("UPDATE orvik_fin.parametros SET rec_acrescimo1_multa = 1, rec_acrescimo2_mora = 1 WHERE codigo_empresa = 1");
    // Ten days late, 18.450,00, MULTA 2 and MORA_DIARIA 0,05 as stored.
    Titulo(900, 1, "10450-1", hoje.addDays(-10), "valor = 18450, multa = 2, mora_diaria = 0.05, id_especie_cobranca = 1");
    const struct {
        const char *multa, *mora;   // CALCULO_MULTA, CALCULO_MORA
        double valorMulta, valorMora;
    } casos[] = {
        // No method: the fine is 2 % of the value, the interest 0,05 a day.
        {"NULL", "NULL", 369.00, 0.50},
        {"'METODO_A'", "'METODO_A'", 369.00, 0.50},
        // METODO_C: the fine is the amount 2,00; the interest 0,05 % of the value a day.
        {"'METODO_C'", "NULL", 2.00, 0.50},
        {"NULL", "'METODO_C'", 369.00, 92.25},
        {"'metodo_c'", "' metodo_c'", 2.00, 92.25},
    };
    Entra();
    TF_Recebimento_Titulo &b = Bancada(hoje);
    for (const auto &c : casos) {
        const std::string caso = std::string(c.multa) + "/" + c.mora;
        exec(QStringLiteral("UPDATE orvik.config_orvik SET calculo_multa = %1, calculo_mora = %2")
                 .arg(QLatin1String(c.multa), QLatin1String(c.mora)));
        const double atualizado = 18450 + c.valorMulta + c.valorMora;

        // The boleto's fine (its "<valor_multa>").
        EXPECT_DOUBLE_EQ(SelectValue("SELECT VALOR_MULTA FROM (" + TF_eDocImpressaoBoleto::SqlBoletoGeral()
                                         + "\n) b WHERE SEQUENCIAL_TITULO_RECEBER = 900",
                                     {{"OPCAO_VALOR", 0}, {"DATA_BASE", hoje}})
                             .toDouble(),
                         c.valorMulta)
            << caso;

        // The workbench's proposal: fine into surcharge 1, interest into 2,
        // the updated value as the net.
        b.ComboBox1Change(b.ComboBox1);
        Lista({900});
        Tipo(2);
        double acrescimo1 = -1, acrescimo2 = -1, liquido = -1;
        {
            MessageScript mensagens;
            mensagens.responder = [](const ShownMessage &) { return std::optional<int>(mrNo); };
            ModalScript modal;
            modal.then([&](QDialog &d) {
                auto &e = static_cast<TF_Recebimento_Titulo_Banco_Detalhe &>(d);
                acrescimo1 = e.MainTable->FieldByName("ACRESCIMO1").AsFloat();
                acrescimo2 = e.MainTable->FieldByName("ACRESCIMO2").AsFloat();
                liquido = e.MainTable->FieldByName("VALOR_LIQUIDO").AsFloat();
                e.B_Sair->Click();
            });
            b.b_baixar->Click();
        }
        EXPECT_DOUBLE_EQ(acrescimo1, c.valorMulta) << caso;
        EXPECT_DOUBLE_EQ(acrescimo2, c.valorMora) << caso;
        EXPECT_DOUBLE_EQ(liquido, atualizado) << caso;

        // The title list's "Valor Atualizado".
        lista->AbreTitulos(900, 0, "S", "S", "S");
        EXPECT_DOUBLE_EQ(lista->Q_Titulo_Receber->FieldByName("VALOR_ATUALIZADO").AsFloat(), atualizado) << caso;

        // The complementary title of the updated value, undone again.
        const QString novo = scalar("SELECT pkg_titulo_receber.gera_titulo_complementar(900, '10450-1A', 100, 1, NULL, "
                                    "NULL, CURRENT_DATE + 10, 'C', 'VT')");
        EXPECT_DOUBLE_EQ(ValorTitulo(novo.toLongLong(), "valor"), atualizado) << caso;
        exec("SELECT pkg_titulo_receber.exclui_titulo_complementar(900)");
    }
}

} // namespace
