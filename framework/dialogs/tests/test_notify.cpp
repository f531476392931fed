// The notification composer: the window over a test database driven through
// its buttons, and the queue writer used without the window.
#include "framework/db/Database.h"
#include "framework/db/Query.h"
#include "framework/dialogs/U_Notify.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/routines/U_Sistema.h"
#include "framework/testing/DbTest.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Messages.h"
#include "framework/ui/Modal.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace orvik;

// GoogleTest finds these overloads through the namespace of the argument type, and Qt's strings
// live in the global one. Inside the unnamed namespace below they would not be found, and a failed
// comparison would print less readable values.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '{' << l.join(" | ").toStdString() << '}'; }

namespace {

// SetUp fills the database, the entity list and a folder of files. compose() then builds the
// window over them, insideWindow() shows it, and the tests compare the resulting rows with literal
// text. The form is a raw pointer that TearDown frees, so a test that frees it must compose
// another or set the pointer to null.
class Notify : public orvik::testing::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (HasFatalFailure())
            return;
        database();
        exec("INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome) VALUES "
             "(10, 1001, 'Frigorífico Norte'), (11, 1002, 'Pecuária Sul'), (20, 2001, 'Usuário')");
        // The order of insertion matters: the FI addresses of entity 10 are the first and fourth
        // rows, and the tests expect them joined in that order. The address without a kind and the
        // CP one must stay out of the finance proposal. Entity 20 is the user's own.
        exec("INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email) VALUES "
             "(10, 'FI', 'fin@norte.com.br'), (10, 'CP', 'compras@norte.com.br'), "
             "(10, NULL, 'pessoal@norte.com.br'), (10, 'FI', 'cobranca@norte.com.br'), "
             "(11, 'FI', 'financeiro@sul.com.br'), (20, 'PE', 'usuario@orvik.com.br')");
        // The username is the one the queue later records as the creating user. Through entity 20
        // it also brings the user's own address into the list of senders.
        exec("INSERT INTO orvik_rh.funcionario (id_funcionario, id_entidade, nome, username) "
             "VALUES (1, 20, 'Usuário', 'postgres')");
        // Process 2 has no sender of its own, which lets a test see the user's address take its
        // place.
        exec("INSERT INTO orvik.processo_notificacao VALUES (1, 'Financeiro', 'nao-responda@orvik.com.br'), "
             "(2, 'Compras', NULL)");
        // The template spells the tag in upper case in the subject and in lower case in the
        // message. The second template belongs to another process and must not be offered for
        // process 1.
        exec("INSERT INTO orvik.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES "
             "(1, 1, 'Boleto <NUMERO>', 'Segue o boleto <numero>.'), (2, 2, 'Pedido', 'x')");

        // Entity 10 gets no <LISTA_ANEXO> tag while entity 11 gets one with an empty value. The
        // sending test relies on this difference: the placeholder stays as typed for 10 and is
        // filled in for 11.
        entidades.Add("10", TEntidade(10)).adicionarTag("<NUMERO>", "111");
        entidades.Add("99", TEntidade(99));   // not registered: no row
        TEntidade &sul = entidades.Add("11", TEntidade(11));
        sul.adicionarTag("<NUMERO>", "222");
        sul.adicionarTag("<LISTA_ANEXO>", "");

        // Two files share the name boleto.pdf in different folders, for the test of duplicate
        // names. The contents are 15 bytes for a/boleto.pdf and 14 for b/extrato.txt, sizes that
        // the attachment list must show.
        writeFile("a/boleto.pdf", "%PDF-1.4 boleto");
        writeFile("b/boleto.pdf", "outro");
        writeFile("b/extrato.txt", "extrato do sul");
    }
    void TearDown() override
    {
        // The form is freed while the database fixture is still up. Tests that never compose a
        // window leave the pointer null.
        if (form)
            form->Free();
        DbTest::TearDown();
    }

    void writeFile(const QString &name, const QByteArray &data)
    {
        // QFile does not create folders, so "a" and "b" must exist before the file is opened. The
        // data is flushed when the QFile goes out of scope.
        QDir().mkpath(QFileInfo(dir.filePath(name)).path());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // Works for a missing file as well: the size text is then "-1 bytes" and the record is still
    // built. The queue writer's test uses that to provoke a failure while the file is being read.
    TAnexo anexo(const QString &name)
    {
        TAnexo a;
        a.nomeArquivo = QFileInfo(name).fileName();
        a.caminhoArquivo = dir.filePath(name);
        a.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(dir.filePath(name));
        return a;
    }
    // Replaces the pointer without freeing the previous window, so call Free() on that one first.
    // The window receives the address of the fixture's entity list, which must outlive it.
    TF_Notify &compose(double processo = 1, bool anexos = true)
    {
        form = CreateForm<TF_Notify>();
        form->gerenciarNotificacoes(processo, "ORVIK_VEN.ENTIDADE", &entidades, 1, anexos);
        return *form;
    }
    // Grid rows as "marked|code|name|e-mail".
    QStringList rows()
    {
        // Records count from 1 but the returned list counts from 0, so rows().value(0) is record
        // 1. For a row that does not exist, value() gives an empty string instead of stopping the
        // test.
        Query &q = *form->qryDestinatario;
        QStringList out;
        for (int r = 1; r <= q.RecordCount(); ++r) {
            QStringList cells;
            for (const char *f : {"SELECIONADO", "CODIGO_CLIENTE", "RAZAO_SOCIAL", "EMAIL"})
                cells << q.ValueAt(r, q.FieldByName(f)).toString();
            out << cells.join('|');
        }
        return out;
    }
    // Leaves the given record current. The new address reaches the row with Post, after Edit has
    // opened it for change.
    void setEmail(int row, const QString &email)
    {
        form->qryDestinatario->SetRecNo(row);
        form->qryDestinatario->Edit();
        form->qryDestinatario->FieldByName("EMAIL").SetAsString(email);
        form->qryDestinatario->Post();
    }
    // Shows the window, runs `act` inside it, and tells whether it was still open afterwards.
    bool insideWindow(const std::function<void(TF_Notify &)> &act)
    {
        bool open = false;
        ModalScript modal;
        // The script must be queued before ShowModal, which blocks until the window closes. The
        // visibility is read before the forced close, so true means that the action itself left
        // the window open. Without done() in that case, ShowModal would not return.
        modal.then([&](QDialog &d) {
            act(*form);
            open = d.isVisible();
            if (open)
                d.done(mrCancel);
        });
        form->ShowModal();
        return open;
    }

    QTemporaryDir dir;
    TListaObjetos<TEntidade> entidades;
    TF_Notify *form = nullptr;
};

TEST_F(Notify, PreparesRecipientsAndSenderForTheProcess)
{
    TF_Notify &f = compose();
    // Entity 99 does not exist; the finance process proposes the FI addresses.
    EXPECT_EQ(rows(), QStringList({"1|1001|Frigorífico Norte|fin@norte.com.br;cobranca@norte.com.br",
                                   "1|1002|Pecuária Sul|financeiro@sul.com.br"}));
    EXPECT_EQ(f.cmbRemetente->KeyValue().toString(), "nao-responda@orvik.com.br");
    QStringList senders;
    for (int r = 1; r <= f.qryRemetente->RecordCount(); ++r)
        senders << f.qryRemetente->ValueAt(r, f.qryRemetente->FieldByName("EMAIL")).toString();
    EXPECT_EQ(senders, QStringList({"nao-responda@orvik.com.br", "usuario@orvik.com.br"}));
    EXPECT_FALSE(f.pnlAnexo->isHidden());
    // The message box is 248 high beside the attachment panel and 378 when the panel is hidden, so
    // it takes over 130 more.
    EXPECT_EQ(f.meMensagens->height(), 248);
    // Freed here because compose() is about to overwrite the pointer. The last window of this test
    // is left to TearDown.
    f.Free();

    // Purchase process: CP addresses, no default sender; the panel hidden.
    TF_Notify &compras = compose(2, false);
    EXPECT_EQ(rows().value(0), "1|1001|Frigorífico Norte|compras@norte.com.br");
    EXPECT_EQ(compras.cmbRemetente->KeyValue().toString(), "usuario@orvik.com.br");
    EXPECT_TRUE(compras.pnlAnexo->isHidden());
    EXPECT_EQ(compras.meMensagens->height(), 378);
    compras.Free();

    // Entity 11 owns just an FI address and process 5 does not propose it. The row stays, still
    // marked, with an empty address.
    compose(5);
    EXPECT_EQ(rows().value(1), "1|1002|Pecuária Sul|");
}

// Attachment owner 0 means every recipient and 11 means that entity alone, so 10 receives one file
// and 11 receives two. Tags match in any case: <numero> and <Numero> both take the value stored
// under <NUMERO>, 111 for entity 10 and 222 for entity 11.
TEST_F(Notify, SendingQueuesEachMarkedRecipientWithItsAttachmentsAndVariables)
{
    TF_Notify &f = compose();
    ASSERT_TRUE(f.adicionarAnexo(anexo("a/boleto.pdf"), 0));
    ASSERT_TRUE(f.adicionarAnexo(anexo("b/extrato.txt"), 11));
    f.edtAssunto->setText("Boleto <numero>");
    f.meMensagens->setPlainText("Boleto <Numero>, anexos: <lista_anexo>");
    // Adds an unknown address in mixed case. The queue must keep the spelling as typed, while the
    // address book stores it in lower case.
    setEmail(2, "financeiro@sul.com.br;Diretoria@Sul.com.br");

    MessageScript script;
    // The answer to the confirmation is queued before the button is pressed. The success text that
    // follows needs no answer of its own.
    script.answer(mrYes);
    const bool open = insideWindow([](TF_Notify &w) {
        // Attachments added before the window was shown are listed.
        EXPECT_EQ(w.lvAnexos->topLevelItemCount(), 2);
        EXPECT_EQ(w.lvAnexos->topLevelItem(0)->text(0), "boleto.pdf");
        EXPECT_EQ(w.lvAnexos->topLevelItem(0)->text(1), "15 bytes");
        w.btnEnviar->Click();
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(script.texts(), QStringList({"Deseja Enviar as Notificações?", "Notificações Geradas com Sucesso!"}));

    // Each queued row becomes one line of text. concat_ws skips nulls, so a column left null would
    // shorten the line and fail the comparison. The creation time varies from run to run, so it is
    // only tested for being set.
    EXPECT_EQ(scalar("SELECT string_agg(concat_ws('|', chave, tipo, enviado, remetente, destinatario, assunto, "
                     "mensagem, tabela, codigo_empresa, id_processo_notificacao, usuario_criacao, "
                     "data_criacao IS NOT NULL), E'\\n' ORDER BY chave) FROM orvik.notificacao"),
              "10|E|0|nao-responda@orvik.com.br|fin@norte.com.br;cobranca@norte.com.br|Boleto 111|"
              "Boleto 111, anexos: <lista_anexo>|ORVIK_VEN.ENTIDADE|1|1|postgres|t\n"
              "11|E|0|nao-responda@orvik.com.br|financeiro@sul.com.br;Diretoria@Sul.com.br|Boleto 222|"
              "Boleto 222, anexos: boleto.pdf; extrato.txt|ORVIK_VEN.ENTIDADE|1|1|postgres|t");
    // The attachment bytes are decoded to text so that the stored content is compared and not just
    // the file name. Entity 11 lists the shared file first and its own second.
    EXPECT_EQ(scalar("SELECT string_agg(concat_ws('|', n.chave, a.nome_arquivo, convert_from(a.anexo, 'UTF8')), "
                     "E'\\n' ORDER BY n.chave, a.id_notificacao_anexo) FROM orvik.notificacao_anexo a "
                     "JOIN orvik.notificacao n ON n.id_notificacao = a.id_notificacao"),
              "10|boleto.pdf|%PDF-1.4 boleto\n11|boleto.pdf|%PDF-1.4 boleto\n11|extrato.txt|extrato do sul");
    // A new address is remembered in lower case under the process's kind; known ones are not repeated.
    EXPECT_EQ(scalar("SELECT string_agg(concat_ws('|', id_entidade, tipo_mail, email), ',' ORDER BY id_entidade_email) "
                     "FROM orvik_ven.entidade_email WHERE id_entidade IN (10, 11)"),
              "10|FI|fin@norte.com.br,10|CP|compras@norte.com.br,10|pessoal@norte.com.br,"
              "10|FI|cobranca@norte.com.br,11|FI|financeiro@sul.com.br,11|FI|diretoria@sul.com.br");
}

TEST_F(Notify, OnlyMarkedRecipientsAreQueued)
{
    TF_Notify &f = compose();
    f.edtAssunto->setText("Aviso");
    f.meMensagens->setPlainText("Texto");
    // All rows start marked, so inverting leaves none.
    f.b_InverterSelecao->click();
    EXPECT_EQ(rows().value(0).left(2), "0|");
    MessageScript script;
    script.answer(mrYes);
    EXPECT_TRUE(insideWindow([](TF_Notify &w) { w.btnEnviar->Click(); }));
    // Text 0 is the confirmation, so the check for marked recipients comes after the user has
    // answered yes. The window stays open and nothing is queued.
    EXPECT_EQ(script.texts().value(1).toStdString(),
              "ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.");
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.notificacao"), "0");

    // Marks both rows again and then clears record 1 by hand, so that entity 11 is the one left to
    // be queued.
    f.b_SelecionarTodos->click();
    f.qryDestinatario->SetRecNo(1);
    f.qryDestinatario->Edit();
    f.qryDestinatario->FieldByName("SELECIONADO").SetAsInteger(0);
    f.qryDestinatario->Post();
    // Texts from the previous attempt are dropped and a fresh answer is queued, as the
    // confirmation is asked on every press of the button.
    script.clear();
    script.answer(mrYes);
    EXPECT_FALSE(insideWindow([](TF_Notify &w) { w.btnEnviar->Click(); }));
    EXPECT_EQ(scalar("SELECT string_agg(chave, ',') FROM orvik.notificacao"), "11");

    f.b_DesmarcarTodos->click();
    EXPECT_EQ(rows().value(1).left(2), "0|");
    // Answering no sends nothing.
    f.b_SelecionarTodos->click();
    script.clear();
    script.answer(mrNo);
    EXPECT_TRUE(insideWindow([](TF_Notify &w) { w.btnEnviar->Click(); }));
    // The one row is from the successful sending above; the refusal added nothing to it.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.notificacao"), "1");
}

// Each case spoils one value and keeps the others valid, so the expected text can come from that
// check alone. In the address cases entity 11 is in order, yet nothing may be queued for it
// either: one bad recipient stops the whole sending.
TEST_F(Notify, FailedCheckKeepsTheWindowOpenAndQueuesNothing)
{
    const struct {
        const char *caso;
        QString remetente, assunto, mensagem, email;
        QString expected;
    } cases[] = {
        {"mensagem", "r@orvik.com.br", "A", "", "fin@norte.com.br",
         "É Necessário Informar uma Mensagem para a Entidade: 10 - Frigorífico Norte!"},
        {"remetente", "", "A", "M", "fin@norte.com.br",
         "É Necessário Informar o Remetente para a Entidade: 10 - Frigorífico Norte!"},
        {"assunto", "r@orvik.com.br", "", "M", "fin@norte.com.br",
         "É Necessário Informar o Assunto para a Entidade: 10 - Frigorífico Norte!"},
        {"e-mail", "r@orvik.com.br", "A", "M", "",
         "É Necessário informar o Email para a Entidade: 10 - Frigorífico Norte!"},
        {"; no fim", "r@orvik.com.br", "A", "M", "fin@norte.com.br;",
         "Email Inválido para a Entidade: 10 - Frigorífico Norte!"},
        {"segundo inválido", "r@orvik.com.br", "A", "M", "fin@norte.com.br;fin@norte",
         "Email Inválido para a Entidade: 10 - Frigorífico Norte!"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.caso);
        TF_Notify &f = compose();
        // The case without a sender passes a null value, which means nothing chosen, and not an
        // empty text as the key.
        f.cmbRemetente->SetKeyValue(k.remetente.isEmpty() ? QVariant() : QVariant(k.remetente));
        f.edtAssunto->setText(k.assunto);
        f.meMensagens->setPlainText(k.mensagem);
        setEmail(1, k.email);
        MessageScript script;
        script.answer(mrYes);
        EXPECT_TRUE(insideWindow([](TF_Notify &w) { w.btnEnviar->Click(); }));
        // A trailing semicolon is reported as an invalid address, not as a missing one, and a good
        // first address does not excuse a bad second.
        EXPECT_EQ(script.texts(), QStringList({"Deseja Enviar as Notificações?", k.expected}));
        EXPECT_EQ(script.shown().back().type, MsgDlgType::mtWarning);
        f.Free();
        // Cleared because the window is already freed; TearDown would otherwise free it a second
        // time after the last case.
        form = nullptr;
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.notificacao"), "0");
    // These are the six addresses SetUp inserted, so a refused sending must not add to the address
    // book either.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik_ven.entidade_email"), "6");
}

TEST_F(Notify, AddressRules)
{
    const struct {
        const char *email;
        bool valido;
    } cases[] = {
        {"a.b@cd.ef", true},       {"ab@cd.ef", true},        {"fin@norte.com.br", true},
        {"a@cd.ef", false},        {"abcdefgh", false},       {"a@b@cd.ef", false},
        {"abcd@efgh", false},      {".abc@cd.ef", false},     {"abc@cd.ef.", false},
        {"@abcd.efg", false},      {"abcd.efg@", false},      {"abc@.cd.ef", false},
        {"abc.@cd.ef", false},     {"joão@cd.ef", false},     {"ab c@cd.e;f", false},
        {"ab\\c@cd.ef", false},    {"ab(c)@cd.ef", false},    {"ab+c@cd.ef", false},
        {"abc@cd.ef²", false},     {"", false},
    };
    for (const auto &k : cases)
        EXPECT_EQ(TF_Notify::ValidaEmail(QString::fromUtf8(k.email)), k.valido) << k.email;
}

TEST_F(Notify, AttachmentsByNameAndSize)
{
    TF_Notify &f = compose();
    MessageScript script;
    EXPECT_TRUE(f.adicionarAnexo(anexo("a/boleto.pdf"), 0));
    // The file name alone decides what counts as a duplicate. This file has another folder, other
    // content and another entity, and is still refused.
    EXPECT_FALSE(f.adicionarAnexo(anexo("b/boleto.pdf"), 11));
    EXPECT_EQ(script.texts(),
              QStringList{"ATENÇÃO: O Arquivo \" boleto.pdf\" já foi anexado. Por favor verifique."});
    EXPECT_EQ(f.listaAnexos.Count(), 1);
    // The refused file must not have replaced the first one, so the path still points to folder a.
    EXPECT_EQ(f.listaAnexos[0].caminhoArquivo.toString(), dir.filePath("a/boleto.pdf"));

    // Stands in for the desktop shell, so that opening an attachment records its path and starts
    // no external program.
    struct Shell : orvik::Shell {
        bool Open(const QString &file) override
        {
            opened << file;
            return true;
        }
        QStringList opened;
    } shell;
    // The previous shell is kept because the replacement is a local object. It must be put back
    // before this test returns, or the program would hold a pointer to a destroyed one.
    orvik::Shell *previous = SetShell(&shell);
    script.clear();
    // Two replies for the two clicks on the attach button: a path for the first and a cancelled
    // prompt for the second.
    script.answerText(dir.filePath("b/extrato.txt"));
    script.cancelText();
    insideWindow([&](TF_Notify &w) {
        w.btnAnexarArquivo->click();
        w.btnAnexarArquivo->click();   // cancelled: nothing
        ASSERT_EQ(w.lvAnexos->topLevelItemCount(), 2);
        EXPECT_EQ(w.lvAnexos->topLevelItem(1)->text(0), "extrato.txt");
        EXPECT_EQ(w.lvAnexos->topLevelItem(1)->text(1), "14 bytes");
        w.lvAnexos->setCurrentItem(w.lvAnexos->topLevelItem(1));
        // The signal is emitted directly, which spares the test from working out where the item is
        // drawn.
        emit w.lvAnexos->itemDoubleClicked(w.lvAnexos->topLevelItem(1), 0);
        // Removes boleto.pdf, the first item, so the file attached through the button is the one
        // that remains.
        w.lvAnexos->setCurrentItem(w.lvAnexos->topLevelItem(0));
        w.btnRemoverAnexo->click();
        EXPECT_EQ(w.lvAnexos->topLevelItemCount(), 1);
    });
    SetShell(previous);
    EXPECT_EQ(shell.opened, QStringList{dir.filePath("b/extrato.txt")});
    ASSERT_EQ(f.listaAnexos.Count(), 1);
    EXPECT_EQ(f.listaAnexos.Chave(0), "extrato.txt");
    // An attachment added with the button belongs to no single entity: owner 0 sends it to every
    // recipient.
    EXPECT_EQ(f.listaAnexos[0].idEntidade.toDouble(), 0.0);
}

// The unit changes only above a limit, not on it: 1048576 bytes is still 1024 Kb, while one byte
// more is 1 Mb after rounding. Fractions use a decimal comma, so 1536 / 1024 gives 1,5 Kb.
TEST_F(Notify, SizeTexts)
{
    const struct {
        qint64 bytes;
        const char *texto;
    } cases[] = {
        {1000, "1000 bytes"},
        {1024, "1024 bytes"},
        {1536, "1,5 Kb"},
        {1048576, "1024 Kb"},
        {1048577, "1 Mb"},
        {1073741824, "1024 Mb"},
        {3LL * 1073741824 + 536870912, "3,5 Gb"},
    };
    for (const auto &k : cases) {
        // The same file is used for each size. Opening it for writing empties it, and resize then
        // sets the exact length.
        QFile f(dir.filePath("tamanho.bin"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(k.bytes));   // sparse: no disk used
        f.close();
        EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado(f.fileName()).toStdString(), k.texto);
    }
    // A missing file gives -1 in the smallest unit instead of an error.
    EXPECT_EQ(TF_Notify::getTamanhoArquivoFormatado(dir.filePath("nada.bin")).toStdString(), "-1 bytes");
}

TEST_F(Notify, LookupsAddAnAddressAndATemplate)
{
    TF_Notify &f = compose();
    f.meMensagens->setPlainText("Prezado cliente,");
    QStringList offered, statements;
    ModalScript modal;
    // Builds the script for one lookup: note its statement and the rows offered, go to the wanted
    // row and accept. The field and value are copied because the returned function runs after
    // choose has ended, while the two lists are shared by reference.
    auto choose = [&](const QString &field, const QVariant &value) {
        return [&, field, value](QDialog &d) {
            // The cast to a reference throws if some other dialog comes up, so the wrong window
            // cannot pass for the lookup.
            auto &lookup = dynamic_cast<TF_PesquisaGlobal5 &>(d);
            statements << lookup.Query->SQL.Text();
            // offered holds the rows of the latest lookup, whereas statements keeps growing, so
            // its index 0 is the address lookup and 1 the template lookup.
            offered.clear();
            for (int r = 1; r <= lookup.Query->RecordCount(); ++r)
                offered << lookup.Query->ValueAt(r, lookup.Query->Fields(0)).toString() + "/" +
                               lookup.Query->ValueAt(r, lookup.Query->Fields(1)).toString();
            ASSERT_TRUE(lookup.Query->Locate(field, value));
            d.done(mrOk);
        };
    };
    // Queued before the click, since the button's handler does not return until the lookup is
    // closed.
    modal.then(choose("E-mail", "compras@norte.com.br"));
    f.btnEmailDestinatario->click();
    // Addresses of other kinds than the process's, with the kind's name.
    EXPECT_EQ(offered, QStringList({"compras@norte.com.br/Compras", "pessoal@norte.com.br/Pessoal"}));
    // The chosen address is appended after a semicolon and the proposed ones stay. The current
    // record is the first, so entity 11 is not touched.
    EXPECT_EQ(rows().value(0), "1|1001|Frigorífico Norte|fin@norte.com.br;cobranca@norte.com.br;compras@norte.com.br");

    modal.then(choose("Código", 1));
    f.btnLocalizarAssunto->click();
    // Template 2 belongs to the purchase process and is therefore not offered here.
    EXPECT_EQ(offered, QStringList{"1/Boleto <NUMERO>"});
    EXPECT_EQ(f.edtAssunto->text(), "Boleto <NUMERO>");
    // The subject is replaced by the template's, but the message already typed is kept and the
    // template's text goes on a new line below it. Tags stay unfilled until sending.
    EXPECT_EQ(f.meMensagens->toPlainText(), "Prezado cliente,\nSegue o boleto <numero>.");

    // Cancelled lookups change nothing.
    modal.thenClose(mrCancel);
    f.btnLocalizarAssunto->click();
    EXPECT_EQ(f.edtAssunto->text(), "Boleto <NUMERO>");

    // The entity, the process, the kind left out and the kinds' names are bound, not written into the statements.
    ASSERT_EQ(statements.size(), 2);
    EXPECT_TRUE(statements[0].contains(":ID_ENTIDADE") && statements[0].contains(":TIPO_EXCLUIDO"));
    EXPECT_FALSE(statements[0].contains("Compras") || statements[0].contains("Transferencia"));
    EXPECT_TRUE(statements[1].contains(":ID_PROCESSO"));
}

// notificar works on a ready list, so the window is created but neither prepared nor shown. Of the
// three recipients the second names a file that was never written. It must fail without stopping
// the third, and the result is false because one of them failed.
TEST_F(Notify, QueueWriterKeepsEachRecipientWholeAndReportsFailures)
{
    form = CreateForm<TF_Notify>();
    auto notificacao = [&](const QString &chave, const QString &arquivo) {
        TNotificacoes n;
        n.chave = chave;
        n.tabela = "ORVIK_FIN.TITULO_RECEBER";
        n.remetente = "nao-responda@orvik.com.br";
        n.destinatario = "fin@norte.com.br";
        n.assunto = "Boleto";
        n.mensagem = "Anexo: <LISTA_ANEXO>";
        n.codigoEmpresa = 1;
        n.idProcesso = 1;
        n.Entidade.idEntidade = 10;
        // The empty value is a request to fill in the names of the attachments, as the queued
        // messages below show.
        n.Entidade.adicionarTag("<LISTA_ANEXO>", "");
        TAnexo a = anexo(arquivo);
        n.ListaAnexos.Add(a.nomeArquivo.toString(), a);
        return n;
    };
    TListaObjetos<TNotificacoes> lista;
    lista.Add("1", notificacao("1", "a/boleto.pdf"));
    lista.Add("2", notificacao("2", "a/sumiu.pdf"));
    lista.Add("3", notificacao("3", "b/extrato.txt"));
    MessageScript script;
    EXPECT_FALSE(form->notificar(lista));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_TRUE(script.shown()[0].text.startsWith("Erro ao gerar Anexo Notificação. Erro: "));
    // The recipient whose attachment failed left no row behind.
    EXPECT_EQ(scalar("SELECT string_agg(chave || ':' || mensagem, ',' ORDER BY chave) FROM orvik.notificacao"),
              "1:Anexo: boleto.pdf,3:Anexo: extrato.txt");
    // One attachment for each of the two recipients that succeeded.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.notificacao_anexo"), "2");

    // Inside a transaction the caller holds, the rows share its fate.
    Database &db = database();
    db.StartTransaction();
    TListaObjetos<TNotificacoes> outra;
    outra.Add("4", notificacao("4", "a/boleto.pdf"));
    EXPECT_TRUE(form->notificar(outra));
    // The writer must not commit or roll back a transaction it did not start, so the caller's is
    // still open here.
    EXPECT_TRUE(db.InTransaction());
    db.Rollback();
    // The rollback takes the fourth recipient away again, leaving recipients 1 and 3 from the
    // first list.
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.notificacao"), "2");
}

} // namespace
