// State funds computed and undone on the server, and the early-steer
// incentive of a settlement's lots, over one order with two lots.
#include "FaturamentoFixture.h"

#include "framework/db/Database.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "settlement/AcertoFundos.h"

using namespace orvik;
using settlement::Fundo;

namespace {

// Gives both lots, the fund rates and a settlement with known gross value and incentive. The tests
// read results back from the tables, since the functions under test write there.
class AcertoFundosTest : public settlement::testing::FaturamentoFixture {
protected:
    void SetUp() override
    {
        // The inserts and updates below build on company 1, order 1, lot 1 and the two species,
        // which therefore have to exist before them.
        FaturamentoFixture::SetUp();
        // Settlement 50 of order 1 holds lot 1 (10 Boi heads settled, 4 Vaca);
        // lot 2 is an early steer of the same order.
        ordem(1);
        // The price rows cover the choice of heads: row 1 has a null quantidade_acerto and counts
        // its 10 slaughtered heads, row 2 counts 4 settled out of 6, and row 3, typed 'V', must
        // not count its 99. Each species gets the group of its own number, so Boi is charged 1.25
        // a head and Vaca 0.5.
        exec("INSERT INTO orvik_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, visibilidade) "
             "  VALUES (5, 'Compra de Gado', 'F');"
             "INSERT INTO orvik_pec.grupo_especie (id_grupo_especie, descricao) VALUES (1, 'Bovinos'), (2, 'Outros');"
             "UPDATE orvik_pec.especie_gado SET id_grupo_especie = id_especie_gado;"
             "INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, valor_incentivo, "
             "  eh_novilho_precoce) VALUES (2, 1, 1, 12.3456, 1);"
             "INSERT INTO orvik_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, quantidade, "
             "  quantidade_acerto, id_especie_gado_nota) VALUES (1, 1, 'M', 10, NULL, 1), (2, 1, 'M', 6, 4, 2),"
             "  (3, 1, 'V', 99, 99, 1);"
             "INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, situacao_acerto, valor_bruto, "
             "  sequencial_categoria_entrada, valor_incentivo) VALUES (50, 1, 'C', 1234.56, 5, 30);"
             "INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (50, 50, 1);"
             "UPDATE orvik_pec.parametros SET descontar_fundepec = 1, aliquota_fundepec = 0.3, "
             "  descontar_fundeinfra = 1, aliquota_fundeinfra = 1.65, fundesa_calcular = 1 WHERE codigo_empresa = 1;"
             "INSERT INTO orvik_pec.parametros_fundesa (id_parametros_fundesa, codigo_empresa, id_grupo_especie, "
             "  valor_indice) VALUES (1, 1, 1, 1.25), (2, 1, 2, 0.5)");
    }
    QString fundos()
    {
        // Rate/value of FUNDEPEC and FUNDEINFRA, then the value of FUNDESA, which has no rate. One
        // null column would make the whole text null, so undoing a fund has to leave 0, not null.
        return scalar("SELECT aliquota_fundepec || '/' || valor_fundepec || ' ' || aliquota_fundeinfra || '/' || "
                      "valor_fundeinfra || ' ' || valor_fundesa FROM orvik_pec.acerto WHERE id_acerto = 50");
    }
};

// Runs the three funds under varying parameters, then undoes them one at a time to show that none
// touches another's columns.
TEST_F(AcertoFundosTest, FundsComputedAndUndoneByTheCompanysParameters)
{
    // On a gross value of 1234.56, 0.3 % is 3.7037, stored as 3.70, and 1.65 % is 20.3702, stored
    // as 20.37. FUNDESA goes by heads: 10 × 1.25 + 4 × 0.5 = 14.50. A fund that is switched off or
    // exempt stores rate 0 as well as value 0, and an exemption by category or supplier reaches
    // FUNDEINFRA alone.
    const struct {
        const char *caso;
        const char *preparo;
        const char *esperado;
    } casos[] = {
        {"every fund", "", "0.3000/3.70 1.6500/20.37 14.50"},
        {"a company that withholds none",
         "UPDATE orvik_pec.parametros SET descontar_fundepec = 0, descontar_fundeinfra = 0, fundesa_calcular = 0",
         "0.0000/0.00 0.0000/0.00 0.00"},
        {"FUNDEINFRA exempt by category",
         "INSERT INTO orvik_pec.parametros_fundeinfra (id_parametros_fundeinfra, codigo_empresa, "
         "categoria_entrada_isenta) VALUES (1, 1, 5)",
         "0.3000/3.70 0.0000/0.00 14.50"},
        {"FUNDEINFRA exempt by supplier",
         "INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (700, 'P', 10);"
         "INSERT INTO orvik_pec.parametros_fundeinfra (id_parametros_fundeinfra, codigo_empresa, "
         "codigo_fornecedor_isento) VALUES (1, 1, 700)",
         "0.3000/3.70 0.0000/0.00 14.50"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        Transaction t(database());
        // A case without preparation runs no block; the others wrap their statements in one DO
        // block, whose template adds the closing ';'.
        if (*c.preparo)
            database().Execute(QStringLiteral("DO $$ BEGIN %1; END $$").arg(QString::fromUtf8(c.preparo)));
        for (Fundo f : {Fundo::Fundepec, Fundo::Fundeinfra, Fundo::Fundesa})
            settlement::CalculaFundo(f, 50, 1);
        // Read while the case's transaction is still open, because its changes and the computed
        // funds vanish with it.
        Query q;
        q.SQL.SetText("SELECT aliquota_fundepec || '/' || valor_fundepec || ' ' || aliquota_fundeinfra || '/' || "
                      "valor_fundeinfra || ' ' || valor_fundesa AS F FROM orvik_pec.acerto WHERE id_acerto = 50");
        q.Open();
        EXPECT_EQ(q.FieldByName("F").AsString(), c.esperado);
    }
    // Computed again outside the cases, so that the undo calls below have stored values to clear.
    for (Fundo f : {Fundo::Fundepec, Fundo::Fundeinfra, Fundo::Fundesa})
        settlement::CalculaFundo(f, 50, 1);
    EXPECT_EQ(fundos(), "0.3000/3.70 1.6500/20.37 14.50");
    settlement::DesfazFundo(Fundo::Fundeinfra, 50, 1);
    EXPECT_EQ(fundos(), "0.3000/3.70 0.0000/0.00 14.50");
    settlement::DesfazFundo(Fundo::Fundepec, 50, 1);
    settlement::DesfazFundo(Fundo::Fundesa, 50, 1);
    EXPECT_EQ(fundos(), "0.0000/0.00 0.0000/0.00 0.00");
}

// Removes the conditions for an incentive one by one, then withdraws it from a settlement row that
// the caller is editing.
TEST_F(AcertoFundosTest, EarlySteerIncentiveIsExactAndWithdrawnNeverBelowZero)
{
    using settlement::BuscaValorIncentivoPrecoce;
    // The company does not use the incentive yet.
    EXPECT_EQ(BuscaValorIncentivoPrecoce(1, 50, 2), Currency());
    exec("UPDATE orvik_pec.parametros SET utiliza_novilho_precoce = 1 WHERE codigo_empresa = 1");
    EXPECT_EQ(BuscaValorIncentivoPrecoce(1, 50, 2).ToString(), "12.3456");
    // No lot given: the settlement's lots (lot 1 is no early steer).
    EXPECT_EQ(BuscaValorIncentivoPrecoce(1, 50, 0), Currency());
    // Lot number 0 means the lots listed in acerto_lote, so lot 2 counts only once it is added
    // there.
    exec("INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (51, 50, 2)");
    EXPECT_EQ(BuscaValorIncentivoPrecoce(1, 50, 0).ToString(), "12.3456");
    exec("UPDATE orvik_pec.lote_abate SET incentivo_utilizado = 1 WHERE id_lote_abate = 2");
    // An incentive marked as used is not offered a second time.
    EXPECT_EQ(BuscaValorIncentivoPrecoce(1, 50, 2), Currency());
    exec("UPDATE orvik_pec.lote_abate SET eh_novilho_precoce = 0, incentivo_utilizado = 0 WHERE id_lote_abate = 2");
    // The used mark was cleared in the same UPDATE, which leaves the missing early-steer flag as
    // the sole reason for zero.
    EXPECT_EQ(BuscaValorIncentivoPrecoce(1, 50, 2), Currency());

    // Withdrawing frees the lot and lowers the row's incentive, never below 0.
    exec("UPDATE orvik_pec.lote_abate SET incentivo_utilizado = 1, valor_incentivo = 12.3456 WHERE id_lote_abate = 2;"
         "INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, valor_incentivo, "
         "  incentivo_utilizado) VALUES (3, 1, 1, 50, 1)");
    Query acerto;
    acerto.SQL.SetText("SELECT ID_ACERTO, VALOR_INCENTIVO FROM ORVIK_PEC.ACERTO WHERE ID_ACERTO = 50");
    // Edits stay in the dataset's cache, so the row in the table keeps its 30 and Cancel() can
    // bring it back.
    acerto.CachedUpdates = true;
    acerto.Open();
    // 30 − 12.3456 = 17.6544, exact to four decimals. The dataset is left in Edit, so posting or
    // cancelling is up to the caller, whereas the lot's mark is already written to the table.
    settlement::RetiraIncentivoPrecoce(2, &acerto);
    EXPECT_EQ(acerto.State(), DataSetState::Edit);
    EXPECT_EQ(acerto.FieldByName("VALOR_INCENTIVO").AsCurrency().ToString(), "17.6544");
    EXPECT_EQ(scalar("SELECT incentivo_utilizado FROM orvik_pec.lote_abate WHERE id_lote_abate = 2"), "0");
    // Restores 30 before the next withdrawal. Lot 3 then takes 50 from 30, and the −20 is held at
    // 0.
    acerto.Cancel();
    settlement::RetiraIncentivoPrecoce(3, &acerto);
    EXPECT_EQ(acerto.FieldByName("VALOR_INCENTIVO").AsCurrency(), Currency());
    acerto.Cancel();
    // Without the settlement row only the lot is freed.
    exec("UPDATE orvik_pec.lote_abate SET incentivo_utilizado = 1 WHERE id_lote_abate = 3");
    // The mark was set again just before, as the previous call had cleared it; without that the
    // check below would prove nothing.
    settlement::RetiraIncentivoPrecoce(3, nullptr);
    EXPECT_EQ(scalar("SELECT incentivo_utilizado FROM orvik_pec.lote_abate WHERE id_lote_abate = 3"), "0");
}

// TFSA is computed per note: the call takes note 70 and reaches settlement 50 through its
// sequencial_nota_entrada. The total, 25 + 30 = 55, goes both to the note's discount and to an
// occurrence with the code set in tfsa_codigo_ocorrencia.
TEST_F(AcertoFundosTest, TfsaOfTheNoteIsItsDiscountAndAnAutomaticOccurrence)
{
    // Boi per head (10 settled heads × 2.5), Vaca on value (4 × 250 kg × 3.00 × 1 %).
    exec("INSERT INTO orvik_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) VALUES (9, 'TFSA', 'D'), "
         "  (8, 'Frete', 'D');"
         "UPDATE orvik_pec.parametros SET tfsa_codigo_ocorrencia = 9 WHERE codigo_empresa = 1;"
         "UPDATE orvik_pec.parametro_ordem_compra_gado SET unidade_compra = 'K' WHERE codigo_empresa = 1;"
         "UPDATE orvik_pec.lote_abate_preco SET peso_liquido = 1000, valor_unitario = 3 WHERE id_lote_abate_preco = 2;"
         "INSERT INTO orvik_pec.parametros_tfsa (id_parametros_tfsa, codigo_empresa, id_especie_gado, aliquota, tipo) "
         "  VALUES (1, 1, 1, 2.5, 'A'), (2, 1, 2, 1, 'V');"
         "INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada) VALUES (70, 1, 70);"
         "UPDATE orvik_pec.acerto SET sequencial_nota_entrada = 70 WHERE id_acerto = 50;"
         "INSERT INTO orvik_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor, origem) "
         "  VALUES (101, 50, 8, 5, 'M'), (102, 50, 9, 7, 'M')");
    // Puts the note's discount in front of the settlement's occurrences as code:value:origin.
    // Sorting by origin too fixes the place of the two rows with code 9, 'A' before 'M'.
    auto estado = [this] {
        return scalar("SELECT n.desconto_tfsa || ' ' || (SELECT string_agg(oa.codigo_ocorrencia || ':' || oa.valor || "
                      "':' || oa.origem, ',' ORDER BY oa.codigo_ocorrencia, oa.origem) FROM orvik_pec.ocorrencia_acerto oa "
                      "WHERE oa.id_acerto = 50) FROM orvik_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 70");
    };
    settlement::CalculaTFSA(70, 1);
    // The typed row of code 9 keeps its 7.00 and is not counted in the 55.00: origin, not code,
    // marks the row this calculation owns.
    EXPECT_EQ(estado(), "55.00 8:5.00:M,9:55.00:A,9:7.00:M");
    // Computing again replaces the automatic row; typed rows stay.
    settlement::CalculaTFSA(70, 1);
    EXPECT_EQ(estado(), "55.00 8:5.00:M,9:55.00:A,9:7.00:M");
    // Undoing sets the discount to 0 and deletes the 'A' row alone; the typed row with the same
    // code remains.
    settlement::DesfazTFSA(70, 1);
    EXPECT_EQ(estado(), "0.00 8:5.00:M,9:7.00:M");
}

} // namespace
