#pragma once
// The visual class of the settlement's note dialog: the kind of note, the
// own and complement categories, model, number, species and series with the
// producer-note lookup, the access key, dates, ICMS base, rate and value, the
// NF-e observation and the note's species lines, on the editor's current note.
#include "framework/ui/U_DetailGrid5.h"

class QGroupBox;
class QLabel;

namespace orvik {
class DataSource;
class Query;
class TDBDateEdit;
class TDBEdit;
class TDBGrid;
class TDBLookupComboBox;
class TDBMemo;
class TDBText;
class TDBRadioGroup;
} // namespace orvik

class TCF_ItemFaturamentoDetalheNotasFiscais : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_ItemFaturamentoDetalheNotasFiscais(QWidget *owner = nullptr, orvik::DataSource *Nota = nullptr);

    orvik::DataSource *DS_AcertoNotaFiscal = nullptr;
    orvik::TDBRadioGroup *cxDBRadioTipoNota = nullptr;
    QFrame *Panel_CategoriaPropria = nullptr;
    orvik::TDBEdit *DBEditCategoria = nullptr;
    orvik::SpeedButton *b_CategoriaEntrada = nullptr;
    orvik::TDBText *DBText_DESCRICAO_CATEGORIA = nullptr;
    QFrame *Panel_CategoriaComplemento = nullptr;
    orvik::TDBEdit *DBEditCategoriaComplemento = nullptr;
    orvik::SpeedButton *btnCategoriaComplemento = nullptr;
    orvik::TDBText *DBText_DESC_CATEGORIA_COMPLEMENTO = nullptr;
    QFrame *Panel_Nota = nullptr;
    orvik::TDBLookupComboBox *DBLookupComboBox1 = nullptr;
    orvik::TDBEdit *DBEditNumero = nullptr;
    orvik::SpeedButton *b_NumeroNota = nullptr;
    orvik::TDBEdit *DBEditEspecie = nullptr;
    orvik::TDBEdit *DBEditSerie = nullptr;
    QFrame *Panel_Chave = nullptr;
    orvik::TDBEdit *DBEdit10ChaveAcesso = nullptr;
    QFrame *Panel_Datas = nullptr;
    orvik::TDBDateEdit *DBDateEmissao = nullptr;
    orvik::TDBDateEdit *DBDateEntrada = nullptr;
    QFrame *Panel_TotaisICMS = nullptr;
    orvik::TDBEdit *DBEditBaseCalculo = nullptr;
    orvik::TDBEdit *DBEditAliquota = nullptr;
    QFrame *Panel_Valor = nullptr;
    orvik::TDBEdit *DBEditValor = nullptr;
    orvik::TDBMemo *DBMemo_OBSERVACAO_NFE = nullptr;

    QGroupBox *GroupBox_Especies = nullptr;
    orvik::SpeedButton *b_adicionaEspecie = nullptr;
    orvik::SpeedButton *b_alteraEspecie = nullptr;
    orvik::SpeedButton *b_excluiEspecie = nullptr;
    orvik::TDBGrid *DBGrid_Especies = nullptr;
    QLabel *lblTotalEspecies = nullptr;

    orvik::Query *Q_Modelo = nullptr;
    orvik::DataSource *DS_Modelo = nullptr;
    orvik::Query *Q_EspecieComplemento = nullptr;
    orvik::DataSource *DS_EspecieComplemento = nullptr;
};
