// The web-service objects of the CT-e binding (module WSCTe): the CT-e as the
// queries return it, invoices, titles, endorsements, complements and the
// request records, tested through their wire form.
#include "WSCTe.h"
#include "bindings/runtime/Registry.h"
#include "bindings/runtime/Serializer.h"

#include <gtest/gtest.h>
#include "ContractSupport.h"
#include "XmlSupport.h"

#include <type_traits>

namespace ct = orvik::bindings::WSCTe;
using namespace bindings_test;
using orvik::soap::MakeDecimal;
using orvik::soap::Remotable;

namespace {

const orvik::soap::Module &Cte() { return Registered(&orvik::bindings::RegisterWSCTe, "WSCTe"); }

const QString kWsCTe = Dc("Dominio.ObjetosDeValor.WebService.CTe");

template <class T>
std::vector<std::unique_ptr<T>> Dois()
{
    std::vector<std::unique_ptr<T>> v;
    v.push_back(std::make_unique<T>());
    v.push_back(std::make_unique<T>());
    return v;
}

} // namespace

// Only the members a caller assigned are written: a CT-e with its key alone
// has one child, whatever the values of the others.
TEST(CTeWebService, OnlyTheAssignedMembersAreWritten)
{
    ct::CTe4 cte;
    cte.SetChave(QStringLiteral("35260312345678000190570010000000011000000010"));
    const QDomElement e = Parse(Xml(cte));
    EXPECT_EQ(e.localName(), "CTe");
    EXPECT_EQ(e.namespaceURI(), kWsCTe);
    EXPECT_EQ(ChildNames(e), QStringList{"Chave"});
    EXPECT_EQ(Child(e, "Chave").namespaceURI(), kWsCTe);

    // An empty string assigned is written, empty.
    ct::DadosDoMercante2 mercante;
    mercante.SetNumeroCe(QString());
    EXPECT_EQ(ChildNames(Parse(Xml(mercante))), QStringList{"NumeroCe"});
}

// Wire names as the service spells them, in ordinal order (upper case before
// lower case), in the namespace of each contract.
TEST(CTeWebService, ServiceSpellingsAndOrdinalOrder)
{
    ct::Protocolos2 p;
    p.SetprotocoloIntegracaoPedido(8);
    p.SetprotocoloIntegracaoCarga(7);
    p.SetRemetente(std::make_unique<ct::Pessoa2>());
    p.SetDestinatario(std::make_unique<ct::Pessoa2>());
    p.SetRastreamentoPedido(QStringLiteral("R1"));
    QDomElement e = Parse(Xml(p));
    EXPECT_EQ(e.namespaceURI(), Dc("Dominio.ObjetosDeValor.WebService.Carga"));
    EXPECT_EQ(ChildNames(e), (QStringList{"Destinatario", "RastreamentoPedido", "Remetente", "protocoloIntegracaoCarga",
                                          "protocoloIntegracaoPedido"}));
    EXPECT_EQ(Child(e, "protocoloIntegracaoCarga").text(), "7");

    ct::RetornoIntegracaoPagamento2 pagamento;
    pagamento.SetProtolocoIntegracao(55);
    pagamento.SetProcessadoSucesso(false);
    e = Parse(Xml(pagamento));
    EXPECT_EQ(e.namespaceURI(), Dc("Dominio.ObjetosDeValor.Embarcador.Escrituracao"));
    EXPECT_EQ(ChildNames(e), (QStringList{"ProcessadoSucesso", "ProtolocoIntegracao"}));
    EXPECT_EQ(Child(e, "ProcessadoSucesso").text(), "false");

    ct::CTe4 cte;
    cte.SetInticativoRetencaoIss(true);
    cte.SetFlagIsendoContribuicoes(true);
    cte.SetFlagIsentoIcms(false);
    cte.SetCFOP(5353);
    cte.SetCTeFaturadoExclusivamente(true);
    cte.SetCentroResultado(std::make_unique<ct::CentroResultado3>());
    e = Parse(Xml(cte));
    EXPECT_EQ(ChildNames(e), (QStringList{"CFOP", "CTeFaturadoExclusivamente", "CentroResultado",
                                          "FlagIsendoContribuicoes", "FlagIsentoIcms", "InticativoRetencaoIss"}));
    EXPECT_EQ(Child(e, "CentroResultado").namespaceURI(), kWsCTe);

    ct::Ocorrencia2 ocorrencia;
    ocorrencia.SetPedidos(Dois<ct::Pedido2>());
    ocorrencia.Pedidos()[0]->SetNumeroEmbarcador(QStringLiteral("P-1"));
    e = Parse(Xml(ocorrencia));
    EXPECT_EQ(e.namespaceURI(), Dc("Dominio.ObjetosDeValor.WebService.Ocorrencia"));
    EXPECT_EQ(ChildNames(Child(e, "Pedidos")), (QStringList{"Pedido", "Pedido"}));
    EXPECT_EQ(Child(Child(Child(e, "Pedidos"), "Pedido"), "NumeroEmbarcador").text(), "P-1");
}

// Array members: the items' element names and namespaces.
TEST(CTeWebService, ArrayMembersCarryTheirItems)
{
    ct::CTe4 cte;
    cte.SetProtocolosDePedidos({101, 102});
    auto motorista = std::make_unique<ct::Motorista4>();
    std::vector<std::unique_ptr<ct::Motorista4>> motoristas;
    motoristas.push_back(std::move(motorista));
    cte.SetMotoristas(std::move(motoristas));
    cte.SetDocumentosAnterior(Dois<ct::CTeAnterior2>());
    QDomElement e = Parse(Xml(cte));
    const QDomElement pedidos = Child(e, "ProtocolosDePedidos");
    EXPECT_EQ(pedidos.namespaceURI(), kWsCTe);
    EXPECT_EQ(ChildNames(pedidos), (QStringList{"int", "int"}));
    EXPECT_EQ(pedidos.firstChildElement().namespaceURI(), kArrays);
    EXPECT_EQ(pedidos.lastChildElement().text(), "102");
    EXPECT_EQ(Child(Child(e, "Motoristas"), "Motorista").namespaceURI(), Dc("Dominio.ObjetosDeValor.Embarcador.Carga"));
    EXPECT_EQ(ChildNames(Child(e, "DocumentosAnterior")), (QStringList{"CTeAnterior", "CTeAnterior"}));

    // The earlier CT-e of DadosCTes2 are the document CT-e (CTe3, Embarcador.CTe);
    // the array type of the web-service namespace holds the query CT-e (CTe4).
    static_assert(std::is_same_v<ct::ArrayOfCTe2::value_type, std::unique_ptr<ct::CTe3>>);
    static_assert(std::is_same_v<ct::ArrayOfCTe::value_type, std::unique_ptr<ct::CTe4>>);
    ct::DadosCTes2 dados;
    dados.SetListaCte(Dois<ct::CTe3>());
    dados.ListaCte()[1]->SetChave(QStringLiteral("3526"));
    dados.SetProtocoloDaCarga(9);
    e = Parse(Xml(dados));
    EXPECT_EQ(ChildNames(e), (QStringList{"ListaCte", "ProtocoloDaCarga"}));
    const QDomElement lista = Child(e, "ListaCte");
    EXPECT_EQ(ChildNames(lista), (QStringList{"CTe", "CTe"}));
    EXPECT_EQ(lista.firstChildElement().namespaceURI(), Dc("Dominio.ObjetosDeValor.Embarcador.CTe"));
    EXPECT_EQ(Child(lista.lastChildElement(), "Chave").namespaceURI(), Dc("Dominio.ObjetosDeValor.Embarcador.CTe"));

    // Both correction-letter records carry their fields in a member CampoCCe
    // whose items are CampoCCe.
    ct::CamposCCe2 campos;
    campos.SetCampoCCe(Dois<ct::CampoCCe2>());
    campos.CampoCCe()[0]->SetTipoCampo(ct::TipoCampoCCe::Selecao);
    ct::CCe2 cce;
    cce.SetCampoCCe(Dois<ct::CampoCCe2>());
    cce.SetStatus(ct::StatusCCe::Autorizado);
    for (const QDomElement &r : {Parse(Xml(campos)), Parse(Xml(cce))}) {
        SCOPED_TRACE(r.localName().toStdString());
        EXPECT_EQ(ChildNames(r).first(), "CampoCCe");
        EXPECT_EQ(ChildNames(Child(r, "CampoCCe")), (QStringList{"CampoCCe", "CampoCCe"}));
        EXPECT_EQ(Child(r, "CampoCCe").firstChildElement().namespaceURI(), kWsCTe);
    }
    EXPECT_EQ(Child(Child(Child(Parse(Xml(campos)), "CampoCCe"), "CampoCCe"), "TipoCampo").text(), "Selecao");
    EXPECT_EQ(Child(Parse(Xml(cce)), "Status").text(), "Autorizado");
}

// The two CT-e of XML type CTe are told apart by namespace alone; each XML
// type answers with its type class, and the web-service objects' item names
// are registered per member.
TEST(CTeWebService, RegisteredUnderTheirNamespaces)
{
    const auto &m = Cte();
    const struct {
        const char *clr, *xml;
        const orvik::soap::ClassInfo *type, *element;
    } casos[] = {
        {"Dominio.ObjetosDeValor.WebService.CTe", "CTe", &ct::CTe4::Info_, &ct::CTe2::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", &ct::CTe3::Info_, &ct::CTe::Info_},
        {"Dominio.ObjetosDeValor.WebService.CTe", "CTeComplementar", &ct::CTeComplementar3::Info_,
         &ct::CTeComplementar::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTeComplementar", &ct::CTeComplementar4::Info_,
         &ct::CTeComplementar2::Info_},
        {"Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", &ct::Protocolos2::Info_, &ct::Protocolos::Info_},
        {"Dominio.ObjetosDeValor.WebService.Ocorrencia", "Pedido", &ct::Pedido2::Info_, &ct::Pedido::Info_},
        {"Dominio.ObjetosDeValor.Embarcador.Escrituracao", "RetornoIntegracaoPagamento",
         &ct::RetornoIntegracaoPagamento2::Info_, &ct::RetornoIntegracaoPagamento::Info_},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.clr) + " " + c.xml);
        EXPECT_EQ(m.lookupClass(Dc(c.clr), QString::fromLatin1(c.xml)), c.type);
        EXPECT_EQ(c.element->base, c.type);
        EXPECT_TRUE(m.isRegistered(*c.element));
    }
    EXPECT_EQ(m.lookupArray(kWsCTe, QStringLiteral("ArrayOfCTe")), &ct::ArrayInfo_ArrayOfCTe);
    EXPECT_EQ(m.lookupArray(Dc("Dominio.ObjetosDeValor.Embarcador.CTe"), QStringLiteral("ArrayOfCTe")),
              &ct::ArrayInfo_ArrayOfCTe2);
    EXPECT_EQ(m.lookupArray(kArrays, QStringLiteral("ArrayOfint")), &ct::ArrayInfo_ArrayOfint);
    EXPECT_EQ(m.itemName(ct::DadosCTes2::Info_, QStringLiteral("ListaCte")), "CTe");
    EXPECT_EQ(m.itemName(ct::CTe4::Info_, QStringLiteral("ProtocolosDePedidos")), "int");
    EXPECT_EQ(m.itemName(ct::CTe4::Info_, QStringLiteral("ObservacoesContribuinte")), "Observacao");

    // Read by the registry: the namespace decides the class.
    const auto lido = orvik::soap::ReadRegistered(
        m, Parse("<CTe xmlns=\"" + kWsCTe.toUtf8() + "\"><Numero>12</Numero></CTe>"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(&lido->classInfo_(), &ct::CTe4::Info_);
    EXPECT_EQ(static_cast<const ct::CTe4 &>(*lido).Numero(), 12);
}

// A title read from the wire owns its CT-e and the CT-e's parties, values and
// lists; releasing it releases each once.
TEST(CTeWebService, ReadAndReleasedAsAWhole)
{
    const QByteArray ws = kWsCTe.toUtf8();
    const QByteArray xml =
        "<Titulo xmlns=\"" + ws + "\"><CTe><AliquotaISS>2.50</AliquotaISS><Chave>3526X</Chave>"
        "<Remetente xmlns:p=\"" + Dc("Dominio.ObjetosDeValor.Embarcador.Pessoas").toUtf8() +
        "\"><p:RazaoSocial>Frigorífico</p:RazaoSocial></Remetente>"
        "<ProtocolosDePedidos xmlns:a=\"" + kArrays.toUtf8() + "\"><a:int>4</a:int><a:int>5</a:int></ProtocolosDePedidos>"
        "<SituacaoCTeSefaz>Autorizada</SituacaoCTeSefaz></CTe>"
        "<StatusPagamento>Quitada</StatusPagamento><ValorTitulo>1250.75</ValorTitulo></Titulo>";
    const long live = Remotable::LiveCount();
    {
        const auto titulo = orvik::soap::ReadContract<ct::Titulo2>(Parse(xml));
        ASSERT_TRUE(titulo->CTe());
        const ct::CTe4 &cte = *titulo->CTe();
        EXPECT_EQ(cte.Chave(), "3526X");
        ASSERT_TRUE(cte.AliquotaISS());
        EXPECT_EQ(cte.AliquotaISS()->text(), "2.50");
        ASSERT_TRUE(cte.Remetente());
        EXPECT_EQ(cte.Remetente()->RazaoSocial(), "Frigorífico");
        EXPECT_EQ(cte.ProtocolosDePedidos(), (ct::ArrayOfint{4, 5}));
        EXPECT_FALSE(cte.Destinatario_Specified());
        EXPECT_FALSE(cte.Numero_Specified());
        ASSERT_TRUE(titulo->ValorTitulo());
        EXPECT_EQ(titulo->ValorTitulo()->text(), "1250.75");
        EXPECT_EQ(Remotable::LiveCount(), live + 3);
        // Written back, the same members in the same order.
        EXPECT_EQ(ChildNames(Child(Parse(Xml(*titulo)), "CTe")),
                  (QStringList{"AliquotaISS", "Chave", "ProtocolosDePedidos", "Remetente", "SituacaoCTeSefaz"}));
    }
    EXPECT_EQ(Remotable::LiveCount(), live);
}
