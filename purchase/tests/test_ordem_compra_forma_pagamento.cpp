// The payment terms of the order editor: lines written at every post, the
// percentage, date, species and commitment checks, the due date and cash of
// the daily purchase limits, and the immediate delete.
#include "OrdemCompraDetalheFixture.h"

#include "framework/ui/GridView.h"

using namespace orvik;
using purchase::testing::DetalheTest;

namespace {

class FormaPagamentoTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        // Order 1 is slaughtered today and is worth 1,000.00.
        exec(R"SQL(
INSERT INTO orvik_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, tipo) VALUES
  (1, 'À Vista', 0, 'VI'), (7, 'Prazo 30', 30, 'PR'), (8, 'Prazo 3', 3, 'PR'), (9, 'Outro Prazo 3', 3, 'PR');
INSERT INTO orvik_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (9, 'NPR', 'Nota Promissória Rural');
INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi');
INSERT INTO orvik_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado,
  quantidade, peso_medio, valor_arroba) VALUES (1, 1, 1, 10, 1, 100);
INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
  codigo_forma_pagamento, sequencial_especie_titulo, forma_pagamento, data, porcentagem) VALUES
  (1, 1, 7, 9, 'PR', CURRENT_DATE + 30, 60), (2, 1, 7, 9, 'PR', CURRENT_DATE + 31, 40);
ALTER SEQUENCE orvik_pec.sq_forma_pagamento_compra RESTART WITH 100;
)SQL");
    }

    QString banco(const QString &sql) { return scalar(sql); }

    // Posts the line being edited; the warning shown, empty when it was written.
    static QString posta(TF_OrdemCompraDetalhe &e, MessageScript &script)
    {
        script.clear();
        try {
            e.Q_Forma_Pagamento->Post();
        } catch (const AbortException &) {
        }
        return script.texts().value(0);
    }

    // A new line through the add button, with form, species and percentage.
    static void novaLinha(TF_OrdemCompraDetalhe &e, int forma, double percentual)
    {
        e.SpeedButton15->Click();
        Query &q = *e.Q_Forma_Pagamento;
        q.FieldByName("Código").SetAsInteger(forma);
        e.view_FormaPagamentoCodigoPropertiesEditValueChanged(forma);
        q.FieldByName("ESPECIE_TITULO").SetAsString("npr");
        e.view_FormaPagamentoEspeciePropertiesEditValueChanged("npr");
        q.FieldByName("Percentual").SetAsFloat(percentual);
    }

    static bool localiza(TF_OrdemCompraDetalhe &e, int id)
    {
        return e.Q_Forma_Pagamento->Locate("ID_FORMA_PAGAMEN_ORDEM_COMPRA", id);
    }
};

// The sum of the stored lines may not pass 100 however a line is changed;
// a date before the slaughter is refused when leaving its column and at post,
// the slaughter day itself is accepted; a new line takes the slaughter date
// plus the form's days and is written at once with its value.
TEST_F(FormaPagamentoTest, PostChecksKeepTheStoredSumAtMostOneHundred)
{
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        Query &q = *e.Q_Forma_Pagamento;
        ASSERT_EQ(q.RecordCount(), 2);
        EXPECT_EQ(q.FieldByName("DESCRICAO_FORMA_PAGAMENTO").AsString(), "A Prazo");

        novaLinha(e, 1, 1);
        EXPECT_EQ(q.FieldByName("Data").AsDateTime().date(), QDate::currentDate());
        EXPECT_EQ(q.FieldByName("FORMA_PAGAMENTO").AsString(), "VI");
        EXPECT_EQ(posta(e, script), "Soma do Percentual não deve ultrapassar 100%");
        q.Cancel();

        struct Caso {
            double percentual;
            QString aviso;
        } casos[] = {{0, "Atenção, Percentual é um campo necessário"},
                     {100.01, "Soma do Percentual não deve ultrapassar 100%"},
                     {41, "Soma do Percentual não deve ultrapassar 100%"},
                     {35, ""}};
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.percentual);
            ASSERT_TRUE(localiza(e, 2));
            q.Edit();
            q.FieldByName("Percentual").SetAsFloat(c.percentual);
            // Moving between the columns recomputes the value, not the stored percentage.
            e.view_FormaPagamentoFocusedItemChanged(e.view_FormaPagamentoPercentual, e.view_FormaPagamentoData);
            EXPECT_EQ(posta(e, script), c.aviso);
            if (!c.aviso.isEmpty())
                q.Cancel();
        }
        EXPECT_EQ(banco("SELECT SUM(porcentagem) || ' ' || MAX(valor_parcela) FILTER (WHERE porcentagem = 35) "
                        "FROM orvik_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = 1"),
                  "95.0000 350.00");

        // The slaughter day passes, the day before does not.
        ASSERT_TRUE(localiza(e, 1));
        q.Edit();
        q.FieldByName("Data").SetValue(QDate::currentDate().addDays(-1));
        script.clear();
        try {
            e.view_FormaPagamentoFocusedItemChanged(e.view_FormaPagamentoData, e.view_FormaPagamentoPercentual);
            ADD_FAILURE() << "left the date column with a date before the slaughter";
        } catch (const AbortException &) {
        }
        EXPECT_EQ(script.texts(), QStringList{"A Data do Pagamento não pode ser menor do que a Data do Abate !"});
        EXPECT_EQ(posta(e, script), "A Data do Pagamento não pode ser menor do que a Data do Abate !");
        q.FieldByName("Data").SetValue(QDate::currentDate());
        EXPECT_EQ(posta(e, script), "");
        EXPECT_EQ(banco("SELECT data = CURRENT_DATE FROM orvik_pec.forma_pagamento_ordem_compra "
                        "WHERE id_forma_pagamen_ordem_compra = 1"),
                  "t");

        // A new line of 5 % is written at once, the sum reaching 100.
        novaLinha(e, 7, 5);
        EXPECT_EQ(q.FieldByName("Data").AsDateTime().date(), QDate::currentDate().addDays(30));
        EXPECT_EQ(posta(e, script), "");
        EXPECT_EQ(banco("SELECT COUNT(*) || ' ' || SUM(porcentagem) FROM orvik_pec.forma_pagamento_ordem_compra "
                        "WHERE id_ordem_compra_gado = 1 AND codigo_forma_pagamento = 7 "
                        "AND sequencial_especie_titulo = 9 AND forma_pagamento = 'PR'"),
                  "3 100.0000");
        EXPECT_FALSE(q.UpdatesPending());
    });
}

// Species are looked up by code (typed in lower case too); an unknown one is
// refused when chosen; a line without species is refused at post; a line with
// neither form nor percentage is dropped; a delete is written at once without
// a question; an order whose lot is in a closed settlement keeps its terms.
TEST_F(FormaPagamentoTest, SpeciesDropsDeletesAndBilledOrders)
{
    exec("DELETE FROM orvik_pec.forma_pagamento_ordem_compra WHERE id_forma_pagamen_ordem_compra = 2");
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        Query &q = *e.Q_Forma_Pagamento;
        e.SpeedButton15->Click();
        q.FieldByName("ESPECIE_TITULO").SetAsString("XYZ");
        EXPECT_THROW(e.view_FormaPagamentoEspeciePropertiesEditValueChanged("XYZ"), AbortException);
        EXPECT_EQ(script.texts().last(), "Atenção, Espécie é um campo necessário");
        EXPECT_TRUE(q.FieldByName("ESPECIE_TITULO").IsNull());
        q.FieldByName("Código").SetAsInteger(1);
        e.view_FormaPagamentoCodigoPropertiesEditValueChanged(1);
        q.FieldByName("Percentual").SetAsFloat(1);
        EXPECT_EQ(posta(e, script), "Informe a espécie corretamente !");
        q.Cancel();

        // Neither form nor percentage: the row goes.
        e.SpeedButton15->Click();
        q.FieldByName("ESPECIE_TITULO").SetAsString("NPR");
        EXPECT_EQ(posta(e, script), "");
        EXPECT_EQ(q.RecordCount(), 1);
        EXPECT_FALSE(q.UpdatesPending());

        ASSERT_TRUE(localiza(e, 1));
        e.SpeedButton16->Click();
        EXPECT_TRUE(script.texts().isEmpty());
        EXPECT_EQ(banco("SELECT COUNT(*) FROM orvik_pec.forma_pagamento_ordem_compra"), "0");
        EXPECT_EQ(q.RecordCount(), 0);
    });

    exec(R"SQL(
INSERT INTO orvik_pec.forma_pagamento_ordem_compra (id_forma_pagamen_ordem_compra, id_ordem_compra_gado,
  codigo_forma_pagamento, sequencial_especie_titulo, forma_pagamento, data, porcentagem) VALUES
  (1, 1, 7, 9, 'PR', CURRENT_DATE + 30, 60);
INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, sequencia) VALUES
  (1, 1, 1, 2), (2, 1, 1, 1);
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, cancelado) VALUES (1, 1, 1, 0);
INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (1, 1, 1);
)SQL");
    // Only the current lot's settlement bills the terms: the first lot is not settled.
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        Query &q = *e.Q_Forma_Pagamento;
        ASSERT_EQ(e.Q_LoteAbate->FieldByName("ID_LOTE_ABATE").AsInteger(), 2);
        q.Edit();
        q.FieldByName("Percentual").SetAsFloat(50);
        EXPECT_EQ(posta(e, script), "");
        ASSERT_TRUE(e.Q_LoteAbate->Locate("ID_LOTE_ABATE", 1));
        q.Edit();
        q.FieldByName("Percentual").SetAsFloat(10);
        EXPECT_EQ(posta(e, script), "Operação não Permitida!\nOrdem de Compra Faturada!");
        EXPECT_EQ(q.State(), DataSetState::Browse);
        EXPECT_EQ(q.FieldByName("Percentual").AsFloat(), 50);
    });
}

// The commitment's own minimum days replace the company's; a transfer
// purchase takes the transfer commitment whatever the form; the days compared
// are the payment form's.
TEST_F(FormaPagamentoTest, CommitmentMinimumDaysRefuseShortForms)
{
    exec(R"SQL(
INSERT INTO orvik.config_orvik (empenho_a_vista, empenho_a_prazo) VALUES (111, 222);
UPDATE orvik_pec.parametros SET empenho_transferencia = 333;
INSERT INTO orvik_fin.parametros (codigo_empresa, id_parametro, dias_minimo_vencimento) VALUES (1, 1, 40);
INSERT INTO orvik_fin.parametros_empenho (id_parametro, codigo_empenho, dias_minimo_vencimento) VALUES
  (1, 222, 5), (1, 333, 31);
DELETE FROM orvik_pec.forma_pagamento_ordem_compra;
)SQL");
    const QString conta = "A forma de pagamento nao será gravada!\rPara a conta contabil %1 a data informada deverá "
                          "ser maior que %2 dias! Por favor, verifique a configuração nos Parametros Financeiros, "
                          "Guia Vencimentos!";
    struct Caso {
        int transferencia;
        int forma;
        QString aviso;
    } casos[] = {
        {0, 8, conta.arg("222", "5")},   // term: the commitment's 5 days, not the company's 40
        {0, 7, ""},
        {0, 1, "A forma de pagamento nao será gravada!\rA data informada deverá ser maior que 40 dias! Por favor, "
               "verifique a configuração nos Parametros Financeiros, Guia Vencimentos! "},
        {1, 7, conta.arg("333", "31")},
    };
    abre("O");
    MessageScript script;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.forma);
        exec(QString("UPDATE orvik_pec.ordem_compra_gado SET compra_transferencia = %1").arg(c.transferencia));
        lista->MainTable->Close();
        lista->MainTable->Open();
        noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
            novaLinha(e, c.forma, 10);
            EXPECT_EQ(posta(e, script), c.aviso);
            if (!c.aviso.isEmpty()) {
                ASSERT_FALSE(script.shown().empty());
                EXPECT_EQ(script.shown().front().caption, e.windowTitle());
                e.Q_Forma_Pagamento->Cancel();
            }
        });
    }
    EXPECT_EQ(banco("SELECT COUNT(*) FROM orvik_pec.forma_pagamento_ordem_compra"), "1");
}

// With the daily limits active the due date is the working day the financial
// calendar gives and cannot be typed, and is kept when a form of the same days
// is chosen; the instalment's cash shows "Excedido" in red above the day's
// cash and "OK" at it; the cash columns show only with the limits.
TEST_F(FormaPagamentoTest, DailyLimitsGiveTheWorkingDayAndTheCashStatus)
{
    // The next Saturday from today + 3 days on.
    QDate sabado = QDate::currentDate().addDays(3);
    while (sabado.dayOfWeek() != 6)
        sabado = sabado.addDays(1);
    const int dias = int(QDate::currentDate().daysTo(sabado));
    const QDate segunda = sabado.addDays(2);
    exec(QString("UPDATE orvik_pec.parametros SET ativa_alcada_compra = 1;"
                 "UPDATE orvik_mat.forma_pagamento SET dias = %1 WHERE codigo_forma_pagamento IN (8, 9);"
                 "DELETE FROM orvik_pec.forma_pagamento_ordem_compra;"
                 "INSERT INTO orvik_pec.alcada_compra_diaria (codigo_empresa, data, caixa_previsto, caixa_disponivel) "
                 "VALUES (1, DATE '%2', 1000, 999.99);")
             .arg(dias)
             .arg(segunda.toString(Qt::ISODate)));
    abre("O");
    MessageScript script;
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        e.pageControlItens->setCurrentWidget(e.tabFormaPagamento);
        EXPECT_TRUE(e.view_FormaPagamentoStatusCx->Visible());
        EXPECT_TRUE(e.btnDisponibilidadeCaixa->isVisibleTo(&e));
        Query &q = *e.Q_Forma_Pagamento;
        novaLinha(e, 8, 100);
        EXPECT_EQ(q.FieldByName("Data").AsDateTime().date(), segunda);
        EXPECT_FALSE(e.view_FormaPagamentoData->Editing());
        // The same days keep the date.
        q.FieldByName("Data").SetValue(segunda.addDays(1));
        e.view_FormaPagamentoCodigoPropertiesEditValueChanged(9);
        EXPECT_EQ(q.FieldByName("Data").AsDateTime().date(), segunda.addDays(1));
        q.FieldByName("Data").SetValue(segunda);
        EXPECT_EQ(posta(e, script), "");
        EXPECT_EQ(q.FieldByName("STATUS_CX").AsString(), "Excedido");
        EXPECT_EQ(q.FieldByName("CAIXA_DISPONIVEL").AsFloat(), 999.99);
        CellDraw cell;
        cell.DataSet = &q;
        cell.RecNo = q.RecNo();
        e.view_FormaPagamentoCustomDrawCell(cell);
        EXPECT_EQ(cell.TextColor, QColor(Qt::red));

        exec("UPDATE orvik_pec.alcada_compra_diaria SET caixa_disponivel = 1000");
        e.GravaValoresParcelas(true);
        EXPECT_EQ(q.FieldByName("STATUS_CX").AsString(), "OK");
        EXPECT_EQ(q.FieldByName("VALOR_PARCELA").DisplayText(), "1.000,00");
        CellDraw ok;
        ok.DataSet = &q;
        ok.RecNo = q.RecNo();
        e.view_FormaPagamentoCustomDrawCell(ok);
        EXPECT_EQ(ok.TextColor, QColor(Qt::black));
    });
    EXPECT_EQ(banco("SELECT valor_parcela || ' ' || caixa_disponivel FROM orvik_pec.forma_pagamento_ordem_compra"),
              "1000.00 1000.00");

    // A closed order keeps its terms and items with the limits active.
    exec("UPDATE orvik_pec.ordem_compra_gado SET situacao = 'FE' WHERE id_ordem_compra_gado = 1");
    lista->MainTable->Close();
    lista->MainTable->Open();
    noEditor(lista->B_Altera, 1, [&](TF_OrdemCompraDetalhe &e) {
        e.pageControlItens->setCurrentWidget(e.tabFormaPagamento);
        EXPECT_FALSE(e.view_FormaPagamento->Editing());
        for (QWidget *w : {static_cast<QWidget *>(e.SpeedButton15), static_cast<QWidget *>(e.SpeedButton16),
                           static_cast<QWidget *>(e.SpeedButton6)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    });
}

} // namespace
