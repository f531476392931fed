// The NFS-e tab of the e-document window against the fake manager: the entry
// on the notes of a scratch key, the RPS document in both layouts, the batch
// and its reply loop, the resolve in two attempts, the e-mail and the consult
// the cancellation applies.
#include "edoc/tests/EdocTest.h"
#include "edoc/tests/FakeManager.h"
#include "edoc/tests/ShellRegistro.h"
#include "edoc/window/AbridoresEdoc.h"
#include "edoc/window/GerenciadorEdoc.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLabel>
#include <QTabWidget>

using namespace orvik;
using namespace orvik::testing;

namespace {

// The company's CNPJ in bare digits, as the lookup filters carry it. Replies registered under a
// filter that starts with it are found only while it equals the CNPJ of the company the window
// works for.
const QString kCnpj = "12345678000190";

// Fills the database with three service notes (10, 11 and 12), lists them under scratch key 10 and
// creates the window without showing it. Tests then either open it through naJanela, or call its
// methods directly after configurarParametrosEDoc, which loads the parameters that opening would
// have loaded.
class NFSeTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so it is checked
        // here. Leaving early keeps `w` null, which TearDown allows for.
        if (HasFatalFailure())
            return;
        parametrosManager();
        // The expiry is counted from today, so the certificate stays valid for 400 days whenever
        // the tests run.
        manager.certificado(QDate::currentDate().addDays(400).toString("dd/MM/yyyy") + " 23:59:59");
        // With environment 2 the RPS carries 555555 as the issuer's municipal registration. The
        // test case that switches to 1 gets the 1234567 stored on the company below.
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe) "
             "VALUES (1, 1, 2)");
        // The city chooses the layout: Campo Grande gives the general one, and the tests of the
        // other layout change this row to Cavroli before generating. The finance address comes
        // back as EMAILTOMADOR in the Cavroli document.
        exec("UPDATE orvik_fis.empresa SET cidade = 'Campo Grande', cep = '79.000-000', inscricao_municipal = '1234567', "
             "email_financeiro = 'financeiro@frigo.com' WHERE codigo_empresa = 1");
        exec("INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES "
             "(1, 'Campo Grande', 'MS', 5002704)");
        exec("INSERT INTO orvik_fin.cep (cep, codigo_cidade) VALUES ('79000-000', 1)");
        exec("INSERT INTO orvik_ven.entidade (id_entidade, codigo_entidade, nome, inscricao_municipal) VALUES "
             "(5, 501, 'Mercado Um', '998877'), (6, 602, 'Mercado Dois', NULL)");
        // Entity 5 has two FA addresses and one CO address; the tests expect the FA ones alone to
        // be used. Entity 6 has no address, which makes notes 11 and 12 the cases without e-mail.
        exec("INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email) VALUES "
             "(5, 'FA', 'compras@um.com'), (5, 'FA', 'fiscal@um.com'), (5, 'CO', 'outro@um.com')");
        // The three notes share this client, whatever their recipient. Its address is the
        // EndCobranca of the print data.
        exec("INSERT INTO orvik_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco) VALUES (50, 5, 'Mercado Um', 'Rua A, 10')");
        exec("INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (3, 'Serviços')");
        nota(10, 1001, 5);
        nota(11, 1002, 6);
        nota(12, 1003, 6);
        // Note 10: two items whose withheld CSLL rounds per item (1.005 each).
        item(10, 1, "Abate de bovinos", 10, 10.05, 100.50);
        // The other withheld taxes round per item too. On 100.50, PIS is 0.65325, so 0.65 twice
        // gives 1,3 where the sum would round to 1,31; COFINS is 3.015, so 3.02 twice gives 6,04
        // where the sum gives 6,03.
        item(10, 2, "Desossa", 1, 100.50, 100.50);
        titulo(10, 1, "1001-1", "2027-01-10", 100);
        // The two titles add up to 201, the note's total, and fall due in different months. The
        // general RPS therefore shows 201,00 and "Parcelado" instead of a date.
        titulo(10, 2, "1001-2", "2027-02-10", 101);
        item(11, 1, "Armazenagem", 1, 80, 80);
        item(12, 1, "Armazenagem", 1, 90, 90);
        // The first argument is the scratch key and the second a note id; that key 10 also holds
        // note 10 is a coincidence.
        InsereClausulaIn(10, 10.0);
        InsereClausulaIn(10, 11.0);
        InsereClausulaIn(10, 12.0);
        w = CreateForm<TF_eDoc>();
        // The key dialog opener is a process-wide hook, so the current one is kept for TearDown
        // and replaced by a recorder that adds the requested number to `chaves` instead of opening
        // a dialog.
        m_chave = orvik::edoc::Abridores().SetaChaveNFSe;
        orvik::edoc::Abridores().SetaChaveNFSe = [this](QWidget *, const QString &numero) { chaves << numero; };
    }
    void TearDown() override
    {
        // The recorder captures this fixture, so the saved hook has to be back before the fixture
        // goes away, or a later call would reach a destroyed object.
        orvik::edoc::Abridores().SetaChaveNFSe = m_chave;
        if (w)
            w->Free();
        EdocTest::TearDown();
    }
    // A service note in typing: its NF-e row and outgoing note.
    void nota(int id, int numero, int entidade)
    {
        // The outgoing note's key is the note id times ten, so note 10 is linked to outgoing note
        // 100; item and titulo derive the same key to attach their rows.
        exec(QString("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, codigo_cliente, "
                     "sequencial_categoria_pedido, data_saida, especie, id_nota_fiscal, codigo_atividade_servico, "
                     "observacoes_corpo) VALUES (%1, 1, 50, 3, DATE '2026-12-02', 'NFSe', %2, 1401, 'Lote %3')")
                 .arg(id * 10)
                 .arg(id)
                 .arg(numero));
        // The note starts in state D, in typing, with 201 as its total whatever its items add up
        // to. `entidade` is both the note's entity and its recipient and also forms the
        // recipient's name, so entity 5 appears as "Cliente 5".
        exec(QString("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, "
                     "sequencial_nota_saida, numero_documento, serie, especie, data_emissao, valor_total, id_entidade, "
                     "id_entidade_dest, razao_social, nome_dest, logradouro_dest, numero_dest, bairro_dest, "
                     "municipio_dest, codigo_municipio_dest, uf_dest, pais_dest, telefone_dest, cep_dest, "
                     "cnpj_cpf_dest, inscricao_estadual_dest, tipo_dest, usuario, data_criacao) VALUES "
                     "(%1, 1, 'D', 1, %2, '%3', '1', 'NFSe', DATE '2026-12-02', 201, %4, %4, 'Cliente', "
                     "'Cliente %4', 'Rua das Flores', '100', 'Centro', 'Campo Grande', 5002704, 'MS', 'Brasil', "
                     "'6733331111', '79002000', '11111111000111', '', 'J', 'ana', TIMESTAMP '2026-12-01 08:00:00')")
                 .arg(id)
                 .arg(id * 10)
                 .arg(numero)
                 .arg(entidade));
    }
    void item(int nota, int seq, const QString &descricao, double quantidade, double unitario, double total)
    {
        // The key is note times 100 plus sequence, so item 2 of note 10 is 1002. The total also
        // serves as the PIS and COFINS base. The ISS rate is 2 for the first item and 5 for later
        // ones, which lets the tests tell whose rate was written.
        exec(QString("INSERT INTO orvik_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
                     "descricao, quantidade, valor_unitario, valor_total, base_calculo_pis, aliquota_percentual_pis, "
                     "base_calculo_cofins, aliquota_percentual_cofins, csll, irrf, inss, iss, codigo_natureza_operacao) "
                     "VALUES (%1, %2, '%3', %4, %5, %6, %6, 0.65, %6, 3, 1, 1.5, 0, %7, 5.933)")
                 .arg(nota * 100 + seq)
                 .arg(nota * 10)
                 .arg(descricao)
                 .arg(quantidade)
                 .arg(unitario)
                 .arg(total)
                 .arg(seq == 1 ? 2 : 5));
    }
    void titulo(int nota, int seq, const QString &numero, const QString &vencimento, double valor)
    {
        // Note 10 gets titles 1001 and 1002, the keys the tests use when they remove one. The
        // values happen to equal document numbers of the notes, but are unrelated to them.
        const int id = nota * 100 + seq;
        exec(QString("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                     "codigo_cliente, data_vencimento, valor) VALUES (%1, 1, '%2', 50, DATE '%3', %4)")
                 .arg(id)
                 .arg(numero)
                 .arg(vencimento)
                 .arg(valor));
        // The link row is what ties the title to the note. Tests take a title away from the note
        // by deleting this row, leaving the title itself in place.
        exec(QString("INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, "
                     "sequencial_nota_saida) VALUES (%1, %2)")
                 .arg(id)
                 .arg(nota * 10));
    }
    // The window opened on the notes of key 10; `corpo` runs while it shows.
    void naJanela(const std::function<void()> &corpo)
    {
        // The script has to be in place before gerenciarNFSe is called, because that call does not
        // return until the dialog is closed.
        ModalScript modal;
        modal.then([&](QDialog &d) {
            corpo();
            // Closing the window clears its log.
            log = w->RichProgresso->Linhas();
            // `log` is replaced at each opening while `cores` is appended to, so the two share
            // indexes only after the first naJanela of a test. Colours have to be checked before
            // the window is opened again.
            for (int i = 0; i < log.size(); ++i)
                cores << w->RichProgresso->CorDaLinha(i);
            d.done(mrOk);
        });
        w->gerenciarNFSe(10);
        // A failed assertion here leaves this helper only; the calling test goes on.
        ASSERT_EQ(modal.shown().size(), 1u);
    }
    // An RPS as the lookups answer it.
    void rps(const QString &filtro, int id, const QString &situacao, const QString &numero, const QString &motivo = {})
    {
        // `filtro` must be the exact key the lookup will use: a handle such as H10, an integration
        // id such as 10, or the CNPJ with number and series. The authorisation date is filled for
        // AUTORIZADA alone, and the protocol is built from the id, so note 10 gets NFS10.
        manager.documento("nfse", filtro,
                          {{"nprotocolo", "NFS" + QString::number(id)},
                           {"idintegracao", QString::number(id)},
                           {"motivo", motivo},
                           {"situacao", situacao},
                           {"dtAutorizacao", situacao == "AUTORIZADA" ? "05/12/2026 10:00:00" : ""},
                           {"nrps", numero},
                           {"serie", "1"}});
    }
    // The manager knows the handle of a note's RPS.
    void handle(int id, const QString &h) { manager.documento("nfse", kCnpj + " and idintegracao=" + QString::number(id), {{"handle", h}}); }
    QString campo(int id, const QString &coluna)
    {
        // `coluna` is placed in the SELECT as it is, so an expression such as to_char(...) works
        // as well as a column name.
        return scalar(QString("SELECT %1 FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = %2").arg(coluna).arg(id));
    }
    QList<FakeRequest> pedidosDe(const QString &caminho) const
    {
        // The text is searched in path and query together, so it can be an operation's path or
        // part of a filter. The requests pile up over the whole test, so the counts include
        // earlier openings of the window.
        QList<FakeRequest> r;
        for (const auto &p : peer.requests())
            if ((p.path + "?" + p.query).contains(caminho))
                r << p;
        return r;
    }
    // The notes ticked in the grid as the selection reads them.
    Query &marcadas(const QList<int> &ids)
    {
        // The rows open ticked, so SEL is written on every row, with 0 for the ids not asked for.
        // The list query must be open, which is why the tests call this inside naJanela. The query
        // returned belongs to the window and is reopened by the next selection.
        Query &lista = *w->Q_NFSe;
        for (lista.First(); !lista.Eof(); lista.Next()) {
            lista.Edit();
            lista.FieldByName("SEL").SetAsInteger(ids.contains(lista.FieldByName("ID_NOTA_FISCAL").AsInteger()) ? 1 : 0);
            lista.Post();
        }
        return *w->selecionarNFSe();
    }
    QStringList documento(int id)
    {
        // Only the id is filled in, as gerarNFSe reads the rest from the database. The call also
        // stores the text in the note, so ARQUIVO_TX2 changes with each use.
        TNFe rps;
        rps.id_nota = id;
        w->gerarNFSe(rps);
        return rps.NFe;
    }

    // Answers the window's requests through the base fixture's peer, which also records them for
    // pedidosDe.
    FakeManager manager{peer};
    // Created at the end of SetUp and released by TearDown; null when the base setup failed.
    TF_eDoc *w = nullptr;
    // Document numbers for which the window asked for the key dialog, in order of request.
    QStringList chaves;
    QStringList log;       // the window's log as it closed
    // Colour of each line of `log`, under the same index after a single opening.
    QList<QColor> cores;
    // The key dialog hook as it was before SetUp replaced it.
    std::function<void(QWidget *, const QString &)> m_chave;
};

// --- entry and selection ------------------------------------------------------------

TEST_F(NFSeTest, TheEntryShowsOnlyTheNfseTabWithTheNotesOfItsKeyAndTheListReachesIt)
{
    // Collects the messages instead of showing them, so an empty list at the end proves that the
    // window gave no warning.
    MessageScript mensagens;
    naJanela([&] {
        QTabWidget *abas = w->PageControl1;
        QStringList visiveis;
        // Hidden tabs remain in the tab widget and are still counted, so each one is asked whether
        // it is visible.
        for (int i = 0; i < abas->count(); ++i)
            if (abas->isTabVisible(i))
                visiveis << abas->widget(i)->objectName();
        EXPECT_EQ(visiveis, QStringList{"TabSheetNFSe"});
        EXPECT_TRUE(w->abaNFSeAtiva());
        EXPECT_EQ(w->familiaAtiva(), TF_eDoc::FamiliaEdoc::NFSe);
        EXPECT_FALSE(w->btnComprovantes->isVisible());
        EXPECT_TRUE(w->Panel1->isVisible());
        Query &q = *w->Q_NFSe;
        QStringList linhas;
        for (q.First(); !q.Eof(); q.Next())
            linhas << q.FieldByName("NUMERO_DOCUMENTO").AsString() + " " + q.FieldByName("NOME_DEST").AsString() + " " +
                          q.FieldByName("CATEGORIA").AsString() + " " + q.FieldByName("CODIGO_ENTIDADE_DEST").AsString() +
                          " " + q.FieldByName("SEL").AsString() + " " + q.FieldByName("CRIACAO").AsString();
        // The fifth value of each line is SEL: the notes come up already ticked, which is why the
        // batch tests can press a button without selecting anything.
        EXPECT_EQ(linhas, (QStringList{"1001 Cliente 5 Serviços 501 1 ana 01/12/2026 08:00:00",
                                       "1002 Cliente 6 Serviços 602 1 ana 01/12/2026 08:00:00",
                                       "1003 Cliente 6 Serviços 602 1 ana 01/12/2026 08:00:00"}));
        // The loop above ended on the last row, note 12, which has no title. Note 10 has two, yet
        // it fills a single row and shows the first of them, 1001.
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsString(), "");
        q.First();
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsInteger(), 1001);
        // Only the ticked rows are selected.
        Query &selecao = marcadas({10, 12});
        QList<int> ids;
        for (selecao.First(); !selecao.Eof(); selecao.Next())
            ids << selecao.FieldByName("ID_NOTA_FISCAL").AsInteger();
        EXPECT_EQ(ids, (QList<int>{10, 12}));
        // A fixed size keeps the saved picture from depending on the layout's own choice of size.
        w->resize(997, 600);
        SavePicture(w, "edoc_nfse");
    });
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();

    // No note under the key: a warning and no window.
    LimpaClausulaIn(10);
    // This script has no step yet, so shown() stays empty only if gerenciarNFSe returns before it
    // opens the dialog.
    ModalScript modal;
    w->gerenciarNFSe(10);
    EXPECT_TRUE(modal.shown().empty());
    EXPECT_EQ(mensagens.texts(), QStringList{"Nenhum documento eletrônico (Próprio) a ser gerenciado"});

    // The standalone-note list's manager opens the window on the key it filled.
    struct Desinstala {
        // The installed manager is global. The destructor removes it on any way out of the test,
        // including an assertion that returns early.
        ~Desinstala() { orvik::edoc::InstalaGerenciadorEdoc(nullptr); }
    } desinstala;
    orvik::edoc::InstalaGerenciadorEdoc(std::make_unique<orvik::edoc::GerenciadorEdocJanela>());
    // The key was emptied above, so this note is its only entry and the window must list exactly
    // one row.
    InsereClausulaIn(10, 11.0);
    modal.then([](QDialog &d) {
        // The cast relies on the dialog of this step being the e-document window itself, the one
        // the installed manager opens.
        auto &janela = static_cast<TF_eDoc &>(d);
        EXPECT_TRUE(janela.abaNFSeAtiva());
        EXPECT_EQ(janela.Q_NFSe->RecordCount(), 1);
        d.done(mrOk);
    });
    orvik::edoc::GerenciadorEdoc().gerenciarNFSe(10);
    EXPECT_EQ(modal.shown().size(), 1u);
}

// The window already exists when the parameter changes, so the first half also shows that the
// setting is read on opening and not on creation. The second half calls the fixed status directly
// on the closed window.
TEST_F(NFSeTest, ACompanyWithoutNfeShowsThePrePrintedPanelAndTheStatusIsFixed)
{
    exec("UPDATE orvik_ven.parametros SET utiliza_nfe = 0");
    naJanela([&] {
        EXPECT_FALSE(w->Panel1->isVisible());
        EXPECT_TRUE(w->Pnl_Impressao->isVisible());
        EXPECT_FALSE(w->BtnCancelaFormulario->isEnabled());
    });
    // The family asks the manager for no status: the panel is set once.
    const auto antes = peer.requests().size();
    // Button, combo, label and timer are first put in the opposite state, so that each check below
    // proves a change made by exibirStatusFixoNFSe and not a value left from creation.
    w->btnAtualizaStatus->setEnabled(true);
    w->comboModo->SetItemIndex(2);
    w->lblSefaz->setText("SVC");
    w->TimerAtualizaStatus->start();
    w->exibirStatusFixoNFSe();
    EXPECT_FALSE(w->btnAtualizaStatus->isEnabled());
    EXPECT_EQ(w->lblAmbiente->text(), "Produção");
    EXPECT_EQ(w->comboModo->ItemIndex(), 0);
    EXPECT_FALSE(w->comboModo->isEnabled());
    EXPECT_EQ(w->lblSefaz->text(), "-");
    EXPECT_EQ(w->lblScan->text(), "-");
    EXPECT_FALSE(w->TimerAtualizaStatus->isActive());
    // The same request count as before means the status was set without asking the manager.
    EXPECT_EQ(peer.requests().size(), antes);
}

// --- RPS document ---------------------------------------------------------------------

TEST_F(NFSeTest, TheGeneralRpsCarriesTheNoteItsTitlesWithheldTaxesAndEmailAndIsStored)
{
    // The window is not opened in this test, so its company parameters are loaded by hand before a
    // document is generated.
    w->configurarParametrosEDoc(QVariant());
    // The whole list is compared, so the order of the lines counts too. Note 10's two items become
    // one service: the quantity is the sum, 10 + 1 = 11, while description, unit price and ISS
    // rate come from the second item. Decimals use a comma and drop trailing zeros, as in 100,5.
    const QStringList esperado{
        "INCLUIRRPS",
        "NUMERORPS=1001",
        "SERIERPS=1",
        "DATAEMISSAO=02/12/2026",
        "TIPOTRIBUTACAO=6",
        "CODIGOCIDADEPRESTACAO=5002704",
        "RAZAOSOCIALTOMADOR=Cliente 5",
        "ENDERECOTOMADOR=Rua das Flores",
        "NUMEROTOMADOR=100",
        "DESCRICAOCIDADETOMADOR=Campo Grande",
        "CODIGOCIDADETOMADOR=5002704",
        "UFTOMADOR=MS",
        "PAISTOMADOR=Brasil",
        "TELEFONETOMADOR=6733331111",
        "CEPTOMADOR=79002000",
        "BAIRROTOMADOR=Centro",
        "CPFCNPJTOMADOR=11111111000111",
        "INSCRICAOMUNICIPALPRESTADOR=555555",
        "RAZAOSOCIALPRESTADOR=Frigorífico Um",
        "CODIGOTRIBUTACAOMUNICIPIO=1401",
        "INSCRICAOMUNICIPALTOMADOR=998877",
        "VALORPIS=1,3",
        "VALORCOFINS=6,04",
        "VALORCSLL=2,02",
        "VALORIR=3,02",
        "VALORINSS=0",
        "QUANTIDADESERVICOS=11",
        "DISCRIMINACAOSERVICO=Desossa",
        "VALORUNITARIOSERVICO=100,5",
        "ALIQUOTAISS=5",
        "ISSRETIDO=2",
        "IDINTEGRACAO=10",
        "DADOSIMPRESSAO=NumeroFatura=1001-2|ValorTotalLiquido=201,00|DataVencimentoFatura=Parcelado|"
        "PrestacaoServ=xxxxx|ValorExtenso=duzentos e um reais|EndCobranca=Rua A, 10|Observacao=Lote 1001",
        "EmailDestinatario=compras@um.com;fiscal@um.com",
        "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 1001",
        "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ",
        "SALVARRPS",
    };
    const QStringList linhas = documento(10);
    EXPECT_EQ(linhas, esperado);
    // The stored text is the same lines joined by CR LF, with no break after the last one.
    EXPECT_EQ(campo(10, "arquivo_tx2"), esperado.join("\r\n"));

    // Each case builds on the one before (the titles go one by one).
    struct Caso {
        const char *nome;
        QString preparo;
        QString linha;     // the line that changes
    };
    // Removing title 1002 leaves 1001-1 alone, so the total drops to 100,00 and its own date,
    // 10/01/2027, replaces "Parcelado". Removing the last one leaves nothing of the title data
    // before the observation.
    const Caso casos[] = {
        {"production sends the company's registration", "UPDATE orvik_ven.parametros SET identificacao_ambiente_nfe = 1",
         "INSCRICAOMUNICIPALPRESTADOR=1234567"},
        {"one title gives its due date",
         "DELETE FROM orvik_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 1002",
         "DADOSIMPRESSAO=NumeroFatura=1001-1|ValorTotalLiquido=100,00|DataVencimentoFatura=10/01/2027|"
         "PrestacaoServ=xxxxx|ValorExtenso=cem reais|EndCobranca=Rua A, 10|Observacao=Lote 1001"},
        {"no title leaves a blank before the observation",
         "DELETE FROM orvik_fin.relacionamento_titulo_receber", "DADOSIMPRESSAO=|Observacao=Lote 1001"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(c.preparo);
        QStringList previsto = esperado;
        // The field name ends at the first equals sign, since the value of DADOSIMPRESSAO contains
        // more of them. Keeping the sign in the prefix stops a longer field name from matching.
        const QString campo = c.linha.section(u'=', 0, 0) + "=";
        for (QString &l : previsto)
            if (l.startsWith(campo))
                l = c.linha;
        EXPECT_EQ(documento(10), previsto);
        // Only the environment is put back, so that the later cases differ from `esperado` by
        // their own line alone. The deleted title links stay deleted.
        exec("UPDATE orvik_ven.parametros SET identificacao_ambiente_nfe = 2");
    }

    // No billing address of recipient or carrier: no e-mail line at all.
    const QStringList semEmail = documento(11);
    EXPECT_FALSE(semEmail.join('\n').contains("Email")) << semEmail.join('\n').toStdString();
    EXPECT_FALSE(semEmail.join('\n').contains("Assunto"));
    // The general layout has its e-mail block just before SALVARRPS, so without one the closing
    // line is still the last.
    EXPECT_EQ(semEmail.last(), "SALVARRPS");
    EXPECT_TRUE(semEmail.contains("DADOSIMPRESSAO=|Observacao=Lote 1002"));
}

// Runs the cases of incluirImpressoraNFSe through whole documents: no preference row, then the
// values 0, 1 and 2 with the combo on its first entry or another.
TEST_F(NFSeTest, ThePrinterLineFollowsTheUsersPreferenceAndTheCombo)
{
    w->configurarParametrosEDoc(QVariant());
    struct Caso {
        const char *preferencia; // UTILIZA_IMPRESSAO_EDOC, or null for no row
        int indice;
        bool linha;
    };
    const Caso casos[] = {{nullptr, 1, false}, {"0", 1, false}, {"1", 0, false}, {"1", 1, true}, {"2", 0, true}};
    // Index 0 is the default printer entry, the one that suppresses the line when the preference
    // is 1.
    w->comboImpressora->SetItems({"Impressora Padrão eDoc", "FISCAL01"});
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.preferencia ? c.preferencia : "none") + " index " + std::to_string(c.indice));
        exec("DELETE FROM orvik.usuario_preferencias");
        if (c.preferencia)
            exec(QString("INSERT INTO orvik.usuario_preferencias (id_usuario_preferencias, id_entidade, "
                         "utiliza_impressao_edoc, impressora) VALUES (1, NULL, %1, 'FISCAL01')")
                     .arg(c.preferencia));
        w->comboImpressora->SetItemIndex(c.indice);
        // Note 11 has no e-mail block, so the printer line must be directly before SALVARRPS, at
        // the last index but one.
        const QStringList linhas = documento(11);
        EXPECT_EQ(linhas.contains("IMPRESSORA=FISCAL01"), c.linha);
        if (c.linha) {
            EXPECT_EQ(linhas.indexOf("IMPRESSORA=FISCAL01"), linhas.size() - 2);
        }
    }
}

// The RPS group is checked by content and by its last lines; what follows SALVARRPS is compared
// line by line, because there the order of titles, services and e-mail is the point.
TEST_F(NFSeTest, TheCavroliRpsListsEachTitleOfSeveralAndEachItemThenTheEmail)
{
    exec("UPDATE orvik_fis.empresa SET cidade = 'Cavroli'");
    w->configurarParametrosEDoc(QVariant());
    const QStringList linhas = documento(10);
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.first(), "INCLUIRRPS");
    // EMAILTOMADOR holds the company's finance address, not one of the recipient's, and FAXTOMADOR
    // repeats the telephone. The tax sums follow the same rounding per item as in the general
    // layout.
    for (const char *c : {"NUMERORT=1001", "CODIGOSERIERT=1", "DATAEMISSAORT=02/12/2026", "NUMERONFD=0",
                          "CODSERIEDOCUMENTO=1", "CODNATUREZAOPERACAO=5,933", "CODIGOCIDADE=5002704",
                          "INSCRICAOMUNICIPALEMISSOR=555555", "RAZAOTOMADOR=Cliente 5", "NOMEFANTASIATOMADOR=Cliente 5",
                          "FONETOMADOR=6733331111", "FAXTOMADOR=6733331111", "EMAILTOMADOR=financeiro@frigo.com",
                          "TPPESSOA=J", "OBSERVACAO=Lote 1001", "PIS=1,3", "CSLL=2,02", "IRRF=3,02",
                          "TOTALDEDUCOESCONSTRUCAO=0", "TRIBUTADONOMUNICIPIO=True", "IDINTEGRACAO=10"})
        EXPECT_TRUE(linhas.contains(c)) << c;
    // Empty texts are not written; the general layout's fields are absent.
    for (const char *c : {"RAZAOTRANSPORTADORA", "DESCDEDUCOESCONSTRUCAO", "INSCRICAOESTADUALTOMADOR", "NUMERORPS"})
        EXPECT_FALSE(linhas.join('\n').contains(QString(c) + "=")) << c;
    // The position of SALVARRPS divides the document: the note's fields before it, the groups
    // after it. The assertion keeps the indexes below from running off the list.
    const int salva = int(linhas.indexOf("SALVARRPS"));
    ASSERT_GT(salva, 0);
    // No preference row exists in this test, so no printer line comes between the last field and
    // SALVARRPS.
    EXPECT_EQ(linhas[salva - 1], "IDINTEGRACAO=10");
    EXPECT_TRUE(linhas[salva - 2].startsWith("DADOSIMPRESSAO=NumeroFatura=1001-2|"));
    // Unlike the general layout, each item keeps its own quantity, price and rate: 10 at 10,05
    // with rate 2, then 1 at 100,5 with rate 5.
    EXPECT_EQ(linhas.mid(salva + 1),
              (QStringList{"INCLUIRFATURA", "NumFatura=1001-1", "VencimentoFatura=10/01/2027", "ValorFatura=100",
                           "SALVARFATURA", "INCLUIRFATURA", "NumFatura=1001-2", "VencimentoFatura=10/02/2027",
                           "ValorFatura=101", "SALVARFATURA", "INCLUIRSERVICO", "QUANTIDADE=10",
                           "DESCRICAO=Abate de bovinos", "CODATIVIDADE=1401", "VALORUNITARIO=10,05", "ALIQUOTA=2",
                           "SALVARSERVICO", "INCLUIRSERVICO", "QUANTIDADE=1", "DESCRICAO=Desossa", "CODATIVIDADE=1401",
                           "VALORUNITARIO=100,5", "ALIQUOTA=5", "SALVARSERVICO",
                           "EmailDestinatario=compras@um.com;fiscal@um.com",
                           "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 1001",
                           "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica "}));
    // One title is the invoice itself: no FATURA group.
    exec("DELETE FROM orvik_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 1002");
    EXPECT_FALSE(documento(10).contains("INCLUIRFATURA"));
}

// --- send --------------------------------------------------------------------------------

TEST_F(NFSeTest, ABatchSendsEveryTickedRpsAndAppliesEachReplyLineByItsHandle)
{
    // The reply has one line per RPS, its handle before the bar. The window then looks each handle
    // up, so the three replies below are registered under H10, H11 and H12, one for each outcome.
    manager.respostaEnvio("H10|Lote recebido\r\nH11|Lote recebido\r\nH12|Lote recebido\r\n");
    rps("H10", 10, "AUTORIZADA", "1001", "Autorizada");
    rps("H11", 11, "REGISTRADA", "1002");
    rps("H12", 12, "REJEITADA", "1003", "Falha na prefeitura");
    // Discarding needs the handle, which is looked up by integration id. Notes 11 and 12 are the
    // two that get discarded, so note 10 needs no such entry.
    handle(11, "H11");
    handle(12, "H12");
    MessageScript mensagens;
    QList<int> boletos;
    naJanela([&] {
        // Takes the place of the slip generation and records the notes handed to it.
        w->gerarBoletosNotas = [&](Query &notas) {
            for (notas.First(); !notas.Eof(); notas.Next())
                boletos << notas.FieldByName("ID_NOTA_FISCAL").AsInteger();
        };
        w->btnEnvia->click();
    });
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();

    const auto envios = pedidosDe("/nfse/envia");
    // Three notes travel in one post; the counts of INCLUIRRPS and SALVARRPS below show that each
    // has its own group in it.
    ASSERT_EQ(envios.size(), 1);
    const QStringList lote = FakeManager::formulario(envios[0].body).value("arquivo").split("\r\n");
    // The header for the general layout names the standard as well as the city; the Cavroli batch
    // in the next test has no such line.
    EXPECT_EQ(lote.mid(0, 4), (QStringList{"formato=tx2", "padrao=TecnoNFSe", "nomecidade=Campo Grande", "INCLUIRRPS"}));
    EXPECT_EQ(lote.count("INCLUIRRPS"), 3);
    EXPECT_EQ(lote.count("SALVARRPS"), 3);

    // Authorised with the manager's protocol and date.
    EXPECT_EQ(campo(10, "situacao"), "A");
    EXPECT_EQ(campo(10, "numero_protocolo"), "NFS10");
    EXPECT_EQ(campo(10, "to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI')"), "05/12/2026 10:00");
    EXPECT_EQ(campo(10, "usuario_transmissao"), scalar("SELECT TRIM(CURRENT_USER)"));
    // Registered and rejected RPS are discarded at the manager by handle, the notes back in typing.
    EXPECT_EQ(campo(11, "situacao"), "D");
    EXPECT_EQ(campo(12, "situacao"), "D");
    QStringList descartes;
    // The request for each discard carries the handle under a lower-case name, while the resolve
    // request below spells it "Handle"; the form lookup uses each spelling as sent.
    for (const auto &p : pedidosDe("/nfse/descarta")) {
        const auto f = FakeManager::formulario(p.body);
        descartes << f.value("NomeCidade") + " " + f.value("handle");
    }
    EXPECT_EQ(descartes, (QStringList{"Campo Grande H11", "Campo Grande H12"}));
    // Every line is resolved by its handle with the company's city; the key
    // dialog only for the rejected RPS, with its own number.
    QStringList resolves;
    for (const auto &p : pedidosDe("/nfse/resolve")) {
        const auto f = FakeManager::formulario(p.body);
        resolves << f.value("NomeCidade") + " " + f.value("Handle");
    }
    EXPECT_EQ(resolves, (QStringList{"Campo Grande H10", "Campo Grande H11", "Campo Grande H12"}));
    EXPECT_EQ(chaves, QStringList{"1003"});
    // The slips are requested for the whole selection, including the two notes that went back to
    // typing.
    EXPECT_EQ(boletos, (QList<int>{10, 11, 12}));

    EXPECT_EQ(log.mid(0, 5), (QStringList{"Montando lote de envio NFSe...", "NFSe 1001 adicionada ao lote.",
                                          "NFSe 1002 adicionada ao lote.", "NFSe 1003 adicionada ao lote.",
                                          "Enviando Lote...aguardando retorno..."}));
    EXPECT_TRUE(log.contains("NFS-e: 1001 : Autorizada")) << log.join('\n').toStdString();
    EXPECT_TRUE(log.contains("NFS-e: 1003 : Código   Falha na prefeitura")) << log.join('\n').toStdString();
}

// Covers two special reply lines in one batch: an RPS the manager already holds, applied through a
// lookup by number and series, and a line without a handle, which stops the loop even though a
// good line follows.
TEST_F(NFSeTest, AnAlreadyExistingRpsIsReadFromTheManagerAndAnEmptyHandleEndsTheReplies)
{
    exec("UPDATE orvik_fis.empresa SET cidade = 'Cavroli'");
    // From the first line the window takes number 1001 and series 1, which with the CNPJ give the
    // filter registered below. The second line has nothing before its bar. The third would
    // authorise note 11 if it were reached.
    manager.respostaEnvio("0|EspdManNFSeJaExiste: o rps(1001) série(1) já existe\r\n|\r\nH11|Lote recebido\r\n");
    rps(kCnpj + " and nrps=1001 and serie=1", 10, "AUTORIZADA", "1001", "Autorizada");
    rps("H11", 11, "AUTORIZADA", "1002", "Autorizada");
    MessageScript mensagens;
    naJanela([&] { w->gerenciaEnvioNFSe(marcadas({10, 11})); });
    const auto envios = pedidosDe("/nfse/envia");
    ASSERT_EQ(envios.size(), 1);
    const QStringList lote = FakeManager::formulario(envios[0].body).value("arquivo").split("\r\n");
    // For Cavroli the header has two lines, without the standard, so the first RPS starts at the
    // third.
    EXPECT_EQ(lote.mid(0, 3), (QStringList{"formato=tx2", "nomecidade=Cavroli", "INCLUIRRPS"}));
    EXPECT_EQ(campo(10, "situacao"), "A");
    // The loop ended at the empty handle: note 11 stays in processing, never consulted.
    EXPECT_EQ(campo(11, "situacao"), "P");
    EXPECT_TRUE(pedidosDe("handle=H11").isEmpty());
    // The line for the existing RPS is applied without a resolve request, and no key dialog is
    // asked for.
    EXPECT_TRUE(pedidosDe("/nfse/resolve").isEmpty());
    EXPECT_TRUE(chaves.isEmpty());
}

// An error in one reply line must not cost the others: note 10 stays in processing with a red log
// line, and note 11 is still authorised from the line after it.
TEST_F(NFSeTest, AFailingReplyLineIsLoggedAndTheNextLineStillApplies)
{
    // The exception name in the third field marks the first line as a failure; the text after it
    // is what reaches the log.
    manager.respostaEnvio("H10|x|EspdManNFSeException|Lote com erro\r\nH11|Lote recebido\r\n");
    rps("H11", 11, "AUTORIZADA", "1002", "Autorizada");
    MessageScript mensagens;
    naJanela([&] { w->gerenciaEnvioNFSe(marcadas({10, 11})); });
    EXPECT_EQ(campo(10, "situacao"), "P");
    EXPECT_EQ(campo(11, "situacao"), "A");
    // Searching a string list by regular expression needs the whole line to match, hence the
    // wildcards at both ends. The check that follows guards the index used on `cores`.
    const int erro = int(log.indexOf(QRegularExpression(".*Lote com erro.*")));
    ASSERT_GE(erro, 0) << log.join('\n').toStdString();
    EXPECT_EQ(cores[erro], QColor(Qt::red));
    // A note out of typing refuses the send before anything is posted.
    mensagens.clear();
    // Note 10 was left in processing by the failed line above, which makes it the note the send
    // has to refuse.
    naJanela([&] { w->gerenciaEnvioNFSe(marcadas({10})); });
    EXPECT_EQ(mensagens.texts(), QStringList{"Atenção! Somente é permitido enviar NFe em Digitação!\nUtilize o botão "
                                             "resolver caso tenha NFe em Processamento."});
    // The one request counted is the batch of the first opening; the refused send added none.
    EXPECT_EQ(pedidosDe("/nfse/envia").size(), 1);
}

// --- resolve -----------------------------------------------------------------------------

TEST_F(NFSeTest, ResolveLooksByIntegrationIdThenByNumberAndSendsTheUnknownBackToTyping)
{
    // Puts the three notes in processing, the state that resolve is meant for.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'P'");
    // Note 10 can be found by integration id and note 11 by number and series alone. Note 12 has
    // no entry, so both attempts fail for it.
    rps("10", 10, "AUTORIZADA", "1001", "Autorizada");
    rps(kCnpj + " and nrps=1002 and serie=1", 11, "AUTORIZADA", "1002", "Autorizada");
    MessageScript mensagens;
    naJanela([&] { w->btnResolve->click(); });
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    EXPECT_EQ(campo(10, "situacao"), "A");
    EXPECT_EQ(campo(11, "situacao"), "A");
    EXPECT_EQ(campo(11, "numero_protocolo"), "NFS11");
    EXPECT_EQ(campo(12, "situacao"), "D");
    // The log shows the path of each note: 1001 stops after the first attempt, 1002 needs the
    // second, and 1003 fails both and is told to be sent again. An empty line closes the run.
    EXPECT_EQ(log,
              (QStringList{"Resolvendo...", "NFSe 1001", "Consultando primeira tentativa...", "Resolvendo NFSe...",
                           "NFS-e: 1001 : Autorizada", "NFSe 1002", "Consultando primeira tentativa...",
                           "  NFSe não localizada...", "Consultando segunda tentativa......", "Resolvendo NFSe...",
                           "NFS-e: 1002 : Autorizada", "NFSe 1003", "Consultando primeira tentativa...",
                           "  NFSe não localizada...", "Consultando segunda tentativa......",
                           "  NFSe não localizada, envie-a novamente...", ""}));
    // Nothing is discarded: the manager knows none of the unknown.
    EXPECT_TRUE(pedidosDe("/nfse/descarta").isEmpty());
}

// --- e-mail ------------------------------------------------------------------------------

TEST_F(NFSeTest, EmailGoesOnlyForAuthorisedOrCancelledRpsToEachBillingAddress)
{
    // Note 12 is left in typing to serve as the one that may not be mailed.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (10, 11)");
    handle(10, "H10");
    MessageScript mensagens;
    naJanela([&] {
        // A note in typing among them: refused with its number.
        EXPECT_THROW(w->gerenciaReenvioemailsNFSe(marcadas({10, 12})), AbortException);
        EXPECT_EQ(mensagens.texts(),
                  QStringList{"Para a(s) NFSe(s) 1003 selecionada(s) não é permitido envio de email! Somente é "
                              "permitido enviar e-mail de NFSes Autorizadas ou Canceladas! "});
        mensagens.clear();
        // An empty selection aborts too, with a message of its own.
        EXPECT_THROW(w->gerenciaReenvioemailsNFSe(marcadas({})), AbortException);
        EXPECT_EQ(mensagens.texts(), QStringList{"Atenção! Selecione uma NFS-e para prosseguir! "});
        mensagens.clear();
        // Called for its ticks only; the button makes its own selection from the grid.
        marcadas({10, 11});
        // The answer is queued before the click, because the click asks the question and waits for
        // the reply.
        mensagens.answer(mrYes);
        w->btnReenviaEmail->click();
    });
    EXPECT_EQ(mensagens.texts(), QStringList{"Deseja reenviar o email da NFS-e?"});
    QStringList enviados;
    // Note 10 has two billing addresses and gives two posts, one per address, instead of one post
    // with a joined list as in the RPS.
    for (const auto &p : pedidosDe("/nfse/email")) {
        const QString texto = FakeManager::Decodifica(p.body);
        const QStringList linhas = texto.split("\r\n", Qt::SkipEmptyParts);
        enviados << linhas.join(" | ");
    }
    // The part both posts share: same handle, city, subject and text, so only EmailTomador may
    // differ.
    const QString comum = " | Handle=H10 | CNPJ=" + kCnpj +
                          " | NomeCidade=Campo Grande | EmailCCo= | EmailCC= | Assunto=Envio de Nota de Serviço "
                          "Eletronica - 1001 | Texto=Segue em anexo o XML e o PDF da Nota de Servico Eletronica, "
                          "numero documento: 1001";
    EXPECT_EQ(enviados, (QStringList{"EmailTomador=compras@um.com" + comum, "EmailTomador=fiscal@um.com" + comum}));
    EXPECT_TRUE(log.contains("OK! Nota: 1001 ! Destinatário :Cliente 5")) << log.join('\n').toStdString();
    // Note 11's recipient has no billing address: a red line, nothing posted.
    const int falta = int(log.indexOf("Não existe email cadastrado para destinatário: Cliente 6, nota :1002"));
    ASSERT_GE(falta, 0) << log.join('\n').toStdString();
    EXPECT_EQ(cores[falta], QColor(Qt::red));
    // The buttons are usable again after the run, even though one of its notes could not be
    // mailed.
    EXPECT_TRUE(w->btnEnvia->isEnabled());
}

// The recipient does have billing addresses here, so the missing handle is the only thing that
// keeps the mail from being posted.
TEST_F(NFSeTest, AnEmailWithoutHandleStopsThatNoteWithTheManagersAnswer)
{
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 10");
    w->configurarParametrosEDoc(QVariant());
    w->enviarEmailNFSe(10, "Cliente 5", "1001", 5);
    EXPECT_TRUE(pedidosDe("/nfse/email").isEmpty());
    // The window was not opened, so its log is read from the control itself; this local list hides
    // the fixture's `log`.
    const QStringList log = w->RichProgresso->Linhas();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.last(), "NFSe não encontrada no Manager e-Doc! CNPJ " + kCnpj + "Código Integração: 10");
    EXPECT_EQ(w->RichProgresso->CorDaLinha(int(log.size()) - 1), QColor(Qt::red));
}

// --- reply parsing and the cancellation's consult ----------------------------------------

TEST_F(NFSeTest, ReplyLinesMapTheLookupsFieldsAndTheirStates)
{
    // The parser is called on the window without opening it, so the parameters are loaded first.
    w->configurarParametrosEDoc(QVariant());
    struct Caso {
        const char *situacao;
        const char *motivo;
        const char *letra;
        const char *descricao;
    };
    // Registered, pending and rejected all map to D, so the note can be sent again. A state
    // outside the mapping, such as ENVIADA, passes through unchanged. The description is the
    // reason when there is one, otherwise the state's text, except for a cancelled RPS, which
    // gives "C".
    const Caso casos[] = {
        {"AUTORIZADA", "Autorizada", "A", "Autorizada"}, {"CANCELADA", "", "C", "C"},
        {"DENEGADA", "Denegada", "G", "Denegada"},     {"REGISTRADA", "", "D", "REGISTRADA"},
        {"PENDENTE", "", "D", "PENDENTE"},             {"REJEITADA", "Erro de schema", "D", "Erro de schema"},
        {"ENVIADA", "", "ENVIADA", "ENVIADA"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.situacao);
        TRetornoManager r;
        // Both texts are given to one arg call, so a percent sign in the reason could not be taken
        // for a marker. The caller asks for 99 while the line says 10, and the check below shows
        // that the line's id wins.
        w->interpretarRetornoNFSe(QString("P123|10|%1|%2|S|a@b.com|03/12/2026 09:00:00|02/12/2026 10:00:00|1001|1|C77")
                                      .arg(c.motivo, c.situacao),
                                  r, 99);
        EXPECT_EQ(r.protocolo, "P123");
        EXPECT_EQ(r.id_documento, 10);
        EXPECT_EQ(r.situacao, c.letra);
        EXPECT_EQ(r.descricaoRetorno, c.descricao);
        EXPECT_EQ(r.dataCancelamento, "03/12/2026 09:00:00");
        EXPECT_EQ(r.dataAutorizacao, "02/12/2026 10:00:00");
        EXPECT_EQ(r.numero_documento, "1001");
        EXPECT_EQ(r.serie_documento, "1");
        EXPECT_EQ(r.protocoloCancelamento, "C77");
    }
    // A reply without integration id keeps the id it was asked for.
    TRetornoManager r;
    // This line stops after four of the eleven fields and leaves the id empty. The missing ones
    // must be tolerated and the 12 passed in kept.
    w->interpretarRetornoNFSe("P1||ok|AUTORIZADA", r, 12);
    EXPECT_EQ(r.id_documento, 12);
    EXPECT_FALSE(w->nfseEncontrada("Nenhum registro encontrado"));
    EXPECT_TRUE(w->nfseEncontrada("P1|10|ok|AUTORIZADA"));
}

// The manager's consult decides the outcome, not the cancel request: both notes are posted for
// cancellation, but note 11 is still reported as authorised and does not become cancelled.
TEST_F(NFSeTest, TheCancellationOfAnRpsKeepsItOnlyWhenTheNfseConsultSaysCancelled)
{
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (10, 11)");
    // Registered under the integration ids, the first key that the cancellation consults.
    rps("10", 10, "CANCELADA", "1001");
    rps("11", 11, "AUTORIZADA", "1002", "Autorizada");
    MessageScript mensagens;
    naJanela([&] {
        // Set by hand because the test calls cancelarNFe directly.
        w->vCancelamentoConfirmado = true;
        w->cancelarNFe(QString(), 10);
        w->cancelarNFe(QString(), 11);
    });
    const auto cancelamentos = pedidosDe("/nfse/cancela");
    ASSERT_EQ(cancelamentos.size(), 2);
    EXPECT_EQ(FakeManager::formulario(cancelamentos[0].body).value("IDIntegracao"), "10");
    EXPECT_EQ(campo(10, "situacao"), "C");
    // Still authorised at the manager: the database side is undone, the note left in processing.
    EXPECT_EQ(campo(11, "situacao"), "P");
    // The result is read through the NFS-e lookup; the NF-e consult must not be used for a service
    // note.
    EXPECT_TRUE(pedidosDe("/nfe/consulta").isEmpty());
}

// --- preview -------------------------------------------------------------------------------

TEST_F(NFSeTest, PreviewFetchesTheAuthorisedRpsByNumberAndSeriesAndSendsTheOthersToTheConference)
{
    // Records the files the program asks to open. It is declared before the restorer, so it is
    // destroyed after it and the global shell does not point at a dead object in between.
    ShellRegistro shell;
    orvik::Shell *anterior = orvik::SetShell(&shell);
    struct Restaura {
        orvik::Shell *s;
        ~Restaura() { orvik::SetShell(s); }
    } restaura{anterior};
    // Gives note 10 the key NFSE10, under which the PDF is registered below and which the print
    // request must carry as ChaveNota.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A', chave_acesso = 'NFSE' || id_nota_fiscal "
         "WHERE id_nota_fiscal = 10");
    manager.pdf("NFSE10", umPdf("RPS 1001"));
    QList<bool> conferencias;
    QStringList naConferencia;
    // Reads scratch key 5 at the moment the conference asks for documents. With no rows string_agg
    // gives null, which becomes an empty text. Returning true lets the printing step be recorded
    // as well.
    w->conferenciaNFSe.temDocumentos = [&] {
        naConferencia << SelectValue("SELECT string_agg(CAST(numero AS text), ',') FROM orvik.clausula_in WHERE chave = 5").toString();
        return true;
    };
    w->conferenciaNFSe.imprimir = [&](bool tela, const QStringList &titulos) {
        conferencias << tela;
        EXPECT_TRUE(titulos.isEmpty());
    };
    MessageScript mensagens;
    naJanela([&] {
        // The current row is the one previewed: the authorised RPS, then one in typing.
        w->Q_NFSe->First();
        w->previewFacade();
        // The second preview works on note 11, still in typing, which has to go to the conference
        // and not to the manager.
        ASSERT_TRUE(w->Q_NFSe->Locate("ID_NOTA_FISCAL", 11));
        w->previewFacade();
        EXPECT_EQ(w->Q_NFeSelecionada->FieldByName("ID_NOTA_FISCAL").AsInteger(), 11);
    });
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('\n').toStdString();
    const auto impressos = pedidosDe("/nfse/imprime");
    ASSERT_EQ(impressos.size(), 1);
    // The query is compared as sent, with the space of the city name encoded as %20.
    EXPECT_EQ(impressos[0].query, "NomeCidade=Campo%20Grande&NumRPS=1001&SerieRPS=1&ChaveNota=NFSE10&url=1");
    ASSERT_EQ(shell.abertos.size(), 1);
    EXPECT_TRUE(QFileInfo(shell.abertos[0]).fileName().startsWith("Danfe"));
    // The conference is consulted on both previews: with an empty key for the authorised RPS, then
    // with note 11.
    EXPECT_EQ(naConferencia, (QStringList{"", "11"}));
    EXPECT_EQ(conferencias, (QList<bool>{true, true}));
    // A preview leaves nothing in the window's log.
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
}

} // namespace
