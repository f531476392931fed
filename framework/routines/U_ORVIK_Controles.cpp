// Audit log and the routines forms call around editing: switching the controls
// of a panel between editable and read-only, the record-changed test, the grid
// export and the toolbar order.
#include "framework/routines/U_ORVIK.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/ui/ComboBox.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/Edit.h"
#include "framework/ui/MaskEdit.h"
#include "framework/ui/Memo.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Messages.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/ToolBar.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <tuple>
#include <typeinfo>

using namespace orvik;

bool GradeEntradaCriada = false;

namespace {

QString tr(const char *text) { return QCoreApplication::translate("U_ORVIK_Controles", text); }

ExportadorGrade &exportador()
{
    static ExportadorGrade e;
    return e;
}

template <class T>
bool is(const QObject *o)
{
    return o->metaObject()->inherits(&T::staticMetaObject);
}

// The class itself, not a descendant (also one without a meta-object of its own).
template <class T>
bool exactly(const QObject *o)
{
    return typeid(*o) == typeid(T);
}

// The controls of the window designs that are single fields (their own child
// widgets are parts of them, not controls of the container).
bool isField(const QWidget *w)
{
    return is<QLineEdit>(w) || is<QPlainTextEdit>(w) || is<QTextEdit>(w) || is<QAbstractSpinBox>(w)
        || is<QComboBox>(w) || is<QAbstractButton>(w) || is<TRadioGroup>(w) || is<QAbstractItemView>(w)
        || is<TcxGrid>(w);
}

// The controls directly inside `container`, in creation order.
QList<QWidget *> controlsOf(QWidget *container)
{
    QList<QWidget *> out;
    if (isField(container))
        return out;
    if (auto *scroll = qobject_cast<QScrollArea *>(container)) {
        if (scroll->widget())
            out << scroll->widget();
        return out;
    }
    for (QObject *c : container->children())
        if (auto *w = qobject_cast<QWidget *>(c); w && !w->isWindow())
            out << w;
    return out;
}

// The single-line edits that are not edits of the designs' TEdit kind.
bool isOtherLineEdit(const QWidget *w)
{
    return is<TcxDateEdit>(w) || is<TNumEdit>(w);
}

bool isCustomEdit(const QWidget *w)
{
    return is<QLineEdit>(w) || is<QPlainTextEdit>(w) || is<QTextEdit>(w) || is<QAbstractSpinBox>(w);
}

QString textOf(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

} // namespace

void GravaLogAuditoria(const QString &Observacao, const QString &Acao, const QString &Formulario)
{
    // A transaction that already failed refuses every statement: the audit row
    // is skipped so that the error being handled stays the one reported.
    if (Database *db = Database::Find(QStringLiteral("Data_Base")); db && db->TransactionFailed())
        return;
    const QVariant ativa = RetornaConfiguracao("ativa_log_auditoria");
    bool numero = false;
    const double valor = ativa.toDouble(&numero);
    if (ativa.isNull() || !numero || valor != 0)
        return;
    // The schema owner's own work is not audited (role names fold to lower case here).
    if (RetornaUsuarioBanco().toUpper() == QLatin1String("ORVIK") || !GradeEntradaCriada)
        return;
    Query q;
    q.SQL.Add("SELECT orvik.grava_log_orvik(:form, :action, :log) FROM DUAL");
    q.ParamByName("form").SetAsString(Formulario);
    q.ParamByName("action").SetAsString(Acao);
    q.ParamByName("log").SetAsString(Observacao);
    q.ExecSQL();
}

bool VerificaPermissao(const QString &, const QString &)
{
    return true;
}

void HabilitaControles(QWidget *Container, bool Habilitar)
{
    for (QWidget *c : controlsOf(Container)) {
        if (!controlsOf(c).isEmpty())
            HabilitaControles(c, Habilitar);
        if (is<TDBEdit>(c) || (is<QLineEdit>(c) && !isOtherLineEdit(c))) {
            static_cast<QLineEdit *>(c)->setReadOnly(!Habilitar);
        } else if (is<TDBNumEdit>(c)) {
            // A data-aware calculator edit is none of the kinds below.
        } else if (isCustomEdit(c) || is<QPushButton>(c) || is<SpeedButton>(c) || is<TRadioGroup>(c)
                   || is<QCheckBox>(c) || is<TDBLookupComboBox>(c) || is<TComboBox>(c) || is<TcxGrid>(c)) {
            c->setEnabled(Habilitar);
        }
    }
}

void HabilitaControlesEdicao(QWidget *Container, int Habilitar)
{
    for (QWidget *c : controlsOf(Container)) {
        // A container of one control counts as a field itself.
        if (controlsOf(c).size() > 1) {
            HabilitaControlesEdicao(c, Habilitar);
            continue;
        }
        if (is<TcxDBRadioGroup>(c)) {
            static_cast<TcxDBRadioGroup *>(c)->setReadOnly(Habilitar == 0);
        } else if (is<TcxDBCheckBox>(c)) {
            // Not one of the kinds this routine switches.
        } else if (isCustomEdit(c) || is<TDBLookupComboBox>(c) || is<TDBComboBox>(c) || is<TComboBox>(c)) {
            HabilitaCampoEdicao(c, Habilitar);
        } else if (is<QPushButton>(c) || is<SpeedButton>(c) || is<TRadioGroup>(c) || is<QCheckBox>(c)) {
            c->setEnabled(Habilitar == 1);
        }
    }
}

void HabilitaCampoEdicao(QWidget *Controle, int Habilitar)
{
    if (!Controle)
        return;
    const bool memo = exactly<QPlainTextEdit>(Controle) || exactly<TDBMemo>(Controle) || exactly<TMemo>(Controle);
    const bool cxMemo = exactly<TcxDBMemo>(Controle);
    const bool handled = memo || cxMemo || exactly<QLineEdit>(Controle) || exactly<TEdit>(Controle)
        || exactly<TMaskEdit>(Controle) || exactly<TComboBox>(Controle) || exactly<TDBEdit>(Controle)
        || exactly<TcxDateEdit>(Controle) || exactly<TcxDBDateEdit>(Controle) || exactly<TDBLookupComboBox>(Controle)
        || exactly<TDBDateEdit>(Controle) || exactly<TDBNumEdit>(Controle) || exactly<TDBComboBox>(Controle);
    if (!handled)
        return;
    QPalette palette = Controle->palette();
    if (Habilitar != 0) {
        if (!cxMemo) {
            Controle->setEnabled(true);
            Controle->setFocusPolicy(Qt::StrongFocus);
        }
        SetControlReadOnly(Controle, false);
        palette.setColor(QPalette::Base, Qt::white);
    } else {
        SetControlReadOnly(Controle, true);
        // A memo stays in the tab order so that its text can still be scrolled.
        if (!memo)
            Controle->setFocusPolicy(Qt::ClickFocus);
        palette.setColor(QPalette::Base, QApplication::palette("QMenu").color(QPalette::Window));
    }
    Controle->setPalette(palette);
}

void HabilitaCampo(QWidget *Controle, unsigned char Habilitar)
{
    HabilitaCampoEdicao(Controle, Habilitar & 0x7F);
}

bool RegistroFoiAlterado(Query *Consulta)
{
    if (!Consulta || !Consulta->Active() || (Consulta->IsEmpty() && Consulta->State() != DataSetState::Insert))
        return false;
    const DataSetState state = Consulta->State();
    for (int i = 0; i < Consulta->FieldCount(); ++i) {
        const Field &f = Consulta->Fields(i);
        if (f.Calculated)
            continue;
        // A blob or memo whose content was changed counts in any state.
        if (f.DataType == FieldType::Blob && f.Value().toByteArray() != f.OldValue().toByteArray())
            return true;
        if (f.DataType == FieldType::Memo && textOf(f.Value()) != textOf(f.OldValue()))
            return true;
        if (state == DataSetState::Edit && textOf(f.Value()) != textOf(f.OldValue()))
            return true;
        if (state == DataSetState::Insert && !f.IsNull())
            return true;
    }
    return false;
}

QString SelecionaArquivoExportacao()
{
    QString arquivo;
    FileDialogOptions options;
    options.title = tr("Exportar dados do grid");
    options.filter = QStringLiteral("Excel XLSX (*.xlsx);;Excel XLS (*.xls)");
    options.defaultExt = QStringLiteral("xlsx");
    if (!SaveFileName(arquivo, options))
        return {};
    if (QFileInfo::exists(arquivo)
        && MessageDlg(tr("Arquivo já existe. Deseja substituí-lo?"), MsgDlgType::mtConfirmation, mbYesNo) != mrYes)
        return {};
    return arquivo;
}

void ExportaGridExcel(QObject *Grade)
{
    const QString arquivo = SelecionaArquivoExportacao();
    if (arquivo.isEmpty())
        return;
    const QString extensao = QFileInfo(arquivo).suffix().toUpper();
    if (extensao != QLatin1String("XLS") && extensao != QLatin1String("XLSX"))
        throw Error(tr("Extensão de arquivo não suportada!"));
    if (!exportador())
        throw Error(tr("Exportação de planilha indisponível."));
    exportador()(Grade, arquivo, extensao == QLatin1String("XLS"));
    MessageDlg(tr("Exportação do grid concluída."), MsgDlgType::mtInformation, mbOK);
}

void ReordenaBotoesToolBar(ToolBar *Barra)
{
    const QList<QWidget *> controls = Barra->Controls();
    int left = 0;
    for (int tag = 0; tag < controls.size(); ++tag) {
        for (QWidget *c : controls) {
            if (TagOf(c) != tag)
                continue;
            if (!c->isHidden()) {
                c->move(left, c->y());
                left += c->width();
            }
            break;
        }
    }
    Barra->Arrange();
}

namespace orvik {

void InstalaExportadorGrade(ExportadorGrade e) { exportador() = std::move(e); }

namespace {
// Runs `f` on `control` as the first of the classes with a read-only state
// of their own; false when it is none of them.
template <class F>
bool comSomenteLeitura(QWidget *control, F &&f)
{
    return [&]<class... T>(std::tuple<T...> *) {
        return ((qobject_cast<T *>(control) && (f(qobject_cast<T *>(control)), true)) || ...);
    }(static_cast<std::tuple<QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox, TDBCheckBox, TRadioGroup,
                             TDBComboBox, TComboBox, TDBLookupComboBox, DataGridBase> *>(nullptr));
}
} // namespace

bool ControlReadOnly(const QWidget *control)
{
    bool readOnly = false;
    if (control)
        comSomenteLeitura(const_cast<QWidget *>(control), [&](auto *w) { readOnly = w->isReadOnly(); });
    return readOnly;
}

void SetControlReadOnly(QWidget *control, bool readOnly)
{
    if (control)
        comSomenteLeitura(control, [&](auto *w) { w->setReadOnly(readOnly); });
}

} // namespace orvik
