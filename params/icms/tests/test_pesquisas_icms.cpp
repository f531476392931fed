// Every lookup of the ICMS windows opens its statement over the demo data,
// and a row chosen fills the field and runs its exit.
#include "IcmsTestSupport.h"

#include "framework/dialogs/U_PesquisaGlobal.h"
#include "framework/dialogs/U_PesquisaGlobal2.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/ui/DBGrid.h"
#include "params/icms/U_Grupo_Icms_Detalhe_Copiar.h"
#include "params/icms/U_Grupo_Icms_Item_BeneficioFiscal.h"

#include <QRegularExpression>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Adds the three shared lookup dialogs, held in global pointers, to the ICMS fixture, since the
// lookup buttons need them to exist before they are clicked.
class PesquisaIcmsTest : public IcmsTest {
protected:
    // The base set-up goes first because the insert needs its database. The session user is linked
    // to companies 1 and 2.
    void SetUp() override
    {
        IcmsTest::SetUp();
        exec("INSERT INTO orvik.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 1), (session_user, 2)");
        F_PesquisaGlobal = CreateForm<TF_PesquisaGlobal>();
        F_PesquisaGlobal2 = CreateForm<TF_PesquisaGlobal2>();
        F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>();
    }
    // Undoes SetUp in reverse: the dialogs go before the base fixture, and the globals are cleared
    // so that no later test meets a deleted dialog.
    void TearDown() override
    {
        // The list type is spelled out because the three pointers have different types, from which
        // a bare braced list could not be deduced.
        for (QDialog *d : std::initializer_list<QDialog *>{F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5})
            delete d;
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal2 = nullptr;
        F_PesquisaGlobal5 = nullptr;
        IcmsTest::TearDown();
    }

    // Clicks every lookup button of `janela` (those named B_ plus capitals);
    // each lookup must open a statement with rows, and is cancelled.
    static int abreTodas(QWidget &janela, const QString &padrao = "^B_[A-Z][A-Z0-9_]+$")
    {
        int abertas = 0;
        ModalScript modal;
        // The fallback answers each dialog that opens, so no script has to be queued per button.
        modal.fallback = [&](QDialog &d) {
            auto *q = d.findChild<Query *>();
            EXPECT_TRUE(q && q->Active() && !q->IsEmpty()) << d.objectName().toStdString();
            ++abertas;
            d.done(mrCancel);
        };
        for (SpeedButton *b : janela.findChildren<SpeedButton *>(QRegularExpression(padrao))) {
            SCOPED_TRACE(b->objectName().toStdString());
            const int antes = abertas;
            EXPECT_NO_THROW(b->Click());
            // Each click must open exactly one dialog; the difference is taken per button, so two
            // dialogs from one cannot hide none from another.
            EXPECT_EQ(abertas, antes + 1);
        }
        return abertas;
    }
};

} // namespace

TEST_F(PesquisaIcmsTest, TodasAsPesquisasAbrem)
{
    abreLista();
    vaiPara(10);
    noGrupo(lista->B_Altera, [&](Grupo &g) {
        ASSERT_TRUE(g.Q_Itens->Locate("SEQUENCIAL_ITEM_GRUPO_ICMS", 1));
        noItem(g.B_Modifica, [&](ItemEditor &ed) {
            // Its own lookups and those of its tax and product editors.
            EXPECT_EQ(abreTodas(ed), 18);
            // The single-phase values in force, per litre only.
            ModalScript modal;
            modal.then([](QDialog &d) {
                auto *q = d.findChild<Query *>();
                EXPECT_EQ(q->RecordCount(), 1);
                d.done(mrCancel);
            });
            // This button and the ones for the benefit fall outside the default pattern, so they
            // are opened one by one with scripts of their own.
            ed.B_AdRem->Click();

            ModalScript beneficio;
            beneficio.then([&](QDialog &d) {
                EXPECT_EQ(abreTodas(d), 7);
                auto &b = dynamic_cast<TF_Grupo_Icms_Item_BeneficioFiscal &>(d);
                // The scripts nest as the windows do: this one answers the dialog opened from
                // within the benefit editor, which is itself being answered by the outer script.
                ModalScript campos;
                campos.then([](QDialog &p) {
                    EXPECT_GT(p.findChild<Query *>()->RecordCount(), 0);   // the variables of a presumed credit
                    p.done(mrCancel);
                });
                b.B_CamposSubstituicao->Click();
                fecha(b, *b.MainTable);
            });
            ed.B_AlteraBeneficio->Click();
        });
        // The copy works on the selected row of the grid, which counts from 0 while RecNo counts
        // from 1.
        g.DBGrid_Itens->selectRow(g.Q_Itens->RecNo() - 1);
        ModalScript copia;
        copia.then([&](QDialog &d) {
            // The buttons of the copy dialog are named in mixed case, so they are listed by name
            // in place of the default pattern.
            EXPECT_EQ(abreTodas(d, "^B_(Destino|Categoria|Natureza|Situacao)$"), 4);
            d.done(mrCancel);
        });
        g.B_Copiar->Click();
    });
}

TEST_F(PesquisaIcmsTest, EscolhaPreencheOCampoERodaASaida)
{
    abreLista();
    vaiPara(20);
    noGrupo(lista->B_Altera, [&](Grupo &g) {
        noItem(g.B_Adiciona, [&](ItemEditor &ed) {
            ModalScript modal;
            modal.then([](QDialog &d) {
                auto *q = d.findChild<Query *>();
                // The lookup's column is addressed by its displayed title, accents included, so a
                // change of that title in the statement breaks this step.
                ASSERT_TRUE(q->Locate("Situação Tributária", "060"));
                d.done(mrOk);
            });
            ed.B_CODIGO_SITUACAO_TRIBUTARIA->Click();
            Query &q = *ed.MainTable;
            // Code, description and the enabled box are checked together: the first is the filled
            // field, the last is the effect that leaving the field has for 060.
            EXPECT_EQ(q.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").AsString(), "060");
            EXPECT_EQ(q.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").AsString(),
                      "Nacional - ICMS cobrado anteriormente por substituição tributária");
            EXPECT_TRUE(ed.DBCheckBox_CALCULA_ICMSST_RETIDO_ANT->isEnabled());
        });
    });
}

// F3 in the nature of operation opens its lookup; the chosen nature fills
// code and name.
TEST_F(PesquisaIcmsTest, F3NaNaturezaDeOperacao)
{
    abreLista();
    vaiPara(20);
    noGrupo(lista->B_Altera, [&](Grupo &g) {
        noItem(g.B_Adiciona, [&](ItemEditor &ed) {
            int abertas = 0;
            ModalScript modal;
            modal.then([&](QDialog &d) {
                ++abertas;
                auto *q = d.findChild<Query *>();
                ASSERT_TRUE(q->Locate("Descrição", "Venda de produção do estabelecimento"));
                d.done(mrOk);
            });
            // The focus is set first so that F3 reaches the edit as it would for a user standing
            // in it.
            ed.DBEdit_CODIGO_NATUREZA_OPERACAO->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(ed.DBEdit_CODIGO_NATUREZA_OPERACAO, Qt::Key_F3);
            // The counter proves that the key opened the lookup; without it a script that never
            // ran would go unnoticed here.
            EXPECT_EQ(abertas, 1);
            // The nature is held as a number, 5.101, even though the editors show it with a comma.
            EXPECT_EQ(ed.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat(), 5.101);
            EXPECT_EQ(ed.DBText_NOME->text(), "Venda de produção do estabelecimento");
        });
    });
}
