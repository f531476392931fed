#pragma once
// Controls of the re-login dialogs (TF_LoginOrdemCompra, TF_LoginFaturamento):
// user and password edits, OK and Cancel, and the second connection
// Database_Login that checks them against the database.
#include "framework/ui/U_Global_Form5.h"

class QLabel;
class QLineEdit;
class QMenu;

namespace orvik {
class Database;
}

class TCF_Login : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TCF_Login(QWidget *owner = nullptr);

    orvik::SpeedButton *B_Ok = nullptr;
    orvik::SpeedButton *B_Cancel = nullptr;
    QLabel *Label1 = nullptr;   // "Digite o nome e a Senha do Usuário"
    QLabel *Label2 = nullptr;   // "Usuário"
    QLineEdit *Edit1 = nullptr;
    QLabel *Label3 = nullptr;   // "Senha"
    QLineEdit *Edit2 = nullptr;
    orvik::Database *Database_Login = nullptr;

    QMenu *PopupMenu1 = nullptr;
    orvik::MenuItem *Ok1 = nullptr;
    orvik::MenuItem *Cancel1 = nullptr;

    void RetranslateUi() override;
};
