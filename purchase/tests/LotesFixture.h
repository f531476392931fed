/*
 * Gives the lots tests a small set of slaughter lots on top of the order fixture, plus helpers to
 * read a query as text and to open the lots tab. Derived fixtures build on these fixed ids and
 * amounts, so changing a weight or price here changes the totals they expect.
 */
#pragma once
// Slaughter lots of two orders for the lots tab's tests: order 1 buys by dead
// weight, order 3 by live weight. Lot 31 of order 1 has two dead-weight lines
// of two species, a line without heads and a live-weight line; lot 41 of
// order 3 one line of each kind.
#include "OrdemCompraDetalheFixture.h"

#include <initializer_list>

namespace purchase::testing {

class LotesTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        // Runs after the base SetUp, whose orders and currency it updates. The sequence is moved
        // to 100 so that prices saved by the code under test start at 101 and do not collide with
        // ids 1 to 6.
        exec(R"SQL(
UPDATE orvik_fin.indice SET cifra = 'R$' WHERE codigo_indice = 1;
UPDATE orvik_pec.ordem_compra_gado SET peso_morto = 0, codigo_indice = 1 WHERE id_ordem_compra_gado = 3;
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (71, 'Boi'), (72, 'Vaca');
INSERT INTO orvik_pec.classificacao_pesagem (id_classificacao_pesagem, codigo_empresa, id_especie_gado, descricao,
  tipo_desconto, percentual_desconto, peso_inicial) VALUES (1, 1, 71, 'Boi A', 'P', 2, 200), (2, 1, 72, 'Vaca A', 'V', 3.5, 150);
INSERT INTO orvik_pec.tipificacao_gado (id_tipificacao_gado, descricao, desconto, graxaria)
  VALUES (1, 'Macho Inteiro', 1.5, 0), (2, 'Graxaria', 0, 1);
INSERT INTO orvik_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'Boa');
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, numero_lote, sequencia, data_abate)
  VALUES (31, 1, 1, 'L31', 1, CURRENT_DATE), (41, 3, 1, 'L41', 1, CURRENT_DATE);
INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,
  id_tipificacao_gado, id_qualidade_carcaca, quantidade, peso, peso_liquido, valor_unitario, valor_unitario_original,
  desconto, id_especie_gado_nota, situacao_aprovacao) VALUES
  (1, 31, 'M', 1, 1, 1, 10, 3000, 2955.5, 300, 310, 1, 71, NULL),
  (2, 31, 'M', 2, 1, 1, 5, 1200, 1000, 250, 250, NULL, 72, 'R'),
  (3, 31, 'V', 1, NULL, NULL, 10, 5000, 2600, 280, 280, 0, 71, NULL),
  (4, 31, 'M', 1, 1, 1, 0, 0, 0, 300, 300, 0, 71, NULL),
  (5, 41, 'M', 1, 1, 1, 8, 2000, 1900, 300, 300, 0, 71, NULL),
  (6, 41, 'V', 1, 1, 1, 8, 4000, 2100, 290, 290, 0, 71, NULL);
UPDATE orvik_pec.lote_abate_preco SET percentual_aproveitamento = NULL;
SELECT setval('orvik_pec.sq_lote_abate_preco', 100);
)SQL");
    }

    // Returns one string per row with the fields joined by a space, in query order; an empty query
    // gives an empty list. It moves the query's cursor.
    static QStringList colunas(Query &q, std::initializer_list<const char *> campos)
    {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList l;
            for (const char *c : campos)
                l << q.FieldByName(c).AsString();
            out << l.join(' ');
        }
        // Leaves the query on its first row, not at the end.
        q.First();
        return out;
    }

    void abreLotes(TF_OrdemCompraDetalhe &e)
    {
        e.PageControl2->setCurrentWidget(e.TabSheet12);
        // Lets the work triggered by the tab change finish before the test looks at the lots.
        settle();
    }
};

} // namespace purchase::testing
