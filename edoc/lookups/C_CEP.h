#pragma once
// Controls of the postal-code search window "Pesquisa CEP": the four address
// parts (typed in upper case), the result limit, the list of addresses found
// and the Localizar / OK / Cancela buttons with their menu.
#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;

class TCF_CEP : public QDialog {
    Q_OBJECT
public:
    explicit TCF_CEP(QWidget *owner = nullptr);

    QLabel *lblEndereco = nullptr;
    QLineEdit *edEndereco = nullptr;
    QLabel *lblBairro = nullptr;
    QLineEdit *edBairro = nullptr;
    QLabel *lblMunicipio = nullptr;
    QLineEdit *edMunicipio = nullptr;
    QLabel *lblUF = nullptr;
    QLineEdit *edUF = nullptr;
    QLabel *lblLimite = nullptr;
    QSpinBox *seLimite = nullptr;          // starts at 30, no upper bound
    QTableWidget *cxGrid1DBTableView1 = nullptr; // Cep, Endereco, Bairro, Municipio, Uf; read-only
    QPushButton *B_Localiza = nullptr;
    QPushButton *B_OK = nullptr;
    QPushButton *B_Cancela = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Pesquisar1 = nullptr;         // F3
    QAction *OK1 = nullptr;                // Enter
    QAction *Cancela1 = nullptr;           // Esc

    virtual void RetranslateUi();

protected:
    void changeEvent(QEvent *event) override;
};
