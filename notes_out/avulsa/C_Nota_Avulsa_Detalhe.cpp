#include "notes_out/avulsa/C_Nota_Avulsa_Detalhe.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBMemo.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/FormKit.h"
#include "notes_out/avulsa/C_Nota_Avulsa.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace orvik;

TCF_Nota_Avulsa_Detalhe::TCF_Nota_Avulsa_Detalhe(QWidget *owner) : TF_DetailGrid2(owner)
{
    setObjectName("F_Nota_Avulsa_Detalhe");
    resize(760, 560);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Nota Fiscal de Saída Manual - Detalhe"));
    if (auto *lista = qobject_cast<TCF_Nota_Avulsa *>(owner))
        DS_Nota_Saida = lista->DS_Nota_Saida;
    const auto B = [this](const char *campo) { return Bind{DS_Nota_Saida, QLatin1String(campo)}; };

    Q_Titulo_Receber = kit.NewQuery("Q_Titulo_Receber",
                                    "SELECT T.sequencial_titulo_receber, T.numero_titulo, T.data_vencimento, T.valor,\n"
                                    "       T.data_baixa\n"
                                    "  FROM ORVIK_FIN.TITULO_RECEBER T\n"
                                    " WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
                                    " ORDER BY T.data_vencimento, T.sequencial_titulo_receber");
    Q_Tributacao = kit.NewQuery("Q_Tributacao",
                                "SELECT * FROM ORVIK_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                                " ORDER BY SEQUENCIAL_TRIBUTACAO_SAIDA");
    Q_Gera_Tributacao = kit.NewQuery("Q_Gera_Tributacao",
                                     "SELECT pkg_tributacao_saida.gera_tributacao_nota_avulsa(:SEQUENCIAL_NOTA_SAIDA)");

    PageControl1 = kit.Tabs(this, "PageControl1");
    static_cast<QVBoxLayout *>(layout())->addWidget(PageControl1, 1);
    TabSheet1 = kit.Page(PageControl1, "TabSheet1", QT_TR_NOOP("&Nota"), true);
    TabSheet2 = kit.Page(PageControl1, "TabSheet2", QT_TR_NOOP("&Transporte"));

    FormRows nota(kit, TabSheet1);
    nota.Row(QT_TR_NOOP("Número"))
        .Add(DBEdit2, "DBEdit2", B("NOTA_SAIDA"), 100)
        .Add(DBEdit_ESPECIE, "DBEdit_ESPECIE", B("ESPECIE"), 60)
        .Add(DBEdit5, "DBEdit5", B("SERIE"), 50);
    nota.Row(QT_TR_NOOP("Emissão"))
        .Add(DBEdit_DATA_EMISSAO, "DBEdit_DATA_EMISSAO", B("DATA_EMISSAO"), 110)
        .Add(DBEdit_DATA_SAIDA, "DBEdit_DATA_SAIDA", B("DATA_SAIDA"), 110);
    nota.Row(QT_TR_NOOP("Categoria")).Add(DBEdit17, "DBEdit17", B("SEQUENCIAL_CATEGORIA_PEDIDO"), 100);
    nota.Row(QT_TR_NOOP("Destinatário")).Add(DBEdit_CODIGO_CLIENTE, "DBEdit_CODIGO_CLIENTE", B("CODIGO_CLIENTE"), 100);
    nota.Row(QT_TR_NOOP("Pedido")).Add(DBEdit_NUMERO_PEDIDO, "DBEdit_NUMERO_PEDIDO", B("NUMERO_PEDIDO"), 100);
    nota.Row(QT_TR_NOOP("Condição Pagamento"))
        .Add(DBEdit_CODIGO_CONDICAO_PAGAMENTO, "DBEdit_CODIGO_CONDICAO_PAGAMENTO", B("CODIGO_CONDICAO_PAGAMENTO"), 100);
    nota.Row(QT_TR_NOOP("Propriedade Rural")).Add(DBEdit13, "DBEdit13", B("ID_PROPRIEDADE_RURAL"), 100);
    nota.Row(QT_TR_NOOP("Total Produtos")).Add(DBEdit_TOTAL_PRODUTOS, "DBEdit_TOTAL_PRODUTOS", B("TOTAL_PRODUTOS"), 120);
    nota.Row(QT_TR_NOOP("Valor Total")).Add(DBEdit_VALOR_TOTAL, "DBEdit_VALOR_TOTAL", B("VALOR_TOTAL"), 120);
    nota.Line(DBCheck_NOTA_MANUAL, "DBCheck_NOTA_MANUAL", B("NOTA_MANUAL")).Text(QT_TR_NOOP("Nota Impressa Manualmente"));
    DBCheck_NOTA_MANUAL->SetValueChecked("1");
    DBCheck_NOTA_MANUAL->SetValueUnchecked("0");
    FormRows ref = nota.Group(PainelNotaReferencia, "PainelNotaReferencia", QT_TR_NOOP("Nota Referenciada"));
    ref.Row(QT_TR_NOOP("Nota Referência")).Add(DBEdtNotaRef, "DBEdtNotaRef", B("ID_NOTA_FISCAL_REFERENCIA"), 120);
    FormRows fin = ref.Group(GroupBox2, "GroupBox2", QT_TR_NOOP("Finalidade de Emissão"));
    fin.Line(DBRadio_FINALIDADE_EMISSAO, "DBRadio_FINALIDADE_EMISSAO", B("FINALIDADE_EMISSAO"))
        .Items({QT_TR_NOOP("Normal"), QT_TR_NOOP("Complemento"), QT_TR_NOOP("Ajuste")}, {"1", "2", "3"}, 3);
    FormRows cupom = nota.Group(PainelCupomFiscal, "PainelCupomFiscal", QT_TR_NOOP("Cupom Fiscal"));
    cupom.Row(QT_TR_NOOP("Equipamento ECF")).Add(DBEdit26, "DBEdit26", B("CODIGO_PDV"), 100);
    cupom.Row(QT_TR_NOOP("Número Cupom")).Add(DBEdit25, "DBEdit25", B("NUMERO_CUPOM_FISCAL"), 100);
    cupom.Row(QT_TR_NOOP("Data Emissão Cupom")).Add(cxDBDateEdit1, "cxDBDateEdit1", B("DATA_EMISSAO_CUPOM_FISCAL"), 110);
    FormRows emb = nota.Group(pnlEmbarque, "pnlEmbarque", QT_TR_NOOP("Embarque"));
    emb.Row(QT_TR_NOOP("Porto Embarque")).Add(DBEdit_SEQUENCIAL_PORTO, "DBEdit_SEQUENCIAL_PORTO", B("SEQUENCIAL_PORTO"), 100);
    nota.Row(QT_TR_NOOP("Observações do Corpo")).Add(DBMemo1, "DBMemo1", B("OBSERVACOES_CORPO"));
    DBMemo1->setFixedHeight(50);
    nota.Row(QT_TR_NOOP("Observações Adicionais")).Add(DBMemo2, "DBMemo2", B("OBSERVACOES_ADICIONAIS"));
    DBMemo2->setFixedHeight(50);
    nota.End();

    FormRows tr(kit, TabSheet2);
    tr.Row(QT_TR_NOOP("Transportadora"))
        .Add(DBEdit_SEQUENCIAL_TRANSPORTADORA, "DBEdit_SEQUENCIAL_TRANSPORTADORA", B("SEQUENCIAL_TRANSPORTADORA"), 100)
        .Lookup(B_Transportadora, "B_Transportadora");
    tr.Row(QT_TR_NOOP("Espécie Volumes")).Add(DBEdit_ESPECIE_VOLUMES, "DBEdit_ESPECIE_VOLUMES", B("ESPECIE_VOLUMES"), 150);
    tr.Row(QT_TR_NOOP("Quantidade Volumes"))
        .Add(DBEdit_QUANTIDADE_VOLUMES, "DBEdit_QUANTIDADE_VOLUMES", B("QUANTIDADE_VOLUMES"), 100);
    tr.Row(QT_TR_NOOP("Peso Líquido")).Add(DBEdit_PESO_LIQUIDO, "DBEdit_PESO_LIQUIDO", B("PESO_LIQUIDO"), 120);
    tr.Row(QT_TR_NOOP("Peso Bruto")).Add(DBEdit_PESO_BRUTO, "DBEdit_PESO_BRUTO", B("PESO_BRUTO"), 120);
    tr.Row(QT_TR_NOOP("Placa"))
        .Add(DBEdit_PLACA_VEICULO, "DBEdit_PLACA_VEICULO", B("PLACA_VEICULO"), 100)
        .Add(DBEdit_UF_PLACA, "DBEdit_UF_PLACA", B("UF_PLACA"), 40);
    tr.End();

    Adiciona2 = NewMenuItem(PopupMenu2, "Adiciona2", {});
    Adiciona3 = NewMenuItem(PopupMenu2, "Adiciona3", {});
    Adiciona4 = NewMenuItem(PopupMenu2, "Adiciona4", {});
    Exclui2 = NewMenuItem(PopupMenu2, "Exclui2", {});
    Exclui3 = NewMenuItem(PopupMenu2, "Exclui3", {});
    Exclui4 = NewMenuItem(PopupMenu2, "Exclui4", {});
    Modifica2 = NewMenuItem(PopupMenu2, "Modifica2", {});
    Modifica3 = NewMenuItem(PopupMenu2, "Modifica3", {});
    Reprocessar1 = NewMenuItem(PopupMenu2, "Reprocessar1", {});
    FirstTabField = DBEdit_DATA_EMISSAO;
}
