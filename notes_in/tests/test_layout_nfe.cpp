// The NF-e text's lines: separators, empty and null values, carriage returns
// only, values that would split a field or a line, the block's accents, and
// the file and stored-copy headings.
#include "notes_in/LayoutNFe.h"

#include <gtest/gtest.h>

#include <QVariant>

using namespace orvik::notas_entrada;

namespace {

// Pins the exact text of the NF-e layout, from single records up to a whole note. The record
// builder is driven directly first, then MontaBlocoNFe on rows made in memory by small helpers
// that supply a note which assembles, so a test changes just the columns it is about. Expected
// strings include the separators, so a field added, dropped or moved shows up as a failure. The
// last test covers the choice of the number apart from the text.
TEST(LayoutNFeTest, RecordsOfABlock)
{
    BlocoNFe b;
    EXPECT_TRUE(b.Vazio());
    // Each value is closed by its own "|", which is how the blank, the null and the missing list
    // stay apart: " " gives "| |", the null QVariant gives "||", and "M" without values still ends
    // in one bar.
    b.Registro("A", {"3.10", "NFe123"})
        .Registro("C", {QString::fromUtf8("Frigorífico São João"), " ", QVariant(), "ISENTO"})
        .Registro("M")
        .Registro("E", {"Fazenda|Boa\rVista\nNova"});
    // A bar or line break inside a value becomes one space, so "Fazenda|Boa\rVista\nNova" stays a
    // single field. Left as it is, it would add a field and start false records.
    EXPECT_EQ(b.Texto().toStdString(), std::string("A|3.10|NFe123|\r"
                                                   "C|Frigorifico Sao Joao| ||ISENTO|\r"
                                                   "M|\r"
                                                   "E|Fazenda Boa Vista Nova|\r"));
    EXPECT_FALSE(b.Texto().contains(u'\n'));
}

TEST(LayoutNFeTest, FileAndStoredCopy)
{
    BlocoNFe um, dois;
    um.Registro("A", {"3.10", "NFe1"});
    dois.Registro("A", {"3.10", "NFe2"});
    // The heading counts the blocks and has its own carriage return. The blocks are joined with
    // nothing between them, because each already ends in one.
    EXPECT_EQ(ArquivoNFe({um.Texto(), dois.Texto()}).toStdString(),
              std::string("NOTA FISCAL|2|\rA|3.10|NFe1|\rA|3.10|NFe2|\r"));
    // The stored copy wraps a single block in the same heading, so its count is 1.
    EXPECT_EQ(CopiaNFe(um.Texto()).toStdString(), std::string("NOTA FISCAL|1|\rA|3.10|NFe1|\r"));
}

} // namespace

// One note's block, assembled from the rows its kind's queries deliver.
namespace {

// Turns a braced list of column and value pairs into a row, with the values held as QVariant so
// that text and numbers such as nNF 123 can be mixed.
LinhaNFe Linha(std::initializer_list<std::pair<QString, QVariant>> campos) { return LinhaNFe(campos); }

// The argument fills CPF_CNPJ_TRANS, which carries the record's tag together with its value. Its
// bar must therefore survive: "X04|12345678000195" comes out as the record X04, while a bar in an
// ordinary value becomes a space.
LinhaNFe Cabecalho(const QString &transportadora = "X04|12345678000195")
{
    // Two values here steer the layout rather than just fill it: TAG_E02_03 "03" makes the
    // recipient's document record E03, and the blank sequencial_local_entrega keeps record G out.
    // The recipient's name holds a bar on purpose, so that every block built from this header also
    // tests the replacement.
    return Linha({{"versao", "4.00"}, {"id", "NFe43261112345678000195550010000001231000000017"},
                  {"cUF", "43"}, {"cNF", "000000077"}, {"natOp", "1101 COMPRA"}, {"indPag", "0"},
                  {"mod", "55"}, {"serie", "1"}, {"nNF", 123}, {"dEmi", "2026-12-01"},
                  {"dSaiEnt", "2026-12-02"}, {"tpNF", "0"}, {"cMunFG", "4314902"}, {"tpImp", "1"},
                  {"tpEmis", "1"}, {"cDV", "7"}, {"tpAmb", "2"}, {"finNFe", "1"}, {"procEmi", "3"},
                  {"verProc", "1.0"}, {"xNome", QString::fromUtf8("Frigorífico Sul")}, {"xFant", " "},
                  {"IE", "0960012345"}, {"IEST", " "}, {"IM", " "}, {"CNAE", " "},
                  {"CNPJ", "12345678000195"}, {"xLgr", "Rua A"}, {"nro", "10"}, {"xCpl", " "},
                  {"xBairro", "Centro"}, {"cMun", "4314902"}, {"xMun", "Porto Alegre"}, {"UF", "RS"},
                  {"CEP", "90000000"}, {"cPais", "1058"}, {"xPais", "BRASIL"}, {"fone", "5133334444"},
                  {"xNomedest", QString::fromUtf8("João|Pecuarista")}, {"IEdest", "ISENTO"}, {"ISUF", " "},
                  {"TAG_E02_03", "03"}, {"CNPJdest", "12345678909"}, {"xLgrdest", "Estrada 5"},
                  {"nrodest", "0"}, {"xCpldest", " "}, {"xBairrodest", "Interior"}, {"cMundest", "4300406"},
                  {"xMundest", "Alegrete"}, {"UFdest", "RS"}, {"CEPdest", "97540000"}, {"cPaisdest", "1058"},
                  {"xPaisdest", "BRASIL"}, {"fonedest", " "}, {"vBC_ICMS", "0.00"}, {"vICMS", "0.00"},
                  {"vBCST_ICMS", "0.00"}, {"vST", "0.00"}, {"vProd", "5000.00"}, {"vFrete", "0.00"},
                  {"vSeg", "0.00"}, {"vDesc", "0.00"}, {"vII", "0.00"}, {"vIPI", "0.00"}, {"vPIS", "0.00"},
                  {"vCOFINS", "0.00"}, {"vOutro", "0.00"}, {"vNF", "5000.00"}, {"modFrete", "1"},
                  {"xNome_TRANS", "Transportes Lima"}, {"IE_TRANS", "ISENTO"}, {"xEnder_TRANS", "Rua B"},
                  {"UF_TRANS", "RS"}, {"xMun_TRANS", "Canoas"}, {"CPF_CNPJ_TRANS", transportadora},
                  {"placa", "ABC1234"}, {"UF_placa", "RS"}, {"RNTC", " "}, {"qVol", "10"}, {"esp", "CB"},
                  {"marca", " "}, {"nVol", " "}, {"pesoL", "4500.000"}, {"pesoB", "4500.000"},
                  {"nLacre", "L-9"}, {"sequencial_local_entrega", " "}, {"infAdFisco", "Obs"},
                  {"infCpl", "Funrural R$ 115,00 "}});
}

// The pis argument fills both CST_PIS and CST_CONFINS, so records Q and S move together. The ipi
// argument shows in the block only when tagO is "SIM". Amounts, bases and rates are filled
// whatever the situation, so a test sees which of them a record picks and not merely which are
// present.
LinhaNFe Item(const QString &cst = "40", const QString &pis = "07", const QString &tagO = "NAO",
                const QString &ipi = "52")
{
    return Linha({{"infAdProd", " "}, {"cProd", "1"}, {"cEAN", " "}, {"xProd", "BOI"}, {"NCM", "01029000"},
                  {"EX_TIPI", " "}, {"genero", "01"}, {"CFOP", "1101"}, {"uCom", "CB"}, {"qCom", "10.0000"},
                  {"vUnCom", "500.0000"}, {"vProd", "5000.00"}, {"cEANtrib", " "}, {"uTrib", "CB"},
                  {"qTrib", "10.0000"}, {"vUnTrib", "500.0000"}, {"vFrete", " "}, {"vSeg", " "}, {"vDesc", " "},
                  {"orig", "0"}, {"CST", cst}, {"modBC", "3"}, {"pRedBC", "10.00"}, {"vBC", "5000.00"},
                  {"pICMS", "12.00"}, {"vICMS", "600.00"}, {"modBCST", "4"}, {"pMVast", "0.00"},
                  {"pRedBCST", "0.00"}, {"vBCST", "0.00"}, {"pICMSST", "0.00"}, {"vICMSST", "0.00"},
                  {"CRIA_TAG_O", tagO}, {"clEnq", " "}, {"CNPJProd", " "}, {"cSelo", " "}, {"qSelo", " "},
                  {"cEnq", "999"}, {"CST_IPI", ipi}, {"vIPI", "0.00"}, {"vBCIPI", "0.00"}, {"pIPI", "0.00"},
                  {"CST_PIS", pis}, {"vBC_PIS", "5000.00"}, {"pPIS", "1.65"}, {"vPIS", "82.50"},
                  {"qBCProd", "10.0000"}, {"vAliqProd", "0.1000"}, {"CST_CONFINS", pis},
                  {"vBC_COFINS", "5000.00"}, {"pCOFINS", "7.60"}, {"vCOFINS", "380.00"},
                  {"qBCProd_COFINS", "10.0000"}, {"vAliqProd_COFINS", "0.2000"}});
}

// A block that could not be built is reported with its reason, then replaced by an empty string.
// The caller goes on and fails its own comparisons instead of reading an empty optional.
QString Bloco(const QString &tipo, const NotaNFe &n)
{
    QString motivo;
    const std::optional<QString> b = MontaBlocoNFe(tipo, n, &motivo);
    EXPECT_TRUE(b.has_value()) << motivo.toStdString();
    return b.value_or(QString());
}

// The number 123 stands both in the header's nNF and in numero, so a block built from this note
// does not show which of the two reaches record B.
NotaNFe Nota(const QList<LinhaNFe> &itens = {Item()})
{
    NotaNFe n;
    n.cabecalho = Cabecalho();
    n.itens = itens;
    n.numero = 123;
    return n;
}

TEST(LayoutNFeTest, WholeBlockOfAPurchaseNote)
{
    NotaNFe n = Nota();
    // The remarks are appended to infCpl in record Z. No separator is added: the space before
    // "Total" is the one that already ends "Funrural R$ 115,00 ".
    n.observacoes = QString::fromUtf8("Total NFP.: 5.000,00 Desdobramento");
    // Groups such as M, N, Q, S and W open with a record of their own that has no values, followed
    // by the record that holds the data. H carries the item's position counted from 1. Blank
    // amounts in I, such as freight and discount, keep their place as "| |", since a reader finds
    // fields by position.
    EXPECT_EQ(Bloco("FE", n).toStdString(),
              std::string("A|4.00|NFe43261112345678000195550010000001231000000017|\r"
                          "B|43|000000077|1101 COMPRA|0|55|1|123|2026-12-01|2026-12-02|0|4314902|1|1|7|2|1|3|1.0|\r"
                          "C|Frigorifico Sul| |0960012345| | | |\r"
                          "C02|12345678000195|\r"
                          "C05|Rua A|10| |Centro|4314902|Porto Alegre|RS|90000000|1058|BRASIL|5133334444|\r"
                          "E|Joao Pecuarista|ISENTO| |\r"
                          "E03|12345678909|\r"
                          "E05|Estrada 5|0| |Interior|4300406|Alegrete|RS|97540000|1058|BRASIL| |\r"
                          "H|1| |\r"
                          "I|1| |BOI|01029000| |01|1101|CB|10.0000|500.0000|5000.00| |CB|10.0000|500.0000| | | |\r"
                          "M|\rN|\rN06|0|40|\r"
                          "Q|\rQ04|07|\r"
                          "S|\rS04|07|\r"
                          "W|\r"
                          "W02|0.00|0.00|0.00|0.00|5000.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|5000.00|\r"
                          "X|1|\r"
                          "X03|Transportes Lima| |Rua B|RS|Canoas|\r"
                          "X04|12345678000195|\r"
                          "X18|ABC1234|RS| |\r"
                          "X26|10|CB| | |4500.000|4500.000|\r"
                          "Z|Obs|Funrural R$ 115,00 Total NFP.: 5.000,00 Desdobramento|\r"));
}

// Each case: kind, the item's situations, what the block must hold and must not.
TEST(LayoutNFeTest, RecordsByKindAndSituation)
{
    // Fragments in contem mostly start with "\r", which ties them to the start of a record, and
    // many run on to the next tag. "\rN06|0|40|\rQ|\r" thus also proves that nothing was written
    // between ICMS and PIS.
    struct Caso {
        const char *nome;
        QString tipo;
        LinhaNFe item;
        QString transportadora;
        QStringList contem;
        QStringList naoContem;
    };
    // The situation picks the record and its fields. For PIS, 01 gives Q02 with base and rate, 03
    // gives Q03 with quantity and value per unit, 07 gives Q04 with the code alone, and 99 gives
    // Q05 followed by Q07. The ICMS code is matched as a number but written as it came: "041"
    // selects N06 like 41 and stays "041". With IPI on, 50 writes O07 and O10, while 52 writes
    // O08.
    const QList<Caso> casos{
        {"pis 07: situation only, no R", "FE", Item("40", "07"), "X05| ", {"\rQ04|07|\rS|\rS04|07|\r"}, {"\rR|", "R02|"}},
        {"pis 99", "FE", Item("40", "99"), "X05| ",
         {"\rQ05|99|82.50|\rQ07|5000.00|1.65|\rR|82.50|\rR02|5000.00|1.65|\rS|\rS05|99|380.00|\rS07|5000.00|7.60|\r"},
         {}},
        {"pis 01", "FE", Item("40", "01"), "X05| ", {"\rQ02|01|5000.00|1.65|82.50|\rR|82.50|\r", "\rS02|01|5000.00|7.60|380.00|\r"}, {}},
        {"pis 03", "FE", Item("40", "03"), "X05| ", {"\rQ03|03|10.0000|0.1000|82.50|\r", "\rS03|03|10.0000|0.2000|380.00|\r"}, {}},
        {"no IPI recovery: ICMS straight to Q", "FE", Item("40", "07", "NAO"), "X05| ", {"\rN06|0|40|\rQ|\r"}, {"\rO|", "O07", "O08", "O10"}},
        {"IPI taxed", "FE", Item("40", "07", "SIM", "50"), "X05| ",
         {"\rN06|0|40|\rO| | | | |999|\rO07|50|0.00|\rO10|0.00|0.00|\rQ|\r"}, {"O08"}},
        {"IPI not taxed", "FE", Item("40", "07", "SIM", "52"), "X05| ", {"\rO| | | | |999|\rO08|52|\rQ|\r"}, {"O07", "O10"}},
        {"ICMS 00", "FE", Item("00"), "X05| ", {"\rN02|0|00|3|5000.00|12.00|600.00|\r"}, {}},
        {"ICMS 20", "FE", Item("20"), "X05| ", {"\rN04|0|20|3|10.00|5000.00|12.00|600.00|\r"}, {}},
        {"ICMS 41 as a number", "FE", Item("041"), "X05| ", {"\rN06|0|041|\r"}, {}},
        {"ICMS 60", "FE", Item("60"), "X05| ", {"\rN08|0|60|0.00|0.00|\r"}, {}},
        {"ICMS 90", "FE", Item("90"), "X05| ", {"\rN10|0|90|3|10.00|5000.00|12.00|600.00|4|0.00|0.00|0.00|0.00|0.00|\r"}, {}},
        {"FE without carrier", "FE", Item(), "X05| ", {"\rX05| |\rX18|"}, {"Y|", "X33"}},
        {"F without carrier, no titles", "F", Item(), "X05|", {"\rX05||\rX18|", "\rX33|L-9|\rY|\rY02|||||\rZ|"}, {"Y07", "G|"}},
        {"A without titles", "A", Item(), "X05|", {"\rY|\rY02|||||\rZ|"}, {"X33", "B13", "B14"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        NotaNFe n = Nota({c.item});
        // Replaces the carrier that the header helper put in. "X05| " yields "X05| |" and "X05|"
        // yields "X05||", so a blank document and an empty one remain different in the text.
        n.cabecalho.Define("CPF_CNPJ_TRANS", c.transportadora);
        const QString b = Bloco(c.tipo, n);
        for (const QString &s : c.contem)
            EXPECT_TRUE(b.contains(s)) << s.toStdString() << "\n" << b.toStdString();
        for (const QString &s : c.naoContem)
            EXPECT_FALSE(b.contains(s)) << s.toStdString();
        EXPECT_FALSE(b.contains(u'\n'));
        // The recipient's "|" did not split its field: E still holds three values.
        EXPECT_TRUE(b.contains("\rE|Joao Pecuarista|ISENTO| |\r"));
    }
}

TEST(LayoutNFeTest, ReferencedNotesTitlesAndDeliveryPlace)
{
    NotaNFe n = Nota();
    // The first row has an access key and becomes B13. The second has only spaces in refNFe, which
    // counts as no key, so it is written as B14 from its separate columns.
    n.referenciadas = {Linha({{"refNFe", "43261112345678000195550010000000991000000015"}}),
                       Linha({{"refNFe", "  "}, {"cUF", "43"}, {"AAMM", "2611"}, {"CNPJ", "12345678000195"},
                              {"mod", "01"}, {"serie", "1"}, {"nNF", "98"}})};
    // Y02 is written once, with the totals of the first row; the second row has no totals and does
    // not disturb them. Each row then adds its own Y07.
    n.titulos = {Linha({{"NFAT", "123"}, {"VORIG", "5000.00"}, {"VDESC", "0.00"}, {"VLIQ", "5000.00"},
                        {"NDUP", "123/1"}, {"DVENC", "2027-01-01"}, {"VDUP", "2500.00"}}),
                 Linha({{"NFAT", "123"}, {"NDUP", "123/2"}, {"DVENC", "2027-02-01"}, {"VDUP", "2500.00"}})};
    // The fragment runs up to "\rC|", so it fixes the place of the references as well: the last
    // thing before the issuer.
    const QString refs = "\rB13|43261112345678000195550010000000991000000015|\r"
                         "B14|43|2611|12345678000195|01|1|98|\rC|";
    const QString titulos = "\rY|\rY02|123|5000.00|0.00|5000.00|\rY07|123/1|2027-01-01|2500.00|\r"
                            "Y07|123/2|2027-02-01|2500.00|\rZ|";
    // Comparing contains with the kind checks both directions at once: A, DE and DS must have the
    // references, A and F the titles, and a kind outside each group must not have them. FE
    // therefore shows neither, although the note carries both.
    for (const QString tipo : {"A", "DE", "DS", "FE", "F"}) {
        SCOPED_TRACE(tipo.toStdString());
        const QString b = Bloco(tipo, n);
        EXPECT_EQ(b.contains(refs), tipo == u"A" || tipo == u"DE" || tipo == u"DS");
        EXPECT_EQ(b.contains(titulos), tipo == u"A" || tipo == u"F");
    }
    EXPECT_FALSE(Bloco("F", n).contains("\rG|"));
    // A filled delivery place turns on record G for kind F, between E05 and H. Only CNPJentr is
    // given, so the other fields of G come out empty: a column absent from the row does not stop
    // the block.
    n.cabecalho.Define("sequencial_local_entrega", "7");
    n.cabecalho.Define("CNPJentr", "98765432000110");
    EXPECT_TRUE(Bloco("F", n).contains("\rE05|Estrada 5|0| |Interior|4300406|Alegrete|RS|97540000|1058|BRASIL| |\r"
                                       "G|98765432000110||||||||\rH|1|"));
    // The same note as kind A ignores the delivery place.
    EXPECT_FALSE(Bloco("A", n).contains("\rG|"));
}

TEST(LayoutNFeTest, SituationOutsideTheTablesGivesNoBlock)
{
    // One code outside the ICMS table, two outside the PIS table and one blank. The second
    // argument of Item sets PIS and COFINS alike, and the message names the PIS column.
    for (const auto &[item, coluna] : {std::pair{Item("45"), "CST 45"}, std::pair{Item("40", "05"), "CST_PIS 05"},
                                       std::pair{Item("40", "50"), "CST_PIS 50"}, std::pair{Item(" "), "CST"}}) {
        QString motivo;
        // The first item is good and only the second is bad. One bad item is enough to refuse the
        // whole note, and the message gives its position counted from 1.
        EXPECT_FALSE(MontaBlocoNFe("FE", Nota({Item(), item}), &motivo).has_value()) << coluna;
        EXPECT_TRUE(motivo.startsWith(QString::fromLatin1(coluna))) << motivo.toStdString();
        EXPECT_TRUE(motivo.endsWith("(item 2)")) << motivo.toStdString();
    }
}

TEST(LayoutNFeTest, NumberWrittenInB)
{
    // Kind F in homologation numbers from the caller's first number, whatever is stored.
    EXPECT_EQ(NumeroNotaNFe("F", 7, 500, 2, 0), 500);
    // The position in the batch is added to the first number: 500 + 2 = 502. The stored 8 plays no
    // part.
    EXPECT_EQ(NumeroNotaNFe("F", 8, 500, 2, 2), 502);
    // Outside homologation the stored number stands, even though a first number was passed.
    EXPECT_EQ(NumeroNotaNFe("F", 7, 500, 1, 1), 7);
    // A first number of -1 means none was given, so homologation falls back to the stored number
    // too.
    EXPECT_EQ(NumeroNotaNFe("F", 7, -1, 2, 1), 7);
    EXPECT_EQ(NumeroNotaNFe("FE", 7, 500, 2, 1), 7);
}

} // namespace
