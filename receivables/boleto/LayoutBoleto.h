#pragma once
// The boleto layout the boleto engine fills, title after title: our own in
// place of an outside layout pack. Its fields keep their values from one title
// to the next (a field not written for a title keeps the previous title's
// value). It builds the 44-digit barcode and the 47-digit typeable line from
// the bank's free field and nosso-número check digit (a rule per bank; a bank
// without one is refused), and draws the payer's receipt and the
// compensation slip with the interleaved 2-of-5 barcode to a PDF, or prints or
// previews them directly.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

class QWidget;

namespace receivables::boleto {

struct TEndereco {
    QString Rua, Complemento, Bairro, Cidade, Estado, CEP;
};

// The beneficiary's account as the boleto shows it.
struct TContaBancaria {
    QString CodigoAgencia, DigitoAgencia, NumeroConta, DigitoConta, TipoConta, UsoBanco, CIP;
    bool ImprimirDigitoBoleto = true;
    bool NossoNumeroRegraPadrao = false;
    QString BancoCorrespondente, BoletoResponsabilidade = QStringLiteral("B");
    QString CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente, NumeroContaCorrespondente,
        DigitoContaCorrespondente, PostoAgencia;
    QString TipoContrato, NumeroContrato, DigitoContrato;
};

struct TCedente {
    QString CodigoBanco;   // the bank whose layout is used ("237")
    QString Nome, RazaoSocial, NumeroCPFCGC, EnderecoCedente, IdentificacaoEmpresa, CodigoEmpresaBanco;
    QString CodigoCedente, DigitoCodigoCedente, CodigoConvenio, LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;
    TEndereco Endereco;
    TContaBancaria ContaBancaria;
};

struct TPessoa {
    QString Nome, NumeroCPFCGC;
    bool Fisica = false;
    TEndereco Endereco;
};

class TLayoutBoleto;

// How a bank lays out its free field (barcode positions 20-44) and the check
// digit of its nosso número.
struct RegraBanco {
    int Banco;
    const char *Nome;
    QString (*CampoLivre)(const TLayoutBoleto &boleto);
    QString (*DigitoNossoNumero)(const TLayoutBoleto &boleto);
    // The nosso número as the bank reads it, built from the title's number
    // (null: the title's number as it is).
    QString (*NossoNumero)(const TLayoutBoleto &boleto);
};

// The rule of `banco`; a bank without one is refused (orvik::Error naming it).
const RegraBanco &RegraDoBanco(int banco);

// Whether CALCULO_MULTA (`orvik.config_orvik`) makes a title's MULTA an
// amount ("METODO_C", any case) rather than a percentage of its value.
bool MultaEmValor(const QString &calculoMulta);
// The fine as an instruction line prints it: "2%" for a percentage,
// "R$2,50" for an amount.
QString MultaImpressa(double multa, const QString &calculoMulta);

// The barcode's due-date factor: days since 07/10/1997, starting again at 1000
// after 9999; "0000" without a due date.
QString FatorVencimento(const QDate &vencimento);

class TLayoutBoleto {
public:
    TCedente Cedente;
    TPessoa Sacado;
    TPessoa SacadoAvalista;
    bool ComSacadoAvalista = false;

    QString LocalPagamento;
    QDate DataVencimento;
    QString DataJuliana;
    QString Parcela;
    QString TipoIdentificadorBoleto;
    int CobrancaRegistrada = 1;
    QDate DataDocumento;
    QString NumeroDocumento;
    QDateTime DataProcessamento;
    QString NossoNumero;
    QString Carteira;
    QString EspecieDocumento = QStringLiteral("DM");   // "DM", "DMI" or "FAT"
    bool AceiteDocumento = false;
    double ValorDocumento = 0;
    QDate DataDesconto;
    double ValorDesconto = 0;
    QDate DataAbatimento;
    double ValorAbatimento = 0;
    double ValorMoraJuros = 0;
    double ValorDescontoAbatimento = 0;
    int GeraObsevacaoPadraoVariaveis = 0;
    bool ImprimeComprovanteEntrega = false;
    QStringList Instrucoes;

    const RegraBanco &Regra() const;
    QString DigitoNossoNumero() const;
    // The nosso número as the bank reads it (Banco do Brasil: agreement and sequence).
    QString NossoNumeroBanco() const;
    // The nosso número as printed, with its check digit when the account prints it.
    QString NossoNumeroImpresso() const;
    QString CampoLivre() const;        // 25 digits
    QString CodigoBarras() const;      // 44 digits
    QString LinhaDigitavel() const;    // 47 digits
    // "BBBMC.CCCCD CCCCC.CCCCCD CCCCC.CCCCCD D FFFFVVVVVVVVVV"
    QString LinhaDigitavelFormatada() const;
    // The bank code with its check digit ("237-2").
    QString BancoComDigito() const;

    // Operation "X": the boleto written as a PDF in `pasta` without printing.
    struct Arquivo {
        QString Caminho;
        QStringList Instrucoes;   // the instruction lines as laid out
    };
    Arquivo GeraPdf(const QString &pasta) const;
    // Prints the boleto, or shows it in the preview window.
    bool Imprime(QWidget *owner, bool visualizar) const;

    // The instruction lines as laid out (each entry wrapped to the box's width).
    QStringList LinhasInstrucao() const;
};

} // namespace receivables::boleto
