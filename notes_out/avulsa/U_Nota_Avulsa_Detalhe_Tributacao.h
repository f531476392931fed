#pragma once
// TF_Nota_Avulsa_Detalhe_Tributacao ("Tributação Nota Avulsa"): one row of the
// standalone note's tax summary, edited on the editor's Q_Tributacao through
// the record operations. The taxation type decides which of rate, value and
// corresponding ICMS rate may be typed (HabilitaDesabilita); the value follows
// base × rate to the even cent.
#include "framework/ui/U_DetailGrid2.h"

class QLabel;

namespace orvik {
class DataSource;
class TDBEdit;
class TDBMemo;
class TDBRadioGroup;
class TDBText;
}

class TF_Nota_Avulsa_Detalhe;

class TF_Nota_Avulsa_Detalhe_Tributacao : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // `editor` owns the dialog; its DS_Tributacao is what the controls edit.
    explicit TF_Nota_Avulsa_Detalhe_Tributacao(TF_Nota_Avulsa_Detalhe *editor);

    orvik::TDBEdit *DBEdit_CODIGO_NATUREZA_OPERACAO = nullptr;
    orvik::SpeedButton *B_Natureza = nullptr;
    orvik::TDBText *DBText_Natureza = nullptr;
    orvik::TDBEdit *DBEdit_CODIGO_TIPO_IMPOSTO = nullptr;
    orvik::SpeedButton *B_TipoImposto = nullptr;
    orvik::TDBText *DBText_TipoImposto = nullptr;
    orvik::TDBRadioGroup *DBRadio_TIPO_TRIBUTACAO = nullptr;
    QLabel *Label_Base = nullptr;
    orvik::TDBEdit *DBEdit_BASE_CALCULO = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA = nullptr;
    orvik::TDBEdit *DBEdit_IMPOSTO_DEBITADO = nullptr;
    orvik::TDBEdit *DBEdit_ALIQUOTA_ICMS_CORRESP = nullptr;
    orvik::TDBMemo *DBMemo_OBSERVACOES = nullptr;

    void FormShow(QObject *Sender) override;
    // Captions, enabling and colours of the row's fields by the taxation type and the tax type.
    void HabilitaDesabilita();
    void NaturezaExit();
    void TipoImpostoExit();
    void TipoTributacaoExit();
    // The value from base and rate, rounded to the even cent.
    void AliquotaExit();
    // Tax types a row typed by hand may not take (they come from the generation).
    static bool TipoImpostoGerado(int tipo);
    // ALIQUOTA × BASE in cents, ties to the even cent, back in reais.
    static double ValorImposto(double aliquota, double base);

private:
    TF_Nota_Avulsa_Detalhe &Editor() const;
    orvik::Query &Linha() const;
    bool Editando() const;
    // The "Substituição Tributária" option follows the tax type (1 only).
    void OpcaoSubstituicao();
};
