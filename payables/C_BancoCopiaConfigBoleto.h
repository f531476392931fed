#pragma once
// The visual class of "Copiar Configuração do Boleto de um Banco para Outro":
// the source bank (set by the caller), the kinds to copy and the destination.
// Its logic is TF_BancoCopiaConfigBoleto.
#include "framework/ui/U_Filter.h"

class QLabel;

namespace orvik {
class TCheckBox;
class TEdit;
} // namespace orvik

class TCF_BancoCopiaConfigBoleto : public TFilter {
    Q_OBJECT
public:
    explicit TCF_BancoCopiaConfigBoleto(QWidget *owner = nullptr);

    QLabel *lblCodigoOrigem = nullptr;
    QLabel *lblNomeOrigem = nullptr;
    orvik::TCheckBox *chkCodigoBarras = nullptr;
    orvik::TCheckBox *chkLinhaDigitavel = nullptr;
    orvik::TEdit *edtBancoDestino = nullptr;
    orvik::SpeedButton *B_BancoDestino = nullptr;
    QLabel *lblNomeDestino = nullptr;

    void RetranslateUi() override;
};
