/*
 * Prepares the account and payer data for a boleto component and provides the default one, which
 * copies each document into a boleto layout and prints it. Callers start from the two fill
 * functions, complete the records themselves and print through ComponenteBoleto(). That accessor
 * chooses between the built-in object and a single global pointer, so a component installed with
 * SetComponenteBoleto serves the whole program until it is replaced.
 */
#include "receivables/boleto/ComponenteBoleto.h"
#include "framework/db/Format.h"

#include "framework/net/Secret.h"
#include "framework/routines/U_ORVIK.h"
#include "receivables/boleto/LayoutBoleto.h"

#include <QDateTime>
#include <QRegularExpression>

namespace receivables {

// Bank, agency, account and beneficiary code are not touched here, so the caller may set them
// before or after this call.
void PadroesContaComponente(TContaCobreBem &conta, const QString &emailFrom, const QString &nomeFrom,
                            const QString &pastaImagens)
{
    conta.SMTPServidor = QStringLiteral("localhost");
    conta.SMTPPorta = 25;
    const QString credencial = RetornaConfiguracao(QStringLiteral("senha_email_cobrebemx")).toString();
    // An empty setting skips Decrypt and leaves both user and password empty.
    conta.SMTPUsuario = conta.SMTPSenha = credencial.isEmpty() ? QString() : orvik::Decrypt(credencial);
    conta.URLImagensCodigoBarras = RetornaConfiguracao(QStringLiteral("url_imagens_cobrebemx")).toString();
    conta.URLLogotipo = RetornaConfiguracao(QStringLiteral("url_logotipo_cobrebemx")).toString();
    conta.FormaEnvio = 0;
    conta.EmailFromEndereco = emailFrom;
    conta.EmailFromNome = nomeFrom;
    QString pasta = pastaImagens;
    // Either separator counts as an ending, so a path closed by a backslash gets no second one:
    // "img" becomes "img/" and the logo "img/BannerCBX.gif".
    if (!pasta.endsWith(u'/') && !pasta.endsWith(u'\\'))
        pasta += u'/';
    conta.CaminhoImagensCodigoBarras = pasta;
    conta.ArquivoLogotipo = pasta + QStringLiteral("BannerCBX.gif");
    conta.MargemSuperior = 3;
}

void PreenchePagadorDocumento(TDocumentoCobreBem &documento, const std::function<QString(const char *)> &coluna)
{
    documento.NomeSacado = coluna("NOME_CLIENTE");
    // The number not chosen is left as it was, so `documento` should arrive blank: a CPF kept from
    // an earlier payer would make the layout treat a company as a person.
    if (coluna("TIPO_INSCRICAO") == QLatin1String("F"))
        documento.CPFSacado = coluna("CNPJ_CLIENTE");
    else
        documento.CNPJSacado = coluna("CNPJ_CLIENTE");
    documento.EnderecoSacado = coluna("ENDERECO");
    documento.BairroSacado = coluna("BAIRRO");
    documento.CidadeSacado = coluna("CIDADE");
    documento.EstadoSacado = coluna("UF");
    documento.CepSacado = coluna("CEP");
}

namespace {

// "1234-5" splits into "1234" and "5". Without a hyphen the whole text is the number and the digit
// is empty; only the first hyphen splits, so "12-3-4" gives "12" and "3-4".
QString antesDoHifen(const QString &texto) { return texto.section(u'-', 0, 0).trimmed(); }
QString depoisDoHifen(const QString &texto) { return texto.contains(u'-') ? texto.section(u'-', 1).trimmed() : QString(); }

// Ours: each document laid out through the boleto layout and printed.
class ComponenteLayout : public TComponenteBoleto {
public:
    QString MascaraNossoNumero() const override { return QStringLiteral("00000000000"); }

    void ImprimeBoletosSemPreview(const TContaCobreBem &Conta, const QList<TDocumentoCobreBem> &Documentos) override
    {
        for (const TDocumentoCobreBem &d : Documentos) {
            boleto::TLayoutBoleto b;
            b.Cedente.CodigoBanco = Conta.CodigoBanco;
            // The sender name set by PadroesContaComponente doubles as the beneficiary's name, so
            // changing it for the mail also changes the layout.
            b.Cedente.Nome = Conta.EmailFromNome;
            b.Cedente.CodigoCedente = antesDoHifen(Conta.CodigoCedente);
            b.Cedente.DigitoCodigoCedente = depoisDoHifen(Conta.CodigoCedente);
            b.Cedente.ContaBancaria.CodigoAgencia = antesDoHifen(Conta.CodigoAgencia);
            b.Cedente.ContaBancaria.DigitoAgencia = depoisDoHifen(Conta.CodigoAgencia);
            b.Cedente.ContaBancaria.NumeroConta = antesDoHifen(Conta.NumeroContaCorrente);
            b.Cedente.ContaBancaria.DigitoConta = depoisDoHifen(Conta.NumeroContaCorrente);
            b.Sacado.Nome = d.NomeSacado;
            b.Sacado.Fisica = !d.CPFSacado.isEmpty();
            b.Sacado.NumeroCPFCGC = b.Sacado.Fisica ? d.CPFSacado : d.CNPJSacado;
            b.Sacado.Endereco.Rua = d.EnderecoSacado;
            b.Sacado.Endereco.Bairro = d.BairroSacado;
            b.Sacado.Endereco.Cidade = d.CidadeSacado;
            b.Sacado.Endereco.Estado = d.EstadoSacado;
            b.Sacado.Endereco.CEP = d.CepSacado;
            const QString formato = QStringLiteral("dd/MM/yyyy");
            // Text in another form gives an invalid date, not an error. In the pattern MM is the
            // month; mm would mean minutes.
            b.DataDocumento = QDate::fromString(d.DataDocumento, formato);
            b.DataProcessamento = orvik::DateToDateTime(QDate::fromString(d.DataProcessamento, formato));
            b.DataVencimento = QDate::fromString(d.DataVencimento, formato);
            b.NumeroDocumento = d.NumeroDocumento;
            b.NossoNumero = d.NossoNumero;
            b.ValorDocumento = d.ValorDocumento;
            b.ValorDescontoAbatimento = d.ValorDesconto;
            b.Instrucoes = d.InstrucoesCaixa.split(QRegularExpression(QStringLiteral("\r?\n")));
            b.Imprime(nullptr, false);
        }
    }
};

ComponenteLayout g_layout;
// Null means that g_layout is in use.
TComponenteBoleto *g_componente = nullptr;

} // namespace

TComponenteBoleto &ComponenteBoleto() { return g_componente ? *g_componente : g_layout; }

// The caller keeps ownership and must keep the object alive while it is installed. Passing the
// returned pointer back restores the earlier state, including null for the built-in one.
TComponenteBoleto *SetComponenteBoleto(TComponenteBoleto *componente)
{
    TComponenteBoleto *anterior = g_componente;
    g_componente = componente;
    return anterior;
}

} // namespace receivables
