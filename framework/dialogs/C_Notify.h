#pragma once
// Controls of the notification composer (TF_Notify): the sender, the
// recipient grid with its selection buttons, subject, message and the
// attachment panel. The recipient grid is a local list, never written back.
#include "framework/ui/U_Single_Form5.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace orvik {
class DataSource;
class Query;
class TDBGrid;
class TDBLookupComboBox;
}

class TCF_Notify : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_Notify(QWidget *owner = nullptr);

    orvik::SpeedButton *btnEnviar = nullptr;

    QLabel *lblRemetente = nullptr;
    orvik::TDBLookupComboBox *cmbRemetente = nullptr;
    orvik::Query *qryRemetente = nullptr;
    orvik::DataSource *dsRemetente = nullptr;

    QGroupBox *grpDestinatarios = nullptr;
    orvik::TDBGrid *grdDestinatario = nullptr;
    orvik::Query *qryDestinatario = nullptr;
    orvik::DataSource *dsDestinatario = nullptr;
    QPushButton *btnEmailDestinatario = nullptr;
    QPushButton *b_SelecionarTodos = nullptr;
    QPushButton *b_DesmarcarTodos = nullptr;
    QPushButton *b_InverterSelecao = nullptr;

    QLabel *lblAssunto = nullptr;
    QLineEdit *edtAssunto = nullptr;
    QPushButton *btnLocalizarAssunto = nullptr;
    QLabel *lblMensagem = nullptr;
    QPlainTextEdit *meMensagens = nullptr;

    QGroupBox *pnlAnexo = nullptr;
    QPushButton *btnAnexarArquivo = nullptr;
    QPushButton *btnRemoverAnexo = nullptr;
    QTreeWidget *lvAnexos = nullptr;

    void RetranslateUi() override;
};
