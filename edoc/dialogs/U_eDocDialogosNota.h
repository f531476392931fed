#pragma once
// Three small dialogs of the e-document manager window, each created with the
// window as owner, shown modally and released:
// - TF_eDocObservacao ("Observações"): the observation text of the selected
//   documents, written to every one of them in one transaction;
// - TF_eDocValidaNumeroNota ("Formulário de Confirmação"): the number of the
//   next pre-printed form must equal the number the system expects;
// - TF_eDocSetaChaveNFSe ("Informe Chave NFSe"): the verification key the city
//   hall did not return, written into the outside manager's own NFS-e table
//   through a connection of its own.
#include "framework/ui/U_DetailGrid5.h"
#include "framework/ui/U_Filter.h"

#include <QString>

class QGroupBox;
class QLabel;

namespace orvik {
class Database;
class Query;
class TEdit;
class TMemo;
} // namespace orvik

// What the observation editor takes from the manager window.
struct ManagerObservacao {
    // The observation of the first selected document (TIPO "ne", "ns", "ct",
    // "mdf"; OBSERVACOES), open.
    orvik::Query *Q_Observacoes = nullptr;
    // The selected NF-e (ID_NOTA_FISCAL, SITUACAO), CT-e (ID_CTE) and MDF-e (ID_MDFE).
    orvik::Query *Q_NFeSelecionada = nullptr;
    orvik::Query *Q_CTeSelecionado = nullptr;
    orvik::Query *Q_MDFeSelecionado = nullptr;
};

class TF_eDocObservacao : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_eDocObservacao(QWidget *owner = nullptr);

    ManagerObservacao Manager;
    orvik::TMemo *MemoObservacoes = nullptr;

    // Writes the memo's text to every selected document of the row's kind.
    void gravaObservacoes();

    void FormShow(QObject *Sender) override;
    virtual void B_GravaObservacaoClick(QObject *Sender);
};

class TF_eDocValidaNumeroNota : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_eDocValidaNumeroNota(QWidget *owner = nullptr);

    // The number the next printed note must carry.
    double v_numero_nota = 0;
    QGroupBox *GroupBoxNumero = nullptr;
    orvik::TEdit *edtNumero = nullptr;

    void FormShow(QObject *Sender) override;
    void SpeedButton2Click(QObject *Sender) override;
};

class TF_eDocSetaChaveNFSe : public TFilter {
    Q_OBJECT
public:
    explicit TF_eDocSetaChaveNFSe(QWidget *owner = nullptr);

    orvik::TEdit *edChave = nullptr;
    orvik::TEdit *edNFSe = nullptr;
    QLabel *LabelExplicacao = nullptr;

    void B_OKClick(QObject *Sender) override;

    // The installation settings: the libpq connection string of the outside
    // manager's NFS-e database (sealed or as written) and the seven-digit code
    // of its protocol text.
    static constexpr const char *kConexaoNFSe = "ORVIK_EDOC_NFSE_CONEXAO";
    static constexpr const char *kCodigoProtocolo = "ORVIK_EDOC_NFSE_CODIGO_PROTOCOLO";
};
