// The incoming note list as a user drives it: filters and row colours, the
// buttons a row allows, the group warning on show, a new note's defaults and
// number, the save rules on its post, and the settlement's hidden use with
// its print context.
#include "NotasJanelaSupport.h"

#include "framework/db/Errors.h"
#include "framework/report/RDprint.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/DBLookupComboBox.h"
#include "notes_in/ListaNotaEntrada.h"

#include <QRadioButton>
#include <QTest>

using namespace orvik;
using namespace notas_teste;

namespace {

// Exercises the entry-note list against rows written straight to the database. The tests of the
// visible window call abre() and then work through lista, whose MainTable is at once what the grid
// shows and what inserts and posts go through. The settlement test does without abre(): it creates
// its own form, so it also has to set the query parameters itself. cor() moves the cursor of
// MainTable, so code that relies on the current row must locate it again afterwards.
class ListaJanelaTest : public JanelaTest {
protected:
    // The font colour the grid gives the row of note `numero`.
    QColor cor(int numero)
    {
        // The cell takes its record number from the cursor, so the Locate has to come first. A
        // note missing from the current filter fails the expectation but does not stop the helper,
        // and the colour returned is then that of whatever row is current.
        Query &q = *lista->MainTable;
        EXPECT_TRUE(q.Locate("NOTA_ENTRADA", numero));
        CellDraw cell;
        cell.DataSet = &q;
        cell.RecNo = q.RecNo();
        cell.Column = lista->DBGrid1->Column(0);
        lista->DBGrid1DrawColumnCell(lista->DBGrid1, cell);
        return cell.TextColor;
    }
};

// The note numbers are the key plus 10, so key 3 is number 13. Each note differs from note 1 in
// what should move it to another filter or hide it.
TEST_F(ListaJanelaTest, FiltersColoursAndButtons)
{
    exec("INSERT INTO orvik_pec.especie_gado (id_especie_gado, descricao) VALUES (1, 'Boi')");
    nota(1, 1, 11, "NFE", "1");
    nota(2, 1, 12, "NFE", "1");
    // This cattle line is all that separates note 2 from note 1; it moves number 12 from the first
    // filter to RadioButton2.
    exec("INSERT INTO orvik_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado) "
         "VALUES (1, 2, 1)");
    nota(3, 1, 13, "NFE", "1");
    nota(4, 1, 14, "NFE", "1");
    // The two situations take 13 and 14 out of the first filter, where they would otherwise stand
    // beside 11 and 15.
    exec("UPDATE orvik_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = 3;"
         "UPDATE orvik_mat.nota_entrada SET situacao = 'R' WHERE sequencial_nota_entrada = 4");
    nota(5, 1, 15, "NFE", "1", "F", "2004-06-01");   // a shown list has no date floor
    nota(6, 2, 16, "NFE", "1");                      // another company

    // Created before abre() so that a message raised while the window opens is recorded; with the
    // ICMS group set there must be none.
    MessageScript script;
    abre();
    EXPECT_TRUE(script.shown().empty()) << script.texts().join('|').toStdString();
    EXPECT_EQ(lista->windowTitle(), "Nota Fiscal de Entrada");
    EXPECT_TRUE(lista->RadioButton1->isChecked());
    EXPECT_EQ(lista->DBLookupComboBox1->Text(), "( 01) Frigorífico Um");
    EXPECT_EQ(lista->tipo_nota, "NE");
    EXPECT_EQ(numeros(), QStringList({"11", "15"}));
    EXPECT_EQ(cor(11), QColor(0, 128, 0));
    EXPECT_TRUE(lista->B_Novo->isEnabled());
    EXPECT_TRUE(lista->SpeedButton2->isEnabled());
    EXPECT_TRUE(lista->B_Exclui->isEnabled());
    EXPECT_EQ(lista->MainTable->FieldByName("TOTAL_PRODUTOS").DisplayFormat, "###,###,##0.00");
    foto(*lista, "nota_entrada_lista");

    // What one filter must give: the numbers in grid order, the colour of the first of them, and
    // two button groups. `novo` covers B_Novo and its menu twin Novo1, `cancela` covers
    // SpeedButton2 and B_Exclui.
    struct Caso {
        QRadioButton *botao;
        QStringList numeros;
        QColor cor;
        bool novo, cancela;
    };
    // RadioButton1 is already checked on opening, so it comes last: by then both button groups
    // have been disabled along the way, and the case proves that they are enabled again.
    const Caso casos[] = {
        {lista->RadioButton2, {"12"}, QColor(0, 0, 255), false, true},
        {lista->RadioButton3, {"13"}, QColor(255, 0, 0), true, false},
        {lista->RbDenegadas, {"14"}, QColor(29, 158, 165), true, false},
        {lista->RadioButton1, {"11", "15"}, QColor(0, 128, 0), true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.botao->objectName().toStdString());
        // A radio button reacts only over its indicator and text, so the click goes near the left
        // edge; the centre of a wide button could miss both.
        QTest::mouseClick(c.botao, Qt::LeftButton, {}, QPoint(6, c.botao->height() / 2));
        EXPECT_EQ(numeros(), c.numeros);
        EXPECT_EQ(cor(c.numeros.first().toInt()), c.cor);
        EXPECT_EQ(lista->B_Novo->isEnabled(), c.novo);
        EXPECT_EQ(lista->Novo1->isEnabled(), c.novo);
        EXPECT_EQ(lista->SpeedButton2->isEnabled(), c.cancela);
        EXPECT_EQ(lista->B_Exclui->isEnabled(), c.cancela);
    }

    // The selected row reads white while the grid has the focus.
    lista->DBGrid1->setFocus();
    // Lets the pending focus events run before the cell is drawn.
    settle();
    CellDraw cell;
    cell.DataSet = lista->MainTable;
    cell.RecNo = 1;
    cell.Selected = true;
    lista->DBGrid1DrawColumnCell(lista->DBGrid1, cell);
    // The platform may refuse the focus to a test window, so the colour is checked only when the
    // grid really has it.
    if (lista->DBGrid1->hasFocus()) {
        EXPECT_EQ(cell.TextColor, QColor(Qt::white));
    }
}

TEST_F(ListaJanelaTest, MissingIcmsGroupWarnsOnShowAndTheListStays)
{
    // Cleared before abre(), because the warning belongs to the showing of the window.
    exec("UPDATE orvik_pec.parametros SET sequencial_grupo_icms = NULL");
    nota(1, 1, 11, "NFE", "1");
    MessageScript script;
    abre();
    // An assertion rather than an expectation, since the next lines index the first message.
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].caption, "Atenção");
    EXPECT_EQ(script.shown()[0].text,
              "Grupo de Icms não configurado nos parâmetros de Compra de Gado (Aba Faturamento) para a Empresa1.\n"
              "Para continuar faça a parametrização necessária.");
    EXPECT_EQ(numeros(), QStringList({"11"}));
}

// A new note's defaults, and its number by the numbering in force.
TEST_F(ListaJanelaTest, NewNoteDefaultsAndNumber)
{
    abre();
    Query &q = *lista->MainTable;
    // Insert alone fills the defaults checked below; nothing is posted, so the Cancel at the end
    // leaves no entry note to influence the numbering cases.
    q.Insert();
    EXPECT_EQ(q.FieldByName("TIPO_FRETE").AsString(), "F");
    EXPECT_EQ(q.FieldByName("CODIGO_INDICE").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "F");
    EXPECT_EQ(q.FieldByName("CONFERIDA").AsString(), "N");
    EXPECT_EQ(q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsInteger(), 10);
    EXPECT_EQ(q.FieldByName("ESPECIE").AsString(), "NFE");
    EXPECT_EQ(q.FieldByName("SERIE").AsString(), "1");
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("OBSERVACOES").AsString(), "Corpo");
    EXPECT_EQ(q.FieldByName("OBSERVACOES_ADICIONAIS").AsString(), "Adicional");
    EXPECT_EQ(q.FieldByName("ACERTO_PESSOA_JURIDICA").AsInteger(), 0);
    EXPECT_EQ(q.FieldByName("IMPRESSAO_BASE_ICMS").AsInteger(), 0);
    EXPECT_EQ(q.FieldByName("VALOR_TOTAL").AsFloat(), 0);
    EXPECT_FALSE(q.FieldByName("SENHA").IsNull());
    EXPECT_EQ(q.FieldByName("DATA_EMISSAO").AsDateTime().date(), QDate::currentDate());
    EXPECT_EQ(q.FieldByName("NOTA_ENTRADA").AsInteger(), 1);   // branch 2, no note yet
    q.Cancel();

    // The number of the plant's own series: the greatest of entry and outgoing notes, round millions skipped.
    const struct { long maior; long esperado; } casos[] = {{1999999, 2000001}, {1499999, 1500000}, {41, 42}};
    // After 1999999 comes 2000000, a round million, so 2000001 is expected; 1500000 is no multiple
    // of a million and is kept; 41 simply gives 42.
    for (const auto &c : casos) {
        // The cases run from a high number to a low one, so the previous outgoing note must go
        // first: 1999999 left in the table would still be the greatest when 41 is tried.
        exec("DELETE FROM orvik_mat.nota_saida");
        notaSaida(1, c.maior, "NFE", "1");
        q.Insert();
        EXPECT_EQ(q.FieldByName("NOTA_ENTRADA").AsFloat(), c.esperado) << c.maior;
        EXPECT_EQ(lista->num_nota, c.esperado);
        q.Cancel();
    }
}

// The save rules run on the list's post: a refusal shows its message, stores
// nothing and leaves the note in insert; a note that passes is written.
TEST_F(ListaJanelaTest, SaveRulesOnThePost)
{
    abre();
    Query &q = *lista->MainTable;
    // An empty `mensagem` marks a case that must be accepted. The lambdas change the record of `q`
    // at the time they are called, not when the table is built.
    const struct {
        const char *nome;
        std::function<void()> prepara;
        const char *mensagem;
    } casos[] = {
        {"categoria", [&] { q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetAsFloat(12); },
         "Categoria de Entrada informada não está ativa! "},
        {"fornecedor", [&] { q.FieldByName("ID_ENTIDADE").SetAsFloat(101); },
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"transportadora", [&] { q.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetAsFloat(2); },
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"transportadora 0", [&] { q.FieldByName("SEQUENCIAL_TRANSPORTADORA").SetAsFloat(0); }, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        q.Insert();
        // Supplier and entity are valid to begin with, and prepara() runs after them, so each case
        // spoils just one field; "fornecedor", for instance, replaces entity 100 with 101.
        q.FieldByName("CODIGO_FORNECEDOR").SetAsFloat(500);
        q.FieldByName("ID_ENTIDADE").SetAsFloat(100);
        c.prepara();
        MessageScript script;
        if (*c.mensagem) {
            EXPECT_THROW(q.Post(), AbortException);
            EXPECT_EQ(script.texts(), QStringList({c.mensagem}));
            // The refused note is still being inserted, so it has to be cancelled before the next
            // case can start its own.
            EXPECT_EQ(q.State(), DataSetState::Insert);
            q.Cancel();
        } else {
            q.Post();
            // The accepted note is written by ApplyUpdates inside a transaction, and the pending
            // changes are cleared by CommitUpdates only once the database has committed.
            database().StartTransaction();
            q.ApplyUpdates();
            database().Commit();
            q.CommitUpdates();
            EXPECT_TRUE(script.shown().empty());
        }
    }
    // Three refusals and one accepted note, with carrier 0 passing the carrier check, leave a
    // single row.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_mat.nota_entrada"), "1");
    // Reads as situation F, checked N, freight F and total 0.00. In SQL a null part makes the
    // whole concatenation null, so this also proves that the four columns were filled.
    EXPECT_EQ(scalar("SELECT situacao || conferida || tipo_frete || CAST(total_produtos AS text) "
                     "FROM orvik_mat.nota_entrada"),
              "FNF0.00");
}

// The settlement's hidden use: the design-time text with its 2005 floor, a
// WHERE appended after the outer select, the print context opened on the
// note, and the FUNRURAL flag of the printed note.
TEST_F(ListaJanelaTest, HiddenListOfTheSettlement)
{
    nota(1, 1, 11, "NFE", "1");
    nota(2, 1, 12, "NFE", "1", "F", "2004-12-31");
    // Note 1 gets four tax lines on a base of 1000: ICMS 120, IPI 50, FUNRURAL 15 and IRRF 10. The
    // distinct amounts show below which line each query picked.
    exec("INSERT INTO orvik_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES "
         "(1, 'ICMS', 1), (2, 'IPI', 1), (5, 'IRRF', 1), (6, 'INSS', 1), (7, 'FUNRURAL', 1) ON CONFLICT DO NOTHING;"
         "INSERT INTO orvik_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) "
         "VALUES (1.101, 'Compra', 'E', 'DE') ON CONFLICT DO NOTHING;"
         "INSERT INTO orvik_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
         "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, "
         "imposto_creditado) VALUES (1, 1, 1, 1, 1.101, 1000, 12, 120), (2, 1, 2, 1, 1.101, 1000, 5, 50), "
         "(3, 1, 7, 1, NULL, 1000, 1.5, 15), (4, 1, 5, 1, NULL, 1000, 1, 10);"
         "INSERT INTO orvik_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, "
         "codigo_natureza_operacao, observacao) VALUES (1, 1, 1.101, 'Diferido')");

    auto *oculta = CreateForm<TF_NotaEntrada>();
    // Frees the form on leaving the test, also when an exception cuts it short.
    struct Libera {
        TF_NotaEntrada *f;
        ~Libera() { f->Free(); }
    } libera{oculta};
    EXPECT_EQ(F_NotaEntrada, oculta);
    EXPECT_TRUE(oculta->MainTable->SQL.Text().contains("DATE '2005-01-01'"));

    oculta->Q_Parametros->Close();
    oculta->Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
    oculta->Q_Parametros->Open();
    EXPECT_EQ(oculta->Q_Parametros->FieldByName("Sequencial_Grupo_Icms").AsInteger(), 1);
    oculta->RDprint->setProperty("Tag", 0);
    oculta->numero_nota = 11;
    // These queries share one parameter name and stay open for the checks further down; the trace
    // names the one that fails to open.
    for (Query *q : {oculta->Q_Tributacao, oculta->Q_Acerto, oculta->Q_Icm, oculta->Q_Ipi, oculta->Q_Titulo_Pagar,
                     oculta->Q_TranspAvulsa, oculta->Q_ImpostoRenda, oculta->Q_Impressao_Nota}) {
        SCOPED_TRACE(q->objectName().toStdString());
        q->Close();
        q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(1);
        EXPECT_NO_THROW(q->Open());
    }
    oculta->Q_UFEmpresa->ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
    oculta->Q_UFEmpresa->Open();
    EXPECT_EQ(oculta->Q_UFEmpresa->FieldByName("UF").AsString(), "MS");
    oculta->Q_Empresa->Close();
    oculta->Q_Empresa->Open();
    EXPECT_TRUE(oculta->Q_Empresa->Locate("CODIGO_EMPRESA", 1));
    oculta->Q_GrupoICMS->ParamByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(1.101);
    oculta->Q_GrupoICMS->ParamByName("SEQUENCIAL_GRUPO_ICMS").SetAsFloat(1);
    oculta->Q_GrupoICMS->Open();
    EXPECT_EQ(oculta->Q_GrupoICMS->FieldByName("OBSERVACAO").AsString(), "Diferido");

    // Two of the four lines count here, ICMS first.
    EXPECT_EQ(oculta->Q_Tributacao->RecordCount(), 2);
    EXPECT_EQ(oculta->Q_Tributacao->FieldByName("TIPO_IMPOSTO").AsString(), "ICMS");
    // The operation nature stored as 1.101 reads "1.1" in this query, while the group lookup above
    // needs the full value.
    EXPECT_EQ(oculta->Q_Tributacao->FieldByName("NATUREZA_OPERACAO").AsString(), "1.1");
    EXPECT_EQ(oculta->Q_Icm->FieldByName("IMPOSTO_CREDITADO").AsFloat(), 120);
    EXPECT_EQ(oculta->Q_Ipi->FieldByName("IMPOSTO_CREDITADO").AsFloat(), 50);
    // FUNRURAL and IRRF are two stored lines but come back as columns of the same record.
    EXPECT_EQ(oculta->Q_ImpostoRenda->FieldByName("FUNRURAL").AsFloat(), 15);
    EXPECT_EQ(oculta->Q_ImpostoRenda->FieldByName("ALIQUOTA_FUNRURAL").AsFloat(), 1.5);
    EXPECT_EQ(oculta->Q_ImpostoRenda->FieldByName("IRRF").AsFloat(), 10);
    EXPECT_EQ(oculta->Q_TranspAvulsa->FieldByName("FRETE_CONTA").AsInteger(), 2);

    for (int sequencial : {1, 2}) {
        oculta->MainTable->Close();
        // Added on the first pass only: the text is kept between passes, and a second WHERE would
        // break the statement. The second pass just changes the parameter.
        if (sequencial == 1)
            oculta->MainTable->SQL.Add(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
        oculta->MainTable->ParamByName("codigo_empresa").SetAsFloat(1);
        oculta->MainTable->ParamByName("sequencial_nota_entrada").SetAsFloat(sequencial);
        oculta->MainTable->Open();
        // The note of 2004 is under the floor.
        EXPECT_EQ(oculta->MainTable->RecordCount(), sequencial == 1 ? 1 : 0) << sequencial;
    }

    // FUNRURAL on the printed note: the parameters' flag, else the rancher's own.
    exec("INSERT INTO orvik_pec.pecuarista (id_pecuarista, id_entidade, destaca_funrural) VALUES (1, 100, 0)");
    // The flag of the parameters wins even over a rancher's 0; with it off the rancher decides,
    // and a supplier without a rancher row (nullptr) gives 0. That case stays last because it
    // deletes the row the others update.
    const struct { int parametro; const char *pecuarista; int esperado; } casos[] = {
        {1, "0", 1}, {0, "1", 1}, {0, "0", 0}, {0, nullptr, 0}};
    for (const auto &c : casos) {
        exec(QString("UPDATE orvik_pec.parametros SET destaca_funrural_nota = %1").arg(c.parametro));
        if (c.pecuarista)
            exec(QString("UPDATE orvik_pec.pecuarista SET destaca_funrural = %1").arg(c.pecuarista));
        else
            exec("DELETE FROM orvik_pec.pecuarista");
        // Reopened so that the flag just updated is read; the company parameter set earlier still
        // applies.
        oculta->Q_Parametros->Close();
        oculta->Q_Parametros->Open();
        EXPECT_EQ(oculta->VerificaDestacaFunrural(), c.esperado) << c.parametro << (c.pecuarista ? c.pecuarista : "-");
    }
}

} // namespace
