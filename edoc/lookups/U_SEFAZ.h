#pragma once
// TF_SEFAZ: asks the state tax authority, through the e-document manager's
// "conscad" service, whether a taxpayer registration is active, and gives its
// registered name and address. Replies are cached for a day in
// ORVIK.CACHE_CADASTRO. Used unseen by the purchase orders and the settlement
// (ConsultaCNPJ); ConsultaNovoCNPJ is the interactive mode.
#include "edoc/lookups/C_SEFAZ.h"

#include "framework/net/HttpClient.h"

class TF_CEP;

enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

struct TXMLCadastro {
    QString XML;
    QString SituacaoRetorno;
    QString MotivoRetorno;
    QString SituacaoCadastro;
    QString Nome;
    QString Fantasia;
    QString CNPJ;
    QString IE;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString CEP;
    QString UF;
    QString RegimeApuracao;
    QString CNAE;
};

class TF_SEFAZ : public TCF_SEFAZ {
    Q_OBJECT
public:
    explicit TF_SEFAZ(QWidget *owner = nullptr);
    ~TF_SEFAZ() override;

    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = tdCNPJ;
    QString _Documento;
    int _Resultado = -1;
    TF_CEP *_F_CEP = nullptr;
    int v_Height = 0;
    TXMLCadastro XMLCadastro;

    // 0 active, 1 not active, -1 no usable answer. CodigoEmpresa is not used:
    // the manager parameters are those of the connection's current company.
    int ConsultaCNPJ(double CodigoEmpresa, const QString &CNPJ, const QString &UF);
    // Shows the window modally; the final code of the last query run, -1 when none.
    int ConsultaNovoCNPJ(double CodigoEmpresa, const QString &CNPJ);
    void Inicializa(double CodigoEmpresa);
    QString NomeDocumento() const;

    static bool FindString(const QString &sSubString, const QString &sString);
    static QString GetValueTag(const QString &sTag, const QString &sXML);

    virtual void FormCreate(QObject *Sender);
    virtual void FormShow(QObject *Sender);
    virtual void FormDestroy(QObject *Sender);
    virtual void cxButton1Click(QObject *Sender);
    virtual void b_confirmarClick(QObject *Sender);

    orvik::HttpClient IdHTTP;
    int ReadTimeoutMs = 12000;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ConsultaCadastro(const QString &CNPJ, const QString &UF, TXMLCadastro &Retorno);
    void LeEndereco(const QString &Texto, const QString &RespostaInteira, TXMLCadastro &Retorno, bool SoNumerosCEP);
    void Progresso(const QString &Texto);
    void AtualizaRotulos();
};

// The registry check of the purchase orders and the settlement: one lookup on
// a window that is never shown, freed afterwards.
int ConsultaCNPJ(double CodigoEmpresa, const QString &CNPJ, const QString &UF);

// HTML character entities of a registry text, decoded.
QString DecodificaEntidadesHTML(const QString &Texto);
