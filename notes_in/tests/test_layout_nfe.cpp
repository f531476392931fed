// The NF-e text's lines: separators, empty and null values, carriage returns
// only, values that would split a field or a line, the block's accents, and
// the file and stored-copy headings.
#include "notes_in/LayoutNFe.h"

#include <gtest/gtest.h>

#include <QVariant>

using namespace orvik::notas_entrada;

namespace {

TEST(LayoutNFeTest, RecordsOfABlock)
{
    BlocoNFe b;
    EXPECT_TRUE(b.Vazio());
    b.Registro("A", {"3.10", "NFe123"})
        .Registro("C", {QString::fromUtf8("Frigorífico São João"), " ", QVariant(), "ISENTO"})
        .Registro("M")
        .Registro("E", {"Fazenda|Boa\rVista\nNova"});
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
    EXPECT_EQ(ArquivoNFe({um.Texto(), dois.Texto()}).toStdString(),
              std::string("NOTA FISCAL|2|\rA|3.10|NFe1|\rA|3.10|NFe2|\r"));
    EXPECT_EQ(CopiaNFe(um.Texto()).toStdString(), std::string("NOTA FISCAL|1|\rA|3.10|NFe1|\r"));
}

} // namespace
