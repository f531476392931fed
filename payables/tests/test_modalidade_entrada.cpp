// The instruction editor's supplier-bank and boleto-code entry.
#include "EditorTituloFixture.h"

#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/routines/Rotinas.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/ComLed.h"
#include "framework/ui/ComPort.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/U_ConfiguraPorta.h"
#include "payables/TituloPagarModalidade.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"

#include <QLabel>
#include <QSerialPort>
#include <QTabWidget>
#include <QTest>

#include <map>

#include <pty.h>
#include <unistd.h>

using namespace orvik;
using payables::testing::EditorTituloTest;
using payables::testing::naoGrava;
using payables::testing::usuario;

namespace {

// A barcode of bank 001 with its check digit, and its typeable line.
QString codigoBarra()
{
    // The 43 digits around the check digit: bank and currency (4), due-date factor (4), value in
    // cents (10) and free field (25). The value 0000123456 is the 1234.56 that the decoding checks
    // below expect.
    const QString semDv = QStringLiteral("0019") + QStringLiteral("1000") + QStringLiteral("0000123456") +
                          QStringLiteral("1234567890123456789012345");
    // The check digit is found by trial, not calculated: each candidate goes in at index 4, making
    // 44 digits, and the first one ValidaCodigoBarrasBoleto accepts is used. The barcode therefore
    // agrees with that validator by construction.
    for (int d = 0; d <= 9; ++d) {
        const QString c = semDv.left(4) + QString::number(d) + semDv.mid(4);
        if (ValidaCodigoBarrasBoleto(c))
            return c;
    }
    // Reached when no digit is accepted; the 44-character assertion in the
    // LinhaDigitavelParaCodigoBarra test turns this empty result into a failure.
    return {};
}

// Rearranges a 44-digit barcode into the 47-digit line. The free field is split 5+10+10, the first
// part prefixed with bank and currency, and each of the three fields gets its own modulo-10 digit:
// 10+11+11 characters. The barcode's general digit follows at index 32, then factor and value, 14
// digits copied without a field digit of their own.
QString linhaDigitavel(const QString &barra)
{
    // The free field is the last 25 digits, from index 19. For codigoBarra() it gives c1 =
    // 001912345 and c2 = c3 = 6789012345.
    const QString livre = barra.mid(19, 25);
    const QString c1 = barra.left(4) + livre.left(5), c2 = livre.mid(5, 10), c3 = livre.mid(15, 10);
    return c1 + QString::number(DigitoModulo(c1, 10)) + c2 + QString::number(DigitoModulo(c2, 10)) + c3 +
           QString::number(DigitoModulo(c3, 10)) + barra.mid(4, 1) + barra.mid(5, 14);
}

// Shared set-up for the tests that open an instruction's dialog: reference rows for the banks, one
// title with the number 500, and helpers to add an instruction to it and to run code inside its
// modal editor.
class EntradaTest : public EditorTituloTest {
protected:
    // The rows are chosen for the contrasts the tests need. Bank 1 has a default code type (1) and
    // another (2), while bank 341 has one type and no default. Bank 237 is the one with the PAGFOR
    // layout.
    void SetUp() override
    {
        EditorTituloTest::SetUp();
        // The two config_boleto rows locate the same value in both layouts, counting from 1:
        // characters 10-19 of the barcode (tipo 0) and 38-47 of the line (tipo 1). If a helper's
        // digit layout changes, these positions must change with it.
        exec(R"SQL(
INSERT INTO orvik_fin.banco (codigo_banco, descricao, nome, remessa_pagamento_eletronico, leiaute_pagfor) VALUES
  (1, 'Banco do Brasil', 'BB', 'CNAB', 'CNAB 240'), (33, 'Santander', 'Santander', 'CNAB', 'CNAB 240'),
  (237, 'Bradesco', 'Bradesco', 'PAGFOR', 'PAGFOR'), (341, 'Itaú', 'Itaú', 'CNAB', 'CNAB 240'),
  (399, 'HSBC', 'HSBC', 'CNAB', 'CNAB 240'), (756, 'Sicoob', 'Sicoob', 'CNAB', 'CNAB 240'),
  (41, 'Banrisul', 'Banrisul', 'CNAB', 'CNAB 240');
INSERT INTO orvik_fin.tipo_codbar (id_tipo_codbar, descricao, codigo_banco, codigo_barra_padrao) VALUES
  (1, 'Padrão BB', 1, 1), (2, 'Outro BB', 1, 0), (3, 'Itaú', 341, 0);
INSERT INTO orvik_fin.config_boleto (codigo_banco, ordem, nome_campo, posicao, tamanho, descricao, tipo) VALUES
  (1, 1, 'VALOR_DOCUMENTO', 10, 10, 'Valor', 0), (1, 1, 'VALOR_DOCUMENTO', 38, 10, 'Valor', 1);
)SQL");
        // Every instruction refers to title 500, and editor() opens that same number, so the three
        // places must stay in step.
        Titulo(500, 2, 11, "E-1", hoje.addDays(10), "valor = 1234.56");
    }

    // Adds an instruction to title 500 with a fixed valor of 10. Both lists are pasted into the
    // SQL as they are, so they must match in number and order, and text values need their own
    // quotes, as in "1, '01', '018'".
    void instrucao(int id, const QString &colunas, const QString &valores)
    {
        exec(QStringLiteral("INSERT INTO orvik_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, "
                            "sequencial_titulo_pagar, valor, %1) VALUES (%2, 500, 10, %3)")
                 .arg(colunas)
                 .arg(id)
                 .arg(valores));
    }

    // Opens title 500 for change, selects instruction `id`, clicks the modify button and runs
    // `acao` on the dialog that appears. Everything happens in nested callbacks, so the dialog
    // reference, and any page or field taken from it, is valid only inside `acao`.
    void editor(int id, const std::function<void(TF_Titulo_Pagar_Detalhe_Modalidade &)> &acao)
    {
        altera(500, [&](TF_Titulo_Pagar_Detalhe &e) {
            // The button works on the current row, so the query has to stand on the wanted
            // instruction before the click. A missing row ends this callback here, and no dialog
            // is opened.
            ASSERT_TRUE(e.Q_Titulo_Modalidade->Locate("ID_TITULO_PAGAR_MODALIDADE", id));
            // The hook is registered before the click because a modal dialog holds up the caller
            // until it closes; code placed after Click() would run too late to act on it.
            ModalScript dialogo;
            dialogo.then([&](QDialog &d) {
                // A failed ASSERT inside `acao` returns from `acao` alone, so the closing step
                // below still runs and the modal loop ends. The visibility test leaves alone a
                // dialog that the action has already closed.
                acao(static_cast<TF_Titulo_Pagar_Detalhe_Modalidade &>(d));
                if (d.isVisible())
                    d.done(mrCancel);
            });
            usuario([&] { e.b_modifica_modalidade->Click(); });
            // A hook still pending would mean that the dialog never opened and that none of the
            // checks in `acao` ran; without this line such a test would pass.
            EXPECT_EQ(dialogo.pendingHooks(), 0);
        });
    }
};

// Needs no database or dialog, hence a plain TEST. The line is built by the helper above and
// converted back by the product function, so the round trip must restore all 44 digits, including
// the general digit that moves from index 32 to index 4.
TEST(LinhaDigitavelParaCodigoBarra, TheLinesFieldsInBarcodeOrder)
{
    const QString barra = codigoBarra();
    ASSERT_EQ(barra.size(), 44);
    const QString linha = linhaDigitavel(barra);
    ASSERT_EQ(linha.size(), 47);
    EXPECT_TRUE(ValidaLinhaDigitavel(linha));
    EXPECT_EQ(LinhaDigitavelParaCodigoBarra(linha).toStdString(), barra.toStdString());
}

TEST_F(EntradaTest, BankFieldsNameTheBankAndChooseTheBoletosType)
{
    // The instruction starts with channel 018, so the empty value expected later can come only
    // from leaving the bank field, not from a blank start.
    instrucao(1, "codigo_banco_modalidade, modalidade_pagamento, codigo_compensacao", "1, '01', '018'");
    // Starts with the non-default type 2 and no supplier bank; entering bank 1 then counts as a
    // new bank and brings in default type 1.
    instrucao(2, "codigo_banco_modalidade, modalidade_pagamento, id_tipo_codbar", "1, '31', 2");
    instrucao(3, "codigo_banco_modalidade, modalidade_pagamento", "756, '01'");
    instrucao(4, "codigo_banco_modalidade, modalidade_pagamento", "399, '01'");
    instrucao(5, "codigo_banco_modalidade, modalidade_pagamento", "237, '30'");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    // Reads a field of the dialog's own record as a std::string, in which null and empty text look
    // the same; a check against "" accepts either.
    auto c = [](TF_Titulo_Pagar_Detalhe_Modalidade &m, const char *n) {
        return m.MainTable->FieldByName(n).AsString().toStdString();
    };
    // Banco do Brasil credit to a Banco do Brasil account: no clearing channel.
    editor(1, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        // Setting the field from code does not leave the control, so the exit handler is called
        // explicitly afterwards. This pattern of set, then leave, is used throughout the tests.
        m.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(1);
        usuario([&] { m.BancoCreditoExit(m.Brasil); });
        EXPECT_EQ(c(m, "CODIGO_COMPENSACAO"), "");
        EXPECT_EQ(c(m, "BANCO_CREDITO"), "BB");
    });
    // A boleto bank: a newly typed bank with a default type replaces the chosen one; the same bank keeps it.
    editor(2, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        // The page is held by reference to the form's own list, and the assertion pins the first
        // entry to bank 1, since the labels and types checked next belong to that bank.
        const auto &p = m.PaginasBoleto.front();
        ASSERT_EQ(p.banco, 1);
        Query &q = *m.MainTable;
        q.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(1);
        usuario([&] { m.BancoBoletoExit(p); });
        EXPECT_EQ(c(m, "ID_TIPO_CODBAR"), "1");
        EXPECT_EQ(p.nomeBanco->text().toStdString(), "BB");
        EXPECT_EQ(p.descricaoTipo->text().toStdString(), "Padrão BB");
        // These steps build on each other. The previous exit has already settled on bank 1, so
        // this second exit sees the same bank and must leave the hand-picked type 2 alone.
        q.FieldByName("ID_TIPO_CODBAR").SetAsInteger(2);
        usuario([&] { m.BancoBoletoExit(p); });
        EXPECT_EQ(c(m, "ID_TIPO_CODBAR"), "2");
        // Itaú has no default type: the chosen one stays.
        q.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(341);
        usuario([&] { m.BancoBoletoExit(p); });
        EXPECT_EQ(c(m, "ID_TIPO_CODBAR"), "2");
        // No bank: the type step asks for it.
        q.FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
        // Drops messages from earlier steps, so that last() can only be one raised by the handler
        // called next. It is null when nothing was shown, which is why it is asserted before being
        // read.
        mensagens.clear();
        usuario([&] { m.TipoCodBarExit(p); });
        ASSERT_TRUE(mensagens.last());
        EXPECT_EQ(mensagens.last()->text.toStdString(), "Informe o banco do fornecedor/pagamento para continuar!");
        EXPECT_EQ(mensagens.last()->caption.toStdString(), ".:: Advertência ::.");
    });
    // A strict page with an unknown bank.
    editor(3, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        // Seeds a name so that the clearing is visible: the unknown bank must replace "ANTES" with
        // an empty name as well as raise the message. Code 999 is absent from the bank rows in
        // SetUp.
        m.MainTable->FieldByName("BANCO_CREDITO").SetAsString("ANTES");
        m.Sicoob.BancoFornecedor->setText("999");
        m.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(999);
        mensagens.clear();
        usuario([&] { m.BancoCreditoExit(m.Sicoob); });
        ASSERT_TRUE(mensagens.last());
        EXPECT_EQ(mensagens.last()->text.toStdString(), "Banco do Fornecedor não Localizado! Por favor, verifique!");
        EXPECT_EQ(c(m, "BANCO_CREDITO"), "");
    });
    // HSBC credit with bank 0 leaves the name.
    editor(4, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        m.MainTable->FieldByName("BANCO_CREDITO").SetAsString("NADA");
        m.MainTable->FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(0);
        usuario([&] { m.BancoFornecedorHSBCExit(m.edtBancoFornecedorHSBC); });
        EXPECT_EQ(c(m, "BANCO_CREDITO"), "NADA");
    });
    // PAGFOR DDA: the free-field panel only for a bank other than 237; the balance time's kind.
    editor(5, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        Query &q = *m.MainTable;
        // The order matters: bank 33 shows the panel first, so the following 237 has to hide it
        // again. The 0 in the last pair stands for a cleared field, not for a stored zero.
        for (const auto &[banco, mostra] : {std::pair{33, true}, std::pair{237, false}, std::pair{0, false}}) {
            if (banco)
                q.FieldByName("CODIGO_BANCO_FORNECEDOR").SetAsInteger(banco);
            else
                q.FieldByName("CODIGO_BANCO_FORNECEDOR").Clear();
            usuario([&] { m.BancoPagforNomeExit(true); });
            // isHidden() reports the panel's own flag, whereas isVisible() would also be false
            // when a parent, such as a tab page that is not current, is hidden.
            EXPECT_EQ(!m.PanelDDA->isHidden(), mostra) << banco;
        }
        // The control is looked up by object name and its OnExit called directly. A "D" already in
        // CAMPO_LIVRE survives, while an empty one becomes "C".
        auto *hora = m.findChild<TDBEdit *>("edtHoraConsultaSaldo");
        ASSERT_TRUE(hora);
        for (const auto &[antes, depois] : {std::pair{"D", "D"}, std::pair{"", "C"}}) {
            q.FieldByName("CAMPO_LIVRE").SetAsString(antes);
            usuario([&] { hora->OnExit(hora); });
            EXPECT_EQ(c(m, "CAMPO_LIVRE"), depois);
        }
    });
}

// Instructions 10 and 11 differ in form ('30' and '01') for the same bank, so the same wrong line
// is refused in one and let through in the other. Instruction 13 has no supplier bank, which its
// own step relies on.
TEST_F(EntradaTest, ABoletoCodeIsCheckedByItsLayoutAndDecoded)
{
    const QString barra = codigoBarra();
    const QString linha = linhaDigitavel(barra);
    instrucao(10, "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor, id_tipo_codbar",
              "1, '30', 1, 1");
    instrucao(11, "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor, id_tipo_codbar",
              "1, '01', 1, 1");
    instrucao(12, "codigo_banco_modalidade, modalidade_pagamento, codigo_banco_fornecedor", "33, '31', 1");
    instrucao(13, "codigo_banco_modalidade, modalidade_pagamento", "41, '31'");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    // Picks a bank's ordinary boleto page, skipping PAGFOR pages, and falls back to the first page
    // if none matches. The explicit return type keeps a reference to the form's page, so its
    // widgets and the argument passed to the handlers are the real ones.
    auto pagina = [](TF_Titulo_Pagar_Detalhe_Modalidade &m, int banco) -> const auto & {
        for (const auto &p : m.PaginasBoleto)
            if (p.banco == banco && !p.pagfor)
                return p;
        return m.PaginasBoleto.front();
    };
    // Index 9 is the check digit of the line's first field. Adding 1 modulo 10 guarantees a
    // different digit, with 9 turning into 0, so the line keeps its length and character set and
    // differs in this one place.
    QString linhaErrada = linha;
    linhaErrada[9] = QChar(u'0' + (linha[9].digitValue() + 1) % 10);
    // A typo in the value: no field digit covers it, the barcode's general digit does.
    QString valorErrado = linha;
    // Index 44 lies in the value, which fills indexes 37-46: the 4 of 0000123456 becomes 5, so the
    // line claims 1235.56 while its general digit still belongs to 1234.56.
    valorErrado[44] = QChar(u'0' + (linha[44].digitValue() + 1) % 10);
    QString barraErrada = barra;
    barraErrada[4] = QChar(u'0' + (barra[4].digitValue() + 1) % 10);
    // In these rows layout 0 is the barcode and 1 the line. The two wrong lengths get different
    // messages: 47 digits in barcode layout are refused for their count, 43 digits for the check
    // digit.
    struct Caso {
        const char *nome;
        int layout;
        QString codigo;
        const char *mensagem;   // nullptr: accepted
    } const casos[] = {
        {"line as a line", 1, linha, nullptr},
        {"line as a barcode", 0, linha, "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"},
        {"wrong field digit", 1, linhaErrada, "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!"},
        {"wrong value digit", 1, valorErrado, "Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!"},
        {"wrong barcode digit", 0, barraErrada,
         "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!"},
        {"43-digit barcode", 0, barra.left(43),
         "Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!"},
        {"barcode", 0, barra, nullptr},
    };
    // The accepted barcode is the last case on purpose: it leaves layout 0, a valid code and an
    // empty VALOR_DOCUMENTO behind, which is the state the Enter check after the loop starts from.
    editor(10, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        const auto &p = pagina(m, 1);
        Query &q = *m.MainTable;
        for (const Caso &c : casos) {
            // Emptied for each case, since a value decoded by an earlier line would otherwise look
            // like the result of this one.
            q.FieldByName("VALOR_DOCUMENTO").Clear();
            p.layout->SetItemIndex(c.layout);
            p.codigo->setText(c.codigo);
            mensagens.clear();
            usuario([&] { m.CodigoBoletoExit(p); });
            if (c.mensagem) {
                ASSERT_TRUE(mensagens.last()) << c.nome;
                EXPECT_EQ(mensagens.last()->text.toStdString(), c.mensagem) << c.nome;
            } else {
                EXPECT_TRUE(mensagens.shown().empty()) << c.nome << mensagens.texts().join("|").toStdString();
            }
            // A line is decoded on leaving; a barcode only on Enter.
            EXPECT_EQ(q.FieldByName("VALOR_DOCUMENTO").IsNull(), !(c.layout == 1 && !c.mensagem)) << c.nome;
        }
        // Enter decodes the barcode left by the last case: ten digits from character 10 give
        // 0000123456, and with two implied decimals 1234.56.
        usuario([&] { m.CodigoBoletoEnter(p); });
        EXPECT_EQ(q.FieldByName("VALOR_DOCUMENTO").AsFloat(), 1234.56);
        q.FieldByName("VALOR_DOCUMENTO").Clear();
        // A code without any digits is the failing input for decoding: the value cleared just
        // before must stay null.
        p.codigo->setText("!");
        usuario([&] { m.CodigoBoletoEnter(p); });
        EXPECT_TRUE(q.FieldByName("VALOR_DOCUMENTO").IsNull());
    });
    // Form 01: nothing validated, a line still decoded on leaving.
    editor(11, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        const auto &p = pagina(m, 1);
        p.layout->SetItemIndex(1);
        // The same line that form '30' refused. Its wrong digit lies outside the value's
        // characters 38-47, so there is still a value to decode.
        p.codigo->setText(linhaErrada);
        mensagens.clear();
        usuario([&] { m.CodigoBoletoExit(p); });
        EXPECT_TRUE(mensagens.shown().empty()) << mensagens.texts().join("|").toStdString();
        EXPECT_FALSE(m.MainTable->FieldByName("VALOR_DOCUMENTO").IsNull());
    });
    // Santander keeps the line's barcode.
    editor(12, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        // The page works in line layout, yet the record must receive the 44-digit barcode: the 47
        // typed digits are converted back and compared with the barcode they were made from.
        const auto &p = pagina(m, 33);
        p.layout->SetItemIndex(1);
        p.codigo->setText(linha);
        usuario([&] { m.CodigoBoletoExit(p); });
        EXPECT_EQ(m.MainTable->FieldByName("CODIGO_BARRA_BOLETO").AsString().toStdString(), barra.toStdString());
    });
    // Banrisul: the bank first.
    editor(13, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        const auto &p = pagina(m, 41);
        // The barcode itself is valid, so the message asked for here is due to the empty supplier
        // bank and not to the code.
        p.codigo->setText(barra);
        mensagens.clear();
        usuario([&] { m.CodigoBoletoExit(p); });
        ASSERT_TRUE(mensagens.last());
        EXPECT_EQ(mensagens.last()->text.toStdString(), "Informe o banco do fornecedor/pagamento para continuar!");
        EXPECT_EQ(mensagens.last()->caption.toStdString(), ".:: Advertência ::.");
    });
}

} // namespace

namespace {

// A bill's barcode: product 8, segment `segmento`, value type `tipo` (6 or 7: modulo 10, else 11),
// value 123.45 and the date `data` in its free field.
QString contaBarra(char segmento, char tipo, const QDate &data)
{
    // Eight digits, placed after the company part. In the finished 44-digit barcode they start at
    // character 20 for an ordinary segment and at character 24 for segment 6.
    const QString livre = data.toString("yyyyMMdd");
    // Value (11), then the company: 8 characters before the date in segment 6, else 4.
    QString resto = QStringLiteral("00000012345") + (segmento == '6' ? QStringLiteral("12345678") + livre + QString(13, u'0')
                                                                        : QStringLiteral("0001") + livre + QString(17, u'0'));
    // The parts add up to 44: 3 leading digits, the check digit, then 40 more (11 of value, 29 of
    // company, date and zero padding). A change to one company part has to be balanced in its
    // padding.
    const QString cabeca = QStringLiteral("8") + QChar(segmento) + QChar(tipo);
    // The third digit chooses the modulus, and the check digit is calculated over the other 43
    // digits before being inserted as the fourth.
    const int modulo = (tipo == '6' || tipo == '7') ? 10 : 11;
    return cabeca + QString::number(DigitoModulo(cabeca + resto, modulo)) + resto;
}

// Cuts the 44 digits into four groups of 11 and appends a check digit to each, giving four blocks
// of 12 and a 48-digit line when joined. All four use the one modulus that ModuloContas returns
// for the whole barcode.
QStringList blocos(const QString &barra)
{
    const int modulo = payables::ModuloContas(barra);
    QStringList b;
    for (int i = 0; i < 4; ++i)
        b << barra.mid(i * 11, 11) + QString::number(DigitoModulo(barra.mid(i * 11, 11), modulo));
    return b;
}

} // namespace

TEST_F(EntradaTest, ABillsBlocksAndBarcodeGiveItsDueDateValueAndLine)
{
    instrucao(20, "codigo_banco_modalidade, modalidade_pagamento", "33, '11'");
    instrucao(21, "codigo_banco_modalidade, modalidade_pagamento", "41, '11'");
    cria();
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    // Chosen to differ from the hoje + 10 given to title 500, so a matching due date must have
    // been read from the barcode.
    const QDate vence = hoje.addDays(15);
    editor(20, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        AbaBancoModalidade &a = m.Santander;
        Query &q = *m.MainTable;
        // Type 8 exercises modulo 11 and type 6 modulo 10, both for the barcode's digit and for
        // the blocks.
        for (char tipo : {'8', '6'}) {
            const QString barra = contaBarra('2', tipo, vence);
            const QStringList b = blocos(barra);
            a.TipoLayoutContas->SetItemIndex(1);
            // Blocks are entered from first to last because leaving a later one while block 1 is
            // incomplete is refused, as a case further down shows. The barcode, line, date and
            // value are checked once all four are in.
            for (int i = 0; i < 4; ++i) {
                q.FieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(i + 1)).SetAsString(b[i]);
                mensagens.clear();
                usuario([&] { m.BlocoContasExit(a, i); });
                EXPECT_TRUE(mensagens.shown().empty()) << tipo << i << mensagens.texts().join("|").toStdString();
            }
            EXPECT_EQ(q.FieldByName("CODIGO_BARRA_BOLETO").AsString().toStdString(), barra.toStdString()) << tipo;
            EXPECT_EQ(q.FieldByName("LINHA_DIGITAVEL_BOLETO").AsString().toStdString(), b.join("").toStdString());
            EXPECT_EQ(q.FieldByName("DATA_VENCIMENTO_BOLETO").AsDate(), vence);
            // 00000012345 in the barcode is an amount in cents, and it has to reach both value
            // fields; the instruction itself was stored with 10.
            EXPECT_EQ(q.FieldByName("VALOR").AsFloat(), 123.45);
            EXPECT_EQ(q.FieldByName("VALOR_DOCUMENTO").AsFloat(), 123.45);
            // A due date taken from the barcode locks the date control; the case with the old date
            // below shows it unlocked again.
            EXPECT_TRUE(a.VencimentoContas->isReadOnly());
        }
        // Segment 6 reads its date from characters 24-31; a date before the issue date is not written.
        q.FieldByName("DATA_VENCIMENTO_BOLETO").Clear();
        // The date was cleared just before, since `vence` left over from the loop would satisfy
        // the check without anything being read.
        q.FieldByName("CODIGO_BARRA_BOLETO").SetAsString(contaBarra('6', '8', vence));
        usuario([&] { m.CodBarContasExit(a); });
        EXPECT_EQ(q.FieldByName("DATA_VENCIMENTO_BOLETO").AsDate(), vence);
        q.FieldByName("DATA_VENCIMENTO_BOLETO").Clear();
        // 400 days back is well-formed as a date but must be rejected, which leaves the field null
        // and the control open for typing.
        q.FieldByName("CODIGO_BARRA_BOLETO").SetAsString(contaBarra('2', '8', hoje.addDays(-400)));
        usuario([&] { m.CodBarContasExit(a); });
        EXPECT_TRUE(q.FieldByName("DATA_VENCIMENTO_BOLETO").IsNull());
        EXPECT_FALSE(a.VencimentoContas->isReadOnly());
        // Refusals.
        const QString barra = contaBarra('2', '8', vence);
        const QStringList b = blocos(barra);
        // The twelfth character of a block is its check digit and the fourth of the barcode is the
        // general one. Both are moved on by 1 modulo 10, so the length stays right and the digit
        // alone is at fault.
        QString errado = b[2];
        errado[11] = QChar(u'0' + (b[2][11].digitValue() + 1) % 10);
        QString geral = barra;
        geral[3] = QChar(u'0' + (barra[3].digitValue() + 1) % 10);
        // `bloco1` is what block 1 holds when block `indice` is left. The index counts from 0
        // while the field names count from 1, so index 2 fills LINHA_DIGITAVEL_BLOCO3.
        struct Caso {
            QString bloco1, bloco;
            int indice;
            const char *mensagem;
        } const casos[] = {
            {b[0], b[2].left(11), 2, "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."},
            {b[0].left(5), b[1], 1,
             "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."},
            {b[0], errado, 2, "Atenção! Dígito Verificardo não confere!"},
        };
        for (const Caso &c : casos) {
            // Block 1 is rewritten in every case, because the second case shortens it to five
            // characters and the third needs it whole again to get as far as the digit check.
            q.FieldByName("LINHA_DIGITAVEL_BLOCO1").SetAsString(c.bloco1);
            q.FieldByName(QStringLiteral("LINHA_DIGITAVEL_BLOCO%1").arg(c.indice + 1)).SetAsString(c.bloco);
            mensagens.clear();
            usuario([&] { m.BlocoContasExit(a, c.indice); });
            ASSERT_TRUE(mensagens.last()) << c.mensagem;
            EXPECT_EQ(mensagens.last()->text.toStdString(), c.mensagem);
        }
        q.FieldByName("CODIGO_BARRA_BOLETO").SetAsString(geral);
        mensagens.clear();
        usuario([&] { m.CodBarContasExit(a); });
        ASSERT_TRUE(mensagens.last());
        EXPECT_EQ(mensagens.last()->text.toStdString(), "Atenção! Dígito Verificador não confere!");
        // In barcode layout the blocks are not checked.
        a.TipoLayoutContas->SetItemIndex(0);
        mensagens.clear();
        usuario([&] { m.BlocoContasExit(a, 2); });
        EXPECT_TRUE(mensagens.shown().empty());
    });
    // Banrisul's clear buttons empty its own fields.
    editor(21, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        Query &q = *m.MainTable;
        q.FieldByName("CODIGO_BARRA_BOLETO").SetAsString("123");
        q.FieldByName("LINHA_DIGITAVEL_BOLETO").SetAsString("456");
        // Written to the widget alone, not to a field, so the last check shows that the edit box
        // is emptied as well as the record.
        m.Banrisul.Bloco[0]->setText("456");
        m.Banrisul.LimpaCodBarContas->Click();
        m.Banrisul.LimpaBlocos->Click();
        EXPECT_TRUE(q.FieldByName("CODIGO_BARRA_BOLETO").IsNull());
        EXPECT_TRUE(q.FieldByName("LINHA_DIGITAVEL_BOLETO").IsNull());
        EXPECT_TRUE(m.Banrisul.Bloco[0]->text().isEmpty());
    });
}

TEST_F(EntradaTest, TaxPaymentCodesNameTheirRowOrAreCleared)
{
    exec("INSERT INTO orvik_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES "
         "(70, 2100, 'Empresas em Geral')");
    instrucao(30, "codigo_banco_modalidade, modalidade_pagamento, id_parametro_pagamento_inss", "341, '17', 70");
    instrucao(31, "codigo_banco_modalidade, modalidade_pagamento, id_parametro_pagamento_inss", "399, '34', 70");
    exec("INSERT INTO orvik_fin.banco (codigo_banco, descricao, nome, remessa_pagamento_eletronico, leiaute_pagfor) "
         "VALUES (409, 'Unibanco', 'Unibanco', 'CNAB', 'CNAB 240')");
    instrucao(32, "codigo_banco_modalidade, modalidade_pagamento", "409, '07'");
    cria();
    // The code lookup runs in this global form, so it has to exist before the search button is
    // clicked.
    F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>();
    // Frees the form when the test body ends, also after a failed ASSERT returns early, and resets
    // the global so that later tests do not find a dangling pointer.
    struct Libera {
        ~Libera()
        {
            F_PesquisaGlobal->Free();
            F_PesquisaGlobal = nullptr;
        }
    } libera;
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    auto c = [](TF_Titulo_Pagar_Detalhe_Modalidade &m, const char *n) {
        return m.MainTable->FieldByName(n).AsString().toStdString();
    };
    editor(30, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        // The instruction stores just the key 70; the code 2100 shown here was resolved from it
        // when the dialog opened.
        EXPECT_EQ(c(m, "CODIGO_PARAMETRO_PAG_INSS"), "2100");
        // 0 changes nothing; a missing code says so and clears description and key, the code staying.
        for (int codigo : {0, 9999}) {
            m.MainTable->FieldByName("CODIGO_PARAMETRO_PAG_INSS").SetAsInteger(codigo);
            mensagens.clear();
            usuario([&] { m.CodigoPagamentoExit(m.Itau); });
            EXPECT_EQ(c(m, "ID_PARAMETRO_PAGAMENTO_INSS"), codigo ? "" : "70") << codigo;
        }
        ASSERT_TRUE(mensagens.last());
        EXPECT_EQ(mensagens.last()->text.toStdString(), "Atenção! \rCódigo de Pagamento não localizado!");
        EXPECT_EQ(c(m, "CODIGO_PARAMETRO_PAG_INSS"), "9999");
        EXPECT_EQ(c(m, "DESCRICAO_PARAMETRO_PAG_INSS"), "");
        // A valid code after the failed one has to bring back both key and description, so the
        // earlier clearing is not final.
        m.MainTable->FieldByName("CODIGO_PARAMETRO_PAG_INSS").SetAsInteger(2100);
        usuario([&] { m.CodigoPagamentoExit(m.Itau); });
        EXPECT_EQ(c(m, "ID_PARAMETRO_PAGAMENTO_INSS"), "70");
        EXPECT_EQ(c(m, "DESCRICAO_PARAMETRO_PAG_INSS"), "Empresas em Geral");
    });
    // HSBC: silent, both cleared.
    editor(31, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        m.MainTable->FieldByName("CODIGO_PARAMETRO_PAG_INSS").SetAsInteger(9999);
        mensagens.clear();
        usuario([&] { m.CodigoPagamentoHSBCExit(); });
        EXPECT_TRUE(mensagens.shown().empty());
        EXPECT_EQ(c(m, "ID_PARAMETRO_PAGAMENTO_INSS"), "");
        EXPECT_EQ(c(m, "DESCRICAO_PARAMETRO_PAG_INSS"), "");
    });
    // Unibanco: the GPS list's document type of 2100 and 1007.
    editor(32, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        EXPECT_FALSE(m.Unibanco.PesquisaCodigoReceita->isHidden());
        // Each pass needs a script of its own, as the hook is used up by one opening of the
        // lookup. Picking code 2100 must yield document type 3, and 1007 type 7.
        for (const auto &[codigo, tipo] : {std::pair{"2100", "3"}, std::pair{"1007", "7"}}) {
            ModalScript lookup;
            // The init-capture copies the value because C++17 does not let a lambda capture a
            // structured binding directly.
            lookup.then([codigo = codigo](QDialog &p) {
                auto &f = static_cast<TF_PesquisaGlobal &>(p);
                // 76 is the whole list, the sum of the counts per type in the CodigosGPS test
                // (4+13+30+12+12+3+2). Adding a code means changing both places.
                EXPECT_EQ(f.Query->RecordCount(), 76);
                EXPECT_TRUE(f.Query->Locate("Código", QString::fromLatin1(codigo)));
                p.done(mrOk);
            });
            usuario([&] { m.Unibanco.PesquisaTipoDocumento->Click(); });
            EXPECT_EQ(c(m, "TIPO_DOCUMENTO"), tipo) << codigo;
        }
    });
}

TEST(CodigosGPS, EachDescriptionEndsWithTheIdentifierOfItsDocumentType)
{
    // Maps each document type to the words its descriptions must end with and to the number of
    // codes expected for it.
    const std::map<std::string, std::pair<QString, int>> tipos = {
        {"1", {"DEBCAD", 4}},  {"2", {QString::fromUtf8("Referência"), 13}}, {"3", {"CNPJ", 30}},
        {"6", {"CEI", 12}},    {"7", {"NIT/PIS/PASEP", 12}},                 {"8", {"NB", 3}},
        {"9", {QString::fromUtf8("Número do Título de Cobrança"), 2}}};
    std::map<std::string, int> contagem;
    std::string anterior;
    for (const auto &l : TF_Titulo_Pagar_Detalhe_Modalidade::CodigosGPS()) {
        // Asserted before the map is read, since at() would throw for an unknown type.
        ASSERT_TRUE(tipos.count(l.tipo)) << l.codigo;
        EXPECT_TRUE(QString::fromUtf8(l.descricao).endsWith(tipos.at(l.tipo).first)) << l.codigo;
        // Compared as text, which gives numeric order because the types listed are single digits;
        // the empty starting value sorts before them all.
        EXPECT_LE(anterior, std::string(l.tipo)) << l.codigo;   // ordered by document type
        anterior = l.tipo;
        ++contagem[l.tipo];
    }
    // Running over the expected types also catches one with no codes at all: contagem[tipo] then
    // yields 0 and the comparison fails.
    for (const auto &[tipo, t] : tipos)
        EXPECT_EQ(contagem[tipo], t.second) << tipo;
}

TEST_F(EntradaTest, TheReadersScanLandsInTheFieldOfTheBankAndForm)
{
    // A pseudo-terminal plays the reader: bytes written to `mestre` arrive at the device named in
    // `nome`, which is configured as the reader's port. The test keeps `escravo` open itself, so
    // the terminal retains a slave descriptor while the dialog closes and reopens the port.
    int mestre = -1, escravo = -1;
    char nome[256] = {};
    ASSERT_EQ(openpty(&mestre, &escravo, nome, nullptr, nullptr), 0);
    instrucao(40, "codigo_banco_modalidade, modalidade_pagamento", "33, '11'");
    instrucao(41, "codigo_banco_modalidade, modalidade_pagamento", "33, '31'");
    instrucao(42, "codigo_banco_modalidade, modalidade_pagamento", "237, '11'");
    instrucao(43, "modalidade_pagamento", "'01'");
    cria();
    // Stored for the current company and this computer's name in upper case. The row must exist
    // before the first editor() call, because the dialog opens the port while being shown.
    exec(QStringLiteral("INSERT INTO orvik_pcp.parametro_balanca (codigo_empresa, estacao, porta_leitor, "
                        "bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, "
                        "controle_fluxo_leitor) VALUES (%1, '%2', '%3', 9600, 8, 1, 'Nenhum', 'Nenhum')")
             .arg(RetornaEmpresaCorrente().toString(), RetornaNomeComputador().toUpper(), QString::fromLocal8Bit(nome)));
    MessageScript mensagens;
    mensagens.responder = naoGrava;
    // Through the port: a packet with blanks and a line feed around it lands trimmed.
    editor(40, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        ASSERT_TRUE(m.ComPortLeitor->isOpen());
        const QByteArray scan = "\n  8460000001234 \r\n";
        ASSERT_EQ(::write(mestre, scan.constData(), size_t(scan.size())), scan.size());
        // Serial data arrives through the event loop, so the field is polled for up to five
        // seconds instead of being read once straight after the write.
        QTRY_COMPARE_WITH_TIMEOUT(m.MainTable->FieldByName("CODIGO_BARRA_BOLETO").AsString(),
                                  QStringLiteral("8460000001234"), 5000);
        // The port was opened at the showing: the lamps are lit and their labels say so,
        // also where a lamp speaks through another page's label.
        for (QLabel *l : {m.lblCodBarBrd, m.lblCodBarraItau, m.lblCodBarraSantander, m.LblCodBarCtoSicoob})
            EXPECT_EQ(l->text().toStdString(), "Leitor CodBar ativado") << l->objectName().toStdString();
        // Both are expected with the port open: the lamp is lit, while this particular label stays
        // at its "desativado" text, unlike the four checked above.
        EXPECT_TRUE(m.ComLed11->State());
        EXPECT_EQ(m.lblSofisaLeitorCodBarraDesativado->text().toStdString(), "Leitor CodBar desativado");

        // "&Leitor": the dialog shows the open port's settings; its choice is taken and the port reopened.
        ModalScript dialogo;
        // The two hooks serve the two clicks on B_Leitor in order: the first changes the settings
        // of a working port, the second names a device that does not exist.
        dialogo.then([&](QDialog &d) {
            // A cast to a reference throws if some other dialog came up, instead of letting the
            // next lines work on the wrong type.
            auto &f = dynamic_cast<TF_ConfiguraPorta &>(d);
            // The port must already be closed while its settings are being edited, although it
            // still keeps the name that the dialog displays.
            EXPECT_FALSE(m.ComPortLeitor->isOpen());
            EXPECT_EQ(f.cbPorta->currentText(), m.ComPortLeitor->portName());
            EXPECT_EQ(f.cbVelocidade->currentText(), "9600");
            f.cbVelocidade->setCurrentText("19200");
            // Entry 1 of the parity list is the even parity checked on the reopened port; the row
            // in the table had 'Nenhum'.
            f.cbParidade->SetItemIndex(1);
            f.SpeedButton2->Click();
        });
        // A port that cannot be opened: nothing is said, the lamps go out.
        dialogo.then([&](QDialog &d) {
            auto &f = dynamic_cast<TF_ConfiguraPorta &>(d);
            f.cbPorta->setCurrentText("/dev/orvik-sem-porta");
            f.SpeedButton2->Click();
        });
        // Cleared once for both clicks, so the emptiness checked at the end covers the successful
        // reopening as well as the failed one.
        mensagens.clear();
        usuario([&] { m.B_Leitor->Click(); });
        EXPECT_TRUE(m.ComPortLeitor->isOpen());
        EXPECT_EQ(m.ComPortLeitor->baudRate(), 19200);
        EXPECT_EQ(m.ComPortLeitor->parity(), QSerialPort::EvenParity);
        EXPECT_EQ(m.lblCodBarHSBC->text().toStdString(), "Leitor CodBar ativado");
        usuario([&] { m.B_Leitor->Click(); });
        EXPECT_FALSE(m.ComPortLeitor->isOpen());
        EXPECT_TRUE(mensagens.shown().empty());
        for (QLabel *l : {m.lblCodBarBrd, m.lblCodBarHSBC, m.lblCodBarBrasil, m.LblCodBarSicoob})
            EXPECT_EQ(l->text().toStdString(), "Leitor CodBar desativado") << l->objectName().toStdString();
        EXPECT_FALSE(m.ComLed1->State());
    });
    struct Caso {
        int id;
        const char *campo;   // the field that takes the scan
    } const casos[] = {{41, "edtCodBarSantander"}, {42, "ed_Codigo_Barra"}};
    // Here the packet handler is called directly, without the terminal. The two instructions
    // differ in bank and form, and with them in the edit box that must receive the trimmed "123".
    for (const Caso &c : casos)
        editor(c.id, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
            usuario([&] { m.ComDataPacketLeitorPacket(" 123 "); });
            auto *campo = m.findChild<QLineEdit *>(QLatin1String(c.campo));
            ASSERT_TRUE(campo) << c.campo;
            EXPECT_EQ(campo->text().toStdString(), "123") << c.campo;
            payables::testing::foto(m, QStringLiteral("modalidade_leitor_") + QString::number(c.id));
        });
    editor(43, [&](TF_Titulo_Pagar_Detalhe_Modalidade &m) {
        mensagens.clear();
        // Instruction 43 was stored without a bank, so there is no page to choose a field from and
        // the scan has to end in a message.
        usuario([&] { m.ComDataPacketLeitorPacket("123"); });
        ASSERT_TRUE(mensagens.last());
        EXPECT_EQ(mensagens.last()->text.toStdString(), "Atenção!\nInforme o Banco da Modalidade para Ler o Codbar!");
    });
    ::close(mestre);
    ::close(escravo);
}
