/*
 * Fills the database with a fixed set of rows before each test and gives the tests helpers that
 * add to it or change it. The base class supplies the set-up that runs first, then the inserts
 * follow in dependency order, so a row exists before another names its key. The helpers build SQL
 * text from their arguments and lean on those seeded rows: a note points at the seeded index,
 * category and supplier, and the configuration helper updates the seeded configuration row.
 */
#pragma once
// A small world for the incoming-note tests: two companies (the second a
// branch of the first), their parameters, a supplier, a carrier, categories,
// ledger accounts, empenhos and cost objects. Each test adds the notes it needs.
#include "framework/db/Database.h"
#include "framework/testing/DbTest.h"

#include <QString>

namespace notas_teste {

// The keys are fixed, so a derived fixture or test that inserts its own rows must pick free ones:
// entities 100, 101, 200 and 201 and carriers 1 and 2 are taken.
class NotasTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        // GoogleTest does not chain an overridden SetUp, so the base has to be called here, ahead
        // of the first insert.
        DbTest::SetUp();
        // config() only updates, so without this row its changes would touch nothing.
        exec("INSERT INTO orvik.config_orvik (plano_contas_unificado) VALUES (0)");
        exec("INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES "
             "(1, 'Frigorífico Um', 'MS'), (2, 'Frigorífico Filial', 'MS')");
        exec("INSERT INTO orvik_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2)");
        exec("INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real')");
        exec("INSERT INTO orvik_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa) VALUES "
             "(10, 'Compra a prazo', 1), (11, 'Compra à vista', 1), (12, 'Inativa', 0)");
        // The companies differ so that both paths can be tested: 1 has number control on and a
        // species and series for returns, 2 has it off and NULL for both.
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, controla_numeracao_nota, especie_materia_prima, "
             "serie_materia_prima, especie_dev_materia_prima, serie_dev_materia_prima, utiliza_nfe, "
             "identificacao_ambiente_nfe) VALUES (1, 1, 'NFE', '1', 'NFD', '2', 0, 2), (2, 0, 'NF', '3', NULL, NULL, 0, 2)");
        exec("INSERT INTO orvik_pec.parametros (codigo_empresa, serie, categoria_a_prazo, categoria_a_vista) "
             "VALUES (1, '9', 10, 11), (2, '9', 10, 11)");
        // Suppliers and carriers below link by id_entidade, not by code, and their own rows carry
        // no active flag: supplier 501 is inactive through entity 101.
        exec("INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, ativa) VALUES "
             "(100, 500, 'Fornecedor Ativo', 1), (101, 501, 'Fornecedor Inativo', 0), "
             "(200, NULL, 'Transportes Ativos', 1), (201, NULL, 'Transportes Parados', 0)");
        exec("INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES "
             "(500, 'Fornecedor Ativo', 100), (501, 'Fornecedor Inativo', 101)");
        exec("INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) VALUES "
             "(1, 'Transportes Ativos', 200), (2, 'Transportes Parados', 201)");
        // Ledger accounts: 3101 leaf with one cost object and a cost centre,
        // 3102 leaf with two cost objects, 3103 without cost centre, 3100 parent.
        exec("INSERT INTO orvik_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, "
             "codigo_conta_superior, possui_centro_custo) VALUES "
             "(1, 1, 3100, 'Custos', NULL, 0), (2, 1, 3101, 'Fretes', 1, 1), (3, 1, 3102, 'Manutenção', 1, 1), "
             "(4, 1, 3103, 'Taxas', 1, 0)");
        exec("INSERT INTO orvik_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES "
             "(70, 'Abate', 1), (71, 'Desossa', 1), (72, 'Antigo', 0)");
        // The first value is the account's key, not its number: (3, 72) ties account 3102 to the
        // inactive object 72, leaving it one active object.
        exec("INSERT INTO orvik_fis.conta_contabil_objeto_custo VALUES (2, 70), (3, 70), (3, 72)");
        exec("INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES "
             "(3100, 'Custos', 1, 1), (3101, 'Fretes', 1, 1), (3102, 'Manutenção', 1, 1), (3103, 'Taxas', 1, 0), "
             "(4000, 'Desativado', 0, 1), (4001, 'Não financeiro', 1, 0)");
        database();
    }

    // An incoming note: sequential, company, number, species, series, origin, emission date.
    void nota(int sequencial, int empresa, long numero, const QString &especie, const QString &serie,
              const QString &origem = "F", const QString &emissao = "2026-01-10", int fornecedor = 500)
    {
        // A null species or series is stored as NULL, while an empty one is stored as an empty
        // text.
        exec(QString("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, "
                     "especie, serie, origem, data_emissao, codigo_fornecedor, codigo_indice, "
                     "sequencial_categoria_entrada) VALUES (%1, %2, %3, %4, %5, '%6', '%7', %8, 1, 10)")
                 .arg(sequencial)
                 .arg(empresa)
                 .arg(numero)
                 .arg(especie.isNull() ? "NULL" : "'" + especie + "'")
                 .arg(serie.isNull() ? "NULL" : "'" + serie + "'")
                 .arg(origem, emissao)
                 .arg(fornecedor));
    }

    // Unlike nota(), this quotes species and series unconditionally, so a null QString ends up as
    // an empty text, not NULL.
    void notaSaida(int empresa, long numero, const QString &especie, const QString &serie)
    {
        exec(QString("INSERT INTO orvik_mat.nota_saida (codigo_empresa, nota_saida, especie, serie) "
                     "VALUES (%1, %2, '%3', '%4')")
                 .arg(empresa)
                 .arg(numero)
                 .arg(especie, serie));
    }

    // Takes the raw assignment list, for example "plano_contas_unificado = 1", and applies it
    // without a WHERE.
    void config(const QString &atribuicoes) { exec("UPDATE orvik.config_orvik SET " + atribuicoes); }
};

} // namespace notas_teste
