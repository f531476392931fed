#include "params/icms/C_Grupo_Icms_Detalhe_Copiar.h"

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
    B_Copiar = ToolBar1->AddButton("B_Copiar");
    B_Copiar->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    SetTag(B_Copiar, -1);
    ToolBar1->Arrange();

    auto *corpo = new QWidget(this);
    corpo->setObjectName("Panel_Corpo");
    auto *h = new QHBoxLayout(corpo);
    GB_Origem = Cria<QGroupBox>(corpo, "GB_Origem");
    GB_Destino = Cria<QGroupBox>(corpo, "GB_Destino");
    h->addWidget(GB_Origem, 1);
    h->addWidget(GB_Destino, 1);

    auto *go = new QGridLayout(GB_Origem);
    const auto texto = [&](const char *nome, const char *campo) { return CriaDB<TDBText>(GB_Origem, nome, itens, campo); };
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
    const std::pair<TDBText *, TDBText *> origem[] = {{DBText_GRUPO, nullptr},
                                                      {DBText_DESTINO, DBText_DESCRICAO_DESTINO},
                                                      {DBText_CATEGORIA, DBText_DESCRICAO_CATEGORIA},
                                                      {DBText_NATUREZA, DBText_NOME},
                                                      {DBText_SITUACAO, DBText_DESCRICAO_SITUACAO},
                                                      {DBText_ALIQUOTA, nullptr}};
    int row = 0;
    for (const auto &[codigo, descricao] : origem) {
        auto *l = Cria<QLabel>(GB_Origem, QStringLiteral("Label%1").arg(Rotulos.size() + 1));
        Rotulos.push_back(l);
        go->addWidget(l, row, 0);
        go->addWidget(codigo, row, 1);
        if (descricao) {
            descricao->setWordWrap(true);
            go->addWidget(descricao, row, 2);
        }
        ++row;
    }
    go->addWidget(new QLabel("%", GB_Origem), row - 1, 2);
    go->setColumnStretch(2, 1);
    go->setRowStretch(row, 1);

    auto *gd = new QGridLayout(GB_Destino);
    Edit_Destino = Cria<TEdit>(GB_Destino, "Edit_Destino");
    Edit_Destino->setMaxLength(3);
    NumEdit_Categoria = Cria<TNumEdit>(GB_Destino, "NumEdit_Categoria");
    NumEdit_Categoria->SetDecimals(0);
    NumEdit_Categoria->SetShowSeparator(false);
    Edit_Natureza = Cria<TEdit>(GB_Destino, "Edit_Natureza");
    Edit_Situacao = Cria<TEdit>(GB_Destino, "Edit_Situacao");
    Edit_Situacao->setMaxLength(3);
    NumEdit_Aliquota = Cria<TNumEdit>(GB_Destino, "NumEdit_Aliquota");
    NumEdit_Aliquota->SetDecimals(2);
    B_Destino = BotaoPesquisa(GB_Destino, "B_Destino", Edit_Destino);
    B_Categoria = BotaoPesquisa(GB_Destino, "B_Categoria", NumEdit_Categoria);
    B_Natureza = BotaoPesquisa(GB_Destino, "B_Natureza", Edit_Natureza);
    B_Situacao = BotaoPesquisa(GB_Destino, "B_Situacao", Edit_Situacao);
    L_DescricaoDestino = Cria<QLabel>(GB_Destino, "L_DescricaoDestino");
    L_DescricaoCategoria = Cria<QLabel>(GB_Destino, "L_DescricaoCategoria");
    L_DescricaoNatureza = Cria<QLabel>(GB_Destino, "L_DescricaoNatureza");
    L_DescricaoSituacao = Cria<QLabel>(GB_Destino, "L_DescricaoSituacao");
    const std::tuple<QWidget *, SpeedButton *, QLabel *> destino[] = {
        {Edit_Destino, B_Destino, L_DescricaoDestino},
        {NumEdit_Categoria, B_Categoria, L_DescricaoCategoria},
        {Edit_Natureza, B_Natureza, L_DescricaoNatureza},
        {Edit_Situacao, B_Situacao, L_DescricaoSituacao},
        {NumEdit_Aliquota, nullptr, nullptr}};
    row = 0;
    for (const auto &[campo, botao, descricao] : destino) {
        auto *l = Cria<QLabel>(GB_Destino, QStringLiteral("Label%1").arg(Rotulos.size() + 1));
        Rotulos.push_back(l);
        campo->setFixedWidth(80);
        gd->addWidget(l, row, 0);
        gd->addWidget(campo, row, 1);
        if (botao)
            gd->addWidget(botao, row, 2);
        if (descricao)
            gd->addWidget(descricao, row, 3);
        ++row;
    }
    gd->addWidget(new QLabel("%", GB_Destino), row - 1, 2);
    gd->setColumnStretch(3, 1);
    gd->setRowStretch(row, 1);
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    resize(900, 280);
    TCF_Grupo_Icms_Detalhe_Copiar::RetranslateUi();
}

void TCF_Grupo_Icms_Detalhe_Copiar::RetranslateUi()
{
    TF_Single_Form::RetranslateUi();
    setWindowTitle(tr("Copiar Item Grupo ICMS"));
    B_Copiar->setText(tr("&Copiar"));
    GB_Origem->setTitle(tr("Origem"));
    GB_Destino->setTitle(tr("Destino"));
    const char *textos[] = {QT_TR_NOOP("Grupo ICMS"),          QT_TR_NOOP("Destino"),
                            QT_TR_NOOP("Categoria Pedido"),    QT_TR_NOOP("Natureza Operação"),
                            QT_TR_NOOP("Situação Tributária"), QT_TR_NOOP("Alíquota"),
                            QT_TR_NOOP("Destino"),             QT_TR_NOOP("Categoria Pedido"),
                            QT_TR_NOOP("Natureza Operação"),   QT_TR_NOOP("Situação Tributária"),
                            QT_TR_NOOP("Alíquota")};
    for (size_t i = 0; i < Rotulos.size(); ++i)
        Rotulos[i]->setText(tr(textos[i]));
}
