// Settling titles with post-dated cheques: the cheques entered in the editor,
// the one-cheque rule of several titles, the totals check, the rows and links
// written on OK, Cancel, the due dates and the CMC-7 reader.
#include "LiquidacaoFixture.h"

#include "framework/db/Errors.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/ComLed.h"
#include "framework/ui/ComPort.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Edit.h"
#include "framework/ui/ToolBar.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include <QDialog>
#include <QLabel>
#include <QTest>

#include <pty.h>
#include <unistd.h>

using namespace orvik;
using namespace orvik::testing;
using receivables::testing::LiquidacaoTest;

namespace {

// Settles titles with cheques through two nested modal windows and then reads the tables back.
// Baixa opens the cheque window and runs the test's steps while it is shown. Within those steps
// Editor opens the cheque editor, Preenche fills its current row and Gravados sums up what was
// stored. A cheque is in cheque_pre as soon as the editor saves it, while settlement rows and
// links come with OK, so Cancel has rows to delete. Leitor adds a pseudo-terminal that plays the
// CMC-7 reader, and its station row must be written before the editor opens.
class Cheque : public LiquidacaoTest {
protected:
    void SetUp() override
    {
        LiquidacaoTest::SetUp();
        // Title 1 takes the default value, which the window shows as 100,00. With the 50 of title
        // 2 the pair comes to 150,00, and the totals below rest on these two numbers.
        Titulo(1, 1, "800-1", hoje);
        Titulo(2, 1, "800-2", hoje, "valor = 50");
        // Baixa settles with type 3. The account set here is the one the window proposes as 5555-1
        // and the one a new cheque carries as its deposit account.
        exec("UPDATE orvik_fin.tipo_baixa SET sequencial_conta_corrente = 101 WHERE codigo_tipo_baixa = 3");
    }

    // Lists `chaves`, marks them and runs "&Baixar" with the cheque type;
    // `passo` acts on the cheque window while it is shown.
    void Baixa(const QList<qint64> &chaves, const std::function<void(TF_Recebimento_Titulo_Cheque &)> &passo)
    {
        BaixaPor<TF_Recebimento_Titulo_Cheque>(3, chaves, passo);
    }

    // "Adiciona" (or, with `modifica`, "Modifica" on the current cheque);
    // `passo` acts on the editor, which is then saved unless it closed.
    void Editor(TF_Recebimento_Titulo_Cheque &f, const std::function<void(TF_Recebimento_Titulo_Cheque_Detalhe &)> &passo,
                bool modifica = false)
    {
        // The hook is queued before the button is clicked, because the click comes back only when
        // the modal editor has closed.
        ModalScript modal;
        modal.then([&](QDialog &d) {
            // The cast is unchecked, so the two buttons used here must open this editor and no
            // other dialog.
            auto &e = static_cast<TF_Recebimento_Titulo_Cheque_Detalhe &>(d);
            ativa(&e);
            passo(e);
            // The steps may have closed the editor themselves, as "&Novo" does when several titles
            // allow one cheque. Saving is then skipped.
            if (e.isVisible())
                e.B_Grava->Click();
        });
        (modifica ? f.SpeedButton2 : f.SpeedButton1)->Click();
        // A hook still pending means that no editor opened. Without this check the expectations
        // inside `passo` would be skipped unnoticed.
        EXPECT_EQ(modal.pendingHooks(), 0);
    }

    // Writes straight into the row the editor stands on and does not post it; the save button does
    // that. The client, dates and deposit account stay as the editor proposed them, while `valor`
    // replaces the proposed amount.
    static void Preenche(TF_Recebimento_Titulo_Cheque_Detalhe &e, int numero, double valor)
    {
        Query &c = *e.MainTable;
        c.FieldByName("CODIGO_BANCO").SetAsInteger(1);
        c.FieldByName("CODIGO_AGENCIA").SetAsString("1234");
        c.FieldByName("NUMERO_CONTA").SetAsString("9999-9");
        c.FieldByName("NUMERO_CHEQUE").SetAsInteger(numero);
        c.FieldByName("VALOR").SetAsFloat(valor);
    }

    // Gives "title:net,...|links|cheques", for example "1:100.00|3|3". STRING_AGG over no rows is
    // null and CONCAT_WS leaves nulls out, so with nothing written the result is "0|0", with no
    // leading bar.
    QString Gravados()
    {
        return scalar("SELECT CONCAT_WS('|', (SELECT STRING_AGG(sequencial_titulo_receber || ':' || valor_liquido, ',' "
                      "ORDER BY sequencial_titulo_receber) FROM orvik_fin.recebimento_titulo_cheque), "
                      "(SELECT COUNT(*) FROM orvik_fin.link_recebimento_cheque), "
                      "(SELECT COUNT(*) FROM orvik_fin.cheque_pre))");
    }
};

// Cheques of 40, 30 and 30 cover the title's 100. The settlement stays one row of 100.00, and
// three links tie it to the cheques.
TEST_F(Cheque, OneTitleTakesThreeChequesAndOkWritesOneRowAndThreeLinks)
{
    Baixa({1}, [&](TF_Recebimento_Titulo_Cheque &f) {
        EXPECT_EQ(f.Edit3->Text(), "5555-1");
        EXPECT_EQ(f.Label_NomeConta->text(), "Movimento");
        EXPECT_EQ(f.lbTotalTitulo->text(), "100,00");
        Editor(f, [&](TF_Recebimento_Titulo_Cheque_Detalhe &e) {
            // The first cheque starts with the titles' total and the title's client.
            EXPECT_EQ(e.MainTable->FieldByName("VALOR").AsFloat(), 100.0);
            EXPECT_EQ(e.MainTable->FieldByName("CODIGO_CLIENTE").AsInteger(), 10);
            EXPECT_EQ(e.MainTable->FieldByName("SEQUENCIAL_CONTA_CORRENTE").AsInteger(), 101);
            // No reader is in use here, so the port button is hidden and the CMC-7 line cannot be
            // typed.
            EXPECT_FALSE(e.B_Porta->isVisible());
            EXPECT_TRUE(ControlReadOnly(e.DBEdit6));
            Preenche(e, 1, 40);
            SavePicture(&e, "recebimento_titulo_cheque_detalhe");
        });
        for (int n : {2, 3})
            Editor(f, [&](TF_Recebimento_Titulo_Cheque_Detalhe &e) {
                // The total is proposed for the first cheque alone; a later one starts with no
                // value, not with the remainder.
                EXPECT_TRUE(e.MainTable->FieldByName("VALOR").IsNull());
                Preenche(e, n, 30);
            });
        // With a single title more cheques may still be added, even though the totals already
        // match at 100,00.
        EXPECT_TRUE(f.SpeedButton1->isEnabled());
        EXPECT_EQ(f.lbTotalCheque->text(), "100,00");
        SavePicture(&f, "recebimento_titulo_cheque");
        f.B_OK->Click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(Gravados(), "1:100.00|3|3");
    EXPECT_EQ(ValorTitulo(1, "valor_recebido"), 100.0);
    // Preenche sets none of these three columns, so the count shows that the account, company and
    // date were filled in for all three cheques.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.cheque_pre WHERE sequencial_conta_corrente = 101 "
                     "AND codigo_empresa = 1 AND data = CURRENT_DATE"),
              "3");
}

TEST_F(Cheque, SeveralTitlesTakeOneChequeAndOnlyMatchingTotalsAreWritten)
{
    MessageScript mensagens;
    Baixa({1, 2}, [&](TF_Recebimento_Titulo_Cheque &f) {
        EXPECT_EQ(f.lbTotalTitulo->text(), "150,00");
        // "&Novo" after the first cheque starts a second one: it is dropped.
        Editor(f, [&](TF_Recebimento_Titulo_Cheque_Detalhe &e) {
            Preenche(e, 7, 100);
            // "&Novo" saves the cheque just filled, which is the one row counted below, and then
            // closes the editor instead of offering a second.
            e.B_Novo->Click();
            EXPECT_FALSE(e.isVisible());
        });
        EXPECT_EQ(f.DBGrid2->DataSet()->RecordCount(), 1);
        EXPECT_FALSE(f.SpeedButton1->isEnabled());
        // The cheque holds 100 against titles of 150. The handler is called directly so that its
        // AbortException reaches the check.
        EXPECT_THROW(f.B_OKClick(f.B_OK), AbortException);
        EXPECT_EQ(mensagens.texts(), QStringList{"Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser "
                                                 "diferentes !\rProcessamento Cancelado."});
        // The refused OK has written no settlement and leaves the window usable, so the cheque can
        // be corrected and OK tried again.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.recebimento_titulo_cheque"), "0");
        // Compared in cents: 149.999 is 150,00.
        Editor(
            f,
            [&](TF_Recebimento_Titulo_Cheque_Detalhe &e) {
                // Changing a cheque must not become a way to add a second one, so "&Novo" is
                // disabled here.
                EXPECT_FALSE(e.B_Novo->isEnabled());
                e.MainTable->FieldByName("VALOR").SetAsFloat(149.999);
            },
            true);
        f.B_OK->Click();
    });
    // Two titles share one cheque: a settlement row and a link for each title, and a single row in
    // cheque_pre.
    EXPECT_EQ(Gravados(), "1:100.00,2:50.00|2|1");
}

TEST_F(Cheque, CancelRemovesTheSavedChequesAndWritesNothing)
{
    Baixa({1}, [&](TF_Recebimento_Titulo_Cheque &f) {
        Editor(f, [&](TF_Recebimento_Titulo_Cheque_Detalhe &e) { Preenche(e, 1, 60); });
        Editor(f, [&](TF_Recebimento_Titulo_Cheque_Detalhe &e) { Preenche(e, 2, 40); });
        // Both cheques are already stored before OK. That is why Cancel has to delete them and
        // cannot just close the window.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.cheque_pre"), "2");
        f.B_Cancela->Click();
    });
    EXPECT_EQ(Gravados(), "0|0");
    EXPECT_EQ(ValorTitulo(1, "valor_recebido"), 0.0);
}

TEST_F(Cheque, DueDatesFromTodayOnAndTheDepositAccountMustExist)
{
    // Collects the refusals in order. The list is cleared halfway so that the date messages and
    // the account messages are compared apart.
    MessageScript mensagens;
    Baixa({1}, [&](TF_Recebimento_Titulo_Cheque &f) {
        Editor(f, [&](TF_Recebimento_Titulo_Cheque_Detalhe &e) {
            Preenche(e, 1, 100);
            e.MainTable->FieldByName("VENCIMENTO_ORIGINAL").SetAsDate(hoje.addDays(-1));
            // Yesterday is refused and today, set next, is accepted: the limit is the current date
            // itself.
            EXPECT_THROW(e.DBDateEdit1Exit(e.DBDateEdit1), AbortException);
            e.MainTable->FieldByName("VENCIMENTO_ORIGINAL").SetAsDate(hoje);
            // Leaving the original due date copies it to VENCIMENTO, which the next check reads.
            // The second date can then be moved on its own, under the same limit.
            e.DBDateEdit1Exit(e.DBDateEdit1);
            EXPECT_EQ(e.MainTable->FieldByName("VENCIMENTO").AsDate(), hoje);
            e.MainTable->FieldByName("VENCIMENTO").SetAsDate(hoje.addDays(-1));
            EXPECT_THROW(e.DBDateEdit2Exit(e.DBDateEdit2), AbortException);
            // A valid date has to be left behind, because Editor saves the cheque after these
            // steps.
            e.MainTable->FieldByName("VENCIMENTO").SetAsDate(hoje.addDays(30));
        });
        // One message for each of the two dates refused.
        EXPECT_EQ(mensagens.texts(), QStringList(2, "Data de vencimento não pode ser menor que a data atual!"));
        mensagens.clear();
        // A number that names no account refuses the next cheque.
        f.Edit3->SetText("0000");
        // The wrong number stays in the field after this refusal, so the add button meets it again
        // below.
        EXPECT_THROW(f.Edit3Exit(f.Edit3), AbortException);
        // This script holds no hook: the account must be refused before an editor opens. The
        // cheque count of 1 below confirms that no row was added.
        ModalScript nada;
        EXPECT_THROW(f.SpeedButton1Click(f.SpeedButton1), AbortException);
        EXPECT_EQ(mensagens.texts(), QStringList(2, "Número de Conta Corrente Inválido !"));
        EXPECT_EQ(f.DBGrid2->DataSet()->RecordCount(), 1);
        f.B_Cancela->Click();
    });
    EXPECT_EQ(Gravados(), "0|0");
}

TEST(ChequePorta, ComNamesTheSerialDeviceAndAnyOtherNameIsAPath)
{
    // COMn becomes /dev/ttyS(n-1) in either letter case. "com10" gives ttyS9, which shows that the
    // whole number is read and not its last digit. A name of another form passes unchanged.
    const std::pair<const char *, const char *> casos[] = {
        {"COM1", "/dev/ttyS0"}, {"COM2", "/dev/ttyS1"}, {"com10", "/dev/ttyS9"}, {"/dev/ttyUSB0", "/dev/ttyUSB0"}};
    for (const auto &[porta, dispositivo] : casos)
        EXPECT_EQ(TF_Recebimento_Titulo_Cheque_Detalhe::DispositivoPorta(porta), dispositivo) << porta;
}

// A CMC-7 line whose band digits do not match is a misread. The valid line is
// bank 237, agency 0001, clearing 012, cheque 123456, type 7, account
// 9012345678; each band's modulo-10 digit (weights 2 and 1) worked out by
// hand and stored in another band, as the CMC-7 layout places them.
TEST(ChequeCMC7, EachBandsCheckDigitIsVerified)
{
    // From the right, digits are weighted 2, 1, 2 and so on, and the digits of a two-digit product
    // are added. Band 2370001 gives 2+0+0+0+5+3+4 = 14, so its digit is 6, stored after the cheque
    // type. Band 0121234567 sums to 30, giving 0, stored after the agency. Account 9012345678 sums
    // to 47, giving the final 3. A case below spoils either a band or its stored digit, and the
    // message must name the band, not the place where the digit stands.
    const struct {
        const char *linha;
        const char *banda;   // nullptr: accepted
    } casos[] = {
        {"237000100121234567690123456783", nullptr},
        {"237000100121234567590123456783", "do banco e agência"},     // digit of band 1 misread
        {"237100100121234567690123456783", "do banco e agência"},     // agency misread
        {"237000110121234567690123456783", "da compensação, número e tipo do cheque"},
        {"237000100121234568690123456783", "da compensação, número e tipo do cheque"},
        {"237000100121234567690123456784", "da conta"},
        {"237000100121234567690123457783", "da conta"},
        {"23700010012123456769012345678", nullptr},   // another length is refused by its count
    };
    for (const auto &c : casos) {
        // An empty text means that no digit failed. It does not mean the length is right, as the
        // last case shows with 29 characters.
        const QString erro = TF_Recebimento_Titulo_Cheque_Detalhe::ErroCMC7(c.linha);
        if (!c.banda)
            EXPECT_TRUE(erro.isEmpty()) << c.linha << ": " << erro.toStdString();
        else
            EXPECT_EQ(erro, QStringLiteral("Leitura do CMC-7 inválida: o dígito de controle %1 não confere. Leia o "
                                           "cheque novamente!")
                                .arg(QString::fromUtf8(c.banda)))
                << c.linha;
    }
}

// Lets a test play the cheque reader. The editor opens the slave end of a pseudo-terminal as its
// serial port, and Envia writes to the master end what the reader would send.
class Leitor : public Cheque {
protected:
    void SetUp() override
    {
        Cheque::SetUp();
        // openpty also fills `nome` with the slave's path, which the tests store as the reader
        // port. The slave stays open here too, so the pair survives the editor closing its own
        // handle.
        ASSERT_EQ(openpty(&mestre, &escravo, nome, nullptr, nullptr), 0);
        exec("UPDATE orvik.config_orvik SET utiliza_leitor_cheque = 1");
    }
    void TearDown() override
    {
        ::close(mestre);
        ::close(escravo);
        Cheque::TearDown();
    }
    // Replaces the station's reader settings, so a test may call it again between two editors. The
    // row is found by the computer's name in capitals. The three texts are filled in first, and
    // the last arg() then takes the one place left, %4.
    void Estacao(const QString &tipo, const QString &porta, int velocidade)
    {
        exec(QStringLiteral("DELETE FROM orvik_pcp.parametro_balanca; INSERT INTO orvik_pcp.parametro_balanca "
                            "(codigo_empresa, estacao, tipo_leitor, porta_leitor, bits_segundos_leitor, bits_dados_leitor, "
                            "bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES (1, '%1', '%2', '%3', "
                            "%4, 8, 1, 'Nenhum', 'Nenhum')")
                 .arg(RetornaNomeComputador().toUpper(), tipo, porta)
                 .arg(velocidade));
    }
    void Envia(const QByteArray &bytes)
    {
        // A short write would leave a packet without its end. The assertion leaves this function
        // alone, and the bytes are read later by the event loop, so callers have to wait for the
        // result.
        ASSERT_EQ(::write(mestre, bytes.constData(), size_t(bytes.size())), bytes.size());
    }
    // The descriptors stay -1 if openpty fails, and closing -1 in TearDown merely returns an
    // error.
    int mestre = -1, escravo = -1;
    char nome[256] = {};
};

TEST_F(Leitor, AFramedPacketFillsTheChequeAndAnotherActiveWindowIgnoresIt)
{
    Estacao("S", QString::fromLocal8Bit(nome), 300);
    Baixa({1}, [&](TF_Recebimento_Titulo_Cheque &f) {
        Editor(f, [&](TF_Recebimento_Titulo_Cheque_Detalhe &e) {
            ASSERT_TRUE(e.ComPort1->isOpen());
            // An unsupported speed falls back to 2400 and the port still opens.
            EXPECT_EQ(e.ComPort1->baudRate(), 2400);   // 300 is not a rate of the reader
            EXPECT_TRUE(e.B_Porta->isVisible());
            EXPECT_EQ(e.ComLed1->toolTip(), "Leitor Ativado");
            EXPECT_TRUE(ControlReadOnly(e.DBEdit1));
            EXPECT_TRUE(ControlReadOnly(e.DBEdit6));
            EXPECT_TRUE(e.B_CodigoBarra->isEnabled());
            Query &c = *e.MainTable;
            // The packet runs from STX to ETX. Dropping the symbols leaves 7+4+18+1 = 30 digits,
            // the line expected below.
            Envia("\x02<2370001<0012>123456769012345678?3:\x03");
            QTRY_COMPARE_WITH_TIMEOUT(c.FieldByName("CODIGO_BARRA").AsString(),
                                      QStringLiteral("237000100121234567690123456783"), 5000);
            EXPECT_EQ(c.FieldByName("CODIGO_BANCO").AsString(), "237");
            EXPECT_EQ(c.FieldByName("CODIGO_AGENCIA").AsString(), "0001");
            EXPECT_EQ(c.FieldByName("NUMERO_CHEQUE").AsString(), "123456");
            // The account field takes the last six digits of the ten in the account band,
            // 9012345678.
            EXPECT_EQ(c.FieldByName("NUMERO_CONTA").AsString(), "345678");

            // Any other active window must keep the editor from taking a packet, so this plain
            // dialog is enough to stand for one.
            QDialog pesquisa;
            ativa(&pesquisa);
            Envia("\x02<3410002000000000000000000000000:\x03");
            // Nothing is expected to change, so there is no condition to poll. The wait runs the
            // event loop long enough for the bytes to arrive; without it the next check would pass
            // before they were read.
            QTest::qWait(300);
            EXPECT_EQ(c.FieldByName("CODIGO_BANCO").AsString(), "237");
            pesquisa.close();
            // The editor must be active again before the test goes on to fill and save the cheque.
            ativa(&e);
            c.FieldByName("VALOR").SetAsFloat(100);
        });
        f.B_OK->Click();
    });
    EXPECT_EQ(scalar("SELECT codigo_barra FROM orvik_fin.cheque_pre"), "237000100121234567690123456783");
}

TEST_F(Leitor, AMisreadLineIsRefusedAndStoresNoBankAgencyOrAccount)
{
    Estacao("S", QString::fromLocal8Bit(nome), 9600);
    MessageScript mensagens;
    mensagens.answer(mrOk).answer(mrOk);
    const QString erro = "Leitura do CMC-7 inválida: o dígito de controle do banco e agência não confere. Leia o "
                         "cheque novamente!";
    Baixa({1}, [&](TF_Recebimento_Titulo_Cheque &f) {
        Editor(f, [&](TF_Recebimento_Titulo_Cheque_Detalhe &e) {
            Query &c = *e.MainTable;
            // The reader misread the agency (0011 for 0001).
            Envia("\x02<2370011<0012>123456769012345678?3:\x03");
            // Waits for the message, since a refused line leaves the fields empty and gives
            // nothing else to wait for.
            QTRY_COMPARE_WITH_TIMEOUT(mensagens.texts().size(), 1, 5000);
            EXPECT_EQ(mensagens.texts().value(0), erro);
            EXPECT_TRUE(c.FieldByName("CODIGO_BANCO").AsString().isEmpty());
            EXPECT_TRUE(c.FieldByName("CODIGO_AGENCIA").AsString().isEmpty());
            EXPECT_TRUE(c.FieldByName("CODIGO_BARRA").AsString().isEmpty());
            // Typed after the CMC-7 button, the same line cannot leave the field.
            e.B_CodigoBarra->Click();
            c.FieldByName("CODIGO_BARRA").SetAsString("237001100121234567690123456783");
            // Band 2370011 sums to 15 and needs the digit 5, but the line carries 6. Leaving the
            // field makes the same check as the reader.
            EXPECT_THROW(e.DBEdit6Exit(e.DBEdit6), AbortException);
            EXPECT_EQ(mensagens.texts().value(1), erro);
            EXPECT_TRUE(c.FieldByName("NUMERO_CONTA").AsString().isEmpty());
            // The line read right fills the cheque, its number with its six digits.
            Envia("\x02<23700013<0120001237>690123456783:\x03");
            // The cheque number is now 000123, so band 0120001237 sums to 17 and its digit is 3,
            // the 3 after the agency. The earlier refusals do not stop the reader from filling the
            // cheque.
            QTRY_COMPARE_WITH_TIMEOUT(c.FieldByName("CODIGO_AGENCIA").AsString(), QStringLiteral("0001"), 5000);
            // The number is compared as text, because its leading zeros must survive into the
            // stored row.
            EXPECT_EQ(c.FieldByName("NUMERO_CHEQUE").AsString(), "000123");
            c.FieldByName("VALOR").SetAsFloat(100);
        });
        f.B_OK->Click();
    });
    EXPECT_EQ(scalar("SELECT codigo_agencia || ':' || numero_cheque FROM orvik_fin.cheque_pre"), "0001:000123");
}

TEST_F(Leitor, APortThatDoesNotOpenLeavesTheLineToBeTypedOfThirtyCharacters)
{
    Estacao("S", "/dev/orvik-sem-porta", 9600);
    MessageScript mensagens;
    Baixa({1}, [&](TF_Recebimento_Titulo_Cheque &f) {
        Editor(f, [&](TF_Recebimento_Titulo_Cheque_Detalhe &e) {
            // The failure is reported while the editor opens, so the message is already there when
            // these steps begin.
            EXPECT_EQ(mensagens.texts(),
                      QStringList{"Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações "
                                  "no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"});
            // With the port closed the line can be typed at once, without the CMC-7 button, which
            // is disabled.
            EXPECT_FALSE(ControlReadOnly(e.DBEdit6));
            EXPECT_FALSE(e.B_CodigoBarra->isEnabled());
            EXPECT_EQ(e.ComLed1->toolTip(), "Leitor Desativado");
            mensagens.clear();
            // A typed line goes through the same reading; 29 characters are refused.
            e.MainTable->FieldByName("CODIGO_BARRA").SetAsString("<23700015012123456789012345678");
            // The text has 30 characters, but the "<" does not count and 29 digits remain.
            EXPECT_THROW(e.DBEdit6Exit(e.DBEdit6), AbortException);
            EXPECT_EQ(mensagens.texts(), QStringList{"Quantidade de caracteres inválida para o código de barras !"});
            // The bank was filled before the count refused the line, so a refusal for length does
            // not leave the fields empty.
            EXPECT_EQ(e.MainTable->FieldByName("CODIGO_BANCO").AsString(), "237");
            e.MainTable->FieldByName("CODIGO_BARRA").SetAsString("237000100121234567690123456783");
            e.DBEdit6Exit(e.DBEdit6);
            e.MainTable->FieldByName("VALOR").SetAsFloat(100);
        });
        // A cheque being changed keeps a shorter line.
        Estacao("L", QString(), 0);
        mensagens.clear();
        Editor(
            f,
            [&](TF_Recebimento_Titulo_Cheque_Detalhe &e) {
                EXPECT_FALSE(ControlReadOnly(e.DBEdit6));
                e.MainTable->FieldByName("CODIGO_BARRA").SetAsString("23700015012123456789012345678");
                e.DBEdit6Exit(e.DBEdit6);
            },
            true);
        // The same 29-digit length that a new cheque was refused for passes without a message when
        // the cheque is being changed.
        EXPECT_TRUE(mensagens.texts().isEmpty());
        f.B_OK->Click();
    });
    EXPECT_EQ(scalar("SELECT codigo_barra FROM orvik_fin.cheque_pre"), "23700015012123456789012345678");
}

} // namespace
