#pragma once
// The "Exportação" tab of the standalone note's item form: the item's
// drawback number and, for an export category (sub-operation "EXP"), where
// its goods came from: links to purchase entry notes bought for export
// (indirect export) and to remittance notes of an export batch, each grid
// with its dialog. The links are saved by their dialogs at once (the item
// itself is saved first); together they must carry the item's quantity, or
// its weight for an item in "KG", before the item is saved.
#include <QObject>

#include <functional>

class QTabWidget;
class QWidget;
class TF_Nota_Avulsa_Detalhe_item_exportacao;
class TF_NotaAvulsaDetalheItemExportacaoRemessa;
class TF_DetailGrid5;

namespace orvik {
class DataSource;
class Query;
class SpeedButton;
class TDBEdit;
class TDBGrid;
}

namespace notes_out::avulsa {

class ExportacaoItemNota : public QObject {
    Q_OBJECT
public:
    // What the tab needs of its item form.
    struct Formulario {
        QTabWidget *abas = nullptr;     // the form's tabs
        QWidget *aba = nullptr;         // their "Exportação" page
        orvik::DataSource *item = nullptr;
        std::function<orvik::Query &()> itemAtual;   // the item being edited
        std::function<void()> gravaItem;             // the form's save of the item
        std::function<double()> categoria;           // the note's sales category
    };
    explicit ExportacaoItemNota(Formulario formulario);

    orvik::TDBEdit *DBEdit_NUMERO_DRAWNBACK = nullptr;
    QTabWidget *PageControlExportacao = nullptr;
    QWidget *tsNotaEntradaReferenciada = nullptr;   // indirect export
    QWidget *tsNotaSaidaReferenciada = nullptr;     // remittance batch
    orvik::Query *Q_ItemExportacao = nullptr;
    orvik::DataSource *DS_ItemExportacao = nullptr;
    orvik::TDBGrid *DBGridExportacao = nullptr;
    orvik::SpeedButton *b_inclui_exportacao = nullptr;
    orvik::SpeedButton *b_altera_exportacao = nullptr;
    orvik::SpeedButton *b_exclui_exportacao = nullptr;
    orvik::Query *Q_ItemExportacaoSaida = nullptr;
    orvik::DataSource *DS_ItemExportacaoSaida = nullptr;
    orvik::TDBGrid *DBGridExportacaoSaida = nullptr;
    orvik::SpeedButton *b_inclui_remessa = nullptr;
    orvik::SpeedButton *b_altera_remessa = nullptr;
    orvik::SpeedButton *b_exclui_remessa = nullptr;
    TF_Nota_Avulsa_Detalhe_item_exportacao *F_Nota_Avulsa_Detalhe_item_exportacao = nullptr;
    TF_NotaAvulsaDetalheItemExportacaoRemessa *F_NotaAvulsaDetalheItemExportacaoRemessa = nullptr;

    // The tab's visibility by the configuration and the note's category, the
    // grids of the visible inner tabs opened on the item.
    void configurarAbaExportacao();
    // The links against the item's quantity (or weight); a difference stops
    // with its message. Runs only while the tab and its inner tabs show.
    void validarQuantidadeExportada();
    // The inner tab shown reopens its grid for the current item.
    void PageControlExportacaoChange();

    enum class Operacao { Inclui, Altera, Exclui };
    // The buttons (and the batch grid's double click): the item saved first,
    // the dialog's operation on the grid, the grid read again.
    void NotaEntrada(Operacao operacao);
    void NotaSaida(Operacao operacao);

    bool AbaVisivel() const;

private:
    orvik::Query &item() const { return m_formulario.itemAtual(); }
    double itemAtual() const;
    void reabre(orvik::Query &q);
    void preparaItem();
    void opera(orvik::Query &q, TF_DetailGrid5 &dialogo, Operacao operacao);
    void novaLigacao(orvik::Query &q);
    void verificaLigacao(orvik::Query &q, QWidget *re, QWidget *quantidade);

    Formulario m_formulario;
};

} // namespace notes_out::avulsa
