#pragma once
// What the lookup windows share: the candidates query, OK, Cancela and the
// hidden Tabela on the toolbar, the search panel Panel1 under it, the window's
// menu (Pesquisar1 F3, OK1 Enter, Cancela1 Esc) and the search panel's menu.
// TCF_PesquisaPalavra adds the word search controls of the newer lookups.
#include "framework/ui/U_Global_Form5.h"

#include <QStringList>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QMenu;
class QRadioButton;

namespace orvik {
class DataSource;
class Query;
class TDBGrid;
}

class TCF_PesquisaBase : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TCF_PesquisaBase(QWidget *owner = nullptr);

    orvik::Query *Query = nullptr;
    orvik::DataSource *DataSource1 = nullptr;

    orvik::SpeedButton *B_OK = nullptr;
    orvik::SpeedButton *B_Cancela = nullptr;
    orvik::SpeedButton *B_Tabela = nullptr;

    QFrame *Panel1 = nullptr;

    QMenu *PopupMenu1 = nullptr;
    orvik::MenuItem *Pesquisar1 = nullptr;
    orvik::MenuItem *OK1 = nullptr;
    orvik::MenuItem *Cancela1 = nullptr;
    QMenu *PopupMenu2 = nullptr;

    // Handlers every lookup has: OK and Cancel close the dialog with that
    // result; the menu items and a double click on the grid click the buttons.
    virtual void B_OKClick(QObject *Sender);
    virtual void B_CancelaClick(QObject *Sender);
    virtual void OK1Click(QObject *Sender);
    virtual void Cancela1Click(QObject *Sender);
    virtual void DBGrid1DblClick(QObject *Sender);
    virtual void DBGrid3D1DblClick(QObject *Sender);

    void RetranslateUi() override;

protected:
    // Puts the grid of candidates under the search panel; its right click
    // shows PopupMenu1.
    void AdicionaGrade(QWidget *grade);
    // The read-only data grid DBGrid1 over Query, put in its place.
    orvik::TDBGrid *CriaGrade();
};

class TCF_PesquisaPalavra : public TCF_PesquisaBase {
    Q_OBJECT
public:
    // `operadores`: the operator list by the operators' own names.
    TCF_PesquisaPalavra(QWidget *owner, const QStringList &operadores);

    QLineEdit *Word_Search = nullptr;
    QComboBox *ComboBox1 = nullptr;   // column names
    QComboBox *ComboBox2 = nullptr;   // operators; item data holds the operator's own name
    QRadioButton *RadioMaiuscula = nullptr;
    QRadioButton *RadioMinuscula = nullptr;
    QRadioButton *RadioIdentico = nullptr;

    void RetranslateUi() override;

protected:
    QGridLayout *PainelLayout = nullptr;

private:
    QStringList m_operadores;
};
