#pragma once
// TF_Rel_Nota_Avulsa_Certificado_Inspecao ("Parâmetros de Impressão do
// Certificado / Guia"): collects the parameters of a transit guide or sanitary
// certificate of a standalone outgoing note, reads the note's products, sets
// the text page of the plant's layout and hands the printing to the layout
// routine that "imprime_guia_transito" or "imprime_certificado_inspecao" names
// in the print-routine registry (framework/plugin). The routine is called with
// the form and the note key, between the opening and the closing of RDprint1's
// job; it prints the products from Q_Relatorio and calls the shared steps
// below (the totals block of its layout, the several-consignees test, the
// edible test, the line cleaner).
//
//   orvik::plugin::RegistraRotinaImpressao("ex_impressao_certificado_x", [](QObject &f, double) {
//       auto &form = dynamic_cast<TF_Rel_Nota_Avulsa_Certificado_Inspecao &>(f);
//       ... form.RDprint1->Print(form.Lin, form.Col + 2, ...);
//       form.ImprimeTotaisCertificadoSanitario();
//   });
#include "notes_out/certificado/C_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "notes_out/certificado/CertificadoInspecao.h"

#include <optional>

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TCF_Rel_Nota_Avulsa_Certificado_Inspecao {
    Q_OBJECT
public:
    explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(QWidget *owner = nullptr);

    // The note to print (set before the form is shown).
    void DefineContexto(const notes_out::certificado::ContextoCertificado &contexto);
    // The note, company, city and company name this form prints for.
    notes_out::certificado::ContextoCertificado Contexto() const;

    // State shared with the layout routines.
    int LinIni = 0;
    int Lin = 0;
    int Col = 0;
    double Total_Quantidade = 0;
    double Total_Peso = 0;
    double Total_Formulario_Qtde = 0;
    double Total_Formulario_Peso = 0;
    QString Consignatario_Ini;
    QString Consignatario_Fim;
    QString Destino_Ini;
    QString Destino_Fim;
    bool ImprimeDiversos = false;
    bool ChecouDiversos = false;
    int layout_comestivel = 0;
    // The plant's inspection number the layout prints in its caption ("S.I.F. " + number).
    QString NumeroSifLayout;
    // IMPRIME_DADOS_CERTIFICADO of the company (1: its data and fixed captions are printed).
    int ImprimeDadosCertificado() const;

    // The consignee and destination of the current product row become the last
    // ones; the first call decides ImprimeDiversos: both differ from the first ones.
    void VerificaDiversos();
    // Carriage returns and line feeds become spaces; nothing else changes.
    static QString RemoveChar(const QString &linha);
    // The first COMESTIVEL (0 when null) of the note's products; no product:
    // "Não há produtos para imprimir!" and the operation stops.
    int VerificaProdutoComestivelNaoComestivel();

    // The totals and trailer block of each known layout (compressed print; the
    // place and date in normal print).
    void ImprimeTotaisCertificadoSanitario();
    void ImprimeTotaisCertificadoSanitarioTrevanta();
    void ImprimeTotaisGuiaTransitoLustek();
    void ImprimeTotaisGuiaTransitoLustekPorvalentia();
    void ImprimeTotaisGuiaTransitoTrevanta();
    void ImprimeTotaisGuiaTransitoCastelmor();

    void FormShow(QObject *Sender) override;
    // "&Visualiza" and "&Imprime".
    virtual void B_VisualizaClick(QObject *Sender);
    // The layout routine of each kind inside the open job; a name without a
    // routine ends in its message with the job closed.
    void imprimirGuiaTransito();
    void imprimirCertificadoSanitario();

    // Which totals layout a block prints (the table in the unit).
    enum class LayoutTotais {
        CertificadoSanitario,
        CertificadoSanitarioTrevanta,
        GuiaTransitoLustek,
        GuiaTransitoLustekPorvalentia,
        GuiaTransitoTrevanta,
        GuiaTransitoCastelmor
    };

private:
    void ImprimeTotais(LayoutTotais layout);
    void ExecutaRotina(const QString &chaveConfiguracao, const QString &mensagemFalha);
    int EmpresaParametros() const;

    std::optional<notes_out::certificado::ContextoCertificado> m_contexto;
};
