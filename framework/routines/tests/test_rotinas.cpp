/*
 * Checks the general helper routines: text filling, number reading and rounding, check digits,
 * boleto codes, hashing and a 64-symbol encoding. Most tests are tables of an input and the result
 * wanted, and the text ones go through one shared comparer that labels a mismatch with the row's
 * name. The two boleto tests read the same pairs of barcode and typeable line, so a pair must stay
 * consistent in both forms. Nothing here needs a database or a window, and the tests do not depend
 * on each other's order.
 */
#include "framework/routines/Rotinas.h"

#include "framework/db/Errors.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The routine under test has already run when a row is built, so "got" holds its result and not
// its input.
struct TextCase {
    const char *name;
    QString got;
    QString want;
};

// A mismatch does not stop the loop, so one run reports all the wrong rows. An exception is
// different: it is thrown while the caller builds the list, before this function starts, and ends
// that test.
void expectTable(const std::vector<TextCase> &cases)
{
    for (const auto &c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(Rotinas, SpacesAndDigits)
{
    // Only the blank is stripped by the three trimming routines; tab and line feed stay. A
    // negative count for the two replicating routines acts like zero and gives empty text.
    expectTable({
        {"digits in order", SomenteNumeros("a1-2.3b 4"), "1234"},
        {"no digits", SomenteNumeros("abc"), ""},
        {"left spaces only", RemoveEspacosEsquerda("   ab "), "ab "},
        {"right spaces only", RemoveEspacosDireita("  ab   "), "  ab"},
        {"both sides", RemoveEspacos("  a b  "), "a b"},
        {"only the space counts", RemoveEspacos("\tab\n"), "\tab\n"},
        {"all spaces", RemoveEspacos("    "), ""},
        {"replicate char", ReplicaCaractere(u'-', 3), "---"},
        {"replicate char 0", ReplicaCaractere(u'-', 0), ""},
        {"replicate char negative", ReplicaCaractere(u'-', -2), ""},
        {"replicate text", ReplicaTexto("ab", 3), "ababab"},
        {"replicate text negative", ReplicaTexto("ab", -1), ""},
    });
}

TEST(Rotinas, FillingCountsTheTextAsPassed)
{
    // The fill is worked out from the length of the text as passed, and the text is trimmed
    // afterwards. ZerosEsquerda(" 12", 5) sees three characters, adds two zeros and then drops the
    // blank, so the result has four characters, "0012". Centraliza adds blanks on the left only,
    // half the free width rounded down: (8 - 3) / 2 gives 2 for "abc".
    expectTable({
        {"right align", AlinhaDireita("ab", 5), "   ab"},
        {"right align, leading space counts", AlinhaDireita(" ab", 5), "  ab"},
        {"right align never cuts", AlinhaDireita("abcdef", 4), "abcdef"},
        {"left align", AlinhaEsquerda("ab", 5), "ab   "},
        {"left align, trailing space counts", AlinhaEsquerda("ab ", 5), "ab  "},
        {"left align never cuts", AlinhaEsquerda("abcdef", 4), "abcdef"},
        {"format right cuts", FormataDireita("abcdef", 4), "abcd"},
        {"format left cuts", FormataEsquerda("abcdef", 4), "abcd"},
        {"format right pads", FormataDireita("ab", 4), "  ab"},
        {"format left pads", FormataEsquerda("ab", 4), "ab  "},
        {"format right trims before cutting", FormataDireita("  abcdef", 4), "abcd"},
        {"format with zero width", FormataEsquerda("abc", 0), ""},
        {"center", Centraliza("abc", 8), "  abc"},
        {"center odd remainder", Centraliza("ab", 5), " ab"},
        {"center too long", Centraliza("abcdef", 3), "abcdef"},
        {"zeros", ZerosEsquerda("123", 6), "000123"},
        {"zeros with spaces counted", ZerosEsquerda(" 12", 5), "0012"},
        {"zeros never cut", ZerosEsquerda("1234", 2), "1234"},
        {"trim takes control characters", AlinhaDireita("\tab", 4), " ab"},
    });
}

TEST(Rotinas, RemoveTrechoDeletesOneBasedRange)
{
    // Positions start at 1: position 2 with count 3 takes out "bcd" and leaves "aef". A start
    // outside the text changes nothing, while a count that runs over the end is cut to what is
    // there.
    expectTable({
        {"middle", RemoveTrecho("abcdef", 2, 3), "aef"},
        {"past the end", RemoveTrecho("abcdef", 5, 10), "abcd"},
        {"position 0", RemoveTrecho("abcdef", 0, 2), "abcdef"},
        {"position beyond", RemoveTrecho("abcdef", 7, 1), "abcdef"},
        {"count 0", RemoveTrecho("abcdef", 1, 0), "abcdef"},
    });
}

TEST(Rotinas, RemoveAcentosFollowsTheTable)
{
    // Each character gives exactly one character, so the length is kept: Æ becomes one A, and a
    // symbol without a letter becomes one blank. What the table does not list passes through,
    // which includes Ü and ü although the other accented forms of U are replaced.
    expectTable({
        {"common Portuguese", RemoveAcentos("Ação São João Pão"), "Acao Sao Joao Pao"},
        {"upper vowels", RemoveAcentos("ÀÁÂÃÄÅÆ ÈÉÊË ÌÍÎÏ ÒÓÔÕÖØ ÙÚÛ ÝŸ"), "AAAAAAA EEEE IIII OOOOOO UUU YY"},
        {"lower vowels", RemoveAcentos("àáâãäåæ èéêë ìíîï òóôõöø ùúû ýÿ"), "aaaaaaa eeee iiii oooooo uuu yy"},
        {"cedilla and tilde n", RemoveAcentos("ÇçÑñ"), "CcNn"},
        {"symbols to letters", RemoveAcentos("¦ª¢Ð¡§°ºµ¥ßƒŒœŠŽž²³"), "aacDIooouybfRSSZz23"},
        {"symbols to spaces", RemoveAcentos("a\"b'c©£¤¬±¶¼½¾¿Þ÷þ”†‡d"), "a b c                d"},
        {"not in table", RemoveAcentos("Üü×ð«»®¹\u00AD\u00A0š“"), "Üü×ð«»®¹\u00AD\u00A0š“"},
        {"empty", RemoveAcentos(""), ""},
    });
}

TEST(Rotinas, NomeMesAndFormataNumero15)
{
    const char *months[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                            "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(NomeMes(m), QString::fromUtf8(months[m - 1]));
    // A month outside 1 to 12 gives empty text instead of reading past the names.
    EXPECT_EQ(NomeMes(0), "");
    EXPECT_EQ(NomeMes(13), "");

    // The digits are collected first and then filled with zeros up to 15. Fifteen is a minimum
    // width, not a limit: 17 digits come back as 17.
    expectTable({
        {"dot and hyphen", FormataNumero15("123.456-"), "000000000123456"},
        {"separated digits", FormataNumero15("1.2-3.4-5.6"), "000000000123456"},
        {"no digits", FormataNumero15("abc"), "000000000000000"},
        {"leading zeros", FormataNumero15("000042"), "000000000000042"},
        {"fifteen digits", FormataNumero15("123456789012345"), "123456789012345"},
        {"more digits kept whole", FormataNumero15("12345678901234567"), "12345678901234567"},
    });
}

TEST(Rotinas, TextoParaValorReadsDecimalComma)
{
    // Points are taken as thousands separators and dropped, then the comma becomes the decimal
    // point, so "1.5" reads as 15 and "1.234,56" as 1234.56. The second argument is the answer for
    // text that is no number; here it is -1, so no row may use -1 as a real value. "inf" and "nan"
    // need their own rows because Qt's number conversion would accept them.
    const struct {
        const char *text;
        double want;
    } cases[] = {
        {"1.234,56", 1234.56}, {"12,5", 12.5},  {" 7 ", 7},          {"-3,25", -3.25}, {"1.5", 15},
        {"1.234.567", 1234567}, {"abc", -1},    {"", -1},            {"1,2,3", -1},    {"inf", -1},
        {"nan", -1},           {"12a", -1},     {"0x10", -1},        {"1,5e2", 150},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(TextoParaValor(QString::fromUtf8(c.text), -1), c.want) << c.text;
}

TEST(Rotinas, ArredondaDecimaisGoesToEvenOnHalves)
{
    // Values such as 0.125, 0.375 and 2.5 have an exact binary form, so they are true halves:
    // 0.125 * 100 is 12.5 and goes down to 12, while 37.5 goes up to 38. The sign does not change
    // the rule, as -2.5 gives -2.
    const struct {
        quint8 places;
        double value;
        double want;
    } cases[] = {
        {2, 0.125, 0.12},   {2, 0.375, 0.38},   {0, 2.5, 2},          {0, 3.5, 4},   {0, -2.5, -2},
        {1, 0.25, 0.2},     {2, 1234.5678, 1234.57}, {3, 1.0005, 1.0}, {0, 0.4999, 0},
        {2, 1.005, 1.0},    // 1.005 is stored just below the half
        {2, -0.125, -0.12}, {2, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(ArredondaDecimais(c.places, c.value), c.want) << int(c.places) << " " << c.value;
}

TEST(Rotinas, TruncaDecimaisRoundsHalvesToEven)
{
    // The tax and note forms compare and store values passed through it: a
    // third decimal above the half goes up, an exact half to the even cent.
    const struct {
        // Digits are not simply cut off, whatever the name suggests: 0.129 gives 0.13 and -1.239
        // gives -1.24, where cutting would leave 0.12 and -1.23. 1999.995 is 199999.5 cents and
        // goes to the even 200000, so the carry runs through to 2000.
        quint8 places;
        double value;
        double want;
    } cases[] = {
        {2, 0.129, 0.13},      {2, 0.125, 0.12},       {2, 0.135, 0.14},  {2, -1.239, -1.24},
        {2, 12.3449, 12.34},   {2, 1999.995, 2000.0},  {0, 2.5, 2},       {0, 7.5, 8},
        {3, 1.23456, 1.235},   {4, 0.00005, 0.0},      {2, 100.0, 100.0}, {2, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(TruncaDecimais(c.places, c.value), c.want) << int(c.places) << " " << c.value;
}

TEST(Rotinas, DecodificaDataHoraAndSeNulo)
{
    // The array is filled in the order year, month, day, hour, minute, second, millisecond.
    // Swapping two slots would still compile, as all seven have the same type, so the sample uses
    // a different number in each.
    std::array<quint16, 7> parts{};
    DecodificaDataHora(parts, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 123)));
    EXPECT_EQ(parts, (std::array<quint16, 7>{2024, 2, 29, 23, 59, 58, 123}));

    EXPECT_EQ(SeNulo(QVariant(), 5), QVariant(5));
    // A null that carries a type is replaced just like an invalid variant. Zero and empty text are
    // values and stay as they are.
    EXPECT_EQ(SeNulo(QVariant(QMetaType(QMetaType::Double)), 5), QVariant(5));
    EXPECT_EQ(SeNulo(0, 5), QVariant(0));
    EXPECT_EQ(SeNulo(QString(""), "x"), QVariant(QString("")));
}

TEST(Rotinas, NomeModuloIsTheFileOfThisCode)
{
    const QFileInfo fi(NomeModulo());
    EXPECT_TRUE(fi.isAbsolute());
    EXPECT_TRUE(fi.exists());
    // This is the name of the test program itself, so renaming the build target means changing it
    // here too.
    EXPECT_EQ(fi.fileName(), "test_routines");
}

// Barcodes and their typeable lines built from the published layout.
const struct {
    // The first pair shows the mapping. The barcode 0019 1 9250 0000012345 + 25 free digits has
    // its general check digit at index 4. The line splits the free digits 5 + 10 + 10 over three
    // fields, each closed by its own digit: 001900000 9, 0123456700 4, 0000010218 6. The general
    // digit 1, at index 32, the due factor 9250 and the value follow.
    const char *barcode;
    const char *line;
} boletos[] = {
    {"00191925000000123450000001234567000000010218", "00190000090123456700400000102186192500000012345"},
    {"23791100000001500751234512345678901234567890", "23791234541234567890312345678903110000000150075"},
    {"34191999900000001001570000012300000123450000", "34191570070001230000001234500005199990000000100"},
};

TEST(Rotinas, BoletoBarcodeCheckDigit)
{
    for (const auto &b : boletos) {
        const QString code = b.barcode;
        EXPECT_TRUE(ValidaCodigoBarrasBoleto(code)) << b.barcode;
        // All nine other digits are tried in the check position, so a routine that accepts more
        // than one digit for the same code is noticed.
        for (char16_t d = u'0'; d <= u'9'; ++d) {
            if (d == code[4])
                continue;
            QString wrong = code;
            wrong[4] = d;
            EXPECT_FALSE(ValidaCodigoBarrasBoleto(wrong)) << b.barcode << " with check digit " << char(d);
        }
        // A changed digit of the bank code is caught as well.
        QString otherBank = code;
        // The digit moves by one and stays a digit: 9 steps down to 8, because stepping up would
        // leave the digits and raise a conversion error instead of the false expected here.
        otherBank[0] = otherBank[0] == u'9' ? u'8' : QChar(otherBank[0].unicode() + 1);
        EXPECT_FALSE(ValidaCodigoBarrasBoleto(otherBank)) << b.barcode;
    }
    // A wrong length is answered with false, while a letter in a code of the right length throws.
    // Callers have to handle both outcomes.
    EXPECT_FALSE(ValidaCodigoBarrasBoleto(QString(boletos[0].barcode).left(43)));
    EXPECT_FALSE(ValidaCodigoBarrasBoleto(QString(boletos[0].barcode) + "0"));
    QString letter = boletos[0].barcode;
    letter[10] = u'x';
    EXPECT_THROW(ValidaCodigoBarrasBoleto(letter), orvik::Error);
}

TEST(Rotinas, TypeableLineFieldAndGeneralDigits)
{
    for (const auto &b : boletos) {
        const QString line = b.line;
        EXPECT_TRUE(ValidaLinhaDigitavel(line)) << b.line;
        // The conversion has to drop the three field digits and move the general digit from index
        // 32 back to index 4, so equality with the barcode covers the whole rearrangement.
        EXPECT_EQ(LinhaDigitavelParaCodigoBarra(line), QString(b.barcode));
        // A change in each field or its digit is caught, and so is one in the
        // general digit, the due factor or the value, which only the
        // barcode's general digit covers.
        for (int pos : {3, 9, 15, 20, 25, 31, 32, 34, 44, 46}) {
            QString wrong = line;
            // Adds one and wraps 9 to 0, so the character is certain to change and still be a
            // digit.
            wrong[pos] = QChar(u'0' + (wrong[pos].unicode() - u'0' + 1) % 10);
            EXPECT_FALSE(ValidaLinhaDigitavel(wrong)) << b.line << " changed at " << pos;
        }
    }
    EXPECT_FALSE(ValidaLinhaDigitavel(QString(boletos[0].line).left(46)));
    QString letter = boletos[0].line;
    letter[2] = u'a';
    // A try block is used instead of EXPECT_THROW because the message text is checked too. It
    // quotes the single character 'a', not the whole line. The explicit failure covers a call that
    // returns normally.
    try {
        ValidaLinhaDigitavel(letter);
        ADD_FAILURE() << "no conversion error";
    } catch (const orvik::Error &e) {
        EXPECT_EQ(e.Message(), "'a' não é um valor inteiro válido");
    }
}

TEST(Rotinas, CpfAndCnpjCheckDigits)
{
    // Points, hyphen and slash are ignored before the digits are counted, but a letter makes the
    // number invalid. For 529982247 the weights 10 down to 2 add up to 295, the remainder by 11 is
    // 9, and 11 - 9 gives the first digit 2. The row of zeros passes the sums just like the
    // repeated ones, so both need a rule of their own.
    struct Caso {
        const char *documento;
        bool cpf, cnpj;
    } const casos[] = {
        {"52998224725", true, false},
        {"529.982.247-25", true, false},
        {"529.982.247-24", false, false},  // second digit
        {"529.982.247-15", false, false},  // first digit
        {"5299822472", false, false},      // ten digits
        {"529982247250", false, false},
        {"11111111111", false, false},     // one repeated digit passes the sums
        {"529a8224725", false, false},
        {"11.222.333/0001-81", false, true},
        {"11222333000181", false, true},
        {"11.222.333/0001-82", false, false},
        {"11.222.333/0001-71", false, false},
        {"00000000000000", false, false},
        {"", false, false},
        {"   ", false, false},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(CPFValido(QString::fromLatin1(c.documento)), c.cpf) << c.documento;
        EXPECT_EQ(CNPJValido(QString::fromLatin1(c.documento)), c.cnpj) << c.documento;
    }
}

TEST(Rotinas, Modulo11Digits)
{
    // Worked for "123": padded to 0000123, the sum is 1*4 + 2*3 + 3*2 = 16, the remainder by 11 is
    // 5, and 11 - 5 gives 6. Remainders 0 and 1 would give 11 and 10, which are not one digit, so
    // both give 0. The second argument of DigitoModulo11 is the highest weight before it starts
    // again at 2; the CPF needs 10 and 11 so that its weights do not repeat. Passing true returns
    // the remainder unchanged.
    expectTable({
        // weights 2,7,6,5,4,3,2 on the number padded to 7
        {"peso7 one", DigitoModulo11Peso7("1"), "9"},
        {"peso7 padded", DigitoModulo11Peso7("123"), "6"},
        {"peso7 seven digits", DigitoModulo11Peso7("1234567"), "4"},
        {"peso7 remainder 0", DigitoModulo11Peso7("0"), "0"},
        {"peso7 remainder 1", DigitoModulo11Peso7("6"), "0"},
        {"peso7 remainder 10", DigitoModulo11Peso7("5"), "1"},
        // CNPJ 11.222.333/0001-81 and CPF 529.982.247-25
        {"cnpj first", DigitoModulo11("112223330001", 9, false), "8"},
        {"cnpj second", DigitoModulo11("1122233300018", 9, false), "1"},
        {"cpf first", DigitoModulo11("529982247", 10, false), "2"},
        {"cpf second", DigitoModulo11("5299822472", 11, false), "5"},
        {"remainder itself", DigitoModulo11("112223330001", 9, true), "3"},
        {"remainder 10 itself", DigitoModulo11("5", 9, true), "10"},
        {"remainder 1 gives 0", DigitoModulo11("6", 9, false), "0"},
        {"empty", DigitoModulo11("", 9, false), "0"},
    });
    // Blanks at the ends are dropped before padding. Eight digits throw, as there are just seven
    // weights.
    EXPECT_EQ(DigitoModulo11Peso7(" 12 "), DigitoModulo11Peso7("12"));
    EXPECT_THROW(DigitoModulo11Peso7("12345678"), orvik::Error);
    EXPECT_THROW(DigitoModulo11Peso7("12a"), orvik::Error);
    EXPECT_THROW(DigitoModulo11("12.3", 9, false), orvik::Error);
}

TEST(Rotinas, DigitoModuloSkipsNonDigits)
{
    const struct {
        const char *number;
        int modulus;
        int want;
    } cases[] = {
        {"7992739871", 10, 3},      // the well-known Luhn example
        {"799-273.9871", 10, 3},    // separators are skipped
        {"001900000", 10, 9},       // first field of a typeable line
        {"0", 10, 0},
        {"112223330001", 11, 8},    // weights 2..9 as for the CNPJ
        {"6", 11, 0},               // remainder 1
        {"0", 11, 0},               // remainder 0
        {"5", 11, 1},
        {"", 11, 0},
        {"123", 7, 0},              // other moduli give 0
        {"123", 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DigitoModulo(c.number, c.modulus), c.want) << c.number << " mod " << c.modulus;
}

TEST(Rotinas, Sha1OfUtf8Bytes)
{
    const struct {
        const char *text;
        const char *hex;
    } cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"ç", "fe1fc9532144e4348375b2f4f70a835c42980164"},
    };
    for (const auto &c : cases) {
        // The digest is 20 raw bytes; Sha1Hex turns it into lower-case hex. The "ç" row fixes the
        // encoding, since that letter is two bytes in UTF-8 but one in Latin-1.
        const QByteArray digest = Sha1Texto(QString::fromUtf8(c.text));
        EXPECT_EQ(digest.size(), 20);
        EXPECT_EQ(Sha1Hex(digest), c.hex) << c.text;
    }
}

TEST(Rotinas, Codifica64SixBitsPerSymbol)
{
    // "A" is 01000001: its first six bits are 16, and the last two, filled with zeros, are 16
    // again, hence "GG". Value 0 is written "0" and value 63 "/".
    expectTable({
        {"empty", Codifica64(""), ""},
        {"one char, zero-filled", Codifica64("A"), "GG"},      // 010000 01|0000
        {"three chars", Codifica64(QString::fromLatin1("\xff\xff\xff")), "////"},
        {"three zero bits", Codifica64(QString(3, QChar(0))), "0000"},
    });
    // The number of symbols is the bits divided by six, rounded up, without padding characters: 4
    // characters are 32 bits and take 6 symbols. Forty is the length of a SHA-1 in hex, the form
    // encoded at the end of this test.
    const struct {
        int chars;
        int symbols;
    } lengths[] = {{1, 2}, {2, 3}, {3, 4}, {4, 6}, {40, 54}};
    for (const auto &l : lengths)
        EXPECT_EQ(Codifica64(QString(l.chars, u'z')).size(), l.symbols) << l.chars;
    // Not the standard Base64 order.
    EXPECT_NE(Codifica64("Man"), "TWFu");
    // Distinct inputs stay distinct.
    EXPECT_NE(Codifica64(Sha1Hex(Sha1Texto("a"))), Codifica64(Sha1Hex(Sha1Texto("b"))));
}

} // namespace
