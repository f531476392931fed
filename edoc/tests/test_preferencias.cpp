// The user's print preferences of the e-document window: read at show with
// the manager's printers offered, stored at close for the user's employee entity.
#include "edoc/tests/EdocTest.h"
#include "edoc/tests/FakeManager.h"
#include "edoc/window/U_eDoc.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"

using namespace orvik;
using namespace orvik::testing;

namespace {

// Each test starts with a window already configured against a database that holds the manager's
// printers and an employee row, entity 30, for the connected user. The preference row itself is
// left out, so that a test decides whether one exists before it calls the load.
class PreferenciasTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        // A fatal failure in the base SetUp does not stop this one by itself. Returning here
        // leaves w null, which TearDown checks.
        if (HasFatalFailure())
            return;
        parametrosManager();
        // The blank piece between the separators and the empty one after the last are there to be
        // dropped: of four pieces, the combo offers two names after its default entry.
        exec("UPDATE orvik_nfe.parametros SET impressoras_edoc = 'Expedição; ;Faturamento;'");
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1)");
        exec("INSERT INTO orvik_rh.funcionario (id_funcionario, id_entidade, nome, username) VALUES "
             "(1, 30, 'Operador', UPPER(session_user))");
        w = CreateForm<TF_eDoc>();
        w->configurarParametrosEDoc(QVariant());
    }
    void TearDown() override
    {
        if (w)
            w->Free();
        EdocTest::TearDown();
    }
    QStringList itens() const
    {
        QStringList l;
        for (int i = 0; i < w->comboImpressora->count(); ++i)
            l << w->comboImpressora->itemText(i);
        return l;
    }
    FakeManager manager{peer};
    TF_eDoc *w = nullptr;
};

TEST_F(PreferenciasTest, TheSavedPrinterIsChosenAndTheChoiceIsStoredAtClose)
{
    exec("INSERT INTO orvik.usuario_preferencias VALUES (7, 30, 1, 'Faturamento')");
    w->carregarPreferenciasImpressao();
    EXPECT_TRUE(w->chkUtilizarGerenciador->isChecked());
    EXPECT_EQ(itens(), (QStringList{"Impressora Padrão eDoc", "Expedição", "Faturamento"}));
    EXPECT_EQ(w->comboImpressora->Text(), "Faturamento");
    EXPECT_EQ(w->impressoraEDocSelecionada(), "Faturamento");

    // Index 0 is the default entry, so 1 is Expedição. The row read back after Close still has id
    // 7: it was updated, not added a second time.
    w->comboImpressora->SetItemIndex(1);
    w->ComboBoxImpressorasCloseUp();
    w->Close();
    EXPECT_EQ(scalar("SELECT id_usuario_preferencias || ':' || utiliza_impressao_edoc || ':' || impressora || ':' || "
                     "id_entidade FROM orvik.usuario_preferencias"),
              "7:1:Expedição:30");

    // Unticked: the list is emptied and hidden, and the row says so at close.
    w->chkUtilizarGerenciador->setChecked(false);
    w->CheckUtilizaImpressaoEdocClick();
    EXPECT_TRUE(w->comboImpressora->isHidden());
    EXPECT_EQ(w->comboImpressora->count(), 0);
    w->gravarPreferenciasImpressao();
    // Concatenating a NULL would turn the whole text NULL, hence the COALESCE around the printer.
    EXPECT_EQ(scalar("SELECT utiliza_impressao_edoc || ':' || COALESCE(impressora, '') FROM orvik.usuario_preferencias"),
              "0:");
}

TEST_F(PreferenciasTest, AUserWithoutARowGetsOneAndOneWithoutEmployeeAnEmptyEntity)
{
    w->carregarPreferenciasImpressao();
    EXPECT_FALSE(w->chkUtilizarGerenciador->isChecked());
    EXPECT_TRUE(w->comboImpressora->isHidden());
    w->chkUtilizarGerenciador->setChecked(true);
    w->CheckUtilizaImpressaoEdocClick();
    EXPECT_EQ(w->comboImpressora->Text(), "Impressora Padrão eDoc");
    // The default entry is a caption for the user; as a selection it counts as no printer, an
    // empty name.
    EXPECT_EQ(w->impressoraEDocSelecionada(), "");
    w->gravarPreferenciasImpressao();
    EXPECT_EQ(scalar("SELECT count(*) || ':' || max(utiliza_impressao_edoc) || ':' || max(id_entidade) FROM "
                     "orvik.usuario_preferencias"),
              "1:1:30");

    exec("DELETE FROM orvik_rh.funcionario");
    // Loading again replaces the entity read before. The count below looks at rows with a null
    // entity alone, so the row saved above for entity 30 does not enter into it.
    w->carregarPreferenciasImpressao();
    w->gravarPreferenciasImpressao();
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.usuario_preferencias WHERE id_entidade IS NULL"), "1");
}

} // namespace
