// Installments of a payable title: the number split, the due dates of the
// three term modes, and "G&erar Parcelas" through the editor and its dialog
// (values, the note's remainder, the copied cost lines, a duplicate number,
// the forecast panel); the distribution check and the commitments' minimum
// term when the editor closes.
#include "EditorTituloFixture.h"

#include "framework/ui/DateEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"
#include "payables/ParcelasTitulo.h"
#include "payables/U_GerarParcelasContasPagar.h"

#include <QLabel>

using namespace orvik;
using payables::testing::EditorTituloTest;
using payables::testing::foto;
using payables::testing::usuario;

namespace {

// Needs no database. The number is split once, the first installment number is taken from the
// split, and later ones are built by adding 1 to it.
TEST(NumeroParcela, SplitAndFollowingNumbers)
{
    struct Caso {
        const char *numero;
        const char *primeira;
        const char *segunda;
    };
    // With a separator the prefix stays and the counter goes on: "123-1/A" gives 123-2/A, then
    // 123-3/A. Without one the prefix is lost: "NF55" starts at -1, while the all-digit "123"
    // counts on to -124.
    const Caso casos[] = {
        {"123-1/A", "123-2/A", "123-3/A"},
        {"123-1", "123-2", "123-3"},
        {"NF55", "-1", "-2"},
        {"123", "-124", "-125"},
        {"77/B", "77-1", "77-2"},   // no second separator: the suffix is dropped
    };
    for (const Caso &c : casos) {
        const payables::NumeroDividido d = payables::DivideNumeroTitulo(QString::fromLatin1(c.numero));
        const int n = payables::PrimeiraParcela(d);
        EXPECT_EQ(payables::NumeroParcela(d, n).toStdString(), c.primeira) << c.numero;
        EXPECT_EQ(payables::NumeroParcela(d, n + 1).toStdString(), c.segunda) << c.numero;
    }
}

// Runs the generation through the real editor and dialog, then reads back the titles and cost
// lines it stored. Tests that generate restart the title sequence at 1001, which is how generated
// titles are told apart from the seeded ones.
class ParcelasTest : public EditorTituloTest {
protected:
    // Answers Yes to the confirmation, No to saving on close, OK to the rest.
    static std::optional<int> responde(const ShownMessage &m)
    {
        if (m.text == QStringLiteral("Confirma a criação das parcelas?"))
            return mrYes;
        return payables::testing::naoGrava(m);
    }

    // "G&erar Parcelas" on `chave`, the dialog filled by `preenche` and "&OK" clicked.
    void geraParcelas(qint64 chave, const std::function<void(TF_GerarParcelasContasPagar &)> &preenche,
                      const std::function<void(TF_Titulo_Pagar_Detalhe &)> &depois = {})
    {
        altera(chave, [&](TF_Titulo_Pagar_Detalhe &e) {
            ModalScript dialogo;
            dialogo.then([&](QDialog &d) {
                auto &p = static_cast<TF_GerarParcelasContasPagar &>(d);
                preenche(p);
                // The picture is taken after filling and before OK, while the dialog still shows
                // the chosen values.
                foto(p, "parcelas");
                usuario([&] { p.B_OK->Click(); });
                // Runs whether OK was accepted or refused. After a refusal, such as the missing
                // collection place, the dialog would otherwise stay open and the click would not
                // return.
                p.done(mrOk);
            });
            usuario([&] { e.b_parcela->Click(); });
            // Runs after the dialog is gone but with the editor still open, the only moment to
            // check which installment the editor moved to. The default empty function is skipped.
            if (depois)
                depois(e);
        });
    }

    // Lists the generated titles whose number starts with `de`, in creation order. Ids up to 1000
    // are left out, so the seeded title is not listed even when its number matches. With no rows
    // the result is empty.
    QString parcelas(const QString &de)
    {
        return scalar("SELECT string_agg(numero_titulo || ' ' || TO_CHAR(data_vencimento, 'DD/MM/YYYY') || ' ' || "
                      "valor || ' ' || origem, ', ' ORDER BY sequencial_titulo_pagar) FROM orvik_fin.titulo_pagar "
                      "WHERE numero_titulo LIKE '" + de + "%' AND sequencial_titulo_pagar > 1000");
    }
};

TEST_F(ParcelasTest, DueDatesOfTheThreeTermModes)
{
    cria();
    using payables::PrazoParcelas;
    struct Caso {
        PrazoParcelas prazo;
        QDate base;
        // Position of the installment, counted from 1.
        int i;
        // Days between installments; only the ProjecaoDias cases set it.
        int dias;
        // Due date of the previous installment. It is left null for DiaFixo, which works from the
        // base date.
        QDate anterior;
        QDate esperado;
    };
    // DiaFixo adds i months to the base and fits the day to the month: 31 January gives 28
    // February, yet 31 March for i = 2, so the short month does not carry over. A base on the last
    // day stays on the last day, 30 April giving 31 May. ProjecaoDias steps 30 days, 10 January to
    // 9 February to 11 March. DataFixa returns the base whatever the previous date.
    const Caso casos[] = {
        {PrazoParcelas::DiaFixo, {2025, 1, 31}, 1, 0, {}, {2025, 2, 28}},
        {PrazoParcelas::DiaFixo, {2024, 1, 31}, 1, 0, {}, {2024, 2, 29}},
        {PrazoParcelas::DiaFixo, {2025, 1, 31}, 2, 0, {}, {2025, 3, 31}},
        {PrazoParcelas::DiaFixo, {2025, 1, 31}, 3, 0, {}, {2025, 4, 30}},
        {PrazoParcelas::DiaFixo, {2025, 4, 30}, 1, 0, {}, {2025, 5, 31}},
        {PrazoParcelas::DiaFixo, {2025, 1, 15}, 2, 0, {}, {2025, 3, 15}},
        {PrazoParcelas::ProjecaoDias, {2025, 1, 10}, 1, 30, {2025, 1, 10}, {2025, 2, 9}},
        {PrazoParcelas::ProjecaoDias, {2025, 1, 10}, 2, 30, {2025, 2, 9}, {2025, 3, 11}},
        {PrazoParcelas::DataFixa, {2025, 1, 10}, 3, 0, {2025, 5, 5}, {2025, 1, 10}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(payables::VencimentoParcela(c.prazo, c.base, c.anterior, c.i, c.dias), c.esperado)
            << c.base.toString().toStdString() << " " << c.i;
}

// The plain case: the source title stays as it is and two new ones follow it, each with the full
// value and a copy of both cost lines.
TEST_F(ParcelasTest, InstallmentsCopyTheTitleAndItsCostLines)
{
    // Fixes the new ids at 1001 and 1002, which the queries below name directly.
    exec("ALTER SEQUENCE orvik_fin.sq_titulo_pagar RESTART WITH 1001");
    exec("INSERT INTO orvik_ger.empenho (codigo_empenho, descricao) VALUES (500, 'Insumos'), (501, 'Fretes')");
    Titulo(120, 1, 11, "123-1/A", QDate(2025, 1, 10), "valor = 250, observacao = 'parcelado'");
    // 100 + 150 covers the whole 250, so the copies need no rescaling. One line has a NULL origin
    // and the other 'A', to see both carried over.
    exec("INSERT INTO orvik_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
         "valor, origem) VALUES (nextval('orvik_fin.sq_custo_titulo_pagar'), 120, 500, 100, NULL), "
         "(nextval('orvik_fin.sq_custo_titulo_pagar'), 120, 501, 150, 'A')");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    geraParcelas(
        120,
        [](TF_GerarParcelasContasPagar &p) {
            EXPECT_EQ(p.Label_ValorParcela->text().toStdString(), "250,00");
            // The mode the dialog opens with, used here without a click; its days box is visible.
            EXPECT_EQ(p.RG_Prazo->ItemIndex(), 2);
            EXPECT_TRUE(p.Edit_Dias->isVisible());
            EXPECT_FALSE(p.Panel_Previsao->isVisible());
            // Two installments besides the source title, so numbering runs from 123-2 to 123-3.
            p.Edit_Parcelas->SetText("2");
        },
        [](TF_Titulo_Pagar_Detalhe &e) {
            // The editor moved to the last installment, in edit.
            EXPECT_EQ(e.MainTable->FieldByName("NUMERO_TITULO").AsString().toStdString(), "123-3/A");
            EXPECT_EQ(e.MainTable->State(), DataSetState::Edit);
            EXPECT_EQ(e.gerou_parcela, 1);
            // The cost lines shown must be those of the installment the editor moved to.
            EXPECT_EQ(e.Q_Custo_Titulo_Pagar->RecordCount(), 2);
        });
    // Message 0 is the confirmation question, so the outcome is message 1.
    EXPECT_EQ(mensagens.shown()[1].text.toStdString(), "Parcelas geradas com sucesso !");
    // The dates are 30 days apart, counted from the source title's 10 January.
    EXPECT_EQ(parcelas("123-").toStdString(), "123-2/A 09/02/2025 250.00 D, 123-3/A 11/03/2025 250.00 D");
    // COALESCE keeps the line with a NULL origin in the list; joined with NULL it would vanish
    // from string_agg.
    EXPECT_EQ(scalar("SELECT string_agg(codigo_empenho || ':' || valor || ':' || COALESCE(origem, '-'), ' ' "
                     "ORDER BY id_custo_titulo_pagar) FROM orvik_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 1001"),
              "500:100.00:- 501:150.00:A");
    // Checks the last installment, so that the copied remark, user and company are known to reach
    // beyond the first one.
    EXPECT_EQ(scalar("SELECT observacao || '/' || usuario_criacao || '/' || codigo_empresa_local FROM "
                     "orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1002"),
              "parcelado/comprador/1");
}

// The note is worth 1000 and the source title 300. The first installment repeats 300 and the last
// takes the remainder, 1000 - 300 - 300 = 400.
TEST_F(ParcelasTest, LastInstallmentOfANoteTakesWhatIsLeftAndTheCopyAddsUp)
{
    exec("ALTER SEQUENCE orvik_fin.sq_titulo_pagar RESTART WITH 1001");
    exec("INSERT INTO orvik_ger.empenho (codigo_empenho, descricao) VALUES (500, 'Insumos'), (501, 'Fretes')");
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, valor_total) VALUES (7, 1, 1000)");
    Titulo(121, 1, 11, "NF55", QDate(2025, 1, 31), "valor = 300, sequencial_nota_entrada = 7, origem = 'M'");
    exec("INSERT INTO orvik_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
         "valor) VALUES (nextval('orvik_fin.sq_custo_titulo_pagar'), 121, 500, 100), "
         "(nextval('orvik_fin.sq_custo_titulo_pagar'), 121, 501, 200)");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    geraParcelas(121, [](TF_GerarParcelasContasPagar &p) {
        p.Edit_Parcelas->SetText("2");
        p.RG_Prazo->SetItemIndex(1);
        // Setting the index is followed by calling the handler by hand, and the visibility checks
        // below depend on what it shows and hides.
        p.RG_Prazo->OnClick(p.RG_Prazo);
        EXPECT_TRUE(p.NumEdit_DiaFixo->isVisible());
        EXPECT_FALSE(p.Date_Base->isVisible());
    });
    // The search starts at "-" because "NF55" loses its prefix in the new numbers. Due dates
    // follow the month ends after 31 January.
    EXPECT_EQ(parcelas("-").toStdString(), "-1 28/02/2025 300.00 M, -2 31/03/2025 400.00 M");
    // The last installment's lines are scaled from 300 to 400: 100 becomes 133.33 and 200 becomes
    // 266.67, which add up to exactly 400.00. The first keeps 100 and 200.
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_titulo_pagar || ':' || valor, ' ' ORDER BY id_custo_titulo_pagar) "
                     "FROM orvik_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar > 1000"),
              "1001:100.00 1001:200.00 1002:133.33 1002:266.67");
}

// Three installments are asked for from 9-1, but 9-3 already exists. 9-2 is created and kept, 9-3
// is refused, and 9-4 is not reached.
TEST_F(ParcelasTest, ADuplicateNumberStopsAndKeepsTheEarlierInstallments)
{
    exec("ALTER SEQUENCE orvik_fin.sq_titulo_pagar RESTART WITH 1001");
    Titulo(122, 1, 11, "9-1", QDate(2025, 1, 10));
    Titulo(123, 1, 11, "9-3", QDate(2025, 1, 10));
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    geraParcelas(
        122,
        [](TF_GerarParcelasContasPagar &p) {
            p.Edit_Parcelas->SetText("3");
            p.RG_Prazo->SetItemIndex(0);
            p.RG_Prazo->OnClick(p.RG_Prazo);
        },
        [](TF_Titulo_Pagar_Detalhe &e) {
            // After the stop the editor stands on the last installment that was really created.
            EXPECT_EQ(e.MainTable->FieldByName("NUMERO_TITULO").AsString().toStdString(), "9-2");
        });
    EXPECT_EQ(mensagens.shown()[1].text.toStdString(),
              "Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e "
              "empresa!");
    // 9-1 and 9-3 match the prefix too, but their ids 122 and 123 keep them out. In this mode the
    // due date equals the source title's.
    EXPECT_EQ(parcelas("9-").toStdString(), "9-2 10/01/2025 100.00 D");
}

TEST_F(ParcelasTest, ForecastInstallmentsNeedTheirCollectionPlace)
{
    exec("ALTER SEQUENCE orvik_fin.sq_titulo_pagar RESTART WITH 1001");
    Titulo(124, 1, 11, "P-1", QDate(2025, 1, 10));
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    geraParcelas(124, [](TF_GerarParcelasContasPagar &p) {
        p.RG_Origem->SetItemIndex(1);
        p.RG_Origem->OnClick(p.RG_Origem);
        EXPECT_TRUE(p.Panel_Previsao->isVisible());
        EXPECT_EQ(p.Edit_Local->Text().toStdString(), "1");
        // Empties the place the dialog had filled in, to provoke the refusal.
        p.Edit_Local->SetText("");
    });
    EXPECT_EQ(mensagens.shown()[1].text.toStdString(), "É necessário informar a Empresa Local!  ");
    // The check comes before anything is written, so no installment exists after the refusal.
    EXPECT_EQ(parcelas("P-"), "");
    // The second run on the same title still gets P-2 and id 1001, so the refused one used up
    // neither a number nor a sequence value.
    geraParcelas(124, [](TF_GerarParcelasContasPagar &p) {
        p.RG_Origem->SetItemIndex(1);
        p.RG_Origem->OnClick(p.RG_Origem);
        p.Edit_Local->SetText("2");
        p.Date_Emissao->SetDate(QDate(2025, 1, 2));
    });
    EXPECT_EQ(parcelas("P-").toStdString(), "P-2 09/02/2025 100.00 P");
    // The place and issue date typed in the forecast panel must reach the new title.
    EXPECT_EQ(scalar("SELECT codigo_empresa_local || ' ' || data_emissao FROM orvik_fin.titulo_pagar "
                     "WHERE sequencial_titulo_pagar = 1001"),
              "2 2025-01-02");
}

// A title of 150 with only 100 distributed cannot be closed until the two totals agree.
TEST_F(ParcelasTest, ClosingChecksTheDistributionOfAMandatorySpecies)
{
    exec("UPDATE orvik_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1 WHERE sequencial_especie_titulo = 11");
    exec("INSERT INTO orvik_ger.empenho (codigo_empenho, descricao) VALUES (500, 'Insumos')");
    Titulo(125, 1, 11, "R-1", hoje.addDays(30), "valor = 150");
    exec("INSERT INTO orvik_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
         "valor) VALUES (nextval('orvik_fin.sq_custo_titulo_pagar'), 125, 500, 100)");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    altera(125, [&](TF_Titulo_Pagar_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TS_Distribuicao);
        // What is left to distribute: 150 - 100 = 50.
        EXPECT_EQ(e.Label_ValorADistribuir->text().toStdString(), "50,00");
        EXPECT_EQ(e.DBText_Distribuido->text().toStdString(), "100,00");
        foto(e, "editor_distribuicao");
        usuario([&] { e.Close(); });
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(mensagens.last()->text.toStdString(),
                  "O total do rateio custo ( 100,00 ) não confere com o \nvalor do título ( 150,00 ) !");
        // Equal at cents: the editor closes.
        exec("UPDATE orvik_fin.custo_titulo_pagar SET valor = 150 WHERE sequencial_titulo_pagar = 125");
        // The cost line was corrected directly in the database, so closing has to work from the
        // current total and not from the 100 shown earlier.
        usuario([&] { e.Close(); });
        EXPECT_FALSE(e.isVisible());
    });
}

// The title falls due 5 days after issue, less than the 10 days commitment 500 requires, so
// closing is refused.
TEST_F(ParcelasTest, TheCommitmentsMinimumTermKeepsAPendingTitleOpen)
{
    exec("INSERT INTO orvik_ger.empenho (codigo_empenho, descricao) VALUES (500, 'Insumos'), (501, 'Fretes')");
    // Pairs each commitment with its minimum days, 500 with 10 and 501 with 20, on the parameter
    // row of company 1.
    exec("INSERT INTO orvik_fin.parametros_empenho (id_parametro, codigo_empenho, dias_minimo_vencimento) "
         "SELECT id_parametro, e, d FROM orvik_fin.parametros, (VALUES (500, 10), (501, 20)) v(e, d) "
         "WHERE codigo_empresa = 1");
    Titulo(126, 1, 11, "E-1", hoje.addDays(5));
    // The issue date is set to today so that the term is exactly 5 days whenever the test runs.
    exec("UPDATE orvik_fin.titulo_pagar SET data_emissao = CURRENT_DATE WHERE sequencial_titulo_pagar = 126");
    exec("INSERT INTO orvik_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
         "valor) VALUES (nextval('orvik_fin.sq_custo_titulo_pagar'), 126, 500, 100), "
         "(nextval('orvik_fin.sq_custo_titulo_pagar'), 126, 501, 0)");
    cria();
    MessageScript mensagens;
    mensagens.responder = responde;
    // The returns wizard's list: a posted title that was not applied stays pending.
    devolucao(100);
    altera(126, [&](TF_Titulo_Pagar_Detalhe &e) {
        e.MainTable->FieldByName("OBSERVACAO").SetAsString("pendente");
        // Posting first means the editor is closed with a posted change and not in the middle of
        // an edit.
        e.MainTable->Post();
        usuario([&] { e.Close(); });
        EXPECT_TRUE(e.isVisible());
        // The 10 days are those of commitment 500. Commitment 501 asks for 20, but its cost line
        // is worth 0.
        EXPECT_EQ(mensagens.last()->text.toStdString(), "O prazo de vencimento deve ser maior que 10 dias!");
    });
}

} // namespace
