#pragma once
// TF_NotaEntradaDetalhe: the incoming note editor. Opened by the note list
// (F_NotaEntrada) with its MainTable; every header control edits the list's
// current row, so the list's rules give a new note its number and check it
// when it is posted. It saves the note and its ICMS/IPI taxation in one
// transaction, keeps the note's totals from its items, and holds the tax tabs
// with their dialogs.
#include "framework/routines/Extenso.h"
#include "notes_in/C_NotaEntradaDetalhe.h"

#include <QString>

class TF_NotaEntrada;
class TF_NotaEntradaDetalheTributacao;

namespace orvik::notas_entrada {
struct DadosPromissoria;
}

class TF_NotaEntradaDetalhe : public TCF_NotaEntradaDetalhe {
    Q_OBJECT
public:
    // The list that owns the note (its MainTable and rules).
    explicit TF_NotaEntradaDetalhe(TF_NotaEntrada *lista);
    ~TF_NotaEntradaDetalhe() override;

    TF_NotaEntrada *Lista;
    // NF-e parameters of the note's company.
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    // Species, series and number recorded at show and at every intermediate save.
    QString serie_inicial;
    QString especie_inicial;
    double nota_inicial = 0;
    // 1 when the note is locked (used internally, cancelled or denied).
    int servico_impressa = 0;
    int novo_acerto = 0;
    // What the purchase of a rural promissory note refers to ("Compra Referente").
    QString compra_ref;
    // Amounts in words of the promissory notes ("real", "reais", "centavo", "centavos").
    orvik::TExtenso Extenso;
    // The day of a due date in words ("Um" .. "Trinta e Um").
    QString DiaExtenso(int Dia) const { return orvik::DiaExtenso(Dia); }
    // The ICMS/IPI line dialog, created with the editor.
    TF_NotaEntradaDetalheTributacao *F_NotaEntradaDetalheTributacao = nullptr;

    // The company's country code (55 Brazil).
    int CodigoPais() const { return m_codigoPais; }
    // The save: the note, its ICMS/IPI taxation and the commit hook in one transaction.
    void GravaNota();
    // The number edits are disabled: the system chose the number.
    bool NumeroDoSistema() const;

    // Totals from the items, and the total from the header values.
    void CalculaValores();
    void Valor_Total();
    // Refills the nature combo from the note's lines, keeps its text, runs its exit.
    void Lista_Natureza();
    // Replaces the note's ICMS/IPI lines (in the caller's transaction when there
    // is one, else in its own) and reopens them.
    void GerarTributacao(bool NotaAutomatica);
    // The other-tax calculation of the note (only with a total above zero).
    void calcula_outras_tributacoes(double sequencial_nota_entrada);
    // PIS/COFINS data of an item row (the item dialogs call it before their save).
    void ValidaPisCofinsItem(orvik::Query &Item);
    // The nature in the combo passes the states of company and supplier (its name).
    QString ValidaNatureza();

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void B_GravaClick(QObject *Sender) override;
    void B_NovoClick(QObject *Sender) override;
    virtual void PageControl1Change(QObject *Sender);

    // Field exits.
    virtual void DBEdit1Exit(QObject *Sender);
    virtual void DBEdit3Exit(QObject *Sender);
    virtual void DBEdit4Exit(QObject *Sender);
    virtual void DBEdit5Exit(QObject *Sender);
    virtual void DBEdit11Exit(QObject *Sender);
    virtual void DBEdit12Exit(QObject *Sender);
    virtual void DBEdit25Exit(QObject *Sender);
    virtual void DBEdit_TransportadoraExit(QObject *Sender);
    virtual void DBEdit_PropriedadeExit(QObject *Sender);
    virtual void DBEdit_OrdemCompraExit(QObject *Sender);
    virtual void DBEdit_IndiceExit(QObject *Sender);
    virtual void DBEdit_CondicaoPagamentoExit(QObject *Sender);
    virtual void ValorExit(QObject *Sender);
    virtual void DBCheckBox5Click(QObject *Sender);
    virtual void Edit1Exit(QObject *Sender);

    // Lookups (F3 in the field or its button).
    virtual void B_FornecedorClick(QObject *Sender);
    virtual void B_CategoriaClick(QObject *Sender);
    virtual void B_EmpenhoClick(QObject *Sender);
    virtual void B_ObjetoCustoClick(QObject *Sender);
    virtual void B_TransportadoraClick(QObject *Sender);
    virtual void B_PropriedadeClick(QObject *Sender);
    virtual void B_OrdemCompraClick(QObject *Sender);
    virtual void B_IndiceClick(QObject *Sender);
    virtual void B_CondicaoPagamentoClick(QObject *Sender);
    virtual void SpeedButton7Click(QObject *Sender);

    // The item parts: buttons, grid double click and menus of each share one
    // handler (the sender tells new, modify or delete).
    virtual void ItemNotaClick(QObject *Sender);
    virtual void ItemEspecieNotaClick(QObject *Sender);
    // Events of the free items and of the cattle-species lines.
    virtual void Q_ItemNotaAfterInsert(orvik::Query &DataSet);
    virtual void Q_ItemNotaBeforePost(orvik::Query &DataSet);
    virtual void Q_ItemNotaAfterPost(orvik::Query &DataSet);
    virtual void Q_ItemEspecieNotaAfterInsert(orvik::Query &DataSet);
    virtual void Q_ItemEspecieNotaBeforePost(orvik::Query &DataSet);
    virtual void Q_ItemEspecieNotaAfterPost(orvik::Query &DataSet);
    // The entry category can change only while the note has no item of either kind.
    void HabilitarCategoria();

    // Settlements: the three buttons, their menu items and the grid's double
    // click open the settlement dialog (the sender tells add, change or delete).
    virtual void AcertoClick(QObject *Sender);
    virtual void Q_AcertoAfterInsert(orvik::Query &DataSet);

    // Tax tabs.
    virtual void SpeedButton16Click(QObject *Sender);
    virtual void SpeedButton17Click(QObject *Sender);
    virtual void SpeedButton18Click(QObject *Sender);
    virtual void SpeedButton19Click(QObject *Sender);
    virtual void SpeedButton20Click(QObject *Sender);
    virtual void SpeedButton27Click(QObject *Sender);
    virtual void DBGrid4CellClick(QObject *Sender);
    virtual void Q_Outra_TributacaoAfterScroll(orvik::Query &DataSet);

    // "Vencimentos": new, modify and delete of the note's payables through a
    // hidden payable title list (F_Titulo_Pagar).
    virtual void SpeedButton10Click(QObject *Sender);
    virtual void SpeedButton11Click(QObject *Sender);
    virtual void SpeedButton12Click(QObject *Sender);
    virtual void Q_Titulo_PagarAfterInsert(orvik::Query &DataSet);
    virtual void Q_Titulo_PagarBeforePost(orvik::Query &DataSet);
    virtual void Q_Titulo_PagarAfterPost(orvik::Query &DataSet);
    // Reopens the note's payables; the promissory notes need one.
    void AbreTitulos();
    // While "Corpo da Nota" shows the payables, the entry date is editable
    // only while the note has no title.
    void verifica_qryTituloPagar();
    // What the note's due dates and bound titles already cover (titles of
    // taxation lines do not count).
    double ValorCobertoTitulos();
    // "Título Adiantamento" for the note's supplier and company, shown when
    // it has candidates.
    void AdiantamentosDaNota();

    // The promissory notes of the payable selected in the box: plain (with an
    // issuer chosen at print time) and rural, previewed in two copies.
    virtual void SpeedButton24Click(QObject *Sender);
    virtual void SpeedButton25Click(QObject *Sender);

    // How the save rules leave the cost-object field.
    void AplicaObjetoCusto(int estado);

private:
    orvik::Query &nota() const;
    bool editando() const;
    bool inserindo() const;
    // Saves the note being edited in its own transaction and puts it back into
    // edit; `registra` records species, series and number again.
    void gravaIntermediaria(bool registra);
    void registraInicial();
    void habilitaNumeracao();
    void renumeraNota();
    void trocaAba();
    void geraTributacaoInac();
    bool notaGravada() const;
    bool acertoEncerrado();
    void abreTributacoes();
    void abreOutrasTributacoes();
    // Opens an item dialog for the sender's operation, then recomputes the
    // note's values and regenerates its taxation.
    template <class Dialogo>
    void abreItem(orvik::Query &itens, QObject *Sender, bool pode, QObject *inclui, QObject *exclui);
    // The ICMS situation proposed for a new line of either kind.
    void propoeSituacaoIcms(orvik::Query &item);
    void formataItens(orvik::Query &itens);
    // Company and title texts of the promissory notes.
    void dadosPromissoria(orvik::notas_entrada::DadosPromissoria &d);
    // Writes `valor` into the note's field when it differs (and the note is being edited).
    void poe(const QString &campo, const QVariant &valor);
    QVariant pesquisa(const QStringList &sql, int resultado, int campo, int operador,
                      const QVariantMap &parametros = {});

    // Inside the settlement dialog's save: the note's entries and its ICMS to recover.
    void gravaAcertoNota();
    void reabreAcertos();

    int m_codigoPais = 55;
    // The settlement row the dialog's save applied was an insert.
    bool m_acertoInserido = false;
    bool m_mostrando = false;
};

// The library's current note editor while one is open.
extern TF_NotaEntradaDetalhe *F_NotaEntradaDetalhe;
