// The class record on a real PostgreSQL server started for the test: the
// set-up run twice, each login's limits tried directly against the server,
// names a person may have, and the administrator's tool as a school's IT
// would run it.

#include "server/scratchserver.h"

#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

const QString kPupil = u"김민수"_s;
const QString kOther = u"O'Brien; DROP TABLE answer;--"_s;
const QString kTeacher = u"이 선생"_s;
const QString kPassword = ScratchClass::password();

// One answer row as a pupil's computer sends it, under `pupil`.
bool sendAnswer(QSqlDatabase &db, const QString &pupil, bool right = true)
{
    QSqlQuery q(db);
    q.prepare(uR"(INSERT INTO answer (id, pupil, at, day, kind, question, given, correct, slip,
                                      seconds, skills, missed)
                  VALUES (?, ?, now(), current_date, 'read', '노랑, 보라, 적색, 금색',
                          '4.7KΩ ±5%', ?, '', 3.5, 'digit-4 digit-7', ''))"_s);
    q.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
    q.addBindValue(pupil);
    q.addBindValue(right);
    return q.exec();
}

bool runs(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    return q.exec(sql);
}

qint64 count(QSqlDatabase &db)
{
    QSqlQuery q(db);
    return q.exec(u"SELECT count(*) FROM answer"_s) && q.next() ? q.value(0).toLongLong() : -1;
}

struct Tool {
    int code;
    QString out, err;
};

Tool tool(const QStringList &args, const QByteArray &input = {})
{
    QProcess p;
    p.start(QStringLiteral(PALLADO_CLASS_TOOL), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class tst_ClassAdmin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void setUpTwiceKeepsEverything();
    void eachLoginDoesOnlyItsJob();
    void refusals_data();
    void refusals();
    void toolAsTheSchoolRunsIt();

private:
    std::unique_ptr<ScratchClass> m_server;
};

void tst_ClassAdmin::initTestCase()
{
    m_server = std::make_unique<ScratchClass>();
    if (!m_server->started())
        QSKIP(ScratchServer::kNotStarted);
    const QString failed = m_server->setUp({kPupil, kOther}, {kTeacher});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void tst_ClassAdmin::setUpTwiceKeepsEverything()
{
    {
        ScratchConnection pupil(m_server->login(kPupil));
        QVERIFY(pupil.isOpen());
        QVERIFY(sendAnswer(pupil.db(), kPupil));
    }
    QVERIFY(!classdb::setUp(m_server->admin()));
    ScratchConnection admin(m_server->admin());
    QSqlDatabase &db = admin.db();
    QCOMPARE(count(db), 1);
    QSqlQuery q(db);
    QVERIFY(q.exec(u"SELECT version FROM class_version"_s) && q.next());
    QCOMPARE(q.value(0).toInt(), classdb::kVersion);
    QVERIFY(!q.next());
    // The password is kept as SCRAM, never as it was typed.
    QVERIFY(q.exec(u"SELECT rolpassword FROM pg_authid WHERE rolname = '김민수'"_s) && q.next());
    QVERIFY(q.value(0).toString().startsWith(u"SCRAM-SHA-256$"_s));
}

void tst_ClassAdmin::eachLoginDoesOnlyItsJob()
{
    {
        ScratchConnection connection(m_server->login(kOther));
        QVERIFY(connection.isOpen());
        QSqlDatabase &other = connection.db();
        QVERIFY(sendAnswer(other, kOther));
        // Sent twice after a dropped connection, an answer is kept once.
        classdb::AnswerSender sender(other);
        classdb::ClassAnswer a{QUuid::createUuid().toString(QUuid::WithoutBraces),
                               QDateTime::currentDateTimeUtc(),
                               QDate::currentDate(),
                               u"read"_s,
                               u"갈색, 검정, 적색, 금색"_s,
                               u"1KΩ"_s,
                               true,
                               {},
                               2,
                               {},
                               {},
                               {}};
        for (int twice = 0; twice < 2; ++twice) {
            const auto e = sender.send(a);
            QVERIFY2(!e, qPrintable(e ? e->detail : QString()));
        }
        QVERIFY2(!sendAnswer(other, kPupil), "a pupil added an answer under another's name");
        QCOMPARE(count(other), 2); // its own, not 김민수's
        QVERIFY(!runs(other, u"UPDATE answer SET correct = true"_s));
        QVERIFY(!runs(other, u"DELETE FROM answer"_s));
        QVERIFY(!runs(other, u"TRUNCATE answer"_s));
        QVERIFY(!runs(other, u"SELECT pallado_add_person('x', 'y', 'teacher')"_s));
    }
    {
        ScratchConnection connection(m_server->login(kTeacher));
        QVERIFY(connection.isOpen());
        QSqlDatabase &teacher = connection.db();
        QCOMPARE(count(teacher), 3); // every pupil's
        QVERIFY(!sendAnswer(teacher, kTeacher));
        QVERIFY(!runs(teacher, u"UPDATE answer SET correct = false"_s));
        QVERIFY(!runs(teacher, u"DELETE FROM answer"_s));
        QVERIFY(!runs(teacher, u"DELETE FROM person"_s));
    }
}

void tst_ClassAdmin::refusals_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("failure");
    QTest::newRow("wrong password")
        << kPupil << u"nope"_s << 0 << int(classdb::Failure::WrongPassword);
    QTest::newRow("no server on the port")
        << kPupil << kPassword << 1 << int(classdb::Failure::Unreachable);
}

void tst_ClassAdmin::refusals()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, port);
    classdb::Server s = m_server->as(user, password);
    if (port)
        s.port = port;
    ScratchConnection refused(s);
    QVERIFY(!refused.isOpen());
    QTEST(int(refused.error().failure), "failure");
}

void tst_ClassAdmin::toolAsTheSchoolRunsIt()
{
    const QString url = m_server->adminUrl();
    Tool t = tool({u"add-pupil"_s, url, u"박 지우"_s});
    QCOMPARE(t.code, 0);
    QVERIFY2(t.out.contains(u"비밀번호: "_s), qPrintable(t.out)); // made and shown once

    t = tool({u"add-pupil"_s, url, kPupil, u"--password"_s, u"x"_s});
    QCOMPARE(t.code, 1);
    QCOMPARE(t.err.trimmed(), u"그 이름은 이미 쓰이고 있습니다. 다른 이름을 쓰세요."_s);

    t = tool({u"list"_s, url});
    QCOMPARE(t.code, 0);
    const QStringList lines = t.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), u"이름\t푼 문제\t맞힌 문제\t마지막 답"_s);
    QCOMPARE(lines.size(), 4); // three pupils, the teacher not among them
    QVERIFY(lines.contains(u"박 지우\t0\t0\t"_s));

    t = tool({u"remove"_s, url, kOther}, "n\n");
    QCOMPARE(t.code, 1);
    QVERIFY(tool({u"list"_s, url}).out.contains(kOther));
    t = tool({u"remove"_s, url, kOther, u"--yes"_s});
    QCOMPARE(t.code, 0);
    QVERIFY(!tool({u"list"_s, url}).out.contains(kOther));

    t = tool({u"list"_s, u"postgresql://admin:wrong@127.0.0.1:%1/pallado"_s.arg(m_server->port())});
    QCOMPARE(t.code, 1);
    QCOMPARE(t.err.count(u'\n'), 1);
    QVERIFY(t.err.contains(u"비밀번호"_s));
    t = tool({u"list"_s, u"postgresql://%1:%2@127.0.0.1:%3/pallado"_s.arg(
                             QString::fromLatin1(QUrl::toPercentEncoding(kPupil)),
                             QString::fromLatin1(QUrl::toPercentEncoding(kPassword)),
                             QString::number(m_server->port()))});
    QCOMPARE(t.code, 1);
    QVERIFY2(t.err.contains(u"권한이 없습니다"_s), qPrintable(t.err));
}

QTEST_GUILESS_MAIN(tst_ClassAdmin)
#include "tst_classadmin.moc"
