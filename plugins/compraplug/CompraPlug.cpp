// Entry of compraplug: cattle purchase orders, incoming invoicing and the daily
// purchase limits, and the windows they reach.
#include "bindings/Registration.h"
#include "edoc/window/AbridoresEdoc.h"
#include "edoc/window/GerenciadorEdoc.h"
#include "edoc/vendas/ServicosVendas.h"
#include "framework/plugin/Exports.h"
#include "logistics/IntegracoesPosEnvio.h"
#include "logistics/returns/TransferenciaCaixasJanela.h"
#include "logistics/traceability/UMapeamentoDadosParaJSON.h"
#include "notes_in/JanelasNotasEntrada.h"
#include "notes_out/avulsa/FormularioItemDoEditor.h"
#include "notes_out/avulsa/JanelasNotasSaida.h"
#include "notes_out/certificado/CertificadoInspecao.h"
#include "notes_in/U_Acerto.h"
#include "notes_in/U_NotaEntrada.h"
#include "notes_in/U_RAdiantamentoRecibo.h"
#include "purchase/AberturaAcerto.h"
#include "purchase/ReciboAdiantamento.h"
#include "purchase/Webhooks.API.Reclassificacao.h"
#include "purchase/U_AlcadaCompraDiaria.h"
#include "purchase/U_OrdemCompra.h"
#include "payables/U_Titulo_Pagar.h"
#include "settlement/U_FaturamentoEntrada.h"
#include "receivables/boleto/U_EdocImpressaoBoleto.h"
#include "receivables/boleto/U_PlugBoleto.h"
#include "receivables/checkout/Cielo.API.Checkout.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"

ORVIK_LIBRARY_ENTRY((orvik::plugin::LibraryOptions{.multiSelectLookup = true}))

// The service bindings this library links, registered when it is loaded (none is called from here).
static const orvik::bindings::RegisterAtLoad bindingsAtLoad{orvik::bindings::CompraPlugModules};

// The traceability column maps, built at load and freed at unload.
static const orvik::logistics::MapeamentosAtLoad mapeamentosAtLoad;

// The e-document window sends the boletos of its authorised notes through the
// receivables' boleto engine.
static const bool boletosNotasAtLoad = [] {
    orvik::edoc::Abridores().GeracaoBoletosNotas = [](QWidget *janela, double empresa, int operacao) {
        auto *motor = orvik::CreateForm<TF_eDocImpressaoBoleto>(janela);
        struct Libera {
            TF_eDocImpressaoBoleto *f;
            ~Libera() { f->Free(); }
        } libera{motor};
        motor->Empresa = empresa;
        motor->setEnviaBoletoApenasSeNaoExistir(1);
        return motor->GerenciarGeracaoBoleto(operacao == 1 ? opReenviar : opEnviar, true, false);
    };
    return true;
}();

// The sales steps of the e-document window reach the card checkout, the boleto
// registration client, the boleto engine and the reclassification webhook;
// its logistics sends reach the trip-monitoring and traceability routines.
static const bool servicosVendasAtLoad = [] {
    auto &s = orvik::edoc::vendas::Servicos();
    s.ConsultarPagamentoCheckoutOrderNumber = [](const QString &pedido) {
        TCieloCheckout checkout;
        QString json;
        return checkout.ConsultarPagamentoCheckoutOrderNumber(pedido, json);
    };
    s.CapturarTransacao = [](const QString &pedido) {
        TCieloCheckout checkout;
        QString json;
        return checkout.CapturarTransacao(pedido, json);
    };
    s.SqlParametrosPlugBoleto = [] { return TF_eDocImpressaoBoleto::SqlBoletoGeral(); };
    s.RegistraBoletosPlug = receivables::RegistraBoletosPlug;
    s.BaixaPDFBoletosPlug = [](orvik::Query &titulos) {
        receivables::BaixaPDFBoletosPlug(titulos, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    };
    s.ImprimeBoletosPlug = [](orvik::Query &titulos, QTextEdit *log) {
        receivables::ImprimeBoletosPlug(titulos, QStringLiteral("Print"), log, QString());
    };
    auto motor = [](QWidget *janela, double empresa) {
        auto *f = orvik::CreateForm<TF_eDocImpressaoBoleto>(janela);
        f->Empresa = empresa;
        f->setEnviaBoletoApenasSeNaoExistir(0);
        return std::unique_ptr<TF_eDocImpressaoBoleto, void (*)(TF_eDocImpressaoBoleto *)>(
            f, [](TF_eDocImpressaoBoleto *m) { m->Free(); });
    };
    s.VisualizaDuplicatas = [motor](QWidget *janela, double empresa) {
        auto m = motor(janela, empresa);
        if (!m->AbreDuplicatas())
            return false;
        m->VisualizaDuplicatas();
        return true;
    };
    s.VisualizaBoletos = [motor](QWidget *janela, double empresa) {
        return motor(janela, empresa)->GerenciarGeracaoBoleto(opVisualizar, false, false);
    };
    s.PostReclassificacao = [](const QString &id, const QString &operacao, const QString &tipo) {
        TReclassificacao reclassificacao;
        QString resultado;
        reclassificacao.Post_Reclassificacao(id, operacao, resultado, QStringLiteral("N"), tipo);
        return resultado;
    };
    orvik::logistics::InstalaIntegracoesEdoc();
    return true;
}();

// The order editor's "Acerto" opens the order's settlement records.
static const bool acertoAtLoad = [] {
    purchase::RegistraAbreAcerto(AbreAcertoOrdem);
    return true;
}();

// Its "Imprimir Recibo" previews the incoming-note windows' advance receipt.
static const bool reciboAtLoad = [] {
    purchase::RegistraReciboAdiantamento(PreviewReciboAdiantamento);
    return true;
}();

// The settlement's return notes are shown and printed in the incoming-note windows,
// its standalone outgoing notes in the standalone-note list.
static const bool janelasNotasAtLoad = [] {
    settlement::InstalaJanelasNotas(std::make_unique<notes_out::avulsa::JanelasNotasComSaida>(
        std::make_unique<orvik::notas_entrada::JanelasNotasEntrada>()));
    return true;
}();

// The standalone-note editor's "Itens" open the item form.
static const bool formularioItemNotaAtLoad = [] {
    notes_out::avulsa::InstalaFormularioItemDoEditor();
    return true;
}();

// The standalone-note list's "e&Doc" opens the e-document manager window.
static const bool gerenciadorEdocAtLoad = [] {
    orvik::edoc::InstalaGerenciadorEdoc(std::make_unique<orvik::edoc::GerenciadorEdocJanela>());
    return true;
}();

// The e-document window's "Certificados" prints the certificate or guide of each NF-e's outgoing note.
static const bool certificadoAtLoad = [] {
    orvik::edoc::Abridores().CertificadoInspecao = notes_out::certificado::ImprimeCertificadoNotaFiscal;
    return true;
}();

// The e-document cancellation moves shipped boxes through the returns' box-transfer window.
static const bool transferenciaCaixasAtLoad = [] {
    orvik::logistics::InstalaTransferenciaCaixasDevolucao();
    return true;
}();

// The payable title list, owned by the application object.
ORVIK_EXPORT_FORM(Ex_F_Titulo_Pagar, F_Titulo_Pagar, TF_Titulo_Pagar)

// The receivable title list, owned by the application object.
ORVIK_EXPORT_FORM(Ex_F_Titulo_Receber_Novo, F_Titulo_Receber_Novo, TF_Titulo_Receber_Novo)

// The purchase order list, owned by the application object.
ORVIK_EXPORT_FORM(Ex_F_OrdemCompra, F_OrdemCompra, TF_OrdemCompra)

// The daily purchase limits list, owned by the application object.
ORVIK_EXPORT_FORM(Ex_F_AlcadaCompraDiaria, F_AlcadaCompraDiaria, TF_AlcadaCompraDiaria)

// The incoming invoicing window, owned by the application object.
ORVIK_EXPORT_FORM(Ex_F_Faturamento, F_FaturamentoEntrada, TF_FaturamentoEntrada)

// The incoming note list, owned by the application object.
ORVIK_EXPORT_FORM(Ex_F_NotaEntrada, F_NotaEntrada, TF_NotaEntrada)
