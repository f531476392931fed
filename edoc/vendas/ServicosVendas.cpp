/*
 * Holds the single set of services that the sales hooks call, filled at first with substitutes
 * that report the service as not available. Servicos() hands it out by reference, so assigning a
 * member changes the answer for later callers. Each substitute fails as its signature allows: the
 * text answers return the message where "OK" would mean success, the title query is empty, and the
 * others throw.
 */
#include "edoc/vendas/ServicosVendas.h"

#include "framework/db/Errors.h"

#include <QCoreApplication>

namespace orvik::edoc::vendas {

namespace {

QString naoDisponivel(const char *servico)
{
    // QT_TRANSLATE_NOOP only marks the names for translation; they are translated here, at the
    // call.
    return QCoreApplication::translate("ServicosVendas", "O serviço \"%1\" não está disponível nesta instalação.")
        .arg(QCoreApplication::translate("ServicosVendas", servico));
}

ServicosVendas substitutos()
{
    ServicosVendas s;
    s.ConsultarPagamentoCheckoutOrderNumber = [](const QString &) {
        return naoDisponivel(QT_TRANSLATE_NOOP("ServicosVendas", "Vendas Cartão"));
    };
    s.CapturarTransacao = s.ConsultarPagamentoCheckoutOrderNumber;
    s.SqlParametrosPlugBoleto = [] { return QString(); };
    s.RegistraBoletosPlug = [](orvik::Query &, orvik::Query &, QTextEdit *) {
        throw orvik::Error(naoDisponivel(QT_TRANSLATE_NOOP("ServicosVendas", "PlugBoleto")));
    };
    s.BaixaPDFBoletosPlug = [](orvik::Query &) {
        throw orvik::Error(naoDisponivel(QT_TRANSLATE_NOOP("ServicosVendas", "PlugBoleto")));
    };
    s.ImprimeBoletosPlug = [](orvik::Query &, QTextEdit *) {
        throw orvik::Error(naoDisponivel(QT_TRANSLATE_NOOP("ServicosVendas", "PlugBoleto")));
    };
    s.VisualizaDuplicatas = [](QWidget *, double) -> bool {
        throw orvik::Error(naoDisponivel(QT_TRANSLATE_NOOP("ServicosVendas", "Impressão de Duplicatas")));
    };
    s.VisualizaBoletos = [](QWidget *, double) -> bool {
        throw orvik::Error(naoDisponivel(QT_TRANSLATE_NOOP("ServicosVendas", "Geração de Boletos")));
    };
    s.PostReclassificacao = [](const QString &, const QString &, const QString &) {
        return naoDisponivel(QT_TRANSLATE_NOOP("ServicosVendas", "WebHooks"));
    };
    return s;
}

} // namespace

ServicosVendas &Servicos()
{
    // Built on the first call, so a library assigning members while it loads finds the substitutes
    // already in place.
    static ServicosVendas servicos = substitutos();
    return servicos;
}

void RestauraServicosVendas() { Servicos() = substitutos(); }

} // namespace orvik::edoc::vendas
