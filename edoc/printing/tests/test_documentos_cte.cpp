// The companion documents of the CT-e selected on the e-document window: which
// kinds each CT-e has, the boxes they enable, the refusals, one merged file per
// CT-e named with its id, and the window's freight letter and fuel order.
#include "FalsosImpressao.h"
#include "edoc/printing/U_eDocImpressaoDocumentos.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "framework/ui/ToolBar.h"

#include <QFileInfo>

using namespace orvik;

namespace {

// Runs the real form on a test database, with the office, the printer queue and the shell replaced
// by fakes that record what they get. SetUp fills one set of CT-es that the tests pick from by id
// through abre.
class DocumentosCTe : public orvik::testing::FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // Folder 1 belongs to group 10, which has the session's user; folder 2 belongs to group
        // 20, which has only another user. A template's folder therefore decides whether the form
        // may offer it.
        exec(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES (1, 'Frigorífico Um', '12.345.678/0001-90', 'MS');
INSERT INTO orvik.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento) VALUES (1, 10), (2, 20);
INSERT INTO orvik.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (10, upper(session_user)), (20, 'OUTRO');
INSERT INTO orvik_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES
  (901, 'Pedro Agregado', '12345678909'), (902, 'Frota Própria', '12345678000190'),
  (903, 'Atacado Pagador SA', '33444555000166'), (904, 'Remetente Ltda', '55666777000188');
INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, cnpj, id_entidade)
  VALUES (1, 'Frota Própria', '12345678000190', 902);
INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe, id_modelo_documento_contrato) VALUES (1, 1, 1);
-- CT-e 1 and 2 of subcontracted trips (1 paid by 903, whose declaration is
-- template 2; 2 by its sender, whose template belongs to another group); 3 of
-- the own fleet; 4 and 5 not authorised (5 in contingency) with freight
-- letters; 6 of a trip of the company's, with fuel orders; 7 replaces 8.
INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, forma_emissao, tipo_cte,
  tomador_papel, id_entidade_tomador, id_entidade_remetente, subcontratado_id_entidade, id_cte_substituido) VALUES
  (1, 1, 101, 'A', 1, 0, 4, 903, 904, 901, NULL), (2, 1, 102, 'A', 1, 3, 0, NULL, 904, 901, NULL),
  (3, 1, 103, 'A', 1, 0, 0, NULL, 904, 902, NULL), (4, 1, 104, 'D', 1, 0, 0, NULL, 904, 901, NULL),
  (5, 1, 105, 'D', 5, 0, 0, NULL, 904, 901, NULL), (6, 1, 106, 'A', 1, 0, 0, NULL, 904, NULL, NULL),
  (7, 1, 107, 'A', 1, 3, 4, 903, 904, NULL, 8), (8, 1, 108, 'A', 1, 0, 4, 903, 904, NULL, NULL);
INSERT INTO orvik_fis.cte_viagem (id_cte_viagem, id_cte, subcontratacao) VALUES
  (10, 1, 1), (20, 2, 1), (30, 3, 1), (40, 4, 0), (50, 5, 0), (60, 6, 0);
INSERT INTO orvik_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido) VALUES (10, 1), (20, 2), (30, 3);
INSERT INTO orvik_fis.cte_carta_frete (id_cte) VALUES (3), (4), (5);
INSERT INTO orvik_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, codigo_ordem_abastecimento)
  VALUES (1, 60, 9001);
INSERT INTO orvik_ven.documentos_transportadora (codigo_empresa, id_entidade, id_modelo_documento) VALUES
  (1, 903, 2), (1, 904, 3);
)SQL");
        database();
        // Templates 1 and 2 go to the permitted folder and 3 to the other. The escaped &lt;&lt;
        // and &gt;&gt; are the << and >> of the placeholders once the XML is read.
        Modelo(1, Odt("<text:p>Contrato do CT-e &lt;&lt;NUMERO_DOCUMENTO&gt;&gt; com &lt;&lt;NOME&gt;&gt;</text:p>"), 1, "contrato.odt");
        Modelo(2, Odt("<text:p>Declaração</text:p>"), 1, "declaracao.odt");
        Modelo(3, Odt("<text:p>Outro grupo</text:p>"), 2, "outro.odt");
        // Joins key 17, so it returns the one CT-e the form is working on. If the form did not
        // clear that key between rows, the second contract would see two records.
        exec("INSERT INTO orvik.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, "
             "comando_sql, pesquisa) VALUES (1, 1, 'Contrato', 'SELECT CT.NUMERO_DOCUMENTO, E.NOME FROM "
             "ORVIK_FIS.CTE CT JOIN ORVIK.CLAUSULA_IN K ON K.CHAVE = 17 AND K.NUMERO = CT.ID_CTE JOIN "
             "ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = CT.SUBCONTRATADO_ID_ENTIDADE', 0)");
        // The installer takes ownership; the raw pointer is kept to look at the fake's records and
        // is good until TearDown installs null.
        auto e = std::make_unique<EscritorioFalso>();
        escritorio = e.get();
        edoc::InstalaEscritorio(std::move(e));
        auto f = std::make_unique<FilaFalsa>();
        fila = f.get();
        edoc::InstalaSpooler(std::move(f));
        // Returns the shell in place before, which TearDown puts back because the fake one dies
        // with the fixture.
        antigo = SetShell(&shell);
    }
    void TearDown() override
    {
        // Null when a test has already freed its form. The form goes before the fakes it works
        // with.
        if (form)
            form->Free();
        SetShell(antigo);
        edoc::InstalaEscritorio(nullptr);
        edoc::InstalaSpooler(nullptr);
        FormsTest::TearDown();
    }
    // Stores a template of type 'W', which sends it to the text merge; the designed report test
    // changes the type to 'R' afterwards.
    void Modelo(int id, const QByteArray &modelo, int pasta, const QString &arquivo)
    {
        Query q;
        q.SQL.SetText("INSERT INTO orvik.modelo_documento (id_modelo_documento, descricao, tipo, nome_arquivo, modelo, "
                      "id_grupo_documento_pasta) VALUES (:ID, :D, 'W', :A, :M, :P)");
        q.ParamByName("ID").SetAsInteger(id);
        q.ParamByName("D").SetAsString(QStringLiteral("Modelo %1").arg(id));
        q.ParamByName("A").SetAsString(arquivo);
        q.ParamByName("M").SetAsBytes(modelo);
        q.ParamByName("P").SetAsInteger(pasta);
        q.ExecSQL();
    }
    // The form shown over the CT-e put under key 16 by the window.
    TF_eDocImpressaoDocumentos *abre(std::initializer_list<int> ctes)
    {
        // Cleared first, so a test that opens the form several times gets only the CT-es of the
        // current call.
        LimpaClausulaIn(16);
        for (int id : ctes)
            InsereClausulaIn(16, id);
        form = CreateForm<TF_eDocImpressaoDocumentos>();
        // The flag is written as a number: "carta:1" is a print and "carta:0" a preview.
        form->imprimeCartaFrete = [this](bool imprimir) { chamadas << QStringLiteral("carta:%1").arg(imprimir); };
        form->previewAbastecimentoViagem = [this](bool imprimir) {
            chamadas << QStringLiteral("abastecimento:%1").arg(imprimir);
        };
        orvik::testing::ativa(form);
        return form;
    }
    // Gives the list as "id:kind" in row order. It leaves the query at its end, so a test that
    // reads fields afterwards has to position it again.
    QStringList linhas()
    {
        QStringList r;
        Query &q = *form->ppQ_Reports;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("ID_CTE").AsString() + ":" + q.FieldByName("TIPO").AsString();
        return r;
    }

    // Owned by the test: freed in TearDown, or by the test itself, which must then set it to null.
    TF_eDocImpressaoDocumentos *form = nullptr;
    EscritorioFalso *escritorio = nullptr;
    FilaFalsa *fila = nullptr;
    ShellFalso shell;
    Shell *antigo = nullptr;
    // The calls made to the window's two callbacks, in order.
    QStringList chamadas;
};

} // namespace

// The payer decides the declaration. CT-e 1 has role 4, so entity 903 and template 2, which is
// permitted; CT-e 2 has role 0, so its sender 904 and template 3, which is not. CT-e 7 has no
// trip, so only its declaration is left.
TEST_F(DocumentosCTe, EachCteListsTheDocumentsItHasInIdAndKindOrder)
{
    abre({1, 2, 3, 5, 6, 7, 8});
    // 1: contract and its payer's declaration; 2: contract, its sender's
    // template belongs to another group; 3: own fleet, neither contract nor
    // letter; 5: letter; 6: fuel orders; 7: declaration; 8 is replaced.
    EXPECT_EQ(linhas(), QStringList({"1:CO", "1:DE", "2:CO", "5:CA", "6:AB", "7:DE"}));
    Query &q = *form->ppQ_Reports;
    // CT-e 2 has just its contract, and the row shows the id placed before the extension.
    ASSERT_TRUE(q.Locate("ID_CTE;TIPO", {2, "CO"}));
    EXPECT_EQ(q.FieldByName("NOME_ARQUIVO").AsString(), "contrato-2.odt");
    EXPECT_EQ(q.FieldByName("TIPO_DOCUMENTO").AsString(), "W");
    EXPECT_EQ(q.FieldByName("NUMERO_DOCUMENTO").AsString(), "102");
    // The six rows cover the four kinds, so each box has at least one row behind it.
    for (TCheckBox *c : {form->chkContrato, form->chkDeclaracao, form->chkCartaFrete, form->chkAbastecimento}) {
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
        EXPECT_TRUE(c->Checked()) << c->objectName().toStdString();
    }
    orvik::testing::SavePicture(form, "impressao_documentos_cte");
}

TEST_F(DocumentosCTe, OnlyFreightLettersEnableOnlyTheirBoxAndThePrintCallsTheWindow)
{
    // CT-e 5 has a letter but no subcontracted trip or fuel order, and its payer's template is not
    // permitted, which leaves "5:CA" as its single row.
    abre({5});
    EXPECT_TRUE(form->chkCartaFrete->isEnabled());
    EXPECT_TRUE(form->chkCartaFrete->Checked());
    for (TCheckBox *c : {form->chkContrato, form->chkDeclaracao, form->chkAbastecimento})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    // A CT-e in contingency prints although it is not authorised.
    MessageScript mensagens;
    form->B_Imprime->click();
    // One call, with the print flag set; no template is involved, so the fake office and queue
    // stay out of it.
    EXPECT_EQ(chamadas, QStringList{"carta:1"});
    EXPECT_EQ(mensagens.texts(), QStringList{"Processo Concluído!"});
    EXPECT_EQ(mensagens.last()->caption, ".:: Aviso ::.");
}

// The first case has rows 5:CA and 6:AB with both boxes cleared by hand. In the second, CT-e 4 has
// a letter, situation "D" and emission form 1, so it blocks the run although CT-e 6 is authorised.
TEST_F(DocumentosCTe, NothingTickedOrAnUnauthorisedCteInNormalEmissionStopsBeforeAnyDocument)
{
    struct Caso {
        std::initializer_list<int> ctes;
        bool desmarca;
        QString mensagem;
    } casos[] = {
        {{5, 6}, true, "É Necessário Informar um Tipo de Documento!"},
        {{4, 6}, false, "O CT-e 104 Não esta com situação Autorizada! Por favor Verifique."},
    };
    for (const Caso &c : casos) {
        abre(c.ctes);
        // The contract and declaration boxes have no rows here and are already clear.
        if (c.desmarca)
            for (TCheckBox *b : {form->chkCartaFrete, form->chkAbastecimento})
                b->SetChecked(false);
        MessageScript mensagens;
        // The handler is called directly, not through a click, so that the exception reaches the
        // assertion.
        EXPECT_THROW(form->B_VisualizaClick(form->B_Visualiza), AbortException);
        // Just the refusal: the closing message must not follow it.
        EXPECT_EQ(mensagens.texts(), QStringList{c.mensagem});
        EXPECT_TRUE(chamadas.isEmpty());
        // Each case needs a new form. The pointer is set to null so that TearDown does not free it
        // a second time.
        form->Free();
        form = nullptr;
    }
}

TEST_F(DocumentosCTe, TwoContractsMakeTwoFilesNamedWithTheirCteAndPrintWithoutDialog)
{
    // Gives the rows 1:CO, 1:DE, 2:CO and 6:AB; with the declaration cleared below, two contracts
    // and the fuel order remain.
    abre({1, 2, 6});
    form->chkDeclaracao->SetChecked(false);
    MessageScript mensagens;
    form->B_Visualiza->click();
    // Stops the test here if a file is missing, since the lines below index the list; the messages
    // shown by the form tell why.
    ASSERT_EQ(form->Documentos.size(), 2) << mensagens.texts().join("; ").toStdString();
    EXPECT_EQ(QFileInfo(form->Documentos[0]).fileName(), "contrato-1.odt");
    EXPECT_EQ(QFileInfo(form->Documentos[1]).fileName(), "contrato-2.odt");
    // The number differs and the name does not: both CT-es have entity 901 as subcontractor. A
    // text with 101 in the second file would mean key 17 kept the first CT-e.
    EXPECT_EQ(edoc::TextoDocumento(form->Documentos[0]), "Contrato do CT-e 101 com Pedro Agregado");
    EXPECT_EQ(edoc::TextoDocumento(form->Documentos[1]), "Contrato do CT-e 102 com Pedro Agregado");
    // The fake office returns the merged document's own path as its PDF, so the files opened equal
    // the files merged.
    EXPECT_EQ(shell.abertos, form->Documentos);
    EXPECT_EQ(form->cont, 2);
    EXPECT_EQ(chamadas, QStringList{"abastecimento:0"});
    EXPECT_EQ(mensagens.texts(), QStringList{"Processo Concluído!"});

    // The print: each merged document to the printer, waiting for its queue; no dialog.
    chamadas.clear();
    // Cleared so that the check below sees the print's messages alone.
    mensagens.clear();
    form->chkAbastecimento->SetChecked(false);
    form->B_Imprime->click();
    // The fake queue keeps the text, read at the moment of printing, which shows that the second
    // run merged both files again.
    EXPECT_EQ(fila->impressos, QStringList({"Contrato do CT-e 101 com Pedro Agregado",
                                            "Contrato do CT-e 102 com Pedro Agregado"}));
    // After each job the fake queue answers 2, then 1, before it reaches 0, so two jobs need at
    // least four looks if the form waits for each.
    EXPECT_GE(fila->perguntas, 4);
    EXPECT_EQ(mensagens.texts(), QStringList{"Processo Concluído!"});
    EXPECT_TRUE(chamadas.isEmpty());
}

// Checks the path of type 'R', from the stored queries through the master's moves to the text on
// the preview's pages.
TEST_F(DocumentosCTe, ADesignedContractRunsItsDetailsReadOnlyAsItsMasterMoves)
{
    // A designed contract whose detail follows a master of two rows: each
    // time the report moves the master the detail runs again, and says whether
    // it ran where it could not write.
    exec("UPDATE orvik.modelo_documento SET tipo = 'R', modelo = convert_to('<relatorio dados=\"Mestre\"><banda "
         "tipo=\"detalhe\" altura=\"12\"><subrelatorio esquerda=\"0\" topo=\"0\" dados=\"Detalhe\"><banda "
         "tipo=\"detalhe\" altura=\"6\"><campo esquerda=\"0\" topo=\"0\" largura=\"80\" campo=\"SOMENTE\"/>"
         "</banda></subrelatorio></banda></relatorio>', 'UTF8') WHERE id_modelo_documento = 1");
    // Removes the contract's own query, which frees id 1 for the master inserted next.
    exec("DELETE FROM orvik.modelo_documento_query WHERE id_modelo_documento = 1");
    // The master does not use key 17, so it has two rows for a single CT-e in the list. The detail
    // takes :ID_CTE from the master's current row and prints the transaction's read-only setting.
    exec("INSERT INTO orvik.modelo_documento_query (id_modelo_documento_query, id_modelo_documento, nome, comando_sql, "
         "pesquisa, id_query_master) VALUES "
         "(1, 1, 'Mestre', 'SELECT CT.ID_CTE FROM ORVIK_FIS.CTE CT WHERE CT.ID_CTE IN (1, 2) ORDER BY CT.ID_CTE', 0, NULL), "
         "(2, 1, 'Detalhe', 'SELECT ''CTe '' || CAST(:ID_CTE AS INTEGER) || '' leitura '' || "
         "current_setting(''transaction_read_only'') SOMENTE', 0, 1)");
    // One CT-e and, with the declaration cleared, one contract: a single preview opens.
    abre({1});
    form->chkDeclaracao->SetChecked(false);
    QString texto;
    ModalScript modal;
    // Set before the click, because the preview is modal and the click returns only once it is
    // closed; TextoDaPrevia reads the pages and closes it.
    modal.then([&](QDialog &d) { texto = TextoDaPrevia(d); });
    MessageScript mensagens;
    form->B_Visualiza->click();
    // Both numbers must appear: if the detail ran only at opening, the text for CT-e 2 would be
    // missing.
    EXPECT_TRUE(texto.contains("CTe 1 leitura on")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("CTe 2 leitura on")) << texto.toStdString();
    // A single run of the detail outside the read-only section would print "off".
    EXPECT_FALSE(texto.contains("leitura off")) << texto.toStdString();
    EXPECT_EQ(mensagens.texts(), QStringList{"Processo Concluído!"});
}
