#pragma once
// The visual class shared by the cheque designer's six dialogs: the line and
// column of one printed part, bound to the register's record. Each dialog
// class gives its two fields and its caption.
#include "framework/ui/U_Filter.h"

namespace orvik {
class DataSource;
class TDBNumEdit;
} // namespace orvik

class TCF_BancoDetalheChequeValores : public TFilter {
    Q_OBJECT
public:
    TCF_BancoDetalheChequeValores(QWidget *owner, orvik::DataSource *banco, const char *linha, const char *coluna,
                                  const char *caption);

    orvik::TDBNumEdit *edtLinha = nullptr;
    orvik::TDBNumEdit *edtColuna = nullptr;

    void RetranslateUi() override;

private:
    const char *m_caption = "";
};
