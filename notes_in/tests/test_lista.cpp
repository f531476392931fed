// The list statement: filters, the hidden list's date floor, the joins that
// drop notes, and a caller's appended condition.
#include "NotasTestSupport.h"

#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "notes_in/ListaNotaEntrada.h"

using namespace orvik;
using namespace orvik::notas_entrada;

namespace {

// Runs the list statement on seeded notes and compares the numbers it returns. The helper builds
// the statement with or without the date floor, puts the filter in place of its marker, adds a
// caller's condition if there is one, and returns the numbers as one string. The test seeds a note
// for each reason to be listed or left out, so a number too many or too few points to the rule
// that broke.
class ListaTest : public notas_teste::NotasTest {
protected:
    // Numbers listed for company 1, in number order.
    QString listados(bool piso, const QString &filtro, const QString &anexo = {})
    {
        Query q;
        q.SQL.Assign(SqlListaNotaEntrada(piso));
        SubstituiTextoSQL(&q, "/*FILTRO*/", filtro);
        if (!anexo.isEmpty())
            q.SQL.Add(anexo);
        q.ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
        // This parameter exists only once the appended text is part of the statement, so it is
        // bound only then. The value 2 is the note numbered 12.
        if (!anexo.isEmpty())
            q.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(2);
        q.Open();
        QStringList numeros;
        for (q.First(); !q.Eof(); q.Next())
            numeros << q.FieldByName("NOTA_ENTRADA").AsString();
        // The sort is by text, which equals number order only while all seeded numbers have two
        // digits.
        numeros.sort();
        return numeros.join(',');
    }
};

TEST_F(ListaTest, FiltersFloorAndAppendedCondition)
{
    exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi')");
    nota(1, 1, 11, "NFE", "1");                                     // service
    nota(2, 1, 12, "NFE", "1");                                     // automatic
    // This link to a cattle species is what moves note 2 from the service filter to the automatic
    // one.
    exec("INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado) "
         "VALUES (1, 2, 1)");
    nota(3, 1, 13, "NFE", "1");
    exec("UPDATE orvik_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = 3");
    nota(4, 1, 14, "NFE", "1");
    exec("UPDATE orvik_mat.nota_entrada SET situacao = 'R' WHERE sequencial_nota_entrada = 4");
    nota(5, 1, 15, "NFE", "1", "F", "2004-12-31");                  // before the floor
    nota(6, 1, 16, "NFE", "1", "E");                                // origin E is listed
    nota(7, 1, 17, "NFE", "1", "D");                                // origin D is not
    nota(8, 1, 18, "NFE", "1");
    // Notes 8 and 9 each lose one reference that the statement joins on, so 18 and 19 appear in
    // none of the expected lists.
    exec("UPDATE orvik_mat.nota_entrada SET codigo_indice = NULL WHERE sequencial_nota_entrada = 8");
    nota(9, 1, 19, "NFE", "1");
    exec("UPDATE orvik_mat.nota_entrada SET sequencial_categoria_entrada = NULL WHERE sequencial_nota_entrada = 9");
    nota(10, 2, 20, "NFE", "1");                                    // other company

    // The floor removes only 15, issued on 2004-12-31. Without it the service list is 11, 15 and
    // 16.
    const struct { bool piso; FiltroNota filtro; const char *esperado; } casos[] = {
        {false, FiltroNota::Servico, "11,15,16"},
        {true, FiltroNota::Servico, "11,16"},
        {false, FiltroNota::Automatica, "12"},
        {false, FiltroNota::Canceladas, "13"},
        {false, FiltroNota::Denegadas, "14"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(listados(c.piso, CondicaoFiltro(c.filtro)), c.esperado) << int(c.filtro) << " " << c.piso;

    // A settlement caller appends its condition after the outer select.
    EXPECT_EQ(listados(true, CondicaoFiltro(FiltroNota::Automatica),
                       " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
              "12");
    // With an empty filter the marker is replaced by nothing and the appended condition alone
    // selects the note.
    EXPECT_EQ(listados(true, QString(), " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"), "12");
}

} // namespace
