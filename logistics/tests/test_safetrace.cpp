// The traceability shipment data of a load: the traced orders (also through
// the client's head office), their boxes with product code, weight and origin,
// the slaughter inputs reached directly, through an intermediate cut and
// through the database link of the unit that shipped a received product, and
// the order XML the service receives.
#include "framework/db/Errors.h"
#include "framework/testing/DbLinkTest.h"
#include "logistics/traceability/U_IntegracaoSafeTrace.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace orvik;
namespace st = orvik::logistics::safetrace;

namespace {

class SafeTraceDados : public orvik::testing::DbLinkTest {
protected:
    // The expectations below repeat literal values from this SQL, so changing a row here changes
    // several tests at once, including those of the derived link fixture. Values that look
    // careless are inputs for a rule: the overlong product name and box number, the 16-digit EAN,
    // the missing slaughter date of batch 2, and the two notes and two GTAs for one purchase
    // order.
    void SetUp() override
    {
        orvik::testing::DbLinkTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
        // asked for here before any SQL runs.
        if (HasFatalFailure())
            return;
        database();
        // Load 900: order 500 of client 80 (traced) with two boxes of production
        // table 10, order 501 of client 81 traced through the same head office,
        // order 502 of an untraced client. Table 10 deboned quarter 60 directly and
        // batch 42 of the intermediate table 11, which deboned quarter 61.
        exec(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, sif)
  VALUES (1, 'Frigorífico Um & Cia', '11.222.333/0001-44', 'MS', 'Campo Grande', '1234');
INSERT INTO orvik_ven.parametros (codigo_empresa, integra_safe_trace, destinatario_safe_trace)
  VALUES (1, 1, 'qualidade@frigorifico.test');
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz, ativo_safe_trace) VALUES
  (80, 'Rede Sul', '55.666.777/0001-88', NULL, 1), (81, 'Rede Sul Filial', '55.666.777/0002-69', '55.666.777/0001-88', 0),
  (82, 'Outro', '99.888.777/0001-66', NULL, 0);
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra) VALUES
  (400, 400, 'Contrafilé resfriado embalado a vácuo', '7890000000019'), (401, 401, 'Acém', '00123');
INSERT INTO orvik_ven.produto_ean VALUES (400, 1, '13', '0789100000001999');
INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) VALUES
  (500, 1, 80, 900), (501, 1, 81, 900), (502, 1, 82, 900);
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, nota_saida)
  VALUES (1, 1, 500, 4321);
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES
  (1, 500, 400), (2, 500, 401), (3, 501, 401);
INSERT INTO orvik_pcp.familia VALUES (1, 'Traseiro'), (2, 'Dianteiro');
INSERT INTO orvik_pcp.tabela_pcp VALUES (10, 1, 'Desossa traseiro'), (11, 2, 'Corte intermediário');
INSERT INTO orvik_pcp.ordem_producao VALUES (20, 10, TIMESTAMP '2024-05-01 00:00', '5555'),
  (21, 11, TIMESTAMP '2024-04-30 00:00', '6666');
INSERT INTO orvik_pcp.lote_entrada (id_lote_entrada, data_producao, peso, numero_caixa, codigo_sif, id_pallet_expedicao,
  data_abate, id_tabela_pcp) VALUES
  (1, TIMESTAMP '2024-05-02 08:30:00', 1234.5, 'CX0000000000000001', '1234', 'PAL9', TIMESTAMP '2024-05-01 00:00', 10),
  (2, TIMESTAMP '2024-05-02 09:00:00', 12, 'CX2', '1234', 'PAL9', NULL, 10),
  (40, NULL, 0, NULL, '1234', NULL, NULL, NULL), (41, NULL, 0, NULL, '1234', NULL, NULL, NULL),
  (42, NULL, 0, NULL, '7777', NULL, NULL, 11);
INSERT INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
  peso, id_lote_entrada) VALUES (1, 1, 400, 1234.5, 1), (2, 2, 401, 12, 2);
INSERT INTO orvik_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'Mediana');
INSERT INTO orvik_pec.grupo_especie (id_grupo_especie, descricao) VALUES (1, 'BOVINO');
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, id_grupo_especie) VALUES (1, 'Boi', 1);
INSERT INTO orvik_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (5, 'José da Silva', '123.456.789-01'),
  (6, 'Maria Proprietária', '987.654.321-00');
INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf, latitude, longitude) VALUES (1, 'Aquidauana', 'MS', '-20.47', '-55.78');
INSERT INTO orvik_fin.cep (cep, codigo_cidade) VALUES ('79200-000', 1);
INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep, nirf, numero_car)
  VALUES (100, 'Fazenda Boa Vista', 5, '79200-000', 'NIRF1', 'CAR-MS-1');
INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, situacao, codigo_empresa, id_propriedade_rural,
  id_entidade_proprietario) VALUES (90, 'F', 1, 100, 6);
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, data_abate, sequencia)
  VALUES (70, 90, 1, DATE '2024-04-29', 3);
INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, peso1, peso2) VALUES (80, 70, 1234.5, 200);
INSERT INTO orvik_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, sequencia_abate, sexo,
  numero_dentes, id_qualidade) VALUES (50, 70, 80, 7, 'M', 4, 1), (51, 70, 80, 8, 'F', 2, 1);
INSERT INTO orvik_pcp.quarteio VALUES (60, 40, 50, 1), (61, 41, 51, 2);
INSERT INTO orvik_pec.pesagem_desossa VALUES (30, 20, 40, 50, TIMESTAMP '2024-05-01 10:00:00'),
  (32, 20, 42, NULL, TIMESTAMP '2024-05-01 11:00:00'), (31, 21, 41, 51, TIMESTAMP '2024-04-30 15:00:00');
INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, numero_nota)
  VALUES (1, 90, 554), (2, 90, 555);
INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (1, 90);
INSERT INTO orvik_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade)
  VALUES (1, 1, 1, 2);
INSERT INTO orvik_pec.gta VALUES (1, 1, 776), (2, 1, 777);
)SQL");
    }
};

TEST_F(SafeTraceDados, OrdersBoxesAndInputsOfTheLoad)
{
    // An order number of 0 takes the whole load; passing 501 further down narrows the result to
    // that order. The references taken below point into objects owned by r, which must outlive
    // them.
    const auto r = st::GeraDadosRomaneio(0, 900);
    ASSERT_EQ(r->pedidos().size(), 2u);   // the untraced client's order is left out
    const st::pedido &p = *r->pedidos()[0];
    EXPECT_EQ(p.numeroPedido, "500");
    EXPECT_EQ(p.emailRetorno, "qualidade@frigorifico.test");
    EXPECT_EQ(p.sifFrigorifico, "1234");
    EXPECT_EQ(p.siglaWebService, "SAFETRACE");
    EXPECT_EQ(p.tipoProteina, "BOVINO");
    // Boxes hang on the order's items: item 1 leads through item_pedido_lote to batch 1, and item
    // 2 to batch 2.
    ASSERT_EQ(p.caixas().size(), 2u);
    const st::caixa &c = *p.caixas()[0];
    // The produto_ean row wins over the product's own barcode 7890000000019. Its text
    // 0789100000001999 is cut to the first 13 digits, 0789100000001, and then read as a number.
    EXPECT_EQ(c.codigoProduto, 789100000001);   // the EAN-13, its leading zero lost
    EXPECT_EQ(p.caixas()[1]->codigoProduto, 123); // the barcode without an EAN
    // The name is cut at 25 characters, with the accented letter counting as one, so the cut has
    // to be made on characters and not on UTF-8 bytes.
    EXPECT_EQ(c.nomeProduto, "Contrafilé resfriado emba");
    // Weights travel as text with a comma for thousands, a point for decimals and three decimal
    // places: 1234.5 becomes 1,234.500.
    EXPECT_EQ(c.pesoLiquidoProduto, "1,234.500");
    // The stored box number is longer and ends in 1; the cut keeps its beginning and drops that
    // tail.
    EXPECT_EQ(c.idCaixa, "CX0000000000000");
    // This is the batch's data_producao with the suffix UTC appended; the hour stays 08:30 as
    // stored.
    EXPECT_EQ(c.dataDesossa, "2024-05-02 08:30:00 UTC");
    EXPECT_EQ(c.loteDesossa->inter, "2024-05-01 UTC");
    // Batch 2 has no slaughter date. The loteDesossa object still exists, and its date becomes an
    // empty text.
    EXPECT_EQ(p.caixas()[1]->loteDesossa->inter, "");
    EXPECT_EQ(c.numeroNota, "4321");
    EXPECT_EQ(c.palete, "PAL9");
    // The client's CNPJ is sent as a number: 55.666.777/0001-88 loses its punctuation and becomes
    // 55666777000188.
    EXPECT_EQ(c.cnpjDestino, 55666777000188);

    // The quarter deboned directly, and the one reached through the intermediate table.
    ASSERT_EQ(p.entradas().size(), 2u);
    // Directly deboned quarters come before those reached through an intermediate table, and the
    // index access here relies on that order.
    const st::entrada &direta = *p.entradas()[0];
    const st::entrada &indireta = *p.entradas()[1];
    // In an input this field carries the production table, 10, while in a box the field of the
    // same name carries the order number, 500.
    EXPECT_EQ(direta.numeroPedido, "10");
    // The slaughter date comes from lote_abate and keeps a zero time, unlike the box's
    // loteDesossa, which holds the date alone.
    EXPECT_EQ(direta.dataAbate, "2024-04-29 00:00:00 UTC");
    // Lot and animal are given by their sequence numbers, 3 and 7, not by the row ids 70 and 50.
    EXPECT_EQ(direta.loteAbate, "3");
    EXPECT_EQ(direta.sequencialAbateLote, "7");
    EXPECT_EQ(direta.idBanda, "1");
    EXPECT_EQ(direta.qtdeDentes, 4);
    EXPECT_EQ(direta.acabamento, "Mediana");
    // The half-carcass number of the quarter picks the weight column: quarter 60 is half 1 and
    // takes peso1, 1234.5, while quarter 61 is half 2 and takes peso2, 200, from the same weighing
    // row.
    EXPECT_EQ(direta.pesoCarcacaQuente, "1,234.500");
    // The deboning lot is the id of the pesagem_desossa row, 30 here and 31 for the quarter of
    // table 11.
    EXPECT_EQ(direta.loteDesossa, "30");
    EXPECT_EQ(direta.nomeQuarto, "Traseiro");
    EXPECT_EQ(direta.cnpjFrigorifico, 11222333000144);
    EXPECT_EQ(direta.razaoSocialPropriedade, "José da Silva");   // a property without CNPJ: its owner entity
    // Property 100 has no CNPJ of its own, so the CPF of entity 5 fills this field: 123.456.789-01
    // becomes 12345678901.
    EXPECT_EQ(direta.cnpjPropriedade, 12345678901);
    // The city is found through the property's postal code, which leads to the cep row and from
    // there to the cidade row.
    EXPECT_EQ(direta.municipioPropriedade, "Aquidauana");
    // The purchase order has notes 554 and 555, yet one input results and it carries the later
    // note. The GTA below behaves the same way with 776 and 777, so several documents do not
    // multiply the inputs.
    EXPECT_EQ(direta.nfPropriedade, "555");
    EXPECT_EQ(direta.GTA, "777");
    EXPECT_EQ(direta.sifDesossa, "1234");
    // The table named is the one that deboned the quarter, 11, and not table 10, whose boxes
    // brought it into the order.
    EXPECT_EQ(indireta.numeroPedido, "11");
    EXPECT_EQ(indireta.loteDesossa, "31");
    EXPECT_EQ(indireta.pesoCarcacaQuente, "200.000");
    // Through the intermediate cut the entity is the purchase order's owner.
    EXPECT_EQ(indireta.razaoSocialPropriedade, "Maria Proprietária");
    EXPECT_EQ(indireta.cnpjPropriedade, 98765432100);
    // This SIF is that of batch 42, the intermediate cut that entered table 10; batch 41, which
    // holds the quarter itself, has 1234.
    EXPECT_EQ(indireta.sifDesossa, "7777");

    // The head office's branch: no notes, so no boxes and no inputs.
    const st::pedido &filial = *r->pedidos()[1];
    EXPECT_EQ(filial.numeroPedido, "501");
    EXPECT_TRUE(filial.caixas().empty());
    // The two lists differ in their flags: the boxes count as specified although empty, the inputs
    // do not. The XML below nevertheless shows both as empty elements.
    EXPECT_TRUE(filial.FCaixas_Specified);
    EXPECT_FALSE(filial.FEntradas_Specified);
    QString xml;
    // The middle argument is the folder for a copy of the XML, left empty here. The text comes
    // back in the last argument. The protein type is an empty element because this order has no
    // input row to take it from.
    st::GeraXMLRomaneio(filial, QString(), xml);
    EXPECT_EQ(xml, "<?xml version=\"1.0\"?>\n<pedido><tipoProteina/><numeroPedido>501</numeroPedido>"
                   "<emailRetorno>qualidade@frigorifico.test</emailRetorno><sifFrigorifico>1234</sifFrigorifico>"
                   "<siglaWebService>SAFETRACE</siglaWebService><entradas/><caixas/></pedido>\n");

    // One order of the load.
    EXPECT_EQ(st::GeraDadosRomaneio(501, 900)->pedidos().size(), 1u);
}

TEST_F(SafeTraceDados, OrderXmlHoldsItsElementsInOrder)
{
    // The same function name accepts a whole load or a single order. The load yields a pedidos
    // element around its orders, and the single order yields only its own pedido element.
    const auto r = st::GeraDadosRomaneio(500, 900);
    QString pedidos, pedido;
    st::GeraXMLRomaneio(*r, QString(), pedidos);
    st::GeraXMLRomaneio(*r->pedidos()[0], QString(), pedido);
    EXPECT_TRUE(pedidos.startsWith("<?xml version=\"1.0\"?>\n<pedidos><pedido><tipoProteina>BOVINO</tipoProteina>"));
    EXPECT_TRUE(pedidos.endsWith("</pedido></pedidos>\n"));
    EXPECT_TRUE(pedido.startsWith("<?xml version=\"1.0\"?>\n<pedido>"));
    // One line break follows the declaration and one ends the text, so the elements themselves are
    // written without breaks or indentation between them.
    EXPECT_EQ(pedido.count('\n'), 2);
    // Matching one unbroken fragment fixes the order of the box's elements as well as their
    // values, so moving a field in the serialization fails here. File code 2 marks a box, and 1
    // marks an input in the check below.
    EXPECT_TRUE(pedido.contains(
        "<caixa><codigoArquivo>2</codigoArquivo><numeroPedido>500</numeroPedido><codigoProduto>789100000001"
        "</codigoProduto><nomeProduto>Contrafilé resfriado emba</nomeProduto><pesoLiquidoProduto>1,234.500"
        "</pesoLiquidoProduto><idCaixa>CX0000000000000</idCaixa><dataDesossa>2024-05-02 08:30:00 UTC</dataDesossa>"
        "<loteDesossa><inter>2024-05-01 UTC</inter></loteDesossa><sifFrigorifico>1234</sifFrigorifico>"
        "<numeroNota>4321</numeroNota><palete>PAL9</palete><cnpjDestino>55666777000188</cnpjDestino></caixa>"));
    EXPECT_TRUE(pedido.contains("<entrada><codigoArquivo>1</codigoArquivo><numeroPedido>10</numeroPedido>"));
    // The ampersand of the company name must arrive escaped, otherwise the order would not be
    // well-formed XML.
    EXPECT_TRUE(pedido.contains("<razaosocialFrigorifico>Frigorífico Um &amp; Cia</razaosocialFrigorifico>"));
    EXPECT_TRUE(pedido.contains("<GTA>777</GTA><sifDesossa>1234</sifDesossa></entrada>"));
    // The declaration states the version alone, without an encoding attribute.
    EXPECT_FALSE(pedido.contains("encoding"));
}

TEST_F(SafeTraceDados, PlantWithoutSlaughterTakesTheRawMaterialsOrigin)
{
    // Removing the quarters, deboning weighings and slaughter records leaves the load with boxes
    // but no slaughter data. Batch 2 is then tied to received item 1 and loses its own date, while
    // batch 1 stays without a received item, so the two boxes take different sources.
    exec("DELETE FROM orvik_pcp.quarteio; DELETE FROM orvik_pec.pesagem_desossa; DELETE FROM orvik_pec.registro_abate;"
         "INSERT INTO orvik_ven.item_recepcao_produto (id_item_recepcao_produto, data_abate, sif) VALUES (1, TIMESTAMP '2024-03-03 00:00', '8888');"
         "UPDATE orvik_pcp.lote_entrada SET id_item_recepcao_produto = 1, data_abate = NULL WHERE id_lote_entrada = 2");
    const auto r = st::GeraDadosRomaneio(500, 900);
    const st::pedido &p = *r->pedidos()[0];
    ASSERT_EQ(p.caixas().size(), 2u);
    // Without received product: the production order's; with one: the received item's.
    EXPECT_EQ(p.caixas()[0]->loteDesossa->inter, "2024-05-01 UTC");
    // The date alone would not tell the source, since batch 1's own slaughter date is also
    // 2024-05-01. The SIF does: 5555 stands only on production order 20, while the batch and the
    // company have 1234.
    EXPECT_EQ(p.caixas()[0]->sifFrigorifico, "5555");
    EXPECT_EQ(p.caixas()[1]->loteDesossa->inter, "2024-03-03 UTC");
    EXPECT_EQ(p.caixas()[1]->sifFrigorifico, "8888");
    // Inputs are built from slaughter records, so without them the list is empty while the boxes
    // are still filled.
    EXPECT_TRUE(p.entradas().empty());
}

TEST_F(SafeTraceDados, FillFailsOnANumberThatIsNotOne)
{
    // Product 401 has no produto_ean row, so its barcode is the text that must become a number.
    // Changing product 400 instead would have no effect, because its EAN is used.
    exec("UPDATE orvik_ven.produto SET codigo_barra = 'SEM-CODIGO' WHERE sequencial_produto = 401");
    try {
        st::GeraDadosRomaneio(500, 900);
        // FAIL leaves the test by returning, not by throwing, so the handler below does not
        // swallow it.
        FAIL() << "no error";
    } catch (const Error &e) {
        // Only the prefix is compared, because the text after it comes from the underlying error.
        EXPECT_TRUE(e.Message().startsWith("Erro na geração dos dados de Integração Safe Trace: ")) << e.Message().toStdString();
    }
    // With the export off for the company nothing is read.
    exec("UPDATE orvik_ven.parametros SET integra_safe_trace = 0");
    // The unreadable barcode is still in place, so an empty list instead of an error shows that
    // the company's switch is looked at before any product data is converted.
    EXPECT_TRUE(st::GeraDadosRomaneio(0, 900)->pedidos().empty());
}

// Batch 43 of table 10 is meat received from unit 2 (company 2); its quarter
// names slaughter record 950 of that unit's database, reached through the link
// "FRIG02.WORLD" of the unit.
class SafeTraceLink : public SafeTraceDados {
protected:
    void SetUp() override
    {
        SafeTraceDados::SetUp();
        if (HasFatalFailure())
            return;
        // Slaughter record 950 does not exist in this database, so quarter 62 cannot be resolved
        // locally. The way to it starts at batch 43's received item 300, which
        // consistencia_item_recepcao ties to unit 2, whose row holds the link name.
        exec(R"SQL(
INSERT INTO orvik.unidade VALUES (1, 1, 'Matriz', NULL), (2, 2, 'Unidade Dois', 'FRIG02.WORLD');
INSERT INTO orvik_ven.item_recepcao_produto (id_item_recepcao_produto, data_abate, sif) VALUES (300, TIMESTAMP '2024-04-20 00:00', '9090');
INSERT INTO orvik_ven.consistencia_item_recepcao VALUES (1, 500, 'CX43', 300, 2);
INSERT INTO orvik_pcp.lote_entrada (id_lote_entrada, peso, codigo_sif, id_item_recepcao_produto) VALUES (43, 0, '9090', 300);
INSERT INTO orvik_pec.pesagem_desossa VALUES (33, 20, 43, NULL, TIMESTAMP '2024-05-01 12:00:00');
INSERT INTO orvik_pcp.quarteio VALUES (62, 43, 950, 2);
)SQL");
    }

    // Kept out of SetUp because one test needs the link to be unconfigured; a test that wants
    // linked data calls this before filling the load.
    void slaughterSideAtTheLink()
    {
        linkDatabase("FRIG02.WORLD");
        // The gaps in these rows are test input: property 200 has a CNPJ but no postal code, and
        // record 950 has no quality. No production tables are filled here, so production values in
        // the result can only come from the local database.
        execLink("FRIG02.WORLD", R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, sif)
  VALUES (2, 'Frigorífico Dois', '22.333.444/0001-55', 'GO', 'Mozarlândia', '9090');
INSERT INTO orvik_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (7, 'Pedro Criador', '111.222.333-44');
INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cnpj_propriedade, nirf, numero_car)
  VALUES (200, 'Fazenda Serra', 7, '33.444.555/0001-66', 'NIRF2', 'CAR-GO-2');
INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, situacao, codigo_empresa, id_propriedade_rural)
  VALUES (91, 'F', 2, 200);
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, data_abate, sequencia)
  VALUES (71, 91, 2, DATE '2024-04-18', 9);
INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, peso1, peso2) VALUES (81, 71, 300, 321.5);
INSERT INTO orvik_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, sequencia_abate, sexo,
  numero_dentes, id_qualidade) VALUES (950, 71, 81, 12, 'F', 6, NULL);
INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, numero_nota) VALUES (3, 91, 8080);
INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (5, 91);
INSERT INTO orvik_pec.gta VALUES (5, 5, 9191);
)SQL");
    }
};

TEST_F(SafeTraceLink, TheUnitsLinkReadsTheSlaughterSideThereAndTheProductionSideHere)
{
    slaughterSideAtTheLink();
    const auto r = st::GeraDadosRomaneio(500, 900);
    const st::pedido &p = *r->pedidos()[0];
    // Local direct (lot 3), linked direct (lot 9), local indirect (table 11).
    ASSERT_EQ(p.entradas().size(), 3u);
    // The order of the inputs matters to the checks: the linked one sits between the local direct
    // and the local indirect one.
    EXPECT_EQ(p.entradas()[0]->razaosocialFrigorifico, "Frigorífico Um & Cia");
    EXPECT_EQ(p.entradas()[2]->numeroPedido, "11");
    const st::entrada &link = *p.entradas()[1];
    EXPECT_EQ(link.numeroPedido, "10");                 // production side: this database
    EXPECT_EQ(link.loteDesossa, "33");
    EXPECT_EQ(link.dataDesossa, "2024-05-01 12:00:00 UTC");
    // The name follows the family of table 10, not the half-carcass number, so it is Traseiro
    // although quarter 62 is half 2.
    EXPECT_EQ(link.nomeQuarto, "Traseiro");
    EXPECT_EQ(link.sifDesossa, "9090");
    EXPECT_EQ(link.idBanda, "2");
    EXPECT_EQ(link.pesoCarcacaQuente, "321.500");       // half-carcass 2 of the linked weighing
    EXPECT_EQ(link.dataAbate, "2024-04-18 00:00:00 UTC"); // slaughter side: the unit's database
    EXPECT_EQ(link.loteAbate, "9");
    EXPECT_EQ(link.sequencialAbateLote, "12");
    EXPECT_EQ(link.qtdeDentes, 6);
    // A slaughter record without quality must still produce its input; the missing description
    // becomes an empty text and the row is not dropped.
    EXPECT_EQ(link.acabamento, "");
    EXPECT_EQ(link.razaosocialFrigorifico, "Frigorífico Dois");
    EXPECT_EQ(link.cnpjFrigorifico, 22333444000155);
    EXPECT_EQ(link.razaoSocialPropriedade, "Fazenda Serra");   // a property with CNPJ: its own name
    EXPECT_EQ(link.cnpjPropriedade, 33444555000166);
    EXPECT_EQ(link.municipioPropriedade, "");                // no postal code: the city stays empty
    EXPECT_EQ(link.nfPropriedade, "8080");
    EXPECT_EQ(link.GTA, "9191");
    // Only the local database holds species rows, so the protein type cannot have come from the
    // linked input.
    EXPECT_EQ(p.tipoProteina, "BOVINO");   // the last row's (the local indirect one)
}

TEST_F(SafeTraceLink, ALinkNotConfiguredStopsTheFillNamingIt)
{
    // No setting for the unit's link: the fill stops instead of leaving its inputs out.
    try {
        // This test leaves out slaughterSideAtTheLink, so the unit names a link that has no
        // connection setting.
        st::GeraDadosRomaneio(500, 900);
        FAIL() << "no error";
    } catch (const Error &e) {
        // The message names both the link and the setting to add; the dot of FRIG02.WORLD becomes
        // an underscore in the setting's name.
        EXPECT_EQ(e.Message(), "Erro na geração dos dados de Integração Safe Trace: O link de banco de dados "
                               "\"FRIG02.WORLD\" não está configurado nesta instalação (ORVIK_DBLINK_FRIG02_WORLD).");
    }
    // A unit without link name reads only the local routes.
    exec("UPDATE orvik.unidade SET dblink = NULL");
    // Without a link name, quarter 62 is passed over without an error, and the three inputs of the
    // linked case fall to the two local ones.
    EXPECT_EQ(st::GeraDadosRomaneio(500, 900)->pedidos()[0]->entradas().size(), 2u);
}

} // namespace

// The XML written as text is the text of the same order serialized into a document and saved compactly, for
// values that need escaping as for plain ones.
TEST(SafeTraceXml, TextWrittenDirectlyEqualsTheDocumentsSave)
{
    // The order is held by a pointer because it is handed over to a load at the end of the test.
    // The reference p stays valid after that move, since only the ownership changes.
    auto pedido = std::make_unique<st::pedido>();
    st::pedido &p = *pedido;
    p.tipoProteina = "BOVINO";
    p.numeroPedido = "500";
    p.emailRetorno = "a&b <q@x.test>";
    p.siglaWebService = "SAFETRACE";
    std::vector<std::unique_ptr<st::caixa>> caixas;
    // Each name tries a different escaping case: quotes, the end mark of a CDATA section, line
    // breaks with a tab, and an empty text that must become a self-closed element.
    for (const char *nome : {"Acém \"especial\" 'A'", "fim ]]> e > só", "linha\r\nnova\tcom tab", ""}) {
        auto c = std::make_unique<st::caixa>();
        c->nomeProduto = QString::fromUtf8(nome);
        c->codigoProduto = 789100000001;
        c->loteDesossa = std::make_unique<st::loteDesossa>();
        c->loteDesossa->inter = "2024-05-01 UTC";
        caixas.push_back(std::move(c));
    }
    p.SetCaixas(std::move(caixas));
    std::vector<std::unique_ptr<st::entrada>> entradas;
    auto e = std::make_unique<st::entrada>();
    e->razaosocialFrigorifico = "Frigorífico Um & Cia";
    e->qtdeDentes = 4;
    entradas.push_back(std::move(e));
    p.SetEntradas(std::move(entradas));

    QDomDocument doc;
    // The serializer adds the object's element inside the parent it is given, so this throwaway
    // root is needed and firstChildElement then picks out the order alone.
    QDomElement raiz = doc.createElement("Raiz");
    doc.appendChild(raiz);
    st::SerializaObjetoXML(raiz, p);
    QString salvo;
    QTextStream s(&salvo);
    // An indent of -1 makes Qt save without added line breaks or spaces, the only form comparable
    // with the directly written text.
    raiz.firstChildElement().save(s, -1);

    QString xml;
    st::GeraXMLRomaneio(p, QString(), xml);
    EXPECT_EQ(xml, "<?xml version=\"1.0\"?>\n" + salvo.trimmed() + "\n");
    EXPECT_TRUE(xml.contains("<nomeProduto/>"));
    // The ampersand and the less-than sign are escaped while the greater-than sign stays as it is,
    // matching how the document save writes it.
    EXPECT_TRUE(xml.contains("a&amp;b &lt;q@x.test>"));

    // The copy in a folder keeps the envelope the service's text goes without.
    QTemporaryDir pasta;
    QString copia;
    st::GeraXMLRomaneio(p, pasta.path(), copia);
    // Asking for a copy must not change the returned text; only the file gets the envelope.
    EXPECT_EQ(copia, xml);
    QFile arquivo(QDir(pasta.path()).filePath("XMLEnvioSafeTrace.xml"));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(arquivo.readAll()),
              "<?xml version=\"1.0\"?>\n<Envelope><Body>" + salvo.trimmed() + "</Body></Envelope>\n");
    // The file name is fixed, so the load's copy below replaces this one. Closing lets the same
    // QFile be opened again and read from the start.
    arquivo.close();

    // A load goes as its orders, without its own element; its copy keeps that element inside the envelope.
    st::romaneio r;
    std::vector<std::unique_ptr<st::pedido>> pedidos;
    pedidos.push_back(std::move(pedido));
    r.SetPedidos(std::move(pedidos));
    QDomDocument docCarga;
    QDomElement raizCarga = docCarga.createElement("Raiz");
    docCarga.appendChild(raizCarga);
    st::SerializaObjetoXML(raizCarga, r);
    QString carga;
    QTextStream sc(&carga);
    raizCarga.firstChildElement().save(sc, -1);
    carga = carga.trimmed();
    // These two checks guard the cuts below: the opening romaneio tag is 10 characters long and
    // the closing one 11, so mid(10) and chopped(11) leave exactly the pedidos element.
    ASSERT_TRUE(carga.startsWith("<romaneio><pedidos><pedido>"));
    ASSERT_TRUE(carga.endsWith("</pedido></pedidos></romaneio>"));
    st::GeraXMLRomaneio(r, pasta.path(), xml);
    EXPECT_EQ(xml, "<?xml version=\"1.0\"?>\n" + carga.mid(10).chopped(11) + "\n");
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(arquivo.readAll()),
              "<?xml version=\"1.0\"?>\n<Envelope><Body>" + carga + "</Body></Envelope>\n");
}
