#pragma once

// The class record on the school's PostgreSQL server: its schema, the logins
// of pupils and teachers, and what an administrator does with them. Every
// rule a login lives by is kept by the server itself (grants and row-level
// security): a pupil's login adds and reads its own answers and nothing else,
// a teacher's reads every pupil's answers and changes nothing. Typed text
// never becomes SQL: names and passwords reach the server as bound values,
// and the statements that need a name as an identifier (CREATE ROLE,
// CREATE DATABASE) are quoted by the server's own format().

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

#include <optional>
#include <variant>
#include <vector>

namespace classdb {

// Where the class database is, parsed from
// postgresql://USER:PASSWORD@HOST:PORT/DATABASE (port 5432 and database
// "pallado" when left out).
struct Server {
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;
};
inline constexpr QStringView kDefaultDatabase = u"pallado";
std::optional<Server> parseUrl(QStringView url);

enum class Failure {
    Unreachable,      // no server answered at that address
    WrongPassword,    // the server refused the name or the password
    NotAdministrator, // the login may not make databases or roles
    NoClass,          // the database is there but holds no class (setup not run)
    NameTaken,        // a login of that name exists already
    NoSuchPerson,     // remove: nobody of that name in the class
    Other,            // anything else; the server's own words follow
};

struct Error {
    Failure failure = Failure::Other;
    QString detail; // the server's message, for Failure::Other
};

// The failure a query's error tells of.
Error errorOf(const QSqlError &error);

// Prepares `sql` on `q`, binds `values` in order and runs it; the error if
// any step fails. Typed text reaches the server only this way.
std::optional<Error> runBound(QSqlQuery &q, const QString &sql, const QVariantList &values = {});

// One Korean line for the failure.
QString message(const Error &error, const Server &server);

// Opens a connection under `connectionName` (removed again by the caller
// with QSqlDatabase::removeDatabase). TLS is used when the server offers it.
std::variant<QSqlDatabase, Error> connect(const Server &server, const QString &connectionName);

// Makes the database if it is missing, then brings its tables, roles and
// rules up to the current version. Run again, it changes nothing.
std::optional<Error> setUp(const Server &admin);

// Failure::NotAdministrator unless the login may make roles (a superuser or
// one with CREATEROLE): the tool's commands are an administrator's alone.
std::optional<Error> checkAdministrator(QSqlDatabase &db);

enum class PersonKind { Pupil, Teacher };
// Makes the login of a pupil or a teacher with the password given.
std::optional<Error> addPerson(QSqlDatabase &db, QStringView name, QStringView password,
                               PersonKind kind);

// A password a person can type: twelve letters and digits, none that look
// alike (no 0/O, 1/l/I).
QString madePassword();

struct PupilRow {
    QString name;
    qint64 answers = 0;
    qint64 right = 0;
    std::optional<QDateTime> last;
};
std::variant<std::vector<PupilRow>, Error> pupils(QSqlDatabase &db);

// How many answers the person has on the server; Failure::NoSuchPerson for
// a name not in the class.
std::variant<qint64, Error> answersOf(QSqlDatabase &db, QStringView name);
// Counts the sums the teacher's view reads (per pupil and day, skill, colour
// pair) afresh from every answer, as the administrator: for answers loaded
// in bulk with the sums' trigger off, which adds one answer at a time.
std::optional<Error> recountSums(QSqlDatabase &db);

// Removes the person's login and their answers.
std::optional<Error> removePerson(QSqlDatabase &db, QStringView name);

// One judged answer as the class record keeps it. Its id is made where it
// was judged, so an answer sent twice is kept once.
struct ClassAnswer {
    QString id; // a UUID
    QDateTime at;
    QDate day; // the pupil's local day
    QString kind, question, given;
    bool correct = false;
    QString slip;
    double seconds = 0;
    QString skills, missed, mixups;
};

// Sends a pupil's answers over one connection, each under the login's own
// name; an answer the server has already is passed over. The statement is
// prepared as the sender is made, and again after a dropped connection.
class AnswerSender {
public:
    explicit AnswerSender(QSqlDatabase db);
    std::optional<Error> send(const ClassAnswer &answer);

private:
    std::optional<Error> prepare();

    QSqlDatabase m_db;
    std::optional<QSqlQuery> m_insert;
};

// An answer read from a query's row, its columns from `first` on in the
// order of ClassAnswer: id, at, day, kind, question, given, correct, slip,
// seconds, skills, missed, mixups.
ClassAnswer answerOf(const QSqlQuery &query, int first = 0);

// The login's own answers on the server, oldest first, but for those whose
// ids are in `have` (UUIDs, hyphens or none): what a pupil's record on this
// computer lacks. The pupil's row-level security keeps to its own answers
// in any case.
std::variant<std::vector<ClassAnswer>, Error> ownAnswersExcept(QSqlDatabase &db,
                                                               const QStringList &have);

// The schema version this program sets up.
inline constexpr int kVersion = 3;

} // namespace classdb
