/*
 * Seeds the database for tests of the NF-e generator, runs it and exposes what the run leaves
 * behind. SetUp inserts the data the scenarios share; a test then adds acerto, followed by
 * devolucao if it needs the return, or faturamento, whose rows refer to that base by fixed keys.
 * gera drives the form with scripted answers and returns the messages, while naoGeradas and the
 * files in pasta hold the rest of the outcome. arquivos and conteudo read that folder, and
 * comoGolden compares a text with its stored expectation.
 */
#pragma once
// The NF-e generator's world: company 1 with its town, NF-e parameters
// writing into a temporary folder, a rancher with his property, a carrier,
// species, operations and taxes; a settlement's entry note (kind FE) and a
// load of invoiced notes (kind F) on request; the run with its messages and
// the notes listed as not generated.
#include "NotasJanelaSupport.h"

#include "notes_in/U_NFe.h"
#include "notes_in/U_NFe_Msg.h"

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

namespace notas_teste {

// Googletest builds a new fixture object for each test, so the folder and the list of notes not
// generated start empty every time and nothing carries over between tests.
class GeradorNFeTest : public JanelaTest {
protected:
    void SetUp() override
    {
        // Must come first: the updates below address rows this class does not insert, such as
        // company 1, entities 100 and 200, supplier 500 and carrier 1. An UPDATE that finds no row
        // changes nothing and raises no error, so a missing base row would only show up later as
        // odd output.
        JanelaTest::SetUp();
        // A fatal failure here leaves SetUp, and googletest then skips the test body, so no run
        // starts without a folder to write to.
        ASSERT_TRUE(pasta.isValid());
        // Postcodes lead to towns through cep: the company's 79000-000 gives town 1 with IBGE code
        // 5002704, and the rancher's 79200-000 gives town 2 with 5001102. Town 3 has no IBGE code
        // and 79300-000 has no town, which leaves incomplete addresses at hand for a test that
        // moves a party there.
        exec("INSERT INTO orvik_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) VALUES "
             "(1, 1, 'CAMPO GRANDE', 'MS', 5002704), (2, 2, 'AQUIDAUANA', 'MS', 5001102), (3, 3, 'SEM IBGE', 'MS', NULL);"
             "INSERT INTO orvik_fin.cep (cep, codigo_cidade) VALUES ('79000-000', 1), ('79200-000', 2), "
             "('79300-000', NULL);"
             "UPDATE orvik_fis.empresa SET cgc = '12.345.678/0001-95', cep = '79000-000', endereco = 'Rua das Flores', "
             "numero = '100', bairro = 'Centro', fone = '(67) 3321-4567', nome_fantasia = 'Frigo Um', "
             "inscricao_estadual = '28.123.456-7', tipo_pessoa = 'J' WHERE codigo_empresa = 1;");
        // The destination has to be pasta itself, because arquivos and conteudo look nowhere else.
        // The path goes into the statement as a quoted literal.
        exec("UPDATE orvik_ven.parametros SET utiliza_nfe = 1, tipo_emissor = 2, identificacao_ambiente_nfe = 2, "
             "versao_xml_nfe = '4.00', versao_processo_emissao_nfe = 'Orvik 1.0', pasta_destino_nfe = '" +
             pasta.path() + "' WHERE codigo_empresa = 1");
        // The rancher (entity 100, supplier 500), his property and the carrier.
        exec("UPDATE orvik_ven.entidade SET tipo_entidade = 'F', cpf_cnpj = '123.456.789-09', fone = '(67) 99988-7766', "
             "uf = 'MS', cep = '79200-000' WHERE id_entidade = 100;"
             "UPDATE orvik_mat.fornecedor SET tipo_pessoa = 'F' WHERE codigo_fornecedor = 500;"
             "INSERT INTO orvik_pec.pecuarista (id_pecuarista, id_entidade, cpf_cnpj, possui_cnpj, destaca_funrural) "
             "VALUES (1, 100, '123.456.789-09', 0, 1);"
             "INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, inscricao_produtor, "
             "endereco, cep, bairro) VALUES (10, 'Fazenda Boa Vista', 100, '28.999.888-1', 'Estrada MS-080 km 12', "
             "'79200-000', 'Zona Rural');"
             "UPDATE orvik_ven.entidade SET tipo_entidade = 'J' WHERE id_entidade = 200;"
             "UPDATE orvik_ven.transportadora SET cnpj = '11.222.333/0001-81', inscricao_estadual = '28.555.444-3', "
             "endereco = 'Av. Brasil', numero = '50', uf = 'MS', cidade = 'Campo Grande' "
             "WHERE sequencial_transportadora = 1;"
             "UPDATE orvik_pec.parametros SET descricao_funrural = 'Funrural', funrural_pessoa_fisica = 1.5;");
        // Species, operations and taxes.
        exec("INSERT INTO orvik_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao) "
             "VALUES (1, '0102.29.90', 'Bovinos vivos');"
             "INSERT INTO orvik_pec.grupo_especie (id_grupo_especie, descricao, id_classificacao_fiscal) "
             "VALUES (1, 'BOVINOS', 1);"
             "INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, id_grupo_especie) VALUES "
             "(1, 'Boi gordo', 1), (2, 'Vaca gorda', 1);"
             "INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES (1, 'ICMS', 1), "
             "(3, 'PIS', 1), (4, 'COFINS', 1), (6, 'INSS', 1);"
             "INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES "
             "(1.101, 'Compra para industrialização', 'E'), (5.201, 'Devolução de compra', 'S');"
             "UPDATE orvik_pec.parametros SET natureza_dev_dentro_estado = 5.201;"
             "INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, "
             "codigo_natureza_operacao, observacao) VALUES (1, 1, 5.201, 'ICMS diferido conforme\r\nRICMS');"
             "INSERT INTO orvik_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias) VALUES "
             "(30, '30 dias', 30), (0, 'A vista', 0)");
    }

    // The purchase order 7, its settlement 1 and the settlement's entry note
    // (sequential 1, number 15) with two species items.
    void acerto()
    {
        // The order is inserted before the lot, the receipts and the weighings that carry its
        // number 7. The net weights are 20000 - 8000 = 12000 and 19000.5 - 7500 = 11500.5. Only
        // the second weighing has a plate, so the two rows cover both a vehicle that is identified
        // and one that is not.
        exec("INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, situacao, codigo_empresa) VALUES (7, 'F', 1);"
             "INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, integral) "
             "VALUES (70, 7, 1, 1);"
             "INSERT INTO orvik_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, sequencial_transportadora) "
             "VALUES (1, 7, 1), (2, 7, 1);"
             "INSERT INTO orvik_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, data_pesagem, peso_bruto, "
             "peso_tara, placa, uf_placa) VALUES (1, 7, '2026-01-09 08:00', 20000, 8000, NULL, NULL), "
             "(2, 7, '2026-01-09 09:00', 19000.5, 7500, 'ABC-1234', 'MS');");
        // Has to run before the next block, whose UPDATE completes this note by its sequential 1
        // and whose items, taxes and settlement all point to it.
        nota(1, 1, 15, "NFE", "1");
        // The amounts are tied together: 10 x 3000 + 5 x 2500 = 42500 is the product total and the
        // base of both taxes, and 1.5% of it is 637.5, the settlement's funrural. The leather item
        // counts by weight, 350.5 x 2 = 701 with quantity 0, and is outside that total. Each
        // species item has the tax situation codes the other lacks. The payments go in with the
        // later date and higher id first, so reading them in insertion order differs from date
        // order. Change one amount and the related ones must follow.
        exec("UPDATE orvik_mat.nota_entrada SET data_entrada = '2026-01-11', total_produtos = 42500, valor_total = 42500, "
             "descontos = 100, id_propriedade_rural = 10, id_ordem_compra_gado = 7, tipo_frete = 'F', "
             "observacoes = 'Gado da safra\r\nde verão', observacoes_adicionais = 'Pesagem na balança da planta' "
             "WHERE sequencial_nota_entrada = 1;"
             "INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, "
             "quantidade, valor_unitario, valor_total, codigo_situacao_tributaria, situacao_tributaria_pis, "
             "situacao_tributaria_cofins) VALUES (1, 1, 1, 10, 3000, 30000, '040', NULL, NULL), "
             "(2, 1, 2, 5, 2500, 12500, NULL, '099', '099');"
             "INSERT INTO orvik_pec.item_descricao_nota (id_item_descricao_nota, sequencial_nota_entrada, descricao, "
             "codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total_item, id_classificacao_fiscal) "
             "VALUES (5, 1, 'Couro verde (lote 7)', 'KG', 0, 350.5, 2, 701, 1);"
             "INSERT INTO orvik_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
             "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, "
             "imposto_creditado) VALUES (1, 1, 1, 2, 1.101, 42500, 0, 0), (2, 1, 6, 1, 1.101, 42500, 1.5, 637.5);"
             "INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, sequencial_nota_entrada, "
             "id_propriedade_rural, valor_funrural, valor_adiantamento, icms_origem) VALUES (1, 7, 1, 10, 637.5, 1500, 300);"
             "INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada) VALUES (1, 1);"
             "INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data, valor, "
             "codigo_forma_pagamento) VALUES (2, 1, '2026-02-10', 20000, 30), (1, 1, '2026-01-11', 20862.5, 0);"
             "INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_lote_abate, "
             "id_propriedade_rural, id_entidade, numero_nota, data_emissao, aliquota_icms) VALUES "
             "(1, 7, 70, 10, 100, '15', '2026-01-08', 12), (2, 7, 70, 10, 100, '16', '2026-01-09', 12);"
             "INSERT INTO orvik_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, "
             "id_especie_gado, quantidade, valor_total) VALUES (1, 1, 1, 10, 30000), (2, 2, 2, 5, 12500)");
    }

    // The settlement's return to the rancher (customer 2): the standalone
    // outgoing note 5 (number 3001) with one service item, carried by a carrier
    // without CNPJ on the issuer's freight; it references the entry note 15.
    void devolucao()
    {
        // Call acerto first: the closing UPDATE links settlement 1 to this note, and without that
        // settlement it would change no row and leave the note unlinked. The item is 2 x 3000 =
        // 6000, and the discount of 10, stored both on the item and in the note's discount table,
        // gives the 5990 of the note; the freight of 150 is not part of it. The plate is written
        // with a dot here and with a hyphen in the weighing of acerto, so both spellings occur.
        exec("INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, uf, cgc, id_entidade, cep, tipo_pessoa, "
             "endereco, bairro, fone) VALUES (2, 'José da Silva', 'MS', '123.456.789-09', 100, '79200-000', 'F', "
             "'Rua do Gado', 'Vila Rural', '(67) 3241-0000');"
             "INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (3, 'Devolução');"
             "INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, "
             "data_emissao, data_saida, codigo_cliente, sequencial_categoria_pedido, total_produtos, valor_total, "
             "tipo_frete, sequencial_transportadora, placa_veiculo, uf_placa, frete, observacoes_corpo) VALUES "
             "(5, 1, 3001, 'NFE', '1', '2026-01-20', '2026-01-20', 2, 3, 6000, 5990, 'C', 2, 'ABC.1234', 'MS', 150, "
             "'Devolução parcial');"
             "INSERT INTO orvik_mat.nota_saida_desconto (sequencial_nota_saida, valor) VALUES (5, 10);"
             "INSERT INTO orvik_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, descricao, "
             "codigo_natureza_operacao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_desconto, "
             "codigo_situacao_tributaria) VALUES (1, 5, 'Boi gordo devolvido', 5.201, 'CB', 2, 900, 3000, 10, '041');"
             "INSERT INTO orvik_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, "
             "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) "
             "VALUES (5, 1, 2, 5.201, 6000, 0, 0);"
             "UPDATE orvik_pec.acerto SET seq_nota_saida_devolucao = 5 WHERE id_acerto = 1");
    }

    // Load 40 of customer 1 (a company in Campo Grande) with the invoiced
    // notes of these sequentials, numbered 900 on; each has one beef item of
    // 480 kg (two lot rows) and one of 10 boxes, an ICMS line and a title.
    void faturamento(const QList<int> &sequenciais)
    {
        // These rows are shared by all the notes of the load and have fixed keys, so a test calls
        // this once with every sequential it wants; a second call would insert the same keys
        // again. Product 1 is sold by weight in KG and product 2 by unit in CX, which is why the
        // items below fill weight and quantity differently. An empty list leaves the load without
        // notes.
        exec("INSERT INTO orvik_ven.entidade (id_entidade, nome, tipo_entidade) VALUES (300, 'Mercado Bom Preço', 'J');"
             "INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, uf, cgc, inscricao_estadual, id_entidade, cep, "
             "tipo_pessoa, endereco, numero, bairro, fone) VALUES (1, 'Mercado Bom Preço Ltda', 'MS', "
             "'22.333.444/0001-55', '28.777.666-5', 300, '79000-000', 'J', 'Av. Afonso Pena', '2000', 'Centro', "
             "'(67) 3000-1000');"
             "INSERT INTO orvik_rh.funcionario (id_funcionario, nome) VALUES (1, 'José Motorista');"
             "INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, uf_placa, "
             "numero_lacre, id_funcionario_motorista) VALUES (40, 1, 'HTX-4455', 'MS', 'L-778', 1);"
             "INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'Venda');"
             "INSERT INTO orvik_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, "
             "descricao, tipo_condicao) VALUES (1, '28', '28 dias', 1);"
             "INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
             "sequencial_condicao_pagamento, sequencial_categoria_pedido, ordem_carregamento) "
             "VALUES (60, 8001, 1, 1, 1, 1, '3');"
             "INSERT INTO orvik_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao) "
             "VALUES (2, '0201.30.00', 'Carne bovina');"
             "INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, "
             "id_classificacao_fiscal, tipo_unidade_medida, codigo_unidade_medida) VALUES "
             "(1, 10001, 'Contrafilé', 'Contrafilé resfriado', 2, 'P', 'KG'), "
             "(2, 10002, 'Hambúrguer', 'Hambúrguer bovino cx', 2, 'U', 'CX');"
             "INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao) VALUES "
             "(5.101, 'Venda de produção', 'S')");
        // %1 is the sequential and %2 the note number: sequential 1 gives note 900, items 11 and
        // 12 and title 900-1, and sequential 2 gives note 901 with items 21 and 22, so item keys
        // do not meet. The sums agree: 480 x 25 = 12000 is the ICMS base, 12% of it is 1440, and
        // with 10 x 240 = 2400 the note totals 14400. The lots add up to the item's weight, 300 +
        // 180 = 480. Sequential 5 is taken when devolucao is used in the same test.
        for (int s : sequenciais)
            exec(QString("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, "
                         "serie, data_emissao, data_saida, sequencial_pedido, codigo_cliente, sequencial_romaneio, "
                         "sequencial_categoria_pedido, total_produtos, valor_total, frete, tipo_frete, "
                         "quantidade_volumes, especie_volumes, peso_liquido, peso_bruto, observacoes_corpo) VALUES "
                         "(%1, 1, %2, 'NFE', '1', '2026-02-02', '2026-02-03', 60, 1, 40, 1, 14400, 14400, 0, 'C', 12, "
                         "'CAIXAS', 490.5, 512.25, 'Manter refrigerado');"
                         "INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, "
                         "sequencial_produto, codigo_natureza_operacao, codigo_unidade_medida, quantidade, peso, "
                         "valor_unitario, codigo_situacao_tributaria, base_calculo_icms, aliquota_icms_nfe, "
                         "valor_icms_nfe, situacao_tributaria_pis, situacao_tributaria_cofins) VALUES "
                         "(%1 * 10 + 1, %1, 1, 5.101, NULL, 0, 480, 25, '000', 12000, 12, 1440, '001', '001'), "
                         "(%1 * 10 + 2, %1, 2, 5.101, 'CX', 10, 50, 240, '040', 0, 0, 0, NULL, NULL);"
                         "INSERT INTO orvik_ven.item_saida_produto_lote (sequencial_item_saida_produto, lote, peso) "
                         "VALUES (%1 * 10 + 1, 'L1', 300), (%1 * 10 + 1, 'L2', 180);"
                         "INSERT INTO orvik_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, "
                         "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) "
                         "VALUES (%1, 1, 1, 5.101, 12000, 12, 1440);"
                         "INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                         "codigo_cliente, data_vencimento, valor) VALUES (%1, 1, '%2-1', 1, '2026-03-02', 14400);"
                         "INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                         "sequencial_nota_saida, id_relacionamento_titulo_receb) VALUES (%1, %1, %1)")
                     .arg(s)
                     .arg(899 + s));
    }

    // Runs the generator; the messages it showed, each answered with OK.
    QStringList gera(const QList<double> &notas, const QString &tipo = "FE", double nfini = -1)
    {
        // Both scripts are declared before the form, so they are still in place while it runs and
        // while it is freed, and go away only afterwards.
        orvik::MessageScript script;
        script.answer(orvik::mrOk);
        orvik::ModalScript modal;
        // Drops what an earlier run in the same test left. The list then stays empty if the dialog
        // of notes not generated does not appear.
        naoGeradas.clear();
        modal.then([this](QDialog &d) {
            // The cast is to a reference, so a different dialog raises std::bad_cast instead of
            // being read as this one.
            auto &m = dynamic_cast<TF_NFe_Msg &>(d);
            // Each entry joins columns 1 and 3 of a row with a space, and tests have to expect
            // that form. Both cells must exist, since their text is read without a null check.
            for (int i = 0; i < m.StringGrid1->rowCount(); ++i)
                naoGeradas << m.StringGrid1->item(i, 1)->text() + " " + m.StringGrid1->item(i, 3)->text();
            // Closes the dialog; without it the modal call would go on waiting for a user.
            m.done(orvik::mrOk);
        });
        auto *f = orvik::CreateForm<TF_NFe>();
        // Frees the form on leaving the function, also when gerarNFe throws, so a failing run does
        // not leave a form behind for the next one.
        struct Libera {
            TF_NFe *f;
            ~Libera() { f->Free(); }
        } libera{f};
        // tipo defaults to "FE", the kind of the settlement's entry note, so a test on the notes
        // of faturamento has to pass "F". An nfini not given goes in as -1.
        f->gerarNFe(notas, tipo, nfini, 1);
        return script.texts();
    }

    // Hidden files are included, so a leftover of that sort is noticed, while subfolders are not.
    // QDir sorts by name by default, so the result does not depend on the order in which the files
    // were written.
    QStringList arquivos() { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }

    // A missing file and an empty one both give an empty array; a test that must tell them apart
    // looks at arquivos as well.
    QByteArray conteudo(const QString &nome)
    {
        QFile f(QDir(pasta.path()).filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QByteArray golden(const QString &nome)
    {
        // The directory is a string macro joined to the literal when compiling, so the expected
        // texts are read from the source tree wherever the test runs. A file that cannot be opened
        // gives an empty text, which then differs from any text that is not empty.
        QFile f(QStringLiteral(ORVIK_SOURCE_DIR "/notes_in/tests/nfe/") + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The text against its golden file; a differing text is kept beside the
    // temporary folder's files as <name>.actual to compare by hand.
    static void comoGolden(const QString &nome, const QByteArray &texto)
    {
        // Latin-1 maps every byte to one character, so the comparison is as strict as one of raw
        // bytes and a mismatch still prints readably, whatever the encoding of the text.
        const QByteArray esperado = golden(nome);
        EXPECT_EQ(QString::fromLatin1(texto).toStdString(), QString::fromLatin1(esperado).toStdString()) << nome.toStdString();
        // Reached after a mismatch too, because EXPECT_EQ records the failure and carries on where
        // ASSERT_EQ would return.
        if (texto != esperado) {
            // QDir::temp() is the system's temporary directory, not pasta, so the file outlives
            // the test. A later mismatch overwrites it, but a later match does not remove it, so
            // its presence alone does not mean a current failure.
            QFile f(QDir::temp().filePath(nome + ".actual"));
            if (f.open(QIODevice::WriteOnly))
                f.write(texto);
        }
    }

    // Created with the fixture object and deleted with its contents when that object is destroyed,
    // so whatever a test wants from it has to be read before the test ends.
    QTemporaryDir pasta;
    // Filled by gera, and valid for its latest run only.
    QStringList naoGeradas;
};

} // namespace notas_teste
