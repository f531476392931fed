// What a settlement's save does to its payment: the chosen advances linked to
// the note, the payment lines recreated from the order's terms, the rounding
// difference; and the editor's payment and occurrence tabs with the
// payment-line dialog.
#include "EditorAcertoFixture.h"

#include "framework/db/Errors.h"
#include "framework/db/Transaction.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/GridModel.h"
#include "settlement/U_DetalheAcertoFormaPagamento.h"
#include "settlement/U_ItemFaturamentoDetalheJustificativaAdiantamento.h"
#include "framework/ui/Memo.h"
#include "framework/ui/NumEdit.h"

#include <QLabel>
#include <QTabWidget>

using namespace orvik;
using namespace orvik::testing;
using settlement::testing::ItemFaturamentoDetalheTest;
using settlement::testing::NotasAcertoTest;

namespace {

// The order's payment terms: 60 % at 30 days ("PR") and 40 % in cash ("VI",
// no days), each of the title species 1.
const char *const kFormasPagamento =
    "INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES "
    "  (1, 'DP', 'Duplicata'), (2, 'TR', 'Transferencia');"
    "INSERT INTO orvik_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) VALUES "
    "  (30, '30 dias', 30, 'PR'), (1, 'A vista', NULL, 'VI'), (10, '10 dias', 10, 'VI'), (99, 'Outra', 0, 'PR');"
    "INSERT INTO orvik_ger.empenho (codigo_empenho, descricao) VALUES (1, 'A vista'), (2, 'A prazo'),"
    "  (3, 'Inativo'), (4, 'Sem financeiro');"
    "UPDATE orvik_ger.empenho SET ativo = 0 WHERE codigo_empenho = 3;"
    "UPDATE orvik_ger.empenho SET tipo_empenho_financeiro = 0 WHERE codigo_empenho = 4;"
    "INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,"
    "  codigo_forma_pagamento, sequencial_especie_titulo, forma_pagamento, porcentagem, data) VALUES"
    "  (1, 1, 30, 1, 'PR', 60, CURRENT_DATE), (2, 1, 1, 1, 'VI', 40, CURRENT_DATE)";

// A chosen advance on the library's connection (each connection sees its own).
void escolheAdiantamento(double adiantamento, int tituloPagar, const QVariant &empenho)
{
    Query q;
    // The meaning of the first argument depends on tituloPagar: with 1 it is the number of a
    // payable, with 0 the number of an advance. So (900, 1) ends as a link to payable 900, and (2,
    // 0) as a link to advance 2. Order 1 and the value 100 are fixed.
    q.SQL.SetText("INSERT INTO orvik_pec.temp_adiantamento_nota_entrada_dados (id_ordem_compra_gado,"
                  " id_adiantamento_compra_gado, valor, titulo_pagar, codigo_empenho) VALUES (1, :A, 100, :T, :E)");
    q.ParamByName("A").SetAsFloat(adiantamento);
    q.ParamByName("T").SetAsInteger(tituloPagar);
    q.ParamByName("E").SetValue(empenho);
    q.ExecSQL();
}

// Runs the header's save directly, without going through the editor's buttons, and reads the
// outcome back from the database. The tests first create settlement 41 with novo or insert
// settlement rows of their own, then save again under changed conditions.
class SalvarAcertoTest : public ItemFaturamentoDetalheTest {
protected:
    // The header's save of the current row, as the editor's "Grava" runs it.
    void salva(const QString &situacao, bool gerando, bool recarrega = true)
    {
        // A caller that has already moved to a row and typed into the header passes false, so that
        // no reload comes between its input and the save.
        if (recarrega)
            cabecalho->AtivaQueryAcerto();
        // The situation and the generating flag are state of the header, not arguments of the
        // save, so they have to be set before GeraNotaEntrada runs.
        cabecalho->situacao_acerto = situacao;
        cabecalho->gerando_acerto = gerando;
        // When the save throws AbortException, Commit is skipped and the exception reaches the
        // caller. A save that refuses by returning normally still commits.
        Transaction tx(database());
        cabecalho->GeraNotaEntrada(*cabecalho->Q_Acerto);
        tx.Commit();
    }
    QString linhas(int acerto)
    {
        // Packs the lines into one text, so that one comparison covers number, order and content.
        // "30:09/04:1954.00:60.0000:2:1" reads as payment form, due date, value, percentage,
        // commitment and title species. A missing commitment shows as "-", and a settlement
        // without lines gives an empty string.
        return SelectValue(QString("SELECT STRING_AGG(codigo_forma_pagamento || ':' || TO_CHAR(data, 'DD/MM') || ':' || "
                                   "valor || ':' || percentagem || ':' || NVL(CAST(codigo_empenho AS varchar), '-') || ':' || "
                                   "sequencial_especie_titulo, ' ' ORDER BY codigo_forma_pagamento DESC)"
                                   "  FROM orvik_pec.acerto_forma_pagamento WHERE id_acerto = %1")
                               .arg(acerto))
            .toString();
    }
    int conta(const QString &sql) { return SelectValue(sql).toInt(); }
};

TEST_F(SalvarAcertoTest, SavingTheNewSettlementLinksTheAdvancesAndRecreatesTheLines)
{
    exec(kFormasPagamento);
    // An advance paid through payable 900 and one without a payable.
    exec("INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, valor) "
         "  VALUES (900, 1, CURRENT_DATE, 100);"
         "INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, valor,"
         "  sequencial_titulo_pagar) VALUES (1, 1, 100, 900), (2, 1, 100, NULL)");
    // The payable's advance is chosen without a commitment and the other one with commitment 7, so
    // the links show whether the commitment is carried over or left null.
    escolheAdiantamento(900, 1, QVariant());
    escolheAdiantamento(2, 0, 7);
    abre();
    // Issued on 10/03: 30 days fall on 09/04, no days on the issue date.
    cabecalho->cxDataEmissao->SetDate(QDate(2026, 3, 10));
    // The empty callback accepts the new settlement as the editor proposes it. The save gives it
    // the number 41, which the queries below rely on.
    novo([&](TF_ItemFaturamentoDetalhe &) {});
    const int nota = SelectValue("SELECT sequencial_nota_entrada FROM orvik_pec.acerto WHERE id_acerto = 41").toInt();
    ASSERT_GT(nota, 0);
    // 3,256.67 shared 60/40, commitments by the kind of each term.
    EXPECT_EQ(linhas(41), "30:09/04:1954.00:60.0000:2:1 1:10/03:1302.67:40.0000:1:1");
    EXPECT_EQ(conta(QString("SELECT COUNT(*) FROM orvik_pec.acerto_forma_pagamento WHERE sequencial_nota_entrada = %1"
                            " AND situacao_pagamento = 'C'")
                        .arg(nota)),
              2);
    // Both links are worth 100, so the value alone would leave their order open. NULLS FIRST puts
    // the link without commitment ahead and makes the text stable. Each link names either its
    // payable or its advance, not both.
    EXPECT_EQ(SelectValue(QString("SELECT STRING_AGG(NVL(CAST(sequencial_titulo_pagar AS varchar), '-') || '/' || "
                                  "NVL(CAST(id_adiantamento_compra_gado AS varchar), '-') || '/' || "
                                  "NVL(CAST(codigo_empenho AS varchar), '-'), ' ' ORDER BY valor, codigo_empenho NULLS FIRST)"
                                  "  FROM orvik_pec.adiantamento_nota_entrada WHERE sequencial_nota_entrada = %1")
                          .arg(nota))
                  .toString(),
              "900/-/- -/2/7");
    // The link is kept in two places: the payable itself must also point to the new note.
    EXPECT_EQ(SelectValue("SELECT sequencial_nota_entrada FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = 900")
                  .toInt(),
              nota);
    // The save uses up the chosen advances. If they stayed, the next save on this connection would
    // find them again.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_pec.temp_adiantamento_nota_entrada").toInt(), 0);
}

TEST_F(SalvarAcertoTest, LaterSavesKeepOldLinesOnATransferWithoutSpeciesAndDropThemWithoutFinancialRecords)
{
    exec(kFormasPagamento);
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &) {});
    // The lines of the first save are the reference for the refused case, where they must still be
    // the same.
    const QString geradas = linhas(41);
    ASSERT_FALSE(geradas.isEmpty());
    // A line of a complement note of occurrences survives every recreation.
    exec("INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data, valor, "
         "  codigo_forma_pagamento, nota_ocorrencia_complemento) VALUES (500, 41, CURRENT_DATE, 5, 0, 77)");
    // The cases build on each other and cannot be reordered. The first turns the order into a
    // transfer, the second adds the species and commitment it lacked, and the third undoes the
    // transfer and switches off financial records for the operation.
    const struct {
        const char *caso;
        const char *preparo;
        QString mensagem;
        int linhasGeradas;
        int vinculos;
    } casos[] = {
        {"a transfer order without the transfer species", "UPDATE orvik_pec.ordem_compra_gado SET compra_transferencia = 1",
         QString::fromUtf8("ATENÇÃO: Informar a Espécie Transferência no cadastro de Parâmetro Compra de Gado, na aba "
                           "geral "),
         2, 0},
        {"with species and commitment the transfer's lines take them",
         "UPDATE orvik_pec.parametros SET especie_transferencia = 2, empenho_transferencia = 9", {}, 2, 0},
        {"an operation without financial records",
         "UPDATE orvik_pec.ordem_compra_gado SET compra_transferencia = 0;"
         "INSERT INTO orvik_pec.parametros_natureza_operacao (id_parametros_nat_operacao, codigo_empresa,"
         "  sequencial_categoria_entrada, natureza_dentro_estado, natureza_fora_estado, gera_financeiro)"
         "  VALUES (1, 1, 5, 1.101, 2.101, 0)",
         {}, 0, 0},
    };
    for (const auto &c : casos) {
        exec(c.preparo);
        escolheAdiantamento(2, 0, QVariant());
        // The parameters query was opened before this case's SQL ran, so it is closed and opened
        // again to read the new species and commitment.
        cabecalho->Q_Parametros->Close();
        cabecalho->Q_Parametros->Open();
        // The order's transfer flag was changed in the database too, so the list is read again.
        // Reopening loses the position, hence the search for order 1 and then for settlement 41.
        lista->MainTable->Close();
        lista->MainTable->Open();
        ASSERT_TRUE(lista->MainTable->Locate(QString::fromUtf8("Número Ordem Compra"), 1));
        ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 41));
        MessageScript m;
        // An abort is an expected way for the save to refuse. It is swallowed here, and the
        // messages and stored rows checked below tell a refusal from a success.
        try {
            salva("A", true);
        } catch (const AbortException &) {
        }
        EXPECT_EQ(m.texts(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.caso;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_pec.acerto_forma_pagamento WHERE id_acerto = 41 "
                        "AND NVL(nota_ocorrencia_complemento, 0) = 0"),
                  c.linhasGeradas)
            << c.caso;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_pec.adiantamento_nota_entrada"), c.vinculos) << c.caso;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_pec.acerto_forma_pagamento WHERE id_acerto_forma_pagamento = 500"),
                  1)
            << c.caso;
        if (!c.mensagem.isEmpty()) {
            // The refused save changed nothing: the old lines, the chosen advance still there.
            EXPECT_EQ(linhas(41).remove(QRegularExpression(" ?0:[^ ]*:5.00:[^ ]*")), geradas) << c.caso;
            EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_pec.temp_adiantamento_nota_entrada"), 1) << c.caso;
            // The refused save left the chosen advance in place. It is deleted so that the next
            // case starts with the one it chooses itself, and through a Query because the choices
            // belong to the library's connection.
            Query limpa;
            limpa.SQL.SetText("DELETE FROM orvik_pec.temp_adiantamento_nota_entrada");
            limpa.ExecSQL();
        } else {
            EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_pec.temp_adiantamento_nota_entrada"), 0) << c.caso;
        }
        // In the refused case the lines still have the species and commitments of the first save,
        // so the transfer check below does not apply to them.
        if (c.linhasGeradas && !c.mensagem.isEmpty())
            continue;
        if (c.linhasGeradas) {
            // DISTINCT folds equal pairs into one, so the single result "2/9" proves that both
            // lines took the transfer's species 2 and commitment 9, whatever the kind of their
            // term.
            EXPECT_EQ(SelectValue("SELECT STRING_AGG(DISTINCT sequencial_especie_titulo || '/' || codigo_empenho, ' ')"
                                  " FROM orvik_pec.acerto_forma_pagamento WHERE id_acerto = 41 AND"
                                  " NVL(nota_ocorrencia_complemento, 0) = 0")
                          .toString(),
                      "2/9")
                << c.caso;
        }
    }
}

// The header keeps the number of the last note in nota_entrada. After settlement 41 is saved it
// still names that note, and a refused save of settlement 42 must not go on to work with it.
TEST_F(SalvarAcertoTest, ARefusedCategoryLeavesTheNoteOfTheSettlementBeforeAlone)
{
    exec(kFormasPagamento);
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &) {});
    const QString antes = linhas(41);
    ASSERT_FALSE(antes.isEmpty());
    ASSERT_GT(cabecalho->nota_entrada, 0);
    // A second new settlement of the order, saved with a category that does not exist.
    exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, valor_bruto, valor_liquido,"
         "  situacao_acerto, id_propriedade_rural) VALUES (42, 1, CURRENT_DATE, 500, 500, 'C', 100)");
    escolheAdiantamento(2, 0, QVariant());
    // Settlement 42 was inserted by SQL, so the query has to be read again before the row can be
    // found.
    cabecalho->AtivaQueryAcerto();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 42));
    // The category goes into the header's control after the row is found. The save below therefore
    // runs without a reload, so that 99 is still there when it is checked.
    cabecalho->edtCategoriaEntrada->SetValue(99);
    MessageScript m;
    m.answerDefaults();
    // No exception is caught around this call: the refusal shows its message and returns normally,
    // and the transaction commits. The checks below therefore prove that the save wrote nothing
    // for 42, not that a rollback removed it.
    salva("N", true, false);
    EXPECT_EQ(m.texts(), QStringList{QString::fromUtf8("Atenção!\rPor Favor Informe uma Categoria de Entrada Válida! "
                                                       "(Detalhes do Faturamento de Entrada)")});
    // The number left from settlement 41 must be back at zero. Otherwise the payment steps would
    // have a valid looking note to work on, and 41's lines and links could change.
    EXPECT_EQ(cabecalho->nota_entrada, 0);
    EXPECT_EQ(linhas(41), antes);
    EXPECT_EQ(linhas(42), "");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_pec.adiantamento_nota_entrada"), 0);
    EXPECT_TRUE(SelectValue("SELECT sequencial_nota_entrada FROM orvik_pec.acerto WHERE id_acerto = 42").isNull());
}

// The deduction falls by what the removed links were worth, 200 + 100, and not to zero: 1,000 -
// 300 leaves 700, and the net value follows as gross minus 700.
TEST_F(SalvarAcertoTest, RemovingTheAdvancesComputesTheSettlementAgain)
{
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &) {});
    const int nota = SelectValue("SELECT sequencial_nota_entrada FROM orvik_pec.acerto WHERE id_acerto = 41").toInt();
    ASSERT_GT(nota, 0);
    // Links worth 300 on the note of a settlement that deducts 1,000.
    exec(QString("INSERT INTO orvik_ger.empenho (codigo_empenho, descricao) VALUES (7, 'Adiantamentos');"
                 "INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado,"
                 "  tipo, valor) VALUES (1, 1, 'COMPRA', 200), (2, 1, 'ICMS COMPRA', 100);"
                 "INSERT INTO orvik_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada,"
                 "  id_adiantamento_compra_gado, codigo_empenho, valor) VALUES (1, %1, 1, 7, 200), (2, %1, 2, NULL, 100);"
                 "UPDATE orvik_pec.acerto SET valor_adiantamento = 1000 WHERE id_acerto = 41")
             .arg(nota));
    // The deduction was written by SQL behind the open query, so it is read again before the
    // editor is opened on settlement 41.
    cabecalho->AtivaQueryAcerto();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 41));
    QStringList listados;
    ModalScript modal;
    // The hook is queued before the button is clicked, since the click opens a modal dialog and
    // does not return until the dialog closes. What the hook collects is checked after that.
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_ItemFaturamentoDetalhe &>(d);
        Query &l = *e.Q_AdiantamentosNotaEntrada;
        e.PageControl1->setCurrentWidget(e.TS_Adiantamentos);
        SavePicture(&e, "editor-acerto-adiantamentos");
        // Read before the button removes the links. The commitment column is a text built from the
        // code padded to eight digits and the description, and it stays empty for a link without
        // commitment.
        for (l.First(); !l.Eof(); l.Next())
            listados << l.FieldByName("TIPO").AsString() + "/" + l.FieldByName("EMPENHO").AsString() + "/" +
                            l.FieldByName("VALOR").DisplayText();
        MessageScript m;
        // Removal must be confirmed, so the questions it raises are answered with yes. Without
        // that the list would stay filled.
        m.responder = [](const ShownMessage &) -> std::optional<int> { return IDYES; };
        m.answerDefaults();
        e.SpeedButton8->Click();
        EXPECT_TRUE(l.IsEmpty());
        // The advances are paid otherwise, so closing finds none pending.
        exec("DELETE FROM orvik_pec.adiantamento_compra_gado");
        d.done(mrCancel);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    cabecalho->SpeedButton5->Click();
    EXPECT_EQ(listados, (QStringList{"COMPRA/00000007 - Adiantamentos/200,00", "ICMS COMPRA//100,00"}));
    const QVariantMap a = SelectRow("SELECT valor_bruto, valor_liquido, valor_adiantamento, icms_origem, valor_despesas"
                                    " FROM orvik_pec.acerto WHERE id_acerto = 41");
    EXPECT_DOUBLE_EQ(a.value("VALOR_ADIANTAMENTO").toDouble(), 700);
    // The gross value is recomputed from the settlement, so it is tested only for being positive.
    // The net value is then compared with it instead of with a fixed amount.
    EXPECT_GT(a.value("VALOR_BRUTO").toDouble(), 0);
    EXPECT_DOUBLE_EQ(a.value("VALOR_LIQUIDO").toDouble(), a.value("VALOR_BRUTO").toDouble() - 700);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM orvik_pec.adiantamento_nota_entrada"), 0);
}

TEST_F(SalvarAcertoTest, RoundingGoesToOneLineOfTheLowestPayableOfTheOwnNote)
{
    // Settlement 70 of 1,000.01 with its own note 9000 (payables 801, 802) and
    // a complement note 9001 (payable 803); line 14 has no payable yet.
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, situacao, origem)"
         "  VALUES (9000, 1, 9000, 'F', 'F'), (9001, 1, 9001, 'F', 'F');"
         "INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data, valor_bruto, valor_liquido,"
         "  situacao_acerto, sequencial_nota_entrada, sequencial_nota_complemento, id_propriedade_rural)"
         "  VALUES (70, 1, CURRENT_DATE, 1000.01, 1000.01, 'C', 9000, 9001, 100);"
         "INSERT INTO orvik_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, data_vencimento, valor,"
         "  sequencial_nota_entrada) VALUES (801, 1, CURRENT_DATE, 1, 9000), (802, 1, CURRENT_DATE, 1, 9000),"
         "  (803, 1, CURRENT_DATE, 1, 9001);"
         "INSERT INTO orvik_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) VALUES (2, 'Bonus', 'C')");
    const struct {
        const char *caso;
        double ocorrencia;
        QString esperado;
    } casos[] = {
        {"lines 0.01 above the net value", 0, "11:500.00 12:300.00 13:200.01 14:50.00 15:7.00"},
        {"an occurrence balance of 10.00", 10, "11:500.00 12:310.00 13:200.01 14:50.00 15:7.00"},
    };
    abre();
    for (const auto &c : casos) {
        // The lines let go of the titles first, which the next case links again.
        exec(QString("UPDATE orvik_pec.acerto_forma_pagamento SET sequencial_titulo_pagar = NULL;"
                     "DELETE FROM orvik_pec.acerto_forma_pagamento; DELETE FROM orvik_pec.ocorrencia_acerto;"
                     "INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data, valor,"
                     "  sequencial_titulo_pagar) VALUES (11, 70, CURRENT_DATE, 500, 802), (12, 70, CURRENT_DATE, 300.01, 801),"
                     "  (13, 70, CURRENT_DATE, 200.01, 801), (14, 70, CURRENT_DATE, 50, NULL), (15, 70, CURRENT_DATE, 7, 803);"
                     "INSERT INTO orvik_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor)"
                     "  SELECT 1, 70, 2, %1 WHERE %1 <> 0")
                 .arg(c.ocorrencia));
        ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 70));
        // Saving with the generating flag off keeps the stored lines and their numbers. Only the
        // rounding step can change a value here.
        salva("D", false);
        // A second save finds the lines adding up and changes nothing more.
        salva("D", false);
        EXPECT_EQ(SelectValue("SELECT STRING_AGG(id_acerto_forma_pagamento || ':' || valor, ' ' ORDER BY id_acerto_forma_pagamento)"
                              "  FROM orvik_pec.acerto_forma_pagamento")
                      .toString(),
                  c.esperado)
            << c.caso;
    }
}

// Leaving the editor takes two paths: "no" returns to it, "yes" goes on to the justification
// dialog, whose text ends up in the log. The same advance raises no question once the settlement
// is closed.
TEST_F(SalvarAcertoTest, ClosingWithPendingAdvancesNeedsAJustification)
{
    abre();
    novo([&](TF_ItemFaturamentoDetalhe &) {});
    // An advance of the order that no settlement deducts.
    exec("INSERT INTO orvik_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, tipo,"
         "  valor) VALUES (1, 1, 'COMPRA', 500)");
    const QString pergunta = QString::fromUtf8("Atenção!\r\nExistem adiantamentos pendentes que não foram incluídos no "
                                               "acerto. Deseja continuar?");
    // Builds a responder for this one question. For other messages it returns no value, which
    // leaves them to the default answers, so an unrelated message does not receive the yes or no
    // meant for this one.
    auto responde = [&](int resposta) {
        return [=](const ShownMessage &m) -> std::optional<int> {
            return m.text == pergunta ? std::optional<int>(resposta) : std::nullopt;
        };
    };
    QStringList aoVoltar, curtas, aoFechado;
    bool ficou = false, fechou = false;
    cabecalho->AtivaQueryAcerto();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 41));
    {
        ModalScript modal;
        // The two hooks are nested in time. This one runs in the editor, and its second click on
        // B_Sair opens the justification dialog, which the next hook handles before that click
        // returns.
        modal.then([&](QDialog &d) {
            auto &e = static_cast<TF_ItemFaturamentoDetalhe &>(d);
            {
                // The inner block ends this script before the next one starts, so the "no" is gone
                // when the button is clicked again, and the collected messages belong to the first
                // attempt alone.
                MessageScript m;
                m.responder = responde(IDNO);
                m.answerDefaults();
                e.B_Sair->Click();
                aoVoltar = m.texts();
                ficou = e.isVisible();
            }
            MessageScript m;
            m.responder = responde(IDYES);
            m.answerDefaults();
            e.B_Sair->Click();
            // Read after the click has returned, when the justification is already confirmed, so
            // the editor must be closed by now.
            fechou = !e.isVisible();
        });
        modal.then([&](QDialog &d) {
            auto &j = dynamic_cast<TF_ItemFaturamentoDetalheJustificativaAdiantamento &>(d);
            SavePicture(&j, "justificativa-adiantamento");
            // Two characters are one short of the minimum: the dialog shows its message and stays
            // open. The third character in "ok!" is enough.
            j.mmJustificativa->SetText("ok");
            {
                MessageScript m;
                j.b_Confirmar->Click();
                curtas = m.texts();
            }
            EXPECT_TRUE(j.isVisible());
            j.mmJustificativa->SetText("ok!");
            j.b_Confirmar->Click();
        });
        MessageScript mensagens;
        mensagens.answerDefaults();
        cabecalho->SpeedButton5->Click();
        // A hook still waiting would mean that the justification dialog did not open.
        EXPECT_EQ(modal.pendingHooks(), 0);
    }
    EXPECT_TRUE(aoVoltar.contains(pergunta)) << aoVoltar.join(" | ").toStdString();
    EXPECT_TRUE(ficou);
    EXPECT_EQ(curtas, QStringList{QString::fromUtf8("É necessário informar uma justificativa contendo ao menos 3 "
                                                    "caracteres.")});
    EXPECT_TRUE(fechou);
    // One entry is expected. The answer "no" and the refused short text must not have written a
    // row of their own.
    EXPECT_EQ(SelectValue("SELECT STRING_AGG(id_acerto || ':' || justificativa, ' ') FROM orvik_pec.log_adiantamento")
                  .toString(),
              "41:ok!");

    // A closed settlement never asks.
    exec("UPDATE orvik_pec.acerto SET encerrado = 1 WHERE id_acerto = 41");
    cabecalho->AtivaQueryAcerto();
    ASSERT_TRUE(cabecalho->Q_Acerto->Locate("ID_ACERTO", 41));
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_ItemFaturamentoDetalhe &>(d);
        MessageScript m;
        m.answerDefaults();
        e.B_Sair->Click();
        aoFechado = m.texts();
        // Should something else keep the editor open, it is closed here, because the click that
        // opened it would otherwise not return and the test would hang.
        if (e.isVisible())
            d.done(mrCancel);
    });
    MessageScript mensagens;
    mensagens.answerDefaults();
    cabecalho->SpeedButton5->Click();
    EXPECT_FALSE(aoFechado.contains(pergunta));
}

// The legal entity's settlement 50 with the rancher's note of 1,000 and the
// order's payment terms, in its editor.
class AbasAcertoTest : public NotasAcertoTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the payment terms and the note below are added to the
        // order and settlement it provides.
        NotasAcertoTest::SetUp();
        exec(kFormasPagamento);
        nota(501, "J", 1000, "1");
        // The tests store lines and occurrences under small fixed numbers. With the sequences at
        // 100, rows created by the editor start at 101 and cannot collide with them.
        exec("SELECT setval('orvik_pec.sq_acerto_forma_pagamento', 100); SELECT setval('orvik_pec.sq_ocorrencia_acerto', 100)");
        // The number of the incoming note behind fiscal note 501. It must be read here, before a
        // test calls linha, which writes it into the stored lines.
        entrada = SelectValue("SELECT sequencial_nota_entrada FROM orvik_pec.acerto_nota_fiscal "
                              "WHERE id_acerto_nota_fiscal = 501")
                      .toInt();
    }
    // A stored "C" line of the note.
    void linha(int id, int forma, double percentagem, double valor, const char *data = "CURRENT_DATE")
    {
        exec(QString("INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto,"
                     " codigo_forma_pagamento, data, percentagem, valor, situacao_pagamento, sequencial_nota_entrada)"
                     " VALUES (%1, 50, %2, %3, %4, %5, 'C', %6)")
                 .arg(id)
                 .arg(forma)
                 .arg(data)
                 .arg(percentagem)
                 .arg(valor)
                 .arg(entrada));
    }
    int entrada = 0;
};

// Runs a payment line from the dialog to the database. The editor callback opens the dialog, the
// first hook fills it in and saves, and the second hook answers the search that the first one
// opens for the commitment.
TEST_F(AbasAcertoTest, LineDialogFillsDueDateCommitmentAndValue)
{
    // The unified chart: commitments of group 5 are accounts; 2 is the
    // company's own, 1 another company's, 3 and 4 are not offered.
    exec("INSERT INTO orvik_ger.grupo_empenho (codigo_grupo_empenho, descricao) VALUES (5, 'Pecuaria');"
         "UPDATE orvik_ger.empenho SET codigo_grupo_empenho = 5;"
         "UPDATE orvik.config_orvik SET plano_contas_unificado = 1, grupo_empenho = 5;"
         "INSERT INTO orvik_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
         "  (10, 2, 1, 'A vista'), (20, 1, 2, 'A prazo'), (30, 1, 3, 'Inativo'), (40, 1, 4, 'Sem financeiro')");
    QDate data;
    QStringList oferecidas;
    editor(
        [&](TF_ItemFaturamentoDetalhe &e) {
            // The hooks compute the expected due dates from this date, so it has to be set before
            // the click that opens the dialog.
            data = e.Acerto().FieldByName("DATA").AsDateTime().date();
            EXPECT_EQ(e.PageControl1->currentWidget(), e.TS_Pagamento);
            EXPECT_FALSE(e.btnDisponibilidadeCaixa->isVisibleTo(&e));
            EXPECT_FALSE(e.DBGrid2->Column(10)->Visible());
            // The click returns only when the line dialog has been saved and closed, which is why
            // the record can be counted right after it.
            e.SpeedButton1->Click();
            ASSERT_EQ(e.Q_FormaPagamento->RecordCount(), 1);
            SavePicture(&e, "editor-acerto-pagamento");
        },
        {[&](QDialog &d) {
            auto &f = dynamic_cast<TF_DetalheAcertoFormaPagamento &>(d);
            Query &l = *f.Editor->Q_FormaPagamento;
            EXPECT_EQ(f.Label_Empenho->text(), QString::fromUtf8("Conta Contábil"));
            // Form 30 is a "PR" term and gets commitment 2, form 10 is a "VI" term and gets
            // commitment 1; both have days, so the date is computed and locked. Form 99 has 0
            // days: the date stays open for typing, no due date is expected, and the commitment is
            // 1.
            const struct {
                int forma;
                QDate vencimento;
                int empenho;
                bool dataLivre;
            } formas[] = {{30, data.addDays(30), 2, false}, {10, data.addDays(10), 1, false}, {99, {}, 1, true}};
            for (const auto &c : formas) {
                // The date is emptied first, so that the one found afterwards can only come from
                // the exit handler and not from the form tested before.
                l.FieldByName("DATA").Clear();
                l.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsInteger(c.forma);
                f.DBEdit_CODIGO_FORMA_PAGAMENTOExit(nullptr);
                if (c.vencimento.isValid()) {
                    EXPECT_EQ(l.FieldByName("DATA").AsDateTime().date(), c.vencimento) << c.forma;
                }
                EXPECT_EQ(l.FieldByName("CODIGO_EMPENHO").AsInteger(), c.empenho) << c.forma;
                EXPECT_EQ(f.DBDate_DATA->isEnabled(), c.dataLivre) << c.forma;
            }
            EXPECT_EQ(f.lblFormaPagamento->text(), "Outra");
            // Back to form 30, whose due date and commitment the stored line is expected to have
            // at the end.
            l.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsInteger(30);
            f.DBEdit_CODIGO_FORMA_PAGAMENTOExit(nullptr);
            EXPECT_EQ(f.lblEmpenho->text(), "A prazo");
            // A commitment that is inactive or not financial keeps the focus.
            for (const auto &[codigo, texto] : {std::pair{3, "Empenho Desativado!!"},
                                                std::pair{4, "Empenho não ativado para Financeiro!!"}}) {
                l.FieldByName("CODIGO_EMPENHO").SetAsInteger(codigo);
                // The handler is called directly, without typing or a focus change, so the code is
                // put into both the field and the text of its control.
                f.DBEdit_CODIGO_EMPENHO->setText(QString::number(codigo));
                MessageScript m;
                // The abort is what stops the focus from leaving, so it must reach the caller in
                // addition to the message.
                EXPECT_THROW(f.DBEdit_CODIGO_EMPENHOExit(nullptr), AbortException);
                EXPECT_EQ(m.texts(), QStringList{QString::fromUtf8(texto)});
            }
            l.FieldByName("CODIGO_EMPENHO").Clear();
            // The commitment was emptied first, so the 2 found afterwards comes from the search.
            // The click opens the search dialog, which the second hook answers.
            f.SpeedButton1->Click();
            EXPECT_EQ(l.FieldByName("CODIGO_EMPENHO").AsInteger(), 2);
            // 60 % of the note's 1,000.
            f.DBEdit_PERCENTAGEMEnter(nullptr);
            // The percentage changes between the enter and the exit handler, the order in which a
            // user's typing would run them. The exit handler then computes the value: 60 % of
            // 1,000 is 600.
            l.FieldByName("PERCENTAGEM").SetAsFloat(60);
            f.DBEdit_PERCENTAGEMExit(nullptr);
            EXPECT_DOUBLE_EQ(l.FieldByName("VALOR").AsFloat(), 600);
            f.DBLookupComboBox1->SetKeyValue(1);
            SavePicture(&f, "linha-pagamento-acerto");
            f.B_Grava->Click();
        },
         [&](QDialog &d) {
             auto &p = dynamic_cast<TF_PesquisaGlobal5 &>(d);
             for (int r = 1; r <= p.Query->RecordCount(); ++r)
                 oferecidas << p.Query->ValueAt(r, p.Query->FieldByName(QString::fromUtf8("Código"))).toString();
             // If the wanted row is missing, the dialog is cancelled, so the test fails at the
             // checks and does not wait for input.
             p.done(p.Query->Locate(QString::fromUtf8("Código"), 2) ? mrOk : mrCancel);
         }});
    // One account is left out of four: account 1 belongs to company 2, commitment 3 is inactive
    // and commitment 4 is not financial. The code shown is the account's conta, 2, and not its
    // key, 20.
    EXPECT_EQ(oferecidas, QStringList{"2"});
    const QVariantMap r = SelectRow("SELECT codigo_forma_pagamento, data, percentagem, valor, codigo_empenho,"
                                    " sequencial_especie_titulo, situacao_pagamento, sequencial_nota_entrada"
                                    " FROM orvik_pec.acerto_forma_pagamento WHERE id_acerto = 50");
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.value("CODIGO_FORMA_PAGAMENTO").toInt(), 30);
    EXPECT_EQ(r.value("DATA").toDate(), data.addDays(30));
    EXPECT_DOUBLE_EQ(r.value("VALOR").toDouble(), 600);
    EXPECT_EQ(r.value("CODIGO_EMPENHO").toInt(), 2);
    EXPECT_EQ(r.value("SEQUENCIAL_ESPECIE_TITULO").toInt(), 1);
    EXPECT_EQ(r.value("SITUACAO_PAGAMENTO").toString(), "C");
    EXPECT_EQ(r.value("SEQUENCIAL_NOTA_ENTRADA").toInt(), entrada);
}

// The checks run when the row is posted. They read the old and new amounts from the line dialog
// and the kind of change from the editor, so the test fills in both by hand and posts the row
// without showing the dialog.
TEST_F(AbasAcertoTest, LineChecksBeforePost)
{
    // The two stored lines cover the note exactly, 100 % and 1,000, so the smallest addition that
    // survives rounding is refused.
    linha(1, 30, 60, 600);
    linha(2, 1, 40, 400);
    editor([&](TF_ItemFaturamentoDetalhe &e) {
        ASSERT_EQ(e.Q_FormaPagamento->RecordCount(), 2);
        TF_DetalheAcertoFormaPagamento dialogo(&e, &e);
        // The dialog is a local object, so the global pointer to it is reset before the callback
        // ends and does not outlive it.
        F_DetalheAcertoFormaPagamento = &dialogo;
        const QString porcento = QString::fromUtf8("Porcentagem não deve ultrapassar a 100% !");
        // The total is rounded to two places before it is compared: 100.004 becomes 100.00 and
        // passes, 100.006 becomes 100.01 and is refused. For values, 600 + 400.01 exceeds 1,000 by
        // one cent. An accepted value sets the percentage: 350 of 1,000 is 35 %.
        const struct {
            const char *caso;
            int altera;            // the stored line altered, 0 a new line
            double percentagem;    // typed (the percentage changed) or kept
            double valor;          // typed value when > 0 (the percentage kept)
            QString mensagem;
            double valorGravado = 0, percentagemGravada = 0;
        } casos[] = {
            {"a new line of 0.004 % rounds to 100.00", 0, 0.004, 0, {}, 0.04, 0.004},
            {"a new line of 0.006 % rounds to 100.01", 0, 0.006, 0, porcento, 0, 0},
            {"40 % altered to 45 % beside 60 %", 2, 45, 0, porcento, 0, 0},
            {"a typed value one cent above the note", 2, 40, 400.01,
             QString::fromUtf8("Valor ultrapassou o Valor Total da Nota Fiscal! "), 0, 0},
            {"a typed value below gives its percentage", 2, 40, 350, {}, 350, 35},
        };
        Query &q = *e.Q_FormaPagamento;
        for (const auto &c : casos) {
            if (c.altera) {
                ASSERT_TRUE(q.Locate("ID_ACERTO_FORMA_PAGAMENTO", c.altera));
                // The situation is "A" for a changed line and "N" for a new one, and it has to
                // match the dataset's state when the row is posted.
                e.situacao_pagamento = "A";
                q.Edit();
            } else {
                e.situacao_pagamento = "N";
                q.Append();
                q.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsInteger(1);
                q.FieldByName("DATA").SetValue(QDate::currentDate());
            }
            // These three keep the line as it was, so they are taken before the percentage or
            // value changes. For a new line they hold empty amounts.
            dialogo.valor_anterior = q.FieldByName("VALOR").AsFloat();
            dialogo.porcentagem_anterior = q.FieldByName("PERCENTAGEM").AsFloat();
            dialogo.Old_Porcentagem = q.FieldByName("PERCENTAGEM").AsString();
            // In the cases with a typed value the percentage stays at 40 and is not written again.
            // Old_Porcentagem and New_Porcentagem are then equal, which marks the value as the
            // changed amount.
            if (q.FieldByName("PERCENTAGEM").IsNull() || q.FieldByName("PERCENTAGEM").AsFloat() != c.percentagem)
                q.FieldByName("PERCENTAGEM").SetAsFloat(c.percentagem);
            dialogo.New_Porcentagem = q.FieldByName("PERCENTAGEM").AsString();
            if (c.valor > 0)
                q.FieldByName("VALOR").SetAsFloat(c.valor);
            MessageScript m;
            try {
                q.Post();
            } catch (const AbortException &) {
            }
            EXPECT_EQ(m.texts(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.caso;
            if (c.mensagem.isEmpty()) {
                EXPECT_DOUBLE_EQ(q.FieldByName("VALOR").AsFloat(), c.valorGravado) << c.caso;
                EXPECT_DOUBLE_EQ(q.FieldByName("PERCENTAGEM").AsFloat(), c.percentagemGravada) << c.caso;
            }
            // A refused post leaves the row in edit or insert state, so it is cancelled first.
            // CancelUpdates then drops the accepted changes as well, and the next case finds 60 %
            // and 40 % again.
            if (q.State() != DataSetState::Browse)
                q.Cancel();
            q.CancelUpdates();
        }
        // Under the unified chart the line's account must be the company's.
        exec("UPDATE orvik.config_orvik SET plano_contas_unificado = 1;"
             "INSERT INTO orvik_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
             "  (10, 2, 1, 'Outra empresa'), (20, 1, 2, 'A prazo')");
        // The dialog was created before the setting changed in the database, so its own copy is
        // set by hand.
        dialogo.plano_contas_unificado = 1;
        // Account 1 exists only for company 2 and is refused; account 2 belongs to company 1 and
        // passes. Value and percentage are left as stored, so the other checks have nothing to
        // object to.
        for (const auto &[conta, recusa] : {std::pair{1, true}, std::pair{2, false}}) {
            ASSERT_TRUE(q.Locate("ID_ACERTO_FORMA_PAGAMENTO", 2));
            e.situacao_pagamento = "A";
            q.Edit();
            q.FieldByName("CODIGO_EMPENHO").SetAsInteger(conta);
            dialogo.valor_anterior = 400;
            dialogo.porcentagem_anterior = 40;
            dialogo.Old_Porcentagem = dialogo.New_Porcentagem = q.FieldByName("PERCENTAGEM").AsString();
            MessageScript m;
            try {
                q.Post();
            } catch (const AbortException &) {
            }
            EXPECT_EQ(m.texts(), recusa ? QStringList{QString::fromUtf8("Conta Contábil inválida ou não visível no "
                                                                        "Módulo Financeiro! É necessário configurá-la "
                                                                        "no cadastro de Plano de Contas! ")}
                                        : QStringList())
                << conta;
            if (q.State() != DataSetState::Browse)
                q.Cancel();
            q.CancelUpdates();
        }
        F_DetalheAcertoFormaPagamento = nullptr;
    });
}

// Compares the kinds of the note's lines with those of the order, then adds the missing "PR" line,
// which also shows the move to a business day and the warning about the day's cash.
TEST_F(AbasAcertoTest, KindsAgainstTheOrderBusinessDayAndTheDaysCash)
{
    // The order negotiated one "PR" and one "VI" term; the note has a "VI" line only.
    linha(1, 1, 40, 400);
    // Purchase limits are switched on with two days of available cash: 500 on 21/12/2026 for the
    // line added later, and 1,000 today, which covers the stored line of 400.
    exec("UPDATE orvik_pec.parametros SET ativa_alcada_compra = 1;"
         "INSERT INTO orvik_pec.alcada_compra_diaria (codigo_empresa, data, caixa_disponivel) VALUES"
         "  (1, DATE '2026-12-21', 500), (1, CURRENT_DATE, 1000)");
    editor([&](TF_ItemFaturamentoDetalhe &e) {
        // Under daily purchase limits the cash shows.
        EXPECT_TRUE(e.btnDisponibilidadeCaixa->isVisibleTo(&e));
        EXPECT_TRUE(e.DBGrid2->Column(10)->Visible());
        QStringList textos;
        {
            // The script is limited to this click, so the texts hold what the refused exit showed
            // and nothing from later steps.
            MessageScript m;
            e.B_Sair->Click();
            textos = m.texts();
        }
        EXPECT_EQ(textos, QStringList{QString::fromUtf8("Atenção! A(s) Forma(s) de Pagamento divergem da negociada na "
                                                        "Ordem de Compra.")});
        EXPECT_TRUE(e.isVisible());

        // A term line due on a Sunday falls on Monday; 700 is above that day's cash.
        TF_DetalheAcertoFormaPagamento dialogo(&e, &e);
        F_DetalheAcertoFormaPagamento = &dialogo;
        e.situacao_pagamento = "N";
        Query &q = *e.Q_FormaPagamento;
        q.Append();
        q.FieldByName("CODIGO_FORMA_PAGAMENTO").SetAsInteger(30);
        // 20/12/2026 is a Sunday, so the stored date must become the 21st, the day for which 500
        // is available. The line's 600 is more than that.
        q.FieldByName("DATA").SetValue(QDate(2026, 12, 20));
        q.FieldByName("PERCENTAGEM").SetAsFloat(60);
        q.FieldByName("VALOR").SetAsFloat(600);
        // The row is posted to the dataset, then sent to the database, and only then are the
        // pending changes marked as done.
        e.Q_FormaPagamento->Post();
        e.Q_FormaPagamento->ApplyUpdates();
        e.Q_FormaPagamento->CommitUpdates();
        F_DetalheAcertoFormaPagamento = nullptr;
        // The lines are read again from the database, so the moved date and the cash status seen
        // below are those of the stored row.
        e.AbreFormaPagamento();
        ASSERT_TRUE(q.Locate("CODIGO_FORMA_PAGAMENTO", 30));
        EXPECT_EQ(q.FieldByName("DATA").AsDateTime().date(), QDate(2026, 12, 21));
        EXPECT_EQ(q.FieldByName("STATUS_CX").AsString(), "Excedido");
        // The drawing handler is called directly with a cell description. It reads the row the
        // dataset stands on and returns its colour in the same structure.
        CellDraw cell;
        cell.DataSet = &q;
        cell.RecNo = q.RecNo();
        e.DBGrid2DrawColumnCell(nullptr, cell);
        EXPECT_EQ(cell.TextColor, QColor(Qt::red));
        ASSERT_TRUE(q.Locate("CODIGO_FORMA_PAGAMENTO", 1));
        // A fresh structure is used, because the red of the line before would otherwise still be
        // in it. An invalid colour means that the handler left the default.
        CellDraw ok;
        ok.DataSet = &q;
        ok.RecNo = q.RecNo();
        e.DBGrid2DrawColumnCell(nullptr, ok);
        EXPECT_FALSE(ok.TextColor.isValid());

        // Both kinds present: "Sair" closes.
        MessageScript m;
        // The exit may still show other messages, and default answers let it go on. With one "PR"
        // and one "VI" line the kinds now agree with the order.
        m.answerDefaults();
        e.B_Sair->Click();
        EXPECT_FALSE(e.FormaPagamentoDivergente());
    });
}

// The limit is the note's value plus credits minus debits. With the stored credit of 200, the note
// of 1,000 can bear debits of up to 1,200.
TEST_F(AbasAcertoTest, OccurrencesKeepTheNoteFromGoingBelowZero)
{
    exec("INSERT INTO orvik_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) VALUES (1, 'Frete', 'D'),"
         "  (2, 'Bonus', 'C'), (3, 'Informativo', 'M');"
         "INSERT INTO orvik_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor, data,"
         "  observacao, id_acerto_nota_fiscal, origem) VALUES (1, 50, 2, 200, CURRENT_DATE, 'bonus', 501, 'M')");
    const QString pj = QString::fromUtf8("O Valor da Nota menos a Soma (Créditos menos Débitos) das Ocorrências não pode "
                                         "ser menor que zero!");
    const QString pf = QString::fromUtf8("O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das "
                                         "Ocorrências não pode ser menor que zero!");
    editor([&](TF_ItemFaturamentoDetalhe &e) {
        e.PageControl1->setCurrentWidget(e.TS_Ocorrencias);
        ASSERT_EQ(e.Q_OcorrenciaAcerto->RecordCount(), 1);
        // The debit of 1,250 would leave -50 and is refused, with a wording that depends on the
        // kind of person; 1,150 leaves 50 and is stored. The accepted case stands last, since its
        // row would change the balance and the count for those after it.
        const struct {
            const char *caso;
            int codigo;
            double valor;
            int pessoaJuridica;
            QString mensagem;
            bool grava;
        } casos[] = {
            {"an empty new row is dropped silently", 0, 0, 1, {}, false},
            {"an unknown code", 9, 10, 1, QString::fromUtf8("Código da Ocorrência não cadastrado!"), false},
            {"a debit of 1,250 against 1,000 + 200", 1, 1250, 1, pj, false},
            {"the same for an individual", 1, 1250, 0, pf, false},
            {"a debit of 1,150 leaves 50", 1, 1150, 1, {}, true},
        };
        Query &q = *e.Q_OcorrenciaAcerto;
        for (const auto &c : casos) {
            e.SpeedButton7->Click();
            ASSERT_EQ(q.State(), DataSetState::Insert) << c.caso;
            // With code 0 no field is filled in, so the row stays exactly as the button created
            // it. That is the empty row which is expected to vanish without a message.
            if (c.codigo) {
                q.FieldByName("DATA").SetValue(QDate::currentDate());
                q.FieldByName("CODIGO_OCORRENCIA").SetAsInteger(c.codigo);
                q.FieldByName("OBSERVACAO").SetAsString("frete");
                q.FieldByName("VALOR").SetAsFloat(c.valor);
            }
            // The flag selects which of the two texts a refusal uses. It is set just before the
            // post and put back to 1 afterwards, so the next click starts with the settlement as
            // it was.
            e.Acerto().FieldByName("ACERTO_PESSOA_JURIDICA").SetAsInteger(c.pessoaJuridica);
            MessageScript m;
            try {
                // Posts the row that is still being entered. It may abort on a refusal, which the
                // messages and the row count below account for.
                e.PostaOcorrenciaPendente();
            } catch (const AbortException &) {
            }
            e.Acerto().FieldByName("ACERTO_PESSOA_JURIDICA").SetAsInteger(1);
            EXPECT_EQ(m.texts(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.caso;
            // A refused row is still in insert state and would get in the way of the next click,
            // so it is thrown away.
            if (q.State() != DataSetState::Browse)
                q.Cancel();
            EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_pec.ocorrencia_acerto WHERE id_acerto = 50").toInt(),
                      c.grava ? 2 : 1)
                << c.caso;
        }
        SavePicture(&e, "editor-acerto-ocorrencias");
        // The stored debit is listed with its kind, and the header row is back in edit.
        ASSERT_TRUE(q.Locate("CODIGO_OCORRENCIA", 1));
        // The stored type is 'D'; the list shows its name, which shows that the row was read again
        // with its description after the save.
        EXPECT_EQ(q.FieldByName("DESCRICAO_TIPO").AsString(), QString::fromUtf8("Débito"));
        EXPECT_EQ(e.Acerto().State(), DataSetState::Edit);
    });
}

// Tries to delete rows that differ in origin and in the link to an IVA retention. Apart from the
// manual one they must stay, with or without a message.
TEST_F(AbasAcertoTest, AutomaticAndIvaOccurrencesStay)
{
    exec("INSERT INTO orvik_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) VALUES (1, 'Frete', 'D');"
         "INSERT INTO orvik_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor, data,"
         "  observacao, id_acerto_nota_fiscal, origem, id_retencao_iva) VALUES"
         "  (1, 50, 1, 10, CURRENT_DATE, 'tfsa', 501, 'A', NULL), (2, 50, 1, 10, CURRENT_DATE, 'iva', 501, 'X', 1),"
         "  (3, 50, 1, 10, CURRENT_DATE, 'manual', 501, 'M', NULL)");
    editor([&](TF_ItemFaturamentoDetalhe &e) {
        Query &q = *e.Q_OcorrenciaAcerto;
        // Row 2 appears twice, and only the country differs: with 5860 a message gives the
        // retention as the reason, with 55 the row is kept silently. Row 3, of origin 'M', is the
        // one that asks for confirmation and goes, so it comes last.
        const struct {
            const char *caso;
            int id;
            int pais;
            QString mensagem;
            bool exclui;
        } casos[] = {
            {"an automatic TFSA row", 1, 55,
             QString::fromUtf8("Ocorrência de cálculo de TFSA automático deve ser excluído através do \"Desfazer "
                               "TFSA\"?"),
             false},
            {"an IVA retention row in country 5860", 2, 5860,
             QString::fromUtf8("Esta Ocorrência não pode ser excluida pois foi gerada automaticamente pelo Cálculo de "
                               "Retenção IVA!"),
             false},
            {"a row of another origin elsewhere", 2, 55, {}, false},
            {"a manual row, confirmed", 3, 55, QString::fromUtf8("Confirma a exclusão desta Ocorrência?"), true},
        };
        for (const auto &c : casos) {
            // The country is stored before the occurrences are opened again, so the click below
            // runs with the setting of its own case.
            exec(QString("UPDATE orvik.config_orvik SET codigo_pais_empresa = %1").arg(c.pais));
            e.AbreOcorrencias();
            ASSERT_TRUE(q.Locate("ID_OCORRENCIA_ACERTO", c.id)) << c.caso;
            MessageScript m;
            m.answerDefaults();
            // Every question gets a yes, so a row that is still there was kept by the editor's own
            // rule and not by a declined confirmation.
            m.responder = [](const ShownMessage &) -> std::optional<int> { return IDYES; };
            e.SpeedButton10->Click();
            EXPECT_EQ(m.texts(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem}) << c.caso;
            EXPECT_EQ(SelectValue(QString("SELECT COUNT(*) FROM orvik_pec.ocorrencia_acerto WHERE id_ocorrencia_acerto "
                                          "= %1")
                                      .arg(c.id))
                          .toInt(),
                      c.exclui ? 0 : 1)
                << c.caso;
        }
    });
}

} // namespace
