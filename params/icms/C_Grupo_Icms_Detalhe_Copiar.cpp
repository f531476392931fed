/*
 * Lays out two boxes side by side: the item being copied, shown through bound read-only texts, and
 * the key fields and rate for the new item, typed into unbound edits. Two tables of rows drive the
 * layout, and one caption builder numbers the labels across both boxes. The source texts show the
 * current row of the data source passed in, whereas what is typed on the right touches no dataset
 * here.
 */
#include "params/icms/C_Grupo_Icms_Detalhe_Copiar.h"

#include "framework/ui/FormKit.h"
#include "params/icms/IcmsUi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

using namespace orvik;
using namespace orvik::icms;

TCF_Grupo_Icms_Detalhe_Copiar::TCF_Grupo_Icms_Detalhe_Copiar(QWidget *owner, DataSource *itens) : TF_Single_Form(owner)
{
    setObjectName("F_Grupo_Icms_Detalhe_Copiar");
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Copiar Item Grupo ICMS"));
    B_Copiar = kit.Button(ToolBar1, "B_Copiar", QT_TR_NOOP("&Copiar"));
    B_Copiar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    SetTag(B_Copiar, -1);
    ToolBar1->Arrange();

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    auto *h = new QHBoxLayout(corpo);
    GB_Origem = kit.Make<QGroupBox>(corpo, "GB_Origem");
    kit.Caption(GB_Origem, QT_TR_NOOP("Origem"));
    GB_Destino = kit.Make<QGroupBox>(corpo, "GB_Destino");
    kit.Caption(GB_Destino, QT_TR_NOOP("Destino"));
    // The captions of the two columns' rows, numbered Label1, Label2, ... down the origin, then the destination.
    const auto rotulo = [&](QWidget *grupo, const char *texto) {
        // The number comes from how many captions exist already, so the six origin rows give
        // Label1 to Label6 and the five destination rows give Label7 to Label11. Adding an origin
        // row, or building the destination first, would shift those object names.
        auto *l = kit.Make<QLabel>(grupo, QStringLiteral("Label%1").arg(Rotulos.size() + 1));
        kit.Caption(l, texto);
        Rotulos.push_back(l);
        return l;
    };
    h->addWidget(GB_Origem, 1);
    h->addWidget(GB_Destino, 1);

    auto *go = new QGridLayout(GB_Origem);
    const auto texto = [&](const char *nome, const char *campo) { return kit.Make<TDBText>(GB_Origem, nome, {itens, campo}); };
    DBText_GRUPO = texto("DBText_GRUPO", "SEQUENCIAL_GRUPO_ICMS");
    DBText_DESTINO = texto("DBText_DESTINO", "DESTINO");
    DBText_DESCRICAO_DESTINO = texto("DBText_DESCRICAO_DESTINO", "DESCRICAO_DESTINO");
    DBText_CATEGORIA = texto("DBText_CATEGORIA", "SEQUENCIAL_CATEGORIA_PEDIDO");
    DBText_DESCRICAO_CATEGORIA = texto("DBText_DESCRICAO_CATEGORIA", "DESCRICAO_CATEGORIA");
    DBText_NATUREZA = texto("DBText_NATUREZA", "CODIGO_NATUREZA_OPERACAO");
    DBText_NOME = texto("DBText_NOME", "NOME");
    DBText_SITUACAO = texto("DBText_SITUACAO", "CODIGO_SITUACAO_TRIBUTARIA");
    DBText_DESCRICAO_SITUACAO = texto("DBText_DESCRICAO_SITUACAO", "DESCRICAO_SITUACAO_TRIBUTARIA");
    DBText_ALIQUOTA = texto("DBText_ALIQUOTA", "ALIQUOTA");
    // Each row pairs a code with an optional description. A null third entry leaves column 2 of
    // that row empty, and the rate row, kept last, uses the free cell for its percent sign.
    const std::tuple<const char *, TDBText *, TDBText *> origem[] = {
        {QT_TR_NOOP("Grupo ICMS"), DBText_GRUPO, nullptr},
        {QT_TR_NOOP("Destino"), DBText_DESTINO, DBText_DESCRICAO_DESTINO},
        {QT_TR_NOOP("Categoria Pedido"), DBText_CATEGORIA, DBText_DESCRICAO_CATEGORIA},
        {QT_TR_NOOP("Natureza Operação"), DBText_NATUREZA, DBText_NOME},
        {QT_TR_NOOP("Situação Tributária"), DBText_SITUACAO, DBText_DESCRICAO_SITUACAO},
        {QT_TR_NOOP("Alíquota"), DBText_ALIQUOTA, nullptr}};
    int row = 0;
    for (const auto &[caption, codigo, descricao] : origem) {
        go->addWidget(rotulo(GB_Origem, caption), row, 0);
        go->addWidget(codigo, row, 1);
        if (descricao) {
            descricao->setWordWrap(true);
            go->addWidget(descricao, row, 2);
        }
        ++row;
    }
    // After six rows the counter stands at 6, so row - 1 is row 5, the rate. A row added after the
    // rate would take the percent sign with it.
    go->addWidget(new QLabel("%", GB_Origem), row - 1, 2);
    go->setColumnStretch(2, 1);
    // The stretch goes to the empty row after the last one, which keeps the rows packed at the
    // top.
    go->setRowStretch(row, 1);

    auto *gd = new QGridLayout(GB_Destino);
    Edit_Destino = kit.Make<TEdit>(GB_Destino, "Edit_Destino");
    Edit_Destino->setMaxLength(3);
    // The category is an identifier, so it takes no decimals and no thousands separator: 1234
    // stays "1234".
    NumEdit_Categoria = kit.Make<TNumEdit>(GB_Destino, "NumEdit_Categoria");
    NumEdit_Categoria->SetDecimals(0);
    NumEdit_Categoria->SetShowSeparator(false);
    Edit_Natureza = kit.Make<TEdit>(GB_Destino, "Edit_Natureza");
    Edit_Situacao = kit.Make<TEdit>(GB_Destino, "Edit_Situacao");
    Edit_Situacao->setMaxLength(3);
    NumEdit_Aliquota = kit.Make<TNumEdit>(GB_Destino, "NumEdit_Aliquota");
    NumEdit_Aliquota->SetDecimals(2);
    // The lookup buttons are tied to their edits here, so they come after them. The rate has none.
    B_Destino = BotaoPesquisa(GB_Destino, "B_Destino", Edit_Destino);
    B_Categoria = BotaoPesquisa(GB_Destino, "B_Categoria", NumEdit_Categoria);
    B_Natureza = BotaoPesquisa(GB_Destino, "B_Natureza", Edit_Natureza);
    B_Situacao = BotaoPesquisa(GB_Destino, "B_Situacao", Edit_Situacao);
    L_DescricaoDestino = kit.Make<QLabel>(GB_Destino, "L_DescricaoDestino");
    L_DescricaoCategoria = kit.Make<QLabel>(GB_Destino, "L_DescricaoCategoria");
    L_DescricaoNatureza = kit.Make<QLabel>(GB_Destino, "L_DescricaoNatureza");
    L_DescricaoSituacao = kit.Make<QLabel>(GB_Destino, "L_DescricaoSituacao");
    // Null entries mark what a row does without; the loop tests both before adding them to the
    // grid.
    const std::tuple<const char *, QWidget *, SpeedButton *, QLabel *> destino[] = {
        {QT_TR_NOOP("Destino"), Edit_Destino, B_Destino, L_DescricaoDestino},
        {QT_TR_NOOP("Categoria Pedido"), NumEdit_Categoria, B_Categoria, L_DescricaoCategoria},
        {QT_TR_NOOP("Natureza Operação"), Edit_Natureza, B_Natureza, L_DescricaoNatureza},
        {QT_TR_NOOP("Situação Tributária"), Edit_Situacao, B_Situacao, L_DescricaoSituacao},
        {QT_TR_NOOP("Alíquota"), NumEdit_Aliquota, nullptr, nullptr}};
    // The counter is shared with the origin loop and must restart at 0 for the second grid.
    row = 0;
    for (const auto &[caption, campo, botao, descricao] : destino) {
        campo->setFixedWidth(80);
        gd->addWidget(rotulo(GB_Destino, caption), row, 0);
        gd->addWidget(campo, row, 1);
        if (botao)
            gd->addWidget(botao, row, 2);
        if (descricao)
            gd->addWidget(descricao, row, 3);
        ++row;
    }
    // Here the counter stands at 5, so the sign lands in row 4, in the column where the other rows
    // have their lookup button.
    gd->addWidget(new QLabel("%", GB_Destino), row - 1, 2);
    gd->setColumnStretch(3, 1);
    gd->setRowStretch(row, 1);
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    resize(900, 280);
}
