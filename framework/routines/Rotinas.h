#pragma once
// Pure text and number routines without database access: digits, filling and
// alignment for fixed-width printed text, accent folding, month names, decimal
// parsing, boleto and document check digits, SHA-1 and the 6-bit encoding.
// Routines that expect digits raise orvik::Error with the conversion message
// for a non-digit; nothing else raises.
#include <QByteArray>
#include <QChar>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <array>

// Text ------------------------------------------------------------------------

QString SomenteNumeros(const QString &Texto);
// Only the space character counts as a space in these three.
QString RemoveEspacosEsquerda(const QString &Texto);
QString RemoveEspacosDireita(const QString &Texto);
QString RemoveEspacos(const QString &Texto);
QString ReplicaCaractere(QChar Caractere, int Quantidade);
QString ReplicaTexto(const QString &Texto, int Quantidade);

// Filling: the number of characters added is Largura minus the length of Texto
// as passed (before trimming); a negative number adds nothing. Trimming removes
// leading and trailing spaces and control characters.
QString AlinhaDireita(const QString &Texto, int Largura);
QString AlinhaEsquerda(const QString &Texto, int Largura);
// As the Alinha* pair, with a trimmed text longer than Largura cut to its first Largura characters.
QString FormataDireita(const QString &Texto, int Largura);
QString FormataEsquerda(const QString &Texto, int Largura);
// (Largura - length) div 2 spaces, then the trimmed text; nothing on the right.
QString Centraliza(const QString &Texto, int Largura);
QString ZerosEsquerda(const QString &Texto, int Largura);

// Deletes Quantidade characters from the 1-based Posicao; out-of-range positions change nothing.
QString RemoveTrecho(const QString &Texto, int Posicao, int Quantidade);
QString RemoveAcentos(const QString &Texto);
// "Janeiro" ... "Dezembro"; empty outside 1 to 12.
QString NomeMes(int Mes);
// The digits of Texto as a 15-digit number with leading zeros.
QString FormataNumero15(const QString &Texto);
// Texto read as a number with decimal comma and thousands dots; Padrao when it does not convert.
double TextoParaValor(const QString &Texto, double Padrao);
// Valor rounded to Casas decimals, a half going to the even neighbour.
double ArredondaDecimais(quint8 Casas, double Valor);
// The same rounding under the name the tax and note forms call it by: despite
// the name it rounds (a half to the even neighbour), it does not cut.
double TruncaDecimais(quint8 Casas, double Valor);
// Year, month, day, hour, minute, second, millisecond.
void DecodificaDataHora(std::array<quint16, 7> &Partes, const QDateTime &DataHora);
QVariant SeNulo(const QVariant &Valor, const QVariant &Padrao);
// Full path of the library (or executable) file this code is linked into.
QString NomeModulo();

// Check digits ----------------------------------------------------------------

// General check digit (position 5) of a 44-digit boleto barcode; false for another length.
bool ValidaCodigoBarrasBoleto(const QString &Codigo);
// The three field check digits of a 47-digit typeable line, then the general
// check digit of the barcode it stands for, so that a mistyped value or due
// factor (which no field digit covers) is refused too; false for another length.
bool ValidaLinhaDigitavel(const QString &Linha);
// The 44-digit barcode of a 47-character typeable line: characters 1-3, 4,
// 33, 34-47, 5-9, 11-20 and 22-31.
QString LinhaDigitavelParaCodigoBarra(const QString &Linha);
// Up to 7 digits, weights 2,7,6,5,4,3,2; more digits raise an error.
QString DigitoModulo11Peso7(const QString &Numero);
// Weights 2..PesoMaximo from the right; RestoPuro returns the remainder itself.
QString DigitoModulo11(const QString &Numero, int PesoMaximo, bool RestoPuro);
// Modulo 10 (weights 2,1) or 11 (weights 2..9); non-digits are skipped; 0 for another modulus.
int DigitoModulo(const QString &Numero, int Modulo);
// A CPF (11 digits) or CNPJ (14 digits) whose two check digits match. Points,
// slash, hyphen and spaces are ignored; any other character, another count of
// digits or a number of one repeated digit is not valid.
bool CPFValido(const QString &Documento);
bool CNPJValido(const QString &Documento);

// Digest and encoding ---------------------------------------------------------

// SHA-1 of the text's UTF-8 bytes (20 bytes).
QByteArray Sha1Texto(const QString &Texto);
// 40 lower-case hexadecimal digits.
QString Sha1Hex(const QByteArray &Digest);
// 6 bits per symbol over the characters' 8-bit codes, no padding symbols.
QString Codifica64(const QString &Texto);
