// A sale from the standalone outgoing note to the customer's payment on one
// fresh database, every step through the window a clerk uses; after each step
// the books are read back, each assertion naming the book it checks.
#include "flows/Passos.h"
#include "flows/SaleToReceipt.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/routines/Rotinas.h"
#include "framework/testing/FormTest.h"
#include "receivables/boleto/LayoutBoleto.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Master data only: company 1 in MS selling to a meat market in SP, two
// beef cuts (the second sold with ICMS withheld by substitution), the payment
// condition 30/60, boleto collection through Banco do Brasil (agreement of
// seven digits) and Caixa, the bank settlement's type, account and history.
class VendaAteRecebimento : public FormsTest {
protected:
    // The base fixture's setup comes first, because the statements below need the database it
    // prepares. Everything seeded here is master data: no note, title or settlement row, so the
    // rows the test counts later come from its own steps.
    void SetUp() override
    {
        FormsTest::SetUp();
        // A failed assertion here leaves SetUp at once, and GoogleTest then skips the test body,
        // so no path of a missing folder reaches the parameters.
        ASSERT_TRUE(pasta.isValid());
        // Statement order matters where rows point at each other. A bank names its account and the
        // account names its bank, so banks go in first and an UPDATE links accounts 10 and 11
        // afterwards; settlement type 1 gets account 101 and history 10 the same way. The figures
        // asserted later start here: a fine of 2 and daily interest of 0.05 on both collection
        // kinds, ICMS of 12 with 18 internal for the second group, and rec_acrescimo1 flagged for
        // the fine, rec_acrescimo2 for the interest.
        exec(R"SQL(
INSERT INTO orvik_fis.pais (id_pais, codigo_pais, nome) VALUES (1, 55, 'Brasil');
INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES (1, 'Real', 'R$', '#,##0.00');
INSERT INTO orvik.config_orvik (ativa_log_auditoria, moeda_nacional, codigo_pais_empresa, metodo_pis_cofins)
  VALUES (0, 1, 55, 'METODO_A');
INSERT INTO orvik_mat.estado (uf, nome, codigo_regiao_uf, codigo_orgao_sefaz) VALUES
  ('MS', 'Mato Grosso do Sul', 'CO', 50), ('SP', 'São Paulo', 'SE', 35);
INSERT INTO orvik_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES
  (1, 1, 'CAMPO GRANDE', 'MS', 5002704), (2, 2, 'SAO PAULO', 'SP', 3550308);
INSERT INTO orvik_fin.cep (cep, codigo_cidade) VALUES ('79000-000', 1), ('01000-000', 2);
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, uf, ramo_atividade, endereco, numero,
                               bairro, cidade, cep, fone, inscricao_estadual, tipo_pessoa, id_pais, codigo_indice)
  VALUES (1, 'Frigorífico Modelo Ltda', 'Frigo Modelo', '11.222.333/0001-81', 'MS', 'OUTR', 'Rodovia BR 163', 'KM 10',
          'Zona Rural', 'Campo Grande', '79000-000', '(67) 3333-4444', '28.123.456-7', 'J', 1, 1);
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1);
INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, visualizar_titulo_receber)
  VALUES (1, 'Faturista', session_user, 1);
INSERT INTO orvik_ven.parametros (codigo_empresa, serie, especie, controla_numeracao_nota, utiliza_nfe, tipo_emissor,
                                  identificacao_ambiente_nfe, versao_xml_nfe, versao_processo_emissao_nfe,
                                  desconto_abatimento_boleto)
  VALUES (1, '1', 'NFE', 1, 1, 2, 2, '4.00', 'Orvik 1.0', 0);
INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa, tipo_entidade, cpf_cnpj, rg_inscricao, uf, cidade, endereco,
                                numero, bairro, cep, simples_nacional, consumidor_final)
  VALUES (10, 'Casa de Carnes Paulista Ltda', 1, 'J', '44.555.666/0001-81', '110.042.490.114', 'SP', 'São Paulo',
          'Rua Augusta', '500', 'Consolação', '01000-000', 0, 0);
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, uf, id_entidade, cgc, tipo_pessoa, inscricao_estadual,
                               endereco, numero, bairro, cidade, cep, fone)
  VALUES (20, 'Casa de Carnes Paulista Ltda', 'SP', 10, '44.555.666/0001-81', 'J', '110.042.490.114', 'Rua Augusta',
          '500', 'Consolação', 'São Paulo', '01000-000', '(11) 3000-1000');
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,
                                        nota_complemento, nota_servico_eletronica, controle_patrimonial,
                                        lancar_item_valor_total)
  VALUES (1, 'Venda', 1, 1, 'V', 0, 0, 0, 0);
INSERT INTO orvik_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma');
INSERT INTO orvik_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) VALUES (1, 'Câmara fria', 1);
INSERT INTO orvik_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao, unidade_tributavel,
                                            codigo_ncm, codigo_situacao_ipi, aliquota_ipi)
  VALUES (1, '0201', 'Carnes bovinas', 'KG', '02013000', '53', 0);
INSERT INTO orvik_mat.material (codigo_material, descricao, nome, tipo_material, codigo_unidade_medida,
                                id_classificacao_fiscal, codigo_almoxarifado)
  VALUES (500, 'Picanha', 'Picanha', 'P', 'KG', 1, 1), (501, 'Contrafilé', 'Contrafilé', 'P', 'KG', 1, 1);
INSERT INTO orvik_mat.estoque (codigo_almoxarifado, codigo_material) VALUES (1, 500), (1, 501);
INSERT INTO orvik_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) VALUES
  (1, 10, 'Carnes tributadas'), (2, 20, 'Carnes com ST');
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, sequencial_grupo_icms,
                               id_classificacao_fiscal, codigo_material, quantidade_caixa, natureza, tributa_ipi)
  VALUES (1000, 100, 'Picanha', 'KG', 1, 1, 500, 1, 'P', 0), (1001, 101, 'Contrafilé', 'KG', 2, 1, 501, 1, 'P', 0);
INSERT INTO orvik_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,
                                           codigo_tipo_reducao, substituicao_tributaria, diferimento)
  VALUES ('000', 'Tributada integralmente', 1, 0, 0, 0), ('010', 'Tributada com ST', 1, 0, 1, 0);
INSERT INTO orvik_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao,
                                               tributado_aliquota_zero, operacao)
  VALUES ('53', 'Saída não tributada', 2, 0, 'S');
INSERT INTO orvik_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,
                                                      codigo_tipo_tributacao, tributado_aliquota_zero)
  VALUES ('07', 'Isenta', 'S', 2, 0);
INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES
  (6.101, 'Venda de produção fora do estado', 'S', 'FE'), (6.401, 'Venda com ST fora do estado', 'S', 'FE');
INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino,
    sequencial_categoria_pedido, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, reducao, icms_diferido,
    possui_excec_simples_nacional, reducao_substituicao, icms_interno)
  VALUES (1, 1, 'SE', 1, 6.101, '000', 12, 0, 0, 0, 0, 0),
         (2, 2, 'SE', 1, 6.401, '010', 12, 0, 0, 0, 0, 18);
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata');
INSERT INTO orvik_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao,
                                          tipo_condicao) VALUES (1, '3060', '30 e 60 dias', 1);
INSERT INTO orvik_ven.parcela_condicao (sequencial_condicao_pagamento, parcela, quantidade_dias) VALUES (1, 1, 30), (1, 2, 60);

INSERT INTO orvik_fin.banco (codigo_banco, descricao, nome, tipo_numeracao_boleto, numero_boleto, codigo_empresa_banco,
                             observacao_boleto)
  VALUES (1, 'Banco do Brasil S.A.', 'Banco do Brasil', 'B', 1200, '3128557',
          'Após o vencimento multa de R$ <valor_multa>'),
         (104, 'Caixa Econômica Federal', 'Caixa', 'B', 500, '123456',
          'Após o vencimento multa de R$ <valor_multa>');
INSERT INTO orvik_fin.agencia (codigo_banco, codigo_agencia, digito, nome) VALUES (1, '3128', '5', 'Campo Grande'),
  (104, '0640', '2', 'Campo Grande');
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, digito, codigo_agencia, nome,
                                      codigo_empresa, ativa, codigo_empresa_banco)
  VALUES (10, 1, '55551', '0', '3128', 'Cobrança BB', 1, 'S', '3128557'),
         (11, 104, '8877', '1', '0640', 'Cobrança Caixa', 1, 'S', '123456');
UPDATE orvik_fin.banco SET sequencial_conta_corrente = 10 WHERE codigo_banco = 1;
UPDATE orvik_fin.banco SET sequencial_conta_corrente = 11 WHERE codigo_banco = 104;
INSERT INTO orvik_fin.carteira (id_carteira, descricao, carteira) VALUES (1, 'Simples', '17'), (2, 'Registrada', '1');
INSERT INTO orvik_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (1, 'Receitas', 'R');
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (100, 'Venda de carne', 1);
INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, multa, percentual_mora_diaria,
                                        id_carteira, codigo_empenho)
  VALUES (5, 'Boleto Banco do Brasil', 'CO', 1, 2, 0.05, 1, 100), (6, 'Boleto Caixa', 'CO', 104, 2, 0.05, 2, 100);
INSERT INTO orvik_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca) VALUES (10, 5), (11, 6);

INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (1, 'Banco', 'B', 1);
INSERT INTO orvik_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao)
  VALUES (501, 1, 3201001, 'Multas e Juros Recebidos');
INSERT INTO orvik_fin.parametros (codigo_empresa, imprime_boleto_laser, rec_acrescimo1, rec_acrescimo2,
                                  rec_acrescimo1_multa, rec_acrescimo2_mora)
  VALUES (1, 1, 501, 501, 1, 1);
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, codigo_agencia, nome,
                                      codigo_empresa, ativa) VALUES (101, 1, '5555-1', '3128', 'Movimento', 1, 'S');
INSERT INTO orvik_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('DEP', 'Depósito', 'C');
INSERT INTO orvik_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          permite_alterar_especie) VALUES (10, 'Recebimento de Títulos', 'DEP', 1);
UPDATE orvik_fin.tipo_baixa SET sequencial_conta_corrente = 101, codigo_historico_bancario = 10 WHERE codigo_tipo_baixa = 1;
UPDATE orvik_fis.empresa SET codigo_historico_recebimento = 10;
)SQL");
        // The folder's name is known only at run time, so it can't sit in the literal above and is
        // set on the row already inserted.
        exec("UPDATE orvik_ven.parametros SET pasta_destino_nfe = '" + pasta.path() + "'");
        // Today is the database's date, not the test machine's. Issue, due and payment dates all
        // derive from it, so a server in another time zone can't shift the ten days of delay by
        // one.
        hoje = QDate::fromString(scalar("SELECT CURRENT_DATE"), Qt::ISODate);
        database();
    }

    // A money value of the books, to the cent.
    double valor(const QString &sql) { return std::round(scalar(sql).toDouble() * 100) / 100; }

    // Created with the fixture, before SetUp runs, and deleted with its contents when the fixture
    // is destroyed, so what is written there lasts for the whole test.
    QTemporaryDir pasta;
    QDate hoje;
};

// The steps share one database and build on each other, so their order is part of the test. The
// second title must change banks before the first print, which expects a single boleto; the first
// title must be settled before the second settlement and the cancellation can be refused; the
// Caixa boleto needs the second title still open. A step that fails unexpectedly ends the test,
// since the later ones would only report its consequences.
TEST_F(VendaAteRecebimento, ANoteItsTitlesBoletosALateBankSettlementTheRefusalsAndItsNfeText)
{
    // Declared before the steps, so it stays in scope until the test ends and outlives each window
    // call made below.
    flows::SessaoVendas sessao;
    // The codes entered are those of the seeded rows: customer 20, condition 3060 with its two
    // instalments, collection kind 5 of bank 1, and products 100 and 101. Changing a code in SetUp
    // means changing it here as well.
    flows::Venda venda;
    venda.empresa = 1;
    venda.categoria = 1;
    venda.cliente = 20;
    venda.condicaoPagamento = QStringLiteral("3060");
    venda.especieCobranca = 5;
    // Issued 40 days ago: the first instalment is ten days past due today.
    venda.emissao = hoje.addDays(-40);
    // 100 kg at 45,00 and, with ICMS withheld, 50 kg at 38,00: base 2.280,00 at
    // 18 % less the own 12 % of 1.900,00 is 182,40.
    venda.itens = {{100, 1, 100, 45, 0, 0}, {101, 1, 50, 38, 2280, 182.40}};

    // The note.
    qint64 nota = 0;
    // A refusal arrives as an exception carrying the text shown to the clerk. FAIL prints that
    // text and returns from the test, because everything after this needs a valid nota.
    try {
        nota = flows::EmiteNotaAvulsa(venda);
    } catch (const flows::Recusa &e) {
        FAIL() << "note: " << e.Texto().toStdString();
    }
    const QString chave = QString::number(nota);
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = " + chave), "G")
        << "note state: a closed note without divergences goes to emission";
    // 100 x 45.00 + 50 x 38.00 = 4,500.00 + 1,900.00 = 6,400.00. Comparing doubles for equality
    // works here because valor divides a whole number of cents by 100, which gives the same double
    // as the two-decimal literal.
    EXPECT_EQ(valor("SELECT total_produtos FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = " + chave), 6400.00)
        << "note products total";
    EXPECT_EQ(valor("SELECT valor_icms_st FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = " + chave), 182.40)
        << "note ICMS ST total";
    EXPECT_EQ(valor("SELECT valor_total FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = " + chave), 6582.40)
        << "note total (products and ICMS withheld)";
    // The items add up to 6,400.00, not to the note's 6,582.40: the withheld tax is part of the
    // note's total but not of this item column.
    EXPECT_EQ(valor("SELECT SUM(valor_total) FROM orvik_mat.item_nota_servico WHERE sequencial_nota_saida = " + chave),
              6400.00)
        << "note items = products total";

    // Its titles.
    const QList<qint64> titulos = flows::TitulosDaNota(nota);
    // An ASSERT rather than an EXPECT, since both elements are read by index just below and a
    // shorter list would be read past its end.
    ASSERT_EQ(titulos.size(), 2) << "receivable titles: one per instalment of 30/60";
    // Titles are reached through the table relating them to the note. Their sum includes the
    // withheld tax, so the customer owes 6,582.40 and not just the products.
    EXPECT_EQ(valor("SELECT SUM(t.valor) FROM orvik_fin.titulo_receber t JOIN orvik_fin.relacionamento_titulo_receber r "
                    "USING (sequencial_titulo_receber) WHERE r.sequencial_nota_saida = " + chave),
              6582.40)
        << "receivable titles = note total";

    // The rest of the test takes the list to be in instalment order. Both instalments are worth
    // 6,582.40 / 2 = 3,291.20, so the amount can't reveal a swap; the due date checked below does.
    const qint64 primeiro = titulos[0], segundo = titulos[1];
    const QString t1 = QString::number(primeiro), t2 = QString::number(segundo);
    const double valor1 = valor("SELECT valor FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = " + t1);
    EXPECT_EQ(valor1, 3291.20) << "receivable titles: the first instalment";
    const QDate vencimento1 =
        QDate::fromString(scalar("SELECT data_vencimento FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = " + t1),
                          Qt::ISODate);
    // Issued 40 days ago and due after 30, the first title fell due ten days ago. The second, at
    // 60 days, is due 20 days from now.
    EXPECT_EQ(vencimento1, venda.emissao.addDays(30)) << "receivable titles: due 30 days after the note's issue";

    // The second title moves to Caixa's collection in the title editor.
    try {
        // Kind 6 and bank 104 belong together in the seed. This has to happen before any boleto is
        // printed: with both titles still at bank 1, the print for that bank would no longer give
        // the single boleto asserted below.
        flows::CobrancaDoTitulo(segundo, 6, 104);
    } catch (const flows::Recusa &e) {
        FAIL() << "collection of the second title: " << e.Texto().toStdString();
    }
    EXPECT_EQ(scalar("SELECT codigo_banco FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = " + t2), "104")
        << "receivable titles: the second one in Caixa's collection";

    // The boleto of the first title through Banco do Brasil (agreement of seven digits).
    QList<flows::Boleto> bb;
    try {
        // The arguments are company, note and bank. Printing also changes the books, as the title
        // then carries the bank number compared further down.
        bb = flows::ImprimeBoletos(1, nota, 1);
    } catch (const flows::Recusa &e) {
        FAIL() << "boleto BB: " << e.Texto().toStdString();
    }
    ASSERT_EQ(bb.size(), 1) << "boletos BB: only the title in Banco do Brasil's collection";
    // A reference into bb, valid because the list stays in scope and is not modified after this.
    const flows::Boleto &b = bb[0];
    EXPECT_EQ(b.titulo, primeiro) << "boleto BB: its title";
    // The seed stores the bank as plain 1; the boleto shows it padded to three digits and followed
    // by its check digit.
    EXPECT_EQ(b.banco, "001-9") << "boleto BB: bank code";
    EXPECT_TRUE(b.nossoNumero.startsWith("3128557")) << "boleto BB: nosso número of the agreement " << b.nossoNumero.toStdString();
    // Seven digits of agreement plus ten of sequence make the 17.
    EXPECT_EQ(b.nossoNumero.size(), 17) << "boleto BB: a 7-digit agreement's nosso número has 17 digits";
    // Positions count from zero in the 44 digits: the due factor is at 5 to 8, the value at 9 to
    // 18 and the free field from 19 on. With this agreement the free field opens with six zeros,
    // so the nosso número starts at 25.
    EXPECT_EQ(b.codigoBarras.mid(19, 6), "000000") << "boleto BB: free field of a 7-digit agreement";
    EXPECT_EQ(b.codigoBarras.mid(25, 17), b.nossoNumero) << "boleto BB: the nosso número in the barcode";
    // The ten digits hold cents, 0000329120 for 3,291.20. llround is needed because the product
    // may fall a hair below the whole number in binary, and plain truncation would then lose a
    // cent.
    EXPECT_EQ(b.codigoBarras.mid(9, 10).toLongLong(), std::llround(valor1 * 100)) << "boleto BB: value in the barcode";
    // The factor is computed from the due date read from the books, so this ties the barcode to
    // the title's own date.
    EXPECT_EQ(b.codigoBarras.mid(5, 4), receivables::boleto::FatorVencimento(vencimento1)) << "boleto BB: due factor";
    EXPECT_EQ(b.vencimento, vencimento1) << "boleto BB: due date";
    EXPECT_TRUE(ValidaCodigoBarrasBoleto(b.codigoBarras)) << "boleto BB: barcode check digit";
    // The fine and the interest the boleto announces: 2 % of the value, 0,05 % of it a day.
    const double multa = std::round(valor1 * 2) / 100, moraDia = std::round(valor1 * 0.05 / 100 * 10000) / 10000;
    // The seeded bank text has a <valor_multa> mark where this amount goes. The lines are joined
    // because the amount may stand in any of them, and either a decimal comma or a point is
    // accepted.
    EXPECT_TRUE(b.instrucoes.join(" ").contains("R$ 65,82") || b.instrucoes.join(" ").contains("65.82"))
        << "boleto BB: the fine printed " << b.instrucoes.join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(b.moraDiaria, moraDia) << "boleto BB: interest a day printed";
    // The title stores the sequence without the agreement, so just the last ten digits are
    // compared. Both sides become numbers, which makes leading zeros irrelevant.
    EXPECT_EQ(scalar("SELECT numero_titulo_banco FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = " + t1)
                  .toLongLong(),
              b.nossoNumero.right(10).toLongLong())
        << "receivable titles: the bank number the boleto printed is the title's";

    // Paid today, ten days late, through the bank, with the fine and interest printed.
    const QDate pago = hoje;
    // Account 5555-1, history 10 and kind DEP are seeded rows. No amount of money is passed, so
    // the fine and interest checked next have to be worked out by the settlement itself. The
    // variable is not const because the second attempt reuses it with another document.
    flows::BaixaBancaria baixa{primeiro, pago, "5555-1", 10, "DEP", "BB-" + t1, 1};
    try {
        flows::BaixaBanco(baixa);
    } catch (const flows::Recusa &e) {
        FAIL() << "bank settlement: " << e.Texto().toStdString();
    }
    // The fine lands in acrescimo1 and the interest in acrescimo2 because the seeded financial
    // parameters flag them that way; swapping those flags would swap these two checks.
    EXPECT_EQ(valor("SELECT acrescimo1 FROM orvik_fin.recebimento_titulo WHERE sequencial_titulo_receber = " + t1), multa)
        << "settlement rows: the fine as the boleto printed it";
    // The days are multiplied first and the result rounded once: 1.6456 x 10 = 16.456, so 16.46.
    // Rounding the daily amount to 1.65 beforehand would give 16.50 and no longer agree with the
    // boleto.
    EXPECT_EQ(valor("SELECT acrescimo2 FROM orvik_fin.recebimento_titulo WHERE sequencial_titulo_receber = " + t1),
              std::round(moraDia * 10 * 100) / 100)
        << "settlement rows: ten days of the interest the boleto printed";
    // 3,291.20 + 65.82 + 16.46 = 3,373.48, the amount expected both in the settlement row and in
    // the bank movement.
    const double devido = valor1 + multa + std::round(moraDia * 10 * 100) / 100;
    EXPECT_EQ(valor("SELECT valor_liquido FROM orvik_fin.recebimento_titulo WHERE sequencial_titulo_receber = " + t1), devido)
        << "settlement rows: the net received is value, fine and interest";
    EXPECT_EQ(valor("SELECT valor_bruto FROM orvik_fin.recebimento_titulo WHERE sequencial_titulo_receber = " + t1), valor1)
        << "settlement rows: the gross is the title's value";
    // No filter is needed because the database started without movements and this settlement is
    // the first step expected to write one. A step added earlier that writes another would need a
    // WHERE here.
    EXPECT_EQ(valor("SELECT valor FROM orvik_fin.movimento_bancario"), devido) << "bank movement: what came in";
    // The title counts just its own value as received, 3,291.20; the fine and the interest stay in
    // the settlement row.
    EXPECT_EQ(valor("SELECT valor_recebido FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = " + t1), valor1)
        << "receivable titles: received value of the first title";
    EXPECT_EQ(scalar("SELECT data_baixa FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = " + t1),
              pago.toString(Qt::ISODate))
        << "receivable titles: the first title settled on the day paid";
    // COALESCE lets an untouched title pass whether its received value is null or zero.
    EXPECT_EQ(valor("SELECT COALESCE(valor_recebido, 0) FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = " + t2), 0)
        << "receivable titles: the second title still open";

    // The same title settled again: refused, the books as they were.
    baixa.documento = "BB-" + t1 + "-2";
    // The document number differs from the first attempt, so the refusal has to come from the
    // state of the title and not from a repeated document.
    try {
        flows::BaixaBanco(baixa);
        // Reached only if no refusal was thrown. ADD_FAILURE records the error without leaving the
        // test, so the counts below still show what the second settlement wrote.
        ADD_FAILURE() << "bank settlement: a settled title was settled again";
    } catch (const flows::Recusa &e) {
        // The wording is checked too, as a refusal for some unrelated reason would otherwise pass
        // for the right one.
        EXPECT_TRUE(e.Texto().contains(QStringLiteral("liquidado")))
            << "bank settlement: the refusal says the title is settled: " << e.Texto().toStdString();
    }
    // These counts cover whole tables, so a row left behind by a half-finished second settlement
    // would show up as 2.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.recebimento_titulo"), "1") << "settlement rows: one for the title";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.movimento_bancario"), "1") << "bank movements: one";
    EXPECT_EQ(valor("SELECT valor_recebido FROM orvik_fin.titulo_receber WHERE sequencial_titulo_receber = " + t1), valor1)
        << "receivable titles: received value unchanged by the refused settlement";

    // The note cannot be cancelled while a title of it is paid.
    try {
        // The cancellation comes with a proper reason, so that the paid title is what stands in
        // its way.
        flows::CancelaNota(1, nota, QStringLiteral("Cliente desistiu da compra"));
        ADD_FAILURE() << "note state: a note with a paid title was cancelled";
    } catch (const flows::Recusa &e) {
        EXPECT_TRUE(e.Texto().contains("O Título " + t1)) << "note cancellation: the refusal names the paid title: "
                                                          << e.Texto().toStdString();
    }
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = " + chave), "G")
        << "note state: still in emission after the refused cancellation";
    // One open title is left, the second. A count of 0 would mean the refused cancellation had
    // already removed or settled it, and 2 that it had reopened the paid one.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber WHERE data_baixa IS NULL"), "1")
        << "receivable titles: the open one untouched by the refused cancellation";

    // The NF-e text of the note with its access key.
    QString texto;
    try {
        texto = flows::TextoNFe(nota);
    } catch (const flows::Recusa &e) {
        FAIL() << "NF-e text: " << e.Texto().toStdString();
    }
    // The key follows the letters NFe, and the group captures its 44 digits alone. The match is
    // asserted because the fixed positions read below need the full length.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("NFe(\\d{44})")).match(texto);
    ASSERT_TRUE(m.hasMatch()) << "NF-e text: the access key " << texto.left(400).toStdString();
    const QString chaveAcesso = m.captured(1);
    // 50 is the SEFAZ code seeded for MS, the company's state; the customer's SP would give 35.
    EXPECT_EQ(chaveAcesso.left(2), "50") << "access key: the issuer's state (MS)";
    // Four digits of year and month separate the state from the CNPJ, which appears here without
    // the punctuation it has in the company row.
    EXPECT_EQ(chaveAcesso.mid(6, 14), "11222333000181") << "access key: the issuer's CNPJ";
    EXPECT_EQ(chaveAcesso.mid(20, 2), "55") << "access key: model 55";
    const QString numero = scalar("SELECT nota_saida FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = " + chave);
    // After the model come three digits of series, so the number starts at 2 + 4 + 14 + 2 + 3 =
    // 25. It is padded with zeros to nine digits, hence the comparison as numbers.
    EXPECT_EQ(chaveAcesso.mid(25, 9).toLongLong(), numero.toLongLong()) << "access key: the note's number";
    // The check digit is worked out again from the other 43 digits, going left from position 42
    // with weights 2 to 9 and then starting over at 2.
    int soma = 0, peso = 2;
    for (int i = 42; i >= 0; --i) {
        soma += chaveAcesso[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    // A remainder of 4 gives digit 7. Remainders 0 and 1 give 11 and 10, which don't fit in one
    // digit and count as 0.
    const int dv = 11 - soma % 11;
    EXPECT_EQ(chaveAcesso[43].digitValue(), dv >= 10 ? 0 : dv) << "access key: check digit";
    EXPECT_TRUE(texto.contains("6582.40")) << "NF-e text: the note's total";
    // 182.40 does not occur inside 6582.40, so this can't be satisfied by the total alone.
    EXPECT_TRUE(texto.contains("182.40")) << "NF-e text: the ICMS withheld";

    // Last, the boleto of the second title through Caixa.
    QList<flows::Boleto> caixa;
    try {
        // The same note is printed again for the other bank; the paid first title must not appear.
        caixa = flows::ImprimeBoletos(1, nota, 104);
    } catch (const flows::Recusa &e) {
        FAIL() << "boleto Caixa: " << e.Texto().toStdString();
    }
    ASSERT_EQ(caixa.size(), 1) << "boletos Caixa: only the title in Caixa's collection";
    EXPECT_EQ(caixa[0].titulo, segundo) << "boleto Caixa: its title";
    EXPECT_EQ(caixa[0].banco, "104-0") << "boleto Caixa: bank code";
    // The second instalment is also 3,291.20, or 329120 cents. It isn't due yet, so neither fine
    // nor interest comes into play.
    EXPECT_EQ(caixa[0].codigoBarras.mid(9, 10).toLongLong(), 329120) << "boleto Caixa: value in the barcode";
    EXPECT_TRUE(ValidaCodigoBarrasBoleto(caixa[0].codigoBarras)) << "boleto Caixa: barcode check digit";
    // These six digits are the codigo_empresa_banco seeded for Caixa; its free field opens with
    // them, where Banco do Brasil's has zeros.
    EXPECT_EQ(caixa[0].codigoBarras.mid(19, 6), "123456") << "boleto Caixa: the beneficiary code in the free field";
    EXPECT_TRUE(caixa[0].nossoNumero.startsWith("14")) << "boleto Caixa: a registered SIGCB nosso número "
                                                       << caixa[0].nossoNumero.toStdString();
}

} // namespace
