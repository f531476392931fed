#pragma once
// TF_Nota_Avulsa_Detalhe_Documentos_Referenciados: chooses the fiscal
// documents a standalone note refers to. "Entrada" and "Saída" list the
// entity's documents of the period (and category) not yet referenced, to be
// ticked; "Terceiro" takes the 44-digit access key of a document issued by
// others. "&Confirmar" inserts the rows in a transaction of its own.
#include "framework/ui/U_Consult_Form.h"

class QLabel;
class QRadioButton;

namespace orvik {
class DataSource;
class TcxDateEdit;
class TDBGrid;
class TEdit;
}

class TF_Nota_Avulsa_Detalhe_Documentos_Referenciados : public TF_Consult_Form {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe_Documentos_Referenciados(QWidget *owner = nullptr);

    // The note the documents are referenced by, set by the editor.
    double vSeqeuncialNotaSaida = 0;

    orvik::SpeedButton *B_Localizar = nullptr;
    orvik::SpeedButton *B_Confirmar = nullptr;
    orvik::SpeedButton *B_Cancelar = nullptr;
    QRadioButton *rbEntrada = nullptr;
    QRadioButton *rbSaida = nullptr;
    QRadioButton *rbTerceiro = nullptr;
    QWidget *pnlFiltro = nullptr;
    orvik::TcxDateEdit *edtDataInicial = nullptr;
    orvik::TcxDateEdit *edtDataFinal = nullptr;
    orvik::TEdit *edtCategoria = nullptr;
    orvik::SpeedButton *B_Categoria = nullptr;
    QLabel *lblCategoria = nullptr;
    orvik::TEdit *edtEntidade = nullptr;
    orvik::SpeedButton *B_Entidade = nullptr;
    QLabel *lblEntidade = nullptr;
    orvik::Query *Q_Documentos = nullptr;
    orvik::DataSource *DS_Documentos = nullptr;
    orvik::TDBGrid *DBGrid_Documentos = nullptr;
    QWidget *pnlChave = nullptr;
    orvik::TEdit *edtChaveAcesso = nullptr;

    void FormShow(QObject *Sender) override;
    // true: the access-key panel instead of the filter and the list.
    void exibirPainelChave(bool chave);
    void limparCategoria();
    void CategoriaExit();
    void EntidadeExit();
    void B_LocalizarClick();
    void B_ConfirmarClick();

private:
    int TipoDocumento() const;
};
