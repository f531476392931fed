#pragma once
// The messages service: every message box, confirmation, input query, file and
// print dialog of the libraries goes through these functions. In production
// they show Qt dialogs; while a MessageScript is alive they show nothing, take
// their answers from the script and record every text shown.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace orvik {

// Modal results, as the forms compare them (also returned by ShowModal).
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14,
};

enum class MsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of MessageDlg, combined with |.
enum MsgDlgBtn : unsigned {
    mbYes = 1u << 0,
    mbNo = 1u << 1,
    mbOK = 1u << 2,
    mbCancel = 1u << 3,
    mbAbort = 1u << 4,
    mbRetry = 1u << 5,
    mbIgnore = 1u << 6,
    mbAll = 1u << 7,
    mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9,
    mbHelp = 1u << 10,
    mbClose = 1u << 11,
};
using MsgDlgButtons = unsigned;
constexpr MsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr MsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr MsgDlgButtons mbOKCancel = mbOK | mbCancel;
constexpr MsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// Flags and results of the application message box (caption, text, flags).
enum MessageBoxFlag : int {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_ICONERROR = 0x10,
    MB_ICONHAND = 0x10,
    MB_ICONSTOP = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONEXCLAMATION = 0x30,
    MB_ICONINFORMATION = 0x40,
    MB_ICONASTERISK = 0x40,
    MB_DEFBUTTON1 = 0x000,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
};
enum MessageBoxResult : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// Message dialog: returns the modal result of the button pressed.
int MessageDlg(const QString &msg, MsgDlgType type, MsgDlgButtons buttons, int helpCtx = 0);
// Same, with the button that has the focus (otherwise the first one).
int MessageDlg(const QString &msg, MsgDlgType type, MsgDlgButtons buttons, int helpCtx, MsgDlgBtn defaultButton);
// A question with a check box under its text, under its own caption: `checked`
// is the box's state when shown and receives the state it is left in (kept as
// it was when the dialog is closed without a button); `height` is the
// dialog's least height in pixels (0: its natural one). Returns the modal
// result of the button pressed.
int MessageDlgCheck(const QString &msg, const QString &caption, MsgDlgType type, MsgDlgButtons buttons,
                    const QString &checkBox, bool &checked, int height = 0);
// Information with a single OK button, under the application's title.
void ShowMessage(const QString &msg);
// The application's message box: text, caption and MB_ flags; returns an ID result.
int MessageBox(const QString &text, const QString &caption, int flags = MB_OK);

// Asks for a text; `value` is the initial text and receives the answer.
// Returns false (and leaves `value`) when the user cancels.
bool InputQuery(const QString &caption, const QString &prompt, QString &value);
// Asks for a text; returns `defaultValue` when the user cancels.
QString InputBox(const QString &caption, const QString &prompt, const QString &defaultValue);

struct FileDialogOptions {
    QString title;
    QString filter;        // Qt form: "PDF (*.pdf);;Todos (*)"
    QString defaultExt;    // added when the chosen name has no suffix
    QString initialDir;
};
// Open and save dialogs: `fileName` is the initial name and receives the chosen one.
bool OpenFileName(QString &fileName, const FileDialogOptions &options = {});
bool SaveFileName(QString &fileName, const FileDialogOptions &options = {});
// Several files at once.
bool OpenFileNames(QStringList &fileNames, const FileDialogOptions &options = {});
// Folder choice.
bool SelectDirectory(QString &directory, const QString &title = {});

// Printer setup (page and printer) and print dialog over the given printer.
bool PrinterSetup(QPrinter *printer);
bool PrintDialog(QPrinter *printer);

// True when ORVIK_UNATTENDED is set (test runs): with no script, dialogs take
// their default and windows shown by ShowModal close with mrCancel at once,
// each noted on stderr, instead of waiting for a user who is not there.
bool Unattended();

// Told of every dialog and modal window that took its default because no
// script answered it: any dialog or window with no script alive in an
// unattended run; with a MessageScript alive, a dialog that offers a choice
// (a question, an input, a file or print dialog; not a notice with OK alone)
// while the queue is empty and the responder, if any, declines; with a
// ModalScript alive, a window that finds no hook and no fallback. The test
// main installs a handler that fails the running test; an empty function
// removes it.
void SetUnansweredHandler(std::function<void(const QString &what)> handler);
const std::function<void(const QString &what)> &UnansweredHandler();
void ReportUnanswered(const QString &what);

// One entry of what was shown.
struct ShownMessage {
    enum class Kind { MessageDlg, ShowMessage, MessageBox, InputQuery, InputBox,
                      OpenFile, SaveFile, OpenFiles, SelectDirectory, PrinterSetup, PrintDialog };
    Kind kind;
    QString text{};               // message or prompt
    QString caption{};            // caption of MessageBox / InputQuery / InputBox / file dialogs
    MsgDlgType type = MsgDlgType::mtInformation;   // MessageDlg and ShowMessage
    MsgDlgButtons buttons = 0;    // MessageDlg and ShowMessage (mbOK)
    int flags = 0;                // MessageBox
    int result = 0;               // the modal result / ID returned (1 or 0 for the Boolean dialogs)
    QString value{};              // text or file name answered
    QString checkBox{};           // MessageDlgCheck: the check box's text
    bool checked = false;         // MessageDlgCheck: its state when shown, then as answered
};

// Scripted answers for tests. While an instance is alive (one at a time), no
// dialog is shown: each call takes the next queued answer, or asks the
// responder, or else takes the dialog's default (the focused button, OK for an
// input query with its initial value, cancel for file and print dialogs), and
// is recorded in shown().
class MessageScript {
public:
    MessageScript();
    ~MessageScript();
    MessageScript(const MessageScript &) = delete;
    MessageScript &operator=(const MessageScript &) = delete;

    // Next answer of a message dialog or message box: a modal result or ID result.
    MessageScript &answer(int result);
    // Next answer of an input query, input box or file/folder dialog:
    // accepted with that text (file name; several joined by '\n'), or cancelled.
    MessageScript &answerText(const QString &value);
    MessageScript &cancelText();
    // Next answer of a question with a check box: the button and the state
    // the box is left in.
    MessageScript &answerCheck(int result, bool checked);
    // Next answer of a printer setup or print dialog.
    MessageScript &answerPrint(bool accepted);

    // Called when the queue is empty; returns the answer or nullopt for the default.
    std::function<std::optional<int>(const ShownMessage &)> responder;
    // Every further dialog that finds no queued answer nor a responder's takes
    // its default as this script's answer (for tests of the defaults themselves).
    MessageScript &answerDefaults()
    {
        m_answersDefaults = true;
        return *this;
    }

    const std::vector<ShownMessage> &shown() const { return m_shown; }
    QStringList texts() const;                    // texts of every entry, in order
    const ShownMessage *last() const { return m_shown.empty() ? nullptr : &m_shown.back(); }
    int pendingAnswers() const { return int(m_answers.size()); }
    int defaultedAnswers() const { return m_defaulted; }   // dialogs that found no answer
    void clear() { m_shown.clear(); }

    static MessageScript *current();

    // Internal: takes the next answer for a dialog.
    struct Answer {
        int result = 0;
        std::optional<QString> text = std::nullopt;   // nullopt: cancelled
        bool fromScript = false;
        std::optional<bool> checked = std::nullopt;    // a check box's state; nullopt: left as shown
    };
    Answer take(const ShownMessage &m);
    void record(ShownMessage m) { m_shown.push_back(std::move(m)); }

private:
    std::deque<Answer> m_answers;
    std::vector<ShownMessage> m_shown;
    int m_defaulted = 0;
    bool m_answersDefaults = false;
    MessageScript *m_previous = nullptr;
};

} // namespace orvik
