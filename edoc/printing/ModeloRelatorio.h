#pragma once
// Designed report templates stored as text in the database (the MODELO of a
// document template, the LAYOUT of a pre-printed note layout): a declarative
// XML template of ours read into the band report engine (framework/report),
// with no scripting. Data are offered by name (a pipeline name such as
// "NotaFiscal" or "RBpp_NotaFiscal" finds the query "NotaFiscal"):
//
//   <relatorio titulo="Nota" dados="NotaFiscal">
//     <pagina largura="180" altura="180" margens="5,5,5,5"/>      or tamanho="A4" orientacao="paisagem"
//     <banda tipo="cabecalho" altura="20">                         titulo, cabecalho, colunas, detalhe, resumo, rodape
//       <rotulo esquerda="0" topo="0" largura="40" negrito="1" fonte="10">Cliente</rotulo>
//       <campo esquerda="40" topo="0" largura="80" campo="RAZAO_SOCIAL" formato="#,##0.00" alinha="direita"/>
//       <memo .../> <linha topo="8"/> <vertical esquerda="10" topo="0" altura="8"/>
//       <caixa esquerda="0" topo="0" largura="50" altura="10"/> <imagem ... campo="LOGO"/>
//       <codigo esquerda="0" topo="0" largura="60" altura="10" tipo="code128|i2of5|qrcode" campo="CHAVE"/>
//       <sistema esquerda="150" topo="0" largura="30" tipo="data|hora|pagina|paginas|paginaDe" formato="dd/MM/yyyy"/>
//       <soma .../> <contagem .../>
//       <subrelatorio esquerda="0" topo="10" dados="ItemNota"> <banda tipo="detalhe" ...> </subrelatorio>
//     </banda>
//     <grupo campo="X"> <cabecalho altura="6">...</cabecalho> <rodape altura="6">...</rodape> </grupo>
//   </relatorio>
//
// A data text or image may read another data set than its band's with dados="Nome".
// Templates in other formats are refused with a message naming the problem.
#include <QString>

#include <functional>
#include <memory>

namespace orvik {
class Query;
namespace report {
class Report;
}
}

namespace orvik::edoc {

// The query offered under a pipeline name (nullptr: none of that name).
using FonteDados = std::function<Query *(const QString &nome)>;

// The report of a template text; throws orvik::Error on a malformed template,
// an unknown element or a data set that is not offered.
std::unique_ptr<report::Report> LeModeloRelatorio(const QString &texto, const FonteDados &dados);

// The name a pipeline's data set is offered under: "RBpp_NotaFiscal" and
// "NotaFiscal" both name "NotaFiscal".
QString NomeDados(const QString &pipeline);

// An empty template for a new layout: an A4 page with a title band.
QString ModeloRelatorioVazio(const QString &titulo);

} // namespace orvik::edoc
