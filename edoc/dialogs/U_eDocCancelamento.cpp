/*
 * Drives the dialog that cancels selected fiscal notes, asking for a justification and, for
 * invoicing notes with items shipped by reader, for a reason. The reason is "D" (sale given up,
 * with a physical reception) or "N" (new invoicing, with a destination order that receives the
 * shipped boxes). One reader note is handled through the edits, two or more through rows of
 * Manager.Q_NFeSelecionada, and modoGrade() decides which. FormShow counts the notes, sets the
 * panels and filters the query. Leaving an edit or pressing Enter in the grid validates, and
 * B_OKClick checks everything again before handing the values to Manager.dadosCancelamento. Box
 * transfers happen at once, so they are remembered and moved back when the destination or reason
 * changes or the dialog closes unconfirmed.
 */
#include "edoc/dialogs/U_eDocCancelamento.h"

#include "framework/db/DataSource.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"
#include "framework/ui/Edit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Guard.h"
#include "framework/ui/Memo.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "logistics/TransferenciaCaixasPedido.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>

using namespace orvik;

namespace {

// Receptions of type 'N', closed and with items, of the note and its company,
// whose note belongs to an order with items shipped by reader.
const char *const kRecepcoesNota =
    "  FROM ORVIK_VEN.RECEPCAO_PRODUTO R\n"
    " WHERE R.TIPO_RECEPCAO = 'N'\n"
    "   AND R.DATA_ENCERRAMENTO IS NOT NULL\n"
    "   AND R.CODIGO_EMPRESA = :EMPRESA\n"
    "   AND R.SEQUENCIAL_NOTA_SAIDA = :NOTA\n"
    "   AND EXISTS (SELECT 1 FROM ORVIK_MAT.NOTA_SAIDA NS\n"
    "                 JOIN ORVIK_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "                WHERE NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA AND IP.MODO_EMBARQUE = 'L')\n"
    "   AND EXISTS (SELECT 1 FROM ORVIK_VEN.ITEM_RECEPCAO_PRODUTO I\n"
    "                WHERE I.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO)\n";

// The expedition of an approved order on a load: rows, whether the load was
// shipped, and how many order items tied to boxes the other orders of the load
// and the order itself have.
const char *const kExpedicaoPedido =
    "SELECT /*PRG #6174*/ COUNT(*) TOTAL, MAX(R.EXPEDIDO) EXPEDIDO,\n"
    "       MAX((SELECT COUNT(*) FROM ORVIK_VEN.PEDIDO O\n"
    "              JOIN ORVIK_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = O.SEQUENCIAL_PEDIDO\n"
    "             WHERE O.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    "               AND O.SEQUENCIAL_PEDIDO <> P.SEQUENCIAL_PEDIDO\n"
    "               AND EXISTS (SELECT 1 FROM ORVIK_VEN.ITEM_PEDIDO_LOTE L\n"
    "                            WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO))) EXPEDIDO_PEDIDO,\n"
    "       MAX((SELECT COUNT(*) FROM ORVIK_VEN.ITEM_PEDIDO IP\n"
    "             WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
    "               AND EXISTS (SELECT 1 FROM ORVIK_VEN.ITEM_PEDIDO_LOTE L\n"
    "                            WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO))) EXPEDIDO_PEDIDO_ATUAL\n"
    "  FROM ORVIK_VEN.PEDIDO P\n"
    "  JOIN ORVIK_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
    " WHERE P.SEQUENCIAL_PEDIDO = :PEDIDO\n"
    "   AND P.CODIGO_EMPRESA = :EMPRESA\n"
    "   AND P.SITUACAO = 'A'";

// Blank or non-numeric text becomes 0, which the callers treat as "nothing informed": " 42 " gives
// 42, "12a" gives 0.
int inteiro(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Asks whether the widget itself was hidden, not whether it is on screen. FormShow needs this
// difference: isVisible() stays false while a parent is not yet shown, so panels just switched on
// would read as off.
bool visivel(const QWidget *w) { return !w->isHidden(); }

} // namespace

TF_eDocCancelamento::TF_eDocCancelamento(QWidget *owner) : TCF_eDocCancelamento(owner)
{
    B_OK->OnClick = [this](QObject *s) { B_OKClick(s); };
    btnTranferenciaExpedicao->OnClick = [this](QObject *s) { btnTranferenciaExpedicaoClick(s); };
    btnPesquisaRecepcao->OnClick = [this](QObject *s) { btnPesquisaRecepcaoClick(s); };
    btnPesquisaPedidoDestino->OnClick = [this](QObject *s) { btnPesquisaPedidoDestinoClick(s); };
    edtRecepcaoFisica->OnExit = [this](QObject *s) { edtRecepcaoFisicaExit(s); };
    edtPedidoDestino->OnExit = [this](QObject *s) { edtPedidoDestinoExit(s); };
    // The radios react to clicked, which Qt emits for the user's action and not for setChecked().
    // That lets rdbDesistenciaVendaClick put the other radio back without starting that radio's
    // handler.
    Connect(rdbDesistenciaVenda, &QRadioButton::clicked, this, [this] { rdbDesistenciaVendaClick(rdbDesistenciaVenda); });
    Connect(rdbNovoFaturamento, &QRadioButton::clicked, this, [this] { rdbNovoFaturamentoClick(rdbNovoFaturamento); });
    colBotaoTransferencia->OnButtonClick = [this](TColumn &) { colBotaoTransferenciaClick(); };
    colRecepcaoFisica->OnButtonClick = [this](TColumn &) { colRecepcaoFisicaButtonClick(); };
    colPedidoDestino->OnButtonClick = [this](TColumn &) { colPedidoDestinoButtonClick(); };
    // Enter has to be caught on the grid's Site before the grid uses the key itself; eventFilter()
    // does that and passes it to cxGrid2Enter().
    cxGrid2Level1NotasFat->Site()->installEventFilter(this);
    // The button column carries no value of its own: it reads as its button.
    cxGrid2Level1NotasFat->OnCustomDrawCell = [this](TcxGridTableView &, CellDraw &cell) {
        if (cell.Column == colBotaoTransferencia)
            cell.Text = QStringLiteral("...");
    };
    // A reception put into a row under "D" is checked at once (and again on Enter).
    DS_NFeSelecionada->OnDataChange = [this](DataSource &, Field *f) {
        // m_percorrendo is set while the code walks the rows itself. Without it,
        // LimpaDocumentosComLeitor clearing ID_RECEPCAO_PRODUTO row by row could set off a check
        // for each change.
        if (m_percorrendo || !isVisible() || !modoGrade() || !rdbDesistenciaVenda->isChecked())
            return;
        if (!f || f->FieldName.compare(QLatin1String("ID_RECEPCAO_PRODUTO"), Qt::CaseInsensitive) != 0)
            return;
        Guard(this, [this] { ValidarRecepcaoFisica(); });
    };
}

// --- helpers -------------------------------------------------------------------

bool TF_eDocCancelamento::notasAbertas() const { return Manager.Q_NFeSelecionada && Manager.Q_NFeSelecionada->Active(); }

// One reader note uses the edits, two or more use the grid. The count comes from
// LimpaDocumentosComLeitor, so this means nothing before FormShow has run that.
bool TF_eDocCancelamento::modoGrade() const { return vQtdNfeSelecComLeitor > 1; }

// Reads the current row of the selected notes. A closed or empty query gives 0, so callers test
// for 0 instead of checking the query first.
double TF_eDocCancelamento::campo(const char *nome) const
{
    return notasAbertas() && !Manager.Q_NFeSelecionada->IsEmpty()
               ? Manager.Q_NFeSelecionada->FieldByName(QLatin1String(nome)).AsFloat()
               : 0;
}

// Writes one field of the current row and posts it at once. Edit() is called only from Browse; if
// the row is already being edited, the value joins that edit and the Post saves both. The query
// pointer is not tested here, so callers must have checked notasAbertas().
void TF_eDocCancelamento::gravaCampo(const char *nome, const QVariant &valor)
{
    Query &q = *Manager.Q_NFeSelecionada;
    if (q.State() == DataSetState::Browse)
        q.Edit();
    q.FieldByName(QLatin1String(nome)).SetValue(valor);
    q.Post();
}

// Called from confirming, leaving and destroying the dialog. After the first call Filtered() is
// false, so the later ones do nothing.
void TF_eDocCancelamento::removeFiltro()
{
    if (Manager.Q_NFeSelecionada && Manager.Q_NFeSelecionada->Filtered()) {
        Manager.Q_NFeSelecionada->SetFiltered(false);
        Manager.Q_NFeSelecionada->SetFilter({});
    }
}

// Turns the radios and edits into the values given to the manager. At most one of the two numbers
// is filled: under "D" with reception 15 the result is 15 and 0, under "N" with order 600 it is 0
// and 600. Whatever is not "D" counts as "N", so B_OKClick checks first that a radio is marked.
void TF_eDocCancelamento::ColetaDadosCancelamento()
{
    const bool desistencia = rdbDesistenciaVenda->isChecked();
    vMotivoCancelamento = desistencia ? QStringLiteral("D") : QStringLiteral("N");
    vRecepcaoFisica = desistencia ? inteiro(edtRecepcaoFisica->text()) : 0;
    vPedidoDestino = desistencia ? 0 : inteiro(edtPedidoDestino->text());
}

// --- interface -------------------------------------------------------------------

void TF_eDocCancelamento::validaReimpressao(const QString &) {}

// Accepts trimmed lengths from 15 to 255, both included: 14 and 256 are refused. A refusal leaves
// through Abort(), not a return value, so a caller such as B_OKClick goes on only when the text is
// accepted.
void TF_eDocCancelamento::validaJustificativa(const QString &justificativa)
{
    // Blanks around the text are not part of it; the authority takes at most 255 characters.
    const qsizetype tamanho = justificativa.trimmed().length();
    if (tamanho < 15) {
        MessageDlg(tr("A justificativa deve conter mais de 15 caracteres!"), MsgDlgType::mtError, mbOK);
        Abort();
    }
    if (tamanho > 255) {
        MessageDlg(tr("A justificativa deve conter no máximo 255 caracteres!"), MsgDlgType::mtError, mbOK);
        Abort();
    }
}

// --- showing ---------------------------------------------------------------------

void TF_eDocCancelamento::FormShow(QObject *Sender)
{
    TCF_eDocCancelamento::FormShow(Sender);
    oldPedido = newPedido = 0;
    edtRecepcaoFisica->clear();
    edtPedidoDestino->clear();
    ckbRealizaTransferencia->setChecked(false);
    VerificaPedidoItensLeitor();
    LimpaDocumentosComLeitor();
    CarregaParametrosCancelamento();
    AjustaControlesMotivo();
    if (notasAbertas()) {
        // From here on the rows are the notes with reader items. The loops in B_OKClick and
        // TransferenciaConcluida count on it: a note without such items has an empty destination
        // and would otherwise stop the confirmation.
        Manager.Q_NFeSelecionada->SetFilter(QStringLiteral("QTD_ITENS_LEITOR >= 1"));
        Manager.Q_NFeSelecionada->SetFiltered(true);
        Manager.Q_NFeSelecionada->First();
    }
    DS_NFeSelecionada->SetDataSet(notasAbertas() ? Manager.Q_NFeSelecionada : nullptr);
    AjustaControlesTransferencia();
    MemoJustificativaCancelamento->setFocus();
}

// Stops at the first note with reader items and leaves the cursor there; LimpaDocumentosComLeitor,
// which runs next in FormShow, starts again from the first row.
void TF_eDocCancelamento::VerificaPedidoItensLeitor()
{
    vExistePedidoItensLeitor = false;
    if (!notasAbertas())
        return;
    Query &q = *Manager.Q_NFeSelecionada;
    m_percorrendo = true;
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName("QTD_ITENS_LEITOR").AsInteger() > 0) {
            vExistePedidoItensLeitor = true;
            break;
        }
    }
    m_percorrendo = false;
}

// Clears the reception and destination of each selected note, so nothing from an earlier showing
// is taken as typed now, then counts the notes with reader items. With QTD_ITENS_LEITOR of 0, 2
// and 5 the count is 2 and modoGrade() becomes true. It ends on the first row, whose company
// CarregaParametrosCancelamento then uses.
void TF_eDocCancelamento::LimpaDocumentosComLeitor()
{
    vQtdNfeSelecComLeitor = 0;
    if (!notasAbertas())
        return;
    Query &q = *Manager.Q_NFeSelecionada;
    m_percorrendo = true;
    for (q.First(); !q.Eof(); q.Next()) {
        q.Edit();
        q.FieldByName("ID_RECEPCAO_PRODUTO").Clear();
        q.FieldByName("SEQUENCIAL_PEDIDO_DESTINO").Clear();
        q.Post();
    }
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName("QTD_ITENS_LEITOR").AsInteger() > 0)
            ++vQtdNfeSelecComLeitor;
    q.First();
    m_percorrendo = false;
}

// Reads the company's cancellation parameters and sets which panels start visible. The flags are
// reset first, so with no open notes they stay false and the panels stay hidden. A missing
// parameter row reads as 0, meaning reception neither required nor automatic.
void TF_eDocCancelamento::CarregaParametrosCancelamento()
{
    vNotaFaturamento = vExigeRecepcaoFisicaDesistencia = vRecepcaoAutomatica = vVariosDocumentosComLeitor = false;
    QWidget *paineis[] = {PanelMotivo, PanelRecepcao, PanelPedidoDestino, PanelGrid};
    if (!notasAbertas()) {
        for (QWidget *p : paineis)
            p->hide();
        return;
    }
    const QVariantMap parametros = SelectRow(
        "SELECT EXIGE_RECEPCAO_CANCELAMENTO, REALIZA_RECEPCAO_AUTO FROM ORVIK_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
        {{"EMPRESA", campo("CODIGO_EMPRESA")}});
    vNotaFaturamento = Manager.notasFaturamento;
    vExigeRecepcaoFisicaDesistencia = parametros.value("EXIGE_RECEPCAO_CANCELAMENTO").toInt() == 1;
    vRecepcaoAutomatica = parametros.value("REALIZA_RECEPCAO_AUTO").toInt() == 1;

    // The single reception edit is for exactly one reader note whose company requires a reception.
    // With two or more the grid column takes its place, so the two ways of entry do not compete.
    const bool recepcao = vExigeRecepcaoFisicaDesistencia && vExistePedidoItensLeitor && vQtdNfeSelecComLeitor == 1;
    PanelRecepcao->setVisible(recepcao);
    PanelRecepcao->setEnabled(recepcao);
    edtRecepcaoFisica->setEnabled(recepcao);
    btnPesquisaRecepcao->setEnabled(recepcao);
    PanelPedidoDestino->setVisible(vExistePedidoItensLeitor && vQtdNfeSelecComLeitor == 1);
    PanelMotivo->setVisible(vExistePedidoItensLeitor);
    PanelGrid->setVisible(vExigeRecepcaoFisicaDesistencia && vQtdNfeSelecComLeitor > 1);
    vVariosDocumentosComLeitor = visivel(PanelGrid);
    // Notes that are not invoicing notes ask for no reason, so this last step overrides the panel
    // choices made above.
    if (!vNotaFaturamento)
        for (QWidget *p : paineis)
            p->hide();
}

// Fits the inputs to the chosen reason and clears the value of the reason not chosen in single
// mode, so it cannot reach the manager. DesfazerTransferencias tests whether edtPedidoDestino is
// enabled, so a transfer has to be undone before this runs.
void TF_eDocCancelamento::AjustaControlesMotivo()
{
    // Everything is disabled first and each case then enables only its own inputs; the early
    // return below therefore leaves all four off.
    for (QWidget *w : {static_cast<QWidget *>(edtRecepcaoFisica), static_cast<QWidget *>(edtPedidoDestino),
                       static_cast<QWidget *>(btnPesquisaRecepcao), static_cast<QWidget *>(btnPesquisaPedidoDestino)})
        w->setEnabled(false);
    if (!vNotaFaturamento || !vExistePedidoItensLeitor)
        return;
    const bool desistencia = rdbDesistenciaVenda->isChecked();
    if (vQtdNfeSelecComLeitor == 1) {
        if (desistencia) {
            edtPedidoDestino->clear();
            ckbRealizaTransferencia->setChecked(false);
            PanelRecepcao->show();
            edtRecepcaoFisica->setEnabled(vExigeRecepcaoFisicaDesistencia);
            btnPesquisaRecepcao->setEnabled(vExigeRecepcaoFisicaDesistencia);
        } else {
            edtRecepcaoFisica->clear();
            edtPedidoDestino->setEnabled(true);
            btnPesquisaPedidoDestino->setEnabled(true);
        }
        return;
    }
    // The grid goes away only under "D" when reception is neither automatic nor required, since
    // there is then nothing to enter per note. With automatic reception the column can be seen but
    // not edited, and colRecepcaoFisicaButtonClick returns at once as well.
    PanelGrid->setVisible(vRecepcaoAutomatica || !desistencia || vExigeRecepcaoFisicaDesistencia);
    colRecepcaoFisica->SetVisible(desistencia);
    colRecepcaoFisica->SetEllipsis(!vRecepcaoAutomatica);
    colRecepcaoFisica->SetEditing(!vRecepcaoAutomatica);
    colPedidoDestino->SetVisible(!desistencia);
    // The manager takes each note's values from the grid whenever the grid collected them.
    vVariosDocumentosComLeitor = visivel(PanelGrid);
}

// Must run after AjustaControlesMotivo, because it reads whether PanelGrid is hidden. "N" with one
// reader note shows the button and its panel, "N" with the grid shows the two transfer columns,
// and "D" shows neither. TransferenciaConcluida later uses the panel's visibility to choose what
// it checks.
void TF_eDocCancelamento::AjustaControlesTransferencia()
{
    const bool novo = rdbNovoFaturamento->isChecked();
    const bool simples = !visivel(PanelGrid) && novo && vNotaFaturamento && vExistePedidoItensLeitor &&
                         vQtdNfeSelecComLeitor == 1;
    btnTranferenciaExpedicao->setVisible(simples);
    PanelTransferencia->setVisible(simples);
    const bool grade = visivel(PanelGrid) && novo;
    colTransferenciaExpedicao->SetVisible(grade);
    colBotaoTransferencia->SetVisible(grade);
}

void TF_eDocCancelamento::rdbNovoFaturamentoClick(QObject *)
{
    AjustaControlesMotivo();
    AjustaControlesTransferencia();
}

void TF_eDocCancelamento::rdbDesistenciaVendaClick(QObject *)
{
    // Giving up the sale needs no destination order, so boxes already moved go back first, while
    // edtPedidoDestino is still enabled and the transferred order still known. If the undo fails,
    // the radio returns to "N" and the controls stay as they were.
    if (!DesfazerTransferencias()) {
        rdbNovoFaturamento->setChecked(true);
        Abort();
    }
    AjustaControlesMotivo();
    AjustaControlesTransferencia();
}

// --- checks ----------------------------------------------------------------------

void TF_eDocCancelamento::ValidarRecepcaoFisica()
{
    if (!notasAbertas())
        return;
    const QString texto = edtRecepcaoFisica->text().trimmed();
    const double recepcao = !modoGrade() && !texto.isEmpty() ? inteiro(texto) : campo("ID_RECEPCAO_PRODUTO");
    if (recepcao == 0)
        return;
    // kRecepcoesNota ends inside its WHERE clause, so one more AND can be added here.
    // pesquisaRecepcao uses the same text, which keeps the list offered and the check in
    // agreement; a new condition belongs in the constant.
    const qint64 encontradas =
        SelectValue(QStringLiteral("SELECT COUNT(*)\n") + QLatin1String(kRecepcoesNota) +
                        QStringLiteral("   AND R.ID_RECEPCAO_PRODUTO = :RECEPCAO"),
                    {{"EMPRESA", campo("CODIGO_EMPRESA")}, {"NOTA", campo("SEQUENCIAL_NOTA")}, {"RECEPCAO", recepcao}})
            .toLongLong();
    if (encontradas > 0)
        return;
    if (modoGrade())
        MessageDlg(tr("Documento Nº %1, não será possível cancelar a Nota porque a Recepção Física informada não foi "
                      "Encerrado! Por favor, verifique!")
                       .arg(Manager.Q_NFeSelecionada->FieldByName("NUMERO_DOCUMENTO").AsString()),
                   MsgDlgType::mtWarning, mbOK);
    else
        MessageDlg(tr("Não é possível cancelar a Nota porque a Recepção Física informada não foi Encerrado! Por "
                      "favor, verifique!"),
                   MsgDlgType::mtWarning, mbOK);
    Abort();
}

// Refuses the origin order as its own destination, and a new destination that already has items
// tied to boxes, whether or not its load was shipped. A destination equal to vOldDestino is not
// queried again: after a transfer it may hold the very boxes moved to it.
bool TF_eDocCancelamento::ValidaPedido(double vOrigem, double vDestino, double vOldDestino)
{
    if (vOrigem == vDestino) {
        MessageDlg(tr("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "), MsgDlgType::mtWarning,
                   mbOK);
        return false;
    }
    if (vDestino != vOldDestino) {
        const QVariantMap expedicao =
            SelectRow(QString::fromLatin1(kExpedicaoPedido), {{"PEDIDO", vDestino}, {"EMPRESA", campo("CODIGO_EMPRESA")}});
        if (expedicao.value("EXPEDIDO_PEDIDO_ATUAL").toDouble() > 0) {
            MessageDlg(tr("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por favor, "
                          "verifique!"),
                       MsgDlgType::mtWarning, mbOK);
            return false;
        }
    }
    return true;
}

// Empties the destination where it was entered. In the grid a null is written, which B_OKClick
// reads as 0 and reports as not filled in.
void TF_eDocCancelamento::removePedidoDestino()
{
    if (!modoGrade()) {
        edtPedidoDestino->clear();
        ckbRealizaTransferencia->setChecked(false);
    } else {
        gravaCampo("SEQUENCIAL_PEDIDO_DESTINO", QVariant());
    }
}

// Checks the destination order against its load, its shipped boxes and its products, leaving
// through Abort() on the first refusal. Zero means nothing was informed and passes. The value
// comes from the edit or the current row, chosen as in ValidarRecepcaoFisica.
void TF_eDocCancelamento::ValidaPedidoDestino()
{
    if (!notasAbertas())
        return;
    const QString texto = edtPedidoDestino->text().trimmed();
    const double pedido = !modoGrade() && !texto.isEmpty() ? inteiro(texto) : campo("SEQUENCIAL_PEDIDO_DESTINO");
    if (pedido == 0)
        return;
    // Once the transfer is complete the destination holds the moved boxes and could fail the
    // expedition checks below because of them, so it is not checked again.
    if (rdbNovoFaturamento->isChecked()) {
        if (!modoGrade() && ckbRealizaTransferencia->isChecked())
            return;
        if (modoGrade() && campo("FINALIZADA_TRANFERENCIA_PEDIDO") > 0)
            return;
    }
    const QVariantMap parametros{{"PEDIDO", pedido}, {"EMPRESA", campo("CODIGO_EMPRESA")}};
    const QVariantMap expedicao = SelectRow(QString::fromLatin1(kExpedicaoPedido), parametros);
    // Aborts after the message, so the checks below run only if the earlier ones passed. remove
    // tells whether the order is also taken out of the edit or row; the refusals for shipped
    // orders do that, the others leave it for the user to see.
    auto recusa = [this](const QString &texto, bool remove) {
        MessageDlg(texto, MsgDlgType::mtWarning, mbOK);
        if (remove)
            removePedidoDestino();
        Abort();
    };
    // COUNT(*) without GROUP BY returns a row even when nothing matches. TOTAL 0 therefore covers
    // an unknown order, one of another company, one without a load and one not approved.
    if (expedicao.value("TOTAL").toLongLong() == 0)
        recusa(tr("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui Romaneio ou não "
                  "está na situação de Aprovado! Por favor, verifique!"),
               false);
    const bool expedido = expedicao.value("EXPEDIDO").toInt() == 1;
    // Both refusals need a shipped load. With EXPEDIDO 1 and 3 tied items in other orders of the
    // load, this one applies; with 0 there and 2 in the order itself, the next one does. With
    // EXPEDIDO 0 both are passed whatever the counts.
    if (expedido && expedicao.value("EXPEDIDO_PEDIDO").toDouble() > 0)
        recusa(tr("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio Expedido! Por favor, "
                  "verifique!"),
               true);
    if (expedido && expedicao.value("EXPEDIDO_PEDIDO_ATUAL").toDouble() > 0)
        recusa(tr("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por favor, verifique!"),
               true);
    const QString manual = tr("O Pedido de Destino informado possui itens de Composição ou Similares e será obrigado a "
                              "fazer a transferência de produtos Expedidos manualmente!");
    if (SelectValue("SELECT /*PRG #6174*/ COUNT(*) FROM ORVIK_VEN.ITEM_PEDIDO IP\n"
                    " WHERE IP.SEQUENCIAL_PEDIDO = :PEDIDO\n"
                    "   AND EXISTS (SELECT 1 FROM ORVIK_VEN.GRUPO_PRODUTO G\n"
                    "                WHERE G.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                    "                   OR G.PRODUTO_SUBSTITUIDO = IP.SEQUENCIAL_PRODUTO)",
                    {{"PEDIDO", pedido}})
            .toLongLong() > 0)
        recusa(manual + QLatin1Char(' '), false);
    if (SelectValue("SELECT /*PRG #6174*/ COUNT(*) FROM ORVIK_VEN.ITEM_PEDIDO IP\n"
                    "  JOIN ORVIK_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
                    " WHERE IP.SEQUENCIAL_PEDIDO = :PEDIDO\n"
                    "   AND (PR.ROMANEIO_COMPOSICAO = 1 OR ORVIK_MAT.COMPOSICAO_VIRTUAL(PR.CODIGO_MATERIAL) = 1)",
                    {{"PEDIDO", pedido}})
            .toLongLong() > 0)
        recusa(manual, false);
}

// Tells whether the boxes were fully moved, warning the user if not. Single mode trusts the
// checkbox set by the transfer, the grid needs FINALIZADA_TRANFERENCIA_PEDIDO at 1 in each
// filtered row, and where no transfer applies the answer is true. An exception while reading
// counts as not concluded, so an error cannot let the cancellation through.
bool TF_eDocCancelamento::TransferenciaConcluida()
{
    bool concluida = true;
    try {
        if (visivel(PanelTransferencia) && vNotaFaturamento) {
            concluida = ckbRealizaTransferencia->isChecked();
        } else if (modoGrade() && visivel(PanelGrid) && rdbNovoFaturamento->isChecked()) {
            Query &q = *Manager.Q_NFeSelecionada;
            m_percorrendo = true;
            for (q.First(); !q.Eof() && concluida; q.Next())
                concluida = q.FieldByName("FINALIZADA_TRANFERENCIA_PEDIDO").AsInteger() == 1;
            m_percorrendo = false;
        }
    } catch (const std::exception &) {
        m_percorrendo = false;
        concluida = false;
    }
    if (!concluida)
        MessageDlg(tr("ATENÇÃO!") + QLatin1Char('\n') +
                       tr("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                          "transferidos para o Pedido de Destino! Por favor, clique novamente em ") +
                       QLatin1Char('"') + tr("Transferência Expedição."),
                   MsgDlgType::mtWarning, mbOK);
    return concluida;
}

// --- transfer and undo -------------------------------------------------------------

bool TF_eDocCancelamento::DesfazerTransferenciaPedido(double destino, double origem)
{
    if (!vNotaFaturamento || !notasAbertas() || vConfirma || destino <= 0 || origem <= 0)
        return true;
    auto transferencia = logistics::CriaTransferenciaCaixasPedido(this);
    return transferencia->DesfazerTransferenciaPedidoOrigemDestino(origem, destino);
}

// Moves the transferred boxes back to their origin orders and returns false when one of the undos
// fails; the callers then keep the reason, the destination or the dialog as it was.
bool TF_eDocCancelamento::DesfazerTransferencias()
{
    if (!vNotaFaturamento || !notasAbertas() || vConfirma)
        return true;
    // Only what the transfer window was really asked to move is moved back: a
    // destination typed but never transferred holds boxes of its own.
    if (!modoGrade()) {
        // Uses m_pedidoTransferido and not the edit, which may already hold another number when
        // the user has retyped the destination.
        if (edtPedidoDestino->isEnabled() && m_pedidoTransferido > 0) {
            if (!DesfazerTransferenciaPedido(m_pedidoTransferido, campo("SEQUENCIAL_PEDIDO")))
                return false;
            m_pedidoTransferido = 0;
            ckbRealizaTransferencia->setChecked(false);
        }
        return true;
    }
    if (m_transferido.isEmpty())
        return true;
    Query &q = *Manager.Q_NFeSelecionada;
    auto transferencia = logistics::CriaTransferenciaCaixasPedido(this);
    bool desfeitas = true;
    m_percorrendo = true;
    for (q.First(); !q.Eof() && desfeitas; q.Next()) {
        // m_transferido maps the row number to the order that received the boxes, so row order and
        // filter must be the same as when the transfer was recorded. Rows leave the map as they
        // are undone: with row 1 to order 700 and row 3 to order 900, a failure on row 3 leaves
        // only that entry for the next attempt.
        const double destino = m_transferido.value(q.RecNo(), 0);
        if (destino <= 0)
            continue;
        desfeitas = transferencia->DesfazerTransferenciaPedidoOrigemDestino(q.FieldByName("SEQUENCIAL_PEDIDO").AsFloat(),
                                                                            destino);
        if (desfeitas) {
            m_transferido.remove(q.RecNo());
            gravaCampo("FINALIZADA_TRANFERENCIA_PEDIDO", 0);
        }
    }
    m_percorrendo = false;
    return desfeitas;
}

// Opens the transfer for the single note. Under "D" ColetaDadosCancelamento gives destination 0,
// so nothing happens.
void TF_eDocCancelamento::btnTranferenciaExpedicaoClick(QObject *)
{
    ColetaDadosCancelamento();
    if (vPedidoDestino < 1 || !notasAbertas())
        return;
    {
        auto transferencia = logistics::CriaTransferenciaCaixasPedido(this);
        transferencia->SetarPedidoOrigemDestino(campo("SEQUENCIAL_PEDIDO"), vPedidoDestino);
        ckbRealizaTransferencia->setChecked(transferencia->vFinalizadaTransferencia());
    }
    // Recorded even when the transfer is unfinished, because some boxes may have moved and must be
    // able to go back. Setting oldPedido as well makes edtPedidoDestinoExit see a later change of
    // the number as leaving this order.
    m_pedidoTransferido = vPedidoDestino;
    oldPedido = vPedidoDestino;
    if (ckbRealizaTransferencia->isChecked())
        MessageDlg(tr("Transferência Concluída"), MsgDlgType::mtInformation, mbOK);
    else
        MessageDlg(tr("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem "
                      "transferidos para o Pedido de Destino! Por favor, clique novamente em ") +
                       QLatin1Char('"') + btnTranferenciaExpedicao->text() + QLatin1Char('"'),
                   MsgDlgType::mtWarning, mbOK);
}

// Does for the current grid row what btnTranferenciaExpedicaoClick does for the single note. The
// destination goes into m_transferido whether or not the transfer finished, while the 1 or 0 in
// the row is what TransferenciaConcluida reads on confirming.
void TF_eDocCancelamento::colBotaoTransferenciaClick()
{
    if (!notasAbertas() || Manager.Q_NFeSelecionada->IsEmpty())
        return;
    vPedidoDestino = rdbNovoFaturamento->isChecked() ? int(campo("SEQUENCIAL_PEDIDO_DESTINO")) : 0;
    if (vPedidoDestino <= 0)
        return;
    bool finalizada = false;
    {
        auto transferencia = logistics::CriaTransferenciaCaixasPedido(this);
        transferencia->SetarPedidoOrigemDestino(campo("SEQUENCIAL_PEDIDO"), vPedidoDestino);
        finalizada = transferencia->vFinalizadaTransferencia();
    }
    m_transferido.insert(Manager.Q_NFeSelecionada->RecNo(), vPedidoDestino);
    if (finalizada)
        MessageDlg(tr("Transferência Concluída"), MsgDlgType::mtInformation, mbOK);
    gravaCampo("FINALIZADA_TRANFERENCIA_PEDIDO", finalizada ? 1 : 0);
}

// --- edits and grid ---------------------------------------------------------------

void TF_eDocCancelamento::edtRecepcaoFisicaExit(QObject *) { ValidarRecepcaoFisica(); }

// Validates the typed destination and undoes the transfer to the previous one. With 500
// transferred and 600 typed, 600 must first pass ValidaPedido, then the boxes leave 500 and
// oldPedido becomes 600. If the undo fails, the edit shows 500 again and both numbers stay 500.
// Emptying the edit gives 0, which also undoes the transfer.
void TF_eDocCancelamento::edtPedidoDestinoExit(QObject *)
{
    ValidaPedidoDestino();
    const QString texto = edtPedidoDestino->text().trimmed();
    newPedido = texto.isEmpty() ? 0 : inteiro(texto);
    if (newPedido > 0 && !ValidaPedido(campo("SEQUENCIAL_PEDIDO"), newPedido, oldPedido))
        newPedido = oldPedido;
    if (oldPedido > 0 && oldPedido != newPedido && !DesfazerTransferencias()) {
        edtPedidoDestino->setText(QString::number(oldPedido, 'f', 0));
        newPedido = oldPedido;
    }
    oldPedido = newPedido;
}

// Handles Enter on the column that belongs to the chosen reason and ignores it elsewhere. A
// refusal aborts before q.Next(), so the cursor stays on the row to be corrected; otherwise it
// moves down in the same column, ready for the next note.
void TF_eDocCancelamento::cxGrid2Enter()
{
    if (!notasAbertas() || Manager.Q_NFeSelecionada->IsEmpty())
        return;
    TcxGridColumn *coluna = cxGrid2Level1NotasFat->FocusedColumn();
    const bool desistencia = rdbDesistenciaVenda->isChecked();
    if (coluna != (desistencia ? colRecepcaoFisica : colPedidoDestino))
        return;
    Query &q = *Manager.Q_NFeSelecionada;
    if (!desistencia) {
        const int linha = q.RecNo();
        const double destino = q.FieldByName("SEQUENCIAL_PEDIDO_DESTINO").AsFloat();
        const double anterior = m_transferido.value(linha, 0);
        // The row had boxes moved to another order than the one it now names. With 700 transferred
        // and 800 typed, the boxes leave 700 and the finished flag returns to 0; left at 1, it
        // would make ValidaPedidoDestino skip the check of 800. If the undo fails, 700 is written
        // back.
        if (anterior > 0 && anterior != destino) {
            if (DesfazerTransferenciaPedido(anterior, q.FieldByName("SEQUENCIAL_PEDIDO").AsFloat())) {
                m_transferido.remove(linha);
                gravaCampo("FINALIZADA_TRANFERENCIA_PEDIDO", 0);
            } else {
                gravaCampo("SEQUENCIAL_PEDIDO_DESTINO", anterior);
            }
        }
        ValidaPedidoDestino();
    } else {
        ValidarRecepcaoFisica();
    }
    q.Next();
    cxGrid2Level1NotasFat->SetFocusedColumn(coluna);
}

bool TF_eDocCancelamento::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cxGrid2Level1NotasFat->Site() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Covers the main and the keypad Enter. Returning true keeps the key from the grid, which
        // could otherwise act on it after cxGrid2Enter has already moved the row.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Guard(this, [this] { cxGrid2Enter(); });
            return true;
        }
    }
    return TCF_eDocCancelamento::eventFilter(watched, event);
}

// --- lookups -----------------------------------------------------------------------

QString TF_eDocCancelamento::pesquisaRecepcao()
{
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT R.ID_RECEPCAO_PRODUTO \"Nº Recepção Física\", R.DATA_RECEPCAO \"Data Recepção\"\n") +
            QLatin1String(kRecepcoesNota),
        1, 1, 1, pgWordSearch, QStringLiteral("1 DESC"),
        {{"EMPRESA", campo("CODIGO_EMPRESA")}, {"NOTA", campo("SEQUENCIAL_NOTA")}});
    return v.isNull() ? QString() : v.toString();
}

// Offers approved orders of the note's company that are on a load and have no item tied to a box.
// The list does not exclude the origin order, a shipped load or composition products, so a chosen
// order still has to go through the checks.
QString TF_eDocCancelamento::pesquisaPedidoDestino()
{
    const QVariant v = F_PesquisaGlobal5->Open(
        "SELECT P.SEQUENCIAL_PEDIDO \"Nº Pedido Destino\", P.CODIGO_CLIENTE \"Cliente\", E.FANTASIA \"Nome Fantasia\",\n"
        "       P.DATA_EMISSAO \"Data Emissao\"\n"
        "  FROM ORVIK_VEN.PEDIDO P\n"
        "  LEFT JOIN ORVIK_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE\n"
        "  LEFT JOIN ORVIK_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
        " WHERE P.SITUACAO = 'A'\n"
        "   AND P.SEQUENCIAL_ROMANEIO IS NOT NULL\n"
        "   AND P.CODIGO_EMPRESA = :EMPRESA\n"
        "   AND NOT EXISTS (SELECT 1 FROM ORVIK_VEN.ITEM_PEDIDO IP\n"
        "                     JOIN ORVIK_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO\n"
        "                    WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)",
        1, 1, 1, pgWordSearch, QStringLiteral("1 DESC"), {{"EMPRESA", campo("CODIGO_EMPRESA")}});
    return v.isNull() ? QString() : v.toString();
}

void TF_eDocCancelamento::btnPesquisaRecepcaoClick(QObject *)
{
    edtRecepcaoFisica->setFocus();
    const QString valor = pesquisaRecepcao();
    if (valor.isEmpty())
        return;
    edtRecepcaoFisica->setText(valor);
    // setText() does not move the focus away, so the exit check is called directly to validate the
    // chosen number at once.
    edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

void TF_eDocCancelamento::btnPesquisaPedidoDestinoClick(QObject *)
{
    edtPedidoDestino->setFocus();
    const QString valor = pesquisaPedidoDestino();
    if (valor.isEmpty())
        return;
    edtPedidoDestino->setText(valor);
    edtPedidoDestinoExit(edtPedidoDestino);
}

// The value is stored with gravaCampo, and the change of ID_RECEPCAO_PRODUTO then reaches the
// OnDataChange handler set in the constructor, which validates it under "D".
void TF_eDocCancelamento::colRecepcaoFisicaButtonClick()
{
    if (vRecepcaoAutomatica || !notasAbertas() || Manager.Q_NFeSelecionada->IsEmpty())
        return;
    const QString valor = pesquisaRecepcao();
    if (!valor.isEmpty())
        gravaCampo("ID_RECEPCAO_PRODUTO", valor.toLongLong());
}

// Only stores the chosen order in the row; cxGrid2Enter validates it and undoes an earlier
// transfer when Enter is pressed on the column.
void TF_eDocCancelamento::colPedidoDestinoButtonClick()
{
    if (!notasAbertas() || Manager.Q_NFeSelecionada->IsEmpty())
        return;
    const QString valor = pesquisaPedidoDestino();
    if (!valor.isEmpty())
        gravaCampo("SEQUENCIAL_PEDIDO_DESTINO", valor.toLongLong());
}

// --- confirm, leave, close -----------------------------------------------------------

void TF_eDocCancelamento::B_OKClick(QObject *)
{
    validaJustificativa(MemoJustificativaCancelamento->Text());
    if (vNotaFaturamento) {
        const bool desistencia = rdbDesistenciaVenda->isChecked();
        if (!desistencia && !rdbNovoFaturamento->isChecked()) {
            MessageDlg(tr("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!"), MsgDlgType::mtWarning,
                       mbOK);
            Abort();
        }
        // Each filtered row must have the value its reason asks for: under "D" a reception, if the
        // company requires one, under "N" a destination order. The loop stops at the first gap
        // with the cursor on that note, so the user sees which one to fill in.
        if (modoGrade() && visivel(PanelGrid)) {
            Query &q = *Manager.Q_NFeSelecionada;
            m_percorrendo = true;
            for (q.First(); !q.Eof(); q.Next()) {
                const QString numero = q.FieldByName("NUMERO_DOCUMENTO").AsString();
                QString falta;
                if (desistencia && vExigeRecepcaoFisicaDesistencia && q.FieldByName("ID_RECEPCAO_PRODUTO").AsFloat() == 0)
                    falta = tr("ATENÇÃO!") + QLatin1Char('\n') +
                            tr("Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                               "encerrada para Documento Nº %1,")
                                .arg(numero) +
                            QLatin1Char('\n') + tr(" e a mesma se encontra sem preenchimento! Por favor, verifique!");
                else if (!desistencia && q.FieldByName("SEQUENCIAL_PEDIDO_DESTINO").AsFloat() == 0)
                    falta = tr("ATENÇÃO!") + QLatin1Char('\n') +
                            tr("Para o motivo \"Novo Faturamento\" é obrigatório informar um Pedido de Destino para "
                               "Documento Nº %1,")
                                .arg(numero) +
                            QLatin1Char('\n') + tr(" e o mesmo se encontra sem preenchimento! Por favor, verifique!");
                if (!falta.isEmpty()) {
                    // Reset before the message, because Abort() leaves the loop without reaching
                    // the reset after it and the reception check in OnDataChange would stay
                    // switched off.
                    m_percorrendo = false;
                    MessageDlg(falta, MsgDlgType::mtWarning, mbOK);
                    Abort();
                }
            }
            m_percorrendo = false;
        } else if (desistencia && vExistePedidoItensLeitor && vExigeRecepcaoFisicaDesistencia &&
                   edtRecepcaoFisica->text().trimmed().isEmpty()) {
            MessageDlg(tr("ATENÇÃO! Para o motivo \"Desistência da Venda\" é obrigatório informar uma Recepção Física "
                          "encerrada e a mesma se encontra sem preenchimento! Por favor, verifique!"),
                       MsgDlgType::mtWarning, mbOK);
            edtRecepcaoFisica->setFocus();
            Abort();
        } else if (!desistencia && edtPedidoDestino->text().trimmed().isEmpty()) {
            MessageDlg(tr("ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido de Destino e o "
                          "mesmo se encontra sem preenchimento! Por favor, verifique!"),
                       MsgDlgType::mtWarning, mbOK);
            edtPedidoDestino->setFocus();
            Abort();
        }
        if (!TransferenciaConcluida())
            Abort();
    }
    // The filter has to stay on through the row checks above and come off before the manager is
    // called, so that the manager finds all the selected notes again and not just those with
    // reader items.
    removeFiltro();
    if (Manager.utilizaNFe)
        imprime = 0;
    ColetaDadosCancelamento();
    if (Manager.dadosCancelamento)
        Manager.dadosCancelamento(MemoJustificativaCancelamento->Text().trimmed(), vMotivoCancelamento, imprime,
                                  vRecepcaoFisica, vPedidoDestino, true);
    // Must be set before the dialog ends: FormClose and DesfazerTransferencias read it, and with
    // false the boxes just transferred would be moved back.
    vConfirma = true;
    done(mrOk);
}

// Leaves without confirming. The manager still receives the typed values, but the final false,
// against the true of B_OKClick, marks them as not confirmed, and the justification goes untrimmed
// and unchecked. vConfirma is not set, so closing goes through the undo in FormClose.
void TF_eDocCancelamento::B_SairClick(QObject *)
{
    ColetaDadosCancelamento();
    if (Manager.dadosCancelamento)
        Manager.dadosCancelamento(MemoJustificativaCancelamento->Text(), vMotivoCancelamento, 0, vRecepcaoFisica,
                                  vPedidoDestino, false);
    removeFiltro();
    Close();
}

void TF_eDocCancelamento::FormClose(QObject *Sender, TCloseAction &Action)
{
    TCF_eDocCancelamento::FormClose(Sender, Action);
    // An unconfirmed dialog may close only after its transfers are undone. If that fails, caNone
    // keeps it open, since closing would leave boxes in the destination order of a cancellation
    // that did not happen.
    if (!vConfirma && !DesfazerTransferencias())
        Action = caNone;
}

void TF_eDocCancelamento::FormDestroy(QObject *Sender)
{
    // The manager's selected notes never stay filtered by the dialog.
    removeFiltro();
    // Detached after the filter is removed and before the base class tears the form down, so the
    // dialog's controls no longer follow the manager's query.
    DS_NFeSelecionada->SetDataSet(nullptr);
    TCF_eDocCancelamento::FormDestroy(Sender);
}
