// The standalone outgoing notes: a new note's defaults, the checks before a
// note is stored (message, nothing written), the numbering by category with
// its number taken again in the save, the list's statuses and buttons, its
// refusals, the e-document manager, the release for a new print, and the
// settlement's road to a return note.
#include "notes_out/tests/NotaAvulsaFixture.h"

#include <QGroupBox>
#include <QTest>

#include <libpq-fe.h>

using namespace orvik;
using namespace orvik::testing;
using notes_out::testing::Mostra;
using notes_out::testing::NotaAvulsa;

namespace {


// Editor(0, ...) runs the step in the editor of a new note; a stored note is opened by its key.
// The first half reads the defaults before anything is entered, the second stores the note with
// the manual mark and reads the row back.
TEST_F(NotaAvulsa, ANewNoteTakesItsDefaultsAndAManualNoteIsStoredIssued)
{
    MessageScript messages;
    Editor(0, [&](TF_Nota_Avulsa_Detalhe &e) {
        Query &q = *e.MainTable;
        EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "M");
        EXPECT_EQ(q.FieldByName("DATA_EMISSAO").AsDate(), hoje);
        EXPECT_EQ(q.FieldByName("DATA_SAIDA").AsDate(), hoje);
        EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 7);
        EXPECT_EQ(q.FieldByName("TIPO_FRETE").AsString(), "C");
        EXPECT_EQ(q.FieldByName("FINALIDADE_EMISSAO").AsString(), "1");
        // The stored status is empty while the note is open. SITUACAO_NOTA is the status as the
        // list shows it: P here, and D for an open note that has a divergence row.
        EXPECT_TRUE(q.FieldByName("SITUACAO").IsNull());
        EXPECT_EQ(q.FieldByName("SITUACAO_NOTA").AsString(), "P");
        for (const char *c : {"TOTAL_PRODUTOS", "VALOR_TOTAL", "PESO_LIQUIDO", "PESO_BRUTO", "NOTA_MANUAL", "ALIQUOTA_FRETE"})
            EXPECT_EQ(q.FieldByName(c).AsFloat(), 0) << c;
        EXPECT_EQ(q.FieldByName("CODIGO_INDICE").AsInteger(), 1);
        // The key is drawn when the note is started, so it is already there before the save.
        EXPECT_GT(q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger(), 5000);
        SavePicture(&e, "nota_avulsa_detalhe");
        Completa(q);
        q.FieldByName("NOTA_MANUAL").SetValue(1);
        q.FieldByName("NUMERO_CUPOM_FISCAL").SetValue(0);
        clica(e.B_Grava);
        // The editor closes itself when the save passes. If it is still visible, the collected
        // messages tell which check stopped it.
        EXPECT_FALSE(e.isVisible()) << messages.texts().join('|').toStdString();
    });
    EXPECT_EQ(scalar("SELECT situacao || ':' || COALESCE(numero_cupom_fiscal::text, 'null') || ':' || finalidade_emissao "
                     "FROM orvik_mat.nota_saida"),
              "I:null:1");
}

// Each case completes a new note, spoils it in one way and clicks save. Afterwards the editor must
// still be open in insert state, the last message must be the expected one and the table must be
// empty, so the next case also starts with no notes.
TEST_F(NotaAvulsa, EachCheckBeforeANoteIsStoredStopsWithItsMessageAndWritesNothing)
{
    struct Caso {
        const char *descricao;
        // prepara runs after Completa, so it can undo what that filled in. Cases that write a
        // dataset field directly never leave the control, so their message has to come from the
        // save; cases that go by Categoria also run what leaving the category does.
        std::function<void(Query &, TF_Nota_Avulsa_Detalhe &)> prepara;
        QString mensagem;
    };
    const Caso casos[] = {
        {"no emission date", [](Query &q, auto &) { q.FieldByName("DATA_EMISSAO").Clear(); },
         QStringLiteral("É necessário informar a Data de Emissão da Nota! Por favor, verifique!")},
        {"no exit date", [](Query &q, auto &) { q.FieldByName("DATA_SAIDA").Clear(); },
         QStringLiteral("É necessário informar a Data de Saída da Nota! Por favor, verifique!")},
        {"rural series 919",
         [this](Query &, TF_Nota_Avulsa_Detalhe &e) {
             // A rural producer's category takes the producer's series of the parameters.
             exec("UPDATE orvik_ven.parametros SET serie_nfe_sai_produtor_rural = '919', "
                  "especie_nfe_sai_produtor_rural = 'NFE'");
             // The editor read the parameters when it opened, so the query is closed and opened
             // again for the update to be seen. This has to come before Categoria, which takes the
             // series from it.
             e.Q_Parametros->Close();
             e.Q_Parametros->Open();
             Categoria(e, "8");
             EXPECT_EQ(e.vCategoria, 1);
             EXPECT_EQ(e.MainTable->FieldByName("SERIE").AsString(), "919");
         },
         QStringLiteral("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
                        "configuração nos Parametros Comerciais, aba Faturamento!")},
        {"rural series 970",
         [this](Query &, TF_Nota_Avulsa_Detalhe &e) {
             // A rural producer's category takes the producer's series of the parameters.
             exec("UPDATE orvik_ven.parametros SET serie_nfe_sai_produtor_rural = '970', "
                  "especie_nfe_sai_produtor_rural = 'NFE'");
             // 970 is the first number above the range, as 919 is the last one below it. Together
             // with 920 and 969 in the loop further down, both ends are tried from both sides.
             e.Q_Parametros->Close();
             e.Q_Parametros->Open();
             Categoria(e, "8");
             EXPECT_EQ(e.vCategoria, 1);
             EXPECT_EQ(e.MainTable->FieldByName("SERIE").AsString(), "970");
         },
         QStringLiteral("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
                        "configuração nos Parametros Comerciais, aba Faturamento!")},
        {"complement without referenced note",
         [](Query &, TF_Nota_Avulsa_Detalhe &e) { Categoria(e, "9"); },
         QStringLiteral("Nota Referencia deve ser informada.")},
        {"coupon without ECF",
         [](Query &, TF_Nota_Avulsa_Detalhe &e) { Categoria(e, "10"); },
         QStringLiteral("ATENÇÃO: É necessário informar o Equipamento ECF. Por favor verifique!")},
        {"blocked customer (latest row by date, then by id)",
         [](Query &q, auto &) { q.FieldByName("CODIGO_CLIENTE").SetValue(22); },
         QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado.")},
        {"unknown order", [](Query &q, auto &) { q.FieldByName("NUMERO_PEDIDO").SetAsString("9999"); },
         QStringLiteral("Pedido inexistente!")},
        {"category without standalone notes",
         [](Query &q, auto &) { q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(2); },
         QStringLiteral("Categoria informada não permite fazer nota avulsa.")},
        {"no category", [](Query &q, auto &) { q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Clear(); },
         QStringLiteral("Categoria não encontrada ou não permitida para a Empresa da Nota!")},
        {"category of other companies",
         [](Query &q, auto &) { q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(5); },
         QStringLiteral("Categoria não encontrada ou não permitida para a Empresa da Nota!")},
        {"export without port",
         [](Query &, TF_Nota_Avulsa_Detalhe &e) { Categoria(e, "11"); },
         QStringLiteral("Categoria informada define que se trata de uma nota de Exportação, portanto é obrigatório "
                        "informar o Porto Embarque da aba transportes! Por favor verifique!")},
        {"inactive customer", [](Query &q, auto &) { q.FieldByName("CODIGO_CLIENTE").SetValue(21); },
         QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
    };
    for (const Caso &c : casos) {
        // A new script for each case, so last() cannot return the message of an earlier one.
        MessageScript messages;
        Editor(0, [&](TF_Nota_Avulsa_Detalhe &e) {
            Query &q = *e.MainTable;
            Completa(q);
            c.prepara(q, e);
            clica(e.B_Grava);
            EXPECT_TRUE(e.isVisible()) << c.descricao;
            EXPECT_EQ(q.State(), DataSetState::Insert) << c.descricao;
            // The flag and the panels that a category may have turned on are put back by hand, so
            // they do not carry over into the next case.
            e.vCategoria = 0;
            for (QGroupBox *g : {e.PainelNotaReferencia, e.PainelCupomFiscal, e.pnlEmbarque})
                g->setVisible(false);
        });
        // last() is null when no message was shown, and the next line would read through it; the
        // assert ends the test first.
        ASSERT_NE(messages.last(), nullptr) << c.descricao;
        EXPECT_EQ(messages.last()->text, c.mensagem) << c.descricao;
        EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.nota_saida"), "0") << c.descricao;
    }
    // The bounds of the rural series and an empty one pass; the export check lets a note 'F' through.
    for (const char *serie : {"920", "969", ""}) {
        MessageScript messages;
        Editor(0, [&](TF_Nota_Avulsa_Detalhe &e) {
            Query &q = *e.MainTable;
            Completa(q);
            // NULLIF turns the empty text into NULL, so the third pass runs with no rural series
            // in the parameters. The note then has an empty series and is stored all the same.
            exec(QStringLiteral("UPDATE orvik_ven.parametros SET serie_nfe_sai_produtor_rural = NULLIF('%1', ''), "
                                "especie_nfe_sai_produtor_rural = 'NFE'")
                     .arg(QLatin1String(serie)));
            e.Q_Parametros->Close();
            e.Q_Parametros->Open();
            Categoria(e, "8");
            EXPECT_EQ(q.FieldByName("SERIE").AsString(), QLatin1String(serie));
            clica(e.B_Grava);
            EXPECT_FALSE(e.isVisible()) << serie << messages.texts().join('|').toStdString();
        });
    }
    // 920, 969 and the empty series stored one note each; the refused cases before them stored
    // none.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.nota_saida"), "3");
}

// A stored note whose total changes replaces its titles, unless one was
// received, even in part (DATA_BAIXA still empty): then the save is refused
// with its message and the title and its receipt stay.
TEST_F(NotaAvulsa, AChangedTotalReplacesTheTitlesUnlessOneWasReceived)
{
    // Title 700 is worth 100 and has 40 received on it, but its settlement date is empty. A check
    // that looked at the date alone would let the change through.
    Nota(5101, 901);
    exec("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
         "data_vencimento, valor, sequencial_nota_saida) VALUES (700, 7, '901/1', CURRENT_DATE + 30, 100, 5101);"
         "INSERT INTO orvik_fin.recebimento_titulo (sequencial_movimento_bancario, sequencial_titulo_receber, "
         "valor_bruto, valor_liquido, data) VALUES (1, 700, 40, 40, CURRENT_DATE)");
    // Changes the total in the editor and returns the messages joined into one text, so an empty
    // result means that the save asked and reported nothing.
    const auto altera = [&](double total) {
        MessageScript messages;
        // The rows were written by SQL, so the list is read again before the editor is opened on
        // the note.
        Lista().B_LocalizaClick(nullptr);
        Editor(5101, [&](TF_Nota_Avulsa_Detalhe &e) {
            Query &q = *e.MainTable;
            q.Edit();
            q.FieldByName("VALOR_TOTAL").SetValue(total);
            clica(e.B_Grava);
        });
        return messages.texts().join('|');
    };
    ASSERT_EQ(scalar("SELECT data_baixa IS NULL FROM orvik_fin.titulo_receber"), "t");
    EXPECT_EQ(altera(120), "A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para "
                           "esta Nota");
    // The refusal holds back the whole save and not just the titles: the total is still 100.00
    // instead of 120, with one title and one receipt.
    EXPECT_EQ(scalar("SELECT (SELECT valor_total FROM orvik_mat.nota_saida) || ' ' || "
                     "(SELECT count(*) FROM orvik_fin.titulo_receber) || ' ' || "
                     "(SELECT count(*) FROM orvik_fin.recebimento_titulo)"),
              "100.00 1 1");

    // The title itself is left as it was, so the second call differs from the first in the missing
    // receipt alone.
    exec("DELETE FROM orvik_fin.recebimento_titulo");
    EXPECT_EQ(altera(120), "");
    // The old title is deleted and the count is 0, so this save generates no new one itself. In
    // the tests further down, titles come from the titles tab and from the question asked on
    // closing.
    EXPECT_EQ(scalar("SELECT (SELECT valor_total FROM orvik_mat.nota_saida) || ' ' || "
                     "(SELECT count(*) FROM orvik_fin.titulo_receber)"),
              "120.00 0");
}

// Leaving a new note's category field again proposes its number again, but
// the NF-e counter gives the note one number: three exits spend one number,
// and the note stores it.
TEST_F(NotaAvulsa, LeavingTheCategoryOfANewNoteAgainSpendsOneNfeNumber)
{
    TF_Nota_Avulsa &l = Lista();
    exec("UPDATE orvik_ven.parametros SET utiliza_nfe = 1, identificacao_ambiente_nfe = 1");
    // The list keeps the company's settings once it has read them, so this call has to follow the
    // update; otherwise the numbering would still go by the old ones.
    l.LeConfiguracaoNFe(7);
    MessageScript messages;
    // Two notes are stored one after the other, with the numbers 1 and 2. Were a number spent at
    // each exit, the first note would already stand at 3 when its inner loop ends.
    for (int esperado : {1, 2}) {
        Editor(0, [&](TF_Nota_Avulsa_Detalhe &e) {
            Query &n = *e.MainTable;
            Completa(n);
            for (int i = 0; i < 3; ++i) {
                Categoria(e, "1");
                EXPECT_EQ(n.FieldByName("NOTA_SAIDA").AsInteger(), esperado) << i;
            }
            clica(e.B_Grava);
            EXPECT_FALSE(e.isVisible()) << messages.texts().join('|').toStdString();
        });
    }
    EXPECT_EQ(scalar("SELECT string_agg(nota_saida::text, ',' ORDER BY nota_saida) FROM orvik_mat.nota_saida"), "1,2");
    // Six exits in all and two numbers spent: the counter agrees with the notes stored and leaves
    // no gap between them.
    EXPECT_EQ(scalar("SELECT sum(ultimo_numero) FROM orvik_mat.numeracao_nfe WHERE codigo_empresa = 7"), "2");
}

// The first part calls the list's validators on an appended row and reads the number they propose.
// The last part goes through the editor, where the number is settled by the save.
TEST_F(NotaAvulsa, NumberingByCategoryAndTheNumberTakenAgainWhenStored)
{
    TF_Nota_Avulsa &l = Lista();
    // The outgoing side holds 41; the incoming side holds 57 with origin F and 900 with origin P.
    // The last one must not count, so the next number is 58 and not 901.
    Nota(1, 41, "I");
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
         "origem) VALUES (1, 7, 57, '1', 'NF', 'F'), (2, 7, 900, '1', 'NF', 'P')");
    // The cases append to the list's own dataset, call a validator and cancel. Numbers are
    // proposed but no note is stored, so note 41 is still the one outgoing note for the next case.
    Query &q = *l.Q_Nota_Saida;
    struct Caso {
        const char *descricao;
        // The SET part of an update, applied on top of the two switches that the loop resets
        // first.
        const char *parametros;
        int categoria;
        bool semValidade;
        QString esperado;   // especie:serie:numero
    };
    // The series of the parameters continues from what is stored, giving 58 or 42. Categories 4, 3
    // and 6 bring a species and series of their own in which no note exists yet, so these start at
    // 1.
    const Caso casos[] = {
        // Numbering by maximum over both tables (incoming 'D'/'F' only): 57 + 1.
        {"controlled numbering", "serie = '1'", 1, false, "NF:1:58"},
        {"NF numbering", "controla_numeracao_nota = 0", 1, false, "NF:1:58"},
        // The series' NF-e counter starts past the number the series holds (41).
        {"NF-e generator", "utiliza_nfe = 1, identificacao_ambiente_nfe = 2", 1, false, "NF:1:42"},
        {"specific series", "utiliza_nfe = 1", 4, false, "NFE:5:1"},
        {"without fiscal validity", "utiliza_nfe = 0", 3, true, "ROM:R:1"},
        {"without fiscal validity, empty series", "utiliza_nfe = 0", 6, true, "REC::1"},
    };
    for (const Caso &c : casos) {
        // The two switches are reset before the case applies its own settings. The environment is
        // not, so the fourth case still runs with the 2 that the third one set.
        exec("UPDATE orvik_ven.parametros SET utiliza_nfe = 0, controla_numeracao_nota = 1");
        exec(QStringLiteral("UPDATE orvik_ven.parametros SET %1").arg(c.parametros));
        l.LeConfiguracaoNFe(7);
        q.Append();
        q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(c.categoria);
        if (c.semValidade)
            l.ValidarCategoria_SemValidacao();
        else
            l.ValidarCategoria_ComValidacao();
        EXPECT_EQ(q.FieldByName("ESPECIE").AsString() + ":" + q.FieldByName("SERIE").AsString() + ":" +
                      q.FieldByName("NOTA_SAIDA").AsString(),
                  c.esperado)
            << c.descricao;
        q.Cancel();
    }
    // "METODO_A" without NF-e: the note's own key.
    exec("UPDATE orvik_ven.parametros SET utiliza_nfe = 0");
    exec("UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_A'");
    l.LeConfiguracaoNFe(7);
    q.Append();
    q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(1);
    l.ValidarCategoria_ComValidacao();
    EXPECT_EQ(q.FieldByName("NOTA_SAIDA").AsFloat(), q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
    q.Cancel();
    // The method goes back to null, because the editor part below expects the number after the
    // highest one again and not the note's key.
    exec("UPDATE orvik.config_orvik SET calculo_faturamento = NULL");
    // A company without a series: its message, naming the company.
    exec("UPDATE orvik_ven.parametros SET serie = NULL");
    {
        MessageScript messages;
        q.Append();
        q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(1);
        EXPECT_THROW(l.ValidarCategoria_ComValidacao(), AbortException);
        EXPECT_EQ(messages.last()->text,
                  QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, "
                                 "para a empresa 7."));
        // The validator shows its message and then raises AbortException, which leaves the
        // appended row in insert state, so it is cancelled by hand.
        q.Cancel();
    }
    exec("UPDATE orvik_ven.parametros SET serie = '1'");
    // The skip rule.
    EXPECT_EQ(notes_out::avulsa::PulaMilhao(1000000), 1000001);
    // An exact multiple of a million moves up by one, so 2000000 gives 2000001. The neighbours on
    // either side, 1000001 and 999999, come back unchanged.
    EXPECT_EQ(notes_out::avulsa::PulaMilhao(2000000), 2000001);
    EXPECT_EQ(notes_out::avulsa::PulaMilhao(1000001), 1000001);
    EXPECT_EQ(notes_out::avulsa::PulaMilhao(999999), 999999);

    // A proposed number another session stored meanwhile gives way to the next one.
    MessageScript messages;
    Editor(0, [&](TF_Nota_Avulsa_Detalhe &e) {
        Query &n = *e.MainTable;
        Completa(n);
        focusOn(e.DBEdit17);
        digita(e.DBEdit17, "1");
        tabFrom(e.DBEdit17);
        EXPECT_EQ(n.FieldByName("NOTA_SAIDA").AsInteger(), 58);
        // This row takes number 58 in the same company, species and series, after the proposal and
        // before the save. The save therefore has to look for the number again, and stores 59.
        exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, nota_saida, especie, "
             "serie) VALUES (2, 7, 'M', 58, 'NF', '1')");
        clica(e.B_Grava);
        EXPECT_FALSE(e.isVisible()) << messages.texts().join('|').toStdString();
    });
    EXPECT_EQ(scalar("SELECT string_agg(nota_saida::text, ',' ORDER BY nota_saida) FROM orvik_mat.nota_saida"),
              "41,58,59");
    // An edited note keeps its stored number.
    exec("UPDATE orvik_mat.nota_saida SET situacao = NULL, data_emissao = CURRENT_DATE, data_saida = CURRENT_DATE, "
         "total_produtos = 1, valor_total = 1, codigo_indice = 1, sequencial_categoria_pedido = 1 "
         "WHERE sequencial_nota_saida = 2");
    // The update above gave the note the dates, totals and category it lacked and an empty status,
    // so that it can be edited and saved. The list has to read it again before the editor opens
    // it.
    l.B_LocalizaClick(nullptr);
    Editor(2, [&](TF_Nota_Avulsa_Detalhe &e) {
        // The number is written straight into the dataset, past the control. The save still keeps
        // 58, so the stored number does not rest on the field being locked.
        e.MainTable->FieldByName("NOTA_SAIDA").SetValue(777);
        clica(e.B_Grava);
    });
    EXPECT_EQ(scalar("SELECT nota_saida FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = 2"), "58");
}

// Notes 1 to 7 cover the statuses, with and without a divergence or the manual mark. Note 8 is
// open but dated 40 days back, which puts it outside the period the list shows.
TEST_F(NotaAvulsa, TheListShowsStatusesEnablesByStatusAndRefusesWhatItMust)
{
    Nota(1, 1);                  // open
    Nota(2, 2);                  // divergent
    exec("INSERT INTO orvik_mat.nota_saida_divergencia VALUES (1, 2, 'Sem CFOP')");
    Nota(3, 3, "G");
    Nota(4, 4, "I");
    Nota(5, 5, "I", "nota_manual = 1");
    Nota(6, 6, "C");
    Nota(7, 7, "R");
    Nota(8, 8, {}, "data_emissao = CURRENT_DATE - 40");
    TF_Nota_Avulsa &l = Lista();
    // At first the list shows the notes not yet issued, status G among them, with the highest key
    // first. I, C and R wait for their boxes, and note 8 is kept out by its date.
    EXPECT_EQ(Chaves(), (QList<qint64>{3, 2, 1}));
    // The receivable titles see the list and its current note.
    EXPECT_TRUE(receivables::NotasSaida().NotaAvulsaAberta());
    EXPECT_EQ(receivables::NotasSaida().NotaAvulsaAtual(), l.Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger());
    EXPECT_EQ(l.CkbAbertas->text(), "* Não Emitidas");
    EXPECT_EQ(l.CkbCanceladas->text(), "* Canceladas");
    ASSERT_TRUE(l.Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", 2));
    EXPECT_EQ(l.Q_Nota_Saida->FieldByName("SITUACAO_NOTA").AsString(), "D");
    for (TCheckBox *cb : {l.CkbEmitidas, l.CkbCanceladas, l.CkbDenegadas})
        cb->SetChecked(true);
    l.B_LocalizaClick(nullptr);
    // Seven of the eight notes: the boxes bring in 4 to 7, while note 8 still fails the period.
    EXPECT_EQ(Chaves().size(), 7);
    SavePicture(&l, "notas_avulsas");
    struct Caso {
        qint64 nota;
        bool altera, exclui;
    };
    // The two issued notes differ: 5, with the manual mark, can be deleted and 4 cannot. Change
    // stays enabled for an issued note, which the editor then opens read-only.
    for (const Caso &c : {Caso{1, true, true}, Caso{3, true, true}, Caso{4, true, false}, Caso{5, true, true},
                          Caso{6, false, false}, Caso{7, false, false}}) {
        ASSERT_TRUE(l.Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", c.nota));
        EXPECT_EQ(l.B_Altera->isEnabled(), c.altera) << c.nota;
        EXPECT_EQ(l.B_Exclui->isEnabled(), c.exclui) << c.nota;
    }
    MessageScript messages;
    // Delete refusals.
    exec("INSERT INTO orvik_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida) VALUES (1, 1)");
    // The service item makes the delete refuse. The refusal shows its message and ends the click
    // with AbortException, so the note is still there for the steps below.
    ASSERT_TRUE(l.Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", 1));
    EXPECT_THROW(l.B_Exclui->Click(), AbortException);
    EXPECT_EQ(messages.last()->text,
              QStringLiteral("Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois excluir "
                             "a nota."));
    exec("INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) VALUES (99, 'X')");
    exec("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente, "
         "valor) VALUES (1, 7, 'T1', 99, 10)");
    // The title carries no note key of its own. The relation row alone ties it to note 3, and that
    // is enough for the refusal.
    exec("INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
         "VALUES (1, 3)");
    ASSERT_TRUE(l.Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", 3));
    EXPECT_THROW(l.B_Exclui->Click(), AbortException);
    EXPECT_EQ(messages.last()->text,
              QStringLiteral("Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) primeiro e depois "
                             "excluir a nota."));
    // The e-document manager: none without an NF-e; an "NFe" note alone; other species every selected row under key 10.
    ASSERT_TRUE(l.Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", 1));
    EXPECT_THROW(l.b_eDoc->Click(), AbortException);
    EXPECT_EQ(messages.last()->text,
              QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"));
    // The e-document ids 31 and 32 differ from the note keys 3 and 4, so the recorded calls show
    // which of the two is handed over.
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, sequencial_nota_saida) VALUES (31, 3), (32, 4)");
    exec("UPDATE orvik_mat.nota_saida SET id_nota_fiscal = 31, especie = 'NFe' WHERE sequencial_nota_saida = 3");
    exec("UPDATE orvik_mat.nota_saida SET id_nota_fiscal = 32, especie = 'NFSe' WHERE sequencial_nota_saida = 4");
    l.B_LocalizaClick(nullptr);
    // The manager window is the e-document library's (its own tests drive it); here a double records the calls.
    struct GerenciadorRegistrado : edoc::TGerenciadorEdoc {
        // Points to the test's own list; the double writes to it but does not own it.
        QStringList *registro;
        explicit GerenciadorRegistrado(QStringList *r) : registro(r) {}
        edoc::TNFe gerenciarNFe(double id) override
        {
            *registro << QStringLiteral("gerenciarNFe %1").arg(id);
            return {};
        }
        // What arrives is a key of the scratch table and not a document. The double reads the
        // numbers stored under key 10 at the moment of the call and records them after the key.
        void gerenciarNFSe(int chave) override
        {
            *registro << QStringLiteral("gerenciarNFSe %1 %2").arg(chave).arg(SelectValue(
                "SELECT string_agg(CAST(numero AS TEXT), ',' ORDER BY numero) FROM orvik.clausula_in WHERE chave = 10").toString());
        }
    };
    QStringList chamadas;
    edoc::InstalaGerenciadorEdoc(std::make_unique<GerenciadorRegistrado>(&chamadas));
    ASSERT_TRUE(l.Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", 3));
    l.b_eDoc->Click();
    // With both rows selected, the ids 31 and 32 go under key 10 together, including that of the
    // row whose species is NFe.
    Seleciona({3, 4});
    l.b_eDoc->Click();
    EXPECT_EQ(chamadas, (QStringList{"gerenciarNFe 31", "gerenciarNFSe 10 31,32"}));
    // The cancel of an NF-e issued in production goes through the emitter.
    exec("UPDATE orvik_ven.parametros SET utiliza_nfe = 1, identificacao_ambiente_nfe = 1, tipo_emissor = 1");
    l.LeConfiguracaoNFe(7);
    ASSERT_TRUE(l.Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", 3));
    // The handler is called directly, so whether the button is enabled plays no part here.
    l.b_cancelaClick(nullptr);
    EXPECT_EQ(messages.last()->text, QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Orvik."));
    // Release for a new print: the issued notes back to 'G'; a cancelled one left as it was.
    Seleciona({4, 5, 6});
    messages.answer(mrYes);
    l.SpeedButton1Click(nullptr);
    EXPECT_TRUE(messages.last()->text.startsWith(QStringLiteral("Processo concluído com sucesso!")));
    EXPECT_EQ(scalar("SELECT string_agg(situacao, '' ORDER BY sequencial_nota_saida) FROM orvik_mat.nota_saida "
                     "WHERE sequencial_nota_saida IN (4, 5, 6)"),
              "GGC");
}

TEST_F(NotaAvulsa, TheSettlementsRoadOpensItsReturnNoteNarrowedByKey)
{
    Nota(1, 1, "I");
    Nota(2, 2, {}, "data_emissao = CURRENT_DATE - 400");
    Nota(3, 3, "C");
    // The company is set in the database session by hand, because the lists below are opened by
    // the settlement's windows and not by the fixture's Lista.
    database().Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(7)"));
    notes_out::avulsa::JanelasNotasComSaida janelas(std::make_unique<settlement::JanelasNotasSubstituta>());
    // An old note: the hidden list has no period bound.
    {
        // The window object keeps the hidden list alive. The braces end its life, and the two
        // checks after the block rely on that: the global pointer is null and the receivables see
        // no open list.
        auto janela = janelas.NotaSaida(nullptr, 7, 2, false);
        auto &lista = static_cast<notes_out::avulsa::JanelaNotaAvulsa &>(*janela).Lista();
        EXPECT_FALSE(lista.isVisible());
        // One row: the list is narrowed to key 2, and the date 400 days back does not keep it out.
        ASSERT_EQ(lista.Q_Nota_Saida->RecordCount(), 1);
        EXPECT_EQ(F_Nota_Avulsa, &lista);
        ModalScript modal;
        // The state is taken while the editor is open and checked after Altera has returned, when
        // the dialog has been closed.
        bool editavel = false;
        modal.then([&](QDialog &d) {
            auto &e = static_cast<TF_Nota_Avulsa_Detalhe &>(d);
            editavel = !e.DBEdit2->isReadOnly() &&
                       e.MainTable->State() == DataSetState::Edit;
            d.done(mrCancel);
        });
        janela->Altera();
        EXPECT_TRUE(editavel);
        EXPECT_EQ(janela->Tributacao(), 0);
    }
    EXPECT_EQ(F_Nota_Avulsa, nullptr);
    EXPECT_FALSE(receivables::NotasSaida().NotaAvulsaAberta());
    // An issued note opens read-only; a cancelled one does not open.
    {
        auto janela = janelas.NotaSaida(nullptr, 7, 1, true);
        ModalScript modal;
        bool somenteLeitura = false;
        modal.then([&](QDialog &d) {
            auto &e = static_cast<TF_Nota_Avulsa_Detalhe &>(d);
            // An issued note can be looked at and left but not saved: the field is read-only, the
            // exit works and the save button is off.
            somenteLeitura = e.DBEdit2->isReadOnly() && e.B_Sair->isEnabled() && !e.B_Grava->isEnabled();
            d.done(mrCancel);
        });
        janela->Altera();
        EXPECT_TRUE(somenteLeitura);
        EXPECT_EQ(modal.pendingHooks(), 0);
    }
    {
        // No hook is queued here. The record of dialogs shown has to stay empty, which means that
        // Altera came back without opening the editor.
        auto janela = janelas.NotaSaida(nullptr, 7, 3, true);
        ModalScript modal;
        janela->Altera();
        EXPECT_EQ(modal.shown().size(), 0u);
    }
}


TEST_F(NotaAvulsa, TheListJoinsTheNotesModelPropertyDevicePortAndActivity)
{
    // The two document models have different VALIDA_CFOP values, so that column tells which model
    // row was joined to a note. The customer's own address and the collection address differ for
    // the same reason.
    exec(R"SQL(
UPDATE orvik_fis.empresa SET incide_iss = 1 WHERE codigo_empresa = 7;
UPDATE orvik_fin.cliente SET endereco = 'Rua A', numero = '10', bairro = 'Centro', endereco_cobranca = 'Rua B',
       numero_cobranca = '20', cep_cobranca = '79000-000', inscricao_estadual = '123', orgao_publico = 1
 WHERE codigo_cliente = 20;
INSERT INTO orvik_fis.modelo_documento_efd (id_modelo_documento, codigo, descricao, valida_cfop) VALUES
  (1, '55', 'NF-e', 1), (2, '01', 'Nota Fiscal', 0);
UPDATE orvik_ven.categoria_pedido SET modelo_efd = '01' WHERE sequencial_categoria_pedido = 1;
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, modelo) VALUES (900, '55');
INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) VALUES (40, 'Fazenda Boa Vista', 10);
INSERT INTO orvik_fin.pdv (sequencial_pdv, codigo_pdv, nome_pdv, codigo_empresa) VALUES (50, 'E1', 'Caixa 1', 7);
INSERT INTO orvik_mat.codigo_atividade (codigo_atividade, descricao) VALUES (1401, 'Manutenção');
INSERT INTO orvik_ven.porto (sequencial_porto, descricao) VALUES (60, 'Paranaguá');
)SQL");
    // Note 1 points to the property, device, activity and port rows and has a coupon; note 2 has
    // just its e-document.
    Nota(1, 1, {}, "id_propriedade_rural = 40, sequencial_pdv = 50, codigo_atividade_servico = 1401, "
                   "sequencial_porto = 60, id_cupom = 77");
    Nota(2, 2, {}, "id_nota_fiscal = 900");
    TF_Nota_Avulsa &l = Lista();
    Query &q = *l.Q_Nota_Saida;
    struct Caso {
        qint64 nota;
        const char *coluna, *valor;
    };
    // Note 1 takes model 01 from its category. Note 2 has an e-document of model 55, and that one
    // counts. VALIDA_CFOP follows the model: 0 for 01 and 1 for 55. A note without a coupon gives
    // NOTA_PDV 0, and street and number come joined, as in Rua A 10.
    for (const Caso &c : {Caso{1, "MODELO_DOCUMENTO", "01"}, Caso{1, "VALIDA_CFOP", "0"},
                          Caso{2, "MODELO_DOCUMENTO", "55"}, Caso{2, "VALIDA_CFOP", "1"},
                          Caso{1, "DESCRICAO", "Fazenda Boa Vista"}, Caso{1, "CODIGO_PDV", "E1"},
                          Caso{1, "NOME_PDV", "Caixa 1"}, Caso{1, "NOTA_PDV", "77"}, Caso{2, "NOTA_PDV", "0"},
                          Caso{1, "INCIDE_ISS", "1"}, Caso{1, "DESCRICAO_COD_ATIVIDADE", "Manutenção"},
                          Caso{1, "DESC_PORTO", "Paranaguá"}, Caso{1, "ENDERECO_CLIENTE", "Rua A 10"},
                          Caso{1, "ENDERECO_COBRANCA_CLIENTE", "Rua B 20"}, Caso{1, "BAIRRO_CLIENTE", "Centro"},
                          Caso{1, "CEP_COBRANCA_CLIENTE", "79000-000"}, Caso{1, "INSCRICAO_CLIENTE", "123"},
                          Caso{1, "ORGAO_PUBLICO", "1"}}) {
        ASSERT_TRUE(q.Locate("SEQUENCIAL_NOTA_SAIDA", c.nota));
        EXPECT_EQ(q.FieldByName(QLatin1String(c.coluna)).AsString(), QString::fromUtf8(c.valor)) << c.coluna;
    }
    // The list takes this from the company's row, where the first update set it to 1.
    EXPECT_EQ(l.Incide_ISS, 1);
}

TEST_F(NotaAvulsa, TheDuplicatePrintHandsTheHiddenInvoicedListToItsRoutine)
{
    Nota(1, 1);
    TF_Nota_Avulsa &l = Lista();
    // The invoiced-note list lives hidden as long as the list.
    ASSERT_NE(l.NotaFaturada(), nullptr);
    // The global pointer and the list's own accessor must give the same form, since the print
    // routine is handed that one.
    EXPECT_EQ(F_Nota_Faturada, l.NotaFaturada());
    EXPECT_FALSE(l.NotaFaturada()->isVisible());
    MessageScript messages;
    // No routine under the configured name.
    exec("UPDATE orvik.config_orvik SET imprime_duplicata = ' DuplicataTeste '");
    // The configured name has a blank on either side and the routine is registered below without
    // them, so the name is trimmed before the lookup. Nothing is registered yet, which gives the
    // message.
    l.b_imprime_duplicataClick(nullptr);
    EXPECT_EQ(messages.last()->text, "Não foi possível executar a impressão da(s) duplicata(s)!");
    // The registered routine gets the invoiced list and the note, listed under scratch key 0.
    QObject *recebida = nullptr;
    double chave = 0;
    QString clausula;
    QString contexto;
    // Set to true beforehand, so that "nao verificou" in the routine's record shows that the print
    // puts it back to false before handing the list over.
    l.NotaFaturada()->VerificouCondEspeciais = true;
    plugin::RegistraRotinaImpressao("DuplicataTeste", [&](QObject &f, double k) {
        // The routine copies what it sees while it runs; the expectations on the list's clause,
        // its SQL and the scratch rows are checked from these copies after the click.
        recebida = &f;
        chave = k;
        auto &faturada = static_cast<TF_Nota_Faturada &>(f);
        contexto = faturada.clausula_in + (faturada.VerificouCondEspeciais ? "|verificou" : "|nao verificou") +
                   (faturada.sql_impressao_duplicata ==
                            TF_Nota_Faturada::SqlDuplicatas(TF_Nota_Faturada::Duplicatas::MetodoC)
                        ? "|metodo C"
                        : "|outra");
        clausula = SelectValue("SELECT string_agg(CAST(numero AS varchar), ',') FROM orvik.clausula_in WHERE chave = 0").toString();
    });
    const int antes = int(messages.shown().size());
    l.b_imprime_duplicataClick(nullptr);
    // An empty function takes the routine's place, because the lambda refers to local variables of
    // this test and must not be called once they are gone.
    plugin::RegistraRotinaImpressao("DuplicataTeste", {});
    EXPECT_EQ(recebida, l.NotaFaturada());
    EXPECT_EQ(chave, 1);
    EXPECT_EQ(clausula, "1");
    EXPECT_EQ(contexto, "1|nao verificou|metodo C");
    // No message was added since the count was taken, so a print that found its routine is silent.
    EXPECT_EQ(int(messages.shown().size()), antes);
    // No current note: nothing to print.
    l.CkbAbertas->SetChecked(false);
    // Note 1 is open, so without the box for open notes the list comes back empty and there is no
    // current row to print.
    l.B_LocalizaClick(nullptr);
    EXPECT_THROW(l.b_imprime_duplicataClick(nullptr), AbortException);
    EXPECT_EQ(messages.last()->text, "Não há duplicatas a serem impressas !");
    // The list is freed here and not by the fixture, to see the hidden list go with it. The
    // pointer is cleared so that the list is not freed a second time.
    lista->Free();
    lista = nullptr;
    EXPECT_EQ(F_Nota_Faturada, nullptr);
}

TEST_F(NotaAvulsa, AProductionNFeSaveKeepsTheIncomingNotesWaitingUntilItCommits)
{
    // Whether another session's incoming note must wait while the save is inside its transaction.
    auto entradaEspera = [this]() {
        // A connection of its own, because a lock held by the save would not stop the session that
        // holds it.
        PGconn *c = PQconnectdb(connInfo().toUtf8().constData());
        // The save cannot go on until this function returns, so an insert waiting for the save's
        // lock would hang both. With the timeout the server ends the wait after 300 ms with an
        // error.
        PQclear(PQexec(c, "SET lock_timeout = '300ms'"));
        PGresult *r = PQexec(c, "INSERT INTO orvik_mat.nota_entrada (codigo_empresa, nota_entrada) VALUES (7, 1)");
        // The field is null when the insert worked. Otherwise it points into r, so it is compared
        // before PQclear releases that. 55P03 is PostgreSQL's code for a lock that was not
        // available.
        const char *estado = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        const bool espera = estado && QByteArray(estado) == "55P03";
        PQclear(r);
        PQfinish(c);
        return espera;
    };
    // Environment 1 is production, where the incoming note has to wait; in environment 2 the save
    // must not hold it up.
    for (int ambiente : {1, 2}) {
        exec(QStringLiteral("UPDATE orvik_ven.parametros SET utiliza_nfe = 1, identificacao_ambiente_nfe = %1")
                 .arg(ambiente));
        // The list of the pass before is dropped, so the next editor starts from one that has read
        // the settings just written.
        if (lista)
            lista->Free();
        lista = nullptr;
        MessageScript messages;
        // Empty until the hook runs, which tells a hook that was never called from one that ran
        // and saw no waiting. The assert below separates the two.
        std::optional<bool> esperou;
        Editor(0, [&](TF_Nota_Avulsa_Detalhe &e) {
            Completa(*e.MainTable);
            // The hook runs while the save's transaction is still open. It is bound to this
            // object, which therefore has to exist before the click and live until the save is
            // over.
            TF_DetailGrid5::OnCommitScope gancho(e, [&](int) { esperou = entradaEspera(); });
            clica(e.B_Grava);
            EXPECT_FALSE(e.isVisible()) << messages.texts().join('|').toStdString();
        });
        ASSERT_TRUE(esperou.has_value()) << ambiente;
        EXPECT_EQ(*esperou, ambiente == 1) << ambiente;
        // Once committed the incoming note goes in at once.
        EXPECT_FALSE(entradaEspera()) << ambiente;
    }
}


// Shows the editor on stored note `chave` as the list does for a change, runs `passo` and leaves it.

TEST_F(NotaAvulsa, TheEditorShowsItsFieldsByTheCompanysSettingsTheCategoryAndTheStatus)
{
    // Modality 5 is the one in which the layouts differ: the counts expected below are 7 with
    // layout 4.00 and 6 otherwise.
    exec("INSERT INTO orvik_fis.modalidade_frete_nfe VALUES (5, 'Modalidade do leiaute 4')");
    exec("INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, "
         "nfe_transmitida_fora_sistema, informar_os_terceiro) VALUES (12, 'Emitida fora', 1, 1, 1, 1)");
    Nota(1, 1, {}, "tipo_frete = 'C'");
    Nota(2, 2, {}, "tipo_frete = 'F'");
    Nota(3, 3, {}, "tipo_frete = '2'");
    for (const char *s : {"G", "I", "C", "R"})
        Nota(10 + QByteArray(s).at(0), 10 + QByteArray(s).at(0), QString::fromLatin1(s));
    Nota(20, 20, "I", "sequencial_categoria_pedido = 12");
    Nota(21, 21, "G", "sequencial_categoria_pedido = 12");
    // The category is a complement, but the row also carries a device and a coupon number, which
    // the last step expects the editor to have emptied.
    Nota(22, 22, {}, "sequencial_categoria_pedido = 9, sequencial_pdv = 50, numero_cupom_fiscal = 7");
    TF_Nota_Avulsa &l = Lista();
    // The editor is opened from the list, so the issued, cancelled and denied notes have to be in
    // it as well.
    for (TCheckBox *cb : {l.CkbEmitidas, l.CkbCanceladas, l.CkbDenegadas})
        cb->SetChecked(true);
    l.B_LocalizaClick(nullptr);

    // Numbering lock by the numbering control and the NF-e environment.
    struct Trava {
        // There are two ways to lock: numbering control on, or NF-e on in environment 1. NF-e in
        // environment 2 leaves the fields open, as does having both switches off.
        int controla, nfe, ambiente;
        bool travada;
    };
    for (const Trava &t : {Trava{1, 0, 0, true}, Trava{0, 1, 1, true}, Trava{0, 1, 2, false}, Trava{0, 0, 0, false}}) {
        exec(QStringLiteral("UPDATE orvik_ven.parametros SET controla_numeracao_nota = %1, utiliza_nfe = %2, "
                            "identificacao_ambiente_nfe = %3")
                 .arg(t.controla)
                 .arg(t.nfe)
                 .arg(t.ambiente));
        Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
            for (QWidget *w : std::initializer_list<QWidget *>{e.DBEdit2, e.DBEdit_ESPECIE, e.DBEdit5})
                EXPECT_EQ(w->isEnabled(), !t.travada) << t.controla << t.nfe << t.ambiente << w->objectName().toStdString();
            // The access key is checked for the locked cases alone; nothing is claimed about it
            // for the others.
            if (t.travada) {
                EXPECT_FALSE(e.DBEdit_CHAVE_ACESSO_NFE->isEnabled());
            }
        });
    }
    // Stamp, range, printed by hand and order fields by the settings.
    exec("UPDATE orvik_ven.parametros SET utiliza_selo_fiscal = 1, exibir_pedido_nota_avulsa = 0");
    exec("UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_A', visualiza_numero_complemento = 1");
    Mostra(l, 1, [](TF_Nota_Avulsa_Detalhe &e) {
        // isHidden reads the field's own flag. isVisible would also be false for a field on a tab
        // that is not in front, whatever the setting says.
        EXPECT_FALSE(e.DBEdit_SELO_FISCAL->isHidden());
        EXPECT_EQ(e.MainTable->FieldByName("SELO_FISCAL").EditMask, "0000000 0");
        EXPECT_EQ(e.MainTable->FieldByName("PLACA_VEICULO").EditMask, "aaa 9a99;0;_");
        EXPECT_FALSE(e.DBEdit_NUMERO_COMPLEMENTO->isHidden());
        EXPECT_FALSE(e.DBCheck_NOTA_MANUAL->isHidden());
        EXPECT_TRUE(e.DBEdit_NUMERO_PEDIDO->isHidden());
        EXPECT_TRUE(e.B_Pedido->isHidden());
    });
    exec("UPDATE orvik_ven.parametros SET utiliza_selo_fiscal = 0, exibir_pedido_nota_avulsa = 1");
    exec("UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_C', visualiza_numero_complemento = 0");
    Mostra(l, 1, [](TF_Nota_Avulsa_Detalhe &e) {
        EXPECT_TRUE(e.DBEdit_SELO_FISCAL->isHidden());
        EXPECT_TRUE(e.Label_Selo->isHidden());
        EXPECT_TRUE(e.DBEdit_NUMERO_COMPLEMENTO->isHidden());
        EXPECT_TRUE(e.DBCheck_NOTA_MANUAL->isHidden());
        EXPECT_FALSE(e.DBEdit_NUMERO_PEDIDO->isHidden());
        // A value other than 0 and 1 leaves the order fields as they were.
        e.DBEdit_NUMERO_PEDIDO->setVisible(false);
    });
    exec("UPDATE orvik_ven.parametros SET exibir_pedido_nota_avulsa = 2");
    Mostra(l, 1, [](TF_Nota_Avulsa_Detalhe &e) { EXPECT_TRUE(e.DBEdit_NUMERO_PEDIDO->isHidden()); });

    // Freight modalities by the NF-e layout; the stored code shows its modality.
    struct Leiaute {
        const char *versao;
        int modalidades;
    };
    for (const Leiaute &v : {Leiaute{nullptr, 6}, Leiaute{"3.10", 6}, Leiaute{"4.00", 7}}) {
        // A null version goes in as a bare NULL and a given one in quotes. The parameters without
        // a version are expected to behave as with layout 3.10.
        exec(QStringLiteral("UPDATE orvik_ven.parametros SET versao_xml_nfe = %1")
                 .arg(v.versao ? QStringLiteral("'%1'").arg(QLatin1String(v.versao)) : QStringLiteral("NULL")));
        Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
            EXPECT_EQ(e.DBLookup_TIPO_FRETE->count(), v.modalidades) << (v.versao ? v.versao : "null");
        });
    }
    // The three notes were stored with the codes C, F and 2, which show here as modalities 0, 1
    // and 2.
    for (const auto &[nota, texto] : {std::pair{1, "0 - Contratação do Frete por conta do Remetente (CIF)"},
                                     std::pair{2, "1 - Contratação do Frete por conta do Destinatário (FOB)"},
                                     std::pair{3, "2 - Contratação do Frete por conta de Terceiros"}})
        Mostra(l, nota, [&](TF_Nota_Avulsa_Detalhe &e) { EXPECT_EQ(e.DBLookup_TIPO_FRETE->Text(), texto) << nota; });

    // A deferred-ICMS profile writes its remark on a new note.
    exec("UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_E'");
    Editor(0, [](TF_Nota_Avulsa_Detalhe &e) {
        EXPECT_EQ(e.MainTable->FieldByName("OBSERVACOES_ADICIONAIS").AsString(),
                  "ICMS DIFERIDO NOS TERMOS DO ARTIGO 364 DO RICMS / 00 - DECRETO 45.490/00.");
    });
    // A stored note opened under the same method still has no remark: the text is written when a
    // note is started and not when one is shown.
    Mostra(l, 1, [](TF_Nota_Avulsa_Detalhe &e) { EXPECT_TRUE(e.MainTable->FieldByName("OBSERVACOES_ADICIONAIS").IsNull()); });
    exec("UPDATE orvik.config_orvik SET calculo_faturamento = NULL");

    // Closed notes are read-only with "&Reabrir"; an open one edits with "Fec&har".
    for (const char *s : {"G", "I", "C", "R"})
        Mostra(l, 10 + QByteArray(s).at(0), [&](TF_Nota_Avulsa_Detalhe &e) {
            EXPECT_TRUE(e.DBEdit17->isReadOnly()) << s;
            EXPECT_FALSE(e.DBMemo1->isEnabled()) << s;
            EXPECT_EQ(e.b_conferir_nota->text(), "&Reabrir") << s;
            EXPECT_EQ(e.Fechar1->text(), "&Reabrir") << s;
        });
    Mostra(l, 1, [](TF_Nota_Avulsa_Detalhe &e) {
        EXPECT_TRUE(e.DBMemo1->isEnabled());
        EXPECT_FALSE(e.DBEdit17->isReadOnly());
        EXPECT_EQ(e.b_conferir_nota->text(), "Fec&har");
        EXPECT_EQ(e.b_conferir_nota->toolTip(), "Efetua o Fechamento da Nota Fiscal");
        EXPECT_TRUE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TabSheetDivergencias)));
        EXPECT_FALSE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TabSheetContainer)));
        EXPECT_TRUE(e.B_Cancela->isHidden());
    });
    // An outside-transmitted category: cancel for its issued note, not for one in emission; the containers tab.
    Mostra(l, 20, [](TF_Nota_Avulsa_Detalhe &e) {
        EXPECT_FALSE(e.B_Cancela->isHidden());
        EXPECT_TRUE(e.B_Cancela->isEnabled());
        EXPECT_TRUE(e.PageControl1->isTabVisible(e.PageControl1->indexOf(e.TabSheetContainer)));
        SavePicture(&e, "nota_avulsa_detalhe");
    });
    Mostra(l, 21, [](TF_Nota_Avulsa_Detalhe &e) { EXPECT_TRUE(e.B_Cancela->isHidden()); });
    // A complement category shows its panel and clears the coupon fields of an edited note.
    Mostra(l, 22, [](TF_Nota_Avulsa_Detalhe &e) {
        EXPECT_FALSE(e.PainelNotaReferencia->isHidden());
        EXPECT_TRUE(e.PainelCupomFiscal->isHidden());
        EXPECT_TRUE(e.MainTable->FieldByName("SEQUENCIAL_PDV").IsNull());
        EXPECT_TRUE(e.MainTable->FieldByName("NUMERO_CUPOM_FISCAL").IsNull());
    });
}

TEST_F(NotaAvulsa, ChangingTabNeedsTheCustomerAndTheTitlesTabGeneratesTheTitles)
{
    exec("INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
         "VALUES (1, 'DUP', 'Duplicata')");
    // Two instalments, after 30 and 60 days. Note 2 below is worth 100.01, which does not divide
    // evenly, so one of them has to take the odd cent.
    exec("INSERT INTO orvik_ven.condicao_pagamento VALUES (1, '30/60', '30 e 60 dias', 1)");
    exec("INSERT INTO orvik_ven.parcela_condicao (sequencial_condicao_pagamento, parcela, quantidade_dias) "
         "VALUES (1, 1, 30), (1, 2, 60)");
    Nota(1, 1, {}, "codigo_cliente = NULL");
    Nota(2, 2, {}, "valor_total = 100.01, sequencial_condicao_pagamento = 1");
    // With the value 2 in the last column the notes of this category get no titles, even when the
    // titles tab is opened.
    exec("INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, "
         "obrigatorio_titulo_receber) VALUES (13, 'Sem títulos', 1, 1, 2)");
    Nota(3, 3, {}, "sequencial_categoria_pedido = 13");
    TF_Nota_Avulsa &l = Lista();
    MessageScript messages;
    // Without a customer the editor stays on the first tab and saves nothing.
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        // The change is there to show whether the refused move to another tab saved anything: the
        // stored text must still be empty afterwards.
        e.MainTable->FieldByName("OBSERVACOES_CORPO").SetAsString("alterada");
        e.PageControl1->setCurrentWidget(e.TabSheetTitulos);
        EXPECT_EQ(e.PageControl1->currentIndex(), 0);
        EXPECT_EQ(messages.last()->text,
                  "Cliente não informado, não é permitido mudar de aba antes de informar o cliente!");
    });
    EXPECT_EQ(scalar("SELECT COALESCE(observacoes_corpo, '') FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = 1"), "");
    // "Títulos" saves the header and generates the instalments, summing to the total.
    Mostra(l, 2, [&](TF_Nota_Avulsa_Detalhe &e) {
        e.MainTable->FieldByName("OBSERVACOES_CORPO").SetAsString("salva na troca de aba");
        e.PageControl1->setCurrentWidget(e.TabSheetTitulos);
        // The tab change has saved the row and put it back into edit state, so the editing can go
        // on without a new start.
        EXPECT_EQ(e.MainTable->State(), DataSetState::Edit);
        EXPECT_EQ(e.Q_Titulo_Receber->RecordCount(), 2);
        SavePicture(&e, "nota_avulsa_detalhe_titulos");
    });
    EXPECT_EQ(scalar("SELECT observacoes_corpo FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = 2"),
              "salva na troca de aba");
    // A title reads number=value@days to the due date, followed by origin and species. 100.01 over
    // two instalments gives 50.00 and 50.01: the last one takes the odd cent.
    EXPECT_EQ(scalar("SELECT string_agg(t.numero_titulo || '=' || t.valor || '@' || (t.data_vencimento - CURRENT_DATE) "
                     "|| t.origem || e.codigo_especie, ',' ORDER BY t.numero_titulo) FROM orvik_fin.titulo_receber t "
                     "JOIN orvik_fin.relacionamento_titulo_receber r USING (sequencial_titulo_receber) "
                     "JOIN orvik_fin.especie_titulo e USING (sequencial_especie_titulo) WHERE r.sequencial_nota_saida = 2"),
              "2/1=50.00@30FDUP,2/2=50.01@60FDUP");
    // A category without titles generates none; "Re&processar" only for a Brazilian company.
    exec("INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'Brasil')");
    exec("UPDATE orvik_fis.empresa SET id_pais = 1");
    Mostra(l, 3, [&](TF_Nota_Avulsa_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TabSheetTitulos);
        EXPECT_EQ(e.Q_Titulo_Receber->RecordCount(), 0);
        e.PageControl1->setCurrentWidget(e.TabSheetTributacao);
        EXPECT_FALSE(e.B_Reprocessar->isHidden());
    });
    // The country's code changes and its name stays Brasil, so the button goes by the code.
    exec("UPDATE orvik_fis.pais SET codigo_pais = 5860");
    Mostra(l, 3, [&](TF_Nota_Avulsa_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TabSheetTributacao);
        EXPECT_TRUE(e.B_Reprocessar->isHidden());
    });
}

// The titles the "Títulos" tab generates are the receivables' own: the
// collection kind's commitment (the title list shows a title by it) and, for a
// boleto kind, its bank with the fine and daily interest stored as the title
// editor stores them, so the note's boleto prints them.
TEST_F(NotaAvulsa, TheTitlesOfABoletoKindCarryItsBankFineInterestAndCommitment)
{
    // Kinds 5 and 6 have the same bank, fine, interest and commitment, and differ in type, CO
    // against CA. The type therefore decides whether a title gets the bank and the charges, while
    // the commitment comes with both.
    exec("INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
         "VALUES (1, 'DUP', 'Duplicata');"
         "INSERT INTO orvik_ven.condicao_pagamento VALUES (1, '30/60', '30 e 60 dias', 1);"
         "INSERT INTO orvik_ven.parcela_condicao (sequencial_condicao_pagamento, parcela, quantidade_dias) "
         "VALUES (1, 1, 30), (1, 2, 60);"
         "INSERT INTO orvik_fin.banco (codigo_banco, descricao, nome) VALUES (1, 'Banco do Brasil', 'BB');"
         "INSERT INTO orvik_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Receitas', 'R');"
         "INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (100, 'Vendas', 1);"
         "INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, multa, "
         "percentual_mora_diaria, codigo_empenho) VALUES (5, 'Boleto', 'CO', 1, 2, 0.05, 100), "
         "(6, 'Carteira', 'CA', 1, 2, 0.05, 100)");
    const struct {
        const char *nome;
        int especie;
        // These go into the update as they stand, so a text brings its own quotes and NULL stays a
        // real null. The second case writes the interest method in small letters, which must count
        // the same.
        const char *multa, *mora;   // CALCULO_MULTA, CALCULO_MORA
        // The second title is worth 50.01. Two percent of it is 1.0002, stored as 1.00, and 0.05
        // percent is 0.025005, stored as 0.0250, so both titles show the same figures.
        const char *esperado;       // bank|fine|interest|commitment|local company of each title
    } casos[] = {
        // 2 % of the value; 0,05 % of 50,00 a day.
        {"boleto, percentages", 5, "NULL", "NULL", "1|2.00|0.0250|100|7 1|2.00|0.0250|100|7"},
        // METODO_C: the fine as an amount; the daily percentage as it is.
        {"boleto, METODO_C", 5, "'METODO_C'", "'metodo_c'", "1|1.00|0.0500|100|7 1|1.00|0.0500|100|7"},
        {"wallet: no bank, fine or interest", 6, "NULL", "NULL", "-|-|-|100|7 -|-|-|100|7"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The relations go first, then the titles, then the notes, so no row is left pointing to a
        // deleted one. The note of this case can then use key 2 again.
        exec(QStringLiteral("DELETE FROM orvik_fin.relacionamento_titulo_receber; DELETE FROM orvik_fin.titulo_receber;"
                            "DELETE FROM orvik_mat.nota_saida;"
                            "UPDATE orvik.config_orvik SET calculo_multa = %1, calculo_mora = %2")
                 .arg(QLatin1String(c.multa), QLatin1String(c.mora)));
        Nota(2, 2, {}, QStringLiteral("valor_total = 100.01, sequencial_condicao_pagamento = 1, id_especie_cobranca = %1")
                           .arg(c.especie));
        // The first case has no list yet, and Lista creates it with the note already stored. The
        // later cases reopen the existing one, since the note was replaced by SQL.
        if (lista)
            lista->ReabreMantendoPosicao();
        // Selecting the tab is what generates the titles; nothing else is done in the editor.
        Mostra(Lista(), 2, [&](TF_Nota_Avulsa_Detalhe &e) { e.PageControl1->setCurrentWidget(e.TabSheetTitulos); });
        // concat_ws leaves out null arguments. Without the COALESCE a missing bank would move the
        // other values to the left and the places would no longer tell which is which.
        EXPECT_EQ(scalar("SELECT string_agg(concat_ws('|', COALESCE(codigo_banco::text, '-'), COALESCE(multa::text, '-'), "
                         "COALESCE(mora_diaria::text, '-'), codigo_empenho, codigo_empresa_local), ' ' "
                         "ORDER BY data_vencimento) FROM orvik_fin.titulo_receber"),
                  QLatin1String(c.esperado));
    }
}

// The note's destination state (which the item form's CFOP and ICMS and the
// NF-e read) is its customer's, unless the note is written with one.
TEST_F(NotaAvulsa, TheNotesStateIsItsCustomersUnlessTheNoteGivesOne)
{
    // The two customers get different states. The changes below are made by SQL with no form
    // involved, so the database itself has to keep the rule.
    exec("UPDATE orvik_fin.cliente SET uf = 'SP' WHERE codigo_cliente = 20;"
         "UPDATE orvik_fin.cliente SET uf = 'PR' WHERE codigo_cliente = 22");
    const auto uf = [this] { return scalar("SELECT COALESCE(uf, '-') FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = 1"); };
    Nota(1, 1);
    EXPECT_EQ(uf(), "SP") << "a new note of customer 20";
    exec("UPDATE orvik_mat.nota_saida SET codigo_cliente = 22");
    EXPECT_EQ(uf(), "PR") << "another customer";
    // Customer 20 is in SP, but the same update writes MS, and the state written wins over the
    // customer's.
    exec("UPDATE orvik_mat.nota_saida SET codigo_cliente = 20, uf = 'MS'");
    EXPECT_EQ(uf(), "MS") << "a change that writes its own state (the rural property's)";
    // uf = uf names the column without changing it, and the customer stays the same too, so MS is
    // kept and not replaced by the SP of customer 20.
    exec("UPDATE orvik_mat.nota_saida SET observacoes_corpo = 'x', uf = uf");
    EXPECT_EQ(uf(), "MS") << "a change of something else";
    exec("DELETE FROM orvik_mat.nota_saida;"
         "INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, uf) VALUES (1, 7, 20, 'RJ')");
    EXPECT_EQ(uf(), "RJ") << "a note written with its state";
    // Without a customer there is nothing to take a state from, so the column stays null and reads
    // as a dash.
    exec("UPDATE orvik_mat.nota_saida SET codigo_cliente = NULL, uf = NULL");
    EXPECT_EQ(uf(), "-") << "no customer";
}

TEST_F(NotaAvulsa, ClosingANoteWithoutTitlesOffersThemAndCancelAsksNothingMore)
{
    exec("INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
         "VALUES (1, 'DUP', 'Duplicata')");
    exec("INSERT INTO orvik_ven.condicao_pagamento VALUES (1, 'AV', 'À vista', 0)");
    exec("INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (1, 'Carteira')");
    Nota(1, 1, {}, "sequencial_condicao_pagamento = 1, id_especie_cobranca = 1");
    TF_Nota_Avulsa &l = Lista();
    const QString pergunta = "Não existe título gerado para esta nota! Deseja gerar um título neste momento?";
    // Runs the given step in the editor of note 1 and then closes it, which is when the questions
    // come. The first block also closes once inside its step.
    const auto fecha = [&](const std::function<void(TF_Nota_Avulsa_Detalhe &)> &antes) {
        Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
            antes(e);
            e.close();
        });
    };
    {
        // "Cancel" to the changed-data question keeps the editor open and asks nothing else.
        MessageScript messages;
        // This answers the close made inside the step; the mrNo queued later answers the one fecha
        // makes. In between, Cancel drops the change, so the second close asks about the titles
        // and not about changed data.
        messages.answer(mrCancel);
        fecha([&](TF_Nota_Avulsa_Detalhe &e) {
            e.MainTable->FieldByName("OBSERVACOES_CORPO").SetAsString("x");
            e.close();
            EXPECT_TRUE(e.isVisible());
            // One message and no more: the cancel ends the close before the question about titles
            // is reached.
            EXPECT_EQ(messages.texts(), QStringList{"Dados alterados. Deseja gravar o registro?"});
            e.MainTable->Cancel();
            messages.answer(mrNo);
        });
    }
    {
        MessageScript messages;
        messages.answer(mrNo);
        fecha([](TF_Nota_Avulsa_Detalhe &) {});
        EXPECT_EQ(messages.texts(), QStringList{pergunta});
        EXPECT_EQ(scalar("SELECT count(*) FROM orvik_fin.titulo_receber"), "0");
    }
    {
        MessageScript messages;
        messages.answer(mrYes);
        fecha([](TF_Nota_Avulsa_Detalhe &) {});
        EXPECT_EQ(messages.texts(), QStringList{pergunta});
        // "Yes" generates a title for the whole total of the note, 100.00.
        EXPECT_EQ(scalar("SELECT valor FROM orvik_fin.titulo_receber"), "100.00");
    }
    {
        MessageScript messages;
        // The title generated in the block before is still there, so nothing is asked. The blocks
        // have to keep this order.
        fecha([](TF_Nota_Avulsa_Detalhe &) {});
        EXPECT_TRUE(messages.texts().isEmpty());
    }
}


TEST_F(NotaAvulsa, TheHeaderFieldsFillTheirDescriptionsAndRefuseWhatTheyMust)
{
    // Carrier 30 belongs to entity 11 and carrier 31 to none; both are refused as inactive.
    // Customer 23 belongs to entity 12, which is related as type 5 here and as type 9 as well
    // further down. Weighing 71 is cancelled.
    exec(R"SQL(
INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) VALUES
  (30, 'Transportes Inativos', 11), (31, 'Sem Entidade', NULL), (32, 'Transportes Ativos', 10);
INSERT INTO orvik_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES (5, 5, 'Produtor'),
  (9, 9, 'Parceiro');
INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa) VALUES (12, 'Produtor', 1);
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, id_entidade, uf) VALUES (23, 'Produtor', 12, 'MT');
INSERT INTO orvik_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (12, 5);
INSERT INTO orvik_mat.codigo_atividade (codigo_atividade, descricao) VALUES (1401, 'Manutenção');
INSERT INTO orvik_pec.pesagem (id_pesagem, codigo_empresa, peso_liquido, peso_bruto, placa, uf_placa, cancelado) VALUES
  (70, 7, 1000, 1200, 'ABC1D23', 'MS', 0), (71, 7, 10, 20, 'XYZ9Z99', 'PR', 1);
)SQL");
    Nota(1, 41, {}, "sequencial_transportadora = 32");
    // Series 2 stands at 1999999 and series 3 at 15, so typing the series below gives once the
    // skip over a full million and once a plain next number.
    Nota(2, 1999999, {}, "serie = '2'");
    Nota(3, 15, {}, "serie = '3', id_nota_fiscal = 500");
    TF_Nota_Avulsa &l = Lista();
    MessageScript messages;
    const auto sai = [](TDBEdit *campo, const QString &texto) {
        focusOn(campo);
        digita(campo, texto);
        // An empty text types nothing, so Delete takes out the old content before the field is
        // left.
        if (texto.isEmpty())
            QTest::keyClick(campo, Qt::Key_Delete);
        tabFrom(campo);
    };
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        Query &n = *e.MainTable;
        struct Caso {
            TDBEdit *campo;
            const char *texto;
            QString mensagem;   // empty: none
            // A null pointer leaves the field alone, while an empty text clears it.
            const char *depois;   // typed afterwards so the refused field lets the focus go
        };
        const QString clienteInativo =
            "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ";
        const QString transportadoraInativa =
            "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ";
        // Customer 999 does not exist and gives the same message as the inactive 21. Carrier 0 is
        // the one entry that passes without a message.
        for (const Caso &c : {Caso{e.DBEdit_CODIGO_CLIENTE, "21", clienteInativo, "20"},
                              Caso{e.DBEdit_CODIGO_CLIENTE, "999", clienteInativo, "20"},
                              Caso{e.DBEdit_SEQUENCIAL_TRANSPORTADORA, "30", transportadoraInativa, "32"},
                              Caso{e.DBEdit_SEQUENCIAL_TRANSPORTADORA, "31", transportadoraInativa, "32"},
                              Caso{e.DBEdit_SEQUENCIAL_TRANSPORTADORA, "0", {}, nullptr},
                              Caso{e.DBEdit_NUMERO_PEDIDO, "9999", "Pedido inexistente!", ""},
                              Caso{e.DBEdit_CODIGO_ATIVIDADE_SERVICO, "77", "Código Atividade não cadastrado!", ""},
                              Caso{e.DBEdit_ID_PESAGEM, "79", "Pesagem inválida ou não cadastrada no sistema!", ""},
                              Caso{e.DBEdit_ID_PESAGEM, "71", "ATENÇÃO! Pesagem Balanção informada foi Cancelada.", ""}}) {
            // The messages are cleared for each entry because the whole list is compared below: a
            // second, unexpected message fails the test as well.
            messages.clear();
            sai(c.campo, QString::fromUtf8(c.texto));
            settle();
            if (c.mensagem.isEmpty())
                EXPECT_TRUE(messages.texts().isEmpty()) << c.texto << messages.texts().join('|').toStdString();
            else
                EXPECT_EQ(messages.texts(), QStringList{c.mensagem}) << c.texto;
            if (c.depois) {
                sai(c.campo, QLatin1String(c.depois));
                settle();
            }
        }
        EXPECT_TRUE(n.FieldByName("PLACA_VEICULO").IsNull());   // the cancelled weighing cleared the plate
        // What the valid codes fill.
        messages.clear();
        sai(e.DBEdit_SEQUENCIAL_TRANSPORTADORA, "32");
        EXPECT_EQ(n.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA").AsString(), "Transportes Ativos");
        // What is typed is the order's number, 4400; the row also receives the order's key, 300.
        sai(e.DBEdit_NUMERO_PEDIDO, "4400");
        EXPECT_EQ(n.FieldByName("SEQUENCIAL_PEDIDO").AsInteger(), 300);
        sai(e.DBEdit_CODIGO_ATIVIDADE_SERVICO, "1401");
        EXPECT_EQ(n.FieldByName("DESCRICAO_COD_ATIVIDADE").AsString(), "Manutenção");
        sai(e.DBEdit_ID_PESAGEM, "70");
        EXPECT_EQ(n.FieldByName("PLACA_VEICULO").AsString(), "ABC1D23");
        EXPECT_EQ(n.FieldByName("PESO_BRUTO").AsFloat(), 1200);
        // The same weighing again reads nothing.
        n.FieldByName("PESO_BRUTO").SetAsFloat(5);
        // If the weighing were read again, its 1200 would overwrite the 5 just set by hand.
        sai(e.DBEdit_ID_PESAGEM, "70");
        EXPECT_EQ(n.FieldByName("PESO_BRUTO").AsFloat(), 5);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
        // A FRIG company: the rural property only for a customer related as type 5.
        sai(e.DBEdit_CODIGO_CLIENTE, "20");
        EXPECT_EQ(n.FieldByName("RAZAO_SOCIAL_CLIENTE").AsString(), "Cliente Ativo");
        EXPECT_FALSE(e.DBEdit13->isEnabled());
        sai(e.DBEdit_CODIGO_CLIENTE, "23");
        EXPECT_TRUE(e.DBEdit13->isEnabled());
        EXPECT_EQ(n.FieldByName("ESTADO_CLIENTE").AsString(), "MT");
        n.Cancel();
    });
    // The activity of the company and the METODO_A profile decide the rural property.
    struct Propriedade {
        const char *ramo, *metodo, *cliente;
        bool habilitada, visivel;
    };
    // An AGRI company has the field enabled even for customer 20. With METODO_A customer 23 is
    // related as type 5 but not yet as type 9, so the field is shown and disabled. In the last row
    // it is hidden.
    for (const Propriedade &p : {Propriedade{"AGRI", "", "20", true, true}, Propriedade{"COME", "METODO_A", "23", false, true},
                                 Propriedade{"COME", "", "20", true, false}}) {
        exec(QStringLiteral("UPDATE orvik_fis.empresa SET ramo_atividade = '%1'").arg(QLatin1String(p.ramo)));
        exec(QStringLiteral("UPDATE orvik.config_orvik SET calculo_faturamento = NULLIF('%1', '')").arg(QLatin1String(p.metodo)));
        Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
            sai(e.DBEdit_CODIGO_CLIENTE, QLatin1String(p.cliente));
            // Whether a hidden field is enabled is not checked, so habilitada has no effect in the
            // last row.
            if (p.visivel) {
                EXPECT_EQ(e.DBEdit13->isEnabled(), p.habilitada) << p.ramo << p.metodo;
            }
            EXPECT_EQ(!e.DBEdit13->isHidden(), p.visivel) << p.ramo << p.metodo;
            e.MainTable->Cancel();
        });
    }
    // METODO_A: a customer related as type 9.
    exec("INSERT INTO orvik_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (12, 9)");
    exec("UPDATE orvik.config_orvik SET calculo_faturamento = 'METODO_A'");
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        sai(e.DBEdit_CODIGO_CLIENTE, "23");
        EXPECT_TRUE(e.DBEdit13->isEnabled());
        e.MainTable->Cancel();
    });
    exec("UPDATE orvik.config_orvik SET calculo_faturamento = NULL");
    // The company goes back to FRIG and the line before cleared the method, so the steps below run
    // with the settings the test began with.
    exec("UPDATE orvik_fis.empresa SET ramo_atividade = 'FRIG'");

    // Species and series under numbering control: typed back restores, another proposes the next.
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        Query &n = *e.MainTable;
        // Numbering control locks the series field, so it is enabled by hand before anything can
        // be typed into it.
        e.DBEdit5->setEnabled(true);
        sai(e.DBEdit5, "2");
        EXPECT_EQ(n.FieldByName("NOTA_SAIDA").AsInteger(), 2000001);   // after 1999999 comes 2000000: skipped
        sai(e.DBEdit5, "1");
        // Back at the stored series the note gets its own number 41 again, and not 42 as a new
        // note would.
        EXPECT_EQ(n.FieldByName("NOTA_SAIDA").AsInteger(), 41);
        sai(e.DBEdit5, "3");
        EXPECT_EQ(n.FieldByName("NOTA_SAIDA").AsInteger(), 16);
        n.Cancel();
    });
    // A changed category renumbers an edited note, the same one does not.
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        Query &n = *e.MainTable;
        sai(e.DBEdit17, "1");
        EXPECT_EQ(n.FieldByName("NOTA_SAIDA").AsInteger(), 41);
        // Category 3 brings species ROM, in which no note exists, so the numbering starts at 1.
        sai(e.DBEdit17, "3");
        EXPECT_EQ(n.FieldByName("ESPECIE").AsString(), "ROM");
        EXPECT_EQ(n.FieldByName("NOTA_SAIDA").AsInteger(), 1);
        n.Cancel();
    });
    // The referenced note by species, series and number.
    Mostra(l, 1, [&](TF_Nota_Avulsa_Detalhe &e) {
        Query &n = *e.MainTable;
        messages.clear();
        n.FieldByName("ESPECIE_REFERENCIADA").SetAsString("NF");
        n.FieldByName("SERIE_REFERENCIADA").SetAsString("3");
        // The panel is shown by hand, because a field inside a hidden panel cannot take the focus
        // and nothing could be typed into it.
        e.PainelNotaReferencia->setVisible(true);
        sai(e.DBEdtNotaRef, "99");
        // value(0) gives an empty text when there is no message, so a missing one fails the
        // comparison instead of reading past the end of the list.
        EXPECT_EQ(messages.texts().value(0), "Nota de Referência não encontrada!");
        // Species NF, series 3 and number 15 lead to note 3. What the row receives is the id of
        // its e-document, 500, and not the key of the note.
        sai(e.DBEdtNotaRef, "15");
        EXPECT_EQ(n.FieldByName("ID_NOTA_FISCAL_REFERENCIA").AsInteger(), 500);
        n.Cancel();
    });
}

} // namespace
