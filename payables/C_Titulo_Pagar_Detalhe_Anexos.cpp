/*
 * Builds the two attachment windows of a payable title: a small dialog that edits one attachment
 * row, and a view-only grid of everything attached to a note and to its titles. The dialog has no
 * query and works on the data source it is handed. The grid window creates its own query, which
 * needs the note's key in :NOTA and has to be opened by its user, since the constructor does not
 * open it.
 */
#include "payables/C_Titulo_Pagar_Detalhe_Anexos.h"

#include "framework/db/DataSource.h"
#include "framework/db/Query.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/FormKit.h"
#include "framework/ui/GridView.h"

#include <QFrame>
#include <QLayout>

using namespace orvik;

namespace {

// A note's own attachments, then those of its titles: titles carrying the
// note's key while the note has no due-date rows (and are not a settlement's
// payment lines), titles tied through its due dates, and the payment lines of
// the settlements the note belongs to.
const char *const kNotaEntradaAnexos =
    "SELECT /*PRG #4043*/ 'N' TIPO, CAST('Nota Entrada' AS VARCHAR) ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO,\n"
    "       A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO\n"
    "  FROM ORVIK_MAT.NOTA_ENTRADA_ANEXOS A WHERE A.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
    "UNION ALL\n"
    "SELECT 'T', 'Título - ' || T.NUMERO_TITULO, A.DESCRICAO, A.NOME_ARQUIVO, A.ID_TITULO_PAGAR_ANEXOS\n"
    "  FROM ORVIK_FIN.TITULO_PAGAR_ANEXOS A\n"
    "  JOIN ORVIK_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR\n"
    " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
    "   AND NOT EXISTS (SELECT 1 FROM ORVIK_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = :NOTA)\n"
    "   AND NOT EXISTS (SELECT 1 FROM ORVIK_PEC.ACERTO_FORMA_PAGAMENTO F\n"
    "                    WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
    "UNION ALL\n"
    "SELECT 'T', 'Título - ' || T.NUMERO_TITULO, A.DESCRICAO, A.NOME_ARQUIVO, A.ID_TITULO_PAGAR_ANEXOS\n"
    "  FROM ORVIK_FIN.TITULO_PAGAR_ANEXOS A\n"
    "  JOIN ORVIK_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR\n"
    "  JOIN ORVIK_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :NOTA\n"
    "UNION ALL\n"
    "SELECT 'T', 'Título - ' || T.NUMERO_TITULO, A.DESCRICAO, A.NOME_ARQUIVO, A.ID_TITULO_PAGAR_ANEXOS\n"
    "  FROM ORVIK_FIN.TITULO_PAGAR_ANEXOS A\n"
    "  JOIN ORVIK_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR\n"
    "  JOIN ORVIK_PEC.ACERTO_FORMA_PAGAMENTO F ON F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
    "  JOIN ORVIK_PEC.ACERTO_NOTA_FISCAL N ON N.ID_ACERTO = F.ID_ACERTO\n"
    " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA";

} // namespace

// The source is kept as a bare pointer and bound to both edits, so it must outlive the dialog's
// use. What the user types goes to the row current in that source.
TCF_Titulo_Pagar_Detalhe_Anexos::TCF_Titulo_Pagar_Detalhe_Anexos(QWidget *owner, DataSource *anexos)
    : TF_DetailGrid5(owner), DS_TituloPagarAnexos(anexos)
{
    setObjectName("F_Titulo_Pagar_Detalhe_Anexos");
    resize(560, 200);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Título Pagar Detalhe Anexos"));
    auto *painel = kit.Make<QFrame>(this, "Panel1");
    layout()->addWidget(painel);
    // Rows are laid out in the order they are added, and End() closes the form after the last one.
    FormRows r(kit, painel);
    r.Row(QT_TR_NOOP("Arquivo"))
        .Add(DBEdit_Arquivo, "DBEdit_Arquivo", Bind{anexos, QStringLiteral("NOME_ARQUIVO")})
        .Lookup(b_Arquivo, "b_Arquivo");
    // The name cannot be typed; it is set through the file button. This call must follow the row
    // above, which creates the edit and fills the pointer.
    DBEdit_Arquivo->setReadOnly(true);
    r.Row(QT_TR_NOOP("Descrição")).Add(DBEdit_Descricao, "DBEdit_Descricao", Bind{anexos, QStringLiteral("DESCRICAO")});
    r.End();
}

TCF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TCF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget *owner)
    : TF_Single_Form(owner)
{
    setObjectName("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada");
    resize(720, 360);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Titulo Pagar Detalhe Anexos Nota Entrada"));
    // All four branches take the same :NOTA. UNION ALL keeps repeated rows, so the second branch
    // skips notes with due dates and titles used in settlements: if note 10 has a due date for
    // title 7 and title 7 also carries key 10, just the third branch lists its files. ID_ANEXO
    // comes from two tables and is ambiguous alone; read it with TIPO, 'N' for the note's table
    // and 'T' for the title's. The text holds accents, hence fromUtf8.
    Q_NotaEntradaAnexos =
        kit.NewQuery("Q_NotaEntradaAnexos", QString::fromUtf8(kNotaEntradaAnexos), &DS_NotaEntradaAnexos);
    cxGrid_Anexos = kit.Grid(this, "cxGrid_Anexos", TV_Anexos, "TV_Anexos", DS_NotaEntradaAnexos);
    kit.Column(TV_Anexos, "TV_AnexosORIGEM", "ORIGEM", QT_TR_NOOP("Origem"), 150);
    kit.Column(TV_Anexos, "TV_AnexosDESCRICAO", "DESCRICAO", QT_TR_NOOP("Descrição"), 300);
    // Shown as a link; TIPO and ID_ANEXO have no column, so code that opens the file must take
    // them from the query's current row.
    kit.Column(TV_Anexos, "TV_AnexosNOME_ARQUIVO", "NOME_ARQUIVO", QT_TR_NOOP("Arquivo"), 220)->SetHyperlink();
    TV_Anexos->SetEditing(false);
    layout()->addWidget(cxGrid_Anexos);
}
