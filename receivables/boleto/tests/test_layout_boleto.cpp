// The boleto layout: free field and nosso-número digit by bank, barcode and
// typeable line that the framework's checks accept and that match each other,
// the due-date factor, and the PDF of receipt and slip.
#include "framework/routines/Rotinas.h"
#include "receivables/boleto/LayoutBoleto.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
        {"422", "", "123", "Regra genérica"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.banco) + " " + c.convenio);
        TLayoutBoleto b = boleto(c.banco);
        b.Cedente.CodigoConvenio = c.convenio;
        b.NossoNumero = c.nossoNumero;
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

TEST(LayoutBoleto, NossoNumeroCheckDigits)
{
    // Bradesco's modulo 11 base 7 over portfolio and number: 0 is "0", 1 is "P".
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
