// The return reasons through their windows: the list's active and inactive
// views, a new reason's defaults and grid texts, the weight-loss lock of a
// saved reason, the sector list and the listing print.
#include "framework/db/Query.h"
#include "framework/report/U_Listagem.h"
#include "framework/report/ReportPages.h"
#include "framework/report/ReportViewer.h"
#include "framework/report/U_Preview.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/DBGrid.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/RadioGroup.h"
#include "logistics/returns/U_MotivoDevolucao.h"
#include "logistics/returns/U_MotivoDevolucaoDetalhe.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Opens the list of return reasons over three seeded rows and works it as a user would, through
// its filter, its column titles and the editor behind its buttons. The editor edits the list's own
// query, so a test reads the values being edited through lista while the dialog is open. noEditor
// queues an action, clicks the button and returns once the dialog has closed; results are then
// checked in the table and in the list.
class MotivoDevolucaoTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        if (HasFatalFailure())
            return;
        database();
        // The sequence is moved to 10, so the next reason gets 11 and cannot collide with the
        // seeded keys 1 to 3.
        exec(R"SQL(
INSERT INTO orvik_ven.setor_ocorrencia_devolucao (id_setor_ocorrencia_devolucao, descricao) VALUES
  (1, 'Expedição'), (2, 'Comercial');
INSERT INTO orvik_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso, confirmar_motivo,
  id_setor_ocorrencia_devolucao, ativo) VALUES
  (1, 'Avaria no transporte', 0, 1, 1, 1), (2, 'Quebra de peso na entrega', 1, 0, 1, 1),
  (3, 'Pedido em duplicidade', 0, 0, 2, 0);
SELECT setval('orvik_ven.sq_motivo_devolucao_venda', 10);
)SQL");
        // Created after the inserts, so the rows are there when the window first reads them.
        lista = CreateForm<TF_MotivoDevolucao>();
        ativa(lista);
    }
    void TearDown() override
    {
        if (lista)
            lista->Free();
        FormsTest::TearDown();
    }
    QStringList codigos()
    {
        // Walks the list's own query and leaves it at the end, so a test must call First or Locate
        // before it reads a field.
        QStringList r;
        Query &q = *lista->Q_MotivoDevolucao;
        for (q.First(); !q.Eof(); q.Next())
            r << q.FieldByName("CODIGO_MOTIVO_DEVOLUCAO_VENDA").AsString();
        return r;
    }
    // Opens the editor with a list button and runs `acao` on it.
    void noEditor(SpeedButton *botao, const std::function<void(TF_MotivoDevolucaoDetalhe &)> &acao)
    {
        // The click at the end blocks while the editor is open, so the action has to be queued
        // before it.
        ModalScript modal;
        modal.then([&](QDialog &d) {
            // Casting to a reference throws if another dialog opened, instead of running the
            // action on the wrong window.
            auto &ed = dynamic_cast<TF_MotivoDevolucaoDetalhe &>(d);
            acao(ed);
            // An action that saves closes the editor itself. For one that only looks, the editor
            // is cancelled here, since the click would otherwise not return.
            if (ed.isVisible())
                ed.done(mrCancel);
        });
        clica(botao);
    }
    TF_MotivoDevolucao *lista = nullptr;
};

TEST_F(MotivoDevolucaoTest, ViewsOfActiveAndInactiveReasons)
{
    EXPECT_EQ(lista->windowTitle(), "Motivo Devolução");
    EXPECT_EQ(lista->rdgAtivos->ItemIndex(), 0);
    EXPECT_EQ(codigos(), (QStringList{"1", "2"}));
    lista->Q_MotivoDevolucao->First();
    EXPECT_EQ(lista->Q_MotivoDevolucao->FieldByName("DESCRICAO_QUEBRA_PESO").AsString(), "Não");
    EXPECT_EQ(lista->Q_MotivoDevolucao->FieldByName("DESCRICAO_CONFIRMAR").AsString(), "Sim");
    SavePicture(lista, "motivo_devolucao_lista");
    lista->rdgAtivos->SetItemIndex(1);
    EXPECT_EQ(codigos(), QStringList{"3"});
    lista->rdgAtivos->SetItemIndex(0);
    EXPECT_EQ(codigos(), (QStringList{"1", "2"}));
    // A title click sorts by that column: "Quebra..." before "Avaria..." descending.
    TColumn *descricao = lista->DBGrid1->ColumnByFieldName("DESCRICAO");
    lista->OnCliqueTitulo(descricao);
    EXPECT_EQ(codigos(), (QStringList{"1", "2"}));
    // The second click on the same title turns the order round: "Avaria" before "Quebra" gives 1,
    // 2 and now 2, 1.
    lista->OnCliqueTitulo(descricao);
    EXPECT_EQ(codigos(), (QStringList{"2", "1"}));
}

TEST_F(MotivoDevolucaoTest, NewReasonStartsActiveConfirmedWithoutWeightLoss)
{
    noEditor(lista->B_Novo, [&](TF_MotivoDevolucaoDetalhe &ed) {
        Query &q = *lista->Q_MotivoDevolucao;
        EXPECT_EQ(ed.windowTitle(), "Motivo Devolução Detalhe");
        // The key is already assigned when the editor opens, before anything is saved.
        EXPECT_EQ(q.FieldByName("CODIGO_MOTIVO_DEVOLUCAO_VENDA").AsString(), "11");
        EXPECT_EQ(ed.DBText1->text(), "11");
        EXPECT_TRUE(ed.ckbAtivo->isChecked());
        EXPECT_TRUE(ed.ckbConfirmar->isChecked());
        EXPECT_FALSE(ed.ckbQuebraPeso->isChecked());
        EXPECT_TRUE(ed.ckbQuebraPeso->isEnabled());
        EXPECT_EQ(q.FieldByName("DESCRICAO_CONFIRMAR").AsString(), "Sim");
        EXPECT_EQ(q.FieldByName("DESCRICAO_QUEBRA_PESO").AsString(), "Não");
        EXPECT_EQ(ed.cmbSetorOcorrenciaDevolucao->count(), 2);
        digita(ed.DBEdit1, "Produto vencido");
        const int comercial = ed.cmbSetorOcorrenciaDevolucao->findText("Comercial");
        ed.cmbSetorOcorrenciaDevolucao->setCurrentIndex(comercial);
        // In Qt setCurrentIndex does not emit activated, which is reserved for a choice by the
        // user, so the signal is sent by hand.
        emit ed.cmbSetorOcorrenciaDevolucao->activated(comercial);
        // Each click flips a default: weight loss goes from off to on and confirmation from on to
        // off, which gives the 1 and 0 in the saved row.
        ed.ckbQuebraPeso->click();
        ed.ckbConfirmar->click();
        SavePicture(&ed, "motivo_devolucao_detalhe");
        clica(ed.B_Grava);
    });
    EXPECT_EQ(scalar("SELECT concat_ws('|', descricao, quebra_peso, confirmar_motivo, id_setor_ocorrencia_devolucao, "
                     "ativo) FROM orvik_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = 11"),
              "Produto vencido|1|0|2|1");
    ASSERT_TRUE(lista->Q_MotivoDevolucao->Locate("CODIGO_MOTIVO_DEVOLUCAO_VENDA", 11));
    EXPECT_EQ(lista->Q_MotivoDevolucao->FieldByName("DESCRICAO_QUEBRA_PESO").AsString(), "Sim");
    EXPECT_EQ(lista->Q_MotivoDevolucao->FieldByName("DESCRICAO_CONFIRMAR").AsString(), "Não");
}

TEST_F(MotivoDevolucaoTest, SavedWeightLossIsLockedAndInactiveMovesAway)
{
    struct Caso {
        int codigo;
        bool travado;
    };
    // Reason 2 was saved with weight loss and reason 1 without it. The flag stays as it was
    // between the two, because the action does not save and the editor is cancelled.
    for (const Caso c : {Caso{2, true}, Caso{1, false}}) {
        SCOPED_TRACE(c.codigo);
        ASSERT_TRUE(lista->Q_MotivoDevolucao->Locate("CODIGO_MOTIVO_DEVOLUCAO_VENDA", c.codigo));
        noEditor(lista->B_Altera, [&](TF_MotivoDevolucaoDetalhe &ed) {
            EXPECT_EQ(ed.ckbQuebraPeso->isChecked(), c.travado);
            EXPECT_EQ(ed.ckbQuebraPeso->isEnabled(), !c.travado);
            EXPECT_EQ(ed.ckbQuebraPeso->isReadOnly(), c.travado);
        });
    }

    ASSERT_TRUE(lista->Q_MotivoDevolucao->Locate("CODIGO_MOTIVO_DEVOLUCAO_VENDA", 1));
    noEditor(lista->B_Altera, [&](TF_MotivoDevolucaoDetalhe &ed) {
        ed.ckbAtivo->click();
        clica(ed.B_Grava);
    });
    EXPECT_EQ(scalar("SELECT ativo FROM orvik_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = 1"), "0");
    // The saved reason drops out of the active view without any call from the test to reload it,
    // and shows up next to reason 3 once the filter is switched.
    EXPECT_EQ(codigos(), QStringList{"2"});
    lista->rdgAtivos->SetItemIndex(1);
    EXPECT_EQ(codigos(), (QStringList{"1", "3"}));
}

TEST_F(MotivoDevolucaoTest, ListingPrintsTheGrid)
{
    QTemporaryDir dir;
    // The print button reaches the listing through this global hook. It is reset to null after the
    // print so that other tests start without it.
    InstalaListagemGradeAntiga(&ListaGradeAntiga);
    EXPECT_TRUE(lista->B_Print->isEnabled());
    QString texto;
    {
        ModalScript modal;
        modal.then([&](QDialog &d) {
            auto &preview = dynamic_cast<TF_Preview &>(d);
            const QString pdf = dir.filePath("motivos.pdf");
            // Written while the preview is still open, because the pages are taken from its
            // viewer.
            preview.ppViewer1->Pages()->WritePdf(pdf);
            QProcess p;
            // The "-" sends the extracted text to standard output. If the tool cannot start, the
            // text stays empty and the checks below fail.
            p.start("pdftotext", {"-layout", pdf, "-"});
            p.waitForFinished(30000);
            texto = QString::fromUtf8(p.readAllStandardOutput());
            d.done(mrCancel);
        });
        clica(lista->B_Print);
    }
    InstalaListagemGradeAntiga(nullptr);
    EXPECT_TRUE(texto.contains("Listagem Motivo Devolução")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Quebra de peso na entrega")) << texto.toStdString();
}

} // namespace
