// Batch collection instructions: titles searched, added to the pending list
// with the complement dialog, removed, and confirmed in one transaction, with
// the charges of manual titles that move to a bank collection kind.
#include "TituloReceberFixture.h"

#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/testing/FormTest.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "receivables/titles/U_Instrucao_Titulo.h"

#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>

using namespace orvik;
using namespace orvik::testing;
using receivables::testing::TituloReceberTest;

namespace {

// Each test starts with the batch window open on titles 81 to 86. 81 to 85 are manual titles
// numbered L-81 to L-85; 86 is an invoicing title numbered NF-86, so that searches and charges can
// tell the two sorts apart.
class InstrucaoLote : public TituloReceberTest {
protected:
    void SetUp() override
    {
        // The base comes first because the inserts below use what it prepares. The window is
        // created last, after the data it lists.
        TituloReceberTest::SetUp();
        // The four instructions cover the complement's forms: none (1), a date (6), a number (7),
        // and a new collection kind (12, by campo_modificacao). Kind 1 gets a bank, interest and a
        // fine, which the test of the collection kind relies on.
        exec(R"SQL(
INSERT INTO orvik_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, tipo_complemento,
       campo_modificacao) VALUES
  (1, 'Pedido de Baixa', 0, NULL, NULL), (6, 'Prorrogação', 1, 'D', NULL), (7, 'Abatimento', 1, 'N', NULL),
  (12, 'Troca de Espécie', 0, NULL, 'I');
INSERT INTO orvik_fin.banco (codigo_banco, descricao) VALUES (1, 'Banco Um'), (2, 'Banco Dois');
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, nome, codigo_empresa)
  VALUES (20, 1, '1000', 'Cobrança Um', 1);
UPDATE orvik_fin.especie_cobranca SET codigo_banco = 1, percentual_mora_diaria = 2, multa = 10 WHERE id_especie_cobranca = 1;
)SQL");
        // The due dates rise with the key: title 81 falls due in 21 days, title 85 in 25.
        for (int chave = 81; chave <= 85; ++chave)
            Titulo(chave, 1, QStringLiteral("L-%1").arg(chave), hoje.addDays(chave - 60));
        Titulo(86, 1, "NF-86", hoje.addDays(40), "origem = 'F', manual = 0");
        Entra();
        janela = CreateForm<TF_Instrucao_Titulo>();
        ativa(janela);
    }

    void TearDown() override
    {
        // The window is freed while the base fixture is still up, and the pointer may be null when
        // SetUp stopped before creating it.
        if (janela)
            janela->Free();
        janela = nullptr;
        TituloReceberTest::TearDown();
    }

    void instrucao(const QString &codigo)
    {
        janela->Edit_Instrucao->SetText(codigo);
        // The exit handler is called directly, which does what leaving the field does: it looks
        // the code up and adapts the window to the instruction.
        janela->Edit_InstrucaoExit(janela->Edit_Instrucao);
    }

    // Selects the listed titles `chaves` (none: the current row only).
    void seleciona(std::initializer_list<qint64> chaves)
    {
        Query &t = *janela->Q_Titulo;
        QItemSelectionModel *sel = janela->TV_Titulos->Site()->selectionModel();
        // Clearing first matters, as the loop below only adds rows. A title selected by an earlier
        // call would otherwise be added as well.
        sel->clearSelection();
        for (qint64 c : chaves) {
            // Locate moves the query to the title, and its position gives the grid row. RecNo
            // counts from 1 and the model from 0, so the third record is model row 2. A failed
            // ASSERT leaves this helper but not the calling test.
            ASSERT_TRUE(t.Locate("Chave", c, 0)) << c;
            const QModelIndex i = janela->TV_Titulos->Site()->model()->index(t.RecNo() - 1, 0);
            sel->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Gives "key complement" for each pending row, in the query's order. Reading moves the query
    // to its end, so a test that needs a certain row afterwards has to locate it again.
    QStringList pendentes()
    {
        QStringList out;
        Query &p = *janela->Q_Instrucao;
        for (p.First(); !p.Eof(); p.Next())
            out << p.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString() + u' ' + p.FieldByName("COMPLEMENTO").AsString();
        return out;
    }

    // A value read on the window's own connection (the scratch list is per session).
    QString daSessao(const QString &sql)
    {
        Query q;
        // Uses the connection of the window instead of the one behind scalar(), which would not
        // see the rows of this session's scratch list.
        q.SetDatabase(comprador.get());
        q.SQL.SetText(sql);
        q.Open();
        return q.Fields(0).AsString();
    }

    TF_Instrucao_Titulo *janela = nullptr;
};

TEST_F(InstrucaoLote, TwoTitlesWithADateComplementShareOneDialogAndLeaveTheSearch)
{
    instrucao("6");
    seleciona({81, 82});
    ModalScript modal;
    // The step must be scripted before the click: Click() does not return until the dialog closes,
    // so the dialog can be filled in from here only.
    modal.then([&](QDialog &d) {
        auto &f = static_cast<TF_Instrucao_Titulo_Detalhe &>(d);
        // Just the digits are typed, day first; the pending rows show them as 10/02/2027.
        digita(f.DBEdit_Complemento, "10022027");
        f.B_OK->Click();
    });
    janela->B_Adiciona->Click();
    EXPECT_EQ(modal.shown().size(), 1u);
    EXPECT_EQ(pendentes(), (QStringList{"81 10/02/2027", "82 10/02/2027"}));
    // Two titles of 100 each. The label writes amounts with a decimal comma.
    EXPECT_EQ(janela->Label_Total->text(), "200,00");
    EXPECT_FALSE(janela->Q_Titulo->Locate("Chave", 81, 0));   // pending titles are not listed again
    EXPECT_TRUE(janela->Q_Titulo->Locate("Chave", 83, 0));
    SavePicture(janela, "receivables-instrucao-lote");
    // Removing gives the title back to the search.
    janela->B_RemoveClick(janela->B_Remove);
    // One removal takes one row, and the total falls from 200,00 to 100,00. Which of the two goes
    // is not part of the check.
    EXPECT_EQ(pendentes().size(), 1);
    EXPECT_EQ(janela->Label_Total->text(), "100,00");
}

TEST_F(InstrucaoLote, ANumberComplementMayNotBeNegative)
{
    // Instruction 7 takes a number as its complement. The dialog gets -1 first and then 0, the
    // lowest value it has to accept.
    instrucao("7");
    seleciona({83});
    MessageScript mensagens;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &f = static_cast<TF_Instrucao_Titulo_Detalhe &>(d);
        digita(f.DBEdit_Complemento, "-1");
        f.B_OK->Click();
        EXPECT_EQ(mensagens.texts(), QStringList{"Não são permitidos valores negativos!"});
        // The refused OK must leave the dialog in its modal loop, so that the value can be
        // corrected there. The second OK is what ends it.
        EXPECT_TRUE(InsideShowModal(&f));
        digita(f.DBEdit_Complemento, "0");
        f.B_OK->Click();
    });
    janela->B_Adiciona->Click();
    EXPECT_EQ(pendentes(), QStringList{"83 0"});
}

TEST_F(InstrucaoLote, PendingRowsAreWrittenInOneTransaction)
{
    instrucao("1");
    seleciona({81, 82, 83, 84, 85});
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &f = static_cast<TF_Instrucao_Titulo_Detalhe &>(d);
        // Instruction 1 takes no complement, so the field is disabled and the dialog is merely
        // confirmed. The written rows carry "." in that column.
        EXPECT_FALSE(f.DBEdit_Complemento->isEnabled());
        f.B_OK->Click();
    });
    janela->B_Adiciona->Click();
    ASSERT_EQ(pendentes().size(), 5);
    // A fault on the fourth title writes none.
    exec(R"SQL(
CREATE FUNCTION orvik_fin.falha_teste() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN RAISE EXCEPTION 'falha injetada'; END $$;
CREATE TRIGGER falha_teste BEFORE INSERT ON orvik_fin.instrucao_titulo
  FOR EACH ROW WHEN (NEW.sequencial_titulo_receber = 84) EXECUTE FUNCTION orvik_fin.falha_teste();
)SQL");
    EXPECT_THROW(janela->B_Confirmar->Click(), std::exception);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.instrucao_titulo"), "0");
    // The pending list survives the failure, so the user can confirm again without gathering the
    // titles anew. The second click below depends on it.
    EXPECT_EQ(pendentes().size(), 5);
    exec("DROP TRIGGER falha_teste ON orvik_fin.instrucao_titulo");
    // Created after the failed attempt, so the confirmation message is the single text it has to
    // hold.
    MessageScript mensagens;
    janela->B_Confirmar->Click();
    EXPECT_EQ(mensagens.texts(), QStringList{"Operação confirmada !"});
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_titulo_receber || ':' || complemento, ',' ORDER BY sequencial_titulo_receber) FROM "
                     "orvik_fin.instrucao_titulo WHERE codigo_instrucao_cobranca = 1"),
              "81:.,82:.,83:.,84:.,85:.");
    EXPECT_EQ(janela->Label_Total->text(), "0,00");
    EXPECT_TRUE(pendentes().isEmpty());
}

TEST_F(InstrucaoLote, ANewBankCollectionKindNeedsItsAccountAndCarriesItsCharges)
{
    // Instruction 12 changes the collection kind, which is why the kind's field becomes enabled.
    instrucao("12");
    EXPECT_TRUE(janela->Edit_EspecieCobranca->isEnabled());
    janela->Edit_EspecieCobranca->SetText("1");
    janela->Edit_EspecieCobrancaExit(janela->Edit_EspecieCobranca);
    // Kind 1 belongs to bank 1, so an account has to be given and its panel appears. isVisibleTo
    // asks about the panel relative to the window, so the answer does not depend on the window
    // itself being on screen.
    EXPECT_TRUE(janela->Panel_Conta->isVisibleTo(janela));
    seleciona({81});
    MessageScript mensagens;
    // Refused because the local company is still empty. No dialog is scripted in this test: the
    // complement comes from the kind already typed in the window.
    janela->B_Adiciona->Click();
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe a Empresa Local!"});
    EXPECT_TRUE(pendentes().isEmpty());
    janela->Edit_Local->SetText("1");
    janela->Edit_Conta->SetText("1000");
    // Account 1000 of company 1 is found as conta_corrente 20, and its bank fills the label. The
    // written instructions must carry that key 20, which is checked at the end.
    ASSERT_TRUE(janela->ValidaConta(false));
    EXPECT_EQ(janela->Label_Banco->text(), "1 - Banco Um");
    // The failed attempt added nothing, so 81 is selected again, now together with the invoicing
    // title 86.
    seleciona({81, 86});
    janela->B_Adiciona->Click();
    // The complement is the number of the new collection kind, 1.
    ASSERT_EQ(pendentes(), (QStringList{"81 1", "86 1"}));
    janela->B_Confirmar->Click();
    // The manual title takes the kind's interest (2 % of 100) and fine (10); the invoicing one keeps its own.
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_titulo_receber || ':' || mora_diaria || ':' || multa, ',' ORDER BY sequencial_titulo_receber) "
                     "FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber IN (81, 86)"),
              "81:2.0000:10.00,86:0.0000:0.00");
    EXPECT_EQ(scalar("SELECT string_agg(CAST(seq_conta_corrente AS text), ',') FROM orvik_fin.instrucao_titulo"), "20,20");
}

} // namespace

namespace {

TEST_F(InstrucaoLote, ClosedFoldersSearchAndIncludeAndTitleSort)
{
    // 81: closed load, remittance species, bank collection; 82: its load is still open; 83: already sent
    // in a remittance instruction; 84: a species that does not go to the bank.
    exec(R"SQL(
UPDATE orvik_fin.especie_titulo SET remessa_bancaria = 1 WHERE codigo_especie = 'DUP';
UPDATE orvik_fin.instrucao_cobranca SET gera_remessa = 1 WHERE codigo_instrucao_cobranca = 6;
UPDATE orvik_fin.titulo_receber SET id_especie_cobranca = 1 WHERE sequencial_titulo_receber BETWEEN 81 AND 84;
UPDATE orvik_fin.titulo_receber SET sequencial_especie_titulo = 12 WHERE sequencial_titulo_receber = 84;
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, data_baixa) VALUES (1, 1, CURRENT_DATE), (2, 1, NULL);
INSERT INTO orvik_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (1, 700), (2, 701);
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  VALUES (81, 1, 700), (82, 2, 701), (83, 3, 700), (84, 4, 700);
INSERT INTO orvik_fin.instrucao_titulo (codigo_instrucao_cobranca, sequencial_titulo_receber, complemento)
  VALUES (6, 83, '01/01/2030');
)SQL");
    janela->CB_PastasFechadas->SetChecked(true);
    janela->B_PesquisarClick(janela->B_Pesquisar);
    // Reads the result list to its end in the query's current order, so the same helper checks
    // both which titles are found and how they are sorted.
    auto listados = [&] {
        QList<qint64> out;
        Query &t = *janela->Q_Titulo;
        for (t.First(); !t.Eof(); t.Next())
            out << t.FieldByName("Chave").AsInteger();
        return out;
    };
    // 81 is the one title that meets every condition. 82 to 84 each fail one of them, and 85 and
    // 86 have no link to a load.
    EXPECT_EQ(listados(), QList<qint64>{81});
    janela->CB_Especie->SetChecked(true);
    janela->Edit_Especie->SetText("NF");
    janela->B_PesquisarClick(janela->B_Pesquisar);
    EXPECT_TRUE(listados().isEmpty());

    // Search and include: every title the filter finds is gathered under key 0 and added at once.
    janela->CB_PastasFechadas->SetChecked(false);
    janela->ComboBox1->SetItemIndex(1);   // "Numero"
    // Matches L-81 to L-85 and leaves out NF-86, so the result also shows that the filter, not the
    // whole list, is included.
    janela->Word_Search->SetText("l-8");  // upper case on both sides
    instrucao("1");
    ModalScript modal;
    modal.then([&](QDialog &d) { static_cast<TF_Instrucao_Titulo_Detalhe &>(d).B_OK->Click(); });
    janela->B_PesquisarIncluir->Click();
    EXPECT_EQ(modal.shown().size(), 1u);
    QStringList incluidos = pendentes();
    // Sorted because the order in which the titles were gathered does not matter here.
    incluidos.sort();
    EXPECT_EQ(incluidos, (QStringList{"81 .", "82 .", "83 .", "84 .", "85 ."}));
    EXPECT_EQ(daSessao("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) FROM orvik.clausula_in WHERE chave = 0"),
              "81,82,83,84,85");
    // Everything the filter finds is now pending, so the search list is empty.
    EXPECT_TRUE(listados().isEmpty());

    // A title click orders the list by that column through the statement; a second click replaces it.
    ASSERT_TRUE(janela->Q_Instrucao->Locate("SEQUENCIAL_TITULO_RECEBER", 85, 0));
    janela->B_RemoveClick(janela->B_Remove);
    janela->Word_Search->SetText(QString());
    // A higher key now means an earlier due date: 86 comes one day before 85. By number, L-85
    // precedes NF-86, so the two orders are opposite and a click without effect would be noticed.
    exec("UPDATE orvik_fin.titulo_receber SET data_vencimento = DATE '2030-01-01' - sequencial_titulo_receber");
    janela->B_PesquisarClick(janela->B_Pesquisar);
    auto clica = [&](const char *campo) {
        const int coluna = janela->TV_Titulos->ColumnByFieldName(campo)->Index();
        // Emits the header's own signal, which runs the sorting without needing a mouse position.
        Q_EMIT janela->TV_Titulos->Site()->horizontalHeader()->sectionClicked(coluna);
    };
    clica("Vencimento");
    EXPECT_EQ(listados().first(), 86);
    clica("Numero");
    EXPECT_EQ(listados(), (QList<qint64>{85, 86}));
    // The text searched for includes the opening quote of a column name, so it counts the sort set
    // by the title clicks. A second click that appended its clause would give 2.
    EXPECT_EQ(janela->Q_Titulo->SQL.Text().count("ORDER BY \""), 1);
}

// Plain functions over a DevolucaoEmCurso, so neither a database nor a window is needed here.
TEST(InstrucaoDevolucao, KindAndComplementFollowTheReturn)
{
    using receivables::DevolucaoEmCurso;
    auto devolucao = [](const char *tipo, bool integral, bool quebra = false) {
        DevolucaoEmCurso d;
        d.Tipo = QString::fromUtf8(tipo);
        d.Integral = integral;
        d.QuebraPeso = quebra;
        return d;
    };
    // Each return is paired with the column that holds its instruction, first for titles not sent
    // to the bank, then for sent ones. A weight loss turns a plain "Devolução" into the
    // classification kind. A type without an instruction, such as "Bonificação", gives an empty
    // name.
    const struct {
        DevolucaoEmCurso d;
        const char *semEnvio, *comEnvio;
    } tipos[] = {
        {devolucao("Devolução", false, true), "CLASSIFICACAO_SEM_ENVIO", "CLASSIFICACAO_COM_ENVIO"},
        {devolucao("Classificação", true), "CLASSIFICACAO_SEM_ENVIO", "CLASSIFICACAO_COM_ENVIO"},
        {devolucao("Devolução", false), "INSTRUCAO_PARCIAL_DEPOSITO", "CODIGO_INSTRUCAO_PARCIAL"},
        {devolucao("Refaturamento", true), "INSTRUCAO_INTEGRAL_DEPOSITO", "CODIGO_INSTRUCAO_INTEGRAL"},
        {devolucao("Devolução com Abatimento Outra Venda", true), "DEVOLUCAO_OUTRA_VENDA_S_ENVIO",
         "DEVOLUCAO_OUTRA_VENDA_C_ENVIO"},
        {devolucao("Bonificação", true), "", ""},
    };
    for (const auto &c : tipos) {
        EXPECT_EQ(receivables::ColunaInstrucaoDevolucao(c.d, false), c.semEnvio) << c.d.Tipo.toStdString();
        EXPECT_EQ(receivables::ColunaInstrucaoDevolucao(c.d, true), c.comEnvio) << c.d.Tipo.toStdString();
    }

    // Complement from the return's totals (title value 100, abatement 10, open value 90).
    DevolucaoEmCurso sobrepreco = devolucao("Devolução", true);
    sobrepreco.Composicao = "O";
    sobrepreco.DescontoSobrepreco = 12.345;
    // An integral return adds discount and ST: 30 + 5 = 35, which is below the open value of 90
    // and stays as it is.
    DevolucaoEmCurso integral = devolucao("Devolução", true);
    integral.TotalDesconto2 = 30;
    integral.TotalValorIcmsSt = 5;
    // 95 + 5 = 100 is more than the title has open, so the complement is cut to 90.
    DevolucaoEmCurso integralMaior = integral;
    integralMaior.TotalDesconto2 = 95;
    // A partial return takes TotalGeral as it stands, 42.
    DevolucaoEmCurso parcial = devolucao("Refaturamento", false);
    parcial.TotalGeral = 42;
    // For a grouped order TotalDesconto is used, not TotalDesconto2: 50 is kept, while the 95 of
    // the next case is cut to 90.
    DevolucaoEmCurso agrupado = devolucao("Devolução", true);
    agrupado.PedidoAgrupado = true;
    agrupado.TotalDesconto = 50;
    DevolucaoEmCurso agrupadoMaior = agrupado;
    agrupadoMaior.TotalDesconto = 95;
    const struct {
        const char *caso;
        DevolucaoEmCurso d;
        double esperado;
    } complementos[] = {
        {"surcharge composition", sobrepreco, 12.35}, {"integral", integral, 35},
        {"integral above open value", integralMaior, 90}, {"partial", parcial, 42},
        {"grouped", agrupado, 50},                     {"grouped above the title", agrupadoMaior, 90},
    };
    for (const auto &c : complementos)
        EXPECT_DOUBLE_EQ(receivables::ComplementoDevolucao(c.d, 100, 10, 90), c.esperado) << c.caso;
}

class InstrucaoLoteDevolucao : public InstrucaoLote {
protected:
    // Plays the returns screen. Devolucao() copies d out at each call, so a test fills d before
    // the window asks for it; the true result says that a return is in progress.
    struct DevolucaoTeste : receivables::DevolucaoTitulos {
        receivables::DevolucaoEmCurso d;
        bool TituloDevolucao() const override { return false; }
        bool Devolucao(receivables::DevolucaoEmCurso &out) const override
        {
            out = d;
            return true;
        }
    };
};

TEST_F(InstrucaoLoteDevolucao, ReturnModeListsTheTitlesOfTheStatementTheReturnsScreenHandsOver)
{
    // Both titles belong to order 500. A window that ignored SqlTitulos would list 81 as well, so
    // the expected single title proves that the given statement is used.
    exec("INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, "
         "sequencial_pedido) VALUES (81, 1, 500), (82, 2, 500)");
    DevolucaoTeste devolucao;
    devolucao.d.Tipo = "Devolução";
    devolucao.d.Pedido = 500;
    // The screen's own query of the order's open titles: here, only the second note's.
    devolucao.d.SqlTitulos = "SELECT * FROM (" + QString::fromUtf8(TCF_Instrucao_Titulo::kSqlTitulosPedido) +
                             ") t WHERE t.\"Chave\" = 82";
    receivables::SetDevolucaoTitulos(&devolucao);
    // Declared after the stub, so the global pointer is cleared before the stub is destroyed, even
    // when an ASSERT ends the test early.
    struct Restaura {
        ~Restaura() { receivables::SetDevolucaoTitulos(nullptr); }
    } restaura;
    // A second window beside the one from SetUp. TearDown does not know it, so the test has to
    // free it itself.
    auto *dev = CreateForm<TF_Instrucao_Titulo>();
    ASSERT_TRUE(dev->PreparaDevolucao());
    QList<qint64> listados;
    for (dev->Q_Titulo->First(); !dev->Q_Titulo->Eof(); dev->Q_Titulo->Next())
        listados << dev->Q_Titulo->FieldByName("Chave").AsInteger();
    EXPECT_EQ(listados, QList<qint64>{82});
    dev->Free();
}

TEST_F(InstrucaoLoteDevolucao, ReturnModeInstructsTheOrdersTitlesAndChecksTheTotalOnClosing)
{
    // The company gets two instructions for an integral return: 20 for titles sent to the bank and
    // 21 for the others. The window has to choose between them from the titles of the order.
    exec(R"SQL(
INSERT INTO orvik_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, tipo_complemento)
  VALUES (20, 'Abatimento Devolução', 1, 'N'), (21, 'Abatimento Depósito', 1, 'N');
UPDATE orvik_fin.parametros SET codigo_instrucao_integral = 20, instrucao_integral_deposito = 21 WHERE codigo_empresa = 1;
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
  VALUES (81, 1, 500), (82, 2, 500);
)SQL");
    DevolucaoTeste devolucao;
    devolucao.d.Tipo = "Devolução";
    // The integral rule gives the complement 30 + 5 = 35. TotalDesconto is set to 70 so that the
    // total checked on closing does not match it.
    devolucao.d.Integral = true;
    devolucao.d.Composicao = "N";
    devolucao.d.TotalDesconto2 = 30;
    devolucao.d.TotalValorIcmsSt = 5;
    devolucao.d.TotalDesconto = 70;
    devolucao.d.Pedido = 500;
    devolucao.d.IdDevolucao = 9;
    receivables::SetDevolucaoTitulos(&devolucao);
    struct Restaura {
        ~Restaura() { receivables::SetDevolucaoTitulos(nullptr); }
    } restaura;

    auto *dev = CreateForm<TF_Instrucao_Titulo>();
    ASSERT_TRUE(dev->PreparaDevolucao());
    ativa(dev);
    // Carteira titles are not collected electronically: the deposit kind.
    EXPECT_EQ(dev->Edit_Instrucao->Text(), "21");
    EXPECT_EQ(dev->Label_Instrucao->text(), "Abatimento Depósito");
    // In return mode the order decides which titles are listed, so the user cannot search for
    // others.
    EXPECT_FALSE(dev->B_Pesquisar->isEnabled());
    auto listados = [&] {
        QList<qint64> out;
        Query &t = *dev->Q_Titulo;
        for (t.First(); !t.Eof(); t.Next())
            out << t.FieldByName("Chave").AsInteger();
        return out;
    };
    EXPECT_EQ(listados(), (QList<qint64>{81, 82}));
    // No row is selected in the grid, so the current one, 81, is what gets added.
    ASSERT_TRUE(dev->Q_Titulo->Locate("Chave", 81, 0));
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &f = static_cast<TF_Instrucao_Titulo_Detalhe &>(d);
        EXPECT_EQ(f.DBEdit_Complemento->text(), "35,00");   // the return's discount and ST, below the open value
        f.B_OK->Click();
    });
    dev->B_Adiciona->Click();
    MessageScript mensagens;
    dev->B_Confirmar->Click();
    // The join also shows that the instruction was tied to return 9; without that row the query
    // would give no result.
    EXPECT_EQ(scalar("SELECT i.sequencial_titulo_receber || ':' || i.complemento || ':' || d.id_devolucao_pedido "
                     "FROM orvik_fin.instrucao_titulo i JOIN orvik_ven.devolucao_pedido_instrucao d "
                     "ON d.sequencial_instrucao_receber = i.sequencial_instrucao_receber"),
              "81:35,00:9");
    // Key 5 of the scratch list remembers the titles instructed in this window, apart from key 0,
    // which the search with inclusion uses.
    EXPECT_EQ(daSessao("SELECT string_agg(CAST(numero AS text), ',') FROM orvik.clausula_in WHERE chave = 5"), "81");
    EXPECT_EQ(listados(), QList<qint64>{82});   // the instructed title leaves the list
    EXPECT_EQ(dev->Edit_Instrucao->Text(), "21");

    // 35,00 against a return of 70,00: "No" removes this window's instruction and keeps it open.
    mensagens.clear();
    // The answer is queued before Close(), since the question is asked and answered inside that
    // call.
    mensagens.answer(mrNo);
    dev->Close();
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_EQ(mensagens.texts().first(),
              "Valor da Instrução (R$ 35,00) não confere com o Valor Total da Devolução (R$ 70,00). Deseja Continuar!");
    EXPECT_TRUE(dev->isVisible());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.instrucao_titulo"), "0");
    // With the instruction removed, title 81 is free again and returns to the list beside 82.
    EXPECT_EQ(listados(), (QList<qint64>{81, 82}));
    // "Yes" accepts the difference, and this time the window closes. Closing just hides it, so
    // Free() is still needed.
    mensagens.answer(mrYes);
    dev->Close();
    EXPECT_FALSE(dev->isVisible());
    dev->Free();
}

} // namespace
