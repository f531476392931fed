#pragma once
// TF_OrdemCompraPesquisa: selects the orders of the purchase order list by
// number, adviser, species, rancher (of the order or of a settlement's
// incoming note), a date of a chosen kind and the states; it sets the
// parameters of the list's MainTable and reopens it. Not modal: it stays open
// on top of the list after a search.
#include "purchase/C_OrdemCompraPesquisa.h"

class TF_OrdemCompra;

class TF_OrdemCompraPesquisa : public TCF_OrdemCompraPesquisa {
    Q_OBJECT
public:
    explicit TF_OrdemCompraPesquisa(QWidget *owner = nullptr);

    // The list whose MainTable this dialog sets (its creator).
    TF_OrdemCompra *Lista = nullptr;
    // Entity keys of the adviser code and of the last rancher code entered.
    double assessor = 0;
    double proprietario = 0;

    // Opens the entity types (adviser 6, rancher 5) and the species; the list
    // does it when it is shown.
    void AbreListas();

    void FormShow(QObject *Sender) override;
    virtual void SpeedButton1Click(QObject *Sender);
    virtual void SpeedButton2Click(QObject *Sender);
    virtual void SpeedButton3Click(QObject *Sender);
    virtual void SpeedButton4Click(QObject *Sender);
    virtual void NumEdit4Exit(QObject *Sender);
    virtual void NumEdit5Exit(QObject *Sender);
    virtual void NumEdit1Exit(QObject *Sender);
    virtual void CheckBox7Click(QObject *Sender);

private:
    // The exit of a code edit: name label, entity key, and the relation check.
    double validaEntidade(orvik::TNumEdit *edit, QLabel *rotulo, const char *tipo, const QString &mensagem);
    void pesquisaEntidade(orvik::TNumEdit *edit, const char *tipo, void (TF_OrdemCompraPesquisa::*saida)(QObject *));
    void pecuarista(orvik::TNumEdit *edit, QLabel *rotulo, orvik::TNumEdit *outro, orvik::SpeedButton *outroBotao);
};
