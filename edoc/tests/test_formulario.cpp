// The pre-printed panel of the e-document window, for companies without NF-e:
// its buttons, the print of the ticked notes with their categories' layouts,
// a failure shown after the run, and the "Integral" and "Formulário"
// cancellations through the cancellation flow.
#include "EdocTest.h"
#include "edoc/window/AbridoresEdoc.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Query.h"
#include "framework/report/Report.h"
#include "framework/report/ReportPages.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"

#include <QGroupBox>
#include <QTabWidget>

using namespace orvik;

namespace {

// Opens the e-document window for a company with NF-e switched off and exercises its panel for
// pre-printed forms. SetUp stores notes, categories and layouts, replaces some window openers and
// the print step with doubles, and shows the load tab. Tests tick rows through marca, click a
// button and compare the state letters, the printed texts and the messages. The openers are shared
// outside the fixture, so they are saved first and put back in TearDown.
class FormularioJanela : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        if (HasFatalFailure())
            return;
        parametrosManager();
        // Each note reaches its layout through its category: notes 1 and 3 use VENDA, 2 uses
        // REMESSA, and 4 the third layout, whose XML breaks off and cannot be parsed. The states
        // start as D, D, A, D.
        exec(R"SQL(
INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 0);
INSERT INTO orvik_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) VALUES
  (1, 'VENDA', '<relatorio dados="NotaFiscal"><banda tipo="detalhe" altura="6"><rotulo esquerda="0" topo="0" largura="30">VENDA</rotulo><campo esquerda="30" topo="0" largura="30" campo="NUMERO_DOCUMENTO"/></banda></relatorio>'),
  (2, 'REMESSA', '<relatorio dados="RBpp_NotaFiscal"><banda tipo="detalhe" altura="6"><rotulo esquerda="0" topo="0" largura="30">REMESSA</rotulo><campo esquerda="30" topo="0" largura="30" campo="NUMERO_DOCUMENTO"/></banda></relatorio>'),
  (3, 'QUEBRADO', '<relatorio dados="NotaFiscal"><banda');
INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal) VALUES
  (10, 'Venda', 1), (20, 'Remessa', 2), (30, 'Quebrada', 3);
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (40, 1);
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, sequencial_pedido, situacao)
  VALUES (1001, 1, 40, 400, 'I'), (1002, 1, 40, 401, 'I'), (1003, 1, 40, 402, 'I'), (1004, 1, 40, 403, 'I');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, sequencial_nota_saida,
  numero_documento, serie, especie, categoria) VALUES
  (1, 1, 'D', 1, 1001, '101', '1', 'NF', 10), (2, 1, 'D', 1, 1002, '102', '1', 'NF', 20),
  (3, 1, 'A', 1, 1003, '103', '1', 'NF', 10), (4, 1, 'D', 1, 1004, '104', '1', 'NF', 30);
)SQL");
        // Load 40 is the one all four outgoing notes belong to. Its number has to be stored before
        // Q_Romaneio is opened further down.
        InsereClausulaIn(14, 40);
        // Keeps a copy of the whole set of openers before any is replaced, because Abridores gives
        // access to the shared one.
        antigos = edoc::Abridores();
        edoc::Abridores().SetCustomForm = [](const QString &, double, double) {};
        // Stands in for a user who typed the right number, and keeps the last number it was asked
        // about.
        edoc::Abridores().ValidaNumeroNota = [this](QWidget *, double numero) {
            numeroPedido = numero;
            return true;
        };
        janela = orvik::CreateForm<TF_eDoc>();
        // Collects the text of the first page instead of sending it to a printer, so impressos
        // gains one entry per report that could be prepared.
        janela->imprimeRelatorioFormulario = [this](report::Report &r) {
            const auto paginas = r.Prepare();
            impressos << paginas->PageTexts(0).join(' ');
        };
        janela->Q_Romaneio->Open();
        janela->PageControl1->setCurrentWidget(janela->TabSheetRomaneio);
    }
    void TearDown() override
    {
        if (janela)
            janela->Free();
        edoc::Abridores() = antigos;
        EdocTest::TearDown();
    }
    // Ticks exactly the load's notes `ids`.
    void marca(std::initializer_list<int> ids)
    {
        Query &q = *janela->Q_Romaneio;
        // Visits every row and writes 0 where the id is not wanted, so ticks from an earlier call
        // do not carry over.
        for (q.First(); !q.Eof(); q.Next()) {
            q.Edit();
            q.FieldByName("SEL").SetAsInteger(QList<int>(ids).contains(q.FieldByName("ID_NOTA_FISCAL").AsInteger()) ? 1 : 0);
            q.Post();
        }
    }
    // Gives one letter per note in id order: the starting data reads "DDAD", and printing notes 1
    // and 2 turns it into "AAAD".
    QString situacoes() { return scalar("SELECT string_agg(situacao, '' ORDER BY id_nota_fiscal) FROM orvik_nfe.nota_fiscal"); }

    TF_eDoc *janela = nullptr;
    edoc::AbridoresEdoc antigos;
    double numeroPedido = 0;
    QStringList impressos;
};

} // namespace

TEST_F(FormularioJanela, PanelButtonsFollowTheRuleAndFormularioOnlyOnTheLoadTab)
{
    EXPECT_EQ(janela->btnImprimeFormulario->text(), "Imprime");
    EXPECT_EQ(janela->BtnCancelaIntegral->text(), "Integral");
    EXPECT_EQ(janela->BtnCancelaFormulario->text(), "Formulário");
    // The form-only cancellation is found by the name the integral one's pair bears.
    auto *formulario = janela->findChild<SpeedButton *>("BtnCancelaFormulario");
    ASSERT_TRUE(formulario);
    EXPECT_EQ(formulario->text(), "Formulário");
    EXPECT_EQ(janela->GroupCancelamentoImpressao->title(), "Cancelamento");
    EXPECT_EQ(janela->GroupExtrasImpressao->title(), "Extras");
    // The loop below switches to this tab, so it has to be visible whatever the window decided for
    // a company without NF-e.
    janela->PageControl1->setTabVisible(janela->PageControl1->indexOf(janela->TabSheetNFe), true);
    // The first three fields are the inputs and the last three the expected button states.
    // Formulário needs habilitar and the load tab together, while casoException with habilitar off
    // brings back just the extras.
    struct Caso {
        bool habilitar, casoException, naCarga;
        bool integral, formulario, extras;
    } casos[] = {
        {true, false, true, true, true, true},   {true, false, false, true, false, true},
        {false, false, true, false, false, false}, {false, true, true, false, false, true},
    };
    for (const Caso &c : casos) {
        // The tab is chosen before the rule runs, because the state of Formulário depends on the
        // tab current at that moment.
        janela->PageControl1->setCurrentWidget(c.naCarga ? janela->TabSheetRomaneio : janela->TabSheetNFe);
        janela->habilitaControlesImpressao(c.habilitar, c.casoException);
        EXPECT_EQ(janela->BtnCancelaIntegral->isEnabled(), c.integral);
        EXPECT_EQ(janela->BtnCancelaFormulario->isEnabled(), c.formulario);
        EXPECT_EQ(janela->btnDocumentosFormulario->isEnabled(), c.extras);
        EXPECT_EQ(janela->btnComprovanteFormulario->isEnabled(), c.extras);
    }
}

TEST_F(FormularioJanela, TheTickedNotesPrintWithTheirOwnLayoutsAndABrokenOneIsShownAfterTheRun)
{
    marca({1, 2});
    MessageScript mensagens;
    janela->btnImprimeFormulario->click();
    // The double keeps the last number, so 101 shows that the confirmation was for the first
    // ticked note and was not repeated for 102.
    EXPECT_EQ(numeroPedido, 101);
    ASSERT_EQ(impressos.size(), 2);
    EXPECT_TRUE(impressos[0].contains("VENDA") && impressos[0].contains("101")) << impressos[0].toStdString();
    EXPECT_TRUE(impressos[1].contains("REMESSA") && impressos[1].contains("102")) << impressos[1].toStdString();
    EXPECT_EQ(situacoes(), "AAAD");
    EXPECT_TRUE(mensagens.texts().isEmpty());

    // A template that cannot be read stops the run; the note before it stays printed.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 1");
    impressos.clear();
    marca({1, 4});
    janela->btnImprimeFormulario->click();
    EXPECT_EQ(impressos.size(), 1);
    // Note 1 is A again and 4 is still D: the failure neither undoes the note already printed nor
    // marks the one that failed.
    EXPECT_EQ(situacoes(), "AAAD");
    ASSERT_EQ(mensagens.shown().size(), 1u);
    EXPECT_EQ(mensagens.shown()[0].type, MsgDlgType::mtError);
    // The ticks were set again from the list before the message.
    EXPECT_EQ(janela->Q_Romaneio->Active(), true);
}

TEST_F(FormularioJanela, APrintedNoteIsCancelledThroughTheDialogAndOnlyPrintedOnesAre)
{
    // Neither 0 nor 1, so the later check also fails if the cancellation dialog was not opened at
    // all.
    int imprimeDialogo = -1;
    // Does what the dialog would: hands the reason to the window and returns mrOk. It notes the
    // value of vImprimeCancelamento at that moment, which is 1 for the Formulário button.
    edoc::Abridores().Cancelamento = [&](QWidget *) {
        imprimeDialogo = janela->vImprimeCancelamento;
        janela->dadosCancelamento("Nota emitida com valores errados", "02", janela->vImprimeCancelamento, 0, 0, true);
        return int(mrOk);
    };
    // Note 3 is the only one that starts in state A, the printed state this cancellation requires.
    marca({3});
    MessageScript mensagens;
    mensagens.answer(mrYes);
    janela->BtnCancelaFormulario->click();
    EXPECT_EQ(mensagens.texts(), QStringList{"Deseja realmente Cancelar esta(s) Nota(s)?"});
    EXPECT_EQ(imprimeDialogo, 1);
    EXPECT_EQ(scalar("SELECT situacao || '|' || justificativa_cancelamento FROM orvik_nfe.nota_fiscal "
                     "WHERE id_nota_fiscal = 3"),
              "C|Nota emitida com valores errados");
    // Cancelling the form only prints the outgoing note again.
    EXPECT_EQ(scalar("SELECT situacao FROM orvik_mat.nota_saida WHERE sequencial_nota_saida = 1003"), "G");
    EXPECT_TRUE(janela->BtnCancelaIntegral->isEnabled());
    // The flag must be back to 0 after the run, or a following cancellation would start with the
    // form-only setting.
    EXPECT_EQ(janela->vImprimeCancelamento, 0);

    // A note in typing is refused by the database side with its message.
    mensagens.clear();
    // Setting the confirmation directly leaves out the question and the dialog, so the one message
    // expected is the refusal for note 1, which is in state D.
    janela->vCancelamentoConfirmado = true;
    janela->cancelarNotaFormulario(1);
    EXPECT_EQ(mensagens.texts(),
              QStringList{"Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"});
    // Only the third letter differs from the starting "DDAD": the refused note kept its state.
    EXPECT_EQ(situacoes(), "DDCD");
}
