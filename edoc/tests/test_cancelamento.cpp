// The cancellation dialog over a selection of notes as the manager hands it:
// the justification rule, which panels a load's reader notes bring, the
// reception and destination-order checks, and the box transfer through a
// double of the transfer window (finished or not, undo accepted or refused).
#include "edoc/dialogs/U_eDocCancelamento.h"
#include "edoc/tests/EdocTest.h"
#include "framework/db/Query.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Memo.h"
#include "logistics/TransferenciaCaixasPedido.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>

using namespace orvik;
using namespace orvik::testing;
namespace lg = orvik::logistics;

namespace {

// What the double of the transfer window was asked, and how it answers.
struct RegistroTransferencia {
    QStringList chamadas;   // "T origem>destino" or "D origem<destino"
    // Read when a transfer is asked for, so a change affects later requests and leaves the result
    // of earlier ones as it was.
    bool finaliza = true;
    bool aceitaDesfazer = true;
};

// Stands in for the transfer window: it moves nothing, notes each request and answers from the
// record. The record belongs to the fixture and is held by reference, so requests from several
// windows land in one list, in order, and the fixture must outlive the windows.
class TransferenciaDupla final : public lg::TransferenciaCaixasPedido {
public:
    explicit TransferenciaDupla(RegistroTransferencia &r) : m_r(r) {}
    void SetarPedidoOrigemDestino(double origem, double destino) override
    {
        // The orders come as double, yet whole numbers print without decimals: 500 and 607 give "T
        // 500>607".
        m_r.chamadas << QString("T %1>%2").arg(origem).arg(destino);
        m_finalizada = m_r.finaliza;
    }
    bool DesfazerTransferenciaPedidoOrigemDestino(double origem, double destino) override
    {
        m_r.chamadas << QString("D %1<%2").arg(origem).arg(destino);
        return m_r.aceitaDesfazer;
    }
    bool vFinalizadaTransferencia() const override { return m_finalizada; }

private:
    RegistroTransferencia &m_r;
    // Until a transfer has been asked for, the window reports it as not finished.
    bool m_finalizada = false;
};

// One hand-over from the dialog to the manager. The fields stand in the order of the callback's
// parameters, because dialogo() fills them by position.
struct Entrega {
    QString justificativa, motivo;
    int reimprime = -1, recepcao = -1, destino = -1;
    bool confirmado = false;
};

// Each test writes its orders and boxes, calls notas() for the selection and then dialogo(), which
// opens the dialog on it. What the dialog does is read back from three places: the messages,
// `entregas` for the data handed over and `transferencia` for the transfers asked for.
class CancelamentoTest : public EdocTest {
protected:
    void SetUp() override
    {
        EdocTest::SetUp();
        if (HasFatalFailure())
            return;
        exec("INSERT INTO orvik_ven.parametros (codigo_empresa, exige_recepcao_cancelamento, realiza_recepcao_auto) "
             "VALUES (1, 1, 0)");
        // All plain products at first. The destination test turns 3 and 4 into compositions and
        // links 2 to 5; orders that don't care use product 1.
        exec("INSERT INTO orvik_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES "
             "(1, 1, 'Picanha'), (2, 2, 'Alcatra'), (3, 3, 'Kit Churrasco'), (4, 4, 'Cupim'), (5, 5, 'Maminha')");
        // Load 70 is open, 71 and 72 are shipped. There is no load 99, which a test uses for an
        // order whose load doesn't exist.
        exec("INSERT INTO orvik_ven.romaneio (sequencial_romaneio, codigo_empresa, expedido) VALUES "
             "(70, 1, 0), (71, 1, 1), (72, 1, 1)");
        // The factory makes a new double each time it is called, all writing to the fixture's one
        // record.
        lg::InstalaTransferenciaCaixasPedido(
            [this](QWidget *) { return std::make_unique<TransferenciaDupla>(transferencia); });
    }
    void TearDown() override
    {
        // The installed factory captures `this`, so it must go before the fixture does, or a later
        // test could call into a dead object.
        lg::InstalaTransferenciaCaixasPedido({});
        // The dialog goes before the query, because its Manager holds a pointer to m_notas.
        if (m_dialogo)
            m_dialogo->Free();
        delete m_notas;
        EdocTest::TearDown();
    }
    // An approved order of company 1 on a load, with one item of `produto`.
    void pedido(int seq, int romaneio, int produto = 1)
    {
        exec(QString("INSERT INTO orvik_ven.pedido (sequencial_pedido, codigo_empresa, situacao, sequencial_romaneio) "
                     "VALUES (%1, 1, 'A', %2)")
                 .arg(seq)
                 .arg(romaneio));
        // The item takes the order's number as its own key: pedido(612, 71) makes order 612 with
        // item 612. That is why caixa() can be given an order number.
        exec(QString("INSERT INTO orvik_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
                     "VALUES (%1, %1, %2)")
                 .arg(seq)
                 .arg(produto));
    }
    void caixa(int itemPedido)
    {
        // The box takes the item's key as well, so an item can have only one box here. The product
        // is fixed at 1, which suits orders made with the default product.
        exec(QString("INSERT INTO orvik_ven.item_pedido_lote (sequencial_item_pedido_lote, sequencial_item_pedido, "
                     "sequencial_produto) VALUES (%1, %1, 1)")
                 .arg(itemPedido));
    }
    // The manager's selected notes: (number, outgoing note, order, reader flag).
    void notas(const QList<std::tuple<int, int, int, int>> &linhas)
    {
        // {1001, 10, 500, 1} becomes (1001, 10, 1, 500, 1, 0, 0, 0, 0): company 1, and no
        // reception, destination or finished transfer yet. The list must hold at least one note,
        // as VALUES without rows is not valid SQL.
        QStringList valores;
        for (const auto &[numero, nota, pedido, leitor] : linhas)
            valores << QString("(%1, %2, 1, %3, %4, 0, 0, 0, 0)").arg(numero).arg(nota).arg(pedido).arg(leitor);
        // Overwrites the pointer, so a test that changes its selection deletes the earlier query
        // first.
        m_notas = new Query;
        // Sorted by note number, so First() and Next() reach known rows whatever order the
        // database returns.
        m_notas->SQL.SetText("SELECT * FROM (VALUES " + valores.join(", ") +
                             ") T(NUMERO_DOCUMENTO, SEQUENCIAL_NOTA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, QTD_ITENS_LEITOR, "
                             "ID_RECEPCAO_PRODUTO, SEQUENCIAL_PEDIDO_DESTINO, FINALIZADA_TRANFERENCIA_PEDIDO, "
                             "BOTAO_TRANFERENCIA_PEDIDO) ORDER BY 1");
        // The rows come from a VALUES list with no table behind it, so edits have nowhere to be
        // written but memory.
        m_notas->MemoryOnly = true;
        m_notas->Open();
    }
    // Also called again within a test, once the previous dialog is freed; the same m_notas can
    // serve several dialogs in turn.
    TF_eDocCancelamento *dialogo(bool faturamento = true)
    {
        m_dialogo = CreateForm<TF_eDocCancelamento>();
        m_dialogo->Manager.Q_NFeSelecionada = m_notas;
        m_dialogo->Manager.notasFaturamento = faturamento;
        m_dialogo->Manager.utilizaNFe = true;
        m_dialogo->Manager.dadosCancelamento = [this](const QString &j, const QString &m, int r, int rec, int dest,
                                                      bool conf) { entregas.push_back({j, m, r, rec, dest, conf}); };
        // Activated only once Manager is filled: the tests look at the panels straight after this,
        // and those depend on the notes and on notasFaturamento.
        ativa(m_dialogo);
        return m_dialogo;
    }
    // isHidden() tells whether the widget itself was hidden, whereas isVisible() would also be
    // false when a parent isn't shown.
    static bool visivel(QWidget *w) { return !w->isHidden(); }
    void novoFaturamento(TF_eDocCancelamento *d) { clickButton(d->rdbNovoFaturamento); }

    RegistroTransferencia transferencia;
    std::vector<Entrega> entregas;
    Query *m_notas = nullptr;
    TF_eDocCancelamento *m_dialogo = nullptr;
};

TEST_F(CancelamentoTest, JustificationIsCountedWithoutItsBlanksAndHoldsAtMost255Characters)
{
    notas({{1001, 10, 500, 0}});
    auto *d = dialogo();
    const QString curto = "A justificativa deve conter mais de 15 caracteres!";
    const QString longo = "A justificativa deve conter no máximo 255 caracteres!";
    // Blanks at the ends don't count, in either limit: two blanks, 14 letters, a line break and
    // two blanks are 19 characters but count as 14, too short; 255 letters with three blanks are
    // 258 and pass. Exactly 15 and exactly 255 are accepted.
    const struct {
        QString texto;
        QString mensagem;   // empty: accepted
        QString entregue;
    } casos[] = {
        {QString(15, u' '), curto, {}},
        {"  " + QString(14, u'x') + "\n  ", curto, {}},
        {"  " + QString(15, u'x') + "  ", {}, QString(15, u'x')},
        {QString(255, u'x') + "   ", {}, QString(255, u'x')},
        {QString(256, u'x'), longo, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.texto.size());
        entregas.clear();
        d->vConfirma = false;
        // Made anew for each case, so the messages compared below are those of this click alone.
        MessageScript mensagens;
        d->MemoJustificativaCancelamento->SetText(c.texto);
        clica(d->B_OK);
        if (c.mensagem.isEmpty()) {
            EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join(" / ").toStdString();
            ASSERT_EQ(entregas.size(), 1u);
            EXPECT_EQ(entregas[0].justificativa, c.entregue);
            // An accepted justification closes the dialog, so the next case needs a new one. After
            // a refusal the same dialog stays open and is used again.
            d->Free();
            d = dialogo();
        } else {
            EXPECT_EQ(mensagens.texts(), QStringList{c.mensagem});
            EXPECT_TRUE(entregas.empty());
        }
    }
}

TEST_F(CancelamentoTest, JustificationNeedsFifteenCharactersAndOnlyItShowsWithoutReaderNotes)
{
    notas({{1001, 10, 500, 0}});
    auto *d = dialogo();
    // The casts give the braced list a single element type, which the loop needs to deduce it from
    // panels of different classes.
    for (QWidget *painel : {static_cast<QWidget *>(d->PanelMotivo), static_cast<QWidget *>(d->PanelRecepcao),
                            static_cast<QWidget *>(d->PanelPedidoDestino), static_cast<QWidget *>(d->PanelGrid)})
        EXPECT_FALSE(visivel(painel)) << painel->objectName().toStdString();
    EXPECT_TRUE(visivel(d->PanelJustificativa));

    MessageScript mensagens;
    d->MemoJustificativaCancelamento->SetText(QString(14, u'x'));
    clica(d->B_OK);
    ASSERT_EQ(mensagens.texts(), QStringList{"A justificativa deve conter mais de 15 caracteres!"});
    EXPECT_EQ(mensagens.last()->type, MsgDlgType::mtError);
    EXPECT_TRUE(entregas.empty());
    EXPECT_TRUE(d->isVisible());

    d->MemoJustificativaCancelamento->SetText(QString(15, u'x'));
    clica(d->B_OK);
    // The script spans both clicks: still one message means the second click brought none.
    EXPECT_EQ(mensagens.texts().size(), 1);
    ASSERT_EQ(entregas.size(), 1u);
    EXPECT_EQ(entregas[0].justificativa, QString(15, u'x'));
    // With the reason panel hidden nobody can choose, so "D" is what the dialog hands over by
    // default.
    EXPECT_EQ(entregas[0].motivo, "D");
    EXPECT_TRUE(entregas[0].confirmado);
    EXPECT_TRUE(d->vConfirma);
    EXPECT_FALSE(d->isVisible());
}

// One reader note gets the single reception and destination fields, several get the grid, and a
// selection that isn't a load's billing gets none of these, even with a reader note in it.
TEST_F(CancelamentoTest, ReasonPanelsFollowTheLoadViewAndTheReaderNotes)
{
    struct Caso {
        const char *nome;
        bool faturamento;
        int leitores;   // selected notes with reader items
        bool motivo, recepcao, destino, grade;
    };
    for (const Caso c : {Caso{"not a load's billing notes", false, 1, false, false, false, false},
                         Caso{"one reader note", true, 1, true, true, true, false},
                         Caso{"three reader notes", true, 3, true, false, false, true}}) {
        SCOPED_TRACE(c.nome);
        QList<std::tuple<int, int, int, int>> linhas;
        // Flags the first `leitores` of three notes: with 1, note 1001 has reader items while 1002
        // and 1003 have none.
        for (int i = 0; i < 3; ++i)
            linhas << std::tuple{1001 + i, 10 + i, 500 + i, i < c.leitores ? 1 : 0};
        notas(linhas);
        auto *d = dialogo(c.faturamento);
        EXPECT_EQ(visivel(d->PanelMotivo), c.motivo);
        EXPECT_EQ(visivel(d->PanelRecepcao), c.recepcao);
        EXPECT_EQ(visivel(d->PanelPedidoDestino), c.destino);
        EXPECT_EQ(visivel(d->PanelGrid), c.grade);
        EXPECT_EQ(d->vVariosDocumentosComLeitor, c.grade);
        // The grid shows only the notes with reader items.
        EXPECT_EQ(m_notas->RecordCount(), c.leitores);
        // The dialog is freed before its notes, and both pointers are cleared so that TearDown
        // doesn't release them a second time.
        d->Free();
        m_dialogo = nullptr;
        delete m_notas;
        m_notas = nullptr;
    }
}

// Each destination order differs from the valid one, 607, in the one trait under test, so its
// message can be tied to that trait.
TEST_F(CancelamentoTest, DestinationOrderChecksNameWhatStopsTheTransfer)
{
    pedido(500, 70);                 // the note's own order
    pedido(601, 99);                 // no load row: not valid
    pedido(602, 71);                 // shipped load where another order has boxes
    pedido(612, 71);
    // The box belongs to 612, not to 602: order 602 is stopped by what another order has on the
    // same shipped load.
    caixa(612);
    pedido(603, 72);                 // shipped load, only the order's own boxes
    caixa(603);
    pedido(604, 70, 2);              // a similar product
    // The link is on product 5's row, while order 604 carries product 2, so the similarity must be
    // found from the replaced product's side.
    exec("INSERT INTO orvik_ven.grupo_produto (sequencial_produto, produto_substituido) VALUES (5, 2)");
    pedido(605, 70, 3);              // a composition product
    exec("UPDATE orvik_ven.produto SET romaneio_composicao = 1 WHERE sequencial_produto = 3");
    pedido(606, 70, 4);              // a virtual composition of its material
    exec("INSERT INTO orvik_mat.material (codigo_material, descricao, composicao_virtual) VALUES (40, 'Cupim kit', 1)");
    exec("UPDATE orvik_ven.produto SET codigo_material = 40 WHERE sequencial_produto = 4");
    pedido(607, 70);                 // a valid destination

    const QString manual = "O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a "
                           "fazer a transferência de produtos Expedidos manualmente!";
    struct Caso {
        int pedido;
        QString mensagem;
        // Whether the check empties the destination field. Only the two shipped cases do so; an
        // order that isn't valid, or that only brings the manual-transfer warning, stays typed in.
        bool removido;
    };
    const QList<Caso> casos{
        {601, "Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não está "
              "na situação de Aprovado! Por favor, verifique!", false},
        {602, "Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, verifique!",
         true},
        {603, "Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!", true},
        {604, manual + " ", false},
        {605, manual, false},
        {606, manual, false},
        {607, {}, false},
    };
    notas({{1001, 10, 500, 1}});
    auto *d = dialogo();
    novoFaturamento(d);
    // The destination can be typed only under a new billing; a fatal check, as the whole loop
    // works through this field.
    ASSERT_TRUE(d->edtPedidoDestino->isEnabled());
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pedido);
        MessageScript mensagens;
        d->edtPedidoDestino->setText(QString::number(c.pedido));
        // Some outcomes end in an abort after their message and others return normally. The table
        // doesn't tell them apart: the message and the field decide.
        try {
            d->ValidaPedidoDestino();
        } catch (const AbortException &) {
        }
        // Compares the whole list, so a second message would fail the case too.
        EXPECT_EQ(mensagens.texts(), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
        EXPECT_EQ(d->edtPedidoDestino->text().isEmpty(), c.removido);
    }
    // The note's own order as destination.
    MessageScript mensagens;
    // The single message expected below comes from this first call; 607 passes without adding
    // another.
    EXPECT_FALSE(d->ValidaPedido(500, 500, 0));
    EXPECT_TRUE(d->ValidaPedido(500, 607, 0));
    EXPECT_EQ(mensagens.texts(), QStringList{"O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "});
}

// Covers the single field, where the check is called directly and aborts, and the grid, where it
// is set off by editing the row.
TEST_F(CancelamentoTest, AReceptionThatIsNotClosedIsRefusedInBothLayouts)
{
    exec("INSERT INTO orvik_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido) VALUES "
         "(10, 1, 500), (11, 1, 501)");
    pedido(500, 70);
    pedido(501, 70);
    // Has no WHERE, so it reaches the items of both orders and must come after they are created.
    exec("UPDATE orvik_ven.item_pedido SET modo_embarque = 'L'");
    // Only 80 fits note 10: 81 belongs to it but has no closing date, and 82 is closed but belongs
    // to note 11.
    exec("INSERT INTO orvik_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, "
         "sequencial_nota_saida, data_encerramento) VALUES (80, 1, 'N', 10, now()), (81, 1, 'N', 10, NULL), "
         "(82, 1, 'N', 11, now())");
    // Every reception gets an item, so having none can't be what sets the refused ones apart.
    exec("INSERT INTO orvik_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto) VALUES "
         "(1, 80), (2, 81), (3, 82)");

    {
        notas({{1001, 10, 500, 1}});
        auto *d = dialogo();
        MessageScript mensagens;
        d->edtRecepcaoFisica->setText("80");
        d->ValidarRecepcaoFisica();
        EXPECT_TRUE(mensagens.texts().isEmpty());
        for (const char *recepcao : {"81", "82"}) {   // open; another note's
            d->edtRecepcaoFisica->setText(recepcao);
            EXPECT_THROW(d->ValidarRecepcaoFisica(), AbortException);
        }
        // A reception of another note gets the same text as an open one, hence two equal messages.
        EXPECT_EQ(mensagens.texts(),
                  QStringList(2, "Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! "
                                 "Por favor, verifique!"));
        d->Free();
        m_dialogo = nullptr;
        // No reset to null is needed here, because notas() assigns the pointer just below.
        delete m_notas;
    }
    notas({{1001, 10, 500, 1}, {1002, 11, 501, 1}});
    auto *d = dialogo();
    ASSERT_TRUE(visivel(d->PanelGrid));
    m_notas->First();
    MessageScript mensagens;
    // No method of the dialog is called: changing the row is enough to run the check. As several
    // notes are on show, the message names the document, 1001.
    m_notas->Edit();
    m_notas->FieldByName("ID_RECEPCAO_PRODUTO").SetAsInteger(81);
    m_notas->Post();
    EXPECT_EQ(mensagens.texts(), QStringList{"Documento Nº 1001, não será possível cancelar a Nota porque a Recepção "
                                             "Física informada não foi Encerrado! Por favor, verifique!"});
}

TEST_F(CancelamentoTest, GridTransfersMustFinishAndAreUndoneWhenTheDialogIsClosed)
{
    pedido(500, 70);
    pedido(501, 70);
    pedido(607, 70);
    pedido(608, 70);
    notas({{1001, 10, 500, 1}, {1002, 11, 501, 1}});
    auto *d = dialogo();
    novoFaturamento(d);
    ASSERT_TRUE(visivel(d->PanelGrid));
    SavePicture(d, "cancelamento_grade");
    // Under a new billing the grid offers the destination and the transfer button, and the
    // reception column gives way to them.
    EXPECT_TRUE(d->colBotaoTransferencia->Visible());
    EXPECT_TRUE(d->colPedidoDestino->Visible());
    EXPECT_FALSE(d->colRecepcaoFisica->Visible());
    d->MemoJustificativaCancelamento->SetText("Pedido faturado novamente");

    MessageScript mensagens;
    m_notas->First();
    m_notas->Edit();
    m_notas->FieldByName("SEQUENCIAL_PEDIDO_DESTINO").SetAsInteger(607);
    m_notas->Post();
    // Acts on the query's current row, here 1001, so the row must be posted and still current when
    // the button is pressed.
    d->colBotaoTransferenciaClick();
    m_notas->Next();
    m_notas->Edit();
    m_notas->FieldByName("SEQUENCIAL_PEDIDO_DESTINO").SetAsInteger(608);
    m_notas->Post();
    // Changed between the two clicks: the first row has already finished, and only 1002 is left
    // with boxes to move.
    transferencia.finaliza = false;
    d->colBotaoTransferenciaClick();
    EXPECT_EQ(transferencia.chamadas, (QStringList{"T 500>607", "T 501>608"}));
    // The only message is the first row's; an unfinished transfer in the grid says nothing until
    // the confirmation.
    EXPECT_EQ(mensagens.texts(), QStringList{"Transferência Concluída"});

    // The unfinished second row blocks the confirmation.
    mensagens.clear();
    clica(d->B_OK);
    EXPECT_EQ(mensagens.texts(),
              QStringList{"ATENÇÃO!\nNão é possível prosseguir com o Cancelamento porque restaram itens da expedição "
                          "pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em "
                          "\"Transferência Expedição."});
    EXPECT_TRUE(entregas.empty());

    // The close box undoes both transfers; a refused undo keeps the dialog open
    // and hands nothing over.
    transferencia.chamadas.clear();
    transferencia.aceitaDesfazer = false;
    d->close();
    EXPECT_TRUE(d->isVisible());
    // The refusal on the first row ends the attempt: the undo of 501 to 608 isn't even asked for.
    EXPECT_EQ(transferencia.chamadas, QStringList{"D 500<607"});
    transferencia.chamadas.clear();
    transferencia.aceitaDesfazer = true;
    d->close();
    EXPECT_FALSE(d->isVisible());
    // The second attempt starts again from the first row. The transfer to 608 is undone too,
    // although it never finished.
    EXPECT_EQ(transferencia.chamadas, (QStringList{"D 500<607", "D 501<608"}));
    EXPECT_TRUE(entregas.empty());
    // The query belongs to the fixture, so it can be read after the dialog has closed. Row 1001
    // had finished and must no longer be marked so.
    m_notas->First();
    EXPECT_EQ(m_notas->FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO").AsInteger(), 0);
}

// Follows one note through an unfinished transfer, a finished one, its undoing and the exit, with
// the check box showing at each step whether the transfer counts as done.
TEST_F(CancelamentoTest, SingleNoteTransferConfirmsOnlyWhenFinishedAndLeavingHandsOverOnce)
{
    pedido(500, 70);
    pedido(607, 70);
    notas({{1001, 10, 500, 1}});
    auto *d = dialogo();
    novoFaturamento(d);
    EXPECT_TRUE(visivel(d->btnTranferenciaExpedicao));
    EXPECT_TRUE(visivel(d->PanelTransferencia));
    d->MemoJustificativaCancelamento->SetText("Pedido faturado novamente");
    d->edtPedidoDestino->setText("607");

    MessageScript mensagens;
    transferencia.finaliza = false;
    clica(d->btnTranferenciaExpedicao);
    EXPECT_FALSE(d->ckbRealizaTransferencia->isChecked());
    // Unlike the grid, the single-note layout reports the leftover boxes as soon as the transfer
    // window returns.
    EXPECT_EQ(mensagens.texts(),
              QStringList{"Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                          "transferidos para o Pedido de Destino! Por favor, clique novamente em \"Transferir "
                          "Expedição\""});
    mensagens.clear();
    // The confirmation checks again by itself: one more message, and nothing is handed over.
    clica(d->B_OK);
    EXPECT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(entregas.empty());

    // A second click on the same order is allowed and, once finished, ticks the box.
    transferencia.finaliza = true;
    clica(d->btnTranferenciaExpedicao);
    EXPECT_TRUE(d->ckbRealizaTransferencia->isChecked());
    // Back to "Desistência da Venda": the transfer is undone first.
    transferencia.chamadas.clear();
    clickButton(d->rdbDesistenciaVenda);
    EXPECT_EQ(transferencia.chamadas, QStringList{"D 500<607"});
    EXPECT_FALSE(d->ckbRealizaTransferencia->isChecked());

    // "&Sair" hands the data over once, not confirmed.
    clica(d->B_Sair);
    // Leaving by the button also closes the dialog, and closing must not hand the data over a
    // second time.
    ASSERT_EQ(entregas.size(), 1u);
    EXPECT_FALSE(entregas[0].confirmado);
    EXPECT_EQ(entregas[0].reimprime, 0);
    EXPECT_FALSE(d->isVisible());
    // The dialog narrows the notes to those with reader items; the manager must get its query back
    // without that filter.
    EXPECT_FALSE(m_notas->Filtered());
}

TEST_F(CancelamentoTest, WithTheStandInANewBillingCannotBeConfirmed)
{
    // Takes out the double that SetUp installed, so the dialog runs against what the module uses
    // when no window is installed.
    lg::InstalaTransferenciaCaixasPedido({});
    pedido(500, 70);
    pedido(607, 70);
    notas({{1001, 10, 500, 1}});
    auto *d = dialogo();
    novoFaturamento(d);
    d->MemoJustificativaCancelamento->SetText("Pedido faturado novamente");
    d->edtPedidoDestino->setText("607");
    MessageScript mensagens;
    // The transfer can't finish here, so the box stays unticked and the confirmation after it is
    // refused, leaving the dialog open.
    clica(d->btnTranferenciaExpedicao);
    clica(d->B_OK);
    EXPECT_FALSE(d->ckbRealizaTransferencia->isChecked());
    EXPECT_TRUE(entregas.empty());
    EXPECT_TRUE(d->isVisible());
    SavePicture(d, "cancelamento_nota_unica");
}

} // namespace
