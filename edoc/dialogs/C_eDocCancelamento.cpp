/*
 * Builds the cancellation dialog as a stack of panels, one for each group of inputs, followed by a
 * grid of notes. Keeping each group in its own panel lets a whole group be shown or hidden at
 * once, because a hidden widget takes no room in a box layout. The single edits and the grid
 * columns cover the same data, a reception or a destination order with its transfer, for one note
 * or for several. The constructor attaches no dataset and decides nothing about which panels
 * apply.
 */
#include "edoc/dialogs/C_eDocCancelamento.h"

#include "framework/db/DataSource.h"
#include "framework/ui/Edit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"
#include "framework/ui/Memo.h"
#include "framework/ui/ToolBar.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>

using namespace orvik;

TCF_eDocCancelamento::TCF_eDocCancelamento(QWidget *owner) : TF_Single_Form5(owner)
{
    setObjectName("F_eDocCancelamento");
    resize(640, 520);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Cancelamento"));

    B_OK = kit.Button(ToolBar1, "B_OK", QT_TR_NOOP("&OK"), QT_TR_NOOP("Confirma os dados"));
    kit.Hint(B_Sair, QT_TR_NOOP("Fecha a tela"));
    ToolBar1->Arrange();

    // Created without a dataset, and before the grid that is built on it. Attach the notes to this
    // object rather than replacing it, or the grid would go on looking at the old one.
    DS_NFeSelecionada = new DataSource(this);
    DS_NFeSelecionada->setObjectName("DS_NFeSelecionada");

    // This cast is unchecked, so the base constructor must already have installed a QVBoxLayout.
    auto *corpo = static_cast<QVBoxLayout *>(layout());
    // Takes the member pointer by reference and sets it before the rows are built on the new
    // panel. The order of the calls below is therefore the order of the panels from top to bottom.
    auto painel = [&](QFrame *&membro, const QString &nome) {
        membro = kit.Make<QFrame>(this, nome);
        corpo->addWidget(membro);
        return FormRows(kit, membro);
    };

    {
        FormRows rows = painel(PanelJustificativa, "PanelJustificativa");
        rows.Row(QT_TR_NOOP("Justificativa"))
            .Add(MemoJustificativaCancelamento, "MemoJustificativaCancelamento");
        MemoJustificativaCancelamento->setMinimumHeight(90);
    }
    {
        FormRows rows = painel(PanelMotivo, "PanelMotivo");
        rows.Row(QT_TR_NOOP("Motivo")).Add(rdbDesistenciaVenda, "rdbDesistenciaVenda").Add(rdbNovoFaturamento,
                                                                                          "rdbNovoFaturamento");
        kit.Caption(rdbDesistenciaVenda, QT_TR_NOOP("Desistência da Venda"));
        kit.Caption(rdbNovoFaturamento, QT_TR_NOOP("Novo Faturamento"));
        // Radio buttons with the same parent exclude each other by default, so starting with one
        // checked means that exactly one reason is set from the outset.
        rdbDesistenciaVenda->setChecked(true);
    }
    {
        FormRows rows = painel(PanelRecepcao, "PanelRecepcao");
        rows.Row(QT_TR_NOOP("Recepção Física"))
            .Add(edtRecepcaoFisica, "edtRecepcaoFisica", 120)
            .Lookup(btnPesquisaRecepcao, "btnPesquisaRecepcao");
    }
    {
        FormRows rows = painel(PanelPedidoDestino, "PanelPedidoDestino");
        rows.Row(QT_TR_NOOP("Pedido Destino"))
            .Add(edtPedidoDestino, "edtPedidoDestino", 120)
            .Lookup(btnPesquisaPedidoDestino, "btnPesquisaPedidoDestino");
        // The button is made first and then placed with Widget, since it needs a caption and a
        // hint of its own.
        btnTranferenciaExpedicao =
            kit.TextButton(PanelPedidoDestino, "btnTranferenciaExpedicao", QT_TR_NOOP("Transferir Expedição"), 170);
        kit.Hint(btnTranferenciaExpedicao, QT_TR_NOOP("Transferir Expedição do Pedido Origem para o Pedido Destino"));
        rows.Widget(btnTranferenciaExpedicao, 170);
    }
    {
        FormRows rows = painel(PanelTransferencia, "PanelTransferencia");
        rows.Line(ckbRealizaTransferencia, "ckbRealizaTransferencia");
        kit.Caption(ckbRealizaTransferencia, QT_TR_NOOP("Realizou Transferência dos Produtos Expedidos"));
        // Shows the outcome of the transfer window; never ticked by hand.
        ckbRealizaTransferencia->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Blocking the mouse is not enough: with focus, the space bar could still toggle the box.
        // It stays enabled, so it is not greyed out, and setChecked from code still works.
        ckbRealizaTransferencia->setFocusPolicy(Qt::NoFocus);
    }

    PanelGrid = kit.Make<QGroupBox>(this, "PanelGrid");
    kit.Caption(PanelGrid, QT_TR_NOOP(" Documentos com Leitor "));
    auto *grade = new QVBoxLayout(PanelGrid);
    cxGrid2 = kit.Grid(PanelGrid, "cxGrid2", cxGrid2Level1NotasFat, "cxGrid2Level1NotasFat", DS_NFeSelecionada);
    colDocumento = kit.Column(cxGrid2Level1NotasFat, "colDocumento", "NUMERO_DOCUMENTO", QT_TR_NOOP("Documento"), 90);
    colDocumento->SetEditing(false);
    colRecepcaoFisica = kit.Column(cxGrid2Level1NotasFat, "colRecepcaoFisica", "ID_RECEPCAO_PRODUTO",
                                   QT_TR_NOOP("Recepção Física"), 120);
    colRecepcaoFisica->SetEllipsis(true);
    // Field names are matched as text, so this and the two names below must be spelled exactly as
    // in the attached dataset.
    colPedidoDestino = kit.Column(cxGrid2Level1NotasFat, "colPedidoDestino", "SEQUENCIAL_PEDIDO_DESTINO",
                                  QT_TR_NOOP("Pedido Destino"), 120);
    colPedidoDestino->SetEllipsis(true);
    colTransferenciaExpedicao = kit.Column(cxGrid2Level1NotasFat, "colTransferenciaExpedicao",
                                           "FINALIZADA_TRANFERENCIA_PEDIDO", QT_TR_NOOP("Transferência Expedição"), 170);
    // A field value of 1 shows as ticked and 0 as unticked. Editing is off because the cell
    // reports a result, like ckbRealizaTransferencia for a single note.
    colTransferenciaExpedicao->SetCheckBox(QStringLiteral("1"), QStringLiteral("0"));
    colTransferenciaExpedicao->SetEditing(false);
    // Gives each row its own transfer button, the counterpart of btnTranferenciaExpedicao.
    colBotaoTransferencia = kit.Column(cxGrid2Level1NotasFat, "colBotaoTransferencia", "BOTAO_TRANFERENCIA_PEDIDO",
                                       QT_TR_NOOP("Transferir"), 90);
    colBotaoTransferencia->SetEllipsis(true);
    cxGrid2Level1NotasFat->SetMultiSelect(true);
    grade->addWidget(cxGrid2, 1);
    corpo->addWidget(PanelGrid, 1);
    // While the group is visible, its stretch of 1 takes the spare height. When it is hidden, this
    // spacer can absorb that height, which helps keep the panels together at the top.
    corpo->addStretch(0);
}
