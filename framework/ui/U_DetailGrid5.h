#pragma once
// TF_DetailGrid5: the record editor. A caller (a list or another editor)
// hands it a query and asks it to insert, change, delete or show the current
// record; the editor shows itself modally over the record and saves the
// query's cached updates in one transaction, calling OnCommit inside it.
//
// A derived editor builds its data-aware controls on the caller's data source
// (or its own child queries), sets FirstTabField, and may bind its child grids'
// menus to PopupMenu2. A caller that must act inside the save installs OnCommit
// for the duration of the call:
//     TF_DetailGrid5::OnCommitScope hook(*Editor, [this](int acao) { ... });
//     Editor->AlteraRegistro(*MainTable);
#include "framework/ui/U_Global_Form5.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace orvik {
class Query;
class TColumn;
}

class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *owner = nullptr);

    orvik::SpeedButton *B_Novo = nullptr;
    orvik::SpeedButton *B_Grava = nullptr;
    orvik::SpeedButton *B_Sair = nullptr;
    QMenu *PopupMenu1 = nullptr;
    orvik::MenuItem *Novo1 = nullptr;
    orvik::MenuItem *Grava1 = nullptr;
    orvik::MenuItem *Sair1 = nullptr;
    // For the child grids of derived editors; no handlers here.
    QMenu *PopupMenu2 = nullptr;
    orvik::MenuItem *Adiciona1 = nullptr;
    orvik::MenuItem *Modifica1 = nullptr;
    orvik::MenuItem *Exclui1 = nullptr;

    orvik::Query *MainTable = nullptr;      // the caller's query, set by each entry operation
    QWidget *FirstTabField = nullptr;       // focused at show
    // Called inside the save's transaction, after the updates are applied and
    // before the commit: 0 for a save, 1 for a delete.
    std::function<void(int)> OnCommit;
    // The cancel hook that editors carry beside OnCommit; empty from creation,
    // and no step of this base calls it.
    std::function<void(int)> OnCancel = [](int) {};
    // Child lists edited in this window (cached updates): saved after MainTable
    // in the same transaction, cancelled with it, asked about on closing.
    QList<orvik::Query *> DetailTables;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Installs OnCommit and puts the empty hook back when it ends, also on error.
    class OnCommitScope {
    public:
        OnCommitScope(TF_DetailGrid5 &editor, std::function<void(int)> hook);
        ~OnCommitScope();
        OnCommitScope(const OnCommitScope &) = delete;
        OnCommitScope &operator=(const OnCommitScope &) = delete;

    private:
        QPointer<TF_DetailGrid5> m_editor;
    };

    // Entry operations.
    void NovoRegistro(orvik::Query &MTable);
    void AlteraRegistro(orvik::Query &MTable);
    // Pergunta true asks "Deseja excluir registro?"; false takes Retorno as the
    // answer (6, mrYes, deletes).
    void ExcluiRegistro(orvik::Query &MTable, bool Pergunta, int Retorno);
    void ConsultaRegistro(orvik::Query &MTable);

    // Steps of the entry operations, for derived editors.
    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    void ExecutaOnExit();

    void FormCreate(QObject *Sender) override;
    void FormShow(QObject *Sender) override;
    void FormActivate(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void FormKeyPress(QObject *Sender, QChar &Key) override;
    virtual void B_NovoClick(QObject *Sender);
    virtual void B_GravaClick(QObject *Sender);
    virtual void B_SairClick(QObject *Sender);
    virtual void Novo1Click(QObject *Sender);
    virtual void Grava1Click(QObject *Sender);
    virtual void Sair1Click(QObject *Sender);
    virtual void CliqueTitulo(orvik::TColumn *Column);

    void RetranslateUi() override;

protected:
    // Steps the older editor orders its own way.
    void LeDireitos();
    void DesfazSomenteLeitura();
    void CancelaEdicao();
    bool TabelasFilhasPendentes() const;

private:
    // A control disabled or made read-only by the read-only mode.
    struct TSavedObject {
        QPointer<QObject> SavedObject;
        QString SavedClass;
        bool Enabled = false;
        bool ReadOnly = false;
        std::function<void(QObject *)> OnShow;
    };
    // One transaction (a savepoint inside the caller's) for `passo` (the post
    // or the delete, with their handlers), the updates (MainTable, and
    // DetailTables on a save) and OnCommit(acao); the caches are marked
    // committed after the commit. On failure a rollback, then `desfaz`, and
    // the first error is raised again.
    void GravaEmTransacao(int acao, const std::function<void()> &passo, const std::function<void()> &desfaz);

    std::vector<TSavedObject> SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    // Set by AlteraRegistro without the update right, cleared by NovoRegistro.
    bool SomenteLeitura = false;
};
