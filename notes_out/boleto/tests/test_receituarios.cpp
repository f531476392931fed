// Agronomic prescriptions from the invoiced-note list: issuing for the chosen
// agronomist, the products without culture, the picker and the printed form
// compared as a character grid.
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/report/RDprint.h"
#include "framework/testing/FormTest.h"
#include "framework/testing/Pictures.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"
#include "notes_out/boleto/U_Receituarios.h"
#include "notes_out/faturadas/ContextoRomaneio.h"
#include "notes_out/faturadas/U_Nota_Faturada.h"

#include <QItemSelectionModel>
#include <QTemporaryDir>

using namespace orvik;

namespace {

// Answers the questions the invoiced-note list puts to its surrounding load. The numbers must
// match the rows inserted in SetUp: load 7 and company 1 are the ones both notes and both orders
// carry. The other overrides return neutral values: zero, an empty string or false.
class RomaneioAgricola : public notes_out::ContextoRomaneio {
public:
    double SequencialRomaneio() const override { return 7; }
    int EmpresaRomaneio() const override { return 1; }
    int Marchant() const override { return 0; }
    QString Distribuir() const override { return {}; }
    QVariant Frete() const override { return 0; }
    int EmpresaFaturamento() const override { return 1; }
    bool BloqueiaInclusao() const override { return false; }
};

// Fixture for both tests. SetUp fills the tables and opens the list form, seleciona marks notes in
// its grid, and emite presses the button and answers the dialogs that follow. A test selects
// first, because emite works on whatever is selected at that moment.
class Receituarios : public orvik::testing::FormsTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the inserts, the company call and the form creation
        // below all build on it.
        FormsTest::SetUp();
        // The two notes differ on purpose. Note 1000 is invoiced with product 11, while its order
        // 70 holds product 10. Both share material 1, and 2 boxes of 5 equal the 10 ordered. The
        // registered prescription names product 10 only. Note 1010 has product 10 on both sides.
        // Product 12 has a NULL culture in the order, which is what triggers the message about
        // products without culture. The user rows use session_user so that they match whichever
        // login runs the tests.
        exec(R"SQL(
INSERT INTO orvik_fis.empresa (codigo_empresa, razao_social, cgc, uf, ramo_atividade) VALUES (1, 'Agro Loja', '11.111.111/0001-11', 'MS', 'AGRI');
INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1);
INSERT INTO orvik.config_orvik (ativa_log_auditoria, controla_formulario, faturamento_manual) VALUES (0, 0, 1);
INSERT INTO orvik_ven.parametros (codigo_empresa, serie, utiliza_selo_fiscal) VALUES (1, '1', 0);
INSERT INTO orvik_ven.entidade (id_entidade, nome, tipo_entidade) VALUES (10, 'Produtor', 'F');
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, nome_fantazia, id_entidade) VALUES (60, 'Produtor Rural', 'P', 10);
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, serie) VALUES (5, 'Venda', '1');
INSERT INTO orvik_rh.funcionario (id_funcionario, nome, username, alterar_nota_saida, cancelar_pedido)
  VALUES (1, 'Faturista', session_user, 1, 1);
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, data) VALUES (7, 1, DATE '2024-03-03');
INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio)
  VALUES (70, 700, 1, 60, 7), (71, 710, 1, 60, 7);
INSERT INTO orvik_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('LT', 'Litro'), ('HA', 'Hectare');
INSERT INTO orvik_mat.material (codigo_material, descricao, codigo_unidade_medida) VALUES (1, 'Herbicida', 'LT'), (2, 'Adubo', 'LT');
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, material, codigo_unidade_medida, quantidade_caixa)
  VALUES (10, 10, 'Herbicida 1 L', 1, 'LT', 1), (11, 11, 'Herbicida cx 5 L', 1, 'CX', 5), (12, 12, 'Adubo 1 L', 2, 'LT', 1);
INSERT INTO orvik_agr.cultura (id_cultura, descricao) VALUES (1, 'Soja');
INSERT INTO orvik_agr.praga (id_praga, nome_vulgar) VALUES (1, 'Buva');
INSERT INTO orvik_agr.forma_aplicacao (id_forma_aplicacao, descricao) VALUES (1, 'Terrestre');
INSERT INTO orvik_agr.receituario (id_receituario, sequencial_produto, id_cultura, id_praga, id_forma_aplicacao, dose,
       codigo_unidade_medida, unidade_medida_area, numero_aplicacao, formulacao, concentracao, epoca_aplicacao,
       intervalo_seguranca, manejo, recomendacao)
  VALUES (1, 10, 1, 1, 1, 2, 'LT', 'HA', '1', 'SL', '480 g/L', 'Pré-plantio', '30 dias', 'Usar EPI', 'Não aplicar com vento');
INSERT INTO orvik_agr.agronomo (id_agronomo, nome, endereco, bairro, cidade, uf, cpf, crea, visto)
  VALUES (1, 'Agronomo Um', 'Rua C', 'Centro', 'Dourados', 'MS', '111.111.111-11', 'CREA-1', 'V1');
INSERT INTO orvik_agr.agronomo_art (id_agronomo_art, id_agronomo, numero, encerrado) VALUES (1, 1, 5555, 0);
INSERT INTO orvik_agr.propriedade_rural (id_propriedade_rural, descricao, endereco, cidade) VALUES (1, 'Fazenda Boa', 'Km 5', 'Itaporã');
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, situacao, valor_total,
       codigo_cliente, sequencial_pedido, sequencial_romaneio, sequencial_categoria_pedido, origem, data_emissao, data_saida,
       id_propriedade_rural)
  VALUES (100, 1, 1000, 'NF', '1', 'I', 100, 60, 70, 7, 5, 'F', DATE '2024-03-03', DATE '2024-03-03', 1),
         (101, 1, 1010, 'NF', '1', 'I', 100, 60, 71, 7, 5, 'F', DATE '2024-03-03', DATE '2024-03-03', 1);
-- Note 1000: two boxes of 5 L of the herbicide (a culture in the order) and the fertiliser (none).
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, id_cultura)
  VALUES (1, 70, 10, 10, 1), (2, 70, 12, 1, NULL), (3, 71, 10, 4, 1);
INSERT INTO orvik_ven.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade)
  VALUES (1000, 100, 11, 2), (1001, 100, 12, 1), (1010, 101, 10, 4);
)SQL");
        // Installed before the list form is created, so the form finds load 7 and company 1 from
        // its first use of the context.
        notes_out::InstalaContextoRomaneio(std::make_shared<RomaneioAgricola>());
        database().Execute(QStringLiteral("SELECT pkg_orvik.set_empresa(1)"));
        F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>();
        lista = CreateForm<TF_Nota_Faturada>();
        orvik::testing::ativa(lista);
    }

    void TearDown() override
    {
        // Undoes SetUp: the form goes first, while the lookup form and the context it may use
        // still exist, and the base class is torn down last.
        lista->Free();
        delete F_PesquisaGlobal;
        // The pointer is global and outlives the fixture, so it is reset to keep later code from
        // seeing a deleted form.
        F_PesquisaGlobal = nullptr;
        notes_out::InstalaContextoRomaneio(nullptr);
        FormsTest::TearDown();
    }

    // Selects the grid rows whose NOTA_SAIDA is in `numeros`, replacing any earlier selection, and
    // leaves the query on the first match. If no number matches, nothing is selected and the query
    // ends at Eof.
    void seleciona(const QList<int> &numeros)
    {
        lista->DBGrid1->clearSelection();
        Query &q = *lista->Q_Nota_Fiscal;
        int ultima = 0;
        for (q.First(); !q.Eof(); q.Next())
            if (numeros.contains(q.FieldByName(QStringLiteral("NOTA_SAIDA")).AsInteger())) {
                // The record number is translated to a model row before selecting. The flags
                // contain no Clear, so each match adds to the rows already selected.
                lista->DBGrid1->selectionModel()->select(lista->DBGrid1->model()->index(lista->DBGrid1->Model()->RowOfRecNo(q.RecNo()), 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
                ultima = q.RecNo();
            }
        if (ultima)
            q.SetRecNo(ultima);
        // The cursor on the first selected note.
        for (q.First(); !q.Eof(); q.Next())
            if (numeros.contains(q.FieldByName(QStringLiteral("NOTA_SAIDA")).AsInteger()))
                break;
    }

    // Runs "&Receituário"; `agronomo` answers the lookup (0: cancelled); returns the picker's
    // prescriptions (number and note) and the lookups opened.
    QStringList emite(int agronomo, int &pesquisas, const std::function<void(TF_Receituarios &)> &noPicker = {})
    {
        QStringList listadas;
        pesquisas = 0;
        ModalScript modal;
        // Answers every dialog opened during the click. A picker is read and then cancelled;
        // anything else counts as a lookup. The lambda writes to locals and to `pesquisas` by
        // reference, which holds because `modal` lives only as long as this call.
        modal.fallback = [&](QDialog &d) {
            if (auto *picker = qobject_cast<TF_Receituarios *>(&d)) {
                Query &q = *picker->Q_ReceituarioB;
                for (q.First(); !q.Eof(); q.Next())
                    listadas << q.FieldByName(QStringLiteral("NUMERO_RECEITA")).AsString() + u' ' +
                                    q.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString();
                // The reading loop ends at Eof, so the cursor is put back before the callback gets
                // the picker.
                q.First();
                if (noPicker)
                    noPicker(*picker);
                // Cancelled only after the callback returns, so `noPicker` works on a picker that
                // is still open.
                d.done(mrCancel);
                return;
            }
            ++pesquisas;
            auto *q = d.findChild<Query *>();
            // Locate moves the lookup to the wanted code before it is accepted. With 0, no query
            // or an unknown code, the lookup is cancelled instead.
            if (agronomo && q && q->Locate(QStringLiteral("Código"), agronomo))
                d.done(mrOk);
            else
                d.done(mrCancel);
        };
        // The dialogs run inside this click, so the list and the counter are complete when it
        // returns.
        lista->B_Receituario->Click();   // the list's "&Receituário"
        return listadas;
    }

    TF_Nota_Faturada *lista = nullptr;
};

TEST_F(Receituarios, IssuesForTheChosenAgronomistOnceAndListsWhatWasIssued)
{
    int pesquisas = 0;
    // Cancelled lookup: nothing issued, nothing listed; asked again for each note without prescriptions.
    seleciona({1000, 1010});
    MessageScript mensagens;
    EXPECT_TRUE(emite(0, pesquisas).isEmpty());
    EXPECT_EQ(pesquisas, 2);
    // One message for the whole run, although two notes were processed: only note 1000 contains
    // product 12. It appears even though the agronomist lookup was cancelled.
    EXPECT_EQ(mensagens.texts(),
              QStringList{"As receitas para os produtos 12 não foram geradas porque não possuem culturas no cadastro de pedidos !"});
    // Chosen once for the run: both notes issued, numbered.
    mensagens.clear();
    EXPECT_EQ(emite(1, pesquisas), (QStringList{"1 Nota Fiscal Nr. 1000", "2 Nota Fiscal Nr. 1010"}));
    EXPECT_EQ(pesquisas, 1);
    // Issued before: listed without the lookup, not issued again.
    EXPECT_EQ(emite(1, pesquisas), (QStringList{"1 Nota Fiscal Nr. 1000", "2 Nota Fiscal Nr. 1010"}));
    EXPECT_EQ(pesquisas, 0);
    // One row per note after three runs: neither the cancelled run nor the repeated one added any.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_agr.emissao_receituario").toInt(), 2);
    // Cancelled notes are left out.
    exec("UPDATE orvik_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 101");
    // Reopening makes the list read the changed status. The notes are then selected again, and
    // 1010 is still among them, so its absence from the result comes from the status and not from
    // the selection.
    lista->Q_Nota_Fiscal->Close();
    lista->Q_Nota_Fiscal->Open();
    seleciona({1000, 1010});
    EXPECT_EQ(emite(1, pesquisas), QStringList{"1 Nota Fiscal Nr. 1000"});
    // Nothing selected.
    lista->DBGrid1->clearSelection();
    // The runs since the last clear may have left messages, and the check below expects exactly
    // one.
    mensagens.clear();
    emite(1, pesquisas);
    EXPECT_EQ(mensagens.texts(), QStringList{"ATENÇÃO: É necessário selecionar a(s) nota(s) !"});
}

TEST_F(Receituarios, PrintsEachPrescriptionOnItsPageWithinTheFormsLines)
{
    // Twenty short lines and one 300-character line, both longer than the room the form gives
    // them, to show where each text is cut.
    QStringList manejo;
    for (int i = 1; i <= 20; ++i)
        manejo << QStringLiteral("Manejo %1").arg(i);
    const QString longa = QString(300, u'x');
    // Both values are replaced in a single arg call, so the inserted text is not searched for
    // placeholders. There is one prescription row, hence no WHERE.
    exec(QStringLiteral("UPDATE orvik_agr.receituario SET manejo = '%1', recomendacao = '%2'")
             .arg(manejo.join(u'\n'), longa + QStringLiteral("\nAplicação à tarde")));
    QTemporaryDir dir;
    int pesquisas = 0;
    seleciona({1000});
    QStringList pagina;
    MessageScript aviso;   // the products without culture of the note
    emite(1, pesquisas, [&](TF_Receituarios &p) {
        // With the print manager off and the port set to a file in the temporary directory, the
        // existence of that file shows whether anything was printed.
        p.RDReceituario->UsaGerenciadorImpr = false;
        p.RDReceituario->PortaComunicacao = dir.filePath(QStringLiteral("lpt1.prn"));
        // Nothing selected in the picker.
        p.DBGrid1->clearSelection();
        {
            // Its own scope keeps the picker's warning apart from the messages `aviso` collects
            // for the whole run.
            MessageScript mensagens;
            p.B_Imprimir->Click();
            EXPECT_EQ(mensagens.texts(), QStringList{"ATENÇÃO: É necessário selecionar o(s) receituario(s) !"});
        }
        p.B_SelecionarTodos->Click();
        orvik::testing::SavePicture(&p, QStringLiteral("receituarios"));
        // A cancelled set-up prints nothing.
        {
            // The block ends this script before the next one is created, so the cancel answer
            // cannot reach the second print.
            ModalScript setup;
            setup.thenClose(mrCancel);
            p.B_Imprimir->Click();
            EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("lpt1.prn"))));
        }
        ModalScript setup;
        setup.thenClose(mrOk);
        p.B_Imprimir->Click();
        EXPECT_EQ(p.RDReceituario->PageCount(), 1);
        // Form feeds separate pages and CRLF separates lines; the first page is kept for the
        // checks after the picker has closed.
        pagina = p.RDReceituario->PageImage().split(u'\f').value(0).split(QStringLiteral("\r\n"));
    });
    ASSERT_GE(pagina.size(), 56);
    // Takes line and column counted from 1, as on paper: em(5, 49, 8) reads index 4 from offset
    // 48. A line beyond the page gives an empty string, and a short line gives fewer characters
    // than asked.
    const auto em = [&](int linha, int coluna, int tamanho) { return pagina.value(linha - 1).mid(coluna - 1, tamanho); };
    // Numbers are right-aligned: seven spaces and one digit fill 8 columns, and eight spaces
    // before 5555 fill 12.
    EXPECT_EQ(em(5, 49, 8), "       1");
    EXPECT_EQ(em(5, 70, 12), "        5555");
    EXPECT_EQ(em(10, 60, 20), "Nota Fiscal Nr. 1000");
    // Accents are dropped in print, so Itaporã becomes Itapora. The text has 28 characters and 30
    // are requested, so the match also shows that the line ends there.
    EXPECT_EQ(em(11, 5, 30), "Fazenda Boa / Km 5 - Itapora");
    EXPECT_EQ(em(14, 30, 4), "Buva");
    EXPECT_EQ(em(26, 5, 8), "Manejo 1");
    EXPECT_EQ(em(36, 5, 9), "Manejo 11");
    EXPECT_EQ(em(37, 5, 125), QString(125, u'x'));
    // Asking for 130 columns and getting 125 shows that nothing follows the wrapped text. The long
    // line fills 37 and 38 with 125 characters each, and the next paragraph starts on 39.
    EXPECT_EQ(em(38, 5, 130), QString(125, u'x'));
    EXPECT_EQ(em(39, 5, 17), "Aplicacao a tarde");
    EXPECT_EQ(em(52, 26, 11), "Agronomo Um");
    EXPECT_EQ(em(56, 7, 10), "03/03/2024");
    // Searches the whole page, so the dropped entries have not moved to another place on it.
    EXPECT_FALSE(pagina.join(u'\n').contains(QStringLiteral("Manejo 12")));
}

} // namespace
