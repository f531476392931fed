#pragma once
// TF_PesquisaGlobal5Report: the lookup of report parameters, which can return
// several rows. One instance in the libraries that have it
// (F_PesquisaGlobal5Report). The caller fills parametrosPesquisa, which every
// call uses up (it is reset however the dialog ends):
//
//   auto &p = F_PesquisaGlobal5Report->parametrosPesquisa;
//   p.Sql = "SELECT 0 SEL, codigo, nome \"Nome\", ativo FROM orvik_ven.entidade";
//   p.ResultField = 1;                // with several selections: 1 = first column after SEL
//   p.utilizaMultiplasSelecao = true;
//   std::optional<QStringList> codigos = F_PesquisaGlobal5Report->Open();
//   if (!codigos) ...                 // cancelled, or an error (already reported)
//
// With several selections the statement's first column is SEL (0 or 1), the
// tick. A column ATIVO (or the one named in nomeCampoAtivo) holding 1 or 0
// offers the "Ativos" / "Inativos" filter; the dialog opens on the active rows.
// Ticks survive searches within one call; the result lists the ticked rows of
// the list in its order, then those ticked in earlier searches.
#include "framework/dialogs/C_PesquisaGlobal5Report.h"
#include "framework/dialogs/Pesquisa.h"
#include "framework/dialogs/U_PesquisaGlobal5.h"

#include <QVariant>
#include <QVariantMap>
#include <optional>

struct TParametrosPesquisa {
    QString Sql;
    QVariantMap Params;   // values of the statement's parameters (never pasted into Sql)
    QVariant ResultField = 1;
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;   // kept for the caller; the search panel is always offered
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TCF_PesquisaGlobal5Report {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *owner = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    // The texts of the result column of the rows chosen with OK; nullopt when
    // the user cancelled or an error occurred (the error is reported first).
    std::optional<QStringList> Open();

    orvik::Condicao Predicado(const QString &operador, const QString &valor) const;

    void FormShow(QObject *Sender) override;
    virtual void B_LocalizaClick(QObject *Sender);
    virtual void Pesquisar1Click(QObject *Sender);
    virtual void Localizar1Click(QObject *Sender);
    virtual void Word_SearchChange(QObject *Sender);
    virtual void chkAtivosClick(QObject *Sender);
    virtual void chkInativosClick(QObject *Sender);
    virtual void b_SelecionarTodosClick(QObject *Sender);
    virtual void b_DesmarcarTodosClick(QObject *Sender);
    virtual void b_InverterSelecaoClick(QObject *Sender);
    virtual void cxGrid1DBTableView1DblClick(QObject *Sender);
    virtual void cxGrid1DBTableView1CustomDrawCell(orvik::CellDraw &Cell);

    // Rebuilds the statement from parametrosPesquisa.Sql and opens it.
    void MontaConsulta();

private:
    void Pesquisa(bool aoMostrar);
    void Marca(int modo);              // 1 tick, 0 untick, -1 invert every row
    void GuardaMarcas();               // ticks of the listed rows into m_marcados
    void RestauraMarcas();             // ticks of m_marcados onto the listed rows
    QString Chave(int recNo) const;    // the result column of a row, as text
    bool Multipla() const { return parametrosPesquisa.utilizaMultiplasSelecao; }
    bool FiltroAtivo() const;
    QStringList m_marcados;
};

extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
