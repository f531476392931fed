// Payment instructions of a title: "Valor Carteira", a new instruction's
// value, the checks before an instruction is stored and the paying bank's tab.
#include "ModalidadeFixture.h"

#include "framework/routines/Rotinas.h"
#include "framework/routines/U_Sistema.h"
#include "payables/TituloPagarModalidade.h"
#include "payables/TituloPagarValoresRegras.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/ui/ComPort.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBComboBox.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/Edit.h"

#include <QLabel>
#include <QSerialPort>
#include <QTabWidget>

#include <pty.h>
#include <unistd.h>

using namespace orvik;
using payables::testing::pagina;
using payables::testing::naoGrava;
using payables::testing::usuario;

namespace {

// Adds two helpers to the shared fixture. One reads what the database holds for a title, the other
// drives the instruction editor through a save. The tests set a state up in SQL, act through the
// forms and then compare screen, messages and stored rows, so a value that is merely displayed can
// be told from one that was written.
class ModalidadesTest : public payables::testing::ModalidadeTest {
protected:
    // Reads the stored column, not the label. The result is the database's text for the number,
    // "1000.00", whereas the label shows "1.000,00", so the two need separate expected strings.
    QString carteira(int titulo)
    {
        return scalar(QStringLiteral("SELECT valor_carteira FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                          .arg(titulo));
    }

    // "&Modifica" on instruction `id`, `acao` in the instruction editor, then "&Grava".
    void grava(TF_Titulo_Pagar_Detalhe &e, int id, const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade &)> &acao)
    {
        // The modify button works on the current row of this query, so the row has to be located
        // first. A failed ASSERT in this void helper returns from the helper alone; the calling
        // test carries on and reports its own failures as well.
        ASSERT_TRUE(e.Q_Titulo_Modalidade->Locate("ID_TITULO_PAGAR_MODALIDADE", id));
        ModalScript dialogo;
        // The hook is queued before the click that opens the dialog, because that click does not
        // return until the modal dialog has closed. Everything done to the editor therefore has to
        // happen inside this callback.
        dialogo.then([&](QDialog &d) {
            auto &m = static_cast<TF_Titulo_Pagar_Detalhe_Modalidade &>(d);
            acao(m);
            usuario([&] { m.B_Grava->Click(); });
            // A refused save leaves the editor on screen. Cancelling it here lets the modal loop
            // end; otherwise the click on the modify button would not return and the test would
            // hang.
            if (m.isVisible())
                m.done(mrCancel);
        });
        usuario([&] { e.b_modifica_modalidade->Click(); });
        // Proves that the dialog really opened and the hook ran. Without this, a button that did
        // nothing would go unnoticed in a test that expects no message.
        EXPECT_EQ(dialogo.pendingHooks(), 0);
    }
};

// Money compared against a title is taken in cents, a half to the even cent.
TEST(Centavos, AHalfGoesToTheEvenCent)
{
    // 0.125, 0.375 and 2.625 are exact in binary, so they are true halves: 12.5 cents goes down to
    // 12, 37.5 up to 38 and 262.5 down to 262. The negative half mirrors the positive one.
    // 7613.654 and 0.126 are no halves and go to the nearest cent, and 10.5 already is whole
    // cents.
    for (const auto &[valor, centavos] : {std::pair{0.125, 0.12}, std::pair{0.375, 0.38}, std::pair{2.625, 2.62},
                                          std::pair{-0.125, -0.12}, std::pair{10.5, 10.5}, std::pair{7613.654, 7613.65},
                                          std::pair{0.126, 0.13}})
        EXPECT_DOUBLE_EQ(payables::Centavos(valor), centavos) << valor;
}

// The uncovered value is the title's value less its instructions, leaving out those the bank
// returned with 'R'. Title 400 has no instruction and keeps 1,000; title 401 is covered in full
// and gets 0, which also disables the add button.
TEST_F(ModalidadesTest, ValorCarteiraIsWhatNoInstructionCovers)
{
    Titulo(400, 2, 11, "M-1", hoje.addDays(10), "valor = 1000");
    Titulo(401, 2, 11, "M-2", hoje.addDays(10), "valor = 1000");
    instrucao(1, 401, "codigo_banco_modalidade, valor", "1, 1000");
    // Rejected once, and another rejected twice: each frees its value once.
    Titulo(402, 2, 11, "M-3", hoje.addDays(10), "valor = 1000");
    instrucao(2, 402, "codigo_banco_modalidade, valor", "1, 600");
    instrucao(3, 402, "codigo_banco_modalidade, valor", "1, 400");
    // Instruction 2 has two 'R' returns and instruction 3 one 'O'. The 600 stops counting and the
    // 400 still counts, so 1,000 - 400 leaves 600. Releasing the 600 once per return row would
    // give 1,200, more than the title itself.
    exec("INSERT INTO orvik_fin.item_pagamento_eletronico (sequencial_titulo_pagar, id_titulo_pagar_modalidade, retorno) "
         "VALUES (402, 2, 'R'), (402, 2, 'R'), (402, 3, 'O')");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    // For each title: the label's text in Brazilian format, the stored column's text, and whether
    // another instruction may still be added, which goes with a remainder above zero.
    struct Caso {
        int titulo;
        const char *mostra, *gravado;
        bool adiciona;
    } const casos[] = {
        {400, "1.000,00", "1000.00", true},
        {401, "0,00", "0.00", false},
        {402, "600,00", "600.00", true},
    };
    for (const Caso &c : casos)
        altera(c.titulo, [&](TF_Titulo_Pagar_Detalhe &e) {
            EXPECT_EQ(e.Label_ValorCarteira->text().toStdString(), c.mostra) << c.titulo;
            EXPECT_EQ(e.b_adiciona_modalidade->isEnabled(), c.adiciona) << c.titulo;
            // Read while the title is still open, so the column has to be written when the title
            // opens, not when it is saved or closed.
            EXPECT_EQ(carteira(c.titulo).toStdString(), c.gravado) << c.titulo;
        });
}

TEST_F(ModalidadesTest, AViewedTitleShowsValorCarteiraAndWritesNothing)
{
    // Company 1 does not let approved titles change: the title opens for viewing.
    Titulo(410, 1, 11, "V-1", hoje.addDays(10), "valor = 700, situacao_aprovacao = 'A'");
    exec("INSERT INTO orvik_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario) VALUES "
         "(410, 'A', 'gerente')");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    altera(410, [&](TF_Titulo_Pagar_Detalhe &e) {
        // Confirms that the title really opened for viewing. If it had opened for change, the
        // check on the stored column after it would be testing another path.
        EXPECT_EQ(e.AtivaOuDesativa, 0);
        EXPECT_EQ(e.Label_ValorCarteira->text().toStdString(), "700,00");
    });
    // The label shows a computed 700,00, with no instruction to subtract, yet the column still
    // reads 0.00 after the title has closed. Opening an editable title does write this column, as
    // the test before this one relies on.
    EXPECT_EQ(carteira(410).toStdString(), "0.00");
}

TEST_F(ModalidadesTest, ANewInstructionStartsWithWhatIsLeftAndTheSumMayNotExceedTheTitle)
{
    Titulo(420, 2, 11, "S-1", hoje.addDays(10), "valor = 1000");
    instrucao(10, 420, "codigo_banco_modalidade, modalidade_pagamento, valor", "1, '01', 500");
    instrucao(11, 420, "codigo_banco_modalidade, modalidade_pagamento, valor", "1, '01', 400");
    // Gives the supplier a bank account before the title is opened; the new instruction is
    // expected to copy bank 341, the account and the account type from it.
    exec("UPDATE orvik_mat.fornecedor SET tipo_conta = '2', codigo_banco = 341, codigo_agencia = '0123', "
         "conta_corrente_fornecedor = '4567' WHERE codigo_fornecedor = 100");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    altera(420, [&](TF_Titulo_Pagar_Detalhe &e) {
        e.PageControl1->setCurrentWidget(e.TS_Modalidade);
        EXPECT_EQ(e.Label_ValorCarteira->text().toStdString(), "100,00");
        // The new row: 1,000 less the 900 the instructions cover, the supplier's account.
        ModalScript dialogo;
        dialogo.then([&](QDialog &d) {
            auto &m = static_cast<TF_Titulo_Pagar_Detalhe_Modalidade &>(d);
            Query &q = *m.MainTable;
            EXPECT_EQ(q.FieldByName("VALOR").AsFloat(), 100);
            EXPECT_EQ(q.FieldByName("MODALIDADE_PAGAMENTO").AsString().toStdString(), "01");
            EXPECT_EQ(q.FieldByName("DESCRICAO_MODALIDADE").AsString().toStdString(), "Crédito Conta Corrente");
            EXPECT_EQ(q.FieldByName("TIPO_CONTA").AsString().toStdString(), "2");
            EXPECT_EQ(q.FieldByName("CODIGO_BANCO_FORNECEDOR").AsInteger(), 341);
            EXPECT_EQ(q.FieldByName("CONTA_CORRENTE_FORNECEDOR").AsString().toStdString(), "4567");
            // Cancelling drops the new row. The saves that follow are then measured against the
            // two stored instructions, 500 and 400, and not against a third one of 100.
            d.done(mrCancel);
        });
        usuario([&] { e.b_adiciona_modalidade->Click(); });
        // 400 to 600 beside 500 exceeds 1,000; 500 fills it.
        for (double valor : {600.0, 500.0}) {
            // Forgets the refusal provoked by 600, so that the empty list expected for 500 speaks
            // of the second save alone.
            mensagens.clear();
            // The sum must take the edited row at its new value, not its stored one: 500 + 500 =
            // 1,000 is accepted, while also counting the old 400 would make 1,400 and refuse it.
            // The refused 600 comes first and has to leave the stored 400 as it was for the second
            // pass.
            grava(e, 11, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
                m.MainTable->FieldByName("VALOR").SetAsFloat(valor);
            });
            if (valor == 600)
                EXPECT_TRUE(mensagens.texts().contains(
                    QString::fromUtf8("O valor a pagar não pode ser maior que o valor do título!")))
                    << mensagens.texts().join("\n").toStdString();
            else
                EXPECT_TRUE(mensagens.shown().empty()) << mensagens.texts().join("\n").toStdString();
        }
        // The two instructions now cover 500 + 500, so the remainder is zero. The label and the
        // add button have to follow as soon as the editor closes, with the title form still open.
        EXPECT_EQ(e.Label_ValorCarteira->text().toStdString(), "0,00");
        EXPECT_FALSE(e.b_adiciona_modalidade->isEnabled());
    });
    EXPECT_EQ(scalar("SELECT valor FROM orvik_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 11"),
              "500.00");
}

// The cap of the instructions is what is still open of the title: for a title
// of 15,613.65 with 8,000.00 paid it stays 7,613.65 when a charge is edited.
TEST_F(ModalidadesTest, APartlyPaidTitleKeepsItsCapAfterAChargeEdit)
{
    Titulo(430, 2, 11, "P-1", hoje.addDays(10), "valor = 15613.65");
    exec("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, valor_pago) "
         "VALUES (430, CURRENT_DATE, 8000)");
    instrucao(20, 430, "codigo_banco_modalidade, modalidade_pagamento, valor", "1, '01', 100");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    altera(430, [&](TF_Titulo_Pagar_Detalhe &e) {
        Query &t = *e.MainTable;
        EXPECT_DOUBLE_EQ(t.FieldByName("VALOR_LIQUIDO").AsFloat(), 7613.65);
        e.PageControl1->setCurrentWidget(e.TS_Modalidade);
        // Checked a second time because changing to the instructions tab must not alter the net
        // value: 15,613.65 - 8,000.00 = 7,613.65 before and after.
        EXPECT_DOUBLE_EQ(t.FieldByName("VALOR_LIQUIDO").AsFloat(), 7613.65);
        t.FieldByName("MORA_DIARIA").SetAsFloat(3);
        // The field was set through the dataset, so the handler for leaving the daily charge is
        // called directly to make the form recalculate. Starting again from the full value would
        // raise the cap to 15,613.65 and let the part already paid be paid twice.
        usuario([&] { e.Valores->SaiMoraDiaria(); });
        EXPECT_DOUBLE_EQ(t.FieldByName("VALOR_LIQUIDO").AsFloat(), 7613.65);
        // One cent above the cap is refused and the cap itself is accepted. 7613.65 has no exact
        // binary form and the cap comes out of a subtraction, so the comparison has to be made in
        // cents to be reliable at this edge.
        for (double valor : {7613.66, 7613.65}) {
            mensagens.clear();
            grava(e, 20, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
                m.MainTable->FieldByName("VALOR").SetAsFloat(valor);
            });
            EXPECT_EQ(mensagens.texts().contains(
                          QString::fromUtf8("O valor a pagar não pode ser maior que o valor do título!")),
                      valor > 7613.65)
                << valor;
        }
    });
    EXPECT_EQ(scalar("SELECT valor FROM orvik_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 20"),
              "7613.65");
}

// Each case inserts an instruction of 10 straight into the table, which bypasses the form's
// checks, then opens it, changes the value to 20 and saves. Reading 10.00 back means the save was
// refused, 20.00 that it went through.
TEST_F(ModalidadesTest, ChecksBeforeAnInstructionIsStored)
{
    Titulo(430, 2, 11, "B-1", hoje.addDays(10), "valor = 1000");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    // `colunas` and `valores` are parallel lists pasted into an INSERT, so their order must match;
    // the loop appends the value column. Several cases come in pairs that isolate one condition:
    // the same CNPJ, ending in 82 where 81 would be valid, is refused for form 01, stored for form
    // 17 and stored when the setting is off. Likewise 123.45 against an open 1,000 is refused for
    // supplier bank 1 and accepted for bank 33.
    struct Caso {
        const char *nome;
        QString colunas, valores;
        bool valida;          // validar_cnpj_cpf
        const char *mensagem;  // nullptr: stored
    } const casos[] = {
        {"e-mail key without @", "codigo_banco_modalidade, modalidade_pagamento, tipo_chave, chave_pix",
         "237, '45', '02', 'x.com'", false, "O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."},
        {"Itaú QR code missing", "codigo_banco_modalidade, modalidade_pagamento, finalidade_doc", "341, '47', '01'",
         false, "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!"},
        {"Bradesco account with a hyphen",
         "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor, conta_corrente_fornecedor",
         "1, '31', 237, '123-4'", false,
         "Atenção! A Conta Corrente informada(123-4) possui caracteres especiais. Verifique o cadastro de Entidades!"},
        {"HSBC same bank only", "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor",
         "399, '01', 1", false, "Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"},
        {"HSBC other banks only", "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor",
         "399, '03', 399", false, "Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"},
        {"Unibanco", "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor", "409, '02', 1", false,
         "Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."},
        {"no bank", "modalidade_pagamento", "'01'", false, "É necessário informar o Banco! "},
        {"Sicoob bill without barcode", "codigo_banco_modalidade, modalidade_pagamento", "756, '11'", false,
         "Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."},
        {"invalid CNPJ",
         "codigo_banco_modalidade, modalidade_pagamento, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido",
         "1, '01', 'X', 'J', '11222333000182'", true, "CNPJ do Favorecido inválido !"},
        {"GPS not checked",
         "codigo_banco_modalidade, modalidade_pagamento, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido",
         "1, '17', 'X', 'J', '11222333000182'", true, nullptr},
        {"CNPJ not checked without the setting",
         "codigo_banco_modalidade, modalidade_pagamento, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido",
         "1, '01', 'X', 'J', '11222333000182'", false, nullptr},
        {"boleto of another value", "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor, valor_documento",
         "1, '31', 1, 123.45", false,
         "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!"},
        {"Santander boleto exempt", "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor, valor_documento",
         "1, '31', 33, 123.45", false, nullptr},
    };
    // Incremented before use, so the cases take 101 onwards and stay clear of id 200, which the
    // check digit part below inserts.
    int id = 100;
    for (const Caso &c : casos) {
        ++id;
        // Written on every pass and before the title is opened, so no case inherits the setting of
        // the one before it.
        exec(QStringLiteral("UPDATE orvik.config_orvik SET validar_cnpj_cpf = %1").arg(c.valida ? 1 : 0));
        instrucao(id, 430, c.colunas + ", valor", c.valores + ", 10");
        altera(430, [&](TF_Titulo_Pagar_Detalhe &e) {
            // Cleared once the title is open, so messages shown while it was opening cannot be
            // taken for the result of the save.
            mensagens.clear();
            grava(e, id, [](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
                m.MainTable->FieldByName("VALOR").SetAsFloat(20);
            });
            const QString gravado = scalar(
                QStringLiteral("SELECT valor FROM orvik_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = %1")
                    .arg(id));
            if (c.mensagem) {
                // Guards the `front()` below, which is undefined on an empty list. It leaves this
                // callback only; the remaining cases still run.
                ASSERT_FALSE(mensagens.shown().empty()) << c.nome;
                // The first message is the one compared, since it is the reason for the refusal;
                // whatever is shown after it does not matter here.
                EXPECT_EQ(mensagens.shown().front().text.toStdString(), c.mensagem) << c.nome;
                EXPECT_EQ(gravado.toStdString(), "10.00") << c.nome;
            } else {
                EXPECT_TRUE(mensagens.shown().empty()) << c.nome << ": " << mensagens.texts().join("\n").toStdString();
                EXPECT_EQ(gravado.toStdString(), "20.00") << c.nome;
            }
        });
        // Removes the row so that the next case finds the title with just its own instruction, and
        // neither the sum nor an earlier invalid row can influence it.
        exec(QStringLiteral("DELETE FROM orvik_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = %1").arg(id));
    }
    // Digits only: both Bradesco check digits computed.
    instrucao(200, 430,
              "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor, codigo_agencia_fornecedor, "
              "conta_corrente_fornecedor, valor",
              "1, '31', 237, '455', '1234', 10");
    // The action is empty: the save by itself has to fill in both check digits, as the inserted
    // row leaves them out.
    altera(430, [&](TF_Titulo_Pagar_Detalhe &e) { grava(e, 200, [](TF_Titulo_Pagar_Detalhe_Modalidade &) {}); });
    // The expected digits come from the same function the program offers, so this shows that the
    // branch and account digits land in their own columns, not that the algorithm is right. In
    // SQL, joining with a null gives null, so a digit left unset would fail the comparison too.
    EXPECT_EQ(scalar("SELECT digito_agencia_fornecedor || '/' || digito_conta_fornecedor FROM "
                     "orvik_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 200")
                  .toStdString(),
              (DigitoModulo11Peso7("455") + "/" + DigitoModulo11Peso7("1234")).toStdString());
}

TEST_F(ModalidadesTest, ThePayingBankChoosesItsTab)
{
    Titulo(440, 2, 11, "T-1", hoje.addDays(10), "valor = 1000");
    instrucao(300, 440, "codigo_banco_modalidade, modalidade_pagamento, valor", "237, '01', 10");
    // The layout decides between two tabs of the same bank: with 'CNAB 240' bank 237 shows
    // TabBradesco240, while the test further down that leaves the layout alone gets TabBradesco.
    exec("UPDATE orvik_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    altera(440, [&](TF_Titulo_Pagar_Detalhe &e) {
        ASSERT_TRUE(e.Q_Titulo_Modalidade->Locate("ID_TITULO_PAGAR_MODALIDADE", 300));
        ModalScript dialogo;
        dialogo.then([&](QDialog &d) {
            auto &m = static_cast<TF_Titulo_Pagar_Detalhe_Modalidade &>(d);
            // Lists the visible tabs in tab order. Hidden tabs stay in the widget and in
            // `count()`, so each one has to be asked; an empty string means that no tab shows.
            auto visiveis = [&m] {
                QStringList abas;
                for (int i = 0; i < m.PageControl1->count(); ++i)
                    if (m.PageControl1->isTabVisible(i))
                        abas << m.PageControl1->widget(i)->objectName();
                return abas.join(',').toStdString();
            };
            EXPECT_EQ(visiveis(), "TabBradesco240");
            payables::testing::foto(m, "modalidade");
            // A bank without electronic payment is not found; the tabs hide.
            m.MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(104);
            usuario([&] { m.DBEdit2Exit(m.DBEdit2); });
            // `last()` yields something that can be tested as false when no message was shown, so
            // it is checked before it is dereferenced.
            ASSERT_TRUE(mensagens.last());
            EXPECT_EQ(mensagens.last()->text.toStdString(), "Banco não Localizado! Por favor, verifique!");
            EXPECT_EQ(visiveis(), "");
            // Going to a valid bank straight after the failed lookup shows that the hidden tabs
            // come back, and that the bank's name is filled in along with the tab.
            m.MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(341);
            usuario([&] { m.DBEdit2Exit(m.DBEdit2); });
            EXPECT_EQ(visiveis(), "TabItau");
            EXPECT_EQ(m.MainTable->FieldByName("BANCO_MODALIDADE").AsString().toStdString(), "Itaú");
            d.done(mrCancel);
        });
        usuario([&] { e.b_modifica_modalidade->Click(); });
        EXPECT_EQ(dialogo.pendingHooks(), 0);
    });
}

TEST_F(ModalidadesTest, TheReaderOpensWithTheStationsParameters)
{
    int mestre = -1, escravo = -1;
    char nome[256] = {};
    // A pseudo-terminal stands in for the reader: the path returned in `nome` can be opened like a
    // serial device, so no hardware is needed. Both descriptors stay open until the end of the
    // test, since closing the master end would hang up the port under the dialog.
    ASSERT_EQ(openpty(&mestre, &escravo, nome, nullptr, nullptr), 0);
    Titulo(460, 2, 11, "L-1", hoje.addDays(10), "valor = 1000");
    instrucao(600, 460, "codigo_banco_modalidade, modalidade_pagamento, valor", "1, '01', 10");
    cria();
    const QString empresa = RetornaEmpresaCorrente().toString();
    // The company is pasted unquoted into the INSERT below, so an empty one would produce broken
    // SQL instead of a clear failure.
    ASSERT_FALSE(empresa.isEmpty());
    // Replaces the whole table by one row for this company and this computer, so the second call
    // leaves nothing of the first. The station is written in upper case. The port settings are 7
    // data bits, 1 stop bit and 'Par', which the form must turn into even parity.
    auto estacao = [&](const QString &porta) {
        exec(QStringLiteral("DELETE FROM orvik_pcp.parametro_balanca; INSERT INTO orvik_pcp.parametro_balanca "
                            "(codigo_empresa, estacao, porta_leitor, bits_segundos_leitor, bits_dados_leitor, "
                            "bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES (%1, '%2', '%3', 57600, "
                            "7, 1, 'Par', 'Nenhum')")
                 .arg(empresa, RetornaNomeComputador().toUpper(), porta));
    };
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    // Opens the instruction's editor, runs `confere` while it is up and then cancels. The checks
    // have to run inside, because the port is a member of the dialog and is gone once that closes.
    auto abre = [&](const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade &)> &confere) {
        altera(460, [&](TF_Titulo_Pagar_Detalhe &e) {
            ASSERT_TRUE(e.Q_Titulo_Modalidade->Locate("ID_TITULO_PAGAR_MODALIDADE", 600));
            ModalScript dialogo;
            dialogo.then([&](QDialog &d) {
                confere(static_cast<TF_Titulo_Pagar_Detalhe_Modalidade &>(d));
                d.done(mrCancel);
            });
            usuario([&] { e.b_modifica_modalidade->Click(); });
        });
    };
    // 57600 is no speed of the list: the port opens at 9600.
    estacao(QString::fromLocal8Bit(nome));
    abre([&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        // The speed is replaced on its own: the other settings of the same row still apply, as the
        // 7 data bits and the even parity below show.
        EXPECT_TRUE(m.ComPortLeitor->isOpen());
        EXPECT_EQ(m.ComPortLeitor->baudRate(), 9600);
        EXPECT_EQ(m.ComPortLeitor->dataBits(), QSerialPort::Data7);
        EXPECT_EQ(m.ComPortLeitor->parity(), QSerialPort::EvenParity);
    });
    // Only messages containing "leitor" count, so an unrelated message from opening or closing the
    // forms does not fail the check; the full list is printed if one turns up.
    EXPECT_TRUE(mensagens.texts().filter("leitor").isEmpty()) << mensagens.texts().join("\n").toStdString();
    estacao(QStringLiteral("/dev/nenhuma-porta"));
    mensagens.clear();
    // A port that cannot be opened must not keep the editor from opening. It comes up with the
    // port closed, and the user gets the message checked below.
    abre([&](TF_Titulo_Pagar_Detalhe_Modalidade &m) { EXPECT_FALSE(m.ComPortLeitor->isOpen()); });
    EXPECT_TRUE(mensagens.texts().contains(QString::fromUtf8(
        "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de "
        "parâmetros ou no botão \"Leitor\" desta Tela!")))
        << mensagens.texts().join("\n").toStdString();
    ::close(mestre);
    ::close(escravo);
}

TEST_F(ModalidadesTest, ABoletoCodeIsSplitByItsFieldMap)
{
    Titulo(470, 2, 11, "D-1", hoje.addDays(10), "valor = 1000");
    // In the map, `posicao` is a start counted from 1, `tamanho` a length, and `tipo` tells the
    // barcode's map (0) from the typeable line's (1). The furthest barcode field starts at 25 with
    // 20 characters and so ends at 25 + 20 - 1 = 44. CAMPO_LIVRE appears twice on purpose: its
    // pieces have to be joined in `ordem`.
    exec(R"SQL(
INSERT INTO orvik_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, codigo_barra_padrao) VALUES (1, 'Padrão', 1, 1);
INSERT INTO orvik_fin.config_boleto (codigo_banco, ordem, nome_campo, posicao, tamanho, descricao, tipo) VALUES
  (1, 1, 'VALOR_DOCUMENTO', 10, 10, 'VALOR', 0), (1, 2, 'CAMPO_LIVRE', 20, 5, 'LIVRE', 0),
  (1, 3, 'CAMPO_LIVRE', 25, 20, 'LIVRE', 0), (1, 4, 'MOEDA', 4, 1, 'MOEDA', 0),
  (1, 1, 'NOSSO_NUMERO', 1, 47, 'LINHA', 1);
)SQL");
    instrucao(700, 470, "codigo_banco_modalidade, id_tipo_codbar, campo_livre, valor", "1, 1, 'ANTES', 10");
    cria();
    Query q;
    q.SQL.SetText("SELECT * FROM orvik_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = 700");
    q.Open();
    // The decoder writes into the current record, so the query has to be in edit mode first.
    // Nothing is posted here; the checks read the record's buffer and the table row stays as
    // inserted.
    q.Edit();
    MessageScript mensagens;
    // Laid out to fit the map: positions 1-3 are the bank, 4 the currency, 5 one digit, 6-9
    // "1000", 10-19 the value and 20-44 the free field, 44 characters in total.
    const QString codigo = QStringLiteral("001") + "9" + "1" + "1000" + "0000123456" + "ABCDE12345678901234567890";
    ASSERT_EQ(codigo.size(), 44);
    // Too short for the map: nothing changes.
    usuario([&] { payables::DecodificaCodigoBoleto(q, codigo.left(43), 0); });
    ASSERT_TRUE(mensagens.last());
    EXPECT_EQ(mensagens.last()->text.toStdString(),
              "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r"
              "Existem campos parametrizados que vão até a posição 44 e o código de barras informado possui apenas 43 "
              "posições.");
    // The length is checked against the whole map before any field is written. Otherwise the first
    // pieces would already have replaced 'ANTES' by the time the missing last position was
    // noticed.
    EXPECT_EQ(q.FieldByName("CAMPO_LIVRE").AsString().toStdString(), "ANTES");
    for (const char *nada : {"", "!"}) {
        payables::DecodificaCodigoBoleto(q, QLatin1String(nada), 0);
        EXPECT_EQ(q.FieldByName("CAMPO_LIVRE").AsString().toStdString(), "ANTES");
    }
    payables::DecodificaCodigoBoleto(q, codigo, 0);
    // The ten digits 0000123456 carry two implied decimals, so they are read as 1234.56 and not as
    // 123456.
    EXPECT_EQ(q.FieldByName("VALOR_DOCUMENTO").AsFloat(), 1234.56);
    // The pieces "ABCDE" (20-24) and "12345678901234567890" (25-44) are joined into one value; the
    // second must not overwrite the first.
    EXPECT_EQ(q.FieldByName("CAMPO_LIVRE").AsString().toStdString(), "ABCDE12345678901234567890");
    EXPECT_EQ(q.FieldByName("MOEDA").AsString().toStdString(), "9");
    // The typeable line's map is another.
    usuario([&] { payables::DecodificaCodigoBoleto(q, codigo, 1); });
    // The same 44 characters are now measured against the map of type 1, whose single field runs
    // from 1 to 47, so a code that was long enough before is refused.
    EXPECT_TRUE(mensagens.last()->text.contains("posição 47"));
}

TEST_F(ModalidadesTest, TheBancoDoBrasilListSetsTheFormItsDefaultsAndItsPage)
{
    Titulo(480, 2, 11, "BB-1", hoje.addDays(10), "valor = 1000");
    exec("UPDATE orvik_mat.fornecedor SET codigo_banco = 341, codigo_agencia = '0123', conta_corrente_fornecedor = "
         "'4567', cgc = '11222333000181', tipo_pessoa = 'J' WHERE codigo_fornecedor = 100");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    // Id 0 opens the editor on a new instruction instead of a stored one. The forms are chosen one
    // after another on that same row, so each step also checks that leftovers of the previous form
    // are dealt with.
    editor(480, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        Query &q = *m.MainTable;
        auto c = [&q](const char *n) { return q.FieldByName(n).AsString().toStdString(); };
        q.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(1);
        usuario([&] { m.DBEdit2Exit(m.DBEdit2); });
        ASSERT_TRUE(m.PageControl1->isTabVisible(m.PageControl1->indexOf(m.TabBrasil)));
        // Puts the list's text into the row and then calls the list's change handler, which
        // derives the form's code, its defaults and its page from that text.
        auto escolhe = [&](const char *item) {
            q.FieldByName("DESCRICAO_MODALIDADE").SetAsString(QString::fromUtf8(item));
            usuario([&] { m.Brasil.FormaLancamento->OnChange(m.Brasil.FormaLancamento); });
        };
        escolhe("Crédito em Conta Corrente");
        EXPECT_EQ(c("MODALIDADE_PAGAMENTO"), "01");
        // The supplier's own bank is 341, yet this form sets the paying bank, 1, as the receiving
        // one.
        EXPECT_EQ(c("CODIGO_BANCO_FORNECEDOR"), "1");
        // `pagina` gives the current page, then "of", then the visible pages separated by commas.
        // Comparing the whole string therefore also catches a page that should have been hidden.
        EXPECT_EQ(pagina(m.Brasil.Paginas), "TabCreditoCCBB of TabCreditoCCBB");
        // The supplier's name and document where the beneficiary's panels show.
        EXPECT_EQ(c("RAZAO_SOCIAL_FAVORECIDO"), "Fornecedor Bom");
        EXPECT_EQ(c("CNPJ_CPF_FAVORECIDO"), "11222333000181");
        payables::testing::foto(m, "modalidade_bb");
        escolhe("OP à disposição");
        EXPECT_EQ(c("MODALIDADE_PAGAMENTO"), "10");
        // The previous form had filled in the bank, so empty fields here prove that this form
        // clears them and does not merely leave them alone.
        for (const char *vazio : {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"})
            EXPECT_TRUE(q.FieldByName(vazio).IsNull()) << vazio;
        EXPECT_FALSE(m.Brasil.BancoFornecedor->isEnabled());
        EXPECT_FALSE(m.Brasil.Conta->isEnabled());
        escolhe("Tributo - DARF Simples");
        EXPECT_EQ(c("MODALIDADE_PAGAMENTO"), "18");
        EXPECT_EQ(c("CODIGO_RECEITA_TRIBUTO"), "6106");
        EXPECT_EQ(c("FINALIDADE_DOC"), "98");
        EXPECT_EQ(pagina(m.Brasil.Paginas), "Scroll_TabTributoBB of Scroll_TabTributoBB");
        EXPECT_EQ(m.Brasil.LabelExercicio->text().toStdString(), "Exercício (MMAAAA)");
        // `isHidden` tells whether the panel itself was hidden. `isVisible` would also depend on
        // its parents and on the tab that is current, and could be false for a panel that is
        // switched on.
        EXPECT_FALSE(m.Brasil.PanelReceita->isHidden());
        EXPECT_TRUE(m.Brasil.PanelParcela->isHidden());
        // A tax page shows no beneficiary: a new row loses the name and document an earlier form gave it.
        EXPECT_TRUE(m.Brasil.PanelNome->isHidden());
        EXPECT_TRUE(q.FieldByName("RAZAO_SOCIAL_FAVORECIDO").IsNull());
        EXPECT_TRUE(q.FieldByName("CNPJ_CPF_FAVORECIDO").IsNull());
        // Bills: the boleto page, the tax page beside it only for FGTS.
        escolhe("Pagamento de Contas e Tributos com Código de Barras");
        EXPECT_EQ(pagina(m.Brasil.Paginas), "TabDUPBB of TabDUPBB");
        EXPECT_EQ(c("FINALIDADE_DOC"), "98");
        q.FieldByName("PAGAMENTO_FGTS").SetAsInteger(1);
        // The field was changed through the dataset, so the page layout is refreshed by hand. The
        // tax page joins the boleto page, which stays the current one.
        usuario([&] { m.MostraFormaLancamento(); });
        EXPECT_EQ(pagina(m.Brasil.Paginas), "TabDUPBB of TabDUPBB,Scroll_TabTributoBB");
        EXPECT_FALSE(m.Brasil.PanelFGTS->isHidden());
    });
}

TEST_F(ModalidadesTest, BradescoPagforAndHsbcListsChooseTheirPages)
{
    Titulo(481, 2, 11, "PG-1", hoje.addDays(10), "valor = 1000");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    editor(481, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        Query &q = *m.MainTable;
        auto c = [&q](const char *n) { return q.FieldByName(n).AsString().toStdString(); };
        q.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(237);
        usuario([&] { m.DBEdit2Exit(m.DBEdit2); });
        ASSERT_TRUE(m.PageControl1->isTabVisible(m.PageControl1->indexOf(m.TabBradesco)));
        q.FieldByName("DESCRICAO_MODALIDADE").SetAsString("TED CIP");
        usuario([&] { m.DBComboBox1Change(m.DBComboBox1); });
        EXPECT_EQ(c("MODALIDADE_PAGAMENTO"), "07");
        EXPECT_EQ(c("CAMPO_LIVRE"), "C");
        EXPECT_TRUE(m.DBEdit_Valor->isReadOnly());
        EXPECT_EQ(pagina(m.PageControlBradesco), "TabBradescoDOC of TabBradescoDOC");
        EXPECT_EQ(m.PageControlBradesco->tabText(m.PageControlBradesco->indexOf(m.TabBradescoDOC)).toStdString(),
                  "TED CIP");
        // Same holder without a purpose: "1", on the short purpose list.
        q.FieldByName("CAMPO_LIVRE").SetAsString("D");
        // The purpose is cleared so that the default can be seen to arrive. Both handlers are then
        // run, click and exit, in the order a user would cause them; afterwards the two purpose
        // lists have changed places.
        q.FieldByName("FINALIDADE_DOC").Clear();
        usuario([&] {
            m.rgTipoDocTed->OnClick(m.rgTipoDocTed);
            m.rgTipoDocTed->OnExit(m.rgTipoDocTed);
        });
        EXPECT_EQ(c("FINALIDADE_DOC"), "1");
        EXPECT_TRUE(m.rgFinalidadeDoc->isHidden());
        EXPECT_FALSE(m.rgFinalidadeDocMesmo->isHidden());
        payables::testing::foto(m, "modalidade_pagfor");

        q.FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(399);
        usuario([&] { m.DBEdit2Exit(m.DBEdit2); });
        ASSERT_TRUE(m.PageControl1->isTabVisible(m.PageControl1->indexOf(m.TabHSBC)));
        q.FieldByName("DESCRICAO_MODALIDADE").SetAsString("Arrecadação de Tributos Federais");
        usuario([&] { m.DBComboBox2Change(m.DBComboBox2); });
        EXPECT_EQ(c("MODALIDADE_PAGAMENTO"), "34");
        EXPECT_EQ(c("FINALIDADE_DOC"), "95");
        EXPECT_TRUE(m.rgFinalidadeHSBC->isReadOnly());
        EXPECT_FALSE(m.PanelINSSHSBC->isHidden());
        EXPECT_EQ(pagina(m.PageControlHSBC), "TabHSBC1 of TabHSBC1");
        // Filled in first so that the null expected after the next form proves it was cleared.
        q.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(399);
        q.FieldByName("DESCRICAO_MODALIDADE").SetAsString("Liquidação de Títulos em Carteira em outros Bancos");
        usuario([&] { m.DBComboBox2Change(m.DBComboBox2); });
        EXPECT_EQ(c("MODALIDADE_PAGAMENTO"), "31");
        EXPECT_TRUE(q.FieldByName("CODIGO_BANCO_FORNECEDOR").IsNull());
        EXPECT_EQ(pagina(m.PageControlHSBC), "TabHSBC2 of TabHSBC2");
        payables::testing::foto(m, "modalidade_hsbc");
    });
}

TEST_F(ModalidadesTest, TheBoletoFieldGridShowsAndWritesTheDecodedFields)
{
    Titulo(482, 2, 11, "G-1", hoje.addDays(10), "valor = 1234.56");
    // Here a single entry covers the free field, 20 to 44, so the grid is expected to hold two
    // rows, one for each mapped field.
    exec(R"SQL(
INSERT INTO orvik_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, codigo_barra_padrao) VALUES (1, 'Padrão', 1, 1);
INSERT INTO orvik_fin.config_boleto (codigo_banco, ordem, nome_campo, posicao, tamanho, descricao, tipo) VALUES
  (1, 1, 'VALOR_DOCUMENTO', 10, 10, 'Valor', 0), (1, 2, 'CAMPO_LIVRE', 20, 25, 'Campo Livre', 0);
)SQL");
    instrucao(800, 482, "codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, id_tipo_codbar, valor",
              "1, '31', 'Pagamento de Títulos de outros Bancos', 1, 10");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    editor(482, 800, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        Query &q = *m.MainTable;
        EXPECT_EQ(pagina(m.Brasil.Paginas), "TabDUPBB of TabDUPBB");
        auto *codigo = m.findChild<QLineEdit *>("edtCodBarBB");
        ASSERT_TRUE(codigo);
        // "00191" holds bank, currency and one more digit; with 4, 10 and 25 characters after it
        // the code again has 44, the last position of the map.
        codigo->setText(QStringLiteral("00191") + "1000" + "0000123456" + "ABCDE12345678901234567890");
        usuario([&] { m.SetarCodBarraBoleto(); });
        EXPECT_EQ(q.FieldByName("VALOR_DOCUMENTO").AsFloat(), 1234.56);
        Query &g = *m.Q_Grid;
        ASSERT_TRUE(g.Active());
        EXPECT_EQ(g.RecordCount(), 2);
        ASSERT_TRUE(g.Locate("NOME_CAMPO", "CAMPO_LIVRE"));
        EXPECT_EQ(g.FieldByName("VALOR_CAMPO").AsString().toStdString(), "ABCDE12345678901234567890");
        // A value changed in the grid reaches the row when the grid moves on.
        g.Edit();
        g.FieldByName("VALOR_CAMPO").SetAsString("MUDADO");
        // Posting changes the grid's own row only. The Locate on the next line moves the grid to
        // another record, and that move is what carries "MUDADO" over to the instruction, so the
        // order of the two calls matters.
        g.Post();
        g.Locate("NOME_CAMPO", "VALOR_DOCUMENTO");
        EXPECT_EQ(q.FieldByName("CAMPO_LIVRE").AsString().toStdString(), "MUDADO");
        // Rows are never added to the grid.
        const int linhas = g.RecordCount();
        // The append is attempted and must come to nothing: the grid's rows stand for entries of
        // the field map, so an extra one would match no field.
        usuario([&] { g.Append(); });
        EXPECT_EQ(g.RecordCount(), linhas);
        payables::testing::foto(m, "modalidade_boleto");
    });
}

TEST_F(ModalidadesTest, BanrisulRefusesAPixChannelWithoutThePixForm)
{
    Titulo(483, 2, 11, "R-1", hoje.addDays(10), "valor = 1000");
    // The two rows break the rule from either side: 810 has the channel '009' with form 01, 811
    // has form 45 without a channel. Both are small beside the 1,000 of the title, so the check on
    // the sum cannot be what refuses them.
    instrucao(810, 483, "codigo_banco_modalidade, modalidade_pagamento, codigo_compensacao, valor", "41, '01', '009', 10");
    instrucao(811, 483, "codigo_banco_modalidade, modalidade_pagamento, valor", "41, '45', 10");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    struct Caso {
        int id;
        const char *texto;
    } const casos[] = {
        {810, "Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""},
        {811, "Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" "
              "prenchido! Por favor verifique"},
    };
    for (const Caso &c : casos) {
        mensagens.clear();
        altera(483, [&](TF_Titulo_Pagar_Detalhe &e) {
            grava(e, c.id, [](TF_Titulo_Pagar_Detalhe_Modalidade &m) { m.MainTable->FieldByName("VALOR").SetAsFloat(20); });
        });
        ASSERT_FALSE(mensagens.shown().empty()) << c.id;
        EXPECT_EQ(mensagens.shown().front().text.toStdString(), c.texto);
        EXPECT_EQ(mensagens.shown().front().caption.toStdString(), ".:: Opção Não Disponível ::.");
        EXPECT_EQ(scalar(QStringLiteral("SELECT valor FROM orvik_fin.titulo_pagar_modalidade WHERE "
                                        "id_titulo_pagar_modalidade = %1").arg(c.id)).toStdString(),
                  "10.00");
    }
}

TEST_F(ModalidadesTest, TheBillsPageLetsTypeTheBarcodeOrTheBlocks)
{
    Titulo(484, 2, 11, "C-1", hoje.addDays(10), "valor = 1000");
    // A due date in the free field, after the title's issue date.
    const QString barra = QStringLiteral("81") + QString(17, u'0') + hoje.addDays(20).toString("yyyyMMdd") +
                          QString(17, u'0');
    // The code is "81", 17 zeros, the date in characters 20 to 27 and 17 zeros, 44 in total. The
    // date is counted from today, so it stays after the title's issue date whenever the test runs.
    instrucao(820, 484, "codigo_banco_modalidade, modalidade_pagamento, codigo_barra_boleto, valor",
              QStringLiteral("756, '11', '%1', 10").arg(barra));
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    editor(484, 820, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        // "B" opens the barcode field and locks the blocks, "L" does the reverse, so the two ways
        // of typing are never open together. Due date and value stay locked in both modes.
        for (const char *modo : {"B", "L"}) {
            usuario([&] { m.ModoEntradaContasTributos(QLatin1String(modo)); });
            const bool barraEditavel = QLatin1String(modo) == QLatin1String("B");
            EXPECT_EQ(!m.Sicoob.CodBarContas->isReadOnly(), barraEditavel) << modo;
            for (TDBEdit *b : m.Sicoob.Bloco)
                EXPECT_EQ(!b->isReadOnly(), !barraEditavel) << modo;
            EXPECT_TRUE(m.Sicoob.VencimentoContas->isReadOnly()) << modo;
            EXPECT_TRUE(m.Sicoob.ValorContas->isReadOnly()) << modo;
        }
        // A 47-character code carries no usable due date.
        m.MainTable->FieldByName("CODIGO_BARRA_BOLETO").SetAsString(barra + "000");
        // The date is still at characters 20 to 27, but the length of 47 rules it out, so the due
        // date has to become editable for the user to type it.
        usuario([&] { m.ModoEntradaContasTributos("B"); });
        EXPECT_FALSE(m.Sicoob.VencimentoContas->isReadOnly());
    });
}

TEST_F(ModalidadesTest, AnInstructionOpensAsItsFormAndItsTitleAllow)
{
    Titulo(485, 2, 11, "S-2", hoje.addDays(10), "valor = 1000");
    // The stored row deliberately holds more than its form uses. Opening it under form 45 keeps
    // the Pix key and drops the bank, account and QR code; the next instruction has form 47 and
    // the reverse holds, with the QR code kept and the key dropped.
    instrucao(830, 485,
              "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor, conta_corrente_fornecedor, "
              "pix_qrcode, tipo_chave, chave_pix, valor",
              "341, '45', 1, '999', 'QR', '02', 'A@B.COM', 10");
    instrucao(831, 485, "codigo_banco_modalidade, modalidade_pagamento, conta_corrente_fornecedor, pix_qrcode, "
                        "tipo_chave, chave_pix, valor",
              "341, '47', '999', 'QR', '02', 'A@B.COM', 10");
    instrucao(832, 485, "codigo_banco_modalidade, modalidade_pagamento, finalidade_doc, valor", "33, '11', '20', 10");
    // A title paying another beneficiary, through the entity account 50 (branch 10, account 20).
    Titulo(486, 2, 11, "F-2", hoje.addDays(10), "valor = 1000, codigo_favorecido = 103, id_conta_corrente_entidade = 50");
    // Completes account 50 with the bank and document that the new instruction of title 486 is
    // expected to show, in place of the data of the title's supplier.
    exec("UPDATE orvik_fin.conta_corrente_entidade SET codigo_banco = 237, cnpj_cpf_favorecido = '11222333000181', "
         "tipo_pessoa_favorecido = 'J' WHERE id_conta_corrente_entidade = 50");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    auto c = [](TF_Titulo_Pagar_Detalhe_Modalidade &m, const char *n) {
        return m.MainTable->FieldByName(n).AsString().toStdString();
    };
    editor(485, 830, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        EXPECT_EQ(c(m, "CODIGO_BANCO_FORNECEDOR"), "");
        EXPECT_EQ(c(m, "CONTA_CORRENTE_FORNECEDOR"), "");
        EXPECT_EQ(c(m, "PIX_QRCODE"), "");
        EXPECT_EQ(c(m, "CHAVE_PIX"), "A@B.COM");
        EXPECT_EQ(pagina(m.Itau.Paginas), "TabPixItau of TabCreditoCCItau,TabPixItau");
        EXPECT_EQ(c(m, "FINALIDADE_DOC"), "20");
    });
    editor(485, 831, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        EXPECT_EQ(c(m, "CHAVE_PIX"), "");
        EXPECT_EQ(c(m, "TIPO_CHAVE"), "");
        EXPECT_EQ(c(m, "PIX_QRCODE"), "QR");
        EXPECT_FALSE(m.Itau.ChavePix->isEnabled());
        EXPECT_TRUE(m.Itau.QRCode->isEnabled());
    });
    // Santander bills: service type 98 whenever shown.
    editor(485, 832, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        // The row was stored with '20', so 98 shows that opening it replaces the stored service
        // type instead of just filling an empty one.
        EXPECT_EQ(c(m, "FINALIDADE_DOC"), "98");
        EXPECT_EQ(pagina(m.Santander.Paginas), "TabContasSantander of TabContasSantander");
    });
    // Another beneficiary: a new row takes its data, which stays read-only.
    editor(486, 0, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        m.MainTable->FieldByName("CODIGO_BANCO_MODALIDADE").SetAsInteger(1);
        usuario([&] { m.DBEdit2Exit(m.DBEdit2); });
        EXPECT_EQ(c(m, "CODIGO_BANCO_FORNECEDOR"), "237");
        EXPECT_EQ(c(m, "CODIGO_AGENCIA_FORNECEDOR"), "10");
        EXPECT_EQ(c(m, "CONTA_CORRENTE_FORNECEDOR"), "20");
        EXPECT_EQ(c(m, "CNPJ_CPF_FAVORECIDO"), "11222333000181");
        EXPECT_EQ(c(m, "RAZAO_SOCIAL_FAVORECIDO"), "Favorecido Um");
        EXPECT_TRUE(m.Brasil.Conta->isReadOnly());
        EXPECT_TRUE(m.Brasil.Documento->isReadOnly());
        EXPECT_TRUE(m.Brasil.TipoPessoa->isReadOnly());
        EXPECT_FALSE(m.Brasil.PesquisaBancoFornecedor->isEnabled());
        // The account shown belongs to the other beneficiary, so it must not be copied into the
        // supplier's record.
        EXPECT_FALSE(m.B_AtualizaCadForn->isEnabled());
    });
    // A closed note's title: only "&Sair".
    altera(485, [&](TF_Titulo_Pagar_Detalhe &e) {
        // Set by hand on the open title form before the instruction is opened, and put back to 0
        // afterwards, so that the title closes in the state it had.
        e.v_nota_entrada_fechado = 1;
        ASSERT_TRUE(e.Q_Titulo_Modalidade->Locate("ID_TITULO_PAGAR_MODALIDADE", 832));
        ModalScript dialogo;
        dialogo.then([&](QDialog &d) {
            auto &m = static_cast<TF_Titulo_Pagar_Detalhe_Modalidade &>(d);
            // The list's type is spelled out because its members are of different widget classes
            // and the compiler could not deduce a common one.
            for (QWidget *w : std::initializer_list<QWidget *>{m.B_Grava, m.B_Novo, m.B_AtualizaCadForn,
                                                               m.b_PesquisaBanco})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_TRUE(m.B_Sair->isEnabled());
            // The static cast is valid only while everything in this list derives from QLineEdit.
            // Another kind of widget added here would compile and then be read as something it is
            // not.
            for (QWidget *w : std::initializer_list<QWidget *>{m.DBEdit2, m.DBEdit_Valor, m.Santander.CodBarContas})
                EXPECT_TRUE(static_cast<QLineEdit *>(w)->isReadOnly()) << w->objectName().toStdString();
            d.done(mrCancel);
        });
        usuario([&] { e.b_modifica_modalidade->Click(); });
        e.v_nota_entrada_fechado = 0;
    });
}

TEST_F(ModalidadesTest, PicturesOfTheBankTabs)
{
    if (qEnvironmentVariable("ORVIK_TEST_PICTURES").isEmpty())
        GTEST_SKIP() << "pictures only when the run asks for them";
    Titulo(487, 2, 11, "P-1", hoje.addDays(10), "valor = 1000");
    exec("UPDATE orvik_fin.banco SET leiaute_pagfor = 'CNAB 240' WHERE codigo_banco = 237");
    // Each bank is paired with the form its picture shows. The table is walked twice, once to
    // insert the instructions and once to open them.
    const std::pair<int, const char *> bancos[] = {{1, "16"},   {33, "31"},  {41, "01"},  {237, "22"},
                                                   {341, "45"}, {356, "25"}, {399, "01"}, {409, "07"},
                                                   {422, "01"}, {637, "11"}, {745, "073"}, {756, "11"}};
    int id = 900;
    for (const auto &[banco, forma] : bancos)
        instrucao(++id, 487, "codigo_banco_modalidade, modalidade_pagamento, valor",
                  QStringLiteral("%1, '%2', 10").arg(banco).arg(QLatin1String(forma)));
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    // Reset so that the second walk hands out the same ids in the same order as the first;
    // otherwise pictures would be named after the wrong bank.
    id = 900;
    for (const auto &[banco, forma] : bancos)
        editor(487, ++id, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
            payables::testing::foto(m, QStringLiteral("modalidade_%1_%2").arg(banco).arg(QLatin1String(forma)));
        });
}

TEST(CodBarTemVencimento, TheFreeFieldsDateAgainstTheIssueDate)
{
    // Segment 8 (not 6): the free field starts at character 20; segment 6 at 24.
    const QString antes = QStringLiteral("8") + QStringLiteral("1") + QString(17, u'0');
    // "86" and 21 zeros make 23 characters, so the date starts at character 24 and 13 zeros
    // complete the 44. With the other prefix it is 19 + 8 + 17 = 44.
    const QString seg6 = QStringLiteral("86") + QString(21, u'0');
    // A fixed issue date, so that the literals in the table keep their meaning: 20250310 is the
    // day itself and counts, 20250309 is one day early and does not, and 20251340 has no such
    // month.
    const QDate emissao(2025, 3, 10);
    struct Caso {
        QString codigo;
        bool resultado;
    } const casos[] = {
        {antes + QStringLiteral("20250310") + QString(17, u'0'), true},   // the issue date itself
        {antes + QStringLiteral("20250415") + QString(17, u'0'), true},
        {antes + QStringLiteral("20250309") + QString(17, u'0'), false},  // before the issue date
        {antes + QStringLiteral("20251340") + QString(17, u'0'), false},  // no date
        {seg6 + QStringLiteral("20250415") + QString(13, u'0'), true},
        {antes + QStringLiteral("20250415") + QString(20, u'0'), false},  // 47 characters
    };
    for (const Caso &c : casos)
        EXPECT_EQ(payables::CodBarTemVencimento(c.codigo, emissao), c.resultado) << c.codigo.toStdString();
}

TEST_F(ModalidadesTest, TheSupplierTakesTheInstructionsAccountOrReportsTheFailure)
{
    Titulo(450, 2, 11, "F-1", hoje.addDays(10), "valor = 1000");
    instrucao(500, 450,
              "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor, codigo_agencia_fornecedor, "
              "digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, valor",
              "1, '01', 341, '0455', '1', '98765', '0', 10");
    cria();
    MessageScript mensagens;
    // Answers yes to the confirmation, without which the supplier would not be updated, and leaves
    // other messages to the shared responder.
    mensagens.responder = [](const ShownMessage &m) -> std::optional<int> {
        if (m.text.startsWith(QString::fromUtf8("Confirma a atualização")))
            return mrYes;
        return naoGrava(m);
    };
    // One run of the update: open the instruction, press the button, cancel. It is used twice,
    // first with a database that accepts the change and then with one that refuses it.
    auto atualiza = [&] {
        altera(450, [&](TF_Titulo_Pagar_Detalhe &e) {
            ASSERT_TRUE(e.Q_Titulo_Modalidade->Locate("ID_TITULO_PAGAR_MODALIDADE", 500));
            ModalScript dialogo;
            dialogo.then([&](QDialog &d) {
                auto &m = static_cast<TF_Titulo_Pagar_Detalhe_Modalidade &>(d);
                EXPECT_TRUE(m.B_AtualizaCadForn->isEnabled());
                mensagens.clear();
                usuario([&] { m.B_AtualizaCadForn->Click(); });
                // The editor is cancelled, yet the supplier's new data is found afterwards: the
                // button writes at once and does not wait for the instruction to be saved.
                d.done(mrCancel);
            });
            usuario([&] { e.b_modifica_modalidade->Click(); });
        });
    };
    atualiza();
    EXPECT_EQ(mensagens.texts().filter(QString::fromUtf8("Dados atualizados!")).size(), 1)
        << mensagens.texts().join("\n").toStdString();
    EXPECT_EQ(scalar("SELECT codigo_banco || '/' || codigo_agencia || '-' || digito_agencia || '/' || "
                     "conta_corrente_fornecedor || '-' || digito_conta_corrente FROM orvik_mat.fornecedor "
                     "WHERE codigo_fornecedor = 100")
                  .toStdString(),
              "341/0455-1/98765-0");
    // The trigger makes every update of a supplier row fail. It fires even though the second run
    // writes the values already there, because a row trigger before UPDATE does not look at
    // whether anything changed.
    exec("CREATE FUNCTION public.recusa_fornecedor() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'recusado'; END $$;"
         "CREATE TRIGGER recusa BEFORE UPDATE ON orvik_mat.fornecedor FOR EACH ROW EXECUTE FUNCTION public.recusa_fornecedor()");
    atualiza();
    QStringList avisos = mensagens.texts();
    // The question about saving may come from closing the forms and says nothing about the update,
    // so it is taken out before the exact comparison.
    avisos.removeAll(TF_DetailGrid5::tr("Dados alterados. Deseja gravar o registro?"));
    // Joining the rest checks number and order at once: the confirmation, then the failure, and no
    // "Dados atualizados!" between or after them.
    EXPECT_EQ(avisos.join("|").toStdString(), "Confirma a atualização dos dados referente \r a banco, agência e "
                                               "conta-corrente no cadastro do fornecedor?|Não foi possível atualizar "
                                               "os dados no cad. do forncedor!");
}

} // namespace
