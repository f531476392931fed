#pragma once
// The shipment data of a load for the meat-traceability service: which boxes
// of which order went to which client, and the slaughter inputs (quarters of
// carcass, their animals, batches, farms and deboning) behind them; gathered
// from the database and written as the service's order XML.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QDomNode;

namespace orvik::logistics::safetrace {

// The slaughter date of a box's meat.
class loteDesossa {
public:
    QString inter;
};

// One shipped box.
class caixa {
public:
    int codigoArquivo = 2;
    QString numeroPedido;
    qint64 codigoProduto = 0;
    QString nomeProduto, pesoLiquidoProduto, idCaixa, dataDesossa;
    std::unique_ptr<class loteDesossa> loteDesossa;
    QString sifFrigorifico, numeroNota, palete;
    qint64 cnpjDestino = 0;
};

// One slaughter input: a quarter of carcass that went into the order's production.
class entrada {
public:
    int codigoArquivo = 1;
    QString numeroPedido, dataAbate, loteAbate, sequencialAbateLote, sexo, idBanda;
    int qtdeDentes = 0;
    QString acabamento, pesoCarcacaQuente, dataDesossa, loteDesossa, nomeQuarto, sifFrigorifico,
        razaosocialFrigorifico;
    qint64 cnpjFrigorifico = 0;
    QString ufFrigorifico, municipioFrigorifico, nomePropriedade, razaoSocialPropriedade;
    qint64 cnpjPropriedade = 0;
    QString ufPropriedade, nirfPropriedade, municipioPropriedade, latitudePropriedade, longitudePropriedade, CAR,
        codPropriedade, nfPropriedade, GTA, sifDesossa;
};

// One sales order of the load; owns its inputs and boxes.
class pedido {
public:
    QString tipoProteina, numeroPedido, emailRetorno, sifFrigorifico, siglaWebService;
    const std::vector<std::unique_ptr<entrada>> &entradas() const { return m_entradas; }
    const std::vector<std::unique_ptr<caixa>> &caixas() const { return m_caixas; }
    void SetEntradas(std::vector<std::unique_ptr<entrada>> v)
    {
        m_entradas = std::move(v);
        FEntradas_Specified = true;
    }
    void SetCaixas(std::vector<std::unique_ptr<caixa>> v)
    {
        m_caixas = std::move(v);
        FCaixas_Specified = true;
    }
    bool FEntradas_Specified = false;
    bool FCaixas_Specified = false;

private:
    std::vector<std::unique_ptr<entrada>> m_entradas;
    std::vector<std::unique_ptr<caixa>> m_caixas;
};

// A load manifest; owns its orders.
class romaneio {
public:
    const std::vector<std::unique_ptr<pedido>> &pedidos() const { return m_pedidos; }
    void SetPedidos(std::vector<std::unique_ptr<pedido>> v)
    {
        m_pedidos = std::move(v);
        FPedidos_Specified = true;
    }
    bool FPedidos_Specified = false;

private:
    std::vector<std::unique_ptr<pedido>> m_pedidos;
};

// A new load filled by PreencheDadosRomaneio; any error raised again as
// "Erro na geração dos dados de Integração Safe Trace: " + its message.
std::unique_ptr<romaneio> GeraDadosRomaneio(double sequencialPedido, double sequencialRomaneio);
// The orders of the load (order 0: every order) with their boxes and inputs.
void PreencheDadosRomaneio(romaneio &r, double sequencialPedido, double sequencialRomaneio);

// Appends the element of an object under `no`.
void SerializaObjetoXML(QDomNode &no, const romaneio &objeto);
void SerializaObjetoXML(QDomNode &no, const pedido &objeto);

// The XML text of a load (its `pedidos` element) or of an order (its `pedido`
// element): the declaration of version 1.0 without encoding, a line break, the
// element on one line and a final line break. With `arquivo` in an existing
// folder the document is also saved there.
void GeraXMLRomaneio(const romaneio &objeto, const QString &arquivo, QString &xml);
void GeraXMLRomaneio(const pedido &objeto, const QString &arquivo, QString &xml);

// The statements of the fill: the load's traced orders (:ROMANEIO; :PEDIDO 0
// every order), an order's boxes (:PEDIDO), the inputs of production tables (:TABELAS).
QString SqlPedidosDaCarga();
QString SqlCaixasDoPedido();
QString SqlEntradasDasTabelas();

} // namespace orvik::logistics::safetrace

namespace orvik::logistics {

// The export of a load (declared with the post-send integrations,
// IntegracoesPosEnvio.h): EnviaSafeTrace(xml, gravar, romaneio, empresa).

// Stores the XML of the load (its last order's `pedidos`) and of each order.
void GravaXMLRomaneio(const safetrace::romaneio &r, double sequencialRomaneio);
// Sends the stored XML of a traced order of the load through the outside
// library on a connection of its own; the answers joined with ", " (empty: nothing sent).
QString EnviaXMLPedido(const QString &url, const QString &usuario, const QString &senha, double pedido,
                       double romaneio);
// One call of the outside library DLLSafeTrace.dll beside the program (Windows-1252 texts).
QString ChamaEnvioXML(const QByteArray &url, const QByteArray &xml, const QByteArray &usuario,
                      const QByteArray &senha);
void MarcaEnvioSafeTrace(const QString &situacao, double romaneio);
void AtualizaSituacaoSafeTrace(const QString &situacao, double romaneio);
// Queues the failure notice on a connection of its own.
void GeraNotificacaoSafeTrace(const QString &destinatario, const QString &resposta, int empresa, double autoTexto,
                              double romaneio);

} // namespace orvik::logistics
