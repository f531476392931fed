#pragma once
// The returns wizard's controls: twelve pages in one stack, each with the
// picture strip on its left, its text, its action buttons and a footer with
// "&Cancelar", "< &Voltar" and "&Avançar >" (or "&Concluir"); and the queries
// the wizard runs itself.
#include "framework/ui/U_Global_Form5.h"

#include <array>

class QLabel;
class QStackedWidget;

namespace orvik {
class Query;
class SpeedButton;
class TcxRadioGroup;
class TNumEdit;
} // namespace orvik

class TCF_DevolucaoMercadoriaAssistente : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TCF_DevolucaoMercadoriaAssistente(QWidget *owner = nullptr);

    static constexpr int kPaginas = 12;

    QStackedWidget *Notebook1 = nullptr;
    std::array<QWidget *, kPaginas> Pagina{};   // "Pagina0" .. "Pagina11"
    std::array<QLabel *, kPaginas> Image{};     // "Image1" .. "Image12"

    // Page 0: the update of the returned order.
    orvik::SpeedButton *B_GerarPedido = nullptr, *SpeedButton1 = nullptr, *SpeedButton2 = nullptr,
                       *SpeedButton25 = nullptr;
    // Page 1: instruction (rebate).
    orvik::SpeedButton *B_Instrucao = nullptr, *SpeedButton5 = nullptr, *SpeedButton3 = nullptr,
                       *SpeedButton26 = nullptr;
    // Page 2: instruction of an integral return.
    orvik::SpeedButton *SpeedButton6 = nullptr, *SpeedButton9 = nullptr, *SpeedButton7 = nullptr,
                       *SpeedButton28 = nullptr;
    // Page 3: write-off.
    orvik::SpeedButton *B_BaixaTitulo = nullptr, *SpeedButton12 = nullptr, *SpeedButton10 = nullptr,
                       *SpeedButton29 = nullptr;
    // Page 4: the new order.
    orvik::SpeedButton *b_Pedido = nullptr, *SpeedButton16 = nullptr, *SpeedButton15 = nullptr,
                       *SpeedButton27 = nullptr;
    // Page 5: instruction.
    orvik::SpeedButton *SpeedButton4 = nullptr, *SpeedButton11 = nullptr, *SpeedButton8 = nullptr,
                       *SpeedButton30 = nullptr;
    // Page 6: the reason.
    orvik::TNumEdit *CurrencyEdit1 = nullptr;
    orvik::SpeedButton *SpeedButton17 = nullptr, *SpeedButton21 = nullptr, *SpeedButton14 = nullptr,
                       *SpeedButton13 = nullptr;
    QLabel *Label16 = nullptr;
    // Page 7: the new receivable.
    orvik::SpeedButton *SpeedButton20 = nullptr, *SpeedButton19 = nullptr, *SpeedButton18 = nullptr,
                       *SpeedButton31 = nullptr;
    // Page 8: the shipped boxes.
    orvik::SpeedButton *SpeedButton22 = nullptr, *b_ExpManual = nullptr, *SpeedButton24 = nullptr,
                       *SpeedButton23 = nullptr, *SpeedButton32 = nullptr;
    // Page 9: instruction or refund payable.
    orvik::SpeedButton *SpeedButton33 = nullptr, *SpeedButton37 = nullptr, *SpeedButton35 = nullptr,
                       *SpeedButton34 = nullptr, *SpeedButton36 = nullptr;
    // Page 10: the rebate order.
    orvik::TNumEdit *CurrencyEdit2 = nullptr;
    orvik::SpeedButton *SpeedButton38 = nullptr, *SpeedButton40 = nullptr, *SpeedButton39 = nullptr,
                       *SpeedButton41 = nullptr;
    // Page 11: instruction or refund payable after a re-invoicing.
    orvik::TcxRadioGroup *cxRadioGroup1 = nullptr;
    orvik::SpeedButton *SpeedButton43 = nullptr, *SpeedButton42 = nullptr, *SpeedButton44 = nullptr;

    // The return record (INCLUI_DEVOLUCAO; its one column P_ID_DEVOLUCAO_PEDIDO).
    orvik::Query *StoredProc1 = nullptr;
    // Orders of the client and agent with an open receivable title.
    orvik::Query *Q_ValidaPedido = nullptr;
    // The grouped distribution an order took part in, with its note.
    orvik::Query *Q_PedidoAgrupado = nullptr;
    // The category of an order and its OPERACAO.
    orvik::Query *Q_Verifica_Categoria = nullptr;

    // The footer buttons of each page (back null on page 6).
    struct Rodape {
        orvik::SpeedButton *cancela = nullptr, *volta = nullptr, *avanca = nullptr;
    };
    Rodape RodapePagina(int pagina) const { return m_rodapes[size_t(pagina)]; }

    void RetranslateUi() override;

private:
    std::array<Rodape, kPaginas> m_rodapes{};
};
