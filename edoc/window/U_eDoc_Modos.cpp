// TF_eDoc: the manager client's window side: connection set-up, service
// status, emission modes and the mode combo.
#include "edoc/window/U_eDoc.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/Messages.h"
#include "framework/ui/RichLog.h"
#include "framework/ui/ToolBar.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>

using namespace orvik;

namespace {

// Marks an item of the mode combo that cannot be chosen.
constexpr int kDesabilitado = 1;

// An orvik::Error hands over its own QString text. Any other exception only has what(), which is
// read in the local 8-bit encoding.
QString MensagemDe(const std::exception &e)
{
    const auto *erro = dynamic_cast<const orvik::Error *>(&e);
    return erro ? erro->Message() : QString::fromLocal8Bit(e.what());
}

// The mode list while FS-DA may not be chosen: every item on a solid
// background, FS-DA in grey (on white when highlighted), the others white
// when highlighted and black otherwise.
class DesenhoModo : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Replaces the default painting completely, so only the background and the display text are
    // drawn. FS-DA is recognised by its position, row 1, and not by its text, so the order of the
    // combo's items matters here.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool destacado = option.state & QStyle::State_Selected;
        painter->save();
        painter->fillRect(option.rect, destacado ? option.palette.highlight() : option.palette.base());
        QColor cor = index.row() == 1 ? QColor(Qt::gray) : (destacado ? QColor(Qt::white) : QColor(Qt::black));
        // Covers the highlight colour filled just above, so the grey text of row 1 stays on white.
        // It must come before drawText, or it would paint over the text.
        if (index.row() == 1 && destacado)
            painter->fillRect(option.rect, Qt::white);
        painter->setPen(cor);
        painter->drawText(option.rect.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data(Qt::DisplayRole).toString());
        painter->restore();
    }
};

} // namespace

void TF_eDoc::mostrarCaixaErro(const QString &texto) { MessageBox(texto, windowTitle(), MB_OK | MB_ICONERROR); }

void TF_eDoc::configurarParametrosEDoc(const QVariant &cnpj)
{
    abrirParametros(empresaAtiva());
    const QString erro = Cliente.configurarParametrosEDoc(cnpj, vCodigoEmpresa);
    // Drops the first line of the error: "Falha\nPorta inválida" is shown as "Porta inválida".
    // Without a line break indexOf gives -1, mid(0) keeps the whole text, and nothing is lost.
    if (!erro.isEmpty())
        mostrarCaixaErro(tr("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\n") +
                         erro.mid(erro.indexOf(u'\n') + 1));
}

QString TF_eDoc::get(const QString &caminho) { return Cliente.enviar("GET", caminho); }

// The disabled button doubles as a busy mark: while it is off, a further call returns at once.
// With FS-DA or EPEC selected in the combo the manager is not asked at all.
void TF_eDoc::consultarStatusNFe()
{
    if (!somente5860() || !btnAtualizaStatus->isEnabled())
        return;
    const QString escolhido = retornaFormaEmissao().descricao.toUpper();
    if (escolhido == QLatin1String("FS-DA") || escolhido == QLatin1String("EPEC"))
        return;
    btnAtualizaStatus->setEnabled(false);
    exibirLog(tr("Consultando Status do Serviço..."), Qt::black);
    const QString resposta = Cliente.executar(orvik::edoc::OperacaoNFe::Status);
    if (verificaCertificadoVencido(resposta))
        return;
    // Runs before the index from the reply is applied, so that loading the modes cannot override
    // the selection set below.
    carregarModosNFe();
    const orvik::edoc::StatusManager status = orvik::edoc::validarStatus(resposta);
    lblAmbiente->setText(status.ambiente);
    lblScan->setText(status.scan);
    lblSefaz->setText(status.sefaz);
    // A negative index means the reply gave no mode to select, and the combo keeps its current
    // item.
    if (status.indiceModo >= 0)
        comboModo->SetItemIndex(status.indiceModo);
    // Index 0 is the one entry that hides the reason group. An empty selection, -1, shows it too.
    GroupMotivoContingencia->setVisible(comboModo->ItemIndex() != 0);
    // The mode compared here comes from the reply, while the check at the top looked at the combo,
    // so EPEC can still turn up at this point. It stops the periodic refresh, and the reply is
    // then not checked for an exception.
    if (status.modo.toUpper() != QLatin1String("EPEC")) {
        Cliente.validaException(resposta);
        TimerAtualizaStatus->start();
    } else {
        TimerAtualizaStatus->stop();
    }
    RichProgresso->Limpa();
}

// FS-DA is found by its index and the others by their text. A text that matches none of them
// leaves the defaults of TFormaEmissao. The reason is left empty in each branch because it is
// filled once for all of them at the end.
TFormaEmissao TF_eDoc::retornaFormaEmissao()
{
    TFormaEmissao forma;
    const QString texto = comboModo->Text();
    if (comboModo->ItemIndex() == 1)
        forma = {5, QStringLiteral("FS-DA"), {}};
    else if (texto == QLatin1String("SVC-AN"))
        forma = {6, QStringLiteral("SVC-AN"), {}};
    else if (texto == QLatin1String("SVC-RS"))
        forma = {7, QStringLiteral("SVC-RS"), {}};
    else if (texto == QLatin1String("EPEC"))
        forma = {4, QStringLiteral("EPEC"), {}};
    forma.MotivoContingencia = retornaMotivoContingencia();
    return forma;
}

QString TF_eDoc::retornaMotivoContingencia()
{
    // Only a chosen list entry counts as a reason. With index -1 the result is empty whatever the
    // combo displays.
    return comboMotivoContingencia->ItemIndex() < 0 ? QString() : comboMotivoContingencia->Text();
}

// Rebuilds the list from a text separated by semicolons, trimming each part and dropping blank
// ones: "Falha; ;Sem rede" gives two entries.
void TF_eDoc::carregarMotivosContingencia(const QString &texto)
{
    comboMotivoContingencia->clear();
    for (const QString &motivo : texto.split(u';')) {
        const QString limpo = motivo.trimmed();
        if (!limpo.isEmpty())
            comboMotivoContingencia->addItem(limpo);
    }
    // Leaves nothing selected, so a reason has to be picked deliberately. verificaSelecaoEnvioNFe
    // refuses a contingency send while it is empty.
    comboMotivoContingencia->SetItemIndex(-1);
}

// The database function is called through a SELECT, so Open() is what runs it. Commit is reached
// only when that succeeds; a failure is raised again with a prefix, and callers see an
// orvik::Error.
void TF_eDoc::setarFormaEmissaoNFe(int id_nota, int codigo, const QString &motivo)
{
    try {
        Database &db = *Database::Find(QStringLiteral("Data_Base"));
        Transaction t(db);
        Query q;
        q.SQL.Assign({"SELECT PKG_NOTA_FISCAL.SETARFORMAEMISSAO(:P_ID_NOTA, :P_FORMA_EMISSAO, :P_JUSTIFICATIVA)"});
        q.ParamByName("P_ID_NOTA").SetAsInteger(id_nota);
        q.ParamByName("P_FORMA_EMISSAO").SetAsInteger(codigo);
        q.ParamByName("P_JUSTIFICATIVA").SetAsString(motivo);
        q.Open();
        t.Commit();
    } catch (const std::exception &e) {
        throw orvik::Error(tr("Problemas ao setar a forma de Emissão para Contingência! ") + MensagemDe(e));
    }
}

// Reads the mode and the reason from the form at the moment of the call, so a change in the combos
// between two notes affects the second one.
void TF_eDoc::setarFormaEmissaoSelecionada(TNFe &nfe)
{
    const TFormaEmissao forma = retornaFormaEmissao();
    nfe.descricaoFormaEmissao = forma.descricao;
    setarFormaEmissaoNFe(nfe.id_nota, forma.codigo, retornaMotivoContingencia());
}

// Three modes are sent without their hyphen, and any other name goes out unchanged. The original
// spelling is kept in modo for the messages.
void TF_eDoc::alterarModoNFe(const QString &modo)
{
    QString enviado = modo;
    if (modo == QLatin1String("FS-DA"))
        enviado = QStringLiteral("FSDA");
    else if (modo == QLatin1String("SVC-AN"))
        enviado = QStringLiteral("SVCAN");
    else if (modo == QLatin1String("SVC-RS"))
        enviado = QStringLiteral("SVCRS");
    try {
        RichProgresso->Limpa();
        exibirLog(tr("Solicitando alteração de modo ..."), Qt::black);
        const QString resposta = Cliente.executar(orvik::edoc::OperacaoNFe::Modo, {enviado});
        exibirLog(tr("recuperando retorno ..."), Qt::black);
        // An error in the reply has to raise here, before validarModo, so that it reaches the
        // catch below and no success message appears.
        Cliente.validaException(resposta);
        validarModo(resposta);
        if (modo.toUpper() != QLatin1String("NORMAL")) {
            GroupMotivoContingencia->setVisible(true);
            MessageDlg(tr("Modo de Emissão alterado com sucesso para Contingência ") + modo + u'\n' +
                           tr("Informe o Motivo da Contingência."),
                       MsgDlgType::mtInformation, mbOK);
        } else {
            GroupMotivoContingencia->setVisible(false);
            MessageDlg(tr("Modo de Emissão alterado com sucesso para ") + modo, MsgDlgType::mtInformation, mbOK);
        }
    } catch (const orvik::AbortException &) {
        throw;
    } catch (const std::exception &e) {
        // The box points at the red line.
        exibirLog(MensagemDe(e), Qt::red);
        MessageDlg(tr("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\n") +
                       MensagemDe(e),
                   MsgDlgType::mtError, mbOK);
        // Asks for the real status after a failure, which can put the combo back on the mode the
        // manager is in. consultarStatusNFe does nothing when the combo stands on FS-DA or EPEC.
        consultarStatusNFe();
        return;
    }
    // Reached only after a successful change, since both catch blocks leave the method.
    HabilitarControleContingenciaEPEC(true);
}

void TF_eDoc::validarModo(const QString &retorno)
{
    // Logs what follows the first delimiter, whatever its length: with ";" as delimiter,
    // "OK;NORMAL" is logged as "NORMAL". A reply without it is logged whole.
    const QString delimitador = Cliente.delimitador();
    const int p = retorno.indexOf(delimitador);
    exibirLog((p < 0 ? retorno : retorno.mid(p + delimitador.size())).trimmed(), Qt::black);
}

void TF_eDoc::comboModoChange(QObject *)
{
    // The combo's tag remembers the last accepted index. Landing on an item marked kDesabilitado
    // goes back to that index, with signals blocked so the step back does not trigger this handler
    // again.
    const int indice = comboModo->ItemIndex();
    if (indice >= 0 && comboModo->itemData(indice).toInt() == kDesabilitado) {
        const QSignalBlocker bloqueio(comboModo);
        comboModo->SetItemIndex(TagOf(comboModo));
        return;
    }
    SetTag(comboModo, indice);
}

// The grey drawing does not stop the user from picking row 1, so the refusal happens here, when
// the list closes, by going back to row 0.
void TF_eDoc::comboModoCloseUp(QObject *)
{
    if (!vPermiteContigenciaFSDA && comboModo->ItemIndex() == 1) {
        comboModo->SetItemIndex(0);
        MessageDlg(tr("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."), MsgDlgType::mtWarning, mbOK);
        return;
    }
    if (MessageDlg(tr("Deseja realmente mudar o Modo de Transmissão?"), MsgDlgType::mtConfirmation, mbYes | mbNo) !=
        mrYes)
        return;
    alterarModoFacade();
}

// The flag is read when this runs and not while painting, so it must be called again after
// vPermiteContigenciaFSDA changes.
void TF_eDoc::aplicarEstiloCombo()
{
    if (vPermiteContigenciaFSDA) {
        comboModo->setItemDelegate(new QStyledItemDelegate(comboModo));
    } else {
        comboModo->setItemDelegate(new DesenhoModo(comboModo));
    }
}
