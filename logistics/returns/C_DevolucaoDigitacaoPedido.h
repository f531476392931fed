/*
 * Exposes the controls, queries and data sources of one order form as public pointers, with no
 * method of its own beyond the constructor, so code holding the form works on them directly. The
 * order arrives through the constructor and is kept for the form's whole life. The other pointers
 * declared here start null and count as usable only once the form has been built. The form also
 * has six queries of its own, each paired with a data source of the same suffix.
 */
#pragma once
// The order entry of a return's re-invoicing ("Digitação Pedido"): the header
// of the wizard's order (bound to its DS_Pedido), the client's credit box, the
// items tab, remarks and discounts.
#include "framework/ui/U_DetailGrid2.h"

class QGroupBox;
class QLabel;
class QTabWidget;

namespace orvik {
// Forward declarations are enough here because the class holds only pointers; code that calls into
// one of these types must include its real header.
class DataSource;
class Query;
class SpeedButton;
class TCheckBox;
class TDBDateEdit;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class TDBNumEdit;
class TDBText;
class TMemo;
class UpdateSql;
namespace logistics {
class PedidoDevolucao;
}
} // namespace orvik

class TCF_DevolucaoDigitacaoPedido : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // The order has no default value, so the form cannot be created without naming one; Pedido is
    // a const pointer and has to be set in the initialiser list.
    TCF_DevolucaoDigitacaoPedido(QWidget *owner, orvik::logistics::PedidoDevolucao *pedido);

    // The wizard's order the header is bound to.
    orvik::logistics::PedidoDevolucao *const Pedido;

    orvik::SpeedButton *b_devolucao = nullptr;

    QWidget *Panel_Cabecalho = nullptr, *Panel_RegiaoVenda = nullptr, *Panel_EquipeVenda = nullptr,
            *Panel_Secao = nullptr;
    orvik::TDBEdit *DBEdit2 = nullptr, *DBEdit7 = nullptr, *dbEquipeVenda = nullptr, *DBEdit1 = nullptr,
                   *DBEdit4 = nullptr, *DBEdit9 = nullptr, *DBEdit3 = nullptr, *DBEdit5 = nullptr, *DBEdit6 = nullptr,
                   *DBEdit11 = nullptr;
    // The prefix is b_ on some buttons and B_ on others, and C++ treats the two as different
    // names.
    orvik::SpeedButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *b_EquipeVenda = nullptr,
                       *b_representante = nullptr, *b_Cliente = nullptr, *b_secao = nullptr, *B_Categoria = nullptr,
                       *B_TabelaPreco = nullptr, *B_CondicaoPagamento = nullptr, *B_EspeciePagamento = nullptr;
    orvik::TDBText *DBText14 = nullptr, *DBText13 = nullptr, *DBText15 = nullptr, *DBText17 = nullptr,
                   *DBText31 = nullptr, *DBText19 = nullptr, *DBText18 = nullptr, *DBText30 = nullptr,
                   *DBText1 = nullptr, *DBText3 = nullptr, *DBText4 = nullptr, *DBText5 = nullptr;
    orvik::TCheckBox *CheckBox1 = nullptr;
    orvik::TDBDateEdit *AdrockDBDateTimeEdit1 = nullptr;

    // "Situação do Cliente ": the client's situation, limits, debit and balance.
    QGroupBox *GroupBox4 = nullptr;
    orvik::TDBText *DBTextSituacao = nullptr, *DBTextLimitePedido = nullptr, *DBTextLimiteCredito = nullptr,
                   *DBTextDebito = nullptr, *DBTextSaldo = nullptr, *DBTextPeso = nullptr, *DBTextValorTotal = nullptr;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TS_Produtos = nullptr, *TS_Observacoes = nullptr, *TS_Descontos = nullptr;
    orvik::TDBGrid *DBGrid1 = nullptr;
    orvik::SpeedButton *SpeedButton4 = nullptr, *b_adiciona = nullptr, *b_Composicao = nullptr;
    orvik::TDBMemo *DBMemo1 = nullptr, *DBMemo2 = nullptr;
    orvik::TMemo *Memo1 = nullptr;
    // Each discount is a set of three members: the edit, its LabelDesconto and its
    // LabelPercentual. A change to one discount usually touches all three.
    orvik::TDBNumEdit *DBEditDescontoPromocional = nullptr, *DBEditDescontoEspecial = nullptr,
                      *DBEditDescontoFinanceiro = nullptr;
    QLabel *LabelDescontoPromocional = nullptr, *LabelDescontoEspecial = nullptr, *LabelDescontoFinanceiro = nullptr,
           *LabelPercentualPromocional = nullptr, *LabelPercentualEspecial = nullptr,
           *LabelPercentualFinanceiro = nullptr;

    orvik::Query *Q_VerificaPermissao = nullptr, *Q_Cliente = nullptr, *Q_Entidade = nullptr,
                 *Q_Credito_Cliente = nullptr, *Q_Peso = nullptr, *Q_Item_Pedido = nullptr;
    orvik::DataSource *DS_VerificaPermissao = nullptr, *DS_Cliente = nullptr, *DS_Entidade = nullptr,
                      *DS_Credito_Cliente = nullptr, *DS_Peso = nullptr, *DS_Item_Pedido = nullptr;
    // The only update statement holder among these members, named after Q_Item_Pedido; the other
    // five queries have no counterpart.
    orvik::UpdateSql *UpdQ_Item_Pedido = nullptr;
};
