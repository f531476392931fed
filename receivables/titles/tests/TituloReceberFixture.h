#pragma once
// A small world of receivables for the tests: two companies the buyer may use
// (1 and 2) and one he may not (3), species DUP and NF, a revenue account (100,
// group 'R') and an expense account (200, group 'D'), customers of an active
// (10) and an inactive (11) entity, agents likewise (5 inactive, 6 active), the
// collection kinds 1 ('CO') and 2 ('CA'), and the title list created hidden on
// "Data_Base" signed in as the buyer ("comprador").
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/testing/DbTest.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/U_Global_Form5.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

#include <QDate>
#include <algorithm>
#include <functional>
#include <memory>

namespace receivables::testing {

class TituloReceberTest : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(R"SQL(
INSERT INTO orvik.config_orvik (ativa_log_auditoria, moeda_nacional) VALUES (1, 1);
INSERT INTO orvik_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES
  (1, 'Real', 'R$', '#,##0.00'), (2, 'Dólar', 'US$', '#,##0.00');
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES
  (1, 'Frigorífico Um', 1), (2, 'Frigorífico Dois', 1), (3, 'Frigorífico Três', 2);
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES ('comprador', 1), ('comprador', 2);
INSERT INTO orvik_fin.parametros (codigo_empresa) VALUES (1), (2);
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (11, 'DUP', 'Duplicata'), (12, 'NF', 'Nota Fiscal');
INSERT INTO orvik_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES
  (1, 'Receitas', 'R'), (2, 'Despesas', 'D');
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES
  (100, 'Venda de carne', 1), (200, 'Material de limpeza', 2);
INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa) VALUES (1, 'Ativa', 1), (2, 'Inativa', 0);
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, nome_fantazia, id_entidade) VALUES
  (10, 'Açougue Central Ltda', 'Central', 1), (11, 'Mercado Fechado', 'Fechado', 2);
INSERT INTO orvik_fin.representante (codigo_representante, razao_social, id_entidade) VALUES
  (5, 'Agente Inativo', 2), (6, 'Agente Ativo', 1);
INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES
  (1, 'Cobrança bancária', 'CO'), (2, 'Carteira', 'CA');
INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, visualizar_titulo_receber) VALUES
  (1, 'Comprador', 'comprador', 1);
)SQL");
        hoje = QDate::fromString(scalar("SELECT CURRENT_DATE"), Qt::ISODate);
    }

    void TearDown() override
    {
        if (lista)
            lista->Free();
        lista = nullptr;
        comprador.reset();
        DbTest::TearDown();
    }

    // A stored title of customer 10, account 100, species DUP, value 100;
    // `extra` sets further columns ("col = value, ...").
    void Titulo(int chave, int empresa, const QString &numero, const QDate &vencimento, const QString &extra = {})
    {
        exec(QStringLiteral("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, "
                            "codigo_empresa_local, sequencial_especie_titulo, numero_titulo, codigo_cliente, "
                            "codigo_empenho, data_emissao, data_vencimento_original, data_vencimento, valor, "
                            "codigo_indice, usuario_criacao, origem, id_especie_cobranca) VALUES (%1, %2, %2, 11, "
                            "'%3', 10, 100, DATE '%4' - 30, DATE '%4', DATE '%4', 100, 1, 'comprador', 'D', 2)")
                 .arg(chave)
                 .arg(empresa)
                 .arg(numero, vencimento.toString(Qt::ISODate)));
        if (!extra.isEmpty())
            exec(QStringLiteral("UPDATE orvik_fin.titulo_receber SET %1 WHERE sequencial_titulo_receber = %2")
                     .arg(extra)
                     .arg(chave));
    }

    // "Data_Base" as `usuario` and the title list created hidden on it.
    TF_Titulo_Receber_Novo &Entra(const QString &usuario = QStringLiteral("comprador"),
                                  const QString &senha = QStringLiteral("compra123"))
    {
        if (lista)
            lista->Free();
        lista = nullptr;
        comprador.reset();
        comprador = std::make_unique<orvik::Database>(nullptr, QStringLiteral("Data_Base"));
        comprador->Params = QStringList{QStringLiteral("SERVER NAME=") + connInfoAs(usuario, senha)};
        comprador->Open();
        comprador->Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(1)"));
        lista = orvik::CreateForm<TF_Titulo_Receber_Novo>();
        F_Titulo_Receber_Novo = lista;
        lista->Regras->Hoje = [this] { return hoje; };
        return *lista;
    }

    // Opens the editor through the list (new title, or the title `chave`) and
    // runs `passo` on it while it is shown; the editor is then left without saving.
    void Edita(qint64 chave, const std::function<void(TF_Titulo_Receber_Novo_Detalhe &)> &passo)
    {
        orvik::ModalScript modal;
        Edita(modal, chave, passo);
    }
    // The same with the test's modal script (for the lookups the step opens).
    void Edita(orvik::ModalScript &modal, qint64 chave, const std::function<void(TF_Titulo_Receber_Novo_Detalhe &)> &passo)
    {
        TF_Titulo_Receber_Novo &l = lista ? *lista : Entra();
        modal.then([&](QDialog &d) {
            auto &e = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(d);
            passo(e);
            e.MainTable->Cancel();
            e.MainTable->CancelUpdates();
            e.done(orvik::mrCancel);
        });
        if (chave == 0) {
            l.AbreTitulos(-1, 0, "N", "N", "N");
            l.B_Novo->Click();
        } else {
            l.AbreTitulos(chave, 0, "S", "S", "S");
            l.B_Altera->Click();
        }
        EXPECT_EQ(modal.pendingHooks(), 0);
    }

    // Keys of the open title query, sorted.
    QList<qint64> Chaves()
    {
        QList<qint64> out;
        orvik::Query &q = *lista->Q_Titulo_Receber;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger();
        std::sort(out.begin(), out.end());
        return out;
    }

    // Post, apply and commit as the editor's save does, with the rules' step after the apply.
    void Grava()
    {
        orvik::Query &q = *lista->Q_Titulo_Receber;
        orvik::Database *db = q.GetDatabase();
        db->StartTransaction();
        try {
            if (q.State() != orvik::DataSetState::Browse)
                q.Post();
            q.ApplyUpdates();
            lista->Regras->AposAplicar();
            db->Commit();
        } catch (...) {
            db->Rollback();
            if (q.State() == orvik::DataSetState::Browse)
                q.Edit();
            throw;
        }
        q.CommitUpdates();
    }

    QDate hoje;
    std::unique_ptr<orvik::Database> comprador;
    TF_Titulo_Receber_Novo *lista = nullptr;
};

} // namespace receivables::testing
