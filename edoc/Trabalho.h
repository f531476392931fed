#pragma once
// One unit of database work of the e-document clients: its own transaction
// when the connection has none open, else a savepoint inside the caller's, so
// a failure undoes only this work and leaves the caller's transaction usable.
// Not confirmed when it goes out of scope: rolled back.
#include <QString>

namespace orvik {
class Database;
}

namespace orvik::edoc {

class Trabalho {
public:
    explicit Trabalho(orvik::Database &db);
    ~Trabalho();
    Trabalho(const Trabalho &) = delete;
    Trabalho &operator=(const Trabalho &) = delete;
    void Confirma();

private:
    orvik::Database &m_db;
    bool m_savepoint = false;
    bool m_aberto = true;
};

} // namespace orvik::edoc
