// The note editor as a user drives it from the list: the save of a note with
// its ICMS/IPI taxation in one transaction (a fault after the generation
// leaves nothing), two sessions numbering new notes at once, locked notes,
// the field exits, the totals, the tax tabs and their dialogs, and the
// settlement's hidden list opening the editor.
#include "NotasJanelaSupport.h"

#include "framework/db/DataSource.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBRadioGroup.h"
#include "notes_in/U_NotaEntradaDetalhe.h"
#include "notes_in/U_NotaEntradaDetalheOutraTributacao.h"
#include "notes_in/U_NotaEntradaDetalheTributacao.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <atomic>
#include <chrono>
#include <libpq-fe.h>
#include <thread>

using namespace orvik;
using namespace notas_teste;

namespace {

using Editor = TF_NotaEntradaDetalhe;

// The fixture adds the tax tables and natures of operation to what JanelaTest prepares. Its tests
// mostly follow one pattern: store rows by SQL, open the list with abre(), run a lambda on the
// open editor through noEditor, then read the tables back with scalar or linhas.
class EditorTest : public JanelaTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first: the two UPDATEs below give country and state to company and
        // entity rows that nothing here inserts, and would change nothing if those rows came
        // later.
        JanelaTest::SetUp();
        // Country 1 gets PIS at 1.65, IRRF without a rate and FUNRURAL at 1.5, but no row for
        // ICMS, IPI or INSS; country 2 gets ICMS, IPI and PIS. The expected tax lists, the refusal
        // of INSS and the amounts in the tests below rest on these rows, so a change here moves
        // their numbers.
        exec("INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'Brasil'), (2, 5860, 'Paraguai');"
             "UPDATE orvik_fis.empresa SET id_pais = 1, codigo_pais = 55;"
             "INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (1, 'ICMS', 1), "
             "(2, 'IPI', 1), (3, 'PIS', 1), (4, 'COFINS', 1), (5, 'IRRF', 1), (6, 'INSS', 1), (7, 'FUNRURAL', 1), "
             "(11, 'CSLL', 1);"
             "INSERT INTO orvik_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto, aliquota) VALUES (1, 3, 1.65), "
             "(1, 5, NULL), (1, 7, 1.5), (2, 1, 10), (2, 2, 5), (2, 3, 2);"
             "INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES "
             "(1.101, 'Compra dentro', 'E', 'DE'), (2.101, 'Compra fora', 'E', 'FE'), (3.101, 'Importação', 'E', 'EI');"
             "UPDATE orvik_ven.entidade SET uf = 'MS'");
    }

    // A stored note with one free item of `valor` at 12 % ICMS.
    void notaComItem(int sequencial, long numero, double valor)
    {
        nota(sequencial, 1, numero, "NFE", "1");
        // The item takes the note's own key, so a note can get one item this way. Quantity 1 makes
        // the unit value equal to both totals: with `valor` 1000 the ICMS at 12 % is 120.00.
        exec(QString("UPDATE orvik_mat.nota_entrada SET total_produtos = %2, valor_total = %2 "
                     "WHERE sequencial_nota_entrada = %1;"
                     "INSERT INTO orvik_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, "
                     "codigo_unidade_medida, quantidade, peso, valor_unitario, aliquota_icms) "
                     "VALUES (%1, %1, 'UN', 1, 7, %2, 12)")
                 .arg(sequencial)
                 .arg(valor));
    }

    QString linhas(int sequencial)
    {
        // One "tax:credit" pair per line, or an empty text when the note has no lines, since
        // string_agg over no rows gives null. The credits sort as numbers, so 99.00 comes before
        // 120.00. A line with a null credit drops out, because the joined text is then null and
        // string_agg skips it.
        return scalar(QString("SELECT COALESCE(string_agg(codigo_tipo_imposto || ':' || imposto_creditado, ',' "
                              "ORDER BY codigo_tipo_imposto, imposto_creditado), '') FROM orvik_mat.tributacao_entrada "
                              "WHERE sequencial_nota_entrada = %1")
                          .arg(sequencial));
    }

};

// The save writes the note and replaces its computed ICMS/IPI lines from its
// items in one transaction, keeping the line the user typed at every save; a
// fault after the generation leaves the stored note and its old lines as they
// were, and the note in edit.
TEST_F(EditorTest, SaveWritesTheNoteAndItsTaxationOrNothing)
{
    notaComItem(1, 11, 1000);
    // This line stands for the one typed by the user. It leaves out imposto_calculado, which reads
    // back as 0 at the end, and its fixed key 900 lets the test find the same row again after the
    // saves.
    exec("INSERT INTO orvik_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
         "codigo_tipo_imposto, codigo_tipo_tributacao, imposto_creditado) VALUES (900, 1, 1, 1, 99)");
    abre();
    noEditor(lista->B_Altera, [&](Editor &ed) {
        EXPECT_EQ(ed.windowTitle(), "Detalhes da Nota Fiscal de Entrada");
        // Editor and list share one query object, so what is typed here is pending in the list's
        // own MainTable, and a save or a cancel in the editor shows there at once.
        EXPECT_EQ(ed.MainTable, lista->MainTable);
        EXPECT_EQ(F_NotaEntradaDetalhe, &ed);
        ed.MainTable->FieldByName("ESPECIE_VOLUMES").SetAsString("Caixas");
        // The hook throws at the last point of the save, when note and taxation have been written
        // but not committed. A throw placed earlier would not show that the generated lines are
        // rolled back too.
        ed.OnCommit = [](int) { throw Error("falha depois da tributação"); };
        EXPECT_THROW(ed.B_Grava->Click(), Error);
        // No 1:120.00 here: the generated line went away with the transaction. The '-' in the next
        // check stands for a column that is still null.
        EXPECT_EQ(linhas(1), "1:99.00");
        EXPECT_EQ(scalar("SELECT COALESCE(especie_volumes, '-') FROM orvik_mat.nota_entrada"), "-");
        EXPECT_EQ(ed.MainTable->State(), DataSetState::Edit);
        EXPECT_TRUE(ed.isVisible());

        // The same editor saves again without retyping: "Caixas" has to survive the failed attempt
        // in the pending row, or the check after the lambda finds nothing stored.
        ed.OnCommit = nullptr;
        ed.B_Grava->Click();
        EXPECT_FALSE(ed.isVisible());
    });
    // The computed line is 12 % of the item's 1000, added beside the typed 99.00 rather than in
    // its place.
    EXPECT_EQ(linhas(1), "1:99.00,1:120.00");
    EXPECT_EQ(scalar("SELECT especie_volumes FROM orvik_mat.nota_entrada"), "Caixas");
    const QString calculada = "SELECT sequencial_tributacao_entrada FROM orvik_mat.tributacao_entrada "
                              "WHERE imposto_calculado = 1";
    // The key of the computed line is kept so that the next save can be told from one that left
    // the line alone. The credits look the same after both saves; a new key shows that the line
    // was deleted and generated again, even though the note itself was not changed.
    const QString primeira = scalar(calculada);
    noEditor(lista->B_Altera, [&](Editor &ed) { ed.B_Grava->Click(); });
    EXPECT_EQ(linhas(1), "1:99.00,1:120.00");
    EXPECT_NE(scalar(calculada), primeira);
    // The flag separates the two kinds of line. Row 900 still carries 0, which is what keeps it
    // out of the replacement.
    EXPECT_EQ(scalar("SELECT imposto_calculado FROM orvik_mat.tributacao_entrada "
                     "WHERE sequencial_tributacao_entrada = 900"),
              "0");

    // A new note: the fault leaves no note at all.
    noEditor(lista->B_Novo, [&](Editor &ed) {
        ed.MainTable->FieldByName("CODIGO_FORNECEDOR").SetAsFloat(500);
        // Setting the field from code does not move the focus, so the exit handler is called by
        // hand. It is the step that looks the supplier up and fills in the name.
        ed.DBEdit1Exit(ed.DBEdit1);
        EXPECT_EQ(ed.MainTable->FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), "Fornecedor Ativo");
        ed.OnCommit = [](int) { throw Error("falha"); };
        EXPECT_THROW(ed.GravaNota(), Error);
        // After the failed first save the state is Edit, not Insert, and the row is still pending,
        // so the user can correct it and save again.
        EXPECT_EQ(ed.MainTable->State(), DataSetState::Edit);
        EXPECT_TRUE(ed.MainTable->UpdatesPending());
    });
    // Closing drops what was not saved.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.nota_entrada"), "1");
    // The query outlives the editor because it belongs to the list. A new row left pending in it
    // would appear in the list and could go out with a later save.
    EXPECT_FALSE(lista->MainTable->UpdatesPending());
    EXPECT_EQ(lista->MainTable->RecordCount(), 1);
}

// Two sessions save new notes of one company at once: the other takes the
// numbering lock and stores the number this editor chose; this save waits for
// the lock and stores the next number.
TEST_F(EditorTest, TwoSessionsNumberNewNotesApart)
{
    config("calculo_faturamento = 'METODO_F'");
    abre();
    noEditor(lista->B_Novo, [&](Editor &ed) {
        EXPECT_TRUE(ed.NumeroDoSistema());
        EXPECT_TRUE(ed.DBEdit25->isReadOnly());
        // The company has no notes yet, so the editor proposes 1. The number is provisional: the
        // save below ends up storing 2.
        EXPECT_EQ(ed.MainTable->FieldByName("NOTA_ENTRADA").AsInteger(), 1);
        ed.MainTable->FieldByName("CODIGO_FORNECEDOR").SetAsFloat(500);
        ed.DBEdit1Exit(ed.DBEdit1);

        // A separate connection gives the rival its own session and transaction, which can hold
        // the lock while the editor's session asks for it.
        PGconn *outra = PQconnectdb(connInfo().toUtf8().constData());
        ASSERT_EQ(PQstatus(outra), CONNECTION_OK);
        std::atomic<bool> travou{false};
        // The rival runs in a thread because the Click below blocks this one until the lock is
        // released; a COMMIT issued from here would never be reached. The lock is taken before the
        // INSERT, the same order a numbering session has to keep.
        std::thread sessao([&] {
            PQclear(PQexec(outra, "BEGIN"));
            PQclear(PQexec(outra, "SELECT orvik_mat.trava_numeracao_nota(1)"));
            PQclear(PQexec(outra, "INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, "
                                  "nota_entrada, especie, serie, origem, codigo_indice, numeracao_propria) "
                                  "VALUES (999, 1, 1, 'NFE', '1', 'F', 1, 1)"));
            // The flag is raised after both lock and INSERT, so the editor cannot start its save
            // before the rival holds the lock. The 300 ms then keep the transaction open while the
            // save begins. The rival's row is invisible to the editor until the COMMIT, so a save
            // that did not wait would find 1 still free.
            travou = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            PQclear(PQexec(outra, "COMMIT"));
        });
        while (!travou)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ed.B_Grava->Click();
        // The join has to come before PQfinish, since the thread still sends its COMMIT over that
        // connection, and before the end of the lambda, since destroying a joinable std::thread
        // ends the program.
        sessao.join();
        PQfinish(outra);
    });
    // The rival's note has 1 and the editor's has 2, although the editor showed 1 when it was
    // opened.
    EXPECT_EQ(scalar("SELECT string_agg(CAST(nota_entrada AS text), ',' ORDER BY nota_entrada) "
                     "FROM orvik_mat.nota_entrada WHERE codigo_empresa = 1"),
              "1,2");
}

// A used, cancelled or denied note, or an automatic note of a closed
// settlement, opens read-only; the promissory notes of its payables stay usable.
TEST_F(EditorTest, LockedNotesOpenReadOnly)
{
    exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi');"
         "INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao) VALUES (1, 1, 'AC')");
    // A case turns a plain stored note into a locked one with `sql` and names the list filter that
    // shows it. The filter is a pointer to member because the table is built before the list
    // exists. `titulos` both adds a payable and tells whether the promissory buttons are expected
    // to be on; `servicoImpressa` is the expected servico_impressa.
    struct Caso {
        const char *nome;
        const char *sql;
        QRadioButton *TF_NotaEntrada::*filtro;
        bool titulos;
        int servicoImpressa;
    };
    // The fourth case needs two rows: the one in item_especie_nota makes the note automatic, and
    // the settlement with encerrado = 1 closes it. It is also the one case that expects
    // servico_impressa to be 0.
    const Caso casos[] = {
        {"uso interno", "UPDATE orvik_mat.nota_entrada SET uso_interno = 'I'", &TF_NotaEntrada::RadioButton1, true, 1},
        {"cancelada", "UPDATE orvik_mat.nota_entrada SET situacao = 'C'", &TF_NotaEntrada::RadioButton3, false, 1},
        {"denegada", "UPDATE orvik_mat.nota_entrada SET situacao = 'R'", &TF_NotaEntrada::RbDenegadas, false, 1},
        {"acerto encerrado",
         "INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado) "
         "VALUES (1, 1, 1); INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, sequencial_nota_entrada, "
         "encerrado) VALUES (1, 1, 1, 1)",
         &TF_NotaEntrada::RadioButton2, false, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Settlements and payables hold the note's key, so they are deleted before the notes. The
        // same key 1 is then used again in the next case.
        exec("DELETE FROM orvik_pec.acerto; DELETE FROM orvik_fin.titulo_pagar; DELETE FROM orvik_mat.nota_entrada");
        nota(1, 1, 11, "NFE", "1");
        exec(c.sql);
        if (c.titulos)
            exec("INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, valor, "
                 "sequencial_nota_entrada) VALUES (10, 1, CURRENT_DATE, 10, 1)");
        // One list serves all the cases; it is opened in the first pass, and afterwards the click
        // on the filter is what brings in the rows changed by SQL.
        if (!lista)
            abre();
        (lista->*c.filtro)->click();
        // An ASSERT, because with an empty list B_Altera would have no note to open and the checks
        // below would mean nothing.
        ASSERT_EQ(lista->MainTable->RecordCount(), 1);
        noEditor(lista->B_Altera, [&](Editor &ed) {
            EXPECT_TRUE(ed.DBEdit1->isReadOnly());
            EXPECT_TRUE(ed.DBEdit_TotalProdutos->isReadOnly());
            EXPECT_FALSE(ed.B_Grava->isEnabled());
            EXPECT_FALSE(ed.B_Fornecedor->isEnabled());
            EXPECT_FALSE(ed.SpeedButton16->isEnabled());
            EXPECT_FALSE(ed.Adiciona2->isEnabled());
            EXPECT_TRUE(ed.B_Sair->isEnabled());
            // The promissory buttons follow the payable, not the lock: they are on for the
            // internal-use note, which has one, and off for the others, while B_Grava is off in
            // all four.
            EXPECT_EQ(ed.B_Promissoria->isEnabled(), c.titulos);
            EXPECT_EQ(ed.B_PromissoriaCompra->isEnabled(), c.titulos);
            EXPECT_EQ(ed.servico_impressa, c.servicoImpressa);
            foto(ed, QString("nota_entrada_bloqueada_%1").arg(QString(c.nome).replace(' ', '_')));
        });
    }
}

// The field exits with their messages; the cost object follows the ledger account.
TEST_F(EditorTest, FieldExits)
{
    nota(1, 1, 77, "NFE", "1");
    config("utiliza_objeto_custo_entrada = 1");
    // With the numbering control off the user types the number. DBEdit25 is then editable, and its
    // exit can be tried with 77, which is already stored, and with 78, which is not.
    exec("UPDATE orvik_ven.parametros SET controla_numeracao_nota = 0");
    abre();
    noEditor(lista->B_Novo, [&](Editor &ed) {
        Query &n = *ed.MainTable;
        EXPECT_FALSE(ed.DBEdit25->isReadOnly());
        n.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(500);
        // `saida` is the exit handler to call once `valor` is in `campo`; an empty `mensagem`
        // means that the exit must stay silent.
        struct Caso {
            const char *campo;
            QVariant valor;
            void (Editor::*saida)(QObject *);
            const char *mensagem;
        };
        // The order matters for account and cost object: their last cases are the accepted 3101
        // and 70, and the descriptions "Fretes" and "Abate" checked after the loop come from them.
        // The supplier case ends on the inactive 501, so 500 is put back before those checks.
        const Caso casos[] = {
            {"NOTA_ENTRADA", 77, &Editor::DBEdit25Exit, "ATENÇÃO: Esta nota já esta cadastrada no sistema, verifique !!"},
            {"NOTA_ENTRADA", 78, &Editor::DBEdit25Exit, ""},
            {"CODIGO_EMPENHO", 4000, &Editor::DBEdit11Exit, "Empenho Desativado!!"},
            {"CODIGO_EMPENHO", 4001, &Editor::DBEdit11Exit, "Empenho não ativado para Financeiro!!"},
            {"CODIGO_EMPENHO", 9999, &Editor::DBEdit11Exit, "Empenho Desativado!!"},
            {"CODIGO_EMPENHO", 3101, &Editor::DBEdit11Exit, ""},
            {"CODIGO_OBJETO_CUSTO", 72, &Editor::DBEdit12Exit, "Objeto de Custo não esta Ativo!!"},
            {"CODIGO_OBJETO_CUSTO", 70, &Editor::DBEdit12Exit, ""},
            {"SEQUENCIAL_TRANSPORTADORA", 2, &Editor::DBEdit_TransportadoraExit,
             "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
            {"SEQUENCIAL_TRANSPORTADORA", 0, &Editor::DBEdit_TransportadoraExit, ""},
            {"CODIGO_FORNECEDOR", 501, &Editor::DBEdit1Exit,
             "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        };
        for (const Caso &c : casos) {
            SCOPED_TRACE(std::string(c.campo) + "=" + c.valor.toString().toStdString());
            n.FieldByName(c.campo).SetValue(c.valor);
            // The handlers get a null sender, so those in the table must take what they need from
            // the note's fields and not from the control that was left.
            EXPECT_EQ(mensagem([&] { (ed.*c.saida)(nullptr); }).toStdString(), std::string(c.mensagem));
        }
        n.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(500);
        ed.DBEdit1Exit(ed.DBEdit1);
        EXPECT_EQ(n.FieldByName("DESCRICAO_EMPENHO").AsString(), "Fretes");
        EXPECT_EQ(n.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), "Abate");

        // "Devolução" and "Condenação" exclude each other.
        const QPoint indicador(8, ed.CheckBox_Devolucao->height() / 2);
        // These are real mouse clicks, so the boxes' own click handling runs. The point lies 8
        // pixels from the left edge, on the tick mark, because a check box can be wider than its
        // sensitive area and a click in the middle may miss it.
        QTest::mouseClick(ed.CheckBox_Devolucao, Qt::LeftButton, {}, indicador);
        QTest::mouseClick(ed.CheckBox_Condenacao, Qt::LeftButton, {}, indicador);
        EXPECT_TRUE(ed.CheckBox_Condenacao->isChecked());
        EXPECT_FALSE(ed.CheckBox_Devolucao->isChecked());
    });

    // The unified chart: an account with one bound cost object fills and locks it,
    // an account without cost centre clears it and locks it, an account with several frees it.
    config("plano_contas_unificado = 1");
    // The list is built again so that nothing read under the old setting remains. The pointer is
    // cleared because Free leaves it pointing at a dead form.
    lista->Free();
    lista = nullptr;
    abre();
    noEditor(lista->B_Novo, [&](Editor &ed) {
        Query &n = *ed.MainTable;
        EXPECT_EQ(ed.Label_Empenho->text(), "Conta Contábil");
        // 3101 leaves cost object 70 in place and locked, 3102 keeps the 70 already in the note
        // and leaves it free to change, and 3103 empties it and locks it. 3100 does the same as
        // 3103 and also reports the account as disabled.
        const struct { int conta; QVariant objeto; bool livre; const char *mensagem; } casos[] = {
            {3101, 70, false, ""}, {3102, 70, true, ""}, {3103, QVariant(), false, ""},
            {3100, QVariant(), false, "Conta Contábil Desativada!!"}};
        for (const auto &c : casos) {
            SCOPED_TRACE(c.conta);
            // The cost object is set back to 70 before each account, since an earlier case may
            // have emptied it; without this the clearing by 3100, right after 3103, would not
            // show.
            n.FieldByName("CODIGO_OBJETO_CUSTO").SetAsFloat(70);
            n.FieldByName("CODIGO_EMPENHO").SetAsFloat(c.conta);
            EXPECT_EQ(mensagem([&] { ed.DBEdit11Exit(ed.DBEdit11); }), c.mensagem);
            // Both sides are compared as text, so a null field and the empty QVariant of the table
            // both become an empty string.
            EXPECT_EQ(n.FieldByName("CODIGO_OBJETO_CUSTO").Value().toString(), c.objeto.toString());
            EXPECT_EQ(ed.B_ObjetoCusto->isEnabled(), c.livre);
            EXPECT_EQ(ed.DBEdit12->isReadOnly(), !c.livre);
        }
    });
}

// Totals from the items: without items and with the net total the products
// and total stay and the weights follow; an automatic note with settlements
// takes their gross value and their origin ICMS.
TEST_F(EditorTest, TotalsFromTheItems)
{
    nota(1, 1, 11, "NFE", "1");
    // Products and total differ on purpose, 100 against 90, so the checks can tell which of them a
    // calculation started from.
    exec("UPDATE orvik_mat.nota_entrada SET total_produtos = 100, valor_total = 90, peso_bruto = 50");
    config("valor_liquido_total_nota = 1");
    abre();
    noEditor(lista->B_Altera, [&](Editor &ed) {
        // There are no items to add up: 100 and 90 stay as stored, while the gross weight drops
        // from 50 to 0, the sum of no items.
        ed.CalculaValores();
        Query &n = *ed.MainTable;
        EXPECT_EQ(n.FieldByName("TOTAL_PRODUTOS").AsFloat(), 100);
        EXPECT_EQ(n.FieldByName("VALOR_TOTAL").AsFloat(), 90);
        EXPECT_EQ(n.FieldByName("PESO_BRUTO").AsFloat(), 0);
        // The header total on leaving a value.
        n.FieldByName("FRETE").SetAsFloat(15);
        // The new total starts from the products and not from the old total: 100 + 15 = 115, where
        // 90 + 15 would give 105.
        ed.ValorExit(ed.DBEdit_Frete);
        EXPECT_EQ(n.FieldByName("VALOR_TOTAL").AsFloat(), 115);
    });

    config("valor_liquido_total_nota = 0");
    // The row in item_especie_nota turns the stored note into an automatic one, worth 10 × 100 =
    // 1000. The settlement's gross value is 900, different from the items, so the source of each
    // total can be seen.
    exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi');"
         "INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao) VALUES (1, 1, 'AC');"
         "INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, "
         "quantidade, valor_unitario, valor_total) VALUES (1, 1, 1, 10, 100, 1000);"
         "INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) "
         "VALUES (10, 'Fazenda', 100);"
         "INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, sequencial_nota_entrada, encerrado, "
         "valor_bruto, icms_origem, id_propriedade_rural) VALUES (1, 1, 1, 0, 900, 30, 10)");
    // The note now belongs to the automatic ones, so this filter has to be chosen before B_Altera
    // can reach it.
    lista->RadioButton2->click();
    noEditor(lista->B_Altera, [&](Editor &ed) {
        EXPECT_FALSE(ed.PageControl1->isTabVisible(ed.PageControl1->indexOf(ed.TS_Itens)));
        EXPECT_TRUE(ed.PageControl1->isTabVisible(ed.PageControl1->indexOf(ed.TS_Acerto)));
        ed.CalculaValores();
        Query &n = *ed.MainTable;
        // Products come from the items (1000) and the total from the settlement's gross value
        // (900). The origin ICMS of 30 goes to DESPESAS_ACESSORIAS and is not added to the total.
        EXPECT_EQ(n.FieldByName("TOTAL_PRODUTOS").AsFloat(), 1000);
        EXPECT_EQ(n.FieldByName("VALOR_TOTAL").AsFloat(), 900);
        EXPECT_EQ(n.FieldByName("DESPESAS_ACESSORIAS").AsFloat(), 30);
    });
}

// The nature of operation against the states, and the ICMS/IPI buttons.
TEST_F(EditorTest, NatureOfOperation)
{
    nota(1, 1, 11, "NFE", "1");
    abre();
    noEditor(lista->B_Altera, [&](Editor &ed) {
        ed.PageControl1->setCurrentWidget(ed.TS_Tributacao);
        // MS counts as inside the state, SP as outside and EX as abroad, and the nature has to
        // match: 2.101 is of type FE and fails in MS, 1.101 is DE and fails in SP and EX. Zero and
        // empty pass without a message. The valid MS case stays last, because the label and button
        // checks after the loop read what it leaves.
        const struct { const char *uf; const char *natureza; const char *mensagem; } casos[] = {
            {"MS", "9.999", "Natureza de Operação inexistente !"},
            {"MS", "2.101", "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"},
            {"EX", "1.101", "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"},
            {"SP", "1.101", "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"},
            {"MS", "0", ""},
            {"MS", "", ""},
            {"MS", "1.101", ""},
        };
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(c.uf) + " " + c.natureza);
            // The state is changed in the database while the editor stays open, with no reload in
            // between, so the exit has to read it afresh each time.
            exec(QString("UPDATE orvik_ven.entidade SET uf = '%1'").arg(c.uf));
            ed.Edit1->setEditText(c.natureza);
            EXPECT_EQ(mensagem([&] { ed.Edit1Exit(ed.Edit1); }), c.mensagem);
        }
        EXPECT_EQ(ed.Label_Natureza->text(), "Compra dentro");
        EXPECT_TRUE(ed.SpeedButton16->isEnabled());
        EXPECT_FALSE(ed.SpeedButton17->isEnabled());
    });

    exec("UPDATE orvik_ven.parametros SET utiliza_nfe = 1");
    noEditor(lista->B_Altera, [&](Editor &ed) {
        ed.Edit1->setEditText("1.101");
        // The same valid nature that turned SpeedButton16 on above must leave it off now that NF-e
        // is in use.
        ed.Edit1Exit(ed.Edit1);
        // The list holds buttons and menu entries as plain QObjects, which have no isEnabled();
        // the "enabled" property can be read from all of them.
        for (QObject *o : std::initializer_list<QObject *>{ed.SpeedButton16, ed.SpeedButton17, ed.SpeedButton18,
                                                            ed.Adiciona2, ed.Modifica2})
            EXPECT_FALSE(o->property("enabled").toBool()) << o->objectName().toStdString();
        // isHidden() tells whether the panel itself was hidden. isVisible() would also be false
        // when the panel merely lies on a tab that is not the current one.
        EXPECT_FALSE(ed.Panel_AcertoPJ->isHidden());
        EXPECT_EQ(ed.GroupBox_Observacoes->title(), "Reservado ao Fisco");
    });
}

// The ICMS/IPI line dialog: its enabling rule, the value from base and rate,
// and a line written with the nature shown.
TEST_F(EditorTest, TaxationLineDialog)
{
    nota(1, 1, 11, "NFE", "1");
    abre();
    noEditor(lista->B_Altera, [&](Editor &ed) {
        ed.PageControl1->setCurrentWidget(ed.TS_Tributacao);
        ed.Edit1->setEditText("1.101");
        ed.Edit1Exit(ed.Edit1);
        ModalScript modal;
        // The hook is queued before the Click below, because that Click does not return until the
        // modal dialog is closed. The cast to a reference throws if some other dialog opens.
        modal.then([&](QDialog &d) {
            auto &t = dynamic_cast<TF_NotaEntradaDetalheTributacao &>(d);
            EXPECT_EQ(t.windowTitle(), "Nota  Entrada Detalhe  Tributação");
            Query &q = *t.MainTable;
            EXPECT_EQ(q.FieldByName("CODIGO_TIPO_IMPOSTO").AsInteger(), 1);
            // `imposto` and `tributacao` go in, and `resultado` is the taxation type left by the
            // rule. The flags tell whether rate, value and corresponding rate can be typed, and
            // `st` whether the fifth option of the radio group is on.
            struct Caso {
                int imposto, tributacao, resultado;
                bool aliquota, valor, corresp, st;
            };
            // Tax 1 accepts types 1 to 5 as given, and type 5 locks the rate but leaves the value
            // free. Tax 2 does not offer type 5: the case {2, 5} comes back as type 1, with rate
            // and value open and the fifth option off.
            const Caso casos[] = {
                {1, 1, 1, true, true, false, true},  {1, 2, 2, false, false, true, true},
                {1, 3, 3, false, false, true, true}, {1, 4, 4, false, false, true, true},
                {1, 5, 5, false, true, false, true}, {2, 5, 1, true, true, false, false},
                {2, 3, 3, false, false, true, false},
            };
            QList<QRadioButton *> botoes = t.DBRadioGroup2->findChildren<QRadioButton *>();
            for (const Caso &c : casos) {
                SCOPED_TRACE(QString("%1/%2").arg(c.imposto).arg(c.tributacao).toStdString());
                // Both rates are refilled in every pass, so that a value emptied by the rule can
                // be seen: type 1 must turn the 4 into null, and types 2 to 4 must turn the 7 into
                // 0.
                q.FieldByName("ALIQUOTA").SetAsFloat(7);
                q.FieldByName("ALIQUOTA_ICMS_CORRESP").SetAsFloat(4);
                q.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(c.tributacao);
                q.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(c.imposto);
                t.AplicaRegra();
                EXPECT_EQ(q.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsInteger(), c.resultado);
                EXPECT_EQ(!t.DBEdit_Aliquota->isReadOnly(), c.aliquota);
                EXPECT_EQ(!t.DBEdit_Valor->isReadOnly(), c.valor);
                EXPECT_EQ(!t.DBEdit_AliquotaCorresp->isReadOnly(), c.corresp);
                // value(4) gives null when the group has fewer than five buttons, so a missing
                // option counts as disabled instead of reading past the end of the list.
                EXPECT_EQ(botoes.value(4) && botoes[4]->isEnabled(), c.st);
                if (c.resultado == 1) {
                    EXPECT_TRUE(q.FieldByName("ALIQUOTA_ICMS_CORRESP").IsNull());
                }
                if (!c.aliquota && c.corresp) {
                    EXPECT_EQ(q.FieldByName("ALIQUOTA").AsFloat(), 0);
                }
            }
            // The loop ended on tax 2 with type 3, where rate and value are locked. Going back to
            // 1 and 1 opens them before the amounts are entered.
            q.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(1);
            q.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(1);
            t.AplicaRegra();
            q.FieldByName("BASE_CALCULO").SetAsFloat(1000);
            q.FieldByName("ALIQUOTA").SetAsFloat(12);
            // Leaving the rate computes the credit from the base: 1000 × 12 / 100 = 120.
            t.DBEdit_AliquotaExit(t.DBEdit_Aliquota);
            EXPECT_EQ(q.FieldByName("IMPOSTO_CREDITADO").AsFloat(), 120);
            foto(t, "nota_entrada_tributacao");
            t.B_Grava->Click();
        });
        ed.SpeedButton16->Click();
        // No hook left over means that the dialog did open; otherwise all the checks inside the
        // hook would have been skipped without a failure.
        EXPECT_EQ(modal.pendingHooks(), 0);
    });
    // The test does not click the editor's B_Grava, so the row comes from the dialog's own save.
    // Its 1.101 was never typed in the dialog: it is the nature chosen in the editor's Edit1.
    EXPECT_EQ(scalar("SELECT codigo_natureza_operacao || ' ' || base_calculo || ' ' || imposto_creditado "
                     "FROM orvik_mat.tributacao_entrada"),
              "1.101 1000.00 120.00");
}

// Other taxes: a Brazilian company does not list ICMS and IPI among them, a
// company of 5860 does and has no ICMS/IPI tab; with NF-e the generated taxes
// cannot be typed; a tax of another country is refused on the post.
TEST_F(EditorTest, OtherTaxes)
{
    nota(1, 1, 11, "NFE", "1");
    exec("INSERT INTO orvik_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
         "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado) VALUES "
         "(901, 1, 1, 1, 100, 10, 10), (902, 1, 3, 1, 100, 2, 2)");
    abre();
    // Walks the tab's query from the first row and gives the codes in the query's own order. The
    // cursor is left at the end.
    auto impostos = [](Editor &ed) {
        QStringList out;
        Query &q = *ed.Q_Outra_Tributacao;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName("CODIGO_TIPO_IMPOSTO").AsString();
        return out.join(',');
    };
    noEditor(lista->B_Altera, [&](Editor &ed) {
        EXPECT_EQ(impostos(ed), "3");
        EXPECT_TRUE(ed.PageControl1->isTabVisible(ed.PageControl1->indexOf(ed.TS_Tributacao)));
    });
    exec("UPDATE orvik_fis.empresa SET id_pais = 2, codigo_pais = 5860");
    noEditor(lista->B_Altera, [&](Editor &ed) {
        EXPECT_EQ(impostos(ed), "1,3");
        EXPECT_FALSE(ed.PageControl1->isTabVisible(ed.PageControl1->indexOf(ed.TS_Tributacao)));
        ed.PageControl1->setCurrentWidget(ed.TS_OutrasTributacoes);
        foto(ed, "nota_entrada_outras_tributacoes");
    });
    exec("UPDATE orvik_fis.empresa SET id_pais = 1, codigo_pais = 55; UPDATE orvik_ven.parametros SET utiliza_nfe = 1");
    noEditor(lista->B_Altera, [&](Editor &ed) {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &o = dynamic_cast<TF_NotaEntradaDetalheOutraTributacao &>(d);
            EXPECT_EQ(o.windowTitle(), "Detalhes do Imposto");
            Query &q = *o.MainTable;
            // The dialog stays open through the five refusals, so one row serves them all and goes
            // on to the accepted taxes below.
            for (int tipo : {1, 2, 3, 4, 11}) {
                q.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(tipo);
                EXPECT_EQ(mensagem([&] { o.DBEdit1Exit(o.DBEdit1); }),
                          "O imposto selecionado não pode ser incluído manualmente, ele deve ser parametrizado no "
                          "sistema para gerar automaticamente!")
                    << tipo;
            }
            // IRRF: the value is typed; FUNRURAL over the note's total, computed.
            q.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(5);
            o.DBEdit1Exit(o.DBEdit1);
            EXPECT_FALSE(o.DBEdit4->isReadOnly());
            EXPECT_EQ(q.FieldByName("NOME_IMPOSTO").AsString(), "IRRF");
            q.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(7);
            // The total is set before the exit handlers run, because the base comes from it. It is
            // pending in the editor's row and not stored, so the 2000.00 found in the new line at
            // the end shows that the dialog reads the open note.
            ed.MainTable->FieldByName("VALOR_TOTAL").SetAsFloat(2000);
            o.DBEdit1Exit(o.DBEdit1);
            EXPECT_TRUE(o.DBEdit4->isReadOnly());
            q.FieldByName("ALIQUOTA").SetAsFloat(1.5);
            // 2000 × 1.5 / 100 = 30, in a value box that the user cannot type in.
            o.ValorExit(o.DBEdit3);
            EXPECT_EQ(q.FieldByName("IMPOSTO_CREDITADO").AsFloat(), 30);
            // INSS is not a tax of this country.
            q.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(6);
            // Tax 6 exists in tipo_imposto but has no row for country 1 in pais_tipo_imposto. The
            // refused post leaves the row open with its amounts, so putting tax 7 back is enough
            // for the save to succeed.
            EXPECT_EQ(mensagem([&] { q.Post(); }), "Tipo imposto inválido !");
            q.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(7);
            foto(o, "nota_entrada_outra_tributacao");
            o.B_Grava->Click();
        });
        ed.SpeedButton20->Click();
        EXPECT_EQ(modal.pendingHooks(), 0);
        // The tab already shows the new line without being reopened. The earlier "1,3" was also in
        // key order, 901 and 902; the new line's key sorts before 902.
        EXPECT_EQ(impostos(ed), "7,3");   // in the order of their keys
    });
    EXPECT_EQ(scalar("SELECT base_calculo || ' ' || imposto_creditado FROM orvik_mat.tributacao_entrada "
                     "WHERE codigo_tipo_imposto = 7"),
              "2000.00 30.00");
}

// With the INAC integration the other taxes of a stored note are generated
// when their tab is shown, by the button and when the editor closes; a note
// never stored generates nothing.
TEST_F(EditorTest, InacGeneration)
{
    config("integracao_inac = 1");
    // Without the FUNRURAL row, PIS is the one tax of country 1 that still has a rate, and the
    // expected text is a single line: 1000 × 1.65 / 100 = 16.50.
    exec("DELETE FROM orvik_fis.pais_tipo_imposto WHERE id_pais = 1 AND codigo_tipo_imposto = 7");
    notaComItem(1, 11, 1000);
    abre();
    noEditor(lista->B_Altera, [&](Editor &ed) {
        EXPECT_FALSE(ed.SpeedButton27->isHidden());
        EXPECT_FALSE(ed.GroupBox_INAC->isHidden());
        ed.PageControl1->setCurrentWidget(ed.TS_OutrasTributacoes);
        EXPECT_EQ(linhas(1), "3:16.50");
        // The lines are deleted between the triggers, so each one has to produce 3:16.50 by itself
        // and cannot pass on what the previous one left.
        exec("DELETE FROM orvik_mat.tributacao_entrada");
        ed.SpeedButton27->Click();
        EXPECT_EQ(linhas(1), "3:16.50");
        exec("DELETE FROM orvik_mat.tributacao_entrada");
        // The DELETE went past the open query, which would still hold the old rows. Reopening it
        // lets the editor see that the note has no other taxes when it closes.
        ed.Q_Outra_Tributacao->Close();
        ed.Q_Outra_Tributacao->Open();
        ed.B_Sair->Click();
    });
    EXPECT_EQ(linhas(1), "3:16.50");

    noEditor(lista->B_Novo, [&](Editor &ed) { ed.B_Sair->Click(); });
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.nota_entrada"), "1");
}

// The settlement's hidden list: B_Altera opens the editor on the one note.
TEST_F(EditorTest, HiddenListOpensTheEditor)
{
    nota(1, 1, 11, "NFE", "1");
    nota(2, 1, 12, "NFE", "1");
    // This list is built without abre() and is not shown, so the test must work through its query
    // and B_Altera alone.
    auto *oculta = CreateForm<TF_NotaEntrada>();
    // The destructor frees the form also when an exception leaves the test early.
    struct Libera {
        TF_NotaEntrada *f;
        ~Libera() { f->Free(); }
    } libera{oculta};
    oculta->MainTable->Close();
    // The condition is appended to the list's own statement while the query is closed, and both
    // parameters need a value before Open: the company, already part of that statement, and the
    // key of the wanted note.
    oculta->MainTable->SQL.Add(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
    oculta->MainTable->ParamByName("codigo_empresa").SetAsFloat(1);
    oculta->MainTable->ParamByName("sequencial_nota_entrada").SetAsFloat(2);
    oculta->MainTable->Open();
    // Set inside the hook and checked at the end, so the test cannot pass without the editor
    // having opened.
    bool mostrado = false;
    {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &ed = dynamic_cast<Editor &>(d);
            mostrado = true;
            EXPECT_EQ(ed.Lista, oculta);
            // Number 12 belongs to key 2. Getting 11 would mean that the editor ignored the
            // narrowed query.
            EXPECT_EQ(ed.MainTable->FieldByName("NOTA_ENTRADA").AsInteger(), 12);
            EXPECT_TRUE(ed.PageControl1->isTabVisible(ed.PageControl1->indexOf(ed.TS_Itens)));
            ed.done(mrCancel);
        });
        oculta->B_Altera->Click();
    }
    EXPECT_TRUE(mostrado);
    // The global pointer is set while an editor is open, as the first test checks, and must be
    // null again once it is gone, or later code would reach a destroyed form.
    EXPECT_EQ(F_NotaEntradaDetalhe, nullptr);
}

// Pictures of every tab of the editor, service and automatic notes.
TEST_F(EditorTest, Pictures)
{
    notaComItem(1, 11, 1000);
    notaComItem(2, 12, 500);
    // Note 2 gets a species item and so counts as automatic, while note 1 stays with its free
    // item; each filter of the loop then has a note to open.
    exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi');"
         "INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, "
         "quantidade, valor_unitario, valor_total) VALUES (1, 2, 1, 10, 50, 500)");
    abre();
    for (QRadioButton *filtro : {lista->RadioButton1, lista->RadioButton2}) {
        filtro->click();
        noEditor(lista->B_Altera, [&](Editor &ed) {
            for (int i = 0; i < ed.PageControl1->count(); ++i) {
                // Which tabs are visible depends on the kind of note, so hidden ones are skipped
                // and the tab numbers in the picture names can have gaps.
                if (!ed.PageControl1->isTabVisible(i))
                    continue;
                ed.PageControl1->setCurrentIndex(i);
                settle();
                foto(ed, QString("nota_entrada_editor_%1_%2").arg(filtro->objectName()).arg(i));
            }
        });
    }
}

} // namespace

namespace {

// The plant's own numbering in the editor: another species and series take
// the next number of theirs, the recorded ones bring the recorded number
// back; the legal-person box hands the number to the user and back.
TEST_F(EditorTest, NumberFollowsSpeciesAndSeries)
{
    // The numbers come from outgoing notes: the incoming note continues the series they have
    // started, so 41 in NFE/1 leads to 42.
    notaSaida(1, 41, "NFE", "1");
    notaSaida(1, 1999999, "NFD", "2");
    abre();
    noEditor(lista->B_Novo, [&](Editor &ed) {
        Query &n = *ed.MainTable;
        EXPECT_EQ(n.FieldByName("NOTA_ENTRADA").AsInteger(), 42);
        EXPECT_EQ(ed.nota_inicial, 42);
        // NFD/2 goes from 1999999 to 2000001, passing over 2000000. NFE/1 is the pair the note was
        // opened with and gives back the 42 kept in nota_inicial. NFX/9 has no notes and starts at
        // 1.
        const struct { const char *especie, *serie; int numero; } casos[] = {
            {"NFD", "2", 2000001}, {"NFE", "1", 42}, {"NFX", "9", 1}};
        for (const auto &c : casos) {
            n.FieldByName("ESPECIE").SetAsString(c.especie);
            n.FieldByName("SERIE").SetAsString(c.serie);
            ed.DBEdit4Exit(ed.DBEdit4);
            EXPECT_EQ(n.FieldByName("NOTA_ENTRADA").AsInteger(), c.numero) << c.especie << c.serie;
        }

        // NF-e off: the box is not shown, but its rule stands.
        EXPECT_TRUE(ed.NumeroDoSistema());
        n.FieldByName("ACERTO_PESSOA_JURIDICA").SetAsFloat(1);
        // Handing the number to the user also empties number and species, so nothing chosen by the
        // system is left in the note.
        ed.DBCheckBox5Click(ed.DBCheckBox5);
        EXPECT_FALSE(ed.NumeroDoSistema());
        EXPECT_TRUE(n.FieldByName("NOTA_ENTRADA").IsNull());
        EXPECT_TRUE(n.FieldByName("ESPECIE").IsNull());
        n.FieldByName("ACERTO_PESSOA_JURIDICA").SetAsFloat(0);
        ed.DBCheckBox5Click(ed.DBCheckBox5);
        EXPECT_TRUE(ed.NumeroDoSistema());
        // The loop left the note at NFX/9 with number 1. Turning the box off returns to the values
        // the note was opened with, not to those last typed.
        EXPECT_EQ(n.FieldByName("NOTA_ENTRADA").AsInteger(), 42);
        EXPECT_EQ(n.FieldByName("SERIE").AsString(), "1");
    });
}

} // namespace

namespace {

// Every lookup of the editor runs its statement (with the unified chart's
// narrowing) and a chosen row reaches the note and runs the field's exit.
TEST_F(EditorTest, LookupsRunAndFillTheNote)
{
    config("plano_contas_unificado = 1, utiliza_objeto_custo_entrada = 1");
    exec("INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) "
         "VALUES (7, 'Fazenda Sete', 100)");
    nota(1, 1, 11, "NFE", "1");
    // 3102 is the account that leaves the cost object free to choose, so the cost-object lookup
    // below has an account to narrow by and a choice to offer.
    exec("UPDATE orvik_mat.nota_entrada SET codigo_empenho = 3102");
    abre();
    noEditor(lista->B_Altera, [&](Editor &ed) {
        int abertas = 0;
        ModalScript modal;
        // The fallback answers the lookups of the loop, for which no hook is queued. An active
        // query means that the database accepted the statement, and cancelling leaves the note as
        // it was.
        modal.fallback = [&](QDialog &d) {
            auto &p = dynamic_cast<TF_PesquisaGlobal5 &>(d);
            EXPECT_TRUE(p.Query->Active());
            ++abertas;
            p.done(mrCancel);
        };
        for (SpeedButton *b : {ed.B_Fornecedor, ed.B_Categoria, ed.B_Empenho, ed.B_ObjetoCusto, ed.B_Transportadora,
                               ed.B_Propriedade, ed.B_OrdemCompra, ed.B_Indice, ed.B_CondicaoPagamento,
                               ed.SpeedButton7}) {
            SCOPED_TRACE(b->objectName().toStdString());
            const int antes = abertas;
            // The handler is called directly, so the lookup runs whatever the button's state and
            // whichever tab is in front.
            EXPECT_NO_THROW(b->OnClick(b));
            // A handler that returned without opening its search would not throw; the counter
            // catches that case.
            EXPECT_EQ(abertas, antes + 1);
        }
        // The property of the supplier's entity, chosen: its exit fills the description.
        ModalScript escolha;
        escolha.then([](QDialog &d) {
            auto &p = dynamic_cast<TF_PesquisaGlobal5 &>(d);
            // One row is expected because entity 100 has a single property. mrOk then takes the
            // current row, so no selection step is needed.
            EXPECT_EQ(p.Query->RecordCount(), 1);
            p.done(mrOk);
        });
        ed.B_Propriedade->OnClick(ed.B_Propriedade);
        EXPECT_EQ(ed.MainTable->FieldByName("ID_PROPRIEDADE_RURAL").AsInteger(), 7);
        // The description is not set by the test: it shows that the exit ran after the key was put
        // into the note.
        EXPECT_EQ(ed.MainTable->FieldByName("Propriedade Rural").AsString(), "Fazenda Sete");
    });
}

} // namespace
