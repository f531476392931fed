/*
 * Builds the twelve pages of a wizard inside one stacked widget, along with the queries it runs. A
 * loop first creates the frame shared by the pages; then each page's block adds its text or
 * fields, its action buttons and last its footer, an order that fixes what stands above what.
 * Small lambdas do the repeated work and record the footer buttons in m_rodapes, while named
 * members point at the same buttons. The constructor connects no handler and moves to no page, so
 * navigation and actions belong to the code that drives the form.
 */
#include "logistics/returns/C_DevolucaoMercadoriaAssistente.h"

#include "framework/db/Query.h"
#include "framework/ui/Caption.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/NumEdit.h"
#include "framework/ui/RadioGroup.h"
#include "framework/ui/ToolBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <initializer_list>

using namespace orvik;

namespace {

constexpr int kLarguraImagem = 92;
// Three footer buttons take 288 pixels plus their gaps. The window is 498 wide, and after the 92
// pixel strip, the spacing of 10 and the right margin of 10, at most 386 remain, so wider buttons
// soon run out of room.
constexpr int kLarguraRodape = 96;

// The page's text lines, one label each, with the line breaks of the design.
void Textos(const FormKit &kit, QWidget *pagina, QVBoxLayout *v, int numero,
            std::initializer_list<const char *> linhas)
{
    // Counts from 1 within each call, so the third line of page 8 becomes Label_Pagina8_3.
    // Inserting a line renames the labels after it.
    int n = 0;
    for (const char *linha : linhas) {
        auto *l = kit.Make<QLabel>(pagina, QStringLiteral("Label_Pagina%1_%2").arg(numero).arg(++n));
        kit.Caption(l, linha);
        v->addWidget(l);
    }
}

} // namespace

TCF_DevolucaoMercadoriaAssistente::TCF_DevolucaoMercadoriaAssistente(QWidget *owner) : TF_Global_Form5(owner)
{
    setObjectName("F_DevolucaoMercadoriaAssistente");
    // Minimise only: no close box; the footer buttons end the wizard.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint);
    Panel_ToolBar->hide();
    // The size is fixed, so longer texts or extra buttons have to fit the existing space; the
    // window cannot be enlarged to show them.
    setFixedSize(498, 307);
    const FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Assistente - Devolução Mercadoria"));

    // A function call wrapped in a SELECT: each execution calls inclui_devolucao again, so
    // reopening this query is more than a re-read. The new id comes back as the single column
    // P_ID_DEVOLUCAO_PEDIDO.
    StoredProc1 = kit.NewQuery(
        "StoredProc1",
        "SELECT /* PRG #5123 */ pkg_devolucao_pedido.inclui_devolucao(:P_SEQUENCIAL_PEDIDO,\n"
        "  :P_SEQUENCIAL_NOTA_SAIDA, :P_CODIGO_MOTIVO_DEVOLUCAO, :P_TIPO_DEVOLUCAO,\n"
        "  :P_SEQUENCIAL_PEDIDO_ABATIMENTO) AS P_ID_DEVOLUCAO_PEDIDO");
    // An empty result means that the order does not exist, belongs to another client or agent, or
    // has no title with a null data_baixa. EXISTS keeps the titles from multiplying the row: an
    // order with three open titles still gives one row, where a plain join would give three.
    Q_ValidaPedido = kit.NewQuery(
        "Q_ValidaPedido",
        "SELECT /* PRG #5123 */ p.sequencial_pedido AS \"Pedido\", p.codigo_empresa AS \"Empresa\",\n"
        "  p.sequencial_romaneio AS \"Romaneio\", p.data_emissao AS \"Emissão\"\n"
        "FROM orvik_ven.pedido p\n"
        "WHERE p.codigo_cliente = :codigo_cliente AND p.codigo_representante = :codigo_representante\n"
        "  AND p.sequencial_pedido = :sequencial_pedido\n"
        "  AND EXISTS (SELECT 1 FROM orvik_fin.relacionamento_titulo_receber rt\n"
        "              JOIN orvik_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber\n"
        "              WHERE rt.sequencial_pedido = p.sequencial_pedido AND t.data_baixa IS NULL)");
    // Rows come per distribution item and note, so a distribution order with two notes appears
    // twice and one without a note not at all. Unlike Q_ValidaPedido, the title check ignores
    // data_baixa, so settled titles count as well.
    Q_PedidoAgrupado = kit.NewQuery(
        "Q_PedidoAgrupado",
        "SELECT /* PRG #5123 */ d.sequencial_pedido_distribuicao AS sequencial_pedido, n.sequencial_nota_saida,\n"
        "  n.nota_saida, n.valor_total\n"
        "FROM orvik_ven.item_distribuicao_pedido d\n"
        "JOIN orvik_mat.nota_saida n ON n.sequencial_pedido = d.sequencial_pedido_distribuicao\n"
        "WHERE d.sequencial_pedido = :sequencial_pedido\n"
        "  AND EXISTS (SELECT 1 FROM orvik_fin.relacionamento_titulo_receber rt\n"
        "              WHERE rt.sequencial_pedido = d.sequencial_pedido_distribuicao)\n"
        "ORDER BY d.id_item_distribuicao_pedido, n.sequencial_nota_saida");
    // The inner join returns no row for an order without a category, so an empty result has to be
    // handled apart from an empty OPERACAO.
    Q_Verifica_Categoria = kit.NewQuery(
        "Q_Verifica_Categoria",
        "SELECT /* PRG #5123 */ c.descricao, c.operacao AS operacao_categoria\n"
        "FROM orvik_ven.pedido p\n"
        "JOIN orvik_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido\n"
        "WHERE p.sequencial_pedido = :sequencial_pedido");

    Notebook1 = kit.Make<QStackedWidget>(this, "Notebook1");
    // Relies on the base class having installed a vertical box layout; the cast does not check it.
    static_cast<QVBoxLayout *>(layout())->addWidget(Notebook1, 1);

    // Every page: the picture strip, then its text and buttons over the footer.
    std::array<QVBoxLayout *, kPaginas> corpo{};
    // Both arrays live only during construction. The loop fills them and the lambdas below capture
    // them by reference, so the loop must come before the first page block.
    std::array<QHBoxLayout *, kPaginas> rodape{};
    for (int p = 0; p < kPaginas; ++p) {
        QWidget *pagina = kit.Make<QWidget>(Notebook1, QStringLiteral("Pagina%1").arg(p));
        Pagina[size_t(p)] = pagina;
        // Pages are added in order, so the stack index equals the page number. Qt makes the first
        // page added the current one, so page 0 shows until another is selected.
        Notebook1->addWidget(pagina);
        auto *h = new QHBoxLayout(pagina);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(10);
        // Image names count from 1 while pages and array indexes count from 0: Pagina0 holds
        // Image1, at Image[0].
        QLabel *imagem = kit.Make<QLabel>(pagina, QStringLiteral("Image%1").arg(p + 1));
        imagem->setFixedWidth(kLarguraImagem);
        imagem->setStyleSheet(QStringLiteral(
            "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1f4e8c, stop:0.6 #3d7cc9, stop:1 #dce8f5);"));
        Image[size_t(p)] = imagem;
        h->addWidget(imagem);
        auto *v = new QVBoxLayout;
        v->setContentsMargins(0, 14, 10, 8);
        v->setSpacing(2);
        h->addLayout(v, 1);
        corpo[size_t(p)] = v;
        auto *r = new QHBoxLayout;
        r->setSpacing(4);
        // The leading stretch pushes the footer buttons to the right edge. The row belongs to no
        // layout yet; fim puts it on the page, so each page needs its call to fim.
        r->addStretch(1);
        rodape[size_t(p)] = r;
    }

    // The action buttons of a page, one under the other, after its text.
    const auto acoes = [&](int p, std::initializer_list<SpeedButton *> botoes) {
        // Call this after the page's text and before fim, because items are appended to the column
        // in call order and fim closes it with the footer.
        QVBoxLayout *v = corpo[size_t(p)];
        v->addSpacing(16);
        for (SpeedButton *b : botoes) {
            auto *linha = new QHBoxLayout;
            linha->addWidget(b);
            // The trailing stretch keeps the button at the left at its own width instead of
            // spreading over the row.
            linha->addStretch(1);
            v->addLayout(linha);
        }
    };
    const auto botao = [&](int p, const char *nome, const char *texto, int largura) {
        return kit.TextButton(Pagina[size_t(p)], QString::fromLatin1(nome), texto, largura);
    };
    // The footer: "&Cancelar", back (none on page 6), forward.
    const auto fim = [&](int p, const char *cancela, const char *volta, const char *avanca, const char *textoAvanca) {
        // A reference into m_rodapes, so the buttons assigned here are what RodapePagina later
        // returns.
        Rodape &r = m_rodapes[size_t(p)];
        r.cancela = botao(p, cancela, QT_TR_NOOP("&Cancelar"), kLarguraRodape);
        // Without a name for the back button none is created, and r.volta keeps its null default;
        // the layout step below tests for that.
        if (volta)
            r.volta = botao(p, volta, QT_TR_NOOP("< &Voltar"), kLarguraRodape);
        r.avanca = botao(p, avanca, textoAvanca, kLarguraRodape);
        QHBoxLayout *h = rodape[size_t(p)];
        h->addWidget(r.cancela);
        h->addSpacing(12);
        if (r.volta)
            h->addWidget(r.volta);
        h->addWidget(r.avanca);
        // The stretch takes up the free height, which holds the footer at the bottom however short
        // the page's content is.
        corpo[size_t(p)]->addStretch(1);
        corpo[size_t(p)]->addLayout(h);
        // The lambda's deduced return type drops the reference, so callers get a copy of the three
        // pointers; changing that copy does not alter m_rodapes.
        return r;
    };

    // Page 0
    Textos(kit, Pagina[0], corpo[0], 0,
           {QT_TR_NOOP("Clique no Botão Atualiza Pedido Devolvido para atualizar"),
            QT_TR_NOOP("os Valores de Desconto e quantidade devolvida no "),
            QT_TR_NOOP("Pedido que está sendo devolvido."),
            QT_TR_NOOP("Clique em Avançar  para continuar, e Cancelar para encerrar.")});
    B_GerarPedido = botao(0, "B_GerarPedido", QT_TR_NOOP("&Atualiza Pedido Devolvido"), 210);
    acoes(0, {B_GerarPedido});
    {
        // The names go in the order cancel, back, forward, and do not follow their numbers: here
        // 25, 1, 2. Each name must match the member assigned on the next line, or the object name
        // and the member will refer to different buttons.
        const Rodape r = fim(0, "SpeedButton25", "SpeedButton1", "SpeedButton2", QT_TR_NOOP("&Avançar >"));
        SpeedButton25 = r.cancela, SpeedButton1 = r.volta, SpeedButton2 = r.avanca;
    }
    // Page 1
    Textos(kit, Pagina[1], corpo[1], 1,
           {QT_TR_NOOP("Clique no Botão Instrução para realizar o a Concessão de "), QT_TR_NOOP("Abatimento.")});
    B_Instrucao = botao(1, "B_Instrucao", QT_TR_NOOP("&Instrução"), 130);
    acoes(1, {B_Instrucao});
    {
        // Pages 1, 3, 5, 7 and 9 end in "&Concluir" and the others in an advance caption. Only the
        // text differs: fim builds the same kind of button and gives it no behaviour.
        const Rodape r = fim(1, "SpeedButton26", "SpeedButton5", "SpeedButton3", QT_TR_NOOP("&Concluir"));
        SpeedButton26 = r.cancela, SpeedButton5 = r.volta, SpeedButton3 = r.avanca;
    }
    // Page 2
    Textos(kit, Pagina[2], corpo[2], 2,
           {QT_TR_NOOP("Clique no Botão Instrução para realizar o a Devolução "), QT_TR_NOOP("Integral.")});
    SpeedButton6 = botao(2, "SpeedButton6", QT_TR_NOOP("&Instrução"), 130);
    acoes(2, {SpeedButton6});
    {
        const Rodape r = fim(2, "SpeedButton28", "SpeedButton9", "SpeedButton7", QT_TR_NOOP("&Avançar >"));
        SpeedButton28 = r.cancela, SpeedButton9 = r.volta, SpeedButton7 = r.avanca;
    }
    // Page 3
    Textos(kit, Pagina[3], corpo[3], 3,
           {QT_TR_NOOP("Clique no Botão Baixa Título para efetuar a Baixa do(s) "), QT_TR_NOOP("Título(s).")});
    B_BaixaTitulo = botao(3, "B_BaixaTitulo", QT_TR_NOOP("&Baixa Título"), 130);
    acoes(3, {B_BaixaTitulo});
    {
        const Rodape r = fim(3, "SpeedButton29", "SpeedButton12", "SpeedButton10", QT_TR_NOOP("&Concluir"));
        SpeedButton29 = r.cancela, SpeedButton12 = r.volta, SpeedButton10 = r.avanca;
    }
    // Page 4
    Textos(kit, Pagina[4], corpo[4], 4,
           {QT_TR_NOOP("Clique no Botão Gerar Pedido para Gerar um Novo Pedido"),
            QT_TR_NOOP("para os produtos devolvidos.")});
    b_Pedido = botao(4, "b_Pedido", QT_TR_NOOP("&Gerar Pedido"), 130);
    acoes(4, {b_Pedido});
    {
        const Rodape r = fim(4, "SpeedButton27", "SpeedButton16", "SpeedButton15", QT_TR_NOOP("&Avançar >"));
        SpeedButton27 = r.cancela, SpeedButton16 = r.volta, SpeedButton15 = r.avanca;
    }
    // Page 5
    Textos(kit, Pagina[5], corpo[5], 5, {QT_TR_NOOP("Clique no Botão Instrução para realizar a Instrução desejada.")});
    // Pages 1, 2, 5 and 9 each have their own button captioned "&Instrução", so handlers must be
    // tied to the member and not to the caption.
    SpeedButton4 = botao(5, "SpeedButton4", QT_TR_NOOP("&Instrução"), 130);
    acoes(5, {SpeedButton4});
    {
        const Rodape r = fim(5, "SpeedButton30", "SpeedButton11", "SpeedButton8", QT_TR_NOOP("&Concluir"));
        SpeedButton30 = r.cancela, SpeedButton11 = r.volta, SpeedButton8 = r.avanca;
    }
    // Page 6: the reason, its lookup and its register.
    Textos(kit, Pagina[6], corpo[6], 6, {QT_TR_NOOP("Informe o motivo da Devolução:")});
    {
        QWidget *p6 = Pagina[6];
        auto *linha = new QHBoxLayout;
        linha->setSpacing(4);
        auto *motivo = kit.Make<QLabel>(p6, "Label_Motivo");
        kit.Caption(motivo, QT_TR_NOOP("Motivo"));
        // This field accepts typing as well as the lookup, unlike the order field of page 10, so
        // code reading it must expect codes that were never picked from a list.
        CurrencyEdit1 = kit.Make<TNumEdit>(p6, "CurrencyEdit1");
        CurrencyEdit1->SetDecimals(0);
        CurrencyEdit1->setFixedWidth(80);
        SpeedButton17 = kit.LookupButton(p6, "SpeedButton17", CurrencyEdit1);
        SpeedButton21 = kit.TextButton(p6, "SpeedButton21", QT_TR_NOOP("Cadastro"), 80);
        kit.Hint(SpeedButton21, QT_TR_NOOP("Cadastro dos motivos de devolução"));
        linha->addWidget(motivo);
        linha->addWidget(CurrencyEdit1);
        linha->addWidget(SpeedButton17);
        linha->addWidget(SpeedButton21);
        linha->addStretch(1);
        corpo[6]->addSpacing(12);
        // The row is laid out by hand because acoes would put each button on a line of its own,
        // while here the label, field and buttons share one.
        corpo[6]->addLayout(linha);
        Label16 = kit.Make<QLabel>(p6, "Label16");
        Label16->setText(QStringLiteral("-"));
        // Wrapping lets a long text run on to further lines, as the window cannot widen for it.
        Label16->setWordWrap(true);
        corpo[6]->addWidget(Label16);
    }
    {
        // The null second name leaves out the back button, so RodapePagina(6).volta is null and
        // code that loops over the footers must test it.
        Rodape r = fim(6, "SpeedButton13", nullptr, "SpeedButton14", QT_TR_NOOP("&Avançar>"));
        SpeedButton13 = r.cancela, SpeedButton14 = r.avanca;
    }
    // Page 7
    Textos(kit, Pagina[7], corpo[7], 7, {QT_TR_NOOP("Clique no botão abaixo para lançar o Título a Receber:")});
    SpeedButton20 = botao(7, "SpeedButton20", QT_TR_NOOP("&Título a Receber"), 150);
    acoes(7, {SpeedButton20});
    {
        const Rodape r = fim(7, "SpeedButton31", "SpeedButton19", "SpeedButton18", QT_TR_NOOP("&Concluir"));
        SpeedButton31 = r.cancela, SpeedButton19 = r.volta, SpeedButton18 = r.avanca;
    }
    // Page 8
    Textos(kit, Pagina[8], corpo[8], 8,
           {QT_TR_NOOP("Se desejar tranportar os Produtos Expedidos do Pedido"),
            QT_TR_NOOP("Devolvido para o Pedido a ser Refaturado, clique no"), QT_TR_NOOP("botão abaixo.")});
    SpeedButton22 = botao(8, "SpeedButton22", QT_TR_NOOP("Exportação dos Produtos Expedidos"), 270);
    b_ExpManual = botao(8, "b_ExpManual", QT_TR_NOOP("Exportação dos Produtos - Manual"), 270);
    // The two buttons are stacked in the order listed, the manual export below the other one.
    acoes(8, {SpeedButton22, b_ExpManual});
    {
        const Rodape r = fim(8, "SpeedButton32", "SpeedButton24", "SpeedButton23", QT_TR_NOOP("&Avançar >"));
        SpeedButton32 = r.cancela, SpeedButton24 = r.volta, SpeedButton23 = r.avanca;
    }
    // Page 9
    Textos(kit, Pagina[9], corpo[9], 9,
           {QT_TR_NOOP("Clique no Botão Instrução para realizar a Concessão de "),
            QT_TR_NOOP("Abatimento, ou no Botão Titulo Pagar para fazer um "),
            QT_TR_NOOP("lançamento no valor do desconto.")});
    SpeedButton33 = botao(9, "SpeedButton33", QT_TR_NOOP("&Instrução"), 130);
    SpeedButton37 = botao(9, "SpeedButton37", QT_TR_NOOP("&Título Pagar"), 130);
    acoes(9, {SpeedButton33, SpeedButton37});
    {
        const Rodape r = fim(9, "SpeedButton36", "SpeedButton35", "SpeedButton34", QT_TR_NOOP("&Concluir"));
        SpeedButton36 = r.cancela, SpeedButton35 = r.volta, SpeedButton34 = r.avanca;
    }
    // Page 10: the rebate order, filled by its search.
    Textos(kit, Pagina[10], corpo[10], 10, {QT_TR_NOOP("Informe o Pedido de Venda para Abatimento:")});
    {
        QWidget *p10 = Pagina[10];
        auto *linha = new QHBoxLayout;
        linha->setSpacing(4);
        auto *rotulo = kit.Make<QLabel>(p10, "Label_Pedido");
        kit.Caption(rotulo, QT_TR_NOOP("Pedido"));
        CurrencyEdit2 = kit.Make<TNumEdit>(p10, "CurrencyEdit2");
        CurrencyEdit2->SetDecimals(0);
        // Typing is blocked, so the number has to come through the lookup button or from code.
        CurrencyEdit2->setReadOnly(true);
        CurrencyEdit2->setFixedWidth(100);
        SpeedButton38 = kit.LookupButton(p10, "SpeedButton38", CurrencyEdit2);
        linha->addWidget(rotulo);
        linha->addWidget(CurrencyEdit2);
        linha->addWidget(SpeedButton38);
        linha->addStretch(1);
        corpo[10]->addSpacing(12);
        corpo[10]->addLayout(linha);
    }
    {
        const Rodape r = fim(10, "SpeedButton41", "SpeedButton40", "SpeedButton39", QT_TR_NOOP("&Avançar >"));
        SpeedButton41 = r.cancela, SpeedButton40 = r.volta, SpeedButton39 = r.avanca;
    }
    // Page 11
    cxRadioGroup1 = kit.Make<TcxRadioGroup>(Pagina[11], "cxRadioGroup1");
    kit.Items(cxRadioGroup1, {QT_TR_NOOP("Instrução"), QT_TR_NOOP("Título a Pagar")});
    // Index 0 is "Instrução" and 1 is "Título a Pagar", following the list above, so reordering
    // the list changes the meaning of the index for whoever reads it. Preselecting 0 means the
    // page opens with a choice already made.
    cxRadioGroup1->SetItemIndex(0);
    corpo[11]->addWidget(cxRadioGroup1);
    {
        const Rodape r = fim(11, "SpeedButton44", "SpeedButton43", "SpeedButton42", QT_TR_NOOP("&Avançar >"));
        SpeedButton44 = r.cancela, SpeedButton43 = r.volta, SpeedButton42 = r.avanca;
    }

    // The class name is spelled out because virtual dispatch does not reach a derived class during
    // construction; an override in a subclass would not run here.
    TCF_DevolucaoMercadoriaAssistente::RetranslateUi();
}

void TCF_DevolucaoMercadoriaAssistente::RetranslateUi()
{
    // The base runs first so that the wizard's own title, set next, is the one that remains.
    TF_Global_Form5::RetranslateUi();
    setWindowTitle(tr("Assistente - Devolução Mercadoria"));
}
