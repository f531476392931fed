// The boleto layout: free field and nosso-número digit by bank, barcode and
// typeable line that the framework's checks accept and that match each other,
// the due-date factor, and the PDF of receipt and slip.
#include "framework/routines/Rotinas.h"
#include "receivables/boleto/LayoutBoleto.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using receivables::boleto::TLayoutBoleto;

namespace {

TLayoutBoleto boleto(const QString &banco)
{
    TLayoutBoleto b;
    b.Cedente.CodigoBanco = banco;
    b.Cedente.Nome = "Frigorífico Um";
    b.Cedente.CodigoCedente = "1234567";
    b.Cedente.DigitoCodigoCedente = "8";
    b.Cedente.ContaBancaria.CodigoAgencia = "1234";
    b.Cedente.ContaBancaria.NumeroConta = "56789";
    b.Cedente.ContaBancaria.DigitoConta = "0";
    b.Carteira = "09";
    b.NossoNumero = "123";
    b.DataVencimento = QDate(2027, 3, 15);
    b.ValorDocumento = 1234.56;
    b.NumeroDocumento = "NF 500/1";
    return b;
}

// The boleto against what a worked example prints; a null value is one the
// example does not show.
void confereExemplo(TLayoutBoleto &b, const char *digito, const char *livre, const char *barras, const char *linha)
{
    if (digito) {
        EXPECT_EQ(b.DigitoNossoNumero(), digito);
    }
    if (livre) {
        EXPECT_EQ(b.CampoLivre(), livre);
    }
    if (barras) {
        EXPECT_EQ(b.CodigoBarras(), barras);
    }
    if (linha) {
        EXPECT_EQ(b.LinhaDigitavel(), linha);
    }
}

TEST(LayoutBoleto, DueDateFactor)
{
    const struct {
        QDate vencimento;
        const char *fator;
    } casos[] = {
        {QDate(1997, 10, 7), "0000"}, {QDate(2000, 7, 3), "1000"}, {QDate(2025, 2, 21), "9999"},
        {QDate(2025, 2, 22), "1000"}, {QDate(), "0000"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(receivables::boleto::FatorVencimento(c.vencimento), c.fator) << c.vencimento.toString().toStdString();
}

TEST(LayoutBoleto, EveryBankRuleGivesACheckedBarcodeAndItsTypeableLine)
{
    const struct {
        const char *banco;
        const char *convenio;
        const char *nossoNumero;
        const char *regra;
    } casos[] = {
        {"001", "1234567", "12345670000000123", "Banco do Brasil"},
        {"001", "123456", "123", "Banco do Brasil"},
        {"033", "", "123", "Santander"},
        {"237", "", "123", "Bradesco"},
        {"341", "", "123", "Itaú"},
        {"756", "", "123", "Sicoob"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.banco) + " " + c.convenio);
        TLayoutBoleto b = boleto(c.banco);
        b.Cedente.CodigoConvenio = c.convenio;
        b.NossoNumero = c.nossoNumero;
        if (QString::fromLatin1(c.banco) == "756")
            b.Cedente.CodigoCedente = "123456";   // with its digit, the 7 the layout has
        EXPECT_STREQ(b.Regra().Nome, c.regra);
        const QString barras = b.CodigoBarras();
        const QString linha = b.LinhaDigitavel();
        ASSERT_EQ(barras.size(), 44);
        ASSERT_EQ(linha.size(), 47);
        EXPECT_TRUE(::ValidaCodigoBarrasBoleto(barras)) << barras.toStdString();
        EXPECT_TRUE(::ValidaLinhaDigitavel(linha)) << linha.toStdString();
        // The line is the barcode rearranged: bank and currency, free field, digit, factor and value.
        EXPECT_EQ(linha.left(4) + linha.mid(32, 15) + linha.mid(4, 5) + linha.mid(10, 10) + linha.mid(21, 10),
                  barras.left(4) + barras.mid(4, 15) + barras.mid(19));
        EXPECT_EQ(barras.left(3), c.banco);
        EXPECT_EQ(barras.mid(9, 10), "0000123456");
    }
}

// Banco do Brasil builds its nosso número from the agreement and the title's
// sequence, by agreement length. Sources of the expected values: the free
// field positions 20-44 and the nosso-número composition per agreement length
// are those of Banco do Brasil's "Especificações Técnicas para Confecção de
// Boleto de Cobrança" (agreement 4: CCCCNNNNNNN-X; agreement 6: CCCCCCNNNNN-X,
// both followed in the free field by agency 4, account 8 and portfolio 2;
// agreement 7: "000000" + CCCCCCCNNNNNNNNNN + portfolio; its annex 5: agreement
// 6 + a 17-digit nosso número without digit + "21" at positions 43-44).
// "75757570001000001" is the 7-digit agreement example of the cooperative
// manual for Banco do Brasil correspondents (agreement 7575757, sequence
// 0001000001); "0000003128557000000120117" is the free field the bank expects
// for the demo's account (agreement 3128557, portfolio 17, sequence 1201). The
// check digits (modulo 11, weights 9 to 2 from the right, 10 = "X") and the
// lines were worked out by hand from those rules, for a due date of 15/03/2027
// (factor 1751) and 1.234,56.
TEST(LayoutBoleto, BancoDoBrasilNossoNumeroAndFreeFieldByAgreementLength)
{
    const struct {
        const char *convenio, *carteira, *numero;
        const char *nossoNumero, *livre, *linha;
    } casos[] = {
        {"3128557", "17", "1201", "31285570000001201", "0000003128557000000120117",
         "00190000090312855700000001201177717510000123456"},
        {"7575757", "18", "1000001", "75757570001000001", "0000007575757000100000118", nullptr},
        // Already carrying the agreement: kept.
        {"7575757", "18", "75757570001000001", "75757570001000001", "0000007575757000100000118", nullptr},
        {"123456", "09", "123", "12345600123-4", "1234560012312340005678909",
         "00191234546001231234800056789092917510000123456"},
        // A sequence past 5 digits: the 17 free positions, not a cut number.
        {"123456", "18", "123456", "00000000000123456", "1234560000000000012345621",
         "00191234546000000000400123456212717510000123456"},
        {"1234", "09", "123", "12340000123-9", "1234000012312340005678909",
         "00191234050001231234400056789092317510000123456"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.convenio) + " " + c.numero);
        TLayoutBoleto b = boleto("001");
        b.Cedente.CodigoConvenio = c.convenio;
        b.Carteira = c.carteira;
        b.NossoNumero = c.numero;
        EXPECT_EQ(b.NossoNumeroImpresso(), c.nossoNumero);
        EXPECT_EQ(b.CampoLivre(), c.livre);
        EXPECT_EQ(b.CodigoBarras().mid(19), c.livre);
        EXPECT_TRUE(::ValidaCodigoBarrasBoleto(b.CodigoBarras()));
        if (c.linha) {
            EXPECT_EQ(b.LinhaDigitavel(), c.linha);
        }
    }
    // What the bank cannot read is refused: an agreement of another length,
    // a sequence longer than the agreement leaves room for.
    for (const auto &[convenio, numero] : {std::pair{"12345", "1"}, std::pair{"1234", "12345678"},
                                           std::pair{"1234567", "12345678901"}}) {
        TLayoutBoleto b = boleto("001");
        b.Cedente.CodigoConvenio = convenio;
        b.NossoNumero = numero;
        EXPECT_THROW(b.CampoLivre(), std::exception) << convenio << " " << numero;
    }
}

// Caixa (SIGCB), Sicredi and Banrisul. Sources: the free field positions are those of
// Caixa's "Especificação do Código de Barras para Boletos de Cobrança Sem
// Registro e Registrada no SIGCB" (67.119: beneficiary 6 and its digit, nosso
// número 3-5, constant 1 = collection kind, nosso número 6-8, constant 2 =
// issuer 4, nosso número 9-17, modulo-11 digit that admits 0) and of Sicredi's
// "Manual para Cedentes - Cobrança" (kind 1/3, portfolio 1, nosso número
// YYBNNNNN and its digit over cooperative, post, beneficiary and number,
// cooperative 4, post 2, beneficiary 5, value flag, "0", modulo-11 digit); the
// values were worked out by hand from those positions for 15/03/2027 and
// 1.234,56 (no worked example of either manual could be reached). A bank with
// no layout here is refused by name.
TEST(LayoutBoleto, CaixaSicrediBanrisulAndBanksWithoutLayout)
{
    const struct {
        const char *banco;
        int registrada;
        const char *nossoNumero, *digito, *livre, *linha, *bancoImpresso;
    } casos[] = {
        {"104", 1, "14000000000000123", "1", "1234560000100040000001230",
         "10491234566000010004400000012302117510000123456", "104-0"},
        {"104", 0, "24000000000000123", "0", "1234560000200040000001234",
         "10491234566000020004200000012344717510000123456", "104-0"},
        {"748", 1, "27200123", "5", "1127200123501000212345107",
         "74891127270012350100902123451078417510000123456", "748-X"},
        {"748", 0, "27200123", "5", "3127200123501000212345100",
         "74893127230012350100902123451003317510000123456", "748-X"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.banco) + " " + std::to_string(c.registrada));
        TLayoutBoleto b = boleto(c.banco);
        b.CobrancaRegistrada = c.registrada;
        b.Cedente.CodigoCedente = QString::fromLatin1(c.banco) == "104" ? "123456" : "12345";
        b.Cedente.DigitoCodigoCedente = "0";
        b.Cedente.ContaBancaria.CodigoAgencia = "0100";
        b.Cedente.ContaBancaria.PostoAgencia = "02";
        b.DataDocumento = QDate(2027, 1, 10);
        b.NossoNumero = "123";
        EXPECT_EQ(b.NossoNumeroBanco(), c.nossoNumero);
        EXPECT_EQ(b.DigitoNossoNumero(), c.digito);
        EXPECT_EQ(b.CampoLivre(), c.livre);
        EXPECT_EQ(b.LinhaDigitavel(), c.linha);
        EXPECT_TRUE(::ValidaCodigoBarrasBoleto(b.CodigoBarras()));
        EXPECT_EQ(b.BancoComDigito(), c.bancoImpresso);
    }
    // Banrisul. Source of the positions: the Banrisul collection layout as
    // published in a vendor's boleto set-up page ("2", "1", agency 4,
    // beneficiary 7, nosso número 8, "40", first control digit modulo 10,
    // second modulo 11); its example's digits are placeholders, so the two
    // control digits here were worked out by hand by the bank's "número de
    // controle" rule (modulo 10, then modulo 11 weights 2 to 7 over the number
    // and the first digit, a remainder of 1 moving the first digit on).
    // The last four are published examples of brcobranca's test suite
    // (agency, beneficiary code, nosso número, due date and value as it
    // states them; no Banrisul worked example with real digits could be
    // reached); a null value: the example does not give it.
    const QDate v(2027, 3, 15);
    const struct {
        const char *agencia, *codigo, *numero;
        QDate vencimento;
        double valor;
        const char *digito, *livre, *barras, *linha;
    } banrisul[] = {
        {"1234", "1234567", "123", v, 1234.56, "00", "2112341234567000001234013", nullptr,
         "04192112304123456700000012340139217510000123456"},
        {"0100", "0012345", "12345678", v, 1234.56, "25", "2101000012345123456784074", nullptr,
         "04192101090001234512034567840748617510000123456"},
        {"1102", "9000150", "22832563", QDate(2015, 6, 26), 1278.90, "51", nullptr,
         "04191647100001278902111029000150228325634059", "04192111072900015022683256340593164710000127890"},
        {"1102", "9000150", "00009274", QDate(2000, 7, 4), 550.00, "22", nullptr,
         "04194100100000550002111029000150000092744028", "04192111072900015000200927440289410010000055000"},
        {"1102", "9000150", "00009194", QDate(2000, 7, 4), 550.00, "38", nullptr,
         "04198100100000550002111029000150000091944023", "04192111072900015000200919440230810010000055000"},
        {"0016", "0164640", "03408099", QDate(2017, 1, 12), 1216.00, nullptr, nullptr,
         "04192703700001216002100160164640034080994027", "04192100186016464003340809940279270370000121600"},
    };
    for (const auto &c : banrisul) {
        SCOPED_TRACE(c.numero);
        TLayoutBoleto b = boleto("041");
        b.Cedente.ContaBancaria.CodigoAgencia = c.agencia;
        b.Cedente.CodigoCedente = c.codigo;
        b.NossoNumero = c.numero;
        b.DataVencimento = c.vencimento;
        b.ValorDocumento = c.valor;
        confereExemplo(b, c.digito, c.livre, c.barras, c.linha);
        EXPECT_TRUE(::ValidaCodigoBarrasBoleto(b.CodigoBarras()));
        EXPECT_EQ(b.BancoComDigito(), "041-8");
    }
    // A code the field has no room for is refused, not cut into another
    // beneficiary's (Sicoob: the code with its digit in 7; the bank moves
    // longer codes to another layout).
    for (const auto &[banco, codigo] : {std::pair{"104", "1234567"}, std::pair{"748", "123456"},
                                        std::pair{"041", "12345678"}, std::pair{"756", "1234567"}}) {
        TLayoutBoleto b = boleto(banco);
        b.Cedente.CodigoCedente = codigo;
        EXPECT_THROW(b.CampoLivre(), std::exception) << banco;
    }
    for (const char *banco : {"453", "999"}) {
        TLayoutBoleto b = boleto(banco);
        try {
            b.CodigoBarras();
            ADD_FAILURE() << banco << " gave a barcode";
        } catch (const std::exception &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("O banco %1 não tem leiaute").arg(banco)))
                << e.what();
        }
    }
}

// The worked examples the banks publish, each boleto laid out from the data
// of its example and checked against the values the example prints (a null
// value: the example does not give it). Sources:
// - 001: the example of Banco do Brasil's "Especificações Técnicas para
//   Confecção de Boleto de Cobrança do Banco do Brasil" (agreement 050094,
//   nosso número 05009401448-1, agency 1606, account 06809350, portfolio 31,
//   R$ 1,00 due 31/12/2007), as its barcode and line are quoted in public
//   boleto-reader fixtures;
// - 033: Santander's "Código de Barras - Cobrança" (v34 to v36): beneficiary
//   code 0282033, nosso número 566612457800-2, portfolio 101, R$ 273,71 due
//   15/05/2003 (factor 2046), its barcode and the check digits of the three
//   line fields;
// - 237: Bradesco's "Layout da Cobrança" (4008-524-0121): the line of agency
//   0031, portfolio 04, nosso número 00317720028, account 95279, factor 1001
//   and no value;
// - 341: Itaú's "Cobrança CNAB 400" annexes 2 and 4: agency 0057, account
//   12345, portfolio 110, nosso número 12345678 (DAC 8), R$ 123,45 factor 1667;
// - 104: Caixa's SIGCB collection layout (67.119) annex III: beneficiary 005507-7,
//   nosso número 14 222333777777777, R$ 321,12 factor 3242; annex IV: the
//   digit of nosso número 14000000000000019 (7);
// - 748: Sicredi's developer documentation: the nosso-número digit of
//   cooperative 0165, post 02, beneficiary 00623, 07/2/00003 (1), the free
//   field of item 10.4 (digit 8), and the barcode and line of the collection
//   service's sample reply (cooperative 0512, post 03, beneficiary 15335,
//   nosso número 25/1/00614-2, R$ 99,90 factor 8864);
// - 756: Sicoob's "Especificações do Boleto": the nosso-número digit of
//   cooperative 0001, client 0000000019, number 0000021 (constant 3197: 8).
// Lines the example does not print are not made up here.
TEST(LayoutBoleto, PublishedExamplesOfEachBank)
{
    const struct {
        const char *fonte, *banco, *agencia, *conta, *codigo, *digitoCodigo, *convenio, *posto, *carteira, *numero;
        QDate vencimento;
        double valor;
        const char *digito, *livre, *barras, *linha;
    } casos[] = {
        {"Banco do Brasil, agreement of 6", "001", "1606", "06809350", "", "", "050094", "", "31", "1448",
         QDate(2007, 12, 31), 1.00, "1", "0500940144816060680935031", "00193373700000001000500940144816060680935031",
         "00190500954014481606906809350314337370000000100"},
        {"Santander", "033", "", "", "0282033", "", "", "", "101", "566612457800", QDate(2003, 5, 15), 273.71, "2",
         "9028203356661245780020101", "03398204600000273719028203356661245780020101",
         "03399028270335666124357800201014820460000027371"},
        {"Bradesco", "237", "0031", "95279", "", "", "", "", "04", "00317720028", QDate(2000, 7, 4), 0, nullptr,
         "0031040031772002800952790", nullptr, "23790031024003177200328009527905710010000000000"},
        {"Itaú", "341", "0057", "12345", "", "", "", "", "110", "12345678", QDate(2002, 5, 1), 123.45, "8",
         "1101234567880057123457000", "34196166700000123451101234567880057123457000",
         "34191101213456788005871234570001616670000012345"},
        {"Caixa", "104", "", "", "005507", "7", "", "", "", "14222333777777777", QDate(2006, 8, 23), 321.12, nullptr,
         "0055077222133347777777771", "10494324200000321120055077222133347777777771", nullptr},
        {"Caixa, digit", "104", "", "", "005507", "7", "", "", "", "14000000000000019", QDate(2027, 3, 15), 10, "7",
         nullptr, nullptr, nullptr},
        {"Sicredi, digit", "748", "0165", "", "00623", "", "", "02", "", "07200003", QDate(2027, 3, 15), 10, "1",
         "1107200003101650200623108", nullptr, nullptr},
        {"Sicredi, service reply", "748", "0512", "", "15335", "", "", "03", "", "25100614", QDate(2022, 1, 13),
         99.90, "2", "1125100614205120315335103", "74891886400000099901125100614205120315335103",
         "74891125110061420512803153351030188640000009990"},
        {"Sicoob", "756", "0001", "", "1", "9", "", "", "1", "21", QDate(2027, 3, 15), 10, "8", nullptr, nullptr,
         nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.fonte);
        TLayoutBoleto b = boleto(c.banco);
        b.Cedente.ContaBancaria.CodigoAgencia = c.agencia;
        b.Cedente.ContaBancaria.NumeroConta = c.conta;
        b.Cedente.ContaBancaria.PostoAgencia = c.posto;
        b.Cedente.CodigoCedente = c.codigo;
        b.Cedente.DigitoCodigoCedente = c.digitoCodigo;
        b.Cedente.CodigoConvenio = c.convenio;
        b.Carteira = c.carteira;
        b.NossoNumero = c.numero;
        b.DataVencimento = c.vencimento;
        b.ValorDocumento = c.valor;
        confereExemplo(b, c.digito, c.livre, c.barras, c.linha);
    }
}

// Safra, HSBC (CSB and CNR), BRB, and the one layout of Daycoval, Fibra, ABC
// Brasil, Industrial and Pine. Sources of the positions: Safra's registered
// collection barcode ("7", agency 5, account 9, nosso número 9, "2"), HSBC's
// CSB (nosso número 11, agency 4, account 7, "00", "1") and CNR layouts
// (beneficiary 7, number 13, Julian due date 4, "2"; nosso número digits
// modulo 11, identifier 4, modulo 11 of the sum with the code and DDMMYY),
// BRB's "chave ASBACE" ("000", agency 3, account 7, category 1, sequence 6,
// "070", two control digits) and the operation banks' field (agency 4,
// portfolio 3, operation 7, nosso número 10, modulo-10 digit of agency,
// portfolio and nosso número), as the open-source boleto libraries ACBr and
// brcobranca lay them out. The published examples below are those of
// brcobranca's test suite (its inputs restated here); no bank's own worked
// example could be reached. The rest were worked out by hand from the
// positions for 15/03/2027 (factor 1751) and 1.234,56, and checked with a
// separate script that reproduces the published examples.
TEST(LayoutBoleto, SafraHsbcBrbAndTheOperationBanks)
{
    struct Caso {
        const char *banco;
        int registrada;
        const char *agencia, *digitoAgencia, *conta, *digitoConta, *codigo, *convenio, *carteira, *numero;
        QDate vencimento;
        double valor;
        const char *nossoNumero, *livre, *barras, *linha;
    };
    const Caso publicados[] = {
        {"422", 1, "0040", "0", "00027824", "7", "", "", "", "26173001", QDate(2025, 2, 23), 180.84, "26173001-1",
         "7004000002782472617300112", "42296100100000180847004000002782472617300112",
         "42297004080000278247226173001129610010000018084"},
        {"422", 1, "1150", "0", "00627672", "9", "", "", "", "50153004", QDate(2016, 3, 30), 5543.05, "50153004-5",
         "7115000062767295015300452", "42291674900005543057115000062767295015300452",
         "42297115040006276729850153004523167490000554305"},
        {"399", 0, "4042", "", "", "", "1122334", "", "CNR", "12345678", QDate(2009, 4, 8), 2952.95, nullptr,
         "1122334000001234567809892", "39998420100002952951122334000001234567809892",
         "39991122323400000123945678098927842010000295295"},
        {"399", 0, "1234", "", "", "", "0016324", "", "CNR", "07778899", QDate(2004, 9, 3), 934.23, nullptr,
         "0016324000000777889924742", "39993252300000934230016324000000777889924742",
         "39990016332400000077878899247429325230000093423"},
        {"399", 0, "4042", "", "", "", "351202", "", "CNR", "39104766", QDate(2000, 7, 4), 0, "0000039104766-340",
         nullptr, nullptr, nullptr},
        {"399", 0, "4042", "", "", "", "351202", "", "CNR", "39104766", QDate(2009, 4, 3), 0, "0000039104766-346",
         nullptr, nullptr, nullptr},
        {"399", 0, "4042", "", "", "", "1122334", "", "CNR", "12345678", QDate(2000, 7, 9), 0, "0000012345678-942",
         nullptr, nullptr, nullptr},
        {"070", 1, "082", "", "000052", "8", "", "", "2", "1", QDate(2015, 4, 30), 10.00, "200000107013",
         "0000820000528200000107013", nullptr, "07090000872000052820600001070135964140000001000"},
    };
    const QDate v(2027, 3, 15);
    const Caso aMao[] = {
        {"422", 1, "1234", "5", "56789", "0", "", "", "", "123", v, 1234.56, "123-6", "7123450005678900000012362",
         nullptr, "42297123465000567890400000123620217510000123456"},
        {"399", 1, "1234", "", "56789", "05", "", "", "CSB", "1234500001", v, 1234.56, "1234500001-0",
         "1234500001012345678905001", nullptr, "39991234520000101234356789050012417510000123456"},
        {"399", 0, "1234", "", "", "", "1234567", "", "CNR", "123", v, 1234.56, "0000000000123-648",
         "1234567000000000012307472", nullptr, "39991234526700000000900123074726617510000123456"},
        {"070", 1, "123", "", "56789", "0", "", "", "2", "123", v, 1234.56, "200012307043",
         "0001230567890200012307043", nullptr, "07090001293056789020400123070435817510000123456"},
        {"707", 1, "1234", "", "", "", "", "7654321", "121", "123", v, 1234.56, "123-0", "1234121765432100000001230",
         "70798175100001234561234121765432100000001230", "70791234152176543210500000012302817510000123456"},
        {"224", 1, "1234", "", "", "", "", "7654321", "110", "123", v, 1234.56, "123-3", "1234110765432100000001233",
         "22499175100001234561234110765432100000001233", "22491234111076543210800000012336917510000123456"},
        {"246", 1, "0001", "", "", "", "", "1234567", "121", "9876543210", v, 1234.56, "9876543210-6",
         "0001121123456798765432106", "24696175100001234560001121123456798765432106",
         "24690001172112345679687654321063617510000123456"},
        {"604", 1, "1234", "", "", "", "", "7654321", "121", "123", v, 1234.56, "123-0", "1234121765432100000001230",
         "60497175100001234561234121765432100000001230", "60491234142176543210500000012302717510000123456"},
        {"643", 1, "0001", "", "", "", "", "1234567", "121", "9876543210", v, 1234.56, "9876543210-6",
         "0001121123456798765432106", "64397175100001234560001121123456798765432106",
         "64390001152112345679687654321063717510000123456"},
    };
    const std::map<QString, QString> impresso{{"422", "422-7"}, {"399", "399-9"}, {"070", "070-1"},
                                              {"707", "707-2"}, {"224", "224-0"}, {"246", "246-1"},
                                              {"604", "604-1"}, {"643", "643-2"}};
    auto monta = [](const Caso &c) {
        TLayoutBoleto b = boleto(c.banco);
        b.CobrancaRegistrada = c.registrada;
        b.Cedente.ContaBancaria.CodigoAgencia = c.agencia;
        b.Cedente.ContaBancaria.DigitoAgencia = c.digitoAgencia;
        b.Cedente.ContaBancaria.NumeroConta = c.conta;
        b.Cedente.ContaBancaria.DigitoConta = c.digitoConta;
        b.Cedente.CodigoCedente = c.codigo;
        b.Cedente.CodigoConvenio = c.convenio;
        b.Carteira = c.carteira;
        b.NossoNumero = c.numero;
        b.DataVencimento = c.vencimento;
        b.ValorDocumento = c.valor;
        return b;
    };
    auto confere = [&](const Caso &c) {
        SCOPED_TRACE(std::string(c.banco) + " " + c.numero + " " + c.vencimento.toString().toStdString());
        const TLayoutBoleto b = monta(c);
        if (c.nossoNumero) {
            EXPECT_EQ(b.NossoNumeroImpresso(), c.nossoNumero);
        }
        if (!c.livre)
            return;
        EXPECT_EQ(b.CampoLivre(), c.livre);
        if (c.barras) {
            EXPECT_EQ(b.CodigoBarras(), c.barras);
        }
        EXPECT_EQ(b.LinhaDigitavel(), c.linha);
        EXPECT_TRUE(::ValidaCodigoBarrasBoleto(b.CodigoBarras()));
        EXPECT_TRUE(::ValidaLinhaDigitavel(b.LinhaDigitavel()));
        EXPECT_EQ(b.BancoComDigito(), impresso.at(c.banco));
    };
    for (const Caso &c : publicados)
        confere(c);
    for (const Caso &c : aMao)
        confere(c);

    // HSBC CNR with identifier 5 (not tied to the due date): the second digit
    // leaves the date out.
    TLayoutBoleto cnr = monta(aMao[2]);
    cnr.TipoIdentificadorBoleto = "5";
    EXPECT_EQ(cnr.NossoNumeroImpresso(), "0000000000123-657");

    // What the bank cannot read is refused, not cut or made up: an
    // unregistered Safra boleto, an operation bank without operation, and
    // codes longer than their positions.
    const struct {
        const char *oque;
        int base;
        void (*muda)(Caso &);
    } recusas[] = {
        {"Safra sem registro", 0, [](Caso &c) { c.registrada = 0; }},
        {"número CSB de 11 dígitos", 1, [](Caso &c) { c.numero = "12345678901"; }},
        {"código HSBC de 8 dígitos", 2, [](Caso &c) { c.codigo = "12345678"; }},
        {"agência BRB de 4 dígitos", 3, [](Caso &c) { c.agencia = "1234"; }},
        {"sequência BRB de 7 dígitos", 3, [](Caso &c) { c.numero = "1234567"; }},
        {"sem operação", 4, [](Caso &c) { c.convenio = ""; }},
        {"operação de 8 dígitos", 5, [](Caso &c) { c.convenio = "12345678"; }},
    };
    for (const auto &r : recusas) {
        Caso c = aMao[r.base];
        r.muda(c);
        EXPECT_THROW(monta(c).CampoLivre(), std::exception) << r.oque;
    }
}

TEST(LayoutBoleto, NossoNumeroCheckDigits)
{
    // Bradesco's modulo 11 base 7 over portfolio and number: 0 is "0", 1 is
    // "P" (the three examples of Bradesco's "Layout da Cobrança").
    TLayoutBoleto b = boleto("237");
    b.Carteira = "19";
    b.NossoNumero = "00000000002";
    EXPECT_EQ(b.DigitoNossoNumero(), "8");
    EXPECT_EQ(b.NossoNumeroImpresso(), "00000000002-8");
    b.NossoNumero = "00000000006";   // remainder 0
    EXPECT_EQ(b.DigitoNossoNumero(), "0");
    b.NossoNumero = "00000000001";   // remainder 1
    EXPECT_EQ(b.DigitoNossoNumero(), "P");
    // A value beyond the barcode's ten digits is refused, not cut.
    TLayoutBoleto grande = boleto("237");
    grande.ValorDocumento = 1e9;
    EXPECT_THROW(grande.CodigoBarras(), std::exception);
}

TEST(LayoutBoleto, PdfHoldsReceiptSlipAndLines)
{
    QTemporaryDir pasta;
    TLayoutBoleto b = boleto("237");
    b.Sacado.Nome = "Açougue Central Ltda";
    b.Sacado.NumeroCPFCGC = "012345678000190";
    b.LocalPagamento = "Pagável em qualquer banco";
    b.Instrucoes = {"  ", "Após o vencimento cobrar multa de 2,50. " + QString(80, u'x')};
    const TLayoutBoleto::Arquivo a = b.GeraPdf(pasta.path());
    EXPECT_TRUE(a.Caminho.startsWith(pasta.path()));
    EXPECT_FALSE(a.Caminho.mid(pasta.path().size() + 1).contains('/'));   // "NF 500/1" stays in the folder
    ASSERT_EQ(a.Instrucoes.size(), 3);   // the blank entry and the long one wrapped in two
    EXPECT_TRUE(a.Instrucoes.at(0).isEmpty());
    QProcess texto;
    texto.start("pdftotext", {a.Caminho, "-"});
    ASSERT_TRUE(texto.waitForFinished(20000));
    const QString conteudo = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(conteudo.contains("Açougue Central Ltda")) << conteudo.toStdString();
    EXPECT_TRUE(conteudo.contains("1.234,56"));
    EXPECT_TRUE(conteudo.contains(b.LinhaDigitavelFormatada()));
    EXPECT_TRUE(conteudo.contains("Recibo do Pagador"));
    EXPECT_TRUE(conteudo.contains("237-2"));
}

} // namespace
