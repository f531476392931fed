#pragma once
// The order editor's print button of the lot tab ("Imprime Romaneio de
// Abate"): the document LAYOUT_ROMANEIO_ORDEM_COMPRA names (any letter case)
// for the current lot, with the lot header and carcass list the text sheets
// read and the bounds of the carcasses they total; and the hidden entry
// "Visualizar Tudo" (Ctrl+Shift+F12) that shows the weighing generator's
// button to a user who logs in again and holds the right GERA_PESAGEM_CARCACA.
// It lives as a child of the editor.
#include <QObject>
#include <QString>
#include <memory>

class TF_OrdemCompraDetalhe;

namespace orvik {
class MenuItem;
class Query;
namespace report {
class RDprint;
}
} // namespace orvik

namespace purchase {

class TRomaneioAbate;

class TImpressaoRomaneio : public QObject {
    Q_OBJECT
public:
    explicit TImpressaoRomaneio(TF_OrdemCompraDetalhe &editor);
    ~TImpressaoRomaneio() override;

    // The lot's carcasses; the lot header is the editor's Q_PesagemCarcaca.
    orvik::Query *Q_Principal = nullptr;
    orvik::report::RDprint *RDprint1 = nullptr;
    std::unique_ptr<TRomaneioAbate> Romaneio;
    orvik::MenuItem *Visualizar1 = nullptr;
    double primeira_cabeca = 0;
    double ultima_cabeca = 0;

    // The configured layout, upper-cased.
    static QString Layout();

    void SpeedButton3Click();
    void Visualizar1Click();
    // Reopens the editor's lot header for its current lot.
    void AbrePesagemCarcaca();

private:
    double lote() const;
    TF_OrdemCompraDetalhe &m_editor;
};

} // namespace purchase
