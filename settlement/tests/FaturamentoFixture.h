/*
 * Seeds a small set of master rows and offers builders that add orders, settlements, items and
 * price lines on top of them. The builders write plain SQL with fixed references to seeded keys
 * (company 1, rancher 10, adviser 20, property 100, species 1), so changing one of those keys
 * breaks them. One id is used across several tables: order 7 has lot 7, weighing 7 and producer
 * note 7. An order has to be built before its settlements, items or price lines, because these
 * refer to its key or its lot's.
 */
#pragma once
// A small invoicing fixture: one company with its parameters, a rancher who is
// a supplier, an adviser, a property, two species, and row builders for
// orders with released lots, producer notes, settlements and their notes.
#include "framework/db/Database.h"
#include "framework/testing/FormTest.h"

#include <QString>

namespace settlement::testing {

class FaturamentoFixture : public orvik::testing::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // A new row goes after the rows it refers to. An entity's key and code differ (10 and
        // 110), and so do those of an entity type (60 and 6), so code that mixes them up finds no
        // match. Entity 10 is both rancher and supplier, 20 is an adviser, and 30 has no relation,
        // so a search by role should pass over it. The two companies differ in state, purchase
        // unit and Funrural caption.
        exec(QString::fromUtf8(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Um', 'GO'), (2, 'Frigorífico Dois', 'MS');
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1), (session_user, 2);
INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO orvik_pec.parametros (codigo_empresa, funcao, descricao_funrural) VALUES (1, 'Ctrl+Shift+F2', 'Senar'), (2, NULL, 'Desconto');
INSERT INTO orvik_pec.parametro_ordem_compra_gado (codigo_empresa, unidade_compra) VALUES (1, 'A'), (2, 'K');
INSERT INTO orvik_mat.parametro_materiais (codigo_empresa, devolucao_mt_prima_default) VALUES (1, 'SD');
INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Nova Crixás', 'GO');
INSERT INTO orvik_fin.cep (cep, codigo_cidade) VALUES ('76520-000', 1);
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, uf) VALUES
  (10, 110, 'Pecuarista Dez', 1, 'F', '123.456.789-09', 'GO'),
  (20, 120, 'Assessor Vinte', 1, 'F', NULL, 'GO'),
  (30, 130, 'Sem Relação', 1, 'F', NULL, 'GO');
INSERT INTO orvik_pec.pecuarista (id_pecuarista, id_entidade, tipo_pessoa, previdencia_contribuicao) VALUES (1, 10, 'F', 'I');
INSERT INTO orvik_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES
  (60, 6, 'Assessor'), (50, 5, 'Pecuarista'), (30, 3, 'Fornecedor');
INSERT INTO orvik_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (20, 60), (10, 50), (10, 30);
INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep, distancia_asfalto, distancia_terra)
  VALUES (100, 'Fazenda Cem', 10, '76520-000', 120, 30);
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES (1, 'Boi', 'M'), (2, 'Vaca', 'F');
INSERT INTO orvik_pec.tipificacao_gado (id_tipificacao_gado, descricao) VALUES (1, 'Macho Castrado');
INSERT INTO orvik_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'Boa');
INSERT INTO orvik_pec.classificacao_pesagem (id_classificacao_pesagem, sigla, descricao) VALUES (1, 'C', 'Classe C');
)SQL"));
        // The company the library works with, on its own connection.
        database().Execute("SELECT pkg_orvik.set_empresa($1)", {1});
    }

    // A received order of the rancher slaughtered today, with one lot released
    // to invoicing (lot key = order key), a carcass weighing and, when asked,
    // a producer note.
    void ordem(int id, bool notaProdutor = true, const QString &extra = {})
    {
        // The same number marks the order, its lot and the single weighing, so an id must not
        // repeat within a test. The dates are relative to the current day, and the filled
        // data_liberacao_fat is what releases the lot.
        exec(QString("INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao, "
                     "data_compra, data_abate, id_entidade_proprietario, id_entidade_acessor, id_propriedade_rural, "
                     "codigo_indice, usuario) VALUES (%1, 1, 'RE', CURRENT_DATE - 3, CURRENT_DATE, 10, 20, 100, 1, "
                     "'COMPRADOR');"
                     "INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, "
                     "data_abate, data_liberacao_fat) VALUES (%1, %1, 1, CURRENT_DATE, LOCALTIMESTAMP(0));"
                     "INSERT INTO orvik_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, "
                     "peso1, peso2) VALUES (%1, %1, 1, 130, 131);")
                 .arg(id));
        // The note's number is the id as text, so order 7 gets note '7'.
        if (notaProdutor)
            exec(QString("INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, "
                         "id_lote_abate, numero_nota) VALUES (%1, %1, %1, '%1')")
                     .arg(id));
        // `extra` is pasted in as a SET list, so it brings its own quotes, as in situacao = 'RE'.
        // It must hold no %1-style marker, since the following arg() would fill it.
        if (!extra.isEmpty())
            exec(QString("UPDATE orvik_pec.ordem_compra_gado SET %1 WHERE id_ordem_compra_gado = %2").arg(extra).arg(id));
    }

    // A settlement of an order; `lote` links it to the order's lot, `nota`
    // gives it an incoming note in that state ("" none), `usoInterno` marks
    // the note printed for internal use.
    void acerto(int id, int ordemId, double liquido, bool lote, const QString &situacaoNota = {},
                bool usoInterno = false)
    {
        // Gross and net take the same value, so the settlement starts without deductions.
        exec(QString("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, valor_bruto, "
                     "valor_liquido, situacao_acerto) VALUES (%1, %2, CURRENT_DATE, %3, %3, 'C')")
                 .arg(id)
                 .arg(ordemId)
                 .arg(liquido));
        // Relies on the lot having the order's key: settlement 5 of order 1 is tied to lot 1 by
        // link row 5.
        if (lote)
            exec(QString("INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) "
                         "VALUES (%1, %1, %2)")
                     .arg(id)
                     .arg(ordemId));
        // The note takes the settlement's key as its own key and number, and is inserted before
        // the settlement points to it. Without the internal-use mark the column is NULL; the
        // quotes are part of the argument because %3 stands bare in the SQL.
        if (!situacaoNota.isEmpty())
            exec(QString("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
                         "situacao, uso_interno, origem, data_emissao) VALUES (%1, 1, %1, '%2', %3, 'F', CURRENT_DATE);"
                         "UPDATE orvik_pec.acerto SET sequencial_nota_entrada = %1 WHERE id_acerto = %1")
                     .arg(id)
                     .arg(situacaoNota)
                     .arg(usoInterno ? "'I'" : "NULL"));
    }

    // An item of an order.
    void item(int id, int ordemId, int especie, int quantidade, double pesoMedio, double arroba)
    {
        // arg() writes the numbers with a decimal point whatever the locale, which keeps the SQL
        // valid.
        exec(QString("INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, "
                     "id_especie_gado, quantidade, peso_medio, valor_arroba) VALUES (%1, %2, %3, %4, %5, %6)")
                 .arg(id)
                 .arg(ordemId)
                 .arg(especie)
                 .arg(quantidade)
                 .arg(pesoMedio)
                 .arg(arroba));
    }

    // A complete price line of an order's lot.
    void preco(int id, int ordemId)
    {
        exec(QString("INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, valor_unitario, "
                     "id_especie_gado_nota, desconto, peso_liquido) VALUES (%1, %2, 300, 1, 0, 250)")
                 .arg(id)
                 .arg(ordemId));
    }
};

} // namespace settlement::testing
