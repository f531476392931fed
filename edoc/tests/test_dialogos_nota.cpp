// The observation editor, the next-number confirmation and the NFS-e key
// dialog, through their controls.
#include "edoc/dialogs/U_eDocDialogosNota.h"
#include "edoc/window/AbridoresEdoc.h"
#include "edoc/tests/EdocTest.h"
#include "framework/db/Query.h"
#include "framework/ui/Edit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/ToolBar.h"

#include <QDate>
#include <QRegularExpression>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Operates three small note dialogs through their controls and checks messages, closing and stored
// data. The observation tests feed the editor with in-memory queries owned by the fixture and look
// at the note and MDF-e tables. The number tests script modal dialogs, which have to be closed
// from inside their hooks. The key tests create a second database, point the dialog to it through
// environment variables and read its rows back over connections of their own.
class ObservacaoTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        if (HasFatalFailure())
            return;
        // Note 102 is not selected by any test, so its text 'fica' shows that a write reaches the
        // selected notes and no others.
        exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, id_nota_fiscal, "
             "observacoes_corpo) VALUES (10, 1, 100, 'antes'), (11, 1, 101, 'antes'), (12, 1, 102, 'fica')");
        exec("INSERT INTO orvik_fis.mdfe (id_mdfe, codigo_empresa, informacao_complementar) VALUES "
             "(7, 1, 'antes'), (8, 1, 'antes')");
    }
    void TearDown() override
    {
        // The dialog is freed before the queries its Manager points to. A test that frees the
        // dialog itself sets m_dialogo to null, or it would be freed twice here.
        if (m_dialogo)
            m_dialogo->Free();
        qDeleteAll(m_consultas);
        EdocTest::TearDown();
    }
    // Returns an already open query, which stays owned by the fixture until TearDown. Callers must
    // not delete it.
    Query *consulta(const QString &sql)
    {
        auto *q = new Query;
        q->SQL.SetText(sql);
        q->MemoryOnly = true;
        q->Open();
        m_consultas << q;
        return q;
    }
    // The type decides where the text is saved: in these tests "ns" reaches the outgoing notes and
    // "mdf" the MDF-e. The other arguments are complete SELECT statements. Free the previous
    // editor before a second call, because m_dialogo is overwritten.
    TF_eDocObservacao *editor(const QString &tipo, const QString &notas, const QString &mdfe = "SELECT 7 ID_MDFE")
    {
        m_dialogo = CreateForm<TF_eDocObservacao>();
        // This text differs from the 'antes' stored in the tables, so finding it in the memo
        // proves that the editor reads this query.
        m_dialogo->Manager.Q_Observacoes = consulta("SELECT '" + tipo + "' TIPO, 'texto atual' OBSERVACOES");
        m_dialogo->Manager.Q_NFeSelecionada = consulta(notas);
        m_dialogo->Manager.Q_MDFeSelecionado = consulta(mdfe);
        ativa(m_dialogo);
        return m_dialogo;
    }
    TF_eDocObservacao *m_dialogo = nullptr;
    QList<Query *> m_consultas;
};

TEST_F(ObservacaoTest, SeveralNotesAskFirstAndAreWrittenTogether)
{
    const QString duas = "SELECT * FROM (VALUES (100, 'A'), (101, 'A')) T(ID_NOTA_FISCAL, SITUACAO)";
    {
        auto *d = editor("ns", duas);
        SavePicture(d, "edoc_observacao");
        EXPECT_EQ(d->MemoObservacoes->Text(), "texto atual");
        EXPECT_FALSE(d->MemoObservacoes->isReadOnly());
        d->MemoObservacoes->SetText("nova observação");
        MessageScript mensagens;
        // Queued before the click, because the question is asked and answered while the click is
        // still being handled.
        mensagens.answer(IDNO);
        clica(d->B_Grava);
        ASSERT_EQ(mensagens.shown().size(), 1u);
        EXPECT_EQ(mensagens.shown()[0].text,
                  "Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s "
                  "selecionadas.\nCofirma a operação?");
        EXPECT_EQ(mensagens.shown()[0].caption, "Atenção");
        // Answering No closes the editor too, and the stored texts stay as they were.
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(scalar("SELECT string_agg(observacoes_corpo, ',' ORDER BY 1) FROM orvik_mat.nota_saida"),
                  "antes,antes,fica");
        d->Free();
        m_dialogo = nullptr;
    }
    // The first editor closed on the refusal, so the accepted case needs a new one over the same
    // two notes.
    auto *d = editor("ns", duas);
    d->MemoObservacoes->SetText("nova observação");
    MessageScript mensagens;
    mensagens.answer(IDYES);
    clica(d->B_Grava);
    EXPECT_EQ(scalar("SELECT string_agg(observacoes_corpo, ',' ORDER BY sequencial_nota_saida) FROM orvik_mat.nota_saida"),
              "nova observação,nova observação,fica");
}

TEST_F(ObservacaoTest, OneDocumentIsWrittenWithoutQuestionAndACancelledNoteIsReadOnly)
{
    // The default query selects MDF-e 7 alone, so no question is expected and number 8 must keep
    // its text.
    auto *d = editor("mdf", "SELECT 100 ID_NOTA_FISCAL, 'A' SITUACAO");
    d->MemoObservacoes->SetText("manifesto");
    MessageScript mensagens;
    clica(d->B_Grava);
    EXPECT_TRUE(mensagens.shown().empty());
    EXPECT_EQ(scalar("SELECT string_agg(informacao_complementar, ',' ORDER BY id_mdfe) FROM orvik_fis.mdfe"),
              "manifesto,antes");
    d->Free();
    m_dialogo = nullptr;

    // The query opens on note 100, which is cancelled. That is enough to lock the memo although
    // note 101 is not.
    d = editor("ns", "SELECT * FROM (VALUES (100, 'C'), (101, 'A')) T(ID_NOTA_FISCAL, SITUACAO)");
    EXPECT_TRUE(d->MemoObservacoes->isReadOnly());
}

TEST_F(ObservacaoTest, AFailedWriteUndoesEveryDocument)
{
    // The second note's remark is too long for its column: the first stays as it was.
    exec("ALTER TABLE orvik_mat.nota_saida ADD CONSTRAINT curta CHECK (sequencial_nota_saida <> 11 OR "
         "length(observacoes_corpo) < 8)");
    auto *d = editor("ns", "SELECT * FROM (VALUES (100, 'A'), (101, 'A')) T(ID_NOTA_FISCAL, SITUACAO)");
    // Twelve characters break the limit of under 8 set for row 11, while row 10 has no limit. The
    // old 'antes', with 5, satisfies it, so the constraint can be added over existing data.
    d->MemoObservacoes->SetText("longa demais");
    MessageScript mensagens;
    mensagens.answer(IDYES);
    clica(d->B_Grava);
    // The first message is the question about several notes, the second the failure. The editor
    // stays open, so the typed text is not lost.
    ASSERT_EQ(mensagens.shown().size(), 2u);
    EXPECT_TRUE(mensagens.shown()[1].text.startsWith("Problemas ao gravar Observações!\n"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(scalar("SELECT string_agg(observacoes_corpo, ',' ORDER BY 1) FROM orvik_mat.nota_saida"),
              "antes,antes,fica");
}

// Adds nothing to the base fixture and gives the number tests a suite of their own.
class NumeroNotaTest : public EdocTest {};

TEST_F(NumeroNotaTest, TheTypedNumberMustBeTheExpectedOne)
{
    // An empty mensagem means that no message may appear; fecha tells whether the dialog accepts
    // the number and closes with mrOk.
    struct Caso {
        const char *digitado;
        QString mensagem;
        bool fecha;
    };
    // Both "0010" and "10" match the expected 10, so leading zeros do not count. The empty text
    // and 11 are refused with different messages.
    for (const Caso &c : {Caso{"0010", {}, true}, Caso{"10", {}, true},
                          Caso{"", "É necessário informar o número da Nota!", false},
                          Caso{"11",
                               "O Número de Documento informado (11) não corresponde com a Sequencia correta de "
                               "Numeração das Notas (10). Por favor, verifique!",
                               false}}) {
        SCOPED_TRACE(c.digitado);
        auto *d = CreateForm<TF_eDocValidaNumeroNota>();
        d->v_numero_nota = 10;
        ModalScript modal;
        modal.then([&](QDialog &) {
            SavePicture(d, "edoc_numero_nota");
            digita(d->edtNumero, c.digitado);
            MessageScript mensagens;
            clica(d->SpeedButton2);
            EXPECT_EQ(mensagens.texts(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
            // A refused number leaves the dialog open, and ShowModal would not return without
            // this. An accepted one has already closed and must keep its mrOk.
            if (d->isVisible())
                d->done(mrCancel);
        });
        EXPECT_EQ(d->ShowModal(), c.fecha ? mrOk : mrCancel);
        d->Free();
    }
}

TEST_F(NumeroNotaTest, TheWindowsOpenersPresetTheNumbers)
{
    ModalScript modal;
    // Hooks are used up in the order the dialogs open: the number confirmation first, then the key
    // dialog. The static casts rely on that order matching the two opener calls below.
    modal.then([](QDialog &d) {
        auto &f = static_cast<TF_eDocValidaNumeroNota &>(d);
        EXPECT_EQ(f.v_numero_nota, 42);
        digita(f.edtNumero, "42");
        clica(f.SpeedButton2);
    });
    modal.then([](QDialog &d) {
        EXPECT_EQ(static_cast<TF_eDocSetaChaveNFSe &>(d).edNFSe->text(), "77");
        d.done(mrCancel);
    });
    EXPECT_TRUE(orvik::edoc::Abridores().ValidaNumeroNota(nullptr, 42));
    orvik::edoc::Abridores().SetaChaveNFSe(nullptr, "77");
    // Zero hooks left proves that both dialogs did open and that their checks ran.
    EXPECT_EQ(modal.pendingHooks(), 0);
}

class ChaveNFSeTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        if (HasFatalFailure())
            return;
        // Derived from the test database's name, so fixtures on different databases do not share
        // this one. An empty name tells TearDown that there is nothing to drop.
        m_banco = databaseName() + "_nfse";
        // PostgreSQL refuses this statement inside a transaction block, so exec must run it
        // outside one.
        exec("CREATE DATABASE " + m_banco);
        // The quotes keep the mixed case of the table name; PostgreSQL folds unquoted names to
        // lower case.
        outraBase("CREATE TABLE \"TspdNFSe\" (nprotocolo varchar(200), dtautorizacao date, nnota varchar(20), "
                  "codverificacao varchar(20), situacao varchar(20), nrps varchar(20))");
        // Number 55 exists both rejected and authorised, and 56 is rejected too, so an update that
        // filters by number alone or by state alone would change a wrong row.
        outraBase("INSERT INTO \"TspdNFSe\" (nrps, situacao, codverificacao) VALUES ('55', 'REJEITADA', 'x'), "
                  "('55', 'AUTORIZADA', 'y'), ('56', 'REJEITADA', 'z')");
        setEnv(TF_eDocSetaChaveNFSe::kConexaoNFSe, conexaoNFSe().toUtf8());
        setEnv(TF_eDocSetaChaveNFSe::kCodigoProtocolo, "1234567");
    }
    void TearDown() override
    {
        // PostgreSQL does not drop a database that still has connections; FORCE ends those left
        // open, for instance by a dialog.
        if (!m_banco.isEmpty())
            exec("DROP DATABASE IF EXISTS " + m_banco + " WITH (FORCE)");
        EdocTest::TearDown();
    }
    // The outside manager's NFS-e database: a second database of the test cluster.
    QString conexaoNFSe() const
    {
        // Only the database name is swapped, so server and login settings stay those of the test
        // connection.
        QString conexao = connInfo();
        return conexao.replace(QRegularExpression("dbname=\\S+"), "dbname=" + m_banco);
    }
    void outraBase(const QString &sql)
    {
        Database db(nullptr, "NFSeTeste");
        db.Params = {"SERVER NAME=" + conexaoNFSe()};
        db.Open();
        db.Execute(sql);
    }
    QString linhas()
    {
        Database db(nullptr, "NFSeTeste");
        db.Params = {"SERVER NAME=" + conexaoNFSe()};
        db.Open();
        Query q;
        q.SetDatabase(&db);
        // In SQL a null operand makes the whole concatenation null, so COALESCE keeps the row
        // readable. It also separates a null column, shown as '-', from an empty text, shown as
        // nothing.
        q.SQL.SetText("SELECT nrps || ':' || situacao || ':' || COALESCE(nprotocolo, '-') || ':' || "
                      "COALESCE(codverificacao, '-') FROM \"TspdNFSe\" ORDER BY nrps, situacao");
        q.Open();
        QStringList l;
        for (; !q.Eof(); q.Next())
            l << q.Fields(0).AsString();
        return l.join(" | ");
    }
    QString m_banco;
};

TEST_F(ChaveNFSeTest, TheKeyGoesOnlyToTheRejectedRpsOfThatNumber)
{
    auto *d = CreateForm<TF_eDocSetaChaveNFSe>();
    ativa(d);
    d->edNFSe->setText("55");
    MessageScript mensagens;
    SavePicture(d, "edoc_chave_nfse");
    digita(d->edChave, "ABC-XYZ");   // 7 characters
    clica(d->B_OK);
    EXPECT_EQ(mensagens.texts(), QStringList{"Informe a chave!"});
    mensagens.clear();
    digita(d->edChave, "abcd-xyzw");
    EXPECT_EQ(d->edChave->text(), "ABCD-XYZW");
    clica(d->B_OK);
    EXPECT_EQ(mensagens.texts(), QStringList{"Ok, chave aplicada!"});
    EXPECT_FALSE(d->isVisible());
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    // The rejected 55 becomes ENVIADA, with a protocol joined from the key, today's date at
    // midnight, a 1 and the configured code. Its verification code is now empty and not null, and
    // the other two rows are unchanged.
    EXPECT_EQ(linhas(), "55:AUTORIZADA:-:y | 55:ENVIADA:ABCD-XYZW_" + hoje + " 00:00:00_1_1234567: | 56:REJEITADA:-:z");
    d->Free();

    // Nothing rejected under the number: said so, the dialog stays.
    d = CreateForm<TF_eDocSetaChaveNFSe>();
    ativa(d);
    d->edNFSe->setText("57");
    digita(d->edChave, "ABCD-XYZW");
    mensagens.clear();
    clica(d->B_OK);
    EXPECT_EQ(mensagens.texts(), QStringList{"Nenhuma NFS-e rejeitada encontrada para este número!"});
    EXPECT_TRUE(d->isVisible());
    d->Free();
}

TEST_F(ChaveNFSeTest, AUserWithoutTheUpdateRightChangesNothing)
{
    exec("INSERT INTO orvik.usuario_direito VALUES ('postgres', 0, 1, 0)");
    auto *d = CreateForm<TF_eDocSetaChaveNFSe>();
    ativa(d);
    d->edNFSe->setText("55");
    // The key is valid and a rejected 55 exists, so the missing right is the one thing left to
    // stop the update.
    digita(d->edChave, "ABCD-XYZW");
    MessageScript mensagens;
    clica(d->B_OK);
    EXPECT_EQ(mensagens.texts(), QStringList{"O usuário não possui permissão para alterar registros."});
    EXPECT_EQ(linhas(), "55:AUTORIZADA:-:y | 55:REJEITADA:-:x | 56:REJEITADA:-:z");
    d->Free();
}

} // namespace
