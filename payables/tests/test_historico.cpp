// What the title editor shows around a title: the payment history with its
// reversals, the summary by currency and the printed history; the notes of
// the title and an advance's compensation; the conversion, advance-title and
// cancelled electronic-payment tabs.
#include "EditorTituloFixture.h"

#include "framework/db/Format.h"
#include "framework/report/Report.h"
#include "framework/report/tests/ReportTestUtil.h"
#include "framework/ui/DBText.h"
#include "framework/ui/GridView.h"
#include "payables/TituloPagarHistorico.h"
#include "payables/TituloPagarHistoricoRelatorio.h"
#include "payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>

using namespace orvik;
using payables::testing::EditorTituloTest;
using payables::testing::foto;
using payables::testing::usuario;

namespace {

// Each test seeds its rows by SQL, calls cria(), and then lets altera() open the editor on one
// title and run the checks in its callback, while the editor and its queries are alive. Seeding
// comes first because the checks compare what the editor loaded when it opened. The helpers turn a
// query into plain text lines and a grid row into its colour, so that a whole history can be
// compared at once.
class HistoricoTest : public EditorTituloTest {
protected:
    // Bank 341 with account 7 (branch 0123, number 4455-6) and its movements.
    void Banco()
    {
        // The cheque 903 and the movement 904 carry the same 100, so a test can join them as a
        // payment and its reversal. Only 901 has the situation 'C', which the history shows as "*"
        // in CONC.
        exec(R"SQL(
INSERT INTO orvik_fin.banco (codigo_banco, descricao) VALUES (341, 'Itaú');
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, numero_conta, codigo_agencia)
  VALUES (7, 341, '4455-6', '0123');
INSERT INTO orvik_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
  codigo_especie_movimento, documento, data, valor, situacao) VALUES
  (901, 7, 'TED', '1001', DATE '2025-02-01', 300, 'C'),
  (902, 7, 'TED', '1002', DATE '2025-02-02', 200, NULL),
  (903, 7, 'CHQ', '77', DATE '2025-02-03', 100, NULL),
  (904, 7, 'EST', '78', DATE '2025-02-04', 100, NULL);
INSERT INTO orvik_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES (1, 'Banco', 1, 'B');
)SQL");
    }

    // The rows of the open history as "situation|reversal|document|net".
    static QStringList linhas(Query &q)
    {
        // The walk moves the query's own cursor and leaves it past the last row, so a caller has
        // to go back to a row before it reads fields. The net value goes through DisplayText,
        // which gives the formatted "300,00" and not the bare number.
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName("SITUACAO").AsString() + "|" + q.FieldByName("ESTORNO").AsString() + "|" +
                       q.FieldByName("DOCUMENTO").AsString() + "|" + q.FieldByName("VALOR_LIQUIDO").DisplayText();
        return out;
    }

    // The colour the history grid draws row `linha` in.
    static QColor cor(TcxGridTableView &v, int linha)
    {
        // Calls the grid's draw handler directly with a hand-made cell, so the colour can be read
        // without painting the grid. Rows count from 1, and column 0 is the only one asked.
        CellDraw cell;
        cell.DataSet = v.DataSet();
        cell.RecNo = linha;
        cell.Column = v.Column(0);
        v.OnCustomDrawCell(v, cell);
        return cell.TextColor;
    }
};

// Covers the sources a history is made of: payments through a bank movement, a reversal, a payment
// by invoice and an invoice payment still in approval. The same rows then feed two totals that
// count them differently.
TEST_F(HistoricoTest, AReversedPaymentShowsTwiceAndIsCountedBack)
{
    Banco();
    // The last argument holds SQL column assignments for the title. Title 201 goes without it
    // because only its number, FAT-1, matters here: it is the invoice that pays title 200.
    Titulo(200, 1, 11, "H-1", hoje.addDays(30), "valor = 1000");
    Titulo(201, 1, 11, "FAT-1", hoje.addDays(30));
    // Movement 902 hangs on payment instruction 60 and the other payments on none, which matters
    // for the total outside instructions. The single reversal row of 100 yields two history lines,
    // one for movement 903 and one for 904. Of the two approval rows only the one with 'P' (70) is
    // expected in the history; the one with 'A' (80) must not appear.
    exec(R"SQL(
INSERT INTO orvik_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor)
  VALUES (60, 200, 200);
INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, sequencial_movimento_bancario,
  id_titulo_pagar_modalidade, data, codigo_tipo_baixa, usuario, valor_pago, valor_liquido, valor_bruto) VALUES
  (200, 901, NULL, DATE '2025-02-01', 1, 'caixa', 300, 300, 300),
  (200, 902, 60, DATE '2025-02-02', 1, 'caixa', 200, 200, 200);
INSERT INTO orvik_fin.pagamento_fatura (sequencial_titulo_pagar, sequencial_fatura, data, usuario, valor_pago,
  valor_liquido, valor_bruto) VALUES (200, 201, DATE '2025-02-05', 'caixa', 50, 50, 50);
INSERT INTO orvik_ger.pagamento_fatura_wf (sequencial_titulo_pagar, sequencial_fatura, situacao, data, valor_liquido,
  valor_bruto) VALUES (200, 201, 'P', DATE '2025-02-06', 70, 70), (200, 201, 'A', DATE '2025-02-06', 80, 80);
INSERT INTO orvik_fin.estorno_pagamento (id_estorno_pagamento, sequencial_movimento_estornado,
  sequencial_movimento_gerado, data, usuario) VALUES (1, 903, 904, DATE '2025-02-04', 'gerente');
INSERT INTO orvik_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, data, usuario,
  valor_pago, valor_liquido, valor_bruto) VALUES (1, 200, DATE '2025-02-03', 'caixa', 100, 100, 100);
)SQL");
    cria();
    MessageScript mensagens;
    mensagens.responder = payables::testing::naoGrava;
    altera(200, [&](TF_Titulo_Pagar_Detalhe &e) {
        Query &h = *e.Q_Baixa;
        // Six lines in the order of their dates, 1 to 6 February. The reversed cheque keeps its
        // line with reversal 0, and the movement that took it back follows with reversal 1.
        EXPECT_EQ(linhas(h), (QStringList{"Aprovado|0|(TED) 1001|300,00", "Aprovado|0|(TED) 1002|200,00",
                                          "Aprovado|0|(CHQ) 77|100,00", "Aprovado|1|(EST) 78|100,00",
                                          "Aprovado|0|(DUP) FAT-1|50,00", "Aguardando Aprovação|0|(DUP) FAT-1|70,00"}));
        // linhas() left the cursor at the end; the reads below need the first row, movement 901.
        h.First();
        EXPECT_EQ(h.FieldByName("CONC").AsString(), "*");
        EXPECT_EQ(h.FieldByName("CONTA").AsString(), "4455-6");
        // Row 3 is the reversed cheque, which stays black; only its reversal in row 4 is red.
        EXPECT_EQ(cor(*e.TV_Baixa, 3), QColor(Qt::black));
        EXPECT_EQ(cor(*e.TV_Baixa, 4), QColor(Qt::red));
        // A reversal takes back what its payment settled; the 550 paid leave 450 open.
        EXPECT_EQ(h.FieldByName("VALOR_LIQUIDADO").DisplayText(), "550,00");
        // 300 + 200 + 100 - 100 + 50 = 550 is settled, so 1000 - 550 = 450 stays open. The 70
        // waiting for approval does not lower the open value.
        EXPECT_EQ(e.Label_ValorEmAberto->text(), "450,00");
        EXPECT_TRUE(e.B_ImprimeHistorico->isEnabled());
        // Outside instructions: 300 + 100 - 100 + 50 + 70; the grid keeps its row.
        h.SetRecNo(2);
        // The 200 of movement 902 is left out because it belongs to instruction 60. Unlike the
        // open value, this total does include the 70 still waiting for approval.
        EXPECT_EQ(e.TotalBaixadoSemModalidade(), Currency(420));
        EXPECT_EQ(h.RecNo(), 2);
        // Only the picture needs the tab in front; the checks above read the widgets whichever tab
        // is current.
        e.PageControl1->setCurrentWidget(e.TS_HistoricoPagamento);
        foto(e, "historico");
    });
}

// The empty case: with nothing paid, the open value is the title's whole value, the total outside
// instructions is zero, and printing is refused by the button's state as well as by its handler.
TEST_F(HistoricoTest, ATitleWithoutPaymentsShowsItsUpdatedValueAndCannotPrint)
{
    Titulo(210, 1, 11, "H-2", hoje.addDays(30), "valor = 123.45");
    cria();
    MessageScript mensagens;
    mensagens.responder = payables::testing::naoGrava;
    altera(210, [&](TF_Titulo_Pagar_Detalhe &e) {
        EXPECT_TRUE(e.Q_Baixa->IsEmpty());
        EXPECT_EQ(e.Label_ValorEmAberto->text(), "123,45");
        EXPECT_EQ(e.Label_MoedaNacional->text(), "Moeda Nacional (R$) ");
        // isHidden() tells whether the widget itself was hidden. isVisible() would not do here,
        // since it is also false for a widget that merely sits on a tab that is not in front.
        EXPECT_TRUE(e.Panel_Cotacao->isHidden());
        EXPECT_TRUE(e.Panel_Estrangeira->isHidden());
        EXPECT_TRUE(e.Label_Liquidado1->isHidden());
        EXPECT_FALSE(e.B_ImprimeHistorico->isEnabled());
        EXPECT_EQ(e.TotalBaixadoSemModalidade(), Currency());
        // The handler is called directly because the button is disabled and a click would not
        // reach it. So the handler has to refuse an empty history by itself, with the message
        // checked below.
        usuario([&] { e.B_ImprimeHistoricoClick(&e); });
        EXPECT_EQ(mensagens.last()->text.toStdString(), "Não há Dados para Imprimir! ");
    });
}

// A title and its payment both in currency 2: the summary keeps the settled amount in that
// currency, while the open value is converted to the national one.
TEST_F(HistoricoTest, AForeignTitleShowsTheQuotationAndItsCurrency)
{
    // Currency 2 becomes the first foreign currency of the configuration. Its rate of 5 is dated
    // 2000-01-01 and still serves as today's rate in the open value below.
    exec(R"SQL(
UPDATE orvik.config_orvik SET moeda_estrangeira1 = 2;
INSERT INTO orvik_fin.cotacao_indice (codigo_indice, data, valor) VALUES (2, DATE '2000-01-01', 5);
)SQL");
    Titulo(220, 1, 11, "H-3", hoje.addDays(30), "valor = 100, codigo_indice = 2");
    // The payment has no bank movement and names its own currency and rate, so 40 is an amount in
    // currency 2 and not in the national one.
    exec("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, data, usuario, valor_pago, valor_liquido, "
         "valor_bruto, moeda_pagamento, valor_cotacao) VALUES (220, DATE '2025-03-01', 'caixa', 40, 40, 40, 2, 5)");
    cria();
    MessageScript mensagens;
    mensagens.responder = payables::testing::naoGrava;
    altera(220, [&](TF_Titulo_Pagar_Detalhe &e) {
        EXPECT_FALSE(e.Panel_Cotacao->isHidden());
        EXPECT_FALSE(e.Panel_Estrangeira->isHidden());
        EXPECT_EQ(e.Label_MoedaEstrangeira->text(), "US$");
        EXPECT_FALSE(e.Label_Liquidado1->isHidden());
        EXPECT_EQ(e.Label_Liquidado1->text(), "Liquidado US$");
        // The foreign amount as paid, not the 200,00 it would make at the rate of 5.
        EXPECT_EQ(e.Label_ValorLiquidado1->text(), "40,00");
        EXPECT_EQ(e.Q_Baixa->FieldByName("MOEDA").AsString(), "US$");
        // (100 - 40) at today's 5.
        EXPECT_EQ(e.Label_ValorEmAberto->text(), "300,00");
        e.PageControl1->setCurrentWidget(e.TS_HistoricoPagamento);
        foto(e, "historico_estrangeiro");
    });
}

// The liquidated totals and the foreign lines of the summary.
TEST(ResumoLiquidado, TotalsAndForeignLinesByTheCurrencies)
{
    using payables::PagamentoResumo;
    // Codes as they stand in the payments and the configuration; 0 in a case means that no such
    // currency is configured.
    const int R = 1, US = 2, EU = 3;
    struct Caso {
        const char *nome;
        // Each payment gives two currency codes, a movement number and an amount. The two codes
        // differ only in the last case, the invoice payment, whose movement number is 0.
        QList<PagamentoResumo> pagamentos;
        int estrangeira1, estrangeira2, contaInternacional;
        bool cifra1;
        QString esperado;   // national|foreign 1|foreign 2|line 1 (currency)|line 2 (currency)
    };
    const Caso casos[] = {
        {"no foreign currency anywhere", {{R, R, 1, Currency(10)}}, 0, 0, 0, false, "10|0|0|-|-"},
        {"the first foreign currency configured", {{R, R, 1, Currency(10)}}, US, 0, 0, true, "10|0|0|2|-"},
        {"payments in two foreign currencies, by movement order",
         {{EU, EU, 5, Currency(7)}, {US, US, 3, Currency(4)}, {R, R, 1, Currency(1)}},
         US,
         EU,
         0,
         true,
         "1|4|7|2|3"},
        {"a third currency counts as payment currency 1 when the configured sum is 0",
         {{EU, EU, 2, Currency(9)}}, US, 0, 0, true, "0|9|0|3|-"},
        {"counting the payments' currencies", {{US, US, 2, Currency(9)}, {EU, EU, 3, Currency(2)}}, EU, US, 1, true,
         "0|9|2|2|3"},
        {"an invoice payment of a title in a third currency", {{EU, R, 0, Currency(6)}}, US, 0, 0, true,
         "6|6|0|3|-"},
    };
    for (const Caso &c : casos) {
        // The calculation takes plain values, so this test needs neither the database nor an
        // editor. The braces pass the national currency first, then the two configured ones, then
        // the count for the international account.
        const payables::ResumoLiquidado r =
            payables::CalculaResumo(c.pagamentos, {R, c.estrangeira1, c.estrangeira2, c.contaInternacional}, c.cifra1);
        // A hidden line becomes "-", so the currency it may still carry is not compared.
        auto linha = [](bool mostra, int moeda) { return mostra ? QString::number(moeda) : QStringLiteral("-"); };
        const QString obtido = FormatFloat("0.##", r.Nacional) + "|" + FormatFloat("0.##", r.Estrangeira1) + "|" +
                               FormatFloat("0.##", r.Estrangeira2) + "|" + linha(r.MostraLinha1, r.MoedaLinha1) + "|" +
                               linha(r.MostraLinha2, r.MoedaLinha2);
        EXPECT_EQ(obtido, c.esperado) << c.nome;
    }
}

// Checks the printed history twice: first the layout of the report object, then the text read back
// from the PDF it exports.
TEST_F(HistoricoTest, ThePrintedHistoryHoldsTheRowsAndMovesEmAbertoUp)
{
    Banco();
    Titulo(230, 1, 11, "H-4", hoje.addDays(30), "valor = 500");
    exec("INSERT INTO orvik_fin.pagamento_titulo (sequencial_titulo_pagar, sequencial_movimento_bancario, data, "
         "codigo_tipo_baixa, usuario, valor_pago, valor_liquido, valor_bruto) VALUES "
         "(230, 901, DATE '2025-02-01', 1, 'caixa', 300, 300, 300)");
    cria();
    MessageScript mensagens;
    mensagens.responder = payables::testing::naoGrava;
    altera(230, [&](TF_Titulo_Pagar_Detalhe &e) {
        // The layout check below only holds without a foreign line, so the test stops here if the
        // editor shows one.
        ASSERT_TRUE(e.Label_Liquidado1->isHidden());
        // The report is built from the open editor, so it has to be made inside the callback.
        auto r = payables::MontaHistoricoPagamento(e);
        // Without a foreign line "Em Aberto" takes that line's height.
        double topo = -1;
        // The label is found by its caption among the items of the summary band. If none matches,
        // the starting value of -1 stays and the comparison fails.
        for (const auto &item : r->SummaryBand()->Items())
            if (auto *l = dynamic_cast<report::LabelItem *>(item.get()); l && l->Caption == "Em Aberto")
                topo = l->Top;
        EXPECT_DOUBLE_EQ(topo, 21.96);
        // The folder and the PDF in it vanish when this object goes out of scope, so the text has
        // to be read before the callback ends.
        QTemporaryDir dir;
        const QString pdf = dir.filePath("historico.pdf");
        r->ExportPdf(pdf);
        const QString texto = report::testing::PdfText(pdf);
        // 500,00 is the title's value, 300,00 its one payment and 200,00 what remains open. The
        // accented literals go through fromUtf8 because PdfText returns a QString.
        for (const char *esperado : {"Histórico Pagamento", "H-4", "Fornecedor Bom", "(TED) 1001", "300,00",
                                     "Em Aberto", "200,00", "Liquidado", "Original", "500,00", "Emissão :"})
            EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
        // Keeps a copy of the PDF for viewing when the variable names a folder; otherwise nothing
        // is left behind.
        if (const QString snaps = qEnvironmentVariable("ORVIK_TEST_PICTURES"); !snaps.isEmpty())
            r->ExportPdf(snaps + "/historico_pagamento.pdf");
    });
}

// A title can reach its notes in three ways, and each gets a title here: by its own note column
// (240), by the due dates of notes (241) and by the settlement of a cattle order (242). Title 243
// is an advance that paid part of one of these notes.
TEST_F(HistoricoTest, TheNoteTabListsTheNotesOfEachKindOfTitle)
{
    // Notes 40 to 42 stand alone. Notes 43 and 44 belong to cattle order 9 and share settlement 1,
    // which carries an advance of 100.
    exec(R"SQL(
INSERT INTO orvik_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (3, 'Gado');
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, especie, serie,
  data_entrada, valor_total, sequencial_categoria_entrada, id_ordem_compra_gado) VALUES
  (40, 1, 4000, 'NF', '1', DATE '2025-01-10', 500, 3, NULL), (41, 1, 4100, 'NF', '1', DATE '2025-01-11', 300, 3, NULL),
  (42, 1, 4200, 'NF', '1', DATE '2025-01-12', 80, 3, NULL), (43, 1, 4300, 'NFP', '2', DATE '2025-01-13', 700, 3, 9),
  (44, 1, 4400, 'NFP', '2', DATE '2025-01-14', 900, 3, 9);
INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, situacao, codigo_empresa) VALUES (9, 'F', 1);
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, data_acerto, valor_adiantamento)
  VALUES (1, 9, DATE '2025-01-20', 100);
INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada) VALUES (1, 43), (1, 44);
)SQL");
    Titulo(240, 1, 11, "N-1", hoje.addDays(30), "origem = 'M', sequencial_nota_entrada = 40");
    Titulo(241, 1, 11, "N-2", hoje.addDays(30), "origem = 'M', valor = 200");
    Titulo(242, 1, 11, "N-3", hoje.addDays(30), "origem = 'M', valor = 1600");
    Titulo(243, 1, 11, "N-4", hoje.addDays(30), "origem = 'A', valor = 30");
    // Note 41 is split between title 241 (120) and the advance title 243 (30). Title 242 has no
    // due-date rows; it is tied to settlement 1 through the payment form, whose 1600 equals the
    // two notes' 700 + 900.
    exec(R"SQL(
INSERT INTO orvik_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) VALUES
  (41, 241, 120), (42, 241, 80), (41, 243, 30);
INSERT INTO orvik_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, data, valor,
  sequencial_titulo_pagar) VALUES (1, 1, DATE '2025-01-20', 1600, 242);
)SQL");
    // One line per note: number, category, value paid, advance and cattle order. The cursor is
    // left past the last row, as with linhas().
    auto notas = [](TF_Titulo_Pagar_Detalhe &e) {
        QStringList out;
        Query &q = *e.Q_NotaEntrada;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName("NOTA_ENTRADA").AsString() + "|" + q.FieldByName("CATEGORIA").AsString() + "|" +
                       q.FieldByName("VALOR_PAGO").DisplayText() + "|" +
                       q.FieldByName("VALOR_ADIANTAMENTO").DisplayText() + "|" +
                       q.FieldByName("ORDEM_COMPRA").AsString();
        return out;
    };
    cria();
    MessageScript mensagens;
    mensagens.responder = payables::testing::naoGrava;
    altera(240, [&](TF_Titulo_Pagar_Detalhe &e) {
        // With the note named on the title itself, the value paid is the note's total of 500. The
        // order is empty because the note has none.
        EXPECT_EQ(notas(e), QStringList{"4000|3 - Gado|500,00|0,00|"});
        EXPECT_TRUE(e.Panel_Compensacao->isHidden());
        EXPECT_TRUE(e.GB_TipoBaixa->isHidden());
    });
    altera(241, [&](TF_Titulo_Pagar_Detalhe &e) {
        // The advance of a note: what advance titles paid of it.
        EXPECT_EQ(notas(e), (QStringList{"4100|3 - Gado|120,00|30,00|", "4200|3 - Gado|80,00|0,00|"}));
        // The footer adds the shares this title paid, 120 + 80, and not the notes' totals of 300
        // and 80.
        EXPECT_EQ(e.TV_NotaEntrada->FooterText(e.TV_NotaEntrada->ColumnByFieldName("VALOR_PAGO")), "200,00");
        EXPECT_TRUE(e.b_AnexosNota->isEnabled());
        // notas() ran to the end of the query, and the due-date window opens for the current note,
        // so the cursor goes back to note 41 first.
        e.Q_NotaEntrada->First();
        ModalScript modal;
        int nota = 0;
        // The step has to be queued before the click, since the click does not return until the
        // modal window closes. It notes the key the window was given and closes it.
        modal.then([&](QDialog &d) {
            nota = static_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada &>(d).pb_Sequencial_Nota_Entrada;
            d.done(mrOk);
        });
        usuario([&] { e.b_Vencimentos->Click(); });
        EXPECT_EQ(nota, 41);
        usuario([&] { e.b_AnexosNota->Click(); });
        EXPECT_EQ(mensagens.last()->text.toStdString(), "ATENÇÃO! A Nota Fiscal selecionada não possue anexos.");
        e.PageControl1->setCurrentWidget(e.TS_NotaEntrada);
        foto(e, "notas_titulo");
    });
    // The order column joins the cattle order's number and the settlement's date, 9 and
    // 20/01/2025. The values paid are the totals of the two notes.
    altera(242, [&](TF_Titulo_Pagar_Detalhe &e) {
        // The settlement's advance once on each of its notes.
        EXPECT_EQ(notas(e), (QStringList{"4300|3 - Gado|700,00|100,00|9 - 20/01/2025",
                                         "4400|3 - Gado|900,00|100,00|9 - 20/01/2025"}));
    });
}

// Runs the compensation query alone for each way an advance can be used up, then opens one of
// these titles to see the same figures in the editor.
TEST_F(HistoricoTest, AnAdvanceIsCompensatedByNotesOccurrencesAndPaymentsMadeWithIt)
{
    // Occurrence 5 is made the company's advance occurrence, so that entering it on a title
    // settles what is left of the advance.
    exec(R"SQL(
INSERT INTO orvik_ger.empenho (codigo_empenho, descricao) VALUES (7, 'Adiantamentos');
INSERT INTO orvik_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao) VALUES (5, 'Compensação');
UPDATE orvik_fin.parametros SET ocorrencia_adiantamento = 5 WHERE codigo_empresa = 1;
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, valor_total) VALUES
  (50, 1, 5000, 300), (52, 1, 5200, 80);
)SQL");
    const QString adiantamento = QStringLiteral("origem = 'A', valor = 100");
    Titulo(250, 1, 11, "A-1", hoje.addDays(30), adiantamento);
    Titulo(251, 1, 11, "A-2", hoje.addDays(30), adiantamento + ", sequencial_nota_entrada = 52");
    Titulo(252, 1, 11, "A-3", hoje.addDays(30), adiantamento);
    Titulo(253, 1, 11, "A-4", hoje.addDays(30), adiantamento);
    Titulo(254, 1, 11, "P-1", hoje.addDays(30), "valor = 500");
    Titulo(255, 1, 11, "A-5", hoje.addDays(30), adiantamento + ", situacao_aprovacao = 'R'");
    Titulo(256, 1, 11, "A-6", hoje.addDays(30), adiantamento + ", sequencial_nota_entrada = 52");
    // Title 256 is left out of the commitments on purpose, although it has the same note as 251.
    // Title 254 is the one paid with advances: 25 from 253 and 40 from the rejected 255.
    exec(R"SQL(
INSERT INTO orvik_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor)
  SELECT 1000 + t, t, 7, 100 FROM unnest(ARRAY[250, 251, 252, 253, 255]) t;
INSERT INTO orvik_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago) VALUES
  (50, 250, 60), (50, 252, 30);
INSERT INTO orvik_fin.historico_ocorrencia (sequencial_titulo_pagar, id_ocorrencia_pagar) VALUES (252, 5);
INSERT INTO orvik_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar, sequencial_titulo_adiantamento, data,
  valor) VALUES (254, 253, DATE '2025-02-01', 25), (254, 255, DATE '2025-02-01', 40);
)SQL");
    cria();
    // The balance is the value less what was compensated. For 251 the note's total of 80 leaves
    // 20. For 252 the due dates cover 30 and the occurrence the other 70. For 255 the rejected
    // advance counts as 0, so the 40 paid with it gives -40.
    struct Caso {
        int titulo;
        const char *esperado;   // value|compensated|reimbursed|balance
        const char *como;
    } const casos[] = {
        {250, "100|60|0|40", "by the due dates of notes"},
        {251, "100|80|0|20", "by its own note, up to the note's total"},
        {252, "100|100|0|0", "by due dates and the advance occurrence for the rest"},
        {253, "100|25|0|75", "by a payment made with it (no note: the value alone)"},
        {255, "0|40|0|-40", "rejected: only the payments made with it"},
        {256, "0|0|0|0", "without commitments nothing counts"},
    };
    for (const Caso &c : casos) {
        // The query needs nothing but the title's key, so it runs without the editor; a fresh one
        // is used for each case.
        Query q;
        q.SQL.SetText(payables::SqlCompensacao());
        q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetAsInteger(c.titulo);
        q.Open();
        QStringList valores;
        for (const char *campo : {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"})
            valores << FormatFloat("0.##", q.FieldByName(campo).AsCurrency());
        EXPECT_EQ(valores.join("|").toStdString(), c.esperado) << c.como;
    }
    MessageScript mensagens;
    mensagens.responder = payables::testing::naoGrava;
    // Only an advance title gives the note tab this other caption and shows the two panels; the
    // note test checks that they stay hidden for an ordinary title.
    altera(253, [&](TF_Titulo_Pagar_Detalhe &e) {
        EXPECT_EQ(e.PageControl1->tabText(e.PageControl1->indexOf(e.TS_NotaEntrada)), "Compensação");
        EXPECT_FALSE(e.Panel_Compensacao->isHidden());
        EXPECT_FALSE(e.GB_TipoBaixa->isHidden());
        EXPECT_EQ(e.DBText_Saldo->text(), "75,00");
        // The reads below need a row, so the test stops here if the payment made with the advance
        // is not listed.
        ASSERT_EQ(e.Q_TipoBaixa->RecordCount(), 1);
        EXPECT_EQ(e.Q_TipoBaixa->FieldByName("NUMERO_TITULO").AsString(), "P-1");
        EXPECT_EQ(e.Q_TipoBaixa->FieldByName("VALOR_PAGO").DisplayText(), "25,00");
    });
}

// Opens a title whose extra tabs must all stay away, then one that came out of a conversion, and
// last one with both an advance and a cancelled electronic payment.
TEST_F(HistoricoTest, ConversionAdvanceAndCancelledPaymentTabsShowOnlyWithRows)
{
    // The company asks for at least 10 days between issue and due date. The titles issued 30 days
    // ago and due in 30 have a term of 60 days; title 262, issued today, has only 2.
    exec("UPDATE orvik_fin.parametros SET dias_minimo_vencimento = 10 WHERE codigo_empresa = 1");
    // Only the conversion's destination has a term under the company's 10 days.
    const QString emitido = QStringLiteral("data_emissao = CURRENT_DATE - 30");
    Titulo(260, 1, 11, "C-1", hoje.addDays(30), emitido);
    Titulo(261, 1, 11, "C-2", hoje.addDays(30), "valor = 90, " + emitido);
    Titulo(262, 1, 11, "C-3", hoje.addDays(2), "valor = 450, data_emissao = CURRENT_DATE");
    Titulo(270, 1, 11, "D-1", hoje.addDays(30), emitido);
    Titulo(271, 1, 11, "D-2", hoje.addDays(30), "origem = 'A', valor = 45, " + emitido);
    // Conversion 1 has an origin and no destination. Conversion 2 turns title 261 (90) into title
    // 262 (450). Title 270 has both an advance payment and a cancelled electronic payment.
    exec(R"SQL(
INSERT INTO orvik_fin.conversao_titulo_pagar (id_conversao_titulo_pagar, codigo_empresa, data) VALUES
  (1, 1, DATE '2025-05-01'), (2, 1, DATE '2025-05-02');
INSERT INTO orvik_fin.item_conversao_pagar (id_conversao_titulo_pagar, sequencial_titulo_pagar, tipo, valor) VALUES
  (1, 260, 'O', 70), (2, 261, 'O', 90), (2, 262, 'D', 450);
INSERT INTO orvik_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar, sequencial_titulo_adiantamento, data,
  valor) VALUES (270, 271, DATE '2025-02-01', 45);
INSERT INTO orvik_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, data_pagamento)
  VALUES (3, 33, DATE '2025-03-03');
INSERT INTO orvik_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar, sequencial_pagamento,
  modalidade_pagamento, retorno, usuario) VALUES (270, 3, '01', 'R', 'gerente');
)SQL");
    // Asks the page control about the tab itself, since a page behind another one is not visible
    // even when its tab is shown.
    auto visivel = [](TF_Titulo_Pagar_Detalhe &e, QWidget *tab) {
        return e.PageControl1->isTabVisible(e.PageControl1->indexOf(tab));
    };
    cria();
    MessageScript mensagens;
    mensagens.responder = payables::testing::naoGrava;
    // Title 260 is the origin of conversion 1, and that alone does not bring up the conversion
    // tab.
    altera(260, [&](TF_Titulo_Pagar_Detalhe &e) {
        EXPECT_FALSE(visivel(e, e.TS_Conversao));
        EXPECT_FALSE(visivel(e, e.TS_TitulosAdiantamento));
        EXPECT_FALSE(visivel(e, e.TS_CancelamentoPagFor));
    });
    altera(262, [&](TF_Titulo_Pagar_Detalhe &e) {
        ASSERT_TRUE(visivel(e, e.TS_Conversao));
        EXPECT_EQ(e.Q_ConversaoOrigem->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 261);
        EXPECT_EQ(e.Q_ConversaoOrigem->FieldByName("VALOR").DisplayText(), "90,00");
        EXPECT_EQ(e.Q_ConversaoDestino->FieldByName("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 262);
        EXPECT_EQ(e.DBText_ValorConversao->text(), "450,00");
        // True when the first row is drawn in dark blue and bold. Title 262, the one being edited,
        // is marked in the destination grid, while the origin grid, which holds title 261, draws
        // its row unmarked.
        auto marca = [](TcxGridTableView &v) {
            CellDraw cell;
            cell.DataSet = v.DataSet();
            cell.RecNo = 1;
            cell.Column = v.Column(0);
            v.OnCustomDrawCell(v, cell);
            return cell.TextColor == QColor(Qt::darkBlue) && cell.Font.bold();
        };
        EXPECT_TRUE(marca(*e.TV_ConversaoDestino));
        EXPECT_FALSE(marca(*e.TV_ConversaoOrigem));
        e.PageControl1->setCurrentWidget(e.TS_Conversao);
        foto(e, "conversao");
        // A conversion's destination closes even with a term under the minimum.
        e.Close();
    });
    // Checked only after altera() has returned, so that messages raised while the editor closes
    // are included.
    EXPECT_FALSE(mensagens.texts().join("\n").contains("O prazo de vencimento")) << mensagens.texts().join("\n").toStdString();
    altera(270, [&](TF_Titulo_Pagar_Detalhe &e) {
        EXPECT_FALSE(visivel(e, e.TS_Conversao));
        ASSERT_TRUE(visivel(e, e.TS_TitulosAdiantamento));
        EXPECT_EQ(e.Q_TitulosAdiantamento->FieldByName("NUMERO_TITULO").AsString(), "D-2");
        EXPECT_EQ(e.Q_TitulosAdiantamento->FieldByName("VALOR_PAGO").DisplayText(), "45,00");
        ASSERT_TRUE(visivel(e, e.TS_CancelamentoPagFor));
        // The stored return code 'R' is shown as a word.
        EXPECT_EQ(e.Q_CancelamentoPagFor->FieldByName("RETORNO").AsString(), "Rejeitado");
        EXPECT_EQ(e.Q_CancelamentoPagFor->FieldByName("NUMERO_PAGAMENTO").AsString(), "33");
    });
}

} // namespace
