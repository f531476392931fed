#include "receivables/boleto/LayoutBoleto.h"

#include "framework/db/Errors.h"
#include "framework/db/Format.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/Rotinas.h"
#include "framework/routines/U_Sistema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace receivables::boleto {

namespace {

QString tr(const char *t) { return QCoreApplication::translate("TLayoutBoleto", t); }

QString digitos(const QString &s)
{
    QString out;
    for (QChar c : s)
        if (c.isDigit())
            out += c;
    return out;
}

// The last `n` digits of `s`, zeros on the left.
QString num(const QString &s, int n)
{
    const QString d = digitos(s);
    return d.size() >= n ? d.right(n) : QString(n - d.size(), u'0') + d;
}

QString mod10(const QString &s) { return QString::number(::DigitoModulo(s, 10)); }

// Modulo 11 with weights 2..peso from the right; the remainder itself.
int resto11(const QString &s, int peso)
{
    int soma = 0, p = 2;
    for (qsizetype i = s.size() - 1; i >= 0; --i) {
        soma += (s.at(i).unicode() - u'0') * p;
        p = p < peso ? p + 1 : 2;
    }
    return soma % 11;
}

// ---- rules by bank -------------------------------------------------------

// Banco do Brasil: the nosso número is the agreement followed by the title's
// sequence: agreement 4 + sequence 7 or agreement 6 + sequence 5 (11 digits
// with a check digit), agreement 7 + sequence 10 (17 digits, none). A 6-digit
// agreement whose sequence outgrows 5 digits uses the bank's 17 free
// positions (agreement 6, nosso número 17, service "21"). A number that
// already carries the agreement at its full length is kept.
struct NossoNumeroBB {
    QString convenio, numero;
    bool livre17 = false;
};
NossoNumeroBB nossoNumeroBB(const TLayoutBoleto &b)
{
    NossoNumeroBB n;
    n.convenio = digitos(b.Cedente.CodigoConvenio);
    const int tamanho = int(n.convenio.size());
    if (tamanho != 4 && tamanho != 6 && tamanho != 7)
        throw orvik::Error(tr("Convênio do Banco do Brasil \"%1\" com %2 dígitos: o banco usa convênios de 4, 6 ou 7 "
                              "dígitos.")
                               .arg(b.Cedente.CodigoConvenio)
                               .arg(tamanho));
    const int total = tamanho == 7 ? 17 : 11;
    QString sequencia = digitos(b.NossoNumero);
    if (sequencia.size() == total && sequencia.startsWith(n.convenio))
        sequencia = sequencia.mid(tamanho);
    while (sequencia.size() > 1 && sequencia.startsWith(u'0'))
        sequencia.remove(0, 1);
    if (sequencia.size() <= total - tamanho) {
        n.numero = n.convenio + num(sequencia, total - tamanho);
    } else if (tamanho == 6 && sequencia.size() <= 17) {
        n.numero = num(sequencia, 17);
        n.livre17 = true;
    } else {
        throw orvik::Error(tr("Nosso número %1 longo demais para o convênio %2 do Banco do Brasil.")
                               .arg(b.NossoNumero, n.convenio));
    }
    return n;
}
QString numeroBB(const TLayoutBoleto &b) { return nossoNumeroBB(b).numero; }
QString livreBB(const TLayoutBoleto &b)
{
    const NossoNumeroBB n = nossoNumeroBB(b);
    if (n.convenio.size() == 7)
        return QStringLiteral("000000") + n.numero + num(b.Carteira, 2);
    if (n.livre17)
        return n.convenio + n.numero + QStringLiteral("21");
    return n.numero + num(b.Cedente.ContaBancaria.CodigoAgencia, 4) + num(b.Cedente.ContaBancaria.NumeroConta, 8) +
           num(b.Carteira, 2);
}
QString dvBB(const TLayoutBoleto &b)
{
    const NossoNumeroBB n = nossoNumeroBB(b);
    if (n.numero.size() == 17)
        return {};   // the 17-digit nosso número has no check digit
    // Modulo 11, weights 9 down to 2 from the right; the remainder is the digit, 10 is "X".
    int soma = 0, p = 9;
    for (qsizetype i = n.numero.size() - 1; i >= 0; --i) {
        soma += (n.numero.at(i).unicode() - u'0') * p;
        p = p > 2 ? p - 1 : 9;
    }
    const int r = soma % 11;
    return r == 10 ? QStringLiteral("X") : QString::number(r);
}

// Santander: "9", beneficiary code (7), nosso número with its digit (13), IOF "0", portfolio (3).
QString dvSantander(const TLayoutBoleto &b)
{
    const int r = resto11(num(b.NossoNumero, 12), 9);
    return QString::number(r > 1 ? 11 - r : 0);
}
QString livreSantander(const TLayoutBoleto &b)
{
    return QStringLiteral("9") + num(b.Cedente.CodigoCedente, 7) + num(b.NossoNumero, 12) + dvSantander(b) +
           QStringLiteral("0") + num(b.Carteira, 3);
}

// Bradesco: agency (4), portfolio (2), nosso número (11), account (7), "0".
QString livreBradesco(const TLayoutBoleto &b)
{
    return num(b.Cedente.ContaBancaria.CodigoAgencia, 4) + num(b.Carteira, 2) + num(b.NossoNumero, 11) +
           num(b.Cedente.ContaBancaria.NumeroConta, 7) + QStringLiteral("0");
}
QString dvBradesco(const TLayoutBoleto &b)
{
    const int r = resto11(num(b.Carteira, 2) + num(b.NossoNumero, 11), 7);
    return r == 0 ? QStringLiteral("0") : r == 1 ? QStringLiteral("P") : QString::number(11 - r);
}

// Itaú: portfolio (3), nosso número (8), its digit, agency (4), account (5),
// the agency and account digit, "000". Some portfolios check the nosso número alone.
QString dvItau(const TLayoutBoleto &b)
{
    const QString carteira = num(b.Carteira, 3);
    static const QStringList semConta{QStringLiteral("126"), QStringLiteral("131"), QStringLiteral("146"),
                                      QStringLiteral("150"), QStringLiteral("168")};
    const QString base = semConta.contains(carteira) ? carteira + num(b.NossoNumero, 8)
                                                     : num(b.Cedente.ContaBancaria.CodigoAgencia, 4) +
                                                           num(b.Cedente.ContaBancaria.NumeroConta, 5) + carteira +
                                                           num(b.NossoNumero, 8);
    return mod10(base);
}
QString livreItau(const TLayoutBoleto &b)
{
    const QString agencia = num(b.Cedente.ContaBancaria.CodigoAgencia, 4);
    const QString conta = num(b.Cedente.ContaBancaria.NumeroConta, 5);
    return num(b.Carteira, 3) + num(b.NossoNumero, 8) + dvItau(b) + agencia + conta + mod10(agencia + conta) +
           QStringLiteral("000");
}

QString cabe(const QString &s, int n, const QString &oque, const char *banco);

// Sicoob: portfolio (1), agency (4), modality "01", beneficiary (7, its
// digit included), nosso número (7) with its digit, instalment (3). A longer
// beneficiary code does not fit this layout (the bank moves such codes to its
// contract layout): refused, not cut.
QString dvSicoob(const TLayoutBoleto &b)
{
    const QString base = num(b.Cedente.ContaBancaria.CodigoAgencia, 4) +
                         num(b.Cedente.CodigoCedente + b.Cedente.DigitoCodigoCedente, 10) + num(b.NossoNumero, 7);
    static const int pesos[] = {3, 1, 9, 7};
    int soma = 0;
    for (int i = 0; i < base.size(); ++i)
        soma += (base.at(i).unicode() - u'0') * pesos[i % 4];
    const int r = soma % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
}
QString livreSicoob(const TLayoutBoleto &b)
{
    return num(b.Carteira, 1) + num(b.Cedente.ContaBancaria.CodigoAgencia, 4) + QStringLiteral("01") +
           cabe(b.Cedente.CodigoCedente + b.Cedente.DigitoCodigoCedente, 7, tr("O código do beneficiário"), "Sicoob") +
           num(b.NossoNumero, 7) + dvSicoob(b) +
           num(b.Parcela.isEmpty() ? QStringLiteral("1") : b.Parcela, 3);
}

// `s` in `n` digits; a value with more significant digits is refused (cut, it
// would name another beneficiary or agency).
QString cabe(const QString &s, int n, const QString &oque, const char *banco)
{
    QString d = digitos(s);
    while (d.size() > n && d.startsWith(u'0'))
        d.remove(0, 1);
    if (d.size() > n)
        throw orvik::Error(tr("%1 %2 tem mais de %3 dígitos: o leiaute do banco %4 usa %3.")
                               .arg(oque, d)
                               .arg(n)
                               .arg(QString::fromUtf8(banco)));
    return num(d, n);
}

// Modulo 11 with weights 2..9 from the right: 11 less the remainder, 0 when
// that is above 9 (Caixa's and Sicredi's digit).
QString dv11(const QString &s)
{
    const int d = 11 - resto11(s, 9);
    return QString::number(d > 9 ? 0 : d);
}

// Caixa (SIGCB): the nosso número is 17 digits, the collection kind ("1"
// registered, "2" not) and the issuer ("4": the beneficiary) before the
// title's 15 digits; the free field is beneficiary (6), its digit, nosso
// número 3-5, the kind, nosso número 6-8, the issuer, nosso número 9-17 and
// a modulo-11 digit of the 24 before it.
QString numeroCaixa(const TLayoutBoleto &b)
{
    const QString n = digitos(b.NossoNumero);
    if (n.size() == 17)
        return n;
    if (n.size() > 15)
        throw orvik::Error(tr("Nosso número %1 longo demais para a Caixa.").arg(b.NossoNumero));
    return (b.CobrancaRegistrada == 0 ? QStringLiteral("24") : QStringLiteral("14")) + num(n, 15);
}
QString dvCaixa(const TLayoutBoleto &b) { return dv11(numeroCaixa(b)); }
QString livreCaixa(const TLayoutBoleto &b)
{
    const QString n = numeroCaixa(b);
    const QString campo = cabe(b.Cedente.CodigoCedente, 6, tr("O código do beneficiário"), "Caixa") + num(b.Cedente.DigitoCodigoCedente, 1) + n.mid(2, 3) +
                          n.mid(0, 1) + n.mid(5, 3) + n.mid(1, 1) + n.mid(8, 9);
    return campo + dv11(campo);
}

// Sicredi: the nosso número is the year (2), the generation byte (2 to 9,
// "2" by the beneficiary) and a 5-digit sequence, with a modulo-11 digit over
// cooperative (4), post (2), beneficiary (5) and those 8; the free field is
// the collection kind ("1" registered, "3" not), portfolio "1", the 9-digit
// nosso número, cooperative, post, beneficiary, "1" when the boleto has a
// value, "0" and a modulo-11 digit of the 24 before it.
QString numeroSicredi(const TLayoutBoleto &b)
{
    const QString n = digitos(b.NossoNumero);
    if (n.size() == 8)
        return n;
    if (n.size() > 5)
        throw orvik::Error(tr("Nosso número %1 longo demais para o Sicredi.").arg(b.NossoNumero));
    const QDate emissao = b.DataDocumento.isValid() ? b.DataDocumento : QDate::currentDate();
    return num(QString::number(emissao.year() % 100), 2) + QStringLiteral("2") + num(n, 5);
}
QString agenciaPostoBeneficiarioSicredi(const TLayoutBoleto &b)
{
    return cabe(b.Cedente.ContaBancaria.CodigoAgencia, 4, tr("A cooperativa"), "Sicredi") +
           cabe(b.Cedente.ContaBancaria.PostoAgencia, 2, tr("O posto"), "Sicredi") +
           cabe(b.Cedente.CodigoCedente, 5, tr("O código do beneficiário"), "Sicredi");
}
QString dvSicredi(const TLayoutBoleto &b) { return dv11(agenciaPostoBeneficiarioSicredi(b) + numeroSicredi(b)); }
QString livreSicredi(const TLayoutBoleto &b)
{
    const QString campo = (b.CobrancaRegistrada == 0 ? QStringLiteral("3") : QStringLiteral("1")) +
                          QStringLiteral("1") + numeroSicredi(b) + dvSicredi(b) + agenciaPostoBeneficiarioSicredi(b) +
                          (b.ValorDocumento > 0 ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral("0");
    return campo + dv11(campo);
}

// Banrisul: the "número de controle" of two digits: modulo 10 (weights 2
// and 1, a product above 9 less 9), then modulo 11 (weights 2 to 7) over the
// number and that digit; a remainder of 1 moves the first digit on by one
// (9 to 0) and the second is worked out again.
QString duploDigitoBanrisul(const QString &s)
{
    int d1 = ::DigitoModulo(s, 10);
    for (;;) {
        const int r = resto11(s + QString::number(d1), 7);
        if (r == 1) {
            d1 = (d1 + 1) % 10;
            continue;
        }
        return QString::number(d1) + QString::number(r == 0 ? 0 : 11 - r);
    }
}
// The nosso número is 8 digits with that control; the free field is "2"
// (direct collection, the slip printed by the beneficiary), "1", agency (4),
// beneficiary code (7), nosso número (8), "40" and the control of the 23.
QString dvBanrisul(const TLayoutBoleto &b) { return duploDigitoBanrisul(cabe(b.NossoNumero, 8, tr("O nosso número"), "Banrisul")); }
QString livreBanrisul(const TLayoutBoleto &b)
{
    const QString campo = QStringLiteral("21") + cabe(b.Cedente.ContaBancaria.CodigoAgencia, 4, tr("A agência"), "Banrisul") +
                          cabe(b.Cedente.CodigoCedente, 7, tr("O código do beneficiário"), "Banrisul") +
                          cabe(b.NossoNumero, 8, tr("O nosso número"), "Banrisul") + QStringLiteral("40");
    return campo + duploDigitoBanrisul(campo);
}

// Safra (registered collection): "7", agency 4 with its digit, account 8
// with its digit, nosso número 8 with its digit and "2". The digit: modulo
// 11, weights 2 to 9, 11 less the remainder; a remainder of 1 gives 0 and
// one of 0 gives 1. The bank reads no unregistered boleto of this layout.
QString dvSafra(const TLayoutBoleto &b)
{
    const int r = resto11(cabe(b.NossoNumero, 8, tr("O nosso número"), "Safra"), 9);
    return QString::number(r == 0 ? 1 : r == 1 ? 0 : 11 - r);
}
QString livreSafra(const TLayoutBoleto &b)
{
    if (b.CobrancaRegistrada == 0)
        throw orvik::Error(tr("O leiaute de boleto do banco Safra é só de cobrança registrada: a espécie de cobrança do "
                              "título não é registrada."));
    const TContaBancaria &c = b.Cedente.ContaBancaria;
    return QStringLiteral("7") + cabe(c.CodigoAgencia, 4, tr("A agência"), "Safra") + num(c.DigitoAgencia, 1) +
           cabe(c.NumeroConta, 8, tr("A conta"), "Safra") + num(c.DigitoConta, 1) +
           cabe(b.NossoNumero, 8, tr("O nosso número"), "Safra") + dvSafra(b) + QStringLiteral("2");
}

// HSBC. Registered collection (CSB): nosso número 10 with a modulo-11 digit
// (weights 2 to 7); free field nosso número and digit, agency 4, account 5
// with its two-digit check, portfolio "00" and product "1". Unregistered
// collection (CNR): free field beneficiary code 7, nosso número 13, the due
// date as day of the year and last digit of the year, product "2"; the
// printed nosso número carries three digits: the modulo-11 digit of the
// number, the identifier ("4" tied to the due date, "5" not) and the
// modulo-11 digit of the sum of number-digit-identifier, the beneficiary code
// and, with identifier 4, the due date as DDMMYY.
QString numeroHSBC(const TLayoutBoleto &b)
{
    return b.CobrancaRegistrada == 0 ? cabe(b.NossoNumero, 13, tr("O nosso número"), "HSBC")
                                     : cabe(b.NossoNumero, 10, tr("O nosso número"), "HSBC");
}
QString codigoHSBC(const TLayoutBoleto &b)
{
    return cabe(b.Cedente.CodigoCedente, 7, tr("O código do beneficiário"), "HSBC");
}
QString identificadorHSBC(const TLayoutBoleto &b)
{
    return b.TipoIdentificadorBoleto.trimmed() == QLatin1String("5") ? QStringLiteral("5") : QStringLiteral("4");
}
QString dvHSBC(const TLayoutBoleto &b)
{
    const QString n = numeroHSBC(b);
    if (b.CobrancaRegistrada != 0) {
        const int d = 11 - resto11(n, 7);
        return QString::number(d > 9 ? 0 : d);
    }
    const QString id = identificadorHSBC(b);
    const QString parte = n + dv11(n) + id;
    qint64 soma = parte.toLongLong() + codigoHSBC(b).toLongLong();
    if (id == QLatin1String("4")) {
        if (!b.DataVencimento.isValid())
            throw orvik::Error(tr("O nosso número do HSBC ligado ao vencimento pede a data de vencimento."));
        soma += b.DataVencimento.toString(QStringLiteral("ddMMyy")).toLongLong();
    }
    return parte.mid(13) + dv11(QString::number(soma));
}
QString livreHSBC(const TLayoutBoleto &b)
{
    const TContaBancaria &c = b.Cedente.ContaBancaria;
    if (b.CobrancaRegistrada != 0)
        return numeroHSBC(b) + dvHSBC(b) + cabe(c.CodigoAgencia, 4, tr("A agência"), "HSBC") +
               cabe(c.NumeroConta, 5, tr("A conta"), "HSBC") + num(c.DigitoConta, 2) + QStringLiteral("001");
    const QDate v = b.DataVencimento;
    const QString juliana = v.isValid() ? num(QString::number(v.dayOfYear()), 3) + QString::number(v.year() % 10)
                                        : QStringLiteral("0000");
    return codigoHSBC(b) + numeroHSBC(b) + juliana + QStringLiteral("2");
}

// BRB: the state banks' key ("chave ASBACE"): "000", agency 3, account 6 with
// its digit, the collection category (the portfolio: 1 unregistered, 2
// registered), sequence 6, the bank "070" and the key's two control digits
// (the same "número de controle" as Banrisul's). The nosso número is the
// key's positions 14 to 25: category, sequence, "070" and the two digits.
QString chaveBRB(const TLayoutBoleto &b)
{
    const TContaBancaria &c = b.Cedente.ContaBancaria;
    const QString chave = QStringLiteral("000") + cabe(c.CodigoAgencia, 3, tr("A agência"), "BRB") +
                          cabe(c.NumeroConta, 6, tr("A conta"), "BRB") + num(c.DigitoConta, 1) +
                          cabe(b.Carteira, 1, tr("A carteira"), "BRB") +
                          cabe(b.NossoNumero, 6, tr("O nosso número"), "BRB") + QStringLiteral("070");
    return chave + duploDigitoBanrisul(chave);
}
QString numeroBRB(const TLayoutBoleto &b) { return chaveBRB(b).mid(13); }
QString dvBRB(const TLayoutBoleto &) { return {}; }   // the two digits are part of the nosso número

// Daycoval, Fibra, ABC Brasil, Industrial and Pine share one layout: agency 4,
// portfolio 3, the beneficiary's operation with the bank (7: the account's
// operation or payment agreement), nosso número 10 and its digit, modulo 10
// of agency, portfolio and nosso número.
QString agenciaCarteiraNumero(const TLayoutBoleto &b, const char *banco)
{
    return cabe(b.Cedente.ContaBancaria.CodigoAgencia, 4, tr("A agência"), banco) +
           cabe(b.Carteira, 3, tr("A carteira"), banco) + cabe(b.NossoNumero, 10, tr("O nosso número"), banco);
}
QString livreOperacao(const TLayoutBoleto &b, const char *banco)
{
    if (digitos(b.Cedente.CodigoConvenio).isEmpty())
        throw orvik::Error(tr("A operação do beneficiário com o banco %1 não está informada na conta.")
                               .arg(QString::fromUtf8(banco)));
    const QString n = agenciaCarteiraNumero(b, banco);
    return n.left(7) + cabe(b.Cedente.CodigoConvenio, 7, tr("A operação"), banco) + n.mid(7) + mod10(n);
}
template <const char *Banco> QString livreOperacaoDe(const TLayoutBoleto &b) { return livreOperacao(b, Banco); }
template <const char *Banco> QString dvOperacaoDe(const TLayoutBoleto &b) { return mod10(agenciaCarteiraNumero(b, Banco)); }
constexpr char kDaycoval[] = "Daycoval", kFibra[] = "Fibra", kABC[] = "ABC Brasil", kIndustrial[] = "Industrial",
               kPine[] = "Pine";

const RegraBanco kRegras[] = {
    {1, "Banco do Brasil", livreBB, dvBB, numeroBB},
    {33, "Santander", livreSantander, dvSantander, nullptr},
    {237, "Bradesco", livreBradesco, dvBradesco, nullptr},
    {341, "Itaú", livreItau, dvItau, nullptr},
    {756, "Sicoob", livreSicoob, dvSicoob, nullptr},
    {104, "Caixa", livreCaixa, dvCaixa, numeroCaixa},
    {748, "Sicredi", livreSicredi, dvSicredi, numeroSicredi},
    {41, "Banrisul", livreBanrisul, dvBanrisul, nullptr},
    {422, "Safra", livreSafra, dvSafra, nullptr},
    {399, "HSBC", livreHSBC, dvHSBC, numeroHSBC},
    {70, "BRB", chaveBRB, dvBRB, numeroBRB},
    {707, kDaycoval, livreOperacaoDe<kDaycoval>, dvOperacaoDe<kDaycoval>, nullptr},
    {224, kFibra, livreOperacaoDe<kFibra>, dvOperacaoDe<kFibra>, nullptr},
    {246, kABC, livreOperacaoDe<kABC>, dvOperacaoDe<kABC>, nullptr},
    {604, kIndustrial, livreOperacaoDe<kIndustrial>, dvOperacaoDe<kIndustrial>, nullptr},
    {643, kPine, livreOperacaoDe<kPine>, dvOperacaoDe<kPine>, nullptr},
};

QString dinheiro(double v) { return orvik::FormatFloat(QStringLiteral("#,##0.00"), v); }
QString data(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

constexpr int kLarguraInstrucao = 95;   // characters of an instruction line in the box

} // namespace

const RegraBanco &RegraDoBanco(int banco)
{
    for (const RegraBanco &r : kRegras)
        if (r.Banco == banco)
            return r;
    // A made-up field would give a barcode with a valid digit that no bank reads.
    throw orvik::Error(tr("O banco %1 não tem leiaute de boleto: não é possível gerar o código de barras.")
                           .arg(banco, 3, 10, QLatin1Char('0')));
}

bool MultaEmValor(const QString &calculoMulta)
{
    return calculoMulta.trimmed().compare(QLatin1String("METODO_C"), Qt::CaseInsensitive) == 0;
}

QString MultaImpressa(double multa, const QString &calculoMulta)
{
    return MultaEmValor(calculoMulta) ? QStringLiteral("R$") + orvik::FormatFloat(QStringLiteral(",0.00"), multa)
                                      : orvik::FloatToStr(multa) + u'%';
}

QString FatorVencimento(const QDate &vencimento)
{
    if (!vencimento.isValid())
        return QStringLiteral("0000");
    qint64 dias = QDate(1997, 10, 7).daysTo(vencimento);
    if (dias > 9999)
        dias = (dias - 10000) % 9000 + 1000;
    return num(QString::number(qMax<qint64>(dias, 0)), 4);
}

const RegraBanco &TLayoutBoleto::Regra() const { return RegraDoBanco(digitos(Cedente.CodigoBanco).toInt()); }

QString TLayoutBoleto::DigitoNossoNumero() const { return Regra().DigitoNossoNumero(*this); }

QString TLayoutBoleto::NossoNumeroBanco() const
{
    const RegraBanco &r = Regra();
    return r.NossoNumero ? r.NossoNumero(*this) : NossoNumero;
}

QString TLayoutBoleto::NossoNumeroImpresso() const
{
    const QString numero = NossoNumeroBanco();
    const QString dv = DigitoNossoNumero();
    if (!Cedente.ContaBancaria.ImprimirDigitoBoleto || dv.isEmpty())
        return numero;
    return numero + u'-' + dv;
}

QString TLayoutBoleto::CampoLivre() const
{
    const QString livre = Regra().CampoLivre(*this);
    if (livre.size() != 25)
        throw orvik::Error(tr("Campo livre do boleto com %1 dígitos (banco %2).").arg(livre.size()).arg(Cedente.CodigoBanco));
    return livre;
}

QString TLayoutBoleto::CodigoBarras() const
{
    const qint64 centavos = qRound64(ValorDocumento * 100);
    if (centavos < 0 || centavos > 9999999999LL)
        throw orvik::Error(tr("Valor do boleto fora do limite do código de barras."));
    const QString semDigito = num(Cedente.CodigoBanco, 3) + QStringLiteral("9") + FatorVencimento(DataVencimento) +
                              num(QString::number(centavos), 10) + CampoLivre();
    // General check digit: modulo 11, weights 2..9; 0, 10 and 11 give 1.
    const int r = resto11(semDigito, 9);
    const int dv = (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
    return semDigito.left(4) + QString::number(dv) + semDigito.mid(4);
}

QString TLayoutBoleto::LinhaDigitavel() const
{
    const QString c = CodigoBarras();
    const QString livre = c.mid(19);
    const QString campo1 = c.left(4) + livre.left(5);
    const QString campo2 = livre.mid(5, 10);
    const QString campo3 = livre.mid(15, 10);
    return campo1 + mod10(campo1) + campo2 + mod10(campo2) + campo3 + mod10(campo3) + c.mid(4, 1) + c.mid(5, 14);
}

QString TLayoutBoleto::LinhaDigitavelFormatada() const
{
    const QString l = LinhaDigitavel();
    return l.left(5) + u'.' + l.mid(5, 5) + u' ' + l.mid(10, 5) + u'.' + l.mid(15, 6) + u' ' + l.mid(21, 5) + u'.' +
           l.mid(26, 6) + u' ' + l.mid(32, 1) + u' ' + l.mid(33);
}

QString TLayoutBoleto::BancoComDigito() const
{
    const QString banco = num(Cedente.CodigoBanco, 3);
    // Modulo 11, weights 2 to 9: 11 less the remainder, 0 for 10 and 11;
    // Sicredi prints its 10 as "X".
    if (banco == QLatin1String("748"))
        return QStringLiteral("748-X");
    const int d = 11 - resto11(banco, 9);
    return banco + u'-' + QString::number(d > 9 ? 0 : d);
}

QStringList TLayoutBoleto::LinhasInstrucao() const
{
    QStringList linhas;
    for (const QString &entrada : Instrucoes) {
        QString resto = entrada;
        resto.replace(u'\r', u' ').replace(u'\n', u' ');
        if (resto.trimmed().isEmpty()) {
            linhas << QString();
            continue;
        }
        while (resto.size() > kLarguraInstrucao) {
            int corte = resto.lastIndexOf(u' ', kLarguraInstrucao);
            if (corte <= 0)
                corte = kLarguraInstrucao;
            linhas << resto.left(corte).trimmed();
            resto = resto.mid(corte).trimmed();
        }
        linhas << resto.trimmed();
    }
    return linhas;
}

namespace {

// One part of the boleto (receipt or slip): boxes of caption and value.
void desenhaParte(orvik::report::Band &d, const TLayoutBoleto &b, double y, bool ficha)
{
    using namespace orvik::report;
    const double w = d.BandWidth();
    const double dir = w - 45;   // the right-hand column
    auto caixa = [&](double x, double top, double largura, const QString &legenda, const QString &valor,
                     bool direita = false) {
        d.Box(x, top, largura, 8);
        d.Label(x + 1, top + 0.4, largura - 2, legenda).FontSize(5.5);
        LabelItem &v = d.Label(x + 1, top + 3.6, largura - 2, valor).FontSize(8);
        if (direita)
            v.AlignRight();
    };
    d.Label(0, y, 40, ficha ? b.Cedente.Nome.left(30) : tr("Recibo do Pagador")).Bold().FontSize(8);
    d.Label(42, y - 1, 22, b.BancoComDigito()).Bold().FontSize(13).AlignCenter();
    d.Label(66, y, w - 66, b.LinhaDigitavelFormatada()).Bold().FontSize(9).AlignRight();
    y += 6;
    caixa(0, y, dir, tr("Local de Pagamento"), b.LocalPagamento);
    caixa(dir, y, 45, tr("Vencimento"), data(b.DataVencimento), true);
    y += 8;
    caixa(0, y, dir, tr("Beneficiário"), b.Cedente.Nome + (b.Cedente.NumeroCPFCGC.isEmpty() ? QString() : QStringLiteral(" - ") + b.Cedente.NumeroCPFCGC));
    const TContaBancaria &c = b.Cedente.ContaBancaria;
    caixa(dir, y, 45, tr("Agência/Código Beneficiário"),
          c.CodigoAgencia + (c.DigitoAgencia.isEmpty() ? QString() : u'-' + c.DigitoAgencia) + u'/' +
              (b.Cedente.CodigoCedente.isEmpty() ? c.NumeroConta + u'-' + c.DigitoConta
                                                  : b.Cedente.CodigoCedente + u'-' + b.Cedente.DigitoCodigoCedente),
          true);
    y += 8;
    const double q = dir / 5;
    caixa(0, y, q, tr("Data do Documento"), data(b.DataDocumento));
    caixa(q, y, q, tr("Nº do Documento"), b.NumeroDocumento);
    caixa(2 * q, y, q, tr("Espécie Doc."), b.EspecieDocumento);
    caixa(3 * q, y, q, tr("Aceite"), b.AceiteDocumento ? tr("S") : tr("N"));
    caixa(4 * q, y, q, tr("Data Processamento"), b.DataProcessamento.date().toString(QStringLiteral("dd/MM/yyyy")));
    caixa(dir, y, 45, tr("Nosso Número"), b.NossoNumeroImpresso(), true);
    y += 8;
    caixa(0, y, q, tr("Uso do Banco"), c.UsoBanco);
    caixa(q, y, q, tr("Carteira"), b.Carteira);
    caixa(2 * q, y, q, tr("Espécie"), tr("R$"));
    caixa(3 * q, y, q, tr("Parcela"), b.Parcela);
    caixa(4 * q, y, q, tr("Data Juliana"), b.DataJuliana);
    caixa(dir, y, 45, tr("(=) Valor do Documento"), dinheiro(b.ValorDocumento), true);
    y += 8;
    // Instructions beside the deductions and additions.
    const double alto = 40;
    d.Box(0, y, dir, alto);
    d.Label(1, y + 0.4, dir - 2, tr("Instruções (Texto de responsabilidade do beneficiário)")).FontSize(5.5);
    double li = y + 3.5;
    for (const QString &linha : b.LinhasInstrucao()) {
        if (li > y + alto - 3)
            break;
        d.Label(1, li, dir - 2, linha).FontSize(7);
        li += 3;
    }
    const double desconto = b.ValorDesconto + b.ValorAbatimento + b.ValorDescontoAbatimento;
    caixa(dir, y, 45, tr("(-) Desconto/Abatimento"), desconto > 0 ? dinheiro(desconto) : QString(), true);
    caixa(dir, y + 8, 45, tr("(-) Outras Deduções"), QString(), true);
    caixa(dir, y + 16, 45, tr("(+) Mora/Multa"), QString(), true);
    caixa(dir, y + 24, 45, tr("(+) Outros Acréscimos"), QString(), true);
    caixa(dir, y + 32, 45, tr("(=) Valor Cobrado"), QString(), true);
    y += alto;
    d.Box(0, y, w, 16);
    d.Label(1, y + 0.4, 30, tr("Pagador")).FontSize(5.5);
    const TEndereco &e = b.Sacado.Endereco;
    d.Label(1, y + 3, w - 2, b.Sacado.Nome + QStringLiteral(" - ") + b.Sacado.NumeroCPFCGC).FontSize(8);
    d.Label(1, y + 6.5, w - 2, e.Rua + (e.Bairro.isEmpty() ? QString() : QStringLiteral(" - ") + e.Bairro)).FontSize(8);
    d.Label(1, y + 10, w - 2, e.CEP + u' ' + e.Cidade + u'/' + e.Estado).FontSize(8);
    if (b.ComSacadoAvalista)
        d.Label(1, y + 13, w - 2,
                tr("Sacador/Avalista: ") + b.SacadoAvalista.Nome + QStringLiteral(" - ") + b.SacadoAvalista.NumeroCPFCGC)
            .FontSize(7);
    y += 16;
    if (ficha) {
        d.Label(w - 60, y + 0.5, 60, tr("Autenticação Mecânica - Ficha de Compensação")).FontSize(6).AlignRight();
        // Interleaved 2 of 5, 103 mm by 13 mm as the banks ask.
        d.Barcode(0, y + 1, 103, 13, Symbology::Interleaved2of5).Value(b.CodigoBarras());
    } else {
        d.Label(w - 60, y + 0.5, 60, tr("Autenticação Mecânica")).FontSize(6).AlignRight();
    }
}

std::unique_ptr<orvik::report::Report> monta(const TLayoutBoleto &b)
{
    using namespace orvik::report;
    auto r = std::make_unique<Report>(tr("Boleto ") + b.NumeroDocumento);
    r->Page.Margins = QMarginsF(8, 8, 8, 8);
    Band &d = r->Detail(270);
    desenhaParte(d, b, 0, false);
    d.HLine(118).Dashed();
    d.Label(0, 119, d.BandWidth(), tr("Corte na linha pontilhada")).FontSize(6).AlignRight();
    desenhaParte(d, b, 125, true);
    return r;
}

} // namespace

TLayoutBoleto::Arquivo TLayoutBoleto::GeraPdf(const QString &pasta) const
{
    Arquivo a;
    const QString nome = ::NomeArquivoValido(QStringLiteral("Boleto_") + NumeroDocumento + u'_' + digitos(NossoNumero)) +
                         QStringLiteral(".pdf");
    a.Caminho = QDir(pasta).filePath(QFileInfo(nome).fileName());
    monta(*this)->ExportPdf(a.Caminho);
    a.Instrucoes = LinhasInstrucao();
    return a;
}

bool TLayoutBoleto::Imprime(QWidget *owner, bool visualizar) const
{
    auto r = monta(*this);
    if (!visualizar)
        return r->Print(false);
    TF_Preview preview(owner);
    return preview.Execute(*r) != 0;
}

} // namespace receivables::boleto
