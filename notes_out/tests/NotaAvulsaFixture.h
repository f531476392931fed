/*
 * Seeds the database for each test, then drives the outgoing-note list and its editor mostly by
 * clicks and keys, as a user would. SetUp stores the rows, and the first Lista() call creates the
 * form that the other helpers share through `lista`; Chaves and Seleciona use that pointer
 * unchecked, so Lista() must have run before them. Editor opens the dialog through the list's
 * buttons, while Mostra calls the detail form directly. Both queue their step in a ModalScript
 * before the call that opens the dialog, and both cancel pending edits and close it if the step
 * left it open.
 */
#pragma once
// The standalone outgoing notes' small world: company 7 (FRIG, numbering
// control 1, no NF-e) with its parameters, customers 20 (active), 21
// (inactive entity) and 22 (blocked), categories 1 (sale) to 11 (complement,
// coupon, export...) and order 4400; `Nota` stores a note, `Lista` creates the
// list (which creates the editor), `Editor` and `Mostra` open the editor.
#include "edoc/ManagerEdoc.h"
#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/plugin/RotinasImpressao.h"
#include "framework/testing/FormTest.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/ToolBar.h"
#include "notes_out/avulsa/JanelasNotasSaida.h"
#include "notes_out/avulsa/NotaAvulsaSql.h"
#include "notes_out/avulsa/U_Nota_Avulsa.h"
#include "notes_out/avulsa/U_Nota_Avulsa_Detalhe.h"
#include "notes_out/faturadas/U_Nota_Faturada.h"
#include "receivables/titles/NotasSaidaAbertas.h"
#include <QGroupBox>
#include <QTest>
#include <libpq-fe.h>
#include "framework/ui/Modal.h"

#include <QDate>
#include <functional>

namespace notes_out::testing {

using namespace orvik;
using namespace orvik::testing;

class NotaAvulsa : public FormsTest {
protected:
    void SetUp() override
    {
        // The base is set up first here and torn down last in TearDown, so the rows and forms of
        // this class live inside what it provides.
        FormsTest::SetUp();
        // The block history has an L and a B on the same day for both customers, so the date alone
        // does not tell which is the latest and the higher id must. For customer 22 the last row
        // is 3 (B), which leaves it blocked; for customer 20 it is 5 (L), which leaves it free.
        // Keep that id order when adding rows.
        exec(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, uf, ramo_atividade) VALUES
  (7, 'Frigorífico Sete', '77.777.777/0001-77', 'MS', 'FRIG');
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 7);
INSERT INTO orvik_fin.indice (codigo_indice, descricao) VALUES (1, 'Real');
INSERT INTO orvik.config_orvik (ativa_log_auditoria, moeda_nacional) VALUES (0, 1);
INSERT INTO orvik_ven.parametros (codigo_empresa, serie, especie, controla_numeracao_nota, utiliza_nfe)
  VALUES (7, '1', 'NF', 1, 0);
INSERT INTO orvik_ven.entidade (id_entidade, nome, ativa) VALUES (10, 'Cliente Ativo', 1), (11, 'Cliente Inativo', 0);
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (20, 'Cliente Ativo', 10),
  (21, 'Cliente Inativo', 11), (22, 'Cliente Bloqueado', 10);
INSERT INTO orvik_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES
  (1, 22, CURRENT_DATE - 2, 'L'), (2, 22, CURRENT_DATE - 1, 'L'), (3, 22, CURRENT_DATE - 1, 'B'),
  (4, 20, CURRENT_DATE - 1, 'B'), (5, 20, CURRENT_DATE - 1, 'L');
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,
                                        serie, especie, gera_doc_sem_validade_fiscal, utiliza_serie_especifica,
                                        serie_especifica, especie_especifica, permissao_empresa) VALUES
  (1, 'Venda', 1, 1, 'V', NULL, NULL, 0, 0, NULL, NULL, 0),
  (2, 'Sem avulsa', 1, 0, 'V', NULL, NULL, 0, 0, NULL, NULL, 0),
  (3, 'Romaneio sem valor', 1, 1, 'O', 'R', 'ROM', 1, 0, NULL, NULL, 0),
  (4, 'Série própria', 1, 1, 'V', NULL, NULL, 0, 1, '5', 'NFE', 0),
  (5, 'Outra empresa', 1, 1, 'V', NULL, NULL, 0, 0, NULL, NULL, 1),
  (6, 'Sem série', 1, 1, 'O', NULL, 'REC', 1, 0, NULL, NULL, 0);
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa,
                                        nfe_produtor_rural) VALUES (8, 'Produtor rural', 1, 1, 1);
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa,
                                        nota_complemento, cupom_fiscal_referenciado, sub_operacao) VALUES
  (9, 'Complemento', 1, 1, 1, 0, NULL), (10, 'Cupom fiscal', 1, 1, 0, 1, NULL), (11, 'Exportação', 1, 1, 0, 0, 'EXP');
INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_romaneio)
  VALUES (300, 4400, 7, NULL);
)SQL");
        // Today comes from the server, because the stored notes use CURRENT_DATE; the client's
        // clock could be on another day around midnight or in another time zone.
        hoje = QDate::fromString(scalar("SELECT CURRENT_DATE"), Qt::ISODate);
        // After this setval the sequence next yields a number above 5000, so a note created by the
        // editor does not collide with the keys a test passes to Nota, provided these stay at 5000
        // or below.
        exec("SELECT setval('orvik_mat.sq_nota_saida', 5000)");
    }
    void TearDown() override
    {
        // The list goes before the search dialogs. Each pointer is cleared after its form is
        // destroyed, since Lista() creates a search dialog only where the global is null and would
        // otherwise keep a dangling one in the next test.
        if (lista)
            lista->Free();
        lista = nullptr;
        delete F_PesquisaGlobal2;
        F_PesquisaGlobal2 = nullptr;
        delete F_PesquisaGlobal;
        F_PesquisaGlobal = nullptr;
        // Installing null takes out a manager that a test may have put in, so it does not reach
        // the next test.
        edoc::InstalaGerenciadorEdoc(nullptr);
        FormsTest::TearDown();
    }
    // A stored standalone note of company 7 emitted today.
    void Nota(qint64 id, int numero, const QString &situacao = {}, const QString &extra = {})
    {
        // An empty `situacao` is written as SQL NULL, not as an empty string; other text is put
        // between quotes as it stands.
        exec(QStringLiteral("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, nota_saida, "
                            "especie, serie, data_emissao, data_saida, total_produtos, valor_total, codigo_indice, "
                            "sequencial_categoria_pedido, codigo_cliente, situacao) VALUES (%1, 7, 'M', %2, 'NF', '1', "
                            "CURRENT_DATE, CURRENT_DATE, 100, 100, 1, 1, 20, %3)")
                 .arg(id)
                 .arg(numero)
                 .arg(situacao.isEmpty() ? QStringLiteral("NULL") : "'" + situacao + "'"));
        // `extra` is the SET list of an UPDATE on the row just inserted, for columns the INSERT
        // fixes or leaves out: "total_produtos = 50" replaces the default 100.
        if (!extra.isEmpty())
            exec(QStringLiteral("UPDATE orvik_mat.nota_saida SET %1 WHERE sequencial_nota_saida = %2").arg(extra).arg(id));
    }
    TF_Nota_Avulsa &Lista()
    {
        // A second call returns the same form with its current state. A test that frees the list
        // must also set `lista` to null, or this hands out a freed object.
        if (lista)
            return *lista;
        // The company is set before the forms are created, so what they read while being created
        // is already read for company 7.
        database().Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(7)"));
        // Reopening the list after a test freed it keeps the one search dialog.
        if (!F_PesquisaGlobal2)
            F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>();
        if (!F_PesquisaGlobal)
            F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>();
        lista = CreateForm<TF_Nota_Avulsa>();
        ativa(lista);
        return *lista;
    }
    QList<qint64> Chaves()
    {
        QList<qint64> out;
        // The keys come in the query's current order, and the walk leaves the cursor at the end;
        // locate a record again before using the current one.
        Query &q = *lista->Q_Nota_Saida;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger();
        return out;
    }
    void Seleciona(const QList<qint64> &chaves)
    {
        TDBGrid *grid = lista->DBGrid1;
        Query &q = *lista->Q_Nota_Saida;
        grid->clearSelection();
        for (qint64 k : chaves) {
            // A key missing from the list fails the test and ends this method, but the caller goes
            // on, as ASSERT only returns from the function it stands in.
            ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), k)) << k;
            // The grid row is derived from the record number through the model, and the click goes
            // to the middle of that row's first cell.
            const int row = grid->Model()->RowOfRecNo(q.RecNo());
            const QPoint p(grid->columnViewportPosition(0) + grid->columnWidth(0) / 2,
                           grid->rowViewportPosition(row) + grid->rowHeight(row) / 2);
            // Ctrl adds the row to those already selected; a plain click would leave just the last
            // key selected.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier, p);
            settle();
        }
    }
    // Runs `passo` in the editor opened on a new note (or on note `chave`).
    void Editor(qint64 chave, const std::function<void(TF_Nota_Avulsa_Detalhe &)> &passo)
    {
        TF_Nota_Avulsa &l = Lista();
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &e = static_cast<TF_Nota_Avulsa_Detalhe &>(d);
            ativa(&e);
            passo(e);
            // The step may have saved and closed the dialog itself; only one still open has edits
            // to drop. Both the record being edited and the cached updates are cancelled before
            // closing.
            if (e.isVisible()) {
                if (e.MainTable) {
                    e.MainTable->Cancel();
                    e.MainTable->CancelUpdates();
                }
                e.done(mrCancel);
            }
        });
        if (chave == 0) {
            l.B_Novo->Click();
        } else {
            ASSERT_TRUE(l.Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", chave));
            l.B_Altera->Click();
        }
    }
    // Types a category as the user does: its exit numbers the note and shows its panels.
    static void Categoria(TF_Nota_Avulsa_Detalhe &e, const QString &categoria)
    {
        focusOn(e.DBEdit17);
        digita(e.DBEdit17, categoria);
        tabFrom(e.DBEdit17);
    }
    // Fills a new note so that every check passes.
    static void Completa(Query &q)
    {
        // The values go straight into the query, so no control is left and no exit runs. That is
        // why the number, species and series are given here by hand.
        q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(1);
        q.FieldByName("CODIGO_CLIENTE").SetValue(20);
        q.FieldByName("TOTAL_PRODUTOS").SetValue(100);
        q.FieldByName("VALOR_TOTAL").SetValue(100);
        q.FieldByName("NOTA_SAIDA").SetValue(900);
        q.FieldByName("ESPECIE").SetAsString("NF");
        q.FieldByName("SERIE").SetAsString("1");
    }
    // Null until Lista() creates the form; the fixture owns it and frees it in TearDown.
    TF_Nota_Avulsa *lista = nullptr;
    QDate hoje;
};

// Opens the editor on the stored note `chave` as a change and runs `passo` in it.
inline void Mostra(TF_Nota_Avulsa &l, qint64 chave, const std::function<void(TF_Nota_Avulsa_Detalhe &)> &passo)
{
    ASSERT_TRUE(l.Q_Nota_Saida->Locate("SEQUENCIAL_NOTA_SAIDA", chave)) << chave;
    ModalScript modal;
    // If the dialog never opened, the step and its expectations would not run and the test would
    // pass unnoticed; this flag turns that into a failure.
    bool mostrou = false;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Nota_Avulsa_Detalhe &>(d);
        mostrou = true;
        passo(e);
        if (e.isVisible()) {
            e.MainTable->Cancel();
            e.MainTable->CancelUpdates();
            e.done(mrCancel);
        }
    });
    // The record located above is handed over through the list's query, without pressing B_Altera,
    // so whatever that button does besides is not exercised here.
    l.Detalhe()->AlteraRegistro(*l.Q_Nota_Saida);
    EXPECT_TRUE(mostrou) << chave;
}

} // namespace notes_out::testing
