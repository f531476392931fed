/*
 * Runs message, input, file and print dialogs through one sequence. The caller fills a
 * ShownMessage with the default result, answerFor picks the answer from the script, the default or
 * a real Qt dialog, and the caller then writes the outcome into the entry and records it if a
 * script is alive. The Qt calls sit in the lambdas handed to answerFor, so a scripted or
 * unattended run builds no dialog. The live script is a shared pointer set and restored by
 * MessageScript, so nested scripts must be destroyed in reverse order of creation.
 */
#include "framework/ui/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QtAlgorithms>
#include <QCoreApplication>
#include <QDebug>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpacerItem>
#include <utility>

namespace orvik {

namespace {

// Gives the free functions here a tr() whose translation context is Messages.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// The innermost live script, or null when there is none; not owned.
MessageScript *g_script = nullptr;

using Kind = ShownMessage::Kind;

struct ButtonInfo {
    MsgDlgBtn button;
    int result;
};

// Order in which the buttons appear in every message dialog.
constexpr ButtonInfo kButtons[] = {
    {mbYes, mrYes},           {mbNo, mrNo},         {mbOK, mrOk},        {mbCancel, mrCancel},
    {mbAbort, mrAbort},       {mbRetry, mrRetry},   {mbIgnore, mrIgnore}, {mbAll, mrAll},
    {mbNoToAll, mrNoToAll},   {mbYesToAll, mrYesToAll}, {mbHelp, mrHelp}, {mbClose, mrClose},
};

// Expects a single button: a combination of bits matches no case and gives an empty string. The
// letters marked with & all differ, so buttons sharing a box do not compete for the same Alt key;
// mbNo takes N and mbNoToAll takes ã.
QString buttonText(MsgDlgBtn b)
{
    switch (b) {
    case mbYes: return Texts::tr("&Sim");
    case mbNo: return Texts::tr("&Não");
    case mbOK: return Texts::tr("OK");
    case mbCancel: return Texts::tr("Cancelar");
    case mbAbort: return Texts::tr("&Abortar");
    case mbRetry: return Texts::tr("&Repetir");
    case mbIgnore: return Texts::tr("&Ignorar");
    case mbAll: return Texts::tr("&Todos");
    case mbNoToAll: return Texts::tr("N&ão para todos");
    case mbYesToAll: return Texts::tr("Sim para t&odos");
    case mbHelp: return Texts::tr("A&juda");
    case mbClose: return Texts::tr("&Fechar");
    }
    return {};
}

QString typeCaption(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::mtWarning: return Texts::tr("Aviso");
    case MsgDlgType::mtError: return Texts::tr("Erro");
    case MsgDlgType::mtInformation: return Texts::tr("Informação");
    case MsgDlgType::mtConfirmation: return Texts::tr("Confirmação");
    case MsgDlgType::mtCustom: break;
    }
    // mtCustom has no caption of its own and shows the application's name.
    return QGuiApplication::applicationDisplayName();
}

QMessageBox::Icon typeIcon(MsgDlgType type)
{
    switch (type) {
    case MsgDlgType::mtWarning: return QMessageBox::Warning;
    case MsgDlgType::mtError: return QMessageBox::Critical;
    case MsgDlgType::mtInformation: return QMessageBox::Information;
    case MsgDlgType::mtConfirmation: return QMessageBox::Question;
    case MsgDlgType::mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

// The default when the caller names none. The order of kButtons decides, not the order in which
// the caller combined the bits: mbRetry | mbCancel gives mrCancel.
int firstResult(MsgDlgButtons buttons)
{
    for (const auto &b : kButtons)
        if (buttons & b.button)
            return b.result;
    return mrOk;
}

// Button bits and modal results are different numbers: mbYes is 1 while mrYes is 6. A value that
// is not exactly one known button gives mrNone.
int resultOf(MsgDlgBtn button)
{
    for (const auto &b : kButtons)
        if (b.button == button)
            return b.result;
    return mrNone;
}

// The result of closing the box without a button (Esc or the title bar).
int escapeResult(MsgDlgButtons buttons)
{
    // The tests run from the most to the least specific way out: mbYesNoCancel gives mrCancel,
    // mbYesNo gives mrNo.
    if (buttons & mbCancel)
        return mrCancel;
    if (buttons & mbNo)
        return mrNo;
    if (buttons & mbClose)
        return mrClose;
    // Compared whole, not as a bit: only a lone OK makes closing count as mrOk, while mbOK |
    // mbHelp falls through to mrCancel.
    if (buttons == mbOK)
        return mrOk;
    // May name a result that no button has: for mbAbortRetryIgnore showBox then finds no match and
    // sets no escape button.
    return mrCancel;
}

// Null when no window of the application is active; the dialog then has no parent.
QWidget *dialogParent() { return QApplication::activeWindow(); }

// Shows a real box and returns the modal result of the button pressed. The check box appears only
// when both checkText and checked are given, and height can only enlarge the box, never shrink it.
int showBox(const QString &caption, const QString &text, QMessageBox::Icon icon, MsgDlgButtons buttons,
            int defaultResult, const QString *checkText = nullptr, bool *checked = nullptr, int height = 0)
{
    if (buttons == 0)
        buttons = mbOK;
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, dialogParent());
    // Otherwise Qt guesses the format, and a message containing something like <b> would be drawn
    // as rich text and lose its tags.
    box.setTextFormat(Qt::PlainText);
    QCheckBox *check = nullptr;
    if (checkText && checked) {
        check = new QCheckBox(*checkText);   // the box owns it
        check->setChecked(*checked);
        box.setCheckBox(check);
    }
    // The box sizes itself to its contents: room below them makes up the height asked.
    if (auto *grade = qobject_cast<QGridLayout *>(box.layout()); grade && height > box.sizeHint().height())
        grade->addItem(new QSpacerItem(0, height - box.sizeHint().height(), QSizePolicy::Minimum, QSizePolicy::Fixed),
                       grade->rowCount(), 0, 1, grade->columnCount());
    // These are custom buttons, so the return value of exec() does not give their modal result;
    // the pointer of the clicked one is looked up here instead.
    std::vector<std::pair<QAbstractButton *, int>> map;
    for (const auto &b : kButtons) {
        if (!(buttons & b.button))
            continue;
        // One role for all the buttons keeps them in the order they are added; with mixed roles Qt
        // would arrange them by the platform's convention.
        QPushButton *pb = box.addButton(buttonText(b.button), QMessageBox::ActionRole);
        map.emplace_back(pb, b.result);
        if (b.result == defaultResult)
            box.setDefaultButton(pb);
    }
    const int esc = escapeResult(buttons);
    for (auto &[btn, r] : map)
        if (r == esc)
            box.setEscapeButton(btn);
    box.exec();
    if (check)
        *checked = check->isChecked();
    for (auto &[btn, r] : map)
        if (box.clickedButton() == btn)
            return r;
    // Reached when the clicked button is none of those in the map.
    return esc;
}

// How an unanswered dialog is named in a test failure.
QString describe(const ShownMessage &m)
{
    // Indexed by the value of ShownMessage::Kind, so it must have one name for each enumerator in
    // the same order; a kind added without its name would read past the end.
    static const char *const kinds[] = {"MessageDlg", "ShowMessage", "MessageBox", "InputQuery",
                                        "InputBox", "OpenFile", "SaveFile", "OpenFiles",
                                        "SelectDirectory", "PrinterSetup", "PrintDialog"};
    QString d = QString::fromLatin1(kinds[int(m.kind)]);
    if (!m.caption.isEmpty())
        d += QStringLiteral(" \"") + m.caption + u'"';
    if (!m.text.isEmpty())
        d += QStringLiteral(": ") + m.text;
    return d;
}

// A dialog whose default answer is a choice (a question, an input, a file or
// print dialog), as opposed to a notice whose only button is OK.
bool offersChoice(const ShownMessage &m)
{
    switch (m.kind) {
    case ShownMessage::Kind::ShowMessage:
        return false;
    case ShownMessage::Kind::MessageDlg:
        // Counts the bits set: mbOK alone is a notice, mbYesNo has two and is a choice. The
        // callers have already turned an empty set into mbOK.
        return qPopulationCount(quint32(m.buttons)) > 1;
    case ShownMessage::Kind::MessageBox:
        // Only the low four bits choose the buttons, so MB_ICONERROR alone (0x10) is still a
        // notice.
        return (m.flags & 0xF) != MB_OK;
    default:
        return true;
    }
}

// Answer for a dialog: scripted, the default when nobody can answer, or the
// real one shown by `show`.
template <typename Show>
MessageScript::Answer answerFor(ShownMessage &m, Show &&show)
{
    // A script comes first, even in an unattended run. Recording is left to the caller, since only
    // it knows the final result and value.
    if (g_script)
        return g_script->take(m);
    if (Unattended()) {
        qWarning().noquote() << "unattended dialog, default taken:" << m.caption << "-" << m.text;
        ReportUnanswered(describe(m));
        // The caller must have put the default in m.result before calling.
        MessageScript::Answer a{m.result};
        // Tests null, not empty: a null value means the dialog has no text to give, while an empty
        // one is still a valid answer.
        if (!m.value.isNull())
            a.text = m.value;
        return a;
    }
    return show();
}

// Works with or without the dot: "lista" with "pdf" or ".pdf" becomes "lista.pdf". Whatever
// follows the last dot counts as a suffix, so "lista.v2" stays as it is.
void addDefaultSuffix(QString &name, const QString &ext)
{
    if (!name.isEmpty() && !ext.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += (ext.startsWith('.') ? QString() : QStringLiteral(".")) + ext;
}

// On entry value is the suggested name, on success the chosen one; when the result is false it is
// left untouched.
bool fileDialog(Kind kind, QString &value, const FileDialogOptions &o)
{
    ShownMessage m{kind, o.title, o.title};
    m.result = mrCancel;   // a file dialog left unanswered is cancelled
    m.value = value;
    const auto a = answerFor(m, [&] {
        MessageScript::Answer r;
        QString chosen;
        // A relative name is placed under the initial folder: "a.pdf" with "/tmp" starts at
        // "/tmp/a.pdf". An absolute name ignores the folder, and an empty one starts in the folder
        // itself.
        const QString start = value.isEmpty() ? o.initialDir
                              : (o.initialDir.isEmpty() || QFileInfo(value).isAbsolute())
                                  ? value
                                  : o.initialDir + '/' + value;
        switch (kind) {
        case Kind::OpenFile:
            chosen = QFileDialog::getOpenFileName(dialogParent(), o.title, start, o.filter);
            break;
        case Kind::SaveFile:
            chosen = QFileDialog::getSaveFileName(dialogParent(), o.title, start, o.filter, nullptr,
                                                  QFileDialog::DontConfirmOverwrite);  // callers ask themselves
            break;
        case Kind::OpenFiles:
            // Several names travel as one string joined by line breaks; OpenFileNames splits them
            // again.
            chosen = QFileDialog::getOpenFileNames(dialogParent(), o.title, start, o.filter).join('\n');
            break;
        default:
            chosen = QFileDialog::getExistingDirectory(dialogParent(), o.title, start);
            break;
        }
        r.result = chosen.isEmpty() ? mrCancel : mrOk;
        if (!chosen.isEmpty())
            r.text = chosen;
        return r;
    });
    // Accepting is not enough, there must also be a name. A scripted mrOk without text accepts the
    // initial name, and counts as cancelled if that is empty.
    const bool ok = a.result == mrOk && !a.text.value_or(value).isEmpty();
    QString chosen = a.text.value_or(value);
    // Done after the answer is in, so a scripted name gets the extension too: "a" with "pdf" is
    // recorded and returned as "a.pdf".
    if (ok && kind == Kind::SaveFile)
        addDefaultSuffix(chosen, o.defaultExt);
    // The entry now holds what the function returns, 1 or 0, in place of the modal result used as
    // default.
    m.result = ok ? 1 : 0;
    m.value = ok ? chosen : QString();
    if (g_script)
        g_script->record(m);
    if (ok)
        value = chosen;
    return ok;
}

// With a null printer no dialog opens and the answer is a cancel. A scripted answer leaves the
// printer's settings as they were.
bool printDialog(Kind kind, QPrinter *printer)
{
    ShownMessage m{kind};
    m.result = mrCancel;
    const auto a = answerFor(m, [&] {
        MessageScript::Answer r;
        bool accepted = false;
        if (printer && kind == Kind::PrinterSetup) {
            QPageSetupDialog dlg(printer, dialogParent());
            accepted = dlg.exec() == QDialog::Accepted;
        } else if (printer) {
            QPrintDialog dlg(printer, dialogParent());
            accepted = dlg.exec() == QDialog::Accepted;
        }
        r.result = accepted ? mrOk : mrCancel;
        return r;
    });
    const bool ok = a.result == mrOk;
    m.result = ok ? 1 : 0;
    if (g_script)
        g_script->record(m);
    return ok;
}

} // namespace

// Read from the environment on each call. The variable must hold a nonzero integer: "0" or a word
// counts as not set.
bool Unattended() { return qEnvironmentVariableIntValue("ORVIK_UNATTENDED") != 0; }

namespace {
// A static inside a function is built on first use, so a handler can be installed during static
// initialisation of another unit.
std::function<void(const QString &)> &unansweredHandler()
{
    static std::function<void(const QString &)> h;
    return h;
}
} // namespace

void SetUnansweredHandler(std::function<void(const QString &what)> handler)
{
    unansweredHandler() = std::move(handler);
}

// Refers to the installed handler itself, so a caller that means to restore it later must copy it
// before setting another.
const std::function<void(const QString &what)> &UnansweredHandler() { return unansweredHandler(); }

// Does nothing when no handler is installed.
void ReportUnanswered(const QString &what)
{
    if (unansweredHandler())
        unansweredHandler()(what);
}

// ---- MessageScript ----

MessageScript::MessageScript() : m_previous(g_script) { g_script = this; }
// Puts the enclosing script back. While a nested script lives, the outer one neither answers nor
// records.
MessageScript::~MessageScript() { g_script = m_previous; }
MessageScript *MessageScript::current() { return g_script; }

// Carries no text, so for an input query or file dialog mrOk accepts the initial value.
MessageScript &MessageScript::answer(int result)
{
    m_answers.push_back({result, std::nullopt, true});
    return *this;
}

MessageScript &MessageScript::answerText(const QString &value)
{
    m_answers.push_back({mrOk, value, true});
    return *this;
}

// The state reaches the caller's variable through MessageDlgCheck; the other dialogs ignore it.
MessageScript &MessageScript::answerCheck(int result, bool checked)
{
    m_answers.push_back({result, std::nullopt, true, checked});
    return *this;
}

MessageScript &MessageScript::cancelText()
{
    m_answers.push_back({mrCancel, std::nullopt, true});
    return *this;
}

MessageScript &MessageScript::answerPrint(bool accepted)
{
    m_answers.push_back({accepted ? int(mrOk) : int(mrCancel), std::nullopt, true});
    return *this;
}

QStringList MessageScript::texts() const
{
    QStringList out;
    for (const auto &m : m_shown)
        out << m.text;
    return out;
}

// Tries the queue, then the responder, then the default held in the entry. The queue does not
// check the kind of dialog, so answers must be queued in the order the dialogs appear, notices
// included.
MessageScript::Answer MessageScript::take(const ShownMessage &m)
{
    if (!m_answers.empty()) {
        Answer a = std::exchange(m_answers.front(), Answer{});
        m_answers.pop_front();
        return a;
    }
    // The responder gives only a result, no text: an accepted input keeps its initial value.
    if (responder)
        if (auto r = responder(m))
            return {*r, std::nullopt, true};
    // Counts notices as well, and dialogs covered by answerDefaults(), though neither is reported.
    ++m_defaulted;
    // A notice is answered by being read; a choice left to its default is a
    // guess the test did not script.
    if (!m_answersDefaults && offersChoice(m))
        ReportUnanswered(describe(m));
    Answer a{m.result, std::nullopt, false};
    if (!m.value.isNull())
        a.text = m.value;
    return a;
}

// ---- message boxes ----

int MessageDlg(const QString &msg, MsgDlgType type, MsgDlgButtons buttons, int helpCtx)
{
    // A zero button stands for no preference and leaves the choice to firstResult.
    return MessageDlg(msg, type, buttons, helpCtx, MsgDlgBtn(0));
}

int MessageDlg(const QString &msg, MsgDlgType type, MsgDlgButtons buttons, int, MsgDlgBtn defaultButton)
{
    // Done before the entry is filled, so that the record and offersChoice see mbOK instead of an
    // empty set.
    if (buttons == 0)
        buttons = mbOK;
    // A default button that is not among those shown is ignored: mbCancel with mbYesNo falls back
    // to mrYes.
    const int def = (defaultButton && (buttons & defaultButton)) ? resultOf(defaultButton) : firstResult(buttons);
    ShownMessage m{Kind::MessageDlg, msg, typeCaption(type), type, buttons};
    m.result = def;
    const auto a = answerFor(m, [&] {
        return MessageScript::Answer{showBox(m.caption, msg, typeIcon(type), buttons, def)};
    });
    m.result = a.result;
    if (g_script)
        g_script->record(m);
    return a.result;
}

int MessageDlgCheck(const QString &msg, const QString &caption, MsgDlgType type, MsgDlgButtons buttons,
                    const QString &checkBox, bool &checked, int height)
{
    if (buttons == 0)
        buttons = mbOK;
    const int def = firstResult(buttons);
    ShownMessage m{Kind::MessageDlg, msg, caption, type, buttons};
    m.result = def;
    m.checkBox = checkBox;
    m.checked = checked;
    const auto a = answerFor(m, [&] {
        // The dialog works on a copy; the caller's variable is written in one place below, for
        // real and scripted answers alike.
        bool estado = checked;
        MessageScript::Answer r{showBox(caption, msg, typeIcon(type), buttons, def, &checkBox, &estado, height)};
        r.checked = estado;
        return r;
    });
    // An answer without a state, as queued by answer(), leaves the variable as it was.
    if (a.checked)
        checked = *a.checked;
    m.result = a.result;
    m.checked = checked;
    if (g_script)
        g_script->record(m);
    return a.result;
}

// Returns nothing, yet takes a queued answer from a script like the other dialogs.
void ShowMessage(const QString &msg)
{
    ShownMessage m{Kind::ShowMessage, msg, QGuiApplication::applicationDisplayName(),
                   MsgDlgType::mtCustom, mbOK};
    m.result = mrOk;
    const auto a = answerFor(m, [&] {
        return MessageScript::Answer{showBox(m.caption, msg, QMessageBox::NoIcon, mbOK, mrOk)};
    });
    m.result = a.result;
    if (g_script)
        g_script->record(m);
}

// Splits flags by hex digit: the lowest picks the buttons, the next the icon, the third the
// default button. MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 is 0x124: Yes and No, the question
// icon, and index 1, which makes mrNo the default. An unknown button set shows OK alone.
int MessageBox(const QString &text, const QString &caption, int flags)
{
    MsgDlgButtons buttons = mbOK;
    switch (flags & 0xF) {
    case MB_OKCANCEL: buttons = mbOK | mbCancel; break;
    case MB_ABORTRETRYIGNORE: buttons = mbAbortRetryIgnore; break;
    case MB_YESNOCANCEL: buttons = mbYesNoCancel; break;
    case MB_YESNO: buttons = mbYesNo; break;
    case MB_RETRYCANCEL: buttons = mbRetry | mbCancel; break;
    default: break;
    }
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (flags & 0xF0) {
    case MB_ICONERROR: icon = QMessageBox::Critical; break;
    case MB_ICONQUESTION: icon = QMessageBox::Question; break;
    case MB_ICONWARNING: icon = QMessageBox::Warning; break;
    case MB_ICONINFORMATION: icon = QMessageBox::Information; break;
    default: break;
    }
    // The default button counts in the order the buttons appear.
    std::vector<int> order;
    for (const auto &b : kButtons)
        if (buttons & b.button)
            order.push_back(b.result);
    const size_t defIndex = size_t((flags & 0xF00) >> 8);
    // An index beyond the last button falls back to the first. The list is never empty, because
    // each case above sets at least one button.
    const int def = defIndex < order.size() ? order[defIndex] : order.front();
    // Modal results and ID results share their values.
    ShownMessage m{Kind::MessageBox, text, caption, MsgDlgType::mtCustom, buttons, flags};
    m.result = def;
    const auto a = answerFor(m, [&] { return MessageScript::Answer{showBox(caption, text, icon, buttons, def)}; });
    m.result = a.result;
    if (g_script)
        g_script->record(m);
    return a.result;
}

// ---- input ----

namespace {
bool inputQuery(Kind kind, const QString &caption, const QString &prompt, QString &value)
{
    ShownMessage m{kind, prompt, caption};
    m.result = mrOk;
    // A null initial value becomes an empty one, so that a default answer still carries a text
    // past the isNull tests.
    m.value = value.isNull() ? QStringLiteral("") : value;
    const auto a = answerFor(m, [&] {
        bool ok = false;
        const QString v = QInputDialog::getText(dialogParent(), caption, prompt, QLineEdit::Normal, value, &ok);
        MessageScript::Answer r{ok ? int(mrOk) : int(mrCancel)};
        if (ok)
            r.text = v;
        return r;
    });
    const bool ok = a.result == mrOk;
    m.result = ok ? 1 : 0;
    // A cancelled query is recorded without a value, while the caller's own stays unchanged.
    m.value = ok ? a.text.value_or(value) : QString();
    if (g_script)
        g_script->record(m);
    if (ok)
        value = a.text.value_or(value);
    return ok;
}
} // namespace

bool InputQuery(const QString &caption, const QString &prompt, QString &value)
{
    return inputQuery(Kind::InputQuery, caption, prompt, value);
}

// The caller cannot tell a cancel from accepting the default unchanged; InputQuery makes that
// difference.
QString InputBox(const QString &caption, const QString &prompt, const QString &defaultValue)
{
    QString v = defaultValue;
    if (!inputQuery(Kind::InputBox, caption, prompt, v))
        return defaultValue;
    return v;
}

// ---- files and printing ----

bool OpenFileName(QString &fileName, const FileDialogOptions &options)
{
    return fileDialog(Kind::OpenFile, fileName, options);
}

bool SaveFileName(QString &fileName, const FileDialogOptions &options)
{
    return fileDialog(Kind::SaveFile, fileName, options);
}

bool OpenFileNames(QStringList &fileNames, const FileDialogOptions &options)
{
    QString joined = fileNames.join('\n');
    if (!fileDialog(Kind::OpenFiles, joined, options))
        return false;
    // Empty parts are dropped, so the list holds no blank names. On a cancel it is not touched.
    fileNames = joined.split('\n', Qt::SkipEmptyParts);
    return true;
}

bool SelectDirectory(QString &directory, const QString &title)
{
    FileDialogOptions o;
    o.title = title;
    return fileDialog(Kind::SelectDirectory, directory, o);
}

bool PrinterSetup(QPrinter *printer) { return printDialog(Kind::PrinterSetup, printer); }
bool PrintDialog(QPrinter *printer) { return printDialog(Kind::PrintDialog, printer); }

} // namespace orvik
