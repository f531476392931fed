#pragma once
// Controls of the document-template print form: the template code with its
// lookup and name, and the parameter panel the chosen template fills.
#include "framework/report/U_Print_Form5.h"

class QGroupBox;
class QLabel;

namespace orvik {
class TEdit;
}

class TCF_ImprimeDocumento : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TCF_ImprimeDocumento(QWidget *owner = nullptr);

    orvik::TEdit *edtDocumento = nullptr;
    orvik::SpeedButton *btnDocumento = nullptr;
    QLabel *lblDocumento = nullptr;
    QGroupBox *gbParametros = nullptr;
};
