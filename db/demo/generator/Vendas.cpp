#include "db/demo/generator/Vendas.h"

#include "flows/SaleToReceipt.h"

#include "framework/db/Database.h"
#include "framework/db/QueryKit.h"

#include <QDate>
#include <QString>
#include <cstdio>

using namespace orvik;

namespace demo {

namespace {

void diz(const QString &texto) { std::fprintf(stderr, "%s\n", texto.toUtf8().constData()); }

QString lista(const QList<qint64> &chaves)
{
    QStringList s;
    for (qint64 c : chaves)
        s << QString::number(c);
    return s.join(u' ');
}

} // namespace

void Vende()
{
    flows::SessaoVendas sessao;
    const QDate hoje = QDate::currentDate();
    // The demo's receivable titles are numbered from 1.
    Database::Find(QStringLiteral("Data_Base"))
        ->Execute(QStringLiteral("SELECT setval('orvik_fin.sq_titulo_receber', 1, false)"));

    auto venda = [](int cliente, int categoria, const QString &condicao, int especieCobranca, const QDate &emissao,
                    const QList<flows::ItemVenda> &itens, bool fecha = true) {
        flows::Venda v;
        v.empresa = 1;
        v.categoria = categoria;
        v.cliente = cliente;
        v.condicaoPagamento = condicao;
        v.especieCobranca = especieCobranca;
        v.emissao = emissao;
        v.itens = itens;
        v.fecha = fecha;
        const qint64 nota = flows::EmiteNotaAvulsa(v);
        diz(QStringLiteral("nota %1 do cliente %2: títulos %3").arg(nota).arg(cliente).arg(lista(flows::TitulosDaNota(nota))));
        return nota;
    };

    // Casa de Carnes Pantanal (MS): hindquarters and forequarters in 30/60 days,
    // collected by Banco do Brasil, the boletos printed.
    const qint64 pantanal = venda(3001, 1, QStringLiteral("30/60"), 11, hoje.addDays(-20),
                                  {{10002, 40, 600, 38.50}, {10003, 20, 400, 34.50}});
    flows::ImprimeBoletos(1, pantanal, 1);
    // Pantanal is not to get the punctuality discount on the first instalment.
    flows::InstrucaoDoTitulo(flows::TitulosDaNota(pantanal).value(0), 10,
                             QStringLiteral("Cliente sem desconto por pontualidade"));
    // Supermercados Serra Azul (GO): a sale in the portfolio now 15 days overdue,
    // and an older one collected by boleto and received at the bank a day late.
    const qint64 vencida = venda(3002, 2, QStringLiteral("30"), 12, hoje.addDays(-45), {{10002, 30, 420, 39.90}});
    // The collection clerks' follow-up of the overdue title.
    const qint64 atrasado = flows::TitulosDaNota(vencida).value(0);
    flows::ComentaTitulo(atrasado, QStringLiteral("Ligação ao financeiro: pagamento prometido para a próxima semana."));
    flows::ComentaTitulo(atrasado, QStringLiteral("Promessa não cumprida; enviado lembrete por e-mail."), hoje.addDays(5));
    const qint64 recebida = venda(3002, 2, QStringLiteral("30"), 11, hoje.addDays(-75), {{10003, 25, 410, 24.07}});
    flows::ImprimeBoletos(1, recebida, 1);
    const QDate pagamento = hoje.addDays(-44);
    flows::BaixaBanco({flows::TitulosDaNota(recebida).value(0), pagamento, QStringLiteral("45120"), 10,
                       QStringLiteral("DEP"), QStringLiteral("445566")});
    // Yesterday's offal for Pantanal, still being typed (not closed).
    venda(3001, 1, QStringLiteral("30"), 12, hoje.addDays(-1), {{20001, 6, 60, 18.00}, {20002, 3, 30, 24.00}}, false);

    // Titles typed in the title list: the Três Lagoas tannery's leather of
    // company 2, pending approval, and its scrap, sent for approval.
    flows::TituloManual couro;
    couro.empresa = 2;
    couro.especie = QStringLiteral("DP");
    couro.numero = QStringLiteral("D-77");
    couro.cliente = 3003;
    couro.empenho = 3101002;
    couro.especieCobranca = 12;
    couro.emissao = hoje.addDays(-3);
    couro.vencimento = hoje.addDays(27);
    couro.valor = 5600;
    diz(QStringLiteral("título %1").arg(flows::LancaTituloReceber(couro)));
    flows::TituloManual sucata = couro;
    sucata.empresa = 1;
    sucata.numero = QStringLiteral("SUC-3");
    sucata.empenho = 3901002;
    sucata.emissao = hoje.addDays(-5);
    sucata.vencimento = hoje.addDays(25);
    sucata.valor = 1250;
    sucata.enviaAprovacao = true;
    diz(QStringLiteral("título %1").arg(flows::LancaTituloReceber(sucata)));
}

} // namespace demo
