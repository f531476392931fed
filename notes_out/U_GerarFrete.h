#pragma once
// TF_GerarFrete: turns the selected notes of a shipping list into pending
// road freight bills through pkg_frete_ctrc.gerar_frete, then shows the bill
// list. In automatic mode (the company's CALCULA_FRETE_AUTOMATICO) weights,
// freight value and carrier come from the orders of the notes; otherwise the
// user types the freight's composition.
//
//   notes_out::NotasRomaneio r{romaneio, frete, notasSelecionadas};
//   auto *g = orvik::CreateForm<TF_GerarFrete>(nullptr, r);
//   g->ShowModal();
//   g->Free();
#include "notes_out/C_GerarFrete.h"

#include <QList>

namespace notes_out {

// What the freight windows read of the invoiced notes of a shipping list:
// its key, its FRETE ("E": the sender pays) and the selected notes in
// selection order (the company is the last one's).
struct NotasRomaneio {
    double SequencialRomaneio = 0;
    QString Frete;
    QList<qint64> Notas;
};

} // namespace notes_out

class TF_GerarFrete : public TCF_GerarFrete {
    Q_OBJECT
public:
    TF_GerarFrete(QWidget *owner, const notes_out::NotasRomaneio &romaneio);

    // The company of the last selected note.
    int Empresa = 0;
    bool Automatico = false;

    void FormShow(QObject *Sender) override;
    void SaiRemetente();
    // False (with the focus back in the field) for a price the company does not have.
    bool SaiPrecoFrete();
    void SaiNaturezaCarga(orvik::TEdit *campo, QLabel *descricao);
    void SaiTransportadora();
    void ObservacaoPadrao();
    void ObservacaoTransporte();
    virtual void B_GerarFreteClick(QObject *Sender);

private:
    void Pesquisa(const QString &sql, int pesquisa, orvik::TEdit *campo, const std::function<void()> &depois,
                  const QVariantMap &params = {});
    notes_out::NotasRomaneio m_romaneio;
    QVariant m_aceitaObservacao;
};
