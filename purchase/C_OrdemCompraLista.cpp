/*
 * Builds the purchase order window: a filter panel on top, the day planner in the middle and a
 * strip with state buttons and a colour legend below. The constructor first gives the inherited
 * main query its SQL and update rules, then creates the queries for lines, permission and company
 * parameters, and finally the widgets. It opens no query and connects no signal; the deriving
 * logic class drives both and decides when the state buttons become usable.
 */
#include "purchase/C_OrdemCompraLista.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBLookupComboBox.h"
#include "framework/ui/DateEdit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/Planner.h"
#include "purchase/OrdemCompraPlanejador.h"
#include "purchase/OrdemCompraSql.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

using namespace orvik;

namespace {

// Slaughter lines of the companies the user may use, the current company's first.
const char *const kLinhas = R"SQL(SELECT /*PRG# 3355*/ l.id_linha_producao, l.codigo_empresa, l.descricao,
       CASE WHEN l.codigo_empresa = pkg_orvik.get_empresa() THEN 1 ELSE 2 END AS campo_ordem,
       NVL(l.pesagem_item_recebimento, 0) AS pesagem_item_recebimento,
       NVL(l.utiliza_integ_api_kestrova, 0) AS utiliza_integ_api_kestrova
FROM orvik_pcp.linha_producao l
WHERE l.ativa = 1 AND l.tipo_processo = 'M' AND orvik.permissao_empresa(l.codigo_empresa) = 1
ORDER BY campo_ordem, l.descricao)SQL";

// Empty switches read as 0, so code can compare them without testing for null. This holds only for
// an existing row: a company without a parameter record gives no row at all, not a row of zeros.
const char *const kParametros = R"SQL(SELECT /*PRG# 3355*/ NVL(filtra_ordem_fechada, 0) AS filtra_ordem_fechada,
       NVL(aprovacao_ordem_compra, 0) AS aprovacao_ordem_compra,
       NVL(bloq_negociacao_oc_aprovada, 0) AS bloq_negociacao_oc_aprovada,
       NVL(imprime_despesas_acessorias_oc, 0) AS imprime_despesas_acessorias_oc,
       NVL(ativa_alcada_compra, 0) AS ativa_alcada_compra
FROM orvik_pec.parametros WHERE codigo_empresa = :EMPRESA)SQL";

// The unit code 'A' (arroba) is shown as the at sign.
const char *const kParametroCompra = R"SQL(SELECT /*PRG# 3355*/ codigo_empresa,
       NVL(categoria_entrada_ct, 0) AS categoria_entrada_ct,
       CASE WHEN unidade_compra = 'A' THEN '@' ELSE unidade_compra END AS unidade_compra,
       NVL(visualiza_compra_transferencia, 0) AS visualiza_compra_transferencia,
       NVL(utiliza_liberacao_preco, 0) AS utiliza_liberacao_preco,
       NVL(programa_bonus, 0) AS programa_bonus,
       NVL(valida_cadast_ambiental_rural, 0) AS valida_cadast_ambiental_rural,
       NVL(informar_comprador_oc, 0) AS informar_comprador_oc,
       NVL(controle_desconto, 0) AS controle_desconto,
       NVL(conta_bancaria_favorecido, 0) AS conta_bancaria_favorecido,
       NVL(utiliza_fechamento_previsao, 0) AS utiliza_fechamento_previsao,
       NVL(utiliza_integracao_niceplanet, 0) AS utiliza_integracao_niceplanet,
       niceplanet_codigo_unidade,
       NVL(visualiza_negociacao_peso_vivo, 0) AS visualiza_negociacao_peso_vivo,
       NVL(validar_cota_oc, 0) AS validar_cota_oc,
       validar_cota_metodo,
       NVL(cota_abate_data_digitacao, 0) AS cota_abate_data_digitacao,
       NVL(aprovacao_preco_acima_wf, 0) AS aprovacao_preco_acima_wf,
       NVL(segmentar_acerto_vivo_destino, 0) AS segmentar_acerto_vivo_destino,
       NVL(aceite_negociacao_futura, 0) AS aceite_negociacao_futura,
       NVL(negociacao_peso_vivo_lote, 0) AS negociacao_peso_vivo_lote,
       NVL(informar_guia_recolhimento, 0) AS informar_guia_recolhimento
FROM orvik_pec.parametro_ordem_compra_gado WHERE codigo_empresa = :EMPRESA)SQL";

// Makes a label that only stores a 16 by 16 picture. The explicit hide keeps it invisible when its
// parent is shown, and because it joins no layout it takes no space.
QLabel *imagem(const FormKit &kit, QWidget *parent, const QString &name, const QIcon &icon)
{
    auto *l = kit.Make<QLabel>(parent, name);
    l->setPixmap(icon.pixmap(16, 16));
    l->hide();
    return l;
}

} // namespace

TCF_OrdemCompraLista::TCF_OrdemCompraLista(QWidget *owner) : TF_EntryGrid5(owner)
{
    setObjectName("F_OrdemCompra");
    resize(1024, 640);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Ordens de Compra de Matéria Prima"));

    // MainTable and UPD_MainTable come from the base class and must exist once its constructor has
    // run, as both are dereferenced here.
    MainTable->SQL.SetText(purchase::SqlOrdensCompra());
    purchase::ConfiguraAtualizacaoOrdemCompra(*UPD_MainTable);

    // Lines of the current company get campo_ordem 1 and all others 2, and within each group they
    // sort by description. With company 3 current, its lines come first even if another company
    // has one with an earlier name.
    Q_Empresa = kit.NewQuery("Q_Empresa", QString::fromUtf8(kLinhas), &DS_Empresa);
    Q_Permissao = kit.NewQuery("Q_Permissao", purchase::SqlPermissaoAprovacao());
    Q_Parametros = kit.NewQuery("Q_Parametros", QString::fromUtf8(kParametros));
    // Nearly all of its columns turn null into 0, but niceplanet_codigo_unidade,
    // validar_cota_metodo and unidade_compra can still arrive as null. Like Q_Parametros, it takes
    // the company in :EMPRESA, which must be set before opening.
    Q_Parametro_Compra = kit.NewQuery("Q_Parametro_Compra", QString::fromUtf8(kParametroCompra));

    b_enviar = kit.Button(ToolBar1, "b_enviar", QT_TR_NOOP("&Enviar"));
    b_enviar->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    btnReprogramar = kit.Button(ToolBar1, "btnReprogramar", QT_TR_NOOP("&Reprogramar"),
                                QT_TR_NOOP("Reprogramar ordem de compra para outra data de abate"));
    btnReprogramar->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    // Caption and hint follow the forecast of the current order (the logic class sets them).
    btnFecharPrevisao = ToolBar1->AddButton("btnFecharPrevisao");
    btnFecharPrevisao->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    // The order's own buttons come before "Sair".
    for (QWidget *w : {static_cast<QWidget *>(b_enviar), static_cast<QWidget *>(btnReprogramar),
                       static_cast<QWidget *>(btnFecharPrevisao)})
        w->move(B_Sair->x() - 1, w->y());
    // The loop above puts all three buttons at the same place, one pixel left of "Sair": with that
    // button at x 400 they all stand at 399 and overlap. Arrange has to follow to give them their
    // final places.
    ToolBar1->Arrange();

    // The cast is unchecked and relies on the base form using a QVBoxLayout; with another layout
    // type the stretch argument below would not be valid. Panels are appended after whatever the
    // base has already placed.
    auto *formLayout = static_cast<QVBoxLayout *>(layout());

    Panel1 = kit.Make<QFrame>(this, "Panel1");
    FormRows topo(kit, Panel1);
    topo.Row(QT_TR_NOOP("Linha Produção")).Add(DBLookupComboBox1, "DBLookupComboBox1", 300);
    DBLookupComboBox1->SetListSource(DS_Empresa);
    // The line id is the key because descriptions need not be unique: the list can hold lines of
    // several companies.
    DBLookupComboBox1->SetKeyField("ID_LINHA_PRODUCAO");
    DBLookupComboBox1->SetListField("DESCRICAO");
    topo.Row(QT_TR_NOOP("Data Base")).Add(cxDatePeriodo, "cxDatePeriodo", 110);
    formLayout->addWidget(Panel1);

    DBPlanner2 = kit.Make<Planner>(this, "DBPlanner2");
    // The only widget added here with a stretch factor, so the planner takes the height left over
    // by the two panels.
    formLayout->addWidget(DBPlanner2, 1);

    Panel2 = kit.Make<QFrame>(this, "Panel2");
    Panel2->setFrameShape(QFrame::StyledPanel);
    auto *baixo = new QHBoxLayout(Panel2);
    baixo->setContentsMargins(4, 2, 4, 2);
    baixo->setSpacing(6);
    SpeedButton1 = kit.TextButton(Panel2, "SpeedButton1", QT_TR_NOOP("&Fechar"), 90);
    SpeedButton2 = kit.TextButton(Panel2, "SpeedButton2", QT_TR_NOOP("&Cancelar"), 90);
    SpeedButton3 = kit.TextButton(Panel2, "SpeedButton3", QT_TR_NOOP("C&alcular"), 90);
    SpeedButton4 = kit.TextButton(Panel2, "SpeedButton4", QT_TR_NOOP("A&provar"), 90);
    for (SpeedButton *b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4}) {
        // All four start disabled and nothing in this class enables them, so none can be clicked
        // before the state of an order is known.
        b->setEnabled(false);
        baixo->addWidget(b);
    }
    baixo->addSpacing(16);
    Label_Legenda = kit.Make<QLabel>(Panel2, "Label_Legenda");
    kit.Caption(Label_Legenda, QT_TR_NOOP("Legenda:"));
    baixo->addWidget(Label_Legenda);
    using purchase::CorSituacao;
    // Each legend entry takes its colour from CorSituacao by the state code, so a colour changed
    // there also changes here. Two codes are easily swapped: AC belongs to "Calculadas" and CA to
    // "Canceladas".
    Label_Pendentes = kit.Legend(Panel2, "Label_Pendentes", QT_TR_NOOP("Pendentes"), CorSituacao("PE"));
    Label_Fechadas = kit.Legend(Panel2, "Label_Fechadas", QT_TR_NOOP("Fechadas"), CorSituacao("FE"));
    Label_Aprovadas = kit.Legend(Panel2, "Label_Aprovadas", QT_TR_NOOP("Aprovadas"), CorSituacao("AP"));
    Label_Recebidas = kit.Legend(Panel2, "Label_Recebidas", QT_TR_NOOP("Recebidas"), CorSituacao("RE"));
    Label_Calculadas = kit.Legend(Panel2, "Label_Calculadas", QT_TR_NOOP("Calculadas"), CorSituacao("AC"));
    Label_Canceladas = kit.Legend(Panel2, "Label_Canceladas", QT_TR_NOOP("Canceladas"), CorSituacao("CA"));
    for (QLabel *l : {Label_Pendentes, Label_Fechadas, Label_Aprovadas, Label_Recebidas, Label_Calculadas,
                      Label_Canceladas})
        baixo->addWidget(l);
    // Takes up the remaining width, which keeps buttons and legend together on the left.
    baixo->addStretch(1);
    // These labels are children of Panel2, which deletes them with itself, but are deliberately
    // not added to its layout. They serve as a store of pictures to copy onto the state buttons.
    ImageRetorna = imagem(kit, Panel2, "ImageRetorna", style()->standardIcon(QStyle::SP_ArrowBack));
    ImageFechar = imagem(kit, Panel2, "ImageFechar", style()->standardIcon(QStyle::SP_DialogCloseButton));
    ImageCancelar = imagem(kit, Panel2, "ImageCancelar", style()->standardIcon(QStyle::SP_DialogCancelButton));
    ImageCalcular = imagem(kit, Panel2, "ImageCalcular", style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ImageAprovar = imagem(kit, Panel2, "ImageAprovar", style()->standardIcon(QStyle::SP_DialogApplyButton));
    formLayout->addWidget(Panel2);
}
