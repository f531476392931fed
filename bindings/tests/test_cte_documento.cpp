// The second layer of the CT-e binding (module WSCTe): the CT-e document with
// its modals, transported documents, cargo, endorsement, freight values and
// taxes, tested through their wire form.
#include "WSCTe.h"
#include "bindings/runtime/Registry.h"
#include "bindings/runtime/Serializer.h"

#include <gtest/gtest.h>
#include "ContractSupport.h"
#include "XmlSupport.h"

#include <QFile>
#include <QTimeZone>
#include <limits>

namespace ct = orvik::bindings::WSCTe;
using namespace bindings_test;
using orvik::soap::MakeDateTime;
using orvik::soap::MakeDecimal;
using orvik::soap::Remotable;

namespace {

const orvik::soap::Module &Cte() { return Registered(&orvik::bindings::RegisterWSCTe, "WSCTe"); }

QDateTime Quando(int dia) { return QDateTime(QDate(2026, 3, dia), QTime(8, 30), QTimeZone(-3 * 3600)); }

template <class T>
std::vector<std::unique_ptr<T>> Um(std::unique_ptr<T> item)
{
    std::vector<std::unique_ptr<T>> v;
    v.push_back(std::move(item));
    return v;
}

std::unique_ptr<ct::Pessoa2> Parte(const char *cnpj)
{
    auto p = std::make_unique<ct::Pessoa2>();
    p->SetCPFCNPJ(QString::fromLatin1(cnpj));
    return p;
}

// A CT-e with every modal, every kind of transported document, cargo, the
// observations, insurance, the bill, annulment, complement, substitution and
// the freight value with its taxes and components.
std::unique_ptr<ct::CTe3> CTeCompleto()
{
    auto c = std::make_unique<ct::CTe3>();
    c->SetCFOP(5353);
    auto anulacao = std::make_unique<ct::CTeAnulacao2>();
    anulacao->SetChaveCTeAnulado(QStringLiteral("35260312345678000190570010000000011000000010"));
    anulacao->SetDataAnulacao(MakeDateTime(Quando(2)));
    c->SetCTeAnulacao(std::move(anulacao));
    auto complementar = std::make_unique<ct::CTeComplementar4>();
    complementar->SetChaveCTeComplementado(QStringLiteral("35260312345678000190570010000000021000000020"));
    c->SetCTeComplementar(std::move(complementar));
    auto substituicao = std::make_unique<ct::CTeSubstituicao2>();
    substituicao->SetEmitente(12345678000190.0);
    substituicao->SetTipo(ct::TipoDocumentoAnulacao::CTouNF);
    substituicao->SetValor(MakeDecimal(QStringLiteral("1500.00")));
    c->SetCTeSubstituicao(std::move(substituicao));
    c->SetChave(QStringLiteral("35260312345678000190570010000000031000000030"));
    c->SetCodigo(31);

    auto container = std::make_unique<ct::ModalAquaviarioContainer2>();
    container->SetNumeroContainer(QStringLiteral("MSCU1234567"));
    auto docContainer = std::make_unique<ct::ModalAquaviarioContainerDocumento2>();
    docContainer->SetChave(QStringLiteral("352603"));
    docContainer->SetTipoDocumento(ct::TipoDocumentoCTe::NFe);
    container->SetDocumentos(Um(std::move(docContainer)));
    c->SetContainers(Um(std::move(container)));
    c->SetDataEmissao(MakeDateTime(Quando(1)));
    c->SetDestinatario(Parte("11111111000111"));

    auto anterior = std::make_unique<ct::DocumentoAnterior2>();
    anterior->SetChaveAcesso(QStringLiteral("35260300000000000000570010000000001000000001"));
    anterior->SetEmitente(Parte("22222222000122"));
    c->SetDocumentosAnteriores(Um(std::move(anterior)));
    auto papel = std::make_unique<ct::DocumentoAnteriorPapel2>();
    papel->SetNumero(QStringLiteral("77"));
    papel->SetTipoDocumentoTransportaAnteriorPapel(QStringLiteral("CTRC"));
    c->SetDocumentosAnterioresDePapel(Um(std::move(papel)));
    auto duplicata = std::make_unique<ct::Duplicata2>();
    duplicata->SetParcela(1);
    duplicata->SetValorDuplicata(MakeDecimal(QStringLiteral("1500.00")));
    c->SetDuplicata(std::move(duplicata));
    auto emitente = std::make_unique<ct::Empresa2>();
    emitente->SetCNPJ(QStringLiteral("12345678000190"));
    c->SetEmitente(std::move(emitente));
    c->SetIndicadorIETomador(ct::IndicadorIE::ContribuinteICMS);

    auto carga = std::make_unique<ct::InformacaoCarga2>();
    carga->SetProdutoPredominante(QStringLiteral("CARNE BOVINA"));
    carga->SetValorTotalCarga(MakeDecimal(QStringLiteral("250000.00")));
    c->SetInformacaoCarga(std::move(carga));
    auto informacaoModal = std::make_unique<ct::InformacaoModal2>();
    informacaoModal->SetNumeroBooking(QStringLiteral("BK-1"));
    informacaoModal->SetPortoOrigem(10);
    informacaoModal->SetTipoPropostaFeeder(ct::TipoPropostaFeeder::Alianca);
    c->SetInformacaoModal(std::move(informacaoModal));

    auto aereo = std::make_unique<ct::ModalAereo2>();
    aereo->SetNumeroMinuta(9007199254740993LL);
    auto manuseio = std::make_unique<ct::ModalAereoManuseio2>();
    manuseio->SetInformacaoManuseio(ct::InformacaoManuseio::Im02);
    aereo->SetManuseios(Um(std::move(manuseio)));
    c->SetModalAereo(std::move(aereo));
    auto aquaviario = std::make_unique<ct::ModalAquaviario2>();
    auto balsa = std::make_unique<ct::ModalAquaviarioBalsa2>();
    balsa->SetBalsa(QStringLiteral("B-12"));
    aquaviario->SetBalsas(Um(std::move(balsa)));
    aquaviario->SetNavio(3);
    c->SetModalAquaviario(std::move(aquaviario));
    auto dutoviario = std::make_unique<ct::ModalDutoviario2>();
    dutoviario->SetValorTarifa(MakeDecimal(QStringLiteral("0.35")));
    c->SetModalDutoviario(std::move(dutoviario));
    auto ferroviario = std::make_unique<ct::ModalFerroviario2>();
    ferroviario->SetFerroviaEmitente(ct::FerroviaResponsavel::FerroviaOrigem);
    auto ferrovia = std::make_unique<ct::ModalFerroviarioFerrovia2>();
    ferrovia->SetFerrovia(-1);
    ferroviario->SetFerrovias(Um(std::move(ferrovia)));
    ferroviario->SetTipoTrafego(ct::TipoTrafego::Mutuo);
    c->SetModalFerroviario(std::move(ferroviario));
    auto multimodal = std::make_unique<ct::ModalMultimodal2>();
    auto mmContainer = std::make_unique<ct::ModalMultimodalContainer2>();
    auto mmDoc = std::make_unique<ct::ModalMultimodalContainerDocumento2>();
    mmDoc->SetNumero(QStringLiteral("9"));
    mmContainer->SetDocumentos(Um(std::move(mmDoc)));
    mmContainer->SetLacre1(QStringLiteral("L1"));
    multimodal->SetContainers(Um(std::move(mmContainer)));
    multimodal->SetNumeroCOTM(QStringLiteral("COTM-1"));
    c->SetModalMultimodal(std::move(multimodal));
    auto rodoviario = std::make_unique<ct::ModalRodoviario2>();
    auto motorista = std::make_unique<ct::Motorista3>();
    rodoviario->SetMotoristas(Um(std::move(motorista)));
    rodoviario->SetRNTRC(QStringLiteral("12345678"));
    auto veiculo = std::make_unique<ct::Veiculo2>();
    veiculo->SetPlaca(QStringLiteral("ABC1D23"));
    rodoviario->SetVeiculos(Um(std::move(veiculo)));
    c->SetModalRodoviario(std::move(rodoviario));

    auto nfe = std::make_unique<ct::NFe2>();
    nfe->SetChave(QStringLiteral("35260312345678000190550010000001231000001230"));
    nfe->SetPeso(MakeDecimal(QStringLiteral("28000.500")));
    c->SetNFEs(Um(std::move(nfe)));
    auto nota = std::make_unique<ct::NotaFiscal2>();
    nota->SetModeloNotaFiscal(ct::ModeloNotaFiscal::NFModelo01Avulsa);
    nota->SetNumero(QStringLiteral("123"));
    c->SetNotasFiscais(Um(std::move(nota)));
    c->SetNumero(31);
    auto obsContribuinte = std::make_unique<ct::Observacao3>();
    obsContribuinte->SetCampo(QStringLiteral("Pedido"));
    obsContribuinte->SetTexto(QStringLiteral("4500012345"));
    c->SetObservacoesContribuinte(Um(std::move(obsContribuinte)));
    auto obsFisco = std::make_unique<ct::Observacao3>();
    obsFisco->SetTexto(QStringLiteral("Isento"));
    c->SetObservacoesFisco(Um(std::move(obsFisco)));
    auto obsGeral = std::make_unique<ct::Observacao3>();
    obsGeral->SetTexto(QStringLiteral("Carga refrigerada"));
    c->SetObservacoesGeral(std::move(obsGeral));
    auto outro = std::make_unique<ct::OutroDocumento2>();
    outro->SetDescricao(QStringLiteral("Declaração"));
    outro->SetTipo(ct::TipoOutroDocumento::Declaracao);
    c->SetOutrosDocumentos(Um(std::move(outro)));
    c->SetPesoTotal(MakeDecimal(QStringLiteral("28000.500")));
    auto perigoso = std::make_unique<ct::ProdutoPerigoso2>();
    perigoso->SetNumeroONU(1203);
    perigoso->SetUnidadeDeMedida(ct::UnidadeDeMedidaCTeAereo::Quilograma);
    c->SetProdutosPerigosos(Um(std::move(perigoso)));
    auto quantidade = std::make_unique<ct::QuantidadeCarga2>();
    quantidade->SetQuantidade(MakeDecimal(QStringLiteral("28000.5")));
    quantidade->SetUnidade(ct::UnidadeMedida2::KG);
    auto unidade = std::make_unique<ct::UnidadeMedida3>();
    unidade->SetCodigo(1);
    unidade->SetDescricao(QStringLiteral("Quilograma"));
    quantidade->SetUnidadeMedida(std::move(unidade));
    c->SetQuantidadesCarga(Um(std::move(quantidade)));
    c->SetRemetente(Parte("33333333000133"));
    c->SetRetira(false);
    auto seguro = std::make_unique<ct::Seguro2>();
    seguro->SetApolice(QStringLiteral("AP-9"));
    seguro->SetResponsavelSeguro(ct::TipoSeguro::Emitente_CTE);
    c->SetSeguros(Um(std::move(seguro)));
    c->SetSerie(QStringLiteral("1"));
    c->SetTipoModal(ct::TipoModal::Rodoviario);
    c->SetTipoServico(ct::TipoServico::Normal);
    c->SetTomador(Parte("33333333000133"));

    auto frete = std::make_unique<ct::FreteValor2>();
    auto adicional = std::make_unique<ct::ComponenteAdicional2>();
    auto componente = std::make_unique<ct::Componente2>();
    componente->SetDescricao(QStringLiteral("Pedágio"));
    adicional->SetComponente(std::move(componente));
    adicional->SetValorComponente(MakeDecimal(QStringLiteral("42.10")));
    frete->SetComponentesAdicionais(Um(std::move(adicional)));
    auto icms = std::make_unique<ct::ICMS2>();
    icms->SetAliquota(MakeDecimal(QStringLiteral("12.00")));
    icms->SetCST(QStringLiteral("00"));
    icms->SetValorICMS(MakeDecimal(QStringLiteral("180.00")));
    frete->SetICMS(std::move(icms));
    auto iss = std::make_unique<ct::ISS2>();
    iss->SetAliquota(MakeDecimal(QStringLiteral("5.00")));
    frete->SetISS(std::move(iss));
    frete->SetValorTotalAReceber(MakeDecimal(QStringLiteral("1500.00")));
    c->SetValorFrete(std::move(frete));
    c->SetVersao(QStringLiteral("4.00"));
    return c;
}

} // namespace

TEST(CTeDocument, RegisteredNamesAndNamespaces)
{
    const auto &m = Cte();
    const struct {
        const char *clr;
        const char *xml;
        const orvik::soap::ClassInfo *info;
    } classes[] = {
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", &ct::CTe3::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao", &ct::Observacao3::Info_},
        {"Dominio.ObjetosDeValor.CTe", "Observacao", &ct::Observacao4::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTeComplementar", &ct::CTeComplementar4::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "CentroResultado", &ct::CentroResultado3::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.Financeiro", "CentroResultado", &ct::CentroResultado4::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "UnidadeMedida", &ct::UnidadeMedida3::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.Frete", "FreteValor", &ct::FreteValor2::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.ICMS", "ICMS", &ct::ICMS2::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.ISS", "ISS", &ct::ISS2::Info_},
    };
    for (const auto &c : classes) {
        SCOPED_TRACE(std::string(c.clr) + " " + c.xml);
        EXPECT_EQ(m.lookupClass(Dc(c.clr), QString::fromLatin1(c.xml)), c.info);
    }
    // Element classes with their own numbers.
    EXPECT_EQ(ct::Observacao2::Info_.base, &ct::Observacao4::Info_);
    EXPECT_EQ(ct::Observacao::Info_.base, &ct::Observacao3::Info_);
    EXPECT_EQ(ct::CTeComplementar2::Info_.base, &ct::CTeComplementar4::Info_);
    EXPECT_EQ(ct::CentroResultado::Info_.base, &ct::CentroResultado3::Info_);
    // The enumeration UnidadeMedida and the contract UnidadeMedida, apart by namespace.
    EXPECT_EQ(m.lookupEnum(Dc("Dominio.Enumeradores"), QStringLiteral("UnidadeMedida")), &ct::EnumInfo_UnidadeMedida2);
    EXPECT_FALSE(m.lookupEnum(Dc("Dominio.ObjetosDeValor.Embarcador.CTe"), QStringLiteral("UnidadeMedida")));
    // Two arrays named ArrayOfObservacao, and ArrayOfCTe2 under its XML name.
    EXPECT_EQ(m.lookupArray(Dc("Dominio.ObjetosDeValor.Embarcador.CTe"), QStringLiteral("ArrayOfObservacao")),
              &ct::ArrayInfo_ArrayOfObservacao);
    EXPECT_EQ(m.lookupArray(Dc("Dominio.ObjetosDeValor.CTe"), QStringLiteral("ArrayOfObservacao")),
              &ct::ArrayInfo_ArrayOfObservacao2);
    EXPECT_EQ(m.lookupArray(Dc("Dominio.ObjetosDeValor.Embarcador.CTe"), QStringLiteral("ArrayOfCTe")),
              &ct::ArrayInfo_ArrayOfCTe2);
    EXPECT_EQ(m.lookupArray(Dc("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"),
                            QStringLiteral("ArrayOfContaContabil")),
              &ct::ArrayInfo_ArrayOfContaContabil);
}

// Only the modals assigned are written; the observation lists hold items named
// Observacao, the general observation is one element; the containers' items
// are ModalAquaviarioContainer.
TEST(CTeDocument, ModalsObservationsAndContainersOnTheWire)
{
    const QString cte = Dc("Dominio.ObjetosDeValor.Embarcador.CTe");
    ct::CTe3 c;
    auto rodoviario = std::make_unique<ct::ModalRodoviario2>();
    rodoviario->SetLotacao(true);
    c.SetModalRodoviario(std::move(rodoviario));
    QDomElement e = Parse(Xml(c));
    EXPECT_EQ(ChildNames(e), QStringList{"ModalRodoviario"});
    EXPECT_EQ(ChildNames(Child(e, "ModalRodoviario")), QStringList{"Lotacao"});

    ct::CTe3 o;
    ct::ArrayOfObservacao contribuinte;
    for (int i = 0; i < 2; ++i) {
        contribuinte.push_back(std::make_unique<ct::Observacao3>());
        contribuinte.back()->SetTexto(QStringLiteral("contribuinte %1").arg(i));
    }
    o.SetObservacoesContribuinte(std::move(contribuinte));
    auto fisco = std::make_unique<ct::Observacao3>();
    fisco->SetCampo(QStringLiteral("Fisco"));
    o.SetObservacoesFisco(Um(std::move(fisco)));
    auto geral = std::make_unique<ct::Observacao3>();
    geral->SetTexto(QStringLiteral("geral"));
    o.SetObservacoesGeral(std::move(geral));
    auto container = std::make_unique<ct::ModalAquaviarioContainer2>();
    container->SetContainer(7);
    o.SetContainers(Um(std::move(container)));
    e = Parse(Xml(o));
    EXPECT_EQ(ChildNames(e),
              (QStringList{"Containers", "ObservacoesContribuinte", "ObservacoesFisco", "ObservacoesGeral"}));
    EXPECT_EQ(ChildNames(Child(e, "ObservacoesContribuinte")), (QStringList{"Observacao", "Observacao"}));
    EXPECT_EQ(ChildNames(Child(e, "ObservacoesFisco")), QStringList{"Observacao"});
    EXPECT_EQ(Child(e, "ObservacoesFisco").firstChildElement().namespaceURI(), cte);
    EXPECT_EQ(ChildNames(Child(e, "ObservacoesGeral")), QStringList{"Texto"});
    EXPECT_EQ(ChildNames(Child(e, "Containers")), QStringList{"ModalAquaviarioContainer"});
    EXPECT_EQ(Child(Child(e, "Containers").firstChildElement(), "Container").text(), "7");

    // Read back: the same lists and the single observation.
    const auto lido = orvik::soap::ReadContract<ct::CTe3>(e);
    ASSERT_EQ(lido->ObservacoesContribuinte().size(), 2u);
    EXPECT_EQ(lido->ObservacoesContribuinte().at(1)->Texto(), "contribuinte 1");
    ASSERT_TRUE(lido->ObservacoesGeral());
    EXPECT_EQ(lido->ObservacoesGeral()->Texto(), "geral");
    EXPECT_FALSE(lido->ModalRodoviario_Specified());
    ASSERT_EQ(lido->Containers().size(), 1u);
    EXPECT_EQ(lido->Containers().at(0)->Container(), 7);
}

// The double and long members keep their full width: one table of values.
TEST(CTeDocument, FullWidthNumbersRoundTrip)
{
    const double inteiroGrande = 9007199254740993.0;   // the nearest double, 2^53
    const qint64 longo = 9007199254740993LL;
    for (const double d : {inteiroGrande, -1.0, 12345678000190.0, 0.1}) {
        SCOPED_TRACE(d);
        ct::CTeSubstituicao2 s;
        s.SetEmitente(d);
        const auto s2 = orvik::soap::ReadContract<ct::CTeSubstituicao2>(Parse(Xml(s)));
        EXPECT_EQ(s2->Emitente(), d);
        ct::ModalFerroviarioFerrovia2 f;
        f.SetFerrovia(d);
        const auto f2 = orvik::soap::ReadContract<ct::ModalFerroviarioFerrovia2>(Parse(Xml(f)));
        EXPECT_EQ(f2->Ferrovia(), d);
    }
    static_assert(std::is_same_v<decltype(std::declval<ct::ModalAereo2>().NumeroMinuta()), qint64>);
    static_assert(std::is_same_v<decltype(std::declval<ct::CTeSubstituicao2>().Emitente()), double>);
    for (const qint64 v : {longo, qint64(-1), std::numeric_limits<qint64>::max()}) {
        SCOPED_TRACE(v);
        ct::ModalAereo2 a;
        a.SetNumeroMinuta(v);
        a.SetNumeroOperacionalConhecimentoAereo(v);
        const QDomElement e = Parse(Xml(a));
        EXPECT_EQ(Child(e, "NumeroMinuta").text(), QString::number(v));
        const auto a2 = orvik::soap::ReadContract<ct::ModalAereo2>(e);
        EXPECT_EQ(a2->NumeroMinuta(), v);
        EXPECT_EQ(a2->NumeroOperacionalConhecimentoAereo(), v);
    }
}

// The service's own spellings and order; the quantity's unit twice, apart by namespace.
TEST(CTeDocument, NamesAndOrderAsTheServiceHasThem)
{
    ct::DadosAverbacao2 d;
    d.SettentativasIntegracao(3);
    d.SetNummeroBooking(QStringLiteral("BK-7"));
    d.SetAdicional(MakeDecimal(QStringLiteral("1.50")));
    d.SetTipo(ct::TipoAverbacaoCTe::Cancelamento);
    const QDomElement e = Parse(Xml(d));
    EXPECT_EQ(ChildNames(e), (QStringList{"Adicional", "NummeroBooking", "Tipo", "tentativasIntegracao"}));
    EXPECT_EQ(Child(e, "Tipo").text(), "Cancelamento");

    ct::QuantidadeCarga2 q;
    q.SetUnidade(ct::UnidadeMedida2::TON);
    auto u = std::make_unique<ct::UnidadeMedida3>();
    u->SetCodigo(2);
    q.SetUnidadeMedida(std::move(u));
    const QDomElement qe = Parse(Xml(q));
    EXPECT_EQ(ChildNames(qe), (QStringList{"Unidade", "UnidadeMedida"}));
    EXPECT_EQ(Child(qe, "Unidade").text(), "TON");
    const QDomElement um = Child(qe, "UnidadeMedida");
    EXPECT_EQ(ChildNames(um), QStringList{"Codigo"});
    EXPECT_EQ(um.firstChildElement().namespaceURI(), Dc("Dominio.ObjetosDeValor.Embarcador.CTe"));
    const auto q2 = orvik::soap::ReadContract<ct::QuantidadeCarga2>(qe);
    EXPECT_EQ(q2->Unidade(), ct::UnidadeMedida2::TON);
    ASSERT_TRUE(q2->UnidadeMedida());
    EXPECT_EQ(q2->UnidadeMedida()->Codigo(), 2);
}

// A CTe element of its namespace reads as CTe3; the whole document, with every
// modal, document and tax record, reads from its fixture and writes it back
// byte for byte, and freeing it frees everything it owns.
TEST(CTeDocument, FullDocumentParsesAndWritesBackByteForByte)
{
    QFile f(QStringLiteral(BINDINGS_TEST_DIR "/fixtures/cte_completo.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray fixture = f.readAll();
    const long live = Remotable::LiveCount();
    {
        const auto escrito = CTeCompleto();
        EXPECT_EQ(Xml(*escrito, 1), fixture);

        const auto lido = orvik::soap::ReadRegistered(Cte(), Parse(fixture));
        ASSERT_TRUE(lido);
        EXPECT_EQ(&lido->classInfo_(), &ct::CTe3::Info_);
        EXPECT_EQ(Xml(*lido, 1), fixture);
        const auto &c = static_cast<const ct::CTe3 &>(*lido);
        for (const bool modal : {c.ModalAereo_Specified(), c.ModalAquaviario_Specified(), c.ModalDutoviario_Specified(),
                                 c.ModalFerroviario_Specified(), c.ModalMultimodal_Specified(),
                                 c.ModalRodoviario_Specified()})
            EXPECT_TRUE(modal);
        EXPECT_EQ(c.ModalAereo()->NumeroMinuta(), 9007199254740993LL);
        EXPECT_EQ(c.ValorFrete()->ICMS()->ValorICMS()->text(), "180.00");
        ASSERT_EQ(c.OutrosDocumentos().size(), 1u);
        EXPECT_EQ(c.OutrosDocumentos().at(0)->Descricao(), QStringLiteral("Declaração"));
    }
    EXPECT_EQ(Remotable::LiveCount(), live);
}
