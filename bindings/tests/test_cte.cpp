// The first layer of the CT-e binding (module WSCTe): its 62 enumerations and
// the people, company, fleet, voyage, container and place contracts, tested
// through their wire form.
#include "WSCTe.h"
#include "bindings/runtime/Registry.h"
#include "bindings/runtime/Serializer.h"

#include <gtest/gtest.h>
#include "ContractSupport.h"
#include "XmlSupport.h"

namespace ct = orvik::bindings::WSCTe;
using namespace bindings_test;
using orvik::soap::ClassInfo;
using orvik::soap::EnumInfo;
using orvik::soap::Remotable;
using orvik::soap::TypeReg;

namespace {

const orvik::soap::Module &Cte() { return Registered(&orvik::bindings::RegisterWSCTe, "WSCTe"); }

} // namespace

TEST(CTeBinding, RegistrationCountsAndNames)
{
    const auto &m = Cte();
    // The first layer's 72 classes, 13 arrays (12 of contracts and the strings)
    // and 12 item names, the document layer's 84, 22 and 20, the web-service
    // objects' 42, 13 (with the integers) and 13, and the envelopes' 40, the
    // byte stream and 8.
    EXPECT_EQ(m.counts().enums, 62);
    EXPECT_EQ(m.counts().classes, 72 + 84 + 42 + 40);
    EXPECT_EQ(m.counts().arrays, 13 + 22 + 13 + 1);
    EXPECT_EQ(m.counts().itemNames, 12 + 20 + 13 + 8);
    Cte();
    EXPECT_EQ(m.counts().classes, 72 + 84 + 42 + 40);

    // UnidadeMedida2 travels as UnidadeMedida of Dominio.Enumeradores, apart from
    // any contract of that XML name in another namespace.
    const EnumInfo *unidade = m.lookupEnum(Dc("Dominio.Enumeradores"), QStringLiteral("UnidadeMedida"));
    ASSERT_TRUE(unidade);
    EXPECT_EQ(unidade, &ct::EnumInfo_UnidadeMedida2);
    EXPECT_FALSE(m.lookupClass(Dc("Dominio.Enumeradores"), QStringLiteral("UnidadeMedida")));
    EXPECT_FALSE(m.lookupEnum(Dc("Dominio.ObjetosDeValor.Embarcador.CTe"), QStringLiteral("UnidadeMedida")));

    // Two classes of XML type Motorista, told apart by namespace.
    EXPECT_EQ(m.lookupClass(Dc("Dominio.ObjetosDeValor"), QStringLiteral("Motorista")), &ct::Motorista3::Info_);
    EXPECT_EQ(m.lookupClass(Dc("Dominio.ObjetosDeValor.Embarcador.Carga"), QStringLiteral("Motorista")),
              &ct::Motorista4::Info_);
    EXPECT_EQ(ct::Motorista2::Info_.base, &ct::Motorista4::Info_);
    EXPECT_EQ(ct::Motorista::Info_.base, &ct::Motorista3::Info_);
    EXPECT_EQ(m.lookupArray(Dc("Dominio.ObjetosDeValor"), QStringLiteral("ArrayOfMotorista")),
              &ct::ArrayInfo_ArrayOfMotorista2);
    EXPECT_EQ(m.lookupClass(Dc("Dominio.ObjetosDeValor.Embarcador.Financeiro"), QStringLiteral("CentroResultado")),
              &ct::CentroResultado4::Info_);
}

// Every member of every enumeration is written as its text and read back to
// the same ordinal; the accented ones in UTF-8.
TEST(CTeBinding, EveryEnumerationRoundTripsAllItsMembers)
{
    const auto &m = Cte();
    int enums = 0;
    for (const TypeReg &t : m.types()) {
        if (t.kind != TypeReg::Enum)
            continue;
        ++enums;
        const auto &info = *static_cast<const EnumInfo *>(t.info);
        const orvik::soap::Member member{"Valor", orvik::soap::Kind::Enum, 0, 0, -1, &info, nullptr};
        for (std::size_t i = 0; i < info.count; ++i) {
            SCOPED_TRACE(std::string(info.name) + "." + info.values[i]);
            QDomDocument doc;
            QDomElement root = doc.createElementNS(t.ns, QStringLiteral("R"));
            doc.appendChild(root);
            const int valor = int(i);
            orvik::soap::WriteValue(root, member, &valor, t.ns);
            const QByteArray xml = doc.toByteArray(-1);
            EXPECT_TRUE(xml.contains(">" + QByteArray(info.values[i]) + "<")) << xml.constData();
            const QDomElement back = Parse(xml).firstChildElement();
            int lido = -1;
            orvik::soap::ReadValue(back, member, &lido);
            EXPECT_EQ(lido, valor);
        }
    }
    EXPECT_EQ(enums, 62);

    ct::DadosBancarios2 d;
    d.SetTipoContaBanco(ct::TipoContaBanco::Poupança);
    QByteArray xml = Xml(d);
    EXPECT_TRUE(xml.contains(">Poupan\xc3\xa7" "a<")) << xml.constData();
    EXPECT_EQ(orvik::soap::ReadContract<ct::DadosBancarios2>(Parse(xml))->TipoContaBanco(), ct::TipoContaBanco::Poupança);
    ct::Navio2 n;
    n.SetTipoEmbarcacao(ct::TipoEmbarcacao::LançamentoDeLinhas);
    xml = Xml(n);
    EXPECT_TRUE(xml.contains(">Lan\xc3\xa7" "amentoDeLinhas<")) << xml.constData();
    EXPECT_EQ(orvik::soap::ReadContract<ct::Navio2>(Parse(xml))->TipoEmbarcacao(), ct::TipoEmbarcacao::LançamentoDeLinhas);

    // The service's own spellings travel as written.
    const struct {
        const EnumInfo *info;
        const char *valor;
    } grafias[] = {{&ct::EnumInfo_ParametroRateioFormula, "porNotaFiscal"}};
    for (const auto &g : grafias) {
        bool achou = false;
        for (std::size_t i = 0; i < g.info->count; ++i)
            achou = achou || QByteArray(g.info->values[i]) == g.valor;
        EXPECT_TRUE(achou) << g.valor;
    }
    QStringList todos;
    for (const TypeReg &t : m.types())
        if (t.kind == TypeReg::Enum)
            for (std::size_t i = 0; i < static_cast<const EnumInfo *>(t.info)->count; ++i)
                todos << QString::fromUtf8(static_cast<const EnumInfo *>(t.info)->values[i]);
    for (const char *v : {"EmAntamento", "Atrazada", "TAkePayCabotagem", "todos", "peso"})
        EXPECT_TRUE(todos.contains(QString::fromUtf8(v))) << v;
}

TEST(CTeBinding, MemberOrderNamesAndTypes)
{
    ct::Motorista4 m;
    m.SettipoMotorista(ct::TipoMotorista(0));
    m.SetCPF(QStringLiteral("12345678909"));
    m.SetAtivo(true);
    QStringList nomes = ChildNames(Parse(Xml(m)));
    ASSERT_EQ(nomes.size(), 3);
    EXPECT_EQ(nomes.last(), "tipoMotorista");
    EXPECT_EQ(nomes.first(), "Ativo");

    ct::Container2 c;
    c.SetDencidadeProduto(std::make_unique<orvik::soap::Decimal>(QStringLiteral("1.25")));
    c.SetTara(2200);
    const QDomElement ce = Parse(Xml(c));
    EXPECT_EQ(ChildNames(ce), (QStringList{"DencidadeProduto", "Tara"}));
    EXPECT_EQ(Child(ce, "Tara").text(), "2200");
    static_assert(std::is_same_v<decltype(c.Tara()), qint32>);
    ct::TipoContainer2 tc;
    tc.SetTara(std::make_unique<orvik::soap::Decimal>(QStringLiteral("2200.5")));
    EXPECT_EQ(Child(Parse(Xml(tc)), "Tara").text(), "2200.5");

    ct::GrupoPessoa2 g;
    ct::ArrayOfTipoOperacao tipos;
    tipos.push_back(std::make_unique<ct::TipoOperacao2>());
    g.SetTiposOperacaoes(std::move(tipos));
    const QDomElement ge = Parse(Xml(g));
    EXPECT_EQ(ChildNames(ge), QStringList{"TiposOperacaoes"});
    EXPECT_EQ(ChildNames(Child(ge, "TiposOperacaoes")), QStringList{"TipoOperacao"});
    EXPECT_EQ(Child(ge, "TiposOperacaoes").firstChildElement().namespaceURI(),
              Dc("Dominio.ObjetosDeValor.Embarcador.Carga"));

    ct::TipoOperacao2 op;
    op.SetCNPJsDaOperacao({QStringLiteral("1"), QStringLiteral("2")});
    op.SetCNPJsDestinatariosNaoAutorizados({QStringLiteral("3")});
    const QDomElement oe = Parse(Xml(op));
    for (const char *lista : {"CNPJsDaOperacao", "CNPJsDestinatariosNaoAutorizados"}) {
        const QDomElement l = Child(oe, QString::fromLatin1(lista));
        ASSERT_FALSE(l.isNull()) << lista;
        EXPECT_EQ(l.firstChildElement().localName(), "string") << lista;
        EXPECT_EQ(l.firstChildElement().namespaceURI(), kArrays) << lista;
    }
    EXPECT_EQ(ChildNames(Child(oe, "CNPJsDaOperacao")).size(), 2);
}

// A vehicle owns its trailers; the specified marks decide what is written.
TEST(CTeBinding, TrailersAndSpecifiedMarks)
{
    const long live = Remotable::LiveCount();
    {
        auto v = std::make_unique<ct::Veiculo2>();
        v->SetPlaca(QStringLiteral("ABC1D23"));
        ct::ArrayOfVeiculo reboques;
        for (const char *placa : {"REB0001", "REB0002"}) {
            reboques.push_back(std::make_unique<ct::Veiculo2>());
            reboques.back()->SetPlaca(QString::fromLatin1(placa));
        }
        v->SetReboques(std::move(reboques));
        EXPECT_EQ(Remotable::LiveCount(), live + 3);
        const QDomElement ve = Parse(Xml(*v));
        const QDomElement r = Child(ve, "Reboques");
        EXPECT_EQ(ChildNames(r), (QStringList{"Veiculo", "Veiculo"}));
        EXPECT_EQ(Child(r.firstChildElement(), "Placa").text(), "REB0001");
        // A second assignment frees the trailers it replaces.
        ct::ArrayOfVeiculo um;
        um.push_back(std::make_unique<ct::Veiculo2>());
        v->SetReboques(std::move(um));
        EXPECT_EQ(Remotable::LiveCount(), live + 2);
    }
    EXPECT_EQ(Remotable::LiveCount(), live);

    ct::Pessoa2 p;
    p.SetCPFCNPJ(QStringLiteral("12345678000190"));
    EXPECT_EQ(ChildNames(Parse(Xml(p))), QStringList{"CPFCNPJ"});
    ct::Pessoa2 vazio;
    vazio.SetCPFCNPJ(QString());
    const QDomElement ve = Parse(Xml(vazio));
    EXPECT_EQ(ChildNames(ve), QStringList{"CPFCNPJ"});
    EXPECT_TRUE(Child(ve, "CPFCNPJ").text().isEmpty());
    ct::Pessoa2 semEndereco;
    semEndereco.SetEndereco(nullptr);
    const QDomElement se = Parse(Xml(semEndereco));
    EXPECT_EQ(Child(se, "Endereco").attributeNS(kXsi, "nil"), "true");
}

// Reading marks exactly the members present and takes each member's type from
// its own namespace.
TEST(CTeBinding, RepliesAreReadByNamespace)
{
    const QByteArray pessoas = Dc("Dominio.ObjetosDeValor.Embarcador.Pessoas").toUtf8();
    const QByteArray ws = Dc("Dominio.ObjetosDeValor.WebService").toUtf8();
    const QByteArray xml = "<Pessoa xmlns=\"" + pessoas + "\"><CPFCNPJ>1</CPFCNPJ><MesoRegiao><CodigoIntegracao xmlns=\"" + ws +
                           "\">7</CodigoIntegracao></MesoRegiao><RazaoSocial>Frigorifico</RazaoSocial></Pessoa>";
    const auto p = orvik::soap::ReadContract<ct::Pessoa2>(Parse(xml));
    EXPECT_TRUE(p->CPFCNPJ_Specified());
    EXPECT_TRUE(p->RazaoSocial_Specified());
    EXPECT_FALSE(p->Endereco_Specified());
    EXPECT_FALSE(p->Email_Specified());
    ASSERT_TRUE(p->MesoRegiao());
    EXPECT_EQ(&p->MesoRegiao()->classInfo_(), &ct::MesoRegiao2::Info_);
    EXPECT_EQ(ct::MesoRegiao2::Info_.ns->Uri(), Dc("Dominio.ObjetosDeValor.WebService"));

    static_assert(std::is_same_v<decltype(std::declval<ct::Veiculo2>().CentroResultado()), ct::CentroResultado4 *>);
    static_assert(std::is_same_v<decltype(std::declval<ct::Porto2>().Localidade()), ct::Endereco2 *>);

    const auto &m = Cte();
    const QByteArray ov = Dc("Dominio.ObjetosDeValor").toUtf8();
    const QByteArray carga = Dc("Dominio.ObjetosDeValor.Embarcador.Carga").toUtf8();
    const auto m3 = orvik::soap::ReadRegistered(m, Parse("<Motorista xmlns=\"" + ov + "\"/>"));
    ASSERT_TRUE(m3);
    EXPECT_EQ(&m3->classInfo_(), &ct::Motorista3::Info_);
    const auto m4 = orvik::soap::ReadRegistered(m, Parse("<Motorista xmlns=\"" + carga + "\"/>"));
    ASSERT_TRUE(m4);
    EXPECT_EQ(&m4->classInfo_(), &ct::Motorista4::Info_);
}
