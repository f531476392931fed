// The advance receipt over the rows its caller sets: two copies with their
// marks, the order company's name, city and logo, the amount in figures and
// in words, the owner's data; a company without logo prints none; two
// receipts in a row each read the logo.
#include "NotasTestSupport.h"

#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/report/ReportPages.h"
#include "notes_in/U_RAdiantamentoRecibo.h"

#include <QBuffer>
#include <QImage>

using namespace orvik;

namespace {

class ReciboTest : public notas_teste::NotasTest {
protected:
    void SetUp() override
    {
        NotasTest::SetUp();
        QImage logo(8, 8, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        logo.save(&buffer, "PNG");
        exec("UPDATE orvik_fis.empresa SET cidade = 'Campo Grande', logotipo = decode('" + QString::fromLatin1(png.toHex()) +
             "', 'hex') WHERE codigo_empresa = 2");
        empresa.SQL.SetText("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, 'Rua Um 10' \"Filial\", CIDADE || '-79000-000' "
                            "\"Endereço\", CIDADE, '(67) 3333-0000' FAX, '28.111.222-3' INSCRICAO_ESTADUAL, "
                            "'12.345.678/0001-95' CGC FROM ORVIK_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E");
        adiantamento.SQL.SetText("SELECT CAST(1500.25 AS NUMERIC(15,2)) \"Valor\"");
        ordem.SQL.SetText("SELECT 'João Pecuarista' \"Pecuarista\", '123456' RG_INSCRICAO, 'MS' UF, "
                          "'Aquidauana' \"Cidade\", 'Fazenda Boa Vista' \"Propriedade Rural\", "
                          "'123.456.789-09' CPF_CNPJ, '17 de Dezembro de 2026' \"Emissão\"");
        adiantamento.Open();
        ordem.Open();
    }

    // Texts and pictures of the receipt of company `codigo`.
    std::pair<QStringList, int> imprime(int codigo)
    {
        empresa.Close();
        empresa.ParamByName("E").SetAsInteger(codigo);
        empresa.Open();
        TF_RAdiantamentoRecibo recibo;
        recibo.Q_Empresa = &empresa;
        recibo.Q_Adiantamento = &adiantamento;
        recibo.Q_OrdemCompra = &ordem;
        const auto paginas = recibo.Monta()->Prepare();
        QStringList textos;
        int imagens = 0;
        for (int i = 0; i < paginas->PageCount(); ++i) {
            textos << paginas->PageTexts(i);
            for (const report::PageItem &item : paginas->ReadPage(i).items)
                imagens += item.kind == report::PageItem::Image;
        }
        EXPECT_EQ(paginas->PageCount(), 1);
        return {textos, imagens};
    }

    Query empresa, adiantamento, ordem;
};

TEST_F(ReciboTest, TwoCopiesOfTheOrderCompany)
{
    const auto [textos, imagens] = imprime(2);
    for (const char *uma : {"1ª Via", "2ª Via", "Cópia"})
        EXPECT_EQ(textos.count(QString::fromUtf8(uma)), 1) << uma;
    for (const char *duas : {"Campo Grande, ", "(MIL E QUINHENTOS REAIS E VINTE E CINCO CENTAVOS)", "123456", "MS",
                             "Fazenda Boa Vista", "123.456.789-09", "17 de Dezembro de 2026"})
        EXPECT_EQ(textos.count(QString::fromUtf8(duas)), 2) << duas;
    EXPECT_EQ(textos.count(QStringLiteral("1.500,25")), 4);
    EXPECT_EQ(textos.count(QString::fromUtf8("Frigorífico Filial")), 4);
    EXPECT_EQ(textos.count(QString::fromUtf8("João Pecuarista")), 4);
    EXPECT_EQ(imagens, 2) << "the order company's logo in each copy";
    // The next receipt reads the logo again; a company without one prints none.
    EXPECT_EQ(imprime(2).second, 2);
    EXPECT_EQ(imprime(1).second, 0);
}

} // namespace
