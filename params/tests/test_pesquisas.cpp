// The editor's lookups through the shared lookup dialog: every statement
// runs, and a chosen row reaches its columns and child lists.
#include "ParamsTestSupport.h"

#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/ui/GridView.h"
#include "params/icms/U_Grupo_Icms.h"

#include <QRegularExpression>
#include <memory>

using namespace orvik;
using namespace orvik::testing;

namespace {

using Escolha = std::function<void(TF_PesquisaGlobal5 &)>;

class PesquisaTest : public ParamsTest {
protected:
    void SetUp() override
    {
        ParamsTest::SetUp();
        if (HasFatalFailure())
            return;
        F_PesquisaGlobal5 = CreateForm<TF_PesquisaGlobal5>();
        dialogo.reset(F_PesquisaGlobal5);
    }
    void TearDown() override
    {
        dialogo.reset();
        F_PesquisaGlobal5 = nullptr;
        ParamsTest::TearDown();
    }

    // Opens the editor with `botao` and runs `acao` in it; the lookups it
    // opens take `escolhas` in turn, and `restante` once those are used.
    void comPesquisas(SpeedButton *botao, std::vector<Escolha> escolhas, const std::function<void(Editor &)> &acao,
                      Escolha restante = {})
    {
        ModalScript modal;
        bool mostrado = false;
        modal.then([&](QDialog &d) {
            mostrado = true;
            auto &ed = dynamic_cast<Editor &>(d);
            acao(ed);
            if (ed.isVisible())
                fecha(ed);
        });
        for (Escolha &e : escolhas)
            modal.then([e](QDialog &d) { e(dynamic_cast<TF_PesquisaGlobal5 &>(d)); });
        if (restante)
            modal.fallback = [restante](QDialog &d) { restante(dynamic_cast<TF_PesquisaGlobal5 &>(d)); };
        botao->Click();
        EXPECT_TRUE(mostrado);
        EXPECT_EQ(modal.pendingHooks(), 0);
    }

    // Chooses the row whose `campo` holds `valor`.
    static Escolha linha(const QString &campo, const QVariant &valor)
    {
        return [campo, valor](TF_PesquisaGlobal5 &p) {
            if (!p.Query->Locate(campo, valor)) {
                ADD_FAILURE() << "no row with " << valor.toString().toStdString();
                p.done(mrCancel);
                return;
            }
            p.done(mrOk);
        };
    }

    // The values of a column over the lookup's rows.
    static QStringList valores(TF_PesquisaGlobal5 &p, const QString &campo)
    {
        QStringList out;
        for (int r = 1; r <= p.Query->RecordCount(); ++r)
            out << p.Query->ValueAt(r, p.Query->FieldByName(campo)).toString();
        return out;
    }

    std::unique_ptr<TF_PesquisaGlobal5> dialogo;
};

} // namespace

// Every lookup button of a new row opens its statement over the demo data.
TEST_F(PesquisaTest, TodasAsPesquisasAbrem)
{
    abreLista();
    int abertas = 0;
    const Escolha cancela = [&](TF_PesquisaGlobal5 &p) {
        EXPECT_TRUE(p.Query->Active());
        ++abertas;
        p.done(mrCancel);
    };
    comPesquisas(
        lista->B_Novo, {},
        [&](Editor &ed) {
            // Areas whose lookups wait for their box.
            for (TDBCheckBox *c : {ed.DBCheck_SOMA_DEVOLUCAO_NOTA_ENTRADA, ed.DBCheck_INFORMAR_ANIMAIS_MORTOS,
                                   ed.DBCheck_TFSA_UTILIZA, ed.DBCheck_FUNDESA_CALCULAR})
                c->click();
            escolhe(ed.DBRadio_UTILIZA_CLASS_AUTO_CARCACA, 2);
            QList<SpeedButton *> botoes = ed.findChildren<SpeedButton *>(QRegularExpression("^B_[A-Z0-9_]+$"));
            EXPECT_GE(botoes.size(), 40);
            botoes << ed.B_CamposFolha << ed.B_CamposReceita << ed.B_IncluiUsuarioPesagem << ed.B_IncluiProdutoCupim
                   << ed.B_IncluiUsuarioFrete;
            for (SpeedButton *b : botoes) {
                SCOPED_TRACE(b->objectName().toStdString());
                const int antes = abertas;
                EXPECT_NO_THROW(b->Click());
                EXPECT_EQ(abertas, antes + 1);
            }
        },
        cancela);
}

// A history chosen in the lookup brings its description and its id; a tax
// type chosen runs its check; a DANFE field goes in at the cursor.
TEST_F(PesquisaTest, EscolhaPreencheAsColunas)
{
    abreLista();
    comPesquisas(lista->B_Novo,
                 {linha("Código", 102), linha("Código", 12), linha("Campo", "<valor_funrural>")},
                 [&](Editor &ed) {
                     Query &q = *ed.MainTable;
                     ed.B_CODIGO_HISTORICO->Click();
                     EXPECT_EQ(q.FieldByName("CODIGO_HISTORICO").AsInteger(), 102);
                     EXPECT_EQ(q.FieldByName("ID_HISTORICO").AsInteger(), 2);
                     EXPECT_EQ(ed.DBText_DESCRICAO_HISTORICO->text(), "Adiantamento a pecuarista");
                     ed.B_TIPO_IMPOSTO_GILRAT->Click();
                     EXPECT_EQ(q.FieldByName("TIPO_IMPOSTO_GILRAT").AsInteger(), 12);
                     EXPECT_EQ(q.FieldByName("DESC_TIPO_IMPOSTO_GILRAT").AsString(), "GILRAT");
                     ed.DBMemo_OBSERVACAO_FUNRURAL_FOLHA->setPlainText("Valor ");
                     ed.DBMemo_OBSERVACAO_FUNRURAL_FOLHA->moveCursor(QTextCursor::End);
                     ed.B_CamposFolha->Click();
                     EXPECT_EQ(ed.DBMemo_OBSERVACAO_FUNRURAL_FOLHA->toPlainText(), "Valor <valor_funrural>");
                 });
}

// An exemption offers only the active, visible categories that print a return
// note and are not exempt yet; the chosen one is stored with the saved row.
TEST_F(PesquisaTest, IsencaoFundeinfraPorCategoria)
{
    abreLista();
    ASSERT_TRUE(lista->MainTable->Locate("CODIGO_EMPRESA", 2));
    QStringList oferecidas;
    comPesquisas(lista->B_Altera,
                 {[&](TF_PesquisaGlobal5 &p) {
                     oferecidas = valores(p, "Código");
                     linha("Código", 4)(p);
                 }},
                 [&](Editor &ed) {
                     ed.MainTable->FieldByName("SERIE").SetAsString("7");
                     ed.B_IncluiCategoriaIsenta->Click();
                     EXPECT_EQ(ed.MainTable->State(), DataSetState::Edit);
                     EXPECT_EQ(ed.Q_FundeinfraCategoria->RecordCount(), 2);
                     EXPECT_TRUE(ed.B_ExcluiCategoriaIsenta->isEnabled());
                 });
    EXPECT_EQ(oferecidas, QStringList({"1", "2", "4"}));
    EXPECT_EQ(valor("SELECT string_agg(CAST(categoria_entrada_isenta AS text), ',' ORDER BY categoria_entrada_isenta) "
                    "FROM orvik_pec.parametros_fundeinfra WHERE codigo_empresa = 2"),
              "4,5");
    // The row was saved before its first exemption.
    EXPECT_EQ(valor("SELECT serie FROM orvik_pec.parametros WHERE codigo_empresa = 2"), "7");
}

// The ICMS groups button of the editor opens the group list modally.
TEST_F(PesquisaTest, BotaoGruposIcmsAbreAListaDeGrupos)
{
    abreLista();
    ModalScript modal;
    bool listaDeGrupos = false;
    modal.then([&](QDialog &d) {
        auto &ed = dynamic_cast<Editor &>(d);
        EXPECT_FALSE(ed.B_GrupoIcms->isHidden());
        ed.B_GrupoIcms->Click();
        fecha(ed);
    });
    modal.then([&](QDialog &d) {
        listaDeGrupos = dynamic_cast<TF_Grupo_Icms *>(&d) != nullptr;
        d.done(mrCancel);
    });
    lista->B_Altera->Click();
    EXPECT_TRUE(listaDeGrupos);
    EXPECT_EQ(modal.pendingHooks(), 0);
}
