#pragma once
// The rules the title query carries, whoever inserts, saves, edits or deletes a
// payable through it: the defaults of a new title, the checks and completions
// before a post (each refusal a message and a silent abort), the refresh when
// editing starts, the refusals before a delete, the issue-date allowance and
// the audit writer. The list binds them to its query's events; the editor's
// part in them (focus, enabling, cost lines) comes through `Editor`.
#include <QDate>
#include <QString>
#include <functional>

namespace orvik {
class Query;
}

namespace payables {

class TituloPagarRegras {
public:
    // What the rules do to the title editor; each hook may be left empty.
    struct Editor {
        std::function<bool()> PossuiCustos;          // the title has cost lines in the editor
        std::function<void()> FocaDataDesconto;      // discount without its date
        std::function<void()> FocaEspecie;           // species not allowed to the user
        std::function<void()> TravaDataEmissao;      // the issue date passed its window
        std::function<void()> AposGravar;            // after a post: cost lines, company, origin group
        std::function<void()> AposEditar;            // after edit: origin group
    };

    // `titulos` is the title query; `empresas` the list's company choice, whose
    // current row gives a new title its company (may be null).
    TituloPagarRegras(orvik::Query &titulos, orvik::Query *empresas);

    // Binds the rules to the query's AfterInsert, BeforePost, AfterPost,
    // AfterEdit and BeforeDelete.
    void Instala();

    void NovoTitulo();        // after insert
    void AntesDeGravar();     // before post
    void AposGravar();        // after post
    void AposEditar();        // after edit
    void AntesDeExcluir();    // before delete

    // True when the dataset inserts an expense title (origin "D") and titles may
    // be back-dated ("p$dias_emissao_titulo_avulso" above 0).
    bool habilitarDataEmissao(orvik::Query &dados) const;

    // Writes the audit row (user, now, form, action, text) when
    // "ativa_log_auditoria" is 0, and then clears the text; otherwise keeps it.
    static void Registra_Log_Orvik(QString &log, const QString &acao, const QString &form);

    Editor editor;
    // "O" while no window shows the list, "T" once it was shown: only then a
    // delete refuses the titles that belong to other screens.
    QString v_origem = QStringLiteral("O");
    // The client's date; the tests move it.
    std::function<QDate()> Hoje = [] { return QDate::currentDate(); };

private:
    orvik::Query &m_titulos;
    orvik::Query *m_empresas;
};

} // namespace payables
