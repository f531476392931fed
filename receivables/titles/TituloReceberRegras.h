#pragma once
// The rules the receivable title query carries, whoever inserts, saves or edits
// a title through it: the defaults of a new title, the checks before a post
// (each refusal a message and a silent abort, the row left in edit), the steps
// after a post and after the apply (the note links, the extended due date), the
// issue-date allowance and the inconsistency record. The list binds them to its
// query; what they do to the editor comes through `Editor`.
#include <QDate>
#include <QString>
#include <functional>

namespace orvik {
class Query;
}

namespace receivables {

class TituloReceberRegras {
public:
    // What the rules do to the title editor; each hook may be left empty.
    struct Editor {
        std::function<void()> SaidaEmpresaLocal;          // fills the local company's name
        std::function<void()> RecarregaParametros;        // reopens the company parameters
        std::function<void()> ValidaContaCorrente;        // checks the collection account (may abort)
        std::function<void(bool)> MostraCorrespondente;   // the correspondent-bank panel
        std::function<void()> TravaDataEmissao;           // the issue date passed its window
        std::function<void()> TravaEmpresa;               // replication: the company stays
        std::function<void()> LembraBancoConta;           // previous bank and account
    };

    TituloReceberRegras(orvik::Query &titulos, orvik::Query *empresas);

    // Binds AfterInsert, BeforePost and AfterPost of the query.
    void Instala();

    void NovoTitulo();      // after insert
    void AntesDeGravar();   // before post
    void AposGravar();      // after post
    // After the editor applied the row, inside its transaction: the note links
    // and the extended due date (which saves the row once more at most).
    void AposAplicar();

    // True when the dataset inserts a manual title (ORIGEM "D...") and titles
    // may be back-dated ("p$dias_emissao_titulo_avulso" above 0).
    static bool habilitarDataEmissao(orvik::Query &dados);
    // One row of ORVIK_FIN.TITULO_RECEB_INCONSISTENCIA for the title.
    static void InsereInconsistencia(const QString &msg, qint64 sequencial_titulo_receber);
    // Drops the recorded inconsistencies of a title before it is tried again.
    static void LimpaInconsistencias(qint64 sequencial_titulo_receber);

    Editor editor;
    // True while only selection marks change: saves skip every check.
    bool vSelecao = false;
    // Opened for a standalone outgoing note.
    bool avulsa = false;
    qint64 id_adiantamento_fornecedor = 0;
    // 1 when the chart of accounts is unified (PLANO_CONTAS_UNIFICADO).
    int plano_contas_unificado = 0;
    // The editor's company whose ORVIK_FIN.PARAMETROS apply (0: the title's).
    std::function<qint64()> EmpresaParametros;
    // The client's date; the tests move it.
    std::function<QDate()> Hoje = [] { return QDate::currentDate(); };

private:
    bool SoMarcacao() const;
    void ValidaContaContabil(bool insercao);
    void ValidaAdiantamento();
    void ValidaEntidades();

    orvik::Query &m_titulos;
    orvik::Query *m_empresas;
    bool m_prorrogando = false;
};

} // namespace receivables
