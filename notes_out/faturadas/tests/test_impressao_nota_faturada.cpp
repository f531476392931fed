// The prints of the invoiced-note list: which notes each list takes, the value
// check and its dialog, the first-form number, the NF-e hand-over and the
// configured routines; the number and message dialogs and the text helpers.
#include "NotaFaturadaFixture.h"

#include "framework/db/Errors.h"
#include "framework/db/QueryKit.h"
#include "framework/plugin/RotinasImpressao.h"
#include "framework/report/Report.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Modal.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/faturadas/DocumentoSemValidade.h"
#include "notes_out/faturadas/OrdemEntrega.h"
#include "notes_out/faturadas/U_Faturamento_Mensagem.h"
#include "notes_out/faturadas/U_Numero_Nota.h"
#include "settlement/JanelasNotas.h"

#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::NotaFaturadaTest;

namespace {

// A print is judged by one ordered log: the substitute window set writes its calls into a string
// list, and the two print routines registered here append to that same list. A test can therefore
// compare a single list to learn what ran, in which order, and which note keys each step was
// given.
class ImpressaoNotaFaturada : public NotaFaturadaTest {
protected:
    void SetUp() override
    {
        NotaFaturadaTest::SetUp();
        auto janelas = std::make_unique<settlement::JanelasNotasSubstituta>();
        // The address is taken before the move. Moving the unique_ptr hands over ownership but
        // leaves the object where it is, so the pointer stays good for as long as the substitute
        // is installed.
        registro = &janelas->registro;
        settlement::InstalaJanelasNotas(std::move(janelas));
        // These two names must match the ones registered below, because the prints find their
        // routine by the configured text. With a name that has no registration a print ends in its
        // error message, as a later test shows.
        exec("UPDATE orvik.config_orvik SET imprime_nota_saida = 'NotaTeste', imprime_duplicata = 'DuplicataTeste'");
        // The routine records what the print context holds when it runs.
        plugin::RegistraRotinaImpressao("NotaTeste", [this](QObject &f, double) {
            // The routine receives the list form as a plain QObject, so the cast relies on the
            // print passing the form itself. The note keys can arrive in two ways, as text in
            // clausula_in or as rows under scratch key 0, and the entry records both so that a
            // test sees which one was used.
            auto &l = static_cast<TF_Nota_Faturada &>(f);
            *registro << QStringLiteral("nota [%1] [%2]").arg(l.clausula_in, Chave(0));
        });
        // The duplicate print also uses scratch key 1, and its entry ends with the
        // VerificouCondEspeciais flag as 0 or 1, read at the moment the routine runs.
        plugin::RegistraRotinaImpressao("DuplicataTeste", [this](QObject &f, double) {
            auto &l = static_cast<TF_Nota_Faturada &>(f);
            *registro << QStringLiteral("duplicata [%1] [%2] [%3] %4")
                             .arg(l.clausula_in, Chave(0), Chave(1))
                             .arg(l.VerificouCondEspeciais);
        });
        // 101 generated, 102 printed, 103 cancelled and 104 denied, order 70; 105 of order 71.
        Nota(1, 101, "G", 100);
        // The arguments are key, number, situation, total and order. Seleciona takes the number
        // (102) while the expected lists hold the key (2), so "1,2,5" in a log entry means notes
        // 101, 102 and 105.
        Nota(2, 102, "I", 100);
        Nota(3, 103, "C", 100);
        Nota(4, 104, "R", 100);
        Nota(5, 105, "G", 250, 71);
    }
    void TearDown() override
    {
        // Both lambdas capture this fixture. Empty functions take their place before it goes away,
        // otherwise the registry would keep a pointer to a destroyed object into the next test.
        plugin::RegistraRotinaImpressao("NotaTeste", {});
        plugin::RegistraRotinaImpressao("DuplicataTeste", {});
        NotaFaturadaTest::TearDown();
        // The substitute stays installed while the base class tears down. registro points into it,
        // so nothing may read the log from here on.
        settlement::InstalaJanelasNotas(nullptr);
    }
    // Returns the keys of one scratch list as sorted text, so rows 5, 1 and 2 give "1,2,5"
    // whatever order they were inserted in. Over no rows string_agg yields NULL, which becomes an
    // empty string and shows in the log as "[]".
    QString Chave(int chave)
    {
        return SelectValue(QStringLiteral("SELECT string_agg(CAST(numero AS varchar), ',' ORDER BY numero) "
                                          "FROM orvik.clausula_in WHERE chave = %1")
                               .arg(chave))
            .toString();
    }
    // Not owned: it points to the log inside the installed substitute and is set anew for each
    // test in SetUp.
    QStringList *registro = nullptr;
};

// The five notes cover the four situations. All of them are selected, so keys 3 and 4 can only be
// missing from the results because the print itself filters them out.
TEST_F(ImpressaoNotaFaturada, TheNotePrintLeavesCancelledAndDeniedNotesOutOfEveryList)
{
    const struct {
        const char *nome;
        const char *ramo;
        int nfe, ambiente;
        // The order counts: in homologation the NF-e call has to stand before the routine's entry,
        // while in production the routine must leave no entry at all.
        QStringList esperado;
    } casos[] = {
        {"a company outside FRIG and SOAP, no NF-e: the routine with the keys as text", "OUTR", 0, 0, {"nota [1,2,5] []"}},
        {"FRIG: the keys under scratch key 0", "FRIG", 0, 0, {"nota [] [1,2,5]"}},
        {"homologation: NF-e first, then the routine", "OUTR", 1, 2, {"GerarNFe F 1,2,5", "nota [1,2,5] []"}},
        {"production: the NF-e only", "OUTR", 1, 1, {"GerarNFe F 1,2,5"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The log lives as long as the test, so entries of the case before would otherwise be
        // compared again.
        registro->clear();
        exec(QStringLiteral("UPDATE orvik_fis.empresa SET ramo_atividade = '%1'; UPDATE orvik_ven.parametros SET "
                            "utiliza_nfe = %2, identificacao_ambiente_nfe = %3, tipo_emissor = 2")
                 .arg(QLatin1String(c.ramo))
                 .arg(c.nfe)
                 .arg(c.ambiente));
        // The list is opened after the settings are written, so a case does not depend on whether
        // the form reads them on opening or on the click.
        TF_Nota_Faturada &l = Reabre();
        Seleciona({101, 102, 103, 104, 105});
        MessageScript messages;
        l.B_Nota->Click();
        EXPECT_EQ(*registro, c.esperado);
        // The cancelled and denied notes are dropped silently; the user gets no message about
        // them.
        EXPECT_TRUE(messages.shown().empty());
    }
}

// Nothing may reach the log in this test. Each way of printing nothing has its own outcome: a
// request to select, a failure message, or, with a negative form control, silence.
TEST_F(ImpressaoNotaFaturada, WithoutSelectionOrRoutineThePrintsSayWhy)
{
    TF_Nota_Faturada &l = Lista();
    l.DBGrid1->clearSelection();
    MessageScript messages;
    l.B_Nota->Click();
    EXPECT_EQ(messages.last()->text, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !"));
    l.DBGrid1->clearSelection();   // the grid took the focus
    l.B_Duplicata->Click();
    EXPECT_EQ(messages.last()->text, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"));
    // Two ways of having no routine are tried: a blank name for the notes and a name without a
    // registration for the duplicates. Both end in the message that the print could not be run.
    exec("UPDATE orvik.config_orvik SET imprime_nota_saida = '  ', imprime_duplicata = 'NaoExiste'");
    Seleciona({101});
    l.B_Nota->Click();
    EXPECT_EQ(messages.last()->text, QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!"));
    Seleciona({101});   // the print reopened the list
    l.B_Duplicata->Click();
    EXPECT_EQ(messages.last()->text, QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"));
    EXPECT_TRUE(registro->isEmpty());
    // A negative form control fills the lists and prints nothing.
    exec("UPDATE orvik.config_orvik SET imprime_nota_saida = 'NotaTeste', controla_formulario = -1");
    l.Free();
    // The form has just been freed, so lista must not keep its address. The reference l is dead as
    // well, which is why the rest of the test goes through lista.
    lista = nullptr;
    Lista();
    Seleciona({101});
    ModalScript modal;   // no number dialog
    // The message script covers the whole test and already holds the four messages above, so
    // silence is measured as an unchanged count instead of an empty list.
    const int antes = int(messages.shown().size());
    lista->B_Nota->Click();
    EXPECT_TRUE(registro->isEmpty());
    EXPECT_EQ(int(messages.shown().size()), antes);
    // Key 1 in the text list shows that the print got as far as collecting the notes and stopped
    // only before running the routine.
    EXPECT_EQ(lista->clausula_in, "1");
}

TEST_F(ImpressaoNotaFaturada, TheDuplicatePrintListsEverySelectedNote)
{
    for (const char *ramo : {"OUTR", "SOAP"}) {
        SCOPED_TRACE(ramo);
        registro->clear();
        exec(QStringLiteral("UPDATE orvik_fis.empresa SET ramo_atividade = '%1'").arg(QLatin1String(ramo)));
        TF_Nota_Faturada &l = Reabre();
        // The flag is raised by hand and the expected entries end in 0, so the duplicate print has
        // to lower it again before it runs the routine.
        l.VerificouCondEspeciais = true;
        Seleciona({101, 105});
        l.B_Duplicata->Click();
        // Scratch key 1 holds the selected notes for both lines of business. What differs is the
        // first list: OUTR gets it as text in clausula_in, SOAP as rows under scratch key 0.
        EXPECT_EQ(*registro, QStringList{QLatin1String(ramo) == QLatin1String("OUTR") ? "duplicata [1,5] [] [1,5] 0"
                                                                                     : "duplicata [] [1,5] [1,5] 0"});
    }
}

// The statements are run on the server, not just compared as text. For the last form, without
// titles, order 71 has a condition of 30 and 60 days: counted from 3 March the instalments fall on
// 2 April and 2 May, and each row shows the note's whole 250.00, not half of it.
TEST_F(ImpressaoNotaFaturada, TheDuplicateStatementFollowsTheBranchAndTheModeAndRuns)
{
    // Title 500 has an original due date of 3 April and a current one of 10 April; its collection
    // kind carries 'O', so 2024-04-03 is expected. Title 501 is of kind CO and drops out where
    // only CA is printed. Both titles belong to customer 61, whose name differs from that of the
    // note's customer, so each row tells which of the two the statement took.
    exec(R"SQL(
INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, impressao_vencimento_fat) VALUES
  (7, 'Carteira', 'CA', 'O'), (8, 'Cobrança', 'CO', NULL);
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (11, 'DUP', 'Dup');
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, sequencial_especie_titulo,
       numero_titulo, codigo_cliente, data_emissao, data_vencimento_original, data_vencimento, valor,
       id_especie_cobranca) VALUES
  (500, 1, 11, '101-1', 61, DATE '2024-03-03', DATE '2024-04-03', DATE '2024-04-10', 60, 7),
  (501, 1, 11, '101-2', 61, DATE '2024-03-03', DATE '2024-05-03', DATE '2024-05-03', 40, 8);
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
       sequencial_pedido) VALUES (500, 1, 70), (501, 1, 70);
INSERT INTO orvik_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
  VALUES (3, '30/60', '30 e 60 dias');
INSERT INTO orvik_ven.parcela_condicao (sequencial_condicao_pagamento, parcela, quantidade_dias) VALUES (3, 1, 30), (3, 2, 60);
UPDATE orvik_ven.pedido SET sequencial_condicao_pagamento = 3 WHERE sequencial_pedido = 71;
)SQL");
    using D = TF_Nota_Faturada::Duplicatas;
    const struct {
        const char *nome;
        const char *ramo;
        int marchant;
        D esperada;
        const char *linhas;   // note, title number, due date, value, customer of each row
    } casos[] = {
        {"a note outside the FRIG line of business prints only its titles of collection kind CA, under the note's customer, each with its original due date where the kind keeps it", "OUTR", 0, D::Cobranca,
         "101 101-1 2024-04-03 60.00 Cliente A Ltda"},
        {"line of business FRIG prints titles of every collection kind, with the title's customer", "FRIG", 0, D::MetodoC,
         "101 101-1 2024-04-03 60.00 Cliente B SA;101 101-2 2024-05-03 40.00 Cliente B SA"},
        {"line of business FRIG in distribution mode prints each title as the note's number with \"-1\" and the note's total", "FRIG", 1, D::Marchant,
         "101 101-1 2024-04-03 100.00 Cliente A Ltda;101 101-1 2024-05-03 100.00 Cliente A Ltda"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("UPDATE orvik_fis.empresa SET ramo_atividade = '%1'").arg(QLatin1String(c.ramo)));
        contexto->marchant = c.marchant;
        TF_Nota_Faturada &l = Reabre();
        // Nothing has been clicked yet, so the statement has to be chosen by the time the list is
        // open. That is why the line of business and the mode are set before Reabre.
        EXPECT_EQ(l.sql_impressao_duplicata, TF_Nota_Faturada::SqlDuplicatas(c.esperada));
        // The statement runs as a subquery and its rows are folded into one text. Sorting by
        // number alone would not be enough: in distribution mode both rows read "101-1" and only
        // the due date tells them apart.
        EXPECT_EQ(SelectValue(QStringLiteral("SELECT string_agg(concat_ws(' ', nota_saida, numero_titulo, "
                                             "to_char(data_vencimento, 'YYYY-MM-DD'), to_char(valor, 'FM9990.00'), "
                                             "razao_social), ';' ORDER BY numero_titulo, data_vencimento) FROM (%1) d")
                                  .arg(l.sql_impressao_duplicata))
                      .toString(),
                  QLatin1String(c.linhas));
    }
    // Without titles: one row per instalment of the order's payment condition.
    EXPECT_EQ(SelectValue(QStringLiteral("SELECT string_agg(concat_ws(' ', numero_titulo, "
                                         "to_char(data_vencimento, 'YYYY-MM-DD'), to_char(valor, 'FM9990.00')), ';' "
                                         "ORDER BY parcela) FROM (%1) d")
                              .arg(TF_Nota_Faturada::SqlDuplicatas(D::SemTitulo)))
                  .toString(),
              "105 2024-04-02 250.00;105 2024-05-02 250.00");
    // The note statement the routines read lists the notes of both lists.
    LimpaClausulaIn(0);
    // Key 2 goes only into the scratch list, and keys 1 and 5 only into the text put in place of
    // :clausula_in. The three numbers can come out together only if the statement reads both
    // sources.
    InsereClausulaIn(0, 2.0);
    // The replacement works on a copy of the statement, as QString::replace changes the string it
    // is called on. The keys go in as one quoted text, '1,5', not as a list of numbers.
    EXPECT_EQ(SelectValue(QStringLiteral("SELECT string_agg(CAST(nota_saida AS varchar), ',' ORDER BY nota_saida) "
                                         "FROM (%1) d")
                              .arg(QString(lista->sql_impressao).replace(":clausula_in", "'1,5'")))
                  .toString(),
              "101,102,105");
}

// With form control at 1 the print asks for the first form number. A number other than the
// proposal leads to a question, and after a Yes the number is checked against the notes already
// printed.
TEST_F(ImpressaoNotaFaturada, TheFirstFormNumberIsProposedCheckedAndAskedAbout)
{
    // Note 140 is printed, in species NF and series 1, so the number proposed is 140 + 1 = 141.
    // With FRIG the keys travel in the scratch list, hence the expected entry "nota [] [1]".
    exec(R"SQL(
UPDATE orvik_fis.empresa SET ramo_atividade = 'FRIG';
UPDATE orvik.config_orvik SET controla_formulario = 1;
UPDATE orvik_ven.categoria_pedido SET especie = 'NF';
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, situacao)
  VALUES (9, 1, 140, 'NF', '1', 'I');
)SQL");
    TF_Nota_Faturada &l = Lista();
    struct Caso {
        const char *nome;
        QString digitado;
        int fecha;      // the number dialog's button
        int resposta;   // to the question about a number other than the proposal (0: none asked)
        const char *mensagem;
        QStringList impressao;
    };
    const Caso casos[] = {
        {"the proposal, confirmed", "141", mrOk, 0, nullptr, {"nota [] [1]"}},
        {"cancelled: nothing printed", "141", mrCancel, 0, nullptr, {}},
        {"another number, refused", "150", mrOk, mrNo, nullptr, {}},
        {"a number already used", "140", mrOk, mrYes, " Já existe uma Nota impressa com este mesmo número!", {}},
        {"cancelled with another number: the checks first", "140", mrCancel, mrYes,
         " Já existe uma Nota impressa com este mesmo número!", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        registro->clear();
        Seleciona({101});
        MessageScript messages;
        if (c.resposta)
            messages.answer(c.resposta);
        ModalScript modal;
        // The print blocks inside the click until the dialog ends, so the step that works the
        // dialog has to be queued beforehand. The check for pending hooks after the click proves
        // that the dialog did open.
        modal.then([&](QDialog &d) {
            auto &n = static_cast<TF_Numero_Nota &>(d);
            EXPECT_EQ(n.windowTitle(), QStringLiteral("Formulário Inicial"));
            // Every case expects 141 again, so neither a confirmed print nor a typed 150 may shift
            // the next proposal.
            EXPECT_EQ(n.CurrencyEdit1->Value(), 141);
            n.CurrencyEdit1->SetValue(c.digitado.toDouble());
            if (QString(c.nome).startsWith("the proposal"))
                SavePicture(&n, "nota_faturada_numero");
            (c.fecha == mrOk ? n.B_OK : n.B_Cancela)->Click();
        });
        l.B_Nota->Click();
        EXPECT_EQ(modal.pendingHooks(), 0);
        // This holds for the cancelled and refused cases too: the typed number stays in the form
        // even when nothing is printed, so these two members alone do not tell that a print took
        // place.
        EXPECT_EQ(l.v_aux, c.digitado);
        EXPECT_EQ(l.numero_nota_inicial, c.digitado.toDouble());
        if (c.resposta) {
            // Reading the front of an empty list would be undefined, so the test stops here if the
            // question did not come.
            ASSERT_FALSE(messages.shown().empty());
            EXPECT_EQ(messages.shown().front().text,
                      QStringLiteral("A última Nota de Saída impressa foi a 141\rConfirma a Impressão da Nota de número: %1?")
                          .arg(c.digitado));
        }
        // The question is the first message and the refusal the last. The number is thus looked up
        // only after the question about it was answered Yes.
        if (c.mensagem) {
            EXPECT_EQ(messages.last()->text, QString::fromUtf8(c.mensagem));
        }
        EXPECT_EQ(*registro, c.impressao);
    }
}

// The comparison is made for the whole order, not for the selection: only 101 (100,00) is
// selected, yet the dialog quotes 200,00, the sum of 101 and 102. The cancelled 103 and the denied
// 104 carry 100 each and do not count.
TEST_F(ImpressaoNotaFaturada, AnOrderWhoseTitlesDifferFromItsNotesAsksBeforePrinting)
{
    exec(R"SQL(
INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'Brasil');
UPDATE orvik_fis.empresa SET ramo_atividade = 'FRIG', id_pais = 1;
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (11, 'DUP', 'Dup');
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, sequencial_especie_titulo,
       numero_titulo, codigo_cliente, data_emissao, data_vencimento, valor) VALUES
  (500, 1, 11, '101-1', 60, DATE '2024-03-03', DATE '2024-04-03', 150);
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
       sequencial_pedido) VALUES (500, 1, 70);
)SQL");
    // Order 70's notes that count: 101 and 102 (200,00) against a title of 150,00.
    const struct {
        const char *nome;
        // With 1 the difference cannot be overridden: the second line loses its question, the
        // button to continue is hidden, and the remaining button reads "&Sair" instead of "&Não".
        int trava;
        bool sim;
        const char *linha2, *botao;
        QStringList impressao;
    } casos[] = {
        {"continued", 0, true, "com o valor do Título (R$ 150,00)! Deseja continuar?", "&Não", {"nota [] [1]"}},
        {"stopped", 0, false, "com o valor do Título (R$ 150,00)! Deseja continuar?", "&Não", {}},
        {"locked", 1, false, "com o valor do Título (R$ 150,00)!", "&Sair", {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        registro->clear();
        exec(QStringLiteral("UPDATE orvik_ven.parametros SET travar_fat_valor_divergente = %1").arg(c.trava));
        TF_Nota_Faturada &l = Reabre();
        Seleciona({101});
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &m = static_cast<TF_Faturamento_Mensagem &>(d);
            EXPECT_EQ(m.Label1->text(), QStringLiteral("O Valor do Pedido 70 (R$ 200,00) não confere "));
            EXPECT_EQ(m.Label2->text(), QString::fromUtf8(c.linha2));
            // isHidden tells the button's own state, whatever its parents' visibility. BitBtn3 is
            // the button that lets the print go on.
            EXPECT_EQ(!m.BitBtn3->isHidden(), c.trava == 0);
            EXPECT_EQ(m.BitBtn2->text(), QString::fromUtf8(c.botao));
            // Left alone, the closing button moves from x 320 to x 240.
            EXPECT_EQ(m.BitBtn2->x(), c.trava ? 240 : 320);
            if (c.trava)
                SavePicture(&m, "nota_faturada_mensagem");
            (c.sim ? m.BitBtn3 : m.BitBtn2)->Click();
        });
        l.B_Nota->Click();
        EXPECT_EQ(modal.pendingHooks(), 0);
        EXPECT_EQ(*registro, c.impressao);
    }
}

// With BitBtn3 in sight Enter must not decide anything, so the form stays open and its answer is
// untouched. With the closing button alone Enter closes the form and sets the answer to 0.
TEST_F(ImpressaoNotaFaturada, TheMessageDialogClosesOnEnterOnlyWithItsSingleButton)
{
    for (bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        TF_Faturamento_Mensagem *m = CreateForm<TF_Faturamento_Mensagem>();
        m->BitBtn3->setVisible(sim);
        // Starting from 1 makes the change visible: a 0 afterwards can only have been written by
        // the key press.
        m->confirma = 1;
        m->show();
        settle();
        QTest::keyClick(m, Qt::Key_Return);
        settle();
        EXPECT_EQ(m->isVisible(), sim);
        EXPECT_EQ(m->confirma, sim ? 1 : 0);
        // The form was still read after it had closed, so closing does not destroy it and it has
        // to be freed here.
        m->Free();
    }
}

// RetZero pads on the left with zeros and leaves longer text whole, so "123456" at width 5 keeps
// its six digits. RetRec pads on the left with blanks. RetSpace pads on the right and is the one
// shown to cut, "ABCDEFG" becoming "ABCDE".
TEST_F(ImpressaoNotaFaturada, TheTextHelpersPadAndCut)
{
    const struct {
        QString (*rotina)(const QString &, int);
        const char *texto;
        int largura;
        const char *esperado;
    } casos[] = {
        {&TF_Nota_Faturada::RetZero, "42", 5, "00042"},   {&TF_Nota_Faturada::RetZero, "123456", 5, "123456"},
        {&TF_Nota_Faturada::RetRec, "42", 5, "   42"},    {&TF_Nota_Faturada::RetRec, "12345", 5, "12345"},
        {&TF_Nota_Faturada::RetSpace, "42", 5, "42   "},  {&TF_Nota_Faturada::RetSpace, "ABCDEFG", 5, "ABCDE"},
        {&TF_Nota_Faturada::RetSpace, "", 3, "   "},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.rotina(QLatin1String(c.texto), c.largura), QLatin1String(c.esperado)) << c.texto << " " << c.largura;
}

TEST_F(ImpressaoNotaFaturada, TheDeliveryOrderListsTheGeneratedAndPrintedNotesOfTheShippingList)
{
    // Item 80 has two batches, 81 and 82, and the record count of 2 below shows that they do not
    // multiply the rows. Note 3 is cancelled, so its quantity of 99 must stay out. Only note 1 has
    // a rural property, whose address and complement are looked for in the report.
    exec(R"SQL(
UPDATE orvik_fis.empresa SET ramo_atividade = 'AGRI', cidade = 'Campo Grande', uf = 'MS';
INSERT INTO orvik_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj) VALUES (20, 'José Motorista', 'F', '123.456.789-00');
INSERT INTO orvik_rh.funcionario (id_funcionario, codigo_funcionario, id_entidade, nome) VALUES (2, 77, 20, 'José Motorista');
UPDATE orvik_ven.romaneio SET data_saida = TIMESTAMP '2024-03-03 07:30', codigo_motorista = 77, placa_veiculo = 'ABC1D23'
 WHERE sequencial_romaneio = 7;
INSERT INTO orvik_agr.propriedade_rural (id_propriedade_rural, descricao, endereco, cep, cidade, uf, complemento)
  VALUES (4, 'Fazenda Boa Vista', 'Rodovia MS-080 km 12', '79000-000', 'Rochedo', 'MS', 'Entrada após a ponte');
UPDATE orvik_mat.nota_saida SET id_propriedade_rural = 4 WHERE sequencial_nota_saida = 1;
INSERT INTO orvik_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('SC', 'Saco');
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, material) VALUES
  (9, 9, 'Adubo Plantio', 'Ráfia');
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (80, 70, 9);
INSERT INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, sequencial_produto) VALUES
  (81, 80, 9), (82, 80, 9);
INSERT INTO orvik_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, codigo_unidade_medida, quantidade)
  VALUES (1, 9, 'SC', 40), (2, 9, 'SC', 10), (3, 9, 'SC', 99);
)SQL");
    TF_Nota_Faturada &l = Lista();
    // isVisibleTo ignores whether the form itself is on screen and tells only whether the button
    // would show with it.
    EXPECT_TRUE(l.B_Ordem->isVisibleTo(&l));
    ModalScript modal;
    modal.then([](QDialog &preview) {
        SavePicture(&preview, "nota_faturada_ordem_entrega");
        preview.done(mrCancel);
    });
    // No note is selected in this test: the order collects its notes from the shipping list.
    l.B_Ordem->Click();
    EXPECT_EQ(modal.pendingHooks(), 0);
    EXPECT_EQ(Chave(0), "1,2,5");   // the cancelled 103 and the denied 104 stay out
    EXPECT_FALSE(l.Q_Ordem_Carregamento->Active());

    // The click closed the query after the preview, so it is opened again here, with the key list
    // just as the click left it.
    l.Q_Ordem_Carregamento->Open();
    EXPECT_EQ(l.Q_Ordem_Carregamento->RecordCount(), 2);   // 105 has no item
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("ordem.pdf");
    // The report is built directly on the open query, so its text can be checked without a
    // preview. The query has to stay open until the export is done.
    notes_out::OrdemEntrega(*l.Q_Ordem_Carregamento, QImage())->ExportPdf(pdf);
    l.Q_Ordem_Carregamento->Close();
    QProcess texto;
    // This needs the pdftotext program on the path; the final "-" sends the text to standard
    // output. If the program is missing the wait returns false and the test fails at the next
    // line.
    texto.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(texto.waitForFinished(20000));
    const QString conteudo = QString::fromUtf8(texto.readAllStandardOutput());
    for (const char *esperado : {"Ordem de Entrega", "Campo Grande, 3 de Março de 2024", "Rodovia MS-080 km 12",
                                 "Entrada após a ponte", "José Motorista", "123.456.789-00", "Adubo Plantio", "Saco",
                                 "Responsável pela Entrega", "Declaro para os devidos fins"})
        EXPECT_TRUE(conteudo.contains(QString::fromUtf8(esperado))) << esperado << "\n" << conteudo.toStdString();

    // A shipping list without generated or printed notes.
    exec("UPDATE orvik_mat.nota_saida SET situacao = 'C'");
    MessageScript messages;
    ModalScript nenhuma;   // no preview
    l.B_Ordem->Click();
    EXPECT_EQ(messages.last()->text, QStringLiteral("Não há ordens de entrega a serem impressas !"));
    EXPECT_TRUE(nenhuma.shown().empty());
}

TEST_F(ImpressaoNotaFaturada, InProductionNotesWithoutFiscalValidityGetTheirDocumentAndArePrinted)
{
    // Use of NF-e and environment 1 are the production settings. Note 5 moves to category 6, which
    // makes the document without fiscal validity; its title and its item give that document
    // something to list.
    exec(R"SQL(
UPDATE orvik_fis.empresa SET ramo_atividade = 'FRIG', home_page = 'www.um.com.br';
UPDATE orvik_ven.parametros SET utiliza_nfe = 1, identificacao_ambiente_nfe = 1, tipo_emissor = 2;
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie, gera_doc_sem_validade_fiscal)
  VALUES (6, 'Remessa interna', '1', 1);
UPDATE orvik_mat.nota_saida SET sequencial_categoria_pedido = 6 WHERE sequencial_nota_saida = 5;
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (11, 'DUP', 'Dup');
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, sequencial_especie_titulo,
       numero_titulo, codigo_cliente, data_emissao, data_vencimento, valor, codigo_indice) VALUES
  (600, 1, 11, '105-1', 60, DATE '2024-03-03', DATE '2024-04-03', 250, 1);
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
       sequencial_pedido) VALUES (600, 5, 71);
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (9, 901, 'Costela Bovina');
INSERT INTO orvik_ven.item_saida_produto (sequencial_nota_saida, sequencial_produto, codigo_unidade_medida, quantidade,
       peso, valor_unitario) VALUES (5, 9, 'KG', 10, 12.5, 20);
)SQL");
    TF_Nota_Faturada &l = Lista();
    // One note of each kind is selected, so a single print has to split them: 101 goes to the NF-e
    // and 105 to the document.
    Seleciona({101, 105});
    ModalScript modal;
    modal.then([](QDialog &preview) {   // the document in the preview
        SavePicture(&preview, "nota_faturada_documento");
        preview.done(mrCancel);
    });
    l.B_Nota->Click();
    EXPECT_EQ(modal.pendingHooks(), 0);
    EXPECT_EQ(*registro, QStringList{"GerarNFe F 1"});   // 105's category makes no NF-e
    EXPECT_EQ(scalar("SELECT string_agg(nota_saida || situacao, ',' ORDER BY nota_saida) FROM orvik_mat.nota_saida "
                     "WHERE sequencial_nota_saida IN (1, 5)"),
              "101G,105I");

    Q_UNUSED(l);
    lista->Q_Doc->Close();
    lista->Q_Doc->Open();
    ASSERT_EQ(lista->Q_Doc->RecordCount(), 1);
    // The query delivers the number as text padded to eight digits, ready for the document.
    EXPECT_EQ(lista->Q_Doc->FieldByName("NOTA_SAIDA").AsString(), "00000105");
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("documento.pdf");
    // Three queries feed the document: the note itself, its titles (105-1) and its items (Costela
    // Bovina). The texts checked below draw on each of them.
    notes_out::DocumentoSemValidade(*lista->Q_Doc, *lista->Q_Tit, *lista->Q_Item, QImage())->ExportPdf(pdf);
    QProcess texto;
    texto.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(texto.waitForFinished(20000));
    const QString conteudo = QString::fromUtf8(texto.readAllStandardOutput());
    for (const char *esperado : {"Destinatário", "Dados do Produto", "Valor Total de Produtos", "105-1", "250,00",
                                 "Costela Bovina", "Site www.um.com.br", "Cliente A Ltda", "Fatura"})
        EXPECT_TRUE(conteudo.contains(QString::fromUtf8(esperado))) << esperado << "\n" << conteudo.toStdString();
}

} // namespace
