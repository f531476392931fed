/*
 * Inserts a set of rows for a test and gives it a signed-in connection with the title query wired
 * as the list uses it. SetUp writes the rows, Titulo adds titles, and Entra opens the connection
 * and builds a Lista on it. Lista::Abre opens the query, Chaves reads its keys back and Grava
 * writes a pending edit in one transaction. The queries depend on the connection, so a Lista is
 * built after it and released before it.
 */
#pragma once
// A small world of payables for the tests: three companies (the buyer may use
// 1 and 2), species DUP, TIT and NF (the buyer may use DUP and NF), suppliers,
// and the title query with its rules as the list holds them, on "Data_Base"
// signed in as the buyer ("comprador").
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/db/UpdateSql.h"
#include "framework/testing/DbTest.h"
#include "payables/TituloPagarConsulta.h"
#include "payables/TituloPagarRegras.h"

#include <QDate>
#include <algorithm>
#include <memory>

namespace payables::testing {

class TituloPagarTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik.config_orvik (ativa_log_auditoria, moeda_nacional, aprovacao_pagamento) VALUES (1, 1, 0);
INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES
  (1, 'Real', 'R$', '#,##0.00'), (2, 'Dólar', 'US$', '#,##0.00');
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES
  (1, 'Frigorífico Um', 1), (2, 'Frigorífico Dois', 1), (3, 'Frigorífico Três', 2);
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES ('comprador', 1), ('comprador', 2);
INSERT INTO orvik_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar, altera_titulo_pagar) VALUES
  (1, 2, 0), (2, 1, 1);
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (10, 'TIT', 'Título'), (11, 'DUP', 'Duplicata'), (12, 'NF', 'Nota'), (13, 'XX', 'Outra');
INSERT INTO orvik_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES
  (11, 'COMPRADOR'), (12, 'COMPRADOR'), (10, 'GERENTE'), (12, 'GERENTE'), (13, 'GERENTE');
INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa) VALUES (1, 'Ativa', 1), (2, 'Inativa', 0),
  (3, 'Favorecida', 1), (4, 'Outra favorecida', 1);
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, situacao, id_entidade) VALUES
  (100, 'Fornecedor Bom', 'A', 1), (101, 'Fornecedor Inativo', 'I', NULL),
  (102, 'Entidade Inativa', 'A', 2), (103, 'Favorecido Um', 'A', 3), (104, 'Favorecido Dois', 'A', 4);
INSERT INTO orvik_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido,
  agencia, conta) VALUES (50, 1, 3, '10', '20'), (51, 1, 4, '11', '21');
INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, visualizar_titulo_pagar) VALUES
  (1, 'Comprador', 'comprador', 1);
)SQL");
        // Taken from the server's clock, so due dates built from hoje agree with CURRENT_DATE in
        // SQL even if the test machine's date differs.
        hoje = QDate::fromString(scalar("SELECT CURRENT_DATE"), Qt::ISODate);
    }

    void TearDown() override
    {
        lista.reset();
        comprador.reset();
        DbTest::TearDown();
    }

    // A stored title: key, company, species, number, supplier, due date and
    // value; `extra` sets further columns ("col = value, ...").
    void Titulo(int chave, int empresa, int especie, const QString &numero, const QDate &vencimento,
                const QString &extra = {})
    {
        // %2 fills both company columns and %5 all three dates. The last arg() call takes two
        // strings at once, so a "%5" inside the number would not be replaced by the date. The
        // number goes in as it stands and must hold no quote.
        exec(QStringLiteral("INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, "
                            "codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_fornecedor, "
                            "data_emissao, data_vencimento_original, data_vencimento, valor, codigo_indice, "
                            "usuario_criacao, origem) VALUES (%1, %2, %2, %3, '%4', 100, DATE '%5', DATE '%5', "
                            "DATE '%5', 100, 1, 'comprador', 'D')")
                 .arg(chave)
                 .arg(empresa)
                 .arg(especie)
                 .arg(numero, vencimento.toString(Qt::ISODate)));
        // Runs after the insert, so it can replace a value given there: "valor = 300" overrides
        // the fixed 100. The text is SQL, so strings in it need their own quotes.
        if (!extra.isEmpty())
            exec(QStringLiteral("UPDATE orvik_fin.titulo_pagar SET %1 WHERE sequencial_titulo_pagar = %2")
                     .arg(extra)
                     .arg(chave));
    }

    // The list's queries and rules, as the buyer.
    struct Lista {
        orvik::Query Q_TituloPagar;
        orvik::UpdateSql UpdateSQL1;
        orvik::Query Q_Empresa;
        // Declared after the two queries it works on, so it is constructed after them and
        // destroyed before them.
        TituloPagarRegras regras{Q_TituloPagar, &Q_Empresa};
        PesquisaTitulo pesquisa;

        Lista()
        {
            Q_TituloPagar.SQL.SetText(SqlTituloPagar());
            ConfiguraUpdateTituloPagar(UpdateSQL1);
            Q_TituloPagar.UpdateObject = &UpdateSQL1;
            // With cached updates Post keeps the change in memory and ApplyUpdates sends it; Grava
            // relies on this split.
            Q_TituloPagar.CachedUpdates = true;
            // The hook passes pesquisa as it stands at each opening, so a test sets the search
            // before calling Abre. It captures this, so a Lista must stay at its address; the
            // fixture keeps it in a unique_ptr.
            Q_TituloPagar.BeforeOpen = [this](orvik::Query &q) { AntesDeAbrirTituloPagar(q, pesquisa); };
            Q_Empresa.SQL.SetText(SqlEmpresasTituloPagar());
            regras.Instala();
        }

        // Opens the title query as a caller does.
        void Abre(qint64 chave, qint64 empresa, const QString &aberto = {}, const QString &liquidado = {},
                  const QString &vencido = {})
        {
            // All six parameters are set on each call, so none of these values carries over from
            // an earlier opening.
            Q_TituloPagar.Close();
            Q_TituloPagar.ParamByName("CHAVE").SetAsInteger(chave);
            Q_TituloPagar.ParamByName("EMPRESA").SetAsInteger(empresa);
            Q_TituloPagar.ParamByName("RETORNO_PAGFOR").SetAsInteger(0);
            Q_TituloPagar.ParamByName("ABERTO").SetAsString(aberto);
            Q_TituloPagar.ParamByName("LIQUIDADO").SetAsString(liquidado);
            Q_TituloPagar.ParamByName("VENCIDO").SetAsString(vencido);
            Q_TituloPagar.Open();
        }

        // Keys of the open query, in its order.
        QList<qint64> Chaves()
        {
            QList<qint64> out;
            for (Q_TituloPagar.First(); !Q_TituloPagar.Eof(); Q_TituloPagar.Next())
                out << Q_TituloPagar.FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger();
            // Sorted by key, so expected lists are written in ascending order whatever order the
            // query returned. The loop leaves the cursor at the end.
            std::sort(out.begin(), out.end());
            return out;
        }

        // Post, apply and commit, as the editor's save does.
        void Grava()
        {
            orvik::Database *db = Q_TituloPagar.GetDatabase();
            db->StartTransaction();
            // A failure in any step rolls the transaction back and passes the exception on.
            // CommitUpdates is then not reached, so the cached change is dropped only once the
            // database has committed it.
            try {
                Q_TituloPagar.Post();
                Q_TituloPagar.ApplyUpdates();
                db->Commit();
            } catch (...) {
                db->Rollback();
                throw;
            }
            Q_TituloPagar.CommitUpdates();
        }
    };

    // "Data_Base" as `usuario` (default the buyer) and the list's queries on it.
    Lista &Entra(const QString &usuario = QStringLiteral("comprador"),
                 const QString &senha = QStringLiteral("compra123"))
    {
        // A second call signs in afresh: the old queries go first, then the old connection, so two
        // connections named Data_Base do not exist together. A reference returned by an earlier
        // call is dangling after this.
        lista.reset();
        comprador.reset();
        comprador = std::make_unique<orvik::Database>(nullptr, QStringLiteral("Data_Base"));
        comprador->Params = QStringList{QStringLiteral("SERVER NAME=") + connInfoAs(usuario, senha)};
        comprador->Open();
        comprador->Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(1)"));
        lista = std::make_unique<Lista>();
        return *lista;
    }

    QDate hoje;
    std::unique_ptr<orvik::Database> comprador;
    std::unique_ptr<Lista> lista;
};

} // namespace payables::testing
