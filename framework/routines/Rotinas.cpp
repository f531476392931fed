/*
 * Cleans, pads and converts text for printing, and computes and verifies check digits. The padding
 * functions share two rules: the fill is counted on the text as passed, and a negative fill adds
 * nothing. The check digit functions walk a number from right to left with cycling weights and
 * reduce the sum by a modulus; they differ in the weights and in what the special remainders give.
 * Typeable line validation builds on the barcode conversion and validation, and both document
 * validators share one helper. Apart from an accent table built on first use, no state is kept
 * between calls.
 */
#include "framework/routines/Rotinas.h"

#include "framework/db/Errors.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <cmath>
#include <dlfcn.h>

namespace {

// Trim as the printed-text routines expect: spaces and control characters, not
// other Unicode blanks (a no-break space is content).
QString trimControl(const QString &s)
{
    // The range [b, e) shrinks from both ends; the b < e tests stop a text made only of blanks
    // from being read outside its bounds.
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 0x20)
        --e;
    return s.mid(b, e - b);
}

[[noreturn]] void conversionError(const QString &value)
{
    throw orvik::Error(QCoreApplication::translate("Rotinas", "'%1' não é um valor inteiro válido").arg(value));
}

// Accepts ASCII digits only, and raises an error that names the single offending character, not
// the whole text. The index must lie within the text.
int digitAt(const QString &s, qsizetype index)
{
    const QChar c = s.at(index);
    if (c < u'0' || c > u'9')
        conversionError(QString(c));
    return c.unicode() - u'0';
}

QString spaces(int n) { return n > 0 ? QString(n, u' ') : QString(); }

} // namespace

QString SomenteNumeros(const QString &Texto)
{
    QString out;
    for (QChar c : Texto)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

QString RemoveEspacosEsquerda(const QString &Texto)
{
    qsizetype i = 0;
    while (i < Texto.size() && Texto.at(i) == u' ')
        ++i;
    return Texto.mid(i);
}

QString RemoveEspacosDireita(const QString &Texto)
{
    qsizetype n = Texto.size();
    while (n > 0 && Texto.at(n - 1) == u' ')
        --n;
    return Texto.left(n);
}

QString RemoveEspacos(const QString &Texto) { return RemoveEspacosDireita(RemoveEspacosEsquerda(Texto)); }

QString ReplicaCaractere(QChar Caractere, int Quantidade)
{
    return Quantidade > 0 ? QString(Quantidade, Caractere) : QString();
}

QString ReplicaTexto(const QString &Texto, int Quantidade)
{
    return Quantidade > 0 ? Texto.repeated(Quantidade) : QString();
}

QString AlinhaDireita(const QString &Texto, int Largura)
{
    // The fill uses the untrimmed length: "ab " at width 5 gets two spaces in front and comes out
    // as "  ab", four characters.
    return spaces(Largura - int(Texto.size())) + trimControl(Texto);
}

QString AlinhaEsquerda(const QString &Texto, int Largura)
{
    return trimControl(Texto) + spaces(Largura - int(Texto.size()));
}

QString FormataDireita(const QString &Texto, int Largura)
{
    // QString::left returns the whole text for a negative count, so the width is held at zero or
    // above; a negative width then yields an empty text.
    return spaces(Largura - int(Texto.size())) + trimControl(Texto).left(qMax(Largura, 0));
}

QString FormataEsquerda(const QString &Texto, int Largura)
{
    return trimControl(Texto).left(qMax(Largura, 0)) + spaces(Largura - int(Texto.size()));
}

QString Centraliza(const QString &Texto, int Largura)
{
    // The integer division drops the odd space: "abc" at width 10 leaves 7, so 3 spaces go in
    // front.
    return spaces((Largura - int(Texto.size())) / 2) + trimControl(Texto);
}

QString ZerosEsquerda(const QString &Texto, int Largura)
{
    return ReplicaCaractere(u'0', Largura - int(Texto.size())) + trimControl(Texto);
}

QString RemoveTrecho(const QString &Texto, int Posicao, int Quantidade)
{
    // QString::remove counts a negative index from the end, so without this test position 0 would
    // delete the last character. A Quantidade reaching past the end just removes up to the end.
    if (Posicao < 1 || Posicao > Texto.size() || Quantidade <= 0)
        return Texto;
    QString out = Texto;
    return out.remove(Posicao - 1, Quantidade);
}

QString RemoveAcentos(const QString &Texto)
{
    // Built once, on the first call, as a map from each accented character or symbol to its
    // replacement.
    static const QHash<char16_t, QChar> table = [] {
        QHash<char16_t, QChar> t;
        const std::pair<QChar, const char16_t *> rows[] = {
            {u'A', u"ÀÁÂÃÄÅÆ"}, {u'a', u"¦ªàáâãäåæ"}, {u'C', u"Ç"},      {u'c', u"¢ç"},
            {u'D', u"Ð"},       {u'E', u"ÈÉÊË"},      {u'e', u"èéêë"},   {u'I', u"¡ÌÍÎÏ"},
            {u'i', u"ìíîï"},    {u'N', u"Ñ"},         {u'n', u"ñ"},      {u'O', u"ÒÓÔÕÖØ"},
            {u'o', u"§°ºòóôõöø"}, {u'U', u"ÙÚÛ"},     {u'u', u"µùúû"},   {u'Y', u"ÝŸ"},
            {u'y', u"¥ýÿ"},     {u'b', u"ß"},         {u'f', u"ƒ"},      {u'R', u"Œ"},
            {u'S', u"œŠ"},      {u'Z', u"Ž"},         {u'z', u"ž"},      {u'2', u"²"},
            {u'3', u"³"},       {u' ', u"\"'©£¤¬±¶¼½¾¿Þ÷þ”†‡"},
        };
        for (const auto &[to, from] : rows)
            for (const char16_t *p = from; *p; ++p)
                t.insert(*p, to);
        return t;
    }();
    QString out = Texto;
    // Each character is replaced by exactly one other, or by itself when the table lacks it, so
    // the text keeps its length and column positions stay put.
    for (QChar &c : out)
        c = table.value(c.unicode(), c);
    return out;
}

QString NomeMes(int Mes)
{
    static const char *const names[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    if (Mes < 1 || Mes > 12)
        return {};
    return QCoreApplication::translate("Rotinas", names[Mes - 1]);
}

QString FormataNumero15(const QString &Texto)
{
    // Kept as digits rather than a floating-point value so long numbers keep every digit.
    QString digits = SomenteNumeros(Texto);
    // Stopping one short of the end keeps a last zero, so "000" becomes "0". The size is signed:
    // for an empty text the limit is -1, the loop does not run, and the result is fifteen zeros.
    qsizetype lead = 0;
    while (lead < digits.size() - 1 && digits.at(lead) == u'0')
        ++lead;
    digits = digits.mid(lead);
    return ReplicaCaractere(u'0', 15 - int(digits.size())) + digits;
}

double TextoParaValor(const QString &Texto, double Padrao)
{
    // The plant's decimal separator is the comma; dots are thousands separators.
    QString t = trimControl(Texto);
    // Dots must go before the comma turns into a dot, or the decimal point would be deleted too:
    // "1.234,5" becomes "1234,5" and then "1234.5".
    t.remove(u'.');
    if (t.isEmpty() || t.count(u',') > 1)
        return Padrao;
    for (QChar c : t)
        if (!(c.isDigit() && c.unicode() < 0x80) && c != u',' && c != u'-' && c != u'+' && c != u'e' && c != u'E')
            return Padrao;
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : Padrao;
}

double ArredondaDecimais(quint8 Casas, double Valor)
{
    const double p = static_cast<float>(std::pow(10.0, Casas));
    // nearbyint follows the current rounding mode, which by default sends halves to the even
    // neighbour: 0.25 at one decimal scales to 2.5, rounds to 2 and returns 0.2.
    return std::nearbyint(Valor * p) / p;
}

double TruncaDecimais(quint8 Casas, double Valor)
{
    return ArredondaDecimais(Casas, Valor);
}

void DecodificaDataHora(std::array<quint16, 7> &Partes, const QDateTime &DataHora)
{
    const QDate d = DataHora.date();
    const QTime t = DataHora.time();
    Partes = {quint16(d.year()),   quint16(d.month()),  quint16(d.day()),  quint16(t.hour()),
              quint16(t.minute()), quint16(t.second()), quint16(t.msec())};
}

QVariant SeNulo(const QVariant &Valor, const QVariant &Padrao)
{
    // Only a missing value is replaced; a zero passes through unchanged.
    return !Valor.isValid() || Valor.isNull() ? Padrao : Valor;
}

QString NomeModulo()
{
    Dl_info info{};
    // dladdr finds the file that holds this function's own address, so inside a shared library the
    // answer is the library and not the program that loaded it.
    if (dladdr(reinterpret_cast<void *>(&NomeModulo), &info) && info.dli_fname && *info.dli_fname) {
        const QFileInfo fi(QString::fromLocal8Bit(info.dli_fname));
        if (fi.exists())
            return fi.absoluteFilePath();
    }
    // The main executable may be reported by its bare name.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

bool ValidaCodigoBarrasBoleto(const QString &Codigo)
{
    if (Codigo.size() != 44)
        return false;
    int sum = 0, weight = 2;
    // The check digit at index 4 is skipped before the weight advances, so the weights 2 to 9 run
    // unbroken over the other 43 digits.
    for (qsizetype i = 43; i >= 0; --i) {
        if (i == 4)
            continue;
        sum += digitAt(Codigo, i) * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int r = sum % 11;
    // Subtracting remainders 0 and 1 from 11 would give 11 and 10, which are not single digits, so
    // they become 1. A remainder of 4 gives 7.
    const int dv = (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
    return dv == digitAt(Codigo, 4);
}

bool ValidaLinhaDigitavel(const QString &Linha)
{
    if (Linha.size() != 47)
        return false;
    // {first position, check digit position}, 0-based.
    const std::pair<int, int> fields[] = {{0, 9}, {10, 20}, {21, 31}};
    bool ok = true;
    for (const auto &[first, check] : fields) {
        int sum = 0, weight = 2;
        // Weights alternate 2, 1 from the right of each field, and a two-digit product counts as
        // the sum of its digits: 7 * 2 = 14 adds 5. A sum of 23 asks for check digit 7, a sum of
        // 30 for 0.
        for (int i = check - 1; i >= first; --i) {
            int p = digitAt(Linha, i) * weight;
            sum += p > 9 ? p / 10 + p % 10 : p;
            weight = weight == 2 ? 1 : 2;
        }
        const int dv = sum % 10 == 0 ? 0 : 10 - sum % 10;
        ok = ok && dv == digitAt(Linha, check);
    }
    // The barcode is built and checked only after the three fields pass.
    return ok && ValidaCodigoBarrasBoleto(LinhaDigitavelParaCodigoBarra(Linha));
}

QString LinhaDigitavelParaCodigoBarra(const QString &Linha)
{
    // The three field check digits at indexes 9, 20 and 31 are left out, which takes 47 characters
    // down to 44. The length is not tested here; ValidaLinhaDigitavel does that before calling.
    return Linha.mid(0, 3) + Linha.mid(3, 1) + Linha.mid(32, 1) + Linha.mid(33, 14) + Linha.mid(4, 5) +
           Linha.mid(10, 10) + Linha.mid(21, 10);
}

QString DigitoModulo11Peso7(const QString &Numero)
{
    QString n = ZerosEsquerda(Numero, 7);
    // Surrounding spaces count in ZerosEsquerda's width; make up the missing zeros.
    if (n.size() < 7)
        n = ReplicaCaractere(u'0', 7 - int(n.size())) + n;
    if (n.size() > 7)
        throw orvik::Error(QCoreApplication::translate("Rotinas", "Número com mais de 7 dígitos: %1").arg(Numero));
    // Read from the right, these are 2 to 7 and then 2 again. For "1", padded to "0000001", the
    // sum is 2 and the digit is 11 - 2 = 9.
    static const int weights[] = {2, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += digitAt(n, i) * weights[i];
    const int r = sum % 11;
    return QString::number(r <= 1 ? 0 : 11 - r);
}

// For "123" with PesoMaximo 9 the sum is 3*2 + 2*3 + 1*4 = 16 and the remainder 5, so the result
// is "6", or "5" with RestoPuro. The pure remainder can be "10", two characters long. An empty
// number gives "0".
QString DigitoModulo11(const QString &Numero, int PesoMaximo, bool RestoPuro)
{
    int sum = 0, weight = 2;
    for (qsizetype i = Numero.size() - 1; i >= 0; --i) {
        sum += digitAt(Numero, i) * weight;
        weight = weight < PesoMaximo ? weight + 1 : 2;
    }
    const int r = sum % 11;
    if (RestoPuro)
        return QString::number(r);
    return QString::number(r > 1 ? 11 - r : 0);
}

int DigitoModulo(const QString &Numero, int Modulo)
{
    int sum = 0, weight = 2;
    for (qsizetype i = Numero.size() - 1; i >= 0; --i) {
        const QChar c = Numero.at(i);
        // A skipped character does not advance the weight, so punctuation leaves the result
        // unchanged.
        if (c < u'0' || c > u'9')
            continue;
        const int product = (c.unicode() - u'0') * weight;
        if (Modulo == 10) {
            sum += product / 10 + product % 10;
            weight = weight + 1 > 2 ? 1 : weight + 1;
        } else if (Modulo == 11) {
            sum += product;
            weight = weight + 1 > 9 ? 2 : weight + 1;
        } else {
            ++weight;
        }
    }
    // For a modulus other than 10 or 11 the sum stays 0, so this test also prevents a division by
    // a zero Modulo. "124" sums to 12 in modulo 10 and gives 8; in modulo 11 it sums to 18 and
    // gives 4.
    const int r = sum > 0 ? sum % Modulo : 0;
    if (r == 0)
        return 0;
    if (Modulo == 10)
        return 10 - r;
    if (Modulo == 11)
        return r == 1 ? 0 : 11 - r;
    return 0;
}

namespace {

// The document's digits when it has exactly `tamanho` of them and only the
// usual separators besides; empty otherwise.
QString digitosDocumento(const QString &documento, int tamanho)
{
    QString d;
    for (QChar c : documento) {
        if (c.isDigit() && c.unicode() < 128)
            d += c;
        else if (c != u'.' && c != u'-' && c != u'/' && c != u' ')
            return {};
    }
    // The size is compared first, so d[0] is read only when there are digits. Repeated digits need
    // their own test because a number such as eleven ones has matching check digits.
    if (d.size() != tamanho || d.count(d[0]) == tamanho)
        return {};
    return d;
}

// Weights 2 upwards from the right (reset to 2 after `pesoMaximo`); 0 for a remainder below 2.
QChar digitoDocumento(const QString &numero, int pesoMaximo)
{
    int sum = 0, weight = 2;
    for (qsizetype i = numero.size() - 1; i >= 0; --i) {
        sum += numero[i].digitValue() * weight;
        weight = weight < pesoMaximo ? weight + 1 : 2;
    }
    const int r = sum % 11;
    return QChar(u'0' + (r < 2 ? 0 : 11 - r));
}

// The second check digit is computed over the base plus the first one, so the order matters. For
// the CPF base 123456789 the sum 210 leaves 1, giving 0; with that 0 appended the sum 255 leaves
// 2, giving 9, so the number must end in "09".
bool documentoValido(const QString &documento, int tamanho, int pesoMaximo)
{
    const QString d = digitosDocumento(documento, tamanho);
    if (d.isEmpty())
        return false;
    const QString base = d.left(tamanho - 2);
    const QChar primeiro = digitoDocumento(base, pesoMaximo);
    return d[tamanho - 2] == primeiro && d[tamanho - 1] == digitoDocumento(base + primeiro, pesoMaximo);
}

} // namespace

// With a maximum weight of 11 the weights never restart over a CPF's 9 or 10 digits; a CNPJ is
// longer and restarts after 9.
bool CPFValido(const QString &Documento) { return documentoValido(Documento, 11, 11); }

bool CNPJValido(const QString &Documento) { return documentoValido(Documento, 14, 9); }

QByteArray Sha1Texto(const QString &Texto)
{
    return QCryptographicHash::hash(Texto.toUtf8(), QCryptographicHash::Sha1);
}

QString Sha1Hex(const QByteArray &Digest) { return QString::fromLatin1(Digest.toHex()); }

QString Codifica64(const QString &Texto)
{
    // The system's own symbol order; stored hashes depend on it, so it never changes.
    static const char alphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";
    QString out;
    quint32 buffer = 0;
    int bits = 0;
    for (char byte : Texto.toLatin1()) {
        buffer = (buffer << 8) | quint8(byte);
        bits += 8;
        // Emits symbols while six bits are available, high bits first; 0, 2 or 4 bits remain for
        // the next byte.
        while (bits >= 6) {
            bits -= 6;
            out += QLatin1Char(alphabet[(buffer >> bits) & 0x3F]);
        }
        buffer &= (1u << bits) - 1;
    }
    // Leftover bits are filled with zeros on the right. "A" is 01000001: 010000 gives "G", and the
    // remaining 01 becomes 010000, "G" again.
    if (bits > 0)
        out += QLatin1Char(alphabet[(buffer << (6 - bits)) & 0x3F]);
    return out;
}
