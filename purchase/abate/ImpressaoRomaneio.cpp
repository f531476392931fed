/*
 * Prints the slaughter document of the editor's current lot in the configured layout, and switches
 * the weighing generator's button for users with the right to it. A print first saves the pending
 * lot, then reads the layout name and picks one of three paths: a report shown in the preview, a
 * window of its own, or a text sheet sent to RDprint1. Except for LAYOUT_H, each path first needs
 * rows in Q_Principal, whose last row also gives the upper carcass bound. The text sheets written
 * here share one print job, which is discarded if an error interrupts it.
 */
#include "purchase/abate/ImpressaoRomaneio.h"

#include "framework/db/Errors.h"
#include "framework/db/Field.h"
#include "framework/db/Query.h"
#include "framework/db/QueryKit.h"
#include "framework/dialogs/U_LoginFaturamento.h"
#include "framework/report/RDprint.h"
#include "framework/report/Report.h"
#include "framework/report/U_Preview.h"
#include "framework/routines/U_ORVIK.h"
#include "framework/ui/Messages.h"
#include "framework/ui/ToolBar.h"
#include "purchase/U_OrdemCompraDetalhe.h"
#include "purchase/abate/RomaneioAbate.h"
#include "purchase/abate/FolhaTexto.h"
#include "purchase/abate/RelatorioPesagensTexto.h"
#include "purchase/abate/RomaneioAbateTexto.h"
#include "purchase/abate/RomaneioPesagemTexto.h"
#include "purchase/U_OrdemCompra.h"
#include "purchase/abate/U_OrdemCompraDetalheRomaneioAbate.h"

#include <QMenu>
#include <QShortcut>

using namespace orvik;

namespace purchase {

namespace {

// The weighed carcasses of the lot. Under LAYOUT_I only carcasses with a
// slaughter registration, with its sequence; otherwise every carcass, the
// registration's sequence apart when there is one.
const char *const kPrincipal = R"SQL(WITH cfg AS (
  SELECT UPPER(NVL(MAX(layout_romaneio_ordem_compra), ' ')) = 'LAYOUT_I' AS so_registrados FROM orvik.config_orvik),
r AS (
  SELECT id_carcaca_pesagem, MIN(sequencia_abate) AS sequencia_abate FROM orvik_pec.registro_abate
  WHERE id_lote_abate = :ID_LOTE_ABATE GROUP BY id_carcaca_pesagem)
SELECT /*PRG# 3399*/ ROW_NUMBER() OVER (ORDER BY c.id_carcaca_pesagem) AS "Item", e.descricao AS "Espécie",
       c.numero_carcaca1 AS "Número Carcaça1", NVL(c.peso1, 0) AS "Peso", c.numero_carcaca2 AS "Número Carcaça2",
       NVL(c.peso2, 0) AS "Peso2", NVL(c.peso1, 0) + NVL(c.peso2, 0) AS "Total",
       ROUND((NVL(c.peso1, 0) + NVL(c.peso2, 0)) / 15, 2) AS "Peso@", tg.sigla, tg.descricao AS "Tipificação",
       q.descricao AS "Qualidade", cl.descricao AS "Classificação", c.id_carcaca_pesagem, c.id_classificacao_pesagem,
       c.id_qualidade_carcaca, c.id_tipificacao_gado, c.id_lote_abate, c.id_especie_gado, e.pesagem_unica,
       CASE WHEN cfg.so_registrados THEN r.sequencia_abate ELSE 0 END AS "Sequência Abate",
       r.sequencia_abate AS sequencia_abate_registro
FROM orvik_pec.carcaca_pesagem c
CROSS JOIN cfg
LEFT JOIN r ON r.id_carcaca_pesagem = c.id_carcaca_pesagem
LEFT JOIN orvik_pec.especie_gado e ON e.id_especie_gado = c.id_especie_gado
LEFT JOIN orvik_pec.tipificacao_gado tg ON tg.id_tipificacao_gado = c.id_tipificacao_gado
LEFT JOIN orvik_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = c.id_qualidade_carcaca
LEFT JOIN orvik_pec.classificacao_pesagem cl ON cl.id_classificacao_pesagem = c.id_classificacao_pesagem
WHERE c.id_lote_abate = :ID_LOTE_ABATE AND (NOT cfg.so_registrados OR r.id_carcaca_pesagem IS NOT NULL)
ORDER BY c.id_carcaca_pesagem)SQL";

} // namespace

// The editor is the QObject parent, so this object and the query and print component it owns go
// with the editor. PopupMenu1 must already exist in the editor, because the hidden entry is added
// to it here.
TImpressaoRomaneio::TImpressaoRomaneio(TF_OrdemCompraDetalhe &editor)
    : QObject(&editor), Romaneio(std::make_unique<TRomaneioAbate>()), m_editor(editor)
{
    setObjectName("ImpressaoRomaneio");
    // The statement reads the configured layout itself to decide whether unregistered carcasses
    // are left out, so its rows follow the configuration and not a value passed in. Null weights
    // count as 0, and "Peso@" is the sum of both sides divided by 15: 130.5 + 128 = 258.5 gives
    // 17.23.
    Q_Principal = NewQuery(this, "Q_Principal", kPrincipal);
    RDprint1 = new report::RDprint(this);
    RDprint1->setObjectName("RDprint1");
    RDprint1->TamanhoQteLinhas = 66;
    RDprint1->TamanhoQteColunas = 90;
    RDprint1->FonteTamanhoPadrao = 10;
    Visualizar1 = new MenuItem(editor.PopupMenu1, "Visualizar1");
    Visualizar1->setText(tr("Visualizar Tudo"));
    Visualizar1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12));
    Visualizar1->setVisible(false);
    editor.PopupMenu1->addAction(Visualizar1);
    Visualizar1->OnClick = [this](QObject *) { Visualizar1Click(); };
    // The entry is hidden, so its key is heard by the window itself.
    auto *atalho = new QShortcut(Visualizar1->shortcut(), &editor);
    atalho->setObjectName("Atalho_Visualizar1");
    // The key goes through the menu entry's Click, so both ways end in the same handler. With this
    // object as context, the connection ends when it is destroyed.
    connect(atalho, &QShortcut::activated, this, [this] { Visualizar1->Click(); });
}

// Defined here because the header only declares TRomaneioAbate, and the unique_ptr needs the
// complete type to delete it.
TImpressaoRomaneio::~TImpressaoRomaneio() = default;

// Trimming and upper-casing let the comparisons use plain capitals: " layout_h " becomes
// "LAYOUT_H".
QString TImpressaoRomaneio::Layout()
{
    return RetornaConfiguracao("LAYOUT_ROMANEIO_ORDEM_COMPRA").toString().trimmed().toUpper();
}

// Gives 0 when the lot query is closed or empty, so that no field is read without a row; the
// callers then go on with lot 0.
double TImpressaoRomaneio::lote() const
{
    const Query &l = *m_editor.Q_LoteAbate;
    return l.Active() && !l.IsEmpty() ? l.FieldByName("ID_LOTE_ABATE").AsFloat() : 0;
}

// The query is closed before the new parameter is set, so that Open runs it again for the current
// lot instead of keeping the earlier header.
void TImpressaoRomaneio::AbrePesagemCarcaca()
{
    Query &cabecalho = *m_editor.Q_PesagemCarcaca;
    cabecalho.Close();
    cabecalho.ParamByName("ID_LOTE_ABATE").SetAsFloat(lote());
    cabecalho.Open();
}

void TImpressaoRomaneio::SpeedButton3Click()
{
    // Comes before any query, so that the document is read from the lot as saved and not from the
    // values before a pending edit.
    m_editor.GravaLotePendente();
    const QString layout = Layout();
    const QString semDados = tr("Não há dados para impressão do relatório!");
    // The preview window is deleted when Execute returns or throws. It works on a reference, so
    // the caller has to hold the report until then.
    auto preview = [this](report::Report &r) {
        auto *p = new TF_Preview(&m_editor);
        struct Libera {
            TF_Preview *p;
            ~Libera() { delete p; }
        } libera{p};
        p->Execute(r);
    };
    // Tested before Q_Principal is opened because this layout brings its own data; ultima_cabeca
    // therefore keeps the value of an earlier print.
    if (layout == QLatin1String("LAYOUT_H")) {
        if (!Romaneio->AbreLayoutH(lote())) {
            MessageDlg(semDados, MsgDlgType::mtInformation, mbOK);
            Abort();
        }
        auto r = Romaneio->rbRelatorioRomaneioAbate();
        preview(*r);
        return;
    }
    Q_Principal->Close();
    Q_Principal->ParamByName("ID_LOTE_ABATE").SetAsFloat(lote());
    Q_Principal->Open();
    // Under LAYOUT_I a lot can have weighings and still end here, when none of them has a
    // slaughter registration.
    if (Q_Principal->IsEmpty()) {
        MessageDlg(semDados, MsgDlgType::mtInformation, mbOK);
        return;
    }
    // The rows are sorted by ID_CARCACA_PESAGEM, so the last one holds the highest id, the upper
    // bound for the totals. The cursor stays on that row when the sheets below receive the query.
    Q_Principal->Last();
    ultima_cabeca = Q_Principal->FieldByName("ID_CARCACA_PESAGEM").AsFloat();
    const double loteCarcacas = Q_Principal->FieldByName("ID_LOTE_ABATE").AsFloat();
    if (layout == QLatin1String("LAYOUT_I")) {
        TRomaneioAbateTexto::ImprimeRomaneioAbate(*RDprint1, true, QString(), loteCarcacas);
    } else if (layout == QLatin1String("LAYOUT_J")) {
        TRomaneioAbateTexto::ImprimeRomaneioAbateDesconto(*RDprint1, true, QString(), loteCarcacas);
    } else if (layout == QLatin1String("LAYOUT_M")) {
        // This layout needs rows from both sources: the carcass list checked above and the data it
        // opens here.
        if (!Romaneio->AbreLayoutM(lote())) {
            MessageDlg(semDados, MsgDlgType::mtInformation, mbOK);
            Abort();
        }
        auto r = Romaneio->ppLayout_M();
        preview(*r);
    } else if (layout == QLatin1String("LAYOUT_N")) {
        auto *n = CreateForm<TF_OrdemCompraDetalheRomaneioAbate>(&m_editor);
        // Frees the window at the end of the branch, also when visualizarRomaneio throws.
        struct Libera {
            TF_OrdemCompraDetalheRomaneioAbate *f;
            ~Libera() { f->Free(); }
        } libera{n};
        n->visualizarRomaneio(lote());
    } else {
        report::RDprint &rd = *RDprint1;
        rd.TamanhoQteLinhas = 66;
        // RDprint1 is kept between prints, so the page size is set each time; otherwise the 80
        // columns of LAYOUT_G would remain for a later sheet that needs 90.
        rd.TamanhoQteColunas = layout == QLatin1String("LAYOUT_G") ? 80 : 90;
        rd.UsaGerenciadorImpr = true;
        rd.TamanhoQteLPP = 6;
        rd.Open();
        // Takes effect only if a sheet throws: after the normal Close the job is no longer open
        // and the destructor does nothing.
        DescartaTrabalho fecha{rd};
        // Must come before the sheets are run, because they take the lot header from the editor's
        // query.
        AbrePesagemCarcaca();
        TFolhaTexto folha(rd);
        const Query &empresas = *m_editor.Lista->Q_Empresa;
        // Code 0 stands in when the company query is closed or empty, so that no field is read
        // without a row.
        const QString empresa = TRomaneioPesagemTexto::NomeEmpresa(
            empresas.Active() && !empresas.IsEmpty() ? empresas.FieldByName("CODIGO_EMPRESA").AsFloat() : 0.0);
        TRomaneioPesagemTexto::Dados dados{*m_editor.Q_PesagemCarcaca, *Q_Principal, primeira_cabeca, ultima_cabeca, empresa};
        // LAYOUT_G needs only the lot id, while the others work on the prepared data. The last
        // branch also takes an empty or unknown layout name, so a print does not fail for lack of
        // a configured layout.
        if (layout == QLatin1String("LAYOUT_G"))
            TRelatorioPesagensTexto::ImprimeRelatorioPesagens(folha, loteCarcacas);
        else if (layout == QLatin1String("LAYOUT_K"))
            TRomaneioPesagemTexto::ImprimeRomaneioPesagemSemDestino(folha, dados);
        else if (layout == QLatin1String("LAYOUT_L"))
            TRomaneioPesagemTexto::ImprimeRomaneioPesagemDetalhado(folha, dados);
        else
            TRomaneioPesagemTexto::ImprimeRomaneioPesagem(folha, dados);
        rd.Setup();
        rd.Close();
    }
}

void TImpressaoRomaneio::Visualizar1Click()
{
    auto *login = CreateForm<TF_LoginFaturamento>(&m_editor);
    struct Libera {
        TF_LoginFaturamento *f;
        ~Libera() { f->Free(); }
    } libera{login};
    login->ShowModal();
    // A cancelled or failed login ends here, before the right is looked up and with the button
    // unchanged.
    if (!login->conectou)
        return;
    // The generator writes weights that reach the rancher's settlement: only a user with the right sees it.
    const bool pode = SelectValue("SELECT /*PRG# 3399*/ NVL(MAX(gera_pesagem_carcaca), 0) FROM orvik_rh.funcionario "
                                  "WHERE UPPER(TRIM(username)) = UPPER(TRIM(:usuario))",
                                  {{"usuario", login->current_user}})
                          .toInt() == 1;
    // The right is that of the user who has just logged in, compared without regard to case or
    // outer spaces. With no matching employee MAX gives null, NVL makes it 0, and the button stays
    // as it was.
    if (!pode)
        return;
    // Toggles the button, so a second successful login hides it again.
    m_editor.SpeedButton2->setVisible(!m_editor.SpeedButton2->isVisible());
}

} // namespace purchase
