/*
 * Loads one fixed set of rows before a test body runs, then passes company 1, the one those rows
 * belong to, to pkg_orvik.set_empresa. Tests derive from the class here and name the rows by
 * literal codes, so a number changed in the SQL can break an expectation in a test. For example,
 * payment forms 1 and 7 carry 0 and 30 days, and the purchase flow expects its two instalments on
 * the working days found for today and for today plus 30.
 */
#pragma once
// The master data a plant's flows start from, and nothing else: companies,
// the rancher group (a rancher and a company of the same group), their
// properties, the adviser, species, breeds, weighing classes, payment forms,
// title species, the paying bank, the approver and the company's parameters. Every order,
// lot, settlement, note, title and payment after it comes from the windows.
#include "framework/db/Database.h"
#include "framework/testing/FormTest.h"

namespace flows::testing {

// Base for flow tests: a fixture derived from it starts with the rows in place and adds only its
// own helpers, as CompraAoPagamento does. One that overrides SetUp has to call this SetUp first,
// or its windows find no master data.
class FluxoTest : public orvik::testing::FormsTest {
protected:
    // GoogleTest runs this before each TEST_F. The keys are literals and the inserts have no
    // conflict clause, so it counts on a database that does not hold these rows yet.
    void SetUp() override
    {
        // The base comes first because the statements below need the test database it provides.
        FormsTest::SetUp();
        // Rows are tied by literal keys, and tests mix ids with codes: entity 10 has code 110, the
        // rancher typed in an order, and owns property 100 and supplier 700, whose bank, branch
        // and account 1/100/999 the payment instruction must show. Suppliers 700 and 701 share one
        // cgc_matriz. For steers, a weight of 300 falls in class BA and 300.001 in BB. The row of
        // orvik_pec.parametros must precede the two UPDATEs that complete it, since an UPDATE that
        // matches no row changes nothing and raises no error. The clerk is session_user, while
        // approval belongs to 'comprador'.
        exec(QString::fromUtf8(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Um', 'GO');
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1), ('comprador', 1);
INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
INSERT INTO orvik_pec.parametros (codigo_empresa, dias_limite_abate, ativa_alcada_compra, aprovacao_ordem_compra)
  VALUES (1, 5, 1, 1);
INSERT INTO orvik_pec.parametro_ordem_compra_gado (codigo_empresa, unidade_compra, controle_desconto)
  VALUES (1, 'A', 0);
INSERT INTO orvik_pec.permissao_aprovacao (codigo_empresa, usuario) VALUES (1, 'comprador');
INSERT INTO orvik_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo)
  VALUES (1, 1, 'Abate', 1, 'M');
INSERT INTO orvik_mat.estado (uf, nome, aliquota_icms_gado, codigo_orgao_sefaz) VALUES ('GO', 'Goiás', 12, 52);
INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Nova Crixás', 'GO');
INSERT INTO orvik_fin.cep (cep, codigo_cidade) VALUES ('76520-000', 1);
INSERT INTO orvik_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES
  (60, 6, 'Assessor'), (50, 5, 'Pecuarista'), (30, 3, 'Fornecedor');
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, uf) VALUES
  (10, 110, 'João Pecuarista', 1, 'F', '123.456.789-09', 'GO'),
  (11, 111, 'Agropecuária do João Ltda', 1, 'J', '11.222.333/0001-81', 'GO'),
  (20, 120, 'Assessor Vinte', 1, 'F', NULL, 'GO');
INSERT INTO orvik_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES
  (20, 60), (10, 50), (11, 50), (10, 30), (11, 30);
INSERT INTO orvik_pec.pecuarista (id_pecuarista, id_entidade, tipo_pessoa, previdencia_contribuicao) VALUES
  (1, 10, 'F', 'I'), (2, 11, 'J', 'I');
INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, numero_car, cep,
  distancia_asfalto, distancia_terra) VALUES
  (100, 'Fazenda Cem', 10, 'CAR-100', '76520-000', 120, 30),
  (101, 'Fazenda Cento e Um', 11, 'CAR-101', '76520-000', 80, 10);
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade, cgc, cgc_matriz, codigo_banco,
  codigo_agencia, conta_corrente_fornecedor, digito_conta_corrente, tipo_conta) VALUES
  (700, 'João Pecuarista', 10, '12345678909', '11222333000181', 1, '100', '999', '7', '1'),
  (701, 'Agropecuária do João Ltda', 11, '11222333000181', '11222333000181', 1, '200', '888', '3', '1');
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, sexo, ativo) VALUES
  (71, 'Boi', 'M', 1), (72, 'Vaca', 'F', 1);
INSERT INTO orvik_pec.raca (id_raca, codigo_raca, descricao) VALUES (1, 'NEL', 'Nelore');
INSERT INTO orvik_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado, descricao,
  sigla, peso_inicial, peso_final) VALUES
  (1, 1, 71, 'Boi A', 'BA', 0, 300), (3, 1, 71, 'Boi B', 'BB', 300.001, 999.99), (2, 1, 72, 'Vaca A', 'VA', 0, 999.99);
INSERT INTO orvik_pec.tipificacao_gado (id_tipificacao_gado, descricao) VALUES (54, 'Gerada');
INSERT INTO orvik_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (24, 'Padrão');
INSERT INTO orvik_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) VALUES
  (1, 'À Vista', 0, 'VI'), (7, 'Prazo 30', 30, 'PR');
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (9, 'NPR', 'Nota Promissória Rural');
INSERT INTO orvik.config_orvik (empenho_a_vista, empenho_a_prazo, moeda_nacional, aprovacao_pagamento)
  VALUES (1, 2, 1, 0);
INSERT INTO orvik_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (1, 1);
INSERT INTO orvik_fin.banco (codigo_banco, descricao, nome, remessa_pagamento_eletronico, leiaute_pagfor)
  VALUES (1, 'Banco Um', 'Banco Um', 'CNAB', 'CNAB 240');
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (7, 'ADT', 'Adiantamento');
INSERT INTO orvik_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES
  (7, UPPER(session_user)), (7, session_user), (9, UPPER(session_user)), (9, session_user);
INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, visualizar_titulo_pagar)
  VALUES (1, 'Comprador', session_user, 1);
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao) VALUES (1, 'Compra à vista'), (2, 'Compra a prazo');
INSERT INTO orvik_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, visibilidade,
  imprime_nota_devolucao, forma_pgto_sefaz) VALUES (5, 'Compra de Gado', 'F', 1, '15');
UPDATE orvik_pec.parametros SET categoria_a_prazo = 5, tipo_imposto_funrural = 9 WHERE codigo_empresa = 1;
INSERT INTO orvik_mat.parametro_materiais (codigo_empresa, devolucao_mt_prima_default, complemento_titulo)
  VALUES (1, 'SD', 'A');
INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES
  (1, 'ICMS', 1), (2, 'IPI', 1), (9, 'Funrural', 1);
INSERT INTO orvik_ven.parametros (codigo_empresa, serie_materia_prima, especie_materia_prima) VALUES (1, '2', 'NFe');
INSERT INTO orvik_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms, descricao) VALUES (1, 1, 'Gado');
UPDATE orvik_pec.parametros SET sequencial_grupo_icms = 1 WHERE codigo_empresa = 1;
)SQL"));
        // Runs last, when company 1 exists and session_user is already linked to it in
        // usuario_empresa. The value is bound as $1 and must match the codigo_empresa used
        // throughout the rows above.
        database().Execute("SELECT pkg_orvik.set_empresa($1)", {1});
    }
};

} // namespace flows::testing
