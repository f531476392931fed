#include "framework/ui/U_DetailGrid5.h"

#include "framework/db/Database.h"
#include "framework/db/Errors.h"
#include "framework/db/Query.h"
#include "framework/db/Transaction.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/BarrasPadrao.h"
#include "framework/ui/DBControls.h"
#include "framework/ui/GridModel.h"
#include "framework/ui/Messages.h"

#include <QMenu>
#include <QStyle>

using namespace orvik;

namespace {
bool editando(const Query *q)
{
    return q && (q->State() == DataSetState::Edit || q->State() == DataSetState::Insert);
}

// Refuses an operation the user has no right to: the message, then a silent abort.
void recusa(const QString &mensagem)
{
    MessageDlg(mensagem, MsgDlgType::mtWarning, mbOK);
    Abort();
}
// What the read-only mode makes read-only besides buttons and menu items:
// every data grid and every data-aware control that takes typed values.
bool gradeOuCampo(QWidget *w)
{
    return qobject_cast<DataGridBase *>(w) || (dynamic_cast<DBControl *>(w) && !qobject_cast<QLabel *>(w));
}
} // namespace

TF_DetailGrid5::OnCommitScope::OnCommitScope(TF_DetailGrid5 &editor, std::function<void(int)> hook)
    : m_editor(&editor)
{
    editor.OnCommit = std::move(hook);
}

TF_DetailGrid5::OnCommitScope::~OnCommitScope()
{
    if (m_editor)
        m_editor->OnCommit = nullptr;
}

TF_DetailGrid5::TF_DetailGrid5(QWidget *owner) : TF_Global_Form5(owner)
{
    KeyPreview = true;
    setWindowFlag(Qt::WindowMinimizeButtonHint);

    CriaBarraEditor(this);
    B_Grava->OnClick = [this](QObject *s) { B_GravaClick(s); };

    PopupMenu1 = CriaMenuEditor(this, "PopupMenu1");
    PopupMenu1->addSeparator()->setObjectName("N1");
    Sair1 = NewMenuItem(PopupMenu1, "Sair1", QKeySequence(Qt::Key_Escape));
    Sair1->OnClick = [this](QObject *s) { Sair1Click(s); };
    SetPopupMenu(this, PopupMenu1);

    PopupMenu2 = CriaMenuFilhos(this, "PopupMenu2", QKeySequence(Qt::Key_Insert), QKeySequence(Qt::Key_Return));

    TF_DetailGrid5::RetranslateUi();
}

void TF_DetailGrid5::RetranslateUi()
{
    TF_Global_Form5::RetranslateUi();
    TraduzBarraEditor(this);
}

void TF_DetailGrid5::LeDireitos()
{
    const DireitosUsuario direitos = LeDireitosUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
}

void TF_DetailGrid5::DesfazSomenteLeitura()
{
    if (SavedObjectsCount > 0) {
        if (!SavedObjects.empty() && SavedObjects[0].OnShow)
            SetShowHandler(SavedObjects[0].OnShow);
        for (int i = 1; i < SavedObjectsCount && i < int(SavedObjects.size()); ++i) {
            const TSavedObject &s = SavedObjects[size_t(i)];
            if (!s.SavedObject)
                continue;
            if (auto *item = qobject_cast<QAction *>(s.SavedObject.data()))
                item->setEnabled(s.Enabled);
            else if (auto *button = qobject_cast<SpeedButton *>(s.SavedObject.data()))
                button->setEnabled(s.Enabled);
            else if (auto *w = qobject_cast<QWidget *>(s.SavedObject.data()))
                SetControlReadOnly(w, s.ReadOnly);
        }
    }
    SavedObjects.clear();
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
    SomenteLeitura = false;
}

void TF_DetailGrid5::CancelaEdicao()
{
    if (editando(MainTable))
        MainTable->Cancel();
}

void TF_DetailGrid5::NovoRegistro(Query &MTable)
{
    // The insert right is the caller's to check (its button): a child list
    // inside an editor adds rows under that editor's own right.
    MainTable = &MTable;
    LeDireitos();
    DesfazSomenteLeitura();
    Novo();
    struct After {
        TF_DetailGrid5 *f;
        ~After() { f->CancelaEdicao(); }
    } after{this};
    ShowModal();
}

void TF_DetailGrid5::AlteraRegistro(Query &MTable)
{
    MainTable = &MTable;
    LeDireitos();
    if (!ShowHandler() && !SavedObjects.empty() && SavedObjects[0].OnShow)
        SetShowHandler(SavedObjects[0].OnShow);
    SaveObjectsNow = NO_Update;
    SomenteLeitura = NO_Update;
    Altera();
    struct After {
        TF_DetailGrid5 *f;
        ~After() { f->CancelaEdicao(); }
    } after{this};
    ShowModal();
}

void TF_DetailGrid5::ExcluiRegistro(Query &MTable, bool Pergunta, int Retorno)
{
    // As with NovoRegistro, the delete right is the caller's to check.
    if (Pergunta)
        Retorno = MessageDlg(tr("Deseja excluir registro?"), MsgDlgType::mtConfirmation, mbYesNo);
    if (Retorno != mrYes)
        return;
    MainTable = &MTable;
    // On failure the deleted record comes back.
    GravaEmTransacao(1, [this] { MainTable->Delete(); }, [this] { Cancela(); });
}

void TF_DetailGrid5::ConsultaRegistro(Query &MTable)
{
    MainTable = &MTable;
    QObject *const controles[] = {B_Grava, B_Novo, Grava1, Novo1};
    bool estados[4];
    for (int i = 0; i < 4; ++i) {
        estados[i] = controles[i]->property("enabled").toBool();
        controles[i]->setProperty("enabled", false);
    }
    struct Restore {
        QObject *const *controles;
        bool *estados;
        ~Restore()
        {
            for (int i = 0; i < 4; ++i)
                controles[i]->setProperty("enabled", estados[i]);
        }
    } restore{controles, estados};
    ShowModal();
}

void TF_DetailGrid5::Novo()
{
    MainTable->Insert();
}

void TF_DetailGrid5::Altera()
{
    MainTable->Edit();
}

void TF_DetailGrid5::Grava()
{
    // Only the read-only mode refuses: a record inserted here saves even after
    // an intermediate post put it in edit.
    if (SomenteLeitura)
        recusa(tr("Usuário sem permissão para alterar registros."));
    GravaEmTransacao(0, [this] { MainTable->Post(); }, [this] {
        // The record stays in edit with its changes, the updates pending, so
        // the user can correct it and save again.
        if (MainTable->State() == DataSetState::Browse && !MainTable->IsEmpty())
            MainTable->Edit();
    });
}

void TF_DetailGrid5::GravaEmTransacao(int acao, const std::function<void()> &passo,
                                      const std::function<void()> &desfaz)
{
    QList<Query *> tabelas{MainTable};
    if (acao == 0)
        for (Query *t : DetailTables)
            if (t && t != MainTable)
                tabelas << t;
    // The post or the delete runs inside the save's transaction, so what their
    // handlers write at once commits or rolls back with the cached updates.
    SaveUpdates(
        *MainTable->GetDatabase(), passo, tabelas,
        [&] {
            if (OnCommit)
                OnCommit(acao);
        },
        desfaz);
}

void TF_DetailGrid5::Cancela()
{
    MainTable->CancelUpdates();
    for (Query *t : DetailTables)
        if (t && t != MainTable)
            t->CancelUpdates();
}

bool TF_DetailGrid5::TabelasFilhasPendentes() const
{
    for (Query *t : DetailTables)
        if (t && t != MainTable && t->Active() && (t->UpdatesPending() || RegistroFoiAlterado(t)))
            return true;
    return false;
}

void TF_DetailGrid5::ExecutaOnExit()
{
    QPointer<QWidget> ativo = ActiveControl();
    ControlEvents *eventos = ativo ? ControlEvents::Of(ativo) : nullptr;
    if (eventos && !dynamic_cast<DBControl *>(eventos))
        eventos = nullptr;   // only data-aware edits have their exit handler run here
    std::function<void(QObject *)> onExit;
    QPointer<QWidget> controle = eventos ? eventos->Widget() : nullptr;
    if (eventos) {
        onExit = std::move(eventos->OnExit);
        eventos->OnExit = nullptr;
    }
    struct Restore {
        ControlEvents *eventos;
        QPointer<QWidget> controle;
        QPointer<QWidget> ativo;
        std::function<void(QObject *)> &onExit;
        ~Restore()
        {
            if (eventos && controle)
                eventos->OnExit = onExit;
            if (ativo && ativo->isVisible() && ativo->isEnabled() && ativo->focusPolicy() != Qt::NoFocus)
                ativo->setFocus(Qt::OtherFocusReason);
        }
    } restore{eventos, controle, ativo, onExit};
    // Writes the typed text into its field without the exit handler...
    SetActiveControl(nullptr);
    // ...which then runs exactly once.
    if (onExit && controle)
        onExit(controle);
}

void TF_DetailGrid5::FormCreate(QObject *Sender)
{
    TF_Global_Form5::FormCreate(Sender);
    OnCommit = nullptr;
    // A derived editor may have named its first field already.
    if (!FirstTabField)
        FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormShow(QObject *Sender)
{
    TF_Global_Form5::FormShow(Sender);
    if (FirstTabField && FirstTabField->isVisible() && FirstTabField->isEnabled()
        && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::FormActivate(QObject *Sender)
{
    TF_Global_Form5::FormActivate(Sender);
    if (!SaveObjectsNow)
        return;
    raise();
    if (SavedObjects.empty())
        SavedObjects.resize(1);
    SavedObjects[0].OnShow = ShowHandler();
    SetShowHandler(nullptr);
    // A read-only mode still in force keeps the states it saved first: saving
    // them again would record the disabled states and lose the real ones.
    if (SavedObjectsCount <= 1) {
        SavedObjects.resize(1);
        SavedObjectsCount = 1;
        for (QObject *c : findChildren<QObject *>()) {
            TSavedObject s;
            s.SavedObject = c;
            s.SavedClass = QString::fromLatin1(c->metaObject()->className());
            if (c->metaObject() == &SpeedButton::staticMetaObject && c != B_Sair) {
                auto *b = static_cast<SpeedButton *>(c);
                s.Enabled = b->isEnabled();
                b->setEnabled(false);
            } else if (c->metaObject() == &MenuItem::staticMetaObject && c != Sair1) {
                auto *item = static_cast<MenuItem *>(c);
                s.Enabled = item->isEnabled();
                item->setEnabled(false);
            } else if (auto *w = qobject_cast<QWidget *>(c); w && gradeOuCampo(w)) {
                s.ReadOnly = ControlReadOnly(w);
                SetControlReadOnly(w, true);
            } else {
                continue;
            }
            SavedObjects.push_back(std::move(s));
            ++SavedObjectsCount;
        }
    }
    SaveObjectsNow = false;
}

void TF_DetailGrid5::FormClose(QObject *Sender, TCloseAction &Action)
{
    TF_Global_Form5::FormClose(Sender, Action);
    if (!MainTable || NO_Update)
        return;
    if (editando(MainTable))
        ExecutaOnExit();
    if (!TabelasFilhasPendentes()
        && (!MainTable->CachedUpdates || !(MainTable->UpdatesPending() || RegistroFoiAlterado(MainTable))))
        return;
    switch (MessageDlg(tr("Dados alterados. Deseja gravar o registro?"), MsgDlgType::mtConfirmation,
                       mbYesNoCancel)) {
    case mrYes:
        Grava();
        break;
    case mrNo:
        Cancela();
        break;
    default:
        Action = caNone;
        break;
    }
}

void TF_DetailGrid5::FormKeyPress(QObject *Sender, QChar &Key)
{
    TF_Global_Form5::FormKeyPress(Sender, Key);
    RegraEnter(Key, true);
}

void TF_DetailGrid5::B_NovoClick(QObject *Sender)
{
    ExecutaOnExit();
    Grava();
    Novo();
    // The derived editor sets itself up again for the new record.
    if (const auto onShow = ShowHandler())
        onShow(Sender);
}

void TF_DetailGrid5::B_GravaClick(QObject *)
{
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::B_SairClick(QObject *) { Close(); }
void TF_DetailGrid5::Novo1Click(QObject *) { B_Novo->Click(); }
void TF_DetailGrid5::Grava1Click(QObject *) { B_Grava->Click(); }
void TF_DetailGrid5::Sair1Click(QObject *) { B_Sair->Click(); }
void TF_DetailGrid5::CliqueTitulo(TColumn *Column)
{
    OrdenaPelaColuna(Column, false);
}
