// The receivable title list as its callers drive it: the opening rules (key,
// status table, own titles, required joins), the panel's search and sort, the
// defaults of a new title, and the list's lifecycle (scratch key 33).
#include "TituloReceberFixture.h"

#include "framework/db/Errors.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/U_EntryGrid2.h"
#include "framework/report/Report.h"
#include "framework/routines/U_Sistema.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"
#include "receivables/boleto/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/titles/TituloReceberRelatorio.h"
#include "receivables/titles/U_Titulo_Receber_Inconsistencias.h"

#include <QFile>
#include <QRegularExpression>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace orvik;
using receivables::testing::TituloReceberTest;

namespace {

// Opens the title list as a given user with Entra, asks for titles through AbreTitulos or the
// search panel, and compares the keys with Chaves or the fields of Q_Titulo_Receber. Carteira
// supplies a small portfolio whose titles differ in due date, settlement, company and account, so
// a wrong filter shows up as a wrong key. Parameters and rights that a test needs are mostly
// written before the list is opened or queried again, since a change in the tables is not seen
// until then. LoteBoletos builds on this class for the batch of boletos.
class ListaTitulosReceber : public TituloReceberTest {
protected:
    // Open and overdue, settled and not, of company 1; one of a company the
    // buyer may not use; one without an account (not listed).
    void Carteira()
    {
        // Due date and settlement are crossed: 1 is open and not due, 2 open and overdue, 3
        // settled with a future due date, 4 settled with a past one. 5 and 6 must stay out of all
        // lists, so their keys appear in no expected result.
        Titulo(1, 1, "500-1", hoje.addDays(10));
        Titulo(2, 1, "500-2", hoje.addDays(-10));
        Titulo(3, 1, "600-1", hoje.addDays(10), "data_baixa = CURRENT_DATE, valor_recebido = 100");
        Titulo(4, 1, "600-2", hoje.addDays(-10), "data_baixa = CURRENT_DATE, valor_recebido = 100");
        Titulo(5, 3, "700-1", hoje.addDays(10));
        Titulo(6, 1, "800-1", hoje.addDays(10), "codigo_empenho = NULL");
    }
};

// Tries all eight combinations of the three status flags, then the key and company arguments,
// which come first in AbreTitulos and mean no restriction when 0.
TEST_F(ListaTitulosReceber, StatusFlagsChooseTheListedTitles)
{
    Carteira();
    TF_Titulo_Receber_Novo &l = Entra();
    struct Caso {
        const char *aberto, *liquidado, *vencido;
        QList<qint64> chaves;
    };
    // The flags are not a plain union. Settled with overdue gives 2 and 4, so title 3, settled but
    // not past its date, drops out, although settled alone lists it. Open with overdue gives 1 and
    // 2. With no flag at all the result is the same as with all three.
    const Caso casos[] = {
        {"S", "N", "N", {1}},          {"S", "S", "N", {1, 3, 4}}, {"S", "N", "S", {1, 2}},
        {"N", "S", "N", {3, 4}},       {"N", "S", "S", {2, 4}},    {"N", "N", "S", {2}},
        {"S", "S", "S", {1, 2, 3, 4}}, {"N", "N", "N", {1, 2, 3, 4}},
    };
    for (const Caso &c : casos) {
        l.AbreTitulos(0, 0, c.aberto, c.liquidado, c.vencido);
        EXPECT_EQ(Chaves(), c.chaves) << c.aberto << c.liquidado << c.vencido;
    }
    // A key lists that title whatever its status; a company filter narrows.
    l.AbreTitulos(4, 0, "S", "S", "S");
    // The same flags without a key would list 1 to 4, so it is the key that leaves title 4 alone.
    EXPECT_EQ(Chaves(), QList<qint64>{4});
    // The texts the statement writes keep their accents.
    EXPECT_EQ(l.Q_Titulo_Receber->FieldByName("GERADO").AsString(), "Não");
    exec("UPDATE orvik_fin.titulo_receber SET situacao_aprovacao = 'N' WHERE sequencial_titulo_receber = 4");
    // The approval status was changed behind the list's back; its description appears only after
    // the query is opened again.
    l.AbreTitulos(4, 0, "S", "S", "S");
    EXPECT_EQ(l.Q_Titulo_Receber->FieldByName("DESCRICAO_SITUACAO_APROVACAO").AsString(), "Aguardando Aprovação");
    // No title of the portfolio belongs to company 2, so the company filter leaves nothing.
    l.AbreTitulos(0, 2, "S", "S", "S");
    EXPECT_TRUE(Chaves().isEmpty());
}

TEST_F(ListaTitulosReceber, KeyMinusOneListsNothingAndTakesTheNewTitleWithItsDefaults)
{
    Carteira();
    exec("UPDATE orvik.config_orvik SET moeda_nacional = 1");
    TF_Titulo_Receber_Novo &l = Entra();
    // Three "N" flags on their own list all four titles, as the status table shows, so the empty
    // result is the work of key -1.
    l.AbreTitulos(-1, 0, "N", "N", "N");
    EXPECT_TRUE(l.Q_Titulo_Receber->IsEmpty());

    Query &q = *l.Q_Titulo_Receber;
    // The defaults are filled in by the insert itself, before any field is typed or anything is
    // posted.
    q.Insert();
    // The key is already drawn at this point, and CHAVE has to carry the same number, because the
    // list identifies its rows by it.
    EXPECT_GT(q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger(), 0);
    EXPECT_EQ(q.FieldByName("CHAVE").AsInteger(), q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger());
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA_LOCAL").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "D");
    EXPECT_EQ(q.FieldByName("MANUAL").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("SITUACAO_APROVACAO").AsString(), "P");
    EXPECT_EQ(q.FieldByName("DESCRICAO_SITUACAO_APROVACAO").AsString(), "Pendente");
    EXPECT_EQ(q.FieldByName("NUMERO_TITULO_BANCO").AsString(), ".");
    EXPECT_EQ(q.FieldByName("DATA_EMISSAO").AsDate(), hoje);
    EXPECT_EQ(q.FieldByName("CODIGO_INDICE").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("CIFRA_MOEDA_NACIONAL").AsString(), "R$");
    // The greatest species code as text: "NF" after "DUP".
    EXPECT_EQ(q.FieldByName("CODIGO_ESPECIE").AsString(), "NF");
    EXPECT_EQ(q.FieldByName("DESCRICAO_ESPECIE_TITULO").AsString(), "Nota Fiscal");
    // The list was empty, so the one record counted is the new row, still unsaved.
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST_F(ListaTitulosReceber, AUserWithoutTheRightToSeeAllSeesOnlyHisOwnTitles)
{
    Carteira();
    exec("UPDATE orvik_fin.titulo_receber SET usuario_criacao = 'gerente' WHERE sequencial_titulo_receber = 2");
    // Grants the company, so that ownership is the one thing that can hide a title from this user.
    exec("INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES ('gerente', 1)");
    TF_Titulo_Receber_Novo &l = Entra("gerente", "gerente123");   // no employee row
    l.AbreTitulos(0, 0, "S", "S", "S");
    EXPECT_EQ(Chaves(), QList<qint64>{2});
    l.CB_Vencidos->SetChecked(true);   // title 2 is overdue
    // The panel has to keep the same limit as AbreTitulos: "500" also begins the number of title
    // 1, yet title 2 is the one that comes back.
    l.Word_Search->SetText("500");
    l.ComboBox2->SetItemIndex(l.ComboBox2->findText("Iniciado"));
    l.B_Pesquisa->Click();
    EXPECT_EQ(Chaves(), QList<qint64>{2});

    // The second way to lose the right: the employee row exists but says 0. The buyer then loses
    // title 2, which was handed to 'gerente' above, and keeps 1, 3 and 4.
    exec("UPDATE orvik_rh.funcionario SET visualizar_titulo_receber = 0");
    Entra().AbreTitulos(0, 0, "S", "S", "S");   // the buyer's row denies it too
    EXPECT_EQ(Chaves(), (QList<qint64>{1, 3, 4}));
}

TEST_F(ListaTitulosReceber, PanelSearchBindsTheTypedValueAsItsFieldWants)
{
    Carteira();
    exec("UPDATE orvik_fin.titulo_receber SET valor = 250, sequencial_bordero = NULL WHERE sequencial_titulo_receber = 2");
    TF_Titulo_Receber_Novo &l = Entra();
    // With settled and overdue ticked as well, titles 1 to 4 are all within reach, so what is
    // missing from a result was excluded by the search value.
    l.CB_Liquidados->SetChecked(true);
    l.CB_Vencidos->SetChecked(true);
    // Makes one search the way a user would. The change handler runs between choosing the field
    // and choosing the operator, so the operator is looked up in the list as it stands for that
    // field.
    auto busca = [&](const char *campo, const char *operador, const QString &texto) {
        l.ComboBox1->SetItemIndex(l.ComboBox1->findText(QString::fromUtf8(campo)));
        l.ComboBox1Change(l.ComboBox1);
        l.ComboBox2->SetItemIndex(l.ComboBox2->findText(QString::fromUtf8(operador)));
        l.Word_Search->SetText(texto);
        l.B_Pesquisa->Click();
        return Chaves();
    };
    // "Finalizado" matches the end of the number: "-2" finds 500-2 and 600-2.
    EXPECT_EQ(busca("Numero Titulo", "Finalizado", "-2"), (QList<qint64>{2, 4}));
    // Compared as a number: title 2 was raised to 250 and the others are at 100.
    EXPECT_EQ(busca("Valor", ">", "150"), QList<qint64>{2});
    EXPECT_EQ(busca("Chave", "<=", "2"), (QList<qint64>{1, 2}));
    l.RB_Identico->setChecked(true);
    // The same text is searched twice with different case choices: it finds all four titles with
    // RB_Identico and none with RB_Maiusculas.
    EXPECT_EQ(busca("Nome Fantasia Cliente", "Contendo", "entra"), (QList<qint64>{1, 2, 3, 4}));
    l.RB_Maiusculas->setChecked(true);
    EXPECT_TRUE(busca("Nome Fantasia Cliente", "Contendo", "entra").isEmpty());
    // Only the numbers of "Borderô" and "No. Ordem Venda" fall back to 0.
    EXPECT_TRUE(busca("Borderô", "=", "abc").isEmpty());
    EXPECT_THROW(busca("Chave", "=", "abc"), std::exception);
    // Neither day 32 nor month 13 exists, so the text cannot be turned into a date and the search
    // throws.
    EXPECT_THROW(busca("Data Vencimento", "=", "32/13/2020"), std::exception);
}

TEST_F(ListaTitulosReceber, TheGridsSortOrderOrdersTheNextSearch)
{
    // Chosen to produce ties: 2 and 3 share the number "A", 1 and 2 share the value 10. One column
    // alone therefore cannot settle the order.
    Titulo(1, 1, "B", hoje.addDays(1), "valor = 10");
    Titulo(2, 1, "A", hoje.addDays(2), "valor = 10");
    Titulo(3, 1, "A", hoje.addDays(3), "valor = 30");
    TF_Titulo_Receber_Novo &l = Entra();
    // Walks the query in its own order, because here the sequence is what is tested. It leaves the
    // cursor at the end.
    auto chaves = [&] {
        QList<qint64> out;
        Query &q = *l.Q_Titulo_Receber;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName("CHAVE").AsInteger();
        return out;
    };
    l.B_Pesquisa->Click();
    EXPECT_EQ(chaves(), (QList<qint64>{1, 2, 3}));   // by due date

    // Setting the sort on the column does not reorder the rows yet; the search that follows turns
    // it into the order text.
    l.view_TituloReceber->ColumnByFieldName("NUMERO_TITULO")->SetSortOrder(SortOrder::Descending);
    l.B_Pesquisa->Click();
    EXPECT_EQ(l.OrdenacaoCxGrid, "NUMERO_TITULO DESC ");
    // "B" comes first in descending order. The other two tie on "A", so their sequence is not
    // fixed and is left out of the check.
    EXPECT_EQ(chaves().first(), 1);
    // Takes the grid's own sort away, so the order set by hand below is not replaced by the
    // column's at the next search.
    l.view_TituloReceber->ColumnByFieldName("NUMERO_TITULO")->SetSortOrder(SortOrder::None);

    // Two sorted columns order by both, the first sorted first.
    l.OrdenacaoCxGrid = TF_Titulo_Receber_Novo::MontaOrdenacao({{"NUMERO_TITULO", false}, {"VALOR", true}});
    EXPECT_EQ(l.OrdenacaoCxGrid, "NUMERO_TITULO ASC,VALOR DESC ");
    l.B_Pesquisa->Click();
    // By number, "A" comes before "B"; within "A" the value 30 comes before 10. That gives 3, 2,
    // 1, the reverse of the order by due date.
    EXPECT_EQ(chaves(), (QList<qint64>{3, 2, 1}));
    // A statement that lost its marker gets it back, its own order cut.
    l.Q_Titulo_Receber->Close();
    l.Q_Titulo_Receber->SQL.SetText(l.Q_Titulo_Receber->SQL.Text().replace("/*ORDENACAO*/", ""));
    // Opening is what repairs the statement. Had the order been lost, the rows would not come as
    // 3, 2, 1 again.
    l.Q_Titulo_Receber->Open();
    EXPECT_EQ(chaves(), (QList<qint64>{3, 2, 1}));
}

TEST_F(ListaTitulosReceber, OneStatusBoxStaysTicked)
{
    TF_Titulo_Receber_Novo &l = Entra();
    // The state is set first and the handler is then called by hand, so the handler sees the box
    // already unticked and ticks the other one.
    l.CB_Abertos->SetChecked(false);
    l.CB_Abertos->OnClick(l.CB_Abertos);
    EXPECT_TRUE(l.CB_Liquidados->Checked());
    l.CB_Liquidados->SetChecked(false);
    l.CB_Liquidados->OnClick(l.CB_Liquidados);
    EXPECT_TRUE(l.CB_Abertos->Checked());
}

TEST_F(ListaTitulosReceber, ClosingWithANoteLinksTheInstalmentsOfScratchKey33)
{
    Carteira();
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida) VALUES (90, 1, 1234)");
    // Title 2 is linked to the note beforehand, to show that closing does not link it a second
    // time.
    exec("INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
         "VALUES (2, 90)");
    TF_Titulo_Receber_Novo &l = Entra();
    InsereClausulaIn(33, 1);
    InsereClausulaIn(33, 2);
    InsereClausulaIn(33, 999);   // no such title
    // The list links on closing only what these two fields name: note 90, and with 0 no order.
    l.vSeqNotaSaida = 90;
    l.vSeqPedido = 0;
    // Freeing the list is the step under test. The pointer is cleared at once, so nothing later
    // reaches the destroyed form.
    lista->Free();
    lista = nullptr;
    // Title 1 gains a link, title 2 keeps its single one, and 999 leaves no trace. The missing
    // order is NULL in the table and is shown as "-", because a NULL would otherwise drop the
    // whole piece from string_agg.
    EXPECT_EQ(scalar("SELECT string_agg(sequencial_titulo_receber || ':' || COALESCE(CAST(sequencial_pedido AS "
                     "text), '-'), ',' ORDER BY sequencial_titulo_receber) FROM orvik_fin.relacionamento_titulo_receber "
                     "WHERE sequencial_nota_saida = 90"),
              "1:-,2:-");
}

TEST_F(ListaTitulosReceber, PictureOfTheList)
{
    Carteira();
    TF_Titulo_Receber_Novo &l = Entra();
    // A fixed size keeps the picture the same from run to run.
    l.resize(1280, 600);
    l.show();
    l.B_Pesquisa->Click();
    orvik::testing::SavePicture(&l, "receivables-lista");
    EXPECT_EQ(l.view_TituloReceber->Band(1)->Caption(), "Boleto");
}

TEST_F(ListaTitulosReceber, SelectionCommandsMarkEveryListedTitle)
{
    Carteira();
    TF_Titulo_Receber_Novo &l = Entra();
    l.AbreTitulos(0, 0, "S", "S", "S");
    // Turns the marks into one text such as "1=1 2=0". Sorting makes it independent of the list's
    // order.
    auto marcas = [&] {
        QStringList out;
        Query &q = *l.Q_Titulo_Receber;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName("CHAVE").AsString() + "=" + q.FieldByName("check").AsString();
        out.sort();
        return out.join(' ').toStdString();
    };
    MessageScript mensagens;   // no check of the save runs for a mark
    l.b_SelecionarTodos->Click();
    EXPECT_EQ(marcas(), "1=1 2=1 3=1 4=1");
    EXPECT_TRUE(l.vSelecao);
    ASSERT_TRUE(l.Q_Titulo_Receber->Locate("CHAVE", 1, 0));
    // Unmarks title 1 alone, so the marks are mixed. Inverting then has to give 1 for title 1 and
    // 0 for the others, which neither marking nor clearing all could produce.
    l.Q_Titulo_Receber->Edit();
    l.Q_Titulo_Receber->FieldByName("check").SetAsInteger(0);
    l.Q_Titulo_Receber->Post();
    l.b_InverterSelecao->Click();
    EXPECT_EQ(marcas(), "1=1 2=0 3=0 4=0");
    l.b_DesmarcarTodos->Click();
    EXPECT_EQ(marcas(), "1=0 2=0 3=0 4=0");
    // Covers all commands above: marking edits rows of the list, but must not set off the messages
    // of a real save.
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(ListaTitulosReceber, ExportWritesTheListedTitlesAsCommaSeparatedText)
{
    Carteira();
    // The customer's name contains both a comma and quotation marks, the two characters that force
    // quoting in the file.
    exec("UPDATE orvik_fin.titulo_receber SET valor = 1234.5 WHERE sequencial_titulo_receber = 1;"
         "UPDATE orvik_fin.cliente SET razao_social = 'Açougue Central, Filial \"Norte\"' WHERE codigo_cliente = 10");
    TF_Titulo_Receber_Novo &l = Entra();
    QTemporaryDir pasta;
    MessageScript mensagens;
    // An empty list exports nothing.
    l.AbreTitulos(-1, 0, "N", "N", "N");
    // The answers are queued before the click, because the export asks for the file name and shows
    // its result inside it. The name is given without an extension, which the export adds.
    mensagens.answerText(pasta.filePath("vazia")).answer(mrOk);
    l.b_exportar->Click();
    EXPECT_EQ(mensagens.texts().last(), "Não há dados para serem gerados !");
    EXPECT_FALSE(QFile::exists(pasta.filePath("vazia.csv")));

    // Narrowed to one title by its key, so the file has exactly a header and one line.
    l.AbreTitulos(1, 0, "S", "S", "S");
    mensagens.answerText(pasta.filePath("titulos")).answer(mrOk);
    l.b_exportar->Click();
    EXPECT_EQ(mensagens.texts().last(), "Arquivo gerado !");
    QFile f(pasta.filePath("titulos.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Skipping empty parts removes the piece after the final line break. Splitting at "\n" and
    // comparing whole lines also shows that no carriage return is written.
    const QStringList linhas = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2);
    // The spaces around the captions are part of the format and are compared as they are.
    EXPECT_EQ(linhas.at(0), "Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,"
                            "Vencimento Original ,Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança ");
    const QString vencimento = hoje.addDays(10).toString("dd/MM/yyyy");
    // The name is wrapped in quotation marks and those inside it are doubled. The value 1234.5 is
    // written with a point, two decimals and no thousands separator, so it cannot be split at a
    // comma. Unsettled, the title has 0.00 received and an empty settlement date and type.
    EXPECT_EQ(linhas.at(1), "1,1,DUP,500-1,\"Açougue Central, Filial \"\"Norte\"\"\",10,100," +
                                hoje.addDays(-20).toString("dd/MM/yyyy") + "," + vencimento + "," + vencimento +
                                ",1234.50,0.00,,, Carteira")
        << linhas.at(1).toStdString();
    // A name that already ends in ".csv" keeps it once.
    mensagens.answerText(pasta.filePath("segunda.csv")).answer(mrOk);
    l.b_exportar->Click();
    EXPECT_TRUE(QFile::exists(pasta.filePath("segunda.csv")));
    EXPECT_FALSE(QFile::exists(pasta.filePath("segunda.csv.csv")));
    // The grid's pop-up item exports the same way.
    mensagens.answerText(pasta.filePath("menu")).answer(mrOk);
    l.Exportar1->Click();
    EXPECT_TRUE(QFile::exists(pasta.filePath("menu.csv")));
}


TEST_F(ListaTitulosReceber, ReopeningCopiesTheTitleAsANewOnePointingBack)
{
    // The discount date lies five days before the due date, and both are in the past, so a copied
    // date cannot be confused with one set to today.
    Titulo(123, 1, "123", hoje.addDays(-40), "multa = 2, desconto = 5, data_desconto = CURRENT_DATE - 45");
    TF_Titulo_Receber_Novo &l = Entra();
    EXPECT_FALSE(l.b_reabertura->isVisibleTo(&l));
    EXPECT_FALSE(l.b_reabertura->isEnabled());
    l.AbreTitulos(123, 0, "S", "S", "S");
    // The values are collected inside the hook and checked later, because the editor's dataset is
    // not available once the editor has closed.
    QVariantMap novo;
    orvik::ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &e = static_cast<TF_Titulo_Receber_Novo_Detalhe &>(d);
        for (const char *c : {"NUMERO_TITULO", "SEQUENCIAL_TITULO_ANTERIOR", "DATA_EMISSAO", "DATA_REABERTURA", "ORIGEM",
                              "VALOR", "MULTA", "DESCONTO", "DATA_DESCONTO", "CODIGO_CLIENTE", "CODIGO_ESPECIE",
                              "USUARIO_REABERTURA"})
            novo.insert(QLatin1String(c), e.MainTable->FieldByName(QLatin1String(c)).Value());
        // Insert state means that the copy exists only in the editor; cancelling it leaves the
        // table untouched.
        EXPECT_EQ(e.MainTable->State(), DataSetState::Insert);
        e.MainTable->Cancel();
        e.done(mrCancel);
    });
    // The button is hidden and disabled in this list, as checked above, so its handler is called
    // directly.
    l.b_reaberturaClick(l.b_reabertura);
    // Shows that the editor really opened. Otherwise the hook would still be waiting and novo
    // would be empty.
    EXPECT_EQ(modal.pendingHooks(), 0);
    // The copy gets a number of its own, "123" followed by "-1", and points back to title 123.
    // Issue and reopening dates are today's, while value, fine, discount, customer and species
    // come from the old title.
    EXPECT_EQ(novo["NUMERO_TITULO"].toString(), "123-1");
    EXPECT_EQ(novo["SEQUENCIAL_TITULO_ANTERIOR"].toLongLong(), 123);
    EXPECT_EQ(novo["DATA_EMISSAO"].toDate(), hoje);
    EXPECT_EQ(novo["DATA_REABERTURA"].toDate(), hoje);
    EXPECT_EQ(novo["ORIGEM"].toString(), "D");
    EXPECT_EQ(novo["VALOR"].toDouble(), 100);
    EXPECT_EQ(novo["MULTA"].toDouble(), 2);
    EXPECT_EQ(novo["DESCONTO"].toDouble(), 5);
    EXPECT_EQ(novo["DATA_DESCONTO"].toDate(), hoje.addDays(-45));
    EXPECT_EQ(novo["CODIGO_CLIENTE"].toLongLong(), 10);
    EXPECT_EQ(novo["CODIGO_ESPECIE"].toString(), "DUP");
    EXPECT_GT(novo["USUARIO_REABERTURA"].toLongLong(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM orvik_fin.titulo_receber"), "1");   // nothing saved
}


TEST_F(ListaTitulosReceber, PrintedListingShowsTheListedTitlesAndTheirTotals)
{
    Titulo(1, 1, "500-1", hoje.addDays(10));
    Titulo(2, 1, "500-2", hoje.addDays(10), "valor = 250");
    TF_Titulo_Receber_Novo &l = Entra();
    l.AbreTitulos(0, 0, "S", "N", "N");
    QStringList listadas;
    InstalaListagemGradeAntiga([&](QObject *, const QString &titulo) { listadas << titulo; });
    // Removes the listing hook on any way out, including a failed ASSERT. The hook refers to the
    // local listadas, and since this guard is declared after it, it is destroyed first.
    struct Desinstala {
        ~Desinstala() { InstalaListagemGradeAntiga(nullptr); }
    } desinstala;
    orvik::ModalScript modal;
    modal.then([](QDialog &d) { d.done(mrCancel); });   // the preview
    l.B_Print->Click();
    EXPECT_EQ(listadas.size(), 1);
    EXPECT_EQ(modal.pendingHooks(), 0);

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("listagem.pdf");
    // The same report is built again and written to a PDF, so its content can be read as text and
    // not just seen in the preview.
    receivables::ListagemTitulosReceber(l)->ExportPdf(pdf);
    QProcess texto;
    // Needs the pdftotext program on the path; if it cannot be started, waitForFinished returns
    // false. -layout keeps the columns of a row on one line, which the total's pattern relies on,
    // and "-" sends the text to standard output.
    texto.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(texto.waitForFinished());
    const QString conteudo = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_TRUE(conteudo.contains("Listagem de Títulos a Receber")) << conteudo.toStdString();
    EXPECT_TRUE(conteudo.contains("[X] Abertos")) << conteudo.toStdString();
    EXPECT_TRUE(conteudo.contains("500-2")) << conteudo.toStdString();
    // 100 and 250 add up to 350,00, nothing has been received, and the last column is again
    // 350,00.
    EXPECT_TRUE(QRegularExpression("Total\\s+350,00\\s+0,00\\s+350,00").match(conteudo).hasMatch())
        << conteudo.toStdString();
}

// The boleto batch of the list: shell double for what is printed or opened.
class LoteBoletos : public ListaTitulosReceber {
protected:
    // Takes the place of the real shell, so nothing is printed or opened on the machine. Both
    // calls report success and keep what they were given.
    struct ShellTeste : Shell {
        QStringList impressos, abertos;
        bool Open(const QString &file) override { return guarda(abertos, file); }
        bool Print(const QString &file) override { return guarda(impressos, file); }
        // Stores the content of the file and not its name, so the record outlives the file. A file
        // that cannot be read still adds an empty entry, which keeps the count of calls right.
        static bool guarda(QStringList &lista, const QString &file)
        {
            QFile f(file);
            lista << (f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString());
            return true;
        }
    };
    void SetUp() override
    {
        ListaTitulosReceber::SetUp();
        // Two accounts for the two outcomes: 51 is homologated for collection kind 1, 50 is not.
        exec(R"SQL(
INSERT INTO orvik_fin.conta_corrente (sequencial_conta_corrente, numero_conta, codigo_empresa) VALUES
  (50, '5050-5', 1), (51, '5151-1', 1);
INSERT INTO orvik_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado) VALUES (1, 51, 1);
)SQL");
        anterior = SetShell(&shell);
    }
    void TearDown() override
    {
        // The installed shell is a member of this object, so the previous one has to be put back
        // before the object goes away.
        SetShell(anterior);
        ListaTitulosReceber::TearDown();
    }
    // A bank-collection title on account 51; `boleto` stores one for it.
    void Cobranca(int chave, const QString &extra = {}, bool boleto = false)
    {
        Titulo(chave, 1, QStringLiteral("B-%1").arg(chave), hoje.addDays(10),
               QStringLiteral("id_especie_cobranca = 1, sequencial_conta_corrente = 51"));
        // A second statement applied after the defaults, so it can override them:
        // "sequencial_conta_corrente = NULL" takes account 51 away again.
        if (!extra.isEmpty())
            exec(QStringLiteral("UPDATE orvik_fin.titulo_receber SET %1 WHERE sequencial_titulo_receber = %2")
                     .arg(extra)
                     .arg(chave));
        // With a stored row the batch finds a boleto ready to print; without one it has to create
        // it. All %1 places in the text receive the same key, for example 'b2.pdf' and 'boleto 2'
        // for title 2.
        if (boleto)
            exec(QStringLiteral("INSERT INTO orvik_fin.titulo_receber_boleto (sequencial_titulo_receber, origem, "
                                "valor_boleto, nome_arquivo, boleto_impresso) VALUES (%1, 'M', 100, 'b%1.pdf', "
                                "'boleto %1')")
                     .arg(chave));
    }
    // Lists every title of company 1 and marks `marcados`.
    void Marca(const QList<qint64> &marcados)
    {
        // Opens the list anew before marking, so the marks are set on freshly read rows.
        lista->AbreTitulos(0, 1, "S", "S", "S");
        Query &q = *lista->Q_Titulo_Receber;
        for (q.First(); !q.Eof(); q.Next())
            if (marcados.contains(q.FieldByName("CHAVE").AsInteger())) {
                q.Edit();
                q.FieldByName("check").SetAsInteger(1);
                q.Post();
            }
    }
    QString Inconsistencias(int chave)
    {
        // Joins the recorded reasons in the order they were stored. With none, the aggregate is
        // NULL and the result compares equal to an empty text.
        return scalar(QStringLiteral("SELECT STRING_AGG(mensagem, '|' ORDER BY id_titulo_receb_inconsistencia) FROM "
                                     "orvik_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = %1")
                          .arg(chave));
    }
    ShellTeste shell;
    Shell *anterior = nullptr;
};

TEST_F(LoteBoletos, NothingMarkedAndTheQuestionInSingularAndPlural)
{
    Cobranca(1, {}, true);
    Cobranca(2, {}, true);
    Entra();
    MessageScript mensagens;
    // One answer for each of the three boxes in turn: OK for the notice that nothing is marked,
    // then No to both questions.
    mensagens.answer(mrOk).answer(mrNo).answer(mrNo);
    Marca({});
    lista->b_Boleto->Click();
    Marca({1});
    lista->b_Boleto->Click();
    Marca({1, 2});
    lista->b_Boleto->Click();
    EXPECT_EQ(mensagens.texts(), (QStringList{"Nenhum título foi selecionado.",
                                              "Confirma a geração do boleto do Título selecionado?",
                                              "Confirma a geração dos boletos dos Títulos selecionados?"}));
    // Both titles have boletos ready, so it is the No that keeps them from being printed.
    EXPECT_TRUE(shell.impressos.isEmpty());
}

TEST_F(LoteBoletos, StoredBoletosShowTheWindowOnceAndPrintTheRestAnotherKindIsListedAsInconsistent)
{
    for (int chave : {1, 2, 3})
        Cobranca(chave, {}, true);
    Cobranca(4, "id_especie_cobranca = 2", true);   // a wallet kind
    Cobranca(5, {}, true);                           // not marked
    Entra();
    Marca({1, 2, 3, 4});
    MessageScript mensagens;
    mensagens.answer(mrYes);
    ModalScript janelas;
    int mostradas = 0;
    // One hook for three eligible titles: the window is expected for the first of them alone.
    janelas.then([&](QDialog &d) {
        ++mostradas;
        EXPECT_NE(qobject_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto *>(&d), nullptr);
        d.done(mrCancel);
    });
    lista->b_Boleto->Click();
    EXPECT_EQ(mostradas, 1);
    // The two titles after the one shown are printed with the window's choice.
    EXPECT_EQ(shell.impressos.size(), 2);
    EXPECT_TRUE(shell.abertos.isEmpty());
    EXPECT_EQ(Inconsistencias(4), "Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!");
    EXPECT_EQ(Inconsistencias(1), "");

    // Reopened: the wallet title reads "Não" and its cell lists the reason.
    Query &q = *lista->Q_Titulo_Receber;
    // The batch has reread the list, so the reasons it recorded are visible in the same query
    // object.
    ASSERT_TRUE(q.Locate("CHAVE", 4));
    EXPECT_EQ(q.FieldByName("GERADO").AsString(), "Não");
    EXPECT_EQ(q.FieldByName("QTDE_INCONSISTENCIAS").AsInteger(), 1);
    QStringList listadas;
    janelas.then([&](QDialog &d) {
        auto &j = static_cast<TF_Titulo_Receber_Inconsistencias &>(d);
        // The window is opened from the list for reading alone, so the buttons for adding and
        // saving are hidden.
        EXPECT_FALSE(j.B_Novo->isVisible());
        EXPECT_FALSE(j.B_Grava->isVisible());
        for (j.Q_Inconsistencia->First(); !j.Q_Inconsistencia->Eof(); j.Q_Inconsistencia->Next())
            listadas << j.Q_Inconsistencia->FieldByName("MENSAGEM").AsString();
        orvik::testing::SavePicture(&j, "titulo_receber_inconsistencias");
        d.done(mrCancel);
    });
    // Calls the link's handler directly. It works on the query's current row, which is why title 4
    // was located first.
    lista->view_TituloReceber->ColumnByFieldName("GERADO")->OnHyperlinkClick(
        *lista->view_TituloReceber->ColumnByFieldName("GERADO"), "Não");
    EXPECT_EQ(listadas, QStringList{"Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"});
    // A title with its boleto opens nothing.
    ASSERT_TRUE(q.Locate("CHAVE", 1));
    EXPECT_EQ(q.FieldByName("GERADO").AsString(), "Sim");
    lista->view_TituloReceber->ColumnByFieldName("GERADO")->OnHyperlinkClick(
        *lista->view_TituloReceber->ColumnByFieldName("GERADO"), "Sim");
    EXPECT_EQ(janelas.pendingHooks(), 0);
}

TEST_F(LoteBoletos, NewBoletosRecordWhyATitleGetsNoneAndTheDivergenceReportFollows)
{
    // Three titles fail for a reason known beforehand: 11 is settled, 12 has no account, 13 has
    // account 50. 14 and 15 pass those checks and get as far as the boleto itself.
    Cobranca(11, "data_baixa = CURRENT_DATE, valor_recebido = 100");
    Cobranca(12, "sequencial_conta_corrente = NULL");
    Cobranca(13, "sequencial_conta_corrente = 50");   // not homologated
    Cobranca(14);
    Cobranca(15);
    Entra();
    Marca({11, 12, 13, 14, 15});
    Query &q = *lista->Q_Titulo_Receber;
    ASSERT_TRUE(q.Locate("CHAVE", 15));   // the batch runs from a title of the collection kind
    MessageScript mensagens;
    mensagens.answer(mrYes);
    ModalScript janelas;
    int mostradas = 0, relatorios = 0;
    // Hooks are used in the order they are queued: first the boleto window, then the report's
    // preview. Both run inside the one click on the batch button.
    janelas.then([&](QDialog &d) {
        auto *boleto = qobject_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto *>(&d);
        ASSERT_NE(boleto, nullptr);
        ++mostradas;
        boleto->mmJustificativa->setPlainText("Primeiro boleto do lote");
        boleto->B_Imprime->Click();
        // Printing may or may not close the window. Closing it twice is avoided, and leaving it
        // open would keep the batch from going on.
        if (d.isVisible())
            d.done(mrCancel);
    });
    janelas.then([&](QDialog &d) {   // the divergence report's preview
        ++relatorios;
        d.done(mrCancel);
    });
    lista->b_Boleto->Click();
    EXPECT_EQ(janelas.pendingHooks(), 0);
    EXPECT_EQ(mostradas, 1);
    EXPECT_EQ(relatorios, 1);
    EXPECT_EQ(Inconsistencias(11), "Não é permitido gerar boleto de títulos liquidados!");
    EXPECT_EQ(Inconsistencias(12), "Não foi informado a Conta Corrente no Título a Receber!");
    // The kind's code is padded to five digits, 1 becoming 00001, and the account number stands
    // between spaces inside the quotation marks.
    EXPECT_EQ(Inconsistencias(13).toStdString(), "ATENÇÃO: Não está homologada a impressão de boleto para a conta \" 5050-5 \", espécie "
                                   "de cobrança 00001 e não será possível a emissão do boleto, por favor, contacte o "
                                   "administrador do sistema!");
    // The title after the one shown is tried with the same choices, without a window.
    EXPECT_EQ(lista->ImpressaoBoletoJustificativa, "Primeiro boleto do lote");
    // The wording is not fixed here; what counts is that a reason was recorded and that both
    // titles got the same one, though just one of them went through the window.
    EXPECT_NE(Inconsistencias(14), "");
    EXPECT_EQ(Inconsistencias(15), Inconsistencias(14));
    // The flag has to be down once the batch is over, so that it does not carry over into later
    // use of the editor.
    EXPECT_FALSE(lista->Editor->ImpressaoBoletoPelaTelaTituloReceber);
}

} // namespace
