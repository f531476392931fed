#pragma once
// TF_FiltroGlobal: the older filter of the list windows. The criterion is
// built with the operator buttons from fields of the list, operators and
// values asked for; it is kept as a list of items (Criterio), shown read-only
// in MemoWhere, and never typed as SQL. Every value is a bound parameter.
//
//   F->SQL_MAINTABLE = sqlAsFirstShown;      // the list's statement
//   F->CONDICAO_EXTRA = "";                  // a condition of the caller's own, or ""
//   F->Criterio = rememberedCriterio;        // what the user built before
//   F->SetOrdem(rememberedOrder);            // "field" or "field desc" entries
//   const QString sql = F->Filtro(*MainTable, false);
//   if (F->Aplicado()) {                     // OK: sql is new
//       MainTable->Close();
//       MainTable->SQL.SetText(sql);
//       F->AtribuiParametros(*MainTable);    // the list's own values and the criterion's
//       MainTable->Open();
//   }
//   rememberedCriterio = F->Criterio; rememberedOrder = F->Ordem();
//
// Two criteria that differ only in their values give the same text: compare
// ResultParams as well as the text to tell them apart.
#include "framework/dialogs/C_FiltroGlobal.h"
#include "framework/dialogs/Criterio.h"
#include "framework/dialogs/SqlPesquisa.h"

#include <QList>

// One item of the criterion: a condition on a field, or a connector or parenthesis.
struct ItemCriterio {
    enum Tipo { Condicao, E, OU, AbreParenteses, FechaParenteses };
    Tipo tipo = Condicao;
    QString campo{};      // a field of the list
    QString operador{};   // one of orvik::OperadoresCriterio
    QString valor1{};
    QString valor2{};
    bool operator==(const ItemCriterio &) const = default;
};
using CriterioFiltro = QList<ItemCriterio>;

class TF_FiltroGlobal : public TCF_FiltroGlobal {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget *owner = nullptr);

    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    CriterioFiltro Criterio;

    // The list's parameters as they were at the call (value, name, type).
    int ParametersCount = 0;
    std::vector<orvik::ValorParametro> ParametersValues;

    // After OK: the new statement and the values of its criterion's parameters.
    QString ResultCommand;
    std::vector<orvik::ValorCriterio> ResultParams;

    // Shows the dialog (or, with Oculto, builds at once) and returns the new
    // statement after OK, or MainTable's current text after Cancel.
    QString Filtro(orvik::Query &MainTable, bool Oculto);
    bool Aplicado() const { return m_aplicado; }
    // Gives `consulta` the kept values of the list's parameters and the
    // criterion's values.
    void AtribuiParametros(orvik::Query &consulta) const;

    // The sort order: entries "field" or "field desc".
    QStringList Ordem() const;
    void SetOrdem(const QStringList &ordem);

    // The criterion as MemoWhere shows it.
    static QString TextoCriterio(const CriterioFiltro &criterio);

    virtual void B_OKClick(QObject *Sender);
    virtual void B_CancelaClick(QObject *Sender);
    virtual void SpeedButton1Click(QObject *Sender);   // Limpar
    virtual void SpeedButton2Click(QObject *Sender);   // Restaurar
    virtual void B_adicionaClick(QObject *Sender);
    virtual void B_RemoveClick(QObject *Sender);

private:
    void Comparacao(const QString &operador, const QString &titulo);
    void Semelhanca(const QString &operador, const QString &titulo);
    void Periodo();
    void Acrescenta(const ItemCriterio &item);
    QString CampoSelecionado() const;
    // A typed value checked against the field's type; false (after the
    // message) for an unreadable date.
    bool FormataValor(const QString &campo, const QString &valor);
    void Monta();

    orvik::Query *m_tabela = nullptr;
    CriterioFiltro m_criterioInicial;
    bool m_aplicado = false;
};
