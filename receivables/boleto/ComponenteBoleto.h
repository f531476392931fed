#pragma once
// The outside boleto component of accounts with UTILIZA_COBREBEMX = 1: the
// engine describes the beneficiary account and one collection document and
// asks it to print without preview. On this platform the component is ours: it
// lays the document out through the boleto layout and prints it; tests install
// a recording double.
#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace receivables {

// The account set-up handed to the component.
struct TContaCobreBem {
    QString CodigoBanco;   // the bank whose layout is used (the outside component reads it from its licence)
    QString CodigoAgencia;
    QString NumeroContaCorrente;
    QString CodigoCedente;
    QString InicioNossoNumero;
    QString FimNossoNumero;
    QString ProximoNossoNumero;
    // PadroesBoleto.PadroesBoletoEmail
    QString SMTPServidor;
    int SMTPPorta = 25;
    QString SMTPUsuario;
    QString SMTPSenha;   // opened; never logged
    QString URLImagensCodigoBarras;
    QString URLLogotipo;
    QString Assunto;
    int FormaEnvio = 0;
    QString EmailFromEndereco;
    QString EmailFromNome;
    // PadroesBoleto.PadroesBoletoImpresso
    QString CaminhoImagensCodigoBarras;
    QString ArquivoLogotipo;
    double MargemSuperior = 0;
    QString LayoutBoleto;
    QString HTMLReciboPersonalizado;
};

// One collection document.
struct TDocumentoCobreBem {
    QString NumeroDocumento;
    QString NomeSacado;
    QString CPFSacado;
    QString CNPJSacado;
    QString EnderecoSacado, BairroSacado, CidadeSacado, EstadoSacado, CepSacado;
    QString DataDocumento, DataProcessamento, DataVencimento;   // "dd/mm/yyyy"
    double ValorDocumento = 0;
    double ValorJurosDiaAtraso = 0;
    double PercentualJurosDiaAtraso = 0;
    double valorMultaAtraso = 0;
    double PercentualMultaAtraso = 0;
    double ValorDesconto = 0;
    double ValorOutrosAcrescimos = 0;
    QString Demonstrativo;
    QString InstrucoesCaixa;
    QString EmailSacadoNome;
    QString EmailSacadoEndereco;
    int Imprime = 0, EnviaEmail = 0, GravaRemessa = 0;
    QString NossoNumero;
    bool CalculaDacNossoNumero = false;
};

class TComponenteBoleto {
public:
    virtual ~TComponenteBoleto() = default;
    // The component's nosso-número mask (its length without the check digit).
    virtual QString MascaraNossoNumero() const = 0;
    virtual void ImprimeBoletosSemPreview(const TContaCobreBem &Conta, const QList<TDocumentoCobreBem> &Documentos) = 0;
};

// The defaults every account hands the component: the local SMTP with the
// configuration's sealed credential (empty when unset), the component's web
// addresses, the sender, and the image folder with "/" appended (its logo file,
// a top margin of 3). The subject is the caller's.
void PadroesContaComponente(TContaCobreBem &conta, const QString &emailFrom, const QString &nomeFrom,
                            const QString &pastaImagens);

// The payer of a document from its collection row: NOME_CLIENTE, TIPO_INSCRICAO ("F" files the number as a CPF,
// else as a CNPJ), CNPJ_CLIENTE, ENDERECO, BAIRRO, CIDADE, UF and CEP; `coluna` reads one column of the row as text.
void PreenchePagadorDocumento(TDocumentoCobreBem &documento, const std::function<QString(const char *)> &coluna);

// The component in use (ours unless a test installed another), and the
// installation of another (nullptr: ours again); returns the one it replaces.
TComponenteBoleto &ComponenteBoleto();
TComponenteBoleto *SetComponenteBoleto(TComponenteBoleto *componente);

} // namespace receivables
