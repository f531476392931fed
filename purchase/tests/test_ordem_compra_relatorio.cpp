// The printed purchase order and the approval attachment: the order's items
// and totals, the advances only when there are any, the justification block
// only when given, an order without items printing no rows, and the mail
// settings the order e-mail reads from the same query.
#include "OrdemCompraFixture.h"
#include "framework/testing/Pictures.h"

#include "framework/report/Report.h"
#include "framework/report/ReportPages.h"
#include "framework/report/tests/ReportTestUtil.h"
#include "purchase/OrdemCompraRelatorio.h"

using namespace orvik;
using purchase::testing::OrdemCompraFixture;

namespace {

// Sets up three purchase orders in the database and checks which texts their printed report and
// approval attachment contain. Each test first opens an order with AbreRelatorio, which fills
// Q_Relatorio, and then builds a layout from that data with MontaRelatorio or MontaAnexo. The
// result is read back either as page texts or from an exported PDF. Order 1 has items, advances
// and a justification, order 2 has a single item, and order 3 has neither items nor advances, so
// presence and absence are checked on the same seed.
class RelatorioTest : public OrdemCompraFixture {
protected:
    void SetUp() override
    {
        // Must run first: the UPDATEs below change only rows that already exist, and with none
        // they would succeed silently.
        OrdemCompraFixture::SetUp();
        exec(R"SQL(
UPDATE orvik_fis.empresa SET cgc = '12345678000195', inscricao_estadual = '28.345.678-1', endereco = 'Rodovia BR-163',
       numero = 'km 12', cidade = 'Campo Grande', fone = '(67) 3321-0000', fax = '(67) 3321-0001',
       smtp = 'smtp.frigorifico.local', porta = 587, pop3 = 110, e_mail_comprador = 'compras@frigorifico.local'
WHERE codigo_empresa = 1;
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi Gordo'), (2, 'Vaca Gorda');
INSERT INTO orvik_fin.banco (codigo_banco, descricao) VALUES (237, 'Banco Bradesco');
UPDATE orvik_pec.parametro_ordem_compra_gado SET termo_de_aceite = 'Aceito as condições desta ordem.';
)SQL");
        ordem(1, 0, "FE", "observacao = 'Embarque cedo', tipo_frete = 'P', justificativa_acima_tabela = 'Lote premium'");
        exec("INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, "
             "id_especie_gado, quantidade, peso_medio, valor_arroba, valor_pauta) VALUES "
             "(1, 1, 1, 10, 18, 310, 4200), (2, 1, 2, 5, 14, 290.5, 3100)");
        ordem(2, 0);
        exec("INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, "
             "id_especie_gado, quantidade, peso_medio, valor_arroba) VALUES (3, 2, 1, 1, 17, 300)");
        ordem(3, 0);
        // Both advances belong to order 1. One has deduz_acerto_final 0 and the other 1, yet the
        // expected total counts both: 20000 + 5000.5 = 25.000,50.
        exec("INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, "
             "data_pagamento, tipo, favorecido, codigo_banco, agencia, conta_corrente, valor, deduz_acerto_final) "
             "VALUES (1, 1, DATE '2030-03-01', 'TED', 'Pecuarista', 237, '0456', '123456-7', 20000, 0), "
             "(2, 1, DATE '2030-03-02', 'Depósito', 'Pecuarista', 237, '0456', '123456-7', 5000.5, 1)");
    }

    // Flattens the texts of all pages into one string. The "|" keeps neighbouring texts apart, so
    // a contains() check matches inside a single text and not across two that happen to be
    // adjacent.
    QString textos(report::Report &r)
    {
        const auto pages = r.Prepare();
        QStringList all;
        for (const QStringList &page : report::testing::AllTexts(*pages))
            all << page;
        return all.join("|");
    }

    purchase::TRelatorioOrdemCompra relatorio;
};

TEST_F(RelatorioTest, OrderReportShowsItemsTotalsAndAdvancesInThePdf)
{
    relatorio.AbreRelatorio(1);
    // One row per item, with the company's data readable beside it.
    ASSERT_EQ(relatorio.Q_Relatorio->RecordCount(), 2);
    // The order e-mail reads the mail settings from the same row.
    EXPECT_EQ(relatorio.Q_Relatorio->FieldByName("host_smtp").AsString(), "smtp.frigorifico.local");
    EXPECT_EQ(relatorio.Q_Relatorio->FieldByName("porta_smtp").AsInteger(), 587);
    EXPECT_EQ(relatorio.Q_Relatorio->FieldByName("e_mail_comprador").AsString(), "compras@frigorifico.local");
    // The stored digits 12345678000195 come back punctuated and joined to the state registration
    // by " / ".
    EXPECT_EQ(relatorio.Q_Relatorio->FieldByName("cnpj_inscricao").AsString(), "12.345.678/0001-95 / 28.345.678-1");

    auto r = relatorio.MontaRelatorio();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("ordem.pdf");
    r->ExportPdf(pdf);
    const QString texto = report::testing::PdfText(pdf);
    // Item totals are quantity × average weight × price: 10 × 18 × 310 = 55.800,00 and 5 × 14 ×
    // 290.5 = 20.335,00, together 76.135,00. Freight type 'P' prints as "A Cargo do Produtor".
    for (const char *esperado : {"Ordem de Compra 1", "Frigorífico Um", "Boi Gordo", "Vaca Gorda", "55.800,00",
                                 "20.335,00", "76.135,00", "Adiantamentos", "Total Adiantamento", "25.000,50",
                                 "A Cargo do Produtor", "Embarque cedo", "Aceito as condições desta ordem.",
                                 "KESTROVA Software", "237"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // Order 1 does have a justification; it belongs to the attachment and must stay out of the
    // printed order.
    EXPECT_FALSE(texto.contains("Justificativa Negociação"));
    if (const QString snaps = orvik::testing::PicturesFolder(); !snaps.isEmpty())
        r->ExportPdf(snaps + "/ordem_compra.pdf");
}

TEST_F(RelatorioTest, AdvancesOnlyWhenTheOrderHasThemAndNoRowsWithoutItems)
{
    relatorio.AbreRelatorio(2);
    // The report is a temporary that lives until the end of this statement; textos returns its own
    // string, so nothing refers to the report afterwards.
    const QString semAdiantamentos = textos(*relatorio.MontaRelatorio());
    EXPECT_TRUE(semAdiantamentos.contains("Boi Gordo"));
    EXPECT_FALSE(semAdiantamentos.contains("Adiantamentos"));
    EXPECT_FALSE(semAdiantamentos.contains("Total Adiantamento"));

    relatorio.AbreRelatorio(3);
    EXPECT_TRUE(relatorio.Q_Relatorio->IsEmpty());
    const QString semItens = textos(*relatorio.MontaRelatorio());
    // Without items the column heading and the totals go too, while the closing text checked below
    // still prints.
    EXPECT_FALSE(semItens.contains("Espécie do Gado"));
    EXPECT_FALSE(semItens.contains("Totais"));
    EXPECT_TRUE(semItens.contains("KESTROVA Software"));
}

TEST_F(RelatorioTest, ApprovalAttachmentShowsTableValuesAndTheJustificationWhenGiven)
{
    // Dates relative to today keep the price table in force whenever the test runs.
    exec("INSERT INTO orvik_pec.preco_originacao (id_preco_originacao, codigo_empresa, vigencia_inicial, vigencia_final) "
         "VALUES (1, 1, CURRENT_DATE - 1, CURRENT_DATE + 1)");
    // No column list, so the values depend on the table's column order.
    exec("INSERT INTO orvik_pec.preco_originacao_item VALUES (1, 1, 1, 300, 5)");
    // No WHERE: order 2 gets the price table as well, which the second half of this test needs.
    exec("UPDATE orvik_pec.ordem_compra_gado SET id_preco_originacao = 1");
    relatorio.AbreRelatorio(1);
    const QString anexo = textos(*relatorio.MontaAnexo());
    for (const char *esperado : {"Ordem de Compra Nº 1", "Valor Tabela", "Tolerância", "300,00", "5,00",
                                 "Justificativa Negociação Acima da Tolerância da Tabela de Preços", "Lote premium",
                                 "ORVIK - Sistemas Corporativos", "Adiantamentos"})
        EXPECT_TRUE(anexo.contains(QString::fromUtf8(esperado))) << esperado << "\n" << anexo.toStdString();

    relatorio.AbreRelatorio(2);
    const QString semJustificativa = textos(*relatorio.MontaAnexo());
    EXPECT_FALSE(semJustificativa.contains("Justificativa Negociação"));
    EXPECT_TRUE(semJustificativa.contains("Valor Tabela"));
}

} // namespace
