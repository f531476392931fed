#pragma once
// The CF-e SAT client of the point-of-sale coupons: writes a coupon as TX2,
// sends it to the e-document manager's SAT service of its point of sale,
// queries, cancels and prints it, and keeps the outcome in the coupon row.
// TF_SAT is the invisible holder of the queries and the HTTP client, created on
// first use and freed when a TSAT goes; TSAT serves one coupon.
//
// The manager's cookie of this client comes from the installation settings
// ORVIK_SAT_CNPJ, ORVIK_SAT_GRUPO, ORVIK_SAT_USUARIO and ORVIK_SAT_SENHA
// (sealed with orvik::Encrypt). The coupon rows are written on a second
// connection of the library, opened as the integration console opens its own.
#include "edoc/ManagerEdoc.h"
#include "framework/db/Errors.h"
#include "framework/net/HttpClient.h"

#include <QObject>
#include <QStringList>

namespace orvik {
class Database;
class Query;
}

// The coupon is not on the SAT: the manager's re-send sends it then.
class TRegistroNaoEncontrado : public orvik::Error {
public:
    using orvik::Error::Error;
};

class TF_SAT : public QObject {
    Q_OBJECT
public:
    TF_SAT();
    ~TF_SAT() override;

    // The library's second connection (the coupon-row updates and tcDBE reads).
    orvik::Database *ConexaoDBE = nullptr;
    orvik::HttpClient IdHTTP;
    int ConnectTimeoutMs = 10000;
    int TimeoutMs = 60000;

    orvik::Database &Conexao();   // opened on first use; its absence is an error

    // One "name=value" line per column up to the column "FIM": null columns
    // are skipped, texts lose their accents and line breaks and are trimmed.
    void GerarTags(QStringList &arquivo, orvik::Query &Q_Tags);
    static QString ReplaceCaracteres(const QString &value);
};

extern TF_SAT *F_SAT;

class TSAT {
public:
    TSAT(double id_cupom, TTipoConexao tipoConexao);
    explicit TSAT(double sequencialPDV);
    ~TSAT();
    TSAT(const TSAT &) = delete;
    TSAT &operator=(const TSAT &) = delete;

    // q_Parametros: the manager's NFC-e parameters (FORMA_IMPRESSAO,
    // NFCE_IMPRESSORA); vExisteCST900 and mmFita are accepted and not used.
    void GerarTX2Sat(int vExisteCST900, TNFCe &rCFe, orvik::Query *q_Parametros, QObject *mmFita = nullptr);
    TRetornoManager enviarCFESat(int vExisteCST900, TNFCe &rCFe, orvik::Query *q_Parametros,
                                 QObject *mmFita = nullptr);
    TRetornoManager ConsultarCFeSAT();
    TRetornoManager CancelarCFESAT(const QString &Chave_Acesso, const QString &justificativa);
    QString ImprimirCFE(const QString &chaveAcesso);

    QString chave() const { return FChave; }
    QString descricao() const { return FDescricao; }
    QString numeroCupom() const { return FNumeroCupom; }
    QString protocolo() const { return FProtocolo; }
    QString delimitador() const { return FDelimitador; }
    QString Stat() const { return FStat; }
    QString NomeImpressora() const { return FNomeImpressora; }
    QString Serie() const { return FSerie; }
    QString DataEmissao() const { return FDataEmissao; }
    QString HoraEmissao() const { return FHoraEmissao; }

private:
    QString FPortaSat, FIpSat, FSerie;
    double FSequencialPDV = 0;
    QString FIdCupom, FDelimitador, FDescricao, FChave, FNumeroCupom, FProtocolo, FStat, FNumeroCupomConsulta;
    QString FNomeImpressora, FFormaImpressao, FDataEmissao, FHoraEmissao;
    TTipoConexao FTipoConexao = tcBDE;
    double FCodigoEmpresa = 0;

    QString Base() const;
    orvik::HttpResponse Envia(const QByteArray &method, const QString &caminho, const QByteArray &corpo = {});
    QStringList Campos(const QString &retorno) const;
    void VerificaException(const QString &retorno) const;
    void LeRetornoEnvio(const QString &retorno);
    void LeRetornoCancelamento(const QString &retorno);
    void LeRetornoConsulta(const QString &retorno);
    void GravaTX2(const QString &tx2);
    void GravaSituacao(const QString &situacao);
    orvik::Database &ConexaoLeitura();
};
