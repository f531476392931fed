// "Imprime" of the incoming note list: per NF-e mode the note's print routine
// (bound by name) and the NF-e hand-off, the selection order, an unknown
// routine name, and the refusals.
#include "NotasJanelaSupport.h"

#include "framework/plugin/RotinasImpressao.h"
#include "framework/ui/U_EntryGrid5.h"


using namespace orvik;
using namespace notas_teste;

namespace {

// Clicks "Imprime" on selected notes and records what each click set off. A print routine
// registered under a test name stores the keys it receives in impressas, a hook on the list window
// stores those handed to the NF-e in nfe, and listagens counts the grid listings. imprime()
// empties the two key lists, clicks and returns the messages, so each click is judged alone. The
// routine and the listing hook are registered outside the window and capture this fixture, so
// TearDown has to replace them.
class ImpressaoJanelaTest : public JanelaTest {
protected:
    void SetUp() override
    {
        JanelaTest::SetUp();
        // Country, tax type and operation nature come first because the taxation lines inserted
        // below use their codes. ON CONFLICT DO NOTHING accepts rows that are already there.
        exec("INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'Brasil');"
             "UPDATE orvik_fis.empresa SET id_pais = 1;"
             "INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (1, 'ICMS', 1) "
             "ON CONFLICT DO NOTHING;"
             "INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
             "VALUES (1.101, 'Compra', 'E', 'DE') ON CONFLICT DO NOTHING");
        nota(1, 1, 11, "NFE", "1");
        nota(2, 1, 12, "NFE", "1");
        tributacao(1);
        tributacao(2);
        InstalaListagemGrade([this](QObject *, const QString &) { ++listagens; });
        // The routine gets the list window and the note's sequential key, not its number: note 11
        // arrives as 1 and note 12 as 2.
        plugin::RegistraRotinaImpressao("ImprimeNotaTeste", [this](QObject &f, double chave) {
            EXPECT_EQ(&f, lista);
            impressas << chave;
        });
        // The blanks around the name are deliberate: the routine is still found, so the setting is
        // trimmed before the lookup.
        config("imprime_nota_servico_gado = ' ImprimeNotaTeste '");
    }
    void TearDown() override
    {
        // Empty functions take the place of the lambdas, which would otherwise point to a
        // destroyed fixture.
        plugin::RegistraRotinaImpressao("ImprimeNotaTeste", {});
        InstalaListagemGrade({});
        JanelaTest::TearDown();
    }

    // One ICMS line per note, with the note's key also used as the line's key, so a second call
    // for the same note would collide. The credit is 12 % of 1000 = 120.
    void tributacao(int nota)
    {
        exec(QString("INSERT INTO orvik_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
                     "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, "
                     "imposto_creditado) VALUES (%1, %1, 1, 1, 1.101, 1000, 12, 120)")
                 .arg(nota));
    }

    // The messages of one "Imprime", as UTF-8.
    std::vector<std::string> imprime()
    {
        impressas.clear();
        nfe.clear();
        // Has to exist before the click to collect the messages raised during it.
        MessageScript script;
        lista->B_Print->Click();
        std::vector<std::string> out;
        for (const QString &t : script.texts())
            out.push_back(t.toStdString());
        return out;
    }

    int listagens = 0;
    QList<double> impressas;
    QList<double> nfe;
};

TEST_F(ImpressaoJanelaTest, EachModeRunsTheRoutineOrTheNFeInSelectionOrder)
{
    abre();
    lista->GeraNFeNota = [this](double s) { nfe << s; };
    struct Caso {
        const char *modo;
        int utilizaNfe, ambiente, pessoaJuridica;
        QList<double> rotina, nfe;
    };
    // The routine runs without NF-e, in ambiente 2, or when the note is settled with a legal
    // person. The NF-e hand-off needs NF-e in use and no legal person, so only the fourth case
    // does both.
    const Caso casos[] = {
        {"without NF-e", 0, 2, 0, {2, 1}, {}},
        {"production, plant-issued", 1, 1, 0, {}, {2, 1}},
        {"production, settled with a legal person", 1, 1, 1, {2, 1}, {}},
        {"homologation, plant-issued", 1, 2, 0, {2, 1}, {2, 1}},
        {"homologation, legal person", 1, 2, 1, {2, 1}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.modo);
        exec(QString("UPDATE orvik_mat.nota_entrada SET acerto_pessoa_juridica = %1").arg(c.pessoaJuridica));
        // Reads the list again so its rows carry the column just updated; the two mode fields are
        // then set directly on the window.
        lista->B_Localiza->Click();
        lista->utiliza_nfe = c.utilizaNfe;
        lista->tipo_ambiente = c.ambiente;
        // Selected against the number order, so the expected keys {2, 1} prove that the selection
        // decides.
        seleciona({12, 11});
        EXPECT_TRUE(imprime().empty());
        EXPECT_EQ(impressas, c.rotina);
        EXPECT_EQ(nfe, c.nfe);
    }
    // One listing per click over the five cases, although each click handles two notes.
    EXPECT_EQ(listagens, 5);
}

TEST_F(ImpressaoJanelaTest, RefusalsAndAnUnknownRoutine)
{
    abre();
    lista->DBGrid1->clearSelection();
    EXPECT_EQ(imprime(), std::vector<std::string>{"ATENÇÃO: É necessário selecionar a(s) nota(s) !"});

    // A name nothing registered: each note says so and the next one goes on.
    config("imprime_nota_servico_gado = 'imprime_nota_de_outra_dll'");
    seleciona({11, 12});
    EXPECT_EQ(imprime(), std::vector<std::string>(2, "Não foi possível executar a impressão da(s) nota(s)!"));
    // A missing name ends in the same message as an unknown one, once per note. The setting
    // changes while the window is open, so it is read at the print.
    config("imprime_nota_servico_gado = NULL");
    EXPECT_EQ(imprime(), std::vector<std::string>(2, "Não foi possível executar a impressão da(s) nota(s)!"));

    // A note without its taxation line stops the whole print at it.
    config("imprime_nota_servico_gado = 'ImprimeNotaTeste'");
    exec("DELETE FROM orvik_mat.tributacao_entrada WHERE sequencial_nota_entrada = 2");
    seleciona({11, 12});
    EXPECT_EQ(imprime(),
              std::vector<std::string>{"Não foi incluído a Tributação de ICMS/IPI para a nota 12. Verifique!"});
    // Note 11 was printed before note 12 was refused: the taxation is checked note by note, not
    // for the whole selection beforehand.
    EXPECT_EQ(impressas, QList<double>{1});
}

} // namespace
