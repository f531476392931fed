// The MDF-e binding's data contracts (module WSMDFe): the manifest, the manual
// and waterway requests, the protocol, CIOT, toll voucher and issuing company,
// and the wire types it takes from the CT-e module.
#include "WSMDFe.h"
#include "bindings/runtime/HttpRio.h"
#include "bindings/runtime/Registry.h"
#include "bindings/runtime/Serializer.h"

#include <gtest/gtest.h>
#include "ContractSupport.h"
#include "XmlSupport.h"

namespace ct = orvik::bindings::WSCTe;
namespace mf = orvik::bindings::WSMDFe;
using namespace bindings_test;
using orvik::soap::Remotable;

namespace {

// Tests that need the module's record get it through this call, so none of them depends on another
// test having registered the module first.
const orvik::soap::Module &Mdfe() { return Registered(&orvik::bindings::RegisterWSMDFe, "WSMDFe"); }

} // namespace

// The shared wire types are the CT-e module's classes under this module's
// names, registered in this module's record; its own types beside them.
TEST(MDFeBinding, OwnAndSharedTypesAreRegisteredOnce)
{
    // The reference is kept across the second call below, so both sets of counts are read from the
    // same record.
    const auto &m = Mdfe();
    // 12 own and 35 shared types (contracts, envelopes and the page), each
    // with its element class.
    EXPECT_EQ(m.counts().classes, 94);
    // The class count above is (12 + 35) * 2 = 94; arrays and enums are counted apart from it.
    EXPECT_EQ(m.counts().arrays, 17);
    EXPECT_EQ(m.counts().enums, 32);
    // Registering again must add nothing. If the second pass appended its classes, the count would
    // rise above 94.
    Mdfe();
    EXPECT_EQ(m.counts().classes, 94);

    // These checks run at compile time, so a broken alias stops the build. The number at the end
    // of a name does not carry over between the modules: Empresa4 here is Empresa2 there, while
    // Empresa2 here is Empresa there.
    static_assert(std::is_same_v<mf::Veiculo2, ct::Veiculo2>);
    static_assert(std::is_same_v<mf::Empresa4, ct::Empresa2>);
    static_assert(std::is_same_v<mf::Empresa2, ct::Empresa>);
    static_assert(std::is_same_v<mf::Motorista2, ct::Motorista4>);
    static_assert(std::is_same_v<mf::CentroResultado2, ct::CentroResultado4>);
    static_assert(std::is_same_v<mf::UnidadeMedida, ct::UnidadeMedida2>);
    // This module's own issuing company must stay a class apart from the shared one. Both are
    // called Empresa on the wire and differ in their namespace.
    static_assert(!std::is_same_v<mf::Empresa3, ct::Empresa2>);

    // Each row gives the part of the contract namespace that Dc completes, the XML name, and the
    // class record the lookup must return. Empresa appears twice, under two namespaces, with a
    // different class for each.
    const struct {
        const char *clr;
        const char *xml;
        const orvik::soap::ClassInfo *info;
    } classes[] = {
        {"Dominio.ObjetosDeValor.WebService.MDFe", "MDFe", &mf::MDFe2::Info_},
        {"Dominio.ObjetosDeValor.WebService.MDFe", "MDFeManual", &mf::MDFeManual2::Info_},
        {"Dominio.ObjetosDeValor.WebService.MDFe", "MDFeAquaviario", &mf::MDFeAquaviario2::Info_},
        {"Dominio.ObjetosDeValor.WebService.MDFe", "ProtocoloMDFeManual", &mf::ProtocoloMDFeManual2::Info_},
        {"Dominio.ObjetosDeValor.MDFe", "CIOT", &mf::CIOT2::Info_},
        {"Dominio.ObjetosDeValor.MDFe", "ValePedagio", &mf::ValePedagio2::Info_},
        {"Dominio.ObjetosDeValor", "Empresa", &mf::Empresa3::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.Pessoas", "Empresa", &ct::Empresa2::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista", &ct::Motorista4::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo", &ct::Veiculo2::Info_},
        {"Dominio.ObjetosDeValor.WebService", "MesoRegiao", &ct::MesoRegiao2::Info_},
    };
    for (const auto &c : classes) {
        SCOPED_TRACE(std::string(c.clr) + " " + c.xml);
        // Addresses are compared, so a second record with the same content would not pass: a
        // shared type must resolve to the very record of the CT-e module.
        EXPECT_EQ(m.lookupClass(Dc(c.clr), QString::fromLatin1(c.xml)), c.info);
    }
    // The element class Empresa derives from the type class Empresa3, and its record points to
    // that class as its base.
    EXPECT_EQ(mf::Empresa::Info_.base, &mf::Empresa3::Info_);
    // Types of the CT-e document are not this module's.
    EXPECT_FALSE(m.lookupClass(Dc("Dominio.ObjetosDeValor.Embarcador.CTe"), QStringLiteral("CTe")));
    // Motorista is found above under the Embarcador.Carga namespace but not under this one, so a
    // lookup needs both namespace and name to match.
    EXPECT_FALSE(m.lookupClass(Dc("Dominio.ObjetosDeValor"), QStringLiteral("Motorista")));

    EXPECT_EQ(m.lookupEnum(Dc("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), QStringLiteral("TipoModalMDFe")),
              &mf::EnumInfo_TipoModalMDFe);
    EXPECT_EQ(m.lookupEnum(Dc("Dominio.Enumeradores"), QStringLiteral("TipoCompraValePedagio")),
              &mf::EnumInfo_TipoCompraValePedagio);
    // UnidadeMedida resolves to the CT-e module's enum record, unlike the two enums above, which
    // are this module's own.
    EXPECT_EQ(m.lookupEnum(Dc("Dominio.Enumeradores"), QStringLiteral("UnidadeMedida")), &ct::EnumInfo_UnidadeMedida2);
    EXPECT_EQ(m.lookupArray(Dc("Dominio.ObjetosDeValor.Embarcador.Carga"), QStringLiteral("ArrayOfTerminalPorto")),
              &mf::ArrayInfo_ArrayOfTerminalPorto);
    EXPECT_EQ(m.lookupArray(Dc("Dominio.ObjetosDeValor.WebService.MDFe"), QStringLiteral("ArrayOfMDFe")),
              &mf::ArrayInfo_ArrayOfMDFe);
}

// Only what the caller set is written: a manual request with its vehicle alone
// has no lists; a voucher whose kind of purchase was never set has no TipoCompra.
TEST(MDFeBinding, OnlyTheMembersSetAreWritten)
{
    mf::MDFeManual2 manual;
    auto veiculo = std::make_unique<mf::Veiculo2>();
    veiculo->SetPlaca(QStringLiteral("ABC1D23"));
    manual.SetVeiculo(std::move(veiculo));
    QDomElement e = Parse(Xml(manual));
    EXPECT_EQ(ChildNames(e), QStringList{"Veiculo"});
    // The plate is written in the namespace of the vehicle's contract, not in that of the manual
    // request around it.
    EXPECT_EQ(Child(e, "Veiculo").firstChildElement().namespaceURI(), Dc("Dominio.ObjetosDeValor.Embarcador.Frota"));

    mf::ArrayOfCIOT ciots;
    ciots.push_back(std::make_unique<mf::CIOT2>());
    ciots.back()->SetNumero(QStringLiteral("123456789012"));
    // The list is handed over by move, as its records are held by unique_ptr and cannot be copied.
    manual.SetListaCIOT(std::move(ciots));
    manual.SetProtocolosDasCargas({11, 12});
    e = Parse(Xml(manual));
    // The lists were set after the vehicle but are written before it: the order on the wire comes
    // from the contract, not from the order of the setter calls.
    EXPECT_EQ(ChildNames(e), (QStringList{"ListaCIOT", "ProtocolosDasCargas", "Veiculo"}));
    EXPECT_EQ(ChildNames(Child(e, "ListaCIOT")), QStringList{"CIOT"});
    EXPECT_EQ(Child(e, "ListaCIOT").firstChildElement().namespaceURI(), Dc("Dominio.ObjetosDeValor.MDFe"));
    // Items of a list of numbers are named after their primitive type, so {11, 12} gives two "int"
    // elements. They stand in the common arrays namespace and not in that of a contract.
    EXPECT_EQ(ChildNames(Child(e, "ProtocolosDasCargas")), (QStringList{"int", "int"}));
    EXPECT_EQ(Child(e, "ProtocolosDasCargas").firstChildElement().namespaceURI(), kArrays);

    mf::ValePedagio2 vale;
    vale.SetQuantidadeEixos(6);
    // The amount is made from text, so 87.40 does not pass through a binary floating-point value
    // on its way to the decimal.
    vale.SetValorValePedagio(orvik::soap::MakeDecimal(QStringLiteral("87.40")));
    e = Parse(Xml(vale));
    EXPECT_EQ(ChildNames(e), (QStringList{"QuantidadeEixos", "ValorValePedagio"}));
    // Setting the member is what brings the element into the output. It takes its place between
    // the two others, and its value is written as the enum's name.
    vale.SetTipoCompra(mf::TipoCompraValePedagio::Tag);
    e = Parse(Xml(vale));
    EXPECT_EQ(ChildNames(e), (QStringList{"QuantidadeEixos", "TipoCompra", "ValorValePedagio"}));
    EXPECT_EQ(Child(e, "TipoCompra").text(), "Tag");
}

// A waterway manifest holds the whole manifest and two kinds of issuing
// company; releasing it releases each owned record once.
TEST(MDFeBinding, WaterwayManifestOwnsItsManifestAndCompanies)
{
    // The count covers the whole process, so the test compares with the value at its start instead
    // of with zero.
    const long live = Remotable::LiveCount();
    {
        auto aquaviario = std::make_unique<mf::MDFeAquaviario2>();
        auto manifesto = std::make_unique<mf::MDFe2>();
        manifesto->SetNumero(501);
        auto transportadora = std::make_unique<mf::Empresa4>();
        transportadora->SetCNPJ(QStringLiteral("12345678000190"));
        // The setter takes over the record, which leaves the local pointer null. Members of the
        // company must therefore be set before this line.
        manifesto->SetTransportadoraEmitente(std::move(transportadora));
        manifesto->SetChavesDeCTe({QStringLiteral("3526031234")});
        aquaviario->SetMDFe(std::move(manifesto));
        auto emitente = std::make_unique<mf::Empresa3>();
        emitente->SetCNPJ(QStringLiteral("98765432000110"));
        emitente->SetTipoInclusaoPedagioBaseCalculoICMS(mf::TipoInclusaoPedagioBaseCalculoICMS::NuncaIncluir);
        aquaviario->SetTransportadoraEmitente(std::move(emitente));
        mf::ArrayOfTerminalPorto terminais;
        terminais.push_back(std::make_unique<mf::TerminalPorto2>());
        aquaviario->SetTerminaisOrigem(std::move(terminais));
        aquaviario->SetTipoModalMDFe(mf::TipoModalMDFe::Aquaviario);
        // The five records are the waterway request, its manifest, the manifest's company, the
        // request's own company and one terminal. The list of keys and the enum value add nothing
        // to the count.
        EXPECT_EQ(Remotable::LiveCount(), live + 5);

        const QDomElement e = Parse(Xml(*aquaviario));
        EXPECT_EQ(ChildNames(e), (QStringList{"MDFe", "TerminaisOrigem", "TipoModalMDFe", "TransportadoraEmitente"}));
        // Two elements called TransportadoraEmitente occur at different depths. The namespace of
        // their first child tells which company class wrote them: the shared one inside the
        // manifest, the module's own one directly under the request.
        const QDomElement nested = Child(Child(e, "MDFe"), "TransportadoraEmitente");
        EXPECT_EQ(nested.firstChildElement().namespaceURI(), Dc("Dominio.ObjetosDeValor.Embarcador.Pessoas"));
        const QDomElement own = Child(e, "TransportadoraEmitente");
        EXPECT_EQ(own.firstChildElement().namespaceURI(), Dc("Dominio.ObjetosDeValor"));
        EXPECT_EQ(ChildNames(own), (QStringList{"CNPJ", "TipoInclusaoPedagioBaseCalculoICMS"}));
        EXPECT_EQ(ChildNames(Child(e, "TerminaisOrigem")), QStringList{"TerminalPorto"});
        EXPECT_EQ(ChildNames(Child(Child(e, "MDFe"), "ChavesDeCTe")), QStringList{"string"});

        // Reading builds a second, independent tree from the XML while the first is still alive.
        const auto lido = orvik::soap::ReadContract<mf::MDFeAquaviario2>(e);
        ASSERT_TRUE(lido->MDFe());
        ASSERT_TRUE(lido->MDFe()->TransportadoraEmitente());
        // The class recorded in the object itself is checked, since both companies come from
        // elements of the same name and must still be created as different classes.
        EXPECT_EQ(&lido->MDFe()->TransportadoraEmitente()->classInfo_(), &ct::Empresa2::Info_);
        ASSERT_TRUE(lido->TransportadoraEmitente());
        EXPECT_EQ(&lido->TransportadoraEmitente()->classInfo_(), &mf::Empresa3::Info_);
        // The tree read back has the same five records as the one written, so 5 + 5 are alive at
        // this point.
        EXPECT_EQ(Remotable::LiveCount(), live + 10);
    }
    // Both trees went out of scope with the block. A higher count would mean a record was kept, a
    // lower one that a release was counted twice.
    EXPECT_EQ(Remotable::LiveCount(), live);
}

// The protocol of a manual request, read without its one member, holds 0 and
// no specified mark; with it, the number.
TEST(MDFeBinding, ProtocolReadWithAndWithoutItsMember)
{
    const QByteArray ns = Dc("Dominio.ObjetosDeValor.WebService.MDFe").toUtf8();
    auto vazio = orvik::soap::ReadContract<mf::ProtocoloMDFeManual2>(
        Parse("<ProtocoloMDFeManual xmlns=\"" + ns + "\"/>"));
    // The value 0 alone cannot show whether the member was sent; the specified mark tells an
    // absent member from a real 0.
    EXPECT_EQ(vazio->protocoloMDFeManual(), 0);
    EXPECT_FALSE(vazio->protocoloMDFeManual_Specified());
    // Here no type is named: the class is found in the module's record from the root element. The
    // result has a general type, so the cast below relies on the lookup having picked the class
    // registered for ProtocoloMDFeManual.
    const auto registrado = orvik::soap::ReadRegistered(
        Mdfe(), Parse("<ProtocoloMDFeManual xmlns=\"" + ns + "\"><protocoloMDFeManual>4711</protocoloMDFeManual>"
                      "</ProtocoloMDFeManual>"));
    ASSERT_TRUE(registrado);
    const auto &p = static_cast<const mf::ProtocoloMDFeManual2 &>(*registrado);
    EXPECT_EQ(p.protocoloMDFeManual(), 4711);
    EXPECT_TRUE(p.protocoloMDFeManual_Specified());
}

// The certificate password is a secret of the module: the copies the trace
// log and an observer get show it masked, and nothing else.
TEST(MDFeBinding, CertificatePasswordIsMaskedInLoggedCopies)
{
    const auto &m = Mdfe();
    // The module lists secrets by member name, and the same set is passed to MaskSecrets below.
    EXPECT_TRUE(m.secrets().contains(QStringLiteral("SenhaCertificado")));
    mf::MDFeAquaviario2 a;
    auto emitente = std::make_unique<mf::Empresa3>();
    emitente->SetSenhaCertificado(QStringLiteral("C3rt-S3creta"));
    emitente->SetSerieCertificado(QStringLiteral("5A1B"));
    a.SetTransportadoraEmitente(std::move(emitente));
    const QByteArray xml = Xml(a);
    // The plain XML must hold the password first. Otherwise the check on the masked copy would
    // pass without anything having been masked.
    ASSERT_TRUE(xml.contains("C3rt-S3creta"));
    const QByteArray masked = orvik::soap::MaskSecrets(xml, m.secrets());
    EXPECT_FALSE(masked.contains("C3rt-S3creta")) << masked.constData();
    const QDomElement e = Child(Parse(masked), "TransportadoraEmitente");
    // The masked copy still parses and keeps both elements. Only the text of the secret member is
    // replaced, while the serial number beside it stays readable.
    EXPECT_EQ(ChildNames(e), (QStringList{"SenhaCertificado", "SerieCertificado"}));
    EXPECT_EQ(Child(e, "SerieCertificado").text(), "5A1B");
}
