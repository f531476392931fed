#pragma once
// Cargo-insurance endorsement of a CT-e at the insurer's ATM service: reads the
// CT-e's qualifying insurance (issuer responsible, not cancelled), sends the
// CT-e (or its cancellation event) through averbaCTe20 and reads the answer.
// Nothing is caught here: service faults and unreadable answers raise to the
// e-document manager, which logs them.
#include <QString>

namespace orvik {
class HttpClient;
}

enum TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };

struct TEnvioAverbacao {
    bool utilizaWebService = false;
    QString usuario;
    QString senha;        // opened from its sealed form
    QString codAtm;
    QString xmlCte;
    QString xmlCteCancel;
    int retorno = -1;     // 1 service used, 0 not used, -1 no qualifying insurance
};

struct TXMLAverbacao {
    QString XML;
    QString NumDoc;
    QString SerieDoc;
    QString FilialDoc;
    QString CNPJEmissor;
    QString DataAverbacao;
    QString HoraAverbacao;
    QString ProtocoloAverbacao;
    QString CodigoErro;
    QString ValorEnviado;
    QString ValorEsperado;
    QString Limite;
    QString DescCompletaErro;
    TTipoRetorno tipoRetorno = trErroAverbacao;
};

enum TOperacaoAverbacao { oaAverbar = 0, oaCancelar = 1 };

TEnvioAverbacao CarregaDadosAverbacao(double id_cte);
// operacao 0 endorses (the CT-e XML), 1 cancels (its cancellation event XML).
TXMLAverbacao AverbarCTe(int operacao, double id_cte, const orvik::HttpClient *http = nullptr);
TXMLAverbacao LerRetornoAverbacao(const QString &retorno);
