// Produces the demo's orders and settlements the way the plant's clerks do, on
// a database holding the demo's master data (db/demo/generate prepares it),
// offscreen, with the flows' steps: "compras" buys orders 301-306 through the
// purchase windows (with the paid advances of 301 and 304 and their titles)
// and weighs their lots; "acertos" (after gate.sql) receives the cattle at the
// yard, closes and releases each lot, settles orders 302-304 through the
// invoicing window and the settlement editor (304 deducting its advance),
// cancels 304's notes in the incoming note list, settles order 301's real
// lot through the real settlements and the legal entity's order 306 on its
// NF-e; "vendas" (Vendas.cpp) sells and receives through the invoicing and
// finance windows. What the windows write is what
// db/demo/generate dumps.
//   demo_generator CONNINFO compras|acertos|vendas
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/Rotinas.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/Messages.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/GridModel.h"
#include "notes_in/U_NotaEntrada.h"
#include "db/demo/generator/Vendas.h"
#include "flows/Externos.h"
#include "flows/PurchaseToPayment.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/abate/U_LoteAbateQuantidadeMortos.h"
#include "purchase/abate/U_ReclassificacaoPesagens.h"

#include <QApplication>
#include <QDate>
#include <QList>
#include <QItemSelectionModel>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>

using namespace orvik;

namespace {

void diz(const QString &texto) { std::fprintf(stderr, "%s\n", texto.toUtf8().constData()); }

// A step the windows refused, with what they said.
[[noreturn]] void recusa(const QString &passo, const QString &motivo, const MessageScript &mensagens)
{
    throw std::runtime_error((passo + QStringLiteral(": ") + motivo + QStringLiteral(" [") +
                              mensagens.texts().join(QStringLiteral(" | ")) + QStringLiteral("]"))
                                 .toStdString());
}

// "Cancela Nota" of the incoming note list on the settlement's note, asking
// for a reprint note or not. Gives the reprint note's key (0 without one).
int CancelaNotaAcerto(int nota, bool reimpressao)
{
    const QString passo = QStringLiteral("cancelamento da nota %1").arg(nota);
    TF_NotaEntrada *lista = CreateForm<TF_NotaEntrada>();
    struct Fecha {
        TF_NotaEntrada *lista;
        ~Fecha() { lista->Free(); }
    } fecha{lista};
    lista->show();
    orvik::testing::settle();
    // The settlements' notes.
    lista->RadioButton2->click();
    orvik::testing::settle();
    MessageScript mensagens;
    if (!lista->MainTable->Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota))
        recusa(passo, QStringLiteral("a nota não está na lista"), mensagens);
    lista->DBGrid1->clearSelection();
    const int linha = lista->DBGrid1->Model()->RowOfRecNo(lista->MainTable->RecNo());
    lista->DBGrid1->selectionModel()->select(lista->DBGrid1->model()->index(linha, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const int antes = SelectValue(QStringLiteral("SELECT MAX(sequencial_nota_entrada) FROM orvik_mat.nota_entrada")).toInt();
    mensagens.responder = [reimpressao](const ShownMessage &m) -> std::optional<int> {
        if (m.text.startsWith(QStringLiteral("Gerar uma nova nota")))
            return reimpressao ? mrYes : mrNo;
        if (m.text.startsWith(QStringLiteral("Deseja realmente cancelar")))
            return mrYes;
        return std::nullopt;
    };
    lista->SpeedButton2->Click();
    const QString situacao = SelectValue(QStringLiteral("SELECT situacao FROM orvik_mat.nota_entrada "
                                                        "WHERE sequencial_nota_entrada = :N"),
                                         {{"N", nota}})
                                 .toString();
    if (situacao != QLatin1String("C"))
        recusa(passo, QStringLiteral("a nota não foi cancelada"), mensagens);
    const int depois = SelectValue(QStringLiteral("SELECT MAX(sequencial_nota_entrada) FROM orvik_mat.nota_entrada")).toInt();
    diz(passo + QStringLiteral(": reimpressão %1 [").arg(depois > antes ? depois : 0) +
        mensagens.texts().join(QStringLiteral(" | ")) + "]");
    return depois > antes ? depois : 0;
}

// The lot's close through the reclassification window of the order editor's
// lots tab, with the dead heads the plant's parameters ask for (none).
void EncerraLote(int ordem, int lote)
{
    const QString passo = QStringLiteral("encerramento do lote %1").arg(lote);
    TF_OrdemCompra *lista = CreateForm<TF_OrdemCompra>();
    struct Fecha {
        TF_OrdemCompra *w;
        ~Fecha() { w->Free(); }
    } fecha{lista};
    lista->show();
    flows::Assenta();
    if (!lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", ordem)) {
        lista->B_Localiza->Click();
        if (!lista->MainTable->Locate("ID_ORDEM_COMPRA_GADO", ordem))
            throw flows::Recusa(passo, QStringLiteral("a ordem %1 não está na lista").arg(ordem));
    }
    flows::Respostas r;
    flows::NaJanela<TF_OrdemCompraDetalhe>(
        passo, [&] { lista->B_Altera->Click(); },
        [&](TF_OrdemCompraDetalhe &e) {
            e.PageControl2->setCurrentWidget(e.TabSheet12);
            flows::Assenta();
            if (!e.Q_LoteAbate->Locate("ID_LOTE_ABATE", lote))
                throw flows::Recusa(passo, QStringLiteral("o lote não está na aba de lotes"));
            flows::NaJanela<TF_ReclassificacaoPesagens>(passo, [&] { e.SpeedButton4->Click(); },
                                                        [&](TF_ReclassificacaoPesagens &w) {
                flows::NaJanela<TF_LoteAbateQuantidadeMortos>(
                    passo, [&] { flows::Executa(passo, r, [&] { w.B_Encerrar->Click(); }); },
                    [&](TF_LoteAbateQuantidadeMortos &m) { flows::Executa(passo, r, [&] { m.B_Grava->Click(); }); });
            });
        },
        [](TF_OrdemCompraDetalhe &e) { e.Cancela(); });
    if (SelectValue(QStringLiteral("SELECT data_encerramento FROM orvik_pec.lote_abate WHERE id_lote_abate = :L"),
                    {{"L", lote}})
            .isNull())
        throw flows::Recusa(passo, QStringLiteral("o lote não foi encerrado"), r.Textos());
}

// Property 2's CNPJ, the issuer of Agropecuária Rio Verde's NF-e.
const QString kCnpjPropriedade2 = QStringLiteral("11222333000262");

// The access key of an NF-e of Goiás issued this month by `cnpj`, model 55, series 1, number `numero`.
QString ChaveNFe(const QString &cnpj, int numero)
{
    const QString base = QStringLiteral("52") + QDate::currentDate().toString(QStringLiteral("yyMM")) + cnpj +
                         QStringLiteral("55001") + QStringLiteral("%1").arg(numero, 9, 10, QLatin1Char('0')) +
                         QStringLiteral("112345678");
    return base + DigitoModulo11(base, 9, false);
}

// A bought order of the demo: rancher, property, adviser, one item and its terms.
struct Compra {
    int ordem, pecuarista, propriedade, assessor, especie, cabecas;
    double pesoMedio, arroba;
    QList<flows::ParcelaCompra> parcelas;
    double adiantamento = 0;
};

// The order through the purchase windows, closed and approved, its lot on the
// schedule and weighed. Gives the lot's key.
int CompraOrdem(const Compra &c)
{
    flows::OrdemCompra o;
    o.assessor = c.assessor;
    o.pecuarista = c.pecuarista;
    o.propriedade = c.propriedade;
    o.abate = QDate::currentDate();
    o.itens = {{c.especie, QStringLiteral("NEL"), c.cabecas, c.pesoMedio, c.arroba}};
    o.parcelas = c.parcelas;
    const int ordem = flows::LancaOrdemCompra(o);
    if (ordem != c.ordem)
        throw std::runtime_error(QStringLiteral("a ordem %1 saiu com o número %2").arg(c.ordem).arg(ordem).toStdString());
    // A paid advance of the pending order, with its payable title.
    if (c.adiantamento > 0) {
        flows::AdiantamentoCompra adiantamento;
        adiantamento.pagamento = QDate::currentDate();
        adiantamento.valor = c.adiantamento;
        adiantamento.banco = 1;
        adiantamento.agencia = QStringLiteral("1234-5");
        adiantamento.conta = QStringLiteral("56789-0");
        const int id = flows::LancaAdiantamento(ordem, adiantamento);
        const int titulo = flows::GeraTituloAdiantamento(ordem, id);
        flows::RegistraPagamento(titulo, c.adiantamento, QDate::currentDate());
    }
    flows::FechaOrdemCompra(ordem);
    flows::AprovaOrdemCompra(ordem, QStringLiteral("gerente"), QStringLiteral("gerente123"));
    const int lote = flows::LancaLoteAbate(ordem);
    // Half carcasses of the bought weight (in arrobas of 15 kg).
    flows::GeraPesagens(ordem, lote, c.especie, c.cabecas, c.pesoMedio * 15 / 2);
    diz(QStringLiteral("ordem %1: lote %2").arg(ordem).arg(lote));
    return lote;
}

// An order of the planner: bought and, when `aprova`, closed and approved,
// with an unpaid advance of `adiantamento`; no lot yet.
struct OrdemDoPlano {
    int ordem, pecuarista, propriedade, diasAbate;
    QList<flows::ItemCompra> itens;
    QList<flows::ParcelaCompra> parcelas;
    double adiantamento;
    bool aprova;
};

void CompraDoPlano(Database &banco, const OrdemDoPlano &p)
{
    banco.Execute(QStringLiteral("SELECT setval('orvik_pec.sq_ordem_compra_gado', $1)"), {p.ordem - 1});
    flows::OrdemCompra o;
    o.assessor = 6101;
    o.pecuarista = p.pecuarista;
    o.propriedade = p.propriedade;
    o.abate = QDate::currentDate().addDays(p.diasAbate);
    o.itens = p.itens;
    o.parcelas = p.parcelas;
    const int ordem = flows::LancaOrdemCompra(o);
    if (ordem != p.ordem)
        throw std::runtime_error(QStringLiteral("a ordem %1 saiu com o número %2").arg(p.ordem).arg(ordem).toStdString());
    if (p.adiantamento > 0) {
        flows::AdiantamentoCompra a;
        a.pagamento = QDate::currentDate();
        a.valor = p.adiantamento;
        a.banco = 1;
        a.agencia = QStringLiteral("1234-5");
        a.conta = QStringLiteral("56789-0");
        flows::LancaAdiantamento(ordem, a);
    }
    if (p.aprova) {
        flows::FechaOrdemCompra(ordem);
        flows::AprovaOrdemCompra(ordem, QStringLiteral("gerente"), QStringLiteral("gerente123"));
    }
    diz(QStringLiteral("ordem %1 do plano").arg(ordem));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ORVIK_UNATTENDED", "1");
    QApplication app(argc, argv);
    const QString fase = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (fase != QLatin1String("compras") && fase != QLatin1String("acertos") && fase != QLatin1String("vendas")) {
        diz(QStringLiteral("usage: demo_generator CONNINFO compras|acertos|vendas"));
        return 2;
    }
    try {
        Database banco(nullptr, QStringLiteral("Data_Base"));
        banco.Params = QStringList{QStringLiteral("SERVER NAME=") + QString::fromLocal8Bit(argv[1])};
        banco.Open();
        banco.Execute(QStringLiteral("SELECT orvik.set_nls_parameters()"));
        banco.Execute(QStringLiteral("SELECT pkg_orvik.set_empresa($1)"), {1});
        std::unique_ptr<TF_PesquisaGlobal5> pesquisa(CreateForm<TF_PesquisaGlobal5>());
        F_PesquisaGlobal5 = pesquisa.get();

        // Terms of 7 and 30 days: the company's finance parameters refuse a due date within 3 days.
        const QList<flows::ParcelaCompra> vista{{2, QStringLiteral("NPR"), 100}};
        const QList<Compra> compras{
            {301, 5001, 1, 6101, 1, 40, 18.0, 310, vista, 5000},
            {302, 5002, 3, 6101, 2, 30, 14.0, 290, {{2, QStringLiteral("NPR"), 50}, {3, QStringLiteral("NPR"), 50}}},
            {303, 5004, 4, 6101, 1, 25, 17.5, 308, vista},
            {304, 5001, 1, 6101, 1, 20, 18.2, 311, {{3, QStringLiteral("NPR"), 100}}, 1500},
            {305, 5002, 3, 6101, 2, 35, 13.8, 288, vista},
            // A legal entity's order: Agropecuária Rio Verde's property in Goiás.
            {306, 5003, 2, 6101, 1, 20, 18.0, 300, vista},
        };
        auto loteDa = [](int ordem) {
            return SelectValue(QStringLiteral("SELECT MIN(id_lote_abate) FROM orvik_pec.lote_abate "
                                              "WHERE id_ordem_compra_gado = :O"),
                               {{"O", ordem}})
                .toInt();
        };
        auto tituloDoAdiantamento = [](int ordem) {
            return SelectValue(QStringLiteral("SELECT MIN(sequencial_titulo_pagar) FROM orvik_pec.adiantamento_compra_gado "
                                              "WHERE id_ordem_compra_gado = :O"),
                               {{"O", ordem}})
                .toInt();
        };
        if (fase == QLatin1String("vendas")) {
            demo::Vende();
        } else if (fase == QLatin1String("compras")) {
            // The orders around today of the cash report and the order planner, numbered between the typed
            // ones (102, 104, 106, 108 and company 2's 201): 101 and 105 approved with an advance each, 103
            // and 107 pending.
            const QList<OrdemDoPlano> plano{
                {101, 5001, 1, -1, {{1, QStringLiteral("NEL"), 60, 18.0, 310}, {2, QStringLiteral("NEL"), 30, 14.0, 290}},
                 {{2, QStringLiteral("NPR"), 50}, {3, QStringLiteral("NPR"), 50}}, 20000, true},
                {103, 5004, 4, 5, {{1, QStringLiteral("NEL"), 30, 17.3, 308}}, vista, 0, false},
                {105, 5003, 2, 2, {{1, QStringLiteral("NEL"), 45, 17.7, 309}}, vista, 15000, true},
                {107, 5002, 3, 2, {{2, QStringLiteral("NEL"), 25, 13.7, 286}}, vista, 0, false},
            };
            for (const OrdemDoPlano &o : plano)
                CompraDoPlano(banco, o);
            // The demo's orders and lots are numbered from 301 and 3001.
            banco.Execute(QStringLiteral("SELECT setval('orvik_pec.sq_ordem_compra_gado', 300), "
                                         "setval('orvik_pec.sq_lote_abate', 3000)"));
            for (const Compra &c : compras)
                CompraOrdem(c);
        } else {
            // The cattle of orders 301-304 arrive at the yard with their producer notes, 306's with the
            // legal entity's NF-e of 100,000.00 (305's came with gate.sql, without a note); each lot is
            // closed and released for billing.
            for (const Compra &c : compras) {
                const int lote = loteDa(c.ordem);
                if (c.ordem == 306)
                    flows::RegistraRecebimentoGado(c.ordem, lote, {{c.especie, c.cabecas}}, QStringLiteral("C6"),
                                                   QStringLiteral("5120"), 100000, ChaveNFe(kCnpjPropriedade2, 5120));
                else if (c.ordem != 305)
                    flows::RegistraRecebimentoGado(c.ordem, lote, {{c.especie, c.cabecas}},
                                                   QStringLiteral("C%1").arg(c.ordem - 300),
                                                   QString::number(10450 + c.ordem - 300),
                                                   c.cabecas * c.pesoMedio * c.arroba);
                EncerraLote(c.ordem, lote);
                flows::LiberaFaturamento(c.ordem, lote);
            }
            // The released orders of company 1 slaughtered today: individuals'
            // settlements, each with its incoming note; 304's deducts its advance,
            // and its note was cancelled with a note for reprint, and that one
            // cancelled too.
            for (int ordem : {302, 303})
                flows::LancaAcerto(ordem);
            const int acerto304 = flows::LancaAcerto(304, {tituloDoAdiantamento(304)});
            const int nota304 = SelectValue(QStringLiteral("SELECT sequencial_nota_entrada FROM orvik_pec.acerto "
                                                           "WHERE id_acerto = :A"),
                                            {{"A", acerto304}})
                                    .toInt();
            if (const int reimpressa = CancelaNotaAcerto(nota304, true))
                CancelaNotaAcerto(reimpressa, false);
            // Order 301's real lot through the real settlements.
            flows::LancaAcertoReal(301);
            // The legal entity's settlement of 306 on its NF-e.
            flows::LancaAcertoTerceiros(306, SelectValue(QStringLiteral("SELECT MIN(id_nota_fiscal_produtor) FROM "
                                                                        "orvik_pec.nota_fiscal_produtor "
                                                                        "WHERE id_ordem_compra_gado = 306"))
                                                 .toInt());
        }

        F_PesquisaGlobal5 = nullptr;
    } catch (const flows::Recusa &r) {
        diz(r.Texto());
        return 1;
    } catch (const std::exception &e) {
        diz(QString::fromUtf8(e.what()));
        return 1;
    }
    return 0;
}
