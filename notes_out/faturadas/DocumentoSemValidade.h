#pragma once
// The document without fiscal validity of the invoiced notes under scratch
// key 0 whose order category asks for one: its three statements and its A4
// report (one page a note: the company, the bill's titles, the addressee, the
// products and the carrier).
#include <QImage>

#include <memory>

namespace orvik {
class Query;
namespace report {
class Report;
}
}

namespace notes_out {

extern const char *const kSqlDoc;    // Q_Doc: one row a note
extern const char *const kSqlTit;    // Q_Tit (:nota): the note's titles
extern const char *const kSqlItem;   // Q_Item (:nota): the note's products
// The report over `doc`; before each note's header `tit` and `item` are
// reopened for it.
std::unique_ptr<orvik::report::Report> DocumentoSemValidade(orvik::Query &doc, orvik::Query &tit, orvik::Query &item,
                                                            QImage logotipo);

} // namespace notes_out
