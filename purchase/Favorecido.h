#pragma once
// What the payee account dialogs of an order share (the payee bank account of
// an advance and of a settlement account link): the payee group laid out over
// a row's fields, the document label and mask by the payee's person type, the
// bank lookup and the bank's name on leaving its code.
#include <QString>
#include <QVariant>

class QGroupBox;
class QLabel;

namespace orvik {
class FormKit;
class FormRows;
class DataSource;
class Query;
class SpeedButton;
class TDBEdit;
class TDBRadioGroup;
class TDBText;
} // namespace orvik

namespace purchase {

// The fields of a row that hold the payee's account.
struct CamposFavorecido {
    const char *banco, *nomeBanco, *agencia, *digitoAgencia, *conta, *digitoConta, *nome, *tipoConta, *tipoPessoa,
        *documento;
};

// The payee group's controls.
struct ControlesFavorecido {
    orvik::TDBEdit *DBEdit3 = nullptr;          // bank
    orvik::SpeedButton *SpeedButton12 = nullptr;
    orvik::TDBText *DBText_Banco = nullptr;
    orvik::TDBEdit *DBEdit4 = nullptr;          // agency and its digit
    orvik::TDBEdit *DBEdit8 = nullptr;
    orvik::TDBEdit *DBEdit5 = nullptr;          // account and its digit
    orvik::TDBEdit *DBEdit9 = nullptr;
    orvik::TDBEdit *DBEdit2 = nullptr;          // payee name
    orvik::TDBRadioGroup *DBRadioGroup1 = nullptr;
    orvik::TDBRadioGroup *rdgTipoFavorecido = nullptr;
    QLabel *lblCnpjCpf = nullptr;
    orvik::TDBEdit *edtCnpjCpf = nullptr;
    orvik::SpeedButton *SpeedButton3 = nullptr; // the rancher's known accounts
};

// Lays the payee group out in `r` (a group " Favorecido ") over `fonte`.
void MontaFavorecido(orvik::FormRows &r, QGroupBox *grupo, orvik::DataSource *fonte, const CamposFavorecido &campos,
                     ControlesFavorecido &c);

// "CNPJ" and the company mask for 'J' (and anything else), "CPF" and the
// person mask for 'F'.
void AtivaTipoFavorecido(orvik::Query &q, const QString &tipoPessoa, const CamposFavorecido &campos, QLabel *rotulo);

// The document mask of an entity's type (CNPJ for 'J', CPF for 'F').
QString RetornaMascaraCnpjCpf(double idEntidade);

// The condition of a statement over a supplier row `f` that no account of its
// entity holds the row's bank data (bank, agency and account with their digits).
QString FornecedorSemConta();

// The lookup of banks; Null when nothing was chosen.
QVariant PesquisaBanco();

// Leaving the bank code: an empty code or 0 says "Este Banco não existe!";
// otherwise the row takes the bank's name.
void SaiBanco(orvik::Query &q, const CamposFavorecido &campos);

} // namespace purchase
