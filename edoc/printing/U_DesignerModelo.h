#pragma once
// TF_DesignerModelo ("Gerador de Relatórios"): the designer of a report
// template. The template is text (ModeloRelatorio.h) edited in place, with a
// preview over the data sets the caller offers; closing after a change asks
// "Deseja salvar as alterações?": Yes saves through the caller's hook, No
// closes without saving, Cancel keeps the designer open.
#include "edoc/printing/ModeloRelatorio.h"
#include "framework/ui/U_Global_Form5.h"

namespace orvik {
class TMemo;
}

class TF_DesignerModelo : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DesignerModelo(QWidget *owner = nullptr);

    orvik::SpeedButton *B_Visualiza = nullptr;
    orvik::SpeedButton *B_Sair = nullptr;
    orvik::TMemo *MemoModelo = nullptr;

    // The template being designed; Alterado() tells whether it changed since.
    void Edita(const QString &modelo);
    QString Modelo() const;
    bool Alterado() const;
    // The data offered to the preview by pipeline name.
    orvik::edoc::FonteDados Dados;
    // Saves the template (the caller's row); an error keeps the designer open.
    std::function<void(const QString &modelo)> AoSalvar;

    virtual void B_VisualizaClick(QObject *Sender);
    void FormClose(QObject *Sender, TCloseAction &Action) override;

private:
    QString m_original;
};
