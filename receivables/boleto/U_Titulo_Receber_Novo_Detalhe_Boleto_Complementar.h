#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar: a complementary ("C",
// the title has receipts) or replacement ("S", it has none) title for what the
// list's current title still owes. It proposes the new number (the next
// instalment free for the client, company and species), the account code,
// collection kind, bank, account, due date and value basis; "&Gravar" creates
// the title through pkg_titulo_receber.gera_titulo_complementar, "&Desfazer"
// removes it while it has no boleto; details and the new title's boleto.
#include "receivables/boleto/C_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include <QVariant>

namespace orvik {
class Field;
class Query;
}

class TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar : public TCF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(QWidget *owner = nullptr);

    QString v_origem_processo = QStringLiteral("C");
    QString v_numero_titulo;
    double v_sequencial_conta_corrente = 0;
    double OldCodBanco = 0;
    double NewCodBanco = 0;
    double mora = 0;
    double multa = 0;
    QString FSQLPlugBoleto;

    // TIPO_REMESSA of the account of a title; empty when none.
    QString TipoParametrizacao(double ATituloReceber) const;
    // The account lookup of the typed bank: column `colunaRetorno` of the row
    // chosen (5 the key), Null when cancelled.
    QVariant pesquisaContaCorrente(int colunaRetorno);
    void fechaQueriesPlugBoleto();
    // The proposal for the new title's number.
    QString NovoNumeroTitulo();
    // The generated title's key, 0 while there is none.
    double TituloGerado() const;

    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    virtual void B_GravarClick(QObject *Sender);
    virtual void b_imprimeClick(QObject *Sender);
    virtual void b_detalheClick(QObject *Sender);
    virtual void cxRadioGroupValorClick(QObject *Sender);
    virtual void btnContaContabilClick(QObject *Sender);
    virtual void btnEspecieCobrancaClick(QObject *Sender);
    virtual void btnBancoClick(QObject *Sender);
    virtual void btnContaCorrenteClick(QObject *Sender);
    virtual void edtContaContabilExit(QObject *Sender);
    virtual void edtEspecieCobrancaExit(QObject *Sender);
    virtual void edtBancoEnter(QObject *Sender);
    virtual void edtBancoExit(QObject *Sender);
    virtual void edtContaCorrenteExit(QObject *Sender);

private:
    // The title being complemented or replaced: the list's current row.
    orvik::Query &titulo() const;
    orvik::Field &campo(const char *nome) const;
    void reabreGerado();
    void mostraValor();
    void estadoGravado(bool gravado);
    // Its own commit when none is open; a savepoint inside a caller's.
    void executaBloco(const QString &sql, const QVariantMap &params);
};
