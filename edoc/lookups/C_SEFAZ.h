#pragma once
// Controls of the registry lookup window "Consulta Cadastro": document kind and
// number, the state list, the blue progress line, and the result panel with the
// name and the two address options (registry and postal-code service).
#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

class TCF_SEFAZ : public QDialog {
    Q_OBJECT
public:
    explicit TCF_SEFAZ(QWidget *owner = nullptr);

    QLabel *lblTipoDocumento = nullptr;
    QLabel *lblDocumento = nullptr;
    QLabel *lblUF = nullptr;
    QComboBox *cmbUF = nullptr;          // the 27 states; no typing
    QPushButton *cxButton1 = nullptr;    // "&Prosseguir"
    QLabel *lblProgresso = nullptr;
    QFrame *pnlResultado = nullptr;
    QLabel *lblNome = nullptr;
    QRadioButton *rbEnderecoCadastro = nullptr;
    QRadioButton *rbEnderecoCEP = nullptr;
    QLabel *lblCEP = nullptr;
    QPushButton *b_confirmar = nullptr;  // "C&onfirmar"
    QPushButton *b_cancelar = nullptr;

    virtual void RetranslateUi();

protected:
    void changeEvent(QEvent *event) override;
};
