// A cattle purchase from the order to the payment of its titles, on one
// database, every step through the window a clerk uses; the books are read
// again after each step.
#include "FluxoFixture.h"

#include "flows/Books.h"
#include "flows/Externos.h"
#include "flows/PurchaseToPayment.h"

#include <QDate>

using namespace flows;

namespace {

class CompraAoPagamento : public flows::testing::FluxoTest {
protected:
    QString situacao(int ordem)
    {
        return scalar(QString("SELECT situacao FROM orvik_pec.ordem_compra_gado WHERE id_ordem_compra_gado = %1")
                          .arg(ordem));
    }
};

// Runs a step; a refusal fails the test with what the window said.
#define PASSO(x)                                                                                                       \
    do {                                                                                                               \
        try {                                                                                                          \
            x;                                                                                                         \
        } catch (const Recusa &r) {                                                                                    \
            FAIL() << r.Texto().toStdString();                                                                         \
        } catch (const std::exception &e) {                                                                            \
            FAIL() << #x << ": " << e.what();                                                                          \
        }                                                                                                              \
    } while (0)

// Checks a book; the failure is the book's own text.
#define LIVRO(x)                                                                                                       \
    do {                                                                                                               \
        const QString falha = (x);                                                                                     \
        EXPECT_TRUE(falha.isEmpty()) << falha.toStdString();                                                           \
    } while (0)

TEST_F(CompraAoPagamento, DaOrdemAoPagamento)
{
    // The buyer plans the cash of the two due days, then writes the order:
    // ten steers and five cows, 60 % in cash and 40 % in 30 days.
    const QDate vista = QDate::fromString(scalar("SELECT pkg_financeiro.dia_util(1, CURRENT_DATE)"), Qt::ISODate);
    const QDate prazo = QDate::fromString(scalar("SELECT pkg_financeiro.dia_util(1, CURRENT_DATE + 30)"), Qt::ISODate);
    PASSO(LancaLimiteDoDia(vista, 50000));
    PASSO(LancaLimiteDoDia(prazo, 50000));
    OrdemCompra pedido;
    pedido.assessor = 120;
    pedido.pecuarista = 110;
    pedido.propriedade = 100;
    pedido.abate = QDate::currentDate();
    pedido.itens = {{71, "NEL", 10, 17, 300}, {72, "NEL", 5, 14, 280}};
    pedido.parcelas = {{1, "NPR", 60}, {7, "NPR", 40}};
    int ordem = 0;
    PASSO(ordem = LancaOrdemCompra(pedido));
    ASSERT_GT(ordem, 0);
    EXPECT_EQ(scalar(QString("SELECT valor_total || '/' || cabeca FROM orvik_pec.ordem_compra_gado "
                             "WHERE id_ordem_compra_gado = %1")
                         .arg(ordem)),
              "70600.00/15");
    EXPECT_EQ(scalar(QString("SELECT string_agg(CAST(data AS date) || ' ' || valor_parcela, ', ' ORDER BY data) "
                             "FROM orvik_pec.forma_pagamento_ordem_compra WHERE id_ordem_compra_gado = %1")
                         .arg(ordem)),
              vista.toString(Qt::ISODate) + " 42360.00, " + prazo.toString(Qt::ISODate) + " 28240.00");
    // A pending order takes nothing of the days.
    LIVRO(livros::CaixaDoDia(1, vista));
    LIVRO(livros::CaixaDoDia(1, prazo));

    // An advance of 5,000.00 on this order and one of 3,000.00 on another
    // order of the rancher group (his company's), each with its payable title
    // paid by the treasury.
    int adiantamento = 0, tituloAdiantamento = 0;
    PASSO(adiantamento = LancaAdiantamento(ordem, {QDate::currentDate(), 5000, "COMPRA", 1, "100", "999"}));
    PASSO(tituloAdiantamento = GeraTituloAdiantamento(ordem, adiantamento));
    OrdemCompra outra;
    outra.assessor = 120;
    outra.pecuarista = 111;
    outra.propriedade = 101;
    outra.abate = QDate::currentDate().addDays(2);
    outra.itens = {{71, "NEL", 8, 17, 300}};
    int ordemGrupo = 0, adiantamentoGrupo = 0, tituloGrupo = 0;
    PASSO(ordemGrupo = LancaOrdemCompra(outra));
    PASSO(adiantamentoGrupo = LancaAdiantamento(ordemGrupo, {QDate::currentDate(), 3000, "COMPRA", 1, "200", "888"}));
    PASSO(tituloGrupo = GeraTituloAdiantamento(ordemGrupo, adiantamentoGrupo));
    QList<int> pagamentos;
    PASSO(pagamentos << RegistraPagamento(tituloAdiantamento, 5000, QDate::currentDate()));
    PASSO(pagamentos << RegistraPagamento(tituloGrupo, 3000, QDate::currentDate()));
    LIVRO(livros::Pagamentos(pagamentos));
    // An order with advances only is still pending: no day of the limits moves.
    LIVRO(livros::CaixaDoDia(1, vista));

    // Closed within the days' cash, then approved by the approver.
    PASSO(FechaOrdemCompra(ordem));
    EXPECT_EQ(situacao(ordem), "FE");
    LIVRO(livros::CaixaDoDia(1, vista));
    LIVRO(livros::CaixaDoDia(1, prazo));
    EXPECT_EQ(scalar("SELECT caixa_disponivel FROM orvik_pec.alcada_compra_diaria WHERE data = CURRENT_DATE"),
              "7640.00");
    PASSO(AprovaOrdemCompra(ordem, "comprador", "compra123"));
    EXPECT_EQ(situacao(ordem), "AP");
    LIVRO(livros::CaixaDoDia(1, vista));

    // The lot on the slaughter schedule, its carcasses weighed, one steer's
    // carcass found to be a cow's; the lot closed and released for billing.
    int lote = 0;
    PASSO(lote = LancaLoteAbate(ordem));
    PASSO(RegistraRecebimentoGado(ordem, lote, {{71, 10}, {72, 5}}, "12", "4501", 70600));
    PASSO(GeraPesagens(ordem, lote, 71, 10, 140));
    PASSO(GeraPesagens(ordem, lote, 72, 5, 120));
    EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM orvik_pec.carcaca_pesagem WHERE id_lote_abate = %1").arg(lote)),
              "15");
    LIVRO(livros::PrecosDoLote(lote));
    PASSO(ReclassificaCarcaca(ordem, lote, 1, 72));
    EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM orvik_pec.carcaca_pesagem WHERE id_lote_abate = %1 "
                             "AND id_especie_gado = 72").arg(lote)),
              "6");
    LIVRO(livros::PrecosDoLote(lote));
    PASSO(EncerraLote(ordem, lote));
    PASSO(LiberaFaturamento(ordem, lote));
    EXPECT_EQ(scalar(QString("SELECT data_encerramento IS NOT NULL AND data_liberacao_fat IS NOT NULL "
                             "FROM orvik_pec.lote_abate WHERE id_lote_abate = %1")
                         .arg(lote)),
              "t");
    LIVRO(livros::PrecosDoLote(lote));
    LIVRO(livros::CaixaDoDia(1, vista));

    // The settlement of the lot: priced from its lines, deducting both
    // advances, its note and its payment lines by the order's terms.
    int acerto = 0;
    PASSO(acerto = LancaAcerto(ordem, {tituloAdiantamento, tituloGrupo}));
    LIVRO(livros::Acerto(acerto));
    const int nota = scalar(QString("SELECT sequencial_nota_entrada FROM orvik_pec.acerto WHERE id_acerto = %1")
                                .arg(acerto))
                         .toInt();
    ASSERT_GT(nota, 0);
    LIVRO(livros::ItensDaNota(nota));
    LIVRO(livros::PrecosDoLote(lote));
    LIVRO(livros::AdiantamentosLigados(acerto, {tituloAdiantamento, tituloGrupo}));
    EXPECT_EQ(scalar(QString("SELECT valor_adiantamento FROM orvik_pec.acerto WHERE id_acerto = %1").arg(acerto)),
              "8000.00");
    LIVRO(livros::Pagamentos(pagamentos));

    // The settlement closed from its header: each payment line becomes its
    // note's payable, due on the line's day; the days of the limits now owe
    // the titles instead of the order's instalments.
    QList<int> titulos;
    PASSO(titulos = EncerraAcerto(ordem, acerto));
    LIVRO(livros::TitulosDaNota(acerto));
    LIVRO(livros::Acerto(acerto));
    LIVRO(livros::AdiantamentosLigados(acerto, {tituloAdiantamento, tituloGrupo}));
    LIVRO(livros::CaixaDoDia(1, vista));
    LIVRO(livros::CaixaDoDia(1, prazo));
    ASSERT_EQ(titulos.size(), 2);
    // Each day owes its title now (the weighings, and so the values, vary
    // from run to run).
    const auto valor = [&](int titulo) {
        return scalar(QString("SELECT valor FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(titulo))
            .toDouble();
    };
    const auto caixa = [&](const QDate &dia) {
        return scalar(QString("SELECT caixa_disponivel FROM orvik_pec.alcada_compra_diaria WHERE data = '%1'")
                          .arg(dia.toString(Qt::ISODate)))
            .toDouble();
    };
    const double linhaVista = valor(titulos[0]), linhaPrazo = valor(titulos[1]);
    EXPECT_EQ(scalar(QString("SELECT string_agg(CAST(data_vencimento AS date) || '', ' ' ORDER BY data_vencimento) "
                             "FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (%1, %2)")
                         .arg(titulos[0])
                         .arg(titulos[1])),
              vista.toString(Qt::ISODate) + " " + prazo.toString(Qt::ISODate));
    EXPECT_NEAR(caixa(vista), 50000 - linhaVista, 0.001);
    EXPECT_NEAR(caixa(prazo), 50000 - linhaPrazo, 0.001);

    // The treasury instructs the cash title's payment by credit to the
    // rancher's account and pays it in full by that instruction, then
    // 10,000.00 of the other title.
    int instrucao = 0;
    PASSO(instrucao = LancaInstrucaoPagamento(titulos[0], 1));
    EXPECT_EQ(scalar(QString("SELECT codigo_banco_modalidade || ' ' || modalidade_pagamento || ' ' || valor || ' ' || "
                             "codigo_banco_fornecedor || '/' || codigo_agencia_fornecedor || '/' || "
                             "conta_corrente_fornecedor FROM orvik_fin.titulo_pagar_modalidade "
                             "WHERE id_titulo_pagar_modalidade = %1")
                         .arg(instrucao)),
              QString("1 01 %1 1/100/999").arg(linhaVista, 0, 'f', 2));
    PASSO(pagamentos << RegistraPagamento(titulos[0], linhaVista, vista, instrucao));
    PASSO(pagamentos << RegistraPagamento(titulos[1], 10000, QDate::currentDate()));
    LIVRO(livros::Pagamentos(pagamentos));
    LIVRO(livros::CaixaDoDia(1, vista));
    LIVRO(livros::CaixaDoDia(1, prazo));
    EXPECT_NEAR(caixa(vista), 50000, 0.001);
    EXPECT_NEAR(caixa(prazo), 50000 - (linhaPrazo - 10000), 0.001);
    EXPECT_EQ(scalar(QString("SELECT string_agg(COALESCE(CAST(data_baixa AS text), 'aberto'), ' ' ORDER BY "
                             "sequencial_titulo_pagar) FROM orvik_fin.titulo_pagar WHERE sequencial_titulo_pagar IN "
                             "(%1, %2)")
                         .arg(titulos[0])
                         .arg(titulos[1])),
              vista.toString(Qt::ISODate) + " aberto");

    // Nothing that holds a payment may go: the note, its cancellation, the
    // paid title; each refusal names the paid title.
    const QString pago = QString("O Título %1 (").arg(titulos[0]);
    QString recusa;
    PASSO(recusa = TentaExcluirNota(nota));
    EXPECT_TRUE(recusa.contains(pago)) << "exclusão da nota: " << recusa.toStdString();
    PASSO(recusa = TentaCancelarNota(nota));
    EXPECT_TRUE(recusa.contains(pago)) << "cancelamento da nota: " << recusa.toStdString();
    PASSO(recusa = TentaExcluirTituloDaNota(nota, titulos[0]));
    EXPECT_TRUE(recusa.contains(pago)) << "exclusão do título: " << recusa.toStdString();
    EXPECT_EQ(scalar(QString("SELECT situacao || '/' || (SELECT COUNT(*) FROM orvik_fin.titulo_pagar t "
                             "WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada) FROM orvik_mat.nota_entrada n "
                             "WHERE n.sequencial_nota_entrada = %1")
                         .arg(nota)),
              "F/4");
    LIVRO(livros::Pagamentos(pagamentos));
    LIVRO(livros::TitulosDaNota(acerto));
    LIVRO(livros::Acerto(acerto));
    LIVRO(livros::ItensDaNota(nota));
    LIVRO(livros::AdiantamentosLigados(acerto, {tituloAdiantamento, tituloGrupo}));
    LIVRO(livros::PrecosDoLote(lote));
}

} // namespace
