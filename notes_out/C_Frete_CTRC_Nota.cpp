/*
 * Builds the editor for one transported note on top of the detail base window. It borrows the
 * notes data source from the bill detail that owns it and binds its controls to fields of that
 * source, so it edits the detail's current note and has no query of its own. The species radio
 * comes first, then the groups for the kinds of note; the constructor builds these groups without
 * choosing between them.
 */
#include "notes_out/C_Frete_CTRC_Nota.h"

#include "framework/db/DataSource.h"
#include "framework/ui/DBCheckBox.h"
#include "framework/ui/DBDateEdit.h"
#include "framework/ui/DBEdit.h"
#include "framework/ui/DBRadioGroup.h"
#include "framework/ui/DBText.h"
#include "framework/ui/FormKit.h"
#include "notes_out/C_Fretes_CTRC_Detalhe.h"

#include <QGroupBox>
#include <QVBoxLayout>

using namespace orvik;

TCF_Frete_CTRC_Nota::TCF_Frete_CTRC_Nota(QWidget *owner) : TF_DetailGrid2(owner)
{
    setObjectName("F_Frete_CTRC_Nota");
    resize(620, 240);
    FormKit kit(this, staticMetaObject);
    kit.Title(QT_TR_NOOP("Frete CTRC - Notas Fiscais Transportadas"));
    // With another kind of owner, or none, the cast gives null and the source stays nullptr. The
    // detail creates this source in its own constructor, before an editor can be opened on it.
    if (auto *detalhe = qobject_cast<TCF_Fretes_CTRC_Detalhe *>(owner))
        DS_FreteCTRCNota = detalhe->DS_FreteCTRCNota;
    // Reads DS_FreteCTRCNota at the moment of the call, so the first use must come after the
    // assignment above.
    const auto B = [this](const char *campo) { return Bind{DS_FreteCTRCNota, QLatin1String(campo)}; };

    auto *corpo = kit.Make<QWidget>(this, "Panel_Nota");
    static_cast<QVBoxLayout *>(layout())->addWidget(corpo, 1);
    FormRows rows(kit, corpo);
    // The field holds "55" or "1A", not the caption. The detail's query tests the same '55' to
    // label the row in its grid.
    rows.Line(DBRadio_MODELO_NF, "DBRadio_MODELO_NF", B("MODELO_NF"))
        .Text(QT_TR_NOOP("  Espécie  "))
        .Items({QT_TR_NOOP("NFe"), QT_TR_NOOP("NF Modelo 1A")}, {"55", "1A"}, 2);

    FormRows nfe = rows.Group(Panel_NFe, "Panel_NFe", QT_TR_NOOP("NFe"));
    nfe.Line(DBCheck_NOTA_FISCAL_PROPRIA, "DBCheck_NOTA_FISCAL_PROPRIA", B("NOTA_FISCAL_PROPRIA"))
        .Text(QT_TR_NOOP("Nota Fiscal Própria"));
    // These match the 1 and 0 that the detail's query turns into PRÓPRIA and TERCEIROS.
    DBCheck_NOTA_FISCAL_PROPRIA->SetValueChecked("1");
    DBCheck_NOTA_FISCAL_PROPRIA->SetValueUnchecked("0");

    FormRows propria = rows.Group(Panel_Propria, "Panel_Propria", QT_TR_NOOP("Nota Própria"));
    // NUMERO_DOCUMENTO is also bound in the paper group below, so both edits show one field.
    // CHAVE_ACESSO comes from the joined outgoing note and is not a column of the note row.
    propria.Row(QT_TR_NOOP("Nota Saída"))
        .Add(DBEdit_NOTA_SAIDA, "DBEdit_NOTA_SAIDA", B("NUMERO_DOCUMENTO"), 100)
        .Lookup(B_NotaSaida, "B_NotaSaida")
        .Add(DBText_CHAVE_ACESSO, "DBText_CHAVE_ACESSO", B("CHAVE_ACESSO"));
    DBText_CHAVE_ACESSO->setFrameShape(QFrame::Panel);
    DBText_CHAVE_ACESSO->setFrameShadow(QFrame::Sunken);
    DBText_CHAVE_ACESSO->setMinimumWidth(330);

    FormRows terceiros = rows.Group(Panel_Terceiros, "Panel_Terceiros", QT_TR_NOOP("Nota de Terceiros"));
    // Unlike CHAVE_ACESSO above, this key is stored in the note row itself.
    terceiros.Row(QT_TR_NOOP("Chave Acesso NFe"))
        .Add(DBEdit_CHAVE_ACESSO_NFE, "DBEdit_CHAVE_ACESSO_NFE", B("CHAVE_ACESSO_NFE"), 330);

    FormRows papel = rows.Group(Panel_Papel, "Panel_Papel", QT_TR_NOOP("NF Modelo 1A"));
    papel.Row(QT_TR_NOOP("Data Emissão")).Add(DBEdit_DATA_EMISSAO, "DBEdit_DATA_EMISSAO", B("DATA_EMISSAO"), 110);
    papel.Row(QT_TR_NOOP("CFOP")).Add(DBEdit_CODIGO_NATUREZA_OPERACAO, "DBEdit_CODIGO_NATUREZA_OPERACAO", B("CODIGO_NATUREZA_OPERACAO"), 80);
    papel.Row(QT_TR_NOOP("Série")).Add(DBEdit_SERIE, "DBEdit_SERIE", B("SERIE"), 60);
    papel.Row(QT_TR_NOOP("Documento")).Add(DBEdit_NUMERO_DOCUMENTO, "DBEdit_NUMERO_DOCUMENTO", B("NUMERO_DOCUMENTO"), 100);
    papel.Row(QT_TR_NOOP("BC Cálculo ICMS")).Add(DBEdit_BASE_CALCULO_ICMS, "DBEdit_BASE_CALCULO_ICMS", B("BASE_CALCULO_ICMS"), 110);
    papel.Row(QT_TR_NOOP("ICMS")).Add(DBEdit_VALOR_ICMS, "DBEdit_VALOR_ICMS", B("VALOR_ICMS"), 110);
    papel.Row(QT_TR_NOOP("BC Cálculo ICMS ST")).Add(DBEdit_BASE_CALCULO_ICMS_ST, "DBEdit_BASE_CALCULO_ICMS_ST", B("BASE_CALCULO_ICMS_ST"), 110);
    papel.Row(QT_TR_NOOP("ICMS ST")).Add(DBEdit_VALOR_ICMS_ST, "DBEdit_VALOR_ICMS_ST", B("VALOR_ICMS_ST"), 110);
    papel.Row(QT_TR_NOOP("Total Produtos")).Add(DBEdit_VALOR_PRODUTOS, "DBEdit_VALOR_PRODUTOS", B("VALOR_PRODUTOS"), 110);
    papel.Row(QT_TR_NOOP("Total NF")).Add(DBEdit_VALOR_TOTAL_NF, "DBEdit_VALOR_TOTAL_NF", B("VALOR_TOTAL_NF"), 110);
    rows.End();
    FirstTabField = DBRadio_MODELO_NF;
}
