#pragma once
// TF_NotaEntrada: the incoming note list of one company, under one of four
// filters (service notes, automatic notes, cancelled, denied). It owns the
// note being edited: the note editor binds to its DS_MainTable, and its
// MainTable events give a new note its defaults and number and run the save
// rules. It also holds the print context a note print routine reads.
//
// The cattle settlement opens it hidden: it appends
// " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA" to MainTable's
// SQL (the design-time text, with the 2005 date floor), sets the parameters
// codigo_empresa and sequencial_nota_entrada, opens the print context
// queries, sets numero_nota and RDprint's "Tag", and clicks B_Altera to open
// the editor on the note.
#include "notes_in/C_NotaEntrada.h"
#include "notes_in/RegrasNotaEntrada.h"

#include <functional>

namespace orvik {
struct CellDraw;
class Error;
enum class UpdateKind;
enum class UpdateAction;
} // namespace orvik

class TF_NotaEntrada : public TCF_NotaEntrada {
    Q_OBJECT
public:
    explicit TF_NotaEntrada(QWidget *owner = nullptr);
    ~TF_NotaEntrada() override;

    // Read at show from the sales parameters of the user's current company
    // and the configuration; 0 or empty in a list never shown.
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int tipo_emissor = 0;
    int plano_contas_unificado = 0;
    QString tipo_nota;
    // The number chosen for a new note, and the number of the note being printed.
    double num_nota = 0;
    double numero_nota = 0;

    // The company chosen in the combo (the user's current company before the
    // combo has one).
    double EmpresaSelecionada() const;
    // The list shows the "Serviço" / "Automática" filter.
    bool FiltroServico() const;
    bool FiltroAutomatica() const;

    void FormShow(QObject *Sender) override;
    void B_LocalizaClick(QObject *Sender) override;
    virtual void DBLookupComboBox1CloseUp(QObject *Sender);
    virtual void RadioButton1Click(QObject *Sender);
    virtual void RadioButton2Click(QObject *Sender);
    virtual void RadioButton3Click(QObject *Sender);
    virtual void RbDenegadasClick(QObject *Sender);
    void MainTableAfterOpen(orvik::Query &DataSet) override;
    virtual void MainTableAfterScroll(orvik::Query &DataSet);
    virtual void MainTableAfterInsert(orvik::Query &DataSet);
    virtual void MainTableBeforePost(orvik::Query &DataSet);
    virtual void MainTableUpdateError(orvik::Query &DataSet, const orvik::Error &E, orvik::UpdateKind UpdateKind,
                                      orvik::UpdateAction &UpdateAction);
    virtual void DBGrid1DrawColumnCell(QObject *Sender, orvik::CellDraw &Cell);
    // New, alter, delete and the grid's double click: the note editor.
    virtual void B_NovoClick(QObject *Sender);
    // "Imprime": the grid listing, then each selected note by the NF-e mode:
    // the NF-e hand-off and/or the print routine named by
    // "imprime_nota_servico_gado".
    void B_PrintClick(QObject *Sender) override;
    // The NF-e text of one plant-issued note: kind FE through the NF-e
    // generator (TF_NFe) by default; a caller may put its own in place.
    std::function<void(double sequencialNotaEntrada)> GeraNFeNota;
    // "Cancela Nota": cancels the selected notes, each by its kind (manual
    // notes lose their payables; settlement notes through the settlement
    // package, asking about a reprint note for each), all in one transaction.
    virtual void SpeedButton2Click(QObject *Sender);
    // "Frete": the freight file of the selected notes.
    virtual void B_Pesquisa_PrincipalClick(QObject *Sender);

    // The next number of an incoming note of the chosen company.
    double ProximoNumeroNF();
    // Fills or clears the note's cost object from the ledger account.
    void verifica_conta_contabil(double codigo_empenho);
    // 1 when the printed note shows the FUNRURAL contribution.
    int VerificaDestacaFunrural();

    // The selected notes' SEQUENCIAL_NOTA_ENTRADA, in the order they were selected.
    QList<double> NotasSelecionadas() const;

private:
    // What the open editor adds to the save rules (its boxes, property, number edits).
    void PreparaGravacao(orvik::notas_entrada::ContextoGravacao &c);
    // The editor locks or frees its cost-object field.
    void ContaVerificada(orvik::notas_entrada::ObjetoCusto estado);
    void filtroClicado();
    // The refresh text under the checked filter, for the company.
    void preparaLista(double empresa);
    bool m_mostrando = false;
    // The user's delete right, read at show (a list never shown has it).
    bool m_semExclusao = false;
    void ativaBotoesNota();
    void avisoGrupoIcms();
    orvik::notas_entrada::ContextoNumeracao contextoNumeracao() const;
};

// The library's current note list while it exists.
extern TF_NotaEntrada *F_NotaEntrada;
