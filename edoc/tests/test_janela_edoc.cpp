// The e-document manager window against a fake manager: its entries on a
// purchase order, a load and one note, the selection, the progress log, the
// emission modes and status, the EPEC watch, the certificate warning, the
// document checks and the small services the families share.
#include "EdocTest.h"
#include "FakeManager.h"
#include "FalhasManager.h"
#include "edoc/vendas/ServicosVendas.h"
#include "edoc/window/AbridoresEdoc.h"
#include "edoc/window/ConsultasTX2NFe.h"
#include "edoc/window/GerenciadorEdoc.h"
#include "edoc/window/U_eDoc.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/lang/LangDispatcher.h"
#include "framework/report/Report.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/routines/U_Sistema.h"
#include "framework/testing/FormTest.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBText.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Memo.h"
#include "framework/ui/RichLog.h"
#include "logistics/IntegracoesEdoc.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QDate>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace orvik;
using orvik::testing::SavePicture;

namespace {

// A certificate expiry the given number of days from today.
QString Vencimento(int dias) { return QDate::currentDate().addDays(dias).toString("dd/MM/yyyy") + " 23:59:59"; }

// Asks the tab bar and not the page widget, because a page that is offered but not current counts
// as invisible in Qt.
bool abaVisivel(TF_eDoc *w, QWidget *aba) { return w->PageControl1->isTabVisible(w->PageControl1->indexOf(aba)); }

class JanelaEdocTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        if (HasFatalFailure())
            return;
        parametrosManager();
        // The password is stored encrypted, and the window must decrypt it: the connection test
        // expects senha1 in clear in the cookie.
        exec("UPDATE orvik_nfe.parametros SET edoc_senha = '" + orvik::Encrypt("senha1") + "'");
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1)");
        // An expiry 400 days away lies far outside the notice period, so tests that check for no
        // messages are not disturbed by a certificate warning.
        manager.certificado(Vencimento(400));
    }
    void TearDown() override
    {
        // The windows are freed before the base class tears down what they were built on.
        // CreateForm hands out plain pointers, so this list is what keeps the windows from being
        // left behind.
        for (TF_eDoc *w : m_janelas)
            w->Free();
        EdocTest::TearDown();
    }
    // Tests that need a window directly should take it from here, since a window that is not in
    // the list is not freed by TearDown.
    TF_eDoc *janela()
    {
        auto *w = CreateForm<TF_eDoc>();
        m_janelas << w;
        return w;
    }
    // An NF-e of company 1; tipo 0 incoming, 1 outgoing.
    int nota(int id, const QString &situacao, int tipo = 0, double sequencial = 0, const QString &origem = "FE",
             double valor = 100)
    {
        // The document number is the id plus 1000, and a sequence of 0 is written as NULL, meaning
        // that no entry note stands behind the NF-e. Each note gets the same access key, so a test
        // that depends on distinct keys has to set its own.
        exec(QString("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, "
                     "sequencial_nota, numero_documento, serie, especie, valor_total, razao_social, origem, emitente, "
                     "chave_acesso, data_emissao) VALUES (%1, 1, '%2', %3, %4, '%5', '1', 'NFE', %6, 'Pecuarista', "
                     "'%7', 0, '50261212345678000190550010000001231314159266', DATE '2026-12-01')")
                 .arg(id)
                 .arg(situacao)
                 .arg(tipo)
                 .arg(sequencial ? QString::number(sequencial, 'f', 0) : QString("NULL"))
                 .arg(id + 1000)
                 .arg(valor, 0, 'f', 2)
                 .arg(origem));
        return id;
    }
    void notaEntrada(int seq, int numero, const QString &extra = {})
    {
        // The optional column and its value are added together or not at all. With extra "1" the
        // statement ends in "serie, numero_complemento) VALUES (503, 1, 77, 4, '1', 1)"; with no
        // extra both insertions are empty.
        exec(QString("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, "
                     "nota_entrada, serie%3) VALUES (%1, 1, 77, %2, '1'%4)")
                 .arg(seq)
                 .arg(numero)
                 .arg(extra.isEmpty() ? "" : ", numero_complemento")
                 .arg(extra.isEmpty() ? "" : ", " + extra));
    }
    void ordem(int id)
    {
        exec(QString("INSERT INTO orvik_pec.ordem_compra_gado (id_ordem_compra_gado, situacao, codigo_empresa) "
                     "VALUES (%1, 'A', 1)")
                 .arg(id));
    }
    QList<int> coluna(Query *q, const QString &campo)
    {
        // Moves the dataset's cursor to the end, so a caller that needs the current row must
        // position it again.
        QList<int> valores;
        for (q->First(); !q->Eof(); q->Next())
            valores << q->FieldByName(campo).AsInteger();
        return valores;
    }
    // The paths (with their queries) the fake manager was asked for.
    QStringList pedidos() const
    {
        QStringList p;
        for (const auto &r : peer.requests())
            p << r.path + (r.query.isEmpty() ? QString() : "?" + r.query);
        return p;
    }

    // Built on the fake peer of the base class, which exists by then because base members are
    // constructed first. It registers the manager's usual answers, and the tests override single
    // ones.
    FakeManager manager{peer};
    QList<TF_eDoc *> m_janelas;
};

// --- connection -------------------------------------------------------------------

TEST_F(JanelaEdocTest, EveryRequestCarriesOneCookieAndAFailedSetUpShowsItsBoxWhileTheWindowOpens)
{
    ordem(1);
    exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado) VALUES (10, 1, 1)");
    notaEntrada(500, 1);
    exec("INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada, "
         "tipo_nota) VALUES (1, 10, 500, 'F')");
    nota(1, "D", 0, 500);
    // Whether the window opened on the order.
    auto abre = [this] {
        ModalScript modal;
        modal.thenClose(mrOk);
        janela()->gerenciarOrdemCompra(1);
        return modal.shown().size() == 1;
    };
    {
        MessageScript mensagens;
        EXPECT_TRUE(abre());
        EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(" | ").toStdString();
        ASSERT_FALSE(peer.requests().empty());
        for (const auto &r : peer.requests()) {
            int cookies = 0;
            // Header names are compared without regard to case and counted, since a lookup by name
            // would not show that a second cookie had been sent along with the first.
            for (const auto &h : r.headers)
                cookies += h.first.compare("Cookie", Qt::CaseInsensitive) == 0;
            EXPECT_EQ(cookies, 1) << r.path.toStdString();
            EXPECT_EQ(r.header("Cookie"), "ManagerAPIWeb=cnpj=12345678000190&grupo=GRUPO1&usuario=edoc&senha=senha1;");
        }
    }
    // Without a host the set-up of the parameters fails. The window has to report it under its own
    // caption and still open, so the test looks at the first message and leaves open whether
    // others follow.
    exec("UPDATE orvik_nfe.parametros SET edoc_host = NULL");
    MessageScript mensagens;
    EXPECT_TRUE(abre());
    ASSERT_FALSE(mensagens.shown().empty());
    EXPECT_EQ(mensagens.shown().front().text,
              "Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\n"
              "Atenção! Host não configurado!");
    EXPECT_EQ(mensagens.shown().front().caption, "Gerenciador e-Doc");
}

// --- entries -------------------------------------------------------------------------

TEST_F(JanelaEdocTest, PurchaseOrderListsTheNotesOfClosedSettlementsByTypeThenId)
{
    ordem(1);
    // An open settlement whose notes are still in typing or processing: nothing to manage.
    exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado) VALUES (10, 1, 0)");
    // Notes 500 and 501 come from an open settlement. Their NF-e are in typing and in processing,
    // states that would be listed if the settlement were closed, so the empty result must come
    // from the settlement.
    notaEntrada(500, 1);
    notaEntrada(501, 2);
    exec("INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada, "
         "tipo_nota) VALUES (1, 10, 500, 'F'), (2, 10, 501, 'P')");
    nota(1, "D", 0, 500);
    nota(2, "P", 0, 501);
    {
        MessageScript mensagens;
        ModalScript modal;
        auto *w = janela();
        w->gerenciarOrdemCompra(1);
        EXPECT_TRUE(modal.shown().empty());
        EXPECT_EQ(mensagens.texts(), QStringList{"Nenhum documento eletrônico (Próprio) a ser gerenciado"});
    }

    // Closing it lists its own note and entered note (E), the outgoing and the
    // incoming return notes (S), the complement of its own note (E) and a
    // cancelled note (E).
    exec("UPDATE orvik_pec.acerto SET encerrado = 1, seq_nota_saida_devolucao = 700, seq_nota_entrada_devolucao = 502 "
         "WHERE id_acerto = 10");
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa) VALUES (700, 1)");
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, "
         "sequencial_nota_saida, numero_documento, valor_total) VALUES (3, 1, 'A', 1, 700, '9', 10)");
    notaEntrada(502, 3);
    nota(4, "D", 0, 502);
    notaEntrada(503, 4, "1");
    nota(5, "D", 0, 503);
    notaEntrada(504, 5);
    nota(6, "C", 0, 504);
    exec("INSERT INTO orvik_pec.acerto_nota_cancelada (id_acerto, sequencial_nota_entrada) VALUES (10, 504)");
    // Another order's note stays out.
    ordem(2);
    // Order 2 has a closed settlement and a note in typing, the same situation as a listed note of
    // order 1. Its absence from the result shows that the list is bound to the order asked for.
    exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado) VALUES (20, 2, 1)");
    notaEntrada(510, 10);
    exec("INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada, "
         "tipo_nota) VALUES (3, 20, 510, 'F')");
    nota(7, "D", 0, 510);

    MessageScript mensagens;
    ModalScript modal;
    QStringList tipos;
    QList<int> ids, sel;
    bool idVisivel = true;
    // The rows are copied out while the dialog is open, since the entry does not return before the
    // dialog closes. The final done call ends the modal loop; without it the test would hang.
    modal.then([&](QDialog &d) {
        auto &w = static_cast<TF_eDoc &>(d);
        for (w.Q_OrdemCompra->First(); !w.Q_OrdemCompra->Eof(); w.Q_OrdemCompra->Next()) {
            tipos << w.Q_OrdemCompra->FieldByName("TIPO").AsString();
            ids << w.Q_OrdemCompra->FieldByName("ID_NOTA_FISCAL").AsInteger();
            sel << w.Q_OrdemCompra->FieldByName("SEL").AsInteger();
        }
        EXPECT_TRUE(abaVisivel(&w, w.TabSheetOrdemCompra));
        EXPECT_FALSE(abaVisivel(&w, w.TabSheetNFe));
        EXPECT_FALSE(w.btnComprovantes->isVisible());
        EXPECT_TRUE(w.Panel4->isVisible());
        idVisivel = w.cxGridDBTOrdemCompra->ColumnByFieldName("ID_NOTA_FISCAL")->Visible();
        SavePicture(&w, "edoc_ordem_compra");
        d.done(mrOk);
    });
    auto *w = janela();
    w->gerenciarOrdemCompra(1);
    // Type E comes before S, and ids rise within each type. Notes 1, 2, 4 and 5, in typing or
    // processing, start ticked; note 3, authorised, and note 6, cancelled, start unticked, which
    // gives 1, 1, 1, 0, 0, 1 in the order of the list.
    EXPECT_EQ(tipos, (QStringList{"E", "E", "E", "E", "S", "S"}));
    EXPECT_EQ(ids, (QList<int>{1, 2, 5, 6, 3, 4}));
    EXPECT_EQ(sel, (QList<int>{1, 1, 1, 0, 0, 1}));
    EXPECT_FALSE(idVisivel);
    EXPECT_FALSE(w->V_ValidaSigSifApuracaoFechamentoAbate);
    EXPECT_FALSE(w->V_ExistGuiaRecolhimento);
}

TEST_F(JanelaEdocTest, OneNoteShowsTheCancellationGroupOnlyWhenCancelled)
{
    struct Caso {
        const char *situacao;
        bool cancelamento;
    };
    for (const Caso &c : {Caso{"C", true}, Caso{"A", false}, Caso{"D", false}, Caso{"G", false}}) {
        SCOPED_TRACE(c.situacao);
        // Each state reuses note id 1, so the previous row has to go first.
        exec("DELETE FROM orvik_nfe.nota_fiscal");
        nota(1, c.situacao, 1, 0, "A");
        MessageScript mensagens;
        ModalScript modal;
        // Starts with the opposite of the expected value. If the dialog never opens, the callback
        // does not run and the comparison after it fails instead of passing by chance.
        bool grupo = !c.cancelamento;
        modal.then([&](QDialog &d) {
            auto &w = static_cast<TF_eDoc &>(d);
            grupo = w.GroupBoxCancelamento->isVisible();
            EXPECT_TRUE(abaVisivel(&w, w.TabSheetNFe));
            EXPECT_FALSE(abaVisivel(&w, w.TabSheetRomaneio));
            EXPECT_FALSE(w.Panel4->isVisible());
            EXPECT_EQ(w.btnCertificados->isVisible(), QString(c.situacao) == "A");
            d.done(mrOk);
        });
        // The entry returns the note as it stands when the window closes, with its id and state.
        // The caller learns the outcome from this record, and for a note that does not exist the
        // id is 0.
        const TNFe r = orvik::edoc::GerenciarNFe(nullptr, 1);
        EXPECT_EQ(grupo, c.cancelamento);
        EXPECT_EQ(r.id_nota, 1);
        EXPECT_EQ(r.situacao, c.situacao);
    }
    // No such note: a warning, no window.
    MessageScript mensagens;
    ModalScript modal;
    const TNFe r = orvik::edoc::GerenciarNFe(nullptr, 99);
    EXPECT_TRUE(modal.shown().empty());
    EXPECT_EQ(mensagens.texts(), QStringList{"Nenhum documento eletrônico (Próprio) a ser gerenciado"});
    EXPECT_EQ(r.id_nota, 0);
}

TEST_F(JanelaEdocTest, NoteListsReachTheWindowThroughTheInstalledManager)
{
    // The installed manager is global. The destructor removes it on each way out of the test, a
    // failed assertion included, so that later tests do not start with this one.
    struct Desinstala {
        ~Desinstala() { orvik::edoc::InstalaGerenciadorEdoc(nullptr); }
    } desinstala;
    orvik::edoc::InstalaGerenciadorEdoc(nullptr);
    try {
        orvik::edoc::GerenciadorEdoc();
        ADD_FAILURE() << "no manager installed";
    } catch (const orvik::Error &e) {
        EXPECT_EQ(QString(e.what()), "O recurso \"Gerenciador e-Doc\" ainda não está disponível.");
    }
    // The installer takes ownership. From here on the code that knows just the interface reaches
    // the real window, and the result comes back in the interface's own record, with
    // id_nota_fiscal and status instead of id_nota and situacao.
    orvik::edoc::InstalaGerenciadorEdoc(std::make_unique<orvik::edoc::GerenciadorEdocJanela>());
    nota(7, "C", 1, 0, "A");
    MessageScript mensagens;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &w = static_cast<TF_eDoc &>(d);
        EXPECT_TRUE(abaVisivel(&w, w.TabSheetNFe));
        EXPECT_EQ(w.Q_NFe->FieldByName("ID_NOTA_FISCAL").AsInteger(), 7);
        d.done(mrOk);
    });
    const orvik::edoc::TNFe r = orvik::edoc::GerenciadorEdoc().gerenciarNFe(7);
    EXPECT_EQ(modal.shown().size(), 1u);
    EXPECT_EQ(r.id_nota_fiscal, 7);
    EXPECT_EQ(r.status, "C");
    EXPECT_EQ(r.descricaoStatus, "C"); // the list's SITUACAO_NOTA
}

TEST_F(JanelaEdocTest, ReceivedDocumentViewOffersOnlyPreviewPrintAndXmlExport)
{
    nota(1, "A", 0, 0, "A");
    // The species stored with the received document decides the labels: "cte" in lower case gives
    // the tab " CTe " and the print label DACTE.
    exec("INSERT INTO orvik_fis.mde_xmlnfe (id_nota_fiscal, codigo_empresa, chave_acesso, especie, numero_documento, "
         "importada) VALUES (1, 1, '5026', 'cte', '55', 1)");
    MessageScript mensagens;
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &w = static_cast<TF_eDoc &>(d);
        EXPECT_TRUE(abaVisivel(&w, w.TabSheetDFe));
        EXPECT_FALSE(abaVisivel(&w, w.TabSheetNFe));
        EXPECT_EQ(w.PageControl1->tabText(w.PageControl1->indexOf(w.TabSheetDFe)), " CTe ");
        EXPECT_EQ(w.lblImpressao->text(), "DACTE");
        QStringList visiveis;
        // Collects what is visible instead of checking a fixed list of hidden buttons, so a button
        // added to the panel later fails the test until it is hidden in this view. The names are
        // sorted because the order of the children has no meaning here.
        for (auto *b : w.Panel1->findChildren<SpeedButton *>())
            if (b->isVisible())
                visiveis << b->objectName();
        visiveis.sort();
        EXPECT_EQ(visiveis, (QStringList{"btnExporta", "btnImprime", "btnPreview"}));
        EXPECT_FALSE(w.GroupGerenciador->isVisible());
        EXPECT_FALSE(w.comboModo->isEnabled());
        EXPECT_EQ(w.height(), 531);
        // Although the received-document page is on screen, the active query is still the one of
        // the NF-e page, and the shared buttons work on that query.
        EXPECT_EQ(w.retornaQueryAtiva(), w.Q_NFe);
        d.done(mrOk);
    });
    orvik::edoc::GerenciarNFe(nullptr, 1, "Ex_F_Nota_Entrada_Novo");
    EXPECT_EQ(modal.shown().size(), 1u);
}

// --- loads and selection --------------------------------------------------------------

class CargaTest : public JanelaEdocTest {
protected:
    // A load of `n` outgoing notes whose values rise with their id; notes with
    // an even id are re-deliveries.
    void carga(int n)
    {
        exec("INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (40, 1)");
        // The numbers follow from the id: note g gets outgoing note 1000 + g, gross weight g * 10
        // and value g * 1.5. Note 1 therefore weighs 10 and is worth 1.50, and the even notes are
        // flagged as re-deliveries.
        exec(QString("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, "
                     "reentrega, peso_bruto) SELECT 1000 + g, 1, 40, CASE WHEN MOD(g, 2) = 0 THEN 1 ELSE 0 END, g * 10 "
                     "FROM generate_series(1, %1) g")
                 .arg(n));
        exec(QString("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, "
                     "sequencial_nota_saida, numero_documento, valor_total) SELECT g, 1, 'A', 1, 1000 + g, "
                     "CAST(g AS VARCHAR), g * 1.5 FROM generate_series(1, %1) g")
                 .arg(n));
        // The loads to show are passed through the scratch table under key 14, not as arguments.
        // The row must exist before gerenciarRomaneio is called.
        InsereClausulaIn(14, 40);
    }
    // Ids of the rows ticked, in the list's order.
    QList<int> marcados(Query *q)
    {
        QList<int> ids;
        // Reads the dataset in its own order, which is not the order the grid may be sorted in.
        // The expected ids therefore rise even after the grid has been turned round.
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName("SEL").AsInteger() == 1)
                ids << q->FieldByName("ID_NOTA_FISCAL").AsInteger();
        return ids;
    }
};

TEST_F(CargaTest, SelectAllOnFiftyOneNotesTicksTheFirstFiftyInTheGridsOrderWhenAsked)
{
    // One note more than 50, the smallest load for which the question makes a difference.
    carga(51);
    MessageScript mensagens;
    ModalScript modal;
    QList<int> primeiros, todos, invertidos;
    QString pergunta;
    modal.then([&](QDialog &d) {
        auto &w = static_cast<TF_eDoc &>(d);
        EXPECT_TRUE(abaVisivel(&w, w.TabSheetRomaneio));
        EXPECT_EQ(w.Q_Romaneio->RecordCount(), 51);
        EXPECT_EQ(w.v_sequencial_romaneio_selecionado, 40);
        EXPECT_EQ(w.Q_Romaneio->FieldByName("VALOR_TOTAL").DisplayText(), "1,50");
        EXPECT_EQ(w.Q_Romaneio->FieldByName("PESO_BRUTO").DisplayText(), "10,000");
        // Highest value first.
        w.cxGridDBTRomaneio->ColumnByFieldName("VALOR_TOTAL")->SetSortOrder(SortOrder::Descending);
        // With Yes, the 50 notes are counted in the order the grid shows. Sorted by falling value,
        // note 51 (76.50) is first and note 1 (1.50) is last, so note 1 is the one left out.
        // Counting in the dataset's order would have dropped note 51.
        mensagens.answer(IDYES);
        w.b_SelecionarTodos->Click();
        pergunta = mensagens.last() ? mensagens.last()->text : QString();
        primeiros = marcados(w.Q_Romaneio);
        // With No, the same button ticks the whole list, including the note left out before.
        mensagens.answer(IDNO);
        w.b_SelecionarTodos->Click();
        todos = marcados(w.Q_Romaneio);
        w.b_DesmarcarTodos->Click();
        EXPECT_TRUE(marcados(w.Q_Romaneio).isEmpty());
        SavePicture(&w, "edoc_romaneio");
        d.done(mrOk);
    });
    auto *w = janela();
    w->gerenciarRomaneio();
    EXPECT_EQ(pergunta, "Deseja selecionar apenas as 50 primeiras NFe´s ?");
    QList<int> esperados;
    for (int id = 2; id <= 51; ++id)
        esperados << id;
    EXPECT_EQ(primeiros, esperados);
    EXPECT_EQ(todos.size(), 51);
    // The load's scratch key is cleared when the entry returns.
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik.clausula_in WHERE chave = 14").toInt(), 0);
}

TEST_F(CargaTest, InvertTicksNullRowsAndTheSelectionTakesTheTickedNotesWithTheirRedeliveries)
{
    carga(4);
    MessageScript mensagens;
    ModalScript modal;
    QList<int> selecionadas;
    // Starts at -1 so that a count never read from the window cannot pass for a result.
    int reentregas = -1;
    modal.then([&](QDialog &d) {
        auto &w = static_cast<TF_eDoc &>(d);
        w.Q_Romaneio->First();
        w.Q_Romaneio->Edit();
        // A tick that was never set is null, not 0. Inversion has to treat it as unticked and turn
        // it into 1, otherwise such a row could never be selected with this button.
        w.Q_Romaneio->FieldByName("SEL").Clear();
        w.Q_Romaneio->Post();
        w.Q_Romaneio->Next();
        w.Q_Romaneio->Edit();
        w.Q_Romaneio->FieldByName("SEL").SetAsInteger(1);
        w.Q_Romaneio->Post();
        // SEL null, 1, 0, 0 -> 1, 0, 1, 1
        w.b_InverterSelecao->Click();
        EXPECT_EQ(marcados(w.Q_Romaneio), (QList<int>{1, 3, 4}));
        // Reads the notes ticked in the list and counts the re-deliveries among them. Of notes 1,
        // 3 and 4 only the 4 has an even id, so the count is 1.
        Query *q = w.selecionarNFe();
        selecionadas = coluna(q, "ID_NOTA_FISCAL");
        reentregas = w.V_QtdeReentradaSelecionado;
        d.done(mrOk);
    });
    janela()->gerenciarRomaneio();
    EXPECT_EQ(selecionadas, (QList<int>{1, 3, 4}));
    EXPECT_EQ(reentregas, 1);
}

// --- progress log ------------------------------------------------------------------------

TEST_F(JanelaEdocTest, LogLinesKeepTheirColoursAndCountry5860AlsoShowsEveryNonEmptyLine)
{
    auto *w = janela();
    {
        MessageScript mensagens;
        // Without the country setting each line goes to the log alone, in its colour, and an empty
        // line is kept as a spacer. No message box may appear, since the log is written many times
        // during a send.
        w->exibirLog("Enviando NFe...", Qt::black);
        w->exibirLog("", Qt::black);
        w->exibirLog("NFe autorizada", Qt::darkGreen);
        w->exibirLog("Rejeição", Qt::red);
        EXPECT_EQ(w->RichProgresso->Linhas(), (QStringList{"Enviando NFe...", "", "NFe autorizada", "Rejeição"}));
        EXPECT_EQ(w->RichProgresso->CorDaLinha(3), QColor(Qt::red));
        EXPECT_TRUE(mensagens.shown().empty());
    }
    // With this country code a line is also shown in a box under a fixed heading. The empty line
    // between the two must not raise one, so two boxes are expected for three calls.
    exec("INSERT INTO orvik.config_orvik (codigo_pais_empresa) VALUES (5860)");
    MessageScript mensagens;
    w->exibirLog("Linha um", Qt::black);
    w->exibirLog("", Qt::black);
    w->exibirLog("Linha dois", Qt::red);
    EXPECT_EQ(mensagens.texts(),
              (QStringList{"Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\n"
                           "Linha um",
                           "Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\n"
                           "Linha dois"}));
}

TEST_F(JanelaEdocTest, ButtonsAreEnabledTogetherAndTheExtrasCanStayOn)
{
    auto *w = janela();
    // The first argument switches the transmission buttons, the second keeps the extras usable
    // while the others are off. Both directions are tested because a send disables the buttons at
    // its start and must enable them again at its end.
    w->habilitarBotoes(false, true);
    EXPECT_FALSE(w->btnEnvia->isEnabled());
    EXPECT_FALSE(w->btnAtualizaStatus->isEnabled());
    EXPECT_TRUE(w->btnObservacoesCompraGado->isEnabled());
    EXPECT_TRUE(w->btnDocumentos->isEnabled());
    EXPECT_TRUE(w->btnComprovantes->isEnabled());
    // The commitment term follows the others once its template printer is registered (edoc/printing).
    EXPECT_TRUE(w->btnTermoCompromisso->isEnabled());
    w->habilitarBotoes(true, false);
    EXPECT_TRUE(w->btnEnvia->isEnabled());
    EXPECT_TRUE(w->btnInutiliza->isEnabled());
}

// --- status and emission modes -----------------------------------------------------------------

TEST_F(JanelaEdocTest, StatusSetsTheLabelsAndModeAndRunsOnlyInCountry5860)
{
    auto *w = janela();
    w->configurarParametrosEDoc(QVariant());
    // The answer is prepared although none should be fetched. Outside country 5860 the status
    // request is skipped, and the check is made on the requests and not on the labels.
    manager.status("[Status]|AMBIENTE=Homologação|MODOATUAL=Normal|SCAN=XXXXInativo|NORMAL=XXXXEm operação[Estatística]");
    w->consultarStatusNFe();
    EXPECT_TRUE(pedidos().filter("/nfe/status").isEmpty());

    exec("INSERT INTO orvik.config_orvik (codigo_pais_empresa) VALUES (5860)");
    MessageScript mensagens;
    struct Caso {
        const char *resposta;
        int indiceAntes;
        const char *ambiente;
        int indice;
        bool motivo;
    };
    const Caso casos[] = {
        {"AMBIENTE=Produção|MODOATUAL=Normal|SCAN=XXXXInativo|NORMAL=XXXXEm operação[Estatística]", 2, "Produção", 0,
         false},
        // No "SCAN=": environment and mode all the same.
        {"AMBIENTE=Homologação|MODOATUAL=EPEC", 0, "Homologação", 3, true},
        // A mode the combo does not know leaves it.
        {"AMBIENTE=Produção|MODOATUAL=DPEC|SCAN=XXXX|NORMAL=XXXX", 2, "Produção", 2, true},
    };
    // Before each case the three things the call changes are put into a known state: the combo on
    // an index that differs from the expected one where a change is due, the button enabled, the
    // timer stopped. What is seen afterwards was then done by this call and not left over from the
    // previous case.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.resposta);
        manager.status(c.resposta);
        w->comboModo->SetItemIndex(c.indiceAntes);
        w->btnAtualizaStatus->setEnabled(true);
        w->TimerAtualizaStatus->stop();
        w->consultarStatusNFe();
        EXPECT_EQ(w->lblAmbiente->text(), c.ambiente);
        // Normal moves the combo to 0 and EPEC to 3. The unknown DPEC leaves index 2, and because
        // that is not the normal mode the reason group is shown there as well.
        EXPECT_EQ(w->comboModo->ItemIndex(), c.indice);
        EXPECT_EQ(w->GroupMotivoContingencia->isVisibleTo(w), c.motivo);
        EXPECT_FALSE(w->btnAtualizaStatus->isEnabled());
        // The timer starts for the two replies that carry the SCAN and NORMAL parts and stays
        // stopped for the short EPEC reply, although the button is disabled in all three.
        EXPECT_EQ(w->TimerAtualizaStatus->isActive(), QString(c.resposta).contains("MODOATUAL=Normal") ||
                                                          QString(c.resposta).contains("DPEC"));
    }
    // The timer gives the button back once.
    w->TimerAtualizaStatusTimer();
    EXPECT_TRUE(w->btnAtualizaStatus->isEnabled());
    EXPECT_FALSE(w->TimerAtualizaStatus->isActive());
    EXPECT_EQ(w->TimerAtualizaStatus->interval(), 180000);
    // FS-DA chosen: no request.
    const int antes = int(peer.requests().size());
    w->comboModo->SetItemIndex(1);
    w->consultarStatusNFe();
    EXPECT_EQ(int(peer.requests().size()), antes);
}

TEST_F(JanelaEdocTest, ModeChoiceHonoursTheFsdaPermissionAndDisabledItems)
{
    auto *w = janela();
    w->configurarParametrosEDoc(QVariant());
    MessageScript mensagens;
    // FS-DA refused by the sales parameters.
    w->vPermiteContigenciaFSDA = false;
    w->comboModo->SetItemIndex(1);
    w->comboModoCloseUp(w->comboModo);
    EXPECT_EQ(w->comboModo->ItemIndex(), 0);
    EXPECT_EQ(mensagens.texts(), QStringList{"O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."});
    EXPECT_TRUE(pedidos().filter("modo?Modo").isEmpty());

    // Marked twice, the suffix once; choosing it goes back to the previous item.
    w->comboModo->SetItemIndex(3);
    w->desabilitarItemCombo(w->comboModo, 1, true);
    w->desabilitarItemCombo(w->comboModo, 1, true);
    EXPECT_EQ(w->comboModo->itemText(1), "FS-DA (Desabilitado)");
    // The window remembers the last valid index, 3 here, and returns to it. Landing on item 0
    // instead would change the emission mode without the user having chosen it.
    w->comboModo->SetItemIndex(1);
    EXPECT_EQ(w->comboModo->ItemIndex(), 3);
    // Nothing is marked while FS-DA is allowed, nor past the last item.
    w->vPermiteContigenciaFSDA = true;
    w->desabilitarItemCombo(w->comboModo, 2, true);
    w->vPermiteContigenciaFSDA = false;
    // The combo has four items, 0 to 3, so index 4 lies one past the end and must be ignored.
    w->desabilitarItemCombo(w->comboModo, 4, true);
    EXPECT_EQ(w->comboModo->itemText(2), "SCAN");

    // A confirmed change asks the manager with the mode's wire name.
    mensagens.clear();
    w->comboModo->SetItemIndex(3);
    mensagens.answer(mrYes);
    // The handler asks first, and the queued Yes confirms it. The change of the shared mode at the
    // manager comes next, followed by the message that asks for the reason, since EPEC is a
    // contingency.
    w->comboModoCloseUp(w->comboModo);
    EXPECT_EQ(pedidos().filter("modo?Modo").value(0), "/ManagerAPIWeb/nfe/modo?Modo=EPEC");
    EXPECT_EQ(mensagens.texts().value(1),
              "Modo de Emissão alterado com sucesso para Contingência EPEC\nInforme o Motivo da Contingência.");
    EXPECT_TRUE(w->GroupMotivoContingencia->isVisibleTo(w));
    EXPECT_EQ(w->RichProgresso->Linhas(),
              (QStringList{"Solicitando alteração de modo ...", "recuperando retorno ...", "Modo alterado para EPEC"}));
    // The wire name has no hyphen, while the combo and the log use FS-DA. Sending the label as it
    // stands would ask for a mode under another name.
    w->alterarModoNFe("FS-DA");
    EXPECT_EQ(pedidos().filter("modo?Modo").value(1), "/ManagerAPIWeb/nfe/modo?Modo=FSDA");
    w->alterarModoNFe("Normal");
    EXPECT_FALSE(w->GroupMotivoContingencia->isVisibleTo(w));
    EXPECT_EQ(mensagens.texts().last(), "Modo de Emissão alterado com sucesso para Normal");
}

TEST_F(JanelaEdocTest, EmissionModeOfTheComboAndItsReasonsAreWrittenToTheNote)
{
    nota(1, "D");
    auto *w = janela();
    struct Caso {
        int indice;
        QString texto;
        int codigo;
        const char *descricao;
    };
    // Index 2 has no fixed meaning: its text decides between code 6 for SVC-AN and 7 for SVC-RS,
    // and the plain SCAN label counts as normal emission, code 1. The other indexes map directly:
    // 0 to 1, 1 to 5 and 3 to 4, so the combo index must never be stored as the emission code.
    for (const Caso &c : {Caso{0, "", 1, "Normal"}, Caso{1, "", 5, "FS-DA"}, Caso{3, "", 4, "EPEC"},
                          Caso{2, "SVC-AN", 6, "SVC-AN"}, Caso{2, "SVC-RS", 7, "SVC-RS"}, Caso{2, "", 1, "Normal"}}) {
        if (!c.texto.isEmpty())
            w->comboModo->setItemText(2, c.texto);
        else
            w->comboModo->setItemText(2, "SCAN");
        w->comboModo->SetItemIndex(c.indice);
        const TFormaEmissao f = w->retornaFormaEmissao();
        EXPECT_EQ(f.codigo, c.codigo) << c.descricao;
        EXPECT_EQ(f.descricao, c.descricao);
    }
    // The reasons come as one text parted by semicolons. They are trimmed and blank ones dropped,
    // so this text yields two entries, and "Sem internet" is at index 1.
    w->carregarMotivosContingencia(" Falha na Sefaz ; ;Sem internet;");
    EXPECT_EQ(w->comboMotivoContingencia->count(), 2);
    EXPECT_EQ(w->retornaMotivoContingencia(), "");
    w->comboMotivoContingencia->SetItemIndex(1);
    w->comboModo->SetItemIndex(3);
    TNFe nfe;
    nfe.id_nota = 1;
    // Writes code and reason to the database and also fills the record passed in, because the
    // document text is generated from the note right after it. Both must agree, so the test checks
    // the record and the row.
    w->setarFormaEmissaoSelecionada(nfe);
    EXPECT_EQ(nfe.descricaoFormaEmissao, "EPEC");
    const QVariantMap linha = SelectRow("SELECT forma_emissao, justificativa_contingencia FROM orvik_nfe.nota_fiscal");
    EXPECT_EQ(linha.value("FORMA_EMISSAO").toInt(), 4);
    EXPECT_EQ(linha.value("JUSTIFICATIVA_CONTINGENCIA").toString(), "Sem internet");
    // No row has id 99, so the update touches nothing, and that has to be reported as an error.
    // The first 61 characters are compared, which is the message up to the document type.
    EXPECT_EQ(Erro([&] { w->setarFormaEmissaoNFe(99, 4, "x"); }).left(61),
              "Problemas ao setar a forma de Emissão para Contingência! NF-e");
}

// --- EPEC ---------------------------------------------------------------------------------------------

TEST_F(JanelaEdocTest, EpecWatchCountsTheCompanysPendingNotesAtItsInterval)
{
    auto *w = janela();
    {
        // Off: never armed, whatever the interval.
        exec("UPDATE orvik_nfe.parametros SET ativa_controle_epec = 0, controle_epec_intervalo = 5");
        // The switch in the parameters wins over the argument: with the control off the call with
        // true must not start the timer, even though an interval of 5 is given.
        w->HabilitarControleContingenciaEPEC(true);
        EXPECT_FALSE(w->TimerStandBy->isActive());
    }
    exec("UPDATE orvik_nfe.parametros SET ativa_controle_epec = 1, controle_epec_intervalo = 2");
    // The parameters are read once and then kept open. Closing the query makes the next call read
    // the changed row, and without it the test would still see the control switched off.
    w->Q_Parametros->Close();
    w->HabilitarControleContingenciaEPEC(true);
    EXPECT_TRUE(w->TimerStandBy->isActive());
    // The interval is configured in minutes and the timer counts in milliseconds, so 2 becomes
    // 120000.
    EXPECT_EQ(w->TimerStandBy->interval(), 120000);
    w->HabilitarControleContingenciaEPEC(false);
    EXPECT_FALSE(w->TimerStandBy->isActive());

    const QString chaveEpec = "50261212345678000190550010000001234314159260";
    // Of these four notes one counts: company 1, in processing, emission type 4. The others each
    // miss a single condition: another company, already authorised, normal emission.
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso) "
         "VALUES (1, 1, 'P', 4, '" + chaveEpec + "'), (2, 2, 'P', 4, '" + chaveEpec + "'), "
         "(3, 1, 'A', 4, '" + chaveEpec + "'), (4, 1, 'P', 1, '" + chaveEpec + "')");
    w->show();
    w->TimerStandByTimer();
    EXPECT_EQ(w->lblTextoDocumentosPendentes->text(), "Documentos em Contingência não Autorizados: 1 (Transmitir)");
    EXPECT_TRUE(w->pnlAlerta->isVisible());
    // A tick in EPEC mode leaves the bar.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'A'");
    // In EPEC mode a tick must not hide the alert even though nothing is pending any more. The
    // next tick in normal mode counts again, finds 0 and hides it.
    w->comboModo->SetItemIndex(3);
    w->TimerStandByTimer();
    EXPECT_TRUE(w->pnlAlerta->isVisible());
    w->comboModo->SetItemIndex(0);
    w->TimerStandByTimer();
    EXPECT_FALSE(w->pnlAlerta->isVisible());
    EXPECT_EQ(w->lblTextoDocumentosPendentes->text(), "Documentos em Contingência não Autorizados: 0 (Transmitir)");

    // The bar's button demands the normal mode.
    MessageScript mensagens;
    w->comboModo->SetItemIndex(3);
    w->btnContingencia->Click();
    EXPECT_EQ(mensagens.texts(),
              QStringList{"A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"});
    // In normal mode it opens the list of the notes left in EPEC.
    w->comboModo->SetItemIndex(0);
    // The click opens a second modal window from within the first. The script is in place before
    // the click and closes it, so that the call returns.
    ModalScript lista;
    lista.thenClose(mrCancel);
    w->btnContingencia->Click();
    ASSERT_EQ(lista.shown().size(), 1u);
    EXPECT_EQ(lista.shown()[0].className, "TF_eDocContingenciaEPEC");
    w->hide();

    // No interval: the warning and a silent stop.
    exec("UPDATE orvik_nfe.parametros SET controle_epec_intervalo = 0");
    w->Q_Parametros->Close();
    // The timer is started by hand to show that the failing call also stops a watch that is
    // already running. AbortException ends the action without a further box, so the warning stays
    // the one message.
    w->TimerStandBy->start();
    mensagens.clear();
    EXPECT_THROW(w->HabilitarControleContingenciaEPEC(true), orvik::AbortException);
    EXPECT_FALSE(w->TimerStandBy->isActive());
    EXPECT_EQ(mensagens.texts(), QStringList{"Intervalo para o Controle de Contingência EPEC não configurado nos "
                                             "Parametros da NFe. Por favor Verique!"});
}

TEST_F(JanelaEdocTest, FsdaPermissionAndAutomaticNumberingComeFromTheirParameters)
{
    auto *w = janela();
    w->configurarParametrosEDoc(QVariant());
    EXPECT_TRUE(w->permiteContingenciaFSDA(1));
    // 0 forbids FS-DA and NULL permits it, so a company that never touched the setting keeps the
    // mode. A company without a parameter row is refused.
    exec("UPDATE orvik_ven.parametros SET permite_contigencia_fsda = 0");
    EXPECT_FALSE(w->permiteContingenciaFSDA(1));
    exec("UPDATE orvik_ven.parametros SET permite_contigencia_fsda = NULL");
    EXPECT_TRUE(w->permiteContingenciaFSDA(1));
    EXPECT_FALSE(w->permiteContingenciaFSDA(2));   // no row

    manager.configuracao("nfe", "Versao=4.00\r\nNumeroAutomatico=1\r\n");
    manager.configuracao("cte", "Versao=4.00\r\n");
    // Holds a value no configuration returns, so the checks show that the call writes the result.
    // For the CT-e, whose configuration lacks the line, the parameter must become empty instead of
    // keeping the 1 read for the NF-e.
    QString valor = "x";
    w->retornarNumeroAutomatico("NFE", valor);
    EXPECT_EQ(valor, "1");
    w->retornarNumeroAutomatico("CTE", valor);
    EXPECT_EQ(valor, "");
    const int antes = int(peer.requests().size());
    // SAT is a family this lookup does not know, and it must not put a request to the manager.
    w->retornarNumeroAutomatico("SAT", valor);
    EXPECT_EQ(int(peer.requests().size()), antes);
    EXPECT_TRUE(pedidos().contains("/ManagerAPIWeb/nfe/modo?GetConfig=1"));
}

// --- certificate --------------------------------------------------------------------------------------

TEST_F(JanelaEdocTest, CertificateExpiryWarnsWithinTheNoticeDays)
{
    auto *w = janela();
    w->configurarParametrosEDoc(QVariant());
    struct Caso {
        QString resposta;
        QString mensagem;
        bool vermelho;
    };
    // The notice period ends just below 50 days: 49 warns, 50 is silent. Day 0 has its own text,
    // since the certificate is still valid until the end of that day, and from the day after it
    // counts as expired.
    const Caso casos[] = {
        {Vencimento(10), "Faltam 10 Dia(s) para vencer o Certificado Digital!", true},
        {Vencimento(49), "Faltam 49 Dia(s) para vencer o Certificado Digital!", true},
        {Vencimento(50), "", false},
        {Vencimento(0), "O Certificado Digital Vence Hoje!", true},
        {Vencimento(-3), "O Certificado Digital expirou!", true},
        {"", "Data de Validade do Certificado não encontrada!", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.resposta.toStdString());
        manager.certificado(c.resposta);
        w->VerificaVencimentoCertificado("nfe");
        EXPECT_EQ(w->lblInfoCertificado->text(), c.mensagem);
        // The empty reply has no date to display, so the colour of the date label is checked just
        // for the replies that bring one.
        if (!c.resposta.isEmpty()) {
            EXPECT_EQ(w->lblInfoDataCertificado->palette().color(QPalette::WindowText) == QColor(Qt::red), c.vermelho);
        }
    }
    const auto ultimo = peer.requests().back();
    EXPECT_EQ(ultimo.path, "/ManagerAPIWeb/nfe/modo");
    EXPECT_EQ(ultimo.query, "GETVENCIMENTOCERTIFICADO&Grupo=GRUPO1&CNPJ=12345678000190");
    exec("UPDATE orvik_fis.empresa SET cidade = 'Campo Grande' WHERE codigo_empresa = 1");
    w->Q_Parametros->Close();
    // A service invoice belongs to a city's system, so its request also names the city, with the
    // blank encoded as %20. The parameters are closed beforehand because the city was changed
    // after they had been read.
    w->VerificaVencimentoCertificado("nfse");
    EXPECT_EQ(peer.requests().back().query,
              "GETVENCIMENTOCERTIFICADO&nomecidade=Campo%20Grande&Grupo=GRUPO1&CNPJ=12345678000190");

    // A manager that refuses the connection: the box, and the window opens all the same.
    exec("UPDATE orvik_nfe.parametros SET edoc_porta = '1'");
    nota(1, "A", 1, 0, "A");
    MessageScript mensagens;
    ModalScript modal;
    modal.thenClose(mrOk);
    orvik::edoc::GerenciarNFe(nullptr, 1);
    EXPECT_EQ(modal.shown().size(), 1u);
    ASSERT_FALSE(mensagens.texts().isEmpty());
    EXPECT_TRUE(mensagens.texts().front().startsWith(
        "Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\n"))
        << mensagens.texts().front().toStdString();
}

TEST_F(JanelaEdocTest, AnExpiredCertificateReplacesTheProgressAreaWithItsPanel)
{
    auto *w = janela();
    // The checks on visibility need the window itself to be shown, as a child of a hidden window
    // is never visible in Qt.
    w->show();
    EXPECT_FALSE(w->verificaCertificadoVencido("Status OK"));
    EXPECT_FALSE(w->pnlStatusComunicacaoManager->isVisible());
    const QString resposta = "Erro: certificado vencido em 01/12/2026 23:59:59 - renove o certificado digital da empresa";
    EXPECT_TRUE(w->verificaCertificadoVencido(resposta));
    EXPECT_TRUE(w->pnlStatusComunicacaoManager->isVisible());
    EXPECT_FALSE(w->GroupProgresso->isVisible());
    // The panel cuts the date out of the reply: from the word "certificado", at position 6, it
    // takes 43 characters, ending with the blank after 23:59:59. The advice to renew that follows
    // is dropped.
    EXPECT_EQ(w->memoStatusComunicacao->Text(), "\n\nAtenção! " + resposta.mid(6, 43));
    EXPECT_TRUE(w->memoStatusComunicacao->font().bold());
    EXPECT_EQ(w->memoStatusComunicacao->font().pointSize(), 12);

    w->habilitarBotoes(false, false);
    // With false the panel is taken away again: the progress area returns, the font goes back to 8
    // points without bold, and the buttons disabled just before are enabled. The text is stored
    // all the same, even though the panel is hidden.
    w->exibirFalhaComunicacao(false, QString(120, u'x'));
    EXPECT_EQ(w->memoStatusComunicacao->Text(), QString(120, u'x'));
    EXPECT_FALSE(w->memoStatusComunicacao->font().bold());
    EXPECT_EQ(w->memoStatusComunicacao->font().pointSize(), 8);
    EXPECT_FALSE(w->pnlStatusComunicacaoManager->isVisible());
    EXPECT_TRUE(w->btnEnvia->isEnabled());
    EXPECT_TRUE(w->GroupProgresso->isVisible());
    w->hide();
}

// --- checks ---------------------------------------------------------------------------------------------

TEST_F(JanelaEdocTest, StateCodesPausedServiceAndIndividualSeriesRules)
{
    struct Uf {
        const char *uf;
        bool valida;
    };
    // An empty state is accepted and the case of the letters does not matter. EX, used for foreign
    // addresses, is no state here, so callers have to handle a foreign party before they ask.
    for (const Uf &c : {Uf{"", true}, Uf{"SP", true}, Uf{"sp", true}, Uf{"RO", true}, Uf{"FN", true}, Uf{"TO", true},
                        Uf{"PM", false}, Uf{"EX", false}, Uf{"XX", false}})
        EXPECT_EQ(TF_eDoc::ufValida(c.uf), c.valida) << c.uf;

    auto *w = janela();
    struct Sefaz {
        const char *resposta;
        bool paralisado;
        const char *linha;
    };
    // Both signs are needed: the code 108 or 109 and the word itself, in either case. "108 - Lote
    // recebido" has the code without the word and must not stop a send.
    for (const Sefaz &c : {Sefaz{"108 - Servico Paralisado Momentaneamente", true, "SEFAZ: Serviço paralizado Momentaneamente"},
                           Sefaz{"109|Servico PARALISADO sem previsao", true, "SEFAZ: Serviço paralizado sem Previsão"},
                           Sefaz{"108 - Lote recebido", false, nullptr}, Sefaz{"100|Autorizado", false, nullptr}}) {
        w->RichProgresso->Limpa();
        EXPECT_EQ(w->servicoParalisado(c.resposta), c.paralisado) << c.resposta;
        EXPECT_EQ(w->RichProgresso->Linhas(), c.linha ? QStringList{c.linha} : QStringList{});
    }

    struct Serie {
        int serie;
        bool pessoaFisica;
        bool aceita;
    };
    // The range 920 to 969 includes both ends, as the neighbours 919 and 970 show. It binds
    // individuals; a company with series 1 passes.
    for (const Serie &c : {Serie{920, true, true}, Serie{969, true, true}, Serie{919, true, false},
                           Serie{970, true, false}, Serie{1, false, true}}) {
        const QString erro = Erro([&] { TF_eDoc::validarSeriePessoaFisica(c.serie, c.pessoaFisica); });
        EXPECT_EQ(erro.isEmpty(), c.aceita) << c.serie;
    }
    EXPECT_EQ(Erro([] { TF_eDoc::validarSeriePessoaFisica(919, true); }),
              "Atenção! Série 919 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série "
              "entre 920 e 969");
}

TEST_F(JanelaEdocTest, CteTagsReportEveryFaultBeforeRefusing)
{
    // Each record is built for one result. CT-e 1 has CST 20 with a reduction of 0, which counts
    // as not filled in; CT-e 2 is complete; CT-e 3 has CST 60 with no ICMS values at all.
    exec("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, icms_cst, icms_perc_reducao_bc, icms_base, icms_aliquota, "
         "icms_valor) VALUES (1, 1, '20', 0, 100, 12, 12), (2, 1, '00', NULL, 100, 12, 12), (3, 1, '60', NULL, NULL, "
         "NULL, NULL)");
    exec("INSERT INTO orvik_fis.cte_veiculo (id_cte, placa, capacidade_kg, uf_placa, uf_proprietario) VALUES "
         "(1, 'ABC1234', 1234567, 'PM', 'MS'), (2, 'XYZ9876', 30000, 'MS', '')");
    auto *w = janela();
    // All three faults of CT-e 1 are written in one run, so the user can correct them together.
    // The capacity 1234567 has seven digits where six fit, and PM is not a state. The empty owner
    // state of CT-e 2 is no fault.
    EXPECT_FALSE(w->validarTagsCTe("123", 1));
    EXPECT_EQ(w->RichProgresso->Linhas(),
              (QStringList{"", "ERRO TAG CTe 123.O campo Capacidade (KG) do Veículo ABC1234 ultrapassou 6 caracteres.",
                           "ERRO TAG CTe 123.O campo UF Placa do Veículo ABC1234 está incorreto.",
                           "ERRO TAG CTe 123.O campo Alíquota Redução ICMS deverá ser preenchido."}));
    EXPECT_EQ(w->RichProgresso->CorDaLinha(1), QColor(Qt::red));
    w->RichProgresso->Limpa();
    EXPECT_TRUE(w->validarTagsCTe("124", 2));
    EXPECT_TRUE(w->RichProgresso->Linhas().isEmpty());
    // No vehicle: said in black, and it passes (complements carry none).
    w->RichProgresso->Limpa();
    EXPECT_FALSE(w->validarTagsCTe("125", 3));
    EXPECT_EQ(w->RichProgresso->Linhas(),
              (QStringList{"ERRO CTE: 125. É necessário informar um veículo.", "",
                           "ERRO TAG CTe 125.O campo Base de Cálculo ICMS deverá ser preenchido.",
                           "ERRO TAG CTe 125.O campo Valor Imposto ICMS deverá ser preenchido.",
                           "ERRO TAG CTe 125.O campo Alíquota ICMS deverá ser preenchido."}));
    EXPECT_EQ(w->RichProgresso->CorDaLinha(0), QColor(Qt::black));
}

TEST_F(JanelaEdocTest, TaxableUnitPrintFollowsTheSelectedNotesItems)
{
    nota(1, "A");
    nota(2, "A");
    exec("INSERT INTO orvik_nfe.item_nota (id_nota_fiscal, unidade_medida, unidade_tributavel) VALUES "
         "(1, 'CX', 'CX'), (2, 'CX', 'KG')");
    auto *w = janela();
    w->configurarParametrosEDoc(QVariant());
    // The selected notes are passed through scratch key 1. The first note has the same commercial
    // and taxable unit and gives 0. The key is not cleared before note 2 is added, so the second
    // call sees both notes, and one differing item is enough for 1.
    InsereClausulaIn(1, 1);
    w->configurarImpressaoUnidadeTributada();
    InsereClausulaIn(1, 2);
    w->configurarImpressaoUnidadeTributada();
    EXPECT_EQ(pedidos().filter("ImprimirUnidadeTributada"),
              (QStringList{"/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=0",
                           "/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=1"}));
}

TEST_F(JanelaEdocTest, SlaughterDayLockNeedsAClosedTallyOfTheOrdersLots)
{
    ordem(1);
    exec("INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado) VALUES (10, 1)");
    // The lock is found by way of the settlement, its lots and the tally those lots were counted
    // in. Each of these rows is a link of that chain, and the last part of the test removes one of
    // them.
    exec("INSERT INTO orvik_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, codigo_empresa, data_abate) VALUES "
         "(5, 1, 1, DATE '2026-12-10')");
    exec("INSERT INTO orvik_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (1, 10, 5)");
    exec("INSERT INTO orvik_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate, codigo_empresa, data, "
         "fechamento_data, situacao) VALUES (1, 1, DATE '2026-12-10', NULL, 'F')");
    exec("INSERT INTO orvik_pcp.sigsif_apuracao_abate_lote VALUES (1, 5)");
    auto *w = janela();
    struct Caso {
        const char *fechamento;
        const char *situacao;
        bool fechada;
    };
    // The day is closed when it has a closing date and its state is F or not filled in. A date
    // with state A means that it was opened again, and state F without a date is not enough.
    for (const Caso &c : {Caso{"NULL", "'F'", false}, Caso{"LOCALTIMESTAMP(0)", "'F'", true},
                          Caso{"LOCALTIMESTAMP(0)", "NULL", true}, Caso{"LOCALTIMESTAMP(0)", "'A'", false}}) {
        exec(QString("UPDATE orvik_pcp.sigsif_apuracao_abate SET fechamento_data = %1, situacao = %2")
                 .arg(c.fechamento, c.situacao));
        EXPECT_EQ(w->apuracaoAbateFechada(1), c.fechada) << c.fechamento << " " << c.situacao;
    }
    // Without the lot in the tally the day no longer concerns this order, even though the tally
    // itself is still closed.
    exec("DELETE FROM orvik_pcp.sigsif_apuracao_abate_lote");
    exec("UPDATE orvik_pcp.sigsif_apuracao_abate SET situacao = 'F'");
    EXPECT_FALSE(w->apuracaoAbateFechada(1));
}

// --- small services -----------------------------------------------------------------------------

TEST_F(JanelaEdocTest, SharedServicesCutAnswersWriteFieldsAndStoreText)
{
    auto *w = janela();
    const QString xml = "<nfeProc><NFe/></nfeProc><cteProc/></cteProc><lixo/>";
    // Which documents are looked for depends on the pages on offer. With the MDF-e, CT-e and trip
    // pages hidden, an NF-e alone is taken from the answer; showing the trip page adds the CT-e.
    for (QWidget *aba : {w->TabSheetMDFe, w->TabSheetCTe, w->TabSheetViagem})
        w->PageControl1->setTabVisible(w->PageControl1->indexOf(aba), false);
    // The manager's answer has nine characters in front of the XML, filled here with digits, and
    // the elements around the wanted one are dropped.
    EXPECT_EQ(w->extrairXMLProcessado("123456789" + xml), "<nfeProc><NFe/></nfeProc>");
    w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabSheetViagem), true);
    EXPECT_EQ(w->extrairXMLProcessado("123456789" + xml), "<nfeProc><NFe/></nfeProc><cteProc/></cteProc>");
    QString evento;
    // The cut ends at the first closing tag, so a second one further on is not taken in.
    TF_eDoc::extrairProcEventoCTe("123456789<procEventoCTe>x</procEventoCTe>fim</procEventoCTe>", evento);
    EXPECT_EQ(evento, "<procEventoCTe>x</procEventoCTe>");

    // Every column but the last, nulls left out, lines joined.
    Query q;
    // Field names in capitals, as the manager's layout reads unquoted aliases.
    q.SQL.Assign({"SELECT 'A' || CHR(10) || '  B' xNome_E04, CAST(NULL AS VARCHAR) IE_E17, ' ' CNPJ_E02, 3 nItem,",
                  "  9 ID_NOTA"});
    q.Open();
    QStringList tx2;
    // The last column is the key and is never written. A null leaves the line out, while a blank
    // text still gives its name with an empty value, because the two mean different things in the
    // document. The line break and blanks in the first value shrink to one blank, since a value
    // must stay on its line.
    TF_eDoc::escreverCamposTX2FireDAC(tx2, q);
    EXPECT_EQ(tx2, (QStringList{"XNOME_E04=A B", "CNPJ_E02=", "NITEM=3"}));
    // The key alone writes nothing.
    Query chave;
    chave.SQL.Assign({"SELECT 1 ID_NOTA"});
    chave.Open();
    // A query that returns its key alone adds nothing, so the list keeps the three lines from
    // before.
    TF_eDoc::gerarTX2Campos(tx2, chave);
    EXPECT_EQ(tx2.size(), 3);

    nota(1, "D");
    TNFe nfe;
    nfe.id_nota = 1;
    nfe.NFe = QStringList{"INCLUIR", "SALVAR"};
    // The stored text joins the lines with CR LF, and this column is later compared with the
    // document that was generated.
    w->gravarTX2NFe(nfe);
    EXPECT_EQ(SelectValue("SELECT arquivo_tx2 FROM orvik_nfe.nota_fiscal").toString(), "INCLUIR\r\nSALVAR");
    EXPECT_EQ(w->retornaEmpresaNota(1), 1);

    exec("INSERT INTO orvik_ven.categoria_pedido (sequencial_categoria_pedido, descricao, cnpj_intermediador, "
         "identificacao_perfil) VALUES (3, 'Marketplace', '11222333000144', 'PERFIL1')");
    exec("UPDATE orvik_nfe.nota_fiscal SET categoria = 3");
    EXPECT_EQ(w->retornaCNPJIntermediadorNota(1), "11222333000144");
    EXPECT_EQ(w->retornaPerfilCategoriaNota(1), "PERFIL1");
    // Note 2 does not exist, and the lookup answers with an empty text instead of an error, so
    // callers can ask without checking first.
    EXPECT_EQ(w->retornaCNPJIntermediadorNota(2), "");

    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa) VALUES (70, 1)");
    exec("INSERT INTO orvik_ven.controle_icmsst_retido (sequencial_nota_saida, quantidade) VALUES (70, 1), (71, 2)");
    // Removes the rows of outgoing note 70 and leaves that of 71. The value returned is false
    // here, so it cannot be read as the sign that a row was removed.
    EXPECT_FALSE(w->excluirControleICMSSTRetido(70));
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik_ven.controle_icmsst_retido").toInt(), 1);

    // Export fields of an item, without group lines: read once for the note, written per item.
    exec("INSERT INTO orvik_ven.container_produto VALUES (900, 'DRW123', 'RE456')");
    exec("INSERT INTO orvik_nfe.item_nota (id_item_nota, id_nota_fiscal, sequencial_item_pedido) VALUES (81, 1, 900), "
         "(82, 1, NULL)");
    TF_eDoc::GruposItensNFe grupos;
    // Reads the export data of all items of the note in one go, and the calls below just look up
    // their item in it. Item 81 points to order item 900 and gets its two lines; item 82 has no
    // order item and adds none.
    w->lerExportacaoItensNFe(grupos, 1);
    QStringList item;
    w->incluirExportacaoItemNFe(item, grupos, 81);
    w->incluirExportacaoItemNFe(item, grupos, 82);
    EXPECT_EQ(item, (QStringList{"NDRAW_I51=DRW123", "NRE_I53=RE456"}));
}

TEST_F(JanelaEdocTest, CteRecipientsAreTheTakersBillingAddressesAndTheLineAlwaysGoes)
{
    // The consignee takes the service; the sender's addresses never go.
    exec("INSERT INTO orvik_ven.entidade (id_entidade, nome) VALUES (5, 'Remetente SA'), (6, 'Destino Ltda')");
    exec("INSERT INTO orvik_fis.cte (id_cte, codigo_empresa, id_entidade_remetente, id_entidade_destinatario, "
         "tomador_papel) VALUES (1, 1, 5, 6, 3)");
    exec("INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (6, 'CO', 'comercial@x.com'), "
         "(5, 'FA', 'fat@r.com')");
    auto *w = janela();
    TCTe cte;
    cte.id_cte = 1;
    // The taker is entity 6 through role 3. It has a commercial address but none of type FA, so
    // the line goes out empty and the log says what is missing. The sender's FA address is not
    // used as a substitute.
    w->incluirDestinatariosEmailCTe(cte);
    EXPECT_EQ(cte.CTe, QStringList{"emaildestinatario="});
    EXPECT_EQ(w->RichProgresso->Linhas(),
              (QStringList{"Email não enviado ao Destinatário",
                           "Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"",
                           "Destinatário: 6 - Destino Ltda"}));
    exec("INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (6, 'FA', 'fat@d.com'), "
         "(6, 'FA', 'cobranca@d.com')");
    TCTe outro;
    outro.id_cte = 1;
    w->incluirDestinatariosEmailCTe(outro);
    // The addresses are joined by commas in alphabetical order, not in the order of entry:
    // "cobranca" was inserted after "fat" and still comes first.
    EXPECT_EQ(outro.CTe, QStringList{"emaildestinatario=cobranca@d.com,fat@d.com"});
}

TEST_F(JanelaEdocTest, CteModeAndTechnicalNoteDates)
{
    auto *w = janela();
    w->configurarParametrosEDoc(QVariant());
    w->lblAmbiente->setText("Produção");
    // This reply does not end in a bar after the environment, and the label keeps its text. The
    // next one does, and its 2 is shown as "Homologação". The mode is read from both.
    manager.modoCTe("ModoOperacao=Normal|Ambiente=2");
    EXPECT_EQ(w->retornaModoCTe(), "NORMAL");
    EXPECT_EQ(w->lblAmbiente->text(), "Produção");
    EXPECT_EQ(w->comboModo->ItemIndex(), 0);
    manager.modoCTe("ModoOperacao=FSDA|Ambiente=2|");
    EXPECT_EQ(w->retornaModoCTe(), "CONTINGENCIA");
    EXPECT_EQ(w->lblAmbiente->text(), "Homologação");
    EXPECT_EQ(w->comboModo->ItemIndex(), 1);
    EXPECT_TRUE(w->GroupMotivoContingencia->isVisibleTo(w));

    exec("INSERT INTO orvik_fis.mdfe (id_mdfe, codigo_empresa) VALUES (1, 1)");
    exec("INSERT INTO orvik_pdv.vigencia_nota_tecnica VALUES ('2020.001', NULL, '58', '3.00', 'H', "
         "TIMESTAMP '2022-04-01 00:00:00'), ('2020.001', NULL, '58', '3.00', 'P', TIMESTAMP '2022-06-01 00:00:00')");
    // The label on the window picks the environment: "Homologação", set by the call above, gives
    // the H date in April, and a cleared label gives the P date in June. For a manifest that does
    // not exist the fixed date of 1 January 2021 comes back.
    EXPECT_EQ(w->retornarVigenciaNotaTecnicaMDFe("2020.001", "3.00", 1), QDate(2022, 4, 1));
    w->lblAmbiente->clear();
    EXPECT_EQ(w->retornarVigenciaNotaTecnicaMDFe("2020.001", "3.00", 1), QDate(2022, 6, 1));
    EXPECT_EQ(w->retornarVigenciaNotaTecnicaMDFe("2020.001", "3.00", 99), QDate(2021, 1, 1));
}

// The shell the tests open files with.
class ShellTeste : public orvik::Shell {
public:
    // Records the path and reports success, so no viewer is started during the tests and the
    // number of opened files can be checked.
    bool Open(const QString &file) override
    {
        abertos << file;
        return true;
    }
    QStringList abertos;
};

TEST_F(JanelaEdocTest, ManifestPreviewMergesThePrintableOnesAndNamesTheOthers)
{
    ShellTeste shell;
    // The shell is a global pointer to an object on this test's stack, so the previous one is kept
    // here and put back at the end.
    orvik::Shell *anterior = orvik::SetShell(&shell);
    const QString k1 = "50261212345678000190580010000000011123456787";
    const QString k2 = "50261212345678000190580010000000021123456787";
    // Manifest 1 is authorised. Manifest 3 is still in typing but was issued with emission type 2
    // and has a real key, and it is printed as well. Manifest 2 is in typing with normal emission,
    // so number 12 is the one named in the message.
    exec("INSERT INTO orvik_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, situacao_mdfe, forma_emissao, chave_acesso, "
         "situacao_fechamento) VALUES (1, 1, 11, 'A', 1, '" + k1 + "', 'F'), (2, 1, 12, 'D', 1, 'X', 'F'), "
         "(3, 1, 13, 'D', 2, '" + k2 + "', 'F')");
    QByteArray pdf;
    {
        // The scope matters: the painter and the writer have to be destroyed before the bytes are
        // used, because the PDF is completed when they end.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(100, 100, "MDFe");
    }
    manager.pdf(k1, pdf);
    manager.pdf(k2, pdf);
    auto *w = janela();
    w->configurarParametrosEDoc(QVariant());
    MessageScript mensagens;
    {
        // With nothing ticked the preview stops with its message before it asks the manager for a
        // file.
        EXPECT_THROW(w->previewMDFe(), orvik::AbortException);
        EXPECT_EQ(mensagens.texts(), QStringList{"Nenhum Documento Selecionado para ser Impresso!"});
    }
    // The manifests reach the query through scratch key 16, and the ticks are then set row by row,
    // since being listed does not mean being selected.
    for (int id : {1, 2, 3})
        InsereClausulaIn(16, id);
    w->Q_MDFe->Open();
    for (w->Q_MDFe->First(); !w->Q_MDFe->Eof(); w->Q_MDFe->Next()) {
        w->Q_MDFe->Edit();
        w->Q_MDFe->FieldByName("SEL").SetAsInteger(1);
        w->Q_MDFe->Post();
    }
    mensagens.clear();
    w->previewMDFe();
    EXPECT_EQ(mensagens.texts(),
              QStringList{"Os Documentos 12 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                          "Denegados!\nOS outros Documentos Selecionados foram impressos!"});
    // The two PDFs are merged into one file, so a single document is opened for the whole
    // selection.
    ASSERT_EQ(shell.abertos.size(), 1);
    EXPECT_TRUE(QFileInfo(shell.abertos[0]).fileName().startsWith("MDFe"));
    EXPECT_TRUE(w->btnEnvia->isEnabled());
    orvik::SetShell(anterior);
}

TEST_F(JanelaEdocTest, ReportLogosTakeTheCompanyLogoOnceWhenVisible)
{
    auto png = [](QColor cor, QSize tamanho) {
        QImage imagem(tamanho, QImage::Format_RGB32);
        imagem.fill(cor);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        imagem.save(&buffer, "PNG");
        return bytes;
    };
    database().Execute("SELECT pkg_orvik.set_empresa(1)");
    orvik::report::ImageItem semLogo;
    // The company is taken from the session, set just above. A missing logo leaves the picture
    // null, and the report is printed without it.
    TF_eDoc::carregarLogoRelatorio(semLogo); // the company has none: empty, no error
    EXPECT_TRUE(semLogo.Picture.isNull());
    // The image is passed as a parameter because its bytes cannot be placed in the text of a
    // statement.
    database().Execute("UPDATE orvik_fis.empresa SET logotipo = $1 WHERE codigo_empresa = 1", {png(Qt::red, {8, 4})});
    orvik::report::ImageItem visivel, oculto;
    oculto.Hide();
    TF_eDoc::carregarLogoRelatorio(visivel);
    // A hidden item is left empty, which spares reading and decoding an image that would not be
    // printed.
    TF_eDoc::carregarLogoRelatorio(oculto);
    ASSERT_EQ(visivel.Picture.size(), QSize(8, 4));
    EXPECT_TRUE(oculto.Picture.isNull());
    // Later pages of the run keep the picture read first.
    database().Execute("UPDATE orvik_fis.empresa SET logotipo = $1 WHERE codigo_empresa = 1", {png(Qt::blue, {3, 3})});
    // The item already holds a picture, so the new logo is not read: still 8 by 4 and red, not 3
    // by 3 and blue. The handler runs for each page, and reading once keeps the pages alike.
    TF_eDoc::carregarLogoRelatorio(visivel);
    EXPECT_EQ(visivel.Picture.size(), QSize(8, 4));
    EXPECT_EQ(visivel.Picture.pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(JanelaEdocTest, CommitmentTermNeedsItsTemplateAndPrintsTheSelectedLoads)
{
    auto *w = janela();
    MessageScript mensagens;
    // The handler is called directly, since no note list is open at this point. The missing
    // template is reported first, before the selection is looked at.
    EXPECT_THROW(w->btnTermoCompromissoClick(w->btnTermoCompromisso), orvik::AbortException);
    EXPECT_EQ(mensagens.texts(), QStringList{"É necessário parametrizar o documento referente ao Termo de Compromisso "
                                             "nos Parâmetros Comerciais aba Faturamento. Verifique!"});
    exec("UPDATE orvik_ven.parametros SET id_documento_termo_compromisso = 44");
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio) VALUES "
         "(1, 1, 40), (2, 1, 41)");
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota_saida, situacao) VALUES "
         "(1, 1, 1, 'A'), (2, 1, 2, 'A')");
    auto &abridores = orvik::edoc::Abridores();
    QVariantMap recebido;
    double modelo = 0;
    // Stands in for the template printer and keeps what it was given. It captures local variables
    // by reference, so it has to be taken out again before they go out of scope.
    abridores.ImprimeDocumentoSemTela = [&](const QVariantMap &p, double m) {
        recebido = p;
        modelo = m;
    };
    InsereClausulaIn(14, 40);
    InsereClausulaIn(14, 41);
    ModalScript modal;
    modal.then([&](QDialog &d) {
        auto &j = static_cast<TF_eDoc &>(d);
        EXPECT_TRUE(j.btnTermoCompromisso->isVisible());
        EXPECT_TRUE(j.btnTermoCompromisso->isEnabled());
        j.b_SelecionarTodos->Click();
        j.btnTermoCompromisso->Click();
        d.done(mrOk);
    });
    janela()->gerenciarRomaneio();
    abridores.ImprimeDocumentoSemTela = nullptr;
    EXPECT_EQ(modelo, 44);
    // Both loads go into one parameter, parted by CR LF, so the template is printed once for the
    // whole selection instead of once per load.
    EXPECT_EQ(recebido.value("SEQUENCIAL_ROMANEIO").toString(), "40\r\n41");
}

TEST_F(JanelaEdocTest, OpenersOfTheVoidingWindowsAndOfDialogsNotBuiltYet)
{
    nota(1, "A", 1, 0, "A");
    MessageScript mensagens;
    ModalScript modal;
    QStringList classes;
    modal.then([&](QDialog &d) {
        auto &w = static_cast<TF_eDoc &>(d);
        w.btnInutiliza->Click();
        // Openers that have not been registered raise an error that names the feature, instead of
        // doing nothing or calling an empty function.
        EXPECT_EQ(Erro([] { orvik::edoc::Abridores().Cancelamento(nullptr); }),
                  "O recurso \"Cancelamento\" ainda não está disponível.");
        // The key copy.
        w.CopiarChaveAcesso1->Click();
        EXPECT_EQ(QApplication::clipboard()->text(), "50261212345678000190550010000001231314159266");
        d.done(mrOk);
    });
    // Catches dialogs that have no step of their own in the script. The click on the voiding
    // button opens one inside the running window; its class is noted and it is closed at once, so
    // that the outer callback can go on.
    modal.fallback = [&](QDialog &d) {
        classes << d.metaObject()->className();
        d.done(mrCancel);
    };
    orvik::edoc::GerenciarNFe(nullptr, 1);
    EXPECT_EQ(classes, QStringList{"TF_Inutilizacao_eDoc"});
}

} // namespace

namespace {

// --- TX2 pieces of the NF-e document -----------------------------------------------------

TEST_F(JanelaEdocTest, BatchNumbersComeFromTheirSequence)
{
    auto *w = janela();
    QStringList tx2;
    // Each call draws the next number from the sequence and writes it at the same time, so calling
    // it twice for one batch would give two lines. The test compares the two numbers with each
    // other, because the starting value depends on the database.
    const double primeiro = w->gerarNumeroLote(tx2);
    const double segundo = w->gerarNumeroLote(tx2);
    EXPECT_EQ(segundo, primeiro + 1);
    EXPECT_EQ(tx2, (QStringList{QString("NumLote=%1").arg(qint64(primeiro)), QString("NumLote=%1").arg(qint64(segundo))}));
}

TEST_F(JanelaEdocTest, EmailLinesNameTheRecipientAndTheCarrier)
{
    exec("INSERT INTO orvik_ven.entidade (id_entidade, nome) VALUES (5, 'Cliente'), (6, 'Transportes')");
    exec("INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, id_entidade) VALUES (1, 'T', 6)");
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_transportadora) "
         "VALUES (70, 1, 1)");
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota_saida, id_entidade, "
         "numero_documento) VALUES (1, 1, 70, 5, '321')");
    auto *w = janela();
    struct Caso {
        const char *emails;   // entity:address pairs of type FA
        QStringList nfe;
    };
    // With addresses for both parties the carrier is copied in. With the carrier's alone they move
    // up to be the main recipients, and with none there are no lines at all, not even the subject.
    const Caso casos[] = {
        {"", {}},
        {"5:a@c.com,5:b@c.com",
         {"EmailDestinatario=a@c.com,b@c.com", "Assunto=NOTA FISCAL ELETRÔNICA : 321",
          "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ", "AnexaPDF=1"}},
        {"5:a@c.com,6:t@t.com",
         {"EmailDestinatario=a@c.com", "EmailCCo=t@t.com", "Assunto=NOTA FISCAL ELETRÔNICA : 321",
          "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ", "AnexaPDF=1"}},
        // Two addresses stored in one value on two lines stay on the document's one line.
        {"5:a@c.com\r\nb@c.com",
         {"EmailDestinatario=a@c.com b@c.com", "Assunto=NOTA FISCAL ELETRÔNICA : 321",
          "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ", "AnexaPDF=1"}},
        {"6:t@t.com,6:u@t.com",
         {"EmailDestinatario=t@t.com,u@t.com", "Assunto=NOTA FISCAL ELETRÔNICA : 321",
          "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ", "AnexaPDF=1"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.emails);
        exec("DELETE FROM orvik_ven.entidade_email");
        // Takes the entity before the first colon and the rest as the address. The entries are
        // parted by commas, so an address in these cases must not contain one.
        for (const QString &par : QString(c.emails).split(',', Qt::SkipEmptyParts))
            exec("INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (" + par.section(':', 0, 0) +
                 ", 'FA', '" + par.section(':', 1) + "')");
        // The customer also has a commercial address in every case. It must not appear in any
        // expected line, since documents go to type FA alone.
        exec("INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (5, 'CO', 'x@comercial.com')");
        TNFe nfe;
        nfe.id_nota = 1;
        w->gerarTX2EmailNFe(nfe);
        EXPECT_EQ(nfe.NFe, c.nfe);
    }
    TNFe nfse;
    nfse.id_nota = 1;
    // Uses the addresses left by the last case, the carrier's two. The service invoice parts them
    // with a semicolon, where the NF-e uses a comma, and it has no line for attaching the PDF.
    w->gerarTX2EmailNFSe(nfse);
    EXPECT_EQ(nfse.NFe, (QStringList{"EmailDestinatario=t@t.com;u@t.com",
                                     "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 321",
                                     "Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica "}));
}

TEST_F(JanelaEdocTest, ModelCardBrandAndTechnicalNoteLookups)
{
    exec("INSERT INTO orvik_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, modelo_efd, "
         "movimenta_estoque) VALUES (3, 'Estorno', '01', 'N')");
    exec("INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, sequencial_categoria_entrada) "
         "VALUES (500, 1, 3), (501, 1, NULL)");
    nota(1, "D", 0, 500, "ES");
    nota(2, "D", 0, 501, "ES");
    nota(3, "D", 1);
    auto *w = janela();
    // The model comes from the category of the entry note behind the NF-e. Note 2 has an entry
    // note without a category and falls back to 55.
    EXPECT_EQ(w->retornaModeloNFe(1), "01");
    EXPECT_EQ(w->retornaModeloNFe(2), "55");
    EXPECT_EQ(w->retornaTipoDocumentoNFe(3), 1);

    // An entry note of a category that moves no stock needs its reversal movement.
    EXPECT_EQ(Erro([&] { w->validarCategoriaNotaEntrada(1); }),
              "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na "
              "Categoria da Nota!\nCategoria de Entrada: 3-Estorno");
    // One movement type is enough to pass. The log is cleared first, so that the two lines
    // compared belong to this call and not to the refusal before it.
    exec("UPDATE orvik_mat.categoria_nota_entrada SET tipo_movimentacao_estorno = 9");
    w->RichProgresso->Limpa();
    EXPECT_EQ(Erro([&] { w->validarCategoriaNotaEntrada(1); }), "");
    EXPECT_EQ(w->RichProgresso->Linhas(),
              (QStringList{"Validando Categoria da Nota de Entrada", "Categoria da Nota de Entrada Validada!!"}));

    struct Bandeira {
        const char *nome;
        const char *codigo;
    };
    // The name is compared whole and without regard to case: HIPER and HIPERCARD have different
    // codes, and VISA ELECTRON does not count as VISA. Unknown and empty names get 99. Two
    // spellings of American Express are both accepted.
    for (const Bandeira &b : {Bandeira{"visa", "01"}, Bandeira{"MASTERCARD", "02"}, Bandeira{"AMERICAN EXPRESS", "03"},
                              Bandeira{"AMEREICAN EXPRESS", "03"}, Bandeira{"HIPER", "17"},
                              Bandeira{"HIPERCARD", "07"}, Bandeira{"TICKET", "27"}, Bandeira{"VISA ELECTRON", "99"},
                              Bandeira{"", "99"}})
        EXPECT_EQ(TF_eDoc::codigoBandeira(b.nome), b.codigo) << b.nome;

    exec("INSERT INTO orvik_pdv.vigencia_nota_tecnica VALUES ('2020.006', NULL, '55', '1.10', 'P', "
         "TIMESTAMP '2022-04-04 00:00:00'), ('2021.001', 1, '58', '1.01', 'P', TIMESTAMP '2021-06-01 00:00:00'), "
         "('2021.002', 1, '58', '1.01', 'P', LOCALTIMESTAMP(0) + INTERVAL '10 days')");
    // The lookup needs note, model, environment and version to match, so model 65 gets an invalid
    // date although the same note exists for 55.
    EXPECT_EQ(w->retornaVigenciaNotaTecnica("2020.006", "55", "P", 1.1, 1), QDateTime(QDate(2022, 4, 4), QTime(0, 0)));
    EXPECT_FALSE(w->retornaVigenciaNotaTecnica("2020.006", "65", "P", 1.1, 1).isValid());
    exec("INSERT INTO orvik_fis.mdfe (id_mdfe, codigo_empresa) VALUES (1, 1)");
    EXPECT_TRUE(w->notaTecnica2021001Vigente(1));
    // A note counts as in force once its date has been reached. One dated ten days ahead is not,
    // and one with no date on record is treated the same way.
    EXPECT_FALSE(w->notaTecnicaVigente("2021.002", 1.01, 1));   // not in force yet
    EXPECT_FALSE(w->notaTecnicaVigente("2099.001", 1.01, 1));   // no date
}

} // namespace

namespace {

// --- carrier e-mail and load checks ---------------------------------------------------------------

class EmailTransportadoraTest : public JanelaEdocTest {
protected:
    // A load of `n` notes of one carrier that wants the e-mail, with two addresses.
    void cargaTransportadora(int romaneio, int n, int primeiraNota)
    {
        exec(QString("INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo) "
                     "VALUES (%1, 1, 'HTX4455')")
                 .arg(romaneio));
        // The series makes outgoing note, number and order all equal to g, so the expected message
        // for the first note can be read off as Pedido 1, Nota 1 and key K1.
        exec(QString("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, "
                     "sequencial_transportadora, nota_saida, data_emissao, peso_bruto, valor_total, sequencial_pedido) "
                     "SELECT g, 1, %1, 1, g, DATE '2026-12-10', 100.5, 250, g FROM generate_series(%2, %3) g")
                 .arg(romaneio)
                 .arg(primeiraNota)
                 .arg(primeiraNota + n - 1));
        // The first note of the load is authorised and the others are in typing. The e-mail is
        // triggered by an authorised note but lists the whole load, and this mix lets the test
        // tell the two apart.
        exec(QString("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota_saida, "
                     "situacao, chave_acesso) SELECT g, 1, g, CASE WHEN g = %1 THEN 'A' ELSE 'D' END, 'K' || g "
                     "FROM generate_series(%1, %2) g")
                 .arg(primeiraNota)
                 .arg(primeiraNota + n - 1));
    }
    void SetUp() override
    {
        JanelaEdocTest::SetUp();
        if (HasFatalFailure())
            return;
        exec("UPDATE orvik_fis.empresa SET mail_faturamento_saida = 'faturamento@frig.com' WHERE codigo_empresa = 1");
        exec("INSERT INTO orvik.processo_notificacao (id_processo_notificacao, descricao) VALUES (7, 'Transportadora')");
        // The tags are written in both upper and lower case on purpose, since the replacement must
        // not depend on it. The list tag stands for the block of notes, which is split when it
        // grows too long.
        exec("INSERT INTO orvik.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES "
             "(70, 7, 'Romaneio <SEQUENCIAL_ROMANEIO> placa <placa_veiculo>', "
             "'Prezados <razao_social_transportadora>, notas de <razao_social_empresa>:' || CHR(10) || "
             "'<lista_dados_notas>')");
        exec("INSERT INTO orvik_ven.entidade (id_entidade, nome) VALUES (6, 'Transportes')");
        // Unlike the document's own e-mail, this one goes to the carrier's addresses of both
        // types, FA and CO.
        exec("INSERT INTO orvik_ven.entidade_email (id_entidade, tipo_mail, email) VALUES (6, 'FA', 'a@t.com'), "
             "(6, 'CO', 'b@t.com')");
        exec("INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, "
             "enviar_email_transportadora, id_auto_texto) VALUES (1, 'Transportes Rápido', 6, 1, 70)");
    }
    // The given notes as the send's selection.
    Query *selecao(const QString &ids)
    {
        // The query is a member because a pointer to it is returned: a local one would be gone
        // before the send reads it. The ids are placed in the text as given, separated by commas.
        m_selecao.SQL.Assign({"SELECT ID_NOTA_FISCAL, SITUACAO, CODIGO_EMPRESA FROM orvik_nfe.nota_fiscal",
                              "WHERE ID_NOTA_FISCAL IN (" + ids + ") ORDER BY 1"});
        m_selecao.RequestLive = false;
        m_selecao.Open();
        return &m_selecao;
    }
    Query m_selecao;
};

TEST_F(EmailTransportadoraTest, ALoadOf23NotesGoesInMessagesOfTenTenAndThreeToEachAddress)
{
    cargaTransportadora(40, 23, 1);
    // Another load whose notes were not authorised stays out.
    cargaTransportadora(41, 2, 100);
    // Note 100 was the authorised one of load 41. Without it the load has nothing to announce,
    // although it is part of the same selection.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 100");
    auto *w = janela();
    w->EnviarEmailTransportadora(*selecao("1, 100"));

    Query q;
    q.SQL.Assign({"SELECT destinatario, remetente, assunto, mensagem, tabela, chave, codigo_empresa, tipo, enviado,",
                  "  id_processo_notificacao FROM orvik.notificacao ORDER BY id_notificacao"});
    q.Open();
    // 23 notes make three messages, of 10, 10 and 3, and each goes to two addresses, so six rows
    // are expected.
    ASSERT_EQ(q.RecordCount(), 6);
    QList<int> notas;
    QList<bool> continua;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString m = q.FieldByName("mensagem").AsString();
        // The rows alternate between the two addresses. Counting in the odd ones takes each
        // message once; counting in all would give 10, 10, 10, 10, 3, 3.
        if (q.RecNo() % 2 == 1) {
            notas << int(m.count("     Pedido: "));
            continua << m.endsWith("CONTINUE...");
        }
        EXPECT_EQ(q.FieldByName("destinatario").AsString(), q.RecNo() % 2 ? "a@t.com" : "b@t.com");
        EXPECT_EQ(q.FieldByName("assunto").AsString(), "Romaneio 40 placa HTX4455");
        EXPECT_TRUE(m.startsWith("Prezados Transportes Rápido, notas de Frigorífico Um:\n     Pedido: "));
        EXPECT_EQ(q.FieldByName("remetente").AsString(), "faturamento@frig.com");
        EXPECT_EQ(q.FieldByName("tabela").AsString(), "ORVIK_NFE.NOTA_FISCAL");
        EXPECT_EQ(q.FieldByName("tipo").AsString(), "E");
        EXPECT_EQ(q.FieldByName("enviado").AsInteger(), 0);
        EXPECT_EQ(q.FieldByName("id_processo_notificacao").AsInteger(), 7);
        EXPECT_EQ(q.FieldByName("codigo_empresa").AsInteger(), 1);
    }
    EXPECT_EQ(notas, (QList<int>{10, 10, 3}));
    // Each message but the last ends with the word that announces the next one, so that the
    // carrier knows the list goes on.
    EXPECT_EQ(continua, (QList<bool>{true, true, false}));
    q.First();
    EXPECT_TRUE(q.FieldByName("mensagem").AsString().contains(
        "     Pedido: 1\r\n     Nota: 1\r\n     Data: 10/12/2026\r\n     Chave de Acesso: K1\r\n"
        "     Peso Bruto: 100,5 Kg \r\n     Valor Total: R$ 250\r\n\r\n"))
        << q.FieldByName("mensagem").AsString().toStdString();
    // The log has one line per message, not per address, so three lines stand between the opening
    // and the closing one.
    EXPECT_EQ(w->RichProgresso->Linhas(),
              (QStringList{"Enviando e-mail para Transportadora ...", "E-mail do Romaneio (40) enviado para Transportadora (1).",
                           "E-mail do Romaneio (40) enviado para Transportadora (1).",
                           "E-mail do Romaneio (40) enviado para Transportadora (1).",
                           "Envio de email para Transportadora finalizado."}));
}

TEST_F(EmailTransportadoraTest, ACarrierWithoutTemplateOrAddressOnlyGetsALogLine)
{
    cargaTransportadora(40, 2, 1);
    auto *w = janela();
    // No template has id 99, and so the send has no subject or text. The carrier is skipped with a
    // line in the log, and no half-filled notification is queued.
    exec("UPDATE orvik_ven.transportadora SET id_auto_texto = 99");
    w->EnviarEmailTransportadora(*selecao("1"));
    EXPECT_TRUE(w->RichProgresso->Linhas().contains("Texto de E-mail da Transportadora (1) não configurado!"));
    exec("UPDATE orvik_ven.transportadora SET id_auto_texto = 70");
    exec("DELETE FROM orvik_ven.entidade_email");
    w->RichProgresso->Limpa();
    w->EnviarEmailTransportadora(*selecao("1"));
    EXPECT_TRUE(w->RichProgresso->Linhas().contains("Nenhum e-mail da Transportadora (1) configurado!"));
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM orvik.notificacao").toInt(), 0);
    // Nothing authorised: nothing at all.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D'");
    w->RichProgresso->Limpa();
    w->EnviarEmailTransportadora(*selecao("1"));
    EXPECT_TRUE(w->RichProgresso->Linhas().isEmpty());
}

TEST_F(JanelaEdocTest, LoadChecksAndLookups)
{
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido) VALUES "
         "(70, 1, 600), (71, 1, 601)");
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota_saida) VALUES (1, 1, 70), "
         "(2, 1, 71)");
    exec("INSERT INTO orvik_ven.boletim_ocorrencia_dev_item (sequencial_pedido) VALUES (600)");
    auto *w = janela();
    // The note leads to its order, and the order to the items of an occurrence report. Order 600
    // has one and order 601 has none.
    EXPECT_TRUE(w->VerificaBO(1));
    EXPECT_FALSE(w->VerificaBO(2));

    exec("INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, "
         "data_baixa) VALUES (1, 1, '1', 10, DATE '2026-12-01'), (2, 1, '2', 10, NULL)");
    exec("INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
         "VALUES (1, 70), (2, 71)");
    // The outgoing notes come from scratch key 9. With note 70 alone the single title is paid.
    // Adding note 71 brings a title without a payment date, and one such title is enough to make
    // the answer false.
    InsereClausulaIn(9, 70);
    EXPECT_TRUE(w->titulosReceberBaixados());
    InsereClausulaIn(9, 71);
    EXPECT_FALSE(w->titulosReceberBaixados());

    exec("INSERT INTO orvik_fis.mdfe (id_mdfe, codigo_empresa, modelo_codigo_documento) VALUES (1, 2, NULL), "
         "(2, 1, '59')");
    double empresa = 0;
    QString modelo;
    // Company and model come back through the two reference arguments. A manifest without a model
    // counts as 58, and one that does not exist gives false.
    EXPECT_TRUE(w->retornarEmpresaModeloMDFe(1, empresa, modelo));
    EXPECT_EQ(empresa, 2);
    EXPECT_EQ(modelo, "58");
    EXPECT_TRUE(w->retornarEmpresaModeloMDFe(2, empresa, modelo));
    EXPECT_EQ(modelo, "59");
    EXPECT_FALSE(w->retornarEmpresaModeloMDFe(9, empresa, modelo));

    w->comboImpressora->SetItems({"Impressora Padrão eDoc", "Expedicao"});
    w->comboImpressora->SetItemIndex(1);
    // A printer name is passed on under two conditions: the box to use the manager's printers is
    // ticked, and an entry other than the first is chosen. The first entry is the manager's
    // default, for which an empty name is sent.
    EXPECT_EQ(w->impressoraEDocSelecionada(), "");
    w->chkUtilizarGerenciador->setChecked(true);
    EXPECT_EQ(w->impressoraEDocSelecionada(), "Expedicao");
    w->comboImpressora->SetItemIndex(0);
    EXPECT_EQ(w->impressoraEDocSelecionada(), "");

    // Shown because whether a page is active depends on what is on screen. Hiding the tab
    // afterwards has to end the active state even though the page had been the current one.
    w->show();
    w->PageControl1->setCurrentWidget(w->TabSheetMDFe);
    EXPECT_TRUE(w->abaMDFeAtiva());
    w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabSheetMDFe), false);
    EXPECT_FALSE(w->abaMDFeAtiva());
    w->hide();
}

} // namespace

namespace {

TEST_F(JanelaEdocTest, BillingDayOfTheLoadNotes)
{
    auto *w = janela();
    // One day for each state: P, not opened yet, F, closed, and A, open. 9 December has no row at
    // all and is treated like the day not opened.
    exec("INSERT INTO orvik_fis.controle_data_faturamento (codigo_empresa, data_faturamento, situacao) VALUES "
         "(1, DATE '2026-12-10', 'P'), (1, DATE '2026-12-11', 'F'), (1, DATE '2026-12-12', 'A')");
    struct Caso {
        const char *faturamento;
        QDate saida;
        const char *erro;
    };
    const Caso casos[] = {
        {"10/12/2026", QDate(2026, 12, 10), "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"09/12/2026", QDate(2026, 12, 9), "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"11/12/2026", QDate(2026, 12, 11), "Operação não permitida! A Data de Faturamento escolhida está Fechada! "},
        {"12/12/2026", QDate(2026, 12, 11),
         "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
         "principal! (Data Saída Nota: 11/12/2026 Data de Faturamento: 12/12/2026)"},
        {"12/12/2026", QDate(2026, 12, 13), "A Data Movimento 13/12/2026 maior que a Data do Faturamento 12/12/2026"},
        {"12/12/2026", QDate(2026, 12, 12), ""},
    };
    // The state of the billing day is checked first, then the note's exit date against it. With 12
    // December open, an exit on the 11th belongs to another day, one on the 13th is later than the
    // billing day, and just the 12th passes. The two date faults have different messages.
    for (const Caso &c : casos)
        EXPECT_EQ(Erro([&] { w->verificaDataFaturamento(c.faturamento, c.saida, 1); }), c.erro) << c.faturamento;
}

} // namespace

// --- the NF-e TX2 document ----------------------------------------------------------

namespace {

// One outgoing NF-e of company 1 (MS, Campo Grande) to a customer in Dourados
// (MS) with two items, two duplicates and one authorised XML reader.
class Tx2NFeTest : public JanelaEdocTest {
protected:
    void SetUp() override
    {
        JanelaEdocTest::SetUp();
        if (HasFatalFailure())
            return;
        // The document carries times with their zone, so the session's zone is fixed. Otherwise
        // the golden file would match on some machines and not on others.
        database().Execute(QStringLiteral("SET TIME ZONE 'America/Campo_Grande'"));
        // The data holds traps for the expected text: titles entered out of order with a third one
        // of value 0, a plate in lower case with a hyphen, a second item of origin 9 without
        // taxes, and notes with a line break. The golden file shows what becomes of each.
        exec(R"SQL(
UPDATE orvik_fis.empresa SET nome_fantasia = 'Frigo Um', endereco = 'Rodovia BR 163', numero = 'KM 10',
       bairro = 'Zona Rural', cidade = 'Campo Grande', cep = '79000-000', fone = '(67) 3333-4444',
       inscricao_estadual = '28.123.456-7', tipo_pessoa = 'J' WHERE codigo_empresa = 1;
INSERT INTO orvik_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('MS', 'Mato Grosso do Sul', 50), ('SP', 'São Paulo', 35);
INSERT INTO orvik_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
  (1, 'Campo Grande', 'MS', 5002704), (2, 'Dourados', 'MS', 5003702), (3, 'São Paulo', 'SP', 3550308);
UPDATE orvik_ven.parametros SET versao_xml_nfe = '4.00', identificacao_ambiente_nfe = 1,
       versao_processo_emissao_nfe = 'Orvik 1.0' WHERE codigo_empresa = 1;
UPDATE orvik_nfe.parametros SET regime_tributario = 3, resp_tecnico_cnpj = '11222333000144',
       resp_tecnico_contato = 'Suporte', resp_tecnico_email = 'suporte@orvik.test', resp_tecnico_fone = '6733330000';
INSERT INTO orvik_ven.entidade (id_entidade, nome, cpf_cnpj, rg_inscricao, uf, cidade, endereco, numero, bairro, cep,
                                fone, e_mail) VALUES
  (500, 'Açougue Central Ltda', '44.555.666/0001-77', '28.999.888-1', 'MS', 'Dourados', 'Rua A', '100', 'Centro',
   '79800-000', '(67) 3421-0000', 'compras@acougue.test'),
  (501, 'Contabilidade Parceira', '123.456.789-09', NULL, 'MS', 'Campo Grande', NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO orvik_ven.transportadora (sequencial_transportadora, razao_social, cnpj, uf, cidade, endereco, numero,
                                      inscricao_estadual) VALUES
  (70, 'Transportes Rápidos', '33.444.555/0001-66', 'MS', 'Campo Grande', 'Av. B', '200', '28.777.666-5');
INSERT INTO orvik_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'Boleto', 'CO'), (2, 'Cartão', 'CT');
INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa) VALUES (900, 1);
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, sequencial_nota_saida,
  numero_documento, serie, especie, chave_acesso, data_emissao, data_hora_emissao, data_hora_saida, natureza_operacao,
  codigo_numerico, finalidade_emissao, id_entidade, razao_social, id_especie_cobranca, sequencial_transportadora,
  modalidade_frete, placa_veiculo, uf_placa, quantidade_volumes, especie_volumes, peso_liquido, peso_bruto,
  informacoes_complementares, valor_base_icms, valor_icms, valor_produtos, valor_pis, valor_cofins, valor_total,
  valor_tributos) VALUES
  (10, 1, 'P', 1, 900, '123', '1', 'NFE', '50261212345678000190550010000001231314159266', DATE '2026-12-01',
   TIMESTAMP '2026-12-01 08:30:00', TIMESTAMP '2026-12-01 10:00:00', 'VENDA DE PRODUCAO', '12345678', 1, 500,
   'Açougue Central Ltda', 1, 70, 0, 'abc-1d23', 'MS', 12, 'CAIXA', 1000.5, 1010.25,
   E'Pedido 4455\n   entregar pela manha', 20510.25, 2461.23, 20610.25, 338.42, 1558.78, 20610.25, 4358.43);
INSERT INTO orvik_nfe.item_nota (id_item_nota, id_nota_fiscal, numero_item, codigo_produto_nfe, descricao, ncm, cfop,
  unidade_comercial, quantidade_comercial, valor_unitario_comercial, total_item, origem, cst_icms,
  modalidade_base_icms, base_icms, aliquota_icms, valor_icms, cst_ipi, cst_pis, base_pis, aliquota_pis, valor_pis,
  cst_cofins, base_cofins, aliquota_cofins, valor_cofins, valor_tributos, pedido_cliente, item_pedido_cliente, ean)
  VALUES
  (101, 10, 1, '1001', 'Carne bovina com osso', '02013000', '5101', 'KG', 1000.5, 20.5, 20510.25, 0, '00', 3, 20510.25,
   12, 2461.23, '53', '01', 20510.25, 1.65, 338.42, '01', 20510.25, 7.6, 1558.78, 4358.43, 'PC-4455-2026-DEZEMBRO', 3,
   '7891234567895'),
  (102, 10, 2, '2002', 'Osso para farinha', '05069000', '5101', 'KG', 100, 1, 100, 9, '40', NULL, NULL, NULL, NULL,
   '53', '07', NULL, NULL, NULL, '07', NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social) VALUES (500, 'Açougue Central Ltda');
INSERT INTO orvik_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente, valor,
                                      data_vencimento) VALUES
  (1, 1, '123-2', 500, 10305.12, DATE '2027-01-30'), (2, 1, '123-1', 500, 10305.13, DATE '2026-12-31'),
  (3, 1, '123-3', 500, 0, DATE '2027-02-28');
INSERT INTO orvik_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES
  (1, 900), (2, 900), (3, 900);
INSERT INTO orvik_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal, id_entidade) VALUES (10, 501);
)SQL");
    }
    QStringList tx2(int id = 10)
    {
        TNFe nfe;
        nfe.id_nota = id;
        // The first call creates the window and later ones reuse it. A test that needs a window in
        // a certain state sets m_w before it calls this.
        m_w = m_w ? m_w : janela();
        m_w->gerarTX2NFe(nfe);
        m_chave = nfe.chave_acesso;
        return nfe.NFe;
    }
    // The value of a field line; null when the field is not written.
    static QString campo(const QStringList &linhas, const QString &nome)
    {
        // Names are compared in capitals, as the document writes them, and the value keeps any
        // further equals signs. A missing field returns a null string and an empty one a string
        // that is not null, so callers can tell "not written" from "written empty".
        for (const QString &l : linhas)
            if (l.section(u'=', 0, 0) == nome.toUpper())
                return l.section(u'=', 1);
        return {};
    }
    TF_eDoc *m_w = nullptr;
    QString m_chave;
};

TEST_F(Tx2NFeTest, AnOutgoingNoteIsWrittenAsTheGoldenFileAndStored)
{
    const QStringList linhas = tx2();
    QFile golden(QStringLiteral(ORVIK_SOURCE_DIR "/edoc/tests/data/nfe_saida.tx2"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Split at the line feed with empty parts skipped, so a line break at the end of the golden
    // file adds no expected line.
    const QStringList esperado = QString::fromUtf8(golden.readAll()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(linhas, esperado);
    EXPECT_EQ(m_chave, "50261212345678000190550010000001231314159266");
    // What is stored must be the very text that was generated, joined with CR LF, and not a second
    // rendering of the note.
    EXPECT_EQ(scalar("SELECT arquivo_tx2 FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 10"), linhas.join("\r\n"));
}

// The item group against its earlier text, which took the recipient's values
// (regime, registration indicator, destination, state) from the header view:
// the same rows and values, with an FCP item and a fuel item, for recipients
// registered in the state, in another state without a registration or exempt,
// abroad, with a blank registration, without an entity, and under the simple
// regime or none.
TEST_F(Tx2NFeTest, TheItemGroupReadsTheRecipientAsTheHeaderViewDoes)
{
    const QString novo = QString::fromUtf8(orvik::edoc::tx2::kQ_TagsNFeItem);
    const QRegularExpression cteN(QStringLiteral(R"(\nn AS .*?\),\ni AS \()"),
                                  QRegularExpression::DotMatchesEverythingOption);
    // Guards the comparison: if the query were rewritten and the pattern no longer matched, the
    // replacement would change nothing and the test would compare the query with itself.
    ASSERT_TRUE(cteN.match(novo).hasMatch());
    QString antigo = novo;
    antigo.replace(cteN, QStringLiteral(
        "\nn AS (SELECT v.regime_tributario, v.ind_ie_dest, v.id_dest, v.uf_e12 FROM orvik_nfe.vw_nfe2 v, p\n"
        "       WHERE v.id_nota_fiscal = p.id),\ni AS ("));
    // Puts literals in place of the parameters so that the query runs as plain SQL, and turns each
    // row into JSON with its column names. One text comparison then covers all columns, including
    // those added later.
    const auto linhas = [this](QString sql) {
        sql.replace(QStringLiteral(":ID_NOTA_FISCAL"), QStringLiteral("10"))
            .replace(QStringLiteral(":V3"), QStringLiteral("0"))
            .replace(QStringLiteral(":CODIGO_BARRA_VIGENTE"), QStringLiteral("0"))
            .replace(QStringLiteral(":VENDA_CAIXA"), QStringLiteral("0"));
        return scalar("SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY t.id_item_nota) FROM (" + sql + ") t");
    };
    exec(R"SQL(
UPDATE orvik_nfe.item_nota SET aliquota_fcp = 2, base_fcp = 20510.25, valor_fcp = 410.21 WHERE id_item_nota = 101;
UPDATE orvik_nfe.item_nota SET codigo_produto_anp = '820101034', descricao_produto_anp = 'OLEO DIESEL',
       percentual_indice_mistura = 14 WHERE id_item_nota = 102;
)SQL");
    const struct {
        const char *nome;
        const char *sql;
    } casos[] = {
        {"registered, same state", ""},
        {"another state, no registration",
         "UPDATE orvik_ven.entidade SET uf = 'SP', cidade = 'São Paulo', rg_inscricao = NULL WHERE id_entidade = 500"},
        {"another state, exempt",
         "UPDATE orvik_ven.entidade SET uf = 'SP', cidade = 'São Paulo', rg_inscricao = ' isento ' WHERE id_entidade = 500"},
        {"abroad", "UPDATE orvik_ven.entidade SET uf = 'EX', cidade = 'Assunção', rg_inscricao = NULL WHERE id_entidade = 500"},
        {"blank registration", "UPDATE orvik_ven.entidade SET uf = 'MS', cidade = 'Dourados', rg_inscricao = '  ' "
                               "WHERE id_entidade = 500"},
        {"simple regime", "UPDATE orvik_ven.entidade SET rg_inscricao = '28.999.888-1' WHERE id_entidade = 500; "
                          "UPDATE orvik_nfe.parametros SET regime_tributario = 1; "
                          "UPDATE orvik_nfe.item_nota SET cst_icms = '102' WHERE id_item_nota = 102"},
        {"no regime", "UPDATE orvik_nfe.parametros SET regime_tributario = NULL"},
        {"no recipient", "UPDATE orvik_nfe.nota_fiscal SET id_entidade = NULL WHERE id_nota_fiscal = 10"},
    };
    // The changes add up from case to case, so their order matters: the simple regime, for
    // example, relies on the blank registration before it being replaced.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.sql)
            exec(c.sql);
        const QString esperado = linhas(antigo);
        // One line break means two rows. Without this check two empty results would count as
        // equal.
        EXPECT_EQ(esperado.count(u'\n'), 1);   // both items
        EXPECT_EQ(linhas(novo), esperado);
    }
}

struct CasoCampo {
    const char *nome;
    const char *sql;
    const char *campo;
    const char *valor; // nullptr: not written
};
// Gives the test framework a readable name for a case; without it a failure would print the bytes
// of the structure.
void PrintTo(const CasoCampo &c, std::ostream *os) { *os << c.nome; }

class Tx2NFeCampoTest : public Tx2NFeTest, public ::testing::WithParamInterface<CasoCampo> {};

TEST_P(Tx2NFeCampoTest, HeaderFieldsFollowTheRecipientEnvironmentAndRegime)
{
    const CasoCampo &c = GetParam();
    if (*c.sql)
        exec(c.sql);
    const QString valor = campo(tx2(), c.campo);
    // A null expectation means that the field must be missing, which differs from an empty value:
    // a foreign customer's CNPJ is written empty, while an exempt registration is not written at
    // all.
    if (c.valor)
        EXPECT_EQ(valor, QString::fromUtf8(c.valor)) << c.campo;
    else
        EXPECT_TRUE(valor.isNull()) << c.campo << " = " << valor.toStdString();
}

// Most fields are tested in pairs, one case with the line and one without. The simple regime
// reports a tax base of 0 unless an item has code 900, when the base 20510.25 returns. The Suframa
// number is trimmed and cut to nine characters, so " 1234567890 " becomes 123456789, and the
// customer of the outgoing note goes before the one linked to the entity.
INSTANTIATE_TEST_SUITE_P(Casos, Tx2NFeCampoTest, ::testing::Values(
    CasoCampo{"model", "UPDATE orvik_nfe.nota_fiscal SET modelo = NULL", "mod_B06", "55"},
    CasoCampo{"complement", "UPDATE orvik_nfe.nota_fiscal SET finalidade_emissao = 2", "indPres_B25b", "0"},
    CasoCampo{"adjustment", "UPDATE orvik_nfe.nota_fiscal SET finalidade_emissao = 3", "indPres_B25b", "0"},
    CasoCampo{"normal", "", "indPres_B25b", "9"},
    CasoCampo{"foreign", "UPDATE orvik_ven.entidade SET uf = 'EX', cpf_cnpj = 'P-778899' WHERE id_entidade = 500",
         "CNPJ_E02", ""},
    CasoCampo{"foreign id", "UPDATE orvik_ven.entidade SET uf = 'EX', cpf_cnpj = 'P-778899' WHERE id_entidade = 500",
         "idEstrangeiro_E03a", "P-778899"},
    CasoCampo{"foreign dest", "UPDATE orvik_ven.entidade SET uf = 'EX' WHERE id_entidade = 500", "idDest_B11a", "3"},
    CasoCampo{"same state", "", "idDest_B11a", "1"},
    CasoCampo{"other state", "UPDATE orvik_ven.entidade SET uf = 'SP', cidade = 'São Paulo' WHERE id_entidade = 500",
         "idDest_B11a", "2"},
    CasoCampo{"no document", "UPDATE orvik_ven.entidade SET cpf_cnpj = NULL WHERE id_entidade = 500", "CNPJ_E02", ""},
    CasoCampo{"individual", "UPDATE orvik_ven.entidade SET cpf_cnpj = '123.456.789-09' WHERE id_entidade = 500", "CPF_E03",
         "12345678909"},
    CasoCampo{"homologation", "UPDATE orvik_ven.parametros SET identificacao_ambiente_nfe = 2", "xNome_E04",
         "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"},
    CasoCampo{"production", "", "xNome_E04", "Açougue Central Ltda"},
    CasoCampo{"exempt", "UPDATE orvik_ven.entidade SET rg_inscricao = 'isento' WHERE id_entidade = 500", "IE_E17", nullptr},
    CasoCampo{"exempt indicator", "UPDATE orvik_ven.entidade SET rg_inscricao = 'ISENTO' WHERE id_entidade = 500",
         "indIEDest_E16a", "2"},
    CasoCampo{"no registration", "UPDATE orvik_ven.entidade SET rg_inscricao = NULL WHERE id_entidade = 500", "IE_E17",
         nullptr},
    CasoCampo{"no registration: final", "UPDATE orvik_ven.entidade SET rg_inscricao = NULL WHERE id_entidade = 500",
         "indFinal_B25a", "1"},
    CasoCampo{"registered", "", "IE_E17", "289998881"},
    CasoCampo{"simple regime", "UPDATE orvik_nfe.parametros SET regime_tributario = 1", "vBC_W03", "0"},
    CasoCampo{"simple regime with 900",
         "UPDATE orvik_nfe.parametros SET regime_tributario = 1; "
         "UPDATE orvik_nfe.item_nota SET cst_icms = '900' WHERE id_item_nota = 102",
         "vBC_W03", "20510.25"},
    CasoCampo{"normal regime", "", "vBC_W03", "20510.25"},
    CasoCampo{"layout 3 pays", "UPDATE orvik_ven.parametros SET versao_xml_nfe = '3.10'", "indPag_B05", "1"},
    CasoCampo{"layout 4 pays", "", "indPag_B05", nullptr},
    CasoCampo{"layout 3 responsible", "UPDATE orvik_ven.parametros SET versao_xml_nfe = '3.10'", "CNPJ_ZD02", nullptr},
    CasoCampo{"vehicle", "", "placa_X19", "ABC1D23"},
    CasoCampo{"vehicle of another town, not sent",
         "UPDATE orvik_ven.parametros SET nao_enviar_transp_op_intermun = 1", "placa_X19", nullptr},
    CasoCampo{"line breaks joined", "", "infCpl_Z03", "Pedido 4455 entregar pela manha"},
    CasoCampo{"issuer complement", "UPDATE orvik_fis.empresa SET complemento = ' Galpão 2 '", "xCpl_C08", "Galpão 2"},
    CasoCampo{"issuer complement, layout 3",
         "UPDATE orvik_fis.empresa SET complemento = 'Galpão 2'; UPDATE orvik_ven.parametros SET versao_xml_nfe = '3.10'",
         "xCpl_C08", "Galpão 2"},
    CasoCampo{"issuer complement blank", "UPDATE orvik_fis.empresa SET complemento = '  '", "xCpl_C08", nullptr},
    CasoCampo{"issuer without complement", "", "xCpl_C08", nullptr},
    CasoCampo{"substitute registration", "UPDATE orvik_fis.empresa SET inscricao_estadual_st = '35.123.456.789'",
         "IEST_C18", "35123456789"},
    CasoCampo{"no substitute registration", "", "IEST_C18", nullptr},
    CasoCampo{"recipient complement", "UPDATE orvik_ven.entidade SET complemento = 'Sala 3' WHERE id_entidade = 500",
         "xCpl_E08", "Sala 3"},
    CasoCampo{"recipient without complement", "", "xCpl_E08", nullptr},
    CasoCampo{"suframa of the outgoing note's customer, nine characters",
         "UPDATE orvik_mat.nota_saida SET codigo_cliente = 500; "
         "UPDATE orvik_fin.cliente SET suframa = ' 1234567890 ' WHERE codigo_cliente = 500",
         "ISUF_E18", "123456789"},
    CasoCampo{"suframa of the recipient entity's customer",
         "UPDATE orvik_fin.cliente SET suframa = '20304050', id_entidade = 500 WHERE codigo_cliente = 500",
         "ISUF_E18", "20304050"},
    CasoCampo{"the outgoing note's customer wins over the entity's",
         "INSERT INTO orvik_fin.cliente (codigo_cliente, razao_social, id_entidade, suframa) "
         "VALUES (499, 'Outro', 500, '999999999'); "
         "UPDATE orvik_mat.nota_saida SET codigo_cliente = 500; "
         "UPDATE orvik_fin.cliente SET suframa = '20304050' WHERE codigo_cliente = 500",
         "ISUF_E18", "20304050"},
    CasoCampo{"customer without suframa", "UPDATE orvik_mat.nota_saida SET codigo_cliente = 500", "ISUF_E18", nullptr},
    CasoCampo{"seal of the note's load",
         "INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, numero_lacre) VALUES (77, 1, ' L-4455 '); "
         "UPDATE orvik_mat.nota_saida SET sequencial_romaneio = 77",
         "nLacre_X34", "L-4455"},
    CasoCampo{"load without seal",
         "INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (77, 1); "
         "UPDATE orvik_mat.nota_saida SET sequencial_romaneio = 77",
         "nLacre_X34", nullptr},
    CasoCampo{"note without load", "", "nLacre_X34", nullptr}));

TEST_F(Tx2NFeTest, ComplementsRegistrationsAndSealStandAtTheirPlacesInTheHeader)
{
    exec(R"SQL(
UPDATE orvik_fis.empresa SET complemento = 'Galpão 2', inscricao_estadual_st = '351234567';
UPDATE orvik_ven.entidade SET complemento = 'Sala 3' WHERE id_entidade = 500;
UPDATE orvik_fin.cliente SET suframa = '123456789' WHERE codigo_cliente = 500;
INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, numero_lacre) VALUES (77, 1, 'L-4455');
UPDATE orvik_mat.nota_saida SET codigo_cliente = 500, sequencial_romaneio = 77;
)SQL");
    const QStringList linhas = tx2();
    // Finds the first line of the passage and compares as many lines as the passage has. A field
    // written at the wrong place fails even when its value is right, which the lookups by name
    // cannot show.
    const auto emSequencia = [&](const QStringList &trecho) {
        const int i = linhas.indexOf(trecho.first());
        return i >= 0 && linhas.mid(i, trecho.size()) == trecho;
    };
    EXPECT_TRUE(emSequencia({"NRO_C07=KM 10", "XCPL_C08=Galpão 2", "XBAIRRO_C09=Zona Rural"}));
    EXPECT_TRUE(emSequencia({"IE_C17=281234567", "IEST_C18=351234567", "CRT_C21=3"}));
    EXPECT_TRUE(emSequencia({"NRO_E07=100", "XCPL_E08=Sala 3", "XBAIRRO_E09=Centro"}));
    EXPECT_TRUE(emSequencia({"IE_E17=289998881", "ISUF_E18=123456789", "EMAIL_E19=compras@acougue.test"}));
    EXPECT_TRUE(emSequencia({"PESOB_X32=1010.250", "NLACRE_X34=L-4455", "INFCPL_Z03=Pedido 4455 entregar pela manha"}));
}

// ICMS retained on the transport: the six fields after the FCP total, in both
// layouts, and none of them while the retained ICMS is 0 or not given.
TEST_F(Tx2NFeTest, TransportRetentionGoesWholeAfterTheFcpOnlyWithRetainedIcms)
{
    // The placeholder receives just the retained ICMS. The other five values stay filled in every
    // case, so what makes the group disappear is that one amount.
    const QString retencao = QStringLiteral(
        "UPDATE orvik_nfe.nota_fiscal SET valor_servico_transporte = 850, base_icms_retido_transporte = 850, "
        "aliquota_icms_retido_transporte = 12, valor_icms_retido_transporte = %1, cfop_transporte = '5352', "
        "codigo_municipio_transporte = 5002704");
    const QStringList grupo{"VSERV_X12=850.00", "VBCRET_X13=850.00", "PICMSRET_X14=12.0000", "VICMSRET_X15=102.00",
                            "CFOP_X16=5352", "CMUNFG_X17=5002704"};
    exec(retencao.arg(102));
    QStringList linhas = tx2();
    const int fcp = linhas.indexOf("VFCP_W04H=0.00");
    ASSERT_GE(fcp, 0);
    // Seven lines are taken: the six of the group and the next one. The last proves that nothing
    // else slipped in between the retention and the technical responsible.
    EXPECT_EQ(linhas.mid(fcp + 1, 7), grupo + QStringList{"CNPJ_ZD02=11222333000144"});

    exec("UPDATE orvik_ven.parametros SET versao_xml_nfe = '3.10'");
    linhas = tx2();
    // The anchor has to change with the layout, because the line used above does not exist in
    // 3.10. There the group follows the destination indicator directly.
    const int frete = linhas.indexOf("IDDEST_B11A=1");
    ASSERT_GE(frete, 0);
    EXPECT_EQ(linhas.mid(frete + 1, 6), grupo) << "layout 3 has no FCP total and no technical responsible";

    for (const char *semRetencao : {"0", "NULL"}) {
        exec(retencao.arg(semRetencao));
        linhas = tx2();
        for (const char *f : {"vServ_X12", "vBCRet_X13", "pICMSRet_X14", "vICMSRet_X15", "CFOP_X16", "cMunFG_X17"})
            EXPECT_TRUE(campo(linhas, f).isNull()) << f << " with retained ICMS " << semRetencao;
    }
}

TEST_F(Tx2NFeTest, ItemTaxCodesAndOrderItemNumbers)
{
    exec("UPDATE orvik_nfe.parametros SET regime_tributario = 1");
    exec("UPDATE orvik_nfe.item_nota SET cst_icms = '102', origem = 9 WHERE id_item_nota = 101");
    QStringList linhas = tx2();
    // There are two items, so the last opening line splits the document. Looking up a field in the
    // whole list would always find the first item's value.
    const int inicio2 = linhas.lastIndexOf("INCLUIRITEM");
    const QStringList item1 = linhas.mid(linhas.indexOf("INCLUIRITEM"), inicio2 - linhas.indexOf("INCLUIRITEM"));
    const QStringList item2 = linhas.mid(inicio2);
    // Simple taxation: origin 0, no CST, the code as CSOSN.
    EXPECT_EQ(campo(item1, "orig_N11"), "0");
    EXPECT_TRUE(campo(item1, "CST_N12").isNull());
    EXPECT_EQ(campo(item1, "CSOSN_N12a"), "102");
    // The order item number is padded to six digits, 3 becoming 000003. The customer's order is
    // cut to 15 characters, which turns "PC-4455-2026-DEZEMBRO" into "PC-4455-2026-DE".
    EXPECT_EQ(campo(item1, "nItemPed_I61"), "000003");
    EXPECT_EQ(campo(item1, "xPED_I60"), "PC-4455-2026-DE");
    // Origin 9 is sent as 0 with its CST; without an order item the row number.
    EXPECT_EQ(campo(item2, "orig_N11"), "0");
    EXPECT_EQ(campo(item2, "CST_N12"), "40");
    EXPECT_TRUE(campo(item2, "vBC_N15").isNull());
    EXPECT_TRUE(campo(item2, "modBC_N13").isNull());
    EXPECT_EQ(campo(item2, "nItemPed_I61"), "000002");
    EXPECT_EQ(campo(item2, "cEAN_I03"), "SEM GTIN");
    EXPECT_EQ(campo(item2, "vTotTrib_M02"), "0");
}

TEST_F(Tx2NFeTest, BillingNeedsPositiveDuplicatesAndTheKeyMustExist)
{
    // A title of value 0 is no duplicate. The golden note shows the third one left out, and here,
    // with all three at 0, the billing group itself has to go.
    exec("UPDATE orvik_fin.titulo_receber SET valor = 0");
    EXPECT_FALSE(tx2().contains("INCLUIRCOBRANCA"));
    exec("UPDATE orvik_nfe.nota_fiscal SET chave_acesso = NULL");
    EXPECT_EQ(Erro([&] { tx2(); }), "Atenção! A Chave de acesso não foi gerada corretamente!");
    // Note 77 does not exist and ends in the same message as a note without a key, since in both
    // cases no key is found.
    EXPECT_EQ(Erro([&] { tx2(77); }), "Atenção! A Chave de acesso não foi gerada corretamente!");
}

TEST_F(Tx2NFeTest, ReferencedCouponsExportPlaceObservationAndTheItemsImportExportAndFuelParts)
{
    exec(R"SQL(
INSERT INTO orvik_fin.pdv (sequencial_pdv, codigo_pdv, codigo_empresa) VALUES (3, '7', 1);
INSERT INTO orvik_pdv.pdv (sequencial_pdv, codigo_empresa) VALUES (3, 1);
INSERT INTO orvik_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, chave_acesso)
  VALUES (44, 3, 1, 'CFe35261212345678000190590001234560000123456789');
INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, obs_cont) VALUES (800, 1, 'Filial MS 02');
UPDATE orvik_mat.nota_saida SET sequencial_pdv = 3, numero_cupom_fiscal = 5512, id_cupom = 44, origem = 'F',
       sequencial_pedido = 800 WHERE sequencial_nota_saida = 900;
INSERT INTO orvik_nfe.nota_fiscal_exportacao (id_nota_fiscal, uf_embarque, local_embarque) VALUES (10, 'sp', 'Porto de Santos');
INSERT INTO orvik_nfe.item_nota_di (id_item_nota, numero_di, data_di, local_desembaraco, uf_desembaraco,
  data_desembaraco, via_transporte, valor_afrmm, tipo_intermedio, cnpj_adquirente, uf_adquirente, codigo_exportador)
  VALUES (101, '2612345678', DATE '2026-11-20', 'Santos', 'SP', DATE '2026-11-25', 1, 150.5, 2, '55.666.777/0001-88',
          'PR', 'EXP-01');
INSERT INTO orvik_nfe.item_nota_di_adicao (id_item_nota, numero_adicao, codigo_fabricante, valor_desconto,
  numero_drawback) VALUES (101, 2, 'FAB-B', 0, NULL), (101, 1, 'FAB-A', 12.3, '20260001');
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (1, 1, 'Carne');
INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, numero_drawnback,
  codigo_produto_cliente) VALUES (8001, 800, 1, 'DB-77', 'AC-9921'), (8002, 800, 1, 'DB-78', NULL);
UPDATE orvik_nfe.item_nota SET sequencial_item_pedido = 8001 WHERE id_item_nota = 101;
UPDATE orvik_nfe.item_nota SET sequencial_item_pedido = 8002 WHERE id_item_nota = 102;
INSERT INTO orvik_nfe.item_nota_exportacao_indireta (id_item_nota, ordem, numero_registro, chave_nfe, quantidade)
  VALUES (101, 1, '260000000001', '35261211222333000144550010000000011000000010', 500.5);
INSERT INTO orvik_nfe.item_nota_origem_combustivel (id_item_nota, ordem, indicador_importacao, codigo_uf_origem,
  percentual) VALUES (102, 1, 0, 35, 60), (102, 2, 1, 50, 40);
)SQL");
    const QStringList linhas = tx2();
    // Cuts out the lines from one marker to the next, both included, starting the search at a
    // given position. The reference groups share the same markers, so each one is reached by
    // searching from the end of the one before.
    auto trecho = [&linhas](const QString &de, const QString &ate, int desde = 0) {
        const int i = linhas.indexOf(de, desde);
        return i < 0 ? QStringList() : linhas.mid(i, linhas.indexOf(ate, i) - i + 1);
    };
    // The note an indirect-export item was bought with comes first, then the referenced coupons: the
    // fiscal printer's and the electronic one.
    EXPECT_EQ(trecho("INCLUIRPARTE=Nref", "SALVARPARTE=Nref"),
              (QStringList{"INCLUIRPARTE=Nref", "REFNFE_BA02=35261211222333000144550010000000011000000010",
                           "SALVARPARTE=Nref"}));
    const int cupons = linhas.indexOf("SALVARPARTE=Nref");
    // The printer number 7 is padded to 007. The electronic coupon, checked next, is referenced by
    // its key without the letters CFe in front.
    EXPECT_EQ(trecho("INCLUIRPARTE=Nref", "SALVARPARTE=Nref", cupons),
              (QStringList{"INCLUIRPARTE=Nref", "MOD_BA21=2D", "NECF_BA22=007", "NCOO_BA23=5512", "SALVARPARTE=Nref"}));
    EXPECT_EQ(trecho("INCLUIRPARTE=Nref", "SALVARPARTE=Nref", linhas.indexOf("SALVARPARTE=Nref", cupons + 1)),
              (QStringList{"INCLUIRPARTE=Nref", "REFNFE_BA02=35261212345678000190590001234560000123456789",
                           "SALVARPARTE=Nref"}));
    // Export place in the current names, the branch's observation, before the readers.
    const int exporta = linhas.indexOf("UFSAIDAPAIS_ZA02=SP");
    ASSERT_GE(exporta, 0);
    // The state of departure is written in capitals though it was stored as "sp". The first word
    // of the order's observation becomes the field name and the whole text its content.
    EXPECT_EQ(linhas.mid(exporta, 4), (QStringList{"UFSAIDAPAIS_ZA02=SP", "XLOCEXPORTA_ZA03=Porto de Santos",
                                                   "XCAMPO_Z05=Filial", "XTEXTO_Z06=Filial MS 02"}));
    EXPECT_LT(exporta, linhas.indexOf("INCLUIRPARTE=AUTXML"));
    EXPECT_GT(exporta, linhas.lastIndexOf("SALVARCOBRANCA"));
    // Item 1: the import declaration with its additions in number order, then the
    // indirect export under the order item's drawback act.
    const int item2 = linhas.lastIndexOf("INCLUIRITEM");
    const QStringList item1 = linhas.mid(0, item2);
    // The additions were inserted with number 2 first and have to come out by number. A discount
    // of 0 and a missing drawback number leave their lines out, so the second addition is shorter
    // than the first.
    EXPECT_EQ(trecho("INCLUIRPARTE=DI", "SALVARPARTE=DI"),
              (QStringList{"INCLUIRPARTE=DI", "NDI_I19=2612345678", "DDI_I20=2026-11-20", "XLOCDESEMB_I21=Santos",
                           "UFDESEMB_I22=SP", "UFTERCEIRO_I23E=PR", "DDESEMB_I23=2026-11-25", "TPVIATRANSP_I23A=1",
                           "VAFRMM_I23B=150.50", "TPINTERMEDIO_I23C=2", "CNPJ_I23D=55666777000188",
                           "CEXPORTADOR_I24=EXP-01", "INCLUIRPARTE=ADI", "NADICAO_I26=1", "NSEQADIC_I27=1",
                           "CFABRICANTE_I28=FAB-A", "VDESCDI_I29=12.30", "NDRAW_I29A=20260001", "SALVARPARTE=ADI",
                           "INCLUIRPARTE=ADI", "NADICAO_I26=2", "NSEQADIC_I27=2", "CFABRICANTE_I28=FAB-B",
                           "SALVARPARTE=ADI", "SALVARPARTE=DI"}));
    // The drawback act comes from the order item and opens the group; the registration, key and
    // quantity of the indirect export are nested in it. Its own line keeps mixed-case letters, so
    // it is compared as it is and not through the lookup by name.
    EXPECT_EQ(trecho("INCLUIRPARTE=detExport", "SALVARPARTE=detExport"),
              (QStringList{"INCLUIRPARTE=detExport", "nDraw_I51=DB-77", "INCLUIRPARTE=ExportInd", "NRE_I53=260000000001",
                           "CHNFE_I54=35261211222333000144550010000000011000000010", "QEXPORT_I55=500.5000",
                           "SALVARPARTE=ExportInd", "SALVARPARTE=detExport"}));
    EXPECT_LT(linhas.indexOf("SALVARPARTE=detExport"), item2);
    EXPECT_FALSE(item1.contains("INCLUIRPARTE=LA18"));
    // Item 2: only its drawback act, then the fuel origins.
    EXPECT_EQ(linhas.mid(item2).filter(QRegularExpression("detExport|nDraw|LA18|LA19|LA20|LA21")),
              (QStringList{"INCLUIRPARTE=detExport", "nDraw_I51=DB-78", "SALVARPARTE=detExport", "INCLUIRPARTE=LA18",
                           "INDIMPORT_LA19=0", "CUFORIG_LA20=35", "PORIG_LA21=60.0000", "SALVARPARTE=LA18",
                           "INCLUIRPARTE=LA18", "INDIMPORT_LA19=1", "CUFORIG_LA20=50", "PORIG_LA21=40.0000",
                           "SALVARPARTE=LA18"}));
    EXPECT_FALSE(linhas.mid(item2).contains("INCLUIRPARTE=DI"));
    // The customer's code of the product precedes the description.
    EXPECT_EQ(campo(item1, "xProd_I04"), "AC-9921 - Carne bovina com osso");
    EXPECT_EQ(campo(linhas.mid(item2), "xProd_I04"), "Osso para farinha");
}

TEST_F(Tx2NFeTest, AnIncomingSettlementNoteReferencesTheRanchersNotesAndAnOutgoingNoteItsListedDocuments)
{
    ordem(300);
    // Four producer's notes test the choice. The first belongs to no settlement and the second to
    // settlement 31, and both are taken. The third belongs to settlement 32 and the fourth is a
    // transit guide, and both are left out.
    exec(R"SQL(
INSERT INTO orvik_ven.entidade (id_entidade, nome, cpf_cnpj, rg_inscricao, uf) VALUES
  (600, 'João Pecuarista', '123.456.789-09', NULL, 'MS'), (601, 'Fazenda Boa Vista Ltda', '11.222.333/0001-81', '28.111.222-3', 'MS');
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado) VALUES (31, 300);
INSERT INTO orvik_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada) VALUES (1, 31, 77);
INSERT INTO orvik_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade, numero_nota, serie,
  data_emissao, modelo_documento_fiscal, id_acerto, especie, chave_acesso) VALUES
  (1, 300, 600, '000123', 'A1', DATE '2026-11-05', 6, NULL, 'NFP', NULL),
  (2, 300, 601, '456', NULL, DATE '2026-11-06', 5, 31, 'NFe', '50261111222333000181550010000004561000004563'),
  (3, 300, 600, '789', NULL, DATE '2026-11-07', 4, 32, 'NFP', NULL),
  (4, 300, 600, '790', NULL, DATE '2026-11-07', 4, NULL, 'GTA', NULL);
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, sequencial_nota)
  VALUES (20, 1, 'D', 0, 77);
INSERT INTO orvik_mat.nota_saida_documentos (sequencial_nota_saida, id_nota_fiscal_referenciada, chave_acesso) VALUES
  (900, NULL, '50261212345678000190550010000001221100001222'), (900, 20, NULL);
UPDATE orvik_nfe.nota_fiscal SET chave_acesso = '50261212345678000190550010000000771000000774' WHERE id_nota_fiscal = 20;
)SQL");
    TF_eDoc *w = janela();
    QStringList entrada;
    w->gerarTX2NotasReferenciadas(entrada, 20);
    // The producer's note of another settlement of the order and its transit guide are not referenced.
    EXPECT_EQ(entrada, (QStringList{"INCLUIRPARTE=Nref", "CUF_BA11=50", "AAMM_BA12=2611", "CPF_BA14=12345678909",
                                    "IE_BA15=ISENTO", "MOD_BA16=04", "SERIE_BA17=1", "NNF_BA18=000123",
                                    "SALVARPARTE=Nref", "INCLUIRPARTE=Nref",
                                    "REFNFE_BA02=50261111222333000181550010000004561000004563", "SALVARPARTE=Nref"}));
    QStringList saida;
    w->gerarTX2NotasReferenciadas(saida, 10);
    // The listed documents can name a key or another NF-e. For the second row the key is read from
    // note 20, which received it just above.
    EXPECT_EQ(saida, (QStringList{"INCLUIRPARTE=Nref", "REFNFE_BA02=50261212345678000190550010000001221100001222",
                                  "SALVARPARTE=Nref", "INCLUIRPARTE=Nref",
                                  "REFNFE_BA02=50261212345678000190550010000000771000000774", "SALVARPARTE=Nref"}));
    // Layout 2 names the producer's note's fields B20; a key stays BA02.
    exec("UPDATE orvik_ven.parametros SET versao_xml_nfe = '2.00'");
    QStringList layout2;
    w->gerarTX2NotasReferenciadas(layout2, 20);
    EXPECT_EQ(layout2, (QStringList{"INCLUIRPARTE=Nref", "CUF_B20B=50", "AAMM_B20C=2611", "CPF_B20E=12345678909",
                                    "IE_B20F=ISENTO", "MOD_B20G=04", "SERIE_B20H=1", "NNF_B20HA=000123",
                                    "SALVARPARTE=Nref", "INCLUIRPARTE=Nref",
                                    "REFNFE_BA02=50261111222333000181550010000004561000004563", "SALVARPARTE=Nref"}));
}

TEST_F(Tx2NFeTest, AnIncomingComplementReferencesTheNoteItComplementsAndAnIncomingNoteItsListedDocuments)
{
    // Note 50 complements the entry note with number 77 and series 1, whose own NF-e is note 49.
    // The link between the two entry notes is supplier, number and series, not an id, so these
    // values have to agree in both rows.
    exec(R"SQL(
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf) VALUES (9, 'João Pecuarista', '123.456.789-09', 'MS');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, chave_acesso)
  VALUES (49, 1, 'D', 0, NULL);
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
  data_emissao, id_nota_fiscal) VALUES (490, 1, 9, 77, '1', DATE '2026-11-05', 49);
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
  complemento, nota_complemento, serie_complemento) VALUES (500, 1, 9, 78, '1', 1, 77, '1');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, sequencial_nota,
  finalidade_emissao) VALUES (50, 1, 'D', 0, 500, 2);
INSERT INTO orvik_mat.nota_entrada_documentos (sequencial_nota_entrada, chave_acesso) VALUES
  (500, '50261211222333000144550010000000011000000017');
)SQL");
    TF_eDoc *w = janela();
    const QStringList documento{"INCLUIRPARTE=Nref", "REFNFE_BA02=50261211222333000144550010000000011000000017",
                                "SALVARPARTE=Nref"};
    const struct {
        const char *caso, *ajuste;
        QStringList complementada;
    } casos[] = {
        {"complemented note not authorised: the company's note fields", "",
         {"INCLUIRPARTE=Nref", "CUF_BA04=50", "AAMM_BA05=2611", "CNPJ_BA06=12345678000190", "MOD_BA07=01",
          "SERIE_BA08=1", "NNF_BA09=77", "SALVARPARTE=Nref"}},
        {"emission purpose 3: the producer form",
         "UPDATE orvik_nfe.nota_fiscal SET finalidade_emissao = 3 WHERE id_nota_fiscal = 50",
         {"INCLUIRPARTE=Nref", "CUF_BA11=50", "AAMM_BA12=2611", "CPF_BA14=12345678909", "IE_BA15=ISENTO",
          "MOD_BA16=04", "SERIE_BA17=1", "NNF_BA18=77", "SALVARPARTE=Nref"}},
        {"complemented note authorised: its key",
         "UPDATE orvik_nfe.nota_fiscal SET situacao = 'A', chave_acesso = "
         "'50261112345678000190550010000000771000000770' WHERE id_nota_fiscal = 49",
         {"INCLUIRPARTE=Nref", "REFNFE_BA02=50261112345678000190550010000000771000000770", "SALVARPARTE=Nref"}},
        {"layout 2: the key as B13", "UPDATE orvik_ven.parametros SET versao_xml_nfe = '2.00'",
         {"INCLUIRPARTE=Nref", "REFNFE_B13=50261112345678000190550010000000771000000770", "SALVARPARTE=Nref"}},
        {"layout 2: the company's note fields B15 to B20",
         "UPDATE orvik_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 49; "
         "UPDATE orvik_nfe.nota_fiscal SET finalidade_emissao = 2 WHERE id_nota_fiscal = 50",
         {"INCLUIRPARTE=Nref", "CUF_B15=50", "AAMM_B16=2611", "CNPJ_B17=12345678000190", "MOD_B18=01",
          "SERIE_B19=1", "NNF_B20=77", "SALVARPARTE=Nref"}},
    };
    // The adjustments stay in force for the cases that follow, so the list must be read from the
    // top. The listed document comes last in every case and keeps its BA02 name, even in layout 2,
    // where the complemented note's key is written as B13.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        if (*c.ajuste)
            exec(c.ajuste);
        QStringList tx2;
        w->gerarTX2NotasReferenciadas(tx2, 50);
        EXPECT_EQ(tx2, c.complementada + documento);
    }
    // A note that complements nothing references only its documents.
    exec("UPDATE orvik_mat.nota_entrada SET complemento = 0 WHERE sequencial_nota_entrada = 500");
    QStringList tx2;
    w->gerarTX2NotasReferenciadas(tx2, 50);
    EXPECT_EQ(tx2, documento);
}

TEST_F(Tx2NFeTest, ASettlementsReturnNoteReferencesTheIncomingNoteItReturns)
{
    ordem(300);
    // Settlement 31 names the incoming note 490 and returns it with outgoing note 900, the one
    // behind NF-e 10. Entry note 491 is not connected at first; a later case makes it the
    // settlement's own return note, which then takes the place of 490.
    exec(R"SQL(
INSERT INTO orvik_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, inscricao_estadual) VALUES
  (9, 'João Pecuarista', '123.456.789-09', 'MS', NULL),
  (8, 'Fazenda Boa Vista Ltda', '11.222.333/0001-81', 'SP', '28.111.222-3');
INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, chave_acesso)
  VALUES (49, 1, 'A', 0, '50261112345678000190550010000000771000000770');
INSERT INTO orvik_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie,
  data_emissao, id_nota_fiscal) VALUES (490, 1, 9, 77, '1', DATE '2026-11-05', 49),
  (491, 1, 9, 80, '1', DATE '2026-11-20', NULL);
INSERT INTO orvik_pec.acerto (id_acerto, id_ordem_compra_gado, sequencial_nota_entrada, seq_nota_saida_devolucao)
  VALUES (31, 300, 490, 900);
)SQL");
    TF_eDoc *w = janela();
    // Wraps the fields in the opening and closing line of a reference, so the cases show just what
    // differs.
    const auto parte = [](QStringList campos) {
        return QStringList{"INCLUIRPARTE=Nref"} + campos + QStringList{"SALVARPARTE=Nref"};
    };
    const struct {
        const char *caso, *ajuste;
        QStringList referencias;
    } casos[] = {
        {"the settlement's incoming note authorised: its key", "",
         parte({"REFNFE_BA02=50261112345678000190550010000000771000000770"})},
        {"layout 2: the key as B13", "UPDATE orvik_ven.parametros SET versao_xml_nfe = '2.00'",
         parte({"REFNFE_B13=50261112345678000190550010000000771000000770"})},
        {"its NF-e not authorised: the company's note fields",
         "UPDATE orvik_ven.parametros SET versao_xml_nfe = '4.00'; "
         "UPDATE orvik_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 49",
         parte({"CUF_BA04=50", "AAMM_BA05=2611", "CNPJ_BA06=12345678000190", "MOD_BA07=01", "SERIE_BA08=1",
                "NNF_BA09=77"})},
        {"a natural person's return incoming note without NF-e: the producer form",
         "UPDATE orvik_pec.acerto SET seq_nota_entrada_devolucao = 491",
         parte({"CUF_BA11=50", "AAMM_BA12=2611", "CPF_BA14=12345678909", "IE_BA15=ISENTO", "MOD_BA16=04",
                "SERIE_BA17=1", "NNF_BA18=80"})},
        {"layout 2: the producer form B20b to B20ha", "UPDATE orvik_ven.parametros SET versao_xml_nfe = '2.00'",
         parte({"CUF_B20B=50", "AAMM_B20C=2611", "CPF_B20E=12345678909", "IE_B20F=ISENTO", "MOD_B20G=04",
                "SERIE_B20H=1", "NNF_B20HA=80"})},
        {"a company's note issued by others: the key typed on it",
         "UPDATE orvik_ven.parametros SET versao_xml_nfe = '4.00'; "
         "UPDATE orvik_mat.nota_entrada SET codigo_fornecedor = 8, "
         "chave_acesso_nfe = '35261111222333000181550010000000801000000808' WHERE sequencial_nota_entrada = 491",
         parte({"REFNFE_BA02=35261111222333000181550010000000801000000808"})},
        {"without its key: the supplier's note fields",
         "UPDATE orvik_mat.nota_entrada SET chave_acesso_nfe = NULL WHERE sequencial_nota_entrada = 491",
         parte({"CUF_BA04=35", "AAMM_BA05=2611", "CNPJ_BA06=11222333000181", "MOD_BA07=01", "SERIE_BA08=1",
                "NNF_BA09=80"})},
        {"a note the NF-e's own reference names is referenced once",
         "UPDATE orvik_pec.acerto SET seq_nota_entrada_devolucao = NULL; "
         "UPDATE orvik_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 49; "
         "UPDATE orvik_nfe.nota_fiscal SET id_nota_fiscal_referencia = 49 WHERE id_nota_fiscal = 10",
         parte({"REFNFE_BA02=50261112345678000190550010000000771000000770"})},
    };
    // Each case builds on the changes before it. The choice runs from the key, when there is one,
    // to the fields of the note: the producer form for an individual, the company form otherwise.
    // In the last case two paths lead to note 49, and it still has to appear once.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        if (*c.ajuste)
            exec(c.ajuste);
        QStringList tx2;
        w->gerarTX2NotasReferenciadas(tx2, 10);
        EXPECT_EQ(tx2, c.referencias);
    }
}

TEST_F(Tx2NFeTest, CardCodeSeventeenBeforeItsTechnicalNoteSendsTheNoteBackToTyping)
{
    // The date of validity differs between the environments, 2030 for P and 2031 for H. The date
    // in the message therefore tells which environment was used.
    exec("INSERT INTO orvik_pdv.vigencia_nota_tecnica (codigo_nota_tecnica, modelo_documento, versao, ambiente, "
         "data_vigencia) VALUES ('2020.006', '55', '1.00', 'P', TIMESTAMP '2030-01-01 00:00:00'), "
         "('2020.006', '55', '1.00', 'H', TIMESTAMP '2031-01-01 00:00:00')");
    exec("UPDATE orvik_nfe.nota_fiscal SET forma_pgto_sefaz = '17'");
    // The environment: the window's label, else the manager's point-of-sale status, else "P".
    const struct {
        const char *rotulo, *status, *mensagem;
        bool pedeStatus;
    } casos[] = {
        {"Produção", "[Status]|AMBIENTE=Homologação|MODOATUAL=Normal|", "01/01/2030 00:00:00 para o ambiente de P.", false},
        {"", "[Status]|AMBIENTE=Homologação|MODOATUAL=Normal|SCAN=XXXXInativo|NORMAL=XXXXEm operação[Estatística]",
         "01/01/2031 00:00:00 para o ambiente de H.", true},
        {"", "", "01/01/2030 00:00:00 para o ambiente de P.", true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Each pass ends with the note back in typing, so it has to be put into processing again;
        // otherwise the check for D would prove nothing.
        exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'P'");
        manager.status(QString::fromUtf8(c.status));
        auto *w = janela();
        // Makes the helper generate with this window, whose label was set for the case, and not
        // with one kept from an earlier pass.
        m_w = w;
        w->configurarParametrosEDoc(QVariant());
        w->lblAmbiente->setText(QString::fromUtf8(c.rotulo));
        const int antes = peer.requestCount();
        EXPECT_THROW(tx2(), orvik::AbortException);
        EXPECT_TRUE(w->RichProgresso->toPlainText().contains(
            QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do "
                           "dia ") + QString::fromUtf8(c.mensagem)))
            << w->RichProgresso->toPlainText().toStdString();
        EXPECT_EQ(scalar("SELECT situacao FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 10"), "D");
        // Compares just the requests of this pass. With a label on the window none is expected,
        // and without one a single status request, even when its answer turns out to be empty.
        EXPECT_EQ(pedidos().mid(antes), c.pedeStatus ? QStringList{"/ManagerAPIWeb/nfce/status"} : QStringList{});
    }
}

} // namespace

// --- NF-e send and resolve ------------------------------------------------------------

namespace {

// The 44 digits are state 50, year and month 2612, the CNPJ, model 55, series 001, number
// 000000123, emission type 1, the code 31415926 and the check digit 6. The other keys differ in
// the number and the check digit, the last one also in the emission type.
const QString K10 = "50261212345678000190550010000001231314159266";
const QString K11 = "50261212345678000190550010000001241314159263";
const QString K12 = "50261212345678000190550010000001251314159260";
const QString K13 = "50261212345678000190550010000001264314159262"; // emission type 4 (EPEC) in the key

// Notes 11 to 13 are copies of note 10 under their own numbers and keys.
// The fields of the header and of the first item as one case expects them.
struct CasoItem {
    const char *nome;
    const char *sql;
    std::vector<std::pair<const char *, const char *>> campos; // nullptr: not written
};
void PrintTo(const CasoItem &c, std::ostream *os) { *os << c.nome; }

class Tx2NFeItemTest : public Tx2NFeTest, public ::testing::WithParamInterface<CasoItem> {
protected:
    void SetUp() override
    {
        Tx2NFeTest::SetUp();
        if (HasFatalFailure())
            return;
        // The first item's product: twelve to a box, with a GTIN of standard
        // "14" for company 1; a monophasic fuel.
        exec(R"SQL(
INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao, quantidade_embalagem, quantidade_caixa)
  VALUES (1, 1001, 'Carne bovina com osso', 12, 1);
INSERT INTO orvik_ven.produto_ean (sequencial_produto, codigo_empresa, padrao, codigo_ean) VALUES
  (1, 1, '14', '17891234567892'), (1, 1, '13', '7891234567895');
INSERT INTO orvik_ven.produto_origem_combustivel (sequencial_produto, tipo, tributacao_monofasica) VALUES (1, 'P', 1);
UPDATE orvik_nfe.item_nota SET codigo_produto = 1001 WHERE id_item_nota = 101;
)SQL");
    }
    // A field's value in the lines; a null value: the field is not written.
    static void confere(const QStringList &linhas, const char *nome, const char *valor)
    {
        const QString lido = campo(linhas, QString::fromUtf8(nome));
        if (valor)
            EXPECT_EQ(lido, QString::fromUtf8(valor)) << nome;
        else
            EXPECT_TRUE(lido.isNull()) << nome << " = " << lido.toStdString();
    }
};

TEST_P(Tx2NFeItemTest, BoxSalesFuelIcmsAndTheItemsTaxExtras)
{
    const CasoItem &c = GetParam();
    if (*c.sql)
        exec(c.sql);
    // The change is made first, and the document is generated once for the whole list of
    // expectations.
    QStringList linhas = tx2();
    // The header and the first item.
    linhas = linhas.mid(0, linhas.indexOf("SALVARITEM"));
    for (const auto &[nome, valor] : c.campos)
        confere(linhas, nome, valor);
}

// The row in the parameters table that turns on sales by the box. A case with another name in it
// keeps selling by the unit, so the name and not the mere row decides.
#define CAIXA "INSERT INTO orvik.parameters (name) VALUES ('ruvivor'); "
// An unfinished statement: each case adds its tax code and its condition. The amounts agree with
// each other, 1000.5 units at 1.2571 giving 1257.73. The same figures are also put in the ordinary
// ICMS fields, and the cases check that they are not written there.
#define MONO "UPDATE orvik_nfe.item_nota SET base_icms = 1000.5, aliquota_icms = 1.2571, " \
             "valor_icms = 1257.73, qbcmono = 1000.5, adremicms = 1.2571, vicmsmono = 1257.73"

// In a box sale 1000.5 kg at twelve to a box are 83.3750 boxes, and the price rises from 20.50 to
// 246.00, while the taxable quantity stays in kilograms. In the deferral, 40 percent of 1257.73 is
// 503.09, which leaves 754.64 to pay. Box sales need layout 4, more than one piece to a package
// and a product counted by the box.
INSTANTIATE_TEST_SUITE_P(Casos, Tx2NFeItemTest, ::testing::Values(
    CasoItem{"box sale", CAIXA,
             {{"uCom_I09", "CX"}, {"qCom_I10", "83.3750"}, {"vUnCom_I10a", "246.0000000000"},
              {"cEAN_I03", "17891234567892"}, {"cEANTrib_I12", "7891234567895"}, {"qTrib_I14", "1000.5000"}}},
    CasoItem{"another database sells by the unit", "INSERT INTO orvik.parameters (name) VALUES ('orvik')",
             {{"uCom_I09", "KG"}, {"qCom_I10", "1000.5000"}, {"vUnCom_I10a", "20.5000000000"},
              {"cEAN_I03", "7891234567895"}}},
    CasoItem{"one to a package", CAIXA "UPDATE orvik_ven.produto SET quantidade_embalagem = 1",
             {{"uCom_I09", "KG"}, {"qCom_I10", "1000.5000"}}},
    CasoItem{"not counted by the box", CAIXA "UPDATE orvik_ven.produto SET quantidade_caixa = 0",
             {{"uCom_I09", "KG"}}},
    CasoItem{"layout 3", CAIXA "UPDATE orvik_ven.parametros SET versao_xml_nfe = '3.10'",
             {{"uCom_I09", "KG"}, {"cEAN_I03", "7891234567895"}}},
    CasoItem{"a wrong check digit gives the item's EAN",
             CAIXA "UPDATE orvik_ven.produto_ean SET codigo_ean = '17891234567893' WHERE padrao = '14'",
             {{"uCom_I09", "CX"}, {"cEAN_I03", "7891234567895"}}},
    CasoItem{"another company's GTIN, no EAN",
             CAIXA "UPDATE orvik_ven.produto_ean SET codigo_empresa = 2; UPDATE orvik_nfe.item_nota SET ean = NULL",
             {{"cEAN_I03", "SEM GTIN"}, {"cEANTrib_I12", "SEM GTIN"}}},
    CasoItem{"the commercial DUN-14 outside box sales",
             "UPDATE orvik_nfe.item_nota SET dun14 = '17891234567892' WHERE id_item_nota = 101",
             {{"cEAN_I03", "17891234567892"}, {"cEANTrib_I12", "7891234567895"}}},
    CasoItem{"a value-only return", CAIXA "UPDATE orvik_nfe.item_nota SET tipo_devolucao = 'V'",
             {{"qCom_I10", "0"}, {"qTrib_I14", "0"}, {"vProd_I11", "20510.25"}}},
    CasoItem{"a return of heads", "UPDATE orvik_nfe.item_nota SET tipo_devolucao = 'C'",
             {{"qCom_I10", "1000.5000"}}},
    CasoItem{"not a fuel", "",
             {{"qBCMono_W06b1", nullptr}, {"vICMSMono_W06c", nullptr}, {"qBCMono_N37a", nullptr}}},
    CasoItem{"fuel of the own operation", MONO ", cst_icms = '02' WHERE id_item_nota = 101",
             {{"qBCMono_N37a", "1000.5000"}, {"adRemICMS_N38", "1.2571"}, {"vICMSMono_N39", "1257.73"},
              {"CST_N12", "02"}, {"modBC_N13", nullptr}, {"vBC_N15", nullptr}, {"vICMS_N17", nullptr},
              {"qBCMonoReten_N39a", nullptr}, {"qBCMonoRet_N43a", nullptr},
              {"qBCMono_W06b1", "1000.5000"}, {"vICMSMono_W06c", "1257.73"}, {"qBCMonoRet_W06d1", "0.0000"},
              {"vBC_W03", "0"}}},
    CasoItem{"a product without monophasic taxation", MONO ", cst_icms = '02' WHERE id_item_nota = 101; DELETE FROM orvik_ven.produto_origem_combustivel",
             {{"qBCMono_N37a", nullptr}, {"vICMSMono_N39", nullptr}}},
    CasoItem{"a blend with retention and a reduced rate",
             MONO ", cst_icms = '15', qbcmonoreten = 50, adremicmsreten = 1.1, vicmsmonoreten = 55, "
                  "reducao_base_icms = 10, motredadrem = 1 WHERE id_item_nota = 101",
             {{"qBCMono_N37a", "1000.5000"}, {"qBCMonoReten_N39a", "50.0000"}, {"adRemICMSReten_N40", "1.1000"},
              {"vICMSMonoReten_N41", "55.00"}, {"pRedAdRem_N47", "10.00"}, {"motRedAdRem_N48", "1"},
              {"pRedBC_N14", nullptr}, {"qBCMonoReten_W06c1", "50.0000"}, {"vICMSMonoReten_W06d", "55.00"}}},
    CasoItem{"a blend without reduction",
             MONO ", cst_icms = '15', qbcmonoreten = 50, adremicmsreten = 1.1, vicmsmonoreten = 55 "
                  "WHERE id_item_nota = 101",
             {{"vICMSMonoReten_N41", "55.00"}, {"pRedAdRem_N47", nullptr}, {"motRedAdRem_N48", nullptr}}},
    CasoItem{"fuel with deferral",
             "UPDATE orvik_nfe.item_nota SET cst_icms = '53', qbcmono = 1000.5, adremicms = 1.2571, vicmsmono = 754.64, "
             "vicmsmonoop = 1257.73, icms_diferido = 40, vicmsmonodif = 503.09 WHERE id_item_nota = 101",
             {{"vICMSMono_N39", "754.64"}, {"vICMSMonoOP_N41a", "1257.73"}, {"pDif_n42", "40.0000"},
              {"vICMSMonoDif_N43", "503.09"}, {"qBCMonoReten_N39a", nullptr}, {"VICMSOP_N16A", nullptr}}},
    CasoItem{"fuel retained earlier",
             "UPDATE orvik_nfe.item_nota SET cst_icms = '61', qbcmonoret = 1000.5, adremicmsret = 1.2571, "
             "vicmsmonoret = 1257.73 WHERE id_item_nota = 101",
             {{"qBCMonoRet_N43a", "1000.5000"}, {"adRemICMSRet_N44", "1.2571"}, {"vICMSMonoRet_N45", "1257.73"},
              {"qBCMono_N37a", nullptr}, {"qBCMonoRet_W06d1", "1000.5000"}, {"vICMSMonoRet_W06e", "1257.73"},
              {"qBCMono_W06b1", nullptr}, {"vBC_W03", "20510.25"}}},
    CasoItem{"deferral of code 051",
             "UPDATE orvik_nfe.item_nota SET cst_icms = '51', icms_diferido = 33.33, valor_icms_operacao = 2461.23 "
             "WHERE id_item_nota = 101",
             {{"VICMSOP_N16A", "2461.23"}, {"PDIF_N16B", "33.3300"}, {"VICMSDIF_N16C", "0"}}},
    CasoItem{"deferral of an imported item's CST 51",
             "UPDATE orvik_nfe.item_nota SET cst_icms = '51', origem = 1, icms_diferido = 33.33 WHERE id_item_nota = 101",
             {{"VICMSOP_N16A", nullptr}, {"PDIF_N16B", nullptr}}},
    CasoItem{"substitution retained earlier",
             "UPDATE orvik_nfe.item_nota SET cst_icms = '60', base_st_retido = 100, aliquota_st_retido = 17, "
             "valor_st_retido = 17, valor_icms_substituto = 12 WHERE id_item_nota = 101",
             {{"vBCSTRet_N26", "100.00"}, {"vICMSSTRet_N27", "17.00"}, {"pST_N26a", "17.0000"},
              {"vICMSSubstituto_N26b", "12.00"}, {"vBCSTDest_N31", "0.00"}, {"vICMSSTDest_N32", "0.00"},
              {"vBCFCPSTRet_N27a", nullptr}, {"vBC_N15", nullptr}}},
    CasoItem{"destination-state ICMS",
             "UPDATE orvik_nfe.item_nota SET base_icms_uf_destino = 20510.25, aliq_icms_interna_uf_destino = 18, "
             "aliquota_icms_inter = 12, percentual_icms_inter_part = 100, valor_icms_uf_destino = 1230.62, "
             "valor_icms_uf_remetente = 0 WHERE id_item_nota = 101",
             {{"vBCUFDest_NA03", "20510.25"}, {"vBCFCPUfDest_NA04", nullptr}, {"pFCPUFDest_NA05", "0.0000"},
              {"pICMSUFDest_NA07", "18.0000"}, {"pICMSInter_NA09", "12.00"}, {"pICMSInterPart_NA11", "100.0000"},
              {"vFCPUFDest_NA13", "0.00"}, {"vICMSUFDest_NA15", "1230.62"}, {"vICMSUFRemet_NA17", "0.00"}}},
    CasoItem{"destination-state ICMS with its poverty fund",
             "UPDATE orvik_nfe.item_nota SET base_icms_uf_destino = 20510.25, aliq_icms_interna_uf_destino = 18, "
             "percentual_fcp_uf_destino = 2, valor_fcp_uf_destino = 410.21 WHERE id_item_nota = 101",
             {{"vBCFCPUfDest_NA04", "20510.25"}, {"pFCPUFDest_NA05", "2.0000"}, {"vFCPUFDest_NA13", "410.21"}}},
    CasoItem{"no destination rate", "UPDATE orvik_nfe.item_nota SET base_icms_uf_destino = 20510.25",
             {{"vBCUFDest_NA03", nullptr}}},
    CasoItem{"a fuel product of the regulator",
             "UPDATE orvik_ven.produto SET codigo_produto_anp = '820101034', indice_mistura = 12; "
             "UPDATE orvik_nfe.item_nota SET descricao_produto_anp = 'OLEO DIESEL B S10' WHERE id_item_nota = 101",
             {{"cProdANP_LA02", "820101034"}, {"descANP_LA03", "OLEO DIESEL B S10"}, {"pBio_LA17", "12.0000"},
              {"UFCons_LA06", "MS"}}},
    CasoItem{"a fuel consumed in another state",
             "UPDATE orvik_nfe.item_nota SET codigo_produto_anp = '820101034', uf_consumo = 'SP' WHERE id_item_nota = 101",
             {{"UFCons_LA06", "SP"}, {"pBio_LA17", nullptr}}},
    CasoItem{"regulator code 0 is no fuel", "UPDATE orvik_ven.produto SET codigo_produto_anp = '0'",
             {{"cProdANP_LA02", nullptr}, {"UFCons_LA06", nullptr}}},
    CasoItem{"import tax",
             "UPDATE orvik_nfe.item_nota SET base_ii = 1000, despesas_aduaneiras = 50, valor_ii = 100 "
             "WHERE id_item_nota = 101",
             {{"vBC_P02", "1000.00"}, {"vDespAdu_P03", "50.00"}, {"vII_P04", "100.00"}, {"vIOF_P05", "0.00"}}},
    CasoItem{"no import tax", "UPDATE orvik_nfe.item_nota SET base_ii = 1000, valor_ii = 0", {{"vBC_P02", nullptr}}}));

#undef CAIXA
#undef MONO

// A standalone note's fuel items regenerated into the NF-e: the situation's
// origin and CST apart, the monophasic values and the fuel product carried.
TEST_F(Tx2NFeItemTest, AStandaloneNotesFuelItemsReachTheNFeThroughTheItemGeneration)
{
    exec(R"SQL(
UPDATE orvik_nfe.nota_fiscal SET origem = 'A', sequencial_nota = 900 WHERE id_nota_fiscal = 10;
INSERT INTO orvik_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, sequencial_produto,
  codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total, codigo_situacao_tributaria,
  base_calculo_icms, aliquota_icms_nfe, icms, valor_icms_nfe, reducao_base_icms, qbcmonoreten, adremicmsreten,
  vicmsmonoreten, motredadrem, codigo_produto_anp, descricao_produto_anp, percentual_indice_mistura) VALUES
  (71, 900, 1, 1001, 'Óleo diesel B S10', 'L', 1000, 6.2, 6200, '115', 880, 1.2571, 1.2571, 1106.25, 0, 120,
   1.1, 132, 9, '820101034', 'OLEO DIESEL B S10', 12),
  (72, 900, 1, 1001, 'Óleo diesel retido', 'L', 10, 6.2, 62, '061', 0, 0, 0, 0, 0, NULL, NULL, NULL, 9, NULL, NULL, NULL);
UPDATE orvik_mat.item_nota_servico SET qbcmonoret = 10, adremicmsret = 1.2571, vicmsmonoret = 12.571
 WHERE sequencial_item_nota_servico = 72;
SELECT pkg_item_nota.gerar_item_nfe(71, 'A', 1);
SELECT pkg_item_nota.gerar_item_nfe(72, 'A', 1);
)SQL");
    // The first digit of the three-digit situation is the origin and the other two the tax code:
    // 115 gives 1 and 15, 061 gives 0 and 61. The items are numbered in the order of generation.
    EXPECT_EQ(scalar("SELECT string_agg(numero_item || ':' || origem || ':' || cst_icms, ' ' ORDER BY numero_item) "
                     "FROM orvik_nfe.item_nota WHERE id_nota_fiscal = 10"),
              "1:1:15 2:0:61");
    const QStringList linhas = tx2();
    const int segundo = linhas.lastIndexOf("INCLUIRITEM");
    // The first part also contains the header. That does no harm to the lookups, as the totals are
    // checked in the whole document and their names differ from the item's.
    const QStringList item1 = linhas.mid(0, segundo), item2 = linhas.mid(segundo);
    // The header's totals are the items' sums.
    const struct {
        const QStringList &linhas;
        const char *campo, *valor; // nullptr: not written
    } esperados[] = {
        {item1, "orig_N11", "1"}, {item1, "CST_N12", "15"}, {item1, "qBCMono_N37a", "880.0000"},
        {item1, "adRemICMS_N38", "1.2571"}, {item1, "vICMSMono_N39", "1106.25"},
        {item1, "qBCMonoReten_N39a", "120.0000"}, {item1, "vICMSMonoReten_N41", "132.00"},
        {item1, "motRedAdRem_N48", nullptr}, {item1, "cProdANP_LA02", "820101034"}, {item1, "pBio_LA17", "12.0000"},
        {item2, "CST_N12", "61"}, {item2, "qBCMonoRet_N43a", "10.0000"}, {item2, "vICMSMonoRet_N45", "12.57"},
        {item2, "qBCMono_N37a", nullptr}, {linhas, "qBCMono_W06b1", "880.0000"},
        {linhas, "vICMSMonoReten_W06d", "132.00"}, {linhas, "vICMSMonoRet_W06e", "12.57"},
    };
    for (const auto &e : esperados)
        confere(e.linhas, e.campo, e.valor);
}

class EnvioNFeTest : public Tx2NFeTest {
protected:
    void SetUp() override
    {
        Tx2NFeTest::SetUp();
        if (HasFatalFailure())
            return;
        // Note 10 is set to typing because a send takes notes in that state. The copies are made
        // after this and inherit it.
        exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 10");
        const QStringList chaves = {K11, K12, K13};
        // Copies the complete row through JSON and replaces a few fields, so the copies keep up
        // with columns added later. The link to the outgoing note is cleared, since that note
        // belongs to note 10 alone.
        for (int i = 0; i < chaves.size(); ++i)
            exec(QString("INSERT INTO orvik_nfe.nota_fiscal SELECT * FROM json_populate_record(NULL::orvik_nfe.nota_fiscal, "
                         "(SELECT row_to_json(n)::jsonb || jsonb_build_object('id_nota_fiscal', %1, 'numero_documento', "
                         "'%2', 'chave_acesso', '%3', 'sequencial_nota_saida', NULL) FROM orvik_nfe.nota_fiscal n "
                         "WHERE id_nota_fiscal = 10)::json)")
                     .arg(11 + i)
                     .arg(124 + i)
                     .arg(chaves[i]));
        // Whole notes: each copy carries the two items of note 10.
        exec("INSERT INTO orvik_nfe.item_nota SELECT (json_populate_record(NULL::orvik_nfe.item_nota, "
             "(row_to_json(x)::jsonb || jsonb_build_object('id_item_nota', n * 1000 + x.id_item_nota, "
             "'id_nota_fiscal', n))::json)).* "
             "FROM orvik_nfe.item_nota x CROSS JOIN generate_series(11, 13) n WHERE x.id_nota_fiscal = 10");
        w = janela();
        // The base class helper would otherwise create a window of its own, and settings made on
        // this one would have no effect on the document it generates.
        m_w = w;
        w->configurarParametrosEDoc(QVariant());
        // The NF-e page alone, as a note list opens the window.
        for (QWidget *aba : {w->TabSheetOrdemCompra, w->TabSheetRomaneio})
            w->PageControl1->setTabVisible(w->PageControl1->indexOf(aba), false);
    }
    // The notes under the selection key, as the send and resolve read them.
    orvik::Query &selecao(const QList<int> &ids)
    {
        // The key is emptied first so that the selection consists of exactly these ids, and the
        // query is reopened because an open one would still return the earlier notes.
        LimpaClausulaIn(1);
        for (int id : ids)
            InsereClausulaIn(1, double(id));
        w->Q_NFeSelecionada->Close();
        w->Q_NFeSelecionada->Open();
        return *w->Q_NFeSelecionada;
    }
    QString situacao(int id)
    {
        return scalar(QString("SELECT situacao FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id));
    }
    // A batch-consult line: protocol, key, code, reason, state ... and the recipient XML.
    static QString linha(const QString &chave, const QString &codigo, const QString &motivo, const QString &estado,
                         const QString &xml = {})
    {
        // Thirteen fields parted by bars. The document number is cut from the key, nine digits
        // from position 25, and the XML is preceded by nine characters which the window strips.
        // Without an XML the last field is empty.
        return QStringList{"135260000012345", chave, codigo, motivo, estado, "N", "", "", "01/12/2026 10:05:00",
                           chave.mid(25, 9), "1", "", xml.isEmpty() ? QString() : "123456789" + xml}
            .join('|');
    }
    QList<orvik::testing::FakeRequest> pedidosDe(const QString &operacao) const
    {
        QList<orvik::testing::FakeRequest> r;
        // Matches the end of the path, so "envia" does not take in requests of another family,
        // whose path has another name before it.
        for (const auto &p : peer.requests())
            if (p.path.endsWith("/nfe/" + operacao))
                r << p;
        return r;
    }
    TF_eDoc *w = nullptr;
};

TEST_F(EnvioNFeTest, SendRefusalsShowTheirMessagesAndPostNothing)
{
    MessageScript mensagens;
    // 51 notes: refused before the states are read.
    exec("INSERT INTO orvik_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao) "
         "SELECT g, 1, 'P' FROM generate_series(100, 150) g");
    QList<int> muitas;
    for (int i = 100; i <= 150; ++i)
        muitas << i;
    selecao(muitas);
    EXPECT_FALSE(w->verificaSelecaoEnvioNFe("E"));
    EXPECT_EQ(mensagens.texts(), QStringList{"Atenção! Envio não permitido, selecione no máximo 50 NFe´s"});
    // A note in processing: the send refuses, the resolve accepts.
    mensagens.clear();
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 11");
    selecao({10, 11});
    // The letter tells the check which action is meant: E for a send, which takes notes in typing,
    // and R for a resolve, which is meant for notes in processing. One wrong note refuses the
    // whole selection.
    EXPECT_FALSE(w->verificaSelecaoEnvioNFe("E"));
    EXPECT_EQ(mensagens.texts(), QStringList{"Atenção! Somente é permitido enviar NFe em Digitação!\nUtilize o botão "
                                             "resolver caso tenha NFe em Processamento."});
    mensagens.clear();
    selecao({11});
    EXPECT_TRUE(w->verificaSelecaoEnvioNFe("R"));
    EXPECT_TRUE(mensagens.texts().isEmpty());
    // Nothing selected, and a contingency without its reason: both messages.
    selecao({});
    // The two faults are independent, and both are reported in one pass, so the user does not have
    // to start again after the first.
    w->comboModo->SetItemIndex(3);
    w->comboMotivoContingencia->SetItemIndex(-1);
    EXPECT_FALSE(w->verificaSelecaoEnvioNFe("E"));
    EXPECT_EQ(mensagens.texts(), (QStringList{"Atenção! Selecione uma nota para prosseguir! ",
                                              "Atenção! Informe o motivo da Contingência para prosseguir! "}));
    w->comboModo->SetItemIndex(0);
    // Automatic numbering at the manager.
    manager.configuracao("nfe", "NumeroAutomatico=1\r\n");
    TRetornoManager r;
    // When the manager numbers documents itself, the numbers already given here would not hold.
    // The send therefore asks for the configuration first and stops before the notes change state.
    EXPECT_EQ(Erro([&] { w->enviarLoteNFe(selecao({10}), r); }),
              "Atenção! Operação não permitida!\n    O ducumento NF-e está com numeração\n      automática ativa no "
              "ManagerEdoc.");
    manager.configuracao("nfe", "");
    // An entry and a return note of one purchase order.
    mensagens.clear();
    exec("UPDATE orvik_nfe.nota_fiscal SET tipo_documento = 0, situacao = 'D' WHERE id_nota_fiscal = 11");
    // The order in which entry and return are sent matters on the purchase order page alone, so
    // the page has to be on offer for the check to run.
    w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabSheetOrdemCompra), true);
    EXPECT_THROW(w->enviarLoteNFe(selecao({10, 11}), r), orvik::AbortException);
    EXPECT_EQ(mensagens.texts(),
              QStringList{"Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"});
    EXPECT_TRUE(pedidosDe("envia").isEmpty());
    // After all the refusals the note is still in typing. A refusal must come before the state is
    // changed, or the note would be stuck in processing without having been sent.
    EXPECT_EQ(situacao(10), "D");
}

TEST_F(EnvioNFeTest, SendRefusalsReadInTheChosenLanguage)
{
    orvik::TsiLangDispatcher idioma;
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 11");
    const struct {
        int lingua;
        QStringList textos;
    } casos[] = {
        {orvik::TsiLangDispatcher::Spanish,
         {"¡Atención! ¡Solo se permite enviar NFe en Digitación!\nUtilice el botón resolver si tiene NFe en "
          "Procesamiento.",
          "¡Atención! ¡Seleccione una nota para continuar! "}},
        {orvik::TsiLangDispatcher::English,
         {"Attention! Only NF-e in typing may be sent!\nUse the resolve button for NF-e in processing.",
          "Attention! Select a note to go on! "}},
    };
    for (const auto &c : casos) {
        // The language is changed while the window is open, and the messages follow at once, so
        // they must be translated when they are shown and not when the window is built.
        idioma.SetActiveLanguage(c.lingua);
        MessageScript mensagens;
        selecao({10, 11});
        EXPECT_FALSE(w->verificaSelecaoEnvioNFe("E"));
        selecao({});
        EXPECT_FALSE(w->verificaSelecaoEnvioNFe("E"));
        EXPECT_EQ(mensagens.texts(), c.textos) << c.lingua;
    }
    // The active language is shared by the whole program. Leaving it on English would make the
    // tests that follow compare Portuguese texts with translated ones.
    idioma.SetActiveLanguage(orvik::TsiLangDispatcher::Portuguese);
}

TEST_F(EnvioNFeTest, ABatchAppliesEachSelectedNotesResult)
{
    const QString xml = "<nfeProc versao=\"4.00\"><NFe/><protNFe/></nfeProc>";
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 13");
    // Note 13 now carries the key of number 123, and note 10 gives it up. The results must be
    // matched by key: going by the order of the lines or by the id would give the authorisation to
    // another note.
    exec("UPDATE orvik_nfe.nota_fiscal SET chave_acesso = '" + K10 + "' WHERE id_nota_fiscal = 13");
    exec("UPDATE orvik_nfe.nota_fiscal SET chave_acesso = NULL WHERE id_nota_fiscal = 10");
    manager.lote(QStringList{linha(K10, "100", "Autorizado o uso da NF-e", "AUTORIZADA", xml),
                             linha(K11, "301", "Uso Denegado", "DENEGADA"),
                             linha(K12, "539", "Rejeicao: CNPJ do destinatario invalido", "REJEITADA"),
                             linha("50261299999999000190550010000009991000000009", "100", "Autorizado", "AUTORIZADA")}
                     .join("\r\n"));
    MessageScript mensagens;
    w->gerenciaEnvioNFe(selecao({11, 12, 13}));
    // Authorised with protocol, date and the recipient XML.
    EXPECT_EQ(situacao(13), "A");
    // The date of the authorisation is taken from the reply, where it stands as day, month and
    // year, and not from the clock.
    EXPECT_EQ(scalar("SELECT numero_protocolo || ' ' || to_char(data_autorizacao, 'YYYY-MM-DD HH24:MI:SS') FROM "
                     "orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 13"),
              "135260000012345 2026-12-01 10:05:00");
    QDomDocument documento;
    // Read as XML to show that the nine characters in front of it were removed before it was
    // stored; with them the text would not parse.
    ASSERT_TRUE(bool(documento.setContent(scalar("SELECT arquivo_nfe FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 13"))));
    EXPECT_EQ(documento.documentElement().tagName(), "nfeProc");
    // Denied through the package; rejected: discarded at the manager, back to typing in normal emission.
    EXPECT_EQ(situacao(11), "G");
    EXPECT_EQ(situacao(12), "D");
    EXPECT_EQ(scalar("SELECT forma_emissao FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 12"), "1");
    const auto descartes = pedidosDe("descarta");
    // One discard for three results. A rejected document has to be removed at the manager before
    // it can be sent again under the same key, while a denied one is final and stays there.
    ASSERT_EQ(descartes.size(), 1);
    EXPECT_EQ(FakeManager::formulario(descartes[0].body).value("chaveNota"), K12);
    // One batch with the three documents; the fourth line's key was not selected and changed nothing.
    const auto envios = pedidosDe("envia");
    ASSERT_EQ(envios.size(), 1);
    const QStringList lote = FakeManager::formulario(envios[0].body).value("arquivo").split("\r\n");
    EXPECT_TRUE(lote[0].startsWith("NumLote="));
    EXPECT_EQ(lote[1], "Formato=tx2");
    // Counts the parts of the batch: three documents with two items each. The items are read for
    // the batch as a whole, so the product names that follow check that each document received its
    // own pair in order.
    EXPECT_EQ(lote.count("INCLUIR"), 3);
    EXPECT_EQ(lote.count("INCLUIRITEM"), 6);
    EXPECT_EQ(lote.count("SALVARITEM"), 6);
    EXPECT_EQ(lote.filter(QRegularExpression("^XPROD_I04=")),
              (QStringList{"XPROD_I04=Carne bovina com osso", "XPROD_I04=Osso para farinha", "XPROD_I04=Carne bovina com osso",
                           "XPROD_I04=Osso para farinha", "XPROD_I04=Carne bovina com osso",
                           "XPROD_I04=Osso para farinha"}));
    EXPECT_FALSE(lote.contains("ignorarmodo=true"));
    const QString log = w->RichProgresso->toPlainText();
    EXPECT_TRUE(log.contains("NFe 126 adicionado ao lote."));
    EXPECT_TRUE(log.contains("NFe: 000000123 : Autorizado o uso da NF-e"));
    EXPECT_TRUE(log.contains("NFe: 000000125 : Código 539  Rejeicao: CNPJ do destinatario invalido"));
    // The reply has four lines and the log three results, as the key that was not selected is
    // passed over without a line.
    EXPECT_EQ(log.count("NFe: "), 3);
    EXPECT_TRUE(mensagens.texts().isEmpty());
}

TEST_F(EnvioNFeTest, NotesGoToProcessingBeforeThePostAndStayThereWhenItFails)
{
    manager.respostaEnvio("x|EspdManNFeSendException|Manager indisponivel");
    MessageScript mensagens;
    // After a failed post nobody knows whether the manager took the batch. The notes stay in
    // processing, and nothing is discarded, so that a later resolve can find out.
    w->gerenciaEnvioNFe(selecao({10, 11}));
    // The state was committed before the post (the test's own connection sees it).
    EXPECT_EQ(situacao(10), "P");
    EXPECT_EQ(situacao(11), "P");
    EXPECT_TRUE(w->RichProgresso->toPlainText().contains("EspdManNFeSendException"));
    EXPECT_TRUE(pedidosDe("descarta").isEmpty());
}

TEST_F(EnvioNFeTest, AnEpecResultInProcessingIsDiscardedAndSentOnceIgnoringTheMode)
{
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 13");
    manager.lote(linha(K13, "124", "EPEC recebido", "RECEBIDA"));
    MessageScript mensagens;
    // The first answer says that the EPEC was received, which is not yet an authorisation of the
    // note. The window discards the document and sends it again with the instruction to ignore the
    // mode. The same answer comes back and must not start another round: two sends and one
    // discard.
    w->gerenciaEnvioNFe(selecao({13}));
    EXPECT_EQ(situacao(13), "P");
    const auto envios = pedidosDe("envia");
    ASSERT_EQ(envios.size(), 2);
    EXPECT_FALSE(FakeManager::formulario(envios[0].body).value("arquivo").contains("ignorarmodo=true"));
    EXPECT_TRUE(FakeManager::formulario(envios[1].body).value("arquivo").endsWith("SALVAR\r\nignorarmodo=true"));
    EXPECT_EQ(pedidosDe("descarta").size(), 1);
}

TEST_F(EnvioNFeTest, ResolveSetsRefusedNotesBackToTypingAndDiscardsOnlyWhatTheManagerKnows)
{
    MessageScript mensagens;
    // Only in normal mode.
    w->comboModo->SetItemIndex(3);
    // The mode is checked before the notes are touched, so the refused attempt leaves note 10 as
    // it was.
    w->resolverNFeFacade(selecao({10}));
    EXPECT_EQ(mensagens.texts(), QStringList{"Atenção! Somente é possível utilizar o Resolve no modo Normal!"});
    w->comboModo->SetItemIndex(0);
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'P'");
    // No key: back to typing without asking the manager.
    exec("UPDATE orvik_nfe.nota_fiscal SET chave_acesso = NULL WHERE id_nota_fiscal = 13");
    const size_t antes = peer.requests().size();
    w->resolverNFeFacade(selecao({13}));
    EXPECT_EQ(situacao(13), "D");
    // A note without a key has never reached the manager. No request is needed, and the state can
    // be put back locally.
    EXPECT_EQ(peer.requests().size(), antes);
    // The manager does not know the note: D, no discard; another refusal: discard and D.
    for (const QString &chave : {K10, K11})
        manager.documento("nfe", chave, {{"chave", chave}, {"situacao", "RECEBIDA"}, {"motivo", "Lote recebido"}});
    manager.respostaResolve(K10, "x|EspdManNFeHandleNotFoundException|Nota não encontrada");
    manager.respostaResolve(K11, "x|EspdManNFeResolveException|Falha ao resolver");
    // A note the authority already authorised is applied without a resolve request.
    manager.documento("nfe", K12, {{"chave", K12}, {"situacao", "AUTORIZADA"}, {"motivo", "Autorizado o uso da NF-e"},
                                   {"nprotenvio", "135260000099999"}, {"dtAutorizacao", "02/12/2026 09:00:00"},
                                   {"numero", "125"}});
    manager.xml(K12, "<nfeProc><NFe/></nfeProc>");
    // Three outcomes in one run. Note 10 is unknown to the manager, so there is nothing to
    // discard; note 11 is discarded first; note 12 turns out to be authorised in the consult and
    // needs no resolve. All three must be treated, whatever happened to the one before.
    w->resolverNFeFacade(selecao({10, 11, 12}));
    EXPECT_EQ(situacao(10), "D");
    EXPECT_EQ(situacao(11), "D");
    EXPECT_EQ(situacao(12), "A");
    const auto descartes = pedidosDe("descarta");
    ASSERT_EQ(descartes.size(), 1);
    EXPECT_EQ(FakeManager::formulario(descartes[0].body).value("chaveNota"), K11);
    QStringList resolvidas;
    for (const auto &p : pedidosDe("resolve"))
        resolvidas << FakeManager::formulario(p.body).value("chaveNota");
    EXPECT_EQ(resolvidas, (QStringList{K10, K11}));
    EXPECT_EQ(scalar("SELECT arquivo_nfe FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 12"), "<nfeProc><NFe/></nfeProc>");
    EXPECT_TRUE(w->RichProgresso->toPlainText().contains("EspdManNFeResolveException"));
}

TEST_F(EnvioNFeTest, AContingencySendGoesOutUnderAKeyOfItsTypeAndABadKeyIsNeitherSentNorAccepted)
{
    // The check digit as the NF-e manual defines it: weights 2 to 9 from the right, 0 for 10 and 11.
    auto digito = [](const QString &base) {
        // Adds up the digits from right to left with weights 2 to 9, starting again at 2. The
        // calculation is repeated here so that the key is checked independently of the code that
        // builds it.
        int soma = 0, peso = 2;
        for (qsizetype i = base.size() - 1; i >= 0; --i) {
            soma += base.at(i).digitValue() * peso;
            peso = peso == 9 ? 2 : peso + 1;
        }
        // A remainder of 5 gives the digit 6. Remainders 0 and 1 would give 11 and 10, which do
        // not fit in one digit and become 0.
        return 11 - soma % 11 >= 10 ? 0 : 11 - soma % 11;
    };
    MessageScript mensagens;
    w->carregarMotivosContingencia("Sefaz fora do ar");
    w->comboMotivoContingencia->SetItemIndex(0);
    w->comboModo->SetItemIndex(3); // EPEC, emission type 4
    w->gerenciaEnvioNFe(selecao({10}));
    const auto envios = pedidosDe("envia");
    ASSERT_EQ(envios.size(), 1);
    const QStringList lote = FakeManager::formulario(envios[0].body).value("arquivo").split("\r\n");
    // The identifier in the document is the key with three letters in front, so the key starts at
    // position 3.
    const QString chave = campo(lote, "ID_A03").mid(3);
    ASSERT_EQ(chave.size(), 44) << chave.toStdString();
    // State, date, CNPJ, model, series and number fill the first 34 digits and must not change.
    // The 35th is the emission type, now 4, and because of it the check digit has to be calculated
    // again.
    EXPECT_EQ(chave.left(34), K10.left(34));
    EXPECT_EQ(chave.mid(34, 1), "4");
    EXPECT_EQ(chave.at(43).digitValue(), digito(chave.left(43)));
    EXPECT_EQ(campo(lote, "TPEMIS_B22"), "4");
    // The code and the check digit are also written as fields of their own. They must be those of
    // the new key, and the stored key must be the same one, or the later reply could not be
    // matched to the note.
    EXPECT_EQ(campo(lote, "CNF_B03"), chave.mid(35, 8));
    EXPECT_EQ(campo(lote, "CDV_B23"), chave.right(1));
    EXPECT_EQ(scalar("SELECT chave_acesso FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 10"), chave);
    w->comboModo->SetItemIndex(0);

    // A stored key whose check digit is wrong: the send refuses it before the post.
    const QString ruim = K11.left(43) + QString::number((K11.right(1).toInt() + 1) % 10);
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D', chave_acesso = '" + ruim + "' WHERE id_nota_fiscal = 11");
    w->gerenciaEnvioNFe(selecao({11}));
    // Still the one send from the first part: the key is checked before the post.
    EXPECT_EQ(pedidosDe("envia").size(), 1);
    EXPECT_TRUE(LinhaVermelha(*w->RichProgresso, "Atenção! A chave de acesso " + ruim + " da NFe não é válida"))
        << w->RichProgresso->Linhas().join(" / ").toStdString();

    // A consult answering with such a key is applied to nothing.
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 11");
    manager.documento("nfe", ruim, {{"chave", ruim}, {"situacao", "AUTORIZADA"}, {"motivo", "Autorizado o uso da NF-e"}});
    // The reply claims an authorisation under the bad key. The note must stay in processing and no
    // resolve may follow, since a result that cannot be tied to a valid key is no result.
    w->resolverNFeFacade(selecao({11}));
    EXPECT_EQ(situacao(11), "P");
    EXPECT_TRUE(pedidosDe("resolve").isEmpty());
    EXPECT_TRUE(LinhaVermelha(*w->RichProgresso, "A chave de acesso " + ruim + " da resposta do Manager eDoc não é válida"))
        << w->RichProgresso->Linhas().join(" / ").toStdString();
}

// The manager's failures on each request of a send and a resolve: only its
// refusal of the resolve sends the note back to typing (and discards it);
// anything else leaves it in processing, and the red log says why.
class FalhaNFeTest : public EnvioNFeTest {
protected:
    void SetUp() override
    {
        // Set before the base class builds the window, so the time limit is in place before the
        // first request. It is kept short because some of the failures let a request run into it.
        setEnv("ORVIK_EDOC_TIMEOUT_TOTAL", "1");
        EnvioNFeTest::SetUp();
    }
};

TEST_F(FalhaNFeTest, OnlyTheManagersRefusalOfTheResolveSendsTheNoteBackToTyping)
{
    MessageScript mensagens;
    manager.documento("nfe", K10, {{"chave", K10}, {"situacao", "RECEBIDA"}, {"motivo", "Lote recebido"},
                                   {"numero", "123"}});
    qsizetype descartes = 0;
    // Runs each failure against each of the four requests. The first function prepares the note
    // and starts the action, the second checks the outcome. Only the row for the resolve allows a
    // refusal, and its flag is passed on as recusado.
    PercorreFalhas(
        peer,
        {{"send", "POST", "/ManagerAPIWeb/nfe/envia", false, false, "sem resultado na resposta"},
         {"batch consult", "GET", "/ManagerAPIWeb/nfe/consulta", false, false, "sem resultado na resposta"},
         {"consult", "GET", "/ManagerAPIWeb/nfe/consulta", true, false, "não traz essa chave"},
         {"resolve", "POST", "/ManagerAPIWeb/nfe/resolve", true, true, nullptr}},
        "EspdManNFeException",
        [&](const OperacaoManager &op) {
            exec(QString("UPDATE orvik_nfe.nota_fiscal SET situacao = '%1' WHERE id_nota_fiscal = 10")
                     .arg(op.resolve ? "P" : "D"));
            // The discards add up over the whole run, so the count is taken before each action and
            // the check uses the difference.
            descartes = pedidosDe("descarta").size();
            if (op.resolve)
                w->resolverNFeFacade(selecao({10}));
            else
                w->gerenciaEnvioNFe(selecao({10}));
        },
        [&](const OperacaoManager &op, const FalhaManager &falha, bool recusado) {
            // A refusal is an answer: the manager has no result to wait for, and the note can be
            // corrected. A timeout, a broken connection or an unreadable reply says nothing about
            // the document, so typing would risk sending it twice.
            EXPECT_EQ(situacao(10), recusado ? "D" : "P");
            EXPECT_EQ(pedidosDe("descarta").size() - descartes, recusado ? 1 : 0);
            ConfereLogFalha(*w->RichProgresso, op, falha, recusado, "NFe: 123 : Código   Lote recebido",
                            "A NFe continua em processamento");
        });
}

TEST_F(EnvioNFeTest, AnXmlFetchAnsweringAnExceptionKeepsTheNoteAuthorisedAndStoresNothing)
{
    exec("UPDATE orvik_nfe.nota_fiscal SET arquivo_nfe = 'anterior' WHERE id_nota_fiscal = 10");
    // The line has no XML at its end, so the window asks for it separately. The fake manager was
    // given none for this key and answers with an exception, which must not be stored as if it
    // were the document.
    manager.lote(linha(K10, "100", "Autorizado o uso da NF-e", "AUTORIZADA"));
    MessageScript mensagens;
    w->gerenciaEnvioNFe(selecao({10}));
    EXPECT_EQ(situacao(10), "A");
    // The authorisation counts even without the file: the state changes, the earlier content
    // stays, and the log says that the XML is missing.
    EXPECT_EQ(scalar("SELECT arquivo_nfe FROM orvik_nfe.nota_fiscal WHERE id_nota_fiscal = 10"), "anterior");
    EXPECT_TRUE(w->RichProgresso->toPlainText().contains("O XML da NFe 000000123 não foi armazenado"));
}

// The steps around the transmission of a load's notes, in the order they run
// (each step writes its name when it runs; "envio" marks whether the manager
// had the batch by then).
TEST_F(EnvioNFeTest, ALoadsSendRunsTheSalesStepsAroundTheTransmissionInTheirOrder)
{
    // The steps run partly in the database and partly in the program. Both write to this table,
    // and its serial number gives their common order.
    exec("CREATE TABLE public.passos (id serial PRIMARY KEY, passo text)");
    exec("CREATE FUNCTION public.passo_supplier() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
         "INSERT INTO public.passos (passo) VALUES (NEW.procedimento); RETURN NEW; END $$");
    exec("CREATE TRIGGER passo AFTER INSERT ON orvik_ven.supplier_pay_chamada FOR EACH ROW "
         "EXECUTE FUNCTION public.passo_supplier()");
    // The rows are written under the application's user, who does not own the table, so both the
    // table and its sequence have to be opened to it.
    exec("GRANT ALL ON public.passos, public.passos_id_seq TO PUBLIC");
    // Note 10: load 70, a card order of a customer whose credit the Supplier Pay service analyses.
    exec("UPDATE orvik_fin.cliente SET forma_analise_credito = 2, ativo_safe_trace = 1 WHERE codigo_cliente = 500");
    exec("UPDATE orvik_fin.especie_cobranca SET tipo_integracao_api = 1 WHERE id_especie_cobranca = 2");
    exec("INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora) VALUES (70, 1, 70)");
    exec("UPDATE orvik_ven.transportadora SET utiliza_sistema_monitoramento = 1");
    exec("INSERT INTO orvik_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, "
         "id_especie_cobranca, sequencial_romaneio) VALUES (700, 70, 1, 500, 2, 70)");
    exec("UPDATE orvik_mat.nota_saida SET codigo_cliente = 500, sequencial_pedido = 700, sequencial_romaneio = 70, "
         "situacao = 'I' WHERE sequencial_nota_saida = 900");
    // A pre-authorisation that is valid for two more days and covers far more than the order. With
    // it the card step has something to consult before the send and to capture after it.
    exec("INSERT INTO orvik_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, "
         "data, vigencia_autorizacao, valor, status) VALUES (1, 700, 'F', LOCALTIMESTAMP(0), "
         "LOCALTIMESTAMP(0) + INTERVAL '2 days', 99999, 7)");
    exec("UPDATE orvik_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'T'");
    const auto passo = [this](const QString &nome) {
        exec("INSERT INTO public.passos (passo) VALUES ('" + nome + "')");
    };
    auto &servicos = orvik::edoc::vendas::Servicos();
    servicos.ConsultarPagamentoCheckoutOrderNumber = [&](const QString &) {
        // The name of the step records whether the batch had already been posted. The sequence in
        // the table alone could not show on which side of the transmission a step ran.
        passo(pedidosDe("envia").isEmpty() ? "consulta antes do envio" : "consulta depois do envio");
        return QString("OK");
    };
    servicos.CapturarTransacao = [&](const QString &) {
        passo(pedidosDe("envia").isEmpty() ? "captura antes do envio" : "captura depois do envio");
        return QString("OK");
    };
    w->retornarTipoRemessa = [&](orvik::Query &) { return QString("PM"); };
    w->incluirBoletosPlugBoleto = [&](orvik::Query &) { passo("boletos"); };
    // These hooks are global and, like the sales services, capture this test's variables by
    // reference. Both sets are restored at the end of the test.
    auto &logistica = orvik::logistics::IntegracoesEdocAtivas();
    logistica.EnviaViagemMonitoramento = [&](int, double, QString &mensagem) {
        passo("viagem");
        mensagem = "ok";
        return 1;
    };
    logistica.EnviaSafeTrace = [&](double, int) { passo("rastreabilidade"); };
    logistica.EnviaMonitoramentoViagem = [&](QWidget *, int, double) {
        passo("hub");
        return orvik::logistics::IntegracoesEdoc::EnvioHub{true, "ok"};
    };
    w->utilizaSistemaMonitoramento = true;
    w->utilizaIntegracaoSafeTrace = true;
    // The extra steps belong to the load page, which the fixture had hidden, and they need the
    // load under scratch key 14.
    w->PageControl1->setTabVisible(w->PageControl1->indexOf(w->TabSheetRomaneio), true);
    InsereClausulaIn(14, 70);
    manager.lote(linha(K10, "100", "Autorizado o uso da NF-e", "AUTORIZADA"));
    MessageScript mensagens;
    w->gerenciaEnvioNFe(selecao({10}));
    EXPECT_EQ(situacao(10), "A");
    // Credit and card are checked while the send can still be stopped. Billing, the bank slips,
    // the capture and the trip notices follow, because they rest on a note that has been
    // authorised.
    EXPECT_EQ(scalar("SELECT string_agg(passo, ', ' ORDER BY id) FROM public.passos"),
              "revalidarpreautorizacao, consulta antes do envio, enviarfaturamento, solicitarboletos, "
              "captura depois do envio, boletos, viagem, rastreabilidade, hub");

    // A refused pre-authorisation stops everything: nothing is sent, the message in red.
    exec("DELETE FROM public.passos");
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 10");
    // The first step now fails. It has to stop the rest before the note changes state, so nothing
    // is posted, no step is recorded and the note is still in typing.
    exec("INSERT INTO orvik_ven.supplier_pay_recusa (procedimento, mensagem) VALUES "
         "('revalidarpreautorizacao', 'Pré-autorização negada')");
    const int envios = pedidosDe("envia").size();
    w->gerenciaEnvioNFe(selecao({10}));
    EXPECT_EQ(pedidosDe("envia").size(), envios);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM public.passos"), "0");
    EXPECT_EQ(w->RichProgresso->Linhas().last(), "Pré-autorização negada");
    EXPECT_EQ(situacao(10), "D");
    orvik::edoc::vendas::RestauraServicosVendas();
    orvik::logistics::RestauraIntegracoesEdoc();
}

} // namespace

// --- the family dispatch of the common buttons ----------------------------------------

namespace {

TEST_F(EnvioNFeTest, TheCommonButtonsGoToTheFamilyOnScreen)
{
    w->show();
    struct Caso {
        QWidget *aba;
        TF_eDoc::FamiliaEdoc familia;
    };
    const Caso casos[] = {{w->TabSheetMDFe, TF_eDoc::FamiliaEdoc::MDFe}, {w->TabSheetCTe, TF_eDoc::FamiliaEdoc::CTe},
                          {w->TabSheetViagem, TF_eDoc::FamiliaEdoc::CTe}, {w->TabSheetNFSe, TF_eDoc::FamiliaEdoc::NFSe},
                          {w->TabSheetNFe, TF_eDoc::FamiliaEdoc::NFe}, {w->TabSheetRomaneio, TF_eDoc::FamiliaEdoc::NFe}};
    // Each page is made visible and current before the question, since the family follows the page
    // on screen. The trip page belongs to the CT-e family and the load page to the NF-e. The call
    // with true must agree here as well.
    for (const Caso &c : casos) {
        w->PageControl1->setTabVisible(w->PageControl1->indexOf(c.aba), true);
        w->PageControl1->setCurrentWidget(c.aba);
        EXPECT_EQ(w->familiaAtiva(), c.familia) << c.aba->objectName().toStdString();
        EXPECT_EQ(w->familiaAtiva(true), c.familia) << c.aba->objectName().toStdString();
    }
    // The CT-e family's send: nothing ticked, nothing sent.
    w->PageControl1->setCurrentWidget(w->TabSheetCTe);
    {
        MessageScript mensagens;
        w->enviarFacade();
        EXPECT_EQ(mensagens.texts(), QStringList{"Atenção! Selecione um CTe para prosseguir! "});
        EXPECT_TRUE(pedidosDe("envia").isEmpty());
    }
    // Cancel, e-mail resend and XML export reach the family's own checks: nothing ticked, each says so.
    for (auto [aba, aviso] : {std::pair{w->TabSheetCTe, "Atenção! Selecione uma CTe para prosseguir! "},
                              std::pair{w->TabSheetMDFe, "Atenção! Selecione uma MDFe para prosseguir! "}}) {
        w->PageControl1->setCurrentWidget(aba);
        MessageScript mensagens;
        w->cancelarFacade();
        w->reenviarEmailFacade();
        w->exportarXmlFacade();
        const QString texto = QString::fromUtf8(aviso);
        EXPECT_EQ(mensagens.texts(), (QStringList{texto, texto, texto})) << aba->objectName().toStdString();
    }
    // "Atualiza" asks nothing outside country 5860.
    exec("INSERT INTO orvik.config_orvik (codigo_pais_empresa) VALUES (1058)");
    const size_t antes = peer.requests().size();
    w->PageControl1->setCurrentWidget(w->TabSheetNFe);
    // Goes through the shared button's path rather than the NF-e function, so the country rule is
    // shown to hold there too.
    w->atualizarStatusFacade();
    EXPECT_EQ(peer.requests().size(), antes);
    w->hide();
}

TEST_F(EnvioNFeTest, SendButtonRefusesAProcessWithoutControlAndEnablesTheButtonsAgain)
{
    MessageScript mensagens;
    w->FSemControle = true;
    // The click is refused before anything is sent. The same flag stops the resolve, with a
    // message of its own.
    w->btnEnvia->Click();
    EXPECT_EQ(mensagens.texts(),
              QStringList{"Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."});
    w->btnResolve->Click();
    EXPECT_EQ(mensagens.last()->text,
              "Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle.");
    EXPECT_TRUE(pedidosDe("envia").isEmpty());
    // The NF-e page on note 13: the button sends it and the buttons come back.
    w->FSemControle = false;
    exec("UPDATE orvik_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 13");
    manager.lote(linha(K13, "100", "Autorizado o uso da NF-e", "AUTORIZADA", "<nfeProc/>"));
    w->Q_NFe->Close();
    // The fixture opened the window without a note, so the list is filled by hand with note 13.
    // The button then builds the selection from the active page, and the test does not fill
    // scratch key 1 itself.
    w->Q_NFe->ParamByName("ID_NOTA_FISCAL").SetAsInteger(13);
    w->Q_NFe->ParamByName("CODIGO_PAIS").SetAsInteger(5860);
    w->Q_NFe->Open();
    w->btnEnvia->Click();
    EXPECT_EQ(pedidosDe("envia").size(), 1u);
    EXPECT_EQ(situacao(13), "A");
    // The buttons are disabled during a send and have to be back at its end, or the window could
    // not be used any further.
    EXPECT_TRUE(w->btnEnvia->isEnabled());
}

} // namespace

// --- the expedition file notification -------------------------------------------------

namespace {

TEST_F(JanelaEdocTest, ExpeditionFileIsQueuedWithItsTemplateOrOnlyLogged)
{
    auto *w = janela();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("EXPED_4455.txt");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PEDIDO;4455\r\n");
    }
    // Without a template: the red line, nothing queued.
    w->gerarNotificacaoExpedicao(arquivo, "cliente@exemplo.test", "10", "123", 1);
    EXPECT_TRUE(w->RichProgresso->toPlainText().contains(
        "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado!"));
    EXPECT_EQ(scalar("SELECT count(*) FROM orvik.notificacao"), "0");
    // With one: the order number replaced in subject and message, the file attached under its own name.
    exec("INSERT INTO orvik.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES "
         "(7, 'Expedição', 'expedicao@frigo.test')");
    exec("INSERT INTO orvik.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES "
         "(40, 7, 'Expedição do pedido <numero_pedido>', 'Segue o arquivo do pedido <NUMERO_PEDIDO>.')");
    exec("UPDATE orvik_ven.parametros SET id_auto_texto_exped_fat_email = 40 WHERE codigo_empresa = 1");
    w->Q_Romaneio->Close();
    w->Q_Romaneio->Open();
    // The order number for the text comes from the current row of the load list and not from the
    // arguments. The row is appended to the open dataset for that purpose.
    w->Q_Romaneio->Append();
    w->Q_Romaneio->FieldByName("NUMERO_PEDIDO").SetAsInteger(4455);
    w->Q_Romaneio->Post();
    w->gerarNotificacaoExpedicao(arquivo, "cliente@exemplo.test", "10", "123", 1);
    // The tag is replaced in both spellings, in the subject and in the message. The sender is the
    // default of the notification process, and the row is left as not sent, since this call queues
    // the message and does not deliver it.
    EXPECT_EQ(scalar("SELECT id_processo_notificacao || '|' || tipo || '|' || remetente || '|' || destinatario || '|' || "
                     "assunto || '|' || mensagem || '|' || tabela || '|' || chave || '|' || codigo_empresa || '|' || "
                     "enviado FROM orvik.notificacao"),
              "7|E|expedicao@frigo.test|cliente@exemplo.test|Expedição do pedido 4455|Segue o arquivo do pedido 4455.|"
              "ORVIK_NFE.NOTA_FISCAL|10|1|0");
    // The attachment is named after the file without its folder, and its bytes are stored
    // unchanged, the line end included.
    EXPECT_EQ(scalar("SELECT nome_arquivo || '|' || convert_from(anexo, 'UTF8') FROM orvik.notificacao_anexo"),
              "EXPED_4455.txt|PEDIDO;4455\r\n");
}

} // namespace
