#pragma once
// A small purchase-order fixture: one company with its parameters, a natural
// person and a company rancher with a property each, an adviser, and the
// order header query MainTable with the header rules bound to it.
#include "framework/db/Database.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/report/tests/ReportTestUtil.h" // also prints QString values in failures
#include "framework/testing/DbTest.h"
#include "framework/testing/Pictures.h"
#include "purchase/OrdemCompraSql.h"
#include "purchase/U_OrdemCompraRegras.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QWidget>
#include <memory>

namespace purchase::testing {

// Lets the window handle its pending events.
inline void settle()
{
    // Handling one event may post another, so a later pass picks up what an earlier one left. The
    // fixed count ends the loop even when a window keeps posting.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// Saves a picture of a window when the run asks for pictures.
inline void foto(QWidget &w, const QString &nome)
{
    orvik::testing::SavePicture(&w, nome);
}

class OrdemCompraFixture : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Entity 10 is the person and owns properties 100 and 102; entity 11 is the company and
        // owns 101, the one property with a CEP. Property 102 has no CAR number. The order
        // sequence restarts at 1000 so that generated ids stay clear of the small ids tests pass
        // to ordem.
        exec(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Um', 'MS'), (2, 'Frigorífico Dois', 'GO');
INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO orvik_pec.parametros (codigo_empresa, dias_limite_abate) VALUES (1, 5);
INSERT INTO orvik_pec.parametro_ordem_compra_gado (codigo_empresa) VALUES (1);
INSERT INTO orvik_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo)
  VALUES (1, 1, 'Abate', 1, 'M'), (2, 1, 'Abate 2', 1, 'M');
INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf) VALUES (1, 'Nova Crixás', 'GO');
INSERT INTO orvik_fin.cep (cep, codigo_cidade) VALUES ('76520-000', 1);
INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, uf) VALUES
  (10, 110, 'Pecuarista Pessoa Física de Nome Longo', 1, 'F', '123.456.789-09', 'MS'),
  (11, 111, 'Agropecuária Jurídica Ltda', 1, 'J', '11.222.333/0001-81', 'MS'),
  (20, 120, 'Assessor Vinte', 1, 'F', NULL, 'MS');
INSERT INTO orvik_pec.pecuarista (id_pecuarista, id_entidade, tipo_pessoa) VALUES (1, 10, 'F'), (2, 11, 'J');
INSERT INTO orvik_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES (60, 6, 'Assessor'), (50, 5, 'Pecuarista');
INSERT INTO orvik_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (20, 60), (10, 50), (11, 50);
INSERT INTO orvik_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, numero_car, cep) VALUES
  (100, 'Fazenda Cem', 10, 'CAR-100', NULL), (101, 'Fazenda Cento e Um', 11, 'CAR-101', '76520-000'),
  (102, 'Fazenda Cento e Dois', 10, NULL, NULL);
ALTER SEQUENCE orvik_pec.sq_ordem_compra_gado RESTART WITH 1000;
)SQL");
        database();
        upd = std::make_unique<orvik::UpdateSql>();
        ConfiguraAtualizacaoOrdemCompra(*upd);
        MainTable = std::make_unique<orvik::Query>();
        MainTable->SQL.SetText(SqlOrdensCompra());
        // Post only caches the row; grava writes it with ApplyUpdates through upd, which the query
        // holds as a plain pointer and which must outlive it.
        MainTable->CachedUpdates = true;
        MainTable->UpdateObject = upd.get();
        regras = std::make_unique<TRegrasOrdemCompra>(*MainTable);
        // Both callbacks answer 1, the number of the seeded company and of its first production
        // line.
        regras->EmpresaLinha = [] { return 1.0; };
        regras->LinhaProducao = [] { return 1.0; };
        regras->ConsultaCNPJ = [this](const QString &cnpj, const QString &uf, double empresa) {
            // One entry per call: company 1.0 and state MS give "<cnpj>/MS/1". The answer is read
            // from the fixture at call time, so a test may change it between two calls.
            consultas << cnpj + "/" + uf + "/" + QString::number(empresa);
            return respostaCNPJ;
        };
        // The handlers reach the rules through the fixture, so regras must exist whenever the
        // query inserts, posts or deletes.
        MainTable->AfterInsert = [this](orvik::Query &) { regras->AfterInsert(); };
        MainTable->BeforePost = [this](orvik::Query &) { regras->BeforePost(); };
        MainTable->BeforeDelete = [this](orvik::Query &) { regras->BeforeDelete(); };
        filtro();
    }

    void TearDown() override
    {
        // Reverse of the build order: the rules refer to the query and the query points to upd.
        regras.reset();
        MainTable.reset();
        upd.reset();
        DbTest::TearDown();
    }

public:
    using DbTest::exec;
    using DbTest::scalar;

    // The list's search: one company, every state, slaughter dates around base.
    void filtro(const QDate &base = QDate::currentDate(), int linha = 1)
    {
        // New parameters count from the next Open, so a caller that had the list open must open it
        // again.
        MainTable->Close();
        auto p = [this](const char *n) -> orvik::Param & { return MainTable->ParamByName(n); };
        p("EMPRESA").SetAsInteger(1);
        p("ID_LINHA_PRODUCAO").SetAsInteger(linha);
        // Fills SITUACAO1 to SITUACAO6 in this order; i = 0 puts "PE" in SITUACAO1.
        const char *situacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
        for (int i = 0; i < 6; ++i)
            p(QString("SITUACAO%1").arg(i + 1).toLatin1().constData()).SetAsString(situacoes[i]);
        for (const char *n : {"ORDEM_COMPRA", "FECHAMENTO", "EMISSAO", "ASSESSOR", "ID_ORDEM_COMPRA_GADO",
                              "ID_ESPECIE_GADO", "PROPRIETARIO", "PROPRIETARIO_NOTA"})
            p(n).SetAsInteger(0);
        p("ABATE").SetAsInteger(1);
        // The dates reach 14 days either way, so an order placed 20 days ahead needs a later base.
        p("DATA_INICIO").SetValue(base.addDays(-14));
        p("DATA_FIM").SetValue(base.addDays(14));
    }

    // An order of the natural-person rancher on a day relative to today.
    void ordem(int id, int dias = 0, const char *situacao = "PE", const QString &extra = {})
    {
        // Plain SQL, so the rules bound to MainTable do not run. A negative offset works too: -3
        // becomes CURRENT_DATE + -3.
        exec(QString("INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, situacao, "
                     "data_abate, data_compra, id_linha_producao, id_entidade_proprietario, id_propriedade_rural, "
                     "id_entidade_acessor, codigo_indice, cabeca) VALUES (%1, 1, '%2', CURRENT_DATE + %3, "
                     "CURRENT_DATE, 1, 10, 100, 20, 1, 30)")
                 .arg(id)
                 .arg(situacao)
                 .arg(dias));
        // `extra` is the SET list of an UPDATE, so it can replace any default given above, several
        // columns at once.
        if (!extra.isEmpty())
            exec(QString("UPDATE orvik_pec.ordem_compra_gado SET %1 WHERE id_ordem_compra_gado = %2").arg(extra).arg(id));
    }

    // Opens the list and edits one order.
    void edita(int id)
    {
        MainTable->Open();
        // ASSERT_TRUE leaves only this helper: Edit is not reached when the order is not in the
        // list, but the calling test goes on.
        ASSERT_TRUE(MainTable->Locate("ID_ORDEM_COMPRA_GADO", id));
        MainTable->Edit();
    }

    // Puts the natural-person rancher and his property on the current row.
    void pecuaristaFisico()
    {
        // Sets ids and display fields together, matching the seeded rows. ID_PECUARISTA takes the
        // entity id 10 here, while the seeded pecuarista row is numbered 1.
        campo("Código Pecuarista").SetAsInteger(110);
        campo("ID_ENTIDADE_PROPRIETARIO").SetAsInteger(10);
        campo("ID_PECUARISTA").SetAsInteger(10);
        campo("Pecuarista").SetAsString("Pecuarista Pessoa Física de Nome Longo");
        campo("ID_PROPRIEDADE_RURAL").SetAsInteger(100);
        campo("NUMERO_CAR").SetAsString("CAR-100");
    }

    // NUMERO_CAR is not touched, so a value already on the row stays.
    void pecuaristaJuridico()
    {
        campo("Código Pecuarista").SetAsInteger(111);
        campo("ID_ENTIDADE_PROPRIETARIO").SetAsInteger(11);
        campo("ID_PECUARISTA").SetAsInteger(11);
        campo("Pecuarista").SetAsString("Agropecuária Jurídica Ltda");
        campo("ID_PROPRIEDADE_RURAL").SetAsInteger(101);
    }

    orvik::Field &campo(const char *nome) { return MainTable->FieldByName(nome); }

    // Post and apply in one transaction, as a save does.
    void grava()
    {
        orvik::Database &db = database();
        db.StartTransaction();
        try {
            // Post is inside the try because BeforePost may refuse the row; the error then rolls
            // back and is thrown on for the test to check.
            MainTable->Post();
            MainTable->ApplyUpdates();
            db.Commit();
            // Comes after Commit, so the cached changes are not marked as done before the database
            // has accepted them.
            MainTable->CommitUpdates();
        } catch (...) {
            db.Rollback();
            throw;
        }
    }

    // Declared in this order so that destruction, which runs backwards, also drops the rules
    // before the query and the query before upd.
    std::unique_ptr<orvik::UpdateSql> upd;
    std::unique_ptr<orvik::Query> MainTable;
    std::unique_ptr<TRegrasOrdemCompra> regras;
    int respostaCNPJ = 0;
    QStringList consultas;
};

} // namespace purchase::testing
