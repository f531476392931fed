// What the title editors share: the reload of a cached row without writing,
// and the origin group whose user click writes at once.
#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/routines/EdicaoTitulos.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"

#include <QRadioButton>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

class EdicaoTitulosTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("CREATE TABLE titulo (chave int PRIMARY KEY, origem varchar(1), valor numeric(12,2), obs text)");
        exec("INSERT INTO titulo VALUES (1, 'D', 10, 'nota')");
        database();
        q.SQL.SetText("select chave, origem, valor, obs from titulo");
        q.CachedUpdates = true;
        q.Open();
    }
    // Counts the post and edit events that run.
    void contaEventos()
    {
        q.BeforePost = [this](Query &) { ++eventos; };
        q.AfterPost = [this](Query &) { ++eventos; };
        q.AfterEdit = [this](Query &) { ++eventos; };
    }
    Query q;
    int eventos = 0;
};

} // namespace

TEST_F(EdicaoTitulosTest, StoredValuesComeBackWithoutWritingAndKeepTheUsersEdit)
{
    // The server moved the value; "obs" is what the user may have typed.
    const QVariantMap lido{{"CHAVE", 1}, {"VALOR", 17.5}, {"ORIGEM", "P"}};
    const struct {
        const char *nome;
        bool edita;
        const char *obs;        // typed before the reload; null: nothing typed
        DataSetState depois;
        bool pendente;          // the row still holds a change to write
    } cases[] = {
        {"browse", false, nullptr, DataSetState::Browse, false},
        {"edit, nothing typed", true, nullptr, DataSetState::Edit, false},
        {"edit, a note typed", true, "digitada", DataSetState::Edit, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nome);
        q.Close();
        q.Open();
        if (c.edita)
            q.Edit();
        if (c.obs)
            q.FieldByName("obs").SetAsString(c.obs);
        contaEventos();
        eventos = 0;

        TomaValoresGravados(q, lido);

        EXPECT_EQ(eventos, 0);
        EXPECT_EQ(q.State(), c.depois);
        EXPECT_EQ(q.FieldByName("valor").AsFloat(), 17.5);
        EXPECT_EQ(q.FieldByName("origem").AsString(), "P");
        EXPECT_EQ(q.FieldByName("obs").AsString(), c.obs ? c.obs : "nota");
        EXPECT_EQ(RegistroFoiAlterado(&q), c.pendente);
        // Leaving the edit: a clean row keeps the stored values, a typed one goes back whole.
        if (q.State() == DataSetState::Edit)
            q.Cancel();
        EXPECT_EQ(q.FieldByName("valor").AsFloat(), c.pendente ? 10 : 17.5);
        EXPECT_FALSE(q.UpdatesPending());
        // The events are back for the next real post.
        q.Edit();
        q.FieldByName("obs").SetAsString("depois");
        q.Post();
        EXPECT_EQ(eventos, 3);
        q.CancelUpdates();
    }
    EXPECT_EQ(scalar("SELECT valor || origem || obs FROM titulo"), "10.00Dnota");
}

TEST_F(EdicaoTitulosTest, OriginGroupWritesAUserClickAtOnce)
{
    const ItemOrigem itens[] = {{"Diversos", "D"}, {"Mensalidades", "M", true}, {"Previsões", "P"}};
    DataSource ds(nullptr, &q);
    Window w;
    auto *grupo = w.add(new TOrigemTituloRadioGroup);
    grupo->Preenche("EdicaoTitulosTest", itens, false, 2, &ds);
    EXPECT_EQ(grupo->Values(), (QStringList{"D", "P"}));   // academic items only with the module
    EXPECT_EQ(grupo->Items(), (QStringList{"Diversos", "Previsões"}));
    EXPECT_EQ(grupo->Value(), "D");
    int cliques = 0, mudancas = 0;
    QString lidoNoClique;
    grupo->OnUserClick = [&](QObject *) {
        ++cliques;
        lidoNoClique = q.FieldByName("origem").AsString();
    };
    grupo->OnClick = [&](QObject *) { ++mudancas; };
    w.showActive();
    q.Edit();

    // A value shown from the record runs only OnClick.
    q.FieldByName("origem").SetAsString("P");
    EXPECT_EQ(grupo->Value(), "P");
    EXPECT_EQ(cliques, 0);
    EXPECT_EQ(mudancas, 1);

    // The user's click: the field holds the origin when the hook runs.
    const QList<QRadioButton *> botoes = grupo->findChildren<QRadioButton *>();
    ASSERT_EQ(botoes.size(), 2);
    clickButton(botoes[0]);
    EXPECT_EQ(cliques, 1);
    EXPECT_EQ(mudancas, 2);
    EXPECT_EQ(lidoNoClique, "D");

    // A disabled item takes no click.
    grupo->HabilitaItem(1, false);
    grupo->HabilitaItem(5, false);   // out of range: nothing
    clickButton(botoes[1]);
    EXPECT_EQ(q.FieldByName("origem").AsString(), "D");
    EXPECT_EQ(cliques, 1);
}
